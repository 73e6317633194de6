// Load factor and layer design steps of the generation-21 section check (see layerstep.h).
#include "stbnch/gen21/layerstep.h"

#include "stbnch/gen21/memberlaw.h"
#include "vemoextr/sections/querschnitt.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Ranks the reinforcement layers into design steps, sizes their areas step by step and finds the
// safety factor that a given section carries. Layer_Arrangement_Step turns positive layer codes
// into step numbers, and Set_Design_Step works through such numbers in Working_Codes_21, giving
// the layers of one step a common scale and moving on when one reaches its maximum. Past the last
// step it checks the areas found with Safety_Factor_Step. The arrays are shared globals: the codes
// and seed areas must be filled before a design, and each design overwrites Design_Areas_21.
double Design_Areas_21[CALC21_LAYERS];
double Seed_Areas_21[CALC21_LAYERS];
int Working_Codes_21[CALC21_LAYERS];
int Unreinforced_Section_21 = 0;
// Compared with 100 times e, so tension counts as nearly centric below e = 0.002.
double Tension_Eccentricity_21 = 0.2;
// Also compared with 100 times e: the strict limit is e = 0.003, and ten times the value, e =
// 0.03, serves as a wider limit for the case word.
double Compression_Eccentricity_21 = 0.3;

namespace {

constexpr double kTiny = 1.19e-7;
constexpr int kLoadFactor = 6;   // result: load factor
constexpr int kSteelStrain = 17; // result: largest steel strain (per mille)

// The tables cover four layers; further layers keep their codes. A code of zero or less marks a
// layer that takes no part and is never changed.
void Set_Codes(int* codes, int layers, const int* table) {
    for (int i = 0; i < layers && i < 4; i++)
        if (codes[i] > 0) codes[i] = table[i];
}

void All_One(int* codes, int layers) {
    for (int i = 0; i < layers; i++)
        if (codes[i] > 0) codes[i] = 1;
}

} // namespace

double Old_Code_Safety_Factor(double eps_s) {
    if (eps_s < 0) return 2.1;
    if (eps_s > 3) return 1.75;
    // Linear between 2.1 at strain 0 and 1.75 at 3 per mille; a strain of 1.5 gives 1.925.
    return 2.1 - 0.11666666666666665 * eps_s;
}

// Returns 0 when the forces are carried, 1 when no state is found or the factor does not settle,
// and 2 when the load factor stays below 0.995. A gamma above 0.001 is used as given; otherwise it
// is iterated, because it depends on the steel strain that it produces itself.
int Safety_Factor_Step(const Calc21_Force_Set* set, double gamma, double factor, Calc21_Set_Result* element,
                       double* result) {
    if (!set || !result) return 1;
    const bool given = gamma > 0.001;
    if (given && element) element->gamma = gamma;
    if (!given) gamma = 1.75;
    for (int it = 0; it < 10; it++) {
        double in[CURRENT_INPUT_SIZE] = {};
        // Gamma applies to the forces in v[1] to v[3], while those in v[5] to v[7] enter with
        // their own factor.
        for (int k = 0; k < 3; k++) in[k] = gamma * set->v[1 + k] + factor * set->v[5 + k];
        std::fill(result, result + CURRENT_RESULT_SIZE, 0.0);
        if (std::fabs(in[0]) < kTiny && std::fabs(in[1]) < kTiny && std::fabs(in[2]) < kTiny) return 0;
        Calc_Current_Querschnitt(3, in, result);
        if (result[kLoadFactor] <= kTiny) {
            // A second attempt with the axial force reduced by 0.5 percent, for forces at which
            // the first evaluation finds no state. The moments stay unchanged.
            in[0] *= 0.995;
            Calc_Current_Querschnitt(3, in, result);
            if (!(result[kLoadFactor] > 0)) {
                if (element) element->flags |= 0x10;
                return 1;
            }
        }
        const double lambda = result[kLoadFactor];
        if (!given) {
            const double next = Old_Code_Safety_Factor(result[kSteelStrain]);
            // The evaluation is repeated until the factor moves by less than 0.009. From the start
            // at 1.75 a steel strain of 1.5 gives 1.925, a change of 0.175, so the forces are
            // formed again with 1.925.
            if (std::fabs(next - gamma) >= 0.009) {
                gamma = next;
                continue;
            }
            gamma = next;
            if (element) element->gamma = gamma;
        }
        if (lambda >= 0.995) return 0;
        if (element) element->flags |= 0x80;
        return 2;
    }
    if (element) element->flags |= 0x8;
    return 1;
}

