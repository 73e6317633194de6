#include "vemoextr/thinwall/dwqbsec.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using dwqbtest::build;
using dwqbtest::build_i_section;
using dwqbtest::Line;
using dwqbtest::Node;

constexpr double PI = 3.14159265358979323846;

double* values() {
    return DWQB_Get_Profile_Record()->values;
}

std::vector<double> polygon_integrals(const std::vector<std::pair<double, double>>& p) {
    std::vector<double> acc(DWQB_EDGE_VALUES, 0.0);
    int init = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        _Add_Edge_Integrals(acc.data(), &init, a.first, a.second, b.first, b.second);
    }
    return acc;
}

// The integral of y^i z^j over the box [y1, y2] x [z1, z2].
double box(int i, int j, double y1, double y2, double z1, double z2) {
    return (std::pow(y2, i + 1) - std::pow(y1, i + 1)) / (i + 1) * (std::pow(z2, j + 1) - std::pow(z1, j + 1)) / (j + 1);
}

const int powers[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};

TEST(DwqbIntegrals, UnitSquareByOrientation) {
    const auto ccw = polygon_integrals({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const auto cw = polygon_integrals({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_NEAR(ccw[0], 1, 1e-15);
    EXPECT_NEAR(cw[0], -1, 1e-15);
    EXPECT_NEAR(ccw[1], 0.5, 1e-15);
    EXPECT_NEAR(ccw[5], 1.0 / 3, 1e-15);
    EXPECT_EQ(ccw[10], 0.0);
    EXPECT_EQ(ccw[11], 1.0);
    EXPECT_EQ(ccw[12], 0.0);
    EXPECT_EQ(ccw[13], 1.0);
}

// Triangle (0,0), (a,0), (0,b): the integral of y^i z^j is a^(i+1) b^(j+1) i! j! / (i+j+2)!.
TEST(DwqbIntegrals, TriangleInClosedForm) {
    const double a = 3, b = 2;
    const auto v = polygon_integrals({{0, 0}, {a, 0}, {0, b}});
    auto fact = [](int n) { double f = 1; for (int k = 2; k <= n; ++k) f *= k; return f; };
    for (int k = 0; k < 10; ++k) {
        const int i = powers[k][0], j = powers[k][1];
        const double exact = std::pow(a, i + 1) * std::pow(b, j + 1) * fact(i) * fact(j) / fact(i + j + 2);
        EXPECT_NEAR(v[k], exact, 1e-12) << "y^" << i << " z^" << j;
    }
}

// L of the boxes [0,4] x [0,1] and [0,1] x [1,3], its boundary run from a shifted start.
TEST(DwqbIntegrals, LPolygonInClosedForm) {
    const auto v = polygon_integrals({{1, 3}, {0, 3}, {0, 0}, {4, 0}, {4, 1}, {1, 1}});
    for (int k = 0; k < 10; ++k) {
        const int i = powers[k][0], j = powers[k][1];
        const double exact = box(i, j, 0, 4, 0, 1) + box(i, j, 0, 1, 1, 3);
        EXPECT_NEAR(v[k], exact, 1e-12) << "y^" << i << " z^" << j;
    }
}

TEST(DwqbIntegrals, PrincipalValues) {
    // Iyz = 0 keeps the axes also when Iz > Iy.
    DWQB_Integrals in{};
    in.A = 10;
    in.Izz = 5;
    in.Iyy = 50;
    DWQB_Principal_Values p;
    _Principal_Values(&in, &p);
    EXPECT_EQ(p.alpha, 0.0);
    EXPECT_EQ(p.Ieta, 5.0);
    EXPECT_EQ(p.Izeta, 50.0);
    // The L about its centroid against the box values; the principal values are the
    // eigenvalues of the tensor, alpha within +-pi/4.
    const auto v = polygon_integrals({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}});
    in = DWQB_Integrals{};
    in.A = v[0];
    in.Sy = v[1];
    in.Sz = v[2];
    in.Iyy = v[3];
    in.Iyz = v[4];
    in.Izz = v[5];
    _Principal_Values(&in, &p);
    const double A = 6, yc = (box(1, 0, 0, 4, 0, 1) + box(1, 0, 0, 1, 1, 3)) / A;
    const double zc = (box(0, 1, 0, 4, 0, 1) + box(0, 1, 0, 1, 1, 3)) / A;
    EXPECT_NEAR(p.yc, yc, 1e-12);
    EXPECT_NEAR(p.zc, zc, 1e-12);
    const double Iy = box(0, 2, 0, 4, 0, 1) + box(0, 2, 0, 1, 1, 3) - A * zc * zc;
    const double Iz = box(2, 0, 0, 4, 0, 1) + box(2, 0, 0, 1, 1, 3) - A * yc * yc;
    const double Iyz = box(1, 1, 0, 4, 0, 1) + box(1, 1, 0, 1, 1, 3) - A * yc * zc;
    EXPECT_NEAR(p.Iy, Iy, 1e-12);
    EXPECT_NEAR(p.Iyz, Iyz, 1e-12);
    const double m = (Iy + Iz) / 2, r = std::sqrt((Iy - Iz) * (Iy - Iz) / 4 + Iyz * Iyz);
    EXPECT_NEAR(std::fmax(p.Ieta, p.Izeta), m + r, 1e-12);
    EXPECT_NEAR(std::fmin(p.Ieta, p.Izeta), m - r, 1e-12);
    EXPECT_LE(std::fabs(p.alpha), PI / 4);
    // Ieta about the axis at alpha: Iy cos^2 + Iz sin^2 - 2 Iyz sin cos.
    const double c = std::cos(p.alpha), s = std::sin(p.alpha);
    EXPECT_NEAR(p.Ieta, Iy * c * c + Iz * s * s - 2 * Iyz * s * c, 1e-12);
}

TEST(DwqbIntegrals, ShearCentreOfASingleWallIsItsCentroid) {
    // A wall along y from 0 to 10, t = 1: its second moment about its axis vanishes.
    DWQB_Integrals in{};
    in.A = 10;
    in.Sy = 50;
    in.Sz = 20; // at z = 2
    in.Iyy = 1000.0 / 3;
    in.Izz = 40;
    in.Iyz = 100;
    in.poleY = 1;
    in.poleZ = 2;
    DWQB_Shear_Centre sc;
    _Shear_Centre_Values(&in, &sc);
    EXPECT_NEAR(sc.yM, 5, 1e-12);
    EXPECT_NEAR(sc.zM, 2, 1e-12);
    EXPECT_EQ(sc.total, 0.0);
    EXPECT_EQ(sc.Iomega, 0.0);
    EXPECT_EQ(sc.poleY, 1.0);
    DWQB_Integrals none{};
    _Shear_Centre_Values(&none, &sc);
    EXPECT_EQ(sc.yM, 0.0);
}

TEST(DwqbIntegrals, WallRectangleMoments) {
    // A wall 10 x 2 along y, centred on the origin: 12 Iy = 10 2^3, 12 Iz = 2 10^3.
    double a, b, c;
    Wall_Rect_Moments(-5, 5, 0, 0, 2, &a, &b, &c);
    EXPECT_NEAR(a, 80, 1e-12);
    EXPECT_NEAR(b, 2000, 1e-12);
    EXPECT_NEAR(c, 0, 1e-12);
    Wall_Rect_Moments(1, 1, 1, 1, 2, &a, &b, &c);
    EXPECT_EQ(a, 0.0);
}

TEST(DwqbIntegrals, RegulariseMoments) {
    double Iy = 4, Iz = 9, Iyz = 1, f = 0;
    EXPECT_EQ(Regularise_Moments(&Iy, &Iz, &Iyz, &f), 1);
    EXPECT_NEAR(f, 1.0 / (4 * 9 - 1), 1e-15);
    EXPECT_EQ(Iy, 4.0);
    // A single wall: the small principal value becomes 1e-6 of the large one, the tensor keeps
    // its axes and trace.
    Iy = 0;
    Iz = 100;
    Iyz = 0;
    EXPECT_EQ(Regularise_Moments(&Iy, &Iz, &Iyz, &f), 0);
    EXPECT_NEAR(Iy, 1e-4, 1e-12);
    EXPECT_NEAR(Iz, 100, 1e-12);
    EXPECT_NEAR(Iyz, 0, 1e-12);
    EXPECT_NEAR(f, 1.0 / (1e-4 * 100), 1e-6);
}

// Elastic values.

// Chord model of the I: A = 4 (10 2) + 38 = 118; Iy = 2 (40 19^2) + 38^3 / 12 = 33452.67;
// Iz = 4 (2 10^3 / 3) = 2666.67; moduli Iy / 19 and Iz / 10 in equal pairs.
TEST(DwqbElastic, IChordModel) {
    build_i_section();
    EXPECT_NEAR(DWQB_Get_State()->A, 118, 1e-12);
    DWQB_Calc_Moments();
    const double* v = values();
    const double Iy = 2 * 40 * 361.0 + 38.0 * 38 * 38 / 12, Iz = 4 * 2000.0 / 3;
    EXPECT_NEAR(v[DWQB_IY], Iy, 1e-9);
    EXPECT_NEAR(v[DWQB_IZ], Iz, 1e-9);
    EXPECT_NEAR(v[DWQB_IYZ], 0, 1e-9);
    EXPECT_NEAR(v[DWQB_IY0], Iy, 1e-9);
    EXPECT_EQ(v[DWQB_ALPHA], 0.0);
    EXPECT_NEAR(v[DWQB_IETA], Iy, 1e-9);
    EXPECT_NEAR(v[DWQB_IZETA], Iz, 1e-9);
    EXPECT_NEAR(v[DWQB_IP], Iy + Iz, 1e-9);
    EXPECT_NEAR(v[DWQB_WETA_POS], Iy / 19, 1e-9);
    EXPECT_NEAR(v[DWQB_WETA_NEG], -Iy / 19, 1e-9);
    EXPECT_NEAR(v[DWQB_WZETA_POS], Iz / 10, 1e-9);
    EXPECT_NEAR(v[DWQB_WZETA_NEG], -Iz / 10, 1e-9);
    EXPECT_NEAR(v[DWQB_RZETA_INT], 0, 1e-9); // doubly symmetric
    EXPECT_NEAR(v[DWQB_RETA_INT], 0, 1e-9);
    EXPECT_EQ(DWQB_Get_State()->status, DWQB_OK);
    EXPECT_NEAR(DWQB_Get_State()->Iy, Iy, 1e-9);
    // Principal coordinates of the nodes.
    const DWQB_Node* tip = DWQB_Get_State()->nodeHead->next->next->next; // node 4 (10, 19)
    EXPECT_NEAR(tip->work[0], 10, 1e-12);
    EXPECT_NEAR(tip->work[1], 19, 1e-12);
}

// Wall mode adds each wall's own moment across its thickness: flanges 4 x 10 2^3 / 12 to Iy,
// web 38 1^3 / 12 to Iz; the extreme fibres move to the faces (z = 20, y = 10).
TEST(DwqbElastic, WallModeAddsTheWallTerms) {
    build_i_section();
    DWQB_Get_Profile_Record()->options = DWQB_OPT_WALLS;
    DWQB_Calc_Moments();
    const double* v = values();
    const double Iy = 2 * 40 * 361.0 + 38.0 * 38 * 38 / 12 + 4 * 80.0 / 12, Iz = 4 * 2000.0 / 3 + 38.0 / 12;
    EXPECT_NEAR(v[DWQB_IY], Iy, 1e-9);
    EXPECT_NEAR(v[DWQB_IZ], Iz, 1e-9);
    EXPECT_NEAR(v[DWQB_WETA_POS], Iy / 20, 1e-9);
    EXPECT_NEAR(v[DWQB_WZETA_NEG], -Iz / 10, 1e-9);
}

// The I turned by 60 degrees: its strong axis lies at 60 degrees, so the principal axis nearest y
// is the weak one at -30 degrees: alpha = -pi/6 with Ieta = Iz and Izeta = Iy of the upright I.
TEST(DwqbElastic, TurnedSectionExchangesThePrincipalMoments) {
    build_i_section(PI / 3);
    DWQB_Calc_Moments();
    const double* v = values();
    EXPECT_NEAR(v[DWQB_ALPHA], -PI / 6, 1e-12);
    EXPECT_NEAR(v[DWQB_IETA], 4 * 2000.0 / 3, 1e-8);
    EXPECT_NEAR(v[DWQB_IZETA], 2 * 40 * 361.0 + 38.0 * 38 * 38 / 12, 1e-8);
    EXPECT_GT(std::fabs(v[DWQB_IYZ]), 1000.0);
}

TEST(DwqbElastic, SingleWall) {
    const Node nodes[] = {{1, -5, 0}, {2, 5, 0}};
    const Line lines[] = {{1, 1, 2, 1}};
    build(nodes, lines);
    DWQB_Calc_Moments();
    EXPECT_EQ(values()[DWQB_IY], 0.0);
    EXPECT_EQ(DWQB_Get_State()->status, DWQB_SINGULAR);
    // A fibre at distance 0 gives modulus 0, the other fibre's is computed.
    EXPECT_EQ(values()[DWQB_WETA_POS], 0.0);
    EXPECT_NEAR(values()[DWQB_WZETA_POS], 1000.0 / 12 / 5, 1e-9);

    build(nodes, lines);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_WALLS;
    DWQB_Calc_Moments();
    EXPECT_NEAR(values()[DWQB_IY], 10.0 / 12, 1e-12); // t^3 L / 12
    EXPECT_EQ(DWQB_Get_State()->status, DWQB_OK);
}

TEST(DwqbElastic, GivenValuesKeepTheModuli) {
    build_i_section();
    double* v = values();
    v[DWQB_ALPHA] = 0;
    v[DWQB_IETA] = 500;
    v[DWQB_IZETA] = 200;
    v[DWQB_WETA_POS] = 77;
    v[DWQB_A] = 10;
    v[DWQB_YS] = 0;
    v[DWQB_ZS] = 2;
    DWQB_Get_State()->calcFlags = DWQB_OPT_GIVEN_VALUES;
    DWQB_Calc_Moments();
    DWQB_Get_State()->calcFlags = 0;
    EXPECT_EQ(v[DWQB_IY], 500.0);
    EXPECT_EQ(v[DWQB_IZ], 200.0);
    EXPECT_EQ(v[DWQB_IYZ], 0.0);
    EXPECT_EQ(v[DWQB_IY0], 500.0 + 10 * 4);
    EXPECT_EQ(v[DWQB_WETA_POS], 77.0);
}

// Plastic values.

// I: Wpl,y = b tf h + tw h^2 / 4 = 20 2 38 + 38^2 / 4 = 1881; Wpl,z = 4 (10 2) 5 = 400 (the web
// lies on the axis); the axes stay at the centroid, the first trial.
TEST(DwqbPlastic, DoublySymmetricI) {
    build_i_section();
    DWQB_Calc_Plastic(118, 0, 0);
    const double* v = values();
    EXPECT_EQ(v[DWQB_Y_PL], 0.0);
    EXPECT_EQ(v[DWQB_Z_PL], 0.0);
    EXPECT_NEAR(v[DWQB_WPL_Y], 1881, 1e-9);
    EXPECT_NEAR(v[DWQB_WPL_Z], 400, 1e-9);
}

// T: flange 20 x 2 along z = 0 (two lines), web 1 x 38 below. Within the flange's thickness the
// flange is cut along its length: above 20 (1 - z) + (-z) of the web, below 20 (1 + z) + 38 + z:
// equal at z = -38/42, far from the centroid at -19 38/78.
TEST(DwqbPlastic, TShapeHalvesTheArea) {
    const Node nodes[] = {{1, 0, 0}, {2, -10, 0}, {3, 10, 0}, {4, 0, -38}};
    const Line lines[] = {{1, 1, 2, 2}, {2, 1, 3, 2}, {3, 1, 4, 1}};
    build(nodes, lines);
    const DWQB_State* st = DWQB_Get_State();
    EXPECT_NEAR(st->zs, -19.0 * 38 / 78, 1e-12);
    DWQB_Calc_Plastic(st->A, st->ys, st->zs);
    const double z = values()[DWQB_Z_PL];
    // The search also ends once its bracket is narrower than 0.001.
    EXPECT_NEAR(z, -38.0 / 42, 1e-3);
    EXPECT_EQ(values()[DWQB_Y_PL], 0.0);
    // Wpl,y about z_pl: the flange halves at |z_pl|, the web parts at their middles.
    const double w = 40 * std::fabs(z) + (-z) * (-z) / 2 + (38 + z) * (38 + z) / 2;
    EXPECT_NEAR(values()[DWQB_WPL_Y], w, 1e-9);
}

// The area below the level jumps across the root: a plate 100 thick and 10 long along y is cut
// along its length only for y in (-40, 50), where 50 of it lies below -40 at once; with 950 of
// wall at y = -1e14, half the area (975) is never met. Each step keeps at most 3/4 of the
// bracket, so after 50 steps the last trial lies within 1e14 0.75^50 = 5.7e7 of the jump; the
// search would go on until its bracket closed to 0.001 around -40, so a trial farther away than
// that shows that the step limit ended it.
TEST(DwqbPlastic, NoConvergenceEndsWithTheLastTrial) {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}, {3, -1e14, 0}, {4, -1e14, 950}};
    const Line lines[] = {{1, 1, 2, 100}, {2, 3, 4, 1}};
    build(nodes, lines);
    DWQB_Calc_Plastic(1950, 5, 0);
    const double y = values()[DWQB_Y_PL];
    EXPECT_LT(std::fabs(y + 40), 5.7e7);
    EXPECT_GT(std::fabs(y + 40), 1.0);
    EXPECT_LT(y, 5.0);
}

TEST(DwqbPlastic, NoLinesKeepsTheStart) {
    DWQB_Begin();
    New_Thin_Wall_Node(1, 3, 4);
    DWQB_Calc_Plastic(0, 3, 4);
    EXPECT_EQ(values()[DWQB_Y_PL], 3.0);
    EXPECT_EQ(values()[DWQB_Z_PL], 4.0);
    EXPECT_EQ(values()[DWQB_WPL_Y], 0.0);
}

// Warping.

// I with the pole at the centroid, which is the shear centre: omega runs to -+10 19 at the flange
// tips; Iomega = tf b^3 h^2 / 24 = 2 20^3 38^2 / 24 = 962666.7, Aomega = 0, Iomega = Iomega_S.
TEST(DwqbWarping, DoublySymmetricI) {
    build_i_section();
    DWQB_Calc_Moments();
    DWQB_Calc_Warping();
    const double* v = values();
    EXPECT_NEAR(v[DWQB_IOMEGA], 2 * 8000.0 * 38 * 38 / 24, 1e-6);
    EXPECT_NEAR(v[DWQB_IOMEGA_S], v[DWQB_IOMEGA], 1e-6);
    EXPECT_NEAR(v[DWQB_AOMEGA_Y], 0, 1e-9);
    EXPECT_NEAR(v[DWQB_AOMEGA_Z], 0, 1e-9);
    EXPECT_NEAR(v[DWQB_OMEGA_MAX], 190, 1e-9);
    EXPECT_NEAR(v[DWQB_OMEGA_MIN], -190, 1e-9);
    EXPECT_NEAR(v[DWQB_IP2], (2 * 40 * 361.0 + 38.0 * 38 * 38 / 12 + 4 * 2000.0 / 3) / 118, 1e-9);
    double w1, w2;
    ASSERT_EQ(DWQB_Get_Line_Values(5, &w1, &w2), 1); // the web does not warp
    EXPECT_NEAR(w1, 0, 1e-9);
    EXPECT_NEAR(w2, 0, 1e-9);
    ASSERT_EQ(DWQB_Get_Line_Values(2, &w1, &w2), 1);
    EXPECT_NEAR(std::fabs(w2 - w1), 190, 1e-9);
}

TEST(DwqbWarping, FlatPlateDoesNotWarp) {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}, {3, 25, 0}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 2}};
    build(nodes, lines);
    DWQB_Calc_Warping();
    EXPECT_EQ(values()[DWQB_IOMEGA], 0.0);
    EXPECT_EQ(values()[DWQB_R_OMEGA], 0.0);
}

