// Record files over the direct binary files of the runtime: F.DAT and F.DIR.
//
// F.DAT:  "BSQF", then the bytes of the records one after the other.
// F.DIR:  "BSQF", N (record count), end (first free byte of F.DAT), 16 (index offset), then per
//         record r = 0..N-1 its start offset and its tag, and the start offset of record N
//         (= end). All numbers 32-bit little-endian.
#include "datnm1.h"

#include "vemolib.h"

#include <units/units.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int kFiles = 10;
// The limit applies to the name before .DAT or .DIR is added, with trailing blanks already
// removed.
constexpr int kMaxName = 60;
const char kMagic[4] = {'B', 'S', 'Q', 'F'};

// One open pair of files. count, end and index_offset mirror the header of F.DIR, so whoever
// changes them must also write them back with write_header. With records of 10, 20 and 5 bytes the
// starts are 4, 14 and 34, and end is 39.
struct Record_File {
    bool open = false;
    int16_t dat = -1, dir = -1; // direct-file slots
    int32_t count = 0;          // N
    // An empty data file holds just the 4 magic bytes, so the first record starts at 4.
    int32_t end = 4;            // first free byte of the data file
    int32_t index_offset = 16;
    int32_t cur = 0;     // current record 0..N
    int32_t cached = -1; // record whose entry is loaded
    // These describe the entry loaded last, which need not be record cur, because the tag and
    // length routines load other records without moving. Reading and writing routines therefore
    // call position_on first.
    int32_t start = 0, tag = 0, capacity = -1;
};

// Element 0 is never handed out: the search in VFILE_OPEN starts at 1 and file_of refuses numbers
// below 1.
std::array<Record_File, kFiles + 1> files; // numbers 1..10
bool files_ready = false;

// --- direct files ------------------------------------------------------------------------

int16_t df_open(const std::string& path, int16_t mode) {
    return static_cast<int16_t>(FOPEND(path.c_str(), &mode, static_cast<int>(path.size())));
}
bool df_close(int16_t slot) {
    return FCLOSD(&slot) == 0;
}
bool df_seek(int16_t slot, int32_t pos) {
    int16_t method = 0;
    // The seek counts as successful only when the runtime reports exactly the requested position.
    // Positions are 32-bit, which the limit VFILE_MAX_BYTES respects.
    return FSEEK(&slot, &pos, &method) == pos;
}
int32_t df_read(int16_t slot, void* buf, int32_t n) {
    return FREADB(&slot, buf, &n);
}
int32_t df_write(int16_t slot, const void* buf, int32_t n) {
    return FWRITB(&slot, buf, &n);
}
bool df_exists(const std::string& path) {
    return FEXIST(path.c_str(), static_cast<int>(path.size())) == 1;
}
bool df_delete(const std::string& path) {
    return FDELET(path.c_str(), static_cast<int>(path.size())) == 0;
}

void put32(unsigned char* p, int32_t v) {
    // The detour over the unsigned type keeps the shifts well defined for negative values; -1
    // becomes four bytes 0xff.
    auto u = static_cast<uint32_t>(v);
    p[0] = u & 0xff;
    p[1] = (u >> 8) & 0xff;
    p[2] = (u >> 16) & 0xff;
    p[3] = (u >> 24) & 0xff;
}
int32_t get32(const unsigned char* p) {
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                uint32_t(p[3]) << 24);
}

bool write32_at(int16_t slot, int32_t pos, int32_t v) {
    unsigned char b[4];
    put32(b, v);
    return df_seek(slot, pos) && df_write(slot, b, 4) == 4;
}

// The name without trailing blanks; empty when blank or too long.
std::string trimmed_name(const char* name, int32_t len) {
    // An empty result stands for an unusable name, and each caller must test it before adding an
    // extension.
    if (!name || len <= 0) return {};
    std::string_view s(name, static_cast<size_t>(len));
    size_t nul = s.find('\0');
    if (nul != std::string_view::npos) s = s.substr(0, nul);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    size_t lead = 0;
    while (lead < s.size() && s[lead] == ' ')
        ++lead;
    // Leading blanks are not removed: they stay in the result and count towards the 60 characters.
    if (lead == s.size() || s.size() > static_cast<size_t>(kMaxName)) return {};
    return std::string(s);
}

