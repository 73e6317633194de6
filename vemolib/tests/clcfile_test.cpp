// Element data file: layout on disk, item round trips in both modes, and refusal of broken files.
#include "clcfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "workfile.h"

namespace {

std::vector<std::string> reported;
void record(const char* op) {
    reported.push_back(op);
}

struct Clc : ::testing::Test {
    std::string dir, old;
    void SetUp() override {
        char tmpl[] = "/tmp/clcfile_XXXXXX";
        dir = mkdtemp(tmpl);
        char buf[4096];
        old = getcwd(buf, sizeof buf);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        Set_Work_Folder("ABCD");
        reported.clear();
        Clc_Set_Message(record);
    }
    void TearDown() override {
        Clc_Close();
        Clc_Set_Message(nullptr);
        Set_Work_Folder(nullptr);
        ASSERT_EQ(chdir(old.c_str()), 0);
        std::string cmd = "rm -rf " + dir;
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
};

std::vector<unsigned char> bytes_of(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
void write_bytes(const std::string& path, const std::vector<unsigned char>& b) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}
int32_t word(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<int32_t>(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 |
                                uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}
void set_word(std::vector<unsigned char>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(uint32_t(v) >> (8 * i));
}

TEST_F(Clc, SixEmptyGroupsGiveA116ByteFile) {
    ClcGroupEntry t[6];
    int fixed[6] = {12, 4, 4, 4, 0, 16};
    for (int i = 0; i < 6; ++i)
        t[i] = {i + 1, 0, fixed[i], 0};
    ASSERT_EQ(Clc_Create(6, t), 1);
    Clc_Close();
    auto b = bytes_of("ABCDXELE.CLC");
    ASSERT_EQ(b.size(), 116u);
    EXPECT_EQ(std::memcmp(b.data(), "CLC\0", 4), 0);
    EXPECT_EQ(word(b, 4), 1);
    EXPECT_EQ(word(b, 8), 116);
    EXPECT_EQ(word(b, 12), 6);
    EXPECT_EQ(word(b, 16), 20);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(word(b, 20 + 16 * i), i + 1);
        EXPECT_EQ(word(b, 20 + 16 * i + 8), fixed[i]);
        EXPECT_EQ(word(b, 20 + 16 * i + 12), 116);
    }
    ASSERT_EQ(Clc_Open(), 1);
    ASSERT_NE(Clc_Find_Group(6), nullptr);
    EXPECT_EQ(Clc_Find_Group(6)->count, 0);
    EXPECT_EQ(Clc_Find_Group(7), nullptr);
    EXPECT_TRUE(reported.empty());
}

TEST_F(Clc, AreaOffsetsAndItemsRoundTrip) {
    ClcGroupEntry t[2] = {{7, 3, 4, 0}, {9, 2, 0, 0}};
    ASSERT_EQ(Clc_Create(2, t), 1);
    // a fresh item: zero fixed part, no variable part
    ClcItem r{};
    ASSERT_EQ(Clc_Read(7, 2, 3, &r), 1);
    EXPECT_EQ(r.fixed_len, 4);
    EXPECT_EQ(r.var, nullptr);
    EXPECT_EQ(
        word(std::vector<unsigned char>((unsigned char*)r.fixed, (unsigned char*)r.fixed + 4), 0),
        0);

    int32_t v = 0x12345678;
    int32_t longer[2] = {0x11111111, 0x22222222};
    ClcItem w{7, 2, &v, nullptr, 4, 0};
    ASSERT_EQ(Clc_Write(1, &w), 1);
    ClcItem w3{7, 3, longer, nullptr, 8, 0}; // cut to the group's 4 bytes
    ASSERT_EQ(Clc_Write(1, &w3), 1);
    char first[] = "first", second[] = "second!";
    ClcItem var{9, 1, nullptr, first, 0, 5};
    ASSERT_EQ(Clc_Write(2, &var), 1);
    var.var = second;
    var.var_len = 7;
    ASSERT_EQ(Clc_Write(2, &var), 1);
    ASSERT_EQ(Clc_Read(9, 1, 2, &r), 1);
    ASSERT_EQ(r.var_len, 7);
    EXPECT_EQ(std::string(static_cast<char*>(r.var), 7), "second!");
    Clc_Close();

    auto b = bytes_of("ABCDXELE.CLC");
    EXPECT_EQ(word(b, 20 + 12), 52);
    EXPECT_EQ(word(b, 36 + 12), 100);
    ASSERT_EQ(b.size(), 124u + 5 + 7); // both copies of the variable part stay
    EXPECT_EQ(word(b, 8), int32_t(b.size()));
    EXPECT_EQ(word(b, 100 + 4), 124 + 5); // the header names the second copy

    ASSERT_EQ(Clc_Open(), 1);
    ASSERT_EQ(Clc_Read(7, 2, 3, &r), 1);
    EXPECT_EQ(*static_cast<int32_t*>(r.fixed), 0x12345678);
    ASSERT_EQ(Clc_Read(7, 3, 1, &r), 1);
    EXPECT_EQ(*static_cast<int32_t*>(r.fixed), 0x11111111);
    ASSERT_EQ(Clc_Read(9, 1, 1, &r), 1);
    EXPECT_EQ(std::string(static_cast<char*>(r.var), size_t(r.var_len)), "second!");
    ASSERT_EQ(Clc_Read(9, 2, 1, &r), 1);
    EXPECT_EQ(r.var, nullptr);
    EXPECT_TRUE(reported.empty());
}

TEST_F(Clc, BadItemOrGroupFailsAndCloses) {
    struct Case {
        bool write;
        int32_t group, number;
        const char* op;
    } cases[] = {
        {false, 1, 0, CLC_OP_READ}, {false, 1, 4, CLC_OP_READ}, {false, 5, 1, CLC_OP_READ},
        {true, 1, 0, CLC_OP_WRITE}, {true, 1, 4, CLC_OP_WRITE}, {true, 5, 1, CLC_OP_WRITE},
    };
    for (const Case& c : cases) {
        ClcGroupEntry t[1] = {{1, 3, 12, 0}};
        ASSERT_EQ(Clc_Create(1, t), 1);
        reported.clear();
        ClcItem it{c.group, c.number, nullptr, nullptr, 0, 0};
        int32_t rc = c.write ? Clc_Write(1, &it) : Clc_Read(c.group, c.number, 1, &it);
        EXPECT_EQ(rc, 0);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0], c.op);
        EXPECT_EQ(Clc_Is_Open(), 0);
        // the interrupted writer leaves size 0: the file is refused afterwards
        reported.clear();
        EXPECT_EQ(Clc_Open(), 0);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0], CLC_OP_OPEN);
    }
}

