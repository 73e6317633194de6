// The beam material of a line in the plate classes: the record (concrete grade, kind, section at
// both ends, calculation values and their factors, shift, rotation, hinges, flange widths,
// plane), its validity, comparison and copy, the local lmn axes of a beam and the BEAM_MAT
// record of the model file; the comparison of line supports used when lines are joined.
// State: none (the records are the lines'). Called by the lines, their file section, the line
// geometry and the line supports.
#pragma once

#include <cstdio>

struct Model_Line;
struct Model_Plane;
struct Line_Support;

// Lengths in cm, areas cm2, second moments cm4, E-modulus MN/m2, density kg/m3.
struct Beam_Material {
    int material = 8;
    int reserved_int = 0;
    int linked = 1;   // 1 works with the areas (Unterzug / Ueberzug), 0 a free beam
    int sub_kind = 0; // linked: 0 Unterzug, 1 Ueberzug; free: 0 rectangle, 1 circle (ring)
    int haunched = 0;
    int shifted = 0;
    int shift_system = 0; // 1 global XYZ, 2 local lmn
    int hinges[6] = {0, 0, 0, 0, 0, 0};
    double E = 24914, density = 1600, nu = 0.2, alpha_t = 1.0;
    double reserved[3] = {0, 0, 0};
    double h1 = 50, b1 = 35, e1 = 40;
    double h2 = 50, b2 = 35, e2 = 40;
    double A1 = 1750, It1 = 404862.5, Im1 = 364583.333, In1 = 178645.833;
    double factors1[4] = {100, 100, 100, 100};
    double A2 = 1750, It2 = 404862.5, Im2 = 364583.333, In2 = 178645.833;
    double factors2[4] = {100, 100, 100, 100};
    double shift[3] = {0, 0, 0}; // m
    double rotation = 0;         // degrees about l
    int format = 1;
    int stiffness = 2;      // 0 in the wall class
    int stiffness_copy = 2;
    double flange1 = 100, flange2 = 100;
    Model_Plane* plane = nullptr; // folded plates: the plane of a linked beam
};

// A record with the defaults of the problem class; none when memory is short.
Beam_Material* New_Beam_Material(void);
void Free_Beam_Material(Beam_Material* record);
// 0 for none, and in the folded-plate class for a linked beam whose plane is gone; else 1.
int Is_Valid_Beam_Data(const Beam_Material* record);
// Non-zero when the record is haunched (with a material index other than 0).
int Beam_Is_Haunched(const Beam_Material* record);
// 0 when the two records count as equal, 1 when they differ (haunched records and records with
// a hinge always differ; Poisson's ratio and the shift within 0.001, the other values 0.1).
int Compare_Beam_Data(const Beam_Material* a, const Beam_Material* b);
// 1 when the line support exists and one of its three displacement springs is positive.
int Line_Support_Has_Springs(const Line_Support* record);
// The concrete grade index clamped to the grades of the norm in use and the grade's E-modulus,
// Poisson's ratio and thermal coefficient loaded into the record again.
void Refresh_Beam_Material_Grade(Beam_Material* record);
// The concrete grade index with the density out; -1 (density untouched) for none.
int Get_Beam_Material_Index(const Beam_Material* record, double* density);
// The record of the second part when a line is divided: a copy of the first part's record,
// no hinges at the cut, and a haunch's section at the cut (by the parts' lengths) as the end
// of the first and the start of the second part.
Beam_Material* Split_Beam_Material(Model_Line* first, Beam_Material* first_record,
                                   Model_Line* second, Beam_Material* second_record);
// 0 when two line supports count as equal (both not set, or angle within 0.01, values within
// 0.001, the same reference plane and modes), else 1.
int Compare_Line_Supports(const Line_Support* a, const Line_Support* b);
// The groups of the mask (1 material, 2 geometry, 4 hinges, 8 shift and rotation) onto the
// target (made when none); a null source frees the target and answers none.
Beam_Material* Copy_Beam_Material(const Beam_Material* source, Model_Line* target_line,
                                  Beam_Material* target, int mask);
// Torsion constant of an a x b rectangle.
double Calc_Rect_Torsion_Constant(double a, double b);
// Unit axes l, m, n of the beam piece between the stations x1 and x2 of the line.
void Calc_Beam_Axes(Model_Line* line, const Beam_Material* record, double x1, double x2,
                    double l[3], double m[3], double n[3]);
// The free beam's axes; 0 inclined or horizontal, 2 upwards, 1 downwards, -1 no length.
int Calc_Free_Beam_Axes(Model_Line* line, const Beam_Material* record, double x1, double x2,
                        double l[3], double m[3], double n[3]);
// The beam kind of the record: 1 Unterzug, 2 Ueberzug (linked), 3 Rechteck, 4 Kreis(ring).
int Beam_Kind(const Beam_Material* record);
// Bending and torsion constants of a beam in the wall and plate classes (W flange width, T plate
// thickness, H web height or D, B web width or Di; centroid option 1 the T-section's centroid,
// 2 the plate middle surface).
void Calc_Plate_Beam_Stiffness(int kind, double W, double T, double H, double B, int centroid,
                               int no_flange_stiffness, int torsion_soft, double* I, double* It);
// The calculation values at x m from the line's start (haunched beams interpolated, clamped to
// the line), reduced by the percentage factors: A in cm2, It, Im, In in cm4. Nothing for a line
// without length.
void Get_Beam_Section_Values_At(Model_Line* line, const Beam_Material* record, double x,
                                double* A, double* It, double* Im, double* In);
// The area of the bare section at x in m2 (0 without length).
double Get_Beam_Area_At(Model_Line* line, const Beam_Material* record, double x);
// The eccentricity at x: kind 0 none, 1 local l, m, n, 2 global X, Y, Z, 3 an unlinked beam
// shifted without a shift system; e1, e2, e3 in m.
void Get_Beam_Eccentricity_At(Model_Line* line, const Beam_Material* record, double x, int* kind,
                              double* e1, double* e2, double* e3);
// The beam record of the exchange file with its hinge records; reversed when the beam's
// elements run from the line's end to its start. Hinges that cannot act (torsion of a
// "torsionsweich" beam, a stiffness factor of 0 or below) are cleared in the record first.
// Answers 0 after a failed write.
int Write_Beam_Material_Record(FILE* file, Model_Line* line, Beam_Material* record, int reversed);
// The data check of one beam: a message line per fault into the check list's view area at *y
// (moved down by 15 each); the number of faults.
int Check_Beam_Material_Values(Model_Line* line, const Beam_Material* record, int area, int* y);
// One BEAM_MAT record: the line's running number out; none when it breaks off. The end
// calculation values are recomputed from the end geometry; old concrete grades of DIN 1045-1
// ask the E-modulus correction.
Beam_Material* Read_Beam_Material(int* number, FILE* file);
// The six lines of the record; 0 on a write error, else 1 (nothing for none).
int Write_Beam_Mat_Section(const Beam_Material* record, int number, FILE* file);
