// Result files of the load cases: windows of rows, padded rows, the record numbers and groups,
// refused headers and offsets, a wrong record number with its fatal message, and the last
// window of a sparse file larger than 4 GB.
#include "vemoextr/results/appresult.h"
#include "vemoextr/results/vemonwfc.h"
#include "workfile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The shifts put the low byte first whatever the byte order of the host, so 36 becomes 24 00 00
// 00. Going through uint32_t keeps the shift of a negative number well defined.
void put32(std::string& b, int32_t v) {
    for (int i = 0; i < 4; i++)
        b.push_back(char((uint32_t(v) >> (8 * i)) & 0xFF));
}

void put64(std::string& b, double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; i++)
        b.push_back(char((u >> (8 * i)) & 0xFF));
}

// Encodes where a value comes from: record 1, row 2, column 1 gives 1021.5. The result is never 0
// and is exact in binary, so padding stands out and EXPECT_EQ can compare it. Numbers are unique
// only while columns stay below 10 and rows below 100.
double value(int record, int row, int col) { return record * 1000.0 + row * 10.0 + col + 0.5; }

// rec_len counts doubles per record, offset and cut count bytes. The header takes 24 bytes and
// each id 4, so three ids end at byte 36.
struct File_Spec {
    std::vector<int32_t> ids;
    int32_t rows, values, rec_len, offset;
    int64_t cut = -1; // bytes kept, -1 all
};

// Writes six header words, the ids, zeros up to offset, then the records, with the places of a
// record behind rows * values set to -9. With an offset below the end of the ids the records
// follow the ids directly, and the header disagrees with the layout.
std::string make(const File_Spec& s) {
    std::string b;
    for (int32_t w : {int32_t(s.ids.size()), 0, s.rows, s.values, s.rec_len, s.offset})
        put32(b, w);
    for (int32_t id : s.ids)
        put32(b, id);
    b.resize(size_t(std::max<int64_t>(s.offset, int64_t(b.size()))), '\0');
    for (size_t k = 0; k < s.ids.size(); k++)
        for (int32_t i = 0; i < s.rec_len; i++)
            put64(b, i < s.rows * s.values ? value(int(k), i / s.values, i % s.values) : -9.0);
    // Applied last, so the header keeps its claims: with offset 32 and two records of 4 doubles
    // the full file has 96 bytes, and a cut of 95 drops the last one.
    if (s.cut >= 0) b.resize(size_t(s.cut));
    return b;
}

// The work folder is a path prefix: with dir + "/T" the name lfr1.xtr stands for dir/Tlfr1.xtr,
// which is why write adds the T itself. r starts zeroed so that TearDown can close it even when no
// file was opened.
struct ResultFiles : ::testing::Test {
    std::string dir;
    Result_File r{};
    void SetUp() override {
        // mkdtemp overwrites the six X in place, so the template must be a writable array.
        char t[] = "/tmp/lfrXXXXXX";
        dir = mkdtemp(t);
        Set_Work_Folder((dir + "/T").c_str());
        Close_Verification_Error_Files();
    }
    void TearDown() override {
        Close_Result_File(&r);
        Close_Verification_Error_Files();
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir + "/T" + name, std::ios::binary) << bytes;
    }
};

TEST_F(ResultFiles, WindowsGiveTheRowsOfEveryRecord) {
    write("lfr1.xtr", make({{1, 7, 200015}, 10, 3, 30, 24 + 12}));
    ASSERT_EQ(Open_Result_File("lfr1.xtr", &r), 1);
    EXPECT_EQ(r.n_ids, 3);
    EXPECT_EQ(r.ids[2], 15);
    EXPECT_EQ(r.groups[2], 2);
    // The windows are the whole file, one ending at the last row (4 + 6 = 10), the last row alone,
    // and one whose stride of 5 leaves two padding values per row. A stride of 0 becomes the 3
    // values of a row.
    struct Case {
        int stride, first, rows;
    } cases[] = {{0, 0, 10}, {3, 4, 6}, {0, 9, 1}, {5, 2, 3}};
    for (const Case& c : cases) {
        ASSERT_EQ(Read_Result_Block(c.stride, c.first, c.rows, &r, nullptr), 1);
        for (int k = 0; k < 3; k++) {
            Value_Matrix v;
            ASSERT_EQ(Get_Loadcase_Row(r.ids[k], k + 1, &r, c.rows, 3, &v), 1);
            EXPECT_EQ(v.stride, std::max(3, c.stride));
            for (int i = 0; i < c.rows; i++) {
                for (int j = 0; j < 3; j++)
                    EXPECT_EQ(Matrix_Row(&v, i)[j], value(k, c.first + i, j));
                for (int j = 3; j < v.stride; j++)
                    EXPECT_EQ(Matrix_Row(&v, i)[j], 0.0) << "padding";
            }
            // The point counts from the start of the window: for first 4 and rows 6, point 5 is
            // row 9 of the file.
            ASSERT_EQ(Get_Loadcase_Point_Row(r.ids[k], k + 1, c.rows - 1, &r, 1, 3, &v), 1);
            EXPECT_EQ(v.data[1], value(k, c.first + c.rows - 1, 1));
        }
    }
    // One row beyond the file fails before anything is allocated.
    EXPECT_EQ(Read_Result_Block(0, 5, 6, &r, nullptr), 0);
    EXPECT_EQ(r.block, nullptr);
    // A request for no points is an empty view.
    Value_Matrix v{reinterpret_cast<double*>(8), 1, 1, 1};
    // Record 1 has number 1, not 99, and no window is loaded, so a count of 0 must be answered
    // before the checks that end the process. v starts with a non-null pointer to show that the
    // call clears it.
    EXPECT_EQ(Get_Loadcase_Row(99, 1, &r, 0, 3, &v), 1);
    EXPECT_EQ(v.data, nullptr);
}

