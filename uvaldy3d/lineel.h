// Two-node line elements: bars and line springs (kinds 1 and 3), plate beams (kind 2), spatial
// beams and springs (kind 4) and springs between two node pairs (kind 14). Stiffness in global
// axes, vector transformations, the shared coefficient sets and the end forces after a solution.
// Element record (1-based values): 1 E, 2 A (negative: spring element), 4 G, 5 torsion constant,
// 6 and 8 bending inertias, 7, 9, 10 bedding per length along local z, y, x. Geometry: the local
// axes as the columns of a 3 x 3 matrix in values 1..9, the length in value 13.
// State: the coefficient sets of the element being computed (set by LINE_ELEMENT_CONSTANTS).
// Status 0, or 2 for an element without a positive length (empty matrix, end values untouched).
#pragma once

extern "C" {

void LINE_ELEMENT_STIFFNESS(const int* element, const int* kind, const double* record,
                            const double* geometry, int* status, double* Kp, const double* U,
                            const int* iteration);
void LINE_ELEMENT_TRANSFORM(const int* kind, const double* geometry, const double* global,
                            double* local);
void LINE_ELEMENT_CONSTANTS(const double* record, const int* iteration, const int* kind);
void LINE_ELEMENT_FORCES(const int* element, const int* kind, const double* geometry,
                         const double* record, const double* U, int* status, double* fwork,
                         double* uwork, double* block, const int* iteration, double* resultant);
}

// Number of element freedoms of a line-element kind (0 for an unknown kind).
int Line_Element_Freedoms(int kind);
