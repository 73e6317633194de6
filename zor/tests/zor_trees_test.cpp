// Selection trees: builders, check states, take-over questions, property take-over, preview.
#include "zor/zor_trees.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "talmurix/viewmodel/tlx_objtree.h"
#include "vemowin/ui.h"
#include "zor/zor_props.h"
#include "zor/zor_selfiles.h"
#include "zor/tests/zor_test_util.h"

namespace {

// Objects 3, 5 and 7 of type 1 ("Flaechenpositionen"). Results list "Ergebnisse":
// kind 2 load cases (type 0) with table 2001 on type 1 and table 2002 only for entries of
// value 5; kind 5 summaries (type 1002) with table 5001 on type 1 and 5002 (class 30);
// kind 6 (type 1003) whose only entry lies in group 9 (no kind). Group 8 of kind 5 holds the
// summary S1, S2 is a summary at top level; LF1 (value 5), LF2 (value 6) and the template "alle" of kind 2.
struct Trees_Fixture : testing::Test {
    Zor_Folders f{"zor_trees"};
    std::string log;
    void SetUp() override {
        f.Program("OBJS0104.PSL",
                  Control_File("0", "3\n1 3 1 1 3 " + N("Pos 3") + "\n1 5 1 1 5 " + N("Pos 5") +
                                        "\n1 7 1 1 0 " + N("Pos sieben") + "\n"));
        f.Program("RES.PSL",
                  N("Ergebnisse") + " " + N("Auswahl") + "\n3\n" +
                      "0 2 1 2 0 " + N("LF") + " " + N("Lastfaelle") + "\n" +
                      "1002 5 21 2 0 " + N("S") + " " + N("Summen") + "\n" +
                      "1003 6 22 1 0 " + N("E") + " " + N("Extreme") + "\n" +
                      "1 2001 2 1 " + N("Tab") + " " + N("T1") + " 0 0 0 0 0 0 0 0 0 0\n" +
                      "1 2002 3 -1 " + N("Tab5") + " " + N("T2") + " 3 5 0 0 0 0 0 0 0 0\n" +
                      "1 5001 2 1 " + N("Summentab") + " " + N("S1") + " 0 0 0 0 0 0 0 0 0 0\n" +
                      "30 5002 4 -1 " + N("Kontur") + " " + N("K") + " 0 0 0 0 0 0 0 0 0 0\n" +
                      "1 6001 2 1 " + N("Extab") + " " + N("E1") + " 0 0 0 0 0 0 0 0 0 0\n" +
                      "0\n" +
                      "4 2\n" +
                      "0 9 33 0 9 " + N("Gruppe 9") + " 0 0\n1 0\n0 4 1 6 4 " + N("Ex 4") + " 0 0\n" +
                      "0 8 33 5 8 " + N("Gruppe 8") + " 0 0\n1 0\n0 51 1 5 1 " + N("S1") + " 0 0\n" +
                      "0 1 1 2 1 " + N("LF1") + " 1 5\n" +
                      "0 2 1 2 2 " + N("LF2") + " 1 6\n" +
                      "0 52 1 5 2 " + N("S2") + " 0 0\n" +
                      "0 0 1 2 0 " + N("alle") + " 0 0\n");
        ASSERT_EQ(Load_Print_Selection(), 1);
        Build_Entry_Tables();
        list = Sel_Results;
        Reset_Selection_States(list);
        Apply_Selection_Defaults(list);
        log = (f.root / "log.txt").string();
        setenv("VEMO_LOG", log.c_str(), 1);
        plat::Message_Reset_Answers();
        boxes = plat::Message_Count();
        Build_Object_Trees(Sel_Control);
        Build_Result_Trees(list);
    }
    void TearDown() override {
        Free_Selection_Trees();
        unsetenv("VEMO_LOG");
        plat::Message_Reset_Answers();
    }
    SelEntry* Entry(const char* name) {
        for (SelEntry* e : list->entries)
            if (!std::strcmp(e->name, name)) return e;
        return nullptr;
    }
    SelResultKind* Kind(int id) { return Find_Result_Kind(list, id); }
    SelTable* Table(int id) {
        for (SelResultKind* k : list->kinds)
            for (SelTable* t : k->tables)
                if (t->tableId == id) return t;
        return nullptr;
    }
    SelEntryTable* Item(const char* entry, int table) { return Find_Entry_Table(Entry(entry), Table(table)); }
    static ObjectTreeNode* Node(ObjectTree* tree, const char* text) {
        ObjectTreeNode* found = nullptr;
        std::pair<const char*, ObjectTreeNode**> d{text, &found};
        Tree_Apply_To_Elements(
            tree, -1, nullptr,
            [](ObjectTreeNode* n, void* p) {
                auto* dd = static_cast<std::pair<const char*, ObjectTreeNode**>*>(p);
                if (!std::strcmp(n->text(), dd->first)) *dd->second = n;
                return 1;
            },
            &d);
        return found;
    }
    // The texts of the node's children, in order.
    static std::vector<std::string> Children(ObjectTree* tree, ObjectTreeNode* node) {
        std::vector<std::string> out;
        std::pair<ObjectTreeNode*, std::vector<std::string>*> d{node, &out};
        Tree_Apply_To_Elements(
            tree, -1, nullptr,
            [](ObjectTreeNode* n, void* p) {
                auto* dd = static_cast<std::pair<ObjectTreeNode*, std::vector<std::string>*>*>(p);
                TreeViewItem* parent = getTreeViewParent(n->item);
                TreeViewData* pd = parent ? getTreeViewItemData(parent) : nullptr;
                ObjectTreeNode* pn = pd ? static_cast<ObjectTreeNode*>(pd->user) : nullptr;
                if (pn == dd->first) dd->second->push_back(n->text());
                return 1;
            },
            &d);
        return out;
    }
    int Questions(const char* text) {
        const std::string l = Zor_Read(log);
        int n = 0;
        for (size_t p = l.find(text); p != std::string::npos; p = l.find(text, p + 1)) ++n;
        return n;
    }
    static void Tick(ObjectTreeNode* n, bool on) { n->view.flags = on ? (n->view.flags | 1) : (n->view.flags & ~1); }
    int Boxes() const { return plat::Message_Count() - boxes; }
    SelResultList* list = nullptr;
    int boxes = 0;
};

TEST_F(Trees_Fixture, ResultsTreeHoldsEntriesUnderGroupsAndHeadings) {
    ObjectTree* t = Results_Tree_Of(list);
    ASSERT_NE(t, nullptr);
    ObjectTreeNode* root = Tree_First_Element(t);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->text(), "Ergebnisse");
    EXPECT_EQ(root->key, -1);
    EXPECT_EQ(root->bits(), 3);
    // Kind 6's only entry lies in group 9: no heading for it; kind 5 keeps its heading for S2.
    EXPECT_EQ(Children(t, root),
              (std::vector<std::string>{"Summen", "9: Gruppe 9", "1: LF1", "2: LF2", "alle"}));
    ObjectTreeNode* heading = Node(t, "Summen");
    EXPECT_EQ(heading->key, 5 + Sel_Tree_Heading_Id);
    EXPECT_EQ(heading->bits(), 0);
    EXPECT_EQ(heading->data, Entry("Summen"));
    EXPECT_EQ(Children(t, heading), (std::vector<std::string>{"8: Gruppe 8", "2: S2"}));
    EXPECT_EQ(Children(t, Node(t, "9: Gruppe 9")), std::vector<std::string>{"4: Ex 4"});
    EXPECT_EQ(Children(t, Node(t, "8: Gruppe 8")), std::vector<std::string>{"1: S1"});
    EXPECT_EQ(Node(t, "9: Gruppe 9")->bits(), 2);
    EXPECT_EQ(Node(t, "1: LF1")->bits(), 0x10);
    EXPECT_EQ(uint32_t(Node(t, "9: Gruppe 9")->key), 9u | Sel_Group_Flag);
    EXPECT_EQ(Node(t, "Summen")->view.kind, 21);
}

