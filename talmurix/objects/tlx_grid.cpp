// Point grids and box grids over the plane and the sampling of areas into box grids.
#include "talmurix/objects/tlx_grid.h"

#include <cmath>
#include <utility>

#include "vemowin/core.h"
#include "talmurix/objects/tlx_triangle.h"

namespace {

// Grid indices are computed in double and kept far inside the int range.
int32_t To_Index(double v) {
    // Written as a negated comparison so that a NaN also ends here, since converting NaN or an
    // out-of-range double to int32_t is undefined. With both limits at one billion, last - first +
    // 1 still fits in 32 bits.
    if (!(v > -1e9)) return -1000000000;
    if (v > 1e9) return 1000000000;
    return int32_t(v);
}
int32_t Floor_Index(double v) { return To_Index(std::floor(v)); }
int32_t Ceil_Index(double v) { return To_Index(std::ceil(v)); }

// A step of 0 yields 0 instead of infinity, so a finite coordinate on such an axis maps to index
// 0.
float Inverse(float step) { return step != 0 ? float(1.0 / step) : 0.0f; }

// The point grid along one axis: the grid points inside [lo, hi], at most 999, centred.
void Size_Point_Axis(bool empty, float lo, float hi, float origin, float step, float inverse,
                     int32_t& first, int32_t& count) {
    if (empty) {
        first = count = 0;
        return;
    }
    // Without a step there is one point, index 0 at the origin, wherever the bounds lie.
    if (step == 0) {
        first = 0;
        count = 1;
        return;
    }
    // Rounding inwards keeps only points within the interval: origin 0, step 0.5 and [0.6, 2.1]
    // give first 2 and last 4, the points 1.0, 1.5 and 2.0. An interval between two points gives
    // last = first - 1 and the count 0.
    first = Ceil_Index((double(lo) - origin) * inverse);
    const int32_t last = Floor_Index((double(hi) - origin) * inverse);
    count = std::max(last - first + 1, 0);
    if (count > Point_Grid_Max) {
        count = Point_Grid_Max;
        // Half of the surplus is dropped in front and the rest behind. With indices 0 to 1998 the
        // shift is (1998 - 998) / 2 = 500, which leaves 500 to 1498.
        first += Floor_Index((double(last) - first - (Point_Grid_Max - 1)) / 2);
    }
}

// The box grid along one axis: the cells between the grid lines enclosing [lo, hi].
void Size_Box_Axis(bool empty, float lo, float hi, float origin, float step, float inverse,
                   int32_t& first, int32_t& count) {
    // Tested before emptiness, unlike the point axis. The lines -1, 0 and 1 all coincide at the
    // origin, and first = -1 makes index 0 count as lying above the first cell, so a place on the
    // origin goes into both cells.
    if (step == 0) {
        first = -1;
        count = empty ? 0 : 2;
        return;
    }
    if (empty) {
        first = count = 0;
        return;
    }
    first = Floor_Index((double(lo) - origin) * inverse);
    count = Ceil_Index((double(hi) - origin) * inverse) - first;
    if (count >= Box_Grid_Max + 1) {
        const int32_t before = count;
        count = Box_Grid_Max;
        // The surplus is split between both ends, the larger part being cut behind: three cells
        // too many drop one in front and two behind.
        first += Floor_Index((double(before) - (Box_Grid_Max + 1)) / 2);
    }
    // An interval that is a single value on a grid line has equal floor and ceiling. It still gets
    // one cell, the one starting at that line.
    if (count < 1) count = 1;
}

// Bounds, origin, steps with their inverses, and the extent along both axes by the sizing rule.
template <class Grid, class Size>
void Set_Grid_Frame(Grid& grid, const Box2& bounds, const Vec2& origin, const Vec2& steps,
                    Size size) {
    grid.bounds = bounds;
    grid.x0 = origin.x;
    grid.y0 = origin.y;
    grid.dx = steps.x;
    grid.dy = steps.y;
    // The inverses have to be set before the sizing below, which reads them and writes the first
    // index and the count back into the grid.
    grid.idx = Inverse(steps.x);
    grid.idy = Inverse(steps.y);
    const bool empty = bounds.empty;
    size(empty, bounds.xmin, bounds.xmax, grid.x0, grid.dx, grid.idx, grid.i0, grid.nx);
    size(empty, bounds.ymin, bounds.ymax, grid.y0, grid.dy, grid.idy, grid.j0, grid.ny);
}

Box2 Extent_Of(Geometric* object, GridBounds boundsFn) {
    // A bounds function replaces the object's own bounds entirely, and its answer is returned as
    // it is, without the sorting below.
    if (boundsFn) return boundsFn(object);
    const Box3 b = object->bounds();
    if (b.empty) return Empty_Box2;
    Box2 out = {b.xmin, b.ymin, b.xmax, b.ymax, 0};
    Box2_Sort(out);
    return out;
}

// The cells a line at coordinate s touches from below: the cell index, lowered when s lies on
// the line and the cell is above the first.
int32_t First_Cell(double s, float origin, float step, float inverse, int32_t first) {
    int32_t a = Floor_Index((s - origin) * inverse);
    if (a > first && s == double(origin) + double(a) * step) --a;
    return a;
}

int32_t Last_Cell(double s, float origin, float step, float inverse, int32_t first,
                  int32_t count) {
    int32_t b = Ceil_Index((s - origin) * inverse);
    if (s < double(origin) + double(b) * step || b >= first + count) --b;
    return b;
}

// Creates the cell's list on its first deposit, so untouched cells stay null. An index outside the
// grid gives null, which the adding functions pass on as false.
Range_List* Cell_At(BoxGrid2D& grid, int32_t i, int32_t j) {
    if (i < grid.i0 || i >= grid.i0 + grid.nx || j < grid.j0 || j >= grid.j0 + grid.ny)
        return nullptr;
    Range_List*& cell = grid.cells[size_t(i - grid.i0) + size_t(grid.nx) * size_t(j - grid.j0)];
    if (!cell) {
        cell = new Range_List;
        // The list is laid out for the quantities known now, so the grid's quantity list must not
        // change once cells exist.
        const int q = int(grid.quantities.size());
        Range_List_Init_Reserve(*cell, q, q);
    }
    return cell;
}

// The sampling's value buffer: at least 50 floats, grown for longer quantity lists.
float* Value_Buffer(size_t n) {
    // One buffer shared by all sampling calls: a pointer from it holds only until the next call,
    // which may overwrite or move the values.
    static std::vector<float> buffer(50);
    if (buffer.size() < n) buffer.resize(n);
    return buffer.data();
}

// The values of every quantity at one place: 1 counted, 0 nothing counted, −1 stopped with
// result 0, −2 stopped with result 1 (a value question not answerable).
template <class Ask>
int Ask_Values(const BoxGrid2D& grid, float* values, Ask ask) {
    bool counted = false;
    for (size_t k = 0; k < grid.quantities.size(); ++k) {
        // Preset so that a question which leaves the state alone counts as having no value and
        // stops the round.
        int32_t state = Value_None;
        values[k] = ask(grid.quantities[k], state);
        if (state == Value_Delivered)
            counted = true;
        else if (state != Value_Nothing)
            return state == Value_Unanswerable ? -2 : -1;
    }
    return counted ? 1 : 0;
}

// Samples one place: outside the grid box nothing; else the values of every quantity (ask)
// as ranges into the cell of the place and, on grid lines, the cells before them. 1 when a
// value question was not answerable, else 0.
template <class Ask>
int Sample_Place(BoxGrid2D& grid, const Vec3& place, Ask ask) {
    int32_t i, j, edges;
    if (!BoxGrid2D_Cell_Of(grid, {place.x, place.y}, i, j, edges)) return 0;
    float* values = Value_Buffer(grid.quantities.size());
    const int asked = Ask_Values(grid, values, ask);
    if (asked <= 0) return asked == -2 ? 1 : 0;
    // On the grid's far x edge, i is one past the last column and this call deposits nothing. The
    // edge bit then brings the values into column i - 1.
    BoxGrid2D_Add_Values(grid, i, j, values);
    if (edges & 2) BoxGrid2D_Add_Values(grid, i - 1, j, values);
    if (edges & 16) BoxGrid2D_Add_Values(grid, i, j - 1, values);
    return 0;
}

// A segment on a grid line, along the axis of `along` (x for rows): cells of the neighbouring
// lines across. get(along index, across index) deposits.
template <class Add>
void Add_Line_Segment(int32_t line, int32_t across0, int32_t acrossN, double s0, double s1,
                      float origin, float step, float inverse, int32_t first, int32_t count,
                      size_t q, const float* startValues, const float* endValues, Add add) {
    // A grid of N cells across has N + 1 lines, so the line across0 + acrossN is still valid.
    if (line < across0 || line > across0 + acrossN) return;
    const bool below = line > across0, above = line < across0 + acrossN;
    int32_t a = First_Cell(s0, origin, step, inverse, first);
    if (a >= first + count) return;
    int32_t b = Ceil_Index((s1 - origin) * inverse);
    // Same rule as Last_Cell, but the segment has not been clipped to the grid, so the index is
    // also held to the last cell when s1 lies far beyond it.
    if (s1 < double(origin) + double(b) * step || b >= first + count)
        b = std::min(b - 1, first + count - 1);
    if (b < first) return;
    a = std::max(a, first);
    if (b < a) return;
    auto both = [&](int32_t cell, const float* v) {
        if (below) add(cell, line - 1, v);
        if (above) add(cell, line, v);
    };
    both(a, startValues);
    both(b, endValues);
    float local[20];
    std::vector<float> wide;
    float* v = local;
    // Up to 20 quantities use the stack array; only longer lists cost an allocation.
    if (q > 20) {
        wide.resize(q);
        v = wide.data();
    }
    // Every crossed line after the first cell, the last cell's left line included, so that the
    // cell before the last gets its right-edge value too.
    for (int32_t k = a + 1; k <= b; ++k) {
        const double xk = double(origin) + double(k) * step;
        const double w = s1 != s0 ? (s1 - xk) / (s1 - s0) : 0.0;
        for (size_t m = 0; m < q; ++m)
            v[m] = float(w * startValues[m] + (1 - w) * endValues[m]);
        both(k - 1, v);
        both(k, v);
    }
}

// A position function changes only where a value is deposited; the values themselves are still
// asked of the area at uv.
Vec3 Position_On(const Area* area, const Vec2& uv, AreaPosition position) {
    return position ? position(area, uv) : area->pointAt(uv.x, uv.y);
}

// Carries a cut found in the triangle of positions over to the triangle of parameters. This works
// only while both list their corners in the same order.
Vec2 Params_At(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& l) {
    Vec2 out;
    Tri_Point_At(out, a, b, c, l);
    return out;
}

} // namespace

