// Whole systems through assembly, supports, pivot check and blocked solution: the simply
// supported square plate, a wall in tension, and the pivot messages of faulty systems.
#include "calc_fixture.h"
#include "fe_test_util.h"
#include "h6304a.h"
#include "isomemb.h"
#include "equil.h"
#include "fe_assembly.h"
#include "duvidev/blksolve.h"
#include "pivot.h"
#include "sky_plate.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include <units/units.h>
#include <vemolib.h>

namespace {

constexpr double kW = 0.00406235; // centre deflection of the square, q a^4 / D
constexpr double kM = 0.0479;     // centre moment, q a^2, nu = 0.3

struct Plate_Result {
    double w, mx, my;
};

Plate_Result Centre(fe_test::Plate_Model& p, int n) {
    Sky_Factor(p.K);
    std::vector<std::vector<double>> rhs{p.load};
    Sky_Solve(p.K, rhs);
    const std::vector<double>& u = rhs[0];
    const int centre = (n / 2) * (n + 1) + n / 2;
    Plate_Result r{u[3 * p.index[centre]], 0, 0};
    // Mean of the corner moments of the four elements that meet at the centre.
    int count = 0;
    for (std::size_t e = 0; e < p.mesh.elements.size(); ++e) {
        const auto& el = p.mesh.elements[e];
        const auto at = std::find(el.begin(), el.end(), centre);
        if (at == el.end()) continue;
        const auto eqs = fe_test::Element_Equations(p, static_cast<int>(e));
        double ue[12], out[45];
        for (int i = 0; i < 12; ++i)
            ue[i] = u[eqs[i] - 1];
        const std::vector<double> X = fe_test::Corners(p.mesh, static_cast<int>(e));
        const int stride = 5;
        int st = 0;
        PLATE_INTERNAL_FORCES(&p.type, X.data(), p.mat, ue, &stride, &st, out);
        EXPECT_EQ(st, 0);
        const int c = static_cast<int>(at - el.begin());
        r.mx += out[5 * c], r.my += out[5 * c + 1];
        ++count;
    }
    EXPECT_EQ(count, 4);
    r.mx /= count, r.my /= count;
    return r;
}

TEST(PlateSystem, SimplySupportedSquareMatchesTheClosedForm) {
    const double a = 1, q = 1;
    const int n = 48;
    fe_test::Plate_Model p;
    fe_test::Build_Plate(p, a, n, 0, 0, q);
    const Plate_Result r = Centre(p, n);
    EXPECT_NEAR(r.w, kW * q * a * a * a * a, 0.005 * kW);
    EXPECT_NEAR(r.mx, kM * q * a * a, 0.005 * kM);
    EXPECT_NEAR(r.my, kM * q * a * a, 0.005 * kM);
}

TEST(PlateSystem, SameResultForManyBlocksAndAnyNodeNumbering) {
    const int n = 16;
    fe_test::Plate_Model one, many, shuffled;
    fe_test::Build_Plate(one, 1, n, 0);
    fe_test::Build_Plate(many, 1, n, 2000); // memory cap: a few columns per block
    fe_test::Build_Plate(shuffled, 1, n, 5000, 12345);
    ASSERT_EQ(one.K.values.size(), 1u);
    ASSERT_GT(many.K.values.size(), 20u);
    const Plate_Result a = Centre(one, n), b = Centre(many, n), c = Centre(shuffled, n);
    EXPECT_EQ(a.w, b.w);
    EXPECT_EQ(a.mx, b.mx);
    EXPECT_NEAR(c.w, a.w, 1e-10 * a.w);
    EXPECT_NEAR(c.mx, a.mx, 1e-9 * a.mx);
    EXPECT_NEAR(c.my, a.my, 1e-9 * a.my);
}

// A strip of wall elements in tension: u = P L / (E b t) at the loaded end and the free lateral
// contraction -nu sigma b / E, exact for bilinear elements.
TEST(WallSystem, StripInTensionGivesTheBarElongation) {
    const double L = 4, b = 1, E = 30000, nu = 0.2, t = 0.2, P = 10;
    const double mat[3] = {E, nu, t};
    const fe_test::Mesh m = fe_test::Rectangle(L, b, 4, 1, false);
    const int nn = static_cast<int>(m.nodes.size()), neq = 2 * nn;
    std::vector<int32_t> h(neq, 1);
    for (const auto& el : m.elements) {
        std::vector<int32_t> eqs;
        for (int k : el)
            eqs.push_back(2 * k + 1), eqs.push_back(2 * k + 2);
        Sky_Profile_Add(h, eqs.data(), 8);
    }
    Sky_Matrix K;
    ASSERT_TRUE(Sky_Layout(K, h, 30));
    for (std::size_t e = 0; e < m.elements.size(); ++e) {
        std::vector<int32_t> eqs;
        for (int k : m.elements[e])
            eqs.push_back(2 * k + 1), eqs.push_back(2 * k + 2);
        const std::vector<double> X = fe_test::Corners(m, static_cast<int>(e));
        double Ke[36];
        const int shape = 2, plane = 1;
        int st = 0;
        ISO_MEMBRANE_STIFFNESS(&shape, X.data(), &plane, mat, &st, Ke);
        ASSERT_EQ(st, 0);
        Sky_Add(K, Ke, eqs.data(), 8);
    }
    std::vector<double> support(neq, 0.0), f(neq, 0.0);
    for (int k = 0; k < nn; ++k) {
        if (m.nodes[k][0] == 0) support[2 * k] = -1;
        if (m.nodes[k][0] == L) f[2 * k] = P / 2;
    }
    support[1] = -1; // v at the lower left corner
    const int32_t codes[2] = {1, 2};
    const double small[2] = {0, 0};
    Sky_Supports(K, support, codes, codes, small, 2);
    Sky_Factor(K);
    std::vector<std::vector<double>> rhs{f};
    Sky_Solve(K, rhs);
    const double sigma = P / (b * t);
    for (int k = 0; k < nn; ++k) {
        EXPECT_NEAR(rhs[0][2 * k], sigma * m.nodes[k][0] / E, 1e-9) << k;
        EXPECT_NEAR(rhs[0][2 * k + 1], -nu * sigma * m.nodes[k][1] / E, 1e-9) << k;
    }
}

TEST(Supports, DiagonalRules) {
    // Equations of two kinds: kind 1 carries stiffness, kind 2 is switched off.
    struct Case {
        int32_t K2, F2;
        double small, d, v, diag, kept;
    } cases[] = {
        {1, 1, 0, 0.0, 0.0, 1e12, 0.0},               // free, zero diagonal: 1e12, value stays 0
        {1, 1, 0, 5.0, -1.0, 5.0 + 1e12, 5.0 + 1e12}, // fixed
        {1, 1, 0, 5.0, 2.5, 7.5, 7.5},                // elastic
        {-1, 2, 0.01, 5.0, -1.0, 5.05, 5.05},         // off, small stiffness relative to d
        {-1, 2, 0.01, 0.5, 0.0, 0.51, 0.51},          // off, |d| < 1: plus the small stiffness
        {-1, 2, 0.01, 0.0, 0.0, 0.01 * 1e12, 0.01 * 1e12},
        {-1, -1, 0.01, 5.0, 0.0, 5.0 + 1e12, 5.0 + 1e12}, // off and no flag: fixed
    };
    for (const Case& c : cases) {
        double values[2] = {3.0, c.d}; // column 1 (kind 1), column 2 (kind 2) of height 1
        const int32_t table[2] = {1, 2}, F = 1, L = 2, ndof = 2;
        double support[2] = {0.0, c.v};
        const int32_t K[2] = {1, c.K2}, Fl[2] = {1, c.F2};
        const double Ds[2] = {0, c.small};
        // Kind 2 with a stiffness code tests the support value; without it the small stiffness.
        ASSEMBLY_SUPPORTS(values, table, &F, &L, support, K, Fl, Ds, &ndof);
        EXPECT_DOUBLE_EQ(values[1], c.diag) << c.d << " " << c.v;
        EXPECT_DOUBLE_EQ(support[1], c.kept) << c.d << " " << c.v;
        EXPECT_EQ(values[0], 3.0);
    }
}

// ---- pivot messages ----

struct Pivots : fetest::Protocol_Run {
    static int lines(const std::string& s, const std::string& what) {
        int c = 0;
        for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1))
            ++c;
        return c;
    }
};

