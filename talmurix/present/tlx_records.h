// Graphic records of a printed view: the numbered text records between the head and the end
// of a graphic block, the attribute cache that keeps pen, width, fill pattern and text colour
// from being repeated, and the writers of lines, halos, labels, symbols and dashed lines that
// all print painters call. State: the attribute cache and the print state of the block being
// written (stream, print window, clip flag, print pixel size, symbol unit), set by the print
// output when it begins a block. Called by the print painters of areas, members, values,
// labels, tables and line diagrams.
#pragma once

#include <cstdio>

struct PrintState {
    std::FILE* out = nullptr;
    double window[4] = {0, 0, 0, 0};  // x min, y min, x max, y max
    bool clip = false;
    double pixelSize = 1;  // one screen pixel in print units
    double symbolUnit = 1;
};
extern PrintState Print_State;

// The attribute cache: -1 until a record of the kind is written in the block.
struct RecordCache {
    int penColour, penWidth, fillPattern, textColour;
};
extern RecordCache Record_Cache;

void Reset_Record_State();
void Write_Pen(std::FILE* out, int colour, int width);
void Write_Pen_Width(std::FILE* out, int width);
void Write_Fill_Pattern(std::FILE* out, int pattern);
void Write_Fill_Colour(std::FILE* out, int colour);
void Write_Text_Colour(std::FILE* out, int colour);
// A line; halo >= 0 puts it into a halo setting with that fill colour.
void Write_Line_Record(std::FILE* out, double x1, double y1, double x2, double y2, int colour,
                       int width, int halo);
// A label text on a degenerate box at (x, y) with the alignment code (option bits above 15).
void Write_Label_Text(std::FILE* out, double x, double y, const char* text, int textColour,
                      int fillPattern, int penColour, int alignment);
void Write_Label_Number(std::FILE* out, double x, double y, long number, int textColour,
                        int fillPattern, int penColour, int alignment);
// A symbol of size factor x symbol unit, turned by angle degrees.
void Write_Symbol_Record(std::FILE* out, double x, double y, const char* name, double size,
                         double angle);
void Write_Dashed_Line(std::FILE* out, double x1, double y1, double x2, double y2);
// A text field: the text in its brackets, the bracket bytes themselves dropped from it.
void Write_Text_Field(std::FILE* out, const char* text);
// Filled polygon of 3 or 4 corners (x, y pairs).
void Write_Polygon(std::FILE* out, int n, const double* xy);
// True when the clip flag is set and all points (x, y pairs) lie beyond one side of the window.
bool Print_Clipped(const double* xy, int n);
