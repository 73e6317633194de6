// The digits of the E and F edits against the C library: seventeen significant digits from
// printf "%.16e" (correctly rounded), then rounded half away from zero to the field.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "units/units.h"

using namespace units;

namespace {

// |x| as 0.digits x 10^exp, rounded half away from zero to n digits (n <= 0: the rounding to
// the n-th place before the first digit); "" when it rounds to nothing.
struct Ref_Digits {
    std::string dig;
    int exp = 0;
};

Ref_Digits Ref_Round(double x, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.16e", std::fabs(x));
    Ref_Digits r;
    r.dig = std::string(1, buf[0]) + std::string(buf + 2, 16);
    r.exp = std::atoi(buf + 19) + 1;
    if (n < 0) return Ref_Digits{"", r.exp};
    while (int(r.dig.size()) < n)
        r.dig += '0';
    bool up = n < int(r.dig.size()) && r.dig[size_t(n)] >= '5';
    r.dig.resize(size_t(n));
    if (up) {
        int i = n - 1;
        while (i >= 0 && r.dig[size_t(i)] == '9')
            r.dig[size_t(i--)] = '0';
        if (i >= 0) {
            ++r.dig[size_t(i)];
        } else {
            r.dig = "1" + std::string(size_t(n > 0 ? n - 1 : 0), '0');
            ++r.exp;
        }
    } else if (r.dig.find_first_not_of('0') == std::string::npos) {
        r.dig.clear();
    }
    return r;
}

std::string Right(const std::string& s, int w) {
    return int(s.size()) >= w ? s : std::string(size_t(w) - s.size(), ' ') + s;
}

// Ew.d of a finite value, w wide enough.
std::string Ref_E(double x, int w, int d) {
    std::string s = x < 0 ? "-" : "";
    if (x == 0) return Right("0." + std::string(size_t(d), '0') + "E+00", w);
    Ref_Digits r = Ref_Round(x, d);
    int ae = std::abs(r.exp);
    char ex[16];
    if (ae <= 99)
        std::snprintf(ex, sizeof ex, "E%c%02d", r.exp < 0 ? '-' : '+', ae);
    else
        std::snprintf(ex, sizeof ex, "%c%03d", r.exp < 0 ? '-' : '+', ae);
    return Right(s + "0." + r.dig + ex, w);
}

// Fw.d of a finite value, w wide enough.
std::string Ref_F(double x, int w, int d) {
    if (x == 0) return Right("0." + std::string(size_t(d), '0'), w);
    std::string s = x < 0 ? "-" : "";
    Ref_Digits e = Ref_Round(x, 17);
    Ref_Digits r = Ref_Round(x, e.exp + d);
    auto at = [&](int i) { return i < int(r.dig.size()) ? r.dig[size_t(i)] : '0'; };
    if (r.dig.empty()) return Right(s + "0." + std::string(size_t(d), '0'), w);
    if (r.exp <= 0) {
        s += "0.";
        for (int k = 0; k < d; ++k)
            s += k < -r.exp ? '0' : at(k + r.exp);
    } else {
        for (int i = 0; i < r.exp; ++i)
            s += at(i);
        s += '.';
        for (int k = 0; k < d; ++k)
            s += at(r.exp + k);
    }
    return Right(s, w);
}

std::string Edit(const char* code, double x, int w, int d) {
    std::string fmt = std::string("(") + code + std::to_string(w) + "." + std::to_string(d) + ")";
    std::string out;
    EXPECT_EQ(Write_Internal(out, fmt, {val(x)}), Ok) << fmt;
    return out;
}

uint64_t Splitmix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double From_Bits(uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

double Parse(const std::string& s) {
    return std::strtod(s.c_str(), nullptr);
}

// Every E digit count 1..17 and, where the field can hold the value, every F count 0..15.
int Check_All_Forms(double x) {
    int bad = 0;
    for (int d = 1; d <= 17; ++d) {
        std::string got = Edit("E", x, 30, d), want = Ref_E(x, 30, d);
        if (got != want && ++bad <= 5) ADD_FAILURE() << "E30." << d << " of " << x << ": " << got << " != " << want;
    }
    if (std::fabs(x) < 1e40) {
        for (int d = 0; d <= 15; ++d) {
            std::string got = Edit("F", x, 80, d), want = Ref_F(x, 80, d);
            if (got != want && ++bad <= 5) ADD_FAILURE() << "F80." << d << " of " << x << ": " << got << " != " << want;
        }
    }
    return bad;
}

// The value and its neighbours a few units in the last place away, both signs.
void With_Neighbours(std::vector<double>& v, double x, int k) {
    if (!std::isfinite(x)) return;
    double lo = x, hi = x;
    v.push_back(x);
    v.push_back(-x);
    for (int i = 0; i < k; ++i) {
        lo = std::nextafter(lo, 0.0);
        hi = std::nextafter(hi, std::numeric_limits<double>::infinity());
        for (double y : {lo, hi})
            if (std::isfinite(y)) {
                v.push_back(y);
                v.push_back(-y);
            }
    }
}

// The checks are cut into shards that ctest runs side by side; together they cover every value.
constexpr int kShards = 8;

std::vector<double> Edge_Values() {
    std::vector<double> v;
    for (double x : {0.0, 0.1, 0.15, 0.25, 0.35, 0.5, 1.5, 2.5, 2.675, 0.125, 0.005, 1.0, 10.0,
                     12345.0, 9999.5, 99999.95, 1e23, 9.999999999999999e22, 8.5, 0.45, 5e-5,
                     123456789.25, 4503599627370496.5, 9007199254740993.0, DBL_MAX, DBL_MIN,
                     DBL_TRUE_MIN, 2 * DBL_TRUE_MIN, DBL_MIN - DBL_TRUE_MIN, 1.0 / 3, 2.0 / 3,
                     M_PI, M_E, 0.3, 0.7, 0.95, 0.995, 0.9995, 1e-300, 1e300, 1e100, 1e-100})
        With_Neighbours(v, x, 3);
    v.push_back(-0.0);
    // powers of ten and the largest values below them with 15, 16 and 17 nines
    for (int e = -307; e <= 308; ++e) {
        With_Neighbours(v, Parse("1e" + std::to_string(e)), 2);
        for (int n : {15, 16, 17})
            With_Neighbours(v, Parse("0." + std::string(size_t(n), '9') + "e" + std::to_string(e)), 1);
    }
    // decimal ties: digits then a 5 at every length, and the exact short decimals
    uint64_t seed = 17;
    for (int len = 0; len <= 16; ++len)
        for (int i = 0; i < 600; ++i) {
            std::string m = std::to_string(1 + Splitmix(seed) % 9);
            for (int k = 1; k < len; ++k)
                m += char('0' + Splitmix(seed) % 10);
            int e = int(Splitmix(seed) % 80) - 40;
            if (i % 4 == 0) e = int(Splitmix(seed) % 600) - 300;
            With_Neighbours(v, Parse(m + "5e" + std::to_string(e)), 2);
            With_Neighbours(v, Parse(m + "e" + std::to_string(e)), 1);
        }
    return v;
}

class UnitsDigitsShard : public ::testing::TestWithParam<int> {};

TEST_P(UnitsDigitsShard, EdgeCasesMatchTheCLibrary) {
    const std::vector<double> v = Edge_Values();
    const size_t from = v.size() * GetParam() / kShards, to = v.size() * (GetParam() + 1) / kShards;
    int bad = 0;
    for (size_t k = from; k < to; ++k)
        bad += Check_All_Forms(v[k]);
    EXPECT_EQ(bad, 0) << "of " << to - from << " values";
}

TEST(UnitsDigits, NonFiniteValuesTakeTheRuntimesTexts) {
    EXPECT_EQ(Edit("E", std::numeric_limits<double>::infinity(), 12, 4), "    Infinity");
    EXPECT_EQ(Edit("E", -std::numeric_limits<double>::infinity(), 12, 4), "   -Infinity");
    EXPECT_EQ(Edit("F", std::numeric_limits<double>::quiet_NaN(), 6, 2), "   NaN");
}

TEST_P(UnitsDigitsShard, RandomBitPatternsMatchTheCLibrary) {
    constexpr int kCount = 3000000;
    const int from = kCount / kShards * GetParam();
    const int to = GetParam() + 1 == kShards ? kCount : kCount / kShards * (GetParam() + 1);
    // the generator's state after `from` draws: each draw adds the same constant
    uint64_t seed = 20261228 + uint64_t(from) * 0x9E3779B97F4A7C15ull;
    int bad = 0, checked = 0;
    for (int i = from; i < to; ++i) {
        double x = From_Bits(Splitmix(seed));
        if (!std::isfinite(x)) continue;
        ++checked;
        int d = 1 + i % 17;
        std::string got = Edit("E", x, 30, d), want = Ref_E(x, 30, d);
        if (got != want && ++bad <= 5) ADD_FAILURE() << "E30." << d << " of " << x << ": " << got << " != " << want;
        // the same mantissa at an everyday size, as the edits mostly meet them
        double y = std::ldexp(std::fabs(x) / std::pow(2.0, std::ilogb(x)), int(i % 140) - 70);
        if (x < 0) y = -y;
        got = Edit("E", y, 30, d);
        want = Ref_E(y, 30, d);
        if (got != want && ++bad <= 5) ADD_FAILURE() << "E30." << d << " of " << y << ": " << got << " != " << want;
        int f = i % 16;
        got = Edit("F", y, 80, f);
        want = Ref_F(y, 80, f);
        if (got != want && ++bad <= 5) ADD_FAILURE() << "F80." << f << " of " << y << ": " << got << " != " << want;
    }
    EXPECT_EQ(bad, 0) << "of " << checked << " values";
}

INSTANTIATE_TEST_SUITE_P(UnitsDigits, UnitsDigitsShard, ::testing::Range(0, kShards));

} // namespace
