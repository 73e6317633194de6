/*
 * Draws the basic shapes and checks point counts, single coordinates and the matching plot
 * commands. Start directs the drawing calls to the list capture and sets the window; Attach_Plot
 * then adds the second output for the commands. Tests that need several independent drawings use
 * local captures in place of the fixture's. Both outputs, the fill settings and the extent are
 * shared state, which Reset clears before and after each test.
 */
#include "plotshape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "oli_capture.h"
#include "plotstate.h"
#include "workfile.h"

namespace {

constexpr double PI = 3.14159265358979323846;



class PlotShapes : public ::testing::Test {
  protected:
    // gtest builds a new fixture object for each test and destroys it after TearDown, so both
    // captures start empty and are detached by the time they close.
    Capture list, plot;
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Plot_State()->plot_stream = nullptr;
        Set_Plot_Colour_Mode(0);
        Set_Plot_Fill_Patterns(0);
        // Without this the extent read in SlotsOutlinedAndFilled would still take in the shapes of
        // earlier tests.
        Plot_Reset_Extent();
        WriteGraphicBlock(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    }
    void Start(double x1, double y1, double x2, double y2) {
        WriteGraphicBlock(list.f, x1, y1, x2, y2, 1, 1, 0, nullptr);
    }
    // There is no opening call and so no header: the captured text begins with the first drawing
    // command, and its numbers start from 1.
    void Attach_Plot() {
        Plot_State()->plot_stream = plot.f;
        Plot_State()->point_counter = Plot_State()->element_counter = 1;
        Plot_State()->plot_pen = Plot_State()->hatch = 0;
    }
};

TEST_F(PlotShapes, ArcsWalkTheAngleGrid) {
    struct Case {
        double start, sweep;
        // One more than the grid angles between start and end: four of them between 10 and 30 make
        // 5 segments, eleven between 330 and 390 make 12.
        size_t segments;
        double first_deg, last_from_deg, last_to_deg;
    } cases[] = {
        // step 5.625 degrees: 11.25, 16.875, 22.5 and 28.125 lie within (10, 30]
        {10, 20, 5, 10, 28.125, 30},
        // the start -30 is raised to 330, the end to 390; grid 331.875 .. 388.125
        {-30, 60, 12, 330, 388.125, 390},
        // a full circle: the 32 grid angles of 11.25 degrees, the last segment ends at 360
        {0, 360, 32, 0, 348.75, 360},
    };
    for (const Case& c : cases) {
        Capture cap;
        WriteGraphicBlock(cap.f, -2, -2, 2, 2, 1, 1, 0, nullptr);
        // The third argument is the diameter: 2 gives the unit circle, so the expected points are
        // plain cosines and sines.
        Plot_Arc(0, 0, 2, c.start, c.sweep);
        std::vector<std::string> lines = Record_Lines(cap.Text(), " 1 ");
        ASSERT_EQ(lines.size(), c.segments) << c.start;
        std::vector<double> first = Numbers(lines.front()), last = Numbers(lines.back());
        EXPECT_NEAR(first[1], std::cos(c.first_deg * PI / 180), 1e-6);
        EXPECT_NEAR(first[2], std::sin(c.first_deg * PI / 180), 1e-6);
        EXPECT_NEAR(last[1], std::cos(c.last_from_deg * PI / 180), 1e-6);
        EXPECT_NEAR(last[2], std::sin(c.last_from_deg * PI / 180), 1e-6);
        EXPECT_NEAR(last[3], std::cos(c.last_to_deg * PI / 180), 1e-6);
        EXPECT_NEAR(last[4], std::sin(c.last_to_deg * PI / 180), 1e-6);
    }
}

TEST_F(PlotShapes, ArcCommandsAreOneGroup) {
    Start(0, 0, 4, 4);
    Attach_Plot();
    // A quarter circle in steps of 5.625 degrees has 16 segments, all inside one group.
    Plot_Arc(2, 2, 2, 0, 90);
    std::string p = plot.Text();
    EXPECT_EQ(p.rfind("-opengroup\n", 0), 0u);
    EXPECT_EQ(p.substr(p.size() - 12), "-closegroup\n");
    EXPECT_EQ(Record_Lines(p, "-line").size(), 16u);
}

TEST_F(PlotShapes, SectorListsCentreStartGridAndEnd) {
    Start(-2, -2, 2, 2);
    Plot_Sector_Fill(0, 0, 2, 0, 100);
    std::vector<std::string> r = Record_Lines(list.Text(), " 18 ");
    ASSERT_EQ(r.size(), 1u);
    std::vector<double> v = Numbers(r[0]);
    ASSERT_EQ(v[1], 11);
    // The code, the count and 11 points of two numbers each: the centre, the start, eight grid
    // points from 11.25 to 90 degrees and the end at 100. The tenth point, at 90 degrees,
    // therefore begins at index 20.
    ASSERT_EQ(v.size(), 2u + 22u);
    EXPECT_DOUBLE_EQ(v[2], 0);
    EXPECT_DOUBLE_EQ(v[3], 0);
    EXPECT_NEAR(v[4], 1, 1e-6);                             // the point at 0
    EXPECT_NEAR(v[6], std::cos(11.25 * PI / 180), 1e-6);    // first grid point
    EXPECT_NEAR(v[20], 0, 1e-6);                            // 90 degrees
    EXPECT_NEAR(v[22], std::cos(100 * PI / 180), 1e-6);     // the end
    EXPECT_NEAR(v[23], std::sin(100 * PI / 180), 1e-6);
}

TEST_F(PlotShapes, PolylineOpenAndClosed) {
    const double x[] = {0, 1, 1}, y[] = {0, 0, 1};
    // The sign of n chooses the form: 3 points are closed back to the first with 3 lines, -3
    // leaves them open with 2. Fewer than two points draw nothing.
    struct Case {
        int n;
        size_t lines;
    } cases[] = {{1, 0}, {3, 3}, {-3, 2}, {-1, 0}, {0, 0}};
    for (const Case& c : cases) {
        Capture cap;
        WriteGraphicBlock(cap.f, 0, 0, 2, 2, 1, 1, 0, nullptr);
        Plot_Polyline(c.n, x, y);
        EXPECT_EQ(Record_Lines(cap.Text(), " 1 ").size(), c.lines) << c.n;
    }
}

TEST_F(PlotShapes, AreaWithHoleOnlyWhenStrictlyInside) {
    struct Case {
        double hx1, hy1, hx2, hy2;
        int holes;
    } cases[] = {
        {1, 1, 2, 2, 1},
        {0, 1, 2, 2, 0}, // touches the left edge
        {2, 2, 1, 1, 1}, // corners given the other way round
        {1, 1, 5, 2, 0}, // reaches beyond the right edge
    };
    for (const Case& c : cases) {
        Capture l, p;
        WriteGraphicBlock(l.f, 0, 0, 4, 4, 1, 1, 0, nullptr);
        Plot_State()->plot_stream = p.f;
        // Filling 3 makes the value recognisable in the command, where it stands behind the hole
        // count, as in "-area / 1 3".
        Plot_State()->hatch = 3;
        Plot_Area_With_Hole(0, 0, 4, 4, c.hx1, c.hy1, c.hx2, c.hy2);
        Plot_State()->plot_stream = nullptr;
        std::vector<std::string> boxes = Record_Lines(l.Text(), " 24 ");
        ASSERT_EQ(boxes.size(), 1u + c.holes);
        if (c.holes) {
            EXPECT_EQ(boxes[1], " 24  1.000000 1.000000 2.000000 2.000000");
            EXPECT_NE(l.Text().find(" 20  0\n 24  1.0"), std::string::npos);
        }
        std::string cmd = p.Text();
        EXPECT_EQ(cmd.rfind(c.holes ? "-area / 1 3\n 4\n" : "-area / 0 3\n 4\n", 0), 0u) << cmd;
        EXPECT_EQ(Record_Lines(cmd, " 0 (").size(), 4u + 4u * c.holes);
    }
}

TEST_F(PlotShapes, FillPatternSheetHasSixtyFiveSwatches) {
    Capture cap;
    Write_Fill_Pattern_Sheet(cap.f);
    EXPECT_EQ(Get_Plot_Fill_Patterns(), 0);
    std::string t = cap.Text();
    // The literal is split behind \xCE because a hex escape takes in all hex digits that follow,
    // and b is one.
    EXPECT_NE(t.find("\xCE" "bAuswahl an F\x81llmustern"), std::string::npos);
    EXPECT_NE(t.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"),
              std::string::npos);
    std::vector<std::string> texts = Record_Lines(t, " 9 ");
    // Swatches 0 to 64 stand six to a row in cells of 2.5 by 2. As 64 = 10 * 6 + 4, its corner is
    // (4 * 2.5, 10 * 2) = (10, 20) and its centre 1.25 and 1 further on; number 6 begins the
    // second row at (0, 2).
    ASSERT_EQ(texts.size(), 65u);
    // the last swatch, 64, in the eleventh row at (10, 20): its number at the swatch centre
    EXPECT_EQ(texts.back(), " 9 11.250000 21.000000 11.250000 21.000000 210 \xAE" "64\xAF");
    EXPECT_EQ(texts[6], " 9 1.250000 3.000000 1.250000 3.000000 210 \xAE" "6\xAF");
    EXPECT_NE(t.find(" 20  64\n"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 5), "\n -1\n");
    Expect_Renders(t, "fill pattern sheet");
}

TEST_F(PlotShapes, ShowFillPatternSheetWritesItsWorkFile) {
    std::string folder = testing::TempDir() + "/fillsheet_" + std::to_string(getpid());
    ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
    std::string old = Get_Work_Folder();
    // The setting works as a path prefix: with "/P" at its end the work file becomes P.TMP inside
    // the folder. It holds for the whole process, so the old value is put back below.
    Set_Work_Folder((folder + "/P").c_str());
    EXPECT_EQ(Show_Fill_Pattern_Sheet(), 1);
    std::string sheet = Read_All(folder + "/P.TMP");
    EXPECT_EQ(Record_Lines(sheet, " 9 ").size(), 65u);
    // shown headless: the PDF beside the work file
    std::string pdf = Read_All(grft::Pdf_Path_For(folder + "/P.TMP"));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_EQ(Plot_State()->stream, nullptr); // the closed work file is not left behind
    Set_Work_Folder(old.c_str());
    // Setting KEEP_FILL_SHEET in the environment keeps the folder, so that the sheet can be looked
    // at after the run.
    if (!std::getenv("KEEP_FILL_SHEET")) std::system(("rm -rf " + folder).c_str());
}

TEST_F(PlotShapes, CirclesAndRingsWithTheirCommands) {
    Start(0, 4, 4, 0); // downward window: commands mirrored (y -> 4 - y)
    Attach_Plot();
    Plot_Circle_Fill(1, 1, 2);
    std::vector<double> v = Numbers(Record_Lines(list.Text(), " 18 ")[0]);
    ASSERT_EQ(v[1], 32);
    ASSERT_EQ(v.size(), 2u + 64u);
    EXPECT_DOUBLE_EQ(v[2], 2); // (x + r, y)
    EXPECT_DOUBLE_EQ(v[3], 1);
    // The centre at y = 1 is mirrored to 3, so the two half circles run from (1, 2) to (1, 4) and
    // back, as #2 and #1 show.
    EXPECT_EQ(plot.Text(),
              "-opengroup\n-area / 0 0\n 2\n"
              " 0 ( @1 ( @1 1.000000 2.000000 ) #2 0 0 0 1.000000 )\n"
              " 0 ( @2 ( @2 1.000000 4.000000 ) #1 0 0 0 1.000000 )\n-closegroup\n");
    Plot_Ring_Fill(1, 1, 2, 1);
    v = Numbers(Record_Lines(list.Text(), " 18 ")[1]);
    // The outer and the inner circle take 33 points each, the first one repeated to close the
    // circle: 2 * 33 = 66. The inner one starts at 1 + 0.5.
    ASSERT_EQ(v[1], 66);
    ASSERT_EQ(v.size(), 2u + 132u);
    EXPECT_DOUBLE_EQ(v[66], 2);   // last outer point repeats the first
    EXPECT_DOUBLE_EQ(v[68], 1.5); // first inner point
    EXPECT_NE(plot.Text().find("-area / 1 0\n 2\n"), std::string::npos);
}

TEST_F(PlotShapes, RoundCircleUnderUnequalScales) {
    WriteGraphicBlock(list.f, 0, 0, 4, 4, 1, 2, 0, nullptr);
    Plot_Circle_Fill(1, 1, 2);
    Plot_Circle_Fill_Round(1, 1, 2);
    std::vector<std::string> r = Record_Lines(list.Text(), " 18 ");
    std::vector<double> a = Numbers(r[0]), b = Numbers(r[1]);
    // the point at 90 degrees: y scale 2 stretches the plain circle, the round one keeps r
    EXPECT_DOUBLE_EQ(a[2 + 2 * 8 + 1], 4);
    // Index 2 + 2 * 8 + 1 is the y of the ninth point, 8 of 32 steps on from the start. The plain
    // circle gives (1 + 1) * 2 = 4, the round one 1 * 2 + 1 = 3.
    EXPECT_DOUBLE_EQ(b[2 + 2 * 8 + 1], 3);
}

TEST_F(PlotShapes, SlotsOutlinedAndFilled) {
    Start(-4, -4, 4, 4);
    Plot_Slot(0, 0, 4, 2);
    EXPECT_EQ(Record_Lines(list.Text(), " 1 ").size(), 34u);
    double x1, y1, x2, y2;
    Plot_Get_Extent(&x1, &y1, &x2, &y2);
    EXPECT_NEAR(x1, -2, 1e-12);
    EXPECT_NEAR(x2, 2, 1e-12);
    EXPECT_NEAR(y1, -1, 1e-12);
    Plot_Slot_Fill(0, 0, 2, 4); // upright
    std::vector<double> v = Numbers(Record_Lines(list.Text(), " 18 ")[0]);
    ASSERT_EQ(v[1], 34);
    ASSERT_EQ(v.size(), 2u + 68u);
    EXPECT_DOUBLE_EQ(v[2], 1);  // upper half circle starts at its rightmost point
    EXPECT_DOUBLE_EQ(v[3], 2);
    // Each half circle has 17 points, so the last point of the first one begins 32 numbers behind
    // its start.
    EXPECT_DOUBLE_EQ(v[2 + 32], -1); // then (x - r, y + h/2)
    EXPECT_DOUBLE_EQ(v[3 + 32], 2);
    EXPECT_DOUBLE_EQ(v[2 + 66], 1); // last (x + r, y - h/2)
    EXPECT_DOUBLE_EQ(v[3 + 66], -2);
}

TEST_F(PlotShapes, BubbleOfOneCharacterIsLarger) {
    struct Case {
        const char* text;
        double radius;
    } cases[] = {{"A", 0.3 * 1.52 * 1.5 / 2}, {"AB", 2 * 0.3 * 1.52 / 2}, {"ABC", 3 * 0.3 * 1.52 / 2}};
    for (const Case& c : cases) {
        Capture cap;
        WriteGraphicBlock(cap.f, 0, 0, 4, 4, 1, 1, 0, nullptr);
        Plot_Bubble_Text(2, 2, 0.3, 1, c.text);
        std::string t = cap.Text();
        std::vector<double> v = Numbers(Record_Lines(t, " 18 ")[0]);
        // The polygon starts at (x + r, y), so taking off the centre's 2 leaves the radius. Two
        // characters give 2 * 0.3 * 1.52 / 2 = 0.456; a single one counts as 1.5 characters, 0.342
        // in place of 0.228.
        EXPECT_NEAR(v[2] - 2, c.radius, 1e-6) << c.text;
        EXPECT_NE(t.find(" 30\n 38 0   0\n 20  0\n 4 2\n 18 32"), std::string::npos);
        EXPECT_NE(t.find(std::string("\xAE") + c.text + "\xAF\n 31\n"), std::string::npos);
    }
    Capture cap;
    WriteGraphicBlock(cap.f, 0, 0, 4, 4, 1, 1, 0, nullptr);
    Plot_Bubble_Number(1, 1, 0.3, 1, 17);
    EXPECT_NE(cap.Text().find("\xAE" "17\xAF"), std::string::npos);
}

TEST_F(PlotShapes, BandAroundItsSegment) {
    Start(0, 0, 4, 4);
    Set_Plot_Fill_Patterns(1);
    Plot_Band(1, 1, 1, 3, 1, 1); // upright: corners (1.5, 1), (1.5, 3), (0.5, 3), (0.5, 1)
    std::vector<double> v = Numbers(Record_Lines(list.Text(), " 18 ")[0]);
    ASSERT_EQ(v[1], 4);
    EXPECT_NEAR(v[2], 1.5, 1e-9);
    EXPECT_NEAR(v[3], 1, 1e-9);
    EXPECT_NEAR(v[6], 0.5, 1e-9);
    EXPECT_NEAR(v[7], 3, 1e-9);
    EXPECT_EQ(Record_Lines(list.Text(), " 1 ").size(), 4u);
    Set_Plot_Fill_Patterns(0);
    Plot_Band(1, 1, 3, 1, 1, 0);
    EXPECT_EQ(Record_Lines(list.Text(), " 18 ").size(), 1u); // nothing more without fill patterns
}

TEST_F(PlotShapes, SectionWithPolygonAndCircularHoles) {
    Start(0, 0, 10, 10);
    Attach_Plot();
    // This has to follow Attach_Plot, which sets the filling to 0.
    Plot_State()->hatch = 5;
    const double x[] = {0, 10, 10, 0}, y[] = {0, 0, 10, 10};
    // The corners of all polygon holes stand in a row in hx and hy, and these counts divide them:
    // the second hole begins at index 3.
    const int counts[] = {3, 3};
    const double hx[] = {1, 2, 1, 5, 6, 5}, hy[] = {1, 1, 2, 5, 5, 6};
    const double cx[] = {8}, cy[] = {8}, area[] = {PI};
    Plot_Section_Fill(4, x, y, 2, counts, hx, hy, 1, cx, cy, area);
    std::string t = list.Text();
    std::vector<std::string> polys = Record_Lines(t, " 18 ");
    ASSERT_EQ(polys.size(), 4u);
    EXPECT_EQ(polys[2], " 18 3 5.000000 5.000000 6.000000 5.000000 5.000000 6.000000 ");
    EXPECT_DOUBLE_EQ(Numbers(polys[3])[2], 9); // circle of area pi: radius 1 around (8, 8)
    EXPECT_NE(t.find(" 20  0\n 18 3"), std::string::npos);
    std::string p = plot.Text();
    EXPECT_EQ(p.rfind("-area / 3 5\n 4\n", 0), 0u);
    EXPECT_EQ(Record_Lines(p, " 3").size(), 2u);
    EXPECT_EQ(Record_Lines(p, " 2").size(), 1u);
    // Four edges of the outline, three for each of the two polygon holes and two half circles for
    // the round one make 12.
    EXPECT_EQ(Record_Lines(p, " 0 (").size(), 4u + 6u + 2u);
}

} // namespace
