// Collections of the object library: the element operations that tell a container what its
// pointer-sized elements are, the abstract collection classes with their defaults, positions
// and the active iterators that keep their place while the collection changes.
// State: none of its own beyond the plain-value element operations; each collection owns its
// list of active iterators. Called by the hash table, pointer array and tree, and their users.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>

#include "talmurix/objects/tlx_thing.h"

// A stored element or a search key: a number or a pointer. None is 0.
using Element = uintptr_t;

struct ElementOps {
    uint32_t (*hash)(Element key);
    Element (*keyOf)(Element element);
    void (*releaseKey)(Element element, Element key);  // may be none
    Element (*share)(Element element);
    Element (*shareConst)(Element element);
    void (*release)(Element element);  // may be none
    int (*compare)(Element element, Element key);
    bool (*isEqual)(Element element, Element key);
    Element (*attach)(Element element);          // may be none
    void (*detach)(Element element, int flag);  // may be none
    Element (*readText)(std::istream& in);
    Element (*readBinary)(std::streambuf& channel);
    void (*storeText)(Element element, std::ostream& out);
    void (*storeBinary)(Element element, std::streambuf& channel);
};

// Plain values: the element is its own key and hash, nothing is shared or released.
extern const ElementOps Plain_Element_Ops;
extern const ElementOps* Default_Element_Ops;
// The text entries of the plain values: one unsigned decimal number (none when the stream is
// no longer good afterwards) / the number and a newline.
Element Plain_Read_Text(std::istream& in);
void Plain_Store_Text(Element element, std::ostream& out);
// The binary entries: one 4-byte unsigned word.
Element Plain_Read_Binary(std::streambuf& channel);
void Plain_Store_Binary(Element element, std::streambuf& channel);

// One replacement of Make_Element_Ops: entry number 1 (keyOf) .. 13 (storeBinary), function.
struct ElementOpsEntry {
    int entry;
    void (*function)();
};
template <class F>
ElementOpsEntry Element_Op(int entry, F* function) {
    return {entry, reinterpret_cast<void (*)()>(function)};
}
// Copies the template (plain values when none) into the target, then stores the replacements
// until an entry number -1, a none function or an entry outside 1 .. 13. None for no target.
ElementOps* Make_Element_Ops(ElementOps* target, const ElementOps* templ,
                             std::initializer_list<ElementOpsEntry> replacements);

// Call-backs taking an element and one user word.
using ElementTest = bool (*)(Element element, void* data);
using ElementCompare = int (*)(Element element, void* data);
using ElementVisit = bool (*)(Element element, void* data);

class CltnBase;
struct Iterator;

// A place between two elements of a collection; each class extends it privately.
struct Position {
    CltnBase* collection;
};

class CltnBase : public Thing {
    THING_CLASS_TYPE_TESTS(CltnBase, Thing)

public:
    explicit CltnBase(const ElementOps* ops);
    ~CltnBase() override;
    CltnBase(const CltnBase&) = delete;
    CltnBase& operator=(const CltnBase&) = delete;

    uint32_t hash() const override;
    Thing* attach() override;

    virtual Position* newPosition() = 0;
    virtual void freePosition(Position* position) = 0;
    virtual void copyPosition(Position* target, const Position* source) = 0;
    virtual void toFirst(Position* position) = 0;
    virtual void toLast(Position* position) = 0;
    virtual bool atFirst(const Position* position) = 0;
    virtual bool atLast(const Position* position) = 0;
    virtual Element next(Position* position) = 0;
    virtual Element prev(Position* position) = 0;
    virtual Element peekNext(Position* position) = 0;
    virtual Element peekPrev(Position* position) = 0;
    virtual Element removeNext(Position* position) = 0;
    virtual Element removePrev(Position* position) = 0;
    virtual Element findNext(Position* position, Element key) = 0;
    virtual Element findPrev(Position* position, Element key) = 0;
    virtual Element findNextCompare(Position* position, ElementCompare compare, void* data) = 0;
    virtual Element findPrevCompare(Position* position, ElementCompare compare, void* data) = 0;
    virtual Element findNextIf(Position* position, ElementTest test, void* data) = 0;
    virtual Element findPrevIf(Position* position, ElementTest test, void* data) = 0;
    virtual int query() const;  // answers 0 in every class
    virtual int size() const = 0;
    virtual int capacity() const;
    virtual Element add(Element element) = 0;
    virtual Element remove(Element key) = 0;
    virtual void removeAll() = 0;
    virtual Element find(Element key);
    virtual Element findIf(ElementTest test, void* data);
    virtual Element findCompare(ElementCompare compare, void* data);
    virtual bool contains(Element key);
    virtual int occurrences(Element key);
    virtual bool forEach(ElementVisit function, void* data) const = 0;
    virtual bool reserve(int n);
    virtual bool isEmpty() const;

