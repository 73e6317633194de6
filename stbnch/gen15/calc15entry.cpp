// The entry into the generation-15 checks.
#include "stbnch/gen15/calc15entry.h"

#include "stbnch/gen15/areaforce.h"
#include "stbnch/gen15/calc15eng.h"
#include "stbnch/gen15/calc15par.h"
#include "stbnch/gen15/calc15ult.h"
#include "creep.h"
#include "vemoextr/annex/nadec2.h"
#include "qrnalloc.h"
#include "stbmat.h"
#include "stbnch/strain/strainsetup.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

const char* const kUnit = "calc_15";
constexpr double kFloatEps = 1.1920928955078125e-07; // 2^-23
constexpr double kEndOfLife = 25550;                 // days: 70 years

bool Is_Area(int kind) { return kind >= 5 && kind <= 7; }

// Results of the record cleared, the engine's arrays freed, the markers -1, every set's result
// in its initial state.
void Reset_Results(Calc15_Record* d) {
    Calc15_Result_Part& out = d->out;
    for (double*& a : out.owned) Free_Calc15_Array(&a);
    Free_Calc15_Fire_Results(&out);
    out = Calc15_Result_Part{};
    for (int32_t& m : out.markers) m = -1;
    if (d->results)
        for (int i = 0; i < d->sets.count; ++i) Reset_Force_Set_Result(&d->results[i]);
}

// Drying perimeter of the section (cm): the outline exposed to the air.
double Drying_Perimeter(const Calc15_Record* d) {
    switch (d->kind) {
    case 3: return std::numbers::pi * (2 * d->h + d->hf); // outer and inner circumference
    case 5: case 6: case 7: return 2 * d->b;
    case 1: return 2 * (d->h + d->bf);
    case 2: return 2 * (d->bf + d->bu + d->h - d->b);
    default: return 2 * (d->h + d->b);
    }
}

void Creep_And_Shrinkage(Calc15_Record* d, int codeType) {
    Material_Set& m = d->materials;
    if (!m.concretes || m.concreteCount < 1) return;
    Concrete_Material& c = m.concretes[0];
    if (!c.creepSwitch && !c.shrinkageSwitch) return;
    double h0 = c.h0;
    if (!(h0 >= 0.001)) {
        const double ownArea = Calc15_Concrete_Area(d) * 10000;
        if (std::fabs(h0) < 0.001) {
            c.Ac = ownArea;
            c.u = Drying_Perimeter(d);
        } else {
            if (c.Ac < 0.001) c.Ac = ownArea;
            if (c.u < 0.001) c.u = Drying_Perimeter(d);
        }
        h0 = c.u > 0 ? 2 * c.Ac / c.u : 0.0;
    }
    c.RH = std::clamp(c.RH, 40.0, 100.0);
    Set_Creep_Code_Type(codeType);
    if (c.creepSwitch) {
        const double factor = c.creepFactor < 0.001 ? 1.0 : c.creepFactor;
        c.creepCoefficient = CreepCoefficient(c.RH, c.cementClass, 10 * h0, std::min(c.t0, kEndOfLife),
                                              kEndOfLife, c.fcm, nullptr) * factor;
    }
    if (c.shrinkageSwitch)
        c.shrinkageStrain = Shrinkage_For_Section(c.RH, c.cementClass, 10 * h0, 0, kEndOfLife, c.fcm, c.fck, nullptr);
}

void Code_Preparation(Calc15_Record* d) {
    Material_Set& m = d->materials;
    const int t = m.en1992_1_1 ? 4 : m.en1992_2 ? 21 : 1;
    const bool en = m.en1992_1_1 || m.en1992_2;
    const Concrete_Material* c = m.concretes && m.concreteCount > 0 ? &m.concretes[0] : nullptr;
    const double fck = c ? c->fck : 0.0;
    Get_Partial_Safety_Factors(t, fck, m.situationKind, &m.gamma_c, &m.gamma_s, m.annex);
    double x = d->xd_limit;
    if (Is_Area(d->kind) && x < 0.001) {
        if (d->kind == 6) x = fck < 54.9 && !(c && c->lightweight) ? 0.45 : 0.35;
        else if (!en) x = Get_Compression_Zone_Limit(&m, x);
    }
    m.xdLimit = x;
    Setup_Material_Set(&m, 0);
    Creep_And_Shrinkage(d, t);
}

