// Element operations, the defaults of the abstract collections and active iterators.
#include "talmurix/objects/tlx_cltn.h"

#include <istream>
#include <ostream>
#include <string>

#include "talmurix/objects/tlx_binary.h"

namespace {

// Supplies the operation table for elements that are bare numbers, and default collection
// operations built on iterators. A default runs on a temporary Iterator, which calls back into the
// collection with a position that the collection itself created, so a concrete collection gets
// searching and access to its ends from its position operations. The iterators of a collection
// form a linked list headed in it: they join on construction, leave on destruction and are cut
// loose when the collection goes. An Element of 0 means none or failure, and walks stop at it.
uint32_t Plain_Hash(Element key) { return uint32_t(key ^ (uint64_t(key) >> 32)); }
Element Plain_Same(Element e) { return e; }
// The sign is that of the element relative to the key: element 3 against key 5 gives -1.
int Plain_Compare(Element e, Element key) { return e < key ? -1 : e == key ? 0 : 1; }
bool Plain_Is_Equal(Element e, Element key) { return e == key; }

// Runs a positional operation on a temporary iterator that the collection keeps up to date.
template <class F>
auto With_Iterator(CltnBase& c, F f) {
    // The iterator is linked into the collection for the length of the call, and its destructor
    // unlinks it after the result of f has been taken.
    Iterator it(c);
    return f(it);
}

} // namespace

Element Plain_Read_Text(std::istream& in) {
    unsigned long long value = 0;
    in >> value;
    // good() is also false when the digits run right up to the end of the stream, so a number
    // needs a character after it; the newline from Plain_Store_Text provides that. A stored 0
    // reads back the same as a failure.
    return in.good() ? Element(value) : 0;
}

void Plain_Store_Text(Element e, std::ostream& out) {
    out << static_cast<unsigned long long>(e) << '\n';
}

// Binary: one 4-byte unsigned word (stored values keep 32 bits); none when the flag fell.
Element Plain_Read_Binary(std::streambuf& channel) {
    uint32_t value = 0;
    Read_Binary_Uint(channel, &value);
    return Binary_Ok ? Element(value) : 0;
}

void Plain_Store_Binary(Element e, std::streambuf& channel) {
    uint32_t value = uint32_t(e);
    Write_Binary_Uint(channel, &value);
}

// The entries are positional: hash first, then the thirteen in the order of the numbers used by
// Make_Element_Ops. share and shareConst must not be null, since addShared and addAllIf call them
// unchecked.
const ElementOps Plain_Element_Ops = {
    Plain_Hash,     Plain_Same,     nullptr,         Plain_Same,      Plain_Same,
    nullptr,        Plain_Compare,  Plain_Is_Equal,  nullptr,         nullptr,
    Plain_Read_Text, Plain_Read_Binary, Plain_Store_Text, Plain_Store_Binary,
};
const ElementOps* Default_Element_Ops = &Plain_Element_Ops;

// Copies the template (the plain table if none is given), then overwrites single entries. The hash
// has no entry number and therefore stays that of the template; a table whose keys are compared
// differently needs a template with a matching hash.
ElementOps* Make_Element_Ops(ElementOps* target, const ElementOps* templ,
                             std::initializer_list<ElementOpsEntry> replacements) {
    if (!target) return nullptr;
    *target = templ ? *templ : Plain_Element_Ops;
    for (const ElementOpsEntry& r : replacements) {
        // The first invalid entry ends the whole list: with entries 1, 0, 6 only keyOf is replaced
        // and compare keeps the template's function.
        if (r.entry < 1 || r.entry > 13 || !r.function) break;
        // The function arrives under a neutral pointer type and is cast back per entry, so the
        // compiler cannot check it: its real signature must be exactly the one in the cast.
        void (*f)() = r.function;
        switch (r.entry) {
        case 1: target->keyOf = reinterpret_cast<Element (*)(Element)>(f); break;
        case 2: target->releaseKey = reinterpret_cast<void (*)(Element, Element)>(f); break;
        case 3: target->share = reinterpret_cast<Element (*)(Element)>(f); break;
        case 4: target->shareConst = reinterpret_cast<Element (*)(Element)>(f); break;
        case 5: target->release = reinterpret_cast<void (*)(Element)>(f); break;
        case 6: target->compare = reinterpret_cast<int (*)(Element, Element)>(f); break;
        case 7: target->isEqual = reinterpret_cast<bool (*)(Element, Element)>(f); break;
        case 8: target->attach = reinterpret_cast<Element (*)(Element)>(f); break;
        case 9: target->detach = reinterpret_cast<void (*)(Element, int)>(f); break;
        case 10: target->readText = reinterpret_cast<Element (*)(std::istream&)>(f); break;
        case 11: target->readBinary = reinterpret_cast<Element (*)(std::streambuf&)>(f); break;
        case 12: target->storeText = reinterpret_cast<void (*)(Element, std::ostream&)>(f); break;
        case 13:
            target->storeBinary = reinterpret_cast<void (*)(Element, std::streambuf&)>(f);
            break;
        }
    }
    return target;
}

