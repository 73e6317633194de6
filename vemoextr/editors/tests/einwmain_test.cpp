// The actions editor's main sheet run headless from event scripts: creating, renaming,
// renumbering and assigning objects, the tree, the pages, the buttons' activity by the
// argument flags, the selection written back, and pixel probes of the sheet.
#include "vemoextr/editors/einwmain.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "vemoextr/editors/einwdelete.h"
#include "vemoextr/editors/tests/einwfixture.h"
#include "vemoextr/editors/einwpages.h"
#include "vemoextr/editors/einwscheme.h"
#include "vemoextr/editors/einwtree.h"
#include "vemoextr/loads/lkschema.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/textinput.h"
#include "vemogrft/treeview.h"
#include "vemowin/display.h"
#include "platform/tests/xvfb_child.h"

namespace {

// The probe called while the sheet waits, last when the script has ended (the sheet is still
// up then); tests look at the sheet through it.
std::function<void()> probe;
void Probe() {
    if (probe) probe();
}

class MainSheet : public SheetTest {
  protected:
    int L = 0, T = 0; // the sheet's corner on the 800 x 600 screen
    void SetUp() override {
        SheetTest::SetUp();
        Exit_Grafik_Mode();
        NPIXEL_X = 800, NPIXEL_Y = 600;
        Init_Grafik_Mode();
        einwfix::Reset();
        Einw_Settings().imperfection_types = 3;
        Einw_Settings().fatigue_switch = 0;
        Einw_Settings().kled_switch = 0;
        Einw_Defaults() = {11, 1, 1, 0};
        Einw_Set_Load_Limit(-1, "");
        const int none[LASTSCHEMA_COUNT] = {};
        Set_Lastschema_State(none, -1, LASTSCHEMA_COUNT); // no load scheme offered
        L = 400 - 315, T = 300 - 265;
        probe = nullptr;
        Set_CallSometimesFunc_to_PS(Probe);
    }
    void TearDown() override {
        probe = nullptr;
        Einw_Delete_Tree();
        einwfix::Reset();
        Exit_Grafik_Mode();
        NPIXEL_X = 640, NPIXEL_Y = 480;
        SheetTest::TearDown();
    }
    static std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; }
    // A click on the button of the row at x offset bx.
    std::string Button(int bx) const { return "press " + At(L + bx + 10, T + 38 + 10) + "release " + At(L + bx + 10, T + 38 + 10); }
    // A click on a page point (content coordinates of the page area).
    std::string Page(int x, int y) const { return "press " + At(L + 335 + x, T + 73 + y) + "release " + At(L + 335 + x, T + 73 + y); }
    // Typing into the field opened by the click before: erase, type, Up (which takes the edit
    // without opening the next field). The keys wait until the field has opened (a field
    // drops the keys waiting when it opens); the script's pauses run from its start, so each
    // edit gets its own quarter second.
    static std::string Type(const std::string& text, int erase = 30) {
        return Keys(text, erase) + "key 328\nsleep 250\n";
    }
    // The same keys without the Up: the field stays open for what comes next.
    static std::string Keys(const std::string& text, int erase = 30) {
        std::string k = "sleep 250\n";
        for (int i = 0; i < erase; ++i) k += "key 8\n";
        for (char c : text) k += std::string("key ") + std::to_string(int((unsigned char)c)) + "\n";
        return k;
    }
    // The tree's row texts in shown order.
    static std::vector<std::string> Rows() {
        std::vector<std::string> out;
        TreeView* t = Einw_Tree_View();
        if (!t) return out;
        TreeViewItem* rows[400];
        int n = getTreeViewRows(t, rows, 400);
        for (int k = 0; k < n && k < 400; ++k) out.push_back(getTreeViewItemData(rows[k])->text);
        return out;
    }
};

TEST_F(MainSheet, NewActionsTheirNumbersNamesKindsAndClasses) {
    Script(Button(47) + Button(47));
    EXPECT_EQ(Einw_Main_Sheet(nullptr), 0); // the script's end cancels
    ASSERT_EQ(Einw_Actions().count, 2);
    const EditorEinwirkung* a = Einw_Actions().head;
    const EditorEinwirkung* b = a->next;
    EXPECT_EQ(a->number, 1);
    EXPECT_STREQ(a->name, "neue Einwirkung         ");
    EXPECT_EQ(std::strlen(a->name), 24u);
    EXPECT_EQ(a->kind, 1);
    EXPECT_EQ(a->kled, 0);
    EXPECT_EQ(b->number, 2);
    EXPECT_EQ(b->kind, 2);
    EXPECT_EQ(b->kled, 2);
    EXPECT_EQ(b->subkind, 11);
}

