// Check kinds of the generation-15 section: water-tightness and the fatigue strength of the
// concrete.
#include "stbnch/gen15/nwcalc15.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "creep.h"
#include "stbnch/checks/dicht.h"
#include "vemoextr/annex/nadec2.h"
#include "qrnalloc.h"
#include "stbnch/checks/riss.h"
#include "stbnch/checks/spann.h"
#include "stbnch/checks/swing.h"

namespace {

bool Area_Kind(const Calc15_Record* d) { return d->kind >= 5 && d->kind <= 7; }

// Axis distances of the direction whose first face is k.
void Direction_Distances(const Calc15_Record* d, int k, double* top, double* bottom) {
    *top = k > 0 ? d->d_top_2 : d->d_top;
    *bottom = k > 0 ? d->d_bottom_2 : d->d_bottom;
}

} // namespace

// The factor is applied after the two shares are added, so it scales both. Callers that hand the
// result on, as Stress_Kind does to Single_Set_Stresses, must not add the second share again.
void Calc15_Set_Forces(const Calc15_Record* d, const Force_Set_List* list, int i, double factor,
                       double* N, double* M) {
    const Force_Set& s = list->items[i];
    double n = s.v[FS_N], m = s.v[FS_M];
    // The list is recognised by its address: a copy of d->sets passed as the caller's list gets no
    // second share. In mode 4 the two places read here act as a further N and M, whatever their
    // index names say; a set with FS_FACTOR_2 of 0.001 or less keeps its first share alone.
    if (list == &d->sets && d->mode == 4 && s.v[FS_FACTOR_2] > 0.001) {
        n += s.v[FS_ANGLE_1];
        m += s.v[FS_ANGLE_BETWEEN];
    }
    *N = n * factor;
    *M = m * factor;
}

// Returns the first face of the set's direction, 0 or 2, so callers may use the result k and k + 1
// as indices into four-place arrays.
int Calc15_Set_Face(const Calc15_Record* d, int i, int n_a, int n_b) {
    if (!Area_Kind(d) || n_a < 1 || n_b < 4) return 0;
    // The first half of a group belongs to direction 1, the rest to direction 2. With n_a = 8 and
    // n_b = 4, set 13 has position 13 % 8 = 5, which is not below 8 / 2 = 4, so its first face is
    // 2; set 10 has position 2 and gets face 0.
    return i % n_a >= n_a / (n_b / 2) ? n_b / 2 : 0;
}

// Multiplies the design strength by a reduction that grows with fck, by k1 and by the strength
// development at the age of first loading. With fck = 30, alpha = 0.85, gc = 1.5, k1 = 0.85 and
// beta_cc = 1 this gives 0.88 * 17 * 0.85 = 12.72. Without a newer code or a concrete it returns
// 1.0 and leaves alphaOut at 0, so a caller must not use that alpha as a factor.
double Fatigue_Concrete_Strength(const Calc15_Record* d, double* alphaOut) {
    const Material_Set& m = d->materials;
    if (alphaOut) *alphaOut = 0;
    if (m.newerCode == 0 || m.concreteCount < 1 || !m.concretes) return 1.0;
    const Concrete_Material& k = m.concretes[0];
    double alpha = k.alpha_cc;
    // Law kind 0 keeps the material's own alpha_cc. The other kinds replace it: 1.0 under the
    // Austrian code, otherwise the annex value, or 0.85 when no annex or neither EN 1992 flag
    // applies. When both EN flags are set, the first branch wins.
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
    const double gc = d->fatigue_gamma_c > 0.001 ? d->fatigue_gamma_c : 1.0;
    // An age below 1 means that none was given and counts as 28 days.
    const double t0 = d->fatigue_age < 1 ? 28.0 : static_cast<double>(d->fatigue_age);
    // The section's own code, not the process-wide creep code type that the last creep or
    // shrinkage computation of another section left behind.
    const int code = m.en1992_1_1 ? 4 : m.en1992_2 ? 21 : 1;
    const double beta_cc = Get_Strength_Development_For_Code(code, 0, t0);
    const double k1 = m.annex ? m.annex->k1_fatigue : 0.85;
    return (1 - 0.004 * k.fck) * (alpha * k.fck / gc) * k1 * beta_cc;
}

// For kind 0 the width must exceed four times the depth: b = 1.0 with h = 0.2 gives 1.0 > 0.8 and
// sets the flag, while b = 1.0 with h = 0.25 lies exactly on the limit and leaves it to
// crack_slab.
int Crack_Slab_Flag(const Calc15_Record* d) {
    if (Area_Kind(d)) return 1;
    return d->kind == 0 && (d->crack_slab || d->b > 4.0 * d->h) ? 1 : 0;
}

// With crack_min_reinf 0 the given force is returned as it is; otherwise the force comes from
// concrete area times tensile strength, and the given force becomes an upper limit.
double Crack_Restraint_Force(const Calc15_Record* d) {
    if (d->crack_min_reinf == 0) return d->crack_restraint_force;
    const Material_Set& m = d->materials;
    if (m.concreteCount < 1 || !m.concretes) return 0.0;
    const Concrete_Material& k = m.concretes[0];
    const double factor = d->crack_tensile_factor < 0.001 ? 1.0 : d->crack_tensile_factor;
    double f = factor * k.fctm;
    // The lower bound on the strength applies only while the factor is practically 1 or more. A
    // strength reduced on purpose through crack_tensile_factor would otherwise be lifted back by
    // the bound.
    if (m.newerCode && !m.austrianCode && d->crack_min_tensile && factor > 0.999)
        f = std::max(f, Get_Code_Factor(m.newerCode, k.lightweight));
    double force = 1000 * Calc15_Concrete_Area(d) * f;
    // An area of 0.25 with f = 2.9 gives 1000 * 0.25 * 2.9 = 725; a given force of 500 lowers this
    // to 500. A given force of 0.001 or less sets no limit.
    if (d->crack_restraint_force > 0.001) force = std::min(force, d->crack_restraint_force);
    return force;
}

