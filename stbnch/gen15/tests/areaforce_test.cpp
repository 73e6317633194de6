// Strip force sets of area design points, checked against hand values.
#include "stbnch/gen15/areaforce.h"

#include "qrnalloc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kDeg = std::numbers::pi / 180;

struct Point {
    std::unique_ptr<Calc15_Record> r = std::make_unique<Calc15_Record>();
    Point(int kind, int transformation, double a1 = 0, double ab = 90) {
        Init_Calc15_Record_2(r.get());
        r->kind = kind;
        r->transformation = transformation;
        r->angle_1 = a1;
        r->angle_between = ab;
    }
    ~Point() {
        Free_Force_Set_List(&r->sets);
        Free_Calc15_Results(&r->results);
    }
    Area_Force_Set& add(std::initializer_list<double> v) {
        Area_Force_Set* old = r->sets.sources;
        const int n = r->sets.sourceCount;
        Area_Force_Set* fresh = nullptr;
        EXPECT_EQ(Alloc_Calc15_Sources(&fresh, n + 1), -1);
        for (int i = 0; i < n; ++i) fresh[i] = old[i];
        Free_Calc15_Sources(&old);
        r->sets.sources = fresh;
        r->sets.sourceCount = n + 1;
        int i = 0;
        for (double x : v) fresh[n].v[i++] = x;
        return fresh[n];
    }
    const double* set(int k) const { return r->sets.items[k].v; }
};

TEST(AreaForceSets, PrincipalValuesOfMohrsCircle) {
    Point p(5, 1);
    p.add({1.0, 100, 20, 30, 100, 20, 30});
    ASSERT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 0), 1);
    // Centre 60, radius sqrt(40^2 + 30^2) = 50, angle atan(30/40)/2.
    const double* s = p.r->sets.sources[0].v;
    EXPECT_NEAR(s[AS_N1], 110, 1e-9);
    EXPECT_NEAR(s[AS_N2], 10, 1e-9);
    EXPECT_NEAR(s[AS_N_ANGLE], 18.43, 0.005);
    EXPECT_NEAR(s[AS_N_ANGLE], 0.5 * std::atan(0.75) / kDeg, 1e-9);
    EXPECT_NEAR(s[AS_M1], 110, 1e-9);
    EXPECT_NEAR(s[AS_M_ANGLE], s[AS_N_ANGLE], 1e-12);
}

TEST(AreaForceSets, PlateMomentsWithoutTwist) {
    // mxy = 0 on an orthogonal mesh: M1b = mx, M2b = my, nothing on the top faces.
    for (int tr : {0, 1}) {
        Point p(5, tr);
        p.add({1.35, 0, 0, 0, 40, 25, 0, 7, 0, 0});
        ASSERT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 0), 1);
        ASSERT_EQ(p.r->sets.count, 4);
        const double want[4] = {40, 0, 25, 0};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(p.set(k)[FS_FACTOR], 1.35);
            EXPECT_EQ(p.set(k)[FS_N], 0);
            EXPECT_NEAR(p.set(k)[FS_M], want[k], 1e-9) << "transformation " << tr << " set " << k;
            EXPECT_EQ(p.set(k)[FS_ANGLE_BETWEEN], 90);
        }
        EXPECT_EQ(p.set(0)[FS_VALUE], 7);
        // Concrete: the smaller of the two concrete values; skew mesh S - f1 - f2 = 0 and for the
        // opposite state -S = -65; orthogonal mesh 0 and S - f1' - f2' = 65.
        EXPECT_NEAR(p.r->sets.sources[0].v[AS_CONCRETE_2], tr == 0 ? -65 : 0, 1e-9);
    }
}

TEST(AreaForceSets, PlateTopMomentsCarryTheirSignChanged) {
    // (mx, my, mxy) = (-100, 50, 30), skew-mesh forces with both signs: bottom f1 0, f2 59;
    // top (100, -50, -30): f1' 118, f2' 0.
    Point p(5, 0);
    p.add({1.0, 0, 0, 0, -100, 50, 30});
    ASSERT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 1), 1);
    const double want[4] = {0, -118, 59, 0};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(p.set(k)[FS_M], want[k], 1e-9) << k;
}

