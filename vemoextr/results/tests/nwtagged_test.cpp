// Tagged block files: tag lines of both instances, the one open block across files, copies of
// a key's blocks in file order, the close rules and the one-pass index of the final copies.
#include "vemoextr/results/nwtagged.h"

#include "workfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string text_of(FILE* f) {
    std::fflush(f);
    long at = std::ftell(f);
    std::rewind(f);
    std::string s;
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fseek(f, at, SEEK_SET);
    return s;
}

struct Tagged : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char tmpl[] = "/tmp/tagged_XXXXXX";
        dir = mkdtemp(tmpl);
        Set_Work_Folder((dir + "/W").c_str());
        Set_Tagged_Detail_Flags(0);
    }
    void TearDown() override {
        Discard_Nwdp_File();
        Discard_Nwep_File();
        Set_Tagged_Detail_Flags(0);
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
    }
    bool has(const char* name) const { return std::filesystem::exists(dir + "/W" + name); }
};

TEST_F(Tagged, KeyTextsOfBothInstances) {
    EXPECT_STREQ(Format_Block_Key(12, 3, 100, 1), "#{000012-03-0100");
    EXPECT_STREQ(Format_Block_Key(12, 3, 100, 2), "#}000012-03-0100");
    EXPECT_STREQ(Format_Block_Key(-3, 3, 100, 1), "#{-000003-03-0100");
    EXPECT_STREQ(Format_Block_Key(12, 3, 100, 0), "000012");
    EXPECT_STREQ(Format_Block_Key(12, 3, 100, 7), "#?000012-03-0100");
    EXPECT_STREQ(Tagged_Key_Text(12, 3, 100, 1), "#{000012-03-0100");
    EXPECT_STREQ(Tagged_Key_Text(-3, 3, 100, 1), "#{******-03-0100");
    EXPECT_STREQ(Tagged_Key_Text(-3, 3, 100, 2), "#}******-03-0100");
    EXPECT_STREQ(Tagged_Key_Text(-3, 0, 101, 0), "******");
}

TEST_F(Tagged, OpeningAnotherKindClosesTheOpenBlockFirst) {
    FILE* f = Open_Nwdp_File(nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Open_Nwdp_Block(5, 1, 100), 1);
    std::fputs("a\n", f);
    EXPECT_EQ(Open_Nwdp_Block(5, 1, 100), 1);  // the same block: nothing written
    EXPECT_EQ(Open_Nwdp_Block(5, 1, 101), 1);
    std::fputs("b\n", f);
    EXPECT_EQ(Close_Nwdp_Block(), 1);
    EXPECT_EQ(Close_Nwdp_Block(), 1);  // none open: nothing written
    EXPECT_EQ(text_of(f), "#{000005-01-0100\na\n#}000005-01-0100\n#{000005-01-0101\nb\n"
                          "#}000005-01-0101\n");
}

TEST_F(Tagged, ABlockInASideFileClosesTheOneInTheInstanceFile) {
    FILE* f = Open_Nwep_File(nullptr);
    ASSERT_NE(f, nullptr);
    FILE* side = std::tmpfile();
    EXPECT_EQ(Open_Tagged_Block_Default(-3, 0, 100), 1);
    EXPECT_EQ(Open_Tagged_Block(side, 7, 0, 101), 1);
    std::fputs("side\n", side);
    EXPECT_EQ(Close_Tagged_Block(f), 1);  // the end tag goes to the file that holds the block
    EXPECT_EQ(text_of(f), "#{******-00-0100\n#}******-00-0100\n");
    EXPECT_EQ(text_of(side), "#{000007-00-0101\nside\n#}000007-00-0101\n");
    // A negative part number only closes the open block.
    EXPECT_EQ(Open_Tagged_Block(f, 1, 0, 100), 1);
    EXPECT_EQ(Open_Tagged_Block(f, 1, -1, 100), 0);
    EXPECT_EQ(Close_Tagged_Block(f), 1);
    EXPECT_EQ(text_of(f), "#{******-00-0100\n#}******-00-0100\n#{000001-00-0100\n"
                          "#}000001-00-0100\n");
    // The side file is appended to the instance file with a prefix.
    EXPECT_EQ(Copy_Tagged_File(side, "> "), 1);
    EXPECT_NE(text_of(f).find("> #{000007-00-0101\n> side\n"), std::string::npos);
    std::fclose(side);
    EXPECT_EQ(Open_Tagged_Block(nullptr, 1, 0, 100), 0);
    EXPECT_EQ(Close_Tagged_Block(nullptr), 0);
}

