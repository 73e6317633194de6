// Geometric's defaults and the group GeoGroup.
#include "talmurix/objects/tlx_geometric.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "vemogrft/olitable.h"

namespace {

// Combine_Value_Status folds a mask of or-ed states into one. GeoGroup's value queries further
// down expect the same results for pairs of members: 4 and 1 give 1, 1 and 2 give 2.
TEST(ValueStates, CombineTable) {
    struct Case {
        int32_t bits, state;
    };
    // The rows fix a precedence: 2 wins over 1, 1 wins over 4 and over 8, and 4 wins over 8. A
    // mask with no bits gives 8, and 16, which no other row uses, gives 2.
    const Case cases[] = {{4 | 1, 1}, {4 | 4, 4}, {0, 8}, {1 | 2, 2}, {8, 8},
                          {8 | 4, 4}, {16, 2},    {2, 2}, {1 | 8, 1}};
    for (const Case& c : cases) EXPECT_EQ(Combine_Value_Status(c.bits), c.state) << c.bits;
}

TEST(Geometric, DefaultsAndNameCopies) {
    Probe p;
    int32_t state = 0;
    // The Geometric:: qualifier switches off virtual dispatch, so these calls reach the base
    // class's own answers even where Probe overrides the method.
    EXPECT_EQ(p.Geometric::spaceDimension(), 3);
    EXPECT_EQ(p.Geometric::bounds().empty, 1);
    EXPECT_EQ(p.Geometric::scalarValue(state, 1, 0), 0.0f);
    EXPECT_EQ(state, Value_None);
    EXPECT_EQ(p.Geometric::getNumber(), -1);
    EXPECT_EQ(p.asGroup(), nullptr);
    EXPECT_EQ(p.lookup(5), nullptr);
    EXPECT_FALSE(p.showInfo(1, nullptr));
    Vec3 v = p.mapVector({1, 2, 3});
    EXPECT_EQ(v.z, 3.0f);

    char buffer[8];
    // The '#' filling shows which bytes a call has written: a terminator at buffer[0] can then be
    // told from an untouched buffer.
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(p.typeNameInto(buffer, 5), nullptr);  // no type name: empty text, none
    EXPECT_EQ(buffer[0], 0);
    p.type = "Knoten";
    EXPECT_EQ(p.typeNameInto(buffer, 5), buffer);
    EXPECT_STREQ(buffer, "Knot");  // size 5 keeps four letters
    p.type = "Rad";
    EXPECT_STREQ(p.typeNameInto(buffer, 5), "Rad");
    buffer[0] = '#';
    // Size 0 leaves no room even for the terminator, so the call returns null and the '#' set just
    // before must survive.
    EXPECT_EQ(p.typeNameInto(buffer, 0), nullptr);
    EXPECT_EQ(buffer[0], '#');
}

TEST(Geometric, ValueRangesAskEveryQuantity) {
    Probe p;
    p.state = Value_Delivered;
    // The third field is the empty flag; 0 marks 2 to 3 as a real range.
    p.range = {2, 3, 0};
    const int32_t q[2] = {7, 8};
    int32_t state = 0;
    // The caller frees the list. l is assigned again below, so the old list must go to
    // Range_List_Free before each new call, or its items would be lost.
    Range_List l = p.valueRanges(state, q, 2, 0);
    EXPECT_EQ(state, Value_Delivered);
    ASSERT_EQ(l.count, 2);
    EXPECT_EQ(l.items[1].max, 3.0f);
    Range_List_Free(l);
    // Zero quantities are a question without an answer: the state becomes Value_Unanswerable
    // although the probe itself would deliver.
    l = p.valueRanges(state, q, 0, 0);
    EXPECT_EQ(state, Value_Unanswerable);
    Range_List_Free(l);
    p.state = Value_None;
    // Without values the list still has one entry per quantity, so indexing by quantity stays
    // valid; all_empty tells that no entry holds a range.
    l = p.valueRanges(state, q, 2, 0);
    EXPECT_EQ(state, Value_None);
    EXPECT_EQ(l.count, 2);
    EXPECT_EQ(l.all_empty, 1);
    Range_List_Free(l);
}

TEST(GeoGroup, CachesOfAnEmptyAGrownAndAShrunkGroup) {
    GeoGroup g;
    // An empty group answers 0 here, not the 3 that Geometric gives by default, and it starts
    // without the stale flag.
    EXPECT_EQ(g.spaceDimension(), 0);
    EXPECT_EQ(g.paramDimension(), 0);
    EXPECT_EQ(g.bounds().empty, 1);
    EXPECT_EQ(g.flags(), 0);
    // The last argument is the parameter dimension. The group reports the largest among its
    // members, so it goes from 1 to 2 when b joins and back to 1 when b leaves.
    Probe a(1, Box_Of(0, 0, 0, 1, 1, 1), 1), b(2, Box_Of(-5, 0, 0, 0, 9, 2), 2);
    EXPECT_FALSE(g.addMember(nullptr));
    ASSERT_TRUE(g.addMember(&a));
    EXPECT_EQ(g.spaceDimension(), 3);
    EXPECT_EQ(g.paramDimension(), 1);
    ASSERT_TRUE(g.addMember(&b));
    EXPECT_EQ(g.paramDimension(), 2);
    EXPECT_EQ(g.bounds().xmin, -5.0f);
    EXPECT_EQ(g.removeLast(), &b);
    // Taking a member out can shrink the box, which cannot be worked out from the old union alone.
    // The group therefore marks its caches stale and computes them again from the remaining
    // members when they are next asked for.
    EXPECT_EQ(g.flags() & GeoGroup_Stale, GeoGroup_Stale);
    Box3 box = g.bounds();  // refreshed: the remaining member's box
    EXPECT_EQ(box.xmin, 0.0f);
    EXPECT_EQ(box.ymax, 1.0f);
    EXPECT_EQ(g.paramDimension(), 1);
    EXPECT_EQ(g.flags() & GeoGroup_Stale, 0);
    GeoGroup outer;
    outer.addMember(&g);
    g.addMember(&b);
    EXPECT_EQ(outer.bounds().xmin, 0.0f);  // a member's change does not mark its groups
    // updateCaches reads the members again without waiting for the stale flag. After a change
    // inside a nested group it has to be called on the outer group before the outer box is used.
    outer.updateCaches();
    EXPECT_EQ(outer.bounds().xmin, -5.0f);
}

TEST(GeoGroup, StoresCountCapacityAndMembers) {
    GeoGroup g;
    Probe a(1, Box_Of(0, 0, 0, 1, 1, 1)), b(2, Box_Of(0, 0, 0, 2, 2, 2), 1);
    g.addMember(&a);
    g.addMember(&b);
    // Capacity 4 as the stored form holds it.
    const std::string form = "2 4\nProbe\n1 3 0\n0 0 0\n1 1 1\n0\nProbe\n2 3 1\n0 0 0\n2 2 2\n0";
    // With no newline after the last 0, extracting that number runs into the end of the stream and
    // sets eofbit, so the stream is no longer good() and the reader gives null. The second stream
    // adds the newline and the same fields are accepted.
    std::istringstream cut(form);
    EXPECT_EQ(New_GeoGroup_Text(cut), nullptr);  // the end of the stream came with the last number
    std::istringstream form2(form + "\n");
    GeoGroup* read = New_GeoGroup_Text(form2);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->size(), 2);
    EXPECT_EQ(read->capacity(), 4);
    // The stored form holds count, capacity and members but no box or dimensions, so a group fresh
    // from a stream starts stale. The next query then computes the parameter dimension as the
    // larger of 0 and 1.
    EXPECT_EQ(read->flags() & GeoGroup_Stale, GeoGroup_Stale);
    EXPECT_EQ(read->paramDimension(), 1);
    std::ostringstream out;
    read->storeText(out);
    // Text written must equal text read byte for byte, so capacity 4 survives although two places
    // are in use.
    EXPECT_EQ(out.str(), form2.str());
    // The plain object form: the class name on its own line, then the fields.
    std::ostringstream whole;
    Write_Object_Text(whole, read);
    EXPECT_EQ(whole.str(), "GeoGroup\n" + out.str());
    // A group does not delete its members when it goes. Those made by the reader belong to the
    // caller, who must call deleteMembers before deleting the group, or they stay alive.
    read->deleteMembers();
    delete read;

