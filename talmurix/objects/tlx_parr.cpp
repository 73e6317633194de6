// PArrBase: ring insertion and removal moving the shorter side, growth by 1.1 (at least 17),
// binary searches over sorted runs, and the qsort-based sorts.
#include "talmurix/objects/tlx_parr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tlx_shortage.h"

namespace {

// The index names a gap between elements: 0 lies before the first and count behind the last.
// next() answers the element at the index, prev() the one at index - 1.
struct ArrPos : Position {
    int index;
};

ArrPos* Pos(Position* p) { return static_cast<ArrPos*>(p); }
const ArrPos* Pos(const Position* p) { return static_cast<const ArrPos*>(p); }

// The growth factor is the single-precision 1.1 (1.10000002384185791015625).
constexpr float Growth_Factor = 1.1f;

// The array being sorted, or the compare function, for the qsort call-back (sorting is not
// re-entrant).
const ElementOps* sort_ops = nullptr;
ElementOrder sort_order = nullptr;

// The element operations compare an element with a key, so the key is taken from the right-hand
// element for each comparison and given back afterwards when the operations have a releaseKey.
int Sort_By_Ops(const void* a, const void* b) {
    Element x = *static_cast<const Element*>(a), y = *static_cast<const Element*>(b);
    Element key = sort_ops->keyOf(y);
    int c = sort_ops->compare(x, key);
    if (sort_ops->releaseKey) sort_ops->releaseKey(y, key);
    return c;
}

int Sort_By_Order(const void* a, const void* b) {
    return sort_order(*static_cast<const Element*>(a), *static_cast<const Element*>(b));
}

// Carries the operations and the key through the single data pointer of an ElementCompare call.
struct KeyCompare {
    const ElementOps* ops;
    Element key;
};

int Compare_With_Key(Element e, void* data) {
    KeyCompare* k = static_cast<KeyCompare*>(data);
    return k->ops->compare(e, k->key);
}

} // namespace

ClassDesc PArrBase::descriptor = {nullptr, nullptr, "PArrBase", 15};

void Init_PArr_Unit() {
    Init_Cltn_Unit();
    Register_Class(&PArrBase::descriptor, new PArrBase());
}

PArrBase::PArrBase(const ElementOps* o) : SeqCltnBase(o) {}

// The base is built from the operations alone, so iterators on the source stay with the source.
PArrBase::PArrBase(const PArrBase& source) : SeqCltnBase(source.ops) { copyFrom(source); }

PArrBase& PArrBase::operator=(const PArrBase& source) {
    // Without this test, assigning an array to itself would release the very elements to be
    // copied.
    if (this == &source) return *this;
    Detach_Iterators();
    freeStorage();
    copyFrom(source);
    return *this;
}

PArrBase::~PArrBase() {
    Detach_Iterators();
    freeStorage();
}

// Expects the array to hold no storage: for an empty source it returns at once and leaves the
// fields as they are.
void PArrBase::copyFrom(const PArrBase& source) {
    if (source.count == 0) return;
    items = static_cast<Element*>(Toolkit_New(sizeof(Element) * size_t(source.count)));
    // When memory runs out the array simply stays empty.
    if (!items) return;
    cap = source.count;
    start = 0;
    count = 0;
    for (int i = 0; i < source.count; ++i) {
        Element e = ops->shareConst(source.item(i));
        // An element that cannot be shared is left out, so the copy may be shorter than the source
        // and 0 does not get into the array. The source's ring is unrolled on the way, from slot 0
        // upward.
        if (e) items[count++] = e;
    }
}

// Iterators are not touched here; the callers detach them or set them back to the start.
void PArrBase::freeStorage() {
    for (int i = 0; i < count; ++i)
        releaseElement(item(i));
    Toolkit_Free(items);
    items = nullptr;
    count = cap = start = 0;
}

Thing* PArrBase::newInstance() const { return new PArrBase(); }
Thing* PArrBase::copy() const { return new PArrBase(*this); }



// ---- storage ----

bool PArrBase::grow() {
    // The fixed step of 17 decides for small arrays and the factor for large ones: 100 elements
    // give max(110, 117) = 117, 200 give max(220, 217) = 220.
    int wanted = std::max(int(double(count) * double(Growth_Factor)), count + 17);
    return reserve(wanted);
}

