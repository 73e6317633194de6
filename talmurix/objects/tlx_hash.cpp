// HashBase: probing, insertion, removal with tombstones, rehashing that keeps iterators in
// place; the pointer map and the two class tables.
#include "talmurix/objects/tlx_hash.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <streambuf>
#include <vector>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tlx_pool.h"
#include "talmurix/objects/tlx_shortage.h"

namespace {

// A place is a gap between slots: a forward step looks at slot and above, a backward step at slot
// - 1 and below. With elements in slots 3 and 7, next from place 0 returns the one in 3 and leaves
// the place at 4; prev then returns the same element and leaves the place at 3.
struct HashPos : Position {
    // 0 stands before all slots, slotCount behind the last one.
    int slot;
};

// The cast is unchecked, so a position passed to a HashBase method has to come from
// HashBase::newPosition.
HashPos* Pos(Position* p) { return static_cast<HashPos*>(p); }
const HashPos* Pos(const Position* p) { return static_cast<const HashPos*>(p); }

// The pointer maps' pairs.
FixedPool ptr_pair_pool(sizeof(PtrPair), 30);

PtrPair* Pair(Element e) { return reinterpret_cast<PtrPair*>(e); }
// Folds the upper 32 bits into the lower ones, so keys that differ only in the upper half still
// get different hashes: 0x100000005 gives 5 ^ 1 = 4.
uint32_t Ptr_Hash(Element key) { return uint32_t(key ^ (uint64_t(key) >> 32)); }
Element Ptr_Key_Of(Element e) { return Pair(e)->key; }
Element Ptr_Share(Element e) { return e; }
// Makes a second pair from the pool, because each map returns its own pairs there; two maps
// holding one pair would release it twice. Key and value are copied as plain words, so whatever
// they refer to is shared. A null element or an exhausted pool gives 0.
Element Ptr_Share_Const(Element e) {
    if (!e) return 0;
    PtrPair* copy = static_cast<PtrPair*>(ptr_pair_pool.alloc());
    if (!copy) return 0;
    *copy = *Pair(e);
    return reinterpret_cast<Element>(copy);
}
// Only the pair goes back to the pool; what its key or value refers to is left alone.
void Ptr_Release(Element e) {
    if (e) ptr_pair_pool.release(Pair(e));
}
// Compares instead of subtracting, since the difference of two keys need not fit an int.
int Ptr_Compare(Element e, Element key) {
    Element k = Pair(e)->key;
    return k < key ? -1 : k == key ? 0 : 1;
}
bool Ptr_Is_Equal(Element e, Element key) { return Pair(e)->key == key; }

const ClassDesc* Desc(Element e) { return reinterpret_cast<const ClassDesc*>(e); }
const char* Name_Key(Element key) { return reinterpret_cast<const char*>(key); }
uint32_t Name_Hash(Element key) { return String_Hash(Name_Key(key), std::strlen(Name_Key(key))); }
// The key is the descriptor's own name pointer, not a copy. The name must stay unchanged while the
// descriptor is in the table, or its hash would no longer lead to its slot.
Element Name_Key_Of(Element e) { return reinterpret_cast<Element>(Desc(e)->name); }
Element Same(Element e) { return e; }
int Name_Compare(Element e, Element key) { return std::strcmp(Desc(e)->name, Name_Key(key)); }
bool Name_Is_Equal(Element e, Element key) { return Name_Compare(e, key) == 0; }

// A number key is passed as the address of an int32_t, not as the number itself; a caller looking
// up a class number passes a pointer to a variable holding it.
int32_t Number_Key(Element key) { return *reinterpret_cast<const int32_t*>(key); }
uint32_t Number_Hash(Element key) { return uint32_t(Number_Key(key)); }
Element Number_Key_Of(Element e) { return reinterpret_cast<Element>(&Desc(e)->number); }
// Subtracts unsigned because signed overflow would be undefined. The result is 0 exactly for equal
// numbers, and its sign gives the order while they lie less than 2^31 apart.
int Number_Compare(Element e, Element key) {
    return int32_t(uint32_t(Desc(e)->number) - uint32_t(Number_Key(key)));
}
bool Number_Is_Equal(Element e, Element key) { return Desc(e)->number == Number_Key(key); }

// Sharing returns the descriptor itself and there is no release function, so the class tables only
// refer to descriptors, which must outlive them.
const ElementOps class_name_ops = {
    Name_Hash, Name_Key_Of, nullptr, Same, Same, nullptr, Name_Compare, Name_Is_Equal,
    nullptr, nullptr, Plain_Read_Text, nullptr, Plain_Store_Text, nullptr,
};

const ElementOps class_number_ops = {
    Number_Hash, Number_Key_Of, nullptr, Same, Same, nullptr, Number_Compare, Number_Is_Equal,
    nullptr, nullptr, Plain_Read_Text, nullptr, Plain_Store_Text, nullptr,
};

} // namespace

