// The surface design-option block in the model file: the values of a block of every version
// are carried through a read and a write, new blocks are written as defaults.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kwint/btnkwint2/fwbemops.h"

namespace {

std::string Write_Text(const Faltwerk_BemeOps* b, int number) {
    char buffer[8192] = {};
    FILE* f = fmemopen(buffer, sizeof buffer - 1, "w");
    EXPECT_EQ(Write_Faltwerk_BemeOps(b, number, f), 1);
    std::fclose(f);
    return buffer;
}

Faltwerk_BemeOps* Read_Text(const std::string& text, int* number = nullptr) {
    FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    int n = -1;
    Faltwerk_BemeOps* b = Read_Faltwerk_BemeOps(&n, f);
    std::fclose(f);
    if (number) *number = n;
    return b;
}

// A version-42 block in the writer's lines, each value its own number.
std::string Block_42(int number) {
    const int lines[29] = {17, 11, 13, 5, 18, 6, 4, 23, 5, 18, 6, 3, 20, 4, 17,
                           5,  11, 3,  3, 2, 6,  6, 2,  10, 5, 5, 2, 4, 1};
    std::string s = std::to_string(number) + " 42";
    int value = 0;
    for (int l = 0; l < 29; ++l) {
        s += l == 0 ? " " : l < 17 ? "    " : "";
        for (int k = 0; k < lines[l]; ++k)
            s += (k ? " " : "") + std::to_string(++value) + ".500000";
        s += "\n";
    }
    return s;
}

} // namespace

TEST(SurfaceDesignOptions, AVersion42BlockIsWrittenBackByteForByte) {
    // 237 numbers in the 29 lines of the block, the position number and the version among them.
    EXPECT_EQ(Faltwerk_BemeOps_Values(42), 235);
    const std::string text = Block_42(7);
    int number = 0;
    Faltwerk_BemeOps* b = Read_Text(text, &number);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(b->Design_Position, 2); // "2.500000" as an integer
    EXPECT_EQ(b->Axis_Distance_Neg_1, 4.5);
    EXPECT_EQ(Write_Text(b, 7), text);
    // A changed head value reaches the block, the rest stays.
    b->Axis_Distance_Pos_2 = 3.25;
    const std::string changed = Write_Text(b, 7);
    EXPECT_NE(changed.find(" 6.500000 3.250000 8.500000"), std::string::npos) << changed;
    Faltwerk_BemeOps copy;
    Copy_Faltwerk_BemeOps(b, &copy);
    EXPECT_EQ(Write_Text(&copy, 7), changed);
    Free_Faltwerk_BemeOps(b);
}

TEST(SurfaceDesignOptions, BlocksThatCannotBeReadAndNewBlocks) {
    const std::string text = Block_42(3);
    for (const std::string& bad :
         {text.substr(0, text.size() - 12), std::string("3 43 1 2 3\n"), std::string("3\n"),
          text.substr(0, 40) + " x " + text.substr(40)})
        EXPECT_EQ(Read_Text(bad), nullptr) << bad.substr(0, 60);
    // Version -1: the defaults, nothing more read; a new block is written so.
    Faltwerk_BemeOps* d = Read_Text("5 -1\n");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Design_Position, 1);
    EXPECT_EQ(Write_Text(d, 5), "5 -1\n");
    Free_Faltwerk_BemeOps(d);
    // An older version reads as many values as it holds and is written back with them.
    for (int v : {0, 16, 33, 41}) {
        std::string old = "2 " + std::to_string(v);
        for (int k = 0; k < Faltwerk_BemeOps_Values(v); ++k)
            old += " " + std::to_string(k % 7);
        old += "\n";
        Faltwerk_BemeOps* b = Read_Text(old + "9 42\n");
        ASSERT_NE(b, nullptr) << v;
        Faltwerk_BemeOps* again = Read_Text(Write_Text(b, 2));
        ASSERT_NE(again, nullptr) << v;
        EXPECT_EQ(again->tokens, b->tokens);
        EXPECT_EQ(again->version, v);
        Free_Faltwerk_BemeOps(again);
        Free_Faltwerk_BemeOps(b);
    }
    EXPECT_LT(Faltwerk_BemeOps_Values(0), Faltwerk_BemeOps_Values(16));
}
