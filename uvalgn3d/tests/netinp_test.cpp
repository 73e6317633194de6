// General data, run options and the system input read in process, checked in the lists they
// leave in the work array.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "helpers.h"
#include "i0060.h"
#include "netcom.h"
#include "netdrv.h"
#include "netinp.h"
#include "p1449.h"
#include "runfiles.h"
#include "projinfo.h"
#include "units/units.h"

namespace {

float R(int64_t i) {
    return W(i).r;
}
int32_t I(int64_t i) {
    return W(i).i;
}

std::string Example_Input(const std::string& folder, const std::string& file) {
    return Read_File(Example(folder) + "/" + file);
}

} // namespace

TEST(ElementSize, FactorsAreLimited) {
    struct {
        float in, out;
    } cases[] = {{0.05f, 0.1f}, {25.0f, 10.0f}, {0.1f, 0.1f},         {10.0f, 10.0f},
                 {1.0f, 1.0f},  {-2.0f, 0.1f},  {std::nanf(""), 0.1f}};
    for (auto c : cases)
        EXPECT_EQ(Uv_Clamp_Size_Factor(c.in), c.out) << c.in;
}

TEST(RunOptions, TablesDynamicMarkAndReuse) {
    Temp_Folder t;
    // A run of the program, whose results are written under their temporary names.
    Run_Begin_Results(nullptr, 0);
    Generator_State g(
        "ALLGEM DYNA\n\n1 1 1 5 0.5 1\nFREQ\n    3   12   99\n$UVL\n10.0, 30.0\nEXTPOS\n2\n7 8\n"
        "ELSIZE\n3\n0.05 25\n1.0\nDRHPOS\n2\n90 0\nEINSTI\n");
    int32_t mode = -1;
    NET000(&mode);
    EXPECT_EQ(mode, 6);
    EXPECT_EQ(net.dynamic, 1);
    EXPECT_EQ(net.dyn_values[0], 3);
    EXPECT_EQ(net.dyn_values[1], 12);
    EXPECT_FLOAT_EQ(net.view_angles[0], 10.0f);
    EXPECT_FLOAT_EQ(net.view_angles[1], 30.0f);
    EXPECT_EQ(net.ext_pos[1], 7);
    EXPECT_EQ(net.ext_pos[2], 8);
    EXPECT_EQ(net.ext_pos[3], 3);
    EXPECT_FLOAT_EQ(net.size_factor[1], 0.1f);
    EXPECT_FLOAT_EQ(net.size_factor[2], 10.0f);
    EXPECT_FLOAT_EQ(net.size_factor[3], 1.0f);
    EXPECT_FLOAT_EQ(net.size_factor[4], 1.0f);
    EXPECT_NEAR(net.raster_angle[1], 1.5707963f, 1e-6);
    EXPECT_FLOAT_EQ(net.raster_angle[2], 0.0f);
    // the system data is opened under its temporary name only
    EXPECT_TRUE(Exists(t.File("ABCDXXUV.000.part")));
    EXPECT_FALSE(Exists(t.File("ABCDXXUV.000")));
    // The run ends: what it wrote takes its final name, and later tests write outside a run.
    std::string failed, why;
    EXPECT_EQ(Run_Commit_Results(&failed, &why), 1) << failed << why;
}

TEST(RunOptions, ShortTitleIsNoDynamicRunAndZeroCountsChangeNothing) {
    Temp_Folder t;
    Generator_State g("ALLGEM\n\n1 1 1 5 0.5 1\nELSIZE\n0\nDRHPOS\n 0\n");
    int32_t mode = -1;
    NET000(&mode);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(net.dynamic, 0);
    EXPECT_FLOAT_EQ(net.view_angles[0], 7.0f);
    EXPECT_FLOAT_EQ(net.size_factor[1], 1.0f);
}

TEST(RunOptionsDeath, CountAboveTheLimit) {
    Temp_Folder t; // removed by the parent after the child has stopped
    EXPECT_EXIT(
        {
            Generator_State g("ALLGEM\n\n1 1 1 5 0.5 1\nELSIZE\n10001\n");
            int32_t mode = 0;
            NET000(&mode);
        },
        ::testing::ExitedWithCode(3), "");
}

