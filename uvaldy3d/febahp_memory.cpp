// The work array: two blocks from the memory pool, addressed by real and integer indices from
// one origin, the start of block 1. Block 2 is used where the pool puts it when it lies behind
// block 1 within the reach of 32-bit integer indices; otherwise it is carved out of block 1.
#include "febahp.h"

#include "duvidev/blksolve.h"

#include <vemolib.h>
#include <vemowin/core.h>

#include <units/units.h>

#include <algorithm>
#include <cstdint>
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif
#include <string_view>

Fe_Memory FE_MEM;
double* FE_R = nullptr;
int32_t* FE_I = nullptr;

namespace {

// Origin when no block is taken: room for the smallest work array.
alignas(8) double static_array[4];
unsigned char* origin = reinterpret_cast<unsigned char*>(static_array);

// Integer indices run up to 2 x last: keep them inside 32 bits.
constexpr int64_t kMaxReals = (int64_t(1) << 30) - 64;

void set_origin(unsigned char* o) {
    origin = o;
    // Index 1 is the origin: the views start one element in front of it.
    auto a = reinterpret_cast<uintptr_t>(o);
    FE_R = reinterpret_cast<double*>(a - sizeof(double));
    FE_I = reinterpret_cast<int32_t*>(a - sizeof(int32_t));
}

void trace_text(std::string_view t) {
    units::Write(6, "*", {units::val(t)});
}
void trace_int(std::string_view t, int64_t v) {
    units::Write(6, "*", {units::val(t), units::val(v)});
}

// The largest count of 8-byte elements the pool grants. Under overcommit an allocation probe
// succeeds far beyond what the machine holds; the work array is capped by physical memory and
// the address-space limit, and by the reach of the 32-bit indices.
int64_t probe() {
    int16_t elem = 8;
    int64_t n = POOLMX(&elem);
    uint64_t avail = Available_Extended_Memory();
    if (avail > 0) n = std::min<int64_t>(n, static_cast<int64_t>(avail / 8));
    return std::min<int64_t>(n, kMaxReals);
}

// Address of real index 1 of a pool block from its offset to the static array.
unsigned char* block_address(int64_t offset) {
    auto base = reinterpret_cast<uintptr_t>(static_array);
    return reinterpret_cast<unsigned char*>(base + uintptr_t(offset) * 8);
}

} // namespace

float& Fe_Int_As_Float(int64_t i) {
    return *reinterpret_cast<float*>(&FE_I[i]);
}

int64_t Fe_Area_Rule(int64_t start, int64_t length, int kind) {
    switch (kind) {
    case 3:
    case 4:
        return start + length;
    case 2:
        return ((start + length - 1) * 4 + 16) / 8;
    default:
        return ((start + length - 1) * 8 + 8) / 4;
    }
}

void Fe_Memory_Zero(double* p, int64_t n) {
    if (!p || n <= 0) return;
#if defined(__linux__)
    // The whole pages go back: private anonymous memory (the work array, a heap vector) reads
    // as zeros afterwards, and pages never touched are not touched now. The ends are filled.
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t a = reinterpret_cast<uintptr_t>(p), e = a + uintptr_t(n) * sizeof(double);
    const uintptr_t first = page ? (a + page - 1) / page * page : e,
                    last = page ? e / page * page : e;
    if (last > first &&
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) == 0) {
        std::fill(p, reinterpret_cast<double*>(first), 0.0);
        std::fill(reinterpret_cast<double*>(last), p + n, 0.0);
        return;
    }
#endif
    std::fill(p, p + n, 0.0);
}

void Fe_Memory_Touch(int32_t* p, int64_t n) {
    constexpr int64_t kChunk = int64_t(1) << 20; // 4 MB of integers
    constexpr int64_t kPage = 4096 / sizeof(int32_t);
    if (!p || n <= 0) return;
    const int64_t chunks = (n + kChunk - 1) / kChunk;
    auto one = [&](int i) {
        volatile int32_t* v = p + int64_t(i) * kChunk;
        const int64_t len = std::min(kChunk, n - int64_t(i) * kChunk);
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
        // The kernel brings the whole pages in at once, as a write to each would, their words
        // unchanged (on a kernel without it the writes below do it).
        const uintptr_t a = (reinterpret_cast<uintptr_t>(v) + 4095) & ~uintptr_t(4095),
                        e = reinterpret_cast<uintptr_t>(v + len) & ~uintptr_t(4095);
        if (e > a) madvise(reinterpret_cast<void*>(a), e - a, MADV_POPULATE_WRITE);
#endif
        for (int64_t k = 0; k < len; k += kPage)
            v[k] = v[k];
    };
    if (chunks == 1) {
        one(0);
        return;
    }
    Block_Solver_For_Each(static_cast<int>(chunks), one);
}

