// Further check chain and per-layer summary of the generation-21 check engine.
#include "stbnch/gen21/chain21.h"

#include "stbnch/gen21/crack21.h"
#include "stbnch/gen21/fatigue21.h"
#include "stbnch/gen21/lawscale.h"
#include "stbnch/gen21/layerstep.h"
#include "stbnch/gen21/stress21.h"

#include <algorithm>
#include <cmath>

namespace {

bool Failed_Set(uint32_t flags) { return (flags & (0x2u | 0x8u | 0x10u | 0x40u | 0x80u)) != 0; }

// The analysis laws of the material set on the role groups of the section, or the set's own
// laws back (restore). A layer beyond the steels of the set keeps the law it was built with.
void Section_Laws(Calc21_Record* rec, const Engine21_Context* e, bool restore) {
    const int n = std::min(std::clamp(rec->layer_count, 0, CALC21_LAYERS), rec->materials.steelCount);
    const int* s = rec->slots;
    if (restore)
        Restore_Check_Section_Laws(&rec->materials, e->table, s[0], s[1], e->further, s[2], n, s[4], e->extra, s[5]);
    else
        Set_Check_Section_Laws(&rec->materials, e->table, s[0], s[1], e->further, s[2], n, s[4], e->extra, s[5], 0,
                               0);
}

bool Any_Negative(const double* areas, int n) {
    for (int i = 0; i < n; i++)
        if (areas[i] < 0.0) return true;
    return false;
}

// Marks every layer's column of a kind that could not serve the section with its code.
void Mark_Column(Calc21_Record* rec, int n, int column, double value) {
    for (int i = 0; i < n; i++) rec->summary[i][column] = value;
}

// The stress limitation over its list, then every set alone with the required areas: a set
// whose steel or concrete stress exceeds a limit starts the limitation again from the areas it
// required, at most CHAIN21_STRESS_REPEATS times. The rows of the layers keep the largest and
// smallest steel stress over the sets, the record the extreme concrete stresses.
int Stress_Limitation(Calc21_Record* rec, const Engine21_Context* e, int mode, double* areas, int n, int* runs) {
    const Calc21_Force_List* list = rec->stress.mode == 2 ? &rec->stress_list : &rec->main_list;
    const bool mainList = rec->stress.mode != 2;
    const double steelLimit = rec->stress.steel_limit, concreteLimit = rec->stress.concrete_limit;
    for (int repeats = 0;; repeats++) {
        ++*runs;
        const int rc = Calc_Stress_Reinforcement_21(rec, list, e->further, e->extra, e->table, areas, e->force,
                                                    e->result);
        if (rc != 0 || Any_Negative(areas, n)) return rc;
        for (int i = 0; i < n; i++) Layer_Value(rec, i, 20) = Layer_Value(rec, i, 22) = 0.0;
        rec->stress_results[0] = rec->stress_results[2] = 0.0;
        const bool test = repeats < CHAIN21_STRESS_REPEATS;
        bool again = false;
        for (int k = 0; k < (list->sets ? list->count : 0) && !again; k++) {
            const Calc21_Force_Set& set = list->sets[k];
            double N = set.v[1], My = set.v[2], Mz = set.v[3];
            if (mode == 4 && mainList && set.v[4] > 0.001)
                N += set.v[4] * set.v[5], My += set.v[4] * set.v[6], Mz += set.v[4] * set.v[7];
            double own[CALC21_LAYERS];
            std::copy(areas, areas + CALC21_LAYERS, own);
            double perLayer[CALC21_LAYERS] = {}, smallest = 0, largest = 0;
            if (Calc_Stress_Envelope_21(N, My, Mz, own, rec, e->further, e->extra, e->table, e->force, e->result,
                                        &smallest, perLayer, &largest) != 0)
                continue;
            for (int i = 0; i < n; i++) {
                Layer_Value(rec, i, 20) = std::max(Layer_Value(rec, i, 20), perLayer[i]);
                Layer_Value(rec, i, 22) = std::min(Layer_Value(rec, i, 22), perLayer[i]);
            }
            rec->stress_results[0] = std::min(rec->stress_results[0], smallest);
            rec->stress_results[2] = std::max(rec->stress_results[2], largest);
            if (!test) continue;
            if (steelLimit > 0.001)
                for (int i = 0; i < n; i++)
                    if (std::fabs(0.001 * perLayer[i]) > steelLimit) again = true;
            if (concreteLimit > 0.001 && 0.001 * smallest < -concreteLimit) again = true;
        }
        if (!again) return 0;
    }
}

} // namespace

