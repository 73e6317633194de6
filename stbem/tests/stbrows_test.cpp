// Design result rows: done bits by base kind, the rows that take part in a design and the marks
// of a failed design.
#include "stbrows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DesignRows, DoneBitsByBaseKind) {
    struct Case {
        int base, shear, compression;
        int32_t bits;
    };
    const Case cases[] = {
        {1, 0, 0, 0x1},    {1, 1, 0, 0x3},    {1, 0, 1, 0x4001},  {1, 1, 1, 0x4003},
        {2, 1, 1, 0x4},    {4, 0, 0, 0x20},   {5, 0, 0, 0x400000}, {3, 1, 1, 0},
        {9, 1, 0, 0},      {11, 1, 0, 0},     {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t status[2] = {1, 0x100};
        Design_Row row{-1, 1, status, nullptr, nullptr, nullptr, 0, 0};
        Mark_Row_Done(&row, c.base, c.shear, c.compression);
        EXPECT_EQ(status[1], 0x100 | c.bits) << c.base << " " << c.shear << " " << c.compression;
    }
}

TEST(DesignRows, RowsThatTakePartByKindAndStructure) {
    // Row kinds from -1 to 19 against the rule written out: every base kind takes the
    // collectives (-1) and the force components 6 to 11 of the member check type (a plate
    // member's rows of the shear force, the torsion and the moment, 8 to 10, among them);
    // structure kinds 3, 4, 6 add 12 to 19.
    for (int base : {1, 2, 3, 4, 5, 9}) {
        for (int structure : {0, 1, 3, 4, 5, 6}) {
            for (int r = -2; r <= 20; ++r) {
                bool want = r == -1 || (r >= 6 && r <= 11);
                if ((structure == 3 || structure == 4 || structure == 6) && r >= 12 && r <= 19)
                    want = true;
                int32_t status[2] = {1, 0};
                Design_Row row{r, 1, status, nullptr, nullptr, nullptr, 0, 0};
                EXPECT_EQ(Row_Takes_Part(&row, base, structure), want ? 1 : 0)
                    << base << " " << structure << " " << r;
                status[0] = 0;
                EXPECT_EQ(Row_Takes_Part(&row, base, structure), 0);
            }
        }
    }
}

TEST(DesignRows, FailedDesignMarksTheRowsThatTakePart) {
    struct Case {
        int reason;
        int32_t mark;
    };
    const Case cases[] = {{2, 0x18000081}, {3, 0x1e0000a0}, {4, 0x1c000084},
                          {5, 0x1a000088}, {6, 0x10000081}, {1, 0},
                          {7, 0},          {0, 0},
                          // the abort for an unknown column length in fire: the abort's mark with its cause
                          {8, 0x78000081}};
    for (const Case& c : cases) {
        int32_t s[4][2] = {{1, 0x1}, {1, 0}, {0, 0}, {1, 0x4}};
        Design_Row rows[4] = {{-1, 1, s[0], nullptr, nullptr, nullptr, 0, 0},
                              {3, 2, s[1], nullptr, nullptr, nullptr, 0, 0},   // kind 3 never takes part
                              {6, 3, s[2], nullptr, nullptr, nullptr, 0, 0},   // inactive
                              {14, 4, s[3], nullptr, nullptr, nullptr, 0, 0}}; // only with structure 3
        Design_Row_List list{4, rows};
        EXPECT_EQ(Mark_Rows_Failed(c.reason, &list, 4, 3), c.reason);
        EXPECT_EQ(s[0][1], 0x1 | c.mark) << c.reason;
        EXPECT_EQ(s[1][1], 0) << c.reason;
        EXPECT_EQ(s[2][1], 0) << c.reason;
        EXPECT_EQ(s[3][1], 0x4 | c.mark) << c.reason;
        EXPECT_EQ(Row_Reason(s[0][1]), (c.mark >> 24) & 15);
    }
    EXPECT_EQ(Mark_Rows_Failed(4, nullptr, 1, 0), 1);
    // Reason nibbles of the typical marks.
    EXPECT_EQ(Row_Reason(ROW_MARK_CRACK), 0xc);
    EXPECT_EQ(Row_Reason(ROW_MARK_STRESS), 0xe);
    EXPECT_EQ(Row_Reason(ROW_MARK_WATERTIGHT), 0x9);
    // A value exactly at -0.1 is not determinable, -0.09 is.
    EXPECT_FALSE(Row_Value_Determined(-0.1));
    EXPECT_TRUE(Row_Value_Determined(-0.09));
}

TEST(DesignRows, DesignForcesOfAnAreaResultRow) {
    // Components 6 to 13 of the row (n_xx ... q_y) times the factor; the displacements, σ_bz,
    // q_1 and the cracked-state values stay out.
    for (int width : {18, 40}) {
        SCOPED_TRACE(width);
        std::vector<double> row(static_cast<size_t>(width));
        for (int i = 0; i < width; ++i) row[size_t(i)] = 100 + i;
        double f[9] = {0, 0, 0, 0, 0, 0, 0, 0, -7};
        ASSERT_EQ(Area_Row_Design_Forces(row.data(), width, 1.5, f), 8);
        for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(f[i], 1.5 * (106 + i)) << i;
        EXPECT_EQ(f[8], -7);
    }
    double row[13] = {}, f[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(Area_Row_Design_Forces(row, 13, 1.0, f), 0); // q_y missing
    EXPECT_EQ(Area_Row_Design_Forces(nullptr, 18, 1.0, f), 0);
    EXPECT_EQ(Area_Row_Design_Forces(row, 18, 1.0, nullptr), 0);
    for (double v : f) EXPECT_EQ(v, 1);
}

} // namespace
