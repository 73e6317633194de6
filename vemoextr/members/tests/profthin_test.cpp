#include "vemoextr/members/profthin.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/thinwall/dwqbtab.h"
#include "vemoextr/members/profil.h"
#include "vemoextr/members/profmodel.h"
#include "vemoextr/members/profstress.h"
#include "vemoextr/members/proftab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const double* values() {
    return DWQB_Get_Profile_Record()->values;
}

// A parametric section (lookup count 0) of the type with its dimensions in cm.
int parametric(int32_t type, std::vector<float> dims, int32_t mode = 2, const char* name = "    ",
               const double* placement = nullptr) {
    Invalidate_Profile_Model();
    const int32_t section[2] = {0, type};
    dims.resize(8, 0.0f);
    return Build_Placed_Profile_Model(placement, section, name, dims.data(), mode, nullptr, nullptr);
}

// Sections by thin-walled theory (line model): A = sum t L, It = sum L t^3 / 3, Iw of the I
// t_f b^3 (h - t_f)^2 / 24 with the shear centre at the centroid; the channel's shear centre
// e = 3 b'^2 t_f / (6 b' t_f + h' t_w) behind the web and its Iw; the box by Bredt plus its
// open part.
TEST(ProfileModel, ParametricShapesAgainstThinWalledTheory) {
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    ASSERT_EQ(parametric(1, {20, 10, 0.56f, 0.85f}), 0);
    const double tf = 0.85f, tw = 0.56f, h = 20, b = 10;
    EXPECT_NEAR(values()[DWQB_A], 2 * b * tf + (h - tf) * tw, 1e-4);
    EXPECT_NEAR(values()[DWQB_A], 27.72, 0.005);
    EXPECT_NEAR(values()[DWQB_IT], (2 * b * tf * tf * tf + (h - tf) * tw * tw * tw) / 3, 1e-4);
    EXPECT_NEAR(values()[DWQB_IT], 5.215, 5e-4);
    const double Iw = tf * b * b * b * (h - tf) * (h - tf) / 24;
    EXPECT_NEAR(values()[DWQB_IOMEGA], Iw, 1e-4 * Iw);
    EXPECT_NEAR(values()[DWQB_IOMEGA], 12988, 1);
    EXPECT_NEAR(values()[DWQB_YM], values()[DWQB_YS], 1e-9);
    EXPECT_NEAR(values()[DWQB_ZM], values()[DWQB_ZS], 1e-9);
    // Centred: the extents' middle at the origin.
    EXPECT_NEAR(values()[DWQB_YS], 0.0, 1e-9);
    EXPECT_NEAR(values()[DWQB_ZS], 0.0, 1e-9);
    EXPECT_EQ(Stress_Point_Part_Count(), 5);
    EXPECT_EQ(DWQB_Get_Stress_Points()->pointCount, 5 * 33);
    EXPECT_EQ(std::string(DWQB_Get_Profile_Record()->name), "I-Querschnitt  ");

    ASSERT_EQ(parametric(3, {20, 7.5f, 0.85f, 1.15f}), 0);
    const double bp = 7.5f - 0.85f / 2, hp = 20 - 1.15f, ctf = 1.15f, ctw = 0.85f;
    const double e = 3 * bp * bp * ctf / (6 * bp * ctf + hp * ctw);
    EXPECT_NEAR(e, 2.663, 5e-4);
    const DWQB_Profile_Record* rec = DWQB_Get_Profile_Record();
    const double web = rec->nodeY[1]; // node 2 lies on the web
    EXPECT_NEAR(values()[DWQB_YM] - web, e, 1e-4);
    const double IwC = ctf * bp * bp * bp * hp * hp * (3 * bp * ctf + 2 * hp * ctw) / (12 * (6 * bp * ctf + hp * ctw));
    EXPECT_NEAR(IwC, 10499, 1);
    EXPECT_NEAR(values()[DWQB_IOMEGA], IwC, 1e-4 * IwC);

    ASSERT_EQ(parametric(4, {20, 10, 0.5f, 0.8f}), 0);
    const double bm = 10 - 0.5f, hm = 20 - 0.8f;
    const double bredt = 4 * (bm * hm) * (bm * hm) / (2 * bm / 0.8f + 2 * hm / 0.5f);
    const double open = (2 * bm * std::pow(0.8f, 3) + 2 * hm * std::pow(0.5f, 3)) / 3;
    EXPECT_NEAR(bredt, 1323.5, 0.05);
    EXPECT_NEAR(open, 4.84, 0.01);
    EXPECT_NEAR(values()[DWQB_IT], bredt + open, 1e-3);
}

