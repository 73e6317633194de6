// Collections: the plain-value element operations, Make_Element_Ops, the collection hash,
// element ownership through the operations, iterators outliving their collection, type tests.
#include "talmurix/objects/tlx_cltn.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "talmurix/objects/tlx_hash.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_parr.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/objects/tlx_tree.h"

namespace {

using Factory = std::function<std::unique_ptr<CltnBase>(const ElementOps*)>;
// Lets a test run the same steps on each concrete collection, with the name as a trace in failure
// messages.
struct Kind {
    const char* name;
    Factory make;
};
// The order matters: the occurrence test pairs its expected counts with these entries by index,
// and other tests take entry 0 as the pointer array.
const Kind kinds[] = {
    {"PArrBase", [](const ElementOps* o) { return std::make_unique<PArrBase>(o); }},
    {"HashBase", [](const ElementOps* o) { return std::make_unique<HashBase>(o); }},
    {"TreeBase", [](const ElementOps* o) { return std::make_unique<TreeBase>(o); }},
};

TEST(Collections, PlainValuesByDefault) {
    Init_Object_Library();
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        auto c = k.make(nullptr);
        // Null operations select the default ones, which treat an element as a plain number.
        EXPECT_EQ(c->elementOps(), Default_Element_Ops);
        EXPECT_EQ(c->add(7), 7u);
        EXPECT_EQ(c->find(7), 7u);
        EXPECT_EQ(c->add(0), 0u);  // none is never stored
        EXPECT_EQ(c->size(), 1);
        EXPECT_EQ(c->attach(), c.get());
    }
    std::ostringstream out;
    Default_Element_Ops->storeText(7, out);
    EXPECT_EQ(out.str(), "7\n");
    // The first read takes 12. The second meets a letter and gives 0, the value that stands for no
    // element.
    std::istringstream in("12 x");
    EXPECT_EQ(Default_Element_Ops->readText(in), 12u);
    EXPECT_EQ(Default_Element_Ops->readText(in), 0u);
    EXPECT_EQ(Default_Element_Ops->hash(12), 12u);
    EXPECT_EQ(Default_Element_Ops->compare(3, 5), -1);
    EXPECT_EQ(Default_Element_Ops->compare(5, 5), 0);
    // ~0 is the largest unsigned value; compared as signed it would be -1 and come before 5.
    EXPECT_EQ(Default_Element_Ops->compare(~Element(0), 5), 1);  // unsigned order
}

// This function and the next two are never called. The test needs them as addresses it can
// recognise in the finished table.
void Release_F(Element) {}
bool Equal_G(Element, Element) { return true; }
bool Equal_H(Element, Element) { return false; }

TEST(Collections, MakeElementOpsStopsAtAnEntryOutsideOneToThirteen) {
    ElementOps ops;
    // Entry 5 sets release. The number 0 then ends the list, so the entry for 7 is not reached and
    // equality stays the plain one.
    EXPECT_EQ(Make_Element_Ops(&ops, nullptr,
                               {Element_Op(5, Release_F), Element_Op(0, Equal_G),
                                Element_Op(7, Equal_H), {-1, nullptr}}),
              &ops);
    EXPECT_EQ(ops.release, &Release_F);
    EXPECT_EQ(ops.isEqual, Plain_Element_Ops.isEqual);  // processing stopped at entry 0
    EXPECT_EQ(ops.hash, Plain_Element_Ops.hash);
    // The target is its own template here, so the release function set before survives. 14 ends
    // the list just as 0 does, after entry 7 has been taken.
    Make_Element_Ops(&ops, &ops, {Element_Op(7, Equal_H), Element_Op(14, Equal_G)});
    EXPECT_EQ(ops.isEqual, &Equal_H);
    EXPECT_EQ(ops.release, &Release_F);  // kept from the template
    EXPECT_EQ(Make_Element_Ops(nullptr, nullptr, {Element_Op(5, Release_F)}), nullptr);
}

TEST(Collections, HashDependsOnlyOnTheKeys) {
    Init_Object_Library();
    const std::vector<std::vector<Element>> orders = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}};
    for (const Kind& k : kinds)
        for (const auto& order : orders) {
            auto c = k.make(nullptr);
            for (Element e : order)
                c->add(e);
            // 3 ^ 1 ^ 2 ^ 3 is 3. Exclusive or gives the same result in any order, so neither the
            // order of adding nor the inner layout of the collection shows.
            EXPECT_EQ(c->hash(), 3u ^ 1u ^ 2u ^ 3u) << k.name;  // the size, then each key
        }
    auto empty = kinds[0].make(nullptr);
    EXPECT_EQ(empty->hash(), 0u);
}