TEST(AreaForceSets, ShearSplitByTheLawOfSines) {
    struct Case {
        double ab, vAngle, v1, v2;
    } cases[] = {
        {90, 30, 100 * std::cos(30 * kDeg), 100 * std::sin(30 * kDeg)},
        {60, 30, 100 / std::sqrt(3.0), 100 / std::sqrt(3.0)}, // 0.577 v each
        {180, 30, 100, 100},                                  // parallel: v to both
        {0.001, 0, 100 * std::sin(0.001 * kDeg) / std::sin(0.001 * kDeg), 0},
    };
    for (const Case& c : cases) {
        // Parallel layers carry no moment: their strips have nothing to build.
        if (c.ab == 180) continue;
        Point p(5, 0, 0, c.ab);
        p.add({1.0, 0, 0, 0, 50, 30, 0, 0, 100 * std::cos(c.vAngle * kDeg),
               100 * std::sin(c.vAngle * kDeg)});
        ASSERT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 0), 1) << c.ab;
        // Strips with a moment keep their share of the shear, the others none.
        for (int k = 0; k < 4; ++k) {
            const double want = p.set(k)[FS_M] == 0 ? 0 : k < 2 ? c.v1 : c.v2;
            EXPECT_NEAR(p.set(k)[FS_SHEAR], want, 1e-6 * (1 + std::fabs(want))) << c.ab << " " << k;
        }
        EXPECT_NEAR(p.r->sets.sources[0].v[AS_V], 100, 1e-9);
        EXPECT_NEAR(p.r->sets.sources[0].v[AS_V_ANGLE], c.vAngle, 1e-9);
    }
    // The split itself on an unloaded point, where every strip keeps its shear.
    for (const Case& c : cases) {
        Point p(5, 0, 0, c.ab);
        p.add({1.0, 0, 0, 0, 0, 0, 0, 3, 100 * std::cos(c.vAngle * kDeg),
               100 * std::sin(c.vAngle * kDeg)});
        EXPECT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 0), 0);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(p.set(k)[FS_N], 0);
            EXPECT_EQ(p.set(k)[FS_M], 0);
            EXPECT_NEAR(p.set(k)[FS_SHEAR], k < 2 ? c.v1 : c.v2, 1e-9) << c.ab << " set " << k;
            EXPECT_EQ(p.set(k)[FS_VALUE], 3);
        }
    }
}

// Directions ten turns off split the shear as the plain ones; a direction no turn count reaches
// (1e30 degrees, where adding a turn changes nothing) still ends with finite shares.
TEST(AreaForceSets, ShearSplitOfDirectionsBeyondATurn) {
    auto split = [](double a1, double* v1, double* v2) {
        Point p(5, 0, a1, 60);
        p.add({1.0, 0, 0, 0, 0, 0, 0, 3, 100 * std::cos(30 * kDeg), 100 * std::sin(30 * kDeg)});
        EXPECT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 0), 0);
        *v1 = p.set(0)[FS_SHEAR];
        *v2 = p.set(2)[FS_SHEAR];
    };
    double v1 = 0, v2 = 0;
    split(-3600, &v1, &v2);
    EXPECT_NEAR(v1, 100 / std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(v2, 100 / std::sqrt(3.0), 1e-9);
    for (double a1 : {1e30, -1e30}) {
        split(a1, &v1, &v2);
        EXPECT_TRUE(std::isfinite(v1) && std::isfinite(v2)) << a1;
    }
}

// A plate under m_x = 50 kNm/m, orthogonal mesh: the top strip of direction 1 carries no
// moment and gives its shear to the bottom strip; direction 2 carries nothing, so a shear of
// its own stays on both its strips, while the load records' guard of 0.002 kN/m does not
// (it stays only where a strip carries a moment).
TEST(AreaForceSets, TheShearOfAnUnbentDirectionStaysOnItsStrips) {
    const struct {
        double vx, vy;
        double shear[4]; // 1 bottom, 1 top, 2 bottom, 2 top
    } cases[] = {
        {0.002, 150, {0.002, 0, 150, 150}},
        {150, 0.002, {150, 0, 0, 0}},
        {90, 120, {90, 0, 120, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "v_x " << c.vx << ", v_y " << c.vy);
        Point p(5, 0);
        p.add({1.0, 0, 0, 0, 50, 0, 0, 0, c.vx, c.vy});
        ASSERT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 0), 1);
        EXPECT_NEAR(p.set(0)[FS_M], 50, 1e-9);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(p.set(k)[FS_SHEAR], c.shear[k], 1e-3) << k;
    }
}