TEST_F(MainSheet, AFolderNeedsAnActionAndNewObjectsTakeTheirContext) {
    // Without an action the folder button only tells the user.
    int before = plat::Message_Count();
    Script(Button(83));
    Einw_Main_Sheet(nullptr);
    EXPECT_EQ(Einw_Folders().count, 0);
    EXPECT_EQ(plat::Message_Count(), before + 1);
    // A load case made while a load case in a folder is current lands in that folder.
    EditorEinwirkung* a = einwfix::Action(1, 2, 8, "Wind");
    EditorLastfallordner* f = einwfix::Folder(a, nullptr, 1, "Richtungen");
    EditorLastfall* l = einwfix::Lastfall(1, a, f, 1, 1, "Nord");
    Einw_Editor_Args args{0, -1, l->id, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    Script(Button(119));
    Einw_Main_Sheet(&args);
    ASSERT_EQ(Einw_Lastfaelle().count, 2);
    EditorLastfall* n = Einw_Lastfaelle().tail;
    EXPECT_EQ(n->folder, f);
    EXPECT_EQ(n->action, a);
    EXPECT_EQ(n->number, 2);
    EXPECT_STREQ(n->name, "neuer Lastfall          ");
    // A folder made while the action is current belongs to it at the top.
    Einw_Editor_Args on_action{0, a->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    Script(Button(83));
    Einw_Main_Sheet(&on_action);
    ASSERT_EQ(Einw_Folders().count, 2);
    EXPECT_EQ(Einw_Folders().tail->action, a);
    EXPECT_EQ(Einw_Folders().tail->parent, nullptr);
    EXPECT_EQ(Einw_Folders().tail->type, 0);
}

TEST_F(MainSheet, TheTreeStandsInTheOrderOfTheLists) {
    EditorEinwirkung* a = einwfix::Action(1, 1, 1, "Eigengewicht");
    EditorEinwirkung* b = einwfix::Action(2, 2, 8, "Wind");
    EditorLastfallordner* f = einwfix::Folder(b, nullptr, 1, "Richtungen");
    EditorLastfallordner* g = einwfix::Folder(b, f, 0, "Unter");
    einwfix::Lastfall(3, b, nullptr, 1, 1, "frei");
    einwfix::Lastfall(1, a, nullptr, 1, 1, "G");
    einwfix::Lastfall(4, b, f, 1, 1, "Nord");
    einwfix::Lastfall(5, b, g, 1, 1, "tief");
    einwfix::Lastfall(6, nullptr, nullptr, 1, 1, "lose");
    einwfix::Imperfektion(1, 1, "Schief");
    a->tree_state = b->tree_state = 2;
    f->open_state = g->open_state = 2;
    Einw_Build_Tree(1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Gesamte Belastung", "1: Eigengewicht", "1: G", "2: Wind", "Richtungen",
                                                "Unter", "5: tief", "4: Nord", "3: frei", "Imperfektionen", "1: Schief",
                                                "Lastf\x84lle ohne Nachweis", "6: lose"}));
    // A closed action hides its rows; the item kinds follow the objects.
    b->tree_state = 0;
    Einw_Clear_Tree(0);
    Einw_Build_Tree(0);
    EXPECT_EQ(Rows().size(), 8u);
    EXPECT_EQ(getTreeViewItemData(static_cast<TreeViewItem*>(f->tree_item))->kind, EINW_ITEM_FOLDER);
}

TEST_F(MainSheet, NamesTakeBackquotesAndNumbersRefuseZeroButAllowTwins) {
    EditorEinwirkung* a = einwfix::Action(1, 1, 1, "G");
    EditorEinwirkung* b = einwfix::Action(2, 2, 8, "Wind");
    einwfix::Action(3, 2, 7, "Schnee");
    Einw_Editor_Args args{0, b->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    // The action page of b: its name field at (60, 48), its number at (14, 48).
    Script(Page(65, 44) + Type("Wind's Last") + Page(20, 44) + Type("0") + Page(20, 44) + Type("3"));
    Einw_Main_Sheet(&args);
    EXPECT_STREQ(b->name, "Wind`s Last             ");
    EXPECT_EQ(b->number, 3); // 0 was refused, 3 taken
    // Two actions numbered 3 stand next to each other, in the order of the sort.
    std::vector<int> numbers;
    for (EditorEinwirkung* e = Einw_Actions().head; e; e = e->next) numbers.push_back(e->number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 3}));
    EXPECT_EQ(Einw_Actions().head, a);
}