TEST(Collections, OccurrencesCountEachMatchOnce) {
    Init_Object_Library();
    const int expected[] = {2, 1, 1};  // only the pointer array holds a value twice
    for (size_t i = 0; i < 3; ++i) {
        auto c = kinds[i].make(nullptr);
        // The array stores the second 4 as another element, while the hash table and the tree keep
        // one.
        c->add(4);
        c->add(4);
        c->add(5);
        EXPECT_EQ(c->occurrences(4), expected[i]) << kinds[i].name;
        EXPECT_TRUE(c->contains(5));
        EXPECT_FALSE(c->contains(6));
    }
}

// Element operations on counted records: which operations take and give up references.
struct Counted {
    int shares = 0, releases = 0;
};
// Global because the element operations receive nothing but the element. It has to be reset before
// each kind is counted.
Counted counts;
Element Count_Share(Element e) {
    ++counts.shares;
    return e;
}
void Count_Release(Element) { ++counts.releases; }

TEST(Collections, ElementsLeaveThroughRelease) {
    Init_Object_Library();
    ElementOps ops;
    // Both share entries use one counter, so it tells how many references were taken, whichever
    // operation took them.
    Make_Element_Ops(&ops, nullptr,
                     {Element_Op(3, Count_Share), Element_Op(4, Count_Share),
                      Element_Op(5, Count_Release), {-1, nullptr}});
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        counts = {};
        {
            // The inner block ends the collection's life before the last count. Six elements go in
            // and one is removed; the copy takes and gives back five references, and the
            // destructor releases the remaining five, 11 releases in all.
            auto c = k.make(&ops);
            for (Element e = 1; e <= 5; ++e)
                c->add(e);
            EXPECT_EQ(counts.shares, 0);  // add passes the caller's reference on
            EXPECT_EQ(c->addShared(6), 6u);
            EXPECT_EQ(counts.shares, 1);
            EXPECT_EQ(c->find(2), 2u);
            EXPECT_EQ(counts.releases, 0);
            EXPECT_EQ(c->remove(2), 2u);
            EXPECT_EQ(counts.releases, 1);
            // A key that is no longer there gives 0 and releases nothing.
            EXPECT_EQ(c->remove(2), 0u);
            EXPECT_EQ(counts.releases, 1);
            std::unique_ptr<Thing> copy(c->copy());
            EXPECT_EQ(counts.shares, 1 + 5);  // shareConst for every element of the copy
            copy.reset();
            EXPECT_EQ(counts.releases, 1 + 5);
        }
        EXPECT_EQ(counts.releases, 1 + 5 + 5);  // destruction releases the rest
    }
    counts = {};
    PArrBase a(&ops);
    a.add(1);
    a.add(2);
    // The old element is returned although it has already been released, so the result tells which
    // one went but is not a reference to keep. removeAll then releases 9 and 2, which makes 3.
    EXPECT_EQ(a.replaceAt(0, 9), 1u);
    EXPECT_EQ(counts.releases, 1);
    a.removeAll();
    EXPECT_EQ(counts.releases, 3);
}

TEST(Collections, IteratorOutlivesItsCollection) {
    Init_Object_Library();
    for (const Kind& k : kinds) {
        auto c = k.make(nullptr);
        c->add(1);
        // An iterator is entered in its collection's list, and so is a copy of it. The dying
        // collection uses the list to set their pointers to null; otherwise their destructors
        // would reach into freed memory.
        Iterator it(*c);
        Iterator copy(it);
        c.reset();
        EXPECT_EQ(it.collection, nullptr);
        EXPECT_EQ(it.position, nullptr);
        EXPECT_EQ(copy.collection, nullptr);
    }  // destroying the iterators now does nothing
    auto a = kinds[0].make(nullptr);
    auto b = kinds[0].make(nullptr);
    a->add(1);
    b->add(2);
    b->add(3);
    Iterator ia(*a), ib(*b);
    // Moves past 2, so the place that the assignment copies is the one before 3.
    ib.next();
    ia = ib;  // joins b's list at b's place
    EXPECT_EQ(ia.collection, b.get());
    EXPECT_EQ(ia.next(), 3u);
    // Had the assignment left ia in a's list, destroying a would now clear its collection pointer.
    a.reset();
    EXPECT_EQ(ia.collection, b.get());
}

