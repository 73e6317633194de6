// The generation of load collectives from a generation rule of a verification: the rule's
// factor part in text form (more to come with the generation itself).
// State: none yet. Called by the verification editor's block reader and writer.
#pragma once

#include "nchwedit.h"

#include <cstdio>

// The factor part of a rule: one line of five counts and modes, then the action, load-case and
// imperfection factor records. Answers 1 when written without error.
int Lkgen_Write_Rule_Factors(FILE* file, Lkgen_Rule* rule);
// Reads what Lkgen_Write_Rule_Factors wrote. Answers 1 when read whole; otherwise the rule keeps
// empty factor arrays with factor mode and variant 1, and 0 is answered (a negative count or a
// record cut short is refused with a message on standard output).
int Lkgen_Read_Rule_Factors(FILE* file, Lkgen_Rule* rule);