bool PArrBase::reserve(int n) {
    // The capacity can shrink, but not below the elements present. For an empty array, reserve(0)
    // gives the storage back.
    n = std::max(n, count);
    if (n == cap) return true;
    Element* fresh = nullptr;
    if (n > 0) {
        fresh = static_cast<Element*>(Toolkit_New(sizeof(Element) * size_t(n)));
        // The old storage is still in place here, so a failed allocation leaves the array as it
        // was.
        if (!fresh) return false;
        // Copying in logical order unrolls a wrapped ring to slot 0. Positions hold logical
        // indexes and stay valid.
        for (int i = 0; i < count; ++i)
            fresh[i] = item(i);
    }
    Toolkit_Free(items);
    items = fresh;
    cap = n;
    start = 0;
    return true;
}


// Inserts at index k, moving the shorter side (on a tie the elements behind); iterators past k
// move up by one.
Element PArrBase::insertIndex(int k, Element element) {
    // k equal to count is allowed and appends. An element of 0 is refused, as 0 is the answer for
    // "none".
    if (!element || k < 0 || k > count) return 0;
    if (count >= cap && !grow()) return 0;
    // Taken after grow(), which may have changed the capacity and moved the run to slot 0.
    const int C = cap, s = start, N = count;
    // One subtraction is enough, because start plus any offset used here stays below twice the
    // capacity.
    auto wrap = [C](int x) { return x >= C ? x - C : x; };
    // With 10 unwrapped elements, k = 3 moves the 3 in front and k = 5 the 5 behind. In a wrapped
    // run the piece that holds the place decides: with capacity 10, start 7 and count 6, k = 2
    // moves the front and k = 4 the back.
    bool front;
    if (k == 0)
        front = true;
    else if (k == N)
        front = false;
    else if (s + N > C)
        front = s + k < C;  // the place lies in the part from start to the array end
    else
        front = k < N - k;
    if (front) {
        int ns = s == 0 ? C - 1 : s - 1;
        // Working upward, each element goes into a slot that is free or just vacated. With
        // capacity 8, start 0 and k = 2, elements 0 and 1 move to slots 7 and 0, and the new one
        // takes slot 1.
        for (int j = 0; j < k; ++j)
            items[wrap(ns + j)] = items[wrap(s + j)];
        start = ns;
        items[wrap(ns + k)] = element;
    } else {
        // Here the elements move up one slot, so the last goes first; the other direction would
        // overwrite elements not yet moved.
        for (int j = N - 1; j >= k; --j)
            items[wrap(s + j + 1)] = items[wrap(s + j)];
        items[wrap(s + k)] = element;
    }
    ++count;
    // An iterator standing exactly at k stays before the new element, so its next() answers it.
    // addFirst and insertPrev need the opposite and correct it afterwards.
    for (Iterator* it = iterators; it; it = it->link)
        if (Pos(it->position)->index > k) ++Pos(it->position)->index;
    return element;
}

Element PArrBase::removeIndex(int k) {
    // Callers rely on this refusal: indexOf answers count for a missing key, removePrev passes -1
    // at the start, and removeLast passes -1 for an empty array.
    if (k < 0 || k >= count) return 0;
    const int C = cap, s = start, N = count;
    auto wrap = [C](int x) { return x >= C ? x - C : x; };
    Element element = item(k);
    // Removing the first element just moves start, and removing the last moves nothing; only the
    // cases between shift elements.
    if (k == 0) {
        start = s + 1 == C ? 0 : s + 1;
    } else if (k < N - 1) {
        bool front = s + N > C ? s + k < C : k < N - k;
        if (front) {
            // The elements in front move up one slot, nearest to the gap first, and start follows
            // them.
            for (int j = k - 1; j >= 0; --j)
                items[wrap(s + j + 1)] = items[wrap(s + j)];
            start = wrap(s + 1);
        } else {
            for (int j = k; j < N - 1; ++j)
                items[wrap(s + j)] = items[wrap(s + j + 1)];
        }
    }
    --count;
    for (Iterator* it = iterators; it; it = it->link)
        if (Pos(it->position)->index > k) --Pos(it->position)->index;
    // Released last, when ring and iterators agree again. If the release frees the element, the
    // answer is good only for a test against 0.
    releaseElement(element);
    return element;
}

// ---- element operations ----

Element PArrBase::add(Element element) { return insertIndex(count, element); }
Element PArrBase::addLast(Element element) { return insertIndex(count, element); }

