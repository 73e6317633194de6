// The member tables of the frame in the system print list: the member table (hinges,
// eccentricities, compression failure, bedding) and the member lists of the verifications
// (steel checks to DIN 18800 and EC3 with the checks a member really gets, timber stress
// switches, plain member numbers), as output-list text.
// State: whether the member table has a head not yet ended, the count of numbers in the line
// of the plain list. Called by the frame class's print list per beam and verification.
#pragma once

#include <cstdio>

struct Frame_Section;

// Row 0: the head and the first row; a positive row: a further row; a negative row ends the
// table (only when a head was written since the last end).
void Print_Frame_Hinges(FILE* file, int row, int number, const char* name,
                        const Frame_Section* section, int start_node, int end_node, double length);

// The member lists of a verification: member 0 the head, a positive member its row, a negative
// member the end. The member lengths come from Set_Frame_Member_Lengths.
// Kinds 11 to 13 (DIN 18800), 211 and 212 (EC3).
void Print_Frame_Member_List(FILE* file, int check, int member, const Frame_Section* section,
                             int kind, const int* switches);
// Kinds from 21 upwards: the timber stress switches; the timber kinds 121 to 125, -124, 221,
// 222, 224, -224 and 225 go to the timber member tables.
void Print_Stress_Switch_Member_List(FILE* file, int check, int member,
                                     const Frame_Section* section, int kind, const int* switches);
// Kinds 998 and 999: the member numbers, 16 to a line.
void Print_Frame_Member_List_3(FILE* file, int check, int member, const Frame_Section* section,
                               int kind, const int* switches);
// The list of the kind (nothing for a kind without one).
void Print_Frame_Check_Member_List(FILE* file, int check, int member,
                                   const Frame_Section* section, int kind, const int* switches);

// The checks a steel member gets: plastic, elastic (DIN 18800 bits 0 and 1 or EC3 bits 13
// and 14 after the section's own rule) and the b/t or c/t limits.
void Effective_Steel_Checks(const Frame_Section* section, int ec3, int* plastic, int* elastic,
                            int* limits);