Vec2 Default_Grid_Step(const Vec3* extent) {
    if (!extent) return {0, 0};
    const Vec3 d = Vec3_Sub(extent[1], extent[0]);
    // Three percent of the space diagonal, z included, is the wish handed to calcNumberStep: an
    // extent of 3 by 4 by 0 has diagonal 5 and asks for 0.15. Both axes share the result, which
    // keeps the cells square.
    const double step = calcNumberStep(0, 0.03 * std::sqrt(Vec3_Dot(d, d)), 1);
    return {float(step), float(step)};
}

bool Fill_Floats(float* array, int n, float value) {
    // A null array is accepted only when there is nothing to fill. A negative n counts as 0.
    if (!array) return n <= 0;
    std::fill(array, array + std::max(n, 0), value);
    return true;
}

// PointGrid2D

void PointGrid2D_Init(PointGrid2D& grid) {
    grid.bounds = Empty_Box2;
    grid.x0 = grid.y0 = grid.dx = grid.dy = grid.idx = grid.idy = 0;
    grid.i0 = grid.nx = grid.j0 = grid.ny = 0;
    // Forgets the cell pointers without deleting their objects, so a grid that has been filled
    // must go through PointGrid2D_Free first.
    grid.cells.clear();
    grid.create = nullptr;
    grid.data = nullptr;
    grid.boundsFn = nullptr;
}

