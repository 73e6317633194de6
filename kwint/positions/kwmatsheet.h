// The sheet "Materialeigenschaften" of a position's material on its four registers (material,
// thicknesses, bedding, eccentricity) and the small sheet "Auswahl" of a selective
// confirmation. State for the run: the sheet's centre and the register shown last.
// Called by the individual area sheet and the material command on the selected positions.
#pragma once

#include <string>
#include <vector>

struct Area_Material;

// The activity of each field group of the sheet for a material (kind, thickness kind, bedding
// and eccentricity flags), the grade state of its concrete grade (0 normal, 1 lightweight, 2
// free), the problem class and whether a point can be picked now.
struct Material_Sheet_States {
    int grade = 1, density = 1, gamma = 1, values = 1;     // register "Material"
    int constant = 1, points = 1, picks = 1;               // "Dicken"
    int subgrade = 1, friction = 1, direction = 1;         // "Bettung"
    int system = 1, eccentricity = 1;                      // "Exzentr."
};
Material_Sheet_States Material_Field_States(const Area_Material& m, int grade_state,
                                            int problem_class, int picking);

// The material kinds offered in the problem class (0 folded plate: concrete, steel, general;
// else concrete only) and whether a register (1 Material, 2 Dicken, 3 Bettung, 4 Exzentr.) is
// there.
int Material_Kind_Count(int problem_class);
int Material_Register_Shown(int reg, int problem_class);

// The values of the groups (the mask's bits) that the sheet refuses to take, each as a line of
// its message (code page 850): the constant thickness or a point's thickness not above 0 cm,
// an E-modulus not above 0 (a free or general material), Poisson's ratio outside 0 .. 0.5.
// Empty when all may be taken.
std::vector<std::string> Refused_Material_Values(const Area_Material& m, int mask);

// Edits the material; a confirmation with refused values (Refused_Material_Values) shows them
// ("Fehler 1421") and goes on editing with the values as typed. On confirmation the groups of the mask are written back and the mask
// holds the groups the caller shall hand on to other positions. 0 cancelled, 1 confirmed, 2
// confirmed and the position's design options next.
int Edit_Area_Material(Area_Material* material, int* mask);
// The sheet "Auswahl" beside the pointer: 1 and the ticked groups (1 material, 2 thicknesses,
// 4 bedding, 8 eccentricities), 0 when cancelled.
int Select_Material_Groups(int* mask);
