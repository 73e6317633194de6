// The E edit of the generator's text files: 0.dddE+ee with the sign, the exponent of at least
// two digits, the leading zero dropped where the field is one short, stars where it is too narrow.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "netutil.h"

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

} // namespace