namespace {

// Partial factors and alpha_cc of a set, put back when the kind ends on any path.
struct Kept_Factors {
    // A reference to the section's own material set, not a copy: the destructor writes into it, so
    // the set must outlive this object.
    Material_Set& m;
    double gamma_c, gamma_s, alpha_cc;
    // Takes the values as they stand at construction, so the object has to be created before the
    // first factor is changed.
    explicit Kept_Factors(Material_Set& set)
        : m(set), gamma_c(set.gamma_c), gamma_s(set.gamma_s),
          alpha_cc(set.concreteCount > 0 && set.concretes ? set.concretes[0].alpha_cc : 0) {}
    ~Kept_Factors() {
        m.gamma_c = gamma_c;
        m.gamma_s = gamma_s;
        // The value goes back to the first concrete of the list, under the same condition as it
        // was read, so the list must not be exchanged while the object lives.
        if (m.concreteCount > 0 && m.concretes) m.concretes[0].alpha_cc = alpha_cc;
    }
};

// The three value arrays of the fatigue record.
struct Fatigue_Arrays {
    double* a[3] = {nullptr, nullptr, nullptr};
    bool ok = false;
    // Either all three arrays exist or none does: one failed allocation releases the others, and
    // the caller sees ok = false.
    explicit Fatigue_Arrays(int n) {
        ok = true;
        for (double*& p : a) {
            p = static_cast<double*>(QRN_Calloc("nwcalc_15", __LINE__, "fatigue values", n, sizeof(double)));
            if (!p) ok = false;
        }
        if (!ok) Free();
    }
    // Can be called repeatedly, as each pointer is cleared once released. Fatigue_Kind relies on
    // this, because it frees the arrays itself before the destructor runs.
    void Free() {
        for (double*& p : a)
            if (p) {
                QRN_Free("nwcalc_15", __LINE__, "fatigue values", p);
                p = nullptr;
            }
    }
    ~Fatigue_Arrays() { Free(); }
};

} // namespace

