// Rulers of the drawings: strips along the sides of a viewport with ticks at round model
// values, the model-to-pixel conversions supplied by the caller. State: the ruler settings of
// the last calls. Called by the profile drawings and the plane views.
#pragma once

extern "C" {
// Sides with a ruler: bit 0 top, 1 bottom, 2 left, 3 right (15: all four).
void Set_Lineal_Type(int type);
// Strip colour, tick colour and a mode word (kept).
void Set_Lineal_Color(int strip, int ticks, int mode);
// The rulers are 20-pixel strips along the inside of this rectangle; the kind is kept.
void Set_Lineal_Viewport(int kind, int x0, int y0, int x1, int y1);
// The rectangle last set, inside the strips: where the drawing between the rulers lies.
void Get_Lineal_Viewport(int* x0, int* y0, int* x1, int* y1);
// Model x, y to pixel and back.
void Set_Lineal_Transform(int (*xToPixel)(double), int (*yToPixel)(double), double (*pixelToX)(int),
                          double (*pixelToY)(int));
// Draws the rulers into the frame buffer; nothing without a transform.
void Draw_Lineal(void);
// The cursor marks: a short exclusive-or line across each ruler strip at the mouse position
// (x on the top and bottom rulers, y on the left and right ones), shown while the mouse lies
// between the rulers. 1 moves them to the mouse, 0 takes them away. Drawing the rulers or
// setting their viewport forgets marks drawn before (the strips are painted anew).
void Lineal_Cursor(int on);
}
