// Counting the collectives of a generation rule of 24 load cases in 6 actions (2 permanent,
// 4 variable leading candidates), two groupings and an alternative group of three: the
// odometer's cases per second (items per second), and the collectives kept.
#include "TreeCompare.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwdef.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

void build_rule(Nchw_Type& type, EditorNachweis*& item, Lkgen_Rule*& rule) {
    Einw_Free_Lists();
    Nchw_Free_All();
    type.id = 5;
    type.calculation_mode = 1;
    item = Nchw_New_Record();
    item->type = &type;
    rule = Nchw_New_Generation_Rule(item);
    rule->number = 1;
    int kinds[6] = {1, 1, 2, 2, 2, 2};
    EditorEinwirkung* actions[6];
    for (int a = 0; a < 6; a++) {
        actions[a] = Einw_New_Einwirkung();
        actions[a]->id = actions[a]->number = a + 1;
        actions[a]->kind = kinds[a];
        actions[a]->subkind = 1;
    }
    std::vector<Lkgen_Rule_Entry> entries;
    for (int a = 0; a < 6; a++)
        entries.push_back({1, a + 1, kinds[a] == 2 ? 1 : 0, 0});
    std::vector<Lkgen_Factor_Record> factors;
    for (int i = 0; i < 24; i++) {
        int a = i / 4;
        EditorLastfall* l = Einw_New_Lastfall();
        l->id = l->number = i + 1;
        l->action = actions[a];
        l->type = 1;
        l->group = 1;
        if (i >= 21) l->type = 2, l->group = 3; // alternative group C of three
        int grouping = i < 4 ? 1 : (i >= 8 && i < 11) ? 2 : 0;
        // Variable load cases act unfavourably or not at all in the design situation.
        int mode = kinds[a] == 1 ? 3 : 2;
        entries.push_back({2, i + 1, mode, grouping});
        double unfav = kinds[a] == 1 ? 1.35 : 1.5;
        double fav = kinds[a] == 1 ? 1.0 : 0.0;
        factors.push_back({i + 1, 1, 1.0, 0.7, unfav * (1 + 0.01 * i), fav});
    }
    rule->entries = static_cast<Lkgen_Rule_Entry*>(std::malloc(entries.size() * sizeof entries[0]));
    std::copy(entries.begin(), entries.end(), rule->entries);
    rule->entry_count = static_cast<int>(entries.size());
    rule->factor_mode = 2;
    rule->factor_variant = 0;
    rule->lastfall_factors = static_cast<Lkgen_Factor_Record*>(std::malloc(factors.size() * sizeof factors[0]));
    std::copy(factors.begin(), factors.end(), rule->lastfall_factors);
    rule->lastfall_factor_count = static_cast<int>(factors.size());
    int s[8] = {1, 0, 0, 0, 0, 0, 1, 1};
    std::copy(s, s + 8, rule->settings);
}

void BM_CountCollectives(benchmark::State& state) {
    Nchw_Type type{};
    EditorNachweis* item = nullptr;
    Lkgen_Rule* rule = nullptr;
    build_rule(type, item, rule);
    Lkgen_Set_Limits(1000000, 1000000, 2000, 100);
    long long cases = 0;
    int kept = 0;
    for (auto _ : state) {
        NchwGenerated g = Lkgen_Generate_Rule(item, rule);
        kept = g.count;
        cases += Lkgen_Cases_Examined();
        Nchw_Free_Generated(&g);
    }
    state.SetItemsProcessed(cases);
    state.counters["collectives"] = kept;
    state.counters["cases"] = static_cast<double>(Lkgen_Cases_Examined());
    Nchw_Free_All();
    Einw_Free_Lists();
}
BENCHMARK(BM_CountCollectives)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
