// Section values and evaluation of the general section, against closed forms, hand
// calculations, central differences and a brute-force integration over a fine grid.
#include "vemoextr/sections/xdareval.h"

#include "vemoextr/sections/tests/xdarsection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

// The parabola-rectangle block of C20/25 on the 0.3 x 0.5 rectangle under -3.5 at z = 0.25
// and 0 at z = 0: N = -alpha_R fc b x with alpha_R = 17/21, its point k_a x = 99/238 x from
// the compressed edge.
const double BLOCK_N = -(17.0 / 21.0) * 20000.0 * 0.3 * 0.25;
const double BLOCK_Z = 0.25 - 99.0 / 238.0 * 0.25;
const double BLOCK_PLANE[4] = {3.0 * PI / 2.0, 0.0, 14.0, 0.0}; // eps = -14 z
const double STEEL_SHARE = 12.56e-4 / (0.15 + 12.56e-4);

std::vector<double> evaluate(Querschnitt* q, const double* polar, double scale = 1.0) {
    std::vector<double> r(RESULTANT_SIZE, 0.0);
    EXPECT_EQ(Calc_Section_Full(q, polar, scale, r.data()), 1);
    return r;
}

double tangent(const std::vector<double>& r, int resultant, int value) { return r[4 + 4 * value + resultant]; }

std::vector<double> at_cartesian(Querschnitt* q, const double* cart) {
    double polar[4];
    Plane_To_Polar(cart, polar);
    return evaluate(q, polar);
}

// The tangent against central differences of the resultants in the Cartesian plane values
// (e0, ky, kz and, with n = 4, omega), relative to the largest entry of each column.
void expect_tangent_matches_differences(Querschnitt* q, const double* polar, int n, double tol) {
    double cart[4];
    Plane_To_Cartesian(polar, cart);
    const std::vector<double> r = evaluate(q, polar);
    for (int j = 0; j < n; j++) {
        const double h = 1e-5;
        double plus[4], minus[4];
        for (int k = 0; k < 4; k++) plus[k] = minus[k] = cart[k];
        plus[j] += h;
        minus[j] -= h;
        const std::vector<double> a = at_cartesian(q, plus), b = at_cartesian(q, minus);
        double scale = 0.0;
        for (int i = 0; i < n; i++) scale = std::max(scale, std::fabs(tangent(r, i, j)));
        for (int i = 0; i < n; i++) {
            const double diff = (a[i] - b[i]) / (2.0 * h);
            EXPECT_NEAR(tangent(r, i, j), diff, tol * scale) << "resultant " << i << " value " << j;
        }
    }
}

// Midpoint sums of sigma, sigma z, -sigma y and sigma eps_G over a rectangle of one group,
// with the strain and stress the law gives at each point (the kernels are not used).
std::vector<double> brute_rectangle(Querschnitt* q, Querschnittsgruppe* g, const double* polar, double y0,
                                    double z0, double y1, double z1, int cells) {
    std::vector<double> f(4, 0.0);
    const double dy = (y1 - y0) / cells, dz = (z1 - z0) / cells;
    for (int i = 0; i < cells; i++)
        for (int k = 0; k < cells; k++) {
            const double y = y0 + (i + 0.5) * dy, z = z0 + (k + 0.5) * dz;
            double eps, sigma;
            Group_Point_Strain_Stress(q, g, polar, y, z, &eps, &sigma);
            const double w = sigma * dy * dz;
            f[0] += w;
            f[1] += w * z;
            f[2] -= w * y;
            f[3] += w * Group_Plane_Strain_At(&g->plane, y, z);
        }
    return f;
}

