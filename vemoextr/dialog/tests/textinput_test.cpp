#include "vemoextr/dialog/textinput.h"

#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/gfx.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

FILE* stream_of(const std::string& bytes) {
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

std::string rest_of(FILE* f) {
    std::string out;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out.push_back(static_cast<char>(c));
    return out;
}

TEST(TextInput, FindKeyLine) {
    FILE* f = stream_of(" RESULTS 9\n" + std::string(600, 'x') + "RESULTS 7\nRESULTS 4\nnext\n");
    int number = -1;
    EXPECT_EQ(Find_Key_Line("RESULTS", f, &number), 1);
    // A blank before the key and a long line with the key inside do not match.
    EXPECT_EQ(number, 4);
    EXPECT_EQ(rest_of(f), "next\n");
    number = -1;
    EXPECT_EQ(Find_Key_Line("next", f, &number), 1); // the file is rewound first
    EXPECT_EQ(number, -1);                           // no number behind the key
    EXPECT_EQ(Find_Key_Line("MISSING", f, nullptr), 0);
    EXPECT_EQ(Find_Key_Line("RESULTS", nullptr, nullptr), 0);
    std::fclose(f);
}

TEST(TextInput, ReadLine) {
    FILE* f = stream_of("erste\r\nzweite\nlast");
    char buf[16];
    EXPECT_STREQ(Read_Line(buf, sizeof buf, f), "erste");
    EXPECT_STREQ(Read_Line(buf, sizeof buf, f), "zweite");
    EXPECT_STREQ(Read_Line(buf, sizeof buf, f), "last");
    EXPECT_EQ(Read_Line(buf, sizeof buf, f), nullptr);
    EXPECT_EQ(Read_Line(buf, 0, f), nullptr);
    EXPECT_EQ(Read_Line(nullptr, 4, f), nullptr);
    EXPECT_EQ(Read_Line(buf, 4, nullptr), nullptr);
    std::fclose(f);
}

TEST(TextInput, ReadQuotedString) {
    struct Case {
        std::string input;
        int want;
        std::string want_name, want_rest;
    } cases[] = {
        {"  \xae"
         "Abc\xaf rest",
         3, "Abc", " rest"},
        {"Abc", -1, "", "bc"},
        {"\t\n\xae\xaf", 0, "", ""},
        // A name longer than the buffer is cut; its rest is not left in the file.
        {"\xae" + std::string(300, 'n') +
             "\xaf"
             "next",
         255, std::string(255, 'n'), "next"},
    };
    for (const Case& c : cases) {
        FILE* f = stream_of(c.input);
        char buf[256];
        EXPECT_EQ(Read_Quoted_String(f, buf), c.want);
        EXPECT_EQ(std::string(buf), c.want_name);
        EXPECT_EQ(rest_of(f), c.want_rest);
        std::fclose(f);
    }
}

TEST(TextInput, TrimAndPad) {
    EXPECT_STREQ(Trim_Blanks("  a b  "), "a b");
    EXPECT_STREQ(Trim_Blanks("    "), "");
    EXPECT_STREQ(Trim_Blanks("\ta\t"), "\ta\t"); // only blanks count
    EXPECT_STREQ(Trim_Blanks(nullptr), "");
    EXPECT_EQ(std::strlen(Trim_Blanks(std::string(600, 'x').c_str())), 511u);
    EXPECT_EQ(Trailing_Blank_Length("ab  "), 2);
    EXPECT_EQ(Trailing_Blank_Length("   "), 0);
    EXPECT_STREQ(Pad_String("ab", 5), "ab   ");
    EXPECT_STREQ(Pad_String("abcdef", 3), "abc");
    EXPECT_EQ(std::strlen(Pad_String("x", 900)), 511u);
    EXPECT_STREQ(Pad_String(nullptr, 2), "  ");
    char t[] = "a b ?c";
    EXPECT_EQ(Blanks_to_Question_Marks(t), 6);
    EXPECT_STREQ(t, "a?b??c");
    EXPECT_EQ(Question_Marks_to_Blanks(t), 6);
    EXPECT_STREQ(t, "a b  c");
}

TEST(TextInput, PointNearSegment) {
    EXPECT_EQ(Pick_Tolerance(), 3);
    struct Case {
        int x0, y0, x1, y1, x, y, want;
    } cases[] = {
        {0, 0, 10, 0, 5, 3, 1},  {0, 0, 10, 0, 5, 4, 0},  {0, 0, 10, 0, 14, 0, 0},
        {0, 0, 10, 0, 13, 0, 1}, {0, 0, 10, 10, 5, 5, 1}, {0, 0, 10, 10, 7, 3, 1}, // 2.83 away
        {0, 0, 10, 10, 8, 2, 0}, {4, 4, 4, 4, 4, 4, 0}, // a point is no segment
    };
    for (const Case& c : cases)
        EXPECT_EQ(Point_Near_Segment(c.x0, c.y0, c.x1, c.y1, c.x, c.y), c.want)
            << c.x << "," << c.y;
    Set_Pick_Tolerance(5);
    EXPECT_EQ(Point_Near_Segment(0, 0, 10, 0, 5, 5), 1);
    Set_Pick_Tolerance(3);
}

TEST(TextInput, SignOf) {
    EXPECT_EQ(Sign_Of(0.0), 1);
    EXPECT_EQ(Sign_Of(-0.5), -1);
    EXPECT_EQ(Sign_Of(1e-300), 1);
}

TEST(TextInput, CodePages) {
    // Ä Ö Ü ß ä ö ü in code page 1252 and in code page 850.
    const char* ansi = "\xc4\xd6\xdc\xdf\xe4\xf6\xfc Ma\xdf";
    const char* oem = "\x8e\x99\x9a\xe1\x84\x94\x81 Ma\xe1";
    EXPECT_STREQ(Ansi_to_Cp850(ansi), oem);
    EXPECT_STREQ(Cp850_to_Ansi(oem), ansi);
    // Only the German letters are converted; every other byte stays.
    EXPECT_STREQ(Cp850_to_Ansi("\xf8\x82"), "\xf8\x82");
    EXPECT_STREQ(Ansi_to_Cp850("\x80\xb0\xe9"), "\x80\xb0\xe9");
    EXPECT_STREQ(Ansi_to_Cp850(nullptr), "");
    EXPECT_EQ(std::strlen(Ansi_to_Cp850(std::string(700, 'a').c_str())), 511u);
    EXPECT_STREQ(Cp850_to_Html("Stra\xe1"
                               "e \x8e\x84\x99\x94\x9a\x81"),
                 "Stra&szlig;e &Auml;&auml;&Ouml;&ouml;&Uuml;&uuml;");
    std::string longtext(502, 'a');
    EXPECT_EQ(std::string(Cp850_to_Html((longtext + "\x84xyz").c_str())), longtext + "&auml;");
}

} // namespace

