// Bounds records, the pixel mapping and the model transform stack.
#include "talmurix/objects/tlx_bounds.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <istream>
#include <ostream>
#include <type_traits>
#include <vector>

#include "talmurix/objects/tlx_binary.h"

// Implements interval and box arithmetic, the mapping between a world window and a pixel window,
// and a stack of model transforms. The four bounds records share one set of templates: Load turns
// a record into arrays of minima and maxima, the templates work axis by axis, and Store turns the
// result back. An empty flag, not the coordinates, says whether a record holds anything. The
// mapping recomputes its scales and offsets when its windows or flags are set. The stack keeps the
// current transform in a global pointer, which the last functions apply to vectors and boxes.
const ValueRange Empty_Value_Range = {0, 0, 1};
const Box2 Empty_Box2 = {0, 0, 0, 0, 1};
const Box3 Empty_Box3 = {0, 0, 0, 0, 0, 0, 1};
const PixelRect Empty_Pixel_Rect = {0, 0, 0, 0, 1};

namespace {

// Every record holds its N minima, then its N maxima, then the flag; a point holds N
// coordinates. The family is written once on this view of a record.
template <class C, int N>
struct Rec {
    // For Box3 lo is xmin, ymin, zmin and hi is xmax, ymax, zmax, so an axis number indexes both
    // arrays.
    C lo[N], hi[N];
    bool empty;
};

// Gives coordinate type and axis count for a record; a record type without a specialisation does
// not compile.
template <class R>
struct Shape;
template <>
struct Shape<ValueRange> {
    using C = float;
    static constexpr int N = 1;
};
template <>
struct Shape<Box2> {
    using C = float;
    static constexpr int N = 2;
};
template <>
struct Shape<Box3> {
    using C = float;
    static constexpr int N = 3;
};
template <>
struct Shape<PixelRect> {
    using C = int16_t;
    static constexpr int N = 2;
};

template <class R>
using RecOf = Rec<typename Shape<R>::C, Shape<R>::N>;

// Copies by position, so the records must keep their minima first and their maxima directly
// behind, without a gap. Reordering the fields of a record would break this without a compile
// error.
template <class R>
RecOf<R> Load(const R& r) {
    RecOf<R> v;
    std::memcpy(v.lo, &r, sizeof v.lo);
    std::memcpy(v.hi, reinterpret_cast<const char*>(&r) + sizeof v.lo, sizeof v.hi);
    v.empty = r.empty != 0;
    return v;
}

// Writes the flag as exactly 0 or 1, whatever nonzero value the record held before.
template <class R>
R Store(const RecOf<R>& v) {
    R r;
    std::memcpy(&r, v.lo, sizeof v.lo);
    std::memcpy(reinterpret_cast<char*>(&r) + sizeof v.lo, v.hi, sizeof v.hi);
    r.empty = v.empty ? 1 : 0;
    return r;
}

template <class R, class V>
void Load_Point(const V& p, typename Shape<R>::C (&c)[Shape<R>::N]) {
    // Catches at compile time a point type with the wrong number or width of coordinates.
    static_assert(sizeof(V) == sizeof c);
    std::memcpy(c, &p, sizeof c);
}

template <class R>
R Empty_Of() {
    RecOf<R> v{};
    v.empty = true;
    return Store<R>(v);
}

// Can set the empty flag but does not clear it. A range of 5 to 2 becomes empty here, whereas Sort
// turns it into 2 to 5.
template <class R>
void Retest(R& r) {
    auto v = Load(r);
    for (int i = 0; i < Shape<R>::N; ++i)
        if (v.lo[i] > v.hi[i]) v.empty = true;
    r = Store<R>(v);
}

// Exchanges crossed limits axis by axis and leaves the empty flag as it was.
template <class R>
void Sort(R& r) {
    auto v = Load(r);
    for (int i = 0; i < Shape<R>::N; ++i)
        if (v.lo[i] > v.hi[i]) std::swap(v.lo[i], v.hi[i]);
    r = Store<R>(v);
}

template <class C>
C Times(C x, C f) {
    // The product is formed in double, so a float result is rounded just once.
    return C(double(x) * f);
}

// Scales the axes from first to last; a negative factor exchanges min and max.
template <class R>
void Scale_Axes(R& r, typename Shape<R>::C f, int first, int last) {
    auto v = Load(r);
    // An empty record keeps its coordinates here, while Scaled answers with a zeroed empty record.
    if (v.empty) return;
    for (int i = first; i <= last; ++i) {
        v.lo[i] = Times(v.lo[i], f);
        v.hi[i] = Times(v.hi[i], f);
        // Scaling 1 to 3 by −2 gives −2 and −6; the exchange makes it −6 to −2 again.
        if (f < 0) std::swap(v.lo[i], v.hi[i]);
    }
    r = Store<R>(v);
}

template <class R>
void Scaled(R& out, const R& r, typename Shape<R>::C f) {
    if (r.empty) {
        out = Empty_Of<R>();
        return;
    }
    out = r;
    Scale_Axes(out, f, 0, Shape<R>::N - 1);
}

template <class R>
void Union(R& out, const R& a, const R& b) {
    // An empty operand adds nothing, and its coordinates must not enter the minimum and maximum
    // below; the other operand is taken over whole.
    if (a.empty) {
        out = b;
        return;
    }
    if (b.empty) {
        out = a;
        return;
    }
    // Both operands are copied before the result is stored, so out may be the same record as a or
    // b, as in the Unite forms.
    auto va = Load(a), vb = Load(b);
    for (int i = 0; i < Shape<R>::N; ++i) {
        va.lo[i] = std::min(va.lo[i], vb.lo[i]);
        va.hi[i] = std::max(va.hi[i], vb.hi[i]);
    }
    va.empty = false;
    out = Store<R>(va);
}

template <class R>
void Intersection(R& out, const R& a, const R& b) {
    if (a.empty || b.empty) {
        out = Empty_Of<R>();
        return;
    }
    auto va = Load(a), vb = Load(b);
    for (int i = 0; i < Shape<R>::N; ++i) {
        va.lo[i] = std::max(va.lo[i], vb.lo[i]);
        va.hi[i] = std::min(va.hi[i], vb.hi[i]);
        // Ranges that merely touch still meet: 0 to 2 and 2 to 4 give 2 to 2. Disjoint ones, such
        // as 0 to 2 and 5 to 7, keep the crossed limits 5 and 2 and are marked empty.
        if (va.lo[i] > va.hi[i]) va.empty = true;
    }
    out = Store<R>(va);
}

template <class R, class V>
void Union_Point(R& out, const R& r, const V& p) {
    typename Shape<R>::C c[Shape<R>::N];
    Load_Point<R>(p, c);
    auto v = Load(r);
    for (int i = 0; i < Shape<R>::N; ++i) {
        // The first point replaces the limits of an empty record. Without this test its zeros
        // would count, and adding 5 would give 0 to 5 instead of 5 to 5.
        v.lo[i] = v.empty ? c[i] : std::min(v.lo[i], c[i]);
        v.hi[i] = v.empty ? c[i] : std::max(v.hi[i], c[i]);
    }
    v.empty = false;
    out = Store<R>(v);
}

template <class R, class V>
void Intersection_Point(R& out, const R& r, const V& p) {
    if (r.empty) {
        out = r;
        return;
    }
    typename Shape<R>::C c[Shape<R>::N];
    Load_Point<R>(p, c);
    auto v = Load(r);
    for (int i = 0; i < Shape<R>::N; ++i) {
        v.lo[i] = std::max(v.lo[i], c[i]);
        v.hi[i] = std::min(v.hi[i], c[i]);
        // A point inside shrinks the record to that point: 0 to 4 with 3 gives 3 to 3. With 9 the
        // limits cross as 9 and 4, and the record is empty.
        if (v.lo[i] > v.hi[i]) v.empty = true;
    }
    out = Store<R>(v);
}

template <class R, class V>
bool Contains(const R& r, const V& p) {
    // An empty record may hold zeros, so without this test it would contain the origin. The limits
    // themselves count as inside.
    if (r.empty) return false;
    typename Shape<R>::C c[Shape<R>::N];
    Load_Point<R>(p, c);
    auto v = Load(r);
    for (int i = 0; i < Shape<R>::N; ++i)
        if (c[i] < v.lo[i] || c[i] > v.hi[i]) return false;
    return true;
}

// Bounds of n points.
template <class R, class V>
void From_Points(R& r, const V* points, int n) {
    // The result is cleared before the points are read, so the points must not lie inside r. With
    // n = 0 the record stays empty.
    r = Empty_Of<R>();
    for (int i = 0; i < n; ++i) Union_Point(r, r, points[i]);
}

// Text form: the minima on one line, the maxima on the next, the flag on the third.
template <class R>
bool Write_Text(std::ostream& out, const R& r) {
    auto v = Load(r);
    for (auto* side : {v.lo, v.hi})
        for (int i = 0; i < Shape<R>::N; ++i)
            out << +side[i] << (i + 1 < Shape<R>::N ? ' ' : '\n');
    out << (v.empty ? 1 : 0) << '\n';
    return out.good();
}

template <class R>
bool Read_Text(std::istream& in, R& r) {
    RecOf<R> v{};
    for (auto* side : {v.lo, v.hi})
        for (int i = 0; i < Shape<R>::N; ++i) {
            // Starts at zero so that numbers missing from the stream become zeros. The record is
            // overwritten even then, and the answer tells whether the reading succeeded.
            double x = 0;
            in >> x;
            side[i] = typename Shape<R>::C(x);
        }
    int flag = 0;
    in >> flag;
    v.empty = flag != 0;
    r = Store<R>(v);
    return !in.fail();
}

template <class R>
bool Write_Binary(std::streambuf& channel, const R& r) {
    auto v = Load(r);
    for (auto* side : {v.lo, v.hi})
        for (int i = 0; i < Shape<R>::N; ++i) {
            // Chosen at compile time: 16-bit coordinates go as shorts, the others as floats. A
            // PixelRect thus takes 4 · 2 + 1 = 9 bytes with its flag.
            if constexpr (sizeof(side[i]) == 2)
                Write_Binary_Short(channel, &side[i]);
            else
                Write_Float_Words(channel, &side[i], 1);
        }
    unsigned char flag = v.empty ? 1 : 0;
    Write_Binary_Char(channel, &flag);
    // The flag is sticky, so a failure in an earlier transfer on the channel makes this answer
    // false too.
    return Binary_Ok;
}

template <class R>
bool Read_Binary(std::streambuf& channel, R& r) {
    // Zeroed first because transfers are skipped once the flag is down; those items then stay 0.
    RecOf<R> v{};
    for (auto* side : {v.lo, v.hi})
        for (int i = 0; i < Shape<R>::N; ++i) {
            if constexpr (sizeof(side[i]) == 2)
                Read_Binary_Short(channel, &side[i]);
            else
                Read_Float_Words(channel, &side[i], 1);
        }
    unsigned char flag = 0;
    Read_Binary_Char(channel, &flag);
    v.empty = flag != 0;
    r = Store<R>(v);
    return Binary_Ok;
}

} // namespace

