/*
 * Checks file access by byte offset through one table of twenty slots that the whole process
 * shares. The first two tests call the slot functions with plain values: an open gives a slot
 * number, which reads, writes and seeks use until the close frees it. The third goes through entry
 * points that take numbers by address and texts with a separate length, and also covers program
 * arguments, environment and date. Vemo_Set_Args must come before ARGGET and GETFIL, which answer
 * from the list it was given.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "vemolib.h"

namespace {

std::string Temp_Dir() {
    std::string templ = testing::TempDir() + "directXXXXXX";
    const char* d = mkdtemp(templ.data());
    return d ? std::string(d) : std::string();
}

TEST(Direct, SlotsWriteReadSeek) {
    std::string d = Temp_Dir();
    std::string f = d + "/RES.ERG";
    int32_t s = Direct_Open(f.c_str(), 2);
    ASSERT_GE(s, 0);
    double rec[3] = {1.5, -2.0, 3.25};
    EXPECT_EQ(Direct_Seek(s, 48, 0), 48); // slot 3 of 16-byte records... past the end
    // The write begins behind the end of an empty file, so the size becomes 48 + 24 = 72.
    EXPECT_EQ(Direct_Write(s, rec, sizeof rec), int64_t(sizeof rec));
    EXPECT_EQ(Direct_Seek(s, 0, 2), 72);
    EXPECT_EQ(Direct_Seek(s, 0, 3), -1);
    // 48 + 8 is the place of the second number, -2.0.
    EXPECT_EQ(Direct_Seek(s, 56, 0), 56);
    double back = 0;
    EXPECT_EQ(Direct_Read(s, &back, 8), 8);
    EXPECT_EQ(back, -2.0);
    EXPECT_EQ(Direct_Seek(s, 0, 2), 72);
    EXPECT_EQ(Direct_Read(s, &back, 8), 0); // end of file is 0, not -1
    EXPECT_EQ(Direct_Flush(s), 0);
    EXPECT_EQ(Direct_Close(s), 0);
    EXPECT_EQ(Direct_Close(s), -1);
    EXPECT_EQ(Direct_Read(s, &back, 8), -1);
    EXPECT_EQ(Direct_Read(-1, &back, 8), -1);
    EXPECT_EQ(Direct_Write(20, &back, 8), -1);
    EXPECT_EQ(Direct_Open((d + "/missing").c_str(), 0), -1);
    EXPECT_EQ(Direct_Open(f.c_str(), 7), -1);
    // Mode 1 starts the file anew; case-insensitive lookup of the existing name.
    s = Direct_Open((d + "/res.erg").c_str(), 1);
    ASSERT_GE(s, 0);
    EXPECT_EQ(Direct_Seek(s, 0, 2), 0);
    EXPECT_EQ(Direct_Close(s), 0);
}

TEST(Direct, TableOfTwentyAndReuse) {
    std::string d = Temp_Dir();
    int32_t slots[20];
    for (int i = 0; i < 20; ++i) {
        slots[i] = Direct_Create((d + "/f" + std::to_string(i)).c_str());
        // Slots are given out from 0 upward, so this holds only if earlier tests in the process
        // closed theirs.
        ASSERT_EQ(slots[i], i);
    }
    EXPECT_EQ(Direct_Open((d + "/x").c_str(), 2), -1);
    EXPECT_EQ(Direct_Close(4), 0);
    EXPECT_EQ(Direct_Open((d + "/x").c_str(), 2), 4);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Direct_Close(i), 0);
}

TEST(Direct, ByReferenceEntryPoints) {
    std::string d = Temp_Dir();
    // The blanks on both sides count in the passed length; the calls must strip them to reach the
    // file.
    std::string name = "  " + d + "/ABCD.BIN" + "      ";
    int16_t mode = 2;
    int16_t slot = int16_t(FOPEND(name.data(), &mode, int32_t(name.size())));
    ASSERT_GE(slot, 0);
    int32_t v = 42, n4 = 4;
    EXPECT_EQ(FWRITB(&slot, &v, &n4), 4);
    int32_t zero = 0;
    int16_t start = 0;
    EXPECT_EQ(FSEEK(&slot, &zero, &start), 0);
    int32_t r = 0;
    // FREADW takes a 16-bit count where FWRITB takes a 32-bit one, so the variables behind the
    // pointers must differ in width.
    int16_t n2 = 4;
    EXPECT_EQ(FREADW(&slot, &r, &n2), 4);
    EXPECT_EQ(r, 42);
    EXPECT_EQ(FFLUSD(&slot), 0);
    EXPECT_EQ(FNOP16(&slot, &r, &n2), 0);
    EXPECT_EQ(FCLOSD(&slot), 0);
    EXPECT_EQ(FEXIST(name.data(), int32_t(name.size())), 1);
    EXPECT_EQ(FDELET(name.data(), int32_t(name.size())), 0);
    EXPECT_EQ(FEXIST(name.data(), int32_t(name.size())), 0);
    EXPECT_EQ(FDELET(name.data(), int32_t(name.size())), -1);
    std::string blanks(10, ' ');
    EXPECT_EQ(FOPEND(blanks.data(), &mode, 10), -1);
    std::string longname(300, 'a');
    EXPECT_EQ(FOPEND(longname.data(), &mode, 300), -1);

    char* argv[] = {const_cast<char*>("prog"), const_cast<char*>("ABCDXXUV.000"),
                    const_cast<char*>("123456789012345678901234567890")};
    Vemo_Set_Args(3, argv);
    char buf[25];
    int16_t len = 0, i1 = 1, i2 = 2, i0 = 0, im = -1;
    EXPECT_EQ(ARGGET(&i1, buf, &len, 25), 12);
    EXPECT_EQ(len, 12);
    EXPECT_EQ(std::string(buf, 25), "ABCDXXUV.000" + std::string(13, ' '));
    EXPECT_EQ(ARGGET(&i2, buf, &len, 25), -1); // longer than the buffer
    // Index 0 answers 0, not the length of the program name.
    EXPECT_EQ(ARGGET(&i0, buf, &len, 25), 0);
    EXPECT_EQ(ARGGET(&im, buf, &len, 25), -1);
    int16_t i5 = 5;
    EXPECT_EQ(ARGGET(&i5, buf, &len, 25), -1);

    char val[8];
    unsetenv("VEMO_NOT_SET");
    // 14 counts the name with its two blanks, 8 is the size of val. An unset variable gives 0 and
    // a field of blanks.
    EXPECT_EQ(ENVGET("VEMO_NOT_SET  ", val, 14, 8), 0);
    EXPECT_EQ(std::string(val, 8), std::string(8, ' '));
    setenv("VEMO_SET", "abcdefghij", 1);
    // Ten characters are cut to 8 here, while ARGGET refuses an argument that is too long.
    EXPECT_EQ(ENVGET("VEMO_SET", val, 8, 8), 8);
    EXPECT_EQ(std::string(val, 8), "abcdefgh");
    EXPECT_EQ(LENTRM("ab  ", 4), 2);
    EXPECT_EQ(LENTRM("    ", 4), 0);
    int16_t y = 0, m = 0, dd = 0;
    DATE3(&y, &m, &dd);
    EXPECT_GE(y, 2024);
    EXPECT_GE(m, 1);
    EXPECT_LE(m, 12);
    EXPECT_GE(dd, 1);
    int32_t u = 6;
    EXPECT_EQ(UFLUSH(&u), 0);
}

TEST(Direct, GetfilReturnsNameWithoutTestForNegativeIndex) {
    char* argv[] = {const_cast<char*>("prog"), const_cast<char*>("A"),
                    const_cast<char*>("nofile.dat")};
    Vemo_Set_Args(3, argv);
    char name[25];
    int32_t n = -2, len = 0;
    // Index -2 takes argument 2 and skips the test for the file, which does not exist here; 1 and
    // 25 are the lengths of the two texts.
    EXPECT_EQ(GETFIL("X", &n, name, &len, 1, 25), 10);
    EXPECT_EQ(len, 10);
    EXPECT_EQ(std::string(name, 10), "nofile.dat");
}

} // namespace
