// The shell's loads for the exported folded plate: a ring load as one line load on each of the
// n rings of its point, and the segment loads of the shell input summed per line, load case and
// load letter (a "G" and an "S" load each keep their own values), partial loads merged within
// 5 cm at both ends.
#include "kwint/shell/kwshellexportload.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kwint/geometry/tests/line_fixture.h"
#include "vemoextr/editors/einwedit.h"

namespace {

std::string Line_Loads(int segments) {
    FILE* f = std::tmpfile();
    Write_Export_Line_Loads(f, segments);
    std::string text(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    return text;
}

class ShellExportLoads : public ::testing::Test {
  protected:
    void SetUp() override { Free_Export_Loads(); }
    void TearDown() override { Free_Export_Loads(); }
    static std::string Record(int ring, int load_case, const char* values) {
        return " " + std::to_string(ring) + " " + std::to_string(load_case) +
               " 0 1 23 0.000000 0.000000\n    " + values +
               "\n    0.000000 0.000000 0.000000 1.000000 1.000000\n    0 0\n";
    }
};

TEST_F(ShellExportLoads, RingLoadOnEveryRingLine) {
    // 10 kN/m down (Z), 2 kN/m outwards (X), 0.5 kNm/m about Y at the rings 201 .. 212.
    Collect_Export_Ring_Load(200, 3, 10, 2, 0.5);
    const char* values = "0.000000 -2.000000 10.000000 0.500000 0.000000 0.000000 0.000000 "
                         "0.000000";
    std::string expected = "LINE_LOADS 12\n";
    for (int i = 1; i <= 12; ++i) expected += Record(200 + i, 3, values);
    EXPECT_EQ(Line_Loads(12), expected);
    EXPECT_EQ(Count_Export_Ring_Loads(), 0);
    // Two ring loads: 2 n records; none: no block.
    Collect_Export_Ring_Load(100, 1, 1, 0, 0);
    Collect_Export_Ring_Load(300, 2, 2, 0, 0);
    const std::string two = Line_Loads(4);
    EXPECT_EQ(two.rfind("LINE_LOADS 8\n", 0), 0u);
    EXPECT_NE(two.find(Record(304, 2, "0.000000 0.000000 2.000000 0.000000 0.000000 0.000000 "
                                      "0.000000 0.000000")),
              std::string::npos);
    EXPECT_EQ(Line_Loads(12), "");
}

TEST_F(ShellExportLoads, SegmentLoadsByLineCaseAndLetter) {
    // Line 2, load case 1: self weight 25, a "G" load of 3 and 1.5, an "S" load of 0.75, a
    // temperature 10 / -5; line 2, load case 2: a "W" load 0.8 normal with 0.1 tangential.
    Collect_Export_Segment_Load(2, 1, 5, 25, 0, 0, 0, ' ');
    Collect_Export_Segment_Load(2, 1, 1, 3, 0, 0, 0, 'G');
    Collect_Export_Segment_Load(2, 1, 1, 0.75, 0, 0, 0, 'S');
    Collect_Export_Segment_Load(2, 1, 1, 1.5, 0, 0, 0, 'G');
    Collect_Export_Segment_Load(2, 1, 2, 10, -5, 0, 0, ' ');
    Collect_Export_Segment_Load(2, 2, 1, 0.1, 0.8, 0, 0, 'W');
    ASSERT_EQ(Count_Export_Segment_Loads(), 3);
    const Export_Segment_Load* g = Get_Export_Segment_Load(0);
    EXPECT_EQ(g->kind, 2);
    EXPECT_EQ(g->self_weight, 25);
    EXPECT_EQ(g->temperature[0], 10);
    EXPECT_EQ(g->temperature[1], -5);
    EXPECT_EQ(g->p_start, 4.5);
    EXPECT_EQ(g->p_end, 4.5);
    EXPECT_EQ(g->q_start, 0);
    const Export_Segment_Load* s = Get_Export_Segment_Load(1);
    EXPECT_EQ(s->kind, 3);
    EXPECT_EQ(s->p_start, 0.75);
    EXPECT_EQ(s->self_weight, 0);
    const Export_Segment_Load* w = Get_Export_Segment_Load(2);
    EXPECT_EQ(w->load_case, 2);
    EXPECT_EQ(w->kind, 1);
    EXPECT_EQ(w->p_end, 0.8);
    EXPECT_EQ(w->q_end, 0.1);
}

TEST_F(ShellExportLoads, VaryingAndPartialLoads) {
    // Over the whole line: type 11 the normal ordinates, type 12 the tangential ones.
    Collect_Export_Segment_Load(4, 1, 11, 0, 2, 0, 6, 'W');
    Collect_Export_Segment_Load(4, 1, 12, 0, 1, 0, 3, 'W');
    // Partial: from 1 m after the start to 2 m before the end, once more within 5 cm at both
    // ends (merged), and 6 cm off at the start (a load of its own).
    Collect_Export_Segment_Load(4, 1, 11, 1.0, 0, 2.0, 80, 'W');
    Collect_Export_Segment_Load(4, 1, 12, 1.04, 5, 1.96, 7, 'W');
    Collect_Export_Segment_Load(4, 1, 11, 1.06, 1, 2.0, 1, 'W');
    ASSERT_EQ(Count_Export_Segment_Loads(), 1);
    const Export_Segment_Load* l = Get_Export_Segment_Load(0);
    EXPECT_EQ(l->p_start, 2);
    EXPECT_EQ(l->p_end, 6);
    EXPECT_EQ(l->q_start, 1);
    EXPECT_EQ(l->q_end, 3);
    ASSERT_EQ(l->partial.size(), 2u);
    EXPECT_EQ(l->partial[0].start, 1.0);
    EXPECT_EQ(l->partial[0].end, 2.0);
    EXPECT_EQ(l->partial[0].p_end, 80);
    EXPECT_EQ(l->partial[0].q_start, 5);
    EXPECT_EQ(l->partial[0].q_end, 7);
    EXPECT_EQ(l->partial[1].start, 1.06);
    EXPECT_EQ(l->partial[1].p_start, 1);
}

// The loads of the example's shell input as kwint writes it (its golden): points 1 (axis), 2
// and 3, load cases 1 and 2 with the identifiers 101 and 102.
class ShellExportInput : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        Application(121);
        Einw_Free_Lists();
        Free_Export_Loads();
        for (int n : {1, 2}) {
            EditorLastfall* l = Einw_New_Lastfall();
            l->number = n, l->id = 100 + n;
        }
    }
    void TearDown() override {
        Free_Export_Loads();
        Einw_Free_Lists();
        LineTest::TearDown();
    }
};

