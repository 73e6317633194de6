// Verification kind codes: the decoding table and what a packed check number names.
#include "stbcode.h"

#include <gtest/gtest.h>

#include "matcat.h"

namespace {

TEST(KindCodes, DecodeEveryCode) {
    // Every code from -5 to 120 against the decoding rules written out by hand.
    for (int c = -5; c <= 120; ++c) {
        int want_base = 0, want_ret = 0;
        char want_flag = '-';
        const int u = c % 10;
        auto in = [c](int lo, int hi) { return c >= lo && c <= hi; };
        if (c == 1 || c == 2 || c == 3 || c == 7 || c == 8 || c == 9) {
            want_base = c;
        } else if ((in(31, 35) || in(37, 39))) {
            want_base = c - 30, want_ret = 1;
        } else if (in(41, 45) || in(47, 49)) {
            want_base = c - 40, want_ret = 1, want_flag = 'B';
        } else if (in(61, 64) || in(67, 69)) {
            want_base = c - 60, want_ret = 1, want_flag = 'A';
        } else if (c == 71 || c == 72) {
            want_base = c == 71 ? 11 : 17, want_ret = 1;
        } else if (c == 81 || c == 82) {
            want_base = c == 81 ? 11 : 17, want_ret = 1, want_flag = 'B';
        } else if (in(91, 94) || in(97, 99)) {
            want_base = c - 90, want_ret = 1, want_flag = 'D';
        }
        (void)u;
        int code = c, a = 7, b = 7, cc = 7, d = 7;
        EXPECT_EQ(Unpack_Design_Codes(&code, &a, &b, &cc, &d), want_ret) << c;
        EXPECT_EQ(code, want_base) << c;
        EXPECT_EQ(a, want_flag == 'A') << c;
        EXPECT_EQ(b, want_flag == 'B') << c;
        EXPECT_EQ(cc, 0) << c;
        EXPECT_EQ(d, want_flag == 'D') << c;
        EXPECT_EQ(Design_Code_Base(c), want_base) << c;
    }
}

TEST(KindCodes, PackedNumbersNameCodeAndCatalogue) {
    struct Case {
        int packed, kind, codeId, catalogue;
    };
    const Case cases[] = {
        {31, 1, Code_DIN1045_1, 1},   {45, 5, Code_EN1992_1_1, 1}, {63, 3, Code_DIN_Fb102, 4},
        {72, 17, Code_DIN1045_1, 1},  {81, 11, Code_EN1992_1_1, 1}, {92, 2, Code_EN1992_2, 4},
        {5, 0, Code_DIN1045_1988, 0}, {36, 0, Code_DIN1045_1988, 0},
        {50, 0, Code_DIN1045_1988, 0}, {95, 0, Code_DIN1045_1988, 0},
        {9, 9, Code_DIN1045_1988, 0},
    };
    for (const Case& c : cases) {
        const Check_Number_Codes r = Design_Code_Of_Check_Number(c.packed);
        EXPECT_EQ(r.kind, c.kind) << c.packed;
        EXPECT_EQ(r.codeId, c.codeId) << c.packed;
        EXPECT_EQ(r.catalogue, c.catalogue) << c.packed;
    }
}

} // namespace

TEST(CheckParameterLookup, PositionsByLayout) {
    int32_t words[100];
    float reals[260];
    for (int i = 0; i < 100; ++i) words[i] = 1000 + i;
    for (int i = 0; i < 260; ++i) reals[i] = float(i) + 0.5f;
    struct Case {
        int layout, n;
        double integer, area, member;
    };
    const Case cases[] = {
        {1, 33, 1033, 33.5, 33.5},     // current numbering: the position itself
        {2, 27, 1027, 27.5, 27.5},
        {0, 33, 0, 22.5, 0},           // integer 33 has no older position
        {4, 33, 1052, 64.5, 0},        // member real 33 is not a member key
        {0, 27, 1013, 0, 0},           // area real 27 exists only in the Eurocode layout
        {4, 27, 1046, 58.5, 0},
        {0, 35, 1024, 24.5, 25.5},
        {4, 35, -1, 66.5, 119.5},      // integer 35: the fixed answer
        {21, 35, -1, 66.5, 119.5},
        {3, 35, -1, 0, 0},             // layout 3: nothing but the fixed answer
        {3, 27, 0, 0, 0},
        {0, 55, 0, 0, 2200.0},         // older member records: the density limit
        {0, 87, 0, 0, 1.0},
        {4, 39, 0, 70.5, double(-1.1f)}, // Eurocode crack class: always the entered width
        {21, 39, 0, 70.5, double(-1.1f)},
        {21, 33, 1052, 64.5, 0},
        {0, 39, 0, 0, 33.5},
        {0, 101, 0, 0, 0},             // beyond the keys the older layout knows
        {4, 101, 0, 0, 130.5},
        {4, 42, 1059, 73.5, 0},
        {0, 42, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decode_Option_Value(words, c.layout, c.n), c.integer) << c.layout << " " << c.n;
        EXPECT_DOUBLE_EQ(Decode_Option_Real(reals, c.layout, c.n), c.area) << c.layout << " " << c.n;
        EXPECT_DOUBLE_EQ(Decode_Member_Option_Real(reals, c.layout, c.n), c.member)
            << c.layout << " " << c.n;
    }
}

TEST(CheckParameterLookup, LayoutOfTheDecodedCode) {
    struct Case {
        int code, layout, code_class;
    };
    const Case cases[] = {{2, 0, 0},  {36, 0, 0}, {33, 1, 1}, {71, 1, 1}, {72, 1, 1},
                          {42, 4, 1}, {81, 4, 1}, {62, 2, 4}, {92, 21, 4}, {99, 21, 4}};
    for (const Case& c : cases) {
        int k = c.code, a, b, cc, d;
        const int decoded = Unpack_Design_Codes(&k, &a, &b, &cc, &d);
        EXPECT_EQ(Parameter_Layout(decoded, a, b, cc, d), c.layout) << c.code;
        EXPECT_EQ(Design_Code_Class(decoded, a, b, cc, d), c.code_class) << c.code;
    }
    // Families C and B with D (no code sets them) still have their classes.
    EXPECT_EQ(Parameter_Layout(1, 0, 0, 1, 0), 3);
    EXPECT_EQ(Design_Code_Class(1, 0, 0, 1, 0), 3);
    EXPECT_EQ(Design_Code_Class(1, 0, 1, 0, 1), 4);
}
