// The frame beam and its section symbol by the pixels of the headless frame: nothing for a
// beam of no length, the thick line between the eccentricities over the system line, the
// springs of a bedded beam at the stations l / k apart, the height band in the material's
// colours, the hinges, and the symbol's box, background and pictures by the section.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/frame/kwframebody.h"
#include "kwint/frame/tests/frame_fixture.h"
#include "kwint/geometry/tests/display_fixture.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/gfx.h"

namespace {

class FrameBody : public DisplayTest<220> {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        Metre_In_Hundred_Pixels();
    }
};

TEST_F(FrameBody, NoLengthDrawsNothing) {
    Show(1, 1);
    Frame_Section s;
    s.bedding = 5000, s.hinges = 3, s.ecc_start = 0.5;
    // Coinciding pixels of a 5 m beam, and a beam of no model length with distinct pixels.
    Draw_Frame_Beam_Body(RED_CI, Line_At_Pixels(5, 100, 100, 100, 100), &s);
    Draw_Frame_Beam_Body(RED_CI, Line_At_Pixels(0, 100, 100, 200, 100), &s);
    EXPECT_EQ(Count(40, 40, 260, 160, white), 221 * 121);
}

TEST_F(FrameBody, ThickLineBetweenTheEccentricities) {
    const uint32_t red = plat::Gfx_Rgb(RED_CI);
    Frame_Section s;
    // Without eccentricities the thick part is the whole line 50 .. 150 on row 100: the seven
    // strokes cover rows 99 to 101, row 99 one pixel wider each side, row 101 not wider.
    Draw_Frame_Beam_Body(RED_CI, Line_At_Pixels(1, 50, 100, 150, 100), &s);
    EXPECT_EQ(Count(0, 100, 300, 100, red), 101 + 2);
    EXPECT_EQ(Count(0, 99, 300, 99, red), 103);
    EXPECT_EQ(Count(0, 101, 300, 101, red), 101);
    EXPECT_EQ(plat::Gfx_Pixel(50, 101), red);
    EXPECT_EQ(Count(0, 98, 300, 98, red) + Count(0, 102, 300, 102, red), 0);
    // 10 m on 100 pixels with 1 m and 2 m eccentricities: the designed part 210 .. 280 (row 200
    // at 210 + 100 * 1 / 10 and 300 - 100 * 2 / 10).
    Draw_Frame_Beam_Body(RED_CI, Line_At_Pixels(10, 200, 200, 300, 200), &s);
    s.ecc_start = 1, s.ecc_end = 2;
    Clear();
    Draw_Frame_Beam_Body(RED_CI, Line_At_Pixels(10, 200, 200, 300, 200), &s);
    EXPECT_EQ(Count(150, 200, 350, 200, red), 101);   // the system line, shifts inside it
    EXPECT_EQ(Count(150, 201, 350, 201, red), 71);    // 210 .. 280
    EXPECT_EQ(plat::Gfx_Pixel(210, 201), red);
    EXPECT_EQ(plat::Gfx_Pixel(209, 201), white);
    EXPECT_EQ(Count(150, 199, 350, 199, red), 73);    // 209 .. 281
    EXPECT_EQ(plat::Gfx_Pixel(208, 199), white);
    // A negative eccentricity leaves its end where it is.
    s.ecc_start = -1, s.ecc_end = 0;
    Clear();
    Draw_Frame_Beam_Body(RED_CI, Line_At_Pixels(10, 200, 200, 300, 200), &s);
    EXPECT_EQ(Count(150, 201, 350, 201, red), 101);
}

