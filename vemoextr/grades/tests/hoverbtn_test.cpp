#include "vemoextr/grades/hoverbtn.h"

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/grades/sheetfields.h"
#include "vemoextr/grades/hintpanel.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "platform/tests/frame_capture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Hover : public SheetTest {
  protected:
    int n = -1;
    void SetUp() override {
        SheetTest::SetUp();
        unsetenv("EXEC");
        n = Sheet_With_Area();
        ASSERT_GE(n, 0);
    }
    void TearDown() override {
        while (Dlgkit_Sheet_Entry_Count() > 0) Pop_Hover_View();
        Begin_Dlgkit_Sheet(-1);
        SheetTest::TearDown();
    }
    void Register() {
        ASSERT_EQ(Push_Hover_View(0, n, 20, 20, 620, 460, nullptr, nullptr), 1);
        Begin_Dlgkit_Sheet(n);
    }
};

TEST_F(Hover, CommentsSplitIntoLinesOf99) {
    Register();
    double v = 1;
    Plain_Float_Field(10, 30, &v, 8, 2, nullptr);
    const std::string text(230, 'x');
    Add_Comment(text.c_str(), 0, 1);
    ASSERT_EQ(Dlgkit_Hover_Text_Count(), 1);
    const DlgkitHoverText* e = Dlgkit_Hover_Text(0);
    ASSERT_EQ(e->lines, 3);
    EXPECT_EQ(std::string(e->line[0]).size(), 99u);
    EXPECT_EQ(std::string(e->line[1]).size(), 99u);
    EXPECT_EQ(std::string(e->line[2]).size(), 32u);
    EXPECT_EQ(e->height, 3 * 12 + 6);
    EXPECT_EQ(e->width, 99 * 8 + 3 + 6); // the small font: 8 pixels a character
    EXPECT_EQ(e->x0, 10);
    EXPECT_EQ(e->x1, 10 + 79);
    // Line feeds end lines; beyond the fifth line the text is dropped.
    Add_Comment("a\nbb\nc\nd\ne\nf", 3, 0);
    ASSERT_EQ(Dlgkit_Hover_Text_Count(), 2);
    EXPECT_EQ(Dlgkit_Hover_Text(1)->lines, 5);
    EXPECT_STREQ(Dlgkit_Hover_Text(1)->line[1], "bb");
    EXPECT_EQ(Dlgkit_Hover_Text(1)->alignment, 3);
    // None on an item of state 0.
    int32_t zero = 0;
    Plain_Float_Field(10, 60, &v, 8, 2, &zero);
    Add_Comment("grau", 0, 1);
    EXPECT_EQ(Dlgkit_Hover_Text_Count(), 2);
    // Nor while hovering is off.
    Pop_Hover_View();
    EXPECT_EQ(Hover_Active(), 0);
    Plain_Float_Field(10, 90, &v, 8, 2, nullptr);
    Add_Comment("aus", 0, 1);
    EXPECT_EQ(Dlgkit_Hover_Text_Count(), 2);
    // A view area the kit's one-register sheet registered hovers too.
    DlgkitSheetEntry kit{0, n, 20, 20, 620, nullptr, nullptr};
    ASSERT_EQ(Push_Dlgkit_Sheet_Entry(&kit), 1);
    EXPECT_EQ(Hover_Active(), 1);
    Add_Comment("an", 0, 1);
    EXPECT_EQ(Dlgkit_Hover_Text_Count(), 3);
    Pop_Dlgkit_Sheet_Entry();
}

TEST_F(Hover, TwentyViewsAtMost) {
    for (int i = 0; i < DLGKIT_SHEET_ENTRIES; ++i)
        EXPECT_EQ(Push_Hover_View(0, n, 0, 0, 10, 10, nullptr, nullptr), 1);
    EXPECT_EQ(Push_Hover_View(0, n, 0, 0, 10, 10, nullptr, nullptr), 0);
    EXPECT_EQ(Dlgkit_Sheet_Entry_Count(), DLGKIT_SHEET_ENTRIES);
    EXPECT_EQ(Call_Allways_Function_Active(), 1);
    for (int i = 0; i < DLGKIT_SHEET_ENTRIES; ++i) Pop_Hover_View();
    EXPECT_EQ(Hover_Active(), 0);
    EXPECT_EQ(Call_Allways_Function_Active(), 0);
}

