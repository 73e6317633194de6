/*
 * Exercises the small EN 1996 record: two sets of defaults, the exact text of its block, short
 * blocks, comparison and copy. EC6_Records_Equal returns 1 for equal, the reverse of the Differ
 * functions of EN 1993 and EN 1995.
 */
#include "vemoextr/annex/nadec6.h"

#include "vemoextr/annex/tests/nadtree.h"

#include <gtest/gtest.h>

namespace {

using nadtest::stream_of;
using nadtest::text_of;

TEST(NadEc6, DefaultsRoundTripAndVersions) {
    EC6_Record r;
    Init_EC6_Record(&r);
    EXPECT_DOUBLE_EQ(r.gamma_m_persistent, 1.5);
    EXPECT_DOUBLE_EQ(r.gamma_m_serviceability, 1.0);
    Init_EC6_Record_Variant(&r);
    EXPECT_EQ(r.variant, 1);
    EXPECT_DOUBLE_EQ(r.gamma_m_accidental, 1.3);
    EXPECT_DOUBLE_EQ(r.gamma_m_seismic, 1.2);
    r.gamma_m_persistent = 1.7;
    // Success is a positive result here, while Write_EC5_Block reports it with 0.
    std::string text = text_of([&](FILE* f) { EXPECT_GT(Write_EC6_Block(f, &r), 0); });
    EXPECT_EQ(text, " 1\n 1\n 1.700000 1.300000 1.200000 1.000000\n");
    EC6_Record back;
    FILE* f = stream_of(text);
    EXPECT_EQ(Read_EC6_Block(f, &back), 0);
    std::fclose(f);
    EXPECT_EQ(EC6_Records_Equal(&back, &r), 1);
}

// A block of version 0 or one cut short keeps the defaults where it carries nothing.
TEST(NadEc6, ShortBlocksKeepTheDefaults) {
    // Version 0 ends after the variant word, so the first text is complete and gives 0. In the
    // second, 1.6 is kept although the row breaks off and the result is 1.
    struct Case {
        const char* body;
        int result, variant;
        double persistent, accidental;
    } cases[] = {
        {" 0\n 1\n", 0, 1, 1.5, 1.5},
        {" 1\n 0\n 1.6", 1, 0, 1.6, 1.5},
        {" 1\n", 1, 0, 1.5, 1.5},
    };
    for (const Case& c : cases) {
        EC6_Record r;
        FILE* f = stream_of(c.body);
        EXPECT_EQ(Read_EC6_Block(f, &r), c.result) << c.body;
        std::fclose(f);
        EXPECT_EQ(r.variant, c.variant) << c.body;
        EXPECT_DOUBLE_EQ(r.gamma_m_persistent, c.persistent) << c.body;
        EXPECT_DOUBLE_EQ(r.gamma_m_accidental, c.accidental) << c.body;
        EXPECT_DOUBLE_EQ(r.gamma_m_serviceability, 1.0) << c.body;
    }
}

TEST(NadEc6, EqualWithinTheTolerance) {
    EC6_Record a, b;
    Init_EC6_Record(&a);
    Init_EC6_Record(&b);
    b.gamma_m_seismic += 0.00005;
    EXPECT_EQ(EC6_Records_Equal(&a, &b), 1);
    b.gamma_m_seismic = 1.5002;
    EXPECT_EQ(EC6_Records_Equal(&a, &b), 0);
    // Starting afresh removes the 1.5002, so the variant alone must make the records unequal.
    Init_EC6_Record(&b);
    b.variant = 1;
    EXPECT_EQ(EC6_Records_Equal(&a, &b), 0);
    // A null record is unequal, not an error.
    EXPECT_EQ(EC6_Records_Equal(&a, nullptr), 0);
    Copy_EC6_Record(&a, &b);
    EXPECT_EQ(a.variant, 1);
}

} // namespace
