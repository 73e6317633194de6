// Materials of the reinforced-concrete design: the value rules per class and code and the
// material set with its normalisation and set-up.
#include "stbmat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "matcat.h"
#include "vemoextr/annex/nadec2.h"
#include "vemoextr/annex/nadmode.h"
#include "vemoextr/annex/nadreg.h"
#include "qrnalloc.h"

namespace {

// The class table of the code types 1 and 3, indices 5 to 29.
struct Class_Row {
    // Strengths and the modulus are in N/mm² and strains in per mille, with compression negative.
    // eps_c1 and eps_c1u belong to the nonlinear law, eps_c2, eps_c2u and n to the parabola,
    // eps_c3 to the bilinear law, which takes its end strain from eps_c2u.
    double fck, Ecm, fctm, eps_c1, eps_c1u, eps_c2, eps_c2u, n, eps_c3;
};
const Class_Row class_rows[25] = {
    {12, 21800, 1.6, -1.8, -3.5, -2.0, -3.5, 2.0, -1.35},
    {16, 23400, 1.9, -1.9, -3.5, -2.0, -3.5, 2.0, -1.35},
    {20, 24900, 2.2, -2.1, -3.5, -2.0, -3.5, 2.0, -1.35},
    {25, 26700, 2.6, -2.2, -3.5, -2.0, -3.5, 2.0, -1.35},
    {30, 28300, 2.9, -2.3, -3.5, -2.0, -3.5, 2.0, -1.35},
    {35, 29900, 3.2, -2.4, -3.5, -2.0, -3.5, 2.0, -1.35},
    {40, 31400, 3.5, -2.5, -3.5, -2.0, -3.5, 2.0, -1.35},
    {45, 32800, 3.8, -2.55, -3.5, -2.0, -3.5, 2.0, -1.35},
    {50, 34300, 4.1, -2.6, -3.5, -2.0, -3.5, 2.0, -1.35},
    {55, 35700, 4.2, -2.65, -3.4, -2.03, -3.1, 2.0, -1.35},
    {60, 37000, 4.4, -2.7, -3.3, -2.06, -2.7, 1.9, -1.4},
    {70, 39700, 4.6, -2.8, -3.2, -2.1, -2.5, 1.8, -1.5},
    {80, 42300, 4.8, -2.9, -3.1, -2.14, -2.4, 1.7, -1.6},
    {90, 43800, 5.0, -2.95, -3.0, -2.17, -2.3, 1.6, -1.65},
    {100, 45200, 5.2, -3.0, -3.0, -2.2, -2.2, 1.55, -1.7},
    {11.3, 26000, 1.6, -2.0, -3.5, -2.0, -3.5, 2.0, -2.0},
    {15.0, 27500, 1.9, -2.0, -3.5, -2.0, -3.5, 2.0, -2.0},
    {18.8, 29000, 2.2, -2.0, -3.5, -2.0, -3.5, 2.0, -2.0},
    {22.5, 30500, 2.6, -2.0, -3.5, -2.0, -3.5, 2.0, -2.0},
    {27.8, 32000, 2.9, -2.0, -3.5, -2.0, -3.5, 2.0, -2.0},
    {30.0, 32500, 3.0, -2.0, -3.5, -2.0, -3.5, 2.0, -2.0},
    {33.8, 34000, 3.3, -2.0, -3.5, -2.0, -3.5, 2.0, -2.0},
    {37.5, 35000, 3.5, -2.0, -3.5, -2.0, -3.5, 2.0, -2.0},
    {41.3, 36000, 3.8, -2.0, -3.5, -2.0, -3.5, 2.0, -2.0},
    {45.0, 37000, 4.1, -2.0, -3.5, -2.0, -3.5, 2.0, -2.0},
};

// Classes 0 to 4: fck under the newer codes, βWN, βR and the modulus.
const double old_fck[5] = {12, 20, 28, 33, 36};
// The three tables share the class index: class 1 has βWN 25, βR 17.5 and a modulus of 30000, and
// counts as fck 20 under the newer codes.
const double old_betaWN[5] = {15, 25, 35, 45, 55};
const double old_betaR[5] = {10.5, 17.5, 23.0, 27.0, 30.0};
const double old_modulus[5] = {26000, 30000, 34000, 37000, 39000};

struct Steel_Row {
    // k is the ratio of tensile to yield strength and eps_uk the strain at failure in per mille.
    // The row number is the steel grade; grade 13, the free steel, has no row.
    double fyk, Es, k, eps_uk;
};
const Steel_Row steel_rows[13] = {
    {220, 210000, 1.0, 5},   {420, 210000, 1.0, 5},   {500, 210000, 1.0, 5},
    {500, 200000, 1.05, 25}, {500, 200000, 1.08, 50}, {580, 60000, 1.0, 6.1},
    {420, 200000, 1.0, 25},  {550, 200000, 1.05, 25}, {550, 200000, 1.08, 50},
    {600, 200000, 1.05, 25}, {600, 200000, 1.08, 50}, {550, 200000, 1.0, 20},
    {600, 200000, 1.0, 20},
};

bool Is_Old(int c) { return c >= 0 && c <= 4; }
bool Has_Row(int c) { return c >= 5 && c <= 29; }
// Decides by density alone, not by the lightweight flag. Normalise_Material_Set keeps the two in
// step by holding lightweight concrete at 2000 or less and normal concrete at 2200.
bool Lightweight(double density) { return density < 2001; }
// Reduction for lightweight concrete: 1.0 at 2200 kg/m³ and 0.40 + 0.60 * 1800 / 2200 = 0.891 at
// 1800.
double Eta1(double density) { return 0.40 + 0.60 * density / 2200.0; }
// A negative code type follows the same rules as type 4 in most functions;
// Get_Nonlinear_Law_Strains treats it differently below fck 12.
bool En_Rules(int codeType) { return codeType == 4 || codeType < 0; }

// The row of a class for the code types 1 and 3: its own, or the strength row of a free class;
// none without one.
const Class_Row* Row_Of(int c, double fck) {
    if (Has_Row(c)) return &class_rows[c - 5];
    if (Is_Old(c)) return nullptr;
    const int r = Find_Strength_Row(fck);
    return r < 24 ? &class_rows[r] : nullptr;
}

// Adds 8 under each code, unlike Get_Mean_Strength, because the modulus formulas here are built on
// this value. Below 12 the strength is taken as it is.
double Mean_For_Modulus(double fck) { return fck < 12 ? fck : fck + 8; }

void Copy_Name(char (&to)[24], const char* name) {
    // Clearing the whole field and copying one character less than its size leaves the name
    // terminated even when it is cut.
    std::memset(to, 0, sizeof to);
    if (name) std::strncpy(to, name, sizeof to - 1);
}

// The code-page-850 concrete names as the set records keep them.
const char* Record_Concrete_Name(int c) {
    return c == Concrete_Free ? " frei" : Unified_Concrete_Print_Name(c, 0);
}
const char* Record_Steel_Name(int c) {
    return c == Steel_Free ? " frei" : Unified_Steel_Print_Name(c);
}

// The law of the classes 0 to 4 with the strength f (βWN under the old code, fck under the
// newer ones): normal concrete, the parabola of −2.0 / −3.5 ‰, the class's modulus, mean and
// tensile strength by the code's rules.
void Set_Old_Class_Law(Concrete_Material& k, int code, double f);

bool Has_En_Flag(const Material_Set* s) { return s->en1992_1_1 || s->en1992_2; }

template <class T>
T* Allocate(int32_t count, const char* name) {
    // A count of zero still asks for one element, so that Reset_Section_Materials can take a null
    // result as a failed allocation.
    return static_cast<T*>(QRN_Calloc("stbmat", __LINE__, name, size_t(std::max(count, 1)),
                                      sizeof(T)));
}

void Release(void*& block, const char* name) {
    // Clears only the variable it is given. Free_Material_Record passes untyped copies, so it must
    // clear the typed pointers of the set itself.
    if (block) QRN_Free("stbmat", __LINE__, name, block);
    block = nullptr;
}

} // namespace

