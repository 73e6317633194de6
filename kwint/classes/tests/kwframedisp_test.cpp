// The display properties of the frame and shell classes: the sheet run by script ("automatisch"
// greys the scale fields and keeps their values, unpickable points leave the selection, cancel
// keeps everything, the sheet's height by the screen) and the support symbols by their pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kwint/app/kwdisplay.h"
#include "kwint/classes/kwframedisp.h"
#include "kwint/frame/kwbeamloaddraw.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/tests/display_fixture.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

// A wait line of the name holds the script until a field's editor is open.
constexpr const char* Editor_Open = "Editor offen";
bool Locate_Open_Editor(int kind, const char* name, plat::Script_Spot*) {
    return kind == plat::Named_Wait && !std::strcmp(name, Editor_Open) && plat::Script_Editor_Is_Open();
}

class FrameDisplay : public DisplayTest<220> {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        Set_Frame_Display_Imperfection_Scale(0.5);
        if (Point_Pick_Kind() == 0) Init_Points();
        plat::Add_Script_Locator(0, Locate_Open_Editor);
    }
    // The sheet's list scrolled to its end (the scale fields lie below a small screen's sheet).
    static std::string To_The_End() {
        return "mouse " + std::to_string(NPIXEL_X / 2) + " " + std::to_string(NPIXEL_Y / 2) +
               "\nwheel -60\n";
    }
    void TearDown() override {
        plat::Remove_Script_Locator(Locate_Open_Editor);
        Set_Frame_Display_Imperfection_Scale(0.5);
        DisplayTest::TearDown();
    }
};

TEST_F(FrameDisplay, TheSheetIsTheScreenLessNinetyAtMostSixHundredHigh) {
    const struct {
        int screen, height;
    } cases[] = {{1080, 600}, {768, 600}, {691, 600}, {690, 600}, {600, 510}, {480, 390}};
    for (const auto& c : cases)
        EXPECT_EQ(Frame_Display_Sheet_Height(c.screen), c.height) << c.screen;
}

// "automatisch" switched off and on again by its check text: the factors keep the values they
// had (also those set while it was on); cancel leaves every setting as it was.
TEST_F(FrameDisplay, AutomaticSwitchesAndTheFactorsKeepTheirValues) {
    Display().d[Disp_Scale_Point_Loads] = 0.25, Display().d[Disp_Scale_Line_Loads] = 0.125;
    Set_Frame_Display_Imperfection_Scale(0.75);
    Script("sheet Darstellungseigenschaften\n" + To_The_End() + "click \"automatisch\"\nclick \"OK\"\n");
    Edit_Frame_Display_Props();
    EXPECT_EQ(Display().automatic, 0);
    Script("sheet Darstellungseigenschaften\n" + To_The_End() + "click \"automatisch\"\nclick \"OK\"\n");
    Edit_Frame_Display_Props();
    EXPECT_EQ(Display().automatic, 1);
    EXPECT_DOUBLE_EQ(Display().d[Disp_Scale_Point_Loads], 0.25);
    EXPECT_DOUBLE_EQ(Display().d[Disp_Scale_Line_Loads], 0.125);
    EXPECT_DOUBLE_EQ(Frame_Display_Imperfection_Scale(), 0.75);
    Script("sheet Darstellungseigenschaften\nclick \"Punkte\"\n" + To_The_End() +
           "click \"automatisch\"\nclick \"Abbrechen\"\n");
    Edit_Frame_Display_Props();
    EXPECT_EQ(Display().automatic, 1);
    EXPECT_EQ(Display().s[Disp_Select_Points], 1);
    EXPECT_EQ(Log().find("nicht gefunden"), std::string::npos);
}

