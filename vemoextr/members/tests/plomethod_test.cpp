#include "vemoextr/members/plomethod.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/dwqbtri.h"
#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/thinwall/dwqbres.h"
#include "vemoextr/members/profmodel.h"
#include "vemoextr/members/profthin.h"
#include "vemoextr/thinwall/dwqbxsec.h"
#include "vemoextr/sections/xdarcap.h"
#include "vemoextr/sections/xdarstate.h"
#include "vemoextr/sections/xdarize.h"
#include "vemoextr/sections/xdarlaw.h"
#include "vemoextr/sections/xdareval.h"
#include "vemoextr/sections/xdarlimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Synthetic {
    double f0, u;
    int calls;
};

int synthetic(double t, void* user, double* f) {
    Synthetic* s = static_cast<Synthetic*>(user);
    ++s->calls;
    const double x = s->u * t;
    *f = x < 1.0 ? s->f0 * std::sqrt(1.0 - x * x) : 0.0;
    return 1;
}

// f(t) = f0 sqrt(1 - (u t)^2): the fixed point t = f(t) is t* = f0 / sqrt(1 + f0^2 u^2).
TEST(PlasticLimit, ShearIterationFindsTheFixedPoint) {
    struct Row {
        double f0, u;
    } const rows[] = {{2.0, 0.5}, {0.5, 1.5}, {3.0, 0.05}, {1.2, 0.9}, {8.0, 2.0}};
    for (const Row& r : rows) {
        Synthetic s{r.f0, r.u, 0};
        double t = 0, ft = 0;
        const double tol = 0.001;
        ASSERT_EQ(PLO_Shear_Iteration(r.u, r.f0, tol, synthetic, &s, &t, &ft), 1);
        const double hand = r.f0 / std::sqrt(1.0 + r.f0 * r.f0 * r.u * r.u);
        EXPECT_NEAR(t, hand, 2 * tol * std::max(1.0, hand)) << r.f0 << " " << r.u;
        EXPECT_NEAR(t - ft, 0.0, tol * std::max(1.0, std::min(0.9 / r.u, r.f0))) << r.f0 << " " << r.u;
        EXPECT_LT(s.calls, 40);
    }
    Synthetic s{2.0, 0.5, 0};
    double t, ft;
    PLO_Shear_Iteration(0.5, 2.0, 0.001, synthetic, &s, &t, &ft);
    EXPECT_NEAR(t, 1.4142, 2e-3);
    EXPECT_NEAR(1.0 / t, 0.7071, 1e-3);
    EXPECT_EQ(PLO_Shear_Iteration(0.0, 2.0, 0.001, synthetic, &s, &t, &ft), 0);
}

TEST(PlasticLimit, UtilisationWithoutIteration) {
    EXPECT_NEAR(PLO_Combined_Utilisation(1 / 0.6, 1 / 0.5), std::sqrt(0.36 + 0.64 * 0.25), 1e-12);
    EXPECT_NEAR(PLO_Combined_Utilisation(1 / 0.6, 1 / 0.5), 0.7211, 1e-4);
    EXPECT_NEAR(PLO_Combined_Utilisation(1 / 1.2, 1 / 0.5), 1.2, 1e-12);
    EXPECT_EQ(PLO_Combined_Utilisation(0.0, 2.0), 1000000.0);
}

// Sections in outline mode; the model and the remembered profile forgotten afterwards.
struct Switch : dwqbtest::Thin_Wall_Switch {
    ~Switch() {
        DWQB_Begin();
        Invalidate_Profile_Model();
    }
};

// A plate 20 cm high and 1 cm thick, standing along z.
void plate() {
    DWQB_Begin();
    New_Thin_Wall_Node(1, 0, -10);
    New_Thin_Wall_Node(2, 0, 10);
    DWQB_Add_Line(1, 1, 2, 1.0);
    ASSERT_LE(_Init_Result_Buffer(), 0);
}

const double kMaterial[7] = {23.5, 23.5, 21000, 150, 0, 0, 1};

