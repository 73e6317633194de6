#include "nwparam.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vemoextr/results/vemoextr.h"
#include "vemolib.h"
#include "workfile.h"

namespace {
FILE* stream = nullptr;
char* stream_buffer = nullptr;
long buffered = -1; // global index of the record held, -1 none
long next = -1;     // index of the record the stream stands at, -1 unknown
long reads = 0;
int32_t words[100];
float reals[130];
char text[20];

uint32_t le32(const unsigned char* b) {
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
} // namespace

int Open_Nwp_File(void) {
    Close_Nwp_File();
    stream = Fopen_Work("nwp1.xtr", "rb");
    if (!stream) return 0;
    stream_buffer = static_cast<char*>(std::malloc(100000));
    if (stream_buffer) std::setvbuf(stream, stream_buffer, _IOFBF, 100000);
    return 1;
}

void Close_Nwp_File(void) {
    if (stream) std::fclose(stream);
    stream = nullptr;
    std::free(stream_buffer);
    stream_buffer = nullptr;
    buffered = -1;
    next = -1;
    reads = 0;
}

long Nwp_Records_Read(void) { return reads; }

int Impossible_Point_Real(const float* reals, int first, int last) {
    for (int i = first; i < last; ++i)
        if (!(std::fabs(reals[i]) <= 1e20f)) return i; // NaN too
    return -1;
}

void Refuse_Point_Record(const char* file, long record, int real, float value) {
    uint32_t word = 0;
    std::memcpy(&word, &value, 4);
    const char* path = Work_Path(file);
    const char* slash = std::strrchr(path, '/');
    char text[200];
    std::snprintf(text, sizeof text, "%s %ld %d 0x%08X", slash ? slash + 1 : path, record, real,
                  unsigned(word));
    Vemo_Message(2193, text);
    int32_t fatal = 2193;
    FEHLE1(&fatal);
    std::exit(3); // not reached: a positive number ends the run
}

int Nwp_Record_Count(void) {
    if (!stream) return 0;
    const long at = std::ftell(stream);
    if (std::fseek(stream, 0, SEEK_END) != 0) return 0;
    const long size = std::ftell(stream);
    std::fseek(stream, at < 0 ? 0 : at, SEEK_SET);
    next = -1;
    return size > 0 ? int((size + NWP1_RECORD_BYTES - 1) / NWP1_RECORD_BYTES) : 0;
}

int Read_Nwp_Record(int point, int32_t** w, float** r, char** t) {
    if (w) *w = words;
    if (r) *r = reals;
    if (t) *t = text;
    if (!stream) return 0;
    // The engine counts its points from 1; the records from 0.
    const long index = long(Global_Point_Index(point)) - 1;
    if (index < 0) return 0;
    if (index == buffered) return 1;
    buffered = -1;
    unsigned char raw[NWP1_RECORD_BYTES];
    // The points of a chunk come mostly in record order: a record that follows the last one
    // read is taken from the stream's buffer without positioning it again.
    const bool placed = index == next;
    next = -1;
    if ((!placed && std::fseek(stream, index * NWP1_RECORD_BYTES, SEEK_SET) != 0) ||
        std::fread(raw, 1, sizeof raw, stream) != sizeof raw)
        return 0;
    next = index + 1;
    ++reads;
    for (int i = 0; i < 100; ++i) words[i] = int32_t(le32(raw + 4 * i));
    for (int i = 0; i < 130; ++i) {
        const uint32_t u = le32(raw + 400 + 4 * i);
        std::memcpy(&reals[i], &u, 4);
    }
    std::memcpy(text, raw + 920, 20);
    text[19] = 0;
    const int bad = Impossible_Point_Real(reals, 0, 130);
    if (bad >= 0) Refuse_Point_Record("nwp1.xtr", index + 1, bad, reals[bad]);
    buffered = index;
    return 1;
}