// With kind 4 the slot is an index into the record's own section; otherwise it is an index into
// the table, which must reach up to CALC21_LAYERS inclusive. A slot out of range gives nullptr.
Querschnittsgruppe* Calc21_Slot_Group(const Calc21_Record* r, Querschnittsgruppe* const* groups, int slot) {
    if (!r || slot < 0) return nullptr;
    if (r->kind == 4) return r->section && slot < Count_Querschnittsgruppen(r->section) ? Get_Querschnittsgruppe(r->section, slot) : nullptr;
    return groups && slot <= CALC21_LAYERS ? groups[slot] : nullptr;
}

// The value behind a picks the order: 0 puts all layers in one step, 1 goes by the sign of My, 2
// by the sign of Mz, 3 by stress. It is written back as 0 when the request cannot be followed, so
// the caller sees the order really used. A negative value changes nothing.
void Layer_Arrangement_Step(int kind, int arrangement, Querschnittsgruppe* const* groups, int firstBar,
                            int firstEdge, double N, double My, double Mz, int* a, int layers, int* codes,
                            double Ac, double Iy, double Iz, double yc, double zc, double* largest) {
    if (!a || !codes || *a < 0) return;
    layers = std::clamp(layers, 0, CALC21_LAYERS);
    const bool flanged = kind == 1 || kind == 2;
    if (flanged) {
        if (*a > 1) *a = 0;
        if (*a == 1 && arrangement == 0) {
            // With My at or above zero the first layer is designed first and the second next; a
            // negative My swaps them. The third and fourth layers come last either way.
            static const int up[4] = {1, 2, 3, 3}, down[4] = {2, 1, 3, 3};
            Set_Codes(codes, layers, My >= 0 ? up : down);
            return;
        }
    } else if (*a > 3) {
        if (kind == 4) return;
        *a = 0;
    }
    if (*a == 0) return All_One(codes, layers);
    const bool faces = arrangement == 2;
    if (*a == 1) {
        // Arrangement 2 gives the first and third layers a step each and lets the others share
        // step 3. The other arrangements pair the layers, so two steps are enough.
        static const int fUp[4] = {1, 3, 2, 3}, fDown[4] = {2, 3, 1, 3}, cUp[4] = {1, 1, 2, 2}, cDown[4] = {2, 2, 1, 1};
        return Set_Codes(codes, layers, faces ? (My >= 0 ? fUp : fDown) : (My >= 0 ? cUp : cDown));
    }
    if (*a == 2) {
        static const int fUp[4] = {3, 1, 3, 2}, fDown[4] = {3, 2, 3, 1}, cUp[4] = {2, 1, 1, 2}, cDown[4] = {1, 2, 2, 1};
        return Set_Codes(codes, layers, faces ? (Mz >= 0 ? fUp : fDown) : (Mz >= 0 ? cUp : cDown));
    }
    // By stress: the mean elastic stress at each layer's reinforcement.
    if (layers == 0 || !groups) {
        if (largest) *largest = 0;
        *a = 0;
        return;
    }
    // Elastic stress in kN/m² from the axial force and both moments about yc, zc. A term whose
    // area or moment of inertia is not positive is left out instead of dividing by zero.
    auto stress = [&](const Querschnittsknoten* n) {
        double s = Ac > 0 ? N / Ac : 0;
        if (Iy > 0) s += (n->z - zc) * My / Iy;
        if (Iz > 0) s -= (n->y - yc) * Mz / Iz;
        return s;
    };
    std::vector<double> sigma(layers, 0.0);
    double top = 0;
    for (int i = 0; i < layers; i++) {
        double sum = 0;
        int parts = 0;
        // A start slot below 1 means that the layers have no groups of this type.
        const Querschnittsgruppe* bar = firstBar >= 1 ? groups[firstBar + i] : nullptr;
        const Querschnittsgruppe* edge = firstEdge >= 1 ? groups[firstEdge + i] : nullptr;
        if (bar && Count_Point_Group_Items(bar) > 0) {
            double s = 0;
            const int n = Count_Point_Group_Items(bar);
            for (int k = 0; k < n; k++) s += stress(Get_Point_Group_Item(bar, k)->node);
            sum += s / n, parts++;
        }
        if (edge && Count_Line_Group_Items(edge) > 0) {
            double s = 0;
            const int n = Count_Line_Group_Items(edge);
            for (int k = 0; k < n; k++) {
                const Querschnittskante* e = Get_Line_Group_Item(edge, k)->edge;
                s += stress(e->start) + stress(e->end);
            }
            sum += s / n, parts++;
        }
        sigma[i] = parts ? sum / parts : 0;
        if (std::fabs(sigma[i]) > std::fabs(top)) top = sigma[i];
    }
    if (largest) *largest = top;
    // When no layer reaches 500 kN/m², that is 0.5 N/mm², the stresses are too small to give an
    // order and all layers are designed together.
    if (std::fabs(top) < 500) {
        *a = 0;
        return All_One(codes, layers);
    }
    for (int i = 0; i < layers; i++) {
        if (codes[i] <= 0) continue;
        int above = 0;
        // The rank is one more than the number of layers with a higher stress, so equal stresses
        // share a step. Stresses of 3000, 1000, 1000 and -500 give steps 1, 2, 2 and 4;
        // Set_Design_Step passes over the empty step 3.
        for (int j = 0; j < layers; j++)
            if (sigma[j] > sigma[i]) above++;
        codes[i] = 1 + above;
    }
}