// The c/t of the built-in shapes and the plate parts of the stress-point table.
TEST(ProfileModel, PlatePartsOfTheShapes) {
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    ASSERT_EQ(parametric(1, {20, 10, 0.56f, 0.85f}), 0);
    const DWQB_Plate_Data* P = DWQB_Get_Plate_Data();
    const int32_t types[5] = {0, 0, 2, 0, 0};
    const double m = 0.56f; // no root radius: min(tw, tf)
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(P->plateType[j], types[j]);
        EXPECT_EQ(P->plateEndCode[j][0], 33 * j);
        EXPECT_EQ(P->plateEndCode[j][1], 33 * j + 30);
    }
    EXPECT_NEAR(P->plateRatio[0], (5 - 0.28f - m) / 0.85f, 1e-5);
    EXPECT_NEAR(P->plateRatio[2], (20 - 1.7f - 2 * m) / 0.56f, 1e-5);
    // Angle with a second thickness below 0.01: the first for both legs.
    ASSERT_EQ(parametric(5, {10, 8, 1, 0.001f}), 0);
    EXPECT_NEAR(P->plateRatio[0], (10 - 1 - 0.5) / 1.0, 1e-6);
    EXPECT_NEAR(P->plateRatio[1], (8 - 0.5 - 1) / 1.0, 1e-6);
    // Tube: 16 walls, c/t = D/t, type -1.
    ASSERT_EQ(parametric(7, {20, 0, 0.5f, 0}), 0);
    EXPECT_EQ(Stress_Point_Part_Count(), 16);
    EXPECT_EQ(P->plateType[15], -1);
    EXPECT_NEAR(P->plateRatio[3], 40.0, 1e-9);
    // Q31 with edge distance 0: the webs 0.001 inside the plate edges.
    ASSERT_EQ(parametric(8, {0, 1, 0, 0, 30, 1.2f, 1.0f, 25}), 0);
    EXPECT_EQ(std::string(DWQB_Get_Profile_Record()->name), "Q31");
    EXPECT_EQ(Stress_Point_Part_Count(), 10);
    const DWQB_Profile_Record* rec = DWQB_Get_Profile_Record();
    EXPECT_NEAR(rec->nodeY[0] - rec->nodeY[1], 0.001, 1e-5);
}