Element PArrBase::addFirst(Element element) {
    if (!insertIndex(0, element)) return 0;
    // Iterators that were further on already stand at 2 or more, so an index of 0 marks exactly
    // those that stood at the start. Moving them to 1 keeps them before the same element.
    for (Iterator* it = iterators; it; it = it->link)
        if (Pos(it->position)->index == 0) Pos(it->position)->index = 1;
    return element;
}

Element PArrBase::insertAt(int index, Element element) { return insertIndex(index, element); }

Element PArrBase::insertNext(Position* p, Element element) {
    return insertIndex(Pos(p)->index, element);
}

Element PArrBase::insertPrev(Position* p, Element element) {
    // Saved first, because the loop below may change the index of p itself.
    int k = Pos(p)->index;
    if (!insertIndex(k, element)) return 0;
    for (Iterator* it = iterators; it; it = it->link)
        if (Pos(it->position)->index == k) ++Pos(it->position)->index;
    // If p belongs to a listed iterator it was already moved to k + 1, so this test does not move
    // it twice.
    if (Pos(p)->index == k) ++Pos(p)->index;  // a position not held by an iterator
    return element;
}

Element PArrBase::removeAt(int index) { return removeIndex(index); }
Element PArrBase::removeNext(Position* p) { return removeIndex(Pos(p)->index); }
Element PArrBase::removePrev(Position* p) { return removeIndex(Pos(p)->index - 1); }
Element PArrBase::removeFirst() { return removeIndex(0); }
Element PArrBase::removeLast() { return removeIndex(count - 1); }

// A missing key gives the index count, which removeIndex refuses.
Element PArrBase::remove(Element key) { return removeIndex(indexOf(key)); }

// The storage goes as well as the elements. Iterators stay attached and return to the start.
void PArrBase::removeAll() {
    freeStorage();
    for (Iterator* it = iterators; it; it = it->link)
        Pos(it->position)->index = 0;
}

Element PArrBase::replaceAt(int k, Element element) {
    if (!element || k < 0 || k >= count) return 0;
    Element old = item(k);
    item(k) = element;
    // The slot already holds the new element, so the array does not refer to a released one.
    releaseElement(old);
    return old;
}

Element PArrBase::replaceNext(Position* p, Element e) { return replaceAt(Pos(p)->index, e); }
Element PArrBase::replacePrev(Position* p, Element e) { return replaceAt(Pos(p)->index - 1, e); }
Element PArrBase::replaceFirst(Element e) { return replaceAt(0, e); }
Element PArrBase::replaceLast(Element e) { return replaceAt(count - 1, e); }
Element PArrBase::replace(Element key, Element e) { return replaceAt(indexOf(key), e); }

Element PArrBase::at(int k) { return k >= 0 && k < count ? item(k) : 0; }
Element PArrBase::first() { return count ? item(0) : 0; }
Element PArrBase::last() { return count ? item(count - 1) : 0; }

// Compares one by one and needs no sorted order. A missing key gives count, not -1.
int PArrBase::indexOf(Element key) {
    for (int i = 0; i < count; ++i)
        if (ops->isEqual(item(i), key)) return i;
    return count;
}

Element PArrBase::find(Element key) {
    int i = indexOf(key);
    return i < count ? item(i) : 0;
}

bool PArrBase::contains(Element key) { return indexOf(key) < count; }

int PArrBase::occurrences(Element key) {
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += ops->isEqual(item(i), key);
    return n;
}

Element PArrBase::findIf(ElementTest test, void* data) {
    for (int i = 0; i < count; ++i)
        if (test(item(i), data)) return item(i);
    return 0;
}

bool PArrBase::forEach(ElementVisit function, void* data) const {
    for (int i = 0; i < count; ++i)
        if (!function(item(i), data)) return false;
    return true;
}

bool PArrBase::swap(int i, int j) {
    if (i < 0 || i >= count || j < 0 || j >= count) return false;
    std::swap(item(i), item(j));
    return true;
}

bool PArrBase::move(int from, int to) {
    if (from < 0 || from >= count || to < 0 || to >= count) return false;
    // The target index counts in the finished array: on a b c d, move(0, 2) gives b c a d and
    // move(3, 1) gives a d b c. At most one of the two loops runs.
    Element e = item(from);
    for (int i = from; i < to; ++i)
        item(i) = item(i + 1);
    for (int i = from; i > to; --i)
        item(i) = item(i - 1);
    item(to) = e;
    return true;
}

// ---- searching ----