// The load-ordinate switches of the sheet are the ones the beam-load drawing reads: each check
// text (named in the script's UTF-8) switches its own label kind on.
TEST_F(FrameDisplay, TheOrdinateSwitchesReachTheBeamLoadLabels) {
    const struct {
        const char* text;
        int beam, weight, temperature;
    } cases[] = {{"f\xC3\xBCr Stablasten", 1, 0, 0},
                 {"f\xC3\xBCr Eigengewichtslasten", 0, 1, 0},
                 {"f\xC3\xBCr Temperaturlasten", 0, 0, 1},
                 {"f\xC3\xBCr Knotenlasten", 0, 0, 0}};
    for (const auto& c : cases) {
        Display() = Display_Defaults();
        Script("sheet Darstellungseigenschaften\n" + To_The_End() + "click \"" + c.text +
               "\"\nclick \"OK\"\n");
        Edit_Frame_Display_Props();
        EXPECT_EQ(Beam_Load_Values_Shown(), c.beam) << c.text << Log();
        EXPECT_EQ(Self_Weight_Values_Shown(), c.weight) << c.text;
        EXPECT_EQ(Temperature_Values_Shown(), c.temperature) << c.text;
    }
}

// On a screen of 1024 x 768 the sheet is 600 high: its OK button sits 22 above that bottom.
// There the factor fields show without scrolling; pressed while "automatisch" is on they take
// no input, switched off they do.
TEST_F(FrameDisplay, OnATallScreenTheSheetIs600HighAndAutomaticGreysTheFactors) {
    // The sheet opens where it was left: first once on the small screen's centre (320, 240).
    Script("sheet Darstellungseigenschaften\nclick \"Abbrechen\"\n");
    Edit_Frame_Display_Props();
    QRNSetCreateWindowPos(0, 0, 1024, 768, 0);
    Exit_Grafik_Mode();
    Init_Grafik_Mode();
    ASSERT_EQ(NPIXEL_Y, 768);
    int x0 = 320 - 220, y0 = 240 - 300, x1 = x0 + 440, y1 = y0 + 600;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    ASSERT_EQ(y1 - y0, 600);
    auto click = [](int x, int y) {
        const std::string p = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "press " + p + "release " + p;
    };
    // The field of "für Einzellasten": list item (230, 386) in the area at (x0 + 10, y0 + 36).
    // The keys come once the press was taken: greyed, the field opens no editor and the sheet
    // gets them; switched on, once its editor is open.
    const std::string press = click(x0 + 10 + 230 + 20, y0 + 36 + 386 - 5);
    const std::string keys = "key 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\n"
                             "key '0'\nkey '.'\nkey '2'\nkey '5'\nkey 13\n";
    const std::string ok = click(x1 - 27, y1 - 22);
    Script("sheet Darstellungseigenschaften\n" + press + "wait \"Darstellungseigenschaften\"\n" + keys + ok);
    Edit_Frame_Display_Props();
    const double greyed = Display().d[Disp_Scale_Point_Loads];
    const int automatic_after_first = Display().automatic;
    Script("sheet Darstellungseigenschaften\nclick \"automatisch\"\n" + press + "wait \"" + Editor_Open +
           "\"\n" + keys + ok);
    Edit_Frame_Display_Props();
    const double typed = Display().d[Disp_Scale_Point_Loads];
    const int automatic_after_second = Display().automatic;
    QRNSetCreateWindowPos(0, 0, 640, 480, 0);
    Exit_Grafik_Mode();
    Init_Grafik_Mode();
    EXPECT_EQ(automatic_after_first, 1);
    EXPECT_DOUBLE_EQ(greyed, 0.1);
    EXPECT_EQ(automatic_after_second, 0);
    EXPECT_DOUBLE_EQ(typed, 0.25);
    EXPECT_EQ(Log().find("nicht gefunden"), std::string::npos);
}

TEST_F(FrameDisplay, UnpickablePointsLeaveTheSelection) {
    Model_Point* a = Create_Point(0, 0, 0);
    Model_Point* b = Create_Point(2, 0, 0);
    Select_Point(a);
    Select_Point(b);
    ASSERT_EQ(Count_Selected_Points(), 2);
    // The beams stay pickable: a click on "Punkte" alone.
    Script("sheet Darstellungseigenschaften\nclick \"Punkte\"\nclick \"OK\"\n");
    Edit_Frame_Display_Props();
    EXPECT_EQ(Display().s[Disp_Select_Points], 0);
    EXPECT_EQ(Display().s[Disp_Select_Lines], 1);
    EXPECT_EQ(Count_Selected_Points(), 0);
}

