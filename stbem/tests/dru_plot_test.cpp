// Fire plots and drawings: XY blocks against hand-written texts, the drawing's records and
// colours, the palette and the point rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../../itools/tests/oli_capture.h"
#include "dru_plot.h"
#include "plotstate.h"
#include "vemoextr/sections/xdarize.h"

namespace {

TEST(FirePlot, BandsAndPalette) {
    int r, g, b;
    Temperature_Band_Colour(0, &r, &g, &b);
    EXPECT_EQ(r, 0); EXPECT_EQ(g, 0); EXPECT_EQ(b, 250);
    Temperature_Band_Colour(5, &r, &g, &b);
    EXPECT_EQ(r, 140); EXPECT_EQ(b, 110);
    // Band 9's blue 250 - 252 is clamped to 0; bands from 10 take band 9's colour.
    Temperature_Band_Colour(9, &r, &g, &b);
    EXPECT_EQ(r, 252); EXPECT_EQ(b, 0);
    Temperature_Band_Colour(12, &r, &g, &b);
    EXPECT_EQ(r, 252); EXPECT_EQ(b, 0);
    Init_Drawing_Palette();
    Drawing_Palette_Colour(27, &r, &g, &b);
    EXPECT_EQ(r, 28); EXPECT_EQ(g, 92); EXPECT_EQ(b, 164);
    Capture c;
    WriteGraphicBlockUniform(c.f, 0, 0, 1, 1, 1, 0, nullptr);
    Set_Plot_Colour_Mode(1);
    EXPECT_EQ(Set_Drawing_Pen_Colour(35), 35);
    EXPECT_EQ(c.Text().find("\n50 "), std::string::npos);
    EXPECT_EQ(Set_Drawing_Pen_Colour(5), 5);
    Set_Plot_Colour_Mode(0);
    EXPECT_NE(c.Text().find("125 125 255"), std::string::npos) << c.Text();
}

TEST(FirePlot, PointRows) {
    Fire_Point_Row rows[2] = {{101, 1, 2, 3}, {102, 4, 5, 6}}, copy[2] = {};
    EXPECT_EQ(Copy_Point_Rows(copy, rows, 2), 1);
    EXPECT_EQ(copy[1].number, 102);
    EXPECT_EQ(copy[1].value, 6.0);
    EXPECT_EQ(Copy_Point_Rows(copy, nullptr, 2), 0);
    EXPECT_EQ(Copy_Point_Rows(nullptr, rows, 2), 0);
    EXPECT_EQ(Copy_Point_Rows(copy, rows, 0), 0);
    Clear_Result_Rows(2, copy);
    EXPECT_EQ(copy[0].number, 0);
    EXPECT_EQ(copy[1].x, 0.0);
    EXPECT_EQ(copy[1].value, 0.0);
}

// A row of three nodes at y 0 (the last outside) and one above.
std::vector<Grid_Node> row_grid() {
    std::vector<Grid_Node> n(4);
    const double x[4] = {0, 5, 10, 0}, y[4] = {0, 0, 0, 5}, t[4] = {800, 400.5, 0, 100};
    const int kind[4] = {1, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        n[i] = Grid_Node{i + 1, 0, kind[i], x[i], y[i], t[i], -1, -1, -1, -1};
    }
    return n;
}

TEST(FirePlot, TemperatureLineGolden) {
    const std::vector<Grid_Node> n = row_grid();
    Capture c;
    Plot_Temperature_Line(c.f, 12.0, 4, n.data(), 0.0005);
    const std::string golden =
        "#SHOWXYPLOT\n0 0 0\n"
        "0 2.50 12.00 0\n2 0 10.000000\n"
        "-1 0.000000 -1 5.000000\n-1 5.000000 -1 10.000000\n"
        "64 1\n0 1 1\n \xCEHTemperatur\n in \xF8" "C\n"
        "58 2 400.500000 800.000000\n"
        "0 0 2\n Max: 800.00\xF8" "C\n Min: 400.50\xF8" "C\n0\n"
        "800.000000 400.500000\n400.500000 0.000000\n"
        "0 0 0\n0\n"
        "0.000000 0.000000\n0.000000 0.000000\n";
    EXPECT_EQ(c.Text(), golden);
    Capture none;
    Plot_Temperature_Line(none.f, 12.0, 4, n.data(), 2.5);
    EXPECT_EQ(none.Text(), "");
    Expect_Renders(golden, "temperature line");
}

TEST(FirePlot, StressStrainLine) {
    const Spannungsdehnungslinie* st = Find_Spannungsdehnungslinie("BSt 500 S");
    ASSERT_NE(st, nullptr);
    const double eu = std::fabs(st->block[LP_EPS_U]);
    ASSERT_GT(eu, 3.0);
    // Empty range: interval count -1, extremes 0.
    {
        Capture c;
        Plot_Stress_Strain_Lines_2(c.f, 8, 5, 0, st, "BSt", 1.0, 1.0);
        EXPECT_EQ(c.Text(), "#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie BSt\n0 2.00 8.00 5.00\n"
                            "-1 1.000000 1.000000\n64 1\n0 2 2\n \xCC in MN/m\xCE/2\xCEr\n \xBE in "
                            "\x89\n min \xCC = 0.0\n max \xCC = 0.0\n61 1 0.000000 0.000000\n"
                            "0 0 0\n0\n");
    }
    // A valid range 0.05 wide is sampled in steps of 0.001; stress 500/2.381 MN/m2 per mm/m.
    {
        Capture c;
        Plot_Stress_Strain_Lines_2(c.f, 8, 5, 0, st, "BSt", 1.0, 1.05);
        const std::string t = c.Text();
        EXPECT_NE(t.find("0 2.00 8.00 5.00\n50 1.000000 1.050000\n-1 1.000000 -1 1.001000\n"),
                  std::string::npos);
        const double e = 500.0 / 2.381;
        char tail[128];
        std::snprintf(tail, sizeof tail, "61 1 %lf %lf\n", e * 1.0, e * 1.05);
        EXPECT_NE(t.find(tail), std::string::npos) << t.substr(0, 400);
        std::snprintf(tail, sizeof tail, "%lf %lf\n", e * 1.049, e * 1.05);
        EXPECT_EQ(t.substr(t.size() - std::string(tail).size()), tail);
        Expect_Renders(t, "stress-strain line");
    }
    // Beyond the limit strain the stresses are 0 and do not count for the extremes.
    {
        Capture c;
        Plot_Stress_Strain_Lines_2(c.f, 8, 5, 0, st, "BSt", 0.0, eu + 20.0);
        const std::string t = c.Text();
        char tail[128];
        std::snprintf(tail, sizeof tail, "61 1 %lf %lf\n", 0.0, 500.0);
        EXPECT_NE(t.find(tail), std::string::npos);
        EXPECT_EQ(t.substr(t.size() - 18), "0.000000 0.000000\n");
    }
}

// A 3 x 3 grid, 10 cm spacing: the lower-left cell at 950 degC mean, the others cooler.
std::vector<Grid_Node> square_grid() {
    std::vector<Grid_Node> n(9);
    const double t[9] = {1000, 900, 100, 950, 950, 100, 100, 100, 100};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int k = 3 * j + i;
            int flags = (i == 0 ? 1 : 0) | (i == 2 ? 2 : 0) | (j == 2 ? 4 : 0) | (j == 0 ? 8 : 0);
            n[k] = Grid_Node{k + 1, flags, 1, 10.0 * i, 10.0 * j, t[k], i > 0 ? k - 1 : -1,
                             i < 2 ? k + 1 : -1, j < 2 ? k + 3 : -1, j > 0 ? k - 3 : -1};
        }
    n[4].kind = 2;
    return n;
}

