// The shell's three pictures: the segment in the view by the pixels of the headless frame (the
// wall as a trapezoid in its material's colours, the thick line alone without thicknesses, the
// bedding springs at n + 1 stations), the icon mask worked by hand (scale, mirrored outline,
// checker fill, the dashed axis, the byte-swapped words of the file) and the picture-viewer
// facets against the corner and normal formulas.
#include "kwint/shell/kwshelldraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwmembersolid.h"
#include "kwint/geometry/tests/display_fixture.h"
#include "kwint/shell/kwshellmat.h"
#include "vemowin/gfx.h"

namespace {

class ShellDraw : public DisplayTest<121> {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        Metre_In_Hundred_Pixels();
    }
    static bool Bit(int layer, int x, int y) {
        const uint16_t* w = Shell_Icon_Layer(layer);
        return w && (w[4 * y + x / 16] >> (15 - x % 16)) & 1;
    }
    static std::set<int> Row(int layer, int y) {
        std::set<int> r;
        for (int x = 0; x < 64; ++x)
            if (Bit(layer, x, y)) r.insert(x);
        return r;
    }
    static std::set<int> Range(int a, int b, int step = 1) {
        std::set<int> r;
        for (int x = a; x <= b; x += step) r.insert(x);
        return r;
    }
    // A shell segment between two model points with a record.
    Model_Line* Wall(double x0, double z0, double x1, double z1, int kind = 1) {
        Model_Line* l = Line(Point(x0, 0, z0), Point(x1, 0, z1));
        // A line of the shell class comes with its record.
        if (!l->shell) l->shell = New_Shell_Material();
        l->shell->kind = kind;
        return l;
    }
    static std::string Facets(const Shell_Material& m, const double a[3], const double b[3]) {
        FILE* f = std::tmpfile();
        Write_Shell_Photo_Facets(f, &m, a, b);
        std::string text(size_t(std::ftell(f)), '\0');
        std::rewind(f);
        text.resize(std::fread(text.data(), 1, text.size(), f));
        std::fclose(f);
        return text;
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> v;
        std::istringstream in(text);
        for (std::string s; std::getline(in, s);) v.push_back(s);
        return v;
    }
};

TEST_F(ShellDraw, NothingWithoutLengthOrPixels) {
    Show(1, 1);
    Shell_Material m;
    m.bedding = 1, m.cbn_a = 5;
    Draw_Shell_Line(RED_CI, Line_At_Pixels(5, 100, 100, 100, 100), &m);
    Draw_Shell_Line(RED_CI, Line_At_Pixels(0, 100, 100, 200, 100), &m);
    EXPECT_EQ(Count(40, 40, 260, 160, white, true), 0);
}

// 2 m on 200 pixels, thicknesses 20 and 40 cm: half thicknesses 10 and 20 pixels, the wall
// from rows 90 .. 110 at x 50 to 80 .. 120 at x 250 (10.5 and 19.5 pixels at x 60 and 240).
TEST_F(ShellDraw, HaunchedWallInTheMaterialColours) {
    struct Case {
        int kind;
        int fill[3];
    };
    const Case cases[] = {{0, {232, 251, 255}}, {1, {228, 250, 228}}, {2, {255, 221, 221}}};
    for (const Case& c : cases) {
        Shell_Material m;
        m.kind = c.kind, m.haunched = 1, m.tA = 20, m.tE = 40;
        Show(1, 0);
        Clear();
        Draw_Shell_Line(BLACK_CI, Line_At_Pixels(2, 50, 100, 250, 100), &m);
        const uint32_t fill = Rgb(c.fill[0], c.fill[1], c.fill[2]);
        for (const int y : {92, 108}) EXPECT_EQ(plat::Gfx_Pixel(60, y), fill) << c.kind << y;
        for (const int y : {85, 115}) {
            EXPECT_EQ(plat::Gfx_Pixel(240, y), fill) << c.kind << y;
            EXPECT_EQ(plat::Gfx_Pixel(60, y), white) << c.kind << y;
        }
        for (const int y : {77, 123}) EXPECT_EQ(plat::Gfx_Pixel(240, y), white) << c.kind << y;
        // Not haunched: the start thickness throughout.
        m.haunched = 0;
        Clear();
        Draw_Shell_Line(BLACK_CI, Line_At_Pixels(2, 50, 100, 250, 100), &m);
        EXPECT_EQ(plat::Gfx_Pixel(240, 92), fill) << c.kind;
        EXPECT_EQ(plat::Gfx_Pixel(240, 85), white) << c.kind;
    }
}

