#include "tlx_xyprint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <vector>
#include <string>

#include "tlx_line.h"
#include "tlx_point.h"
#include "tlx_shell_fixture.h"
#include "tlx_tableformat.h"
#include "tlx_view_fixture.h"

namespace {

// A numbered point with one value per quantity; other quantities have none.
struct Plot_Point : Point3D {
    int32_t own;
    std::map<int32_t, float> values;
    Plot_Point(int32_t n, float x, std::map<int32_t, float> v)
        : Point3D(x, 0, 0), own(n), values(std::move(v)) {}
    int32_t getNumber() const override { return own; }
    float scalarAt(int32_t& state, int32_t q, int32_t) const override {
        auto it = values.find(q);
        state = it == values.end() ? Value_None : Value_Delivered;
        return it == values.end() ? 0 : it->second;
    }
};

std::string Written(Geometric* group, const PlotQuantityDesc& plot, int expect = 1) {
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(Write_XY_Plot_Plain(f, group, &plot), expect);
    std::string text(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), f), text.size());
    std::fclose(f);
    return text;
}

// A line of two segments 0 .. 2 .. 5 m: quantity 10 from -1 over 3 to 2, quantity 11 from 4
// over 5 to 6, quantity 12 nowhere.
struct Two_Segments {
    Plot_Point a{7, 0, {{10, -1}, {11, 4}}}, b{8, 2, {{10, 3}, {11, 5}}}, c{9, 5, {{10, 2}, {11, 6}}};
    Owning_Group line;
    Two_Segments() {
        line.addMember(new LineSegment(&a, &b));
        line.addMember(new LineSegment(&b, &c));
    }
};

}  // namespace

TEST(XYPlotPrint, SegmentsCurvesAndSharedRanges) {
    Two_Segments s;
    CurveDesc q10{10, "XY_NONE_10", 0x800000, 0, 0, nullptr, 0, 1};
    CurveDesc q11{11, "XY_NONE_11", 0x800000, 0, 0, nullptr, 0, 1};
    CurveDesc q12{12, "XY_NONE_12", 0, 0, 0, nullptr, 0, 0};
    const CurveDesc* curves[3] = {&q10, &q12, &q11};
    PlotQuantityDesc plot{nullptr, -1, "XY_NONE", curves, 3, 0, 0};
    // By hand: no formats, so empty headings; two segments with running lengths 0-2 and 2-5;
    // quantity 12 has no values and is not counted; 10 and 11 share one range, -1 .. 6.
    EXPECT_EQ(Written(&s.line, plot),
              "#SHOWXYPLOT\n0 0 0\n"
              "0 0.00 0.00 0.00\n"
              "2 0 5\n7 0 8 2\n8 2 9 5\n"
              "0x0 2\n"
              "0 0 0\n0x38 1\n-1 6\n0 0 0\n0x800000\n-1 3\n3 2\n"
              "0 0 0\n0x38 1\n-1 6\n0 0 0\n0x800000\n4 5\n5 6\n");
    // Negated: the magnitude range ending at 0 and the values turned.
    q10.flags = 0x1000 | 0x10000 | 0x20;
    const CurveDesc* one[1] = {&q10};
    PlotQuantityDesc neg{nullptr, -1, "XY_NONE", one, 1, 0, 0};
    EXPECT_EQ(Written(&s.line, neg),
              "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n2 0 5\n7 0 8 2\n8 2 9 5\n0x0 1\n"
              "0 0 0\n0x2039 1\n-3 0\n0 0 0\n0x11020\n1 -3\n-3 -2\n");
    // Range flags: from zero to the largest magnitude; symmetric; bounds widening.
    struct Case {
        uint32_t flags;
        float lower, upper;
        const char* range;
    } cases[] = {
        {0x800, 0, 0, "0 3"},
        {0x80000, 0, 0, "-3 3"},
        {0x100000 | 0x200000, -5, 7, "-5 7"},
        {0x40000, 0, 0, "-1 3"},
    };
    for (const Case& c : cases) {
        q10.flags = c.flags, q10.lower = c.lower, q10.upper = c.upper;
        const std::string t = Written(&s.line, neg);
        EXPECT_NE(t.find("0x38 1\n" + std::string(c.range) + "\n"), std::string::npos)
            << std::hex << c.flags << "\n" << t;
    }
}