TEST(AreaForceSets, ListsWithoutShear) {
    Point p(5, 0);
    p.add({1.0, 0, 0, 0, 50, 30, 0, 3, 40, 30});
    ASSERT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 1), 1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(p.set(k)[FS_VALUE], 0);
        EXPECT_EQ(p.set(k)[FS_SHEAR], 0);
    }
    EXPECT_EQ(p.r->results, nullptr); // only the section's own list replaces the results
}

TEST(AreaForceSets, ShellByThuerlimann) {
    // n = (100, 50, 30), m = (20, 10, 5), orthogonal: membrane n + T, n - T; bottom moment
    // m + T_m; top moment T_m - m, stored with its sign changed.
    Point p(7, 2);
    p.add({1.0, 100, 50, 30, 20, 10, 5});
    ASSERT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 8, 0), 1);
    const double want[8][2] = {{130, 25}, {70, 25}, {130, 15}, {70, 15},
                               {80, 15},  {20, 15}, {80, 5},   {20, 5}};
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(p.set(k)[FS_N], want[k][0], 1e-9) << k;
        EXPECT_NEAR(p.set(k)[FS_M], want[k][1], 1e-9) << k;
    }
    // Concrete: -60 and (60 -> smaller top membrane value 80); -10 and -10.
    EXPECT_NEAR(p.r->sets.sources[0].v[AS_CONCRETE_1], -60, 1e-9);
    EXPECT_NEAR(p.r->sets.sources[0].v[AS_CONCRETE_2], -10, 1e-9);
    ASSERT_NE(p.r->results, nullptr);
    EXPECT_EQ(p.r->results[7].d2[16], -1.0);
}

TEST(AreaForceSets, WallInPlaneForces) {
    // Orthogonal mesh (100, -50, 30): the second direction compressed; f1 = 100 + 900/50 = 118,
    // the rest (-18, -50, 30) has sigma_II = -34 - sqrt(900 + 16^2) = -68.
    Point p(6, 1);
    p.add({1.0, 0, 0, 0, 100, -50, 30});
    ASSERT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 2, 0), 1);
    EXPECT_NEAR(p.set(0)[FS_N], 118, 1e-9);
    EXPECT_NEAR(p.set(1)[FS_N], -68, 1e-9);
    EXPECT_EQ(p.set(0)[FS_M], 0);
    EXPECT_NEAR(p.r->sets.sources[0].v[AS_CONCRETE_1], -68, 1e-9);
    // Components unchanged and resultants.
    Point q(6, 3);
    q.add({1.0, 0, 0, 0, 100, -50, 30});
    ASSERT_EQ(Build_Area_Force_Sets(q.r.get(), &q.r->sets, 2, 0), 1);
    EXPECT_EQ(q.set(0)[FS_N], 100);
    EXPECT_EQ(q.set(1)[FS_N], -50);
    Point w(6, 4);
    w.add({1.0, 0, 0, 0, 100, -50, 30});
    ASSERT_EQ(Build_Area_Force_Sets(w.r.get(), &w.r->sets, 2, 0), 1);
    EXPECT_NEAR(w.set(0)[FS_N], std::sqrt(10000.0 + 2500 + 900), 1e-9);
}

