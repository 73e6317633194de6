// A chain of records linked through their own prev and next pointers, in the order they were
// made, with its count: the record lists of the frame's beam loads and imperfections.
#pragma once

template <class R>
struct Record_Chain {
    R* head = nullptr;
    R* tail = nullptr;
    int count = 0;

    // Appends a record at the end of the chain.
    R* Append(R* r) {
        r->prev = tail;
        r->next = nullptr;
        (tail ? tail->next : head) = r;
        tail = r;
        ++count;
        return r;
    }
    // Takes a record out of the chain; the caller frees it.
    void Unlink(R* r) {
        (r->prev ? r->prev->next : head) = r->next;
        (r->next ? r->next->prev : tail) = r->prev;
        r->prev = r->next = nullptr;
        --count;
    }
};