TEST_F(FrameBody, BeddingSpringsAtTheStations) {
    const uint32_t spring = Rgb(175, 152, 97);
    Frame_Section s;
    s.bedding = 10000;
    // Spring stems hang two rows under the beam at the stations Pa + i l / k: 15 pixels give
    // k = 2 (7.5 apart), 100 pixels k = 10.
    struct Case {
        int length;
        std::vector<int> stems;
    };
    const Case cases[] = {{15, {50, 57, 65}}, {100, {50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}}};
    for (const Case& c : cases) {
        for (int shown : {0, 1}) {
            Show(0, shown);
            Clear();
            Draw_Frame_Beam_Body(BLACK_CI, Line_At_Pixels(1, 50, 100, 50 + c.length, 100), &s);
            std::set<int> found;
            for (int x = 30; x <= 190; ++x)
                if (plat::Gfx_Pixel(x, 102) == spring) found.insert(x);
            const std::set<int> expected = shown ? std::set<int>(c.stems.begin(), c.stems.end())
                                                 : std::set<int>();
            EXPECT_EQ(found, expected) << c.length << " " << shown;
        }
    }
    // Not bedded: no springs.
    Show(0, 1);
    s.bedding = 0;
    Clear();
    Draw_Frame_Beam_Body(BLACK_CI, Line_At_Pixels(1, 50, 100, 150, 100), &s);
    EXPECT_EQ(Count(30, 90, 190, 130, spring), 0);
}

TEST_F(FrameBody, HeightBandInTheMaterialColours) {
    // 2 m on 200 pixels, heights 40 and 20 cm at 100 pixels a metre: half heights 20 and 10
    // pixels, so the band runs from rows 80 .. 120 at x 50 to 90 .. 110 at x 250, rows 85 ..
    // 115 in the middle.
    struct Case {
        int kind;
        int fill[3], line[3];
    };
    const Case cases[] = {{0, {255, 245, 221}, {255, 232, 170}},
                          {1, {232, 251, 255}, {206, 244, 255}},
                          {2, {228, 250, 228}, {225, 232, 225}}};
    Frame_Section s;
    s.height_start = 40, s.height_end = 20;
    for (const Case& c : cases) {
        s.material_kind = c.kind;
        Show(1, 0);
        Clear();
        Draw_Frame_Beam_Body(BLACK_CI, Line_At_Pixels(2, 50, 100, 250, 100), &s);
        const uint32_t fill = Rgb(c.fill[0], c.fill[1], c.fill[2]);
        const uint32_t line = Rgb(c.line[0], c.line[1], c.line[2]);
        EXPECT_EQ(plat::Gfx_Pixel(150, 87), fill) << c.kind;
        EXPECT_EQ(plat::Gfx_Pixel(150, 113), fill) << c.kind;
        EXPECT_EQ(plat::Gfx_Pixel(150, 84), white) << c.kind;
        EXPECT_EQ(plat::Gfx_Pixel(150, 116), white) << c.kind;
        EXPECT_EQ(plat::Gfx_Pixel(50, 81), line) << c.kind;   // the edge at the start
        EXPECT_EQ(plat::Gfx_Pixel(250, 109), line) << c.kind; // the edge at the end
        EXPECT_EQ(plat::Gfx_Pixel(250, 88), white) << c.kind;
        EXPECT_EQ(plat::Gfx_Pixel(150, 100), black) << c.kind; // the beam over the band
        // The switch off: no band.
        Show(0, 0);
        Clear();
        Draw_Frame_Beam_Body(BLACK_CI, Line_At_Pixels(2, 50, 100, 250, 100), &s);
        EXPECT_EQ(plat::Gfx_Pixel(150, 87), white) << c.kind;
    }
    // Another material has no band.
    s.material_kind = 3;
    Show(1, 0);
    Clear();
    Draw_Frame_Beam_Body(BLACK_CI, Line_At_Pixels(2, 50, 100, 250, 100), &s);
    EXPECT_EQ(Count(40, 70, 260, 97, white), 221 * 28);
}

