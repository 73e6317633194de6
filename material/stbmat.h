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
