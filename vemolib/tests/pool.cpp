#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "vemolib.h"
#include "vemowin/core.h"

// The probe allocates up to the reported figure; under the address sanitizer a refused
// allocation must answer null instead of ending the test.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1";
}

namespace {

void Budget(const char* v) {
    if (v)
        setenv("VEMOMEM", v, 1);
    else
        unsetenv("VEMOMEM");
    Init_Memory_Pool();
}

TEST(Pool, BudgetFromEnvironment) {
    struct Case {
        const char* v;
        int64_t budget;
    };
    const Case cases[] = {
        {"100", 268435456},   {"1", 268435456},     {"255", 268435456},    {"256", 268435456},
        {"2000", 2097152000}, {"2001", 2097152000}, {" 512MB", 536870912}, {"0", -1},
        {"-5", -1},           {"abc", -1},          {nullptr, -1}};
    for (const Case& c : cases) {
        Budget(c.v);
        EXPECT_EQ(Pool_Budget(), c.budget) << (c.v ? c.v : "(unset)");
    }
    Budget(nullptr);
}

// A block starts zeroed, also where the heap hands back the memory of a block written and
// freed before: the same input then writes the same bytes.
TEST(Pool, BlocksStartZeroedAfterReuse) {
    Budget(nullptr);
    double base[2];
    int64_t off = 0;
    for (int round = 0; round < 3; ++round) {
        const int32_t slot = Pool_Alloc(base, 8, 512, &off);
        ASSERT_GE(slot, 0);
        unsigned char* p = static_cast<unsigned char*>(Pool_Block(slot));
        for (int i = 0; i < 8 * 512; ++i)
            ASSERT_EQ(p[i], 0) << "round " << round << " byte " << i;
        for (int i = 0; i < 8 * 512; ++i)
            p[i] = 0xA5;
        EXPECT_EQ(Pool_Free(slot), 0);
    }
    Pool_Free_All();
}

TEST(Pool, TenSlotsAndReuse) {
    Budget(nullptr);
    double base[2];
    int64_t off = 0;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Pool_Alloc(base, 8, 100, &off), i);
    EXPECT_EQ(Pool_Alloc(base, 8, 100, &off), -1);
    EXPECT_EQ(Pool_Free(3), 0);
    EXPECT_EQ(Pool_Alloc(base, 8, 100, &off), 3);
    EXPECT_EQ(Pool_Free(-1), -1);
    EXPECT_EQ(Pool_Free(10), -1);
    EXPECT_EQ(Pool_Free(3), 0);
    EXPECT_EQ(Pool_Free(3), -1); // empty slot
    EXPECT_EQ(Pool_Alloc(base, 0, 100, &off), -1);
    EXPECT_EQ(Pool_Alloc(base, 8, 0, &off), -1);
    EXPECT_EQ(Pool_Alloc(nullptr, 8, 10, &off), -1);
    Pool_Free_All();
    EXPECT_EQ(Pool_Alloc(base, 8, 1, &off), 0);
    Pool_Free_All();
}

TEST(Pool, BudgetHoldsSumOfBlocksAndFreeGivesBack) {
    Budget("100");
    double base[1];
    int64_t off = 0;
    int s = Pool_Alloc(base, 8, 30000000, &off);
    ASSERT_EQ(s, 0);
    EXPECT_EQ(Pool_Budget(), 268435456 - 240000007);
    EXPECT_EQ(Pool_Budget(), 28435449);
    EXPECT_EQ(Pool_Alloc(base, 8, 30000000, &off), -1);
    EXPECT_EQ(Pool_Budget(), 28435449); // a refused request changes nothing
    EXPECT_EQ(Pool_Free(s), 0);
    EXPECT_EQ(Pool_Budget(), 268435456);
    EXPECT_EQ(Pool_Alloc(base, 8, 30000000, &off), 0);
    Pool_Free_All();
    EXPECT_EQ(Pool_Budget(), 268435456);
    Budget(nullptr);
}

TEST(Pool, ProbeWithinBudget) {
    EXPECT_EQ(Pool_Max_Block(0), -1);
    Budget("100");
    if (Available_Extended_Memory() > 300000000ull) {
        EXPECT_EQ(Pool_Max_Block(8), 33554431); // (268435456 - 8 + 1) / 8
        int16_t e = 8;
        EXPECT_EQ(POOLMX(&e), 33554431);
    }
    // What the probe answers can be taken.
    int64_t n = Pool_Max_Block(4);
    ASSERT_GT(n, 0);
    float base[1];
    int64_t off = 0;
    int s = Pool_Alloc(base, 4, n, &off);
    EXPECT_GE(s, 0);
    EXPECT_EQ(Pool_Max_Block(4), 0); // the budget is used up
    Pool_Free_All();
    Budget(nullptr);
    // Without a budget the probe stays within the memory the system reports.
    int64_t m = Pool_Max_Block(1);
    EXPECT_GT(m, 0);
    uint64_t phys = uint64_t(sysconf(_SC_PHYS_PAGES)) * uint64_t(sysconf(_SC_PAGESIZE));
    EXPECT_LE(uint64_t(m), phys);
}

TEST(Pool, OffsetReachesIntoTheBlock) {
    Budget(nullptr);
    static double high_base[4]; // static data lies below the heap
    double* stack_base = reinterpret_cast<double*>(__builtin_frame_address(0)); // above it
    for (double* base : {high_base, stack_base}) {
        for (int16_t elem : {int16_t(4), int16_t(8), int16_t(12)}) {
            int64_t count = 1000, off = 0;
            int32_t s = POOLAL(base, &elem, &count, &off);
            ASSERT_GE(s, 0);
            uintptr_t first = reinterpret_cast<uintptr_t>(base) + uintptr_t(off * elem);
            uintptr_t last_end =
                reinterpret_cast<uintptr_t>(base) + uintptr_t((off + count) * elem);
            uintptr_t block = reinterpret_cast<uintptr_t>(Pool_Block(s));
            // elements off+1 .. off+count (1-based) lie inside the block of elem*(count+1)-1 bytes
            EXPECT_GE(first, block);
            EXPECT_LT(first, block + uintptr_t(elem));
            EXPECT_LE(last_end, block + uintptr_t(elem * (count + 1) - 1));
            int16_t slot = int16_t(s);
            EXPECT_EQ(POOLFR(&slot), 0);
        }
    }
    POOLFA();
    int x = 0;
    EXPECT_EQ(Return_Argument(&x), &x);
}

} // namespace