TEST_F(ResultFiles, MinimumStrideOf21PadsEachRowOf18WithThreeZeros) {
    write("lfr1.xtr", make({{1, 2}, 4, 18, 72, 32}));
    ASSERT_EQ(Open_Result_File("lfr1.xtr", &r), 1);
    ASSERT_EQ(Read_Result_Block(21, 1, 3, &r, nullptr), 1);
    EXPECT_EQ(r.win_stride, 21);
    Value_Matrix v;
    ASSERT_EQ(Get_Loadcase_Row(2, 2, &r, 3, 21, &v), 1);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(Matrix_Row(&v, i)[17], value(1, 1 + i, 17));
        for (int j = 18; j < 21; j++)
            EXPECT_EQ(Matrix_Row(&v, i)[j], 0.0);
    }
    // The whole file as one window: one read for all records, spread out to the stride.
    ASSERT_EQ(Read_Result_Block(21, 0, 4, &r, nullptr), 1);
    for (int k = 0; k < 2; k++) {
        ASSERT_EQ(Get_Loadcase_Row(k + 1, k + 1, &r, 4, 21, &v), 1);
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 21; j++)
                EXPECT_EQ(Matrix_Row(&v, i)[j], j < 18 ? value(k, i, j) : 0.0) << k << i << j;
    }
}

TEST_F(ResultFiles, RowCallbackSeesRecordsOuterRowsInnerAndCanStop) {
    write("lfr1.xtr", make({{1, 2}, 3, 2, 6, 32}));
    ASSERT_EQ(Open_Result_File("lfr1.xtr", &r), 1);
    // A lambda passed as a plain function pointer cannot capture, so what it fills is static and
    // has to be emptied before use.
    static std::vector<double> seen;
    seen.clear();
    ASSERT_EQ(Read_Result_Block(0, 1, 2, &r, [](int k, int row, double* v) {
                  // Packs record index, window row and first value into one number. The row counts
                  // within the window, so the first call gives row 0 with 10.5, the value of file
                  // row 1.
                  seen.push_back(k * 100 + row + v[0] / 1e4);
                  return 1;
              }),
              1);
    EXPECT_EQ(seen, (std::vector<double>{0 + 10.5 / 1e4, 1 + 20.5 / 1e4, 100 + 1010.5 / 1e4,
                                         101 + 1020.5 / 1e4}));
    EXPECT_EQ(Read_Result_Block(0, 0, 3, &r, [](int, int, double*) { return 0; }), 0);
    EXPECT_EQ(r.block, nullptr);
}

