// The element division of a generatrix segment of the rotational shell: the automatic division
// from the radius, wall thickness and Poisson's ratio at both ends (short elements at the ends,
// doubling towards the middle), its records in the calculation input, and the measures of the
// division table (reference directions, required length, the shown difference).
// State: the sheet's place. Called by the shell's calculation input and the line sheets.
#pragma once

#include <cstdio>
#include <utility>
#include <vector>

struct Model_Line;
struct Shell_Material;

// A group of equal elements: number of elements and element length in mm.
struct Shell_Division_Group {
    int count;
    long long length;
};

// The spacing at one end in whole mm: a twelfth of the decay length 2π r / X^¼ with
// X = 3 (1 − ν²) r² / (100 t²) (r in mm, t in cm); 1 mm when r or t is not positive or X is not
// positive (ν ≥ 1).
long long Shell_End_Spacing(double radius_mm, double thickness_cm, double nu);
// The groups of a segment of length_m from the two end spacings, in the order of the generatrix;
// none below 1 mm.
std::vector<Shell_Division_Group> Shell_Division_Groups(double length_m, long long start_spacing,
                                                        long long end_spacing);
// The automatic division of the line with its record. With a file one record
// "   0 n length 0 0 /" per group (length in m); the record is not changed. Without a file the
// groups go to *rows (count, length in cm) when given. 1 when computed, 0 for a segment shorter
// than 1 mm.
int Auto_Divide_Shell_Segment(FILE* file, Model_Line* line, const Shell_Material* record,
                              std::vector<std::pair<double, double>>* rows = nullptr);

// The sheet "Elementeinteilung" on a copy of the record: the mode, and in manual mode the
// reference direction and the table with its sums and the automatic proposal. 1 confirmed (the
// copy with the table's rows written back), 0 cancelled (the record unchanged). Answers the
// record.
Shell_Material* Edit_Shell_Element_Division(Model_Line* line, Shell_Material* record,
                                            int* result);

// 3 when both the X and the Z difference of the end points exceed 20 cm (all three reference
// directions offered), else 1 ("Positionslänge" only).
int Shell_Reference_Choices(Model_Line* line);
// The length the rows of a reference direction must give, cm: 0 the distance of the end points,
// 1 the X difference, 2 the Z difference.
double Shell_Required_Length_cm(Model_Line* line, int reference);
// How the table's difference is shown: 0 green (below 0.05 cm), 1 green "0.0" (below 1 % of the
// required length), 2 red.
int Shell_Difference_State(double required_cm, double sum_cm);
