// Button bars through the event script: disabled bars, a click, the tool tip's box and its
// look, and a choice in a folded-out sub-bar answered by the outer bar.
#include "talmurix/app/tlx_buttonbar.h"

#include <gtest/gtest.h>

#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

const char* Picture() { return SUITE_SOURCE_DIR "/talmurix/data/druliman.bmp"; }

// The move bar's first two faces of the manager's picture: normal at x 48, highlighted 66,
// disabled 84, pressed 102.
Bar_Button Face(int i, int x, int y, int enabled, uint32_t code, const char* tip,
                Button_Bar* sub = nullptr) {
    const int sy = 42 + 18 * i;
    return Bar_Button{17, 17, 48, sy, 66, sy, 84, sy, 102, sy, x, y, enabled, code, tip, sub};
}

class ButtonBarTest : public ScreenTest {
protected:
    void SetUp() override {
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
        ScreenTest::SetUp();
        Set_Bar_Clear_Background(1);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        NPIXEL_X = 640;
        NPIXEL_Y = 480;
    }
    static std::string Click(int x, int y) {
        const std::string p = std::to_string(x) + " " + std::to_string(y);
        return "mouse " + p + "\npress " + p + "\nrelease " + p + "\n";
    }
};

// The face colours of druliman.bmp's move-bar faces (inside the raised frame).
const uint32_t Normal = 0xC8C8C8, High = 0xB4D7FF, Disabled = 0xDCDCDC;

TEST_F(ButtonBarTest, ABarOfDisabledButtonsNeverHighlightsAndAnswersNothing) {
    for (int enabled : {0, 1}) {
        Bar_Button buttons[2] = {Face(0, 0, 0, enabled, 1, "oben"), Face(1, 0, 21, enabled, 2, nullptr)};
        Button_Bar bar{2, 100, 100, 117, 140, Picture(), buttons};
        Draw_Button_Bar(&bar);
        EXPECT_EQ(plat::Gfx_Pixel(102, 114), enabled ? Normal : Disabled);
        // Over the second button, a rest (the tool tip's event), a click, then away.
        Script("mouse 108 129\nsleep 10\nmouse 108 129\n" + Click(108, 130) + "mouse 400 400\n");
        msStCu(101, 101);
        EXPECT_EQ(Run_Button_Bar(&bar), enabled ? 2u : 0u);
        EXPECT_EQ(plat::Gfx_Pixel(102, 135), enabled ? Normal : Disabled) << enabled;
    }
}

TEST_F(ButtonBarTest, AButtonHighlightsWhileTheMouseIsOnIt) {
    Bar_Button buttons[1] = {Face(0, 0, 0, 1, 5, nullptr)};
    Button_Bar bar{1, 100, 100, 117, 117, Picture(), buttons};
    Draw_Bar_Button(100, 100, &buttons[0], &bar, 2);
    EXPECT_EQ(plat::Gfx_Pixel(102, 114), High);
    Draw_Bar_Button(100, 100, &buttons[0], &bar, 3);
    EXPECT_EQ(plat::Gfx_Pixel(102, 114), Disabled);
    Draw_Bar_Button_Normal(100, 100, &buttons[0], &bar);
    EXPECT_EQ(plat::Gfx_Pixel(102, 114), Normal);
}

TEST_F(ButtonBarTest, TheToolTipBox) {
    struct Case {
        int x, y;
        int x0, y0, x1, y1;
    };
    Pop_RFont(0x1000);
    const int wide = pxQTxX("Sprung nach oben", -1);
    Push_RFont();
    const int two = 5 + 2 * RFONT_HEIGHT;
    const Case cases[] = {
        {100, 100, 100, 120, 100 + wide + 10, 120 + two},
        {1020, 100, 1019 - wide - 10 - (1020 - 1019), 120, NPIXEL_X - 5, 120 + two},
        {100, 760, 100, 763 - two - (763 - 763) - 0, 100 + wide + 10, NPIXEL_Y - 5},
    };
    for (const Case& c : cases) {
        int x0, y0, x1, y1;
        Bar_Tool_Tip_Box("Sprung nach oben\n1 nach oben", c.x, c.y, &x0, &y0, &x1, &y1);
        EXPECT_EQ(y1 - y0, two) << c.x;
        EXPECT_EQ(x1 - x0, wide + 10) << c.x;
        EXPECT_EQ(x1, c.x1) << c.x;
        EXPECT_EQ(y1, c.y1) << c.x;
        if (c.y < 700) {
            EXPECT_EQ(y0, c.y + 20);
        }
    }
    // Drawn: white inside a black frame, the screen under it back when it goes.
    pxFgc(Nearest_RGB_Color(10, 20, 30));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Show_Bar_Tool_Tip("Sprung nach oben\n1 nach oben", 1020, 100);
    {
        Png_Probe png(Png("tip"));
        ASSERT_TRUE(png.Ok());
        EXPECT_EQ(png.At(NPIXEL_X - 5, 130), 0x000000u);   // the right frame edge
        EXPECT_EQ(png.At(NPIXEL_X - 4, 130), 0x0A141Eu);   // beside it the screen
        EXPECT_EQ(png.At(NPIXEL_X - 7, 120 + two - 1), 0xFFFFFFu);
        EXPECT_EQ(png.At(NPIXEL_X - 7, 120), 0x000000u);   // the top edge 20 below the mouse
        EXPECT_EQ(png.At(NPIXEL_X - 7, 119), 0x0A141Eu);
        EXPECT_EQ(png.At(NPIXEL_X - 7, 120 + two), 0x000000u);
        EXPECT_EQ(png.At(NPIXEL_X - 7, 121 + two), 0x0A141Eu);
    }
    Hide_Bar_Tool_Tip();
    EXPECT_EQ(plat::Gfx_Pixel(NPIXEL_X - 7, 125), 0x0A141Eu);
}

TEST_F(ButtonBarTest, AChoiceInTheSubBarIsAnsweredByTheOuterBar) {
    Bar_Button inner[2] = {Face(2, 0, 0, 1, 77, "innen"), Face(3, 21, 0, 1, 78, nullptr)};
    Button_Bar sub{2, 140, 100, 178, 117, Picture(), inner};
    Bar_Button outer[1] = {Face(0, 0, 0, 1, 1, "aussen", &sub)};
    Button_Bar bar{1, 100, 100, 117, 117, Picture(), outer};
    Draw_Button_Bar(&bar);
    const int frames = plat::Gfx_Frame_Count();
    Script("mouse 108 108\n" + Click(168, 108) + "mouse 400 400\n");
    msStCu(101, 101);
    EXPECT_EQ(Run_Button_Bar(&bar), 78u);
    // The panel folded out in four steps, each shown.
    EXPECT_GE(plat::Gfx_Frame_Count() - frames, 4);
    // The panel went with the hover: the screen under it is back.
    EXPECT_NE(plat::Gfx_Pixel(170, 110), Normal);
}

} // namespace
