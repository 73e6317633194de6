// The verification editor's main sheet run headless from event scripts: the opening's
// refusals, a new verification through its dialog, the tree, renaming and renumbering on the
// detail page, the deletion with its restrictions, the selection written back and the detail
// page's layout by the type's selection dimensions.
#include "vemoextr/editors/nchwframe.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/tests/face_strips.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/nchwobjects.h"
#include "vemoextr/editors/nchwtree.h"
#include "vemoextr/loads/lkoverview.h"
#include "vemoextr/loads/lkudef.h"
#include "lkgensheet.h"
#include "vemoextr/loads/nchwobjsel.h"
#include "vemoextr/editors/nchwout.h"
#include "TreeCompare.h"
#include "vemoextr/editors/nchwval.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/textinput.h"
#include "vemogrft/treeview.h"
#include "vemowin/core.h"

namespace {

std::function<void()> probe;
void Probe() {
    if (probe) probe();
}

std::string trimmed(const char* s) {
    std::string t(s);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

class NchwFrame : public SheetTest {
  protected:
    // The sheet's corner on the 800 x 600 screen: 693 x 440 centred.
    int L = 400 - 346, T = 300 - 220;
    NchwGlobalSettings saved;
    NchwSwitches saved_switches;
    void SetUp() override {
        // The fixture files are found from the test's folder before the test enters its own.
        Nchw_Free_Types();
        ASSERT_GT(nchwtest::Load_Types(), 0);
        SheetTest::SetUp();
        Exit_Grafik_Mode();
        NPIXEL_X = 800, NPIXEL_Y = 600;
        Init_Grafik_Mode();
        saved = Nchw_Settings();
        saved_switches = Nchw_Switches();
        Nchw_Forget_Sheet_Centre(); // each test's sheet round the screen's centre
        Nchw_Settings() = NchwGlobalSettings{};
        Nchw_Settings().families = 0; // no global settings sheet on opening
        Nchw_Val_Defaults();
        // The sheet takes the active annex's factors over when it opens: without DATA the
        // annex is the set of the recommended values (EN 1990 Tables A1.1 and A1.2(B)).
        unsetenv("DATA");
        Reset_NAD_Registry();
        Nchw_Free_All();
        Einw_Free_Lists();
        Einw_Transfer_Model(0); // no load tables left from an earlier test
        for (int k = 0; k < 4; ++k) Nchw_Selected()[k] = -1;
        probe = nullptr;
        Set_CallSometimesFunc_to_PS(Probe);
        plat::Message_Push_Answer(-1);
    }
    void TearDown() override {
        probe = nullptr;
        Nchw_Free_All();
        Einw_Free_Lists();
        Nchw_Free_Types();
        Nchw_Val_Defaults();
        Nchw_Fixed_Tables_Defaults();
        Reset_NAD_Registry();
        Nchw_Settings() = saved;
        Nchw_Switches() = saved_switches;
        Exit_Grafik_Mode();
        NPIXEL_X = 640, NPIXEL_Y = 480;
        SheetTest::TearDown();
    }
    // The pixels at the points (from x0, y0) of the main sheet's first shown frame; the sheet's
    // pictures come from the program folder the test set.
    std::vector<uint32_t> First_Frame_Pixels(NchwSheetRecord* record, int x0, int y0,
                                             std::initializer_list<std::pair<int, int>> at) {
        std::vector<uint32_t> seen;
        probe = [&] {
            if (!seen.empty()) return;
            for (auto [x, y] : at) seen.push_back(plat::Gfx_Pixel(x0 + x, y0 + y));
        };
        Script("sleep 300\n");
        Nchw_Main_Sheet(record);
        probe = nullptr;
        unsetenv("VEMO_PROGRAMPATH");
        plat::Reset_Current_Object();
        return seen;
    }
    static std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; }
    static std::string Click(int x, int y) { return "press " + At(x, y) + "release " + At(x, y); }
    std::string Button(int bx) const { return Click(L + bx + 10, T + 38 + 10); }
    std::string Page(int x, int y) const { return Click(L + 263 + x, T + 73 + y); }
    static std::string Type(const std::string& text, int erase = 50) {
        std::string k = "sleep 250\n";
        for (int i = 0; i < erase; ++i) k += "key 8\n";
        for (char c : text) k += std::string("key ") + std::to_string(int((unsigned char)c)) + "\n";
        return k + "key 13\nsleep 250\n";
    }
    static std::vector<std::string> Rows() {
        std::vector<std::string> out;
        TreeView* t = Nchw_Tree_View();
        if (!t) return out;
        TreeViewItem* rows[200];
        int n = getTreeViewRows(t, rows, 200);
        for (int k = 0; k < n && k < 200; ++k) out.push_back(getTreeViewItemData(rows[k])->text);
        return out;
    }
    // A collective of the verification with the one row given.
    static EditorLastkollektiv* One_Row_Collective(EditorNachweis* n, int number, const EditorLastkollektivRow& row) {
        EditorLastkollektiv* c = Nchw_Create_Lastkollektiv(n, number, "LK");
        if (!c) return nullptr;
        std::free(c->rows);
        c->rows = static_cast<EditorLastkollektivRow*>(std::calloc(1, sizeof(EditorLastkollektivRow)));
        c->rows[0] = row;
        c->row_count = 1;
        return c;
    }
    static EditorNachweis* Verification(int number, int type, const char* name) {
        EditorNachweis* n = Nchw_Create_Nachweis(number, name, Nchw_Find_Type(type));
        n->tree_state = 2;
        return n;
    }
};

TEST_F(NchwFrame, TheSheetRefusesToOpenWithoutTypesActionsOrLoadCases) {
    // No load model: the message names what is missing, result 0.
    int before = plat::Message_Count();
    Script(Button(404));
    EXPECT_EQ(Nchw_Main_Sheet(nullptr), 0);
    EXPECT_EQ(plat::Message_Count(), before + 1);
    // An action without load cases.
    EditorEinwirkung* a = Einw_New_Einwirkung();
    a->id = a->number = 1, a->kind = 1;
    Einw_Transfer_Model(0);
    EXPECT_EQ(Nchw_Main_Sheet(nullptr), 0);
    EXPECT_EQ(plat::Message_Count(), before + 2);
    // No definition file to read: nothing opens.
    Einw_Free_Lists();
    nchwtest::Actions({{1, 1, 0}});
    Nchw_Free_Types();
    std::string keep = Nachweis_Def_Name();
    Set_Nachweis_Def_Name((dir + "/none.def").c_str());
    EXPECT_EQ(Nchw_Main_Sheet(nullptr), 0);
    EXPECT_EQ(plat::Message_Count(), before + 3); // the reader's message
    Set_Nachweis_Def_Name(keep.c_str());
}

// Without verifications the global settings sheet (360 x 500 centred: its title band at
// y 53..71, above the main sheet) opens at once; with one, or without families, it does not.
TEST_F(NchwFrame, WithoutVerificationsTheSettingsSheetOpensAtOnce) {
    nchwtest::Actions({{1, 1, 1}});
    const struct {
        int families;
        bool verification, opened;
    } cases[] = {{0x20, false, true}, {0x20, true, false}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.families * 10 + c.verification);
        Nchw_Free_All();
        if (c.verification) Verification(1, 101, "eins");
        Nchw_Settings().families = c.families;
        bool opened = false;
        probe = [&] {
            opened = opened || plat::Gfx_Pixel(300, 60) == plat::Gfx_Rgb(Nearest_RGB_Color(0, 60, 130));
        };
        Script("sleep 300\n");
        Nchw_Main_Sheet(nullptr);
        EXPECT_EQ(opened, c.opened);
    }
    Nchw_Settings().families = 0;
}

TEST_F(NchwFrame, ANewVerificationThroughItsDialogAndTheSelectionWrittenBack) {
    nchwtest::Actions({{1, 1, 0}, {2, 2, 1}});
    // The dialog (345 x 370 centred: corner (228, 115)): OK at (541, 455) with a blank name.
    Script(Button(11) + nchwtest::kNewVerificationShown + Click(549, 462) + "sleep 200\n" + Button(404));
    NchwSheetRecord record{0, {-1, -1, -1, -1}, {0, 0, 0, 0}, nullptr};
    EXPECT_EQ(Nchw_Main_Sheet(&record), 1);
    ASSERT_EQ(Nchw_Count(), 1);
    EditorNachweis* n = Nchw_Editor().head;
    EXPECT_EQ(n->number, 1);
    EXPECT_EQ(trimmed(n->name), trimmed(Nchw_Types().head->name)); // a blank name takes the type's
    EXPECT_EQ(n->type, Nchw_Types().head);
    EXPECT_EQ(record.selected[0], 1);
    EXPECT_EQ(record.selected[1], -1);
    // A second one with a type filter: only type 43 is offered; its number is the next.
    static int (*only43)(int) = [](int id) { return id == 43 ? 1 : 0; };
    NchwSheetRecord filtered{0, {-1, -1, -1, -1}, {0, 0, 0, 0}, only43};
    Script(Button(11) + nchwtest::kNewVerificationShown + Click(549, 462) + "sleep 200\n");
    EXPECT_EQ(Nchw_Main_Sheet(&filtered), 0); // the script's end cancels
    ASSERT_EQ(Nchw_Count(), 2);
    EXPECT_EQ(Nchw_Editor().tail->number, 2);
    EXPECT_EQ(Nchw_Editor().tail->type->id, 43);
    EXPECT_EQ(filtered.selected[0], -1); // cancel writes nothing back
    // Cancelling the dialog creates nothing; flag 0x2 keeps the button from working.
    Script(Button(11) + nchwtest::kNewVerificationShown + Click(238 + 8, 462));
    Nchw_Main_Sheet(nullptr);
    NchwSheetRecord locked{0x2, {-1, -1, -1, -1}, {0, 0, 0, 0}, nullptr};
    Script(Button(11) + "sleep 200\n" + Click(549, 462)); // no dialog comes
    Nchw_Main_Sheet(&locked);
    EXPECT_EQ(Nchw_Count(), 2);
}

// The type description: the same pixels for a position past the end as for the first type,
// other pixels for another type; a type filter counts only the types it passes.
TEST_F(NchwFrame, TheTypeDescriptionShowsTheTypeAtItsFilteredPosition) {
    auto picture = [](int position) {
        Nchw_Type_Description(100, 100, 400, 300, position);
        std::vector<uint32_t> px;
        for (int y = 100; y <= 300; ++y)
            for (int x = 100; x <= 400; ++x) px.push_back(plat::Gfx_Pixel(x, y));
        return px;
    };
    const uint32_t face = plat::Gfx_Rgb(GetQRNColor(-1));
    const std::vector<uint32_t> first = picture(0);
    EXPECT_GT(std::count_if(first.begin(), first.end(), [&](uint32_t p) { return p != face; }), 500);
    EXPECT_EQ(picture(999), first);
    EXPECT_NE(picture(1), first);
    // Only type 43 passes: its description at position 0, the same as where it stands in the
    // whole list.
    int position_43 = 0;
    for (Nchw_Type* t = Nchw_Types().head; t && t->id != 43; t = t->next) ++position_43;
    const std::vector<uint32_t> whole = picture(position_43);
    Nchw_Set_Type_Filter([](int id) { return int(id == 43); });
    EXPECT_EQ(picture(0), whole);
    EXPECT_EQ(picture(3), whole);
    Nchw_Set_Type_Filter(nullptr);
}

