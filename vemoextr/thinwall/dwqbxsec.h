// Outline cross-section of the thin-walled section: the general cross-section model built from
// the outline polygons of the walls (one area group per wall with a steel law), whose groups
// carry the walls' warping ordinates as their own strain planes, kept in two slots of the module
// state (slot 0 the built-in steel law, slot 1 a caller's law). Called by the plastic check of
// thin-walled sections and the hook object; needs the outline solution of the result buffer.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

struct Querschnitt_Options;

// Limit-point record: reference point (a, b) and direction t (cm, rad), the limit moment about
// the reference point in kNm times 1e6 (-1 when none was found), the point (cm) where the neutral
// axis crosses the line through the reference point along the global axis it meets at the
// steeper angle, the neutral axis' angle in the reference system (turned by t), the moment and
// the bimoment of the limit state's stresses with the walls' warping planes per unit of the
// normal force (kNm / kN times 1e6, kNm² / kN times 1e8; 0 without a normal force), and the
// curvature and the fourth value of the limit strain plane.
enum { DWQB_LIMIT_VALUES = 11 };

// Counter record of Number_Part: the last number given and the cross-section created with it.
struct DWQB_Part_Number {
    int32_t counter;
    Querschnitt* section;
};

extern "C" {
// Gives the item the next number and creates a cross-section with it; 0 when it cannot be
// created.
int Number_Part(DWQB_Result_Item* item, DWQB_Part_Number* number);
// Builds the slot's cross-section (law absent: built-in steel law, slot 0); 1 when stored, else
// 0 and the slot's failed flag.
int _Build_Outline_Querschnitt(const double* law);
// The slot-1 cross-section for the law parameters (strength, modulus, limit strain, hardening,
// option value), rebuilt only when they change; none outside outline mode or after a failure.
Querschnitt* DWQB_Outline_Querschnitt(double p1, double p2, double p3, double p4, double p5);
// The limit moment of the cross-section about the first axis of its reference system (k = 0 in
// the positive sense, 1 in the negative) under the normal force N (kN, held while the moment
// grows), by the limit-state searches of the general section; (a, b, t) the reference point and
// direction it records. The section's options P (without the bit of the group planes for the
// search, with it for the stresses of the limit state) and the section factors (neutral while it
// runs, F afterwards; none: not set) are the caller's at the end. 1 when found; without a normal
// force the values per unit of it stay 0.
int _Section_Limit_Point(Querschnitt* q, double* out, const Querschnitt_Options* P, double N, double a, double b,
                         double t, const double* F, int k);
// Both senses of one direction about the point (a, b) (cm): the section's reference system is
// turned by t about that point for the searches and restored after them; the records cleared
// first with the limit -1.
int _Section_Limit_Pair(Querschnitt* q, double* out1, double* out2, double N, double a, double b, double t);
// Limit points of the slot-0 cross-section about y, z, eta and zeta through the centroid
// (records k and k + 4 the two senses), without a normal force (the build holds none), which
// warning 6996 of the verification protocol says; 1 when that cross-section exists, else 0 with
// every limit -1.
int DWQB_Outline_Limits(double out[8][DWQB_LIMIT_VALUES]);
}
