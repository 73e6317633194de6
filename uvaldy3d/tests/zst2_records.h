// Test-only check-point records of "nwp1.xtr" (940 bytes: 100 int32, 130 float32, 20
// characters), written field by field, little-endian, with the design options placed through
// the option decoders of a parameter layout.
#pragma once

#include "matcat.h"
#include "stbcode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One 940-byte check-point record, written field by field, little-endian.
struct Record {
    int32_t I[100] = {};
    float F[130] = {};
    char name[20] = {};
};

[[maybe_unused]] void Put32(std::string& b, uint32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(char((v >> (8 * k)) & 0xff));
}

[[maybe_unused]] std::string Bytes(const std::vector<Record>& records) {
    std::string b;
    for (const Record& r : records) {
        for (int32_t v : r.I) Put32(b, uint32_t(v));
        for (float v : r.F) {
            uint32_t u;
            std::memcpy(&u, &v, 4);
            Put32(b, u);
        }
        b.append(r.name, 20);
    }
    return b;
}

// Positions of the options of a parameter layout, found through the decoders themselves.
template <typename T, size_t N, typename Decode> int Position(Decode decode) {
    T v[N] = {};
    for (size_t p = 0; p < N; ++p) {
        v[p] = T(12345);
        const bool hit = decode(v) == 12345;
        v[p] = T(0);
        if (hit) return int(p);
    }
    return -1;
}
[[maybe_unused]] int Int_Position(int layout, int n) {
    return Position<int32_t, 100>([&](const int32_t* h) { return double(Decode_Option_Value(h, layout, n)); });
}
[[maybe_unused]] int Real_Position(int layout, int n) {
    return Position<float, 130>([&](const float* r) { return Decode_Option_Real(r, layout, n); });
}
[[maybe_unused]] void Set_Real(Record& r, int layout, int n, float v) {
    const int p = Real_Position(layout, n);
    ASSERT_GE(p, 0) << n;
    r.F[p] = v;
}
[[maybe_unused]] void Set_Int(Record& r, int layout, int n, int32_t v) {
    const int p = Int_Position(layout, n);
    ASSERT_GE(p, 0) << n;
    r.I[p] = v;
}
// A list position of catalogue 1 whose unified index is the given one.
[[maybe_unused]] int Steel_Position(int grade) {
    for (int p = 0; p < 60; ++p)
        if (Get_Unified_Steel_Grade(p, 1) == grade) return p;
    return -1;
}
[[maybe_unused]] int Some_Steel_Position() {
    for (int p = 0; p < 60; ++p) {
        const int g = Get_Unified_Steel_Grade(p, 1);
        if (g >= 1 && g <= 4) return p;
    }
    return -1;
}

// A reinforced-concrete record of layout 1 (check kinds 3x): concrete class position 11
// (unified 10, C35/45), a steel of the catalogue, 5 cm2/m in every layer at 3 cm cover,
// bars at 0 and 90 degrees.
[[maybe_unused]] Record Plain_Record(int layout = 1) {
    Record r;
    r.I[0] = 3;
    r.I[11] = 1;
    Set_Int(r, layout, 27, 11);
    Set_Int(r, layout, 28, Some_Steel_Position());
    if (layout == 1) {
        r.F[1] = 0, r.F[2] = 90, r.F[3] = 0, r.F[4] = 90;
        for (int L = 0; L < 4; ++L) r.F[15 + L] = 5.0f, r.F[10 + L] = 3.0f;
    }
    return r;
}

} // namespace
