/*
 * Tests how SystemProps derives shading levels from its palette, fills its projection list,
 * switches grid lines, and passes its display and projection state through flat byte records. Make
 * builds the objects on a Display_Setup that lives in the test. The stamp ties the grid and record
 * tests together: a real change raises it, a repeated setting leaves it alone.
 */
#include "talmurix/present/tlx_sysprops.h"

#include <gtest/gtest.h>

#include <cmath>

#include "talmurix/present/tlx_record.h"

namespace {

const int16_t Greys[5] = {1, 2, 3, 4, 5};

struct Display_Setup {
    SystemColours colours{};
    LightSource light{{0.5f, 0.8f, -1}, 0.4f, 0.6f};
    PaletteProps grey{5, Greys, 3};
};

const int32_t One[1] = {1};

// The caller deletes the result. Count and ids are separate so that a test can pass a zero count,
// too many ids or a null list.
SystemProps* Make(Display_Setup& s, const PaletteProps* p, int32_t count = 1,
                  const int32_t* ids = One) {
    return new SystemProps("System", "Systembeschreibung", &s.colours, &s.light, p, 1,
                           0x60840423, 1, 0, 3, count, ids, 0x800000);
}

// With at least one colour the cases fit (colours - 1) * (shades + 1) + 1 levels: 4 * 4 + 1 = 17
// for 5 colours and 3 shades. The first level is 0.5 / count and the step spreads the rest evenly
// up to 1, here (1 - 0.5 / 17) / 16 = 0.060662.
TEST(SystemProps, ShadingLevelsOfThePalettes) {
    struct Case {
        int32_t colours;
        uint32_t shades;
        int32_t count;
        float first, step;
    } cases[] = {
        {5, 3, 17, 0.5f / 17, 0.060662f},  // the frame's grey palette
        {1, 3, 1, 0.5f, 1.0f},             // one colour: one level at 0.5
        {2, 0, 2, 0.25f, 0.75f},
        {0, 3, 0, 0, 1},  // no colours: no levels (not 2^32 of them)
    };
    for (const Case& c : cases) {
        float first, step;
        int32_t count;
        Shading_Levels(c.colours, c.shades, first, step, count);
        EXPECT_EQ(count, c.count) << c.colours << " " << c.shades;
        EXPECT_NEAR(first, c.first, 1e-6);
        EXPECT_NEAR(step, c.step, 1e-6);
        if (count > 1) {
            EXPECT_FLOAT_EQ(first + (count - 1) * step, 1.0f);
        }
    }
    Display_Setup s;
    SystemProps* p = Make(s, &s.grey);
    EXPECT_EQ(p->levelCount, 17);
    EXPECT_NEAR(p->levelStep, 0.060662, 1e-6);
    EXPECT_EQ(p->activate(), 1);
    delete p;
}

TEST(SystemProps, ConstructionAndProjectionList) {
    Display_Setup s;
    SystemProps* p = Make(s, &s.grey);
    EXPECT_STREQ(p->name, "System");
    EXPECT_EQ(p->azimuth, 30);
    EXPECT_EQ(p->inclination, 20);
    EXPECT_EQ(p->gridSpacingU, 1);
    EXPECT_EQ(p->projectionCount, 1);
    EXPECT_EQ(p->projectionIds[0], 1);
    EXPECT_EQ(p->rotation.w, 1);
    delete p;
    // A zero count counts as no list given, and the constructor fills in the ids 0 to 4 in order.
    SystemProps* q = Make(s, &s.grey, 0);
    EXPECT_EQ(q->projectionCount, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(q->projectionIds[i], i);
    delete q;
    // A count above the five kept entries is cut to five, and only five are read.
    const int32_t seven[7] = {4, 3, 2, 1, 0, 9, 9};
    SystemProps* r = Make(s, &s.grey, 7, seven);
    EXPECT_EQ(r->projectionCount, 5);
    EXPECT_EQ(r->projectionIds[4], 0);
    delete r;
    // A null list also gives five entries, although the count asks for three.
    SystemProps* t = Make(s, &s.grey, 3, nullptr);
    EXPECT_EQ(t->projectionCount, 5);
    delete t;
}

TEST(SystemProps, GridLinesAndStamps) {
    Display_Setup s;
    SystemProps* p = Make(s, &s.grey);
    uint32_t st = p->stamp;
    p->setGridLines(0);  // bits already off: no stamp
    EXPECT_EQ(p->stamp, st);
    p->setGrid(0x100, 2, 0, 3, 4);  // x spacing 0: stored, line off, still a stamp
    EXPECT_EQ(p->displayFlags & 0x300, 0u);
    EXPECT_GT(p->stamp, st);
    uint32_t bits;
    float ox, sx, oy, sy;
    p->getGrid(bits, ox, sx, oy, sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(oy, 3);
    // Both spacings are above zero now, so both line bits stay on; above, the x spacing of 0
    // cancelled 0x100.
    p->setGrid(0x300, 2, 1, 3, 4);
    EXPECT_EQ(p->displayFlags & 0x300, 0x300u);
    st = p->stamp;
    p->setGridLines(0x300);
    EXPECT_EQ(p->stamp, st);
    p->setGridLines(0x200);
    EXPECT_EQ(p->displayFlags & 0x300, 0x200u);
    EXPECT_GT(p->stamp, st);
    delete p;
}

TEST(SystemProps, DisplayAndProjectionRecords) {
    Display_Setup s;
    SystemProps* p = Make(s, &s.grey);
    unsigned char d[16];
    // The record carries the flags without their two lowest bits: 0x60840423 becomes 0x60840420.
    ASSERT_TRUE(p->getDisplay(d));
    EXPECT_EQ(Rec_Get_U32(d), 0x60840420u);
    EXPECT_EQ(Rec_Get_U32(d + 4), 3u);
    Rec_Put_U32(d, 0xFFFFFFFF);
    uint32_t st = p->stamp;
    ASSERT_TRUE(p->setDisplay(d));
    EXPECT_EQ(p->displayFlags, 0xFFFFFFFFu);
    EXPECT_GT(p->stamp, st);
    // The 0xAA filler proves that getDisplay2 itself writes the zero words at 4 and 8.
    std::fill(d, d + 16, 0xAA);
    ASSERT_TRUE(p->getDisplay2(d));
    EXPECT_EQ(Rec_Get_U32(d), 0x800000u);
    EXPECT_EQ(Rec_Get_U32(d + 4), 0u);
    EXPECT_EQ(Rec_Get_U32(d + 8), 0u);
    EXPECT_FALSE(p->getDisplay(nullptr));
    EXPECT_FALSE(p->setProjection(nullptr));

    // Identity: angle 0 and back to the identity.
    unsigned char r[60];
    ASSERT_TRUE(p->getProjection(r));
    EXPECT_NEAR(Rec_Get_F32(r + 32), 0, 1e-6);
    // A zero quaternion is no rotation, so the w near 1 below has to come from the record.
    p->rotation = {0, 0, 0, 0};
    ASSERT_TRUE(p->setProjection(r));
    EXPECT_NEAR(p->rotation.w, 1, 1e-6);
    EXPECT_NEAR(std::fabs(p->rotation.x) + std::fabs(p->rotation.y) + std::fabs(p->rotation.z), 0, 1e-6);
    // A turn of 100 degrees about a tilted axis through axis and angle.
    Vec3 axis = {0.48f, 0.6f, 0.64f};
    // The axis has length 1 (0.2304 + 0.36 + 0.4096), so it comes back unscaled at offset 20, with
    // the angle in radians at 32.
    Quat_From_Axis_Angle(p->rotation, axis, 1.745329f);
    Quaternion q = p->rotation;
    p->centre = {1, 2, 3};
    p->projection = 3;
    p->projectionFlags = 0x2000;
    p->azimuth = 45;
    ASSERT_TRUE(p->getProjection(r));
    EXPECT_NEAR(Rec_Get_F32(r + 20), 0.48, 1e-6);
    EXPECT_NEAR(Rec_Get_F32(r + 32), 1.745329, 1e-6);
    // A fresh object starts with azimuth 30, so the 45 below must come from the record.
    SystemProps* o = Make(s, &s.grey);
    ASSERT_TRUE(o->setProjection(r));
    EXPECT_NEAR(o->rotation.w, q.w, 1e-6);
    EXPECT_NEAR(o->rotation.x, q.x, 1e-6);
    EXPECT_NEAR(o->rotation.y, q.y, 1e-6);
    EXPECT_NEAR(o->rotation.z, q.z, 1e-6);
    EXPECT_EQ(o->projection, 3);
    EXPECT_EQ(o->projectionFlags, 0x2000u);
    EXPECT_EQ(o->centre.z, 3);
    EXPECT_EQ(o->azimuth, 45);
    delete o;
    delete p;
}

}  // namespace