namespace {

constexpr int kScale = 18; // result: scale factor of the designed areas

Querschnittsgruppe* Slot_Group(const Calc21_Record* r, Querschnittsgruppe* const* groups, int slot) {
    return Calc21_Slot_Group(r, groups, slot);
}

// Rounds a force to a whole number (5/9 added to the magnitude, truncated), sign kept.
double Whole(double v) { return std::copysign(std::trunc(std::fabs(v) + 0.5555555555555556), v); }

} // namespace

// k gives the first step and returns the one where the design stopped. The result is 0 for
// designed areas, 5 when no forces act or the areas already present carry them, 7 when the areas
// are not enough, and other values when no state is found or the input is missing.
int Set_Design_Step(const Calc21_Record* rec, const Calc21_Layer* layers, const Calc21_Force_Set* set,
                    Calc21_Set_Result* element, double e, double minRatio, int barGroups, int lastStep,
                    int centric, int a, Querschnittsgruppe* const* groups, int* k, double dMy, double dMz) {
    if (!set || !rec || !layers || !k) return 6;
    const int n = std::clamp(barGroups, 0, CALC21_LAYERS);
    double N = set->v[1], My = set->v[2] + dMy, Mz = set->v[3] + dMz;
    const double gamma = set->v[0];
    int step = *k;
    auto done = [&](int r) {
        *k = step;
        return r;
    };
    // Layers of steps before the starting one count as fully used and take their maximum,
    // converted from m² to cm². The others start at zero and are filled in the loop.
    for (int i = 0; i < n; i++) Design_Areas_21[i] = Working_Codes_21[i] >= step ? 0.0 : layers[i].area_m2 * 10000.0;
    std::vector<double> res(CURRENT_RESULT_SIZE, 0.0);
    const double maxRatio = rec->rho_max;
    for (int guard = 0; guard < 4 * CALC21_LAYERS + 8; guard++) {
        double in[CURRENT_INPUT_SIZE] = {};
        in[4] = minRatio, in[5] = maxRatio;
        bool any = false;
        for (int i = 0; i < n; i++) {
            // Layers of later steps hold their seed areas. Those of the current step enter with
            // their maximum, which sets the proportions between them, and are scaled afterwards.
            if (Working_Codes_21[i] > step) Design_Areas_21[i] = Seed_Areas_21[i];
            else if (Working_Codes_21[i] == step) Design_Areas_21[i] = layers[i].area_m2 * 10000.0, any = true;
        }
        if (!any && step <= lastStep) {
            step++;
            continue;
        }
        if (element) {
            // Flags and case word are rewritten on each pass, so what remains describes the step
            // that ended the design.
            element->flags = centric ? 0x8000 : 0;
            element->case_word = 0;
            const bool choice = rec->arrangement_choice != 0 && a == 0;
            if (N < -0.001 && 100 * e < Compression_Eccentricity_21) {
                element->case_word = 2;
                element->flags |= 0x40000;
                if (choice) element->flags |= 0x200000;
            } else {
                if (N < -0.001 && 100 * e < 10 * Compression_Eccentricity_21) element->case_word = 2;
                if (N > 0.001 && 100 * e < Tension_Eccentricity_21) element->flags |= 0x400000;
                if (choice) element->flags |= (element->flags & 0x400000) ? 0x1000000 : 0x100000;
            }
            if (std::fabs(dMy) > 0.001 || std::fabs(dMz) > 0.001)
                element->case_word = N < -0.001 && 100 * e < 10 * Compression_Eccentricity_21 ? 6 : 4;
        }
        in[0] = N, in[1] = My, in[2] = Mz, in[3] = gamma;
        auto no_forces = [&]() {
            for (int i = 0; i < n; i++)
                if (layers[i].area_m2 > 0) Design_Areas_21[i] = Seed_Areas_21[i];
            if (element) {
                element->gamma = gamma;
                for (double& v : element->required) v = 0.0;
            }
            return done(5);
        };
        const bool tie = N > 0.001 && a == 0;
        if (!tie && std::fabs(N) < 0.001 && std::fabs(My) < 0.001 && std::fabs(Mz) < 0.001) return no_forces();
        // For nearly centric tension the small moments are dropped and only the axial force is
        // designed for.
        if (tie && e < 0.0001) in[1] = in[2] = 0.0;
        // Group parameters: the layers of this step may be scaled, the others hold their areas.
        double lo = in[4], hi = in[5];
        for (int i = 0; i < n; i++) {
            Querschnittsgruppe* g = Slot_Group(rec, groups, rec->slots[2] + i);
            Querschnittsgruppe* c = rec->slots[5] > 0 ? Slot_Group(rec, groups, rec->slots[5] + i) : nullptr;
            const int m = Group_Item_Count(g);
            Group_Parameters p = {0, 0, 0.0};
            if (Design_Areas_21[i] >= kTiny && m > 0) {
                // Only layers of the current step are released for scaling; the rest take part
                // with a fixed area. A layer with no area or no items keeps the zero parameters
                // and carries nothing.
                p.switch_word = Working_Codes_21[i] == step ? 1 : 0;
                p.factor = Design_Areas_21[i] / m;
                if (!p.switch_word && rec->Ac > 0) {
                    const double share = Design_Areas_21[i] / (rec->Ac * 10000.0) * 100.0;
                    // Fixed layers use up part of the permitted ratio, so their share is taken off
                    // both limits. With Ac 0.5 m² a fixed 10 cm² is 0.2 percent, and limits of 0.5
                    // and 8 become 0.3 and 7.8. Neither falls below zero.
                    lo = std::max(0.0, lo - share), hi = std::max(0.0, hi - share);
                }
            }
            Set_Group_Parameters(nullptr, g, &p);
            if (c) Set_Group_Parameters(nullptr, c, &p);
        }
        in[4] = lo, in[5] = hi;
        // Past the last step no layer is left to scale, so the areas reached are only checked
        // against the forces.
        if (step > lastStep) {
            if (!element) return done(3);
            Calc21_Force_Set only = *set;
            // The copy takes over the forces with the added moments, and the factor 0.0 below
            // keeps v[5] to v[7] out of the check.
            only.v[1] = in[0], only.v[2] = in[1], only.v[3] = in[2];
            const int r = Safety_Factor_Step(&only, gamma, 0.0, element, res.data());
            if (r == 1) {
                element->gamma = gamma;
                return done(a >= 1 && a <= 4 ? 2 : 1);
            }
            if (r == 2) {
                element->flags |= 0x10;
                return done(7);
            }
            element->gamma = gamma * res[kLoadFactor];
            return done(5);
        }
        Calc_Current_Querschnitt(4, in, res.data());
        if (res[kLoadFactor] < kTiny) {
            // Without a state the upper ratio limit is lifted to 100 for a second attempt; the
            // area limit of each layer is still applied afterwards.
            in[5] = 100.0;
            Calc_Current_Querschnitt(4, in, res.data());
        }
        if (res[kLoadFactor] < kTiny) {
            // Last attempt with forces in whole numbers, which moves the input slightly off a
            // point where no state is found. 12.45 becomes 13 and 12.44 becomes 12.
            for (int j = 0; j < 3; j++) in[j] = Whole(in[j]);
            if (std::fabs(in[0]) < 0.001 && std::fabs(in[1]) < 0.001 && std::fabs(in[2]) < 0.001) return no_forces();
            Calc_Current_Querschnitt(4, in, res.data());
            if (res[kLoadFactor] < kTiny) {
                if (!element) return done(3);
                element->flags |= 0x10;
                return done(4);
            }
        }
        bool capped = false, last = false;
        for (int i = 0; i < n; i++) {
            if (Working_Codes_21[i] != step) continue;
            // The scale belongs to the whole step. An area entered as 20 cm² with a scale of 0.4
            // ends at 8, while fixed layers are left alone.
            Design_Areas_21[i] *= res[kScale];
            if (Design_Areas_21[i] > layers[i].current_area) {
                Design_Areas_21[i] = layers[i].current_area;
                capped = true;
                if (step >= lastStep) last = true;
            }
        }
        if (last) {
            // At the last step a layer cut to its maximum has no later layer to take over the
            // rest. With a result element this is reported by the flag and the call still returns
            // 0; without one it returns 7.
            if (element) element->flags |= 0x40;
            else return done(7);
        }
        if (capped && !last) {
            // The layers of this step now lie below the step number and stay fixed at the areas
            // just found, while the next step's layers are released to carry the remainder.
            step++;
            continue;
        }
        if (element) element->gamma = res[kLoadFactor];
        return done(0);
    }
    return done(6);
}