    // Binary_Ok is a shared flag that a failed binary read leaves false, so it is raised before
    // binary work begins.
    Binary_Ok = true;
    std::stringbuf c;
    g.storeBinary(c);
    GeoGroup* bin = New_GeoGroup_Binary(c);
    ASSERT_NE(bin, nullptr);
    EXPECT_EQ(bin->size(), 2);
    EXPECT_EQ(bin->memberAt(1)->getNumber(), 2);
    bin->deleteMembers();
    delete bin;
}

TEST(GeoGroup, AFailingMemberFailsTheWholeArrayAndTheReadMembersGo) {
    // Probe::alive counts the living probes. Comparing it with this start value shows that members
    // read before a failure were deleted again.
    int before = Probe::alive;
    struct Case {
        std::string form;
    };
    // The forms break at different points: a null after two good members, an object of the wrong
    // class, a count of 3 over a capacity of 2, a negative count, and an unknown class name.
    const Case cases[] = {
        {"3 4\nProbe\n1 3 0\n0 0 0\n1 1 1\n0\nProbe\n2 3 0\n0 0 0\n1 1 1\n0\n*NULL*\n"},
        {"2 4\nProbe\n1 3 0\n0 0 0\n1 1 1\n0\nPlain\n5\n\n"},  // not a Geometric
        {"3 2\nProbe\n1 3 0\n0 0 0\n1 1 1\n0\n"},              // count above capacity
        {"-1 2\n"},
        {"2 4\nProbe\n1 3 0\n0 0 0\n1 1 1\n0\nUnknown\n"},
    };
    for (const Case& c : cases) {
        Error_Recorder errors;
        std::istringstream in(c.form);
        // A constructor cannot return null as New_GeoGroup_Text does, so failure shows in the
        // stream's bad state and in a group without members.
        GeoGroup g(in);
        EXPECT_TRUE(in.bad()) << c.form;
        EXPECT_EQ(g.size(), 0) << c.form;
        EXPECT_EQ(Probe::alive, before) << c.form;
    }
}

