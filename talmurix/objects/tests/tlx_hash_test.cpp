// HashBase and its keyed variants: hash values, table sizes and growth by hand, tombstones,
// iterators across rehashes, the pointer map, the kept "E" slot, and a seeded comparison with
// std::set.
#include "talmurix/objects/tlx_hash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <random>
#include <set>
#include <vector>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tlx_pool.h"
#include "talmurix/objects/tests/tlx_test_util.h"

namespace {

// Counts slots by scanning the state bytes, independently of the table's own counters, so that
// tests can hold the result against size().
int States(const HashBase& t, unsigned char state) {
    int n = 0;
    for (int i = 0; i < t.tableSize(); ++i)
        n += t.stateBytes()[i] == state;
    return n;
}

// The elements come in slot order, not sorted; a comparison with a sorted model has to sort them
// first.
std::vector<Element> Contents(const HashBase& t) { return Elements_Of(t); }

// The loop pairs letters from both ends, and with an odd length it takes the middle one twice. For
// "abc", L = 3 gives two rounds: a with c, then b with b. For "a" the single round uses 97 twice.
TEST(HashBase, StringHashByHand) {
    struct Case {
        const char* text;
        uint32_t hash;
    };
    // h = L, then for i < (L + 1) / 2: h = (h * 27 + s[i]) * 27 + s[L - 1 - i] (mod 2^32).
    const Case cases[] = {
        {"", 0},
        {"a", (1 * 27 + 97) * 27 + 97},                            // 3445
        {"ab", (2 * 27 + 97) * 27 + 98},                           // 4175
        {"abc", ((3 * 27 + 97) * 27 + 99) * 729 + 98 * 27 + 98},  // 3578489
        {"Thing", 3199279218u},
    };
    // These three hold the written-out expressions in the table against plain numbers before
    // String_Hash is measured by them.
    EXPECT_EQ(cases[1].hash, 3445u);
    EXPECT_EQ(cases[2].hash, 4175u);
    EXPECT_EQ(cases[3].hash, 3578489u);
    for (const Case& c : cases)
        EXPECT_EQ(String_Hash(c.text, std::strlen(c.text)), c.hash) << c.text;
}

TEST(HashBase, NextTableSize) {
    // The results are odd but not necessarily prime: 120 gives 121 = 11 × 11. A size that already
    // fits is kept, as 1 shows.
    const int cases[][2] = {{20, 23}, {10, 11}, {21, 23}, {35, 37}, {1, 1}, {45, 47},
                            {15, 17}, {30, 31}, {60, 61}, {120, 121}, {240, 241}};
    for (const auto& c : cases)
        EXPECT_EQ(Next_Table_Size(c[0]), c[1]) << c[0];
}

TEST(HashBase, GrowthByAdd) {
    Init_Object_Library();
    HashBase t;
    // A new table has no slots at all; the first add allocates them.
    EXPECT_EQ(t.tableSize(), 0);
    EXPECT_EQ(t.capacity(), 0);
    struct Step {
        int adds, capacity, table;
    };
    // Each growth doubles the capacity; the table is Next_Table_Size (1.5 x capacity).
    const Step steps[] = {{1, 10, 17},   {10, 10, 17},  {11, 20, 31},  {20, 20, 31},
                          {21, 40, 61},  {40, 40, 61},  {41, 80, 121}, {80, 80, 121},
                          {81, 160, 241}, {161, 320, 481}};
    // added runs on across the steps, so adds in each row is a total for the same table, not a
    // number of further calls. The jump from 10 to 11 elements takes capacity 10 to 20, and 1.5 ×
    // 20 = 30 gives 31 slots.
    int added = 0;
    for (const Step& s : steps) {
        for (; added < s.adds; ++added)
            ASSERT_EQ(t.add(Element(1000 + added)), Element(1000 + added));
        EXPECT_EQ(t.capacity(), s.capacity) << s.adds;
        EXPECT_EQ(t.tableSize(), s.table) << s.adds;
        EXPECT_EQ(t.size(), s.adds);
    }
    // After five growths the 161 elements must still be found, each in the slot its hash gives for
    // the present table size.
    for (int i = 0; i < added; ++i)
        EXPECT_EQ(t.find(Element(1000 + i)), Element(1000 + i));
}

TEST(HashBase, ReserveAndRefusals) {
    Init_Object_Library();
    HashBase t;
    // Small requests are raised to the least capacity of 10. A larger one is taken as it is rather
    // than doubled: 30 stays 30, and 45 gives 47 slots.
    EXPECT_TRUE(t.reserve(3));
    EXPECT_EQ(t.capacity(), 10);
    EXPECT_EQ(t.tableSize(), 17);
    EXPECT_TRUE(t.reserve(30));
    EXPECT_EQ(t.capacity(), 30);
    EXPECT_EQ(t.tableSize(), 47);
    // 0 stands for "no element" in the results, so it cannot be stored. add also returns 0 for a
    // key already present, so the two refusals look alike to the caller.
    EXPECT_EQ(t.add(0), 0u);
    EXPECT_EQ(t.add(9), 9u);
    EXPECT_EQ(t.add(9), 0u);  // the key is present
    EXPECT_EQ(t.size(), 1);
    EXPECT_EQ(t.occurrences(9), 1);
    EXPECT_EQ(t.occurrences(8), 0);
    HashBase empty;
    // Without slots there is no table size to take a remainder by, so both calls must answer
    // before they compute a slot.
    EXPECT_EQ(empty.find(5), 0u);
    EXPECT_EQ(empty.remove(5), 0u);
}

TEST(HashBase, TombstonesAndTheirReuse) {
    Init_Object_Library();
    HashBase t;
    t.add(5);
    EXPECT_EQ(t.remove(5), 5u);
    EXPECT_EQ(States(t, HashBase::Empty), 17);  // the count fell to 0: every tombstone goes

    t.add(5);
    t.add(6);
    // 6 is still there, so the count does not fall to 0 and the slot becomes a tombstone. Marking
    // it empty would cut off probe sequences that pass through it.
    t.remove(5);
    EXPECT_EQ(States(t, HashBase::Deleted), 1);
    EXPECT_EQ(t.stateBytes()[5], HashBase::Deleted);  // 5 mod 17
    // 22 mod 17 = 5: its probe sequence starts at the tombstone, which it takes.
    t.add(22);
    EXPECT_EQ(t.stateBytes()[5], HashBase::Occupied);
    EXPECT_EQ(States(t, HashBase::Deleted), 0);
    EXPECT_EQ(t.find(22), 22u);
    EXPECT_EQ(t.find(6), 6u);
    // The search for 5 starts at slot 5, which now holds 22. It must compare the elements and go
    // on until an empty slot ends it.
    EXPECT_EQ(t.find(5), 0u);
}

TEST(HashBase, IteratorKeepsItsElementAcrossARehash) {
    Init_Object_Library();
    HashBase t;
    // Ten elements fill the capacity exactly. No two share a remainder mod 17, nor do the eleven
    // mod 31, so the slot of 700 is its plain remainder both times.
    for (Element k = 100; k <= 1000; k += 100)
        t.add(k);
    Iterator it(t);
    ASSERT_EQ(it.findNext(700), 700u);
    ASSERT_EQ(it.prev(), 700u);  // the place now lies right in front of 700's slot
    int before = t.slotOf(it.position);
    EXPECT_EQ(before, 700 % 17);
    // The iterator's place belongs to the element behind it, not to a slot number, so the rehash
    // moves it from slot 3 to slot 18. Left at 3, next() would give some other element.
    t.add(1100);  // the eleventh add grows the table to 31 slots
    EXPECT_EQ(t.tableSize(), 31);
    EXPECT_EQ(t.slotOf(it.position), 700 % 31);
    EXPECT_EQ(it.next(), 700u);
}

TEST(HashBase, FindNextAndFindPrevAroundThePlace) {
    Init_Object_Library();
    HashBase t;
    for (Element k = 1; k <= 5; ++k)
        t.add(k);  // slots 1 .. 5 of 17
    Iterator it(t);
    EXPECT_EQ(it.findNext(3), 3u);
    // A place is named by the slot behind it: after passing 3 in slot 3 it is 4.
    EXPECT_EQ(t.slotOf(it.position), 4);
    EXPECT_EQ(it.findNext(2), 0u);  // 2 lies before the place
    // A failed forward search leaves the place at the end, 17, the table size; a failed backward
    // search leaves it at 0.
    EXPECT_EQ(t.slotOf(it.position), 17);
    EXPECT_TRUE(it.atLast());
    EXPECT_EQ(it.findPrev(4), 4u);
    EXPECT_EQ(t.slotOf(it.position), 4);
    EXPECT_EQ(it.findPrev(5), 0u);  // 5 lies behind the place
    EXPECT_EQ(t.slotOf(it.position), 0);
    EXPECT_EQ(it.prev(), 0u);
    EXPECT_EQ(it.next(), 1u);
    EXPECT_EQ(it.removeNext(), 2u);
    // Removing the element on either side leaves the place where it is, so the iterator can go on
    // from there.
    EXPECT_EQ(t.slotOf(it.position), 2);
    EXPECT_EQ(it.removePrev(), 1u);
    EXPECT_EQ(t.slotOf(it.position), 2);
    EXPECT_EQ(Contents(t), (std::vector<Element>{3, 4, 5}));
    // The slots are freed while an iterator still refers to the table. Its place falls back to 0,
    // and next() must cope with a table without slots.
    t.removeAll();
    EXPECT_EQ(t.slotOf(it.position), 0);
    EXPECT_EQ(t.tableSize(), 0);
    EXPECT_EQ(it.next(), 0u);
}

TEST(HashBase, CopyHoldsTheSameSlots) {
    Init_Object_Library();
    HashBase t;
    for (Element k = 1; k <= 12; ++k)
        t.add(k * 7);
    // The removal leaves a tombstone among the 31 slots. The state bytes are compared below, so
    // the copy must take over the tombstone too, not just insert the elements anew.
    t.remove(14);
    HashBase copy(t);
    EXPECT_EQ(copy.size(), t.size());
    EXPECT_EQ(copy.capacity(), t.capacity());
    ASSERT_EQ(copy.tableSize(), t.tableSize());
    EXPECT_EQ(0, std::memcmp(copy.stateBytes(), t.stateBytes(), size_t(t.tableSize())));
    EXPECT_EQ(Contents(copy), Contents(t));
    Thing* c = t.copy();
    EXPECT_EQ(c->classDesc(), &HashBase::descriptor);
    delete c;
}

TEST(PtrMap, PutLookupAndPooledPairs) {
    Init_Object_Library();
    EXPECT_EQ(sizeof(PtrPair), 16u);
    EXPECT_EQ(Ptr_Pair_Pool().recordSize, 16);
    EXPECT_EQ(Ptr_Pair_Pool().recordsPerBlock, 30);
    // The pool is shared by the pointer maps, so the test counts from what is in use now rather
    // than from 0.
    int in_use = Ptr_Pair_Pool().inUse;
    {
        PtrMap map;
        int key_object = 0, value_object = 0;
        Element k = reinterpret_cast<Element>(&key_object);
        EXPECT_TRUE(map.put(k, 1));
        // A second put for the same key is refused and keeps the value 1. The refused call must
        // not hold on to a pair, as the pool count shows.
        EXPECT_FALSE(map.put(k, 2));
        EXPECT_EQ(map.lookup(k), 1u);
        EXPECT_EQ(Ptr_Pair_Pool().inUse, in_use + 1);
        EXPECT_TRUE(map.put(reinterpret_cast<Element>(&value_object), 3));
        EXPECT_EQ(map.lookup(12345), 0u);
        Thing* copy = map.copy();  // a HashBase holding new pairs
        EXPECT_EQ(copy->classDesc(), &HashBase::descriptor);
        // The map's two pairs and the copy's two make 4. Deleting the copy gives its two back,
        // removing k gives back one more, and the last goes when the map leaves its scope.
        EXPECT_EQ(Ptr_Pair_Pool().inUse, in_use + 4);
        delete copy;
        EXPECT_NE(map.remove(k), 0u);
        EXPECT_EQ(map.lookup(k), 0u);
        EXPECT_EQ(Ptr_Pair_Pool().inUse, in_use + 1);
    }
    EXPECT_EQ(Ptr_Pair_Pool().inUse, in_use);
}

TEST(HashBase, InsertionsAndRemovalsNeverUseUpTheEmptySlots) {
    Init_Object_Library();
    HashBase t;
    // These five stay in the table throughout, so the count does not reach 0, which would clear
    // the tombstones and hide what is tested here.
    for (Element k = 1; k <= 5; ++k)
        t.add(k);
    // The count stays between 5 and 6 and the table never grows: only tombstones pile up.
    for (Element k = 100; k < 20100; ++k) {
        ASSERT_EQ(t.add(k), k);
        ASSERT_EQ(t.remove(k), k);
        ASSERT_EQ(t.tableSize(), 17);
        ASSERT_GT(States(t, HashBase::Empty), 0) << k;
        // Count plus tombstones is at most 10, so at least 7 of the 17 slots stay empty. Without
        // that limit the tombstones could fill the table, and a search for an absent key would
        // find no slot to end at.
        ASSERT_LE(t.size() + States(t, HashBase::Deleted), t.capacity());
        ASSERT_EQ(t.find(99999), 0u);  // an absent key ends at an "E" slot
    }
    for (Element k = 1; k <= 5; ++k)
        EXPECT_EQ(t.find(k), k);
}

// Seeded random operations against std::set: the same contents after every step, always an
// "E" slot, and every live iterator still in front of its element.
TEST(HashBase, AgreesWithStdSet) {
    Init_Object_Library();
    // The fixed seed makes a failing step repeatable.
    std::mt19937 rng(20260);
    HashBase t;
    std::set<Element> model;
    Iterator its[3] = {Iterator(t), Iterator(t), Iterator(t)};
    // Holds the element each iterator last saw in front of it, or 0 at the end of the table.
    Element behind[3] = {0, 0, 0};
    // Keys run from 1 to 256: 0 is not an element, and the narrow range makes repeated adds and
    // successful removals frequent.
    auto key = [&] { return Element(rng() % 256 + 1); };
    for (int step = 0; step < 100000; ++step) {
        // Of 100 draws about 45 add, 40 remove, 8 search, 4 remove through an iterator and 2
        // reserve. The remaining one mostly resets an iterator and, once in 50 times, clears the
        // table.
        int op = int(rng() % 100);
        Element added = 0;
        bool cleared = false;
        int moved = -1;  // an iterator moved on purpose
        if (op < 45) {
            Element k = key();
            Element r = t.add(k);
            // The expected result depends on the model before the insertion, so the check must
            // come ahead of model.insert.
            EXPECT_EQ(r, model.count(k) ? 0u : k);
            if (r) added = k;
            model.insert(k);
        } else if (op < 85) {
            Element k = key();
            EXPECT_EQ(t.remove(k), model.count(k) ? k : 0u);
            model.erase(k);
        } else if (op < 93) {
            Element k = key();
            EXPECT_EQ(t.find(k), model.count(k) ? k : 0u);
            EXPECT_EQ(t.contains(k), model.count(k) == 1);
        } else if (op < 97) {
            Iterator& it = its[rng() % 3];
            Element e = it.removeNext();
            if (e) {
                EXPECT_EQ(model.erase(e), 1u);
            }
        } else if (op < 99) {
            // Sizes up to 399 force rehashes while the three iterators are live.
            EXPECT_TRUE(t.reserve(int(rng() % 400)));
        } else if (rng() % 50 == 0) {
            t.removeAll();
            model.clear();
            cleared = true;
        } else {
            moved = int(rng() % 3);
            its[moved].toFirst();
        }
        ASSERT_EQ(t.size(), int(model.size()));
        std::vector<Element> got = Contents(t);
        std::sort(got.begin(), got.end());
        ASSERT_TRUE(std::equal(got.begin(), got.end(), model.begin(), model.end())) << step;
        // After removeAll the table has no slots, so there is no empty one to ask for.
        if (t.tableSize() > 0) {
            ASSERT_GT(States(t, HashBase::Empty), 0) << step;
        }
        ASSERT_EQ(t.size(), States(t, HashBase::Occupied));
        for (int i = 0; i < 3; ++i) {
            Element now = its[i].peekNext();
            if (cleared) {
                EXPECT_EQ(t.slotOf(its[i].position), 0);
            } else if (i != moved && behind[i] && model.count(behind[i])) {
                // Still in front of its element, unless the new one landed between.
                EXPECT_TRUE(now == behind[i] || (added && now == added)) << step;
            }
            behind[i] = now;
            if (rng() % 8 == 0) its[i].next();
            // Taken again after the possible step forward, so that the next round compares with
            // the place where the iterator now stands.
            behind[i] = its[i].peekNext();
        }
    }
}

} // namespace

