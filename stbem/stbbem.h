// Small services of the reinforced-concrete design: the per-number design error file, up to
// ten numbered design print lists, the converter of old member check-parameter records and the
// corner stresses of a section. State: the current error-file number, the ten list keys and
// the open list (process-wide). Called by the member design's fire print and by hosts.
#pragma once

#include <cstdio>

struct Querschnitt;

FILE* Design_Error_File(FILE* current, int number);
// The number the error file was last opened for (-1 before).
int Design_Error_Number(void);

constexpr int BEM_LIST_SLOTS = 10;
// The work path of "bem%d.oli" of the key's slot into buffer (261 characters); none when the
// key has no slot and none can be given.
char* Bem_List_Path(int key, int allocate, char* buffer);
long Bem_List_Open(int key, const char* title);
void Bem_List_Close(void);
void Bem_List_Remove_All(void);
// The open list, or none.
FILE* Bem_List_File(void);

constexpr int MEMBER_RECORD_SIZE = 186;
// Converts a record of the old layout in place (layout marker non-zero); answers the record.
double* Convert_Old_Member_Record(double* reals, int layout_marker);

// Section kinds.
constexpr int SECTION_RECTANGLE = 1; // b, h
constexpr int SECTION_T_BEAM = 2;    // b, h, b_w, h_f
constexpr int SECTION_DOUBLE_T = 3;  // b, h, b_w, h_f, b_u, h_u
constexpr int SECTION_CIRCLE = 4;    // D
constexpr int SECTION_POLYGON = 5;   // the cross-section model

// Stresses in MN/m2 for N in kN and moments in kNm at the corners (z1, y1), (z1, y2), (z2, y2),
// (z2, y1); dimensions in cm. 1, or 0 when the section values cannot be formed.
int Section_Corner_Stresses(double N, double My, double Mz, int kind, const double* dimensions,
                            Querschnitt* section, double* out1, double* out2, double* out3,
                            double* out4);