// Values by class and code

void Get_Partial_Safety_Factors(int code, double fck, int situation, double* gc, double* gs,
                                const NadEc2Params* annex) {
    // The incoming values are the starting point because situation 2 keeps them: unchanged under
    // the EN rules, and with gamma_c divided by b under the codes that use b.
    double c = gc ? *gc : 1.0, s = gs ? *gs : 1.0;
    if (code == 0) {
        c = s = 1.0;
    } else if (En_Rules(code) || code == 21) {
        if (situation == 0) {
            c = annex ? annex->gamma_c[0] : 1.5;
            s = annex ? annex->gamma_s[0] : 1.15;
        } else if (situation == 1) {
            c = annex ? annex->gamma_c[3] : 1.2;
            s = annex ? annex->gamma_s[3] : 1.0;
        } else if (situation != 2) {
            c = annex ? annex->gamma_c_sls : 1.0;
            s = annex ? annex->gamma_s_sls : 1.0;
        }
    } else if (fck > 549.5) {
        // At 550 the divisor b below would reach zero, so the factors become 1.0 shortly before.
        c = s = 1.0;
    } else {
        // High strengths raise the concrete factor: fck 70 gives b = 1.1 - 0.14 = 0.96 and in
        // situation 0 gamma_c = 1.5 / 0.96 = 1.5625.
        const double b = fck < 50 ? 1.0 : 1.1 - 0.002 * fck;
        if (situation == 0) {
            c = 1.5 / b;
            s = 1.15;
        } else if (situation == 1) {
            c = 1.3 / b;
            s = 1.0;
        } else if (situation == 2) {
            c = c / b;
        } else {
            c = s = 1.0;
        }
    }
    if (gc) *gc = c;
    if (gs) *gs = s;
}

double Get_Plain_Concrete_Factor(int situation, double fck, double gamma_c) {
    if (fck > 549.5) return gamma_c;
    const double b = fck < 50 ? 1.0 : 1.1 - 0.002 * fck;
    switch (situation) {
    case 0: return 1.8 / b;
    case 1: return 1.55 / b;
    // This situation builds on the factor the caller already uses, 1.5 becoming 1.8, and so does
    // not divide by b.
    case 2: return 1.2 * gamma_c;
    default: return 1.0;
    }
}

// The Austrian classes have fixed values; every other class follows the cube root of its strength,
// so that fck 27 gives 0.09 * 3 = 0.27.
double Get_Basic_Shear_Strength(int c, double fck) {
    static const double austrian[10] = {0.18, 0.22, 0.24, 0.26, 0.27,
                                        0.28, 0.30, 0.31, 0.32, 0.33};
    if (c >= 20 && c <= 29) return austrian[c - 20];
    return 0.09 * std::cbrt(fck);
}

// Answers only for the flag values 0 and 1. Free classes and classes unknown to the code give 0,
// and so do the classes from 5 on under the old code.
double Get_Concrete_Strength(int newerCode, int c) {
    if (newerCode == 1) {
        if (Is_Old(c)) return old_fck[c];
        return Has_Row(c) ? class_rows[c - 5].fck : 0;
    }
    return newerCode == 0 && Is_Old(c) ? old_betaWN[c] : 0;
}