namespace {

std::string Le32(int32_t v) {
    std::string s(4, '\0');
    // The cast to unsigned keeps the shift well defined for negative values: -1 becomes four bytes
    // 0xFF, lowest byte first.
    for (int i = 0; i < 4; ++i) s[size_t(i)] = char((uint32_t(v) >> (8 * i)) & 0xFF);
    return s;
}

// A binary table form: count, table size, capacity, state bytes, elements (4-byte words).
std::string Hash_Form(int32_t count, const std::string& states, int32_t cap,
                      std::vector<int32_t> elements) {
    // The table size is taken from the state string, so the two agree. The case with a huge table
    // size therefore has to be put together by hand.
    std::string s = Le32(count) + Le32(int32_t(states.size())) + Le32(cap) + states;
    for (int32_t e : elements) s += Le32(e);
    return s;
}

TEST(HashStreams, TextAndBinaryRoundTrips) {
    Init_Object_Library();
    Binary_Ok = true;
    HashBase t;
    for (Element e : {5, 7, 900, 12345}) t.add(e);
    std::ostringstream out;
    Write_Object_Text(out, &t);
    // Eleven characters cover the class name, its newline and the count "4 ". What follows, the
    // order of the elements included, is left open.
    EXPECT_EQ(out.str().substr(0, 11), "HashBase\n4 ");
    std::istringstream in(out.str());
    std::unique_ptr<Thing> back(Read_Typed_Text<HashBase>(in));
    ASSERT_NE(back, nullptr);
    auto* h = static_cast<HashBase*>(back.get());
    EXPECT_EQ(h->size(), 4);
    for (Element e : {5, 7, 900, 12345}) EXPECT_TRUE(h->contains(e)) << e;

    std::stringbuf c;
    Write_Object_Binary(c, &t);
    std::unique_ptr<Thing> bin(Read_Typed_Binary<HashBase>(c));
    ASSERT_NE(bin, nullptr);
    EXPECT_TRUE(Binary_Ok);
    auto* hb = static_cast<HashBase*>(bin.get());
    EXPECT_EQ(hb->size(), 4);
    for (Element e : {5, 7, 900, 12345}) EXPECT_TRUE(hb->contains(e)) << e;

    // Re-reading in place keeps the object and replaces the elements.
    std::istringstream again("2 10\n41\n42\n");
    hb->readText(again);
    EXPECT_TRUE(again.good());
    EXPECT_EQ(hb->size(), 2);
    EXPECT_TRUE(hb->contains(41));
    EXPECT_FALSE(hb->contains(5));
}

TEST(HashStreams, ElementsAreInsertedAfreshNotSlotForSlot) {
    Init_Object_Library();
    Binary_Ok = true;
    // 5 stored in slot 0 of an 11-slot table, where its hash would never look.
    std::stringbuf c(Hash_Form(1, "O" + std::string(10, 'E'), 7, {5}), std::ios::in);
    HashBase t(c);
    EXPECT_TRUE(Binary_Ok);
    EXPECT_EQ(t.size(), 1);
    // 5 mod 11 is 5, so a search would start at slot 5, meet an empty slot and give up. Reading
    // must place the element by its hash instead of taking over slot 0.
    EXPECT_TRUE(t.contains(5));
    EXPECT_EQ(t.find(5), Element(5));
}

TEST(HashStreams, BrokenBinaryFormsLeaveAnEmptyTableAndTheFlagDown) {
    Init_Object_Library();
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The length is given for the cut-off bytes because the string would otherwise end at the
    // embedded zero. In the huge-size case a table of 2147483647 slots is announced but one state
    // byte follows.
    const Case cases[] = {
        // Three "O" slots, the second element cut off.
        {"second of three fails", Hash_Form(3, "OEOEO", 5, {1}) + std::string("\x02\x00", 2)},
        {"count does not match the states", Hash_Form(2, "OEEEE", 5, {1, 2})},
        {"unknown state byte", Hash_Form(1, "OXEEE", 5, {1})},
        {"negative count", Hash_Form(-1, "EEEEE", 5, {})},
        {"elements but no table", Hash_Form(1, "", 5, {1})},
        {"huge table size", Le32(1) + Le32(0x7FFFFFFF) + Le32(5) + "O"},
        {"duplicate element", Hash_Form(2, "OOEEE", 5, {3, 3})},
        {"element 0 is none", Hash_Form(1, "OEEEE", 5, {0})},
    };
    for (const Case& k : cases) {
        // The case before lowered the flag, so without this line a later form could seem to fail
        // when it did not.
        Binary_Ok = true;
        std::stringbuf c(k.bytes, std::ios::in);
        HashBase t(c);
        EXPECT_FALSE(Binary_Ok) << k.what;
        EXPECT_EQ(t.size(), 0) << k.what;
        EXPECT_TRUE(t.isEmpty()) << k.what;
    }
    Binary_Ok = true;
    // The counterpart to "elements but no table": with a count of 0, a form without slots is valid
    // and leaves the flag up.
    std::stringbuf empty(Hash_Form(0, "", 0, {}), std::ios::in);
    HashBase e(empty);
    EXPECT_TRUE(Binary_Ok);
    EXPECT_EQ(e.size(), 0);
}

TEST(HashStreams, BrokenTextFormsLeaveAnEmptyTableAndTheStreamBad) {
    Init_Object_Library();
    // In turn: three elements promised and two given, a duplicate, a negative count, a negative
    // capacity, no number at all, and the element 0.
    for (const char* text : {"3 5\n1\n2\n", "2 5\n4\n4\n", "-1 5\n", "1 -5\n1\n", "x", "2 5\n1\n0\n"}) {
        std::istringstream in(text);
        HashBase t(in);
        EXPECT_TRUE(in.bad()) << text;
        EXPECT_EQ(t.size(), 0) << text;
    }
}

} // namespace
