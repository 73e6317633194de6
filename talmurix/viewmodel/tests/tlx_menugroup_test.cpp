// Menu rows and groups: growth of the two arrays, the state walks by command id and the menu
// manager reading the copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "talmurix/viewmodel/tlx_menugroup.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"

namespace {

int chosen_data = 0;
int Remember_Data() {
    chosen_data = MENUE_EXEC_DATA ? *static_cast<int*>(MENUE_EXEC_DATA) : -1;
    return 1;
}

}  // namespace

TEST(MenuGroups, TheEleventhRowGrowsBothArraysAndKeepsTheCopies) {
    ViewMenuGroup group;
    Menu_Group_Init(&group);
    std::vector<ViewMenuRow> rows(11);
    std::vector<std::string> texts;
    for (int i = 0; i < 11; ++i) texts.push_back("Zeile " + std::to_string(i));
    for (int i = 0; i < 10; ++i)
        Menu_Row_Init_Add(&rows[size_t(i)], &group, texts[size_t(i)].c_str(), nullptr, 100 + i,
                          nullptr, nullptr, i % 2, nullptr);
    EXPECT_EQ(group.rowArray.size, 10);
    EXPECT_EQ(group.textArray.size, 10);
    const MEN_TEXT_t* before = group.entries;
    Menu_Row_Init_Add(&rows[10], &group, "Ende", nullptr, 110, nullptr, nullptr, 1, nullptr);
    EXPECT_EQ(group.rowArray.size, 20);
    EXPECT_EQ(group.textArray.size, 20);
    EXPECT_EQ(group.entries, group.textArray.block);
    EXPECT_NE(group.entries, before);
    EXPECT_EQ(group.entryCount, 11);
    EXPECT_EQ(group.count, 11);
    EXPECT_EQ(group.textWidth, 7u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(group.entries[i].text, texts[size_t(i)].c_str());
        EXPECT_EQ(group.entries[i].state, i % 2);
        EXPECT_EQ(group.rowArray[i], &rows[size_t(i)]);
    }
    // Cleared, the group reuses its blocks.
    const MEN_TEXT_t* block = group.textArray.block;
    Menu_Group_Clear(&group);
    EXPECT_EQ(group.entries, nullptr);
    Menu_Group_Add_Row(&group, &rows[0]);
    EXPECT_EQ(group.textArray.block, block);
    EXPECT_EQ(group.rowArray.size, 20);
}