// Equal-leg angle 10/10/1 under My alone in the principal-axis kind: at every stress point
// sigma = My (Iz z - Iyz y) / (Iy Iz - Iyz^2) with the values about the centroid in the
// unturned axes, here integrated by hand along the two walls.
TEST(ProfileModel, AngleStressesAgainstUnsymmetricBending) {
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    ASSERT_EQ(parametric(5, {10, 10, 1, 1}, 2), 0);
    const DWQB_Profile_Record* rec = DWQB_Get_Profile_Record();
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
    for (int j = 0; j < rec->lineCount; ++j) {
        const int a = rec->lineStart[j], b = rec->lineEnd[j];
        const double y1 = rec->nodeY[a], z1 = rec->nodeZ[a], y2 = rec->nodeY[b], z2 = rec->nodeZ[b];
        const double L = std::hypot(y2 - y1, z2 - z1), t = rec->lineThickness[j];
        const double ym = (y1 + y2) / 2, zm = (z1 + z2) / 2, dy = y2 - y1, dz = z2 - z1;
        A += t * L, Sy += t * L * ym, Sz += t * L * zm;
        Iyy += t * L * (zm * zm + dz * dz / 12), Izz += t * L * (ym * ym + dy * dy / 12);
        Iyz += t * L * (ym * zm + dy * dz / 12);
    }
    const double yc = Sy / A, zc = Sz / A;
    const double Iy = Iyy - A * zc * zc, Iz = Izz - A * yc * yc, Ixy = Iyz - A * yc * zc;
    ASSERT_GT(std::fabs(Ixy), 1.0);
    EXPECT_NEAR(values()[DWQB_A], A, 1e-9 * A);
    const double My = 100.0;
    Calc_Point_Stresses(0, 0, 0, 0, My, 0, 0, 0);
    const DWQB_Stress_Points* T = DWQB_Get_Stress_Points();
    const double* s = Point_Sigma();
    double worst = 0.0;
    for (int i = 0; i < T->pointCount; ++i) {
        const double y = T->pointY[i] - yc, z = T->pointZ[i] - zc;
        const double hand = My * (Iz * z - Ixy * y) / (Iy * Iz - Ixy * Ixy);
        worst = std::max(worst, std::fabs(s[i] - hand));
    }
    EXPECT_LT(worst, 1e-6);
}

// An I turned by 30 degrees in its placement under the turned moment gives the stresses of the
// unturned I under the moment.
TEST(ProfileModel, TurnedPlacementUnderTurnedMoments) {
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    ASSERT_EQ(parametric(1, {20, 10, 0.56f, 0.85f}, 2), 0);
    const int n = DWQB_Get_Stress_Points()->pointCount;
    Calc_Point_Stresses(0, 2, 3, 0, 500, 80, 0, 0);
    const std::vector<double> sigma(Point_Sigma(), Point_Sigma() + n), tau(Point_Tau(), Point_Tau() + n);
    const double a = M_PI / 6, c = std::cos(a), s = std::sin(a);
    const double placement[3] = {0, 0, a};
    ASSERT_EQ(parametric(1, {20, 10, 0.56f, 0.85f}, 2, "    ", placement), 0);
    ASSERT_EQ(DWQB_Get_Stress_Points()->pointCount, n);
    EXPECT_NEAR(values()[DWQB_ALPHA], a, 1e-9);
    Calc_Point_Stresses(0, 2 * c - 3 * s, 2 * s + 3 * c, 0, 500 * c - 80 * s, 500 * s + 80 * c, 0, 0);
    for (int i = 0; i < n; ++i) {
        // The stress points sit at the outline's single-precision coordinates (stresses up to 5.5).
        EXPECT_NEAR(Point_Sigma()[i], sigma[size_t(i)], 2e-6 * 5.5) << i;
        EXPECT_NEAR(Point_Tau()[i], tau[size_t(i)], 2e-6 * 5.5) << i;
    }
}

// The remembered request: an equal request builds nothing and keeps the new mode; a failed
// build is not tried again for the same request.
TEST(ProfileModel, RememberedRequest) {
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    ASSERT_EQ(parametric(1, {20, 10, 0.56f, 0.85f}, 2), 0);
    const int32_t section[2] = {0, 1};
    const float dims[8] = {20, 10, 0.56f, 0.85f};
    DWQB_Get_Profile_Record()->values[DWQB_A] = -1.0; // a marker a rebuild would overwrite
    EXPECT_EQ(Build_Placed_Profile_Model(nullptr, section, "    ", dims, 3, nullptr, nullptr), 0);
    EXPECT_EQ(values()[DWQB_A], -1.0);
    EXPECT_EQ(Stress_Point_Kind(), 3);
    // A section with a zero-length wall fails in the kernel, and is not rebuilt.
    const float bad[8] = {20, 0, 0.56f, 0.85f};
    const int first = Build_Placed_Profile_Model(nullptr, section, "    ", bad, 2, nullptr, nullptr);
    EXPECT_GT(first, 1);
    EXPECT_EQ(Stress_Point_Kind(), 0);
    EXPECT_EQ(Build_Placed_Profile_Model(nullptr, section, "    ", bad, 2, nullptr, nullptr), 1);
    // Invalidated, it is built again.
    Invalidate_Profile_Model();
    EXPECT_EQ(Build_Placed_Profile_Model(nullptr, section, "    ", bad, 2, nullptr, nullptr), first);
}

