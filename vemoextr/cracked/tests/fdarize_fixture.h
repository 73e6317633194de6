// Layered sections shared by the tests of the surface section, its laws and its solvers.
// Strains in per mille, stresses in MN/m2, depths in m.
#pragma once

#include "vemoextr/cracked/fdarize.h"
#include "vemoextr/tests/textstream.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace fx {

// Line values of a line that is linear with slope E per mille up to +-10 per mille (typ 2).
inline void linear_values(double E, double* v) {
    std::memset(v, 0, sizeof(double) * LINE_BLOCK_SIZE);
    v[LP_BETA_D] = v[LP_BETA_Z] = 10.0 * E;
    v[LP_EPS_D] = -10.0;
    v[LP_EPS_Z] = 10.0;
    v[LP_EPS_U] = 20.0;
    v[LP_EXPONENT] = 1.0;
}

// Compression-only concrete line (typ 1, exponent 1): linear to -fc at eD, constant to -3.5,
// no tension.
inline void concrete_values(double fc, double eD, double* v) {
    std::memset(v, 0, sizeof(double) * LINE_BLOCK_SIZE);
    v[LP_BETA_D] = fc;
    v[LP_EPS_D] = eD;
    v[LP_EPS_U] = -3.5;
    v[LP_EXPONENT] = 1.0;
}

constexpr uint32_t TYP_CONCRETE = 1;
constexpr uint32_t TYP_STEEL = 2;

struct Guard {
    Flaeche* f;
    explicit Guard(Flaeche* flaeche) : f(flaeche) {}
    ~Guard() { Free_Flaeche(f); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

inline Flaechenknoten* node(Flaeche* f, int32_t number, double z) {
    Flaechenknoten* n = New_Flaechenknoten(number, z);
    Add_Flaechenknoten(f, n);
    return n;
}

inline Flaechenabschnitt* interval(Flaeche* f, int32_t number, Flaechenknoten* a, Flaechenknoten* b) {
    Flaechenabschnitt* s = New_Flaechenabschnitt(number, a, b);
    Add_Flaechenabschnitt(f, s);
    return s;
}

// A biaxial law of the line values with Poisson's ratio nu and the given rule.
inline Flaechenstoffgesetz* biaxial(Flaeche* f, int32_t number, const double* values, double nu, int32_t rule = 0,
                                    uint32_t typ = TYP_CONCRETE) {
    Flaechenstoffgesetz* law = New_Flaechenstoffgesetz_Zweiachsig(number, typ, "BETON", Get_Integrationsregel(rule),
                                                                  values, &f->options, nu);
    Add_Flaechenstoffgesetz(f, law);
    return law;
}

inline Flaechenstoffgesetz* uniaxial(Flaeche* f, int32_t number, const double* values, double angle,
                                     uint32_t typ = TYP_STEEL) {
    Flaechenstoffgesetz* law = New_Flaechenstoffgesetz_Einachsig(number, typ, "BETONSTAHL", Get_Integrationsregel(0),
                                                                 values, &f->options, angle);
    Add_Flaechenstoffgesetz(f, law);
    return law;
}

inline Flaechengruppe* interval_group(Flaeche* f, int32_t number, Flaechenstoffgesetz* law) {
    Flaechengruppe* g = New_Flaechenabschnittsgruppe(number, law);
    Add_Flaechengruppe(f, g);
    return g;
}

inline Flaechengruppe* point_group(Flaeche* f, int32_t number, Flaechenstoffgesetz* law) {
    Flaechengruppe* g = New_Flaechenpunktgruppe(number, law);
    Add_Flaechengruppe(f, g);
    return g;
}

// A homogeneous plate of thickness t about z = 0 with a linear biaxial law (slope E, nu),
// cut into layers intervals.
inline Flaeche* homogeneous(double E, double nu, double t, int layers = 1) {
    Flaeche* f = New_Flaeche(1, 0);
    double v[LINE_BLOCK_SIZE];
    linear_values(E, v);
    Flaechenstoffgesetz* law = biaxial(f, 1, v, nu, 0, TYP_STEEL);
    Flaechengruppe* g = interval_group(f, 1, law);
    Flaechenknoten* prev = node(f, 1, -t / 2);
    for (int i = 1; i <= layers; i++) {
        Flaechenknoten* next = node(f, i + 1, -t / 2 + t * i / layers);
        Add_To_Flaechenabschnittsgruppe(g, interval(f, i, prev, next));
        prev = next;
    }
    return f;
}

// The cracked plate (stresses in kN/m2, so forces come in kN/m and moment over curvature in
// MNm2/m): t = 0.20 from z = 0 (top) to 0.20, concrete nu = 0 linear to 30 MN/m2 at -2 per
// mille (Ec = 15 000 MN/m2), 5 cm2/m in x and y at z = 0.17 with Es = 200 000 MN/m2.
constexpr double CR_T = 0.20, CR_D = 0.17, CR_AS = 5e-4, CR_EC = 15.0, CR_ES = 200.0; // MN/m2 per mille
inline Flaeche* cracked_plate(int32_t rule = 0) {
    Flaeche* f = New_Flaeche(2, 0);
    double c[LINE_BLOCK_SIZE], s[LINE_BLOCK_SIZE];
    concrete_values(30000.0, -2.0, c);
    linear_values(1000.0 * CR_ES, s);
    Flaechenknoten* top = node(f, 1, 0.0);
    Flaechenknoten* bottom = node(f, 2, CR_T);
    Flaechenknoten* bars = node(f, 3, CR_D);
    Flaechenstoffgesetz* concrete = biaxial(f, 1, c, 0.0, rule);
    Flaechenstoffgesetz* sx = uniaxial(f, 2, s, 0.0);
    Flaechenstoffgesetz* sy = uniaxial(f, 3, s, M_PI / 2);
    Add_To_Flaechenabschnittsgruppe(interval_group(f, 1, concrete), interval(f, 1, top, bottom));
    Add_To_Flaechenpunktgruppe(point_group(f, 2, sx), bars, CR_AS);
    Add_To_Flaechenpunktgruppe(point_group(f, 3, sy), bars, CR_AS);
    return f;
}

// Neutral depth of the cracked plate: b x^2 / 2 = alpha_e As (d - x).
inline double cracked_x() {
    const double a = CR_ES / CR_EC * CR_AS;
    return -a + std::sqrt(a * a + 2.0 * a * CR_D);
}

// Ec x^3 / 3 + Es As (d - x)^2 in MNm2/m (Ec = 15 000, Es = 200 000 MN/m2 per unit strain).
inline double cracked_stiffness() {
    const double x = cracked_x();
    return 1000.0 * (CR_EC * x * x * x / 3.0 + CR_ES * CR_AS * (CR_D - x) * (CR_D - x));
}

using textstream::stream_of;
using textstream::Temp_Stream;

} // namespace fx
