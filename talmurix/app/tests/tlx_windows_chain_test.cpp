// The table and line-graphic windows run headless on the calculation chain's square plate:
// the free cut's deflection curve, the menus, the view positions, the grey tree elements and
// the main loop's window kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "talmurix/present/tlx_layerchoice.h"
#include "talmurix/app/tlx_linewin.h"
#include "talmurix/app/tlx_tablewin.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/app/tlx_xyprint.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/app/tlx_topbar.h"
#include "talmurix/app/tlx_framemenu.h"
#include "talmurix/viewmodel/tlx_menugroup.h"
#include "talmurix/app/tests/tlx_window_fixture.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "vemogrft/doc.h"
#include "vemogrft/xyplotctl.h"

namespace {

using Cut = Cut_Deflection_List;

class LineWindowChain : public ChainWindow {
protected:
    void SetUp() override {
        ChainWindow::SetUp();
        Cut::install(-1);
    }
    void TearDown() override {
        delete Viewer_Frame.freeCut;  // the main loop's after the window
        Viewer_Frame.freeCut = nullptr;
        Cut::remove();
        Line_Window_Pass_Hook = nullptr;
        ChainWindow::TearDown();
    }
};

struct Seen {
    std::vector<std::pair<double, double>> values;
    std::vector<std::string> menu;
    std::vector<std::string> rows;
    int passes = 0;
} seen;

void Record_Pass() {
    ++seen.passes;
    const grft::Block* b = grft::XYPlot_Block(getAssignedXYPlot(Line_Window_Control()));
    if (seen.values.empty() && b && !b->curves.empty()) {
        seen.values = b->curves[0].values;
        for (int i = 0; i < Line_Window_Menu_Count(); ++i) seen.menu.push_back(Line_Window_Menu_Text(i));
        if (ViewSelectionList* l = Line_Window_List())
            for (int i = 0; i < l->count; ++i)
                seen.rows.push_back(Menu_List_Row(l, i)->text2 ? Menu_List_Row(l, i)->text2 : "");
    }
}

TEST_F(LineWindowChain, AFreeCutThroughTheCentreShowsTheDeflectionAndTheFreeCutMenu) {
    auto* cut = new FEViewLineCut;
    ASSERT_EQ(Square_Middle_Cut(dynamic_cast<FEShellView*>(Viewer_Frame.systemWorld), *cut), 8);
    cut->FEViewPartDesc::number = 0;
    Viewer_Frame.freeCut = cut;
    Viewer_Frame.windowKind = Window_Free_Cut;
    Line_Window_State() = {1, {3, 7}, 11, 12};
    seen = Seen{};
    Line_Window_Pass_Hook = Record_Pass;
    Script("");
    Open_Free_Cut_Line_Graphic();
    ASSERT_FALSE(seen.values.empty()) << seen.passes << Log();
    double deepest = 0;
    for (const auto& v : seen.values) deepest = std::max({deepest, v.first, v.second});
    // The curve's deepest point is the centre's deflection (in +Z, the direction of the load):
    // the layer's value at the centre vertex, and Kirchhoff's plate deflection within 3 %.
    int32_t state = 0;
    const double centre = Centre()->pointValue(state, 52, nullptr);
    EXPECT_NEAR(deepest, centre, 1e-3 * std::fabs(centre));
    const double kirchhoff = Square_Kirchhoff_Deflection();
    EXPECT_NEAR(deepest, kirchhoff, 0.03 * kirchhoff);
    // The free-cut menu: "Schnitt speichern", no "in Druckauswahl".
    bool save = false, selection = false;
    for (const std::string& t : seen.menu) {
        save |= t == "Schnitt speichern";
        selection |= t.find("in Druckauswahl") != std::string::npos;
    }
    EXPECT_TRUE(save);
    EXPECT_FALSE(selection);
    // The free cut left the saved state as it was.
    EXPECT_EQ(Line_Window_State().valid, 1);
    EXPECT_EQ(Line_Window_State().position[1], 7);
    EXPECT_EQ(Line_Window_State().command, 11);
}

// The rows of a bar with the text.
int Rows_Titled(ViewMenuGroup* bar, const char* text) {
    int n = 0;
    for (int32_t i = 0; bar && i < bar->entryCount; ++i) n += !std::strcmp(bar->entries[i].text, text);
    return n;
}

// Once the result sets are chosen from their menu, both bars of the line-graphic window end with
// "Ergebnisse" (107, the result-set menu), made once however often the window opens; the table
// window's bar gets its own (106).
TEST_F(LineWindowChain, BothBarsGetTheResultSetMenuOnceAsErgebnisse) {
    ASSERT_NE(Select_First_Layer(Viewer_Frame.currentLayer, nullptr), nullptr);
    ViewMenuGroup* results = Layer_Choice().menuGroup;
    ASSERT_NE(results, nullptr);
    ASSERT_GE(results->entryCount, 1);
    for (int run = 0; run < 2; ++run) {
        auto* cut = new FEViewLineCut;
        ASSERT_EQ(Square_Middle_Cut(dynamic_cast<FEShellView*>(Viewer_Frame.systemWorld), *cut), 8);
        cut->FEViewPartDesc::number = 0;
        Viewer_Frame.freeCut = cut;
        Viewer_Frame.windowKind = Window_Free_Cut;
        seen = Seen{};
        Line_Window_Pass_Hook = Record_Pass;
        Script("");
        Open_Free_Cut_Line_Graphic();
        delete Viewer_Frame.freeCut;  // the main loop's after the window
        Viewer_Frame.freeCut = nullptr;
    }
    for (ViewMenuGroup* bar : {Line_Window_Menu_Bar(), Line_Window_Cut_Menu_Bar()}) {
        EXPECT_EQ(Rows_Titled(bar, "Ergebnisse"), 1);
        const ViewMenuRow* row = Menu_Group_Find_Row(bar, 107);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->entry.submenu, results);
    }
    // The free cut's menu as the window showed it: the result sets under "Ergebnisse".
    const std::string first = std::string("Ergebnisse: ") + results->entries[0].text;
    EXPECT_NE(std::find(seen.menu.begin(), seen.menu.end(), first), seen.menu.end());
    // The table window's bar: its own entry, also once.
    EXPECT_TRUE(Add_Results_Entry(Table_Window_Menu_Bar(), 106));
    EXPECT_TRUE(Add_Results_Entry(Table_Window_Menu_Bar(), 106));
    EXPECT_EQ(Rows_Titled(Table_Window_Menu_Bar(), "Ergebnisse"), 1);
    ASSERT_NE(Menu_Group_Find_Row(Table_Window_Menu_Bar(), 106), nullptr);
    EXPECT_EQ(Menu_Group_Find_Row(Table_Window_Menu_Bar(), 106)->entry.submenu, results);
    Reset_Layer_Choice();
}

} // namespace

