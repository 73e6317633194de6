// Hinge entries as the mesh generator writes them: entries between the points of a hinge line
// name no twin (-1) and release nothing; the nodes at the line points get their twins.
#include "fe_test_util.h"
#include "hinge_entry.h"
#include "hinges.h"

#include <gtest/gtest.h>
#include <vemolib.h>

#include <cstring>
#include <numeric>
#include <vector>

namespace {

struct Item {
    std::vector<int32_t> fixed;
    std::vector<unsigned char> var;
};
std::vector<Item> g_items[7];

void put_entry(Item& it, int32_t flags, int32_t main, int32_t twin, const double* a,
               const double* b) {
    const std::vector<unsigned char> v = fetest::Hinge_Entry(flags, main, twin, a, b);
    it.var.insert(it.var.end(), v.begin(), v.end());
}

int read_item(int group, int n, Hinge_Item* out) {
    if (group < 1 || group > 6 || n < 1 || size_t(n) > g_items[group].size()) return 0;
    const Item& it = g_items[group][size_t(n - 1)];
    out->fixed = it.fixed.data();
    out->nfixed = int32_t(it.fixed.size());
    out->var = it.var.data();
    out->nvar = int32_t(it.var.size());
    return 1;
}
int count_items(int group) {
    return group >= 1 && group <= 6 ? int(g_items[group].size()) : 0;
}

// A shell quadrilateral (nodes 1 2 3 4, indices 0 .. 3) whose edge 2-3 lies on a hinge line
// along y: node 2 at a line point (twin 6), node 3 between two line points (no twin, -1), as the
// generator writes the records; nodes 5 and 6 are the additional nodes of the line points.
struct HingeLine : ::testing::Test {
    int32_t n = 6, iexk[6] = {11, 12, 13, 14, 15, 16}, konn[6] = {0, 1, 2, 3, 4, 5};
    const double a[3] = {0, 1, 0}, b[3] = {-1, 0, 0};
    void SetUp() override {
        for (auto& g : g_items)
            g.clear();
        Item it;
        put_entry(it, 0x3000001 | 1 << 8, 2, 6, a, b);  // node 2, first node of the edge
        put_entry(it, 0x1000001 | 2 << 8, 3, -1, a, b); // node 3, between line points
        it.fixed = {0, 2, 0};
        g_items[1].push_back(it);
        Hinge_Set_Source(read_item, count_items);
    }
    void TearDown() override { Hinge_Set_Source(nullptr, nullptr); }
};

TEST_F(HingeLine, NodeBetweenLinePointsKeepsItsFreedoms) {
    Hinge_Setup(&n, &n, iexk, iexk, konn);
    int32_t nh = 0, nn = 0;
    Hinge_Records(&nh);
    const Hinge_Node* node = Hinge_Nodes(&nn);
    ASSERT_EQ(nh, 1); // the twin of node 2 only
    EXPECT_EQ(node[1].partner, 6);
    EXPECT_EQ(node[1].flags & 0x4, 0x4);
    EXPECT_EQ(node[5].main, 2);
    EXPECT_EQ(node[5].flags & 0x2, 0x2);
    EXPECT_EQ(node[2].partner, 3); // node 3: no twin, no hinge
    EXPECT_EQ(node[2].hinge, -1);
    EXPECT_EQ(Hinge_Node_Active(4, 1), 1);
    EXPECT_EQ(Hinge_Node_Active(4, 2), 0);

    // The shell gets the twin's six freedoms behind its own 24, for node 2 only.
    const int32_t nodes[4] = {0, 1, 2, 3};
    std::vector<int32_t> lm(24), out(48, -1);
    std::iota(lm.begin(), lm.end(), 1);
    int32_t info[4] = {4, 4, 6, 0};
    Gelenk_Einbau_Add_Dofs(info, nodes, lm.data(), out.data());
    ASSERT_EQ(info[3], 30);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(out[24 + k], 5 * 6 + k + 1);

    // The band optimisation adds the one twin to the element's node list.
    int32_t list[8] = {1, 2, 3, 4}, cnt = 4, tinfo[3] = {1, 4, 8};
    Hinge_Element_Twins(tinfo, &cnt, list, nullptr);
    ASSERT_EQ(cnt, 5);
    EXPECT_EQ(list[4], 6);

    // Released: the rotation about the line (y); kept: the other two.
    const Hinge_Record* h = Hinge_Records(&nh);
    EXPECT_DOUBLE_EQ(h->R[6 * 4 + 4], 1.0);
    EXPECT_DOUBLE_EQ(h->P[6 * 4 + 4], 0.0);
    EXPECT_DOUBLE_EQ(h->P[6 * 3 + 3], 1.0);
    EXPECT_DOUBLE_EQ(h->P[6 * 5 + 5], 1.0);
}

TEST_F(HingeLine, EntriesWithoutTwinsOnlyReleaseNothing) {
    g_items[1].clear();
    Item it;
    put_entry(it, 0x1000001, 1, -1, a, b);
    put_entry(it, 0x1000001 | 1 << 8, 2, -1, a, b);
    it.fixed = {0, 2, 0};
    g_items[1].push_back(it);
    Hinge_Setup(&n, &n, iexk, iexk, konn);
    int32_t nh = 0;
    Hinge_Records(&nh);
    EXPECT_EQ(nh, 0);
    const int32_t nodes[4] = {0, 1, 2, 3};
    std::vector<int32_t> lm(24), out(48, -1);
    std::iota(lm.begin(), lm.end(), 1);
    int32_t info[4] = {4, 4, 6, 0};
    Gelenk_Einbau_Add_Dofs(info, nodes, lm.data(), out.data());
    EXPECT_EQ(info[3], 24);
}

// Only -1 means "no twin": a twin of 0, below -1 or beyond the node list is a damaged entry
// and ends the run with the object message.
struct HingeLineDeath : fetest::Component_Folder {};

TEST_F(HingeLineDeath, DamagedTwinEndsTheRun) {
    for (int32_t twin : {0, -2, 7}) {
        SCOPED_TRACE(twin);
        std::remove((dir + "/ABCD.ERF").c_str());
        auto act = [twin] {
            Vemo_Set_Identifier("ABCD");
            int32_t open = 99;
            FEHLE1(&open);
            for (auto& g : g_items)
                g.clear();
            Item it;
            const double a[3] = {0, 1, 0}, b[3] = {-1, 0, 0};
            put_entry(it, 0x1000001, 1, twin, a, b);
            it.fixed = {0, 1, 0};
            g_items[1].push_back(it);
            Hinge_Set_Source(read_item, count_items);
            int32_t n = 6, iexk[6] = {11, 12, 13, 14, 15, 16}, konn[6] = {0, 1, 2, 3, 4, 5};
            Hinge_Setup(&n, &n, iexk, iexk, konn);
        };
        EXPECT_EXIT(act(), ::testing::ExitedWithCode(3), "");
        std::string e = file("ABCD.ERF");
        EXPECT_NE(e.find("#NO      5102 Gelenk-Einbau"), std::string::npos) << e;
    }
}

// A hinge line hinged on both of its sides: the left shell (nodes 1 2 3 4) and the right shell,
// which names the line's nodes 2 and 3 by its own copies 7 and 8 (node list -2, -3: the same
// coordinates and equations); each side has its own twins at the line points, 9 and 10 on the
// left, 11 and 12 on the right. The entries name the main nodes by their numbers 2 and 3.
struct TwoSidedLine : ::testing::Test {
    int32_t n = 12, m = 10;
    int32_t knot[12] = {1, 2, 3, 4, 5, 6, -2, -3, 9, 10, 11, 12};
    int32_t iexk[10] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12}, konn[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const double a[3] = {0, 1, 0}, b[3] = {-1, 0, 0};
    int32_t left[8] = {1, 2, 3, 4}, left_ext[4] = {1, 2, 3, 4};
    int32_t right[8] = {7, 5, 6, 8}, right_ext[4] = {2, 5, 6, 3};
    void SetUp() override {
        for (auto& g : g_items)
            g.clear();
        Item l, r;
        put_entry(l, 0x3000001 | 1 << 8, 2, 9, a, b);
        put_entry(l, 0x1000001 | 2 << 8, 3, 10, a, b);
        l.fixed = {0, 2, 0};
        put_entry(r, 0x3000001 | 0 << 8, 2, 11, a, b);
        put_entry(r, 0x1000001 | 3 << 8, 3, 12, a, b);
        r.fixed = {0, 2, 0};
        g_items[1] = {l, r};
        Hinge_Set_Source(read_item, count_items);
    }
    void TearDown() override { Hinge_Set_Source(nullptr, nullptr); }
    // The band optimisation's pass over the two shells, then the data base's setup.
    void setup() {
        int32_t c1 = 4, c2 = 4, i1[3] = {1, 4, 8}, i2[3] = {2, 4, 8};
        Hinge_Element_Twins(i1, &c1, left, left_ext);
        Hinge_Element_Twins(i2, &c2, right, right_ext);
        ASSERT_EQ(c1, 6);
        ASSERT_EQ(c2, 6);
        EXPECT_EQ(left[4], 9);
        EXPECT_EQ(left[5], 10);
        EXPECT_EQ(right[4], 11);
        EXPECT_EQ(right[5], 12);
        Hinge_Setup(&n, &m, iexk, knot, konn);
    }
};

TEST_F(TwoSidedLine, EachSideTakesItsOwnTwin) {
    setup();
    int32_t nn = 0, nh = 0;
    const Hinge_Node* node = Hinge_Nodes(&nn);
    Hinge_Records(&nh);
    ASSERT_EQ(nn, 12);
    EXPECT_EQ(nh, 4);
    // node (from 1), its twin, the twin's equations (internal number)
    const int32_t pairs[4][3] = {{2, 9, 6}, {3, 10, 7}, {7, 11, 8}, {8, 12, 9}};
    for (const auto& p : pairs) {
        const Hinge_Node& r = node[p[0] - 1];
        EXPECT_EQ(r.partner, p[1]) << p[0];
        EXPECT_EQ(r.extra_internal, p[2]) << p[0];
        EXPECT_EQ(r.flags & 0xc, 0xc) << p[0]; // has a twin, hinged on every side
        EXPECT_EQ(node[p[1] - 1].flags & 0x2, 0x2);
    }
    // The copies keep the main node's own equations.
    EXPECT_EQ(node[6].regular_internal, node[1].regular_internal);

    // The right shell's freedoms: its own 24, then the twins 11 and 12 of its side.
    const int32_t nodes[4] = {6, 4, 5, 7};
    std::vector<int32_t> lm(24), out(48, -1);
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 6; ++k)
            lm[6 * j + k] = node[nodes[j]].regular_internal * 6 + k + 1;
    int32_t info[4] = {4, 4, 6, 0};
    Gelenk_Einbau_Add_Dofs(info, nodes, lm.data(), out.data());
    ASSERT_EQ(info[3], 36);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(out[24 + k], 8 * 6 + k + 1);
        EXPECT_EQ(out[30 + k], 9 * 6 + k + 1);
    }

    // No element keeps the main node's released rotation (about y): a small stiffness holds it;
    // its other freedoms keep the element's stiffness.
    std::vector<double> K(24 * 25 / 2, 0.0), X(36 * 37 / 2, -1.0);
    for (int i = 1; i <= 24; ++i)
        K[size_t(i * (i - 1) / 2 + i - 1)] = 1.0;
    int32_t xinfo[4] = {4, 4, 6, 0};
    Hinge_Expand_Matrix(xinfo, nodes, K.data(), X.data());
    ASSERT_EQ(xinfo[3], 36);
    auto diag = [&](int i) { return X[size_t(i * (i - 1) / 2 + i - 1)]; };
    const double small = 1e-4 * 12.0 / (6.0 * 6.0); // S = 12 (two hinged nodes), 6 blocks
    EXPECT_NEAR(diag(5), small, 1e-15);             // node 7, rotation about y
    EXPECT_NEAR(diag(4), 1.0, 1e-15);               // node 7, rotation about x
    EXPECT_NEAR(diag(24 + 5), 1.0, 1e-15);          // twin 11, rotation about y
    EXPECT_NEAR(diag(24 + 4), small, 1e-15);        // twin 11, a kept freedom
    EXPECT_NEAR(diag(6 + 5), 1.0, 1e-15);           // node 5: no hinge
}

