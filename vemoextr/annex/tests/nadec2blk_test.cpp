#include "vemoextr/annex/nadec2blk.h"

#include "vemoextr/annex/tests/nadtree.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nadtest::stream_of;
using nadtest::text_of;

// The byte pattern under the defaults keeps a field that they do not fill from looking like a
// plain zero.
NadEc2Params standard() {
    NadEc2Params r;
    std::memset(&r, 0x44, sizeof r);
    NAD_EC2_Standard_Defaults(&r);
    return r;
}

std::string written(const NadEc2Params& r) {
    return text_of([&](FILE* f) { Write_EC2_Block(f, &r); });
}

// Line n of a block is found at index n - 1, since the vector counts from 0. The line ends are
// dropped and have to be added again when a body is put together.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The caller's record is passed in as it is, so a test can fill it beforehand and see which values
// the reader replaces.
int read(const std::string& body, NadEc2Params& r) {
    FILE* f = stream_of(body);
    int result = Read_EC2_Block(f, &r);
    std::fclose(f);
    return result;
}

// A record whose values differ from the standard set wherever that is allowed.
NadEc2Params changed(int variant) {
    NadEc2Params r = standard();
    r.variant = variant;
    r.dc_dev = 1.5;
    r.alpha_cc = 0.85;
    r.c_min_dur[11] = 5.5;
    r.k_slenderness[4] = 0.5;
    // 5/18 has no finite decimal form, so the text can carry only a rounded value. That is why the
    // round trip is judged by NAD_EC2_Differs, which accepts a deviation of 0.0001.
    r.k4_crack = 5.0 / 18.0;
    r.cot_theta_min = 0.5773503;
    r.k5_stress = 0.75;
    r.r_inf[1] = 0.85;
    r.spare_real_2 = 2.5;
    r.spare_option = 2;
    r.nu_1_bridge_fn = 1;
    // This and the next two values do not all survive reading: gamma_m_fi comes back as 1 for both
    // variants, k_hsc and k_m_hsc come back as 1 for variant 1.
    r.gamma_m_fi = 1.2;
    r.k_hsc = 1.2;
    r.k_m_hsc = 0.9;
    r.theta_0_inverse = 150;
    return r;
}

TEST(NadEc2Block, WrittenBlockReadsBackEqual) {
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        NadEc2Params out = changed(variant);
        const std::string text = written(out);
        const auto lines = lines_of(text);
        // Must hold before the lines are indexed, hence ASSERT and not EXPECT.
        ASSERT_EQ(lines.size(), 30u);
        EXPECT_EQ(lines[7], " 20");
        EXPECT_EQ(lines[26], " 0.600000  0.450000  0.800000  1.000000 0.750000");
        EXPECT_EQ(lines[16], " 2 " + std::to_string(variant));

        NadEc2Params in = standard();
        // The blank lines and the head of a following block must not disturb the result.
        EXPECT_EQ(read(text + "\n\n#EC3\n", in), 0);
        EXPECT_EQ(in.version, 20);
        EXPECT_EQ(in.gamma_m_fi, 1);
        // Compared on its own because NAD_EC2_Differs passes over the spare reals.
        EXPECT_NEAR(in.spare_real_2, 2.5, 1e-12);
        EXPECT_NEAR(in.theta_0_inverse, 150, 1e-12);
        // The reader fixes the fire factors; with them the records are equal.
        out.gamma_m_fi = 1;
        if (variant) out.k_hsc = out.k_m_hsc = 1;
        EXPECT_EQ(NAD_EC2_Differs(&in, &out), 0);
        EXPECT_EQ(in.variant, variant);
        EXPECT_EQ(in.k_hsc, variant ? 1 : 1.2);
    }
}

// A body of version v, built from the lines of a written block: lines 1 to 7, the version,
// then the lines that version holds, with the places that versions 12, 18 and 19 treat apart.
std::string body_of(const NadEc2Params& r, int v, int last,
                    const std::vector<std::string>& extra_after_11 = {},
                    const std::vector<std::string>& tail = {}) {
    auto lines = lines_of(written(r));
    std::string s;
    for (int n = 1; n <= 7; n++)
        s += lines[n - 1] + "\n";
    s += " " + std::to_string(v) + "\n";
    // Both n and last count from 1, and last must not exceed the 30 lines of a written block.
    for (int n = 9; n <= last; n++) {
        s += lines[n - 1] + "\n";
        if (n == 11)
            for (const auto& e : extra_after_11)
                s += e + "\n";
    }
    for (const auto& t : tail)
        s += t + "\n";
    return s;
}