TEST_F(Pivots, SixtyZeroDiagonalsAreReportedUpToTheCutOff) {
    std::vector<double> d(100, 2.0);
    for (int i = 0; i < 60; ++i)
        d[i + 20] = 0;
    const int32_t neq = 100, ndof = 0, mode = 0, nw = 0, lk = 0;
    double tol = -1;
    PIVOT_CHECK(d.data(), &neq, nullptr, nullptr, &ndof, &mode, &tol, &nw, &lk);
    EXPECT_DOUBLE_EQ(tol, 2e-16);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(d[i + 20], 1e12);
    const std::string erf = file("ABCD.ERF");
    EXPECT_EQ(lines(erf, "#NO-3858"), 1);
    EXPECT_EQ(lines(erf, "#NO -3859"), 49);
    EXPECT_NE(erf.find("#NO -3859     1        21  0.0000E+00  0.2000E-15"), std::string::npos)
        << erf;
    EXPECT_EQ(lines(erf, "#NO-3861"), 1);
    EXPECT_EQ(lines(erf, "#NO-3860"), 1);
    EXPECT_NE(end_run().find("STAT 2"), std::string::npos);
}

TEST_F(Pivots, EveryPracticallyZeroAndEveryNegativePivotIsCounted) {
    // Equations 3 and 7 lost their stiffness, 5 and 6 went negative; node 10 + internal node.
    std::vector<double> d = {4, 3, 1e-12, 2, -0.5, -3, 1e-11, 1e12};
    const int32_t neq = 8, ndof = 2, mode = 1, nw = 0, lk = 0;
    const int32_t B[4] = {1, 2, 3, 4}, A[4] = {11, 12, 13, 14};
    double tol = 0;
    PIVOT_CHECK(d.data(), &neq, B, A, &ndof, &mode, &tol, &nw, &lk);
    EXPECT_DOUBLE_EQ(tol, 4e-10);
    EXPECT_EQ(Pivot_Check_Counts().small, 2);
    EXPECT_EQ(Pivot_Check_Counts().negative, 2);
    const std::string erf = file("ABCD.ERF");
    EXPECT_NE(erf.find("#NO -3759     1        12"), std::string::npos) << erf;
    EXPECT_NE(erf.find("#NO -3759     1        14"), std::string::npos) << erf;
    EXPECT_NE(erf.find("#NO -3762         2"), std::string::npos) << erf;
    EXPECT_NE(erf.find("#NO -3763         2     1        13"), std::string::npos) << erf;
    EXPECT_NE(end_run().find("STAT 2"), std::string::npos);
}