const ElementOps PtrMap_Element_Ops = {
    Ptr_Hash, Ptr_Key_Of, nullptr, Ptr_Share, Ptr_Share_Const, Ptr_Release, Ptr_Compare,
    Ptr_Is_Equal, nullptr, nullptr, Plain_Read_Text, nullptr, Plain_Store_Text, nullptr,
};

// A pair added to a PtrMap other than through put must come from this pool, because Ptr_Release
// returns it here.
FixedPool& Ptr_Pair_Pool() { return ptr_pair_pool; }

// Takes bytes in pairs from both ends towards the middle, starting from the length. For "ab" this
// is (2 * 27 + 97) * 27 + 98 = 4175. With an odd length the middle byte enters twice; length 0
// gives 0.
uint32_t String_Hash(const char* s, size_t length) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(s);
    uint32_t h = uint32_t(length);
    for (size_t i = 0; i < (length + 1) / 2; ++i)
        h = (h * 27u + b[i]) * 27u + b[length - 1 - i];
    return h;
}

// Returns the first number from n upwards that 2, 3, 5 and 7 do not divide. Such a size has no
// common factor with any probe step from 1 to 8, so a probe sequence reaches every slot before it
// repeats one. For 15 the result is 17.
int Next_Table_Size(int n) {
    int v = n % 2 ? n : n + 1;
    while (v % 3 == 0 || v % 5 == 0 || v % 7 == 0)
        v += 2;
    return v;
}

ClassDesc HashBase::descriptor = {nullptr, nullptr, "HashBase", 18};

void Init_Hash_Unit() {
    Init_Cltn_Unit();
    Register_Class(&HashBase::descriptor, new HashBase());
}

HashBase::HashBase(const ElementOps* o) : UnordCltnBase(o) {}

// Copies slot by slot without rehashing, which relies on a shared element having the same hash as
// its source. If either array cannot be allocated, the copy stays an empty table.
HashBase::HashBase(const HashBase& source) : UnordCltnBase(source.ops) {
    if (source.count == 0) return;
    Element* newSlots = static_cast<Element*>(Toolkit_New(sizeof(Element) * source.slotCount));
    unsigned char* newStates = static_cast<unsigned char*>(Toolkit_New(source.slotCount));
    if (!newSlots || !newStates) {
        Toolkit_Free(newSlots);
        Toolkit_Free(newStates);
        return;
    }
    slots = newSlots;
    states = newStates;
    slotCount = source.slotCount;
    cap = source.cap;
    std::memcpy(states, source.states, slotCount);
    for (int i = 0; i < slotCount; ++i) {
        if (states[i] != Occupied) continue;
        slots[i] = ops->shareConst(source.slots[i]);
        if (slots[i])
            ++count;
        else
            states[i] = Deleted;  // keeps the probe chains through this slot intact
    }
    // Counted anew, because the copied states hold the source's tombstones as well as the slots
    // whose element could not be shared.
    deleted = 0;
    for (int i = 0; i < slotCount; ++i)
        deleted += states[i] == Deleted;
    keepEmptySlots();
}

HashBase::~HashBase() {
    Detach_Iterators();
    clearStorage();
}

// Releases the elements through the current ops and returns to the unallocated state, with
// capacity 0. Iterators are not touched: callers either detach them first or reset their places
// afterwards.
void HashBase::clearStorage() {
    for (int i = 0; i < slotCount; ++i)
        if (states[i] == Occupied) releaseElement(slots[i]);
    Toolkit_Free(slots);
    Toolkit_Free(states);
    slots = nullptr;
    states = nullptr;
    count = slotCount = cap = deleted = 0;
}

