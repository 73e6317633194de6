// Biaxial layer law, layer states, section forces and accumulators of the layered surface
// section.
#include "vemoextr/cracked/fdarize.h"

#include "vemoextr/sections/nlsolve.h"
#include "qrnalloc.h"
#include "vemoextr/sections/xdareval.h"
#include "vemoextr/sections/xdartext.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Shared by all threads, unlike the note target below. Null stands for Accumulate_Layer_Default,
// and the value travels to the accumulator in the target record.
Layer_Accumulator installed_accumulator = nullptr;
int32_t installed_value = 0;

// Where this thread's notes go; null sends them to standard output. The string belongs to the
// caller of Set_Darize_Notes and has to outlive its use here.
thread_local std::string* notes = nullptr;

double minimum_stiffness_ratio() {
    double s[2];
    Get_Stoffgesetz_Settings(s);
    return s[1];
}

// Scaled Poisson ratios of two moduli: the stiffer direction gets nu k, the softer nu / k.
void scaled_ratios(double nu, double E1, double E2, double* n12, double* n21) {
    // Ratio of the softer to the stiffer modulus, at most 1. Both moduli must be above zero. With
    // nu = 0.2, E1 = 30000 and E2 = 7500, q is 0.25 and k is 0.5, so the ratios become 0.1 and
    // 0.4. Their product stays nu * nu = 0.04, and 0.1 * 30000 = 0.4 * 7500 keeps the coupled law
    // symmetric.
    const double q = E2 <= E1 ? E2 / E1 : E1 / E2;
    // The lower limit 0.001 is the root of 1e-6, so k has no jump there, and nu / k stays bounded
    // when one direction has almost no stiffness.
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
    // The directions are coupled if both still have a modulus. Otherwise the ratios and H stay
    // zero, c becomes 1 and each direction follows the line on its own.
    if (nu != 0.0 && E1 > 1e-6 && E2 > 1e-6) {
        scaled_ratios(nu, E1, E2, &n12, &n21);
        // The product of the ratios is nu * nu, so H is nu times the root of E1 * E2: 0.2 * 15000
        // = 3000 for moduli of 30000 and 7500. The shear modulus is then (37500 - 6000) / 4 =
        // 7875.
        H = std::sqrt(std::fabs(n12 * n21) * E1 * E2);
        G = std::max(0.0, (E1 + E2 - 2.0 * H) / 4.0);
    } else if (E1 > 0.0 && E2 > 0.0) {
        G = (E1 + E2) / 4.0;
    } else if (E1 > 0.0) {
        // A direction with a zero or negative modulus is left out, so a falling branch does not
        // reduce the shear stiffness of the other direction.
        G = E1 / 4.0;
    } else if (E2 > 0.0) {
        G = E2 / 4.0;
    } else {
        G = 0.0;
    }
    // The moduli and the shear term leave this function with the factor c included, while the
    // stresses are passed through unscaled because they belong to equivalent uniaxial strains.
    // Code that needs the line's own modulus has to divide by c again, as
    // Add_Zweiachsig_State_Strain does.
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
    // The response holds three stresses in r[0] to r[2] and the 3 x 3 tangent row by row from
    // r[3]. c and s have to be the cosine and sine of one angle, the turn from the x axis to the
    // first principal axis.
    if (!r) return 0;
    // Cleared as a whole, so the part that the mode does not ask for reads as zero instead of an
    // old value.
    std::memset(r, 0, sizeof(double) * LAW_RESPONSE_SIZE);
    // Unturned axes need no products: the shear stress stays zero and the tangent is the principal
    // matrix itself. The general branch would give the same values.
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
        // Principal stresses turned back to x and y. At 45 degrees, sig1 = 2 and sig2 = 0 give 1,
        // 1 and a shear stress of 1.
        r[0] = c * c * sig1 + s * s * sig2;
        r[1] = s * s * sig1 + c * c * sig2;
        r[2] = s * c * (sig1 - sig2);
    }
    if (mode & LAW_MODE_TANGENT) {
        // T turns a strain with engineering shear into the principal axes, hence the factor 2 in
        // its last row.
        const double T[3][3] = {{c * c, s * s, s * c}, {s * s, c * c, -s * c}, {-2 * s * c, 2 * s * c, c * c - s * s}};
        const double D[3][3] = {{dsig1, dsig12, 0.0}, {dsig12, dsig2, 0.0}, {0.0, 0.0, dtau}};
        double DT[3][3];
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) DT[i][j] = D[i][0] * T[0][j] + D[i][1] * T[1][j] + D[i][2] * T[2][j];
        // Multiplying by the transposed T turns the stresses back, so the result is T' D T and is
        // symmetric because D is.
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

// Turns biaxial strains into the strains at which the uniaxial line gives the same stresses. The
// strain is applied in equal steps from zero, with the cross-contraction ratios taken from the
// moduli in the middle of a step, and the number of steps is doubled until two passes agree. For a
// linear line with nu = 0.2, e1 = 0.001 and e2 = 0 the result is 0.001 / 0.96 = 0.0010417 and
// 0.0002083. Without nu the strains pass unchanged.
int Calc_Equivalent_Uniaxial_Strains(const Flaechen_Beschreibung_Daten* data, double nu, double e1, double e2,
                                     double* eu1, double* eu2, double* dsigma1, double* dsigma2) {
    const Spannungsdehnungslinie* line = data ? data->line : nullptr;
    double u1 = e1, u2 = e2;
    if (nu != 0.0) {
        const double sum = std::fabs(e1) + std::fabs(e2);
        // One percent of the strain sum, with a floor that joins on without a jump: 0.01 * 1e-8 is
        // 1e-10.
        const double tol = sum < 1e-8 ? 1e-10 : 0.01 * sum;
        double p1 = 0.0, p2 = 0.0;
        // The first pass has nothing to be compared with, so at least 10 steps are made. If even
        // 80 steps do not agree with 40, the result of the 80 is used.
        const int passes[5] = {5, 10, 20, 40, 80};
        for (int pass = 0; pass < 5; pass++) {
            const int n = passes[pass];
            const double d1 = e1 / n, d2 = e2 / n;
            double v1 = 0.0, v2 = 0.0, n12 = nu, n21 = nu;
            for (int step = 0; step < n; step++) {
                double a12 = n12, a21 = n21, f = 1.0, du1 = d1, du2 = d2;
                for (int evals = 1;; evals++) {
                    // Half of the step's equivalent increment, with the ratios of the previous
                    // round, so the moduli are read in the middle of the step.
                    const double h = 0.5 / (1.0 - a12 * a21);
                    double E1 = 0.0, E2 = 0.0;
                    Line_Response(line, v1 + h * (d1 + a12 * d2), nullptr, &E1);
                    Line_Response(line, v2 + h * (d2 + a21 * d1), nullptr, &E2);
                    // Once a direction has lost its modulus the coupling ends, and the step adds
                    // the plain strain increments.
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
                    // The ratios depend on moduli that depend on the ratios, so a step is repeated
                    // until both change by no more than one percent of nu. The first round is not
                    // tested, and the fifth is accepted as it is. The ratios found also start the
                    // next step.
                    if (evals > 1 && std::fabs(n12 - a12) <= 0.01 * nu && std::fabs(n21 - a21) <= 0.01 * nu) break;
                    a12 = n12;
                    a21 = n21;
                }
                v1 += du1 / f;
                v2 += du2 / f;
            }
            // Tested before p1 and p2 are overwritten; the break comes after that, so the finer of
            // the two passes is returned.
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
    if (dsigma1 || dsigma2) {
        // The stress at zero strain is taken off, so a line that carries stress there still
        // reports just the change caused by the strain.
        double s0 = 0.0, s1 = 0.0, s2 = 0.0;
        Line_Response(line, 0.0, &s0, nullptr);
        Line_Response(line, u1, &s1, nullptr);
        Line_Response(line, u2, &s2, nullptr);
        if (dsigma1) *dsigma1 = s1 - s0;
        if (dsigma2) *dsigma2 = s2 - s0;
    }
    return 1;
}

// The strains have to be equivalent uniaxial strains from Calc_Equivalent_Uniaxial_Strains: the
// coupling enters there and in the moduli, not in the stresses read here. Missing data counts as
// nu = 0.
int Eval_Zweiachsig_Law(const Flaechen_Beschreibung_Daten* data, double eu1, double eu2, Principal_Law_Values* out) {
    if (!out) return 0;
    const Spannungsdehnungslinie* line = data ? data->line : nullptr;
    double s1, E1, s2, E2;
    Line_Response(line, eu1, &s1, &E1);
    Line_Response(line, eu2, &s2, &E2);
    law_from_line_values(data ? data->value : 0.0, s1, E1, s2, E2, out);
    return 1;
}

// Takes the line segment of each direction from the caller. At a breakpoint with a jump the strain
// alone does not say which side is meant, and the segment does. A null segment gives zero stress
// and zero modulus.
int Eval_Zweiachsig_Law_Segments(double nu, const Law_Segment* a, double e1, const Law_Segment* b, double e2,
                                 Principal_Law_Values* out) {
    if (!out) return 0;
    double s1 = 0.0, E1 = 0.0, s2 = 0.0, E2 = 0.0;
    if (a) Segment_Stress(a, 1.0, e1, &s1, &E1);
    if (b) Segment_Stress(b, 1.0, e2, &s2, &E2);
    law_from_line_values(nu, s1, E1, s2, E2, out);
    return 1;
}

// Raises the moduli in place to a lower limit so that the tangent keeps some stiffness in cracked
// or crushed layers; the stresses are not touched. A null pointer counts as zero in the sum and is
// not written.
int Apply_Minimum_Stiffness(double* dsig1, double* dsig2, double* dsig12, double* dtau) {
    double d1 = dsig1 ? *dsig1 : 0.0, d2 = dsig2 ? *dsig2 : 0.0, d12 = dsig12 ? *dsig12 : 0.0,
           dt = dtau ? *dtau : 0.0;
    const double m0 = minimum_stiffness_ratio();
    const double S = std::fabs(dt) + std::fabs(d2) + std::fabs(d1);
    // The limit is the ratio times the mean of the three moduli, or the ratio itself when their
    // sum is below 3; both agree at 3. With a ratio of 0.001 and moduli of 30000, 0 and 7500 the
    // limit is 12.5. A ratio of zero still lifts negative moduli to zero.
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
    // A raised modulus can be too small for the old coupling term, so that term is cut to the root
    // of d1 * d2. Otherwise the 2 x 2 block could have a negative determinant.
    if (raised && d12 * d12 > d1 * d2) d12 = std::sqrt(std::fabs(d1 * d2));
    dt = std::max(dt, m);
    if (dsig1) *dsig1 = d1;
    if (dsig2) *dsig2 = d2;
    if (dsig12) *dsig12 = d12;
    if (dtau) *dtau = dt;
    return 1;
}

// The full path for one strain: principal strains and their angle, equivalent uniaxial strains,
// the law there, the lower stiffness limit, and the turn back to x and y. Nothing is stored
// between calls, so the result depends on this strain alone. A null strain counts as zero.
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

// Common part of the two constructors below: packs the arguments into a record that starts out
// zeroed. The extra value is the angle for the uniaxial kind and Poisson's ratio for the biaxial
// one.
static Flaechenstoffgesetz* new_law_of_kind(const BTN_Flaechenstoffgesetz_Beschreibung* kind, int32_t number,
                                            uint32_t typ, const char* name, const Integrationsregel* rule,
                                            const double* values, const Stoffgesetz_Optionen* options, double extra) {
    Flaechen_Beschreibung_Satz record{};
    record.number = number;
    record.typ = typ;
    if (name) std::snprintf(record.name, sizeof(record.name), "%s", name);
    // Copies the full array of the record, so the caller's array must have at least that many
    // values.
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

// Writes the law values and leaves depth, strains and angle of the point alone, so the callers
// have to set those themselves.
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

// Puts all points back to zero strain and unturned axes. The law is evaluated at zero as well,
// because the next strain increment starts from the stresses and moduli stored here. Depth,
// spacing and the link to the law's data stay.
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

// Lays out the points of a group through the depth: one for each item of a point group, or the
// points of the integration rule for each section item. A group without a law, or a section group
// without a rule, gets a state with no points. On success the caller owns the state; on failure
// the output is null.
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
            // An item without a node keeps its place in the array, so the index of a point stays
            // the index of its item.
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
            // A section without both ends is passed over, but its block of n points remains, so i
            // * n + k holds for the sections after it.
            if (!sec || !sec->anf || !sec->end) continue;
            const double za = sec->anf->zw, zb = sec->end->zw;
            for (int k = 0; k < n; k++) {
                Zweiachsig_State_Point& q = p[i * n + k];
                // The rule's positions are fractions of the section's height: 0.5 between depths 0
                // and 0.2 gives 0.1.
                q.z = za + (zb - za) * law->rule->positions[k];
                // Distance to the point before, also across the border of two sections, where it
                // is zero if both have a point on the border. The first point gets zero, as no
                // layer ends there.
                q.dz = have_previous ? q.z - previous : 0.0;
                previous = q.z;
                have_previous = true;
            }
        }
    }
    Principal_Law_Values v;
    // All points share the law's data and start at zero strain, so one evaluation serves them all.
    Eval_Zweiachsig_Law(law ? law->data : nullptr, 0.0, 0.0, &v);
    for (int i = 0; i < count; i++) {
        p[i].data = law ? law->data : nullptr;
        set_point_law(p[i], v);
    }
    *out = s;
    return 1;
}

