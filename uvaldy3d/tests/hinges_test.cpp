// Hinge entries as the mesh generator writes them: entries between the points of a hinge line
// name no twin (-1) and release nothing; the nodes at the line points get their twins.
#include "fe_test_util.h"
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
    auto put32 = [&](int32_t x) {
        for (int i = 0; i < 4; ++i)
            it.var.push_back(static_cast<unsigned char>(uint32_t(x) >> (8 * i)));
    };
    auto put64 = [&](double d) {
        uint64_t u;
        std::memcpy(&u, &d, 8);
        for (int i = 0; i < 8; ++i)
            it.var.push_back(static_cast<unsigned char>(u >> (8 * i)));
    };
    put32(flags);
    put32(main);
    put32(twin);
    put32(0);
    for (int k = 0; k < 3; ++k)
        put64(a[k]);
    for (int k = 0; k < 3; ++k)
        put64(b[k]);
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
        put_entry(it, 0x3000001 | 1 << 8, 2, 6, a, b); // node 2, first node of the edge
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

} // namespace