// Works in two passes over the positions of a group. The first finds the longitudinal steel per
// face, starting from the given areas; the second, for newer codes only, checks concrete and shear
// with the areas that the first has reached over all positions, so the order of the passes
// matters.
int Fatigue_Kind(Calc15_Record* d, Force_Set_List* list, int n_a, int n_b, double* reinf) {
    Material_Set& m = d->materials;
    Calc15_Result_Part& out = d->out;
    // Must stand before the two assignments to gamma_c and gamma_s below: it puts the section's
    // own factors back on each of the returns that follow.
    Kept_Factors kept(m);
    const double gc = d->fatigue_gamma_c > 0.001 ? d->fatigue_gamma_c : 1.0;
    const double gs = d->fatigue_gamma_s > 0.001 ? d->fatigue_gamma_s : 1.0;
    m.gamma_c = gc;
    m.gamma_s = gs;
    double alpha = 0;
    const double fcd_fat = Fatigue_Concrete_Strength(d, &alpha);
    // The test for a newer code is needed because alpha is still 0 without one, and that 0 would
    // end up in the material.
    if (m.newerCode && m.concreteCount > 0 && m.concretes) m.concretes[0].alpha_cc = alpha;
    out.fatigue_fcd_fat = fcd_fat;
    for (int f = 0; f < 4; ++f) {
        out.fatigueSteelMaxRequired[f] = out.fatigueSteelMinRequired[f] = 0;
        out.fatigueSteelMaxGiven[f] = out.fatigueSteelMinGiven[f] = 0;
    }
    for (int j = 0; j < 2; ++j) {
        out.fatigueConcrete[j][0] = out.fatigueConcrete[j][1] = 0;
        out.fatigueUtilisation[j] = out.fatigueShearRequired[j] = out.fatigueShearResult[j] = 0;
        out.fatigueShearStresses[j][0] = out.fatigueShearStresses[j][1] = 0;
    }
    // Neither the steel nor the concrete check is wanted: the results stay at zero and reinf is
    // left as it came.
    if (m.newerCode && !d->fatigue_range_required && !d->fatigue_option_a) return 0;
    const bool area = Area_Kind(d);
    n_b = std::clamp(n_b, 2, 4);
    const int na = area ? std::max(n_a, 1) : 1;
    const Force_Set_List* sets = d->fatigue == 2 ? list : d->fatigue == 1 ? &d->sets : nullptr;
    // A stress range needs two states, so each position of the group must have at least two sets.
    // With na = 4, 7 sets are too few and 8 are enough. The return value is 0 here, and the code
    // -3.0 in reinf[0] alone tells the caller.
    if (!sets || !sets->items || sets->count < 2 * na) {
        reinf[0] = -3.0;
        return 0;
    }
    // Start values that a real stress replaces. They come after the early returns, which therefore
    // leave plain zeros.
    for (int f = 0; f < 4; ++f) {
        out.fatigueSteelMaxGiven[f] = -FLT_MAX;
        out.fatigueSteelMinGiven[f] = FLT_MAX;
    }
    // The given areas are kept so that each position starts from them and not from what an earlier
    // position has raised; the result then does not hang on the order of the positions.
    double entry[4] = {0, 0, 0, 0};
    for (int f = 0; f < n_b; ++f) entry[f] = reinf[f];
    // Rounded up to hold the longest series: 10 sets with na = 4 give 13 / 4 = 3 places, used by
    // position 0 with the sets 0, 4 and 8, while position 2 has just the sets 2 and 6.
    const int n = (sets->count + na - 1) / na;
    Fatigue_Arrays arrays(n);
    FatigueRecord r;
    Reset_Fatigue_Record(&r);
    r.kind = d->kind;
    r.symmetric = d->design_mode == 3;
    r.bw = d->b, r.h = d->h, r.b_top = d->bf, r.t_top = d->hf, r.b_bot = d->bu, r.t_bot = d->hu;
    r.design_section = &m;
    // The partial factor of the steel goes into the permitted range here and for the stirrups
    // below, so the stress ranges coming back from the check are compared without it.
    r.dsig_s_lim = d->fatigue_range / gs;
    r.f_cd_fat = fcd_fat;
    r.dsig_sw_lim = d->fatigue_shear_range / gs;
    r.din_rules = d->fatigue_kind;
    r.check_steel = d->fatigue_range_required;
    r.check_concrete = d->fatigue_option_a;
    r.design = d->fatigue_option;
    bool failed = false, ran = false;
    // The sets of position p of the group: p, p + na, p + 2 na, ...
    auto gather = [&](int p, bool shear) {
        int count = 0;
        for (int i = p; i < sets->count; i += na, ++count) {
            double N = 0, M = 0;
            Calc15_Set_Forces(d, sets, i, 1.0, &N, &M);
            arrays.a[0][count] = N;
            arrays.a[1][count] = M;
            // Area sets carry their shear force in the eighth value, members in the seventh.
            arrays.a[2][count] = shear ? sets->items[i].v[area ? FS_SHEAR : FS_VALUE] : 0.0;
        }
        // The record points into the shared arrays, so its forces hold until the next call of
        // gather overwrites them.
        r.n = count;
        r.N = arrays.a[0];
        r.M = arrays.a[1];
        r.V = shear ? arrays.a[2] : nullptr;
        // The position p stands for its whole series: the sets are na apart, so they share one
        // direction and one pair of axis distances.
        const int k = Calc15_Set_Face(d, p, n_a, n_b);
        Direction_Distances(d, k, &r.d1_top, &r.d1_bot);
        return k;
    };
    // When the arrays could not be allocated, both loops run zero times and nothing is written
    // through the null pointers.
    const int positions = arrays.ok ? na : 0;
    bool started[4] = {false, false, false, false};
    for (int p = 0; p < positions && !failed; ++p) {
        const int k = gather(p, false);
        if (r.n <= 1) continue;
        r.check_shear = 0;
        // Set anew for each position, because FatigueCheck returns the required areas in the same
        // two fields.
        r.A_s1 = entry[k];
        r.A_s2 = entry[k + 1];
        FatigueCheck(m.newerCode, &r);
        ran = true;
        const double req[2] = {r.A_s1, r.A_s2};
        const double maxReq[2] = {r.s1_max, r.s2_max}, minReq[2] = {r.s1_min, r.s2_min};
        const double maxGiven[2] = {r.s1_max0, r.s2_max0}, minGiven[2] = {r.s1_min0, r.s2_min0};
        // A failure of either layer is reported in reinf[0], whichever face it belongs to; the
        // given stresses of the failing face are stored to show where it happened.
        for (int j = 0; j < 2 && !failed; ++j)
            if (req[j] < -0.1) {
                reinf[0] = req[j];
                out.fatigueSteelMaxGiven[k + j] = 1000 * maxGiven[j];
                out.fatigueSteelMinGiven[k + j] = 1000 * minGiven[j];
                failed = true;
            }
        if (failed) break;
        for (int j = 0; j < 2; ++j) {
            const int f = k + j;
            const double range = maxReq[j] - minReq[j];
            // The result fields hold stresses times 1000, so the stored range is scaled back
            // before it is compared with the record's values.
            const double stored = (out.fatigueSteelMaxRequired[f] - out.fatigueSteelMinRequired[f]) / 1000;
            // The first position replaces the given area of a face, and later ones must exceed the
            // area reached by at least 0.001.
            const bool more = !started[f] || req[j] >= reinf[f] + 0.001;
            if (more) reinf[f] = req[j];
            // On equal areas the larger stress range governs. With reinf at 5.000, a requirement
            // of 5.0005 leaves the area alone, but its stresses are taken over if its range is 120
            // against a stored 100.
            if (more || (std::fabs(req[j] - reinf[f]) < 0.001 && range > stored)) {
                started[f] = true;
                out.fatigueSteelMaxRequired[f] = 1000 * maxReq[j];
                out.fatigueSteelMinRequired[f] = 1000 * minReq[j];
                out.fatigueSteelMaxGiven[f] = 1000 * maxGiven[j];
                out.fatigueSteelMinGiven[f] = 1000 * minGiven[j];
            }
        }
    }
    if (!failed && m.newerCode) {
        bool dirStarted[2] = {false, false}, shearStarted[2] = {false, false};
        for (int p = 0; p < positions; ++p) {
            const int k = gather(p, true);
            if (r.n <= 1) continue;
            const int dir = k > 0 ? 1 : 0;
            r.A_s1 = reinf[k];
            r.A_s2 = reinf[k + 1];
            // The stirrups come from the shear results of the same direction. A failure code
            // there, at -0.001 or below, switches the shear part off for this position and is
            // replaced by 0 as a start value.
            const double stirrups = out.shearEnvelope[k];
            r.check_shear = stirrups > -0.001 ? d->fatigue_shear : 0;
            // Kind 6, and kinds 5 and 7 with stirrups present, start from 0.01 instead of the
            // stirrups found: 4.2 becomes 0.01 for kind 5, stays 4.2 for kind 0, and 0 stays 0 for
            // kind 5.
            if (d->kind == 6 || ((d->kind == 5 || d->kind == 7) && stirrups >= 0.001))
                r.a_sw = 0.01;
            else
                r.a_sw = stirrups >= 0 ? stirrups : 0;
            r.alpha = d->shear_angle > 0.001 ? d->shear_angle : 90.0;
            // Positive options collapse into member type 2; 0 and negative values pass through
            // unchanged.
            r.member_type = d->shear_option > 0 ? 2 : d->shear_option;
            r.stirrup_grade = d->stirrup_steel;
            r.theta_user = static_cast<int>(std::lround(d->shear_input_3));
            r.theta_fixed = d->shear_angle_option;
            // 0 means no limit was asked for. With the switch on, a missing limit counts as 3.0.
            r.cot_limit = d->shear_strut_switch >= 1 ? (d->shear_strut_limit > 0.001 ? d->shear_strut_limit : 3.0) : 0.0;
            FatigueCheck(m.newerCode, &r);
            ran = true;
            // Once a direction carries a failure code, later positions cannot cover it with an
            // ordinary ratio.
            if (out.fatigueUtilisation[dir] > -0.1) {
                if (r.c_ratio < -0.1) {
                    out.fatigueUtilisation[dir] = r.c_ratio;
                } else if (!dirStarted[dir] || r.c_ratio >= out.fatigueUtilisation[dir] + 0.001) {
                    dirStarted[dir] = true;
                    out.fatigueUtilisation[dir] = r.c_ratio;
                    out.fatigueConcrete[dir][0] = 1000 * r.c_gov_hi;
                    // Ratios within 0.001 of each other count as equal, and the pair of stresses
                    // lying inside the stored pair is then taken. Stored values of -2000 and -9000
                    // give way to -3000 and -8000.
                    out.fatigueConcrete[dir][1] = 1000 * r.c_gov_lo;
                } else if (std::fabs(r.c_ratio - out.fatigueUtilisation[dir]) < 0.001 &&
                           1000 * r.c_gov_hi <= out.fatigueConcrete[dir][0] &&
                           out.fatigueConcrete[dir][1] <= 1000 * r.c_gov_lo) {
                    out.fatigueConcrete[dir][0] = 1000 * r.c_gov_hi;
                    out.fatigueConcrete[dir][1] = 1000 * r.c_gov_lo;
                }
            }
            // Uses the same tie rule as the longitudinal steel: more stirrups govern, and with
            // equal stirrups the larger stress range does.
            if (d->fatigue_shear) {
                const double range = r.sw_max - r.sw_min;
                const double stored = (out.fatigueShearStresses[dir][0] - out.fatigueShearStresses[dir][1]) / 1000;
                if (r.a_sw < -0.1 || r.v_ratio < -0.1) {
                    if (r.a_sw < -0.1) out.fatigueShearRequired[dir] = r.a_sw;
                    if (r.v_ratio < -0.1) out.fatigueShearResult[dir] = r.v_ratio;
                } else if (!shearStarted[dir] || r.a_sw >= out.fatigueShearRequired[dir] + 0.001 ||
                           (std::fabs(r.a_sw - out.fatigueShearRequired[dir]) < 0.001 && range > stored)) {
                    shearStarted[dir] = true;
                    out.fatigueShearRequired[dir] = r.a_sw;
                    out.fatigueShearStresses[dir][0] = 1000 * r.sw_max;
                    out.fatigueShearStresses[dir][1] = 1000 * r.sw_min;
                    out.fatigueShearResult[dir] = std::max(out.fatigueShearResult[dir], r.v_ratio);
                }
            }
        }
    }
    arrays.Free();
    // Extremes that no evaluation reached are no stresses.
    if (!ran || reinf[0] < -0.1 || out.fatigueShearRequired[0] < -0.1)
        for (int f = 0; f < 4; ++f) {
            if (static_cast<float>(out.fatigueSteelMaxGiven[f]) == -FLT_MAX) out.fatigueSteelMaxGiven[f] = 0;
            if (static_cast<float>(out.fatigueSteelMinGiven[f]) == FLT_MAX) out.fatigueSteelMinGiven[f] = 0;
        }
    return reinf[0] < -0.1 ? 1 : 0;
}

