// The token scanner of the calculation input.
#include <gtest/gtest.h>

#include <cmath>

#include "helpers.h"
#include "netcom.h"
#include "p1449.h"

namespace {

struct Expect {
    int kind;
    double rval;
    int ival;
    const char* name;
};

struct Scan_Case {
    const char* label;
    const char* input;
    std::vector<Expect> tokens;
};

const Scan_Case kCases[] = {
    {"SignedFractions", "-.5 +.5\n", {{2, -0.5, 0, ""}, {2, 0.5, 0, ""}}},
    {"IntegerAndReals",
     "12 12. 1E3 3000000000\n",
     {{1, 12, 12, ""}, {2, 12, 0, ""}, {2, 1000, 0, ""}, {2, 3e9, 0, ""}}},
    {"ExponentWithSign", "2.5e-3,-4D+2\n", {{2, 0.0025, 0, ""}, {2, -400, 0, ""}}},
    {"CommaAndBlankEndTokens", "1,2 3\n", {{1, 1, 1, ""}, {1, 2, 2, ""}, {1, 3, 3, ""}}},
    {"CommentDropsTheRestOfTheRecord", "7 ; 8 9\n10\n", {{1, 7, 7, ""}, {1, 10, 10, ""}}},
    {"NamesUpperCase", "Gerad stern2\n", {{5, 0, 0, "GERAD"}, {5, 0, 0, "STERN2"}}},
    {"QuotedTextWithDoubledQuote", "'it''s' x\n", {{4, 0, 0, "it's"}, {5, 0, 0, "X"}}},
    {"NameAfterAtSign", "@ab1 9\n", {{6, 0, 0, "AB1"}, {1, 9, 9, ""}}},
    {"TokensAcrossRecords", "1\n\n   \n2\n", {{1, 1, 1, ""}, {1, 2, 2, ""}}},
    {"SwitchCharacterAndSpecialMode",
     "# a+b\n",
     {{10, 0, 0, ""}, {5, 0, 0, "A"}, {3, 0, '+', ""}, {5, 0, 0, "B"}}},
    {"SpecialModeSignsAreCharacters", "# -1\n", {{10, 0, 0, ""}, {3, 0, '-', ""}, {1, 1, 1, ""}}},
};

class Scanner : public ::testing::TestWithParam<Scan_Case> {};

TEST_P(Scanner, Tokens) {
    const Scan_Case& c = GetParam();
    Temp_Folder t;
    Generator_State g(c.input);
    for (const Expect& e : c.tokens) {
        Uv_Token k = Uv_Next_Token();
        ASSERT_EQ(k.kind, e.kind) << c.label;
        if (e.kind == 1 || e.kind == 2) {
            EXPECT_NEAR(k.rval, e.rval, std::fabs(e.rval) * 1e-6) << c.label;
        }
        if (e.kind == 1 || e.kind == 3) {
            EXPECT_EQ(k.ival, e.ival) << c.label;
        }
        if (e.kind >= 4 && e.kind <= 6) {
            EXPECT_EQ(k.name, e.name) << c.label;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Scanner, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace

TEST(ScannerState, ExponentLetterBecomesDInTheRecord) {
    Temp_Folder t;
    Generator_State g("1e3\n");
    Uv_Token k = Uv_Next_Token();
    EXPECT_EQ(k.kind, 2);
    EXPECT_FLOAT_EQ(k.rval, 1000.0f);
    EXPECT_EQ(P1449_Buffer().substr(0, 3), "1D3");
}

TEST(ScannerState, NameIsCutAtTheFieldLength) {
    Temp_Folder t;
    Generator_State g("ABCDEFGHIJ\n");
    char name[4];
    int32_t lname = 0, ival = 0, ityp = 0;
    float rval = 0;
    P1449(name, &lname, &rval, &ival, &ityp, 4);
    EXPECT_EQ(ityp, 5);
    EXPECT_EQ(std::string(name, lname), "ABCD");
}

// A text whose closing quote is missing (a record cut in a name) is no name: message 1449.
TEST(ScannerDeath, UnterminatedQuoteIsAnError) {
    Temp_Folder t; // removed by the parent after the child has stopped
    EXPECT_EXIT(
        {
            Generator_State g("'abc\n");
            Uv_Next_Token();
        },
        ::testing::ExitedWithCode(3), "");
}

// After a "#" the special mode would make every later "-1" a sign and a number; a new block
// search or a dropped record ends it.
TEST(ScannerState, SpecialModeEndsWithTheRecord) {
    Temp_Folder t;
    Generator_State g("# x\n-1\n");
    EXPECT_EQ(Uv_Next_Token().kind, 10);
    EXPECT_TRUE(P1449_Special_Mode());
    SKIP_INPUT_RECORD();
    EXPECT_FALSE(P1449_Special_Mode());
    Uv_Token k = Uv_Next_Token();
    EXPECT_EQ(k.kind, 1);
    EXPECT_EQ(k.ival, -1);
}

TEST(ScannerDeath, NumberFollowedBySemicolonIsAnError) {
    Temp_Folder t; // removed by the parent after the child has stopped
    EXPECT_EXIT(
        {
            Generator_State g("12;\n");
            Uv_Next_Token();
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(ScannerDeath, SecondDecimalPointIsAnError) {
    Temp_Folder t; // removed by the parent after the child has stopped
    EXPECT_EXIT(
        {
            Generator_State g("1.2.3\n");
            Uv_Next_Token();
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(ScannerDeath, EndOfInputWhileAValueIsExpected) {
    Temp_Folder t; // removed by the parent after the child has stopped
    EXPECT_EXIT(
        {
            Generator_State g("5\n");
            Uv_Next_Token();
            Uv_Next_Token();
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(ScannerState, NumberBlankSemicolonReturnsTheNumber) {
    Temp_Folder t;
    Generator_State g("12 ;x\n13\n");
    EXPECT_EQ(Uv_Next_Token().ival, 12);
    EXPECT_EQ(Uv_Next_Token().ival, 13);
}
