// Isoparametric plane elements defined by their geometry family alone: isotropic membrane
// stiffness and membrane forces of wall elements, area integrals of the corner functions, and the
// bedding matrix of an area element in the six global freedoms per node. No state.
#pragma once

extern "C" {

void ISO_MEMBRANE_STIFFNESS(const int* shape, const double* X, const int* plane, const double* mat,
                            int* status, double* K);
void ISO_MEMBRANE_FORCES(const int* shape, const double* X, const int* plane, const double* mat,
                         const double* U, const int* stride, int* status, double* F);
void SHAPE_AREA_INTEGRAL(const int* shape, const double* X, int* status, double* M);
void TYPE_AREA_INTEGRAL(const int* type, const double* X, int* status, double* M);
void SHELL_AREA_INTEGRAL(const int* kind, const double* X, int* status, double* M);
void ELEMENT_BEDDING(const int* kind, const double* X, const double* E, const double* bedding,
                     const double* U, const int* mode, int* status, double* K, const int* part);
}
