#include "vemoextr/thinwall/dwqbxsec.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/thinwall/dwqbres.h"
#include "vemoextr/members/stguete.h"

#include "qrnalloc.h"
#include "vemoextr/results/vemonwfc.h"
#include "workfile.h"
#include "vemoextr/sections/querschnitt.h"
#include "vemoextr/sections/xdarize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using dwqbtest::Line;
using dwqbtest::Node;

const Node I_NODES[] = {{1, 0, 19}, {2, 0, -19}, {3, -10, 19}, {4, 10, 19}, {5, -10, -19}, {6, 10, -19}};
const Line I_LINES[] = {{1, 1, 3, 2}, {2, 1, 4, 2}, {3, 2, 5, 2}, {4, 2, 6, 2}, {5, 2, 1, 1}};

TEST(DwqbOutlineSection, PolygonsOfTheWallsWithTheirWarpingPlanes) {
    dwqbtest::build(I_NODES, I_LINES, false);
    // Outside outline mode: none.
    EXPECT_EQ(DWQB_Outline_Querschnitt(23.5, 21000, 0, 0, 0), nullptr);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    Querschnitt* q = DWQB_Outline_Querschnitt(23.5, 21000, 0, 0, 0);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(DWQB_Outline_Querschnitt(23.5, 21000, 0, 0, 0), q); // the same law: not rebuilt
    EXPECT_EQ(Thin_Wall_Current(), q);
    ASSERT_EQ(Count_Querschnittsgruppen(q), 5);
    // The polygons' area in m2 is the outline's 116 cm2; centroid at the origin.
    double values[SECTION_VALUE_SIZE] = {};
    Calc_Querschnitt_Values(q, 0xff, 1, values);
    EXPECT_NEAR(values[0], 116e-4, 1e-12);
    // The groups' planes carry the warping ordinate: (b/2)(h/2) = 190 cm2 at a flange tip.
    const int32_t option = Get_Xsection_Option();
    Set_Xsection_Option(option | XSECTION_USE_GROUP_PLANES);
    const Querschnittsgruppe* flange = Get_Querschnittsgruppe(q, 0);
    EXPECT_NEAR(std::fabs(Group_Plane_Strain_At(&flange->plane, -0.10, 0.19)), 190e-4, 190e-4 * 0.01);
    EXPECT_NEAR(Group_Plane_Strain_At(&flange->plane, 0.0, 0.19), 0.0, 1e-6);
    const Querschnittsgruppe* web = Get_Querschnittsgruppe(q, 4);
    EXPECT_NEAR(Group_Plane_Strain_At(&web->plane, 0.0, 0.1), 0.0, 1e-9);
    Set_Xsection_Option(option);
    // The option value of the last law parameter.
    Querschnitt* q2 = DWQB_Outline_Querschnitt(23.5, 21000, 0, 0, 0.5);
    ASSERT_NE(q2, nullptr);
    Querschnitt_Options o{};
    Get_Querschnitt_Options(q2, &o);
    EXPECT_EQ(o.value, 0.5);
    EXPECT_EQ(o.flags & 1, 1);
    // The built-in steel law in slot 0.
    EXPECT_EQ(_Build_Outline_Querschnitt(nullptr), 1);
    ASSERT_NE(DWQB_Get_State()->outlineSection[0], nullptr);
    EXPECT_EQ(Count_Querschnittsgruppen(DWQB_Get_State()->outlineSection[0]), 5);
    DWQB_Reset(); // releases both slots
    EXPECT_EQ(DWQB_Get_State()->outlineSection[0], nullptr);
    EXPECT_EQ(DWQB_Get_State()->outlineSection[1], nullptr);
}

} // namespace

