/*
 * Exercises the EN 1999 record: defaults, the value order of each block version, a write and read
 * back, and the comparison with the copy. The point to watch is gamma_m1, whose place in the text
 * changes with the version.
 */
#include "vemoextr/annex/nadec9.h"

#include "vemoextr/annex/tests/nadtree.h"

#include <gtest/gtest.h>

namespace {

using nadtest::stream_of;
using nadtest::text_of;

// EN 1999-1-1 6.1.3 (gamma M1 1.10, gamma M2 1.25), 8.1.1 Table 8.1, 6.2.1(5) C = 1.2.
TEST(NadEc9, DefaultsAreTheEnValues) {
    EC9_Record r;
    Init_EC9_Record(&r);
    EXPECT_EQ(r.version, 5);
    EXPECT_DOUBLE_EQ(r.gamma_m1, 1.1);
    EXPECT_DOUBLE_EQ(r.gamma_m2, 1.25);
    EXPECT_DOUBLE_EQ(r.gamma_mp, 1.25);
    EXPECT_DOUBLE_EQ(r.gamma_mw, 1.25);
    EXPECT_DOUBLE_EQ(r.gamma_ms_ser, 1.1);
    EXPECT_DOUBLE_EQ(r.gamma_ms_ult, 1.25);
    EXPECT_DOUBLE_EQ(r.gamma_ma, 3.0);
    EXPECT_DOUBLE_EQ(r.gamma_mp_ser, 1.0);
    EXPECT_DOUBLE_EQ(r.c, 1.2);
    EXPECT_EQ(Init_EC9_Record_Variant(&r)->variant, 1);
}

TEST(NadEc9, VersionLadder) {
    // Versions 1 and 3 carry no gamma_m1, so it takes the value of gamma_m0, 1.2. Version 4 has it
    // second in the row, and version 5 moves it to the end, behind c: there 1.15 is c and 1.05 is
    // gamma_m1. Version 1 stops after three values, which leaves gamma_mw at 1.25 and c at 1.2.
    struct Case {
        const char* body;
        double m0, m1, m2, mw, c;
    } cases[] = {
        {" 1\n 0\n 1.2 1.3 1.4\n", 1.2, 1.2, 1.3, 1.25, 1.2},
        {" 3\n 0\n 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.15\n", 1.2, 1.2, 1.3, 1.5, 1.15},
        {" 4\n 0\n 1.2 1.05 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.15\n", 1.2, 1.05, 1.3, 1.5, 1.15},
        {" 5\n 0\n 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.15 1.05\n", 1.2, 1.05, 1.3, 1.5, 1.15},
    };
    for (const Case& c : cases) {
        EC9_Record r;
        FILE* f = stream_of(c.body);
        EXPECT_EQ(Read_EC9_Block(f, &r), 0) << c.body;
        std::fclose(f);
        EXPECT_DOUBLE_EQ(r.gamma_m0, c.m0) << c.body;
        EXPECT_DOUBLE_EQ(r.gamma_m1, c.m1) << c.body;
        EXPECT_DOUBLE_EQ(r.gamma_m2, c.m2) << c.body;
        EXPECT_DOUBLE_EQ(r.gamma_mw, c.mw) << c.body;
        EXPECT_DOUBLE_EQ(r.c, c.c) << c.body;
    }
    EC9_Record r;
    FILE* f = stream_of(" 5\n 0\n 1.2 1.3");
    EXPECT_EQ(Read_EC9_Block(f, &r), 1);
    std::fclose(f);
}

TEST(NadEc9, RoundTripAndComparison) {
    EC9_Record r;
    Init_EC9_Record(&r);
    r.gamma_m1 = 1.15;
    r.c = 1.1;
    FILE* f = stream_of(text_of([&](FILE* out) { Write_EC9_Block(out, &r); }));
    EC9_Record back;
    EXPECT_EQ(Read_EC9_Block(f, &back), 0);
    std::fclose(f);
    EXPECT_EQ(EC9_Records_Equal(&back, &r), 1);
    // A distance of 0.0001 is still equal, 0.0002 is not.
    back.c = 1.1001;
    EXPECT_EQ(EC9_Records_Equal(&back, &r), 1);
    back.c = 1.1002;
    EXPECT_EQ(EC9_Records_Equal(&back, &r), 0);
    // The copy takes over the values but leaves the version of its target, so the 1 set here must
    // survive.
    back.version = 1;
    Copy_EC9_Record(&back, &r);
    EXPECT_EQ(back.version, 1);
    EXPECT_DOUBLE_EQ(back.c, 1.1);
}

} // namespace
