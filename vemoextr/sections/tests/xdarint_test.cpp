#include "vemoextr/sections/xdarint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

struct Section_Guard {
    Querschnitt* q;
    Section_Guard() : q(New_Querschnitt(1, 0)) {}
    ~Section_Guard() { Release_Querschnitt(q); }
};

Spannungsdehnungslinie* add_line(Querschnitt* q, const char* name) {
    Spannungsdehnungslinie* line = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie(name));
    Add_Spannungsdehnungslinie(q, line);
    return line;
}

Querschnittsknoten* add_node(Querschnitt* q, double y, double z) {
    Querschnittsknoten* n = New_Querschnittsknoten(0, y, z);
    Add_Querschnittsknoten(q, n);
    return n;
}

// An area group bounded by the polygon's edges in the order given.
Querschnittsgruppe* add_polygon(Querschnitt* q, Spannungsdehnungslinie* line,
                                const std::vector<std::pair<double, double>>& pts) {
    Querschnittsgruppe* g = New_Area_Group(0, line);
    std::vector<Querschnittsknoten*> nodes;
    for (const auto& p : pts) nodes.push_back(add_node(q, p.first, p.second));
    for (size_t i = 0; i < nodes.size(); i++) {
        Querschnittskante* e = New_Querschnittskante(0, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
        Add_Querschnittskante(q, e);
        Add_Edge_To_Area_Group(g, e);
    }
    Add_Querschnittsgruppe(q, g);
    return g;
}

std::vector<std::pair<double, double>> rectangle(double y0, double z0, double y1, double z1) {
    return {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
}

// Resultant of an area group for the strain e0 + kappa u of its line's law.
std::vector<double> area_resultant(Querschnittsgruppe* g, double e0, double kappa, int mode,
                                   const Group_Strain_Plane* plane = nullptr) {
    std::vector<double> r(RESULTANT_SIZE, 0.0);
    Compiled_Law* law = &g->line->law;
    law->plane[1] = e0;
    law->plane[2] = kappa;
    for (int i = 0; i < Count_Area_Group_Edges(g); i++) {
        const Querschnittskante* e = Get_Area_Group_Edge(g, i);
        EXPECT_EQ(Integrate_Area_Edge(plane, law, e->start, e->end, 1.0, r.data(), mode), 1);
    }
    return r;
}

double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

// sigma = 200000 eps on a single linear segment.
Compiled_Law elastic_law(double e0, double kappa) {
    Compiled_Law law{};
    law.plane[1] = e0;
    law.plane[2] = kappa;
    law.count = 1;
    law.segments[0] = {0, XSECTION_UNBOUNDED, 0, 0, 0, 200000, 1, 1, 1};
    return law;
}

TEST(Xdarint, UnitSquareAreaAndFirstMoments) {
    Section_Guard g;
    Spannungsdehnungslinie* c = add_line(g.q, "C20/25");
    Querschnittsgruppe* ccw = add_polygon(g.q, c, rectangle(0, 0, 1, 1));
    Querschnittsgruppe* cw = add_polygon(g.q, c, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    Update_Querschnitt_State(g.q, 0);
    double v[SECTION_VALUE_SIZE] = {};
    ASSERT_EQ(Calc_Group_Values(g.q, ccw, 1, v), 1);
    EXPECT_NEAR(v[0], 1.0, 1e-15);
    EXPECT_NEAR(v[1], 0.5, 1e-15);
    EXPECT_NEAR(v[2], 0.5, 1e-15);
    EXPECT_EQ(v[3], 0.0); // mode 1 stops after the first pass
    double w[SECTION_VALUE_SIZE] = {};
    ASSERT_EQ(Calc_Group_Values(g.q, cw, 1, w), 1);
    EXPECT_NEAR(w[0], -1.0, 1e-15);
    EXPECT_NEAR(w[1], -0.5, 1e-15);
    EXPECT_NEAR(w[2], -0.5, 1e-15);
}

TEST(Xdarint, OneBarWithALinearLaw) {
    Section_Guard g;
    Spannungsdehnungslinie* s = add_line(g.q, "BSt 500 S");
    Querschnittsgruppe* bars = New_Point_Group(1, s);
    Add_Querschnittsgruppe(g.q, bars);
    Add_To_Point_Group(bars, add_node(g.q, 0.2, 0.05), 1e-4);
    Update_Querschnitt_State(g.q, 0);
    const Compiled_Law law = elastic_law(0.001, 0.01);
    double r[RESULTANT_SIZE] = {};
    ASSERT_EQ(Integrate_Point_Group(nullptr, &law, bars->items, 1.0, r, INTEGRATE_TANGENT), 1);
    // eps = 0.001 + 0.01 * 0.2 = 0.003; F0 = 1e-4 * 200000 * 0.003.
    EXPECT_NEAR(r[0], 0.06, 1e-15);
    EXPECT_NEAR(r[1], 0.06 * 0.05, 1e-15);
    EXPECT_NEAR(r[2], -0.2 * 0.06, 1e-15);
    EXPECT_NEAR(r[2], -0.012, 1e-15);
    const double D = 200000 * 1e-4, u = 0.2, v = 0.05;
    const double expect[12] = {D, D * v, -D * u, 0, D * u, D * u * v, -D * u * u, 0, D * v, D * v * v, -D * v * u, 0};
    for (int i = 0; i < 12; i++) EXPECT_NEAR(r[4 + i], expect[i], 1e-12) << i;
    for (int i : {3, 16, 17, 18, 19}) EXPECT_EQ(r[i], 0.0);

    // A bar above the last segment end, or in a stress-free segment, adds nothing.
    Compiled_Law cut = law;
    cut.segments[0].eps_to = 0.002;
    double none[RESULTANT_SIZE] = {};
    Integrate_Point_Group(nullptr, &cut, bars->items, 1.0, none, INTEGRATE_TANGENT);
    EXPECT_EQ(none[0], 0.0);

    // With an active group plane the fourth column and row are filled.
    const int32_t saved = Get_Xsection_Option();
    Set_Xsection_Option(XSECTION_USE_GROUP_PLANES);
    const Group_Strain_Plane gp = {0.5, 2.0, -4.0, GROUP_PLANE_ACTIVE, 0};
    double rg[RESULTANT_SIZE] = {};
    Integrate_Point_Group(&gp, &law, bars->items, 2.0, rg, INTEGRATE_TANGENT);
    Set_Xsection_Option(saved);
    const double eg = 0.5 + 2.0 * u - 4.0 * v;
    EXPECT_NEAR(rg[0], 0.12, 1e-15);
    EXPECT_NEAR(rg[3], 0.12 * eg, 1e-15);
    EXPECT_NEAR(rg[7], 2 * D * eg, 1e-12);
    EXPECT_NEAR(rg[16], -2 * D * eg, 1e-12);
    EXPECT_NEAR(rg[19], -2 * D * eg * eg, 1e-12);
}

// The parabola-rectangle block of EN 1992-1-1 3.1.7: a 0.3 x 0.5 rectangle of C20/25 with
// -3.5 mm/m at one edge and 0 at mid-depth: alpha_R = 17/21, k_a = 99/238.
TEST(Xdarint, RectangleStressBlockOfConcrete) {
    Section_Guard g;
    Spannungsdehnungslinie* c = add_line(g.q, "C20/25");
    // u runs over the depth 0.5, v over the width 0.3.
    Querschnittsgruppe* rect = add_polygon(g.q, c, rectangle(0, 0, 0.5, 0.3));
    ASSERT_EQ(Update_Querschnitt_State(g.q, 0), 1);

    std::vector<double> uniform = area_resultant(rect, -3.0, 0.0, 0);
    EXPECT_NEAR(uniform[0], -3000.0, 1e-9);

    const double kappa = 3.5 / 0.25;
    std::vector<double> r = area_resultant(rect, -3.5, kappa, INTEGRATE_TANGENT);
    const double N = -(17.0 / 21.0) * 20000 * 0.3 * 0.25;
    EXPECT_NEAR(N, -1214.286, 1e-3);
    EXPECT_LE(rel(r[0], N), 1e-9);
    const double a = -r[2] / r[0]; // distance of the resultant from the compressed edge u = 0
    EXPECT_LE(rel(a, 99.0 / 238.0 * 0.25), 1e-9);
    EXPECT_NEAR(a, 0.103992, 1e-6);
    EXPECT_LE(rel(r[1], N * 0.15), 1e-9); // the width is symmetric about v = 0.15

    // Tangent: int D dA = b / kappa (sigma(0) - sigma(-3.5)).
    EXPECT_LE(rel(r[4], 0.3 / kappa * 20000), 1e-9);
    // And every tangent term against a central difference of the forces.
    const double h = 1e-6;
    std::vector<double> p = area_resultant(rect, -3.5 + h, kappa, 0);
    std::vector<double> m = area_resultant(rect, -3.5 - h, kappa, 0);
    std::vector<double> pk = area_resultant(rect, -3.5, kappa + h, 0);
    std::vector<double> mk = area_resultant(rect, -3.5, kappa - h, 0);
    for (int i = 0; i < 3; i++) {
        EXPECT_LE(rel(r[4 + i], (p[i] - m[i]) / (2 * h)), 1e-6) << i;  // d F / d e0
        EXPECT_LE(rel(r[8 + i], (pk[i] - mk[i]) / (2 * h)), 1e-6) << i; // d F / d kappa
    }
    EXPECT_LE(rel(r[12], r[5]), 1e-12); // int D v twice
    EXPECT_LE(rel(r[14], -r[9]), 1e-12); // int D u v twice
}

// Closed forms of the chord integrals of a disc: J_k(s) = int s^k sqrt(r^2 - s^2) ds.
struct Disc_Strips {
    double r;
    double w(double s) const { return std::sqrt(std::fmax(r * r - s * s, 0.0)); }
    double J0(double s) const { return (s * w(s) + r * r * std::asin(s / r)) / 2; }
    double J1(double s) const { return -std::pow(w(s), 3) / 3; }
    double J2(double s) const {
        return (s * (2 * s * s - r * r) * w(s) + std::pow(r, 4) * std::asin(s / r)) / 8;
    }
    double J3(double s) const { return -std::pow(w(s), 3) * (2 * r * r + 3 * s * s) / 15; }
};

TEST(Xdarint, DiscStripClosedFormsAreRight) {
    const Disc_Strips d{0.3};
    const double h = 1e-6;
    for (double s : {-0.25, -0.1, 0.0, 0.17}) {
        const double w = d.w(s);
        EXPECT_NEAR((d.J0(s + h) - d.J0(s - h)) / (2 * h), w, 1e-8);
        EXPECT_NEAR((d.J1(s + h) - d.J1(s - h)) / (2 * h), s * w, 1e-8);
        EXPECT_NEAR((d.J2(s + h) - d.J2(s - h)) / (2 * h), s * s * w, 1e-8);
        EXPECT_NEAR((d.J3(s + h) - d.J3(s - h)) / (2 * h), s * s * s * w, 1e-8);
    }
    EXPECT_NEAR(2 * (d.J2(0.3) - d.J2(-0.3)), PI * std::pow(0.3, 4) / 4, 1e-15);
}

// The second moments of a disc come out as pi r^4 / 4 (plus the parallel-axis terms).
TEST(Xdarint, DiscSecondMomentsAreExact) {
    Section_Guard g;
    Spannungsdehnungslinie* c = add_line(g.q, "C20/25");
    const double r = 0.2, uc = 0.3, vc = -0.1;
    Querschnittsgruppe* disc = New_Circle_Group(1, c, add_node(g.q, uc, vc), r);
    Add_Querschnittsgruppe(g.q, disc);
    Update_Querschnitt_State(g.q, 0);
    double v[SECTION_VALUE_SIZE] = {};
    ASSERT_EQ(Calc_Group_Values(g.q, disc, 1000, v), 1);
    const double A = PI * r * r, I = PI * std::pow(r, 4) / 4;
    EXPECT_LE(rel(v[0], A), 1e-12);
    EXPECT_LE(rel(v[1], uc * A), 1e-12);
    EXPECT_LE(rel(v[2], vc * A), 1e-12);
    EXPECT_LE(rel(v[4], I + uc * uc * A), 1e-9);
    EXPECT_LE(rel(v[3], I + vc * vc * A), 1e-9);
    EXPECT_LE(rel(v[5], uc * vc * A), 1e-9);
    // About its own centre: 0.7854 r^4, not the 0.7723 r^4 of a single five-point rule.
    EXPECT_LE(rel((v[4] - uc * uc * A) / std::pow(r, 4), PI / 4), 1e-9);
    // The section's axes and nodes are restored.
    EXPECT_EQ(g.q->reference.phi, 0.0);
    EXPECT_EQ(disc->centre->yt, uc);
    EXPECT_EQ(disc->centre->zt, vc);

    // A hole of radius -0.1 subtracts its disc.
    Querschnittsgruppe* hole = New_Circle_Group(2, c, add_node(g.q, 0, 0), -0.1);
    Add_Querschnittsgruppe(g.q, hole);
    Update_Querschnitt_State(g.q, XSECTION_NODES_TRANSFORMED);
    double h[SECTION_VALUE_SIZE] = {};
    ASSERT_EQ(Calc_Group_Values(g.q, hole, 1, h), 1);
    EXPECT_LE(rel(h[0], -PI * 0.01), 1e-12);
    // Radius 0 contributes nothing.
    Set_Circle_Group_Radius(hole, 0.0);
    double z[SECTION_VALUE_SIZE] = {};
    ASSERT_EQ(Calc_Group_Values(g.q, hole, 1000, z), 1);
    EXPECT_EQ(z[0], 0.0);
}

// A disc of C20/25 compressed to -3.5 at its top fibre and free of strain at its centre: the
// pieces cut at -2 mm/m are integrated against the chord closed forms.
TEST(Xdarint, DiscStressBlockAgainstClosedForm) {
    Section_Guard g;
    Spannungsdehnungslinie* c = add_line(g.q, "C20/25");
    const double r = 0.25, uc = 0.1, vc = 0.4, fc = 20000;
    Querschnittsgruppe* disc = New_Circle_Group(1, c, add_node(g.q, uc, vc), r);
    Add_Querschnittsgruppe(g.q, disc);
    Update_Querschnitt_State(g.q, 0);
    const double kappa = 3.5 / r, e0 = -kappa * uc; // eps = 3.5 s / r with s = u - uc
    c->law.plane[1] = e0;
    c->law.plane[2] = kappa;
    double res[RESULTANT_SIZE] = {};
    ASSERT_EQ(Integrate_Circle_Group(&c->law, disc, res, 1.0, INTEGRATE_TANGENT), 1);

    // s from -r to s1 (eps = -2) at -fc; from s1 to 0 the parabola -fc (2 k s - k^2 s^2),
    // k = -1.75 / r; nothing above.
    const Disc_Strips d{r};
    const double s1 = -2.0 * r / 3.5, k = -1.75 / r;
    const double n_rect = -fc * 2 * (d.J0(s1) - d.J0(-r));
    const double n_par = -fc * 2 * (2 * k * (d.J1(0) - d.J1(s1)) - k * k * (d.J2(0) - d.J2(s1)));
    const double m_rect = -fc * 2 * (d.J1(s1) - d.J1(-r));
    const double m_par = -fc * 2 * (2 * k * (d.J2(0) - d.J2(s1)) - k * k * (d.J3(0) - d.J3(s1)));
    const double N = n_rect + n_par, Ms = m_rect + m_par; // int sigma, int sigma s
    EXPECT_LE(rel(res[0], N), 1e-9);
    EXPECT_LE(rel(-res[2], Ms + uc * N), 1e-9);
    EXPECT_LE(rel(res[1], vc * N), 1e-9);

    // The tangent terms against central differences of the forces.
    const double h = 1e-6;
    auto forces = [&](double de0, double dk) {
        std::vector<double> f(RESULTANT_SIZE, 0.0);
        c->law.plane[1] = e0 + de0;
        c->law.plane[2] = kappa + dk;
        Integrate_Circle_Group(&c->law, disc, f.data(), 1.0, 0);
        return f;
    };
    const auto p = forces(h, 0), m = forces(-h, 0), pk = forces(0, h), mk = forces(0, -h);
    for (int i = 0; i < 3; i++) {
        EXPECT_LE(rel(res[4 + i], (p[i] - m[i]) / (2 * h)), 1e-6) << i;
        EXPECT_LE(rel(res[8 + i], (pk[i] - mk[i]) / (2 * h)), 1e-6) << i;
    }
    // int D v^2 over the disc: no difference gives it, so a fine strip sum does.
    double dvv = 0;
    const int n = 200000;
    for (int i = 0; i < n; i++) {
        const double s = -r + (i + 0.5) * r / n; // the stressed half, s < 0
        const double eps = 3.5 * s / r;
        const double slope = eps < -2 ? 0.0 : -fc * (2.0 / -2.0) * (1 - eps / -2.0);
        const double hw = d.w(s);
        dvv += slope * (2 * hw * vc * vc + 2.0 / 3.0 * hw * hw * hw) * r / n;
    }
    EXPECT_LE(rel(res[13], dvv), 1e-6);
    for (int i : {3, 7, 11, 15, 16, 17, 18, 19}) EXPECT_EQ(res[i], 0.0);

    // A uniform strain in the constant segment uses the exact strip formulas.
    c->law.plane[1] = -3.0;
    c->law.plane[2] = 0.0;
    double u[RESULTANT_SIZE] = {};
    Integrate_Circle_Group(&c->law, disc, u, 1.0, 0);
    EXPECT_LE(rel(u[0], -fc * PI * r * r), 1e-12);
    EXPECT_LE(rel(-u[2], -fc * PI * r * r * uc), 1e-12);
}

TEST(Xdarint, LineGroupEdges) {
    Section_Guard g;
    Spannungsdehnungslinie* c = add_line(g.q, "C20/25");
    Querschnittsgruppe* thin = New_Line_Group(1, c);
    Add_Querschnittsgruppe(g.q, thin);
    Querschnittsknoten* a = add_node(g.q, 0.2, 0.0);
    Querschnittsknoten* b = add_node(g.q, 0.2, 1.0);
    Querschnittskante* vertical = New_Querschnittskante(1, b, a, 0.0);
    Add_Querschnittskante(g.q, vertical);
    Add_To_Line_Group(thin, vertical, 0.01);
    Update_Querschnitt_State(g.q, 0);

    // The whole edge at one strain: sigma = 200000 * 0.003 = 600.
    Compiled_Law law = elastic_law(0.001, 0.01);
    double r[RESULTANT_SIZE] = {};
    ASSERT_EQ(Integrate_Line_Group(&law, thin->items, r, 1.0), 1);
    EXPECT_NEAR(r[0], 6.0, 1e-12);
    EXPECT_NEAR(r[1], 3.0, 1e-12);
    EXPECT_NEAR(r[2], -1.2, 1e-12);

    // A sloped edge through the stress block: N = t L/du int sigma du.
    Querschnittsgruppe* sloped = New_Line_Group(2, c);
    Add_Querschnittsgruppe(g.q, sloped);
    Querschnittskante* diag = New_Querschnittskante(2, add_node(g.q, 0.5, 0.5), add_node(g.q, 0, 0), 0.0);
    Add_Querschnittskante(g.q, diag);
    Add_To_Line_Group(sloped, diag, 0.02);
    Update_Querschnitt_State(g.q, XSECTION_NODES_TRANSFORMED);
    c->law.plane[1] = -3.5;
    c->law.plane[2] = 14.0;
    double s[RESULTANT_SIZE] = {};
    ASSERT_EQ(Integrate_Line_Group(&c->law, sloped->items, s, 2.0), 1);
    const double N = 2.0 * 0.02 * std::sqrt(2.0) * (-17.0 / 6.0 * 20000) / 14.0;
    EXPECT_LE(rel(s[0], N), 1e-9);
    EXPECT_LE(rel(-s[2] / s[0], 99.0 / 238.0 * 0.25), 1e-9);
    EXPECT_LE(rel(s[1], -s[2]), 1e-12); // v = u along the diagonal
    for (int i = 3; i < RESULTANT_SIZE; i++) EXPECT_EQ(s[i], 0.0);
}

TEST(Xdarint, GroupValuesOfARectangle) {
    Section_Guard g;
    Spannungsdehnungslinie* c = add_line(g.q, "C20/25");
    Querschnittsgruppe* centred = add_polygon(g.q, c, rectangle(-0.15, -0.25, 0.15, 0.25));
    Querschnittsgruppe* shifted = add_polygon(g.q, c, rectangle(0.85, 1.75, 1.15, 2.25));
    Update_Querschnitt_State(g.q, 0);
    double v[SECTION_VALUE_SIZE] = {};
    v[9] = 42;
    ASSERT_EQ(Calc_Group_Values(g.q, centred, 2, v), 1);
    EXPECT_NEAR(v[0], 0.15, 1e-15);
    EXPECT_NEAR(v[1], 0.0, 1e-15);
    EXPECT_NEAR(v[2], 0.0, 1e-15);
    EXPECT_LE(rel(v[3], 0.3 * std::pow(0.5, 3) / 12), 1e-12);
    EXPECT_LE(rel(v[3], 0.003125), 1e-12);
    EXPECT_LE(rel(v[4], 0.001125), 1e-12);
    EXPECT_NEAR(v[5], 0.0, 1e-15);
    EXPECT_EQ(v[9], 42); // mode 2 stops before the group plane

    double s[SECTION_VALUE_SIZE] = {};
    ASSERT_EQ(Calc_Group_Values(g.q, shifted, 1000, s), 1);
    EXPECT_LE(rel(s[1], 0.15), 1e-12);
    EXPECT_LE(rel(s[2], 0.3), 1e-12);
    EXPECT_LE(rel(s[3], 0.003125 + 0.15 * 4), 1e-12);
    EXPECT_LE(rel(s[4], 0.001125 + 0.15), 1e-12);
    EXPECT_LE(rel(s[5], 0.15 * 2), 1e-12);
    EXPECT_EQ(s[9], 0.0); // no group plane

    // In turned axes the polar moment stays; the axes and nodes come back afterwards.
    Set_Querschnitt_Reference(g.q, 0, 0, 0.3, 0);
    Update_Querschnitt_State(g.q, 0);
    const double yt = Get_Querschnittsknoten(g.q, 0)->yt;
    double t[SECTION_VALUE_SIZE] = {};
    Calc_Group_Values(g.q, centred, 1000, t);
    EXPECT_LE(rel(t[3] + t[4], 0.003125 + 0.001125), 1e-12);
    const double c2 = std::cos(0.6), s2 = std::sin(0.6);
    EXPECT_LE(rel(t[4], (0.001125 + 0.003125) / 2 + (0.001125 - 0.003125) / 2 * c2), 1e-12);
    EXPECT_LE(rel(t[5], (0.001125 - 0.003125) / 2 * -s2), 1e-12);
    EXPECT_EQ(g.q->reference.phi, 0.3);
    EXPECT_EQ(Get_Querschnittsknoten(g.q, 0)->yt, yt);

    // A group factor scales everything; factor 0 is skipped.
    Set_Querschnitt_Reference(g.q, 0, 0, 0, 0);
    Update_Querschnitt_State(g.q, 0);
    centred->parameters.factor = 0.5;
    double f[SECTION_VALUE_SIZE] = {};
    Calc_Group_Values(g.q, centred, 1000, f);
    EXPECT_LE(rel(f[0], 0.075), 1e-12);
    EXPECT_LE(rel(f[3], 0.0015625), 1e-12);
    centred->parameters.factor = 0.0;
    double zero[SECTION_VALUE_SIZE] = {};
    EXPECT_EQ(Calc_Group_Values(g.q, centred, 1000, zero), 1);
    EXPECT_EQ(zero[0], 0.0);
}

// With an active group plane the fourth pass adds int eps_G^2.
TEST(Xdarint, GroupPlaneSquareIntegral) {
    Section_Guard g;
    Spannungsdehnungslinie* c = add_line(g.q, "C20/25");
    Querschnittsgruppe* rect = add_polygon(g.q, c, rectangle(-0.15, -0.25, 0.15, 0.25));
    Querschnittsgruppe* bars = New_Point_Group(2, c);
    Add_Querschnittsgruppe(g.q, bars);
    Add_To_Point_Group(bars, add_node(g.q, 0.1, -0.2), 2e-4);
    Add_To_Point_Group(bars, add_node(g.q, -0.1, 0.2), 3e-4);
    Update_Querschnitt_State(g.q, 0);
    const int32_t saved = Get_Xsection_Option();
    Set_Xsection_Option(XSECTION_USE_GROUP_PLANES);
    const struct {
        Group_Strain_Plane plane;
        double area; // int (e0 + ky y + kz z)^2 over the rectangle
    } cases[] = {
        {{1.0, 0.0, 2.0, GROUP_PLANE_ACTIVE, 0}, 0.15 + 4 * 0.003125},
        {{0.5, 1.0, 2.0, GROUP_PLANE_ACTIVE, 0}, 0.25 * 0.15 + 0.001125 + 4 * 0.003125},
        {{0.0, -3.0, 0.0, GROUP_PLANE_ACTIVE, 0}, 9 * 0.001125},
    };
    for (const auto& cs : cases) {
        Set_Group_Strain_Plane(rect, &cs.plane);
        Set_Group_Strain_Plane(bars, &cs.plane);
        double v[SECTION_VALUE_SIZE] = {};
        ASSERT_EQ(Calc_Group_Values(g.q, rect, 1000, v), 1);
        EXPECT_LE(rel(v[9], cs.area), 1e-12) << cs.area;
        EXPECT_LE(rel(v[3], 0.003125), 1e-12);
        double b[SECTION_VALUE_SIZE] = {};
        ASSERT_EQ(Calc_Group_Values(g.q, bars, 1000, b), 1);
        const auto eg = [&](double y, double z) { return cs.plane.e0 + cs.plane.ky * y + cs.plane.kz * z; };
        const double bar_sum = 2e-4 * std::pow(eg(0.1, -0.2), 2) + 3e-4 * std::pow(eg(-0.1, 0.2), 2);
        EXPECT_LE(rel(b[9], bar_sum), 1e-12);
        EXPECT_EQ(g.q->reference.phi, 0.0);
    }
    // Without the option bit the pass does not run.
    Set_Xsection_Option(0);
    double v[SECTION_VALUE_SIZE] = {};
    Calc_Group_Values(g.q, rect, 1000, v);
    EXPECT_EQ(v[9], 0.0);
    Set_Xsection_Option(saved);
}

TEST(Xdarint, GroupExtentAlongU) {
    Section_Guard g;
    Spannungsdehnungslinie* c = add_line(g.q, "C20/25");
    Querschnittsgruppe* rect = add_polygon(g.q, c, rectangle(-0.15, -0.25, 0.35, 0.25));
    Querschnittsgruppe* bars = New_Point_Group(2, c);
    Add_Querschnittsgruppe(g.q, bars);
    Querschnittsgruppe* disc = New_Circle_Group(3, c, add_node(g.q, 1.0, 0.0), 0.2);
    Add_Querschnittsgruppe(g.q, disc);
    Querschnittsgruppe* thin = New_Line_Group(4, c);
    Add_Querschnittsgruppe(g.q, thin);
    Add_To_Line_Group(thin, Get_Area_Group_Edge(rect, 0), 0.01);
    Update_Querschnitt_State(g.q, 0);
    double lo = 0, hi = 0;
    EXPECT_EQ(Group_U_Extent(rect, &lo, &hi), 1);
    EXPECT_EQ(lo, -0.15);
    EXPECT_EQ(hi, 0.35);
    EXPECT_EQ(Group_U_Extent(bars, &lo, &hi), 0); // empty
    Add_To_Point_Group(bars, add_node(g.q, 0.7, 3.0), 1e-4);
    Update_Querschnitt_State(g.q, XSECTION_NODES_TRANSFORMED);
    EXPECT_EQ(Group_U_Extent(bars, &lo, &hi), 1);
    EXPECT_EQ(lo, 0.7);
    EXPECT_EQ(hi, 0.7);
    EXPECT_EQ(Group_U_Extent(disc, &lo, &hi), 1);
    EXPECT_DOUBLE_EQ(lo, 0.8);
    EXPECT_DOUBLE_EQ(hi, 1.2);
    EXPECT_EQ(Group_U_Extent(thin, &lo, &hi), 1);
    EXPECT_EQ(lo, -0.15);
    EXPECT_EQ(hi, 0.35);
    Set_Circle_Group_Radius(disc, -0.2);
    EXPECT_EQ(Group_U_Extent(disc, &lo, &hi), 0);
    EXPECT_EQ(Group_U_Extent(nullptr, &lo, &hi), 0);
}

TEST(Xdarint, BadInputContributesNothing) {
    double r[RESULTANT_SIZE] = {};
    Compiled_Law empty{};
    EXPECT_EQ(Integrate_Point_Group(nullptr, nullptr, nullptr, 1, r, 0), 0);
    EXPECT_EQ(Integrate_Point_Group(nullptr, &empty, nullptr, 1, r, 0), 1);
    EXPECT_EQ(Integrate_Line_Group(nullptr, nullptr, r, 1), 0);
    EXPECT_EQ(Integrate_Circle_Group(&empty, nullptr, r, 1, 0), 0);
    EXPECT_EQ(Integrate_Area_Edge(nullptr, &empty, nullptr, nullptr, 1, r, 0), 0);
    Querschnittsknoten* a = New_Querschnittsknoten(1, 0, 0);
    Querschnittsknoten* b = New_Querschnittsknoten(2, 1, 1);
    EXPECT_EQ(Integrate_Area_Edge(nullptr, &empty, a, b, 1, r, INTEGRATE_TANGENT), 1);
    // An edge at one u contributes nothing to an area.
    Querschnittsknoten* c = New_Querschnittsknoten(3, 0, 5);
    EXPECT_EQ(Integrate_Area_Edge(nullptr, Unit_Stress_Law(), a, c, 1, r, INTEGRATE_TANGENT), 1);
    for (double x : r) EXPECT_EQ(x, 0.0);
    Querschnitt* q = New_Querschnitt(1, 0);
    Querschnittsgruppe* g = New_Point_Group(1, Find_Spannungsdehnungslinie("B25"));
    g->kind = 7;
    double v[SECTION_VALUE_SIZE] = {};
    EXPECT_EQ(Calc_Group_Values(q, g, 1000, v), 0);
    g->kind = GROUP_POINT;
    EXPECT_EQ(Calc_Group_Values(q, g, 1000, v), 1); // no items
    EXPECT_EQ(v[0], 0.0);
    Free_Querschnittsgruppe(g);
    Release_Querschnitt(q);
    for (auto* n : {a, b, c}) Free_Querschnittsknoten(n);
}

} // namespace