void Confined_Member_Rules(Calc15_Record* d, Calc15_Messages* msg) {
    if (d->kind != 3 || !d->confined) return;
    const Material_Set& m = d->materials;
    if (m.newerCode) {
        msg->Say(" Umschn\x81rte Druckglieder: z.Z. nur nach DIN 1045 (7.88) !"); // Umschnürte
        d->confined = 0;
        return;
    }
    if (m.concretes && m.concreteCount > 0 && m.concretes[0].classIndex < 1) {
        msg->Say(" Umschn\x81rte Druckglieder: Betonfestigkeitsklasse \xF2 B25 !"); // ≥ B25
        d->confined = 0;
    }
    if (d->h > 0 && d->hu / d->h > 0.25) {
        msg->Say(" Umschn\x81rte Druckglieder: Schlankheit \xF3 50 !"); // ≤ 50
        d->confined = 0;
    }
}

bool Section_Checks(Calc15_Record* d, Calc15_Statics* st, Calc15_Messages* msg) {
    if (d->mode == 0) {
        st->unreinforced = d->design_mode == 4;
        if (d->kind == 3) {
            if (d->design_mode == 1) {
                msg->Say(" Kreis(ring)-Querschnitt: unsymmetrischer Bemessungsmodus !");
                d->design_mode = 0;
            } else if (d->design_mode == 2 || d->design_mode == 3) {
                if (d->hf < 0.001) {
                    msg->Say(" Kreis-Querschnitt: Bemessungsmodus \x81" "berpr\x81" "fen !"); // überprüfen
                    d->design_mode = 0;
                } else if (d->d_top < 0.001 || d->d_bottom < 0.001) {
                    msg->Fail(" Kreisring-Querschnitt: Achsabst\x84nde f\x81r zweilagigen\n"
                              " Berechnungsmodus \x81" "berpr\x81" "fen !"); // Achsabstände für, überprüfen
                }
            }
        }
    } else if (d->mode == 1) {
        st->unreinforced = d->input_top_1 < 0.001 && d->input_bottom_1 < 0.001 && d->input_top_2 < 0.001 &&
                           d->input_bottom_2 < 0.001;
    } else if (d->mode == 3 && Is_Area(d->kind)) {
        msg->Fail(" Mehrere Bewehrungsrichtungen: Spannungsresultierende nicht ermittelbar !");
    }
    Confined_Member_Rules(d, msg);
    return true;
}

// Force sets of an area point in the reinforcement directions, for the design and every check.
// false when the call ends.
bool Area_Force_Sets(Calc15_Record* d, int n_a, Calc15_Messages* msg) {
    if (d->kind == 7 && d->transformation < 2) {
        msg->Say(" Transformation der Schnittgr\x94\xE1" "en nur nach 'Th\x81rlimann' m\x94glich !");
        d->transformation = 2;
    }
    const char* orthogonal = " Transformationsverfahren gilt nur f\x81r ein orthogonales Bewehrungsnetz !";
    if (d->transformation == 1 && (d->direction_source == 2 || d->direction_source == 3)) {
        msg->Fail(orthogonal);
        return false;
    }
    if (d->transformation == 1 && d->direction_source == 0 && d->angle_between != 90) {
        msg->Say(orthogonal);
        d->angle_between = 90;
    } else if (std::fabs(d->angle_between) < 0.001) {
        d->angle_between = 0.001;
    }
    if (Build_Area_Force_Sets(d, &d->sets, n_a, 0) < 0) {
        msg->error = true;
        return false;
    }
    struct { int32_t* sw; Force_Set_List* list; int kind; bool on; } checks[] = {
        {&d->crack, &d->crack_sets, 1, true},
        {&d->fatigue, &d->fatigue_sets, 2, true},
        {&d->stress, &d->stress_sets, 1, true},
        {&d->water, &d->water_sets, 1, d->water_kind == 1},
        {&d->fire_design, &d->fire_sets, 1, true},
    };
    for (auto& c : checks) {
        if (!*c.sw || !c.on) continue;
        const int r = Build_Area_Force_Sets(d, c.list, n_a, c.kind);
        *c.sw = r < 0 ? 0 : r == 0 ? 1 : 2;
    }
    return true;
}

