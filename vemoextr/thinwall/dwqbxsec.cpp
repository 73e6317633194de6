// Outline cross-section of the thin-walled section.
#include "vemoextr/thinwall/dwqbxsec.h"

#include "vemoextr/thinwall/dwqbflow.h"
#include "vemoextr/thinwall/dwqbint.h"
#include "vemoextr/thinwall/dwqbres.h"
#include "vemoextr/members/stguete.h"
#include "vemoextr/results/vemonwfc.h"
#include "vemoextr/sections/xdarlimit.h"
#include "vemoextr/sections/xdarstate.h"

#include "vemoextr/sections/querschnitt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

double builtin_law[LINE_BLOCK_SIZE];
bool builtin_built = false;
double cached[5] = {0, 0, 152, 0.0001, 0};
DWQB_Part_Number numbers{0, nullptr};

// Sums of the fit: the section's 3 x 3 area matrix about the origin (A, y, z), the first
// moments of the planes and their square integral.
struct Fit {
    double K[3][3];
    double r[3];
    double b;
};

double det3(const double K[3][3]) {
    return K[0][0] * (K[1][1] * K[2][2] - K[1][2] * K[2][1]) - K[0][1] * (K[1][0] * K[2][2] - K[1][2] * K[2][0]) +
           K[0][2] * (K[1][0] * K[2][1] - K[1][1] * K[2][0]);
}

// Cramer's rule; false for a singular matrix.
bool solve3(const double K[3][3], const double r[3], double x[3]) {
    const double d = det3(K);
    if (d == 0.0) return false;
    for (int c = 0; c < 3; ++c) {
        double M[3][3];
        std::memcpy(M, K, sizeof M);
        for (int i = 0; i < 3; ++i) M[i][c] = r[i];
        x[c] = det3(M) / d;
    }
    return true;
}

// The area matrix of a line (axis integrals t ds) and the first moments of its warping ordinate
// about the shear centre.
void line_terms(const DWQB_Line* l, double K[3][3], double w[3]) {
    const DWQB_Result_Values& v = l->result->values;
    const double M[3][3] = {{v.axis[0], v.axis[1], v.axis[2]}, {v.axis[1], v.axis[3], v.axis[5]}, {v.axis[2], v.axis[5], v.axis[4]}};
    std::memcpy(K, M, sizeof M);
    w[0] = w[1] = w[2] = 0.0;
    const int m = std::max(1, std::min(4, static_cast<int>(l->geometry.segments)));
    for (int k = 0; k < 3; ++k) {
        struct Call {
            const DWQB_Line* l;
            int k;
        } c{l, k};
        auto f = [](double s, void* u) {
            const Call* c = static_cast<Call*>(u);
            double y, z, om = 0.0;
            _Line_Axis_Point(s, &c->l->geometry, &y, &z);
            _Line_Values_At(c->l, s, &om, nullptr);
            const double t = ((1.0 - s) * c->l->tStart + (1.0 + s) * c->l->tEnd) / 2.0;
            return om * t * (c->k == 0 ? 1.0 : (c->k == 1 ? y : z));
        };
        w[k] = l->geometry.length * _Line_Gauss(m, f, &c);
    }
}

void add_to_planes(Querschnitt* q, const double x[3], double factor) {
    for (int i = 0; i < Count_Querschnittsgruppen(q); ++i) {
        Querschnittsgruppe* g = Get_Querschnittsgruppe(q, i);
        Group_Strain_Plane p = g->plane;
        p.e0 = (p.e0 + x[0] * 1e-4) * factor;
        p.ky = (p.ky + x[1] * 0.01) * factor;
        p.kz = (p.kz + x[2] * 0.01) * factor;
        p.flags = GROUP_PLANE_ACTIVE;
        Set_Group_Strain_Plane(g, &p);
    }
}

