#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "units/units.h"
#include "vemolib.h"

namespace {

// Connects unit 5 to a file with the given lines.
void Input(const std::string& text) {
    std::string templ = testing::TempDir() + "ipretXXXXXX";
    int fd = mkstemp(templ.data());
    close(fd);
    std::ofstream(templ) << text;
    units::Open_Spec s;
    s.file = templ;
    s.status = units::Status::Old;
    ASSERT_EQ(units::Open(5, s), units::Ok);
}

int32_t Search(int32_t unit, const char* key, int32_t mode) {
    char line[80];
    int32_t found = 0;
    IPRET(&unit, line, &found, &mode, key, 80, int32_t(strlen(key)));
    return found;
}

TEST(Ipret, FindsBlocksByFourOrEightCharacters) {
    struct Case {
        const char* text;
        const char* key;
        int32_t unit, mode, found, counter;
        const char* next; // the line read after the search, or null
    };
    const Case cases[] = {
        {"TITEL\nX\nALLG\nnext\n", "ALLG", 5, 1, 1, 4, "next"},
        {"XELTYP2\nrest\n", "XELTYP", 5, 1, 1, 2, "rest"}, // 4 characters decide
        {"XELT\n", "XELTYP", 5, 0, 1, 2, nullptr},
        {"RANDX\nRAND\nafter\n", "RAND", 5, 100, 1, 3, "after"}, // all 8 characters
        {"RANDX\nother\n", "RAND", 5, 100, -1, 3, nullptr},      // never fatal with 100
        {"A\nB\n", "ALLG", 5, 0, -1, 3, nullptr},                // mode 0: not fatal
        {"A\nSCHLUSS\nALLG\n", "ALLG", 5, 0, -1, 2, "ALLG"},     // stops at SCHLUSS
        {"SCHLUSSX\nALLG\nz\n", "ALLG", 5, 0, 1, 3, "z"},        // not the terminating line
        {"allg\nALLG\nz\n", "ALLG", 5, 1, 1, 3, "z"},            // case-sensitive
        // A key beginning as data lines do finds them too.
        {"ALLG\n 1 2\n7ABC\nz\n", "7ABC", 5, 1, 1, 4, "z"},
        {"ALLG\n 1 2\n-1 /\nz\n", "-1 /", 5, 1, 1, 4, "z"},
        {"KOOR\n 1 2\nKOOR\nz\n", "KOOR", -5, 1, 1, 2, " 1 2"}, // from the place, unindexed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Input(c.text);
        EXPECT_EQ(Search(c.unit, c.key, c.mode), c.found);
        EXPECT_EQ(*Ipret_Line_Counter(), c.counter);
        if (c.next) {
            std::string l;
            ASSERT_EQ(units::Read_Line(5, l), units::Ok);
            EXPECT_EQ(l, c.next);
        }
        units::Close(5);
    }
}

TEST(Ipret, NegativeUnitContinuesAndEchoSwitches) {
    Input("ALLG\nECHO\nKNOT\nALLG\nend\n");
    *Ipret_Echo_Flag() = 0;
    EXPECT_EQ(Search(5, "ALLG", 1), 1);
    EXPECT_EQ(*Ipret_Echo_Flag(), 0);
    EXPECT_EQ(Search(-5, "ALLG", 1), 1); // the second ALLG, no rewind
    EXPECT_EQ(*Ipret_Echo_Flag(), 1);
    std::string l;
    ASSERT_EQ(units::Read_Line(5, l), units::Ok);
    EXPECT_EQ(l, "end");
    EXPECT_EQ(Search(5, "KNOT", 1), 1); // positive: from the start again
    *Ipret_Echo_Flag() = 0;
    EXPECT_EQ(Search(5, "NONE", 0), -1);
    EXPECT_EQ(*Ipret_Echo_Flag(), 1); // the ECHO line sets it also when the key is missing
    units::Close(5);
}

TEST(Ipret, ABlockFarIntoALargeInputAndTheEndBehindIt) {
    // More lines than the search reads at once: the places hold across its pieces.
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "  " + std::to_string(i) + " 1.0 2.0\r\n";
    text += "LAST\nfirst\n";
    for (int i = 0; i < 3999; ++i)
        text += std::to_string(i) + "\n";
    text += "SCHLUSS\nAFTR\n";
    Input(text);
    std::string l;
    EXPECT_EQ(Search(5, "LAST", 1), 1);
    EXPECT_EQ(*Ipret_Line_Counter(), 5002);
    ASSERT_EQ(units::Read_Line(5, l), units::Ok);
    EXPECT_EQ(l, "first");
    EXPECT_EQ(Search(5, "AFTR", 0), -1); // behind SCHLUSS
    EXPECT_EQ(*Ipret_Line_Counter(), 9002);
    ASSERT_EQ(units::Read_Line(5, l), units::Ok);
    EXPECT_EQ(l, "AFTR");
    EXPECT_EQ(Search(5, "LAST", 1), 1); // the index again, the same place
    ASSERT_EQ(units::Read_Line(5, l), units::Ok);
    EXPECT_EQ(l, "first");
    units::Close(5);
}

TEST(Ipret, TheNextTitleLineBehindAPlace) {
    // Lines of data begin with a blank, a digit, a sign or a point; any other begins a block.
    const std::string text = "HEAD\n 1 2\n-3\n+4\n.5\n6\nNEXT\n 7\n$ELE\n 8\n";
    Input(text);
    EXPECT_EQ(Ipret_Next_Title(5, 0), -1); // no index yet
    ASSERT_EQ(Search(5, "HEAD", 1), 1);
    const int64_t next = int64_t(text.find("NEXT")), ele = int64_t(text.find("$ELE"));
    EXPECT_EQ(Ipret_Next_Title(5, 5), next);
    EXPECT_EQ(Ipret_Next_Title(5, 12), next);
    EXPECT_EQ(Ipret_Next_Title(5, next), next);
    EXPECT_EQ(Ipret_Next_Title(5, next + 1), ele);
    EXPECT_EQ(Ipret_Next_Title(5, ele + 1), int64_t(text.size())); // none follows
    // The place of the unit stays.
    std::string l;
    ASSERT_EQ(units::Read_Line(5, l), units::Ok);
    EXPECT_EQ(l, " 1 2");
    units::Close(5);
    EXPECT_EQ(Ipret_Next_Title(5, 0), -1);
}

TEST(IpretDeathTest, MissingBlockIsFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Input("A\nSCHLUSS\n");
            Search(5, "ALLG", 1);
        },
        testing::ExitedWithCode(3), "");
}

} // namespace