// A given warping constant replaces the computed one; the ordinates scale with the square root
// of the ratio.
TEST(DwqbWarping, GivenWarpingConstant) {
    build_i_section();
    DWQB_Calc_Moments();
    const double I = 2 * 8000.0 * 38 * 38 / 24;
    values()[DWQB_IOMEGA] = 4 * I;
    DWQB_Get_State()->calcFlags = DWQB_OPT_GIVEN_IOMEGA;
    DWQB_Calc_Warping();
    DWQB_Get_State()->calcFlags = 0;
    EXPECT_EQ(values()[DWQB_IOMEGA], 4 * I);
    EXPECT_NEAR(values()[DWQB_OMEGA_MAX], 2 * 190, 1e-9);
    EXPECT_NEAR(values()[DWQB_IOMEGA_S], 4 * I, 1e-6);
}

// A closed square tube 10 x 10, t = 1: the unit-twist flow q = 2 Am / (sum L/t) = 200 / 40 = 5
// of its one cell removes the warping of the doubly symmetric cell entirely.
TEST(DwqbWarping, ClosedCellCorrection) {
    const Node nodes[] = {{1, -5, -5}, {2, 5, -5}, {3, 5, 5}, {4, -5, 5}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}};
    build(nodes, lines);
    DWQB_State* st = DWQB_Get_State();
    DWQB_Cell_Edge edges[4];
    DWQB_Line* l = st->lineHead;
    for (int i = 0; i < 4; ++i, l = l->next) edges[i] = {l->startNode, l->endNode, l, i ? &edges[i - 1] : nullptr, i < 3 ? &edges[i + 1] : nullptr};
    ASSERT_EQ(DWQB_Grow_Cells(1), 1);
    st->cellHeads[0] = &edges[0];
    st->lastCell = 0;
    st->cellFlow[0] = 5.0;
    values()[DWQB_IT] = 200.0 * 5.0; // 2 Am q
    DWQB_Calc_Moments();
    DWQB_Calc_Warping();
    st->lastCell = -1;
    st->cellHeads[0] = nullptr;
    for (DWQB_Line* m = st->lineHead; m; m = m->next) {
        EXPECT_NEAR(m->values[DWQB_LV_OMEGA_START], 0, 1e-9);
        EXPECT_NEAR(m->values[DWQB_LV_OMEGA_END], 0, 1e-9);
        EXPECT_NEAR(m->values[DWQB_LV_TORSION_FLOW], 5.0 / 1000, 1e-15);
    }
    EXPECT_EQ(values()[DWQB_IOMEGA], 0.0);
    EXPECT_EQ(values()[DWQB_R_OMEGA], 0.0);
    EXPECT_NEAR(values()[DWQB_TFLOW_MAX], 0.005, 1e-15);
}

} // namespace

