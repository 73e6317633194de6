// Structural-steel grades: the built-in tables of EN 1993 and DIN 18800 (44 grades each), the
// default grades that stand in for unknown codes, and a process-wide list of user grades.
// Every steel check asks here for a grade's name, moduli, yield strength by thickness and its
// design strengths; the outline cross-section of the thin-walled kernel takes its law from it.
#pragma once

#include <cstdint>

// Grade code: bits 0..14 the number, 0x8000 a user grade, bits 16 and up the table selector
// (1 EN 1993, anything else DIN 18800).
enum : int32_t { STEEL_GRADE_USER = 0x8000, STEEL_GRADE_NUMBER_MASK = 0x7fff, STEEL_GRADE_BUILT_IN = 44 };

struct Steel_Grade {
    int32_t code;
    const char* name; // owned by the user list for user grades
    double E, G, nu, alphaT;
    double fy1, fy2, t1, tmax;
    double fu;
    double alphaW;
};

extern "C" {
const Steel_Grade* Find_Steel_Grade(int32_t code);
// Yield strength for the thickness t in mm: fy2 above t1, else fy1.
double Get_Steel_Grade_Value(int32_t code, double t);
double Get_Steel_Grade_Moduli(int32_t code, double* G);
const char* Get_Steel_Grade_Text(int32_t code);
// Limits of compression, tension, shear and comparison stress; 0 when the code fell back to a
// default grade (unknown built-in number or a user grade not in the list) or without a record.
int Get_Steel_Design_Strengths(int32_t code, double t, double gammaM, double out[4]);
int32_t Add_User_Steel_Grade(const Steel_Grade* grade);
int Remove_User_Steel_Grade(int32_t code);
void Clear_User_Steel_Grades(void);
int Count_User_Steel_Grades(void);
const Steel_Grade* Get_User_Steel_Grade(int index);
const Steel_Grade* Get_Default_Steel_Grade(int32_t selector);
int32_t Steel_Grade_Code_At(int index, const int32_t* codes, int n);
// Appends the names of the n codes, in order, to a property-sheet string list; the index of the
// last entry whose code is the current one (0 when none is, without codes or for n below 1).
int Fill_Steel_Grade_List(int list, const int32_t* codes, int n, int32_t current);
// Room of the user list (for the tests of its growth).
int Capacity_User_Steel_Grades(void);
}
