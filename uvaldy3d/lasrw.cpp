// Load-record file over the direct binary files, and the state snapshot.
#include "lasrw.h"

#include "febahp.h"
#include "feop.h"
#include "fevor.h"
#include "hio.h"

#include <vemolib.h>

#include <units/units.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// Moves load records between the arguments, FE_LOADBUF and one temporary file. LASRW_OPEN must
// come before LASRW, and LASRW_CLOSE deletes the file again. SAVE_PROGRAM_STATE is independent of
// that file: it writes through the HIO units.
Fe_Load_Buffer FE_LOADBUF{};

namespace {

int16_t slot = -1;
// Kept while the file is open because LASRW_CLOSE deletes by name.
std::string file_name;
int32_t highest = 0;
// Four integers of 4 bytes and eighteen reals of 8 bytes: 16 + 144.
constexpr int32_t kRecord = 160;

void put32(unsigned char* p, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>((u >> (8 * i)) & 0xff);
}
int32_t get32(const unsigned char* p) {
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                uint32_t(p[3]) << 24);
}

// Record 3 starts at byte 320. A closed file or a record below 1 fails without calling FSEEK.
bool seek(int32_t n) {
    int32_t pos = kRecord * (n - 1);
    int16_t method = 0;
    return slot >= 0 && n >= 1 && n <= INT32_MAX / kRecord && FSEEK(&slot, &pos, &method) == pos;
}

} // namespace

float* Fe_Load_Case_Values() {
    static float table[1021] = {};
    return table;
}

bool Lasrw_Is_Open() {
    return slot >= 0;
}

extern "C" {

// LASRW goes straight on after this call, so it relies on FEHLE1 ending the run.
void LASRW_ERROR(const int32_t* a, const int32_t* b) {
    units::Write(90, "('#NO',i5,2i10)",
                 {units::val(int32_t(2117)), units::val(*a), units::val(*b)});
    int32_t code = 2117;
    FEHLE1(&code);
}

void LASRW(const int32_t* n, int32_t* int1, int32_t* int2, int32_t* lc, int32_t* kind,
           const int32_t* direction) {
    if (*direction == 0) return;
    if (!seek(*n)) LASRW_ERROR(n, int1);
    unsigned char rec[kRecord];
    if (*direction > 0) {
        // Clears the work space along with the values, so nothing of the previous record remains.
        // r[0] is not touched.
        for (int i = 1; i <= 100; ++i)
            FE_LOADBUF.r[i] = 0.0;
        int32_t bytes = kRecord;
        if (FREADB(&slot, rec, &bytes) != kRecord) LASRW_ERROR(n, int1);
        *int1 = get32(rec);
        *int2 = get32(rec + 4);
        *lc = get32(rec + 8);
        *kind = get32(rec + 12);
        for (int i = 0; i < 18; ++i) {
            uint64_t bits = 0;
            for (int b = 0; b < 8; ++b)
                bits |= uint64_t(rec[16 + 8 * i + b]) << (8 * b);
            std::memcpy(&FE_LOADBUF.r[i + 1], &bits, 8);
        }
        FE_LOADBUF.ints[0] = *int1;
        FE_LOADBUF.ints[1] = *int2;
        FE_LOADBUF.ints[2] = *lc;
        FE_LOADBUF.ints[3] = *kind;
    } else {
        // The integers come from the arguments, not from FE_LOADBUF.ints; the reals come from the
        // buffer.
        put32(rec, *int1);
        put32(rec + 4, *int2);
        put32(rec + 8, *lc);
        put32(rec + 12, *kind);
        for (int i = 0; i < 18; ++i) {
            uint64_t bits = 0;
            std::memcpy(&bits, &FE_LOADBUF.r[i + 1], 8);
            for (int b = 0; b < 8; ++b)
                rec[16 + 8 * i + b] = static_cast<unsigned char>(bits >> (8 * b));
        }
        int32_t bytes = kRecord;
        if (FWRITB(&slot, rec, &bytes) != kRecord) LASRW_ERROR(n, int1);
        highest = std::max(highest, *n);
    }
}

void LASRW_OPEN(const char* name, const int32_t* file, int32_t name_len) {
    // An open file is closed and thereby deleted before the new one is opened.
    if (slot >= 0) LASRW_CLOSE(file);
    std::string n(name, static_cast<size_t>(std::clamp(name_len, 0, 32)));
    // Blank padding must not end up before the extension.
    while (!n.empty() && n.back() == ' ')
        n.pop_back();
    int32_t m1 = -1;
    if (n.empty()) LASRW_ERROR(&m1, &m1);
    file_name = n + ".DAT";
    int16_t mode = 2;
    int32_t s = FOPEND(file_name.c_str(), &mode, static_cast<int>(file_name.size()));
    if (s < 0) LASRW_ERROR(&m1, &m1);
    slot = static_cast<int16_t>(s);
    highest = 0;
}

// A second call does nothing, and the argument is not used.
void LASRW_CLOSE(const int32_t*) {
    if (slot < 0) return;
    FCLOSD(&slot);
    slot = -1;
    FDELET(file_name.c_str(), static_cast<int>(file_name.size()));
    file_name.clear();
}

void SAVE_PROGRAM_STATE(const int32_t* mode) {
    if (*mode != 0) return;
    std::vector<int32_t> area;
    int32_t unit = 10, one = 1, zero = 0;
    // One seek is enough: the writes below follow each other from record 1. Unit 10 must be open,
    // or HIO ends the run.
    HIO_SEEK(&unit, &one);
    for (int32_t r = 0; r < 15; ++r) {
        // Words that Fe_State_Area leaves alone are stored as zero.
        area.assign(static_cast<size_t>(FE_STATE_WORDS[r]), 0);
        Fe_State_Area(r + 1, area.data(), FE_STATE_WORDS[r]);
        int32_t rec = r + 1, n = FE_STATE_WORDS[r];
        HIO_WRITE_INTS(&unit, &rec, &zero, area.data(), &n, &rec);
    }
}
}
