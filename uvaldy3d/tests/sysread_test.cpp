// Numbers of the system data: the plain forms the mesh generator writes and every other form
// read as list-directed input reads them.
#include "sysread.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace {

Sys_Token token(const char* text, bool quoted = false) {
    Sys_Token t;
    t.text = text;
    t.quoted = quoted;
    return t;
}

TEST(SysRead, RealsOfEveryForm) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"1.5", true, 1.5},
        {"-2.5E-3", true, -0.0025},
        {"4.000000000e+00", true, 4.0},
        {"1.000000000e-01", true, 0.1}, // the nearest double, as the C library reads it
        {".5", true, 0.5},
        {"5.", true, 5.0},
        {"7", true, 7.0},
        {"-0.0", true, 0.0},
        {"+4.0", true, 4.0},       // a plus sign
        {"1d3", true, 1000.0},     // a D exponent
        {"-2.5D-1", true, -0.25},
        {"3.4e38", true, 3.4e38},  // inside the single-precision range
        {"3.5e38", false, 0.0},    // beyond it
        {"1e400", false, 0.0},     // beyond every range
        {"1e-400", true, 0.0},     // below every range: zero
        {"1.0e", false, 0.0},
        {"1.5x", false, 0.0},
        {"--1", false, 0.0},
        {"1-2", false, 0.0},
        {"-", false, 0.0},
        {"inf", false, 0.0},
        {"nan", false, 0.0},
        {"", false, 0.0},
    };
    for (const Case& c : cases) {
        double v = -99.0;
        EXPECT_EQ(Sys_Real(token(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    double v = 0;
    EXPECT_FALSE(Sys_Real(token("1.5", true), v)); // a quoted text is no number
}

TEST(SysRead, IntegersOfEveryForm) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {
        {"7", true, 7},
        {"007", true, 7},
        {"-0", true, 0},
        {"-42", true, -42},
        {"999999999", true, 999999999},
        {"2147483647", true, 2147483647},
        {"-2147483647", true, -2147483647},
        {"-2147483648", false, 0}, // the smallest integer has no magnitude
        {"12345678901", false, 0},
        {"+7", true, 7},
        {"3.0", true, 3},          // a whole number written as a real
        {"1e3", true, 1000},
        {"3.5", false, 0},
        {"2.5e9", false, 0},
        {"-", false, 0},
        {"1-2", false, 0},
        {"x", false, 0},
    };
    for (const Case& c : cases) {
        int32_t v = -99;
        EXPECT_EQ(Sys_Int(token(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    int32_t v = 0;
    EXPECT_FALSE(Sys_Int(token("7", true), v));
}

} // namespace