void PointGrid2D_Build(PointGrid2D& grid, const Box2& bounds, const Vec2& origin,
                       const Vec2& steps, GridCreate create, void* data, GridBounds boundsFn) {
    // Deletes the items of an earlier build, so a grid can be built again. The new cells start as
    // null and are made only by PointGrid2D_Fill.
    PointGrid2D_Free(grid);
    Set_Grid_Frame(grid, bounds, origin, steps, Size_Point_Axis);
    grid.cells.assign(size_t(grid.nx) * size_t(grid.ny), nullptr);
    grid.create = create;
    grid.data = data;
    grid.boundsFn = boundsFn;
}

// False means that the grid cannot be filled at all, for want of a create function or of bounds.
// An object that covers no grid point still gives true.
bool PointGrid2D_Fill(PointGrid2D& grid, Geometric* object) {
    if (!grid.create || grid.bounds.empty) return false;
    Box2 e = Extent_Of(object, grid.boundsFn);
    if (e.empty) return true;
    // Grid points a rounding outside the extent are offered too: the locator's containment
    // takes points on an element's edge within a rounding of its size.
    const float pad = 1e-5f * ((e.xmax - e.xmin) + (e.ymax - e.ymin));
    e = {e.xmin - pad, e.ymin - pad, e.xmax + pad, e.ymax + pad, 0};
    // The index window is the padded extent rounded inwards and cut to the grid; an object beside
    // the grid leaves it empty and the loops do not run.
    const int32_t c0 = std::max(grid.i0, Ceil_Index((double(e.xmin) - grid.x0) * grid.idx));
    const int32_t c1 =
        std::min(grid.i0 + grid.nx - 1, Floor_Index((double(e.xmax) - grid.x0) * grid.idx));
    const int32_t r0 = std::max(grid.j0, Ceil_Index((double(e.ymin) - grid.y0) * grid.idy));
    const int32_t r1 =
        std::min(grid.j0 + grid.ny - 1, Floor_Index((double(e.ymax) - grid.y0) * grid.idy));
    for (int32_t j = r0; j <= r1; ++j)
        for (int32_t i = c0; i <= c1; ++i) {
            Thing*& cell =
                grid.cells[size_t(i - grid.i0) + size_t(grid.nx) * size_t(j - grid.j0)];
            // The first object to deliver an item keeps the point, so the order of the fill calls
            // decides where objects overlap. After a null answer the point stays open for later
            // objects.
            if (!cell) cell = grid.create(object, PointGrid2D_Point(grid, i, j), grid.data);
        }
    return true;
}

