// Affine transforms and placements.
#include "talmurix/objects/tlx_transform.h"

#include <gtest/gtest.h>

#include "talmurix/objects/tests/tlx_geo_fixture.h"

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

namespace {

constexpr float pi = std::numbers::pi_v<float>;


Transform3D Translation(Vec3 v) {
    // Starting from the identity keeps the nine matrix entries neutral, so only the translation
    // acts.
    Transform3D t = Transform3D_Identity;
    t.tx = v.x, t.ty = v.y, t.tz = v.z;
    return t;
}

Transform3D Rotation(Vec3 axis, float angle) {
    Transform3D t;
    Transform_From_Axis_Angle(t, axis, angle);
    return t;
}

// The first operand acts first. The origin is moved to (1, 0, 0) and then turned to (0, 1, 0); the
// other way round, the rotation leaves the origin where it is and the result is (1, 0, 0).
TEST(Transforms, ComposeAppliesTheFirstThenTheSecond) {
    Transform3D a = Translation({1, 0, 0}), b = Rotation(ZAxis3, pi / 2), out;
    Vec3 p;
    Transform_Compose(out, a, b);
    Transform_Apply(p, Origin3, out);
    Expect_Near(p, {0, 1, 0});
    Transform_Compose(out, b, a);
    Transform_Apply(p, Origin3, out);
    Expect_Near(p, {1, 0, 0});

    Transform3D t = Rotation({1, 2, 3}, 0.4f), copy = t;
    Transform_Multiply_By(t, Transform3D_Identity);
    EXPECT_TRUE(Transform_Equal(t, copy));
    // An equal identity at another address has to give the same result as the shared constant, so
    // the outcome may not hinge on which object is passed.
    Transform3D other_identity = Transform3D_Identity;
    Transform_Multiply_By(t, other_identity);
    EXPECT_TRUE(Transform_Equal(t, copy));
}

TEST(Transforms, InvertLookAtAndTwoAndOneDimensionalForms) {
    Transform3D s = {1, 2, 3, 2, 4, 6, 0, 0, 1, 5, 6, 7}, inv;  // rows 1 and 2 dependent
    Transform_Invert(inv, s);
    // Dependent rows make the determinant zero, so there is no inverse; the diagonal and the
    // translation are expected to be 0 instead of infinities.
    for (float f : {inv.r00, inv.r11, inv.r22, inv.tx, inv.ty, inv.tz}) EXPECT_EQ(f, 0.0f);

    Transform3D look;
    Transform_Look_At(look, {0, 0, 5}, {0, 0, 0}, {0, 1, 5});
    // The values are the three matrix rows followed by the translation. This matrix takes the
    // first point (0, 0, 5) to the origin and the second, the origin, to (0, 0, -5) without any
    // turn.
    const Transform3D expected = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, -5};
    EXPECT_TRUE(Transform_Equal(look, expected));

    Transform2D r;
    Transform2D_Rotation(r, pi / 2);
    Vec2 v;
    Transform2D_Apply(v, {1, 0}, r);
    EXPECT_NEAR(v.x, 0, 1e-7);
    EXPECT_NEAR(v.y, 1, 1e-7);
    Transform2D frame;
    // Two equal points define no direction, so a fixed one takes its place and no zero length is
    // divided by.
    Transform2D_Frame(frame, {2, 3}, {2, 3});
    EXPECT_EQ(frame.m10, 1.0f);  // u = (1, 0)
    EXPECT_EQ(frame.m11, 0.0f);
    Transform2D_Frame(frame, {1, 5}, {1, 2});  // a onto the origin, b → a onto +Y
    Transform2D_Apply(v, {1, 5}, frame);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 0, 1e-6);
    // The +Y axis runs from (1, 2) through (1, 5), and (1, 8) lies 3 further on, hence y = 3.
    Transform2D_Apply(v, {1, 8}, frame);
    EXPECT_NEAR(v.y, 3, 1e-6);

    Transform1D o;
    Transform1D_Origin_At(o, -2);
    EXPECT_EQ(o.a, -1.0f);
    EXPECT_EQ(o.b, -2.0f);
    Vec1 x;
    // The form is a * x + b: -1 * -3 - 2 = 1.
    Transform1D_Apply(x, {-3}, o);
    EXPECT_EQ(x.x, 1.0f);
    Transform1D i1;
    // A factor of 0 maps each number to the same place and cannot be undone; the answer then has
    // the factor 0 as well.
    Transform1D_Invert(i1, {0, 3});
    EXPECT_EQ(i1.a, 0.0f);
}

