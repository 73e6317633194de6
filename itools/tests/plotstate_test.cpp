#include "plotstate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "oli_capture.h"

namespace {

constexpr double PI = 3.14159265358979323846;

class PlotPrimitives : public ::testing::Test {
  protected:
    Capture list, plot;
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Plot_State()->plot_stream = nullptr;
        Set_Plot_Colour_Mode(0);
        Set_Plot_Fill_Patterns(0);
        Plot_Set_Colour(0, 0, 0);
        Plot_Set_Colour_Lightness(0);
        Plot_Set_Fill_Colour(0, 0, 0);
        Plot_Set_Colour_From_Fill(0);
        Plot_Reset_Extent();
        WriteGraphicBlock(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    }
    // The plot stream without its file frame: what the primitives add behind "-setlayer 0".
    void Attach_Plot() {
        Plot_State()->plot_stream = plot.f;
        Plot_State()->point_counter = Plot_State()->element_counter = 1;
        Plot_State()->plot_pen = Plot_State()->hatch = 0;
    }
    std::string Body() {
        std::string t = list.Text();
        size_t at = t.find("\n-1\n");
        at = t.find('\n', at + 4);
        return t.substr(at + 1);
    }
};

TEST_F(PlotPrimitives, BlockHeadAndWindow) {
    struct Case {
        double x1, y1, x2, y2, xs, ys, rotation;
        const char* head;
        double sign;
        int x_direction, mirror;
    } cases[] = {
        {0, 0, 4, 2, 2, 3, 0,
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 8.000000 0.000000 6.000000\n", 1, 1, 0},
        // Corners turned by -pi/2: x 0..2, y -4..0, both axes still ascending.
        {0, 0, 4, 2, 2, 3, PI / 2,
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 4.000000 -12.000000 0.000000\n", 1, 1, 0},
        {5, 0, 0, 3, 1, 1, 0,
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n5.000000 0.000000 0.000000 3.000000\n", -1, 3, 0},
        {0, 3, 5, 0, 1, 1, 0,
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 5.000000 3.000000 0.000000\n", -1, 1, 2},
        {5, 3, 0, 0, 1, 1, 0,
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n5.000000 0.000000 3.000000 0.000000\n", 1, 3, 2},
        // A rotation that rounds to 0 at three decimals leaves the window as given.
        {0, 0, 4, 2, 1, 1, 0.0004,
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 4.000000 0.000000 2.000000\n", 1, 1, 0},
    };
    for (const Case& c : cases) {
        Capture f;
        WriteGraphicBlock(f.f, c.x1, c.y1, c.x2, c.y2, c.xs, c.ys, c.rotation, nullptr);
        EXPECT_EQ(f.Text(), c.head) << c.x1 << " " << c.rotation;
        EXPECT_EQ(Plot_State()->text_angle_sign, c.sign);
        EXPECT_EQ(Plot_State()->x_direction, c.x_direction);
        EXPECT_EQ(Plot_State()->mirror_code, c.mirror);
        EXPECT_EQ(Plot_State()->downward, c.mirror == 2 ? 1 : 0);
    }
}

TEST_F(PlotPrimitives, CaptionsAboveAndBelow) {
    Plot_Captions cap = {};
    std::snprintf(cap.line[0], 81, "Grundriss");
    std::snprintf(cap.line[2], 81, "Ma\xE1stab 1:50"); // Maßstab
    std::snprintf(cap.line[4], 81, "Legende");
    WriteGraphicBlockUniform(list.f, 0, 0, 1, 1, 2, 0, &cap);
    EXPECT_EQ(list.Text(), "#SHOWGRAFIC\n 1 0 1\n Grundriss\n Ma\xE1stab 1:50\n 0 1 0\n Legende\n"
                           "-1\n0.000000 2.000000 0.000000 2.000000\n");
    EXPECT_EQ(Plot_State()->x_scale, 2);
    EXPECT_EQ(Plot_State()->y_scale, 2);
}

// Under any rotation a line's end points stand where the point transform puts them; at pi/2
// the point (1, 0) goes to (0, -1) times the scales.
TEST_F(PlotPrimitives, LinesUnderRotation) {
    for (double rotation : {0.0, PI / 2, 0.3, -2.0}) {
        Capture f;
        WriteGraphicBlock(f.f, -5, -5, 5, 5, 2, 3, rotation, nullptr);
        size_t head = f.Text().size();
        Plot_Line(1, 0, 0.5, 2);
        std::vector<double> v = Numbers(f.Text().substr(head));
        ASSERT_EQ(v.size(), 5u);
        EXPECT_EQ(v[0], 1);
        double px[2] = {1, 0.5}, py[2] = {0, 2};
        for (int i = 0; i < 2; ++i) {
            double lx, ly;
            Plot_Transform_Point(px[i], py[i], &lx, &ly);
            EXPECT_NEAR(v[1 + 2 * i], lx, 1e-6);
            EXPECT_NEAR(v[2 + 2 * i], ly, 1e-6);
            // closed form of the turn by minus the rotation
            double c = std::cos(rotation), s = std::sin(rotation);
            EXPECT_NEAR(lx, 2 * (px[i] * c + py[i] * s), 1e-9);
            EXPECT_NEAR(ly, 3 * (py[i] * c - px[i] * s), 1e-9);
        }
        if (rotation == PI / 2) {
            EXPECT_NEAR(v[1], 0, 1e-6);
            EXPECT_NEAR(v[2], -3, 1e-6);
        }
    }
}

// Mirrored ordinates (y1 + y2 - y) go to the plot stream only; the list keeps them.
TEST_F(PlotPrimitives, DescendingWindowMirrorsThePlotStreamOnly) {
    WriteGraphicBlock(list.f, 0, 10, 5, 0, 1, 1, 0, nullptr);
    Attach_Plot();
    Plot_Line(1, 2, 3, 4);
    EXPECT_EQ(Body(), " 1  1.000000 2.000000 3.000000 4.000000\n");
    EXPECT_EQ(plot.Text(), "-line @1 ( @1 1.000000 8.000000 ) #2 0 0 1 0.0\n"
                           "-point @2 3.000000 6.000000\n");
    Plot_Line(0, 0, 1, 1);
    EXPECT_NE(plot.Text().find("-line @2 ( @3 0.000000 10.000000 ) #4 0 0 1 0.0\n"
                               "-point @4 1.000000 9.000000\n"),
              std::string::npos);
}

TEST_F(PlotPrimitives, RectanglesOrderTheirCornersAndPlotOnlyWithAHatch) {
    WriteGraphicBlock(list.f, 0, 10, 5, 0, 2, 1, 0, nullptr); // y runs downward
    Attach_Plot();
    Plot_State()->hatch = -1;
    Plot_Area(1, 1, 3, 4);
    EXPECT_EQ(Body(), " 24  2.000000 4.000000 6.000000 1.000000\n");
    EXPECT_EQ(plot.Text(), "");
    Plot_State()->hatch = 3;
    Plot_Area(1, 1, 3, 4);
    EXPECT_EQ(plot.Text(), "-area / 0 3\n 4\n"
                           " 0 ( @1 ( @1 1.000000 6.000000 ) #2 0 0 0 0.0 )\n"
                           " 0 ( @2 ( @2 1.000000 9.000000 ) #3 0 0 0 0.0 )\n"
                           " 0 ( @3 ( @3 3.000000 9.000000 ) #4 0 0 0 0.0 )\n"
                           " 0 ( @4 ( @4 3.0000 6.0000 ) #1 0 0 0 0.0 )\n");
}

TEST_F(PlotPrimitives, PolygonsKeepTheCallersPoints) {
    WriteGraphicBlock(list.f, -5, -5, 5, 5, 1, 2, PI / 2, nullptr);
    Attach_Plot();
    Plot_State()->hatch = 1;
    double x[3] = {1, 2, 1}, y[3] = {0, 0, 1};
    Plot_Triangle_Fill(x, y);
    EXPECT_EQ(x[1], 2);
    EXPECT_EQ(y[2], 1);
    std::string body = Body();
    std::vector<double> v = Numbers(body);
    ASSERT_EQ(v.size(), 1u + 1 + 2 * 3); // record, count, three pairs
    EXPECT_EQ(v[1], 3);
    EXPECT_NEAR(v[2], 0, 1e-6);  // (1, 0) -> (0, -1), y scale 2
    EXPECT_NEAR(v[3], -2, 1e-6);
    EXPECT_EQ(body.substr(body.size() - 2), " \n");
    EXPECT_EQ(plot.Text(), "-area / 0 1\n 3\n"
                           " 0 ( @1 ( @1 0.000000 -1.000000 ) #2 0 0 1 0.0 )\n"
                           " 0 ( @2 ( @2 0.000000 -2.000000 ) #3 0 0 1 0.0 )\n"
                           " 0 ( @3 ( @3 1.000000 -1.000000 ) #1 0 0 1 0.0 )\n");
    double a, b, c, d;
    Plot_Get_Extent(&a, &b, &c, &d);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(d, 1);
    Plot_Reset_Extent();
    Plot_Get_Extent(&a, nullptr, nullptr, &d);
    EXPECT_EQ(a, 1e100);
    EXPECT_EQ(d, -1e100);
}

// Colour mode writes " 52" after every " 30" and " 53" after every " 31"; the barbs of an arrow
// lie head length back along the shaft and half the head width to either side.
TEST_F(PlotPrimitives, ArrowsAreGroupsWithTheirColourCompanions) {
    Set_Plot_Colour_Mode(1);
    WriteGraphicBlock(list.f, 0, 0, 10, 10, 1, 1, 0, nullptr);
    Plot_Arrow(0, 0, 10, 0, 2, 1);
    std::istringstream in(Body());
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], " 30");
    EXPECT_EQ(lines[1], " 52");
    EXPECT_EQ(lines[5], " 31");
    EXPECT_EQ(lines[6], " 53");
    std::vector<double> shaft = Numbers(lines[2]), b1 = Numbers(lines[3]), b2 = Numbers(lines[4]);
    EXPECT_EQ(shaft, (std::vector<double>{1, 0, 0, 10, 0}));
    EXPECT_NEAR(b1[3], 2, 1e-6);
    EXPECT_NEAR(b2[3], 2, 1e-6);
    EXPECT_NEAR(std::fabs(b1[4]), 0.5, 1e-6);
    EXPECT_NEAR(b1[4], -b2[4], 1e-9);
}

TEST_F(PlotPrimitives, GroupsRestoreAnglesAndPlotAttributes) {
    WriteGraphicBlock(list.f, 0, 0, 10, 10, 1, 1, 0.5, nullptr);
    Attach_Plot();
    Plot_State()->plot_pen = 4;
    Plot_Begin_Block();
    Plot_Set_Angle(1);
    Plot_State()->rotation = 0;
    Plot_State()->plot_pen = 9;
    Plot_End_Block();
    EXPECT_EQ(Plot_Get_Angle(), 0);
    EXPECT_EQ(Plot_State()->rotation, 0.5);
    EXPECT_EQ(Plot_State()->plot_pen, 4);
    EXPECT_EQ(Body(), " 30\n 31\n");
}

TEST_F(PlotPrimitives, TextAngleFolding) {
    struct Case {
        double a, sign, stored;
    } cases[] = {{3 * PI, 1, PI}, {-1, 1, -1}, {2 * PI, 1, 2 * PI}, {5 * PI, 1, PI}, {1, -1, -1},
                 {21 * PI, 1, PI}};
    for (const Case& c : cases) {
        Plot_State()->text_angle_sign = c.sign;
        Plot_Set_Angle(c.a);
        EXPECT_NEAR(Plot_Get_Angle(), c.stored, 1e-12) << c.a;
    }
    // An angle so large that taking a turn off changes nothing still comes within a turn.
    Plot_State()->text_angle_sign = 1;
    Plot_Set_Angle(1e30);
    EXPECT_GE(Plot_Get_Angle(), 0);
    EXPECT_LE(Plot_Get_Angle(), 2 * PI);
}

TEST_F(PlotPrimitives, Colours) {
    EXPECT_EQ(Pack_Colour(300, -4, 18), 0x1200FF);
    int r, g, b;
    Unpack_Colour(0x123456, &r, &g, &b);
    EXPECT_EQ(r, 0x56);
    EXPECT_EQ(b, 0x12);
    Unpack_Colour(0x123456, nullptr, &g, nullptr);
    EXPECT_EQ(g, 0x34);
    // Hue 30 degrees, saturation 1, lightness 0.392 raised by a quarter to 0.49:
    // (0.98, 0.49, 0) × 255.
    struct Case {
        int r, g, b;
        double p;
        bool darken;
        int er, eg, eb;
    } cases[] = {
        {128, 128, 128, 0, false, 128, 128, 128},
        {200, 100, 0, 25, false, 250, 125, 0},
        {200, 100, 0, 100, true, 0, 0, 0},
        {30, 160, 250, 100, true, 0, 0, 0},
        {255, 255, 255, 100, true, 0, 0, 0},
        {0, 0, 255, 0, false, 0, 0, 255},
        // red above two equal components keeps its hue
        {255, 0, 0, 0, false, 255, 0, 0},
        {200, 30, 30, 0, false, 200, 30, 30},
        {60, 120, 120, 0, false, 60, 120, 120},
    };
    for (const Case& c : cases) {
        int in = Pack_Colour(c.r, c.g, c.b);
        int out = c.darken ? Darken_Colour(in, c.p) : Lighten_Colour(in, c.p);
        Unpack_Colour(out, &r, &g, &b);
        EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(g, c.eg);
        EXPECT_EQ(b, c.eb);
    }
}

TEST_F(PlotPrimitives, ColourRecordsOnlyInColourMode) {
    WriteGraphicBlock(list.f, 0, 0, 1, 1, 1, 1, 0, nullptr);
    Plot_Set_Colour(200, 100, 0);
    Plot_Set_Level_Fill(3, 7);
    Plot_Fill_Mark();
    EXPECT_EQ(Body(), "");
    Set_Plot_Colour_Mode(1);
    Plot_Set_Colour(200, 100, 0);
    Plot_Set_Colour_Lightness(25);
    Plot_Set_Fill_Colour_Packed(Pack_Colour(20, 40, 60));
    Plot_Set_Colour_From_Fill(0);
    Plot_Set_Level_Fill(3, 7);
    Set_Plot_Fill_Patterns(1);
    Plot_Set_Level_Fill(3, 7);
    Plot_Fill_Mark();
    Plot_Fill_Begin();
    Plot_Fill_End();
    EXPECT_EQ(Body(), "50 200 100 0\n50 250 125 0\n51 20 40 60\n50 25 50 75\n20 0\n"
                      "61\n62 3\n59\n 20  7\n60\n61\n59\n60\n");
}

TEST_F(PlotPrimitives, FillsAndLineTypes) {
    WriteGraphicBlock(list.f, 0, 0, 1, 1, 1, 1, 0, nullptr);
    Plot_Set_Fill(5);
    Set_Plot_Fill_Patterns(1);
    Plot_Set_Fill(5);
    for (int kind : {0, 1, 2, 3, 4, 9}) Plot_Set_Line_Type(kind);
    EXPECT_EQ(Body(), " 20  0\n 20  5\n"
                      " 38 0   0\n 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n"
                      " 38 4 0.28 0.05 0.04 0.05 0\n 38 2 0.01 0.28 0\n 38 0   0\n");
}

// A shape given relative to an origin keeps its proportions when the scales differ.
TEST_F(PlotPrimitives, OffsetLinesAndFramesAndUnits) {
    WriteGraphicBlock(list.f, 0, 0, 10, 10, 2, 5, 0, nullptr);
    Plot_Line_Offset(0, 0, 1, 1, 3, 4);
    Plot_Frame(0, 0, 1, 2);
    EXPECT_EQ(Body(), " 1  6.000000 20.000000 8.000000 22.000000\n"
                      " 1  0.000000 0.000000 0.000000 10.000000\n"
                      " 1  0.000000 10.000000 2.000000 10.000000\n"
                      " 1  2.000000 10.000000 2.000000 0.000000\n"
                      " 1  2.000000 0.000000 0.000000 0.000000\n");
    double ux, uy;
    Plot_Length_To_Units(1, &ux, &uy);
    EXPECT_EQ(ux, 0.5);
    EXPECT_EQ(uy, 0.2);
    double a;
    Plot_Get_Extent(&a, nullptr, nullptr, nullptr);
    EXPECT_EQ(a, 0);
}

TEST_F(PlotPrimitives, NothingWithoutAStreamButTheStateChanges) {
    WriteGraphicBlock(nullptr, 0, 0, 5, 5, 1, 1, 0, nullptr);
    Plot_Reset_Extent();
    Plot_Line(7, 8, 9, 10);
    double c;
    Plot_Get_Extent(nullptr, nullptr, &c, nullptr);
    EXPECT_EQ(c, 9);
    Plot_Use_Stream(list.f);
    Plot_Line(0, 0, 1, 1);
    Plot_Restore_Stream();
    Plot_Line(0, 0, 2, 2);
    EXPECT_EQ(list.Text(), " 1  0.000000 0.000000 1.000000 1.000000\n");
}

} // namespace
