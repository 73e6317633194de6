// Value tables on the screen and in print: a small framed table of numbers at a point of the
// view, several values per place (the components of a result at a node or a raster point),
// with a pointer to the point or centred on it for pairs. Stateless; reads the print state,
// the current view's mapping direction and, on the screen, the pixel mapping of the view
// painted (Paint_Target). Called by the result model's number painters and writers.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstdio>

struct VertexGridProps;

// The table format of the number properties: the pair mode and, for the first eight rows, the
// display limit and the colour limits of the screen (at most the lower: light grey, at least
// the upper: blue); the flags, the number format and the value width come from the properties.
struct ValueTableFormat {
    int32_t pairMode = 0;
    float limit[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    float lowerColour[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    float upperColour[8] = {FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX};
    int32_t characters = 7;
    float textHeight = 1;  // for the view's print layout
};

// Values column by column (row r, column j at rows × j + r); with the pair flag two such blocks.
// A value counts only when there are no statuses or its status is 1 (delivered).
void Write_Value_Table(std::FILE* out, const VertexGridProps* props, const ValueTableFormat& format,
                       double x, double y, const float* values, int rows, int columns,
                       const int32_t* statuses, bool yUp);
// A screen pass of value tables, from its begin to its end: a table that would meet one drawn
// before in the pass is left out, so that those shown stay readable. Outside a pass, and in
// print, every table is drawn (the print's size follows the properties' text size).
void Begin_Screen_Value_Tables();
void End_Screen_Value_Tables();
// The tables the screen passes drew and left out since the last call (which starts the count
// anew), those drawn that meet the box given (a note over them) counted as left out: the
// painter of a view says on it how many it could not show.
struct Screen_Table_Tally {
    int shown = 0, hidden = 0;
};
Screen_Table_Tally Take_Screen_Table_Tally(int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1);
// The tally so far, kept.
Screen_Table_Tally Peek_Screen_Table_Tally();
// On the screen at a pixel, in the raster font given (-2: the one nearest to the text height
// when it is at most 2 pixels higher; -1 or none near enough: the scalable text). The table
// always stands above the point on the screen, as in print.
void Draw_Value_Table(const VertexGridProps* props, const ValueTableFormat& format, int x, int y,
                      const float* values, int rows, int columns, int font,
                      const int32_t* statuses);