TEST(FirePlot, DrawingOfAGrid) {
    const std::vector<Grid_Node> n = square_grid();
    Init_Drawing_Palette();
    Set_Plot_Colour_Mode(1);
    Capture c;
    const double place[4] = {0, 0, 10, 10};
    Fire_Point_Row rows[2] = {{1, 5, 5, 0}, {101, 15, 15, 0}};
    ASSERT_EQ(Draw_Temperature_Field_Marked(c.f, place, 9, n.data(), 1, 10, 2, rows, nullptr, 0, 0),
              0);
    Set_Plot_Colour_Mode(0);
    const std::string t = c.Text();
    // Four cells, four triangles each; the first cell's mean 950 gives band 9 (252, 0, 0).
    const auto tri = Record_Numbers(t, " 45 ");
    ASSERT_EQ(tri.size(), 16u);
    // 1:10 -> 10 list cm per m: corner (0, 0) and (0.1 m, 0) at 0 and 1 cm, centre value 950.
    EXPECT_EQ(tri[0], (std::vector<double>{45, 0, 0, 1000, 1, 0, 900, 0.5, 0.5, 950, 100}));
    const size_t first = t.find(" 45 ");
    size_t colour = t.rfind("\n50 ", first);
    ASSERT_NE(colour, std::string::npos);
    ++colour;
    EXPECT_EQ(Numbers(t.substr(colour, t.find('\n', colour) - colour)),
              (std::vector<double>{50, 252, 0, 0}));
    EXPECT_NE(t.find("Ma\xE1stab 1:10"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 4), " -1\n");
    const std::vector<std::string> texts = Drawing_Texts(t);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "101"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "10 cm / 10 cm"), texts.end());
    Expect_Renders(t, "temperature drawing");
    // Fitted into the placement with the point M; a scale below 1 draws nothing.
    Capture fit;
    ASSERT_EQ(
        Draw_Temperature_Field_Plain(fit.f, place, 9, n.data(), 0, 0, 2, rows, nullptr, 90, 0), 0);
    const std::vector<std::string> m = Drawing_Texts(fit.Text());
    EXPECT_NE(std::find(m.begin(), m.end(), "M"), m.end());
    EXPECT_EQ(std::find(m.begin(), m.end(), "1"), m.end());
    Expect_Renders(fit.Text(), "fitted drawing");
    Capture tiny;
    const double small[4] = {0, 0, 0.1, 0.1};
    EXPECT_EQ(Draw_Temperature_Field(tiny.f, small, 9, n.data(), 0, 0, 0, nullptr, nullptr, 0, 0),
              -1);
    EXPECT_EQ(tiny.Text(), "");
}