Thing* HashBase::newInstance() const { return new HashBase(); }
Thing* HashBase::copy() const { return new HashBase(*this); }



// ---- probing ----

HashBase::Search HashBase::insertionSlot(Element key) const {
    // The first tombstone is only remembered, not returned at once, since the key may still sit
    // further along the chain; returning early would let a duplicate in.
    int firstDeleted = -1;
    if (slotCount <= 0) return {false, -1};
    uint32_t h = ops->hash(key);
    int slot = int(h % uint32_t(slotCount));
    // The step comes from the low three bits of the hash and runs from 1 to 8. With hash 20 and 17
    // slots the probe starts at 3 and steps by 5: 3, 8, 13, 1, 6 and so on.
    int step = int(h & 7) + 1;
    for (int visited = 0; visited < slotCount; ++visited) {
        unsigned char s = states[slot];
        // An empty slot proves the key absent. The tombstone passed on the way is preferred, which
        // shortens the chain for later lookups.
        if (s == Empty) return {false, firstDeleted >= 0 ? firstDeleted : slot};
        if (s == Occupied) {
            if (ops->isEqual(slots[slot], key)) return {true, slot};
        } else if (firstDeleted < 0) {
            firstDeleted = slot;
        }
        slot += step;
        // One subtraction is enough, because an allocated table has at least 17 slots and the step
        // is at most 8.
        if (slot >= slotCount) slot -= slotCount;
    }
    // All slots were visited without meeting an empty one; the slot is -1 if there was no
    // tombstone either.
    return {false, firstDeleted};
}

int HashBase::lookupSlot(Element key) const {
    if (slotCount <= 0) return -1;
    uint32_t h = ops->hash(key);
    int slot = int(h % uint32_t(slotCount));
    int step = int(h & 7) + 1;
    for (int visited = 0; visited < slotCount; ++visited) {
        unsigned char s = states[slot];
        // Only an empty slot ends the search. A tombstone is passed over, because the key may have
        // been placed behind it while that slot was still occupied.
        if (s == Empty) return -1;
        if (s == Occupied && ops->isEqual(slots[slot], key)) return slot;
        slot += step;
        if (slot >= slotCount) slot -= slotCount;
    }
    return -1;
}

// The insertion used by reserve. It neither grows the table nor calls keepEmptySlots, as either
// would lead back into reserve while the elements are being moved.
void HashBase::insertKnownAbsent(Element element) {
    Element key = keyOf(element);
    Search s = insertionSlot(key);
    releaseKey(element, key);
    if (s.present || s.slot < 0) return;
    if (states[s.slot] == Deleted) --deleted;
    slots[s.slot] = element;
    states[s.slot] = Occupied;
    ++count;
}

// Probing ends only at an "E" slot: once occupied and deleted slots together pass the
// capacity, the table is rehashed at its size, which drops the tombstones and changes no
// lookup result. Without it, insertions and removals could use up every "E" slot.
void HashBase::keepEmptySlots() {
    // With capacity 10 and 17 slots, 6 elements and 5 tombstones make 11, so the table is rehashed
    // to 17 slots with 6 elements and no tombstone.
    if (slotCount > 0 && count + deleted > cap) reserve(cap);
}

// ---- element operations ----

Element HashBase::add(Element element) {
    // 0 means the table did not take the element: it was null, its key was present, or growing
    // failed. The element then still belongs to the caller, as put and the read methods show by
    // releasing it.
    if (!element) return 0;
    // An unallocated table has count and cap 0 and so gets its first arrays here, with reserve
    // raising the request to 10. Later growth doubles the capacity. This comes before the
    // duplicate check, so a refused element can still enlarge the table.
    if (count >= cap && !reserve(int(count * 2.0))) return 0;
    Element key = keyOf(element);
    Search s = insertionSlot(key);
    releaseKey(element, key);
    if (s.present || s.slot < 0) return 0;
    if (states[s.slot] == Deleted) --deleted;
    slots[s.slot] = element;
    states[s.slot] = Occupied;
    ++count;
    // Filling a formerly empty slot raises count + deleted, so the limit is checked again. The
    // rehash may move the new element, and s.slot must not be used after this call.
    keepEmptySlots();
    return element;
}