TEST(Xdareval, SectionValues) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> outline;
        double A, ys, zs, I1, I2, alpha;
    };
    const double c = std::cos(PI / 6.0), s = std::sin(PI / 6.0);
    std::vector<std::pair<double, double>> turned;
    for (const auto& p : test_rectangle(-0.15, -0.25, 0.15, 0.25))
        turned.push_back({c * p.first - s * p.second, s * p.first + c * p.second});
    // L of legs 0.3 x 0.1: A 0.03 + 0.02, centroid (0.0045 + 0.001) / 0.05 = 0.11; about the
    // centroid Iyy = Izz = 9.6667e-4 - 0.05 0.11^2 = 3.6167e-4, Iyz = 4.25e-4 - 6.05e-4 =
    // -1.8e-4, so the principal moments are 3.6167e-4 +- 1.8e-4 at pi/4.
    const double Ic = 0.3 * 0.001 / 3.0 + 0.1 * (0.027 - 0.001) / 3.0 - 0.05 * 0.11 * 0.11;
    const Case cases[] = {
        {"rectangle", test_rectangle(-0.15, -0.25, 0.15, 0.25), 0.15, 0, 0, 0.3 * 0.125 / 12.0,
         0.5 * 0.027 / 12.0, 0.0},
        {"L", {{0, 0}, {0.3, 0}, {0.3, 0.1}, {0.1, 0.1}, {0.1, 0.3}, {0, 0.3}}, 0.05, 0.11, 0.11, Ic + 1.8e-4,
         Ic - 1.8e-4, PI / 4.0},
        // Turned by 30 degrees: Iyy' = 0.002625, Izz' = 0.001625, Iyz' = -cs 0.002, so the
        // principal moments come back with alpha = pi/6.
        {"turned", turned, 0.15, 0, 0, 0.003125, 0.001125, PI / 6.0},
        {"shifted", test_rectangle(1.0, 2.0, 1.3, 2.5), 0.15, 1.15, 2.25, 0.003125, 0.001125, 0.0},
    };
    for (const Case& k : cases) {
        Test_Section t;
        t.polygon(t.line("C20/25"), k.outline);
        double v[SECTION_VALUE_SIZE];
        ASSERT_EQ(Calc_Querschnitt_Values(t.q, SELECT_ALL_GROUPS, 0, v), 1) << k.name;
        EXPECT_NEAR(v[0], k.A, 1e-12) << k.name;
        EXPECT_NEAR(v[1], k.ys, 1e-12) << k.name;
        EXPECT_NEAR(v[2], k.zs, 1e-12) << k.name;
        EXPECT_NEAR(v[6], k.I1, 1e-12) << k.name;
        EXPECT_NEAR(v[7], k.I2, 1e-12) << k.name;
        EXPECT_NEAR(v[8], k.alpha, 1e-9) << k.name;
    }
    EXPECT_NEAR(Ic, 3.6167e-4, 1e-8);

    Test_Section r;
    reinforced_rectangle(r);
    double v[SECTION_VALUE_SIZE];
    // Level 1: area and centroid only.
    ASSERT_EQ(Calc_Querschnitt_Values(r.q, SELECT_CONCRETE, 1, v), 1);
    EXPECT_NEAR(v[0], 0.15, 1e-12);
    EXPECT_EQ(v[3], 0.0);
    EXPECT_EQ(v[6], 0.0);
    // The bars alone (switch clear): 4 x 3.14 cm2, Szz = 4 A 0.04.
    ASSERT_EQ(Calc_Querschnitt_Values(r.q, SELECT_FIXED_STEEL, 0, v), 1);
    EXPECT_NEAR(v[0], 12.56e-4, 1e-15);
    EXPECT_NEAR(v[3], 12.56e-4 * 0.04, 1e-15);
    // No designable steel: zeros.
    ASSERT_EQ(Calc_Querschnitt_Values(r.q, SELECT_DESIGN_STEEL, 0, v), 1);
    for (double x : v) EXPECT_EQ(x, 0.0);
    // A group factor weights the area.
    Querschnittsgruppe* bars = Get_Querschnittsgruppe(r.q, 1);
    const Group_Parameters design = {1, 0, 2.0};
    Set_Group_Parameters(nullptr, bars, &design);
    ASSERT_EQ(Calc_Querschnitt_Values(r.q, SELECT_DESIGN_STEEL, 0, v), 1);
    EXPECT_NEAR(v[0], 2.0 * 12.56e-4, 1e-15);
}

