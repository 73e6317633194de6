// System drawings of the progress window: the outlines of the positions with the beams (drawn
// once and kept as a saved picture of the window), the overview of points, fixed points,
// supports and regions, thick bars and filled polygons. Also the plot window of the system plots
// (the extent of the projected system), which the drawings and the generation's triangles scale
// to.
// State: the plot window, the mapping of the print-list plots used by mode 0 of the polygon, and
// the number of the window whose outline picture is saved (-1: none).
// Called by the progress window (xgraft.cpp), the driver and the load input.
#pragma once

#include <cstdint>

// Plot window of the system plots: lower-left (x0, y0) and upper-right (x1, y1) corner of the
// projected system, and the scales (1 for a spatial system). Empty (x0 > x1) until computed.
struct Uv_Plot_Window {
    float x0 = 1e10f, y0 = 1e10f, x1 = -1e10f, y1 = -1e10f;
    float sx = 1.0f, sy = 1.0f;
};
extern Uv_Plot_Window uv_plot_window;

// Scale and offset of the print-list plots: mode 0 of DRAW_POLYLINE_SCALED maps a point to
// (x * sx + ox, y * sy + oy) before it goes to the window.
struct Uv_Print_Map {
    float sx = 1.0f, sy = 1.0f, ox = 0.0f, oy = 0.0f;
};
extern Uv_Print_Map uv_print_map;

extern "C" {
// The plot window from the boundary chains of all positions and the end points of the beam
// list, every point projected with the current view.
void SYSTEM_PLOTS(void);
// Puts the outlines of all positions and the beams into the window: the first call draws and
// saves them, later calls restore the saved picture.
void SHOW_SYSTEM_OUTLINE(const int32_t* window);
// Draws the boundary chains of all positions (colour 6) and the beams.
void DRAW_POSITION_OUTLINES(const int32_t* window);
// Draws the beams (colour 6) and the support and joint lines (colour 11, narrower) as bars.
void DRAW_BEAMS(const int32_t* window);
// The overview after the boundary chains: chain points, fixed points, line and point supports,
// beams and the regions of the local thickening.
void DRAW_SYSTEM_OVERVIEW(const int32_t* window);
// The regions of the local bedding (kind 8) or of the local thickening (any other kind), colour
// 8: filled up to 20 vertices, outlined above.
void DRAW_REGIONS(const int32_t* window, const int32_t* kind);
// The segment (x[0], y[0]) - (x[1], y[1]) as a filled bar of half-width halfw; x and y hold 5
// values (the corners are formed in them); x[0], x[1], y[0], y[1] are unchanged on return.
void DRAW_THICK_LINE(const int32_t* window, const int32_t* colour, float* x, float* y,
                     const float* halfw, const int32_t* mode);
// Fills the polygon of n points; mode 0 maps the points by the print-list plot mapping first,
// any other mode takes them as they are. More than 494 points: nothing is drawn.
void DRAW_POLYLINE_SCALED(const int32_t* window, const int32_t* colour, const float* x,
                          const float* y, const int32_t* n, const int32_t* mode);
}

// Half-width of the beam bars in plot units: 0.05, or 0.003 x (width + height of the plot window)
// for a window whose width + height is 16.666666 or less.
float Uv_Bar_Halfwidth();
// Corners of the bar around (x[0], y[0]) - (x[1], y[1]) with half-width h: four corners and the
// first once more.
void Uv_Bar_Corners(const float* x, const float* y, float h, float* cx, float* cy);
// Number of the window whose outline picture is saved (-1: none); a new progress window forgets
// the picture.
int Uv_Saved_Outline_Window();
void Uv_Forget_Outline();
