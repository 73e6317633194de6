// The doubly linked lists of the model's objects (planes, points, ...): appending, prepending,
// inserting beside an item, unlinking and relinking in a new order, for any record with prev
// and next links; the tolerant ranks, the order and the numbers of the renumbering by location.
// State: none (the head and tail belong to the list's owner). Called by the object lists.
#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

template <class T> void List_Append(T*& head, T*& tail, T* item) {
    item->prev = tail;
    item->next = nullptr;
    if (tail)
        tail->next = item;
    else
        head = item;
    tail = item;
}

template <class T> void List_Prepend(T*& head, T*& tail, T* item) {
    item->prev = nullptr;
    item->next = head;
    if (head)
        head->prev = item;
    else
        tail = item;
    head = item;
}

// The item into the list right after (or before) the one it stands beside.
template <class T> void List_Insert_After(T*& tail, T* beside, T* item) {
    item->prev = beside, item->next = beside->next;
    if (beside->next)
        beside->next->prev = item;
    else
        tail = item;
    beside->next = item;
}

template <class T> void List_Insert_Before(T*& head, T* beside, T* item) {
    item->next = beside, item->prev = beside->prev;
    if (beside->prev)
        beside->prev->next = item;
    else
        head = item;
    beside->prev = item;
}

template <class T> void List_Unlink(T*& head, T*& tail, T* item) {
    if (item->prev)
        item->prev->next = item->next;
    else
        head = item->next;
    if (item->next)
        item->next->prev = item->prev;
    else
        tail = item->prev;
    item->prev = item->next = nullptr;
}

// The list anew in the order of the array.
template <class T> void List_Relink(T*& head, T*& tail, const std::vector<T*>& order) {
    head = tail = nullptr;
    for (T* item : order)
        List_Append(head, tail, item);
}

// The records of a list by running number (the first of each number), for the file readers
// whose records name their objects so.
template <class T> std::unordered_map<int, T*> Running_Index(T* first, size_t count) {
    std::unordered_map<int, T*> index;
    index.reserve(count);
    for (T* item = first; item; item = item->next)
        index.emplace(item->running, item);
    return index;
}

// The record of the running number in such an index; none when there is none.
template <class T> T* Running_Lookup(const std::unordered_map<int, T*>& index, int key) {
    const auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}

// Rank of every value: the sorted values form clusters of neighbours not more than the
// tolerance apart, and every value of a cluster has its rank. Such ranks order like the
// tolerant comparison wherever that comparison is consistent, and always as a strict weak
// ordering (which the tolerant comparison itself is not).
inline std::vector<int> Tolerance_Ranks(const std::vector<double>& values, double tolerance) {
    const size_t n = values.size();
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<int> rank(n, 0);
    int r = 0;
    for (size_t k = 0; k < n; ++k) {
        if (k > 0 && values[order[k]] - values[order[k - 1]] > tolerance) ++r;
        rank[order[k]] = r;
    }
    return rank;
}

// The stable order of the indexes 0 .. n-1 by group (ascending), then by the ranks of three
// keys (each descending when its flag is set): the order of the renumbering by location.
inline std::vector<size_t> Ranked_Order(const std::vector<int>& group,
                                        const std::vector<int> (&rank)[3],
                                        const int (&descending)[3]) {
    std::vector<size_t> order(group.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (group[a] != group[b]) return group[a] < group[b];
        for (int k = 0; k < 3; ++k) {
            const int ra = rank[k][a], rb = rank[k][b];
            if (ra != rb) return descending[k] ? ra > rb : ra < rb;
        }
        return false;
    });
    return order;
}

// The numbers of the renumbering by location: start, then each the whole part of the one
// before plus the step.
inline std::vector<int> Location_Numbers(double start, double step, size_t n) {
    std::vector<int> numbers(n);
    double number = double(int(start));
    for (size_t i = 0; i < n; ++i) {
        numbers[i] = int(number);
        number = double(int(number + step));
    }
    return numbers;
}