// Advances each point by a strain increment. The stored tangent gives trial stresses, these give
// the new principal direction and the change of the equivalent strains, and the law is then
// evaluated afresh. The state therefore depends on the sequence of increments and not just on
// their sum. A null increment counts as zero.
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
        // The increment is turned into the point's current principal axes, because the stored
        // moduli belong to those axes.
        Rotate_Strain(de, q.alpha, dp);
        // Trial stresses of the tangent in the principal axes: the moduli already hold the factor
        // qf, so the stresses are not scaled by it a second time (that would turn the normal
        // parts against the shear and give a wrong principal direction).
        const double trial[3] = {q.sig1 + q.dsig1 * (dp[0] + q.nue12 * dp[1]),
                                 q.sig2 + q.dsig2 * (dp[1] + q.nue21 * dp[0]), q.dtau * dp[2]};
        double sxy[3], ps[3];
        // Shear in the old axes means that they are no longer principal, so the trial stresses go
        // back to x and y before the new direction is sought.
        Rotate_Stress(trial, -q.alpha, sxy);
        Principal_Stress(sxy, ps);
        q.alpha = ps[0];
        // The equivalent strains move by the stress change over the line's own modulus,
        // dsig / qf: qf (de1 + nue12 de2) while the axes stay.
        if (q.dsig1 != 0.0) q.epsc1 += (ps[1] - q.sig1) * qf / q.dsig1;
        // A direction without a modulus keeps its equivalent strain; the division would have no
        // result.
        if (q.dsig2 != 0.0) q.epsc2 += (ps[2] - q.sig2) * qf / q.dsig2;
        Principal_Law_Values v;
        Eval_Zweiachsig_Law(q.data, q.epsc1, q.epsc2, &v);
        set_point_law(q, v);
        // The total strain is kept for the accumulator. The stresses of the point come from the
        // equivalent strains and not from this sum.
        for (int k = 0; k < 3; k++) q.eps[k] += de[k];
    }
    return 1;
}

static void point_response(const Zweiachsig_State_Point& q, int mode, double* r) {
    Rotate_Principal_Law_Angle(q.alpha, q.sig1, q.dsig1, q.sig2, q.dsig2, q.dsig12, q.dtau, mode, r);
}

// Integrates the stored points pair by pair, so a state needs at least two of them. The weight of
// a pair is the spacing stored with its later point times the factor, and the first failing pair
// ends the walk with 0.
int Evaluate_Zweiachsig_States(Flaechengruppe* g, Flaechen_Layer_State* s, double factor, int mode,
                               Layer_Accumulator accumulator, Accumulator_Target* target, int32_t) {
    if (!g || !s || !accumulator || !g->law || s->count < 2) return 0;
    // Both bits tell the accumulator that the responses of the two points are ready.
    // Accumulate_Layer_Default would otherwise evaluate the law from the total strain and lose the
    // history of the state.
    int32_t flags = 3;
    auto* p = static_cast<Zweiachsig_State_Point*>(s->points);
    double previous[LAW_RESPONSE_SIZE], current[LAW_RESPONSE_SIZE];
    point_response(p[0], mode, previous);
    for (int i = 1; i < s->count; i++) {
        point_response(p[i], mode, current);
        if (!accumulator(g->law, p[i].eps, current, p[i].z, p[i - 1].eps, previous, p[i - 1].z, factor * p[i].dz, mode,
                         target, &flags))
            return 0;
        // The later point of this pair is the earlier one of the next, so each response is formed
        // once.
        std::memcpy(previous, current, sizeof(previous));
    }
    return 1;
}

// The slots are filled by position, so their order has to follow the struct. Callers such as
// for_each_group_state test a slot before use, and a null entry means that the kind does not offer
// it.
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
    // Adds one point of weight c at depth d. f[0] to f[2] are the membrane forces, f[3] to f[5]
    // the moments, and the tangent is 6 x 6 by rows. With c = 0.02, d = 0.1 and a stress of 10,
    // the force grows by 0.2 and the moment by 0.02.
    if (!r || !t) return 0;
    // Zero weight is a success that changes nothing.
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
                // The lever arm enters once for the strain caused by a curvature and once for the
                // moment of the resulting stress, hence d squared.
                t->k[6 * (3 + i) + 3 + j] += c * d * d * D;
            }
    return 1;
}

// Adds c times a set of section forces whose reference depth lies d away from that of the target.
// A force of 10 and a moment of 1 with d = 0.5 and c = 2 add 20 and 2 * (1 + 5) = 12.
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
                    // The same shift applied on both sides of the tangent: once through the
                    // curvature and once through the moment, which gives the mixed terms in d and
                    // the term in d squared.
                    t->k[6 * (3 + i) + 3 + j] += c * (mm + d * (nm + mn) + d * d * nn);
                } else {
                    t->k[6 * i + 3 + j] += c * nm;
                    t->k[6 * (3 + i) + j] += c * mn;
                    t->k[6 * (3 + i) + 3 + j] += c * mm;
                }
            }
    return 1;
}

