// Driver state of the cracked-state iteration: the check-point file and the element table.
#include "xzst2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <units/units.h>
#include <vemolib.h>
#include <xgraf.h>

#include "vemoextr/cracked/fdarize.h"
#include "feba05.h"
#include "febahp.h"
#include "feforce.h"
#include "ferea.h"
#include "fevor.h"
#include "hinges.h"
#include "nwfiles.h"
#include "nwparam.h"
#include "vemoextr/results/nwstate.h"
#include "plate.h"
#include "yzst2.h"

namespace {
int point_count = 0;
std::vector<Zst2_Element*> table;
bool table_set = false;
} // namespace

int Zst2_Open_Check_Points(void) {
    point_count = Open_Nwp_File() ? Nwp_Record_Count() : 0;
    return point_count;
}

void Zst2_Close_Check_Points(void) {
    Close_Nwp_File();
    point_count = 0;
}

int Zst2_Check_Point_Count(void) { return point_count; }

int Zst2_Read_Node_Record(int node, int32_t** ints, float** reals) {
    if (node < 1 || node > point_count) return 0;
    // The reader counts its records from 0 (no chunk of design points is set up here), the
    // mesh generator writes node k as record k - 1.
    return Read_Nwp_Record(node - 1, ints, reals, nullptr);
}

int Zst2_Set_Table(int n) {
    if (n < 0) return 0;
    Zst2_Free_Table();
    table.assign(size_t(n), nullptr);
    table_set = true;
    return 1;
}

Zst2_Element** XZST2_GET_STATES(int* length) {
    if (length) *length = table_set ? int(table.size()) : 0;
    return table_set ? table.data() : nullptr;
}

void Zst2_Free_Table(void) {
    for (Zst2_Element*& s : table) {
        Free_Zst2_Element(s);
        s = nullptr;
    }
    table.clear();
    table_set = false;
}

// ==================================================================== check-point accumulators

namespace {
std::vector<Zst2_Knotenwerte> accumulators;
bool accumulators_set = false;
bool initialised = false;
int iteration = 0;
std::string shown;
} // namespace

int Alloc_Zst2_Knotenwerte(int count) {
    accumulators.clear();
    accumulators.shrink_to_fit();
    accumulators_set = false;
    if (count <= 0) return 1;
    try {
        accumulators.assign(size_t(count), Zst2_Knotenwerte{});
    } catch (const std::bad_alloc&) {
        return 0;
    }
    accumulators_set = true;
    return 1;
}

void Zst2_Add_Check_Point_Values(int node, const Zst2_Knotenwerte* a) {
    // Check point k is the mesh generator's node k, the record k - 1.
    if (node < 1 || node > int(accumulators.size())) return;
    Add_Zst2_Knotenwerte(a, &accumulators[size_t(node - 1)]);
}

extern "C" int32_t XZST2_NODES_RESET(void) {
    std::fill(accumulators.begin(), accumulators.end(), Zst2_Knotenwerte{});
    return 1;
}

extern "C" int32_t XZST2_NODES_AVERAGE(void) {
    for (Zst2_Knotenwerte& a : accumulators) {
        if (a.count <= 0) continue;
        const double w = 1.0 / a.count;
        for (double& v : a.strain) v *= w;
        for (double& v : a.area) v *= w;
        a.deflection_limit *= w;
        a.count = 1;
    }
    return 1;
}

extern "C" int32_t XZST2_NODE_VALUES(const int32_t* index, double* values, const int32_t* count) {
    const int k = std::max(*count, 0);
    std::fill(values, values + k, 0.0);
    if (!accumulators_set || *index < 1 || *index > int(accumulators.size())) return 0;
    const Zst2_Knotenwerte& a = accumulators[size_t(*index - 1)];
    double v[22];
    for (int j = 0; j < 6; ++j) v[j] = a.strain[j];
    for (int j = 0; j < 4; ++j) v[6 + j] = 0.001 * a.extremes.v[EXT_SIG_MIN + j];
    for (int j = 0; j < 4; ++j) v[10 + j] = a.extremes.v[EXT_EPS_MIN + j];
    v[14] = a.extremes.v[EXT_SIG_UTIL], v[15] = a.extremes.v[EXT_SIG_UTIL + 1];
    v[16] = a.extremes.v[EXT_EPS_UTIL], v[17] = a.extremes.v[EXT_EPS_UTIL + 1];
    for (int j = 0; j < 4; ++j) v[18 + j] = a.area[j];
    std::copy(v, v + std::min(k, 22), values);
    return 1;
}

