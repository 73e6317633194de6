// Regular rasters of the plane for presentations that need result values on a grid:
// PointGrid2D (grid points inside a box, each of which can receive an object made by a
// callback) and BoxGrid2D (cells between grid lines, each collecting the value ranges of a list
// of quantities, fed by sampling points, area points, triangles and quadrilaterals); the
// typed arrays of grid element pointers; the default grid step of a view.
// State: the sampling's value buffer (process-wide, grown for longer quantity lists).
// Called by the grid and contour presentation of the views.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "talmurix/objects/tlx_error.h"
#include "talmurix/objects/tlx_garray.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/objects/tlx_range.h"

// The grid point and box lines are limited per axis.
enum { Point_Grid_Max = 999, Box_Grid_Max = 998 };

// The object made for a grid point (may be none), and the extent of an object in the plane.
using GridCreate = Thing* (*)(Geometric* object, const Vec2& point, void* data);
using GridBounds = Box2 (*)(Geometric* object);

struct PointGrid2D {
    Box2 bounds;
    float x0, y0, dx, dy, idx, idy;  // origin, steps, inverse steps (0 for a zero step)
    int32_t i0, nx, j0, ny;
    std::vector<Thing*> cells;  // nx · ny, column index fastest; none = no object yet
    GridCreate create;
    void* data;
    GridBounds boundsFn;
};

// Columns i0 … i1 and rows j0 … j1; (1, 0, 1, 0) when empty.
struct CellRange {
    int32_t i0, i1, j0, j1;
};

struct BoxGrid2D;
using BoxGridObject = void (*)(Geometric* object, BoxGrid2D* grid, const CellRange& range,
                               void* user);

struct BoxGrid2D {
    Box2 bounds, gridBox;
    float x0, y0, dx, dy, idx, idy;
    int32_t i0, nx, j0, ny;
    std::vector<Range_List*> cells;  // nx · ny, column index fastest; none = no value yet
    BoxGridObject objectFn;
    void* user;
    GridBounds boundsFn;
    std::vector<int32_t> quantities;  // every cell's list has one entry per quantity
};

// The position used for a sampled point or area point instead of its own, when given.
using PointPosition = Vec3 (*)(const Point* point);
using AreaPosition = Vec3 (*)(const Area* area, const Vec2& uv);

// Both corner points of a view's display extent (none: no view or extent) → the nice-number
// step of 3 % of their distance, for x and y.
Vec2 Default_Grid_Step(const Vec3* extent);
bool Fill_Floats(float* array, int n, float value);

void PointGrid2D_Init(PointGrid2D& grid);
void PointGrid2D_Build(PointGrid2D& grid, const Box2& bounds, const Vec2& origin,
                       const Vec2& steps, GridCreate create, void* data, GridBounds boundsFn);
// Gives every still empty grid point inside the object's extent an object of the callback; the
// first object that claims a point keeps it. False without callback or with empty bounds.
bool PointGrid2D_Fill(PointGrid2D& grid, Geometric* object);
Thing* PointGrid2D_Item(const PointGrid2D& grid, int32_t i, int32_t j);
Vec2 PointGrid2D_Point(const PointGrid2D& grid, int32_t i, int32_t j);
void PointGrid2D_Free(PointGrid2D& grid);

void BoxGrid2D_Init(BoxGrid2D& grid);
void BoxGrid2D_Build(BoxGrid2D& grid, const Box2& bounds, const Vec2& origin, const Vec2& steps,
                     const int32_t* quantities, int32_t count, BoxGridObject objectFn, void* user,
                     GridBounds boundsFn);
void BoxGrid2D_Free(BoxGrid2D& grid);
float BoxGrid2D_X(const BoxGrid2D& grid, int32_t i);
float BoxGrid2D_Y(const BoxGrid2D& grid, int32_t j);
Vec2 BoxGrid2D_Corner(const BoxGrid2D& grid, int32_t i, int32_t j);
Range_List* BoxGrid2D_Cell(const BoxGrid2D& grid, int32_t i, int32_t j);
// Whether the point lies in the grid box; its cell and the edge bits 2 (on the cell's left
// line, not the first) and 16 (on its lower line, not the first).
bool BoxGrid2D_Cell_Of(const BoxGrid2D& grid, const Vec2& point, int32_t& i, int32_t& j,
                       int32_t& edges);
// The cells the box touches; an edge on a grid line touches the cells on both sides.
CellRange BoxGrid2D_Cell_Range(const BoxGrid2D& grid, const Box2& box);
CellRange BoxGrid2D_Cell_Range_Of(const BoxGrid2D& grid, Geometric* object);
bool BoxGrid2D_Add_Object(BoxGrid2D& grid, Geometric* object);
// Deposits into cell (i, j); false outside the grid.
bool BoxGrid2D_Merge(BoxGrid2D& grid, int32_t i, int32_t j, const Range_List& ranges);
bool BoxGrid2D_Add_Ranges(BoxGrid2D& grid, int32_t i, int32_t j, const float* minima,
                          const float* maxima);
bool BoxGrid2D_Add_Values(BoxGrid2D& grid, int32_t i, int32_t j, const float* values);
bool BoxGrid2D_Add_Entry(BoxGrid2D& grid, int32_t i, int32_t j, int32_t k,
                         const ValueRange& range);
// A segment lying on grid line j (row variant) or i (column variant) from s.min to s.max with
// the values at its two ends: the end cells get the end values, each grid line it crosses
// after its first cell the interpolated values, on both sides of the line.
void BoxGrid2D_Add_Row_Segment(BoxGrid2D& grid, int32_t j, const ValueRange& s,
                               const float* startValues, const float* endValues);
void BoxGrid2D_Add_Column_Segment(BoxGrid2D& grid, int32_t i, const ValueRange& s,
                                  const float* startValues, const float* endValues);

// The area sampling: 1 when a value question answered "not answerable", else 0.
int Sample_Point(BoxGrid2D& grid, const Point* point, int32_t option, PointPosition position);
int Sample_Area_Point(BoxGrid2D& grid, const Area* area, int32_t option, const Vec2& uv,
                      AreaPosition position);
int Sample_Triangle(BoxGrid2D& grid, const Area* area, const CellRange& range, int32_t option,
                    const Vec2& a, const Vec2& b, const Vec2& c, AreaPosition position);
int Sample_Quadrilateral(BoxGrid2D& grid, const Area* area, const CellRange& range,
                         int32_t option, const Vec2& a, const Vec2& b, const Vec2& c,
                         const Vec2& d, AreaPosition position);

// The typed arrays of grid element pointers, named in their index errors.
using PointGrid2DPointArray = GArray<Thing*>;
using BoxGrid2DBoxArray = GArray<Range_List*>;
inline const char PointGrid2D_Array_Name[] = "GArray(PointGrid2DPointPtr)";
inline const char BoxGrid2D_Array_Name[] = "GArray(BoxGrid2DBoxPtr)";