int Add_Layer_Pair(const double* va, const double* vb, int mode, double a, double b, double c,
                   Flaeche_Schnittgroessen* t, double d) {
    if (!va || !vb || !t) return 0;
    if (c == 0.0) return 1;
    // The linear part of the stress has the moment (va - vb) * e / 12 about the middle for unit
    // weight. The sign of e goes with the order of the two points, so either may be the upper one.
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
                // The mean tangent times e * e / 12; the linear part cancels out about the middle.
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

// This and the next two functions offer the same sums with weight and depth ahead of the mode, and
// answer 0 without a target.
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

// Trapezoid between two neighbouring points, or one single point when rp is null. Bit 1 of the
// flags says that the previous response is ready, bit 2 that the current one is; what is not ready
// is evaluated from the strain through the law's description and written to rp or rc. The flags
// are read and not changed.
int Accumulate_Layer_Default(Flaechenstoffgesetz* law, const double* pc, double* rc, double zc, const double* pp,
                             double* rp, double zp, double w, int mode, Accumulator_Target* target, int32_t* flags) {
    if (!law) return 0;
    // Tested before the target, so a layer of zero weight succeeds even without one.
    if (w == 0.0) return 1;
    if (!target) return 0;
    const BTN_Flaechenstoffgesetz_Beschreibung* d = law->description;
    // Answers false when the description has no evaluation slot or an array is missing, which ends
    // the accumulation with 0 before anything is added.
    auto evaluate = [&](const double* point, double* response) {
        return d && d->eval_at_strain && point && response &&
               d->eval_at_strain(law->data, point, mode, response, d->user);
    };
    if (!rp) {
        // With a single point, bit 1 stands for the current point, since there is no previous one.
        if (!(flags && (*flags & 0x1)) && !evaluate(pc, rc)) return 0;
        if (!rc) return 0;
        int ok = 1;
        // Without a place for the forces the answer is 0, yet extremes are still collected below.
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
        // Both ends are offered. A point shared by two layers is offered twice, which does not
        // alter a minimum or maximum.
        if (!Extremwerte_From_State(law->data, pc, rc, target->extremes)) ok = 0;
        if (!Extremwerte_From_State(law->data, pp, rp, target->extremes)) ok = 0;
    }
    return ok;
}

// Returns the target that was set before, so a caller can put it back and uses can be nested.
std::string* Set_Darize_Notes(std::string* text) {
    std::string* before = notes;
    notes = text;
    return before;
}

void Darize_Note(const char* format, ...) {
    va_list args;
    va_start(args, format);
    if (!notes) {
        std::vprintf(format, args);
    } else {
        va_list again;
        // Measuring the length uses up an argument list, so that is done on a copy and the
        // original is left for the printing.
        va_copy(again, args);
        const int n = std::vsnprintf(nullptr, 0, format, again);
        va_end(again);
        if (n > 0) {
            const size_t at = notes->size();
            // vsnprintf also writes a closing zero, so one more character is reserved and cut off
            // again afterwards. An empty text, or a format error with a negative length, adds
            // nothing.
            notes->resize(at + size_t(n) + 1);
            std::vsnprintf(notes->data() + at, size_t(n) + 1, format, args);
            notes->resize(at + size_t(n));
        }
    }
    va_end(args);
}

// Function and value belong together and are set in one call. Passing null and 0 returns to the
// default trapezoid.
int Set_Layer_Accumulator(Layer_Accumulator accumulator, int32_t value) {
    installed_accumulator = accumulator;
    installed_value = value;
    return 1;
}

Layer_Accumulator Get_Layer_Accumulator(int32_t* value) {
    if (value) *value = installed_value;
    return installed_accumulator;
}

namespace {

// The accumulator as it was before an integration, installed again only where the integration
// changed it: the sections of several threads read it at once.
void Restore_Layer_Accumulator(Layer_Accumulator accumulator, int32_t value) {
    if (installed_accumulator != accumulator || installed_value != value)
        Set_Layer_Accumulator(accumulator, value);
}

} // namespace

// Adds the contributions of all groups for one strain plane. A group that fails, or has no law,
// makes the answer 0, but the others are still integrated, so the target then holds a partial sum.
// The target is not cleared here; that is left to the caller.
int Integrate_Flaeche_Groups(Flaeche* f, const double* strain6, double load_factor, int mode,
                             Layer_Accumulator accumulator, Accumulator_Target* target) {
    if (!f || !strain6 || !accumulator) return 0;
    // Comes first, because the group count, weights and laws are read from the section right after
    // it.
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
        // The load factor acts on laws whose type is of kind 2, and there just in groups whose
        // switch is on.
        if (Line_Typ_Kind(L->typ) == 2 && g->scale_switch != 0) factor *= load_factor;
        if (!Integrate_Flaechenstoffgesetz(L, strain6, g, factor, accumulator, target, mode)) {
            ok = 0;
            continue;
        }
        Flaechenstoffgesetz* L2 = L->second;
        // The second law is integrated over the same group with its own share. A negative share
        // takes its forces off again, for instance -1 with the same weight. A law that names
        // itself as second is not counted twice.
        if (L2 && L2 != L && L->second_factor != 0.0 &&
            !Integrate_Flaechenstoffgesetz(L2, strain6, g, factor * L->second_factor, accumulator, target, mode))
            ok = 0;
    }
    return ok;
}

// Common core of the section force and tangent functions: clears the results, integrates with the
// installed accumulator or the default, and applies the component weights. The results are filled
// even when the answer is 0.
static int integrate_with_installed(Flaeche* f, const double* strain6, double load_factor, int mode,
                                    Flaeche_Schnittgroessen* out, Extremwerte* extremes) {
    std::memset(out, 0, sizeof(*out));
    // Extremes start at zero for each call and are not carried over from an earlier one.
    if (extremes) std::memset(extremes, 0, sizeof(*extremes));
    int32_t value = 0;
    Layer_Accumulator acc = Get_Layer_Accumulator(&value);
    Accumulator_Target target = {out, extremes, acc ? value : 0, 0};
    const int ok = Integrate_Flaeche_Groups(f, strain6, load_factor, mode, acc ? acc : Accumulate_Layer_Default, &target);
    Restore_Layer_Accumulator(acc, value);
    // A weight scales its force, and in the tangent both its row and its column, which keeps the
    // matrix symmetric.
    if (const double* w = Get_Component_Weights()) {
        for (int i = 0; i < 6; i++) out->f[i] *= w[i];
        if (mode & LAW_MODE_TANGENT)
            for (int i = 0; i < 6; i++) {
                for (int j = 0; j < 6; j++) out->k[6 * i + j] *= w[i] * w[j];
                // 7 * i is the diagonal entry 6 * i + i. A component with weight zero would leave
                // an empty row and column, and the small value keeps the matrix solvable.
                if (w[i] == 0.0) out->k[7 * i] = 1e-6;
            }
    }
    return ok;
}

// Asks for the stresses alone, so no tangent is formed. The forces are copied out even when a
// group failed; the return value tells.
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
    // Mode 255 asks for forces and tangent together, so one integration serves both.
    return integrate_with_installed(f, strain6, load_factor, 255, out, extremes);
}

int Calc_Flaeche_Tangente(Flaeche* f, const double* strain6, double load_factor, Flaeche_Schnittgroessen* out) {
    return Calc_Flaeche_Tangente_Extrema(f, strain6, load_factor, out, nullptr);
}

// ---------------------------------------------------------------- section strain status

struct BTN_Flaeche_Dehnung_Status {
    // Borrowed: the status neither copies nor frees the section, which must outlive it.
    Flaeche* flaeche;
    std::vector<Flaechen_Layer_State*> states; // one per group, none where it has none
    // Sum of all increments since the last reset.
    double strain[6];
    // Applied in the integration to groups whose law type is of kind 2.
    double load_factor;
};

namespace {

// The description of a group whose law has one, or none.
const BTN_Flaechenstoffgesetz_Beschreibung* group_description(const Flaechengruppe* g) {
    return g && g->law ? g->law->description : nullptr;
}

// Calls fn(group, description, state) for every group that has a state; 1 when each answered
// non-zero.
template <class Fn> int for_each_group_state(BTN_Flaeche_Dehnung_Status* s, Fn fn) {
    int ok = 1;
    for (size_t i = 0; i < s->states.size(); i++) {
        // States and groups are matched by index, so the order of the section's groups must not
        // change while a status exists.
        Flaechengruppe* g = Get_Flaechengruppe(s->flaeche, int(i));
        const BTN_Flaechenstoffgesetz_Beschreibung* d = group_description(g);
        if (!d || !s->states[i]) continue;
        const int r = fn(g, d, s->states[i]);
        // A negative answer means that the kind has no such slot. That is no failure, while 0 is,
        // and the walk goes on in both cases.
        if (r < 0) continue; // slot missing
        if (r == 0) ok = 0;
    }
    return ok;
}

} // namespace

BTN_Flaeche_Dehnung_Status* New_BTN_Flaeche_Dehnung_Status(Flaeche* f) {
    if (!f) return nullptr;
    auto* s = new (std::nothrow) BTN_Flaeche_Dehnung_Status{f, {}, {}, 1.0};
    if (!s) return nullptr;
    const int n = Count_Flaechengruppen(f);
    s->states.assign(size_t(n), nullptr);
    for (int i = 0; i < n; i++) {
        Flaechengruppe* g = Get_Flaechengruppe(f, i);
        const BTN_Flaechenstoffgesetz_Beschreibung* d = group_description(g);
        Flaechen_Layer_State* state = nullptr;
        // Stored when the slot reports success. A group whose state could not be made keeps an
        // empty place and is passed over later.
        if (d && d->create_state && d->create_state(g, &state, d->user)) s->states[size_t(i)] = state;
    }
    return s;
}

