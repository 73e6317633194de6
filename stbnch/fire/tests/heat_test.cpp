// Temperature field: closed forms of 1D conduction, heat balance, symmetry, the wait message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "stbnch/fire/heat.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

double Const_Rho_Cp(const Heat_Input*, double) { return 2.3e6; }
double Const_Lambda(const Heat_Input*, double) { return 1.5; }
double Const_Gas(const Heat_Input*, double) { return 1000; }
double Const_Alpha(const Heat_Input*) { return 1e6; }
double Zero_Eps(const Heat_Input*) { return 0; }
const Heat_Laws kConstant = {Const_Rho_Cp, Const_Lambda, Const_Gas, Const_Alpha, Zero_Eps};

class HeatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_INPUT_SCRIPT");
        plat::Input_Reset();
        plat::Message_Push_Answer(-1);
        Reset_Heat_Input(&in);
    }
    void TearDown() override {
        Set_Heat_Laws(nullptr);
        Reset_Heat_Input(&in);
    }
    const Grid_Node* At(double x, double y) const {
        for (int i = 0; i < in.node_count; ++i)
            if (std::fabs(in.nodes[i].x - x) < 1e-6 && std::fabs(in.nodes[i].y - y) < 1e-6)
                return &in.nodes[i];
        return nullptr;
    }
    Heat_Input in{};
};

TEST_F(HeatTest, SemiInfiniteSlabMatchesErrorFunction) {
    Set_Heat_Laws(&kConstant);
    in.width = 40;
    in.height = 10;
    in.divisions_x = 80;
    in.divisions_y = 4;
    in.exposed = 1;
    in.duration = 60;
    ASSERT_EQ(ComputeTemperatureField(&in), 1);
    const double a = 1.5 / 2.3e6, t = 3600;
    const double printed[] = {775, 476, 162};
    const double depth[] = {2, 5, 10};
    for (int k = 0; k < 3; ++k) {
        const double x = depth[k] / 100;
        const double exact = 1000 + (20 - 1000) * std::erf(x / (2 * std::sqrt(a * t)));
        EXPECT_NEAR(exact, printed[k], 0.5);
        const Grid_Node* q = At(depth[k], 0);
        ASSERT_NE(q, nullptr);
        EXPECT_NEAR(q->temperature, exact, 0.01 * 980) << depth[k];
    }
    // One temperature per column over the full height.
    for (int i = 0; i < in.node_count; ++i) {
        const Grid_Node* bottom = At(in.nodes[i].x, 0);
        ASSERT_NE(bottom, nullptr);
        EXPECT_EQ(in.nodes[i].temperature, bottom->temperature);
        EXPECT_EQ(in.nodes[i].kind, 1);
    }
}

TEST_F(HeatTest, StoredHeatEqualsHeatThroughFiredFaces) {
    in.width = 30;
    in.height = 30;
    in.divisions_x = 20;
    in.divisions_y = 20;
    in.exposed = 15;
    in.duration = 60;
    ASSERT_EQ(ComputeTemperatureField(&in), 1);
    // Stored heat: the integral of rho cp from 20 degC to the final temperature, per cell.
    const double dx = in.grid_step_x / 100, dy = in.grid_step_y / 100;
    double stored = 0;
    for (int i = 0; i < in.node_count; ++i) {
        const Grid_Node& q = in.nodes[i];
        const double fx = (q.left < 0 || q.right < 0) ? 0.5 : 1, fy = (q.lower < 0 || q.upper < 0) ? 0.5 : 1;
        double e = 0;
        const int steps = 2000;
        const double h = (q.temperature - 20) / steps;
        for (int s = 0; s < steps; ++s) {
            const double th = 20 + (s + 0.5) * h;
            e += Concrete_Density(0, 2300, th) * Concrete_Specific_Heat(0, 0, th, 1.5) * h;
        }
        stored += e * fx * fy * dx * dy;
    }
    ASSERT_GT(in.heat_in, 0);
    EXPECT_NEAR(stored / in.heat_in, 1.0, 0.01);
}

TEST_F(HeatTest, SlabUnderStandardFireWithinAnnexABand) {
    // EN 1992-1-2 Annex A (Figure A.2, slab of 200 mm, lower conductivity limit, moisture 1.5 %,
    // emissivity 0.7, alpha_c 25) and Wickstroem's estimate n_x n_w theta_g (752, 530, 401 and
    // 309 degC at 1 to 4 cm after 60 min): a band around both, read off roughly.
    in.width = 20;
    in.height = 10;
    in.divisions_x = 40;
    in.divisions_y = 4;
    in.exposed = 1;
    in.duration = 60;
    in.conductivity_mode = 1;
    ASSERT_EQ(ComputeTemperatureField(&in), 1);
    struct Band {
        double depth, lo, hi;
    } bands[] = {{1, 560, 760}, {2, 400, 560}, {3, 290, 430}, {4, 210, 340}};
    for (const Band& b : bands) {
        const Grid_Node* q = At(b.depth, 0);
        ASSERT_NE(q, nullptr);
        EXPECT_GT(q->temperature, b.lo) << b.depth;
        EXPECT_LT(q->temperature, b.hi) << b.depth;
    }
}

