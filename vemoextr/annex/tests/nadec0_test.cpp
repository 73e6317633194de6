#include "vemoextr/annex/nadec0.h"

#include "vemoextr/annex/tests/nadtree.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using nadtest::stream_of;
using nadtest::text_of;

double real(const NadEc0Factors& r, int n) {
    return r.factor[n - 1];
}

NadEc0Factors defaults() {
    NadEc0Factors r;
    std::memset(&r, 0x5A, sizeof r);
    NAD_EC0_Defaults(&r);
    return r;
}

// EN 1990 Tables A1.1, A1.2(B), A2.1, A2.2 and A2.3 (recommended values), by real number.
TEST(NadEc0, DefaultsAreTheEn1990Tables) {
    const NadEc0Factors r = defaults();
    EXPECT_EQ(r.version, 0);
    struct {
        int first;
        std::vector<double> values;
        const char* what;
    } const rows[] = {
        {1, {1.35, 1.00, 1.50}, "A1.2(B): gamma_G,sup, gamma_G,inf, gamma_Q"},
        {57, {0.7, 0.5, 0.3}, "A1.1 categories A, B"},
        {61, {0.7, 0.7, 0.6}, "A1.1 categories C, D"},
        {65, {1.0, 0.9, 0.8}, "A1.1 category E"},
        {69, {0.7, 0.7, 0.6}, "A1.1 category F"},
        {73, {0.7, 0.5, 0.3}, "A1.1 category G"},
        {77, {0, 0, 0}, "A1.1 category H"},
        {81, {0.5, 0.2, 0}, "A1.1 snow, H <= 1000 m"},
        {85, {0.7, 0.5, 0.2}, "A1.1 snow, H > 1000 m"},
        {89, {0.6, 0.2, 0}, "A1.1 wind"},
        {93, {0.6, 0.5, 0}, "A1.1 temperature"},
        {105, {1.35, 1.00}, "A2.4(B): bridges, gamma_G"},
        {225, {0.75, 0.75, 0, 0.40, 0.40, 0, 0.40, 0.40, 0}, "A2.1 gr1a TS, UDL, footways"},
        {234, {0, 0.75, 0}, "A2.1 gr1b"},
        {249, {0.60, 0.20, 0}, "A2.1 wind, persistent situation"},
        {258, {0.60, 0.60, 0.50}, "A2.1 thermal actions"},
        {267, {0.40, 0.40, 0}, "A2.2 gr1"},
        {276, {0.30, 0.20, 0}, "A2.2 wind"},
        {288, {0.80, -0.10, 0, 0.80, -0.10, 0}, "A2.3 LM 71, SW/0 (psi1: factor a)"},
        {294, {0, 1.00, 0}, "A2.3 SW/2"},
        {312, {0.80, -0.20, 0}, "A2.3 horizontal earth pressure"},
        {318,
         {0.8, 0.8, 0,   0.8, 0.8, 0,   0.8, 0.8, 0,   0.8, 0.8,
          0,   0.8, 0.8, 0,   0.8, 0.8, 0,   0.8, 0.8, 0},
         "A2.3 gr11 to gr17"},
        {339,
         {0.8, 0.7, 0, 0.8, 0.7, 0, 0.8, 0.7, 0, 0.8, 0.7, 0, 0.8, 0.7, 0, 0.8, 0.7, 0},
         "A2.3 gr21 to gr27"},
        {357, {0.8, 0.6, 0}, "A2.3 gr31"},
        {381, {0.8, 0.7, 0.6}, "A2.3 note: factor a for 1, 2, 3 tracks"},
    };
    for (const auto& row : rows)
        for (size_t i = 0; i < row.values.size(); i++)
            EXPECT_DOUBLE_EQ(real(r, row.first + static_cast<int>(i)), row.values[i])
                << row.what << ", real " << row.first + i;
    // psi2E of snow is 0.5 in both rows; of wind and temperature 0.
    EXPECT_DOUBLE_EQ(real(r, 84), 0.5);
    EXPECT_DOUBLE_EQ(real(r, 88), 0.5);
    EXPECT_DOUBLE_EQ(real(r, 92), 0);
    EXPECT_DOUBLE_EQ(real(r, 96), 0);
}

TEST(NadEc0, WrittenDefaultsReadBackWithVersion5) {
    const NadEc0Factors written = defaults();
    std::string body = text_of([&](FILE* f) { Write_EC0_Block(f, &written); });
    // 28 + 12 + 1 + 60 + 52 + 1 lines, then the twelve psi2E without a line end.
    EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 154);
    EXPECT_NE(body.find("\n 0.80 -0.10 0.00\n 0.80 -0.10 0.00\n"), std::string::npos);

    NadEc0Factors read;
    std::memset(&read, 0, sizeof read);
    FILE* f = stream_of(body + "\n\n#EC2\n");
    EXPECT_EQ(Read_EC0_Block(f, &read, 1), 1);
    std::fclose(f);
    EXPECT_EQ(read.version, 5);
    EXPECT_EQ(NAD_EC0_Differs(&read, &written), 0);
    EXPECT_DOUBLE_EQ(real(read, 289), -0.10);
    EXPECT_DOUBLE_EQ(real(read, 292), -0.10);
    EXPECT_DOUBLE_EQ(real(read, 313), -0.20);
}

