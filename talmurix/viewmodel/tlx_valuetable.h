// Value tables of a view world: one table per kind of carrier, one entry per carrier object,
// a fixed number of floats per entry and optionally one id word per entry. Their text form is
// that of the result layer files, their binary form that of the value cache.
// State: none beyond each table's blocks. Called by the worlds and their layers.
#pragma once

#include <cstdint>
#include <iosfwd>

enum { VT_ROW_NUMBERS = 1, VT_IDS = 2, VT_ENTRY_COUNTS = 4 };

// Tables above this many floats are refused as sizes that cannot be allocated.
constexpr int64_t Value_Table_Max_Floats = int64_t(1) << 31;

struct ValueTable {
    int32_t entryCount = 0;
    int32_t width = 0;     // floats per entry: values + zeroTail
    int64_t capacity = 0;  // floats allocated
    int32_t zeroTail = 0;  // trailing floats of every entry, never read or written, 0
    int32_t flags = 0;
    float* values = nullptr;
    int32_t* ids = nullptr;  // present only while VT_IDS is set

    ValueTable() = default;
    ValueTable(const ValueTable&) = delete;
    ValueTable& operator=(const ValueTable&) = delete;
    ValueTable(ValueTable&& other) noexcept;
    ValueTable& operator=(ValueTable&& other) noexcept;
    ~ValueTable();

    // Sizes the blocks (64-bit sizes; old values are not kept, new blocks not cleared). False,
    // and an empty table, for a negative count or width and for sizes that cannot be
    // allocated.
    bool resize(int32_t count, int32_t valueCount, int32_t zeroTailCount, int32_t flagWord);
    // The table read in its text form; false, a message on standard output and the stream's
    // bad state for a failed read, a wrong row number or an entry value count out of range.
    bool readText(std::istream& in, int32_t count, int32_t valueCount, int32_t zeroTailCount,
                  int32_t flagWord, int32_t lineValues);
    void writeText(std::ostream& out) const;
    void writeTextIfAny(std::ostream& out) const;
    // Binary: the values (without the zero tail), then the ids; the reader is told the shape.
    bool readBinary(std::streambuf& channel, int32_t count, int32_t valueCount,
                    int32_t zeroTailCount, int32_t flagWord);
    void writeBinary(std::streambuf& channel) const;

    // Lookups: status 1 found, 8 no such value (the status may be none).
    float valueAt(int32_t entry, int32_t column, int32_t* status) const;
    int32_t idAt(int32_t entry, int32_t* status) const;
    // The entry's first float or none; the width is always reported.
    const float* rowAt(int32_t entry, int32_t* widthOut) const;
    // Column dst[j] of every selected entry (selection word not 0) takes column src[j] (0 for a
    // source outside the entry); other columns keep their values.
    void remapColumns(const int32_t* src, const int32_t* dst, int32_t pairs,
                      const int32_t* selection, int32_t selectionLength);
    // Frees both blocks and zeroes the record.
    void clear();
};
