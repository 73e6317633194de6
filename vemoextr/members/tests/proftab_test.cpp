// Generated profile rows against the values EN 10365, EN 10056-1 and EN 10210-2 tabulate, and
// against closed forms of the sections without fillets.
#include "vemoextr/members/proftab.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const Profile_Row* row_of(const std::vector<Profile_Row>& rows, const char* name) {
    for (const Profile_Row& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}

struct Tabulated {
    const char* name;
    double A, Iy, Iz, Wply, tolerance; // cm², cm⁴, cm⁴, cm³; relative tolerance
};

TEST(ProfileRows, RolledShapesHoldTheTabulatedValues) {
    const auto rows = Rolled_Profile_Rows();
    const Tabulated cases[] = {
        {"IPE200", 28.48, 1943, 142.4, 220.6, 0.001},
        {"HEB300", 149.1, 25170, 8563, 1869, 0.001},
        {"HEA200", 53.83, 3692, 1336, 429.5, 0.001},
        {"QR100X100X5", 18.7, 279, 279, 66.4, 0.005},
        {"RO168.3X8", 40.3, 1297, 1297, 0, 0.005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Profile_Row* r = row_of(rows, c.name);
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->values.v[4], c.A, c.A * c.tolerance);
        EXPECT_NEAR(r->values.v[9], c.Iy, c.Iy * c.tolerance);
        EXPECT_NEAR(r->values.v[10], c.Iz, c.Iz * c.tolerance);
        if (c.Wply > 0) {
            EXPECT_NEAR(r->values.v[17], c.Wply, c.Wply * c.tolerance);
        }
    }
    const Profile_Row* ipe = row_of(rows, "IPE200");
    EXPECT_FLOAT_EQ(ipe->values.v[0], 20);
    EXPECT_FLOAT_EQ(ipe->values.v[1], 10);
    EXPECT_FLOAT_EQ(ipe->values.v[2], 0.56f);
    EXPECT_FLOAT_EQ(ipe->values.v[3], 0.85f);
    EXPECT_FLOAT_EQ(ipe->values.v[25], 1.2f);
    EXPECT_EQ(ipe->shape, 'D');
    EXPECT_EQ(ipe->altName, "IPE 200");
}

TEST(ProfileRows, EqualAngleHasItsPrincipalAxesAtFortyFiveDegrees) {
    const auto rows = Rolled_Profile_Rows();
    const Profile_Row* l = row_of(rows, "L100X100X10");
    ASSERT_NE(l, nullptr);
    const float* v = l->values.v;
    EXPECT_NEAR(v[4], 19.2, 0.05);
    EXPECT_NEAR(v[9], 177, 1);
    EXPECT_NEAR(v[13], 280, 1.5); // Iu
    EXPECT_NEAR(v[18], 73.0, 1);  // Iv
    EXPECT_NEAR(std::fabs(v[8]), 1.0, 1e-5);
    EXPECT_NEAR(v[13] + v[18], v[9] + v[10], 1e-3);
    EXPECT_NEAR(10 - v[6], 2.82, 0.01); // centroid 2.82 cm from the back of the leg
}

// Without fillets the values are the rectangles' closed forms.
TEST(ProfileRows, SharpCornersGiveTheRectangleForms) {
    Profile_Values v;
    ASSERT_TRUE(Rolled_Profile_Values('D', 200, 100, 5.6, 8.5, 0, 0, &v));
    EXPECT_NEAR(v.v[4], 27.248, 1e-4);
    EXPECT_NEAR(v.v[9], 1845.5902, 1e-2);
    EXPECT_NEAR(v.v[10], 141.9345, 1e-3);
    // Wpl,y = b t (h - t) + s (h - 2t)² / 4.
    EXPECT_NEAR(v.v[17], 10 * 0.85 * 19.15 + 0.56 * 18.3 * 18.3 / 4, 1e-3);
    // Hollow rectangle with sharp corners, Bredt's cell on the mid-line.
    ASSERT_TRUE(Rolled_Profile_Values('R', 200, 100, 5, 5, 0, 0, &v));
    EXPECT_NEAR(v.v[4], 20 * 10 - 19 * 9, 1e-4);
    const double Am = 19.5 * 9.5, U = 2 * (19.5 + 9.5);
    EXPECT_NEAR(v.v[23], 0.5 * 0.5 * 0.5 * U / 3 + 4 * Am * Am * 0.5 / U, 1e-2);
    // Flat 100 x 10: t b³/12 about the strong axis.
    ASSERT_TRUE(Rolled_Profile_Values('F', 100, 10, 0, 0, 0, 0, &v));
    EXPECT_NEAR(v.v[9], 1 * 1000.0 / 12, 1e-3);
    EXPECT_NEAR(v.v[10], 10.0 / 12, 1e-4);
    EXPECT_NEAR(v.v[17], 1 * 100.0 / 4, 1e-3);
    EXPECT_FALSE(Rolled_Profile_Values('X', 100, 10, 0, 0, 0, 0, &v));
    EXPECT_FALSE(Rolled_Profile_Values('D', 10, 100, 5.6, 8.5, 0, 0, &v));
}

TEST(ProfileRows, RowsAreSortedAndNamesFit) {
    const auto rows = Rolled_Profile_Rows();
    ASSERT_GT(rows.size(), 90u);
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].name, rows[i].name);
    for (const auto& r : rows) {
        EXPECT_LE(r.name.size(), 15u) << r.name;
        EXPECT_EQ(r.name.find(' '), std::string::npos);
        EXPECT_GT(r.values.v[4], 0) << r.name;
    }
}

} // namespace
