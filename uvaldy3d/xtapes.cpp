// Tape manager of the matrix blocks over the record files of the platform (vio*).
// Block k of a matrix stored from base record B occupies the unit's records R = B + 3k - 3
// (values), R + 1 (integer table) and R + 2 (descriptor); the 0-based record r = R - 1 maps onto
// record r - first of the tape that holds it.
#include "xtapes.h"

#include "hio.h"

#include <vemolib.h>
#include <workfile.h>
#include <vemowin/store.h>

#include <units/units.h>

#include <array>
#include <map>
#include <utility>
#include <cstdio>
#include <string>

namespace {

constexpr int kGroup = 40;
constexpr int kGroups = 5;
constexpr int kEntries = kGroup * kGroups;

struct Tape {
    int handle = -1;
    int32_t unit = -1;
    int32_t first = 0; // unit record (0-based) held by tape record 0
    int32_t count = 0; // records of the tape
    int64_t written = 0;
    std::string name;
};

std::array<Tape, kEntries> tapes;
int used = 0;       // entries in use: 0, 40, ... 200
int last_group = 0; // start of the group used last
bool ready = false;
int64_t limit = 1200000000;

// Bytes of values from a buffer written per unit and values record, for the whole process.
std::map<std::pair<int32_t, int32_t>, int64_t> values_written;

struct Call {
    int32_t unit, base, block, nints, mode, nreals, parts, r, size;
};

void lookup_trace(const Call& c) {
    std::printf("XTAPES: get_TAPE(%d,%d.%d,%d)\n", c.unit, c.r, c.size, c.mode);
}

[[noreturn]] void fail(const Call& c, bool with_lookup) {
    if (with_lookup) lookup_trace(c);
    std::printf("XTAPES(%d,%d.%d,X,MAXT,MC,%d,KF,%d,%d,%d)\n", c.unit, c.base, c.block, c.nints,
                c.mode, c.nreals, c.parts);
    std::fflush(stdout);
    CTAPES();
    std::abort(); // CTAPES ends the run
}

// The tape prefix: the work folder, that is the component identifier.
std::string prefix() {
    const char* p = Get_Work_Folder();
    return p ? std::string(p) : std::string();
}

std::string tape_name(const std::string& pre, int32_t unit, int index) {
    char buf[32];
    if (index < 26)
        std::snprintf(buf, sizeof buf, "%3.3d%c.XDT", unit, 'A' + index);
    else
        std::snprintf(buf, sizeof buf, "%3.3d%c%c.XDT", unit, 'B', 'A' + index % 26);
    return pre + buf;
}

int find_group(int32_t unit) {
    if (used > 0 && tapes[static_cast<size_t>(last_group)].unit == unit) return last_group;
    for (int g = 0; g < used; g += kGroup)
        if (tapes[static_cast<size_t>(g)].unit == unit) return g;
    return -1;
}

bool create_tape(int g, int j, int32_t unit) {
    std::string pre = prefix();
    if (pre.empty()) return false;
    Tape& t = tapes[static_cast<size_t>(g + j)];
    t.name = tape_name(pre, unit, j);
    vioUnlink(t.name.c_str());
    t.unit = unit;
    if (vioCreat(t.name.c_str(), 1024, 0) != 0) return false;
    int h = vioOpen(t.name.c_str(), 2, 10000);
    if (h < 0) return false;
    t.handle = h;
    if (j == 0) {
        t.first = 0;
    } else {
        const Tape& p = tapes[static_cast<size_t>(g + j - 1)];
        t.first = p.first + p.count;
    }
    t.count = 0;
    t.written = 0;
    return true;
}

// The tape holds records 0 .. r + 2 - first afterwards.
bool extend_tape(Tape& t, int32_t r) {
    int32_t need = r + 3 - t.first;
    int32_t have = vioNumRec(t.handle);
    while (have >= 0 && have < need) {
        if (vioWrite(t.handle, have, nullptr, 0) != 0) return false;
        have = vioNumRec(t.handle);
    }
    if (have <= 0) return false;
    t.count = have;
    return true;
}

struct Parts {
    double* reals;
    int32_t* ints;
    int32_t* desc;
    int32_t nreals, nints, mask;
};

bool write_parts(Tape& t, int32_t r, const Parts& p, int32_t size) {
    t.written += size;
    int32_t l = r - t.first;
    if (p.mask & 4) {
        int32_t b = 8 * p.nreals;
        // No values: the block is written as zeros without a buffer of them.
        if ((p.reals ? vioWrite(t.handle, l, p.reals, b) : vioWriteZeros(t.handle, l, b)) != b)
            return false;
    }
    if (p.mask & 1) {
        int32_t b = 4 * p.nints;
        if (vioWrite(t.handle, l + 1, p.ints, b) != b) return false;
    }
    if (p.mask & 2) {
        if (vioWrite(t.handle, l + 2, p.desc, 16) != 16) return false;
    }
    return true;
}

bool read_parts(const Tape& t, int32_t r, const Parts& p) {
    int32_t l = r - t.first;
    if (p.mask & 4) {
        int32_t b = 8 * p.nreals;
        if (vioRdPrt(t.handle, l, 0, p.reals, b) != b) return false;
    }
    if (p.mask & 1) {
        int32_t b = 4 * p.nints;
        if (vioRdPrt(t.handle, l + 1, 0, p.ints, b) != b) return false;
    }
    if (p.mask & 2) {
        if (vioRdPrt(t.handle, l + 2, 0, p.desc, 16) != 16) return false;
    }
    return true;
}

} // namespace