TEST(Xdareval, StressBlockOfTheRectangle) {
    Test_Section t;
    reinforced_rectangle(t, nullptr);
    const std::vector<double> r = evaluate(t.q, BLOCK_PLANE);
    EXPECT_NEAR(r[0], BLOCK_N, 1e-9);
    EXPECT_NEAR(r[1], BLOCK_N * BLOCK_Z, 1e-9);
    EXPECT_NEAR(r[2], 0.0, 1e-9);
    EXPECT_NEAR(BLOCK_N, -1214.286, 1e-3);
    EXPECT_NEAR(BLOCK_N * BLOCK_Z, -177.296, 1e-3);
    // The same through the kernel entry: the first eight words.
    double out[8];
    ASSERT_EQ(Calc_Section_Kernel_At(t.q, BLOCK_PLANE, 1.0, out), 1);
    EXPECT_NEAR(out[0], BLOCK_N, 1e-9);
    EXPECT_EQ(out[4], 0.0); // no tangent asked for
    // The reference system is as before.
    EXPECT_EQ(t.q->reference.phi, 0.0);
}

TEST(Xdareval, TangentMatchesCentralDifferences) {
    Test_Section t;
    reinforced_rectangle(t);
    // A disc of C20/25 and a thin sloped steel line as well, so that every kernel takes part.
    Querschnittsknoten* centre = t.node(0.02, -0.05);
    Querschnittsgruppe* disc = New_Circle_Group(0, t.line("C20/25"), centre, 0.06);
    Add_Querschnittsgruppe(t.q, disc);
    Querschnittskante* edge = New_Querschnittskante(0, t.node(-0.15, 0.3), t.node(0.15, 0.36), 0.0);
    Add_Querschnittskante(t.q, edge);
    Querschnittsgruppe* line = New_Line_Group(0, t.line("BSt 500 S"));
    Add_To_Line_Group(line, edge, 0.004);
    Add_Querschnittsgruppe(t.q, line);
    const double planes[][4] = {
        {0.4, -0.8, 9.0, 0.0}, {2.0, 0.5, 4.0, 0.0}, {3.0 * PI / 2.0, 0.0, 14.0, 0.0}, {5.5, -1.3, 3.0, 0.0}};
    for (const auto& p : planes) expect_tangent_matches_differences(t.q, p, 3, 1e-6);
}

TEST(Xdareval, TurningSectionAndPlaneTogether) {
    Test_Section a;
    reinforced_rectangle(a);
    const double beta = 0.7, c = std::cos(beta), s = std::sin(beta);
    auto turn = [&](const std::vector<std::pair<double, double>>& pts) {
        std::vector<std::pair<double, double>> out;
        for (const auto& p : pts) out.push_back({c * p.first - s * p.second, s * p.first + c * p.second});
        return out;
    };
    Test_Section b;
    b.polygon(b.line("C20/25"), turn(test_rectangle(-0.15, -0.25, 0.15, 0.25)));
    b.bars(b.line("BSt 500 S"), turn({{-0.1, -0.2}, {0.1, -0.2}, {0.1, 0.2}, {-0.1, 0.2}}), 3.14e-4);
    const double p[4] = {0.3, -0.6, 8.0, 0.0}, q[4] = {0.3 + beta, -0.6, 8.0, 0.0};
    const std::vector<double> ra = evaluate(a.q, p), rb = evaluate(b.q, q);
    EXPECT_NEAR(rb[0], ra[0], 1e-9 * std::fabs(ra[0]));
    // The moment vector turns with the section.
    EXPECT_NEAR(rb[1], c * ra[1] - s * ra[2], 1e-9);
    EXPECT_NEAR(rb[2], s * ra[1] + c * ra[2], 1e-9);
}

