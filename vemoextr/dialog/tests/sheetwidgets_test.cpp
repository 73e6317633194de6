// Sheet widgets: value registers, choice sheets, hover display and colour scales.
#include "vemoextr/dialog/sheetwidgets.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "platform/tests/frame_capture.h"

namespace {

using SheetWidgets = SheetTest;

std::string Click(int x, int y) {
    return "press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease " +
           std::to_string(x) + " " + std::to_string(y) + "\n";
}

TEST_F(SheetWidgets, GreyFloatFieldKeepsItsFirstLimitsAndClampsTypedValues) {
    int n = Sheet_With_Area();
    ASSERT_GE(n, 0);
    Add_Escape_Area_to_PS(40, 40, 600, 440, 1, 5);
    Begin_Dlgkit_Sheet(n);
    double v = 1000;
    EXPECT_EQ(Add_Grey_Float_to_View_Area(10, 30, &v, nullptr), 79);
    EXPECT_EQ(Add_Grey_Float_to_View_Area(10, 60, &v, nullptr), 79); // registered already
    double lo = 0, hi = 0;
    ASSERT_EQ(Float_Field_Limits(&v, &lo, &hi), 1);
    EXPECT_EQ(lo, 500.0);
    EXPECT_EQ(hi, 2200.0);
    auto fields = Items_Of_Kind(n, 10);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_STREQ(fields[0]->text, "%8.1f");
    EXPECT_EQ(fields[0]->x1, 17);
    Activate_View_Area(n);
    const struct {
        const char* typed;
        double result;
    } cases[] = {{"3000", 2200}, {"100", 500}, {"750", 750}};
    for (const auto& c : cases) {
        std::string keys;
        for (int i = 0; i < 8; ++i) keys += "key 8\n";
        for (const char* p = c.typed; *p; ++p) keys += std::string("key '") + *p + "'\n";
        Script(Click(40 + 17 + 6, 40 + 30 - 4) + "sleep 30\n" + keys + "key 13\n");
        ASSERT_EQ(Edit_Prop_Sheet(), 5);
        Run_View_Area(n);
        EXPECT_EQ(v, c.result) << c.typed;
    }
    Release_Level_Values();
    EXPECT_EQ(Float_Field_Limits(&v, &lo, &hi), 0);
}

TEST_F(SheetWidgets, IntegerProxiesAreWrittenBackRoundedHalfAwayFromZero) {
    const struct {
        double copy;
        int written;
    } cases[] = {{7.5, 8}, {-2.5, -3}, {2.49, 2}, {-0.4, 0}, {1e3, 1000}};
    for (const auto& c : cases) {
        int32_t field = 5;
        double* copy = Int_Field_Proxy(&field);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(*copy, 5.0);
        EXPECT_EQ(Get_Int_Field(&field), 5);
        *copy = c.copy;
        EXPECT_EQ(Int_Field_Proxy(&field), copy); // the same entry: its integer follows the copy
        EXPECT_EQ(field, c.written);
        *copy = c.copy;
        field = 0;
        EXPECT_EQ(Accept_Level_Values(Dlgkit_Level()), 0);
        EXPECT_EQ(field, c.written) << c.copy;
        EXPECT_EQ(Get_Int_Field(&field), -99999999); // released with the switch on
    }
    int32_t unknown = 3;
    EXPECT_EQ(Get_Int_Field(&unknown), -99999999);
    // Set_Int_Field sets the field and its copy.
    int32_t f = 1;
    double* c = Int_Field_Proxy(&f);
    Set_Int_Field(&f, 42);
    EXPECT_EQ(f, 42);
    EXPECT_EQ(*c, 42.0);
    // With the release switch off the entry stays after the write-back.
    Set_Dlgkit_Release_Switch(0);
    *c = 9.6;
    Accept_Level_Values(Dlgkit_Level());
    EXPECT_EQ(f, 10);
    EXPECT_EQ(Get_Int_Field(&f), 10);
    Set_Dlgkit_Release_Switch(1);
    Release_Level_Values();
    EXPECT_EQ(Get_Int_Field(&f), -99999999);
}

int Positive(double v) {
    return v > 0 ? 0 : 7;
}

TEST_F(SheetWidgets, AcceptDividesScaledValuesAndRunsTheLevelChecks) {
    ASSERT_EQ(Push_Dlgkit_Level(), 1);
    const int level = Dlgkit_Level();
    double share = 0.25;
    Scale_Float_Field(&share, 100); // shown in percent
    EXPECT_EQ(share, 25.0);
    DlgkitLevelItem items[2] = {{Positive, 3.0}, {Positive, -1.0}};
    Set_Dlgkit_Level_Items(level, 2, items);
    EXPECT_EQ(Accept_Level_Values(level), 7); // the second item objects
    EXPECT_EQ(share, 0.25);
    items[1].value = 2;
    EXPECT_EQ(Accept_Level_Values(level), 0);
    EXPECT_EQ(share, 0.25); // divided once only
    Pop_Dlgkit_Level();
    EXPECT_EQ(Dlgkit_Level(), level - 1);
}

TEST_F(SheetWidgets, LevelColoursAndShading) {
    Reset_Value_Levels();
    Init_Level_Palettes();
    const int a0 = Nearest_Color_Index(0, 0, 0), a1 = Nearest_Color_Index(132, 97, 66),
              a2 = Nearest_Color_Index(64, 128, 192);
    EXPECT_EQ(Level_Colour_A(29), a0);
    EXPECT_EQ(Level_Colour_A(30), a1);
    EXPECT_EQ(Level_Colour_A(50), a2);
    EXPECT_EQ(Level_Colour_B(50), Nearest_Color_Index(0, 0, 150));
    EXPECT_EQ(Value_Level_Threshold(2), 50);
    Set_Value_Level_Base(0);
    Set_Value_Level_Step(2.5);
    EXPECT_EQ(Value_Level_Threshold(3), 7); // 7.5 truncated
    Reset_Value_Levels();
    Set_Level_Palette_A(5, 77); // beyond the palette: its last entry
    EXPECT_EQ(Level_Colour_A(1000), 77);
    Init_Level_Palettes();
    // Lightness by hand: (100, 50, 50) has L = 0.294 and S = 1/3; 1.2 L with the same hue and
    // saturation gives (120, 60, 60). Red with equal green and blue keeps its hue.
    int r = 100, g = 50, b = 50;
    Shade_RGB(&r, &g, &b, 20);
    EXPECT_EQ(r, 120);
    EXPECT_EQ(g, 60);
    EXPECT_EQ(b, 60);
    r = 100, g = 50, b = 50;
    Shade_RGB(&r, &g, &b, -100); // lightness 0: black
    EXPECT_EQ(r + g + b, 0);
    r = 10, g = 200, b = 90;
    Shade_RGB(&r, &g, &b, 0);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 200);
    EXPECT_EQ(b, 90);
    EXPECT_EQ(Shade_Colour(Nearest_RGB_Color(100, 50, 50), 20), Nearest_RGB_Color(120, 60, 60));
}

