// The group editor: the tabs of the class, a number that moves its group up and keeps it
// current, the reversal of a chain, delete then cancel, the members of marked groups selected
// on OK.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/modelling/kwgroupedit.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/tests/modelling_fixture.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareasheet.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"
#include "platform/tests/frame_capture.h"

namespace {

class GroupEditor : public ModellingTest {
  protected:
    void SetUp() override {
        ModellingTest::SetUp();
        Free_All_Groups();
        Group_Editor() = Group_Editor_State();
        Application(104);
    }
    void TearDown() override {
        Free_All_Groups();
        ModellingTest::TearDown();
    }
    // A chain of n lines along x, each a member with flag 0.
    Line_Group* Chain(int kind, int n, double y) {
        Line_Group* g = New_Group(kind, n);
        Model_Point* p = Point(0, y, 0);
        for (int i = 0; i < n; ++i) {
            Model_Point* q = Point(i + 1, y, 0);
            Model_Line* l = Line(p, q);
            Add_Group_Item(g, l, 0);
            Set_Line_Group_Link(l, g, kind);
            p = q;
        }
        return g;
    }
    int X0() const { return Left(493); }
    int Y0() const { return Top(394); }
    // The row of the list (0 from the top): its text and its image.
    std::string Row(int i) const { return Click(X0() + 14 + 34, Y0() + 78 + 16 * (i + 1) - 4); }
    std::string Image(int i) const {
        return Click(X0() + 14 + 30 - 16, Y0() + 78 + 16 * (i + 1) - 4);
    }
};

TEST_F(GroupEditor, KindsOfTheClass) {
    EXPECT_EQ(Offered_Group_Kind(4), 1);
    EXPECT_EQ(Offered_Group_Kind(5), 5);
    Application(103);
    EXPECT_EQ(Offered_Group_Kind(5), 1);
    Application(220);
    EXPECT_EQ(Offered_Group_Kind(1), 3);
    EXPECT_EQ(Offered_Group_Kind(4), 4);
    // A remembered position-group kind opens on the beam chains, whose tabs alone are there.
    Group_Editor().kind = 1;
    Chain(3, 2, 0);
    Script("sheet Objektgruppierungen\nclick \"OK\"\n");
    Edit_Groups();
    EXPECT_EQ(Group_Editor().kind, 3);
    const std::string log = Log();
    EXPECT_EQ(log.find("Lagerb"), std::string::npos);
}

// Three groups 1, 2, 3 of one kind: the third renumbered to 0 comes first and stays current.
TEST_F(GroupEditor, ASmallerNumberMovesTheGroupUp) {
    Line_Group* a = Chain(3, 2, 0);
    Line_Group* b = Chain(3, 2, 1);
    Line_Group* c = Chain(3, 2, 2);
    ASSERT_EQ(c->number, 3);
    Group_Editor().kind = 3;
    Group_Editor().index[3] = 2;
    ASSERT_EQ(Select_Current_Group(), c);
    c->number = 0;
    Sort_Groups_By_Number();
    Find_Current_Group_Index();
    EXPECT_EQ(First_Group(), c);
    EXPECT_EQ(c->next, a);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(Group_Editor().index[3], 0);
    EXPECT_EQ(Select_Current_Group(), c);
    // Equal numbers keep their order.
    a->number = b->number = 5;
    Sort_Groups_By_Number();
    EXPECT_EQ(c->next, a);
    EXPECT_EQ(a->next, b);
}

// Reversing a chain of three: the ends swap, the middle stays; every flag inverted.
TEST_F(GroupEditor, ReversingAThreeMemberChain) {
    Line_Group* g = Chain(3, 3, 0);
    void* m[3] = {g->items[0].object, g->items[1].object, g->items[2].object};
    Group_Editor().kind = 3;
    Select_Current_Group();
    Reverse_Group_Chain();
    EXPECT_EQ(g->items[0].object, m[2]);
    EXPECT_EQ(g->items[1].object, m[1]);
    EXPECT_EQ(g->items[2].object, m[0]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g->items[i].reversed, 1) << i;
    Reverse_Group_Chain();
    EXPECT_EQ(g->items[0].object, m[0]);
    EXPECT_EQ(g->items[1].reversed, 0);
}

// The sheet by script: the row clicked becomes current (its highlight by its pixel), the
// delete asked and done, then the cancel brings the group back from the snapshot.
TEST_F(GroupEditor, DeleteThenCancelBringsTheGroupBack) {
    Chain(3, 2, 0);
    Chain(3, 3, 1);
    Group_Editor().kind = 3;
    plat::Message_Push_Answer(1);
    Script("sheet Objektgruppierungen\n" + Row(1) + "sleep 50\nclick \"Objektgruppe l\xC3\xB6schen\"\n"
           "sleep 50\nclick \"Abbrechen\"\n");
    Edit_Groups();
    EXPECT_NE(Log().find("soll aufgegeben werden?"), std::string::npos) << Log();
    ASSERT_EQ(Count_Groups(), 2);
    EXPECT_EQ(First_Group()->next->count, 3);
    EXPECT_EQ(Undo_State().stored, 0);
}

// Two marked groups (their images clicked): OK selects the members of both.
TEST_F(GroupEditor, MarkedGroupsSelectTheirMembers) {
    Line_Group* a = Chain(2, 2, 0);
    Line_Group* b = Chain(2, 2, 1);
    Chain(2, 2, 2);
    Group_Editor().kind = 2;
    Script("sheet Objektgruppierungen\n" + Image(0) + Image(1) + "sleep 50\nclick \"OK\"\n");
    Edit_Groups();
    for (Line_Group* g : {a, b})
        for (int i = 0; i < g->count; ++i)
            EXPECT_NE(static_cast<Model_Line*>(g->items[i].object)->selection, nullptr);
    EXPECT_EQ(Count_Selected_Lines(), 4);
    EXPECT_EQ(a->mark, 0);
}

} // namespace