// The item still belongs to the grid, which deletes it on the next build or free. Null stands for
// an index outside as well as for a point no object has filled.
Thing* PointGrid2D_Item(const PointGrid2D& grid, int32_t i, int32_t j) {
    if (i < grid.i0 || i >= grid.i0 + grid.nx || j < grid.j0 || j >= grid.j0 + grid.ny)
        return nullptr;
    return grid.cells[size_t(i - grid.i0) + size_t(grid.nx) * size_t(j - grid.j0)];
}

Vec2 PointGrid2D_Point(const PointGrid2D& grid, int32_t i, int32_t j) {
    if (i < grid.i0 || i >= grid.i0 + grid.nx || j < grid.j0 || j >= grid.j0 + grid.ny)
        return {0, 0};
    // Computed from the index in double rather than by adding steps, so rounding does not build up
    // along the axis.
    return {float(grid.x0 + double(i) * grid.dx), float(grid.y0 + double(j) * grid.dy)};
}

void PointGrid2D_Free(PointGrid2D& grid) {
    // Only the cells go: the counts keep their values, so the grid has to be built or initialised
    // again before items are asked for.
    for (Thing* t : grid.cells) delete t;
    grid.cells.clear();
}

// BoxGrid2D

void BoxGrid2D_Init(BoxGrid2D& grid) {
    grid.bounds = grid.gridBox = Empty_Box2;
    grid.x0 = grid.y0 = grid.dx = grid.dy = grid.idx = grid.idy = 0;
    grid.i0 = grid.nx = grid.j0 = grid.ny = 0;
    grid.cells.clear();
    grid.objectFn = nullptr;
    grid.user = nullptr;
    grid.boundsFn = nullptr;
    grid.quantities.clear();
}

