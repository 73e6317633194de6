// The callbacks through which value grids, vertex grids and contours ask one object of the
// view model where it is: the point a vertex stands for, the location of a plane point inside
// an element as a point on the element, the element's box in the plane, the local coordinates
// of an area vertex and the point at local coordinates of an area element. Each answers none,
// 0 or the empty box for an object of a class it does not handle. State: none.
#pragma once

#include "tlx_bounds.h"
#include "tlx_point.h"
#include "tlx_thing.h"

// The area vertex's point; none for anything else.
Point* Vertex_Point_Of(Thing* object);
// A new point on the element (the caller's) at the local coordinates of (x, y) — plane
// coordinates for the 3D area elements, x and y of the corners for the 2D elements — or none
// when the point lies outside, as the containment tests answer.
PointOnArea* Element_Point_Locate(Thing* object, float x, float y);
// The element's corners in the plane as a sorted box; the empty box otherwise.
Box2 Element_Box(Thing* object);
Point* Point_Of(Thing* object);
// Line models offer no edges through it: always none.
Geometric* Line_Edge_Of(Thing* object);
// The 3D area vertex's plane coordinates; (0, 0) otherwise.
Vec2 Area_Vertex_Local(Thing* object);
// The point at local coordinates uv of the area quadrilateral / triangle from its corners;
// false (and the point untouched) for any other object.
bool Quad_Point(Vec3& point, Thing* object, const Vec2& uv);
bool Tri_Point(Vec3& point, Thing* object, const Vec2& uv);