Element HashBase::removeSlot(int slot) {
    Element element = slots[slot];
    --count;
    // With the last element gone no chain needs its tombstones, so all slots become empty without
    // a rehash.
    if (count <= 0) {
        count = 0;
        std::memset(states, Empty, slotCount);
        deleted = 0;
    } else {
        // Marked before the element is released: a rehash reads only occupied slots and thus
        // passes this one by.
        states[slot] = Deleted;
        ++deleted;
    }
    for (Iterator* it = iterators; it; it = it->link)
        if (Pos(it->position)->slot > slotCount) Pos(it->position)->slot = slotCount;
    releaseElement(element);
    keepEmptySlots();
    return element;
}

Element HashBase::remove(Element key) {
    int slot = lookupSlot(key);
    return slot < 0 ? 0 : removeSlot(slot);
}

// Iterators stay attached and go to place 0. The arrays are freed too, so the next add allocates
// again.
void HashBase::removeAll() {
    clearStorage();
    for (Iterator* it = iterators; it; it = it->link)
        Pos(it->position)->slot = 0;
}

Element HashBase::find(Element key) {
    int slot = lookupSlot(key);
    return slot < 0 ? 0 : slots[slot];
}

bool HashBase::contains(Element key) { return find(key) != 0; }
// Keys are unique in the table, so the number is 0 or 1.
int HashBase::occurrences(Element key) { return find(key) ? 1 : 0; }

// Visits in slot order and returns false as soon as the function does. The function must not add
// or remove elements, since a rehash would move them and some could be visited twice or not at
// all.
bool HashBase::forEach(ElementVisit function, void* data) const {
    for (int i = 0; i < slotCount; ++i)
        if (states[i] == Occupied && !function(slots[i], data)) return false;
    return true;
}

bool HashBase::reserve(int n) {
    // The capacity never goes below the current count, so all elements fit into the new arrays.
    n = std::max({n, 10, count});
    // About a third of the slots stays beyond the capacity, which keeps chains short: capacity 10
    // asks for 15 slots and gets 17, capacity 20 asks for 30 and gets 31.
    int t = Next_Table_Size(int(n * 1.5));
    Element* newSlots = static_cast<Element*>(Toolkit_New(sizeof(Element) * size_t(t)));
    unsigned char* newStates = static_cast<unsigned char*>(Toolkit_New(size_t(t)));
    // Both arrays are obtained before anything changes, so a failure leaves the table and its
    // iterators as they were.
    if (!newSlots || !newStates) {
        Toolkit_Free(newSlots);
        Toolkit_Free(newStates);
        return false;
    }
    // Each iterator remembers the element behind its place.
    std::vector<Element> behind;
    // Must run before the arrays are exchanged, as slot numbers mean nothing in the new layout. An
    // iterator with no element behind its place records 0.
    for (Iterator* it = iterators; it; it = it->link) {
        Element e = 0;
        for (int i = Pos(it->position)->slot; i < slotCount; ++i)
            if (states[i] == Occupied) {
                e = slots[i];
                break;
            }
        behind.push_back(e);
    }
    Element* oldSlots = slots;
    unsigned char* oldStates = states;
    int oldSize = slotCount;
    slots = newSlots;
    states = newStates;
    std::memset(states, Empty, size_t(t));
    count = 0;
    deleted = 0;
    slotCount = t;
    cap = n;
    // The elements move over without being shared or released, so only the old arrays are freed
    // afterwards.
    for (int i = 0; i < oldSize; ++i)
        if (oldStates[i] == Occupied) insertKnownAbsent(oldSlots[i]);
    Toolkit_Free(oldSlots);
    Toolkit_Free(oldStates);
    size_t k = 0;
    for (Iterator* it = iterators; it; it = it->link, ++k) {
        // The new table's end, kept by an iterator that had no element behind it. Any other is set
        // to the new slot of its remembered element, so its next step returns the same element as
        // before; those after it follow the new layout.
        int slot = t;
        if (behind[k]) {
            Element key = keyOf(behind[k]);
            Search s = insertionSlot(key);
            releaseKey(behind[k], key);
            if (s.present) slot = s.slot;
        }
        Pos(it->position)->slot = slot;
    }
    return true;
}