TEST_F(Trees_Fixture, TablesAndObjectTrees) {
    ObjectTree* t = Tables_Tree_Of(Kind(2));
    ObjectTreeNode* root = Tree_First_Element(t);
    EXPECT_STREQ(root->text(), "Lastfaelle");
    EXPECT_EQ(Children(t, root), (std::vector<std::string>{"Flaechenpositionen", "Tab5"}));
    ObjectTreeNode* type = Node(t, "Flaechenpositionen");
    EXPECT_EQ(type->key, 1 + Sel_Tree_Heading_Id);
    EXPECT_EQ(type->bits(), 2);
    EXPECT_EQ(Children(t, type), std::vector<std::string>{"Tab"});
    EXPECT_EQ(Node(t, "Tab")->key, 2001);
    // Kind 5's class-30 table has no object type: under the root; its type element is kept.
    EXPECT_EQ(Children(Tables_Tree_Of(Kind(5)), Tree_First_Element(Tables_Tree_Of(Kind(5)))),
              (std::vector<std::string>{"Flaechenpositionen", "Kontur"}));
    ObjectTree* o = Object_Tree_Of(&Sel_Control->types[0]);
    ObjectTreeNode* oroot = Tree_First_Element(o);
    EXPECT_EQ(oroot->key, 1);
    EXPECT_EQ(oroot->bits(), 3);
    EXPECT_EQ(Children(o, oroot), (std::vector<std::string>{"3: Pos 3", "5: Pos 5", "Pos sieben"}));
    EXPECT_EQ(Node(o, "5: Pos 5")->key, 5);
}

