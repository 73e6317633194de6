// Value tables: sizing, text and binary forms, lookups and column remapping.
#include "talmurix/viewmodel/tlx_valuetable.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <new>
#include <ostream>
#include <utility>
#include <vector>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tlx_textstream.h"

// Keeps the values in one block, entry after entry with width floats each, and the ids in a
// parallel block. Both readers first size the table through resize and then fill it, setting the
// zero tail themselves because resize does not clear. The writers leave the tail out, so a reader
// must be told the same shape again. Moving hands over both blocks and leaves the source empty.
ValueTable::ValueTable(ValueTable&& o) noexcept { *this = std::move(o); }

ValueTable& ValueTable::operator=(ValueTable&& o) noexcept {
    if (this == &o) return *this;
    clear();
    entryCount = o.entryCount;
    width = o.width;
    capacity = o.capacity;
    zeroTail = o.zeroTail;
    flags = o.flags;
    values = o.values;
    ids = o.ids;
    // The source must let go of the blocks before its clear, which would otherwise delete what
    // this table now owns.
    o.values = nullptr;
    o.ids = nullptr;
    o.clear();
    return *this;
}

ValueTable::~ValueTable() { clear(); }

void ValueTable::clear() {
    delete[] values;
    delete[] ids;
    values = nullptr;
    ids = nullptr;
    entryCount = width = zeroTail = flags = 0;
    capacity = 0;
}

bool ValueTable::resize(int32_t count, int32_t valueCount, int32_t tail, int32_t flagWord) {
    // Sizes are formed in 64 bits: a 32-bit product of file numbers could wrap to a small
    // block that the read then overruns.
    int64_t w = int64_t(valueCount) + tail;
    // Even the largest count and width stay below the 64-bit limit, so the product can be formed
    // before the arguments are tested. 300000 entries of 8000 floats give 2400000000, above the
    // limit of 2147483648, and are refused.
    int64_t need = int64_t(count) * w;
    if (count < 0 || valueCount < 0 || tail < 0 || w > INT32_MAX || need > Value_Table_Max_Floats) {
        clear();
        return false;
    }
    flags = flagWord;
    if (flagWord & VT_IDS) {
        // The id block's length is not stored; entryCount serves as its known lower bound. After
        // going from 10 entries to 5, a request for 8 therefore allocates anew.
        if (!ids || count > entryCount) {
            delete[] ids;
            ids = new (std::nothrow) int32_t[size_t(std::max(count, 1))];
            if (!ids) {
                clear();
                return false;
            }
        }
    } else {
        // ids stays null without VT_IDS, which writeBinary and idAt rely on when they test the
        // pointer alone.
        delete[] ids;
        ids = nullptr;
    }
    // A block that is large enough is reused and capacity keeps its full size, so shrinking and
    // growing again within it costs no allocation.
    if (need > capacity || !values) {
        delete[] values;
        // At least one float is allocated, so that values is not null after success even for an
        // empty table.
        values = new (std::nothrow) float[size_t(std::max<int64_t>(need, 1))];
        if (!values) {
            clear();
            return false;
        }
        capacity = need;
    }
    entryCount = count;
    width = int32_t(w);
    zeroTail = tail;
    return true;
}

namespace {

// Reads n floats (any 64-bit n) in pieces that the number reader takes.
bool Read_Floats(std::istream& in, float* target, int64_t n) {
    while (n > 0) {
        // 2500000 floats are read as 1048576, 1048576 and 402848.
        int k = int(std::min<int64_t>(n, 1 << 20));
        if (!Read_Float_Array(in, target, k)) return false;
        target += k;
        n -= k;
    }
    return true;
}

// The entry number counts from 0; -1 means that the failure belongs to no single entry.
void Report_Read_Failure(std::istream& in, int32_t count, int32_t values, int32_t tail,
                         int32_t flags, int32_t entry) {
    std::printf("Fehler beim Lesen: getValues(..., %d, %d, %d, 0x%x): Knoten %d\n", count, values,
                tail, unsigned(flags), entry);
    std::fflush(stdout);
    Set_Bad_State(in);
}

} // namespace

