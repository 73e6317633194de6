// Vector routines over the work array.
#include "duvidev/vecops.h"
#include "febahp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A small work array for the test; the views are put back afterwards.
struct Work : ::testing::Test {
    std::vector<double> r = std::vector<double>(64, 0.0);
    std::vector<int32_t> i = std::vector<int32_t>(64, 0);
    double* old_r = nullptr;
    int32_t* old_i = nullptr;
    void SetUp() override {
        old_r = FE_R, old_i = FE_I;
        FE_R = r.data() - 1, FE_I = i.data() - 1;
    }
    void TearDown() override { FE_R = old_r, FE_I = old_i; }
};

TEST_F(Work, FillForwardsAndBackwards) {
    const int32_t first = 10, stride = -3, count = 3;
    const double v = 7.5;
    BLOCK_ROW_FILL(&first, &stride, &count, &v);
    EXPECT_EQ(r[9], 7.5);
    EXPECT_EQ(r[6], 7.5);
    EXPECT_EQ(r[3], 7.5);
    EXPECT_EQ(r[0] + r[4] + r[8], 0.0);
}

TEST_F(Work, VectorOperations) {
    struct Case {
        int32_t op;
        double y0, y1, x0;
    } cases[] = {
        // x = (1, 2), y = (10, 20), c = 4 (2 for the quotient)
        {0, 4, 8, 1},    {1, 4, 8, 10}, {2, 14, 28, 1}, {4, 6, 12, 1},
        {8, -6, -12, 1}, {16, 2, 1, 1}, {3, 10, 20, 1},
    };
    for (const Case& c : cases) {
        r[0] = 1, r[1] = 2, r[10] = 10, r[11] = 20; // x = (1, 2), y = (10, 20)
        const int32_t ix = 1, iy = 11, s = 1, n = 2;
        const double k = c.op == 16 ? 2.0 : 4.0;
        VECTOR_OP(&ix, &s, &iy, &s, &n, &k, &c.op);
        EXPECT_DOUBLE_EQ(r[10], c.y0) << c.op;
        EXPECT_DOUBLE_EQ(r[11], c.y1) << c.op;
        EXPECT_DOUBLE_EQ(r[0], c.x0) << c.op;
    }
}

TEST_F(Work, OverlappingCopyKeepsTheOriginalValues) {
    for (int k = 0; k < 5; ++k)
        r[k] = k + 1;
    const int32_t ix = 1, iy = 2, s = 1, n = 4, op = 0;
    const double one = 1;
    VECTOR_OP(&ix, &s, &iy, &s, &n, &one, &op); // shift up by one
    const std::vector<double> expect = {1, 1, 2, 3, 4};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(r[k], expect[k]) << k;
}

TEST_F(Work, IndexedTransferGathersAndScatters) {
    i[0] = 3, i[1] = 1;   // table at 1
    r[20] = 5, r[22] = 7; // base 21: entries 21, 23
    const int32_t ti = 1, v = 31, n = 2, b = 21, copy = 0, add = 2;
    INDEXED_TRANSFER(&ti, &v, &n, &b, &copy);
    EXPECT_EQ(r[30], 7);
    EXPECT_EQ(r[31], 5);
    r[30] = 1, r[31] = 2;
    INDEXED_TRANSFER(&ti, &v, &n, &b, &add);
    EXPECT_EQ(r[22], 8);
    EXPECT_EQ(r[20], 7);
}

TEST_F(Work, PackedProductAndSort) {
    // S = [[2, 1], [1, 3]] packed (1,1) (1,2) (2,2); x with stride 2
    r[0] = 2, r[1] = 1, r[2] = 3;
    r[10] = 1, r[12] = 2;
    r[20] = 100, r[21] = 200;
    const int32_t iS = 1, ix = 11, sx = 2, iy = 21, n = 2;
    PACKED_SYM_MULT_ADD(&iS, &ix, &sx, &iy, &n);
    EXPECT_EQ(r[20], 104);
    EXPECT_EQ(r[21], 207);
    i[5] = 9, i[6] = -2, i[7] = 4, i[8] = 4, i[9] = 0;
    const int32_t first = 6, count = 5;
    INT_SELECTION_SORT(&first, &count);
    EXPECT_EQ(std::vector<int32_t>(i.begin() + 5, i.begin() + 10),
              (std::vector<int32_t>{-2, 0, 4, 4, 9}));
}

} // namespace
