// The keyboard shortcuts: the first start without a file, the file written and read, the
// fixed entries, the key input with its refusal of a bound key, the run of keys, and the texts
// of the preconditions.
#include "kwint/app/kwshortcut.h"

#include <gtest/gtest.h>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

class KwintShortcuts : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Read_User_Settings();
        Init_Shortcuts();
    }
    void TearDown() override {
        Clear_Shortcuts();
        KwintTest::TearDown();
    }
    std::string File() const { return Read_Text(dir + "/dram/UVAL.sky"); }
    // Runs the keys of the script text one after the other; the results.
    std::vector<int> Run_Keys(const std::string& keys, int count) {
        Script(keys);
        std::vector<int> results;
        for (int k = 0; k < count; ++k)
            results.push_back(Run_Shortcut_Key());
        return results;
    }
};

TEST(KwintShortcutTables, TheActionsAndKeysAsTheTablesGiveThem) {
    int count = 0;
    const Shortcut_Action* a = Shortcut_Actions(&count);
    EXPECT_EQ(count, 78);
    EXPECT_EQ(a[0].id, 1);
    EXPECT_EQ(a[63].id, 79); // 79 and 80 follow 65 in group 4
    EXPECT_EQ(a[64].id, 80);
    EXPECT_EQ(a[77].id, 78);
    for (int k = 1; k < count; ++k)
        EXPECT_GE(a[k].group, a[k - 1].group) << a[k].id;
    const struct {
        int vk, id;
    } keys[] = {{0x70, 1}, {0x7B, 12}, {0x30, 20}, {0x39, 29}, {0x41, 40}, {0x5A, 65},
                {0x2E, 83}, {0x27, 89}, {0xBD, 105}, {0x20, 109}};
    for (const auto& k : keys) {
        ASSERT_NE(Find_Key(k.vk), nullptr) << k.vk;
        EXPECT_EQ(Find_Key(k.vk)->id, k.id) << k.vk;
    }
    EXPECT_EQ(Find_Key(0x60), nullptr); // the numeric pad's 0 has no record
}

// Without a file: F12 switches the tool bar, Ctrl+Z undoes, Delete deletes; a key nobody bound
// does nothing. Closing the sheet writes the one binding that is not fixed.
TEST_F(KwintShortcuts, TheFirstStartWithoutAFile) {
    EXPECT_EQ(Run_Keys("key 390\n", 1), std::vector<int>{1});
    EXPECT_EQ(Menu_Rebuild_Requested(), 1);
    Set_Menu_Rebuild_Request(0);
    Services().points = 2;
    Run_Keys("key 339\n", 1);
    EXPECT_EQ(Service_Calls(), std::vector<std::string>{"Delete_Selected_Objects()"});
    Reset_Services();
    Script("key ^Z\n");
    EXPECT_EQ(Read_Shortcut_Key_Code(), 0x20041);
    const Shortcut_Entry* undo = First_Shortcut();
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->key, 0x20041);
    EXPECT_EQ(undo->action->id, 60);
    EXPECT_EQ(undo->fixed, 1);
    // Unbound keys, and no key at all.
    EXPECT_EQ(Run_Keys("key 'q'\nkey 315\n", 3), (std::vector<int>{0, 0, -1}));
    EXPECT_TRUE(Service_Calls().empty());
    // The sheet closed by its OK: the file has the F12 binding only.
    ASSERT_EQ(Edit_Shortcuts(), 1);
    EXPECT_EQ(File(), "12 80\n");
}

// An entry without a key is written as key 0 and read back as one; two lines of one action make
// two entries; a line that does not hold two integers ends the reading; the fixed entries are
// never written and stay in front.
TEST_F(KwintShortcuts, TheFileWrittenAndReadBack) {
    Append_Shortcut(Find_Shortcut_Action(72));
    Save_Shortcuts();
    EXPECT_EQ(File(), "12 80\n0 72\n");
    Write_Text(dir + "/dram/UVAL.sky", "65601 5\n65601 5\n0 72\n7 999\nx 3\n47 3\n");
    Init_Shortcuts();
    std::vector<std::pair<int, int>> entries;
    for (const Shortcut_Entry* e = First_Shortcut(); e; e = e->next)
        entries.push_back({e->key, e->action->id});
    EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{
                           {0x20041, 60}, {83, 61}, {65601, 5}, {65601, 5}, {0, 72}}));
    Save_Shortcuts();
    EXPECT_EQ(File(), "65601 5\n65601 5\n0 72\n");
    // The fixed entries can be neither removed nor redefined through the sheet's codes: they are
    // inactive there; the list keeps them.
    EXPECT_EQ(Key_Is_Bound(83), 1);
    EXPECT_EQ(Action_Is_Bound(Find_Shortcut_Action(61)), 1);
    EXPECT_EQ(Action_Is_Bound(Find_Shortcut_Action(62)), 0);
}