// The drawing's coloured triangles on the printed page: each cell filled in the colour of the
// band of its mean (28 i, 0, 250 - 28 i): 950 degC band 9, 512.5 and 525 degC band 5, 312.5 degC
// band 3. The block has no viewer head, so its triangles are no grid triangles.
TEST(FirePlot, ThePrintedDrawingFillsItsCellsInTheirBandColours) {
    const std::vector<Grid_Node> n = square_grid();
    Init_Drawing_Palette();
    Set_Plot_Colour_Mode(1);
    Capture c;
    const double place[4] = {0, 0, 10, 10};
    ASSERT_EQ(Draw_Temperature_Field_Plain(c.f, place, 9, n.data(), 1, 10, 0, nullptr, nullptr, 0, 0),
              0);
    Set_Plot_Colour_Mode(0);
    const Page_Image page = Render_Page_Image(c.Text(), "temperature_bands");
    if (page.w == 0) GTEST_SKIP() << "no pdftoppm";
    auto band = [&](int i) {
        const int r = 28 * i, b = 250 - 28 * i;
        return page.Count([&](int pr, int pg, int pb) {
            return std::abs(pr - r) < 20 && pg < 20 && std::abs(pb - b) < 20;
        });
    };
    // A cell is 1 cm square on the page at 1:10, about 39 x 39 pixels at 100 dpi.
    const int cell = 39 * 39;
    EXPECT_GT(band(9), cell / 2);
    EXPECT_GT(band(5), cell);
    EXPECT_GT(band(3), cell / 2);
    EXPECT_LT(band(9), 2 * cell);
}

