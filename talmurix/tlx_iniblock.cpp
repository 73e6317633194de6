/*
 * Writes each block as a 12-byte head followed by its data. Items have size 1, so the count
 * returned by the write function is in bytes and a short write shows as a mismatch.
 */
#include "tlx_iniblock.h"

#include <cstdio>

#include "tlx_keyblock.h"

namespace {
bool Write_Head(Ini_Write_Fct write, void* stream, int32_t id, uint32_t length) {
    unsigned char head[12] = {'T', 'L', 'X', 0};
    Put_Le32(head + 4, uint32_t(id));
    Put_Le32(head + 8, length);
    return write(head, 1, sizeof head, stream) == sizeof head;
}
}  // namespace

size_t File_Write_Callback(const void* buffer, size_t size, size_t count, void* stream) {
    return std::fwrite(buffer, size, count, static_cast<std::FILE*>(stream));
}

bool Write_Ini_Header(Ini_Write_Fct write, void* stream, const void* data, uint32_t length,
                      int32_t id) {
    // Id 0 marks the end of the stream, so no data block may carry it.
    if (id == 0) return true;
    if (!write || !Write_Head(write, stream, id, length)) return false;
    // Without data there is no second write, so data may be null.
    return length == 0 || write(data, 1, length, stream) == length;
}

bool Write_Ini_End(Ini_Write_Fct write, void* stream) {
    return write && Write_Head(write, stream, 0, 0);
}