// Stamps out the named functions for one record type. The in-place forms pass the same record as
// operand and result, which works because the templates read their operands before they store.
#define TLX_BOUNDS_FAMILY_DEFS(P, R, V, F)                                                 \
    void P##_Retest(R& r) { Retest(r); }                                                   \
    void P##_Sort(R& r) { Sort(r); }                                                       \
    void P##_Scaled(R& out, const R& r, F f) { Scaled(out, r, f); }                        \
    void P##_Scale(R& r, F f) { Scale_Axes(r, f, 0, Shape<R>::N - 1); }                    \
    void P##_Intersection(R& out, const R& a, const R& b) { Intersection(out, a, b); }     \
    void P##_Intersect(R& r, const R& o) { Intersection(r, r, o); }                        \
    void P##_Union(R& out, const R& a, const R& b) { Union(out, a, b); }                   \
    void P##_Unite(R& r, const R& o) { Union(r, r, o); }                                   \
    void P##_Union_Point(R& out, const R& r, const V& p) { Union_Point(out, r, p); }       \
    void P##_Add_Point(R& r, const V& p) { Union_Point(r, r, p); }                         \
    void P##_Intersection_Point(R& out, const R& r, const V& p) {                          \
        Intersection_Point(out, r, p);                                                     \
    }                                                                                      \
    void P##_Intersect_Point(R& r, const V& p) { Intersection_Point(r, r, p); }            \
    bool P##_Write_Text(std::ostream& out, const R& r) { return Write_Text(out, r); }      \
    bool P##_Read_Text(std::istream& in, R& r) { return Read_Text(in, r); }                \
    bool P##_Write_Binary(std::streambuf& c, const R& r) { return Write_Binary(c, r); }    \
    bool P##_Read_Binary(std::streambuf& c, R& r) { return Read_Binary(c, r); }            \
    R* P##_New_From_Text(std::istream& in) { return New_Value_From_Text<R>(in, Read_Text<R>); } \
    R* P##_New_From_Binary(std::streambuf& c) {                                            \
        return New_Value_From_Binary<R>(c, Read_Binary<R>);                                \
    }