TEST_F(Pivots, OnlyLargeEntriesGiveNoTolerance) {
    std::vector<double> d = {1e12, 2e12, 0.0};
    const int32_t neq = 3, ndof = 0, m0 = 0, m1 = 1, nw = 0, lk = 0;
    double tol = -1;
    PIVOT_CHECK(d.data(), &neq, nullptr, nullptr, &ndof, &m0, &tol, &nw, &lk);
    EXPECT_EQ(tol, 0.0);
    EXPECT_EQ(d[2], 1e12);
    d = {1e12, 2e12, -1e12};
    PIVOT_CHECK(d.data(), &neq, nullptr, nullptr, &ndof, &m1, &tol, &nw, &lk);
    EXPECT_EQ(Pivot_Check_Counts().negative, 0);
}

TEST_F(Pivots, FreePlateIsAMechanism) {
    const int n = 4;
    fe_test::Plate_Model p;
    fe_test::Build_Plate(p, 1, n, 0, 0, 1.0, false);
    std::vector<double> diag(p.K.neq);
    for (int32_t j = 1; j <= p.K.neq; ++j)
        diag[j - 1] = Sky_Entry(p.K, j, j);
    const int32_t neq = p.K.neq, ndof = 0, m0 = 0, m1 = 1, nw = 0, lk = 0;
    double tol;
    PIVOT_CHECK(diag.data(), &neq, nullptr, nullptr, &ndof, &m0, &tol, &nw, &lk);
    Sky_Factor(p.K);
    PIVOT_CHECK(p.K.pivots.data(), &neq, nullptr, nullptr, &ndof, &m1, &tol, &nw, &lk);
    // Three rigid modes: three pivots vanish (or turn negative through rounding).
    EXPECT_EQ(Pivot_Check_Counts().small + Pivot_Check_Counts().negative, 3);
    EXPECT_NE(file("ABCD.ERF").find("#NO -3759"), std::string::npos) << file("ABCD.ERF");
    EXPECT_NE(end_run().find("STAT 2"), std::string::npos);
}

