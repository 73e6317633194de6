// Vector helpers and the stream forms of the value types.
#include "talmurix/objects/tlx_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "talmurix/objects/tlx_binary.h"

namespace {

// Checks the vector helpers on exact or hand-computed cases, then sends the value types through
// text and binary streams and back. The stream test reads in the order it wrote, as the forms
// carry no type mark. Its binary half depends on the process-wide flag Binary_Ok, which it raises
// before use and again at the end.
constexpr double pi = std::numbers::pi;

TEST(Vectors, UnitVectorsFallBackToTheXAxis) {
    Vec2 u2;
    Vec2_Unit(u2, {0, 0});
    EXPECT_EQ(u2.x, 1.0f);
    EXPECT_EQ(u2.y, 0.0f);
    Vec3 u3;
    Vec3_Unit(u3, {0, 0, 0});
    EXPECT_EQ(u3.x, 1.0f);
    Vec3_Unit(u3, {0, 3, 4});
    EXPECT_FLOAT_EQ(u3.y, 0.6f);
    EXPECT_FLOAT_EQ(u3.z, 0.8f);
    // A NaN length has to end in the same fallback as a zero length.
    Vec3 nan = {NAN, 0, 0};
    Vec3_Normalise_In_Place(nan);
    EXPECT_EQ(nan.x, 1.0f);
    // Minus zero counts as positive, so the sign bit alone does not decide.
    EXPECT_EQ(Vec1_Sign(-0.0f).x, 1.0f);
    EXPECT_EQ(Vec1_Sign(-2.0f).x, -1.0f);
}

TEST(Vectors, AnglesAndAreas) {
    struct Case2 {
        Vec2 a, b;
        double angle;
    };
    const Case2 c2[] = {{{1, 0}, {0, 1}, pi / 2}, {{1, 0}, {0, -1}, -pi / 2},
                        {{1, 0}, {-1, 0}, pi},    {{0, 0}, {3, 1}, 0}};
    // The plane angle is signed, counter-clockwise positive; opposite vectors give +pi and a zero
    // vector gives 0.
    for (const Case2& c : c2) EXPECT_NEAR(Vec2_Angle(c.a, c.b), c.angle, 1e-6);
    struct Case3 {
        Vec3 a, b;
        double angle;
    };
    const Case3 c3[] = {{{2, 0, 0}, {0, 3, 0}, pi / 2},
                        {{1, 2, 3}, {1, 2, 3}, 0},
                        {{1, 0, 0}, {-5, 0, 0}, pi}};
    for (const Case3& c : c3) EXPECT_NEAR(Vec3_Angle(c.a, c.b), c.angle, 1e-3);
    EXPECT_FLOAT_EQ(Vec2_Tri_Signed_Area({0, 0}, {1, 0}, {0, 1}), 0.5f);
    // Swapping two corners reverses the turning sense and with it the sign.
    EXPECT_FLOAT_EQ(Vec2_Tri_Signed_Area({0, 0}, {0, 1}, {1, 0}), -0.5f);
    EXPECT_EQ(Tri3_Area({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), 0.0f);
    EXPECT_FLOAT_EQ(Tri3_Area({0, 0, 0}, {2, 0, 0}, {0, 3, 0}), 3.0f);
    Vec3 v = {1, 0, 0};
    // The arguments are cosine and sine. The three quarter turns carry (1, 0, 0) to y, then z,
    // then back to x.
    Vec3_Rotate_Z(v, 0, 1);  // 90° about z
    EXPECT_NEAR(v.y, 1, 1e-7);
    Vec3_Rotate_X(v, 0, 1);  // then about x: y goes to z
    EXPECT_NEAR(v.z, 1, 1e-7);
    Vec3_Rotate_Y(v, 0, 1);  // then about y: z goes to x
    EXPECT_NEAR(v.x, 1, 1e-7);
}

TEST(Vectors, StreamForms) {
    std::ostringstream out;
    EXPECT_TRUE(Vec3_Write_Text(out, {1, 0.5f, -2}));
    EXPECT_TRUE(Vec2_Write_Text(out, {0.1f, 3}));
    EXPECT_TRUE(Vec1_Write_Text(out, {7}));
    EXPECT_EQ(out.str(), "1 0.5 -2\n0.1 3\n7\n");
    std::istringstream in(out.str());
    Vec3 a;
    Vec2 b;
    EXPECT_TRUE(Vec3_Read_Text(in, a));
    EXPECT_TRUE(Vec2_Read_Text(in, b));
    EXPECT_EQ(a.z, -2.0f);
    EXPECT_EQ(b.x, 0.1f);
    // The newline after 7 keeps the stream short of its end, so this reader succeeds.
    Vec1* c = Vec1_New_From_Text(in);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, 7.0f);
    delete c;
    // At the end of the stream the creating reader gives none.
    std::istringstream end("1 2");
    // Both numbers are there, but reading the 2 runs into the end of the stream, and that already
    // counts as failure.
    EXPECT_EQ(Vec2_New_From_Text(end), nullptr);

    Binary_Ok = true;
    std::stringbuf channel;
    EXPECT_TRUE(Vec3_Write_Binary(channel, {1, 0.5f, -2}));
    // The explicit length 12 is needed because the bytes contain zeros, which would otherwise end
    // the string at once.
    EXPECT_EQ(channel.str(), std::string("\x00\x00\x80\x3f\x00\x00\x00\x3f\x00\x00\x00\xc0", 12));
    Vec3* r = Vec3_New_From_Binary(channel);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->y, 0.5f);
    delete r;
    EXPECT_EQ(Vec3_New_From_Binary(channel), nullptr);  // nothing left: the flag falls
    EXPECT_FALSE(Binary_Ok);
    // Raised again because the flag is shared by the whole process and later transfers would be
    // skipped.
    Binary_Ok = true;
}

} // namespace