// A range takes a bare float as its point, and pixel rectangles scale by whole factors only.
TLX_BOUNDS_FAMILY_DEFS(Range, ValueRange, float, float)
TLX_BOUNDS_FAMILY_DEFS(Box2, Box2, Vec2, float)
TLX_BOUNDS_FAMILY_DEFS(Box, Box3, Vec3, float)
TLX_BOUNDS_FAMILY_DEFS(Pixel_Rect, PixelRect, PixelPoint, int16_t)

void Range_Corners(const ValueRange& r, float out[2]) { out[0] = r.min, out[1] = r.max; }
// The corners may come in either order, since the bounds are built up point by point.
void Range_From_Corners(ValueRange& r, const float c[2]) { From_Points(r, c, 2); }

// Goes round the box from the minimum corner, first along x, so neighbours in the array share a
// side.
void Box2_Corners(const Box2& b, Vec2 out[4]) {
    out[0] = {b.xmin, b.ymin}, out[1] = {b.xmax, b.ymin};
    out[2] = {b.xmax, b.ymax}, out[3] = {b.xmin, b.ymax};
}
void Box2_From_Corners(Box2& b, const Vec2 c[4]) { From_Points(b, c, 4); }

// The four corners at zmin come first, then the four at zmax in the same order: corner k + 4 has
// the x and y of corner k.
void Box_Corners(const Box3& b, Vec3 out[8]) {
    const float z[2] = {b.zmin, b.zmax};
    for (int k = 0; k < 2; ++k) {
        out[4 * k + 0] = {b.xmin, b.ymin, z[k]};
        out[4 * k + 1] = {b.xmax, b.ymin, z[k]};
        out[4 * k + 2] = {b.xmax, b.ymax, z[k]};
        out[4 * k + 3] = {b.xmin, b.ymax, z[k]};
    }
}
void Box_From_Corners(Box3& b, const Vec3 c[8]) { From_Points(b, c, 8); }

