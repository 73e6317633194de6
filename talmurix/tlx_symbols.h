// Result symbols inside elements: for a point with local coordinates (u, v) in the triangle of
// three corner vertices, the quantity of the vertex-grid properties is interpolated from the
// corners' values (angles as angles) and drawn as its symbol (principal values, a pair along
// the axes, a vector, reinforcement values in their directions, one value in its direction, or
// the list of plain numbers), in the plane view or in the projected view. A value counts as
// present only when every corner with a non-zero weight has it: a number built without one is
// left out and a symbol that lacks one of its values is not drawn.
// State: none. Called through the element-symbol hooks by the vertex-grid presentation.
#pragma once

#include <cstdint>

#include "tlx_point.h"
#include "tlx_symdraw.h"

// Plane view: the symbol at (x, y) of the drawing plane, output passed to the primitives.
void Draw_Element_Symbol(void* output, const VertexGridProps* props, const Point* corner0,
                         const Point* corner1, const Point* corner2, const Vec2& point,
                         const Vec2& local);
// Projected view: the symbol at the pixel, drawn into the current 3D output.
void Draw_Element_Symbol_3D(const VertexGridProps* props, const Point* corner0,
                            const Point* corner1, const Point* corner2, int16_t pixelX,
                            int16_t pixelY, const Vec2& local);

// The value of index k at the local point: the corners' values weighted 1 - (u + v), u, v;
// present tells whether every corner with a non-zero weight delivered it.
float Element_Linear_Value(const Point* const corners[3], const Vec2& local, int32_t k,
                           bool* present);
// The angle of index k (degrees), interpolated as an angle.
float Element_Angle_Value(const Point* const corners[3], const Vec2& local, int32_t k,
                          bool* present);