TEST_F(HeatTest, SquareFiredAllRoundIsSymmetric) {
    in.width = 20;
    in.height = 20;
    in.divisions_x = 8;
    in.divisions_y = 8;
    in.exposed = 15;
    in.duration = 30;
    ASSERT_EQ(ComputeTemperatureField(&in), 1);
    ASSERT_EQ(in.node_count, 81);
    for (int i = 0; i < in.node_count; ++i) {
        const Grid_Node& q = in.nodes[i];
        const double m[3][2] = {{20 - q.x, q.y}, {q.x, 20 - q.y}, {q.y, q.x}};
        for (const auto& p : m) EXPECT_NEAR(At(p[0], p[1])->temperature, q.temperature, 1e-6);
    }
    EXPECT_GT(At(0, 0)->temperature, At(0, 10)->temperature);
    EXPECT_GT(At(0, 10)->temperature, At(10, 10)->temperature);
    EXPECT_EQ(At(0, 0)->flags & 16, 16);
    EXPECT_EQ(in.grid_version, 3);
}

TEST_F(HeatTest, CircleAndRingFlags) {
    in.shape = 1;
    in.width = 40;
    in.divisions_x = 16;
    in.divisions_y = 16;
    in.duration = 10;
    ASSERT_EQ(ComputeTemperatureField(&in), 1);
    int ring = 0, inside = 0;
    for (int i = 0; i < in.node_count; ++i) ring += (in.nodes[i].flags & 64) != 0, inside += in.nodes[i].kind;
    EXPECT_EQ(ring, 0);
    EXPECT_GT(inside, 150);
    Reset_Heat_Input(&in);
    in.shape = 1;
    in.width = 40;
    in.height = 20;
    in.divisions_x = 16;
    in.divisions_y = 16;
    in.duration = 10;
    ASSERT_EQ(ComputeTemperatureField(&in), 1);
    ring = 0;
    for (int i = 0; i < in.node_count; ++i) ring += (in.nodes[i].flags & 64) != 0;
    EXPECT_GT(ring, 0);
}

TEST_F(HeatTest, DepthTemperatureConvergesWithFineness) {
    double last = 0, diff_prev = 1e9;
    for (int k = 0; k <= 3; ++k) {
        Reset_Heat_Input(&in);
        in.width = 20;
        in.height = 20;
        in.divisions_x = 4 * (k + 1);
        in.divisions_y = 4 * (k + 1);
        in.exposed = 8;
        in.duration = 30;
        ASSERT_EQ(ComputeTemperatureField(&in), 1);
        const Grid_Node* q = At(10, 5);
        ASSERT_NE(q, nullptr);
        if (k > 0) {
            const double diff = std::fabs(q->temperature - last);
            EXPECT_LT(diff, diff_prev + 1e-9) << k;
            diff_prev = diff;
        }
        last = q->temperature;
    }
    EXPECT_LT(diff_prev, 5);
}

TEST_F(HeatTest, BadInputIsRefused) {
    in.width = 30;
    in.height = 30;
    in.divisions_x = 0;
    in.divisions_y = 4;
    EXPECT_EQ(ComputeTemperatureField(&in), 0);
    in.divisions_x = 4000;
    EXPECT_EQ(ComputeTemperatureField(&in), 0);
    in.divisions_x = 4;
    in.shape = 7;
    EXPECT_EQ(ComputeTemperatureField(&in), 0);
    EXPECT_EQ(in.nodes, nullptr);
}

TEST_F(HeatTest, DurationZeroAndNegative) {
    in.width = 10;
    in.height = 10;
    in.divisions_x = 4;
    in.divisions_y = 4;
    in.exposed = 15;
    in.duration = -1;
    ASSERT_EQ(ComputeTemperatureField(&in), 1);
    for (int i = 0; i < in.node_count; ++i) EXPECT_EQ(in.nodes[i].temperature, 20);
    in.duration = 0;
    ASSERT_EQ(ComputeTemperatureField(&in), 1);
    EXPECT_GT(in.nodes[0].temperature, 20);
}