TEST_F(KwintShortcuts, WithoutTheFeatureOrDramNoFileIsTouched) {
    Application(4);
    ASSERT_EQ(Feature_Shortcuts(), 0);
    Init_Shortcuts();
    int n = 0;
    for (const Shortcut_Entry* e = First_Shortcut(); e; e = e->next)
        ++n;
    EXPECT_EQ(n, 2) << "only the fixed entries";
    Save_Shortcuts();
    EXPECT_FALSE(std::filesystem::exists(dir + "/dram/UVAL.sky"));
    EXPECT_EQ(Edit_Shortcuts(), 0);
    Application(104);
    unsetenv("DRAM");
    Init_Shortcuts();
    Save_Shortcuts();
    EXPECT_FALSE(std::filesystem::exists(dir + "/dram/UVAL.sky"));
}

// The key input passes over keys without a record, refuses a key bound elsewhere with the
// message and takes the next free one; the entry's own key is taken again.
TEST_F(KwintShortcuts, TheKeyInputRefusesABoundKey) {
    Shortcut_Entry* e = Append_Shortcut(Find_Shortcut_Action(3));
    const int boxes = plat::Message_Count();
    Script("key 132\nkey ^Z\nkey 'q'\n");
    const int key = Input_Shortcut_Key(e);
    EXPECT_EQ(key, 56); // "Q": key id 40 + 16
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    // The log is UTF-8.
    EXPECT_NE(Log().find("Das Tastaturkürzel ist bereits vergeben!"), std::string::npos);
    e->key = key;
    Script("key 'q'\n");
    EXPECT_EQ(Input_Shortcut_Key(e), 56);
    // Modifiers go into bits 16 to 18 of the code.
    Script("mods 6\nkey 'a'\n");
    EXPECT_EQ(Input_Shortcut_Key(e), 40 | 0x20000 | 0x40000);
    // The bound key runs its action.
    Services().lines = 0;
    Script("mods 0\nkey 'Q'\n"); // Shift+Q: another code
    EXPECT_EQ(Run_Shortcut_Key(), 0);
    Script("key 'q'\n");
    Run_Shortcut_Key();
    EXPECT_TRUE(Service_Called("Create_Lines_Manually()"));
}

// In the sheet: the fixed entries' buttons do nothing; the F12 entry gets a key and is removed,
// and the file written at each close holds what is there.
TEST_F(KwintShortcuts, TheSheetDefinesAndDeletesEntriesButNotTheFixedOnes) {
    const int W = 690, H = NPIXEL_Y - 80;
    int x0 = NPIXEL_X - 400 - W / 2, y0 = NPIXEL_Y / 2 - H / 2, x1 = x0 + W, y1 = y0 + H;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    // Group 4 holds all three entries: rows of 47 pixels from y 56 of the list.
    auto button = [&](int x, int row) {
        return Click_At(x0 + 10 + x, y0 + 34 + 56 + 47 * row + 12);
    };
    auto delete_button = [&](int row) { return button(628, row); };
    // The F12 entry gets "W" through its define button and the key input.
    Script("sheet Tastaturk\x81rzel\n" + button(608, 0) + button(608, 2) + "key 'w'\n");
    ASSERT_EQ(Edit_Shortcuts(), 1);
    EXPECT_EQ(File(), "62 80\n");
    EXPECT_EQ(First_Shortcut()->key, 0x20041) << "the fixed entry keeps its key";
    Script("sheet Tastaturk\x81rzel\n" + delete_button(0) + delete_button(1) + delete_button(2));
    ASSERT_EQ(Edit_Shortcuts(), 1);
    std::vector<int> left;
    for (const Shortcut_Entry* e = First_Shortcut(); e; e = e->next)
        left.push_back(e->action->id);
    EXPECT_EQ(left, (std::vector<int>{60, 61}));
    EXPECT_EQ(File(), "");
}