// The section has to be alive still, since its groups are looked up to find the matching release
// slot.
void Free_BTN_Flaeche_Dehnung_Status(BTN_Flaeche_Dehnung_Status* s) {
    if (!s) return;
    for (size_t i = 0; i < s->states.size(); i++) {
        if (!s->states[i]) continue;
        Flaechengruppe* g = Get_Flaechengruppe(s->flaeche, int(i));
        const BTN_Flaechenstoffgesetz_Beschreibung* d = group_description(g);
        // A state whose group has meanwhile lost its law or slot is released by the general
        // function, so it does not leak.
        if (d && d->free_state) d->free_state(g, s->states[i], d->user);
        else Beschreibung_Free_State(g, s->states[i], 0);
    }
    delete s;
}

// Starts a new load history: total strain and layer states go to zero and the load factor is set.
// Strain and factor are set even when the answer is 0 for want of a section.
int Reset_BTN_Flaeche_Dehnung_Status(BTN_Flaeche_Dehnung_Status* s, double load_factor) {
    if (!s) return 0;
    std::memset(s->strain, 0, sizeof(s->strain));
    s->load_factor = load_factor;
    if (!s->flaeche) return 0;
    Update_Flaeche_State(s->flaeche, 0);
    return for_each_group_state(s, [](Flaechengruppe* g, const BTN_Flaechenstoffgesetz_Beschreibung* d,
                                      Flaechen_Layer_State* st) {
        return d->reset_state ? d->reset_state(g, st, d->user) : -1;
    });
}

// The total strain is kept for reading; the layer states get just the increment and move on from
// where they are. If one group fails, the others have still been moved, and nothing is taken back.
int Add_BTN_Flaeche_Dehnung(BTN_Flaeche_Dehnung_Status* s, const double* increment) {
    if (!s) return 0;
    Add_Strain_States(s->strain, increment, s->strain);
    if (!s->flaeche) return 0;
    Update_Flaeche_State(s->flaeche, 0);
    return for_each_group_state(s, [increment](Flaechengruppe* g, const BTN_Flaechenstoffgesetz_Beschreibung* d,
                                               Flaechen_Layer_State* st) {
        return d->add_strain ? d->add_strain(g, st, increment, d->user) : -1;
    });
}

int Print_BTN_Flaeche_Dehnung_Status(FILE* f, BTN_Flaeche_Dehnung_Status* s) {
    if (!f || !s || !s->flaeche) return 0;
    Update_Flaeche_State(s->flaeche, 0);
    std::fprintf(f, "BTN_Flaeche_Dehnung_Status: %d Gruppen\n", Count_Flaechengruppen(s->flaeche));
    int position = 0;
    for (size_t i = 0; i < s->states.size(); i++, position++) {
        Flaechengruppe* g = Get_Flaechengruppe(s->flaeche, int(i));
        const BTN_Flaechenstoffgesetz_Beschreibung* d = group_description(g);
        if (d && d->print_state && s->states[i]) d->print_state(f, position, g, s->states[i], d->user);
    }
    return 1;
}

// Integrates the stored layer states, not a strain plane, so the result includes the history of
// the increments. As in Integrate_Flaeche_Groups, the target is added to and not cleared.
int Integrate_BTN_Flaeche_Dehnung_Status(BTN_Flaeche_Dehnung_Status* s, int mode, Layer_Accumulator accumulator,
                                         Accumulator_Target* target) {
    if (!s || !s->flaeche) return 0;
    Update_Flaeche_State(s->flaeche, 0);
    const double load = s->load_factor;
    return for_each_group_state(s, [&](Flaechengruppe* g, const BTN_Flaechenstoffgesetz_Beschreibung* d,
                                       Flaechen_Layer_State* st) {
        if (!d->evaluate_points) return -1;
        const double factor = Line_Typ_Kind(g->law->typ) == 2 ? load : 1.0;
        return d->evaluate_points(g, st, factor, mode, accumulator, target, d->user);
    });
}

// Counterpart of integrate_with_installed for the stored states; it collects no extremes.
static int status_integrate_installed(BTN_Flaeche_Dehnung_Status* s, int mode, Flaeche_Schnittgroessen* out) {
    std::memset(out, 0, sizeof(*out));
    int32_t value = 0;
    Layer_Accumulator acc = Get_Layer_Accumulator(&value);
    Accumulator_Target target = {out, nullptr, acc ? value : 0, 0};
    const int ok = Integrate_BTN_Flaeche_Dehnung_Status(s, mode, acc ? acc : Accumulate_Layer_Default, &target);
    Restore_Layer_Accumulator(acc, value);
    return ok;
}

int Calc_Status_Schnittgroessen(BTN_Flaeche_Dehnung_Status* s, double* forces) {
    if (!forces) return 0;
    Flaeche_Schnittgroessen local;
    const int ok = status_integrate_installed(s, LAW_MODE_STRESS, &local);
    std::memcpy(forces, local.f, sizeof(local.f));
    return ok;
}

int Calc_Status_Tangente(BTN_Flaeche_Dehnung_Status* s, Flaeche_Schnittgroessen* out) {
    if (!out) return 0;
    return status_integrate_installed(s, 255, out);
}

// Points into the status, so it follows later increments and ends with the status.
const double* Get_BTN_Flaeche_Dehnung(const BTN_Flaeche_Dehnung_Status* s) { return s ? s->strain : nullptr; }

// Null stands both for an index out of range and for a group without a state.
Flaechen_Layer_State* Get_BTN_Flaeche_Group_State(const BTN_Flaeche_Dehnung_Status* s, int group) {
    if (!s || group < 0 || size_t(group) >= s->states.size()) return nullptr;
    return s->states[size_t(group)];
}

// Solves K x = r for up to six unknowns by a QR factorisation with column exchange. K is stored by
// columns and is overwritten; r stays as it is. A singular matrix still gives an answer, with zero
// in the directions it cannot resolve, so the return value 1 does not mean full rank.
int Solve_QR_Pivoted(int n, double* K, const double* r, double* x) {
    if (n < 1 || n > 6 || !K || !r || !x) return 0;
    int ipvt[6];
    double rdiag[6], acnorm[6], wa[6], qtr[6], y[6];
    Minimizer_Step(n, n, K, n, 1, ipvt, n, rdiag, acnorm, wa);
    for (int i = 0; i < n; i++) qtr[i] = r[i];
    for (int j = 0; j < n; j++) {
        // The lower part of K holds the reflection vectors. Applying them one after the other
        // turns r into Q' r; a zero leading entry means that the column has no reflection, and
        // dividing by it would fail.
        const double vj = K[j + j * n];
        if (vj == 0.0) continue;
        double sum = 0.0;
        for (int k = j; k < n; k++) sum += K[k + j * n] * qtr[k];
        for (int k = j; k < n; k++) qtr[k] += K[k + j * n] * (-sum / vj);
    }
    double rmax = 0.0;
    for (int k = 0; k < n; k++) rmax = std::max(rmax, std::fabs(rdiag[k]));
    for (int j = n - 1; j >= 0; j--) {
        // Diagonal entries below 1e-12 of the largest count as zero. This happens for a section
        // without stiffness in some direction, where dividing would blow the step up.
        if (std::fabs(rdiag[j]) <= 1e-12 * rmax) {
            y[j] = 0.0;
            continue;
        }
        double sum = qtr[j];
        // Back substitution in the upper triangle, whose diagonal is kept apart in rdiag because
        // the diagonal of K holds reflection data.
        for (int k = j + 1; k < n; k++) sum -= K[j + k * n] * y[k];
        y[j] = sum / rdiag[j];
    }
    // Undoes the column exchange: with ipvt = {2, 0, 1}, y[0] is the value of unknown 2.
    for (int j = 0; j < n; j++) x[ipvt[j]] = y[j];
    return 1;
}

// Finds the strain increment that adds dF to the forces the status carries now, by Newton steps
// that are applied to the status itself. Answers 1 when converged, 2 when the tolerance was missed
// and 0 on failure. In all three cases the increments made so far stay in the status.
int Solve_BTN_Flaeche_Dehnung_Status(BTN_Flaeche_Dehnung_Status* s, const double* dF) {
    if (!s || !dF) return 0;
    double T[6], r[6];
    std::memcpy(T, dF, sizeof(T));
    double tau = 1e-12;
    Flaeche_Schnittgroessen K;
    auto residual = [&](double* res) {
        double sum = 0.0;
        for (int i = 0; i < 6; i++) {
            res[i] = T[i] - K.f[i];
            sum += res[i] * res[i];
        }
        return sum;
    };
    for (int pass = 0; pass <= 10; pass++) {
        if (!Calc_Status_Tangente(s, &K)) return 0;
        if (pass == 0) {
            double S = 0.0;
            for (int i = 0; i < 6; i++) {
                // The target becomes the force at the start plus dF, so the residual of the first
                // pass is dF itself and needs no test.
                T[i] += K.f[i];
                r[i] = dF[i];
                S += T[i] * T[i];
            }
            // The residual is compared as a sum of squares. A target of norm 10 has S = 100 and
            // tau = 1e-10, which is a residual norm of 1e-5. Small targets keep the absolute
            // limit.
            if (S > 0.001) tau = 1e-12 * S;
        } else if (residual(r) <= tau) {
            return 1;
        }
        double a[36], delta[6];
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 6; j++) a[i + 6 * j] = K.k[6 * i + j];
        Solve_QR_Pivoted(6, a, r, delta);
        if (!Add_BTN_Flaeche_Dehnung(s, delta)) return 0;
    }
    // Eleven increments without meeting the tolerance in a test: the state reached is checked
    // once more, and a miss is reported, not passed off as convergence.
    if (!Calc_Status_Tangente(s, &K)) return 0;
    return residual(r) <= tau ? 1 : 2;
}

