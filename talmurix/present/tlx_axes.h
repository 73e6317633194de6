// The coordinate axes symbol in the margin of the graphic window: an L of two arrows turned
// with the view rotation, labelled with the axis letters at their tips. Stateless. Called after
// every paint of the view and from the frame's window loop.
#pragma once

struct ViewProps;

// The symbol's 13 points in pixels (outline 0 .. 11, origin 12) and its two letters (first at
// point 9, second at point 3); false without a view and its picture.
bool Axes_Symbol_Points(const ViewProps* view, int points[13][2], const char* labels[2]);
void Draw_Axes_Symbol(const ViewProps* view, int outlineOnly);
