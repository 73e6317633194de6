// Shear flows, torsion and warping of the outline model of the thin-walled section: the first
// moments and sectorial static moments walked along the shear groups of the result buffer, the
// unit shear flows with the closed cells' circulating flows, Bredt's torsion, the sectorial
// products, shear centre and warping constant, and the flows at any point of a line. Works on
// the result buffer; called by the result-buffer set-up, the point stresses and the tables.
#pragma once

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/dwqbsec.h"

struct DWQB_Root_Values;

// Shift of the sectorial coordinate of a line: the constant taken off and the new pole.
struct DWQB_Sectorial_Shift {
    double a, poleY, poleZ;
};

// Walker record of the warping solution: the shear-centre records of the section and of the
// current part, the part's integrals, the sectorial extremes of the part, and the parts' terms
// about their own centroids summed for the section.
struct DWQB_Warping_Walk {
    DWQB_Shear_Centre section;
    DWQB_Shear_Centre part;
    DWQB_Integrals partBlock;
    DWQB_Integrals sums;
    double least, largest;
    int first;
};

// Sampling record: the count n, the flows' angle and options, least and largest of up to six
// values (the ordinate and the warping flow about a pole; the five unit flows of
// _Line_Unit_Shear_Flows and the flow of the forces Vy, Vz, Mx, Mw; the seven values of
// Sample_Section_Values_2).
struct DWQB_Sampling {
    int n;
    double angle;
    int options;
    int first;
    double least[7], largest[7];
    double forces[4];
};

// Options of _Line_Unit_Shear_Flows.
enum { DWQB_FLOW_PRINCIPAL = 1, DWQB_FLOW_STRESS = 2 };

extern "C" {
// Solves the section: the unit shear flows of every part (the parts share a shear force by their
// second moments about their own centroids), the cells, torsion, warping and the shear centre;
// fills the shear-centre record and the shear and torsion terms of the root record. 0 without a
// buffer or for a part without area.
int DWQB_Outline_Flows(DWQB_Shear_Centre* P, DWQB_Root_Values* R);
// Integration state of _Sectorial_Moment_Integrand: the pole is (poleY, poleZ), shifted by the
// current part's centroid (reference 1) or by the shear centre (reference 2); b the scale that
// integrates from the start to s = 2b - 1.
struct DWQB_Sectorial_State {
    int reference;
    double b, poleY, poleZ;
};
// t times the sectorial coordinate about the pole, times the length element, at (s + 1) b - 1;
// its mean over [-1, 1] is the integral from the start to 2b - 1.
double _Sectorial_Moment_Integrand(const DWQB_Line* line, const DWQB_Sectorial_State* state, double s);
// Shear-entry callback of the warping walk (walker record as user value): the sectorial static
// moment about the shear centre of one line, sampled, summed from the free ends inwards along
// the group; the part's least and largest ordinates.
int _Integrate_Line_Sectorial(DWQB_Shear_Entry* entry, void* user);
// Part-after callback of the warping walk: the static moments over -Iw become the warping flows,
// closed by the part's cells.
int _Close_Part_Warping(DWQB_Result_Node* part, void* user);
// Samples at n points s = (2i - n - 1) / (n - 1) (n below 2: 11), least and largest of each
// value; the first sample of a sampling sets both.
int _Sample_Line_Values(const DWQB_Line* line, double poleY, double poleZ, DWQB_Sampling* sampling);
int _Sample_Line_Flows(DWQB_Shear_Entry* entry, void* user);
// Takes the constant off the sectorial coordinate of a line result and updates its integrals.
int _Shift_Sectorial(DWQB_Result_Item* item, const DWQB_Sectorial_Shift* shift);
// Part callback (walker record as user value): makes the part's sectorial coordinate free of
// mean, computes its shear centre into the part slot and adds its terms to the section's sums.
int _Part_Shear_Centre(DWQB_Result_Node* part, void* user);
// Section callback: the shear centre and warping constant of the whole section from the parts'
// sums; a warping constant below 1e-6 A^3 is 0.
int _Section_Shear_Centre(DWQB_Result_Node* section, void* user);
// At s of a line: the flows of a unit force along y and along z (turned by -angle; DWQB_FLOW_PRINCIPAL adds the principal angle),
// torsion flow (all three divided by t with DWQB_FLOW_STRESS), 1/t, and the St-Venant factor t/It
// (stress form) or the line's torsion term over It L. 0 without flows for the line.
int _Line_Unit_Shear_Flows(const DWQB_Line* line, double s, double angle, int options, double out[5]);
// Warping ordinate about the shear centre (mean free) and the warping flow at s.
int _Line_Values_At(const DWQB_Line* line, double s, double* omega, double* flow);
// Least and largest of the y-flow, z-flow and torsion flow at n points of every line (n below 2
// means 11), as flows or stresses; 0 without flows.
int _Sample_Section_Flows(int options, int n, double least[3], double largest[3]);
// Least and largest at n points of every line (n below 2 means 11) of the five values of
// _Line_Unit_Shear_Flows and of the flow (stress with DWQB_FLOW_STRESS) of the forces Vy, Vz, Mx
// and Mw together; 0 without flows.
int Sample_Section_Flows_2(int options, int n, const double forces[4], double least[6], double largest[6]);
// Least and largest of the warping ordinate about the shear centre and of the warping flow at
// n points of every line (n below 2 means 11); 0 without flows.
int Sample_Section_Values(int n, double least[2], double largest[2]);
// Sample_Section_Flows_2 with the flows turned by -angle (DWQB_FLOW_PRINCIPAL adds the principal
// angle).
int Sample_Section_Flows_3(double angle, int options, int n, const double forces[4], double least[6],
                           double largest[6]);
// At s of the line numbered line: the flows of a unit force along y and along z, t(s), and the
// two shear stresses (flow / t); the _2 form turns the pair by -angle (DWQB_FLOW_PRINCIPAL adds
// the principal angle). 0 when the line has no flows.
int Line_Flow_At(int32_t line, double s, double out[5]);
int Line_Flow_At_2(int32_t line, double s, double angle, int options, double out[5]);
// At s of the line numbered line: the warping ordinate about the pole, the pole (y, z), the
// warping flow of a unit warping torque and 1/t(s). Line_Sectorial_At counts about the shear
// centre; the _2 form about the given pole (flag 0), or with flag 1 and a positive warping
// constant about the shear centre divided by Iw (the stress of a unit bimoment) with the flow
// divided by t (the stress of a unit warping torque). 0 when the line has no flows.
int Line_Sectorial_At(int32_t line, double s, double out[5]);
int Line_Sectorial_At_2(int32_t line, double s, double poleY, double poleZ, int flag, double out[5]);
// Least and largest at n points of every line (n below 2 means 11) of seven values: the warping
// ordinate about the given pole, the warping flow, 1/t, the warping shear stress (flow / t), the
// normal stress of a unit bimoment (ordinate about the shear centre / Iw, 0 without Iw) and the
// point's y and z; 0 without flows.
int Sample_Section_Values_2(int n, double poleY, double poleZ, double least[7], double largest[7]);
// The current warping constant and torsion constant of the outline solution.
double DWQB_Flow_Iomega(void);
double DWQB_Flow_It(void);
}
