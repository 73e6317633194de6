// Frame of the serviceability checks of simple sections.
#include "stbnch/checks/sectsolve.h"

#include "qrnalloc.h"
#include "stbmat.h"
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/strainiter.h"
#include "stbnch/strain/strainsetup.h"

#include <algorithm>
#include <cmath>

namespace {

// Counts the contexts handed out and not yet freed. New_Section_Check_Context raises it and
// Free_Section_Check_Context lowers it, so it is back at 0 once each context has been released.
long contextsAlive = 0;

const int CIRCLE_BARS = 32;

} // namespace

double Section_Check_Area_Step(int kind) { return kind == 3 ? 1.0 : 0.1; }

// Returns null both when the allocation fails and when Set_Strain_Limits rejects the section.
// Otherwise the caller owns the context and gives it back through Free_Section_Check_Context. For
// a circle h goes in as the radius, and bw, the flange widths and zc are ignored.
StrainSolverContext* New_Section_Check_Context(const char* source, int kind, double bw, double h,
                                               double b_top, double t_top, double b_bot,
                                               double t_bot, double d1_top, double d1_bot,
                                               double zc, const Material_Set* set) {
    auto* c = static_cast<StrainSolverContext*>(
        QRN_Calloc(source, __LINE__, "StrainSolverContext", 1, sizeof(StrainSolverContext)));
    if (!c) return nullptr;
    ++contextsAlive;
    Init_Strain_Solver(c);
    // The moments of the checks are taken about the centroid of the concrete section.
    int ok = kind == 3 ? Set_Strain_Limits(c, 3, h, 0, t_top, 0, 0, 0, d1_top, d1_bot, 0, set)
                       : Set_Strain_Limits(c, kind, h, bw, t_top, b_top, t_bot, b_bot, d1_top,
                                           d1_bot, zc, set);
    // The context is already counted here, so it must leave through the free function; releasing
    // the memory directly would keep the count one too high.
    if (!ok) {
        Free_Section_Check_Context(source, c);
        return nullptr;
    }
    return c;
}

void Free_Section_Check_Context(const char* source, StrainSolverContext* context) {
    if (!context) return;
    --contextsAlive;
    QRN_Free(source, __LINE__, "StrainSolverContext", context);
}

long Section_Check_Contexts_Alive(void) { return contextsAlive; }

// Turns areas in cm² and distances in cm into bar areas in m² and depths in m below the top edge,
// and returns the number of bars. A circle can fill 64 entries, so areas, depths and a given
// layerOf need that much room. layerOf may be null.
int Section_Check_Bars(const StrainSolverContext* c, int kind, double h, double r_inner, double d1_top,
                       double d1_bot, double A_s1, double A_s2, double* areas, double* depths,
                       int* layerOf) {
    if (kind != 3) {
        areas[0] = std::max(A_s1, 0.0) * 1e-4;
        depths[0] = 0.01 * (h - d1_bot);
        areas[1] = std::max(A_s2, 0.0) * 1e-4;
        depths[1] = 0.01 * d1_top;
        if (layerOf) layerOf[0] = 1, layerOf[1] = 2;
        return 2;
    }
    const double centre = c->centroidDepth;
    int inner = 0;
    if (r_inner > 0 && A_s2 > 1e-5 && A_s1 > A_s2 - 0.001)
        inner = std::min(CIRCLE_BARS, static_cast<int>(std::lround(CIRCLE_BARS * A_s2 / A_s1)));
    // The inner ring gets bars in proportion to its area, so both rings have bars of about equal
    // size: A_s1 = 64 and A_s2 = 20 give 10 inner bars of 2 cm², like the 32 outer ones.
    const double a1 = std::max(A_s1, 0.0) * 1e-4 / CIRCLE_BARS;
    const double a2 = inner > 0 ? A_s2 * 1e-4 / inner : 0.0;
    int n = 0;
    for (int k = 0; k < CIRCLE_BARS; ++k, ++n) {
        areas[n] = a1;
        // k = 0 is the topmost bar, and the angle runs once round the ring.
        depths[n] = centre - c->ringRadius * std::cos(k * 2 * M_PI / CIRCLE_BARS);
        if (layerOf) layerOf[n] = 1;
    }
    for (int k = 0; k < inner; ++k, ++n) {
        areas[n] = a2;
        depths[n] = centre - c->innerRingRadius * std::cos(k * 2 * M_PI / inner);
        if (layerOf) layerOf[n] = 2;
    }
    return n;
}

// True when the iteration found a strain state for N and M. When it is false because of the
// capacity search, the two strains describe the failure plane, not equilibrium with the given
// forces.
bool Section_Check_Strains(const StrainSolverContext* c, int kind, double h, double r_inner, double d1_top,
                           double d1_bot, double A_s1, double A_s2, double N, double M,
                           double* epsTop, double* epsBottom) {
    double areas[2 * CIRCLE_BARS], depths[2 * CIRCLE_BARS];
    int n = Section_Check_Bars(c, kind, h, r_inner, d1_top, d1_bot, A_s1, A_s2, areas, depths, nullptr);
    // Forces beyond the capacity of the section have no state: the failure plane of the
    // capacity search answers at once (the iteration would end on the same plane after its
    // whole fallback scan, which makes the raising passes of a bare section very slow).
    double factor = 0, top = 0, bottom = 0;
    if (Solve_Strain_State(c, areas, depths, n, N, M, 0, &factor, &top, &bottom) == 0 && factor < 0.999) {
        *epsTop = top;
        *epsBottom = bottom;
        return false;
    }
    return Strain_Solver_Iteration(c, areas, depths, n, N, M, 0, epsTop, epsBottom) <= 0;
}

double Section_Check_Capacity(const StrainSolverContext* c, int kind, double h, double r_inner,
                              double d1_top, double d1_bot, double A_s1, double A_s2, double N,
                              double M, double* epsTop, double* epsBottom) {
    double areas[2 * CIRCLE_BARS], depths[2 * CIRCLE_BARS];
    int n = Section_Check_Bars(c, kind, h, r_inner, d1_top, d1_bot, A_s1, A_s2, areas, depths, nullptr);
    double factor = 0;
    *epsTop = *epsBottom = 0;
    // A failed search counts as capacity factor 0.
    if (Solve_Strain_State(c, areas, depths, n, N, M, 0, &factor, epsTop, epsBottom) != 0) return 0;
    return factor;
}

// Factor by which A is raised in one pass, above 1 for r of 0 or more. It follows the root of r,
// damped for large jumps: with A = 10, step = 0.1 and r = 1.44 the root is 1.2, but a first pass
// returns 1.1.
double Section_Check_Growth(double A, double r, double step, double Ac, bool firstPass) {
    // One step relative to A, at least 1.001, so the raising still advances when r is near or
    // below 1. The bound sits just under 0.001 so that rounding does not exclude a ratio of
    // exactly 0.001.
    double k0 = A > 0 && step / A >= 0.0009999999999998899 ? 1 + step / A : 1.001;
    double root = std::sqrt(r);
    if (k0 > root) return k0;
    if (firstPass && r > 1.21) return 1.1;
    if (r > 2.25 && A > 0.001 * Ac) return 1.5;
    return root;
}
