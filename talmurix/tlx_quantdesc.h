// The registry's descriptors of result quantities as the display properties read them: the
// descriptor of a quantity-list row (its data pointer), the value descriptor it names, and the
// descriptors of table and vertex-grid rows. The registry builds them at start-up.
#pragma once

#include <cstdint>
#include <cstring>

struct ValueDesc {
    int32_t quantity;
    int32_t reserved;
    uint32_t flags;  // 0x40000000 components follow, 0x400000 fixed bounds follow
    float lower, upper;
    const int32_t* const* components;  // each starts with its quantity number
    int32_t componentCount;
};

enum {
    Value_Has_Components = 0x40000000,
    Value_Fixed_Bounds = 0x400000,
    Value_Maxima_Only = 0x21800,
};

struct QuantityDesc {
    void* slot;
    const ValueDesc* value;
    uint32_t word;  // a float factor, or the line diagrams' direction flags
};

// The third word read as the float factor of the quantity.
inline float Quantity_Factor(const QuantityDesc* d) {
    float f;
    std::memcpy(&f, &d->word, 4);
    return f;
}
inline uint32_t Quantity_Word_Of(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

class GeoGroup;
using TableComponentFct = int32_t (*)(GeoGroup* group, int32_t component);

struct TableQuantityDesc {
    void* slot;
    int32_t quantity;
    const char* formatKey;
    uint32_t flags;  // 0x20 half-count variant, 0x80 own per-component function
    TableComponentFct perComponent;
};

struct GridQuantityDesc {
    void* slot;
    int32_t quantity;
    float unitFactor;
    uint32_t flags;  // 0 or 0x2000
};