// ---- the line-graphic window's print sheet and window-kind list --------------------------------

namespace {

int print_step = 0;
void Print_And_Switch() {
    ++seen.passes;
    const grft::Block* b = grft::XYPlot_Block(getAssignedXYPlot(Line_Window_Control()));
    if (print_step == 0 && b && !b->curves.empty()) {
        // Tool-bar button 2, then the third button of "Drucken" ("in Druckdatei einfügen").
        PixelPoint o;
        Top_Bar_Button_Origin(&o, 0);
        Push_Click(o.x + 37 + 14, o.y + 16);
        Push_Click(o.x + 4 + 72 + 16, o.y + 35 + 4 + 13);
        print_step = 1;
    } else if (print_step == 1) {
        // "Liniengrafik" in the window-kind list: in the free-cut window every choice ends it.
        const PixelPoint& p = Screen_Layout.Symbol_List_Origin;
        Push_Click(p.x + 27, p.y + 17);
        Push_Click(p.x + 27, p.y + 34 + 34 + 17);
        print_step = 2;
    }
}

TEST_F(LineWindowChain, TheThirdPrintButtonOfAFreeCutTellsWhyAndAKindChoiceEndsTheWindow) {
    auto* cut = new FEViewLineCut;
    ASSERT_EQ(Square_Middle_Cut(dynamic_cast<FEShellView*>(Viewer_Frame.systemWorld), *cut), 8);
    Viewer_Frame.freeCut = cut;
    Viewer_Frame.windowKind = Window_Free_Cut;
    seen = Seen{};
    print_step = 0;
    Line_Window_Pass_Hook = Print_And_Switch;
    Script("");
    Open_Free_Cut_Line_Graphic();
    EXPECT_EQ(print_step, 2);
    const std::string log = Log();
    EXPECT_NE(log.find("Grafiken frei definierter Schnitte k"), std::string::npos) << log;
    // Ended by the choice, not by the end of the script: the run goes on, in the line graphics.
    EXPECT_NE(Viewer_Frame.currentLayer, nullptr);
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Line_Graphic);
}

} // namespace

