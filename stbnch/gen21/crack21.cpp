// Crack-width kind of the generation-21 check.
#include "stbnch/gen21/crack21.h"

#include "ctools.h"
#include "stbnch/gen21/kind21.h"
#include "vemoextr/annex/nadec2.h"
#include "stbnch/checks/riss.h"
#include "stbmat.h"

#include <algorithm>
#include <cmath>

namespace {

// Eurocode limit diameters by crack width (rows 0.4 .. 0.1) and steel stress (columns).
const double EC_W[4] = {0.4, 0.3, 0.2, 0.1};
const double EC_S[12] = {450, 400, 360, 320, 280, 240, 200, 160, 120, 90, 60, 30};
// A zero means that no diameter is tabulated for this stress and crack width. ec_table rejects a
// cell as soon as one of its four corners is zero, so zeros are not interpolated.
const double EC_PHI[4][12] = {
    {6, 8, 10, 12, 16, 20, 32, 40, 40, 40, 40, 40},
    {5, 6, 8, 10, 12, 16, 25, 32, 40, 40, 40, 40},
    {0, 4, 5, 6, 8, 12, 16, 25, 32, 40, 40, 40},
    {0, 0, 4, 5, 6, 8, 10, 12, 16, 25, 32, 40},
};

// Old code: diameters and bar spacings by row and steel stress.
const double OLD_S[8] = {500, 450, 400, 350, 280, 240, 200, 160};
// The 36.01 in the last column of the first row keeps that pair strictly rising, which the later
// search for the bar spacing by diameter requires of an interval.
const double OLD_PHI[4][8] = {
    {6, 8, 10, 16, 25, 28, 36, 36.01},
    {0, 3, 5, 8, 12, 16, 20, 28},
    {0, 0, 4, 5, 8, 12, 16, 25},
    {0, 0, 0, 3, 5, 8, 12, 16},
};
// Has the columns of OLD_PHI, but is read by the admissible diameter found there and not by the
// steel stress.
const double OLD_SPACING[4][8] = {
    {0, 0, 0, 15, 20, 25, 25, 25.01},
    {0, 0, 0, 7, 10, 15, 20, 25},
    {0, 0, 0, 0, 5, 10, 15, 20},
    {0, 0, 0, 0, 0, 5, 10, 15},
};

// Austrian code: diameters by ratio (rows, %) and steel stress, for w_k 0.15 and 0.3 mm.
const double AT_RHO[6] = {0.25, 0.5, 1.0, 1.5, 2.0, 2.5};
const double AT_S[7] = {380, 340, 300, 260, 240, 220, 180};
// First block for 0.15 mm, second for 0.3 mm. The zeros under 380 and 340 in the first block are
// not reached, because the caller looks up stresses above 300 for a crack width of 0.3 alone.
const double AT_PHI[2][6][7] = {
    {{0, 0, 3, 4, 5, 6, 8},
     {0, 0, 3, 5, 7, 9, 14},
     {0, 0, 3, 5, 7, 9, 16},
     {0, 0, 3, 6, 8, 11, 18},
     {0, 0, 4, 8, 10, 13, 22},
     {0, 0, 5, 10, 13, 16, 26}},
    {{6, 7, 8, 10, 12, 14, 16},
     {7, 8, 12, 16, 20, 26, 34},
     {10, 12, 16, 20, 24, 28, 42},
     {14, 16, 22, 28, 32, 36, 50},
     {18, 22, 28, 36, 40, 48, 64},
     {22, 28, 36, 44, 50, 56, 64}},
};

// Cube strengths of the classes from index 5 on, hence the lookup by classIndex - 5: index 9,
// C30/37, gives 37. The lightweight table below ends two classes earlier, at index 17.
const double CUBE[15] = {15, 20, 25, 30, 37, 45, 50, 55, 60, 67, 75, 85, 95, 105, 115};
const double CUBE_LIGHT[13] = {13, 18, 22, 28, 33, 38, 44, 50, 55, 60, 66, 77, 88};

// K_T and BETA2 are indexed by the load duration, K1_BOND, BETA1, P1 and P2 by the bond. Both
// indices are clamped to 0 or 1 before use.
const double K_T[2] = {0.4, 0.6};
const double K1_BOND[2] = {0.8, 1.6};
const double BETA1[2] = {1.0, 0.5};
const double BETA2[2] = {0.5, 1.0};
const double P1[2] = {0.88, 0.98};
const double P2[2] = {1.12, 1.02};

double lerp(double x0, double y0, double x1, double y1, double x) {
    double y = 0.0;
    Interpolate_Linear(x0, y0, x1, y1, x, &y);
    return y;
}

// Diameter of one row of a table with descending stress columns at stress s (s within them).
double row_at(const double* cols, const double* row, int n, double s) {
    // Outside the columns the end values hold, so nothing is extrapolated. Between them the value
    // is linear: the first row of OLD_PHI at 260 lies between 25 (280) and 28 (240) and gives
    // 26.5.
    if (s >= cols[0]) return row[0];
    for (int j = 0; j + 1 < n; j++)
        if (s <= cols[j] && s >= cols[j + 1]) return lerp(cols[j], row[j], cols[j + 1], row[j + 1], s);
    return row[n - 1];
}

// Eurocode table: false when no diameter exists (the layer is raised instead).
bool ec_table(double w, double s, double* phi, double* sLow) {
    // Crack widths outside the table are moved to its edge, so a width above 0.4 earns no larger
    // diameter than 0.4.
    w = std::clamp(w, 0.1, 0.4);
    if (s > 450.0) {
        *sLow = 450.0;
        return false;
    }
    if (s <= 30.0) s = 30.0;
    // Finds the stress columns j, j + 1 and the width rows i, i + 1 around the point. For w 0.3
    // and s 260 the columns are 280 and 240 and the rows 0.4 and 0.3; the rows give 18 and 14, and
    // the width then selects 14.
    int j = 0;
    while (j + 1 < 11 && !(s <= EC_S[j] && s >= EC_S[j + 1])) j++;
    int i = 0;
    while (i + 1 < 3 && !(w <= EC_W[i] && w >= EC_W[i + 1])) i++;
    *sLow = EC_S[j + 1];
    const double v[4] = {EC_PHI[i][j], EC_PHI[i][j + 1], EC_PHI[i + 1][j], EC_PHI[i + 1][j + 1]};
    // One empty corner is enough to refuse. With w 0.2 and s 430 the corner for 450 is empty, so
    // the result is false and sLow is 400, the stress the caller scales the area towards.
    for (double x : v)
        if (x < 0.001) return false;
    const double a = lerp(EC_S[j], v[0], EC_S[j + 1], v[1], s);
    const double b = lerp(EC_S[j], v[2], EC_S[j + 1], v[3], s);
    *phi = lerp(EC_W[i], a, EC_W[i + 1], b, w);
    return true;
}

// Austrian table diameter at ratio rho (%) and stress s (at most 300).
double at_table(int t, double rho, double s) {
    // The stress is resolved first for each of the six ratios, then the ratio between two
    // neighbouring rows; above 2.5 % the last row holds. Second block, 0.75 % and stress 280: the
    // rows give 14 and 18, the result is 16.
    double col[6];
    for (int r = 0; r < 6; r++) col[r] = s <= 180.0 ? AT_PHI[t][r][6] : row_at(AT_S, AT_PHI[t][r], 7, s);
    if (rho <= AT_RHO[1]) return lerp(AT_RHO[0], col[0], AT_RHO[1], col[1], rho); // extended below 0.25 %
    for (int r = 1; r < 5; r++)
        if (rho <= AT_RHO[r + 1]) return lerp(AT_RHO[r], col[r], AT_RHO[r + 1], col[r + 1], rho);
    return col[5];
}

// Depth of the effective tension strip: 2.4 times the axis distance, at most m. An axis distance
// of 5 cm gives 12 cm.
double e_of(double a, double m) { return std::min(2.4 * a, m); }

// Working values of one layer in one pass. r is the demand ratio handed to Kind21_Raise_Layer: bar
// diameter over admissible diameter, a stress ratio where no diameter exists, or a strain ratio in
// method 0. Zero means that the layer asks for nothing.
struct Layer {
    double sigma = 0.0; // N/mm²
    double r = 0.0;
};

} // namespace