TEST(GeoGroup, ValueQueriesCombineTheMembers) {
    struct Case {
        int32_t a, b;
        int expected;
    };
    const Case cases[] = {{4, 1, 1}, {4, 4, 4}, {1, 2, 2}};
    for (const Case& c : cases) {
        Probe a, b;
        a.state = c.a, b.state = c.b;
        a.range = {1, 2, 0}, b.range = {5, 6, 0};
        GeoGroup g;
        g.addMember(&a);
        g.addMember(&b);
        int32_t state = 0;
        ValueRange r = g.valueRange(state, 1, 0);
        EXPECT_EQ(state, c.expected);
        // With states 4 and 1 the range of b alone counts, 5 to 6. The 1 to 2 that a still holds
        // must not be merged in, or min would be 1.
        if (c.a == 4 && c.b == 1) {
            EXPECT_EQ(r.min, 5.0f);
            EXPECT_EQ(r.max, 6.0f);
        }
        // scalarStatus asks for the state without a range and must agree with what valueRange
        // reported.
        EXPECT_EQ(g.scalarStatus(1, 0), c.expected);
    }
    GeoGroup none;
    int32_t state = 0;
    // Without members there is no state to combine, and the group reports Value_Nothing rather
    // than leaving the caller's 0 in place.
    none.valueRange(state, 1, 0);
    EXPECT_EQ(state, Value_Nothing);

    Probe a, b;
    a.state = b.state = Value_Delivered;
    a.range = {1, 2, 0}, b.range = {-3, 0, 0};
    GeoGroup g;
    g.addMember(&a);
    g.addMember(&b);
    const int32_t q[3] = {1, 2, 3};
    Range_List l = g.valueRanges(state, q, 3, 0);
    EXPECT_EQ(state, Value_Delivered);
    ASSERT_EQ(l.count, 3);
    // Each entry is the union of both members' ranges: 1 to 2 and -3 to 0 give -3 to 2. Checking
    // the last of three entries shows that the loop reaches the end of q.
    EXPECT_EQ(l.items[2].min, -3.0f);
    EXPECT_EQ(l.items[2].max, 2.0f);
    Range_List_Free(l);
}