// The new-verification dialog (corner (228, 115)): the description of the chosen type below
// the list, and button 2 copying the type's name over a typed one.
TEST_F(NchwFrame, TheNewVerificationDialogDescribesTheTypeAndCopiesItsName) {
    nchwtest::Actions({{1, 1, 0}, {2, 2, 1}});
    const uint32_t face = plat::Gfx_Rgb(GetQRNColor(-1));
    int inked = -1;
    probe = [&] {
        // Only while the dialog is open: its title band at its corner.
        if (inked >= 0 || plat::Gfx_Pixel(240, 120) != plat::Gfx_Rgb(Nearest_RGB_Color(0, 60, 130))) return;
        int n = 0;
        for (int y = 115 + 166; y <= 115 + 330; ++y)
            for (int x = 238; x <= 228 + 335; ++x) n += plat::Gfx_Pixel(x, y) != face;
        if (n > 0) inked = n;
    };
    // The name typed without Enter: the next click takes it and goes on.
    std::string typed = Type("abc");
    typed.erase(typed.find("key 13\n"), 7);
    const std::string name_field = Click(228 + 4 + 66, 115 + 24 + 34) + typed;
    Script(Button(11) + nchwtest::kNewVerificationShown + name_field + Click(228 + 4 + 60, 115 + 24 + 118) + "sleep 200\n" +
           Click(549, 462) + "sleep 200\n" + Button(404));
    EXPECT_EQ(Nchw_Main_Sheet(nullptr), 1);
    ASSERT_EQ(Nchw_Count(), 1);
    EXPECT_EQ(trimmed(Nchw_Editor().head->name), trimmed(Nchw_Types().head->name));
    EXPECT_GT(inked, 500);
    // Without the button the typed name stays.
    Nchw_Free_All();
    Script(Button(11) + nchwtest::kNewVerificationShown + name_field + Click(549, 462) + "sleep 200\n" + Button(404));
    EXPECT_EQ(Nchw_Main_Sheet(nullptr), 1);
    ASSERT_EQ(Nchw_Count(), 1);
    EXPECT_EQ(trimmed(Nchw_Editor().head->name), "abc");
}

TEST_F(NchwFrame, TheTreeShowsVerificationsWithTheirObjectsAndOnlyFilteredTypes) {
    nchwtest::Actions({{1, 1, 0}});
    EditorNachweis* a = Verification(1, 101, "Biegung");
    EditorNachweis* b = Verification(2, 43, "Ermuedung");
    ASSERT_GE(a->extr_count, 1);
    Nchw_Create_Lastkollektiv(a, 3, "LK drei");
    std::vector<std::string> rows, filtered;
    probe = [&] { rows = Rows(); };
    Script("");
    Nchw_Main_Sheet(nullptr);
    auto rules = [](std::vector<std::string>& v, EditorNachweis* n) {
        for (EditorExtremierung* e = n->extr_head; e; e = e->next) v.push_back(std::to_string(e->number) + ": " + trimmed(e->name));
    };
    // Rules, then collectives, under each verification in list order.
    std::vector<std::string> want = {"Nachweise", "1: Biegung"};
    rules(want, a);
    want.push_back("3: LK drei");
    const size_t without_b = want.size();
    want.push_back("2: Ermuedung");
    rules(want, b);
    EXPECT_EQ(rows, want);
    static int (*no43)(int) = [](int id) { return id != 43 ? 1 : 0; };
    NchwSheetRecord record{0, {-1, -1, -1, -1}, {0, 0, 0, 0}, no43};
    probe = [&] { filtered = Rows(); };
    Nchw_Main_Sheet(&record);
    want.resize(without_b);
    EXPECT_EQ(filtered, want);
}

TEST_F(NchwFrame, TheDetailPageRenamesRenumbersAndDeactivates) {
    nchwtest::Actions({{1, 1, 0}});
    EditorNachweis* a = Verification(1, 43, "eins");
    EditorNachweis* b = Verification(2, 43, "zwei");
    NchwSheetRecord record{0, {1, -1, -1, -1}, {0, 0, 0, 0}, nullptr};
    int page = -1;
    probe = [&] { page = Nchw_Page_Shown(); };
    // Name field at (60, 48) of the page: an apostrophe becomes a backquote.
    Script(Page(66, 44) + Type("it's"));
    Nchw_Main_Sheet(&record);
    EXPECT_EQ(page, NCHW_PAGE_DETAIL);
    EXPECT_EQ(trimmed(a->name), "it`s");
    EXPECT_EQ(std::strlen(a->name), 50u);
    // Number 5: the list is sorted by number.
    Script(Page(20, 44) + Type("5", 6));
    Nchw_Main_Sheet(&record);
    EXPECT_EQ(a->number, 5);
    EXPECT_EQ(Nchw_Editor().head, b);
    EXPECT_EQ(Nchw_Editor().tail, a);
    // Number 0 becomes 1.
    record.selected[0] = 2;
    Script(Page(20, 44) + Type("0", 6));
    Nchw_Main_Sheet(&record);
    EXPECT_EQ(b->number, 1);
}

TEST_F(NchwFrame, DeleteKeepsTheButtonsRestrictions) {
    nchwtest::Actions({{1, 1, 0}});
    Verification(1, 43, "eins");
    EditorNachweis* b = Verification(2, 43, "zwei");
    Verification(3, 43, "drei");
    // The Delete key on the middle verification: yes deletes it, the next becomes current.
    NchwSheetRecord record{0, {2, -1, -1, -1}, {0, 0, 0, 0}, nullptr};
    EditorNachweis* current = nullptr;
    probe = [&] { current = Nchw_Editor().current; };
    plat::Message_Push_Answer(1);
    Script("sleep 100\nkey 339\nsleep 200\n");
    Nchw_Main_Sheet(&record);
    ASSERT_EQ(Nchw_Count(), 2);
    EXPECT_EQ(Nchw_Editor().head->next->number, 3);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->number, 3);
    (void)b;
    // Answer no: nothing changes. Flag 0x2: Del does nothing and asks nothing.
    plat::Message_Push_Answer(0);
    record.selected[0] = 3;
    Script("sleep 100\nkey 339\nsleep 200\n");
    Nchw_Main_Sheet(&record);
    EXPECT_EQ(Nchw_Count(), 2);
    int before = plat::Message_Count();
    NchwSheetRecord locked{0x2, {3, -1, -1, -1}, {0, 0, 0, 0}, nullptr};
    Script("sleep 100\nkey 339\nsleep 200\n");
    Nchw_Main_Sheet(&locked);
    EXPECT_EQ(Nchw_Count(), 2);
    EXPECT_EQ(plat::Message_Count(), before);
    plat::Message_Push_Answer(-1);
}

TEST_F(NchwFrame, AutomaticRulesCannotBeDeletedAndCollectivesFollowFlag8) {
    nchwtest::Actions({{1, 1, 0}});
    EditorNachweis* a = Verification(1, 101, "eins");
    EditorLastkollektiv* l = Nchw_Create_Lastkollektiv(a, 1, "LK");
    ASSERT_NE(l, nullptr);
    ASSERT_NE(a->extr_head, nullptr);
    struct Row {
        int flags, selected[4], allowed;
    } rows[] = {
        {0, {1, -1, -1, -1}, 1}, {0x2, {1, -1, -1, -1}, 0},   // verification
        {0, {-1, -1, 1, -1}, 1}, {0x8, {-1, -1, 1, -1}, 0},   // collective
        {0, {-1, -1, -1, -1}, 0},                               // hint page
    };
    for (const Row& r : rows) {
        NchwSheetRecord record{r.flags, {r.selected[0], r.selected[1], r.selected[2], r.selected[3]}, {0, 0, 0, 0}, nullptr};
        int allowed = -1;
        probe = [&] { allowed = Nchw_Delete_Allowed(); };
        Script("");
        Nchw_Main_Sheet(&record);
        EXPECT_EQ(allowed, r.allowed) << r.flags << " " << r.selected[0] << " " << r.selected[2];
    }
    // An automatic rule is never deleted (while automatic rules are switched on; switched off,
    // its page makes it an ordinary rule).
    Nchw_Settings().auto_rules = 1;
    a->extr_head->auto_kind = 1;
    NchwSheetRecord rule{0, {1, a->extr_head->number, -1, -1}, {0, 0, 0, 0}, nullptr};
    int allowed = -1, page = -1;
    probe = [&] { allowed = Nchw_Delete_Allowed(), page = Nchw_Page_Shown(); };
    Nchw_Main_Sheet(&rule);
    EXPECT_EQ(page, NCHW_PAGE_EXTR);
    EXPECT_EQ(allowed, 0);
    Nchw_Settings().auto_rules = 0;
    Nchw_Main_Sheet(&rule);
    EXPECT_EQ(allowed, 1);
    EXPECT_EQ(a->extr_head->auto_kind, 0);
}

TEST_F(NchwFrame, TheDetailPageLayoutFollowsTheSelectionDimensions) {
    Nchw_Type t{};
    EditorNachweis n{};
    n.type = &t;
    struct Row {
        int d, bottom, codes[3];
    } rows[] = {{0, 410, {0, 0, 0}}, {1, 362, {21, 0, 0}}, {2, 336, {20, 21, 0}}, {3, 310, {19, 20, 21}}};
    for (const Row& r : rows) {
        t.dimension_count = r.d;
        int codes[3];
        Nchw_Selection_List_Codes(&n, codes);
        EXPECT_EQ(Nchw_Type_Info_Bottom(&n), r.bottom) << r.d;
        EXPECT_EQ(std::vector<int>(codes, codes + 3), std::vector<int>(r.codes, r.codes + 3)) << r.d;
    }
    // Without object selection (the nonlinear mode) the information fills the box.
    Nchw_Switches().extremisation_mode = 0;
    EXPECT_EQ(Nchw_Type_Info_Bottom(&n), 410);
}

// On the 640 x 480 screen the sheet takes the screen's width: the layout check finds nothing on
// it (not beyond the frame, the type tree's names and the detail page's texts whole), and the
// detail page's option box holds "optionale Einstellungen" whole.
TEST_F(NchwFrame, OnASmallScreenTheSheetAndItsDetailPageFit) {
    Exit_Grafik_Mode();
    NPIXEL_X = 640, NPIXEL_Y = 480;
    Init_Grafik_Mode();
    nchwtest::Actions({{1, 1, 0}});
    Verification(1, 101, "Biegung");
    NchwSheetRecord record{0, {1, -1, -1, -1}, {0, 0, 0, 0}, nullptr};
    std::vector<std::string> found;
    bool option_text = false;
    probe = [&] {
        if (!found.empty() || option_text) return;
        found = plat::Check_Top_Sheet_Layout();
        for (const plat::Gfx_Text& t : plat::Gfx_Shown_Texts())
            option_text = option_text || (t.text == "optionale Einstellungen" && !t.cut);
        if (found.empty()) found.push_back("");
    };
    Script("sleep 300\n");
    Nchw_Main_Sheet(&record);
    probe = nullptr;
    EXPECT_TRUE(option_text);
    EXPECT_EQ(found, std::vector<std::string>{""});
}

