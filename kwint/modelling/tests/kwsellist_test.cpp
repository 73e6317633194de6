#include "kwint/modelling/kwsellist.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwtree.h"
#include "kwint/geometry/kwline.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwlloadpick.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwploadview.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/loads/tests/view_fixture.h"

namespace {

class SelectionListTest : public LoadViewTest {
  protected:
    std::vector<Model_Line*> lines;
    void SetUp() override {
        LoadViewTest::SetUp();
        Free_All_Selection_Lists();
        Set_Selection_List_Click(2, 1);
        Square();
        Number();
        Display().s[Disp_Select_Lines] = 1;
        for (Model_Line* l = First_Line(); l; l = l->next)
            lines.push_back(l);
        ASSERT_EQ(lines.size(), 4u);
    }
    void TearDown() override {
        Free_All_Selection_Lists();
        Set_Selection_List_Click(2, 1);
        LoadViewTest::TearDown();
    }
    std::string Written() {
        return Text_Of([](FILE* f) { Write_SellectionLists(f); });
    }
    // Reads the text as a model file holding it.
    void Read_Text(const std::string& text) {
        FILE* f = std::fopen("lists.txt", "wb");
        std::fputs(text.c_str(), f);
        std::fclose(f);
        f = std::fopen("lists.txt", "rb");
        Read_SellectionLists(f);
        std::fclose(f);
    }
    static std::vector<std::string> Lines_Of(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line))
            out.push_back(line);
        return out;
    }
    static int Tokens(const std::string& line) {
        std::istringstream in(line);
        std::string t;
        int n = 0;
        while (in >> t)
            ++n;
        return n;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> n;
        for (Selection_List* l = First_Selection_List(); l; l = l->next)
            n.push_back(l->name);
        return n;
    }
    Selection_List* Lists(int n) {
        Selection_List* first = nullptr;
        for (int k = 0; k < n; ++k) {
            Selection_List* l = New_Selection_List();
            std::snprintf(l->name, sizeof l->name, "L%d", k + 1);
            if (!first) first = l;
        }
        return first;
    }
    Selection_List* Nth(int n) {
        Selection_List* l = First_Selection_List();
        while (l && n-- > 0)
            l = l->next;
        return l;
    }
};

// 45 entries of a kind: lines of 21, 20 and 4 entries, read back unchanged, for a kind with its
// objects (lines) and one whose references a plate class keeps as read (frame beam loads); the 11th
// count too.
TEST_F(SelectionListTest, FortyFiveEntriesWrapAndReadBackUnchanged) {
    std::string text = "\nSELLECTIONLISTS 1\n1 \xAE" "Decke\xAF 45 0 0 0 0 0 0 0 45 0 7\n";
    for (int part : {0, 1}) {
        for (int k = 0; k < 45; ++k) {
            text += " " + std::to_string(part == 0 ? k % 4 + 1 : 100 + k);
            if (k > 0 && k % 20 == 0) text += "\n";
        }
        text += "\n";
    }
    text += "0\n";
    Read_Text(text);
    ASSERT_EQ(Selection_List_Count(), 1);
    Selection_List* l = First_Selection_List();
    EXPECT_STREQ(l->name, "Decke");
    EXPECT_EQ(l->counts[10], 7);
    for (int k = 0; k < 45; ++k)
        EXPECT_EQ(static_cast<Model_Line*>(l->entries[0][k]), lines[size_t(k % 4)]);
    EXPECT_EQ(Written(), text);
    const std::vector<std::string> rows = Lines_Of(text);
    ASSERT_EQ(rows.size(), 10u);
    for (int r : {3, 6}) EXPECT_EQ(Tokens(rows[size_t(r)]), 21);
    for (int r : {4, 7}) EXPECT_EQ(Tokens(rows[size_t(r)]), 20);
    for (int r : {5, 8}) EXPECT_EQ(Tokens(rows[size_t(r)]), 4);
}

