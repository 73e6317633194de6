// Colours of the output-list drawings: packing of red, green and blue into 0xBBGGRR, and the
// lightness change that lightens or darkens a colour in hue, saturation and lightness.
// State: none. Called by the drawing writers and the shading of the sheet widgets.
#pragma once

extern "C" {

int Pack_Colour(int r, int g, int b);
void Unpack_Colour(int c, int* r, int* g, int* b);
// The colour (components 0..255) with its lightness multiplied by f, unclamped; black when the
// new value falls to 0 or below. Components are rounded half away from zero.
void Change_Lightness(int r, int g, int b, double f, int* out_r, int* out_g, int* out_b);
// The packed colour lightened (darkened) by p percent, as the nearest RGB colour value.
int Lighten_Colour(int c, double p);
int Darken_Colour(int c, double p);
}