TEST_F(NchwFrame, ClearingAnOptionGreysItsDependantsAndARadioGroupStoresAtItsFirstButton) {
    Nchw_Type t{};
    t.option_count = 6;
    auto button = [&](int k, int id, int kind, int group, int value, int dependency) {
        t.options[k].id = id, t.options[k].kind = kind, t.options[k].group = group;
        t.options[k].value = value, t.options[k].dependency = dependency;
    };
    button(0, 1, 1, 0, 0, 0);  // check box
    button(1, 2, 1, 0, 0, 1);  // depends on 1
    button(2, 3, 1, 0, 0, 2);  // depends on 2, so on 1 as well
    button(3, 4, 2, 5, 1, 0);  // radio group 5: values 1, 2, 3
    button(4, 5, 2, 5, 2, 0);
    button(5, 6, 2, 5, 3, 4);  // depends on radio button 4 being the chosen one
    struct Row {
        int values[6], usable[6];
    } rows[] = {
        {{1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 1}},
        {{0, 1, 1, 1, 0, 0}, {1, 0, 0, 1, 1, 1}}, // option 1 cleared: 2 greyed, and 3 through 2
        {{1, 0, 1, 1, 0, 0}, {1, 1, 0, 1, 1, 1}},
        {{1, 1, 1, 2, 0, 0}, {1, 1, 1, 1, 1, 0}}, // the group shows 2: button 4 is not set
    };
    for (const Row& r : rows) {
        int usable[6];
        Nchw_Option_Usable(&t, r.values, usable);
        EXPECT_EQ(std::vector<int>(usable, usable + 6), std::vector<int>(r.usable, r.usable + 6)) << r.values[0] << r.values[1];
    }
    // The group's working copy 2 lands at its first button, the others of the group get 0.
    const int work[6] = {1, 0, 1, 2, 7, 7};
    int options[6] = {9, 9, 9, 9, 9, 9};
    Nchw_Options_Store(&t, work, options);
    EXPECT_EQ(std::vector<int>(options, options + 6), (std::vector<int>{1, 0, 1, 2, 0, 0}));
}

TEST_F(NchwFrame, ATypeWithoutOptionsOnlyTellsTheUser) {
    nchwtest::Actions({{1, 1, 0}});
    Verification(1, 71, "Riss");
    NchwSheetRecord record{0, {1, -1, -1, -1}, {0, 0, 0, 0}, nullptr};
    int before = plat::Message_Count(), during = -1;
    probe = [&] {
        if (during >= 0) return;
        Nchw_Options_Sheet();
        during = plat::Message_Count();
    };
    Script("");
    Nchw_Main_Sheet(&record);
    EXPECT_EQ(during, before + 1);
}

TEST_F(NchwFrame, ResetToStandardAsksOnlyWhenTheTablesDifferAndNoKeepsUserDefined) {
    nchwtest::Actions({{1, 1, 0}, {2, 2, 1}});
    EditorNachweis* a = Verification(1, 101, "eins");
    EditorExtremierung* x = a->extr_head;
    ASSERT_NE(x, nullptr);
    ASSERT_GT(x->row_count, 0);
    const double standard_psi = x->rows[0].psi_dom;
    NchwSheetRecord record{0, {1, x->number, -1, -1}, {0, 0, 0, 0}, nullptr};
    struct Row {
        bool edited;
        int answer, mode, asked;
    } rows[] = {{true, 0, 2, 1}, {true, 1, 1, 1}, {false, -1, 1, 0}};
    for (const Row& r : rows) {
        x->mode = 2;
        x->rows[0].psi_dom = r.edited ? 0.123 : standard_psi;
        plat::Message_Push_Answer(-1);
        if (r.answer >= 0) plat::Message_Push_Answer(r.answer);
        int before = plat::Message_Count(), asked = -1, page = -1;
        probe = [&] {
            if (asked >= 0) return;
            page = Nchw_Page_Shown();
            Nchw_Reset_Standard(1);
            asked = plat::Message_Count() - before;
        };
        Script("");
        Nchw_Main_Sheet(&record);
        EXPECT_EQ(page, NCHW_PAGE_EXTR);
        EXPECT_EQ(asked, r.asked) << r.edited << r.answer;
        EXPECT_EQ(x->mode, r.mode) << r.edited << r.answer;
        EXPECT_EQ(x->rows[0].psi_dom, r.answer == 0 ? 0.123 : standard_psi);
    }
    plat::Message_Push_Answer(-1);
}

// The rule's factor table (nine rows over the page at (20, 200); columns number 0..31, psi
// dominant 32..71, psi other 72..111, gamma upper 112..151, lower 152..191): typed values
// replace the rule's rows in mode 2; a standard rule's table takes nothing.
TEST_F(NchwFrame, TheRulesFactorTableWritesItsRowsBack) {
    nchwtest::Actions({{1, 1, 1}, {2, 2, 1}});
    EditorNachweis* a = Verification(1, 101, "eins");
    EditorExtremierung* x = a->extr_head;
    ASSERT_NE(x, nullptr);
    ASSERT_EQ(x->row_count, 2);
    NchwSheetRecord record{0, {1, x->number, -1, -1}, {0, 0, 0, 0}, nullptr};
    auto cell = [&](int column_x, int row) { return Page(20 + column_x, 200 + 8 + 16 * row); };
    struct Case {
        const char* what;
        int mode;
        std::string script;
        int rows;
        EditorExtremierungRow first, last;
    } cases[] = {
        {"psi dominant of row 1", 2, cell(50, 0) + Type("0.5", 6), 2, {1, 0.5, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}},
        {"gamma lower of row 2", 2, cell(170, 1) + Type("0,25", 6), 2, {1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.25}},
        {"a third row by its number", 2, cell(15, 2) + Type("7.8", 6), 3, {1, 1.0, 1.0, 1.35, 1.0}, {7, 1.0, 1.0, 1.0, 1.0}},
        {"the first row removed", 2, cell(15, 0) + Type("", 6), 1, {2, 1.0, 0.7, 1.5, 0.0}, {2, 1.0, 0.7, 1.5, 0.0}},
        {"standard: nothing taken", 1, cell(50, 0) + Type("0.5", 6), 2, {1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}},
    };
    int standard_rows = 0, rule = 0, basis = 0, kind = 0, ctype = 0;
    EditorExtremierungRow* standard = Nchw_Standard_Table(a, &standard_rows, &rule, &basis, &kind, &ctype);
    ASSERT_EQ(standard_rows, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::free(x->rows);
        x->rows = static_cast<EditorExtremierungRow*>(std::malloc(2 * sizeof(EditorExtremierungRow)));
        std::memcpy(x->rows, standard, 2 * sizeof(EditorExtremierungRow));
        x->row_count = 2;
        x->mode = c.mode;
        Script("sleep 200\n" + c.script + Button(404));
        EXPECT_EQ(Nchw_Main_Sheet(&record), 1);
        ASSERT_EQ(x->row_count, c.rows);
        for (const auto& [got, want] : {std::pair{x->rows[0], c.first}, std::pair{x->rows[x->row_count - 1], c.last}}) {
            EXPECT_EQ(got.number, want.number);
            EXPECT_DOUBLE_EQ(got.psi_dom, want.psi_dom);
            EXPECT_DOUBLE_EQ(got.psi_sub, want.psi_sub);
            EXPECT_DOUBLE_EQ(got.gamma_sup, want.gamma_sup);
            EXPECT_DOUBLE_EQ(got.gamma_inf, want.gamma_inf);
        }
    }
    std::free(standard);
    // The last row emptied: the rule keeps no rows.
    x->mode = 2;
    x->row_count = 1;
    Script("sleep 200\n" + cell(15, 0) + Type("", 6) + Button(404));
    Nchw_Main_Sheet(&record);
    EXPECT_EQ(x->row_count, 0);
    EXPECT_EQ(x->rows, nullptr);
}

// PNG probes of the rule page: the characteristic rule hides both psi columns behind nine grey
// lines; the Eurocode rule shows its values in black in both modes.
TEST_F(NchwFrame, TheCharacteristicRuleHidesThePsiColumns) {
    nchwtest::Actions({{1, 1, 1}, {2, 2, 1}});
    EditorNachweis* a = Verification(1, 101, "eins");
    EditorExtremierung* x = a->extr_head;
    ASSERT_NE(x, nullptr);
    NchwSheetRecord record{0, {1, x->number, -1, -1}, {0, 0, 0, 0}, nullptr};
    const int tx = L + 263 + 20, ty = T + 73 + 200;
    const uint32_t white = plat::Gfx_Rgb(Nearest_RGB_Color(255, 255, 255));
    const uint32_t black = plat::Gfx_Rgb(Nearest_RGB_Color(0, 0, 0));
    const uint32_t grey = plat::Gfx_Rgb(Nearest_RGB_Color(140, 140, 140));
    struct Case {
        int rule, mode;
        bool psi_shown;
    } cases[] = {{8, 2, false}, {2, 2, true}, {2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule * 10 + c.mode);
        x->s.rule = c.rule;
        x->mode = c.mode;
        bool probed = false;
        probe = [&] {
            if (probed) return;
            probed = true;
            Snapshot shot(dir + "/extr.png");
            ASSERT_TRUE(shot.Ok());
            EXPECT_GT(shot.Count(black, tx + 1, ty + 1, tx + 31, ty + 31), 10); // the numbers
            EXPECT_GT(shot.Count(black, tx + 113, ty + 1, tx + 190, ty + 31), 20); // gamma values
            if (c.psi_shown) {
                EXPECT_GT(shot.Count(black, tx + 33, ty + 1, tx + 110, ty + 31), 20);
                EXPECT_GT(shot.Count(white, tx + 33, ty + 1, tx + 110, ty + 143), 5000);
            } else {
                EXPECT_EQ(shot.Count(black, tx + 33, ty + 1, tx + 110, ty + 143), 0);
                EXPECT_EQ(shot.Count(white, tx + 33, ty + 1, tx + 110, ty + 143), 0);
                EXPECT_EQ(shot.Count(grey, tx + 34, ty + 9, tx + 110, ty + 9 + 14 * 8), 9 * 77);
            }
        };
        Script("sleep 300\n");
        Nchw_Main_Sheet(&record);
        EXPECT_TRUE(probed);
    }
}