TEST_F(FrameBody, HingesFiveFromTheDesignedEnds) {
    const uint32_t red = plat::Gfx_Rgb(RED_CI);
    Frame_Section s;
    // 10 m on 100 pixels, 1 m eccentricity at the start: the hinge at 50 + 10 + 5 = 65.
    s.ecc_start = 1;
    for (int code : {0, 1, 2, 3}) {
        s.hinges = code;
        Show(0, 1);
        Clear();
        Draw_Frame_Beam_Body(RED_CI, Line_At_Pixels(10, 50, 100, 150, 100), &s);
        const bool at_start = code == 1 || code == 3, at_end = code == 2 || code == 3;
        // White middle, black ring three rows above.
        EXPECT_EQ(plat::Gfx_Pixel(65, 100), at_start ? white : red) << code;
        EXPECT_EQ(plat::Gfx_Pixel(65, 97), at_start ? black : white) << code;
        EXPECT_EQ(plat::Gfx_Pixel(145, 100), at_end ? white : red) << code;
        EXPECT_EQ(plat::Gfx_Pixel(145, 97), at_end ? black : white) << code;
    }
    // Hidden with the supports.
    s.hinges = 3;
    Show(0, 0);
    Clear();
    Draw_Frame_Beam_Body(RED_CI, Line_At_Pixels(10, 50, 100, 150, 100), &s);
    EXPECT_EQ(plat::Gfx_Pixel(65, 100), red);
    EXPECT_EQ(Count(40, 90, 160, 110, black), 0);
}

TEST_F(FrameBody, PicturesAre23Square) {
    // Every picture holds pixels, none in the 24th column; outline and fill of a pair apart.
    for (int k = 0; k < Frame_Pic_Count; ++k) {
        const unsigned char* p = Frame_Symbol_Picture(k);
        ASSERT_NE(p, nullptr);
        int set = 0;
        for (int r = 0; r < 23; ++r) {
            EXPECT_EQ(p[3 * r + 2] & 1, 0) << k;
            set += p[3 * r] | p[3 * r + 1] | p[3 * r + 2];
        }
        EXPECT_GT(set, 0) << k;
    }
    for (int pair = 0; pair < Frame_Pic_Pairs; ++pair) {
        const unsigned char* o = Frame_Symbol_Picture(2 * pair);
        const unsigned char* f = Frame_Symbol_Picture(2 * pair + 1);
        for (int i = 0; i < 69; ++i) EXPECT_EQ(o[i] & f[i], 0) << pair;
    }
    // The 22 pairs differ from each other.
    for (int a = 0; a < 2 * Frame_Pic_Pairs; a += 2)
        for (int b = a + 2; b < 2 * Frame_Pic_Pairs; b += 2)
            EXPECT_NE(std::memcmp(Frame_Symbol_Picture(a), Frame_Symbol_Picture(b), 69), 0) << a << " " << b;
    EXPECT_EQ(Frame_Symbol_Picture(49), nullptr);
}

class FrameSymbol : public FrameBody {
  protected:
    // The line's pixels (100, 100) - (150, 140): box from (114, 109) to (137, 132).
    static constexpr int x0 = 114, y0 = 109;
    Model_Line* line = nullptr;
    void SetUp() override {
        FrameBody::SetUp();
        line = Line_At_Pixels(5, 100, 100, 150, 140);
    }
    std::vector<uint32_t> Draw(const Frame_Section& s) {
        Clear();
        Draw_Frame_Section_Symbol(line, &s);
        std::vector<uint32_t> px;
        for (int y = y0 - 1; y <= y0 + 24; ++y)
            for (int x = x0 - 1; x <= x0 + 24; ++x) px.push_back(plat::Gfx_Pixel(x, y));
        return px;
    }
    static uint32_t At(int dx, int dy) { return plat::Gfx_Pixel(x0 + dx, y0 + dy); }
};

