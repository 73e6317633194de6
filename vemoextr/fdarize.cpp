// Biaxial layer law, layer states, section forces and accumulators of the layered surface
// section.
#include "fdarize.h"

#include "qrnalloc.h"
#include "xdareval.h"
#include "xdartext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A null accumulator means that none is installed, and integrate_with_installed then uses
// Accumulate_Layer_Default. The accumulator and its value are set and read as a pair.
Layer_Accumulator installed_accumulator = nullptr;
int32_t installed_value = 0;

// Reads the settings on each call, so a changed ratio takes effect at the next
// Apply_Minimum_Stiffness without any cached copy to refresh.
double minimum_stiffness_ratio() {
    double s[2];
    Get_Stoffgesetz_Settings(s);
    return s[1];
}

// Scaled Poisson ratios of two moduli: the stiffer direction gets nu k, the softer nu / k.
void scaled_ratios(double nu, double E1, double E2, double* n12, double* n21) {
    const double q = E2 <= E1 ? E2 / E1 : E1 / E2;
    // The floor joins the root without a jump, since sqrt(1e-6) is 0.001, and limits the softer
    // direction's ratio to 1000 nu.
    const double k = q < 1e-6 ? 0.001 : std::sqrt(q);
    if (E2 <= E1) {
        *n12 = nu * k;
        *n21 = nu / k;
    } else {
        *n21 = nu * k;
        *n12 = nu / k;
    }
}

// The law at the stresses and moduli of both directions.
void law_from_line_values(double nu, double sig1, double E1, double sig2, double E2, Principal_Law_Values* out) {
    double n12 = 0.0, n21 = 0.0, H = 0.0, G;
    if (nu != 0.0 && E1 > 1e-6 && E2 > 1e-6) {
        scaled_ratios(nu, E1, E2, &n12, &n21);
        H = std::sqrt(std::fabs(n12 * n21) * E1 * E2);
        // For equal moduli E this gives E (1 - nu) / 2, and after the factor c the isotropic shear
        // modulus E / (2 (1 + nu)). With E1 = 30000, E2 = 7500 and nu = 0.2, H is 3000 and G is
        // 7875.
        G = std::max(0.0, (E1 + E2 - 2.0 * H) / 4.0);
    } else if (E1 > 0.0 && E2 > 0.0) {
        G = (E1 + E2) / 4.0;
    } else if (E1 > 0.0) {
        G = E1 / 4.0;
    } else if (E2 > 0.0) {
        G = E2 / 4.0;
    } else {
        G = 0.0;
    }
    const double c = 1.0 / (1.0 - n12 * n21);
    out->nue12 = n12;
    out->nue21 = n21;
    out->sig1 = sig1;
    out->sig2 = sig2;
    out->dsig1 = E1 * c;
    out->dsig2 = E2 * c;
    out->dsig12 = H * c;
    out->dtau = G * c;
}

} // namespace

// ---------------------------------------------------------------- biaxial law

int Rotate_Principal_Law(double c, double s, double sig1, double dsig1, double sig2, double dsig2, double dsig12,
                         double dtau, int mode, double* r) {
    if (!r) return 0;
    std::memset(r, 0, sizeof(double) * LAW_RESPONSE_SIZE);
    // In unrotated axes the products below would only reproduce the inputs, so the values are
    // placed directly; the tangent entries not written here are zero from the memset.
    if (s == 0.0 && c == 1.0) {
        if (mode & LAW_MODE_STRESS) {
            r[0] = sig1;
            r[1] = sig2;
        }
        if (mode & LAW_MODE_TANGENT) {
            r[3] = dsig1;
            r[4] = dsig12;
            r[6] = dsig12;
            r[7] = dsig2;
            r[11] = dtau;
        }
        return 1;
    }
    if (mode & LAW_MODE_STRESS) {
        r[0] = c * c * sig1 + s * s * sig2;
        r[1] = s * s * sig1 + c * c * sig2;
        r[2] = s * c * (sig1 - sig2);
    }
    if (mode & LAW_MODE_TANGENT) {
        // T turns strains into the principal axes with the shear as an engineering angle, hence
        // the factor 2 in its last row. The tangent is T^T D T, which stays symmetric because D
        // is. Stresses rotate back by the same T^T, so both parts of the response share one sign
        // convention.
        const double T[3][3] = {{c * c, s * s, s * c}, {s * s, c * c, -s * c}, {-2 * s * c, 2 * s * c, c * c - s * s}};
        const double D[3][3] = {{dsig1, dsig12, 0.0}, {dsig12, dsig2, 0.0}, {0.0, 0.0, dtau}};
        double DT[3][3];
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) DT[i][j] = D[i][0] * T[0][j] + D[i][1] * T[1][j] + D[i][2] * T[2][j];
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) r[3 + 3 * i + j] = T[0][i] * DT[0][j] + T[1][i] * DT[1][j] + T[2][i] * DT[2][j];
    }
    return 1;
}