TEST(GeoGroup, ClassifyValuesIsAWeightedHistogramOfMeans) {
    Probe a, b, c;
    a.integral = {Value_Delivered, 14, 2};  // mean 7
    b.integral = {Value_Delivered, 6, 2};   // mean 3
    // The state must keep c out. Its 100 / 100 has mean 1, which would land in bin 0 and raise the
    // sums to 120 and 104.
    c.integral = {Value_None, 100, 100};
    GeoGroup inner, g;
    inner.addMember(&b);
    // b sits one group deeper, so the histogram and the sums must take in nested groups too.
    g.addMember(&a);
    g.addMember(&inner);
    g.addMember(&c);
    // The array starts uninitialised on purpose: the call has to write all five bins, the zeros
    // included.
    float bins[5];
    ClassifiedValues r = g.classifyValues(1, 0, 0, 10, bins, 5);
    // Five bins over 0 to 10 are 2 wide: mean 7 falls in bin 3 and mean 3 in bin 1. Each carries
    // weight 2 of 4 in total, hence 0.5.
    const float want[5] = {0, 0.5f, 0, 0.5f, 0};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(bins[i], want[i]) << i;
    EXPECT_EQ(r.state, Value_Delivered);
    EXPECT_EQ(r.value_sum, 20);
    EXPECT_EQ(r.weight_sum, 4);
    // lower = upper: bin ⌊(v − lower) × binCount⌋, clamped.
    r = g.classifyValues(1, 0, 3, 3, bins, 5);
    EXPECT_FLOAT_EQ(bins[0], 0.5f);  // mean 3 → 0
    EXPECT_FLOAT_EQ(bins[4], 0.5f);  // mean 7 → 20, clamped
    IntegralValue iv = g.integralValue(1, 0);
    EXPECT_EQ(iv.state, Value_Delivered);
    EXPECT_EQ(iv.value, 20.0f);  // the inner group answers with its own sum
    EXPECT_EQ(iv.weight, 4.0f);
}

// A three-level tree: top {p1, mid {p2, low {p3, p4}}, p5}.
struct Tree {
    // The boxes are one unit wide and start at x = 2 × (number − 1), so p1 spans 0 to 1 and p5
    // spans 8 to 9. The x limits of a union therefore tell which probes went into it.
    Probe p1{1, Box_Of(0, 0, 0, 1, 1, 1)}, p2{2, Box_Of(2, 0, 0, 3, 1, 1)},
        p3{3, Box_Of(4, 0, 0, 5, 1, 1)}, p4{4, Box_Of(6, 0, 0, 7, 1, 1)},
        p5{5, Box_Of(8, 0, 0, 9, 1, 1)};
    // The groups hold pointers to the probes above, which belong to the Tree itself; deleteMembers
    // must not be called on these groups.
    GeoGroup top, mid, low;
    // The groups are filled from the inside out. A later change in low would not mark mid or top,
    // so each group is complete before it joins the next.
    Tree() {
        low.addMember(&p3);
        low.addMember(&p4);
        mid.addMember(&p2);
        mid.addMember(&low);
        top.addMember(&p1);
        top.addMember(&mid);
        top.addMember(&p5);
    }
};

// Writes the order of forEach's callbacks as a string, a number for a plain member and "g" for a
// group. A callback that returns false ends the walk, and stopAt picks the member that does so;
// the default 0 stops no walk over the tree.
std::string Walk(GeoGroup& g, bool recursive, bool visitGroups, int stopAt = 0) {
    struct Data {
        std::string s;
        int stop;
    } d = {"", stopAt};
    // The callback captures nothing, so its text and stop number travel through the void pointer
    // to d, which outlives the call.
    g.forEach(
        [](Geometric* m, void* p) {
            auto* d = static_cast<Data*>(p);
            d->s += m->asGroup() ? "g" : std::to_string(m->getNumber());
            return m->getNumber() != d->stop;
        },
        &d, recursive, visitGroups);
    return d.s;
}