// ---- the table window -----------------------------------------------------------------------

#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/present/tlx_tableprops.h"
#include "vemogrft/listtable.h"
#include "vemogrft/treeview.h"

namespace {

// The presentation's table builder stands in here as a table of 30 rows that names its row,
// and as a value count that is 0 for the rows of odd ids.
OLITable* Rows_Table(TableProps*, ViewSelectionListRow* row) {
    std::FILE* f = std::tmpfile();
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    for (int k = 0; k < 30; ++k) std::fprintf(f, " Tabelle %d Zeile %d\n", row->id, k);
    std::fputs("#END_OF_TEXT\n", f);
    std::rewind(f);
    OLITable* t = readOLITableFromFILE(f);
    std::fclose(f);
    return t;
}
int32_t Even_Rows(TableProps*, ViewSelectionListRow* row, GeoGroup*) { return row->id % 2 ? 0 : 1; }
const Table_Window_Builders Test_Builders = {Rows_Table, Even_Rows};

class TableWindowChain : public ChainWindow {
protected:
    void SetUp() override {
        ChainWindow::SetUp();
        Set_Table_Window_Builders(&Test_Builders);
    }
    void TearDown() override {
        Table_Window_Pass_Hook = nullptr;
        Set_Table_Window_Builders(nullptr);
        QRNSetSizeFct(nullptr);
        ChainWindow::TearDown();
    }
};

struct Table_Seen {
    int step = 0;
    int32_t first[2] = {-1, -1}, second[2] = {-1, -1}, third[2] = {-1, -1};
    std::string firstRow, secondRow;
    std::vector<int32_t> states;
    GeoGroup* thirdGroup = nullptr;
    OLITable* shown = nullptr;
    int thirdRows = -1;
    int greyElements = 0, plainElements = 0;
} ts;

int Count_Grey(TreeViewData** slot, void*) {
    if (slot && *slot) ((*slot)->flags & 0x20 ? ts.greyElements : ts.plainElements)++;
    return 1;
}

// A shown tree element whose object differs from the selected group.
TreeViewItem* Other_Element(TreeView* view) {
    TreeViewItem* rows[400];
    const int n = getTreeViewRows(view, rows, 400);
    for (int i = 0; i < n; ++i) {
        auto* node = static_cast<ObjectTreeNode*>(getTreeViewItemData(rows[i])->user);
        if (node && node->data && node->data != Table_Window_Selected_Group()) return rows[i];
    }
    return nullptr;
}

void Table_Steps() {
    OLIListTable* c = Table_Window_Control();
    const int rows = OLIListTable_Row_Count(c);
    TreeView* tree = Objects_Tree()->view;
    if (ts.step == 0 && rows > 0) {
        getOLITablePosition(c, ts.first);
        ts.firstRow = OLIListTable_Row_Text(c, 0);
        for (int i = 0; i < Table_Window_List()->count; ++i)
            ts.states.push_back(Menu_List_Row(Table_Window_List(), i)->state);
        applyToTreeViewElements(tree, -1, nullptr, Count_Grey, nullptr);
        // The second entry of the table list.
        const PixelRect& W = Screen_Layout.Work_Area;
        Push_Click(W.x1 - Layer_Panel_Metrics().sideWidth - 192 + 10, W.y1 - 20 + 8 + 13);
        ts.step = 1;
    } else if (ts.step == 1 && rows > 0 && ts.firstRow != OLIListTable_Row_Text(c, 0)) {
        getOLITablePosition(c, ts.second);
        ts.secondRow = OLIListTable_Row_Text(c, 0);
        TreeViewItem* other = Other_Element(tree);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (other && getTreeViewItemRectangle(tree, other, &x0, &y0, &x1, &y1))
            Push_Click(x0 + 40, (y0 + y1) / 2);
        ts.step = 2;
    } else if (ts.step == 2 && Table_Window_Selected_Group() != ts.thirdGroup) {
        ts.thirdGroup = Table_Window_Selected_Group();
        ts.shown = getAssignedOLITable(c);
    } else if (ts.step == 2 && ts.thirdGroup && getAssignedOLITable(c) != ts.shown) {
        getOLITablePosition(c, ts.third);
        ts.thirdRows = rows;
        // The first button of the search bar ends the window.
        const PixelRect& W = Screen_Layout.Work_Area;
        Push_Click(W.x0 + 10, W.y0 + 10);
        ts.step = 3;
    }
}

TEST_F(TableWindowChain, ViewPositionsGreyRowsAndElementsAndTheEndButton) {
    FEShellPosition* position = First<FEShellPosition>();
    ASSERT_NE(position, nullptr);
    Viewer_Frame.currentGroup = position;
    // A state line read before the opening: the first table starts at (3, 7).
    std::FILE* f = std::tmpfile();
    std::fputs("1 3 7 32883 570\n", f);
    std::rewind(f);
    ASSERT_TRUE(Read_Table_Window_State(f));
    std::fclose(f);
    ts = Table_Seen{};
    Table_Window_Pass_Hook = Table_Steps;
    Script("");
    Open_Table_Window();
    ASSERT_GE(ts.step, 3) << ts.step;
    EXPECT_EQ(ts.first[0], 3);
    EXPECT_EQ(ts.first[1], 7);
    // Another table of the same object keeps the position.
    EXPECT_NE(ts.secondRow, ts.firstRow);
    EXPECT_EQ(ts.second[0], 3);
    EXPECT_EQ(ts.second[1], 7);
    // Another object starts at (0, 0).
    EXPECT_EQ(ts.third[0], 0);
    EXPECT_EQ(ts.third[1], 0);
    // Rows without values are listed grey; the elements without tables are grey.
    auto* tables = static_cast<ViewSelectionList*>(Call_Group_Callback(position, nullptr, nullptr));
    ASSERT_NE(tables, nullptr);
    ASSERT_EQ(ts.states.size(), size_t(tables->count));
    for (size_t i = 0; i < ts.states.size(); ++i)
        EXPECT_EQ(ts.states[i], Menu_List_Row(tables, int32_t(i))->id % 2 ? -1 : 1) << i;
    EXPECT_GT(ts.greyElements, 0);
    EXPECT_GT(ts.plainElements, 0);
    // Ended by the search bar's first button: back to the graphic window, the run goes on.
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Graphic);
    EXPECT_NE(Viewer_Frame.currentLayer, nullptr);
}