// Rigid parts held only by a supported rotation about the shell normal. A rectangular panel of
// four corners in the plane spanned by e1, e2 (normal e1 x e2); supports per corner in global
// axes ("123456" = all six fixed, "3" = z only; "k" = 1 for an elastic z spring).
struct Rigid_Case {
    const char* what;
    double e1[3], e2[3];
    const char* corner[4];
    bool fold_at_1; // corner 1 also lies on a panel of another plane
    int32_t reported, freedom;
};

std::vector<Rigid_Check_Node> Panel(const Rigid_Case& c) {
    std::vector<Rigid_Check_Node> nodes(4);
    const double a = 4, b = 3, at[4][2] = {{0, 0}, {a, 0}, {a, b}, {0, b}};
    const double n[3] = {c.e1[1] * c.e2[2] - c.e1[2] * c.e2[1],
                         c.e1[2] * c.e2[0] - c.e1[0] * c.e2[2],
                         c.e1[0] * c.e2[1] - c.e1[1] * c.e2[0]};
    for (int k = 0; k < 4; ++k) {
        Rigid_Check_Node& m = nodes[k];
        m.part = 1;
        m.external = k + 1;
        for (int i = 0; i < 3; ++i) {
            m.x[i] = 10 + c.e1[i] * at[k][0] + c.e2[i] * at[k][1];
            m.normal[i] = k == 0 && c.fold_at_1 ? 0.0 : n[i];
        }
        for (const char* f = c.corner[k]; *f; ++f)
            if (*f == 'k')
                m.support[2] = 250.0;
            else
                m.support[*f - '1'] = -1;
    }
    return nodes;
}

TEST_F(Pivots, PartHeldOnlyAboutTheShellNormalIsAMechanism) {
    const Rigid_Case cases[] = {
        // Turns in its plane about the clamped corner: only the fixed drilling rotation holds it.
        {"clamped corner", {1, 0, 0}, {0, 1, 0}, {"123456", "3", "", ""}, false, 1, 6},
        {"corner with rz", {1, 0, 0}, {0, 1, 0}, {"1236", "3", "", "3"}, false, 1, 6},
        {"elastic z", {1, 0, 0}, {0, 1, 0}, {"123456", "k", "", ""}, false, 1, 6},
        // A vertical panel in the x-z plane: the normal rotation is ry.
        {"vertical panel", {1, 0, 0}, {0, 0, 1}, {"123456", "2", "", ""}, false, 1, 5},
        // Sound: three translations hold the turn; the clamped edge holds it by x and y.
        {"statically determinate", {1, 0, 0}, {0, 1, 0}, {"123", "23", "", "3"}, false, 0, 0},
        {"clamped edge", {1, 0, 0}, {0, 1, 0}, {"123456", "123456", "", ""}, false, 0, 0},
        // On a fold the rotation about either normal bends the other panel.
        {"clamped fold corner", {1, 0, 0}, {0, 1, 0}, {"123456", "3", "", ""}, true, 0, 0},
        // Left free the turn has no stiffness at all: the pivots show it, not this check.
        {"translations only", {1, 0, 0}, {0, 1, 0}, {"123", "3", "", ""}, false, 0, 0},
    };
    int32_t total = 0;
    for (const Rigid_Case& c : cases) {
        const int32_t n = Pivot_Check_Rigid_Parts(Panel(c), {}, 1e-3, 0, 0);
        EXPECT_EQ(n, c.reported) << c.what;
        EXPECT_EQ(Pivot_Check_Counts().normal_rotation, c.reported) << c.what;
        total += n;
        if (c.reported > 0) {
            char line[40];
            std::snprintf(line, sizeof line, "#NO -3759%6d         1", c.freedom);
            EXPECT_NE(file("ABCD.ERF").find(line), std::string::npos) << c.what;
        }
    }
    // A part held also by bedding or springs is left out.
    EXPECT_EQ(Pivot_Check_Rigid_Parts(Panel(cases[0]), {0, 1}, 1e-3, 0, 0), 0);
    const std::string erf = file("ABCD.ERF");
    EXPECT_EQ(lines(erf, "#NO -3759     6         1  0.0000E+00  0.1000E-02"), 3) << erf;
    EXPECT_EQ(lines(erf, "#NO -3759     5         1  0.0000E+00  0.1000E-02"), 1) << erf;
    EXPECT_EQ(lines(erf, "#NO -3759"), total) << erf;
    EXPECT_NE(end_run().find("STAT 2"), std::string::npos);
}

