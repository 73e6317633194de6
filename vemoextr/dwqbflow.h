// Shear flows, torsion and warping of the outline model of the thin-walled section: the first
// moments and sectorial static moments walked along the shear groups of the result buffer, the
// unit shear flows with the closed cells' circulating flows, Bredt's torsion, the sectorial
// products, shear centre and warping constant, and the flows at any point of a line. Works on
// the result buffer; called by the result-buffer set-up, the point stresses and the tables.
#pragma once

#include "dwqb.h"

struct DWQB_Shear_Centre;
struct DWQB_Root_Values;

// Options of _Line_Unit_Shear_Flows.
enum { DWQB_FLOW_PRINCIPAL = 1, DWQB_FLOW_STRESS = 2 };

extern "C" {
// Solves the section of one part; fills the shear-centre record and the shear and torsion terms
// of the root record. 0 for a section of several parts or without a buffer.
int DWQB_Outline_Flows(DWQB_Shear_Centre* P, DWQB_Root_Values* R);
// At s of a line: the flows of a unit force along y and along z (turned by -angle; DWQB_FLOW_PRINCIPAL adds the principal angle),
// torsion flow (all three divided by t with DWQB_FLOW_STRESS), 1/t, and the St-Venant factor t/It
// (stress form) or the line's torsion term over It L. 0 without flows for the line.
int _Line_Unit_Shear_Flows(const DWQB_Line* line, double s, double angle, int options, double out[5]);
// Warping ordinate about the shear centre (mean free) and the warping flow at s.
int _Line_Values_At(const DWQB_Line* line, double s, double* omega, double* flow);
// Least and largest of the y-flow, z-flow and torsion flow at n points of every line (n below 2
// means 11), as flows or stresses; 0 without flows.
int _Sample_Section_Flows(int options, int n, double least[3], double largest[3]);
// The current warping constant and torsion constant of the outline solution.
double DWQB_Flow_Iomega(void);
double DWQB_Flow_It(void);
}