TEST_F(TableWindowChain, AStartObjectOutsideTheTreeSelectsNothingAndAResizeEndsThePass) {
    FEViewLineCut stranger;  // in no tree
    Viewer_Frame.currentGroup = &stranger;
    QRNSetSizeFct(Handle_Frame_Resize);
    Script("resize 800 600\n");
    Open_Table_Window();
    EXPECT_NE(Viewer_Frame.restartFlags & Restart_Resized, 0u);
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Table);  // the main loop opens it again
    EXPECT_EQ(Table_Window_Selected_Group(), nullptr);
    EXPECT_NE(Viewer_Frame.currentLayer, nullptr);
}

} // namespace

// ---- the print sheet, the overview and windows that cannot open ---------------------------------

#include <sys/stat.h>
#include <unistd.h>

#include "talmurix/present/tlx_view.h"
#include "talmurix/present/tests/tlx_view_fixture.h"

namespace {

// The overview hook of the model stands in as a filled rectangle over the mapped bounds of the
// object: grey for the whole model, red for the highlighted object.
int overview_calls[2] = {0, 0};
void Test_Overview(Geometric* object, Overview_Request* r) {
    ++overview_calls[r->mode ? 1 : 0];
    const PixelMapping& m = *r->mapping;
    if (r->mode == 0) {
        pxFgc(8);
        pxRect(m.px0, m.py0, m.px1, m.py1);
        return;
    }
    (void)object;
    pxFgc(12);
    pxRect(m.px0 + 20, m.py0 + 20, m.px0 + 30, m.py0 + 30);
}

class OverviewChain : public LineWindowChain {
protected:
    void SetUp() override {
        LineWindowChain::SetUp();
        Overview_Draw_Hook = Test_Overview;
        overview_calls[0] = overview_calls[1] = 0;
    }
    void TearDown() override {
        Overview_Draw_Hook = nullptr;
        LineWindowChain::TearDown();
    }
};

std::string png_path;
struct Probe {
    uint32_t highlight = 0, clean = 0;
    bool taken = false;
} probe;
void Probe_Overview() {
    const PixelRect& W = Screen_Layout.Work_Area;
    const int x = W.x1 - Layer_Panel_Metrics().sideWidth - 184 - 8 + 9 + 25, y = W.y0 + 9 + 25;
    if (!probe.taken && Line_Window_Object()) {
        Png_Probe p(png_path);
        probe.highlight = p.At(x, y);
        probe.clean = p.At(x + 40, y + 40);
        probe.taken = true;
    }
}

// One opening of the free-cut window for a copy of the cut; the probe of its first pass.
Probe Open_For(const FEViewLineCut& cut) {
    delete Viewer_Frame.freeCut;
    Viewer_Frame.freeCut = new FEViewLineCut(cut);
    probe = Probe{};
    unsetenv("VEMO_INPUT_SCRIPT");  // no events: the window ends at its first wait
    plat::Input_Reset();
    Open_Free_Cut_Line_Graphic();
    delete Viewer_Frame.freeCut;
    Viewer_Frame.freeCut = nullptr;
    return probe;
}

TEST_F(OverviewChain, DrawnOnceThenPutBackAndDrawnAnewAfterARotation) {
    FEViewLineCut cut;
    ASSERT_EQ(Square_Middle_Cut(dynamic_cast<FEShellView*>(Viewer_Frame.systemWorld), cut), 8);
    png_path = Png("overview");
    Line_Window_Pass_Hook = Probe_Overview;
    const int before = Overview_Draw_Count();
    const Probe first = Open_For(cut);
    EXPECT_EQ(Overview_Draw_Count(), before + 1);
    ASSERT_TRUE(first.taken);
    EXPECT_NE(first.highlight, first.clean);  // the cut drawn highlighted over the overview
    // The next opening puts the saved picture back (drawn no more) and highlights again.
    const Probe second = Open_For(cut);
    EXPECT_EQ(Overview_Draw_Count(), before + 1);
    EXPECT_EQ(overview_calls[0], 1);
    EXPECT_EQ(overview_calls[1], 2);
    EXPECT_EQ(second.highlight, first.highlight);
    EXPECT_EQ(second.clean, first.clean);
    // A view whose rotation changed since: drawn anew.
    View_System vs;
    int layout = 0;
    ViewProps view{&vs.system, reinterpret_cast<PrintLayout*>(&layout), 0, 0};
    view.setRotation(Quaternion{0.9238795f, 0.3826834f, 0, 0});
    Current_Graphic_View = &view;
    Open_For(cut);
    EXPECT_EQ(Overview_Draw_Count(), before + 2);
    Open_For(cut);  // the same rotation: put back
    Current_Graphic_View = nullptr;
    EXPECT_EQ(Overview_Draw_Count(), before + 2);
}

} // namespace

