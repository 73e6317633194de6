// The multi-line text field: layout with wrapping, typing, selection by dragging, the
// clipboard keys, cursor keys, Delete and Backspace at both ends, and the fill bar.
#include <cstring>

#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/textfield.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/ipc.h"

namespace {

class TextField : public SheetTest {
  protected:
    int n = -1;
    char buffer[201] = {};
    int capacity = 200;
    // Field from (10, 10) to (10 + 97, 10 + 100) of the area at (40, 40): wrap width 77,
    // ten characters of font 0 while editing; five visible lines.
    static constexpr int FL = 50, FT = 50, FR = 147, FB = 150;
    void Build(const char* text, int cap = 200) {
        std::memset(buffer, 0, sizeof buffer);
        std::strcpy(buffer, text);
        capacity = cap;
        ASSERT_EQ(Define_Prop_Sheet(20, 20, 620, 460, 1, 0, nullptr, 10, 1), 1);
        n = Init_View_Area(40, 40, 600, 440, 0, 0);
        Add_Text_Field_to_View_Area(n, 10, 10, 107, 110, buffer, capacity, 0,
                                    Nearest_RGB_Color(255, 255, 255), 1, nullptr);
        Set_Last_Text_Field_Font(n, 0);
        Activate_View_Area(n);
        Activate_Prop_Sheet();
    }
    TextFieldEditor* Editor() {
        return static_cast<TextFieldEditor*>(View_Area_Slot(n)->last->ptr2);
    }
    // Clicks into the field at (x, y), then the rest of the script; runs the edit mode.
    void Edit(int x, int y, const std::string& rest) {
        Script("press " + std::to_string(x) + " " + std::to_string(y) + "\nmouse " +
               std::to_string(x) + " " + std::to_string(y) + "\nrelease " + std::to_string(x) +
               " " + std::to_string(y) + "\n" + rest);
        ASSERT_EQ(Get_Mouse_Event(), 1); // the press, as the sheet reports it
        EXPECT_EQ(Run_View_Area(n), 0);  // leaving the field answers 0
        EXPECT_EQ(Current_Text_Field(), nullptr);
    }
    int Line_Start(int k) { return int(Editor()->lines[k] - buffer); }
};

TEST_F(TextField, TypingAppendsAndWrapsAfterTheRightmostBlank) {
    Build("");
    // An empty text takes the typed characters; behind the last one the next goes on.
    std::string keys;
    for (char c : std::string("aaaa bbbb cccc"))
        keys += "key '" + std::string(1, c) + "'\n";
    Edit(FL + 60, FT + 20, keys + "key 13\nkey 'd'\n");
    EXPECT_STREQ(buffer, "aaaa bbbb cccc\nd");
    EXPECT_EQ(Editor()->length, 16);
    // The layout: "aaaa bbbb " (the blank stays on the upper line), "cccc\n", "d".
    EXPECT_EQ(Editor()->line_count, 4);
    EXPECT_EQ(Line_Start(1), 10);
    EXPECT_EQ(Line_Start(2), 15);
    EXPECT_EQ(Line_Start(3), 16);
}

TEST_F(TextField, AWordWiderThanTheFieldIsCutWhereItExceeds) {
    Build("abcdefghijklmnop");
    Edit(FL + 5, FT + 10, "");
    // Ten characters fit (8 x 10 - 3 = 77), the eleventh exceeds and stays on the line.
    EXPECT_EQ(Line_Start(1), 11);
}

TEST_F(TextField, DragSelectsCtrlAAndTheClipboardKeys) {
    Build("Hallo Welt");
    // A drag of more than 5 pixels from the first character selects; Ctrl+C copies, End and
    // Ctrl+V paste it behind the text; Ctrl+X cuts the second copy of "Hallo".
    Edit(FL + 5, FT + 10,
         "drag 57 60 97 60 4\nkey ^C\nkey 335\nkey ' '\nkey ^V\nkey 375\nkey 336\n");
    EXPECT_STREQ(buffer, "Hallo Welt Hallo");
    char clip[64];
    EXPECT_EQ(QRNGetClipboardText(clip, sizeof clip), 5);
    EXPECT_STREQ(clip, "Hallo");

    // Ctrl+A and typing replace everything (the typed character stands alone).
    Edit(FL + 5, FT + 10, "key ^A\nkey 'z'\n");
    EXPECT_STREQ(buffer, "z");
    EXPECT_EQ(Editor()->length, 1);

    // A click and a drag of up to 5 pixels is no selection: typing inserts at the click.
    std::strcpy(buffer, "abcd");
    Edit(FL + 5, FT + 10, "drag 57 60 61 62 2\nkey 'X'\n");
    EXPECT_STREQ(buffer, "Xabcd");

    // Ctrl+X of a selection made with the mouse.
    std::strcpy(buffer, "eins zwei");
    Edit(FL + 5, FT + 10, "drag 57 60 89 60 4\nkey ^X\n");
    EXPECT_STREQ(buffer, " zwei");
    EXPECT_EQ(QRNGetClipboardText(clip, sizeof clip), 4);
    EXPECT_STREQ(clip, "eins");
}

TEST_F(TextField, PasteIsCutAtTheCapacity) {
    Build("", 40);
    std::string hundred;
    for (int k = 0; k < 100; ++k)
        hundred += char('a' + k % 26);
    QRNSetClipboardText(hundred.c_str());
    Edit(FL + 5, FT + 10, "key ^V\nkey 'Z'\n");
    EXPECT_EQ(std::string(buffer), hundred.substr(0, 40)); // a full text takes nothing more
    EXPECT_EQ(Editor()->length, 40);
    // The fill bar spans the field's width minus 7 pixels when the text is full.
    Draw_Text_Field_Bars(Editor());
    uint32_t fill = plat::Gfx_Rgb(Nearest_RGB_Color(255, 140, 140));
    int end = FL + 2 + (FR - FL - 7);
    EXPECT_EQ(plat::Gfx_Pixel(end, FB - 3), fill);
    EXPECT_EQ(plat::Gfx_Pixel(end, FB - 2), fill);
    EXPECT_NE(plat::Gfx_Pixel(end + 1, FB - 3), fill);
    EXPECT_EQ(Count(fill, FL + 2, FB - 3, end, FB - 2), 2 * (end - FL - 1));
}

TEST_F(TextField, DeleteAndBackspaceAtBothEnds) {
    const struct {
        const char* keys;
        const char* after;
    } cases[] = {
        {"key 375\nkey 8\n", "abc"},            // Backspace before the first character
        {"key 375\nkey 339\n", "bc"},           // Delete at the first character
        {"key 373\nkey 339\n", "abc"},          // Delete behind the last character
        {"key 373\nkey 8\n", "ab"},             // Backspace behind the last character
        {"key 373\nkey 331\nkey 339\n", "ab"},  // Delete on the last character
        {"key 375\nkey 333\nkey 8\nkey 'X'\n", "Xbc"},
    };
    Build("abc");
    for (const auto& c : cases) {
        std::memset(buffer, 0, sizeof buffer);
        std::strcpy(buffer, "abc");
        Edit(FL + 5, FT + 10, c.keys);
        EXPECT_STREQ(buffer, c.after) << c.keys;
        EXPECT_EQ(Editor()->length, int(std::strlen(c.after))) << c.keys;
    }
}

TEST_F(TextField, HomeEndAndPageKeys) {
    // Eight short lines; five count as visible (the sixth shows in part).
    Build("l0\nl1\nl2\nl3\nl4\nl5\nl6\nl7");
    const struct {
        const char* keys;
        const char* after;
    } cases[] = {
        {"key 336\nkey 335\nkey 'E'\n", "l0\nl1E\nl2"},   // Down, End: before the line feed
        {"key 336\nkey 327\nkey 'H'\n", "l0\nHl1\nl2"},   // Down, Home
        {"key 337\nkey 'P'\n", "l4\nPl5"},                // Page Down: five lines on
        {"key 337\nkey 337\nkey 'Q'\n", "l7Q"},            // near the end: the text's end
        {"key 329\nkey 'U'\n", "Ul0"},                     // Page Up on the first line: nothing
    };
    for (const auto& c : cases) {
        std::memset(buffer, 0, sizeof buffer);
        std::strcpy(buffer, "l0\nl1\nl2\nl3\nl4\nl5\nl6\nl7");
        Edit(FL + 5, FT + 10, std::string("key 375\n") + c.keys);
        EXPECT_NE(std::strstr(buffer, c.after), nullptr) << c.keys << " gave " << buffer;
    }
    EXPECT_EQ(Editor()->visible_lines, 5);
}

TEST_F(TextField, ContextMenuInsertsASpecialCharacter) {
    Build("abc");
    // Right button: the menu "Sonderzeichen", chosen with the keys, then the degree sign.
    Edit(FL + 5, FT + 10, "rpress 60 60\nrrelease 60 60\nkey 336\nkey 13\nkey 248\n");
    EXPECT_STREQ(buffer, "\xf8" "abc");
    EXPECT_EQ(Editor()->length, 4);
    // Outside an edit the menu action hands the choice back unchanged.
    Script("key 248\n");
    EXPECT_EQ(Insert_Special_Character(1, 0), 0xF8);
    Script("key 27\n");
    EXPECT_EQ(Insert_Special_Character(1, 0), -1);
}

TEST_F(TextField, WheelAndADragBelowTheFieldScroll) {
    std::string lines;
    for (int k = 0; k < 20; ++k)
        lines += (k < 10 ? "l0" : "l") + std::to_string(k) + (k < 19 ? "\n" : "");
    Build(lines.c_str());
    // The wheel towards the end: one line further, the cursor with it.
    Edit(FL + 5, FT + 10, "wheel -1\nkey 'W'\n");
    EXPECT_EQ(std::string(buffer).substr(0, 9), "l00\nWl01\n");
    std::strcpy(buffer, lines.c_str());
    Editor()->length = int(lines.size());
    // A drag held below the field scrolls a line every 50 ms; the selection then reaches
    // further than the line under the mouse (line 8 without scrolling).
    Edit(FL + 5, FT + 10, "press 57 60\nmouse 57 120\nmouse 57 170\nsleep 300\nmouse 57 171\n"
                          "release 57 171\nkey ^X\n");
    int first_left = std::atoi(buffer + 1);
    EXPECT_GT(first_left, 9) << buffer;
    EXPECT_EQ(std::string(buffer).substr(0, 1), "l");
}

} // namespace