int Rotate_Principal_Law_Angle(double alpha, double sig1, double dsig1, double sig2, double dsig2, double dsig12,
                               double dtau, int mode, double* r) {
    const double c = alpha == 0.0 ? 1.0 : std::cos(alpha), s = alpha == 0.0 ? 0.0 : std::sin(alpha);
    return Rotate_Principal_Law(c, s, sig1, dsig1, sig2, dsig2, dsig12, dtau, mode, r);
}

// Applies the strains e1, e2 proportionally from zero in n equal steps and sums the uniaxial
// increments (d1 + n12 d2) / (1 - n12 n21), because the ratios change with the moduli along the
// way. The step count doubles until two successive passes agree. For a constant modulus, nu = 0.2,
// e1 = 0.001 and e2 = 0, eu1 becomes 0.0010417 and eu2 0.0002083, accepted after the passes with 5
// and 10 steps. With nu = 0 the strains are returned as they are.
int Calc_Equivalent_Uniaxial_Strains(const Flaechen_Beschreibung_Daten* data, double nu, double e1, double e2,
                                     double* eu1, double* eu2, double* dsigma1, double* dsigma2) {
    const Spannungsdehnungslinie* line = data ? data->line : nullptr;
    double u1 = e1, u2 = e2;
    if (nu != 0.0) {
        const double sum = std::fabs(e1) + std::fabs(e2);
        // One percent of the strain sum, with an absolute bound for tiny strains so that a zero
        // strain state can still be accepted.
        const double tol = sum < 1e-8 ? 1e-10 : 0.01 * sum;
        double p1 = 0.0, p2 = 0.0;
        const int passes[5] = {5, 10, 20, 40, 80};
        for (int pass = 0; pass < 5; pass++) {
            const int n = passes[pass];
            const double d1 = e1 / n, d2 = e2 / n;
            double v1 = 0.0, v2 = 0.0, n12 = nu, n21 = nu;
            for (int step = 0; step < n; step++) {
                double a12 = n12, a21 = n21, f = 1.0, du1 = d1, du2 = d2;
                // The moduli are taken at the middle of the step, but that midpoint depends on the
                // ratios that follow from them. The loop repeats until both ratios move by no more
                // than 1 % of nu, with at least two and at most five evaluations; the last one is
                // used even if they still move.
                for (int evals = 1;; evals++) {
                    const double h = 0.5 / (1.0 - a12 * a21);
                    double E1 = 0.0, E2 = 0.0;
                    Line_Response(line, v1 + h * (d1 + a12 * d2), nullptr, &E1);
                    Line_Response(line, v2 + h * (d2 + a21 * d1), nullptr, &E2);
                    // A direction without stiffness cannot pass on transverse strain, so this step
                    // advances both directions by their plain strain increments. It also keeps
                    // scaled_ratios away from vanishing moduli.
                    if (E1 <= 1e-6 || E2 <= 1e-6) {
                        n12 = n21 = 0.0;
                        f = 1.0;
                        du1 = d1;
                        du2 = d2;
                    } else {
                        scaled_ratios(nu, E1, E2, &n12, &n21);
                        f = 1.0 - n12 * n21;
                        du1 = d1 + n12 * d2;
                        du2 = d2 + n21 * d1;
                    }
                    if (evals >= 5) break;
                    if (evals > 1 && std::fabs(n12 - a12) <= 0.01 * nu && std::fabs(n21 - a21) <= 0.01 * nu) break;
                    a12 = n12;
                    a21 = n21;
                }
                v1 += du1 / f;
                v2 += du2 / f;
            }
            // The first pass has nothing to compare with. If no pass is accepted, the result of
            // the 80-step pass stands and the function still returns 1.
            const bool accepted = pass > 0 && std::fabs(v1 - p1) <= tol && std::fabs(v2 - p2) <= tol;
            p1 = v1;
            p2 = v2;
            if (accepted) break;
        }
        u1 = p1;
        u2 = p2;
    }
    if (eu1) *eu1 = u1;
    if (eu2) *eu2 = u2;
    // The stress at zero strain is subtracted, so a line that does not pass through the origin
    // yields only the change caused by the strains.
    if (dsigma1 || dsigma2) {
        double s0 = 0.0, s1 = 0.0, s2 = 0.0;
        Line_Response(line, 0.0, &s0, nullptr);
        Line_Response(line, u1, &s1, nullptr);
        Line_Response(line, u2, &s2, nullptr);
        if (dsigma1) *dsigma1 = s1 - s0;
        if (dsigma2) *dsigma2 = s2 - s0;
    }
    return 1;
}