bool Is_Even(Element e, void*) { return e % 2 == 0; }
// A three-way test against 4: negative below it, 0 for a match, positive above.
int Compare_Four(Element e, void*) { return e < 4 ? -1 : e == 4 ? 0 : 1; }

TEST(Collections, SearchesSelectionAndBulkOperations) {
    Init_Object_Library();
    HashBase h;
    for (Element e = 1; e <= 6; ++e)
        h.add(e);
    EXPECT_EQ(h.findIf(Is_Even, nullptr), 2u);  // slot order
    EXPECT_EQ(h.findCompare(Compare_Four, nullptr), 4u);
    // The selection is a new collection of the same class as its source and belongs to the caller.
    std::unique_ptr<CltnBase> even(h.select(Is_Even, nullptr));
    ASSERT_NE(even, nullptr);
    EXPECT_EQ(even->classDesc(), &HashBase::descriptor);
    EXPECT_EQ(even->size(), 3);
    PArrBase a;
    a.addAll(h);
    EXPECT_EQ(a.size(), 6);
    a.removeAllOf(*even);
    EXPECT_EQ(a.size(), 3);
    EXPECT_FALSE(a.contains(2));
    a.addAllIf(*even, [](Element e, void*) { return e > 2; }, nullptr);
    EXPECT_EQ(a.size(), 5);
    // The array went from 1 to 6 down to 1, 3, 5 and then gained 4 and 6. Of the even keys in the
    // hash table 4 and 6 are removed, and 2, which the array no longer has, is passed over, so 3
    // elements are left.
    a.removeAllOfIf(h, Is_Even, nullptr);
    EXPECT_EQ(a.size(), 3);
}

TEST(Collections, TypeTests) {
    Init_Object_Library();
    PArrBase a;
    HashBase h;
    TreeBase t;
    PtrMap m;
    StrMap s;
    struct Case {
        Thing* object;
        const ClassDesc* own;
        std::vector<const ClassDesc*> kinds;
        std::vector<const ClassDesc*> not_kinds;
    };
    // The two maps have no descriptor of their own here: a PtrMap reports itself as a HashBase and
    // a StrMap as a TreeBase.
    const Case cases[] = {
        {&a, &PArrBase::descriptor,
         {&SeqCltnBase::descriptor, &OrdCltnBase::descriptor, &CltnBase::descriptor,
          &Thing::descriptor},
         {&UnordCltnBase::descriptor, &SortCltnBase::descriptor, &HashBase::descriptor}},
        {&h, &HashBase::descriptor, {&UnordCltnBase::descriptor, &CltnBase::descriptor},
         {&OrdCltnBase::descriptor}},
        {&m, &HashBase::descriptor, {&HashBase::descriptor}, {&TreeBase::descriptor}},
        {&t, &TreeBase::descriptor, {&SortCltnBase::descriptor, &OrdCltnBase::descriptor},
         {&SeqCltnBase::descriptor}},
        {&s, &TreeBase::descriptor, {&TreeBase::descriptor}, {&HashBase::descriptor}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own->name);
        EXPECT_EQ(c.object->classDesc(), c.own);
        EXPECT_TRUE(c.object->isKindOf(c.own));
        // isKindOf and castTo have to agree: a cast gives a pointer for the object's own class and
        // its bases, and null for the rest.
        for (const ClassDesc* d : c.kinds) {
            EXPECT_TRUE(c.object->isKindOf(d)) << d->name;
            EXPECT_NE(c.object->castTo(d), nullptr) << d->name;
        }
        for (const ClassDesc* d : c.not_kinds) {
            EXPECT_FALSE(c.object->isKindOf(d)) << d->name;
            EXPECT_EQ(c.object->castTo(d), nullptr) << d->name;
        }
    }
    // The cast must give the address of the SeqCltnBase part, as static_cast does.
    EXPECT_EQ(a.castTo(&SeqCltnBase::descriptor), static_cast<SeqCltnBase*>(&a));
    EXPECT_EQ(a.query(), 0);
}

