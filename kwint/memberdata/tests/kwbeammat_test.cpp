// The beam values of the calculation inputs: section values along a haunched beam at the
// element midpoints, the T-section of a linked beam, the eccentricities and the beam record of
// the exchange file with its hinges. Every expected value is worked out by hand in the comment
// beside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/tests/area_fixture.h"

namespace {

class BeamValues : public AreaTest {
  protected:
    Model_Line* beam = nullptr;
    Beam_Material* r = nullptr;
    // A beam of 4 m along x; unlinked rectangle unless set otherwise.
    void SetUp() override {
        AreaTest::SetUp();
        beam = Line(0, 0, 4, 0);
        beam->beam = r = New_Beam_Material();
        r->linked = 0, r->sub_kind = 0;
    }
    struct Values {
        double A = 0, It = 0, Im = 0, In = 0;
    };
    Values At(double x) {
        Values v;
        Get_Beam_Section_Values_At(beam, r, x, &v.A, &v.It, &v.Im, &v.In);
        return v;
    }
};

// Plate class, a rectangle 30 cm wide haunched from 60 cm to 40 cm over 4 m, divided into two
// elements: their midpoints at 1 m and 3 m have h = 55 and 45 cm. A = b h, Im = b h^3 / 12,
// It from the torsion table (h / b = 1.833 between 1.5 -> 0.196 and 2 -> 0.229: 0.218;
// h / b = 1.5: 0.196) times h b^3; In is not used in the plate classes.
TEST_F(BeamValues, AHaunchedRectangleAtTheElementMidpoints) {
    Application(104);
    r->haunched = 1;
    r->h1 = 60, r->h2 = 40, r->b1 = r->b2 = 30;
    Values v = At(1.0);
    EXPECT_NEAR(v.A, 30 * 55, 1e-9);                     // 1650 cm2
    EXPECT_NEAR(v.Im, 30.0 * 55 * 55 * 55 / 12, 1e-6);  // 415 937.5 cm4
    EXPECT_NEAR(v.It, 0.218 * 55 * 30 * 30 * 30, 1e-6); // 323 730 cm4
    EXPECT_EQ(v.In, 0);
    v = At(3.0);
    EXPECT_NEAR(v.A, 30 * 45, 1e-9);                     // 1350 cm2
    EXPECT_NEAR(v.Im, 30.0 * 45 * 45 * 45 / 12, 1e-6);  // 227 812.5 cm4
    EXPECT_NEAR(v.It, 0.196 * 45 * 30 * 30 * 30, 1e-6); // 238 140 cm4
    // Beyond the line the values of its ends; a beam that is not haunched keeps its start.
    EXPECT_NEAR(At(-1).A, 1800, 1e-9);
    EXPECT_NEAR(At(9).A, 1200, 1e-9);
    r->haunched = 0;
    EXPECT_NEAR(At(3.0).A, 1800, 1e-9);
    // The percentage factors reduce each value.
    r->factors1[0] = 50, r->factors1[2] = 80;
    EXPECT_NEAR(At(2.0).A, 900, 1e-9);
    EXPECT_NEAR(At(2.0).Im, 0.8 * 30.0 * 60 * 60 * 60 / 12, 1e-6);
    // The bare area in m2 ignores the factors.
    EXPECT_NEAR(Get_Beam_Area_At(beam, r, 2.0), 0.18, 1e-12);
}

// Folded-plate class: a haunched rectangle 50 -> 30 cm high, 35 cm wide: at L / 2 the values of
// a 40 x 35 rectangle, A = 1400, Im = 35 40^3 / 12, In = 40 35^3 / 12.
TEST_F(BeamValues, TheFoldedPlateRectangleAtItsMiddle) {
    Application(105);
    r->haunched = 1;
    r->h1 = 50, r->h2 = 30, r->b1 = r->b2 = 35;
    const Values v = At(2.0);
    EXPECT_NEAR(v.A, 1400, 1e-9);
    EXPECT_NEAR(v.Im, 35.0 * 40 * 40 * 40 / 12, 1e-6); // 186 666.667
    EXPECT_NEAR(v.In, 40.0 * 35 * 35 * 35 / 12, 1e-6); // 142 916.667
    // r = 40 / 35 = 1.1429: 0.14 + 0.031 0.1429 / 0.25 = 0.157714, times 40 35^3 = 270 480.
    EXPECT_NEAR(v.It, 270480, 0.01);
    // A ring D = 40, Di = 20: A = pi / 4 (1600 - 400), Im = In = pi / 64 (40^4 - 20^4).
    r->sub_kind = 1, r->haunched = 0, r->h1 = 40, r->b1 = 20;
    const Values ring = At(1.0);
    EXPECT_NEAR(ring.A, 3.141592653589 / 4 * 1200, 1e-6);
    EXPECT_NEAR(ring.Im, 3.141592653589 / 64 * (2560000 - 160000), 1e-3);
    EXPECT_NEAR(ring.It, 2 * ring.Im, 1e-3);
}

// Plate class, an Unterzug 50 x 30 cm under a plate of t = 2 e - h = 2 40 - 50 = 30 cm with a
// flange of 100 cm, the flange's own stiffness left out (option 2), neutral axis in the
// T-section's centroid: Af = 3000, Aw = 1500, zc = ((25 + 30) 1500 + 15 3000) / 4500 = 28.333;
// I = (55 - 28.333)^2 1500 + (28.333 - 15)^2 3000 + 50^2 1500 / 12 = 1 066 666.7 + 533 333.3 +
// 312 500 = 1 912 500; A = 50 30 + 100 30 = 4500.
TEST_F(BeamValues, TheTSectionOfALinkedBeam) {
    Application(104);
    r->linked = 1, r->sub_kind = 0;
    r->h1 = 50, r->b1 = 30, r->e1 = 40, r->flange1 = 100, r->stiffness = 2;
    const Values v = At(2.0);
    EXPECT_NEAR(v.A, 4500, 1e-9);
    EXPECT_NEAR(v.Im, 1912500, 1e-6);
    EXPECT_NEAR(v.It, Calc_Rect_Torsion_Constant(80, 30), 1e-6); // T + H by the narrower width
    // With the flange's stiffness: plus 30^2 3000 / 12 = 225 000; torsion-soft: It = 0.
    r->stiffness = 4;
    EXPECT_NEAR(At(2.0).Im, 1912500 + 225000, 1e-6);
    EXPECT_EQ(At(2.0).It, 0);
    // The plate middle surface as neutral axis: zc = 15, I = 40^2 1500 + 0 + 312 500.
    r->stiffness = 3;
    EXPECT_NEAR(At(2.0).Im, 1600 * 1500 + 312500, 1e-6);
}

TEST_F(BeamValues, EccentricitiesOfUnterzugUeberzugAndShiftedBeams) {
    Application(104);
    struct Case {
        int linked, sub_kind, shifted, system;
        double shift[3];
        int kind;
        double e[3];
        const char* why;
    } cases[] = {
        {1, 0, 0, 0, {0, 0, 0}, 1, {0, 0, 0.4}, "an Unterzug hangs 40 cm below"},
        {1, 1, 0, 0, {0, 0, 0}, 1, {0, 0, -0.4}, "an Ueberzug stands above"},
        {1, 0, 1, 2, {0.1, 0.2, 0.05}, 1, {0.1, 0.2, 0.45}, "a local shift is added as it is"},
        {0, 0, 0, 0, {0.1, 0, 0}, 0, {0, 0, 0}, "a free beam without shift"},
        {0, 0, 1, 1, {0.1, 0, 0}, 2, {0.1, 0, 0}, "a free beam shifted globally"},
        {0, 0, 1, 2, {0, 0.3, 0}, 1, {0, 0.3, 0}, "a free beam shifted locally"},
        {0, 0, 1, 0, {0, 0.3, 0}, 3, {0, 0.3, 0}, "shifted without a system"},
    };
    for (const Case& c : cases) {
        r->linked = c.linked, r->sub_kind = c.sub_kind, r->shifted = c.shifted;
        r->shift_system = c.system, r->e1 = 40;
        for (int k = 0; k < 3; ++k)
            r->shift[k] = c.shift[k];
        int kind = -1;
        double e[3];
        Get_Beam_Eccentricity_At(beam, r, 1.0, &kind, &e[0], &e[1], &e[2]);
        EXPECT_EQ(kind, c.kind) << c.why;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(e[k], c.e[k], 1e-12) << c.why << " " << k;
    }
    // A haunched Unterzug from e = 40 to 20 cm: at a quarter 35 cm.
    r->linked = 1, r->sub_kind = 0, r->shifted = 0, r->haunched = 1, r->e2 = 20;
    int kind;
    double e1, e2, e3;
    Get_Beam_Eccentricity_At(beam, r, 1.0, &kind, &e1, &e2, &e3);
    EXPECT_NEAR(e3, 0.35, 1e-12);
}

// A free rectangle haunched 60 -> 40 cm, rotated by 30 degrees, written reversed: the end
// section first, the angle negated, the hinges at the line's start on the last node. All six
// hinges with "torsionsweich" leave four; their axes are the beam's m = (0, cos 30, sin 30)
// and n = l x m = (0, -sin 30, cos 30) for l = (1, 0, 0).
TEST_F(BeamValues, TheBeamRecordOfTheExchangeFile) {
    Application(104);
    r->haunched = 1;
    r->h1 = 60, r->h2 = 40, r->b1 = r->b2 = 30, r->e1 = r->e2 = 0;
    r->E = 30000, r->nu = 0.2, r->alpha_t = 1.0, r->rotation = 30;
    r->stiffness = 4; // torsionsweich
    for (int& h : r->hinges)
        h = 1;
    const std::string text = Written([&](FILE* f) { return Write_Beam_Material_Record(f, beam, r, 1); });
    EXPECT_EQ(text, "   4 21\n      3 0 1 4\n"
                    "      30000000.000000 0.200000 0.000010\n"
                    "      0.400000 0.300000 0.000000 100.000000 100.000000 100.000000 100.000000\n"
                    "      0.600000 0.300000 0.000000 100.000000 100.000000 100.000000 100.000000\n"
                    "      0.000000 0.000000 0.000000 -30.000000\n"
                    "      2 3    2 1 0.000000 0.866025 0.500000\n"
                    "      2 3    2 0 0.000000 0.866025 0.500000\n"
                    "      2 3    3 1 0.000000 -0.500000 0.866025\n"
                    "      2 3    3 0 0.000000 -0.500000 0.866025\n");
    // The repair stays in the model: the two torsion hinges are gone from the record.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(r->hinges[k], k >= 4 ? 0 : 1) << k;
    // An Im factor of 0 at the end takes both hinges about m away; forwards, not haunched, the
    // start section twice and the angle as it is.
    r->stiffness = 2, r->haunched = 0, r->factors2[2] = 0;
    for (int& h : r->hinges)
        h = 1;
    r->hinges[5] = 0;
    const std::string forwards = Written([&](FILE* f) { return Write_Beam_Material_Record(f, beam, r, 0); });
    EXPECT_NE(forwards.find("      3 0 0 3\n"), std::string::npos) << forwards;
    EXPECT_NE(forwards.find("      0.000000 0.000000 0.000000 30.000000\n"), std::string::npos);
    EXPECT_NE(forwards.find("      2 3    1 0 1.000000 0.000000 0.000000\n"), std::string::npos)
        << "torsion at the start on the first node, about l";
    EXPECT_EQ(forwards.find("    2 0 "), std::string::npos);
    EXPECT_EQ(r->hinges[0], 0);
    EXPECT_EQ(r->hinges[1], 0);
}

// The plain record of the default beam (an unlinked rectangle 50 x 35, E 24 914 MN/m2, no
// shift, no hinges, forwards): every line as the calculation reads it.
TEST_F(BeamValues, ThePlainBeamRecord) {
    Application(104);
    EXPECT_EQ(Written([&](FILE* f) { return Write_Beam_Material_Record(f, beam, r, 0); }),
              "   4 21\n      3 0 0 0\n"
              "      24914000.000000 0.200000 0.000010\n"
              "      0.500000 0.350000 0.400000 100.000000 100.000000 100.000000 100.000000\n"
              "      0.500000 0.350000 0.400000 100.000000 100.000000 100.000000 100.000000\n"
              "      0.000000 0.000000 0.000000 0.000000\n");
}

// A vertical free beam (l upwards) takes m = (0, 1, 0) and n = l x m = (-1, 0, 0); a rotation
// of 90 degrees about l turns m into (-1, 0, 0) and n into l x m = (0, -1, 0).
TEST_F(BeamValues, TheAxesOfAVerticalFreeBeam) {
    Application(105);
    Model_Line* post = Create_Line_Between_Points(Create_Point(1, 1, 0), Create_Point(1, 1, 3));
    double l[3], m[3], n[3];
    EXPECT_EQ(Calc_Free_Beam_Axes(post, r, 0, 3, l, m, n), 2);
    const double want[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(l[k], want[0][k], 1e-12);
        EXPECT_NEAR(m[k], want[1][k], 1e-12);
        EXPECT_NEAR(n[k], want[2][k], 1e-12);
    }
    r->rotation = 90;
    Calc_Beam_Axes(post, r, 0, 3, l, m, n);
    // (the degree factor 0.017453293 leaves 4e-8 of the right angle)
    const double turned[2][3] = {{-1, 0, 0}, {0, -1, 0}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(m[k], turned[0][k], 1e-7);
        EXPECT_NEAR(n[k], turned[1][k], 1e-7);
    }
    // Downwards the class is 1; both points in one place -1.
    Model_Line* down = Create_Line_Between_Points(Create_Point(2, 1, 3), Create_Point(2, 1, 0));
    EXPECT_EQ(Calc_Free_Beam_Axes(down, r, 0, 3, l, m, n), 1);
    EXPECT_EQ(Calc_Free_Beam_Axes(down, r, 1, 1, l, m, n), -1);
}

// Plate class, the default Unterzug (flange W 100, plate T = 2 e - h = 30, web H 50 x B 35),
// neutral axis in the T-section's centroid, the flange's own stiffness left out:
// Af = 3000, Aw = 1750, zc = (55 1750 + 15 3000) / 4750 = 29.737 cm;
// I = (55 - zc)^2 1750 + (zc - 15)^2 3000 + 50^2 1750 / 12 = 2 133 004 cm4 (Steiner);
// It of 80 x 35 (r = 2.286: 0.229 + 0.034 0.286 = 0.23871) = 818 790 cm4; A = 1750 + 3000.
TEST_F(BeamValues, ThePlateStiffnessOfTheDefaultUnterzugBySteiner) {
    Application(104);
    const double zc = (55.0 * 1750 + 15.0 * 3000) / 4750;
    EXPECT_NEAR(zc, 29.737, 0.0005);
    const double steiner = (55 - zc) * (55 - zc) * 1750 + (zc - 15) * (zc - 15) * 3000 +
                           50.0 * 50 * 1750 / 12;
    double I = 0, It = 0;
    Calc_Plate_Beam_Stiffness(1, 100, 30, 50, 35, 1, 1, 0, &I, &It);
    EXPECT_NEAR(I, steiner, 1e-6);
    EXPECT_NEAR(I, 2133004, 1);
    EXPECT_NEAR(It, 818790, 1);
    EXPECT_NEAR(It, (0.229 + 0.034 * (80.0 / 35 - 2)) * 80 * 35 * 35 * 35, 1e-6);
    r->linked = 1, r->sub_kind = 0, r->stiffness = 2; // centroid, flange stiffness left out
    const Values v = At(2.0);
    EXPECT_NEAR(v.A, 4750, 1e-9);
    EXPECT_NEAR(v.Im, steiner, 1e-6);
    EXPECT_NEAR(v.It, It, 1e-6);
    // A ring D 40, Di 20: I = pi (D^4 - Di^4) / 64, It = pi (D^4 - Di^4) / 32.
    const double pi = 3.141592653589;
    Calc_Plate_Beam_Stiffness(4, 0, 0, 40, 20, 1, 0, 0, &I, &It);
    EXPECT_NEAR(I, pi * (2560000.0 - 160000) / 64, 1e-6);
    EXPECT_NEAR(It, pi * (2560000.0 - 160000) / 32, 1e-6);
    // "torsionsweich" takes It away.
    Calc_Plate_Beam_Stiffness(4, 0, 0, 40, 20, 1, 0, 1, &I, &It);
    EXPECT_EQ(It, 0);
}

// In the wall and plate classes a ring whose inner diameter is not below the outer one has no
// section: all values 0 (not a negative area), as in the folded-plate class.
TEST_F(BeamValues, ARingWithoutWallHasNoSectionInAnyClass) {
    for (int application : {103, 104, 105}) {
        Application(application);
        r->linked = 0, r->sub_kind = 1, r->h1 = 30, r->b1 = 40;
        Values v;
        v.A = v.It = v.Im = v.In = -1;
        Get_Beam_Section_Values_At(beam, r, 1.0, &v.A, &v.It, &v.Im, &v.In);
        EXPECT_EQ(v.A, 0) << application;
        EXPECT_EQ(v.It, 0) << application;
        EXPECT_EQ(v.Im, 0) << application;
        EXPECT_EQ(v.In, 0) << application;
        EXPECT_EQ(Get_Beam_Area_At(beam, r, 1.0), 0) << application;
        r->b1 = 30;
        Get_Beam_Section_Values_At(beam, r, 1.0, &v.A, &v.It, &v.Im, &v.In);
        EXPECT_EQ(v.A, 0) << application;
        r->b1 = 0; // a full circle of 30 cm: pi / 4 900
        Get_Beam_Section_Values_At(beam, r, 1.0, &v.A, &v.It, &v.Im, &v.In);
        EXPECT_NEAR(v.A, 3.141592653589 / 4 * 900, 1e-9) << application;
    }
}

} // namespace