// Positions and points by external number: a position that exists and one that does not (read
// as an empty entry, written 0), a point of the square.
TEST_F(SelectionListTest, PositionsAndPointsByExternalNumber) {
    Model_Area* position = First_Area();
    ASSERT_NE(position, nullptr);
    Model_Point* corner = lines[0]->start;
    const std::string text = "\nSELLECTIONLISTS 1\n1 \xAE" "P\xAF 0 1 2 0 0 0 0 0 0 0 0\n " +
                             std::to_string(corner->number) + "\n " +
                             std::to_string(position->ext_number) + " 77\n0\n";
    Read_Text(text);
    ASSERT_EQ(Selection_List_Count(), 1);
    Selection_List* l = First_Selection_List();
    EXPECT_EQ(l->entries[1][0], corner);
    EXPECT_EQ(l->entries[2][0], position);
    EXPECT_EQ(l->entries[2][1], nullptr);
    const std::string back = "\nSELLECTIONLISTS 1\n1 \xAE" "P\xAF 0 1 2 0 0 0 0 0 0 0 0\n " +
                             std::to_string(corner->number) + "\n " +
                             std::to_string(position->ext_number) + " 0\n0\n";
    EXPECT_EQ(Written(), back);
}

// Support displacements by their place in the list (-1 for none): the second record, a place
// beyond the list (empty, written -1), and a record deleted since (written -1).
TEST_F(SelectionListTest, DisplacementsByTheirPlace) {
    Support_Displacement* first = New_Support_Displacement();
    Support_Displacement* second = New_Support_Displacement();
    ASSERT_EQ(First_Support_Displacement(), first);
    Read_Text("\nSELLECTIONLISTS 1\n1 \xAE" "S\xAF 0 0 0 0 0 0 0 3 0 0 0\n 1 5 0\n0\n");
    ASSERT_EQ(Selection_List_Count(), 1);
    Selection_List* l = First_Selection_List();
    EXPECT_EQ(l->entries[7][0], second);
    EXPECT_EQ(l->entries[7][1], nullptr);
    EXPECT_EQ(l->entries[7][2], first);
    Delete_Support_Displacement(first);
    EXPECT_EQ(Written(), "\nSELLECTIONLISTS 1\n1 \xAE" "S\xAF 0 0 0 0 0 0 0 3 0 0 0\n 0 -1 -1\n0\n");
    Delete_Support_Displacement(second);
}

