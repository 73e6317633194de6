// The member tables ("Stabverzeichnis") of the timber checks in the system print list: DIN
// 1052:2008 kinds 121 to 125 and -124, Eurocode 5 kinds 221 to 225 and -224 (223 writes
// nothing), as #SHOWTABLE blocks. Each writer is called once without a member to open its
// table, once per member (rows of members whose check is on and whose section qualifies; two
// fire rows for a haunched member) and once to close it.
// State: none. Called by the frame class's print list (after Set_Frame_Member_Lengths).
#pragma once

#include <cstdio>

struct Frame_Section;

// Opening: no section, member 0, the check number. Closing: no section, member -1, check 0.
// options[1] is the fire method: 1 reduced properties, anything else reduced cross-section.
void Print_Timber_Din_Member_Lists(FILE* file, int kind, int check, int member, double length,
                                   Frame_Section* section, const int* options);
void Print_Timber_Ec5_Member_Lists(FILE* file, int kind, int check, int member, double length,
                                   Frame_Section* section, const int* options);
