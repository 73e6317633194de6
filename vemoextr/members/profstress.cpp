/*
 * Superimposes the unit stresses of the thin-walled kernel's point table for eight internal forces
 * and keeps the results in file-wide arrays until the next evaluation. The table, the section kind
 * and the part count have to be in place first: the kind decides how the forces are turned or
 * merged before they are multiplied, and the part count limits which plates can be queried. Plate
 * end stresses are then read from the sigma array of the last evaluation, so a query belongs to
 * whichever load case ran last. The force shifts work on the caller's values alone and touch none
 * of this state.
 */
#include "vemoextr/members/profstress.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/dwqbtab.h"
#include "vemoextr/members/profthin.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Kind 0 is no valid kind: the transform then sets all forces to zero, and so are the stresses
// until a kind is set.
int32_t sectionKind = 0;
int32_t partCount = 0;
double sigma[DWQB_POINTS], tau[DWQB_POINTS], sigmaV[DWQB_POINTS];
Point_Stress_Extremes extremes;

void resultant_shear(double* f) {
    // The resultant goes into the Vz slot and has to be formed before Vy is cleared: 3 and 4
    // become 0 and 5. The signs of the shear and of Mx are lost.
    f[PROF_FORCE_VZ] = std::hypot(f[PROF_FORCE_VY], f[PROF_FORCE_VZ]);
    f[PROF_FORCE_VY] = 0.0;
    f[PROF_FORCE_MX] = std::fabs(f[PROF_FORCE_MX]);
}

void turn_pair(double& a, double& b, double c, double s) {
    // The new a waits in a2 because the next line still needs the old one. At 30 degrees the pair
    // (10, 0) becomes (8.66, -5).
    const double a2 = a * c + b * s;
    b = b * c - a * s;
    a = a2;
}

void turn(double* f, double c, double s) {
    turn_pair(f[PROF_FORCE_MY], f[PROF_FORCE_MZ], c, s);
    turn_pair(f[PROF_FORCE_VY], f[PROF_FORCE_VZ], c, s);
}

// The transform of the forces by section kind; kind 4 only in the stress evaluation (it reads
// the section's second moments), the plain transform leaves it unchanged.
void transform(double* f, int32_t kind, double phi, double c, double s, bool evaluation) {
    switch (kind) {
    case 1:
    case 3: break;
    case 2: turn(f, c, s); break;
    case 4:
        if (evaluation && std::fabs(phi) > 0.001) {
            // Equals turning the pairs (My, k·My) and (-k·Vz, Vz) with k = -Iyz / Iy, so the given
            // Mz and Vy have no influence. My and Vz are saved first because their slots are
            // overwritten.
            const double* v = DWQB_Get_Profile_Record()->values;
            const double k = v[DWQB_IY] != 0.0 ? -v[DWQB_IYZ] / v[DWQB_IY] : 0.0;
            const double My = f[PROF_FORCE_MY], Vz = f[PROF_FORCE_VZ];
            f[PROF_FORCE_MZ] = c * k * My - s * My;
            f[PROF_FORCE_MY] = s * k * My + c * My;
            f[PROF_FORCE_VY] = s * Vz - c * k * Vz;
            f[PROF_FORCE_VZ] = c * Vz + s * k * Vz;
        }
        break;
    case 5: resultant_shear(f); break;
    case 6:
        // Only the moments need turning; the resultant of the shear forces is the same in any
        // axes.
        turn_pair(f[PROF_FORCE_MY], f[PROF_FORCE_MZ], c, s);
        resultant_shear(f);
        break;
    case 7:
        // Both pairs become resultants, so the angle plays no part.
        f[PROF_FORCE_MY] = std::hypot(f[PROF_FORCE_MY], f[PROF_FORCE_MZ]);
        f[PROF_FORCE_MZ] = 0.0;
        resultant_shear(f);
        break;
    default:
        for (int i = 0; i < 8; ++i) f[i] = 0.0;
    }
}

void gather(double* f, double* N, double* Vy, double* Vz, double* Mx, double* My, double* Mz, double* Mw, double* B) {
    // The positions must match the PROF_FORCE constants, by which the other functions address this
    // array.
    f[0] = *N, f[1] = *Vy, f[2] = *Vz, f[3] = *Mx, f[4] = *My, f[5] = *Mz, f[6] = *Mw, f[7] = *B;
}

void scatter(const double* f, double* N, double* Vy, double* Vz, double* Mx, double* My, double* Mz, double* Mw,
             double* B) {
    *N = f[0], *Vy = f[1], *Vz = f[2], *Mx = f[3], *My = f[4], *Mz = f[5], *Mw = f[6], *B = f[7];
}

} // namespace