// Expects equivalent uniaxial strains, not the actual principal strains: the coupling is already
// contained in them, so each stress is read from the line on its own and the Poisson ratio enters
// only the tangent.
int Eval_Zweiachsig_Law(const Flaechen_Beschreibung_Daten* data, double eu1, double eu2, Principal_Law_Values* out) {
    if (!out) return 0;
    const Spannungsdehnungslinie* line = data ? data->line : nullptr;
    double s1, E1, s2, E2;
    Line_Response(line, eu1, &s1, &E1);
    Line_Response(line, eu2, &s2, &E2);
    law_from_line_values(data ? data->value : 0.0, s1, E1, s2, E2, out);
    return 1;
}

// A direction without a segment counts as having neither stress nor stiffness, which also switches
// off the coupling to the other one and leaves a quarter of the remaining modulus as shear
// stiffness before scaling.
int Eval_Zweiachsig_Law_Segments(double nu, const Law_Segment* a, double e1, const Law_Segment* b, double e2,
                                 Principal_Law_Values* out) {
    if (!out) return 0;
    double s1 = 0.0, E1 = 0.0, s2 = 0.0, E2 = 0.0;
    if (a) Segment_Stress(a, 1.0, e1, &s1, &E1);
    if (b) Segment_Stress(b, 1.0, e2, &s2, &E2);
    law_from_line_values(nu, s1, E1, s2, E2, out);
    return 1;
}

// Raises the tangent moduli to a bound that follows the mean of their magnitudes. With a ratio of
// 0.001 and moduli 30000, 0 and a shear modulus of 7500, the sum is 37500 and the bound 12.5, so
// the second modulus becomes 12.5. A null argument is read as 0 and not written back, yet it still
// enters the mean.
int Apply_Minimum_Stiffness(double* dsig1, double* dsig2, double* dsig12, double* dtau) {
    double d1 = dsig1 ? *dsig1 : 0.0, d2 = dsig2 ? *dsig2 : 0.0, d12 = dsig12 ? *dsig12 : 0.0,
           dt = dtau ? *dtau : 0.0;
    const double m0 = minimum_stiffness_ratio();
    const double S = std::fabs(dt) + std::fabs(d2) + std::fabs(d1);
    // Below a sum of 3 the ratio itself serves as the bound, so it does not vanish with the
    // moduli. A ratio of zero or less gives the bound 0, which still lifts negative moduli to
    // zero.
    const double m = m0 <= 0.0 ? 0.0 : (S >= 3.0 ? m0 * S / 3.0 : m0);
    bool raised = false;
    if (d1 < m) {
        d1 = m;
        if (d2 < m) d2 = m;
        raised = true;
    } else if (d2 < m) {
        d2 = m;
        raised = true;
    }
    // Once a diagonal value has been replaced, the coupling term is limited to the geometric mean,
    // so that the 2 x 2 block keeps a determinant that is not negative. Without a raise the term
    // is left alone.
    if (raised && d12 * d12 > d1 * d2) d12 = std::sqrt(std::fabs(d1 * d2));
    dt = std::max(dt, m);
    if (dsig1) *dsig1 = d1;
    if (dsig2) *dsig2 = d2;
    if (dsig12) *dsig12 = d12;
    if (dtau) *dtau = dt;
    return 1;
}

// Evaluates the law directly from a total strain, with no layer history. The bound applies to the
// principal moduli and must come before the rotation; it alters the tangent only, so the stresses
// remain those of the line. A null strain is treated as zero strain.
int Eval_Zweiachsig_Law_At_Strain(const Flaechen_Beschreibung_Daten* data, const double* strain, int mode,
                                  double* response, int32_t) {
    if (!response) return 0;
    double p[3] = {0.0, 0.0, 0.0};
    if (strain) Principal_Strain(strain, p);
    double eu1, eu2;
    Calc_Equivalent_Uniaxial_Strains(data, data ? data->value : 0.0, p[1], p[2], &eu1, &eu2, nullptr, nullptr);
    Principal_Law_Values v;
    Eval_Zweiachsig_Law(data, eu1, eu2, &v);
    Apply_Minimum_Stiffness(&v.dsig1, &v.dsig2, &v.dsig12, &v.dtau);
    return Rotate_Principal_Law_Angle(p[0], v.sig1, v.dsig1, v.sig2, v.dsig2, v.dsig12, v.dtau, mode, response);
}