// ---- positions ----

int HashBase::slotOf(const Position* position) const { return Pos(position)->slot; }

Position* HashBase::newPosition() {
    HashPos* p = new HashPos;
    p->collection = this;
    p->slot = 0;
    return p;
}

void HashBase::freePosition(Position* position) { delete Pos(position); }

void HashBase::copyPosition(Position* target, const Position* source) {
    *Pos(target) = *Pos(source);
}

void HashBase::toFirst(Position* p) { Pos(p)->slot = 0; }
void HashBase::toLast(Position* p) { Pos(p)->slot = slotCount; }

// Tests for occupied slots below the place, so a place of 5 still counts as first when slots 0 to
// 4 hold no element.
bool HashBase::atFirst(const Position* p) {
    for (int i = 0; i < Pos(p)->slot && i < slotCount; ++i)
        if (states[i] == Occupied) return false;
    return true;
}

bool HashBase::atLast(const Position* p) {
    for (int i = std::max(Pos(p)->slot, 0); i < slotCount; ++i)
        if (states[i] == Occupied) return false;
    return true;
}

template <class Match>
Element HashBase::scanUp(Position* p, Match match) {
    HashPos* h = Pos(p);
    for (int i = std::max(h->slot, 0); i < slotCount; ++i)
        if (states[i] == Occupied && match(slots[i])) {
            // The place moves behind the element found, so that a repeated call goes on with the
            // one after it. Without a match it goes to the end.
            h->slot = i + 1;
            return slots[i];
        }
    h->slot = slotCount;
    return 0;
}

template <class Match>
Element HashBase::scanDown(Position* p, Match match) {
    HashPos* h = Pos(p);
    for (int i = std::min(h->slot, slotCount) - 1; i >= 0; --i)
        if (states[i] == Occupied && match(slots[i])) {
            // The place moves in front of the element found, so a following next returns that
            // element again.
            h->slot = i;
            return slots[i];
        }
    h->slot = 0;
    return 0;
}

Element HashBase::next(Position* p) {
    return scanUp(p, [](Element) { return true; });
}

Element HashBase::prev(Position* p) {
    return scanDown(p, [](Element) { return true; });
}

// Finds what next would return but leaves the place alone.
Element HashBase::peekNext(Position* p) {
    for (int i = std::max(Pos(p)->slot, 0); i < slotCount; ++i)
        if (states[i] == Occupied) return slots[i];
    return 0;
}

Element HashBase::peekPrev(Position* p) {
    for (int i = std::min(Pos(p)->slot, slotCount) - 1; i >= 0; --i)
        if (states[i] == Occupied) return slots[i];
    return 0;
}

Element HashBase::removeNext(Position* p) {
    HashPos* h = Pos(p);
    for (int i = std::max(h->slot, 0); i < slotCount; ++i)
        if (states[i] == Occupied) {
            // Set before the removal, so that a rehash inside removeSlot finds the place in front
            // of the following element and carries it over.
            h->slot = i;
            return removeSlot(i);
        }
    h->slot = slotCount;
    return 0;
}

Element HashBase::removePrev(Position* p) {
    HashPos* h = Pos(p);
    for (int i = std::min(h->slot, slotCount) - 1; i >= 0; --i)
        if (states[i] == Occupied) {
            h->slot = i + 1;
            return removeSlot(i);
        }
    h->slot = 0;
    return 0;
}

Element HashBase::findNext(Position* p, Element key) {
    HashPos* h = Pos(p);
    int start = h->slot;
    if (start >= slotCount) {
        h->slot = slotCount;
        return 0;
    }
    // Keys are unique, so one hash lookup replaces a scan: the element counts as found only if its
    // slot is not below the place. An absent key gives -1 and ends like a key already passed, with
    // the place at the end.
    int slot = lookupSlot(key);
    if (slot >= start) {
        h->slot = slot + 1;
        return slots[slot];
    }
    h->slot = slotCount;
    return 0;
}

