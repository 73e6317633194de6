// Frame of the generation-21 check kinds.
#include "stbnch/gen21/kind21.h"

#include "ctools.h"
#include "stbnch/gen21/memberlaw.h"
#include "vemoextr/sections/querschnitt.h"
#include "stbnch/checks/sectsolve.h"

#include <algorithm>
#include <cmath>

namespace {

// Positions a group takes in the result arrays of the section evaluation.
int position_count(const Querschnittsgruppe* g) {
    // Kind21_Positions adds these counts up to find where a group's results begin, so they must
    // match what the evaluation writes for each group; a wrong count would shift every later
    // group.
    if (!g) return 0;
    switch (g->kind) {
    case GROUP_AREA: return Count_Area_Group_Edges(g);
    case GROUP_LINE: return 2 * Count_Line_Group_Items(g);
    case GROUP_POINT: return Count_Point_Group_Items(g);
    case GROUP_CIRCLE: return 32;
    default: return 0;
    }
}

// Only the first three places are written. Mode 4 also needs places 3 to 5, which the caller sets
// beforehand and which survive this call.
void evaluate(Kind21_Frame* f, int mode, const double* F) {
    f->force[0] = F[0];
    f->force[1] = F[1];
    f->force[2] = F[2];
    Calc_Current_Querschnitt(mode, f->force, f->result);
}

// Goes back to the areas as asked for, without the cap by the layer maximum that Kind21_Begin puts
// on A.
void reset_to_requested(Kind21_Frame* f) {
    for (int i = 0; i < f->n; i++) f->A[i] = f->requested[i];
    Set_Layer_Group_Parameters(f);
}

} // namespace

// A strain state with all three values practically zero counts as not found. Setting the three to
// 0 is therefore also how the solver marks a result as failed.
bool Kind21_State_Found(const double* r) {
    return std::fabs(r[3]) >= KIND21_TINY || std::fabs(r[4]) >= KIND21_TINY || std::fabs(r[5]) >= KIND21_TINY;
}

double Kind21_Sum(const Kind21_Frame* f) {
    double s = 0.0;
    for (int i = 0; i < f->n; i++) s += f->A[i];
    return s;
}

void Kind21_Begin(Kind21_Frame* f, const double* areas, bool maximumEarly) {
    Calc21_Record* r = f->rec;
    f->n = std::clamp(r->layer_count, 0, KIND21_MAX_LAYERS);
    for (int i = 0; i < f->n; i++) {
        const double want = areas ? areas[i] : 0.0, top = r->layers[i].current_area;
        f->requested[i] = want;
        // With a maximum of 5, a wanted 4.9995 becomes 5 here but stays 4.9995 in the other
        // branch; a wanted 7 becomes 5 in both.
        if (maximumEarly) f->A[i] = want > top - 0.001 ? top : want;
        else f->A[i] = want <= top ? want : top;
    }
    f->S = Kind21_Sum(f);
    const double shrinkage = r->materials.concreteCount > 0 && r->materials.concretes
                                 ? r->materials.concretes[0].shrinkageStrain
                                 : 0.0;
    // An unreinforced section with shrinkage gets a total of about 0.1 spread over its layers,
    // 0.025 each for 4 layers. S is not updated, so the solver still treats the section as
    // unreinforced.
    if (f->S < 0.001 && shrinkage < -0.001 && f->n > 0)
        for (int i = 0; i < f->n; i++) f->A[i] = std::max(0.1 / f->n, 0.001);
}

// For kind 4 a slot is a group index in the record's section; otherwise it is an index into the
// frame's table. A negative slot or an absent table gives null.
Querschnittsgruppe* Kind21_Group(const Kind21_Frame* f, int slot) {
    if (slot < 0) return nullptr;
    if (f->rec->kind == 4) return Get_Querschnittsgruppe(f->rec->section, slot);
    return f->table ? f->table[slot] : nullptr;
}

Querschnittsgruppe* Kind21_Layer_Group(const Kind21_Frame* f, int i) { return Kind21_Group(f, f->rec->slots[2] + i); }

void Kind21_Concrete_Groups(const Kind21_Frame* f) {
    const Group_Parameters full = {0, 0, 1.0};
    const int32_t* s = f->rec->slots;
    Set_Group_Parameters(nullptr, Kind21_Group(f, s[0]), &full);
    for (int k = 0; k < f->further; k++) Set_Group_Parameters(nullptr, Kind21_Group(f, s[1] + k), &full);
    if (f->extra) Set_Group_Parameters(nullptr, Kind21_Group(f, s[4]), &full);
}