TEST_F(Hover, AScriptedRestShowsTheBoxAndAMoveAwayRestores) {
    Register();
    Activate_Prop_Sheet();
    double v = 1;
    Plain_Float_Field(10, 30, &v, 8, 2, nullptr); // the item (10, 17)-(89, 35)
    Add_Comment("Kommentar", 0, 1);
    Activate_View_Area(n);
    // The box: from the item's middle (49) to the right, 5 pixels below it (40); 9 * 8 + 3 + 6
    // wide and 18 high.
    const int bx = 40 + 49, by = 40 + 40, bw = 9 * 8 + 9, bh = 18;
    const uint32_t before = plat::Gfx_Pixel(bx + 20, by + 9);
    Capture_Frames(dir + "/frames", [&] {
        Script("mouse 90 65\nsleep 300\nmouse 500 400\nsleep 300\n");
        Edit_Prop_Sheet();
    });
    std::vector<std::string> frames;
    for (const auto& f : std::filesystem::directory_iterator(dir + "/frames"))
        frames.push_back(f.path().string());
    std::sort(frames.begin(), frames.end());
    const uint32_t frame_rgb = 0x404040, white = 0xFFFFFF;
    bool shown = false;
    for (const std::string& f : frames) {
        Snapshot png(f, Snapshot::ReadPng{});
        if (png.Ok() && png.At(bx, by) == frame_rgb && png.At(bx + bw - 1, by + bh - 1) == frame_rgb &&
            png.At(bx + bw - 2, by + 1) == white)
            shown = true;
    }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Hover_Box_Shown());
    EXPECT_EQ(plat::Gfx_Pixel(bx + 20, by + 9), before);
}

TEST_F(Hover, ImportButtonInactiveWithoutTheSelectionTool) {
    Begin_Dlgkit_Sheet(n);
    int result = 0;
    int32_t on = 1;
    const int w = Import_From_Component_Button(10, 40, nullptr, 7, &result, &on);
    auto pictures = Items_Of_Kind(n, 3);
    ASSERT_EQ(pictures.size(), 1u); // the family picture
    EXPECT_NE(std::string(pictures[0]->text).find("SniQ7.bmp"), std::string::npos);
    const int label = Markup_Text_Width("Lagergr\x94\xE1" "en importieren aus ");
    EXPECT_EQ(pictures[0]->x1, 10 + label);
    EXPECT_EQ(pictures[0]->y1, 28);
    auto buttons = Items_Of_Kind(n, 18);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(*buttons[0]->active, 0); // no KORBIX.exe below EXEC
    EXPECT_EQ(buttons[0]->font, 7);
    const int end = 10 + label + 21 + Markup_Text_Width("Programmen ...");
    EXPECT_EQ(buttons[0]->x1, end + 3);
    EXPECT_EQ(w, end + 54 - 10);
    // With the tool below EXEC the button takes the caller's state.
    std::ofstream(dir + "/KORBIX.exe") << "x";
    setenv("EXEC", dir.c_str(), 1);
    Import_From_Component_Button(10, 80, nullptr, 7, &result, &on);
    EXPECT_EQ(*Items_Of_Kind(n, 18)[1]->active, 1);
    unsetenv("EXEC");
    // Without the caller's state: "Q7-" in grey and no picture.
    int32_t off = 0;
    Import_From_Component_Button(10, 120, nullptr, 7, &result, &off);
    EXPECT_EQ(Items_Of_Kind(n, 3).size(), 2u); // only the two of the calls before
    EXPECT_EQ(*Items_Of_Kind(n, 18)[2]->active, 0);
}

TEST_F(Hover, TextButtonsCentreTheirText) {
    Begin_Dlgkit_Sheet(n);
    int hit = 0;
    EXPECT_EQ(Add_Text_Button(n, 10, 40, 100, 0, 0, "OK", 5, &hit, nullptr), 0); // hovering off
    Register();
    EXPECT_EQ(Add_Text_Button(n, 110, 40, 100, 0, 1, "OK", 5, &hit, nullptr), 100);
    auto texts = Items_Of_Kind(n, 1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->x1, 10 + (99 - (16 + 3)) / 2); // right edge at 110
    EXPECT_EQ(texts[0]->y1, 54);
    EXPECT_EQ(Items_Of_Kind(n, 12).size(), 1u); // the click area
    EXPECT_EQ(Items_Of_Kind(n, 2).size(), 4u);  // the frame
    ASSERT_EQ(Dlgkit_Hover_Picture_Count(), 1);
    EXPECT_STREQ(Dlgkit_Hover_Picture(0)->hover_picture, "TextButtonBg_ro.bmp");
    int32_t off = 0;
    Add_Text_Button(n, 10, 80, 100, 2, 0, "", 5, &hit, &off);
    EXPECT_EQ(Items_Of_Kind(n, 12).size(), 1u);
    EXPECT_STREQ(Dlgkit_Hover_Picture(1)->hover_picture, "TextButtonBgInaktive_ro.bmp");
    EXPECT_EQ(Dlgkit_Hover_Picture(1)->y0, 62);
}

