// Detail verification points: the packed switches over every legal switch set, the model-file
// section of both versions, the positions on the lines against chains of beams, the blocks of
// the calculation input, the check lines and their pixels, the line reversal, and a point on
// the square plate through the mesh generator.
#include "kwint/modelling/kwspecpts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/modelling/kwgroups.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

namespace {

Output_Scope Scope(std::initializer_list<int> s) {
    Output_Scope o{};
    int i = 0;
    for (int v : s)
        o.s[i++] = v;
    return o;
}

bool Same(const Output_Scope& a, const Output_Scope& b) {
    return std::memcmp(a.s, b.s, sizeof a.s) == 0;
}

// Every legal set: the 16 on/off switches, switch 9 in 1..2 and switch 13 in 1..3. The mask
// of each set is built bit by bit from the table of the layout, independently of the packer.
TEST(OutputScope, PackingIsExactOverEveryLegalSwitchSet) {
    static const int onoff[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17};
    static const int bit_of[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18};
    int failures = 0;
    for (int bits = 0; bits < (1 << 16); ++bits)
        for (int s9 = 1; s9 <= 2; ++s9)
            for (int s13 = 1; s13 <= 3; ++s13) {
                Output_Scope o{};
                int expected = 0;
                for (int k = 0; k < 16; ++k)
                    if (bits & (1 << k)) o.s[onoff[k]] = 1, expected |= 1 << bit_of[k];
                o.s[9] = s9, o.s[13] = s13;
                expected |= (s9 == 2 ? 1 << 13 : 0) | ((s13 - 1) << 14);
                const int mask = Pack_Output_Scope(&o);
                Output_Scope back{};
                Unpack_Output_Scope(mask, &back);
                failures += mask != expected || !Same(back, o);
            }
    EXPECT_EQ(failures, 0);
    const Output_Scope a = Scope({0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0});
    EXPECT_EQ(Pack_Output_Scope(&a), 0xa000);
    const Output_Scope b = Scope({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0});
    EXPECT_EQ(Pack_Output_Scope(&b), 0);
}

class DetailPoints : public LoadTest {
  protected:
    void SetUp() override {
        LoadTest::SetUp();
        Reset_Detail_Points();
        Free_All_Groups();
    }
    void TearDown() override {
        Reset_Detail_Points();
        Free_All_Groups();
        LoadTest::TearDown();
    }
    // A beam line from (x0, y) to (x1, y) with its external number.
    Model_Line* Beam(double x0, double x1, double y, int number) {
        Model_Line* l = Create_Line_Between_Points(Create_Point(x0, y, 0), Create_Point(x1, y, 0));
        l->beam = New_Beam_Material();
        l->number = number;
        return l;
    }
    // A Stabzug of the lines with their reversed flags.
    Line_Group* Chain(const std::vector<std::pair<Model_Line*, int>>& members) {
        Line_Group* g = New_Group(3, int(members.size()));
        for (const auto& [l, reversed] : members) {
            Add_Group_Item(g, l, reversed);
            Set_Line_Group_Link(l, g, 3);
        }
        return g;
    }
    static Detail_Point_Line On_Line(int number, int reference, double distance) {
        Detail_Point_Line p{};
        p.number = number, p.reference = reference, p.distance = distance, p.mode = 1;
        p.own = *Standard_Output_Scope(2);
        return p;
    }
    std::string Blocks() {
        return Text_Of([](FILE* f) { Write_Nachweispunkte(f); });
    }
    void Read_Text(const std::string& text) {
        FILE* f = std::fopen("points.txt", "wb");
        std::fputs(text.c_str(), f);
        std::fclose(f);
        f = std::fopen("points.txt", "rb");
        Read_SpecialPoints(f);
        std::fclose(f);
    }
};

const std::string Switches_Standard_2 = "1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 0 0 1";

// Without points all five blocks stand with their counts 0.
TEST_F(DetailPoints, WithoutPointsAllFiveBlocksAreWrittenEmpty) {
    EXPECT_EQ(Blocks(), "\nNACHWEISPUNKTE\n0\n0\n0\n0\n\n1DETAILPOINTS\n0\n0\n\n2DETAILPOINTS\n0\n0\n"
                        "\n3DETAILPOINTS\n0\n0\n\n4DETAILPOINTS\n0\n0\n");
}

// The positions of beam points, by hand:
// - reference 1 at 2 m on a 6 m line running against its chain, second after a 4 m line: the
//   end inverted to the start, d' = 2 m, along the chain 4 + 2 = 6 m;
// - reference 2 at 7.5 m on the third line of a chain of 3 m lines: d' = 7.5 - 6 = 1.5 m;
// - reference 1 at 8 m on a 6 m line without a chain: 6 - 8 below 0, written 0;
// - reference 0 at 1 m on a line without beam data, and on a line that does not exist: 0, 0.
TEST_F(DetailPoints, PositionsOnBeamLinesAlongTheirChains) {
    Model_Line* first = Beam(10, 14, 5, 21);    // 4 m
    Model_Line* against = Beam(0, 6, 5, 22);    // 6 m, against the chain
    Chain({{first, 0}, {against, 1}});
    Model_Line* a = Beam(0, 3, 0, 31);
    Model_Line* b = Beam(3, 6, 0, 32);
    Model_Line* c = Beam(6, 9, 0, 33);
    Chain({{a, 0}, {b, 0}, {c, 0}});
    Beam(0, 6, 10, 41);
    Model_Line* plain = Create_Line_Between_Points(Create_Point(0, 20, 0), Create_Point(5, 20, 0));
    plain->number = 51;
    Renumber_Lines();
    std::vector<Detail_Point_Line>& v = Detail_Points_Line(2);
    v = {On_Line(22, 1, 2.0), On_Line(33, 2, 7.5), On_Line(41, 1, 8.0), On_Line(51, 0, 1.0),
         On_Line(99, 0, 1.0)};
    const std::string text = Blocks();
    const std::vector<std::string> nw = Geo_Block_Rows(text, "NACHWEISPUNKTE");
    ASSERT_EQ(nw.size(), 9u) << text;
    EXPECT_EQ(nw[1], "5");
    EXPECT_EQ(nw[2], "  " + std::to_string(against->running) + " 2.000000");
    EXPECT_EQ(nw[3], "  " + std::to_string(c->running) + " 1.500000");
    EXPECT_EQ(nw[4], "  " + std::to_string(Find_Line_By_Ext_Number(41)->running) + " 0.000000");
    EXPECT_EQ(nw[5], "  0 0.000000");
    EXPECT_EQ(nw[6], "  0 0.000000");
    const std::vector<std::string> d2 = Geo_Block_Rows(text, "2DETAILPOINTS");
    ASSERT_EQ(d2.size(), 7u) << text;
    EXPECT_EQ(d2[0], "0");
    EXPECT_EQ(d2[1], "5");
    EXPECT_EQ(d2[2], "  22 6.000000 18 " + Switches_Standard_2 + " ");
    EXPECT_EQ(d2[3], "  33 7.500000 18 " + Switches_Standard_2 + " ");
    EXPECT_EQ(d2[4], "  41 0.000000 18 " + Switches_Standard_2 + " ");
    EXPECT_EQ(d2[5], "  51 0.000000 18 " + Switches_Standard_2 + " ");
    // The single-point service agrees.
    double station = -1;
    EXPECT_DOUBLE_EQ(Detail_Point_Line_Position(2, v[0], &station), 2.0);
    EXPECT_DOUBLE_EQ(station, 4.0);
    EXPECT_DOUBLE_EQ(Detail_Point_Line_Position(2, v[1], &station), 1.5);
    EXPECT_DOUBLE_EQ(station, 6.0);
    EXPECT_EQ(Detail_Point_Line_Position(2, v[3], &station), -1);
}

// The effective switches: mode 0 all, 1 the standard record of the kind, 2 the point's own.
TEST_F(DetailPoints, TheModeChoosesTheSwitches) {
    Model_Point* p = Create_Point(1, 2, 3);
    p->number = 7;
    Output_Scope own = Scope({0, 1, 0, 1, 0, 1, 0, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 1});
    Detail_Points_Point() = {{7, 0, own}, {7, 1, own}, {7, 2, own}, {8, 2, own}};
    Renumber_Points();
    const std::vector<std::string> d4 = Geo_Block_Rows(Blocks(), "4DETAILPOINTS");
    ASSERT_EQ(d4.size(), 6u);
    EXPECT_EQ(d4[2], "  7 1.000000 2.000000 3.000000 18 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 ");
    EXPECT_EQ(d4[3], "  7 1.000000 2.000000 3.000000 18 1 1 1 1 1 1 0 1 1 1 1 0 1 1 1 0 0 1 ");
    EXPECT_EQ(d4[4], "  7 1.000000 2.000000 3.000000 18 0 1 0 1 0 1 0 1 0 2 0 1 0 3 0 1 0 1 ");
    EXPECT_EQ(d4[5], "  8 0.000000 0.000000 0.000000 18 0 1 0 1 0 1 0 1 0 2 0 1 0 3 0 1 0 1 ");
    const std::vector<std::string> nw = Geo_Block_Rows(Blocks(), "NACHWEISPUNKTE");
    ASSERT_EQ(nw.size(), 8u);
    EXPECT_EQ(nw[4], "  " + std::to_string(p->running));
    EXPECT_EQ(nw[7], "  0");
}

// The section round-trips (masks in hexadecimal, the standard records behind); a mode outside
// 0..2 reads as 0, a reference outside 0..2 as 2.
TEST_F(DetailPoints, TheModelFileSection) {
    Output_Scope own = Scope({1, 0, 1, 0, 1, 0, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 0});
    Detail_Points_Area() = {{3, 2, 1.5, -2.25, own}};
    Detail_Points_Line(2) = {On_Line(4, 0, 0.5)};
    Detail_Points_Line(3) = {On_Line(5, 2, 7.0)};
    Detail_Points_Point() = {{6, 0, own}};
    Standard_Output_Scope(4)->s[6] = 1;
    const std::string text = Text_Of([](FILE* f) { Write_SpecialPoints(f); });
    const int mask = Pack_Output_Scope(&own), standard = Pack_Output_Scope(Standard_Output_Scope(2));
    char expected[1024];
    std::snprintf(expected, sizeof expected,
                  "\nSPECIAL-POINTS 1\n1\n  3 1.500000 -2.250000 2 %x\n1\n  4 0 0.500000 1 %x\n1\n"
                  "  5 2 7.000000 1 %x\n1\n  6 0 %x\n"
                  "  1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 0 0 1\n  1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 0 0 1\n"
                  "  1 1 1 1 1 1 0 1 1 1 1 0 1 1 1 0 0 1\n  1 1 1 1 1 1 1 1 1 1 1 0 1 1 1 0 0 1\n",
                  unsigned(mask), unsigned(standard), unsigned(standard), unsigned(mask));
    EXPECT_EQ(text, expected);
    Reset_Detail_Points();
    Read_Text(text);
    ASSERT_EQ(Detail_Points_Area().size(), 1u);
    EXPECT_TRUE(Same(Detail_Points_Area()[0].own, own));
    EXPECT_EQ(Detail_Points_Area()[0].y, -2.25);
    EXPECT_EQ(Standard_Output_Scope(4)->s[6], 1);
    EXPECT_EQ(Text_Of([](FILE* f) { Write_SpecialPoints(f); }), text);
    Read_Text("\nSPECIAL-POINTS 1\n0\n1\n  4 7 0.5 5 3\n0\n1\n  6 -1 0\n");
    ASSERT_EQ(Detail_Points_Line(2).size(), 1u);
    EXPECT_EQ(Detail_Points_Line(2)[0].reference, 2);
    EXPECT_EQ(Detail_Points_Line(2)[0].mode, 0);
    EXPECT_EQ(Detail_Points_Point()[0].mode, 0);
    // Without the section: no points.
    Read_Text("\nSYSTEM_OLIPROPS\n");
    EXPECT_TRUE(Detail_Points_Line(2).empty());
    EXPECT_TRUE(Detail_Points_Point().empty());
}

// A version-0 section (no modes, masks or standard records): mode "standard" and the current
// standard record of the kind as the point's own switches.
TEST_F(DetailPoints, AVersionZeroSectionLoadsStandardPoints) {
    Standard_Output_Scope(3)->s[4] = 0;
    Read_Text("\nSPECIAL-POINTS 0\n1\n  2 1.0 2.0\n1\n  4 1 3.0\n1\n  5 0 1.0\n1\n  9\n");
    ASSERT_EQ(Detail_Points_Area().size(), 1u);
    ASSERT_EQ(Detail_Points_Line(3).size(), 1u);
    ASSERT_EQ(Detail_Points_Point().size(), 1u);
    EXPECT_EQ(Detail_Points_Area()[0].mode, 1);
    EXPECT_TRUE(Same(Detail_Points_Area()[0].own, *Standard_Output_Scope(1)));
    EXPECT_EQ(Detail_Points_Line(2)[0].reference, 1);
    EXPECT_EQ(Detail_Points_Line(2)[0].distance, 3.0);
    EXPECT_TRUE(Same(Detail_Points_Line(3)[0].own, *Standard_Output_Scope(3)));
    EXPECT_EQ(Detail_Points_Line(3)[0].own.s[4], 0);
    EXPECT_EQ(Detail_Points_Point()[0].number, 9);
    EXPECT_EQ(Detail_Points_Point()[0].mode, 1);
}

// A point measured from an end of its line keeps its place when the line is reversed: 2 m from
// the start of a 5 m line become 2 m from the new end, d' = 3 m from the new start.
TEST_F(DetailPoints, AReversedLineKeepsThePointsPlace) {
    Model_Line* l = Beam(0, 5, 0, 12);
    Renumber_Lines();
    Detail_Points_Line(2) = {On_Line(12, 0, 2.0), On_Line(12, 2, 1.0)};
    EXPECT_EQ(Geo_Block_Rows(Blocks(), "NACHWEISPUNKTE")[2], "  1 2.000000");
    Reverse_Line(l);
    EXPECT_EQ(Detail_Points_Line(2)[0].reference, 1);
    EXPECT_EQ(Detail_Points_Line(2)[1].reference, 2);
    const std::vector<std::string> nw = Geo_Block_Rows(Blocks(), "NACHWEISPUNKTE");
    EXPECT_EQ(nw[2], "  1 3.000000");
    // From the new start (5, 0) 3 m along the line: x = 2 as before.
    EXPECT_DOUBLE_EQ(l->start->X - 3.0, 2.0);
}

// The check: one black line per finding in the order of the kinds, or the passed line in
// green (0, 120, 0), drawn in its view area.
TEST_F(DetailPoints, TheCheckLinesAndTheirPixels) {
    Square();
    Number();
    Model_Line* edge = First_Line();
    edge->beam = New_Beam_Material();
    Detail_Points_Area() = {{1, 1, 2, 2, *Standard_Output_Scope(1)}, {7, 1, 0, 0, {}}};
    Detail_Points_Line(2) = {On_Line(edge->number, 0, 1), On_Line(edge->next->number, 0, 1),
                             On_Line(77, 0, 1)};
    Detail_Points_Line(3) = {On_Line(edge->number, 0, 1)};
    Detail_Points_Point() = {{99, 1, {}}};
    int y = 100;
    EXPECT_EQ(Check_Detail_Points(-1, &y), 4 + (Has_Line_Support(edge) ? 0 : 1));
    EXPECT_EQ(y, 100 + 15 * (4 + (Has_Line_Support(edge) ? 0 : 1)));
    // No findings: the passed line in its colour, 20 pixels.
    Reset_Detail_Points();
    Detail_Points_Area() = {{1, 1, 2, 2, *Standard_Output_Scope(1)}};
    ASSERT_TRUE(Define_Prop_Sheet(100, 100, 500, 300, 1, 0, "Test", 0, 1));
    const int area = Init_View_Area(110, 130, 490, 290, 0, 0);
    ASSERT_GE(area, 0);
    y = 20;
    Activate_Prop_Sheet();
    EXPECT_EQ(Check_Detail_Points(area, &y), 0);
    EXPECT_EQ(y, 40);
    const Snapshot png(dir + "/check.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_GT(png.Count(0x007800u, 110, 130, 490, 160), 30);
    EXPECT_EQ(png.Count(0x007800u, 110, 160, 490, 290), 0);
    Close_View_Area(area);
    Undefine_Prop_Sheet();
}

// A kind-1 point at (2, 2) of the square plate reaches the check-point rows of the mesh
// generator: one row, the node nearest to it, at that very place.
TEST_F(DetailPoints, APositionPointReachesTheMeshGenerator) {
    Square();
    Number();
    Detail_Points_Area() = {{1, 1, 2.0, 2.0, *Standard_Output_Scope(1)}};
    ASSERT_EQ(Write_Calc_Input("QUAD"), 1);
    const std::string run = dir + "/gen";
    std::filesystem::create_directory(run);
    std::filesystem::copy_file("QUADXXUV.EIN", run + "/QUADXXUV.EIN");
    std::filesystem::copy_file("QUADXXQZ.EIN", run + "/QUADXXQZ.EIN");
    ASSERT_NE(Geo_Read_Text(run + "/QUADXXQZ.EIN").find("\nNACHWEISPUNKTE\n1\n  1 2.000000 2.000000\n0\n0\n0\n"),
              std::string::npos);
    ASSERT_EQ(Geo_Run_Program(run, "uvalgn3d", "QUADXXUV.EIN"), 0) << Geo_Read_Text(run + "/uvalgn3d.log");
    ASSERT_NE(Geo_Read_Text(run + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
        << Geo_Read_Text(run + "/QUAD.ERF");
    const std::string s1 = Geo_Read_Text(run + "/QUADsys1.xtr");
    auto word = [&](size_t i) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v |= uint32_t(static_cast<unsigned char>(s1[4 * i + size_t(k)])) << (8 * k);
        return v;
    };
    auto real = [&](size_t i) {
        const uint32_t v = word(i);
        float f;
        std::memcpy(&f, &v, 4);
        return double(f);
    };
    ASSERT_GE(s1.size(), 16u);
    const size_t n = word(1);
    ASSERT_EQ(s1.size(), 16 + 12 * n + 4 + 8);
    const size_t tail = 4 + 3 * n;
    EXPECT_EQ(word(tail), 1u);
    const size_t row = word(tail + 1);
    ASSERT_LT(row, n);
    EXPECT_NEAR(real(4 + 3 * row + 1), 2.0, 1e-4);
    EXPECT_NEAR(real(4 + 3 * row + 2), 2.0, 1e-4);
    EXPECT_EQ(word(tail + 2), 1u);
}

} // namespace
