#include "talmurix/present/tlx_tableprint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "talmurix/present/tests/tlx_capture.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/present/tlx_vgridprops.h"

namespace {

using Capture = Memory_Stream;

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

std::string Value(const VertexGridProps& props, float v) {
    char buffer[64];
    return std::string("\xAE") + Format_Value_Number(props, v, buffer, 1) + "\xAF";
}

} // namespace

TEST(ValueTables, LayoutWithPointerFromTheTextHeight) {
    VertexGridProps props("Zahlen", 0, 1, 8);
    ValueTableFormat format;
    format.characters = 2;
    format.textHeight = 10;  // h = 9, t = 4.5, w = t (1.62 x 2 + 2) = 23.58, g = 12.375
    const float values[2] = {1.5f, -2.5f};
    Capture c;
    Write_Value_Table(c.out, &props, format, 0, 0, values, 1, 2, nullptr, true);
    EXPECT_EQ(c.text(), "30\n44 100\n4 1\n21 1\n23 0 0\n12 9\n14 0 0\n"
                        "20 -1\n18 3 0 0 6 6 3 6\n"       // s = 2t/3 = 3
                        "20 0\n24 3 22.875 50.16 6\n"     // corner (x + s, y + 2Ds)
                        "30\n44 100\n4 1\n36 2 2 6 0\n1 26.58 7.5 26.58 21.375\n31\n"
                        "10 45.66 8.25 45.66 20.625 212 " + Value(props, -2.5f) + "\n"
                        "10 22.08 8.25 22.08 20.625 212 " + Value(props, 1.5f) + "\n31\n");
}

TEST(ValueTables, LimitsPairsAndDirection) {
    VertexGridProps props("Zahlen", 0, 1, 8);
    ValueTableFormat format;
    format.limit[0] = 2, format.limit[1] = 5;
    const float values[6] = {1, 4, -2, 5, 0.5f, -1};
    {
        Capture c;  // every value at or below its row limit: nothing at all
        Write_Value_Table(c.out, &props, format, 0, 0, values, 2, 3, nullptr, true);
        EXPECT_EQ(c.text(), "");
    }
    {
        Capture c;  // an unavailable value does not count
        const int32_t statuses[6] = {1, 1, 1, 1, 1, 0};
        const float big[6] = {1, 4, -2, 5, 0.5f, -9};
        Write_Value_Table(c.out, &props, format, 0, 0, big, 2, 3, statuses, true);
        EXPECT_EQ(c.text(), "");
        Write_Value_Table(c.out, &props, format, 0, 0, big, 2, 3, nullptr, true);
        EXPECT_NE(c.text(), "");
    }
    {
        // Pair flag, mode 1: 2 rows x 3 columns become 1 row of 6.
        props.flags = Grid_Pairs;
        format.limit[0] = 0;
        Capture c;
        Write_Value_Table(c.out, &props, format, 0, 0, values, 2, 3, nullptr, true);
        std::string t = c.text();
        EXPECT_EQ(Count(t, "\n10 "), 6);
        EXPECT_EQ(Count(t, "36 2 2 6 0"), 5);
        // Second block on the right: the last cell written first is values[5].
        EXPECT_NE(t.find("212 " + Value(props, -1) + "\n"), std::string::npos);
    }
    {
        // A view whose y axis points down: the pointer and the rows grow downwards.
        props.flags = 0;
        format.textHeight = 10;
        format.characters = 2;
        Capture c;
        Write_Value_Table(c.out, &props, format, 0, 0, values, 1, 1, nullptr, false);
        EXPECT_NE(c.text().find("18 3 0 0 6 -6 3 -6\n"), std::string::npos);
    }
    {
        // Mode 3 shows the larger of each pair, centred on the point.
        props.flags = Grid_Pairs;
        format.pairMode = 3;
        Capture c;
        const float pair[4] = {1, -7, 3, 2};  // first block 1, -7; second 3, 2
        Write_Value_Table(c.out, &props, format, 0, 0, pair, 2, 2, nullptr, true);
        std::string t = c.text();
        EXPECT_EQ(t.find("20 -1"), std::string::npos);
        EXPECT_NE(t.find(Value(props, 3)), std::string::npos);
        EXPECT_NE(t.find(Value(props, -7)), std::string::npos);
        EXPECT_EQ(t.find(Value(props, 1)), std::string::npos);
    }
}

