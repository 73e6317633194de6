// Symbols of the screen sketches, drawn through the world-coordinate pixel drawing: arrows with
// an open or filled head, the axis symbol of a local coordinate system, and dimension lines
// with their lengths written in the style of structural drawings (centimetres below one metre,
// metres with two decimals from one metre on, a half centimetre as a raised 5).
// State: none. Called by the dialogs that draw sketches.
#pragma once

extern "C" {

void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int mode);
void Draw_Axis_Symbol(double x0, double y0, const char* label1, const char* label2, double ax,
                      double ay, double angle, double scale);
void Draw_Axis_Symbol_Ex(double x0, double y0, const char* label1, const char* label2,
                         double unused, double ax, double ay, double angle, double scale);
void Draw_Dimension_Line(int mode, double x1, double y1, double x2, double y2, const char* main,
                         const char* raised, double offset);
void Draw_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double offset);
// The texts Draw_Dimension_Value writes for a length: the main text and the raised text (empty
// for none); answers 0 when nothing is drawn (below 0.01).
int Dimension_Value_Texts(double length, char main[32], char raised[4]);
}