void Fe_Memory_Release() {
    if (FE_MEM.slot2 >= 0) {
        int16_t s = static_cast<int16_t>(FE_MEM.slot2);
        POOLFR(&s);
    }
    if (FE_MEM.slot1 >= 0) {
        int16_t s = static_cast<int16_t>(FE_MEM.slot1);
        POOLFR(&s);
    }
    FE_MEM = Fe_Memory{};
    set_origin(reinterpret_cast<unsigned char*>(static_array));
}

extern "C" {

void FEBAHP_MEMORY_MAP(int32_t* total) {
    Fe_Memory& m = FE_MEM;
    set_origin(reinterpret_cast<unsigned char*>(static_array));
    trace_text(" IN UVAL00");
    int64_t length = probe() - 20000;
    trace_int(" length===================>", length);
    int32_t slot1 = 0, slot2 = -1;
    int64_t first = 0, first2 = 0, length2 = 0;
    if (length <= 1) {
        length = 1;
        first = 0;
    } else {
        int16_t elem = 8;
        int64_t count = length, off1 = 0;
        slot1 = POOLAL(static_array, &elem, &count, &off1);
        if (slot1 >= 0) {
            unsigned char* b1 = block_address(off1);
            set_origin(b1);
            first = 0;
            length2 = probe();
            trace_int(" length2===================>", length2);
            if (length2 > 0) {
                int64_t count2 = length2, off2 = 0;
                slot2 = POOLAL(static_array, &elem, &count2, &off2);
                if (slot2 >= 0) {
                    // Block 2 counts from the origin of block 1; it must lie behind block 1
                    // and within the index range.
                    int64_t d = (int64_t(off2) - int64_t(off1));
                    if (d >= first + length && d + length2 <= kMaxReals)
                        first2 = d;
                    else {
                        int16_t s = static_cast<int16_t>(slot2);
                        POOLFR(&s);
                        slot2 = -2; // unusable: carved out of block 1 below
                    }
                }
            }
        }
    }
    if (slot2 < 0 || length2 < length / 4) {
        if (slot2 >= 0) {
            int16_t s = static_cast<int16_t>(slot2);
            POOLFR(&s);
        }
        slot2 = slot2 >= 0 ? -1 : slot2;
        length2 = length / 3;
        length -= length2;
        first2 = first + length;
        trace_int(" length2 korregiert========>", length2);
    }
    if (slot1 < 0) {
        units::Write(90, "('#NO',i5,i10,1x,a)",
                     {units::val(int32_t(9901)), units::val(slot1),
                      units::val(std::string_view("Q7-UVAL"))});
        int32_t code = 9901;
        FEHLE1(&code);
    }
    units::Write(6, "*",
                 {units::val(std::string_view("first,length..")), units::val(slot1),
                  units::val(first), units::val(length)});
    units::Write(6, "*",
                 {units::val(std::string_view("first2,length2..")), units::val(slot2),
                  units::val(first2), units::val(length2)});
    m.slot1 = length > 1 || slot1 > 0 ? slot1 : -1;
    m.slot2 = slot2;
    m.first = static_cast<int32_t>(first);
    m.length = static_cast<int32_t>(length);
    m.first2 = static_cast<int32_t>(first2);
    m.length2 = static_cast<int32_t>(length2);
    m.last = static_cast<int32_t>(first2 + length2);
    m.fig_last = static_cast<float>(m.last + 0.1);
    m.fig_first2 = static_cast<float>(m.first2 + 1.1);
    m.ribyte = 4.0f;
    m.rrbyte = 8.0f;
    trace_int(" first(*8)==============>", int64_t(m.first2) + 1);
    trace_int(" last=(*8)==============>", m.last);
    units::Write(6, "*",
                 {units::val(std::string_view(" ribyte ,rrbyte=========>")), units::val(4.0),
                  units::val(8.0)});
    m.inf000 = 2 * m.first + 1;
    m.infend = 2 * m.first + 2 * m.length;
    m.kspele = m.infend;
    m.free_mark = m.infend;
    units::Write(6, "*",
                 {units::val(std::string_view("inf000,infend,kspele..")), units::val(m.inf000),
                  units::val(m.infend), units::val(m.kspele)});
    if (total) *total = m.last;
}

int32_t FEBAHP_NEXT_AREA(const int32_t* start, const int32_t* length, const int32_t* kind) {
    int64_t s = *start, l = *length;
    int k = *kind;
    if (s < 1) {
        units::Write(90, "('#NO',i5,4i12)", {units::val(int32_t(9995)), units::val(s)});
        int32_t code = 9995;
        FEHLE1(&code);
    }
    // Byte position of the end of the area.
    int64_t end_byte = (k == 1 || k == 4) ? 8 * (s + l - 1) : 4 * (s + l - 1);
    int64_t avail = 8 * int64_t(FE_MEM.last);
    if (end_byte > avail) {
        units::Write(90, "('#NO',i5,4i12)",
                     {units::val(int32_t(9996)), units::val(end_byte), units::val(avail)});
        int32_t code = 9996;
        FEHLE1(&code);
    }
    return static_cast<int32_t>(Fe_Area_Rule(s, l, k));
}
}