TEST_F(Tagged, AKeyInThreeBlocksCopiesTheirContentsInFileOrder) {
    FILE* f = Open_Nwdp_File(nullptr);
    ASSERT_NE(f, nullptr);
    const std::string longline(250, 'x');
    int n = 0;
    for (int object : {4, 9, 4, 2, 4}) {
        Open_Nwdp_Block(object, 0, 100);
        std::fprintf(f, "line %d of %d\n", n++, object);
        if (n == 3) std::fprintf(f, "%s\n", longline.c_str());
    }
    Open_Nwdp_Block(8, 0, 100);
    std::fputs("open to the end\n", f);
    std::fflush(f);
    const std::string expected = "line 0 of 4\nline 2 of 4\n" + longline + "\nline 4 of 4\n";
    for (bool indexed : {false, true}) {
        FILE* out = std::tmpfile();
        Tagged_Block_Index* index = indexed ? Index_Tagged_Blocks(f, 1) : nullptr;
        auto copy = [&](int object) {
            return indexed ? Copy_Indexed_Blocks(index, f, out, object, 0, 100)
                           : Copy_Nwdp_Block_Default(out, object, 0, 100);
        };
        EXPECT_EQ(copy(4), 1);
        EXPECT_EQ(text_of(out), expected) << indexed;
        EXPECT_EQ(copy(5), 1);  // no such key: nothing
        EXPECT_EQ(text_of(out), expected) << indexed;
        EXPECT_EQ(copy(8), 1);  // missing end tag: to the end of the file
        EXPECT_EQ(text_of(out), expected + "open to the end\n") << indexed;
        Free_Tagged_Block_Index(index);
        std::fclose(out);
    }
    EXPECT_EQ(Copy_Nwdp_Block(nullptr, stdout, 4, 0, 100), 0);
}

TEST_F(Tagged, CloseRulesFollowTheDetailFlags) {
    ASSERT_NE(Open_Nwep_File(nullptr), nullptr);
    Open_Tagged_Block_Default(1, 0, 100);
    Close_Nwep_File();
    EXPECT_FALSE(has("NWEP.TMP"));
    EXPECT_EQ(Get_Nwep_File(), nullptr);

    // First pass of a cracked-state run keeps NWDP.TMP, the second appends to it.
    Set_Tagged_Detail_Flags(0x1A);
    FILE* f = Open_Nwdp_File(nullptr);
    ASSERT_NE(f, nullptr);
    Open_Nwdp_Block(1, 0, 100);
    std::fputs("pass 1\n", f);
    Close_Nwdp_File();
    EXPECT_TRUE(has("NWDP.TMP"));
    Set_Tagged_Detail_Flags(0x21);
    f = Open_Nwdp_File(nullptr);
    ASSERT_NE(f, nullptr);
    Open_Nwdp_Block(2, 0, 100);
    std::fputs("pass 2\n", f);
    Close_Nwdp_File();
    EXPECT_FALSE(has("NWDP.TMP"));
    Set_Tagged_Detail_Flags(0x10);
    f = Open_Nwdp_File(nullptr);
    Close_Nwdp_File();
    EXPECT_EQ(slurp(dir + "/WNWDP.TMP"), "");
}

TEST_F(Tagged, ReopeningAnOpenFileKeepsItsBlockAndMovesToTheEnd) {
    FILE* f = Open_Nwdp_File(nullptr);
    Open_Nwdp_Block(3, 0, 100);
    std::fputs("x\n", f);
    std::rewind(f);
    EXPECT_EQ(Open_Nwdp_File("w+"), f);
    EXPECT_EQ(Open_Nwdp_Block(3, 0, 100), 1);
    Discard_Nwdp_File();  // no end tag written
    EXPECT_EQ(Get_Nwdp_File(), nullptr);
    EXPECT_FALSE(has("NWDP.TMP"));
}

} // namespace