// An exact match comes first, over the Austrian rows too, so 27.8 finds row 19. Otherwise the
// first row that is strong enough counts: 32 finds row 5 with fck 35. Strengths of 100.1 and more
// give 24, which Row_Of takes as no row.
int Find_Strength_Row(double fck) {
    for (int r = 0; r < 24; ++r)
        if (std::fabs(fck - class_rows[r].fck) < 0.001) return r;
    for (int r = 0; r < 24; ++r)
        if (fck < class_rows[r].fck + 0.1) return r;
    return 24;
}

// Takes the nearest class upwards, with 0.1 of tolerance: 30 gives class 2 with βWN 35. Everything
// from 45.1 on becomes class 4.
int Find_Old_Class(double b) {
    for (int c = 0; c < 4; ++c)
        if (std::fabs(b - old_betaWN[c]) < 0.001) return c;
    if (b < 15.1) return 0;
    if (b < 25.1) return 1;
    if (b < 35.1) return 2;
    if (b < 45.1) return 3;
    return 4;
}

double Get_Modulus_Ratio(int code, double fcm) {
    if (code == 1) {
        // The ratio reaches 0.8 + 88 / 440 = 1.0 at this strength, so the limit joins without a
        // step.
        if (fcm > 88) return 1.0;
        const double r = 0.8 + fcm / 440.0;
        return r < 0 ? 0.8 : r;
    }
    return En_Rules(code) ? 1.0 / 1.05 : 1.0;
}

double Get_Mean_Strength(int code, double fck, double density) {
    // Below 12 no allowance is added, whatever the code.
    if (fck < 12) return fck;
    if (code == 0) return fck + 5;
    // For weak lightweight concrete the allowance grows from 5 to 8: fck 16 gives 16 + 5 + 0.5 +
    // 0.5 = 22, and at 20 the formula reaches 28, the same as the rule below.
    if (En_Rules(code) && Lightweight(density) && fck < 20)
        return fck + 5 + 0.125 * (fck - 12) + (fck - 12) * (fck - 12) / 32.0;
    return fck + 8;
}

double Get_Concrete_Law_K(int code, double fcm, double Ecm, double eps_c1) {
    double k0 = 1.0, E = Ecm;
    // k0 is the smallest value allowed for the result, and E is the modulus at the origin of the
    // stress-strain curve, raised from Ecm by the code's ratio.
    if (code == 1) {
        const double ai = 0.8 + fcm / 440.0;
        if (ai < 0) {
            k0 = 1.25;
            E = 1.25 * Ecm;
        } else if (fcm > 88) {
            k0 = 1.0;
        } else {
            k0 = 1.0 / ai;
            E = Ecm / ai;
        }
    } else if (En_Rules(code)) {
        k0 = 1.05;
        E = 1.05 * Ecm;
    }
    // eps_c1 is negative and in per mille, hence the minus sign and the 1000. Ecm 30000, eps_c1
    // -2.2 and fcm 38 under the EN rules give 31500 * 2.2 / 38000 = 1.82. fcm must not be zero.
    return std::max(k0, -E * eps_c1 / (1000.0 * fcm));
}

double Get_Parabola_Strains(int code, int c, double fck, double density, double* eps_cu) {
    double e2 = -2.0, eu = -3.5;
    if (En_Rules(code)) {
        if (fck > 50) {
            const double t = std::pow(fck - 50, 0.53);
            // The cap holds the strain at -2.6, since 0.085 times the limit is just 0.6. fck 60
            // gives t = 3.39 and a strain of -2.29.
            e2 = t > 0.6 / 0.085 ? -2.6 : -(2.0 + 0.085 * t);
            eu = -(2.6 + 35 * std::pow((90 - fck) / 100, 4));
        }
        // Strains are negative, so min picks the larger amount: the reduced end strain can never
        // fall short of the peak strain e2.
        if (Lightweight(density)) eu = std::min(eu * Eta1(density), e2);
    } else if (code != 0) {
        if (const Class_Row* r = Row_Of(c, fck)) {
            e2 = r->eps_c2;
            eu = r->eps_c2u;
        }
        // Here max picks the smaller amount: at 1800 kg/m³ the end strain is held to -3.5 * 0.891
        // = -3.12, while a row that already ends earlier keeps its own value.
        if (Lightweight(density)) eu = std::max(eu, -3.5 * Eta1(density));
    }
    if (eps_cu) *eps_cu = eu;
    return e2;
}

double Get_Parabola_Exponent(int code, int c, double fck) {
    if (code == 0) return 2.0;
    // Up to fck 50 the curve is a true parabola; above, the exponent falls, for fck 60 to 1.4 +
    // 23.4 * 0.3^4 = 1.59.
    if (En_Rules(code)) return fck > 50 ? 1.4 + 23.4 * std::pow((90 - fck) / 100, 4) : 2.0;
    const Class_Row* r = Row_Of(c, fck);
    return r ? r->n : 2.0;
}

double Get_Bilinear_Strains(int code, int c, double fck, double density, double* eps_c3u) {
    double e3 = -1.35, eu = -3.5;
    if (En_Rules(code)) {
        e3 = -1.75;
        if (fck > 50) {
            // The limit, about 97.3, is the strength at which the formula reaches -2.4, so the cap
            // joins without a step.
            e3 = fck > 50 + 0.65 * 40 / 0.55 ? -2.4 : -(1.75 + 0.55 * (fck - 50) / 40);
            eu = -2.6;
        }
        // Works on amounts and turns the sign at the end, so that the reduced end strain is never
        // shorter than e3.
        if (Lightweight(density)) eu = -std::max(-eu * Eta1(density), std::fabs(e3));
    } else if (code != 0) {
        if (Is_Old(c)) {
            e3 = -1.35;
        } else if (const Class_Row* r = Row_Of(c, fck)) {
            e3 = r->eps_c3;
            eu = r->eps_c2u;
        } else {
            e3 = -2.0;
        }
        if (Lightweight(density)) eu = std::max(eu, -3.5 * Eta1(density));
    }
    if (eps_c3u) *eps_c3u = eu;
    return e3;
}

