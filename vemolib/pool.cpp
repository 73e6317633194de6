// Memory pool of the numeric programs: at most ten large blocks, their sum bounded by the
// VEMOMEM budget, and a probe of the largest block the system still grants. Sizes, counts and
// offsets are 64-bit. Under Linux overcommit an allocation succeeds far beyond the memory that
// exists, so the probe never looks above the figure the platform reports (available physical
// memory, capped by the address-space limit).
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "vemolib.h"
#include "vemowin/core.h"

namespace {

constexpr int kSlots = 10;
constexpr int64_t kStep = 200000; // the probe stops when its bracket is this narrow

int g_initialised = 0;
void* g_block[kSlots] = {};
int64_t g_size[kSlots] = {};
int g_first_free = 0;
int64_t g_budget = -1;

int64_t Budget_From_Env() {
    const char* v = getenv("VEMOMEM");
    if (!v) return -1;
    while (*v == ' ' || *v == '\t')
        ++v;
    if (*v < '0' || *v > '9') return -1;
    long long mb = 0;
    for (; *v >= '0' && *v <= '9'; ++v) {
        mb = mb * 10 + (*v - '0');
        if (mb > 100000) break; // far above the cap
    }
    if (mb <= 0) return -1;
    if (mb <= 255) return 268435456;
    if (mb <= 2000) return int64_t(mb) * 1048576;
    return 2097152000;
}

bool Try(uint64_t bytes) {
    if (bytes == 0) return true;
    void* p = malloc(size_t(bytes));
    if (!p) return false;
    free(p);
    return true;
}

void Ensure() {
    if (!g_initialised) Init_Memory_Pool();
}

} // namespace

extern "C" {

void Init_Memory_Pool(void) {
    for (int i = 0; i < kSlots; ++i) {
        free(g_block[i]);
        g_block[i] = nullptr;
        g_size[i] = 0;
    }
    g_first_free = 0;
    g_budget = Budget_From_Env();
    g_initialised = 1;
}

int32_t Pool_Alloc(void* base, int64_t elem, int64_t count, int64_t* offset_out) {
    if (elem < 1 || count < 1 || !base) return -1;
    Ensure();
    int slot = -1;
    for (int i = g_first_free; i < kSlots; ++i)
        if (!g_block[i]) {
            slot = i;
            break;
        }
    if (slot < 0) return -1;
    if (count > (INT64_MAX / elem) - 1) return -1;
    int64_t bytes = elem * (count + 1) - 1;
    if (g_budget >= 0 && bytes > g_budget) return -1;
    // Zeroed, so that words no routine sets read the same in every run (the files written from
    // the work array hold no leftovers of earlier allocations).
    void* p = calloc(1, size_t(bytes));
    if (!p) return -1;
    if (g_budget >= 0) g_budget -= bytes;
    g_block[slot] = p;
    g_size[slot] = bytes;
    // The smallest k with base + k*elem >= block; division truncates toward zero, which is the
    // ceiling for a block below the base.
    int64_t dist = int64_t(reinterpret_cast<intptr_t>(p) - reinterpret_cast<intptr_t>(base));
    int64_t k = dist / elem;
    if (dist > 0 && dist % elem != 0) ++k;
    if (offset_out) *offset_out = k;
    if (slot == g_first_free) ++g_first_free;
    return slot;
}

int32_t Pool_Free(int32_t slot) {
    if (!g_initialised || slot < 0 || slot >= kSlots || !g_block[slot]) return -1;
    free(g_block[slot]);
    g_block[slot] = nullptr;
    if (g_budget >= 0) g_budget += g_size[slot];
    if (slot < g_first_free) g_first_free = slot;
    return 0;
}

void Pool_Free_All(void) {
    if (!g_initialised) return;
    for (int i = 0; i < kSlots; ++i)
        if (g_block[i]) Pool_Free(i);
}

void* Pool_Block(int32_t slot) {
    if (!g_initialised || slot < 0 || slot >= kSlots) return nullptr;
    return g_block[slot];
}

int64_t Pool_Budget(void) {
    Ensure();
    return g_budget;
}

int64_t Pool_Max_Block(int64_t elem) {
    if (elem < 1) return -1;
    Ensure();
    uint64_t cap = Available_Extended_Memory();
    if (cap == 0) {
        // No figure: physical memory is the bound.
        long pages = sysconf(_SC_PHYS_PAGES), psize = sysconf(_SC_PAGESIZE);
        cap = pages > 0 && psize > 0 ? uint64_t(pages) * uint64_t(psize) : uint64_t(2000000);
    }
    if (g_budget >= 0 && uint64_t(g_budget) < cap) cap = uint64_t(g_budget);
    uint64_t good = 0, high = cap;
    if (Try(cap)) {
        good = cap;
    } else {
        while (good + kStep < high) {
            uint64_t mid = good + (high - good) / 2;
            if (Try(mid))
                good = mid;
            else
                high = mid;
        }
    }
    if (good < uint64_t(elem)) return 0;
    return int64_t((good - uint64_t(elem) + 1) / uint64_t(elem));
}

int64_t POOLMX(int16_t* elem) {
    return Pool_Max_Block(elem ? *elem : 0);
}

int32_t POOLAL(void* base, int16_t* elem, int64_t* count, int64_t* offset) {
    return Pool_Alloc(base, elem ? *elem : 0, count ? *count : 0, offset);
}

int32_t POOLFR(int16_t* slot) {
    return Pool_Free(slot ? *slot : -1);
}

void POOLFA(void) {
    Pool_Free_All();
}

void* Return_Argument(void* arg) {
    return arg;
}

} // extern "C"