TEST(GeoGroup, WalksSearchesAndBoundsOnAThreeLevelTree) {
    Tree t;
    // With visitGroups the root is reported first, and a group comes before its members. Without
    // recursion mid is passed over, leaving 1 and 5. The member that stops the walk is still
    // recorded, and the stop reaches through all levels: after 3, neither 4 nor 5 appears.
    EXPECT_EQ(Walk(t.top, true, false), "12345");
    EXPECT_EQ(Walk(t.top, true, true), "g1g2g345");
    EXPECT_EQ(Walk(t.top, false, false), "15");
    EXPECT_EQ(Walk(t.top, true, false, 3), "123");

    auto number_is = [](Geometric* m, void* d) { return m->getNumber() == *static_cast<int*>(d); };
    int four = 4;
    EXPECT_EQ(t.top.findMember(number_is, &four, true), &t.p4);
    EXPECT_EQ(t.top.findMember(number_is, &four, false), nullptr);
    // A null predicate finds nothing here, while boundsOf further down takes a null predicate as
    // accepting the members.
    EXPECT_EQ(t.top.findMember(nullptr, &four, true), nullptr);

    auto odd = [](Geometric* m, void*) { return m->getNumber() > 0 && m->getNumber() % 2 == 1; };
    Box3 b = t.top.boundsOf(odd, nullptr, true, nullptr);
    EXPECT_EQ(b.xmin, 0.0f);
    EXPECT_EQ(b.xmax, 9.0f);
    // Without recursion p3 drops out, but p5 lies directly in top and still sets xmax to 9.
    b = t.top.boundsOf(odd, nullptr, false, nullptr);
    EXPECT_EQ(b.xmax, 9.0f);
    auto is3 = [](Geometric* m, void*) { return m->getNumber() == 3; };
    b = t.top.boundsOf(is3, nullptr, true, nullptr);
    EXPECT_EQ(b.xmin, 4.0f);
    EXPECT_EQ(b.xmax, 5.0f);
    // p3 lies two groups down, so without recursion nothing matches and the box comes back empty.
    EXPECT_EQ(t.top.boundsOf(is3, nullptr, false, nullptr).empty, 1);
    b = t.top.boundsOf(nullptr, nullptr, true, nullptr);
    EXPECT_EQ(b.xmax, 9.0f);

    // visit: the root descends, "mid" descends, "low" does not; 1 stops nothing.
    struct Seen {
        std::string s;
    } seen;
    t.top.visit(
        [](Geometric* m, void* p) -> int {
            auto* s = static_cast<Seen*>(p);
            s->s += m->asGroup() ? "g" : std::to_string(m->getNumber());
            if (!m->asGroup()) return m->getNumber() == 2 ? Visit_Stop_Level : 0;
            // This condition recognises low by its two members with p3 in front. mid also has two
            // members, but begins with p2 and so is entered.
            return m->asGroup()->size() == 2 && m->asGroup()->memberAt(0)->getNumber() == 3
                       ? 0
                       : Visit_Descend;
        },
        &seen);
    EXPECT_EQ(seen.s, "g1g25");  // 2 stops the level of mid before low
    Seen aborted;
    // Visit_Abort ends the whole walk, not just one level: root, 1, mid and 2 are reported, p5 no
    // longer is, and visit returns false.
    EXPECT_FALSE(t.top.visit(
        [](Geometric* m, void* p) -> int {
            static_cast<Seen*>(p)->s += m->asGroup() ? "g" : std::to_string(m->getNumber());
            return m->getNumber() == 2 ? Visit_Abort : Visit_Descend;
        },
        &aborted));
    EXPECT_EQ(aborted.s, "g1g2");

    // removeDeep: every odd member at any depth, in one pass, order kept.
    EXPECT_TRUE(t.top.removeDeep([](void*, Geometric* m) { return m->getNumber() % 2 == 1; },
                                 nullptr, true, false));
    EXPECT_EQ(Walk(t.top, true, false), "24");
    // With p1, p3 and p5 gone, p2 gives the lower limit 2 and p4 the upper limit 7.
    EXPECT_EQ(t.top.bounds().xmin, 2.0f);
    EXPECT_EQ(t.top.bounds().xmax, 7.0f);
    // The result tells whether anything was removed, so a predicate that accepts nothing gives
    // false.
    EXPECT_FALSE(t.top.removeDeep([](void*, Geometric*) { return false; }, nullptr, true, false));
}