// Turns a caller's file number into its slot, or null when the number is null, out of range or not
// open. The extern functions that take a file number rely on it as their entry check.
Record_File* file_of(const int16_t* file) {
    if (!file || *file < 1 || *file > kFiles) return nullptr;
    Record_File& f = files[static_cast<size_t>(*file)];
    return f.open ? &f : nullptr;
}

// Rewrites all 16 header bytes from the fields in memory. Callers that add records write the index
// entries first, so that the count in the file does not include a record whose entry is still
// missing.
bool write_header(Record_File& f) {
    unsigned char h[16];
    std::memcpy(h, kMagic, 4);
    put32(h + 4, f.count);
    put32(h + 8, f.end);
    put32(h + 12, f.index_offset);
    return df_seek(f.dir, 0) && df_write(f.dir, h, 16) == 16;
}

// Loads the index entry of record r < N (start, tag, capacity).
bool load_entry(Record_File& f, int32_t r) {
    // Twelve bytes cover the 8-byte entry of r and the start of r + 1, whose difference is the
    // capacity. For the last record the third number is the closing end offset. With starts 4, 14
    // and 34, record 1 is read at 16 + 8 = 24 and gets 34 - 14 = 20 bytes.
    unsigned char b[12];
    if (!df_seek(f.dir, f.index_offset + 8 * r) || df_read(f.dir, b, 12) != 12) {
        f.cached = -1;
        return false;
    }
    f.start = get32(b);
    f.tag = get32(b + 4);
    f.capacity = get32(b + 8) - f.start;
    f.cached = r;
    return true;
}

// Sets the current record to t (0..N) and loads its entry; the end has unlimited capacity.
bool position_on(Record_File& f, int32_t t) {
    if (t < 0 || t > f.count) return false;
    f.cur = t;
    // The end has no index entry with a tag, so its values come from the header fields. Capacity
    // -1 is only a marker, and callers must recognise the end by cur == count before calculating
    // with it.
    if (t == f.count) {
        f.start = f.end;
        f.tag = 0;
        f.capacity = -1;
        f.cached = -1;
        return true;
    }
    return load_entry(f, t);
}

// --- name table --------------------------------------------------------------------------

struct Name_Entry {
    // A negative length marks an entry without a name, which DATNM1_SET may give to another unit.
    // Length 0 counts as set.
    int32_t unit;
    int32_t length;
    char name[36];
};
std::array<Name_Entry, 3> names;
bool names_ready = false;

void names_init() {
    const int32_t units_[3] = {5, 10, 11};
    for (int i = 0; i < 3; ++i) {
        names[i].unit = units_[i];
        names[i].length = -1;
        std::memset(names[i].name, ' ', sizeof names[i].name);
    }
    names_ready = true;
}

} // namespace

