#include "ptrarr.h"

#include "qrnalloc.h"

#include <cstdlib>
#include <cstring>

namespace {

// Resizes the slot array to n > 0 slots, zero-filling new slots. 0 when memory is exhausted
// (the array is then unchanged).
int resize_slots(PtrArr* a, int32_t n) {
    void** items = static_cast<void**>(QRN_REALLOC(a->items, sizeof(void*) * size_t(n)));
    if (!items) return 0;
    if (n > a->capacity)
        std::memset(items + a->capacity, 0, sizeof(void*) * size_t(n - a->capacity));
    a->items = items;
    a->capacity = n;
    if (a->count > n) a->count = n;
    return 1;
}

// Makes slot i available: the capacity becomes the larger of i + 1 and capacity + 10.
int ensure_slot(PtrArr* a, int32_t i) {
    if (i < a->capacity) return 1;
    int64_t want = int64_t(a->capacity) + 10;
    if (int64_t(i) + 1 > want) want = int64_t(i) + 1;
    if (want > INT32_MAX) return 0;
    return resize_slots(a, int32_t(want));
}

// Comparator of the running sort; one process-wide variable, as qsort takes no context.
PtrArr_Compare sort_compare = nullptr;

// Null slots sort after every item; two nulls are equal.
int compare_slots(const void* pa, const void* pb) {
    const void* a = *static_cast<void* const*>(pa);
    const void* b = *static_cast<void* const*>(pb);
    if (!a) return b ? 1 : 0;
    if (!b) return -1;
    return sort_compare(a, b);
}

} // namespace

PtrArr* PtrArr_New(int32_t capacity) {
    PtrArr* a = static_cast<PtrArr*>(QRN_MALLOC(sizeof(PtrArr)));
    if (!a) return nullptr;
    if (!PtrArr_Init(a, capacity)) {
        QRN_FREE(a);
        return nullptr;
    }
    return a;
}

int PtrArr_Init(PtrArr* array, int32_t capacity) {
    if (!array) return 0;
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
    if (capacity <= 0) return 1;
    return resize_slots(array, capacity);
}

void PtrArr_Release(PtrArr* array) {
    if (!array) return;
    QRN_FREE(array->items);
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
}

void PtrArr_Delete(PtrArr* array) {
    if (!array) return;
    PtrArr_Release(array);
    QRN_FREE(array);
}

int PtrArr_Set_Capacity(PtrArr* array, int32_t n) {
    if (!array) return 0;
    if (n < 1) {
        PtrArr_Release(array);
        return 1;
    }
    return resize_slots(array, n);
}

int32_t PtrArr_Count(const PtrArr* array) {
    return array ? array->count : 0;
}

int32_t PtrArr_Capacity(const PtrArr* array) {
    return array ? array->capacity : 0;
}

void* PtrArr_Get(const PtrArr* array, int32_t i) {
    if (!array || i < 0 || i >= array->count) return nullptr;
    return array->items[i];
}

void* PtrArr_Set(PtrArr* array, int32_t i, void* item) {
    if (!array || i < 0 || !ensure_slot(array, i)) return nullptr;
    void* old = i < array->count ? array->items[i] : nullptr;
    array->items[i] = item;
    if (i >= array->count) array->count = i + 1;
    return old;
}

void* PtrArr_Insert(PtrArr* array, int32_t i, void* item) {
    if (!array || i < 0) return nullptr;
    if (i >= array->count) {
        if (!ensure_slot(array, i)) return nullptr;
        array->items[i] = item;
        array->count = i + 1;
        return item;
    }
    if (!ensure_slot(array, array->count)) return nullptr;
    std::memmove(array->items + i + 1, array->items + i, sizeof(void*) * size_t(array->count - i));
    array->items[i] = item;
    array->count++;
    return item;
}

void* PtrArr_Remove(PtrArr* array, int32_t i) {
    if (!array || i < 0 || i >= array->count) return nullptr;
    void* item = array->items[i];
    std::memmove(array->items + i, array->items + i + 1,
                 sizeof(void*) * size_t(array->count - i - 1));
    array->count--;
    array->items[array->count] = nullptr;
    return item;
}

PtrArr* PtrArr_Sort(PtrArr* array, PtrArr_Compare compare) {
    if (!array || !compare || array->count < 2) return array;
    sort_compare = compare;
    std::qsort(array->items, size_t(array->count), sizeof(void*), compare_slots);
    sort_compare = nullptr;
    return array;
}

void* PtrArr_Find(const PtrArr* array, const void* key, PtrArr_Predicate predicate,
                  int32_t* index) {
    int32_t n = PtrArr_Count(array);
    for (int32_t i = 0; predicate && i < n; i++) {
        if (predicate(array->items[i], key)) {
            if (index) *index = i;
            return array->items[i];
        }
    }
    if (index) *index = n;
    return nullptr;
}

void* PtrArr_Search(const PtrArr* array, const void* key, PtrArr_Search_Compare compare,
                    int32_t* index) {
    int32_t n = PtrArr_Count(array);
    for (int32_t i = 0; compare && i < n; i++) {
        void* item = array->items[i];
        if (compare(&item, &key) == 0) {
            if (index) *index = i;
            return item;
        }
    }
    if (index) *index = n;
    return nullptr;
}

void* PtrArr_Bsearch(const PtrArr* array, const void* key, PtrArr_Search_Compare compare,
                     int32_t* index) {
    int32_t n = PtrArr_Count(array);
    int32_t dummy;
    if (!index) index = &dummy;
    if (n < 1 || !compare) {
        *index = 0;
        return nullptr;
    }
    auto cmp = [&](int32_t i) {
        void* item = array->items[i];
        return compare(&item, &key);
    };
    int c = cmp(n - 1);
    if (c < 0) {
        *index = n;
        return nullptr;
    }
    if (c == 0) {
        *index = n - 1;
        return array->items[n - 1];
    }
    c = cmp(0);
    if (c == 0) {
        *index = 0;
        return array->items[0];
    }
    if (c > 0) {
        *index = 0;
        return nullptr;
    }
    int32_t lo = 0, hi = n;
    while (lo < hi) {
        int32_t mid = lo + (hi - lo) / 2;
        c = cmp(mid);
        if (c == 0) {
            *index = mid;
            return array->items[mid];
        }
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    *index = lo;
    return nullptr;
}