// The chooser lists the actions of an opened group; one that has an entry already cannot be
// chosen; cancel chooses nothing.
TEST_F(KwintShortcuts, TheActionChooser) {
    const int H = NPIXEL_Y - 270;
    int x0 = 200, y0 = NPIXEL_Y / 2 - H / 2, x1 = x0 + 460, y1 = y0 + H;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    const std::string group = Click_At(x0 + 10 + 20, y0 + 34 + 17);
    const std::string first = Click_At(x0 + 10 + 40, y0 + 34 + 34);
    const std::string ok = Click_At(x0 + 460 - 40 + 15, y0 + H - 34 + 15);
    const std::string cancel = Click_At(x0 + 10 + 15, y0 + H - 34 + 15);
    Script("sheet Aktionen\n" + group + first + ok);
    const Shortcut_Action* a = Choose_Shortcut_Action(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id, 1);
    // The group stays open for the run: the first action is at once under it.
    Append_Shortcut(a);
    Script("sheet Aktionen\n" + first + ok);
    EXPECT_EQ(Choose_Shortcut_Action(0), nullptr);
    Script("sheet Aktionen\n" + Click_At(x0 + 10 + 40, y0 + 34 + 51) + cancel);
    EXPECT_EQ(Choose_Shortcut_Action(0), nullptr);
    Script("sheet Aktionen\n" + Click_At(x0 + 10 + 40, y0 + 34 + 51) + ok);
    const Shortcut_Action* second = Choose_Shortcut_Action(0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->id, 2);
}

// Ctrl+Z gives the model of the last snapshot back.
TEST_F(KwintShortcuts, ControlZUndoes) {
    std::filesystem::copy_file(SUITE_SOURCE_DIR "/vemoextr/tests/data/nachweis.def",
                               dir + "/dram/" + Nachweis_Def_Name(),
                               std::filesystem::copy_options::overwrite_existing);
    Undo_State() = Undo_Ring();
    Set_Global_User_Text(1, "vorher");
    ASSERT_EQ(Save_Current_Data_to_Undo("Linie l\x94schen"), 1);
    Set_Global_User_Text(1, "nachher");
    EXPECT_EQ(Run_Keys("key ^Z\n", 1), std::vector<int>{1});
    ASSERT_NE(Global_User_Text(1), nullptr);
    EXPECT_STREQ(Global_User_Text(1), "vorher");
    Undo_State() = Undo_Ring();
}

// The data-state actions run at once in the 3D view and are left for the main menu otherwise.
TEST_F(KwintShortcuts, DataStateActionsInPlaneEditingWaitForTheMainMenu) {
    const Shortcut_Action* check = Find_Shortcut_Action(58);
    ASSERT_NE(check, nullptr);
    check->run();
    EXPECT_TRUE(Service_Called("Check_Data_State()"));
    Reset_Services();
    Set_View_Mode(2);
    check->run();
    EXPECT_FALSE(Service_Called("Check_Data_State()"));
    Set_View_Mode(0);
    // Areas from lines only in plane editing.
    Find_Shortcut_Action(42)->run();
    EXPECT_FALSE(Service_Called("Create_Area_Object(1)"));
    Set_View_Mode(2);
    Find_Shortcut_Action(44)->run();
    EXPECT_TRUE(Service_Called("Create_Area_Object(3)"));
    Set_View_Mode(0);
    Find_Shortcut_Action(39)->run();
    EXPECT_TRUE(Service_Called("Mirror_Selected_Objects(1, 1)"));
    Find_Shortcut_Action(37)->run();
    EXPECT_TRUE(Service_Called("Rotate_Selected_Objects(1)"));
}

TEST(KwintShortcutTexts, ThePreconditionsAsTheSheetShowsThem) {
    const struct {
        const char* pre;
        const char* text;
    } cases[] = {
        {"??????", "keine"},
        {"????1?", "Die Interaktion befindet sich im Ebenenbearbeitungsmodus"},
        {"x|x?1?", "Es sind Punkte und/oder Linien ausgew\x84hlt.\n"
                   "Die Interaktion befindet sich im Ebenenbearbeitungsmodus"},
        {"1&1???", "Es sind genau ein Punkt und eine Linie ausgew\x84hlt."},
        {"y???1?", "Es sind mindestens zwei Punkte ausgew\x84hlt.\n"
                   "Die Interaktion befindet sich im Ebenenbearbeitungsmodus"},
        {"??y?10", "Es sind mindestens zwei Linien ausgew\x84hlt.\n"
                   "Die Interaktion befindet sich im Ebenenbearbeitungsmodus\n"
                   "Die Interaktion befindet sich in der Systemfolie"},
        {"???x?1", "Die Interaktion befindet sich in einer Lastfallfolie"},
        {"0?????", "Es ist kein Punkt ausgew\x84hlt."},
        {"????0?", "Die Interaktion befindet sich im 3D-Modus"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(Shortcut_Precondition_Text(c.pre), c.text) << c.pre;
}

} // namespace
