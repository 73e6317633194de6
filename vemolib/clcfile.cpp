/*
 * Keeps XELE.CLC, a file of groups of numbered items, in memory while it is open. An item has a
 * fixed part, whose length its group sets, and an optional variable part elsewhere in the file.
 * One file at a time is held in static state: Clc_Create, Clc_Write and Clc_Close build an image
 * and put it on disk at the close, while Clc_Open loads a finished file, checks it and lets
 * Clc_Read return pointers into it. A failed call closes the file and discards an unwritten image
 * before it reports through the message callback.
 */
#include "clcfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "runfiles.h"
#include "workfile.h"

namespace {

// OPEN alone means reading; OPEN with WRITE means a file is being created.
enum : int32_t { OPEN = 1, WRITE = 2 };
// HEADER is four mark bytes and four 32-bit numbers, ENTRY four numbers, ITEM_HEAD three: item
// number, offset of the variable part, its length.
constexpr int32_t HEADER = 20, ENTRY = 16, ITEM_HEAD = 12;
constexpr const char* FILE_NAME = "XELE.CLC";

struct Header {
    int32_t version = 1, size = 0, group_count = 0, table_offset = HEADER;
};

int32_t state = 0;
FILE* file = nullptr;
Header header;
std::vector<ClcGroupEntry> table;  // write mode: the groups of the file being created
std::vector<unsigned char> buffer; // write mode: one item image; read mode: the whole file
// Write mode: the whole file being created; written at the close (the file on disk holds only
// a header of size 0 until then, which marks an interrupted writer).
std::vector<unsigned char> image;
int32_t cache_id = -1;
// Points into table, so it must be cleared whenever table is emptied or refilled.
const ClcGroupEntry* cache_entry = nullptr;
// Not cleared by reset, so one callback serves successive files.
Clc_Message_Fn message = nullptr;

// Stores the low byte first whatever the machine's byte order: 300 becomes 2C 01 00 00.
void put32(unsigned char* p, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(u >> (8 * i));
}
int32_t get32(const unsigned char* p) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(p[i]) << (8 * i);
    return static_cast<int32_t>(u);
}

bool write_at(long offset, const void* data, size_t n) {
    if (std::fseek(file, offset, SEEK_SET) != 0) return false;
    return n == 0 || std::fwrite(data, 1, n, file) == n;
}

// Bytes into the image of the file being written.
void image_at(int64_t offset, const void* data, size_t n) {
    if (image.size() < size_t(offset) + n) image.resize(size_t(offset) + n, 0);
    if (n > 0) std::memcpy(&image[size_t(offset)], data, n);
}

bool write_header() {
    unsigned char h[HEADER] = {'C', 'L', 'C', 0};
    put32(h + 4, header.version);
    put32(h + 8, header.size);
    put32(h + 12, header.group_count);
    put32(h + 16, header.table_offset);
    return write_at(0, h, HEADER);
}

// Closes and forgets without writing the image; Clc_Close must have written it before.
void reset() {
    if (file) std::fclose(file);
    file = nullptr;
    state = 0;
    header = Header();
    table.clear();
    buffer.clear();
    buffer.shrink_to_fit();
    image.clear();
    image.shrink_to_fit();
    cache_id = -1;
    cache_entry = nullptr;
}

// WRITE is dropped first so that Clc_Close discards the half-built image instead of finishing it.
// This also applies to reading: one bad group or item number closes the file and ends the life of
// pointers handed out earlier. The callback runs last, when the state is already reset.
int32_t fail(const char* op) {
    state &= ~WRITE;
    Clc_Close();
    if (message) message(op);
    return 0;
}

// Entries of the group table: in write mode the heap copy, in read mode decoded from the image
// once at open (the image keeps its bytes; the decoded copy answers the lookups).
const ClcGroupEntry* find_group(int32_t id) {
    // If an id occurs twice, the first entry answers. The pointer holds until the file is closed.
    if (!(state & OPEN)) return nullptr;
    if (cache_entry && cache_id == id) return cache_entry;
    for (const ClcGroupEntry& e : table)
        if (e.id == id) {
            cache_id = id;
            cache_entry = &e;
            return &e;
        }
    return nullptr;
}