TEST_F(Pivots, RotatedNodeSystemShowsItsOwnFreedom) {
    // The clamped corner's node system turns its axes: node axis 1 is the global z axis, so the
    // rotation about the normal of the horizontal panel is the node's freedom 4.
    Rigid_Case c{"node system", {1, 0, 0}, {0, 1, 0}, {"123456", "3", "", ""}, false, 1, 4};
    std::vector<Rigid_Check_Node> nodes = Panel(c);
    const double axes[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0}; // global = axes * node
    std::copy_n(axes, 9, nodes[0].axes);
    const int32_t nw = 2, lk = 7;
    EXPECT_EQ(Pivot_Check_Rigid_Parts(nodes, {}, 1e-3, nw, lk), 1);
    const std::string erf = file("ABCD.ERF");
    EXPECT_NE(erf.find("#NO -4759     4         1  0.0000E+00  0.1000E-02       2       7"),
              std::string::npos)
        << erf;
    EXPECT_NE(end_run().find("STAT 2"), std::string::npos);
}

} // namespace

namespace {

// ---- reactions and the equilibrium table ----

struct Equilibrium : Pivots {
    void SetUp() override {
        Pivots::SetUp();
        units::Open_Spec spec;
        spec.file = "ABCDdy3d.tmp";
        spec.status = units::Status::Replace;
        ASSERT_EQ(units::Open(21, spec), 0);
    }
    void TearDown() override {
        units::Close(21);
        Pivots::TearDown();
    }
};

TEST_F(Equilibrium, PlateReactionsCarryTheLoad) {
    const int n = 8;
    const double q = 2.5;
    fe_test::Plate_Model p;
    fe_test::Build_Plate(p, 1, n, 0, 0, q);
    Sky_Factor(p.K);
    std::vector<std::vector<double>> rhs{p.load};
    Sky_Solve(p.K, rhs);
    // Residual of the element forces: the support reactions, zero at free freedoms.
    std::vector<double> r = p.load;
    for (std::size_t e = 0; e < p.mesh.elements.size(); ++e) {
        const auto eqs = fe_test::Element_Equations(p, static_cast<int>(e));
        const std::vector<double> X = fe_test::Corners(p.mesh, static_cast<int>(e));
        double Ke[78];
        int st = 0;
        PLATE_STIFFNESS(&p.type, X.data(), p.mat, &st, Ke);
        std::vector<double> ue(12);
        for (int i = 0; i < 12; ++i)
            ue[i] = rhs[0][eqs[i] - 1];
        const std::vector<double> fe = fe_test::Packed_Times(Ke, 12, ue);
        for (int i = 0; i < 12; ++i)
            r[eqs[i] - 1] -= fe[i];
    }
    double supported = 0;
    for (int32_t j = 0; j < p.K.neq; ++j) {
        if (p.support[j] < 1e11) {
            EXPECT_NEAR(r[j], 0, 1e-9 * q) << j;
        }
        if (j % 3 == 0 && p.support[j] >= 1e11) supported += r[j];
    }
    EXPECT_NEAR(supported, q, 1e-9 * q);
    double sums[9] = {};
    const int32_t ndof = 3, nodes = p.K.neq / 3, lk = 1, nw = 0, cs = 0, eig = 0;
    REACTION_SUMS(&ndof, &nodes, r.data(), sums);
    const float loads[3] = {0, 0, static_cast<float>(q)};
    EXPECT_EQ(EQUILIBRIUM_TABLE(&ndof, sums, loads, &lk, &nw, &cs, &eig), 0);
    units::Close(21);
    const std::string t = file("ABCDdy3d.tmp");
    EXPECT_NE(t.find("#SHOWTABLE\n 1 0 0\n Gleichgewichtskontrolle"), std::string::npos) << t;
    EXPECT_NE(t.find(" 0 0    2 80"), std::string::npos) << t;
    EXPECT_NE(t.find(" Summe der Belastung       Z:         2.50  kN"), std::string::npos) << t;
    EXPECT_NE(t.find(" Summe der Lagerkr\x84"
                     "fte   APZ:         2.50  kN"),
              std::string::npos)
        << t;
    EXPECT_NE(end_run().find("STAT 1"), std::string::npos);
}

TEST_F(Equilibrium, DeviationBeyondOnePercentIsReported) {
    struct Case {
        int32_t ndof;
        float lz;
        double apz;
        int32_t failed;
    } cases[] = {
        {3, -100.f, -100.9, 0}, {3, -100.f, -101.2, 1}, {3, 0.01f, 0.0104, 0},
        {3, 0.01f, 0.0106, 1},  {6, -100.f, 99.5, 0},   {6, -100.f, 98.5, 1},
    };
    int failures = 0;
    for (const Case& c : cases) {
        double sums[9] = {0, 0, 0, 0, 0, c.apz, 0, 0, 0};
        const float loads[3] = {0, 0, c.lz};
        const int32_t lk = 4, nw = 0, cs = 0, eig = 0;
        EXPECT_EQ(EQUILIBRIUM_TABLE(&c.ndof, sums, loads, &lk, &nw, &cs, &eig), c.failed)
            << c.lz << " " << c.apz;
        failures += c.failed;
    }
    const std::string erf = file("ABCD.ERF");
    EXPECT_EQ(lines(erf, "#NO-2129    4"), failures) << erf;
    EXPECT_NE(end_run().find("STAT 2"), std::string::npos);
}

} // namespace