TEST_F(Trees_Fixture, EntryStatesBothWays) {
    ObjectTree* t = Results_Tree_Of(list);
    Entry("LF1")->state = 1;
    Entry("LF2")->state = 2;
    Entry("alle")->state = 0;
    Show_Entry_States(t);
    EXPECT_EQ(Node(t, "1: LF1")->bits() & 5, 1);
    EXPECT_EQ(Node(t, "2: LF2")->bits() & 5, 4);
    EXPECT_EQ(Node(t, "alle")->bits() & 5, 0);
    Node(t, "1: LF1")->view.flags &= ~1;
    Node(t, "alle")->view.flags |= 4;
    Node(t, "2: LF2")->view.flags = (Node(t, "2: LF2")->view.flags & ~4) | 1;
    Store_Entry_States(t);
    EXPECT_EQ(Entry("LF1")->state, 0);
    EXPECT_EQ(Entry("alle")->state, 2);
    EXPECT_EQ(Entry("LF2")->state, 1);
}

TEST_F(Trees_Fixture, TableThatDoesNotApplyIsPaleAndStoredUnselected) {
    ObjectTree* t = Tables_Tree_Of(Kind(2));
    Item("LF2", 2002)->selected = 1;
    Item("LF2", 2001)->selected = 0;
    Show_Table_States(list, t, Entry("LF2"));
    EXPECT_EQ(Node(t, "Tab5")->bits() & 9, 8);
    EXPECT_EQ(Node(t, "Tab")->bits() & 9, 0);
    Tick(Node(t, "Tab5"), true);
    Tick(Node(t, "Tab"), true);
    Take_Over_Table_Selection(list, t, Entry("LF2"));
    EXPECT_EQ(Item("LF2", 2002)->selected, 0);
    EXPECT_EQ(Item("LF2", 2001)->selected, 1);
    // For LF1 (value 5) the same table applies and shows its flag.
    Show_Table_States(list, t, Entry("LF1"));
    EXPECT_EQ(Node(t, "Tab5")->bits() & 9, Item("LF1", 2002)->selected > 0 ? 1 : 0);
}

TEST_F(Trees_Fixture, LeavingAPlainLoadCaseOrTheLoadCaseTemplateAsksNothing) {
    ObjectTree* t = Tables_Tree_Of(Kind(2));
    Show_Table_States(list, t, Entry("LF1"));
    Tick(Node(t, "Tab"), false);
    Take_Over_Table_Selection(list, t, Entry("LF1"));
    EXPECT_EQ(Item("LF1", 2001)->selected, 0);
    Tick(Node(t, "Tab"), true);
    // The template of a kind of type 0 takes no question either.
    Take_Over_Table_Selection(list, t, Entry("alle"));
    EXPECT_EQ(Boxes(), 0);
    EXPECT_EQ(Item("alle", 2001)->selected, 1);
    EXPECT_EQ(Item("LF1", 2001)->selected, 0);
}

TEST_F(Trees_Fixture, AutomaticEntryAsksOnlyWhenAnotherEntryDiffers) {
    ObjectTree* t = Tables_Tree_Of(Kind(5));
    SelEntry* a = Entry("Summen");
    for (const char* e : {"Summen", "Gruppe 8", "S1", "S2"}) Item(e, 5001)->selected = 1;
    Show_Table_States(list, t, a);
    // No change: every other entry equals the tree, no question.
    Take_Over_Table_Selection(list, t, a);
    EXPECT_EQ(Boxes(), 0);
    // A change: asked; no changes only the automatic entry.
    Tick(Node(t, "Summentab"), false);
    plat::Message_Push_Answer(0);
    Take_Over_Table_Selection(list, t, a);
    EXPECT_EQ(Questions("Soll die Auswahl der | Auswahl | für alle | Summen | übernommen werden ?"), 1);
    EXPECT_EQ(Item("Summen", 5001)->selected, 0);
    EXPECT_EQ(Item("S1", 5001)->selected, 1);
    EXPECT_EQ(Item("S2", 5001)->selected, 1);
    // Asked again (the others still differ); yes: every entry of the kind takes it.
    plat::Message_Push_Answer(1);
    Take_Over_Table_Selection(list, t, a);
    EXPECT_EQ(Questions("Soll die Auswahl der"), 2);
    EXPECT_EQ(Item("S1", 5001)->selected, 0);
    EXPECT_EQ(Item("S2", 5001)->selected, 0);
}