namespace {

// Section and options of a stress record; forces, distances, limits and areas are the caller's.
void Fill_Stress_Record(const Calc15_Record* d, StressCheckRecord* r) {
    r->kind = d->kind;
    r->symmetric = d->design_mode == 3;
    r->uncracked = d->stress_option_a;
    r->layer_mode = d->stress_option_b;
    r->design = d->stress_option;
    r->bw = d->b, r->h = d->h, r->b_top = d->bf, r->t_top = d->hf, r->b_bot = d->bu, r->t_bot = d->hu;
    r->design_section = &d->materials;
}

} // namespace

// Gets the stresses by calling Stress_Kind in its mode 3 with a list of one set. The record is
// altered during the call and put back before the return, so it must not be used from elsewhere
// meanwhile. N and M go in as they are, with any second share already added. The output arrays are
// written on success only.
int Single_Set_Stresses(Calc15_Record* d, double N, double M, int k, const double* reinf, int n_a,
                        int n_b, double concrete[2], double* steel, double second[2]) {
    // A failure code is no area: the function stops before it has changed anything.
    if (reinf[k] <= -0.1) return 1;
    // Kept: the switch, the limits and the axis distances; the section's lists stay untouched
    // (the state goes in through a list of its own).
    const int32_t stress = d->stress;
    const double limits[3] = {d->stress_steel_limit_1, d->stress_steel_limit_2, d->stress_concrete_limit};
    const double d_top = d->d_top, d_bottom = d->d_bottom;
    d->stress = 3;
    // Limits this high are not reached by a real stress, so the run reports stresses without a
    // limit coming into play. Dividing by 1000 keeps the value within float range even when it is
    // multiplied by 1000 again.
    d->stress_steel_limit_1 = d->stress_steel_limit_2 = d->stress_concrete_limit = FLT_MAX / 1000;
    // Mode 3 reads the distances of the first direction alone, so those of the second are moved
    // into its place for this call.
    if (Area_Kind(d) && k > 0) {
        d->d_top = d->d_top_2;
        d->d_bottom = d->d_bottom_2;
    }
    // The kind's stress results stand in the same fields: they are kept and put back.
    Calc15_Result_Part& out = d->out;
    // Stress_Kind clears its result fields on entry. Without this copy, a check pass would wipe
    // the governing sets and given stresses that the outer Stress_Kind has already stored.
    const Calc15_Result_Part kept = out;
    Force_Set one{};
    one.v[FS_N] = N;
    one.v[FS_M] = M;
    Force_Set_List list{1, &one, 0, nullptr};
    // The direction's two areas move to places 0 and 1, where mode 3 expects them. Working on a
    // local array also keeps a failure code out of the caller's reinf.
    double local[4] = {reinf[k], reinf[k + 1], 0, 0};
    const int failed = Stress_Kind(d, &list, n_a, n_b, local);
    // The results must be read before the kept values are written back below, since both use the
    // same fields. They return from places 0 and 1 to the faces k and k + 1.
    if (!failed) {
        const int e = k > 0 ? 1 : 0;
        concrete[e] = out.stressConcreteGiven[0];
        second[e] = out.stressConcreteSecond[0];
        steel[k] = out.stressSteelMaxGiven[0];
        steel[k + 1] = out.stressSteelMaxGiven[1];
    }
    for (int f = 0; f < 4; ++f) {
        out.stressSet[f] = kept.stressSet[f];
        out.stressSteelMaxRequired[f] = kept.stressSteelMaxRequired[f];
        out.stressSteelMinRequired[f] = kept.stressSteelMinRequired[f];
        out.stressSteelMaxGiven[f] = kept.stressSteelMaxGiven[f];
        out.stressSteelMinGiven[f] = kept.stressSteelMinGiven[f];
        out.lastStrains[f] = kept.lastStrains[f];
    }
    for (int j = 0; j < 2; ++j) {
        out.stressConcreteRequired[j] = kept.stressConcreteRequired[j];
        out.stressConcreteGiven[j] = kept.stressConcreteGiven[j];
        out.stressConcreteSecond[j] = kept.stressConcreteSecond[j];
    }
    d->stress = stress;
    d->stress_steel_limit_1 = limits[0];
    d->stress_steel_limit_2 = limits[1];
    d->stress_concrete_limit = limits[2];
    d->d_top = d_top;
    d->d_bottom = d_bottom;
    return failed ? 1 : 0;
}

