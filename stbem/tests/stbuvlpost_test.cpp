// Post-processing of the result rows of an area point: rounding, the ratio check of the
// collective groups and the shear values of a group (the sorted form against the plain scan).
#include "stbuvlpost.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct Rows {
    std::vector<Design_Row> rows;
    std::vector<std::array<double, 34>> results;
    std::vector<std::array<int32_t, 2>> status;
    void Add(int group, int32_t flags, std::array<double, 34> v = {}) {
        results.push_back(v);
        status.push_back({1, flags});
        Design_Row r{};
        r.kind = -1;
        r.group = reinterpret_cast<void*>(intptr_t(16 * (group + 1)));
        rows.push_back(r);
    }
    Design_Row_List List() {
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].status = status[i].data();
            rows[i].result = results[i].data();
        }
        return Design_Row_List{int(rows.size()), rows.data()};
    }
};

TEST(AreaPost, RoundingToTheStep) {
    const struct { double in, out; } cases[] = {
        {1.0009, 1.002}, {1.0008, 1.000}, {0.0005, 0}, {-1, -1}, {-0.05, 0}, {-0.1, -0.1},
        {3.0, 3.0}, {6.85, 6.85}, {6.8501, 6.85}, {6.8509, 6.852}, {0.0011, 0.002},
    };
    for (const auto& c : cases) EXPECT_NEAR(Round_To_Step(c.in), c.out, 1e-12) << c.in;
}

TEST(AreaPost, RowsThatTakePart) {
    const struct { int kind, rowKind, maxFlag, expected; } cases[] = {
        {1, -1, 0, 1}, {1, 6, 0, 1}, {1, 13, 0, 1}, {1, 14, 0, 0}, {1, 15, 1, 1}, {1, 15, 0, 0},
        {2, 12, 0, 0}, {2, 11, 0, 1}, {3, -1, 0, 1}, {5, 15, 1, 0}, {0, 13, 0, 1}, {0, 15, 1, 0},
    };
    for (const auto& c : cases) {
        int32_t s[2] = {1, 0};
        Design_Row r{};
        r.kind = c.rowKind, r.max_flag = c.maxFlag, r.status = s;
        EXPECT_EQ(Row_Applies_To_Kind(&r, c.kind), c.expected) << c.kind << " " << c.rowKind;
        s[0] = 0;
        EXPECT_EQ(Row_Applies_To_Kind(&r, c.kind), 0);
    }
}

TEST(AreaPost, TheGroupSumIsCheckedNotEachRow) {
    // h = 1.2 cm, maximum 8 %: 4.0 alone is 3.3 %, 6.0 alone 5 %, the group's 10.0 is 8.3 %.
    Rows one;
    one.Add(0, ROW_BENDING, {4.0});
    one.Add(0, ROW_BENDING, {0, 0, 6.0});
    one.Add(1, ROW_BENDING, {4.0}); // another collective: its own group
    Design_Row_List list = one.List();
    Check_Group_Ratios(&list, 1, 1.2, 8.0);
    EXPECT_EQ(one.status[0][1], int32_t(ROW_BENDING) | ROW_MARK_MAX_RATIO);
    EXPECT_EQ(one.status[1][1], int32_t(ROW_BENDING) | ROW_MARK_MAX_RATIO);
    EXPECT_EQ(one.status[2][1], ROW_BENDING);
    EXPECT_NEAR(one.results[0][AR_RHO], 4.0 / 1.2, 1e-12); // each row's own ratio
    // A row of its own above the maximum plus 0.001.
    Rows big;
    big.Add(0, ROW_CRACK, {9.7});
    big.Add(1, ROW_CRACK, {9.6});
    Design_Row_List l2 = big.List();
    Check_Group_Ratios(&l2, 2, 1.2, 8.0);
    EXPECT_EQ(big.status[0][1], ROW_CRACK | 0x1C000080);
    EXPECT_EQ(big.status[1][1], ROW_CRACK | 0x1C000080);
    // A total not determinable ends the group's check.
    Rows gone;
    gone.Add(0, ROW_BENDING, {4.0});
    gone.Add(0, ROW_BENDING, {-1, 0, 6.0});
    Design_Row_List l3 = gone.List();
    Check_Group_Ratios(&l3, 1, 1.2, 8.0);
    EXPECT_EQ(gone.status[0][1], ROW_BENDING);
    EXPECT_EQ(gone.status[1][1], ROW_BENDING);
}