// Zone marks on the bottom row of the 3 x 3 grid (1000, 900, 100 degC at x = 0, 10, 20 cm),
// marks at 0, 4, 20 and 25 cm: the zone line from 0 to 25 cm with a border at every mark; the
// labels are the values of the first node at or beyond each mark: 1000 (at 0), 900 (the node at
// 10 for the mark at 4), 100 (at 20), none beyond the last node. Thermal strains (siliceous, EN
// 1992-1-2 3.3.1): 14.00 per mille from 700 degC on, at 100 degC -0.18 + 0.9 + 0.023 = 0.74.
// The 10 cm raster of a given scale replaces the marks.
TEST(FirePlot, ZoneMarksAlongTheZoneLine) {
    const std::vector<Grid_Node> n = square_grid();
    const double place[4] = {0, 0, 10, 10};
    const double x[4] = {0, 4, 20, 25};
    const Fire_Zone_Marks marks{0.0, 4, x};
    struct Case {
        int options;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {0, {"1000\xF8", "900\xF8", "100\xF8"}},
        {DRAW_THERMAL_STRAIN, {"14.00\x89", "14.00\x89", "0.74\x89"}},
    };
    for (const Case& c : cases) {
        Capture cap;
        ASSERT_EQ(Draw_Temperature_Field(cap.f, place, 9, n.data(), 0, 0, 0, nullptr, &marks, 0,
                                         c.options),
                  0);
        const std::string t = cap.Text();
        std::vector<std::string> texts = Drawing_Texts(t);
        texts.erase(std::remove(texts.begin(), texts.end(), "M"), texts.end());
        EXPECT_EQ(texts, c.labels) << c.options;
        Expect_Renders(t, "zone marks");
    }
    // Without marks, and with the raster of a given scale, no labels but M (or the raster's).
    Capture none;
    ASSERT_EQ(Draw_Temperature_Field(none.f, place, 9, n.data(), 0, 0, 0, nullptr, nullptr, 0, 0),
              0);
    EXPECT_EQ(Drawing_Texts(none.Text()), (std::vector<std::string>{"M"}));
    Capture raster;
    ASSERT_EQ(Draw_Temperature_Field(raster.f, place, 9, n.data(), 1, 10, 0, nullptr, &marks, 0, 0),
              0);
    EXPECT_EQ(Drawing_Texts(raster.Text()), (std::vector<std::string>{"10 cm / 10 cm"}));
    // The lines the marks add, in list cm: the grid of 0.2 m fitted into 10 cm draws 50 cm per
    // metre; the zone line from 0 to 0.25 m x 50 = 12.5 cm on the bottom row, a border of
    // +-0.15 cm at 0, 0.04 x 50 = 2, 10 and 12.5 cm.
    Capture with;
    ASSERT_EQ(Draw_Temperature_Field(with.f, place, 9, n.data(), 0, 0, 0, nullptr, &marks, 0, 0),
              0);
    std::vector<std::vector<double>> added = Record_Numbers(with.Text(), " 1 ");
    const std::vector<std::vector<double>> plain = Record_Numbers(none.Text(), " 1 ");
    ASSERT_EQ(added.size(), plain.size() + 5);
    const std::vector<std::vector<double>> expected = {{1, 0, 0, 12.5, 0},
                                                       {1, 0, -0.15, 0, 0.15},
                                                       {1, 2, -0.15, 2, 0.15},
                                                       {1, 10, -0.15, 10, 0.15},
                                                       {1, 12.5, -0.15, 12.5, 0.15}};
    const auto at = std::search(added.begin(), added.end(), expected.begin(), expected.end(),
                                [](const std::vector<double>& a, const std::vector<double>& b) {
                                    if (a.size() != b.size()) return false;
                                    for (size_t i = 0; i < a.size(); ++i)
                                        if (std::fabs(a[i] - b[i]) > 1e-6) return false;
                                    return true;
                                });
    EXPECT_NE(at, added.end());
}

} // namespace