// The collective's table (sixteen rows at (20, 92); load case 0..31, psi 40..87, gamma
// 96..143, factor 160..207) through its mode buttons at x 236: 37 "nicht bearbeiten" (y 222),
// 39 psi/gamma (244), 40 factor on psi (266), 41 factor on gamma (288).
TEST_F(NchwFrame, TheCollectiveTableFollowsItsMode) {
    nchwtest::Actions({{1, 1, 0}, {2, 2, 1}});
    EditorNachweis* a = Verification(1, 101, "eins");
    EditorLastkollektiv* k = Nchw_Create_Lastkollektiv(a, 4, "LK");
    ASSERT_NE(k, nullptr);
    NchwSheetRecord record{0, {-1, -1, 4, -1}, {0, 0, 0, 0}, nullptr};
    auto cell = [&](int column_x, int row) { return Page(20 + column_x, 92 + 8 + 16 * row); };
    auto mode = [&](int y) { return Page(250, y + 8) + "sleep 100\n"; };
    struct Case {
        const char* what;
        std::string script;
        EditorLastkollektivRow row; // the first row afterwards
    } cases[] = {
        // gamma 0 with a factor of 1.35: gamma becomes 1, psi the factor; the flag stays.
        {"factor on psi, gamma 0", mode(266) + cell(180, 0) + Type("1.35", 8), {1, 5, 1.35, 1.0, 1.35}},
        {"factor on psi", mode(266) + cell(180, 0) + Type("2", 8), {1, 5, 0.8, 2.5, 2.0}},
        {"factor on gamma, psi 0", mode(288) + cell(180, 0) + Type("1.5", 8), {1, 5, 1.0, 1.5, 1.5}},
        {"factor on gamma", mode(288) + cell(180, 0) + Type("2", 8), {1, 5, 0.8, 2.5, 2.0}},
        {"psi and gamma", mode(244) + cell(60, 0) + Type("0.6", 8), {1, 5, 0.6, 2.5, 1.5}},
        {"psi/gamma: the factor not editable", mode(244) + cell(180, 0) + Type("9", 8), {1, 5, 0.8, 2.5, 0.0}},
        {"not edited", mode(222) + cell(60, 0) + Type("0.1", 8), {1, 5, 0.8, 2.5, 0.0}},
        {"a new load case without flag", mode(244) + cell(15, 0) + Type("2", 8), {2, 0, 0.8, 2.5, 2.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::free(k->rows);
        k->rows = static_cast<EditorLastkollektivRow*>(std::calloc(1, sizeof(EditorLastkollektivRow)));
        const bool zero_gamma = std::strstr(c.what, "gamma 0") != nullptr;
        const bool zero_psi = std::strstr(c.what, "psi 0") != nullptr;
        k->rows[0] = {1, 5, zero_psi ? 0.0 : 0.8, zero_gamma ? 0.0 : 2.5, 0.0};
        k->row_count = 1;
        Script("sleep 200\n" + c.script + Button(404));
        EXPECT_EQ(Nchw_Main_Sheet(&record), 1);
        ASSERT_EQ(k->row_count, 1);
        EXPECT_EQ(k->rows[0].load_case, c.row.load_case);
        EXPECT_EQ(k->rows[0].flag, c.row.flag);
        EXPECT_DOUBLE_EQ(k->rows[0].psi, c.row.psi);
        EXPECT_DOUBLE_EQ(k->rows[0].gamma, c.row.gamma);
        EXPECT_DOUBLE_EQ(k->rows[0].factor, c.row.factor);
    }
    // The mode stays for the next collective and the next run of the editor.
    EXPECT_EQ(Nchw_Table_Mode(), 1);
    // Twenty rows scrolled down by five: taking the table over keeps the scroll position and
    // an emptied table leaves the collective without rows.
    std::free(k->rows);
    k->rows = static_cast<EditorLastkollektivRow*>(std::calloc(20, sizeof(EditorLastkollektivRow)));
    for (int r = 0; r < 20; ++r) k->rows[r] = {r + 1, 0, 1.0, 1.35, 1.35};
    k->row_count = 20;
    int scroll = -1, length = -1;
    bool done = false;
    probe = [&] {
        if (done) return;
        done = true;
        const int t = Nchw_Table_Handle(1);
        Set_Tabel_Scroll(t, 5);
        Nchw_Main_Event(42);
        scroll = Inquire_Tabel_Scroll(t);
        length = Inquire_Tabel_Length(t);
        Clear_Tabel(t);
        Nchw_Main_Event(42);
    };
    Script("sleep 300\n");
    Nchw_Main_Sheet(&record);
    EXPECT_EQ(scroll, 5);
    EXPECT_EQ(length, 20);
    EXPECT_EQ(k->row_count, 0);
    EXPECT_EQ(k->rows, nullptr);
}

// PNG probe of the collective page in each mode: the column the mode computes is drawn in the
// sheet's background colour, the others in black; the mode's own button is inactive.
TEST_F(NchwFrame, TheCollectiveTableShowsTheComputedColumnInTheBackgroundColour) {
    nchwtest::Actions({{1, 1, 0}, {2, 2, 1}});
    EditorNachweis* a = Verification(1, 101, "eins");
    EditorLastkollektiv* k = One_Row_Collective(a, 4, {1, 0, 0.888, 8.888, 8.888});
    ASSERT_NE(k, nullptr);
    NchwSheetRecord record{0, {-1, -1, 4, -1}, {0, 0, 0, 0}, nullptr};
    const int tx = L + 263 + 20, ty = T + 73 + 92;
    const uint32_t black = plat::Gfx_Rgb(Nearest_RGB_Color(0, 0, 0));
    const uint32_t face = plat::Gfx_Rgb(GetQRNColor(-1));
    const int columns[4][2] = {{1, 31}, {41, 87}, {97, 143}, {161, 207}};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(m);
        bool probed = false;
        probe = [&] {
            if (probed) return;
            probed = true;
            Nchw_Main_Event(m == 0 ? 37 : 38 + m);
            Snapshot shot(dir + "/lkom.png");
            ASSERT_TRUE(shot.Ok());
            const int derived = m == 1 ? 3 : m == 2 ? 1 : m == 3 ? 2 : -1;
            for (int c = 0; c < 4; ++c) {
                const int b = shot.Count(black, tx + columns[c][0], ty + 1, tx + columns[c][1], ty + 15);
                const int f = shot.Count(face, tx + columns[c][0], ty + 1, tx + columns[c][1], ty + 15);
                if (c == derived) {
                    EXPECT_EQ(b, 0) << c;
                    EXPECT_GT(f, 10) << c;
                } else {
                    EXPECT_GT(b, 10) << c;
                }
            }
            // The multiplication dot and the equals sign on the first row.
            EXPECT_EQ(shot.At(tx + 91, ty + 8), plat::Gfx_Rgb(GetQRNColor(-3)));
            EXPECT_GT(shot.Count(black, tx + 145, ty + 1, tx + 159, ty + 15), 4);
        };
        Script("sleep 300\n");
        Nchw_Main_Sheet(&record);
        EXPECT_TRUE(probed);
        EXPECT_EQ(Nchw_Table_Mode(), m);
    }
}

// The generation rule page's count line, and the red box beyond the generation's maximum. The
// opening evaluates every generation rule again, so a count the rule does not yield is set on
// the open sheet and its page shown again.
TEST_F(NchwFrame, TheGenerationRulePageCountsItsCollectives) {
    const struct {
        int count;
        const char* text;
        int too_many;
    } cases[] = {{-2000, "\x81" "ber 2000 Lastkollektive", 0}, {0, "0 Lastkollektive", 0}, {12, "12 Lastkollektive", 0},
                 {3000, "3000 Lastkollektive", 0}, {3001, "3001 Lastkollektive", 1}, {-3001, "\x81" "ber 3001 Lastkollektive", 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Nchw_Rule_Count_Text(c.count), c.text) << c.count;
        EXPECT_EQ(Nchw_Rule_Count_Too_Many(c.count), c.too_many) << c.count;
    }
    nchwtest::Actions({{1, 1, 0}, {2, 2, 1}});
    EditorNachweis* a = Verification(1, 101, "eins");
    EditorGenerierungsvorschrift* r = Nchw_New_Generation_Rule(a);
    ASSERT_NE(r, nullptr);
    r->number = 1;
    std::memcpy(r->name, "Regel", 6);
    NchwSheetRecord record{0, {-1, -1, -1, 1}, {0, 0, 0, 0}, nullptr};
    const uint32_t red = plat::Gfx_Rgb(Nearest_RGB_Color(255, 0, 0));
    for (int count : {5000, 12}) {
        r->count = count;
        int reds = -1, opened = -1;
        probe = [&] {
            if (reds >= 0) return;
            opened = r->count;
            r->count = count;
            Nchw_Redraw_Selected();
            Snapshot shot(dir + "/rule.png");
            reds = shot.Count(red, L + 263 + 6, T + 73 + 133, L + 263 + 200, T + 73 + 151);
        };
        Script("sleep 300\n");
        Nchw_Main_Sheet(&record);
        EXPECT_EQ(Nchw_Page_Shown(), NCHW_PAGE_NONE);
        // What the opening counted is what the rule yields.
        NchwGenerated g = Nchw_Generate(a, r);
        EXPECT_EQ(opened, g.count);
        Nchw_Free_Generated(&g);
        if (count > 3000) EXPECT_GT(reds, 2000) << count;
        else EXPECT_EQ(reds, 0) << count;
    }
}

TEST_F(NchwFrame, TheMoreButtonOfAUserDefinedRuleGeneratesItsTable) {
    nchwtest::Actions({{1, 1, 1}, {2, 2, 1}});
    EditorNachweis* a = Verification(1, 101, "eins");
    EditorExtremierung* x = a->extr_head;
    ASSERT_NE(x, nullptr);
    NchwSheetRecord record{0, {1, x->number, -1, -1}, {0, 0, 0, 0}, nullptr};
    // The more button on the rule's page, then "erzeugen" on the generation sheet (592 x 344
    // centred: corner (104, 128)). Only a user-defined rule's button reacts. Eurocode over
    // actions 1 (permanent) and 2 (category A): (1, 1, 1.35, 1.0) and (1.0, 0.7, 1.5, 0.0).
    // The opening makes a standard rule's table anew, so its mark is set on the open sheet.
    struct Case {
        int mode;
        bool generated;
    } cases[] = {{2, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        x->mode = c.mode;
        x->rows[0].psi_dom = 0.123;
        bool marked = false;
        probe = [&] {
            if (marked) return;
            marked = true;
            x->rows[0].psi_dom = 0.123;
        };
        Script("sleep 200\n" + Page(295, 107) + "sleep 200\n" + Click(104 + 122, 128 + 310) + "sleep 200\n" +
               Button(404));
        Nchw_Main_Sheet(&record);
        ASSERT_EQ(x->row_count, 2);
        EXPECT_EQ(x->rows[0].psi_dom, c.generated ? 1.0 : 0.123);
        if (c.generated) {
            EXPECT_EQ(x->rows[1].number, 2);
            EXPECT_DOUBLE_EQ(x->rows[1].psi_sub, 0.7);
            EXPECT_DOUBLE_EQ(x->rows[1].gamma_sup, 1.5);
            EXPECT_DOUBLE_EQ(x->rows[1].gamma_inf, 0.0);
        }
    }
}

TEST_F(NchwFrame, DuplicatingAndSteppingThroughTheCollectives) {
    nchwtest::Actions({{1, 1, 0}});
    EditorNachweis* a = Verification(1, 101, "eins");
    for (int k : {1, 4, 2}) Nchw_Create_Lastkollektiv(a, k, "LK");
    NchwSheetRecord record{0, {-1, -1, 4, -1}, {0, 0, 0, 0}, nullptr};
    std::vector<int> shown;
    bool done = false;
    probe = [&] {
        if (done) return;
        done = true;
        shown.push_back(Nchw_Editor().current_lkom ? Nchw_Editor().current_lkom->number : -1);
        Nchw_Main_Event(35); // duplicate: 5, shown
        shown.push_back(Nchw_Editor().current_lkom ? Nchw_Editor().current_lkom->number : -1);
        Nchw_Main_Event(34); // previous
        shown.push_back(Nchw_Editor().current_lkom ? Nchw_Editor().current_lkom->number : -1);
        Nchw_Main_Event(33); // next
        shown.push_back(Nchw_Editor().current_lkom ? Nchw_Editor().current_lkom->number : -1);
    };
    Script("");
    Nchw_Main_Sheet(&record);
    EXPECT_EQ(shown, (std::vector<int>{4, 5, 4, 5}));
    EXPECT_EQ(a->lkom_count, 4);
    EXPECT_EQ(trimmed(a->lkom_tail->name), "Lastkollektiv 5");
}

TEST_F(NchwFrame, ANewCollectiveGoesToTheFirstVerificationThatFits) {
    nchwtest::Actions({{1, 1, 0}});
    EditorNachweis* a = Verification(1, 101, "eins");
    EditorNachweis* b = Verification(2, 43, "zwei");
    b->type->collective_modes = 0; // red in the current calculation mode
    for (int k : {1, 2, 5}) Nchw_Create_Lastkollektiv(a, k, "LK");
    // Shown: b. Its dialog (276 x 187 centred: corner (262, 207)) defaults to a; OK at (506, 364).
    NchwSheetRecord record{0, {2, -1, -1, -1}, {0, 0, 0, 0}, nullptr};
    Script(Button(83) + "sleep 200\n" + Click(514, 371) + "sleep 200\n");
    Nchw_Main_Sheet(&record);
    ASSERT_EQ(a->lkom_count, 4);
    EXPECT_EQ(b->lkom_count, 0);
    EXPECT_EQ(a->lkom_tail->number, 6);
    EXPECT_EQ(trimmed(a->lkom_tail->name), "Lastkollektiv 6");
    EXPECT_EQ(std::strlen(a->lkom_tail->name), 30u);
    // No verification fits: the message only.
    a->type->collective_modes = 0;
    int before = plat::Message_Count();
    Script(Button(83) + "sleep 200\n" + Click(514, 371) + "sleep 200\n");
    Nchw_Main_Sheet(&record);
    EXPECT_EQ(a->lkom_count, 4);
    EXPECT_EQ(plat::Message_Count(), before + 1);
}

} // namespace

namespace {

// The collective page's overview (36) shows the verification's collectives; the rule page's
// list (45) shows the collectives its rule generates, which leave the container afterwards.
TEST_F(NchwFrame, TheOverviewsOfTheCollectivesAndOfARulesCollectives) {
    nchwtest::Actions({{1, 1, 0}, {2, 2, 1}});
    EditorNachweis* a = Verification(1, 101, "eins");
    for (int k : {1, 4}) Nchw_Create_Lastkollektiv(a, k, "LK");
    EditorGenerierungsvorschrift* rule = Lkgen_Standard_Rule(a);
    ASSERT_NE(rule, nullptr);
    NchwSheetRecord record{0, {-1, -1, 4, -1}, {0, 0, 0, 0}, nullptr};
    Lkgen_Forget_Overview_Centre();
    std::vector<int> in_work; // collectives of the verification in work, per overview shown
    std::vector<int> numbers;
    int step = 0;
    probe = [&] {
        if (step == 1 || step == 2) { // inside the overview
            if (in_work.size() < size_t(step) && Lkgen_Work_Item()) {
                in_work.push_back(Lkgen_Work_Item()->lkom_count);
                numbers.push_back(Lkgen_Work_Item()->number);
            }
            return;
        }
        if (step == 0) {
            step = 1;
            Nchw_Main_Event(36);
            Nchw_Editor().current_rule = rule;
            step = 2;
            Nchw_Main_Event(45);
            step = 3;
        }
    };
    // Each overview waits for the script's pauses (the probe looks in), then the script's end
    // closes it.
    Script("sleep 300\nmouse 1 1\nsleep 300\nmouse 2 2\nsleep 300\nmouse 1 1\nsleep 300\nmouse 2 2\n");
    Nchw_Main_Sheet(&record);
    ASSERT_EQ(in_work.size(), 2u);
    EXPECT_EQ(in_work[0], 2);         // the verification's two collectives
    EXPECT_EQ(numbers[0], 1);
    EXPECT_GT(in_work[1], 0);         // the rule's generated collectives
    EXPECT_EQ(numbers[1], 0);         // the generation container
    EXPECT_EQ(Lkgen_Container()->lkom_count, 0);
    EXPECT_EQ(Lkgen_Work_Item(), Nchw_Editor().current);
    EXPECT_EQ(a->lkom_count, 2); // the verification keeps its own
    int cx, cy;
    Lkgen_Overview_Centre(&cx, &cy);
    EXPECT_NE(cx, -1);
}

} // namespace

namespace {

// The collective page's button 38 opens the sheet of the programme-assisted table (which
// ticks the collective's load cases on opening); cancelled here by the script's end.
TEST_F(NchwFrame, TheCollectivePageOpensTheProgrammeAssistedTable) {
    nchwtest::Actions({{1, 1, 0}, {2, 2, 1}});
    EditorNachweis* a = Verification(1, 101, "eins");
    EditorLastkollektiv* c = One_Row_Collective(a, 4, {1, 1, 1.0, 1.35, 1.35});
    ASSERT_NE(c, nullptr);
    for (LastfallEntry& l : Einw_Tables().load_cases.entries) l.take_part = 1;
    NchwSheetRecord record{0, {-1, -1, 4, -1}, {0, 0, 0, 0}, nullptr};
    bool done = false;
    probe = [&] {
        if (done) return;
        done = true;
        Nchw_Main_Event(38);
    };
    Script("");
    Nchw_Main_Sheet(&record);
    ASSERT_TRUE(done);
    EXPECT_EQ(Einw_Tables().load_cases.entries[0].take_part, 1);
    EXPECT_EQ(Einw_Tables().load_cases.entries[1].take_part, 0);
    EXPECT_EQ(c->row_count, 1); // cancelled: the rows stay
    EXPECT_DOUBLE_EQ(c->rows[0].factor, 1.35);
}

} // namespace

namespace {

// Button 5 opens the generation for a new rule (stored here, the dialog's preselection);
// the rule page's button 46 edits that rule.
TEST_F(NchwFrame, TheGenerationButtonsStoreAndEditARule) {
    nchwtest::Actions({{1, 1, 0}, {2, 2, 1}});
    EditorNachweis* a = Verification(1, 101, "eins");
    a->type->collective_modes = 0x7;
    NchwSheetRecord record{0, {1, -1, -1, -1}, {0, 0, 0, 0}, nullptr};
    // The options sheet 500 x 430 and the dialog 520 x 400, centred on 800 x 600.
    const std::string ok = Click(150 + 499 - 45 + 8, 85 + 429 - 36 + 8);
    const std::string dialog_ok = Click(140 + 519 - 45 + 8, 100 + 399 - 34 + 8);
    for (int code : {5, 46}) {
        bool done = false;
        EditorGenerierungsvorschrift* shown = nullptr;
        probe = [&] {
            if (done) return;
            done = true;
            Nchw_Main_Event(code);
            shown = Nchw_Editor().current_rule; // the rule's page follows
        };
        Script("sleep 300\nmouse 1 1\nsleep 100\n" + ok + "sleep 100\n" + dialog_ok + "sleep 100\n");
        Nchw_Main_Sheet(&record);
        ASSERT_TRUE(done);
        ASSERT_EQ(a->rule_count, 1) << code;
        EXPECT_GT(a->rule_head->count, 0) << code;
        EXPECT_EQ(shown, a->rule_head) << code;
        record.selected[0] = 1;
        record.selected[3] = a->rule_head->number;
    }
}

} // namespace

namespace {

// The detail page's "more" button of a selection list opens the object sheet of the slot's
// kind; its choice becomes the slot's list, cancel keeps the list.
TEST_F(NchwFrame, TheMoreButtonOfASelectionListChoosesTheObjects) {
    nchwtest::Actions({{1, 1, 0}});
    EditorNachweis* a = Verification(1, 101, "eins");
    const int d = a->type->dimension_count;
    ASSERT_GT(d, 0);
    const int kind = a->type->dimensions[0].object_kind;
    Nchw_Alloc_Objects(kind, 3);
    for (int k = 1; k <= 3; k++) Nchw_Add_Object(kind, k, "Pos");
    NchwSheetRecord record{0, {1, -1, -1, -1}, {0, 0, 0, 0}, nullptr};
    const int OL = 400 - 303, OT = 300 - 214; // the object sheet, 606 x 429 centred
    for (bool ok : {true, false}) {
        bool done = false;
        probe = [&] {
            if (done) return;
            done = true;
            Nchw_Main_Event(22 + (3 - d));
        };
        Nchw_Forget_Object_Sheet_Centre();
        Script("sleep 300\nmouse 1 1\n" + Click(OL + 9 + 20, OT + 47) + "sleep 100\n" +
               Click(OL + (ok ? 461 : 399) + 8, OT + 47) + "sleep 100\n");
        Nchw_Main_Sheet(&record);
        ASSERT_TRUE(done);
        ASSERT_NE(a->lists[0], nullptr);
        if (ok) {
            ASSERT_EQ(a->lists[0]->count, 3); // all selected, OK
            EXPECT_EQ(a->lists[0]->numbers[2], 3);
            a->lists[0]->count = 1; // {1}: the cancel below keeps it
        } else {
            EXPECT_EQ(a->lists[0]->count, 1);
            EXPECT_EQ(a->lists[0]->numbers[0], 1);
        }
    }
    Nchw_Free_Objects();
    Nchw_Set_Object_Tables({});
}

} // namespace

namespace {

// The picture strip of the program folder behind the button bar: the sheet's 3, 24 to 689, 69,
// a light band between its two darker edge rows, its corner pixel transparent (the panel), the
// buttons over it.
TEST_F(NchwFrame, TheButtonStripStandsBehindTheButtonBar) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/vemoextr/editors", 1);
    plat::Reset_Current_Object();
    nchwtest::Actions({{1, 1, 1}});
    Verification(1, 101, "eins");
    const std::vector<uint32_t> seen = First_Frame_Pixels(
        nullptr, L, T, {{315, 30}, {315, 24}, {315, 69}, {3, 24}, {689, 40}, {21, 48}});
    const uint32_t band = 0xDEE6F2, line = 0x96A0B4, panel = plat::Gfx_Rgb(GetQRNColor(-1));
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0], band);
    EXPECT_EQ(seen[1], line);
    EXPECT_EQ(seen[2], line);
    EXPECT_EQ(seen[3], panel);      // the corner's grey is transparent
    EXPECT_EQ(seen[4], band);       // the strip's last column
    EXPECT_NE(seen[5], band);       // the first button's face lies over it
}

} // namespace