double Get_Concrete_Modulus(int code, int c, double fck, double density, double* tangent) {
    // Lightweight concrete loses stiffness with the square of its density: 1800 kg/m³ gives 0.669.
    // The codes 0 and 3 do not use this factor.
    const double etaE = (density / 2200.0) * (density / 2200.0);
    const double fcm = Mean_For_Modulus(fck);
    double E = 0, T = 0;
    if (code == 0) {
        // Under the old code only the classes 0 to 4 have a modulus; any other class gives 0.
        E = T = Is_Old(c) ? old_modulus[c] : 0;
    } else if (code == 3) {
        if (Is_Old(c))
            E = old_modulus[c];
        else if (Has_Row(c))
            E = class_rows[c - 5].Ecm;
        else
            E = 22000 * std::pow(fcm / 10, 0.3);
        T = E;
    } else if (code == 1) {
        // Here the tangent modulus comes first and the secant modulus follows from it: fck 30
        // gives T = 9500 * cbrt(38) = 31939 and E = 0.886 * T = 28309, close to the 28300 of the
        // class table.
        T = etaE * 9500 * std::cbrt(fcm);
        const double ai = fcm > 88 ? 1.0 : 0.8 + fcm / 440.0;
        E = ai * T;
    } else if (En_Rules(code)) {
        E = etaE * 22000 * std::pow(fcm / 10, 0.3);
        T = 1.05 * E;
    } else {
        E = T = etaE * 9500 * std::cbrt(fcm);
    }
    if (tangent) *tangent = T;
    return E;
}

double Get_Tangent_Modulus(int code, int c, double fck, double density) {
    if (code == 0 || code == 3) {
        double t = 0;
        Get_Concrete_Modulus(code, c, fck, density, &t);
        return t;
    }
    const double etaE = (density / 2200.0) * (density / 2200.0);
    const double fcm = Mean_For_Modulus(fck);
    // 23100 is 1.05 * 22000, so the result equals the tangent value of Get_Concrete_Modulus; the
    // two must stay in step.
    if (En_Rules(code)) return etaE * 23100 * std::pow(fcm / 10, 0.3);
    return etaE * 9500 * std::cbrt(fcm);
}

double Get_Nonlinear_Law_Strains(int code, int c, double fck, double density, double* eps_c1u) {
    double e1 = -2.0, eu = -3.5;
    if (code != 0) {
        if (Lightweight(density)) {
            const int k = code < 0 ? 4 : code;
            // Lightweight concrete gets a straight line up to its mean strength, so peak and end
            // strain are the same. The modulus is tested first, as a zero one would be a divisor.
            const double fcm = Get_Mean_Strength(k, fck, density);
            const double Ecm = Get_Concrete_Modulus(k, c, fck, density, nullptr);
            e1 = eu = Ecm > 0 ? -1000 * fcm / Ecm : -2.0;
        } else if (code == 4 || (code < 0 && fck >= 12)) {
            const double fcm = Get_Mean_Strength(4, fck, density);
            const double t = std::pow(fcm, 0.31);
            // The cap at t = 4 gives -2.8, exactly what the formula yields there.
            e1 = t > 4.0 ? -2.8 : -0.7 * t;
            eu = fck > 50 ? -(2.8 + 27 * std::pow((98 - fcm) / 100, 4)) : -3.5;
        } else if (code < 0) {
            // Below fck 12 a negative code type works with fck in place of the mean strength and
            // keeps the end strain of -3.5.
            const double t = std::pow(fck, 0.31);
            e1 = t > 4.0 ? -2.8 : -0.7 * t;
        } else if (const Class_Row* r = Is_Old(c) ? nullptr : Row_Of(c, fck)) {
            e1 = r->eps_c1;
            eu = r->eps_c1u;
        }
    }
    if (eps_c1u) *eps_c1u = eu;
    return e1;
}

double Get_Concrete_Tensile_Strength(int code, int c, double fck, double density,
                                     double given) {
    double f;
    // The old classes are computed from βWN, so class 1 gives 0.25 * 25^(2/3) = 2.14. A class
    // without βWN returns the caller's value, which is used nowhere else.
    if (code == 0 || (code == 3 && Is_Old(c))) {
        f = Is_Old(c) ? 0.25 * std::pow(old_betaWN[c], 2.0 / 3.0) : given;
    } else if (code == 3 && Has_Row(c)) {
        f = class_rows[c - 5].fctm;
    } else {
        // Class 55 already takes the logarithm, as the limit lies just below it: fck 30 gives 2.90
        // and fck 60 gives 2.12 * ln(7.8) = 4.35.
        f = fck < 54.9 ? 0.30 * std::pow(fck, 2.0 / 3.0)
                       : 2.12 * std::log(1 + (fck + 8) / 10);
    }
    if (Lightweight(density)) f *= Eta1(density);
    return f;
}

double Get_Tensile_Strength_Upper(int code, int c, double fck, double density, double given) {
    return 1.575 * Get_Concrete_Tensile_Strength(code, c, fck, density, given);
}

