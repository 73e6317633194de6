#include "vemoextr/members/plomethod.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/dwqbmemb.h"
#include "vemoextr/thinwall/dwqbres.h"
#include "vemoextr/thinwall/dwqbtri.h"
#include "vemoextr/thinwall/dwqbxsec.h"
#include "vemoextr/members/tsvmethod.h"
#include "vemoextr/sections/xdareval.h"
#include "vemoextr/sections/xdarize.h"
#include "vemoextr/sections/xdarlaw.h"
#include "vemoextr/sections/xdarlimit.h"
#include "vemoextr/sections/xdarplane.h"
#include "vemoextr/sections/xdarstate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The section kernel's point stresses come in kN/m2.
constexpr double kStressToKNcm2 = 0.0001;

// The number of the wall's law in the outline cross-section: its place in the line results.
int32_t law_number(int32_t line) {
    const DWQB_Result_Node* all = DWQB_Line_Results_Head();
    if (!all) return -1;
    for (int i = 0; i < all->head.count; ++i) {
        const DWQB_Line* l = all->children[i]->line;
        if (l && l->number == line) return i + 1;
    }
    return -1;
}

Querschnitt* current_section(const double* m) {
    return DWQB_Outline_Querschnitt(m[1], m[2], m[3], m[4], m[5]);
}

const char* text(const char* prefix) {
    return prefix ? prefix : "";
}

bool warping_neglected(const PLO_Options& o) {
    if (o.flags & PLO_NEGLECT_WARPING) return true;
    if (o.flags & PLO_ALWAYS_WARPING) return false;
    const double* v = DWQB_Get_Profile_Record()->values;
    return v[DWQB_IOMEGA] <= v[DWQB_IT] * o.c * o.c / 2400000.0;
}

void default_options(PLO_Options* o) {
    TSV_Options t;
    TSV_Default_Options(&t);
    std::memset(o, 0, sizeof *o);
    o->phi = t.phi, o->yc = t.yc, o->zc = t.zc, o->yM = t.yM, o->zM = t.zM;
    o->tolerance = 0.001;
    o->c = 100.0;
}

// The parts of the shear distribution from the member plates: per plate the components of the
// unit forces it carries (Vy, Vz, warping moment, torsion) and its shear-stress factors.
void plate_part(const DWQB_Member_Plate& p, Section_Part* out, std::vector<std::vector<Section_Part>>& store) {
    std::memset(out, 0, sizeof *out);
    out->number = p.line;
    out->y = p.y, out->z = p.z, out->position = p.angle;
    const double c[9] = {p.F[0], p.F[2], p.F[4], p.F[6], p.F[1], p.F[3], p.F[5], p.F[7], p.torsionShare};
    std::memcpy(out->c, c, sizeof c);
    out->k1 = p.invArea[0], out->k2 = p.invArea[1], out->k3 = p.torsionFactor;
    if (p.subPlates && p.subPlates->count > 1) {
        store.emplace_back(size_t(p.subPlates->count));
        std::vector<Section_Part>& sub = store.back();
        for (int i = 0; i < p.subPlates->count; ++i) plate_part(p.subPlates->items[i], &sub[size_t(i)], store);
        out->sub = Section_Part_List{sub.data(), p.subPlates->count};
    }
}

PLO_Line_List* grow_lines(PLO_Line_List* list, int32_t count) {
    return Grow_Numbered_List<PLO_Line_List, PLO_Line>(list, count, "PLO_Line_List");
}

int solve_at_level(const double* forces, const double* material, double t, int includeB, const PLO_Line_List* lines,
                   LimitStateResult* result, int32_t* flags, const double* seed);

// The solutions of one calculation by shear level (their strain states in Cartesian form), so
// that a new level starts from the state interpolated between its solved neighbours.
struct Solved_Level {
    double t;
    double plane[4];
};

struct Level_Context {
    std::vector<Solved_Level> solved;
    const double* forces;
    const double* material;
    int includeB;
    const PLO_Line_List* lines;
    LimitStateResult* result;
    int32_t flags;
    int evaluations;
};

