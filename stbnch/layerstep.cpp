// Load factor and layer design steps of the generation-21 section check (see layerstep.h).
#include "layerstep.h"

#include "querschnitt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kTiny = 1.19e-7;
constexpr int kLoadFactor = 6;   // result: load factor
constexpr int kSteelStrain = 17; // result: largest steel strain (per mille)

// Only positive codes are replaced; zero or negative ones mark layers that stay as they are. The
// tables have four entries, so later layers keep their codes.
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
    return 2.1 - 0.11666666666666665 * eps_s;
}

// Returns 0 when the forces are carried, 2 when the load factor stays below 0.995, and 1 for
// missing arguments, no state or no convergence. The element is optional and collects gamma and
// the failure flags.
int Safety_Factor_Step(const Calc21_Force_Set* set, double gamma, double factor, Calc21_Set_Result* element,
                       double* result) {
    if (!set || !result) return 1;
    // A given gamma is used unchanged and settles in the first pass. Otherwise gamma depends on
    // the steel strain, which depends on gamma, hence the iteration from 1.75.
    const bool given = gamma > 0.001;
    if (given && element) element->gamma = gamma;
    if (!given) gamma = 1.75;
    for (int it = 0; it < 10; it++) {
        double in[CURRENT_INPUT_SIZE] = {};
        // Only values 1 to 3 are multiplied by gamma; values 5 to 7 take the caller's factor
        // alone.
        for (int k = 0; k < 3; k++) in[k] = gamma * set->v[1 + k] + factor * set->v[5 + k];
        std::fill(result, result + CURRENT_RESULT_SIZE, 0.0);
        if (std::fabs(in[0]) < kTiny && std::fabs(in[1]) < kTiny && std::fabs(in[2]) < kTiny) return 0;
        Calc_Current_Querschnitt(3, in, result);
        if (result[kLoadFactor] <= kTiny) {
            // A second attempt with the axial force reduced by 0.5 %, say 1000 to 995. The forces
            // are rebuilt in each pass, so the reduction does not accumulate.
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
            // A strain of 1.5 in the first pass asks for 1.925 instead of 1.75, so another pass
            // follows. Once the change is below 0.009, the load factor just found is accepted
            // without a new evaluation.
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

// Rewrites the positive layer codes by the strategy in *a: 0 all alike, 1 by the sign of My, 2 by
// the sign of Mz, 3 by elastic stress. *a is set to 0 where the strategy cannot be applied, so the
// caller must read it back. A negative *a changes nothing.
void Layer_Arrangement_Step(int kind, int arrangement, Querschnittsgruppe* const* groups, int firstBar,
                            int firstEdge, double N, double My, double Mz, int* a, int layers, int* codes,
                            double Ac, double Iy, double Iz, double yc, double zc, double* largest) {
    if (!a || !codes || *a < 0) return;
    layers = std::clamp(layers, 0, CALC21_LAYERS);
    const bool flanged = kind == 1 || kind == 2;
    if (flanged) {
        if (*a > 1) *a = 0;
        if (*a == 1 && arrangement == 0) {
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
        // With arrangement 2 and My >= 0, codes {1, 0, 1, 1} become {1, 0, 2, 3}: layer 1 is
        // inactive and keeps its 0.
        static const int fUp[4] = {1, 3, 2, 3}, fDown[4] = {2, 3, 1, 3}, cUp[4] = {1, 1, 2, 2}, cDown[4] = {2, 2, 1, 1};
        return Set_Codes(codes, layers, faces ? (My >= 0 ? fUp : fDown) : (My >= 0 ? cUp : cDown));
    }
    if (*a == 2) {
        static const int fUp[4] = {3, 1, 3, 2}, fDown[4] = {3, 2, 3, 1}, cUp[4] = {2, 1, 1, 2}, cDown[4] = {1, 2, 2, 1};
        return Set_Codes(codes, layers, faces ? (Mz >= 0 ? fUp : fDown) : (Mz >= 0 ? cUp : cDown));
    }
    // By stress: the mean elastic stress at each layer's reinforcement.
    if (layers == 0 || !groups) {
        // Without layers or groups there is nothing to rank; the codes stay as they were.
        if (largest) *largest = 0;
        *a = 0;
        return;
    }
    auto stress = [&](const Querschnittsknoten* n) {
        // Each term is dropped when its area or moment of inertia is not positive, which avoids a
        // division by zero.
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
        // A layer without reinforcement counts as unstressed.
        sigma[i] = parts ? sum / parts : 0;
        if (std::fabs(sigma[i]) > std::fabs(top)) top = sigma[i];
    }
    if (largest) *largest = top;
    // Below this stress a ranking is not worthwhile and all active layers share one code: N = 100
    // on Ac = 0.25 without moments gives 400.
    if (std::fabs(top) < 500) {
        *a = 0;
        return All_One(codes, layers);
    }
    for (int i = 0; i < layers; i++) {
        if (codes[i] <= 0) continue;
        // The rank is one more than the number of layers with a higher signed stress, so equal
        // stresses share a code: {800, 200, 800, -100} gives 1, 3, 1, 4. Inactive layers keep
        // their code but still count in the ranking.
        int above = 0;
        for (int j = 0; j < layers; j++)
            if (sigma[j] > sigma[i]) above++;
        codes[i] = 1 + above;
    }
}
