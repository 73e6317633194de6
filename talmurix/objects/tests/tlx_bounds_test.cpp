// Bounds records, the pixel mapping and the model transform stack.
#include "talmurix/objects/tlx_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "talmurix/objects/tlx_binary.h"

namespace {

// Checks boxes, value ranges, pixel rectangles, the mapping between world and pixels and the stack
// of model transforms on small cases worked out by hand. Boxes go through a helper that compares
// the empty flag exactly and the coordinates within a tolerance. The transform stack is global, so
// its test clears it before the first push and leaves the identity current at the end. Where
// several records share a stream, they are read in the order they were written.
constexpr float pi = std::numbers::pi_v<float>;

// Walks the six coordinates as one run from xmin, which relies on Box3 holding them side by side
// in the same order. Coordinates of empty boxes are compared too, so the expected box must name
// them.
void Expect_Box(const Box3& b, const Box3& e, double tol = 1e-5) {
    EXPECT_EQ(b.empty, e.empty);
    const float* f = &b.xmin;
    const float* g = &e.xmin;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(f[i], g[i], tol) << i;
}

TEST(Bounds, UnionAndIntersectionRules) {
    // Each box is written as lower corner, upper corner and empty flag.
    const Box3 a = {0, 0, 0, 1, 1, 1, 0}, touching = {1, 0, 0, 2, 1, 1, 0},
               apart = {3, 3, 3, 4, 4, 4, 0}, stale = {9, 9, 9, 8, 8, 8, 1};
    Box3 r;
    Box_Union(r, stale, a);  // an empty box is neutral, whatever its coordinates
    Expect_Box(r, a);
    Box_Union(r, a, stale);
    Expect_Box(r, a);
    // Sharing a face is enough to meet: x runs from max(0, 1) = 1 to min(1, 2) = 1, which is flat
    // but not empty.
    Box_Intersection(r, a, touching);
    Expect_Box(r, {1, 0, 0, 1, 1, 1, 0});
    // Here the lower bound max(0, 3) = 3 lies above the upper bound min(1, 4) = 1, so the result
    // is empty.
    Box_Intersection(r, a, apart);
    EXPECT_EQ(r.empty, 1);
    EXPECT_EQ(r.xmin, 3.0f);  // coordinates kept, only flagged
    Box_Intersection(r, a, stale);
    Expect_Box(r, Empty_Box3);  // an empty input: coordinates 0
    Box3 p = Empty_Box3;
    // The first point replaces the zeros of the empty box. Merging with them would give xmin = 0
    // instead of 2.
    Box_Add_Point(p, {2, -1, 5});
    Expect_Box(p, {2, -1, 5, 2, -1, 5, 0});
    Box_Add_Point(p, {0, 0, 0});
    Expect_Box(p, {0, -1, 0, 2, 0, 5, 0});
    Box_Intersection_Point(r, p, {1, -0.5f, 1});
    Expect_Box(r, {1, -0.5f, 1, 1, -0.5f, 1, 0});
    Box_Intersection_Point(r, p, {7, 0, 0});
    EXPECT_EQ(r.empty, 1);
    EXPECT_TRUE(Box_Contains(a, {1, 1, 1}));
    EXPECT_FALSE(Box_Contains(a, {1, 1, 1.01f}));
    EXPECT_FALSE(Box_Contains(stale, {8.5f, 8.5f, 8.5f}));
    EXPECT_EQ(Box_Largest_Side({0, 0, 0, 1, 4, 2, 0}), 4.0f);
    EXPECT_EQ(Box_Largest_Side(stale), 0.0f);

    ValueRange v = {1, 3, 0}, s;
    // A negative factor exchanges the ends: 3 · -2 = -6 becomes the minimum and 1 · -2 = -2 the
    // maximum.
    Range_Scaled(s, v, -2);
    EXPECT_EQ(s.min, -6.0f);
    EXPECT_EQ(s.max, -2.0f);
    Range_Scaled(s, {5, 6, 1}, 2);
    EXPECT_EQ(s.empty, 1);
    EXPECT_EQ(s.max, 0.0f);
    Range_Rotate(v, -1);
    EXPECT_EQ(v.min, -3.0f);
    // x0 = 10 lies beyond x1 = 0, which the retest flags as empty. Sorting exchanges the ends
    // instead and gives x from 0 to 10 and y from 5 to 20; scaling by -2 then turns x into -20 to
    // 0, still in order.
    PixelRect pr = {10, 20, 0, 5, 0};
    Pixel_Rect_Retest(pr);
    EXPECT_EQ(pr.empty, 1);
    pr.empty = 0;
    Pixel_Rect_Sort(pr);
    EXPECT_EQ(pr.x0, 0);
    EXPECT_EQ(pr.y1, 20);
    Pixel_Rect_Scale(pr, -2);
    EXPECT_EQ(pr.x0, -20);
    EXPECT_EQ(pr.x1, 0);
}

TEST(Bounds, MappedAndRotatedBoxes) {
    Box3 b = {0, 0, 0, 1, 2, 3, 0};
    // A quarter turn takes (x, y) to (-y, x): y from 0 to 2 becomes x from -2 to 0, and x from 0
    // to 1 becomes y.
    Box_Rotate_Z(b, pi / 2);
    Expect_Box(b, {-2, 0, 0, 0, 1, 3, 0});
    Box3 e = Empty_Box3;
    e.xmin = 5;
    Box_Rotate_X(e, 1);
    EXPECT_EQ(e.xmin, 5.0f);  // empty: unchanged
    Vec3 corners[8];
    // The corners are not numbered in binary order: number 2 is (1, 2, 0), and number 7 has x = 0.
    Box_Corners({0, 0, 0, 1, 2, 3, 0}, corners);
    EXPECT_EQ(corners[2].x, 1.0f);
    EXPECT_EQ(corners[2].y, 2.0f);
    EXPECT_EQ(corners[2].z, 0.0f);
    EXPECT_EQ(corners[7].x, 0.0f);
    EXPECT_EQ(corners[7].z, 3.0f);
    Box2 b2 = {0, 0, 2, 1, 0};
    // This maps x to 2x + 1 and y to -y, so the ends of y change places and have to be put in
    // order again.
    Transform2D t = {2, 0, 0, -1, 1, 0};
    Box2_Map(b2, t);
    EXPECT_EQ(b2.xmin, 1.0f);
    EXPECT_EQ(b2.xmax, 5.0f);
    EXPECT_EQ(b2.ymin, -1.0f);
    EXPECT_EQ(b2.ymax, 0.0f);
}

TEST(PixelMappings, WorldBoxCentredInThePixels) {
    PixelMapping m;
    Mapping_Reset(m, 0);
    EXPECT_FLOAT_EQ(m.sx, 999);
    EXPECT_FLOAT_EQ(m.tx, 1.0f / 999);
    Mapping_Set_Pixels(m, {0, 0}, {101, 101});
    Mapping_Set_World(m, {0, 0}, {10, 5});
    // Ten world units over 101 - 1 = 100 pixel steps give 0.1 per pixel. The height alone would
    // need 5 / 100 = 0.05, but without free aspect both axes use the larger step. sx is the
    // inverse of tx.
    EXPECT_FLOAT_EQ(m.tx, 0.1f);
    EXPECT_FLOAT_EQ(m.ty, 0.1f);
    EXPECT_FLOAT_EQ(m.sx, 10);
    PixelPoint p = Mapping_World_To_Pixel(m, {5, 2.5f});
    EXPECT_EQ(p.x, 50);
    EXPECT_EQ(p.y, 50);
    Vec2 w = Mapping_Pixel_To_World(m, 50, 50);
    EXPECT_NEAR(w.x, 4.95, 1e-5);  // the pixel centre 50.5 lies at the world centre
    Mapping_Set_Flags(m, Mapping_Flip_Y);
    EXPECT_LT(Mapping_World_To_Pixel(m, {5, 4}).y, Mapping_World_To_Pixel(m, {5, 1}).y);
    // With y flipped, the lower world edge gets the larger pixel row. The rectangle must still
    // come out ordered, or it would count as empty.
    PixelRect r = Mapping_Box_To_Pixels(m, {0, 0, 10, 5, 0});
    EXPECT_LE(r.y0, r.y1);
    EXPECT_EQ(r.empty, 0);
    // Free aspect with a single pixel column: the world width is not divided.
    Mapping_Set_Flags(m, Mapping_Free_Aspect);
    Mapping_Set_Pixels(m, {7, 0}, {7, 101});
    EXPECT_FLOAT_EQ(m.tx, 10);
    Mapping_Set_World(m, {3, 0}, {3, 5});
    // A world box without width gives a step of 1, since a step of 0 would have no inverse for sx.
    EXPECT_FLOAT_EQ(m.tx, 1);

    Mapping_Set_Pixel_Origin(m, {1, 2}, {3, 4});
    std::stringstream s;
    Mapping_Write_Text(s, m);
    PixelMapping back;
    ASSERT_TRUE(Mapping_Read_Text(s, back));
    EXPECT_EQ(back.origin[3], 4);
    EXPECT_EQ(back.flags, Mapping_Free_Aspect);
    EXPECT_FLOAT_EQ(back.ty, m.ty);
    Binary_Ok = true;
    std::stringbuf c;
    Mapping_Write_Binary(c, m);
    EXPECT_EQ(c.str().size(), 4u * 4 + 8 * 2 + 8 * 4 + 4);
    PixelMapping* nb = Mapping_New_From_Binary(c);
    ASSERT_NE(nb, nullptr);
    // Compares raw bytes, so every float has to come back bit for bit.
    EXPECT_EQ(std::memcmp(nb, &m, sizeof m), 0);
    delete nb;
}

TEST(TransformStack, PushPopAndClear) {
    Transform_Clear();
    Transform_Pop();  // empty stack: the identity stays current
    EXPECT_EQ(Current_Model_Transform, &Transform3D_Identity);
    Transform3D a = Transform3D_Identity, b = Transform3D_Identity;
    a.tx = 1;                       // translation by x
    b.r00 = 2, b.r11 = 2, b.r22 = 2;  // scaling by 2
    Transform_Push(a, 0);  // from the identity: a copy whatever the mode
    const Transform3D* first = Current_Model_Transform;
    EXPECT_TRUE(Transform_Equal(*first, a));
    // The origin moves to x = 1 and is then doubled to 2. With the order of mode 4 further down,
    // doubling leaves it at 0 and the move then gives 1.
    Transform_Push(b, 0);  // a first, then b
    Vec3 v = Origin3;
    Apply_Current_Transform_Vector(v);
    EXPECT_EQ(v.x, 2.0f);
    Transform_Pop();
    // The same address comes back, not just an equal transform: a push must not move the entries
    // below it.
    EXPECT_EQ(Current_Model_Transform, first);
    Transform_Push(b, 4);  // b first, then a
    v = Origin3;
    Apply_Current_Transform_Vector(v);
    EXPECT_EQ(v.x, 1.0f);
    Transform_Pop();
    // Mode 1 ignores the transform below: b alone becomes current, yet the entry for a stays,
    // which makes the depth 2.
    Transform_Push(b, 1);
    EXPECT_TRUE(Transform_Equal(*Current_Model_Transform, b));
    Box3 box = {0, 0, 0, 1, 1, 1, 0};
    Apply_Current_Transform_Box(box);
    EXPECT_EQ(box.xmax, 2.0f);
    EXPECT_EQ(Transform_Stack_Depth(), 2);
    Transform_Clear();
    EXPECT_EQ(Transform_Stack_Depth(), 0);
    EXPECT_EQ(Current_Model_Transform, &Transform3D_Identity);
    Transform_Push(Transform3D_Identity, 0);
    EXPECT_EQ(Current_Model_Transform, &Transform3D_Identity);
    Transform_Pop();
}

TEST(Bounds, StreamForms) {
    std::ostringstream out;
    Range_Write_Text(out, {1, 2.5f, 0});
    Box2_Write_Text(out, {1, 2, 3, 4, 1});
    Box_Write_Text(out, {1, 2, 3, 4, 5, 6, 0});
    Pixel_Rect_Write_Text(out, {-1, 2, 300, 4, 0});
    EXPECT_EQ(out.str(), "1\n2.5\n0\n1 2\n3 4\n1\n1 2 3\n4 5 6\n0\n-1 2\n300 4\n0\n");
    std::istringstream in(out.str() + "\n1\n2\n7\n");
    ValueRange r;
    Box2 b2;
    Box3 b3;
    PixelRect p;
    ASSERT_TRUE(Range_Read_Text(in, r));
    ASSERT_TRUE(Box2_Read_Text(in, b2));
    ASSERT_TRUE(Box_Read_Text(in, b3));
    ASSERT_TRUE(Pixel_Rect_Read_Text(in, p));
    EXPECT_EQ(r.max, 2.5f);
    EXPECT_EQ(b2.empty, 1);
    EXPECT_EQ(b3.zmax, 6.0f);
    EXPECT_EQ(p.x1, 300);
    ValueRange* any = Range_New_From_Text(in);  // any non-zero flag sets it
    // The record appended to the text has the flag 7, which is read as 1. After it the stream is
    // used up, so the next attempt gives null.
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->empty, 1);
    delete any;
    EXPECT_EQ(Range_New_From_Text(in), nullptr);

    Binary_Ok = true;
    std::stringbuf c;
    Pixel_Rect_Write_Binary(c, {-1, 2, 300, 4, 1});
    // Four 16-bit coordinates and one flag byte make 9 bytes; 300 is 0x012C, stored as 2c 01.
    EXPECT_EQ(c.str(), std::string("\xff\xff\x02\x00\x2c\x01\x04\x00\x01", 9));
    Box_Write_Binary(c, {1, 2, 3, 4, 5, 6, 0});
    PixelRect* q = Pixel_Rect_New_From_Binary(c);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->x0, -1);
    EXPECT_EQ(q->empty, 1);
    delete q;
    Box3* bb = Box_New_From_Binary(c);
    ASSERT_NE(bb, nullptr);
    EXPECT_EQ(bb->ymax, 5.0f);
    delete bb;
    EXPECT_EQ(Box_New_From_Binary(c), nullptr);
    Binary_Ok = true;
}

} // namespace