// Bars and sections given by values become sections given by values.
TEST(ProfileModel, BarsAndValues) {
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Invalidate_Profile_Model();
    const int32_t round[2] = {0, 12};
    const float d[8] = {4, 0};
    ASSERT_EQ(Build_Placed_Profile_Model(nullptr, round, "    ", d, 1, nullptr, nullptr), 0);
    EXPECT_EQ(Stress_Point_Kind(), 5);
    EXPECT_NEAR(values()[DWQB_A], M_PI * 4, 1e-5);
    const DWQB_Stress_Points* T = DWQB_Get_Stress_Points();
    ASSERT_EQ(T->pointCount, 4);
    // A flat bar of dimensions (10, 2): width 2 and thickness 10, so its first axis has the
    // modulus 2 * 10^2 / 6.
    Invalidate_Profile_Model();
    const int32_t flat[2] = {0, 11};
    const float f[8] = {10, 2};
    ASSERT_EQ(Build_Placed_Profile_Model(nullptr, flat, "    ", f, 1, nullptr, nullptr), 0);
    Calc_Point_Stresses(0, 0, 0, 0, 100, 0, 0, 0);
    const Point_Stress_Extremes* e = Point_Stress_Extremes_Of_Last();
    EXPECT_NEAR(e->maximum[0], 100 / (2.0 * 100 / 6), 1e-4);
    EXPECT_NEAR(e->minimum[0], -100 / (2.0 * 100 / 6), 1e-4);
    // The top fibres agree in sign: the moduli follow the side of the point.
    EXPECT_NEAR(Point_Sigma()[0], Point_Sigma()[1], 1e-9);
    EXPECT_NEAR(Point_Sigma()[2], Point_Sigma()[3], 1e-9);
    // Prefix "-" exchanges width and thickness.
    Invalidate_Profile_Model();
    ASSERT_EQ(Build_Placed_Profile_Model(nullptr, flat, "-   ", f, 1, nullptr, nullptr), 0);
    Calc_Point_Stresses(0, 0, 0, 0, 100, 0, 0, 0);
    EXPECT_NEAR(Point_Stress_Extremes_Of_Last()->maximum[0], 100 / (10.0 * 4 / 6), 1e-4);
    // Values in m-based units: A 0.01 m2, I 2e-4 m4, W 1e-3 and 2e-3 m3.
    Invalidate_Profile_Model();
    const int32_t given[2] = {0, -1};
    const float v[4] = {0.01f, 2e-4f, 1e-3f, 2e-3f};
    ASSERT_EQ(Build_Placed_Profile_Model(nullptr, given, "    ", v, 3, nullptr, nullptr), 0);
    EXPECT_NEAR(values()[DWQB_A], 100, 1e-3);
    EXPECT_NEAR(values()[DWQB_IETA], 20000, 0.1);
    EXPECT_NEAR(values()[DWQB_WETA_POS], 2000, 0.01);
    EXPECT_NEAR(values()[DWQB_WETA_NEG], -1000, 0.01);
    EXPECT_EQ(Stress_Point_Kind(), 3);
}

std::string temp_folder() {
    std::string pattern = testing::TempDir() + "profthin_XXXXXX";
    return mkdtemp(pattern.data());
}