double Get_Code_Factor(int newerCode, int lightweight) {
    if (newerCode == 0) return 2.6749687014126984;
    return lightweight ? 2.5 : 3.0;
}

double Get_Growth_Value(double x) { return 40000.0 * (1 - std::exp(-x / 2.7)); }

double Select_Percent_Or_Default(int flag, int secondFlag, double x) {
    return (secondFlag ? x / 100 : 24) + (flag ? 0 : 1);
}

double Get_Steel_Yield_Strength(int c) { return c >= 0 && c <= 12 ? steel_rows[c].fyk : 0; }

double Get_Steel_Ductility(int c, double fyk, double* eps_uk) {
    // An unknown grade leaves *eps_uk untouched, so a caller should preset it. A known one gets
    // its tensile strength back: grade 4 with fyk 500 gives 540 and a strain of 50.
    if (c < 0 || c > 12) return fyk;
    if (eps_uk) *eps_uk = steel_rows[c].eps_uk;
    return c <= 2 ? fyk : steel_rows[c].k * fyk;
}

double Get_Steel_Modulus(int c) { return c >= 0 && c <= 12 ? steel_rows[c].Es : 0; }

int Is_High_Ductility_Steel(int c) { return c == 4 || c == 8 || c == 10 ? 1 : 0; }

const char* Get_Concrete_Class_Name(int c) {
    static char buffer[24];
    const char* name = c == Concrete_Free ? "frei" : Unified_Concrete_Print_Name(c, 0);
    // The buffer is static, so its last byte is zero from the start and the copy never reaches it;
    // the text stays terminated. It is valid until the next call.
    std::strncpy(buffer, name ? name : "", sizeof buffer - 1);
    return buffer;
}

const char* Get_Steel_Class_Name(int c, int flag) {
    static char buffer[24];
    // The flag changes the word for the free steel only; the catalogue steels keep their print
    // name with its leading blank.
    const char* name = c == Steel_Free ? (flag ? "Biegebemessung" : "frei")
                                       : Unified_Steel_Print_Name(c);
    std::strncpy(buffer, name ? name : "", sizeof buffer - 1);
    return buffer;
}

namespace {

void Set_Old_Class_Law(Concrete_Material& k, int code, double f) {
    const int c = k.classIndex;
    k.fck = f;
    k.eps_c2 = -2.0;
    k.eps_cu = -3.5;
    k.n = 2.0;
    k.density = 2200;
    k.eta1 = 1.0;
    k.Ecm = old_modulus[c];
    k.fcm = Get_Mean_Strength(code, f, 2200);
    // The old fctm goes in as the fallback value, but with a class from 0 to 4 the formulas
    // decide.
    k.fctm = Get_Concrete_Tensile_Strength(code, c, f, 2200, k.fctm);
}

} // namespace

// Material set

void Init_Section_Record(Material_Set* s) {
    if (!s) return;
    // Resets the header and the existing records but keeps the counts, the arrays and the annex,
    // so it can run on a set that is already allocated.
    s->newerCode = s->bridgeCode = s->austrianCode = s->en1992_1_1 = s->en1992_2 = 0;
    s->situationKind = s->spareWord = s->concreteDeduction = 0;
    s->gamma_c = s->gamma_s = 0;
    s->analysisLawKind = 0;
    s->modularRatio = 0;
    s->uniformResistance = 0;
    s->xdLimit = 0;
    if (s->concretes)
        for (int32_t i = 0; i < s->concreteCount; ++i) s->concretes[i] = Concrete_Material{};
    if (s->steels)
        for (int32_t i = 0; i < s->steelCount; ++i) s->steels[i] = Steel_Material{};
}

void Free_Material_Record(Material_Set* s) {
    if (!s) return;
    void* c = s->concretes;
    void* t = s->steels;
    void* a = s->annex;
    Release(c, "concretes");
    Release(t, "steels");
    Release(a, "annex");
    s->concretes = nullptr;
    s->steels = nullptr;
    s->annex = nullptr;
}

void Clear_Material_Set(Material_Set* s) {
    if (!s) return;
    // The pointers are dropped without freeing, which suits a record whose memory has never been
    // set. A set that owns arrays must go through Free_Material_Record first, or they are lost.
    s->concreteCount = s->steelCount = 0;
    s->concretes = nullptr;
    s->steels = nullptr;
    s->annex = nullptr;
    Init_Section_Record(s);
}

int Reset_Section_Materials(Material_Set* s, int32_t concreteCount, int32_t steelCount) {
    if (!s) return 1;
    // Frees what the set holds, so its pointers must be valid or null on entry; a fresh record
    // needs Clear_Material_Set before this.
    Free_Material_Record(s);
    s->concreteCount = std::max(concreteCount, 0);
    s->steelCount = std::max(steelCount, 0);
    s->concretes = Allocate<Concrete_Material>(s->concreteCount, "concretes");
    s->steels = Allocate<Steel_Material>(s->steelCount, "steels");
    s->annex = Allocate<NadEc2Params>(1, "annex");
    // On failure the blocks that did succeed stay in the set, where a later Free_Material_Record
    // finds them.
    if (!s->concretes || !s->steels || !s->annex) return 1;
    NAD_EC2_Defaults(1, s->annex);
    Init_Section_Record(s);
    return 0;
}

void Copy_Material_Record(const Steel_Material* from, Steel_Material* to) {
    if (from && to) *to = *from;
}

