// Check kinds of the generation-15 section: water-tightness and the fatigue strength of the
// concrete.
#include "nwcalc15.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "creep.h"
#include "dicht.h"
#include "nadec2.h"

namespace {

bool Area_Kind(const Calc15_Record* d) { return d->kind >= 5 && d->kind <= 7; }

// Axis distances of the direction whose first face is k.
void Direction_Distances(const Calc15_Record* d, int k, double* top, double* bottom) {
    *top = k > 0 ? d->d_top_2 : d->d_top;
    *bottom = k > 0 ? d->d_bottom_2 : d->d_bottom;
}

} // namespace

// In mode 4 the record's own sets carry additional force parts in two slots named after angles;
// they are added when the second factor is set. The list is recognised by its address, so a copy
// of the sets would lose these parts. The index i is not checked.
void Calc15_Set_Forces(const Calc15_Record* d, const Force_Set_List* list, int i, double factor,
                       double* N, double* M) {
    const Force_Set& s = list->items[i];
    double n = s.v[FS_N], m = s.v[FS_M];
    if (list == &d->sets && d->mode == 4 && s.v[FS_FACTOR_2] > 0.001) {
        n += s.v[FS_ANGLE_1];
        m += s.v[FS_ANGLE_BETWEEN];
    }
    *N = n * factor;
    *M = m * factor;
}

// Gives the first of the two faces a set belongs to. With n_a = 4 and n_b = 4, sets 0 and 1 go to
// face 0, sets 2 and 3 to face 2, and set 4 starts again at face 0.
int Calc15_Set_Face(const Calc15_Record* d, int i, int n_a, int n_b) {
    if (!Area_Kind(d) || n_a < 1 || n_b < 4) return 0;
    return i % n_a >= n_a / (n_b / 2) ? n_b / 2 : 0;
}

// Without a newer code or a concrete the result is a plain 1.0 and alpha is reported as 0, so
// callers can tell this case by alpha.
double Fatigue_Concrete_Strength(const Calc15_Record* d, double* alphaOut) {
    const Material_Set& m = d->materials;
    if (alphaOut) *alphaOut = 0;
    if (m.newerCode == 0 || m.concreteCount < 1 || !m.concretes) return 1.0;
    const Concrete_Material& k = m.concretes[0];
    double alpha = k.alpha_cc;
    // Law kind 0 keeps the material's own alpha. Otherwise it is 1.0 for the Austrian code and
    // 0.85 elsewhere, unless a national annex supplies a value.
    if (m.analysisLawKind != 0) {
        alpha = 1.0;
        if (!m.austrianCode) {
            alpha = 0.85;
            if (m.annex && m.en1992_1_1)
                alpha = k.lightweight ? m.annex->alpha_lcc : m.annex->alpha_cc;
            else if (m.annex && m.en1992_2)
                alpha = m.annex->alpha_cc; // the bridge annex's record
        }
    }
    if (alphaOut) *alphaOut = alpha;
    // Unset inputs fall back to a partial factor of 1.0 and an age of 28 days.
    const double gc = d->fatigue_gamma_c > 0.001 ? d->fatigue_gamma_c : 1.0;
    const double t0 = d->fatigue_age < 1 ? 28.0 : static_cast<double>(d->fatigue_age);
    // The section's own code, not the process-wide creep code type that the last creep or
    // shrinkage computation of another section left behind.
    const int code = m.en1992_1_1 ? 4 : m.en1992_2 ? 21 : 1;
    const double beta_cc = Get_Strength_Development_For_Code(code, 0, t0);
    const double k1 = m.annex ? m.annex->k1_fatigue : 0.85;
    // With fck = 30, alpha = 0.85, gc = 1.5, k1 = 0.85 and beta_cc = 1 this is 0.88 x 17 x 0.85 =
    // 12.7.
    return (1 - 0.004 * k.fck) * (alpha * k.fck / gc) * k1 * beta_cc;
}