// Mode 3 evaluates one set and returns early. Modes 1 and 2 first test the given areas against the
// limits and, if these are exceeded, alternate between raising the areas and checking them. The
// testing goes through Single_Set_Stresses, which calls back in mode 3, so the recursion ends
// after one level.
int Stress_Kind(Calc15_Record* d, Force_Set_List* list, int n_a, int n_b, double* reinf) {
    Calc15_Result_Part& out = d->out;
    for (int f = 0; f < 4; ++f) {
        out.stressSteelMaxRequired[f] = out.stressSteelMinRequired[f] = 0;
        out.stressSteelMaxGiven[f] = out.stressSteelMinGiven[f] = 0;
        out.stressSet[f] = -1;
    }
    for (int j = 0; j < 2; ++j)
        out.stressConcreteRequired[j] = out.stressConcreteGiven[j] = out.stressConcreteSecond[j] = 0;
    const Force_Set_List* sets = d->stress == 2 || d->stress == 3 ? list : d->stress == 1 ? &d->sets : nullptr;
    // Without a chosen list or without sets there is nothing to check: the results stay cleared,
    // reinf is untouched, and this counts as success.
    if (!sets || !sets->items || sets->count < 1) return 0;
    n_b = std::clamp(n_b, 2, 4);
    const int na = Area_Kind(d) ? std::max(n_a, 1) : 1;
    StressCheckRecord r;
    if (d->stress == 3) {
        Reset_Stress_Record(&r);
        Fill_Stress_Record(d, &r);
        r.design = 0;
        r.d1_top = d->d_top;
        r.d1_bot = d->d_bottom;
        r.sig_s1_lim = d->stress_steel_limit_1;
        r.sig_s2_lim = d->stress_steel_limit_2;
        r.sig_c_lim = d->stress_concrete_limit;
        // Both load states of the record get the same forces, as a single set has no second state.
        r.N_1 = r.N_2 = sets->items[0].v[FS_N];
        r.M_1 = r.M_2 = sets->items[0].v[FS_M];
        r.A_s1 = reinf[0];
        r.A_s2 = reinf[1];
        StressCheck(&r);
        if (r.A_s1 < -0.1) {
            reinf[0] = r.A_s1;
            return 1;
        }
        reinf[0] = r.A_s1;
        out.stressSteelMaxGiven[0] = 1000 * r.sig_s1;
        // A failure of the second layer is also reported through reinf[0] and replaces the area
        // just written there; the caller tests that place alone.
        if (r.A_s2 < -0.1) {
            reinf[0] = r.A_s2;
            return 1;
        }
        reinf[1] = r.A_s2;
        out.stressSteelMaxGiven[1] = 1000 * r.sig_s2;
        out.stressConcreteGiven[0] = 1000 * r.sig_c_min;
        out.stressConcreteSecond[0] = 1000 * r.sig_c_max;
        out.lastStrains[0] = r.eps_bot_1, out.lastStrains[1] = r.eps_top_1;
        out.lastStrains[2] = r.eps_bot_2, out.lastStrains[3] = r.eps_top_2;
        return 0;
    }
    // A switched-off limit becomes 0, which the comparisons below treat as no limit.
    const double steelLimit[2] = {d->stress_steel_switch ? d->stress_steel_limit_1 : 0.0,
                                  d->stress_steel_switch ? d->stress_steel_limit_2 : 0.0};
    const double concreteLimit = d->stress_concrete_switch ? d->stress_concrete_limit : 0.0;
    double entry[4] = {0, 0, 0, 0};
    for (int f = 0; f < n_b; ++f) entry[f] = reinf[f];

    // Extremes of one pass over the sets with the given areas; false when a set failed.
    double sMax[4], sMin[4], cMin[2];
    // The first pass compares the largest stresses with the limits, the check passes every
    // stress by magnitude; a limit of 0.001 or less is no limit.
    auto pass = [&](const double* areas, bool* exceeded, bool magnitude) {
        // The flags make the first value of a face count even when it is negative. Compared with
        // the starting 0 instead, a face in compression under all its sets would report a largest
        // stress of 0.
        bool ok = true, startedFace[4] = {false, false, false, false}, startedDir[2] = {false, false};
        *exceeded = false;
        for (int f = 0; f < 4; ++f) sMax[f] = sMin[f] = 0;
        cMin[0] = cMin[1] = 0;
        for (int i = 0; i < sets->count; ++i) {
            double N = 0, M = 0;
            Calc15_Set_Forces(d, sets, i, 1.0, &N, &M);
            const int k = Calc15_Set_Face(d, i, n_a, n_b), e = k > 0 ? 1 : 0;
            double c[2] = {0, 0}, second[2] = {0, 0}, s[4] = {0, 0, 0, 0};
            if (Single_Set_Stresses(d, N, M, k, areas, n_a, n_b, c, s, second)) {
                // A failed set makes the whole pass fail, but the remaining sets are still
                // evaluated.
                ok = false;
                continue;
            }
            for (int j = 0; j < 2; ++j) {
                const int f = k + j;
                if (!startedFace[f] || s[f] > sMax[f]) sMax[f] = s[f];
                if (!startedFace[f] || s[f] < sMin[f]) sMin[f] = s[f];
                startedFace[f] = true;
                // The stresses come back times 1000. A value of -450000 becomes 450 by magnitude
                // and exceeds a limit of 400; in the first pass it stays -450 and does not.
                const double sigma = magnitude ? std::fabs(0.001 * s[f]) : 0.001 * s[f];
                if (steelLimit[j] > 0.001 && sigma > steelLimit[j]) *exceeded = true;
            }
            // Compression is negative, so the smallest value is the governing one. For the limit
            // the sign is turned: -12000 counts as 12 and exceeds a limit of 10.
            if (!startedDir[e] || c[e] < cMin[e]) cMin[e] = c[e];
            startedDir[e] = true;
            if (concreteLimit > 0.001 && concreteLimit < -0.001 * c[e]) *exceeded = true;
        }
        return ok;
    };
    bool exceeded = false;
    const bool firstOk = pass(entry, &exceeded, false);
    if (firstOk)
        for (int f = 0; f < 4; ++f) {
            out.stressSteelMaxGiven[f] = sMax[f];
            out.stressSteelMinGiven[f] = sMin[f];
            if (f < 2) out.stressConcreteGiven[f] = cMin[f];
        }
    // The given areas suffice: the required stresses equal the given ones, reinf stays as it is,
    // and stressSet keeps -1 because no set governs.
    if (firstOk && !exceeded) {
        for (int f = 0; f < 4; ++f) {
            out.stressSteelMaxRequired[f] = sMax[f];
            out.stressSteelMinRequired[f] = sMin[f];
            if (f < 2) out.stressConcreteRequired[f] = cMin[f];
        }
        return 0;
    }
    // Reinforcement passes, each followed by a check pass with the areas reached.
    for (int round = 0; round < 11; ++round) {
        bool startedFace[4] = {false, false, false, false};
        for (int i = 0; i < sets->count; ++i) {
            double N = 0, M = 0;
            Calc15_Set_Forces(d, sets, i, 1.0, &N, &M);
            const int k = Calc15_Set_Face(d, i, n_a, n_b);
            Reset_Stress_Record(&r);
            Fill_Stress_Record(d, &r);
            r.N_1 = r.N_2 = N;
            r.M_1 = r.M_2 = M;
            Direction_Distances(d, k, &r.d1_top, &r.d1_bot);
            r.sig_s1_lim = steelLimit[0];
            r.sig_s2_lim = steelLimit[1];
            r.sig_c_lim = concreteLimit;
            r.A_s1 = reinf[k];
            r.A_s2 = reinf[k + 1];
            StressCheck(&r);
            const double req[2] = {r.A_s1, r.A_s2};
            for (int j = 0; j < 2; ++j)
                if (req[j] < -0.1) {
                    // The code goes to face 0 whatever layer failed, with the failing set's group
                    // beside it: set 13 in groups of 8 is reported as 1.
                    reinf[0] = req[j];
                    out.stressSet[0] = i / na;
                    return 1;
                }
            for (int j = 0; j < 2; ++j) {
                const int f = k + j;
                // The first set of a round replaces the area of its face, even by a smaller one.
                // After that, a set within 0.001 of the largest becomes the governing set without
                // lowering the area: 5.9995 after 6.000 changes the set and leaves 6.000.
                if (!startedFace[f] || req[j] > reinf[f] - 0.001) {
                    if (!startedFace[f] || req[j] > reinf[f]) reinf[f] = req[j];
                    out.stressSet[f] = i / na;
                    startedFace[f] = true;
                }
            }
        }
        // This pass refills sMax, sMin and cMin with the areas just reached; the values stored
        // after the loop are those of the last pass.
        if (!pass(reinf, &exceeded, true)) {
            reinf[0] = -1.0;
            return 1;
        }
        if (!exceeded) break;
    }
    for (int f = 0; f < n_b; ++f) {
        out.stressSteelMaxRequired[f] = sMax[f];
        out.stressSteelMinRequired[f] = sMin[f];
        // A face that ended no more than marginally above its given area was not raised, so no set
        // is named for it.
        if (reinf[f] < entry[f] + 0.001) out.stressSet[f] = -1;
    }
    out.stressConcreteRequired[0] = cMin[0];
    out.stressConcreteRequired[1] = cMin[1];
    return reinf[0] < -0.1 ? 1 : 0;
}

