// Profile blocks of the cross-section program: plain blocks, limits, names, details, extras.
#include "vemoextr/members/wolpblk.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/members/qimport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

FILE* text_file(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    // Without the rewind the reader would start at the end of the text. The caller closes the
    // file.
    std::rewind(f);
    return f;
}

// Writes the count, then number, y and z per node: node 3 becomes "3 3.5 6", so the y at index 2
// is 3.5.
std::string nodes_text(int n) {
    std::string t = " " + std::to_string(n) + "\n";
    for (int i = 1; i <= n; ++i) t += " " + std::to_string(i) + " " + std::to_string(i) + ".5 " + std::to_string(2 * i) + "\n";
    return t;
}

struct Block_Result {
    int rc;
    std::string printed;
};

// Common path of most tests: feeds the text to the reader, checks that status is cleared even when
// the block is refused, and returns the code with the printed message.
Block_Result read_block(const std::string& text, std::vector<int32_t>& codes, std::vector<std::array<double, 9>>& v) {
    FILE* f = text_file(text);
    FILE* print = std::tmpfile();
    // Filled with -9 so that entries the reader sets to 0 can be told from untouched ones. The 100
    // entries match the edge limit tested below.
    codes.assign(100, -9);
    v.assign(100, {});
    int32_t status = 7;
    // The cast relies on an array of nine doubles having the same layout as double[9].
    const int rc = Read_Wolp_Profile_Block(f, print, codes.data(), reinterpret_cast<double(*)[9]>(v.data()), &status);
    EXPECT_EQ(status, 0);
    std::rewind(print);
    char buf[200] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, print);
    std::fclose(f);
    std::fclose(print);
    return {rc, std::string(buf, n)};
}

// The two files alone do not make the modeller available; it must also be enabled, which turns on
// the thin-walled switch as well. Nothing is undone here, so the setting lasts for the rest of the
// process.
void install_modeller() {
    std::string pattern = testing::TempDir() + "wolp_exec_XXXXXX";
    const std::string exec = mkdtemp(pattern.data());
    ASSERT_EQ(system(("mkdir -p " + exec + "/Q7-WOLP && touch " + exec + "/Q7-WOLP/J.EXE " + exec +
                      "/Q7-WOLP/Persaduk.exe")
                         .c_str()),
              0);
    setenv("EXEC", exec.c_str(), 1);
    ASSERT_EQ(QImport_Modeller_Available(), 0); // switched off
    Enable_QImport_Modeller();
    EXPECT_EQ(DWQB_Get_State()->outlineFlag, 1); // the thin-walled section switch
    ASSERT_EQ(QImport_Modeller_Available(), 1);
}

// A count, then per row a code, three numbers and nine values. The code goes to codes and the nine
// values to the matching row of v.
const char* DETAILS = " 4\n"
                      " 21 0 0 0 1 2 3 4 5 6 7 8 9\n"
                      " 22 0 0 0 9 8 7 6 5 4 3 2 1\n"
                      " 23 0 0 0 1 1 1 1 1 1 1 1 1\n"
                      " 24 0 0 0 2 2 2 2 2 2 2 2 2\n";

TEST(WolpBlock, PlainBlockIsRead) {
    std::vector<int32_t> codes;
    std::vector<std::array<double, 9>> v;
    // The closing quote ends the name, so the word after it is dropped. An edge row holds number,
    // two nodes and thickness.
    const std::string text = " 5 1\n 'Blech mit Steg' weiter\n" + nodes_text(3) + " 2\n 1 1 2 0.8\n 2 2 3 1.2\n";
    const Block_Result r = read_block(text, codes, v);
    ASSERT_EQ(r.rc, 0);
    const Wolp_Outline* o = Wolp_Profile_Outline();
    EXPECT_STREQ(o->name, "Blech mit Steg");
    EXPECT_EQ(o->section, 5);
    EXPECT_EQ(o->nodeCount, 3);
    EXPECT_EQ(o->lineCount, 2);
    EXPECT_FLOAT_EQ(o->nodeY[2], 3.5f);
    // Node indices are stored from zero: edge 2 joins nodes 2 and 3, kept as 1 and 2.
    EXPECT_EQ(o->lineA[1], 1);
    EXPECT_EQ(o->lineB[1], 2);
    EXPECT_EQ(codes[0], 0);
    // Without details the thickness fills the first two values and the rest stay 0.
    EXPECT_FLOAT_EQ(float(v[1][0]), 1.2f);
    EXPECT_FLOAT_EQ(float(v[1][1]), 1.2f);
    EXPECT_EQ(v[1][2], 0);
    EXPECT_EQ(o->counter1, 0);
}

