// Result values at a point inside an element, against linear fields given at the corners.
#include "talmurix/shell/tlx_pointvalues.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A corner with the values of two linear fields: q 52 = 1 + 3x - 2y, q 59 = 5 + x + y; q 60 only
// where it is told to have it.
class Field_Corner : public Point3D {
public:
    bool has60;
    Field_Corner(float x, float y, bool with60 = true) : Point3D(x, y, 0), has60(with60) {}
    float scalarAt(int32_t& state, int32_t q, int32_t) const override {
        state = Value_Delivered;
        if (q == 52) return 1 + 3 * x - 2 * y;
        if (q == 59) return 5 + x + y;
        if (q == 60 && has60) return 7;
        state = Value_None;
        return 0;
    }
};

}  // namespace

TEST(TlxPointValues, EveryQuantityIsTheLinearFieldAtThePoint) {
    Field_Corner a(0, 0), b(2, 0), c(0, 4, false);
    const Point* corners[3] = {&a, &b, &c};
    const int32_t ids[3] = {52, 59, 60};
    struct Case {
        Vec2 p;
    };
    for (const Case t : {Case{{0.5f, 1}}, Case{{0, 0}}, Case{{2, 0}}, Case{{1, 2}}, Case{{0.25f, 3.5f}}}) {
        float v[3];
        int32_t s[3];
        EXPECT_EQ(Interpolate_Point_Values(corners, t.p, ids, 3, v, s), 2);
        EXPECT_EQ(s[0], Value_Delivered);
        EXPECT_NEAR(v[0], 1 + 3 * t.p.x - 2 * t.p.y, 1e-5) << t.p.x << " " << t.p.y;
        EXPECT_EQ(s[1], Value_Delivered);
        EXPECT_NEAR(v[1], 5 + t.p.x + t.p.y, 1e-5);
        // One corner lacks quantity 60: not delivered.
        EXPECT_EQ(s[2], Value_None);
        EXPECT_EQ(v[2], 0);
    }
}

TEST(TlxPointValues, MissingOrDegenerateCornersDeliverNothing) {
    Field_Corner a(0, 0), b(2, 0), c(4, 0);  // all on one line
    const int32_t ids[1] = {52};
    float v[1] = {9};
    int32_t s[1] = {1};
    const Point* line[3] = {&a, &b, &c};
    EXPECT_EQ(Interpolate_Point_Values(line, {1, 0}, ids, 1, v, s), 0);
    EXPECT_EQ(s[0], Value_None);
    EXPECT_EQ(v[0], 0);
    const Point* missing[3] = {&a, nullptr, &c};
    EXPECT_EQ(Interpolate_Point_Values(missing, {1, 0}, ids, 1, v, s), 0);
    EXPECT_EQ(Interpolate_Point_Values(nullptr, {1, 0}, ids, 1, v, s), 0);
}