TEST(GeoGroup, SortSearchAndIdentity) {
    Probe p[5] = {{5, Empty_Box3}, {1, Empty_Box3}, {3, Empty_Box3}, {3, Empty_Box3},
                  {9, Empty_Box3}};
    GeoGroup g;
    for (Probe& m : p) g.addMember(&m);
    g.sortMembers([](const Geometric* a, const Geometric* b) { return Compare_By_Number(a, b); });
    std::string order;
    for (int i = 0; i < g.size(); ++i) order += std::to_string(g.memberAt(i)->getNumber());
    EXPECT_EQ(order, "13359");
    auto key = [](const Geometric* m, const void* k) {
        return m->getNumber() - *static_cast<const int*>(k);
    };
    struct Case {
        int key;
        int number, index;
    };
    // A hit gives the first of equal members: key 3 gives index 1, although index 2 holds a 3 as
    // well. A miss gives null, written as -2 here, and the index where the key would have to be
    // inserted: 4 belongs at 3, and 10 behind the last member at 5.
    const Case cases[] = {{3, 3, 1}, {9, 9, 4}, {1, 1, 0}, {0, -2, 0}, {4, -2, 3}, {10, -2, 5}};
    for (const Case& c : cases) {
        // The search cannot yield -7, so an index it left unwritten would fail the check.
        int32_t index = -7;
        Geometric* m = g.searchSorted(&c.key, key, &index);
        EXPECT_EQ(m ? m->getNumber() : -2, c.number) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
    }
    Probe none1, none2;
    EXPECT_EQ(Compare_By_Number(&none1, &none2), 0);
    // Sorting moved the group's pointers, not the array p, so p[4] is still 9 and p[0] still 5.
    // The comparison returns the difference, 4.
    EXPECT_EQ(Compare_By_Number(&p[4], &p[0]), 4);

    Tree t;
    std::ostringstream ids;
    Write_Identity_Text(&t.p4, ids);
    Write_Identity_Text(&t.p1, ids);
    EXPECT_EQ(ids.str(), "Probe 4\nProbe 1\n");
    std::istringstream in(ids.str() + "Probe 6\n");
    // Each call reads one identity and leaves the stream at the next. "Probe 6" is well formed but
    // names no member, and that alone is enough to set the stream bad.
    EXPECT_EQ(t.top.findByIdentityText(in), &t.p4);
    EXPECT_EQ(t.top.findByIdentityText(in), &t.p1);
    EXPECT_TRUE(in.good());
    EXPECT_EQ(t.top.findByIdentityText(in), nullptr);
    EXPECT_TRUE(in.bad());
    std::istringstream unknown("GeoGroupX 1\n");
    EXPECT_EQ(t.top.findByIdentityText(unknown), nullptr);
    EXPECT_TRUE(unknown.bad());
    // The index follows the changes of the groups.
    t.low.removeFirst();
    // low is now empty. The change happened two levels below top, where the lookup starts, so
    // top's index must notice changes in nested groups.
    t.low.removeFirst();
    std::istringstream gone("Probe 4\n");
    EXPECT_EQ(t.top.findByIdentityText(gone), nullptr);
    // A member whose number changed is found under its new number.
    t.p5.num = 44;
    // The number was written straight into the field and no group was told, so the lookup cannot
    // rely on an index entry made for number 5.
    std::istringstream renamed("Probe 44\n");
    EXPECT_EQ(t.top.findByIdentityText(renamed), &t.p5);

    Binary_Ok = true;
    std::stringbuf c;
    Write_Identity_Binary(&t.p2, c);
    EXPECT_EQ(t.top.findByIdentityBinary(c), &t.p2);
    EXPECT_TRUE(Binary_Ok);
    Write_Identity_Binary(&t.p3, c);  // no longer in the tree
    EXPECT_EQ(t.top.findByIdentityBinary(c), nullptr);
    EXPECT_FALSE(Binary_Ok);
    // The failed lookup lowered the shared flag; it is raised again for whatever runs next.
    Binary_Ok = true;
}