void Copy_Material_Set(const Material_Set* from, Material_Set* to) {
    // A set copied onto itself would free its own arrays first.
    if (!from || !to || from == to) return;
    if (Reset_Section_Materials(to, from->concreteCount, from->steelCount) != 0) return;
    // The three pointers are put aside because the copy of the whole record overwrites them with
    // those of the source; without this both sets would own, and later free, the same blocks.
    Concrete_Material* concretes = to->concretes;
    Steel_Material* steels = to->steels;
    NadEc2Params* annex = to->annex;
    *to = *from;  // the header, counts included
    to->concretes = concretes;
    to->steels = steels;
    to->annex = annex;
    for (int32_t i = 0; i < from->concreteCount && from->concretes; ++i)
        to->concretes[i] = from->concretes[i];
    for (int32_t i = 0; i < from->steelCount && from->steels; ++i)
        Copy_Material_Record(&from->steels[i], &to->steels[i]);
    Copy_NAD_EC2(to->annex, from->annex);
}

int Material_Code_Type(const Material_Set* s) {
    // The order decides when several flags are set: the old code wins over everything, then the EN
    // flags, then the Austrian one. A bridge flag alone leaves type 1.
    if (s->newerCode <= 0) return 0;
    if (Has_En_Flag(s)) return 4;
    return s->austrianCode ? 3 : 1;
}

int Normalise_Material_Set(Material_Set* s) {
    if (!s) return 0;
    if (s->bridgeCode) Set_NAD_Mode(0);
    s->newerCode = s->newerCode > 0 ? 1 : 0;
    // The annex values are used only if the set follows an EN code and also has an annex;
    // otherwise missing safety factors become 1.0.
    const bool en = Has_En_Flag(s) && s->annex;
    if (s->newerCode == 1) {
        // Factors below 0.001 count as not given. A value the caller has set stays.
        if (s->gamma_c < 0.001) s->gamma_c = en ? s->annex->gamma_c_sls : 1.0;
        if (s->gamma_s < 0.001) s->gamma_s = en ? s->annex->gamma_s_sls : 1.0;
    } else {
        // The old code knows no partial factors and none of the other flags, so both are reset
        // rather than checked.
        s->bridgeCode = s->austrianCode = s->en1992_1_1 = s->en1992_2 = 0;
        s->gamma_c = s->gamma_s = 1.0;
    }
    for (int32_t i = 0; s->concretes && i < s->concreteCount; ++i) {
        Concrete_Material& k = s->concretes[i];
        if (s->newerCode == 0) {
            k.lightweight = 0;
            k.density = 2200;
            k.alpha_cc = 1.0;
            // Classes unknown to the old code become class 1, which keeps the indices within the
            // five-row tables that Setup_Material_Set reads.
            if (k.classIndex > 4) k.classIndex = 1;
            if (k.classIndex < 0) k.classIndex = 0;
        } else if (s->austrianCode) {
            k.alpha_cc = 1.0;
            k.lightweight = 0;
            k.density = 2200;
            // Indices beyond the free class 30 become 22. The high-strength classes 14 to 19 are
            // not used here and go to the strongest Austrian class, 29.
            if (k.classIndex >= 31) k.classIndex = 22;
            if (k.classIndex >= 14 && k.classIndex <= 19) k.classIndex = 29;
            if (k.classIndex < 0) k.classIndex = 0;
        } else {
            if (k.classIndex >= 31) {
                k.classIndex = 7;
                k.lightweight = 0;
                k.density = 2200;
            }
            if (k.classIndex < 0) k.classIndex = 0;
            // After these branches flag and density agree: normal concrete has 2200, lightweight
            // concrete 800 to 2000. A flagged 2100 is cut to 2000, an unflagged 1800 gets the
            // flag, and an unflagged 2100 becomes 2200.
            if (k.density > 2200 || s->bridgeCode || s->en1992_2) {
                k.lightweight = 0;
                k.density = 2200;
            } else if (k.density < 800) {
                k.lightweight = 1;
                k.density = 800;
            } else if (k.lightweight) {
                k.density = std::min(k.density, 2000.0);
            } else if (k.density < 2001) {
                k.lightweight = 1;
            } else {
                k.density = 2200;
            }
            // A coefficient below 0.001 counts as not given and comes from the annex, with
            // separate values for lightweight concrete and for bridges, or is 0.85 without one.
            if (k.alpha_cc < 0.001) {
                if (s->en1992_1_1)
                    k.alpha_cc = s->annex ? (k.lightweight ? s->annex->alpha_lcc : s->annex->alpha_cc)
                                          : 0.85;
                else if (s->en1992_2 && s->annex)
                    k.alpha_cc = s->annex->alpha_cc_bridge;
                else
                    k.alpha_cc = 0.85;
            }
        }
        if (k.n < 1.0) k.n = 1.0;
    }
    for (int32_t i = 0; s->steels && i < s->steelCount; ++i) {
        Steel_Material& t = s->steels[i];
        if (t.classIndex < 0) t.classIndex = 0;
        if (s->newerCode == 0) {
            if (t.classIndex > 2) t.classIndex = 2;
        } else if (s->austrianCode) {
            // The free steel 13 stays. Larger numbers become 12, and the lattice-girder steel is
            // replaced by grade 11.
            if (t.classIndex > 13) t.classIndex = 12;
            if (t.classIndex == Steel_Lattice) t.classIndex = 11;
        } else if (t.classIndex > 13) {
            t.classIndex = 3;
        }
        // Grade 5 brings its own factor of 2.0, and situation 2 is the one in which
        // Get_Partial_Safety_Factors keeps a given steel factor. The factor belongs to the set, so
        // one such steel changes it for all the others.
        if (t.classIndex == Steel_ComBAR && (s->situationKind == 0 || s->situationKind == 1)) {
            s->situationKind = 2;
            s->gamma_s = 2.0;
        }
    }
    return 0;
}