// Line loads and point loads by their place in their lists: the selected ones stored, written,
// read back into the same records and selected again by a click; a record deleted since is
// written -1. In the frame classes the line-load kind holds beam loads.
TEST_F(SelectionListTest, LineAndPointLoadsByTheirPlace) {
    Line_Load* before = New_Line_Load(); // place 0, not in the list
    before->line = lines[1];
    Line_Load* line_load = New_Line_Load();
    line_load->line = lines[0];
    line_load->start[2] = line_load->end[2] = 4;
    Set_Line_Load_Flags(line_load);
    Point_Load* point_load = New_Point_Load();
    point_load->point = Point_At(2, 2);
    point_load->value[2] = 10;
    Set_Point_Load_Flags(point_load);
    Line_Load* ll[1] = {line_load};
    Point_Load* pl[1] = {point_load};
    Apply_Line_Load_Members(1, ll, 1);
    Apply_Selection_List_Point_Loads(1, pl, 1);
    ASSERT_EQ(Count_Selected_Line_Loads(), 1);
    ASSERT_EQ(Count_Selected_Point_Loads(), 1);
    Selection_List* list = Store_Selection_As_List("Lasten");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->counts[5], 1);
    EXPECT_EQ(list->counts[6], 1);
    LoadViewTest::Free_Selection();
    Deselect_Line_Load_Entries(line_load);
    Deselect_Point_Load_Entries(point_load);
    Add_Selected_Line_Load_Entries(-1);
    Add_Selected_Point_Load_Entries(-1);
    const std::string text =
        "\nSELLECTIONLISTS 1\n1 \xAE" "Lasten\xAF 0 0 0 0 0 1 1 0 0 0 0\n 1\n 0\n0\n";
    EXPECT_EQ(Written(), text);
    Free_All_Selection_Lists();
    Read_Text(text);
    ASSERT_EQ(Selection_List_Count(), 1);
    Selection_List* read = First_Selection_List();
    EXPECT_EQ(read->entries[5][0], line_load);
    EXPECT_EQ(read->entries[6][0], point_load);
    Apply_Selection_List(read);
    EXPECT_NE(line_load->selection[2], nullptr);
    EXPECT_NE(point_load->selection[2], nullptr);
    EXPECT_EQ(Count_Selected_Line_Loads(), 1);
    EXPECT_EQ(Count_Selected_Point_Loads(), 1);
    Apply_Selection_List(read);
    EXPECT_EQ(line_load->selection[2], nullptr);
    EXPECT_EQ(point_load->selection[2], nullptr);
    EXPECT_EQ(Count_Selected_Line_Loads() + Count_Selected_Point_Loads(), 0);
    Delete_Line_Load(before);
    Free_Point_Load(point_load);
    EXPECT_EQ(Written(), "\nSELLECTIONLISTS 1\n1 \xAE" "Lasten\xAF 0 0 0 0 0 1 1 0 0 0 0\n 0\n -1\n0\n");

    Free_All_Selection_Lists();
    Application(121);
    const std::string frame =
        "\nSELLECTIONLISTS 1\n1 \xAE" "Ring\xAF 0 0 0 0 0 2 0 0 0 0 0\n 3 7\n0\n";
    Read_Text(frame);
    ASSERT_EQ(Selection_List_Count(), 1);
    // The shell class keeps beam loads in the line-load kind: positions 3 and 7 of an empty
    // beam-load list name no record, and are written -1.
    ASSERT_NE(First_Selection_List()->entries[5], nullptr);
    EXPECT_EQ(First_Selection_List()->entries[5][0], nullptr);
    EXPECT_EQ(First_Selection_List()->entries[5][1], nullptr);
    EXPECT_EQ(Written(), "\nSELLECTIONLISTS 1\n1 \xAE" "Ring\xAF 0 0 0 0 0 2 0 0 0 0 0\n -1 -1\n0\n");
    Apply_Selection_List(First_Selection_List());
    EXPECT_EQ(Count_Selected_Line_Loads(), 0);
}

// A deleted line is written 0; read again, its entry is empty, and applying the list passes it
// over while the others are selected.
TEST_F(SelectionListTest, DeletedLineIsWrittenZeroAndPassedOver) {
    // A line of its own beside the plate (the plate's edges belong to its position).
    Model_Line* loose = Create_Line_Between_Points(Create_Point(6, 0, 0), Create_Point(8, 0, 0));
    for (Model_Line* l : {lines[0], loose})
        Select_Object(Line_Pick_Kind(), l);
    Selection_List* list = Store_Selection_As_List("  zwei Linien  ");
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->name, "zwei Linien");
    ASSERT_EQ(list->counts[0], 2);
    LoadViewTest::Free_Selection();
    Delete_Line(loose);
    const std::string text = Written();
    EXPECT_EQ(text, "\nSELLECTIONLISTS 1\n1 \xAE" "zwei Linien\xAF 2 0 0 0 0 0 0 0 0 0 0\n 1 0\n0\n");
    Free_All_Selection_Lists();
    Read_Text(text);
    ASSERT_EQ(Selection_List_Count(), 1);
    Selection_List* read = First_Selection_List();
    ASSERT_EQ(read->counts[0], 2);
    EXPECT_EQ(read->entries[0][0], lines[0]);
    EXPECT_EQ(read->entries[0][1], nullptr);
    Apply_Selection_List(read);
    EXPECT_NE(lines[0]->selection, nullptr);
    EXPECT_EQ(Written(), text);
}