void Set_Layer_Group_Parameters(const Kind21_Frame* f) {
    const Calc21_Record* r = f->rec;
    for (int i = 0; i < f->n; i++) {
        Querschnittsgruppe* g = Kind21_Layer_Group(f, i);
        // The zero parameters are written for empty layers as well, so that a group does not keep
        // the area of an earlier call.
        Group_Parameters p = {0, 0, 0.0};
        const int m = Group_Item_Count(g);
        if (f->A[i] >= KIND21_TINY && !f->layers_off && m > 0) {
            p.switch_word = r->additional_kind != 0 || r->layers[i].activity ? 1 : 0;
            // The layer's area is shared equally among its items: 8 over 4 items gives 2 each at a
            // linear_factor of 1.
            p.factor = f->A[i] / m * f->linear_factor;
        }
        Set_Group_Parameters(nullptr, g, &p);
        // Slot 0 holds the main concrete group: a companion start of 0 means no companions.
        Querschnittsgruppe* c = r->slots[5] > 0 ? Kind21_Group(f, r->slots[5] + i) : nullptr;
        if (c) Set_Group_Parameters(nullptr, c, &p);
    }
}

// The second part of the set (v[5] to v[7]) is added only for additional_kind 4 with v[4] above
// 0.001. False means that all three forces are practically zero after scaling.
bool Combination_Forces(const Calc21_Record* rec, const Calc21_Force_Set* set, bool composed, double factor,
                        double* F) {
    const double* v = set->v;
    double s = 0.0;
    if (composed && rec->additional_kind == 4 && v[4] > 0.001) s = 1.0;
    F[0] = (v[1] + s * v[5]) * factor;
    F[1] = (v[2] + s * v[6]) * factor;
    F[2] = (v[3] + s * v[7]) * factor;
    return std::fabs(F[0]) >= 0.001 || std::fabs(F[1]) >= 0.001 || std::fabs(F[2]) >= 0.001;
}

// Returns 0 when a strain state is found, 1 when none is found and recovery is off, -1 when
// recovery fails too. Recovery tries scaled areas, small areas in empty layers and finally
// slightly changed forces. Success may leave other areas in A than at the start, so callers must
// read A afterwards; S keeps its old value.
int Solve_Combination_Strain_State(Kind21_Frame* f, const double* F) {
    evaluate(f, 2, F);
    if (Kind21_State_Found(f->result)) return 0;
    if (!f->recovery) return 1;
    // Reinforcement factor that carries the forces.
    if (f->S >= 0.001 && !f->skip_factor) {
        f->force[3] = 1.0, f->force[4] = 0.0, f->force[5] = 100.0;
        evaluate(f, 4, F);
        if (f->result[6] > KIND21_TINY) {
            const double factor = f->result[18];
            // One factor for all layers keeps the ratio between them.
            for (int i = 0; i < f->n; i++) f->A[i] *= factor;
            Set_Layer_Group_Parameters(f);
            evaluate(f, 2, F);
            if (Kind21_State_Found(f->result)) return 0;
            // The requested areas can exceed the capped ones of the first attempt, so this
            // evaluation is not always a repeat of it.
            reset_to_requested(f);
            evaluate(f, 2, F);
            if (Kind21_State_Found(f->result)) return 0;
        }
        if (f->clear_forces) f->result[3] = f->result[4] = f->result[5] = 0.0;
    } else if (f->S < 0.001) {
        f->result[6] = 0.0;
        if (f->clear_forces) f->result[3] = f->result[4] = f->result[5] = 0.0;
    }
    // Layers without area get a little.
    {
        bool raised = false;
        for (int i = 0; i < f->n; i++)
            if (f->A[i] < 0.001) f->A[i] = 0.1, raised = true;
        if (raised) {
            Set_Layer_Group_Parameters(f);
            evaluate(f, 2, F);
            if (Kind21_State_Found(f->result)) return 0;
            if (f->S >= 0.001) {
                reset_to_requested(f);
            } else {
                // Raises all layers by 0.1 per round. With 4 layers at 0.1 and Ac = 0.09 the limit
                // is 9, reached after 22 rounds. The loop ends because raised implies at least one
                // layer.
                while (Kind21_Sum(f) < 100.0 * f->rec->Ac) {
                    for (int i = 0; i < f->n; i++) f->A[i] += 0.1;
                    Set_Layer_Group_Parameters(f);
                    evaluate(f, 2, F);
                    if (Kind21_State_Found(f->result)) return 0;
                }
                return -1;
            }
        }
    }
    // Nudged forces.
    double G[3] = {F[0], F[1], F[2]};
    // A missing second or third force becomes 1 percent of the other, so 50 and 0 turn into 50 and
    // 0.5; if both are missing, the second becomes 0.01. With both present, the first is rounded
    // to steps of 0.1. A state found here belongs to these forces, not to F.
    if (std::fabs(G[1]) < 0.001) G[1] = std::fabs(G[2]) >= 0.001 ? 0.01 * G[2] : 0.01;
    else if (std::fabs(G[2]) >= 0.001) G[0] = Round_To_Step(G[0], 0.1);
    else G[2] = 0.01 * G[1];
    evaluate(f, 2, G);
    if (Kind21_State_Found(f->result)) return 0;
    return -1;
}