TEST(Xdareval, SuperposedLineAddsItsScaledResultant) {
    // Uniform -1: the parabola gives fc (1 - 0.5^2) = 0.75 fc over 0.15 m2.
    const double plane[4] = {0.0, -1.0, 0.0, 0.0};
    Test_Section t;
    Spannungsdehnungslinie* c20 = t.line("C20/25");
    Spannungsdehnungslinie* c30 = t.line("C30/37");
    t.polygon(c20, test_rectangle(-0.15, -0.25, 0.15, 0.25));
    EXPECT_NEAR(evaluate(t.q, plane)[0], -0.15 * 20000.0 * 0.75, 1e-9);
    ASSERT_EQ(Set_Spannungsdehnungslinie_Link(c20, c30, 0.5), 1);
    EXPECT_NEAR(evaluate(t.q, plane)[0], -0.15 * 0.75 * (20000.0 + 0.5 * 30000.0), 1e-9);
    // A link to itself adds nothing.
    Test_Section u;
    Spannungsdehnungslinie* self = u.line("C20/25");
    u.polygon(self, test_rectangle(-0.15, -0.25, 0.15, 0.25));
    Set_Spannungsdehnungslinie_Link(self, self, 0.5);
    EXPECT_NEAR(evaluate(u.q, plane)[0], -0.15 * 20000.0 * 0.75, 1e-9);
}

TEST(Xdareval, ScaleAndSectionFactors) {
    Test_Section t;
    reinforced_rectangle(t);
    Querschnittsgruppe* bars = Get_Querschnittsgruppe(t.q, 1);
    const double plane[4] = {0.0, 1.0, 0.0, 0.0}; // uniform 1: bars 1 / 2.381 500000, no concrete
    const double sigma = 500000.0 / 2.381;
    EXPECT_NEAR(evaluate(t.q, plane, 3.0)[0], 12.56e-4 * sigma, 1e-9); // switch clear: no scale
    const Group_Parameters design = {1, 0, 1.0};
    Set_Group_Parameters(nullptr, bars, &design);
    EXPECT_NEAR(evaluate(t.q, plane, 3.0)[0], 3.0 * 12.56e-4 * sigma, 1e-9);

    const double p[4] = {0.4, -0.8, 9.0, 0.0};
    const std::vector<double> plain = evaluate(t.q, p);
    const double f[4] = {2.0, 3.0, 0.0, 1.5};
    Set_Section_Safety_Factors(f);
    const std::vector<double> r = evaluate(t.q, p);
    Set_Section_Safety_Factors(nullptr);
    for (int i = 0; i < 4; i++) EXPECT_NEAR(r[i], f[i] * plain[i], 1e-12) << i;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            const double want = i == j && f[i] == 0.0 ? 1e-6 : f[i] * f[j] * tangent(plain, i, j);
            EXPECT_NEAR(tangent(r, i, j), want, 1e-9) << i << " " << j;
        }
    EXPECT_GT(std::fabs(tangent(plain, 1, 1)), 1.0); // the scaled entries are not trivially 0
}