TEST(XYPlotPrint, FamiliesGroupsWithoutSegmentsAndNothingToWrite) {
    Two_Segments s;
    // A family of the curves of 10 and 11, written with the sub-curves' own records.
    CurveDesc min{10, "XY_NONE_MIN", 0, 0, 0, nullptr, 0, 0};
    CurveDesc max{11, "XY_NONE_MAX", 0, 0, 0, nullptr, 0, 0};
    const int32_t* parts[2] = {&min.quantity, &max.quantity};
    CurveDesc family{-1, "XY_NONE_NULL", 0x40000000, 0, 0, parts, 2, 10};
    const CurveDesc* curves[1] = {&family};
    PlotQuantityDesc plot{nullptr, -1, "XY_NONE", curves, 1, 0, 0};
    const std::string t = Written(&s.line, plot);
    EXPECT_NE(t.find("0x0 1\n0 0 0\n0x38 2\n-1 6\n0 0 0\n0x0\n-1 3\n3 2\n0 0 0\n0x0\n4 5\n5 6\n"),
              std::string::npos)
        << t;
    // A group of points only: values, but no segment: "0 0 0".
    Owning_Group points;
    points.addMember(new Plot_Point{1, 0, {{10, 2}}});
    CurveDesc q10{10, "XY_NONE_10", 0, 0, 0, nullptr, 0, 0};
    const CurveDesc* one[1] = {&q10};
    PlotQuantityDesc single{nullptr, -1, "XY_NONE", one, 1, 0, 0};
    EXPECT_EQ(Written(&points, single),
              "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n0 0 0\n0x0 1\n0 0 0\n0x38 1\n2 2\n0 0 0\n0x0\n");
    // No curve with values, no group, no file: nothing written.
    CurveDesc q12{12, "XY_NONE_12", 0, 0, 0, nullptr, 0, 0};
    const CurveDesc* none[1] = {&q12};
    PlotQuantityDesc empty{nullptr, -1, "XY_NONE", none, 1, 0, 0};
    EXPECT_EQ(Written(&s.line, empty), "");
    EXPECT_EQ(Written(&s.a, single), "");
    EXPECT_EQ(Write_XY_Plot_Plain(nullptr, &s.line, &single), 0);
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(Write_XY_Plot_Plain(f, nullptr, &single), 0);
    std::fclose(f);
}

TEST(XYPlotPrint, HeadingsFromTheTableFormats) {
    Clear_Table_Formats();
    const std::string def =
        "#XY_TEST\n 1 1 0\n Linie\n\x03\x03 %s %s (%g)\n 0 0\n 0 0\n 0\n 0 0 0 1 0 0 0 0\n"
        "#XY_TEST_10\n 0 0 4 0 0 0 0\n\x03\x03 Min %.2f\n\x03\x03 Max %.2f\n\x03\x03 R %.2f\n"
        "\x03\x03 V %.2f\n 0 0\n 0 0\n 0\n 0 0 0 1 0 0 0 0\n";
    std::FILE* f = std::tmpfile();
    std::fputs(def.c_str(), f);
    std::rewind(f);
    while (TableFormat_Add_From_File(f)) {
    }
    std::fclose(f);
    ASSERT_NE(Find_Table_Format("XY_TEST"), nullptr);
    ASSERT_NE(Find_Table_Format("XY_TEST_10"), nullptr);
    Two_Segments s;
    // The curve heading: minimum and maximum (flags 0x1, 0x2); value and ratio are not asked.
    CurveDesc q10{10, "XY_TEST_10", 0x3, 0, 0, nullptr, 0, 0};
    const CurveDesc* one[1] = {&q10};
    PlotQuantityDesc plot{nullptr, -1, "XY_TEST", one, 1, 0, 0};
    const std::string t = Written(&s.line, plot);
    // The group has no number: its caption cell is cleared and prints nothing.
    EXPECT_EQ(t.rfind("#SHOWXYPLOT\n 1 0 0\n Linie\n0 0.00 0.00 0.00\n", 0), 0u) << t;
    EXPECT_NE(t.find("0x38 1\n-1 3\n 0 0 2\n Min -1.00\n Max 3.00\n0x3\n"), std::string::npos) << t;
    Clear_Table_Formats();
}