void Pixel_Rect_Corners(const PixelRect& r, PixelPoint out[4]) {
    out[0] = {r.x0, r.y0}, out[1] = {r.x1, r.y0}, out[2] = {r.x1, r.y1}, out[3] = {r.x0, r.y1};
}
void Pixel_Rect_From_Corners(PixelRect& r, const PixelPoint c[4]) { From_Points(r, c, 4); }

// The axis numbers 0, 1 and 2 stand for x, y and z in the loaded arrays.
void Box2_Scale_X(Box2& b, float f) { Scale_Axes(b, f, 0, 0); }
void Box2_Scale_Y(Box2& b, float f) { Scale_Axes(b, f, 1, 1); }
void Box_Scale_X(Box3& b, float f) { Scale_Axes(b, f, 0, 0); }
void Box_Scale_Y(Box3& b, float f) { Scale_Axes(b, f, 1, 1); }
void Box_Scale_Z(Box3& b, float f) { Scale_Axes(b, f, 2, 2); }
void Pixel_Rect_Scale_X(PixelRect& r, int16_t f) { Scale_Axes(r, f, 0, 0); }
void Pixel_Rect_Scale_Y(PixelRect& r, int16_t f) { Scale_Axes(r, f, 1, 1); }

namespace {

// Maps every corner through the function and takes their bounds; empty records stay.
template <class R, class V, int K, class Corners, class Map>
void Map_Corners(R& r, Corners corners, Map map) {
    // An empty record has no corners to map; its zeros would otherwise turn into a real box at the
    // mapped origin.
    if (r.empty) return;
    V c[K];
    corners(r, c);
    for (V& p : c) map(p);
    // The result is again parallel to the axes and so can grow: a unit square turned by 45°
    // becomes about 1.414 wide, and turning it back does not shrink it.
    From_Points(r, c, K);
}

} // namespace