// The plate under My = 1175 kNcm: Mpl = f t h^2 / 4 = 2350 kNcm, f0 = 2. With the shear force Vz
// the wall carries tau = V / A, u = V sqrt 3 / (A f), and the iteration ends at
// f0 / sqrt(1 + f0^2 u^2).
TEST(PlasticLimit, PlateUnderMomentAndShear) {
    Switch on;
    plate();
    const double V = 80.0;
    const double forces[8] = {0, 0, V, 0, 1175, 0, 0, 0};
    PLO_Result r;
    PLO_Line_List* lines = nullptr;
    ASSERT_EQ(Calc_PLO(forces, kMaterial, nullptr, &r, &lines), 1);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->count, 1);
    const double u = lines->items[0].shear.utilisation;
    EXPECT_NEAR(u, V * std::sqrt(3.0) / (20 * 23.5), 1e-3 * u);
    const double f0 = 2.0;
    const double hand = f0 / std::sqrt(1 + f0 * f0 * u * u);
    EXPECT_NEAR(r.ftau, hand, 3e-3);
    EXPECT_NEAR(r.fsigma, hand, 3e-3);
    EXPECT_NEAR(r.Upl, 1 / std::min(r.ftau, r.fsigma), 1e-12);
    EXPECT_EQ(r.flags & (PLO_RESULTS | PLO_VALID), PLO_RESULTS | PLO_VALID);
    EXPECT_EQ(r.flags & (PLO_NO_NORMAL | PLO_NO_SHEAR), 0);
    EXPECT_NEAR(r.My, 1175 * r.fsigma, 0.01 * 1175);
    EXPECT_NEAR(r.Vz, V * r.ftau, 1e-9);
    // Without shear: the plastic moment.
    const double bending[8] = {0, 0, 0, 0, 1175, 0, 0, 0};
    ASSERT_EQ(Calc_PLO(bending, kMaterial, nullptr, &r, &lines), 1);
    EXPECT_NEAR(r.fsigma, 2.0, 2e-3);
    EXPECT_EQ(r.flags & PLO_NO_SHEAR, PLO_NO_SHEAR);
    EXPECT_NEAR(r.ftau, 100.0 / 0.001, 1e-6);
    FILE* f = std::tmpfile();
    Print_PLO_Results(f, 0, nullptr, bending, &r, nullptr);
    const std::string text = dwqbtest::Read_And_Close(f);
    EXPECT_NE(text.find("Keine Schubspannungen vorhanden.\n"), std::string::npos);
    EXPECT_NE(text.find("max. Lastfaktor der Normalspannungen (plast.): f\xCE\\\xCC,pl\xCEr = 2.000\n"), std::string::npos)
        << text;
    // No normal forces at all: flag 0x1000 and the load factor 10^6.
    const double shear[8] = {0, 0, V, 0, 0, 0, 0, 0};
    ASSERT_EQ(Calc_PLO(shear, kMaterial, nullptr, &r, &lines), 1);
    EXPECT_EQ(r.flags & PLO_NO_NORMAL, PLO_NO_NORMAL);
    EXPECT_EQ(r.fsigma, 1000000.0);
    EXPECT_NEAR(r.ftau, 1 / u, 1e-9);
    // Without iteration: U_tau and U_sigma combined.
    PLO_Options o{PLO_NO_ITERATION, 0, 0, 0, 0, 0, 0.001, 100};
    ASSERT_EQ(Calc_PLO(forces, kMaterial, &o, &r, &lines), 1);
    EXPECT_EQ(r.flags & PLO_WITHOUT_ITERATION, PLO_WITHOUT_ITERATION);
    EXPECT_NEAR(r.Upl, PLO_Combined_Utilisation(r.ftau, r.fsigma), 1e-12);
    Free_PLO_Line_List(lines);
    // Missing input: 0 with U_pl -1.
    EXPECT_EQ(Calc_PLO(nullptr, kMaterial, nullptr, &r, nullptr), 0);
    EXPECT_EQ(r.Upl, -1.0);
}

// An I placed with a 30 degree turn under the turned moments has the load factor of the
// unturned one.
TEST(PlasticLimit, TurnedSectionUnderTurnedMoments) {
    Switch on;
    const int32_t section[2] = {0, 1};
    const float dims[8] = {20, 10, 0.56f, 0.85f};
    Invalidate_Profile_Model();
    ASSERT_EQ(Build_Placed_Profile_Model(nullptr, section, "    ", dims, 2, nullptr, nullptr), 0);
    const double forces[8] = {-100, 0, 0, 0, 3000, 400, 0, 0};
    PLO_Result r0;
    ASSERT_EQ(Calc_PLO(forces, kMaterial, nullptr, &r0, nullptr), 1);
    ASSERT_GT(r0.fsigma, 0.5);
    const double a = M_PI / 6, c = std::cos(a), s = std::sin(a);
    const double placement[3] = {0, 0, a};
    Invalidate_Profile_Model();
    ASSERT_EQ(Build_Placed_Profile_Model(placement, section, "    ", dims, 2, nullptr, nullptr), 0);
    const double turned[8] = {-100, 0, 0, 0, 3000 * c - 400 * s, 3000 * s + 400 * c, 0, 0};
    PLO_Result r1;
    ASSERT_EQ(Calc_PLO(turned, kMaterial, nullptr, &r1, nullptr), 1);
    EXPECT_NEAR(r1.fsigma, r0.fsigma, 2e-3 * r0.fsigma);
}

} // namespace