// A version-3 body: no foot-traffic row in the bridge groups and no psi2E.
std::string version_3_body() {
    std::string s;
    auto add = [&](int count, double base) {
        for (int i = 0; i < count; i++)
            s += " " + std::to_string(base + 0.01 * i) + (i % 2 ? "\n" : "");
        s += "\n";
    };
    add(56, 1.0); // the building partial factors
    add(36, 2.0); // 12 building triples
    s += " 3\n";
    add(4 * 28, 3.0); // 4 bridge groups x 14 pairs
    add(159, 5.0);    // road, foot, rail and the factor a
    return s;
}

TEST(NadEc0, Version3CopiesRoadIntoFootTrafficAndKeepsPsi2E) {
    NadEc0Factors r = defaults();
    FILE* f = stream_of(version_3_body());
    EXPECT_EQ(Read_EC0_Block(f, &r, 1), 1);
    std::fclose(f);
    EXPECT_EQ(r.version, 3);
    for (int g = 0; g < 4; g++) {
        int first = 105 + 30 * g;
        SCOPED_TRACE(g);
        EXPECT_DOUBLE_EQ(real(r, first + 14), real(r, first + 12)); // foot = road, sup
        EXPECT_DOUBLE_EQ(real(r, first + 15), real(r, first + 13)); // inf
        // Row 6 is the 13th and 14th number of the group, row 8 follows it in the file.
        EXPECT_NEAR(real(r, first + 12), 3.0 + 0.01 * (28 * g + 12), 1e-9);
        EXPECT_NEAR(real(r, first + 16), 3.0 + 0.01 * (28 * g + 14), 1e-9);
    }
    EXPECT_NEAR(real(r, 225), 5.0, 1e-9);
    EXPECT_NEAR(real(r, 383), 5.0 + 0.01 * 158, 1e-9);
    const NadEc0Factors d = defaults();
    for (int j = 0; j < 12; j++)
        EXPECT_DOUBLE_EQ(real(r, 60 + 4 * j), real(d, 60 + 4 * j)) << "psi2E row " << j;
}

TEST(NadEc0, OldListEntryOfVersion0ReadsOnlyTheFirstPairs) {
    NadEc0Factors r = defaults();
    // The caller has read the entry's "#NAD" line; other blocks come before the factors.
    std::string entry = " 1 2 3\n Lastfaktoren 0\n";
    for (int i = 0; i < 7; i++)
        entry += " 2.00 2.00\n";
    for (int j = 0; j < 12; j++)
        entry += " 0.11 0.22 0.33\n";
    entry += " 5\n";
    const NadEc0Factors d = defaults();
    const std::string body = text_of([&](FILE* f) { Write_EC0_Block(f, &d); });
    entry += body.substr(body.find("\n 5\n") + 4); // the bridges and psi2E
    FILE* f = stream_of(entry);
    EXPECT_EQ(Read_EC0_Block(f, &r, 0), 1);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(real(r, 14), 2.0);
    EXPECT_DOUBLE_EQ(real(r, 15), 1.00); // accidental: not in the entry, kept
    EXPECT_DOUBLE_EQ(real(r, 57), 0.11);
    EXPECT_DOUBLE_EQ(real(r, 103), 0.33);
    EXPECT_EQ(r.version, 5);

    // Without " Lastfaktoren" before the next "#NAD" nothing is read.
    NadEc0Factors untouched = defaults();
    untouched.factor[0] = 9;
    f = stream_of(" 1 2\n#NAD 6 \xAE"
                  "b\xAF\n Lastfaktoren 1\n 1.0 1.0\n");
    EXPECT_EQ(Read_EC0_Block(f, &untouched, 0), 0);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(untouched.factor[0], 9);
}

TEST(NadEc0, DiffersSeesFactorsNotTheVersion) {
    NadEc0Factors a = defaults(), b = defaults();
    b.version = 5;
    EXPECT_EQ(NAD_EC0_Differs(&a, &b), 0);
    b.factor[200] += 0.0002;
    EXPECT_EQ(NAD_EC0_Differs(&a, &b), 1);
    EXPECT_EQ(NAD_EC0_Differs(&a, nullptr), 1);

    NadEc0Factors c;
    std::memset(&c, 0, sizeof c);
    c.version = 3;
    Copy_NAD_EC0(&c, &b);
    EXPECT_EQ(c.version, 3);
    EXPECT_EQ(NAD_EC0_Differs(&c, &b), 0);
    Copy_NAD_EC0(&c, nullptr); // nothing happens
}

// A body that ends or breaks early leaves the whole defaults, not a mix, and says so.
TEST(NadEc0, BrokenBodyLeavesTheDefaults) {
    const NadEc0Factors d = defaults();
    const std::string good = text_of([&](FILE* f) { Write_EC0_Block(f, &d); });
    std::string letter = good;
    letter.replace(letter.find("1.45"), 4, "1.4x");
    std::string no_version = good.substr(0, good.find("\n 5\n") + 1);
    const std::string cases[] = {
        good.substr(0, good.size() / 2), // cut inside the bridge factors
        letter,                          // a letter in a number
        no_version,                      // ends before the version line
        "",
    };
    for (const std::string& body : cases) {
        NadEc0Factors r = defaults();
        for (double& v : r.factor)
            v = 7;
        r.version = 4;
        FILE* f = stream_of(body);
        EXPECT_LT(Read_EC0_Block(f, &r, 1), 0) << body.size();
        std::fclose(f);
        EXPECT_EQ(NAD_EC0_Differs(&r, &d), 0);
        EXPECT_EQ(r.version, 0);
    }
}

} // namespace
