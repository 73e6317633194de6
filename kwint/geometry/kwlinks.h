// The doubly linked lists of the model's objects (planes, points, ...): appending, unlinking and
// relinking in a new order, for any record with prev and next links. State: none (the head
// and tail belong to the list's owner). Called by the object lists.
#pragma once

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