TEST(ValueTables, OnTheScreenAboveThePointInItsColours) {
    Screen screen;
    Setup_Area s;  // one view unit per pixel
    uint32_t white = Ink(WHITE_CI), dark = Ink(DGREY_CI), red = Ink(RED_CI), light = Ink(LGREY_CI),
             blue = Ink(BLUE_CI), black = Ink(BLACK_CI);
    VertexGridProps props("Zahlen", 0, 1, 8);
    ValueTableFormat format;
    format.textHeight = 13;  // h = sqrt(13^2 + 1), t = h/2: the 8 x 13 font fits
    format.lowerColour[0] = format.lowerColour[1] = 1;
    format.upperColour[1] = 4;
    // Row 0: 0.5 (light grey, at most its lower limit), 2 (black); row 1: 5 (blue), 3 (black).
    const float values[4] = {0.5f, 5, 2, 3};
    Draw_Value_Table(&props, format, 100, 100, values, 2, 2, -2, nullptr);
    // w = t (1.62 -> 2 x 8 / 13 for the font, x 7) + 2t = 69.2, g = -2.75 t, pointer s = 2t/3:
    // the white table over (104, 48)-(242, 91) framed in dark grey, the pointer below it.
    EXPECT_GT(Count_In(white, 106, 50, 170, 89), 500);
    for (auto [x, y] : {std::pair{104, 70}, {242, 70}, {150, 48}, {150, 91}, {103, 96}})
        EXPECT_EQ(plat::Gfx_Pixel(x, y), dark) << x << "," << y;
    EXPECT_NE(plat::Gfx_Pixel(103, 47), white);
    EXPECT_NE(plat::Gfx_Pixel(243, 70), white);
    // One dashed red separator at right - w.
    int dashes = Count_In(red, 173, 51, 173, 89);
    EXPECT_GT(dashes, 5);
    EXPECT_LT(dashes, 39);
    EXPECT_EQ(Count_In(red, 105, 50, 172, 90) + Count_In(red, 174, 50, 241, 90), 0);
    // Rows from the top: row 0 over row 1; cells from the right.
    EXPECT_GT(Count_In(light, 105, 52, 172, 70), 3);
    EXPECT_EQ(Count_In(blue, 105, 52, 172, 70), 0);
    EXPECT_GT(Count_In(blue, 105, 71, 172, 88), 3);
    EXPECT_EQ(Count_In(light, 105, 71, 172, 88), 0);
    EXPECT_GT(Count_In(black, 174, 52, 241, 70), 3);
    EXPECT_GT(Count_In(black, 174, 71, 241, 88), 3);
    EXPECT_EQ(Count_In(blue, 174, 52, 241, 88) + Count_In(light, 174, 52, 241, 88), 0);
}

TEST(ValueTables, OnTheScreenNothingUnderTheLimitsAndScalableText) {
    VertexGridProps props("Zahlen", 0, 1, 8);
    ValueTableFormat format;
    format.textHeight = 13;
    const float values[2] = {0.5f, -2};
    {
        Screen screen;
        Setup_Area s;
        uint32_t white = Ink(WHITE_CI);
        format.limit[0] = 2;
        Draw_Value_Table(&props, format, 100, 100, values, 1, 2, -2, nullptr);
        EXPECT_EQ(Count_In(white, 0, 0, 300, 200), 0);
    }
    {
        // Scalable text (font -1): the same table, the values still drawn in their cells.
        Screen screen;
        Setup_Area s;
        uint32_t white = Ink(WHITE_CI), black = Ink(BLACK_CI);
        format.limit[0] = 0;
        Draw_Value_Table(&props, format, 100, 100, values, 1, 2, -1, nullptr);
        EXPECT_GT(Count_In(white, 106, 70, 170, 89), 100);
        EXPECT_GT(Count_In(black, 105, 70, 172, 89), 3);
        EXPECT_GT(Count_In(black, 174, 70, 241, 89), 3);
    }
}