namespace {

std::string printed(const double* forces, const PLO_Result& r, const PLO_Line_List* lines) {
    FILE* f = std::tmpfile();
    Print_PLO_Results(f, 0, "> ", forces, &r, lines);
    return dwqbtest::Read_And_Close(f);
}

// The plate under My and Vz at its limit state: the wall's strength is reduced by its shear,
// so the normal stress is sqrt(235^2 - 3 tau^2) with tau = f_tau V / A (N/mm2), the equivalent
// stress reaches 235 at the faces and sqrt 3 tau at the neutral axis; the strains the limit
// strain 150 per mille.
TEST(PlasticLimit, GoldenPrintOfThePlate) {
    Switch on;
    plate();
    const double forces[8] = {0, 0, 80, 0, 1175, 0, 0, 0};
    PLO_Result r;
    PLO_Line_List* lines = nullptr;
    ASSERT_EQ(Calc_PLO(forces, kMaterial, nullptr, &r, &lines), 1);
    const double tau = r.ftau * 80 / 20 * 10;
    EXPECT_NEAR(tau, 68.86, 0.005);
    EXPECT_NEAR(std::sqrt(235.0 * 235.0 - 3 * tau * tau), 202.48, 0.01);
    EXPECT_NEAR(std::sqrt(3.0) * tau, 119.27, 0.01);
    EXPECT_EQ(printed(forces, r, lines),
              "> Nulllinie der Grenzdehnungen (plast.):  y\xCE\\0\xCEr = -0.00 cm, z\xCE\\0\xCEr = 0.00 cm, \xBA = 180.000 \xF8\n"
              "> Grenzdehnungen des Querschnitts (plast.):  \xBE\xCE\\min\xCEr = -150.00 \x89, \xBE\xCE\\max\xCEr = 150.00 \x89\n"
              "> Grenznormalspannungen des Querschnitts (plast.):  \xCC\xCE\\min\xCEr = -202.48 MN/m\xCE/2\xCEr, "
              "\xCC\xCE\\max\xCEr = 202.48 MN/m\xCE/2\xCEr\n"
              "> Grenzschubspannungen des Querschnitts (plast.):  \xD6\xCE\\min\xCEr = 68.86 MN/m\xCE/2\xCEr, "
              "\xD6\xCE\\max\xCEr = 68.86 MN/m\xCE/2\xCEr\n"
              "> Grenzvergleichsspannungen des Querschnitts (plast.):  \xCC\xCE\\V,min\xCEr = 119.27 MN/m\xCE/2\xCEr, "
              "\xCC\xCE\\V,max\xCEr = 235.00 MN/m\xCE/2\xCEr\n"
              "> Grenzspannungen der Linien des Querschnitts (plast.) in MN/m\xCE/2\xCEr:\n"
              ">   1:  \xCC\xCE\\min\xCEr = -202.48,  \xCC\xCE\\max\xCEr = 202.48,  \xD6 = 68.86,  "
              "\xCC\xCE\\V,min\xCEr = 119.27,  \xCC\xCE\\V,max\xCEr = 235.00\n"
              "> Lastfaktor der Schubspannungen (plast.): f\xCE\\\xD6,pl\xCEr = 1.721\n"
              "> max. Lastfaktor der Normalspannungen (plast.): f\xCE\\\xCC,pl\xCEr = 1.723\n"
              "> Verw\x94lbungsungleichgewicht:  \xA3" "B = 0.000 kNm\xCE/2\xCEr\n"
              "> Ausnutzung (ohne Verw\x94lbungsgleichgewicht):  U\xCE\\\xCC,pl\xCEr = 0.581\n");
    Free_PLO_Line_List(lines);
}

} // namespace