// Gathers the arguments in a zeroed record, so an omitted name or value block leaves zeros. A
// given values pointer must cover the whole array of the record, since its full size is copied; a
// long name is cut to fit. The extra value is the angle for the uniaxial kind and the Poisson
// ratio for the biaxial one.
static Flaechenstoffgesetz* new_law_of_kind(const BTN_Flaechenstoffgesetz_Beschreibung* kind, int32_t number,
                                            uint32_t typ, const char* name, const Integrationsregel* rule,
                                            const double* values, const Stoffgesetz_Optionen* options, double extra) {
    Flaechen_Beschreibung_Satz record{};
    record.number = number;
    record.typ = typ;
    if (name) std::snprintf(record.name, sizeof(record.name), "%s", name);
    if (values) std::memcpy(record.values, values, sizeof(record.values));
    record.extra = extra;
    return New_Flaechenstoffgesetz(number, typ, name, kind, rule, &record, options);
}

Flaechenstoffgesetz* New_Flaechenstoffgesetz_Einachsig(int32_t number, uint32_t typ, const char* name,
                                                       const Integrationsregel* rule, const double* values,
                                                       const Stoffgesetz_Optionen* options, double angle) {
    return new_law_of_kind(&BTN_Flaechenstoffgesetz_Beschreibung_Einachsig, number, typ, name, rule, values, options,
                           angle);
}

Flaechenstoffgesetz* New_Flaechenstoffgesetz_Zweiachsig(int32_t number, uint32_t typ, const char* name,
                                                        const Integrationsregel* rule, const double* values,
                                                        const Stoffgesetz_Optionen* options, double nue) {
    return new_law_of_kind(&BTN_Flaechenstoffgesetz_Beschreibung_Zweiachsig, number, typ, name, rule, values, options,
                           nue);
}

// ---------------------------------------------------------------- kind 2 slots and layer states

namespace {

// Overwrites the stresses, ratios and moduli of a point but not its depth, angle or strains, so
// callers must finish all work with the old values first.
void set_point_law(Zweiachsig_State_Point& p, const Principal_Law_Values& v) {
    p.nue12 = v.nue12;
    p.nue21 = v.nue21;
    p.sig1 = v.sig1;
    p.sig2 = v.sig2;
    p.dsig1 = v.dsig1;
    p.dsig2 = v.dsig2;
    p.dsig12 = v.dsig12;
    p.dtau = v.dtau;
}

int zweiachsig_print(FILE* f, const Flaechen_Beschreibung_Daten* data, int32_t) {
    if (!f || !data) return 0;
    std::fprintf(f, "     nue = %.3lf\n", data->value);
    if (data->line) Dump_Spannungsdehnungslinie(f, data->line);
    return 1;
}

// Returns the points to zero strain and angle while keeping depth, thickness and law data. The
// stresses are evaluated rather than zeroed, because the line may carry stress at zero strain.
int zweiachsig_reset_state(Flaechengruppe*, Flaechen_Layer_State* s, int32_t) {
    if (!s) return 0;
    auto* p = static_cast<Zweiachsig_State_Point*>(s->points);
    for (int i = 0; i < s->count; i++) {
        p[i].eps[0] = p[i].eps[1] = p[i].eps[2] = 0.0;
        p[i].epsc1 = p[i].epsc2 = p[i].alpha = 0.0;
        Principal_Law_Values v;
        Eval_Zweiachsig_Law(p[i].data, 0.0, 0.0, &v);
        set_point_law(p[i], v);
    }
    return 1;
}

int zweiachsig_print_state(FILE* f, int position, Flaechengruppe*, Flaechen_Layer_State* s, int32_t) {
    if (!f || !s) return 0;
    const auto* p = static_cast<const Zweiachsig_State_Point*>(s->points);
    for (int i = 0; i < s->count; i++) {
        std::fprintf(f, "%d: %d/%d: z = %.3f, epsc1 = %.5f, epsc2 = %.5f, sig1 = %.5f, sig2 = %.5f, alfa = %.3f\n",
                     position + 1, i + 1, s->count, p[i].z, p[i].epsc1, p[i].epsc2, p[i].sig1, p[i].sig2, p[i].alpha);
        std::fprintf(f, "    dsig1 = %.5f, dsig2 = %.5f, dtau = %.5f, nue12 = %.5f, nue21 = %.5f\n", p[i].dsig1,
                     p[i].dsig2, p[i].dtau, p[i].nue12, p[i].nue21);
    }
    return 1;
}

} // namespace

