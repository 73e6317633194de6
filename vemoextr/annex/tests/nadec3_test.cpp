/*
 * Exercises the EN 1993 parameter record: its defaults, the readers and writers of its text
 * blocks, the comparisons and the copy. A literal text goes through stream_of into a reader, and
 * the fields checked afterwards show what came from the text and what stayed at a default. The
 * ec3_1 and ec3_8 halves carry separate version numbers, on which reading and comparing depend.
 * Read_EC3_Block takes 1 as its last argument for text from Write_EC3_Block and 0 for the old list
 * layouts.
 */
#include "vemoextr/annex/nadec3.h"

#include "vemoextr/annex/tests/nadtree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nadtest::stream_of;
using nadtest::text_of;

// EN 1993-1-1 6.1(1) note 2B, 5.3.2 Table 5.1, 6.3.2.3(1); EN 1993-1-8 Table 2.1; EN 1993-1-5
// 5.1(2); EN 1993-1-9 Table 3.1; EN 1993-1-2 2.3(1); EN 1993-6 7.5(1).
TEST(NadEc3, DefaultsAreTheRecommendedValues) {
    EC3_Record r;
    Init_EC3_Record(&r);
    EXPECT_EQ(r.variant, 0);
    const EC3_1_Record& a = r.ec3_1;
    EXPECT_EQ(a.version, 5);
    EXPECT_DOUBLE_EQ(a.gamma_m0, 1.00);
    EXPECT_DOUBLE_EQ(a.gamma_m1, 1.00);
    EXPECT_DOUBLE_EQ(a.gamma_m2, 1.25);
    EXPECT_DOUBLE_EQ(a.gamma_m_fi, 1.0);
    EXPECT_DOUBLE_EQ(a.lambda_lt0, 0.4);
    EXPECT_DOUBLE_EQ(a.beta, 0.75);
    const double elastic[5] = {350, 300, 250, 200, 150}, plastic[5] = {300, 250, 200, 150, 100};
    for (int k = 0; k < 5; k++) {
        EXPECT_DOUBLE_EQ(a.e0_elastic[k], elastic[k]) << k;
        EXPECT_DOUBLE_EQ(a.e0_plastic[k], plastic[k]) << k;
    }
    const EC3_8_Record& b = r.ec3_8;
    EXPECT_DOUBLE_EQ(b.gamma_m3, 1.25);
    EXPECT_DOUBLE_EQ(b.gamma_m3_ser, 1.1);
    EXPECT_DOUBLE_EQ(b.gamma_m4, 1.0);
    EXPECT_DOUBLE_EQ(b.gamma_m5, 1.0);
    EXPECT_DOUBLE_EQ(b.gamma_m6_ser, 1.0);
    EXPECT_DOUBLE_EQ(b.gamma_m7, 1.1);
    EXPECT_DOUBLE_EQ(b.eta, 1.2);
    EXPECT_EQ(b.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(b.gamma_mf_tolerant_low, 1.00);
    EXPECT_DOUBLE_EQ(b.gamma_mf_tolerant_high, 1.15);
    EXPECT_DOUBLE_EQ(b.gamma_mf_safe_low, 1.15);
    EXPECT_DOUBLE_EQ(b.gamma_mf_safe_high, 1.35);
    EXPECT_DOUBLE_EQ(b.gamma_m_ser, 1.0);

    Init_EC3_Record_Variant(&r);
    EXPECT_EQ(r.variant, 1);
    EXPECT_DOUBLE_EQ(r.ec3_1.gamma_m1, 1.1);
    EXPECT_DOUBLE_EQ(r.ec3_1.gamma_m2_acc, 1.15);
    EXPECT_EQ(r.ec3_1.apply_f, 1);
    EXPECT_DOUBLE_EQ(r.ec3_1.e0_plastic[0], 600);
}

TEST(NadEc3, Ec3_1VersionLadder) {
    // The version decides how many values follow. Version 0 has three factors, so m2_acc stays at
    // 1.25; version 3 also brings 1.15 for it, the flag 1 and 1.1 for fi; version 5 adds two rows,
    // where 0.2 becomes lambda and 500 the first e0 value. A cut text gives 1 but keeps what was
    // scanned, here m1 = 1.1.
    struct Case {
        const char* body;
        int result, version;
        double m1, m2_acc, fi, lambda, e0_a0;
        int apply_f;
    } cases[] = {
        {" 0 1.05 1.1 1.3\n", 0, 0, 1.1, 1.25, 1.0, 0.4, 350, 0},
        {" 3 1.0 1.1 1.25 1.0 1.0 1.15 1 1.1\n", 0, 3, 1.1, 1.15, 1.1, 0.4, 350, 1},
        {" 5 1 1 1 1 1 1 0 1\n 0.2 0.9 0 1 1 1\n 500 300 250 200 150 300 250 200 150 100\n", 0,
         5, 1, 1, 1, 0.2, 500, 0},
        {" 3 1.0 1.1", 1, 3, 1.1, 1.25, 1.0, 0.4, 350, 0}, // broken in the first line
        {" x", 1, 0, 1.0, 1.25, 1.0, 0.4, 350, 0},
    };
    for (const Case& c : cases) {
        EC3_1_Record r;
        FILE* f = stream_of(c.body);
        EXPECT_EQ(Read_EC3_1_Block(f, &r), c.result) << c.body;
        std::fclose(f);
        EXPECT_EQ(r.version, c.version) << c.body;
        EXPECT_DOUBLE_EQ(r.gamma_m1, c.m1) << c.body;
        EXPECT_DOUBLE_EQ(r.gamma_m2_acc, c.m2_acc) << c.body;
        EXPECT_DOUBLE_EQ(r.gamma_m_fi, c.fi) << c.body;
        EXPECT_DOUBLE_EQ(r.lambda_lt0, c.lambda) << c.body;
        EXPECT_DOUBLE_EQ(r.e0_elastic[0], c.e0_a0) << c.body;
        EXPECT_EQ(r.apply_f, c.apply_f) << c.body;
    }
}

TEST(NadEc3, Ec3_8VersionLadder) {
    // Unlike the ec3_1 reader, a block cut here ends with version 0 although its text says 5. The
    // rows before the cut still count (note 2, eta 1.0), and mf_safe_high stays at 1.35.
    struct Case {
        const char* body;
        int result, version, note;
        double eta, mf_safe_high;
    } cases[] = {
        {" 1 1.3 1 1 1 1.2 1.2\n", 0, 1, 3, 1.2, 1.35},
        {" 5 1.3 1 1 1 1.2 1.2\n 2 1.0\n 1 1.1 1.2 1.4\n 1.05 1.2\n", 0, 5, 2, 1.0, 1.4},
        {" 5 1.3 1 1 1 1.2 1.2\n 2 1.0\n 1 1.1", 1, 0, 2, 1.0, 1.35}, // cut in the fatigue row
    };
    for (const Case& c : cases) {
        EC3_8_Record r;
        FILE* f = stream_of(c.body);
        EXPECT_EQ(Read_EC3_8_Block(f, &r), c.result) << c.body;
        std::fclose(f);
        EXPECT_EQ(r.version, c.version) << c.body;
        EXPECT_EQ(r.shear_lag_note, c.note) << c.body;
        EXPECT_DOUBLE_EQ(r.eta, c.eta) << c.body;
        EXPECT_DOUBLE_EQ(r.gamma_mf_safe_high, c.mf_safe_high) << c.body;
    }
}

TEST(NadEc3, BlockRoundTripAndUpgrade) {
    EC3_Record r;
    Init_EC3_Record_Variant(&r);
    r.ec3_1.kc = 0.875;
    r.ec3_8.gamma_mu = 1.05;
    std::string text = text_of([&](FILE* f) { Write_EC3_Block(f, &r); });
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind(" EC3-1 Parameter\n 5 ", 0), 0u);
    EC3_Record back;
    FILE* f = stream_of(text);
    EXPECT_EQ(Read_EC3_Block(f, &back, 1), 0);
    std::fclose(f);
    EXPECT_EQ(EC3_Records_Differ(&back, &r), 1); // the variant word is not written
    back.variant = 1;
    EXPECT_EQ(EC3_Records_Differ(&back, &r), 0);
    EXPECT_DOUBLE_EQ(back.ec3_1.kc, 0.875);
    EXPECT_DOUBLE_EQ(back.ec3_8.gamma_mu, 1.05);

    // A version-3 record is written as version 5 with every field.
    EC3_1_Record old;
    f = stream_of(" 3 1.0 1.1 1.25 1.0 1.0 1.15 1 1.1\n");
    Read_EC3_1_Block(f, &old);
    std::fclose(f);
    // old.version is still 3 after the read, so the leading 5 comes from the writer, not from the
    // record.
    std::string upgraded = text_of([&](FILE* out) { Write_EC3_1_Block(out, &old); });
    EXPECT_EQ(upgraded.rfind(" 5 1.000000 1.100000", 0), 0u);
}

