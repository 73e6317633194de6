// Stress-limitation kind of the generation-21 check and its stress envelope.
#include "stbnch/gen21/stress21.h"

#include "stbnch/gen21/kind21.h"
#include "vemoextr/sections/querschnitt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// One saved law per distinct line. The block is the parameter set as it stood before the swap, so
// writing it back through the same group undoes the linear mode.
struct SavedLaw {
    Querschnittsgruppe* group;
    double block[LINE_BLOCK_SIZE];
};

// Linear law of the uncracked section on the concrete groups (step 4); the blocks are kept.
void linear_laws(Kind21_Frame& f, std::vector<SavedLaw>& saved) {
    // Groups are gathered from the record's slots: slot 0 for the first concrete, a run from slot
    // 1 for the further ones, slot 4 for the extra group and, if slot 5 is set, one per layer from
    // there.
    const Calc21_Record* r = f.rec;
    const Concrete_Material& c = r->materials.concretes[0];
    std::vector<Querschnittsgruppe*> groups = {Kind21_Group(&f, r->slots[0])};
    for (int k = 0; k < f.further; k++) groups.push_back(Kind21_Group(&f, r->slots[1] + k));
    if (f.extra) groups.push_back(Kind21_Group(&f, r->slots[4]));
    if (r->slots[5] > 0)
        for (int i = 0; i < f.n; i++) groups.push_back(Kind21_Group(&f, r->slots[5] + i));
    double first[LINE_BLOCK_SIZE];
    // Read before the loop, because the first iteration already replaces the line of this group.
    // All groups then start from the same original parameters and not from a law that was changed
    // on the way.
    Get_Group_Line_Parameters(first, groups[0]);
    const double eu = c.eps_cu;
    for (Querschnittsgruppe* g : groups) {
        if (!g || !g->line) continue;
        bool seen = false;
        // Groups can share one line. Saving it a second time would store the linear law as if it
        // were the original, and the restore would then write that back last.
        for (const SavedLaw& s : saved) seen = seen || s.group->line == g->line;
        if (seen) continue;
        SavedLaw s{g, {}};
        Get_Group_Line_Parameters(s.block, g);
        saved.push_back(s);
        double b[LINE_BLOCK_SIZE];
        std::memcpy(b, first, sizeof b);
        // The same stress size at the strains eu and -eu, with exponent 1, gives a straight line
        // of slope Ecm on both sides of zero, so the concrete carries tension too and stays
        // uncracked.
        b[LP_BETA_D] = b[LP_BETA_Z] = -eu * c.Ecm;
        b[LP_EPS_D] = eu;
        b[LP_EPS_Z] = -eu - (Design_Mode_Word == 2 ? 0.0 : 1e-6);
        b[LP_EPS_U] = eu;
        b[LP_EPS_V] = 0.0;
        b[LP_EXPONENT] = 1.0;
        b[LP_STEIGUNG] = 0.0;
        Exchange_Group_Line_Parameters(nullptr, g, b);
    }
}

void restore_laws(const std::vector<SavedLaw>& saved) {
    for (const SavedLaw& s : saved) Exchange_Group_Line_Parameters(nullptr, s.group, s.block);
}

// Design strength of layer i's steel in MN/m². Layers beyond the steel table take its last entry;
// without steels the result is 0, which clamps the layer's stresses to 0 in the caller.
double steel_ftd(const Calc21_Record* r, int i) {
    const int n = r->materials.steelCount;
    if (n < 1 || !r->materials.steels) return 0.0;
    return r->materials.steels[std::min(i, n - 1)].ftd;
}

} // namespace

