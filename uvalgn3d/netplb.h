// Boundary routines of the plots: the closed outline of a position as one polygon, the boundary
// piece between two input points drawn along a position boundary, and bands of a half width
// around a segment or a circular arc, stored or drawn.
// State: the two-point scratch of the plots (the middle segment of the last boundary piece).
// Called by the system, support and load plots of uvalgn3d.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

extern "C" {
// Outline polygon of position |pos| into the work array (x from start, y from start + max, z
// from start + 2 max); count -1 when it would hold more than max points. For pos >= 0 the points
// are turned into plot coordinates (projected, less the plot window's lower left corner).
void OUTLINE_POINTS(const int32_t* pos, const int32_t* start, const int32_t* max,
                    int32_t* count);
// Header line of the graphics window: the usable work array in thousands of words ("KSP") and
// the first 20 characters of the component designation, in window 0.
void WINDOW_HEADER(void);
// Boundary piece from input point na to ne (first position that holds it), drawn as lines
// (width < 0), as bands (0 <= width <= 1e10) or only found (width > 1e10: na and ne receive the
// work-array indices of its first x and first y value). Count: its number of points.
void DRAW_BOUNDARY_PATH(int32_t* na, int32_t* ne, int32_t* count, const float* xoff,
                        const float* xscale, const float* yoff, const float* yscale,
                        const float* width);
// Band of half width w around the segment (x[0], y[0]) - (x[1], y[1]); x, y hold five values.
// list > 0 stores the corners in the work array; mode 0 draws nothing, |mode| 1 a closed
// outline, |mode| 2 the four edges; mode > 0 maps the corners by the plot transformation first.
void DRAW_BAND(float* x, float* y, const float* w, const int32_t* list, const int32_t* mode);
// The same along the circular arc of height s through the two points.
void DRAW_ARC_BAND(float* x, float* y, const float* s, const float* w, const int32_t* mode);
}

// The boundary chain of position p: whether it exists, entry i (from 0) and its coordinates.
bool Uv_Have_Chain(int p);
int32_t Uv_Chain_N(int p, int32_t i);
void Uv_Chain_XYZ(int p, int32_t i, float* g);
// A global point projected into the plot and moved by the plot window's lower left corner.
void Uv_Plot_Map(const float* g, float* u, float* v);

// Outline polygon of position p in plot coordinates (as OUTLINE_POINTS with p >= 0).
void Uv_Outline_Page(int p, std::vector<float>& x, std::vector<float>& y);
// Draws position p into the load plot: its outline hatched at 15 degrees times p and drawn,
// the outlines of all positions beneath.
void Uv_Load_Plot_Position(int p);

// One piece a-b (global) of a line load in the load plot: a band one metre high (in Z, or in X
// for a vertical piece), hatched along the piece, with the load's start label at the first
// piece and its end label at the last.
void Uv_Line_Load_Piece_Plot(const float* a, const float* b, float tol, const std::string& start,
                             const std::string& end, bool first, bool last);

// A beam load a-b (global) in the load plot: the beam as two bands of half widths 0.125 and 0.1,
// the label "S" with the running load count along it, and the legend entry of the load (type
// t, value w0, the load's vector).
void Uv_Beam_Load_Plot(const float* a, const float* b, int32_t count, int32_t t, float w0,
                       const float* vector);

// A partial area (page points, closed: the last equals the first) in the load plot: its line,
// the label along its first edge, a hatching at 0 degrees and the outlines of all positions.
void Uv_Load_Plot_Polygon(std::vector<float> x, std::vector<float> y, const char* label);

// A single mass at the global point in the mass plot: symbol 8, its label beside it and the
// legend entry of kind 9 with the masses (six values).
void Uv_Mass_Point_Plot(const float* x, const char* label, const float* masses);
// A point load at the global point in the load plot: the arrow symbol of the size, its label
// 0.2 to the right and the legend entry of kind 9 with the components (six values).
void Uv_Point_Load_Plot(const float* x, const char* label, const float* components, float size);

// The two end points of the middle segment of the last boundary piece (unconverted).
extern float plot_scratch_x[2], plot_scratch_y[2];