namespace {

// The generation-rule page's picture below its two buttons (the page's 10, 222): the rule
// sheet's frame, a rule line and its white ground, the arrow, the front card's corner and its
// white face, and the grey around them transparent.
TEST_F(NchwFrame, TheRulePagesPictureStandsBelowItsButtons) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/vemoextr/editors", 1);
    plat::Reset_Current_Object();
    nchwtest::Actions({{1, 1, 0}});
    EditorNachweis* a = Verification(1, 101, "eins");
    EditorGenerierungsvorschrift* r = Nchw_New_Generation_Rule(a);
    ASSERT_NE(r, nullptr);
    r->number = 1;
    std::memcpy(r->name, "Regel", 6);
    NchwSheetRecord record{0, {-1, -1, -1, 1}, {0, 0, 0, 0}, nullptr};
    const std::vector<uint32_t> seen =
        First_Frame_Pixels(&record, L + 263 + 10, T + 73 + 222,
                           {{4, 20}, {20, 19}, {20, 15}, {46, 26}, {70, 24}, {80, 35}, {1, 1}, {90, 5}});
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[0], 0x000064u);  // the sheet's left edge
    EXPECT_EQ(seen[1], 0x000064u);  // its second rule line
    EXPECT_EQ(seen[2], 0xFFFFFFu);
    EXPECT_EQ(seen[3], 0x000064u);  // the arrow
    EXPECT_EQ(seen[4], 0x000064u);  // the front card's top left corner
    EXPECT_EQ(seen[5], 0xFFFFFFu);
    EXPECT_NE(seen[6], 0xC0C0C0u);  // transparent: the page shows through
    EXPECT_EQ(seen[7], seen[6]);
}

// The collective page's picture below its buttons, beside the table (the page's 236, 312): the
// front card's corner (36, 12 in the picture) and a text line on it in dark blue, the card
// white, the grey around it transparent.
TEST_F(NchwFrame, TheCollectivePagesPictureStandsBelowItsButtons) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/vemoextr/editors", 1);
    plat::Reset_Current_Object();
    nchwtest::Actions({{1, 1, 0}});
    EditorNachweis* a = Verification(1, 101, "eins");
    ASSERT_NE(One_Row_Collective(a, 4, {1, 1, 1.0, 1.35, 1.35}), nullptr);
    NchwSheetRecord record{0, {-1, -1, 4, -1}, {0, 0, 0, 0}, nullptr};
    const std::vector<uint32_t> seen = First_Frame_Pixels(
        &record, L + 263 + 236, T + 73 + 312, {{36, 12}, {50, 21}, {50, 18}, {5, 5}, {94, 35}});
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], 0x000064u);
    EXPECT_EQ(seen[1], 0x000064u);
    EXPECT_EQ(seen[2], 0xFFFFFFu);
    EXPECT_NE(seen[3], 0xC0C0C0u); // transparent: the page shows through
    EXPECT_EQ(seen[3], seen[4]);   // both corners of the picture show the page
}

} // namespace