// Without thicknesses the seven strokes of the thick line alone: 201 pixels on row 100 with the
// shifts to 203 on rows 99 and 100, 201 on row 101.
TEST_F(ShellDraw, ThickLineAloneWithoutThickness) {
    const uint32_t red = plat::Gfx_Rgb(RED_CI);
    Shell_Material m;
    m.haunched = 1, m.tA = 20, m.tE = 40;
    Draw_Shell_Line(RED_CI, Line_At_Pixels(2, 50, 100, 250, 100), &m);
    EXPECT_EQ(Count(0, 100, 300, 100, red), 203);
    EXPECT_EQ(Count(0, 99, 300, 99, red), 203);
    EXPECT_EQ(Count(0, 101, 300, 101, red), 201);
    EXPECT_EQ(Count(0, 60, 300, 140, white, true), 607);
}

// Springs at the n + 1 stations x0 + k l / n, n = pixel length / 10 and at least 2; their
// stems hang two rows under the segment.
TEST_F(ShellDraw, BeddingSpringsAtTheStations) {
    const uint32_t spring = Rgb(175, 152, 97);
    struct Case {
        int length;
        std::set<int> stems;
    };
    const Case cases[] = {{15, {50, 57, 65}}, {100, {50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}}};
    Shell_Material m;
    m.bedding = 1, m.cbn_a = 10;
    for (const Case& c : cases) {
        for (int shown : {0, 1}) {
            Show(0, shown);
            Clear();
            Draw_Shell_Line(BLACK_CI, Line_At_Pixels(1, 50, 100, 50 + c.length, 100), &m);
            std::set<int> found;
            for (int x = 30; x <= 190; ++x)
                if (plat::Gfx_Pixel(x, 102) == spring) found.insert(x);
            EXPECT_EQ(found, shown ? c.stems : std::set<int>()) << c.length << " " << shown;
        }
    }
    Show(0, 1);
    m.bedding = 0;
    Clear();
    Draw_Shell_Line(BLACK_CI, Line_At_Pixels(1, 50, 100, 150, 100), &m);
    EXPECT_EQ(Count(30, 90, 190, 130, spring), 0);
}

// Points at one Z: width 8 m gives the scale 50 / 8 and the row 32 (the Z centre) from column
// 32 - 25 to 32 + 25; the fill is every second column of that row (row 32 even: even columns).
TEST_F(ShellDraw, IconMaskAtOneZTakesTheWidth) {
    Wall(0, 2, 4, 2);
    Write_Shell_Icon_Mask();
    EXPECT_DOUBLE_EQ(Shell_Icon_Scale(), 50.0 / 8);
    EXPECT_EQ(Row(1, 32), Range(7, 57));
    EXPECT_EQ(Row(0, 32), Range(8, 56, 2));
    for (const int y : {31, 33}) EXPECT_EQ(Row(1, y), std::set<int>()) << y;
    // The axis: dashes 13k + 5 .. 13k + 6 and 13k + 9 .. 13k + 15, and 57 .. 58 in column 32.
    std::set<int> axis_rows;
    for (int k = 0; k <= 3; ++k) {
        axis_rows.insert({13 * k + 5, 13 * k + 6});
        for (int y = 13 * k + 9; y <= 13 * k + 15; ++y) axis_rows.insert(y);
    }
    axis_rows.insert({57, 58});
    for (int y = 0; y < 64; ++y)
        EXPECT_EQ(Row(2, y), axis_rows.count(y) ? std::set<int>{32} : std::set<int>()) << y;
    // The file: the menu colour, then three layers of 256 words with their bytes exchanged.
    // Row 32 of the outline: columns 7 .. 15 are 0x01FF, 16 .. 47 all set, 48 .. 57 0xFFC0.
    const std::string text = Geo_Read_Text("QUAD.MSK");
    const std::string head = std::to_string(MENUE_CI) + "\n";
    ASSERT_EQ(text.rfind(head, 0), 0u) << text.substr(0, 20);
    const size_t outline = text.find("\n 0\n"), axis = text.find("\n 5\n");
    ASSERT_NE(outline, std::string::npos);
    ASSERT_NE(axis, std::string::npos);
    auto words = [](const std::string& part) {
        std::vector<std::string> w;
        std::istringstream in(part);
        for (std::string s; in >> s;) w.push_back(s);
        return w;
    };
    const std::vector<std::string> fill = words(text.substr(head.size(), outline - head.size()));
    const std::vector<std::string> out = words(text.substr(outline + 4, axis - outline - 4));
    const std::vector<std::string> ax = words(text.substr(axis + 4));
    ASSERT_EQ(fill.size(), 256u);
    ASSERT_EQ(out.size(), 256u);
    ASSERT_EQ(ax.size(), 256u);
    EXPECT_EQ(out[128], "ff01");
    EXPECT_EQ(out[129], "ffff");
    EXPECT_EQ(out[130], "ffff");
    EXPECT_EQ(out[131], "c0ff");
    EXPECT_EQ(out[0], "0");
    // Column 32 is bit 15 of word 2: 0x8000, written as 80. Even columns 8 .. 14: 0x00AA.
    EXPECT_EQ(ax[4 * 5 + 2], "80");
    EXPECT_EQ(ax[4 * 7 + 2], "0");
    EXPECT_EQ(fill[128], "aa00");
    EXPECT_EQ(text.back(), ' ');
}