void Range_Map(ValueRange& r, const Transform1D& t) {
    Map_Corners<ValueRange, float, 2>(r, Range_Corners, [&](float& x) {
        // The transform works on a Vec1, so the bare float is wrapped for the call and unwrapped
        // after it.
        Vec1 v = {x};
        Vec1_Apply_Transform(v, t);
        x = v.x;
    });
}

void Range_Map_Placement(ValueRange& r, const Placement1D& p) {
    Map_Corners<ValueRange, float, 2>(r, Range_Corners, [&](float& x) {
        Vec1 v = {x};
        Vec1_Apply_Placement(v, p);
        x = v.x;
    });
}

void Box2_Map(Box2& b, const Transform2D& t) {
    Map_Corners<Box2, Vec2, 4>(b, Box2_Corners, [&](Vec2& p) { Vec2_Apply_Transform(p, t); });
}

void Box2_Map_Placement(Box2& b, const Placement2D& pl) {
    Map_Corners<Box2, Vec2, 4>(b, Box2_Corners, [&](Vec2& p) { Vec2_Apply_Placement(p, pl); });
}

void Box_Map(Box3& b, const Transform3D& t) {
    Map_Corners<Box3, Vec3, 8>(b, Box_Corners, [&](Vec3& p) { Vec3_Apply_Transform(p, t); });
}

void Box_Map_Placement(Box3& b, const Placement3D& pl) {
    Map_Corners<Box3, Vec3, 8>(b, Box_Corners, [&](Vec3& p) { Vec3_Apply_Placement(p, pl); });
}

// On a line a turn can only mirror: a negative angle makes 1 to 3 into −3 to −1, other angles
// change nothing.
void Range_Rotate(ValueRange& r, float angle) {
    if (angle < 0) Range_Scale(r, -1.0f);
}

// Repeated turning enlarges the box step by step, so turn the original box by the total angle
// where tight bounds matter.
void Box2_Rotate(Box2& b, const Rotation2D& rotation) {
    Map_Corners<Box2, Vec2, 4>(b, Box2_Corners, [&](Vec2& p) { Rot2_Rotate_Vec2(rotation, p); });
}

namespace {
// Builds the rotation as a full transform so that the corner mapping of Box_Map serves the three
// axes alike.
void Box_Rotate_About(Box3& b, const Vec3& axis, float angle) {
    Transform3D t;
    Transform_From_Axis_Angle(t, axis, angle);
    Box_Map(b, t);
}
} // namespace

void Box_Rotate_X(Box3& b, float angle) { Box_Rotate_About(b, XAxis3, angle); }
void Box_Rotate_Y(Box3& b, float angle) { Box_Rotate_About(b, YAxis3, angle); }
void Box_Rotate_Z(Box3& b, float angle) { Box_Rotate_About(b, ZAxis3, angle); }