TEST(Xdareval, GroupPlaneAndPrestrainAgainstBruteForce) {
    const int32_t saved = Get_Xsection_Option();
    Set_Xsection_Option(XSECTION_USE_GROUP_PLANES);
    Test_Section t;
    Spannungsdehnungslinie* concrete = t.line("C20/25");
    Querschnittsgruppe* area = t.polygon(concrete, test_rectangle(-0.15, -0.25, 0.15, 0.25));
    Spannungsdehnungslinie* steel = t.line("BSt 500 S");
    // Pre-strain 0.4 with a gradient 2 in the direction 0.7 on the steel.
    steel->block[LP_EPS_V] = 0.4;
    steel->block[LP_PRE_GRADIENT] = 2.0;
    steel->block[LP_PRE_DIRECTION] = 0.7;
    Querschnittsgruppe* bars = t.bars(steel, {{-0.1, -0.2}, {0.1, -0.2}, {0.1, 0.2}, {-0.1, 0.2}}, 3.14e-4);
    const Querschnitt_Options o = {XSECTION_OPTION_GROUP_PLANES, 0, 0.0};
    Set_Querschnitt_Options(t.q, &o);
    const Group_Strain_Plane gp = {0.3, 1.5, -2.0, GROUP_PLANE_ACTIVE, 0};
    Set_Group_Strain_Plane(area, &gp);
    Clear_Querschnitt_State(t.q, XSECTION_CLEARABLE);
    const double plane[4] = {0.9, -0.7, 5.0, 0.4};
    const std::vector<double> r = evaluate(t.q, plane);

    // Area: midpoint sums on a 600 x 600 grid with the law's own strain at each point.
    std::vector<double> want = brute_rectangle(t.q, area, plane, -0.15, -0.25, 0.15, 0.25, 600);
    // Bars: the stress each one's strain (with its pre-strain) gives.
    for (int i = 0; i < Count_Point_Group_Items(bars); i++) {
        const Point_Group_Item* item = Get_Point_Group_Item(bars, i);
        double eps, sigma;
        Group_Point_Strain_Stress(t.q, bars, plane, item->node->y, item->node->z, &eps, &sigma);
        want[0] += sigma * item->area;
        want[1] += sigma * item->area * item->node->z;
        want[2] -= sigma * item->area * item->node->y;
    }
    for (int i = 0; i < 4; i++) EXPECT_NEAR(r[i], want[i], 2e-5 * std::fabs(want[0])) << i;
    EXPECT_GT(std::fabs(r[3]), 1.0);
    // The fourth row and column as well.
    expect_tangent_matches_differences(t.q, plane, 4, 1e-6);
    // Each group was turned on its own and put back: every node is in the section's system.
    Update_Querschnitt_State(t.q, 0);
    for (int i = 0; i < Count_Querschnittsknoten(t.q); i++) {
        const Querschnittsknoten* n = Get_Querschnittsknoten(t.q, i);
        EXPECT_NEAR(n->yt, n->y, 1e-15);
        EXPECT_NEAR(n->zt, n->z, 1e-15);
    }
    // The pre-strain scale multiplies the bars' pre-strain.
    Set_Prestrain_Scale(0.5);
    const std::vector<double> half = evaluate(t.q, plane);
    double bars_half = 0.0;
    for (int i = 0; i < Count_Point_Group_Items(bars); i++) {
        const Point_Group_Item* item = Get_Point_Group_Item(bars, i);
        double sigma;
        Group_Point_Strain_Stress(t.q, bars, plane, item->node->y, item->node->z, nullptr, &sigma);
        bars_half += sigma * item->area;
    }
    Set_Prestrain_Scale(1.0);
    const std::vector<double> area_only = brute_rectangle(t.q, area, plane, -0.15, -0.25, 0.15, 0.25, 600);
    EXPECT_NEAR(half[0], area_only[0] + bars_half, 2e-5 * std::fabs(want[0]));
    Set_Xsection_Option(saved);
}

TEST(Xdareval, MeanPrestrainPlane) {
    Test_Section t;
    reinforced_rectangle(t);
    Spannungsdehnungslinie* steel = Get_Spannungsdehnungslinie(t.q, 1);
    // Pre-strain 0.5 + 2 z on the bars: N_p = 0.5 A, My_p = 2 int z^2 = 2 A 0.04, Mz_p = 0.
    steel->block[LP_EPS_V] = 0.5;
    steel->block[LP_PRE_GRADIENT] = 2.0;
    steel->block[LP_PRE_DIRECTION] = PI / 2.0;
    Clear_Querschnitt_State(t.q, XSECTION_CLEARABLE);
    double p[4];
    ASSERT_EQ(Mean_Prestrain_Plane(t.q, SELECT_FIXED_STEEL, p), 1);
    EXPECT_NEAR(p[1], 0.5, 1e-12);
    EXPECT_NEAR(p[2], 2.0 * 0.04, 1e-12);
    EXPECT_NEAR(p[0], PI / 2.0, 1e-12);
    EXPECT_EQ(p[3], 0.0);
    // With the concrete (no pre-strain) the bars' share is spread over the whole area.
    ASSERT_EQ(Mean_Prestrain_Plane(t.q, SELECT_ALL_GROUPS, p), 1);
    EXPECT_NEAR(p[1], 0.5 * STEEL_SHARE, 1e-12);
    // No group selected: the zero plane.
    ASSERT_EQ(Mean_Prestrain_Plane(t.q, SELECT_DESIGN_STEEL, p), 1);
    EXPECT_EQ(p[1], 0.0);
    EXPECT_EQ(p[2], 0.0);
    EXPECT_EQ(Mean_Prestrain_Plane(nullptr, SELECT_ALL_GROUPS, p), 0);
}