TEST_F(ShellExportInput, LoadsOfTheExampleInput) {
    const std::string input = std::string(SUITE_SOURCE_DIR) + "/examples/shell/SHELXXKE.EIN";
    Point(0, 0, -3, 1);
    Point(5, 0, 0, 2);
    Point(5, 0, 10, 3);
    Renumber_Points();
    ASSERT_EQ(Read_Export_Loads(input.c_str()), 1);
    // KNOT " 2 1 10 0 0": the eaves ring of point 2 in load case 1.
    ASSERT_EQ(Count_Export_Ring_Loads(), 1);
    const std::string text = Line_Loads(1);
    EXPECT_EQ(text.rfind("LINE_LOADS 1\n 201 101 0 1 23 0.000000 0.000000\n    0.000000 "
                         "0.000000 10.000000 0.000000 ",
                         0),
              0u)
        << text;
    // ABSC: line 2 self weight 25 (load case 1); line 1 "W" tangential 0.5 (1); line 2 "W" normal
    // 1.5 and water pressure 0 .. 80 from 2 m after the start (2); line 1 "S" 0.75 (2).
    ASSERT_EQ(Count_Export_Segment_Loads(), 4);
    const Export_Segment_Load* l = Get_Export_Segment_Load(0);
    EXPECT_EQ(l->line, 2);
    EXPECT_EQ(l->load_case, 101);
    EXPECT_EQ(l->self_weight, 25);
    l = Get_Export_Segment_Load(1);
    EXPECT_EQ(l->line, 1);
    EXPECT_EQ(l->kind, 1);
    EXPECT_EQ(l->q_start, 0.5);
    EXPECT_EQ(l->p_start, 0);
    l = Get_Export_Segment_Load(2);
    EXPECT_EQ(l->line, 2);
    EXPECT_EQ(l->load_case, 102);
    EXPECT_EQ(l->p_start, 1.5);
    ASSERT_EQ(l->partial.size(), 1u);
    EXPECT_EQ(l->partial[0].start, 2);
    EXPECT_EQ(l->partial[0].end, 0);
    EXPECT_EQ(l->partial[0].p_end, 80);
    l = Get_Export_Segment_Load(3);
    EXPECT_EQ(l->kind, 3);
    EXPECT_EQ(l->p_start, 0.75);
    // No input: 0, and nothing collected.
    Free_Export_Loads();
    EXPECT_EQ(Read_Export_Loads("missing/XXKE.EIN"), 0);
    EXPECT_EQ(Count_Export_Segment_Loads(), 0);
}