// A segment on the axis (X = 0 at both ends, 4 m high): scale 50 / 4, Z centre 2, rows
// 32 - 25 .. 32 + 25 of column 32 only.
TEST_F(ShellDraw, IconMaskOfASegmentOnTheAxis) {
    Wall(0, 0, 0, 4);
    Write_Shell_Icon_Mask();
    EXPECT_DOUBLE_EQ(Shell_Icon_Scale(), 50.0 / 4);
    for (int y = 0; y < 64; ++y)
        EXPECT_EQ(Row(1, y), y >= 7 && y <= 57 ? std::set<int>{32} : std::set<int>()) << y;
}

// A cylinder of radius 2 from Z 0 to 4 and its lid from the axis: scale 50 / 4 from both,
// the wall in columns 32 ± 25, the lid on row 7 across, Z down towards the lower rows.
TEST_F(ShellDraw, IconMaskMirrorsTheSection) {
    Wall(0, 0, 2, 0);
    Wall(2, 0, 2, 4);
    Write_Shell_Icon_Mask();
    EXPECT_DOUBLE_EQ(Shell_Icon_Scale(), 12.5);
    EXPECT_EQ(Row(1, 7), Range(7, 57));
    for (int y = 8; y <= 57; ++y) EXPECT_EQ(Row(1, y), (std::set<int>{7, 57})) << y;
    // Every moved pixel of the wall fills its row from 7 to 57, columns of the row's parity.
    EXPECT_EQ(Row(0, 40), Range(8, 56, 2));
    EXPECT_EQ(Row(0, 41), Range(7, 57, 2));
    // No lines: no mask.
    Delete_All_Lines();
    std::remove("QUAD.MSK");
    Write_Shell_Icon_Mask();
    EXPECT_FALSE(std::filesystem::exists("QUAD.MSK"));
}