TEST_F(FrameSymbol, BoxFramedInBlack) {
    Frame_Section s; // IPE 300 of the defaults
    Draw(s);
    EXPECT_EQ(At(0, 0), black);
    EXPECT_EQ(At(23, 0), black);
    EXPECT_EQ(At(0, 23), black);
    EXPECT_EQ(At(23, 23), black);
    EXPECT_EQ(At(12, 23), black);
    EXPECT_EQ(At(1, 1), white);
    EXPECT_EQ(At(22, 22), white);
    EXPECT_EQ(At(-1, -1), white); // outside
    EXPECT_EQ(At(24, 24), white);
}

TEST_F(FrameSymbol, FlatBarLetterShowsSteelShapeEight) {
    const uint32_t steel = Rgb(128, 192, 192);
    Frame_Section profile;
    profile.material_kind = 1, profile.section_source = 0, profile.series = 'F';
    const std::vector<uint32_t> by_letter = Draw(profile);
    // The flat bar of the pictures: columns 8 .. 14, rows 3 .. 19; outlined in black.
    EXPECT_EQ(At(11, 11), steel);
    EXPECT_EQ(At(8, 11), black);
    EXPECT_EQ(At(14, 11), black);
    EXPECT_EQ(At(11, 3), black);
    EXPECT_EQ(At(7, 11), white);
    EXPECT_EQ(At(15, 11), white);
    Frame_Section typified = frametest::Typified(1, 8, {{0, 20}, {3, 10}});
    EXPECT_EQ(Draw(typified), by_letter);
    // Another letter of a profile: yellow with the red cross.
    profile.series = 'Q';
    Draw(profile);
    EXPECT_EQ(At(1, 1), plat::Gfx_Rgb(YELLOW_CI));
    EXPECT_EQ(At(11, 11), plat::Gfx_Rgb(RED_CI));
}

TEST_F(FrameSymbol, BackgroundByTheAdmissibility) {
    const uint32_t yellow = plat::Gfx_Rgb(YELLOW_CI), red = plat::Gfx_Rgb(RED_CI);
    const uint32_t concrete = Rgb(120, 120, 140), steel = Rgb(128, 192, 192);
    // A concrete ring whose inner diameter reaches the outer one: its circle on yellow.
    Frame_Section ring = frametest::Typified(2, 3, {{1, 30}, {6, 30}});
    Draw(ring);
    EXPECT_EQ(At(1, 1), yellow);
    EXPECT_EQ(At(11, 11), concrete);
    EXPECT_EQ(At(11, 3), black);
    // A concrete shape the symbols do not know: the red cross, on yellow.
    Frame_Section odd = frametest::Typified(2, 3, {{1, 30}, {6, 20}});
    odd.concrete_shape = 7;
    Draw(odd);
    EXPECT_EQ(At(1, 1), yellow);
    EXPECT_EQ(At(11, 11), red);
    EXPECT_EQ(At(4, 4), red);
    EXPECT_EQ(At(11, 4), yellow);
    // Inner 20: the circle picture on white.
    ring.start[6] = ring.end[6] = 20;
    Draw(ring);
    EXPECT_EQ(At(1, 1), white);
    EXPECT_EQ(At(11, 11), concrete);
    EXPECT_EQ(At(11, 3), black);
    // Values entered: the values picture in the material's colour, yellow without A.
    Frame_Section values;
    values.material_kind = 1, values.section_source = 3;
    values.start[9] = values.end[9] = 20, values.start[10] = values.end[10] = 500;
    Draw(values);
    EXPECT_EQ(At(1, 1), white);
    EXPECT_EQ(At(5, 4), steel);
    values.material_kind = 0;
    Draw(values);
    EXPECT_EQ(At(5, 4), plat::Gfx_Rgb(MENUE_CI));
    values.start[9] = values.end[9] = 0;
    Draw(values);
    EXPECT_EQ(At(1, 1), yellow);
    // Another material: values in black, yellow without an E-modulus.
    values.material_kind = 3, values.start[9] = values.end[9] = 20, values.e_modulus = 30000;
    Draw(values);
    EXPECT_EQ(At(1, 1), white);
    EXPECT_EQ(At(5, 4), black);
    values.e_modulus = 0;
    Draw(values);
    EXPECT_EQ(At(1, 1), yellow);
}

