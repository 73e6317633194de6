// A chain of records linked through their own prev and next pointers, in the order they were
// made, with its count: the record lists of the frame's beam loads and imperfections. The keyed
// chain adds the index of its records by (key, beam): the load case of a beam-load record, the
// imperfection of an imperfection record.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>

struct Model_Line;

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

// The chain whose records' pair (key, beam) is set only through Set_Key, so that the index
// always holds, for every pair of a record with a beam, the earliest such record of the chain.
template <class R, int R::*Key>
struct Keyed_Record_Chain : Record_Chain<R> {
    R* Append(R* r) {
        Record_Chain<R>::Append(r);
        Index(r);
        return r;
    }
    void Unlink(R* r) {
        Unindex(r);
        Record_Chain<R>::Unlink(r);
    }
    void Set_Key(R* r, int key, Model_Line* beam) {
        Unindex(r);
        r->*Key = key;
        r->beam = beam;
        Index(r);
    }
    // The earliest record of the pair, none when there is none.
    R* Find(int key, const Model_Line* beam) const {
        const auto it = index.find(Pair{key, beam});
        return it == index.end() ? nullptr : it->second.first;
    }
    // The record of the pair, made by make() (which appends it) when there is none; none
    // without key or beam.
    template <class Make>
    R* Find_Or_Create(int key, Model_Line* beam, Make make) {
        if (!key || !beam) return nullptr;
        if (R* r = Find(key, beam)) return r;
        R* r = make();
        Set_Key(r, key, beam);
        return r;
    }
    // Forgets the index before all records are freed one by one.
    void Clear_Index() { index.clear(); }

  private:
    struct Pair {
        int key;
        const Model_Line* beam;
        bool operator==(const Pair& o) const { return key == o.key && beam == o.beam; }
    };
    struct Pair_Hash {
        size_t operator()(const Pair& p) const {
            return std::hash<const void*>()(p.beam) * 31u + std::hash<int>()(p.key);
        }
    };
    struct Entry {
        R* first;
        int count; // records of the pair
    };
    std::unordered_map<Pair, Entry, Pair_Hash> index;

    void Index(R* r) {
        if (!r->beam) return;
        auto [it, made] = index.try_emplace(Pair{r->*Key, r->beam}, Entry{r, 0});
        ++it->second.count;
        if (made || it->second.first == r || r == this->tail) return;
        // A record re-keyed onto a pair another holds: it answers if it stands earlier.
        for (R* q = this->head; q && q != it->second.first; q = q->next)
            if (q == r) {
                it->second.first = r;
                return;
            }
    }
    void Unindex(R* r) {
        if (!r->beam) return;
        const auto it = index.find(Pair{r->*Key, r->beam});
        if (it == index.end()) return;
        if (--it->second.count <= 0) {
            index.erase(it);
            return;
        }
        if (it->second.first != r) return;
        // Another record holds the pair too: the earliest of them answers from now on.
        for (R* q = this->head; q; q = q->next)
            if (q != r && q->*Key == r->*Key && q->beam == r->beam) {
                it->second.first = q;
                return;
            }
    }
};
