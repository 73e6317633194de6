// The E edit of the generator's text files: 0.dddE+ee with the sign, the exponent of at least
// two digits, the leading zero dropped where the field is one short, stars where it is too narrow.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "netutil.h"
#include "units/units.h"

namespace {

TEST(NetUtil, EEditOfFixedValues) {
    struct Case {
        double v;
        int w, d;
        const char* text;
    } cases[] = {
        {0.5, 12, 4, "  0.5000E+00"},       {-1.0, 12, 4, " -0.1000E+01"},
        {0.0, 12, 4, "  0.0000E+00"},       {1e-12, 12, 4, "  0.1000E-11"},
        {1e100, 12, 4, " 0.1000E+101"},     {250.0, 10, 3, " 0.250E+03"},
        {0.5, 9, 4, ".5000E+00"},           {-1.0, 10, 4, "**********"},
        {99.99, 12, 2, "    0.10E+03"}, // the rounding carries into the next decade
        {-0.0625, 14, 6, " -0.625000E-01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Uv_E(c.v, c.w, c.d), c.text) << c.v << " w " << c.w << " d " << c.d;
}

// The E edit's arithmetic spelled out with std::pow and string appends, as the generator did it
// before the powers of ten came from a table: the fast form must give the same text for every
// value, width and digit count between 10^-300 and 10^300 (beyond, 10^e of the old form was
// infinite or below the normal range, and the mantissa lost: 0.000000E+309 for the largest
// double).
std::string Pow_E(double v, int w, int d) {
    if (!std::isfinite(v)) return std::string(size_t(w), '*');
    int e = 0;
    double m = std::fabs(v);
    if (m != 0.0) {
        e = int(std::floor(std::log10(m))) + 1;
        double mm = m / std::pow(10.0, e);
        double r = std::round(mm * std::pow(10.0, d)) / std::pow(10.0, d);
        if (r >= 1.0) {
            ++e;
            mm = m / std::pow(10.0, e);
        }
        m = mm;
    }
    std::string digits = std::to_string(std::llround(m * std::pow(10.0, d)));
    std::string s = v < 0 ? "-" : "";
    s += "0.";
    if (int(digits.size()) < d) s.append(size_t(d) - digits.size(), '0');
    s += digits;
    s += e < 0 ? "E-" : "E+";
    if (std::abs(e) < 10) s += '0';
    s += std::to_string(std::abs(e));
    if (int(s.size()) > w && s[0] == '0') s.erase(0, 1);
    if (int(s.size()) > w) return std::string(size_t(w), '*');
    return std::string(size_t(w) - s.size(), ' ') + s;
}

TEST(NetUtil, EEditEdgesMatchThePowForm) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double big = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {
        0.0, -0.0, 1.0, -1.0, 0.1, 10.0, 0.99995, 0.999949999, 9.9995, -9.9995, 0.125, 0.375,
        0.5e-9, 99.99, 999999.5, 1e100, -1e100, 1e-100, 9.99999e99, 1e-99, 1e-10, 1e-9, 1e9,
        1e10, tiny, -tiny, big, -big, 2.2250738585072014e-308, 123456789012345.0, 1.0 / 3.0,
        -2.0 / 3.0, inf, -inf, std::numeric_limits<double>::quiet_NaN()};
    const struct {
        int w, d;
    } fields[] = {{14, 6}, {12, 4}, {10, 3}, {9, 4}, {8, 4}, {11, 4}, {7, 1}, {20, 12}, {22, 15},
                  {5, 0}, {6, 0}};
    for (double v : values) {
        if ((std::fabs(v) < 1e-300 && v != 0) || (std::fabs(v) > 1e300 && std::isfinite(v)))
            continue;
        for (auto f : fields)
            EXPECT_EQ(Uv_E(v, f.w, f.d), Pow_E(v, f.w, f.d)) << v << " w " << f.w << " d " << f.d;
    }
    // hand-checked texts of the edges: a tie of the stored value, negative zero, the exponents
    // of three digits and the largest value
    EXPECT_EQ(Uv_E(0.125, 10, 2), "  0.13E+00");
    EXPECT_EQ(Uv_E(-0.0, 12, 4), "  0.0000E+00");
    EXPECT_EQ(Uv_E(1e-100, 12, 4), "  0.1000E-99");
    EXPECT_EQ(Uv_E(1e-101, 12, 4), " 0.1000E-100");
    EXPECT_EQ(Uv_E(-1e100, 12, 4), "-0.1000E+101");
    EXPECT_EQ(Uv_E(-1e100, 11, 4), "***********");
    EXPECT_EQ(Uv_E(-big, 14, 6), "-0.179769E+309");
    EXPECT_EQ(Uv_E(big / 7, 14, 6), " 0.256813E+308");
    EXPECT_EQ(Uv_E(tiny, 12, 4), " 0.4941E-323");
    EXPECT_EQ(Uv_E(-1.5e-310, 12, 4), "-0.1500E-309");
}

TEST(NetUtil, EEditMatchesThePowFormOnRandomValues) {
    uint64_t s = 11;
    int bad = 0;
    for (int i = 0; i < 300000; ++i) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        uint64_t bits = s;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        int e2 = 0;
        // raw bit patterns, everyday sizes, and values next to a rounding tie of d digits
        if (i % 4 == 1) v = std::ldexp(std::frexp(v, &e2), int(i % 120) - 60);
        if (i % 4 == 2) v = (std::round(std::fmod(std::fabs(v), 1.0) * 1e4) + 0.5) * 1e-4;
        int d = i % 10, w = 6 + i % 14;
        if (std::fabs(v) < 1e-300 || std::fabs(v) > 1e300) continue;
        if (Uv_E(v, w, d) != Pow_E(v, w, d) && ++bad <= 5)
            ADD_FAILURE() << v << " w " << w << " d " << d << ": " << Uv_E(v, w, d);
    }
    EXPECT_EQ(bad, 0);
}

// Next to the powers of ten the decade of a value comes from log10 as before: the last doubles
// below and the first above 10^k, and 10^k itself, for every k of the normal range, each given
// twice so that the second text comes from the kept ones.
TEST(NetUtil, EEditAtThePowersOfTenMatchesThePowForm) {
    int bad = 0;
    for (int k = -299; k <= 299; ++k) {
        const double p = std::pow(10.0, k);
        double v[7] = {p, std::nextafter(p, 0.0), std::nextafter(p, 1e308), -p,
                       std::nextafter(std::nextafter(p, 0.0), 0.0), p * (1 + 1e-12), p * (1 - 1e-12)};
        for (int rep = 0; rep < 2; ++rep)
            for (double x : v)
                for (int d : {1, 4, 6, 9})
                    if (Uv_E(x, 20, d) != Pow_E(x, 20, d) && ++bad <= 5)
                        ADD_FAILURE() << x << " d " << d << ": " << Uv_E(x, 20, d);
    }
    EXPECT_EQ(bad, 0);
}

// Fw.d: printf's "%.*f" digits (exact, ties of the stored value to even), a negative zero without
// its sign, the leading zero dropped where the field is one short, stars where it is too narrow.
std::string Printf_F(double v, int w, int d) {
    char b[1100];
    std::snprintf(b, sizeof b, "%.*f", d, v);
    std::string s = b;
    if (s.rfind("-0", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    if (int(s.size()) > w && s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (int(s.size()) > w && s.rfind("-0.", 0) == 0) s.erase(1, 1);
    if (int(s.size()) > w) return std::string(size_t(w), '*');
    return std::string(size_t(w) - s.size(), ' ') + s;
}

TEST(NetUtil, FEditOfFixedValues) {
    struct Case {
        double v;
        int w, d;
        const char* text;
    } cases[] = {
        {1.005, 7, 2, "   1.00"}, {0.125, 7, 2, "   0.12"}, {0.375, 7, 2, "   0.38"},
        {-0.001, 7, 2, "   0.00"}, {-0.0, 7, 2, "   0.00"}, {0.5, 3, 2, ".50"},
        {-0.5, 4, 2, "-.50"},       {123.456, 5, 2, "*****"}, {2.5, 4, 0, "   2"},
        {1e300, 12, 6, "************"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Uv_Fx(c.v, c.w, c.d), c.text) << c.v << " w " << c.w << " d " << c.d;
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {inf, -inf, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(Uv_Fx(v, 12, 6), Printf_F(v, 12, 6));
}

TEST(NetUtil, FEditMatchesPrintf) {
    uint64_t s = 7;
    int bad = 0;
    for (int i = 0; i < 1000000; ++i) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        uint64_t bits = s;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) continue;
        // everyday sizes and ties of short decimals, and now and then the raw pattern
        int e2 = 0;
        if (i % 8 != 0) v = std::ldexp(std::frexp(v, &e2), int(i % 90) - 60);
        if (i % 8 == 1) v = std::round(v * 1000) / 1000 + 0.0005;
        int d = i % 9, w = 7 + i % 15;
        if (Uv_Fx(v, w, d) != Printf_F(v, w, d) && ++bad <= 5)
            ADD_FAILURE() << v << " w " << w << " d " << d << ": " << Uv_Fx(v, w, d);
    }
    EXPECT_EQ(bad, 0);
}

// The exact ties of one to four decimals (odd multiples of 2^-(d+1), the only ones a double
// holds) go to the even digit as printf rounds them, with whole parts up to 10^13, negative and
// in narrow fields; the values from 10^14 on take printf's way.
TEST(NetUtil, FEditOfExactTiesMatchesPrintf) {
    int bad = 0;
    for (int d = 1; d <= 4; ++d)
        for (double whole : {0.0, 1.0, 2.0, 7.0, 12345.0, 9999999.0, 1e13, 99999999999999.0}) {
            const double step = std::ldexp(1.0, -(d + 1));
            for (int j = 1; j < 64; j += 2) {
                double v = whole + j * step;
                for (double x : {v, -v, double(float(v))})
                    for (int w : {d + 1, d + 2, d + 3, 12, 24})
                        if (Uv_Fx(x, w, d) != Printf_F(x, w, d) && ++bad <= 5)
                            ADD_FAILURE() << x << " w " << w << " d " << d << ": " << Uv_Fx(x, w, d);
            }
        }
    for (double v : {1e14, -1e14, 1e14 + 0.5, std::nextafter(1e14, 0.0), 1e15 + 0.25, -0.0, 0.0})
        for (int d = 0; d <= 5; ++d)
            EXPECT_EQ(Uv_Fx(v, 24, d), Printf_F(v, 24, d)) << v << " d " << d;
    EXPECT_EQ(bad, 0);
}

// Iw as the units write it: sign, digits right-justified, stars where the field is too narrow.
TEST(NetUtil, IEditMatchesTheUnits) {
    for (long long v : {0LL, 1LL, -1LL, 9LL, -9LL, 10LL, 99999LL, 100000LL, -9999LL, -10000LL,
                        2147483647LL, -2147483647LL - 1})
        for (int w : {1, 2, 5, 6, 7, 11, 12}) {
            std::string expected;
            char format[16];
            std::snprintf(format, sizeof format, "(I%d)", w);
            units::Write_Internal(expected, format, {units::val(int64_t(v))});
            EXPECT_EQ(Uv_I(v, w), expected) << v << " w " << w;
            std::string appended = "ab";
            Uv_I_Append(appended, v, w);
            EXPECT_EQ(appended, "ab" + expected);
        }
}

// The kept E and G texts of floats are those of the units' formatted write, whatever the order
// in which values come back (values that share a slot of the table replace each other).
TEST(NetUtil, KeptUnitFieldsMatchTheUnits) {
    std::vector<float> values = {0.0f, -0.0f, 1.0f, -999.0f, 0.2f, 3e7f, 1e-30f, 1e30f, 0.99999f,
                                 9.99995f, 123456.7f, std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::denorm_min()};
    uint64_t s = 5;
    for (int i = 0; i < 20000; ++i) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        uint32_t bits = uint32_t(s >> 32);
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (i % 2) v = float(int(s % 100000) - 50000) / 64.0f; // coordinates of a net
        if (std::isfinite(v)) values.push_back(v);
    }
    const struct {
        char letter;
        int w, d;
    } fields[] = {{'E', 13, 5}, {'E', 15, 7}, {'G', 12, 5}, {'E', 9, 5}};
    int bad = 0;
    for (int i = 0; i < 200000; ++i) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        float v = values[size_t(s >> 33) % values.size()];
        const auto& f = fields[i % 4];
        char format[16];
        std::snprintf(format, sizeof format, "(%c%d.%d)", f.letter, f.w, f.d);
        std::string expected, got = "x";
        units::Write_Internal(expected, format, {units::val(v)});
        if (f.letter == 'E')
            Uv_Unit_E_Append(got, v, f.w, f.d);
        else
            Uv_Unit_G_Append(got, v, f.w, f.d);
        if (got != "x" + expected && ++bad <= 5)
            ADD_FAILURE() << v << " " << format << ": '" << got << "' against '" << expected << "'";
    }
    EXPECT_EQ(bad, 0);
}

} // namespace
