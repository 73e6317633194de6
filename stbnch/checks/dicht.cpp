// Water-tightness check.
#include "stbnch/checks/dicht.h"

#include "stbnch/checks/sectsolve.h"
#include "stbnch/checks/shapeval.h"
#include "stbmat.h"

#include <algorithm>
#include <cmath>

namespace {

// Looks for a compression zone of at least x_min by solving the edge strains and, where design is
// allowed, enlarging the steel until the zone is deep enough. Each pass takes the current areas to
// the strain solver, turns the strains into a zone height and either stops or grows the areas. A
// return of true means failure, with A_s1 as the marker: -1 for no valid result, -2 when the steel
// or pass limit is reached. The solver context lives from its creation to the single release on
// each exit.
const int MAX_PASSES = 1000;
const double STEP = 0.1;
const double EPS_SIGN = 1.1920928955078125e-07;
const double EPS_EQUAL = 2.384185791015625e-07;

// Only the first two steels are looked at, and class 5 in either makes the check give up with -1.
bool Glass_Fibre(const Material_Set* m) {
    for (int i = 0; i < std::min(m->steelCount, 2); ++i)
        if (m->steels[i].classIndex == 5) return true;
    return false;
}

// Needed beside the range tests: a NaN cover makes d1_top < 0 false and would slip through them.
bool Finite(const TightnessRecord* r) {
    for (double v : {r->N, r->M, r->b, r->h, r->d1_top, r->d1_bot, r->x_min, r->A_s1, r->A_s2})
        if (!std::isfinite(v)) return false;
    return true;
}

// Grows an area by k, or to the step when it is still empty.
void Grow(double* A, double k) { *A = *A < 0.001 ? STEP : *A * k; }

// Compression-zone height (mm) of the edge strains (top, bottom).
double Zone_Height(double top, double bottom, double h_mm) {
    // Nearly equal strains are merged first so that both edges get the same sign. Otherwise,
    // strains of -0.001 and 0.002 over 300 mm give 300 * 0.001 / 0.003 = 100 mm.
    if (std::fabs(top - bottom) < EPS_EQUAL) top = bottom = 0.5 * (top + bottom);
    bool topStretched = top > EPS_SIGN, bottomStretched = bottom > EPS_SIGN;
    if (!topStretched && !bottomStretched) return h_mm;
    if (topStretched && bottomStretched) return 0.0;
    double s = topStretched ? top : bottom, o = topStretched ? bottom : top;
    return h_mm * std::fabs(o) / (std::fabs(o) + s);
}

// Lets an exit after the context exists release it and return in one statement.
bool Finish(StrainSolverContext* c, bool result) {
    Free_Section_Check_Context("dicht", c);
    return result;
}

} // namespace

TightnessRecord* Reset_Tightness_Record(TightnessRecord* record) {
    *record = TightnessRecord{};
    return record;
}