// The model file holds the section after SYSTEM_OLIPROPS; read back, the list names the same
// line.
TEST_F(SelectionListTest, TheModelFileCarriesTheLists) {
    Select_Object(Line_Pick_Kind(), lines[3]);
    Store_Selection_As_List("Rand");
    LoadViewTest::Free_Selection();
    FILE* f = std::fopen("model.KWD", "wb+");
    ASSERT_EQ(Write_Data_to_File(f), 1);
    std::fclose(f);
    const std::string text = Geo_Read_Text("model.KWD");
    const size_t oli = text.find("\nSYSTEM_OLIPROPS"), lists = text.find("\nSELLECTIONLISTS 1\n");
    ASSERT_NE(lists, std::string::npos);
    EXPECT_LT(oli, lists);
    const std::string section = "\nSELLECTIONLISTS 1\n1 \xAE" "Rand\xAF 1 0 0 0 0 0 0 0 0 0 0\n 4\n0\n";
    EXPECT_EQ(text.substr(lists, section.size()), section);
    Free_All_Selection_Lists();
    f = std::fopen("model.KWD", "rb");
    Read_SellectionLists(f);
    std::fclose(f);
    ASSERT_EQ(Selection_List_Count(), 1);
    EXPECT_EQ(First_Selection_List()->entries[0][0], lines[3]);
}

// A group's list of the same name: the selected lines only, or the selected positions only.
TEST_F(SelectionListTest, AListFromTheSelectionOfOneKind) {
    Select_Object(Line_Pick_Kind(), lines[0]);
    Select_Object(Line_Pick_Kind(), lines[1]);
    Selection_List* l = Create_Selection_List_From_Selection(
        "  Stabzug mit einem sehr langen Namen, der nicht in die Liste passt", 1);
    ASSERT_NE(l, nullptr);
    EXPECT_STREQ(l->name, "Stabzug mit einem sehr langen Namen, de"); // cut, then trimmed
    EXPECT_EQ(l->counts[0], 2);
    EXPECT_EQ(l->counts[2], 0);
    Selection_List* p = Create_Selection_List_From_Selection("Decke", 0);
    EXPECT_EQ(p->counts[0], 0);
    EXPECT_EQ(p->counts[2], 0); // no position selected
}

// "listenweise": two clicks select, then deselect; "objektweise": each click inverts each object;
// modes 1 and 3 always select and always deselect.
TEST_F(SelectionListTest, ClickModes) {
    Select_Object(Line_Pick_Kind(), lines[0]);
    Select_Object(Line_Pick_Kind(), lines[1]);
    Selection_List* list = Store_Selection_As_List("a");
    LoadViewTest::Free_Selection();
    Select_Object(Line_Pick_Kind(), lines[1]); // one in, one out
    auto state = [&] { return std::vector<bool>{lines[0]->selection != nullptr, lines[1]->selection != nullptr}; };
    Apply_Selection_List(list);
    EXPECT_EQ(state(), (std::vector<bool>{true, true}));
    EXPECT_EQ(list->mark, 1);
    Apply_Selection_List(list);
    EXPECT_EQ(state(), (std::vector<bool>{false, false}));
    EXPECT_EQ(list->mark, 0);
    Select_Object(Line_Pick_Kind(), lines[1]);
    Set_Selection_List_Click(2, 2);
    Apply_Selection_List(list);
    EXPECT_EQ(state(), (std::vector<bool>{true, false}));
    Apply_Selection_List(list);
    EXPECT_EQ(state(), (std::vector<bool>{false, true}));
    EXPECT_EQ(list->mark, 0);
    Set_Selection_List_Click(1, 0);
    Apply_Selection_List(list);
    Apply_Selection_List(list);
    EXPECT_EQ(state(), (std::vector<bool>{true, true}));
    Set_Selection_List_Click(3, 0);
    Apply_Selection_List(list);
    EXPECT_EQ(state(), (std::vector<bool>{false, false}));
    EXPECT_EQ(lines[2]->selection, nullptr);
}

