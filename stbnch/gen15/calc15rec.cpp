#include "stbnch/gen15/calc15rec.h"

#include "vemoextr/annex/nadec2.h"
#include "qrnalloc.h"
#include "stbnch/checks/shapeval.h"

#include <numbers>

#include <cstring>
#include <initializer_list>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<Calc15_Record>, "the record is reset by assignment");

namespace {

constexpr const char* kUnit = "calc_15";

double compressionLimit = 0.30;
double tensionLimit = 0.2;
double serviceFactor = 0.7;

// Replaces *slot by a fresh zeroed array of max(n, 1) elements, the old one freed first.
template <class T> int alloc_fresh(T** slot, int n, const char* name) {
    if (!slot) return 1;
    if (*slot) QRN_Free(kUnit, __LINE__, name, *slot);
    *slot = nullptr;
    void* p = QRN_Calloc(kUnit, __LINE__, name, n > 0 ? size_t(n) : 1, sizeof(T));
    if (!p) return 1;
    *slot = static_cast<T*>(p);
    return -1;
}

template <class T> void free_slot(T** slot, const char* name) {
    if (slot && *slot) {
        QRN_Free(kUnit, __LINE__, name, *slot);
        *slot = nullptr;
    }
}

} // namespace

int Alloc_Calc15_Data(Force_Set** sets, int n) { return alloc_fresh(sets, n, "sets"); }
void Free_Calc15_Force_Sets(Force_Set** sets) { free_slot(sets, "sets"); }
int Alloc_Calc15_Sources(Area_Force_Set** sources, int n) {
    return alloc_fresh(sources, n, "sources");
}
void Free_Calc15_Sources(Area_Force_Set** sources) { free_slot(sources, "sources"); }

void Reset_Force_Set_Result(Force_Set_Result* r) {
    if (!r) return;
    *r = Force_Set_Result{};
    r->d2[15] = r->d2[16] = r->d2[17] = -1.0;
}

int Alloc_Calc15_Results(Force_Set_Result** results, int n) {
    if (!results) return 1;
    const size_t count = n > 0 ? size_t(n) : 1;
    auto* p = static_cast<Force_Set_Result*>(
        QRN_Calloc(kUnit, __LINE__, "results", count, sizeof(Force_Set_Result)));
    if (!p) return 1; // the old array stays
    for (size_t i = 0; i < count; ++i) Reset_Force_Set_Result(&p[i]);
    if (*results) QRN_Free(kUnit, __LINE__, "results", *results);
    *results = p;
    return -1;
}

void Free_Calc15_Results(Force_Set_Result** results) { free_slot(results, "results"); }

void Free_Force_Set_List(Force_Set_List* list) {
    if (!list) return;
    Free_Calc15_Sources(&list->sources);
    Free_Calc15_Force_Sets(&list->items);
    *list = Force_Set_List{};
}

void Free_Calc15_Lists(Calc15_Record* d) {
    if (!d) return;
    for (Force_Set_List* l : {&d->sets, &d->crack_sets, &d->fatigue_sets, &d->stress_sets, &d->water_sets,
                              &d->fire_sets})
        Free_Force_Set_List(l);
    Free_Calc15_Results(&d->results);
    d->cracking_items = nullptr;
}

void Free_Calc15_Array(double** array) { free_slot(array, "array"); }

void Free_Calc15_Fire_Results(Calc15_Result_Part* out) {
    if (!out) return;
    free_slot(&out->fireGrid, "grid copy");
    for (double*& a : out->fireZoneValues) free_slot(&a, "zone values");
    free_slot(&out->firePoints, "bar points");
    out->fireGridCount = out->fireZoneCount = out->firePointCount = 0;
}

void Init_Calc15_Record(Calc15_Record* r) {
    if (!r) return;
    // Start from a zeroed record and carry over what a new design point does not change.
    Calc15_Record fresh{};
    fresh.kind = r->kind;
    fresh.materials = r->materials;
    fresh.sets = r->sets;
    fresh.crack_sets = r->crack_sets;
    fresh.fatigue_sets = r->fatigue_sets;
    fresh.stress_sets = r->stress_sets;
    fresh.water_sets = r->water_sets;
    fresh.fire_sets = r->fire_sets;
    fresh.results = r->results;
    fresh.cracking_items = r->cracking_items;
    fresh.cracking_count = r->cracking_count;
    fresh.out = r->out;
    std::memcpy(fresh.texts, r->texts, sizeof r->texts);
    fresh.textCount = r->textCount;
    std::memcpy(fresh.texts_4, r->texts_4, sizeof r->texts_4);
    fresh.fire_density = r->fire_density;
    fresh.fire_critical_temperature = r->fire_critical_temperature;
    fresh.shear_angle = r->shear_angle;
    fresh.shear_strut_limit = r->shear_strut_limit;
    fresh.stress_concrete_absolute = r->stress_concrete_absolute;
    fresh.crack_option = 1;
    fresh.fatigue_option = 1;
    fresh.stress_option = 1;
    fresh.water_option_2 = 1;
    *r = fresh;
}