// Item numbers start at 1. With an area at 52 and a fixed length of 8, item 3 lies at 52 + 2 * (12
// + 8) = 92.
int64_t item_offset(const ClcGroupEntry& g, int32_t k) {
    return int64_t(g.area_offset) + int64_t(k - 1) * (ITEM_HEAD + g.fixed_len);
}

} // namespace

extern "C" {

void Clc_Set_Message(Clc_Message_Fn fn) {
    message = fn;
}

int32_t Clc_Is_Open(void) {
    return (state & OPEN) ? 1 : 0;
}

void Clc_Close(void) {
    if (!(state & OPEN)) return;
    buffer.clear();
    buffer.shrink_to_fit();
    if ((state & WRITE) && file) {
        // The header holds the size as a signed 32-bit number, so a larger image cannot be
        // described.
        bool ok = image.size() >= size_t(HEADER) && image.size() <= size_t(INT32_MAX);
        if (ok) {
            // The image with its header, then the header with the size that makes it valid.
            ok = write_at(0, image.data(), image.size());
            header.size = static_cast<int32_t>(image.size());
            ok = ok && write_header() && std::fflush(file) == 0;
        }
        if (!ok) {
            state &= ~WRITE;
            reset();
            if (message) message(CLC_OP_CLOSE);
            return;
        }
    }
    reset();
}

void Clc_Fail(const char* text) {
    state &= ~WRITE;
    Clc_Close();
    if (message) message(text);
}

// Lays the group areas one behind the other after the table. For counts 2 and 3 with fixed lengths
// 8 and 4, the table ends at 20 + 32 = 52, the areas start at 52 and 92, and the image begins with
// 140 bytes; variable parts are appended from there. The entries passed in must not be those of
// Clc_Find_Group, because the close clears them before they are copied.
int32_t Clc_Create(int32_t count, const ClcGroupEntry* t) {
    Clc_Close();
    Remove_Work(FILE_NAME);
    // Set before the checks, since Clc_Close returns early without OPEN and a failure would then
    // skip the reset.
    state = OPEN | WRITE;
    header = Header();
    if (!t && count > 0) return fail(CLC_OP_CREATE);
    int32_t n = count > 0 ? count : 0;
    header.group_count = n;
    table.assign(t, t + n);
    int64_t offset = HEADER + int64_t(ENTRY) * n;
    int32_t largest = 0;
    for (ClcGroupEntry& e : table) {
        if (e.count < 0) e.count = 0;
        if (e.fixed_len < 0) e.fixed_len = 0;
        if (offset > INT32_MAX) return fail(CLC_OP_CREATE);
        e.area_offset = static_cast<int32_t>(offset);
        offset += int64_t(e.count) * (e.fixed_len + ITEM_HEAD);
        if (e.fixed_len > largest) largest = e.fixed_len;
    }
    // The loop checks each offset before it is stored; this covers the end of the last area.
    if (offset > INT32_MAX) return fail(CLC_OP_CREATE);
    file = Fopen_Work_Result(FILE_NAME, "wb+", Run_Check_None);
    if (!file || !write_header() || std::fflush(file) != 0) return fail(CLC_OP_CREATE);
    // The image: header (its size set at the close), the group table, every item with its
    // number, no variable part and a zero fixed part.
    image.assign(size_t(offset), 0);
    std::memcpy(image.data(), "CLC\0", 4);
    put32(&image[4], header.version);
    put32(&image[12], header.group_count);
    put32(&image[16], header.table_offset);
    for (int32_t i = 0; i < n; ++i) {
        unsigned char* t16 = &image[size_t(HEADER) + 16 * size_t(i)];
        put32(t16, table[i].id);
        put32(t16 + 4, table[i].count);
        put32(t16 + 8, table[i].fixed_len);
        put32(t16 + 12, table[i].area_offset);
    }
    for (const ClcGroupEntry& e : table)
        for (int32_t k = 1; k <= e.count; ++k) {
            unsigned char* p = &image[size_t(item_offset(e, k))];
            put32(p, k);
            // A negative offset means no variable part; 0 would count as a real position.
            put32(p + 4, -1);
            put32(p + 8, 0);
        }
    buffer.assign(size_t(ITEM_HEAD) + largest, 0);
    return 1;
}

// Checks the offsets once here, because Clc_Read and Clc_Write later index the buffer with them
// directly.
int32_t Clc_Open(void) {
    Clc_Close();
    state = OPEN;
    file = Fopen_Work(FILE_NAME, "rb");
    if (!file) return fail(CLC_OP_OPEN);
    if (std::fseek(file, 0, SEEK_END) != 0) return fail(CLC_OP_OPEN);
    long length = std::ftell(file);
    // A failed ftell gives -1, which the length test also rejects.
    if (length < HEADER || std::fseek(file, 0, SEEK_SET) != 0) return fail(CLC_OP_OPEN);
    unsigned char h[HEADER];
    if (std::fread(h, 1, HEADER, file) != HEADER) return fail(CLC_OP_OPEN);
    if (std::memcmp(h, "CLC\0", 4) != 0) return fail(CLC_OP_OPEN);
    header.version = get32(h + 4);
    header.size = get32(h + 8);
    header.group_count = get32(h + 12);
    header.table_offset = get32(h + 16);
    // The stated size must be the file's length (0 marks an interrupted writer), and the table,
    // the item areas and every variable part must lie inside it.
    if (header.version != 1 || header.size != length || header.group_count < 0 ||
        header.table_offset < HEADER)
        return fail(CLC_OP_OPEN);
    int64_t size = header.size;
    if (header.table_offset + int64_t(ENTRY) * header.group_count > size) return fail(CLC_OP_OPEN);
    buffer.resize(size_t(size));
    if (std::fseek(file, 0, SEEK_SET) != 0 ||
        std::fread(buffer.data(), 1, buffer.size(), file) != buffer.size())
        return fail(CLC_OP_OPEN);
    table.resize(size_t(header.group_count));
    for (int32_t i = 0; i < header.group_count; ++i) {
        const unsigned char* p = &buffer[size_t(header.table_offset) + 16 * size_t(i)];
        ClcGroupEntry& e = table[i];
        e.id = get32(p);
        e.count = get32(p + 4);
        e.fixed_len = get32(p + 8);
        e.area_offset = get32(p + 12);
        if (e.count < 0 || e.fixed_len < 0 || e.area_offset < HEADER) return fail(CLC_OP_OPEN);
        int64_t end = e.area_offset + int64_t(e.count) * (ITEM_HEAD + e.fixed_len);
        if (end > size) return fail(CLC_OP_OPEN);
        for (int32_t k = 1; k <= e.count; ++k) {
            const unsigned char* q = &buffer[size_t(item_offset(e, k))];
            int32_t vo = get32(q + 4), vl = get32(q + 8);
            // The length counts only when the offset is not negative.
            if (vo >= 0 && (vl < 0 || int64_t(vo) + vl > size)) return fail(CLC_OP_OPEN);
        }
    }
    cache_id = -1;
    cache_entry = nullptr;
    return 1;
}

const ClcGroupEntry* Clc_Find_Group(int32_t id) {
    return find_group(id);
}

// Bit 1 of mode selects the fixed part, bit 2 the variable part. In a file being created the data
// goes into the image; in an opened file it changes only the copy in memory, which the close
// drops.
int32_t Clc_Write(int32_t mode, const ClcItem* item) {
    if (!item || !(state & OPEN)) return fail(CLC_OP_WRITE);
    const ClcGroupEntry* g = find_group(item->group);
    if (!g || item->number < 1 || item->number > g->count) return fail(CLC_OP_WRITE);
    int64_t at = item_offset(*g, item->number);
    if (state & WRITE) {
        if ((mode & 1) && item->fixed && item->fixed_len > 0) {
            // Longer data is cut to the group's length; shorter data leaves the remaining bytes as
            // they were.
            int32_t n = std::min(item->fixed_len, g->fixed_len);
            image_at(at + ITEM_HEAD, item->fixed, size_t(n));
        }
        if ((mode & 2) && item->var && item->var_len > 0) {
            // A variable part is always appended. Writing it again points the item head at the new
            // bytes, and the old ones remain in the file unused.
            const int64_t vo = int64_t(image.size());
            if (vo + item->var_len > INT32_MAX) return fail(CLC_OP_WRITE);
            image_at(vo, item->var, size_t(item->var_len));
            unsigned char h[ITEM_HEAD];
            put32(h, item->number);
            put32(h + 4, static_cast<int32_t>(vo));
            put32(h + 8, item->var_len);
            image_at(at, h, ITEM_HEAD);
        }
        return 1;
    }
    unsigned char* p = &buffer[size_t(at)];
    if (get32(p) != item->number) return fail(CLC_OP_WRITE);
    if ((mode & 1) && item->fixed) {
        unsigned char* dst = p + ITEM_HEAD;
        int32_t n = std::min(g->fixed_len, item->fixed_len);
        // The source may be the pointer Clc_Read returned, already changed in place, so equal
        // addresses need no copy and overlapping ones need memmove.
        if (item->fixed != dst && n > 0) std::memmove(dst, item->fixed, size_t(n));
    }
    if ((mode & 2) && item->var) {
        int32_t vo = get32(p + 4), vl = get32(p + 8);
        if (vo >= 0) {
            unsigned char* dst = &buffer[size_t(vo)];
            // The stored part cannot grow here, so longer data is cut; an item without one is left
            // alone and the call still succeeds.
            int32_t n = std::min(vl, item->var_len);
            if (item->var != dst && n > 0) std::memmove(dst, item->var, size_t(n));
        }
    }
    return 1;
}

// For an opened file both parts are returned whatever the mode, as pointers valid until the close.
// For a file being created the item is copied into the shared buffer, so the next read overwrites
// it.
int32_t Clc_Read(int32_t group, int32_t number, int32_t mode, ClcItem* out) {
    if (!out || !(state & OPEN)) return fail(CLC_OP_READ);
    const ClcGroupEntry* g = find_group(group);
    if (!g || number < 1 || number > g->count) return fail(CLC_OP_READ);
    int64_t at = item_offset(*g, number);
    if (!(state & WRITE)) {
        unsigned char* p = &buffer[size_t(at)];
        if (get32(p) != number) return fail(CLC_OP_READ);
        int32_t vo = get32(p + 4), vl = get32(p + 8);
        out->group = group;
        out->number = number;
        out->fixed = p + ITEM_HEAD;
        out->fixed_len = g->fixed_len;
        out->var = vo >= 0 ? &buffer[size_t(vo)] : nullptr;
        out->var_len = vo >= 0 ? vl : 0;
        return 1;
    }
    size_t item = size_t(ITEM_HEAD) + g->fixed_len;
    // An earlier read may have shrunk the buffer to a smaller item and its variable part.
    if (buffer.size() < item) buffer.resize(item);
    if (size_t(at) + item > image.size()) return fail(CLC_OP_READ);
    std::memcpy(buffer.data(), &image[size_t(at)], item);
    if (get32(buffer.data()) != number) return fail(CLC_OP_READ);
    int32_t vo = get32(buffer.data() + 4), vl = get32(buffer.data() + 8);
    out->group = group;
    out->number = number;
    out->fixed_len = g->fixed_len;
    out->var = nullptr;
    out->var_len = 0;
    if ((mode & 2) && vo >= 0 && vl > 0) {
        buffer.resize(item + size_t(vl));
        if (size_t(vo) + size_t(vl) > image.size()) return fail(CLC_OP_READ);
        std::memcpy(buffer.data() + item, &image[size_t(vo)], size_t(vl));
        out->var = buffer.data() + item;
        out->var_len = vl;
    }
    // Set only now because the resize for the variable part may move the buffer.
    out->fixed = buffer.data() + ITEM_HEAD;
    return 1;
}

// Takes the third 32-bit number of the fixed part in group 1, hence the minimum of 12 bytes. A
// result of 0 may be a stored value or a failure.
int32_t Clc_Get_Item_Value(const int32_t* n) {
    ClcItem it{};
    if (!Clc_Read(1, *n, 3, &it) || it.fixed_len < 12) return 0;
    return get32(static_cast<const unsigned char*>(it.fixed) + 8);
}

// Turns the bits from 20 upwards into inverted flags: with bits 20 and 22 set, four values become
// 0, 1, 0, 1. From the thirteenth value on there is no bit left and the result is 1, as it is
// throughout when the item gives 0.
void Clc_Get_Item_Values(const int32_t* n, int32_t* values, const int32_t* count) {
    uint32_t w = static_cast<uint32_t>(Clc_Get_Item_Value(n));
    for (int32_t i = 0; i < *count; ++i) {
        int bit = 20 + i;
        values[i] = (bit < 32 && (w >> bit) & 1u) ? 0 : 1;
    }
}

} // extern "C"
