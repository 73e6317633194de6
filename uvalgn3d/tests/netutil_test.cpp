// The E edit of the generator's text files: 0.dddE+ee with the sign, the exponent of at least
// two digits, the leading zero dropped where the field is one short, stars where it is too narrow.
#include <gtest/gtest.h>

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

} // namespace