void Init_Calc15_Record_2(Calc15_Record* r) {
    if (!r) return;
    r->crack_sets = r->fatigue_sets = r->stress_sets = r->water_sets = r->fire_sets =
        Force_Set_List{};
    Calc15_Result_Part& o = r->out;
    std::memset(o.crackRestraintMin, 0, sizeof o.crackRestraintMin);
    std::memset(o.crackReinforcement, 0, sizeof o.crackReinforcement);
    std::memset(o.crackSet, 0, sizeof o.crackSet);
    std::memset(o.crackSteelStress, 0, sizeof o.crackSteelStress);
    std::memset(o.crackLimitDiameter, 0, sizeof o.crackLimitDiameter);
    std::memset(o.crackFaceValues, 0, sizeof o.crackFaceValues);
    std::memset(o.crackSectionValues, 0, sizeof o.crackSectionValues);
    o.crackRestraintForce = 0;
    std::memset(o.crackLimitSpacing, 0, sizeof o.crackLimitSpacing);
    std::memset(o.crackAceff, 0, sizeof o.crackAceff);
    std::memset(o.crackMinAct, 0, sizeof o.crackMinAct);
    std::memset(o.crackMinAceff, 0, sizeof o.crackMinAceff);
    std::memset(o.crackMinKc, 0, sizeof o.crackMinKc);
    std::memset(o.crackMinMcr, 0, sizeof o.crackMinMcr);
    std::memset(o.crackMinSigma, 0, sizeof o.crackMinSigma);
    std::memset(o.fatigueSteelMaxRequired, 0, sizeof o.fatigueSteelMaxRequired);
    std::memset(o.fatigueSteelMinRequired, 0, sizeof o.fatigueSteelMinRequired);
    std::memset(o.fatigueSteelMaxGiven, 0, sizeof o.fatigueSteelMaxGiven);
    std::memset(o.fatigueSteelMinGiven, 0, sizeof o.fatigueSteelMinGiven);
    o.fatigue_fcd_fat = 0;
    std::memset(o.fatigueConcrete, 0, sizeof o.fatigueConcrete);
    std::memset(o.fatigueUtilisation, 0, sizeof o.fatigueUtilisation);
    std::memset(o.fatigueShearRequired, 0, sizeof o.fatigueShearRequired);
    std::memset(o.fatigueShearStresses, 0, sizeof o.fatigueShearStresses);
    std::memset(o.fatigueShearResult, 0, sizeof o.fatigueShearResult);
    o.waterMinDepth = o.waterMaxDepth = 0;
    std::memset(o.waterSet, 0, sizeof o.waterSet);
    std::memset(o.waterState, 0, sizeof o.waterState);
    std::memset(o.waterFaceDepth, 0, sizeof o.waterFaceDepth);
    for (auto& table : r->texts)
        for (auto& text : table) text[0] = 0;
    r->textCount = 0;
    for (auto& text : r->texts_4) text[0] = 0;
    Init_Calc15_Record(r);
}

double Calc15_Section_Height(const Calc15_Record* d) { return d->kind == 3 ? 2 * d->h : d->h; }

double Calc15_Concrete_Area(const Calc15_Record* d) {
    if (d->area > 0) return d->area;
    if (d->kind == 3) return std::numbers::pi * (d->h * d->h - d->hf * d->hf) * 1e-4;
    double A, I, zc, Iz, spare;
    const int shape = d->kind <= 2 ? d->kind : 0;
    Shape_Section_Values(shape, d->h, d->b, d->hf, d->bf, d->hu, d->bu, &A, &I, &zc, &Iz, &spare);
    return A * 1e-4;
}

bool Calc15_En_Code(const Material_Set& m) { return m.en1992_1_1 || m.en1992_2; }
bool Calc15_German_Annex(const Material_Set& m) { return m.annex && m.annex->annex_kind; }

double& Compression_Eccentricity_Limit(void) { return compressionLimit; }
double& Tension_Eccentricity_Limit(void) { return tensionLimit; }
double& Service_Force_Factor(void) { return serviceFactor; }
