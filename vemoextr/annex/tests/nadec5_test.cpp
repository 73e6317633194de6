/*
 * Exercises the EN 1995 parameter record: defaults against the code tables, a write and read back,
 * texts of older versions, broken texts, and the comparison with the copy. In the version tests
 * one record is read into repeatedly, so they also show that nothing from an earlier read remains.
 * The reader's last argument is 1 for a block as Write_EC5_Block lays it out and 0 for the old
 * list, where a key has to be found first.
 */
#include "vemoextr/annex/nadec5.h"

#include "vemoextr/annex/tests/nadtree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nadtest::stream_of;
using nadtest::text_of;

// EN 1995-1-1 Table 2.3 (glulam: see the note of the set; 1.3 as the national sets hold),
// Table 3.1 (solid timber), Table 3.2, Table 7.2 (within the recommended ranges), 6.1.7(2) kcr,
// 6.1.8 kshape = 1 + 0.15 h/b <= 2.0.
TEST(NadEc5, DefaultsAreTheEnTables) {
    EC5_Record r;
    Init_EC5_Record(&r);
    EXPECT_EQ(r.version, 17);
    EXPECT_DOUBLE_EQ(r.gamma_m_solid, 1.3);
    EXPECT_DOUBLE_EQ(r.gamma_m_lvl, 1.2);
    EXPECT_DOUBLE_EQ(r.gamma_m_particle, 1.3);
    EXPECT_DOUBLE_EQ(r.gamma_m_connections, 1.3);
    EXPECT_DOUBLE_EQ(r.gamma_m_punched_plates, 1.25);
    EXPECT_DOUBLE_EQ(r.gamma_m_accidental, 1.0);
    // The first index is the load duration from permanent to instantaneous, the second the service
    // class. The block text holds the table turned, one row of five durations for each service
    // class, as the version 7 text below shows.
    const double kmod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65},
                               {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    for (int d = 0; d < 5; d++)
        for (int s = 0; s < 3; s++)
            EXPECT_DOUBLE_EQ(r.kmod[d][s], kmod[d][s]) << d << s;
    EXPECT_DOUBLE_EQ(r.kdef[0], 0.6);
    EXPECT_DOUBLE_EQ(r.kdef[1], 0.8);
    EXPECT_DOUBLE_EQ(r.kdef[2], 2.0);
    // Table 7.2: w_inst l/300..l/500, cantilever l/150..l/250; w_fin l/150..l/300, l/75..l/150;
    // w_net,fin l/250..l/350, l/125..l/175.
    const double lo[6] = {300, 150, 150, 75, 250, 125}, hi[6] = {500, 250, 300, 150, 350, 175};
    // The entries are the divisors x of the limits l/x, span and cantilever in turn. Only the
    // range is checked, ends included: entry 1 may lie anywhere from 150 to 250.
    for (int k = 0; k < 6; k++) {
        EXPECT_GE(r.deflection[k], lo[k]) << k;
        EXPECT_LE(r.deflection[k], hi[k]) << k;
    }
    EXPECT_DOUBLE_EQ(r.kcr_solid, 0.67);
    EXPECT_DOUBLE_EQ(r.kshape_coefficient, 0.15);
    EXPECT_DOUBLE_EQ(r.kshape_maximum, 2.0);
}

TEST(NadEc5, RoundTripReadsTheDuplicatesAway) {
    EC5_Record r;
    Init_EC5_Record(&r);
    r.variant = 1;
    r.gamma_m_glulam = 1.25;
    r.kmod[2][1] = 0.85;
    r.kcr_choice = 2;
    r.kcr_other = 0.9;
    r.na8_6 = 1;
    r.kshape_coefficient = 0.05;
    r.gamma_m_clt = 1.25;
    std::string text = text_of([&](FILE* f) { EXPECT_EQ(Write_EC5_Block(f, &r), 0); });
    EC5_Record back;
    FILE* f = stream_of(text);
    EXPECT_EQ(Read_EC5_Block(f, &back, 1), 0);
    std::fclose(f);
    // This comparison has no tolerance, so the decimal text must give back the very same doubles.
    EXPECT_EQ(EC5_Records_Differ(&back, &r), 0);
    EXPECT_DOUBLE_EQ(back.kmod[2][1], 0.85);
    EXPECT_EQ(back.kcr_choice, 2);
    EXPECT_EQ(back.na8_6, 1);
    EXPECT_DOUBLE_EQ(back.gamma_m_clt, 1.25);
}