TEST_F(HeatTest, MaterialLawsOfSection33) {
    EXPECT_NEAR(Concrete_Specific_Heat(0, 0, 110, 1.5), 1470, 1e-9);
    EXPECT_NEAR(Concrete_Specific_Heat(0, 0, 110, 3.0), 2020, 1e-9);
    EXPECT_NEAR(Concrete_Specific_Heat(0, 0, 110, 0.0), 910, 1e-9);
    EXPECT_NEAR(Concrete_Specific_Heat(0, 0, 300, 1.5), 1050, 1e-9);
    EXPECT_NEAR(Concrete_Specific_Heat(0, 0, 157.5, 1.5), 1235, 1e-9);
    EXPECT_NEAR(Concrete_Specific_Heat(0, 0, 900, 1.5), 1100, 1e-9);
    EXPECT_NEAR(Concrete_Specific_Heat(2, 0, 900, 1.5), 840, 1e-9);
    EXPECT_NEAR(Concrete_Conductivity(0, 0, 0, 20, 20, 1, 0), 1.333, 5e-4);
    EXPECT_NEAR(Concrete_Conductivity(0, 1, 0, 20, 20, 1, 0), 1.951, 5e-4);
    EXPECT_NEAR(Concrete_Conductivity(0, 0, 0, 20, 20, 0, 0.5), (1.3332 + 1.9514) / 2, 1e-3);
    EXPECT_NEAR(Concrete_Conductivity(0, 0, 0, 1200, 1500, 1, 0), 1.36 - 1.632 + 0.0057 * 144, 1e-9);
    EXPECT_NEAR(Concrete_Density(0, 2300, 300), 2300 * 0.965, 1e-9);
    EXPECT_NEAR(Concrete_Density(0, 2300, 1200), 2300 * 0.88, 1e-9);
}

TEST_F(HeatTest, FireCurves) {
    struct Row {
        int curve;
        double t, theta;
    } rows[] = {{0, 30, 842}, {0, 60, 945}, {0, 90, 1006}, {2, 30, 1098},
                {1, 30, 680}, {3, 60, 893}, {3, 3, 740},   {3, 20, 1220}};
    for (const Row& r : rows) EXPECT_NEAR(Fire_Curve_Temperature(r.curve, 20, r.t), r.theta, 0.5);
    // The tunnel curve holds the ambient temperature from 140 min on.
    for (double t : {140.0, 167.0, 240.0}) EXPECT_EQ(Fire_Curve_Temperature(3, 20, t), 20);
    EXPECT_EQ(Convection_Coefficient(0, 2), 50);
    EXPECT_EQ(Convection_Coefficient(0, 0), 25);
    EXPECT_EQ(Convection_Coefficient(9, 2), 9);
}

TEST_F(HeatTest, EscAnsweredYesAborts) {
    in.width = 20;
    in.height = 20;
    in.divisions_x = 4;
    in.divisions_y = 4;
    in.exposed = 15;
    in.duration = 10;
    plat::Input_Push_Key(27);
    plat::Message_Push_Answer(1);
    EXPECT_EQ(ComputeTemperatureField(&in), -1);
    EXPECT_EQ(in.nodes, nullptr);
    EXPECT_EQ(in.node_count, 0);
    plat::Input_Push_Key(27);
    plat::Message_Push_Answer(0);
    EXPECT_EQ(ComputeTemperatureField(&in), 1);
    EXPECT_NE(in.nodes, nullptr);
}

// The wait message shows the sand clock at its place in the box: with the sand-clock picture
// installed beside the programs its area differs from the box drawn without it.
TEST_F(HeatTest, WaitMessageShowsTheSandClock) {
    const char* old_exec = std::getenv("EXEC");
    const std::string keep = old_exec ? old_exec : "";
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    auto clock_area = [&](const char* exec) {
        if (exec)
            setenv("EXEC", exec, 1);
        else
            setenv("EXEC", "/nonexistent", 1);
        plat::Reset_Current_Object();
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Open_Wait_Message();
        std::vector<uint32_t> area;
        for (int y = cy - 45; y <= cy + 16; ++y)
            for (int x = cx - 150; x <= cx - 119; ++x) area.push_back(plat::Gfx_Pixel(x, y));
        Close_Wait_Message();
        Exit_Grafik_Mode();
        return area;
    };
    const std::vector<uint32_t> without = clock_area(nullptr);
    const std::vector<uint32_t> with =
        clock_area((std::filesystem::path(SUITE_TEST_DATA).parent_path().parent_path().parent_path() /
                    "vemoextr")
                       .c_str());
    int differ = 0;
    for (size_t i = 0; i < with.size(); ++i) differ += with[i] != without[i];
    EXPECT_GT(differ, 100);
    if (old_exec)
        setenv("EXEC", keep.c_str(), 1);
    else
        unsetenv("EXEC");
    plat::Reset_Current_Object();
}

TEST_F(HeatTest, ProgressTextRightAligned) {
    Exit_Grafik_Mode();
    Init_Grafik_Mode();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    Show_Temperature_Progress("Temperaturprofil .. 12 min");
    const uint32_t back = plat::Gfx_Pixel(cx - 148, cy + 21);
    // Text pixels end at the right edge x = cx - 22 and none lie beyond it.
    int right_of = 0, near_end = 0;
    for (int y = cy + 20; y <= cy + 32; ++y) {
        for (int x = cx - 21; x <= cx - 19; ++x) right_of += plat::Gfx_Pixel(x, y) != back;
        for (int x = cx - 30; x <= cx - 22; ++x) near_end += plat::Gfx_Pixel(x, y) != back;
    }
    EXPECT_EQ(right_of, 0);
    EXPECT_GT(near_end, 0);
    Exit_Grafik_Mode();
}

} // namespace
