// Shear areas of profile-manager records against the hand formulas.
#include "vemoextr/members/profshear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

Manager_Profile Record(int series, float h, float b, float tw, float tf, float A, float r) {
    Manager_Profile m{};
    m.series = series;
    m.values[0] = h, m.values[1] = b, m.values[2] = tw, m.values[3] = tf, m.values[4] = A;
    m.values[26] = r;
    return m;
}

struct Case {
    int series;
    double web, ay, az;
};

TEST(ShearAreas, RulesOfTheSeries) {
    // IPE 200: h 20, b 10, tw 0.56, tf 0.85, A 28.48, r 1.2 (cm). EN 1993-1-1 6.2.6(3)a:
    // A_vz = A - 2 b tf + (tw + 2 r) tf = 28.48 - 17 + 2.96 * 0.85 = 13.996.
    const double web = 0.56 * (20 - 2 * 0.85); // 10.248
    const Case cases[] = {
        {1, web, 17.0, 13.996},
        {58, web, 17.0, 13.996},
        {15, web, 17.0, 28.48 - 17 + (0.56 + 1.2) * 0.85},            // one root radius
        {19, 0.56 * (20 - 0.85), 8.5, 28.48 - 8.5 + 2.96 * 0.85 / 2}, // T: one flange
        {26, 0, 28.48 * 10 / 30, 28.48 * 20 / 30},                     // hollow: by the sides
        {32, 0, 8.5, 17.0},                                            // b tf and h tf
        {30, 0, 0, 0},
        {57, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Manager_Profile m = Record(c.series, 20, 10, 0.56f, 0.85f, 28.48f, 1.2f);
        double w = -1, y = -1, z = -1;
        EXPECT_EQ(Get_Profile_Shear_Areas(&m, &w, &y, &z), 1) << c.series;
        EXPECT_NEAR(w, c.web, 1e-4) << c.series;
        EXPECT_NEAR(y, c.ay, 1e-4) << c.series;
        EXPECT_NEAR(z, c.az, 1e-4) << c.series;
    }
}

TEST(ShearAreas, RoundSectionsAndUnknownSeries) {
    const Manager_Profile tube = Record(24, 10, 10, 0, 0, float(std::numbers::pi), 0);
    double w = -1, y = -1, z = -1;
    EXPECT_EQ(Get_Profile_Shear_Areas(&tube, &w, &y, &z), 1);
    EXPECT_NEAR(y, 2.0, 1e-6);
    EXPECT_NEAR(z, 2.0, 1e-6);
    EXPECT_EQ(w, 0);
    for (int series : {0, 61, -3}) {
        const Manager_Profile m = Record(series, 20, 10, 0.56f, 0.85f, 28.48f, 1.2f);
        w = y = z = -1;
        EXPECT_EQ(Get_Profile_Shear_Areas(&m, &w, &y, &z), 0) << series;
        EXPECT_EQ(w + y + z, 0) << series;
    }
    w = y = z = -1;
    EXPECT_EQ(Get_Profile_Shear_Areas(nullptr, &w, &y, &z), 0);
    EXPECT_EQ(w + y + z, 0);
}

} // namespace
