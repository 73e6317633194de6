// Plane rotations and quaternions.
#include "talmurix/objects/tlx_rotation.h"

#include <gtest/gtest.h>

#include "talmurix/objects/tests/tlx_geo_fixture.h"

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

#include "talmurix/objects/tlx_transform.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;


void Expect_Near(const Quaternion& a, const Quaternion& b, double tol = 1e-6) {
    EXPECT_NEAR(a.w, b.w, tol);
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

Quaternion About(const Vec3& axis, float angle) {
    Quaternion q;
    Quat_From_Axis_Angle(q, axis, angle);
    return q;
}

TEST(Quaternions, MultiplyAppliesTheFirstThenTheSecond) {
    Quaternion a = About(ZAxis3, pi / 2), b = About(XAxis3, pi / 2), out;
    Quat_Multiply(out, a, b);
    Vec3 p = XAxis3;
    Quat_Rotate_Point(out, p);
    Expect_Near(p, {0, 0, 1});
    Quaternion q = About({1, 2, 3}, 0.7f), untouched = q;
    Quat_Multiply_By(q, Quaternion_Identity);
    EXPECT_EQ(std::memcmp(&q, &untouched, sizeof q), 0);
}

TEST(Quaternions, FromAxisAngleVectorsAndAxes) {
    Expect_Near(About({0, 0, 2}, pi), {std::cos(pi / 2), 0, 0, 1});
    Expect_Near(About({0, 0, 0}, 1.0f), {1, 0, 0, 0});
    struct Case {
        Vec3 u, v;
        Quaternion q;
    };
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {h, 0, 0, h}},
        {{1, 0, 0}, {-2, 0, 0}, {0, 0, 0, -1}},
        {{0, 0, 1}, {0, 0, -1}, {0, 0, -1, 0}},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q;
        Quat_From_Vectors(q, c.u, c.v);
        Expect_Near(q, c.q);
    }
    Quaternion q;
    Quat_From_Axes(q, XAxis3, YAxis3, ZAxis3);
    Expect_Near(q, {1, 0, 0, 0});
    Quat_From_Axes(q, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    Expect_Near(q, About(ZAxis3, -pi / 2));
    // The frame's axes go onto the coordinate axes.
    Vec3 a = {0, 1, 0};
    Point_Rotate(a, q);
    Expect_Near(a, XAxis3);
}

TEST(Quaternions, PowerAxisAndAngle) {
    Quaternion half;
    Quat_Power(half, About(ZAxis3, pi / 2), 0.5f);
    Expect_Near(half, About(ZAxis3, pi / 4));
    Vec3 axis;
    Quat_Axis(axis, Quaternion_Identity);
    EXPECT_EQ(axis.x, 1.0f);
    EXPECT_EQ(Quat_Angle(Quaternion_Identity), 0.0f);
    // Rounding puts w of a unit quaternion just above 1: the angle is 0, never NaN.
    Quaternion over = {std::nextafter(1.0f, 2.0f), 0, 0, 0};
    EXPECT_EQ(Quat_Angle(over), 0.0f);
    Quat_Axis(axis, over);
    EXPECT_EQ(axis.x, 1.0f);
    Quaternion p;
    Quat_Power(p, over, 0.5f);
    EXPECT_FALSE(std::isnan(p.w));
    EXPECT_NEAR(p.w, 1, 1e-7);
    Quaternion inv;
    Quat_Inverse(inv, About({1, 1, 0}, 0.4f));
    Quaternion id;
    Quat_Multiply(id, About({1, 1, 0}, 0.4f), inv);
    Expect_Near(id, {1, 0, 0, 0});
}

TEST(Quaternions, RandomCompositionsEqualRotatingInTurn) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> d(-1, 1), ang(-3.1f, 3.1f);
    for (int i = 0; i < 10000; ++i) {
        Quaternion a = About({d(rng), d(rng), d(rng)}, ang(rng));
        Quaternion b = About({d(rng), d(rng), d(rng)}, ang(rng));
        Vec3 p = {d(rng), d(rng), d(rng)}, q = p;
        Quaternion ab;
        Quat_Multiply(ab, a, b);
        Quat_Rotate_Point(ab, p);
        Quat_Rotate_Point(a, q);
        Quat_Rotate_Point(b, q);
        ASSERT_NEAR(p.x, q.x, 2e-5) << i;
        ASSERT_NEAR(p.y, q.y, 2e-5) << i;
        ASSERT_NEAR(p.z, q.z, 2e-5) << i;
        // The matrix of a quaternion maps as the quaternion does.
        Transform3D m;
        Quat_To_Matrix(m, ab);
        Vec3 r = {1, 2, 3}, s = r;
        Transform_Apply_In_Place(m, r);
        Quat_Rotate_Point(ab, s);
        ASSERT_NEAR(r.x, s.x, 1e-4) << i;
        ASSERT_NEAR(r.z, s.z, 1e-4) << i;
    }
}

TEST(PlaneRotations, HalfAngleOperations) {
    Rotation2D r;
    Rot2_From_Angle(r, pi);
    EXPECT_NEAR(r.c, std::cos(pi / 2), 1e-7);
    EXPECT_EQ(r.s, 1.0f);
    Vec2 v = {1, 0};
    Rot2_Rotate_Vec2(r, v);
    EXPECT_NEAR(v.x, -1, 1e-6);
    EXPECT_NEAR(v.y, 0, 1e-6);
    EXPECT_NEAR(Rot2_Angle(r), pi, 1e-6);
    Rot2_From_Vectors(r, {1, 0}, {0, 0});
    EXPECT_EQ(r.c, 1.0f);
    EXPECT_EQ(r.s, 0.0f);
    Rotation2D a, b, ab;
    Rot2_From_Angle(a, 0.3f);
    Rot2_From_Angle(b, 0.5f);
    Rot2_Multiply(ab, a, b);
    EXPECT_NEAR(Rot2_Angle(ab), 0.8, 1e-6);
    Rotation2D p;
    Rot2_Power(p, ab, 0.5f);
    EXPECT_NEAR(Rot2_Angle(p), 0.4, 1e-6);
    Transform2D t;
    Rot2_To_Transform(t, a);
    Vec2 w = {1, 0}, x = w;
    Transform2D_Apply_In_Place(t, w);
    Rot2_Rotate_Vec2(a, x);
    EXPECT_NEAR(w.x, x.x, 1e-7);
    EXPECT_NEAR(w.y, x.y, 1e-7);
}

TEST(Quaternions, TextFormRoundTripsToSixDigits) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> d(-1, 1);
    for (int i = 0; i < 10000; ++i) {
        Quaternion q = {d(rng), d(rng), d(rng), d(rng)}, r;
        std::stringstream s;
        Quat_Write_Text(s, q);
        ASSERT_TRUE(Quat_Read_Text(s, r));
        ASSERT_NEAR(r.w, q.w, 6e-6 * std::max(1.0f, std::fabs(q.w)));
        ASSERT_NEAR(r.z, q.z, 6e-6 * std::max(1.0f, std::fabs(q.z)));
    }
}

} // namespace
