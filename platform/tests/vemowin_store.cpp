#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vemowin/store.h"

namespace {

std::string Temp_Dir() {
    std::string templ = testing::TempDir() + "storetestXXXXXX";
    const char* d = mkdtemp(templ.data());
    return d ? std::string(d) : std::string();
}

std::string Slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(RecordFile, TapeOfMatrixBlocks) {
    std::string d = Temp_Dir();
    std::string name = d + "/TAPE01.TMP";
    vioUnlink(name.c_str());
    ASSERT_EQ(vioCreat(name.c_str(), 1024, 0), 0);
    int h = vioOpen(name.c_str(), 2, 10000);
    ASSERT_GE(h, 0);
    EXPECT_EQ(vioNumRec(h), 0);
    // Empty placeholder records appended one by one, as the tape manager extends a tape.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(vioWrite(h, r, nullptr, 0), 0);
    EXPECT_EQ(vioNumRec(h), 3);
    EXPECT_EQ(vioWrite(h, 5, "x", 1), -1); // no gaps
    std::vector<double> block(1000);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = double(i) * 0.5;
    EXPECT_EQ(vioWrite(h, 1, block.data(), 8000), 8000);
    EXPECT_EQ(vioWrite(h, 3, "tail", 4), 4);
    double part[2] = {};
    EXPECT_EQ(vioRdPrt(h, 1, 8 * 10, part, 16), 16);
    EXPECT_EQ(part[0], 5.0);
    EXPECT_EQ(part[1], 5.5);
    EXPECT_EQ(vioRdPrt(h, 1, 7992, part, 16), 8); // cut at the record's end
    EXPECT_EQ(vioRdPrt(h, 0, 0, part, 16), 0);
    EXPECT_EQ(vioRdPrt(h, 9, 0, part, 16), -1);
    // A smaller rewrite stays in place, a larger one moves; both read back.
    EXPECT_EQ(vioWrite(h, 3, "ab", 2), 2);
    EXPECT_EQ(vioRecSize(h, 3), 2);
    std::vector<double> big(2000, 7.0);
    EXPECT_EQ(vioWrite(h, 1, big.data(), 16000), 16000);
    ASSERT_EQ(vioClose(h), 0);
    EXPECT_EQ(vioNumRec(h), -1);

    h = vioOpen(name.c_str(), 0, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(vioNumRec(h), 4);
    std::vector<double> back(2000);
    EXPECT_EQ(vioRdPrt(h, 1, 0, back.data(), 16000), 16000);
    EXPECT_EQ(back, big);
    char t[4] = {};
    EXPECT_EQ(vioRdPrt(h, 3, 0, t, 4), 2);
    EXPECT_EQ(std::string(t, 2), "ab");
    EXPECT_EQ(vioWrite(h, 0, "x", 1), -1); // opened for reading
    EXPECT_EQ(vioClose(h), 0);
    EXPECT_EQ(vioUnlink(name.c_str()), 0);
    EXPECT_EQ(vioOpen(name.c_str(), 2, 0), -1);
}

// A large record of zeros (a matrix block before its assembly) reads back as zeros but takes
// no room in the file, appended or rewritten in place; its neighbours keep their bytes.
TEST(RecordFile, LargeRecordOfZerosIsAHole) {
    std::string d = Temp_Dir();
    std::string name = d + "/TAPE02.TMP";
    ASSERT_EQ(vioCreat(name.c_str(), 1024, 0), 0);
    int h = vioOpen(name.c_str(), 2, 0);
    ASSERT_GE(h, 0);
    const int64_t bytes = int64_t(8) << 20;
    std::vector<double> zeros(size_t(bytes / 8), 0.0), ones(size_t(bytes / 8), 1.0);
    auto allocated = [&] {
        struct stat st {};
        EXPECT_EQ(stat(name.c_str(), &st), 0);
        return int64_t(st.st_blocks) * 512;
    };
    EXPECT_EQ(vioWrite(h, 0, zeros.data(), bytes), bytes);
    EXPECT_EQ(vioWrite(h, 1, "tail", 4), 4);
    EXPECT_LT(allocated(), bytes / 8);
    EXPECT_EQ(vioWrite(h, 0, ones.data(), bytes), bytes);
    EXPECT_GE(allocated(), bytes);
    EXPECT_EQ(vioWrite(h, 0, zeros.data(), bytes), bytes); // in place, before the tail
    EXPECT_LT(allocated(), bytes / 8);
    ASSERT_EQ(vioClose(h), 0);
    h = vioOpen(name.c_str(), 0, 0);
    ASSERT_GE(h, 0);
    std::vector<double> back(zeros.size(), 5.0);
    EXPECT_EQ(vioRdPrt(h, 0, 0, back.data(), bytes), bytes);
    EXPECT_EQ(back, zeros);
    char t[4] = {};
    EXPECT_EQ(vioRdPrt(h, 1, 0, t, 4), 4);
    EXPECT_EQ(std::string(t, 4), "tail");
    EXPECT_EQ(vioClose(h), 0);
    EXPECT_EQ(vioUnlink(name.c_str()), 0);
    rmdir(d.c_str());
}

// Records written as zeros without a buffer: the same bytes as vioWrite of zeros, small or large,
// appended or over a record that held other values; the neighbours keep theirs.
TEST(RecordFile, RecordsOfZerosWithoutABuffer) {
    std::string d = Temp_Dir();
    std::string a = d + "/ZEROS_A.TMP", b = d + "/ZEROS_B.TMP";
    ASSERT_EQ(vioCreat(a.c_str(), 1024, 0), 0);
    ASSERT_EQ(vioCreat(b.c_str(), 1024, 0), 0);
    int ha = vioOpen(a.c_str(), 2, 0), hb = vioOpen(b.c_str(), 2, 0);
    ASSERT_GE(ha, 0);
    ASSERT_GE(hb, 0);
    const int64_t big = int64_t(3) << 20, small = 1000;
    std::vector<char> zeros(size_t(big), 0), ones(size_t(big), 1);
    // File a through vioWriteZeros, file b through vioWrite with a buffer of zeros.
    EXPECT_EQ(vioWrite(ha, 0, "head", 4), 4);
    EXPECT_EQ(vioWrite(hb, 0, "head", 4), 4);
    EXPECT_EQ(vioWriteZeros(ha, 1, small), small);
    EXPECT_EQ(vioWrite(hb, 1, zeros.data(), small), small);
    EXPECT_EQ(vioWrite(ha, 2, ones.data(), big), big);
    EXPECT_EQ(vioWrite(hb, 2, ones.data(), big), big);
    EXPECT_EQ(vioWrite(ha, 3, "tail", 4), 4);
    EXPECT_EQ(vioWrite(hb, 3, "tail", 4), 4);
    EXPECT_EQ(vioWriteZeros(ha, 2, big), big); // in place, over the ones
    EXPECT_EQ(vioWrite(hb, 2, zeros.data(), big), big);
    EXPECT_EQ(vioWriteZeros(ha, 4, big + 8), big + 8); // appended
    EXPECT_EQ(vioRecSize(ha, 4), big + 8);
    EXPECT_EQ(vioWriteZeros(ha, 6, 8), -1); // no gaps
    EXPECT_EQ(vioWriteZeros(ha, 5, -1), -1);
    EXPECT_EQ(vioWriteZeros(99, 0, 8), -1);
    std::vector<char> back(size_t(big) + 8, 5);
    EXPECT_EQ(vioRdPrt(ha, 2, 0, back.data(), big), big);
    EXPECT_TRUE(std::equal(back.begin(), back.begin() + big, zeros.begin()));
    back.assign(back.size(), 5);
    EXPECT_EQ(vioRdPrt(ha, 4, 0, back.data(), big + 8), big + 8);
    EXPECT_EQ(std::count(back.begin(), back.end(), 0), big + 8);
    EXPECT_EQ(vioRdPrt(ha, 1, 0, back.data(), small), small);
    EXPECT_EQ(std::count(back.begin(), back.begin() + small, 0), small);
    char t[4] = {};
    EXPECT_EQ(vioRdPrt(ha, 3, 0, t, 4), 4);
    EXPECT_EQ(std::string(t, 4), "tail");
    ASSERT_EQ(vioClose(ha), 0);
    ASSERT_EQ(vioClose(hb), 0);
    // Records 0 to 3 stand in both files at the same places with the same bytes.
    std::string fa = Slurp(a), fb = Slurp(b);
    ASSERT_GT(fa.size(), size_t(32 + 4 + small + big + 4));
    EXPECT_EQ(fa.substr(0, size_t(32 + 4 + small + big + 4)).substr(32),
              fb.substr(0, size_t(32 + 4 + small + big + 4)).substr(32));
    int hr = vioOpen(a.c_str(), 0, 0);
    ASSERT_GE(hr, 0);
    EXPECT_EQ(vioWriteZeros(hr, 0, 8), -1); // opened for reading
    EXPECT_EQ(vioClose(hr), 0);
    vioUnlink(a.c_str());
    vioUnlink(b.c_str());
    rmdir(d.c_str());
}

TEST(RecordFile, DamagedFilesAreRefused) {
    std::string d = Temp_Dir();
    std::string name = d + "/bad.tmp";
    std::ofstream(name) << "not a record file at all, but long enough";
    EXPECT_EQ(vioOpen(name.c_str(), 2, 0), -1);
    ASSERT_EQ(vioCreat(name.c_str(), 0, 0), 0);
    int h = vioOpen(name.c_str(), 2, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(vioWrite(h, 0, "abcdef", 6), 6);
    ASSERT_EQ(vioClose(h), 0);
    std::string bytes = Slurp(name);
    ASSERT_EQ(bytes.size(), 32u + 6u + 24u);
    EXPECT_EQ(bytes.substr(0, 8), "VIOREC01");
    // A truncated index is reported, never read past the end.
    std::ofstream(name, std::ios::binary) << bytes.substr(0, bytes.size() - 10);
    EXPECT_EQ(vioOpen(name.c_str(), 2, 0), -1);
    EXPECT_EQ(vioRdPrt(-1, 0, 0, nullptr, 0), -1);
}

TEST(KeyedFile, EntriesCursorsAndOrder) {
    std::string d = Temp_Dir();
    std::string path = d + "/SETTINGS";
    EXPECT_EQ(QRNKeyFileExist(path.c_str()), 0);
    int h = QRNKeyFileOpen(path.c_str());
    ASSERT_GE(h, 0);
    EXPECT_EQ(QRNKeyFileExist(path.c_str()), 1);
    QRNKeyData c;
    for (const char* name : {"0003", "0001", "0002"}) {
        ASSERT_EQ(QRNKeyFileNew(h, 2032, name, &c), 0);
        std::string data = std::string("element ") + name;
        EXPECT_EQ(QRNKeyFileWrite(&c, data.data(), int64_t(data.size())), int64_t(data.size()));
    }
    ASSERT_EQ(QRNKeyFileNew(h, 1, "HEADER", &c), 0);
    ASSERT_EQ(QRNKeyFileNew(h, 3000, "other", &c), 0);
    EXPECT_EQ(QRNKeyFileNoOfKeys(h), 5);
    // The walk over a type visits its names in ascending order and not the header key.
    std::vector<std::string> seen;
    for (int rc = QRNKeyFileFirst(h, 2032, &c); rc == 0 && QRNKeyDataType(&c) == 2032;
         rc = QRNKeyFileNext(&c))
        seen.push_back(QRNKeyDataKey(&c));
    EXPECT_EQ(seen, (std::vector<std::string>{"0001", "0002", "0003"}));
    ASSERT_EQ(QRNKeyFileSearchNext(h, 2032, "0001", &c), 0);
    EXPECT_STREQ(QRNKeyDataKey(&c), "0002");
    EXPECT_EQ(QRNKeyFileSearchNext(h, 2032, "0003", &c), -1);

    ASSERT_EQ(QRNKeyFileSearch(h, 2032, "0002", &c), 0);
    EXPECT_EQ(QRNKeyFileSize(&c), 12);
    EXPECT_EQ(QRNKeyFileSeek(&c, 8, 0), 8);
    char buf[16] = {};
    EXPECT_EQ(QRNKeyFileRead(&c, buf, 16), 4);
    EXPECT_EQ(std::string(buf, 4), "0002");
    EXPECT_EQ(QRNKeyFileSeek(&c, -4, 1), 8);
    EXPECT_EQ(QRNKeyFileTruncate(&c), 0);
    EXPECT_EQ(QRNKeyFileSize(&c), 8);
    EXPECT_EQ(QRNKeyFileSeek(&c, -1, 0), -1);
    EXPECT_EQ(QRNKeyFileSearch(h, 2032, "0009", &c), -1);

    EXPECT_EQ(QRNKeyFileRename(h, 2032, "0001", "\n\r\t"), 0);
    EXPECT_EQ(QRNKeyFileRename(h, 2032, "0002", "\n\r\t"), -1); // name taken
    EXPECT_EQ(QRNKeyFileDelete(h, 2032, "\n\r\t"), 0);
    EXPECT_EQ(QRNKeyFileDelete(h, 2032, "\n\r\t"), -1);
    EXPECT_EQ(QRNKeyFileFlush(h), 0);
    QRNKeyFileClose(h);

    // Everything written reads back after reopening, byte for byte.
    h = QRNKeyFileOpen(path.c_str());
    ASSERT_GE(h, 0);
    EXPECT_EQ(QRNKeyFileNoOfKeys(h), 4);
    ASSERT_EQ(QRNKeyFileSearch(h, 2032, "0003", &c), 0);
    EXPECT_EQ(QRNKeyFileRead(&c, buf, 16), 12);
    EXPECT_EQ(std::string(buf, 12), "element 0003");
    std::string src = d + "/view.tmp", dst = d + "/view.out";
    std::ofstream(src, std::ios::binary) << std::string("bin\0ary", 7);
    EXPECT_EQ(QRNKeyFileArchive(h, 1000, "Ansicht", src.c_str()), 0);
    EXPECT_EQ(QRNKeyFileExtract(h, 1000, "Ansicht", dst.c_str()), 0);
    EXPECT_EQ(Slurp(dst), std::string("bin\0ary", 7));
    EXPECT_EQ(QRNKeyFileExtract(h, 1000, "Fehlt", dst.c_str()), -1);
    QRNKeyFileClose(h);
    EXPECT_EQ(QRNKeyFileRead(&c, buf, 1), -1); // handle closed

    std::string moved = d + "/MOVED";
    EXPECT_EQ(QRNKeyFileRenameLib(path.c_str(), moved.c_str()), 0);
    EXPECT_EQ(QRNKeyFileRemove(moved.c_str()), 0);
    EXPECT_EQ(QRNKeyFileRemove(moved.c_str()), -1);
    std::ofstream(path) << "garbage";
    EXPECT_LT(QRNKeyFileOpen(path.c_str()), 0);
}

} // namespace