namespace {

// The list by its pixels in the frames the sheet presented: the current row's highlight
// (160, 224, 128) left of its text, the marked group's text in red.
TEST_F(GroupEditor, TheListByItsPixels) {
    Line_Group* a = Chain(2, 2, 0);
    Chain(2, 2, 1);
    a->mark = 1;
    Group_Editor().kind = 2;
    Group_Editor().index[2] = 1;
    Capture_Frames(dir + "/frames", [&] {
        Script("sheet Objektgruppierungen\nsleep 50\nclick \"OK\"\n");
        Edit_Groups();
    });
    const int tx = X0() + 14 + 30;
    const uint32_t red = 0xFF0000u;
    int frames = 0;
    bool highlight = false, red_text = false;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/frames")) {
        const Snapshot f(e.path().string(), Snapshot::ReadPng{});
        if (!f.Ok()) continue;
        ++frames;
        if (f.At(tx - 2, Y0() + 78 + 32 + 2) == 0xA0E080u) highlight = true;
        if (f.Count(red, tx, Y0() + 78 + 2, tx + 80, Y0() + 78 + 20) > 5) red_text = true;
    }
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(highlight);
    EXPECT_TRUE(red_text);
}

} // namespace

namespace {

// By script: the third group's number typed as 0 moves it to the top and keeps it current; a
// name typed into the name field is stored padded to 25 characters.
TEST_F(GroupEditor, NumberAndNameBySheet) {
    Line_Group* a = Chain(3, 2, 0);
    Chain(3, 2, 1);
    Line_Group* c = Chain(3, 2, 2);
    Group_Editor().kind = 3;
    const int x0 = X0(), y0 = Y0();
    const std::string name_at = std::to_string(x0 + 270) + " " + std::to_string(y0 + 118) + "\n";
    std::string type = "press " + name_at + "release " + name_at + "sleep 50\nkey ^A\n";
    for (char ch : std::string("Decke"))
        type += std::string("key '") + ch + "'\n";
    // A click beside the field ends its editing.
    const std::string beside = std::to_string(x0 + 300) + " " + std::to_string(y0 + 60) + "\n";
    type += "sleep 50\npress " + beside + "release " + beside + "sleep 50\n";
    const std::string number_at = std::to_string(x0 + 270) + " " + std::to_string(y0 + 89) + "\n";
    std::string number = "press " + number_at + "release " + number_at + "sleep 50\n";
    for (int k = 0; k < 12; ++k)
        number += "key 8\n";
    number += "key '0'\nkey 13\nsleep 50\n";
    Script("sheet Objektgruppierungen\n" + Row(2) + "sleep 50\n" + number + type +
           "click \"OK\"\n");
    Edit_Groups();
    ASSERT_EQ(Undo_State().stored, 1) << Log();
    EXPECT_EQ(c->number, 0);
    EXPECT_EQ(First_Group(), c);
    EXPECT_EQ(c->next, a);
    EXPECT_STREQ(c->name, "Decke                    ");
    EXPECT_EQ(Undo_State().stored, 1); // the opening's snapshot stays as the step
}

} // namespace

namespace {

// The area sheet's "Gruppe bearbeiten" selects the members of the position's group (both
// positions, not those of the other group's), without opening the editor or taking an undo step.
TEST_F(GroupEditor, TheAreaSheetSelectsItsGroupsMembers) {
    Init_Area_List(); // the areas' pick kind, registered once per run
    Model_Area* a = New_Area(1);
    Model_Area* b = New_Area(1);
    Model_Area* c = New_Area(1);
    Chain(3, 2, 0);
    Line_Group* first = New_Group(1, 2);
    Line_Group* g = New_Group(1, 2);
    Add_Group_Item(first, a, 0);
    Add_Group_Item(first, c, 0);
    Add_Group_Item(g, a, 0);
    Add_Group_Item(g, b, 0);
    a->group = g, b->group = g;
    const int editors = plat::Sheet_Activation_Count("Objektgruppierungen");
    Script("sheet Individuelle Fl\x84" "che\nclick \"Gruppe bearbeiten\"\n");
    Edit_Individual_Area(a, nullptr);
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(plat::Sheet_Activation_Count("Objektgruppierungen"), editors);
    EXPECT_NE(a->selection, nullptr) << Log();
    EXPECT_NE(b->selection, nullptr);
    EXPECT_EQ(c->selection, nullptr);
    Deselect_All();
    a->group = b->group = nullptr;
}

} // namespace

namespace {

// Thirty groups overflow the list: scrolled by the wheel, the row now at the top is a later
// group's, and a click makes that group current.
TEST_F(GroupEditor, TheListScrolls) {
    for (int k = 0; k < 30; ++k)
        Chain(2, 2, k);
    Group_Editor().kind = 2;
    const std::string over = std::to_string(X0() + 100) + " " + std::to_string(Y0() + 150) + "\n";
    Script("sheet Objektgruppierungen\nmouse " + over + "wheel -3\nsleep 50\n" + Row(0) +
           "sleep 50\nclick \"OK\"\n");
    Edit_Groups();
    EXPECT_GT(Group_Editor().index[2], 0) << Log();
    EXPECT_LT(Group_Editor().index[2], 30);
}

} // namespace
