// The shell model's "Objekte" and "Linien" trees, on the chain's system files and a small model.
#include "talmurix/shell/tlx_shelltrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "talmurix/shell/tlx_kindworld.h"
#include "talmurix/present/tlx_planeprops.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "vemowin/gfx.h"

namespace {

struct Row {
    std::string text;
    int tag, bits, key;
    void* data;
};

// Every element of the tree in the view's walk order.
std::vector<Row> Rows(ObjectTree* tree) {
    std::vector<Row> rows;
    Tree_Apply_To_Elements(tree, -1, nullptr, [](ObjectTreeNode* n, void* d) {
        static_cast<std::vector<Row>*>(d)->push_back({n->text(), n->tag, n->bits(), n->key, n->data});
        return 1;
    }, &rows);
    return rows;
}

std::vector<std::string> Kind_Nodes(ObjectTree* tree) {
    std::vector<std::string> names;
    for (const Row& r : Rows(tree))
        if (r.key != -1) names.push_back(r.text);
    return names;
}

int Times_Held(GeoGroup* world, Geometric* model) {
    int n = 0;
    for (int32_t i = 0; world && i < world->size(); ++i) n += world->memberAt(i) == model;
    return n;
}

struct Example {
    SystemRead read;
    FEShellView* world = nullptr;
    explicit Example(const char* name, const char* id) {
        // Trees and a hand-over another test left would keep their model: a new run's state.
        Reset_Object_Trees();
        const std::string dir = Run_Example(name);
        if (dir.empty()) return;
        read = Read_System_Text(File_Text(dir + "/" + id + "syst.tlx"));
        world = As<FEShellView>(read.root ? static_cast<Geometric*>(read.root->castTo(&Geometric::descriptor)) : nullptr);
    }
    ~Example() {
        Rebuild_Object_Trees(nullptr);
        delete read.root;
    }
};

const std::string Staebe = "St\x84" "be", Flaechen = "Fl\x84" "chenpositionen";

TEST(ShellTrees, TwoPositionsTreesOnTheChainsSystemFile) {
    Example ex("twopos", "ZWEI");
    ASSERT_NE(ex.world, nullptr);
    Setup_Object_Trees(ex.world);
    ObjectTree* objects = Objects_Tree();
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(Current_Tree_Selection, Objects_Tree_Selection());
    const std::vector<Row> rows = Rows(objects);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].text, "Objekte");
    EXPECT_EQ(rows[0].bits & Tree_Bit_Folder, Tree_Bit_Folder);
    // Kind nodes in their order; no cuts, no punching points: their nodes are gone.
    const int nodes = Count_Of<FEShellNode>(ex.world) - Count_Of<FEShellConstraintNode>(ex.world);
    std::vector<std::string> expected = {Flaechen, Staebe, "Lagerlinien"};
    if (Count_Of<FEShellJoint>(ex.world)) expected.push_back("Gelenklinien");
    if (Count_Of<FEShellConstraintNode>(ex.world)) expected.push_back("Lagerpunkte");
    if (nodes) expected.push_back("Punkte");
    EXPECT_EQ(Kind_Nodes(objects), expected);
    // Every position, beam and line once, as a selected leaf holding its object.
    int positions = 0, beams = 0, lines = 0;
    for (const Row& r : rows) {
        auto* g = static_cast<Geometric*>(r.data);
        if (r.key != -1 || !g || g == ex.world) continue;
        if (g->isKindOf(&FEShellPosition::descriptor)) {
            ++positions;
            EXPECT_EQ(r.tag, 4);
        }
        if (g->isKindOf(&FEShellBeam::descriptor)) {
            ++beams;
            EXPECT_GE(r.tag, 30);
        }
        if (g->isKindOf(&FEShellLine::descriptor)) {
            ++lines;
            EXPECT_EQ(r.tag, 2);
        }
        if (r.tag == 4 || r.tag == 2 || r.tag >= 30) {
            EXPECT_EQ(r.bits & 0x10, 0x10) << r.text;
            EXPECT_EQ(r.text, Object_Tree_Caption(g));
        }
    }
    EXPECT_EQ(positions, Count_Of<FEShellPosition>(ex.world) - Count_Of<FEShellPositionGroup>(ex.world));
    EXPECT_EQ(beams, Count_Of<FEShellBeam>(ex.world));
    EXPECT_GE(beams, 1);
    EXPECT_EQ(lines, Count_Of<FEShellLine>(ex.world));
    // A kind node carries its object-kind world.
    ObjectTreeNode* beamNode = Tree_Find_Key(objects, FEShellBeam::descriptor.number, nullptr, 1);
    ASSERT_NE(beamNode, nullptr);
    EXPECT_EQ(beamNode->data, Object_Kind_Worlds[13]);

    // "Linien": only the line-like objects.
    ObjectTree* lines_tree = Lines_Tree();
    ASSERT_NE(lines_tree, nullptr);
    EXPECT_EQ(Tree_First_Element(lines_tree)->text(), std::string("Linien"));
    EXPECT_EQ(Kind_Nodes(lines_tree), (std::vector<std::string>{Staebe, "Lagerlinien"}));
    for (const Row& r : Rows(lines_tree))
        if (auto* g = static_cast<Geometric*>(r.data); g && r.key == -1 && g != ex.world) {
            EXPECT_TRUE(g->isKindOf(&FEShellBeam::descriptor) || g->isKindOf(&FEShellLine::descriptor)) << r.text;
        }

    // The model was handed to each world once, and a rebuild does not hand it over again.
    for (int k = Object_Kind_First; k <= Object_Kind_Last; ++k) EXPECT_EQ(Times_Held(Object_Kind_Worlds[k], ex.world), 1) << k;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Times_Held(Shell_Line_World(i), ex.world), 1) << i;
    Rebuild_Object_Trees(ex.world);
    EXPECT_EQ(Kind_Nodes(Objects_Tree()), expected);
    for (int k = Object_Kind_First; k <= Object_Kind_Last; ++k) EXPECT_EQ(Times_Held(Object_Kind_Worlds[k], ex.world), 1) << k;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Times_Held(Shell_Line_World(i), ex.world), 1) << i;
}

