// Affine transforms (Transform1D, 2D, 3D: linear part and translation) and placements
// (rotation, translation, uniform scale) of the viewer geometry. compose(out, first, second)
// applies first, then second; T.by(o) makes T = o after T. State: the identity constants, which
// the in-place products and the inversions recognise by address. Called by the bounds, the
// model transform stack and every geometry class that reports positions.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/objects/tlx_vector.h"

// Declares plain value types for affine maps in one, two and three dimensions, with free functions
// that work on them. Results go into a reference supplied by the caller, so of the functions
// written out here only the two equality tests return a value. A transform is filled from an
// identity, an angle or a placement, chained with others through a compose or an in-place product,
// and then applied to vectors. The float fields have no initial values, so a local struct must be
// filled before it is read.
struct Transform1D {
    float a, b;
};
// The linear part comes first and the translation last, and a braced list follows that order: {1,
// 0, 0, 1, 5, 7} sets m00 and m11 to 1, m01 and m10 to 0, tx to 5 and ty to 7, a pure shift by (5,
// 7). Reordering the fields would silently change what such a list means.
struct Transform2D {
    float m00, m01, m10, m11, tx, ty;
};
struct Transform3D {
    float r00, r01, r02, r10, r11, r12, r20, r21, r22, tx, ty, tz;
};
// In one dimension the only linear maps that keep lengths are 1 and -1, so an integer sign stands
// where the larger placements hold a rotation.
struct Placement1D {
    int32_t sign;
    float offset, scale;
};
struct Placement2D {
    Rotation2D rotation;
    Vec2 translation;
    float scale;
};
struct Placement3D {
    Quaternion rotation;
    Vec3 translation;
    float scale;
};

// The constants are extern so that the whole program shares one object for each. A const defined
// in the header would get a separate address in each source file, and a comparison by address
// would miss it. A copy of an identity has its own address too, so pass the constant itself where
// the shortcut matters.
extern const Transform1D Transform1D_Identity;
extern const Transform2D Transform2D_Identity;
extern const Transform3D Transform3D_Identity;
extern const Placement3D Placement3D_Identity;

// Transform3D
void Transform_Set_Identity(Transform3D& t);
void Transform_Look_At(Transform3D& t, const Vec3& a, const Vec3& b, const Vec3& c);
void Transform_From_Axis_Angle(Transform3D& t, const Vec3& axis, float angle);
void Transform_From_2D(Transform3D& t, const Transform2D& t2);
void Transform_From_1D(Transform3D& t, const Transform1D& t1);
void Transform_Rotate_X(Transform3D& t, float c, float s);
void Transform_Rotate_Y(Transform3D& t, float c, float s);
void Transform_Rotate_Z(Transform3D& t, float c, float s);
void Transform_Add(Transform3D& out, const Transform3D& a, const Transform3D& b);
void Transform_Subtract(Transform3D& out, const Transform3D& a, const Transform3D& b);
void Transform_Negated(Transform3D& out, const Transform3D& a);
// The order of a and b matters. With a shifting by (1, 0, 0) and b doubling, the point (3, 0, 0)
// goes to (4, 0, 0) and then to (8, 0, 0); with the two swapped it would end at (7, 0, 0).
void Transform_Compose(Transform3D& out, const Transform3D& a, const Transform3D& b);
void Transform_Translated(Transform3D& out, const Transform3D& t, const Vec3& v);
void Transform_Translated_Back(Transform3D& out, const Transform3D& t, const Vec3& v);
void Transform_Scaled(Transform3D& out, const Transform3D& t, float k);
void Transform_Apply(Vec3& out, const Vec3& v, const Transform3D& t);
void Transform_Apply_In_Place(const Transform3D& t, Vec3& v);
void Transform_Add_In_Place(Transform3D& t, const Transform3D& o);
void Transform_Subtract_In_Place(Transform3D& t, const Transform3D& o);
void Transform_Scale_In_Place(Transform3D& t, float k);
void Transform_Negate_In_Place(Transform3D& t);
// Leaves in t what Transform_Compose(out, t, o) would put in out: the old t acts first and o last.
void Transform_Multiply_By(Transform3D& t, const Transform3D& o);
bool Transform_Equal(const Transform3D& a, const Transform3D& b);
void Transform_Scale_X(Transform3D& t, float k);
void Transform_Scale_Y(Transform3D& t, float k);
void Transform_Scale_Z(Transform3D& t, float k);
// A linear part with determinant zero, for example one with two equal rows, has no inverse, and
// the void return gives the caller no sign of it.
void Transform_Invert(Transform3D& t, const Transform3D& s);
void Vec3_Apply_Transform(Vec3& v, const Transform3D& t);

