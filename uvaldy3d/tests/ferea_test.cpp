// Element records in blocks, the integer-table routines, the load-record file and the
// clean-up of a run's scratch files.
#include "fe_test_util.h"

#include "duvidev/p6660.h"
#include "febahp.h"
#include "ferea.h"
#include "fevor.h"
#include "hio.h"
#include "lasrw.h"
#include "xtapes.h"

#include <datnm1.h>
#include <vemolib.h>
#include <workfile.h>

#include <sys/resource.h>

namespace {

// Exercises paging of element records between a work-array buffer and unit 10, small integer-table
// helpers, the load-record file, scratch-file removal and the work-array limit. The paging tests
// lay blocks out on disk, move through them with FEREA and compare the buffer with what a separate
// read of the file returns. FE_GEN, FE_I and FE_RECPTR are global, so the fixture sets them up and
// releases the memory around each test. Cases that end the process run as death tests, in a child
// whose exit code is checked.
int32_t U10 = 10;

struct Paging : fetest::Component_Folder {
    void SetUp() override {
        Component_Folder::SetUp();
        DATNM1_RESET();
        DATNM1_SET(&U10, "ABCDXX10", 8);
        int32_t total = 0;
        FEBAHP_MEMORY_MAP(&total);
        int32_t m = 0, c = 0, z = 0, t = 0;
        HIO_OPEN(&U10, &m, &c);
        // Fills records 1 to 15 with empty entries, so that the element blocks written by layout
        // follow directly from record 16.
        for (int r = 1; r <= 15; ++r)
            HIO_WRITE_INTS(&U10, &r, &z, nullptr, &z, &t);
    }
    void TearDown() override {
        // The unit is closed while the work array still exists; the memory goes next and the base
        // fixture last.
        int32_t close = 1;
        HIO_CLOSE(&U10, &close);
        Fe_Memory_Release();
        Component_Folder::TearDown();
    }
    // Three records of 4 words per block; every block record written once from the buffer.
    void layout(int32_t records, int32_t per_block) {
        Fe_General& g = FE_GEN;
        // FE_GEN outlives a test, so it is reset before the new layout is entered.
        g = Fe_General{};
        g.ndof = 3;
        g.rec = Fe_Record_Lengths(3, 0);
        // The record length depends on the parity of the start index, so 1001 here must stay equal
        // to block_start below.
        g.rec_len = Fe_Record_Length(g.rec, 1001);
        g.nele = records;
        g.rec_per_block = per_block;
        g.block_len = g.rec_len * per_block;
        // Rounds up so that a partly filled last block counts: 7 records at 3 per block give (7 +
        // 2) / 3 = 3.
        g.nblocks = (records + per_block - 1) / per_block;
        g.block_start = 1001;
        // Each word encodes its origin as 1000 * block + offset, so the first word of block 2
        // reads 2000. All blocks pass through the same buffer, which therefore ends up holding the
        // last one.
        for (int32_t b = 1; b <= g.nblocks; ++b) {
            for (int32_t w = 0; w < g.block_len; ++w)
                FE_I[g.block_start + w] = 1000 * b + w;
            int32_t rec = 15 + b, z = 0, tag = 9988, n = g.block_len;
            HIO_SEEK(&U10, &rec);
            HIO_WRITE_INTS(&U10, &rec, &z, &FE_I[g.block_start], &n, &tag);
        }
    }
    // Reads the block into its own vector, not into FE_I, so a test can see what is on disk
    // without disturbing the buffer under test.
    int32_t stored_word(int32_t block, int32_t w) {
        std::vector<int32_t> buf(static_cast<size_t>(FE_GEN.block_len));
        int32_t rec = 15 + block, z = 0, tag = 0, n = FE_GEN.block_len;
        HIO_SEEK(&U10, &rec);
        HIO_READ_INTS(&U10, &rec, &z, buf.data(), &n, &tag);
        return buf[static_cast<size_t>(w)];
    }
};

TEST_F(Paging, OneBlockNeverPagesAgain) {
    // Five records at five per block make a single block, so moving from record 1 to 5 only shifts
    // the pointers.
    layout(5, 5);
    int32_t m2 = -2, m1 = -1, one = 1, five = 5;
    FEREA(&m2, &m2, &one);
    EXPECT_EQ(FE_I[FE_RECPTR.ind0], 1000); // block 1 read into the buffer
    FE_I[FE_RECPTR.ind0] = -7;             // changed in memory only
    FEREA(&m1, &m1, &five);
    EXPECT_EQ(stored_word(1, 0), 1000); // nothing written back
    // Record 5 starts four record lengths behind the start of the buffer at 1001.
    EXPECT_EQ(FE_RECPTR.ind0, 1001 + 4 * FE_GEN.rec_len);
}

TEST_F(Paging, AlternatingBlocksWriteAndRead) {
    layout(7, 3); // blocks of records 1-3, 4-6, 7
    int32_t m2 = -2, m1 = -1, one = 1, three = 3, four = 4, seven = 7;
    FEREA(&m2, &m2, &one);
    FEREA(&m1, &m1, &three); // the last record of block 1 is in block 1
    EXPECT_EQ(Ferea_Current_Block(), 1);
    // Record 3 is the third of its block, so this changes word 2 * rec_len of block 1, the offset
    // looked up on disk below.
    FE_I[FE_RECPTR.ind0] = -3;
    FEREA(&m1, &m1, &four); // the first of block 2: block 1 goes back to its record
    EXPECT_EQ(Ferea_Current_Block(), 2);
    EXPECT_EQ(stored_word(1, 2 * FE_GEN.rec_len), -3);
    EXPECT_EQ(FE_I[FE_RECPTR.ind0], 2000);
    EXPECT_EQ(FE_RECPTR.ind0, 1001);
    FEREA(&m1, &m1, &seven);
    EXPECT_EQ(Ferea_Current_Block(), 3);
    EXPECT_EQ(FE_I[FE_RECPTR.ind0], 3000);
    FEREA(&m1, &m1, &one);
    // Block 1 has been replaced by blocks 2 and 3 meanwhile, so the -3 can only have come back
    // from the file.
    EXPECT_EQ(FE_I[FE_RECPTR.ind0 + 2 * FE_GEN.rec_len], -3);
    // The real sub-arrays start behind the integer ones of the same record.
    EXPECT_GE(2 * (FE_RECPTR.koor - 1), FE_RECPTR.lm - 1 + FE_GEN.rec.lm);
    EXPECT_EQ(FE_RECPTR.mpar, FE_RECPTR.koor + FE_GEN.rec.koor);
}

TEST(IndexTables, SearchFillHeightsAdjacency) {
    int32_t t[6] = {4, 9, 4, 7, 4, 9};
    int32_t one = 1, six = 6, four = 4, three = 3, two = 2, eight = 8;
    // The value 4 stands at zero-based positions 0, 2 and 4; the search returns the last of them.
    // A miss, or an empty table, returns the second argument negated, as the next two checks show.
    EXPECT_EQ(TABLE_SEARCH_BACK(t, &one, &six, &four), 4); // the later of equal entries
    EXPECT_EQ(TABLE_SEARCH_BACK(t, &three, &two, &eight), -3);
    int32_t zero = 0;
    EXPECT_EQ(TABLE_SEARCH_BACK(t, &one, &zero, &four), -1);
    // Writes 8 at positions 0, 2 and 4, that is three entries in steps of two, and returns 2 * 3 =
    // 6. The sum 3 * 8 = 24 and the untouched 9 confirm the stride.
    EXPECT_EQ(TABLE_FILL(t, &two, &three, &eight), 6);
    EXPECT_EQ(t[0] + t[2] + t[4], 24);
    EXPECT_EQ(t[1], 9);

    int32_t heights[9] = {};
    int32_t cols[3] = {7, 5, 9};
    // A column's height is its number minus the smallest in the list: 7 - 5 = 2, 5 - 5 = 0, 9 - 5
    // = 4. A lone column gives 0, which still replaces the -1 preset further down.
    COLUMN_HEIGHTS_ADD(heights, &three, cols);
    EXPECT_EQ(heights[6], 2);
    EXPECT_EQ(heights[4], 0);
    EXPECT_EQ(heights[8], 4);
    int32_t h1[1] = {-1}, c1[1] = {1};
    COLUMN_HEIGHTS_ADD(h1, &one, c1);
    EXPECT_EQ(h1[0], 0);

    // Two triangles sharing an edge, added twice: each pair once.
    int32_t n = 4, lists[6] = {0, 1, 2, 1, 2, 3}, largest = 0;
    // One row per node, stored with stride 4: column 0 holds the neighbour count and the later
    // columns the neighbours, so index 1 + 3 * 4 is the third neighbour of node 1.
    std::vector<int32_t> adj(4 * 4, -1);
    P6660(&n, lists, &two, &three, adj.data(), &largest);
    P6660(&n, lists, &two, &three, adj.data(), &largest);
    EXPECT_EQ(largest, 3);
    EXPECT_EQ(adj[0], 2); // node 0: 1, 2
    EXPECT_EQ(adj[1], 3); // node 1: 0, 2, 3
    EXPECT_EQ(adj[3], 2);
    EXPECT_EQ(adj[1 + 3 * 4], 3);
}

TEST(IndexTables, NodeOutsideTheTableEndsTheRun) {
    // mkdtemp edits the temporary string in place; dir copies the finished name before that
    // temporary is destroyed.
    std::string dir = mkdtemp(std::string("/tmp/fecalc_XXXXXX").data());
    auto act = [&] {
        if (chdir(dir.c_str()) != 0) std::abort();
        Vemo_Set_Identifier("ABCD");
        int32_t open = 99;
        FEHLE1(&open);
        // Nodes count from 0, so with n = 3 the entry 3 is the first number outside the table.
        int32_t n = 3, lists[2] = {0, 3}, one = 1, two = 2, largest = 0, adj[12] = {};
        P6660(&n, lists, &one, &two, adj, &largest);
    };
    EXPECT_EXIT(act(), ::testing::ExitedWithCode(3), "");
    EXPECT_NE(fetest::slurp(dir + "/ABCD.ERF").find("#NO 6661         3         3         3"),
              std::string::npos);
    std::system(("rm -rf " + dir).c_str());
}

using LoadRecords = fetest::Component_Folder;

TEST_F(LoadRecords, FixedRecordsAndBuffer) {
    int32_t u11 = 11;
    LASRW_OPEN("ABCDXX11  ", &u11, 10);
    // Presets the whole buffer with 99 so that the zeros expected at 19 and 100 after the read
    // must have been put there by LASRW.
    for (int i = 1; i <= 100; ++i)
        FE_LOADBUF.r[i] = 99.0;
    for (int i = 1; i <= 5; ++i)
        FE_LOADBUF.r[i] = i;
    for (int i = 6; i <= 18; ++i)
        FE_LOADBUF.r[i] = 0.0;
    int32_t n = 2, a = 7, b = 17, lc = 1, kind = 10, write = -1, read = 1, none = 0;
    LASRW(&n, &a, &b, &lc, &kind, &write);
    // Only record 2 is written, yet the file spans two records of 160 bytes, because the position
    // follows from the record number.
    EXPECT_EQ(file("ABCDXX11.DAT").size(), 320u); // record 2 at byte 160
    std::string rec = file("ABCDXX11.DAT").substr(160);
    EXPECT_EQ(fetest::word(rec, 0), 7);
    EXPECT_EQ(fetest::word(rec, 12), 10);
    int32_t a2 = 0, b2 = 0, lc2 = 0, k2 = 0;
    LASRW(&n, &a2, &b2, &lc2, &k2, &read);
    EXPECT_EQ(b2, 17);
    EXPECT_EQ(FE_LOADBUF.r[5], 5.0);
    EXPECT_EQ(FE_LOADBUF.r[6], 0.0);
    EXPECT_EQ(FE_LOADBUF.r[19], 0.0); // the work space is cleared by a read
    EXPECT_EQ(FE_LOADBUF.r[100], 0.0);
    a2 = 123;
    // With mode 0 the call transfers nothing, so the 123 placed in a2 survives.
    LASRW(&n, &a2, &b2, &lc2, &k2, &none);
    EXPECT_EQ(a2, 123);
    LASRW_CLOSE(&u11);
    EXPECT_FALSE(has("ABCDXX11.DAT"));
}

// The scratch tapes and files of a run are gone also after a fatal end.
TEST_F(LoadRecords, AbortedRunLeavesNoScratchFiles) {
    // The clean-up is installed before the files are created, and the fatal code 1000 then ends
    // the child with exit code 3.
    auto act = [] {
        Vemo_Set_Identifier("ABCD");
        Vemo_Set_Title("Berechnung");
        int32_t open = 99;
        FEHLE1(&open);
        Fe_Install_Cleanup();
        Set_Work_Folder("ABCD");
        int32_t u11 = 11;
        LASRW_OPEN("ABCDXX11", &u11, 8);
        double v[2] = {1, 2};
        int32_t u = 3, base = 1, k = 1, ni = 0, nr = 2, mode = 2, mask = 4, ign = 0, d[4];
        XTAPES(&u, &base, &k, v, &ign, nullptr, &ni, d, &mode, &nr, &mask);
        // Both files must exist before the fatal end, otherwise their absence afterwards would
        // prove nothing. An abort ends the child by a signal, which fails the exit-code check.
        if (!fetest::exists("ABCD003A.XDT") || !fetest::exists("ABCDXX11.DAT")) std::abort();
        int32_t fatal = 1000;
        FEHLE1(&fatal);
    };
    EXPECT_EXIT(act(), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(file("ABCD.RTI"), "STAT 3\nHIST Berechnung abgebrochen\n");
    EXPECT_FALSE(has("ABCD003A.XDT"));
    EXPECT_FALSE(has("ABCDXX11.DAT"));
}

#if !defined(__SANITIZE_ADDRESS__)
// Without VEMOMEM the work array is bounded by what the process may map, not by what an
// overcommitting system promises.
TEST(WorkArray, BoundedByAddressSpaceLimit) {
    // The limit applies to the child process only, so later tests keep their full address space.
    // It is set before the work array is mapped. Exit code 2 means the limit could not be set, 1
    // that the array broke the bound.
    auto act = [] {
        unsetenv("VEMOMEM");
        Init_Memory_Pool();
        rlimit lim{uint64_t(1) << 31, uint64_t(1) << 31}; // 2 GB
        if (setrlimit(RLIMIT_AS, &lim) != 0) std::exit(2);
        int32_t total = 0;
        FEBAHP_MEMORY_MAP(&total);
        // The product is formed in 64 bits because at the bound, last = 2^28, eight bytes per
        // entry give 2^31, one more than an int32_t can hold.
        bool ok = FE_MEM.length > 1 && 8 * int64_t(FE_MEM.last) <= (int64_t(1) << 31);
        std::exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(act(), ::testing::ExitedWithCode(0), "");
}
#endif

} // namespace