// ---------------------------------------------------------------- concrete in tension

namespace {

const int MAX_PIECES = LAW_MAX_SEGMENTS;

// Breakpoint of a segment in the caller's strain.
double breakpoint_of(const Law_Segment& s) {
    const double f = Get_Section_Factor_Triple(s.eps_to, nullptr, nullptr);
    // The breakpoint is divided by the section factor that applies to it: 2 with a factor of 1.5
    // is reached at 1.333. A zero factor leaves it unscaled.
    return f != 0.0 ? s.eps_to / f : s.eps_to;
}

// The jumps describe the end of the segment, so a kink at the start of segment j is found in
// segment j - 1.
bool is_kink(const Law_Segment& s) { return std::fabs(s.stress_jump) > 1e-6 || std::fabs(s.slope_jump) > 1e-6; }

// Segments of negative kind carry no stress; callers see them as null and take zero stress and
// modulus.
const Law_Segment* stress_segment(const Law_Segment& s) { return s.kind < 0 ? nullptr : &s; }

} // namespace

// Cuts the way from one strain to another at the breakpoints of the line and returns the pieces in
// walking order, with their place as fractions of the way. Flag bit 1 marks a kink at the start of
// a piece, bit 2 one at its end. With breakpoints at 0, 2 and 3.5, the way from 1 to 3 gives 1 to
// 2 (fractions 0 to 0.5) on segment 1 and 2 to 3 on segment 2. The array needs room for
// LAW_MAX_SEGMENTS pieces.
int Split_Strain_Range(const Spannungsdehnungslinie* line, Strain_Range_Piece* pieces, int* descending, double from,
                       double to) {
    if (!line || !pieces) return 0;
    const double lo = std::min(from, to), hi = std::max(from, to);
    const bool desc = to < from;
    if (descending) *descending = desc ? 1 : 0;
    const Compiled_Law& law = line->law;
    const int count = std::min(law.count, LAW_MAX_SEGMENTS);
    const double span = hi - lo;
    // A way of no length has no fractions; the single piece made for it gets 0 and 1 by hand.
    auto fraction = [&](double e) { return span > 0.0 ? (e - lo) / span : 0.0; };
    int n = 0;
    auto append = [&](double a, double b, int seg, int32_t flags) {
        if (n >= MAX_PIECES) return;
        pieces[n++] = {a, b, fraction(a), fraction(b), seg >= 0 ? stress_segment(law.segments[seg]) : nullptr, flags};
    };
    // A range in one piece covers the whole walk, also when it has no length.
    auto single = [&](int seg, int32_t flags) {
        append(lo, hi, seg, flags);
        pieces[n - 1].t0 = 0.0;
        pieces[n - 1].t1 = 1.0;
    };
    int i = 0;
    while (i < count && breakpoint_of(law.segments[i]) < lo) i++;
    if (i >= count) {
        // All of the range lies beyond the last breakpoint, where there is no segment. Both ends
        // are marked as kinks, so that no values are carried into or out of it.
        single(-1, 0x3);
    } else if (breakpoint_of(law.segments[i]) >= hi || span <= 1e-6) {
        // Also taken for ranges up to 1e-6 long, where cutting would give pieces too short to
        // matter.
        single(i, 0);
    } else {
        // Pieces between the breakpoints, with the segment that holds each; a range past the
        // last breakpoint ends at it.
        std::vector<std::pair<int, std::pair<double, double>>> parts;
        double prev = lo;
        const double bi = breakpoint_of(law.segments[i]);
        // A start within 1e-6 of a breakpoint belongs to the next segment, so no sliver is made
        // before it.
        if (bi - lo > 1e-6) {
            parts.push_back({i, {lo, bi}});
            prev = bi;
        } else if (i == count - 1) {
            single(-1, 0x3);
        }
        for (int j = i + 1; n == 0 && j < count; j++) {
            const double bj = breakpoint_of(law.segments[j]);
            const double end = std::min(bj, hi);
            // A segment that would give a piece of 1e-6 or less is passed over. prev stays where
            // it is, so the next piece takes up the gap.
            if (end - prev > 1e-6) {
                parts.push_back({j, {prev, end}});
                prev = end;
            }
            if (bj >= hi) break;
        }
        if (n == 0) {
            for (size_t k = 0; k < parts.size(); k++) {
                const int seg = parts[k].first;
                const double a = parts[k].second.first, b = parts[k].second.second;
                int32_t flags = 0;
                // A kink between two pieces is marked on both sides: at the start of this one and
                // at the end of the one before. For the first piece it counts if the range starts
                // right on the breakpoint.
                if (seg > 0 && is_kink(law.segments[seg - 1])) {
                    const double pb = breakpoint_of(law.segments[seg - 1]);
                    if (k == 0) {
                        if (std::fabs(a - pb) <= 1e-6) flags |= 0x1;
                    } else {
                        flags |= 0x1;
                        pieces[n - 1].flags |= 0x2;
                    }
                }
                // The end of the range is marked when it hits a kink that has another segment
                // behind it.
                if (k + 1 == parts.size() && seg + 1 < count && is_kink(law.segments[seg]) &&
                    std::fabs(b - breakpoint_of(law.segments[seg])) <= 1e-6)
                    flags |= 0x2;
                append(a, b, seg, flags);
            }
        }
    }
    // The pieces were found upwards. For a falling way the order, the ends and the meaning of the
    // two bits are turned round, and the fractions are mirrored: 0.5 to 1 becomes 0 to 0.5.
    if (desc) {
        for (int k = 0; k < n; k++) {
            const int32_t f = pieces[k].flags;
            pieces[k].flags = ((f & 0x1) ? 0x2 : 0) | ((f & 0x2) ? 0x1 : 0);
        }
        std::reverse(pieces, pieces + n);
        for (int k = 0; k < n; k++) {
            Strain_Range_Piece& p = pieces[k];
            std::swap(p.e0, p.e1);
            const double t0 = 1.0 - p.t1, t1 = 1.0 - p.t0;
            p.t0 = t0;
            p.t1 = t1;
        }
    }
    return n;
}

// Takes a strain plane of three strains and three curvatures. The value has the sign of the turn
// of the principal axes with depth at z = 0 and is zero where they keep their direction; it is not
// divided by the circle's diameter. {1, 0, 0, 0, 0, 2} gives 0.5 * 1 * 2 = 1.
double Calc_Principal_Rotation_Rate(const double* p) {
    if (!p) return 0.0;
    return 0.5 * ((p[0] - p[1]) * p[5] + (p[4] - p[3]) * p[2]);
}

namespace {

// Square of the diameter of the strain circle. The shear is the engineering shear, so it enters
// without a factor 4. Near zero the strain is equal in all directions and its principal angle
// means nothing.
double mohr_diameter2(const double* e) { return (e[0] - e[1]) * (e[0] - e[1]) + e[2] * e[2]; }

// Equivalent principal strains of a strain along a given direction.
void strains_along(const double* e, double direction, double* e1, double* e2) {
    double r[3];
    Rotate_Strain(e, direction, r);
    *e1 = r[0];
    *e2 = r[1];
}

} // namespace

