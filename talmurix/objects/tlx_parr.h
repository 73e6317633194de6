// PArrBase, the object library's sequence container: an array of pointer-sized elements used
// as a ring, so that both ends take and give elements without moving the others and a middle
// insertion or removal moves only the shorter side. Member list of every geometric group.
// State: each array's ring storage; while a sort runs, the array or compare function in use.
// Called by the groups of the view model, the graph tables and the viewer's general lists.
#pragma once

#include "talmurix/objects/tlx_cltn.h"

// Compares two elements for PArrBase::sort.
using ElementOrder = int (*)(Element a, Element b);

class PArrBase : public SeqCltnBase {
    THING_CLASS_TYPE_TESTS(PArrBase, SeqCltnBase)

public:
    explicit PArrBase(const ElementOps* ops = nullptr);
    PArrBase(const PArrBase& source);
    PArrBase& operator=(const PArrBase& source);
    // Reading constructors (default element operations): count and capacity, then the
    // elements; a broken form leaves an empty array and the bad state / the ok flag down.
    explicit PArrBase(std::istream& in);
    explicit PArrBase(std::streambuf& channel);
    ~PArrBase() override;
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
    Element findIf(ElementTest test, void* data) override;
    Element findCompare(ElementCompare compare, void* data) override;
    bool contains(Element key) override;
    int occurrences(Element key) override;
    bool forEach(ElementVisit function, void* data) const override;
    bool reserve(int n) override;

    Element first() override;
    Element last() override;
    Element removeFirst() override;
    Element removeLast() override;
    void sort() override;

    Element insertNext(Position* position, Element element) override;
    Element insertPrev(Position* position, Element element) override;
    Element replaceNext(Position* position, Element element) override;
    Element replacePrev(Position* position, Element element) override;
    bool setIndex(Position* position, int index) override;
    int getIndex(const Position* position) override;
    Element addFirst(Element element) override;
    Element addLast(Element element) override;
    Element insertAt(int index, Element element) override;
    Element removeAt(int index) override;
    Element replace(Element key, Element element) override;
    Element replaceFirst(Element element) override;
    Element replaceLast(Element element) override;
    Element replaceAt(int index, Element element) override;
    Element at(int index) override;
    int indexOf(Element key) override;
    bool swap(int i, int j) override;
    bool move(int from, int to) override;

    // Sorts with a function comparing two elements.
    void sort(ElementOrder order);
    // On an array sorted by compare (element, key): the first element of the equal run and its
    // index; when absent, none and the index where the key would be inserted.
    Element binarySearch(ElementCompare compare, void* key, int* index = nullptr);
    // Inserts behind the last element that compares 0 or less with the element's key.
    Element addSorted(Element element);
    // Removes the first element that compares equal to the key.
    Element removeSorted(Element key);

    // Stream form of the array: count, a blank, capacity and a line feed, then every element
    // through the element operations' text writer / count and capacity as 4-byte integers, then
    // the elements. The caller gives the object's class part before it, if any.
    void storeElementsText(std::ostream& out) const;
    void storeElementsBinary(std::streambuf& channel) const;
    // Reads that form into the emptied array. A count above the capacity, a negative count or
    // capacity, a capacity beyond PArr_Max_Stored_Capacity, a failed header or an element read
    // that gives none fail: the elements read so far go, last first, to discard (none: they are
    // dropped), the array is left empty and the stream gets its bad state (binary: the ok flag
    // is cleared).
    bool readElementsText(std::istream& in, void (*discard)(Element));
    bool readElementsBinary(std::streambuf& channel, void (*discard)(Element));
    static constexpr int PArr_Max_Stored_Capacity = 1 << 26;

    // The ring as it lies, for checks: array index of element 0.
    int startIndex() const { return start; }
    // Array index of the element with index i.
    int arrayIndexOf(int i) const { return physical(i); }


private:
    Element* items = nullptr;
    int count = 0;
    int cap = 0;
    int start = 0;

    int physical(int i) const {
        int p = start + i;
        return p >= cap ? p - cap : p;
    }
    Element& item(int i) { return items[physical(i)]; }
    Element item(int i) const { return items[physical(i)]; }
    bool grow();
    Element insertIndex(int k, Element element);
    Element removeIndex(int k);
    void freeStorage();
    void copyFrom(const PArrBase& source);
    // Binary search over lo .. hi-1: found or not, and the index.
    bool search(int lo, int hi, ElementCompare f, void* data, int* index) const;
    template <class Source, class ReadOne, class Fail>
    bool readElements(Source& source, int32_t n, int32_t capacity, ReadOne readOne,
                      void (*discard)(Element), Fail fail);
    void sortContiguous();
    void iteratorsToStart();
    // The first match at or behind the place (the place moves behind it; none: to the end) /
    // the last before it (the place moves in front of it; none: to the start).
    template <class Match>
    Element scanUp(Position* position, Match match);
    template <class Match>
    Element scanDown(Position* position, Match match);
};

// Registers PArrBase.
void Init_PArr_Unit();