namespace {

int print_results[2] = {-1, -1};
bool print_done = false;
std::string print_folder;
bool pdf_written = false;
void Print_Twice() {
    if (print_done || OLIListTable_Row_Count(Table_Window_Control()) == 0) return;
    print_done = true;
    print_results[0] = Table_Window_Print_Or_View(1);
    pdf_written = std::filesystem::exists(print_folder + "/QUAD_TLX.pdf") &&
                  !std::filesystem::exists(print_folder + "/QUAD_TLX.TMP");
    // The print file cannot be made (its name is taken by a folder, which stops root too, as a
    // read-only work folder stops the user).
    std::filesystem::remove(print_folder + "/QUAD_TLX.pdf");
    std::filesystem::create_directory(print_folder + "/QUAD_TLX.TMP");
    print_results[1] = Table_Window_Print_Or_View(1);
    std::filesystem::remove(print_folder + "/QUAD_TLX.TMP");
}

TEST_F(TableWindowChain, OnViewerWritesTheListAndAnUnwritablePrintFileGivesItsError) {
    Viewer_Frame.currentGroup = First<FEShellPosition>();
    print_done = false;
    print_folder = work.string();
    Table_Window_Pass_Hook = Print_Twice;
    Script("");
    Open_Table_Window();
    ASSERT_TRUE(print_done);
    EXPECT_EQ(print_results[0], 1);
    EXPECT_TRUE(pdf_written);
    EXPECT_EQ(print_results[1], 0);
    EXPECT_FALSE(std::filesystem::exists(work / "QUAD_TLX.pdf"));  // the viewer did not start
    EXPECT_NE(Log().find("Es ist ein Fehler beim Erstellen"), std::string::npos) << Log();
}

} // namespace

