// The button faces of the editing sheets from the pictures of the program folder: in a frame that
// the sheet showed, each active button holds the cell of its code whole, at the button's corner;
// the point sheet's bar changes with a current load case, the arc sheet shows its sketch.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwarcsheet.h"
#include "kwint/geometry/kwlinesheet.h"
#include "kwint/geometry/kwpointedit.h"
#include "kwint/geometry/kwpolyline.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/geometry/tests/picture_probe.h"
#include "vemowin/gfx.h"

namespace {

constexpr uint32_t kGrey = 0xC0C0C0u;

class SheetFaces : public LineTest {
  protected:
    const std::string pictures = SUITE_SOURCE_DIR "/kwint/data/pictures/";
    int runs = 0;
    void SetUp() override {
        LineTest::SetUp();
        setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
        plat::Reset_Current_Object();
    }
    void TearDown() override {
        unsetenv("VEMO_PROGRAMPATH");
        plat::Reset_Current_Object();
        Chooser().load_image_key = 0;
        Set_View_Mode(0);
        LineTest::TearDown();
    }
    // The frames shown while the command ran, in a folder of their own.
    template <class F> std::string Frames_Of(F run) {
        return Capture_Frames(dir + "/frames" + std::to_string(runs++), run);
    }
    static int X0(int w) { return NPIXEL_X / 2 - w / 2; }
    static int Y0(int h) { return NPIXEL_Y / 2 - h / 2; }
};

} // namespace

// "Individueller Punkt" of the folded plate: the five buttons 36 pixels apart from (8, 41) with
// the cells 0 .. 4 of ipntbuts.bmp, and of ipntbutl.bmp while a load case is current.
TEST_F(SheetFaces, ThePointSheetTakesItsBarByTheLayer) {
    Model_Point* p = Create_Point(1, 2, 3);
    for (const char* name : {"ipntbuts.bmp", "ipntbutl.bmp"}) {
        const bool load = std::string(name) == "ipntbutl.bmp";
        Chooser().load_image_key = load ? 7 : 0;
        const Picture_File bar = Read_Bmp(pictures + name);
        ASSERT_EQ(bar.h, 28) << name;
        const std::string png = Frames_Of([&] {
            Script("sheet Individueller Punkt\nsleep 100\nclick \"Ende\"\n");
            Edit_Individual_Point(p);
        });
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(Frames_Show_Cell(png, bar, 36, 28, 28, k, X0(272) + 8 + 36 * k, Y0(355) + 41, kGrey))
                << name << " button " << k;
        // The other bar's second cell (mesh density or point loads) is not on the second button.
        const Picture_File other = Read_Bmp(pictures + (load ? "ipntbuts.bmp" : "ipntbutl.bmp"));
        EXPECT_FALSE(Frames_Show_Cell(png, other, 36, 28, 28, 1, X0(272) + 44, Y0(355) + 41, kGrey)) << name;
    }
}

// "Individuelle Linienbearbeitung" of the folded plate: the property row from (12, 55) and the
// modelling row from (12, 361), 38 pixels apart, each active button with the cell of its code
// (codes 1, 2, 3, 9, 4, 5, 6, 8 the cells 0 .. 7, codes 11 .. 18 the cells 8 .. 15).
TEST_F(SheetFaces, TheLineSheetButtonsShowTheCellsOfTheirCodes) {
    Model_Line* l = Line(Create_Point(0, 0, 0), Create_Point(4, 0, 0));
    const Picture_File bar = Read_Bmp(pictures + "ilinbuts.bmp");
    ASSERT_EQ(bar.w, 38 * 25 + 30);
    const std::string png = Frames_Of([&] {
        Script("sheet Individuelle Linienbearbeitung\nsleep 100\nkey 27\n");
        Edit_Individual_Line(l);
    });
    const int properties[8] = {1, 2, 3, 9, 4, 5, 6, 8};
    int checked = 0;
    for (int k = 0; k < 8; ++k) {
        if (Line_Sheet_Button_State(l, properties[k]) == 1) {
            ++checked;
            EXPECT_TRUE(Frames_Show_Cell(png, bar, 38, 30, 30, k, X0(340) + 12 + 38 * k, Y0(433) + 55, kGrey))
                << "code " << properties[k];
        }
        if (Line_Sheet_Button_State(l, 11 + k) == 1) {
            ++checked;
            EXPECT_TRUE(Frames_Show_Cell(png, bar, 38, 30, 30, 8 + k, X0(340) + 12 + 38 * k, Y0(433) + 361, kGrey))
                << "code " << 11 + k;
        }
    }
    EXPECT_GE(checked, 10);
    // A cell of another code is not on the first property button.
    EXPECT_FALSE(Frames_Show_Cell(png, bar, 38, 30, 30, 7, X0(340) + 12, Y0(433) + 55, kGrey));
}