// ==================================================================== driver

namespace {

// Ends the run for element iel (internal number) with message no.
[[noreturn]] void Element_Failure(int32_t no, int32_t iel) {
    const int32_t external = FE_I[FE_RECPTR.inda];
    units::Write(90, "('#NO',i5,3I10)", {units::val(no), units::val(external), units::val(iel)});
    FEHLE1(&no);
    std::abort(); // FEHLE1 ends the run
}

[[noreturn]] void Driver_Failure() {
    int32_t no = 2182;
    units::Write(90, "('#NO',i5,3I10)", {units::val(no)});
    FEHLE1(&no);
    std::abort();
}

void Ensure_Driver() {
    int32_t n = FE_DB.nelem, status = 0;
    XZST2R(&n, &status);
    if (status != 0) Driver_Failure();
}

// Reads element iel's record and counts it; its hinge freedoms are joined to its list.
void Read_Element(int32_t iel) {
    int32_t m1 = -1;
    FEREA(&m1, &m1, &iel);
    ELEMENT_COUNTERS_ADD();
}

// The corner coordinates of the current record in the element plane.
void Plane_Coordinates(double* X) {
    const Fe_Record_Pointers& p = FE_RECPTR;
    const int32_t nkn = std::min(FE_I[p.ind0 + 1], 4);
    std::fill(X, X + 8, 0.0);
    for (int32_t j = 0; j < 2 * nkn; ++j)
        X[j] = FE_GEN.ndim == 3 ? FE_R[p.ind2 + j] : FE_R[p.koor + FE_GEN.ndim * (j / 2) + j % 2];
}

Zst2_Element* State_Of(int32_t iel, int32_t* status) {
    int length = 0;
    Zst2_Element** t = XZST2_GET_STATES(&length);
    if (!t || iel < 1 || iel > length) {
        *status = 1;
        return nullptr;
    }
    *status = 0;
    return t[iel - 1];
}

int32_t Element_Start(int32_t iel) {
    int32_t status = 0;
    Zst2_Element* s = State_Of(iel, &status);
    if (status || !s || !s->kind || !s->kind->start) return status;
    return s->kind->start(s, s->kind->user);
}

int32_t Element_Create(int32_t iel) {
    int length = 0;
    Zst2_Element** t = XZST2_GET_STATES(&length);
    if (!t || iel < 1 || iel > length) return 1;
    const Fe_Record_Pointers& p = FE_RECPTR;
    const int32_t kind = FE_I[p.ind0], nkn = FE_I[p.ind0 + 1], type = FE_I[p.ind0 + 2], nf = FE_I[p.ind0 + 3];
    if (t[iel - 1] || kind != 4) return 0;
    double X[8];
    Plane_Coordinates(X);
    int nodes[4] = {-1, -1, -1, -1};
    for (int j = 0; j < std::min(nkn, 4); ++j) nodes[j] = FE_I[p.inda + j];
    Zst2_Element* s = New_Zst2_Element(iel, Fe_Surface_Structure(FE_GEN), type, nkn, nf, nodes, X, &FE_R[p.axes],
                                       &FE_R[p.mpar], nullptr);
    if (!s) return 1;
    t[iel - 1] = s;
    auto fail = [&]() {
        Free_Zst2_Element(s);
        t[iel - 1] = nullptr;
        return 1;
    };
    if (!s->kind || !s->data) return 0;
    if (s->data->check_kind == 3 && !Set_Zst2_Zustand2(s)) return fail();
    if (s->kind->setup && s->kind->setup(s, s->kind->user) != 0) return fail();
    return 0;
}

int Current_Iteration(void) { return iteration; }

int active = 0;

} // namespace

void Zst2_Set_Active(int on) { active = on != 0; }
int Zst2_Active(void) { return active; }

void Zst2_Reset_Driver(void) {
    Zst2_Free_Table();
    Zst2_Close_Check_Points();
    Alloc_Zst2_Knotenwerte(0);
    initialised = false;
    active = 0;
    iteration = 0;
    shown.clear();
    Set_Zst2_Iteration_Query(nullptr);
}

