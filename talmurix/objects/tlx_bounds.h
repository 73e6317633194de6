// Bounds records of the viewer geometry (ValueRange, Box2, Box3, PixelRect: min and max per
// axis and an empty flag), the world-to-pixel mapping of a view, and the model transform stack
// through which point positions are reported. State: the transform stack (the current model
// transform and the pushed ones). Called by every geometric object's bounds and by the views.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "talmurix/objects/tlx_transform.h"

// With the empty flag set a record describes no extent, whatever its coordinates hold; with it
// clear, min ≤ max on every axis.
struct ValueRange {
    float min, max;
    unsigned char empty;
};
struct Box2 {
    float xmin, ymin, xmax, ymax;
    unsigned char empty;
};
struct Box3 {
    float xmin, ymin, zmin, xmax, ymax, zmax;
    unsigned char empty;
};
struct PixelRect {
    int16_t x0, y0, x1, y1;
    unsigned char empty;
};

extern const ValueRange Empty_Value_Range;  // (0, 0), empty
extern const Box2 Empty_Box2;
extern const Box3 Empty_Box3;
extern const PixelRect Empty_Pixel_Rect;

// The operation family, once per type: P is the prefix, R the record, V a point of it, F a
// scale factor. Union and intersection: "of two → out"; unite / intersect: in place.
#define TLX_BOUNDS_FAMILY(P, R, V, F)                                                      \
    void P##_Retest(R& r);                                                                 \
    void P##_Sort(R& r);                                                                   \
    void P##_Scaled(R& out, const R& r, F f);                                              \
    void P##_Scale(R& r, F f);                                                             \
    void P##_Intersection(R& out, const R& a, const R& b);                                 \
    void P##_Intersect(R& r, const R& o);                                                  \
    void P##_Union(R& out, const R& a, const R& b);                                        \
    void P##_Unite(R& r, const R& o);                                                      \
    void P##_Union_Point(R& out, const R& r, const V& p);                                  \
    void P##_Add_Point(R& r, const V& p);                                                  \
    void P##_Intersection_Point(R& out, const R& r, const V& p);                           \
    void P##_Intersect_Point(R& r, const V& p);                                            \
    bool P##_Write_Text(std::ostream& out, const R& r);                                    \
    bool P##_Read_Text(std::istream& in, R& r);                                            \
    bool P##_Write_Binary(std::streambuf& channel, const R& r);                            \
    bool P##_Read_Binary(std::streambuf& channel, R& r);                                   \
    R* P##_New_From_Text(std::istream& in);                                                \
    R* P##_New_From_Binary(std::streambuf& channel);

struct PixelPoint {
    int16_t x, y;
};

TLX_BOUNDS_FAMILY(Range, ValueRange, float, float)
TLX_BOUNDS_FAMILY(Box2, Box2, Vec2, float)
TLX_BOUNDS_FAMILY(Box, Box3, Vec3, float)
TLX_BOUNDS_FAMILY(Pixel_Rect, PixelRect, PixelPoint, int16_t)
// The name the view model uses for sorting a pixel rectangle.
inline void Pixel_Rect_Normalise(PixelRect& r) { Pixel_Rect_Sort(r); }

// Corners (ValueRange 2, Box2 4, Box3 8 in the order of the Box3 corners below, PixelRect 4)
// and the bounds of such corner points.
void Range_Corners(const ValueRange& r, float out[2]);
void Range_From_Corners(ValueRange& r, const float corners[2]);
void Box2_Corners(const Box2& b, Vec2 out[4]);
void Box2_From_Corners(Box2& b, const Vec2 corners[4]);
// (xmin, ymin, zmin), (xmax, ymin, zmin), (xmax, ymax, zmin), (xmin, ymax, zmin), then the
// same four at zmax.
void Box_Corners(const Box3& b, Vec3 out[8]);
void Box_From_Corners(Box3& b, const Vec3 corners[8]);
void Pixel_Rect_Corners(const PixelRect& r, PixelPoint out[4]);
void Pixel_Rect_From_Corners(PixelRect& r, const PixelPoint corners[4]);

