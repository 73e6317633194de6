// Fatigue kind of the generation-21 check.
#include "stbnch/gen21/fatigue21.h"

#include "creep.h"
#include "stbnch/gen21/kind21.h"
#include "stbnch/gen21/layerstep.h"
#include "vemoextr/annex/nadec2.h"
#include "stbnch/checks/shear.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

const int ITEMS = 256;

bool same_forces(const Calc21_Force_Set& a, const Calc21_Force_Set& b, bool shear) {
    for (int v = 1; v <= 3; v++)
        if (std::fabs(a.v[v] - b.v[v]) > 0.001) return false;
    if (shear)
        for (int v = 9; v <= 10; v++)
            if (std::fabs(a.v[v] - b.v[v]) > 0.001) return false;
    return true;
}

// A ratio just above 1 is written as 1.
double rounded_ratio(double r) { return r > 1.0 && r < 1.001 ? 1.0 : r; }

// Stirrups and struts under the shear forces of the combinations: the stirrup stress range per
// direction against the admissible range (the stirrups raised when the iteration asks for it),
// the strut criterion, or for members without stirrups the shear-force criterion. Direction 0
// is that of value 11 (Vz with My, depth b), direction 1 that of value 10 (Vy with Mz, depth h).
// The required stirrup area is -1 when the section or the shear design gives no answer.
void Check_Stirrups_And_Struts(Calc21_Record* rec, const Calc21_Force_List* L, bool composed, const Kind21_Frame& f,
                               Querschnittsgruppe** table, double lambda, double Dw, double fcdFat) {
    Calc21_Fatigue& o = rec->fatigue;
    const Material_Set& m = rec->materials;
    // A private copy of the materials for the shear design (the record's stay as they are).
    Material_Set priv = m;
    Concrete_Material concrete = m.concretes[0];
    std::vector<Steel_Material> steels(m.steels, m.steels + std::max(m.steelCount, 0));
    priv.concretes = &concrete;
    priv.steels = steels.empty() ? nullptr : steels.data();
    // Section for shear: [dir] width, depth, area, second moment, the two edge distances (the
    // first on the side where a positive moment gives tension), the walls.
    double width[2], depth[2], area[2], inertia[2], edge[2][2], walls[2][4] = {};
    int kind = SHEAR_RECTANGLE;
    if (rec->kind >= 0 && rec->kind <= 2) {
        // The outline lies with its width along y and its height along z: direction 0 (the
        // moment My) has the height as its depth, direction 1 (Mz) the width (of a T-beam the
        // narrower of web and flange).
        const double b = rec->h, h = rec->kind == 1 && rec->bf > 0.001 ? std::min(rec->b, rec->bf) : rec->b;
        double a[4] = {rec->a[0], rec->a[1], rec->a[2], rec->a[3]};
        if (rec->kind == 1) std::swap(a[0], a[1]);
        width[0] = h, depth[0] = b, width[1] = b, depth[1] = h;
        area[0] = area[1] = b * h;
        inertia[0] = h * b * b * b / 12.0, inertia[1] = b * h * h * h / 12.0;
        edge[0][0] = a[1], edge[0][1] = a[0], edge[1][0] = a[3], edge[1][1] = a[2];
    } else if (rec->kind == 4) {
        const double* q = o.substitute;
        const double b = q[0], h = q[1];
        width[0] = h, depth[0] = b, width[1] = b, depth[1] = h;
        edge[0][0] = q[3], edge[0][1] = q[2], edge[1][0] = q[5], edge[1][1] = q[4];
        if (q[6] > 0.001) {
            kind = SHEAR_BOX;
            area[0] = (q[6] + q[7]) * b, area[1] = (q[8] + q[9]) * h;
            const double w0[4] = {q[6], q[7], q[8], q[9]}, w1[4] = {q[8], q[9], q[6], q[7]};
            std::copy(w0, w0 + 4, walls[0]);
            std::copy(w1, w1 + 4, walls[1]);
        } else {
            area[0] = area[1] = b * h;
        }
        inertia[0] = area[0] * b * b / 12.0, inertia[1] = area[1] * h * h / 12.0;
    } else {
        o.a_sw_required = -1.0;
        return;
    }
    for (int dir = 0; dir < 2; dir++)
        if (width[dir] < 0.001 || depth[dir] < 0.001 || edge[dir][0] < 0.001 || edge[dir][1] < 0.001) {
            o.a_sw_required = -1.0;
            return;
        }
    // Strut strength f_w = nu eta1 f_cd.
    const NadEc2Params* annex = m.annex;
    double nu = 0.75;
    if (m.en1992_1_1 || m.en1992_2) {
        nu = annex ? annex->nu_v : 0.6;
        if (!annex || annex->nu_v_fn != 1) nu *= 1.0 - concrete.fck / 250.0;
    }
    const double gw = nu * (concrete.eta1 > 0.0 ? concrete.eta1 : 1.0);
    const double fw = gw * concrete.fcd;
    const double capLimit = concrete.fck < 54.9 ? 0.9 : 0.8;
    const double aswIn = o.a_sw_in;
    const bool stirrups = aswIn > 0.001;
    double Vhi[2] = {-KIND21_HUGE, -KIND21_HUGE}, Vlo[2] = {KIND21_HUGE, KIND21_HUGE};
    double Rhi[2] = {0, 0}, Rlo[2] = {0, 0};
    double whi[2] = {-KIND21_HUGE, -KIND21_HUGE}, wlo[2] = {KIND21_HUGE, KIND21_HUGE};
    double chi[2] = {-KIND21_HUGE, -KIND21_HUGE}, clo[2] = {KIND21_HUGE, KIND21_HUGE};
    const int n = f.n;
    for (int c = 0; c < L->count; c++) {
        const Calc21_Force_Set& set = L->sets[c];
        double F[3] = {0, 0, 0};
        Combination_Forces(rec, &set, composed, 1.0, F);
        // Longitudinal tension reinforcement: the given value or the layers on the tension side.
        double Asl = o.given_tension;
        if (Asl <= 0.001) {
            int codes[CALC21_LAYERS];
            std::fill(codes, codes + CALC21_LAYERS, 1);
            int mode = 3;
            Layer_Arrangement_Step(0, 1, table, rec->slots[2], rec->slots[3], F[0], F[1], F[2], &mode, n, codes,
                                   rec->Ac, rec->Iy * 1e-4, rec->Iz * 1e-4, 0.01 * rec->ys, 0.01 * rec->zs,
                                   nullptr);
            Asl = 0.0;
            for (int i = 0; i < n; i++)
                if (codes[i] == 1) Asl += std::max(f.A[i], rec->layers[i].given_area);
            if (Asl < 0.005) Asl = 0.0;
        }
        const double V[2] = {set.v[10], set.v[9]};
        const double M[2] = {F[1], F[2]};
        for (int dir = 0; dir < 2; dir++) {
            if (std::fabs(V[dir]) < 0.001) {
                Vhi[dir] = std::max(Vhi[dir], 0.0), Vlo[dir] = std::min(Vlo[dir], 0.0);
                whi[dir] = std::max(whi[dir], 0.0), wlo[dir] = std::min(wlo[dir], 0.0);
                chi[dir] = std::max(chi[dir], 0.0), clo[dir] = std::min(clo[dir], 0.0);
                continue;
            }
            ShearSectionRecord r;
            Reset_Section_Record(&r);
            r.kind = kind;
            r.bw = width[dir], r.h = depth[dir];
            r.d = depth[dir] - (M[dir] >= 0.0 ? edge[dir][0] : edge[dir][1]);
            r.d1_bot = edge[dir][0], r.d1_top = edge[dir][1];
            r.A_c = area[dir], r.I_c = inertia[dir], r.y_s = depth[dir] / 2.0;
            std::copy(walls[dir], walls[dir] + 4, r.t_w);
            r.N_Ed = F[0], r.M_Ed = M[dir];
            r.V_z = r.V_red = V[dir];
            r.A_sl = Asl;
            r.design = &priv;
            r.stirrup_grade = o.stirrup_grade > 0 ? 2 : o.stirrup_grade;
            r.check_min = o.shear_words[0];
            r.use_vmin = o.shear_words[1];
            r.cot_limit = o.strut_switch >= 1 ? (o.strut_angle > 0.001 ? o.strut_angle : 3.0) : 0.0;
            ShearTorsionDesign(m.newerCode ? 1 : 0, &r);
            if (r.theta < 0.0) {
                o.a_sw_required = -1.0;
                return;
            }
            const double tanT = std::tan(r.theta * std::numbers::pi / 180.0);
            const double zf = dir == 0 && r.theta >= 45.0 ? r.z / tanT : r.z / std::sqrt(tanT);
            double w, s, R = r.V_Rdc;
            if (stirrups) {
                w = 1000.0 * V[dir] / (aswIn * zf);
                s = r.V_Rdmax > 0.0 ? std::fabs(V[dir]) / r.V_Rdmax * fw : KIND21_HUGE;
            } else {
                w = V[dir], s = R;
            }
            if (V[dir] > Vhi[dir]) Vhi[dir] = V[dir], Rhi[dir] = R;
            if (V[dir] < Vlo[dir]) Vlo[dir] = V[dir], Rlo[dir] = R;
            whi[dir] = std::max(whi[dir], w), wlo[dir] = std::min(wlo[dir], w);
            chi[dir] = std::max(chi[dir], s), clo[dir] = std::min(clo[dir], s);
        }
    }
    double best = 0.0;
    if (stirrups) {
        double asw = aswIn;
        if (o.steel)
            for (int dir = 0; dir < 2; dir++) whi[dir] *= lambda;
        const double range = std::max(whi[0] - wlo[0], whi[1] - wlo[1]);
        if (o.iterate && Dw > 0.0 && range / Dw > 1.0) {
            const double ratio = range / Dw;
            asw *= ratio;
            for (int dir = 0; dir < 2; dir++) whi[dir] /= ratio, wlo[dir] /= ratio;
        }
        o.a_sw_required = asw;
        for (int dir = 0; dir < 2; dir++) {
            o.stirrup_extremes[dir][0] = whi[dir], o.stirrup_extremes[dir][1] = wlo[dir];
            o.strut_extremes[dir][0] = chi[dir], o.strut_extremes[dir][1] = clo[dir];
        }
        if (o.concrete) {
            for (int dir = 0; dir < 2; dir++) {
                const double emax = chi[dir] / (gw * fcdFat);
                // The limit 0.5 + 0.45 sigma_min / f is bounded by 0.9 (0.8 from C55).
                const double limit = std::min(0.5 + 0.45 * clo[dir] / (gw * fcdFat), capLimit);
                best = std::max(best, emax / limit);
            }
            o.strut_ratio = rounded_ratio(best);
        }
        return;
    }
    for (int dir = 0; dir < 2; dir++) {
        o.stirrup_extremes[dir][0] = Vhi[dir], o.stirrup_extremes[dir][1] = Vlo[dir];
        o.strut_extremes[dir][0] = Rhi[dir], o.strut_extremes[dir][1] = Rlo[dir];
    }
    if (o.concrete_method != 1) return;
    for (int dir = 0; dir < 2; dir++) {
        // V_max the extreme of the larger magnitude, V_min the other, each with its resistance.
        double Vmax = Vhi[dir], Rmax = Rhi[dir], Vmin = Vlo[dir], Rmin = Rlo[dir];
        if (std::fabs(Vmin) > std::fabs(Vmax)) std::swap(Vmax, Vmin), std::swap(Rmax, Rmin);
        if (std::fabs(Vmax) < 0.001 || Rmax <= 0.0) continue;
        double ratio = 0.0;
        if (Vmax * Vmin < 0.0) {
            const double q = Rmin > 0.0 ? std::fabs(Vmin) / Rmin : KIND21_HUGE;
            ratio = q > 0.499 ? -1.0 : std::fabs(Vmax) / Rmax / (0.5 - q);
        } else if (Vmin / Vmax < 0.999) {
            const double q = Rmin > 0.0 ? std::fabs(Vmin) / Rmin : 0.0;
            ratio = std::fabs(Vmax) / Rmax / std::min(0.5 + 0.45 * q, capLimit);
        }
        if (ratio < 0.0) {
            best = -1.0;
            break;
        }
        best = std::max(best, ratio);
    }
    o.strut_ratio = rounded_ratio(best);
}

} // namespace