TEST(Transforms, RandomCompositionsInversesAndTextForms) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> d(-2, 2), ang(-3, 3), sc(0.2f, 3);
    for (int i = 0; i < 10000; ++i) {
        Transform3D a = Rotation({d(rng), d(rng), d(rng)}, ang(rng));
        // The scale is at least 0.2, which keeps the matrix regular, so that the inverse taken
        // further down exists.
        Transform_Scale_X(a, sc(rng));
        a.tx = d(rng), a.ty = d(rng), a.tz = d(rng);
        Transform3D b = Rotation({d(rng), d(rng), d(rng)}, ang(rng));
        b.tz = d(rng);
        Vec3 p = {d(rng), d(rng), d(rng)}, q, r;
        Transform3D ab, inv, id;
        Transform_Compose(ab, a, b);
        Transform_Apply(q, p, ab);
        Transform_Apply(r, p, a);
        // Here the transform comes first and the point, which is overwritten, second. The point r
        // has already passed through a, so it must now match the composed result q.
        Transform_Apply_In_Place(b, r);
        ASSERT_NEAR(q.x, r.x, 1e-4) << i;
        ASSERT_NEAR(q.y, r.y, 1e-4) << i;
        ASSERT_NEAR(q.z, r.z, 1e-4) << i;
        // A regular transform composed with its inverse maps every point back.
        Transform_Invert(inv, a);
        // Applying a and then its inverse must return the point; the tolerance leaves room for the
        // float rounding of three operations.
        Transform_Compose(id, a, inv);
        Transform_Apply(q, p, id);
        ASSERT_NEAR(q.x, p.x, 1e-4) << i;
        ASSERT_NEAR(q.z, p.z, 1e-4) << i;
        // 2D: the same rule.
        Transform2D a2 = {d(rng), d(rng), d(rng), d(rng), d(rng), d(rng)}, b2, ab2;
        Transform2D_Rotation(b2, ang(rng));
        Transform2D_Compose(ab2, a2, b2);
        Vec2 v = {d(rng), d(rng)}, w, u;
        Transform2D_Apply(w, v, ab2);
        Transform2D_Apply(u, v, a2);
        Transform2D_Apply_In_Place(b2, u);
        ASSERT_NEAR(w.x, u.x, 1e-4) << i;
        ASSERT_NEAR(w.y, u.y, 1e-4) << i;
        // Text form: the same twelve values to six digits.
        std::stringstream s;
        Transform3D_Write_Text(s, ab);
        Transform3D back;
        ASSERT_TRUE(Transform3D_Read_Text(s, back));
        // The loop walks over the twelve values from r00 on, which relies on the matrix and
        // translation fields lying next to each other in this order.
        const float* f = &ab.r00;
        const float* g = &back.r00;
        // Rounding to six significant digits changes a value by up to 5e-6 of its size, as when
        // 1.234565 becomes 1.23457. The bound of 6e-6 sits just above that and stays absolute for
        // values below 1.
        for (int k = 0; k < 12; ++k)
            ASSERT_NEAR(f[k], g[k], 6e-6 * std::max(1.0f, std::fabs(f[k]))) << i << " " << k;
    }
}

TEST(Placements, InverseAfterThePlacementIsTheIdentity) {
    Placement3D p;
    Quat_From_Axis_Angle(p.rotation, ZAxis3, pi / 2);
    p.translation = {1, 0, 0};
    p.scale = 2;
    Placement3D inv, id;
    Placement3D_Inverse(inv, p);
    Placement3D_Compose(id, p, inv);
    // A w of 1 means no turn. The opposite quaternion describes the same rotation with w = -1, so
    // this fixes the sign too.
    EXPECT_NEAR(id.rotation.w, 1, 1e-6);
    EXPECT_NEAR(id.scale, 1, 1e-6);
    Expect_Near(id.translation, Origin3);

    std::mt19937 rng(5);
    std::uniform_real_distribution<float> d(-2, 2), ang(-3, 3), sc(0.2f, 3);
    for (int i = 0; i < 10000; ++i) {
        Placement3D a, b, ab, ai, back;
        Quat_From_Axis_Angle(a.rotation, {d(rng), d(rng), d(rng)}, ang(rng));
        a.translation = {d(rng), d(rng), d(rng)};
        // A scale of at least 0.2 keeps the placement invertible.
        a.scale = sc(rng);
        Quat_From_Axis_Angle(b.rotation, {d(rng), d(rng), d(rng)}, ang(rng));
        b.translation = {d(rng), d(rng), d(rng)};
        b.scale = sc(rng);
        Vec3 v = {d(rng), d(rng), d(rng)}, x, y;
        Placement3D_Compose(ab, a, b);
        Placement3D_Apply(x, v, ab);
        Placement3D_Apply(y, v, a);
        // This form overwrites its point: y has been through a and now goes through b, in the
        // order the composition promises.
        Vec3_Apply_Placement(y, b);
        // Two scales of up to 3 multiply the coordinates and their rounding errors, so the
        // tolerance grows with the result: for y.x = 20 it is 2.1e-3.
        ASSERT_NEAR(x.x, y.x, 1e-4 * (1 + std::fabs(y.x))) << i;
        ASSERT_NEAR(x.z, y.z, 1e-4 * (1 + std::fabs(y.z))) << i;
        Placement3D_Inverse(ai, a);
        Placement3D_Compose(back, a, ai);
        Placement3D_Apply(x, v, back);
        ASSERT_NEAR(x.x, v.x, 1e-5 * 10) << i;
        ASSERT_NEAR(x.y, v.y, 1e-5 * 10) << i;
        ASSERT_NEAR(x.z, v.z, 1e-5 * 10) << i;
        // The matrix form maps as the placement does.
        Transform3D t;
        Placement3D_To_Transform(t, a);
        Transform_Apply(x, v, t);
        Placement3D_Apply(y, v, a);
        ASSERT_NEAR(x.x, y.x, 1e-4) << i;
        ASSERT_NEAR(x.y, y.y, 1e-4) << i;
    }
    Placement3D self = p;
    // Both operands are the same object, so the product must not overwrite a field that is still
    // needed. Comparing the bytes with a composition into a separate target shows even a
    // difference in the last bit.
    Placement3D_Multiply_By(self, self);
    Placement3D twice;
    Placement3D_Compose(twice, p, p);
    EXPECT_EQ(std::memcmp(&self, &twice, sizeof self), 0);
    std::ostringstream out;
    Placement3D_Write_Text(out, Placement3D_Identity);
    // The text form holds the quaternion with w first, then the translation, then the scale, each
    // on its own line.
    EXPECT_EQ(out.str(), "1 0 0 0\n0 0 0\n1\n");
}

} // namespace