// Lays out one state per point in a point group, or rule->n states per section in a section group,
// stored section after section. The output is null after a failure. Without a law or a matching
// group type the count stays 0.
int Create_Zweiachsig_States(Flaechengruppe* g, Flaechen_Layer_State** out, int32_t) {
    if (out) *out = nullptr;
    if (!g || !out) return 0;
    const Flaechenstoffgesetz* law = g->law;
    int32_t count = 0, n = 0;
    const int items = g->items ? PtrArr_Count(g->items) : 0;
    if (law && g->type == FLAECHENPUNKTGRUPPE) count = items;
    else if (law && g->type == FLAECHENABSCHNITTSGRUPPE && law->rule) {
        n = law->rule->n;
        count = items * n;
    }
    Flaechen_Layer_State* s = New_Layer_State(count, sizeof(Zweiachsig_State_Point));
    if (!s) return 0;
    auto* p = static_cast<Zweiachsig_State_Point*>(s->points);
    if (count > 0 && g->type == FLAECHENPUNKTGRUPPE) {
        for (int i = 0; i < count; i++) {
            const Flaechenpunkt* item = Get_Flaechenpunktgruppe_Item(g, i);
            if (item && item->node) {
                p[i].z = item->node->zw;
                p[i].dz = item->area;
            }
        }
    } else if (count > 0) {
        bool have_previous = false;
        double previous = 0.0;
        for (int i = 0; i < items; i++) {
            const Flaechenabschnitt* sec = Get_Flaechenabschnittsgruppe_Item(g, i);
            // A section lacking an end point is passed over, but its n places remain in the index,
            // so later sections keep the position i * n + k.
            if (!sec || !sec->anf || !sec->end) continue;
            const double za = sec->anf->zw, zb = sec->end->zw;
            for (int k = 0; k < n; k++) {
                Zweiachsig_State_Point& q = p[i * n + k];
                q.z = za + (zb - za) * law->rule->positions[k];
                // The thickness is the distance to the preceding integration point, carried across
                // section borders. A section from 0 to 0.2 with positions 0.25 and 0.75 gives
                // depths 0.05 and 0.15 and thicknesses 0 and 0.1; the very first point has no
                // predecessor.
                q.dz = have_previous ? q.z - previous : 0.0;
                previous = q.z;
                have_previous = true;
            }
        }
    }
    Principal_Law_Values v;
    Eval_Zweiachsig_Law(law ? law->data : nullptr, 0.0, 0.0, &v);
    for (int i = 0; i < count; i++) {
        p[i].data = law ? law->data : nullptr;
        set_point_law(p[i], v);
    }
    *out = s;
    return 1;
}

// Advances each point by a strain-plane increment: the strain at its depth is turned into the
// present principal axes, a trial stress is formed with the present tangent, and its principal
// directions become the new axes. The result depends on the path, so increments must be applied in
// their real order and only once. A null increment counts as zero.
int Add_Zweiachsig_State_Strain(Flaechengruppe*, Flaechen_Layer_State* s, const double* d, int32_t) {
    if (!s) return 0;
    const double zero[6] = {};
    if (!d) d = zero;
    auto* p = static_cast<Zweiachsig_State_Point*>(s->points);
    for (int i = 0; i < s->count; i++) {
        Zweiachsig_State_Point& q = p[i];
        const double qf = 1.0 / (1.0 - q.nue12 * q.nue21);
        double de[3], dp[3];
        Strain_At_Depth(d, q.z, de);
        Rotate_Strain(de, q.alpha, dp);
        const double trial[3] = {q.sig1 + q.dsig1 * qf * (dp[0] + q.nue12 * dp[1]),
                                 q.sig2 + q.dsig2 * qf * (dp[1] + q.nue21 * dp[0]), q.dtau * dp[2]};
        double sxy[3], ps[3];
        // Turns the trial stress back by the old angle, so this must happen before the new angle
        // is stored.
        Rotate_Stress(trial, -q.alpha, sxy);
        Principal_Stress(sxy, ps);
        q.alpha = ps[0];
        // Division by the same modulus as in the trial stress cancels it: while the axes keep
        // their direction, the uniaxial strain grows by (dp[0] + nue12 dp[1]) / (1 - nue12 nue21),
        // the increment that Calc_Equivalent_Uniaxial_Strains also sums. A direction with zero
        // modulus keeps its strain.
        if (q.dsig1 != 0.0) q.epsc1 += (ps[1] - q.sig1) / q.dsig1;
        if (q.dsig2 != 0.0) q.epsc2 += (ps[2] - q.sig2) / q.dsig2;
        Principal_Law_Values v;
        // The stored stresses come from the line at the updated strains, not from the trial
        // stress, so the linearisation error of a step is not carried along in them.
        Eval_Zweiachsig_Law(q.data, q.epsc1, q.epsc2, &v);
        set_point_law(q, v);
        for (int k = 0; k < 3; k++) q.eps[k] += de[k];
    }
    return 1;
}

static void point_response(const Zweiachsig_State_Point& q, int mode, double* r) {
    Rotate_Principal_Law_Angle(q.alpha, q.sig1, q.dsig1, q.sig2, q.dsig2, q.dsig12, q.dtau, mode, r);
}

