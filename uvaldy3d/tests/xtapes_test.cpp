// Scratch tapes of matrix blocks: placeholders in the unit, tape files, roll-over at the size
// limit, names, the failures and the removal at the end of the run.
#include "fe_test_util.h"

#include "hio.h"
#include "xtapes.h"

#include <datnm1.h>
#include <vemolib.h>
#include <workfile.h>
#include <vemowin/store.h>

#include <cstring>
#include <numeric>

namespace {

// The HIO and tape entries take their arguments by address, so the unit number has to be a
// variable.
int32_t U10 = 10;

struct Tapes : fetest::Component_Folder {
    void SetUp() override {
        Component_Folder::SetUp();
        DATNM1_RESET();
        // The last argument is the length of the name, 8 characters, and has to change with it.
        DATNM1_SET(&U10, "ABCDXX10", 8);
        Set_Work_Folder("ABCD");
        Xtapes_Set_Limit(1200000000);
    }
    void TearDown() override {
        // The tapes go first, while the unit they belong to may still be open. The unit is closed
        // only if this process opened it, which the tests that end in a child process do not do.
        XTAPES_REMOVE_ALL();
        if (HIO_IS_OPEN(&U10)) {
            int32_t close = 1;
            HIO_CLOSE(&U10, &close);
        }
        // The limit outlives a test, so a value of 1 or 100 set by one would otherwise split the
        // tapes of the next.
        Xtapes_Set_Limit(1200000000);
        Component_Folder::TearDown();
    }
    // The unit with records 1 .. 15 in front of the blocks, as in a run.
    void open_unit() {
        // The records are empty, with count 0, no data and tag 0. They only move the unit on, so
        // that the first block starts at record 16.
        int32_t m = 0, c = 0, z = 0, t = 0;
        HIO_OPEN(&U10, &m, &c);
        for (int r = 1; r <= 15; ++r)
            HIO_WRITE_INTS(&U10, &r, &z, nullptr, &z, &t);
    }
};

void open_protocol() {
    Vemo_Set_Identifier("ABCD");
    Vemo_Set_Title("Berechnung");
    int32_t open = 99;
    FEHLE1(&open);
}

// The contents follow from the seed: seed 2 gives values 20 to 23, table {2, -2} and desc 200 to
// 203, so a mix-up between blocks shows up in any of the three parts.
struct Block {
    std::vector<double> values;
    std::vector<int32_t> table;
    int32_t desc[4];
    explicit Block(int seed) : values(4), table(2) {
        std::iota(values.begin(), values.end(), seed * 10.0);
        table = {seed, -seed};
        for (int i = 0; i < 4; ++i)
            desc[i] = 100 * seed + i;
    }
};

void write_block(int32_t base, int32_t k, Block& b) {
    // The counts must match the vector sizes set in Block; mode 2 writes and mode 1 reads.
    int32_t nints = 2, nreals = 4, mode = 2, ign = 0;
    TAPE_BLOCK_IO(&U10, &base, &k, b.values.data(), &ign, b.table.data(), &nints, b.desc, &mode,
                  &nreals);
}

Block read_block(int32_t base, int32_t k) {
    // Seed 0 fills the buffers with numbers that no written block has, so a read that delivers
    // nothing cannot pass as a match.
    Block b(0);
    int32_t nints = 2, nreals = 4, mode = 1, ign = 0;
    TAPE_BLOCK_IO(&U10, &base, &k, b.values.data(), &ign, b.table.data(), &nints, b.desc, &mode,
                  &nreals);
    return b;
}

TEST_F(Tapes, FirstBlockCreatesTapeA) {
    open_unit();
    Block b(1);
    write_block(16, 1, b);
    EXPECT_TRUE(has("ABCD010A.XDT"));
    // Three placeholders with the tags 300, 301, 302 in the unit.
    EXPECT_EQ(HIO_RECORD_COUNT(&U10), 19);
    // The loop does not step r itself; after the seek to record 16 it relies on each read moving
    // on to the next record.
    int32_t r = 16, z = 0, tag = 0;
    HIO_SEEK(&U10, &r);
    for (int32_t want : {300, 301, 302}) {
        HIO_READ_INTS(&U10, &r, &z, nullptr, &z, &tag);
        EXPECT_EQ(tag, want);
    }
    // Tape A is padded up to the block's third record: unit records 0 .. 17.
    int32_t first = -1, count = -1;
    // Tape records count from 0 and unit records from 1, so 15 leading records plus 3 placeholders
    // give first 0 and count 18.
    ASSERT_TRUE(Xtapes_Tape_Info(10, 0, &first, &count));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(count, 18);
    Block back = read_block(16, 1);
    EXPECT_EQ(back.values, b.values);
    EXPECT_EQ(back.table, b.table);
    EXPECT_EQ(back.desc[3], 103);
}

TEST_F(Tapes, RollOverAtTheSizeLimit) {
    // One block is 4 reals, 2 integers and the descriptor: 56 bytes. A limit of 100 bytes
    // takes one block per tape.
    Xtapes_Set_Limit(100);
    open_unit();
    Block b1(1), b2(2), b3(3);
    write_block(16, 1, b1); // records 16..18
    // Block k starts at record 16 + 3 * (k - 1). A second block would bring tape A to 112 bytes,
    // over the limit of 100, so it opens tape B.
    write_block(16, 2, b2); // records 19..21
    write_block(16, 3, b3);
    int32_t first = 0, count = 0;
    ASSERT_TRUE(Xtapes_Tape_Info(10, 0, &first, &count));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(count, 18); // exactly the records before block 2
    ASSERT_TRUE(Xtapes_Tape_Info(10, 1, &first, &count));
    EXPECT_EQ(first, 18); // block 2's first record (0-based)
    EXPECT_EQ(count, 3);
    ASSERT_TRUE(Xtapes_Tape_Info(10, 2, &first, &count));
    EXPECT_EQ(first, 21);
    EXPECT_TRUE(has("ABCD010B.XDT"));
    EXPECT_TRUE(has("ABCD010C.XDT"));
    // A block of an earlier tape is rewritten in place.
    Block again(7);
    write_block(16, 1, again);
    // The count must stay at 18, because tape B starts at record 18 and the tapes have to join
    // without overlap.
    ASSERT_TRUE(Xtapes_Tape_Info(10, 0, &first, &count));
    EXPECT_EQ(count, 18);
    EXPECT_EQ(read_block(16, 1).values, again.values);
    EXPECT_EQ(read_block(16, 2).table, b2.table);
    EXPECT_EQ(read_block(16, 3).desc[0], 300);
}

TEST_F(Tapes, TwentySeventhTapeIsNamedBA) {
    // The limit is smaller than any block, yet a block is still written whole, so each of the 27
    // gets its own tape. Index 26 is 1 * 26 + 0, and with A as 0 that reads BA, not AA.
    Xtapes_Set_Limit(1);
    open_unit();
    for (int32_t k = 1; k <= 27; ++k) {
        Block b(k);
        write_block(16, k, b);
    }
    EXPECT_TRUE(has("ABCD010Z.XDT"));
    EXPECT_TRUE(has("ABCD010BA.XDT"));
    EXPECT_EQ(read_block(16, 27).table[0], 27);
    // TearDown removes the tapes again, so a second call with none left has to be harmless.
    XTAPES_REMOVE_ALL();
    for (const auto& f : fetest::listing(dir))
        EXPECT_EQ(f.find(".XDT"), std::string::npos) << f;
}

TEST_F(Tapes, VectorWriteAndRead) {
    open_unit();
    std::vector<double> v = {1.0, 2.0, 3.0};
    int32_t r = 16, n = 3, tag = 203, ign = 0;
    TAPE_BLOCK_WRITE(&U10, &r, &ign, v.data(), &n, &tag);
    std::vector<double> back(3);
    TAPE_BLOCK_READ(&U10, &r, &ign, back.data(), &n);
    EXPECT_EQ(back, v);
    // Reading record 16 leaves the unit at the record after it.
    EXPECT_EQ(HIO_CURRENT_RECORD(&U10), 17);
}

TEST_F(Tapes, FailuresEndTheRun) {
    // act is a plain function pointer, so the lambdas capture nothing and declare their own
    // arguments. These reappear in the trace: the first case ends in mode 2, nr 1 and mask 4.
    struct Case {
        const char* what;
        void (*act)();
        const char* trace;
    } cases[] = {
        {"sixth unit",
         [] {
             double v[1] = {1};
             int32_t base = 1, k = 1, ni = 0, nr = 1, mode = 2, mask = 4, ign = 0, d[4];
             for (int32_t u = 1; u <= 6; ++u)
                 XTAPES(&u, &base, &k, v, &ign, nullptr, &ni, d, &mode, &nr, &mask);
         },
         "XTAPES: get_TAPE(6,0.8,2)\nXTAPES(6,1.1,X,MAXT,MC,0,KF,2,1,4)\n"},
        {"never written",
         [] {
             double v[1];
             int32_t u = 7, base = 1, k = 1, ni = 0, nr = 1, mode = 1, mask = 4, ign = 0, d[4];
             XTAPES(&u, &base, &k, v, &ign, nullptr, &ni, d, &mode, &nr, &mask);
         },
         "XTAPES: get_TAPE(7,0.8,1)\nXTAPES(7,1.1,X,MAXT,MC,0,KF,1,1,4)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The statement runs in a child process, so the redirected stdout and the opened units do
        // not reach the parent, which sees only the exit code and the files left in the folder.
        EXPECT_EXIT(
            {
                open_protocol();
                if (!std::freopen("trace.txt", "w", stdout)) std::abort();
                c.act();
            },
            ::testing::ExitedWithCode(3), "");
        // The traces come first; the abort line of the protocol follows them.
        EXPECT_EQ(file("trace.txt").substr(0, std::strlen(c.trace)), c.trace);
        EXPECT_NE(file("ABCD.ERF").find("#TX\nFehler beim Lesen/Schreiben der Systemmatrix"),
                  std::string::npos);
        EXPECT_EQ(file("ABCD.RTI"), "STAT 3\nHIST Berechnung abgebrochen\n");
    }
}

TEST_F(Tapes, ReadingBlockWithoutPlaceholdersFailsPositioning) {
    // The unit ends at record 15 and the block would start at 16, so the run stops at positioning,
    // with a different message from the failures above.
    EXPECT_EXIT(
        {
            open_protocol();
            open_unit();
            read_block(16, 1);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_NE(file("ABCD.ERF").find("Datei kann nicht positioniert werden."), std::string::npos);
}

} // namespace