int solve_level(double t, void* user, double* f) {
    Level_Context* c = static_cast<Level_Context*>(user);
    ++c->evaluations;
    const Solved_Level* below = nullptr;
    const Solved_Level* above = nullptr;
    for (const Solved_Level& s : c->solved) {
        if (s.t <= t && (!below || s.t > below->t)) below = &s;
        if (s.t >= t && (!above || s.t < above->t)) above = &s;
    }
    double seed[4];
    const double* start = nullptr;
    if (below && above) {
        const double w = above->t > below->t ? (t - below->t) / (above->t - below->t) : 0.0;
        double plane[4];
        for (int k = 0; k < 4; ++k) plane[k] = (1.0 - w) * below->plane[k] + w * above->plane[k];
        if (Plane_To_Polar(plane, seed)) start = seed;
    }
    if (!solve_at_level(c->forces, c->material, t, c->includeB, c->lines, c->result, &c->flags, start)) return 0;
    *f = c->result->load_factor;
    if (!(c->flags & PLO_NO_NORMAL)) {
        const double polar[4] = {c->result->theta, c->result->e0, c->result->kappa, c->result->omega};
        Solved_Level s{t, {0, 0, 0, 0}};
        if (Plane_To_Cartesian(polar, s.plane)) c->solved.push_back(s);
    }
    return 1;
}

// Brent's root of g(t) = t - f(t) in [a, b] with g(a) < 0 <= g(b).
int brent(double a, double fa, double b, double fb, double tol, double tol1, PLO_Level_Solver solve, void* user,
          double* t, double* ft) {
    double c = a, fc = fa, d = b - a, e = d;
    double fOfB = b - fb;
    for (int iter = 0; iter < 100; ++iter) {
        if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) c = a, fc = fa, e = d = b - a;
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b, b = c, c = a;
            fa = fb, fb = fc, fc = fa;
        }
        const double eps = 2e-12 * std::fabs(b) + tol1 / 2.0;
        const double m = 0.5 * (c - b);
        if (std::fabs(fb) <= tol || std::fabs(m) <= eps) break;
        if (std::fabs(e) >= eps && std::fabs(fa) > std::fabs(fb)) {
            double p, q, r;
            const double s = fb / fa;
            if (a == c) {
                p = 2.0 * m * s;
                q = 1.0 - s;
            } else {
                q = fa / fc, r = fb / fc;
                p = s * (2.0 * m * q * (q - r) - (b - a) * (r - 1.0));
                q = (q - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0) q = -q;
            else p = -p;
            if (2.0 * p < std::min(3.0 * m * q - std::fabs(eps * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = m, e = m;
            }
        } else {
            d = m, e = m;
        }
        a = b, fa = fb;
        b += std::fabs(d) > eps ? d : (m > 0.0 ? eps : -eps);
        double f;
        if (!solve(b, user, &f)) return 0;
        fOfB = f;
        fb = b - f;
    }
    *t = b;
    *ft = fOfB;
    return 1;
}

} // namespace

