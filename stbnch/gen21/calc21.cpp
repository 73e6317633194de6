// Reset of the generation-21 check record and its two work arrays.
#include "stbnch/gen21/calc21.h"

#include "qrnalloc.h"

#include <cstring>
#include <initializer_list>

double Combination_Factor_21 = 0.7;
int Design_Mode_Word = 0;

void Init_Calc21_Record(Calc21_Record* r) {
    if (!r) return;
    r->kind = r->arrangement = 0;
    r->h = r->hf = r->hu = r->b = r->bf = r->bu = 0.0;
    for (double& a : r->a) a = 0.0;
    r->flange_value = 0.0;
    r->member_kind = 0;
    r->section = nullptr;
    for (int32_t& s : r->slots) s = 0;
    r->Ac = r->Iy = r->Iz = r->ys = r->zs = 0.0;
    r->free_bar_count = 0;
    std::memset(r->free_bars, 0, sizeof r->free_bars);
    r->check_mode = r->min_eccentricity = r->member_type = r->arrangement_choice = 0;
    r->min_reinforcement = r->max_reinforcement = r->given_stirrups = 0.0;
    r->min_percent = r->max_percent = 0;
    r->geometry = Calc21_Check_Geometry{};
    // The option record of the Austrian code is allocated once and kept.
    Steel_Material* kept = r->second_steel.austrian;
    r->second_steel = Calc21_Second_Steel{};
    r->second_steel.austrian = kept;
    r->fire = Calc21_Fire{};
    r->layer_count = 0;
    for (Calc21_Layer& l : r->layers) {
        l = Calc21_Layer{};
        l.weight = 1.0;
    }
    r->additional_kind = 0;
    r->uniform_layers = 0;
    for (int32_t& s : r->option_switches) s = 1;
    r->crack = Calc21_Crack{};
    r->fatigue = Calc21_Fatigue{};
    r->shear = Calc21_Shear{};
    r->mode3 = Calc21_Mode3{};
    r->stress = Calc21_Stress{};
    std::memset(r->free_bar_counts, 0, sizeof r->free_bar_counts);
}

void Init_Calc21_Record_2(Calc21_Record* r) {
    if (!r) return;
    r->second_steel.austrian = nullptr;
    Init_Calc21_Record(r);
    r->fire_data = Calc21_Fire_Data{};
    std::memset(r->texts, 0, sizeof r->texts);
    for (Calc21_Force_List* l : {&r->crack_list, &r->fatigue_list, &r->stress_list, &r->fire_list})
        *l = Calc21_Force_List{};
    std::memset(r->row_index, 0, sizeof r->row_index);
    std::memset(r->further_pairs, 0, sizeof r->further_pairs);
}

int Alloc_Calc21_Data(Calc21_Force_Set** sets, int n) {
    if (!sets) return 1;
    Free_Calc21_Force_Sets(sets);
    void* p = QRN_Calloc("calc_21", __LINE__, "force sets", n > 1 ? n : 1, sizeof(Calc21_Force_Set));
    if (!p) return 1;
    *sets = static_cast<Calc21_Force_Set*>(p);
    return -1;
}

void Free_Calc21_Force_Sets(Calc21_Force_Set** sets) {
    if (!sets || !*sets) return;
    QRN_Free("calc_21", __LINE__, "force sets", *sets);
    *sets = nullptr;
}

void Init_Calc21_Set_Result(Calc21_Set_Result* result) {
    if (!result) return;
    *result = Calc21_Set_Result{};
    result->shear[2] = -1.0;
    result->shear[12] = -1.0;
}

int Alloc_Calc21_Results(Calc21_Set_Result** results, int n) {
    if (!results) return 1;
    const int count = n > 1 ? n : 1;
    void* p = QRN_Calloc("calc_21", __LINE__, "set results", count, sizeof(Calc21_Set_Result));
    if (!p) return 1;
    Calc21_Set_Result* a = static_cast<Calc21_Set_Result*>(p);
    for (int i = 0; i < count; i++) Init_Calc21_Set_Result(&a[i]);
    Free_Calc21_Results(results);
    *results = a;
    return -1;
}

void Free_Calc21_Results(Calc21_Set_Result** results) {
    if (!results || !*results) return;
    QRN_Free("calc_21", __LINE__, "set results", *results);
    *results = nullptr;
}

void Free_Calc21_Fire_Data(Calc21_Fire_Data* d) {
    if (!d) return;
    if (d->grid) QRN_Free("calc_21", __LINE__, "grid copy", d->grid);
    if (d->points) QRN_Free("calc_21", __LINE__, "temperature points", d->points);
    for (double*& z : d->zone_values)
        if (z) QRN_Free("calc_21", __LINE__, "zone values", z);
    *d = Calc21_Fire_Data{};
}
