// Rotations of the viewer geometry, kept by their half angle: the plane rotation Rotation2D
// (cos, sin of θ/2) and the quaternion (w, x, y, z, scalar first). A composition (out, first,
// second) applies first, then second. State: the two identity constants, which the in-place
// products recognise by address. Called by the transforms, placements and bounds.
#pragma once

#include "talmurix/objects/tlx_vector.h"

struct Transform2D;
struct Transform3D;

struct Rotation2D {
    float c, s;
};
struct Quaternion {
    float w, x, y, z;
};

extern const Rotation2D Rotation2D_Identity;
extern const Quaternion Quaternion_Identity;

void Rot2_Set_Identity(Rotation2D& r);
void Rot2_From_Angle(Rotation2D& r, float angle);
void Rot2_From_Vectors(Rotation2D& r, const Vec2& a, const Vec2& b);
void Rot2_To_Transform(Transform2D& t, const Rotation2D& r);
void Rot2_Multiply(Rotation2D& out, const Rotation2D& a, const Rotation2D& b);
void Rot2_Power(Rotation2D& out, const Rotation2D& r, float t);
void Rot2_Multiply_By(Rotation2D& r, const Rotation2D& o);
void Rot2_Inverse(Rotation2D& out, const Rotation2D& r);
float Rot2_Angle(const Rotation2D& r);
void Rot2_Rotate_Vec2(const Rotation2D& r, Vec2& v);
void Vec2_Apply_Rotation2D(Vec2& v, const Rotation2D& r);

void Quat_Set_Identity(Quaternion& q);
void Quat_From_Axis_Angle(Quaternion& q, const Vec3& axis, float angle);
void Quat_From_Vectors(Quaternion& q, const Vec3& u, const Vec3& v);
void Quat_From_Axes(Quaternion& q, const Vec3& a, const Vec3& b, const Vec3& c);
void Quat_To_Matrix(Transform3D& t, const Quaternion& q);
// out = b ⊗ a: rotating by out is rotating by a, then by b.
void Quat_Multiply(Quaternion& out, const Quaternion& a, const Quaternion& b);
// q = r ⊗ q; nothing for the identity constant.
void Quat_Multiply_By(Quaternion& q, const Quaternion& r);
void Quat_Power(Quaternion& out, const Quaternion& q, float t);
void Quat_Inverse(Quaternion& out, const Quaternion& q);
void Quat_Axis(Vec3& out, const Quaternion& q);
float Quat_Angle(const Quaternion& q);
void Quat_Rotate_Point(const Quaternion& q, Vec3& p);
void Point_Rotate(Vec3& p, const Quaternion& q);

TLX_VALUE_STREAM_DECLS(Rotation2D)
TLX_VALUE_STREAM_DECLS(Quaternion)
// The names the classes that store orientations use.
inline bool Quat_Write_Text(std::ostream& out, const Quaternion& q) {
    return Quaternion_Write_Text(out, q);
}
inline bool Quat_Read_Text(std::istream& in, Quaternion& q) { return Quaternion_Read_Text(in, q); }
inline bool Quat_Write_Binary(std::streambuf& channel, const Quaternion& q) {
    return Quaternion_Write_Binary(channel, q);
}
inline bool Quat_Read_Binary(std::streambuf& channel, Quaternion& q) {
    return Quaternion_Read_Binary(channel, q);
}