bool Xtapes_Tape_Info(int32_t unit, int j, int32_t* first, int32_t* count) {
    if (!ready || j < 0 || j >= kGroup) return false;
    int g = find_group(unit);
    if (g < 0) return false;
    const Tape& t = tapes[static_cast<size_t>(g + j)];
    if (t.handle < 0) return false;
    *first = t.first;
    *count = t.count;
    return true;
}

int64_t Xtapes_Values_Written(int32_t unit, int32_t first, int32_t last) {
    int64_t sum = 0;
    for (auto it = values_written.lower_bound({unit, first});
         it != values_written.end() && it->first.first == unit && it->first.second <= last; ++it)
        sum += it->second;
    return sum;
}

void Xtapes_Set_Limit(int64_t bytes) {
    limit = bytes;
}
int64_t Xtapes_Limit() {
    return limit;
}

void Xtapes_Block_Records(int32_t unit, int32_t base, int32_t block, bool write) {
    int32_t R = base + 3 * block - 3;
    if (write) {
        int32_t zero = 0, t300 = 300, t301 = 301, t302 = 302, id2 = 0;
        HIO_SEEK(&unit, &R);
        HIO_WRITE_REALS(&unit, &R, &id2, nullptr, &zero, &t300);
        int32_t R1 = R + 1, R2 = R + 2;
        HIO_WRITE_INTS(&unit, &R1, &id2, nullptr, &zero, &t301);
        HIO_WRITE_INTS(&unit, &R2, &id2, nullptr, &zero, &t302);
    } else {
        int32_t R3 = R + 3;
        HIO_SEEK(&unit, &R3);
    }
}