// A set appended for a cracking moment: factor 1.0 and nothing else but its moment.
bool Is_Cracking_Slot(const Force_Set& s) {
    if (s.v[FS_FACTOR] != 1.0) return false;
    for (int k = 1; k < FORCE_SET_SIZE; ++k)
        if (k != FS_M && s.v[k] != 0) return false;
    return true;
}

// The list extension of the minimum-reinforcement variant: n_b sets of factor 1.0 at the end of
// the list, appended once; a repeated call with the same list reuses them.
void Extend_For_Cracking(Calc15_Record* d, int n_a, int n_b, Calc15_Messages* msg) {
    Force_Set_List& L = d->sets;
    const int first = d->cracking_count;
    if (L.items && L.items == d->cracking_items && L.count >= first && L.count <= first + n_b) {
        bool reuse = true;
        for (int i = first; i < L.count; ++i) reuse = reuse && Is_Cracking_Slot(L.items[i]);
        if (reuse) {
            for (int i = first; i < first + n_b; ++i) {
                L.items[i] = Force_Set{};
                L.items[i].v[FS_FACTOR] = 1.0;
                if (d->results) Reset_Force_Set_Result(&d->results[i]);
            }
            L.count = first + n_b;
            return;
        }
    }
    const int count = std::max(L.count, 0);
    const int capacity = std::max(n_a, n_b) + count;
    Force_Set* items = nullptr;
    Force_Set_Result* results = nullptr;
    if (Alloc_Calc15_Data(&items, capacity) > 0 || Alloc_Calc15_Results(&results, capacity) > 0) {
        Free_Calc15_Force_Sets(&items);
        msg->Say(" Speicherfehler");
        d->min_reinf = 0;
        return;
    }
    for (int i = 0; i < count; ++i) items[i] = L.items[i];
    for (int i = count; i < capacity; ++i) {
        items[i] = Force_Set{};
        items[i].v[FS_FACTOR] = 1.0;
    }
    Free_Calc15_Force_Sets(&L.items);
    Free_Calc15_Results(&d->results);
    L.items = items;
    d->results = results;
    L.count = count + n_b;
    d->cracking_items = items;
    d->cracking_count = count;
}

void Plain_Concrete(Calc15_Record* d, Calc15_Messages* msg) {
    Material_Set& m = d->materials;
    if (!m.newerCode || m.austrianCode) {
        msg->Fail(" alte Norm: unbewehrter Beton nicht m\x94glich !"); // möglich
        return;
    }
    if (!m.concretes || m.concreteCount < 1) return;
    Concrete_Material& c = m.concretes[0];
    if ((m.en1992_1_1 || m.en1992_2) && m.annex) {
        if (c.alphaInput < 0.001) c.alpha_cc = m.annex->alpha_cc_pl;
    } else {
        m.gamma_c = Get_Plain_Concrete_Factor(m.situationKind, c.fck, m.gamma_c);
    }
    Setup_Material_Set(&m, 0);
}

void Reinforcement_Limits(Calc15_Record* d, const Calc15_Statics* st, int n_a, int n_b, Calc15_Messages* msg) {
    Material_Set& m = d->materials;
    double control = 0;
    if (d->mode == 0) {
        if (st->unreinforced) {
            Plain_Concrete(d, msg);
        } else if (m.newerCode) {
            if (d->min_reinf > 0.001) {
                bool extend = false;
                if (d->kind == 6) {
                    d->min_reinf = 3.1;
                } else if (d->kind == 5) {
                    d->min_reinf = 2.1;
                    extend = true;
                } else {
                    const int v = static_cast<int>(d->min_reinf);
                    extend = v == 1 || v == 2;
                }
                const bool annexAllows = !(m.en1992_1_1 || m.en1992_2) || !m.annex || m.annex->annex_kind != 0;
                if (extend && annexAllows && !m.austrianCode) Extend_For_Cracking(d, n_a, n_b, msg);
                control = 1.0;
            }
        } else {
            control = d->old_min_switch == 1 ? d->min_reinf : 0.0;
        }
    }
    if (d->mode == 0 || d->mode == 4) {
        double ratio = d->max_reinf;
        const double area = Calc15_Concrete_Area(d);
        if (d->max_in_percent == 0) ratio = area > 0 ? d->max_reinf * 0.0001 / area * 100 : 0.0;
        ratio = std::min(ratio, 100.0);
        d->max_ratio = ratio;
        d->min_ratio_control = std::min(control, ratio);
    } else {
        d->min_ratio_control = 0;
        if (d->mode == 1 && st->unreinforced) Plain_Concrete(d, msg);
    }
}

