// Fatigue kind of the generation-21 check.
#include "fatigue21.h"

#include "creep.h"
#include "kind21.h"
#include "nadec2.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Number of stress items read per combination from result + KIND21_STRESS. The envelope vectors
// have this length, so the item runs of the layers and concrete groups must end below it.
const int ITEMS = 256;

// Compares v[1] to v[3], and v[9] and v[10] only when shear counts, with an absolute tolerance of
// 0.001. Sets that differ only in other entries pass as equal and give no range.
bool same_forces(const Calc21_Force_Set& a, const Calc21_Force_Set& b, bool shear) {
    for (int v = 1; v <= 3; v++)
        if (std::fabs(a.v[v] - b.v[v]) > 0.001) return false;
    if (shear)
        for (int v = 9; v <= 10; v++)
            if (std::fabs(a.v[v] - b.v[v]) > 0.001) return false;
    return true;
}

// A ratio just above 1 is written as 1.
double rounded_ratio(double r) { return r > 1.0 && r < 1.001 ? 1.0 : r; }

} // namespace

// Solves the section for the combinations, keeps the highest and lowest stress of each item,
// raises layers whose range is too large and repeats until nothing more is raised. The concrete
// check and the shear result follow. Returns 0 on success and 1 on failure, where areas[0] or
// a_sw_required is negative. Codes -1, -2 and -4 stand for a failed solution, exhausted passes or
// too much steel, and a failed or fully capped raising.
int Calc_Fatigue_Reinforcement_21(Calc21_Record* rec, const Calc21_Force_List* list, int further, int extra,
                                  Querschnittsgruppe** table, double* areas, double* force, double* result) {
    if (!rec || !areas || !force || !result) return 1;
    Material_Set& m = rec->materials;
    Calc21_Fatigue& o = rec->fatigue;
    if (m.concreteCount < 1 || !m.concretes) {
        areas[0] = -1.0;
        return 1;
    }
    Concrete_Material& concrete = m.concretes[0];
    // 1. Code values for the duration of the call.
    const double savedGc = m.gamma_c, savedGs = m.gamma_s, savedAlpha = concrete.alpha_cc;
    const double gs = o.gamma_s_fat > 0.001 ? o.gamma_s_fat : 1.0;
    const double gc = o.gamma_c_fat > 0.001 ? o.gamma_c_fat : 1.0;
    m.gamma_c = gc, m.gamma_s = gs;
    const int code = Kind21_Code_Index(&m);
    const NadEc2Params* annex = m.annex;
    const double lambda = 1.0; // the annex record holds no separate factor of the steel range
    // The permissible range is scaled by 1000 to match the layer stresses, just as fyd is further
    // down.
    double Ds = 1000.0 * o.delta_sigma_rsk, Dw = o.delta_sigma_stirrup;
    bool shear = o.shear != 0;
    double fcdFat = 1.0;
    if (code == 0) {
        shear = false;
    } else {
        Ds /= gs, Dw /= gs;
        // The order decides: code 3 wins, then the bridge part, then the general part with its
        // separate value for lightweight concrete. Without an annex record 0.85 stays.
        double alpha = 0.85;
        if (code == 3) alpha = 1.0;
        else if (m.en1992_2) alpha = annex ? annex->alpha_cc_bridge : 0.85;
        else if (m.en1992_1_1) alpha = annex ? (concrete.lightweight ? annex->alpha_lcc : annex->alpha_cc) : 0.85;
        concrete.alpha_cc = alpha;
        const double k1 = annex ? (m.en1992_2 ? annex->k1_fatigue_bridge : annex->k1_fatigue) : 0.85;
        const double bcc = Get_Strength_Development(0, o.t0 < 1 ? 28.0 : o.t0);
        const double fck = concrete.fck;
        // With k1 0.85, bcc 1, alpha 0.85, fck 30 and gc 1.5 this gives 0.85 * 17 * 0.88 = 12.72.
        fcdFat = k1 * bcc * (alpha * fck / gc) * (1.0 - fck / 250.0);
    }
    Kind21_Frame f{};
    f.rec = rec, f.table = table, f.further = further, f.extra = extra, f.force = force, f.result = result;
    f.linear_factor = 1.0;
    f.recovery = o.iterate != 0;
    int rc = 0;
    // A failure code goes into A[0] before Kind21_End, and the verdict is read from areas[0] after
    // it, so the order matters. finish(0) still returns 1 if a_sw_required was set to -1.
    auto finish = [&](int c) {
        if (c) f.A[0] = c;
        Kind21_End(&f, areas, c);
        m.gamma_c = savedGc, m.gamma_s = savedGs, concrete.alpha_cc = savedAlpha;
        return areas[0] < -0.1 || o.a_sw_required < -0.1 ? 1 : 0;
    };
    // 2. Working areas and cleared results.
    Kind21_Begin(&f, areas, true);
    for (int i = 0; i < f.n; i++)
        for (int v = 15; v <= 18; v++) Layer_Value(rec, i, v) = 0.0;
    o.f_cd_fat = fcdFat;
    o.concrete_sigma[0] = o.concrete_sigma[1] = 0.0;
    o.concrete_e_max = o.concrete_limit = o.concrete_ratio = 0.0;
    o.a_sw_required = 0.0;
    o.strut_ratio = 0.0;
    o.status = 0.0;
    for (auto& d : o.stirrup_extremes) d[0] = d[1] = 0.0;
    for (auto& d : o.strut_extremes) d[0] = d[1] = 0.0;
    // Neither check is asked for: the cleared results stand and the call counts as successful.
    // Code 0 goes on regardless of these two switches.
    if (code != 0 && !o.steel && !o.concrete) {
        m.gamma_c = savedGc, m.gamma_s = savedGs, concrete.alpha_cc = savedAlpha;
        return 0;
    }
    // 3. List.
    const Calc21_Force_List* L = nullptr;
    bool composed = false;
    // Mode 2 takes the caller's list, mode 1 the record's main list, whose sets are marked as
    // composed for Combination_Forces. Another mode leaves status -3 but returns 0.
    if (o.list_mode == 2) L = list;
    else if (o.list_mode == 1) L = &rec->main_list, composed = true;
    else {
        o.status = -3.0;
        m.gamma_c = savedGc, m.gamma_s = savedGs, concrete.alpha_cc = savedAlpha;
        return 0;
    }
    const int count = L && L->sets ? L->count : 0;
    // A range needs two states. The -1 set here makes finish(0) return 1.
    if (count < 2) {
        o.a_sw_required = -1.0;
        return finish(0);
    }
    for (int i = 0; i < f.n; i++) Layer_Value(rec, i, 15) = Layer_Value(rec, i, 16) = 0.0;
    bool ranges = false;
    // Neighbours are compared in a ring, the last with the first, and one difference is enough. If
    // the sets are equal throughout, the loop below is skipped and nothing is raised.
    for (int c = 0; c < count && !ranges; c++) ranges = !same_forces(L->sets[c], L->sets[(c + 1) % count], shear);
    const double Ac = rec->Ac;
    std::vector<double> hi(ITEMS), lo(ITEMS);
    for (int pass = 0; ranges; pass++) {
        // 4. Extremes over the combinations.
        if (pass > 999) return finish(-2);
        if (Kind21_Sum(&f) > 10000.0 * Ac) return finish(-2);
        f.S = Kind21_Sum(&f);
        // The areas may have been raised in the previous pass, so groups and layer parameters are
        // set up again before solving.
        Kind21_Concrete_Groups(&f);
        Set_Layer_Group_Parameters(&f);
        std::fill(hi.begin(), hi.end(), -KIND21_HUGE);
        std::fill(lo.begin(), lo.end(), KIND21_HUGE);
        int evaluated = 0;
        for (int c = 0; c < count; c++) {
            double F[3];
            if (!Combination_Forces(rec, &L->sets[c], composed, 1.0, F)) {
                // A combination without forces counts as a stress-free state: it pulls the
                // envelope to include 0 but is not counted as evaluated.
                for (int p = 0; p < ITEMS; p++) hi[p] = std::max(hi[p], 0.0), lo[p] = std::min(lo[p], 0.0);
                continue;
            }
            rc = Solve_Combination_Strain_State(&f, F);
            if (rc < 0) return finish(-1);
            evaluated++;
            const double* st = result + KIND21_STRESS;
            for (int p = 0; p < ITEMS; p++) hi[p] = std::max(hi[p], st[p]), lo[p] = std::min(lo[p], st[p]);
        }
        if (!evaluated) break;
        Kind21_Positions(&f);
        // 5. Governing item of every layer.
        double smax[64] = {}, smin[64] = {};
        for (int i = 0; i < f.n; i++) {
            // The item with the largest range governs, not the one with the highest stress, and
            // its two extremes stay together. Of items (200, 150) and (120, 20) the second is
            // kept, with range 100. Starting at -1 lets an item with range 0 be accepted.
            double range = -1.0;
            for (int p = f.layer_first[i]; p >= 0 && p < f.layer_first[i] + f.layer_count[i]; p++)
                if (hi[p] - lo[p] > range) range = hi[p] - lo[p], smax[i] = hi[p], smin[i] = lo[p];
            const Steel_Material* s = Kind21_Steel(rec, i);
            // Stresses are cut at the design yield stress. A layer without steel material gets the
            // limit 0 and so reports no stress.
            const double lim = s ? 1000.0 * s->fyd : 0.0;
            smax[i] = std::clamp(smax[i], -lim, lim);
            smin[i] = std::clamp(smin[i], -lim, lim);
            if (f.A[i] < 0.001) smax[i] = smin[i] = 0.0;
            // Values 15 and 16 keep the stresses of the first pass, while 17 and 18 are
            // overwritten in later passes.
            if (pass == 0) Layer_Value(rec, i, 15) = lambda * smax[i], Layer_Value(rec, i, 16) = lambda * smin[i];
            Layer_Value(rec, i, 17) = lambda * smax[i];
            Layer_Value(rec, i, 18) = lambda * smin[i];
        }
        // 6. Raising.
        const bool raise = code == 0 ? o.iterate != 0 : o.steel && o.iterate != 0;
        if (raise && Ds > 0.0) {
            int capped = 0, raised = 0;
            for (int i = 0; i < f.n; i++) {
                // The ratio is the stress range over the permissible one. A negative step is a
                // failure, 1 means raised, 2 raised and capped, more than 2 capped without a
                // raise.
                const int step = Kind21_Raise_Layer(&f, i, lambda * (smax[i] - smin[i]) / Ds, pass);
                if (step < 0) return finish(-4);
                if (step >= 2) capped++;
                if (step == 1 || step == 2) raised++;
            }
            if (capped == f.n && f.n > 0) return finish(-4);
            // With iterate 2 the areas are raised once and not solved again, so values 17 and 18
            // and the concrete check belong to the areas before the raise.
            if (raised && o.iterate != 2) {
                if (rec->uniform_layers < 1) {
                    // Without separate uniform layers the filled layers take the largest area: 4,
                    // 6 and 0 become 6, 6 and 0.
                    double largest = 0.0;
                    for (int i = 0; i < f.n; i++) largest = std::max(largest, f.A[i]);
                    for (int i = 0; i < f.n; i++)
                        if (f.A[i] > 0.001) f.A[i] = largest;
                }
                continue;
            }
        }
        if (code == 0) return finish(0);
        // 7. Concrete over the items of the concrete groups.
        if (o.concrete) {
            std::vector<std::pair<int, int>> runs = {{f.concrete_first, f.concrete_count}};
            if (rec->kind == 4)
                for (int k = 0; k < further && k < 64; k++) runs.push_back({f.further_first[k], f.further_count[k]});
            const double capLimit = concrete.fck < 54.9 ? 0.9 : 0.8;
            double best = -KIND21_HUGE;
            for (const auto& run : runs)
                for (int p = run.first; p >= 0 && p < run.first + run.second; p++) {
                    // Compression is negative and tension is cut to 0, so s1 is the smallest and
                    // s2 the largest compression of the item.
                    const double s1 = std::min(hi[p], 0.0), s2 = std::min(lo[p], 0.0);
                    const double emax = 0.001 * -s2 / fcdFat;
                    double ratio, limit;
                    if (o.concrete_method == 0) {
                        // The guard on s2 avoids dividing by 0. For s1 = -2000, s2 = -8000 and
                        // fcdFat 12.716 the sum is 0.629 + 0.371 = 1.0003, which rounded_ratio
                        // stores as 1.
                        ratio = emax + (s2 < -0.001 ? 3.0 / 7.0 * std::sqrt(1.0 - s1 / s2) : 0.0);
                        limit = 1.0;
                    } else {
                        // The limit 0.5 + 0.45 sigma_min / f_cd,fat is bounded by 0.9 (0.8 from C55).
                        limit = std::min(0.5 + 0.00045 * -s1 / fcdFat, capLimit);
                        ratio = emax / limit;
                    }
                    if (ratio > best) {
                        best = ratio;
                        o.concrete_sigma[0] = -s1, o.concrete_sigma[1] = -s2;
                        o.concrete_e_max = o.concrete_method == 0 ? ratio : emax;
                        o.concrete_limit = limit;
                    }
                }
            // If no item was visited, best is untouched and the ratio keeps its cleared 0.
            if (best > -KIND21_HUGE) o.concrete_ratio = rounded_ratio(best);
        }
        break;
    }
    if (code == 0) return finish(0);
    // 8. Shear.
    if (f.A[0] >= 0.0) {
        if (o.shear_status_in < -0.1) {
            o.a_sw_required = -1.0;
        } else {
            o.a_sw_required = o.a_sw_in;
            // The stirrup and strut ranges are not checked by this kind: asked for, the required
            // stirrup area is marked as not verified rather than passed unchecked.
            if (shear && !(o.a_sw_in < -0.001 || (o.a_sw_in < 0.001 && !o.concrete))) o.a_sw_required = -1.0;
        }
    }
    return finish(0);
}