int Calc_Stress_Reinforcement_21(Calc21_Record* rec, const Calc21_Force_List* list, int further, int extra,
                                 Querschnittsgruppe** table, double* areas, double* force, double* result) {
    if (!rec || !areas || !force || !result) return 1;
    Kind21_Frame f{};
    f.rec = rec, f.table = table, f.further = further, f.extra = extra, f.force = force, f.result = result;
    f.linear_factor = 1.0;
    Kind21_Begin(&f, areas, true);
    // Cleared before the mode is tested, so a run with the kind switched off returns 0 with zero
    // results and not with those of an earlier run.
    for (int i = 0; i < f.n; i++)
        for (int v = 19; v <= 22; v++) Layer_Value(rec, i, v) = 0.0;
    for (double& s : rec->stress_results) s = 0.0;
    const Calc21_Stress& o = rec->stress;
    if (o.mode < 1 || o.mode > 3) return 0;
    const bool composed = o.mode == 1;
    const Calc21_Force_List* L = composed ? &rec->main_list : list;
    if (!L || L->count < 1 || !L->sets) return 0;
    if (rec->materials.concreteCount < 1 || !rec->materials.concretes) {
        areas[0] = -1.0;
        return 1;
    }
    // Limits go from MN/m² to kN/m² and get their sign here whatever sign the record holds: 400
    // becomes T = 400000, 15 becomes C = -15000. A switched-off limit is 0, which the tests
    // further down skip.
    const double T = o.tension_switch ? 1000.0 * std::fabs(o.steel_limit) : 0.0;
    const double C = o.compression_switch ? -1000.0 * std::fabs(o.concrete_limit) : 0.0;
    const bool linear = o.linear == 1;
    std::vector<SavedLaw> saved;
    if (linear) {
        linear_laws(f, saved);
        const double Es = rec->materials.steelCount > 0 && rec->materials.steels ? rec->materials.steels[0].Es : 0.0;
        // On a steel stiffness Es the factor 1 - Ecm/Es leaves Es - Ecm, and -Ecm/Es leaves just
        // -Ecm. With Ecm 33000 and Es 200000 the ratio is 0.165 and the factors are 0.835 and
        // -0.165.
        const double ratio = Es > 0.0 ? rec->materials.concretes[0].Ecm / Es : 0.0;
        if (o.displaced == 2) f.linear_factor = 1.0 - ratio;
        else if (o.displaced == 1) f.linear_factor = -ratio;
        else f.layers_off = true;
    }
    Kind21_Concrete_Groups(&f);
    f.recovery = o.iterate != 0;
    f.skip_factor = o.mode == 3;
    f.clear_forces = true;
    // For other section kinds the combinations are still solved, so a missing strain state is
    // reported, but no stresses are gathered.
    const bool collect = rec->kind == 0 || rec->kind == 1 || rec->kind == 2 || rec->kind == 4;
    const double Ac = rec->Ac;
    double smax[64], smin[64];
    int scomb[64];
    // Single way out once the laws may have been swapped; a plain return below this point would
    // leave the linear laws in the section. A code other than 0 goes into the first area and turns
    // the return value into 1.
    auto finish = [&](int c) {
        if (c) f.A[0] = c;
        restore_laws(saved);
        Kind21_End(&f, areas, c);
        return c ? 1 : 0;
    };
    for (int pass = 0;; pass++) {
        if (pass > 999) return finish(-2);
        // Ac is in m² and the areas are in cm², so the bound is the concrete area itself: 0.15 m²
        // allows 1500 cm² of steel.
        if (Kind21_Sum(&f) > 10000.0 * Ac) return finish(-2);
        f.S = Kind21_Sum(&f);
        for (int i = 0; i < f.n; i++) smax[i] = -KIND21_HUGE, smin[i] = KIND21_HUGE, scomb[i] = -1;
        double cmin = KIND21_HUGE, cmax = linear ? -KIND21_HUGE : 0.0;
        int ccomb = -1;
        // Needed in every pass, since the areas in f.A may have been raised at the end of the
        // previous one.
        Set_Layer_Group_Parameters(&f);
        Kind21_Positions(&f);
        int evaluated = 0;
        for (int c = 0; c < L->count; c++) {
            double F[3];
            if (!Combination_Forces(rec, &L->sets[c], composed, 1.0, F)) {
                // A combination without forces to solve counts as a stress of 0 in every extreme,
                // but not as evaluated. If no combination is evaluated, the run ends with success
                // and the zero results set at the start.
                for (int i = 0; i < f.n; i++) smax[i] = std::max(smax[i], 0.0), smin[i] = std::min(smin[i], 0.0);
                cmin = std::min(cmin, 0.0);
                cmax = std::max(cmax, 0.0);
                continue;
            }
            const int rc = Solve_Combination_Strain_State(&f, F);
            if (rc < 0) return finish(-1);
            evaluated++;
            if (!collect) continue;
            Kind21_Positions(&f);
            const double* st = result + KIND21_STRESS;
            // A negative first index means there are no points, and the loop ends at once. The
            // strict comparison keeps the earliest combination when several give the same stress.
            for (int p = f.concrete_first; p >= 0 && p < f.concrete_first + f.concrete_count; p++) {
                if (st[p] < cmin) cmin = st[p], ccomb = c;
                if (linear && st[p] > cmax) cmax = st[p];
            }
            for (int i = 0; i < f.n; i++)
                for (int p = f.layer_first[i]; p >= 0 && p < f.layer_first[i] + f.layer_count[i]; p++) {
                    if (st[p] > smax[i]) smax[i] = st[p], scomb[i] = c;
                    smin[i] = std::min(smin[i], st[p]);
                }
        }
        if (!evaluated) return finish(0);
        for (int i = 0; i < f.n; i++) {
            const double lim = 1000.0 * steel_ftd(rec, i);
            smax[i] = std::clamp(smax[i], -lim, lim);
            smin[i] = std::clamp(smin[i], -lim, lim);
            if (f.A[i] > 0.001) {
                // Values 19 and 21 keep the stresses of the first pass, while 20 and 22 are
                // overwritten until the last one. Layers of 0.001 cm² or less are not written.
                if (pass == 0) Layer_Value(rec, i, 19) = smax[i], Layer_Value(rec, i, 21) = smin[i];
                Layer_Value(rec, i, 20) = smax[i];
                Layer_Value(rec, i, 22) = smin[i];
            }
            // Only after the signed value has been stored: a compressed layer must not enter the
            // tension check with a negative utilisation.
            if (smax[i] < 0.0) smax[i] = 0.0;
        }
        if (cmin == KIND21_HUGE) cmin = 0.0;
        if (cmax == -KIND21_HUGE) cmax = 0.0;
        if (pass == 0) rec->stress_results[1] = cmin;
        rec->stress_results[0] = cmin;
        rec->stress_results[2] = cmax;
        if (o.mode == 3 || o.iterate == 0) return finish(0);
        // Steel tension.
        if (T > 0.001) {
            if (f.n == 0) return finish(-4);
            if (linear) {
                int set = 0;
                for (int i = 0; i < f.n; i++) {
                    // Linear mode never raises areas, so one overstressed layer decides the
                    // result.
                    if (f.A[i] > 0.001 && smax[i] / T > 1.0 + KIND21_TINY) return finish(-6);
                    const double top = rec->layers[i].current_area;
                    if (f.A[i] > top + 0.001) f.A[i] = top, set++;
                }
                if (set == f.n) return finish(-4);
            } else {
                int capped = 0, raised = 0;
                for (int i = 0; i < f.n; i++) {
                    const double top = rec->layers[i].current_area;
                    // Taken before the call, which may change the area. Step 1 counts as raised, 3
                    // or more as capped and 2 as both; a negative step ends the run with -4.
                    const bool atTop = f.A[i] > top - 0.001;
                    const int step = Kind21_Raise_Layer(&f, i, smax[i] / T, pass);
                    if (step < 0) {
                        rec->row_index[i][1] = scomb[i] + 1;
                        return finish(-4);
                    }
                    // Combination indices are stored one-based, so a layer without a governing
                    // combination gets 0.
                    if (atTop || step == 1 || step == 2) rec->row_index[i][1] = scomb[i] + 1;
                    if (step >= 2) capped++;
                    if (step == 1 || step == 2) raised++;
                }
                if (capped == f.n) return finish(-4);
                // Any raise starts a new pass, so the concrete is checked only once the steel
                // tension needs no further raise. With iterate 2 the run stops after this one
                // step, and the stored stresses belong to the areas before it.
                if (raised) {
                    if (o.iterate == 2) return finish(0);
                    continue;
                }
            }
        }
        // Concrete compression.
        if (C < -0.001) {
            // Both values are negative, so the ratio is a utilisation: -18000 / -15000 = 1.2.
            const double fr = cmin / C;
            if (linear) return finish(fr > 1.0 + KIND21_TINY ? -6 : 0);
            if (fr <= 1.0 + KIND21_TINY) return finish(0);
            bool anyLow = false;
            for (int i = 0; i < f.n; i++) anyLow = anyLow || smin[i] <= 0.001;
            int capped = 0;
            for (int i = 0; i < f.n; i++) {
                // Layers that see compression are raised. If there are none, or uniform_layers is
                // below 1, all are.
                const bool part = smin[i] < 0.001 || !anyLow || rec->uniform_layers < 1;
                const double top = rec->layers[i].current_area;
                if (part) {
                    double a;
                    // A factor cannot make an empty layer grow, so it starts at 0.1 cm².
                    if (f.A[i] < 0.001) {
                        a = 0.1;
                    } else if (pass == 0 && fr > 1.1) {
                        const double step = 0.1 / f.A[i];
                        // The first step is held to 10 % unless adding 0.1 cm² is more than the
                        // utilisation asks for: 5 cm² at 1.2 becomes 5.5, while 0.5 cm² at 1.15
                        // becomes 0.6.
                        a = f.A[i] * (step >= 0.0009999999999998899 && fr < step + 1.0 ? step + 1.0 : 1.1);
                    } else {
                        const double step = 0.1 / f.A[i];
                        // Later steps follow the utilisation but add at least 0.1 cm², or 0.1 %
                        // above 100 cm², so that each pass makes progress: 5 cm² becomes 5.25 at
                        // 1.05 and 5.1 at 1.01.
                        double g = step >= 0.0009999999999998899 ? step + 1.0 : 1.001;
                        if (fr >= g) g = fr;
                        if (f.A[i] > 10.0 * Ac && fr > 1.5) g = 1.5;
                        a = f.A[i] * g;
                    }
                    if (a >= top) a = top, capped++;
                    f.A[i] = a;
                    rec->row_index[i][1] = ccomb + 1;
                }
            }
            if (capped == f.n) return finish(-4);
            if (o.iterate == 2) return finish(0);
            continue;
        }
        return finish(0);
    }
}

