// Section values and stability factors of timber frame members: area and second moments of the
// section shapes, the torsion constant of a rectangle, effective lengths, the buckling factor
// k_c, the lateral torsional buckling factors k_m (DIN 1052:2008) and k_crit (EN 1995-1-1), and
// the Eurocode 5 factors k_shape, k_h and k_cr. No state (the member lengths are those set with
// Set_Frame_Member_Lengths). Called by the timber records, fire values and calculation record.
#pragma once

struct Frame_Section;

// what 0 area A in m², 1 I1 (the m-axis, bending in the frame plane) in m⁴, 2 I2 (the n-axis).
double Get_Timber_Section_Property(const Frame_Section* section, int what);
double Torsion_Constant_Rectangle(double side1, double side2);
// Depth h and width b in cm; the means of start and end when haunched.
void Timber_Section_Hb(const Frame_Section* section, double* h, double* b);

// beta x member length (kind 1), x chain length (kind 2), x s otherwise.
double Timber_Lef_Ec5(double beta, int kind, double s);
double Timber_Lef_Din2008(double beta, int kind, double s);
// The buckling rule of both codes: lambda_rel at least 0.3, beta_c 0.2 for kinds 0 and 1, else 0.1.
double Timber_Kc_From_Lambda(double lambda, int timberKind);
double Timber_Kc_Ec5(const Frame_Section* section, int axis, int timberKind, double lef, double fc0k, double e005);
double Timber_Kc_Din2008(const Frame_Section* section, int axis, int timberKind, double lef, double fc0k, double e005);
// 1 up to 0.75, 1.56 - 0.75 lambda up to 1.4, 1/lambda² beyond.
double Timber_Ltb_From_Lambda(double lambda);
double Timber_Km_Din2008(const Frame_Section* section, double lef, double fmk, double e005, double g05);
double Timber_Kcrit_Ec5(const Frame_Section* section, int timberKind, double lef, double fmk, double e005, double g05);
// Kind and class -1: those of the section's Eurocode 5 record (from its material when
// grade_from_material is set).
void Timber_Kh_Factors_Ec5(const Frame_Section* section, int timberKind, int cls, double* kShape, double* khDepth,
                           double* khWidth, double* kcr);