extern "C" {

void XZST2R(const int32_t* n, int32_t* status) {
    if (initialised) {
        *status = 0;
        return;
    }
    initialised = true;
    // The states live until the program ends, and go with it.
    static bool registered = false;
    if (!registered) std::atexit([] { Zst2_Reset_Driver(); });
    registered = true;
    if (*n <= 0 || !Zst2_Set_Table(*n)) {
        *status = 1;
        return;
    }
    // The concrete-in-tension accumulator belongs to every run of the driver, not only to one
    // with an extended iteration record.
    Set_Layer_Accumulator(Accumulate_Layer_BetonZug, 1);
    const int points = Zst2_Open_Check_Points();
    if (ReadStateBlock(2048, points, 14, 1) == 0)
        std::printf("Fehler in XZST2R, UVAL3D_INIT_NACHWEIS_STATE_VALUES: nnodes = %d\n", points);
    XZST2_UPDATE();
    Alloc_Zst2_Knotenwerte(points);
    Free_Point_State();
    *status = 0;
}

void XZST2_UPDATE(void) {
    ELEMENT_COUNTERS_RESET();
    for (int32_t iel = 1; iel <= FE_DB.nelem; ++iel) {
        Read_Element(iel);
        if (Element_Create(iel) != 0) Element_Failure(2181, iel);
    }
}

void XZST2_START(const int32_t* flag, const int32_t* check_kind, const int32_t* key, const int32_t* code) {
    if (*flag == 0) return;
    Refresh_Zst2_Schluessel(*check_kind, key, 5, *code);
    Ensure_Driver();
    ELEMENT_COUNTERS_RESET();
    for (int32_t iel = 1; iel <= FE_DB.nelem; ++iel) {
        Read_Element(iel);
        if (Element_Start(iel) != 0) Element_Failure(2181, iel);
    }
}

void XZST2_STEP(const int32_t* flag, double* utilisation, double* ratio) {
    *utilisation = *ratio = 0;
    if (*flag == 0) return;
    Ensure_Driver();
    XZST2_STEP_RESET();
    ELEMENT_COUNTERS_RESET();
    int length = 0;
    Zst2_Element** t = XZST2_GET_STATES(&length);
    // The states of one block of element records in memory step on all threads (their
    // displacements stand in the records); their shares of the maxima, their lines and a
    // failure follow in the element order.
    const int32_t per = std::max(1, FE_GEN.rec_per_block);
    std::vector<Zst2_Element*> states;
    std::vector<const double*> u;
    std::vector<int32_t> element;
    std::vector<Fe_Record_Pointers> record;
    std::vector<int> status;
    for (int32_t first = 1; first <= FE_DB.nelem;) {
        const int32_t last = std::min(FE_DB.nelem, ((first - 1) / per + 1) * per);
        states.clear(), u.clear(), element.clear(), record.clear();
        for (int32_t iel = first; iel <= last; ++iel) {
            Read_Element(iel);
            if (!t || iel > length) Element_Failure(2181, iel);
            Zst2_Element* e = t[iel - 1];
            if (!e || !e->kind || !e->kind->step) continue;
            if (e->kind->step != Step_Zst2_Element) {
                // A kind of its own steps here, in the order.
                if (e->kind->step(e, &FE_R[FE_RECPTR.indv], e->kind->user) != 0)
                    Element_Failure(2181, iel);
                continue;
            }
            states.push_back(e);
            u.push_back(&FE_R[FE_RECPTR.indv]);
            element.push_back(iel);
            record.push_back(FE_RECPTR);
        }
        status.assign(states.size(), 0);
        const int n = static_cast<int>(states.size());
        const int failed = Zst2_Step_States(states.data(), u.data(), n, status.data());
        if (failed < n) {
            FE_RECPTR = record[size_t(failed)];
            Element_Failure(2181, element[size_t(failed)]);
        }
        first = last + 1;
    }
    XZST2_STEP_MAXIMA(utilisation, ratio);
}

void XZST2_SET_ITERATION(const int32_t* it) {
    iteration = *it;
    Set_Zst2_Iteration_Query(Current_Iteration);
}

int32_t XZST2_ITERATION(void) { return iteration; }

void XZST2_PREPARE_STIFFNESS(void) {
    int length = 0;
    Zst2_Element** t = XZST2_GET_STATES(&length);
    if (t) Zst2_State_Stiffnesses(t, length);
}

void XZST2_ELEM_STIFFNESS(const int32_t* iel, const int32_t* type, const double* X, const double* axes,
                          const double* mat, int32_t* status, double* K, const int32_t* structure,
                          const double* u, double* r, int32_t* handled) {
    int length = 0;
    Zst2_Element** t = XZST2_GET_STATES(&length);
    *handled = 0;
    if (!t || *iel < 1 || *iel > length) {
        const int mode = *structure == 1 ? 1 : *structure == 3 ? 3 : 0;
        int st = 0;
        SHELL_STIFFNESS(type, X, axes, mat, &st, K, &mode);
        *status = st;
        return;
    }
    Zst2_Element* s = t[*iel - 1];
    if (!s || !s->kind || !s->kind->stiffness) {
        *status = 1;
        return;
    }
    *handled = 1;
    *status = s->kind->stiffness(s, K, u, r, s->kind->user);
}

void XZST2_ELEM_FORCES(const int32_t* iel, const int* type, const double* X, const double* axes,
                       const double* mat, const double* U, const int* stride, int* status, double* F,
                       const int* part) {
    int length = 0;
    Zst2_Element** t = XZST2_GET_STATES(&length);
    Zst2_Element* s = t && *iel >= 1 && *iel <= length ? t[*iel - 1] : nullptr;
    if (t && *iel >= 1 && *iel <= length && !s) {
        *status = 1;
        return;
    }
    if (!s || !s->kind || !s->kind->point_forces) {
        ELEMENT_POINT_FORCES(type, X, axes, mat, U, stride, status, F, part);
        return;
    }
    *status = s->kind->point_forces(s, U, F, *stride, s->kind->user);
}

void XZST2_PARAMETERS(const int32_t* mode, int32_t* minimum, const double*, const double*, const double* shear) {
    int m = *minimum;
    if (Set_Zst2_Parameter(*mode, shear, &m) != 0) *minimum = m;
}

void XZST2_PRINT_DV(const int32_t* nw, const int32_t* lk, const int32_t* it, const int32_t* k, const double* dv,
                    const double* vmx) {
    const double ratio = std::fabs(*vmx) > 1e-12 ? *dv / *vmx : 0.0;
    if (*it == 1 && *k == 1) std::printf("\n");
    std::printf("NW%d/LK%d/IT%d/%d: DV=%.3lf, VMX=%.3lf --> DV/VMX=%.5lf\n", *nw, *lk, *it, *k, *dv, *vmx, ratio);
}

void XZST2_PRINT_DWORK(const int32_t* nw, const int32_t* lk, const int32_t* it, const double* A, const double* B,
                       const double* W, const double* S, const int32_t* n) {
    if (*it < 2) return;
    double work = 0, dwork = 0;
    for (int32_t i = 0; i < *n; ++i) {
        work += std::fabs(W[i] * B[i]);
        if (S[i] >= 0) dwork += std::fabs(W[i] * A[i]);
    }
    const double ratio = std::fabs(work) > 1e-20 ? std::fabs(dwork) / std::fabs(work) : 0.0;
    std::printf("NW%d/LK%d/IT%d: DWork=%.3le, Work=%.3le --> DWork/Work=%.5lf\n", *nw, *lk, *it, dwork, work, ratio);
}

void XZST2_SHOW_DU(const double* d, const double* m) {
    std::string text;
    static const char* label[2] = {"u", "v"};
    for (int k = 0; k < 2; ++k) {
        const double pct = std::fabs(1000 * m[k]) <= 1e-12 ? 0.0 : 100 * d[k] / m[k];
        char part[160];
        std::snprintf(part, sizeof part, "d%s/%smax = %.3lf/%.3lf = %.2lf %%", label[k], label[k], 1000 * d[k],
                      1000 * m[k], pct);
        if (k) text += ",  ";
        text += part;
    }
    int window = 2, font = 0x1002, x = 7, y = 25;
    if (!shown.empty()) {
        int erase = 9;
        XTEXT(&window, &font, &erase, &x, &y, shown.c_str(), int(shown.size()));
    }
    int colour = 0;
    XTEXT(&window, &font, &colour, &x, &y, text.c_str(), int(text.size()));
    XFLUSH();
    shown = text;
}

void XZST2_DEBUG_INIT(void) {}
void XZST2_DEBUG_VECTOR(void) {}

} // extern "C"

const char* Zst2_Shown_Text(void) { return shown.c_str(); }