int Calc_Stress_Envelope_21(double N, double My, double Mz, double* areas, Calc21_Record* rec, int further, int extra,
                            Querschnittsgruppe** table, double* force, double* result, double* smallestConcrete,
                            double* largestSteel, double* largestConcrete) {
    if (!rec || !areas) return 1;
    const Calc21_Stress saved = rec->stress;
    double results[3];
    std::memcpy(results, rec->stress_results, sizeof results);
    double rows[CALC21_LAYERS][4];
    int32_t index[CALC21_LAYERS];
    for (int i = 0; i < CALC21_LAYERS; i++) {
        // The called kind overwrites the stress results, these four columns and the second
        // combination index, so they are set aside together with the stress settings.
        for (int v = 0; v < 4; v++) rows[i][v] = rec->rows[i][18 + v];
        index[i] = rec->row_index[i][1];
    }
    // Mode 3 reads the list passed in and returns after one pass, before either limit is looked
    // at. The record's linear setting still applies.
    rec->stress.mode = 3;
    rec->stress.steel_limit = rec->stress.concrete_limit = 3.4028235e35;
    // One combination of its own: the record's stress list is never written.
    Calc21_Force_Set one{};
    one.v[1] = N, one.v[2] = My, one.v[3] = Mz;
    const Calc21_Force_List list{0, 1, &one};
    // Works on a copy, because a failure writes its code into the first area and the caller's
    // areas must then stay unchanged.
    double own[64] = {};
    const int n = std::clamp(rec->layer_count, 0, KIND21_MAX_LAYERS);
    std::copy(areas, areas + n, own);
    const int rc = Calc_Stress_Reinforcement_21(rec, &list, further, extra, table, own, force, result);
    if (rc == 0) {
        // The outputs have to be read before the record is put back below.
        if (smallestConcrete) *smallestConcrete = rec->stress_results[0];
        if (largestConcrete) *largestConcrete = rec->stress_results[2];
        for (int i = 0; i < n && largestSteel; i++) largestSteel[i] = Layer_Value(rec, i, 20);
        std::copy(own, own + n, areas);
    } else {
        if (smallestConcrete) *smallestConcrete = 0.0;
        if (largestConcrete) *largestConcrete = 0.0;
        for (int i = 0; i < n && largestSteel; i++) largestSteel[i] = 0.0;
    }
    rec->stress = saved;
    std::memcpy(rec->stress_results, results, sizeof results);
    for (int i = 0; i < CALC21_LAYERS; i++) {
        for (int v = 0; v < 4; v++) rec->rows[i][18 + v] = rows[i][v];
        rec->row_index[i][1] = index[i];
    }
    return rc;
}