void BoxGrid2D_Build(BoxGrid2D& grid, const Box2& bounds, const Vec2& origin, const Vec2& steps,
                     const int32_t* quantities, int32_t count, BoxGridObject objectFn, void* user,
                     GridBounds boundsFn) {
    // This also empties the grid's quantity list, so the quantities passed in must not point into
    // it.
    BoxGrid2D_Free(grid);
    Set_Grid_Frame(grid, bounds, origin, steps, Size_Box_Axis);
    grid.quantities.assign(quantities, quantities + (quantities ? std::max(count, 0) : 0));
    grid.cells.assign(size_t(grid.nx) * size_t(grid.ny), nullptr);
    // The box runs between the outermost grid lines, so it can be wider than the bounds: 0.6 to
    // 2.1 with step 0.5 becomes 0.5 to 2.5. Where the cell limit cut the count, it covers only the
    // cells kept, and places beyond it are not sampled.
    grid.gridBox = {float(grid.x0 + double(grid.i0) * grid.dx),
                    float(grid.y0 + double(grid.j0) * grid.dy),
                    float(grid.x0 + double(grid.i0 + grid.nx) * grid.dx),
                    float(grid.y0 + double(grid.j0 + grid.ny) * grid.dy), 0};
    Box2_Sort(grid.gridBox);
    grid.objectFn = objectFn;
    grid.user = user;
    grid.boundsFn = boundsFn;
}

void BoxGrid2D_Free(BoxGrid2D& grid) {
    for (Range_List* cell : grid.cells)
        if (cell) {
            // The list's own storage is released before the list object that refers to it.
            Range_List_Free(*cell);
            delete cell;
        }
    grid.cells.clear();
    grid.quantities.clear();
}

float BoxGrid2D_X(const BoxGrid2D& grid, int32_t i) {
    // The upper limit is inclusive because nx cells have nx + 1 lines. An index outside gives 0,
    // which can also be a real coordinate.
    return i >= grid.i0 && i <= grid.i0 + grid.nx ? float(grid.x0 + double(i) * grid.dx) : 0;
}

float BoxGrid2D_Y(const BoxGrid2D& grid, int32_t j) {
    return j >= grid.j0 && j <= grid.j0 + grid.ny ? float(grid.y0 + double(j) * grid.dy) : 0;
}

Vec2 BoxGrid2D_Corner(const BoxGrid2D& grid, int32_t i, int32_t j) {
    if (i < grid.i0 || i > grid.i0 + grid.nx || j < grid.j0 || j > grid.j0 + grid.ny)
        return {0, 0};
    return {BoxGrid2D_X(grid, i), BoxGrid2D_Y(grid, j)};
}

// Looks up without creating, unlike Cell_At: null also means that nothing has been deposited in
// the cell yet.
Range_List* BoxGrid2D_Cell(const BoxGrid2D& grid, int32_t i, int32_t j) {
    if (i < grid.i0 || i >= grid.i0 + grid.nx || j < grid.j0 || j >= grid.j0 + grid.ny)
        return nullptr;
    return grid.cells[size_t(i - grid.i0) + size_t(grid.nx) * size_t(j - grid.j0)];
}

bool BoxGrid2D_Cell_Of(const BoxGrid2D& grid, const Vec2& p, int32_t& i, int32_t& j,
                       int32_t& edges) {
    edges = 0;
    // On false, i and j are left unset and only edges has been cleared.
    if (grid.gridBox.empty || !Box2_Contains(grid.gridBox, p)) return false;
    i = Floor_Index((double(p.x) - grid.x0) * grid.idx);
    j = Floor_Index((double(p.y) - grid.y0) * grid.idy);
    // Compared as float, with the same rounding BoxGrid2D_X uses. With origin 0, step 0.5 and
    // first cells 0, the place (1.0, 0.7) gives i = 2, j = 1 and edges = 2. The first line sets no
    // bit, as no cell lies before it.
    if (i > grid.i0 && p.x == float(grid.x0 + double(i) * grid.dx)) edges |= 2;
    if (j > grid.j0 && p.y == float(grid.y0 + double(j) * grid.dy)) edges |= 16;
    return true;
}