#include "talmurix/present/tlx_usercuts.h"

namespace {

struct Find_Cut {
    int32_t number;
    FEViewLineCut* found;
};
int Find_Cut_Element(TreeViewData** slot, void* datum) {
    auto* f = static_cast<Find_Cut*>(datum);
    auto* n = slot && *slot ? static_cast<ObjectTreeNode*>((*slot)->user) : nullptr;
    auto* c = n ? As<FEViewLineCut>(static_cast<Geometric*>(n->data)) : nullptr;
    if (c && c->FEViewPartDesc::number == f->number) {
        f->found = c;
        return 0;
    }
    return 1;
}

TEST_F(LineWindowChain, AStoredCutIsReadAtAFreshStartListedInTheLinesTreeWithTheNormalMenu) {
    ASSERT_EQ(Add_User_Cut(7, "Mitte", {0, 2, 0}, {4, 2, 0}, nullptr), 1);
    // The user world owns the stored cut; its segments still lie in the model (eight elements
    // across the plate's middle), not in the world of the cuts.
    ASSERT_NE(Current_Graphic_View, nullptr);
    FEViewLineCut* stored = Find_User_Cut(7);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->FEViewPartDesc::owner, Viewer_Frame.userWorld);
    EXPECT_EQ(stored->size(), 8);
    // A fresh start on the component.
    list.reset();  // a layer change, which sets the trees up again
    Rebuild_Object_Trees(nullptr);
    Free_Presentation_Defaults();
    Reset_Viewer_Frame();
    Viewer_Frame.programFolder = program.string();
    Set_Work_Folder((work / "QUAD").c_str());
    Read_System_File();
    Read_User_File();
    list.reset(new FEViewLayerList(1, nullptr, "TALMURIX", Get_Work_Folder(), "TALMURIX", 300,
                                   200, nullptr, Change_Current_Layer));
    Add_Layer_Kinds(list.get(), program.c_str(), 0);
    list->setCurrentLayer(dynamic_cast<FEViewLayer*>(list->memberAt(1)->asGroup()->memberAt(0)));
    Rebuild_Object_Trees(Viewer_Frame.systemWorld);
    ASSERT_NE(Lines_Tree(), nullptr);
    Find_Cut f{7, nullptr};
    applyToTreeViewElements(Lines_Tree()->view, -1, nullptr, Find_Cut_Element, &f);
    ASSERT_NE(f.found, nullptr);
    EXPECT_STREQ(f.found->FEViewPartDesc::name, "Mitte");
    // For the stored cut the window shows its normal menu.
    EXPECT_FALSE(Line_Window_Set_Object(f.found));
    Line_Window_Set_Object(nullptr);
}

} // namespace