TEST(NadEc2Block, OlderVersionsAreCompleted) {
    const NadEc2Params s = standard();
    // prepare changes the record before it is written. check gets the record that was read,
    // together with the standard set for the fields that the older version does not hold.
    struct Case {
        const char* what;
        int version, last, variant;
        void (*prepare)(NadEc2Params&);
        void (*check)(const NadEc2Params&, const NadEc2Params& standard);
    };
    // The cases for 13 and 14 mark a border and use the same 24 lines: gamma_c_sls = 1.5 comes
    // back as 1 from version 13 and as 1.5 from version 14.
    const Case cases[] = {
        {"6: v_min and the torsion factors", 6, 14, 0,
         [](NadEc2Params& r) {
             // For version 6 the reader scales this value by 1.5, so 0.035 comes back as 0.0525.
             // The torsion factor follows nu_v, so 0.7 is expected for nu_t and the 0.1 set below
             // is lost.
             r.nu_min = 0.035;
             r.nu_v = 0.7;
             r.nu_t = 0.1;
             r.k_p = 1.3;
             r.beta_1 = 0.3; // line 15: not in a version-6 block
         },
         [](const NadEc2Params& r, const NadEc2Params& s) {
             EXPECT_NEAR(r.nu_min, 0.0525, 1e-12);
             EXPECT_EQ(r.nu_t, 0.7);
             EXPECT_EQ(r.nu_l_t, r.nu_l);
             EXPECT_EQ(r.k_p, 1.3);
             EXPECT_EQ(r.beta_1, s.beta_1);
             EXPECT_EQ(r.version, 6);
         }},
        {"13: serviceability factors 1", 13, 24, 0, [](NadEc2Params& r) { r.gamma_c_sls = 1.5; },
         [](const NadEc2Params& r, const NadEc2Params&) { EXPECT_EQ(r.gamma_c_sls, 1); }},
        {"14: serviceability factors kept", 14, 24, 0, [](NadEc2Params& r) { r.gamma_c_sls = 1.5; },
         [](const NadEc2Params& r, const NadEc2Params&) { EXPECT_EQ(r.gamma_c_sls, 1.5); }},
        {"7: bridge", 7, 19, 1, [](NadEc2Params&) {},
         [](const NadEc2Params& r, const NadEc2Params&) {
             EXPECT_EQ(r.variant, 1);
             EXPECT_EQ(r.cot_theta_max_bridge, 1.75);
             EXPECT_EQ(r.nu_1_bridge_fn, 1);
             EXPECT_EQ(r.as_min_column_bound_bridge, 0.003);
             EXPECT_EQ(r.k5_stress, 0.65);
             EXPECT_EQ(r.gamma_c_bridge[3], 1.3);
             EXPECT_EQ(r.r_inf[0], 0.95);
             EXPECT_EQ(r.r_inf[1], 0.9);
             EXPECT_EQ(r.k_hsc, 1);
         }},
        {"16: building", 16, 27, 0, [](NadEc2Params& r) { r.gamma_c_bridge[3] = 1.4; },
         [](const NadEc2Params& r, const NadEc2Params&) {
             // A version-16 building set gets 1 for the four prestress factors, not the 1.05/0.95
             // and 1.10/0.90 of the standard set. The 1.4 put into gamma_c_bridge[3] does not come
             // back either.
             EXPECT_EQ(r.r_sup[0], 1);
             EXPECT_EQ(r.r_sup[1], 1);
             EXPECT_EQ(r.r_inf[0], 1);
             EXPECT_EQ(r.r_inf[1], 1);
             EXPECT_EQ(r.gamma_c_bridge[3], 1.2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NadEc2Params out = s;
        out.variant = c.variant;
        c.prepare(out);
        NadEc2Params in = standard();
        EXPECT_GE(read(body_of(out, c.version, c.last), in), 0);
        EXPECT_EQ(in.version, c.version);
        c.check(in, s);
    }
}

// Version 12 holds words of a text in three places; they are skipped, however long.
TEST(NadEc2Block, Version12SkipsTextWords) {
    NadEc2Params out = standard();
    out.spare_factor = 0.9;
    auto lines = lines_of(written(out));
    // Splits at white space and joins with single blanks, so the original column widths are lost;
    // the reader has to go by fields. k counts from 0 and must lie within the fields of the line.
    auto replace_field = [](std::string line, size_t k, const std::string& word) {
        std::istringstream in(line);
        std::vector<std::string> f;
        for (std::string w; in >> w;)
            f.push_back(w);
        f[k] = word;
        std::string s;
        for (const auto& w : f)
            s += " " + w;
        return s;
    };
    // 600 characters, so that skipping a word may not depend on a short fixed buffer.
    const std::string long_word(600, 'W');
    lines[3] = replace_field(lines[3], 3, long_word);
    lines[8] = replace_field(lines[8], 2, "Bemerkung");
    lines[14] = replace_field(replace_field(lines[14], 4, "frei"), 5, "Text");
    std::string s;
    for (int n = 1; n <= 24; n++)
        s += (n == 8 ? std::string(" 12") : lines[n - 1]) + "\n";
    NadEc2Params in = standard();
    // Set to 3 beforehand, so the 1 expected below can only come from the reader.
    in.gamma_c_sls = 3;
    EXPECT_EQ(read(s, in), 0);
    EXPECT_EQ(in.version, 12);
    EXPECT_EQ(in.spare_real_1, 0);
    EXPECT_EQ(in.spare_real_2, 0);
    EXPECT_EQ(in.gamma_c_sls, 1);
    EXPECT_EQ(in.gamma_s_sls, 1);
    EXPECT_NEAR(in.spare_factor, 0.9, 1e-12);

    // In any other version a word in that place is a broken body.
    lines[7] = " 20";
    s.clear();
    for (const auto& l : lines)
        s += l + "\n";
    EXPECT_LT(read(s, in), 0);
}

TEST(NadEc2Block, Version19ReadsTheFireFactorBehindLine11) {
    NadEc2Params out = standard();
    out.k_slenderness[0] = 0.9;
    out.theta_0_inverse = 300;
    NadEc2Params in = standard();
    EXPECT_GE(read(body_of(out, 19, 29, {" 1.700000"}, {" 300.000000"}), in), 0);
    EXPECT_EQ(in.version, 19);
    EXPECT_NEAR(in.k_slenderness[0], 0.9, 1e-12);
    EXPECT_NEAR(in.theta_0_inverse, 300, 1e-12);
    EXPECT_EQ(in.gamma_m_fi, 1);

    // Version 18: theta_0_inverse behind line 29, gamma_m_fi not in the block.
    in = standard();
    EXPECT_GE(read(body_of(out, 18, 29, {}, {" 300.000000"}), in), 0);
    EXPECT_NEAR(in.theta_0_inverse, 300, 1e-12);

    // A version above 20 is read like 20 and kept.
    in = standard();
    std::string text = written(out);
    // The text replaced is five characters long, both line ends included, so a 20 inside another
    // line is not hit.
    text.replace(text.find("\n 20\n"), 5, "\n 23\n");
    EXPECT_GE(read(text, in), 0);
    EXPECT_EQ(in.version, 23);
    EXPECT_NEAR(in.theta_0_inverse, 300, 1e-12);
}

// A body that ends or breaks early leaves the whole standard set and a negative result.
TEST(NadEc2Block, BrokenBodyLeavesTheStandardSet) {
    NadEc2Params out = changed(0);
    const std::string text = written(out);
    const auto lines = lines_of(text);
    std::string inside_line_3 = lines[0] + "\n" + lines[1] + "\n 0.700000 0.800000";
    std::string letter = text;
    letter.replace(letter.find(lines[9]), lines[9].size(), " 2 0.1O0000 2 0.002000");
    std::string cut = text.substr(0, text.size() - 12);
    const NadEc2Params s = standard();
    for (const std::string& body : {inside_line_3, letter, cut, std::string(" -1\n")}) {
        // Starts from a changed bridge record, so variant 0 and dc_dev 1 below show that the
        // reader put the whole standard set in place and left no mixture.
        NadEc2Params in = changed(1);
        EXPECT_LT(read(body, in), 0) << body.size();
        EXPECT_EQ(in.version, 20);
        EXPECT_EQ(in.variant, 0);
        EXPECT_EQ(NAD_EC2_Differs(&in, &s), 0);
        EXPECT_EQ(in.dc_dev, 1);
    }
    NadEc2Params untouched = changed(1);
    // Without a stream the result is 0, not negative, and the record keeps its values; the
    // standard set is not filled in here.
    EXPECT_EQ(Read_EC2_Block(nullptr, &untouched), 0);
    EXPECT_EQ(untouched.variant, 1);
}

// Out-of-range switches are counted, not changed.
TEST(NadEc2Block, ReadCountsSwitchesOutOfRange) {
    NadEc2Params out = standard();
    out.nu_v_fn = 3;
    out.hsc_class_fire = 0;
    NadEc2Params in = standard();
    // Two switches are out of range, so the result is 2. This is still a successful read, which is
    // why other cases test for zero or more.
    EXPECT_EQ(read(written(out), in), 2);
    EXPECT_EQ(in.nu_v_fn, 3);
    EXPECT_EQ(in.hsc_class_fire, 0);
}

} // namespace