TEST(ShellTrees, SquarePlateHasNoMembersNode) {
    Example ex("square", "QUAD");
    ASSERT_NE(ex.world, nullptr);
    Setup_Object_Trees(ex.world);
    const std::vector<std::string> kinds = Kind_Nodes(Objects_Tree());
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], Flaechen);
    EXPECT_EQ(kinds[1], "Lagerlinien");
    for (const std::string& k : kinds) EXPECT_NE(k, Staebe);
    EXPECT_EQ(Kind_Nodes(Lines_Tree()), (std::vector<std::string>{"Lagerlinien"}));
}

TEST(ShellTrees, MembersOfAGroupSitUnderItsNodeAndPunchingPointsStartUnselected) {
    Reset_Object_Trees();  // trees another test left would be kept by the set-up below
    auto* world = new FEPlate3DView(1, "Modell");
    auto* chain = new FEShellBeamGroup();
    auto* b1 = new FEShellBeam();
    b1->typeCode = 6, b1->seventhCode = 4;
    auto* b2 = new FEShellBeam();
    b2->typeCode = 3;
    chain->addMember(b1);
    chain->addMember(b2);
    auto* loose = new FEShellBeam();  // type 0, index 0
    auto* dust = new FEShellDustNode();
    world->addMember(chain);
    world->addMember(loose);
    world->addMember(dust);
    PlaneProps plane;
    Current_Plane_Props = &plane;
    Setup_Object_Trees(world);
    EXPECT_EQ(plane.selection, Objects_Tree_Selection());
    ObjectTree* t = Objects_Tree();
    EXPECT_EQ(Kind_Nodes(t), (std::vector<std::string>{Staebe, "Durchstanzpunkte"}));
    ObjectTreeNode* staebe = Tree_Find_Key(t, FEShellBeam::descriptor.number, nullptr, 1);
    ASSERT_NE(staebe, nullptr);
    // Under "Stäbe": the chain (kind 7, not a selected leaf) and the loose beam (kind 30).
    std::vector<ObjectTreeNode*> under, inChain;
    auto collect = [](ObjectTreeNode* n, void* d) { static_cast<std::vector<ObjectTreeNode*>*>(d)->push_back(n); return 1; };
    Tree_Apply_To_Elements(t, 1, staebe, collect, &under);
    std::vector<std::pair<void*, int>> got;
    for (ObjectTreeNode* n : under) got.push_back({n->data, n->tag});
    ObjectTreeNode* chainNode = Tree_Find_Key_Data(t, -1, chain, nullptr, -1);
    ASSERT_NE(chainNode, nullptr);
    EXPECT_EQ(chainNode->tag, 7);
    EXPECT_EQ(chainNode->bits() & 0x11, 0);
    Tree_Apply_To_Elements(t, 1, chainNode, collect, &inChain);
    std::vector<std::pair<void*, int>> chainRows;
    for (ObjectTreeNode* n : inChain)
        if (n != chainNode) chainRows.push_back({n->data, n->tag});
    EXPECT_EQ(chainRows, (std::vector<std::pair<void*, int>>{{b1, 77}, {b2, 78}}));
    ObjectTreeNode* looseNode = Tree_Find_Key_Data(t, -1, loose, nullptr, -1);
    ASSERT_NE(looseNode, nullptr);
    EXPECT_EQ(looseNode->tag, 30);
    EXPECT_EQ(looseNode->bits() & 0x10, 0x10);
    ObjectTreeNode* chainParentProbe = Tree_Find_Key_Data(t, -1, b1, chainNode, -1);
    EXPECT_NE(chainParentProbe, nullptr);  // found below the chain's node
    EXPECT_EQ(Tree_Find_Key_Data(t, -1, b1, looseNode, -1), nullptr);
    ObjectTreeNode* dustNode = Tree_Find_Key_Data(t, -1, dust, nullptr, -1);
    ASSERT_NE(dustNode, nullptr);
    EXPECT_EQ(dustNode->tag, 11);
    // The answers themselves: leaves start selected, punching points not, groups neither.
    for (auto [object, bits] : std::vector<std::pair<Geometric*, int>>{{loose, 17}, {b1, 17}, {dust, 16}, {chain, 0}}) {
        TreeBuildContext c{};
        c.tree = t;
        EXPECT_GT(Objects_Tree_Answer(t, object, nullptr, -1, &c), 0);
        EXPECT_EQ(c.outBits, bits);
        EXPECT_EQ(c.outKey, -1);
    }
    TreeBuildContext c{};
    EXPECT_EQ(Lines_Tree_Answer(t, dust, nullptr, -1, &c), -1);  // not a line
    EXPECT_EQ(Lines_Tree_Answer(t, chain, nullptr, -1, &c), 100);
    EXPECT_EQ(c.outBits, 1);
    ASSERT_NE(Objects_Tree_Selection(), nullptr);
    EXPECT_EQ(Objects_Tree_Selection()->tree, t);
    Rebuild_Object_Trees(nullptr);
    EXPECT_EQ(Objects_Tree(), nullptr);
    EXPECT_EQ(Current_Tree_Selection, nullptr);
    EXPECT_EQ(plane.selection, nullptr);
    EXPECT_TRUE(plane.flags & PlaneProps::selectionPending);
    Current_Plane_Props = nullptr;
    delete world;
}