    // Collection-level operations.
    Element addShared(Element element);
    void addAll(CltnBase& other);
    void addAllIf(CltnBase& other, ElementTest test, void* data);
    void removeAllOf(CltnBase& other);
    void removeAllOfIf(CltnBase& other, ElementTest test, void* data);
    CltnBase* select(ElementTest test, void* data);
    // Frees every iterator's position and clears the iterator; the list becomes empty.
    void Detach_Iterators();

    const ElementOps* elementOps() const { return ops; }


protected:
    friend struct Iterator;
    const ElementOps* ops;
    Iterator* iterators = nullptr;

    // The key of an element through the element operations, given back with releaseKey.
    Element keyOf(Element element) const { return ops->keyOf(element); }
    void releaseKey(Element element, Element key) const {
        if (ops->releaseKey) ops->releaseKey(element, key);
    }
    void releaseElement(Element element) const {
        if (ops->release && element) ops->release(element);
    }
};

class OrdCltnBase : public CltnBase {
    THING_CLASS_TYPE_TESTS(OrdCltnBase, CltnBase)

public:
    using CltnBase::CltnBase;

    virtual Element first();
    virtual Element last();
    virtual Element removeFirst();
    virtual Element removeLast();
    virtual void sort() = 0;
};

// Sequences addressed by index (the index of a place is the number of elements before it).
class SeqCltnBase : public OrdCltnBase {
    THING_CLASS_TYPE_TESTS(SeqCltnBase, OrdCltnBase)

public:
    using OrdCltnBase::OrdCltnBase;

    Element add(Element element) override;
    virtual Element insertNext(Position* position, Element element) = 0;
    virtual Element insertPrev(Position* position, Element element) = 0;
    virtual Element replaceNext(Position* position, Element element) = 0;
    virtual Element replacePrev(Position* position, Element element) = 0;
    virtual bool setIndex(Position* position, int index) = 0;
    virtual int getIndex(const Position* position) = 0;
    virtual Element addFirst(Element element);
    virtual Element addLast(Element element);
    virtual Element insertSharedAt(int index, Element element);
    virtual Element insertAt(int index, Element element);
    virtual Element removeAt(int index);
    virtual Element replace(Element key, Element element);
    virtual Element replaceFirst(Element element);
    virtual Element replaceLast(Element element);
    virtual Element replaceAt(int index, Element element);
    virtual Element at(int index);
    virtual int indexOf(Element key);
    virtual bool swap(int i, int j) = 0;
    virtual bool move(int from, int to) = 0;
};

class SortCltnBase : public OrdCltnBase {
    THING_CLASS_TYPE_TESTS(SortCltnBase, OrdCltnBase)

public:
    using OrdCltnBase::OrdCltnBase;
    void sort() override;  // always sorted
};

class UnordCltnBase : public CltnBase {
    THING_CLASS_TYPE_TESTS(UnordCltnBase, CltnBase)

public:
    using CltnBase::CltnBase;
};

// An active iterator: lives where its owner puts it; its collection moves its place along
// with every change.
struct Iterator {
    CltnBase* collection;
    Position* position;
    Iterator* link;  // next iterator of the same collection

    explicit Iterator(CltnBase& c);
    Iterator(const Iterator& other);
    Iterator& operator=(const Iterator& other);
    ~Iterator();

    void toFirst() { collection->toFirst(position); }
    void toLast() { collection->toLast(position); }
    bool atFirst() { return collection->atFirst(position); }
    bool atLast() { return collection->atLast(position); }
    Element next() { return collection->next(position); }
    Element prev() { return collection->prev(position); }
    Element peekNext() { return collection->peekNext(position); }
    Element peekPrev() { return collection->peekPrev(position); }
    Element removeNext() { return collection->removeNext(position); }
    Element removePrev() { return collection->removePrev(position); }
    Element findNext(Element key) { return collection->findNext(position, key); }
    Element findPrev(Element key) { return collection->findPrev(position, key); }
    Element findNextCompare(ElementCompare f, void* d) {
        return collection->findNextCompare(position, f, d);
    }
    Element findPrevCompare(ElementCompare f, void* d) {
        return collection->findPrevCompare(position, f, d);
    }
    Element findNextIf(ElementTest t, void* d) { return collection->findNextIf(position, t, d); }
    Element findPrevIf(ElementTest t, void* d) { return collection->findPrevIf(position, t, d); }
    // Sequence operations; none or false on a collection that is not a sequence.
    Element insertNext(Element element);
    Element insertPrev(Element element);
    Element replaceNext(Element element);
    Element replacePrev(Element element);
    bool setIndex(int index);
    int getIndex();

private:
    void join(CltnBase& c);
    void leave();
    SeqCltnBase* sequence() const;
};

// The placement buffer in which a store operation builds its temporary object.
struct StackBuffer {
    void* address;
    unsigned long length;
};
void* Stack_Buffer_Fits(unsigned long size, const StackBuffer& buffer);

// Registers the abstract collection classes.
void Init_Cltn_Unit();
