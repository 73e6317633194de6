// A group-1 hinge entry of the element data file as the mesh generator writes it: flags, main
// node, twin, a spare word, then two vectors of three doubles (little-endian).
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace fetest {

inline std::vector<unsigned char> Hinge_Entry(int32_t flags, int32_t main, int32_t twin,
                                              const double* a, const double* b) {
    std::vector<unsigned char> v;
    auto put32 = [&](int32_t x) {
        for (int i = 0; i < 4; ++i)
            v.push_back(static_cast<unsigned char>(uint32_t(x) >> (8 * i)));
    };
    auto put64 = [&](double d) {
        uint64_t u;
        std::memcpy(&u, &d, 8);
        for (int i = 0; i < 8; ++i)
            v.push_back(static_cast<unsigned char>(u >> (8 * i)));
    };
    put32(flags);
    put32(main);
    put32(twin);
    put32(0);
    for (int k = 0; k < 3; ++k)
        put64(a[k]);
    for (int k = 0; k < 3; ++k)
        put64(b[k]);
    return v;
}

} // namespace fetest