bool ValueTable::readText(std::istream& in, int32_t count, int32_t valueCount, int32_t tail,
                          int32_t flagWord, int32_t lineValues) {
    tail = std::max(tail, 0);
    if (!resize(count, valueCount, tail, flagWord)) {
        Report_Read_Failure(in, count, valueCount, tail, flagWord, -1);
        return false;
    }
    // c is how many values at the end of an entry may be missing from its line; it is kept within
    // 0 to valueCount so that the row pointers below stay inside the entry.
    int32_t c = std::clamp(lineValues, 0, std::max(valueCount, 0));
    // Without headers, tail or optional values the file's numbers match the block one to one, and
    // entries need not be handled singly.
    if (flagWord == 0 && tail == 0 && c == 0) {
        if (!Read_Floats(in, values, int64_t(count) * width)) {
            Report_Read_Failure(in, count, valueCount, tail, flagWord, -1);
            return false;
        }
        return true;
    }
    const bool counts = flagWord & VT_ENTRY_COUNTS, rows = flagWord & VT_ROW_NUMBERS,
               withIds = flagWord & VT_IDS;
    // The header words stand in the order count, row number, id, and h steps over those present.
    // With row numbers and ids only, header[0] is the row number and header[1] the id.
    const int headerLength = int(counts) + int(rows) + int(withIds);
    for (int32_t i = 0; i < count; ++i) {
        int32_t header[3] = {};
        float* row = values + int64_t(i) * width;
        bool ok = headerLength == 0 || Read_Int_Array(in, header, headerLength);
        int h = 0;
        int32_t n = valueCount;
        if (ok && counts) {
            n = header[h++];
            // A negative count would pass as "not above the values" and write past the entry.
            ok = n >= 0 && n <= valueCount;
        }
        // Row numbers in the text start at 1 and must follow on without gaps.
        if (ok && rows) ok = header[h++] == i + 1;
        if (ok && withIds) ids[i] = header[h++];
        if (ok) {
            if (counts) {
                ok = Read_Floats(in, row, n);
                // Clears the unread values and the tail together: with n = 3, five values and a
                // tail of 2, floats 3 to 6 become 0.
                std::fill(row + n, row + width, 0.0f);
            } else {
                // Values missing at the end of the line are 0.
                float* rest = row + valueCount - c;
                ok = Read_Floats(in, row, valueCount - c);
                // With six values and c = 2, four are read first; if the line then ends, floats 4
                // and 5 become 0, otherwise they are read from the rest of the line.
                if (ok && c > 0 && Rest_Of_Line_Empty(in)) std::fill(rest, rest + c, 0.0f);
                else if (ok && c > 0) ok = Read_Float_Line(in, rest, c);
                std::fill(row + valueCount, row + width, 0.0f);
            }
        }
        if (!ok) {
            Report_Read_Failure(in, count, valueCount, tail, flagWord, i);
            return false;
        }
    }
    return true;
}

void ValueTable::writeText(std::ostream& out) const {
    const int32_t n = width - zeroTail;
    for (int32_t i = 0; i < entryCount; ++i) {
        uint32_t header[3];
        int h = 0;
        // The full value count is written for every entry, including values that were missing when
        // read.
        if (flags & VT_ENTRY_COUNTS) header[h++] = uint32_t(n);
        if (flags & VT_ROW_NUMBERS) header[h++] = uint32_t(i + 1);
        if ((flags & VT_IDS) && ids) header[h++] = uint32_t(ids[i]);
        if (h > 0) Write_Uint_Array(out, header, h, 0);
        if (n > 0) Write_Float_Array(out, values + int64_t(i) * width, n, 0);
    }
}

void ValueTable::writeTextIfAny(std::ostream& out) const {
    if (entryCount > 0) writeText(out);
}

namespace {

template <class F>
void In_Pieces(int64_t n, F move) {
    // Binary_Ok is shared by the binary routines; once it drops, no further piece is moved. The
    // piece size keeps each count within an int.
    for (int64_t at = 0; at < n && Binary_Ok;) {
        int k = int(std::min<int64_t>(n - at, 1 << 24));
        move(at, k);
        at += k;
    }
}

} // namespace