TEST(Xdareval, LawsAtAStrain) {
    const Spannungsdehnungslinie* c20 = Find_Spannungsdehnungslinie("C20/25");
    const Spannungsdehnungslinie* st = Find_Spannungsdehnungslinie("BSt 500 S");
    struct Case {
        const Spannungsdehnungslinie* line;
        double strain, stress;
    };
    const Case cases[] = {
        {c20, -1.0, -15000.0}, {c20, -2.0, -20000.0}, {c20, -3.0, -20000.0}, {c20, 1.0, 0.0},
        {st, 1.0, 500000.0 / 2.381}, {st, -4.0, -500000.0},
    };
    for (const Case& c : cases) {
        double s = 99.0;
        ASSERT_EQ(Line_Stress_At(c.line, c.strain, &s), 1);
        EXPECT_NEAR(s, c.stress, 1e-6) << c.strain;
    }
    double stress, slope;
    ASSERT_EQ(Segment_Stress_Find(&c20->law, 2.0, -1.0, &stress, &slope), 1);
    EXPECT_NEAR(stress, -30000.0, 1e-9);
    EXPECT_NEAR(slope, 2.0 * 20000.0 * (1.0 - 0.5), 1e-9); // d/de of fc (e/2 + e^2/4 ...) at -1
    ASSERT_EQ(Segment_Stress(&st->law.segments[Law_Find_Segment(&st->law, 1.0)], 1.0, 1.0, &stress, &slope), 1);
    EXPECT_NEAR(slope, 500000.0 / 2.381, 1e-6);
    EXPECT_EQ(Line_Stress_At(nullptr, 1.0, &stress), 0);
    EXPECT_EQ(Segment_Stress(nullptr, 1.0, 1.0, &stress, &slope), 0);
}

TEST(Xdareval, TensileAndCompressiveResultants) {
    Test_Section t;
    reinforced_rectangle(t);
    double out[6];
    ASSERT_EQ(Section_Resultants(t.q, BLOCK_PLANE, 1.0, out), 1);
    // eps = -14 z: the upper bars at -2.8 and the lower at +2.8 both yield at 500000.
    const double bar = 2.0 * 3.14e-4 * 500000.0;
    EXPECT_NEAR(out[0], bar, 1e-9);
    EXPECT_NEAR(out[1], 0.0, 1e-12);
    EXPECT_NEAR(out[2], -0.2, 1e-12);
    const double nc = BLOCK_N - bar;
    EXPECT_NEAR(out[3], nc, 1e-9);
    EXPECT_NEAR(out[4], 0.0, 1e-12);
    EXPECT_NEAR(out[5], (BLOCK_N * BLOCK_Z - bar * 0.2) / nc, 1e-12);
    // The laws are whole again afterwards.
    EXPECT_NEAR(evaluate(t.q, BLOCK_PLANE)[0], BLOCK_N, 1e-9);
    // Plain concrete: the compressive resultant is the block, no tensile one.
    Test_Section c;
    reinforced_rectangle(c, nullptr);
    ASSERT_EQ(Section_Resultants(c.q, BLOCK_PLANE, 1.0, out), 1);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[2], 0.0);
    EXPECT_NEAR(out[3], BLOCK_N, 1e-9);
    EXPECT_NEAR(out[5], BLOCK_Z, 1e-12);
}