// On the screen a table that would meet one drawn before in the same pass is left out, its
// pointer included; one clear of it is drawn; a new pass starts afresh, and outside a pass every
// table is drawn. Print writes them all.
TEST(ValueTables, OnTheScreenATableThatWouldMeetAnEarlierOneIsLeftOut) {
    Screen screen;
    Setup_Area s;
    const uint32_t white = Ink(WHITE_CI);
    VertexGridProps props("Zahlen", 0, 1, 8);
    ValueTableFormat format;
    format.textHeight = 13;
    const float values[1] = {2};
    Begin_Screen_Value_Tables();
    Draw_Value_Table(&props, format, 100, 100, values, 1, 1, -2, nullptr);
    const int one = Count_In(white, 0, 0, 400, 200);
    ASSERT_GT(one, 300);
    // 20 pixels to the right it would cover the first one's right part: left out.
    Draw_Value_Table(&props, format, 120, 100, values, 1, 1, -2, nullptr);
    EXPECT_EQ(Count_In(white, 0, 0, 400, 200), one);
    // Clear of it: drawn.
    Draw_Value_Table(&props, format, 300, 100, values, 1, 1, -2, nullptr);
    EXPECT_EQ(Count_In(white, 0, 0, 400, 200), 2 * one);
    // A new pass: the table at 120 is drawn over the first.
    Begin_Screen_Value_Tables();
    Draw_Value_Table(&props, format, 120, 100, values, 1, 1, -2, nullptr);
    EXPECT_GT(Count_In(white, 0, 0, 400, 200), 2 * one);
    // After the pass every table is drawn.
    End_Screen_Value_Tables();
    const int drawn = Count_In(white, 0, 0, 400, 200);
    Draw_Value_Table(&props, format, 300, 110, values, 1, 1, -2, nullptr);
    EXPECT_GT(Count_In(white, 0, 0, 400, 200), drawn);
    // Print: both tables written.
    Capture c;
    Write_Value_Table(c.out, &props, format, 100, 100, values, 1, 1, nullptr, true);
    Write_Value_Table(c.out, &props, format, 120, 100, values, 1, 1, nullptr, true);
    EXPECT_EQ(Count(c.text(), "\n24 "), 2);
}

// The tally of the screen passes: the tables drawn and those left out, each once, until it is
// taken; a table under the box given (a note over it) counts as left out; a table whose point
// lies on the view's edge, wholly outside it, is no table of the view.
TEST(ValueTables, TheScreenCountsTheTablesItLeavesOut) {
    Screen screen;
    Setup_Area s;
    VertexGridProps props("Zahlen", 0, 1, 8);
    ValueTableFormat format;
    format.textHeight = 13;
    const float values[1] = {2};
    Take_Screen_Table_Tally();
    Begin_Screen_Value_Tables();
    Draw_Value_Table(&props, format, 100, 100, values, 1, 1, -2, nullptr);
    Draw_Value_Table(&props, format, 120, 100, values, 1, 1, -2, nullptr);  // meets the first
    Draw_Value_Table(&props, format, 300, 100, values, 1, 1, -2, nullptr);
    End_Screen_Value_Tables();
    Begin_Screen_Value_Tables();  // a second pass of the same paint
    Draw_Value_Table(&props, format, 300, 150, values, 1, 1, -2, nullptr);
    Draw_Value_Table(&props, format, 200, Paint_Target.clip[1], values, 1, 1, -2, nullptr);
    End_Screen_Value_Tables();
    EXPECT_EQ(Peek_Screen_Table_Tally().shown, 3);
    EXPECT_EQ(Peek_Screen_Table_Tally().hidden, 1);
    // A note over the table at (300, 150), just above its point.
    const Screen_Table_Tally t = Take_Screen_Table_Tally(290, 120, 400, 140);
    EXPECT_EQ(t.shown, 2);
    EXPECT_EQ(t.hidden, 2);
    const Screen_Table_Tally none = Take_Screen_Table_Tally();
    EXPECT_EQ(none.shown + none.hidden, 0);
}