// Works in two passes over the force sets: for water kind 1 the first raises reinf to what the
// sets require, then the second finds the smallest compression zone of each face with that
// reinforcement. Returns 1 when reinf[0] ends as a negative error code.
int Water_Tightness_Kind(Calc15_Record* d, Force_Set_List* list, int n_a, int n_b, double* reinf) {
    const Material_Set& m = d->materials;
    // Leaves before the results are reset, so earlier water values in the record remain.
    if (m.newerCode == 0 || m.austrianCode || d->kind == 1 || d->kind == 2 || d->kind == 3) return 0;
    Calc15_Result_Part& out = d->out;
    n_b = std::clamp(n_b, 2, 4);
    if (n_a < 1) n_a = 1;
    // Dividing a set index by na gives the position it belongs to: with four sets per position,
    // set 6 lies at position 1.
    const int na = Area_Kind(d) ? n_a : 1;
    double depth[4];
    for (int f = 0; f < 4; ++f) {
        out.waterSet[f] = -1;
        out.waterState[f] = 0;
        out.waterFaceDepth[f] = 0;
        depth[f] = FLT_MAX;
    }
    double minDepth = FLT_MAX, maxDepth = 0;
    const Force_Set_List* sets = d->water == 2 ? list : d->water == 1 ? &d->sets : nullptr;
    if (!sets) return 0;
    if (!sets->items || sets->count < 1 || (Area_Kind(d) && sets->count < n_a)) {
        // Missing sets are reported only through reinf[0]; the return value is still 0.
        reinf[0] = -3.0;
        return 0;
    }
    TightnessRecord r;
    Reset_Tightness_Record(&r);
    const double required = d->water_value_2 * (d->water_option == 1 ? d->water_value_1 : 1.0);
    const double stressFactor = d->water_option == 1 ? d->water_value_3 : 1.0;
    double entry[4];
    // Every set is designed from the reinforcement at entry, not from the result of the set before
    // it, and the end of the function compares against it.
    for (int f = 0; f < n_b; ++f) entry[f] = reinf[f];
    int state[4] = {0, 0, 0, 0};
    // Fills everything but the two reinforcement areas. The check returns its results in those
    // same fields, so both passes must set them again before each call.
    auto fill = [&](int i, int k, double* M) {
        double N = 0;
        Calc15_Set_Forces(d, sets, i, 1.0, &N, M);
        r.N = N;
        r.M = *M;
        r.b = d->b;
        r.h = d->h;
        Direction_Distances(d, k, &r.d1_top, &r.d1_bot);
        r.design_section = &d->materials;
        r.mode = d->water_kind;
        r.uncracked_check = d->water_option;
        r.symmetric = d->design_mode == 3;
        r.design = d->water_option_2;
        r.allow_no_zone = d->water_option_b;
        r.pre_check_on = 1;
        r.x_min = required;
        r.k_I = stressFactor;
    };
    bool failed = false;
    if (d->water_kind == 1) {
        bool started[4] = {false, false, false, false};
        for (int i = 0; i < sets->count && !failed; ++i) {
            const int k = Calc15_Set_Face(d, i, n_a, n_b);
            double M = 0;
            fill(i, k, &M);
            r.A_s1 = entry[k];
            r.A_s2 = entry[k + 1];
            WaterTightnessCheck(&r);
            // A negative area is an error code. It ends the design for all faces, and waterSet[0]
            // then names the failing position.
            if (r.A_s1 < -0.1) {
                reinf[0] = r.A_s1;
                out.waterSet[0] = i / na;
                failed = true;
                break;
            }
            const double req[2] = {r.A_s1, r.A_s2};
            for (int j = 0; j < 2; ++j) {
                const int f = k + j;
                // Each face keeps its largest requirement: needs of 5, 7 and 6 leave 7 and the
                // position of the second set.
                if (!started[f] || req[j] > reinf[f]) {
                    started[f] = true;
                    reinf[f] = req[j];
                    out.waterSet[f] = i / na;
                    depth[f] = r.x;
                    state[f] = static_cast<int>(r.u_I);
                }
            }
        }
        // These depths belong to the reinforcement of single sets; the next pass determines them
        // again with the final one.
        for (int f = 0; f < 4; ++f) {
            depth[f] = FLT_MAX;
            state[f] = 0;
        }
    }
    if (!failed) {
        // Depth pass: the smallest compression zone of every face with the reinforcement reached.
        for (int i = 0; i < sets->count; ++i) {
            const int k = Calc15_Set_Face(d, i, n_a, n_b);
            double M = 0;
            fill(i, k, &M);
            r.A_s1 = reinf[k];
            r.A_s2 = reinf[k + 1];
            WaterTightnessCheck(&r);
            // A negative depth is no usable result; with option b a vanishing zone is left out as
            // well.
            if (r.x < -0.1 || (d->water_option_b && r.x < 0.001)) continue;
            // The sign of M selects the face, and a moment within 0.001 of zero counts for both.
            if (M > -0.001 && r.x < depth[k]) {
                depth[k] = r.x;
                state[k] = static_cast<int>(r.u_I);
            }
            if (!(M >= 0.001) && r.x < depth[k + 1]) {
                depth[k + 1] = r.x;
                state[k + 1] = static_cast<int>(r.u_I);
            }
        }
    }
    for (int f = 0; f < n_b; ++f) {
        if (depth[f] == FLT_MAX) depth[f] = -1.0;
        if (depth[f] > -0.1) {
            minDepth = std::min(minDepth, depth[f]);
            maxDepth = std::max(maxDepth, depth[f]);
        }
        out.waterFaceDepth[f] = depth[f];
        out.waterState[f] = state[f];
        // A face that was not raised above its entry value names no governing set: 4.0 growing to
        // 4.0005 gives -1. Face 0 is exempt after a failure, since its negative code would
        // otherwise erase the failing position.
        if (!(f == 0 && failed) && reinf[f] < entry[f] + 0.001) out.waterSet[f] = -1;
    }
    // If no face has a depth, the minimum is -1 and the maximum stays 0.
    out.waterMinDepth = minDepth == FLT_MAX ? -1.0 : minDepth;
    out.waterMaxDepth = maxDepth;
    return reinf[0] < -0.1 ? 1 : 0;
}
