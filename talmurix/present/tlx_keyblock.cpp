#include "talmurix/present/tlx_keyblock.h"

#include <cstdint>
#include <cstring>

namespace {

Print_Path_Reader pathReader = nullptr;
Geometric* listGroup = nullptr;

bool Read_Exact(QRNKeyData* entry, void* buffer, int64_t count) {
    return QRNKeyFileRead(entry, buffer, count) == count;
}

bool Write_Exact(QRNKeyData* entry, const void* buffer, int64_t count) {
    return QRNKeyFileWrite(entry, buffer, count) == count;
}

bool Write_Head(QRNKeyData* entry, uint32_t length) {
    unsigned char head[8];
    Put_Le32(head, Print_Block_Tag);
    Put_Le32(head + 4, length);
    return Write_Exact(entry, head, 8);
}

// Reads a path record: head, the path through the reader (or passed over), trailer.
bool Read_Path_Record(QRNKeyData* entry, Geometric* group, Print_Path_Result* out) {
    Print_Path_Result result;
    bool ok = false;
    unsigned char head[8], tail[8];
    if (Read_Exact(entry, head, 8) && Get_Le32(head) == Print_Block_Tag &&
        int32_t(Get_Le32(head + 4)) >= 0) {
        const int64_t bodyStart = QRNKeyFileSeek(entry, 0, 1);
        bool bodyRead;
        if (pathReader) {
            bodyRead = pathReader(entry, group, &result) != 0 &&
                       !(result.status & Print_Path_Error);
        } else {
            bodyRead = bodyStart >= 0 &&
                       QRNKeyFileSeek(entry, bodyStart + int32_t(Get_Le32(head + 4)), 0) >= 0;
        }
        ok = bodyRead && Read_Exact(entry, tail, 8) && std::memcmp(head, tail, 8) == 0;
    }
    if (out) *out = result;
    return ok;
}

}  // namespace

void Put_Le32(unsigned char* at, uint32_t value) {
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
    at[2] = uint8_t(value >> 16);
    at[3] = uint8_t(value >> 24);
}

uint32_t Get_Le32(const unsigned char* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

size_t Key_File_Read_Callback(void* buffer, size_t size, size_t count, void* entry) {
    if (!size || !count || !entry) return 0;
    const int64_t got = QRNKeyFileRead(static_cast<QRNKeyData*>(entry), buffer, int64_t(size * count));
    return got > 0 ? size_t(got) / size : 0;
}

size_t Key_File_Write_Callback(const void* buffer, size_t size, size_t count, void* entry) {
    if (!size || !count || !entry) return 0;
    const int64_t put = QRNKeyFileWrite(static_cast<QRNKeyData*>(entry), buffer, int64_t(size * count));
    return put > 0 ? size_t(put) / size : 0;
}

bool Key_File_Read_Block(QRNKeyData* entry, int32_t destination[Print_Record_Words]) {
    unsigned char head[8], tail[8], body[4 * Print_Record_Words] = {};
    Put_Le32(body, 1);
    if (!Read_Exact(entry, head, 8) || Get_Le32(head) != Print_Block_Tag) return false;
    const uint32_t length = Get_Le32(head + 4);
    if (length > sizeof body) return false;
    if (!Read_Exact(entry, body, length)) return false;
    if (!Read_Exact(entry, tail, 8) || std::memcmp(head, tail, 8) != 0) return false;
    for (int i = 0; i < Print_Record_Words; ++i) destination[i] = int32_t(Get_Le32(body + 4 * i));
    return true;
}

bool Write_Print_List_Record(QRNKeyData* entry, const int32_t body[Print_Record_Words]) {
    if (QRNKeyFileSeek(entry, 0, 0) < 0) return false;
    unsigned char bytes[4 * Print_Record_Words];
    for (int i = 0; i < Print_Record_Words; ++i) Put_Le32(bytes + 4 * i, uint32_t(body[i]));
    return Write_Print_Block(entry, bytes, sizeof bytes);
}

void Set_Print_Path_Reader(Print_Path_Reader reader) { pathReader = reader; }
void Set_Print_List_Group(Geometric* group) { listGroup = group; }
Geometric* Print_List_Group() { return listGroup; }

bool Read_Print_List_Record(QRNKeyData* entry, Print_Path_Result* out) {
    return Read_Path_Record(entry, listGroup, out);
}

bool Read_Print_List_Record_World(QRNKeyData* entry, Print_Path_Result* out) {
    return Read_Path_Record(entry, nullptr, out);
}

int64_t Begin_Print_Block(QRNKeyData* entry) {
    const int64_t head = QRNKeyFileSeek(entry, 0, 1);
    if (head < 0 || !Write_Head(entry, 0)) return -1;
    return head;
}

bool End_Print_Block(QRNKeyData* entry, int64_t head) {
    const int64_t end = QRNKeyFileSeek(entry, 0, 1);
    if (end < head + 8 || end - head - 8 > INT32_MAX) return false;
    const uint32_t length = uint32_t(end - head - 8);
    if (QRNKeyFileSeek(entry, head, 0) < 0 || !Write_Head(entry, length)) return false;
    if (QRNKeyFileSeek(entry, end, 0) < 0) return false;
    return Write_Head(entry, length);
}

bool Write_Print_Block(QRNKeyData* entry, const void* body, uint32_t length) {
    return Write_Head(entry, length) && (length == 0 || Write_Exact(entry, body, length)) &&
           Write_Head(entry, length);
}