// Name and number are what the class tables search by, so two classes sharing one could not both
// be found by it.
ClassDesc CltnBase::descriptor = {nullptr, nullptr, "CltnBase", 10};
ClassDesc OrdCltnBase::descriptor = {nullptr, nullptr, "OrdCltnBase", 11};
ClassDesc SeqCltnBase::descriptor = {nullptr, nullptr, "SeqCltnBase", 12};
ClassDesc SortCltnBase::descriptor = {nullptr, nullptr, "SortCltnBase", 13};
ClassDesc UnordCltnBase::descriptor = {nullptr, nullptr, "UnordCltnBase", 14};

void Init_Cltn_Unit() {
    Init_Thing_Unit();
    Register_Class(&CltnBase::descriptor, nullptr);
    Register_Class(&OrdCltnBase::descriptor, nullptr);
    Register_Class(&SeqCltnBase::descriptor, nullptr);
    Register_Class(&SortCltnBase::descriptor, nullptr);
    Register_Class(&UnordCltnBase::descriptor, nullptr);
}

// ---- CltnBase ----

CltnBase::CltnBase(const ElementOps* o) : ops(o ? o : Default_Element_Ops) {}

// The derived part is already destroyed here, so virtual calls reach no further than CltnBase. A
// class whose positions need its own freePosition has to detach the iterators in its own
// destructor.
CltnBase::~CltnBase() { Detach_Iterators(); }

// XORs the size with the hash of each key, so the order of the elements does not matter. Size 2
// with key hashes 5 and 6 gives 2 ^ 5 ^ 6 = 1; two equal keys cancel out and leave only their
// share in the size.
uint32_t CltnBase::hash() const {
    struct Acc {
        const CltnBase* c;
        uint32_t value;
    } acc{this, uint32_t(size())};
    forEach(
        [](Element e, void* d) {
            Acc* a = static_cast<Acc*>(d);
            Element key = a->c->keyOf(e);
            a->value ^= a->c->ops->hash(key);
            // Released only after hashing, since a key may have been made just for this element.
            a->c->releaseKey(e, key);
            return true;
        },
        &acc);
    return acc.value;
}

Thing* CltnBase::attach() { return this; }

int CltnBase::query() const { return 0; }
int CltnBase::capacity() const { return size(); }

Element CltnBase::find(Element key) {
    return With_Iterator(*this, [&](Iterator& it) { return it.findNext(key); });
}

Element CltnBase::findIf(ElementTest test, void* data) {
    return With_Iterator(*this, [&](Iterator& it) { return it.findNextIf(test, data); });
}

Element CltnBase::findCompare(ElementCompare compare, void* data) {
    return With_Iterator(*this, [&](Iterator& it) { return it.findNextCompare(compare, data); });
}

// Relies on 0 never being an element, as find returns 0 for no match.
bool CltnBase::contains(Element key) { return find(key) != 0; }

int CltnBase::occurrences(Element key) {
    return With_Iterator(*this, [&](Iterator& it) {
        int n = 0;
        // Each hit leaves the iterator behind the element found, so the next search starts after
        // it and the loop ends.
        while (it.findNext(key))
            ++n;
        return n;
    });
}

// The default has no spare room to manage, matching capacity(), so only the present size can be
// granted.
bool CltnBase::reserve(int n) { return n == size(); }
bool CltnBase::isEmpty() const { return size() == 0; }

