// Settlement influence function of a layered soil: the vertical surface settlement w(r) at the
// horizontal distance r from a unit vertical load, for a stack of horizontal elastic layers
// (isotropic, by Young's modulus or by the constrained modulus) on a rigid base. The stack gives
// the surface compliance C(k) of a wavenumber from exact layer matrices; w(r) is its zero-order
// Hankel inversion, tabulated once per run at geometrically spaced distances.
// Layer record (ten doubles): C11, C12, C13, C33, C44, h, b11, b13, b33, b44.
// State: the layer list and the kernel of the run (module-wide); no file I/O.
#pragma once

#include <cstdint>

extern "C" {

// Input of the calculation: a layer count, layers of kind 1 (E, nu, h) or 2 (Es, nu, h), end.
// A closed input ignores further calls. SOIL_INPUT_LAYER returns 0 when the layer's constants
// are refused (E or Es not above 0, nu below 0, or constants that are not finite) or the kind
// is neither 1 nor 2; a refused layer is not appended.
void SOIL_INPUT_BEGIN(const int32_t* count);
int32_t SOIL_INPUT_LAYER(const int32_t* kind, const float* values);
void SOIL_INPUT_END(void);

void SOIL_LAYERS_RESET(const int32_t* capacity);
// Layer constants into rec (ten doubles); 0 for refused constants.
int32_t SOIL_LAYER_ISOTROPIC(const double* E, const double* nu, const double* h, double* rec);
int32_t SOIL_LAYER_CONSTRAINED(const double* Es, const double* nu, const double* h, double* rec);
// Appends a copy of rec unless the list is finalised; 1 when appended.
int32_t SOIL_LAYER_APPEND(const double* rec);
void SOIL_LAYERS_FINALISE(const double* radius, const double* tolerance);
void SOIL_KERNEL_SETUP(const double* radius, const double* tolerance);
void SOIL_KERNEL_TABLE(const double* r_min, const double* r_max, const int32_t* count,
                       const double* cut, const int32_t* flags);
// d x the interpolated w(r) (m per unit load); 0 beyond the cut-off or without a table.
double SOIL_KERNEL_VALUE(const double* r);
double SOIL_KERNEL_CUTOFF(void);
}

// The values of the module that the bedding iteration and the tests read.
struct Soil_Kernel_Info {
    int32_t layers;   // layer count
    double H;         // total thickness of the layers as input
    double input_sum; // thickness sum of the input phase
    double d;         // compliance scale of the normalisation
    double c_inf;     // half-space limit of C(k), normalised
    double k_star;    // wavenumber beyond which C(k) = C_inf within the tolerance
    double a;         // normalised load radius
    bool finalised, table;
    int32_t points; // table points
    double rho_max; // largest distance of the table, normalised
};
Soil_Kernel_Info Soil_Kernel_State();

// Surface compliance C(k) of the finalised stack at the normalised wavenumber k.
double Soil_Compliance(double k);
// w(r) evaluated directly (without the table), m per unit load.
double Soil_Settlement(double r);
// The Bessel functions of the rational approximations the kernel integrates with.
double Soil_J0(double x);
double Soil_J1(double x);
// Back to the empty state of a run (layers, input, kernel and table).
void Soil_Kernel_Clear();