extern "C" {

int32_t VFILE_CREATE(const char* name, const int32_t*, int32_t name_len) {
    std::string f = trimmed_name(name, name_len);
    if (f.empty()) return -1;
    std::string dat = f + ".DAT", dir = f + ".DIR";
    // Only an existing data file blocks the creation.
    if (df_exists(dat)) return -1;
    int16_t s = df_open(dat, 1);
    if (s < 0) return -1;
    bool ok = df_write(s, kMagic, 4) == 4;
    ok = df_close(s) && ok;
    if (!ok) return -1;
    s = df_open(dir, 1); // an existing directory file is replaced
    if (s < 0) return -1;
    // The new index is the header plus one number: count 0, end 4, index offset 16, and then the
    // start of record 0, which is also the end. The first record written therefore finds its start
    // offset already in place.
    unsigned char h[20];
    std::memcpy(h, kMagic, 4);
    put32(h + 4, 0);
    put32(h + 8, 4);
    put32(h + 12, 16);
    put32(h + 16, 4);
    ok = df_write(s, h, 20) == 20;
    ok = df_close(s) && ok;
    return ok ? 0 : -1;
}

int32_t VFILE_EXISTS(const char* name, int32_t name_len) {
    std::string f = trimmed_name(name, name_len);
    if (f.empty()) return 0;
    return df_exists(f + ".DAT") && df_exists(f + ".DIR") ? 1 : 0;
}

int32_t VFILE_DELETE(const char* name, int32_t name_len) {
    std::string f = trimmed_name(name, name_len);
    if (f.empty()) return -1;
    // Both deletions are tried even when the first one fails; success needs both.
    bool a = df_delete(f + ".DAT");
    bool b = df_delete(f + ".DIR");
    return a && b ? 0 : -1;
}

int32_t VFILE_OPEN(const char* name, const int32_t* mode, int32_t name_len) {
    if (!files_ready) {
        for (auto& f : files)
            f = Record_File{};
        files_ready = true;
    }
    int n = 1;
    // Takes the lowest free number, so a number is reused after its file has been closed.
    while (n <= kFiles && files[static_cast<size_t>(n)].open)
        ++n;
    if (n > kFiles) return -1;
    std::string fn = trimmed_name(name, name_len);
    if (fn.empty()) return -1;
    std::string dat = fn + ".DAT", dir = fn + ".DIR";
    // Opening for writing would create a missing file: test first, so that a failed open
    // leaves nothing behind.
    if (!df_exists(dat) || !df_exists(dir)) return -1;
    // Mode 1 is turned into 2 because 1 is the mode with which VFILE_CREATE makes new files. A
    // null mode also opens for reading and writing.
    int16_t dmode = (mode && *mode == 0) ? 0 : 2;
    // The slot is built in a local copy and stored only after both files pass their checks, so a
    // failed open leaves the table unchanged.
    Record_File f;
    f.dat = df_open(dat, dmode);
    if (f.dat < 0) return -1;
    unsigned char b[16];
    if (df_read(f.dat, b, 4) != 4 || std::memcmp(b, kMagic, 4) != 0) {
        df_close(f.dat);
        return -1;
    }
    f.dir = df_open(dir, dmode);
    if (f.dir < 0) {
        df_close(f.dat);
        return -1;
    }
    if (df_read(f.dir, b, 16) != 16 || std::memcmp(b, kMagic, 4) != 0) {
        df_close(f.dir);
        df_close(f.dat);
        return -1;
    }
    f.count = get32(b + 4);
    f.end = get32(b + 8);
    f.index_offset = get32(b + 12);
    f.cur = 0;
    f.cached = -1;
    f.open = true;
    files[static_cast<size_t>(n)] = f;
    return n;
}

int32_t VFILE_CLOSE(const int16_t* file) {
    Record_File* f = file_of(file);
    if (!f) return -1;
    bool a = df_close(f->dat);
    bool b = df_close(f->dir);
    if (!(a && b)) return -1;
    *f = Record_File{};
    return 0;
}

int32_t VFILE_POSITION(const int16_t* file, const int32_t* n, const int32_t* mode) {
    Record_File* f = file_of(file);
    if (!f || !n) return -1;
    // The sum is formed in 64 bits, so a large relative step cannot overflow before the range
    // check.
    int64_t t = *n;
    int32_t m = mode ? *mode : 0;
    if (m == 1)
        t += f->cur;
    else if (m == 2)
        t += f->count;
    // A target outside the file still moves the cursor, to the nearer limit: with 3 records, a
    // request for 7 leaves it at 3, the end, and returns -1. Position 3 itself is valid, as the
    // place for the next new record.
    if (t < 0 || t > f->count) {
        f->cur = t < 0 ? 0 : f->count;
        f->cached = -1;
        return -1;
    }
    if (!position_on(*f, static_cast<int32_t>(t))) return -1;
    return f->cur;
}

// Writes the current record from its first byte and then moves on by one, also after a failed
// write. The result is the number of bytes written, which is less than requested when an inner
// record cuts the data.
int32_t VFILE_WRITE(const int16_t* file, const void* data, const int32_t* bytes) {
    Record_File* f = file_of(file);
    if (!f || !bytes || *bytes < 0 || (*bytes > 0 && !data)) return -1;
    int32_t c = f->cur;
    int32_t b = *bytes;
    int32_t result = -1;
    if (position_on(*f, c)) {
        // True for a record with another one behind it. Growing it would overwrite the start of
        // its successor.
        if (c + 1 < f->count) {
            // An inner record never grows: a longer write is cut to its capacity.
            int32_t w = b < f->capacity ? b : f->capacity;
            if (df_seek(f->dat, f->start) && (w == 0 || df_write(f->dat, data, w) == w)) result = w;
        } else if (c == f->count || b > f->capacity) {
            // The last record or a new one at the end grows to b bytes.
            if (static_cast<int64_t>(f->start) + b <= VFILE_MAX_BYTES) {
                // Example for a new record of 8 bytes behind records ending at 39: the data goes
                // to 39, the tag at 16 + 8 * 3 + 4 = 44 is cleared, and the new end 47 goes to 48.
                // The start offset at 40 needs no write, since it was the end offset until now.
                bool appended = c == f->count;
                bool ok = df_seek(f->dat, f->start) && (b == 0 || df_write(f->dat, data, b) == b);
                if (ok) {
                    int32_t old_count = f->count, old_end = f->end;
                    if (appended) ++f->count;
                    f->end = f->start + b;
                    // Index entry first (with a cleared tag for a new record), then the header.
                    ok = (!appended || write32_at(f->dir, f->index_offset + 8 * c + 4, 0)) &&
                         write32_at(f->dir, f->index_offset + 8 * (c + 1), f->end) &&
                         write_header(*f);
                    if (ok)
                        result = b;
                    else {
                        // The memory fields must go back to the old values, or later calls would
                        // work with a record that was reported as failed.
                        f->count = old_count;
                        f->end = old_end;
                    }
                }
            }
        } else {
            // A last record that is not outgrown keeps its capacity: after 3 bytes are written
            // into a 5-byte record, its length is still 5 and the last 2 bytes are the old ones.
            if (df_seek(f->dat, f->start) && (b == 0 || df_write(f->dat, data, b) == b)) result = b;
        }
    }
    f->cur = c + 1 < f->count ? c + 1 : f->count;
    f->cached = -1;
    return result;
}

int32_t VFILE_READ(const int16_t* file, void* buffer, const int32_t* bytes) {
    Record_File* f = file_of(file);
    if (!f || !bytes) return -1;
    int32_t c = f->cur;
    int32_t result = -1;
    if (c < f->count && position_on(*f, c)) {
        // A negative byte count asks for the whole record; a larger request is cut to the
        // capacity, so 50 bytes from a 20-byte record gives 20.
        int32_t want = *bytes < 0 ? f->capacity : (*bytes < f->capacity ? *bytes : f->capacity);
        if (want == 0)
            result = 0;
        else if (buffer && df_seek(f->dat, f->start))
            result = df_read(f->dat, buffer, want);
    }
    // The cursor moves on even when the read failed, but it stops at the end, where further reads
    // return -1.
    f->cur = c + 1 < f->count ? c + 1 : f->count;
    f->cached = -1;
    return result;
}

int32_t VFILE_PUT_TAG(const int16_t* file, const int32_t* record, const int32_t* tag) {
    Record_File* f = file_of(file);
    if (!f || !record || !tag || *record < 0 || *record >= f->count) return -1;
    if (!load_entry(*f, *record)) return -1;
    // The tag is the second number of the 8-byte entry, hence the 4; for record 1 it lies at 16 +
    // 8 + 4 = 28.
    if (!write32_at(f->dir, f->index_offset + 8 * *record + 4, *tag)) return -1;
    f->tag = *tag;
    return 0;
}

int32_t VFILE_GET_TAG(const int16_t* file, const int32_t* record, int32_t* tag) {
    Record_File* f = file_of(file);
    if (!f || !record || !tag || *record < 0 || *record >= f->count) return -1;
    if (!load_entry(*f, *record)) return -1;
    *tag = f->tag;
    return 0;
}

// Drops the current record and those behind it, and returns how many went. At the end there is
// nothing to drop and the result is 0.
int32_t VFILE_TRUNCATE(const int16_t* file) {
    Record_File* f = file_of(file);
    if (!f) return -1;
    int32_t c = f->cur;
    if (c >= f->count) return 0;
    if (!load_entry(*f, c)) return -1;
    int32_t removed = f->count - c;
    int32_t old_end = f->end;
    // Only the header has to change, because the start of record c, already in the index, now
    // serves as the end offset. With starts 4, 14, 34 and cursor 1, count becomes 1 and end 14.
    // F.DAT keeps its length, and later records overwrite it from 14 on.
    f->count = c;
    f->end = f->start;
    if (!write_header(*f)) {
        f->count = c + removed;
        f->end = old_end;
        return -1;
    }
    f->cached = -1;
    return removed;
}

int32_t VFILE_RECORD_COUNT(const int16_t* file) {
    Record_File* f = file_of(file);
    return f ? f->count : -1;
}

int32_t VFILE_CURRENT(const int16_t* file) {
    Record_File* f = file_of(file);
    return f ? f->cur : -1;
}

int32_t VFILE_READ_AT(const int16_t* file, const int32_t* offset, void* buffer,
                      const int32_t* bytes) {
    Record_File* f = file_of(file);
    if (!f || !offset || !bytes || *offset < 0 || *bytes < 0) return -1;
    int32_t c = f->cur;
    if (c >= f->count || !position_on(*f, c)) return -1;
    // An offset equal to the capacity is accepted and gives 0 bytes; only one beyond it is an
    // error.
    if (*offset > f->capacity) return -1;
    int32_t n = std::min(*bytes, f->capacity - *offset);
    if (n == 0) return 0;
    if (!buffer || !df_seek(f->dat, f->start + *offset)) return -1;
    return df_read(f->dat, buffer, n);
}

int32_t VFILE_WRITE_AT(const int16_t* file, const int32_t* offset, const void* data,
                       const int32_t* bytes) {
    Record_File* f = file_of(file);
    if (!f || !offset || !bytes || *offset < 0 || *bytes < 0 || (*bytes > 0 && !data)) return -1;
    int32_t c = f->cur;
    if (!position_on(*f, c)) return -1;
    // Size the record must have to hold the write, in 64 bits because offset and byte count may
    // both be large.
    int64_t need = int64_t(*offset) + *bytes;
    int32_t n = *bytes;
    if (c + 1 < f->count) {
        if (*offset > f->capacity) return -1;
        n = static_cast<int32_t>(std::min<int64_t>(n, f->capacity - *offset));
    } else if (c == f->count || need > f->capacity) {
        if (f->start + need > VFILE_MAX_BYTES) return -1;
        bool appended = c == f->count;
        // A 5-byte last record starting at 34 that receives 3 bytes at offset 5 needs 8 bytes, so
        // the end moves from 39 to 42.
        int32_t new_end = static_cast<int32_t>(f->start + need);
        if (appended) ++f->count;
        int32_t old_end = f->end;
        f->end = new_end;
        bool ok = (!appended || write32_at(f->dir, f->index_offset + 8 * c + 4, 0)) &&
                  write32_at(f->dir, f->index_offset + 8 * (c + 1), f->end) && write_header(*f);
        if (!ok) {
            if (appended) --f->count;
            f->end = old_end;
            return -1;
        }
    }
    f->cached = -1;
    if (n == 0) return 0;
    if (!df_seek(f->dat, f->start + *offset) || df_write(f->dat, data, n) != n) return -1;
    return n;
}

int32_t VFILE_APPEND(const int16_t* file, const void* data, const int32_t* bytes) {
    Record_File* f = file_of(file);
    if (!f) return -1;
    // zero serves twice: as the distance from the end for the positioning and as the offset inside
    // the new record.
    int32_t zero = 0, end = 2;
    if (VFILE_POSITION(file, &zero, &end) < 0) return -1;
    int32_t r = VFILE_WRITE_AT(file, &zero, data, bytes);
    // WRITE_AT leaves the cursor on the record it wrote, so it is set to the end here. After a
    // failure count is back at its old value and the cursor is at the old end.
    f->cur = f->count;
    return r;
}

int32_t VFILE_EXTEND_LAST(const int16_t* file, const void* data, const int32_t* bytes) {
    Record_File* f = file_of(file);
    if (!f || f->count < 1) return -1;
    int32_t last = f->count - 1, from_start = 0;
    if (VFILE_POSITION(file, &last, &from_start) != last) return -1;
    // The capacity was just loaded by the positioning, and as an offset it points right behind the
    // last byte. The cursor stays on the last record.
    int32_t at = f->capacity;
    return VFILE_WRITE_AT(file, &at, data, bytes);
}

int32_t VFILE_FIND_TAG(const int16_t* file, const char* tag, const int32_t* step) {
    Record_File* f = file_of(file);
    if (!f || !tag || !step) return -1;
    int32_t r = f->cur;
    // In an empty file this gives -1, and the loop below does not run.
    if (r == f->count && *step < 0) r = f->count - 1;
    unsigned char want[4];
    std::memcpy(want, tag, 4);
    // The four characters are combined in the same byte order as a stored tag, so comparing the
    // numbers compares the bytes.
    int32_t t = get32(want);
    while (r >= 0 && r < f->count) {
        if (!load_entry(*f, r)) return -1;
        // The record number is only returned; the cursor stays where it was, and a caller that
        // wants to read the record must position on it.
        if (f->tag == t) return r;
        if (*step == 0) return -1;
        r += *step;
    }
    return -1;
}

int32_t VFILE_TRIMMED_LENGTH(const char* text, int32_t len) {
    if (!text) return 0;
    while (len > 0 && text[len - 1] == ' ')
        --len;
    // A negative length passed in counts as an empty text.
    return len < 0 ? 0 : len;
}

int32_t VFILE_RECORD_LENGTH(const int16_t* file, const int32_t* record) {
    Record_File* f = file_of(file);
    if (!f || !record || *record < 0 || *record > f->count) return -1;
    if (*record == f->count) return -1;
    if (!load_entry(*f, *record)) return -1;
    return f->capacity;
}

int32_t VFILE_END_OFFSET(const int16_t* file) {
    Record_File* f = file_of(file);
    return f ? f->end : -1;
}

void DATNM1(const int32_t* unit, char* name, int32_t* length, int32_t name_len) {
    if (!names_ready) names_init();
    for (const auto& e : names) {
        if (unit && e.unit == *unit) {
            *length = e.length;
            if (e.length >= 1 && name) {
                // The copy is limited to the caller's buffer, while the reported length stays that
                // of the stored name and can be larger than the buffer.
                int32_t n = e.length < name_len ? e.length : name_len;
                std::memcpy(name, e.name, static_cast<size_t>(n));
                if (name_len > n) std::memset(name + n, ' ', static_cast<size_t>(name_len - n));
            }
            return;
        }
    }
    int32_t u = unit ? *unit : 0;
    int32_t passed = length ? *length : 0;
    // The length passed in is used here as the text length for the message, so it is first forced
    // into 0..name_len.
    if (passed < 0) passed = 0;
    if (passed > name_len) passed = name_len;
    std::string shown = name ? std::string(name, static_cast<size_t>(passed)) : std::string();
    units::Write(90, "*",
                 {units::val(std::string_view(" DATEI ")), units::val(shown),
                  units::val(std::string_view(" MIT NR.")), units::val(u)});
    units::Write(90, "*", {units::val(std::string_view(" GIBT ES NICHT"))});
    int32_t code = 9998;
    FEHLE1(&code);
}

int32_t DATNM1_SET(const int32_t* unit, const char* name, int32_t name_len) {
    if (!names_ready) names_init();
    if (!unit || name_len < 0 || name_len > 36) return -1;
    Name_Entry* target = nullptr;
    for (auto& e : names)
        if (e.unit == *unit) target = &e;
    // Without a match the first unnamed entry is taken over and its unit number replaced. In the
    // start state, setting unit 7 uses the entry of unit 5, and DATNM1 then treats 5 as unknown
    // until it is set again.
    if (!target)
        for (auto& e : names)
            if (!target && e.length < 0) target = &e;
    if (!target) return -1;
    target->unit = *unit;
    target->length = name_len;
    std::memset(target->name, ' ', sizeof target->name);
    if (name_len > 0) std::memcpy(target->name, name, static_cast<size_t>(name_len));
    return 0;
}

void DATNM1_RESET(void) {
    names_init();
}
}