// Takes a share first and adds that; if add refuses, the share is given back, so a failed call
// leaves no share behind.
Element CltnBase::addShared(Element element) {
    Element shared = ops->share(element);
    if (!shared) return 0;
    Element added = add(shared);
    if (!added) releaseElement(shared);
    return added;
}

void CltnBase::addAllIf(CltnBase& other, ElementTest test, void* data) {
    Iterator it(other);
    while (Element e = it.next()) {
        // A null test accepts every element.
        if (test && !test(e, data)) continue;
        Element shared = ops->shareConst(e);
        if (shared && !add(shared)) releaseElement(shared);
    }
}

void CltnBase::addAll(CltnBase& other) { addAllIf(other, nullptr, nullptr); }

void CltnBase::removeAllOfIf(CltnBase& other, ElementTest test, void* data) {
    Iterator it(other);
    while (Element e = it.next()) {
        if (test && !test(e, data)) continue;
        // The key is formed with this collection's operations, not those of the other one, because
        // it is this collection that is searched.
        Element key = keyOf(e);
        remove(key);
        releaseKey(e, key);
    }
}

void CltnBase::removeAllOf(CltnBase& other) { removeAllOfIf(other, nullptr, nullptr); }

// The result is a new collection from newInstance that the caller owns. Its elements are shares
// taken with the result's own operations; this collection keeps its elements.
CltnBase* CltnBase::select(ElementTest test, void* data) {
    Thing* fresh = newInstance();
    if (!fresh) return nullptr;
    CltnBase* result = static_cast<CltnBase*>(fresh->checkedCast(&CltnBase::descriptor));
    if (!result) {
        delete fresh;
        return nullptr;
    }
    result->addAllIf(*this, test, data);
    return result;
}

void CltnBase::Detach_Iterators() {
    Iterator* it = iterators;
    // The list head is cleared first and each link is read before it is wiped. Afterwards the
    // iterators have no collection, so their later leave() returns at once and does not touch the
    // freed position.
    iterators = nullptr;
    while (it) {
        Iterator* following = it->link;
        freePosition(it->position);
        it->collection = nullptr;
        it->position = nullptr;
        it->link = nullptr;
        it = following;
    }
}

// ---- OrdCltnBase ----


Element OrdCltnBase::first() {
    // A new iterator stands before the first element, so no positioning is needed here, whereas
    // the operations at the other end call toLast() first.
    return With_Iterator(*this, [](Iterator& it) { return it.peekNext(); });
}

Element OrdCltnBase::last() {
    return With_Iterator(*this, [](Iterator& it) {
        it.toLast();
        return it.peekPrev();
    });
}

Element OrdCltnBase::removeFirst() {
    return With_Iterator(*this, [](Iterator& it) { return it.removeNext(); });
}

Element OrdCltnBase::removeLast() {
    return With_Iterator(*this, [](Iterator& it) {
        it.toLast();
        return it.removePrev();
    });
}

// ---- SeqCltnBase ----


Element SeqCltnBase::add(Element element) { return addLast(element); }

Element SeqCltnBase::addFirst(Element element) {
    return With_Iterator(*this, [&](Iterator& it) { return it.insertPrev(element); });
}

Element SeqCltnBase::addLast(Element element) {
    return With_Iterator(*this, [&](Iterator& it) {
        it.toLast();
        return it.insertNext(element);
    });
}

// As addShared, the share is given back on failure, which here includes an index that setIndex
// refuses.
Element SeqCltnBase::insertSharedAt(int index, Element element) {
    Element shared = ops->share(element);
    if (!shared) return 0;
    Element inserted = insertAt(index, shared);
    if (!inserted) releaseElement(shared);
    return inserted;
}

Element SeqCltnBase::insertAt(int index, Element element) {
    return With_Iterator(*this, [&](Iterator& it) -> Element {
        return it.setIndex(index) ? it.insertNext(element) : 0;
    });
}

Element SeqCltnBase::removeAt(int index) {
    return With_Iterator(*this, [&](Iterator& it) -> Element {
        return it.setIndex(index) ? it.removeNext() : 0;
    });
}

Element SeqCltnBase::replace(Element key, Element element) {
    return With_Iterator(*this, [&](Iterator& it) -> Element {
        // findNext has already moved past the match, so the element to replace is the previous
        // one.
        return it.findNext(key) ? it.replacePrev(element) : 0;
    });
}