TEST_F(SheetWidgets, ChoiceSheetRowAnswersTheButtonOutsideAndBreak) {
    const char* texts[3] = {"eins", "zwei", "drei"};
    ChoiceSheet cs{100, 100, 200, 200, "Wahl", 30, 20, 3, texts, nullptr};
    // The row: three buttons of 30 with 5 between them, centred in a sheet 111 wide; the
    // buttons stand 10 below the font height.
    const int left = 200 + (111 - 100) / 2, top = 200 + 13 + 10;
    const struct {
        std::string script;
        int answer;
    } cases[] = {{Click(left + 35 + 15, top + 10), 2},
                 {Click(left + 10, top + 10), 1},
                 {Click(10, 10), 99},       // outside the sheet
                 {Click(left - 3, top - 8), 99}, // the sheet beside the buttons
                 {"mouse 10 10\nkey 27\n", -1}}; // Esc off the sheet: the break action n + 1
    for (const auto& c : cases) {
        Script(c.script);
        EXPECT_EQ(Choice_Sheet_Row(cs), c.answer) << c.script;
    }
    // The sheet is gone again; the column sheet answers its buttons too.
    Script(Click(200 + std::max(30 + 16, 30 + 32 + 21) - 8 - 15, 200 + 13 + 10 + 25 + 10));
    EXPECT_EQ(Choice_Sheet_Column(cs), 2);
}

