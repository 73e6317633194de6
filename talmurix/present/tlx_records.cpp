// Graphic records of a printed view.
#include "talmurix/present/tlx_records.h"

PrintState Print_State;
RecordCache Record_Cache = {-1, -1, -1, -1};

namespace {

// The bytes that bracket a text field.
constexpr unsigned char Open_Text = 0xAE, Close_Text = 0xAF;

} // namespace

// A cached -1 matches no colour, width or pattern from 0 up, so the next record of each kind is
// written again even if its value is unchanged.
void Reset_Record_State() { Record_Cache = {-1, -1, -1, -1}; }

void Write_Pen_Width(std::FILE* out, int width) {
    if (Record_Cache.penWidth == width) return;
    std::fprintf(out, "4 %d\n", width);
    Record_Cache.penWidth = width;
}

void Write_Pen(std::FILE* out, int colour, int width) {
    if (Record_Cache.penColour != colour) {
        std::fprintf(out, "44 %d\n", colour);
        Record_Cache.penColour = colour;
    }
    Write_Pen_Width(out, width);
}

void Write_Fill_Pattern(std::FILE* out, int pattern) {
    if (Record_Cache.fillPattern == pattern) return;
    std::fprintf(out, "20 %d\n", pattern);
    Record_Cache.fillPattern = pattern;
}

// Written on every call, as the cache holds no fill colour. The cached pattern is dropped because
// the fill setting has changed, so the next Write_Fill_Pattern writes its record even for the same
// pattern as before.
void Write_Fill_Colour(std::FILE* out, int colour) {
    std::fprintf(out, "62 %d\n", colour);
    Record_Cache.fillPattern = -1;
}

void Write_Text_Colour(std::FILE* out, int colour) {
    if (Record_Cache.textColour == colour) return;
    std::fprintf(out, "7 %d\n", colour);
    Record_Cache.textColour = colour;
}

void Write_Line_Record(std::FILE* out, double x1, double y1, double x2, double y2, int colour,
                       int width, int halo) {
    if (halo < 0) {
        Write_Pen(out, colour, width);
    } else {
        std::fputs("61\n", out);
        // Above 3 the width is cut to two thirds, rounded down: 4 gives 2 and 9 gives 6. Up to 3
        // it is kept, and the later Write_Pen then finds it cached and repeats no width record.
        Write_Pen_Width(out, width <= 3 ? width : (2 * width) / 3);
        Write_Fill_Colour(out, halo);
        std::fputs("59\n", out);
        Write_Pen(out, colour, width);
        std::fputs("60\n", out);
    }
    std::fprintf(out, "1 %.6g %.6g %.6g %.6g\n", x1, y1, x2, y2);
}

void Write_Text_Field(std::FILE* out, const char* text) {
    std::fputc(Open_Text, out);
    // A null text gives an empty field, just the two brackets.
    for (const char* c = text ? text : ""; *c; ++c) {
        // Where plain char is signed, bytes from 0x80 up are negative and would never equal the
        // bracket constants.
        unsigned char b = static_cast<unsigned char>(*c);
        if (b != Open_Text && b != Close_Text) std::fputc(b, out);
    }
    std::fputc(Close_Text, out);
}

void Write_Label_Text(std::FILE* out, double x, double y, const char* text, int textColour,
                      int fillPattern, int penColour, int alignment) {
    if (Record_Cache.penColour != penColour) {
        std::fprintf(out, "44 %d\n", penColour);
        Record_Cache.penColour = penColour;
    }
    Write_Pen_Width(out, 1);
    Write_Fill_Pattern(out, fillPattern);
    Write_Text_Colour(out, textColour);
    std::fputs("21 1\n23 1 15\n", out);
    std::fprintf(out, "9 %.6g %.6g %.6g %.6g %d ", x, y, x, y, alignment);
    Write_Text_Field(out, text);
    std::fputs("\n21 0\n", out);
}

void Write_Label_Number(std::FILE* out, double x, double y, long number, int textColour,
                        int fillPattern, int penColour, int alignment) {
    // Room for a 64-bit long: the lowest value takes 20 characters plus the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%ld", number);
    Write_Label_Text(out, x, y, text, textColour, fillPattern, penColour, alignment);
}

void Write_Symbol_Record(std::FILE* out, double x, double y, const char* name, double size,
                         double angle) {
    std::fprintf(out, "35 %.6g %.6g %.6g %.6g %s\n", x, y, size * Print_State.symbolUnit, angle,
                 name);
}

void Write_Dashed_Line(std::FILE* out, double x1, double y1, double x2, double y2) {
    std::fprintf(out, "30\n44 100\n4 1\n36 2 2 6 0\n1 %.6g %.6g %.6g %.6g\n31\n", x1, y1, x2, y2);
}

void Write_Polygon(std::FILE* out, int n, const double* xy) {
    std::fprintf(out, "18 %d", n);
    // x and y alternate, so 3 corners read xy[0] to xy[5].
    for (int i = 0; i < 2 * n; ++i) std::fprintf(out, " %.6g", xy[i]);
    std::fputc('\n', out);
}

// A flag survives only while every point lies strictly beyond its side. A shape outside across a
// corner, with some points left and others above, keeps no flag, so false does not prove that it
// is visible. With n = 0 all flags stay set and the result is true.
bool Print_Clipped(const double* xy, int n) {
    if (!Print_State.clip) return false;
    const double* w = Print_State.window;
    bool left = true, right = true, below = true, above = true;
    for (int i = 0; i < n; ++i) {
        left = left && xy[2 * i] < w[0];
        right = right && xy[2 * i] > w[2];
        below = below && xy[2 * i + 1] < w[1];
        above = above && xy[2 * i + 1] > w[3];
    }
    return left || right || below || above;
}