TEST_F(Clc, ItemValueFlagsOfGroupOne) {
    ClcGroupEntry t[1] = {{1, 2, 12, 0}};
    ASSERT_EQ(Clc_Create(1, t), 1);
    int32_t fixed[3] = {0, 0, (1 << 20) | (1 << 22) | 5};
    ClcItem w{1, 1, fixed, nullptr, 12, 0};
    ASSERT_EQ(Clc_Write(1, &w), 1);
    Clc_Close();
    ASSERT_EQ(Clc_Open(), 1);
    int32_t n = 1, count = 4, values[4];
    EXPECT_EQ(Clc_Get_Item_Value(&n), fixed[2]);
    Clc_Get_Item_Values(&n, values, &count);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 1);
    EXPECT_EQ(values[2], 0);
    EXPECT_EQ(values[3], 1);
}

// Damaged copies of a good file: each is refused at open with the open message, never read.
TEST_F(Clc, DamagedFilesAreRefused) {
    ClcGroupEntry t[2] = {{1, 3, 12, 0}, {2, 2, 4, 0}};
    ASSERT_EQ(Clc_Create(2, t), 1);
    char text[] = "abcdefgh";
    ClcItem var{2, 2, nullptr, text, 0, 8};
    ASSERT_EQ(Clc_Write(2, &var), 1);
    Clc_Close();
    const auto good = bytes_of("ABCDXELE.CLC");
    ASSERT_EQ(Clc_Open(), 1);
    Clc_Close();

    struct Case {
        const char* what;
        void (*damage)(std::vector<unsigned char>&);
    } cases[] = {
        {"truncated in the areas", [](std::vector<unsigned char>& b) { b.resize(70); }},
        {"truncated header", [](std::vector<unsigned char>& b) { b.resize(10); }},
        {"empty", [](std::vector<unsigned char>& b) { b.clear(); }},
        {"truncated variable part", [](std::vector<unsigned char>& b) { b.erase(b.end() - 3, b.end()); }},
        {"wrong magic", [](std::vector<unsigned char>& b) { b[0] = 'X'; }},
        {"wrong version", [](std::vector<unsigned char>& b) { set_word(b, 4, 2); }},
        {"size larger than the file",
         [](std::vector<unsigned char>& b) { set_word(b, 8, 100000); }},
        {"size 0 of an interrupted writer",
         [](std::vector<unsigned char>& b) { set_word(b, 8, 0); }},
        {"huge group count", [](std::vector<unsigned char>& b) { set_word(b, 12, 0x7fffffff); }},
        {"table offset out of the file",
         [](std::vector<unsigned char>& b) { set_word(b, 16, 1 << 30); }},
        {"area offset out of the file",
         [](std::vector<unsigned char>& b) { set_word(b, 20 + 12, 1 << 30); }},
        {"negative item count", [](std::vector<unsigned char>& b) { set_word(b, 20 + 4, -5); }},
        {"item count beyond the file",
         [](std::vector<unsigned char>& b) { set_word(b, 20 + 4, 1 << 24); }},
        {"variable offset out of the file",
         [](std::vector<unsigned char>& b) {
             set_word(b, size_t(word(b, 36 + 12)) + 16 + 4, 1 << 30);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = good;
        c.damage(b);
        write_bytes("ABCDXELE.CLC", b);
        reported.clear();
        EXPECT_EQ(Clc_Open(), 0);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0], CLC_OP_OPEN);
        EXPECT_EQ(Clc_Is_Open(), 0);
    }
    std::remove("ABCDXELE.CLC");
    reported.clear();
    EXPECT_EQ(Clc_Open(), 0);
    EXPECT_EQ(reported.size(), 1u);
}

} // namespace
