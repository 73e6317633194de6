// Drawing symbols, hatched bands and leader texts of the output-list drawings: eight small
// symbols (layered blocks, hexagon nuts, tie rods, anchor crosses), a filled band beside a
// segment hatched at 45 degrees in the plot stream, and leader lines to a shelf carrying a
// text, with an optional triangle marker. Each is one group. State: none of its own (the
// drawing state). Called by the output-list writers of the programs.
#pragma once

// `unused` is not read.
void Plot_Symbol(int unused, int kind, double size, double x, double y, double extension);
// kind 0 to 3: 2 right of the segment's direction, 3 left; along +x 0 and 2 below, 1 and 3 above.
void Plot_Hatched_Band(double x1, double y1, double x2, double y2, double width, int kind);
void Plot_Leader_Text(double x1, double y1, double x2, double y2, double h, const char* format,
                      ...) __attribute__((format(printf, 6, 7)));
// marker 0 draws the triangle after the text.
void Plot_Leader_Text_Marker(double x1, double y1, double x2, double y2, int marker, double h,
                             const char* format, ...) __attribute__((format(printf, 7, 8)));