int Setup_Material_Set(Material_Set* s, int takeActiveAnnex) {
    if (!s) return 0;
    // The order is fixed: the annex is filled first, because normalising takes missing factors
    // from it, and the factors are read after that, because normalising may change them. Then come
    // the concretes, the steels, which need the first concrete's end strain, the zone limit and
    // last the uniform factor.
    const int code = Material_Code_Type(s);
    if (code == 4) {
        if (takeActiveAnnex && s->annex) {
            if (const NadEc2Params* active = Get_NAD_EC2())
                Copy_NAD_EC2(s->annex, active);
            else
                NAD_EC2_Init_Defaults(s->annex);
        }
    } else if (s->annex) {
        NAD_EC2_Defaults(1, s->annex);
    }
    Normalise_Material_Set(s);
    // Read here and not earlier, since a steel of grade 5 may just have set gamma_s to 2.0.
    const double gc = s->gamma_c, gs = s->gamma_s;
    for (int32_t i = 0; s->concretes && i < s->concreteCount; ++i) {
        Concrete_Material& k = s->concretes[i];
        const int c = k.classIndex;
        Copy_Name(k.name, Record_Concrete_Name(c));
        if (code == 0) {
            // Under the old code βR is the design strength itself, so nothing is divided by a
            // safety factor and the tensile strength is not reduced either.
            Set_Old_Class_Law(k, code, old_betaWN[c]);
            k.fcd = old_betaR[c];
            k.fctk = k.fctm;
            k.lawMarker = 0;
            continue;
        }
        // Clears a lightweight flag left on a bridge or Austrian set before eta1 is derived from
        // it.
        const bool lightPossible = !s->austrianCode && !s->bridgeCode;
        if (Is_Old(c)) {
            Set_Old_Class_Law(k, code, old_fck[c]);
            k.lightweight = 0;
            k.fcd = k.fck * k.alpha_cc / gc;
        } else if (Has_Row(c)) {
            // A listed class always gets its table and formula values again; values the caller put
            // into these fields are lost, unlike with free concrete.
            k.fck = class_rows[c - 5].fck;
            k.fcd = k.fck * k.alpha_cc / gc;
            k.eps_c2 = Get_Parabola_Strains(code, c, k.fck, k.density, &k.eps_cu);
            k.n = Get_Parabola_Exponent(code, c, k.fck);
            if (!lightPossible) k.lightweight = 0;
            k.eta1 = k.lightweight ? Eta1(k.density) : 1.0;
            k.Ecm = Get_Concrete_Modulus(code, c, k.fck, k.density, nullptr);
            k.fcm = Get_Mean_Strength(code, k.fck, k.density);
            k.fctm = Get_Concrete_Tensile_Strength(code, c, k.fck, k.density, k.fctm);
        } else {  // free concrete: only what was not entered is derived
            if (!lightPossible) k.lightweight = 0;
            k.eta1 = k.lightweight ? Eta1(k.density) : 1.0;
            // Values below 0.001 count as not entered. Set_Free_Material_Values sets fcd and fcm
            // to 0 for this reason, so that they are derived here from the new strength.
            if (k.Ecm < 0.001) k.Ecm = Get_Concrete_Modulus(code, c, k.fck, k.density, nullptr);
            if (k.fctm < 0.001)
                k.fctm = Get_Concrete_Tensile_Strength(code, c, k.fck, k.density, k.fctm);
            if (k.fcm < 0.001) k.fcm = Get_Mean_Strength(code, k.fck, k.density);
            if (k.n < 0.001) k.n = Get_Parabola_Exponent(code, c, k.fck);
            if (k.fcd < 0.001) k.fcd = k.fck * k.alpha_cc / gc;
        }
        // The lower tensile value is 70 percent of the mean one, for entered tensile strengths
        // too.
        k.fctk = 0.7 * k.fctm;
        k.lawMarker = 0;
    }
    int result = 0;
    const Concrete_Material* first = s->concretes && s->concreteCount > 0 ? s->concretes : nullptr;
    for (int32_t i = 0; s->steels && i < s->steelCount; ++i) {
        Steel_Material& t = s->steels[i];
        const int c = t.classIndex;
        Copy_Name(t.name, Record_Steel_Name(c));
        if (c <= 2) {
            t.fyLower = t.fyk = t.ftk = steel_rows[c].fyk;
            t.fyd = t.ftd = t.fyk / gs;
            t.Es = 210000;
            t.eps_su = 5.0;
        } else if (c <= 12) {
            t.fyLower = t.fyk = steel_rows[c].fyk;
            t.fyd = t.fyk / gs;
            t.Es = steel_rows[c].Es;
            if (c == Steel_ComBAR) {
                t.ftk = t.fyk;
                // The strain ends where the design strength is reached, so the law has no yield
                // plateau: 580 / 2.0 = 290 N/mm² over 60000 gives 4.83 per mille.
                t.eps_su = 1000 * t.fyd / t.Es;
            } else if (c == Steel_Lattice) {
                t.ftk = t.fyk;
                t.eps_su = 25;
            } else if (c == 11 || c == 12) {
                t.eps_su = steel_rows[c].eps_uk;
                t.ftk = steel_rows[c].k * t.fyk;
            } else {
                // The other grades are designed with 25 per mille and 1.05 * fyk whatever their
                // table row says: grade 4 gets ftk 525 here, while Get_Steel_Ductility reports
                // 540.
                t.eps_su = 25;
                t.ftk = 1.05 * t.fyk;
            }
            t.ftd = t.ftk / gs;
        } else {  // free steel
            if (t.Es < 0.001) t.Es = 200000;
            // The lower yield strength may be missing or lie above fyk; both cases fall back to
            // fyk.
            if (t.fyLower < 0.001 || t.fyLower > t.fyk) t.fyLower = t.fyk;
            if (t.ftk < 0.001) t.ftk = t.fyk;
            t.eps_su = std::max(t.eps_su, t.eps_lim);
            t.fyd = t.fyk / gs;
            t.ftd = t.ftk / gs;
        }
        if (code == 0) {
            t.eps_lim = 3.0;
        } else {
            double u;
            // Without a limit for the compression zone the steel strain aimed at is the yield
            // strain, for fyd 434.8 and Es 200000 it is 2.17 per mille.
            if (s->xdLimit < 0.001 || !first)
                u = 1000 * t.fyd / t.Es;
            else if (s->xdLimit > 0.999)
                u = 0;
            else
                u = (1 - 1 / s->xdLimit) * first->eps_cu;
            // A very small zone would ask for more strain than the steel has: xdLimit 0.1 gives
            // 31.5, which is cut to 25, and the function then returns 1.
            t.eps_lim = std::min(u, t.eps_su);
            if (u > t.eps_su + 0.001) result = 1;
        }
        t.prestrain = 0;
    }
    if (code == 0) {
        s->xdLimit = 0;
    } else if (first && s->steels && s->steelCount > 0) {
        const Steel_Material& t = s->steels[0];
        // Turns the strain relation round to get the depth that belongs to the first steel: -3.5
        // and 2.17 give 0.617. It must wait until the steel loop is done, since the loop takes a
        // zero limit as the sign to use each steel's own yield strain.
        if (s->xdLimit < 0.001 || t.eps_lim == t.eps_su)
            s->xdLimit = first->eps_cu / (first->eps_cu - t.eps_lim);
        if (s->xdLimit > 0.999) s->xdLimit = 1.0;
    }
    // Moves both materials to one common factor gR by scaling the characteristic strengths. fck 30
    // with gamma_c 1.5 becomes 26 with 1.3, and with alpha_cc 0.85 the design strength stays at
    // 17.0.
    if (code != 0 && s->uniformResistance && s->gamma_c > 1.01) {
        const double gR = s->situationKind != 0 ? 1.1 : 1.3;
        for (int32_t i = 0; s->concretes && i < s->concreteCount; ++i) {
            Concrete_Material& k = s->concretes[i];
            const double f = gR / s->gamma_c;
            k.fck *= f;
            k.fctm *= f;
            k.fcm *= f;
            k.Ecm *= f;
            // Uses fck after the scaling, so the lines above must come first; the parabola strains
            // are replaced by those of the nonlinear law.
            k.eps_c2 = Get_Nonlinear_Law_Strains(code, k.classIndex, k.fck, k.density, &k.eps_cu);
            k.fcd = k.fck * k.alpha_cc / gR;
        }
        for (int32_t i = 0; s->steels && i < s->steelCount; ++i) {
            Steel_Material& t = s->steels[i];
            // Needs the old steel factor, so the set's factors may be overwritten only after this
            // loop. fyk 500 with 1.15 becomes 565.2 with 1.3, and fyd stays 434.8.
            const double f = gR / s->gamma_s;
            t.fyk *= f;
            t.ftk *= f;
            t.fyd = t.fyk / gR;
            t.ftd = t.ftk / gR;
        }
        s->gamma_c = s->gamma_s = gR;
    }
    return result;
}

