#include "talmurix/app/tlx_xyprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>
#include <string>

#include "talmurix/objects/tlx_line.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/app/tlx_tableformat.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/present/tests/tlx_view_fixture.h"
#include "vemogrft/doc.h"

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


// The first page of a list rendered by the list renderer, at 100 dpi in grey levels.
struct Grey_Page {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    int at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h ? px[size_t(y) * w + x] : 255; }
};

bool Render_First_Page(const std::string& list, const std::string& stem, Grey_Page& g) {
    namespace fs = std::filesystem;
    const std::string prog = std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    if (!fs::exists(prog) || std::system("command -v pdftoppm >/dev/null 2>&1") != 0) return false;
    const fs::path d = Fresh_Test_Dir(stem);
    Write_Whole_File(d / "plot.lst", list);
    EXPECT_EQ(std::system((prog + " " + (d / "plot.lst").string() + " >" + (d / "out").string() +
                           " 2>&1")
                              .c_str()),
              0)
        << Read_Whole_File(d / "out");
    EXPECT_EQ(std::system(("pdftoppm -r 100 -gray -f 1 -l 1 '" + (d / "plot.pdf").string() + "' '" +
                           (d / "page").string() + "'")
                              .c_str()),
              0);
    std::ifstream in(d / "page-1.pgm", std::ios::binary);
    std::string magic;
    int maxv = 0;
    in >> magic >> g.w >> g.h >> maxv;
    in.get();
    g.px.resize(size_t(g.w) * size_t(g.h));
    in.read(reinterpret_cast<char*>(g.px.data()), std::streamsize(g.px.size()));
    return in.good() && magic == "P5" && g.w > 0;
}

// The plot frame: the first and last rows holding a long unbroken run of drawn pixels, and the
// run's ends.
bool Find_Frame(const Grey_Page& g, int& left, int& right, int& top, int& bottom) {
    top = bottom = -1;
    for (int y = 0; y < g.h; ++y) {
        int run = 0, best = 0, end = 0;
        for (int x = 0; x < g.w; ++x) {
            run = g.at(x, y) < 235 ? run + 1 : 0;
            if (run > best) best = run, end = x;
        }
        if (best > 200) {
            if (top < 0) top = y, left = end - best + 1, right = end;
            bottom = y;
        }
    }
    return top >= 0 && bottom - top > 50;
}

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
    // The list renderer reads the family as two curves of one group sharing its range.
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(t, doc)) << (doc.problems.empty() ? "" : doc.problems[0]);
    ASSERT_EQ(doc.blocks.size(), 1u);
    const grft::Block& b = doc.blocks[0];
    ASSERT_EQ(b.curves.size(), 2u);
    const std::vector<std::pair<double, double>> want[2] = {{{-1, 3}, {3, 2}}, {{4, 5}, {5, 6}}};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(b.curves[size_t(k)].group, 0);
        EXPECT_EQ(b.curves[size_t(k)].range, (std::vector<double>{0x38, 2, -1, 6}));
        EXPECT_EQ(b.curves[size_t(k)].values, want[k]);
    }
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
    // The range is the cut's: from 0 to the centre's deflection in +Z (Kirchhoff's, within 3 %).
    std::istringstream range(lines[17]);
    double lo, hi;
    range >> lo >> hi;
    const double kirchhoff = Square_Kirchhoff_Deflection();
    EXPECT_NEAR(hi, kirchhoff, 0.03 * kirchhoff);
    EXPECT_NEAR(lo, 0, 1e-3);
    std::vector<std::pair<double, double>> values;
    for (int k = 0; k < 8; ++k) {
        std::istringstream v(lines[size_t(20 + k)]);
        double a, b;
        v >> a >> b;
        values.push_back({a, b});
    }
    EXPECT_NEAR(values.front().first, 0, 1e-3);   // the supported edges
    EXPECT_NEAR(values.back().second, 0, 1e-3);
    EXPECT_NEAR(values[3].second, kirchhoff, 0.03 * kirchhoff);  // x = 2
    EXPECT_NEAR(values[3].second, values[4].first, 1e-3);        // continuous at the centre
    EXPECT_NEAR(values[3].second, hi, 1e-3);

    // The list renderer reads the block back as written: one curve, its range, its values.
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(t, doc)) << (doc.problems.empty() ? "" : doc.problems[0]);
    ASSERT_EQ(doc.blocks.size(), 1u);
    const grft::Block& b = doc.blocks[0];
    ASSERT_EQ(b.kind, grft::BlockKind::XYPlot);
    EXPECT_TRUE(b.viewer_layout);
    EXPECT_EQ(b.titles[0][0], "Durchbiegung");
    EXPECT_DOUBLE_EQ(b.x_min, 0);
    EXPECT_DOUBLE_EQ(b.x_max, 4);
    ASSERT_EQ(b.segments.size(), 8u);
    ASSERT_EQ(b.curves.size(), 1u);
    const grft::XYCurve& cv = b.curves[0];
    EXPECT_EQ(cv.group, 0);
    EXPECT_EQ(cv.flags, 0u);
    ASSERT_EQ(cv.range.size(), 4u);
    EXPECT_DOUBLE_EQ(cv.range[0], 0x38);
    EXPECT_DOUBLE_EQ(cv.range[2], lo);
    EXPECT_DOUBLE_EQ(cv.range[3], hi);
    ASSERT_EQ(cv.values.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_DOUBLE_EQ(cv.values[k].first, values[k].first) << k;
        EXPECT_DOUBLE_EQ(cv.values[k].second, values[k].second) << k;
    }

    // Drawn: at x = 1 m the curve's pixel lies where its value falls between the range ends of
    // the frame, and the frame's inside halfway between it and the top is blank.
    Grey_Page g;
    if (Render_First_Page(t, "tlx_xyprint_render", g)) {
        int left = 0, right = 0, top = 0, bottom = 0;
        ASSERT_TRUE(Find_Frame(g, left, right, top, bottom));
        double y0 = std::min(lo, hi), y1 = std::max(lo, hi);
        for (const auto& v : values) {
            y0 = std::min({y0, v.first, v.second});
            y1 = std::max({y1, v.first, v.second});
        }
        const int x = left + int(std::lround(0.25 * (right - left)));
        const int y = top + int(std::lround((y1 - values[1].second) / (y1 - y0) * (bottom - top)));
        int darkest = 255;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -1; dx <= 1; ++dx) darkest = std::min(darkest, g.at(x + dx, y + dy));
        EXPECT_LT(darkest, 128) << "no curve at (" << x << ", " << y << ")";
        EXPECT_GT(g.at(x, (top + y) / 2), 200);
    }
    Clear_Table_Formats();
}
