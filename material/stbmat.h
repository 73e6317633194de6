// Material set of a reinforced-concrete section: the concrete and reinforcing-steel records of
// the section being designed or checked, with the code flags and the partial factors. The set
// owns its three arrays; the design and the section checks create, fill and pass sets, the
// strain solver's set-up reads the concrete and the first two steels.
// Units: strengths and moduli in N/mm², strains in per mille (compression negative).
#pragma once

#include <cstdint>

struct NadEc2Params;

struct Concrete_Material {
    int32_t classIndex;        // Unified_Concrete_Class; 30 = free material
    int32_t lightweight;       // 1 = lightweight concrete
    double fck;                // characteristic cylinder strength (old code: nominal strength)
    double alphaInput;         // strength reduction factor as entered
    double eps_c2;             // strain at the end of the rising branch (nonlinear law: at peak)
    double eps_cu;             // ultimate compressive strain
    double n;                  // exponent of the parabola (nonlinear law: plasticity number k)
    double Ecm;                // modulus of elasticity
    double density;            // oven-dry density, kg/m³
    double fctm;               // mean axial tensile strength
    double fcm;                // mean compressive strength
    double shrinkageMagnitude; // shrinkage of the analysis law
    double lineCreepCoefficient;
    double lineShrinkageStrain;
    double creepCoefficient;   // final creep coefficient; 0 = none
    double shrinkageStrain;    // per mille, negative = shortening
    int32_t creepSwitch;
    int32_t shrinkageSwitch;
    int32_t cementClass;
    double RH;                 // relative humidity, %
    double Ac;                 // concrete area for the notional size, cm²
    double u;                  // drying perimeter, cm
    double h0;                 // notional size, cm
    double t0;                 // age at loading, days
    double creepFactor;
    char name[24];
    double fcd;                // design strength alpha_cc fck / gamma_c
    double eta1;               // lightweight factor of the tensile values
    double fctk;               // 5 % fractile of the tensile strength
    double spareValue;
    double alpha_cc;           // effective strength reduction factor
    int32_t lawMarker;         // 0 parabola-rectangle law, 1 nonlinear law
    // Words of the section checks.
    double offsetStrain;       // strain the concrete already has (per mille); 0 = none
    double tensionLimitStrain; // tensile strain beyond which the stress is 0 (per mille); 0 = no tension
    double tensionPeakStrain;  // tensile strain at which fctm is reached (per mille)
};

struct Steel_Material {
    int32_t classIndex; // Unified_Steel_Grade; 13 = free material
    double fyLower;     // stress at the first bend of the law
    double fyk;         // characteristic yield strength
    double ftk;         // tensile strength of the law
    double prestrain;
    double eps_su;      // strain limit of the law
    double eps_lim;     // steel strain that belongs to the x/d limit
    double Es;          // modulus of elasticity
    char name[24];
    double fyd;         // fyk / gamma_s
    double ftd;         // ftk / gamma_s
};

struct Material_Set {
    int32_t newerCode;           // 0 DIN 1045 (1988), 1 the newer codes
    int32_t bridgeCode;          // DIN-Fachbericht 102
    int32_t austrianCode;        // ÖNORM B 4700
    int32_t en1992_1_1;          // EN 1992-1-1 with its national annex
    int32_t en1992_2;            // EN 1992-2 with its national annex
    int32_t situationKind;       // design situation of the partial factors
    int32_t spareWord;
    int32_t concreteDeduction;   // the concrete stress at a bar is subtracted from the bar's stress
    double gamma_c;
    double gamma_s;
    int32_t analysisLawKind;
    double modularRatio;
    int32_t concreteCount;
    int32_t steelCount;
    Concrete_Material* concretes; // owned
    Steel_Material* steels;       // owned
    NadEc2Params* annex;          // owned
    int32_t uniformResistance;
    double xdLimit;               // admissible x/d; 0 = not given
};