Element HashBase::findPrev(Position* p, Element key) {
    HashPos* h = Pos(p);
    int start = h->slot;
    if (start <= 0) {
        h->slot = 0;
        return 0;
    }
    int slot = lookupSlot(key);
    // The mirror of findNext: the slot must lie below the place, otherwise the place goes to the
    // start.
    if (slot >= 0 && slot < start) {
        h->slot = slot;
        return slots[slot];
    }
    h->slot = 0;
    return 0;
}

// Tests slot after slot, because the caller's comparison need not agree with the table's hash; a
// result of 0 is a match.
Element HashBase::findNextCompare(Position* p, ElementCompare compare, void* data) {
    return scanUp(p, [&](Element e) { return compare(e, data) == 0; });
}

Element HashBase::findPrevCompare(Position* p, ElementCompare compare, void* data) {
    return scanDown(p, [&](Element e) { return compare(e, data) == 0; });
}

Element HashBase::findNextIf(Position* p, ElementTest test, void* data) {
    return scanUp(p, [&](Element e) { return test(e, data); });
}

Element HashBase::findPrevIf(Position* p, ElementTest test, void* data) {
    return scanDown(p, [&](Element e) { return test(e, data); });
}

// ---- keyed variants ----

PtrMap::PtrMap() : HashBase(&PtrMap_Element_Ops) {}

// Does not overwrite: if the key is present, the old value stays, the new pair returns to the pool
// and the result is false, as it is when no memory is left.
bool PtrMap::put(Element key, Element value) {
    PtrPair* pair = static_cast<PtrPair*>(ptr_pair_pool.alloc());
    if (!pair) return false;
    pair->key = key;
    pair->value = value;
    if (!add(reinterpret_cast<Element>(pair))) {
        ptr_pair_pool.release(pair);
        return false;
    }
    return true;
}

// The result 0 stands for a missing key as well as for a stored value of 0; contains tells the two
// apart.
Element PtrMap::lookup(Element key) {
    Element pair = find(key);
    return pair ? Pair(pair)->value : 0;
}

ClassNameList::ClassNameList() : HashBase(&class_name_ops) {}
ClassNoList::ClassNoList() : HashBase(&class_number_ops) {}

// ---- stream forms ----

namespace {

// Stored counts, sizes and capacities above this are taken for a broken form.
constexpr int Hash_Max_Stored_Size = 1 << 24;

Thing* New_Hash_Text(std::istream& in) { return new HashBase(in); }
Thing* New_Hash_Binary(std::streambuf& channel) { return new HashBase(channel); }

} // namespace

HashBase::HashBase(std::istream& in) : UnordCltnBase(Default_Element_Ops) { readFormText(in); }

HashBase::HashBase(std::streambuf& channel) : UnordCltnBase(Default_Element_Ops) {
    readFormBinary(channel);
}

TextFactory HashBase::textFactory() const { return New_Hash_Text; }
BinaryFactory HashBase::binaryFactory() const { return New_Hash_Binary; }

// Writes count and capacity, then the elements in slot order, without the slot layout. Without a
// text function an empty table is still a complete form, while one with elements sets the stream's
// error state.
void HashBase::storeText(std::ostream& out) const {
    out << count << ' ' << cap << '\n';
    if (!ops->storeText) {
        if (count > 0) Set_Bad_State(out);
        return;
    }
    for (int i = 0; i < slotCount; ++i)
        if (states[i] == Occupied) ops->storeText(slots[i], out);
}

// Count, table size and capacity come first, then one state byte per slot, then the occupied
// slots' elements. readFormBinary expects exactly this order.
void HashBase::storeBinary(std::streambuf& channel) const {
    int32_t words[3] = {count, slotCount, cap};
    for (int32_t& w : words)
        Write_Binary_Int(channel, &w);
    if (slotCount > 0 && Binary_Ok &&
        channel.sputn(reinterpret_cast<const char*>(states), slotCount) != slotCount)
        Binary_Ok = false;
    if (!ops->storeBinary) {
        if (count > 0) Binary_Ok = false;
        return;
    }
    for (int i = 0; i < slotCount; ++i)
        if (states[i] == Occupied) ops->storeBinary(slots[i], channel);
}

