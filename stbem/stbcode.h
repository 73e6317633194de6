// Verification kind codes of the reinforced-concrete design: a code's tens digit names the code
// family, its units digit the base kind (bending, crack width, fatigue, stresses, ...); the
// design code and material catalogue a code stands for. State: none.
// Called by the design of area points and members and by the design prints.
#pragma once

#include <cstdint>

// Writes the base kind into the code and sets the family flag (A DIN-Fachbericht 102,
// B EN 1992-1-1, C unused, D EN 1992-2), answering 1; the DIN 1045 kinds 1-3 and 7-9 stay and
// answer 0; every other code becomes 0 and answers 0. All four flags are cleared first.
int Unpack_Design_Codes(int* code, int* flagA, int* flagB, int* flagC, int* flagD);
// The base kind of a code without its family.
int Design_Code_Base(int code);

// What a packed check number names: the check kind after decoding, the design-code id and the
// material catalogue of its lists.
struct Check_Number_Codes {
    int kind;
    int codeId;
    int catalogue;
};
Check_Number_Codes Design_Code_Of_Check_Number(int packed);