// Sizes of the eight kind worlds (7 to 14) and the four line worlds, in that order.
std::vector<int32_t> World_Sizes() {
    std::vector<int32_t> sizes;
    for (int k = Object_Kind_First; k <= Object_Kind_Last; ++k)
        sizes.push_back(Object_Kind_Worlds[k] ? Object_Kind_Worlds[k]->size() : -1);
    for (int i = 0; i < 4; ++i) sizes.push_back(Shell_Line_World(i)->size());
    return sizes;
}

// The worlds hold the model of the trees without owning it: a model freed after its trees
// leaves none of them holding it, and the trees of the next model hand that one over; a model
// never handed over leaves the held one in place when it goes.
TEST(ShellTrees, AFreedModelLeavesTheWorldsAndTheNextOneIsHandedOver) {
    Reset_Object_Trees();
    const std::vector<int32_t> none(12, 0), one(12, 1);
    auto* first = new FEShellView(1, "Modell");
    Setup_Object_Trees(first);
    ASSERT_EQ(World_Sizes(), one);
    for (int k = Object_Kind_First; k <= Object_Kind_Last; ++k) EXPECT_EQ(Times_Held(Object_Kind_Worlds[k], first), 1) << k;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Times_Held(Shell_Line_World(i), first), 1) << i;
    Rebuild_Object_Trees(nullptr);
    delete first;
    EXPECT_EQ(World_Sizes(), none);

    auto* second = new FEPlate3DView(2, "Platte");
    Setup_Object_Trees(second);
    EXPECT_EQ(World_Sizes(), one);
    for (int k = Object_Kind_First; k <= Object_Kind_Last; ++k) EXPECT_EQ(Times_Held(Object_Kind_Worlds[k], second), 1) << k;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Times_Held(Shell_Line_World(i), second), 1) << i;
    delete new FEShellView(3, "Andere");  // never handed over
    EXPECT_EQ(World_Sizes(), one);
    for (int k = Object_Kind_First; k <= Object_Kind_Last; ++k) EXPECT_EQ(Times_Held(Object_Kind_Worlds[k], second), 1) << k;
    Rebuild_Object_Trees(nullptr);
    delete second;
    EXPECT_EQ(World_Sizes(), none);
}

