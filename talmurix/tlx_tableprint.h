// Value tables in print: a small framed table of numbers at a point of the view, several
// values per place (the components of a result at a node or a raster point), with a pointer
// to the point or centred on it for pairs. Stateless; reads the print state and the current
// view's mapping direction. Called by the result model's number writers.
#pragma once

#include <cstdint>
#include <cstdio>

struct VertexGridProps;

// The table format of the number properties: the pair mode and, for the first eight rows, the
// display limit; the flags, the number format and the value width come from the properties.
struct ValueTableFormat {
    int32_t pairMode = 0;
    float limit[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int32_t characters = 7;
    float textHeight = 1;  // for the view's print layout
};

// Values column by column (row r, column j at rows × j + r); with the pair flag two such blocks.
// A value counts only when there are no statuses or its status is 1 (delivered).
void Write_Value_Table(std::FILE* out, const VertexGridProps* props, const ValueTableFormat& format,
                       double x, double y, const float* values, int rows, int columns,
                       const int32_t* statuses, bool yUp);
