// Value points of area triangles: the places where numbers and vectors of a result are shown,
// at the mesh vertices (each once per counted pass), at the points of a raster in the areas'
// plane coordinates, or at the centre of a primitive; for each, the position and the weights of
// the triangle's corners 2 and 3 go to the value painter of the result model. A raster point on
// an edge shared by two triangles is served by exactly one of them, in either orientation.
// State: the value painter hooks, installed by the result model. Called through the
// paintVectors, paintNumbers, writeVectors and writeNumbers entries of the primitive classes.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/present/tlx_scene.h"

struct VertexGridProps;
class Geometric;

using ScreenValueHook = void (*)(VertexGridProps* props, Geometric* o1, Geometric* o2,
                                 Geometric* o3, const int16_t* pixel, const float* weights);
using PrintValueHook = void (*)(std::FILE* out, VertexGridProps* props, Geometric* o1,
                                Geometric* o2, Geometric* o3, const Vec3* position,
                                const float* weights);
extern ScreenValueHook Screen_Value_Hook;
extern PrintValueHook Print_Value_Hook;

enum {
    Value_At_Vertices = 0,
    Value_At_Centres = 4,
    Number_Not_On_Areas = 0x800 | 0x1000 | 0x4000,
    Number_At_Centres = 0x4000,
};

// The inside test of a raster point g in the plane coordinates of corners a, b, c: a point on
// an edge belongs to one of the two triangles sharing it. Answers the weights of b and c.
bool Raster_Point_Inside(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& g,
                         float weights[2]);

void Screen_Value_Points(VertexGridProps* props, ScenePrimitive* p);
void Print_Value_Points(std::FILE* out, VertexGridProps* props, ScenePrimitive* p);

// The entries of the primitive classes, on the view's current vector and number properties.
// The area triangles: vectors and numbers at their vertices or raster points; the numbers
// nothing without properties or with a placement the areas do not serve.
void Screen_Vector_Points(ScenePrimitive* p, void* userData);
void Write_Vector_Points(void* out, ScenePrimitive* p, void* userData);
void Screen_Number_Points(ScenePrimitive* p, void* userData);
void Write_Number_Points(void* out, ScenePrimitive* p, void* userData);
// Other primitives: one number at the centre (the mean of the distinct corners) while the
// numbers are placed at the centres.
void Screen_Centre_Number(ScenePrimitive* p, void* userData);
void Write_Centre_Number(void* out, ScenePrimitive* p, void* userData);
