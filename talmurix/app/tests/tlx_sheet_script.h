// The property sheet tests' screen with the message log and a key file folder, and script
// pieces: typing a value into a field or the name field of
// the store and load dialog, clicking its buttons, and counting lines of the message log.
#pragma once

#include <string>

#include "talmurix/app/tlx_namedsets.h"
#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "vemowin/gfx.h"

// Clears an edit box and types the text, then Enter.
inline std::string Script_Type(const std::string& text) {
    std::string s;
    for (int i = 0; i < 16; ++i)
        s += "key 8\n";
    for (char c : text)
        s += std::string("key '") + c + "'\n";
    return s + "key 13\n";
}

// The store and load dialog: the name typed, then "speichern" (1) or "laden" (2).
inline std::string Script_Copy_Dialog(const std::string& name, int action) {
    const int x = NPIXEL_X / 2 - 150, y = NPIXEL_Y / 2 - 100;
    return Script_Click(x + 40, y + 139) + Script_Type(name) +
           Script_Click(x + (action == 1 ? 118 : 218), y + 174);
}

// How often a text stands in the log.
inline int Count_Of(const std::string& log, const std::string& text) {
    int n = 0;
    for (size_t p = log.find(text); p != std::string::npos; p = log.find(text, p + 1))
        ++n;
    return n;
}

// A sheet of the given half sizes, first opened in the middle of the screen: (x, y) its top
// left corner; the message log and the user's key file live in the test's folder.
class SheetTest : public ScreenTest {
  protected:
    int x = 0, y = 0;
    std::string log;
    void Place(int halfWidth, int halfHeight) {
        x = NPIXEL_X / 2 - halfWidth;
        y = NPIXEL_Y / 2 - halfHeight;
    }
    void SetUp() override {
        ScreenTest::SetUp();
        log = dir + "/log.txt";
        setenv("VEMO_LOG", log.c_str(), 1);
        setenv("DRAM", dir.c_str(), 1);
        Close_Dram_Key_File();
    }
    void TearDown() override {
        Close_Dram_Key_File();
        unsetenv("DRAM");
        unsetenv("VEMO_LOG");
        ScreenTest::TearDown();
    }
    std::string Click(int dx, int dy) { return Script_Click(x + dx, y + dy); }
    // A field at its offset: clicked, the text typed.
    std::string Field(int fx, int fy, const std::string& text) {
        return Click(fx + 10, fy + 9) + Script_Type(text);
    }
    // A row of a list shown on the sheet.
    std::string Row(int lx, int ly, int row) { return Click(lx + 10, ly + 8 + 13 * row); }
    std::string Log() { return File_Text(log); }
};