TEST(Xdareval, AxisStrainAndExtents) {
    struct Case {
        double plane[4];
        double psi, y, z;
    };
    const Case cases[] = {
        {{0.0, 1.0, 0.0, 0.0}, PI / 2.0, 1e10, 0.0},
        {{0.0, -1.0, 0.5, 0.0}, PI / 2.0, 2.0, 0.0},
        {{0.0, 1.0, 1e-12, 0.0}, PI / 2.0, -1e10, 0.0}, // |e0| > 1e10 |kappa|, same signs
        {{-2.0, 0.0, 0.0, 0.0}, -2.0 + 2.5 * PI, 1e10 * std::cos(-2.0), 1e10 * std::sin(-2.0)}, // no gradient
        {{PI / 2.0, 1.0, 2.0, 0.0}, PI, 0.0, -0.5},
    };
    for (const Case& c : cases) {
        double a[3];
        ASSERT_EQ(Plane_To_Axis(c.plane, a), 1);
        EXPECT_NEAR(a[0], c.psi, 1e-15);
        EXPECT_NEAR(a[1], c.y, 1e-6);
        EXPECT_NEAR(a[2], c.z, 1e-6);
        ASSERT_TRUE(std::isfinite(a[1]) && std::isfinite(a[2]));
    }
    double e;
    const double p[4] = {PI / 2.0, 1.0, 2.0, 5.0};
    ASSERT_EQ(Plane_Strain_At(p, 3.0, 0.25, &e), 1);
    EXPECT_NEAR(e, 1.5, 1e-15);

    Test_Section t;
    reinforced_rectangle(t);
    double x[4];
    ASSERT_EQ(Node_Extents(t.q, x, 0), 1);
    EXPECT_EQ(x[0], -0.15);
    EXPECT_EQ(x[1], 0.15);
    EXPECT_EQ(x[2], -0.25);
    EXPECT_EQ(x[3], 0.25);
    Set_Querschnitt_Reference(t.q, 0.0, 0.0, PI / 2.0, 0);
    ASSERT_EQ(Node_Extents(t.q, x, 1), 1);
    EXPECT_NEAR(x[0], -0.25, 1e-15);
    EXPECT_NEAR(x[1], 0.25, 1e-15);
    EXPECT_NEAR(x[2], -0.15, 1e-15);
    EXPECT_NEAR(x[3], 0.15, 1e-15);
}

TEST(Xdareval, BadInput) {
    Test_Section t;
    reinforced_rectangle(t);
    std::vector<double> r(RESULTANT_SIZE, 7.0);
    double v[SECTION_VALUE_SIZE] = {7}, out[8] = {7, 7, 7, 7, 7, 7, 7, 7}, x[4];
    const double plane[4] = {0.0, -1.0, 0.0, 0.0}, dir[2] = {0.0, 10.0};
    EXPECT_EQ(Calc_Section_At_Plane(nullptr, plane, r.data(), 1.0, 255), 0);
    EXPECT_EQ(Calc_Section_At_Plane(t.q, nullptr, r.data(), 1.0, 255), 0);
    EXPECT_EQ(Calc_Section_At_Plane(t.q, plane, nullptr, 1.0, 255), 0);
    for (double a : r) EXPECT_EQ(a, 7.0);
    EXPECT_EQ(Calc_Section_Full(t.q, plane, 1.0, nullptr), 0);
    EXPECT_EQ(Calc_Section_Kernel_At(nullptr, plane, 1.0, out), 0);
    EXPECT_EQ(Calc_Section_At_Domain(t.q, nullptr, 1.0, out), 0);
    EXPECT_EQ(Calc_Section_At_Domain(nullptr, dir, 1.0, out), 0);
    EXPECT_EQ(Calc_Querschnitt_Values(nullptr, SELECT_ALL_GROUPS, 0, v), 0);
    EXPECT_EQ(Section_Resultants(t.q, nullptr, 1.0, out), 0);
    EXPECT_EQ(Node_Extents(nullptr, x, 0), 0);
    EXPECT_EQ(Plane_To_Axis(nullptr, x), 0);
    EXPECT_EQ(Plane_Strain_At(plane, 0, 0, nullptr), 0);
    EXPECT_EQ(Integrate_Group_At_Plane(t.q, nullptr, plane, Get_Querschnittsgruppe(t.q, 0), 1.0, r.data(), 0), 0);
    for (int i = 0; i < 7; i++) EXPECT_EQ(out[i], 7.0);
    EXPECT_EQ(v[0], 7.0);
    // A section without groups: zero values and zero resultants; no nodes, no extents.
    Test_Section empty;
    ASSERT_EQ(Calc_Querschnitt_Values(empty.q, SELECT_ALL_GROUPS, 0, v), 1);
    for (double a : v) EXPECT_EQ(a, 0.0);
    const std::vector<double> z = evaluate(empty.q, plane);
    for (double a : z) EXPECT_EQ(a, 0.0);
    ASSERT_EQ(Calc_Section_At_Domain(empty.q, dir, 1.0, out), 1);
    for (double a : out) EXPECT_EQ(a, 0.0);
    EXPECT_EQ(Node_Extents(empty.q, x, 0), 0);
}

} // namespace