namespace {

// Folded plate: an angle of a horizontal and a vertical panel, clamped at one end, its other end
// pulled by an imposed elongation d; with nu = 0 the stress state is uniaxial: the elongation
// grows linearly, nothing else moves, and the end carries N = E A d / L. The uniform stress of
// the drilling membrane has corner moments about the panel normal among its nodal forces, so
// the pulled end also holds the in-plane rotations of both panels (r_z of the horizontal, r_x of
// the vertical one), which are zero in the exact state; left free, the missing end moments make
// the angle about 0.7 % soft and let it move sideways. Held, the result is exact up to the
// penalty of the imposed values (1e12 against diagonals of a few thousand).
TEST(FoldedPlate, AngleInTensionGivesTheBarElongation) {
    const double b = 1.2, h = 0.8, L = 3.0, E = 30000, t = 0.15, d = 0.004;
    const double mat[3] = {E, 0.0, t};
    const int kind = 4; // four-node shell
    struct Panel {
        double width;
        int n;
        double axes[9]; // e1, e2, n as columns
        // global point of the local (x, y)
        std::array<double, 3> at(double x, double y) const {
            return {axes[0] * x + axes[3] * y, axes[1] * x + axes[4] * y,
                    axes[2] * x + axes[5] * y};
        }
    };
    const Panel panels[2] = {{b, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
                             {h, 2, {0, 0, -1, 0, 1, 0, 1, 0, 0}}};
    const int nl = 4;
    std::vector<std::array<double, 3>> nodes;
    auto node_of = [&](const std::array<double, 3>& p) {
        for (std::size_t k = 0; k < nodes.size(); ++k)
            if (std::fabs(nodes[k][0] - p[0]) + std::fabs(nodes[k][1] - p[1]) +
                    std::fabs(nodes[k][2] - p[2]) <
                1e-12)
                return static_cast<int32_t>(k);
        nodes.push_back(p);
        return static_cast<int32_t>(nodes.size() - 1);
    };
    struct Element {
        const Panel* panel;
        std::vector<double> X;
        std::vector<int32_t> nodes;
    };
    std::vector<Element> elements;
    for (const Panel& pn : panels) {
        const fe_test::Mesh m = fe_test::Rectangle(pn.width, L, pn.n, nl, false);
        for (std::size_t e = 0; e < m.elements.size(); ++e) {
            Element el{&pn, fe_test::Corners(m, static_cast<int>(e)), {}};
            for (int k : m.elements[e])
                el.nodes.push_back(node_of(pn.at(m.nodes[k][0], m.nodes[k][1])));
            elements.push_back(el);
        }
    }
    const int32_t neq = 6 * static_cast<int32_t>(nodes.size());
    auto eqs_of = [&](const Element& el) {
        std::vector<int32_t> eqs;
        for (int32_t k : el.nodes)
            for (int c = 1; c <= 6; ++c)
                eqs.push_back(6 * k + c);
        return eqs;
    };
    std::vector<int32_t> hgt(neq, 1);
    for (const Element& el : elements) {
        const auto eqs = eqs_of(el);
        Sky_Profile_Add(hgt, eqs.data(), 24);
    }
    Sky_Matrix K;
    ASSERT_TRUE(Sky_Layout(K, hgt, 400));
    for (const Element& el : elements) {
        std::vector<double> Ke(24 * 25 / 2);
        int st = 0;
        const int both = 0;
        SHELL_STIFFNESS(&kind, el.X.data(), el.panel->axes, mat, &st, Ke.data(), &both);
        ASSERT_EQ(st, 0);
        const auto eqs = eqs_of(el);
        Sky_Add(K, Ke.data(), eqs.data(), 24);
    }
    const double A = (b + h) * t;
    std::vector<double> support(neq, 0.0), f(neq, 0.0);
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        if (nodes[k][1] == 0)
            for (int c = 0; c < 6; ++c)
                support[6 * k + c] = -1;
        if (nodes[k][1] == L) {
            support[6 * k + 1] = -1, f[6 * k + 1] = 1e12 * d;
            support[6 * k + 3] = -1, support[6 * k + 5] = -1;
        }
    }
    const int32_t codes[6] = {1, 2, 3, 4, 5, 6};
    const double small[6] = {};
    Sky_Supports(K, support, codes, codes, small, 6);
    Sky_Factor(K);
    std::vector<std::vector<double>> rhs{f};
    Sky_Solve(K, rhs);
    const std::vector<double>& u = rhs[0];
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        EXPECT_NEAR(u[6 * k + 1], d * nodes[k][1] / L, 1e-7 * d) << k;
        for (int c : {0, 2, 3, 4, 5})
            EXPECT_NEAR(u[6 * k + c], 0, 1e-7 * d) << k << " " << c;
    }
    // End force from the element forces of the loaded end.
    double N = 0;
    for (const Element& el : elements) {
        std::vector<double> Ke(24 * 25 / 2), ue(24);
        int st = 0;
        const int both = 0;
        SHELL_STIFFNESS(&kind, el.X.data(), el.panel->axes, mat, &st, Ke.data(), &both);
        const auto eqs = eqs_of(el);
        for (int i = 0; i < 24; ++i)
            ue[i] = u[eqs[i] - 1];
        const std::vector<double> fe = fe_test::Packed_Times(Ke.data(), 24, ue);
        for (int a = 0; a < 4; ++a)
            if (nodes[el.nodes[a]][1] == L) N += fe[6 * a + 1];
    }
    EXPECT_NEAR(N, E * A * d / L, 1e-7 * E * A * d / L);
}

} // namespace

