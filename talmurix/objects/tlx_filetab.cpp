// The file handle table.
#include "talmurix/objects/tlx_filetab.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "vemowin/core.h"

namespace {

// Maps small integers to C library files in a fixed table. Open_With fills the lowest free slot,
// the other calls reach the file through File_Of, and File_Close frees the slot for the next open.
// A handle kept after closing may therefore name a different file later.
std::FILE* table[File_Table_Size];
bool initialised = false;

// The open file of a handle, or none: also for handles outside the table (negative ones too).
std::FILE* File_Of(int32_t handle) {
    if (!initialised || handle < 0 || handle >= File_Table_Size) return nullptr;
    return table[handle];
}

int32_t Open_With(const char* path, const char* mode) {
    if (!initialised) {
        for (std::FILE*& f : table) f = nullptr;
        initialised = true;
    }
    for (int32_t h = 0; h < File_Table_Size; ++h)
        if (!table[h]) {
            if (!path) return -1;
            table[h] = std::fopen(plat::Map_Path(path).c_str(), mode);
            // A failed fopen leaves null in the slot, so the slot stays free for the next attempt.
            return table[h] ? h : -1;
        }
    return -1;
}

constexpr int64_t Piece = 16384;

} // namespace

int32_t File_Create(const char* path) { return Open_With(path, "wb"); }

int32_t File_Open(const char* path, int32_t mode) {
    static const char* const modes[] = {"rb", "wb", "r+b"};
    if (mode < 0 || mode > 2) return -1;
    return Open_With(path, modes[mode]);
}

int32_t File_Close(int32_t handle) {
    std::FILE* f = File_Of(handle);
    if (!f) return -1;
    // Cleared before fclose, because the stream is gone after that call even when it reports a
    // failure.
    table[handle] = nullptr;
    return std::fclose(f) == 0 ? 0 : -1;
}

// Moves length bytes in pieces of at most 16384; a short piece ends with the count so far.
template <class Byte, class Move>
int64_t Move_All(int32_t handle, Byte* data, int64_t length, Move move) {
    // This test comes before the handle is looked up, so a length of 0 gives 0 even for a bad
    // handle, whereas File_Read gives -1 there.
    if (length <= 0) return 0;
    std::FILE* f = File_Of(handle);
    if (!f) return -1;
    int64_t done = 0;
    while (done < length) {
        // A length of 40000 goes as 16384, 16384 and 7232 bytes.
        const int64_t want = std::min(Piece, length - done);
        const size_t moved = move(data + done, size_t(want), f);
        done += int64_t(moved);
        if (int64_t(moved) < want) break;
    }
    return done;
}

int64_t File_Read_All(int32_t handle, void* buffer, int64_t length) {
    return Move_All(handle, static_cast<char*>(buffer), length,
                    [](char* p, size_t n, std::FILE* f) { return std::fread(p, 1, n, f); });
}

int64_t File_Write_All(int32_t handle, const void* data, int64_t length) {
    return Move_All(handle, static_cast<const char*>(data), length,
                    [](const char* p, size_t n, std::FILE* f) { return std::fwrite(p, 1, n, f); });
}

int64_t File_Read(int32_t handle, void* buffer, int64_t length) {
    std::FILE* f = File_Of(handle);
    if (!f) return -1;
    return length <= 0 ? 0 : int64_t(std::fread(buffer, 1, size_t(length), f));
}

int64_t File_Write(int32_t handle, const void* data, int64_t length) {
    std::FILE* f = File_Of(handle);
    if (!f) return -1;
    return length <= 0 ? 0 : int64_t(std::fwrite(data, 1, size_t(length), f));
}

int64_t File_Seek(int32_t handle, int64_t offset, int32_t origin) {
    std::FILE* f = File_Of(handle);
    if (!f || origin < 0 || origin > 2) return -1;
    static const int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    // On a file opened with mode 2, a seek or a flush has to stand between a write and a following
    // read.
    if (std::fseek(f, long(offset), whence[origin]) != 0) return -1;
    return int64_t(std::ftell(f));
}

int32_t File_Set_Buffer(int32_t handle, char* buffer, int64_t size) {
    std::FILE* f = File_Of(handle);
    if (!f) return -1;
    // setvbuf has to come before any other operation on the stream, and a buffer given here must
    // live until the file is closed.
    const int r = buffer && size > 0 ? std::setvbuf(f, buffer, _IOFBF, size_t(size))
                                     : std::setvbuf(f, nullptr, _IONBF, 0);
    return r == 0 ? 0 : -1;
}

int32_t File_Flush(int32_t handle) {
    std::FILE* f = File_Of(handle);
    if (!f) return -1;
    return std::fflush(f) == 0 ? 0 : -1;
}
