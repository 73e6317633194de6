// The viewer's generic array: a block of elements and its size, used by the selection lists,
// the menu groups and the status line as the storage of a growing sequence (the owner keeps
// the number in use beside it). State: the comparison of the running sort. Called by those.
#pragma once

#include <algorithm>
#include <cstdint>

// Raises the fatal index error of the named array instance.
[[noreturn]] void Raise_GArray_Index(const char* instance);

// Sort support: the comparison and its datum are process-wide during one sort.
using GArrayCompare = int (*)(const void* a, const void* b, void* data);
void GArray_Sort_Block(void* block, int32_t n, int32_t width, GArrayCompare compare,
                       void* data);

template <class T>
struct GArray {
    const char* instance;  // e.g. "GArray(ViewMenuRowPtr)", named in index errors
    int32_t size = 0;
    T* block = nullptr;

    explicit GArray(const char* name, int32_t n = 0, const T& fill = T()) : instance(name) {
        if (n > 0) {
            block = new T[n];
            std::fill(block, block + n, fill);
            size = n;
        }
    }
    GArray(const GArray& o) : instance(o.instance) { copyFrom(o); }
    GArray& operator=(const GArray& o) {
        if (this == &o) return *this;
        delete[] block;
        block = nullptr;
        size = 0;
        copyFrom(o);
        return *this;
    }
    ~GArray() { delete[] block; }

    T& operator[](int32_t i) {
        if (i < 0 || i >= size) Raise_GArray_Index(instance);
        return block[i];
    }
    const T& operator[](int32_t i) const {
        if (i < 0 || i >= size) Raise_GArray_Index(instance);
        return block[i];
    }
    // Same size: nothing; else a new block holding the first min(size, n) elements.
    void resize(int32_t n) {
        if (n < 0) n = 0;
        if (n == size) return;
        T* b = n ? new T[n]() : nullptr;
        for (int32_t i = 0, m = std::min(size, n); i < m; ++i) b[i] = block[i];
        delete[] block;
        block = b;
        size = n;
    }
    void sort(int32_t n, GArrayCompare compare, void* data) {
        n = std::min(n, size);
        if (!compare || n <= 1) return;
        GArray_Sort_Block(block, n, int32_t(sizeof(T)), compare, data);
    }

private:
    void copyFrom(const GArray& o) {
        if (o.size > 0) {
            block = new T[o.size];
            for (int32_t i = 0; i < o.size; ++i) block[i] = o.block[i];
            size = o.size;
        }
    }
};