TEST(NadEc5, VersionLadder) {
    // Version 7: the options of later versions follow the variant word.
    std::string v7 = " 7\n 1\n 1\n 0 0.5 0.5 0.8\n 1\n 1.2 1.2 1.2 1.3 1.3 1.3\n"
                     " 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 0\n 0\n 0\n 0 0\n"
                     " 0 1.35 1.35 1.05\n 0.6 0.7 0.8 0.9 1.1\n 0.6 0.7 0.8 0.9 1.1\n"
                     " 0.5 0.55 0.65 0.7 0.9\n 0.6 0.8 2.0\n 300 200 300 150 100 150\n";
    EC5_Record r;
    FILE* f = stream_of(v7);
    EXPECT_EQ(Read_EC5_Block(f, &r, 1), 0);
    std::fclose(f);
    EXPECT_EQ(r.version, 7);
    // The text has no such options; they are 1 because its variant word is 1. The version 6 text
    // below has the word 0 and gets na21 = 0.
    EXPECT_EQ(r.na21, 1);
    EXPECT_EQ(r.na20, 1);
    EXPECT_EQ(r.na8_1_6, 1);
    EXPECT_EQ(r.na8_6, 1);
    EXPECT_DOUBLE_EQ(r.kshape_coefficient, 0.05);
    EXPECT_DOUBLE_EQ(r.kshape_maximum, 1.3);
    EXPECT_DOUBLE_EQ(r.buckling_factor, 1.0);
    EXPECT_DOUBLE_EQ(r.gamma_m_clt, 1.3);
    // Item 6 begins with 1.2 for solid timber, but item 13, read later, replaces it with 1.35.
    EXPECT_DOUBLE_EQ(r.gamma_m_solid, 1.35); // item 13 wins from version 7 on
    // Below 8 the crack factors come from item 4.
    EXPECT_DOUBLE_EQ(r.kcr_solid, 0.5);
    EXPECT_DOUBLE_EQ(r.kcr_other, 0.8);

    // Version 0: version, variant word and one real.
    f = stream_of(" 0\n 0\n 1.5\n");
    EXPECT_EQ(Read_EC5_Block(f, &r, 1), 0);
    std::fclose(f);
    EXPECT_EQ(r.version, 0);
    // The 1.5 of the text does not end up here: the factor returns from 1.35 to its default 1.3.
    EXPECT_DOUBLE_EQ(r.gamma_m_solid, 1.3);
    EXPECT_DOUBLE_EQ(r.kshape_coefficient, 0.15);

    // Versions 3 to 6 carry the partial factors of solid timber, glulam and the accidental
    // situation only in their first places.
    f = stream_of(" 6\n 0\n 0\n 0 0.6 0.6 0.9\n 0\n 1.4 1.35 1.2 1.3 1.3 1.3\n"
                  " 1.3 1.3 1.3 1.25 1.1\n 1.3 1.3\n 0\n 0\n 0\n 0 0\n");
    EXPECT_EQ(Read_EC5_Block(f, &r, 1), 0);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(r.gamma_m_solid, 1.4);
    EXPECT_DOUBLE_EQ(r.gamma_m_glulam, 1.35);
    EXPECT_DOUBLE_EQ(r.gamma_m_accidental, 1.1);
    EXPECT_DOUBLE_EQ(r.kcr_solid, 0.6);
    EXPECT_DOUBLE_EQ(r.kcr_other, 0.9);
    EXPECT_EQ(r.na21, 0);
}

TEST(NadEc5, EveryFailedScanIsAFailure) {
    const char* broken[] = {"", " x", " 17\n", " 17\n 0\n 0\n 0 0.67", " 2\n 0\n 0\n 0 a 0.67 1\n"};
    for (const char* body : broken) {
        EC5_Record r;
        FILE* f = stream_of(body);
        EXPECT_NE(Read_EC5_Block(f, &r, 1), 0) << "[" << body << "]";
        std::fclose(f);
        EXPECT_DOUBLE_EQ(r.kshape_coefficient, 0.15) << body;
    }
    // Old list without the key: defaults, read.
    EC5_Record r;
    FILE* f = stream_of(" 1 2\n#NAD 3 \xAEx\xAF\n");
    // A missing key counts as success here, whereas Read_EC3_Block returns nonzero for such an
    // entry.
    EXPECT_EQ(Read_EC5_Block(f, &r, 0), 0);
    std::fclose(f);
    EXPECT_EQ(r.version, 17);
}

TEST(NadEc5, ComparisonVersionRule) {
    EC5_Record a, b;
    Init_EC5_Record(&a);
    Init_EC5_Record(&b);
    b.gamma_m_fire = 1.2;
    b.fire_companion = 0;
    EXPECT_EQ(EC5_Records_Differ(&a, &b), 0);
    b.kdef[2] = 2.00005; // exact comparison
    EXPECT_EQ(EC5_Records_Differ(&a, &b), 1);
    // The kdef difference is still there, yet version 9 on one side is enough to make the records
    // count as equal.
    a.version = 9;
    EXPECT_EQ(EC5_Records_Differ(&a, &b), 0);
    Copy_EC5_Record(&a, &b);
    EXPECT_EQ(a.version, 9);
    EXPECT_DOUBLE_EQ(a.kdef[2], 2.00005);
}

} // namespace