void ValueTable::writeBinary(std::streambuf& channel) const {
    if (entryCount <= 0) return;
    // Without a tail the values lie in one run; with one, each entry is written by itself to skip
    // it.
    if (zeroTail <= 0) {
        In_Pieces(int64_t(entryCount) * width,
                  [&](int64_t at, int k) { Write_Binary_Floats(channel, values + at, k); });
    } else {
        for (int32_t i = 0; i < entryCount && Binary_Ok; ++i)
            Write_Binary_Floats(channel, values + int64_t(i) * width, width - zeroTail);
    }
    if (ids)
        for (int32_t i = 0; i < entryCount && Binary_Ok; ++i) Write_Binary_Word(channel, ids + i);
}

bool ValueTable::readBinary(std::streambuf& channel, int32_t count, int32_t valueCount,
                            int32_t tail, int32_t flagWord) {
    tail = std::max(tail, 0);
    // After an earlier failure on the channel the table is left as it was.
    if (!Binary_Ok) return false;
    if (!resize(count, valueCount, tail, flagWord)) {
        Binary_Ok = false;
        return false;
    }
    if (tail == 0) {
        In_Pieces(int64_t(count) * width,
                  [&](int64_t at, int k) { Read_Binary_Floats(channel, values + at, k); });
    } else {
        for (int32_t i = 0; i < count && Binary_Ok; ++i) {
            float* row = values + int64_t(i) * width;
            Read_Binary_Floats(channel, row, valueCount);
            std::fill(row + valueCount, row + width, 0.0f);
        }
    }
    if (flagWord & VT_IDS)
        for (int32_t i = 0; i < count && Binary_Ok; ++i) Read_Binary_Word(channel, ids + i);
    // On a failure during the read the table keeps its new size, so its contents count only when
    // this is true.
    return Binary_Ok;
}

float ValueTable::valueAt(int32_t entry, int32_t column, int32_t* status) const {
    // The column is tested against width, so a column of the zero tail also counts as found.
    bool in = values && entry >= 0 && entry < entryCount && column >= 0 && column < width;
    if (status) *status = in ? 1 : 8;
    return in ? values[int64_t(entry) * width + column] : 0.0f;
}

int32_t ValueTable::idAt(int32_t entry, int32_t* status) const {
    bool in = ids && entry >= 0 && entry < entryCount;
    if (status) *status = in ? 1 : 8;
    return in ? ids[entry] : 0;
}

const float* ValueTable::rowAt(int32_t entry, int32_t* widthOut) const {
    if (widthOut) *widthOut = width;
    if (!values || entry < 0 || entry >= entryCount) return nullptr;
    return values + int64_t(entry) * width;
}

void ValueTable::remapColumns(const int32_t* src, const int32_t* dst, int32_t pairs,
                              const int32_t* selection, int32_t selectionLength) {
    if (width <= 0 || !src || !dst || pairs <= 0 || !values) return;
    int32_t n = entryCount;
    // A selection shorter than the table limits the work to the entries it covers.
    if (selection && selectionLength < n) n = selectionLength;
    if (n <= 0) return;
    std::vector<float> scratch(static_cast<size_t>(width));
    for (int32_t i = 0; i < n; ++i) {
        if (selection && selection[i] == 0) continue;
        float* row = values + int64_t(i) * width;
        // Sources are taken from a copy, so columns can be swapped: src 0, 1 and dst 1, 0 turn 5,
        // 7 into 7, 5. Reading from the row itself would give 5, 5.
        std::copy(row, row + width, scratch.begin());
        // Pairs are applied in order, so the last one wins when a target column occurs twice.
        for (int32_t j = 0; j < pairs; ++j)
            if (dst[j] >= 0 && dst[j] < width)
                row[dst[j]] = src[j] >= 0 && src[j] < width ? scratch[size_t(src[j])] : 0.0f;
    }
}