int Calc_Fatigue_Reinforcement_21(Calc21_Record* rec, const Calc21_Force_List* list, int further, int extra,
                                  Querschnittsgruppe** table, double* areas, double* force, double* result) {
    if (!rec || !areas || !force || !result) return 1;
    Material_Set& m = rec->materials;
    Calc21_Fatigue& o = rec->fatigue;
    if (m.concreteCount < 1 || !m.concretes) {
        areas[0] = -1.0;
        return 1;
    }
    Concrete_Material& concrete = m.concretes[0];
    // 1. Code values for the duration of the call.
    const double savedGc = m.gamma_c, savedGs = m.gamma_s, savedAlpha = concrete.alpha_cc;
    const double gs = o.gamma_s_fat > 0.001 ? o.gamma_s_fat : 1.0;
    const double gc = o.gamma_c_fat > 0.001 ? o.gamma_c_fat : 1.0;
    m.gamma_c = gc, m.gamma_s = gs;
    const int code = Kind21_Code_Index(&m);
    const NadEc2Params* annex = m.annex;
    const double lambda = 1.0; // the annex record holds no separate factor of the steel range
    double Ds = 1000.0 * o.delta_sigma_rsk, Dw = o.delta_sigma_stirrup;
    bool shear = o.shear != 0;
    double fcdFat = 1.0;
    if (code == 0) {
        shear = false;
    } else {
        Ds /= gs, Dw /= gs;
        double alpha = 0.85;
        if (code == 3) alpha = 1.0;
        else if (m.en1992_2) alpha = annex ? annex->alpha_cc_bridge : 0.85;
        else if (m.en1992_1_1) alpha = annex ? (concrete.lightweight ? annex->alpha_lcc : annex->alpha_cc) : 0.85;
        concrete.alpha_cc = alpha;
        const double k1 = annex ? (m.en1992_2 ? annex->k1_fatigue_bridge : annex->k1_fatigue) : 0.85;
        const double bcc = Get_Strength_Development(0, o.t0 < 1 ? 28.0 : o.t0);
        const double fck = concrete.fck;
        fcdFat = k1 * bcc * (alpha * fck / gc) * (1.0 - fck / 250.0);
    }
    Kind21_Frame f{};
    f.rec = rec, f.table = table, f.further = further, f.extra = extra, f.force = force, f.result = result;
    f.linear_factor = 1.0;
    f.recovery = o.iterate != 0;
    int rc = 0;
    auto finish = [&](int c) {
        if (c) f.A[0] = c;
        Kind21_End(&f, areas, c);
        m.gamma_c = savedGc, m.gamma_s = savedGs, concrete.alpha_cc = savedAlpha;
        return areas[0] < -0.1 || o.a_sw_required < -0.1 ? 1 : 0;
    };
    // 2. Working areas and cleared results.
    Kind21_Begin(&f, areas, true);
    for (int i = 0; i < f.n; i++)
        for (int v = 15; v <= 18; v++) Layer_Value(rec, i, v) = 0.0;
    o.f_cd_fat = fcdFat;
    o.concrete_sigma[0] = o.concrete_sigma[1] = 0.0;
    o.concrete_e_max = o.concrete_limit = o.concrete_ratio = 0.0;
    o.a_sw_required = 0.0;
    o.strut_ratio = 0.0;
    o.status = 0.0;
    for (auto& d : o.stirrup_extremes) d[0] = d[1] = 0.0;
    for (auto& d : o.strut_extremes) d[0] = d[1] = 0.0;
    if (code != 0 && !o.steel && !o.concrete) {
        m.gamma_c = savedGc, m.gamma_s = savedGs, concrete.alpha_cc = savedAlpha;
        return 0;
    }
    // 3. List.
    const Calc21_Force_List* L = nullptr;
    bool composed = false;
    if (o.list_mode == 2) L = list;
    else if (o.list_mode == 1) L = &rec->main_list, composed = true;
    else {
        o.status = -3.0;
        m.gamma_c = savedGc, m.gamma_s = savedGs, concrete.alpha_cc = savedAlpha;
        return 0;
    }
    const int count = L && L->sets ? L->count : 0;
    if (count < 2) {
        o.a_sw_required = -1.0;
        return finish(0);
    }
    for (int i = 0; i < f.n; i++) Layer_Value(rec, i, 15) = Layer_Value(rec, i, 16) = 0.0;
    bool ranges = false;
    for (int c = 0; c < count && !ranges; c++) ranges = !same_forces(L->sets[c], L->sets[(c + 1) % count], shear);
    const double Ac = rec->Ac;
    std::vector<double> hi(ITEMS), lo(ITEMS);
    for (int pass = 0; ranges; pass++) {
        // 4. Extremes over the combinations.
        if (pass > 999) return finish(-2);
        if (Kind21_Sum(&f) > 10000.0 * Ac) return finish(-2);
        f.S = Kind21_Sum(&f);
        Kind21_Concrete_Groups(&f);
        Set_Layer_Group_Parameters(&f);
        std::fill(hi.begin(), hi.end(), -KIND21_HUGE);
        std::fill(lo.begin(), lo.end(), KIND21_HUGE);
        int evaluated = 0;
        for (int c = 0; c < count; c++) {
            double F[3];
            if (!Combination_Forces(rec, &L->sets[c], composed, 1.0, F)) {
                for (int p = 0; p < ITEMS; p++) hi[p] = std::max(hi[p], 0.0), lo[p] = std::min(lo[p], 0.0);
                continue;
            }
            rc = Solve_Combination_Strain_State(&f, F);
            if (rc < 0) return finish(-1);
            evaluated++;
            const double* st = result + KIND21_STRESS;
            for (int p = 0; p < ITEMS; p++) hi[p] = std::max(hi[p], st[p]), lo[p] = std::min(lo[p], st[p]);
        }
        if (!evaluated) break;
        Kind21_Positions(&f);
        // 5. Governing item of every layer.
        double smax[64] = {}, smin[64] = {};
        for (int i = 0; i < f.n; i++) {
            double range = -1.0;
            for (int p = f.layer_first[i]; p >= 0 && p < f.layer_first[i] + f.layer_count[i]; p++)
                if (hi[p] - lo[p] > range) range = hi[p] - lo[p], smax[i] = hi[p], smin[i] = lo[p];
            const Steel_Material* s = Kind21_Steel(rec, i);
            const double lim = s ? 1000.0 * s->fyd : 0.0;
            smax[i] = std::clamp(smax[i], -lim, lim);
            smin[i] = std::clamp(smin[i], -lim, lim);
            if (f.A[i] < 0.001) smax[i] = smin[i] = 0.0;
            if (pass == 0) Layer_Value(rec, i, 15) = lambda * smax[i], Layer_Value(rec, i, 16) = lambda * smin[i];
            Layer_Value(rec, i, 17) = lambda * smax[i];
            Layer_Value(rec, i, 18) = lambda * smin[i];
        }
        // 6. Raising.
        const bool raise = code == 0 ? o.iterate != 0 : o.steel && o.iterate != 0;
        if (raise && Ds > 0.0) {
            int capped = 0, raised = 0;
            for (int i = 0; i < f.n; i++) {
                const int step = Kind21_Raise_Layer(&f, i, lambda * (smax[i] - smin[i]) / Ds, pass);
                if (step < 0) return finish(-4);
                if (step >= 2) capped++;
                if (step == 1 || step == 2) raised++;
            }
            if (capped == f.n && f.n > 0) return finish(-4);
            if (raised && o.iterate != 2) {
                if (rec->uniform_layers < 1) {
                    double largest = 0.0;
                    for (int i = 0; i < f.n; i++) largest = std::max(largest, f.A[i]);
                    for (int i = 0; i < f.n; i++)
                        if (f.A[i] > 0.001) f.A[i] = largest;
                }
                continue;
            }
        }
        if (code == 0) return finish(0);
        // 7. Concrete over the items of the concrete groups.
        if (o.concrete) {
            std::vector<std::pair<int, int>> runs = {{f.concrete_first, f.concrete_count}};
            if (rec->kind == 4)
                for (int k = 0; k < further && k < 64; k++) runs.push_back({f.further_first[k], f.further_count[k]});
            const double capLimit = concrete.fck < 54.9 ? 0.9 : 0.8;
            double best = -KIND21_HUGE;
            for (const auto& run : runs)
                for (int p = run.first; p >= 0 && p < run.first + run.second; p++) {
                    const double s1 = std::min(hi[p], 0.0), s2 = std::min(lo[p], 0.0);
                    const double emax = 0.001 * -s2 / fcdFat;
                    double ratio, limit;
                    if (o.concrete_method == 0) {
                        ratio = emax + (s2 < -0.001 ? 3.0 / 7.0 * std::sqrt(1.0 - s1 / s2) : 0.0);
                        limit = 1.0;
                    } else {
                        // The limit 0.5 + 0.45 sigma_min / f_cd,fat is bounded by 0.9 (0.8 from C55).
                        limit = std::min(0.5 + 0.00045 * -s1 / fcdFat, capLimit);
                        ratio = emax / limit;
                    }
                    if (ratio > best) {
                        best = ratio;
                        o.concrete_sigma[0] = -s1, o.concrete_sigma[1] = -s2;
                        o.concrete_e_max = o.concrete_method == 0 ? ratio : emax;
                        o.concrete_limit = limit;
                    }
                }
            if (best > -KIND21_HUGE) o.concrete_ratio = rounded_ratio(best);
        }
        break;
    }
    if (code == 0) return finish(0);
    // 8. Shear.
    if (f.A[0] >= 0.0) {
        if (o.shear_status_in < -0.1) {
            o.a_sw_required = -1.0;
        } else {
            o.a_sw_required = o.a_sw_in;
            if (shear) {
                for (auto& d : o.stirrup_extremes) d[0] = d[1] = 0.0;
                for (auto& d : o.strut_extremes) d[0] = d[1] = 0.0;
                o.strut_ratio = 0.0;
                if (!(o.a_sw_in < -0.001 || (o.a_sw_in < 0.001 && !o.concrete)))
                    Check_Stirrups_And_Struts(rec, L, composed, f, table, lambda, Dw, fcdFat);
            }
        }
    }
    return finish(0);
}
