// Status line fields drawn on the headless screen and probed in the written PNG.
#include <gtest/gtest.h>

#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/viewmodel/tlx_status.h"

class StatusLines : public ScreenTest {
protected:
    // The screen cleared to one colour.
    static void Clear(int colour) {
        // The colour stays set after the fill, and the frame test relies on that when it expects
        // blue again after Status_Field_Show.
        pxFgc(colour);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
};

TEST_F(StatusLines, RectanglesAreNormalisedAndLinesGrowByTen) {
    ViewInfoRow field;
    // The corners come in as lower right, then upper left; the field sorts them into x0 = 100, x1
    // = 300 and y0 = 20, y1 = 40.
    Status_Field_Init(&field, 300, 40, 100, 20, 0, 1, 0, 7);
    EXPECT_EQ(field.rect.x0, 100);
    EXPECT_EQ(field.rect.x1, 300);
    EXPECT_EQ(field.rect.y0, 20);
    EXPECT_EQ(field.rect.y1, 40);
    EXPECT_EQ(field.rect.empty, 0);
    StatusLine line;
    ViewInfoRow fields[11];
    // Ten fields fill the first block and the eleventh raises it to 20. The line holds pointers to
    // the caller's fields, so they must stay where they are while it is used.
    for (int i = 0; i < 10; ++i) Status_Field_Init_Add(&fields[i], &line, i, 0, i + 5, 9, 0, 0, 0, 0);
    EXPECT_EQ(line.fields.size, 10);
    Status_Line_Add_Field(&line, &fields[10]);
    EXPECT_EQ(line.fields.size, 20);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(line.fields[i], &fields[i]);
    // Fields already in the line are taken again, 11 + 3 = 14, which still fits the 20 places.
    ViewInfoRow* more[3] = {&fields[0], &fields[1], &fields[2]};
    Status_Line_Add_Fields(&line, more, 3);
    EXPECT_EQ(line.count, 14);
    EXPECT_EQ(line.fields.size, 20);
}

TEST_F(StatusLines, FramesInsetTheFillAndTheTextStandsInside) {
    const int red = Nearest_RGB_Color(255, 0, 0), black = Nearest_RGB_Color(0, 0, 0);
    const int blue = Nearest_RGB_Color(0, 0, 255);
    struct Case { int frame, inset; } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        // The text box by hand: from x0 + g + 3 to x1 - g - 1 (x1 without frame).
        Clear(blue);
        pxFgc(black);
        int g = c.inset;
        // With frame 3 the inset is 2, and the text box runs from (105, 52) to (297, 68).
        pxBTxt(100 + g + 3, 50 + g, g ? 300 - g - 1 : 300, 70 - g, "Lastfall 3", -1, 209);
        Png_Probe reference(Png("reference"));
        ASSERT_TRUE(reference.Ok());
        Clear(blue);
        ViewInfoRow field;
        Status_Field_Init(&field, 300, 70, 100, 50, -1, c.frame, black, red);
        Status_Field_Show(&field, "Lastfall 3");
        Png_Probe shown(Png("field"));
        ASSERT_TRUE(shown.Ok());
        // The fill stops at the inset; outside the field nothing is touched.
        EXPECT_EQ(shown.At(100 + g, 55), 0xFF0000u);
        EXPECT_EQ(shown.At(300 - g, 55), 0xFF0000u);
        // Without a frame 100 + g - 1 is already outside the field, the pixel tested next at x =
        // 99.
        if (g) {
            EXPECT_NE(shown.At(100 + g - 1, 55), 0xFF0000u);
        }
        EXPECT_EQ(shown.At(99, 55), 0x0000FFu);
        EXPECT_EQ(shown.At(200, 71), 0x0000FFu);
        // The text: the same black pixels inside the frame as the hand-placed text.
        int same = 0, text = 0;
        // The scan stays inside the inset, so the frame itself does not count as text. No stray
        // pixel and same == text together mean equal text; the least count keeps two blank
        // pictures from passing.
        for (int y = 50 + g; y <= 70 - g; ++y)
            for (int x = 100 + g; x <= 300 - g; ++x) {
                bool a = reference.At(x, y) == 0, b = shown.At(x, y) == 0;
                text += a;
                same += a && b;
                if (b && !a) ADD_FAILURE() << "stray text pixel at " << x << "," << y;
            }
        EXPECT_GT(text, 20);
        EXPECT_EQ(same, text);
        // Colour and viewport are back.
        EXPECT_EQ(pxQFgc(), blue);
        int v0, v1, v2, v3;
        pxQVwp(&v0, &v1, &v2, &v3);
        EXPECT_EQ(v2, NPIXEL_X - 1);
    }
}

TEST_F(StatusLines, NoColourMeansNoFillOrNoText) {
    const int black = Nearest_RGB_Color(0, 0, 0), blue = Nearest_RGB_Color(0, 0, 255);
    const int red = Nearest_RGB_Color(255, 0, 0);
    Clear(blue);
    ViewInfoRow noFill, noText;
    Status_Field_Init(&noFill, 100, 50, 300, 70, -1, 0, black, Status_No_Colour);
    Status_Field_Init(&noText, 100, 100, 300, 120, -1, 0, Status_No_Colour, red);
    Status_Field_Show(&noFill, "Lastfall 3");
    Status_Field_Show(&noText, "Lastfall 3");
    Png_Probe shown(Png("colours"));
    ASSERT_TRUE(shown.Ok());
    EXPECT_GT(shown.Count(0, 100, 50, 300, 70), 20);
    // Both edges belong to the field, which makes 201 * 21 = 4221 pixels. Blue and black together
    // account for all of them, so no fill colour was drawn.
    EXPECT_EQ(shown.Count(0x0000FFu, 100, 50, 300, 70) + shown.Count(0, 100, 50, 300, 70),
              201 * 21);
    EXPECT_EQ(shown.Count(0xFF0000u, 100, 100, 300, 120), 201 * 21);
}
