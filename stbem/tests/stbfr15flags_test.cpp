// The row flags of the member stress check: the first variant bit marks the rows whose steel
// stresses were checked and stored (the member layers show the steel stresses by it), the
// second those with the concrete stress.
#include "stbfr15sls.h"
#include "stbrows.h"
#include "membercase.h"

#include <gtest/gtest.h>

TEST(Member15ServiceFlags, TheVariantBitsTellWhichStressesTheRowHolds) {
    const struct {
        bool steel, concrete;
    } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        Member_Case t(44);
        t.Pn(23, 1);
        t.ints[0] = c.concrete ? 1 : 0;
        t.ints[1] = c.steel ? 1 : 0;
        t.Pn(57, 30);
        t.Pn(58, 500);
        t.R(48, 12);
        t.Load({0, 0, 0, 0, 150, 0});
        ASSERT_EQ(t.Design(), 0) << t.aborts;
        const int32_t st = t.status[0][1];
        EXPECT_TRUE(st & ROW_STRESS) << c.steel << c.concrete;
        EXPECT_FALSE(st & ROW_FAILED) << c.steel << c.concrete << t.report;
        EXPECT_EQ((st & ROW_VARIANT_1) != 0, c.steel) << std::hex << st;
        EXPECT_EQ((st & ROW_VARIANT_2) != 0, c.concrete) << std::hex << st;
        // What the bits announce is there: the bottom face's steel stress of the sagging moment
        // (in both of its groups) and the concrete's compression.
        if (c.steel) {
            EXPECT_GT(t.V(0, MR_CHECK_1), 100) << t.report;
            EXPECT_DOUBLE_EQ(t.V(0, MR_CHECK_1 + 1), t.V(0, MR_CHECK_1));
        }
        if (c.concrete) {
            EXPECT_NE(t.V(0, MR_CHECK_2), 0) << t.report;
        }
    }
}