namespace {

// The bar's buttons carry the faces of nchwface.bmp (28 x 26, code c at 28 (c - 1)): on the first
// frame every usable button shows its cell's drawing at its face (the button's corner + 2), and
// no two buttons look alike.
TEST_F(NchwFrame, TheBarsButtonsShowTheirOwnFaces) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/vemoextr/editors", 1);
    plat::Reset_Current_Object();
    Face_Strip strip;
    ASSERT_TRUE(Read_Face_Strip(SUITE_SOURCE_DIR "/vemoextr/editors/pictures/nchwface.bmp", &strip));
    ASSERT_EQ(strip.width, 28 * 14);
    ASSERT_EQ(strip.height, 26);
    nchwtest::Actions({{1, 1, 1}});
    Verification(1, 101, "eins");
    const struct {
        int x, code;
        bool usable;
    } buttons[] = {{11, 1, true},    {47, 2, true},   {83, 3, true},   {119, 5, true},
                   {166, 14, false}, {202, 6, false}, {249, 4, false}, {285, 7, true},
                   {332, 8, true},   {368, 10, true}, {404, 11, true}};
    std::vector<std::vector<uint32_t>> shown;
    probe = [&] {
        if (!shown.empty()) return;
        for (const auto& b : buttons) {
            std::vector<uint32_t> face;
            for (int y = 0; y < 26; ++y)
                for (int x = 0; x < 28; ++x) face.push_back(plat::Gfx_Pixel(L + b.x + 2 + x, T + 38 + 2 + y));
            shown.push_back(face);
        }
    };
    Script("sleep 300\n");
    Nchw_Main_Sheet(nullptr);
    probe = nullptr;
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
    ASSERT_EQ(shown.size(), std::size(buttons));
    for (size_t k = 0; k < shown.size(); ++k) {
        SCOPED_TRACE(buttons[k].code);
        const Face_Cell cell{28 * (buttons[k].code - 1), 0, 28, 26};
        EXPECT_GE(Ink_Pixels(strip, cell, {0xC0C0C0}), 40);
        const std::vector<uint32_t> drawn = Cell_Pixels(strip, cell);
        int same = 0, ink = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i] == 0xC0C0C0) continue;
            ++ink;
            same += shown[k][i] == drawn[i];
        }
        if (buttons[k].usable) EXPECT_EQ(same, ink);
        else EXPECT_LT(same, ink); // veiled
        for (size_t j = 0; j < k; ++j) EXPECT_GE(Differing_Pixels(shown[j], shown[k]), 20) << buttons[j].code;
    }
}

} // namespace

namespace {

// The verification definition files the installation ships (the data folder's files), sorted.
std::vector<std::string> Shipped_Definition_Files() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(SUITE_SOURCE_DIR "/vemoextr/data")) {
        std::string ext = e.path().extension().string();
        for (char& c : ext) c = char(std::toupper(static_cast<unsigned char>(c)));
        if (ext == ".DEF") files.push_back(e.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Whether an option can be used with the values, by the definition file's rule: with no
// dependency always, else while the option it depends on is set (a radio button: its group
// shows its value) and can be used itself.
bool Usable(const Nchw_Type& t, const std::vector<int>& values, int k, int depth = 0) {
    const int on = t.options[k].dependency;
    if (on <= 0) return true;
    if (depth > NCHW_OPTION_SLOTS) return false;
    for (int j = 0; j < t.option_count; ++j) {
        if (t.options[j].id != on || j == k) continue;
        int set = values[size_t(j)];
        if (t.options[j].kind == 2) {
            int first = j;
            for (int i = 0; i < j; ++i)
                if (t.options[i].kind == 2 && t.options[i].group == t.options[j].group) { first = i; break; }
            set = values[size_t(first)] == t.options[j].value;
        }
        return set && Usable(t, values, j, depth + 1);
    }
    return false;
}

// The pixels of a mark's box that differ from the view's background beside it.
int Ink(const plat::Gfx_Text& mark) {
    const uint32_t paper = plat::Gfx_Pixel(mark.x0 - 4, (mark.y0 + mark.y1) / 2);
    int n = 0;
    for (int y = mark.y0; y <= mark.y1; ++y)
        for (int x = mark.x0; x <= mark.x1; ++x) n += plat::Gfx_Pixel(x, y) != paper;
    return n;
}

} // namespace

// Every type of every definition file the installation ships, on the 640 x 480 and the 1024 x 768
// screen: its detail page names the type's kind, its combinations, its rule ("Kombinationsregel:
// ...") and its calculation mode; every option is seen whole inside the type information's box
// once the box is scrolled to it (the slider where the options do not fit), with its box set as
// its value is, its label grey where it cannot be used; the option sheet, driven by clicks on the
// options' texts, sets each option that can be used and the page shows the new values; the
// layout check finds nothing on the sheet.
TEST_F(NchwFrame, EveryOptionOfEveryShippedTypeIsSeenAndSetOnTheDetailPage) {
    const std::vector<std::string> files = Shipped_Definition_Files();
    ASSERT_GE(files.size(), 6u);
    nchwtest::Actions({{1, 1, 0}});
    int types_seen = 0, options_seen = 0, options_set = 0, scrolled = 0;
    for (auto [w, h] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        Exit_Grafik_Mode();
        NPIXEL_X = w, NPIXEL_Y = h;
        Init_Grafik_Mode();
        for (const std::string& file : files) {
            SCOPED_TRACE(file + " at " + std::to_string(w));
            Nchw_Free_Types();
            {
                FILE* f = testutil::Stream_Of(testutil::Read_File(file));
                ASSERT_GT(Read_Nachweis_Def_Types(f), 0);
                std::fclose(f);
                Nchw_Types().loaded = 1;
            }
            int number = 0;
            for (Nchw_Type* t = Nchw_Types().head; t; t = t->next) Verification(++number, t->id, "Nachweis");
            Nchw_Forget_Sheet_Centre();
            NchwSheetRecord record{0, {1, -1, -1, -1}, {0, 0, 0, 0}, nullptr};
            bool done = false;
            probe = [&] {
                if (done) return;
                done = true;
                for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next) {
                    const Nchw_Type& t = *n->type;
                    const std::string type = std::to_string(t.id);
                    Nchw_Detail_Sheet(n);
                    ++types_seen;
                    const int view = Nchw_Info_View();
                    ASSERT_GE(view, 0);
                    EXPECT_EQ(plat::Check_Top_Sheet_Layout(), std::vector<std::string>{}) << type;
                    std::vector<int> values(size_t(NCHW_OPTION_SLOTS), 0);
                    for (int k = 0; k < t.option_count; ++k) values[size_t(k)] = n->options[k];
                    for (int pass = 0; pass < 2; ++pass) {
                        int vx = 0, vy = 0, vw = 0, vh = 0, cw = 0, ch = 0;
                        Set_View_Area_Scroll(view, 0, 0);
                        Activate_View_Area(view);
                        View_Area_Content_Origin(view, &vx, &vy);
                        Get_View_Area_Size(view, &vw, &vh);
                        Get_View_Area_Content_Size(view, &cw, &ch);
                        if (pass == 0 && ch > vh) ++scrolled;
                        std::vector<const ViewAreaItem*> items;
                        for (const ViewAreaItem* it = View_Area_Slot(view)->first; it; it = it->next)
                            if (it->text && *it->text && std::strcmp(it->text, " ") != 0) items.push_back(it);
                        auto has = [&](const std::string& line) {
                            return std::any_of(items.begin(), items.end(), [&](const ViewAreaItem* it) { return line == it->text; });
                        };
                        EXPECT_TRUE(has("NACHWEISTYP:")) << type;
                        // The rule's line, in two lines where it is wider than the box.
                        const std::string rule_text = Nchw_Combination_Rule_Text(t.combination_rules);
                        EXPECT_TRUE(has("Kombinationsregel: " + rule_text) || (has("Kombinationsregel:") && has(rule_text)))
                            << type;
                        if (t.kind == 2) {
                            EXPECT_TRUE(has("Gebrauchstauglichkeitsnachweis")) << type;
                        }
                        // Each option's items: the lines of its label (one below the other
                        // where it is wider than the box).
                        std::map<const ViewAreaItem*, int> first_of;
                        for (int k = 0; k < t.option_count; ++k) {
                            const Nchw_Option_Button& b = t.options[k];
                            if (b.kind < 1 || b.kind > 3) continue;
                            const std::string label = Trim_Blanks(b.label);
                            bool found = false;
                            for (size_t i = 0; i < items.size() && !found; ++i) {
                                std::string joined;
                                for (size_t j = i; j < items.size(); ++j) {
                                    joined += (j > i ? " " : "") + std::string(items[j]->text);
                                    if (joined == label) { found = true; break; }
                                    if (label.compare(0, joined.size(), joined) != 0) break;
                                }
                                if (found && !first_of.count(items[i])) first_of[items[i]] = k;
                                else if (found) found = false;
                            }
                            EXPECT_TRUE(found) << type << " " << label;
                            if (pass == 0) ++options_seen;
                        }
                        // The box scrolled page by page: every line is seen whole inside the box
                        // where it lies inside it; an option's box beside its first line, set as its
                        // value is, its label black where it can be used and grey where not.
                        std::set<const ViewAreaItem*> checked;
                        int on_ink = -1, off_ink = -1;
                        const int step = std::max(20, vh - 24);
                        for (int s = 0;; s += step) {
                            Set_View_Area_Scroll(view, 0, ch > vh ? std::min(1.0, double(s) / double(ch - vh)) : 0.0);
                            Activate_View_Area(view);
                            int ox = 0, oy = 0;
                            View_Area_Content_Origin(view, &ox, &oy);
                            const std::vector<plat::Gfx_Text> shown = plat::Gfx_Shown_Texts();
                            for (const ViewAreaItem* it : items) {
                                const int base = oy + it->y1;
                                if (checked.count(it) || base - 13 < vy || base + 4 > vy + vh) continue;
                                checked.insert(it);
                                const plat::Gfx_Text* seen = nullptr;
                                for (const plat::Gfx_Text& g : shown)
                                    if (g.text == it->text && std::abs(g.y1 - base) <= 6) seen = &g;
                                ASSERT_TRUE(seen) << type << " " << it->text;
                                EXPECT_FALSE(seen->cut) << type << " " << it->text;
                                EXPECT_GE(seen->x0, vx) << type << " " << it->text;
                                EXPECT_LE(seen->x1, vx + vw) << type << " " << it->text;
                                const auto of = first_of.find(it);
                                if (of == first_of.end()) continue;
                                const int k = of->second;
                                const Nchw_Option_Button& b = t.options[k];
                                if (b.kind == 3) continue;
                                const std::string name = std::string(b.kind == 1 ? "K\x84stchen" : "Auswahlpunkt") + " vor \"" + it->text + "\"";
                                const plat::Gfx_Text* mark = nullptr;
                                for (const plat::Gfx_Text& g : shown)
                                    if (g.text == name && std::abs(g.y1 - base) <= 8) mark = &g;
                                ASSERT_TRUE(mark) << type << " " << name;
                                EXPECT_FALSE(mark->cut) << type << " " << name;
                                const bool usable = Usable(t, values, k);
                                bool black = false;
                                for (int y = seen->y0; y <= seen->y1 && !black; ++y)
                                    for (int x = seen->x0; x <= seen->x1 && !black; ++x)
                                        black = plat::Gfx_Pixel(x, y) == 0x000000;
                                EXPECT_EQ(black, usable) << type << " " << it->text;
                                if (!usable || b.kind != 1) continue;
                                const bool set = values[size_t(k)] != 0;
                                int& known = set ? on_ink : off_ink;
                                const int ink = Ink(*mark);
                                if (known < 0) known = ink;
                                EXPECT_EQ(ink, known) << type << " " << it->text << (set ? " gesetzt" : " leer");
                            }
                            if (ch <= vh || s >= ch - vh) break;
                        }
                        EXPECT_EQ(checked.size(), items.size()) << type;
                        if (on_ink >= 0 && off_ink >= 0) {
                            EXPECT_GT(on_ink, off_ink) << type;
                        }
                        if (pass == 1 || t.option_count == 0) break;
                        // The option sheet by clicks on the texts of the options: each check box
                        // that can be used is turned over, each radio button that is not chosen
                        // and can be used is chosen, in button order.
                        std::string script = "sheet Nachweisoptionen\n";
                        for (int k = 0; k < t.option_count; ++k) {
                            const Nchw_Option_Button& b = t.options[k];
                            if ((b.kind != 1 && b.kind != 2) || !Usable(t, values, k)) continue;
                            int first = k;
                            for (int i = 0; i < k && b.kind == 2; ++i)
                                if (t.options[i].kind == 2 && t.options[i].group == b.group) { first = i; break; }
                            if (b.kind == 2 && values[size_t(first)] == b.value) continue;
                            script += "click \"" + std::string(Trim_Blanks(b.label)) + "\"\n";
                            if (b.kind == 1) values[size_t(k)] = !values[size_t(k)];
                            else values[size_t(first)] = b.value;
                            ++options_set;
                        }
                        script += "click \"OK\"\n";
                        // The texts of the script are UTF-8.
                        std::string utf8;
                        for (unsigned char c : script) {
                            if (c < 0x80) { utf8 += char(c); continue; }
                            static const std::pair<unsigned char, const char*> map[] = {
                                {0x84, "\xC3\xA4"}, {0x94, "\xC3\xB6"}, {0x81, "\xC3\xBC"}, {0xE1, "\xC3\x9F"}};
                            for (auto [from, to] : map) if (c == from) utf8 += to;
                        }
                        Script(utf8);
                        Nchw_Options_Sheet();
                        // The radio groups keep their values at their first buttons, the others 0.
                        std::vector<int> stored(size_t(NCHW_OPTION_SLOTS), 0);
                        for (int k = 0; k < t.option_count; ++k) {
                            const Nchw_Option_Button& b = t.options[k];
                            int first = k;
                            for (int i = 0; i < k && b.kind == 2; ++i)
                                if (t.options[i].kind == 2 && t.options[i].group == b.group) { first = i; break; }
                            if (b.kind == 1 || (b.kind == 2 && first == k)) stored[size_t(k)] = values[size_t(k)];
                        }
                        for (int k = 0; k < t.option_count; ++k)
                            EXPECT_EQ(n->options[k], stored[size_t(k)]) << type << " " << t.options[k].label;
                        values = stored;
                        // The page shown again: the next pass looks at the new values.
                        ASSERT_EQ(Nchw_Page_Shown(), NCHW_PAGE_DETAIL) << type;
                        ASSERT_EQ(Nchw_Editor().current, n) << type;
                    }
                }
                Script("");
            };
            Script("sleep 100\n");
            Nchw_Main_Sheet(&record);
            probe = nullptr;
            EXPECT_TRUE(done);
            Nchw_Free_All();
        }
    }
    EXPECT_GT(types_seen, 200);
    EXPECT_GT(options_seen, 500);
    EXPECT_GT(options_set, 300);
    EXPECT_GT(scrolled, 50); // the concrete types with two selection lists do not fit their box
    Nchw_Free_Types();
    ASSERT_GT(nchwtest::Load_Types(), 0);
}