TEST(WolpBlock, LimitsAndErrors) {
    std::vector<int32_t> codes;
    std::vector<std::array<double, 9>> v;
    const std::string lines1 = " 1\n 1 1 2 1\n";
    // Exactly 100 nodes still pass; 101 are refused with a message and the outline is emptied.
    EXPECT_EQ(read_block(" 1\n 'X'\n" + nodes_text(100) + lines1, codes, v).rc, 0);
    const Block_Result big = read_block(" 1\n 'X'\n" + nodes_text(101) + lines1, codes, v);
    EXPECT_EQ(big.rc, 1);
    EXPECT_EQ(big.printed, " Es sind zuviele Knoten im Q7-WOLP-Profil vorhanden.\n");
    EXPECT_EQ(Wolp_Profile_Outline()->nodeCount, 0);
    std::string many = " 101\n";
    for (int j = 1; j <= 101; ++j) many += " 1 1 2 1\n";
    EXPECT_EQ(read_block(" 1\n 'X'\n" + nodes_text(2) + many, codes, v).printed,
              " Es sind zuviele Kanten im Q7-WOLP-Profil vorhanden.\n");
    // Node 7 of nodes 1..6.
    const Block_Result unknown = read_block(" 1\n 'X'\n" + nodes_text(6) + " 1\n 1 1 7 1\n", codes, v);
    // An edge to an unknown node fails silently, unlike the two limits.
    EXPECT_EQ(unknown.rc, 1);
    EXPECT_EQ(unknown.printed, "");
    EXPECT_EQ(Wolp_Profile_Outline()->lineCount, 0);
    EXPECT_EQ(read_block(" x\n", codes, v).rc, 1);
    // Two nodes are announced, but the first row breaks off after two numbers.
    EXPECT_EQ(read_block(" 1\n 'X'\n 2\n 1 0\n", codes, v).rc, 1);
    int32_t status = 3;
    // Even with no file the status is cleared and the name falls back to the placeholder.
    EXPECT_EQ(Read_Wolp_Profile_Block(nullptr, nullptr, nullptr, nullptr, &status), 1);
    EXPECT_EQ(status, 0);
    EXPECT_STREQ(Wolp_Profile_Outline()->name, " ?????");
}

TEST(WolpBlock, NamesAreCutAndUnclosedNamesRunToTheLineEnd) {
    std::vector<int32_t> codes;
    std::vector<std::array<double, 9>> v;
    const std::string rest = nodes_text(2) + " 1\n 1 1 2 1\n";
    // The 30 characters are cut to 27.
    ASSERT_EQ(read_block(" 1\n '123456789012345678901234567890'\n" + rest, codes, v).rc, 0);
    EXPECT_STREQ(Wolp_Profile_Outline()->name, "123456789012345678901234567");
    // Without a closing quote the newline becomes part of the name; without an opening one the
    // placeholder stays.
    ASSERT_EQ(read_block(" 1\n 'open name\n" + rest, codes, v).rc, 0);
    EXPECT_STREQ(Wolp_Profile_Outline()->name, "open name\n");
    ASSERT_EQ(read_block(" 1\n no name\n" + rest, codes, v).rc, 0);
    EXPECT_STREQ(Wolp_Profile_Outline()->name, " ?????");
}

TEST(WolpBlock, DetailsOnlyWithTheModellerAndTwoNumbers) {
    install_modeller();
    std::vector<int32_t> codes;
    std::vector<std::array<double, 9>> v;
    const std::string head = nodes_text(4) + " 3\n 1 1 2 1\n 2 2 3 1\n 3 3 4 1\n";
    // k = 4 > m = 3: three detail lines, the fourth is taken as the last line (flags 24 ...).
    ASSERT_EQ(read_block(" 1 1\n 'D'\n" + head + DETAILS, codes, v).rc, 0);
    EXPECT_EQ(codes[0], 21);
    EXPECT_EQ(codes[2], 23);
    // First value of row 22; the next check reads the last value of row 21.
    EXPECT_EQ(v[1][0], 9);
    EXPECT_EQ(v[0][8], 9);
    // One number on the first line: no detail part though the modeller is there.
    ASSERT_EQ(read_block(" 1\n 'D'\n" + head + DETAILS, codes, v).rc, 0);
    EXPECT_EQ(codes[0], 0);
    // Extra values.
    const struct {
        // The flags come first, then their values: 4 takes one value, while 44 = 4 + 8 + 32 takes
        // one for A, one for B and six for C. Flag 32 with only five values is incomplete, so the
        // flags fall back to 0 without an error.
        const char* last;
        int flags;
        double A;
    } extras[] = {{" 0\n", 0, 0}, {" 4 2.5\n", 4, 2.5}, {" 32 1 2 3 4 5\n", 0, 0}, {" 44 1 2 3 4 5 6 7 8\n", 44, 1}};
    for (const auto& e : extras) {
        SCOPED_TRACE(e.last);
        // The 0 after the edges is an empty detail count, so the next line is read as the extras.
        ASSERT_EQ(read_block(" 1 1\n 'D'\n" + head + " 0\n" + e.last, codes, v).rc, 0);
        const Wolp_Outline* o = Wolp_Profile_Outline();
        EXPECT_EQ(o->extraFlags, e.flags);
        EXPECT_EQ(o->extraA, e.A);
        if (e.flags & WOLP_EXTRA_C) {
            EXPECT_EQ(o->extraB, 2);
            EXPECT_EQ(o->extraC[0], 3);
            EXPECT_EQ(o->extraC[5], 8);
        }
    }
    // A detail row with two of its nine values fails the block, whereas incomplete extras are
    // merely dropped.
    EXPECT_EQ(read_block(" 1 1\n 'D'\n" + head + " 1\n 21 0 0 0 1 2\n 0\n", codes, v).rc, 1);
}

} // namespace