TEST_F(TwoSidedLine, WithoutTheElementListsTheSecondTwinIsRefused) {
    // Without the band optimisation's pass, node 2 would carry two twins: the run must stop.
    EXPECT_EXIT(
        {
            Hinge_Setup(&n, &m, iexk, knot, konn);
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "");
}

// A line spring's coupling element at the point where its line meets a hinged line of the same
// position: the generator lists the position's own nodes first (2, and 3, the position's copy of
// node 1, node list -1) and the line's nodes behind (2, 1); the entries name the line's nodes 2
// and 1, with the twins 5 and 6.
struct SpringAtHingedCorner : ::testing::Test {
    int32_t n = 6, m = 5;
    int32_t knot[6] = {1, 2, -1, 4, 5, 6};
    int32_t iexk[5] = {1, 2, 4, 5, 6}, konn[5] = {0, 1, 2, 3, 4};
    const double a[3] = {1, 0, 0}, b[3] = {0, 1, 0};
    void SetUp() override {
        for (auto& g : g_items)
            g.clear();
        Item c;
        put_entry(c, 0x7000004 | 0 << 8, 2, 5, a, b);
        put_entry(c, 0x9000104 | 1 << 8, 1, 6, a, b);
        c.fixed = {0, 2, 0};
        g_items[6] = {c};
        Hinge_Set_Source(read_item, count_items);
        Hinge_Setup(&n, &m, iexk, knot, konn);
    }
    void TearDown() override { Hinge_Set_Source(nullptr, nullptr); }
};

TEST_F(SpringAtHingedCorner, TheCopyTakesTheTwin) {
    // Position 0: both pairs hold node 2, entry 0 takes twin 5. Position 1: the copy 3 and the
    // line's node 1 differ, the larger (3) takes twin 6. The second pair (2, 1) does not exceed
    // the first (5, 6): no swap. The spring joins the twins 5, 6 to the line's nodes 2, 1.
    int32_t info[3] = {1, 6, 8}, kind = 4, list[4] = {2, 3, 2, 1};
    Hinge_Coupling_Nodes(info, &kind, list);
    EXPECT_EQ(kind, 4);
    const int32_t expected[4] = {5, 6, 2, 1};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(list[k], expected[k]) << k;
}

struct SpringAtHingedCornerDeath : fetest::Component_Folder {};

TEST_F(SpringAtHingedCornerDeath, ANodeThatIsNoCopyEndsTheRun) {
    // Node 4 in the first pair is no copy of the line's node 1 (and neither is 2 where the line's
    // node stands in the second pair): the element and the entries do not agree.
    const int32_t lists[2][4] = {{2, 4, 2, 1}, {2, 3, 2, 4}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l[1] * 10 + l[3]);
        std::remove((dir + "/ABCD.ERF").c_str());
        auto act = [&l] {
            Vemo_Set_Identifier("ABCD");
            int32_t open = 99;
            FEHLE1(&open);
            for (auto& g : g_items)
                g.clear();
            Item c;
            const double a[3] = {1, 0, 0}, b[3] = {0, 1, 0};
            put_entry(c, 0x7000004 | 0 << 8, 2, 5, a, b);
            put_entry(c, 0x9000104 | 1 << 8, 1, 6, a, b);
            c.fixed = {0, 2, 0};
            g_items[6] = {c};
            Hinge_Set_Source(read_item, count_items);
            int32_t n = 6, m = 5, knot[6] = {1, 2, -1, 4, 5, 6};
            int32_t iexk[5] = {1, 2, 4, 5, 6}, konn[5] = {0, 1, 2, 3, 4};
            Hinge_Setup(&n, &m, iexk, knot, konn);
            int32_t info[3] = {1, 6, 8}, kind = 4, list[4] = {l[0], l[1], l[2], l[3]};
            Hinge_Coupling_Nodes(info, &kind, list);
            std::exit(0);
        };
        EXPECT_EXIT(act(), ::testing::ExitedWithCode(3), "");
        std::string e = file("ABCD.ERF");
        EXPECT_NE(e.find("#NO      5102 Gelenk-Einbau"), std::string::npos) << e;
    }
}

} // namespace