// The lists' items in the model tree: one per list with its name; a plain click on an item
// ("listenweise") selects the list's lines, the second click deselects them.
TEST_F(SelectionListTest, TreeItemsApplyTheirLists) {
    Select_Object(Line_Pick_Kind(), lines[2]);
    Selection_List* list = Store_Selection_As_List("Rand");
    Store_Selection_As_List("zweite");
    LoadViewTest::Free_Selection();
    Build_Model_Tree();
    TreeViewItem* folder = Model_Tree_Folder(Tree_Selection_Lists);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 2);
    ASSERT_NE(list->tree_item, nullptr);
    EXPECT_STREQ(getTreeViewItemData(list->tree_item)->text, "Rand");
    Handle_Tree_Check(list->tree_item, 1);
    EXPECT_NE(lines[2]->selection, nullptr);
    Handle_Tree_Check(list->tree_item, 1);
    EXPECT_EQ(lines[2]->selection, nullptr);
    Free_Selection_List(list);
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 1);
    Deactivate_Model_Tree();
}

// Line selection switched off: the list passes its lines over.
TEST_F(SelectionListTest, UnselectableLinesArePassedOver) {
    Select_Object(Line_Pick_Kind(), lines[3]);
    Selection_List* list = Store_Selection_As_List("a");
    LoadViewTest::Free_Selection();
    Display().s[Disp_Select_Lines] = 0;
    Apply_Selection_List(list);
    EXPECT_EQ(lines[3]->selection, nullptr);
}

