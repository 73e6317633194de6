// Selection lists: current row, row codes, visibility, row texts and object lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/viewmodel/tlx_sellist.h"

namespace {

// A list over its own rows, built with the registry's entry initialiser.
struct Rows {
    // The list keeps pointers to these rows, so the vector must not grow or be reassigned once the
    // constructor has added them, and a copied Rows would still point at the rows of its source.
    std::vector<ViewSelectionListRow> rows;
    ViewSelectionList list{};
    explicit Rows(std::vector<ViewSelectionListRow> r) : rows(std::move(r)) {
        Menu_Node_Init(&list, "Liste", nullptr, 20, 100, 50);
        for (ViewSelectionListRow& row : rows) Menu_List_Add(&list, &row);
    }
};

// The arguments do not follow the order of the struct: Row("e", 7, 1, 12) gives id 7, state 1, id2
// 12. An id of -1 means none, and state 0 hides the row.
ViewSelectionListRow Row(const char* text, int32_t id = -1, int32_t state = 1, int32_t id2 = -1) {
    return {text, nullptr, state, id, id2, nullptr, nullptr};
}

}  // namespace

TEST(SelectionLists, CurrentIndexOfEmptyAndHiddenLists) {
    ViewSelectionList empty{};
    Menu_Node_Init(&empty, nullptr, nullptr, 20, 100, 50);
    // On an empty list an index at or past the end, 0 included, is stored as count - 1 = -1, but a
    // negative one as 0.
    struct { int32_t asked, stored; } cases[] = {{5, -1}, {-3, 0}, {0, -1}};
    for (auto c : cases) {
        Menu_List_Set_Current(&empty, c.asked);
        EXPECT_EQ(empty.current, c.stored) << c.asked;
    }
    // With all rows hidden there is no shown row to move to, so the asked index 2 stays current.
    // The 0 from Menu_List_Row_Of_Visible is then no proof that row 0 is shown.
    Rows hidden({Row("a", -1, 0), Row("b", -1, 0), Row("c", -1, 0)});
    EXPECT_EQ(Menu_List_Set_Current(&hidden.list, 2), 0);
    EXPECT_EQ(hidden.list.current, 2);
    EXPECT_EQ(Menu_List_Count_Visible(&hidden.list), 0);
    EXPECT_EQ(Menu_List_Row_Of_Visible(&hidden.list, 0), 0);
    // Walks forward with wrap-around to the first shown row.
    Rows some({Row("a"), Row("b", -1, 0), Row("c", -1, 0)});
    Menu_List_Set_Current(&some.list, 9);
    EXPECT_EQ(some.list.current, 0);
    Menu_List_Set_Current(&some.list, 1);
    EXPECT_EQ(some.list.current, 0);
}

TEST(SelectionLists, RowCodesAndSelectionByCode) {
    Rows r({Row("a"), Row("b"), Row("c"), Row("d", 7), Row("e", 7, 1, 12)});
    // id2 wins over id, so the last row has code 12, not 7; a row with neither takes 1000000000
    // plus its index in the list.
    int32_t expected[] = {1000000000, 1000000001, 1000000002, 7, 12};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Menu_Row_Code(&r.rows[size_t(i)], &r.list), expected[i]) << i;
        r.list.current = i;
        EXPECT_EQ(Menu_Node_Current_Command(&r.list), expected[i]);
    }
    EXPECT_EQ(Menu_Row_Code(&r.rows[1], nullptr), -1);
    r.list.current = 7;
    EXPECT_EQ(Menu_Node_Current_Command(&r.list), -1);
    EXPECT_EQ(Menu_List_Current_Id(&r.list), -1);
    // Selection by code: found rows, an unknown code and -1 leave row 0.
    struct { int32_t code, current; } select[] = {
        {1000000002, 2}, {12, 4}, {7, 3}, {1000000001, 1}, {99, 0}, {-1, 0}};
    // Menu_Node_Select answers the index that was current before the call, so the first round
    // expects the 7 set above, although the list has five rows.
    int32_t previous = r.list.current;
    for (auto s : select) {
        EXPECT_EQ(Menu_Node_Select(&r.list, s.code), previous) << s.code;
        EXPECT_EQ(r.list.current, s.current) << s.code;
        previous = r.list.current;
    }
    // A cleared row has id 0: it is no row without ids.
    ViewSelectionListRow cleared;
    Menu_Item_Clear(&cleared);
    EXPECT_EQ(cleared.id, 0);
    EXPECT_EQ(cleared.id2, -1);
    EXPECT_EQ(Menu_Row_Code(&cleared, nullptr), 0);
}

