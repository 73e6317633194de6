// The automatic element division: the end spacing against the closed form of the decay length,
// the groups of the worked cylinder (10 m and 30 m) summed by hand, a start on the axis, ν ≥ 1,
// the cap of 30 groups, the records of the input, and the measures of the division table.
#include "kwint/shell/kwshelldiv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/shell/kwshellmat.h"

namespace {

// λ = 2π √(r t) / [3 (1 − ν²)]^¼, r and t in mm.
double Decay_Length(double r_mm, double t_mm, double nu) {
    return 2 * M_PI * std::sqrt(r_mm * t_mm) / std::pow(3 * (1 - nu * nu), 0.25);
}

long long Sum(const std::vector<Shell_Division_Group>& g) {
    long long s = 0;
    for (const Shell_Division_Group& x : g) s += x.count * x.length;
    return s;
}

TEST(ShellDivision, TheEndSpacingIsATwelfthOfTheDecayLength) {
    const double lambda = Decay_Length(5000, 250, 0.2);
    EXPECT_NEAR(lambda, 5392.0, 1.0);
    EXPECT_EQ(Shell_End_Spacing(5000, 25, 0.2), (long long)(lambda / 12));
    EXPECT_EQ(Shell_End_Spacing(5000, 25, 0.2), 449);
    // Another radius and thickness: r 12 m, t 40 cm, ν 0.3.
    EXPECT_EQ(Shell_End_Spacing(12000, 40, 0.3), (long long)(Decay_Length(12000, 400, 0.3) / 12));
    // On the axis, without thickness, and for ν ≥ 1 (no decay length): 1 mm.
    EXPECT_EQ(Shell_End_Spacing(0, 25, 0.2), 1);
    EXPECT_EQ(Shell_End_Spacing(5000, 0, 0.2), 1);
    EXPECT_EQ(Shell_End_Spacing(5000, 25, 1.0), 1);
    EXPECT_EQ(Shell_End_Spacing(5000, 25, 1.5), 1);
}

// 10 m: 12 × 449 from each end give 10776 mm, 776 too many; the end group loses 776 / 449 = 1
// element (10327 mm) and 327 / 11 = 29 mm of its length: 11 × 420, 10008 mm in all.
TEST(ShellDivision, TheTenMetreCylinder) {
    const std::vector<Shell_Division_Group> g = Shell_Division_Groups(10.0, 449, 449);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].count, 12);
    EXPECT_EQ(g[0].length, 449);
    EXPECT_EQ(g[1].count, 11);
    EXPECT_EQ(g[1].length, 420);
    EXPECT_EQ(Sum(g), 12 * 449 + 11 * 420);
    EXPECT_EQ(Sum(g), 10008);
}

// 30 m: start 12 × 449, end 12 × 449, start 4 × 898, end 4 × 898, start 4 × 1796, end 4 × 1796
// give 32328 mm; the end group loses one element (30532) and 532 / 3 = 177 mm: 3 × 1619.
TEST(ShellDivision, TheThirtyMetreCylinder) {
    const std::vector<Shell_Division_Group> g = Shell_Division_Groups(30.0, 449, 449);
    const int counts[] = {12, 4, 4, 3, 4, 12};
    const long long lengths[] = {449, 898, 1796, 1619, 898, 449};
    ASSERT_EQ(g.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(g[k].count, counts[k]) << k;
        EXPECT_EQ(g[k].length, lengths[k]) << k;
    }
    EXPECT_EQ(Sum(g), 30001);
}

// From the axis: 1, 2, 4 … 256 mm on the start side (12 elements, then 4 each) until its
// spacing (512) exceeds the end's 449 mm.
TEST(ShellDivision, AStartOnTheAxisBeginsAtOneMillimetre) {
    const std::vector<Shell_Division_Group> g = Shell_Division_Groups(10.0, 1, 449);
    ASSERT_GE(g.size(), 10u);
    long long s = 1;
    for (size_t k = 0; k < 9; ++k, s *= 2) {
        EXPECT_EQ(g[k].count, k == 0 ? 12 : 4) << k;
        EXPECT_EQ(g[k].length, s) << k;
    }
    // Then the end side takes over, its last group (nearest the middle) corrected.
    EXPECT_EQ(g.back().length, 449);
    EXPECT_EQ(g.back().count, 12);
    EXPECT_GE(Sum(g), 10000);
    EXPECT_LT(Sum(g), 10000 + 20);
}

