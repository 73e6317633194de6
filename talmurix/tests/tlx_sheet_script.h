// Script pieces of the property sheet tests: typing a value into a field or the name field of
// the store and load dialog, clicking its buttons, and counting lines of the message log.
#pragma once

#include <string>

#include "tlx_props_fixture.h"
#include "vemowin/gfx.h"

// Clears an edit box and types the text, then Enter.
inline std::string Script_Type(const std::string& text) {
    std::string s;
    for (int i = 0; i < 16; ++i) s += "key 8\n";
    for (char c : text) s += std::string("key '") + c + "'\n";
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
    for (size_t p = log.find(text); p != std::string::npos; p = log.find(text, p + 1)) ++n;
    return n;
}
