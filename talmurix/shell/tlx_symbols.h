// Result symbols inside elements: for a point with local coordinates (u, v) in the triangle of
// three corner vertices, the quantity of the vertex-grid properties is interpolated from the
// corners' values (angles as angles) and drawn as its symbol (principal values, a pair along
// the axes, a vector, reinforcement values in their directions, one value in its direction, or
// the list of plain numbers), in the plane view or in the projected view. A value counts as
// present only when every corner with a non-zero weight has it: a number built without one is
// left out and a symbol that lacks one of its values is not drawn.
// The plane view writes the symbols as graphic records into the stream it is given; the
// projected view draws them on the screen in the frame's five view colours.
// State: the table of the drawing routines the symbols go to. Called through the
// element-symbol hooks by the vertex-grid presentation.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/objects/tlx_point.h"
#include "talmurix/objects/tlx_vector.h"

struct VertexGridProps;
struct ValueTableFormat;

// The drawing routines of the value symbols: principal pair (value 1 along a, value 2 along
// a + 90), two values with their own directions, a vector, a block of numbers; first the print
// forms of the plane view, then the screen forms of the projected view. They start as the
// value symbol and value table routines; a test may put observers in their place.
struct ElementSymbolPainters {
    void (*pair)(std::FILE*, const VertexGridProps*, double x, double y, float r1, float r2,
                 float angle);
    void (*directions)(std::FILE*, const VertexGridProps*, double x, double y, float r1,
                       float r2, float angle1, float angle2);
    void (*vector)(std::FILE*, const VertexGridProps*, double x, double y, float vx, float vy);
    void (*table)(std::FILE*, const VertexGridProps*, const ValueTableFormat&, double x,
                  double y, const float* values, int rows, int columns,
                  const int32_t* statuses, bool yUp);
    void (*screenPair)(const VertexGridProps*, int x, int y, float r1, float r2, float angle,
                       const int16_t* colours);
    void (*screenDirections)(const VertexGridProps*, int x, int y, float r1, float angle1,
                             float r2, float angle2, const int16_t* colours);
    void (*screenVector)(const VertexGridProps*, int x, int y, float vx, float vy,
                         const int16_t* colours);
    void (*screenTable)(const VertexGridProps*, const ValueTableFormat&, int x, int y,
                        const float* values, int rows, int columns, int font,
                        const int32_t* statuses);
};
extern ElementSymbolPainters Element_Symbol_Painters;
// The routines the table starts with.
ElementSymbolPainters Default_Element_Symbol_Painters();

// Plane view: the symbol at (x, y) of the drawing plane, written into the stream output.
void Draw_Element_Symbol(void* output, const VertexGridProps* props, const Geometric* corner0,
                         const Geometric* corner1, const Geometric* corner2, const Vec2& point,
                         const Vec2& local);
// Projected view: the symbol at the pixel, drawn on the screen.
void Draw_Element_Symbol_3D(const VertexGridProps* props, const Geometric* corner0,
                            const Geometric* corner1, const Geometric* corner2, int16_t pixelX,
                            int16_t pixelY, const Vec2& local);

// The value painters of the vertex-grid presentation: the three owners and the weights of the
// second and third go to the element-symbol hooks (the projected view on the screen, the plane
// view in print at the view position's x and y); nothing while a hook is not installed.
void Screen_Element_Value(VertexGridProps* props, Geometric* o1, Geometric* o2, Geometric* o3,
                          const int16_t* pixel, const float* weights);
void Print_Element_Value(std::FILE* out, VertexGridProps* props, Geometric* o1, Geometric* o2,
                         Geometric* o3, const Vec3* position, const float* weights);

// The value of index k at the local point: the corners' values weighted 1 - (u + v), u, v;
// present tells whether every corner with a non-zero weight delivered it.
float Element_Linear_Value(const Geometric* const corners[3], const Vec2& local, int32_t k,
                           bool* present);
// The angle of index k (degrees), interpolated as an angle.
float Element_Angle_Value(const Geometric* const corners[3], const Vec2& local, int32_t k,
                          bool* present);
