// TreeBase and StrMap: AVL shapes by hand, positions around absent keys and removals, the
// string map, and a seeded comparison with std::set that checks every balance character.
#include "talmurix/objects/tlx_tree.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_objtext.h"

#include <random>
#include <set>
#include <string>
#include <vector>

#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_pool.h"
#include "talmurix/objects/tests/tlx_test_util.h"

namespace {

// Pre-order "element balance" of the shape, with "." for a missing child.
void Shape(const TreeNode* n, std::string& out) {
    // Writing the missing children makes the text unique for a shape: 2 below 1 on the right gives
    // "1R . 2= . . ", while 1 below 2 on the left gives "2L 1= . . . ".
    if (!n) {
        out += ". ";
        return;
    }
    out += std::to_string(n->element) + n->balance + " ";
    Shape(n->left, out);
    Shape(n->right, out);
}

std::string Shape(const TreeBase& t) {
    std::string s;
    Shape(t.rootNode(), s);
    return s;
}

std::vector<Element> In_Order(const TreeBase& t) { return Elements_Of(t); }

// Checks parent links, order, and that every balance character matches the subtree heights;
// answers the height.
int Check(const TreeNode* n, const TreeNode* parent, bool& ok) {
    // An empty subtree has height 0 and counts as correct. The flag is only ever set to false, so
    // the caller has to start it with true.
    if (!n) return 0;
    if (n->parent != parent) ok = false;
    // The comparison is strict, so a duplicate below its equal is reported like a wrong order.
    if (n->left && n->left->element >= n->element) ok = false;
    if (n->right && n->right->element <= n->element) ok = false;
    int l = Check(n->left, n, ok), r = Check(n->right, n, ok);
    // Height 2 on the left against 1 on the right expects 'L'. A difference of two or more gives
    // '?', which breaks the AVL rule whatever the node has stored.
    char expected = l == r ? '=' : l == r + 1 ? 'L' : r == l + 1 ? 'R' : '?';
    if (expected == '?' || n->balance != expected) ok = false;
    return 1 + std::max(l, r);
}

TEST(TreeBase, AvlShapesByHand) {
    Init_Object_Library();
    struct Case {
        std::vector<Element> adds;
        const char* shape;
    };
    // Equal shapes from different insertion orders show the rebalancing: 1, 2, 3 rotates once
    // around 2, while 3, 1, 2 first has to bring 2 up from the inner side. In the last case,
    // adding 9 leaves 7 with nothing on the left and two levels on the right, so 8 rises above 7
    // and 9.
    const Case cases[] = {
        {{5, 3, 8}, "5= 3= . . 8= . . "},
        {{1, 2, 3}, "2= 1= . . 3= . . "},  // single rotation
        {{3, 1, 2}, "2= 1= . . 3= . . "},  // double rotation
        {{3, 2, 1}, "2= 1= . . 3= . . "},
        {{1, 3, 2}, "2= 1= . . 3= . . "},
        {{5, 3, 8, 1}, "5L 3L 1= . . . 8= . . "},
        {{50, 30, 80, 10, 40, 90, 5}, "50L 30L 10L 5= . . . 40= . . 80R . 90= . . "},
        {{4, 2, 6, 1, 3, 5, 7, 8, 9}, "4R 2= 1= . . 3= . . 6R 5= . . 8= 7= . . 9= . . "},
    };
    for (const Case& c : cases) {
        TreeBase t;
        for (Element e : c.adds)
            ASSERT_EQ(t.add(e), e);
        EXPECT_EQ(Shape(t), c.shape);
    }
    TreeBase t;
    for (Element e : {5, 3, 8})
        t.add(e);
    EXPECT_EQ(In_Order(t), (std::vector<Element>{3, 5, 8}));
    EXPECT_EQ(t.first(), 3u);
    EXPECT_EQ(t.last(), 8u);
    // A duplicate is refused with 0. Since 0 is also the answer for "none", it cannot be stored as
    // an element itself, and the size stays 3.
    EXPECT_EQ(t.add(5), 0u);
    EXPECT_EQ(t.add(0), 0u);
    EXPECT_EQ(t.size(), 3);
    EXPECT_EQ(TreeBase::height(t.rootNode()), 2);
}

TEST(TreeBase, RemovalRebalances) {
    Init_Object_Library();
    struct Case {
        std::vector<Element> adds;
        Element removed;
        const char* shape;
    };
    // Removing 8 from {5, 3, 8, 1} leaves 5 with height 2 on the left and 0 on the right, so 3
    // rises. With 1 and 4 both below 3, the rotation gives a subtree of height 3, as before the
    // removal, so nothing above it would need a change. In the fourth case 8 is the successor of 5
    // and takes its place at the root, and 9 moves up.
    const Case cases[] = {
        {{5, 3, 8, 1}, 8, "3= 1= . . 5= . . "},          // single rotation, sibling heavy outside
        {{5, 3, 8, 4}, 8, "4= 3= . . 5= . . "},          // double rotation
        {{5, 3, 8, 1, 4}, 8, "3R 1= . . 5L 4= . . . "},  // balanced sibling: the walk stops
        {{5, 3, 8, 1, 4, 9}, 5, "8L 3= 1= . . 4= . . 9= . . "},  // two children: successor moves
        {{5, 3, 8, 7}, 5, "7= 3= . . 8= . . "},
    };
    for (const Case& c : cases) {
        TreeBase t;
        for (Element e : c.adds)
            t.add(e);
        EXPECT_EQ(t.remove(c.removed), c.removed);
        EXPECT_EQ(Shape(t), c.shape);
        bool ok = true;
        // The expected shape shows no parent links, so they are checked separately.
        Check(t.rootNode(), nullptr, ok);
        EXPECT_TRUE(ok);
    }
}

TEST(TreeBase, FindNextLeavesThePlaceWhereTheKeyWouldBe) {
    Init_Object_Library();
    TreeBase t;
    for (Element e : {3, 5, 8})
        t.add(e);
    // An iterator stands between two elements, here at first in front of 3. Looking for the absent
    // 4 passes 3 and stops in front of 5, so both neighbours of the gap can be read.
    Iterator it(t);
    EXPECT_EQ(it.findNext(4), 0u);
    EXPECT_EQ(it.peekNext(), 5u);
    EXPECT_EQ(it.peekPrev(), 3u);
    // A found key is passed over: going forward the place ends up behind it, going backward in
    // front of it.
    EXPECT_EQ(it.findNext(5), 5u);
    EXPECT_EQ(it.peekNext(), 8u);
    EXPECT_EQ(it.findNext(4), 0u);  // the key would lie before the place: no move
    EXPECT_EQ(it.peekNext(), 8u);
    EXPECT_EQ(it.findNext(9), 0u);
    EXPECT_TRUE(it.atLast());
    // From the end the search goes back over 8 and stops between 5 and 8, where 6 would lie.
    EXPECT_EQ(it.findPrev(6), 0u);
    EXPECT_EQ(it.peekNext(), 8u);
    EXPECT_EQ(it.findPrev(3), 3u);
    EXPECT_TRUE(it.atFirst());
    it.toLast();
    // A key below the smallest element brings the place to the very start.
    EXPECT_EQ(it.findPrev(1), 0u);
    EXPECT_TRUE(it.atFirst());
    // At the start there is nothing to step back over; the answer is 0 and the place stays, as the
    // next call still gives 3.
    EXPECT_EQ(it.prev(), 0u);
    EXPECT_EQ(it.next(), 3u);
    EXPECT_EQ(it.next(), 5u);
    // Turning round gives the same element again, because next left the place directly behind 5.
    EXPECT_EQ(it.prev(), 5u);
    EXPECT_EQ(it.prev(), 3u);
}

bool Odd(Element e, void*) { return e % 2 == 1; }
// The sign tells where an element lies relative to the wanted one: negative before it, 0 on it,
// positive behind it. It has to follow the tree's order for a search to use it.
int Near_Six(Element e, void*) { return e < 6 ? -1 : e == 6 ? 0 : 1; }

TEST(TreeBase, ScansWithATestAndACompareFunction) {
    Init_Object_Library();
    TreeBase t;
    for (Element e : {2, 4, 5, 6, 7, 10})
        t.add(e);
    Iterator it(t);
    EXPECT_EQ(it.findNextIf(Odd, nullptr), 5u);
    EXPECT_EQ(it.peekNext(), 6u);
    EXPECT_EQ(it.findNextIf(Odd, nullptr), 7u);
    // Only 10 is left and it is even, so the failed scan ends behind the last element instead of
    // returning to where it began.
    EXPECT_EQ(it.findNextIf(Odd, nullptr), 0u);
    EXPECT_TRUE(it.atLast());
    EXPECT_EQ(it.findPrevIf(Odd, nullptr), 7u);
    EXPECT_EQ(it.peekNext(), 7u);
    EXPECT_EQ(it.findPrevIf(Odd, nullptr), 5u);
    EXPECT_EQ(it.findPrevIf(Odd, nullptr), 0u);
    EXPECT_TRUE(it.atFirst());
    // The failed backward scan left the place at the start, so this search meets 2, 4 and 5 before
    // it stops behind 6.
    EXPECT_EQ(it.findNextCompare(Near_Six, nullptr), 6u);
    EXPECT_EQ(it.peekNext(), 7u);
    EXPECT_EQ(it.findPrevCompare(Near_Six, nullptr), 6u);
    EXPECT_EQ(it.peekNext(), 6u);
    EXPECT_EQ(t.findCompare(Near_Six, nullptr), 6u);
}

TEST(TreeBase, PositionsFollowRemovalsAndInsertions) {
    Init_Object_Library();
    TreeBase t;
    Iterator early(t);  // on the empty tree: at the end, which is also the start
    for (Element e : {10, 20, 30, 40})
        t.add(e);
    // The iterator was made on the empty tree and now stands in front of the smallest element; the
    // later, larger ones went in behind it.
    EXPECT_EQ(early.peekNext(), 10u);
    Iterator it(t);
    it.next();
    it.next();  // between 20 and 30
    // The removed element was the one directly behind the place. The iterator has to move on to
    // 40, or it would keep pointing to a node that is gone.
    EXPECT_EQ(t.remove(30), 30u);
    EXPECT_EQ(it.peekNext(), 40u);
    EXPECT_EQ(it.peekPrev(), 20u);
    t.add(25);  // lands in front of the place's next element
    EXPECT_EQ(it.peekNext(), 40u);
    EXPECT_EQ(it.peekPrev(), 25u);
    // Removing through the iterator takes a neighbour of the gap and keeps the place: once 25 and
    // 40 are gone, only 10 and 20 lie before it.
    EXPECT_EQ(it.removePrev(), 25u);
    EXPECT_EQ(it.removeNext(), 40u);
    EXPECT_TRUE(it.atLast());
    EXPECT_EQ(t.removeFirst(), 10u);
    EXPECT_EQ(t.removeLast(), 20u);
    EXPECT_EQ(t.removeLast(), 0u);
    EXPECT_EQ(t.size(), 0);
    t.add(1);
    EXPECT_EQ(it.peekNext(), 1u);
    // Clearing leaves the iterator usable: it sees no element on either side.
    t.removeAll();
    EXPECT_EQ(it.peekNext(), 0u);
    EXPECT_EQ(it.peekPrev(), 0u);
}

TEST(StrMap, PutFindAndPooledPairs) {
    Init_Object_Library();
    EXPECT_EQ(sizeof(StrPair), 16u);
    // Pool use is compared with this starting value, so pairs held elsewhere do not matter.
    int in_use = Str_Pair_Pool().inUse;
    {
        // The inner block ends the life of the map, so that the last check can see its destructor
        // give the pairs back.
        StrMap map;
        char name[] = "A";
        EXPECT_TRUE(map.put(name, 1));
        name[0] = 'B';  // the map holds its own copy
        // A key that is already there is refused and keeps its old value, so find still answers 1
        // and not 2.
        EXPECT_FALSE(map.put("A", 2));
        EXPECT_EQ(map.find("A"), 1u);
        EXPECT_EQ(map.find("B"), 0u);
        EXPECT_TRUE(map.put("C", 3));
        EXPECT_TRUE(map.put("AB", 4));
        std::string order;
        map.forEachPair(
            [](const char* k, Element v, void* d) {
                *static_cast<std::string*>(d) += std::string(k) + "=" + std::to_string(v) + " ";
            },
            &order);
        // A key sorts before the longer ones it begins, so "A" comes before "AB", and both before
        // "C".
        EXPECT_EQ(order, "A=1 AB=4 C=3 ");
        EXPECT_EQ(Str_Pair_Pool().inUse, in_use + 3);
        // The copy reports the descriptor of TreeBase, not one of its own, but it still takes
        // three pairs of its own from the pool. Sharing them would release the same pair twice,
        // once for each owner.
        Thing* copy = map.copy();
        EXPECT_EQ(copy->classDesc(), &TreeBase::descriptor);
        EXPECT_EQ(Str_Pair_Pool().inUse, in_use + 6);
        delete copy;
        EXPECT_EQ(map.removeKey("AB"), 4u);
        EXPECT_EQ(map.removeKey("AB"), 0u);
        EXPECT_EQ(map.size(), 2);
    }
    EXPECT_EQ(Str_Pair_Pool().inUse, in_use);
}

// Seeded random operations against std::set: the same elements in order after every step,
// balance characters equal to the subtree heights, and live iterators between the same
// neighbours (clearing moves them to the end).
TEST(TreeBase, AgreesWithStdSet) {
    Init_Object_Library();
    std::mt19937 rng(7602);
    TreeBase t;
    std::set<Element> model;
    const int Iters = 3;
    // The three iterators are copies of one temporary, so copies have to follow changes of the
    // tree just as an iterator built directly does.
    std::vector<Iterator> its(Iters, Iterator(t));
    std::vector<Element> next(Iters, 0);  // element behind each place; 0 at the end
    // Keys run from 1 to 512 and leave out 0, which means "none". The small range makes hits and
    // misses both frequent.
    auto key = [&] { return Element(rng() % 512 + 1); };
    // The search is strict, so it gives the successor whether or not e itself is still in the set.
    auto after = [&](Element e) {
        auto it = model.upper_bound(e);
        return it == model.end() ? Element(0) : *it;
    };
    auto lower = [&](Element e) {
        auto it = model.lower_bound(e);
        return it == model.end() ? Element(0) : *it;
    };
    // Each step draws a number from 0 to 99 to choose the operation. A branch whose extra
    // condition fails passes the step on: 70 to 73 with an iterator at the end becomes removePrev,
    // and 78 or 79 on an empty set becomes findNext.
    for (int step = 0; step < 100000; ++step) {
        int op = int(rng() % 100);
        int i = int(rng() % Iters);
        Element removed = 0;
        if (op < 40) {
            Element k = key();
            bool fresh = model.insert(k).second;
            EXPECT_EQ(t.add(k), fresh ? k : 0u);
            // On the empty tree the places have nothing behind them, and the first element lands
            // behind each one. Later insertions fall in front of a place's next element, or in
            // front of the end, so the expected values stay.
            if (fresh && model.size() == 1)
                for (Element& n : next)
                    n = k;
        } else if (op < 70) {
            Element k = key();
            bool present = model.count(k) == 1;
            EXPECT_EQ(t.remove(k), present ? k : 0u);
            if (present) removed = k;
        } else if (op < 74 && next[i]) {
            EXPECT_EQ(its[i].removeNext(), next[i]);
            removed = next[i];
        } else if (op < 78) {
            // The expected answer comes from the iterator itself, which is sound because peekPrev
            // was compared with the set at the end of the step before. At the start it is 0 and
            // nothing is removed.
            Element p = its[i].peekPrev();
            EXPECT_EQ(its[i].removePrev(), p);
            removed = p;
        } else if (op < 80 && !model.empty()) {
            Element f = *model.begin(), l = *model.rbegin();
            switch (rng() % 4) {
            case 0: EXPECT_EQ(t.first(), f); break;
            case 1: EXPECT_EQ(t.last(), l); break;
            case 2:
                EXPECT_EQ(t.removeFirst(), f);
                removed = f;
                break;
            default:
                EXPECT_EQ(t.removeLast(), l);
                removed = l;
                break;
            }
        } else if (op < 86) {
            Element k = key();
            Element n = next[i];
            Element got = its[i].findNext(k);
            // The search only goes forward, so it does nothing at the end or when the next element
            // is already larger than k. With 3, 5, 8 and the place before 3, k = 4 answers 0 and
            // leaves 5 next, while k = 5 answers 5 and leaves 8.
            if (!n || n > k) {
                EXPECT_EQ(got, 0u);
            } else {
                EXPECT_EQ(got, model.count(k) ? k : 0u);
                next[i] = model.count(k) ? after(k) : lower(k);
            }
        } else if (op < 92) {
            Element k = key();
            Element n = next[i];
            // An expected next of 0 stands for the end, so the element before the place is then
            // the largest one, or 0 if the set is empty.
            auto b = n ? model.lower_bound(n) : model.end();
            Element before = b == model.begin() ? 0 : *std::prev(b);
            Element got = its[i].findPrev(k);
            if (!before || before < k) {
                EXPECT_EQ(got, 0u);
            } else {
                EXPECT_EQ(got, model.count(k) ? k : 0u);
                // This covers both outcomes: a found key becomes the next element, as the place
                // ends in front of it, and for an absent key it is the next larger one.
                next[i] = lower(k);
            }
        } else if (op < 96) {
            Element n = next[i];
            EXPECT_EQ(its[i].next(), n);
            if (n) next[i] = after(n);
        } else if (op < 99) {
            Element n = next[i];
            auto b = n ? model.lower_bound(n) : model.end();
            Element before = b == model.begin() ? 0 : *std::prev(b);
            EXPECT_EQ(its[i].prev(), before);
            if (before) next[i] = before;
        } else if (rng() % 20 == 0) {
            t.removeAll();
            model.clear();
            std::fill(next.begin(), next.end(), 0);
        }
        if (removed) {
            // Each iterator that had the removed element next now has its successor, not just the
            // one the removal went through.
            for (Element& n : next)
                if (n == removed) n = after(removed);
            model.erase(removed);
        }
        ASSERT_EQ(t.size(), int(model.size())) << step;
        std::vector<Element> got = In_Order(t);
        // The form with both end iterators also compares the lengths, so a missing or surplus
        // element at the end is noticed.
        ASSERT_TRUE(std::equal(got.begin(), got.end(), model.begin(), model.end())) << step;
        bool ok = true;
        Check(t.rootNode(), nullptr, ok);
        // An assertion stops at the first wrong step and prints its number; later steps would only
        // repeat the damage.
        ASSERT_TRUE(ok) << step;
        ASSERT_EQ(t.first(), model.empty() ? 0u : *model.begin());
        ASSERT_EQ(t.last(), model.empty() ? 0u : *model.rbegin());
        for (int k = 0; k < Iters; ++k) {
            ASSERT_EQ(its[k].peekNext(), next[k]) << step;
            auto b = next[k] ? model.lower_bound(next[k]) : model.end();
            // Testing both neighbours fixes the gap completely, since a place is defined by what
            // lies on either side of it.
            ASSERT_EQ(its[k].peekPrev(), b == model.begin() ? 0u : *std::prev(b)) << step;
        }
    }
}

} // namespace

namespace {

TEST(TreeStreams, EveryStreamFormFails) {
    Init_Object_Library();
    TreeBase t;
    t.add(4);
    std::ostringstream out;
    t.storeText(out);
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(out.str(), "");  // nothing written
    StrMap m;
    std::ostringstream out2;
    m.storeText(out2);
    EXPECT_TRUE(out2.bad());
    // This flag is global and the failing store sets it to false, so it is set to true before each
    // use that is to be judged.
    Binary_Ok = true;
    std::stringbuf c;
    t.storeBinary(c);
    EXPECT_FALSE(Binary_Ok);
    EXPECT_EQ(c.str(), "");
    Binary_Ok = true;
    std::istringstream in("TreeBase\n1 1\n4\n");
    // Even with the class name in front, the text yields no object, and the stream goes into the
    // bad state.
    EXPECT_EQ(Read_Object_Text(in), nullptr);
    EXPECT_TRUE(in.bad());
    std::istringstream in2("1 1\n4\n");
    t.readText(in2);
    EXPECT_TRUE(in2.bad());
    // The failed read has emptied the tree all the same: the 4 added at the start is gone.
    EXPECT_EQ(t.size(), 0);
}

} // namespace
