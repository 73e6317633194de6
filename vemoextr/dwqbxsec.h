// Outline cross-section of the thin-walled section: the general cross-section model built from
// the outline polygons of the walls (one area group per wall with a steel law), whose groups
// carry the walls' warping ordinates as their own strain planes, kept in two slots of the module
// state (slot 0 the built-in steel law, slot 1 a caller's law). Called by the plastic check of
// thin-walled sections and the hook object; needs the outline solution of the result buffer.
#pragma once

#include "dwqb.h"

extern "C" {
// Builds the slot's cross-section (law absent: built-in steel law, slot 0); 1 when stored, else
// 0 and the slot's failed flag.
int _Build_Outline_Querschnitt(const double* law);
// The slot-1 cross-section for the law parameters (strength, modulus, limit strain, hardening,
// option value), rebuilt only when they change; none outside outline mode or after a failure.
Querschnitt* DWQB_Outline_Querschnitt(double p1, double p2, double p3, double p4, double p5);
}