// The deflection along the cut through the middle of the chain's square plate.
TEST(XYPlotPrint, TheDeflectionAlongACutOfTheSquarePlate) {
    SquareLoadCase square;
    ASSERT_TRUE(square.good()) << "the calculation chain did not run";
    Clear_Table_Formats();
    ASSERT_EQ(Load_Table_Formats(SUITE_TEST_DATA "/FWTABLES.DEF"), 1);
    std::FILE* def = std::tmpfile();
    std::fputs("#XY_TEST_CUT\n 1 1 0\n Durchbiegung\n\x03\x03%s\n 0 0\n 0 0\n 0\n 0 0 0 1 0 0 0 0\n",
               def);
    std::rewind(def);
    ASSERT_TRUE(TableFormat_Add_From_File(def));
    std::fclose(def);
    FEViewLineCut cut;
    ASSERT_EQ(Square_Middle_Cut(square.example.world, cut), 8);
    cut.FEViewPartDesc::number = 0;  // a free cut: described by XY_CUT_DESC
    CurveDesc uz{52, "XY_NONE_UZ", 0, 0, 0, nullptr, 0, 0};
    const CurveDesc* one[1] = {&uz};
    PlotQuantityDesc plot{nullptr, -1, "XY_TEST_CUT", one, 1, 0, 0};
    const std::string t = Written(&cut, plot);
    // The heading carries the cut's description; eight pieces of 0.5 m from 0 to 4.
    EXPECT_EQ(t.rfind("#SHOWXYPLOT\n 1 1 0\n Durchbiegung\n Schnitt von (0.00, 2.00) bis (4.00, "
                      "2.00), L\x84nge 4.00\n0 0.00 0.00 0.00\n8 0 4\n",
                      0),
              0u)
        << t;
    std::istringstream in(t);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 6u + 8u + 6u + 8u) << t;
    for (int k = 0; k < 8; ++k) {
        std::istringstream seg(lines[size_t(6 + k)]);
        double n0, x0, n1, x1;
        seg >> n0 >> x0 >> n1 >> x1;
        EXPECT_NEAR(x0, 0.5 * k, 1e-6) << k;
        EXPECT_NEAR(x1, 0.5 * (k + 1), 1e-6) << k;
    }
    EXPECT_EQ(lines[14], "0x0 1");
    EXPECT_EQ(lines[15], "0 0 0");
    EXPECT_EQ(lines[16], "0x38 1");
    // The range is the cut's: from the centre's deflection (Kirchhoff's, within 3 %) to 0.
    std::istringstream range(lines[17]);
    double lo, hi;
    range >> lo >> hi;
    const double kirchhoff = Square_Kirchhoff_Deflection();
    EXPECT_NEAR(-lo, kirchhoff, 0.03 * kirchhoff);
    EXPECT_NEAR(hi, 0, 1e-3);
    std::vector<std::pair<double, double>> values;
    for (int k = 0; k < 8; ++k) {
        std::istringstream v(lines[size_t(20 + k)]);
        double a, b;
        v >> a >> b;
        values.push_back({a, b});
    }
    EXPECT_NEAR(values.front().first, 0, 1e-3);   // the supported edges
    EXPECT_NEAR(values.back().second, 0, 1e-3);
    EXPECT_NEAR(-values[3].second, kirchhoff, 0.03 * kirchhoff);  // x = 2
    EXPECT_NEAR(values[3].second, values[4].first, 1e-3);         // continuous at the centre
    EXPECT_NEAR(values[3].second, lo, 1e-3);
    Clear_Table_Formats();
}
