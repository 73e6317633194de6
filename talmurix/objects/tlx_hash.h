// Hash tables of the object library: HashBase, an open-addressing table with double hashing,
// tombstones and odd table sizes free of the factors 3, 5 and 7, and its keyed variants PtrMap
// (pointer-to-pointer map with pooled pairs), ClassNameList and ClassNoList (class tables).
// State: each table's slot and state arrays; the process-wide pair pool of the pointer maps.
// Called by the class tables, the graph tables and the shell model's views.
#pragma once

#include <cstddef>

#include "talmurix/objects/tlx_cltn.h"

// The string hash of the class tables: both ends of the string folded in towards the middle.
uint32_t String_Hash(const char* s, size_t length);
// n when odd, else n + 1; then + 2 while divisible by 3, 5 or 7.
int Next_Table_Size(int n);

class HashBase : public UnordCltnBase {
    THING_CLASS_TYPE_TESTS(HashBase, UnordCltnBase)

public:
    static constexpr unsigned char Empty = 'E', Occupied = 'O', Deleted = 'D';

    explicit HashBase(const ElementOps* ops = nullptr);
    HashBase(const HashBase& source);
    // Reading constructors (default element operations); a broken form leaves an empty table
    // and the bad state / the ok flag down.
    explicit HashBase(std::istream& in);
    explicit HashBase(std::streambuf& channel);
    ~HashBase() override;
    // Stream forms (re-reading in place releases the elements and takes the default element
    // operations).
    TextFactory textFactory() const override;
    BinaryFactory binaryFactory() const override;
    void storeText(std::ostream& out) const override;
    void readText(std::istream& in) override;
    void storeBinary(std::streambuf& channel) const override;
    void readBinary(std::streambuf& channel) override;

    Thing* newInstance() const override;
    Thing* copy() const override;

    Position* newPosition() override;
    void freePosition(Position* position) override;
    void copyPosition(Position* target, const Position* source) override;
    void toFirst(Position* position) override;
    void toLast(Position* position) override;
    bool atFirst(const Position* position) override;
    bool atLast(const Position* position) override;
    Element next(Position* position) override;
    Element prev(Position* position) override;
    Element peekNext(Position* position) override;
    Element peekPrev(Position* position) override;
    Element removeNext(Position* position) override;
    Element removePrev(Position* position) override;
    Element findNext(Position* position, Element key) override;
    Element findPrev(Position* position, Element key) override;
    Element findNextCompare(Position* position, ElementCompare compare, void* data) override;
    Element findPrevCompare(Position* position, ElementCompare compare, void* data) override;
    Element findNextIf(Position* position, ElementTest test, void* data) override;
    Element findPrevIf(Position* position, ElementTest test, void* data) override;
    int size() const override { return count; }
    int capacity() const override { return cap; }
    bool isEmpty() const override { return count == 0; }
    Element add(Element element) override;
    Element remove(Element key) override;
    void removeAll() override;
    Element find(Element key) override;
    bool contains(Element key) override;
    int occurrences(Element key) override;
    bool forEach(ElementVisit function, void* data) const override;
    bool reserve(int n) override;

    // The table as it lies, for checks: its size and one state byte per slot.
    int tableSize() const { return slotCount; }
    const unsigned char* stateBytes() const { return states; }
    // The slot index of a position (its place lies in front of that slot).
    int slotOf(const Position* position) const;

protected:
    // Keyed variants read their stored form with their own element operations.
    HashBase(const ElementOps* ops, std::istream& in);
    HashBase(const ElementOps* ops, std::streambuf& channel);
    void rereadText(std::istream& in, const ElementOps* elementOps);
    void rereadBinary(std::streambuf& channel, const ElementOps* elementOps);
    void readFormText(std::istream& in);
    void readFormBinary(std::streambuf& channel);


private:
    Element* slots = nullptr;
    unsigned char* states = nullptr;
    int count = 0;
    int slotCount = 0;
    int cap = 0;
    int deleted = 0;  // number of "D" slots

    struct Search {
        bool present;
        int slot;  // the key's slot when present, else the insertion slot
    };
    Search insertionSlot(Element key) const;
    int lookupSlot(Element key) const;  // slot of the key, or -1
    void insertKnownAbsent(Element element);
    Element removeSlot(int slot);
    void clearStorage();
    void keepEmptySlots();
    void failRead();
    // The first match in an "O" slot at or above the place (the place moves behind it; none:
    // to the end) / the last below it (the place moves in front of it; none: to the start).
    template <class Match>
    Element scanUp(Position* position, Match match);
    template <class Match>
    Element scanDown(Position* position, Match match);
};

// Pointer-to-pointer map; a stored value 0 cannot be told from an absent key.
class PtrMap : public HashBase {
public:
    PtrMap();
    // False when the key is present (its value stays).
    bool put(Element key, Element value);
    Element lookup(Element key);
};

// The pair record of a pointer map.
struct PtrPair {
    Element key;
    Element value;
};
extern const ElementOps PtrMap_Element_Ops;
// The process-wide pool of the pointer maps' pairs (16-byte records, 30 per block).
struct FixedPool;
FixedPool& Ptr_Pair_Pool();

// Class tables keyed by name (const char*) and by a pointer to a class number.
class ClassNameList : public HashBase {
public:
    ClassNameList();
};
class ClassNoList : public HashBase {
public:
    ClassNoList();
};

// Registers HashBase.
void Init_Hash_Unit();
