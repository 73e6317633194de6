// Screen painters of area triangles: the fill (flat, banded by the result contours or shaded
// by the light) with the xy grid and the marked edges and corners in one pxTriEx call, and the
// blue outline of position boundaries and fixed lines at their undeformed places. State: the
// paint target (the view being painted, its result contours and the window's clip rectangle)
// and the extended-fill entry, which tests replace by a recorder. Called through the area
// triangles' primitive class while the view paints.
#pragma once

#include <cstdint>

#include "talmurix/present/tlx_scene.h"

struct ViewProps;
class ContourProps;

// What the painters read besides the primitive; the view sets it before its paint passes.
struct PaintTarget {
    ViewProps* view = nullptr;
    const ContourProps* result = nullptr;  // result contours of the current layer, or none
    int clip[4] = {0, 0, 0, 0};            // left, top, right, bottom pixel
    // What the view shows (1 to 10): 9 and 10 show the system (nodes, supports, labels), 8
    // and 10 the members, 1 and 10 the areas.
    int32_t displayMode = 10;
};
extern PaintTarget Paint_Target;

// Mark word of a triangle primitive: edge i runs from corner i + 1 to corner i + 2.
enum {
    Tri_Element_Edges = 0x7,
    Tri_Position_Edges = 0x70,
    Tri_Fixed_Edges = 0x700,
    Tri_Element_Corners = 0x7000,
    Tri_Position_Corners = 0x70000,
    Tri_Fixed_Corners = 0x700000,
};

// Flags of the extended fill record and its byte offsets.
enum {
    TriEx_Flat = 0x1,
    TriEx_Band = 0x2,
    TriEx_Grid_X = 0x8,
    TriEx_Grid_Y = 0x10,
    TriEx_Edge_Layer = 0x20,    // << layer
    TriEx_Corner_Layer = 0x100,  // << layer
    TriEx_Always = 0x4000,
    TriEx_Size = 88,
};

// The entry that draws one filled triangle from its record (pxTriEx).
using TriExFct = void (*)(int x1, int y1, int x2, int y2, int x3, int y3, const void* record);
extern TriExFct Area_TriEx;

// True when all points lie beyond one and the same side of the clip rectangle.
bool Paint_Clipped(const int16_t (*pixels)[2], int n, const int clip[4]);

void Draw_Area_Triangle(ScenePrimitive* p, void* userData);
void Draw_Undeformed_Edges(ScenePrimitive* p, void* userData);