// Passes neighbouring points to the accumulator in pairs, hence the minimum of two states. It
// stops at the first refusal, when the target may already hold the contributions of earlier pairs.
int Evaluate_Zweiachsig_States(Flaechengruppe* g, Flaechen_Layer_State* s, double factor, int mode,
                               Layer_Accumulator accumulator, Accumulator_Target* target, int32_t) {
    if (!g || !s || !accumulator || !g->law || s->count < 2) return 0;
    // Both bits are set because the responses of the two points are computed here from their
    // history; an accumulator that evaluated the law from the strains instead would lose it.
    int32_t flags = 3;
    auto* p = static_cast<Zweiachsig_State_Point*>(s->points);
    double previous[LAW_RESPONSE_SIZE], current[LAW_RESPONSE_SIZE];
    point_response(p[0], mode, previous);
    for (int i = 1; i < s->count; i++) {
        point_response(p[i], mode, current);
        if (!accumulator(g->law, p[i].eps, current, p[i].z, p[i - 1].eps, previous, p[i - 1].z, factor * p[i].dz, mode,
                         target, &flags))
            return 0;
        // The current response becomes the previous one of the next pair, so each point is rotated
        // only once.
        std::memcpy(previous, current, sizeof(previous));
    }
    return 1;
}

// The entries are matched by position, so their order must follow the members of the description
// type.
const BTN_Flaechenstoffgesetz_Beschreibung BTN_Flaechenstoffgesetz_Beschreibung_Zweiachsig = {
    2,
    Beschreibung_Create,
    Beschreibung_Free,
    [](int32_t) { return 0; },
    Beschreibung_Read,
    Beschreibung_Free_Record,
    Beschreibung_Write,
    zweiachsig_print,
    Beschreibung_Prepare,
    Create_Zweiachsig_States,
    Beschreibung_Free_State,
    nullptr,
    zweiachsig_reset_state,
    Add_Zweiachsig_State_Strain,
    Evaluate_Zweiachsig_States,
    zweiachsig_print_state,
    Eval_Zweiachsig_Law_At_Strain,
    0,
};

// ---------------------------------------------------------------- section forces

int Add_Layer_Point(const double* r, int mode, Flaeche_Schnittgroessen* t, double c, double d) {
    if (!r || !t) return 0;
    if (c == 0.0) return 1;
    if (mode & LAW_MODE_STRESS)
        for (int i = 0; i < 3; i++) {
            t->f[i] += c * r[i];
            t->f[3 + i] += c * d * r[i];
        }
    if (mode & LAW_MODE_TANGENT)
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) {
                const double D = r[3 + 3 * i + j];
                t->k[6 * i + j] += c * D;
                t->k[6 * i + 3 + j] += c * d * D;
                t->k[6 * (3 + i) + j] += c * d * D;
                t->k[6 * (3 + i) + 3 + j] += c * d * d * D;
            }
    return 1;
}

// Moves section forces to an axis at distance d before adding them: the moment gains d times the
// force. The strain at the old axis changes in the same way, so the bending block gains d (nm +
// mn) + d * d * nn, which keeps a symmetric tangent symmetric.
int Add_Shifted_Schnittgroessen(const Flaeche_Schnittgroessen* s, int mode, Flaeche_Schnittgroessen* t, double c,
                                double d) {
    if (!s || !t) return 0;
    if (c == 0.0) return 1;
    if (mode & LAW_MODE_STRESS)
        for (int i = 0; i < 3; i++) {
            t->f[i] += c * s->f[i];
            t->f[3 + i] += c * (d != 0.0 ? s->f[3 + i] + d * s->f[i] : s->f[3 + i]);
        }
    if (mode & LAW_MODE_TANGENT)
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) {
                const double nn = s->k[6 * i + j], nm = s->k[6 * i + 3 + j], mn = s->k[6 * (3 + i) + j],
                             mm = s->k[6 * (3 + i) + 3 + j];
                t->k[6 * i + j] += c * nn;
                if (d != 0.0) {
                    t->k[6 * i + 3 + j] += c * (nm + d * nn);
                    t->k[6 * (3 + i) + j] += c * (mn + d * nn);
                    t->k[6 * (3 + i) + 3 + j] += c * (mm + d * (nm + mn) + d * d * nn);
                } else {
                    t->k[6 * i + 3 + j] += c * nm;
                    t->k[6 * (3 + i) + j] += c * mn;
                    t->k[6 * (3 + i) + 3 + j] += c * mm;
                }
            }
    return 1;
}