// Looked-up profiles from the generated tables.
TEST(ProfileModel, LookedUpProfile) {
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    const std::string data = temp_folder();
    ASSERT_TRUE(Write_Profile_Tables(data.c_str()));
    setenv("DATA", data.c_str(), 1);
    Invalidate_Profile_Model();
    const int32_t section[2] = {1, 0};
    ASSERT_EQ(Build_Placed_Profile_Model(nullptr, section, "    IPE200", nullptr, 2, nullptr, nullptr), 0);
    Profile_Values pv{};
    char code[5];
    ASSERT_GT(Get_Profile_Values("IPE200", &pv, code), 0);
    EXPECT_NEAR(pv.v[25], 1.2, 1e-6);
    const DWQB_Plate_Data* P = DWQB_Get_Plate_Data();
    EXPECT_NEAR(P->plateRatio[0], (10.0 / 2 - 0.56 / 2 - 1.2) / 0.85, 1e-4);
    EXPECT_NEAR(P->plateRatio[0], 4.14, 0.005);
    EXPECT_NEAR(P->plateRatio[2], (20 - 2 * 0.85 - 2 * 1.2) / 0.56, 1e-4);
    EXPECT_NEAR(P->plateRatio[2], 28.4, 0.05);
    EXPECT_NEAR(values()[DWQB_IT], pv.v[23], 1e-4);
    EXPECT_NEAR(values()[DWQB_IOMEGA], pv.v[24], 1e-2);
    EXPECT_NEAR(values()[DWQB_A], pv.v[4], 1e-5);
    const double Ieta = values()[DWQB_IETA], Izeta = values()[DWQB_IZETA];
    EXPECT_NEAR(Ieta, pv.v[13], 1e-3);
    EXPECT_NEAR(Izeta, pv.v[18], 1e-3);
    const int32_t flags = DWQB_Get_Profile_Record()->options;
    EXPECT_EQ(flags & (DWQB_OPT_GIVEN_VALUES | DWQB_OPT_GIVEN_IT | DWQB_OPT_GIVEN_IOMEGA | DWQB_OPT_GIVEN_PLASTIC),
              DWQB_OPT_GIVEN_VALUES | DWQB_OPT_GIVEN_IT | DWQB_OPT_GIVEN_IOMEGA | DWQB_OPT_GIVEN_PLASTIC);
    // Turned by 90 degrees: the flanges stand upright, I_eta and I_zeta exchanged.
    ASSERT_EQ(Build_Placed_Profile_Model(nullptr, section, "-   IPE200", nullptr, 2, nullptr, nullptr), 0);
    EXPECT_NEAR(values()[DWQB_IETA], Izeta, 1e-3);
    EXPECT_NEAR(values()[DWQB_IZETA], Ieta, 1e-3);
    const DWQB_Profile_Record* rec = DWQB_Get_Profile_Record();
    EXPECT_NEAR(rec->nodeY[0] - rec->nodeY[3], 20 - 0.85, 1e-5); // the flanges 19.15 apart along y
    // An unknown name: the message, and a model of zero values, which the kernel refuses.
    Invalidate_Profile_Model();
    FILE* msg = std::tmpfile();
    const int r = Build_Placed_Profile_Model(nullptr, section, "    IPE 999", nullptr, 2, nullptr, msg);
    EXPECT_GT(r, 0);
    std::rewind(msg);
    char line[80] = {};
    ASSERT_NE(std::fgets(line, sizeof line, msg), nullptr);
    EXPECT_STREQ(line, " Profil nicht bekannt.\n");
    std::fclose(msg);
    EXPECT_EQ(Build_Placed_Profile_Model(nullptr, section, "    IPE 999", nullptr, 2, nullptr, nullptr), 1);
    Invalidate_Profile_Model();
}

} // namespace