// The walls' polygons as area groups; false when a record cannot be made.
bool add_walls(Querschnitt* q, const double* law, Fit& fit) {
    DWQB_Result_Node* all = DWQB_Line_Results_Head();
    int32_t node = 0, edge = 0;
    for (int i = 0; i < all->head.count; ++i) {
        const DWQB_Line* l = all->children[i]->line;
        // A wall of the second kind (kind 1 lines) adds no material.
        if (!l || all->children[i]->kind == 2) continue;
        Spannungsdehnungslinie* line = New_Spannungsdehnungslinie(i + 1, 2, "DWQB", law);
        if (!line || !Add_Spannungsdehnungslinie(q, line)) return false;
        Querschnittsgruppe* g = New_Area_Group(i + 1, line);
        if (!g || !Add_Querschnittsgruppe(q, g)) return false;
        Querschnittsknoten *first = nullptr, *last = nullptr;
        auto link = [&](Querschnittsknoten* a, Querschnittsknoten* b) {
            Querschnittskante* e = New_Querschnittskante(++edge, a, b, 0.0);
            return e && Add_Querschnittskante(q, e) && Add_Edge_To_Area_Group(g, e);
        };
        for (const DWQB_Outline_Segment& seg : l->outline) {
            if (!(seg.flags & DWQB_SEG_USED) || (seg.flags & DWQB_SEG_VOID)) continue;
            const int n = std::max(1, 2 * seg.segments);
            if (!first) {
                first = last = New_Querschnittsknoten(++node, seg.ya * 0.01, seg.za * 0.01);
                if (!first || !Add_Querschnittsknoten(q, first)) return false;
            }
            for (int k = 1; k <= n; ++k) {
                double y, z;
                DWQB_Outline_Point(k == n ? 1.0 : k * (2.0 / n) - 1.0, &seg, &y, &z);
                Querschnittsknoten* p = New_Querschnittsknoten(++node, y * 0.01, z * 0.01);
                if (!p || !Add_Querschnittsknoten(q, p) || !link(last, p)) return false;
                last = p;
            }
        }
        if (first && last != first && !link(last, first)) return false;
        // The wall's warping ordinate as the group's own plane: its least-squares fit over the
        // wall, e0 + ky y + kz z, in m2 over metres.
        double K[3][3], w[3], x[3] = {0, 0, 0};
        line_terms(l, K, w);
        bool planar = false;
        if (l->geometry.segments == 0) {
            // A straight wall: the ordinate is linear along it (y and z are dependent there).
            double w1 = 0.0, w2 = 0.0;
            _Line_Values_At(l, -1.0, &w1, nullptr);
            _Line_Values_At(l, 1.0, &w2, nullptr);
            const DWQB_Line_Geometry& G = l->geometry;
            const double gradient = G.length > 0.0 ? (w2 - w1) / G.length : 0.0;
            x[1] = gradient * G.cosChord;
            x[2] = gradient * G.sinChord;
            x[0] = w1 - x[1] * G.ya - x[2] * G.za;
            planar = true;
        } else {
            planar = solve3(K, w, x);
        }
        if (planar) {
            Group_Strain_Plane p{x[0] * 1e-4, x[1] * 0.01, x[2] * 0.01, GROUP_PLANE_ACTIVE, 0};
            Set_Group_Strain_Plane(g, &p);
        }
        for (int a = 0; a < 3; ++a) {
            double Kx = 0.0;
            for (int c = 0; c < 3; ++c) {
                fit.K[a][c] += K[a][c];
                Kx += K[a][c] * x[c];
            }
            fit.r[a] += Kx;
            fit.b += x[a] * Kx;
        }
    }
    return true;
}

} // namespace