void Kind21_Positions(Kind21_Frame* f) {
    Querschnitt* q = f->rec->kind == 4 ? f->rec->section : Get_Current_Querschnitt();
    const int groups = Count_Querschnittsgruppen(q);
    auto locate = [&](const Querschnittsgruppe* g, int* first, int* count) {
        *first = -1, *count = 0;
        // A group's start is the sum of the positions before it. The count is cut at 256 places: a
        // circle starting at 250 keeps 6 of its 32. A group not found stays at -1 and 0.
        int at = 0;
        for (int k = 0; k < groups && g; k++) {
            const Querschnittsgruppe* h = Get_Querschnittsgruppe(q, k);
            if (h == g) {
                *first = at;
                *count = std::max(0, std::min(position_count(h), 256 - at));
                return;
            }
            at += position_count(h);
        }
    };
    locate(Kind21_Group(f, f->rec->slots[0]), &f->concrete_first, &f->concrete_count);
    for (int k = 0; k < f->further && k < 64; k++)
        locate(Kind21_Group(f, f->rec->slots[1] + k), &f->further_first[k], &f->further_count[k]);
    for (int i = 0; i < f->n; i++) locate(Kind21_Layer_Group(f, i), &f->layer_first[i], &f->layer_count[i]);
}

double Kind21_Growth(double area, double r, bool firstPass, double concreteArea) {
    return Section_Check_Growth(area, r, 0.1, concreteArea * 10000.0, firstPass);
}

int Kind21_Code_Index(const Material_Set* set) {
    // The order matters: the EN 1992 flags win over the Austrian one when both are set.
    if (!set || !set->newerCode) return 0;
    if (set->en1992_1_1 || set->en1992_2) return 4;
    if (set->austrianCode) return 3;
    return 1;
}

const Steel_Material* Kind21_Steel(const Calc21_Record* rec, int i) {
    const int n = rec->materials.steelCount;
    if (n < 1 || !rec->materials.steels) return nullptr;
    // With fewer steels than layers the last one serves the rest: index 5 of 3 steels reads index
    // 2.
    return &rec->materials.steels[std::min(i, n - 1)];
}

// Returns 0 for no change, 1 for a raised area, 2 for one raised to the maximum, 3 for one brought
// down to it, and -4 when the layer is at its maximum and r still exceeds 1. Only A changes; the
// section groups need Set_Layer_Group_Parameters afterwards.
int Kind21_Raise_Layer(Kind21_Frame* f, int i, double r, int pass) {
    const double top = f->rec->layers[i].current_area;
    if (f->A[i] > top - 0.001) {
        if (r > 1.0 + KIND21_TINY) return -4;
        if (f->A[i] > top + 0.001) {
            f->A[i] = top;
            return 3;
        }
        return 0;
    }
    // Written as a negation so that an r that is not a number also leaves the area alone.
    if (!(r > 1.0 + KIND21_TINY)) return 0;
    // An empty layer starts at 0.1, since a growth factor cannot lift an area of zero.
    double a = f->A[i] < 0.001 ? 0.1 : f->A[i] * Kind21_Growth(f->A[i], r, pass == 0, f->rec->Ac);
    if (a >= top) {
        f->A[i] = top;
        return 2;
    }
    f->A[i] = a;
    return 1;
}

void Kind21_End(const Kind21_Frame* f, double* areas, double code) {
    if (!areas) return;
    for (int i = 0; i < f->n; i++) areas[i] = f->A[i];
    // A negative code replaces the first area, so areas needs at least one place even without
    // layers.
    if (code < 0.0) areas[0] = code;
}