namespace {

// The integrals of the line from its start to s by composite Simpson along the axis, with the
// thickness linear in s and ds from the tangent's length.
std::vector<double> numeric_part_integrals(const DWQB_Line* l, double s) {
    std::vector<double> r(6, 0.0);
    const int n = 4000;
    const double h = (s + 1) / n;
    for (int i = 0; i <= n; ++i) {
        const double si = -1 + i * h;
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        double y, z, dy, dz;
        _Line_Axis_Point(si, &l->geometry, &y, &z);
        _Line_Tangent(si, 0, &l->geometry, &dy, &dz);
        const double t = ((1 - si) * l->tStart + (1 + si) * l->tEnd) / 2;
        const double f = w * h / 3 * t * std::hypot(dy, dz);
        const double terms[6] = {1, y, z, y * y, z * z, y * z};
        for (int k = 0; k < 6; ++k) r[k] += f * terms[k];
    }
    return r;
}

TEST(DwqbElastic, LinePartIntegralsAgainstQuadrature) {
    struct {
        double ya, za, ye, ze, f, ta, te;
    } const rows[] = {
        {1, 2, 9, -4, 0, 1, 1},      // straight, constant
        {1, 2, 9, -4, 0, 0.5, 2.5},  // straight, tapered
        {0, 0, 10, 0, 5, 1, 1},      // half circle
        {2, 1, 6, 8, 1.5, 0.4, 1.6}, // arc to the left, tapered
        {2, 1, 6, 8, -2, 2, 1},      // arc to the right, tapered
    };
    for (const auto& row : rows) {
        DWQB_Begin();
        New_Thin_Wall_Node(1, row.ya, row.za);
        New_Thin_Wall_Node(2, row.ye, row.ze);
        const double block[9] = {row.ta, row.te, row.f};
        const DWQB_Line* l = DWQB_New_Line(1, 0, 1, 2, block);
        for (double s : {-0.5, 0.3, 1.0}) {
            double r[6];
            Line_Part_Integrals(s, l, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
            const auto q = numeric_part_integrals(l, s);
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(r[k], q[k], 1e-9 * (1 + std::fabs(q[k]))) << "sagitta " << row.f << " s " << s << " value " << k;
        }
    }
    // Half circle of radius 5 and t = 1 over its centre (5, 0): A = 5 pi, z dA = 2 R^2 t.
    DWQB_Begin();
    New_Thin_Wall_Node(1, 0, 0);
    New_Thin_Wall_Node(2, 10, 0);
    const double block[9] = {1, 1, 5};
    const DWQB_Line* l = DWQB_New_Line(1, 0, 1, 2, block);
    double A, Sy, Sz;
    Line_Part_Integrals(1, l, &A, &Sy, &Sz, nullptr, nullptr, nullptr);
    EXPECT_NEAR(A, 5 * PI, 1e-12);
    EXPECT_NEAR(Sy, 5 * 5 * PI, 1e-12);
    EXPECT_NEAR(Sz, 50, 1e-12);
    Line_Part_Integrals(1, nullptr, &A, &Sy, &Sz, nullptr, nullptr, nullptr);
    EXPECT_EQ(A, 0.0);
    EXPECT_EQ(Sz, 0.0);
}

struct Chain {
    std::vector<DWQB_Line_Result> results;
    std::vector<DWQB_Shear_Entry> entries;
    DWQB_Result_Node part{};
};

// Line results with the given ordinates, one shear entry per line in list order.
void chain_of(Chain& c, const std::vector<std::pair<double, double>>& omegas) {
    c.results.assign(omegas.size(), DWQB_Line_Result{});
    c.entries.clear();
    DWQB_Line* l = DWQB_Get_State()->lineHead;
    for (size_t i = 0; i < omegas.size(); ++i, l = l->next) {
        c.results[i].head = {1, 1, l};
        c.results[i].omegaStart = omegas[i].first;
        c.results[i].omegaEnd = omegas[i].second;
        l->result = &c.results[i];
        c.entries.push_back({i == 0 ? DWQB_SHEAR_FIRST | DWQB_SHEAR_FROM_START : DWQB_SHEAR_FROM_START, l});
    }
    c.part.head = {3, static_cast<int32_t>(omegas.size()), nullptr};
    c.part.shearCount = static_cast<int32_t>(c.entries.size());
    c.part.entries = c.entries.data();
}

TEST(DwqbWarping, PartWarpingIsMadeContinuous) {
    const Node nodes[] = {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 0}, {5, 9, 9}, {6, 9, 10}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}};
    build(nodes, lines);
    Chain c;
    chain_of(c, {{0, 5}, {10, 12}, {-3, 1}});
    EXPECT_EQ(_Calc_Part_Warping(&c.part), 3);
    // Each line keeps its own rise and starts where the previous one ended.
    EXPECT_EQ(c.results[1].omegaStart, 5.0);
    EXPECT_EQ(c.results[1].omegaEnd, 7.0);
    EXPECT_EQ(c.results[2].omegaStart, 7.0);
    EXPECT_EQ(c.results[2].omegaEnd, 11.0);
    for (const DWQB_Shear_Entry& e : c.entries) EXPECT_TRUE(e.flags & 0x100000);

    // A line that the others never reach is reported and keeps its ordinates.
    DWQB_Add_Line(4, 5, 6, 1);
    Chain d;
    chain_of(d, {{0, 5}, {10, 12}, {-3, 1}, {4, 6}});
    testing::internal::CaptureStdout();
    EXPECT_EQ(_Calc_Part_Warping(&d.part), 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "_Calc_Part_Warping: mlines(=3) != nlines(=4)\n");
    EXPECT_EQ(d.results[3].omegaStart, 4.0);
    for (DWQB_Line* l = DWQB_Get_State()->lineHead; l; l = l->next) l->result = nullptr;
}

} // namespace