std::string Text_Of(FILE* f) {
    std::string text(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    return text;
}

// A cone from the axis (0, 0) to (4, 3), 5 m long, loaded from its axis end to 2.5 m before its
// end: the load area from the single axis point B + 1 to the ring r 2 at z 1.5, 4 segments.
TEST_F(ShellExportInput, LoadAreaAtTheConesAxisEnd) {
    FILE *pf = std::tmpfile(), *lf = std::tmpfile(), *af = std::tmpfile();
    int free = 1000;
    Export_Load_Counts c;
    EXPECT_EQ(Write_Export_Load_Area(pf, lf, af, 0, 0, 4, 3, 0, 2.5, 7, 4, &free, &c), 1000);
    EXPECT_EQ(free, 1300);
    EXPECT_EQ(c.points, 5);
    EXPECT_EQ(c.lines, 8);
    EXPECT_EQ(c.areas, 4);
    const std::string blank = " \xAE                    \xAF\n";
    EXPECT_EQ(Text_Of(pf), "1001 1001 7 0.000000 0.000000 0.000000" + blank +
                               "1101 1101 7 2.000000 0.000000 1.500000" + blank +
                               "1102 1102 7 0.000000 2.000000 1.500000" + blank +
                               "1103 1103 7 -2.000000 0.000000 1.500000" + blank +
                               "1104 1104 7 0.000000 -2.000000 1.500000" + blank);
    const std::string lines = Text_Of(lf);
    EXPECT_EQ(lines.rfind("1101 1101 7 1101 1102" + blank, 0), 0u) << lines;
    EXPECT_NE(lines.find("1104 1104 7 1104 1101" + blank), std::string::npos);
    EXPECT_NE(lines.find("1201 1201 7 1001 1101" + blank), std::string::npos);
    EXPECT_NE(lines.find("1204 1204 7 1001 1104" + blank), std::string::npos);
    const std::string areas = Text_Of(af);
    EXPECT_EQ(areas.rfind("1001 1001 7 4 3 \xAELastfl\x84" "che 1000/1" + std::string(15, ' ') +
                              "\xAF\n    1202 0    1101 1    1201 1\n",
                          0),
              0u)
        << areas;
    EXPECT_NE(areas.find("\n    1201 0    1104 1    1204 1\n"), std::string::npos);
    // A line shorter than 0.02: nothing, and the block stays free.
    pf = std::tmpfile(), lf = std::tmpfile(), af = std::tmpfile();
    EXPECT_EQ(Write_Export_Load_Area(pf, lf, af, 5, 0, 5, 0.01, 0, 0, 7, 4, &free, &c), 0);
    EXPECT_EQ(free, 1300);
    EXPECT_EQ(Text_Of(pf) + Text_Of(lf) + Text_Of(af), "");
}

TEST_F(ShellExportInput, AreaLoadRecords) {
    // Line 1 from point 1 (5, 6) up to point 2 (5, 0); line 2 a cone from point 3 on the axis
    // (0, -3) to point 2.
    Model_Point* a = Point(5, 0, 6, 1);
    Model_Point* b = Point(5, 0, 0, 2);
    Model_Point* apex = Point(0, 0, -3, 3);
    Renumber_Points();
    Line(a, b)->number = 1;
    Line(apex, b)->number = 2;
    // Line 1: a "W" load of 1.5 normal (upwards: signed -1) and self weight 25; a "G" load of 3
    // with the temperature 10 / -5 on line 2; a "W" load 0 .. 80 (type 11) over line 2 and a
    // partial one on its first 2.5 m from the apex.
    Collect_Export_Segment_Load(1, 101, 1, 0, 1.5, 0, 0, 'W');
    Collect_Export_Segment_Load(1, 101, 5, 25, 0, 0, 0, ' ');
    Collect_Export_Segment_Load(2, 101, 1, 3, 0, 0, 0, 'G');
    Collect_Export_Segment_Load(2, 101, 2, 10, -5, 0, 0, ' ');
    Collect_Export_Segment_Load(2, 102, 11, 0, 0, 0, 80, 'W');
    Collect_Export_Segment_Load(2, 102, 11, 0, 4, 2.5, 6, 'W');
    FILE *lp = std::tmpfile(), *pf = std::tmpfile(), *lf = std::tmpfile(), *af = std::tmpfile();
    Export_Load_Counts c;
    Write_Export_Area_Loads(lp, pf, lf, af, 4, 900, &c);
    std::fclose(pf), std::fclose(lf), std::fclose(af);
    const std::string text = Text_Of(lp);
    EXPECT_EQ(c.area_loads, 4 + 4 + 4 + 4);
    EXPECT_EQ(Count_Export_Segment_Loads(), 0);
    const std::string zeros = "0.000000 0.000000 0.000000  0.000000 0.000000 0.000000\n";
    // Constant, mask 1 + 2: w p = -1.5.
    EXPECT_EQ(text.rfind(" 101 101 2 1 0 0 0 3 25.000000 0.000000 0.000000\n    0.000000 "
                         "0.000000 -1.500000  " + zeros,
                         0),
              0u)
        << text;
    // Direction 0 ("G"), mask 1 + 4, temperature mean 2.5 and difference -15.
    EXPECT_NE(text.find(" 204 101 0 1 0 0 0 5 0.000000 2.500000 -15.000000\n    0.000000 0.000000 "
                        "3.000000  " + zeros),
              std::string::npos)
        << text;
    // Linear on the cone from the axis (ring bases 300 and 200): S + 1, E + i + 1, E + i + 2.
    EXPECT_NE(text.find(" 204 102 2 0 301 204 201 1 0.000000 0.000000 0.000000\n    0.000000 "
                        "0.000000 0.000000  0.000000 0.000000 80.000000  0.000000 0.000000 "
                        "80.000000\n"),
              std::string::npos)
        << text;
    // The partial load's triangles from the axis point 901 of the block 900.
    EXPECT_NE(text.find(" 903 102 2 0 901 1003 1004 1 0.000000 0.000000 0.000000\n    0.000000 "
                        "0.000000 4.000000  0.000000 0.000000 6.000000  0.000000 0.000000 "
                        "6.000000\n"),
              std::string::npos)
        << text;
}

} // namespace