double Input_Face(const Calc15_Record* d, int f, double value) {
    switch (d->reinf_input) {
    case 0: return value;
    case 1: return value * Calc15_Concrete_Area(d) * 100;
    case 2: return value * 0.01 * Calc15_Bar_Area(d->bar_index[f]);
    default: return -1;
    }
}

void Input_Reinforcement(Calc15_Record* d, Calc15_Statics* st) {
    const double values[4] = {d->input_bottom_1, d->input_top_1, d->input_bottom_2, d->input_top_2};
    if (d->reinf_input >= 0 && d->reinf_input <= 2)
        for (int f = 0; f < 4; ++f) st->minFace[f] = Input_Face(d, f, values[f]);
    if (d->stirrup_input == 0) d->stirrup_area = d->stirrup_value;
    else if (d->stirrup_input == 1)
        d->stirrup_area = d->stirrup_value >= 0.001 ? 2 * Calc15_Bar_Area(d->stirrup_bar_index) / d->stirrup_value : 0.0;
}

void Layer_Areas(Calc15_Record* d, const Calc15_Statics* st, int n_b) {
    if (d->mode != 0) {
        const int n = n_b >= 4 ? 4 : 2;
        for (int f = 0; f < n; ++f) d->layer_area[f] = st->minFace[f] * 0.0001;
        if (Is_Area(d->kind))
            for (int f = 0; f < 2; ++f)
                if (st->minFace[f] < 10000 * kFloatEps) d->layer_area[f] = d->layer_area[f + 2];
    }
    if (d->d_top < 0.001) d->layer_area[1] = 0;
    if (d->d_bottom < 0.001) d->layer_area[0] = 0;
    if (d->d_top_2 < 0.001) d->layer_area[3] = 0;
    if (d->d_bottom_2 < 0.001) d->layer_area[2] = 0;
}

void Strain_Plane(Calc15_Record* d) {
    const bool circle = d->kind == 3;
    const double H = circle ? 2 * d->h : d->h;
    double dt = circle ? d->d_bottom : d->d_top, db = d->d_bottom;
    if (Is_Area(d->kind)) dt = 0.5 * (d->d_top + d->d_top_2), db = 0.5 * (d->d_bottom + d->d_bottom_2);
    const double z1 = d->strain_1_at_edge == 1 ? 0.0 : dt;
    const double z2 = d->strain_2_at_edge == 1 ? H : H - db;
    const double k = z2 != z1 ? (d->strain_2 - d->strain_1) / (z2 - z1) : 0.0;
    auto at = [&](double z) { return d->strain_1 + k * (z - z1); };
    const double te = at(0), tl = at(dt), bl = at(H - db), be = at(H);
    d->plane_strains[0] = te, d->plane_strains[1] = tl, d->plane_strains[2] = bl, d->plane_strains[3] = be;
    if (be < te) d->strain_limits[0] = -90, d->strain_limits[1] = be, d->strain_limits[2] = tl;
    else d->strain_limits[0] = 90, d->strain_limits[1] = te, d->strain_limits[2] = bl;
}

int Run_Engine(Calc15_Record* d, int n_a, int n_b, Calc15_Messages* msg) {
    const char* build = " Fehler beim Querschnitterstellen !";
    const char* abort = " !!! Programmabbruch !!!";
    auto* ctx = static_cast<StrainSolverContext*>(QRN_Calloc(kUnit, __LINE__, "context", 1, sizeof(StrainSolverContext)));
    if (!ctx) {
        msg->Say(build);
        msg->Say(abort);
        return 1;
    }
    Init_Strain_Solver(ctx);
    const int k = Is_Area(d->kind) ? 0 : d->kind;
    if (Set_Strain_Limits(ctx, k, d->h, d->b, d->hf, d->bf, d->hu, d->bu, d->d_top, d->d_bottom, -1.0,
                          &d->materials) == 0) {
        QRN_Free(kUnit, __LINE__, "context", ctx);
        msg->Say(build);
        msg->Say(abort);
        return 1;
    }
    const int status = CheckSectionGen15(d, 0, &ctx, n_a, n_b);
    QRN_Free(kUnit, __LINE__, "context", ctx);
    return Calc15_Engine_Result(status, msg->text);
}