// One axis scaled.
void Box2_Scale_X(Box2& b, float f);
void Box2_Scale_Y(Box2& b, float f);
void Box_Scale_X(Box3& b, float f);
void Box_Scale_Y(Box3& b, float f);
void Box_Scale_Z(Box3& b, float f);
void Pixel_Rect_Scale_X(PixelRect& r, int16_t f);
void Pixel_Rect_Scale_Y(PixelRect& r, int16_t f);

// Mapped by a transform: the corners mapped, then bounded; an empty record stays as it is.
void Range_Map(ValueRange& r, const Transform1D& t);
void Range_Map_Placement(ValueRange& r, const Placement1D& p);
void Box2_Map(Box2& b, const Transform2D& t);
void Box2_Map_Placement(Box2& b, const Placement2D& p);
void Box_Map(Box3& b, const Transform3D& t);
void Box_Map_Placement(Box3& b, const Placement3D& p);
// Rotations: a range is mirrored for a negative angle; a Box2 turns about the origin; a Box3
// about a coordinate axis.
void Range_Rotate(ValueRange& r, float angle);
void Box2_Rotate(Box2& b, const Rotation2D& rotation);
void Box_Rotate_X(Box3& b, float angle);
void Box_Rotate_Y(Box3& b, float angle);
void Box_Rotate_Z(Box3& b, float angle);

// Inclusive; false for an empty record.
bool Box2_Contains(const Box2& b, const Vec2& p);
bool Box_Contains(const Box3& b, const Vec3& p);
bool Pixel_Rect_Contains(const PixelRect& r, const PixelPoint& p);
float Box_Largest_Side(const Box3& b);

// World-to-pixel mapping of a view.
struct PixelMapping {
    float wx0, wy0, wx1, wy1;
    int16_t px0, py0, px1, py1;
    int16_t origin[4];  // pixel origin, kept and stored, not used by the mapping
    float ox, oy;       // world to pixel offsets
    float ix, iy;       // pixel to world offsets
    float sx, sy;       // pixels per world unit
    float tx, ty;       // world units per pixel (signed)
    int32_t flags;      // Mapping_Free_Aspect, Mapping_Flip_X, Mapping_Flip_Y
};
enum { Mapping_Free_Aspect = 1, Mapping_Flip_X = 2, Mapping_Flip_Y = 4 };

void Mapping_Reset(PixelMapping& m, int32_t flags);
void Mapping_Set_World(PixelMapping& m, const Vec2& min, const Vec2& max);
void Mapping_Set_Pixels(PixelMapping& m, const PixelPoint& p0, const PixelPoint& p1);
void Mapping_Set_Flags(PixelMapping& m, int32_t flags);
void Mapping_Set_Pixel_Origin(PixelMapping& m, const PixelPoint& a, const PixelPoint& b);
// Truncated toward zero into 16 bits, not clamped: callers clip points far outside first.
PixelPoint Mapping_World_To_Pixel(const PixelMapping& m, const Vec2& p);
Vec2 Mapping_Pixel_To_World(const PixelMapping& m, int16_t px, int16_t py);
PixelRect Mapping_Box_To_Pixels(const PixelMapping& m, const Box2& b);
Box2 Mapping_Pixels_To_Box(const PixelMapping& m, const PixelRect& r);
bool Mapping_Write_Text(std::ostream& out, const PixelMapping& m);
bool Mapping_Read_Text(std::istream& in, PixelMapping& m);
bool Mapping_Write_Binary(std::streambuf& channel, const PixelMapping& m);
bool Mapping_Read_Binary(std::streambuf& channel, PixelMapping& m);
PixelMapping* Mapping_New_From_Text(std::istream& in);
PixelMapping* Mapping_New_From_Binary(std::streambuf& channel);

// The model transform stack. At rest the current transform is Transform3D_Identity itself.
extern const Transform3D* Current_Model_Transform;
// Mode 1: the current becomes a copy of t; mode 4: t applies first, then the old current;
// other modes: the old current first, then t.
void Transform_Push(const Transform3D& t, int mode);
void Transform_Pop();
void Transform_Clear();
// Number of pushed transforms (for checks).
int Transform_Stack_Depth();
void Apply_Current_Transform_Vector(Vec3& v);
void Apply_Current_Transform_Box(Box3& b);
