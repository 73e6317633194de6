// The print sheet "Drucken" of the table and line-graphic windows and their window-kind list.
#include "talmurix/app/tlx_topbar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/app/tests/tlx_sheet_script.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

class PrintChoiceSheet : public SheetTest {
protected:
    int x0 = 0, y0 = 0;
    void SetUp() override {
        SheetTest::SetUp();
        Compute_Screen_Layout();
        PixelPoint o;
        Top_Bar_Button_Origin(&o, 0);
        // Under the first top-bar button, kept inside the sheet area.
        x0 = std::max<int>(o.x, Screen_Layout.Sheet_Area.x0), y0 = o.y + 35;
    }
    std::string Button(int b) { return Script_Click(x0 + 4 + 36 * (b - 4) + 14, y0 + 4 + 12); }
};

TEST_F(PrintChoiceSheet, LeftOnlyThroughItsButtonsAndTheCursorOnTheLastOne) {
    int last = 4;
    // A click on the sheet beside the buttons and a key go on editing; then "im Viewer".
    Script(Script_Click(x0 + 148, y0 + 33) + "key 'a'\n" + Button(5));
    EXPECT_EQ(Print_Choice_Sheet(&last), 5);
    EXPECT_EQ(last, 5);
    // The next opening puts the cursor on the second button.
    Script("");
    Print_Choice_Sheet(&last);
    EXPECT_EQ(M_XPOS, x0 + 59);
    EXPECT_EQ(M_YPOS, y0 + 17);
    Script(Button(6));
    EXPECT_EQ(Print_Choice_Sheet(&last), 6);
    Script(Button(4));
    EXPECT_EQ(Print_Choice_Sheet(&last), 4);
}

TEST_F(PrintChoiceSheet, TheWindowKindListSetsTheFramesKind) {
    Viewer_Frame.windowKind = Window_Table;
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 20, -2);
    int32_t out[7] = {};
    Build_Top_Bar(nullptr, out);
    Activate_Prop_Sheet();
    const PixelPoint& p = Screen_Layout.Symbol_List_Origin;
    // The cell opens the kinds below it; the second (line graphics) is chosen.
    Script(Script_Click(p.x + 27, p.y + 17) + Script_Click(p.x + 27, p.y + 34 + 34 + 17));
    const int code = Edit_Prop_Sheet();
    EXPECT_EQ(code, out[0]);
    EXPECT_TRUE(Window_Symbol_List_Chosen(code));
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Line_Graphic);
    EXPECT_FALSE(Window_Symbol_List_Chosen(out[1]));
    Undefine_Prop_Sheet();
    Viewer_Frame.windowKind = Window_Graphic;
}

// The tool bar of the table and line-graphic windows takes its faces from tlxbuts2.bmp while
// the sheet is being defined (the screen filled with the panel first, as the windows do): the
// cross of button 6 (face point (13, 13)) in red; records of button 1, 6, 5, 2, 3, 4 in out.
TEST_F(PrintChoiceSheet, TheToolBarFacesComeFromThePicture) {
    Viewer_Frame.programFolder = SUITE_SOURCE_DIR "/talmurix/data";
    pxFgc(GetQRNColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 20, -2);
    int32_t out[7] = {};
    Build_Top_Bar(nullptr, out);
    Activate_Prop_Sheet();
    PixelPoint o;
    Top_Bar_Button_Origin(&o, 0);
    const uint32_t red = 200u << 16;  // drawn as it is (more than 99 colours)
    EXPECT_EQ(plat::Gfx_Pixel(o.x + 37 * 5 + 2 + 13, o.y + 4 + 13), red);
    EXPECT_NE(plat::Gfx_Pixel(o.x + 2 + 13, o.y + 4 + 13), red);  // button 1 has no cross
    Undefine_Prop_Sheet();
    Viewer_Frame.programFolder.clear();
}

} // namespace
