// The record of a generatrix segment (a line) of the rotational shell: material, wall thickness,
// bedding, steel check flags and element division; its block KELF_MAT in the LINES section of the
// model file, the copies, the split and the reversal of a line, the refresh of the material
// values, the sheet "Material, Querschnitt und
// Bettung" with its selective confirmation and the information panel of the line sheet.
// State: the sheet's position and its last register. Called by the line code and the shell's
// calculation input, division and check options.
#pragma once

#include <cstdio>
#include <vector>

struct Model_Line;

struct Shell_Material {
    int kind = 1;            // 0 steel ("Stahl"), 1 reinforced concrete, 2 other ("sonstige")
    int steel_grade = 0;     // index into the 20 steel material classes
    int concrete_class = 8;  // index of the concrete class of the norm in use
    int haunched = 0;        // thickness varies linearly from start to end
    int bedding = 0;         // elastic bedding on
    int bedding_varies = 0;  // bedding values vary linearly from start to end
    int check_flags = 31;    // 1 normal, 2 shear, 4 equivalent stresses, 8 EC3 elastic, 16 set
    int apply_mask = -1;     // groups of the last confirmation: 1 material, 2 section, 4 bedding
    int division_mode = 1;   // 1 automatic, 2 manual
    int reference = 0;       // 0 segment length, 1 vertical, 2 horizontal projection
    int division_count = 0;  // rows of the manual division
    std::vector<int> element_numbers;    // per row the number of elements
    double density = 1600.0;             // kg/m³
    double gamma_m = 1.0;                // partial factor of E (steel, DIN 18800 checks)
    std::vector<double> element_lengths; // per row the length of one element, cm
    double E = 24913.8;                  // MN/m²
    double nu = 0.2;
    double alpha_t = 1.0;                // 10^-5/K
    double tA = 25.0, tE = 25.0;         // cm
    double cbn_a = 0, cbn_e = 0;         // bedding normal to the wall, MN/m³
    double cbl_a = 0, cbl_e = 0;         // bedding along the generatrix, MN/m³
};

// A record with the defaults; none when memory is exhausted.
Shell_Material* New_Shell_Material(void);
void Free_Shell_Material(Shell_Material* record);

// One KELF_MAT record (format level 2) with the line's running number; nothing for none. The
// record itself is not changed: a division without rows is written as automatic. 1 when
// written, 0 when the file refused it.
int Write_Shell_Material(const Shell_Material* record, int running, FILE* file);
// One record read by its lines: the head of twelve integers, the line of eleven reals, one line
// per division row. None when a line is short or not numbers; the file is then left at the next
// record head (or the next keyword), so the records after a damaged one are read as they stand.
Shell_Material* Read_Shell_Material(int* running, FILE* file);

// After reading the model file: steel from its grade, concrete from its class (limited to the
// classes of the norm in use); other materials unchanged.
void Refresh_Shell_Material_Values(Shell_Material* record);
// At every save: reinforced concrete from its class again.
void Refresh_Shell_Concrete_Values(Shell_Material* record);

// Kind 0 or 1 copies the groups of the source's apply mask (1 material, 2 section, 4 bedding),
// kind 2 the element division. Kind 0 or a use mask of 0 first set the source's mask to -1. A
// missing target is made with the defaults; answers the target (none without memory).
Shell_Material* Copy_Shell_Material(Shell_Material* source, Shell_Material* target, int kind,
                                    int use_mask);
// The second part of a split segment: a full copy, the haunched thickness and varying bedding
// interpolated at the split point (lengths of the two parts), a manual division of either part
// made automatic. The first part's record takes the split value as its end value.
Shell_Material* Split_Shell_Material(Model_Line* first, Shell_Material* record, Model_Line* second,
                                     Shell_Material* target);
// In place when the line's direction is reversed: the end values and the manual rows exchanged.
void Reverse_Shell_Material(Shell_Material* record);

int Get_Shell_Material_Kind(const Shell_Material* record);
// The concrete class index and the density; -1 for none.
int Get_Shell_Concrete_Class(const Shell_Material* record, double* density);
// tA and tE in m; tE = tA when the thickness is constant. Zeros for none.
void Get_Shell_Thickness_m(const Shell_Material* record, double* tA, double* tE);
// 1 when bedding is on and a bedding value (start, or end with varying bedding) is above 0.
int Shell_Has_Bedding(const Shell_Material* record);

// The sheet "Material, Querschnitt und Bettung" on a copy of the record: 0 cancelled, 1
// confirmed, 2 confirmed and the design options sheet to follow (*result). Answers the record.
Shell_Material* Edit_Shell_Material(Model_Line* line, Shell_Material* record, int* result);
// The selective confirmation "Auswahl": 1 with the chosen groups in *mask, 0 cancelled.
int Confirm_Shell_Material_Groups(int* mask);
// The record's panel in the view area of the line sheet, from *y on (moved below it).
void Show_Shell_Material_Info(int area, int* y, const Shell_Material* record);
