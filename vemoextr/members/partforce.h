// Part tree of a section and partial shear forces: counts the plate parts of a section (top level
// or leaves of their sub-part lists), finds a part by its position, distributes the shear forces
// and torsion onto the parts and checks the distribution by three equilibrium residuals. The
// result block is created, grown and freed here for its caller. Called by the partial-internal-
// forces and plastic methods of thin-walled sections.
#pragma once

#include <cstdint>

struct QImport_Extra_Values;
struct QImport_Section_Arrays;

struct Section_Part;

struct Section_Part_List {
    Section_Part* items;
    int32_t count;
};

// Coefficients of a part: Vy,i = c1 Vy + c2 Vz + c3 Mw + c4 Mx, Vz,i = c5 Vy + c6 Vz + c7 Mw + c8 Mx,
// Mx,i = c9 Mx; shear-flow factors k1, k2 and the torsion factor k3 of the combined value.
struct Section_Part {
    int32_t number;
    double y, z, position;
    double c[9];
    double k1, k2, k3;
    Section_Part_List sub; // items none or count <= 1: a leaf
};

struct Section_Part_Set {
    Section_Part* items;
    int32_t count;
    int32_t flags;
    double yR, zR;
};

struct Partial_Force {
    int32_t number;
    double y, z, position;
    double Vy, Vz, Mx;
    double tau;
    double utilisation;
};

struct Partial_Force_Block {
    Partial_Force* items; // follow the header in the same block
    int32_t count;
    int32_t capacity;
    int32_t flags;
    double largest;
    double residual[4]; // Vy, Vz, 0, torsion
};

extern "C" {
// The per-part shear values of the forces (N, Vy, Vz, Mx, My, Mz, Mw, B); the utilisation is the
// combined value times sqrt 3 over gamma (0 when gamma is 0). 0 when an argument is missing.
int Part_Stress_Resultant(const double* forces, const Section_Part* part, double gamma, Partial_Force* out);
int Calc_Part_Force_Core(const double* forces, const Section_Part* part, double strength, Partial_Force* out);
int32_t Count_Leaf_Parts(const Section_Part_List* list);
int32_t Count_Set_Parts(const Section_Part_Set* set, int32_t mode);
const Section_Part* Find_Leaf_Part(const Section_Part* part, int32_t index, int32_t* offset);
const Section_Part* Get_Set_Part(const Section_Part_Set* set, int32_t index, int32_t mode, int32_t* top,
                                 int32_t* sub);
int Calc_Part_Forces(const double* forces, const Section_Part* part, double strength, Partial_Force* out);
int Calc_Partial_Forces(const double* forces, const Section_Part_Set* set, double strength,
                        Partial_Force_Block** block, int32_t minimum, int32_t mode);
void Free_Partial_Forces(Partial_Force_Block* block);
// The section's extra values (count, at most 10, and the values) into the record, its other
// places 0; 1.
int Copy_Extra_Values(QImport_Extra_Values* out, const QImport_Section_Arrays* section);
}
