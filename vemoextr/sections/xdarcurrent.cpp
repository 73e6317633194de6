// The current section of the design code and its evaluation modes.
#include "vemoextr/sections/xdarcurrent.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;
const double DEG = 180.0 / PI;

Querschnitt* current = nullptr;
int current_set = 0;
int moments_about_origin = 1;

// Result positions, 0-based.
enum {
    R_FORCES = 0,
    R_RESULTANTS = 3,
    R_LOAD_FACTOR = 6,
    R_ANGLE = 8,
    R_AXIS = 9,
    R_E0 = 12,
    R_EXTREMES = 14,
    R_FACTOR = 18,
    R_CENTROID = 20,
    R_STRESS = 22,
    R_STRAIN = 22 + CURRENT_POINT_COUNT,
};

// Radius of the regular 32-gon with the area of the circle.
double polygon_radius(double r) { return r * std::sqrt((PI / 16.0) / std::sin(PI / 16.0)); }

struct SectionPoint {
    double y, z;
    const Querschnittsgruppe* group;
};

// Points of the arrays in list order; false when a group cannot give its points.
bool section_points(Querschnitt* q, std::vector<SectionPoint>& out, int kinds, bool strict = false) {
    const int groups = Count_Querschnittsgruppen(q);
    for (int i = 0; i < groups; i++) {
        const Querschnittsgruppe* g = Get_Querschnittsgruppe(q, i);
        if (!g) return false;
        if (!((kinds >> g->kind) & 1)) continue;
        const std::size_t before = out.size();
        switch (g->kind) {
        case GROUP_AREA:
            for (int k = 0; k < Count_Area_Group_Edges(g); k++) {
                const Querschnittskante* e = Get_Area_Group_Edge(g, k);
                if (!e || !e->start) return false;
                out.push_back({e->start->y, e->start->z, g});
            }
            break;
        case GROUP_LINE:
            for (int k = 0; k < Count_Line_Group_Items(g); k++) {
                const Line_Group_Item* it = Get_Line_Group_Item(g, k);
                if (!it || !it->edge || !it->edge->start || !it->edge->end) return false;
                out.push_back({it->edge->start->y, it->edge->start->z, g});
                out.push_back({it->edge->end->y, it->edge->end->z, g});
            }
            break;
        case GROUP_POINT:
            for (int k = 0; k < Count_Point_Group_Items(g); k++) {
                const Point_Group_Item* it = Get_Point_Group_Item(g, k);
                if (!it || !it->node) return false;
                out.push_back({it->node->y, it->node->z, g});
            }
            break;
        case GROUP_CIRCLE: {
            if (!g->centre) return false;
            const double r = polygon_radius(std::fabs(g->radius));
            for (int k = 0; k < 32; k++) {
                const int j = g->radius < 0.0 ? (32 - k) % 32 : k;
                const double a = j * PI / 16.0;
                out.push_back({g->centre->y + r * std::cos(a), g->centre->z + r * std::sin(a), g});
            }
            break;
        }
        default:
            return false;
        }
        if (strict && out.size() == before) return false;
    }
    return true;
}

double strain_at(const double* plane, double y, double z) {
    return (std::cos(plane[0]) * y + std::sin(plane[0]) * z) * plane[2] + plane[1];
}

void concrete_centroid(Querschnitt* q, double* ys, double* zs) {
    double v[SECTION_VALUE_SIZE] = {};
    Calc_Querschnitt_Values(q, SELECT_CONCRETE, 1, v);
    *ys = v[1];
    *zs = v[2];
}

// The plane through the two extreme strains of input 2 and 3 in the direction of input 1.
bool given_plane(Querschnitt* q, const double* input, double* plane) {
    const double request[4] = {input[0] * PI / 180.0, input[1], input[2], 0.0};
    return Plane_Through_Extreme_Strains(q, request, input[3] != 1.0 ? 32 : 16, plane) != 0;
}

