// The file handle table: slots, closing, whole reads and writes, seeks, refused handles.
#include "talmurix/objects/tlx_filetab.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(FileTable, HandlesAndTransfers) {
    const std::string dir = testing::TempDir() + "/filetab";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/data.bin";
    // Every operation before the first open fails; so does every refused handle.
    char byte = 0;
    EXPECT_EQ(File_Close(0), -1);
    const int32_t w = File_Create(path.c_str());
    ASSERT_GE(w, 0);
    std::vector<char> data(20000);
    // The pattern repeats after 256 bytes, because 7 and 256 share no factor; neighbouring bytes
    // always differ, so a shifted transfer shows up.
    for (size_t i = 0; i < data.size(); ++i) data[i] = char(i * 7);
    EXPECT_EQ(File_Write_All(w, data.data(), 20000), 20000);
    EXPECT_EQ(File_Close(w), 0);
    EXPECT_EQ(File_Close(w), -1);  // twice

    const int32_t r = File_Open(path.c_str(), 0);
    ASSERT_GE(r, 0);
    std::vector<char> back(40000);
    // Asking for 40000 bytes of a 20000 byte file gives the short count, not an error.
    EXPECT_EQ(File_Read_All(r, back.data(), 40000), 20000);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), back.begin()));
    EXPECT_EQ(File_Seek(r, 100, 0), 100);
    EXPECT_EQ(File_Read(r, &byte, 1), 1);
    EXPECT_EQ(byte, data[100]);
    // Origin 2 counts from the end: 20000 - 10 = 19990. Origin 3 is refused.
    EXPECT_EQ(File_Seek(r, -10, 2), 19990);
    EXPECT_EQ(File_Seek(r, 0, 3), -1);
    EXPECT_EQ(File_Read_All(r, back.data(), 0), 0);

    // Valid handles run from 0 to 19, so -1 and 20 are the nearest values outside.
    for (int32_t h : {-1, -20, 20, 100}) {
        EXPECT_EQ(File_Close(h), -1) << h;
        EXPECT_EQ(File_Read(h, &byte, 1), -1) << h;
        EXPECT_EQ(File_Write_All(h, &byte, 1), -1) << h;
        EXPECT_EQ(File_Seek(h, 0, 0), -1) << h;
        EXPECT_EQ(File_Flush(h), -1) << h;
    }
    EXPECT_EQ(File_Open(path.c_str(), 3), -1);
    EXPECT_EQ(File_Open(path.c_str(), -1), -1);
    EXPECT_EQ(File_Open((dir + "/missing.bin").c_str(), 0), -1);

    // 20 slots: the 21st open fails; a closed slot is taken again first.
    std::vector<int32_t> open{r};
    // The handle r already holds one slot, so 19 more opens fill the table.
    while (int32_t(open.size()) < File_Table_Size) {
        const int32_t h = File_Open(path.c_str(), 0);
        ASSERT_GE(h, 0);
        open.push_back(h);
    }
    EXPECT_EQ(File_Open(path.c_str(), 0), -1);
    // Slot 3 is now the only free one, which makes the next handle predictable.
    EXPECT_EQ(File_Close(3), 0);
    EXPECT_EQ(File_Open(path.c_str(), 0), 3);
    char buffer[512];
    EXPECT_EQ(File_Set_Buffer(3, buffer, sizeof buffer), 0);
    // Each close must succeed, which proves all 20 slots were in use. It also ends the use of the
    // local buffer by handle 3 before that buffer goes out of scope.
    for (int32_t h = 0; h < File_Table_Size; ++h) EXPECT_EQ(File_Close(h), 0) << h;
}

} // namespace