Element SeqCltnBase::replaceFirst(Element element) {
    return With_Iterator(*this, [&](Iterator& it) { return it.replaceNext(element); });
}

Element SeqCltnBase::replaceLast(Element element) {
    return With_Iterator(*this, [&](Iterator& it) {
        it.toLast();
        return it.replacePrev(element);
    });
}

Element SeqCltnBase::replaceAt(int index, Element element) {
    return With_Iterator(*this, [&](Iterator& it) -> Element {
        return it.setIndex(index) ? it.replaceNext(element) : 0;
    });
}

Element SeqCltnBase::at(int index) {
    return With_Iterator(*this, [&](Iterator& it) -> Element {
        return it.setIndex(index) ? it.peekNext() : 0;
    });
}

int SeqCltnBase::indexOf(Element key) {
    return With_Iterator(*this, [&](Iterator& it) {
        // After a match the iterator stands one past it: a hit at index 2 gives getIndex() 3,
        // hence 2. No match gives size(), not -1, so callers compare against size().
        return it.findNext(key) ? it.getIndex() - 1 : size();
    });
}

// ---- SortCltnBase, UnordCltnBase ----

void SortCltnBase::sort() {}


// ---- Iterator ----

void Iterator::join(CltnBase& c) {
    collection = &c;
    // The position belongs to this iterator but is made and freed by the collection, so both calls
    // must go to the same one.
    position = c.newPosition();
    link = c.iterators;
    c.iterators = this;
}

void Iterator::leave() {
    if (!collection) return;
    // Walks the addresses of the links instead of the iterators, so that removing the list head
    // needs no separate case.
    for (Iterator** l = &collection->iterators; *l; l = &(*l)->link) {
        if (*l == this) {
            *l = link;
            break;
        }
    }
    // Must come before collection is cleared, as only the collection can free its position.
    collection->freePosition(position);
    collection = nullptr;
    position = nullptr;
    link = nullptr;
}

Iterator::Iterator(CltnBase& c) : collection(nullptr), position(nullptr), link(nullptr) {
    join(c);
}

// The copy gets its own position and its own place in the list, then moves to where the other
// stands. Copying a detached iterator gives a detached one.
Iterator::Iterator(const Iterator& other) : collection(nullptr), position(nullptr), link(nullptr) {
    if (!other.collection) return;
    join(*other.collection);
    collection->copyPosition(position, other.position);
}

Iterator& Iterator::operator=(const Iterator& other) {
    if (this == &other) return *this;
    // Within one collection the registration and the allocated position are kept and only the
    // place is copied. If the collections differ, the old one is left before the new one is
    // joined.
    if (collection != other.collection) {
        leave();
        if (other.collection) join(*other.collection);
    }
    if (collection) collection->copyPosition(position, other.position);
    return *this;
}

Iterator::~Iterator() { leave(); }

// Null for a detached iterator or a collection that is no sequence; the positional operations
// below then return 0 or false and change nothing.
SeqCltnBase* Iterator::sequence() const {
    return collection ? static_cast<SeqCltnBase*>(collection->castTo(&SeqCltnBase::descriptor))
                      : nullptr;
}

Element Iterator::insertNext(Element e) {
    SeqCltnBase* s = sequence();
    return s ? s->insertNext(position, e) : 0;
}
Element Iterator::insertPrev(Element e) {
    SeqCltnBase* s = sequence();
    return s ? s->insertPrev(position, e) : 0;
}
Element Iterator::replaceNext(Element e) {
    SeqCltnBase* s = sequence();
    return s ? s->replaceNext(position, e) : 0;
}
Element Iterator::replacePrev(Element e) {
    SeqCltnBase* s = sequence();
    return s ? s->replacePrev(position, e) : 0;
}
bool Iterator::setIndex(int index) {
    SeqCltnBase* s = sequence();
    return s ? s->setIndex(position, index) : false;
}
// 0 can mean the front of the sequence or no sequence at all.
int Iterator::getIndex() {
    SeqCltnBase* s = sequence();
    return s ? s->getIndex(position) : 0;
}

// An exact fit counts: a buffer of length 64 serves 64 but not 65. On null the caller has to get
// its memory elsewhere.
void* Stack_Buffer_Fits(unsigned long size, const StackBuffer& buffer) {
    return buffer.address && buffer.length >= size ? buffer.address : nullptr;
}
