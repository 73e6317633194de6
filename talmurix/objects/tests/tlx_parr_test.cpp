// PArrBase: the ring layout by hand, which side an insertion moves, growth, iterators that keep
// their neighbours, sorting and binary searches, and a seeded comparison with std::vector.
#include "talmurix/objects/tlx_parr.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_objtext.h"

#include <algorithm>
#include <random>
#include <vector>

#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tests/tlx_test_util.h"

namespace {

// Checks an array kept in a ring of slots, where the run of elements may wrap past the last slot,
// and the iterators that stand between its elements. Contents() reads by position and
// Array_Indexes() by slot, so a test can tell the right order from the right layout. The worked
// cases fix slots, capacities and places; a long random run then mirrors the operations on a
// std::vector and a list of expected places and compares after each step. The stream tests write
// arrays out, read them back and read broken data.
std::vector<Element> Contents(PArrBase& a) {
    std::vector<Element> v;
    for (int i = 0; i < a.size(); ++i)
        v.push_back(a.at(i));
    return v;
}

// Shows where each element really lies: position i is in slot (start + i) modulo the capacity, so
// with 17 slots and start 16 three elements are in 16, 0 and 1.
std::vector<int> Array_Indexes(const PArrBase& a) {
    std::vector<int> v;
    for (int i = 0; i < a.size(); ++i)
        v.push_back(a.arrayIndexOf(i));
    return v;
}

TEST(PArrBase, RingSlotsAtBothEnds) {
    Init_Object_Library();
    PArrBase a;
    EXPECT_EQ(a.capacity(), 0);
    a.add(1);
    EXPECT_EQ(a.capacity(), 17);
    EXPECT_EQ(a.startIndex(), 16);
    EXPECT_EQ(a.arrayIndexOf(0), 16);
    a.add(2);
    a.add(3);
    EXPECT_EQ(Array_Indexes(a), (std::vector<int>{16, 0, 1}));
    a.addFirst(0x10);
    EXPECT_EQ(a.startIndex(), 15);
    EXPECT_EQ(a.at(0), 0x10u);
    EXPECT_EQ(a.at(3), 3u);
    // Positions outside 0 .. count - 1 answer 0, so 0 can't be told from an element and is refused
    // by insertAt().
    EXPECT_EQ(a.at(4), 0u);
    EXPECT_EQ(a.at(-1), 0u);
    EXPECT_EQ(a.first(), 0x10u);
    EXPECT_EQ(a.last(), 3u);
}

TEST(PArrBase, InsertionMovesTheShorterSide) {
    Init_Object_Library();
    struct Case {
        int k;
        int start;
        std::vector<Element> order;
        std::vector<int> slots;
    };
    // Elements 1 .. 8 at array indexes 0 .. 7 of 25; the new element is 9.
    const Case cases[] = {
        {2, 24, {1, 2, 9, 3, 4, 5, 6, 7, 8}, {24, 0, 1, 2, 3, 4, 5, 6, 7}},  // two leading move
        {6, 0, {1, 2, 3, 4, 5, 6, 9, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},    // two trailing move
        {4, 0, {1, 2, 3, 4, 9, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},    // tie: trailing four
        {0, 24, {9, 1, 2, 3, 4, 5, 6, 7, 8}, {24, 0, 1, 2, 3, 4, 5, 6, 7}},
        {8, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        PArrBase a;
        for (Element e = 1; e <= 8; ++e)
            a.add(e);
        // The eight adds leave the run wrapped, at 16 and 0 .. 6. This lays it out afresh from
        // slot 0, which the slots in the table build on.
        a.reserve(25);
        ASSERT_EQ(a.startIndex(), 0);
        ASSERT_EQ(a.capacity(), 25);
        // For k = 2 the elements 1 and 2 step down from slots 0 and 1 to 24 and 0, and 9 takes
        // slot 1. For k = 6 only 7 and 8 step up, and the start stays.
        EXPECT_EQ(a.insertAt(c.k, 9), 9u);
        EXPECT_EQ(a.startIndex(), c.start);
        EXPECT_EQ(Contents(a), c.order);
        EXPECT_EQ(Array_Indexes(a), c.slots);
    }
    PArrBase a;
    a.add(1);
    EXPECT_EQ(a.insertAt(-1, 5), 0u);
    EXPECT_EQ(a.insertAt(2, 5), 0u);
    EXPECT_EQ(a.insertAt(1, 0), 0u);
    EXPECT_EQ(a.size(), 1);
}

TEST(PArrBase, RemovalOnAWrappedRun) {
    Init_Object_Library();
    PArrBase a;
    for (Element e = 4; e <= 8; ++e)
        a.add(e);  // 4 at 16, 5 .. 8 at 0 .. 3
    for (Element e = 3; e >= 1; --e)
        a.addFirst(e);  // 1 .. 3 at 13 .. 15
    ASSERT_EQ(Array_Indexes(a), (std::vector<int>{13, 14, 15, 16, 0, 1, 2, 3}));
    // 3 lies in the part from the start to the array end: the two before it move up.
    EXPECT_EQ(a.removeAt(2), 3u);
    EXPECT_EQ(Array_Indexes(a), (std::vector<int>{14, 15, 16, 0, 1, 2, 3}));
    // 6 lies in the wrapped part: the elements behind it move down.
    EXPECT_EQ(a.removeAt(4), 6u);
    EXPECT_EQ(Array_Indexes(a), (std::vector<int>{14, 15, 16, 0, 1, 2}));
    EXPECT_EQ(Contents(a), (std::vector<Element>{1, 2, 4, 5, 7, 8}));
    EXPECT_EQ(a.removeAt(6), 0u);
}

TEST(PArrBase, GrowthUsesTheSinglePrecisionFactor) {
    Init_Object_Library();
    PArrBase a;
    std::vector<int> capacities;
    for (Element e = 1; e <= 226; ++e) {
        a.add(e);
        if (capacities.empty() || capacities.back() != a.capacity())
            capacities.push_back(a.capacity());
    }
    // count + 17 up to 170; then 187 x 1.1f = 205.7 and 205 x 1.1f = 225.5, truncated; 247.
    EXPECT_EQ(capacities, (std::vector<int>{17, 34, 51, 68, 85, 102, 119, 136, 153, 170, 187, 205,
                                            225, 247}));
}

TEST(PArrBase, ReserveShrinksToTheCount) {
    Init_Object_Library();
    PArrBase a;
    for (Element e = 1; e <= 12; ++e)
        a.add(e);
    ASSERT_EQ(a.capacity(), 17);
    // 5 is below the 12 elements held, so the request is raised to 12: the spare slots go, the
    // elements stay.
    EXPECT_TRUE(a.reserve(5));
    EXPECT_EQ(a.capacity(), 12);
    EXPECT_EQ(a.startIndex(), 0);
    EXPECT_EQ(Contents(a), (std::vector<Element>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    a.add(13);  // full: grows by 17
    EXPECT_EQ(a.capacity(), 29);
}

TEST(PArrBase, IteratorKeepsItsNeighbours) {
    Init_Object_Library();
    PArrBase a;
    for (Element e = 1; e <= 6; ++e)
        a.add(e);
    Iterator it(a);
    it.setIndex(3);
    EXPECT_EQ(it.peekPrev(), 3u);
    EXPECT_EQ(it.peekNext(), 4u);
    // Inserting or removing below the place shifts the index by one, from 3 to 4 and back to 3, so
    // the same two neighbours stay.
    a.insertAt(1, 99);
    EXPECT_EQ(it.getIndex(), 4);
    a.removeAt(0);
    EXPECT_EQ(it.getIndex(), 3);
    EXPECT_EQ(it.peekPrev(), 3u);
    EXPECT_EQ(it.peekNext(), 4u);
    // insertNext leaves the place in front of the new element, insertPrev behind it.
    Iterator other(it);
    EXPECT_EQ(it.insertNext(50), 50u);
    EXPECT_EQ(it.peekNext(), 50u);
    EXPECT_EQ(other.getIndex(), 3);
    EXPECT_EQ(it.insertPrev(60), 60u);
    EXPECT_EQ(it.peekPrev(), 60u);
    EXPECT_EQ(other.getIndex(), 4);  // at the same index: moved up too
    a.addFirst(70);
    EXPECT_EQ(it.getIndex(), 5);
}

TEST(PArrBase, IndexesAndSearches) {
    Init_Object_Library();
    PArrBase a;
    for (Element e : {5, 7, 5, 9})
        a.add(e);
    EXPECT_EQ(a.indexOf(9), 3);
    EXPECT_EQ(a.indexOf(4), 4);  // absent: the count
    EXPECT_EQ(a.occurrences(5), 2);
    EXPECT_EQ(a.find(7), 7u);
    EXPECT_TRUE(a.contains(9));
    Iterator it(a);
    struct Case {
        int index;
        bool result;
        int place;
    };
    const Case cases[] = {{-1, false, 0}, {0, true, 0}, {4, true, 4}, {5, false, 4}, {2, true, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(it.setIndex(c.index), c.result) << c.index;
        EXPECT_EQ(it.getIndex(), c.place) << c.index;
    }
    // From the end, findPrev() passes the 9 and stops in front of the 5 at position 2. findNext()
    // stops behind what it finds, so the 9 at position 3 gives place 4. A repeated call thus goes
    // on to a further match.
    it.setIndex(4);
    EXPECT_EQ(it.findPrev(5), 5u);
    EXPECT_EQ(it.getIndex(), 2);
    EXPECT_EQ(it.findNext(9), 9u);
    EXPECT_EQ(it.getIndex(), 4);
    EXPECT_EQ(a.replaceAt(1, 8), 7u);
    EXPECT_EQ(a.replace(9, 10), 9u);
    EXPECT_EQ(a.replaceAt(4, 1), 0u);
    EXPECT_TRUE(a.swap(0, 3));
    EXPECT_FALSE(a.swap(0, 4));
    EXPECT_EQ(Contents(a), (std::vector<Element>{10, 8, 5, 5}));
    // The target position counts after the element has been taken out: 10 leaves {8, 5, 5} and
    // goes in at 2.
    EXPECT_TRUE(a.move(0, 2));
    EXPECT_EQ(Contents(a), (std::vector<Element>{8, 5, 10, 5}));
    EXPECT_TRUE(a.move(3, 0));
    EXPECT_EQ(Contents(a), (std::vector<Element>{5, 8, 5, 10}));
    EXPECT_FALSE(a.move(-1, 0));
    EXPECT_EQ(a.remove(5), 5u);
    EXPECT_EQ(Contents(a), (std::vector<Element>{8, 5, 10}));
}

// Orders an element against the key, which comes as the address of an Element. A negative result
// means the element lies before the key, so a search has to go on to the right.
int Compare_Value(Element e, void* key) {
    Element k = *static_cast<Element*>(key);
    return e < k ? -1 : e == k ? 0 : 1;
}

TEST(PArrBase, SortedSearchesFindTheRightEndOfARun) {
    Init_Object_Library();
    PArrBase a;
    for (Element e : {1, 2, 2, 3, 3, 3, 4})
        a.add(e);
    Element three = 3, two = 2;
    int index = -1;
    // Of equal elements the search gives the index of the first: 3 for the 3s at 3 .. 5, and 1 for
    // the 2s.
    EXPECT_EQ(a.binarySearch(Compare_Value, &three, &index), 3u);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(a.binarySearch(Compare_Value, &two, &index), 2u);
    EXPECT_EQ(index, 1);
    // On a miss the index is still set, to the place where the key would keep the order: 7, behind
    // the 4, for the key 5 and 0, before the 1, for the key 0.
    Element five = 5, half = 0;
    EXPECT_EQ(a.binarySearch(Compare_Value, &five, &index), 0u);
    EXPECT_EQ(index, 7);
    EXPECT_EQ(a.binarySearch(Compare_Value, &half, &index), 0u);
    EXPECT_EQ(index, 0);
    Iterator it(a);
    it.setIndex(4);  // between the first and the second 3
    EXPECT_EQ(it.findPrevCompare(Compare_Value, &three), 3u);
    EXPECT_EQ(it.getIndex(), 3);  // the last 3 below the place, not one at or behind it
    // No 3 is left below place 3. A failed search leaves the iterator at the end it was heading
    // for: 0 going back, the count 7 going on.
    EXPECT_EQ(it.findPrevCompare(Compare_Value, &three), 0u);
    EXPECT_EQ(it.getIndex(), 0);
    it.setIndex(4);
    EXPECT_EQ(it.findNextCompare(Compare_Value, &three), 3u);
    EXPECT_EQ(it.getIndex(), 5);  // the first 3 at or behind the place
    EXPECT_EQ(it.findNextCompare(Compare_Value, &two), 0u);
    EXPECT_EQ(it.getIndex(), 7);
    EXPECT_EQ(a.findCompare(Compare_Value, &three), 3u);
    // Relies on the ascending order, as removeSorted() does. The 3s then fill 3 .. 6 and the 4
    // moves to 7; the removal below takes out just one of the two 2s.
    EXPECT_EQ(a.addSorted(3), 3u);
    EXPECT_EQ(a.size(), 8);
    EXPECT_EQ(a.at(6), 3u);
    EXPECT_EQ(a.at(7), 4u);
    EXPECT_EQ(a.removeSorted(2), 2u);
    EXPECT_EQ(Contents(a), (std::vector<Element>{1, 2, 3, 3, 3, 3, 4}));
}

int Descending(Element a, Element b) { return a > b ? -1 : a == b ? 0 : 1; }

TEST(PArrBase, SortOfAWrappedRun) {
    Init_Object_Library();
    PArrBase a;
    for (Element e : {9, 4, 7})
        a.add(e);
    for (Element e : {8, 1, 6})
        a.addFirst(e);
    // 9, 4, 7 went to slots 16, 0, 1 and 8, 1, 6 to 15, 14, 13, so 13 + 6 = 19 exceeds 17. This
    // makes sure the sort is tried on a run in two pieces.
    ASSERT_GT(a.startIndex() + a.size(), a.capacity());  // the run wraps
    Iterator it(a);
    it.setIndex(4);
    a.sort();
    EXPECT_EQ(a.startIndex(), 0);
    EXPECT_EQ(Contents(a), (std::vector<Element>{1, 4, 6, 7, 8, 9}));
    // A sort can part any neighbours, so iterators return to the start instead of following an
    // element.
    EXPECT_EQ(it.getIndex(), 0);
    it.setIndex(3);
    a.sort(Descending);
    EXPECT_EQ(Contents(a), (std::vector<Element>{9, 8, 7, 6, 4, 1}));
    EXPECT_EQ(it.getIndex(), 0);
}

TEST(PArrBase, CopyHoldsExactlyTheElements) {
    Init_Object_Library();
    PArrBase a;
    for (Element e = 1; e <= 5; ++e)
        a.addFirst(e);
    PArrBase b(a);
    EXPECT_EQ(b.capacity(), 5);
    EXPECT_EQ(b.startIndex(), 0);
    EXPECT_EQ(Contents(b), Contents(a));
    PArrBase c;
    c.add(42);
    Iterator it(c);
    c = a;
    EXPECT_EQ(it.collection, nullptr);  // assignment detaches the target's iterators
    EXPECT_EQ(Contents(c), Contents(a));
    c = c;
    EXPECT_EQ(c.size(), 5);
}

// Seeded random operations against std::vector: the same elements in the same order after
// every step, iterators at the same index between the same neighbours (sort and clear move
// them to the start).
TEST(PArrBase, AgreesWithStdVector) {
    Init_Object_Library();
    std::mt19937 rng(7601);
    PArrBase a;
    std::vector<Element> model;
    const int Iters = 4;
    // All four are copies of one iterator, and the array has to keep each copy up to date; place[]
    // holds the expected indexes.
    std::vector<Iterator> its(Iters, Iterator(a));
    std::vector<int> place(Iters, 0);
    // 1 .. 1000 and not 0, which stands for "no element". The small range makes equal elements
    // likely, so removal by value has to pick the first match.
    auto value = [&] { return Element(rng() % 1000 + 1); };
    // Moves the expected places beyond position k by one step. A place exactly at k moves only if
    // inclusive: after an insertion at 3, a place at 3 either stays in front of the new element or
    // goes to 4.
    auto shift_from = [&](int k, int by, bool inclusive) {
        for (int& p : place)
            if (p > k || (inclusive && p == k)) p += by;
    };
    for (int step = 0; step < 100000; ++step) {
        int n = int(model.size());
        // Each branch takes the numbers below its bound that no earlier one took, so add() gets 15
        // in 100. When a branch's extra condition fails, the number falls through to a later one:
        // 60 on an empty array ends up in the removal by value.
        int op = int(rng() % 100);
        int i = int(rng() % Iters);
        if (op < 15) {
            Element e = value();
            a.add(e);
            model.push_back(e);
        } else if (op < 25) {
            Element e = value();
            a.addFirst(e);
            model.insert(model.begin(), e);
            // Inclusive, because even a place at 0 ends up behind the new first element, at 1.
            shift_from(0, 1, true);
        } else if (op < 40) {
            int k = int(rng() % (n + 1));
            Element e = value();
            a.insertAt(k, e);
            model.insert(model.begin() + k, e);
            shift_from(k, 1, false);
        } else if (op < 48) {
            Element e = value();
            int k = place[i];
            its[i].insertNext(e);
            model.insert(model.begin() + k, e);
            shift_from(k, 1, false);
        } else if (op < 55) {
            Element e = value();
            int k = place[i];
            its[i].insertPrev(e);
            model.insert(model.begin() + k, e);
            shift_from(k, 1, true);
        } else if (op < 75 && n > 0) {
            int k = int(rng() % n);
            EXPECT_EQ(a.removeAt(k), model[size_t(k)]);
            model.erase(model.begin() + k);
            shift_from(k, -1, false);
        } else if (op < 80 && place[i] < n) {
            int k = place[i];
            EXPECT_EQ(its[i].removeNext(), model[size_t(k)]);
            model.erase(model.begin() + k);
            shift_from(k, -1, false);
        } else if (op < 84 && place[i] > 0) {
            int k = place[i] - 1;
            EXPECT_EQ(its[i].removePrev(), model[size_t(k)]);
            model.erase(model.begin() + k);
            // The removed element lay at place - 1, so this iterator drops by one too; after
            // removeNext() it stays.
            shift_from(k, -1, false);
        } else if (op < 87) {
            Element key = value();
            auto found = std::find(model.begin(), model.end(), key);
            Element removed = a.remove(key);
            if (found == model.end()) {
                EXPECT_EQ(removed, 0u);
            } else {
                int k = int(found - model.begin());
                EXPECT_EQ(removed, key);
                model.erase(found);
                shift_from(k, -1, false);
            }
        } else if (op < 90 && n > 1) {
            int x = int(rng() % n), y = int(rng() % n);
            // Moves and swaps leave each iterator at its index, whatever now lies beside it, so
            // place[] is not touched.
            a.move(x, y);
            Element e = model[size_t(x)];
            model.erase(model.begin() + x);
            model.insert(model.begin() + y, e);
        } else if (op < 92 && n > 1) {
            int x = int(rng() % n), y = int(rng() % n);
            a.swap(x, y);
            std::swap(model[size_t(x)], model[size_t(y)]);
        } else if (op < 94) {
            a.reserve(int(rng() % 300));
        } else if (op < 96) {
            int k = int(rng() % (n + 2)) - 1;
            its[i].setIndex(k);
            place[i] = std::clamp(k, 0, n);
        } else if (op < 97) {
            a.sort();
            std::sort(model.begin(), model.end());
            std::fill(place.begin(), place.end(), 0);
        } else if (op < 98 && rng() % 20 == 0) {
            // The second draw happens only when op is 97, so this comes about once in 2000 steps
            // and the array has time to grow in between.
            a.removeAll();
            model.clear();
            std::fill(place.begin(), place.end(), 0);
        } else if (place[i] < n) {
            EXPECT_EQ(its[i].next(), model[size_t(place[i])]);
            ++place[i];
        }
        ASSERT_EQ(a.size(), int(model.size())) << step;
        ASSERT_LE(a.size(), a.capacity());
        if (a.capacity() > 0) {
            ASSERT_LT(a.startIndex(), a.capacity());
        }
        for (int k = 0; k < a.size(); ++k)
            ASSERT_EQ(a.at(k), model[size_t(k)]) << step << " at " << k;
        for (int k = 0; k < Iters; ++k) {
            ASSERT_EQ(its[k].getIndex(), place[k]) << step;
            int p = place[k];
            ASSERT_EQ(its[k].peekPrev(), p > 0 ? model[size_t(p - 1)] : 0u);
            ASSERT_EQ(its[k].peekNext(), p < int(model.size()) ? model[size_t(p)] : 0u);
        }
    }
}

} // namespace

namespace {

TEST(PArrStreams, RoundTripsAndReReading) {
    Init_Object_Library();
    Binary_Ok = true;
    PArrBase a;
    for (Element e : {9, 3, 7}) a.addLast(e);
    std::ostringstream out;
    Write_Object_Text(out, &a);
    EXPECT_EQ(out.str().substr(0, 14), "PArrBase\n3 17\n");
    std::istringstream in(out.str());
    std::unique_ptr<PArrBase> back(Read_Typed_Text<PArrBase>(in));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Elements_Of(*back), (std::vector<Element>{9, 3, 7}));
    EXPECT_EQ(back->capacity(), 17);

    std::stringbuf c;
    Write_Object_Binary(c, &a);
    std::unique_ptr<PArrBase> bin(Read_Typed_Binary<PArrBase>(c));
    ASSERT_NE(bin, nullptr);
    EXPECT_EQ(Elements_Of(*bin), (std::vector<Element>{9, 3, 7}));
    EXPECT_TRUE(Binary_Ok);

    // Reading into an array that already holds 9, 3, 7 replaces them. The text has no class name,
    // since readText() starts at the count.
    std::istringstream again("1 4\n8\n");
    bin->readText(again);
    EXPECT_EQ(Elements_Of(*bin), (std::vector<Element>{8}));
}

TEST(PArrStreams, AFailingElementLeavesAnEmptyArray) {
    Init_Object_Library();
    // The second of three elements is no number.
    std::istringstream in("3 5\n1\nx\n3\n");
    PArrBase a(in);
    EXPECT_TRUE(in.bad());
    // The 1 had been read before the failure and is dropped as well, so no partly filled array is
    // left.
    EXPECT_EQ(a.size(), 0);
    EXPECT_EQ(a.capacity(), 0);
    Binary_Ok = true;
    // Count 3, capacity 5 and the element 1 in four bytes each, lowest first, then two of the four
    // bytes of the second element: 14 in all. The length is explicit because of the zero bytes.
    std::stringbuf c(std::string("\x03\0\0\0\x05\0\0\0\x01\0\0\0\x02\0", 14), std::ios::in);
    PArrBase b(c);
    EXPECT_FALSE(Binary_Ok);
    EXPECT_EQ(b.size(), 0);
    Binary_Ok = true;
}

} // namespace