// Decides where a layer must be cut because its principal axes turn through the depth. Returns at
// most 10 cuts as rising fractions from p to c, with the axis direction at each, so the arrays
// need 10 places. The two end angles may be changed, by whole half turns or where an end has no
// direction of its own. The depths must differ, since the strain change is divided by dz.
int BetonZug_Cut_Points(const double* ep, double zp, const double* ec, double zc, double* alpha_p, double* alpha_c,
                        double* t, double* direction) {
    const double Dp = mohr_diameter2(ep), Dc = mohr_diameter2(ec);
    if (Dp <= 1e-12 && Dc <= 1e-12) {
        *alpha_p = *alpha_c = 0.5 * (*alpha_p + *alpha_c);
        return 0;
    }
    // All work starts from the end with the larger circle, called R, whose direction is the better
    // defined one. The other end is O. If R is c, the cuts are mirrored at the end.
    const bool r_is_c = Dp < Dc;
    const double* eR = r_is_c ? ec : ep;
    const double* eO = r_is_c ? ep : ec;
    double& aR = r_is_c ? *alpha_c : *alpha_p;
    double& aO = r_is_c ? *alpha_p : *alpha_c;
    const double dz = zc - zp;
    // Strain change per unit of depth on the way from R to O, whichever of them is the previous
    // point, so the formulas below need no second version.
    const double kx = (eO[0] - eR[0]) / dz, ky = (eO[1] - eR[1]) / dz, kxy = (eO[2] - eR[2]) / dz;
    const double kd = kx - ky, dR = eR[0] - eR[1], gR = eR[2];
    // At distance u from R the axes have turned by phi with tan(2 phi) = u N / (DR + u M). The
    // sign of N is therefore the sense of the turn. For a strain difference of 1 at R and a pure
    // shear change of 1, N = 1, M = 0 and DR = 1, and at u = 1 the turn is 22.5 degrees.
    const double N = dR * kxy - gR * kd, M = dR * kd + gR * kxy, DR = r_is_c ? Dc : Dp;
    const double DO = r_is_c ? Dp : Dc;
    double da = aO - aR;
    // Without a turn of the principal frame through the depth, ends whose directions differ
    // by a right angle only label the same axes the other way round (uniaxial bending across
    // the neutral axis): the axes of one end are exchanged and the pair is one part.
    if (std::fabs(N) < 1e-12 && std::fabs(std::fabs(da) - M_PI / 2) < 0.01) {
        aO = aR;
        return 0;
    }
    // The principal angles are known up to a half turn, so their difference can run against the
    // true sense of turning. One end is moved by pi, which names the same axis: for N < 0, aR =
    // 0.1 and aO = 1.4, aR becomes 3.2416 and the turn is -1.8416.
    if (N * da < 0.0) {
        if (N < 0.0) {
            if (aO <= M_PI / 2) aR += M_PI;
            else aO -= M_PI;
        } else {
            if (aO >= -M_PI / 2) aR -= M_PI;
            else aO += M_PI;
        }
        da = aO - aR;
    }
    // Turns up to 0.3 radians are taken in one part.
    if (std::fabs(da) <= 0.3) return 0;
    // The turn 95 % of the way from R (tan 2 phi has the period pi / 2 in phi).
    auto turn95 = [&]() {
        const double den = DR / (0.95 * dz) + M;
        double phi = den != 0.0 ? 0.5 * std::atan(N / den) : 0.0;
        // atan returns one branch; a quarter turn is added when the result runs against the sense
        // given by N.
        if (phi * N < 0.0) phi += N > 0.0 ? M_PI / 2 : -M_PI / 2;
        return phi;
    };
    // O has no direction of its own here, so it gets the direction the axes have at 95 % of the
    // way.
    if (DO <= 1e-12) {
        const double phi = turn95();
        aO = aR + phi;
        da = phi;
        if (std::fabs(phi) <= 0.3) return 0;
    }
    int count = 0;
    bool closing = false;
    auto equal_cuts = [&]() {
        // One cut for about each 0.3 radians: a turn of 1.0 gives int(3.33 - 0.5) = 2 cuts, at 1/3
        // and 2/3.
        int n = int(std::fabs(aO - aR) * 3.3333333333333335 - 0.5);
        n = std::min(n, 10);
        count = 0;
        for (int k = 1; k <= n; k++) {
            t[count] = double(k) / (n + 1);
            direction[count++] = aR + k * (aO - aR) / (n + 1);
        }
    };
    // With N near zero the formula for the turn has no usable solution, so the cuts are spread
    // evenly.
    if (!(N <= -1e-12 || N >= 1e-12)) {
        equal_cuts();
    } else {
        const double aE = aR + turn95();
        double end_dir, U1, U2;
        int max_count;
        // If the axes are nearly in their end direction at 95 % of the way, the cuts are spread
        // over the turn up to O. Otherwise much of the turn lies in the last 5 %; the cuts then go
        // up to the direction at 95 %, and one of the ten places is kept for a closing cut there.
        if (std::fabs(aE - aO) < 0.3) {
            end_dir = aO;
            max_count = 10;
            U1 = 0.95;
            U2 = 0.999999;
        } else {
            end_dir = aE;
            max_count = 9;
            U1 = 0.8999999999999999;
            U2 = 0.9499989999999999;
            closing = true;
        }
        int n = int(std::fabs(end_dir - aR) * 3.3333333333333335 - 0.5);
        n = std::min(n, max_count);
        // Equal steps of angle, with the sense of N. The depths that belong to them are not equal,
        // as the axes turn faster where the circle is small.
        const double step = std::fabs(end_dir - aR) / (n + 1) * (N < 0.0 ? -1.0 : 1.0);
        for (int k = 1; k <= n && count < max_count; k++) {
            const double phik = k * step;
            const double tn = std::tan(2.0 * phik);
            const double den = tn != 0.0 ? N / tn - M : 0.0;
            if (den == 0.0 || tn == 0.0) continue;
            // The turn formula solved for the depth: u = DR / (N / tan(2 phi) - M), divided by dz.
            // With DR = 1, N = 1, M = 0 and dz = 2, a turn of 22.5 degrees lies at 0.5.
            const double tk = (DR / dz) / den;
            // Leaves out cuts in the first 5 %, which would give a very thin part next to R.
            if (count == 0 && tk < 0.05) continue;
            if (tk <= U1) {
                // A cut closer than 0.05 to the one before is still kept, but it ends the search,
                // since further ones would lie closer still or past the limit.
                const bool close = count > 0 && tk - t[count - 1] < 0.05;
                t[count] = tk;
                direction[count++] = aR + phik;
                if (close) break;
            } else if (tk < U2) {
                // Depths between the two limits are pulled back to U1. If the last cut is already
                // within 0.05 of U1, that one is moved there instead of adding another.
                if (count > 0 && t[count - 1] >= U1 - 0.05) {
                    t[count - 1] = U1;
                } else {
                    t[count] = U1;
                    direction[count++] = aR + phik;
                }
                break;
            } else {
                break;
            }
        }
        if (closing) {
            t[count] = 0.95;
            direction[count++] = aE;
        }
        // The angle steps may yield no usable depth although the turn is large; then the evenly
        // spread cuts are used.
        if (count == 0) equal_cuts();
    }
    // The fractions were counted from R. When R is c they are mirrored and put in reverse order,
    // so the caller always gets them from p to c.
    if (r_is_c) {
        for (int k = 0; k < count; k++) t[k] = 1.0 - t[k];
        std::reverse(t, t + count);
        std::reverse(direction, direction + count);
    }
    return count;
}

// Integrates one part of a layer in which the equivalent strains of both principal directions run
// linearly from start to end. Each direction is split at the breakpoints of the line, and each
// stretch between neighbouring breakpoints of either is added as a trapezoid. Returns 1 on
// success, 0 on failure and -1 when a direction gave no pieces. Flag bit 1 on entry says that
// start_response and carry already hold the values at the start; on exit it says the same for the
// next part.
int BetonZug_Integ_BTN_Flaeche_Schnittgroessen_DiffQuot(const Flaechen_Beschreibung_Daten* data, const double* end,
                                                        double* end_response, double z_end, const double* start,
                                                        double* start_response, double z_start, double W, int mode,
                                                        Accumulator_Target* target, int32_t* flags, double nu,
                                                        double end_direction, double end_eu1, double end_eu2,
                                                        double start_direction, double start_eu1, double start_eu2,
                                                        Principal_Law_Values* carry) {
    // Read and cleared at once, so any early return tells the next part to evaluate its own start.
    const int32_t pf = flags ? *flags : 0;
    if (flags) *flags = 0;
    if (!data || !data->line || !end || !start || !end_response || !start_response || !target || !carry) return 0;
    Strain_Range_Piece A[MAX_PIECES], B[MAX_PIECES];
    const int na = Split_Strain_Range(data->line, A, nullptr, start_eu1, end_eu1);
    const int nb = Split_Strain_Range(data->line, B, nullptr, start_eu2, end_eu2);
    if (na < 1 || nb < 1) return -1;
    bool eval_start = !(pf & 0x1);
    Principal_Law_Values sv = *carry, ev;
    const double lo_dir = std::min(start_direction, end_direction), hi_dir = std::max(start_direction, end_direction);
    double t0 = 0.0, dir0 = start_direction;
    int ia = 0, ib = 0;
    for (;;) {
        // The step ends where the next piece of either direction ends. Ends at 0.4 and 1 in one
        // direction and 0.7 and 1 in the other give the steps 0 to 0.4, 0.4 to 0.7 and 0.7 to 1.
        const double t = std::min(A[ia].t1, B[ib].t1);
        const double weight = (t - t0) * W;
        const double z = z_start * (1.0 - t) + z_end * t;
        const double z0 = z_start * (1.0 - t0) + z_end * t0;
        double dir;
        if (t == 0.0) dir = start_direction;
        else if (t == 1.0) dir = end_direction;
        else {
            double e[3], p[3];
            // Inside the part the direction comes from the strain at that depth, not from the
            // angles of the ends, because the axes do not turn evenly.
            Blend_Vector3(start, end, t, e);
            Principal_Strain(e, p);
            dir = p[0];
            // The angle is moved by a half turn to bring it between the two end directions. If it
            // still lies outside, it is interpolated, so that it does not jump between steps.
            if (dir < lo_dir - 1e-6) dir += M_PI;
            else if (dir > hi_dir + 1e-6) dir -= M_PI;
            if (dir < lo_dir - 1e-6 || dir > hi_dir + 1e-6) dir = (1.0 - t) * start_direction + t * end_direction;
        }
        const double u1_0 = start_eu1 + t0 * (end_eu1 - start_eu1), u2_0 = start_eu2 + t0 * (end_eu2 - start_eu2);
        const double u1 = start_eu1 + t * (end_eu1 - start_eu1), u2 = start_eu2 + t * (end_eu2 - start_eu2);
        const Law_Segment* a = A[ia].segment;
        const Law_Segment* b = B[ib].segment;
        // The start of a step is evaluated on the segment of this step. Behind a kink that gives
        // the stress after the jump, where the end of the step before used the stress ahead of it.
        if (eval_start) Eval_Zweiachsig_Law_Segments(nu, a, u1_0, b, u2_0, &sv);
        Eval_Zweiachsig_Law_Segments(nu, a, u1, b, u2, &ev);
        int ok = 1;
        if (!a && !b) {
            // Neither direction carries stress here, so nothing is added. The responses are
            // cleared, since they may be handed on as the start of the next step.
            std::memset(start_response, 0, sizeof(double) * LAW_RESPONSE_SIZE);
            std::memset(end_response, 0, sizeof(double) * LAW_RESPONSE_SIZE);
        } else {
            if (eval_start) {
                Apply_Minimum_Stiffness(&sv.dsig1, &sv.dsig2, &sv.dsig12, &sv.dtau);
                Rotate_Principal_Law_Angle(dir0, sv.sig1, sv.dsig1, sv.sig2, sv.dsig2, sv.dsig12, sv.dtau, mode,
                                           start_response);
            }
            Apply_Minimum_Stiffness(&ev.dsig1, &ev.dsig2, &ev.dsig12, &ev.dtau);
            Rotate_Principal_Law_Angle(dir, ev.sig1, ev.dsig1, ev.sig2, ev.dsig2, ev.dsig12, ev.dtau, mode,
                                       end_response);
            // Current depth first, then the start of the step. The moments refer to depth zero.
            if (!Add_Layer_Pair_Guarded(end_response, z, start_response, z0, weight, mode, target->forces, 0.0)) ok = 0;
            if (target->extremes) {
                // A start that was carried over has already been offered as the end of the step
                // before.
                if (eval_start && !Extremwerte_From_Values(data, u1_0, u2_0, sv.sig1, sv.sig2, target->extremes))
                    ok = 0;
                if (!Extremwerte_From_Values(data, u1, u2, ev.sig1, ev.sig2, target->extremes)) ok = 0;
            }
        }
        if (!ok) return 0;
        bool moved = false, kink = false;
        // Both directions may end at the same place; then both move on, and a kink in either is
        // enough.
        if (std::fabs(t - A[ia].t1) <= 1e-12) {
            kink = kink || (A[ia].flags & 0x2);
            ia++;
            moved = true;
        }
        if (std::fabs(t - B[ib].t1) <= 1e-12) {
            kink = kink || (B[ib].flags & 0x2);
            ib++;
            moved = true;
        }
        // t is one of the two ends, so a step moves at least one list on unless a value is not a
        // number. The walk stops here, as it would not end otherwise.
        if (!moved) {
            Darize_Note("Fehler in _BetonZug_Integ_BTN_Flaeche_Schnittgroessen_DiffQuot !!!\n");
            return 0;
        }
        // Across a kink the values differ on the two sides and the next step evaluates its start
        // anew. Elsewhere the end just computed is reused, which saves a law evaluation.
        eval_start = kink;
        if (!eval_start) {
            std::memcpy(start_response, end_response, sizeof(double) * LAW_RESPONSE_SIZE);
            sv = ev;
        }
        if (ia >= na || ib >= nb) {
            // The end values are handed on if no kink lies there. start_response already holds a
            // copy of them, so the next part finds its start in the same array.
            if (!kink && flags) {
                *carry = ev;
                *flags = 1;
            }
            return 1;
        }
        t0 = t;
        dir0 = dir;
    }
}