TEST(NadEc3, OldListLayouts) {
    EC3_Record r;
    FILE* f = stream_of(" 1 2\n EC3 Parameter 0\n 1\n EC3-1 Parameter\n 1 1.1 1.2 1.3 1 1 1\n"
                        " EC3-8 Parameter\n 1 1.4 1 1 1 1.2 1.2\n#NAD 2 \xAEnext\xAF\n");
    EXPECT_EQ(Read_EC3_Block(f, &r, 0), 0);
    std::fclose(f);
    EXPECT_EQ(r.variant, 1);
    EXPECT_DOUBLE_EQ(r.ec3_1.gamma_m2, 1.3);
    EXPECT_DOUBLE_EQ(r.ec3_8.gamma_m3, 1.4);

    // This layout has the EC3-8 key alone: variant word 0, an ec3_1 row of version 0 with 1.05 as
    // gamma_m0, then six ec3_8 values without a version, from gamma_m3 1.3 to gamma_m3_ser 1.15.
    f = stream_of(" EC3-8 Parameter\n 0\n 0 1.05 1.1 1.2\n 1.3 1 1 1 1.2 1.15\n");
    EXPECT_EQ(Read_EC3_Block(f, &r, 0), 0);
    std::fclose(f);
    EXPECT_EQ(r.variant, 0);
    EXPECT_DOUBLE_EQ(r.ec3_1.gamma_m0, 1.05);
    EXPECT_DOUBLE_EQ(r.ec3_8.gamma_m3, 1.3);
    EXPECT_DOUBLE_EQ(r.ec3_8.gamma_m3_ser, 1.15);

    // No EC3 keys before the next entry: not read, the defaults stand.
    f = stream_of(" 1 2\n#NAD 3 \xAEx\xAF\n EC3 Parameter 0\n");
    EXPECT_NE(Read_EC3_Block(f, &r, 0), 0);
    std::fclose(f);
    // r held 1.05 from the read before, so 1.0 shows that a failing call resets the record too.
    EXPECT_DOUBLE_EQ(r.ec3_1.gamma_m0, 1.0);
}