namespace {

// The raster fonts are fixed cells: 8 pixels a character in font 0, 6 in font 2.
TEST(TextInput, TextPixelWidths) {
    Set_RFont(0);
    EXPECT_EQ(Text_Pixel_Width("abcd"), 32);
    EXPECT_EQ(Text_Pixel_Width(""), 0);
    EXPECT_EQ(Text_Pixel_Width(nullptr), 0);
    EXPECT_EQ(Text_Pixel_Width_in_Font("abcd", 2), 24);
    EXPECT_EQ(Current_RFont(), 0); // the previous font is back
    EXPECT_EQ(Text_Pixel_Width_in_Font(nullptr, 2), 0);
}

using SheetInput = SheetTest;

TEST_F(SheetInput, RubberRectangleFollowsTheDragAndLeavesTheScreenAsItWas) {
    pxFgc(Nearest_RGB_Color(40, 80, 120));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(Nearest_RGB_Color(255, 255, 0));
    pxRect(100, 100, 160, 140);
    int before = Save_Screen_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    std::vector<uint32_t> shot;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x)
            shot.push_back(plat::Gfx_Pixel(x, y));
    Free_Screen_Rectangle(before);
    Script("press 50 50\nmouse 80 90\nmouse 130 120\nmouse 130 120\nmouse 210 170\n"
           "release 210 170\n");
    Get_Mouse_Event(); // the press that starts the drag
    int ex = -1, ey = -1;
    Drag_Rubber_Rectangle(50, 50, &ex, &ey);
    EXPECT_EQ(ex, 210);
    EXPECT_EQ(ey, 170);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(plat::Input_Mouse_Hidden(), 0); // the pointer shows again
    size_t k = 0, changed = 0;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x)
            changed += plat::Gfx_Pixel(x, y) != shot[k++];
    EXPECT_EQ(changed, 0u);
    // Without a held button the end point is where the mouse stands.
    Script("mouse 33 44\n");
    Drag_Rubber_Rectangle(10, 10, &ex, &ey);
    EXPECT_EQ(ex, 33);
    EXPECT_EQ(ey, 44);
}

TEST_F(SheetInput, ResetSheetButtonClearsTheStateAndSetsTheComment) {
    ASSERT_EQ(Define_Prop_Sheet(100, 100, 300, 200, 1, 0, nullptr, 2, 1), 1);
    PSButtonImage face = {20, 10, 0, nullptr};
    int b = Add_Single_Button_to_PS(120, 120, 1, 1, 1, &face, 0);
    ASSERT_GT(b, 0);
    Activate_Prop_Sheet();
    Change_Action_State_PS(b, 1);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(122, 122, 141, 131); // a picture over the face
    Reset_Sheet_Button(b, 1, "optische Kontrolle");
    EXPECT_EQ(Action_State_of_Button_PS(b), 0);
    EXPECT_STREQ(Comment_of_Button_PS(b), "optische Kontrolle");
    // The coloured layout was taken: drawn anew with the sheet, the button shows the picture.
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxRect(122, 122, 141, 131);
    Activate_Prop_Sheet();
    EXPECT_EQ(plat::Gfx_Pixel(130, 126), 0xFF0000u);
    // Without redraw and comment only the state changes.
    Change_Action_State_PS(b, 1);
    Reset_Sheet_Button(b, 0, nullptr);
    EXPECT_EQ(Action_State_of_Button_PS(b), 0);
    EXPECT_STREQ(Comment_of_Button_PS(b), "optische Kontrolle");
}

} // namespace