// Error exit: trailing sets without forces leave the list.
int Error_Exit(Calc15_Record* d) {
    Force_Set_List& L = d->sets;
    static const int kForces[6] = {1, 2, 4, 5, 7, 8};
    while (L.items && L.count > 0) {
        const Force_Set& s = L.items[L.count - 1];
        bool zero = true;
        for (int k : kForces) zero = zero && s.v[k] == 0;
        if (!zero) break;
        --L.count;
    }
    return 1;
}

} // namespace

bool Calc15_Sets_Reached(const Calc15_Record* d, int count) {
    if (!d || !d->results || count > d->sets.count) return false;
    for (int k = 0; k < count; ++k)
        if (d->results[k].i1[0] & 0xA48) return true;
    return false;
}

int Calc15_Engine_Result(int status, std::string* messages) {
    Calc15_Messages msg{messages, false};
    static const char* const kMessages[7] = {
        nullptr,
        " Allgemeiner Fehler !",
        " Fehler beim Querschnitterstellen !",
        " Fehler beim Sicherheitsnachweis !",
        " Fehler beim Dehnungszustand !",
        " Fehler bei der Berechnung der Spannungsresultierenden !",
        " Fehler bei der Bemessung !",
    };
    if (status >= 1 && status <= 6) {
        msg.Say(kMessages[status]);
        msg.Say(" !!! Programmabbruch !!!");
        return 1;
    }
    if (status == 10) {
        msg.Say(" Programmabbruch durch den Anwender !");
        return -1;
    }
    return 0;
}

double Calc15_Bar_Area(int index) {
    static const double kArea[12] = {28.2743, 38.4845, 50.2655, 63.6173, 78.5398, 113.0973,
                                     153.938, 201.0619, 314.1593, 490.8739, 615.7522, 804.2477};
    return index >= 0 && index < 12 ? kArea[index] : 0.0;
}

int CheckEntryGen15(Calc15_Record* d, std::string* messages) {
    if (!d) return 1;
    Calc15_Messages msg{messages, false};
    Calc15_Statics* st = &Calc15_Statics_Record();
    const bool area = Is_Area(d->kind);
    const int n_a = d->kind == 5 ? 4 : d->kind == 6 ? 2 : d->kind == 7 ? 8 : 1;
    const int n_b = area ? 4 : 2;
    Material_Set& m = d->materials;

    if (d->mode != 3) {
        if (d->sets.count > 0 && !d->results && Alloc_Calc15_Results(&d->results, d->sets.count) > 0) {
            msg.Say(" Speicherfehler");
            return Error_Exit(d);
        }
        Reset_Results(d);
    }
    if (d->mode == 0 || d->mode == 4) Calc15_Prune_Checks(d, &msg);
    if (m.newerCode) Code_Preparation(d);
    Section_Checks(d, st, &msg);
    if (area && !Area_Force_Sets(d, n_a, &msg)) return Error_Exit(d);
    Reinforcement_Limits(d, st, n_a, n_b, &msg);
    if (d->mode == 0 || d->mode == 4) Calc15_Validate_Service(d, n_b, &msg);
    if (d->mode == 0) Calc15_Prepare_Design(d, n_a, n_b, st->unreinforced != 0, &msg);
    Input_Reinforcement(d, st);
    Layer_Areas(d, st, n_b);
    if (d->mode == 0 && d->layer_area[0] < kFloatEps && d->layer_area[1] < kFloatEps) {
        msg.Fail(" Bemessung: Eingabeparameter \x81" "berpr\x81" "fen !"); // überprüfen
        return Error_Exit(d);
    }
    if (d->mode == 3) Strain_Plane(d);
    if (msg.error) return Error_Exit(d);
    return Run_Engine(d, n_a, n_b, &msg);
}