// Plane values, resultants about the centroid and the point arrays (modes 1 to 4).
bool fill_state(Querschnitt* q, const double* plane, double factor, double load_factor, double ys, double zs,
                double* result) {
    double r[8] = {};
    if (!Calc_Section_Kernel_At(q, plane, factor, r)) return false;
    const double lf = load_factor > 0.0 ? load_factor : 1.0;
    const double N = r[0] / lf, My = r[1] / lf, Mz = r[2] / lf;
    result[R_RESULTANTS] = N;
    result[R_RESULTANTS + 1] = My - zs * N;
    result[R_RESULTANTS + 2] = ys * N + Mz;
    result[R_ANGLE] = plane[0] * DEG;
    double axis[3] = {};
    if (Plane_To_Axis(plane, axis)) {
        result[R_AXIS] = axis[0] * DEG;
        result[R_AXIS + 1] = axis[1];
        result[R_AXIS + 2] = axis[2];
    }
    result[R_E0] = plane[1];
    double ext[STRAIN_EXTREMES_SIZE] = {};
    if (!Querschnitt_Strain_Extremes(q, plane, ext)) return false;
    result[R_EXTREMES] = ext[3];
    result[R_EXTREMES + 1] = ext[1];
    result[R_EXTREMES + 2] = ext[2];
    result[R_EXTREMES + 3] = ext[4];
    std::vector<SectionPoint> pts;
    if (!section_points(q, pts, 0xF)) return false;
    // The record holds 256 points; the rest of a larger section is not reported.
    const int count = std::min<int>(static_cast<int>(pts.size()), CURRENT_POINT_COUNT);
    for (int i = 0; i < count; i++) {
        const double eps = strain_at(plane, pts[i].y, pts[i].z);
        double sigma = 0.0;
        Line_Stress_At(pts[i].group->line, eps, &sigma);
        result[R_STRESS + i] = sigma;
        result[R_STRAIN + i] = eps;
    }
    return true;
}

CapacitySolverOptions fine_options() { return CapacitySolverOptions{1e-6, 100}; }

bool mode_strain(Querschnitt* q, const double* F, double ys, double zs, double* result) {
    const CapacitySolverOptions opt = fine_options();
    StrainSolution sol{};
    if (!Solve_Strain_For_Forces_With_Retry(q, F, 1.0, &opt, &sol, 0)) return false;
    double plane[4] = {sol.theta, sol.e0, sol.kappa, sol.omega};
    double u = 0.0;
    if (Strain_State_Utilisation(q, plane, &u) && u > 1.0) {
        // Beyond the strain limits: the limit state in the direction of the forces, when the
        // forces exceed it only slightly.
        LimitStateResult lim{};
        if (u >= 1.2 || !Section_Limit_State(q, F, 1.0, &opt, &lim, 0) || !(lim.load_factor > 0.995)) return false;
        plane[0] = lim.theta, plane[1] = lim.e0, plane[2] = lim.kappa, plane[3] = lim.omega;
    }
    return fill_state(q, plane, 1.0, 0.0, ys, zs, result);
}

bool mode_load_factor(Querschnitt* q, const double* F, double ys, double zs, double* result) {
    const CapacitySolverOptions opt = fine_options();
    LimitStateResult lim{};
    if (!Section_Limit_State(q, F, 1.0, &opt, &lim, 0) || !(lim.load_factor > 0.0)) return false;
    const double plane[4] = {lim.theta, lim.e0, lim.kappa, lim.omega};
    result[R_LOAD_FACTOR] = lim.load_factor;
    return fill_state(q, plane, 1.0, lim.load_factor, ys, zs, result);
}

// What the variant of the design mode takes as given instead of computing it.
struct Design_Givens {
    double f0, As, gamma;
    double ys, zs;
};

bool mode_design(Querschnitt* q, const double* input, const double* F, double ys, double zs,
                 const Design_Givens* given, double* result) {
    const CapacitySolverOptions opt = fine_options();
    double vs[SECTION_VALUE_SIZE] = {}, vc[SECTION_VALUE_SIZE] = {};
    if (!given) Calc_Querschnitt_Values(q, SELECT_DESIGN_STEEL, 1, vs);
    Calc_Querschnitt_Values(q, SELECT_CONCRETE, 1, vc);
    const double As = given ? given->As : vs[0], Ac = vc[0];
    const double f0 = given ? given->f0 : As > 0.0 ? Ac / As * 0.01 * input[4] : 0.0;
    const double fmax = As > 0.0 ? Ac / As * 0.01 * input[5] : 0.0;
    const double gamma_in = given ? given->gamma : input[3];
    LimitStateResult lim{};
    double factor = 0.0;
    bool done = false;
    if (f0 >= 0.0001 && As > 0.0 && Ac >= 0.0001) {
        if (Section_Limit_State(q, F, f0, &opt, &lim, 0) && lim.load_factor > 0.0) {
            double gamma = gamma_in;
            if (gamma < 0.0001) {
                const double s[4] = {lim.theta, lim.e0, lim.kappa, lim.omega};
                Design_Safety_Factor(q, s, 0.0, &gamma, nullptr);
            }
            if (lim.load_factor / gamma > 1.0) {
                factor = f0 / (lim.load_factor / gamma);
                done = Section_Limit_State(q, F, factor, &opt, &lim, 0) && lim.load_factor > 0.0;
            }
        }
    }
    if (!done) {
        const DesignLimits limits{f0, fmax, Ac * input[5] * 100.0, gamma_in};
        ReinforcementDesignResult d{};
        if (!Design_Reinforcement_Factor(q, F, &limits, &opt, &d) || (d.design_status & DESIGN_LIMIT_FAILED) ||
            !(d.limit.load_factor > 0.0))
            return false;
        lim = d.limit;
        factor = d.factor;
    }
    const double plane[4] = {lim.theta, lim.e0, lim.kappa, lim.omega};
    result[R_LOAD_FACTOR] = lim.load_factor;
    result[R_FACTOR] = factor;
    return fill_state(q, plane, factor, lim.load_factor, ys, zs, result);
}