TEST_F(SheetWidgets, HoverTextAppearsAndGoesUnderScriptedMouseMoves) {
    int n = Sheet_With_Area();
    ASSERT_GE(n, 0);
    Activate_Prop_Sheet();
    DlgkitSheetEntry e{0, n, 20, 20, 620, nullptr, nullptr};
    ASSERT_EQ(Push_Dlgkit_Sheet_Entry(&e), 1);
    Begin_Dlgkit_Sheet(n);
    DlgkitHoverText h{};
    h.button = 0;
    h.x0 = 10, h.x1 = 100, h.y0 = 10, h.y1 = 40;
    h.lines = 1;
    std::strcpy(h.line[0], "Hinweis");
    h.width = 80, h.height = 20, h.below = 1;
    Add_Dlgkit_Hover_Text(&h);
    Activate_View_Area(n);
    const uint32_t before = plat::Gfx_Pixel(40 + 55 + 40, 40 + 45 + 10);
    Capture_Frames(dir + "/frames", [&] {
        Set_CallSometimesFunc_to_PS(Show_Hover_Info);
        Script("mouse 90 65\nsleep 300\nmouse 500 400\nsleep 300\n");
        Edit_Prop_Sheet();
        Set_CallSometimesFunc_to_PS(nullptr);
    });
    std::vector<std::string> frames;
    for (const auto& f : std::filesystem::directory_iterator(dir + "/frames"))
        frames.push_back(f.path().string());
    std::sort(frames.begin(), frames.end());
    ASSERT_GE(frames.size(), 2u);
    // The box: 80 x 20 from the middle of the rectangle (55) to the right, 5 below it (45).
    const int bx = 40 + 55, by = 40 + 45;
    const uint32_t frame_rgb = plat::Gfx_Rgb(Nearest_RGB_Color(64, 64, 64));
    int with_box = -1;
    for (size_t i = 0; i < frames.size(); ++i) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(frames[i].c_str());
        const unsigned char* d = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        auto at = [&](int x, int y) {
            return *reinterpret_cast<const uint32_t*>(d + size_t(y) * stride + size_t(x) * 4) & 0xFFFFFFu;
        };
        bool box = at(bx, by) == frame_rgb && at(bx + 79, by + 19) == frame_rgb &&
                   at(bx + 40, by + 10) != frame_rgb;
        if (box && with_box < 0) with_box = int(i);
        cairo_surface_destroy(s);
    }
    EXPECT_GE(with_box, 0); // a frame showed the box
    EXPECT_FALSE(Hover_Box_Shown());   // and it went when the mouse left
    EXPECT_EQ(plat::Gfx_Pixel(bx + 40, by + 10), before);
    Pop_Dlgkit_Sheet_Entry();
}

