// Point supports: the node system's axes against the rotation matrices, the POINT_LAG record in
// both forms with the values each class clears, and the record's tests.
#include <cmath>
#include <random>

#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/positions/kwpsupport.h"

namespace {

class PointSupports : public GeoTest {};

using Mat = double[3][3];

void Mul(const Mat& a, const Mat& b, Mat& c) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            c[i][j] = 0;
            for (int k = 0; k < 3; ++k)
                c[i][j] += a[i][k] * b[k][j];
        }
}

TEST_F(PointSupports, NodeAxesAreTheColumnsOfTheThreeTurns) {
    std::mt19937 gen(9131);
    std::uniform_real_distribution<double> angle(-180, 180);
    for (int k = 0; k < 100; ++k) {
        Point_Support s;
        s.angle_z = angle(gen), s.angle_y = angle(gen), s.angle_x = angle(gen);
        // The support code turns degrees by 0.017453293.
        const double a = s.angle_z * 0.017453293, b = s.angle_y * 0.017453293,
                     g = s.angle_x * 0.017453293;
        const Mat Rz = {{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}};
        const Mat Ry = {{std::cos(b), 0, std::sin(b)}, {0, 1, 0}, {-std::sin(b), 0, std::cos(b)}};
        const Mat Rx = {{1, 0, 0}, {0, std::cos(g), -std::sin(g)}, {0, std::sin(g), std::cos(g)}};
        Mat t, R;
        Mul(Rz, Ry, t);
        Mul(t, Rx, R);
        double r[3], sa[3], ta[3];
        Calc_Node_System_Axes(&s, r, sa, ta);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(r[i], R[i][0], 1e-12) << k;
            EXPECT_NEAR(sa[i], R[i][1], 1e-12) << k;
            EXPECT_NEAR(ta[i], R[i][2], 1e-12) << k;
        }
    }
    Point_Support quarter;
    quarter.angle_z = 90;
    double r[3], s[3], t[3];
    Calc_Node_System_Axes(&quarter, r, s, t);
    const double Y[3] = {0, 1, 0}, mX[3] = {-1, 0, 0}, Z[3] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r[i], Y[i], 1e-7); // cos(90 x 0.017453293) = -4.3e-8
        EXPECT_NEAR(s[i], mX[i], 1e-7);
        EXPECT_NEAR(t[i], Z[i], 1e-7);
    }
    Calc_Node_System_Axes(nullptr, r, s, t);
    EXPECT_EQ(r[0], 1.0);
    EXPECT_EQ(s[1], 1.0);
    EXPECT_EQ(t[2], 1.0);
}

TEST_F(PointSupports, RecordsOfBothFormsReadWithTheValuesOfTheirClass) {
    const char* current = " -2 7 1 2 0 -1.000000 2.5 3 4 5 6 10 20 30\n";
    const char* old = " 7 -1.000000 2.5 3 4 5 6 10 20 30\n";
    const struct {
        int application;
        const char* text;
        int modes[3];
        double values[6];
    } cases[] = {
        {105, current, {1, 2, 0}, {-1, 2.5, 3, 4, 5, 6}},
        {105, old, {0, 0, 1}, {-1, 2.5, 3, 4, 5, 6}},
        {104, current, {1, 2, 0}, {0, 0, 3, 4, 5, 0}},  // plate: disp_r, disp_s, rot_t cleared
        {103, old, {0, 0, 1}, {-1, 0, 3, 0, 5, 0}},     // wall: disp_s, rot_r, rot_t cleared
        {220, current, {1, 2, 0}, {-1, 2.5, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        Application(c.application);
        FILE* f = Open_Text(c.text);
        int n = 0;
        Point_Support* s = Read_Point_Support(&n, f);
        std::fclose(f);
        ASSERT_NE(s, nullptr) << c.text;
        EXPECT_EQ(n, 7);
        EXPECT_EQ(s->acts_r, c.modes[0]);
        EXPECT_EQ(s->acts_s, c.modes[1]);
        EXPECT_EQ(s->acts_t, c.modes[2]);
        const double got[6] = {s->disp_r, s->disp_s, s->disp_t, s->rot_r, s->rot_s, s->rot_t};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(got[k], c.values[k]) << c.application << " " << k;
        EXPECT_EQ(s->angle_z, 10.0);
        EXPECT_EQ(s->angle_x, 30.0);
        Free_Point_Support(s);
    }
    // Fewer than nine values: no record.
    for (const char* text : {" -2 7 1 2 0 1 2 3 4 5 6 7 8\n", " 7 1 2 3\n", " -2 7 1\n", ""}) {
        FILE* f = Open_Text(text);
        int n = 0;
        EXPECT_EQ(Read_Point_Support(&n, f), nullptr) << text;
        std::fclose(f);
    }
}

TEST_F(PointSupports, AWrittenRecordReadsBackAndOnlyValuesMakeASupport) {
    Point_Support s;
    s.acts_r = 2, s.disp_t = -1, s.rot_s = 2.5, s.angle_y = 12.5;
    FILE* f = std::fopen("lag.txt", "wb");
    ASSERT_EQ(Write_Point_Support(&s, 3, f), 1);
    std::fclose(f);
    EXPECT_EQ(Geo_Read_Text("lag.txt"), " -2 3 2 0 1 0.000000 0.000000 -1.000000 0.000000 "
                                        "2.500000 0.000000 0.000000 12.500000 0.000000\n");
    EXPECT_EQ(Is_Point_Support_Set(&s), 1);
    Point_Support turned;
    turned.angle_z = 5;
    EXPECT_EQ(Is_Point_Support_Set(&turned), 0);
    EXPECT_EQ(Is_Node_System_Turned(&turned), 1);
    EXPECT_EQ(Is_Point_Support_Set(nullptr), 0);
    Point_Support copy;
    Copy_Point_Support(&s, &copy);
    EXPECT_EQ(copy.rot_s, 2.5);
    EXPECT_EQ(copy.acts_r, 2);
}

} // namespace
