// World-coordinate pixel drawing: one process-wide transformation from world coordinates to
// screen pixels and the lines, outlines, fills, dots, bands and texts of the small technical
// sketches that dialogs draw straight onto the screen; a few pixel helpers (zoom animation,
// filled and cleared rectangles, coloured and state texts), bit sets and three fill patterns.
// State: the transformation, line width and line style (main thread). Called by the sketch
// symbols, the sheet widgets and the sheet engine.
#pragma once

#include <cstdint>

extern "C" {

// Bit set record: bits, the caller's value, a count and (bits + 7) / 8 zero bytes from the tool
// allocator.
struct SketchBitSet {
    int32_t bits;
    int32_t value;
    int32_t count;
    unsigned char* data;
};

void Set_World_Transform(double x0, double y0, double angle, double sx, double sy);
double World_Scale_X(void);
double World_Scale_Y(void);
void Sketch_World_To_Pixel(double* x, double* y);
void Sketch_World_To_Pixel_Opt(double* x, double* y);
void Sketch_Pixel_To_World(double* x, double* y);
double Pixel_Distance_To(double x, double y, double px, double py);
// Rounding half away from zero of the pixel coordinates.
int Sketch_Round(double v);

void Set_World_Line_Width(int width);
void Set_World_Line_Style(int style);
int World_Line_Style(void);

void Draw_World_Line(double x1, double y1, double x2, double y2);
void Draw_World_Polygon(int n, const double* xs, const double* ys);
void Draw_World_Rect(double x1, double y1, double x2, double y2);
void Draw_World_Rect_Centred(double cx, double cy, double w, double h);
void Draw_World_Circle(double cx, double cy, double r);
void Fill_World_Circle(double cx, double cy, double r);
void Draw_World_Dot(double x, double y);
void Fill_World_Band(double x1, double y1, double x2, double y2, double width,
                     const int32_t* pattern);
void Fill_World_Rect(double x1, double y1, double x2, double y2);
void Fill_World_Rect_Centred(double cx, double cy, double w, double h);
void Clear_World_Rect(double x1, double y1, double x2, double y2);
void Fill_World_Polygon(int n, const double* xs, const double* ys);
void Draw_World_Text(double x, double y, const char* text, int font, int bold);
void Draw_World_Text_Plain(double x, double y, const char* text, int font);
void Draw_World_Text_Bold(double x, double y, const char* text, int font);
void Draw_World_Text_Right(double x, double y, const char* text, int font);
void Draw_World_Text_Box(double x, double y, const char* text, int font, int vertical,
                         int horizontal);

void Quick_Zoom_Rect(int sx1, int sy1, int sx2, int sy2, int ex1, int ey1, int ex2, int ey2);
int Text_Width_Styled(const char* text, int font);
void Fill_Pixel_Rect(int x1, int y1, int x2, int y2, int colour);
void Clear_Text_Field(int x, int y, double n);
void Draw_Text_Colour(int x, int y, const char* text, int font, int colour);
void Draw_State_Text(int x, int y, const char* text, int font, int state);
int Init_Bit_Set(SketchBitSet* set, int bits, int value);
void Set_Dot_Pattern(void);
void Set_Ornament_Pattern(void);
void Set_Stripe_Pattern(void);
}