bool PArrBase::search(int lo, int hi, ElementCompare f, void* data, int* index) const {
    // Searches from lo up to but not including hi. The run must be sorted to suit f, which answers
    // below 0 for an element before the target. On a miss the index receives the place where the
    // target belongs.
    if (lo >= hi) {
        *index = hi;
        return false;
    }
    // The two ends are tried first, so a target beyond either end is settled without the halving
    // loop.
    int c = f(item(hi - 1), data);
    if (c < 0) {
        *index = hi;
        return false;
    }
    if (c == 0) {
        *index = hi - 1;
        return true;
    }
    int d = f(item(lo), data);
    if (d >= 0) {
        *index = lo;
        return d == 0;
    }
    // Elements before lo lie below the target and those from hi on lie above it. For 25 in 10 20
    // 30 40, mid 2 lowers hi to 2, mid 1 raises lo to 2, and the miss answers index 2.
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        int r = f(item(mid), data);
        if (r == 0) {
            *index = mid;
            return true;
        }
        if (r < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    *index = lo;
    return false;
}

Element PArrBase::findCompare(ElementCompare compare, void* data) {
    int i = 0;
    if (!search(0, count, compare, data, &i)) return 0;
    // Among equal elements search may hit any one; walking back gives the first.
    while (i > 0 && compare(item(i - 1), data) == 0)
        --i;
    return item(i);
}

Element PArrBase::binarySearch(ElementCompare compare, void* key, int* index) {
    int i = 0;
    bool found = search(0, count, compare, key, &i);
    if (found)
        while (i > 0 && compare(item(i - 1), key) == 0)
            --i;
    // The index is set on a miss too, and is then the place to insert at. The pointer may be null.
    if (index) *index = i;
    return found ? item(i) : 0;
}

Element PArrBase::addSorted(Element element) {
    if (!element) return 0;
    Element key = keyOf(element);
    int lo = 0, hi = count;  // first index whose element compares above the key
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        // Going right on equality puts a new element behind its equals: adding 7 to 5 7 7 9 ends
        // at index 3.
        if (ops->compare(item(mid), key) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    // The key has to last through the comparisons and is given back before the insertion.
    releaseKey(element, key);
    return insertIndex(lo, element);
}

Element PArrBase::removeSorted(Element key) {
    KeyCompare k{ops, key};
    int i = 0;
    if (!binarySearch(Compare_With_Key, &k, &i)) return 0;
    // binarySearch steps back to the first match, so of several equal elements the first is
    // removed.
    return removeIndex(i);
}

// ---- sorting ----

void PArrBase::sortContiguous() {
    // qsort needs one unbroken run. With capacity 10, start 7 and count 6, slots 0 to 2 stay and
    // slots 7 to 9 move to 3 to 5. Source and target can overlap when the array is nearly full,
    // hence memmove.
    if (start + count > cap) {
        // The wrapped part stays at the array start and the part up to the array end follows
        // it; the order does not matter as the run is sorted next.
        int wrapped = start + count - cap;
        std::memmove(items + wrapped, items + start, sizeof(Element) * size_t(cap - start));
        start = 0;
    }
}

// After sorting, an old index would point at some unrelated element.
void PArrBase::iteratorsToStart() {
    for (Iterator* it = iterators; it; it = it->link)
        Pos(it->position)->index = 0;
}

// qsort passes no context to its call-back, so the operations go through a file-level pointer for
// the length of the call. The order of equal elements is not guaranteed. Iterators go back to the
// start even when there was nothing to sort.
void PArrBase::sort() {
    if (count > 1) {
        sortContiguous();
        sort_ops = ops;
        std::qsort(items + start, size_t(count), sizeof(Element), Sort_By_Ops);
        sort_ops = nullptr;
    }
    iteratorsToStart();
}

void PArrBase::sort(ElementOrder order) {
    // A null order leaves the elements as they are but still resets the iterators.
    if (count > 1 && order) {
        sortContiguous();
        sort_order = order;
        std::qsort(items + start, size_t(count), sizeof(Element), Sort_By_Order);
        sort_order = nullptr;
    }
    iteratorsToStart();
}

// ---- positions ----

Position* PArrBase::newPosition() {
    // The position belongs to the caller and goes back through freePosition, which deletes it as
    // an ArrPos.
    ArrPos* p = new ArrPos;
    p->collection = this;
    p->index = 0;
    return p;
}

void PArrBase::freePosition(Position* p) { delete Pos(p); }
void PArrBase::copyPosition(Position* target, const Position* source) {
    *Pos(target) = *Pos(source);
}
void PArrBase::toFirst(Position* p) { Pos(p)->index = 0; }
void PArrBase::toLast(Position* p) { Pos(p)->index = count; }
bool PArrBase::atFirst(const Position* p) { return Pos(p)->index == 0; }
bool PArrBase::atLast(const Position* p) { return Pos(p)->index == count; }

// The index is clamped and the answer tells whether k was in range: with 5 elements, 7 gives index
// 5 and false, -1 gives index 0 and false.
bool PArrBase::setIndex(Position* p, int k) {
    if (k <= 0) {
        Pos(p)->index = 0;
        return k == 0;
    }
    Pos(p)->index = std::min(k, count);
    return k <= count;
}

int PArrBase::getIndex(const Position* p) { return Pos(p)->index; }

Element PArrBase::next(Position* p) {
    // A reference, so the step below moves the position itself. At the end the position stays
    // where it is.
    int& i = Pos(p)->index;
    if (i < 0 || i >= count) return 0;
    return item(i++);
}

Element PArrBase::prev(Position* p) {
    int& i = Pos(p)->index;
    if (i <= 0 || i > count) return 0;
    return item(--i);
}

Element PArrBase::peekNext(Position* p) {
    int i = Pos(p)->index;
    return i >= 0 && i < count ? item(i) : 0;
}

Element PArrBase::peekPrev(Position* p) {
    int i = Pos(p)->index;
    return i > 0 && i <= count ? item(i - 1) : 0;
}

template <class Match>
Element PArrBase::scanUp(Position* p, Match match) {
    int& index = Pos(p)->index;
    // A hit leaves the position just behind the element, so repeated calls go through the matches
    // in turn; a miss leaves it at the end.
    for (int i = std::max(index, 0); i < count; ++i)
        if (match(item(i))) {
            index = i + 1;
            return item(i);
        }
    index = count;
    return 0;
}

template <class Match>
Element PArrBase::scanDown(Position* p, Match match) {
    int& index = Pos(p)->index;
    // The upper bound is cut to count, as a position may still hold an index from before elements
    // were removed. A hit leaves the position before the element, so the next call goes on below
    // it.
    for (int i = std::min(index, count) - 1; i >= 0; --i)
        if (match(item(i))) {
            index = i;
            return item(i);
        }
    index = 0;
    return 0;
}

Element PArrBase::findNext(Position* p, Element key) {
    return scanUp(p, [&](Element e) { return ops->isEqual(e, key); });
}

Element PArrBase::findPrev(Position* p, Element key) {
    return scanDown(p, [&](Element e) { return ops->isEqual(e, key); });
}

Element PArrBase::findNextIf(Position* p, ElementTest test, void* data) {
    return scanUp(p, [&](Element e) { return test(e, data); });
}

Element PArrBase::findPrevIf(Position* p, ElementTest test, void* data) {
    return scanDown(p, [&](Element e) { return test(e, data); });
}

Element PArrBase::findNextCompare(Position* p, ElementCompare compare, void* data) {
    int& index = Pos(p)->index;
    int lo = std::clamp(index, 0, count), i = 0;
    if (!search(lo, count, compare, data, &i)) {
        index = count;
        return 0;
    }
    // Steps back to the first equal element, but not past the starting position, so matches
    // already passed are not answered again. In 5 7 7 9 from position 2, a search for 7 answers
    // index 2 and leaves the position at 3.
    while (i > lo && compare(item(i - 1), data) == 0)
        --i;
    index = i + 1;
    return item(i);
}

Element PArrBase::findPrevCompare(Position* p, ElementCompare compare, void* data) {
    int& index = Pos(p)->index;
    int hi = std::clamp(index, 0, count), i = 0;
    if (!search(0, hi, compare, data, &i)) {
        index = 0;
        return 0;
    }
    // Looking backward, the nearest match is the last of the equal ones below the position, so
    // this walks up instead of down.
    while (i + 1 < hi && compare(item(i + 1), data) == 0)
        ++i;
    index = i;
    return item(i);
}

void PArrBase::storeElementsText(std::ostream& out) const {
    // The capacity is stored beside the count so that reading can restore it. Elements follow in
    // logical order, so the layout of the ring does not reach the stream.
    out << count << ' ' << cap << '\n';
    if (!ops->storeText) {
        // Elements without a store function cannot be written, which marks the stream bad; an
        // empty array needs none and passes.
        if (count > 0) out.setstate(std::ios::badbit);
        return;
    }
    for (int i = 0; i < count; ++i) ops->storeText(item(i), out);
}

void PArrBase::storeElementsBinary(std::streambuf& channel) const {
    // Copies of fixed width, so the size of the stream fields does not depend on int.
    int32_t n = count, c = cap;
    Write_Binary_Int(channel, &n);
    Write_Binary_Int(channel, &c);
    if (!ops->storeBinary) {
        if (count > 0) Binary_Ok = false;
        return;
    }
    for (int i = 0; i < count; ++i) ops->storeBinary(item(i), channel);
}

template <class Source, class ReadOne, class Fail>
bool PArrBase::readElements(Source&, int32_t n, int32_t capacity, ReadOne readOne,
                            void (*discard)(Element), Fail fail) {
    removeAll();
    // A count above the capacity would be read past the storage: such a form is refused.
    if (n < 0 || capacity < 0 || n > capacity || capacity > PArr_Max_Stored_Capacity) {
        fail();
        return false;
    }
    // The storage grows with the elements actually read, so that a broken count cannot
    // allocate more than the stream holds; the stored capacity is taken at the end.
    for (int32_t i = 0; i < n; ++i) {
        Element e = readOne();
        if (!e || !addLast(e)) {
            // The elements read so far go through discard, and count falls with each one, so the
            // removeAll below finds none to release again and just frees the storage.
            while (count > 0) {
                Element last = items[physical(count - 1)];
                --count;
                if (discard) discard(last);
            }
            // This element was read but could not be added, so the loop above did not cover it.
            if (e && discard) discard(e);
            removeAll();
            fail();
            return false;
        }
    }
    // Growth overshoots the stored capacity for small arrays: one element grows the storage to 17,
    // and a stored capacity of 5 brings it back to 5.
    if (!reserve(capacity)) {
        fail();
        return false;
    }
    return true;
}

bool PArrBase::readElementsText(std::istream& in, void (*discard)(Element)) {
    int32_t n = 0, c = 0;
    in >> n >> c;
    auto fail = [&in] { in.setstate(std::ios::badbit); };
    // Only a failed number counts here; reaching the end of the stream right after the two numbers
    // is fine for an empty array.
    if (in.fail()) {
        removeAll();
        fail();
        return false;
    }
    return readElements(in, n, c, [&] { return ops->readText(in); }, discard, fail);
}

bool PArrBase::readElementsBinary(std::streambuf& channel, void (*discard)(Element)) {
    int32_t n = 0, c = 0;
    Read_Binary_Int(channel, &n);
    Read_Binary_Int(channel, &c);
    auto fail = [] { Binary_Ok = false; };
    // The flag is already down, so clearing the array is all that is left to do.
    if (!Binary_Ok) {
        removeAll();
        return false;
    }
    return readElements(channel, n, c, [&] { return ops->readBinary(channel); }, discard, fail);
}

// ---- stream forms ----

namespace {

Thing* New_PArr_Text(std::istream& in) { return new PArrBase(in); }
Thing* New_PArr_Binary(std::streambuf& channel) { return new PArrBase(channel); }

} // namespace

// The operations are not part of the stream, so an array read this way works with the default
// ones. A failure shows in the stream state, not in the constructor.
PArrBase::PArrBase(std::istream& in) : SeqCltnBase(Default_Element_Ops) {
    readElementsText(in, ops->release);
}

PArrBase::PArrBase(std::streambuf& channel) : SeqCltnBase(Default_Element_Ops) {
    readElementsBinary(channel, ops->release);
}

TextFactory PArrBase::textFactory() const { return New_PArr_Text; }
BinaryFactory PArrBase::binaryFactory() const { return New_PArr_Binary; }
void PArrBase::storeText(std::ostream& out) const { storeElementsText(out); }
void PArrBase::storeBinary(std::streambuf& channel) const { storeElementsBinary(channel); }

void PArrBase::readText(std::istream& in) {
    // Iterators are detached before their elements go, and the storage is released under the old
    // operations before the default ones take over. Swapping those steps would release elements
    // with the wrong functions.
    Detach_Iterators();
    freeStorage();
    ops = Default_Element_Ops;
    readElementsText(in, ops->release);
}

// Same order as readText, with failure reported through Binary_Ok.
void PArrBase::readBinary(std::streambuf& channel) {
    Detach_Iterators();
    freeStorage();
    ops = Default_Element_Ops;
    readElementsBinary(channel, ops->release);
}