TEST(AreaPost, AGroupWithAnUndeterminedShearReinforcement) {
    Rows r;
    const int32_t both = int32_t(ROW_BENDING) | ROW_SHEAR;
    std::array<double, 34> a{}, b{}, c{};
    a[AR_ASQ] = 2.0, a[AR_VED] = 50;
    b[AR_ASQ] = -1.0, b[AR_VED] = 80, b[AR_VRDCT] = 70;
    c[AR_ASQ] = 3.0, c[AR_VED] = 90;
    r.Add(0, both, a);
    r.Add(0, both, b);
    r.Add(0, ROW_BENDING, c); // no shear flag: untouched
    Design_Row_List list = r.List();
    Unify_Group_Shear(&list);
    EXPECT_EQ(r.results[0][AR_ASQ], -1.0);
    EXPECT_EQ(r.results[0][AR_VED], 80);
    EXPECT_EQ(r.results[0][AR_VRDCT], 70);
    EXPECT_EQ(r.results[1][AR_ASQ], -1.0);
    EXPECT_EQ(r.results[2][AR_ASQ], 3.0);
    // Equal a_sq within 0.001: the largest v_Ed wins, the first of equal ones.
    Rows e;
    std::array<double, 34> x{}, y{}, z{};
    x[AR_ASQ] = 2.0, x[AR_VED] = 50, x[AR_ASQ1] = 1;
    y[AR_ASQ] = 2.0008, y[AR_VED] = 60, y[AR_VRDMAX] = 400, y[AR_ASQ1] = 7;
    z[AR_ASQ] = 2.0011, z[AR_VED] = 99; // beyond 0.001 of 2.0, but within of 2.0008
    e.Add(0, both, x);
    e.Add(0, both | ROW_SHEAR_TWO_WAY, y);
    e.Add(0, both, z);
    Design_Row_List l2 = e.List();
    Rows scan = e;
    Design_Row_List l3 = scan.List();
    Unify_Group_Shear(&l2);
    Unify_Group_Shear_Scan(&l3);
    EXPECT_EQ(e.results, scan.results);
    // Row 0 takes row 1's values (2.0008 is within 0.001); row 1's window then reaches row 2
    // (v_Ed 99, one direction), whose values end in every row.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e.results[i][AR_VED], 99) << i;
        EXPECT_EQ(e.results[i][AR_ASQ], 2.0011) << i;
        EXPECT_EQ(e.results[i][AR_ASQ1], 0) << i;
    }
}

// Random groups: a few a_sq levels with jitter around the tolerance, ties of v_Ed, rows without
// both flags, rare undetermined a_sq, two-way rows; the sorted form equals the scan exactly.
TEST(AreaPost, SortedShearUnificationEqualsTheScan) {
    std::mt19937 gen(63);
    for (int trial = 0; trial < 40; ++trial) {
        Rows r;
        const int groups = 1 + trial % 3;
        const int n = 500 * groups;
        std::uniform_int_distribution<int> level(0, 12), vedPick(0, 20), flagPick(0, 9), grp(0, groups - 1);
        std::uniform_real_distribution<double> jitter(-0.0015, 0.0015);
        for (int i = 0; i < n; ++i) {
            std::array<double, 34> v{};
            const int l = level(gen);
            v[AR_ASQ] = l == 0 && trial % 4 == 0 ? -1.0 : 0.5 * l + (trial % 2 ? jitter(gen) : 0.0);
            v[AR_VED] = 10.0 * vedPick(gen);
            v[AR_SHEAR_ANGLE] = i, v[AR_VRDCT] = i + 0.5, v[AR_VRDMAX] = 2 * i, v[AR_AB] = i % 3;
            v[AR_STRUT] = 0.1 * i, v[AR_ASQ1] = i + 1, v[AR_ASQ2] = i + 2;
            const int f = flagPick(gen);
            int32_t flags = f == 0 ? int32_t(ROW_BENDING) : int32_t(ROW_BENDING) | ROW_SHEAR;
            if (f >= 6) flags |= ROW_SHEAR_TWO_WAY;
            r.Add(grp(gen), flags, v);
        }
        Rows scan = r;
        Design_Row_List a = r.List(), b = scan.List();
        Unify_Group_Shear(&a);
        Unify_Group_Shear_Scan(&b);
        ASSERT_EQ(r.results, scan.results) << "trial " << trial;
    }
}

} // namespace