bool mode_resultants(Querschnitt* q, const double* input, double* result) {
    double plane[4];
    if (!given_plane(q, input, plane)) return false;
    double r[6] = {};
    if (!Section_Resultants(q, plane, 1.0, r)) return false;
    for (int i = 0; i < 6; i++) result[R_RESULTANTS + i] = r[i];
    if (r[0] == 0.0 && r[3] == 0.0) return true;
    if (r[0] != 0.0 && r[3] != 0.0) result[9] = std::hypot(r[1] - r[4], r[2] - r[5]);
    double axis[3];
    if (!Plane_To_Axis(plane, axis)) return false;
    std::vector<SectionPoint> concrete, steel;
    if (!section_points(q, concrete, (1 << GROUP_AREA) | (1 << GROUP_CIRCLE), true)) return false;
    if (!section_points(q, steel, (1 << GROUP_POINT) | (1 << GROUP_LINE), true)) return false;
    double emin = 1e10, emax = -1e10, yc = 0.0, zc = 0.0, yt = 0.0, zt = 0.0;
    for (const SectionPoint& p : concrete) {
        const double e = strain_at(plane, p.y, p.z);
        if (e < emin) emin = e, yc = p.y, zc = p.z;
    }
    for (const SectionPoint& p : steel) {
        const double e = strain_at(plane, p.y, p.z);
        if (e > emax) emax = e, yt = p.y, zt = p.z;
    }
    if (emin < 0.0 && emax > 0.0) {
    } else if (emax < 0.0) {
        yt = zt = 0.0;
    } else if (emin > 0.0) {
        yc = zc = 0.0;
    } else {
        return false;
    }
    const double psi = axis[0];
    result[10] = std::sin(psi) * (axis[1] - yc) - std::cos(psi) * (axis[2] - zc);
    result[11] = std::sin(psi) * (yt - yc) - std::cos(psi) * (zt - zc);
    return true;
}

} // namespace

int Reset_Current_Querschnitt_State(void) {
    if (!current_set) return 0;
    current = nullptr;
    current_set = 0;
    return 1;
}

int Set_Current_Querschnitt(Querschnitt* section, int reference, int reset) {
    if (reset && current_set) Reset_Current_Querschnitt_State();
    if (!section) return 0;
    current = section;
    current_set = 1;
    moments_about_origin = reference == 1 ? 1 : 0;
    return 1;
}

Querschnitt* Get_Current_Querschnitt(void) { return current_set ? current : nullptr; }

namespace {

int run_current(int mode, const double* input, const Design_Givens* given, double* result) {
    if (!result) return 1;
    std::memset(result, 0, sizeof(double) * CURRENT_RESULT_SIZE);
    Querschnitt* q = Get_Current_Querschnitt();
    if (!q || !input || mode < 1 || mode > 5) return 1;
    Clear_Querschnitt_State(q, XSECTION_NODES_TRANSFORMED | XSECTION_LIMITS_VALID | XSECTION_LAWS_COMPILED |
                                   XSECTION_PLANES_EXAMINED);
    double ys = 0.0, zs = 0.0;
    if (given) ys = given->ys, zs = given->zs;
    else concrete_centroid(q, &ys, &zs);
    // Moments about the centroid of the concrete; given about the origin they are moved there.
    const double n = input[0];
    double my = input[1], mz = input[2];
    if (moments_about_origin) {
        my = input[1] - n * zs;
        mz = input[2] + n * ys;
    }
    // The solvers take moments about the origin.
    const double F[4] = {n, my + zs * n, mz - ys * n, 0.0};
    std::vector<double> out(CURRENT_RESULT_SIZE, 0.0);
    bool ok = false;
    switch (mode) {
    case 1: {
        double plane[4];
        ok = given_plane(q, input, plane) && fill_state(q, plane, 1.0, 0.0, ys, zs, out.data());
        break;
    }
    case 2: ok = mode_strain(q, F, ys, zs, out.data()); break;
    case 3: ok = mode_load_factor(q, F, ys, zs, out.data()); break;
    case 4: ok = mode_design(q, input, F, ys, zs, given, out.data()); break;
    case 5: ok = mode_resultants(q, input, out.data()); break;
    default: break;
    }
    if (!ok) return 1;
    if (mode >= 2 && mode <= 4) {
        out[R_FORCES] = n;
        out[R_FORCES + 1] = my;
        out[R_FORCES + 2] = mz;
    }
    if (mode != 5) {
        out[R_CENTROID] = ys;
        out[R_CENTROID + 1] = zs;
    }
    std::memcpy(result, out.data(), sizeof(double) * CURRENT_RESULT_SIZE);
    return 1;
}

} // namespace

