// Chains of numbered items by cell key in an open-addressed table: the spatial searches of the
// generator put each node into the cell of its coordinates and look at the cells around a
// point. Adding an item allocates nothing but table growth; a cell's items come newest first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

struct Uv_Cell_Chains {
    struct Slot {
        int64_t key = 0;
        int32_t head = 0; // first item of the chain; 0: empty slot
    };
    std::vector<Slot> table = std::vector<Slot>(1024);
    std::vector<int32_t> next; // by item (from 1); 0 ends a chain
    size_t used = 0;

    static int64_t key(int64_t i, int64_t j, int64_t k) {
        return (i * 73856093) ^ (j * 19349663) ^ (k * 83492791);
    }
    size_t home(int64_t k) const {
        uint64_t h = uint64_t(k) * 0x9E3779B97F4A7C15ull;
        return size_t(h ^ (h >> 29)) & (table.size() - 1);
    }
    size_t find(int64_t k) const {
        size_t i = home(k);
        while (table[i].head && table[i].key != k)
            i = (i + 1) & (table.size() - 1);
        return i;
    }
    void grow() {
        std::vector<Slot> old(table.size() * 2);
        old.swap(table);
        for (const Slot& s : old)
            if (s.head) table[find(s.key)] = s;
    }
    // Room for n items in about as many cells, so that a table filled with them in one go
    // grows no more (the order of the items in a cell stays that of their adding).
    void reserve(size_t n) {
        size_t size = table.size();
        while (size < 2 * (n + 1))
            size *= 2;
        if (size > table.size()) {
            std::vector<Slot> old(size);
            old.swap(table);
            for (const Slot& s : old)
                if (s.head) table[find(s.key)] = s;
        }
        if (next.size() < n + 1) next.resize(n + 1, 0);
    }
    // item >= 1
    void add(int64_t k, int32_t item) {
        if (2 * (used + 1) > table.size()) grow();
        if (size_t(item) >= next.size()) next.resize(std::max(size_t(item) + 1, 2 * next.size()), 0);
        size_t i = find(k);
        if (!table[i].head) {
            table[i].key = k;
            ++used;
        }
        next[size_t(item)] = table[i].head;
        table[i].head = item;
    }
    template <class F> void each(int64_t k, F f) const {
        for (int32_t n = table[find(k)].head; n; n = next[size_t(n)])
            f(n);
    }
    // The items in the 27 cells around cell (i0, j0, k0).
    template <class F> void around(int64_t i0, int64_t j0, int64_t k0, F f) const {
        for (int64_t i = i0 - 1; i <= i0 + 1; ++i)
            for (int64_t j = j0 - 1; j <= j0 + 1; ++j)
                for (int64_t k = k0 - 1; k <= k0 + 1; ++k)
                    each(key(i, j, k), f);
    }
};