extern "C" {

void Reset_Stress_Points(void) {
    DWQB_Stress_Points* T = DWQB_Get_Stress_Points();
    std::memset(T, 0, sizeof *T);
    // After clearing, sine 0 and cosine 1 mean no rotation; a cosine of 0 would wipe out the
    // turned forces.
    T->cosAlpha = 1.0;
    DWQB_Plate_Data* P = DWQB_Get_Plate_Data();
    std::memset(P, 0, sizeof *P);
    sectionKind = 0;
    partCount = 0;
    std::memset(sigma, 0, sizeof sigma);
    std::memset(tau, 0, sizeof tau);
    std::memset(sigmaV, 0, sizeof sigmaV);
    std::memset(&extremes, 0, sizeof extremes);
}

int32_t Stress_Point_Kind(void) {
    return sectionKind;
}

void Set_Stress_Point_Kind(int32_t kind) {
    sectionKind = kind;
}

int32_t Stress_Point_Part_Count(void) {
    return partCount;
}

void Set_Stress_Point_Part_Count(int32_t count) {
    // The part number later indexes the plate arrays, so the count is held within their size.
    partCount = std::clamp<int32_t>(count, 0, DWQB_MAX_PROFILE_ITEMS);
}

int Build_Named_Profile_Model(const int32_t* section, const char* nameField, const float* values, int32_t mode,
                              FILE* profileFile, FILE* messages) {
    return Build_Placed_Profile_Model(nullptr, section, nameField, values, mode, profileFile, messages);
}

int Calc_Point_Stresses(double N, double Vy, double Vz, double Mx, double My, double Mz, double Mw, double B) {
    const DWQB_Stress_Points* T = DWQB_Get_Stress_Points();
    const int n = std::clamp<int>(T->pointCount, 0, DWQB_POINTS);
    std::memset(&extremes, 0, sizeof extremes);
    // A table without points also returns 0; the extremes are then all zero.
    if (n == 0) return 0;
    double f[8] = {N, Vy, Vz, Mx, My, Mz, Mw, B};
    transform(f, sectionKind, T->principalAngle, T->cosAlpha, T->sinAlpha, true);
    for (int i = 0; i < n; ++i) {
        // The forces are already in the axes of the unit stresses, so each column is simply scaled
        // by its force and added.
        sigma[i] = f[PROF_FORCE_N] * T->sigmaN[i] + f[PROF_FORCE_MY] * T->sigmaM1[i] +
                   f[PROF_FORCE_MZ] * T->sigmaM2[i] + f[PROF_FORCE_B] * T->sigmaB[i];
        tau[i] = f[PROF_FORCE_VY] * T->tauV1[i] + f[PROF_FORCE_VZ] * T->tauV2[i] + f[PROF_FORCE_MX] * T->tauT[i] +
                 f[PROF_FORCE_MW] * T->tauW[i];
        // Von Mises stress: sigma = 10 and tau = 5 give √175 ≈ 13.2.
        sigmaV[i] = std::sqrt(sigma[i] * sigma[i] + 3.0 * tau[i] * tau[i]);
    }
    const double* q[3] = {sigma, tau, sigmaV};
    for (int k = 0; k < 3; ++k) {
        double lo = q[k][0], hi = q[k][0];
        int ilo = 0, ihi = 0;
        for (int i = 1; i < n; ++i) {
            // Strict comparisons keep the lowest index when several points share an extreme.
            if (q[k][i] < lo) lo = q[k][i], ilo = i;
            if (q[k][i] > hi) hi = q[k][i], ihi = i;
        }
        extremes.minimum[k] = lo, extremes.minIndex[k] = ilo;
        extremes.maximum[k] = hi, extremes.maxIndex[k] = ihi;
        // Largest is a magnitude: a minimum of -12 and a maximum of 9 give 12 with the index of
        // the minimum. On a tie the maximum's point is named.
        if (std::fabs(lo) > std::fabs(hi)) {
            extremes.largest[k] = std::fabs(lo), extremes.largestIndex[k] = ilo;
        } else {
            extremes.largest[k] = std::fabs(hi), extremes.largestIndex[k] = ihi;
        }
    }
    return 0;
}

int Calc_Point_Stresses_No_Mw(double N, double Vy, double Vz, double Mx, double My, double Mz, double B) {
    return Calc_Point_Stresses(N, Vy, Vz, Mx, My, Mz, 0.0, B);
}

const double* Point_Sigma(void) {
    return sigma;
}

const double* Point_Tau(void) {
    return tau;
}

const double* Point_Sigma_V(void) {
    return sigmaV;
}

const Point_Stress_Extremes* Point_Stress_Extremes_Of_Last(void) {
    return &extremes;
}

int Get_Part_Stresses(int32_t part, double* ratio, double* start, double* end) {
    if (ratio) *ratio = 0.0;
    if (start) *start = 0.0;
    if (end) *end = 0.0;
    // The outputs are already 0 here. The same -2 also comes back for a part whose stored type is
    // -2.
    if (part < 0 || part >= partCount) return -2;
    const DWQB_Plate_Data* P = DWQB_Get_Plate_Data();
    const int32_t type = P->plateType[part];
    if (type == -2) return type;
    auto at = [](int32_t i) { return i >= 0 && i < DWQB_POINTS ? 10.0 * sigma[i] : 0.0; };
    const double sA = at(P->plateEndCode[part][0]), sB = at(P->plateEndCode[part][1]);
    const double gA = P->plateEndValue[part][0], gB = P->plateEndValue[part][1];
    double a = sA, b = sB;
    // The end values are fractions of the distance between the two points, measured from each end.
    // With sA = 100, sB = -50 and gA = 0.1 the start is 90 - 5 = 85; both ends use the unmodified
    // point stresses.
    if (gA != 0.0 || gB != 0.0) {
        a = sA * (1.0 - gA) + sB * gA;
        b = sB * (1.0 - gB) + sA * gB;
    }
    if (ratio) *ratio = std::max(P->plateRatio[part], 1.0);
    if (start) *start = a;
    if (end) *end = b;
    return type;
}

void Turn_Forces_Into_Axes(double* forces, double phi) {
    if (forces && phi != 0.0) turn(forces, std::cos(phi), std::sin(phi));
}

int Shift_Forces_To_Section(double yr, double zr, double omega, double phi, double yc, double zc, double ym,
                            double zm, double* N, double* Vy, double* Vz, double* Mx, double* My, double* Mz,
                            double* Mw, double* B) {
    double f[8];
    gather(f, N, Vy, Vz, Mx, My, Mz, Mw, B);
    const double dyS = ym - yr, dzS = zm - zr, dyc = yc - yr, dzc = zc - zr;
    // The bimoment needs My and Mz as they are at the reference point, so these lines come before
    // the centroid shift changes the moments. The turn comes last because all offsets are given in
    // the unturned axes.
    if (dyS != 0.0) f[PROF_FORCE_MW] -= f[PROF_FORCE_VZ] * dyS, f[PROF_FORCE_B] -= dyS * f[PROF_FORCE_MY];
    if (dzS != 0.0) f[PROF_FORCE_MW] += f[PROF_FORCE_VY] * dzS, f[PROF_FORCE_B] -= dzS * f[PROF_FORCE_MZ];
    if (omega != 0.0) f[PROF_FORCE_B] += omega * f[PROF_FORCE_N];
    if (dyc != 0.0) f[PROF_FORCE_MZ] += dyc * f[PROF_FORCE_N];
    if (dzc != 0.0) f[PROF_FORCE_MY] -= f[PROF_FORCE_N] * dzc;
    Turn_Forces_Into_Axes(f, phi);
    scatter(f, N, Vy, Vz, Mx, My, Mz, Mw, B);
    return 0;
}

int Shift_Forces_To_Reference(double yr, double zr, double omega, double phi, double yc, double zc, double ym,
                              double zm, double* N, double* Vy, double* Vz, double* Mx, double* My, double* Mz,
                              double* Mw, double* B) {
    double f[8];
    gather(f, N, Vy, Vz, Mx, My, Mz, Mw, B);
    const double dyS = ym - yr, dzS = zm - zr, dyc = yc - yr, dzc = zc - zr;
    // Undoes the shift to the section step by step in reverse order: turn back, restore the
    // moments, then use them for Mw and B. For N = 100 and dzc = 2 the other direction takes 200
    // from My and this one adds it again.
    Turn_Forces_Into_Axes(f, -phi);
    if (dzc != 0.0) f[PROF_FORCE_MY] += f[PROF_FORCE_N] * dzc;
    if (dyc != 0.0) f[PROF_FORCE_MZ] -= f[PROF_FORCE_N] * dyc;
    if (omega != 0.0) f[PROF_FORCE_B] -= omega * f[PROF_FORCE_N];
    if (dzS != 0.0) f[PROF_FORCE_MW] -= f[PROF_FORCE_VY] * dzS, f[PROF_FORCE_B] += dzS * f[PROF_FORCE_MZ];
    if (dyS != 0.0) f[PROF_FORCE_MW] += dyS * f[PROF_FORCE_VZ], f[PROF_FORCE_B] += dyS * f[PROF_FORCE_MY];
    scatter(f, N, Vy, Vz, Mx, My, Mz, Mw, B);
    return 0;
}

int Transform_Forces_For_Kind(double* N, double* Vy, double* Vz, double* Mx, double* My, double* Mz, double* Mw,
                              double* B, double phi, int32_t kind) {
    double f[8];
    gather(f, N, Vy, Vz, Mx, My, Mz, Mw, B);
    // Writes the result back over the caller's values, so a kind outside 1 to 7 sets all eight to
    // zero; the return value is 1 even then.
    transform(f, kind, phi, std::cos(phi), std::sin(phi), false);
    scatter(f, N, Vy, Vz, Mx, My, Mz, Mw, B);
    return 1;
}

} // extern "C"
