// Texts of the steel and aluminium checks in the print list: the symbol tables by standard, the
// material lines of member and plate points, the section heading and geometry of typed shapes
// and general sections, the elastic-check lines, the b/t limits line and the buckling lengths.
// All texts use the output-list markup (0xCE) and code page 850 and begin with the check
// type's indent. State: the current symbol table. Called by the steel check types and the
// member check.
#pragma once

#include <cstdint>
#include <cstdio>

// b/t ratio name, shear force, primary torsion, warping torsion, bimoment.
struct Steel_Symbol_Table {
    const char* ratio;
    const char* shear;
    const char* torsion;
    const char* warping;
    const char* bimoment;
};

extern "C" {
// Chooses the table of the material type (the DIN table by the symbol switch) and keeps it as
// the current one.
const Steel_Symbol_Table* Choose_Steel_Symbols(int32_t materialType);
const Steel_Symbol_Table* Current_Steel_Symbols(void);
const char* Steel_Section_Type_Name(int32_t type);
// The number of the heading: plane members the table's, 3D members S12, S13, S11 for 11, 12, 13.
int32_t Steel_Section_Type_Number(int32_t type, int threeD);

// material: the material word or none; grade: the grade number.
void Steel_Plate_Material_Text_2(FILE* f, const char* indent, const int32_t* material, int32_t grade, double dCm);
void Steel_Member_Material_Line(FILE* f, const char* indent, const int32_t* material, int32_t grade, double tmaxMm,
                                int fire, double Tfi, double kyfi);
// A general section (A in m², W in m³).
void Steel_General_Section_Text(FILE* f, const char* indent, double A, double Wo, double Wu);
// Heading and geometry of a typed shape; dims in cm in the order of its geometry line.
void Steel_Shape_Section_Text(FILE* f, const char* indent, int32_t type, int threeD, const double* dims);
// Line of a library profile (name, at most 35 characters; "-" first for one rotated by 90°): the
// bending axis for plane members, the rotation for 3D members.
void Steel_Profile_Section_Line(FILE* f, const char* indent, const char* name, int threeD);
// Line of a user-defined section of the cross-section program with its name.
void Steel_User_Section_Line(FILE* f, const char* indent, const char* name);
// Interaction condition of El. 757 (type 1 to 5) with its stored values (areas m², lengths m,
// W_pl m³, in the order of the type's line) and its design value (kN/m²).
void Steel_Interaction_Values_Text(FILE* f, const char* indent, int32_t type, const double* values,
                                   double design);
// Elastic-check line of a plate point (flags: the point's 16-bit half).
void Steel_Elastic_Check_Text(FILE* f, const char* indent, int32_t materialType, int32_t flags, double gammaM);
// Elastic method line of a member point with its local plastification.
void Steel_Member_Elastic_Text(FILE* f, const char* indent, int32_t materialType, int32_t flags, double gammaM);
void Steel_Limits_Text(FILE* f, const char* indent, int32_t flags);
// Buckling lengths (L in m) of the asked directions.
void Steel_Buckling_Length_Text(FILE* f, const char* indent, int32_t flags, int threeD, const double* beta,
                                const double* L);
}

struct Member_Point;
struct Steel_Material_Words;

extern "C" {
// Section text of a member point into the check-text output: built section first (its
// positive error returned, nothing printed), then the general section, the user-defined
// section, the library profile or the typed shape, and the section values of the profile
// section. 0 after printing.
int Steel_Section_Text(const Steel_Material_Words* words, const Member_Point* point, int threeD);
// The section values of the current profile section.
void Steel_Section_Values_Text(FILE* f, const char* indent, int threeD);
// Material block: material line, section text, and the interaction values or the model of the
// partial-internal-forces method.
void Steel_Member_Material_Text(const Steel_Material_Words* words, const Member_Point* point, int threeD);
// The same with one material line for each of count material words (the standards the point is
// checked by, the first one's for the section's blocks); below 1 the line without a word.
void Steel_Member_Material_Texts(const Steel_Material_Words* words, int count, const Member_Point* point, int threeD);
// Method block of a member point from the verification (kind, options, parameters: gamma_M
// first, for the fire verification the third when positive).
void Steel_Plastic_Check_Text(int32_t kind, int32_t nOptions, const double* options, int32_t nValues,
                              const double* values, const Member_Point* point, int threeD);
}