TEST(AreaForceSets, PrincipalMomentDirectionOfTheFirstLoadedSet) {
    // Direction source 3: the first transformed set (principal angle 18.43 deg) fixes the
    // mesh of every later set, also of one with a different principal direction.
    Point p(5, 0, 10, 70);
    p.r->direction_source = 3;
    p.add({1.0, 0, 0, 0, 0, 0, 0});          // not transformed: keeps the given mesh
    p.add({1.0, 0, 0, 0, 100, 20, 30});      // fixes 18.43 / 90
    p.add({1.0, 0, 0, 0, 20, 100, -30});     // its own direction would be -18.43
    ASSERT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 0), 1);
    const double fixed = 0.5 * std::atan(0.75) / kDeg;
    EXPECT_EQ(p.set(0)[FS_ANGLE_1], 10);
    EXPECT_EQ(p.set(0)[FS_ANGLE_BETWEEN], 70);
    for (int k = 4; k < 12; ++k) {
        EXPECT_NEAR(p.set(k)[FS_ANGLE_1], fixed, 1e-9) << k;
        EXPECT_EQ(p.set(k)[FS_ANGLE_BETWEEN], 90);
    }
    // In the principal directions the first set has no twist: M1b = 110, M2b = 10.
    EXPECT_NEAR(p.set(4)[FS_M], 110, 1e-9);
    EXPECT_NEAR(p.set(6)[FS_M], 10, 1e-9);
}

TEST(AreaForceSets, DirectionsThroughTwoPoints) {
    Point p(5, 0, 20, 70);
    p.r->direction_source = 1;
    p.r->point_2_x = 1, p.r->point_2_y = 1;
    p.add({1.0, 0, 0, 0, 10, 10, 0});
    ASSERT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 0), 1);
    EXPECT_NEAR(p.set(0)[FS_ANGLE_1], 45, 1e-12);
    EXPECT_EQ(p.set(0)[FS_ANGLE_BETWEEN], 90);
    Point q(5, 0, 20, 70);
    q.r->direction_source = 2;
    q.r->point_2_x = 0, q.r->point_2_y = 1; // direction 2 along y: 90 - 20
    q.add({1.0, 0, 0, 0, 10, 10, 0});
    ASSERT_EQ(Build_Area_Force_Sets(q.r.get(), &q.r->sets, 4, 0), 1);
    EXPECT_EQ(q.set(0)[FS_ANGLE_1], 20);
    EXPECT_NEAR(q.set(0)[FS_ANGLE_BETWEEN], 70, 1e-12);
}

TEST(AreaForceSets, NothingToBuildAndFailures) {
    Point p(5, 0);
    // No source sets: 0, the list as it was.
    Force_Set* items = nullptr;
    ASSERT_EQ(Alloc_Calc15_Data(&items, 3), -1);
    p.r->sets.items = items;
    p.r->sets.count = 3;
    EXPECT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 0), 0);
    EXPECT_EQ(p.r->sets.items, items);
    EXPECT_EQ(p.r->sets.count, 3);
    p.add({1.0, 0, 0, 0, 10, 10, 0});
    // Not an area kind, or a set count that is not the kind's: untouched.
    p.r->kind = 0;
    EXPECT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 0), 0);
    p.r->kind = 5;
    EXPECT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 8, 0), 0);
    EXPECT_EQ(p.r->sets.items, items);
    // The items cannot be allocated: -1 before anything changed.
    qrn::Alloc_Fail_At(0);
    EXPECT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 0), -1);
    EXPECT_EQ(p.r->sets.items, items);
    EXPECT_EQ(p.r->sets.count, 3);
    // The results cannot be allocated: -1 with the new items in the list.
    qrn::Alloc_Fail_At(1);
    EXPECT_EQ(Build_Area_Force_Sets(p.r.get(), &p.r->sets, 4, 0), -1);
    EXPECT_EQ(p.r->sets.count, 4);
    EXPECT_EQ(p.r->results, nullptr);
    qrn::Alloc_Fail_At(-1);
    // Overflowing components stay finite.
    Point q(5, 0);
    q.add({1.0, 0, 0, 0, 1e200, -1e200, 1e200, 0, 1e200, 1e200});
    Build_Area_Force_Sets(q.r.get(), &q.r->sets, 4, 0);
    EXPECT_TRUE(std::isfinite(q.r->sets.sources[0].v[AS_M1]));
    EXPECT_TRUE(std::isfinite(q.r->sets.sources[0].v[AS_V]));
}

} // namespace