TEST_F(Trees_Fixture, ObjectQuestionsNameTheEntryInItsGroup) {
    ObjectTree* o = Object_Tree_Of(&Sel_Control->types[0]);
    SelEntry* a = Entry("Summen");
    Show_Object_Choices(list, o, a, Table(5001));
    for (const char* t : {"3: Pos 3", "5: Pos 5", "Pos sieben"}) EXPECT_EQ(Node(o, t)->bits() & 1, 1);
    Tick(Node(o, "5: Pos 5"), false);
    plat::Message_Push_Answer(1);
    Take_Over_Object_Selection(list, o, a, Table(5001));
    EXPECT_EQ(Questions("Soll die Objektauswahl zu | Summentab | für alle | Summen | übernommen werden ?"), 1);
    for (const char* e : {"Summen", "S1", "S2"}) {
        SelEntryTable* item = Item(e, 5001);
        for (const SelObjectChoice& c : item->choices) EXPECT_EQ(c.selected, c.object->number == 5 ? 0 : 1) << e;
    }
    // The text of an entry in a group.
    char text[100];
    Entry_Question_Text(Entry("S1"), text, sizeof text);
    EXPECT_STREQ(text, "S1 (Gruppe 8)");
    Entry_Question_Text(Entry("alle"), text, sizeof text);
    EXPECT_STREQ(text, "Lastfaelle");
    // The group entry asks for its members only, with its own text; no keeps them.
    Tick(Node(o, "3: Pos 3"), false);
    plat::Message_Push_Answer(0);
    Take_Over_Object_Selection(list, o, Entry("Gruppe 8"), Table(5001));
    EXPECT_EQ(Questions("Soll die Objektauswahl zu | Summentab | für alle | Gruppe 8 | übernommen werden ?"), 1);
    EXPECT_EQ(Find_Object_Choice_Number(3, Item("S1", 5001)), true);
}

TEST_F(Trees_Fixture, ObjectTypeElementStoresIntoEveryTableOfTheType) {
    ObjectTree* o = Object_Tree_Of(&Sel_Control->types[0]);
    SelEntry* lf = Entry("LF1");
    Show_Object_Choices(list, o, lf, nullptr);
    Tick(Node(o, "Pos sieben"), false);
    // The only table of type 1 in kind 2 shows the tree, so nothing differs before the change:
    // the question of the plain entry comes, yes stores.
    plat::Message_Push_Answer(1);
    Take_Over_Object_Selection(list, o, lf, nullptr);
    EXPECT_EQ(Questions("Soll die Objektauswahl der | Flaechenpositionen | für alle Tabellen, Grafiken etc. | des Ergebnisses | LF1"), 1);
    EXPECT_FALSE(Find_Object_Choice_Number(7, Item("LF1", 2001)));
    EXPECT_TRUE(Find_Object_Choice_Number(3, Item("LF1", 2001)));
    // No: nothing stored.
    Tick(Node(o, "3: Pos 3"), false);
    plat::Message_Push_Answer(0);
    Take_Over_Object_Selection(list, o, lf, nullptr);
    EXPECT_TRUE(Find_Object_Choice_Number(3, Item("LF1", 2001)));
}