// Runs up to two passes: for water_kind 1 the areas are first raised set by set, then the
// compression zone is determined with the final areas. Other values of water_kind go straight to
// the second pass with the given areas.
int Water_Tightness_Kind(Calc15_Record* d, Force_Set_List* list, int n_a, int n_b, double* reinf) {
    const Material_Set& m = d->materials;
    // Where the check does not apply, the function leaves before it clears its result fields, so
    // these keep what they held before.
    if (m.newerCode == 0 || m.austrianCode || d->kind == 1 || d->kind == 2 || d->kind == 3) return 0;
    Calc15_Result_Part& out = d->out;
    n_b = std::clamp(n_b, 2, 4);
    if (n_a < 1) n_a = 1;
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
    // Kinds 5 to 7 need at least one complete group. As in the fatigue check, the code -3.0 comes
    // with a return value of 0.
    if (!sets->items || sets->count < 1 || (Area_Kind(d) && sets->count < n_a)) {
        reinf[0] = -3.0;
        return 0;
    }
    TightnessRecord r;
    Reset_Tightness_Record(&r);
    // With water_option 1 the required depth is scaled: 0.05 with a factor of 1.5 becomes 0.075.
    // The stress factor likewise departs from 1 only under that option.
    const double required = d->water_value_2 * (d->water_option == 1 ? d->water_value_1 : 1.0);
    const double stressFactor = d->water_option == 1 ? d->water_value_3 : 1.0;
    // Filled for n_b faces only. This is enough because Calc15_Set_Face returns 2 solely when n_b
    // is 4, so the places left open are not read.
    double entry[4];
    for (int f = 0; f < n_b; ++f) entry[f] = reinf[f];
    int state[4] = {0, 0, 0, 0};
    // Set i checked with the reinforcement of its direction's two faces taken from areas; returns
    // the first face of the direction.
    auto run = [&](int i, const double* areas, double* M) {
        const int k = Calc15_Set_Face(d, i, n_a, n_b);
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
        // The areas are set anew for each set because the check writes the required ones into the
        // same fields.
        r.A_s1 = areas[k];
        r.A_s2 = areas[k + 1];
        WaterTightnessCheck(&r);
        return k;
    };
    bool failed = false;
    if (d->water_kind == 1) {
        bool started[4] = {false, false, false, false};
        for (int i = 0; i < sets->count && !failed; ++i) {
            double M = 0;
            // Each set starts from the given areas, so the largest requirement of a face does not
            // depend on the order of the sets.
            const int k = run(i, entry, &M);
            if (r.A_s1 < -0.1) {
                reinf[0] = r.A_s1;
                failed = true;
                break;
            }
            const double req[2] = {r.A_s1, r.A_s2};
            for (int j = 0; j < 2; ++j) {
                const int f = k + j;
                if (!started[f] || req[j] > reinf[f]) {
                    started[f] = true;
                    reinf[f] = req[j];
                    out.waterSet[f] = i / na;
                    depth[f] = r.x;
                    state[f] = static_cast<int>(r.u_I);
                }
            }
        }
        // The depths noted so far belong to areas that may have been raised since, so they are
        // discarded and found again below. After a failure they stay, as the second pass is then
        // left out.
        for (int f = 0; f < 4; ++f) {
            depth[f] = FLT_MAX;
            state[f] = 0;
        }
    }
    if (!failed) {
        // Depth pass: the smallest compression zone of every face with the reinforcement reached.
        for (int i = 0; i < sets->count; ++i) {
            double M = 0;
            const int k = run(i, reinf, &M);
            // A negative depth is a code, not a zone. Where sections without a compression zone
            // are allowed, a depth near 0 must not become the smallest one either.
            if (r.x < -0.1 || (d->water_option_b && r.x < 0.001)) continue;
            // The sign of M decides which face the depth is noted for. A moment between -0.001 and
            // 0.001 passes both this test and the one below and so counts for both faces.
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
        // A face without a usable depth is reported as -1.0 and kept out of the section's
        // extremes.
        if (depth[f] == FLT_MAX) depth[f] = -1.0;
        if (depth[f] > -0.1) {
            minDepth = std::min(minDepth, depth[f]);
            maxDepth = std::max(maxDepth, depth[f]);
        }
        out.waterFaceDepth[f] = depth[f];
        out.waterState[f] = state[f];
        // A face the check did not raise has no governing set; a failure code lies below the
        // entry value, so the set that failed face 0 does not govern it either.
        if (reinf[f] < entry[f] + 0.001) out.waterSet[f] = -1;
    }
    // If no face has a depth, the minimum is reported as -1.0 while the maximum stays 0.
    out.waterMinDepth = minDepth == FLT_MAX ? -1.0 : minDepth;
    out.waterMaxDepth = maxDepth;
    return reinf[0] < -0.1 ? 1 : 0;
}

namespace {

// Values of one face that the crack run gives besides the required reinforcement, the limit
// diameter and the steel stress: the four further values, the limit spacing and the effective
// tension area.
struct Crack_Face {
    double values[4];
    double spacing, aceff;
};

// Side 0 reads the fields ending in _a, any other side those ending in _b, so the caller can store
// both sides in one loop over the faces k and k + 1.
Crack_Face Crack_Face_Values(const Crack_Record& r, int side) {
    Crack_Face v;
    v.values[0] = side ? r.sigma_r_b : r.sigma_r_a;
    v.values[1] = side ? r.w_calc_b : r.w_calc_a;
    v.values[2] = side ? r.eps_diff_b : r.eps_diff_a;
    v.values[3] = side ? r.srmax_b : r.srmax_a;
    v.spacing = side ? r.s_b : r.s_a;
    v.aceff = side ? r.Aceff_b : r.Aceff_a;
    return v;
}

// Inputs of the crack record for the direction whose first face is k: axis distances, covers
// and bar diameters of its two faces.
void Crack_Direction(const Calc15_Record* d, int k, Crack_Record* r) {
    // Side a is the direction's first face and takes the bottom distance, side b the second face
    // with the top distance. The diameters must be set before the covers, which are computed from
    // them.
    double top = 0, bottom = 0;
    Direction_Distances(d, k, &top, &bottom);
    r->d1_a = bottom;
    r->d1_b = top;
    r->ds_a = d->crack_values[k];
    r->ds_b = d->crack_values[k + 1];
    r->c_a = Crack_Cover(bottom, r->ds_a);
    r->c_b = Crack_Cover(top, r->ds_b);
}

// A failed minimum reinforcement as the code of a face: -3.0, or its own code below -5.1.
double Failed_Minimum(double minimum) { return minimum < -5.1 ? minimum : -3.0; }

} // namespace

// Finds two requirements per face and merges them: the minimum from the restraint force, and the
// area that keeps the crack width under the force sets. The larger one ends up in reinf, while
// minimum and crackReinf return them separately.
int Crack_Width_Kind(Calc15_Record* d, Force_Set_List* list, int n_a, int n_b, double* reinf,
                     double* limitDiameter, double* minimum, double* crackReinf, double* forces) {
    Calc15_Result_Part& out = d->out;
    n_b = std::clamp(n_b, 2, 4);
    if (n_a < 1) n_a = 1;
    const int na = Area_Kind(d) ? n_a : 1;
    for (int f = 0; f < 4; ++f) {
        // The caller's arrays are cleared for n_b faces only, as they need not be longer; the
        // result fields have four places.
        if (f < n_b) limitDiameter[f] = minimum[f] = crackReinf[f] = 0;
        out.crackRestraintMin[f] = out.crackReinforcement[f] = 0;
        out.crackSet[f] = -1;
        out.crackSteelStress[f] = out.crackLimitDiameter[f] = 0;
        for (double& v : out.crackFaceValues[f]) v = 0;
        out.crackLimitSpacing[f] = out.crackAceff[f] = 0;
        out.crackMinAct[f] = out.crackMinAceff[f] = out.crackMinKc[f] = 0;
        out.crackMinMcr[f] = out.crackMinSigma[f] = 0;
    }
    for (double& v : out.crackSectionValues) v = 0;
    out.crackRestraintForce = 0;
    double entry[4] = {0, 0, 0, 0}, required[4] = {0, 0, 0, 0}, stress[4] = {0, 0, 0, 0};
    Crack_Face faceValues[4] = {};
    int governing[4] = {-1, -1, -1, -1};
    // With required starting from the given areas, reinf comes out unchanged if no set is checked
    // and no minimum applies.
    for (int f = 0; f < n_b; ++f) entry[f] = required[f] = reinf[f];
    const Force_Set_List* sets = d->crack == 2 ? list : d->crack == 1 ? &d->sets : nullptr;

    Crack_Record r;
    Reset_Crack_Record(&r);
    r.kind = d->kind;
    r.symmetric = d->design_mode == 3;
    r.b = d->b, r.h = d->h, r.b2 = d->bf, r.t2 = d->hf, r.b3 = d->bu, r.t3 = d->hu;
    r.norm = &d->materials;
    r.method = d->crack_criterion;
    r.min_method = d->crack_criterion == 4 ? 1 : d->crack_criterion;
    r.k_mode = d->crack_option_a;
    r.min_load_kind = d->crack_min_reinf;
    r.crack_class = d->crack_class;
    r.bond = d->crack_option_b;
    r.duration = d->crack_option_c;
    r.k_height_only = Crack_Slab_Flag(d);
    r.iterate = d->crack_option;
    r.min_fct = d->crack_min_tensile;
    r.reduce_085 = d->crack_option_d;
    r.kzt = d->crack_tensile_factor < 0.001 ? 1.0 : d->crack_tensile_factor;
    // Falls back on the factor set just above, so the two lines must keep their order.
    r.kzt0 = d->crack_value_b > 0.001 ? d->crack_value_b : r.kzt;
    // The widths are assigned crosswise to their numbers: side a, the bottom one, takes
    // crack_width_2.
    r.w_a = d->crack_width_2;
    r.w_b = d->crack_width_1;
    // A load duration of 2 and above takes the section's own k_t; without one (below 0.001) the
    // kind fails on face 0 rather than check with k_t = 0.
    r.kt_user = d->crack_kt_user;
    // Written as a negated comparison, so a value that is not a number fails as well.
    if (r.duration >= 2 && !(r.kt_user >= 0.001)) {
        reinf[0] = -1.0;
        return 1;
    }

    const bool restraint = d->crack_criterion >= 1 && d->crack_min_reinf <= 1;
    if (restraint) {
        const double force = Crack_Restraint_Force(d);
        // The loop counts faces while the check handles a whole direction, so a direction is run
        // for each of its faces. Forces and areas are set to zero every time, which leaves the
        // restraint force as the sole action.
        for (int i = 0; i < n_b; ++i) {
            const int k = Area_Kind(d) && i >= 2 ? 2 : 0;
            r.N_restraint = force;
            r.N = r.M = 0;
            r.As_a = r.As_b = 0;
            Crack_Direction(d, k, &r);
            CrackWidthCheck(&r);
            if (r.min_As[0] < -0.1) {
                // The check could not determine the minimum: its code stands for the direction's
                // first face, whatever a stored value says, and the merge reports it.
                minimum[k] = r.min_As[0];
                continue;
            }
            if (r.min_fct_out > 0.001) {
                out.crackSectionValues[0] = r.min_k_out;
                out.crackSectionValues[1] = r.min_fct_out;
                out.crackRestraintForce = force;
                for (int s = 0; s < 2; ++s) {
                    const double v = r.min_As[s];
                    double& stored = minimum[k + s];
                    // A failure code stored earlier is not covered by a later ordinary value; the
                    // merge at the end depends on finding it.
                    if (stored < -0.1) continue;
                    // The direction's first run sets the value, and the later ones can only raise
                    // it.
                    stored = i == k ? v : std::max(stored, v);
                    out.crackMinAct[k + s] = r.min_Act[s];
                    out.crackMinAceff[k + s] = r.min_Aceff[s];
                    out.crackMinKc[k + s] = r.min_kc[s];
                    out.crackMinMcr[k + s] = r.min_Mcr[s];
                    out.crackMinSigma[k + s] = r.min_sigma[s];
                }
            }
        }
    }

    bool ran = false, failed = false;
    if (d->crack_width_limit && sets && sets->items && sets->count >= 1) {
        // The section's own sets are scaled by the service factor, while the caller's list is
        // taken as given.
        const double factor = sets == &d->sets ? Service_Force_Factor() : 1.0;
        bool started[4] = {false, false, false, false};
        for (int i = 0; i < sets->count && !failed; ++i) {
            double N = 0, M = 0;
            Calc15_Set_Forces(d, sets, i, factor, &N, &M);
            if (d->kind == 3) M = std::fabs(M);
            // Written before the check, so after a failure the caller finds the forces of the
            // failing set, otherwise those of the last set looked at.
            if (forces) forces[0] = N, forces[1] = M;
            const int k = Calc15_Set_Face(d, i, n_a, n_b);
            Crack_Direction(d, k, &r);
            // Without a bar diameter on either side the set is left out; if this holds for all
            // sets, ran stays false and crackReinf remains 0.
            if (r.ds_a < 0.001 && r.ds_b < 0.001) continue;
            r.N_restraint = N;
            r.N = N, r.M = M;
            r.As_a = entry[k], r.As_b = entry[k + 1];
            CrackWidthCheck(&r);
            ran = true;
            for (int s = 0; s < 2 && !failed; ++s) {
                const double As = s ? r.As_b : r.As_a;
                if (As < -0.1) {
                    // If the minimum of face 0 has failed too, its code takes precedence over the
                    // one from this set.
                    if (minimum[0] < -0.1) reinf[0] = Failed_Minimum(minimum[0]);
                    else reinf[0] = crackReinf[0] = As;
                    failed = true;
                }
            }
            if (failed) break;
            for (int s = 0; s < 2; ++s) {
                const int f = k + s;
                const double As = s ? r.As_b : r.As_a;
                const double sigma = s ? r.sigma_b : r.sigma_a;
                const double ds = s ? r.ds_b : r.ds_a;
                bool take = false, all = true;
                // A set governs a face if it is the first, if it needs at least 0.001 more area
                // with the steel in tension, or if it needs the same area at a higher stress. In
                // the last case only the stress values change: 8.0005 after 8.000 with 260 against
                // 240 keeps the area of 8.000.
                if (!started[f]) take = true;
                else if (sigma > 0.001 && As >= required[f] + 0.001) take = true;
                else if (std::fabs(As - required[f]) < 0.001 && std::fabs(sigma) > 0.001 && sigma > stress[f])
                    take = true, all = false;
                if (!take) continue;
                started[f] = true;
                if (all) required[f] = As;
                limitDiameter[f] = ds;
                stress[f] = sigma;
                faceValues[f] = Crack_Face_Values(r, s);
                governing[f] = i;
                if (r.fct_eff > 0.001) out.crackSectionValues[2] = r.fct_eff;
            }
        }
    }

    if (!failed) {
        if (ran)
            for (int f = 0; f < n_b; ++f) crackReinf[f] = required[f];
        for (int f = 0; f < n_b; ++f) reinf[f] = required[f];
        if (restraint)
            for (int f = 0; f < n_b; ++f) {
                // A failed minimum replaces the face's area by a code and ends the merge, so the
                // faces after it keep their area from the force sets.
                if (minimum[f] < -0.1) {
                    reinf[f] = Failed_Minimum(minimum[f]);
                    break;
                }
                // The minimum raises a face but does not lower it. Its index is recorded as 0, the
                // same as that of the first set.
                if (reinf[f] > -0.1 && reinf[f] < minimum[f]) {
                    reinf[f] = minimum[f];
                    governing[f] = 0;
                }
            }
    }

    for (int f = 0; f < n_b; ++f) {
        // Caps the limit diameter at 99.0 in the caller's array as well as in the results.
        limitDiameter[f] = std::min(limitDiameter[f], 99.0);
        out.crackLimitDiameter[f] = limitDiameter[f];
        out.crackRestraintMin[f] = minimum[f];
        out.crackReinforcement[f] = crackReinf[f];
        out.crackSteelStress[f] = stress[f];
        for (int v = 0; v < 4; ++v) out.crackFaceValues[f][v] = faceValues[f].values[v];
        out.crackLimitSpacing[f] = faceValues[f].spacing;
        out.crackAceff[f] = faceValues[f].aceff;
        // A face the kind did not raise has no governing set; a failure code lies below the
        // entry value, so a failed face 0 has none either.
        int g = governing[f];
        // Only real indices are divided: integer division would turn the -1 for no governing set
        // into 0, the first group, as soon as na is above 1.
        if (g >= 0) g /= na;
        if (reinf[f] < entry[f] + 0.001) g = -1;
        out.crackSet[f] = g;
    }
    return reinf[0] < -0.1 ? 1 : 0;
}