extern "C" {

Querschnitt* Get_DWQB_PLO_TSG_Querschnitt(const double* material, const PLO_Line_List* lines, double t) {
    if (!material) return nullptr;
    Querschnitt* q = current_section(material);
    if (!q || !lines) return q;
    const double fyd = material[1], E = material[2], H = material[4];
    const double eu = material[3] > 0.0 ? material[3] : 150.0;
    for (int32_t i = 0; i < lines->count; ++i) {
        const PLO_Line& l = lines->items[i];
        Spannungsdehnungslinie* sl = Find_Spannungsdehnungslinie_By_Number(q, law_number(l.number));
        if (!sl) {
            std::fprintf(stderr, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n", l.number);
            continue;
        }
        const double h = std::clamp(t * l.shear.utilisation, 0.0, 0.9999995);
        double law[LINE_BLOCK_SIZE];
        if (!Fill_Law_Record(10.0 * E, 10.0 * fyd * std::sqrt(1.0 - h * h), eu, H * 1000.0 * 10.0 * fyd / eu, law)) break;
        if (!Set_Line_Parameters(q, sl, law)) break;
    }
    Querschnitt_Options o{};
    Get_Querschnitt_Options(q, &o);
    o.value = material[5];
    if (material[5] > 0.0) o.flags |= 1;
    else o.flags &= ~1;
    Set_Querschnitt_Options(q, &o);
    return q;
}

int Calc_PLO_At_Shear_Level(const double* forces, const double* material, double t, int includeB,
                            const PLO_Line_List* lines, LimitStateResult* result, int32_t* flags) {
    return solve_at_level(forces, material, t, includeB, lines, result, flags, nullptr);
}

} // extern "C"

namespace {

// One limit state at shear level t, started from the strain state seed (polar) when given.
int solve_at_level(const double* forces, const double* material, double t, int includeB, const PLO_Line_List* lines,
                   LimitStateResult* result, int32_t* flags, const double* seed) {
    if (flags) *flags = 0;
    if (!forces || !material || !result) return 0;
    Querschnitt* q = Get_DWQB_PLO_TSG_Querschnitt(material, lines, t);
    if (!q) return 0;
    const double F[4] = {forces[0], forces[4] * 0.01, forces[5] * 0.01, includeB ? forces[7] * 0.0001 : 0.0};
    if (F[0] * F[0] + F[1] * F[1] + F[2] * F[2] + F[3] * F[3] >= 1e-12) {
        const CapacitySolverOptions options{0.0001, 100};
        const double factor = material[6] > 0.0 ? material[6] : 1.0;
        int start = 0;
        if (seed) {
            std::memset(result, 0, sizeof *result);
            result->theta = seed[0], result->e0 = seed[1], result->kappa = seed[2], result->omega = seed[3];
            start = LIMIT_START_GIVEN;
        }
        if (!Section_Limit_State_Solver(q, F, factor, &options, result, start, 1.0) &&
            (!seed || !Section_Limit_State_Solver(q, F, factor, &options, result, 0, 1.0)))
            return 0;
        if (flags) *flags |= 0x1000001;
    } else {
        std::memset(result, 0, sizeof *result);
        std::memcpy(result->forces, F, sizeof F);
        result->load_factor = 1000000.0;
        result->utilisation = 1.0;
        if (flags) *flags = 0x1001001;
    }
    return 1;
}

} // namespace

extern "C" {

int PLO_Shear_Iteration(double u, double f0, double tol, PLO_Level_Solver solve, void* user, double* t,
                        double* ft) {
    if (!solve || !t || !ft || !(u > 0.0)) return 0;
    const double tol1 = 0.01 * tol, top = 1.0 / u;
    double x = std::min(0.9 / u, f0);
    if (x > 1.0) tol *= x;
    double lo = 0.0, glo = -f0, flo = f0;
    double fx = 0.0;
    for (int k = 0; k < 30; ++k) {
        if (!solve(x, user, &fx)) return 0;
        const double g = x - fx;
        if (std::fabs(g) <= tol) {
            *t = x, *ft = fx;
            return 1;
        }
        if (g >= 0.0) return brent(lo, glo, x, g, tol, tol1, solve, user, t, ft);
        if (top - x <= tol) {
            *t = x, *ft = fx;
            return 1;
        }
        lo = x, glo = g, flo = fx;
        x += 0.9 * (top - x);
    }
    // Never bracketed: halve between the last point and the next step point.
    double a = lo, b = lo + 0.9 * (top - lo);
    double fa = flo;
    while (b - a > tol) {
        const double mid = 0.5 * (a + b);
        double fm;
        if (!solve(mid, user, &fm)) return 0;
        const double g = mid - fm;
        if (std::fabs(g) <= tol) {
            *t = mid, *ft = fm;
            return 1;
        }
        if (g < 0.0) a = mid, fa = fm;
        else b = mid;
    }
    *t = a, *ft = fa;
    return 1;
}

double PLO_Combined_Utilisation(double ftau, double fsigma) {
    const double Ut = ftau > 0.0 ? 1.0 / ftau : 1000000.0;
    double Us = fsigma > 0.0 ? 1.0 / fsigma : 1000000.0;
    if (Ut < 1.0 && Us < 1.0) Us = std::sqrt(Ut * Ut + (1.0 - Ut * Ut) * Us * Us);
    return std::max(Ut, Us);
}

int Calc_PLO(const double* forces, const double* material, const PLO_Options* options, PLO_Result* result,
             PLO_Line_List** lines) {
    if (!result) return 0;
    std::memset(result, 0, sizeof *result);
    result->Upl = -1.0;
    if (!forces || !material) return 0;
    Querschnitt* q = current_section(material);
    if (!q) return 0;
    DWQB_Member_Plates plates{};
    if (!DWQB_Build_Member_Plates(&plates, 0) || plates.count == 0) {
        DWQB_Free_Member_Plates(&plates);
        return 0;
    }
    DWQB_Sort_Member_Plates(&plates);
    result->flags |= PLO_RESULTS;
    PLO_Options o;
    if (options) o = *options;
    else default_options(&o);
    // Warping.
    const bool neglect = warping_neglected(o);
    const int32_t xoption = Get_Xsection_Option();
    Querschnitt_Options qoptions{};
    Get_Querschnitt_Options(q, &qoptions);
    double savedFactors[4];
    const bool factorsSet = Get_Section_Safety_Factors(savedFactors) != nullptr;
    if (neglect) {
        Set_Xsection_Option(xoption & ~XSECTION_USE_GROUP_PLANES);
        const double ones[4] = {1.0, 1.0, 1.0, 0.0};
        Set_Section_Safety_Factors(ones);
    } else {
        Set_Xsection_Option(xoption | XSECTION_USE_GROUP_PLANES);
        Querschnitt_Options warped = qoptions;
        warped.flags |= XSECTION_OPTION_GROUP_PLANES;
        Set_Querschnitt_Options(q, &warped);
    }
    auto restore = [&]() {
        Set_Xsection_Option(xoption);
        Set_Section_Safety_Factors(factorsSet ? savedFactors : nullptr);
        Set_Querschnitt_Options(q, &qoptions);
    };
    // A bimoment the section cannot answer to would be left out of the limit state unseen: the
    // twist term must give a resultant before a bimoment is taken into the solution.
    if (!neglect && forces[7] != 0.0) {
        const double twist[4] = {0.0, 0.0, 0.0, 1.0};
        double out[8] = {};
        if (!Calc_Section_Kernel_At(q, twist, 1.0, out) || out[3] == 0.0) {
            std::fprintf(stderr, "*** Calc_PLO: Bimoment im Querschnitt nicht abbildbar !!!\n");
            restore();
            DWQB_Free_Member_Plates(&plates);
            std::memset(result, 0, sizeof *result);
            result->flags = PLO_RESULTS;
            result->Upl = -1.0;
            return 0;
        }
    }
    // The forces in the section's y-z axes (the axes of the outline cross-section), moments
    // moved from the centroid to the origin of the section.
    double f[8];
    std::memcpy(f, forces, sizeof f);
    f[4] = forces[4] + forces[0] * o.zc;
    f[5] = forces[5] - forces[0] * o.yc;
    // Shear distribution onto the walls.
    std::vector<Section_Part> parts(size_t(plates.count));
    std::vector<std::vector<Section_Part>> store;
    for (int i = 0; i < plates.count; ++i) plate_part(plates.items[i], &parts[size_t(i)], store);
    const Section_Part_Set set{parts.data(), plates.count, 0, plates.yM, plates.zM};
    Partial_Force_Block* block = nullptr;
    PLO_Line_List* list = grow_lines(lines ? *lines : nullptr, plates.count);
    bool ok = list && Calc_Partial_Forces(forces, &set, material[1], &block, 0, 1);
    if (ok) {
        list->count = plates.count;
        for (int i = 0; i < plates.count; ++i) {
            PLO_Line& l = list->items[i];
            std::memset(&l, 0, sizeof l);
            l.number = plates.items[i].line;
            l.kind = plates.items[i].kind;
            l.thickness = plates.items[i].thickness;
            l.shear.utilisation = -1.0;
        }
        for (int32_t i = 0; i < block->count; ++i) {
            int32_t top = -1;
            Get_Set_Part(&set, i, 1, &top, nullptr);
            if (top >= 0 && block->items[i].utilisation > list->items[top].shear.utilisation)
                list->items[top].shear = block->items[i];
        }
    }
    const double u = ok ? block->largest : 0.0;
    const double tol = std::max(o.tolerance, 1e-6), tol1 = 0.01 * tol;
    LimitStateResult ls{};
    Level_Context ctx{{}, f, material, neglect ? 0 : 1, list, &ls, 0, 0};
    double t = 0.0, fs = 0.0, tFinal = 0.0;
    int32_t flags = 0;
    bool done = false;
    if (ok && (o.flags & PLO_NO_ITERATION)) {
        if (u >= tol1) {
            double tt = 1.0 / u;
            if (tt > 1.0) tt = 1.0 + (std::sqrt(tt) - 1.0) / 2.0;
            double ft = 0.0;
            if (solve_level(tt, &ctx, &ft) && ft >= 1.0) {
                t = (ctx.flags & PLO_NO_NORMAL) ? 1.0 / u : tt;
                fs = ft, tFinal = tt;
                flags = ctx.flags | PLO_WITHOUT_ITERATION;
                done = true;
            }
        } else {
            ok = solve_level(0.0, &ctx, &fs) != 0;
            t = 100.0 / tol;
            flags = ctx.flags | PLO_NO_SHEAR | PLO_WITHOUT_ITERATION;
            done = true;
        }
    }
    if (ok && !done) {
        double f0 = 0.0;
        ok = solve_level(0.0, &ctx, &f0) != 0;
        flags = ctx.flags;
        fs = f0;
        if (!ok) {
        } else if ((flags & PLO_NO_NORMAL) || f0 > 100.0 / tol) {
            flags |= PLO_NO_NORMAL;
            if (u >= tol1) {
                t = tFinal = 1.0 / u;
            } else {
                t = 100.0 / tol;
                flags |= PLO_NO_SHEAR;
            }
        } else if (u < tol1) {
            t = 100.0 / tol;
            flags |= PLO_NO_SHEAR;
        } else {
            ok = PLO_Shear_Iteration(u, f0, tol, solve_level, &ctx, &t, &fs) != 0;
            flags = ctx.flags;
            tFinal = t;
        }
    }
    // The limit state at the chosen level.
    if (ok && !(flags & PLO_NO_NORMAL)) {
        double ft = 0.0;
        ok = solve_level(tFinal, &ctx, &ft) != 0;
    }
    if (!ok) {
        restore();
        Free_Partial_Forces(block);
        DWQB_Free_Member_Plates(&plates);
        if (lines) *lines = list;
        else Free_PLO_Line_List(list);
        std::memset(result, 0, sizeof *result);
        result->flags = PLO_RESULTS;
        result->Upl = -1.0;
        return 0;
    }
    result->flags |= (flags & (PLO_NO_NORMAL | PLO_NO_SHEAR | PLO_WITHOUT_ITERATION)) | PLO_RESULTS | PLO_VALID;
    result->ftau = t;
    result->fsigma = fs;
    result->fpl = std::min(t, fs);
    result->Upl = result->fpl > 0.0 ? 1.0 / result->fpl : 1000000.0;
    if (neglect) result->flags |= PLO_WARPING_NEGLECTED;
    if (result->flags & PLO_WITHOUT_ITERATION) result->Upl = PLO_Combined_Utilisation(result->ftau, result->fsigma);
    if (!(result->flags & PLO_NO_NORMAL)) {
        result->strain[0] = ls.theta, result->strain[1] = ls.e0, result->strain[2] = ls.kappa;
        result->strain[3] = ls.omega;
        double axis[3] = {0, 0, 0};
        Plane_To_Axis(result->strain, axis);
        result->neutral[0] = axis[0], result->neutral[1] = axis[1] * 100.0, result->neutral[2] = axis[2] * 100.0;
        const double N = ls.forces[0];
        result->N = N;
        result->B = ls.forces[3] * 10000.0;
        if (neglect) {
            Set_Xsection_Option(xoption | XSECTION_USE_GROUP_PLANES);
            double out[8] = {};
            if (Calc_Section_Kernel_At(q, result->strain, 1.0, out)) result->B = out[3] * 10000.0;
            Set_Xsection_Option(xoption & ~XSECTION_USE_GROUP_PLANES);
        }
        result->My = 100.0 * ls.forces[1] - o.zc * N;
        result->Mz = N * o.yc + 100.0 * ls.forces[2];
    }
    if (!(result->flags & PLO_NO_SHEAR)) {
        result->Vy = forces[1] * result->ftau, result->Vz = forces[2] * result->ftau;
        result->Mx = forces[3] * result->ftau, result->Mw = forces[6] * result->ftau;
    }
    restore();
    Free_Partial_Forces(block);
    DWQB_Free_Member_Plates(&plates);
    if (lines) *lines = list;
    else Free_PLO_Line_List(list);
    return 1;
}

int Calc_PLO_For_Member(const double* forces, const double* material, const Member_Section_Data*,
                        Member_Method_Record* member, int, PLO_Result* result, PLO_Line_List** lines) {
    PLO_Options o;
    default_options(&o);
    o.flags = Get_Member_Method_Flags(member);
    const float* p = Member_Method_Parameters(member);
    if (p && p[2] > 0.0f) o.tolerance = p[2];
    return Calc_PLO(forces, material, &o, result, lines);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node* node, const PLO_Result* result,
                                                   const PLO_Line_List* lines, double* strain, double* stresses) {
    if (strain) *strain = 0.0;
    if (stresses) stresses[0] = stresses[1] = stresses[2] = 0.0;
    Querschnitt* q = DWQB_Get_State()->outlineSection[1];
    if (!node || !result || !q) return 0;
    const Querschnittsgruppe* g = Thin_Wall_Get_Group(q, law_number(node->lineNumber));
    if (!g) return 0;
    double plane[4] = {result->strain[0], result->strain[1], result->strain[2], result->strain[3]};
    if (result->flags & PLO_WARPING_NEGLECTED) plane[3] = 0.0;
    double eps = 0.0, stress = 0.0;
    if (!Group_Point_Strain_Stress(q, g, plane, node->y * 0.01, node->z * 0.01, &eps, &stress)) return 0;
    const PLO_Line* l = Find_PLO_Line(lines, node->lineNumber, nullptr);
    const double sigma = stress * kStressToKNcm2;
    const double tau = l ? result->ftau * l->shear.tau : 0.0;
    if (strain) *strain = eps;
    if (stresses) stresses[0] = sigma, stresses[1] = tau, stresses[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}

// The nodes taken: all of them, those of one line, or those of one node kind.
enum Node_Selection { ALL_NODES, LINE_NODES, KIND_NODES };

static int extremes(const DWQB_Triangulation* tri, Node_Selection take, int32_t key, const PLO_Result* result,
                    const PLO_Line_List* lines, double* emin, double* emax, double* smin, double* smax) {
    bool first = true, all = true;
    for (int i = 0; tri && i < tri->nodeCount; ++i) {
        const DWQB_Tri_Node& n = tri->nodes[i];
        if (take == LINE_NODES && n.lineNumber != key) continue;
        if (take == KIND_NODES && n.linePosition != key) continue;
        double e, s[3];
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&n, result, lines, &e, s)) {
            std::fprintf(stderr, "Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n");
            all = false;
            continue;
        }
        if (first) {
            *emin = *emax = e;
            for (int k = 0; k < 3; ++k) smin[k] = smax[k] = s[k];
            first = false;
        }
        *emin = std::min(*emin, e), *emax = std::max(*emax, e);
        for (int k = 0; k < 3; ++k) smin[k] = std::min(smin[k], s[k]), smax[k] = std::max(smax[k], s[k]);
    }
    if (first) {
        *emin = *emax = 0.0;
        for (int k = 0; k < 3; ++k) smin[k] = smax[k] = 0.0;
    }
    return all ? 1 : 0;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation* tri, const PLO_Result* result,
                                                          const PLO_Line_List* lines, double* emin, double* emax,
                                                          double* smin, double* smax) {
    return extremes(tri, ALL_NODES, 0, result, lines, emin, emax, smin, smax);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_Triangulation* tri, int32_t number,
                                                             const PLO_Result* result, const PLO_Line_List* lines,
                                                             double* emin, double* emax, double* smin,
                                                             double* smax) {
    return extremes(tri, LINE_NODES, number < 0 ? 0 : number, result, lines, emin, emax, smin, smax);
}

int PLO_Result_MinMax_By_Kind(const DWQB_Triangulation* tri, int32_t kind, const PLO_Result* result,
                              const PLO_Line_List* lines, double* emin, double* emax, double* smin, double* smax) {
    return extremes(tri, KIND_NODES, kind, result, lines, emin, emax, smin, smax);
}

int Print_PLO_Results(FILE* out, int, const char* prefix, const double* forces, const PLO_Result* r,
                      const PLO_Line_List* lines) {
    if (!out || !r) return 0;
    const char* p = text(prefix);
    const char* eps = "\xBE"; // strain
    const char* sig = "\xCC";
    const char* tau = "\xD6";
    if (r->flags & PLO_RESULTS) {
        if (!(r->flags & PLO_NO_NORMAL)) {
            std::fprintf(out, "%sNulllinie der Grenzdehnungen (plast.):", p);
            std::fprintf(out, "  y\xCE\\0\xCEr = %.2f cm, z\xCE\\0\xCEr = %.2f cm, %s = %.3f \xF8\n", r->neutral[1],
                         r->neutral[2], "\xBA", r->neutral[0] * 57.29577951308232);
        }
        if (!(r->flags & PLO_WARPING_NEGLECTED)) {
            std::fprintf(out, "%sVerdrillungsableitung des Grenzzustands (plast.):", p);
            std::fprintf(out, "  %s = %.3f %s/cm\xCE/2\xCEr\n", "\xCA", r->strain[3] * 0.0001, "\x89");
        }
        DWQB_Triangulation* tri = nullptr;
        if (lines) {
            const DWQB_Tri_Load load{1, 0.0, 0.0, 1, 0, 2.0, 0.0, 0, 0.0};
            const DWQB_Tri_Options options{10, 20, 1, 10, 1, 0};
            tri = DWQB_Tri_Node_Stresses(&load, &options);
        }
        if (tri) {
            double e0, e1, s0[3], s1[3];
            if (Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, r, lines, &e0, &e1, s0, s1)) {
                if (!(r->flags & PLO_NO_NORMAL)) {
                    std::fprintf(out, "%sGrenzdehnungen des Querschnitts (plast.):", p);
                    std::fprintf(out, "  %s\xCE\\min\xCEr = %.2f %s, %s\xCE\\max\xCEr = %.2f %s\n", eps, e0, "\x89", eps, e1,
                                 "\x89");
                    std::fprintf(out, "%sGrenznormalspannungen des Querschnitts (plast.):", p);
                    std::fprintf(out, "  %s\xCE\\min\xCEr = %.2f MN/m\xCE/2\xCEr, %s\xCE\\max\xCEr = %.2f MN/m\xCE/2\xCEr\n",
                                 sig, s0[0] * 10, sig, s1[0] * 10);
                }
                if (!(r->flags & PLO_NO_SHEAR)) {
                    std::fprintf(out, "%sGrenzschubspannungen des Querschnitts (plast.):", p);
                    std::fprintf(out, "  %s\xCE\\min\xCEr = %.2f MN/m\xCE/2\xCEr, %s\xCE\\max\xCEr = %.2f MN/m\xCE/2\xCEr\n",
                                 tau, s0[1] * 10, tau, s1[1] * 10);
                }
                std::fprintf(out, "%sGrenzvergleichsspannungen des Querschnitts (plast.):", p);
                std::fprintf(out, "  %s\xCE\\V,min\xCEr = %.2f MN/m\xCE/2\xCEr, %s\xCE\\V,max\xCEr = %.2f MN/m\xCE/2\xCEr\n",
                             sig, s0[2] * 10, sig, s1[2] * 10);
            } else {
                std::fprintf(out, "%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n", p);
            }
        }
        if (lines) {
            std::fprintf(out, "%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m\xCE/2\xCEr:\n", p);
            for (int32_t i = 0; i < lines->count; ++i) {
                const PLO_Line& l = lines->items[i];
                if (l.kind == 1) {
                    std::fprintf(out, "%s%3d:  ", p, l.number);
                    std::fprintf(out, "Schweissnaht:  %s = %.2f\n", tau, r->ftau * 10.0 * l.shear.tau);
                    continue;
                }
                double e0, e1, s0[3], s1[3];
                if (!tri || !Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(tri, l.number, r, lines, &e0, &e1,
                                                                                    s0, s1)) {
                    std::fprintf(out, "%s%3d: Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n",
                                 p, l.number);
                    continue;
                }
                std::fprintf(out, "%s%3d:  ", p, l.number);
                std::fprintf(out, "%s\xCE\\min\xCEr = %.2f,  %s\xCE\\max\xCEr = %.2f", sig, s0[0] * 10, sig, s1[0] * 10);
                std::fprintf(out, ",  %s = %.2f", tau, std::max(std::fabs(s0[1]), std::fabs(s1[1])) * 10);
                std::fprintf(out, ",  %s\xCE\\V,min\xCEr = %.2f,  %s\xCE\\V,max\xCEr = %.2f\n", sig, s0[2] * 10, sig,
                             s1[2] * 10);
            }
        }
        DWQB_Free_Triangulation(tri);
    }
    if (!(r->flags & PLO_VALID)) return 1;
    if (r->flags & PLO_NO_SHEAR) {
        std::fprintf(out, "%sKeine Schubspannungen vorhanden.\n", p);
        if (r->flags & PLO_NO_NORMAL)
            std::fprintf(out, "%sKeine Normalspannungen vorhanden.\n", p);
        else
            std::fprintf(out, "%smax. Lastfaktor der Normalspannungen (plast.): f\xCE\\%s,pl\xCEr = %.3f\n", p, sig,
                         r->fsigma);
    } else if (r->flags & PLO_NO_NORMAL) {
        std::fprintf(out, "%smax. Lastfaktor der Schubspannungen (plast.): f\xCE\\%s,pl\xCEr = %.3f\n", p, tau, r->ftau);
        std::fprintf(out, "%sKeine Normalspannungen vorhanden.\n", p);
    } else {
        std::fprintf(out, "%sLastfaktor der Schubspannungen (plast.): f\xCE\\%s,pl\xCEr = %.3f\n", p, tau, r->ftau);
        std::fprintf(out, "%smax. Lastfaktor der Normalspannungen (plast.): f\xCE\\%s,pl\xCEr = %.3f\n", p, sig,
                     r->fsigma);
    }
    if (r->flags & PLO_WARPING_NEGLECTED) {
        const double B = forces ? forces[7] : 0.0;
        std::fprintf(out, "%sVerw\x94lbungsungleichgewicht:  %sB = %.3f kNm\xCE/2\xCEr\n", p, "\xA3",
                     (B * r->fsigma - r->B) * 0.0001); // Verwölbungs...
        std::fprintf(out, "%sAusnutzung", p);
        std::fprintf(out, " (");
        std::fprintf(out, "ohne Verw\x94lbungsgleichgewicht");
        if (r->flags & PLO_WITHOUT_ITERATION) std::fprintf(out, ", ohne Iteration der Schubausnutzung");
        std::fprintf(out, ")");
    } else {
        std::fprintf(out, "%sAusnutzung", p);
        if (r->flags & PLO_WITHOUT_ITERATION) std::fprintf(out, " (ohne Iteration der Schubausnutzung)");
    }
    std::fprintf(out, ":  U\xCE\\%s,pl\xCEr = %.3f\n", "\xCC", r->Upl);
    return 1;
}

void Free_PLO_Line_List(PLO_Line_List* list) {
    Free_Numbered_List(list, "PLO_Line_List");
}

PLO_Line* Find_PLO_Line(const PLO_Line_List* list, int32_t number, int32_t* index) {
    return Find_Numbered_Line(list, number, index);
}

} // extern "C"