bool Box2_Contains(const Box2& b, const Vec2& p) { return Contains(b, p); }
bool Box_Contains(const Box3& b, const Vec3& p) { return Contains(b, p); }
bool Pixel_Rect_Contains(const PixelRect& r, const PixelPoint& p) { return Contains(r, p); }

float Box_Largest_Side(const Box3& b) {
    if (b.empty) return 0;
    // A crossed z extent counts as 0, which also keeps the answer from going negative when x and y
    // are crossed. Differences are taken in double before the result is rounded to float.
    double z = std::max(double(b.zmax) - b.zmin, 0.0);
    return float(std::max({double(b.xmax) - b.xmin, double(b.ymax) - b.ymin, z}));
}

namespace {

// Derives the two directions of the mapping: tx, ty, ix, iy lead from pixels to world and sx, sy,
// ox, oy from world to pixels. It has to run after a change of window or flags, or the two sets no
// longer fit the windows.
void Recompute(PixelMapping& m) {
    int nx = std::abs(m.px1 - m.px0), ny = std::abs(m.py1 - m.py0);
    double a = std::fabs(double(m.wx1) - m.wx0), b = std::fabs(double(m.wy1) - m.wy0);
    // n pixels have n − 1 steps between the first and the last. World 0 to 1 on pixels 0 to 1000
    // gives 1/999 per pixel, so 0 lands in pixel 0 and 1 in pixel 999. With one pixel or none the
    // division is left out.
    if (nx > 1) a /= nx - 1;
    if (ny > 1) b /= ny - 1;
    // The coarser scale serves both axes, so the whole world window still fits. With 0.01 and 0.02
    // units per pixel both become 0.02, and x fills half of its pixels.
    if (!(m.flags & Mapping_Free_Aspect)) a = b = std::max(a, b);
    // A window without extent would give scale 0 and a division by zero below, so 1 stands in.
    float tx = a == 0 ? 1.0f : float(a), ty = b == 0 ? 1.0f : float(b);
    if (m.flags & Mapping_Flip_X) tx = -tx;
    if (m.flags & Mapping_Flip_Y) ty = -ty;
    m.tx = tx, m.ty = ty;
    m.sx = float(1.0 / tx), m.sy = float(1.0 / ty);
    // The offsets are chosen so that the two window centres fall on each other; a flipped axis
    // therefore mirrors about the centre.
    double cx = (double(m.wx0) + m.wx1) / 2, cy = (double(m.wy0) + m.wy1) / 2;
    double pcx = (double(m.px0) + m.px1) / 2, pcy = (double(m.py0) + m.py1) / 2;
    m.ox = float(pcx - cx * m.sx), m.oy = float(pcy - cy * m.sy);
    m.ix = float(cx - pcx * m.tx), m.iy = float(cy - pcy * m.ty);
}

} // namespace

void Mapping_Reset(PixelMapping& m, int32_t flags) {
    m = {};
    m.wx1 = m.wy1 = 1;
    m.px1 = m.py1 = 1000;
    m.flags = flags;
    Recompute(m);
}

// Exchanged limits give the same mapping, because the extents are taken as absolute values and the
// centres do not change. Mirroring comes from the flip flags alone.
void Mapping_Set_World(PixelMapping& m, const Vec2& min, const Vec2& max) {
    m.wx0 = min.x, m.wy0 = min.y, m.wx1 = max.x, m.wy1 = max.y;
    Recompute(m);
}

void Mapping_Set_Pixels(PixelMapping& m, const PixelPoint& p0, const PixelPoint& p1) {
    m.px0 = p0.x, m.py0 = p0.y, m.px1 = p1.x, m.py1 = p1.y;
    Recompute(m);
}

void Mapping_Set_Flags(PixelMapping& m, int32_t flags) {
    m.flags = flags;
    Recompute(m);
}

// No recomputation is needed, because the scales and offsets do not depend on these four numbers.
void Mapping_Set_Pixel_Origin(PixelMapping& m, const PixelPoint& a, const PixelPoint& b) {
    m.origin[0] = a.x, m.origin[1] = a.y, m.origin[2] = b.x, m.origin[3] = b.y;
}