// Accumulator for lines with a limited strain range, where jumps and kinks inside a layer would be
// smeared by the plain trapezoid. It cuts the layer where the principal axes turn, finds the
// equivalent strains at the cuts and integrates each part along the line's breakpoints. Single
// points and lines without such limits go to Accumulate_Layer_Default.
int Accumulate_Layer_BetonZug(Flaechenstoffgesetz* law, const double* pc, double* rc, double zc, const double* pp,
                              double* rp, double zp, double w, int mode, Accumulator_Target* target, int32_t* flags) {
    // The incoming bits are not used: both responses are computed here from the strains. They are
    // left cleared, so the caller does not take rc or rp for ready values.
    if (flags) *flags = 0;
    if (w == 0.0) return 1;
    const Flaechen_Beschreibung_Daten* data = law ? law->data : nullptr;
    if (!data || !target) return 0;
    double lower, upper;
    if (!rp || !pp || !data->line || Get_Group_Strain_Limits(data->line, &lower, &upper) != 1)
        return Accumulate_Layer_Default(law, pc, rc, zc, pp, rp, zp, w, mode, target, flags);
    double nu = data->value;
    double Pp[3], Pc[3];
    Principal_Strain(pp, Pp);
    Principal_Strain(pc, Pc);
    double ap = Pp[0], ac = Pc[0];
    double t[12], dirs[12];
    int ncut = 0;
    // Equal directions need no cut, and the depth test keeps BetonZug_Cut_Points from dividing by
    // a vanishing height.
    if (!(std::fabs(ac - ap) <= 0.01 || std::fabs(zc - zp) < 1e-6)) ncut = BetonZug_Cut_Points(pp, zp, pc, zc, &ap, &ac, t, dirs);
    if (nu != 0.0) {
        double mean[3], pm[3];
        Blend_Vector3(pp, pc, 0.5, mean);
        Principal_Strain(mean, pm);
        // When both principal strains in the middle of the layer exceed 1e-5, the cross
        // contraction is dropped. This is decided once for the layer, so all its parts use the
        // same ratio.
        if (pm[1] > 1e-5 && pm[2] > 1e-5) nu = 0.0;
    }
    // Equivalent strains along the directions the walk uses.
    auto equivalent = [&](const double* e, double direction, double* u1, double* u2) {
        double e1, e2;
        strains_along(e, direction, &e1, &e2);
        Calc_Equivalent_Uniaxial_Strains(data, nu, e1, e2, u1, u2, nullptr, nullptr);
    };
    double up1, up2, uc1, uc2;
    equivalent(pp, ap, &up1, &up2);
    equivalent(pc, ac, &uc1, &uc2);
    Principal_Law_Values carry{};
    int32_t pf = 0;
    if (ncut == 0) {
        const int r = BetonZug_Integ_BTN_Flaeche_Schnittgroessen_DiffQuot(data, pc, rc, zc, pp, rp, zp, w, mode, target,
                                                                          &pf, nu, ac, uc1, uc2, ap, up1, up2, &carry);
        if (flags) *flags = 0;
        // No pieces could be formed for the line, and nothing has been added yet, so the plain
        // trapezoid can still take the whole layer.
        if (r == -1) return Accumulate_Layer_Default(law, pc, rc, zc, pp, rp, zp, w, mode, target, flags);
        return r;
    }
    // Parts between the cuts, each starting where the previous one ended.
    double s_strain[3] = {pp[0], pp[1], pp[2]}, s_z = zp, s_dir = ap, s_u1 = up1, s_u2 = up2, s_t = 0.0;
    for (int k = 0; k <= ncut; k++) {
        const bool last = k == ncut;
        const double tk = last ? 1.0 : t[k];
        double e_strain[3];
        double e_z, e_dir, e_u1, e_u2;
        if (last) {
            std::memcpy(e_strain, pc, sizeof(e_strain));
            e_z = zc;
            e_dir = ac;
            e_u1 = uc1;
            e_u2 = uc2;
        } else {
            Blend_Vector3(pp, pc, tk, e_strain);
            e_z = zc * tk + zp * (1.0 - tk);
            e_dir = dirs[k];
            // At a cut the equivalent strains are computed from the strain there along the cut's
            // direction; they do not run linearly over the whole layer once the axes turn.
            equivalent(e_strain, e_dir, &e_u1, &e_u2);
        }
        // A part gets its share of the weight: one cut at 0.4 gives 0.4 w and 0.6 w. pf, carry and
        // rp pass the end values of one part to the next.
        const int r = BetonZug_Integ_BTN_Flaeche_Schnittgroessen_DiffQuot(
            data, e_strain, rc, e_z, s_strain, rp, s_z, (tk - s_t) * w, mode, target, &pf, nu, e_dir, e_u1, e_u2,
            s_dir, s_u1, s_u2, &carry);
        // Here -1 counts as failure too, because earlier parts may already be in the target and
        // the default would add them again.
        if (r < 1) {
            if (flags) *flags = 0;
            return 0;
        }
        std::memcpy(s_strain, e_strain, sizeof(s_strain));
        s_z = e_z;
        s_dir = e_dir;
        s_u1 = e_u1;
        s_u2 = e_u2;
        s_t = tk;
    }
    if (flags) *flags = 0;
    return 1;
}

// ---------------------------------------------------------------- strain-plane solvers