TEST_F(MainSheet, NoneMovesALoadCaseOutOfItsActionAndBackOutsideFolders) {
    einwfix::Action(1, 1, 1, "G");
    EditorEinwirkung* b = einwfix::Action(2, 2, 8, "Wind");
    EditorLastfallordner* f = einwfix::Folder(b, nullptr, 0, "Ordner");
    EditorLastfall* l = einwfix::Lastfall(1, b, f, 1, 1, "Nord");
    Einw_Editor_Args args{0, -1, l->id, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    int before = plat::Message_Count();
    std::vector<std::string> rows_after_tick;
    // "keine" at (30, 130): its box left of the text.
    Script(Page(12, 127) + "sleep 150\n");
    probe = [&] { rows_after_tick = Rows(); };
    Einw_Main_Sheet(&args);
    EXPECT_EQ(l->action, nullptr);
    EXPECT_EQ(l->folder, nullptr);
    EXPECT_EQ(plat::Message_Count(), before + 1); // the warning
    ASSERT_GE(rows_after_tick.size(), 2u);
    EXPECT_EQ(rows_after_tick[rows_after_tick.size() - 2], "Lastf\x84lle ohne Nachweis");
    EXPECT_EQ(rows_after_tick.back(), "1: Nord");
    // Ticked and cleared at once: back to its former action, outside any folder.
    l->action = b;
    l->folder = f;
    probe = nullptr;
    Script(Page(12, 127) + Page(12, 127));
    Einw_Main_Sheet(&args);
    EXPECT_EQ(l->action, b);
    EXPECT_EQ(l->folder, nullptr);
    // With a limit of 1 and two load cases finishing warns and still finishes.
    einwfix::Lastfall(2, b);
    Einw_Set_Load_Limit(1, "UVALDY3D");
    before = plat::Message_Count();
    Script(Button(548));
    EXPECT_EQ(Einw_Main_Sheet(&args), 1);
    EXPECT_EQ(plat::Message_Count(), before + 1);
}

TEST_F(MainSheet, FlagsGiveTheButtonsTheirActivityAndTheSelectionIsWrittenOnlyOnFinishing) {
    EditorEinwirkung* a = einwfix::Action(1, 1, 1, "G");
    const int one_code[1] = {0};
    struct Case {
        int flags;
        int code;   // the button looked at
        int active; // 1 active, -1 greyed
    } cases[] = {
        {0, 2, 1}, {0x2, 2, -1}, {0, 3, 1}, {0x4, 3, -1}, {0x8, 4, -1}, {0x400, 7, -1}, {0, 7, 1},
        {0x80, 3, -1},  // a new load case needs a context, nothing is selected
        {0x20, 17, -1}, // one code only: no display options
        {0, 17, 1},
        {0x1, 1, -1},   // the load-scheme button
        {0, 1, 1},
        {0, 8, -1}, {0, 9, -1}, // overview and check need a load case
        {0, 6, 1},              // renumbering: an action is there
        {0, 5, -1},             // the start page blocks deleting
        {0, 18, -1},            // no current object with annotations
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Einw_Editor_Args args{c.flags, -1, -1, -1, -1, -1, -1, 1, one_code, 0, nullptr, 0, nullptr};
        int seen = 0;
        probe = [&] { seen = ActivState_of_Button_PS(Einw_Main_Button(c.code)); };
        Script("");
        EXPECT_EQ(Einw_Main_Sheet(&args), 0);
        EXPECT_EQ(seen, c.active);
    }
    // With a load case the overview and the check; on the action page with annotations for
    // actions the annotation button and deleting.
    einwfix::Lastfall(1, a);
    Einw_Set_Comment_Permissions(1, 0, 0, 0);
    Einw_Editor_Args on_action{0, a->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    int overview = 0, check = 0, annotations = 0, del = 0;
    probe = [&] {
        overview = ActivState_of_Button_PS(Einw_Main_Button(8));
        check = ActivState_of_Button_PS(Einw_Main_Button(9));
        annotations = ActivState_of_Button_PS(Einw_Main_Button(18));
        del = ActivState_of_Button_PS(Einw_Main_Button(5));
    };
    Script("");
    Einw_Main_Sheet(&on_action);
    EXPECT_EQ(overview * 1000 + check * 100 + annotations * 10 + del, 1111);
    Einw_Set_Comment_Permissions(0, 0, 0, 0);
    // Without a record the defaults are offered.
    probe = nullptr;
    Script("");
    Einw_Main_Sheet(nullptr);
    EXPECT_EQ(Einw_Offered().codes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Einw_Offered().lastfall_types, (std::vector<int>{1, 2}));
    EXPECT_EQ(Einw_Offered().folder_types, (std::vector<int>{0, 1, 2}));
    // Given lists replace them; a current code outside the codes gives way to the first.
    const int codes[2] = {2, 5}, lc_types[1] = {999}, folder_types[2] = {1, 999};
    Einw_Settings().code = 0;
    Einw_Editor_Args lists{0x20 | 0x40 | 0x800, -1, -1, -1, -1, -1, -1, 2, codes, 1, lc_types, 2, folder_types};
    Einw_Main_Sheet(&lists);
    EXPECT_EQ(Einw_Offered().codes, (std::vector<int>{2, 5}));
    EXPECT_EQ(Einw_Offered().lastfall_types, (std::vector<int>{999}));
    EXPECT_EQ(Einw_Offered().folder_types, (std::vector<int>{1, 999}));
    EXPECT_EQ(Einw_Settings().code, 2);
    Einw_Settings().code = 0;
    // With 0x80 an action selected activates the new load case button.
    Einw_Editor_Args with_context{0x80, a->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    int seen = 0;
    probe = [&] { seen = ActivState_of_Button_PS(Einw_Main_Button(3)); };
    Einw_Main_Sheet(&with_context);
    EXPECT_EQ(seen, 1);
    // Cancelling writes nothing back, finishing the current selection.
    Einw_Editor_Args args{0, a->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    probe = nullptr;
    Script(Button(47));
    EXPECT_EQ(Einw_Main_Sheet(&args), 0);
    EXPECT_EQ(args.action_id, a->id);
    Script(Button(47) + Button(548));
    EXPECT_EQ(Einw_Main_Sheet(&args), 1);
    EXPECT_EQ(args.action_id, Einw_Actions().tail->id);
    EXPECT_EQ(args.lastfall_id, -1);
    // The OK key finishes too; the whole-screen sheet has its corner 30 pixels above the top.
    Einw_Editor_Args full{0x1000, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    int cx = 1, cy = 1;
    probe = [&] { Einw_Main_Corner(&cx, &cy); };
    Script("mouse 790 590\nsleep 250\nkey 13\n");
    EXPECT_EQ(Einw_Main_Sheet(&full), 1);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, -30);
}

TEST_F(MainSheet, PixelsOfTheTreeThePageFrameAndTheGreyedButtons) {
    EditorEinwirkung* a = einwfix::Action(1, 1, 1, "Eigengewicht");
    einwfix::Lastfall(1, a, nullptr, 1, 1, "G");
    a->tree_state = 2;
    Einw_Editor_Args args{0x2, a->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    std::string png = dir + "/sheet.png";
    probe = [&] { plat::Gfx_Write_Png(png); };
    Script("");
    Einw_Main_Sheet(&args);
    Snapshot s(png, Snapshot::ReadPng{});
    ASSERT_TRUE(s.Ok());
    const uint32_t black = plat::Gfx_Rgb(Nearest_RGB_Color(0, 0, 0));
    const uint32_t white = plat::Gfx_Rgb(Nearest_RGB_Color(255, 255, 255));
    const uint32_t sel = plat::Gfx_Rgb(Nearest_RGB_Color(0, 80, 150));
    const uint32_t paper = plat::Gfx_Rgb(Nearest_RGB_Color(255, 251, 240));
    // The tree window from x+11 to x+324: its background, three rows of text, the selected
    // action's row (the second) marked.
    EXPECT_GT(s.Count(paper, L + 11, T + 71, L + 324, T + 200), 20000);
    for (int r = 0; r < 3; ++r) {
        int top = T + 72 + r * TREEVIEW_ROW;
        int ink = s.Count(black, L + 11, top, L + 324, top + TREEVIEW_ROW - 1) +
                  s.Count(white, L + 11, top, L + 324, top + TREEVIEW_ROW - 1);
        EXPECT_GT(ink, 20) << r;
    }
    EXPECT_GT(s.Count(sel, L + 11, T + 72 + TREEVIEW_ROW, L + 324, T + 71 + 2 * TREEVIEW_ROW), 50);
    EXPECT_EQ(s.Count(sel, L + 11, T + 72, L + 324, T + 71 + TREEVIEW_ROW), 0);
    // The page frame at x+333 .. x+619, y+71 .. y+520: its edges differ from the panel inside.
    const uint32_t panel = s.At(L + 340, T + 530);
    int edge = 0;
    for (int y = T + 100; y < T + 500; ++y) edge += s.At(L + 333, y) != panel;
    EXPECT_GT(edge, 390);
    // The new-action button is greyed (flag 0x2): no black in its face; the new load case
    // button has its black picture.
    EXPECT_EQ(s.Count(black, L + 47 + 3, T + 38 + 3, L + 47 + 33, T + 38 + 26), 0);
    EXPECT_GT(s.Count(black, L + 119 + 3, T + 38 + 3, L + 119 + 33, T + 38 + 26), 20);
}

TEST_F(MainSheet, ThePagesOfferWhatTheCodeAndKindAllow) {
    // Code 5: kinds 1, 2, 5 and 6 only, no sub-kinds.
    struct Case {
        int code, kind;
        std::vector<int> kinds;    // active kind buttons
        std::vector<int> subkinds; // active sub-kind buttons
    } cases[] = {
        {5, 2, {1, 2, 5, 6}, {}},
        {1, 6, {1, 2, 6}, {}},   // code 1 with kind 6 greys every sub-kind
        {0, 2, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {0, 4, {1, 2, 3, 4, 5, 6, 7}, {9, 10, 11}},
        {3, 2, {1, 2, 4}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code * 10 + c.kind);
        Einw_Settings().code = c.code;
        EditorEinwirkung a{};
        a.kind = c.kind;
        std::vector<int> kinds, subs;
        for (int k = 1; k <= 7; ++k)
            if (Einw_Kind_Activity(k) == 1) kinds.push_back(k);
        for (int k = 1; k <= 11; ++k)
            if (Einw_Subkind_Activity(k, &a) == 1) subs.push_back(k);
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(subs, c.subkinds);
    }
    // On the page with code 5 only four kind buttons are there.
    Einw_Settings().code = 5;
    EditorEinwirkung* a = einwfix::Action(1, 2, 8, "Wind");
    Einw_Editor_Args args{0, a->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    size_t radios = 0;
    probe = [&] { radios = Items_Of_Kind(Einw_Page_Area(), 8).size(); };
    Script("");
    Einw_Main_Sheet(&args);
    EXPECT_EQ(radios, 4u);
    // The automatic class of wind is "kurz" (3).
    Einw_Settings().code = 0;
    a->kled_auto = 0;
    a->kled = 0;
    Einw_Settings().kled_switch = 1;
    Script(Page(52, 436)); // the box of "auto" at (70, 440)
    Einw_Main_Sheet(&args);
    EXPECT_EQ(a->kled_auto, 1);
    EXPECT_EQ(a->kled, 3);
}

TEST_F(MainSheet, ListsOfferEveryActionAndNoFolderOfTheOwnSubtree) {
    // 200 actions with long names hold far more than 2950 bytes of list text: all are listed
    // and the last can be chosen.
    for (int k = 1; k <= 200; ++k) einwfix::Action(k, 2, 11, "eine lange Bezeichnung!!");
    EditorLastfall* l = einwfix::Lastfall(1, Einw_Actions().head, nullptr, 1, 1, "LF");
    Einw_Editor_Args args{0, -1, l->id, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    int listed = 0;
    probe = [&] {
        auto lists = Items_Of_Kind(Einw_Page_Area(), 16);
        if (!lists.empty()) listed = lists[0]->extra;
        if (listed == 200 && Einw_Current().load_case) {
            Einw_Page_Values().action_index = 199;
            Einw_Main_Event(Einw_Page_Event());
        }
    };
    Script("");
    Einw_Main_Sheet(&args);
    EXPECT_EQ(listed, 200);
    EXPECT_EQ(l->action, Einw_Actions().tail);
    // A folder's parent list: no entry of the folder itself or below it.
    einwfix::Reset();
    EditorEinwirkung* a = einwfix::Action(1, 2, 8, "Wind");
    EditorLastfallordner* f1 = einwfix::Folder(a, nullptr, 0, "F1");
    EditorLastfallordner* f2 = einwfix::Folder(a, f1, 0, "F2");
    EditorLastfallordner* f3 = einwfix::Folder(a, f2, 0, "F3");
    EditorLastfallordner* f4 = einwfix::Folder(a, nullptr, 0, "F4");
    einwfix::Folder(einwfix::Action(2), nullptr, 0, "other");
    std::vector<const char*> names;
    EXPECT_EQ(Einw_Fill_Folder_List(&names, f2, a), 3);
    EXPECT_EQ(Einw_Folder_List_Entry(1), f1);
    EXPECT_EQ(Einw_Folder_List_Entry(2), f4);
    EXPECT_EQ(Einw_Folder_List_Entry(3), nullptr);
    (void)f3;
    // A group name over 250 pixels is shortened from its end.
    char name[41] = "Sehr lange Gruppenbezeichnung fuer Wind";
    Einw_Shorten_Group_Name(0, name);
    Pop_RFont(0);
    EXPECT_LE(pxQTxX((std::string("A: ") + name).c_str(), -1), 250);
    EXPECT_GT(pxQTxX((std::string("A: ") + name).c_str(), -1), 240);
    Push_RFont();
}

TEST_F(MainSheet, DelAndTheArrowKeysWorkOnTheTree) {
    EditorEinwirkung* a = einwfix::Action(1, 1, 1, "G");
    EditorEinwirkung* b = einwfix::Action(2, 2, 8, "Wind");
    a->tree_state = b->tree_state = 2;
    einwfix::Lastfall(1, a, nullptr, 1, 1, "G1");
    Einw_Editor_Args args{0, a->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    // Down twice: from the action to its load case, then to the second action; Del asks and
    // (answered yes) deletes it.
    plat::Message_Push_Answer(1);
    Script("mouse 790 590\nkey 336\nkey 336\nkey 339\n" + Button(548));
    EXPECT_EQ(Einw_Main_Sheet(&args), 1);
    EXPECT_EQ(Einw_Actions().count, 1);
    EXPECT_EQ(Einw_Actions().head, a);
    // Del on the start page does nothing; Up on the first row stays.
    Einw_Editor_Args none{0, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    Script("mouse 790 590\nkey 339\nkey 328\n" + Button(548));
    EXPECT_EQ(Einw_Main_Sheet(&none), 1);
    EXPECT_EQ(Einw_Actions().count, 1);
    // Freeing the lists while a page shows an object makes the page forget it.
    bool forgot = false;
    probe = [&] {
        if (!Einw_Current().action) return;
        Einw_Free_Lists();
        forgot = Einw_Current().action == nullptr && Einw_Current().load_case == nullptr;
    };
    Einw_Editor_Args on_a{0, a->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    Script("");
    Einw_Main_Sheet(&on_a);
    EXPECT_TRUE(forgot);
    EXPECT_EQ(Einw_Actions().count, 0);
}

TEST_F(MainSheet, TheImportExportSheetSavesLoadsAndDeletesByItsTabs) {
    const std::string dram = dir + "/dram";
    std::filesystem::create_directories(dram);
    setenv("DRAM", dram.c_str(), 1);
    EditorEinwirkung* a = einwfix::Action(1, 2, 8, "Wind");
    einwfix::Lastfall(1, a, nullptr, 1, 1, "Nord");
    // The sheet centred on the screen: its corner at (245, 172); the tab page's view area at
    // (257, 238); the action button at (509, 393).
    const int l = 245, t = 172, ax = l + 12, ay = t + 66;
    auto click = [](int x, int y) { return "press " + At(x, y) + "release " + At(x, y); };
    // Tab 1: the name, then OK.
    Script(click(ax + 19, ay + 91) + Type("Schema A") + click(517, 400));
    Einw_Load_Scheme_Sheet();
    const std::string store = einwfix::File_Text(dram + "/Einwirk.def");
    EXPECT_EQ(store.rfind("\n#0 7 \xAESchema A                    \xAF\n", 0), 0u) << store;
    // Tab 2 into an empty editor: the entry, then OK; the tab is remembered.
    einwfix::Reset();
    Script(click(l + 90, t + 53) + click(ax + 20, ay + 67) + click(517, 400));
    Einw_Load_Scheme_Sheet();
    EXPECT_EQ(Einw_Scheme_Tab(), 2);
    ASSERT_EQ(Einw_Actions().count, 1);
    EXPECT_STREQ(Einw_Actions().head->name, "Wind                    ");
    EXPECT_EQ(Einw_Lastfaelle().count, 1);
    // Tab 3: the entry puts its name into the rename field; a new name typed there renames it
    // in place, keeping number and version.
    Script(click(l + 160, t + 53) + click(ax + 20, ay + 63) + click(ax + 19, ay + 104) + Type("Schema B"));
    Einw_Load_Scheme_Sheet();
    EXPECT_EQ(Einw_Scheme_Tab(), 3);
    const std::string renamed = einwfix::File_Text(dram + "/Einwirk.def");
    EXPECT_EQ(renamed.rfind("\n#0 7 \xAESchema B                    \xAF\n", 0), 0u) << renamed;
    EXPECT_EQ(renamed.size(), store.size());
    // Tab 4: the entry, the delete button, "yes": the store holds no entry, the button greys.
    plat::Message_Push_Answer(1);
    Script(click(l + 230, t + 53) + click(ax + 20, ay + 52) + click(517, 400) + "sleep 150\n");
    Einw_Load_Scheme_Sheet();
    EXPECT_EQ(Einw_Scan_Load_Schemes(), 0);
    EXPECT_EQ(Einw_Scheme_Tab(), 4);
    unsetenv("DRAM");
}

TEST_F(MainSheet, TheInfoButtonsAndAMovedSheetsTree) {
    Einw_Settings().fatigue_switch = 1;
    Einw_Settings().kled_switch = 1;
    EditorEinwirkung* a = einwfix::Action(1, 2, 8, "Wind");
    Einw_Editor_Args args{0, a->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    const int before = plat::Message_Count();
    Script(Page(8, 415) + Page(242, 435));
    Einw_Main_Sheet(&args);
    EXPECT_EQ(plat::Message_Count(), before + 2); // the fatigue note and the class note
    // The sheet moved by (20, 10): its move code makes the tree window follow.
    int l0 = 0, t0 = 0, l1 = 0, t1 = 0;
    probe = [&] {
        getTreeViewRectangle(Einw_Tree_View(), &l0, &t0, nullptr, nullptr);
        plat::Sheet_Move(20, 10);
        Einw_Main_Event(15);
        getTreeViewRectangle(Einw_Tree_View(), &l1, &t1, nullptr, nullptr);
        plat::Sheet_Move(-20, -10); // back: the sheet's place is kept for the next opening
        Einw_Main_Event(15);
    };
    Script("");
    Einw_Main_Sheet(&args);
    EXPECT_EQ(l0, 85 + 11);
    EXPECT_EQ(l1 - l0, 20);
    EXPECT_EQ(t1 - t0, 10);
}

TEST_F(MainSheet, TheImperfectionPageAndItsCreepCollective) {
    EditorEinwirkung* g = einwfix::Action(1, 1, 1, "G");
    EditorImperfektion* im = einwfix::Imperfektion(1, 2, "Kriechen");
    Einw_Editor_Args args{0, -1, -1, im->id, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    // The sheet's table of the page at (10, 300) of the page: load case 72 px wide, then the
    // factor, rows of 16 px. Typing into the row after the last adds a row, the factor preset 1.
    auto cell = [&](int column, int row) { return Page(10 + 36 + 72 * column, 300 + 8 + 16 * row); };
    EXPECT_EQ(im->eigen_param, 1);
    Script(cell(0, 0) + Type("3") + cell(1, 0) + Type("0,75") + cell(1, 1) + Type("0.5") + cell(0, 1) + Type("4") +
           Page(218, 236) + Type("1.8") + Page(218, 211) + Type("0.05") + Page(218, 176) + Type("2") +
           Page(218, 256) + Type("7"));
    // The table's empty rows (4 to 7) stand white on the page when the script has ended.
    const uint32_t white = plat::Gfx_Rgb(Nearest_RGB_Color(255, 255, 255));
    auto white_in_rows = [&] {
        int n = 0;
        for (int y = T + 73 + 300 + 4 * 16 + 2; y < T + 73 + 300 + 8 * 16 - 2; ++y)
            for (int x = L + 335 + 12; x < L + 335 + 150; ++x) n += plat::Gfx_Pixel(x, y) == white;
        return n;
    };
    int white_shown = 0;
    // The activity of the field of the related eccentricity's beam while the page is shown.
    int eigen_param_field = -1;
    const auto eigen_param_active = [] {
        for (const ViewAreaItem* it : Items_Of_Kind(Einw_Page_Area(), 10))
            if (it->value == &Einw_Page_Values().eigen_param) return it->active ? *it->active : 1;
        return -1;
    };
    probe = [&] { white_shown = white_in_rows(), eigen_param_field = eigen_param_active(); };
    Einw_Main_Sheet(&args);
    EXPECT_EQ(eigen_param_field, 1);
    EXPECT_GT(white_shown, 5000); // of 138 x 60
    ASSERT_EQ(im->row_count, 2);
    EXPECT_EQ(im->rows[0].load_case, 3);
    EXPECT_DOUBLE_EQ(im->rows[0].factor, 0.75);
    EXPECT_EQ(im->rows[1].load_case, 4);
    EXPECT_DOUBLE_EQ(im->rows[1].factor, 0.5);
    EXPECT_DOUBLE_EQ(im->creep, 1.8);
    EXPECT_DOUBLE_EQ(im->eccentricity, 0.05);
    EXPECT_EQ(im->eigenform, 2);
    EXPECT_EQ(im->eigen_param, 7) << "the beam of the related eccentricity";
    // Type "manuell": the fields and the table are greyed and keep their values; the hint on
    // "Eigenwert" comes once per run when the type becomes 2.
    const int before = plat::Message_Count();
    Script(Page(12, 101) + cell(0, 2) + Keys("9", 0) + Page(122, 101) + Page(12, 101) + Page(122, 101));
    Einw_Main_Sheet(&args);
    EXPECT_EQ(im->type, 2);
    EXPECT_EQ(im->row_count, 2); // the greyed table took nothing
    EXPECT_EQ(im->eigen_param, 7);
    EXPECT_EQ(plat::Message_Count(), before + 1); // the hint on "Eigenwert", once
    // Left at "manuell", the field of the beam is greyed too; back at "Eigenwert" it is active.
    Script(Page(12, 101));
    Einw_Main_Sheet(&args);
    EXPECT_EQ(im->type, 1);
    EXPECT_EQ(eigen_param_field, 0);
    Script(Page(122, 101));
    Einw_Main_Sheet(&args);
    EXPECT_EQ(im->type, 2);
    EXPECT_EQ(eigen_param_field, 1);
    // On another page the table is hidden: a press at its place adds no row.
    Einw_Editor_Args on_action{0, g->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    Script(cell(0, 2) + Keys("9", 0));
    Einw_Main_Sheet(&on_action);
    EXPECT_EQ(im->row_count, 2);
    EXPECT_LT(white_shown, 100); // not drawn over the action page
    probe = nullptr;
    // Emptying a load case removes its row; the last row gone leaves no collective.
    Script(cell(0, 0) + Type(""));
    Einw_Main_Sheet(&args);
    ASSERT_EQ(im->row_count, 1);
    EXPECT_EQ(im->rows[0].load_case, 4);
    Script(cell(0, 0) + Type(""));
    Einw_Main_Sheet(&args);
    EXPECT_EQ(im->row_count, 0);
    EXPECT_EQ(im->rows, nullptr);
}

TEST_F(MainSheet, ANewObjectOpensItsNameForTyping) {
    // Typed right after the button, without clicking the field; the next button's press ends
    // the edit and is that button's click as well.
    Script(Button(47) + Keys("Eigengewicht") + "sleep 100\n" + Button(47) + Type("Verkehr"));
    Einw_Main_Sheet(nullptr);
    ASSERT_EQ(Einw_Actions().count, 2);
    EXPECT_STREQ(Einw_Actions().head->name, "Eigengewicht            ");
    EXPECT_STREQ(Einw_Actions().head->next->name, "Verkehr                 ");
    // The same for a load case, an imperfection and a folder.
    Script(Button(119) + Type("Nord") + Button(155) + Type("Vorkr\x81mmung") + Button(83) + Type("Wind", 40));
    Einw_Editor_Args on_action{0, Einw_Actions().head->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    Einw_Main_Sheet(&on_action);
    ASSERT_EQ(Einw_Lastfaelle().count, 1);
    EXPECT_STREQ(Einw_Lastfaelle().head->name, "Nord                    ");
    ASSERT_EQ(Einw_Imperfektionen().count, 1);
    EXPECT_EQ(std::string(Trim_Blanks(Einw_Imperfektionen().head->name)), "Vorkr\x81mmung");
    ASSERT_EQ(Einw_Folders().count, 1);
    EXPECT_EQ(Trim_Blanks(Einw_Folders().head->name), std::string("Wind"));
}

TEST_F(MainSheet, TheGroupNamesAndDisplayOptionsSheets) {
    auto click = [](int x, int y) { return "press " + At(x, y) + "release " + At(x, y); };
    // Group names: 386 x 236 centred, its corner at (207, 182); row A's field at (34, 18) of
    // the view area at (211, 206); OK at (561, 388).
    Script(click(211 + 39, 206 + 14) + Type("Windrichtungen aus Nord, Ost, S\x81" "d und West") + click(569, 395));
    EXPECT_EQ(Einw_Group_Names_Sheet(), 1);
    const std::string a = Einw_Group_Name(0);
    EXPECT_EQ(a.rfind("A: Windrichtungen", 0), 0u) << a;
    Pop_RFont(0);
    EXPECT_LE(pxQTxX(a.c_str(), -1), 250);
    Push_RFont();
    EXPECT_LT(a.size(), std::string("A: Windrichtungen aus Nord, Ost, S\x81" "d und West").size());
    // Cancelled (the script's end): the names stay.
    Script("");
    EXPECT_EQ(Einw_Group_Names_Sheet(), 0);
    EXPECT_EQ(Einw_Group_Name(0), a);
    // Display options: 254 x 189, corner (273, 206); the code list at (20, 55) of the view area
    // at (277, 230): Down and Enter choose the second code; OK at (503, 372).
    Einw_Offered().codes = {0, 1, 2, 3, 4, 5};
    Einw_Settings().code = 0;
    Script(click(277 + 25, 230 + 51) + "sleep 250\nkey 336\nkey 13\nsleep 250\n" + click(503, 372));
    EXPECT_EQ(Einw_Display_Options_Sheet(), 1);
    EXPECT_EQ(Einw_Settings().code, 1);
    Script("");
    EXPECT_EQ(Einw_Display_Options_Sheet(), 0);
    EXPECT_EQ(Einw_Settings().code, 1);
    Einw_Settings().code = 0;
}

TEST_F(MainSheet, InAnSdlWindowAScriptedRunCreatesAndFinishes) {
    int rc = Under_Xvfb([&] {
        Exit_Grafik_Mode();
        NPIXEL_X = 800, NPIXEL_Y = 600;
        Init_Grafik_Mode();
        if (!plat::Display_Is_Window()) return 2;
        Einw_Editor_Args args{0, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
        Script(Button(47) + "sleep 100\n" + Button(548));
        if (Einw_Main_Sheet(&args) != 1) return 3;
        if (Einw_Actions().count != 1) return 4;
        if (args.action_id != Einw_Actions().head->id) return 5;
        Exit_Grafik_Mode();
        return 0;
    });
    if (rc == -1) GTEST_SKIP() << "no Xvfb";
    if (rc == 2) GTEST_SKIP() << "no SDL2 window could be opened";
    EXPECT_EQ(rc, 0);
}

TEST_F(MainSheet, TheLoadCaseTypeAndItsAlternativeGroup) {
    EditorEinwirkung* a = einwfix::Action(1, 2, 8, "Wind");
    EditorLastfall* l = einwfix::Lastfall(1, a, nullptr, 1, 1, "Nord");
    Einw_Editor_Args args{0, -1, l->id, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    // The type list at (110, 215): Down and Enter choose "alternativ"; then group C, the third
    // radio button at (30, 294), becomes usable.
    Script(Page(127, 211) + "sleep 250\nkey 336\nkey 13\nsleep 250\n" + Page(12, 290));
    Einw_Main_Sheet(&args);
    EXPECT_EQ(l->type, 2);
    EXPECT_EQ(l->group, 3);
    EXPECT_EQ(Einw_Defaults().lastfall_type, 2);
    EXPECT_EQ(Einw_Defaults().group, 3);
    // A new load case takes the remembered type and group.
    Script(Button(119));
    Einw_Main_Sheet(&args);
    EXPECT_EQ(Einw_Lastfaelle().tail->type, 2);
    EXPECT_EQ(Einw_Lastfaelle().tail->group, 3);
    // Type "additiv": the group buttons are greyed, a click on them changes nothing.
    l->type = 1;
    Script(Page(12, 306));
    Einw_Main_Sheet(&args);
    EXPECT_EQ(l->group, 3);
}

} // namespace

namespace {

// The load-case page's line on how a load case combines with the others of its action: the
// additive ones outside folders act together, the alternatives of one group exclude each other;
// another action's load cases, a folder's and those of another group or type do not count.
TEST(LoadCasePage, TheSuperpositionLineNamesTheLoadCasesActingWithIt) {
    einwfix::Reset();
    EditorEinwirkung* q = einwfix::Action(2, 2, 1);
    EditorEinwirkung* other = einwfix::Action(3, 2, 1);
    EditorLastfallordner* folder = einwfix::Folder(q, nullptr, 1);
    EditorLastfall* a = einwfix::Lastfall(2, q);
    EditorLastfall* b = einwfix::Lastfall(3, q);
    einwfix::Lastfall(4, other);
    EditorLastfall* in_folder = einwfix::Lastfall(5, q, folder);
    EditorLastfall* alone = einwfix::Lastfall(6, other, nullptr, 2, 2);
    EXPECT_EQ(Einw_Superposition_Text(a), "gleichzeitig mit LF 3");
    EXPECT_EQ(Einw_Superposition_Text(b), "gleichzeitig mit LF 2");
    EXPECT_EQ(Einw_Superposition_Text(in_folder), "");
    EXPECT_EQ(Einw_Superposition_Text(alone), "") << "no other load case of group B";
    // Both made alternatives of group A: one at a time; a third additive one acts with neither.
    a->type = b->type = 2;
    EditorLastfall* c = einwfix::Lastfall(7, q);
    EXPECT_EQ(Einw_Superposition_Text(a), "wechselweise mit LF 3 (A)");
    EXPECT_EQ(Einw_Superposition_Text(c), "");
    b->group = 3;
    EXPECT_EQ(Einw_Superposition_Text(a), "");
    EXPECT_EQ(Einw_Superposition_Text(b), "");
    // More than two: two numbers and "u. a.".
    for (int n = 8; n <= 10; ++n) einwfix::Lastfall(n, q);
    EXPECT_EQ(Einw_Superposition_Text(c), "gleichzeitig mit LF 8, 9 u. a.");
    einwfix::Reset();
}

} // namespace