TEST(SelectionLists, VisibilityStatesAndIds) {
    Rows r({Row("a", 3), Row("b", 4, 0), Row("c", 3), Row("d", 5)});
    EXPECT_EQ(Menu_List_Count_Visible(&r.list), 3);
    EXPECT_EQ(Menu_List_Row_Of_Visible(&r.list, 1), 2);
    EXPECT_EQ(Menu_List_Row_Of_Visible(&r.list, 5), 0);
    // Hidden row 1 answers the place of the shown row before it, and indexes outside the list end
    // at the first or last place: -2 gives 0, 9 gives 2.
    struct { int32_t row, visible; } positions[] = {{-2, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {9, 2}};
    for (auto p : positions) EXPECT_EQ(Menu_List_Visible_Of_Row(&r.list, p.row), p.visible) << p.row;
    // Hiding the current row moves on, wrapping; hiding another row keeps it.
    r.list.current = 3;
    EXPECT_EQ(Menu_List_Set_Row_State(&r.list, 0, 0), 1);
    EXPECT_EQ(r.list.current, 3);
    // Rows 0 and 1 are hidden by now, so the search from row 3 wraps past both and stops at row 2.
    EXPECT_EQ(Menu_List_Set_Row_State(&r.list, 3, 0), 1);
    EXPECT_EQ(r.list.current, 2);
    EXPECT_EQ(Menu_List_Set_Row_State(&r.list, 7, 1), 0);
    EXPECT_EQ(Menu_List_Select_Id(&r.list, 3), 1);
    EXPECT_EQ(r.list.current, 2);
    // Id 4 belongs to the hidden row 1, so nothing is selected: the answer is 0 and current
    // becomes the row count 4, which is no valid index.
    EXPECT_EQ(Menu_List_Select_Id(&r.list, 4), 0);
    EXPECT_EQ(r.list.current, 4);
    Menu_List_Enable_Id(&r.list, 3);
    EXPECT_EQ(r.rows[0].state, 1);
    int32_t ids[] = {3, 5};
    Menu_List_Disable_Ids(&r.list, ids, 2);
    EXPECT_EQ(r.rows[0].state, -1);
    EXPECT_EQ(r.rows[2].state, -1);
    EXPECT_EQ(r.rows[3].state, -1);
    EXPECT_EQ(r.rows[1].state, 0);
    Menu_List_Enable_All(&r.list);
    EXPECT_EQ(Menu_List_Count_Visible(&r.list), 4);
    // The callback's answer becomes the row's state. The first pass hides row 3 and reports the
    // change with 1, the second finds nothing to change.
    auto hideOdd = [](ViewSelectionListRow* row, void*) -> int32_t { return row->id == 5 ? 0 : row->state; };
    EXPECT_EQ(Menu_List_Apply(&r.list, hideOdd, nullptr), 1);
    EXPECT_EQ(Menu_List_Apply(&r.list, hideOdd, nullptr), 0);
    EXPECT_EQ(Menu_List_Apply(&r.list, nullptr, nullptr), 0);
}

TEST(SelectionLists, GrowthSharingAndWidths) {
    ViewSelectionListRow shared[3] = {Row("abc"), Row("de"), Row("f")};
    shared[1].text2 = "Verschiebungen";
    ViewSelectionListRow* lead[] = {&shared[0], &shared[1], &shared[2]};
    ViewSelectionList base{};
    Menu_List_Init_Rows(&base, "Basis", nullptr, 20, 100, 50, lead, 3);
    EXPECT_EQ(base.rows.size, 3);
    EXPECT_EQ(base.textWidth, 3u);
    EXPECT_EQ(base.text2Width, 14u);
    ViewSelectionList derived{};
    // The derived list starts with the base list's three row pointers. Adding a fourth enlarges
    // its array by the step of 20, from 3 to 23, while base keeps its count. The rows themselves
    // are shared, so a state changed through one list shows in the other.
    Menu_Node_Init_From(&derived, "Abgeleitet", nullptr, 20, 100, 50, &base);
    EXPECT_EQ(derived.rows.size, 3);
    ViewSelectionListRow own;
    Menu_Entry_Init(&own, &derived, "longer text", nullptr, 9, 1, nullptr, nullptr, -1);
    EXPECT_EQ(derived.count, 4);
    EXPECT_EQ(derived.rows.size, 23);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(derived.rows[i], lead[i]);
    EXPECT_EQ(derived.rows[3], &own);
    EXPECT_EQ(derived.textWidth, 11u);
    EXPECT_EQ(base.count, 3);
    // Both columns need 3 more characters for the mark between them, 11 + 14 + 3 = 28; without a
    // column flag the short column's width is answered. An empty list counts its short column as
    // 1.
    struct { uint32_t flags; int32_t width; } widths[] = {
        {0x3000, 11 + 14 + 3}, {0x1000, 11}, {0x2000, 14}, {0, 11}};
    for (auto w : widths) EXPECT_EQ(Menu_List_Row_Width(&derived, w.flags), w.width) << w.flags;
    ViewSelectionList empty{};
    Menu_Node_Init(&empty, nullptr, nullptr, 20, 0, 0);
    EXPECT_EQ(Menu_List_Row_Width(&empty, 0x3000), 1 + 0 + 3);
}

TEST(SelectionLists, FormattedRows) {
    ViewSelectionListRow row = {"ux", "Verschiebungen", 1, 12, -1, nullptr, nullptr};
    char buffer[64];
    // The filler makes a missing terminator visible: strlen must find 4 + 3 + 10 = 17, the short
    // text padded to 4 and the long one cut to 10.
    std::memset(buffer, 'x', sizeof buffer);
    Format_List_Row(&row, 0x3000, buffer, 4, 10);
    ASSERT_EQ(std::strlen(buffer), 17u);
    EXPECT_EQ(std::string(buffer, 17), std::string("ux   \x10 Verschiebu", 17));
    // A column on its own is not padded, and no column flag gives an empty text, unlike the width,
    // which falls back to the short column.
    struct { uint32_t flags; const char* text; } cases[] = {
        {0x1000, "ux"}, {0x2000, "Verschiebu"}, {0, ""}};
    for (auto c : cases) {
        Format_List_Row(&row, c.flags, buffer, 4, 10);
        EXPECT_STREQ(buffer, c.text) << c.flags;
    }
    ViewSelectionListRow bare = {nullptr, nullptr, 1, -1, -1, nullptr, nullptr};
    Format_List_Row(&bare, 0x3000, buffer, 2, 3);
    EXPECT_EQ(std::string(buffer, 5), std::string("   \x10 ", 5));
}

TEST(SelectionLists, CurrentItemDescendsThroughSubLists) {
    Rows inner({Row("i0"), Row("i1", 44)});
    inner.list.current = 1;
    Rows outer({Row("o0"), {"sub", nullptr, 1, Menu_Id_Sublist, -1, nullptr, &inner.list}});
    outer.list.current = 1;
    EXPECT_EQ(Menu_List_Current_Item(&outer.list), &inner.rows[1]);
    // An index past the end of the inner list makes the whole answer null, with no fallback to the
    // outer row. A sub-list row without a list is itself the item.
    inner.list.current = 5;
    EXPECT_EQ(Menu_List_Current_Item(&outer.list), nullptr);
    outer.rows[1].data = nullptr;
    EXPECT_EQ(Menu_List_Current_Item(&outer.list), &outer.rows[1]);
    EXPECT_TRUE(Menu_Row_Is_Separator(&Menu_Separator_Row));
    ViewSelectionListRow look = Row("-----");
    EXPECT_FALSE(Menu_Row_Is_Separator(&look));
}

TEST(SelectionLists, ObjectListsFromObjectsAndGroups) {
    Probe a(3, Empty_Box3), b(4, Empty_Box3);
    a.type = "Position 3";
    Plain plain;
    EXPECT_EQ(Object_List_New("t", nullptr, 20, 0, 0, nullptr, 2), nullptr);
    Geometric* objects[] = {&a, nullptr, &b};
    EXPECT_EQ(Object_List_New("t", nullptr, 20, 0, 0, objects, 0), nullptr);
    ViewSelectionList* list = Object_List_New("Objekte", nullptr, 20, 0, 0, objects, 3);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count, 2);
    EXPECT_STREQ(list->rows[0]->text, "Position 3");
    EXPECT_STREQ(list->rows[1]->text, "");
    EXPECT_EQ(list->rows[0]->data, &a);
    EXPECT_EQ(list->rows[0]->id, -1);
    EXPECT_EQ(list->textWidth, 10u);
    EXPECT_EQ(Object_Row_New(&a, &GeoGroup::descriptor), nullptr);
    Object_List_Free(list);
    Object_List_Free(nullptr);

    GeoGroup group;
    group.addMember(new Probe(1, Empty_Box3));
    group.addMember(new Probe(2, Empty_Box3));
    group.addMember(new Probe(3, Empty_Box3));
    // Null from the callback leaves a member out: of the numbers 1, 2 and 3 just 2 gets a row, and
    // that member has index 1.
    auto even = [](Geometric* m, void*) -> ViewSelectionListRow* {
        return m->getNumber() % 2 ? nullptr : Object_Row_New(m, nullptr);
    };
    EXPECT_EQ(Menu_List_From_Group("t", nullptr, 20, 0, 0, &group, nullptr, nullptr), nullptr);
    ViewSelectionList* made = Menu_List_From_Group("t", nullptr, 20, 0, 0, &group, even, nullptr);
    ASSERT_EQ(made->count, 1);
    EXPECT_EQ(made->rows[0]->data, group.memberAt(1));
    // The rows point at the members, so the list goes before the members are deleted.
    Object_List_Free(made);
    group.deleteMembers();
}
