// The generation-15 section check engine.
#include "stbnch/gen15/calc15eng.h"

#include "anamat.h"
#include "stbnch/gen15/calc15col.h"
#include "stbnch/gen15/calc15fire.h"
#include "stbnch/gen15/calc15ult.h"
#include "vemowin/core.h"
#include "stbnch/gen15/nwcalc15.h"
#include "stbnch/gen15/shear15.h"
#include "stbnch/strain/strainforce.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTiny = 1.19e-7;

// The serviceability additions of the chain, in its order.
double* Addition(Calc15_Result_Part& out, int check) {
    switch (check) {
    case 0: return out.crackAdd;
    case 1: return out.fatigueAdd;
    case 2: return out.stressAdd;
    default: return out.waterAdd;
    }
}

bool Check_On(const Calc15_Record* d, int check) {
    switch (check) {
    case 0: return d->crack != 0;
    case 1: return d->fatigue != 0;
    case 2: return d->stress != 0;
    default: return d->water != 0 && d->water_kind == 1;
    }
}

// Mode 0: a set flagged 0x8, 0x40, 0x200 or 0x800 makes the section fail.
bool Section_Fails(Calc15_Record* d, int n_b) {
    bool failed = false;
    Calc15_Result_Part& out = d->out;
    for (int i = 0; i < d->sets.count; ++i) {
        const int32_t flags = d->results[i].i1[0];
        if (!(flags & 0xa48)) continue;
        failed = true;
        if (flags & 0xb40)
            for (int f = 0; f < n_b; ++f) out.ultimate[f] = out.ultimateUnraised[f] = -1;
        if (d->shear) {
            if (flags & 0x1000) out.shearEnvelope[0] = out.shearSecond = -1;
            if (flags & 0x2000) out.shearEnvelope[0] = out.shearSecond = out.shearFurther[0] = -1;
            for (int f = 1; f < 4; ++f) out.shearEnvelope[f] = out.shearEnvelope[0];
        }
    }
    if (!failed) return false;
    for (int c = 0; c < 4; ++c)
        if (Check_On(d, c))
            for (int f = 0; f < n_b; ++f) Addition(out, c)[f] = -1;
    if (d->fire_design)
        for (int f = 0; f < n_b; ++f) out.fireEnvelope[f] = -1;
    for (int f = 0; f < n_b; ++f) out.total[f] = -1;
    out.totalSum = -1;
    return true;
}

// One check kind of the chain over its list; the per-face required reinforcement in reinf.
int Run_Kind(Calc15_Record* d, int check, int n_a, int n_b, double* reinf) {
    switch (check) {
    case 0: {
        double limitDiameter[4] = {0, 0, 0, 0}, minimum[4] = {0, 0, 0, 0}, crack[4] = {0, 0, 0, 0};
        return Crack_Width_Kind(d, &d->crack_sets, n_a, n_b, reinf, limitDiameter, minimum, crack, nullptr);
    }
    case 1: return Fatigue_Kind(d, &d->fatigue_sets, n_a, n_b, reinf);
    case 2: return Stress_Kind(d, &d->stress_sets, n_a, n_b, reinf);
    default: return Water_Tightness_Kind(d, &d->water_sets, n_a, n_b, reinf);
    }
}

// The serviceability chain and the totals per face. 0, 1 when a total cannot be formed, or the
// positive code of a kind.
int Service_Chain(Calc15_Record* d, Calc15_Statics* st, int n_a, int n_b) {
    Calc15_Result_Part& out = d->out;
    const bool newer = Material_Code_Type(&d->materials) != 0;
    bool any = false;
    for (int c = 0; c < 4; ++c) any = any || Check_On(d, c);
    int status = 0;
    if (any) {
        const bool switched = newer && Set_Analysis_Materials(&d->materials, 1.0, 1.0, 0) == 1;
        bool ended = false;
        for (int c = 0; c < 4 && status == 0; ++c) {
            if (!Check_On(d, c)) continue;
            double* add = Addition(out, c);
            if (ended) {
                add[0] = -5;
                continue;
            }
            // The current reinforcement: the final ultimate one and the earlier additions.
            for (int f = 0; f < n_b; ++f) {
                double a = out.ultimate[f];
                for (int e = 0; e < c; ++e)
                    if (Check_On(d, e) && Addition(out, e)[f] >= -0.001) a += Addition(out, e)[f];
                st->currentFace[f] = a;
            }
            double reinf[4] = {0, 0, 0, 0};
            for (int f = 0; f < n_b; ++f) reinf[f] = st->currentFace[f];
            const int rc = Run_Kind(d, c, n_a, n_b, reinf);
            int negative = -1;
            for (int f = 0; f < n_b && negative < 0; ++f)
                if (reinf[f] < -0.001) negative = f;
            if (negative >= 0) {
                // The check's failure code stands in its first face; the later checks stay open.
                add[0] = reinf[negative];
                ended = true;
                continue;
            }
            if (rc > 0) {
                status = rc;
                break;
            }
            for (int f = 0; f < n_b; ++f) {
                const double x = reinf[f] - st->currentFace[f];
                add[f] = x < 0.001 ? 0.0 : x;
            }
        }
        if (switched) Restore_Section_Materials(&d->materials);
        if (status > 0) return status;
    }
    // Totals.
    double sum = 0;
    for (int f = 0; f < n_b; ++f) {
        double parts[5] = {out.ultimate[f], out.crackAdd[f], out.fatigueAdd[f], out.stressAdd[f], out.waterAdd[f]};
        bool ok = true;
        double t = 0;
        for (double p : parts) {
            ok = ok && p > -0.1;
            t += p;
        }
        if (ok) {
            out.total[f] = t;
            sum += t;
        } else {
            out.total[f] = -1;
            status = C15_FAILED_SECTION;
        }
    }
    out.totalSum = status == 0 ? sum : -1;
    return status;
}