TEST(Xdareval, SegmentStrainFactorsOfTheRegions) {
    // The C20/25 line: at -0.5 with compression factors (2, 0.5, 0.25) the segment is
    // evaluated at -1 (stress of the line there -15 -> x 0.5), its slope times 0.25.
    Spannungsdehnungslinie* line = Find_Spannungsdehnungslinie("C20/25");
    ASSERT_NE(line, nullptr);
    double s1 = 0.0, t1 = 0.0, s = 0.0, t = 0.0;
    Segment_Stress_Find(&line->law, 1.0, -1.0, &s1, &t1);
    const Section_Strain_Factors f = {0x1, 0.0, {2.0, 0.5, 0.25}, {3.0, 3.0, 3.0}};
    Set_Section_Strain_Factors(&f);
    double fs = 0.0, fm = 0.0;
    EXPECT_EQ(Get_Section_Factor_Triple(-0.5, &fs, &fm), 2.0);
    EXPECT_EQ(fs, 0.5);
    EXPECT_EQ(Get_Section_Factor_Triple(0.5, &fs, &fm), 1.0); // tension flag not set
    EXPECT_EQ(fm, 1.0);
    Segment_Stress_Find(&line->law, 1.0, -0.5, &s, &t);
    Set_Section_Strain_Factors(nullptr);
    EXPECT_NEAR(s, 0.5 * s1, 1e-12);
    EXPECT_NEAR(t, 0.25 * t1, 1e-12);
    EXPECT_EQ(Get_Section_Factor_Triple(-0.5, nullptr, nullptr), 1.0);
}

namespace {

// n = 100 kN, my = 10, mz = 5 kNm about the origin, seen from (0.2, 0.1) m with the axes turned
// by 90°: shifted my = 10 - 100 x 0.1 = 0, mz = 5 + 100 x 0.2 = 25; turned (y' = z, z' = -y)
// my' = 25, mz' = 0. Back again gives the record; the inverse system (flag 0x1) takes the other
// way.
TEST(ForceRecords, ToAnotherSystemAndBack) {
    const double f[4] = {100.0, 10.0, 5.0, 7.0};
    double g[4], h[4];
    ASSERT_EQ(Forces_To_System(f, 0.2, 0.1, M_PI / 2, g, 0), 1);
    EXPECT_DOUBLE_EQ(g[0], 100.0);
    EXPECT_NEAR(g[1], 25.0, 1e-12);
    EXPECT_NEAR(g[2], 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(g[3], 7.0);
    ASSERT_EQ(Forces_From_System(g, 0.2, 0.1, M_PI / 2, h, 0), 1);
    for (int i = 0; i < 4; i++) EXPECT_NEAR(h[i], f[i], 1e-12) << i;
    // A general system: round trip, and the inverse system's conversion equals the way back.
    const double y = -0.31, z = 0.47, a = 0.7;
    double to[4], back[4], inverse[4];
    Forces_To_System(f, y, z, a, to, 0);
    Forces_From_System(to, y, z, a, back, 0);
    for (int i = 0; i < 4; i++) EXPECT_NEAR(back[i], f[i], 1e-12) << i;
    Forces_To_System(to, y, z, a, inverse, 0x1);
    for (int i = 0; i < 4; i++) EXPECT_NEAR(inverse[i], f[i], 1e-12) << i;
    Forces_From_System(f, y, z, a, inverse, 0x1);
    for (int i = 0; i < 4; i++) EXPECT_NEAR(inverse[i], to[i], 1e-12) << i;
    // In place, and without records.
    double same[4] = {100.0, 10.0, 5.0, 7.0};
    Forces_To_System(same, 0.2, 0.1, M_PI / 2, same, 0);
    EXPECT_NEAR(same[1], 25.0, 1e-12);
    EXPECT_EQ(Forces_To_System(nullptr, 0, 0, 0, g, 0), 0);
    EXPECT_EQ(Forces_From_System(f, 0, 0, 0, nullptr, 0), 0);
}

} // namespace
