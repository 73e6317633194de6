// Binary files of a synthetic component for the benchmarks of the design module: little-endian
// words appended to a byte buffer, the buffer written into the work folder.
#pragma once

#include "workfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace benchfiles {

inline void put(std::vector<unsigned char>& b, const void* v, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(v);
    b.insert(b.end(), p, p + n);
}
inline void put32(std::vector<unsigned char>& b, int32_t v) { put(b, &v, 4); }

inline void write(const char* name, const std::vector<unsigned char>& b) {
    FILE* f = Fopen_Work(name, "wb");
    if (!f || std::fwrite(b.data(), 1, b.size(), f) != b.size()) std::abort();
    std::fclose(f);
}

} // namespace benchfiles
