// Object trees: the group walk with its row callback, list trees, selections and their stamps,
// the tree sheet's context, the picture tables, and a tree over a real system file.
#include "talmurix/viewmodel/tlx_objtree.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/objects/tests/tlx_test_util.h"

namespace {

// The visited objects get their labels from this map; groups named here answer 1, 0, -1.
struct Rows {
    std::map<const Geometric*, std::string> label;
    std::map<const Geometric*, int> bits;
    ObjectTreeNode* forcedParent = nullptr;
    const Geometric* forcedFor = nullptr;
    bool zeroAgain = false;  // answer 0 again after the descent
    int calls = 0;
};

int Row_Maker(ObjectTree*, Geometric* object, void* datum, int previous, TreeBuildContext* out) {
    Rows* r = static_cast<Rows*>(datum);
    if (++r->calls > 1000) return -1;
    auto it = r->label.find(object);
    if (it == r->label.end()) return previous == -1 && object->asGroup() ? 0 : -1;
    const bool group = object->asGroup() && object->asGroup()->size() > 0;
    if (previous == -1) {
        out->outText = it->second.c_str();
        out->outBits = r->bits.count(object) ? r->bits[object] : (group ? Tree_Bit_Folder : Tree_Bit_Leaf);
        out->outKey = 7;
        out->outTag = 3;
        if (object == r->forcedFor) out->outParent = r->forcedParent;
        return 1;
    }
    if (previous == 1 && group) return 0;
    if (previous == 0 && r->zeroAgain) return 0;
    return -1;
}

std::vector<std::string> Texts(ObjectTree* tree) {
    std::vector<std::string> out;
    Tree_Apply_To_Elements(tree, -1, nullptr,
                           [](ObjectTreeNode* n, void* d) {
                               auto* v = static_cast<std::vector<std::string>*>(d);
                               int depth = 0;
                               for (TreeViewItem* p = getTreeViewParent(n->item); p; p = getTreeViewParent(p)) ++depth;
                               v->push_back(std::string(size_t(depth), '.') + n->text());
                               return 1;
                           },
                           &out);
    return out;
}

struct World {
    GeoGroup root, a, b;
    GeoGroup m[3];
    World() {
        for (auto& g : m) a.addMember(&g);
        root.addMember(&a);
        root.addMember(&b);
    }
    ~World() {
        a.clear();
        root.clear();
    }
};

TEST(ObjectTrees, ACallbackAnswering1Then0ThenMinus1PutsTheMembersUnderTheObject) {
    World w;
    Rows r;
    r.label = {{&w.a, "A"}, {&w.b, "B"}, {&w.m[0], "m0"}, {&w.m[1], "m1"}, {&w.m[2], "m2"}};
    ObjectTree* tree = New_Object_Tree("t", "T", &w.root, Row_Maker, &r);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(Texts(tree), (std::vector<std::string>{"A", ".m0", ".m1", ".m2", "B"}));
    ObjectTreeNode* m1 = Tree_Find_Key_Data(tree, 7, &w.m[1], nullptr, -1);
    ASSERT_NE(m1, nullptr);
    EXPECT_EQ(m1->tag, 3);
    EXPECT_EQ(m1->owned, Tree_Bit_Owned);
    EXPECT_EQ(m1->bits() & Tree_Bit_Owned, 0);
    EXPECT_EQ(Tree_First_Element(tree)->data, &w.a);
    Delete_Object_Tree(tree);
    delete tree;
    EXPECT_EQ(New_Object_Tree("t", "T", &w.root, nullptr, &r), nullptr);
}

TEST(ObjectTrees, OutParentWinsOverTheDescentAndRepeatedZeroEndsTheObject) {
    World w;
    Rows r;
    r.label = {{&w.a, "A"}, {&w.b, "B"}, {&w.m[0], "m0"}, {&w.m[1], "m1"}, {&w.m[2], "m2"}};
    ObjectTree* tree = New_Object_Tree("t", "T", &w.b, Row_Maker, &r);  // "B" at the top
    r.forcedParent = Tree_First_Element(tree);
    r.forcedFor = &w.m[2];
    r.zeroAgain = true;
    r.calls = 0;
    ASSERT_TRUE(Tree_Add_Group(tree, nullptr, &w.a, Row_Maker, &r));
    EXPECT_EQ(Texts(tree), (std::vector<std::string>{"B", ".m2", "A", ".m0", ".m1"}));
    EXPECT_LT(r.calls, 20);
    // Removing an element takes its subtree; a foreign node is refused.
    ObjectTreeNode* a = Tree_Find_Key_Data(tree, 7, &w.a, nullptr, -1);
    tree->currentItem = a->item;
    EXPECT_EQ(Tree_Remove_Element(tree, a), 1);
    EXPECT_EQ(tree->currentItem, nullptr);
    EXPECT_EQ(Texts(tree), (std::vector<std::string>{"B", ".m2"}));
    EXPECT_EQ(Tree_Remove_Element(tree, nullptr), 0);
    Delete_Object_Tree(tree);
    delete tree;
}

TEST(ObjectTrees, SelectionsCollectOnlySelectedObjectLeavesAndStampEveryRefresh) {
    World w;
    Rows r;
    r.label = {{&w.a, "A"}, {&w.b, "B"}, {&w.m[0], "m0"}, {&w.m[1], "m1"}, {&w.m[2], "m2"}};
    r.bits[&w.m[1]] = Tree_Bit_Leaf | Tree_Bit_Excluded;
    TreeSelection s{};
    Tree_Selection_Create(&s, "t", "T", &w.root, Row_Maker, &r);
    ASSERT_NE(s.tree, nullptr);
    ASSERT_NE(s.selected, nullptr);
    EXPECT_EQ(s.selected->size(), 0);
    struct Case {
        const Geometric* object;
        int collected;
    } cases[] = {{&w.m[0], 1}, {&w.m[1], 0}, {&w.a, 0}, {&w.b, 1}};
    for (const Case& c : cases) {
        ObjectTreeNode* n = Tree_Find_Key_Data(s.tree, 7, c.object, nullptr, -1);
        ASSERT_NE(n, nullptr);
        setTreeViewSelection(s.tree->view, n->item);
        Tree_Selection_Refresh(&s);
        EXPECT_EQ(n->bits() & Tree_Bit_Selected, Tree_Bit_Selected);
        ASSERT_EQ(s.selected->size(), c.collected) << n->text();
        if (c.collected) {
            EXPECT_EQ(s.selected->memberAt(0), c.object);
        }
    }
    const int32_t before = s.stamp;
    Tree_Selection_Refresh(&s);
    Tree_Selection_Refresh(&s);
    EXPECT_EQ(s.stamp, before + 2);
    TreeSelection t{};
    Tree_Selection_Init(&t, &w.root, s.tree);
    EXPECT_NE(t.stamp, s.stamp);
    Tree_Selection_End(&t);  // not owned: the tree stays
    EXPECT_NE(s.tree->view, nullptr);
    EXPECT_STREQ(Tree_Selection_Name(&s), "t");
    Tree_Selection_End(&s);
    EXPECT_EQ(s.tree, nullptr);
    TreeSelection none{};
    Tree_Selection_Create(&none, "t", "T", &w.root, nullptr, nullptr);
    EXPECT_EQ(none.tree, nullptr);
    EXPECT_GT(none.stamp, s.stamp);
    EXPECT_EQ(Tree_Selection_Sheet(&none, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST(ObjectTrees, ListTreesLabelRowsByTheFlags) {
    ViewSelectionList sub{}, list{};
    Menu_Node_Init(&sub, "Unter", "u", 5, 0, 0);
    Menu_Node_Init(&list, "Liste", "hilfe", 5, 0, 0);
    ViewSelectionListRow ux{}, hidden{}, noShort{}, folder{}, inner{};
    const std::string longText(120, 'x');
    Menu_Item_Init(&ux, "ux", "Verschiebungen", 4, 1, nullptr, nullptr, -1);
    Menu_Item_Init(&hidden, "h", "versteckt", 5, 0, nullptr, nullptr, -1);
    Menu_Item_Init(&noShort, nullptr, "nur lang", 6, 1, nullptr, nullptr, -1);
    Menu_Item_Init(&folder, "", "Ordner", Menu_Id_Sublist, 1, nullptr, &sub, -1);
    Menu_Item_Init(&inner, "i", longText.c_str(), 8, 1, nullptr, nullptr, -1);
    Menu_List_Add(&list, &ux);
    Menu_List_Add(&list, &hidden);
    Menu_List_Add(&list, &noShort);
    Menu_List_Add(&list, &folder);
    Menu_List_Add(&sub, &inner);
    struct Case {
        uint32_t flags;
        std::vector<std::string> texts;
    } cases[] = {
        {0x3000, {"Liste", ".ux \x10 Verschiebungen", ".nur lang", ". \x10 Ordner", "..i \x10 " + std::string(95, 'x')}},
        {0x1000, {"Liste", ".ux", ".", ".", "..i"}},
        {0x2000, {"Liste", ".Verschiebungen", ".nur lang", ".Ordner", ".." + std::string(99, 'x')}},
        {0, {"Liste", ".", ".", ".", ".."}},
    };
    for (const Case& c : cases) {
        ObjectTree* tree = Tree_From_List(&list, c.flags);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(Texts(tree), c.texts) << c.flags;
        EXPECT_STREQ(tree->name, "Liste");
        ObjectTreeNode* f = Tree_Find_Key(tree, Menu_Id_Sublist, nullptr, -1);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->bits(), Tree_Bit_Folder);
        EXPECT_EQ(f->data, &folder);
        EXPECT_EQ(Tree_Find_Key(tree, 4, nullptr, -1)->bits(), Tree_Bit_Leaf);
        EXPECT_EQ(Tree_Find_Key(tree, 5, nullptr, -1), nullptr);
        EXPECT_EQ(Tree_First_Element(tree)->key, -1);
        Delete_Object_Tree(tree);
        delete tree;
    }
}

TEST(ObjectTrees, PictureTablesRefuseNumbersOutsideThemOnBothSides) {
    static const unsigned char bits[2] = {0xF0, 0x0F};
    static const TreeBitmap layer = {8, 2, 1, bits};
    static const TreeBitmap* const layers[3] = {&layer, &layer, &layer};
    static const int32_t palette[3] = {-1, 4, 99};
    static const TreeImageDesc byPalette = {3, palette, nullptr, layers};
    Tree_Image_Register(20, &byPalette);
    EXPECT_EQ(Tree_Image(20), &byPalette);
    EXPECT_EQ(Tree_Image_Slots(20)[0], 0);
    EXPECT_EQ(Tree_Image_Slots(20)[5], 1);
    EXPECT_EQ(Tree_Colour_Map()[5], 4);
    EXPECT_EQ(Tree_Colour_Map()[0], -1);
    static const TreeRGB black = {0, 0, 0};
    static const TreeRGB* const colours[3] = {TREEVIEW_CLEAR_RGB, nullptr, &black};
    static const TreeImageDesc byColour = {3, nullptr, colours, layers};
    Tree_Image_Register(21, &byColour);
    const int c = Nearest_Color_Index(0, 0, 0);
    ASSERT_LE(c, 15);
    EXPECT_EQ(Tree_Image_Slots(21)[c + 1], 2);
    EXPECT_EQ(Tree_Image_Slots(21)[0], 0);
    // Out of range on either side: nothing changes (a negative number wrote before the tables).
    for (int a : {200, 1000, -1, -17}) Tree_Image_Register(a, &byColour);
    EXPECT_EQ(Tree_Image(200), nullptr);
    EXPECT_EQ(Tree_Image(-1), nullptr);
    EXPECT_EQ(Tree_Image(20), &byPalette);
    const int numbers[4] = {5, 250, -1, 7};
    Tree_Image_Set_Kind(3, numbers);
    const int32_t* k = Tree_Kind_Pictures(3);
    EXPECT_EQ((std::vector<int32_t>{k[0], k[1], k[2], k[3]}), (std::vector<int32_t>{5, -1, -1, 7}));
    // Kinds set elsewhere in the process keep what they hold: the refused kinds change nothing.
    const int32_t kind2 = Tree_Kind_Pictures(2)[0], kind4 = Tree_Kind_Pictures(4)[0];
    const int other[4] = {1, 1, 1, 1};
    for (int kind : {79, -1, -100}) Tree_Image_Set_Kind(kind, other);
    EXPECT_EQ(Tree_Kind_Pictures(79), nullptr);
    EXPECT_EQ(Tree_Kind_Pictures(2)[0], kind2);
    EXPECT_EQ(Tree_Kind_Pictures(4)[0], kind4);
    EXPECT_NE(kind2, 1);
    EXPECT_NE(kind4, 1);
    EXPECT_EQ(Tree_Kind_Pictures(3)[0], 5);
}

class TreeSheets : public ScreenTest {};

int changes = 0;
int Count_Change(TreeView*, void* datum) {
    changes += *static_cast<int*>(datum);
    return 0;
}

TEST_F(TreeSheets, TheChangeFunctionIsTheCallsOnlyAcceptedOrCancelled) {
    World w;
    Rows r;
    r.label = {{&w.a, "A"}, {&w.b, "B"}, {&w.m[0], "m0"}, {&w.m[1], "m1"}, {&w.m[2], "m2"}};
    TreeSelection s{};
    Tree_Selection_Create(&s, "t", "T", &w.root, Row_Maker, &r);
    TreeSheetContext* def = Tree_Selection_Default_Context();
    EXPECT_EQ(def->words[0], 0x2C20);
    const intptr_t flags = def->words[0], f20 = def->words[20], f21 = def->words[21];
    // The shared context took its screen from whatever sheet screen the first caller had: the
    // sheet is placed over this test's whole screen, and the context's own place comes back.
    intptr_t place[6];
    std::copy(def->words + 1, def->words + 7, place);
    const intptr_t screen[6] = {0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, (NPIXEL_X - 1) / 2,
                                (NPIXEL_Y - 1) / 2};
    std::copy(screen, screen + 6, def->words + 1);
    // The sheet's tree is at the centre of the screen; its fifth row is "B" (A is open).
    const int cx = int(def->words[5]), cy = int(def->words[6]);
    const int left = cx - 170 + 10, top = cy - 210 + 30;
    const std::string clickB = "press " + std::to_string(left + 60) + " " + std::to_string(top + 1 + 4 * TREEVIEW_ROW + 5) +
                               "\nrelease " + std::to_string(left + 60) + " " +
                               std::to_string(top + 1 + 4 * TREEVIEW_ROW + 5) + "\n";
    int one = 1;
    struct Case {
        std::string ending;
        int result;
    } cases[] = {{"key 13\n", 1}, {"key 27\n", 0}};
    for (const Case& c : cases) {
        changes = 0;
        setTreeViewSelection(s.tree->view, nullptr);
        const int32_t stamp = s.stamp;
        Script(clickB + "mouse " + std::to_string(cx) + " " + std::to_string(cy + 100) + "\n" + c.ending);
        EXPECT_EQ(Tree_Selection_Sheet(&s, nullptr, nullptr, Count_Change, &one), c.result);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(def->words[0], flags);
        EXPECT_EQ(def->words[20], f20);
        EXPECT_EQ(def->words[21], f21);
        // Only an accepted sheet refreshes the selection: "B" is then its one object.
        EXPECT_EQ(s.stamp != stamp, c.result == 1);
        ASSERT_EQ(s.selected->size(), 1);
        EXPECT_EQ(s.selected->memberAt(0), &w.b);
    }
    // A later call without a change function runs none.
    changes = 0;
    Script(clickB + "key 13\n");
    EXPECT_EQ(Tree_Selection_Sheet(&s, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(changes, 0);
    Tree_Selection_End(&s);
    std::copy(place, place + 6, def->words + 1);
}

TEST_F(TreeSheets, TheInfoSheetSetsItsFlagOnlyDuringTheCall) {
    World w;
    Rows r;
    r.label = {{&w.a, "A"}, {&w.b, "B"}};
    ObjectTree* tree = New_Object_Tree("t", "T", &w.root, Row_Maker, &r);
    TreeSheetContext c{};
    c.words[5] = 400, c.words[6] = 300;
    Script("key 27\n");
    EXPECT_FALSE(Tree_Sheet_Info(tree, &c, nullptr));
    EXPECT_EQ(c.words[0], 0);
    EXPECT_FALSE(Tree_Sheet(tree, nullptr, nullptr));
    c.words[0] = 0x1000;
    Script("key 13\n");
    EXPECT_TRUE(Tree_Sheet(tree, &c, nullptr));
    EXPECT_EQ(c.words[0], 0x1000);
    Delete_Object_Tree(tree);
    delete tree;
}

// A tree of every object of the square's real system file, one node per object.
int Every_Object(ObjectTree*, Geometric* object, void* datum, int previous, TreeBuildContext* out) {
    auto* labels = static_cast<std::vector<std::string>*>(datum);
    if (previous == -1) {
        char buffer[64];
        labels->push_back(object->nameInto(buffer, sizeof buffer) ? buffer : "");
        out->outText = labels->back().c_str();
        out->outBits = object->asGroup() ? Tree_Bit_Folder : Tree_Bit_Leaf;
        out->outKey = object->getNumber();
        return 1;
    }
    return previous == 1 && object->asGroup() ? 0 : -1;
}

TEST(ObjectTrees, ATreeOverTheChainsSystemFileHoldsEveryObjectOnce) {
    const std::string dir = Run_Example("square");
    ASSERT_FALSE(dir.empty());
    SystemRead sys = Read_System_Text(File_Text(dir + "/QUADsyst.tlx"));
    ASSERT_TRUE(sys.good);
    Geometric* world = dynamic_cast<Geometric*>(sys.root);
    ASSERT_NE(world, nullptr);
    int objects = 0;
    Walk(world, [&](Geometric*) { ++objects; });
    std::vector<std::string> labels;
    labels.reserve(size_t(objects) + 1);
    ObjectTree* tree = New_Object_Tree("Objekte", "Objekte", world->asGroup(), Every_Object, &labels);
    int nodes = 0;
    Tree_Apply_To_Elements(tree, -1, nullptr, [](ObjectTreeNode*, void* d) { return ++*static_cast<int*>(d), 1; }, &nodes);
    EXPECT_EQ(nodes, objects);
    EXPECT_EQ(Tree_First_Element(tree)->data, world);
    int top = 0;
    Tree_Apply_To_Elements(tree, 0, nullptr, [](ObjectTreeNode*, void* d) { return ++*static_cast<int*>(d), 1; }, &top);
    EXPECT_EQ(top, 1);
    Delete_Object_Tree(tree);
    delete tree;
    delete sys.root;
}

}  // namespace