// The sort buttons: n = min(lists / 3, 6) for the jumps, stopping at either end.
TEST_F(SelectionListTest, SortButtons) {
    Lists(2);
    Move_Selection_List(5, Nth(0));
    EXPECT_EQ(Names(), (std::vector<std::string>{"L1", "L2"}));
    Move_Selection_List(4, Nth(0));
    EXPECT_EQ(Names(), (std::vector<std::string>{"L2", "L1"}));
    Free_All_Selection_Lists();
    Lists(9);
    struct Case {
        int code, from;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {5, 0, {"L2", "L3", "L4", "L1", "L5", "L6", "L7", "L8", "L9"}},
        {2, 3, {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9"}},
        {6, 1, {"L1", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L2"}},
        {1, 8, {"L2", "L1", "L3", "L4", "L5", "L6", "L7", "L8", "L9"}},
        {3, 1, {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9"}},
        {3, 0, {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9"}},
        {5, 7, {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L9", "L8"}},
        {2, 1, {"L2", "L1", "L3", "L4", "L5", "L6", "L7", "L9", "L8"}},
        {4, 8, {"L2", "L1", "L3", "L4", "L5", "L6", "L7", "L9", "L8"}},
    };
    for (const Case& c : cases) {
        Move_Selection_List(c.code, Nth(c.from));
        EXPECT_EQ(Names(), c.names) << "code " << c.code << " from " << c.from;
    }
    // The links stay sound both ways.
    int n = 0;
    for (Selection_List* l = First_Selection_List(); l; l = l->next, ++n) {
        if (l->next) {
            EXPECT_EQ(l->next->prev, l);
        }
    }
    EXPECT_EQ(n, 9);
}

// The delete link: the next list becomes current, for the last one the list before it.
TEST_F(SelectionListTest, DeletingTheLastListMakesThePreviousCurrent) {
    Lists(3);
    Selection_List* current = Delete_Current_Selection_List(Nth(2));
    ASSERT_NE(current, nullptr);
    EXPECT_STREQ(current->name, "L2");
    current = Delete_Current_Selection_List(Nth(0));
    EXPECT_STREQ(current->name, "L2");
    EXPECT_EQ(Delete_Current_Selection_List(current), nullptr);
    EXPECT_EQ(Selection_List_Count(), 0);
    EXPECT_EQ(First_Selection_List(), nullptr);
}

// A file without the section leaves the lists; an empty name is kept; a long one is cut to 41
// characters; a count that fails to scan ends the section without a list.
TEST_F(SelectionListTest, ReaderEdges) {
    Lists(1);
    Read_Text("\nSYSTEM_OLIPROPS\n 1\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"L1"}));
    Free_All_Selection_Lists();
    const std::string long_name(50, 'x');
    Read_Text("\nSELLECTIONLISTS 1\n1 \xAE\xAF 0 0 0 0 0 0 0 0 0 0 0\n1 \xAE" + long_name +
              "\xAF 0 0 0 0 0 0 0 0 0 0 0\n1 \xAE" "kaputt\xAF 1 x\n0\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"", std::string(41, 'x')}));
    EXPECT_EQ(Written(), "\nSELLECTIONLISTS 1\n1 \xAE\xAF 0 0 0 0 0 0 0 0 0 0 0\n1 \xAE" +
                             std::string(41, 'x') + "\xAF 0 0 0 0 0 0 0 0 0 0 0\n0\n");
}

std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "press " + at + "release " + at;
}

// The sheet "Auswahllisten bearbeiten" (639 x 407, centred): the sort strip at its left edge,
// the names area from (32, 36), the details area from (242, 36).
struct Edit_Sheet_Spots {
    int x0 = NPIXEL_X / 2 - 319, y0 = NPIXEL_Y / 2 - 203;
    int nx = x0 + 32, ny = y0 + 36, dx = x0 + 242, dy = y0 + 36;
    std::string Sort(int code) const {
        static const int offsets[6] = {0, 21, 42, 121, 142, 163};
        return Click(x0 + 15, y0 + 47 + offsets[code - 1]);
    }
    std::string Row(int k) const { return Click(nx + 60, ny + 14 + 20 * k); }
    std::string Delete_Link() const { return Click(dx + 20, dy + 40); }
};

class SelectionListSheets : public SelectionListTest {
  protected:
    void With_Frames() {
        std::filesystem::create_directory(dir + "/frames");
        setenv("VEMO_PNG_DIR", (dir + "/frames").c_str(), 1);
        setenv("VEMO_PNG_EVERY", "1", 1);
    }
    void TearDown() override {
        unsetenv("VEMO_PNG_EVERY");
        unsetenv("VEMO_PNG_DIR");
        SelectionListTest::TearDown();
    }
    // Most pixels of the colour inside the rectangle in any frame presented.
    int Most_Pixels_Of(uint32_t rgb, int x0, int y0, int x1, int y1) {
        int most = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir + "/frames")) {
            if (e.path().filename().string().rfind("frame_", 0) != 0) continue;
            const Snapshot f(e.path().string(), Snapshot::ReadPng{});
            if (f.Ok()) most = std::max(most, f.Count(rgb, x0, y0, x1, y1));
        }
        return most;
    }
};

// "Sprung nach unten" does nothing with two lists and moves the current list three places
// with nine; a row's click makes its list current for the next button.
TEST_F(SelectionListSheets, TheSortStripMovesTheCurrentList) {
    const Edit_Sheet_Spots s;
    Lists(2);
    Script("sheet Auswahllisten bearbeiten\n" + s.Sort(5) + "click \"OK\"\n");
    Edit_Selection_Lists(Nth(0));
    EXPECT_EQ(Names(), (std::vector<std::string>{"L1", "L2"})) << Log();
    Free_All_Selection_Lists();
    Lists(9);
    Script("sheet Auswahllisten bearbeiten\n" + s.Sort(5) + s.Row(8) + s.Sort(1) +
           "click \"OK\"\n");
    Edit_Selection_Lists(Nth(0));
    EXPECT_EQ(Names(), (std::vector<std::string>{"L9", "L2", "L3", "L4", "L1", "L5", "L6", "L7",
                                                 "L8"}))
        << Log();
}

// The delete link of the last list frees it at once and makes the list before it current: its
// row is filled (160, 224, 128); the link is drawn in blue (50, 50, 255).
TEST_F(SelectionListSheets, DeletingTheLastListInTheSheet) {
    const Edit_Sheet_Spots s;
    Lists(3);
    With_Frames();
    Script("sheet Auswahllisten bearbeiten\n" + s.Delete_Link() + "sleep 50\nclick \"OK\"\n");
    Edit_Selection_Lists(Nth(2));
    EXPECT_EQ(Names(), (std::vector<std::string>{"L1", "L2"})) << Log();
    // The second row (of L2) filled, the first not.
    EXPECT_GT(Most_Pixels_Of(0xA0E080u, s.nx + 5, s.ny + 24, s.nx + 185, s.ny + 43), 2000);
    EXPECT_EQ(Most_Pixels_Of(0xA0E080u, s.nx + 5, s.ny + 4, s.nx + 185, s.ny + 22), 0);
    EXPECT_GT(Most_Pixels_Of(0x3232FFu, s.dx, s.dy + 30, s.dx + 200, s.dy + 48), 50);
}

// "Auswahlliste erzeugen": OK stores the selection under the preset name, cancel makes nothing.
TEST_F(SelectionListSheets, TheCreationSheetStoresTheSelection) {
    Select_Object(Line_Pick_Kind(), lines[1]);
    Script("sheet Auswahlliste erzeugen\nclick \"Abbrechen\"\n");
    Create_Selection_List();
    EXPECT_EQ(Selection_List_Count(), 0);
    Script("sheet Auswahlliste erzeugen\nclick \"OK\"\n");
    Create_Selection_List();
    ASSERT_EQ(Selection_List_Count(), 1) << Log();
    Selection_List* l = First_Selection_List();
    EXPECT_STREQ(l->name, "neue Auswahlliste");
    ASSERT_EQ(l->counts[0], 1);
    EXPECT_EQ(l->entries[0][0], lines[1]);
}

// "Eigenschaften der Auswahllisten" through the layout check while it waits, with the unit's pair
// active: every choice dot is shown whole, none cut or hidden by the area's left edge.
TEST_F(SelectionListSheets, ThePropertiesSheetShowsItsChoiceDotsWhole) {
    const Cut_Marks m = Cut_Choice_Marks([&] {
        Script("sheet Eigenschaften der Auswahllisten\nclick \"umschalten (ausw\xC3\xA4hlen/abw\xC3\xA4hlen)\"\n"
               "sleep 100\nclick \"Abbrechen\"\n");
        Edit_Selection_List_Props();
    }, {"Auswahlpunkt vor \"immer anschalten (ausw\x84hlen)\"",
        "Auswahlpunkt vor \"umschalten (ausw\x84hlen/abw\x84hlen)\"",
        "Auswahlpunkt vor \"listenweise\"", "Auswahlpunkt vor \"objektweise\"",
        "Auswahlpunkt vor \"immer ausschalten (abw\x84hlen)\""});
    EXPECT_GT(m.shown, 0);
    EXPECT_EQ(m.cut, std::vector<std::string>{});
    EXPECT_EQ(m.missing, std::vector<std::string>{});
}

// "Eigenschaften der Auswahllisten": OK stores both choices, cancel keeps the old ones; the
// unit's pair takes no click while another mode is chosen.
TEST_F(SelectionListSheets, ThePropertiesSheetStoresModeAndUnit) {
    Script("sheet Eigenschaften der Auswahllisten\nclick \"objektweise\"\nclick \"OK\"\n");
    Edit_Selection_List_Props();
    EXPECT_EQ(Selection_List_Click_Mode(), 2) << Log();
    EXPECT_EQ(Selection_List_Click_Unit(), 2);
    // With "immer ausschalten" chosen the pair is inactive: the script finds no "listenweise"
    // and ends, which cancels the sheet.
    Script("sheet Eigenschaften der Auswahllisten\nclick \"immer ausschalten (abw\xC3\xA4hlen)\"\n"
           "click \"listenweise\"\nclick \"OK\"\n");
    Edit_Selection_List_Props();
    EXPECT_NE(Log().find("\"listenweise\" nicht gefunden"), std::string::npos) << Log();
    EXPECT_EQ(Selection_List_Click_Mode(), 2);
    Script("sheet Eigenschaften der Auswahllisten\nclick \"immer ausschalten (abw\xC3\xA4hlen)\"\n"
           "click \"OK\"\n");
    Edit_Selection_List_Props();
    EXPECT_EQ(Selection_List_Click_Mode(), 3) << Log();
    EXPECT_EQ(Selection_List_Click_Unit(), 2);
    Script("sheet Eigenschaften der Auswahllisten\nclick \"immer anschalten (ausw\xC3\xA4hlen)\"\n"
           "click \"Abbrechen\"\n");
    Edit_Selection_List_Props();
    EXPECT_EQ(Selection_List_Click_Mode(), 3);
}

} // namespace
