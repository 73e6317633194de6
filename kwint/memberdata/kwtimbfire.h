// Fire design values of timber frame members (EN 1995-1-2 and DIN 4102-22 with DIN 1052:2008):
// charring depth, residual and ideal residual section, modification factors of the reduced
// properties method, fire design strengths, buckling and lateral torsional buckling factors in
// fire. One evaluation serves both codes with their constants as parameters. No state. Called
// by the timber calculation record and the print tables.
#pragma once

struct Frame_Section;

struct Timber_Fire_Values {
    double beta_n = 0;            // charring rate, cm/min
    double d = 0;                 // charring depth, cm
    double h_r = 0, b_r = 0;      // residual section, cm
    double h_i = 0, b_i = 0;      // ideal residual section, cm
    double p = 0, A_r = 0;        // heated perimeter m, residual area m²
    double p_over_A = 0;          // 1/m
    double kmod_m = 1, kmod_c = 1, kmod_t = 1;
    double f_m_d = 0, f_c_0_d = 0, f_t_0_d = 0; // N/mm²
    int burnt_away = 0;
    int strength_exhausted = 0;
    double k_c_n = 1, k_c_m = 1, k_ltb = 1;
};

// method 1 reduced properties, 0 reduced cross-section; h and b in cm (the means when haunched).
void Timber_Fire_Ec5(const Frame_Section* section, int method, double h, double b, Timber_Fire_Values* out);
void Timber_Fire_Din(const Frame_Section* section, int method, double h, double b, Timber_Fire_Values* out);
// The DIN factors of the calculation record from the stored charring depth; the four in/out
// factors come in with the cold values. 0 computed, 1 the residual section vanished, 2 a fire
// strength or modulus not positive.
int Timber_Fire_Factors_Din(int timberKind, int exposure, int bucklingN, int bucklingM, int ltbCheck, double h,
                            double b, double d, double fc0k, double fmk, double e005, double g05, double lefN,
                            double lefM, double lefLtb, double* kcz, double* kcy, double* ltb1, double* ltb2);
// The modification factors of the reduced properties method for p/A_r (1/m) and the code's
// divisors of bending, compression and tension; each at least 0.
void Timber_Fire_Kmod(double pOverA, double cm, double cc, double ct, double* km, double* kc, double* kt);