bool WaterTightnessCheck(TightnessRecord* r) {
    if (!r) return true;
    r->x = r->x_0 = r->eps_1 = r->eps_2 = 0;
    const Material_Set* m = r->design_section;
    if (!m || !m->concretes || !m->steels || m->concreteCount < 1 || m->steelCount < 2 ||
        !Finite(r) || !(r->b > 0) || !(r->h > 0) || r->d1_top < 0 || r->d1_bot < 0 ||
        r->d1_top + r->d1_bot >= r->h) {
        r->A_s1 = -1;
        return true;
    }
    // With no zone demanded nothing is solved; the result only reports an A_s1 that came in marked
    // as failed.
    if (r->x_min < 0.001) return r->A_s1 < -0.1;
    if (Glass_Fibre(m)) {
        r->A_s1 = -1;
        return true;
    }
    double A = 0, I = 0, e = 0, Iz = 0, spare = 0;
    Shape_Section_Values(0, r->h, r->b, 0, 0, 0, 0, &A, &I, &e, &Iz, &spare);
    StrainSolverContext* c = New_Section_Check_Context("dicht", 0, r->b, r->h, 0, 0, 0, 0,
                                                       r->d1_top, r->d1_bot, e, m);
    if (!c) {
        r->A_s1 = -1;
        return true;
    }
    const double offset = m->concretes[0].offsetStrain;
    // An offset strain can stretch the section even without load, so both the no-load exit and the
    // uncracked check are skipped for it.
    const bool initial = std::fabs(offset) > 1e-12;
    if (!initial && std::fabs(r->N) < 0.001 && std::fabs(r->M) < 0.001) {
        r->x = -1;
        return Finish(c, false);
    }
    const double h_mm = 10 * r->h;
    // The zone cannot exceed the section: for h = 30 cm a demand of 350 mm becomes 300.
    if (r->x_min > h_mm - 0.001) r->x_min = h_mm;

    r->u_I = 2.0;
    if (r->mode == 1 && r->uncracked_check == 1 && r->pre_check_on && !initial && r->k_I > 0) {
        const double fctm = m->concretes[0].fctm;
        const double f = 700 * fctm;
        const double f_fl = (1 + 0.13 * std::sqrt(100 / r->h)) * f;
        if (fctm > 1.4285714285714286e-06 && f_fl > 0.001) {
            // Sum of the bending and axial stress, each over its tensile strength; compression
            // (negative N) lowers it. A value such as 1.0005 is rounded to 1 and still counts as
            // uncracked, which makes the full height the zone.
            double u = r->k_I * (1e8 * std::fabs(r->M) / I * e * 0.01) / f_fl +
                       1e4 * r->N / ((f / r->k_I) * A);
            if (std::fabs(u - 1) < 0.001) u = 1;
            r->u_I = u;
            if (u <= 1) {
                r->x = r->x_0 = h_mm;
                return Finish(c, false);
            }
        } else {
            r->u_I = 0;
            r->x = r->x_0 = h_mm;
            return Finish(c, false);
        }
    }

    bool first = true, done = false, settled = false;
    for (int pass = 0; pass < MAX_PASSES && !done; ++pass) {
        if (r->A_s1 + r->A_s2 >= A) {
            r->A_s1 = -2;
            return Finish(c, true);
        }
        bool bare = r->A_s1 < 0.001 && r->A_s2 < 0.001;
        if (bare && !initial) {
            // Edge stresses of the plain section decide where the first steel goes: with N = 0 and
            // positive M only the bottom is stretched, so A_s1 starts at 0.1.
            const double top = 10 * r->N / A - 1000 * r->M / I * e;
            const double bottom = 10 * r->N / A + 1000 * r->M / I * (r->h - e);
            if (top > 0) r->A_s2 = STEP;
            if (bottom > 0) r->A_s1 = STEP;
        }
        double top = 0, bottom = 0;
        bool found = Section_Check_Strains(c, 0, r->h, 0, r->d1_top, r->d1_bot, r->A_s1, r->A_s2,
                                           r->N, r->M, &top, &bottom);
        // Strains found without steel are rejected if an edge is stretched under an offset strain,
        // so that steel is added there first.
        bool stretchedBare = found && initial && bare && (top > 0 || bottom > 0);
        if (!found || stretchedBare) {
            // With design 0 the given areas may not change, so a missing equilibrium is final.
            if (r->design == 0 && !stretchedBare) {
                r->A_s1 = -1;
                r->x = 0;
                return Finish(c, true);
            }
            if (initial && top == 0 && bottom == 0) {
                r->A_s1 += STEP, r->A_s2 += STEP;
            } else if (top > 0 || bottom > 0) {
                if (top > 0) r->A_s2 += STEP;
                if (bottom > 0) r->A_s1 += STEP;
            } else {
                r->A_s1 = -1;
                return Finish(c, true);
            }
            continue;
        }
        r->x = Zone_Height(top, bottom, h_mm);
        r->eps_1 = 1000 * top;
        r->eps_2 = 1000 * bottom;
        // x_0 keeps the zone of the first solved pass, before any growth for x_min.
        if (first) r->x_0 = r->x;
        first = false;
        if (r->mode == 0 || r->x > h_mm - 0.001 || r->x < 0.001 || r->x >= r->x_min ||
            r->design == 0) {
            settled = true;
            break;
        }
        const double q = r->x_min / r->x;
        // The two branches meet at 1.21, whose root is 1.1, so a pass grows by at least 10 %; q =
        // 1.44 gives 1.2.
        const double k = q >= 1.21 ? std::sqrt(q) : 1.1;
        if (r->symmetric || top == bottom) {
            Grow(&r->A_s1, k);
            Grow(&r->A_s2, k);
            if (r->symmetric) r->A_s1 = r->A_s2 = std::max(r->A_s1, r->A_s2);
        } else {
            // The layers at the stretched edges grow: more steel there deepens the compression
            // zone, while more steel at the compressed edge would make it shallower.
            if (top > EPS_SIGN) Grow(&r->A_s2, k);
            if (bottom > EPS_SIGN) Grow(&r->A_s1, k);
        }
        if (r->design == 2) done = true;
    }
    Free_Section_Check_Context("dicht", c);
    if (!settled && !done) {
        r->A_s1 = -2;
        return true;
    }
    if (r->x < -0.1) return r->A_s1 < -0.1;
    // A missing zone passes only if allowed and x is exactly 0. With x_min = 50, a zone of 20
    // fails either way.
    if (r->x < r->x_min && (!r->allow_no_zone || r->x > 0)) {
        r->A_s1 = -1;
        return true;
    }
    return r->A_s1 < -0.1;
}