TEST_F(ResultFiles, HeadersAndOffsetsThatCannotBeRightAreRefused) {
    // A rec_len of 14 is short of 5 * 3 values, and an offset of 28 lies before 36, the end of
    // three ids. An offset larger than needed is accepted.
    struct Case {
        const char* what;
        File_Spec spec;
        int opens;
    } cases[] = {
        {"no records", {{}, 5, 3, 15, 24}, 1},
        // as the mesh generator writes an empty collective file: the header alone
        {"no records, offset behind the header", {{}, 64, 12, 768, 4024, 24}, 1},
        // a check type without points: ids, no values
        {"no points, offset behind the ids", {{1, 2}, 0, 12, 0, 4024, 32}, 1},
        {"rec_len too small", {{1}, 5, 3, 14, 28}, 0},
        {"offset inside the id table", {{1, 2, 3}, 2, 2, 4, 28}, 0},
        {"file too short for its records", {{1, 2}, 2, 2, 4, 32, 32 + 8 * 4 * 2 - 1}, 0},
        {"header cut", {{1}, 2, 2, 4, 28, 20}, 0},
        {"id table cut", {{1, 2, 3}, 1, 1, 1, 36, 30}, 0},
    };
    for (const Case& c : cases) {
        write("lfr2.xtr", make(c.spec));
        EXPECT_EQ(Open_Result_File("lfr2.xtr", &r), c.opens) << c.what;
        EXPECT_EQ(r.file != nullptr, c.opens == 1) << c.what;
        if (c.opens) {
            static int calls;
            calls = 0;
            const int rows = std::min(5, c.spec.rows);
            // The callback answers non-zero, so a call would not stop the read; without records or
            // rows there must be none.
            EXPECT_EQ(Read_Result_Block(0, 0, rows, &r, [](int, int, double*) { return ++calls; }),
                      1) << c.what;
            EXPECT_EQ(calls, 0);
        }
        Close_Result_File(&r);
    }
    // A missing file is no error and leaves the record as it was.
    EXPECT_EQ(Open_Result_File("lfr6.xtr", &r), 1);
    EXPECT_EQ(r.file, nullptr);
}

TEST_F(ResultFiles, WrongRecordNumberEndsWithTheMessageNamingIt) {
    write("lfr1.xtr", make({{7, 300012}, 2, 2, 4, 32}));
    ASSERT_EQ(Open_Result_File("lfr1.xtr", &r), 1);
    EXPECT_EQ(r.groups[1], 3);
    EXPECT_EQ(r.ids[1], 12);
    ASSERT_EQ(Read_Result_Block(0, 0, 2, &r, nullptr), 1);
    Value_Matrix v;
    EXPECT_EQ(Get_Loadcase_Row(12, 2, &r, 2, 2, &v), 1);
    // EXPECT_EXIT runs the call in a child process, so the test goes on after the exit and finds
    // the files the child wrote.
    EXPECT_EXIT(Get_Loadcase_Row(13, 2, &r, 2, 2, &v), ::testing::ExitedWithCode(3), "");
    std::ifstream erf(dir + "/Tnw.erf"), rti(dir + "/Tnw.rti");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(erf), {}),
              "\n#TX\nFehler beim Lesen der Lastfallergebnisse (LF 13) !!!\n");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(rti), {}), "STAT 3\n");
    // More values or points than the window holds would read beyond it.
    EXPECT_EXIT(Get_Loadcase_Row(12, 2, &r, 2, 3, &v), ::testing::ExitedWithCode(3), "");
    EXPECT_EXIT(Get_Loadcase_Row(12, 2, &r, 3, 2, &v), ::testing::ExitedWithCode(3), "");
}

TEST_F(ResultFiles, LastWindowOfASparseFileLargerThanFourGigabytes) {
    // Nine records of 2^26 values (512 MB each): the last one lies beyond 4 GB.
    const int32_t rec_len = 1 << 26, rows = 4, nv = 3, n = 9, offset = 24 + 4 * n;
    // The header is written by hand because make would hold all 4.5 GB of records in memory.
    std::string head;
    for (int32_t w : {n, 0, rows, nv, rec_len, offset})
        put32(head, w);
    for (int k = 0; k < n; k++)
        put32(head, k + 1);
    const std::string path = dir + "/Tlfr3.xtr";
    std::ofstream(path, std::ios::binary) << head;
    const int64_t size = offset + int64_t(n) * rec_len * 8;
    // Extends the file without writing data; the part not written reads as zeros.
    ASSERT_EQ(truncate(path.c_str(), off_t(size)), 0);
    {
        // Opened for reading too, since an output stream alone would empty the file.
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        std::string rowsbytes;
        for (int i = 0; i < rows * nv; i++)
            put64(rowsbytes, value(8, i / nv, i % nv));
        // Record 9 starts at 60 + 8 * 536870912 = 4294967356, which is 2^32 + 60. An offset cut to
        // 32 bits would be 60, the start of record 1, and would read zeros instead.
        f.seekp(offset + int64_t(8) * rec_len * 8);
        f << rowsbytes;
    }
    ASSERT_GT(size, int64_t(1) << 32);
    ASSERT_EQ(Open_Result_File("lfr3.xtr", &r), 1);
    ASSERT_EQ(Read_Result_Block(5, 2, 2, &r, nullptr), 1);
    Value_Matrix v;
    ASSERT_EQ(Get_Loadcase_Row(9, 9, &r, 2, 3, &v), 1);
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(Matrix_Row(&v, i)[j], value(8, 2 + i, j));
    ASSERT_EQ(Get_Loadcase_Row(8, 8, &r, 2, 3, &v), 1);
    EXPECT_EQ(Matrix_Row(&v, 1)[2], 0.0);
}

} // namespace