TEST(GeoGroup, MembershipOperations) {
    Probe a(1, Empty_Box3), b(2, Empty_Box3), c(3, Empty_Box3);
    GeoGroup g;
    // The members go from b to a, b and then a, c, b. replaceAt makes that a, b, b and
    // replaceFirst makes it c, b, b; both return the member they displaced.
    g.addMember(&b);
    g.prependMember(&a);
    g.insertMember(1, &c);
    EXPECT_EQ(g.memberAt(1), &c);
    EXPECT_EQ(g.replaceAt(1, &b), &c);
    EXPECT_EQ(g.replaceFirst(&c), &a);
    EXPECT_EQ(g.memberAt(0), &c);
    auto is2 = [](Geometric* m, void*) { return m->getNumber() == 2; };
    // b now stands in the group twice. One call takes out one entry, so two members remain.
    EXPECT_EQ(g.removeMember(is2, nullptr), &b);
    EXPECT_EQ(g.size(), 2);
    // The check follows inheritance: a Probe counts as a Geometric. A null member is of no kind.
    EXPECT_TRUE(Member_Is_Kind(&a, &Geometric::descriptor));
    EXPECT_FALSE(Member_Is_Kind(&a, &GeoGroup::descriptor));
    EXPECT_FALSE(Member_Is_Kind(nullptr, &Geometric::descriptor));
    GeoGroup* copy = static_cast<GeoGroup*>(g.copy());
    EXPECT_EQ(copy->memberAt(0), g.memberAt(0));  // shared, not copied
    delete copy;
    // a, b and c live on the stack, so the group may only drop its pointers. deleteMembers is for
    // the heap members added next.
    g.clear();
    EXPECT_EQ(g.size(), 0);
    int before = Probe::alive;
    g.addMember(new Probe(1, Empty_Box3));
    g.addMember(new Probe(2, Empty_Box3));
    g.deleteMembers();
    EXPECT_EQ(Probe::alive, before);
    g.addMember(new Probe(1, Empty_Box3));
    g.addMember(new Probe(2, Empty_Box3));
    // The last argument asks for the removed members to be deleted. The Tree test passes false
    // there, because its probes are not on the heap.
    EXPECT_TRUE(g.removeDeep([](void*, Geometric*) { return true; }, nullptr, false, true));
    EXPECT_EQ(Probe::alive, before);
}

// Writes a one-row output-list table as the info of a probe.
class Informed : public Probe {
public:
    bool showInfo(int mode, void* context) override {
        // Mode 1 expects an InfoRecord with an open file as context, mode 2 an InfoContext. Other
        // modes must go on to the base class, which produces the sheet in mode 2.
        if (mode != 1) return Geometric::showInfo(mode, context);
        auto* r = static_cast<InfoRecord*>(context);
        std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Knoten 12\n#END_OF_TEXT\n", r->file);
        return true;
    }
};

TEST(Geometric, ShowInfoWritesTheSheetHeadless) {
    std::string dir = testing::TempDir() + "tlx_info_tmp";
    std::string mk = "mkdir -p " + dir;
    ASSERT_EQ(std::system(mk.c_str()), 0);
    const Kept_Env temp("TEMP"), log_file("VEMO_LOG");
    setenv("TEMP", dir.c_str(), 1);
    setenv("VEMO_LOG", (dir + "/log.txt").c_str(), 1);
    // A log left by an earlier run would supply the first line read below, so it is removed before
    // showInfo runs.
    std::remove((dir + "/log.txt").c_str());
    InfoContext ctx = {nullptr, 0, nullptr};
    Probe plain;
    EXPECT_TRUE(plain.showInfo(2, &ctx));  // no info of its own: no sheet
    // The result tells whether the request was handled, not whether a sheet came out: the plain
    // probe just gave true without one. A missing context and mode 3 give false.
    EXPECT_FALSE(plain.showInfo(2, nullptr));
    EXPECT_FALSE(plain.showInfo(3, &ctx));
    Informed info;
    EXPECT_TRUE(info.showInfo(2, &ctx));
    std::ifstream log(dir + "/log.txt");
    std::string line;
    std::getline(log, line);
    // rfind from position 0 can match at the start alone, so this tests the prefix and leaves the
    // rest of the line open.
    EXPECT_EQ(line.rfind("[Tabelle: Informationen] ", 0), 0u) << line;
    std::ifstream pdf(Last_OLITable_Sheet_Path(), std::ios::binary);
    EXPECT_TRUE(pdf.is_open());
    unsetenv("VEMO_LOG");
}

