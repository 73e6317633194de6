// Integrals along the lines of the thin-walled section: the Gauss rule every line integration
// uses (5 points on up to four sub-intervals), the sectorial coordinate along a line, the seven
// sectorial product integrals of a line, and the chord callback that sums the area integrals of
// a line walked chord by chord and reports jumps between its chords. Called by the part
// solution, the result buffer and the stress tables.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

typedef double (*DWQB_Line_Integrand)(double s, void* user);

// Accumulator of Apply_Init_Line_Shear_Constants.
struct DWQB_Chord_Sums {
    const DWQB_Line* line;
    double value;
    int first;          // 1 before the first chord
    double y1, z1;      // end of the previous chord
    double A, Sy, Sz;   // dA, y dA, z dA
};

extern "C" {
// Sub-intervals of a line: its segments limited to 1..4.
int _Line_Gauss_Intervals(const DWQB_Line* line);
// Half the integral of f over s in [-1, 1] (the halved Gauss weights), m sub-intervals.
double _Line_Gauss(int m, DWQB_Line_Integrand f, void* user);
// Sectorial coordinate at s: the integral of (y dz - z dy) from the start, plus the value stored
// for the start and less the cell correction times the integral of 1/t.
double _Sectorial_Coordinate(const DWQB_Line* line, double s);
// Integrals over the line of t times w, y w, z w, w2, y2 w, y z w, z2 w, with w linear between
// the line's stored end ordinates; closed forms for a straight line of constant thickness.
void Line_Sectorial_Integrals(const DWQB_Line* line, double out[7]);
// The same by the Gauss rule, for any line.
void Line_Sectorial_Integrals_Gauss(const DWQB_Line* line, double out[7]);
int Apply_Init_Line_Shear_Constants(double y0, double z0, double y1, double z1, double s0, double s1,
                                    void* sums);
}