extern "C" {

int _Build_Outline_Querschnitt(const double* law) {
    DWQB_State* st = DWQB_Get_State();
    const int slot = law ? 1 : 0;
    const int32_t option = Get_Xsection_Option();
    Set_Xsection_Option(option | XSECTION_USE_GROUP_PLANES);
    auto done = [&](int r) {
        Set_Xsection_Option(option);
        if (!r) st->outlineFailed[slot] = 1;
        return r;
    };
    if (!law) {
        if (!builtin_built) {
            // S235 with the yield strength of the section's largest wall, over gamma_M = 1.1.
            const Steel_Grade* g = Find_Steel_Grade(5);
            const double t = st->currentValues && st->root ? st->root->tmax * 10.0 : 0.0;
            const double f = Get_Steel_Grade_Value(5, t) * 0.9090909090909091;
            Fill_Law_Record(g->E, f, 150.0, f * 0.006666666666666667, builtin_law);
            builtin_built = true;
        }
        law = builtin_law;
    }
    if (st->outlineSection[slot]) Release_Querschnitt(st->outlineSection[slot]);
    st->outlineSection[slot] = nullptr;
    if (!DWQB_Line_Results_Head() || !st->shearCentre) return done(0);
    DWQB_Result_Node* head = DWQB_Section_Head();
    if (!head || !Number_Part(&head->head, &numbers)) return done(0);
    Querschnitt* q = numbers.section;
    Fit fit{};
    if (!add_walls(q, law, fit)) {
        Release_Querschnitt(q);
        return done(0);
    }
    // The planes together: free of mean and of the first moments, their square integral the
    // warping constant.
    double x[3], minus[3] = {-fit.r[0], -fit.r[1], -fit.r[2]};
    double b = fit.b;
    if (solve3(fit.K, minus, x)) {
        add_to_planes(q, x, 1.0);
        b -= x[0] * minus[0] + x[1] * minus[1] + x[2] * minus[2];
    }
    const double a = DWQB_Flow_Iomega();
    if (std::fabs(b - a) > 1e-8 * (std::fabs(a) + std::fabs(b)) && std::fabs(b) > 1e-8 * std::fabs(a)) {
        const double zero[3] = {0, 0, 0};
        add_to_planes(q, zero, std::sqrt(std::fabs(a / b)));
    }
    Update_Querschnitt_State(q, 0);
    st->outlineSection[slot] = q;
    return done(1);
}

Querschnitt* DWQB_Outline_Querschnitt(double p1, double p2, double p3, double p4, double p5) {
    DWQB_State* st = DWQB_Get_State();
    if (!((DWQB_Get_Profile_Record()->options & DWQB_OPT_OUTLINE) || st->outlineFlag)) return nullptr;
    const double p[5] = {p1, p2, p3, p4, p5};
    bool same = true;
    for (int i = 0; i < 5; ++i) same = same && std::fabs(p[i] - cached[i]) <= 1e-8;
    if (same) {
        if (st->outlineFailed[1]) return nullptr;
        if (st->outlineSection[1]) return st->outlineSection[1];
    } else {
        if (st->outlineSection[1]) Release_Querschnitt(st->outlineSection[1]);
        st->outlineSection[1] = nullptr;
        st->outlineFailed[1] = 0;
        std::memcpy(cached, p, sizeof cached);
    }
    const double eu = p3 > 0.0 ? p3 : 150.0;
    double law[LINE_BLOCK_SIZE];
    Fill_Law_Record(10.0 * p2, 10.0 * p1, eu, p4 * 10.0 * p1 * 1000.0 / eu, law);
    if (!_Build_Outline_Querschnitt(law)) return nullptr;
    Querschnitt* q = st->outlineSection[1];
    Querschnitt_Options o{};
    Get_Querschnitt_Options(q, &o);
    o.value = p5;
    if (p5 > 0.0) o.flags |= 1;
    else o.flags &= ~1;
    Set_Querschnitt_Options(q, &o);
    return q;
}

int Number_Part(DWQB_Result_Item*, DWQB_Part_Number* number) {
    if (!number) return 0;
    number->section = New_Querschnitt(++number->counter, 0);
    return number->section ? 1 : 0;
}

int _Section_Limit_Point(Querschnitt* q, double* O, const Querschnitt_Options* P, double N, double a, double b,
                         double t, const double* F, int k) {
    if (!O) return 0;
    O[0] = a, O[1] = b, O[2] = t;
    if (!q || !std::isfinite(N)) return 0;
    const Querschnitt_Options given = P ? *P : Querschnitt_Options{};
    auto options = [&](bool planes) {
        Querschnitt_Options o = given;
        if (planes) o.flags |= XSECTION_OPTION_GROUP_PLANES;
        else o.flags &= ~XSECTION_OPTION_GROUP_PLANES;
        Set_Querschnitt_Options(q, &o);
    };
    // The moment about the reference point grows along the first axis of the section's reference
    // system (k = 0 in the positive sense, 1 in the negative) while N stays; without a normal
    // force all forces scale together.
    const double f[4] = {N, k ? -1.0 : 1.0, 0.0, 0.0}; // kN, kNm
    const CapacitySolverOptions limits = {1e-6, 100};
    const int32_t option = Get_Xsection_Option();
    auto done = [&](int result) {
        Set_Xsection_Option(option);
        Set_Querschnitt_Options(q, &given);
        Set_Section_Safety_Factors(F);
        return result;
    };
    // The limit of the walls alone, without the warping planes of the groups.
    options(false);
    Set_Section_Safety_Factors(nullptr);
    Set_Xsection_Option(option & ~XSECTION_USE_GROUP_PLANES);
    LimitStateResult r{};
    const int ok = N == 0.0 ? Section_Limit_State(q, f, 1.0, &limits, &r, 0)
                            : Section_Limit_State_At_Normal_Force(q, f, 1.0, &limits, &r);
    if (!ok || r.load_factor <= 0.0) return done(0);
    O[3] = static_cast<float>(r.load_factor * 1e6);
    // The neutral axis in the reference system: its direction psi and its point nearest the
    // reference point (m). Where it crosses the line through the reference point across it,
    // along the global axis it meets at the steeper angle.
    const double plane[4] = {r.theta, r.e0, r.kappa, r.omega};
    double axis[3];
    Plane_To_Axis(plane, axis);
    const double ct = std::cos(t), st = std::sin(t);
    const double Fy = a + 100.0 * (ct * axis[1] - st * axis[2]), Fz = b + 100.0 * (st * axis[1] + ct * axis[2]);
    const double ca = std::cos(t + axis[0]), sa = std::sin(t + axis[0]);
    if (std::fabs(ca) >= std::fabs(sa)) O[4] = a, O[5] = Fz + (a - Fy) / ca * sa;
    else O[4] = Fy + (b - Fz) / sa * ca, O[5] = b;
    O[6] = axis[0];
    O[9] = r.kappa, O[10] = r.omega;
    // The stresses of the limit state with the walls' warping planes: its moment and its
    // bimoment per unit of the normal force, which a limit without one does not have.
    if (N == 0.0) return done(1);
    options(true);
    Set_Xsection_Option(option | XSECTION_USE_GROUP_PLANES);
    double R[8] = {};
    if (Calc_Section_Kernel_At(q, plane, 1.0, R)) {
        O[7] = static_cast<float>(R[1] * 1e6 / N);
        O[8] = static_cast<float>(R[3] * 1e8 / N);
    }
    return done(1);
}

int _Section_Limit_Pair(Querschnitt* q, double* O1, double* O2, double N, double a, double b, double t) {
    for (double* O : {O1, O2}) {
        if (!O) continue;
        for (int i = 0; i < DWQB_LIMIT_VALUES; ++i) O[i] = 0.0;
        O[3] = -1.0;
    }
    if (!q) return 0;
    // The limits about the given point, along the given direction: the section's reference
    // system for the two searches.
    const Querschnitt_Reference saved = q->reference;
    Set_Querschnitt_Reference(q, a * 0.01, b * 0.01, t, 0);
    Querschnitt_Options P{};
    Get_Querschnitt_Options(q, &P);
    double factors[4];
    const double* F = Get_Section_Safety_Factors(factors);
    const int one = _Section_Limit_Point(q, O1, &P, N, a, b, t, F, 0);
    const int two = _Section_Limit_Point(q, O2, &P, N, a, b, t, F, 1);
    Set_Querschnitt_Reference_From(q, &saved, 0);
    return one && two;
}

int DWQB_Outline_Limits(double out[8][DWQB_LIMIT_VALUES]) {
    if (!out) return 0;
    for (int k = 0; k < 8; ++k) {
        for (int i = 0; i < DWQB_LIMIT_VALUES; ++i) out[k][i] = 0.0;
        out[k][3] = -1.0;
    }
    DWQB_State* st = DWQB_Get_State();
    if (!((DWQB_Get_Profile_Record()->options & DWQB_OPT_OUTLINE) || st->outlineFlag)) return 0;
    if (st->outlineFailed[0]) return 0;
    if (!st->outlineSection[0] && !_Build_Outline_Querschnitt(nullptr)) return 0;
    const double* G = st->currentValues;
    const double alpha = G ? G[11] : 0.0, yc = G ? G[1] : 0.0, zc = G ? G[2] : 0.0;
    const double dirs[4] = {0.0, M_PI / 2, alpha, alpha + M_PI / 2};
    // The build of the section holds no normal force: the limits are those without one, and the
    // values per unit of it cannot be formed.
    for (int k = 0; k < 4; ++k) _Section_Limit_Pair(st->outlineSection[0], out[k], out[k + 4], 0.0, yc, zc, dirs[k]);
    Write_Verification_Error(6996, 1, "Grenzpunkte des Umrissquerschnitts ohne Normalkraft: Moment und "
                                      "Bimoment je Normalkraft entfallen.");
    return 1;
}
} // extern "C"