// Code types of the value rules: 0 DIN 1045 (1988), 1 DIN 1045-1 (also DIN-Fachbericht 102),
// 3 ÖNORM B 4700, 4 EN 1992; a negative code type follows the EN 1992 rules, 21 (EN 1992-2)
// reads the partial factors of 4.
// Design situations of the partial factors: 0 persistent and transient, 1 accidental, 2 given
// by the caller and kept, 3 and above serviceability.

// Material set (allocation, clearing, copying, normalisation, set-up)
void Init_Section_Record(Material_Set* set);
void Free_Material_Record(Material_Set* set);
void Clear_Material_Set(Material_Set* set);
// 0, or 1 for a null set or an allocation failure (what was allocated stays in the set).
int Reset_Section_Materials(Material_Set* set, int32_t concreteCount, int32_t steelCount);
void Copy_Material_Record(const Steel_Material* from, Steel_Material* to);
void Copy_Material_Set(const Material_Set* from, Material_Set* to);
int Normalise_Material_Set(Material_Set* set);
// 0, or 1 when a steel cannot reach the strain of the x/d limit (everything filled all the
// same, its limit strain capped at its ultimate strain).
int Setup_Material_Set(Material_Set* set, int takeActiveAnnex);
// Kind 0: the first concrete (fck, fck·alpha, eps_c2, eps_cu, n, Ecm, fctm); kind 1: the steel
// of the index (fyk, ftk, –, eps_su, Es).
void Set_Free_Material_Values(Material_Set* set, int kind, int index, const double values[7]);
double Get_Compression_Zone_Limit(const Material_Set* set, double xd);
// The code type of a set's flags.
int Material_Code_Type(const Material_Set* set);

// Values by class and code (N/mm², per mille, kg/m³)
void Get_Partial_Safety_Factors(int codeType, double fck, int situation, double* gamma_c,
                                double* gamma_s, const NadEc2Params* annex);
double Get_Plain_Concrete_Factor(int situation, double fck, double gamma_c);
double Get_Basic_Shear_Strength(int concreteClass, double fck);
double Get_Concrete_Strength(int newerCode, int concreteClass);
int Find_Strength_Row(double fck);
int Find_Old_Class(double betaWN);
double Get_Modulus_Ratio(int codeType, double fcm);
double Get_Mean_Strength(int codeType, double fck, double density);
double Get_Concrete_Law_K(int codeType, double fcm, double Ecm, double eps_c1);
double Get_Parabola_Strains(int codeType, int concreteClass, double fck, double density,
                            double* eps_cu);
double Get_Bilinear_Strains(int codeType, int concreteClass, double fck, double density,
                            double* eps_c3u);
double Get_Tangent_Modulus(int codeType, int concreteClass, double fck, double density);
double Get_Concrete_Modulus(int codeType, int concreteClass, double fck, double density,
                            double* tangent);
double Get_Nonlinear_Law_Strains(int codeType, int concreteClass, double fck, double density,
                                 double* eps_c1u);
double Get_Concrete_Tensile_Strength(int codeType, int concreteClass, double fck, double density,
                                     double given);
double Get_Tensile_Strength_Upper(int codeType, int concreteClass, double fck, double density,
                                  double given);
double Get_Parabola_Exponent(int codeType, int concreteClass, double fck);
// Least mean tensile strength of the crack-control rules: 2.5 for lightweight concrete, 3.0
// otherwise; the old code (newerCode 0) takes 0.25 x 35^(2/3).
double Get_Code_Factor(int newerCode, int lightweight);
double Get_Growth_Value(double x);
double Select_Percent_Or_Default(int flag, int secondFlag, double x);
double Get_Steel_Yield_Strength(int steelClass);
double Get_Steel_Ductility(int steelClass, double fyk, double* eps_uk);
double Get_Steel_Modulus(int steelClass);
int Is_High_Ductility_Steel(int steelClass);
// Into one static buffer per function, overwritten by the next call.
const char* Get_Concrete_Class_Name(int concreteClass);
const char* Get_Steel_Class_Name(int steelClass, int flag);