// The defaults of the abstract classes, which work through temporary iterators, called on a
// pointer array and a tree next to the concrete classes' own operations.
TEST(Collections, DefaultsAgreeWithTheConcreteOperations) {
    Init_Object_Library();
    // Builds equal arrays, one for the defaults and one for the concrete operations. Each step is
    // done on both, as a step done on one alone would shift the positions that later steps use.
    auto fresh = [] {
        auto a = std::make_unique<PArrBase>();
        for (Element e : {4, 8, 15, 16, 23, 42})
            a->add(e);
        return a;
    };
    auto own = fresh(), dflt = fresh();
    // Naming the base class in the call bypasses the virtual override, so the default runs on a
    // real pointer array.
    EXPECT_EQ(dflt->SeqCltnBase::insertAt(2, 9), own->insertAt(2, 9));
    // The array has 7 elements by now, so position 9 is refused. Nothing changes, and the other
    // array needs no matching call.
    EXPECT_EQ(dflt->SeqCltnBase::insertAt(9, 9), 0u);
    EXPECT_EQ(dflt->SeqCltnBase::addFirst(1), own->addFirst(1));
    EXPECT_EQ(dflt->SeqCltnBase::addLast(50), own->addLast(50));
    EXPECT_EQ(dflt->SeqCltnBase::removeAt(3), own->removeAt(3));
    EXPECT_EQ(dflt->SeqCltnBase::replace(15, 14), own->replace(15, 14));
    EXPECT_EQ(dflt->SeqCltnBase::replaceFirst(2), own->replaceFirst(2));
    EXPECT_EQ(dflt->SeqCltnBase::replaceLast(51), own->replaceLast(51));
    EXPECT_EQ(dflt->SeqCltnBase::replaceAt(1, 5), own->replaceAt(1, 5));
    EXPECT_EQ(dflt->SeqCltnBase::insertSharedAt(0, 3), own->insertSharedAt(0, 3));
    EXPECT_EQ(Elements_Of(*dflt), Elements_Of(*own));
    for (Element k : {3, 16, 99}) {
        EXPECT_EQ(dflt->SeqCltnBase::indexOf(k), own->indexOf(k)) << k;
        EXPECT_EQ(dflt->CltnBase::find(k), own->find(k)) << k;
        EXPECT_EQ(dflt->CltnBase::contains(k), own->contains(k)) << k;
        EXPECT_EQ(dflt->CltnBase::occurrences(k), own->occurrences(k)) << k;
    }
    // Nine elements are left after the edits: 8 is the last valid index, and -1 and 9 lie just
    // outside on either side.
    for (int i : {-1, 0, 4, 8, 9})
        EXPECT_EQ(dflt->SeqCltnBase::at(i), own->at(i)) << i;
    EXPECT_EQ(dflt->OrdCltnBase::first(), own->first());
    EXPECT_EQ(dflt->OrdCltnBase::last(), own->last());
    EXPECT_EQ(dflt->OrdCltnBase::removeFirst(), own->removeFirst());
    EXPECT_EQ(dflt->OrdCltnBase::removeLast(), own->removeLast());
    EXPECT_EQ(dflt->CltnBase::findIf(Is_Even, nullptr), own->findIf(Is_Even, nullptr));
    EXPECT_EQ(Elements_Of(*dflt), Elements_Of(*own));
    // The default cannot provide room; it only reports whether the wanted number is already
    // covered by the current size.
    EXPECT_TRUE(dflt->CltnBase::reserve(dflt->size()));
    EXPECT_FALSE(dflt->CltnBase::reserve(dflt->size() + 1));

    TreeBase t;
    for (Element e : {5, 3, 8, 1})
        t.add(e);
    // The tree iterates in sorted order, 1, 3, 5, 8, whatever the order of adding. The search for
    // 4 therefore finds nothing between 3 and 5, 8 is the only even key, and taking off both ends
    // leaves 3 and 5.
    EXPECT_EQ(t.OrdCltnBase::first(), 1u);
    EXPECT_EQ(t.OrdCltnBase::last(), 8u);
    EXPECT_EQ(t.CltnBase::find(3), 3u);
    EXPECT_EQ(t.CltnBase::findCompare(Compare_Four, nullptr), 0u);
    EXPECT_EQ(t.CltnBase::findIf(Is_Even, nullptr), 8u);
    EXPECT_EQ(t.OrdCltnBase::removeLast(), 8u);
    EXPECT_EQ(t.OrdCltnBase::removeFirst(), 1u);
    EXPECT_EQ(Elements_Of(t), (std::vector<Element>{3, 5}));
}

TEST(Collections, StackBufferFits) {
    alignas(8) char buffer[64];
    StackBuffer b{buffer, sizeof buffer};
    // A request for exactly the buffer's 64 bytes still fits. One byte more gives null, and the
    // caller has to get its memory elsewhere.
    EXPECT_EQ(Stack_Buffer_Fits(64, b), buffer);
    EXPECT_EQ(Stack_Buffer_Fits(65, b), nullptr);
}

} // namespace