// Each pass solves the strain state of every usable combination, takes the highest steel stress
// per layer, derives an admissible diameter from it and raises the layers whose bars are too
// thick, until nothing is raised. The minimum reinforcement is then merged in. Failure is reported
// by a negative f.A[0]: -1 no strain state, -2 pass or area limit, -4 no layer can grow further,
// -6 a limit of the old code's table. The return value is 1 when areas[0] ends up negative.
int Calc_Crack_Reinforcement_21(Calc21_Record* rec, const Calc21_Force_List* list, int further, int extra,
                                Querschnittsgruppe** table, double* areas, double* minimum, double* crack,
                                double* force, double* result) {
    if (!rec || !areas || !force || !result) return 1;
    // The working arrays below hold four layers, so larger counts must leave here. These sections
    // return 0 with their areas untouched.
    if (rec->kind == 4 || rec->layer_count > 4 || rec->member_kind == 0 || rec->member_kind == 3) return 0;
    Material_Set& m = rec->materials;
    Calc21_Crack& o = rec->crack;
    Kind21_Frame f{};
    f.rec = rec, f.table = table, f.further = further, f.extra = extra, f.force = force, f.result = result;
    f.linear_factor = 1.0;
    f.recovery = o.iterate != 0;
    Kind21_Begin(&f, areas, false);
    const int n = f.n;
    // Clears results of an earlier run before the first exit that could otherwise leave them
    // standing in the record.
    for (int i = 0; i < n; i++) {
        for (int v = 1; v <= 10; v++) Layer_Value(rec, i, v) = 0.0;
        Layer_Value(rec, i, 13) = Layer_Value(rec, i, 14) = 0.0;
    }
    if (m.concreteCount < 1 || !m.concretes || m.steelCount < 1 || !m.steels) {
        areas[0] = -1.0;
        return 1;
    }
    const Concrete_Material& c = m.concretes[0];
    const int code = Kind21_Code_Index(&m);
    // Codes 0 and 3 have no branch for the direct calculation, so a higher method falls back to 1.
    // The change is written into the record and remains there after the call.
    if ((code == 0 || code == 3) && o.method > 3) o.method = 1;
    const int method = o.method;
    // The section's outline lies with its width b along y and its height h along z: the faces of
    // a3 and a4 span the height, those of a1 and a2 the width (a T-beam: the narrower of web and
    // flange). Below, hp is the extent across the faces of a3 and a4 and b the one across those of
    // a1 and a2, the depths being measured over those extents.
    const double hp = rec->kind == 1 ? std::min(rec->b, rec->bf) : rec->b, b = rec->h;
    const double Es = m.steels[0].Es, Ec = c.Ecm;
    const double Ac = rec->Ac;
    const int bond = std::clamp(o.bond, 0, 1), duration = std::clamp(o.duration, 0, 1);
    const double kt = K_T[duration];
    const bool annexKind = m.annex && m.annex->annex_kind != 0;
    // Concrete strength of the methods.
    double fs = c.fck;
    // Methods 2 and 3 work with a cube strength; where no table entry fits the class, fck stays in
    // place.
    if (code == 0 || code == 3 || method == 2 || method == 3) {
        if (c.classIndex >= 0 && c.classIndex <= 4) fs = Get_Concrete_Strength(m.newerCode, c.classIndex);
        else if (c.classIndex >= 5 && c.classIndex <= 19 && !c.lightweight) fs = CUBE[c.classIndex - 5];
        else if (c.classIndex >= 5 && c.classIndex <= 17 && c.lightweight) fs = CUBE_LIGHT[c.classIndex - 5];
    }
    const double* a = rec->a; // a1 .. a4
    // Layer k lies in the corner between face k and face (k + 3) % 4: layer 0 between a2 and a3,
    // layer 1 between a4 and a2. The order of this array carries the geometry of the steps below.
    const double face[4] = {a[1], a[3], a[0], a[2]}; // face of layer k: a2, a4, a1, a3
    // dk is the length of the face, so face[k] * dk[k] is the area of its edge strip. ck is the
    // extent of the section at right angles to that face.
    const double dk[4] = {hp, b, hp, b};
    const double ck[4] = {b, hp, b, hp};
    const Calc21_Force_List* L = o.list_mode == 2 ? list : o.list_mode == 1 ? &rec->main_list : nullptr;
    const bool composed = o.list_mode == 1;
    const double factor = composed ? Combination_Factor_21 : 1.0;
    bool skipMinimum = false;
    // Strain distribution factor, 1.0 for full tension and 0.5 for bending. It lives outside the
    // pass loop so that a later pass with a fully compressed section can reuse the earlier value;
    // 0 means not yet known.
    double kappa = 0.0;
    const int count = L && L->sets ? L->count : 0;
    if (o.check && count > 0) {
        for (int pass = 0;; pass++) {
            // Bounds the loop at 1000 passes. The passes repeated by newPass count as well.
            if (pass > 999) {
                f.A[0] = -2.0;
                break;
            }
            // f.A is in cm² and Ac in m²; the check ends when the steel would fill the gross
            // section.
            if (Kind21_Sum(&f) >= 10000.0 * Ac) {
                f.A[0] = -2.0;
                break;
            }
            // The areas may have changed in the previous pass, so the sum, the concrete groups and
            // the layer parameters are set again before the strain states are solved.
            f.S = Kind21_Sum(&f);
            Kind21_Concrete_Groups(&f);
            Set_Layer_Group_Parameters(&f);
            Layer lay[4];
            // sMax starts at zero, so a layer that is compressed in every combination ends without
            // a tensile stress. govStress starts far below zero so that the first stress found
            // already names a combination.
            double sMax[4] = {}, strainMax = 0.0, govStress = -KIND21_HUGE;
            int gov = -1;
            bool failed = false;
            for (int cb = 0; cb < count; cb++) {
                double F[3];
                if (!Combination_Forces(rec, &L->sets[cb], composed, factor, F)) continue;
                if (Solve_Combination_Strain_State(&f, F) < 0) {
                    failed = true;
                    break;
                }
                Kind21_Positions(&f);
                if (method == 0) strainMax = std::max(strainMax, result[17]);
                const double* st = result + KIND21_STRESS;
                for (int i = 0; i < n; i++) {
                    // Layers without area or without a bar diameter do not take part in the search
                    // for the governing stress.
                    if (f.A[i] < 0.001 || rec->layers[i].bar_diameter < 0.001) continue;
                    for (int p = f.layer_first[i]; p >= 0 && p < f.layer_first[i] + f.layer_count[i]; p++) {
                        sMax[i] = std::max(sMax[i], st[p]);
                        // One combination governs for the whole section, the one with the highest
                        // stress in any bar position, while sMax keeps each layer's own maximum,
                        // possibly from another combination.
                        if (st[p] > govStress) govStress = st[p], gov = cb;
                    }
                }
            }
            if (failed) {
                f.A[0] = -1.0;
                skipMinimum = true;
                break;
            }
            // Stresses in N/mm² within the design tensile strength of each layer's steel.
            double govSigma = 0.0;
            for (int i = 0; i < n; i++) {
                const Steel_Material* s = Kind21_Steel(rec, i);
                // Stresses arrive in kN/m². The cut at ftd keeps the ratios finite in meaning when
                // the solver returns more than the steel can carry; 500000 with ftd 456 becomes
                // 456.
                lay[i].sigma = std::clamp(sMax[i] * 0.001, -s->ftd, s->ftd);
                // Table method of code 0 looks up at most 0.8 fyd: 348 for fyd 435.
                if (code == 0 && method == 1) lay[i].sigma = std::min(lay[i].sigma, 0.8 * s->fyd);
                govSigma = std::max(govSigma, lay[i].sigma);
            }
            if (method == 0) {
                for (int i = 0; i < n; i++) Layer_Value(rec, i, 1) = strainMax;
                // Method 0 compares strains directly and needs no diameter. Without noticeable
                // strain the areas stand; otherwise a strain of 3 against a permitted 2 gives each
                // layer with a bar the ratio 1.5.
                if (strainMax < 1e-5) break;
                for (int i = 0; i < n; i++)
                    lay[i].r = rec->layers[i].bar_diameter > 0.0 && o.eps_permitted > 0.0 ? strainMax / o.eps_permitted : 0.0;
            } else {
                // No layer is in tension, so there is no crack to limit. The areas stay as they
                // are and the minimum reinforcement still follows.
                if (govSigma < 0.001 || gov < 0) {
                    for (int i = 0; i < n; i++) Layer_Value(rec, i, 1) = lay[i].sigma;
                    break;
                }
                // 6. Stress state of the governing combination and the effective areas.
                double F[3];
                // The combination loop leaves the state of its last combination in result. The
                // forces of the governing one are formed again and solved again, because the edge
                // strains read below must belong to it.
                Combination_Forces(rec, &L->sets[gov], composed, factor, F);
                double aceff[4] = {};
                if (code == 3 && method == 1) {
                    // The table method of code 3 shares the section equally between the layers and
                    // needs no second solution: 30 by 60 cm with four layers gives 450 cm² each.
                    for (int i = 0; i < n; i++) aceff[i] = hp * b / n;
                    if (kappa == 0.0) kappa = 0.5;
                } else {
                    if (Solve_Combination_Strain_State(&f, F) < 0 || !Kind21_State_Found(result)) {
                        f.A[0] = -1.0;
                        skipMinimum = true;
                        break;
                    }
                    const double emin = result[15], emax = result[16];
                    bool tension = false;
                    // Both edge strains tensile means full tension, opposite signs mean bending. A
                    // fully compressed section keeps the factor of an earlier pass, and without
                    // one the check and the minimum both end here.
                    if (emin >= -KIND21_TINY && emax > KIND21_TINY) kappa = 1.0, tension = true;
                    else if (emin < -KIND21_TINY && emax > KIND21_TINY) kappa = 0.5;
                    else if (kappa == 0.0) {
                        skipMinimum = true;
                        break;
                    } else tension = kappa == 1.0;
                    const double My = F[1], Mz = F[2];
                    // The direct calculation of the Eurocode takes the effective tension area of
                    // EN 1992-1-1 7.3.2(3): the depth min(2.5 (h - d), (h - x) / 3, h / 2), x the
                    // compression depth of the bending about one axis (x over the extent given).
                    const bool enArea = code == 4 && method == 4;
                    // Share of the extent under compression: edge strains -1 and 3 give 0.25. With
                    // an extent of 60 cm the third of the tension zone is then 60 * 0.75 / 3 = 15
                    // cm, which cuts a depth of 2.5 * 8 = 20 cm.
                    const double xFraction = emax - emin > KIND21_TINY ? -emin / (emax - emin) : 0.0;
                    // Hides the function of the same name inside this block. Outside the direct
                    // Eurocode calculation it passes straight through to it, and the arguments
                    // extent and oneAxis have no effect.
                    auto e_of = [&](double axis, double bound, double extent = 0.0, bool oneAxis = false) {
                        if (!enArea) return ::e_of(axis, bound);
                        double depth = std::min({2.5 * axis, bound, extent > 0.0 ? extent / 2 : bound});
                        if (oneAxis && !tension && xFraction > 0.0) depth = std::min(depth, extent * (1.0 - xFraction) / 3.0);
                        return depth;
                    };
                    if (tension) {
                        if (std::fabs(My) <= 0.001 && std::fabs(Mz) > 0.001) {
                            aceff[0] = aceff[1] = e_of(a[2], hp / 2) * b / 2;
                            aceff[2] = aceff[3] = e_of(a[3], hp / 2) * b / 2;
                        } else if (std::fabs(Mz) < 0.001) {
                            aceff[0] = aceff[1] = e_of(a[1], b / 2) * hp / 2;
                            aceff[2] = aceff[3] = e_of(a[0], b / 2) * hp / 2;
                        } else {
                            // Bending about both axes under full tension: each corner layer gets a
                            // quarter of the strips of its two faces. With all axis distances 5,
                            // hp 30 and b 60 this is (12 * 30 + 12 * 60) / 4 = 270 cm².
                            aceff[0] = (e_of(a[1], b / 2) * hp + e_of(a[2], hp / 2) * b) / 4;
                            aceff[1] = (e_of(a[1], b / 2) * hp + e_of(a[3], hp / 2) * b) / 4;
                            aceff[2] = (e_of(a[3], hp / 2) * b + e_of(a[0], b / 2) * hp) / 4;
                            aceff[3] = (e_of(a[2], hp / 2) * b + e_of(a[0], b / 2) * hp) / 4;
                        }
                    } else {
                        // In bending the strip may reach over the whole extent, in method 2 over a
                        // quarter of it.
                        const double mh = method == 2 ? hp / 4 : hp, mb = method == 2 ? b / 4 : b;
                        if (std::fabs(My) <= 0.001 && std::fabs(Mz) > 0.001) {
                            aceff[0] = aceff[1] = e_of(a[2], mh, hp, true) * b / 2;
                            aceff[2] = aceff[3] = e_of(a[3], mh, hp, true) * b / 2;
                        } else if (std::fabs(Mz) < 0.001) {
                            aceff[0] = aceff[1] = e_of(a[1], mb, b, true) * hp / 2;
                            aceff[2] = aceff[3] = e_of(a[0], mb, b, true) * hp / 2;
                        } else {
                            // Length of the side strip left within half the height once the strip
                            // of the a2 face is taken off, so that the corner is not counted
                            // twice. With b 60 and a2 5 it is 30 - 12 = 18 cm; the maximum with 0
                            // covers strips deeper than half the height.
                            const double u2 = std::max(b / 2 - e_of(a[1], mb, b), 0.0);
                            const double u1 = std::max(b / 2 - e_of(a[0], 0.3 * b, b), 0.0);
                            aceff[0] = e_of(a[2], mh, hp) * u2 + e_of(a[1], mb, b) * hp / 2;
                            aceff[1] = e_of(a[3], mh, hp) * u2 + e_of(a[1], mb, b) * hp / 2;
                            aceff[2] = e_of(a[3], mh, hp) * u1 + e_of(a[0], 0.3 * b, b) * hp / 2;
                            aceff[3] = e_of(a[2], mh, hp) * u1 + e_of(a[0], 0.3 * b, b) * hp / 2;
                        }
                    }
                }
                const bool tension = kappa == 1.0;
                // 7. Admissible diameter per layer.
                const double fctMean = o.fct_factor * c.fctm;
                if (method == 1 || method == 4) o.results[1] = fctMean;
                bool newPass = false, sixFailed = false;
                for (int k = 0; k < n; k++) {
                    const double s = lay[k].sigma, phi = rec->layers[k].bar_diameter, A = f.A[k];
                    Layer_Value(rec, k, 1) = s;
                    lay[k].r = 0.0;
                    // A skipped layer keeps r at 0 and is not raised on this account. Method 3
                    // does not use the effective area and so passes without one.
                    if (!(s >= 0.001 && phi > 0.0 && (aceff[k] >= 0.001 || method == 3))) continue;
                    const double rho = aceff[k] > 0.0 ? A / aceff[k] : 0.0;
                    double phis = 0.0;
                    bool have = true;
                    if (method == 1 && code == 4) {
                        double star = 0.0, sLow = 450.0;
                        // With an annex the limit diameter comes from a formula instead of the
                        // table: w_k 0.3, Es 200000 and s 250 give 16.7 mm.
                        if (annexKind) {
                            star = 0.174 * 100.0 * o.w_k * Es / (s * s);
                        } else if (!ec_table(o.w_k, s, &star, &sLow)) {
                            // No diameter: the area grows by the stress ratio within its maximum.
                            const double top = rec->layers[k].current_area;
                            // The layer has reached its permitted area and still has no tabulated
                            // diameter. Code -4 leaves the layer loop here and the pass loop right
                            // after it.
                            if (f.A[k] > top - 0.001) {
                                rec->row_index[k][0] = gov + 1;
                                sixFailed = false;
                                f.A[0] = -4.0;
                                newPass = false;
                                skipMinimum = true;
                                break;
                            }
                            // A stress of 430 against the column 400 grows the area by 1.075. The
                            // floor of 1.001 matters when s equals sLow: at w 0.2 and s 400 the
                            // ratio is 1, and without the floor the area would stand still until
                            // the pass limit.
                            f.A[k] = std::min(top, f.A[k] * std::max(s / sLow, 1.001));
                            rec->row_index[k][0] = gov + 1;
                            newPass = true;
                            continue;
                        }
                        // Converts the table diameter from the reference strength 2.9 to the
                        // section. With star 14, rho 0.03, k_t 0.4 and s 260 the first term is
                        // 4.68, which gives 22.6 mm.
                        phis = star * std::max(rho * (1.0 - kt) * s, fctMean) / 2.9;
                    } else if (method == 1 && code == 1) {
                        // Same scheme in closed form with the reference strength 3.0: w_k 0.3, Es
                        // 200000 and s 300 give 12 mm when the larger term is 3.0.
                        phis = 18.0 * o.w_k * Es / (s * s) * std::max(rho * (1.0 - kt) * s, fctMean) / 3.0;
                    } else if (method == 1 && code == 3) {
                        // Where the table offers no diameter, the stress ratio itself becomes the
                        // demand, and have stays false so that it is not overwritten below: 399
                        // gives 1.05.
                        if (s > 380.0) {
                            lay[k].r = s / 380.0;
                            have = false;
                        } else if (s > 300.0 && o.w_k != 0.3) {
                            lay[k].r = s > 340.0 ? s / 340.0 : s / 300.0;
                            have = false;
                        } else {
                            const double rp = rho * 100.0;
                            double d;
                            if (o.w_k == 0.15) d = at_table(0, rp, s);
                            else if (o.w_k == 0.3) d = at_table(1, rp, s);
                            else d = lerp(0.3, at_table(1, rp, s), 0.15, at_table(0, rp, s), o.w_k);
                            phis = d * std::sqrt(o.fct_factor);
                            // The second face of the corner. Both axis distances must be present,
                            // since the reduction below relates the effective area to the two edge
                            // strips: 450 cm² against 450 cm² gives the factor 0.8, and it does
                            // not fall below 0.5.
                            const int j = (k + 3) % 4;
                            if (face[k] > 0.001 && face[j] > 0.001)
                                phis *= std::max(0.5, 0.8 * aceff[k] / (face[j] * dk[j] + face[k] * dk[k]));
                        }
                    } else if (method == 1 && code == 0) {
                        const int cls = o.crack_class;
                        if (cls < 0) {
                            sixFailed = true;
                            break;
                        }
                        // Class 0 reads the first row, 1 to 3 the second, 4 the third and higher
                        // classes the last.
                        const int row = cls == 0 ? 0 : cls <= 3 ? 1 : cls == 4 ? 2 : 3;
                        if (s > 500.0) {
                            lay[k].r = 0.002 * s;
                            have = false;
                        } else {
                            double d = s <= 160.0 ? OLD_PHI[row][7] : row_at(OLD_S, OLD_PHI[row], 8, s);
                            d *= std::sqrt(o.fct_factor);
                            const int j = (k + 3) % 4;
                            const double sum = Kind21_Sum(&f);
                            if (face[k] > 0.001 && face[j] > 0.001 && sum > 0.0) {
                                // The layer's share of the steel times the extents over the axis
                                // distances enlarges the diameter from 10 on. A quarter of the
                                // steel, extents 30 and 60 and axis distances of 2 give 11.25,
                                // hence the factor 1.125.
                                const double g = A / sum * (ck[j] / face[j] + ck[k] / face[k]);
                                if (g >= 10.0) d *= g / 10.0;
                            }
                            phis = d;
                            // At the lowest tabulated stress a larger area no longer buys a larger
                            // diameter, so a bar that is still too thick ends the check with -6
                            // instead of further passes.
                            if (s <= 160.0 && std::clamp(phis, 1.0, 60.0) < phi) {
                                sixFailed = true;
                                break;
                            }
                            double spacing = OLD_SPACING[row][7];
                            if (phis <= OLD_PHI[row][0]) spacing = OLD_SPACING[row][0];
                            // Pairs with equal diameters are passed over, which avoids a division
                            // by a zero interval. In the second row a diameter of 14 lies between
                            // 12 and 16 and gives a spacing of 12.5.
                            for (int q = 0; q + 1 < 8; q++)
                                if (OLD_PHI[row][q + 1] > OLD_PHI[row][q] && phis >= OLD_PHI[row][q] &&
                                    phis < OLD_PHI[row][q + 1]) {
                                    spacing = lerp(OLD_PHI[row][q], OLD_SPACING[row][q], OLD_PHI[row][q + 1],
                                                   OLD_SPACING[row][q + 1], phis);
                                    break;
                                }
                            Layer_Value(rec, k, 4) = spacing;
                        }
                    } else if (method == 2) {
                        const double fct = o.fct_factor * 0.24 * std::pow(fs, 2.0 / 3.0);
                        o.results[1] = fct;
                        const double bs = tension ? 0.5 : 0.2;
                        // The reference area is 2 Ac / n in cm², with four layers half the
                        // section: Ac 0.18 m² gives 900 cm², and a layer of 9 cm² has the ratio
                        // 0.01.
                        const double AcL = 2.0 * Ac * 1e4 / n, rho0 = A / AcL;
                        if (rho0 <= KIND21_TINY) {
                            phis = 60.0;
                            have = false;
                        } else {
                            // Steel stress when the section cracks. If the load stress is higher,
                            // it enters with the ratio present; if it is lower, the ratio is taken
                            // at which cracking would just produce the load stress.
                            const double ssr = bs * fct / rho0;
                            double sp, rp;
                            if (ssr <= s) {
                                if (ssr < 0.001) sp = s, rp = rho0;
                                else sp = ssr, rp = rho0 * AcL / aceff[k];
                            } else {
                                sp = s, rp = bs * fct / s * AcL / aceff[k];
                            }
                            const double lam = std::min(0.6, BETA1[bond] * BETA2[duration] * sp * sp / (s * s));
                            const double E2 = Es / (1.7 * (1.0 - lam) * s);
                            // Solves the crack width equation for the diameter. Layer value 9
                            // below is the same equation the other way round, the width for the
                            // bar present, so both have to be changed together.
                            phis = 4.0 * rp * (E2 * o.w_k - 50.0) / (K1_BOND[bond] * kappa);
                            Layer_Value(rec, k, 3) = sp;
                            Layer_Value(rec, k, 9) = (phi * kappa * K1_BOND[bond] / (4.0 * rp) + 50.0) / E2;
                        }
                    } else if (method == 3) {
                        double t = 0.6;
                        if (!tension) {
                            t = 6.0 * (0.24 * b + 2.6) / (0.4 * b + 1.0);
                            const double Nabs = std::fabs(F[0]);
                            const double e = Nabs * b <= 0.1 ? KIND21_HUGE : 100.0 * std::hypot(F[1], F[2]) / (Nabs * b);
                            // Blends between full tension and bending by the relative eccentricity
                            // e: at e = 0 the result is 0.6, for growing e it tends to t / 6,
                            // which is used directly when the axial force is negligible.
                            t = e >= KIND21_HUGE ? t / 6.0 : (t * e + 0.6) / (6.0 * e + 1.0);
                        }
                        const double fct = (b > 100.0 ? 0.65 : 0.85 - 0.002 * b) * o.fct_factor * 0.46 * t *
                                           std::pow(fs + 5.0, 2.0 / 3.0);
                        o.results[1] = fct;
                        const double bs = tension ? 0.5 : 0.22;
                        // Half of the total steel over the gross section, taking every layer to be
                        // as large as this one; 0.00005 joins the half with the change from cm² to
                        // m².
                        const double rs = n * A * 0.00005 / Ac;
                        if (rs <= KIND21_TINY) {
                            phis = 60.0;
                            have = false;
                        } else {
                            const double ssr = bs * fct / rs;
                            double beta = 1.0, s1 = s, s2 = s;
                            // Once the load stress reaches the cracking stress, the formula works
                            // with the cracking stress and the reduced factor 0.75; below that it
                            // uses the load stress alone.
                            if (!(s < ssr)) beta = 0.75, s1 = ssr < 0.001 ? s : ssr, s2 = 0.75 * s1;
                            const double D = s - 0.56 * s2;
                            // D is a divisor and the base of a fractional power, so without a
                            // positive value no diameter is formed and the layer keeps r at 0.
                            if (D > 0.001) {
                                const double E1 = Es / (4.65 * beta);
                                const double g = std::pow(fs + 5.0, 2.0 / 3.0);
                                phis = std::pow(s1, -P1[bond]) * std::pow(E1 * o.w_k / D, P2[bond]) * g;
                                Layer_Value(rec, k, 3) = s1;
                                Layer_Value(rec, k, 9) = D / E1 * std::pow(phi * std::pow(s1, P1[bond]) / g, 1.0 / P2[bond]);
                            } else {
                                have = false;
                            }
                        }
                    } else if (method == 4) {
                        if (!(n * A * 0.00005 / Ac > KIND21_TINY && aceff[k] > 0.001)) {
                            phis = 60.0;
                            have = false;
                        } else {
                            double r = rho;
                            // Part of the steel stress relieved by concrete between the cracks.
                            // With k_t 0.4, strength 2.9, ratio 0.03 and Es / Ec 6.06 it is about
                            // 46, so a stress of 250 leaves 204 for the strain difference.
                            const double relief = kt * (fctMean / r) * (Es / Ec * r + 1.0);
                            // The mean strain difference is bounded by 0.6 sigma_s / E_s whatever k_t.
                            const double ds = std::max(0.6 * s, s - relief);
                            // The crack spacing s_r,max (mm) of the bar present.
                            double spacing;
                            if (code == 4) {
                                // Mean axis distance of the two faces that meet at the layer's
                                // corner, from which one cover is formed.
                                const double mk = k % 2 == 0 ? (k == 0 ? (a[2] + a[1]) / 2 : (a[3] + a[0]) / 2)
                                                             : (k == 1 ? (a[3] + a[1]) / 2 : (a[2] + a[0]) / 2);
                                const double cc = Crack_Cover(mk, phi);
                                double k1 = K1_BOND[bond], k2 = kappa;
                                if (annexKind) {
                                    // The ratio is raised after the relief has been formed, so the
                                    // strain difference still rests on the ratio present and the
                                    // lower bound acts on diameter and spacing alone.
                                    if (r * s < fctMean) r = fctMean / s;
                                    k1 = k2 = 1.0;
                                }
                                const double k3 = m.annex ? m.annex->k3_crack : 3.4, k4 = m.annex ? m.annex->k4_crack : 0.425;
                                // The cover is in cm, hence the factor 10. With w_k 0.3, ds 204.3,
                                // cover 3.5, ratio 0.03, k1 0.8, k2 0.5 and the default factors
                                // this gives about 30.8 mm.
                                phis = (o.w_k * Es / ds - 10.0 * k3 * cc) * r / (k2 * k1 * k4);
                                // EN 1992-1-1 (7.11): s_r,max = k3 c + k1 k2 k4 phi / rho_p,eff.
                                spacing = 10.0 * k3 * cc + k1 * k2 * k4 * phi / r;
                            } else {
                                if (r * s < fctMean) r = fctMean / s;
                                phis = 3.6 * r * Es * o.w_k / ds;
                                spacing = phi / (3.6 * r);
                            }
                            Layer_Value(rec, k, 3) = relief * Ec / Es;
                            Layer_Value(rec, k, 11) = 1000.0 * ds / Es;
                            Layer_Value(rec, k, 12) = spacing;
                            Layer_Value(rec, k, 9) = spacing * ds / Es; // w_k = s_r,max (eps_sm - eps_cm)
                        }
                    }
                    if (have) {
                        // The width equation can yield a negative diameter when the cover term
                        // alone uses up the crack width. The lower limit of 1 mm keeps the
                        // following division valid and turns such a case into a large demand.
                        phis = std::clamp(phis, 1.0, 60.0);
                        lay[k].r = phi / phis;
                        Layer_Value(rec, k, 2) = phis;
                    }
                    Layer_Value(rec, k, 8) = aceff[k];
                }
                if (f.A[0] == -4.0) break;
                if (sixFailed) {
                    f.A[0] = -6.0;
                    break;
                }
                if (newPass) continue; // counted against the pass limit like every other pass
            }
            // 8. Raising.
            if (!o.iterate) break;
            if (n == 0) {
                f.A[0] = -4.0;
                skipMinimum = true;
                break;
            }
            int capped = 0, raised = 0, taking = 0;
            bool stop = false;
            for (int i = 0; i < n; i++) {
                if (!(rec->layers[i].bar_diameter > 0.0)) continue;
                taking++;
                const double top = rec->layers[i].current_area;
                const bool atTop = f.A[i] > top - 0.001;
                const int step = Kind21_Raise_Layer(&f, i, lay[i].r, pass);
                // Records the governing combination counted from 1, because 0 marks a layer
                // governed by the minimum reinforcement.
                if (atTop || step == 1 || step == 2) rec->row_index[i][0] = gov + 1;
                if (step < 0) {
                    stop = true;
                    break;
                }
                // Result 2 counts in both sums: the layer was raised and has reached its limit
                // with it.
                if (step >= 2) capped++;
                if (step == 1 || step == 2) raised++;
            }
            // Another pass could change nothing once every layer with a bar is at its limit.
            if (stop || (taking > 0 && capped == taking)) {
                f.A[0] = -4.0;
                skipMinimum = true;
                break;
            }
            // Method 2 is done after one raising and does not check the new areas in a further
            // pass.
            if (!raised || method == 2) break;
            if (rec->uniform_layers < 1) {
                double largest = 0.0;
                for (int i = 0; i < n; i++)
                    if (rec->layers[i].bar_diameter > 0.0) largest = std::max(largest, f.A[i]);
                // Brings the reinforced layers to the largest area among them, 4, 6, 5 and 4 cm²
                // to 6 each, before the next pass solves with them.
                for (int i = 0; i < n; i++)
                    if (rec->layers[i].bar_diameter > 0.0 && f.A[i] > 0.001) f.A[i] = largest;
            }
        }
    }
    // 9. Minimum reinforcement.
    const bool withMinimum = o.restraint < 2 && method > 0 && !skipMinimum;
    double minAs[4] = {};
    if (withMinimum) {
        for (int i = 0; i < n; i++) {
            if (minimum) minimum[i] = 0.0;
            for (int v : {5, 6, 7, 10, 13, 14}) Layer_Value(rec, i, v) = 0.0;
        }
        o.results[0] = o.results[2] = 0.0;
        // A factor of practically zero counts as not given and means full strength.
        const double age = o.age_factor < 0.001 ? 1.0 : o.age_factor;
        double ft = age * c.fctm;
        // The strength floor of the code applies at full age, not to an early age with a reduced
        // factor.
        if (o.min_fct && age > 0.999 && code != 3) ft = std::max(ft, Get_Code_Factor(m.newerCode, c.lightweight));
        double Ncr;
        if (o.restraint == 0) {
            Ncr = o.cracking_force;
            if ((rec->kind == 1 || rec->kind == 2) && b - rec->flange_value != 0.0)
                Ncr += 1000.0 * Ac * ft * b / 2.0 / (b - rec->flange_value);
        } else {
            // A given cracking force can lower the computed one but not raise it: Ac 0.18 and ft
            // 2.9 give 522 kN, a given 400 is taken, a given 700 is not.
            Ncr = 1000.0 * Ac * ft;
            if (o.cracking_force > 0.001 && o.cracking_force <= Ncr) Ncr = o.cracking_force;
        }
        // Walks round the section. Side s has the layers s and s + 1 at its ends and face[s] as
        // its edge; each layer is thus visited from two sides.
        for (int s = 0; s < n; s++) {
            const int layerOf[2] = {s, (s + 1) % n};
            // Slot of this side in the two-layer record: 0 for a2 and a4, 1 for a1 and a3,
            // matching d1_0 and d1_1 below. The other slot stays without bar and cover.
            const int e = s / 2;
            const bool across = s % 2 == 0;
            const double width = across ? hp : b, depth = across ? b : hp;
            for (int li : layerOf) {
                double diam[2] = {}, cover[2] = {}, act[2] = {}, as[2] = {}, kc[2] = {}, ace[2] = {}, mcr[2] = {},
                       sig[2] = {};
                const double phi = rec->layers[li].bar_diameter;
                // The cover of the face in cm, as the minimum reinforcement takes it.
                diam[e] = phi;
                cover[e] = Crack_Cover(face[s], phi);
                Riss_Record q;
                Reset_Riss_Record(&q);
                q.kind = 0;
                q.layers = 2;
                // The minimum calculation is asked for method 1 when the direct calculation is
                // selected.
                q.method = method == 4 ? 1 : method;
                q.crack_class = o.crack_class;
                q.k_mode = o.k_mode;
                q.load_kind = o.restraint;
                q.bond = o.bond;
                q.min_fct = o.min_fct;
                q.reduce_085 = o.reduce_085;
                q.k_user = o.k_user;
                q.N = Ncr;
                q.bar_diameters = diam;
                q.covers = cover;
                q.w_a = q.w_b = o.w_k;
                q.kzt = age;
                q.d1_1 = across ? a[0] : a[2];
                q.d1_0 = across ? a[1] : a[3];
                q.b = width;
                q.h = depth;
                // The minimum works on the rectangle b by hp, whatever the kind of section.
                q.A = b * hp;
                q.I = depth * depth * q.A / 12.0;
                q.zs = q.a_web = depth / 2.0;
                q.h_total = depth;
                q.norm = &m;
                q.act_out = act, q.as_out = as, q.kc_out = kc, q.aceff_out = ace, q.mcr_out = mcr, q.sigma_out = sig;
                const int ok = Calc_Riss_Mindestbewehrung(&q);
                const double got = ok ? as[e] : -3.0;
                // Once a layer has an error code, later valid results do not replace it. Valid
                // areas are halved between the two layers of a side and the larger of the two
                // sides counts: 8 and 6 cm² give 4.
                if (got < -0.1 || as[0] < -0.1) minAs[li] = std::min(got, as[0]);
                else if (minAs[li] > -0.1) minAs[li] = std::max(minAs[li], got / 2.0);
                // Each layer is visited twice, so adding halves leaves the mean of both sides in
                // the record.
                Layer_Value(rec, li, 5) += kc[e] / 2.0;
                Layer_Value(rec, li, 6) += act[e] / 2.0;
                Layer_Value(rec, li, 7) += ace[e] / 2.0;
                Layer_Value(rec, li, 10) += q.k_out / 2.0;
                Layer_Value(rec, li, 13) += mcr[e] / 2.0;
                Layer_Value(rec, li, 14) += sig[e] / 2.0;
                // Means over the 2 n calls.
                o.results[0] += q.fct_out / (2.0 * n);
                o.results[2] += Ncr / (2.0 * n);
            }
        }
        for (int i = 0; i < n && minimum; i++) minimum[i] = minAs[i];
    }
    // 10. Merge.
    if (o.check && crack)
        for (int i = 0; i < n; i++) crack[i] = f.A[i];
    if (withMinimum) {
        for (int i = 0; i < n; i++) {
            if (minAs[i] < -0.1) {
                // Codes below -5.1 pass through unchanged, the others are reported as -3.
                f.A[i] = minAs[i] < -5.1 ? minAs[i] : -3.0;
            } else if (f.A[i] > -0.1 && f.A[i] < minAs[i]) {
                f.A[i] = minAs[i];
                rec->row_index[i][0] = 0;
            }
        }
    }
    Kind21_End(&f, areas, f.A[0] < -0.1 ? f.A[0] : 0.0);
    return areas[0] < -0.1 ? 1 : 0;
}
