// The entry into the generation-15 checks: the one door through which the reinforced-concrete
// design of area points and of generation-15 members hands a section to the section checks. The
// request is validated against the code in force and the section (checks it cannot verify are
// switched off, with German messages), the code-dependent materials, creep and shrinkage are
// completed, area forces become force sets in the reinforcement directions, the input
// reinforcement becomes layer areas, the strain solver's section is created and the engine runs;
// its status becomes messages and a result. State: the file-level statics shared with the engine
// (minimum reinforcement per face, unreinforced flag); not re-entrant.
#pragma once

#include "stbnch/gen15/calc15rec.h"

#include <string>

// data: the section, read and written in place; messages: the design point's message text
// (may be null: the same decisions, nothing written). 0 the engine ran, 1 refused or failed
// (the reason in the messages), -1 aborted by the user.
int CheckEntryGen15(Calc15_Record* data, std::string* messages);

// After an answer 1: whether the engine reached the first count sets and found some of them
// beyond a limit (their results carry the failure marks 0xA48; the results are cleared before
// the engine starts), rather than refusing the request before any set.
bool Calc15_Sets_Reached(const Calc15_Record* data, int count);

// The engine's status as the entry's messages and result: 1 to 6 a message and " !!!
// Programmabbruch !!!", result 1; 10 the user's abort, -1; every other status 0.
int Calc15_Engine_Result(int status, std::string* messages);

// Bar area (mm²) of the bar index 0 to 11 (6 to 32 mm); 0 outside the table.
double Calc15_Bar_Area(int index);
