// Test pieces of the display property tests: a structure with a box and fixed value and vector
// ranges, and a one-row quantity list over a given registry row.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "tlx_geo_fixture.h"
#include "tlx_quantdesc.h"
#include "tlx_sellist.h"

// A Probe that also answers a vector range and a value range per quantity number.
class Structure : public Probe {
public:
    Box3 vectors = Empty_Box3;
    ValueRange ranges[4] = {Empty_Value_Range, Empty_Value_Range, Empty_Value_Range,
                            Empty_Value_Range};  // quantities 0 .. 3
    explicit Structure(Box3 b) : Probe(0, b) {}
    Box3 vectorRange(int32_t& s, int32_t, int32_t) const override {
        s = Value_Delivered;
        return vectors;
    }
    ValueRange valueRange(int32_t& s, int32_t q, int32_t) const override {
        s = Value_Delivered;
        return q >= 0 && q < 4 ? ranges[q] : Empty_Value_Range;
    }
};

// A quantity list of one row, current.
struct One_Row_List : ViewSelectionList {
    ViewSelectionListRow row;
    One_Row_List(const char* text, int32_t id, void* data) : ViewSelectionList{} {
        row = {text, nullptr, 1, id, -1, nullptr, data};
        ViewSelectionListRow* rows[] = {&row};
        Menu_List_Init_Rows(this, nullptr, nullptr, 5, 100, 50, rows, 1);
        current = 0;
    }
};

// Script lines of a click (press and release) at (x, y).
inline std::string Script_Click(int x, int y) {
    std::ostringstream s;
    s << "press " << x << ' ' << y << "\nrelease " << x << ' ' << y << '\n';
    return s.str();
}

// The whole text of a file (the message log); empty when there is none.
inline std::string File_Text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