TEST_F(Trees_Fixture, PropertiesTakenOverByScope) {
    SelEntry* a = Entry("Summen");
    SelEntryTable* item = Item("Summen", 5002);
    ASSERT_NE(item->handler, nullptr);
    ASSERT_NE(item->properties, nullptr);
    // Records of their own (not the shared default), so that a copy shows in the others.
    ContourPropsRecord own;
    own.first = 2.5f;
    item->properties = item->handler->copy(nullptr, &own);
    // Scope 1 of an automatic entry: the same table of every entry of the kind.
    ASSERT_EQ(Take_Over_Properties(list, a, item, 1), 1);
    for (const char* e : {"S1", "S2"})
        EXPECT_FLOAT_EQ(static_cast<ContourPropsRecord*>(Item(e, 5002)->properties)->first, 2.5f) << e;
    // Scope 1 of a plain entry: nothing beyond itself.
    SelEntryTable* s2 = Item("S2", 5002);
    own.first = 7.0f;
    s2->handler->copy(s2->properties, &own);
    EXPECT_FLOAT_EQ(static_cast<ContourPropsRecord*>(s2->properties)->first, 7.0f);
    ASSERT_EQ(Take_Over_Properties(list, Entry("S2"), s2, 1), 1);
    EXPECT_FLOAT_EQ(static_cast<ContourPropsRecord*>(Item("S1", 5002)->properties)->first, 2.5f);
    // Scope 3: every item of the list with the same handler.
    ASSERT_EQ(Take_Over_Properties(list, Entry("S2"), s2, 3), 1);
    for (const char* e : {"Summen", "S1", "Gruppe 8"})
        EXPECT_FLOAT_EQ(static_cast<ContourPropsRecord*>(Item(e, 5002)->properties)->first, 7.0f) << e;
    // The table items of another handler are left alone.
    EXPECT_NE(Item("S1", 5001)->handler, s2->handler);
}

TEST_F(Trees_Fixture, PreviewShowsWhatPrints) {
    for (SelEntry* e : list->entries) {
        e->state = 1;
        for (SelEntryTable& i : e->items) i.selected = 0;
    }
    Item("LF1", 2001)->selected = 1;  // all objects chosen
    Item("LF2", 2001)->selected = 1;  // one object chosen
    for (SelObjectChoice& c : Item("LF2", 2001)->choices) c.selected = c.object->number == 5;
    Item("S2", 5001)->selected = 1;  // no object chosen: the table and S2 disappear
    for (SelObjectChoice& c : Item("S2", 5001)->choices) c.selected = 0;
    Item("LF2", 2002)->selected = 1;  // does not apply to LF2
    Entry("alle")->state = 0;
    ObjectTree* p = Build_Selection_Preview(list);
    ObjectTreeNode* root = Tree_First_Element(p);
    EXPECT_EQ(Children(p, root),
              (std::vector<std::string>{"Summen", "Extreme", "9: Gruppe 9", "LF 1: LF1", "LF 2: LF2"}));
    EXPECT_EQ(Children(p, Node(p, "LF 1: LF1")), std::vector<std::string>{"alle Flaechenpositionen: Tab"});
    EXPECT_EQ(Children(p, Node(p, "LF 2: LF2")), std::vector<std::string>{"Flaechenpositionen: Tab"});
    EXPECT_EQ(Children(p, Node(p, "Flaechenpositionen: Tab")), std::vector<std::string>{"5: Pos 5"});
    // Groups stay, even with their entries gone; what leads to nothing has bit 3.
    EXPECT_EQ(Children(p, Node(p, "Summen")), std::vector<std::string>{"S 8: Gruppe 8"});
    EXPECT_TRUE(Children(p, Node(p, "S 8: Gruppe 8")).empty());
    EXPECT_TRUE(Children(p, Node(p, "9: Gruppe 9")).empty());
    EXPECT_EQ(Node(p, "S 8: Gruppe 8")->bits() & 8, 8);
    EXPECT_EQ(Node(p, "Summen")->bits() & 8, 8);
    EXPECT_EQ(Node(p, "LF 2: LF2")->bits() & 0x18, 0);
    EXPECT_EQ(Node(p, "alle Flaechenpositionen: Tab")->bits() & 0x18, 0x10);
    EXPECT_EQ(root->bits() & 8, 0);
    Delete_Object_Tree(p);
    delete p;
}

TEST_F(Trees_Fixture, RebuildReplacesTheTrees) {
    ObjectTree* before = Results_Tree_Of(list);
    Build_Result_Trees(list);
    ObjectTree* after = Results_Tree_Of(list);
    ASSERT_NE(after, nullptr);
    EXPECT_STREQ(Tree_First_Element(after)->text(), "Ergebnisse");
    (void)before;
    // Missing arguments do nothing.
    Show_Table_States(nullptr, nullptr, nullptr);
    Take_Over_Table_Selection(list, nullptr, Entry("LF1"));
    Take_Over_Object_Selection(list, nullptr, Entry("LF1"), nullptr);
    EXPECT_EQ(Take_Over_Properties(list, nullptr, nullptr, 3), 1);
    EXPECT_EQ(Build_Selection_Preview(nullptr), nullptr);
}

}  // namespace