// A cylinder wall r 5 m, 6 m, 20 cm: S- = (4.9, 0, 0), S+ = (5.1, 0, 0), E- = (4.9, 0, 6).
// The first facet's normal (E-_0 - E-_1) x (E-_0 - S-_0) = (-29.4 sin θ, -29.4 (1 - cos θ), 0).
TEST_F(ShellDraw, FacetsOfACylinderWall) {
    Shell_Material m;
    m.tA = 20;
    const double a[3] = {5, 0, 0}, b[3] = {5, 0, 6};
    const std::vector<std::string> v = Lines(Facets(m, a, b));
    ASSERT_EQ(v.size(), 282u * 6);
    int heads = 0;
    for (size_t k = 0; k < v.size(); k += 6) heads += v[k].rfind("4 2 ", 0) == 0;
    EXPECT_EQ(heads, 282);
    const double th = M_PI / 40;
    char line[128];
    std::snprintf(line, sizeof line, " %.4f %.4f %.4f", -29.4 * std::sin(th),
                  -29.4 * (1 - std::cos(th)), 0.0);
    EXPECT_EQ(v[0], "4 2 1");
    EXPECT_EQ(v[1], line);
    EXPECT_EQ(v[2].rfind(" 1 4.9000 0.0000 0.0000 ", 0), 0u) << v[2];
    std::snprintf(line, sizeof line, " 0 %.4f %.4f 0.0000 0.0 0.0 0.0", 4.9 * std::cos(th),
                  4.9 * std::sin(th));
    EXPECT_EQ(v[3], line);
    EXPECT_EQ(v[5], " 0 4.9000 0.0000 6.0000 0.0 0.0 0.0");
    // The outer face: S+_0 first, with N3 - N1.
    EXPECT_EQ(v[6], "4 2 1");
    EXPECT_EQ(v[8].rfind(" 1 5.1000 0.0000 0.0000 ", 0), 0u) << v[8];
    // The cut face at 0 degrees after the four facets of the first step, and the one at 315
    // degrees (corners turned by 70 × 4.5°) last.
    EXPECT_EQ(v[24], "4 2 1");
    EXPECT_EQ(v[25], " 0.0000 -1.0000 0.0000");
    EXPECT_EQ(v[26], " 0 5.1000 0.0000 0.0000 0.0 0.0 0.0");
    EXPECT_EQ(v[27], " 0 4.9000 0.0000 0.0000 0.0 0.0 0.0");
    EXPECT_EQ(v[28], " 0 4.9000 0.0000 6.0000 0.0 0.0 0.0");
    EXPECT_EQ(v[29], " 0 5.1000 0.0000 6.0000 0.0 0.0 0.0");
    const size_t last = v.size() - 6;
    EXPECT_EQ(v[last + 1], " 0.7071 0.7071 0.0000");
    std::snprintf(line, sizeof line, " 0 %.4f %.4f 0.0000 0.0 0.0 0.0", 5.1 * std::cos(7 * M_PI / 4),
                  5.1 * std::sin(7 * M_PI / 4));
    EXPECT_EQ(v[last + 2], line);
}

TEST_F(ShellDraw, FacetsOfAReversedOrOffPlaneSegment) {
    // Towards the axis with the record reversed: the same ring as from the axis outwards.
    Shell_Material m, r;
    m.kind = 0, m.haunched = 1, m.tA = 2, m.tE = 3;
    r = m;
    Reverse_Shell_Material(&r);
    const double a[3] = {2, 0, 0}, b[3] = {5, 0, 3};
    const std::string out = Facets(m, a, b);
    EXPECT_EQ(Facets(r, b, a), out);
    EXPECT_EQ(out.rfind("4 1 1\n", 0), 0u);
    // Steel 1, reinforced concrete 2, other 4.
    m.kind = 2;
    EXPECT_EQ(Facets(m, a, b).rfind("4 4 1\n", 0), 0u);
    // Off the X-Z plane, or no length in it: nothing.
    const double off[3] = {5, 0.5, 3}, above[3] = {2, 0, 0};
    EXPECT_EQ(Facets(m, a, off), "");
    EXPECT_EQ(Facets(m, off, a), "");
    EXPECT_EQ(Facets(m, a, above), "");
}

// The picture-viewer input gets the rings of the segments in the X-Z plane only.
TEST_F(ShellDraw, PhotoObjectsOfTheShell) {
    Wall(0, 0, 2, 0);
    Model_Line* off = Wall(2, 0, 2, 4);
    off->end->Y = 1;
    Update_Line_End_Coords(off);
    FILE* f = std::tmpfile();
    Write_All_Member_Solids(f);
    std::string text(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    const std::vector<std::string> v = Lines(text);
    ASSERT_EQ(v.size(), 282u * 6);
    // The lid's first inner corner at the axis, 12.5 cm below the middle plane... its start
    // S- = (0 - 0 · d, 0, 0 + 1 · d) with d = 25 cm / 2.
    EXPECT_EQ(v[2].rfind(" 1 0.0000 0.0000 0.1250 ", 0), 0u) << v[2];
}

} // namespace