// Integrates a response that varies linearly between depths a and b, first about the middle of the
// layer, then shifted to the axis d. The weight c has to contain the thickness, as it is not taken
// from a - b. For stresses 10 at a = 0.1 and 4 at b = 0 with c = 0.1, the force is 0.7 and the
// moment 0.1 * (0.05 + 0.05 * 7) = 0.04. Swapping the two points changes nothing, since both
// differences flip sign.
int Add_Layer_Pair(const double* va, const double* vb, int mode, double a, double b, double c,
                   Flaeche_Schnittgroessen* t, double d) {
    if (!va || !vb || !t) return 0;
    if (c == 0.0) return 1;
    const double e = a - b, f = e / 12.0;
    Flaeche_Schnittgroessen P{};
    if (mode & LAW_MODE_STRESS)
        for (int i = 0; i < 3; i++) {
            P.f[i] = 0.5 * (va[i] + vb[i]);
            P.f[3 + i] = f * (va[i] - vb[i]);
        }
    if (mode & LAW_MODE_TANGENT)
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) {
                const double Da = va[3 + 3 * i + j], Db = vb[3 + 3 * i + j];
                P.k[6 * i + j] = 0.5 * (Da + Db);
                P.k[6 * i + 3 + j] = P.k[6 * (3 + i) + j] = f * (Da - Db);
                P.k[6 * (3 + i) + 3 + j] = e * e / 24.0 * (Da + Db);
            }
    return Add_Shifted_Schnittgroessen(&P, mode, t, c, 0.5 * (a + b) - d);
}

int Add_Scaled_Response(const double* r, double x, int mode, double* t) {
    if (!r || !t) return 0;
    if (mode & LAW_MODE_STRESS)
        for (int i = 0; i < 3; i++) t[i] += x * r[i];
    if (mode & LAW_MODE_TANGENT)
        for (int i = 3; i < LAW_RESPONSE_SIZE; i++) t[i] += x * r[i];
    return 1;
}

// The three guarded forms take their arguments in a different order from the functions they call;
// several neighbouring parameters are doubles, so a mix-up would compile without complaint.
int Add_Layer_Point_Guarded(const double* r, double c, double d, int mode, Flaeche_Schnittgroessen* t) {
    return t ? Add_Layer_Point(r, mode, t, c, d) : 0;
}

int Add_Layer_Pair_Guarded(const double* va, double a, const double* vb, double b, double c, int mode,
                           Flaeche_Schnittgroessen* t, double d) {
    return t ? Add_Layer_Pair(va, vb, mode, a, b, c, t, d) : 0;
}

int Add_Shifted_Schnittgroessen_Guarded(const Flaeche_Schnittgroessen* s, double c, double d, int mode,
                                        Flaeche_Schnittgroessen* t) {
    return t ? Add_Shifted_Schnittgroessen(s, mode, t, c, d) : 0;
}

// A null rp selects the form for a single point, with w as its weight; otherwise the layer between
// two points is integrated. The flags are only read: for a pair, bit 0 marks the previous response
// as ready and bit 1 the current one, while for a single point bit 0 stands for the current one.
int Accumulate_Layer_Default(Flaechenstoffgesetz* law, const double* pc, double* rc, double zc, const double* pp,
                             double* rp, double zp, double w, int mode, Accumulator_Target* target, int32_t* flags) {
    if (!law) return 0;
    // Zero weight returns before any evaluation, so responses not marked as ready stay unfilled.
    if (w == 0.0) return 1;
    if (!target) return 0;
    const BTN_Flaechenstoffgesetz_Beschreibung* d = law->description;
    auto evaluate = [&](const double* point, double* response) {
        return d && d->eval_at_strain && point && response &&
               d->eval_at_strain(law->data, point, mode, response, d->user);
    };
    if (!rp) {
        if (!(flags && (*flags & 0x1)) && !evaluate(pc, rc)) return 0;
        if (!rc) return 0;
        int ok = 1;
        // Extremes are still collected when the target has no forces, but the result is then 0.
        if (target->forces) Add_Layer_Point(rc, mode, target->forces, w, zc);
        else ok = 0;
        if (target->extremes && !Extremwerte_From_State(law->data, pc, rc, target->extremes)) ok = 0;
        return ok;
    }
    const bool prev_ok = flags && (*flags & 0x1), cur_ok = flags && (*flags & 0x2);
    if (!prev_ok && !evaluate(pp, rp)) return 0;
    if (!cur_ok && !evaluate(pc, rc)) return 0;
    if (!rc) return 0;
    int ok = 1;
    if (target->forces) Add_Layer_Pair(rc, rp, mode, zc, zp, w, target->forces, 0.0);
    else ok = 0;
    if (target->extremes) {
        if (!Extremwerte_From_State(law->data, pc, rc, target->extremes)) ok = 0;
        if (!Extremwerte_From_State(law->data, pp, rp, target->extremes)) ok = 0;
    }
    return ok;
}

// A null accumulator removes the installed one and brings back the default.
int Set_Layer_Accumulator(Layer_Accumulator accumulator, int32_t value) {
    installed_accumulator = accumulator;
    installed_value = value;
    return 1;
}