// A type whose option sheet is higher than the 640 x 480 screen (nineteen options 10 pixels
// apart: 90 + 19 x 29 = 641 pixels): the sheet takes the screen's height and its options scroll;
// the last one, scrolled into view by the wheel, is set by a click on its text and stored.
TEST_F(NchwFrame, AnOptionSheetHigherThanTheScreenScrollsToItsLastOption) {
    Exit_Grafik_Mode();
    NPIXEL_X = 640, NPIXEL_Y = 480;
    Init_Grafik_Mode();
    std::string def = "\xae\xaf 7 1 1 1 1 1 1 1 1 1 1 \xae" "Viele\xaf \xae\xaf \xae\xaf 0 0 0\n";
    for (int k = 1; k <= 19; ++k)
        def += "  " + std::to_string(k) + " Y 10\n  " + std::to_string(k) + " L 0 # 0 \xae" "Option " + std::to_string(k) +
               "\xaf\n";
    def += "  -1\n 0\n 1.0\n";
    Nchw_Free_Types();
    FILE* f = testutil::Stream_Of(def);
    ASSERT_EQ(Read_Nachweis_Def_Types(f), 1);
    std::fclose(f);
    Nchw_Types().loaded = 1;
    const Nchw_Type* t = Nchw_Find_Type(7);
    ASSERT_EQ(t->option_count, 19);
    EXPECT_EQ(t->sheet_height, 641);
    nchwtest::Actions({{1, 1, 0}});
    EditorNachweis* n = Verification(1, 7, "Viele");
    NchwSheetRecord record{0, {1, -1, -1, -1}, {0, 0, 0, 0}, nullptr};
    bool done = false;
    std::vector<std::string> layout;
    probe = [&] {
        if (done) return;
        done = true;
        // The sheet's view in the middle of the screen: the wheel over it, then the option's text.
        Script("sheet Nachweisoptionen\nmouse 320 240\nwheel -40\nsleep 100\nclick \"Option 19\"\nclick \"OK\"\n");
        Nchw_Options_Sheet();
        Script("");
    };
    Script("sleep 100\n");
    Nchw_Main_Sheet(&record);
    probe = nullptr;
    ASSERT_TRUE(done);
    EXPECT_EQ(n->options[18], 1);
    for (int k = 0; k < 18; ++k) EXPECT_EQ(n->options[k], 0) << k;
    Nchw_Free_All();
    Nchw_Free_Types();
    ASSERT_GT(nchwtest::Load_Types(), 0);
}

// The type information stays on the page while the page's own fields are edited (the page's
// redraw does not hide it), and clearing "aktiviert" (its box left of the text at (30, 73))
// puts the red line "Der Nachweis ist deaktiviert!" at its top.
TEST_F(NchwFrame, TheTypeInformationStaysWhileThePageIsEditedAndTellsADeactivatedVerification) {
    nchwtest::Actions({{1, 1, 0}});
    EditorNachweis* n = Verification(1, 101, "Biegung");
    NchwSheetRecord record{0, {1, -1, -1, -1}, {0, 0, 0, 0}, nullptr};
    bool heading = false, deactivated = false;
    probe = [&] {
        heading = deactivated = false;
        for (const plat::Gfx_Text& t : plat::Gfx_Shown_Texts()) {
            heading = heading || (t.text == "NACHWEISTYP:" && !t.cut);
            deactivated = deactivated || (t.text == "Der Nachweis ist deaktiviert!" && !t.cut);
        }
    };
    Script(Page(66, 44) + Type("Biegung Decke") + "sleep 100\n");
    Nchw_Main_Sheet(&record);
    EXPECT_EQ(trimmed(n->name), "Biegung Decke");
    EXPECT_TRUE(heading);
    EXPECT_FALSE(deactivated);
    EXPECT_EQ(n->flags & 1, 1);
    Script(Page(16, 69) + "sleep 100\n");
    Nchw_Main_Sheet(&record);
    EXPECT_EQ(n->flags & 1, 0);
    EXPECT_TRUE(heading);
    EXPECT_TRUE(deactivated);
}

namespace {

// The row of a load case in a collective (none when it has none).
const EditorLastkollektivRow* Row_Of(const EditorLastkollektiv* c, int load_case) {
    for (int i = 0; i < c->row_count; ++i)
        if (c->rows[i].load_case == load_case) return &c->rows[i];
    return nullptr;
}

// Opening the editor takes the active annex's EN 1990 factors over: the standard rule's table,
// the collectives a generation rule yields (its overview, "Lastkollektive auflisten") and the
// rows the collective page's "erzeugen" makes carry the annex file's factors. The installed
// German annex, and a user's set that differs from it in psi 0 of "Wohn-, Büroräume" only
// (0.50 for 0.70); before each opening the tables hold what another annex left in them.
// Actions: 1 permanent, 2 and 3 variable of category A, one load case each. Eurocode, ultimate
// limit state, with load case 2 leading: G gamma_sup, Q1 1.0 x gamma_Q, Q2 psi_0,A x gamma_Q.
TEST_F(NchwFrame, OpeningTakesTheAnnexsFactorsIntoItsTablesAndCollectives) {
    const nchwtest::Annex_Folders sets(dir + "/annex", 0, 0.5);
    const std::string &german = sets.german, &probe_set = sets.probe;

    nchwtest::Actions({{1, 1, 1}, {2, 2, 1}, {3, 2, 1}});
    EditorNachweis* a = Verification(1, 101, "eins");
    EditorExtremierung* x = a->extr_head;
    ASSERT_NE(x, nullptr);
    ASSERT_EQ(x->mode, 1);
    EditorGenerierungsvorschrift* r = Nchw_New_Generation_Rule(a);
    ASSERT_NE(r, nullptr);
    r->number = 1;
    r->settings[0] = 1; // Eurocode, ultimate limit state
    EditorLastkollektiv* c = Nchw_Create_Lastkollektiv(a, 4, "LK");
    ASSERT_NE(c, nullptr);

    const struct {
        const char* name;
        const std::string* file;
    } annexes[] = {{"Psi-Probe", &probe_set}, {"Deutschland", &german}};
    for (const auto& annex : annexes) {
        SCOPED_TRACE(annex.name);
        const nchwtest::Ec0_Text f = nchwtest::Ec0_Of(*annex.file);
        // Persistent situation: kind 1 permanent, kind 2 variable; category A.
        const double g_sup = f.gamma[0][0], g_inf = f.gamma[0][1], q_sup = f.gamma[1][0];
        const double psi0 = f.psi[0][0];
        Rebuild_NAD_Registry();
        Set_Active_NAD_Name(annex.name);
        ASSERT_EQ(Activate_NAD_Set(), 1);
        auto stale = [] {
            Nchw_Val_Defaults();
            Nchw_Val_Table("Eurocode_psi_0:", nullptr)[0] = 0.9;
            Nchw_Val_Table("Eurocode_gamma_sup1_norm:", nullptr)[0] = 1.2;
            Nchw_Val_Table("Eurocode_gamma_sup1_norm:", nullptr)[1] = 1.4;
        };

        // 1. The rule page's "Lastkollektive auflisten": the collectives of its overview.
        stale();
        std::vector<std::vector<EditorLastkollektivRow>> listed;
        probe = [&] {
            const EditorNachweis* work = Lkgen_Container();
            if (!listed.empty() || !work || work->lkom_count == 0) return;
            for (const EditorLastkollektiv* k = work->lkom_head; k; k = k->next)
                listed.emplace_back(k->rows, k->rows + k->row_count);
        };
        NchwSheetRecord on_rule{0, {-1, -1, -1, 1}, {0, 0, 0, 0}, nullptr};
        Script("sleep 300\n" + Page(10 + 60, 170 + 8) + "sleep 500\n");
        Nchw_Main_Sheet(&on_rule);
        ASSERT_FALSE(listed.empty());
        // Every variable row is leading (psi 1) or accompanying with the annex's psi 0, each
        // with the annex's gamma_Q; the permanent rows take its gamma_sup or gamma_inf.
        int accompanying = 0, unfavourable_g = 0;
        for (const auto& k : listed)
            for (const EditorLastkollektivRow& row : k) {
                if (row.load_case == 1) {
                    EXPECT_TRUE(row.gamma == g_sup || row.gamma == g_inf) << row.gamma;
                    unfavourable_g += row.gamma == g_sup;
                } else {
                    EXPECT_DOUBLE_EQ(row.gamma, q_sup);
                    EXPECT_TRUE(row.psi == 1.0 || row.psi == psi0) << row.psi;
                    accompanying += row.psi == psi0;
                    EXPECT_DOUBLE_EQ(row.factor, row.psi * row.gamma);
                }
            }
        EXPECT_GT(accompanying, 0);
        EXPECT_GT(unfavourable_g, 0);
        // The standard rule's table made anew with them: (1, psi dom, psi sub, sup, inf).
        ASSERT_EQ(x->row_count, 3);
        EXPECT_DOUBLE_EQ(x->rows[0].gamma_sup, g_sup);
        EXPECT_DOUBLE_EQ(x->rows[0].gamma_inf, g_inf);
        EXPECT_DOUBLE_EQ(x->rows[2].psi_sub, psi0);
        EXPECT_DOUBLE_EQ(x->rows[2].gamma_sup, q_sup);

        // 2. The collective page's "erzeugen" and the generation sheet's "erzeugen" (592 x 344
        // centred: corner (104, 128)), with the three load cases ticked and action 2 leading.
        stale();
        std::free(c->rows);
        c->rows = static_cast<EditorLastkollektivRow*>(std::calloc(3, sizeof(EditorLastkollektivRow)));
        for (int i = 0; i < 3; ++i) c->rows[i] = {i + 1, 1, 1.0, 9.0, 9.0};
        c->row_count = 3;
        c->s.rule = c->s.rule_std = 2;
        c->s.kind = c->s.kind_std = 1;
        c->s.ctype = c->s.ctype_std = 1;
        c->s.second = 1;
        Lkgen_Forget_Generation_Sheet_Centre();
        probe = nullptr;
        NchwSheetRecord on_collective{0, {-1, -1, 4, -1}, {0, 0, 0, 0}, nullptr};
        Script("sleep 300\n" + Page(236 + 40, 190 + 8) + "sleep 300\n" + Click(104 + 120, 128 + 309) +
               "sleep 300\n");
        Nchw_Main_Sheet(&on_collective);
        ASSERT_EQ(c->row_count, 3);
        const EditorLastkollektivRow *g = Row_Of(c, 1), *q1 = Row_Of(c, 2), *q2 = Row_Of(c, 3);
        ASSERT_TRUE(g && q1 && q2);
        EXPECT_DOUBLE_EQ(g->factor, g_sup);
        EXPECT_DOUBLE_EQ(q1->psi, 1.0);
        EXPECT_DOUBLE_EQ(q1->factor, q_sup);
        EXPECT_DOUBLE_EQ(q2->psi, psi0);
        EXPECT_DOUBLE_EQ(q2->gamma, q_sup);
        EXPECT_DOUBLE_EQ(q2->factor, psi0 * q_sup);
    }
    // Hand values of the two files: 1.35 / 1.00 / 1.50, psi 0 0.50 and 0.70; the rows of Q2
    // 0.75 and 1.05.
    EXPECT_DOUBLE_EQ(nchwtest::Ec0_Of(probe_set).psi[0][0], 0.5);
    EXPECT_DOUBLE_EQ(nchwtest::Ec0_Of(german).psi[0][0], 0.7);
    EXPECT_DOUBLE_EQ(nchwtest::Ec0_Of(german).gamma[0][0], 1.35);
    EXPECT_DOUBLE_EQ(nchwtest::Ec0_Of(german).gamma[1][0], 1.5);
}

} // namespace