// Truncation goes towards zero, so 0.9 and −0.9 both give pixel 0.
PixelPoint Mapping_World_To_Pixel(const PixelMapping& m, const Vec2& p) {
    return {int16_t(std::trunc(double(m.sx) * p.x + m.ox)),
            int16_t(std::trunc(double(m.sy) * p.y + m.oy))};
}

// Inverts the formula before its truncation, so a world point sent to a pixel and back can be off
// by up to one pixel's size.
Vec2 Mapping_Pixel_To_World(const PixelMapping& m, int16_t px, int16_t py) {
    return {float(double(m.tx) * px + m.ix), float(double(m.ty) * py + m.iy)};
}

PixelRect Mapping_Box_To_Pixels(const PixelMapping& m, const Box2& b) {
    PixelPoint p0 = Mapping_World_To_Pixel(m, {b.xmin, b.ymin});
    PixelPoint p1 = Mapping_World_To_Pixel(m, {b.xmax, b.ymax});
    PixelRect r = {p0.x, p0.y, p1.x, p1.y, 0};
    // With a flipped axis the box's minimum lands on the larger pixel number, so the corners have
    // to be put in order again.
    Pixel_Rect_Sort(r);
    return r;
}

Box2 Mapping_Pixels_To_Box(const PixelMapping& m, const PixelRect& r) {
    Vec2 a = Mapping_Pixel_To_World(m, r.x0, r.y0), c = Mapping_Pixel_To_World(m, r.x1, r.y1);
    Box2 b = {a.x, a.y, c.x, c.y, 0};
    Box2_Sort(b);
    return b;
}

namespace {

// The mapping's fields in stream order: four floats, eight shorts, eight floats.
template <class M>
auto Parts(M& m) {
    using F = std::conditional_t<std::is_const_v<M>, const float, float>;
    using S = std::conditional_t<std::is_const_v<M>, const int16_t, int16_t>;
    // Holds pointers into m, so writing through them changes the mapping itself, and they are
    // valid as long as m is. The text and binary forms both take their order from here, so a
    // change alters the stored format of both.
    struct {
        F* head[4];
        S* shorts[8];
        F* tail[8];
    } p = {{&m.wx0, &m.wy0, &m.wx1, &m.wy1},
           {&m.px0, &m.py0, &m.px1, &m.py1, &m.origin[0], &m.origin[1], &m.origin[2],
            &m.origin[3]},
           {&m.ox, &m.oy, &m.ix, &m.iy, &m.sx, &m.sy, &m.tx, &m.ty}};
    return p;
}

} // namespace

bool Mapping_Write_Text(std::ostream& out, const PixelMapping& m) {
    auto p = Parts(m);
    for (int i = 0; i < 4; i += 2) out << double(*p.head[i]) << ' ' << double(*p.head[i + 1]) << '\n';
    for (int i = 0; i < 8; i += 2) out << *p.shorts[i] << ' ' << *p.shorts[i + 1] << '\n';
    for (int i = 0; i < 8; i += 2) out << double(*p.tail[i]) << ' ' << double(*p.tail[i + 1]) << '\n';
    // The flags close the record, on the eleventh line after two lines of limits, four of shorts
    // and four of derived floats.
    out << m.flags << '\n';
    return out.good();
}

bool Mapping_Read_Text(std::istream& in, PixelMapping& m) {
    // The derived scales and offsets are read as stored, not recomputed. The fields are filled
    // directly, so a failed read leaves m partly changed.
    auto p = Parts(m);
    for (float* f : p.head) in >> *f;
    for (int16_t* s : p.shorts) in >> *s;
    for (float* f : p.tail) in >> *f;
    in >> m.flags;
    return !in.fail();
}

bool Mapping_Write_Binary(std::streambuf& c, const PixelMapping& m) {
    auto p = Parts(m);
    for (const float* f : p.head) Write_Float_Words(c, f, 1);
    for (const int16_t* s : p.shorts) Write_Binary_Short(c, s);
    for (const float* f : p.tail) Write_Float_Words(c, f, 1);
    Write_Binary_Int(c, &m.flags);
    return Binary_Ok;
}