CellRange BoxGrid2D_Cell_Range(const BoxGrid2D& grid, const Box2& box) {
    Box2 b;
    Box2_Intersection(b, box, grid.gridBox);
    // First above last on both axes marks an empty range, which BoxGrid2D_Add_Object recognises.
    if (b.empty) return {1, 0, 1, 0};
    // Both ends include cells that are merely touched: with origin 0 and step 0.5, a box from x =
    // 0.6 to 1.0 well inside the grid gives columns 1 to 2, because 1.0 is the left line of column
    // 2.
    return {First_Cell(b.xmin, grid.x0, grid.dx, grid.idx, grid.i0),
            Last_Cell(b.xmax, grid.x0, grid.dx, grid.idx, grid.i0, grid.nx),
            First_Cell(b.ymin, grid.y0, grid.dy, grid.idy, grid.j0),
            Last_Cell(b.ymax, grid.y0, grid.dy, grid.idy, grid.j0, grid.ny)};
}

CellRange BoxGrid2D_Cell_Range_Of(const BoxGrid2D& grid, Geometric* object) {
    const Box2 e = Extent_Of(object, grid.boundsFn);
    if (e.empty) return {1, 0, 1, 0};
    return BoxGrid2D_Cell_Range(grid, e);
}

bool BoxGrid2D_Add_Object(BoxGrid2D& grid, Geometric* object) {
    const CellRange r = BoxGrid2D_Cell_Range_Of(grid, object);
    // The object function does the actual sampling and is called only with a range that holds
    // cells. An object that misses the grid is no failure and also gives true.
    if (r.i0 <= r.i1 && r.j0 <= r.j1 && grid.objectFn) grid.objectFn(object, &grid, r, grid.user);
    return true;
}

bool BoxGrid2D_Merge(BoxGrid2D& grid, int32_t i, int32_t j, const Range_List& ranges) {
    Range_List* cell = Cell_At(grid, i, j);
    if (!cell) return false;
    Range_List_Union_List(*cell, ranges);
    return true;
}

bool BoxGrid2D_Add_Ranges(BoxGrid2D& grid, int32_t i, int32_t j, const float* minima,
                          const float* maxima) {
    Range_List* cell = Cell_At(grid, i, j);
    if (!cell) return false;
    Range_List_Extend_All_Pairs(*cell, minima, maxima);
    return true;
}

bool BoxGrid2D_Add_Values(BoxGrid2D& grid, int32_t i, int32_t j, const float* values) {
    Range_List* cell = Cell_At(grid, i, j);
    if (!cell) return false;
    // The values are expected in the order of grid.quantities, the order in which Ask_Values
    // writes them.
    Range_List_Extend_All(*cell, values);
    return true;
}

bool BoxGrid2D_Add_Entry(BoxGrid2D& grid, int32_t i, int32_t j, int32_t k,
                         const ValueRange& range) {
    Range_List* cell = Cell_At(grid, i, j);
    if (!cell) return false;
    Range_List_Union_At(*cell, k, range);
    return true;
}

void BoxGrid2D_Add_Row_Segment(BoxGrid2D& grid, int32_t j, const ValueRange& s,
                               const float* startValues, const float* endValues) {
    // The start values belong to s.min and the end values to s.max, here x coordinates along the
    // row line j.
    Add_Line_Segment(j, grid.j0, grid.ny, s.min, s.max, grid.x0, grid.dx, grid.idx, grid.i0,
                     grid.nx, grid.quantities.size(), startValues, endValues,
                     [&](int32_t col, int32_t row, const float* v) {
                         BoxGrid2D_Add_Values(grid, col, row, v);
                     });
}

void BoxGrid2D_Add_Column_Segment(BoxGrid2D& grid, int32_t i, const ValueRange& s,
                                  const float* startValues, const float* endValues) {
    Add_Line_Segment(i, grid.i0, grid.nx, s.min, s.max, grid.y0, grid.dy, grid.idy, grid.j0,
                     grid.ny, grid.quantities.size(), startValues, endValues,
                     [&](int32_t row, int32_t col, const float* v) {
                         // The helper hands over the index along the line first, which is the row
                         // here, so the two are swapped back.
                         BoxGrid2D_Add_Values(grid, col, row, v);
                     });
}

int Sample_Point(BoxGrid2D& grid, const Point* point, int32_t option, PointPosition position) {
    return Sample_Place(grid, position ? position(point) : point->position(),
                        [&](int32_t q, int32_t& state) { return point->scalarAt(state, q, option); });
}