TEST_F(SheetWidgets, HoverPictureIsDrawnOverItsButtonAndTheNormalPictureComesBack) {
    int n = Sheet_With_Area();
    ASSERT_GE(n, 0);
    Activate_Prop_Sheet();
    Begin_Dlgkit_Sheet(n);
    std::string normal = Bmp("normal.bmp", 20, 20, [](int, int) { return 0x0000FFu; });
    std::string lit = Bmp("lit.bmp", 20, 20, [](int, int) { return 0xFF0000u; });
    DlgkitHoverPicture p{};
    std::strcpy(p.picture, normal.c_str());
    std::strcpy(p.hover_picture, lit.c_str());
    p.x0 = 100, p.y0 = 100, p.x1 = 119, p.y1 = 119;
    p.colour = Nearest_RGB_Color(192, 192, 192);
    Add_Dlgkit_Hover_Picture(&p);
    Activate_View_Area(n);
    msStCu(40 + 110, 40 + 110);
    Show_Hover_Info();
    EXPECT_TRUE(Hover_Picture_Shown());
    EXPECT_EQ(plat::Gfx_Pixel(40 + 110, 40 + 110), 0xFF0000u);
    msStCu(40 + 110, 40 + 115); // still inside: nothing changes
    Show_Hover_Info();
    EXPECT_EQ(plat::Gfx_Pixel(40 + 110, 40 + 110), 0xFF0000u);
    msStCu(400, 400);
    Show_Hover_Info();
    EXPECT_FALSE(Hover_Picture_Shown());
    EXPECT_EQ(plat::Gfx_Pixel(40 + 110, 40 + 110), 0x0000FFu);
}

// A text button's face: one 13-pixel row per line of its text (a line feed breaks the line),
// each line centred, faced before the sheet shows, so that the first frame presented with the
// sheet shows the texts; nothing of a line lies beyond the face, and the screen where the face
// was composed is as it was until the sheet is drawn.
TEST_F(SheetWidgets, ATextButtonShowsItsLinesOnItsFaceInTheFirstFrameOfItsSheet) {
    const std::string frames = dir + "/frames";
    const int black = Nearest_RGB_Color(0, 0, 0);
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    SheetTextButton one{}, two{};
    uint32_t before_activation = 0;
    Capture_Frames(frames, [&] {
        ASSERT_EQ(Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Warnung", 20, 1), 1);
        two = Sheet_Text_Button(150, 150, 10, "Warnung ignorieren,\nRechenlauf starten", black, 180);
        one = Sheet_Text_Button(150, 220, 11, "weiter", black, 96);
        before_activation = plat::Gfx_Pixel(240, 160);
        Activate_Prop_Sheet();
        Undefine_Prop_Sheet();
    });
    EXPECT_EQ(before_activation, 0x0000FFu) << "the screen before the sheet is left as it was";
    const std::vector<std::string> shown = Frame_Files(frames);
    ASSERT_FALSE(shown.empty());
    const Snapshot first(shown.front(), Snapshot::ReadPng{});
    ASSERT_TRUE(first.Ok());
    // The black ink of a row of the face, and beyond the face on that row.
    auto ink = [&](int x0, int x1, int y0, int y1) { return first.Count(0x000000, x0, y0, x1, y1); };
    const int face_x0 = 152, face_x1 = 152 + 179;
    const struct {
        const char* what;
        int y0, y1;
        bool inked;
    } rows[] = {{"first line", 152, 164, true}, {"second line", 165, 177, true}};
    for (const auto& r : rows) {
        EXPECT_GT(ink(face_x0 + 1, face_x1 - 1, r.y0, r.y1), 40) << r.what;
        EXPECT_EQ(ink(face_x1 + 3, 398, r.y0, r.y1), 0) << r.what << " beyond the face";
    }
    // Both lines are centred: their ink starts further right than the face's left edge by
    // about half of what each line leaves free (19 and 18 characters of 8 pixels on 180).
    auto first_ink_x = [&](int y0, int y1) {
        for (int x = face_x0; x <= face_x1; ++x)
            if (ink(x, x, y0, y1) > 0) return x;
        return -1;
    };
    EXPECT_NEAR(first_ink_x(152, 164) - face_x0, (180 - 19 * 8) / 2, 3);
    EXPECT_NEAR(first_ink_x(165, 177) - face_x0, (180 - 18 * 8) / 2, 3);
    // The frame's black lower edge: 17 pixels of face for one line, 30 for two.
    EXPECT_GT(ink(151, 150 + 183, 150 + 33, 150 + 33), 150);
    EXPECT_LT(ink(151, 150 + 183, 150 + 20, 150 + 20), 60); // text, no edge
    EXPECT_GT(ink(151, 150 + 99, 220 + 20, 220 + 20), 80);
    (void)one, (void)two;
}

} // namespace
