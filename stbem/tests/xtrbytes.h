// Little-endian words, reals and doubles of a file the mesh generator or the FE calculation
// wrote, read from its bytes for the chain tests of the design.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

inline uint32_t Le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
inline double Le64(const std::string& b, size_t at) {
    const uint64_t u = uint64_t(Le32(b, at)) | uint64_t(Le32(b, at + 4)) << 32;
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}
inline float Lef(const std::string& b, size_t at) {
    const uint32_t u = Le32(b, at);
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}
