// The callbacks through which value grids, vertex grids and contours ask one object of the
// view model where it is: the point a vertex stands for, the location of a plane point inside
// an element as a point on the element, the element's box in the plane (also as the 3D box
// record of the table properties), the values an element or vertex deposits into the cells of
// a min/max value grid, the local coordinates of an area vertex and the point at local
// coordinates of an area element; and the per-member steps of filling a point grid or a value
// grid with the busy callback after each. Each answers none, 0 or the empty box for an object
// of a class it does not handle. State: none.
#pragma once

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/objects/tlx_grid.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/objects/tlx_thing.h"

// The area vertex's point; none for anything else.
Point* Vertex_Point_Of(Thing* object);
// A new point on the element (the caller's) at the local coordinates of (x, y) — plane
// coordinates for the 3D area elements, x and y of the corners for the 2D elements — or none
// when the point lies outside, as the containment tests answer.
PointOnArea* Element_Point_Locate(Thing* object, float x, float y);
// The element's corners in the plane as a sorted box; the empty box otherwise.
Box2 Element_Box(Thing* object);
// The table properties' bounds getter: the element box in x and y (z 0); an object without a
// box keeps the empty box, so that it widens no table region.
void Element_Box_Record(Box3& out, Geometric* object, intptr_t userData);
// The value grid's object callback for area models: an area triangle or quadrilateral
// deposits its values along the grid lines it crosses in the plane of its corners (the 2D
// elements at their x, y), an area vertex its values at its place (a 3D one at its plane
// coordinates). The cells are those of the element's own plane box; anything else deposits
// nothing.
void Element_Sample_Points(Geometric* object, BoxGrid2D* grid, const CellRange& range,
                           void* user);
// The same for line models: a line vertex in the plane deposits its values at its place; an
// edge, and anything else, nothing.
void Edge_Sample_Points(Geometric* object, BoxGrid2D* grid, const CellRange& range, void* user);
Point* Point_Of(Thing* object);
// Line models offer no edges through it: always none.
Geometric* Line_Edge_Of(Thing* object);
// The 3D area vertex's plane coordinates; (0, 0) otherwise.
Vec2 Area_Vertex_Local(Thing* object);
// The point at local coordinates uv of the area quadrilateral / triangle from its corners;
// false (and the point untouched) for any other object.
bool Quad_Point(Vec3& point, Thing* object, const Vec2& uv);
bool Tri_Point(Vec3& point, Thing* object, const Vec2& uv);

// One member's step of filling a point grid (data: the PointGrid2D) or a min/max value grid
// (data: the BoxGrid2D), then the busy callback; true: go on with the next member.
bool Grid_Values_Busy(Geometric* member, void* data);
bool Grid_Cell_Values_Busy(Geometric* member, void* data);