TEST(ShellTrees, CaptionsByName) {
    struct Case { int number; const char* name; const char* caption; } cases[] = {
        {12, "   ", "12"}, {12, "", "12"}, {12, nullptr, "12"}, {12, "Rand", "12: Rand"}, {3, " x ", "3:  x "},
    };
    for (const Case& c : cases) {
        FEShellGroup g(c.number, c.name);
        EXPECT_STREQ(Object_Tree_Caption(&g), c.caption) << (c.name ? c.name : "(none)");
    }
}

TEST(ShellTrees, MemberPicturesByDisplayTypeAndIndex) {
    Setup_Object_Trees(nullptr);  // registers the pictures
    struct Case { int type, index, kind; } cases[] = {
        {3, 0, 78}, {0, 20, 30}, {6, 4, 77}, {0, 13, 43}, {7, 2, 32}, {1, 4, 48}, {1, 5, 44},
        {2, 0, 49}, {4, -1, 54}, {4, 13, 67}, {5, 4, 72}, {6, 0, 73}, {8, 0, 78}, {-1, 3, 78},
    };
    for (const Case& c : cases) {
        int kind = -5;
        const int picture = Beam_Tree_Image(c.index, c.type, &kind);
        EXPECT_EQ(kind, c.kind) << c.type << " " << c.index;
        EXPECT_EQ(picture, c.kind);
        EXPECT_EQ(Tree_Kind_Pictures(kind)[0], picture);
        EXPECT_NE(Tree_Image(picture), nullptr);
    }
    EXPECT_EQ(Beam_Tree_Image(0, 0, nullptr), 30);
    const int32_t* k0 = Tree_Kind_Pictures(0);
    EXPECT_EQ(std::vector<int>(k0, k0 + 4), (std::vector<int>{0, 0, 1, 1}));
    for (auto [kind, picture] : std::vector<std::pair<int, int>>{{1, 2}, {11, 12}, {12, 13}, {13, 15}, {14, 16}, {15, 17}})
        EXPECT_EQ(Tree_Kind_Pictures(kind)[3], picture) << kind;
    EXPECT_EQ(Tree_Image(14), nullptr);
}

}  // namespace

// The built-in pictures: their layer colours in layer order as the tree pictures' table gives
// them, 16 x 16 layers that together cover each pixel once, 8, 9 and 10 drawn from the maps
// of 4, 3 and 5.
TEST(ShellTrees, BuiltInPicturesHaveTheirLayerColours) {
    Reset_Object_Trees();  // registered by an earlier test, maybe under another palette
    Setup_Object_Trees(nullptr);
    const int32_t bg = MENUE_CI, Y = YELLOW_CI, G = MGREY_CI, B = BLUE_CI, W = WHITE_CI,
                  K = BLACK_CI;
    const std::vector<int32_t> colours[13] = {
        {bg, Y, W, K},        {bg, Y, W, K},        {bg, W, K},
        {G, bg, -1, W, K},    {G, bg, -1, W, K},    {B, G, bg, -1, W, K},
        {G, bg, -1, K},       {G, bg, -1, W, K},    {G, bg, -1, Y, K},
        {G, bg, -1, Y, K},    {B, G, bg, -1, Y, K}, {B, -1, K},
        {B, bg, -1, K},
    };
    for (int p = 0; p <= 12; ++p) {
        SCOPED_TRACE(p);
        const TreeImageDesc* d = Tree_Image(p);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d, Built_In_Picture(p));
        ASSERT_EQ(d->n, int32_t(colours[p].size()));
        ASSERT_NE(d->palette, nullptr);
        EXPECT_EQ(std::vector<int32_t>(d->palette, d->palette + d->n), colours[p]);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                int in = 0;
                for (int32_t l = 0; l < d->n; ++l) {
                    const TreeBitmap* b = d->layers[l];
                    ASSERT_EQ(b->width, 16);
                    ASSERT_EQ(b->height, 16);
                    in += (b->rows[y * b->bytesPerRow + x / 8] >> (7 - x % 8)) & 1;
                }
                EXPECT_EQ(in, 1) << x << "," << y;
            }
    }
    const int shared[3][2] = {{8, 4}, {9, 3}, {10, 5}};
    for (const auto& s2 : shared)
        for (int32_t l = 0; l < Tree_Image(s2[0])->n; ++l)
            EXPECT_EQ(Tree_Image(s2[0])->layers[l], Tree_Image(s2[1])->layers[l]) << s2[0];
    EXPECT_EQ(Built_In_Picture(13), nullptr);
    EXPECT_EQ(Built_In_Picture(-1), nullptr);
}