namespace {

// The first element of the tree whose object is no position (a world or folder group).
Geometric* not_a_position = nullptr;
int Find_Not_Position(TreeViewData** slot, void*) {
    auto* n = slot && *slot ? static_cast<ObjectTreeNode*>((*slot)->user) : nullptr;
    auto* g = n ? static_cast<Geometric*>(n->data) : nullptr;
    if (g && !g->isKindOf(&FEViewPosition::descriptor)) {
        not_a_position = g;
        return 0;
    }
    return 1;
}

struct World_Seen {
    int passes = 0;
    bool object = true, list = true;
    int curves = -1;
} ws;
void Record_World() {
    ++ws.passes;
    ws.object = Line_Window_Object() != nullptr;
    ws.list = Line_Window_List() != nullptr;
    ws.curves = XYPlot_Curve_Count(getAssignedXYPlot(Line_Window_Control()));
}

TEST_F(LineWindowChain, AWorldInTheLinesTreeGivesNoGraphics) {
    not_a_position = nullptr;
    applyToTreeViewElements(Lines_Tree()->view, -1, nullptr, Find_Not_Position, nullptr);
    ASSERT_NE(not_a_position, nullptr);
    Viewer_Frame.currentGroup = not_a_position;
    Viewer_Frame.windowKind = Window_Line_Graphic;
    ws = World_Seen{};
    Line_Window_Pass_Hook = Record_World;
    Script("");
    Open_Line_Graphic_Window();
    EXPECT_GT(ws.passes, 0);
    EXPECT_FALSE(ws.object);  // no current object
    EXPECT_FALSE(ws.list);    // "keine Grafiken"
    EXPECT_EQ(ws.curves, 0);  // and an empty plot
}

} // namespace

namespace {

Geometric* grey_object = nullptr;
int Find_Grey(TreeViewData** slot, void*) {
    auto* n = slot && *slot ? static_cast<ObjectTreeNode*>((*slot)->user) : nullptr;
    if (n && n->data && ((*slot)->flags & 0x20)) {
        grey_object = static_cast<Geometric*>(n->data);
        return 0;
    }
    return 1;
}

struct Grey_Seen {
    bool taken = false;
    std::string entry;
    int entries = -1, activity = 99, rows = -1;
} gs;
void Record_Grey() {
    if (Table_Window_Selected_Group() == nullptr) return;
    const int h = Table_Window_Table_List();
    int colour = 0;
    const char* t = Stringlist_Entry_Text(h, 0, &colour);
    gs.entry = t ? t : "";
    gs.entries = Stringlist_Entry_Count(h);
    gs.activity = String_List_Activity(h);
    gs.rows = OLIListTable_Row_Count(Table_Window_Control());
    gs.taken = true;
}

TEST_F(TableWindowChain, AnObjectWithoutTablesIsGreyAndShowsNoTable) {
    // The elements are marked when a window opens: a first opening with no events.
    Script("");
    Open_Table_Window();
    grey_object = nullptr;
    applyToTreeViewElements(Objects_Tree()->view, -1, nullptr, Find_Grey, nullptr);
    ASSERT_NE(grey_object, nullptr);
    EXPECT_EQ(Call_Group_Callback(grey_object, nullptr, nullptr) == nullptr ||
                  static_cast<ViewSelectionList*>(Call_Group_Callback(grey_object, nullptr, nullptr))->count == 0,
              true);
    Viewer_Frame.currentGroup = grey_object;
    gs = Grey_Seen{};
    Table_Window_Pass_Hook = Record_Grey;
    Script("");
    Open_Table_Window();
    ASSERT_TRUE(gs.taken);
    EXPECT_EQ(gs.entry, "keine Tabelle");
    EXPECT_EQ(gs.entries, 1);
    EXPECT_EQ(gs.activity, -1);  // inactive
    EXPECT_EQ(gs.rows, 0);       // an empty table
}

} // namespace