namespace {

// With the profile-manager route the model comes from the manager's outline through its
// template (nodes moved by (-b, -h), lines with their roundings, parts derived by the kernel);
// a circular hollow record has no template and becomes the 16-wall tube of its shape code.
TEST(ProfileModel, ManagerOutlineThroughItsTemplate) {
    const std::string data = temp_folder(), exec = temp_folder();
    ASSERT_TRUE(Write_Profile_Tables(data.c_str()));
    std::fclose(std::fopen((exec + "/KESTRA.exe").c_str(), "wb"));
    setenv("DATA", data.c_str(), 1);
    setenv("EXEC", exec.c_str(), 1);
    Enable_Profile_Manager();
    ASSERT_EQ(Profile_Manager_Available(), 1);
    Invalidate_Profile_Model();
    const int32_t section[2] = {1, 0};
    ASSERT_EQ(Build_Placed_Profile_Model(nullptr, section, "    IPE200", nullptr, 2, nullptr, nullptr), 0);
    const DWQB_Profile_Record* rec = DWQB_Get_Profile_Record();
    EXPECT_EQ(rec->nodeCount, 6);
    EXPECT_EQ(rec->lineCount, 5);
    const DWQB_Line* web = DWQB_Get_Line(3);
    ASSERT_NE(web, nullptr);
    EXPECT_NEAR(web->tMean, 0.56, 1e-6);
    double radii = 0.0;
    for (double r : web->rounding) radii += r;
    EXPECT_GT(radii, 0.0); // the root radii sit on the web's faces
    const DWQB_Plate_Data* P = DWQB_Get_Plate_Data();
    EXPECT_EQ(P->plateType[2], 2);
    EXPECT_EQ(Stress_Point_Part_Count(), 5);
    EXPECT_NEAR(values()[DWQB_A], 28.48, 0.05);
    EXPECT_EQ(std::string(rec->name), "IPE200");
    Invalidate_Profile_Model();
    ASSERT_EQ(Build_Placed_Profile_Model(nullptr, section, "    RO168.3X8", nullptr, 2, nullptr, nullptr), 0);
    EXPECT_EQ(DWQB_Get_Profile_Record()->lineCount, 16);
    EXPECT_EQ(P->plateType[0], -1);
    EXPECT_NEAR(P->plateRatio[0], 168.3 / 8, 1e-3);
    Invalidate_Profile_Model();
}

} // namespace

namespace {

// A block of the cross-section program's profile file, found by its name: nodes and lines as
// the block gives them (no centring), the block's name, parts derived by the kernel. A name the
// file does not hold gives 99, and the same request then 1 without a new attempt.
TEST(ProfileModel, CrossSectionProgramBlock) {
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    FILE* f = std::tmpfile();
    std::fputs("ANDERES\n 1 1\nWINKEL\n 5 1\n 'Winkel 10' frei\n 3\n 1 0 0\n 2 0 10\n 3 10 0\n 2\n"
               " 1 2 1 1.0\n 2 3 1 1.0\n",
               f);
    Invalidate_Profile_Model();
    const int32_t section[2] = {0, 99};
    ASSERT_EQ(Build_Placed_Profile_Model(nullptr, section, "    WINKEL", nullptr, 3, f, nullptr), 0);
    const DWQB_Profile_Record* rec = DWQB_Get_Profile_Record();
    EXPECT_EQ(rec->nodeCount, 3);
    EXPECT_EQ(rec->lineCount, 2);
    EXPECT_EQ(rec->nodeY[2], 10.0f);
    EXPECT_STREQ(rec->name, "Winkel 10");
    EXPECT_NEAR(values()[DWQB_A], 20.0, 1e-9);
    EXPECT_EQ(Stress_Point_Part_Count(), 2);
    EXPECT_EQ(Stress_Point_Kind(), 3);
    Invalidate_Profile_Model();
    EXPECT_EQ(Build_Placed_Profile_Model(nullptr, section, "    FEHLT", nullptr, 3, f, nullptr), 99);
    EXPECT_EQ(Stress_Point_Kind(), 0);
    EXPECT_EQ(Build_Placed_Profile_Model(nullptr, section, "    FEHLT", nullptr, 3, f, nullptr), 1);
    // Without a file the block cannot be read either.
    Invalidate_Profile_Model();
    EXPECT_EQ(Build_Placed_Profile_Model(nullptr, section, "    WINKEL", nullptr, 3, nullptr, nullptr), 99);
    std::fclose(f);
    Invalidate_Profile_Model();
}

} // namespace