HashBase::HashBase(const ElementOps* o, std::istream& in) : UnordCltnBase(o) { readFormText(in); }

HashBase::HashBase(const ElementOps* o, std::streambuf& channel) : UnordCltnBase(o) {
    readFormBinary(channel);
}

void HashBase::rereadText(std::istream& in, const ElementOps* elementOps) {
    Detach_Iterators();
    clearStorage();
    // Changed only after clearStorage, because the old elements must be released by the operations
    // they were added with.
    ops = elementOps;
    readFormText(in);
}

void HashBase::rereadBinary(std::streambuf& channel, const ElementOps* elementOps) {
    Detach_Iterators();
    clearStorage();
    ops = elementOps;
    readFormBinary(channel);
}

void HashBase::readText(std::istream& in) { rereadText(in, Default_Element_Ops); }
void HashBase::readBinary(std::streambuf& channel) { rereadBinary(channel, Default_Element_Ops); }

// The elements read so far go (slot order) and the table is left empty.
void HashBase::failRead() { removeAll(); }

// Every element is inserted afresh, so a stored form never fixes the slot layout.
void HashBase::readFormText(std::istream& in) {
    int32_t n = 0, c = 0;
    in >> n >> c;
    if (in.fail() || n < 0 || c < 0 || c > Hash_Max_Stored_Size || !ops->readText) {
        Set_Bad_State(in);
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        Element e = ops->readText(in);
        if (!e || !add(e)) {
            // An element that add refused, such as a second one with the same key, is not in the
            // table, so failRead would not reach it.
            if (e) releaseElement(e);
            failRead();
            Set_Bad_State(in);
            return;
        }
    }
    // Restores a larger stored capacity. Three elements stored with capacity 40 first get a table
    // of capacity 10, and this call then brings it to 40 with 61 slots.
    if (c > cap) reserve(c);
}

// The stored table size and state bytes are checked against the count, then the elements are
// inserted afresh: slot positions depend on hash values (addresses among them) that need not
// be the same as when the table was stored.
void HashBase::readFormBinary(std::streambuf& channel) {
    int32_t n = 0, size = 0, c = 0;
    Read_Binary_Int(channel, &n);
    Read_Binary_Int(channel, &size);
    Read_Binary_Int(channel, &c);
    if (!Binary_Ok) return;
    // The form of a table that was never allocated: no state bytes or elements follow, so no read
    // function is needed.
    if (size <= 0 && n == 0) return;
    if (n < 0 || c < 0 || size <= 0 || n > size || size > Hash_Max_Stored_Size ||
        c > Hash_Max_Stored_Size || !ops->readBinary) {
        Binary_Ok = false;
        return;
    }
    // The state bytes come in pieces, so a broken size cannot allocate more than the channel
    // holds.
    std::vector<unsigned char> stored;
    char piece[4096];
    for (int32_t left = size; left > 0;) {
        // The last piece may be shorter: a size of 5000 is read as 4096 and 904 bytes.
        int32_t k = std::min<int32_t>(left, int32_t(sizeof piece));
        if (channel.sgetn(piece, k) != k) {
            Binary_Ok = false;
            return;
        }
        stored.insert(stored.end(), piece, piece + k);
        left -= k;
    }
    int32_t occupied = 0;
    for (unsigned char s : stored) {
        if (s != Empty && s != Occupied && s != Deleted) {
            Binary_Ok = false;
            return;
        }
        occupied += s == Occupied;
    }
    // The number of occupied states has to equal the stored count, since that many elements were
    // written. Checking it first rejects a contradictory form before any element is made.
    if (occupied != n) {
        Binary_Ok = false;
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        Element e = ops->readBinary(channel);
        // Binary_Ok is tested as well as the element, because a read function may return an
        // element although the channel failed on the way.
        if (!e || !Binary_Ok || !add(e)) {
            if (e) releaseElement(e);
            failRead();
            Binary_Ok = false;
            return;
        }
    }
    if (c > cap) reserve(c);
}
