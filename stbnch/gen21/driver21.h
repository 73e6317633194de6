// Member check driver of the generation-21 section checks: the check data are prepared, the
// stress-strain lines made and the cold section built (rectangle, T, I or a given section), the
// engine run on it, and its result code turned into German messages and the driver's result.
// State: none beyond the call (the section lives for the call; a given section is the record's).
// Called by the member design of the second code family once per check pass.
#pragma once

#include "stbnch/gen21/calc21.h"

#include <cstdio>

// 0 the checks ran, 1 they broke off (the reason in messages when given), -1 the user broke off.
int CheckMemberGen21(Calc21_Record* record, FILE* messages, int option);

// Frees the sets of a list and sets its count to 0.
void Free_Calc21_Force_List(Calc21_Force_List* list);
// Frees the block the pointer holds and clears it.
void Free_Calc21_Block(void** block);