TEST(ShellDivision, NoSideGetsMoreThanThirtyGroups) {
    // 1 mm at both ends on 10000 km: the start side reaches 30 groups first.
    const std::vector<Shell_Division_Group> g = Shell_Division_Groups(1e7, 1, 1);
    ASSERT_EQ(g.size(), 59u);
    EXPECT_EQ(g[29].length, 1LL << 29);
    EXPECT_EQ(g[30].length, 1LL << 28);
    // 2 × 12 + 4 × (2 + 4 + … + 2^28) + 4 × 2^29 on the start side.
    long long expected = 24;
    for (int k = 1; k <= 28; ++k) expected += 2 * 4 * (1LL << k);
    expected += 4 * (1LL << 29);
    EXPECT_EQ(Sum(g), expected);
}

TEST(ShellDivision, ASegmentShorterThanAMillimetreHasNoGroups) {
    EXPECT_TRUE(Shell_Division_Groups(0.0009, 449, 449).empty());
    EXPECT_EQ(Shell_Division_Groups(0.001, 449, 449).size(), 1u);
}

class ShellDivisionLine : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        Application(121);
    }
};

TEST_F(ShellDivisionLine, TheInputRecordsLeaveTheRecordAsItWas) {
    Model_Line* l = Line(Point(5, 0, 0, 1), Point(5, 0, 10, 2));
    l->shell->reference = 2;
    const std::string text =
        Written([&](FILE* f) { return Auto_Divide_Shell_Segment(f, l, l->shell); });
    EXPECT_EQ(text, "   0 12 0.449 0 0 /\n   0 11 0.420 0 0 /\n");
    EXPECT_EQ(l->shell->reference, 2);
    // Into the table: element lengths in cm.
    std::vector<std::pair<double, double>> rows;
    EXPECT_EQ(Auto_Divide_Shell_Segment(nullptr, l, l->shell, &rows), 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].first, 12);
    EXPECT_DOUBLE_EQ(rows[0].second, 44.9);
    EXPECT_DOUBLE_EQ(rows[1].second, 42.0);
    // A cone from the axis: the start's spacing is 1 mm.
    Model_Line* cone = Line(Point(0, 0, -3, 3), Point(5, 0, 0, 4));
    const std::string c =
        Written([&](FILE* f) { return Auto_Divide_Shell_Segment(f, cone, cone->shell); });
    EXPECT_EQ(c.rfind("   0 12 0.001 0 0 /\n   0 4 0.002 0 0 /\n", 0), 0u) << c;
    // Shorter than 1 mm: nothing.
    Model_Line* dot = Line(Point(5, 0, 20, 5), Point(5, 0, 20.0005, 6));
    EXPECT_EQ(Auto_Divide_Shell_Segment(nullptr, dot, dot->shell), 0);
}

TEST_F(ShellDivisionLine, TheTableMeasures) {
    Model_Line* steep = Line(Point(5, 0, 0, 1), Point(5.1, 0, 3, 2)); // X differs by 10 cm
    Model_Line* cone = Line(Point(0, 0, 0, 3), Point(3, 0, 4, 4));
    EXPECT_EQ(Shell_Reference_Choices(steep), 1);
    EXPECT_EQ(Shell_Reference_Choices(cone), 3);
    EXPECT_NEAR(Shell_Required_Length_cm(cone, 0), 500.0, 1e-9); // the 3-4-5 triangle
    EXPECT_NEAR(Shell_Required_Length_cm(cone, 1), 300.0, 1e-9);
    EXPECT_NEAR(Shell_Required_Length_cm(cone, 2), 400.0, 1e-9);
    // The difference on a 100 cm segment.
    EXPECT_EQ(Shell_Difference_State(100, 100.04), 0);
    EXPECT_EQ(Shell_Difference_State(100, 99.5), 1);
    EXPECT_EQ(Shell_Difference_State(100, 102), 2);
}

} // namespace