namespace {

// Counted over all threads that solve.
struct Solver_Counters {
    std::atomic<int> on;
    std::atomic<int32_t> residuals, jacobians;
};
Solver_Counters plane_counters = {0, 0, 0};
Solver_Counters membrane_counters = {0, 0, 0};

// The running solve, for the residual functions.
struct Running_Solve {
    Flaeche* flaeche;
    double load_factor;
    // Limit for the sum of the squared residuals, not for its root.
    double threshold;
    double target[6]; // the forces sought (membrane solve: zero membrane forces)
    double plane[6];  // the membrane solve keeps its curvatures
};
// Per thread: sections of different elements are solved on several threads at once.
thread_local Running_Solve membrane_solve = {};
thread_local Running_Solve plane_solve = {};

// A request word that stops the solver because the section could not be evaluated: the solve
// must not take the missing forces for a zero residual.
const int STOP_EVALUATION_FAILED = -2;
const int STOP_CONVERGED = -1;

// Residuals (forces minus target, the first n components) or the n x n block of the tangent
// at a full strain plane.
void section_residual(const Running_Solve& s, Solver_Counters& c, int n, const double* plane, double* fvec,
                      double* fjac, int ld, int* iflag) {
    if (*iflag == 1) {
        if (c.on) c.residuals++;
        double f[6];
        // The zeros merely fill the array; the request word tells the solver that they are no
        // solution.
        if (!Calc_Flaeche_Schnittgroessen(s.flaeche, plane, s.load_factor, f)) {
            for (int i = 0; i < n; i++) fvec[i] = 0.0;
            *iflag = STOP_EVALUATION_FAILED;
            return;
        }
        double sum = 0.0;
        for (int i = 0; i < n; i++) {
            fvec[i] = f[i] - s.target[i];
            sum += fvec[i] * fvec[i];
        }
        // Ends the solve as soon as the forces fit, without waiting for the solver's own test on
        // the size of the steps.
        if (sum <= s.threshold) *iflag = STOP_CONVERGED;
    } else if (*iflag == 2) {
        if (c.on) c.jacobians++;
        Flaeche_Schnittgroessen K;
        const bool ok = Calc_Flaeche_Tangente(s.flaeche, plane, s.load_factor, &K) != 0;
        // Turns the row storage of the tangent into the column storage of the solver. For the
        // membrane solve this is the upper left 3 x 3 block.
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++) fjac[i + ld * j] = ok ? K.k[6 * i + j] : 0.0;
        if (!ok) *iflag = STOP_EVALUATION_FAILED;
    }
}

// The unknowns are the three membrane strains; the curvatures come from the running solve. Its
// target is all zero, so the strains found leave no membrane forces.
void membrane_residual(int n, double* x, double* fvec, double* fjac, int ld, int* iflag) {
    const double* k = membrane_solve.plane + 3;
    const double plane[6] = {x[0], x[1], x[2], k[0], k[1], k[2]};
    section_residual(membrane_solve, membrane_counters, n, plane, fvec, fjac, ld, iflag);
}

void plane_residual(int n, double* x, double* fvec, double* fjac, int ld, int* iflag) {
    section_residual(plane_solve, plane_counters, n, x, fvec, fjac, ld, iflag);
}

} // namespace

// The threshold is compared with a sum of squares, so it is the tolerance squared. The defaults
// are those of a tolerance of 1e-4: 1e-8, 1e-7 and 100 iterations.
int Get_Strain_Solver_Settings(const Strain_Solver_Options* o, double* threshold, double* tol, int* limit) {
    if (!threshold || !tol || !limit) return 0;
    if (!o) {
        *threshold = 1e-8;
        *tol = 1e-7;
        *limit = 100;
    } else {
        *threshold = o->tolerance * o->tolerance;
        *tol = o->tolerance * 0.001;
        *limit = o->max_iterations;
    }
    return 1;
}

namespace {

// Runs the solver on the first n components of the result's strains (the rest as given) and
// fills the result; 1 when the residual met the threshold.
int run_solve(NlsJacobianFunction fn, Running_Solve& running, int n, Flaeche* f, const double* target,
              const double* plane, const Strain_Solver_Options* options, double load_factor,
              Strain_Solver_Result* result, int flags) {
    if (!result) return 0;
    // Set before the checks, so an early return does not leave the status of an earlier solve.
    result->status = 1;
    if (!f || !(target || plane)) return 0;
    // The strains in the result are the start values when the flag is set; otherwise the solve
    // starts from zero.
    if (!(flags & STRAIN_SOLVE_START_GIVEN)) std::memset(result->strain, 0, sizeof(result->strain));
    double threshold, tol;
    int limit, info = 0, iterations = 0;
    Get_Strain_Solver_Settings(options, &threshold, &tol, &limit);
    // The residual functions have no argument for their context, so it is placed in this thread's
    // record for the time of the solve and cleared afterwards.
    running = {f, load_factor, threshold, {}, {}};
    if (target) std::memcpy(running.target, target, sizeof(running.target));
    if (plane) std::memcpy(running.plane, plane, sizeof(running.plane));
    // Sized for n = 6: the solver's work space n * (n + 13) / 2 is 57 there and 24 for n = 3.
    double x[6], fvec[6], fjac[36], work[57];
    std::memcpy(x, result->strain, sizeof(x));
    Solve_Nonlinear_System(fn, n, x, fvec, fjac, n, tol, &limit, &info, work, n * (n + 13) / 2, &iterations);
    running = {};
    std::memcpy(result->strain, x, sizeof(double) * size_t(n));
    if (plane)
        for (int i = n; i < 6; i++) result->strain[i] = plane[i];
    double sum = 0.0;
    for (int i = 0; i < n; i++) sum += fvec[i] * fvec[i];
    result->residual_norm = std::sqrt(sum);
    result->iterations = iterations;
    // The stop word of the residual function comes back in info. -1 for met forces makes status 0,
    // the one value that counts as success; other endings, such as the iteration limit, give
    // another status and the answer 0.
    result->status = info + 1;
    return result->status == 0 ? 1 : 0;
}

} // namespace

// Passes no target, which leaves the forces sought at zero. Without a plane the status is set
// here, because the caller may read it even after a 0.
int Solve_Membrane_Strains(Flaeche* f, const double* plane, const Strain_Solver_Options* options, double load_factor,
                           Strain_Solver_Result* result, int flags) {
    if (!plane) {
        if (result) result->status = 1;
        return 0;
    }
    return run_solve(membrane_residual, membrane_solve, 3, f, nullptr, plane, options, load_factor, result, flags);
}

int Solve_Strain_Plane(Flaeche* f, const double* target, const Strain_Solver_Options* options, double load_factor,
                       Strain_Solver_Result* result, int flags) {
    if (!target) {
        if (result) result->status = 1;
        return 0;
    }
    return run_solve(plane_residual, plane_solve, 6, f, target, nullptr, options, load_factor, result, flags);
}

namespace {

typedef int (*Plain_Solve)(Flaeche*, const double*, const Strain_Solver_Options*, double, Strain_Solver_Result*, int);

// First attempt, then the load reduced by 0.25, 0.125 and 0.01 as start values for the full
// load. scale_back: the reduced solve's strains are divided by the factor (the membrane solve
// reduces the plane, not forces).
int solve_with_retry(Plain_Solve solve, bool scale_back, Flaeche* f, const double* given, double load_factor,
                     const Strain_Solver_Options* options, Strain_Solver_Result* result, int flags) {
    if (solve(f, given, options, load_factor, result, flags)) return 1;
    // Missing input would fail again, so the further attempts are left out, as they are when the
    // caller forbids them.
    if (!f || !given || !result || (flags & STRAIN_SOLVE_NO_RETRY)) return 0;
    const int32_t first_iterations = result->iterations;
    int ok = 0;
    for (double factor : {0.25, 0.125, 0.01}) {
        double reduced[6];
        for (int i = 0; i < 6; i++) reduced[i] = given[i] * factor;
        // Starts from zero, and its return value is not looked at: even strains that missed the
        // tolerance can serve as the start for the full load.
        solve(f, reduced, options, load_factor, result, 0);
        // With curvatures at a quarter, a membrane strain of 0.0001 becomes a start value of
        // 0.0004. In the other solve the strains of the reduced load are used as they are.
        if (scale_back)
            for (double& e : result->strain) e /= factor;
        ok = solve(f, given, options, load_factor, result, STRAIN_SOLVE_START_GIVEN);
        if (ok) break;
    }
    // The count of the first attempt is reported, whichever attempt succeeded. Strains and status
    // are those of the last one.
    result->iterations = first_iterations;
    return ok;
}

// Returns the earlier setting so that it can be put back. The counts themselves are kept.
int set_counting(Solver_Counters& c, int on) {
    const int previous = c.on;
    c.on = on;
    return previous;
}

int get_counters(const Solver_Counters& c, int32_t* residuals, int32_t* jacobians) {
    if (residuals) *residuals = c.residuals;
    if (jacobians) *jacobians = c.jacobians;
    return 1;
}

} // namespace

// Takes the load factor ahead of the options, the other way round from Solve_Membrane_Strains.
int Solve_Membrane_Strains_Retry(Flaeche* f, const double* plane, double load_factor,
                                 const Strain_Solver_Options* options, Strain_Solver_Result* result, int flags) {
    return solve_with_retry(Solve_Membrane_Strains, true, f, plane, load_factor, options, result, flags);
}

int Solve_Strain_Plane_Retry(Flaeche* f, const double* target, double load_factor,
                             const Strain_Solver_Options* options, Strain_Solver_Result* result, int flags) {
    return solve_with_retry(Solve_Strain_Plane, false, f, target, load_factor, options, result, flags);
}

int Set_Strain_Plane_Counting(int on) { return set_counting(plane_counters, on); }
// Clears the two counts and leaves the switch as it is.
int Reset_Strain_Plane_Counters(void) {
    plane_counters.residuals = plane_counters.jacobians = 0;
    return 1;
}
int Get_Strain_Plane_Counters(int32_t* r, int32_t* j) { return get_counters(plane_counters, r, j); }
int Set_Membrane_Counting(int on) { return set_counting(membrane_counters, on); }
int Reset_Membrane_Counters(void) {
    membrane_counters.residuals = membrane_counters.jacobians = 0;
    return 1;
}
int Get_Membrane_Counters(int32_t* r, int32_t* j) { return get_counters(membrane_counters, r, j); }