// The buttons' pictures from the program folder, in the look of their state: the pixels of the
// drawn pictures where they are not transparent, the view area's ground where they are.
TEST_F(Hover, TheButtonPicturesComeFromTheProgramFolder) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/vemoextr/grades", 1);
    plat::Reset_Current_Object();
    Begin_Dlgkit_Sheet(n);
    int result = 0;
    int32_t on = 1, off = 0;
    Explorer_Button(10, 10, 5, &result, &on);
    Explorer_Button(60, 10, 6, &result, &off);
    Delete_Collectives_Button(10, 80, "weg", 7, &result, &on);
    Import_From_File_Button(10, 160, nullptr, 8, &result, &on);
    int32_t flags[4] = {1, 0, 1, 1}; // one hint switched off: the button is active
    Hint_Reactivation_Panel(n, flags, 400);
    Activate_Prop_Sheet();
    Activate_View_Area(n);
    auto at = [](int x, int y) { return plat::Gfx_Pixel(40 + x, 40 + y); };
    auto any = [&](uint32_t rgb, int x0, int y0, int x1, int y1) {
        int found = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) found += at(x, y) == rgb;
        return found;
    };
    const uint32_t ground = at(300, 300);
    // The file-search button: the yellow folder active, grey inactive; its corner transparent.
    EXPECT_EQ(at(10 + 6, 10 + 20), 0xEFC800u);
    EXPECT_EQ(at(60 + 6, 10 + 20), 0xE1E1E1u);
    EXPECT_EQ(at(10 + 1, 10 + 1), ground);
    EXPECT_EQ(at(10 + 36, 10 + 2), ground);
    // Delete: the red cross on its transparent light blue; the file button: the blue arrow.
    EXPECT_GT(any(0xD20000u, 10 + 23, 80 + 16, 10 + 27, 80 + 20), 0);
    EXPECT_EQ(at(10 + 2, 80 + 2), ground);
    int arrow = 0;
    for (int x = 100; x < 400; ++x) arrow += at(x, 160 - 16 + 17) == 0x0040C8u;
    EXPECT_GT(arrow, 10);
    // The hint panel's button at ((400 - 212) / 2, 130): its face and its blue frame.
    EXPECT_EQ(at(94 + 100, 130 + 10), 0xEBF2FAu);
    EXPECT_EQ(at(94, 130 + 10), 0x0040C8u);
    // Every hint on: the button inactive, its face grey.
    Close_All_View_Areas();
    n = Init_View_Area(40, 40, 600, 440, 0, 0);
    ASSERT_GE(n, 0);
    int32_t all_on[4] = {1, 1, 1, 1};
    Hint_Reactivation_Panel(n, all_on, 400);
    Activate_View_Area(n);
    EXPECT_EQ(at(94 + 100, 130 + 10), 0xE1E1E1u);
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

} // namespace

namespace {

// Picture and text buttons by name in the event script: a picture click area by its hover
// comment (either line or both joined) and by its hint, a text button and a framed text button
// by the text on their face; an inactive text button has no click area, so its name presses
// nothing and the script is given up.
TEST_F(Hover, ScriptsPressPictureButtonsByName) {
    Register();
    Add_Escape_Area_to_PS(40, 40, 600, 440, 1, 5);
    int hit = 0;
    int32_t on = 1, off = 0;
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Picture_Click_Area(n, 10, 40, 51, 36, 0, 0, "", "", -1, 3, &hit, &on);
    Add_Comment("Werte aus ASCII-Datei\nimportieren", 0, 1);
    Add_Text_Button(n, 100, 40, 80, 0, 0, "Weiter", 4, &hit, &on);
    Add_Framed_Text_Button(n, 200, 40, 80, 0, 0, black, black, "Pr\x81" "fen", 6, &hit, &on);
    Add_Picture_Click_Area(n, 300, 40, 30, 30, 0, 0, "", "", -1, 8, &hit, &on);
    Set_Last_Click_Area_Hint(n, "Bild", 0, black, 0);
    Add_Text_Button(n, 100, 100, 80, 0, 0, "Gesperrt", 9, &hit, &off);
    Activate_Prop_Sheet();
    Activate_View_Area(n);
    const struct {
        const char* line;
        int value;
    } cases[] = {
        {"click \"Werte aus ASCII-Datei importieren\"\n", 3},
        {"click importieren\n", 3},
        {"click Weiter\n", 4},
        {"click \"Pr\xC3\xBC" "fen\"\n", 6}, // UTF-8 in the script
        {"click Bild\n", 8},
    };
    for (const auto& c : cases) {
        hit = 0;
        Script(c.line);
        ASSERT_EQ(Edit_Prop_Sheet(), 5) << c.line;
        EXPECT_EQ(Run_View_Area(n), 1) << c.line;
        EXPECT_EQ(hit, c.value) << c.line;
    }
    // The press lands in the middle of the button: the text button's rectangle is
    // (100, 40)-(179, 58) in the area, the area's origin at (40, 40).
    Script("click Weiter\n");
    ASSERT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(M_XPOS, 40 + (100 + 179) / 2);
    EXPECT_EQ(M_YPOS, 40 + (40 + 58) / 2);
    Run_View_Area(n);
    hit = 0;
    Script("click Gesperrt\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 0); // given up: the script has nothing more
    EXPECT_EQ(hit, 0);
}

} // namespace
