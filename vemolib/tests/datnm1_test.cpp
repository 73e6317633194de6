// Record files of F.DAT/F.DIR pairs: bytes on disk, growth, truncation, slot limits.
#include "datnm1.h"
#include "vemolib.h"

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

namespace {

// Gives each test a fresh current folder, because the record files are named without a path.
struct In_Temp_Folder : ::testing::Test {
    std::string dir, old;
    void SetUp() override {
        char tmpl[] = "/tmp/datnm1_XXXXXX";
        dir = mkdtemp(tmpl);
        char buf[4096];
        old = getcwd(buf, sizeof buf);
        ASSERT_EQ(chdir(dir.c_str()), 0);
    }
    void TearDown() override {
        // Leave the folder before it is deleted; if this fails, the assertion returns and nothing
        // is removed.
        ASSERT_EQ(chdir(old.c_str()), 0);
        std::string cmd = "rm -rf " + dir;
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
};

std::vector<unsigned char> bytes_of(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Builds the value from the low byte upward, whatever the byte order of the machine: hex 10 00 00
// 00 gives 16. The index is not checked, so b must hold at + 4 bytes.
int32_t word(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<int32_t>(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 |
                                uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}

// Creates the pair, then opens it with mode 2. A failed expectation here does not stop the test,
// so a caller that depends on the number asserts that it is at least 1.
int16_t open_new(const char* name) {
    int32_t len = static_cast<int32_t>(std::string(name).size());
    EXPECT_EQ(VFILE_CREATE(name, nullptr, len), 0);
    int32_t rw = 2;
    return static_cast<int16_t>(VFILE_OPEN(name, &rw, len));
}

// Writes one record at the current place and moves on to the next. The answer is the count of
// bytes stored, smaller than the size of data when an inner record cuts the write.
int32_t write(int16_t f, const std::string& data) {
    int32_t n = static_cast<int32_t>(data.size());
    return VFILE_WRITE(&f, data.data(), &n);
}

// Mode 0 counts n from the first record, 1 from the current one, 2 from the end. The answer is the
// new place, or -1 with the place unchanged. The record count itself is a valid place: a write
// there appends.
int32_t position(int16_t f, int32_t n, int32_t mode = 0) {
    return VFILE_POSITION(&f, &n, &mode);
}

using RecordFile = In_Temp_Folder;

TEST_F(RecordFile, NewFileHasHeaderOnly) {
    int16_t f = open_new("T1");
    ASSERT_GE(f, 1);
    EXPECT_EQ(VFILE_RECORD_COUNT(&f), 0);
    char buf[4];
    int32_t n = 4;
    EXPECT_EQ(VFILE_READ(&f, buf, &n), -1); // record 0 does not exist
    EXPECT_EQ(VFILE_CLOSE(&f), 0);
    auto dat = bytes_of("T1.DAT");
    auto dir = bytes_of("T1.DIR");
    EXPECT_EQ(dat, (std::vector<unsigned char>{'B', 'S', 'Q', 'F'}));
    // 16 bytes of header plus the start of record 0 make 20; each record adds 8 more, its tag and
    // the start of the next one.
    ASSERT_EQ(dir.size(), 20u);
    EXPECT_EQ(std::string(dir.begin(), dir.begin() + 4), "BSQF");
    EXPECT_EQ(word(dir, 4), 0);
    EXPECT_EQ(word(dir, 8), 4);
    EXPECT_EQ(word(dir, 12), 16);
    EXPECT_EQ(word(dir, 16), 4);
}

TEST_F(RecordFile, AppendGrowLastCutInner) {
    int16_t f = open_new("T2");
    // Twelve bytes append record 0 at offset 4: N = 1, end 16, start of record 1 = 16.
    EXPECT_EQ(write(f, "abcdefghijkl"), 12);
    // The index is read while the file is still open: a write must bring it up to date on disk
    // without waiting for the close.
    auto dir = bytes_of("T2.DIR");
    ASSERT_EQ(dir.size(), 28u);
    EXPECT_EQ(word(dir, 4), 1);
    EXPECT_EQ(word(dir, 8), 16);
    EXPECT_EQ(word(dir, 16), 4);
    EXPECT_EQ(word(dir, 24), 16);
    EXPECT_EQ(write(f, "XYZ"), 3); // record 1
    int32_t rec = 0, tag = 0x4a4b4c4d, got = 0;
    // The tag goes to record 0 although the place is already 2; it must outlast the overwrite of
    // that record and the growth of the next.
    EXPECT_EQ(VFILE_PUT_TAG(&f, &rec, &tag), 0);
    // An inner record never grows: the write is cut to its 12 bytes.
    EXPECT_EQ(position(f, 0), 0);
    EXPECT_EQ(write(f, "0123456789ABCDEF"), 12);
    EXPECT_EQ(VFILE_CURRENT(&f), 1);
    // The last record grows and moves the end.
    EXPECT_EQ(write(f, "lmnopq"), 6);
    EXPECT_EQ(VFILE_RECORD_COUNT(&f), 2);
    EXPECT_EQ(VFILE_END_OFFSET(&f), 22);
    EXPECT_EQ(VFILE_GET_TAG(&f, &rec, &got), 0);
    EXPECT_EQ(got, tag);
    EXPECT_EQ(VFILE_CLOSE(&f), 0);
    auto dat = bytes_of("T2.DAT");
    EXPECT_EQ(std::string(dat.begin(), dat.end()), "BSQF0123456789ABlmnopq");
    dir = bytes_of("T2.DIR");
    ASSERT_EQ(dir.size(), 36u);
    EXPECT_EQ(word(dir, 4), 2);
    EXPECT_EQ(word(dir, 8), 22);
    EXPECT_EQ(word(dir, 20), tag);
    EXPECT_EQ(word(dir, 24), 16);
    EXPECT_EQ(word(dir, 28), 0);
    EXPECT_EQ(word(dir, 32), 22);
}

// The three records of 2, 4 and 1 bytes start at 4, 6 and 10, with the end at 11.
TEST_F(RecordFile, PositionAndTruncate) {
    int16_t f = open_new("T3");
    for (const char* r : {"aa", "bbbb", "c"})
        write(f, r);
    EXPECT_EQ(position(f, 3), 3); // the end
    EXPECT_EQ(position(f, 4), -1);
    EXPECT_EQ(VFILE_CURRENT(&f), 3);
    EXPECT_EQ(position(f, -1, 2), 2);
    EXPECT_EQ(position(f, -1, 1), 1);
    int32_t len = 1;
    EXPECT_EQ(VFILE_RECORD_LENGTH(&f, &len), 4);
    char buf[8] = {};
    int32_t all = -1;
    EXPECT_EQ(VFILE_READ(&f, buf, &all), 4);
    EXPECT_EQ(std::string(buf, 4), "bbbb");
    EXPECT_EQ(position(f, 1), 1);
    // Removes the current record and those behind it and answers how many: records 1 and 2 go, so
    // the end falls back to 6.
    EXPECT_EQ(VFILE_TRUNCATE(&f), 2);
    EXPECT_EQ(VFILE_RECORD_COUNT(&f), 1);
    EXPECT_EQ(VFILE_END_OFFSET(&f), 6);
    EXPECT_EQ(VFILE_TRUNCATE(&f), 0); // at the end nothing is removed
    // The next append reuses the space behind the cut.
    EXPECT_EQ(write(f, "zz"), 2);
    EXPECT_EQ(VFILE_CLOSE(&f), 0);
    auto dat = bytes_of("T3.DAT");
    // The cut lowers the count and the end offset but does not shorten the data file: zz covers
    // the first half of bbbb at offset 6, and the old bbc stays behind the new end at 8.
    EXPECT_EQ(std::string(dat.begin(), dat.end()), "BSQFaazzbbc");
    auto dir = bytes_of("T3.DIR");
    EXPECT_EQ(word(dir, 4), 2);
    EXPECT_EQ(word(dir, 8), 8);
}

TEST_F(RecordFile, SlotLimitsAndBadFiles) {
    // Ten open record files take all twenty direct-file slots: create the eleventh first.
    int32_t len = 3, rw = 2;
    EXPECT_EQ(VFILE_CREATE("S10", nullptr, len), 0);
    std::vector<int16_t> open;
    for (int i = 0; i < 10; ++i) {
        std::string n = "S" + std::to_string(i);
        int16_t f = open_new(n.c_str());
        ASSERT_GE(f, 1) << i;
        open.push_back(f);
    }
    EXPECT_EQ(VFILE_OPEN("S10", &rw, len), -1); // an eleventh file
    EXPECT_EQ(VFILE_CLOSE(&open[3]), 0);
    // The freed number is given out again, so open[3] now stands for S10 and the loop below closes
    // that file too.
    EXPECT_EQ(VFILE_OPEN("S10", &rw, len), open[3]);
    for (int16_t f : open)
        VFILE_CLOSE(&f);
    // Wrong magic, existing data file, blank and long names.
    std::ofstream("BAD.DAT") << "XXXX";
    // The index has the right magic, so the data file alone must make the open fail.
    std::ofstream("BAD.DIR") << "BSQF";
    EXPECT_EQ(VFILE_OPEN("BAD", &rw, 3), -1);
    EXPECT_EQ(VFILE_CREATE("BAD", nullptr, 3), -1);
    EXPECT_EQ(VFILE_CREATE("    ", nullptr, 4), -1);
    std::string longname(61, 'L');
    EXPECT_EQ(VFILE_CREATE(longname.c_str(), nullptr, 61), -1);
    EXPECT_EQ(VFILE_OPEN("MISSING", &rw, 7), -1);
    EXPECT_FALSE(std::ifstream("MISSING.DAT").good());
    EXPECT_EQ(VFILE_EXISTS("S10", 3), 1);
    EXPECT_EQ(VFILE_DELETE("S10", 3), 0);
    EXPECT_EQ(VFILE_EXISTS("S10", 3), 0);
    EXPECT_EQ(VFILE_DELETE("S10", 3), -1);
    int16_t closed = 5, bad = 11;
    EXPECT_EQ(VFILE_RECORD_COUNT(&closed), -1);
    EXPECT_EQ(VFILE_RECORD_COUNT(&bad), -1);
}

TEST(NameTable, UnitsAndNames) {
    DATNM1_RESET();
    char name[36];
    int32_t len = 0;
    // The table knows these units but has no name for them after a reset, which gives length -1;
    // an unknown unit such as 12 ends the program instead.
    for (int32_t u : {5, 10, 11}) {
        DATNM1(&u, name, &len, 36);
        EXPECT_EQ(len, -1) << u;
    }
    int32_t u10 = 10;
    ASSERT_EQ(DATNM1_SET(&u10, "ABCDXX10", 8), 0);
    DATNM1(&u10, name, &len, 36);
    EXPECT_EQ(len, 8);
    EXPECT_EQ(std::string(name, 8), "ABCDXX10");
    DATNM1_RESET();
}

} // namespace

namespace {

using RecordFileParts = In_Temp_Folder;

TEST_F(RecordFileParts, WriteAtReadAtAppendExtendFindTag) {
    int16_t f = open_new("P1");
    int32_t at = 2, n = 3;
    // The gap in front of offset 2 is filled with zero bytes, hence 2 + 3 = 5.
    EXPECT_EQ(VFILE_WRITE_AT(&f, &at, "abc", &n), 3); // a new record of 5 bytes at the end
    EXPECT_EQ(VFILE_RECORD_COUNT(&f), 1);
    EXPECT_EQ(VFILE_CURRENT(&f), 0); // without moving on
    int32_t len = 0;
    EXPECT_EQ(VFILE_RECORD_LENGTH(&f, &len), 5);
    n = 2;
    EXPECT_EQ(VFILE_APPEND(&f, "XY", &n), 2);
    EXPECT_EQ(VFILE_CURRENT(&f), 2);
    n = 4;
    EXPECT_EQ(VFILE_EXTEND_LAST(&f, "1234", &n), 4);
    int32_t one = 1;
    EXPECT_EQ(VFILE_RECORD_LENGTH(&f, &one), 6);
    // An inner record is cut at its capacity.
    int32_t zero = 0, from_start = 0, four = 4, ten = 10;
    VFILE_POSITION(&f, &zero, &from_start);
    // n is still 4 and counts the closing zero byte of the text. Record 0 holds 5 bytes, so from
    // offset 4 only 1 fits.
    EXPECT_EQ(VFILE_WRITE_AT(&f, &four, "zzz", &n), 1);
    char buf[8] = {};
    EXPECT_EQ(VFILE_READ_AT(&f, &at, buf, &ten), 3);
    EXPECT_EQ(std::string(buf, 3), "abz");
    int32_t rec1 = 1, tag = 0;
    std::memcpy(&tag, "TAGX", 4);
    VFILE_PUT_TAG(&f, &rec1, &tag);
    int32_t up = 1, down = -1, stay = 0;
    // The last argument is the step: 1 searches upward from the current record, -1 downward, and 0
    // does not go on to another record.
    EXPECT_EQ(VFILE_FIND_TAG(&f, "TAGX", &up), 1);
    int32_t end = 0, rel_end = 2;
    VFILE_POSITION(&f, &end, &rel_end);
    EXPECT_EQ(VFILE_FIND_TAG(&f, "TAGX", &down), 1); // from the last record backwards
    EXPECT_EQ(VFILE_FIND_TAG(&f, "NONE", &down), -1);
    VFILE_POSITION(&f, &zero, &from_start);
    EXPECT_EQ(VFILE_FIND_TAG(&f, "TAGX", &stay), -1);
    EXPECT_EQ(VFILE_CLOSE(&f), 0);
    auto dat = bytes_of("P1.DAT");
    EXPECT_EQ(std::string(dat.begin() + 4, dat.end()), std::string("\0\0abzXY1234", 11));
    EXPECT_EQ(VFILE_TRIMMED_LENGTH("ab  ", 4), 2);
}

TEST(NameTable, UnknownUnitEndsTheRun) {
    char tmpl[] = "/tmp/datnm1_XXXXXX";
    std::string dir = mkdtemp(tmpl);
    // EXPECT_EXIT runs this in a child process, so the change of folder and the identifier do not
    // reach other tests. The folder itself is made outside, as the parent reads the error file
    // afterwards.
    auto act = [&] {
        if (chdir(dir.c_str()) != 0) std::abort();
        Vemo_Set_Identifier("ABCD");
        int32_t open = 99;
        FEHLE1(&open);
        DATNM1_RESET();
        char name[36] = "FILEX";
        int32_t unit = 12, len = 5;
        DATNM1(&unit, name, &len, 36);
    };
    EXPECT_EXIT(act(), ::testing::ExitedWithCode(3), "");
    std::ifstream in(dir + "/ABCD.ERF");
    std::string l1, l2;
    std::getline(in, l1);
    std::getline(in, l2);
    EXPECT_NE(l1.find("DATEI FILEX MIT NR."), std::string::npos) << l1;
    EXPECT_NE(l1.find("12"), std::string::npos);
    EXPECT_NE(l2.find("GIBT ES NICHT"), std::string::npos);
    std::system(("rm -rf " + dir).c_str());
}

} // namespace
