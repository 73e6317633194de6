// The vocabulary of contour and limit-line rows: per quantity number of a layer's value table
// the packed label list (label, unit, and for limit lines one or two component labels), the
// title and the model kinds; a limit line also names its curve and its display flags. Also the
// reading of packed label lists, the strings stored back to back in one literal.
// State: constant tables. Called by the registry's nodes and the contour and limit-line displays.
#pragma once

#include <cstdint>

struct ContourRow {
    int32_t quantity;
    const char* packed;  // label, unit
    int32_t strings;     // number of strings in packed
    const char* title;
    int32_t models;  // 1 shell, 2 plate, 4 wall
};

struct LimitLineRow {
    int32_t quantity;
    const char* packed;  // label, unit, component labels
    int32_t strings;
    const char* title;
    const char* curveKey;
    uint32_t display;  // handed to the limit-line display unchanged
    int32_t models;
};

extern const ContourRow Contour_Rows[];
extern const int32_t Contour_Row_Count;
extern const LimitLineRow Limit_Line_Rows[];
extern const int32_t Limit_Line_Row_Count;

// String i of a packed list of n strings; none outside 0..n-1.
const char* Packed_List_Item(const char* packed, int32_t n, int32_t i);