// The points of "EXTERN": numbers, steps from the last number given, numbers held once.
TEST(PointNumbers, StepSyntax) {
    struct {
        const char* label;
        const char* numbers;
        std::vector<int32_t> want;
    } cases[] = {
        {"StepUpToTheEnd", "1 5 -2 11 0", {1, 5, 7, 9, 11}},
        {"EndBelowStartDropsTheStart", "10 -2 4 0", {}},
        {"NumbersHeldOnce", "3 4 3 -1 5 0", {3, 4, 5}},
        {"StepNotReachingTheEnd", "2 -4 9 0", {2, 6}},
        {"NamesArePassedOver", "1 X 2 0", {1, 2}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        Temp_Folder t;
        std::string koordi;
        for (int32_t n : c.want)
            koordi += std::to_string(n) + " 1.0 2.0 3.0\n";
        Generator_State g(std::string("EXTERN\n") + c.numbers + "\nKOORDI\n" + koordi + "ENDE\n");
        NETI01();
        ASSERT_EQ(net.np, static_cast<int>(c.want.size()));
        for (size_t k = 0; k < c.want.size(); ++k) {
            EXPECT_EQ(I(net.pt_num + int64_t(k)), c.want[k]);
            EXPECT_FLOAT_EQ(R(net.pt_z + int64_t(k)), 3.0f);
        }
    }
}

TEST(PointNumbers, PointAtTheOriginShiftsEveryX) {
    Temp_Folder t;
    Generator_State g("EXTERN\n1 2 0\nKOORDI\n1 0 0 0\n2 100 0 0\nENDE\n");
    NETI01();
    EXPECT_FLOAT_EQ(R(net.pt_x), 1.0e-6f);
    EXPECT_FLOAT_EQ(R(net.pt_x + 1), 100.0f + 1.0e-6f);
}

// The whole system input of the example with two positions, read in process.
class TwoPositions : public ::testing::Test {
  protected:
    Temp_Folder t;
    std::unique_ptr<Generator_State> g;
    void SetUp() override {
        Write_File(t.File("ABCDXXQZ.EIN"), Example_Input("twopos", "ZWEIXXQZ.EIN"));
        ASSERT_EQ(PROJECT_INFO_READ("ABCD", " ", " ", 4, 1, 1), 1);
        g = std::make_unique<Generator_State>(Example_Input("twopos", "ZWEIXXUV.EIN"));
        units::Close(UV_SYSOLI);
        units::Close(UV_NETOLI);
        int32_t mode = 0;
        NET000(&mode);
        ASSERT_EQ(mode, 0);
        NETINP();
    }
    void TearDown() override { Project_Info_Release(Project_Info()); }
};

TEST_F(TwoPositions, GeneralDataAndCounts) {
    EXPECT_EQ(net.npos, 2);
    EXPECT_FLOAT_EQ(net.elsize, 0.5f);
    EXPECT_FLOAT_EQ(uv_run.xyztol, 0.015f);
    // the 5 m edge beam at h = 0.5 m: 9 inner nodes, 10 elements; the 5 m wall foot at
    // h = 0.25 m: 19 inner nodes, 20 support elements
    EXPECT_EQ(net.nstab, 30);
    EXPECT_EQ(net.lag, 20);
    EXPECT_EQ(net.lag2, 0);
    EXPECT_EQ(net.lageru_count, 2);
    EXPECT_EQ(net.efgsys_count, 1);
    EXPECT_EQ(I(net.efgsys_start + 2), 10003);
}

TEST_F(TwoPositions, WallPlaneComesFromItsBoundary) {
    const float* t2 = &W(net.local_sys + 12).r;
    float want[12] = {1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 0, 0};
    for (int k = 0; k < 12; ++k)
        EXPECT_NEAR(t2[k], want[k], 1e-6) << k;
    const float* p2 = &W(net.plane_eq + 4).r;
    EXPECT_NEAR(p2[1], -1.0f, 1e-6);
    EXPECT_NEAR(p2[3], 0.0f, 1e-6);
    // the slab's plane from its given system: z = 3
    const float* p1 = &W(net.plane_eq).r;
    EXPECT_NEAR(p1[2], 1.0f, 1e-6);
    EXPECT_NEAR(p1[3], -3.0f, 1e-6);
}

TEST_F(TwoPositions, StarPointsLieOnTheirRingInThePlane) {
    // fixed points of position 1: the centre 7, six ring points, 8, 9 and the five inner
    // nodes of the 3 m fixed line at h = 0.5 m
    ASSERT_EQ(net.nfix[1], 14);
    EXPECT_EQ(net.nfix[2], 0);
    float c[3];
    Uv_Point(I(net.fix_start[1]), c);
    EXPECT_FLOAT_EQ(c[0], 2.5f);
    for (int k = 1; k <= 6; ++k) {
        float p[3];
        Uv_Point(I(net.fix_start[1] + k), p);
        EXPECT_NEAR(std::hypot(p[0] - 2.5f, p[1] - 2.0f), 0.3f, 1e-5);
        EXPECT_NEAR(p[2], 3.0f, 1e-6);
    }
    float p8[3];
    Uv_Point(I(net.fix_start[1] + 7), p8);
    EXPECT_NEAR(p8[0], 1.0f, 1e-5); // every x moved by 1e-6: point 5 lies at the origin
    // the star's ring records and the fixed line's six pieces went to the drawing file
    EXPECT_EQ(net.fixseg_n1, 6 + 6 + 6);
    EXPECT_EQ(net.fixseg_n2, 2);
}

TEST_F(TwoPositions, BoundaryRecordsAndLineTable) {
    int64_t b = net.bnd_start[2];
    // the wall's boundary starts with the first 0.25 m piece of the 5 m foot line, which the
    // wall's factor 0.5 (h = 0.25 m) leaves without further nodes: trunc(1 - 0.05) = 0
    EXPECT_EQ(I(b), 1);
    EXPECT_EQ(I(b + 1), Uv_Point_Index(5));
    EXPECT_EQ(I(b + 2), Uv_Point_Index(60053));
    EXPECT_EQ(I(b + 3), 0);
    // 5 m and 3 m sides in 0.25 m pieces: 20 + 12 + 20 + 12 = 64 segments, then the end mark
    EXPECT_EQ(I(b + 4 * 63 + 2), Uv_Point_Index(5));
    EXPECT_EQ(I(b + 4 * 64), 0);
    EXPECT_EQ(I(b + 4 * 64 + 1), -1);
    // the slab: the edge shared with the wall in the wall's 0.25 m pieces (20), the others in
    // 0.5 m pieces (8 + 10 + 8); the wall's 64 and the fixed line's 6
    EXPECT_EQ(net.line_count, 46 + 64 + 6);
}

TEST_F(TwoPositions, RegionsCarryThreeCoordinatesPerPoint) {
    ASSERT_EQ(net.region_count[0], 2);
    int64_t r = net.region_start[0];
    // the circle: 18 points and the closing one, each with the centre's z
    EXPECT_NEAR(R(r), 19.1f, 1e-5);
    EXPECT_FLOAT_EQ(R(r + 1), 0.4f);
    for (int k = 0; k < 19; ++k) {
        float x = R(r + 2 + 3 * k), y = R(r + 3 + 3 * k), z = R(r + 4 + 3 * k);
        EXPECT_NEAR(std::hypot(x - 2.5f, y - 2.0f), 0.5f, 1e-5);
        EXPECT_FLOAT_EQ(z, 3.0f);
    }
    EXPECT_NEAR(R(r + 2), 3.0f, 1e-6); // first point at (x + r, y)
    // the polygon behind it: three points and the closing one, replacing the thickness
    int64_t q = r + 2 + 3 * 19;
    EXPECT_NEAR(R(q), 4.1f, 1e-5);
    EXPECT_FLOAT_EQ(R(q + 1), 0.35f);
    EXPECT_NEAR(R(q + 2), 1.0f, 1e-5);
    EXPECT_EQ(R(q + 2 + 9), R(q + 2)); // closing point = first point
    EXPECT_FLOAT_EQ(R(q + 4 + 9), 3.0f);
}

TEST_F(TwoPositions, MaterialsAndObjectNumbers) {
    EXPECT_FLOAT_EQ(net.mat[0][1], 0.25f);
    EXPECT_FLOAT_EQ(net.mat[0][2], 0.30f);
    EXPECT_FLOAT_EQ(net.mat[1][2], 3.0e7f);
    int32_t k1 = 1, k3 = 3, k4 = 4;
    EXPECT_EQ(NODE_NUMBER_LOOKUP(&k1), 101);
    EXPECT_EQ(NODE_NUMBER_LOOKUP(&k3), 7);
    // ten elements of the edge beam (objects 3 to 12), then the wall foot's twenty
    int32_t k12 = 12, k13 = 13, k32 = 32;
    EXPECT_EQ(NODE_NUMBER_LOOKUP(&k4), 7);
    EXPECT_EQ(NODE_NUMBER_LOOKUP(&k12), 7);
    EXPECT_EQ(NODE_NUMBER_LOOKUP(&k13), 8);
    EXPECT_EQ(NODE_NUMBER_LOOKUP(&k32), 8);
    // the beam list: end points as reals, type word of the support line
    int64_t b = net.beam_start;
    EXPECT_FLOAT_EQ(R(b), 3.0f);
    EXPECT_FLOAT_EQ(R(b + 1), 60027.0f);
    EXPECT_FLOAT_EQ(R(b + 17 * 9 + 1), 4.0f);
    EXPECT_NEAR(R(b + 17 * 9 + 10), 0.1f, 1e-3);
    EXPECT_NEAR(R(b + 17 * 10 + 10), 999.1f, 1e-3);
}

// Materials and local regions read in process: thickness signs, a variable thickness and a
// polygon that adds its value.
TEST(Materials, ThicknessSignVariableThicknessAndAddingPolygon) {
    Temp_Folder t;
    Generator_State g("EXTERN\n11 -1 13 0\nKOORDI\n11 0 0 1\n12 2 0 1\n13 0 2 1\nENDE\n"
                      "MATERI\n-0.25 3e7 0.2 1e-5 0\n0 3e7 0.2 1e-5 0 11 0.2 12 0.25 13 0.3\n-1\n"
                      "ORTVER\n"
                      "    0       1.0\n"
                      "   11         0         0     0.400\n"
                      "   12         0         0     0.400\n"
                      "   13         0         0     0.400\n"
                      "    0\n"
                      "   -1\n"
                      "ORTBET\n"
                      "   12       2.0       0.0       0.0   50000.0\n"
                      "   -1\n");
    net.npos = 2;
    net.var_thick = Uv_Alloc(12);
    NETI01();
    NETI08();
    EXPECT_FLOAT_EQ(net.mat[0][1], 0.25f);
    EXPECT_FLOAT_EQ(net.mat[0][2], 0.0f);
    EXPECT_EQ(net.var_thick_flag, 1);
    int64_t v = net.var_thick + 6;
    EXPECT_FLOAT_EQ(R(v), 0.2f);
    EXPECT_EQ(I(v + 1), 11);
    EXPECT_FLOAT_EQ(R(v + 2), 0.25f);
    EXPECT_EQ(I(v + 3), 12);
    EXPECT_FLOAT_EQ(R(v + 4), 0.3f);
    EXPECT_EQ(I(v + 5), 13);
    // the polygon: three points and the closing one, adding its value
    ASSERT_EQ(net.region_count[0], 1);
    int64_t r = net.region_start[0];
    EXPECT_NEAR(R(r), -4.1f, 1e-5);
    EXPECT_FLOAT_EQ(R(r + 1), 0.4f);
    EXPECT_FLOAT_EQ(R(r + 2 + 3 * 3), R(r + 2));
    // a circle directly before the end of its block still counts, its points at the centre's z
    ASSERT_EQ(net.region_count[1], 1);
    int64_t c = net.region_start[1];
    EXPECT_NEAR(R(c), 19.1f, 1e-5);
    EXPECT_FLOAT_EQ(R(c + 1), 50000.0f);
    EXPECT_NEAR(R(c + 2), 3.0f, 1e-5); // (x + 0.5 * 2, y)
    EXPECT_FLOAT_EQ(R(c + 4), 1.0f);
    units::Flush(UV_SYSOLI);
    std::string sys = Read_File(t.File("ABCD_SYS.OLI"));
    EXPECT_NE(sys.find("   d0     Kn0   d1     Kn1   d2     Kn2"), std::string::npos) << sys;
    EXPECT_NE(sys.find("  0.200    11  0.250    12  0.300    13"), std::string::npos);
}

// Verification blocks as the input module writes them: a bending design (31) with two collective
// groups of its own, and the cracked-state verifications 48 and 98.
#define BENDING_31                                                                                 \
    "#NACHWEISE\n 1 31 0 1 0 'Biegung' 1 /\n /\n 0 0 0 0 0 /\n    1 0 2 '1.35 G + 1.5 Q' /\n"   \
    "        1 1.0 1.35 /\n        2 1.0 1.5 /\n    5 0 1 'Gruppe' /\n        1 /\n 1 /\n"       \
    "    2 0 1 'G' /\n        1 1.0 1.0 /\n"
#define SPLIT_48                                                                                   \
    "#NACHWEISE\n 1 48 0 1 0 'Durchbiegung' 0 /\n /\n 0 1 0 1 0 /\n    1 0 1 'q' /\n"          \
    "        1 1.0 1.0 /\n 0 /\n"
#define SPLIT_98 " 2 98 0 1 0 'Zustand II' 0 /\n /\n 0 1 0 1 0 /\n    1 0 1 'q' /\n        1 1.0 1.0 /\n"

// General data of the system description.
TEST(GeneralData, ModesToleranceAndView) {
    struct {
        const char* label;
        const char* input;
        int calc_mode;
        float xyztol;
        const char* text;
        bool split = false; // the empty marker file ABCDXXUV.001 is left behind
    } cases[] = {
        {"TensionSpringsExcluded", "ALLGEM\n\n1 3 1 5 0.5 1\n", 1003, 0.02f,
         " Berechnung mit Ausschlu\xE1 von Zugfedern"},
        {"LinearElastic", "ALLGEM\n\n1 1 1 5 0.5 1\n", 1, 0.02f, " Linear-elastische Berechnung"},
        {"CrackedState", "ALLGEM\n\n1 10 1 5 0.5 1\n", 1010, 0.02f, " Berechnung nach Zustand II"},
        {"UnknownMode", "ALLGEM\n\n1 7 1 5 0.5 1\n", 1007, 0.02f, " Unbekannter Rechenmodus !!!"},
        {"SmallElementsLowerTheTolerance", "ALLGEM\n\n1 1 1 5 0.2 1\n", 1, 0.01f,
         " Mittlere Elementkantenl\x84nge  0.20 m"},
        {"ToleranceAboveATenthOfTheElementSize", "ALLGEM\n\n1 1 1 5 0.2 1\nXYZTOL\n0.05\n", 1,
         0.02f, " Knotenweise Mittelung"},
        // A cracked-state deflection verification (48) in a linear input splits the
        // collectives: mode 1010 + the last digit, linear text, collective text.
        {"DeflectionVerificationInLinearMode", "ALLGEM\n\n1 1 1 5 0.5 1\n" SPLIT_48, 1011,
         0.02f, " Berechnung der Lastkollektive", true},
        {"DeflectionVerificationWithBedding", "ALLGEM\n\n1 4 1 5 0.5 1\n" SPLIT_48, 1014, 0.02f,
         " Berechnung unter Verwendung des Steifezifferverfahrens", true},
        // Type 98 behind a verification of another type, whose records are passed over.
        {"SecondVerificationOfType98", "ALLGEM\n\n1 1 1 5 0.5 1\n" BENDING_31 SPLIT_98 " 0 /\n",
         1011, 0.02f, " Linear-elastische Berechnung", true},
        // Other verifications only: no split, no marker.
        {"BendingVerificationOnly", "ALLGEM\n\n1 3 1 5 0.5 1\n" BENDING_31 " 0 /\n", 1003,
         0.02f, " Berechnung der Lastkollektive"},
        {"LinearWithBendingVerificationOnly", "ALLGEM\n\n1 1 1 5 0.5 1\n" BENDING_31 " 0 /\n", 1,
         0.02f, " Linear-elastische Berechnung"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        Temp_Folder t;
        Generator_State g(c.input);
        NETI00();
        EXPECT_EQ(net.npos, 1);
        EXPECT_EQ(net.calc_mode, c.calc_mode);
        EXPECT_NEAR(uv_run.xyztol, c.xyztol, 1e-7);
        // kind 5 without a "3DPLOT" block: the far eye and the mirrored first scale
        EXPECT_FLOAT_EQ(net.eye[2], -1000000.0f);
        EXPECT_FLOAT_EQ(net.scl[0], -1.0f);
        units::Flush(UV_SYSOLI);
        EXPECT_NE(Read_File(t.File("ABCD_SYS.OLI")).find(c.text), std::string::npos);
        EXPECT_EQ(Exists(t.File("ABCDXXUV.001")), c.split);
        if (c.split) {
            EXPECT_EQ(Read_File(t.File("ABCDXXUV.001")), "");
        }
    }
}

TEST(GeneralDataDeath, TooManyPositions) {
    Temp_Folder t; // removed by the parent after the child has stopped
    EXPECT_EXIT(
        {
            Generator_State g("ALLGEM\n\n10001 1 1 5 0.5 1\n");
            NETI00();
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(GeneralDataDeath, ElementSizeOfZero) {
    Temp_Folder t; // removed by the parent after the child has stopped
    EXPECT_EXIT(
        {
            Generator_State g("ALLGEM\n\n1 1 1 5 0 1\n");
            NETI00();
        },
        ::testing::ExitedWithCode(3), "");
}
