// Fixed pools: record and block sizes, the order records are handed out in, the block given
// back with the last record, and a failed block allocation.
#include "talmurix/objects/tlx_pool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "talmurix/objects/tlx_error.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_shortage.h"

namespace {

int raw_calls = 0;
bool fail_all = false;
void* Counting_Allocator(size_t size) {
    ++raw_calls;
    return fail_all ? nullptr : std::malloc(size);
}

struct CountingAllocator {
    CountingAllocator() {
        raw_calls = 0;
        fail_all = false;
        Set_Raw_Allocator(Counting_Allocator);
    }
    ~CountingAllocator() { Set_Raw_Allocator(nullptr); }
};

TEST(FixedPool, Sizes) {
    struct Case {
        int size, per_block;
        int record, records;
        size_t block;
    };
    // Records are rounded to 8 bytes; the link word at the block's end is pointer-sized.
    const Case cases[] = {
        {6, 0, 8, 1, 16},
        {0, 0, 8, 1, 16},
        {8, 30, 8, 30, 248},
        {16, 30, 16, 30, 488},
        {17, 2, 24, 2, 56},
    };
    for (const Case& c : cases) {
        FixedPool pool(c.size, c.per_block);
        EXPECT_EQ(pool.recordSize, c.record) << c.size;
        EXPECT_EQ(pool.recordsPerBlock, c.records) << c.per_block;
        EXPECT_EQ(pool.blockSize, c.block);
        EXPECT_EQ(pool.inUse, 0);
        EXPECT_EQ(pool.blocks, nullptr);
        EXPECT_EQ(pool.freeList, nullptr);
    }
}

TEST(FixedPool, ThirtyPerBlockHandOutDescendingAndReturnTheBlock) {
    Init_Object_Library();
    CountingAllocator counting;
    FixedPool pool(16, 30);
    std::vector<char*> records;
    for (int i = 0; i < 30; ++i)
        records.push_back(static_cast<char*>(pool.alloc()));
    EXPECT_EQ(raw_calls, 1);
    EXPECT_EQ(pool.inUse, 30);
    EXPECT_EQ(pool.freeList, nullptr);
    // The block starts blockSize - 8 bytes before its link word.
    char* block = static_cast<char*>(pool.blocks) - (pool.blockSize - sizeof(void*));
    EXPECT_EQ(records[0], block + 29 * 16);  // the block's last record first
    for (int i = 1; i < 30; ++i)
        EXPECT_EQ(records[i], records[i - 1] - 16) << i;
    EXPECT_EQ(*static_cast<void**>(pool.blocks), nullptr);  // no block before it

    // A 31st record needs a second block, linked in front of the first.
    void* extra = pool.alloc();
    EXPECT_EQ(raw_calls, 2);
    EXPECT_EQ(*static_cast<void**>(pool.blocks), static_cast<void*>(block + 30 * 16));
    pool.release(extra);

    // A released record is the next one handed out.
    pool.release(records[5]);
    EXPECT_EQ(pool.alloc(), records[5]);
    for (char* r : records)
        pool.release(r);
    EXPECT_EQ(pool.inUse, 0);
    EXPECT_EQ(pool.blocks, nullptr);
    EXPECT_EQ(pool.freeList, nullptr);
    // The next alloc takes a new block.
    void* again = pool.alloc();
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(raw_calls, 3);
    pool.release(again);
    EXPECT_EQ(pool.blocks, nullptr);
}

TEST(FixedPool, AddBlockPutsEveryRecordOnTheFreeList) {
    Init_Object_Library();
    CountingAllocator counting;
    FixedPool pool(8, 3);
    pool.addBlock();
    EXPECT_EQ(raw_calls, 1);
    void* a = pool.alloc();
    void* b = pool.alloc();
    void* c = pool.alloc();
    EXPECT_EQ(raw_calls, 1);
    EXPECT_EQ(static_cast<char*>(a) - 8, static_cast<char*>(b));
    EXPECT_EQ(static_cast<char*>(b) - 8, static_cast<char*>(c));
    pool.release(a);
    pool.release(b);
    pool.release(c);
    EXPECT_EQ(pool.blocks, nullptr);
}

unsigned raised_code = 0;
int32_t Returning_Handler(ErrorRecord* record) {
    raised_code = record->code;
    return 0;
}

TEST(FixedPool, FailedBlockAllocationAnswersNoneAndKeepsThePool) {
    Init_Object_Library();
    CountingAllocator counting;
    FixedPool pool(8, 2);
    void* a = pool.alloc();
    void* b = pool.alloc();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    FixedPool before = pool;
    fail_all = true;
    ErrorHandler previous = Set_Error_Handler(Returning_Handler);
    void* c = pool.alloc();
    Set_Error_Handler(previous);
    fail_all = false;
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(raised_code, 0x2003u);
    EXPECT_EQ(pool.inUse, before.inUse);
    EXPECT_EQ(pool.blocks, before.blocks);
    EXPECT_EQ(pool.freeList, before.freeList);
    pool.release(a);
    pool.release(b);
    EXPECT_EQ(pool.blocks, nullptr);
}

TEST(FixedPool, FailedBlockAllocationIsFatalWithTheDefaultHandler) {
    EXPECT_EXIT(
        {
            Init_Object_Library();
            CountingAllocator counting;
            fail_all = true;
            FixedPool pool(8, 2);
            pool.alloc();
        },
        testing::ExitedWithCode(3), "^TOOLERR: \\[NOMEM\\] Nicht genuegend Speicher\\.\n$");
}

} // namespace
