// Force sets of the generation-15 section tests: (factor, N, M) per set into the record's list,
// with a result per set. false when an allocation fails.
#pragma once

#include "stbnch/gen15/calc15rec.h"

#include <array>
#include <initializer_list>

inline bool Fill_Calc15_Sets(Calc15_Record* d, std::initializer_list<std::array<double, 3>> v) {
    if (Alloc_Calc15_Data(&d->sets.items, int(v.size())) != -1) return false;
    d->sets.count = int(v.size());
    int i = 0;
    for (const auto& x : v) {
        d->sets.items[i].v[FS_FACTOR] = x[0];
        d->sets.items[i].v[FS_N] = x[1];
        d->sets.items[i++].v[FS_M] = x[2];
    }
    return Alloc_Calc15_Results(&d->results, d->sets.count) == -1;
}