int Check_Chain_21(Calc21_Record* rec, const Engine21_Context* e, int mode, int lastSafetyCode, int* stressRuns) {
    int runs = 0;
    if (stressRuns) *stressRuns = 0;
    if (!rec || !e) return 1;
    const int n = std::clamp(rec->layer_count, 0, CALC21_LAYERS);
    const int sets = rec->results && rec->main_list.sets ? rec->main_list.count : 0;
    const bool crackOn = rec->crack.check != 0;
    const bool fatigueOn = rec->fatigue.list_mode == 1 || rec->fatigue.list_mode == 2;
    const bool stressOn = rec->stress.mode == 1 || rec->stress.mode == 2;
    // 1. Failed sets (design): the summary is marked and the section fails.
    if (mode == 0) {
        bool failed = false;
        for (int k = 0; k < sets; k++) {
            const uint32_t f = static_cast<uint32_t>(rec->results[k].flags);
            if (f & 0x200u) rec->shear_maxima[2] = -1.0;
            if (f & 0x400u) rec->shear_maxima[3] = -1.0;
            if (Failed_Set(f)) failed = true;
        }
        if (failed) {
            Mark_Column(rec, n, SUMMARY_DESIGN, -1.0);
            if (crackOn) Mark_Column(rec, n, SUMMARY_CRACK, -1.0);
            if (fatigueOn) Mark_Column(rec, n, SUMMARY_FATIGUE, -1.0);
            if (stressOn) Mark_Column(rec, n, SUMMARY_STRESS, -1.0);
            if (rec->fire.hot_section || rec->fire.column_switch) Mark_Column(rec, n, SUMMARY_FIRE, -1.0);
            Mark_Column(rec, n, SUMMARY_TOTAL, -1.0);
            rec->total_area = -1.0;
            return 1;
        }
    }
    // 2. Column 0: the given area, raised to the required areas of the designed sets and to the
    // seed area.
    rec->total_area = 0.0;
    for (int i = 0; i < n; i++) {
        double a = rec->layers[i].given_area;
        if (mode == 0)
            for (int k = 0; k < sets; k++) a = std::max(a, rec->results[k].required[i]);
        a = std::max(a, Seed_Areas_21[i]);
        double* row = rec->summary[i];
        row[SUMMARY_DESIGN] = a;
        row[SUMMARY_CRACK_MINIMUM] = row[SUMMARY_CRACK_AREA] = 0.0;
        row[SUMMARY_CRACK] = row[SUMMARY_FATIGUE] = row[SUMMARY_STRESS] = 0.0;
        rec->total_area += a;
    }
    int code = 0;
    if (crackOn || fatigueOn || stressOn) {
        // 4. The verification pass takes over the given stirrups for the fatigue check.
        if (mode == 4 && fatigueOn && rec->fatigue.take_over)
            rec->shear_maxima[0] = rec->shear_maxima[2] = rec->given_stirrups;
        const bool newer = rec->materials.newerCode != 0;
        if (newer) Section_Laws(rec, e, false);
        double areas[CALC21_LAYERS];
        bool stop = false;
        if (crackOn) {
            double minimum[CALC21_LAYERS] = {}, crack[CALC21_LAYERS] = {};
            for (int i = 0; i < n; i++) areas[i] = rec->summary[i][SUMMARY_DESIGN];
            const int rc = Calc_Crack_Reinforcement_21(rec, &rec->crack_list, e->further, e->extra, e->table, areas,
                                                       minimum, crack, e->force, e->result);
            if (rc != 0 || Any_Negative(areas, n)) {
                // The layers the crack kind cannot serve: its code, the later kinds not run.
                Mark_Column(rec, n, SUMMARY_CRACK, areas[0] < 0.0 ? areas[0] : -1.0);
                if (fatigueOn) Mark_Column(rec, n, SUMMARY_FATIGUE, -5.0);
                if (stressOn) Mark_Column(rec, n, SUMMARY_STRESS, -5.0);
                code = rc > 0 ? rc : 1;
                stop = true;
            } else {
                for (int i = 0; i < n; i++) {
                    double* row = rec->summary[i];
                    row[SUMMARY_CRACK_MINIMUM] = minimum[i];
                    row[SUMMARY_CRACK_AREA] = crack[i];
                    row[SUMMARY_CRACK] = std::max(areas[i] - row[SUMMARY_DESIGN], 0.0);
                    rec->total_area += row[SUMMARY_CRACK];
                }
            }
        }
        if (fatigueOn && !stop) {
            // The links of the shear part (in the verification pass the given ones) go to the
            // links' fatigue; a shear part that failed (-1) leaves none to check.
            rec->fatigue.a_sw_in = rec->shear_maxima[0];
            rec->fatigue.shear_status_in = rec->shear_maxima[0] < -0.1 ? -1.0 : 0.0;
            for (int i = 0; i < n; i++)
                areas[i] = rec->summary[i][SUMMARY_DESIGN] + (crackOn ? std::max(rec->summary[i][SUMMARY_CRACK], 0.0) : 0.0);
            const int rc = Calc_Fatigue_Reinforcement_21(rec, &rec->fatigue_list, e->further, e->extra, e->table,
                                                         areas, e->force, e->result);
            if (Any_Negative(areas, n)) {
                Mark_Column(rec, n, SUMMARY_FATIGUE, areas[0] < 0.0 ? areas[0] : -1.0);
                if (stressOn) Mark_Column(rec, n, SUMMARY_STRESS, -5.0);
                stop = true;
            } else {
                for (int i = 0; i < n; i++) {
                    double* row = rec->summary[i];
                    row[SUMMARY_FATIGUE] = std::max(areas[i] - row[SUMMARY_DESIGN] - row[SUMMARY_CRACK], 0.0);
                    rec->total_area += row[SUMMARY_FATIGUE];
                }
                // A fatigue check of the stirrups that failed (required stirrups -1) fails the section.
                if (rc != 0) code = rc, stop = true;
            }
        }
        if (stressOn && !stop) {
            for (int i = 0; i < n; i++) {
                const double* row = rec->summary[i];
                areas[i] = row[SUMMARY_DESIGN] + (crackOn ? std::max(row[SUMMARY_CRACK], 0.0) : 0.0) +
                           (fatigueOn ? std::max(row[SUMMARY_FATIGUE], 0.0) : 0.0);
            }
            const int rc = Stress_Limitation(rec, e, mode, areas, n, &runs);
            if (Any_Negative(areas, n)) {
                Mark_Column(rec, n, SUMMARY_STRESS, areas[0] < 0.0 ? areas[0] : -1.0);
            } else if (rc != 0) {
                code = rc;
            } else {
                for (int i = 0; i < n; i++) {
                    double* row = rec->summary[i];
                    row[SUMMARY_STRESS] =
                        std::max(areas[i] - row[SUMMARY_FATIGUE] - (row[SUMMARY_DESIGN] + row[SUMMARY_CRACK]), 0.0);
                    rec->total_area += row[SUMMARY_STRESS];
                }
            }
        }
        if (newer) Section_Laws(rec, e, true);
    }
    if (stressRuns) *stressRuns = runs;
    // 8. Totals.
    bool layerFailed = false;
    rec->total_area = 0.0;
    for (int i = 0; i < n; i++) {
        double* row = rec->summary[i];
        const bool ok = row[SUMMARY_DESIGN] > -0.1 && row[SUMMARY_CRACK] > -0.1 && row[SUMMARY_FATIGUE] > -0.1 &&
                        row[SUMMARY_STRESS] > -0.1;
        row[SUMMARY_TOTAL] =
            ok ? row[SUMMARY_DESIGN] + row[SUMMARY_CRACK] + row[SUMMARY_FATIGUE] + row[SUMMARY_STRESS] : -1.0;
        if (!ok) layerFailed = true;
        rec->total_area += row[SUMMARY_TOTAL];
    }
    // A layer that no kind could serve leaves no meaningful total.
    if (layerFailed) rec->total_area = -1.0;
    if (code > 0) return code;
    if (layerFailed) return 1;
    // 10. Safety check: the smallest safety factor of the sets.
    if (mode == 1) {
        double smallest = 1000000.0;
        bool any = false;
        for (int k = 0; k < sets; k++) {
            const double f = rec->results[k].safety;
            if (f > 0.001) smallest = std::min(smallest, f), any = true;
        }
        rec->safety_or_fire = smallest;
        if (!any || smallest < 0.999) return 1;
        rec->safety_or_fire = std::max(smallest, 1.0);
        return lastSafetyCode;
    }
    return 0;
}