namespace {

using dwqbtest::Line;
using dwqbtest::Node;

// Moments in kNm times 1e6 from a strength in MPa and a modulus in cm3.
double moment(double f, double W) {
    return f * 1000.0 * W * 1e-6 * 1e6;
}

void outline_of(const Node* nodes, int n, const Line* lines, int m) {
    DWQB_Begin();
    for (int i = 0; i < n; ++i) New_Thin_Wall_Node(nodes[i].number, nodes[i].y, nodes[i].z);
    for (int i = 0; i < m; ++i) DWQB_Add_Line(lines[i].number, lines[i].start, lines[i].end, lines[i].t);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
}

// The verification protocol of the limits in a folder of its own.
struct DwqbOutlineLimits : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char t[] = "/tmp/dwqbXXXXXX";
        dir = mkdtemp(t);
        Set_Work_Folder((dir + "/T").c_str());
        Close_Verification_Error_Files();
    }
    void TearDown() override {
        Close_Verification_Error_Files();
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
    }
    std::string file(const char* name) const {
        std::ifstream in(dir + "/T" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(DwqbOutlineLimits, PlasticMomentsOfARectangleAndAnI) {
    // A wall of 20 x 1 cm along z: Mpl,y = f t h^2 / 4, Mpl,z = f h t^2 / 4 (Wpl in m3).
    const Node wall[] = {{1, 0, -10}, {2, 0, 10}};
    const Line wallLine[] = {{1, 1, 2, 1}};
    outline_of(wall, 2, wallLine, 1);
    double L[8][DWQB_LIMIT_VALUES];
    ASSERT_EQ(DWQB_Outline_Limits(L), 1);
    // The build holds no normal force: the values per unit of it are not formed, and the
    // verification protocol says so.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(L[k][7], 0.0) << k;
        EXPECT_EQ(L[k][8], 0.0) << k;
    }
    EXPECT_EQ(file("nw.erf"), "\n#NO -6996  Grenzpunkte des Umrissquerschnitts ohne Normalkraft: Moment und "
                              "Bimoment je Normalkraft entfallen.\n");
    EXPECT_EQ(file("nw.rti"), "STAT 2\n");
    // The built-in law: grade 5 at the wall's 10 mm over 1.1, reached at its limit strain of
    // 150 per mille from 0.999 of it at the yield strain: the limit lies within 0.2 % below the
    // plastic moment f Wpl.
    const double FYD = Get_Steel_Grade_Value(5, 10.0) / 1.1;
    const double MplY = moment(FYD, 1 * 20 * 20 / 4.0), MplZ = moment(FYD, 20 * 1 * 1 / 4.0);
    for (int k : {0, 4}) {
        EXPECT_GE(L[k][3], 0.998 * MplY) << k;
        EXPECT_LE(L[k][3], 1.0 * MplY) << k;
        EXPECT_GE(L[k + 1][3], 0.998 * MplZ) << k;
        EXPECT_LE(L[k + 1][3], 1.0 * MplZ) << k;
        // Bending about y: the neutral axis is the y axis through the centroid.
        EXPECT_NEAR(L[k][5], 0.0, 1e-3) << k;
        EXPECT_NEAR(std::sin(L[k][6]), 0.0, 1e-6) << k;
    }
    EXPECT_DOUBLE_EQ(L[0][2], 0.0);
    EXPECT_DOUBLE_EQ(L[1][2], M_PI / 2);
    // The principal axes are y and z here.
    EXPECT_NEAR(L[2][3], L[0][3], 1e-6 * L[0][3]);
    EXPECT_NEAR(L[3][3], L[1][3], 1e-6 * L[1][3]);

    // The I of flanges 20 x 2 and web 1 x 36 between them: Wpl,y = 2 b t_f (h - t_f)/2 + t_w d^2 / 4.
    const Node iNodes[] = {{1, 0, 19}, {2, 0, -19}, {3, -10, 19}, {4, 10, 19}, {5, -10, -19}, {6, 10, -19}};
    const Line iLines[] = {{1, 1, 3, 2}, {2, 1, 4, 2}, {3, 2, 5, 2}, {4, 2, 6, 2}, {5, 2, 1, 1}};
    outline_of(iNodes, 6, iLines, 5);
    ASSERT_EQ(DWQB_Outline_Limits(L), 1);
    const double WplY = 2 * 20 * 2 * 19.0 + 36.0 * 36 / 4, WplZ = 2 * 2 * 20.0 * 20 / 4 + 36.0 * 1 / 4;
    const double FYD2 = Get_Steel_Grade_Value(5, 20.0) / 1.1; // the largest wall: 20 mm
    EXPECT_GE(L[0][3], 0.998 * moment(FYD2, WplY));
    EXPECT_LE(L[0][3], 1.0 * moment(FYD2, WplY));
    EXPECT_GE(L[1][3], 0.998 * moment(FYD2, WplZ));
    EXPECT_LE(L[1][3], 1.0 * moment(FYD2, WplZ));
    EXPECT_NEAR(L[4][3], L[0][3], 1e-4 * L[0][3]); // the other sense: the same by symmetry
}

// The plastic limit moment of the I (flanges 20 x 2, web 1 x 36) under N = 0.3 N_pl, compression
// and tension: EN 1993-1-1 6.2.9.1, M_N,Rd = M_pl,Rd (1 - n) / (1 - 0.5 a) with
// a = (A - 2 b t_f) / A = 36 / 116 = 0.3103: 1844 x 0.7 / 0.84483 = 1527.9 cm³ x f. The code's
// form is a safe approximation; the plastic neutral axis lies in the web (N = 34.8 f below the
// web's 36 f), where exactly M_N = f (W_pl - N² / (4 t_w f²)) = f (1844 - 34.8² / 4) = 1541.2 f.
TEST_F(DwqbOutlineLimits, PlasticMomentUnderANormalForce) {
    const Node iNodes[] = {{1, 0, 19}, {2, 0, -19}, {3, -10, 19}, {4, 10, 19}, {5, -10, -19}, {6, 10, -19}};
    const Line iLines[] = {{1, 1, 3, 2}, {2, 1, 4, 2}, {3, 2, 5, 2}, {4, 2, 6, 2}, {5, 2, 1, 1}};
    outline_of(iNodes, 6, iLines, 5);
    ASSERT_EQ(_Build_Outline_Querschnitt(nullptr), 1);
    Querschnitt* q = DWQB_Get_State()->outlineSection[0];
    ASSERT_NE(q, nullptr);
    const double fyd = Get_Steel_Grade_Value(5, 20.0) / 1.1;  // MPa
    const double Npl = fyd * 1000.0 * 116e-4;                   // kN
    const double a = (116.0 - 2 * 20 * 2) / 116.0, n = 0.3;
    const double en = moment(fyd, 1844.0) * (1 - n) / (1 - 0.5 * a);
    const double exact = moment(fyd, 1844.0 - 34.8 * 34.8 / 4);
    EXPECT_NEAR(en, moment(fyd, 1527.9), 1e-4 * en);
    for (double N : {-n * Npl, n * Npl}) {
        double A[DWQB_LIMIT_VALUES], B[DWQB_LIMIT_VALUES];
        ASSERT_EQ(_Section_Limit_Pair(q, A, B, N, 0.0, 0.0, 0.0), 1) << N;
        for (const double* O : {A, B}) {
            EXPECT_GE(O[3], en) << N;
            EXPECT_NEAR(O[3], exact, 3e-3 * exact) << N;
            EXPECT_NEAR(O[3], en, 0.012 * en) << N;
        }
        // The plastic neutral axis: z = -N / (2 t_w f) = 17.4 cm from the centroid, on the side
        // the normal force leaves in the other stress: its crossing of the z axis.
        EXPECT_NEAR(std::fabs(A[5]), 17.4, 0.2) << N;
    }
}

// The same I under n = 0.3 about a point 10 cm above the centroid (0, 10): the limit is taken
// about that point, the section's capacity at fixed N the same. With M_c the moment about the
// centroid, M about the point is M_c - N e, e = 0.10 m; M_c reaches +-M_N = +-1541.2 f (cm³ x f),
// so the positive sense carries M_N - N e and the negative M_N + N e (N e = 0.3 x 116 x 0.1 f =
// 3.48 f kN m: 1541.2 -+ 348.0 cm³ x f). The neutral axis still lies 17.4 cm from the centroid, on
// the other side of it for the other sense; the stresses of the limit state have the moment about
// the point per unit of N and, the I being symmetric about z, no bimoment; the limit plane is the
// polar plane of curvature 150 per mille over the distance of the farther face, 20 + 17.4 cm.
TEST_F(DwqbOutlineLimits, PlasticMomentUnderANormalForceAboutAGivenPoint) {
    outline_of(I_NODES, 6, I_LINES, 5);
    ASSERT_EQ(_Build_Outline_Querschnitt(nullptr), 1);
    Querschnitt* q = DWQB_Get_State()->outlineSection[0];
    ASSERT_NE(q, nullptr);
    const Querschnitt_Reference before = q->reference;
    const double fyd = Get_Steel_Grade_Value(5, 20.0) / 1.1; // MPa
    const double Npl = fyd * 1000.0 * 116e-4, e = 0.10;        // kN, m
    const double MN = moment(fyd, 1844.0 - 34.8 * 34.8 / 4);
    for (double N : {-0.3 * Npl, 0.3 * Npl}) {
        SCOPED_TRACE(N);
        double A[DWQB_LIMIT_VALUES], B[DWQB_LIMIT_VALUES];
        ASSERT_EQ(_Section_Limit_Pair(q, A, B, N, 0.0, 100 * e, 0.0), 1);
        EXPECT_EQ(A[1], 10.0);
        const double Ne = N * e * 1e6;
        EXPECT_NEAR(std::fabs(Ne), moment(fyd, 348.0), 1e-9 * MN);
        EXPECT_NEAR(A[3], MN - Ne, 3e-3 * MN);
        EXPECT_NEAR(B[3], MN + Ne, 3e-3 * MN);
        EXPECT_NEAR(A[5], -B[5], 0.2);
        EXPECT_NEAR(std::fabs(A[5]), 17.4, 0.2);
        EXPECT_NEAR(A[4], 0.0, 1e-6);
        for (const double* O : {A, B}) {
            EXPECT_NEAR(std::fabs(O[7] * N), O[3], 1e-4 * MN);
            EXPECT_NEAR(O[8] * N, 0.0, 1e-6 * MN);
            EXPECT_NEAR(std::fabs(O[9]), 150.0 / (0.20 + 0.174), 0.01 * 150.0 / 0.374);
            EXPECT_EQ(O[10], 0.0);
        }
    }
    // The reference system of the section is its own again.
    EXPECT_EQ(q->reference.y0, before.y0);
    EXPECT_EQ(q->reference.z0, before.z0);
    EXPECT_EQ(q->reference.phi, before.phi);
    // About the centroid both senses carry M_N.
    double A[DWQB_LIMIT_VALUES], B[DWQB_LIMIT_VALUES];
    ASSERT_EQ(_Section_Limit_Pair(q, A, B, -0.3 * Npl, 0.0, 0.0, 0.0), 1);
    EXPECT_NEAR(A[3], MN, 3e-3 * MN);
    EXPECT_NEAR(B[3], MN, 3e-3 * MN);
    EXPECT_EQ(file("nw.erf"), "");
}

TEST_F(DwqbOutlineLimits, ElasticLimitWithTheYieldStrainAsLimitStrain) {
    const Node iNodes[] = {{1, 0, 19}, {2, 0, -19}, {3, -10, 19}, {4, 10, 19}, {5, -10, -19}, {6, 10, -19}};
    const Line iLines[] = {{1, 1, 3, 2}, {2, 1, 4, 2}, {3, 2, 5, 2}, {4, 2, 6, 2}, {5, 2, 1, 1}};
    outline_of(iNodes, 6, iLines, 5);
    // A law of 21.3636 kN/cm2 and 21000 kN/cm2 with its limit strain at the yield strain (in
    // per mille): the outer fibre at f, M = f Iy / (h/2) with the outline's Iy.
    const double f = 23.5 / 1.1, E = 21000.0, eps = f / E * 1000.0;
    Querschnitt* q = DWQB_Outline_Querschnitt(f, E, eps, 0.0, 0.0);
    ASSERT_NE(q, nullptr);
    double A[DWQB_LIMIT_VALUES], B[DWQB_LIMIT_VALUES];
    ASSERT_EQ(_Section_Limit_Pair(q, A, B, 0.0, 0.0, 0.0, 0.0), 1);
    const double Iy = 2 * (20 * 8.0 / 12 + 40 * 19.0 * 19) + 36.0 * 36 * 36 / 12;
    const double Mel = moment(10 * f, Iy / 20);
    EXPECT_NEAR(A[3], Mel, 2e-3 * Mel);
    EXPECT_NEAR(B[3], Mel, 2e-3 * Mel);
    // Under N = -0.3 N_el (N_el = f A = 116 f cm² x 0.1): the outer fibre reaches f with
    // sigma = N/A + M/W, M = (1 - 0.3) f W.
    const double Nel = 10 * f * 116 * 0.1; // kN: f in kN/cm² x 10 = MPa, A in cm² x 1e-4 m²
    ASSERT_EQ(_Section_Limit_Pair(q, A, B, -0.3 * Nel, 0.0, 0.0, 0.0), 1);
    EXPECT_NEAR(A[3], 0.7 * Mel, 3e-3 * Mel);
    EXPECT_NEAR(B[3], 0.7 * Mel, 3e-3 * Mel);
    // Bad input: no section, a normal force beyond the section, no record.
    EXPECT_EQ(_Section_Limit_Pair(nullptr, A, B, 0.0, 0.0, 0.0, 0.0), 0);
    EXPECT_EQ(A[3], -1.0);
    EXPECT_EQ(_Section_Limit_Pair(q, A, B, -1.01 * Nel, 0.0, 0.0, 0.0), 0);
    EXPECT_EQ(A[3], -1.0);
    EXPECT_EQ(_Section_Limit_Point(q, nullptr, nullptr, 0.0, 0.0, 0.0, 0.0, nullptr, 0), 0);
    EXPECT_EQ(DWQB_Outline_Limits(nullptr), 0);
}

TEST_F(DwqbOutlineLimits, OutsideOutlineModeNone) {
    const Node wall[] = {{1, 0, -10}, {2, 0, 10}};
    DWQB_Begin();
    for (const Node& n : wall) New_Thin_Wall_Node(n.number, n.y, n.z);
    DWQB_Add_Line(1, 1, 2, 1.0);
    double L[8][DWQB_LIMIT_VALUES];
    EXPECT_EQ(DWQB_Outline_Limits(L), 0);
    for (auto& r : L) EXPECT_EQ(r[3], -1.0);
}

} // namespace

namespace {

TEST(DwqbOutlineSection, NumberPartCountsAndCreates) {
    DWQB_Part_Number numbers{0, nullptr};
    ASSERT_EQ(Number_Part(nullptr, &numbers), 1);
    Querschnitt* first = numbers.section;
    ASSERT_EQ(Number_Part(nullptr, &numbers), 1);
    ASSERT_NE(numbers.section, first);
    EXPECT_EQ(first->header.number, 1);
    EXPECT_EQ(numbers.section->header.number, 2);
    Release_Querschnitt(first);
    Release_Querschnitt(numbers.section);
    // A cross-section that cannot be created: 0, the number is used up.
    qrn::Alloc_Fail_At(0);
    EXPECT_EQ(Number_Part(nullptr, &numbers), 0);
    qrn::Alloc_Fail_At(-1);
    EXPECT_EQ(numbers.section, nullptr);
    EXPECT_EQ(numbers.counter, 3);
    EXPECT_EQ(Number_Part(nullptr, nullptr), 0);
}

} // namespace