Layer_Accumulator Get_Layer_Accumulator(int32_t* value) {
    if (value) *value = installed_value;
    return installed_accumulator;
}

// Adds the contributions of all groups to the target without clearing it. A group that fails or
// has no law makes the result 0, but the remaining groups are still integrated, so the target then
// holds a partial sum.
int Integrate_Flaeche_Groups(Flaeche* f, const double* strain6, double load_factor, int mode,
                             Layer_Accumulator accumulator, Accumulator_Target* target) {
    if (!f || !strain6 || !accumulator) return 0;
    Update_Flaeche_State(f, 0);
    int ok = 1;
    for (int i = 0; i < Count_Flaechengruppen(f); i++) {
        Flaechengruppe* g = Get_Flaechengruppe(f, i);
        Flaechenstoffgesetz* L = g ? g->law : nullptr;
        if (!L) {
            ok = 0;
            continue;
        }
        double factor = g->weight;
        // The load factor acts only on laws of kind 2 whose group has its switch set; other groups
        // keep their plain weight.
        if (Line_Typ_Kind(L->typ) == 2 && g->scale_switch != 0) factor *= load_factor;
        if (!Integrate_Flaechenstoffgesetz(L, strain6, g, factor, accumulator, target, mode)) {
            ok = 0;
            continue;
        }
        Flaechenstoffgesetz* L2 = L->second;
        // The second law is integrated over the same group with its own factor on top, which
        // already includes the load factor where the first law took it. It is left out when it
        // refers to the law itself, which would count the group twice.
        if (L2 && L2 != L && L->second_factor != 0.0 &&
            !Integrate_Flaechenstoffgesetz(L2, strain6, g, factor * L->second_factor, accumulator, target, mode))
            ok = 0;
    }
    return ok;
}

static int integrate_with_installed(Flaeche* f, const double* strain6, double load_factor, int mode,
                                    Flaeche_Schnittgroessen* out, Extremwerte* extremes) {
    // The accumulation functions only add, so the results must start from zero here.
    std::memset(out, 0, sizeof(*out));
    if (extremes) std::memset(extremes, 0, sizeof(*extremes));
    int32_t value = 0;
    Layer_Accumulator acc = Get_Layer_Accumulator(&value);
    Accumulator_Target target = {out, extremes, acc ? value : 0, 0};
    const int ok = Integrate_Flaeche_Groups(f, strain6, load_factor, mode, acc ? acc : Accumulate_Layer_Default, &target);
    // Puts back the pair read before the integration, so a change made by an accumulator while it
    // runs does not outlast this call.
    Set_Layer_Accumulator(acc, value);
    if (const double* w = Get_Component_Weights()) {
        for (int i = 0; i < 6; i++) out->f[i] *= w[i];
        if (mode & LAW_MODE_TANGENT)
            for (int i = 0; i < 6; i++) {
                // Row and column are scaled alike, which preserves symmetry. A component with
                // weight zero loses its whole row and column, so its diagonal entry, index 7 * i
                // in the 6 x 6 matrix, gets a small value to keep the tangent from being singular
                // for that reason.
                for (int j = 0; j < 6; j++) out->k[6 * i + j] *= w[i] * w[j];
                if (w[i] == 0.0) out->k[7 * i] = 1e-6;
            }
    }
    return ok;
}

// Integrates stresses only, so the tangent in the local result stays zero and just the six forces
// are copied out. They are copied even when the result is 0.
int Calc_Flaeche_Schnittgroessen_Extrema(Flaeche* f, const double* strain6, double load_factor, double* forces,
                                         Extremwerte* extremes) {
    if (!forces) return 0;
    Flaeche_Schnittgroessen local;
    const int ok = integrate_with_installed(f, strain6, load_factor, LAW_MODE_STRESS, &local, extremes);
    std::memcpy(forces, local.f, sizeof(local.f));
    return ok;
}

int Calc_Flaeche_Schnittgroessen(Flaeche* f, const double* strain6, double load_factor, double* forces) {
    return Calc_Flaeche_Schnittgroessen_Extrema(f, strain6, load_factor, forces, nullptr);
}

int Calc_Flaeche_Tangente_Extrema(Flaeche* f, const double* strain6, double load_factor,
                                  Flaeche_Schnittgroessen* out, Extremwerte* extremes) {
    if (!out) return 0;
    // Mode 255 sets the low eight bits, so forces and tangent come from the same pass and belong
    // to the same strain plane.
    return integrate_with_installed(f, strain6, load_factor, 255, out, extremes);
}

int Calc_Flaeche_Tangente(Flaeche* f, const double* strain6, double load_factor, Flaeche_Schnittgroessen* out) {
    return Calc_Flaeche_Tangente_Extrema(f, strain6, load_factor, out, nullptr);
}
