// Bedding moduli of bedded plates and shells from the soil: the contact pressure of every
// element is lumped into point loads at its load points, the settlement at each centroid is
// summed from the influence function of the soil (the layered soil, or the half-space kernel
// 1/(pi r)), and the modulus becomes pressure over settlement. Holds the element records of the
// run, the passes of the iteration and the coupling that the assembly drives.
// State: module-wide, for the run.
#pragma once

#include <cstdint>

extern "C" {

// First call only: mode (2 = layered soil), element count and scale (1 when not positive);
// was_initialised receives the switch as it was before the call.
void SOIL_BEDDING_INIT(const int32_t* mode, const int32_t* count, const double* scale,
                       int32_t* was_initialised);
// Registers element e (1..count) with n load points (1..4), its centroid, n corner coordinates
// (x, y pairs), area A and bedding value c; ignored unless A > 0 and c > 0.
void SOIL_BEDDING_ELEMENT(const int32_t* e, const int32_t* n, const double* xs, const double* ys,
                          const double* corners, const double* A, const double* c);
void SOIL_BEDDING_PRESSURE(const int32_t* e, const double* p, const double* w);
void SOIL_BEDDING_ITERATE(void);
// flag 0: one pass in mode 0 into out; else the current moduli; 0 for unregistered elements.
void SOIL_BEDDING_VALUES(double* out, const int32_t* flag);
void SOIL_BEDDING_DISPLAY(const int32_t* flag);
// One pass of mode 0, 1 or 2; out may be null; change receives the largest relative change.
void SOIL_BEDDING_PASS(double* out, const int32_t* mode, double* change);
void SOIL_COPY_VECTOR(const int32_t*, const int32_t*, const double* source, const int32_t*,
                      double* target, const int32_t* n);
void RECIPROCAL(const int32_t*, const int32_t* n, double* r);
}

// Passes that ran and the current modulus of element e (0 when not registered); for the tests.
int32_t Soil_Bedding_Passes();
double Soil_Bedding_Modulus(int32_t e);
// Load-point pairs whose influence was evaluated in the last pass.
long Soil_Bedding_Pairs();
void Soil_Bedding_Clear();
// Whether the passes look for the pairs within the kernel's reach through a grid of the load
// points (the default) or take every pair; both give the same sums.
void Soil_Bedding_Use_Grid(bool on);

// Soil coupling of the assembly (soil layers on): before the assembly of iteration it of a load
// case (1 for the first, and for the linear calculation), the bedding value (material value 5)
// of every bedded plate and shell element is set from the soil: in the first iteration the
// moduli of the start iteration, later the moduli of the contact pressures of the last solution.
void Soil_Coupling(int32_t it);
// The iteration number that the next assembly hands to the coupling.
void Soil_Set_Iteration(int32_t it);
int32_t Soil_Iteration();