// The arc sheet of an arc in the 3D view: "umschalten" with the first cell of circbuts.bmp at
// (11, 36), the sketch circdef.bmp at (272, 74); the line groups' cancel button with the fourth
// cell of lingroupbuts.bmp.
TEST_F(SheetFaces, TheArcSheetAndTheLineGroupsShowTheirPictures) {
    const double n[4] = {0, 0, 1, 0};
    Model_Line* l = Arc_Line(n, 0, 0, 4, 0, 0.25);
    const Picture_File buttons = Read_Bmp(pictures + "circbuts.bmp");
    const Picture_File sketch = Read_Bmp(pictures + "circdef.bmp");
    ASSERT_EQ(sketch.w, 110);
    const std::string png = Frames_Of([&] {
        Script("sheet Kreisbogendefinition [Linie " + std::to_string(l->number) + "]\nsleep 100\nkey 27\n");
        Edit_Arc_Definition(l, l->arc);
    });
    EXPECT_TRUE(Frames_Show_Cell(png, buttons, 34, 28, 24, 0, X0(392) + 11, Y0(207) + 36, kGrey));
    EXPECT_TRUE(Frames_Show_Cell(png, sketch, 0, 110, 120, 0, X0(392) + 272, Y0(207) + 74, kGrey));
    const Picture_File groups = Read_Bmp(pictures + "lingroupbuts.bmp");
    const std::string png2 = Frames_Of([&] {
        Script("sheet Liniengruppen\nsleep 100\nkey 27\n");
        EXPECT_EQ(Choose_Line_Group_Kind(l, NPIXEL_X / 2, NPIXEL_Y / 2), 0);
    });
    bool shown = false;
    for (const auto& f : std::filesystem::directory_iterator(png2)) {
        Snapshot shot(f.path().string(), Snapshot::ReadPng{});
        shown |= shot.Ok() && Shows(shot, groups, 120, 0, 147, 23, kGrey);
    }
    EXPECT_TRUE(shown);
}

// The polyline panel: options, help and end from (4, 246) of the panel, 32 pixels apart, with the
// three cells of polybuts.bmp; the picture of the increments at its top.
TEST_F(SheetFaces, ThePolylinePanelShowsItsPictures) {
    const Picture_File bar = Read_Bmp(pictures + "polybuts.bmp");
    const Picture_File top = Read_Bmp(pictures + "poly_xy.bmp");
    ASSERT_EQ(bar.h, 22);
    Open_Polyline_Panel();
    const int x0 = NPIXEL_X - 106, y0 = 44;
    for (int k = 0; k < 3; ++k) {
        int ink = 0, equal = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 26; ++x) {
                const uint32_t c = bar.At(32 * k + x, y);
                if (c == kGrey) continue;
                ++ink;
                equal += plat::Gfx_Pixel(x0 + 4 + 32 * k + x, y0 + 246 + y) == c;
            }
        EXPECT_GT(ink, 10) << k;
        EXPECT_EQ(equal, ink) << k;
    }
    int ink = 0, equal = 0;
    for (int y = 0; y < top.h; ++y)
        for (int x = 0; x < top.w; ++x) {
            const uint32_t c = top.At(x, y);
            if (c == 0xFF00FFu) continue;
            ++ink;
            equal += plat::Gfx_Pixel(x0 + 2 + x, y0 + 2 + y) == c;
        }
    EXPECT_GT(ink, 50);
    EXPECT_EQ(equal, ink);
    Close_Polyline_Panel();
}
