// Concrete and reinforcing-steel grades of DIN 1045 (7.88), DIN 1045-1 and EN 1992: the two
// parameter records a chosen or freely defined grade fills, the moduli, tensile strengths,
// strength development and partial factors derived from a grade, the stored form of both
// records in token files, and the cache of the active annex's EC2 factors.
// Strengths and moduli in kN/m², strains signed (compression negative), densities in kg/m³.
// State: the annex cache. Called by the grade pickers and free material sheets.
#pragma once

#include <cstdint>

struct Concrete_Parameters {
    char name[56];
    double fck;
    double alpha;
    double eps_c1, eps_c1u;
    double eps_c2, eps_c2u;
    double n;
    int32_t lightweight;
    double rho;
    int32_t auto_e; // 1: Ecm follows fck
    double ecm;
};

struct Steel_Parameters {
    char name[56];
    double fyk, ftk;
    double eps_su;
    double es;
};

struct Concrete_Grade_88 {
    char name[24];
    double beta_wn, beta_r;
    double tau[3]; // shear-stress limits, rows 1 to 3
    double bond_1, bond_2;
    double eb;
};

struct Steel_Grade_88 {
    char name[24];
    double beta_s;
    double eps_limit;
    double factor;
    double es;
};

struct NAD_EC2_Factors {
    int32_t type;
    // Situations: 0 persistent and transient, 1 accidental, 2 earthquake, 3 fatigue,
    // 4 accidental again.
    double gamma_c[5];
    // 0..4 gamma_s by situation, 5 and 6 gamma_c and gamma_s of the serviceability state,
    // 7 alpha_cc, 8 alpha_lct.
    double further[9];
};

void Init_Concrete_Grade_DIN1045_1(Concrete_Parameters* record, int index, int lightweight,
                                   double density);
void Init_Concrete_Grade_EC2(Concrete_Parameters* record, int index, int lightweight,
                             double density);
void Init_Concrete_Grade_Old(Concrete_Parameters* record, int index);
void Init_Steel_Grade(Steel_Parameters* record, int index);
void Init_Steel_Grade_EC2(Steel_Parameters* record, int index);
void Init_Steel_Grade_Old(Steel_Parameters* record, int index);
void Init_Concrete_Grade_88(Concrete_Grade_88* record, int index);
void Init_Steel_Grade_88(Steel_Grade_88* record, int index);
int Init_Free_Concrete_88(Concrete_Grade_88* record);
int Init_Free_Steel_88(Steel_Grade_88* record);
int Edit_Free_Concrete_88(void);
int Edit_Free_Steel_88(void);
void Copy_Concrete_Parameters(Concrete_Parameters* target, const Concrete_Parameters* source);

double Calc_Eci(double fck);
double Calc_Ecm(double fck);
double Calc_Ecm_EC2(double fck);
double Lightweight_Tension_Factor(double rho);
double Calc_Fctm(double fck, double rho);
double Calc_Fctk_005(double fck, double rho);
// t in days; 0 before the concrete is cast.
double Strength_Development_Factor(double t, int cement_kind);
double Concrete_Safety_Factor(double fck, int situation);
double Steel_Safety_Factor(int situation);
double Neg_Product_Quotient(double a, double b, double c);
void Interpolate_Concrete_Strains(double fck, double* eps_c1, double* eps_c1u);

// Stored form in the token file opened by the owner: 0, or 1 at the first failure.
int Write_Concrete_Parameters(const Concrete_Parameters* record);
int Read_Concrete_Parameters(Concrete_Parameters* record);
int Write_Steel_Parameters(const Steel_Parameters* record);
int Read_Steel_Parameters(Steel_Parameters* record);

void Load_NAD_EC2_Factors(void);
double Get_NAD_Concrete_Factor(int situation);
double Get_NAD_Steel_Factor(int index);
const NAD_EC2_Factors* Get_NAD_EC2_Factors(void);
int Get_NAD_EC2_Type(void);
double Design_Strength_NAD(double value, int situation);