namespace {

// Element matrices added block by block, each block in memory in turn, give the matrix of the
// dense assembly.
TEST(BlockAssembly, ElementsAddedBlockByBlockMatchTheDenseMatrix) {
    fe_test::Plate_Model p;
    fe_test::Build_Plate(p, 1, 4, 0, 777, 1.0, false); // shuffled numbering, no supports
    std::vector<int32_t> h(p.K.height);
    Sky_Matrix blocks;
    ASSERT_TRUE(Sky_Layout(blocks, h, 300));
    const int32_t nb = static_cast<int32_t>(blocks.values.size());
    ASSERT_GT(nb, 3);
    fe_test::System dense(p.K.neq);
    const int32_t flags[3] = {1, 2, 3}, ndof = 3, n = 12, zero = 0;
    for (int32_t b = 1; b <= nb; ++b) {
        int32_t current = b;
        for (std::size_t e = 0; e < p.mesh.elements.size(); ++e) {
            const auto eqs = fe_test::Element_Equations(p, static_cast<int>(e));
            if (BLOCK_TOUCHES(blocks.block_end.data(), eqs.data(), &n, &nb, &b) == 0) continue;
            const std::vector<double> X = fe_test::Corners(p.mesh, static_cast<int>(e));
            double Ke[78];
            int st = 0;
            PLATE_STIFFNESS(&p.type, X.data(), p.mat, &st, Ke);
            ADD_ELEMENT_TO_BLOCKS(blocks.values[b - 1].data(), blocks.table[b - 1].data(),
                                  blocks.block_end.data(), Ke, eqs.data(), &n, &zero, &zero, &zero,
                                  &zero, &nb, &current, blocks.descriptor[b - 1].data(), &ndof,
                                  flags);
            if (b == 1) {
                std::vector<int> map(eqs.begin(), eqs.end());
                for (int& m : map)
                    m -= 1;
                dense.Add(Ke, map);
            }
        }
    }
    for (int32_t j = 1; j <= p.K.neq; ++j)
        for (int32_t i = 1; i <= j; ++i)
            ASSERT_NEAR(Sky_Entry(blocks, i, j), dense.k(i - 1, j - 1), 1e-9 * dense.k(0, 0))
                << i << " " << j;
}

// The element matrices of a list added together on the worker threads, each thread taking the
// entries of its columns, give the bits of the one-by-one addition: with one block and with
// several, a twin freedom (counted twice), a freedom switched off and diagonal parts among
// them. The matrices are scaled apart so that another order of the sums shows in the bits.
TEST(BlockAssembly, ElementsAddedTogetherOnThreadsGiveTheBitsOfOneByOne) {
    fe_test::Plate_Model p;
    fe_test::Build_Plate(p, 1, 12, 0, 4242, 1.0, false);
    std::vector<int32_t> h(p.K.height);
    const int32_t ndof = 3, n = 12;
    const int32_t flags[3] = {1, 0, 3}; // the second freedom of every node switched off
    // The parts: each element's matrix scaled by its own factor; one element's first node
    // given twice; after every fifth element the diagonal of its freedoms.
    std::vector<std::vector<double>> K;
    std::vector<std::vector<int32_t>> E;
    std::vector<int32_t> N;
    for (std::size_t e = 0; e < p.mesh.elements.size(); ++e) {
        const std::vector<double> X = fe_test::Corners(p.mesh, static_cast<int>(e));
        std::vector<double> Ke(78);
        int st = 0;
        PLATE_STIFFNESS(&p.type, X.data(), p.mat, &st, Ke.data());
        const double f = 1.0 + 0.37 * std::sin(3.1 * double(e)) + 1e-7 * double(e % 11);
        for (double& v : Ke)
            v *= f;
        auto eqs = fe_test::Element_Equations(p, static_cast<int>(e));
        std::vector<int32_t> q(eqs.begin(), eqs.end());
        if (e == 7) q[3] = q[0], q[4] = q[1], q[5] = q[2];
        K.push_back(Ke);
        E.push_back(q);
        N.push_back(n);
        if (e % 5 == 4) {
            K.push_back(std::vector<double>(12, 1e3 * f));
            E.push_back(q);
            N.push_back(-n);
        }
    }
    std::vector<Sky_Element_Part> parts;
    for (std::size_t k = 0; k < K.size(); ++k)
        parts.push_back({K[k].data(), E[k].data(), N[k]});
    for (const int32_t block_length : {0, 2000}) {
        Sky_Matrix one_by_one;
        ASSERT_TRUE(Sky_Layout(one_by_one, h, block_length));
        const int32_t nb = static_cast<int32_t>(one_by_one.values.size());
        SCOPED_TRACE(nb);
        if (block_length > 0) {
            ASSERT_GT(nb, 3);
        }
        Sky_Matrix reversed = one_by_one;
        const int32_t zero = 0;
        for (int32_t b = 1; b <= nb; ++b) {
            int32_t current = b;
            for (const Sky_Element_Part& q : parts)
                ADD_ELEMENT_TO_BLOCKS(one_by_one.values[b - 1].data(),
                                      one_by_one.table[b - 1].data(),
                                      one_by_one.block_end.data(), q.K, q.eqs, &q.n, &zero, &zero,
                                      &zero, &zero, &nb, &current,
                                      one_by_one.descriptor[b - 1].data(), &ndof, flags);
            for (auto q = parts.rbegin(); q != parts.rend(); ++q)
                ADD_ELEMENT_TO_BLOCKS(reversed.values[b - 1].data(), reversed.table[b - 1].data(),
                                      reversed.block_end.data(), q->K, q->eqs, &q->n, &zero,
                                      &zero, &zero, &zero, &nb, &current,
                                      reversed.descriptor[b - 1].data(), &ndof, flags);
        }
        // The order of the sums shows: the reversed list differs in some bits.
        EXPECT_NE(reversed.values, one_by_one.values);
        for (const int threads : {1, 3, 8}) {
            SCOPED_TRACE(threads);
            Block_Solver_Threads(threads);
            Sky_Matrix together;
            ASSERT_TRUE(Sky_Layout(together, h, block_length));
            for (int32_t b = 1; b <= nb; ++b)
                Sky_Add_Elements(together.values[b - 1].data(), together.table[b - 1].data(),
                                 together.block_end.data(), parts.data(), parts.size(), nb, b,
                                 together.descriptor[b - 1].data(), ndof, flags);
            for (int32_t b = 0; b < nb; ++b)
                EXPECT_EQ(std::memcmp(together.values[b].data(), one_by_one.values[b].data(),
                                      one_by_one.values[b].size() * sizeof(double)),
                          0)
                    << "block " << b + 1;
        }
        Block_Solver_Threads(0);
    }
}

} // namespace