TEST(GeoGroup, MutatedStreamsGiveNoneAndTheBadState) {
    Probe a(1, Box_Of(0, 0, 0, 1, 1, 1)), b(2, Box_Of(0, 0, 0, 2, 2, 2), 1);
    GeoGroup inner, g;
    inner.addMember(&b);
    g.addMember(&a);
    g.addMember(&inner);
    std::ostringstream out;
    Write_Object_Text(out, &g);
    const std::string text = out.str() + "\n";
    Binary_Ok = true;
    std::stringbuf c;
    Write_Object_Binary(c, &g);
    const std::string binary = c.str();
    int before = Probe::alive;
    // The fixed seed makes a failing round repeatable; the message at the end of the loop prints
    // its number and the mutated text.
    std::mt19937 rng(102);
    Error_Recorder errors;
    for (int i = 0; i < 100000; ++i) {
        std::string mutated = Mutated(text, rng);
        std::istringstream in(mutated);
        Thing* t = Read_Object_Text(in);
        if (!t) {
            // None: the stream failed, or an unknown class name left it as it was.
        } else {
            EXPECT_TRUE(in.good());
            // A mutation can leave an object of another class at the root, so castTo decides
            // whether there are members to delete.
            if (auto* grp = static_cast<GeoGroup*>(t->castTo(&GeoGroup::descriptor))) {
                // Inner groups are emptied first. The outer deleteMembers deletes the inner group
                // itself but not what that group holds, so its probe would stay alive.
                for (int k = 0; k < grp->size(); ++k)
                    if (GeoGroup* sub = grp->memberAt(k)->asGroup()) sub->deleteMembers();
                grp->deleteMembers();
            }
            delete t;
        }
        // The previous round may have lowered the flag, which would spoil this read from the
        // start.
        Binary_Ok = true;
        std::stringbuf m(Mutated(binary, rng));
        Thing* u = Read_Object_Binary(m);
        if (u) {
            if (auto* grp = static_cast<GeoGroup*>(u->castTo(&GeoGroup::descriptor))) {
                for (int k = 0; k < grp->size(); ++k)
                    if (GeoGroup* sub = grp->memberAt(k)->asGroup()) sub->deleteMembers();
                grp->deleteMembers();
            }
            delete u;
        }
        // Whether a read gave an object or none, no probe may be left over. before includes a and
        // b, which live through the whole loop.
        ASSERT_EQ(Probe::alive, before) << i << "\n" << mutated;
    }
    Binary_Ok = true;
}

} // namespace

namespace {

TEST(GeoGroup, UnderAReadTableAFailedReadLeavesSharedMembersAlone) {
    ReadTable table;
    Current_Read_Table = &table;
    // "&1" gives the probe that follows the number 1, and "#1" refers back to it, so the group's
    // first two members are one and the same object.
    std::istringstream in("&1\nProbe\n1 3 0\n0 0 0\n1 1 1\n0\n"
                          "GeoGroup\n3 4\n#1\n#1\n*NULL*\n");
    Thing* first = Read_Ref_Text(in);
    ASSERT_NE(first, nullptr);
    // Counted after the first read, so the shared probe is included.
    int before = Probe::alive;
    Thing* group = Read_Object_Text(in);  // the third member fails
    // The global pointer is cleared before table goes out of scope, or later reads would reach a
    // dead table.
    Current_Read_Table = nullptr;
    EXPECT_EQ(group, nullptr);
    EXPECT_TRUE(in.bad());
    // Had the failing group deleted its members as it does without a table, the probe would be
    // gone, and deleted twice since it was named twice.
    EXPECT_EQ(Probe::alive, before);  // the object named by "#1" is still there
    EXPECT_EQ(static_cast<Probe*>(first)->num, 1);
    delete first;
}

} // namespace