int Calc_Current_Querschnitt(int mode, const double* input, double* result) {
    return run_current(mode, input, nullptr, result);
}

int Calc_Current_Querschnitt_Design(const double* input, double f0, double As, double gamma, double ys, double zs,
                                    double* result) {
    const Design_Givens given{f0, As, gamma, ys, zs};
    return run_current(4, input, &given, result);
}

int Calc_Strain_For_Forces_Default(Querschnitt* section, const double* forces, double* plane) {
    if (!section || !forces || !plane) return 0;
    const CapacitySolverOptions opt = fine_options();
    StrainSolution sol{};
    if (!Solve_Strain_For_Forces_With_Retry(section, forces, 1.0, &opt, &sol, 0)) return 0;
    plane[0] = sol.theta;
    plane[1] = sol.e0;
    plane[2] = sol.kappa;
    plane[3] = sol.omega;
    return 1;
}

int Current_Section_Points(Querschnitt* section, double* y, double* z, int* group_index, int max) {
    if (!section) return 0;
    std::vector<SectionPoint> pts;
    if (!section_points(section, pts, 0xF)) return 0;
    const int count = std::min<int>(static_cast<int>(pts.size()), std::max(max, 0));
    for (int i = 0; i < count; i++) {
        if (y) y[i] = pts[i].y;
        if (z) z[i] = pts[i].z;
        if (group_index) group_index[i] = Find_Querschnittsgruppe_Index(section, pts[i].group);
    }
    return static_cast<int>(pts.size());
}

Querschnitt* Build_Polygon_Querschnitt(int number, int n, const double* y, const double* z, int m,
                                       const double* yb, const double* zb, const double* areas,
                                       const Spannungsdehnungslinie* area_law, const Spannungsdehnungslinie* bar_law) {
    if (n > 2 && (!y || !z || !area_law)) return nullptr;
    if (m > 0 && (!yb || !zb || !areas || !bar_law)) return nullptr;
    Querschnitt* q = New_Querschnitt(number, 0);
    if (!q) return nullptr;
    auto fail = [&]() -> Querschnitt* {
        Release_Querschnitt(q);
        return nullptr;
    };
    Spannungsdehnungslinie* la = New_Spannungsdehnungslinie_From(area_law ? area_law : Find_Spannungsdehnungslinie("B25"));
    if (!la || !Add_Spannungsdehnungslinie(q, la)) {
        if (la) Free_Spannungsdehnungslinie(la);
        return fail();
    }
    Spannungsdehnungslinie* lb =
        New_Spannungsdehnungslinie_From(bar_law ? bar_law : Find_Spannungsdehnungslinie("BSt 500 SA"));
    if (!lb || !Add_Spannungsdehnungslinie(q, lb)) {
        if (lb) Free_Spannungsdehnungslinie(lb);
        return fail();
    }
    if (n > 2) {
        Querschnittsgruppe* g = New_Area_Group(1, la);
        if (!g) return fail();
        if (!Add_Querschnittsgruppe(q, g)) {
            Free_Querschnittsgruppe(g);
            return fail();
        }
        std::vector<Querschnittsknoten*> nodes(n);
        for (int i = 0; i < n; i++) {
            nodes[i] = New_Querschnittsknoten(i + 1, y[i], z[i]);
            if (!nodes[i] || !Add_Querschnittsknoten(q, nodes[i])) {
                if (nodes[i]) Free_Querschnittsknoten(nodes[i]);
                return fail();
            }
        }
        for (int i = 0; i < n; i++) {
            Querschnittskante* e = New_Querschnittskante(i + 1, nodes[i], nodes[(i + 1) % n], 0.0);
            if (!e || !Add_Querschnittskante(q, e)) {
                if (e) Free_Querschnittskante(e);
                return fail();
            }
            if (!Add_Edge_To_Area_Group(g, e)) return fail();
        }
    }
    for (int i = 0; i < m; i++) {
        Querschnittsknoten* k = New_Querschnittsknoten(i + 1, yb[i], zb[i]);
        if (!k || !Add_Querschnittsknoten(q, k)) {
            if (k) Free_Querschnittsknoten(k);
            return fail();
        }
        Querschnittsgruppe* g = New_Point_Group(i + 2, lb);
        if (!g) return fail();
        if (!Add_Querschnittsgruppe(q, g)) {
            Free_Querschnittsgruppe(g);
            return fail();
        }
        if (!Add_To_Point_Group(g, k, areas[i])) return fail();
    }
    return q;
}
