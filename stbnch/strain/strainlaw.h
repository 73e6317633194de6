// Concrete and steel laws of the strain solver of reinforced-concrete sections: one concrete
// law for the outline, one steel law per group of bars. No state. Called by the section forces,
// the capacity and strain-state searches and the section checks for the final stresses.
// Stresses in kN/m², tension positive; strains plain, tension positive.
#pragma once

#include <cstdint>

struct ConcreteLaw {
    double fc;         // compressive strength, positive
    double epsCu;      // ultimate compressive strain (negative), read by the strain limits only
    double epsC2;      // strain at which the stress reaches fc (negative)
    double n;          // exponent of the parabola, or the shape factor k of the nonlinear law
    double fct;        // tensile strength
    double epsCtLimit; // tensile strain beyond which the stress is 0 (0 = no tension)
    double epsCtPeak;  // tensile strain at which the stress reaches fct
    double epsOffset;  // strain added to every strain before the law is evaluated
    int32_t lawKind;   // 1 nonlinear law, other values parabola-rectangle law
};

struct SteelLaw {
    double fyT;     // yield strength in tension
    double kT;      // tensile strength / yield strength (1 = no hardening)
    double epsUT;   // strain of the tensile strength; the tension limit of the ultimate planes
    double epsAuxT; // further tensile strain for the layer-group design
    double esT;     // modulus in tension
    double fyC;     // yield strength in compression (positive)
    double kC;      // hardening ratio in compression
    double epsUC;   // strain of the compressive strength (its size is used)
    double esC;     // modulus in compression
    int32_t netOfConcrete; // non-zero: the concrete stress at the bar's strain is subtracted
};

double Concrete_Curve_Nonlinear(double a, double k, double eta);
double Concrete_Curve_Parabola(double a, double n, double eta);
double ConcreteLawStress(const ConcreteLaw* concrete, double strain);
// concrete may be null: then nothing is subtracted.
double SteelLawStress(const SteelLaw* steel, const ConcreteLaw* concrete, double strain);