namespace {

// Warping included (always): the I under bending alone has the outline's plastic moment; a
// bimoment lowers the load factor and is carried at the limit state. A section whose walls do
// not warp (the plate) gives no resultant for a bimoment: the calculation fails rather than
// leave it out.
TEST(PlasticLimit, WarpingIncluded) {
    Switch on;
    const int32_t section[2] = {0, 1};
    const float dims[8] = {20, 10, 0.56f, 0.85f};
    Invalidate_Profile_Model();
    ASSERT_EQ(Build_Placed_Profile_Model(nullptr, section, "    ", dims, 2, nullptr, nullptr), 0);
    PLO_Options o{PLO_ALWAYS_WARPING, 0, 0, 0, 0, 0, 0.001, 100};
    const double bending[8] = {0, 0, 0, 0, 3000, 0, 0, 0};
    PLO_Result r0, r1;
    ASSERT_EQ(Calc_PLO(bending, kMaterial, &o, &r0, nullptr), 1);
    EXPECT_EQ(r0.flags & PLO_WARPING_NEGLECTED, 0);
    // Wpl,y of the outline (flanges and the web between them): b t_f (h - t_f) + t_w (h - 2 t_f)^2 / 4.
    const double tf = 0.85f, tw = 0.56f, Wpl = 10 * tf * (20 - tf) + tw * (20 - 2 * tf) * (20 - 2 * tf) / 4;
    EXPECT_NEAR(r0.fsigma, 23.5 * Wpl / 3000, 1e-3 * 23.5 * Wpl / 3000);
    const double withB[8] = {0, 0, 0, 0, 3000, 0, 0, 20000};
    ASSERT_EQ(Calc_PLO(withB, kMaterial, &o, &r1, nullptr), 1);
    EXPECT_LT(r1.fsigma, 0.99 * r0.fsigma);
    EXPECT_NEAR(r1.B, 20000 * r1.fsigma, 0.01 * 20000 * r1.fsigma);
    EXPECT_NEAR(r1.My, 3000 * r1.fsigma, 0.01 * 3000 * r1.fsigma);
    plate();
    const double plateB[8] = {0, 0, 0, 0, 1175, 0, 0, 100};
    EXPECT_EQ(Calc_PLO(plateB, kMaterial, &o, &r1, nullptr), 0);
    EXPECT_EQ(r1.Upl, -1.0);
}

} // namespace

namespace {

// The extremes over the nodes of one node kind (their second integer): at the plastic moment of
// the plate the walls stand at +-f = +-23.5 kN/cm² on both sides of the axis; each kind gives
// the extremes of its own nodes, the kinds together those of all nodes, and a kind without
// nodes gives zeros.
TEST(PlasticLimit, ExtremesOfOneNodeKind) {
    Switch on;
    plate();
    const double bending[8] = {0, 0, 0, 0, 1175, 0, 0, 0};
    PLO_Result r;
    PLO_Line_List* lines = nullptr;
    ASSERT_EQ(Calc_PLO(bending, kMaterial, nullptr, &r, &lines), 1);
    const DWQB_Tri_Load load{1, 0.0, 0.0, 1, 0, 2.0, 0.0, 0, 0.0};
    const DWQB_Tri_Options options{10, 20, 1, 10, 1, 0};
    DWQB_Triangulation* tri = DWQB_Tri_Node_Stresses(&load, &options);
    ASSERT_NE(tri, nullptr);
    double e0, e1, s0[3], s1[3];
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, &r, lines, &e0, &e1, s0, s1), 1);
    EXPECT_NEAR(s0[0], -23.5, 0.01);
    EXPECT_NEAR(s1[0], 23.5, 0.01);
    // One node of a kind of its own (the plate's nodes share one kind).
    ASSERT_GE(tri->nodeCount, 2);
    tri->nodes[0].linePosition = 77;
    std::vector<int> kinds;
    for (int i = 0; i < tri->nodeCount; ++i)
        if (std::find(kinds.begin(), kinds.end(), tri->nodes[i].linePosition) == kinds.end())
            kinds.push_back(tri->nodes[i].linePosition);
    ASSERT_GE(kinds.size(), 2u);
    double lo = 1e300, hi = -1e300, single[3];
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&tri->nodes[0], &r, lines, &e0, single), 1);
    for (int k : kinds) {
        double f0, f1, t0[3], t1[3];
        ASSERT_EQ(PLO_Result_MinMax_By_Kind(tri, k, &r, lines, &f0, &f1, t0, t1), 1) << k;
        double m0 = 1e300, m1 = -1e300;
        for (int i = 0; i < tri->nodeCount; ++i) {
            if (tri->nodes[i].linePosition != k) continue;
            double e, s[3];
            ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&tri->nodes[i], &r, lines, &e, s), 1);
            m0 = std::min(m0, s[0]), m1 = std::max(m1, s[0]);
        }
        EXPECT_DOUBLE_EQ(t0[0], m0) << k;
        EXPECT_DOUBLE_EQ(t1[0], m1) << k;
        if (k == 77) {
            EXPECT_DOUBLE_EQ(t0[0], single[0]);
            EXPECT_DOUBLE_EQ(t1[0], single[0]);
        }
        lo = std::min(lo, t0[0]), hi = std::max(hi, t1[0]);
    }
    EXPECT_DOUBLE_EQ(lo, s0[0]);
    EXPECT_DOUBLE_EQ(hi, s1[0]);
    double f0 = 1, f1 = 1, t0[3] = {1, 1, 1}, t1[3] = {1, 1, 1};
    EXPECT_EQ(PLO_Result_MinMax_By_Kind(tri, 987654, &r, lines, &f0, &f1, t0, t1), 1);
    EXPECT_EQ(f0, 0.0);
    EXPECT_EQ(t1[0], 0.0);
    DWQB_Free_Triangulation(tri);
    Free_PLO_Line_List(lines);
}

} // namespace