int Sample_Area_Point(BoxGrid2D& grid, const Area* area, int32_t option, const Vec2& uv,
                      AreaPosition position) {
    return Sample_Place(grid, Position_On(area, uv, position), [&](int32_t q, int32_t& state) {
        return area->scalarAt(uv, state, q, option);
    });
}

int Sample_Triangle(BoxGrid2D& grid, const Area* area, const CellRange& range, int32_t option,
                    const Vec2& a, const Vec2& b, const Vec2& c, AreaPosition position) {
    const Vec3 pa = Position_On(area, a, position), pb = Position_On(area, b, position),
               pc = Position_On(area, c, position);
    int result = 0;
    // The corners come first because a triangle lying inside one cell crosses no grid line and
    // would otherwise leave no values. An unanswerable corner is noted, but the others are still
    // sampled.
    for (auto [uv, place] : {std::pair{&a, &pa}, {&b, &pb}, {&c, &pc}}) {
        const Vec2& at = *uv;
        if (Sample_Place(grid, *place, [&](int32_t q, int32_t& state) {
                return area->scalarAt(at, state, q, option);
            }) == 1)
            result = 1;
    }
    const size_t q = grid.quantities.size();
    if (q == 0) return result;
    // Fetched only after the corners, whose sampling uses the same buffer. The halves hold the
    // values at the two ends of a cut.
    float* values = Value_Buffer(2 * q);
    float* start = values;
    float* end = values + q;
    // One pass per direction: rows cut at y with (x, y), columns at x with (y, x).
    for (int pass = 0; pass < 2; ++pass) {
        const bool rows = pass == 0;
        // Swapping x and y lets the horizontal cut serve for columns too.
        const Vec2 m1 = rows ? Vec2{pa.x, pa.y} : Vec2{pa.y, pa.x};
        const Vec2 m2 = rows ? Vec2{pb.x, pb.y} : Vec2{pb.y, pb.x};
        const Vec2 m3 = rows ? Vec2{pc.x, pc.y} : Vec2{pc.y, pc.x};
        const int32_t first = rows ? range.j0 : range.i0, last = rows ? range.j1 : range.i1;
        for (int32_t line = first; line <= last + 1; ++line) {
            const float at = rows ? BoxGrid2D_Y(grid, line) : BoxGrid2D_X(grid, line);
            ValueRange s;
            Vec2 l0, l1;
            if (!Tri_Cut_Horizontal(m1, m2, m3, at, &s, &l0, &l1)) continue;
            const Vec2 uv0 = Params_At(a, b, c, l0), uv1 = Params_At(a, b, c, l1);
            const int r0 = Ask_Values(grid, start, [&](int32_t qq, int32_t& state) {
                return area->scalarAt(uv0, state, qq, option);
            });
            // Interpolating along the line needs both ends, so a stop at either one drops this
            // line only, and the next is still tried.
            if (r0 < 0) {
                if (r0 == -2) result = 1;
                continue;
            }
            const int r1 = Ask_Values(grid, end, [&](int32_t qq, int32_t& state) {
                return area->scalarAt(uv1, state, qq, option);
            });
            if (r1 < 0) {
                if (r1 == -2) result = 1;
                continue;
            }
            if (r0 == 0 && r1 == 0) continue;
            if (rows)
                BoxGrid2D_Add_Row_Segment(grid, line, s, start, end);
            else
                BoxGrid2D_Add_Column_Segment(grid, line, s, start, end);
        }
    }
    return result;
}

int Sample_Quadrilateral(BoxGrid2D& grid, const Area* area, const CellRange& range,
                         int32_t option, const Vec2& a, const Vec2& b, const Vec2& c,
                         const Vec2& d, AreaPosition position) {
    const int r1 = Sample_Triangle(grid, area, range, option, a, b, c, position);
    // The outline is split along the diagonal from a to c, so the corners must be given in order
    // around it. The second half is sampled even if the first reported 1, and the shared diagonal
    // merely offers the same values again.
    const int r2 = Sample_Triangle(grid, area, range, option, a, c, d, position);
    return r1 == 1 || r2 == 1 ? 1 : 0;
}