// Mode 0: the fire resistance of columns, then the compression-zone depths of water-tight
// sections, both with the final reinforcement.
int Closing_Verifications(Calc15_Record* d, StrainSolverContext* ctx, Calc15_Statics* st, int crackingFirst) {
    int closing = C15_DONE;
    if (d->fire_resistance && Verify_Column_Fire_Resistance(d, ctx, st, crackingFirst) != 0)
        closing = C15_FAILED_SECTION;
    if (d->water && d->water_kind == 0) Minimum_Compression_Zone(d, ctx, st, crackingFirst);
    return closing;
}

} // namespace

int CheckSectionGen15(Calc15_Record* d, int /*reserved*/, StrainSolverContext** slot, int n_a, int n_b) {
    if (!d || !slot || !*slot) return C15_NO_WORK_RECORD;
    StrainSolverContext* ctx = *slot;
    Calc15_Statics* st = &Calc15_Statics_Record();
    const Material_Set& m = d->materials;
    Compression_Eccentricity_Limit() = (m.en1992_1_1 || m.en1992_2) ? 0.35 : 0.30;
    n_b = std::clamp(n_b, 1, 4);
    if (n_a < 1) n_a = 1;
    const int codeType = Material_Code_Type(&m);

    // The minimum-reinforcement variant.
    int variant = 0;
    if (codeType != 0 && d->mode == 0 && !st->unreinforced && d->min_reinf > 0.001)
        variant = static_cast<int>(d->min_reinf);
    // A T-beam whose flange is narrower than its web is designed upside down for shear.
    if (d->kind == 1 && d->shear && d->bf + 0.001 < d->b) {
        if (d->tbeam_orientation == 1) d->tbeam_orientation = 2;
        else if (d->tbeam_orientation == 2) d->tbeam_orientation = 1;
    }

    // A fire call: the fire design of the section instead of the ordinary design, then the
    // closing verifications.
    if (d->mode == 0 && d->fire_design) {
        const int rc = Fire_Design_Calc15_Section(d, n_b, variant);
        if (rc != 0) return rc;
        const double savedCentric = ctx->concrete.epsC2;
        const int crackingFirst = Idealise_Calc15_Section(d, ctx, st, variant, n_b);
        ctx->concrete.epsC2 = savedCentric;
        return Closing_Verifications(d, ctx, st, crackingFirst);
    }

    const double savedCentric = ctx->concrete.epsC2;
    const int crackingFirst = Idealise_Calc15_Section(d, ctx, st, variant, n_b);

    if (d->mode == 3) {
        // Stress resultants of the given edge strains.
        double N = 0, M = 0;
        const int ok = Section_Forces_For_Strains(ctx, st->barArea, st->barDepth, st->barCount,
                                                  0.001 * d->plane_strains[0], 0.001 * d->plane_strains[3],
                                                  0, &N, &M);
        if (!ok || (N == 0 && M == 0)) {
            if (d->results && d->sets.count > 0) d->results[0].i1[0] |= C15_FAILED;
        } else {
            d->out.mode3Resultants[0] = N;
            d->out.mode3Resultants[1] = M;
        }
        ctx->concrete.epsC2 = savedCentric;
        return C15_DONE;
    }

    if (d->mode == 0 || d->mode == 1) {
        const int rc = Design_Calc15_Sets(d, ctx, st, variant, n_a, n_b, crackingFirst);
        ctx->concrete.epsC2 = savedCentric;
        if (d->mode == 1) return rc;
        if (d->shear && d->sets.count > 0 && d->results)
            Shear_Design_Calc15_Sets(d, n_a, n_b, crackingFirst, CurOb_Application_Number());
        if (d->results && Section_Fails(d, n_b)) return C15_FAILED_SECTION;
    } else if (d->mode == 4) {
        if (codeType != 0 && d->fatigue && d->fatigue_option) {
            for (double& x : d->out.shearEnvelope) x = d->stirrup_area;
            d->out.shearSecond = d->stirrup_area;
        }
    } else {
        return C15_DONE;
    }

    // Final ultimate-limit reinforcement: the envelope raised to the face's minimum (in mode 4
    // the given reinforcement).
    Calc15_Result_Part& out = d->out;
    {
        for (int f = 0; f < n_b; ++f) {
            out.ultimateUnraised[f] = out.ultimate[f];
            if (out.ultimate[f] >= -kTiny) out.ultimate[f] = std::max(out.ultimate[f], st->minFace[f]);
        }
    }
    const int status = Service_Chain(d, st, n_a, n_b);
    if (status != 0 || d->mode == 4) return status;

    return Closing_Verifications(d, ctx, st, crackingFirst);
}