void Set_Free_Material_Values(Material_Set* s, int kind, int index, const double v[7]) {
    if (!s || !v) return;
    // Concrete values go to the first concrete whatever the index says; only for steel does the
    // index choose the record, and one out of range changes nothing.
    if (kind == 0 && s->concretes && s->concreteCount > 0) {
        Concrete_Material& k = s->concretes[0];
        k.fck = v[0];
        // The second value is kept as a ratio to the first: 25.5 with fck 30 gives alpha_cc 0.85.
        // A zero strength gives 0, which normalising takes as not given.
        k.alpha_cc = v[0] != 0 ? v[1] / v[0] : 0;
        k.eps_c2 = v[2];
        k.eps_cu = v[3];
        k.n = v[4];
        k.Ecm = v[5];
        k.fctm = v[6];
        k.fcd = 0;
        k.fcm = 0;
    } else if (kind == 1 && s->steels && index >= 0 && index < s->steelCount) {
        Steel_Material& t = s->steels[index];
        t.fyLower = t.fyk = v[0];
        t.ftk = v[1];
        t.eps_su = v[3];
        t.Es = v[4];
        // The design strengths are cleared because they belong to the former values;
        // Setup_Material_Set computes them again from the new ones. v[2] is not read for steel.
        t.prestrain = t.fyd = t.ftd = 0;
    }
}

double Get_Compression_Zone_Limit(const Material_Set* s, double xd) {
    // Without a concrete, or under the old code, the caller's value comes back unchanged.
    if (!s || s->newerCode == 0 || !s->concretes || s->concreteCount <= 0) return xd;
    const Concrete_Material& k = s->concretes[0];
    double limit;
    if (s->en1992_2)
        limit = k.fck >= 54.9 ? 0.23 : (k.lightweight ? 0.23 : 0.30);
    else
        limit = k.fck >= 54.9 ? 0.35 : (k.lightweight ? 0.35 : 0.45);
    // A missing depth becomes the limit and a larger one is cut to it. For normal concrete with
    // fck 30 and no bridge flag of EN 1992-2 the limit is 0.45, so 0.6 gives 0.45 and 0.3 stays.
    return xd < 0.001 || xd > limit ? limit : xd;
}