// ---- Support symbols ----

class SupportSymbols : public FrameDisplay {
  protected:
    uint32_t ground = 0;
    void Ground(int r, int g, int b) {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(Nearest_RGB_Color(r, g, b));
        pxRect(0, 0, 399, 399);
        ground = plat::Gfx_Pixel(10, 10);
    }
    // Pixels other than the ground in the box.
    int Drawn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += plat::Gfx_Pixel(x, y) != ground;
        return n;
    }
    int Of(uint32_t colour, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += plat::Gfx_Pixel(x, y) == colour;
        return n;
    }
};

// The node at (200, 200): a held Z puts the triangle under it, a held X beside it; a free node
// gets nothing, nor does any node while supports are not shown.
TEST_F(SupportSymbols, HeldDirectionsGetTheirTriangles) {
    const struct {
        double x, z, r;
        bool below, beside;
    } cases[] = {{0, -1, 0, true, false}, {-1, 0, 0, false, true}, {-1, -1, 0, true, true},
                 {0, 0, 0, false, false}};
    for (const auto& c : cases) {
        Ground(255, 255, 255);
        Draw_Frame_Point_Supports(200, 200, c.x, c.z, c.r);
        const int below = Drawn(192, 204, 208, 224);
        const int beside = Drawn(176, 192, 196, 208) + Drawn(204, 192, 224, 208);
        const int above = Drawn(190, 160, 210, 186);
        EXPECT_EQ(below > 0, c.below) << c.x << " " << c.z;
        EXPECT_EQ(beside > 0, c.beside) << c.x << " " << c.z;
        EXPECT_EQ(above, 0) << c.x << " " << c.z;
    }
    Display().s[Disp_Mark_Point_Supports] = 0;
    Ground(255, 255, 255);
    Draw_Frame_Point_Supports(200, 200, -1, -1, -1);
    EXPECT_EQ(Drawn(150, 150, 250, 250), 0);
}

// A spring on a dark ground shows black with a white outline.
TEST_F(SupportSymbols, SpringsAreOutlinedInWhite) {
    const uint32_t white = plat::Gfx_Rgb(Nearest_RGB_Color(255, 255, 255));
    const uint32_t black = plat::Gfx_Rgb(Nearest_RGB_Color(0, 0, 0));
    const struct {
        double x, z, r;
    } cases[] = {{0, 5, 0}, {5, 0, 0}, {0, 0, 5}};
    for (const auto& c : cases) {
        Ground(0, 0, 160);
        Draw_Frame_Point_Supports(200, 200, c.x, c.z, c.r);
        EXPECT_GT(Of(black, 170, 170, 230, 230), 0) << c.x << c.z << c.r;
        EXPECT_GT(Of(white, 170, 170, 230, 230), 0) << c.x << c.z << c.r;
    }
}

// A clamped rotation: the rotational spring and over it the clamp bar, whose first row is a full
// 16-pixel line from x - 8 to x + 7 at y - 3.
TEST_F(SupportSymbols, AClampShowsTheBarOverTheRotationalSpring) {
    const uint32_t black = plat::Gfx_Rgb(Nearest_RGB_Color(0, 0, 0));
    Ground(255, 255, 255);
    Draw_Frame_Point_Supports(200, 200, 0, 0, -1);
    EXPECT_EQ(Of(black, 192, 197, 207, 197), 16);
    Ground(255, 255, 255);
    Draw_Frame_Point_Supports(200, 200, 0, 0, 3);
    EXPECT_GT(Drawn(170, 170, 230, 230), 0);
    EXPECT_LT(Of(black, 192, 197, 207, 197), 16);
}

} // namespace