namespace {

// A host's button of the main sheet that chooses another annex, as the national-annex button
// does through its selection sheet.
void Choose_The_Probe_Annex() {
    Set_Active_NAD_Name("Psi-Probe");
    Activate_NAD_Set();
}

// After a host's button the sheet takes the annex's factors over again and shows the rule's
// page anew: with the German annex active the standard rule, or the automatic rule of the
// persistent situation (Eurocode families, which is made anew), of the verification shows the
// category A action with psi sub 0.70; the button chooses the user's set whose psi 0 of
// category A is 0.50, and the page shows the rule (the automatic one made anew) with 0.50 in
// its table and its row.
TEST_F(NchwFrame, AHostsButtonThatChoosesAnotherAnnexShowsTheRuleWithItsFactors) {
    const nchwtest::Annex_Folders sets(dir + "/annex", 0, 0.5);
    const double psi0_german = nchwtest::Ec0_Of(sets.german).psi[0][0];
    const double psi0_probe = nchwtest::Ec0_Of(sets.probe).psi[0][0];
    int k = -1;
    if (Nchw_Extra_Button_Count() < 4) Nchw_Add_Extra_Button("nad.bmp", "Annex", Choose_The_Probe_Annex);
    for (int i = 0; i < Nchw_Extra_Button_Count(); ++i)
        if (Nchw_Extra_Button(i)->callback == Choose_The_Probe_Annex) k = i;
    if (k < 0) GTEST_SKIP() << "the hosts' buttons of this process are all taken";
    const int n = Nchw_Extra_Button_Count();
    nchwtest::Actions({{1, 1, 1}, {2, 2, 1}});
    const struct {
        int families, auto_rules, auto_kind;
    } cases[] = {{0, 0, 0}, {0x3F, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.families);
        Nchw_Free_All();
        Nchw_Settings().families = c.families;
        Nchw_Settings().auto_rules = c.auto_rules;
        EditorNachweis* a = Verification(1, 101, "eins");
        Rebuild_NAD_Registry();
        Set_Active_NAD_Name("Deutschland");
        ASSERT_EQ(Activate_NAD_Set(), 1);
        NchwSheetRecord record{0, {1, 1, -1, -1}, {0, 0, 0, 0}, nullptr};
        double shown_before = -1, shown_after = -1;
        probe = [&] {
            const EditorExtremierung* x = Nchw_Editor().current_extr;
            if (!x || Nchw_Page_Shown() != NCHW_PAGE_EXTR || x->row_count != 2) return;
            const double cell = Get_Doub_Column_of_Tabel(Nchw_Table_Handle(0), 3, 1);
            if (shown_before < 0) shown_before = cell;
            else shown_after = cell;
        };
        // The host's buttons stand right-aligned at the sheet's right edge, 37 pixels apart.
        const int bx = L + 692 - 37 * (n - k) - 4;
        Script("sleep 300\n" + Click(bx + 10, T + 38 + 10) + "sleep 300\n");
        Nchw_Main_Sheet(&record);
        EXPECT_DOUBLE_EQ(shown_before, psi0_german);
        EXPECT_DOUBLE_EQ(shown_after, psi0_probe);
        const EditorExtremierung* x = a->extr_head;
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->auto_kind, c.auto_kind);
        ASSERT_EQ(x->row_count, 2);
        EXPECT_EQ(x->rows[1].number, 2);
        EXPECT_DOUBLE_EQ(x->rows[1].psi_sub, psi0_probe);
    }
}

} // namespace

namespace {

// Every control of the rule pages clicked on the page by the script once, each with what it
// does: the number and name fields of the extremisation rule, collective and generation rule
// pages (an apostrophe becomes a backquote), the extremisation rule's "benutzerdefiniert" and
// "standard", the collective page's next, previous, duplicate and overview buttons, and the
// generation rule page's "bearbeiten" (its options sheet and dialog confirmed).
TEST_F(NchwFrame, EveryControlOfTheRulePagesDoesWhatItSays) {
    nchwtest::Actions({{1, 1, 1}, {2, 2, 1}});
    EditorNachweis* a = Verification(1, 101, "eins");
    a->type->collective_modes = 0x7;
    EditorExtremierung* x = a->extr_head;
    ASSERT_NE(x, nullptr);
    for (int k : {1, 4}) Nchw_Create_Lastkollektiv(a, k, "LK");
    EditorGenerierungsvorschrift* r = Lkgen_Standard_Rule(a);
    ASSERT_NE(r, nullptr);
    r->number = 1;
    Lkgen_Forget_Overview_Centre();
    Lkgen_Forget_Sheet_Positions();
    auto lkom = [&](int number) {
        for (EditorLastkollektiv* c = a->lkom_head; c; c = c->next)
            if (c->number == number) return c;
        return static_cast<EditorLastkollektiv*>(nullptr);
    };
    const int next_x = 236 + 40, edit_x = 10 + 100;
    const std::string sheet_ok = Click(150 + 499 - 45 + 8, 85 + 429 - 36 + 8);
    const std::string dialog_ok = Click(140 + 519 - 45 + 8, 100 + 399 - 34 + 8);
    EditorLastkollektiv* shown = nullptr;
    bool generation_shown = false;
    const struct Case {
        const char* what;
        std::array<int, 4> selected;
        std::string script;
        std::function<bool()> done;
    } cases[] = {
        {"rule number", {1, 1, -1, -1}, Page(20, 44) + Type("7", 6), [&] { return x->number == 7; }},
        {"rule name", {1, 7, -1, -1}, Page(66, 44) + Type("Regel's"), [&] { return trimmed(x->name) == "Regel`s"; }},
        {"user-defined", {1, 7, -1, -1}, Page(160, 106) + "sleep 100\n", [&] { return x->mode == 2; }},
        {"standard", {1, 7, -1, -1}, Page(70, 106) + "sleep 100\n", [&] { return x->mode == 1; }},
        {"collective number", {-1, -1, 4, -1}, Page(20, 44) + Type("9", 6), [&] { return lkom(9) && !lkom(4); }},
        {"collective name", {-1, -1, 9, -1}, Page(66, 44) + Type("Wind's"),
         [&] { return lkom(9) && trimmed(lkom(9)->name) == "Wind`s"; }},
        {"next", {-1, -1, 1, -1}, Page(next_x, 92 + 8) + "sleep 100\n", [&] { return shown == lkom(9); }},
        {"previous", {-1, -1, 9, -1}, Page(next_x, 114 + 8) + "sleep 100\n", [&] { return shown == lkom(1); }},
        {"duplicate", {-1, -1, 9, -1}, Page(next_x, 136 + 8) + "sleep 100\n",
         [&] { return a->lkom_count == 3 && lkom(10) && shown == lkom(10); }},
        {"overview", {-1, -1, 9, -1}, Page(next_x, 158 + 8) + "sleep 300\nmouse 1 1\nsleep 200\n", [&] {
             int cx = -1, cy = -1;
             Lkgen_Overview_Centre(&cx, &cy);
             return cx != -1;
         }},
        {"generation rule number", {1, -1, -1, 1}, Page(20, 44) + Type("3", 6), [&] { return r->number == 3; }},
        {"generation rule name", {1, -1, -1, 3}, Page(66, 44) + Type("Alle's"),
         [&] { return trimmed(r->name) == "Alle`s"; }},
        {"edit the generation rule", {1, -1, -1, 3},
         Page(edit_x, 194 + 8) + "sleep 300\nmouse 1 1\nsleep 100\n" + sheet_ok + "sleep 100\n" + dialog_ok + "sleep 100\n",
         [&] { return generation_shown && a->rule_count == 1 && a->rule_head->count > 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown = nullptr;
        generation_shown = false;
        probe = [&] {
            shown = Nchw_Editor().current_lkom;
            generation_shown |= Lkgen_Sheet_Open() != 0;
        };
        NchwSheetRecord record{0, {c.selected[0], c.selected[1], c.selected[2], c.selected[3]}, {0, 0, 0, 0}, nullptr};
        Script("sleep 200\n" + c.script + "sleep 200\n");
        Nchw_Main_Sheet(&record);
        EXPECT_TRUE(c.done());
    }
}

} // namespace
