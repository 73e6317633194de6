// Pieces of the shear and torsion design of the generation-15 force sets.
#include "shear15.h"

#include <cmath>

#include "shearform.h"

// Supplies separate helpers for shear design: the strut limit, the translation of a result word
// into flags, the stirrup strength with the minimum reinforcement built on it, and the values of a
// slab in the direction of its principal shear. They share no state; each works from its
// arguments. Group_Min_Shear_Reinforcement relies on Group_Stirrup_Strength, and
// Shear_Principal_Direction on the two angle helpers above it.
double Shear_Strut_Limit(const Calc15_Record* d, int applicationNumber, double* leverFactor) {
    if (d->shear_strut_switch < 1) {
        // The lever factor is written for this application alone and with the switch off; in other
        // cases the caller's value stays.
        if (applicationNumber == 242 && leverFactor)
            *leverFactor = Material_Code_Type(&d->materials) == 0 ? 0.875 : 0.9;
        return 0.0;
    }
    // A limit that is not set falls back to 3.0.
    return d->shear_strut_limit > 0.001 ? d->shear_strut_limit : 3.0;
}

// Spreads the bits of w over two flag words and some switches. Bit 7 counts just together with bit
// 0, bit 8 needs a code type other than 0, and bit 10 needs memberKind. For w = 0x18, bits 3 and 4
// give flags 0x11000 and set clearThree and clearSix.
Shear_Flag_Effects Shear_Result_Flags(uint32_t w, int codeType, bool memberKind) {
    Shear_Flag_Effects e{};
    auto bit = [w](int b) { return ((w >> b) & 1u) != 0; };
    e.failedEnvelope = bit(0);
    e.failedFurther = bit(0) && bit(7);
    static const struct { int bit; uint32_t flag; } kFirst[] = {
        {1, 0x4000}, {2, 0x8000}, {3, 0x1000}, {4, 0x10000}, {5, 0x2000}, {6, 0x20000}, {11, 0x80000000u}};
    for (const auto& m : kFirst)
        if (bit(m.bit)) e.flags |= m.flag;
    e.clearThree = bit(3);
    e.clearSix = bit(4) || bit(5);
    if (bit(8) && codeType != 0) {
        e.flags |= 0x10000000;
        e.longitudinalAdd = true;
    }
    if (bit(10) && memberKind) e.flags |= 0x1000000;
    // These go into flags2, so 0x1000 here does not collide with the same value in the first
    // table.
    static const struct { int bit; uint32_t flag; } kSecond[] = {
        {9, 0x80}, {12, 0x4}, {13, 0x8}, {14, 0x10}, {15, 0x20}, {16, 0x40}, {17, 0x100}, {18, 0x200}, {19, 0x1000}};
    for (const auto& m : kSecond)
        if (bit(m.bit)) e.flags2 |= m.flag;
    return e;
}

// An index outside 0..14 yields 0.
double Group_Stirrup_Strength(const Calc15_Record* d) {
    const Material_Set& m = d->materials;
    const int g = d->stirrup_steel;
    double fyk = 0;
    if (g >= 0 && g <= 2) {
        static const double kOld[3] = {220, 420, 500};
        fyk = kOld[g];
    } else if (g >= 3 && g <= 12) {
        fyk = Get_Steel_Yield_Strength(g);
    } else if (g == 13) {
        // Multiplying by gamma_s takes the design strength back to the characteristic one.
        fyk = m.steelCount > 0 && m.steels ? m.steels[0].fyd * m.gamma_s : 0;
    } else if (g == 14) {
        fyk = 420;
    }
    // Austrian sets get the design value: 500 with gamma_s 1.15 becomes about 435.
    if (m.austrianCode && m.gamma_s > 0) fyk /= m.gamma_s;
    return fyk;
}

double Group_Min_Shear_Reinforcement(const Calc15_Record* d) {
    const Material_Set& m = d->materials;
    if (m.concreteCount < 1 || !m.concretes) return 0.0;
    // With several flags set the leftmost one wins.
    const int code = m.austrianCode ? 3 : m.en1992_1_1 ? 4 : m.en1992_2 ? 21 : m.bridgeCode ? 2 : 1;
    const double a = d->shear_angle;
    // An angle near 0 counts as not given and is treated as upright stirrups; angles below 45
    // degrees take the sine of 45.
    const double s = (a > 89 || a < 0.001) ? 1.0 : a < 45 ? 0.7071067811865475 : std::sin(a * M_PI / 180);
    const Concrete_Material& k = m.concretes[0];
    const double rho = Min_Shear_Reinforcement_Ratio(code, k.fck, k.fctm, Group_Stirrup_Strength(d), m.annex);
    return 60 * d->b * s * rho;
}

namespace {

// Lifts negative angles by full turns, -30 to 330; angles above 360 are kept.
double Positive_Angle(double a) {
    while (a < 0) a += 360;
    return a;
}

double Cos2(double degrees) {
    const double c = std::cos(degrees * M_PI / 180);
    return c * c;
}

} // namespace

Shear_Direction_Values Shear_Principal_Direction(const Shear_Direction_Input& in, double setShear) {
    Shear_Direction_Values o{};
    const double delta1 = Positive_Angle(in.alpha_v - in.phi1);
    const double delta2 = Positive_Angle(in.alpha_v - in.phi1 - in.between);
    // Each direction's steel counts with the squared cosine of its angle to alpha_v.
    o.A_lower = Cos2(delta1) * in.faces[0] + Cos2(delta2) * in.faces[2];
    o.A_upper = Cos2(delta1) * in.faces[1] + Cos2(delta2) * in.faces[3];
    // The depths of the two directions weighted by the angles to the other direction.
    const double a1 = delta1;
    const double a2 = Positive_Angle(in.phi1 + in.between - in.alpha_v);
    const double sum = a1 + a2;
    if (sum > 1.19e-7) {
        // The weights are crossed, so the nearer direction counts more. With a1 = 30, a2 = 60, d1
        // = 20 and d2 = 17, d is 19.
        o.d = (a2 * in.d1 + a1 * in.d2) / sum;
        o.z = (a2 * in.z1 + a1 * in.z2) / sum;
        o.d_top = (a2 * in.d_top + a1 * in.d_top_2) / sum;
        o.d_bottom = (a2 * in.d_bottom + a1 * in.d_bottom_2) / sum;
    }
    o.lever = o.d > 0.001 ? o.z / o.d : 0.0;
    // The quarter turn swaps sine and cosine, which is why ny goes with c2. At alpha_v = 0, n is
    // nx and m is mx.
    const double psi = (Positive_Angle(in.alpha_v) + 90) * M_PI / 180;
    const double c2 = std::cos(psi) * std::cos(psi), s2 = std::sin(psi) * std::sin(psi);
    const double sin2 = std::sin(2 * psi);
    o.n = c2 * in.ny + s2 * in.nx - in.nxy * sin2;
    o.m = c2 * in.my + s2 * in.mx - in.mxy * sin2;
    o.v = std::fabs(setShear) > 0.001 ? in.v0 : 0.0;
    return o;
}