TEST(NadEc3, ComparisonEdgeAndVersions) {
    EC3_Record a, b;
    Init_EC3_Record(&a);
    Init_EC3_Record(&b);
    // Factors are compared with a tolerance: a distance of 0.0001 still counts as equal, 0.0002
    // does not.
    b.ec3_1.gamma_m1 = 1.0001;
    EXPECT_EQ(EC3_1_Records_Differ(&a.ec3_1, &b.ec3_1), 0);
    b.ec3_1.gamma_m1 = 1.0002;
    EXPECT_EQ(EC3_1_Records_Differ(&a.ec3_1, &b.ec3_1), 1);
    b.ec3_1.version = 1; // version 1 or less: equal
    EXPECT_EQ(EC3_1_Records_Differ(&a.ec3_1, &b.ec3_1), 0);
    b.ec3_8.eta = 1.3;
    EXPECT_EQ(EC3_8_Records_Differ(&a.ec3_8, &b.ec3_8), 1);
    b.ec3_8.version = 0;
    EXPECT_EQ(EC3_8_Records_Differ(&a.ec3_8, &b.ec3_8), 0);
    EXPECT_EQ(EC3_8_Records_Differ(&a.ec3_8, nullptr), 1);
    b.ec3_8.shear_lag_note = 2;
    // Version 3 brings the ec3_8 half back into the comparison. The ec3_1 half still has version 1
    // and counts as equal, so the difference reported next comes from ec3_8 alone.
    b.ec3_8.version = 3;
    EXPECT_EQ(EC3_Records_Differ(&a, &b), 1);
    Copy_EC3_Record(&a, &b);
    EXPECT_EQ(a.ec3_8.version, 5); // the version is not copied
    EXPECT_EQ(a.ec3_8.shear_lag_note, 2);
}

} // namespace
