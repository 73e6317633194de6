// Combined load-case input: headers and pairs in the work array, and the fatal messages of
// numbers out of range, references to later load cases and too many pairs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "helpers.h"
#include "i0060.h"
#include "netcom.h"
#include "neulan.h"
#include "units/units.h"
#include "vemolib.h"

namespace {

constexpr int kUnit = 44;

struct Input {
    Generator_State g{"", 2000};
    explicit Input(const std::string& text) {
        Write_File("NEULAN.TXT", text);
        units::Open_Spec s;
        s.file = "NEULAN.TXT";
        s.status = units::Status::Old;
        units::Open(kUnit, s);
    }
};

TEST(CombinedLoadCases, HeadersAndPairs) {
    Temp_Folder t;
    Input in("2\n3\n1 1.35 2 1.5\n4\n1 1.0 2 0.9 3 0.5 0 0\n");
    int32_t ia = 2, ie = 0, la = 100, le = 0, unit = kUnit;
    NEULAN(&ia, &ie, &la, &le, &unit);
    EXPECT_EQ(ie, 4);
    EXPECT_EQ(le, 106 + 2 * 5);
    EXPECT_EQ(W(100).i, 3);
    EXPECT_EQ(W(101).i, 106);
    EXPECT_EQ(W(102).i, 2);
    EXPECT_EQ(W(103).i, 4);
    EXPECT_EQ(W(104).i, 110);
    EXPECT_EQ(W(105).i, 3);
    EXPECT_FLOAT_EQ(W(106).r, 1.0f);
    EXPECT_FLOAT_EQ(W(107).r, 1.35f);
    EXPECT_FLOAT_EQ(W(114).r, 3.0f);
    EXPECT_FLOAT_EQ(W(115).r, 0.5f);
}

TEST(CombinedLoadCases, NoneGiven) {
    Temp_Folder t;
    Input in("-1\n");
    int32_t ia = 5, ie = 0, la = 100, le = 0, unit = kUnit;
    NEULAN(&ia, &ie, &la, &le, &unit);
    EXPECT_EQ(ie, 5);
    EXPECT_EQ(le, 100);
}

// Reads the input with the protocol open and ends the process (3 after a fatal message).
void read_and_exit(const char* text) {
    Input in(text);
    Vemo_Set_Identifier("ABCD");
    // A protocol an earlier test left open would keep this one from opening in this folder.
    int32_t end = -99, open = 99;
    FEHLE1(&end);
    FEHLE1(&open);
    int32_t ia = 2, ie = 0, la = 100, le = 0, unit = kUnit;
    NEULAN(&ia, &ie, &la, &le, &unit);
    std::exit(0);
}

TEST(CombinedLoadCasesDeath, FatalMessages) {
    struct Case {
        const char* input;
        const char* line;
    } cases[] = {
        {"1\n4\n1 1.0\n", "#NO    560      4      3"},           // beyond IA + N
        {"1\n2\n1 1.0\n", "#NO    564      2      2"},           // not above IA
        {"1\n3\n1 1.0 3 2.0\n", "#NO    561      3      2      3      2"}, // refers to itself
        {"1\n3\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n"
         "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n",
         "#NO    562     31     30"},
    };
    for (const Case& c : cases) {
        Temp_Folder t;
        EXPECT_EXIT(read_and_exit(c.input), ::testing::ExitedWithCode(3), "");
        EXPECT_NE(Read_File(t.File("ABCD.ERF")).find(c.line), std::string::npos)
            << c.input << Read_File(t.File("ABCD.ERF"));
    }
}

} // namespace