bool Mapping_Read_Binary(std::streambuf& c, PixelMapping& m) {
    // The order must match Mapping_Write_Binary item for item, as the bytes carry no marks to find
    // the place again.
    auto p = Parts(m);
    for (float* f : p.head) Read_Float_Words(c, f, 1);
    for (int16_t* s : p.shorts) Read_Binary_Short(c, s);
    for (float* f : p.tail) Read_Float_Words(c, f, 1);
    Read_Binary_Int(c, &m.flags);
    return Binary_Ok;
}

PixelMapping* Mapping_New_From_Text(std::istream& in) {
    return New_Value_From_Text<PixelMapping>(in, Mapping_Read_Text);
}

PixelMapping* Mapping_New_From_Binary(std::streambuf& c) {
    return New_Value_From_Binary<PixelMapping>(c, Mapping_Read_Binary);
}

// The address of Transform3D_Identity means that no transform is active; the code compares
// addresses, not matrices. Another value here is a heap copy owned by the stack.
const Transform3D* Current_Model_Transform = &Transform3D_Identity;

namespace {

std::vector<const Transform3D*>& Pushed() {
    // Created on first use, so pushing does not depend on the order in which globals are
    // initialised.
    static std::vector<const Transform3D*> pushed;
    return pushed;
}

// The shared identity is not heap memory and may stand in the stack many times, so it is left
// alone.
void Free_Transform(const Transform3D* t) {
    if (t != &Transform3D_Identity) delete t;
}

} // namespace

void Transform_Push(const Transform3D& t, int mode) {
    const Transform3D* old = Current_Model_Transform;
    // Pushed even when the current transform stays the identity, so that one push is matched by
    // one pop.
    Pushed().push_back(old);
    if (old == &Transform3D_Identity) {
        // From the identity the mode makes no difference: the result is t. It is copied, so the
        // caller's transform may go away.
        if (&t != &Transform3D_Identity) Current_Model_Transform = new Transform3D(t);
        return;
    }
    // The result gets its own object because the old transform must survive for the pop; t may
    // therefore be the current transform itself. Mode 1 replaces, mode 4 composes with t as first
    // operand, and other modes with the old one first.
    auto* now = new Transform3D;
    if (mode == 1)
        *now = t;
    else if (mode == 4)
        Transform_Compose(*now, t, *old);
    else
        Transform_Compose(*now, *old, t);
    Current_Model_Transform = now;
}

void Transform_Pop() {
    // The current transform is not also held in the stack unless it is the identity, so freeing it
    // leaves the entries valid. Pointers copied from Current_Model_Transform before the pop are
    // dangling afterwards.
    Free_Transform(Current_Model_Transform);
    // A pop without a matching push ends at the identity instead of reading an empty stack.
    if (Pushed().empty()) {
        Current_Model_Transform = &Transform3D_Identity;
        return;
    }
    Current_Model_Transform = Pushed().back();
    Pushed().pop_back();
}

void Transform_Clear() {
    Free_Transform(Current_Model_Transform);
    // Each heap transform is held in one place, either as the current one or as one entry, so it
    // is deleted once.
    for (const Transform3D* t : Pushed()) Free_Transform(t);
    Pushed().clear();
    Current_Model_Transform = &Transform3D_Identity;
}

// Counts pushes of the identity too, so it can be above zero while no transform is active.
int Transform_Stack_Depth() { return int(Pushed().size()); }

// Skips the multiplication when no transform is active.
void Apply_Current_Transform_Vector(Vec3& v) {
    if (Current_Model_Transform != &Transform3D_Identity)
        Vec3_Apply_Transform(v, *Current_Model_Transform);
}

// The box becomes the bounds of its mapped corners, and an empty box stays empty.
void Apply_Current_Transform_Box(Box3& b) {
    if (Current_Model_Transform != &Transform3D_Identity) Box_Map(b, *Current_Model_Transform);
}