TEST_F(FrameSymbol, ImportedSectionByItsKind) {
    const uint32_t yellow = plat::Gfx_Rgb(YELLOW_CI), red = plat::Gfx_Rgb(RED_CI);
    QImport thin{};
    thin.kind = 1;
    Frame_Section s;
    s.section_source = 2, s.imported = &thin;
    struct Case {
        int kind;
        uint32_t fill, background;
    };
    const Case cases[] = {{1, Rgb(128, 192, 192), white},
                          {2, plat::Gfx_Rgb(Nearest_Color_Index(200, 200, 170)), yellow},
                          {0, plat::Gfx_Rgb(Nearest_Color_Index(229, 175, 113)), yellow},
                          {3, white, white}};
    for (const Case& c : cases) {
        s.material_kind = c.kind;
        Draw(s);
        EXPECT_EQ(At(1, 1), c.background) << c.kind;
        EXPECT_EQ(At(4, 10), black) << c.kind; // the angle's outline
        EXPECT_EQ(At(7, 10), c.fill) << c.kind; // its fill
        EXPECT_EQ(At(14, 10), red) << c.kind;   // the arrow
    }
    s.imported = nullptr;
}

TEST_F(FrameSymbol, TheLineDrawingOfTheFrameUsesBothDrawings) {
    // A 2 m beam of the plane frame drawn by the line drawing, with the section symbol chosen.
    Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Delete_All_Lines();
    Model_Point* a = Create_Point(0, 0, 0);
    Model_Line* l = Create_Line_Between_Points(a, Create_Point(2, 0, 0));
    ASSERT_NE(l->section, nullptr);
    Camera() = Camera_State();
    Setup_3D_Camera();
    Pixel_Scale(320, 240);
    Project_All_Points();
    Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Display().s[Disp_Line_Symbols] = 4;
    Clear();
    Free_Draw_Queue();
    Queue_Draw_Line_Objects(1);
    Flush_Draw_Queue(nullptr);
    int ax, ay, bx, by;
    Get_Point_Pixel(l->start, &ax, &ay);
    Get_Point_Pixel(l->end, &bx, &by);
    ASSERT_GT(std::abs(bx - ax) + std::abs(by - ay), 40);
    EXPECT_EQ(ax, l->spx);
    EXPECT_EQ(bx, l->epx);
    const int x = (ax + bx) / 2 - 11, y = (ay + by) / 2 - 11;
    // The default IPE 300 about y: the I pair on white, the web's middle in the steel colour.
    EXPECT_EQ(plat::Gfx_Pixel(x, y), black);
    EXPECT_EQ(plat::Gfx_Pixel(x + 23, y + 23), black);
    EXPECT_EQ(plat::Gfx_Pixel(x + 1, y + 1), white);
    EXPECT_EQ(plat::Gfx_Pixel(x + 11, y + 11), Rgb(128, 192, 192));
    // Without the symbol and with the first metre eccentric: near the start only the system line.
    Display().s[Disp_Line_Symbols] = 0;
    l->section->ecc_start = 1;
    Clear();
    Free_Draw_Queue();
    Queue_Draw_Line_Objects(1);
    Flush_Draw_Queue(nullptr);
    // The line is flatter than 45 degrees: a column across it holds one pixel of the system
    // line a quarter from the start, three of the thick line a quarter from the end.
    ASSERT_GT(std::abs(bx - ax), std::abs(by - ay));
    auto column = [](int x, int y) { return 7 - Count(x, y - 3, x, y + 3, white); };
    EXPECT_EQ(column((3 * ax + bx) / 4, (3 * ay + by) / 4), 1);
    EXPECT_EQ(column((ax + 3 * bx) / 4, (ay + 3 * by) / 4), 3);
}

} // namespace
