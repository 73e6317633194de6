#include "nodeavg.h"

#include <cstddef>
#include <unordered_map>

extern "C" void NODE_GROUP_AVERAGE(const int32_t* knot, double* v, double* w, const int32_t*,
                                   const int32_t* n) {
    const int32_t cnt = *n;
    if (cnt < 1) return;
    std::unordered_map<int32_t, int32_t> head; // external number -> position of its head
    head.reserve(static_cast<std::size_t>(cnt));
    for (int32_t i = 0; i < cnt; ++i)
        if (knot[i] >= 0) head.emplace(knot[i], i);
    double* sum = w;
    double* count = w + cnt;
    // Position whose group node i belongs to.
    auto place = [&](int32_t i) {
        if (knot[i] >= 0) return i;
        const auto it = head.find(-knot[i]);
        return it == head.end() ? i : it->second;
    };
    for (int32_t i = 0; i < cnt; ++i)
        sum[i] = 0, count[i] = 0;
    for (int32_t i = 0; i < cnt; ++i) {
        const int32_t p = place(i);
        sum[p] += v[i];
        count[p] += 1;
    }
    for (int32_t i = 0; i < cnt; ++i) {
        const int32_t p = place(i);
        v[i] = sum[p] / count[p]; // count[p] >= 1: node i itself was counted there
    }
}