extern "C" {

void XTAPES(const int32_t* unit, const int32_t* base, const int32_t* block, double* reals,
            const int32_t*, int32_t* ints, const int32_t* nints, int32_t* descriptor,
            const int32_t* mode, const int32_t* nreals, const int32_t* parts) {
    Call c{*unit, *base, *block, *nints, *mode, *nreals, *parts, 0, 0};
    int64_t R = int64_t(c.base) + 3 * int64_t(c.block) - 3;
    int64_t r = R - 1;
    int64_t size = 0;
    if (c.parts & 4) size += 8 * int64_t(c.nreals);
    if (c.parts & 1) size += 4 * int64_t(c.nints);
    if (c.parts & 2) size += 16;
    c.r = static_cast<int32_t>(r);
    c.size = static_cast<int32_t>(size);
    if (c.unit < 0 || size < 0 || r < 0 || c.nreals < 0 || c.nints < 0 || size > INT32_MAX ||
        r + 3 > INT32_MAX)
        fail(c, true);
    if (!ready) {
        for (auto& t : tapes)
            t = Tape{};
        used = 0;
        last_group = 0;
        ready = true;
    }
    Parts p{reals, ints, descriptor, c.nreals, c.nints, c.parts};
    int32_t rr = c.r;
    int g = find_group(c.unit);
    if (c.mode == 1) {
        if (g < 0) fail(c, true);
        last_group = g;
        for (int j = 0; j < kGroup; ++j) {
            const Tape& t = tapes[static_cast<size_t>(g + j)];
            if (t.handle < 0) fail(c, true);
            if (int64_t(t.first) + t.count > rr) {
                if (!read_parts(t, rr, p)) fail(c, false);
                return;
            }
        }
        fail(c, true);
    }
    if (g < 0) {
        if (used >= kEntries) fail(c, true);
        g = used;
        used += kGroup;
        tapes[static_cast<size_t>(g)].unit = c.unit;
    }
    last_group = g;
    Tape* target = nullptr;
    if (tapes[static_cast<size_t>(g)].handle < 0) {
        if (!create_tape(g, 0, c.unit)) fail(c, true);
        target = &tapes[static_cast<size_t>(g)];
        if (!extend_tape(*target, rr)) fail(c, true);
    } else {
        int j = 0;
        for (;;) {
            Tape& t = tapes[static_cast<size_t>(g + j)];
            if (int64_t(t.first) + t.count > int64_t(rr) + 2) {
                target = &t; // the tape already holds the block: rewrite in place
                break;
            }
            if (j == kGroup - 1) {
                if (!extend_tape(t, rr)) fail(c, true);
                target = &t;
                break;
            }
            if (tapes[static_cast<size_t>(g + j + 1)].handle >= 0) {
                ++j;
                continue;
            }
            if (t.written + size < limit) {
                if (!extend_tape(t, rr)) fail(c, true);
                target = &t;
                break;
            }
            // Close the full tape at the block and start the next one with it.
            int32_t keep = rr - t.first;
            int32_t have = vioNumRec(t.handle);
            while (have >= 0 && have < keep) {
                if (vioWrite(t.handle, have, nullptr, 0) != 0) fail(c, true);
                have = vioNumRec(t.handle);
            }
            if (have < 0) fail(c, true);
            t.count = keep;
            if (!create_tape(g, j + 1, c.unit)) fail(c, true);
            target = &tapes[static_cast<size_t>(g + j + 1)];
            if (!extend_tape(*target, rr)) fail(c, true);
            break;
        }
    }
    if (!write_parts(*target, rr, p, c.size)) fail(c, false);
    if ((c.parts & 4) && reals && c.nreals > 0)
        values_written[{c.unit, static_cast<int32_t>(R)}] += 8 * int64_t(c.nreals);
}

void TAPE_BLOCK_IO(const int32_t* unit, const int32_t* base, const int32_t* block, double* reals,
                   const int32_t* ignored, int32_t* ints, const int32_t* nints, int32_t* descriptor,
                   const int32_t* mode, const int32_t* nreals) {
    Xtapes_Block_Records(*unit, *base, *block, *mode != 1);
    int32_t all = 7;
    XTAPES(unit, base, block, reals, ignored, ints, nints, descriptor, mode, nreals, &all);
}

void TAPE_BLOCK_STORE(const int32_t* unit, const int32_t* base, const int32_t* block, double* reals,
                      const int32_t* ignored, int32_t* ints, const int32_t* nints,
                      int32_t* descriptor, const int32_t* mode, const int32_t* kind) {
    if (*kind != 1 && *kind != 2) return;
    int32_t R = *base + 3 * *block - 3;
    if (*mode != 1) {
        int32_t rec = R + *kind, zero = 0, id2 = 0, tag = 300 + *kind;
        HIO_SEEK(unit, &rec);
        HIO_WRITE_INTS(unit, &rec, &id2, nullptr, &zero, &tag);
    }
    int32_t mask = *kind == 1 ? 1 : 2, none = 0;
    XTAPES(unit, base, block, reals, ignored, ints, nints, descriptor, mode, &none, &mask);
}

void TAPE_BLOCK_WRITE(const int32_t* unit, const int32_t* record, const int32_t* ignored,
                      double* reals, const int32_t* n, const int32_t* tag) {
    int32_t zero = 0, id2 = 0, one = 1, write = 2, mask = 4;
    HIO_SEEK(unit, record);
    HIO_WRITE_REALS(unit, record, &id2, nullptr, &zero, tag);
    XTAPES(unit, record, &one, reals, ignored, nullptr, &zero, nullptr, &write, n, &mask);
}

void TAPE_BLOCK_READ(const int32_t* unit, const int32_t* record, const int32_t* ignored,
                     double* reals, const int32_t* n) {
    int32_t zero = 0, one = 1, read = 1, mask = 4;
    XTAPES(unit, record, &one, reals, ignored, nullptr, &zero, nullptr, &read, n, &mask);
    int32_t next = *record + 1;
    HIO_SEEK(unit, &next);
}

void CTAPES(void) {
    units::Write(90, "('#TX',/,a)",
                 {units::val(std::string_view("Fehler beim Lesen/Schreiben der Systemmatrix"))});
    int32_t code = 1000;
    FEHLE1(&code);
}

void XTAPES_REMOVE_ALL(void) {
    if (!ready) return;
    for (auto& t : tapes) {
        if (t.handle >= 0) vioClose(t.handle);
        if (!t.name.empty()) vioUnlink(t.name.c_str());
        t = Tape{};
    }
    used = 0;
    last_group = 0;
}
}