TEST(MenuGroups, StateWalksThroughSubGroups) {
    ViewMenuGroup inner, outer;
    Menu_Group_Init(&inner);
    Menu_Group_Init(&outer);
    ViewMenuRow innerRow, cut, view, help;
    Menu_Row_Init_Add(&innerRow, &inner, "Schnitt neu", nullptr, 201, nullptr, nullptr, 1, nullptr);
    Menu_Row_Init_Add(&cut, &outer, "Schnitt", nullptr, 201, &inner, nullptr, 1, nullptr);
    Menu_Row_Init_Add(&view, &outer, "Ansicht", nullptr, 3000, nullptr, nullptr, 1, nullptr);
    Menu_Row_Init_Add(&help, &outer, "Hilfe", nullptr, 104, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(inner.isSubmenu, 1);
    EXPECT_EQ(outer.hasSubmenus, 1);

    Menu_Group_State_Off(&outer, 201, 0);
    EXPECT_EQ(outer.entries[0].state, 0);
    EXPECT_EQ(inner.entries[0].state, 1);
    // The inner row comes first in walk order.
    EXPECT_EQ(Menu_Group_Get_State(&outer, 201, 1), 1);
    EXPECT_EQ(Menu_Group_Get_State(&outer, 201, 0), 0);
    EXPECT_EQ(Menu_Group_Find_Row(&outer, 201), &innerRow);
    EXPECT_EQ(Menu_Group_Get_State(&outer, 0, 1), -1);
    EXPECT_EQ(Menu_Group_Get_State(&outer, 55, 1), -1);
    EXPECT_EQ(Menu_Group_Find_Row(&outer, 55), nullptr);
    Menu_Group_State_Off(&outer, 201, 1);
    EXPECT_EQ(inner.entries[0].state, 0);
    Menu_Group_State_On(&outer, 201, 1);
    EXPECT_EQ(outer.entries[0].state, 1);
    EXPECT_EQ(inner.entries[0].state, 1);

    int32_t both[] = {3000, 104};
    Menu_Group_State_Off_List(&outer, both, 2, 0);
    EXPECT_EQ(outer.entries[1].state, 0);
    EXPECT_EQ(outer.entries[2].state, 0);
    Menu_Group_State_On_List(&outer, nullptr, 2, 0);
    EXPECT_EQ(outer.entries[1].state, 0);
    // The rows' own states reach the copies only through a sync.
    Menu_Group_Sync_List(&outer, both, 2, 0);
    EXPECT_EQ(outer.entries[1].state, 1);
    EXPECT_EQ(outer.entries[2].state, 0);
    Menu_Group_All_Off(&outer, 1);
    EXPECT_EQ(inner.entries[0].state, 0);
    Menu_Group_Sync_All(&outer, 1);
    EXPECT_EQ(inner.entries[0].state, 1);
    EXPECT_EQ(outer.entries[2].state, 0);
}

class MenuManager : public ScreenTest {};

TEST_F(MenuManager, ARowsOwnStateShowsOnlyAfterASync) {
    ViewMenuGroup group;
    Menu_Group_Init(&group);
    int data[2] = {7, 8};
    ViewMenuRow rows[2];
    Menu_Row_Init_Add(&rows[0], &group, "Eigenschaften", nullptr, 100, nullptr, Remember_Data, 1,
                      &data[0]);
    Menu_Row_Init_Add(&rows[1], &group, "Hilfe", nullptr, 104, nullptr, Remember_Data, 1, &data[1]);
    rows[1].entry.state = 0;
    // The second entry, chosen with the arrow keys: its copy is still on.
    M_XPOS = 200, M_YPOS = 200;
    Script("key 336\nkey 336\nkey 13\n");
    chosen_data = 0;
    EXPECT_EQ(Run_Menu_Manager(&group), 2);
    EXPECT_EQ(chosen_data, 8);
    EXPECT_EQ(MENUE_EXEC_DATA, nullptr);
    Menu_Group_Sync_State(&group, 104, 0);
    Script("key 336\nkey 336\nkey 13\n");
    chosen_data = 0;
    EXPECT_EQ(Run_Menu_Manager(&group), 0);
    EXPECT_EQ(chosen_data, 0);
    Script("key 336\nkey 13\n");
    EXPECT_EQ(Run_Menu_Manager(&group), 1);
    EXPECT_EQ(chosen_data, 7);
}

TEST(GArrays, IndexErrorsAreFatalAndSortsUseTheDatum) {
    GArray<int> a("GArray(Test)", 3, 7);
    EXPECT_EQ(a[2], 7);
    a.resize(5);
    EXPECT_EQ(a[1], 7);
    EXPECT_EQ(a[4], 0);
    a[4] = 1;
    a[3] = 9;
    GArray<int> b(a);
    b = b;
    EXPECT_EQ(b[3], 9);
    int calls = 0;
    a.sort(5, [](const void* x, const void* y, void* d) {
        ++*static_cast<int*>(d);
        return *static_cast<const int*>(x) - *static_cast<const int*>(y);
    }, &calls);
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[4], 9);
    EXPECT_GT(calls, 0);
    EXPECT_DEATH({ (void)a[5]; }, "GArray\\(Test\\); Unzulaessiger Index");
    EXPECT_DEATH({ (void)a[-1]; }, "Unzulaessiger Index");
}

// A row with both an action and a sub-menu: chosen on its text (Enter) it runs its action;
// chosen on its arrow (Right) it opens the sub-menu instead, whose row then runs. A row with
// only a sub-menu opens it either way.
TEST_F(MenuManager, ARowWithActionAndSubMenuOpensTheSubMenuOnItsArrow) {
    ViewMenuGroup sub, group;
    Menu_Group_Init(&sub);
    Menu_Group_Init(&group);
    int data[3] = {1, 2, 3};
    ViewMenuRow rows[3];
    Menu_Row_Init_Add(&rows[0], &sub, "horizontal", nullptr, 300, nullptr, Remember_Data, 1,
                      &data[2]);
    Menu_Row_Init_Add(&rows[1], &group, "Schnitt", nullptr, 201, &sub, Remember_Data, 1, &data[0]);
    Menu_Row_Init_Add(&rows[2], &group, "Auswahl", nullptr, 202, &sub, nullptr, 1, nullptr);
    const struct {
        const char* script;
        int chosen, data;
    } cases[] = {
        {"key 336\nkey 13\n", 1, 1},                    // the action
        {"key 336\nkey 333\nkey 336\nkey 13\n", 1, 3},  // the arrow: the sub-menu's row
        {"key 336\nkey 333\nkey 27\n", 1, 0},           // the sub-menu left: nothing runs
        {"key 336\nkey 336\nkey 13\nkey 336\nkey 13\n", 2, 3},  // only a sub-menu
    };
    for (const auto& c : cases) {
        M_XPOS = 200, M_YPOS = 200;
        Script(c.script);
        chosen_data = 0;
        EXPECT_EQ(Run_Menu_Manager(&group), c.chosen) << c.script;
        EXPECT_EQ(chosen_data, c.data) << c.script;
    }
    EXPECT_TRUE(Menu_Entry_Opens_Sub(group.entries[0], true));
    EXPECT_FALSE(Menu_Entry_Opens_Sub(group.entries[0], false));
    EXPECT_TRUE(Menu_Entry_Opens_Sub(group.entries[1], false));
    EXPECT_FALSE(Menu_Entry_Opens_Sub(sub.entries[0], true));
}