// Transform2D
void Transform2D_Set_Identity(Transform2D& t);
void Transform2D_Frame(Transform2D& t, const Vec2& a, const Vec2& b);
void Transform2D_Rotation(Transform2D& t, float angle);
void Transform2D_Rotate(Transform2D& t, float c, float s);
void Transform2D_Add(Transform2D& out, const Transform2D& a, const Transform2D& b);
void Transform2D_Negated(Transform2D& out, const Transform2D& a);
void Transform2D_Subtract(Transform2D& out, const Transform2D& a, const Transform2D& b);
void Transform2D_Compose(Transform2D& out, const Transform2D& a, const Transform2D& b);
void Transform2D_Translated(Transform2D& out, const Transform2D& t, const Vec2& v);
void Transform2D_Translated_Back(Transform2D& out, const Transform2D& t, const Vec2& v);
void Transform2D_Scaled(Transform2D& out, const Transform2D& t, float k);
void Transform2D_Apply(Vec2& out, const Vec2& v, const Transform2D& t);
void Transform2D_Add_In_Place(Transform2D& t, const Transform2D& o);
void Transform2D_Subtract_In_Place(Transform2D& t, const Transform2D& o);
void Transform2D_Scale_In_Place(Transform2D& t, float k);
void Transform2D_Multiply_By(Transform2D& t, const Transform2D& o);
bool Transform2D_Equal(const Transform2D& a, const Transform2D& b);
void Transform2D_Scale_X(Transform2D& t, float k);
void Transform2D_Scale_Y(Transform2D& t, float k);
void Transform2D_Negate_In_Place(Transform2D& t);
void Transform2D_Invert(Transform2D& t, const Transform2D& s);
void Transform2D_Apply_In_Place(const Transform2D& t, Vec2& v);
void Vec2_Apply_Transform(Vec2& v, const Transform2D& t);

// Transform1D
void Transform1D_Set_Identity(Transform1D& t);
void Transform1D_Origin_At(Transform1D& t, float p);
void Transform1D_Orientation(Transform1D& t, float x);
void Transform1D_Add(Transform1D& out, const Transform1D& a, const Transform1D& b);
void Transform1D_Subtract(Transform1D& out, const Transform1D& a, const Transform1D& b);
void Transform1D_Negated(Transform1D& out, const Transform1D& a);
void Transform1D_Scaled(Transform1D& out, const Transform1D& t, float k);
void Transform1D_Add_In_Place(Transform1D& t, const Transform1D& o);
void Transform1D_Subtract_In_Place(Transform1D& t, const Transform1D& o);
void Transform1D_Negate_In_Place(Transform1D& t);
void Transform1D_Scale_In_Place(Transform1D& t, float k);
void Transform1D_Compose(Transform1D& out, const Transform1D& a, const Transform1D& b);
void Transform1D_Translated(Transform1D& out, const Transform1D& t, float p);
void Transform1D_Translated_Back(Transform1D& out, const Transform1D& t, float p);
void Transform1D_Apply(Vec1& out, const Vec1& v, const Transform1D& t);
void Transform1D_Multiply_By(Transform1D& t, const Transform1D& o);
void Transform1D_Invert(Transform1D& t, const Transform1D& s);
void Vec1_Apply_Transform(Vec1& v, const Transform1D& t);

// Placements
void Placement3D_Compose(Placement3D& out, const Placement3D& a, const Placement3D& b);
void Placement3D_Scaled(Placement3D& out, const Placement3D& p, float k);
void Placement3D_Scale_In_Place(Placement3D& p, float k);
void Placement3D_Apply(Vec3& out, const Vec3& v, const Placement3D& p);
void Vec3_Apply_Placement(Vec3& v, const Placement3D& p);
void Placement3D_Multiply_By(Placement3D& p, const Placement3D& o);
void Placement3D_Rotate_By(Placement3D& p, const Quaternion& r);
// The conversion is declared in this direction only: a general transform may stretch its axes
// unequally, which the single scale of a placement cannot hold.
void Placement3D_To_Transform(Transform3D& t, const Placement3D& p);
void Placement3D_Inverse(Placement3D& out, const Placement3D& p);
void Vec1_Apply_Placement(Vec1& v, const Placement1D& p);
void Vec2_Apply_Placement(Vec2& v, const Placement2D& p);

// No semicolons follow these lines, so the macro has to end its own declarations. Placement1D and
// Placement2D are not listed and get none from it here.
TLX_VALUE_STREAM_DECLS(Transform1D)
TLX_VALUE_STREAM_DECLS(Transform2D)
TLX_VALUE_STREAM_DECLS(Transform3D)
TLX_VALUE_STREAM_DECLS(Placement3D)
