// Print views of the real windows on the calculation chain's square plate: a graphic view, a
// table and a line graphic stored from their windows, the print file rebuilt from them and
// rendered by the list printer, its table and XY plot checked against the layer's centre
// deflection and Kirchhoff's plate, the user's view back afterwards; a stored view loaded back
// into its window; a view whose layer is gone left out and described as not found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/present/tlx_keyblock.h"
#include "talmurix/app/tlx_linewin.h"
#include "talmurix/registry/tlx_nodes.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/app/tlx_printcmd.h"
#include "talmurix/app/tlx_printhooks.h"
#include "talmurix/present/tlx_printlistops.h"
#include "talmurix/app/tlx_prlt.h"
#include "talmurix/app/tlx_prltdesc.h"
#include "talmurix/app/tlx_prltman.h"
#include "talmurix/app/tlx_prltupdate.h"
#include "talmurix/app/tlx_prltview.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/present/tlx_planeprops.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/app/tlx_tableresult.h"
#include "talmurix/app/tlx_tablewin.h"
#include "talmurix/present/tlx_usercuts.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/app/tlx_viewdesc.h"
#include "talmurix/app/tests/tlx_saveviews_fixture.h"
#include "talmurix/app/tlx_winstate.h"
#include "vemogrft/doc.h"
#include "vemogrft/listtable.h"
#include "vemogrft/treeview.h"
#include "vemogrft/xyplotctl.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

namespace {

namespace fs = std::filesystem;

using Cut = Cut_Deflection_List;

// The current view's description as text.
std::string Description_Now() {
    std::FILE* f = std::tmpfile();
    Write_View_Description(f, Viewer_Frame.currentLayer);
    std::string text(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    return text;
}

// The description without its menu-state block, and the states of that block in order.
std::pair<std::string, std::vector<std::pair<int, int>>> Split_Menu_States(
    const std::string& description) {
    std::istringstream in(description);
    std::string rest;
    std::vector<std::pair<int, int>> states;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "0x100002") inside = true;
        else if (line == "0x100003") inside = false;
        else if (inside) {
            std::istringstream words(line);
            int lead, index, value;
            if (words >> lead >> index >> value && index >= 0) states.push_back({index, value});
            continue;
        }
        rest += line + "\n";
    }
    return {rest, states};
}

class PrintViewChain : public PrintViewWindows {
protected:
    FEShellPosition* position = nullptr;
    ViewSelectionListRow* deformRow = nullptr;
    FEViewLineCut* cut = nullptr;
    double centre = 0;

    void SetUp() override {
        PrintViewWindows::SetUp();
        if (HasFatalFailure()) return;
        Cut::install(77);
        position = First<FEShellPosition>();
        ASSERT_NE(position, nullptr);
        auto* tables =
            static_cast<ViewSelectionList*>(Call_Group_Callback(position, nullptr, nullptr));
        ASSERT_NE(tables, nullptr);
        for (int i = 0; i < tables->count && !deformRow; ++i) {
            ViewSelectionListRow* r = Menu_List_Row(tables, i);
            auto* desc = static_cast<const TableQuantityDesc*>(r->data);
            if (r->id != Menu_Id_Sublist && desc && desc->tableKey &&
                std::string(desc->tableKey) == "PL_DEFORM")
                deformRow = r;
        }
        ASSERT_NE(deformRow, nullptr);
        ASSERT_EQ(Add_User_Cut(7, "Mitte", {0, 2, 0}, {4, 2, 0}, nullptr), 1);
        cut = Find_User_Cut(7);
        ASSERT_NE(cut, nullptr);
        Rebuild_Object_Trees(Viewer_Frame.systemWorld);  // the stored cut in the "Linien" tree
        // The views stored here show the whole system ("<3D>"; the plate opens in its plane).
        Menu_List_Set_Current(View_Planes_List(), 0);
        if (Current_Plane_Props) {
            Current_Plane_Props->update(View_Planes_List());
            Current_Plane_Props->apply(PlaneProps::planePending | PlaneProps::selectionPending);
        }
        int32_t state = 0;
        centre = Centre()->pointValue(state, 52, nullptr);
        ASSERT_NE(Current_Graphic_View, nullptr);
    }
    void TearDown() override {
        Cut::remove();
        PrintViewWindows::TearDown();
    }

    // Makes the table of the position current in the table window and stores it from there.
    void Store_Table_View() { PrintViewWindows::Store_Table_View(position, deformRow); }
    void Store_Line_View() { PrintViewWindows::Store_Line_View(cut); }
    std::string Print_File() const { return Read_Whole_File(work / "QUAD_TLX.OLI"); }
};

// The deflection of the centre node in the rows of a "#SHOWTABLE" block: number, x, y, uz.
bool Centre_Row(const grft::Block& table, double* uz) {
    for (const std::string& line : table.lines) {
        std::istringstream in(line);
        int node;
        double x, y, z;
        if (in >> node >> x >> y >> z && std::fabs(x - 2) < 1e-6 && std::fabs(y - 2) < 1e-6) {
            *uz = z;
            return true;
        }
    }
    return false;
}

TEST_F(PrintViewChain, TheViewsOfTheThreeWindowsArePrintedWithTheLayersValues) {
    ASSERT_EQ(Store_Print_View(0, "Grafik", 0), 1);  // the graphic window's
    Store_Table_View();
    Store_Line_View();
    Close_Print_List();
    // The heading, then the three views with their kinds, references and blocks.
    ASSERT_GE(Open_Print_List(1, 0), 0);
    QRNKeyData cursor;
    std::vector<int32_t> kinds;
    for (int more = QRNKeyFileFirst(Print_List_Handle(), Print_List_Element_Type, &cursor);
         more == 0; more = QRNKeyFileNext(&cursor)) {
        int32_t record[Print_Record_Words];
        ASSERT_GE(QRNKeyFileSeek(&cursor, 0, 0), 0);
        ASSERT_TRUE(Key_File_Read_Block(&cursor, record));
        kinds.push_back(record[Print_Field_Kind]);
        if (record[Print_Field_Kind] == Print_Kind_Heading) continue;
        EXPECT_NE(record[Print_Field_Description], 0);
        EXPECT_NE(record[Print_Field_Settings], 0);
        EXPECT_EQ(record[Print_Field_Extra] != 0, record[Print_Field_Kind] == Print_Kind_Graphic);
        // Both references resolve: the layer shown and the object.
        Print_Path_Result r;
        ASSERT_GE(QRNKeyFileSeek(&cursor, record[Print_Field_Case], 0), 0);
        ASSERT_TRUE(Read_Print_List_Record(&cursor, &r));
        EXPECT_EQ(r.status, Print_Path_Resolved);
        EXPECT_EQ(r.object, Viewer_Frame.currentLayer);
        ASSERT_NE(record[Print_Field_Object], 0);
        ASSERT_GE(QRNKeyFileSeek(&cursor, record[Print_Field_Object], 0), 0);
        ASSERT_TRUE(Read_Print_List_Record_World(&cursor, &r));
        EXPECT_EQ(r.status, Print_Path_Resolved);
        Geometric* expected = Viewer_Frame.systemWorld;
        if (record[Print_Field_Kind] == Print_Kind_Table) expected = position;
        if (record[Print_Field_Kind] == Print_Kind_Line) expected = cut;
        EXPECT_EQ(r.object, expected) << record[Print_Field_Kind];
    }
    EXPECT_EQ(kinds, (std::vector<int32_t>{Print_Kind_Heading, Print_Kind_Graphic,
                                           Print_Kind_Table, Print_Kind_Line}));

    // The rebuild, with the user looking at the line graphic of the cut.
    Viewer_Frame.windowKind = Window_Graphic;
    Viewer_Frame.currentGroup = cut;
    const std::string before = Description_Now();
    FEViewLayer* layerBefore = Viewer_Frame.currentLayer;
    Update_Print_File();
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Graphic);
    EXPECT_EQ(Viewer_Frame.currentLayer, layerBefore);
    EXPECT_EQ(Viewer_Frame.currentGroup, cut);
    // The same description, the menu states too (also of menus without rows, whose state is 0
    // or -1 depending on whether their entry was ever set).
    const auto [rest, menus] = Split_Menu_States(Description_Now());
    const auto [restBefore, menusBefore] = Split_Menu_States(before);
    EXPECT_EQ(rest, restBefore);
    // The model's saved lists: the one whose lists are the ones written.
    ViewSelectionList** saved = nullptr;
    for (int32_t m = 0; m < Registry_Model_Count && !saved; ++m) {
        ViewSelectionList** lists = Saved_Selection_List(m);
        int32_t present = 0;
        for (int32_t i = 0; lists && i < Saved_Selection_Count(m); ++i) present += lists[i] != nullptr;
        if (lists && present == int32_t(menus.size()) &&
            std::all_of(menus.begin(), menus.end(), [&](const std::pair<int, int>& s) {
                return s.first < Saved_Selection_Count(m) && lists[s.first];
            }))
            saved = lists;
    }
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(menus.size(), menusBefore.size());
    int withoutRows = 0;
    for (size_t i = 0; i < menus.size(); ++i) {
        ASSERT_EQ(menus[i].first, menusBefore[i].first);
        EXPECT_EQ(menus[i].second, menusBefore[i].second) << menus[i].first;
        withoutRows += saved[menus[i].first]->count == 0;
    }
    EXPECT_GT(withoutRows, 0);  // the model has menus without rows, and they came back too
    for (const char* name : {"QUADXLST.TMP", "QUADXVST.TMP"}) EXPECT_FALSE(fs::exists(work / name));

    const std::string file = Print_File();
    ASSERT_FALSE(file.empty());
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(file, doc)) << (doc.problems.empty() ? "" : doc.problems[0]);
    std::vector<grft::BlockKind> order;
    const grft::Block *table = nullptr, *plot = nullptr, *contents = nullptr;
    int grafics = 0;
    for (const grft::Block& b : doc.blocks) {
        if (b.kind == grft::BlockKind::Contents && !contents) contents = &b;
        if (b.kind == grft::BlockKind::Grafic) ++grafics;
        if (b.kind == grft::BlockKind::Table && !table) table = &b;
        if (b.kind == grft::BlockKind::XYPlot && !plot) plot = &b;
        if (b.kind == grft::BlockKind::Contents || b.kind == grft::BlockKind::Grafic ||
            b.kind == grft::BlockKind::Table || b.kind == grft::BlockKind::XYPlot)
            if (order.empty() || order.back() != b.kind) order.push_back(b.kind);
    }
    EXPECT_EQ(order, (std::vector<grft::BlockKind>{grft::BlockKind::Contents,
                                                   grft::BlockKind::Grafic, grft::BlockKind::Table,
                                                   grft::BlockKind::XYPlot}));
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->text, "ausgew\x84hlte Grafiken/Tabellen");
    EXPECT_EQ(grafics, 1);
    const double kirchhoff = Square_Kirchhoff_Deflection();
    // The table holds the centre node with the layer's deflection (three decimals).
    ASSERT_NE(table, nullptr);
    double uz = 0;
    ASSERT_TRUE(Centre_Row(*table, &uz));
    EXPECT_NEAR(uz, centre, 0.0006);
    EXPECT_NEAR(uz, kirchhoff, 0.03 * kirchhoff); // in +Z, the direction of the load
    // The deflection along the cut through the middle is deepest at the centre.
    ASSERT_NE(plot, nullptr);
    ASSERT_FALSE(plot->curves.empty());
    double deepest = 0;
    for (const auto& [a, b] : plot->curves[0].values) deepest = std::max({deepest, a, b});
    EXPECT_NEAR(deepest, centre, 1e-3 * std::fabs(centre));
    EXPECT_NEAR(deepest, kirchhoff, 0.03 * kirchhoff);

    // The list printer renders it (the installation's print head is not there in a test).
    const size_t at = file.find("\n#CONTENTS");
    ASSERT_NE(at, std::string::npos);
    Write_Whole_File(work / "body.oli", file.substr(at));
    const std::string run = std::string(SUITE_BINARY_DIR) + "/platform/oliprint " +
                            (work / "body.oli").string() + " " + (work / "body.pdf").string() +
                            " > " + (work / "oliprint.log").string() + " 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0) << Read_Whole_File(work / "oliprint.log");
    EXPECT_GT(fs::file_size(work / "body.pdf"), 1000u);
}

TEST_F(PrintViewChain, AStoredViewLoadsBackIntoItsWindow) {
    // A graphic view turned and zoomed, then the user's view changed.
    ViewProps* view = Current_Graphic_View;
    view->systemProps->azimuth = 250;
    view->systemProps->inclination = 35;
    view->systemProps->newStamp();
    view->ensureScene();
    view->setWorldRect(0.5f, 0.5f, 1.5f, 1.25f);
    float stored[4];
    view->getWorldRect(&stored[0], &stored[1], &stored[2], &stored[3]);
    ASSERT_EQ(Store_Print_View(0, "Gedreht", 0), 1);
    Store_Table_View();
    Store_Line_View();
    view->systemProps->azimuth = 320;
    view->systemProps->inclination = 20;
    view->systemProps->newStamp();
    view->fitOnce();
    // Another table of the position is current now.
    auto* tables = static_cast<ViewSelectionList*>(Call_Group_Callback(position, nullptr, nullptr));
    int other = -1;
    for (int i = 0; i < tables->count && other < 0; ++i)
        if (Menu_List_Row(tables, i)->data && Menu_List_Row(tables, i) != deformRow &&
            Menu_List_Row(tables, i)->id != Menu_Id_Sublist)
            other = i;
    ASSERT_GE(other, 0);
    Menu_List_Set_Current(tables, other);
    Viewer_Frame.currentGroup = cut;

    struct Case {
        int index;  // in the list of print views
        int32_t window;
    };
    for (const Case c : {Case{0, Window_Graphic}, Case{1, Window_Table},
                         Case{2, Window_Line_Graphic}}) {
        Viewer_Frame.windowKind = c.window == Window_Graphic ? Window_Table : Window_Graphic;
        Viewer_Frame.restartFlags = 0;
        ViewSelectionList* views = Get_Print_View_List();
        ASSERT_EQ(views->count, 3);
        Menu_List_Set_Current(views, c.index);
        Script("mouse 100 100\nkey 13\n");  // the list sheet takes the current row
        Load_Print_View();
        EXPECT_EQ(Viewer_Frame.windowKind, c.window);
        EXPECT_TRUE(Viewer_Frame.restartFlags & Restart_View);
        // What the main loop does before it opens the window.
        Viewer_Frame.restartFlags = 0;
        Restore_View_From_Temp_Files();
        Remove_View_Temp_Files();
        EXPECT_EQ(Viewer_Frame.windowKind, c.window);
        if (c.window == Window_Graphic) {
            EXPECT_FLOAT_EQ(view->systemProps->azimuth, 250);
            EXPECT_FLOAT_EQ(view->systemProps->inclination, 35);
            float now[4];
            view->getWorldRect(&now[0], &now[1], &now[2], &now[3]);
            for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(now[k], stored[k]) << k;
            EXPECT_FALSE(view->autoFitOn);
        } else if (c.window == Window_Table) {
            EXPECT_EQ(Viewer_Frame.currentGroup, position);
            EXPECT_EQ(Menu_List_Current_Item(tables), deformRow);
        } else {
            EXPECT_EQ(Viewer_Frame.currentGroup, cut);
            EXPECT_EQ(Menu_List_Current_Item(&Cut::Uz_List), &Cut::Uz_Row);
        }
    }
    EXPECT_FALSE(fs::exists(work / "QUADLYST.TMP"));
    EXPECT_FALSE(fs::exists(work / "QUADVPST.TMP"));
}

TEST_F(PrintViewChain, AViewWhoseLayerIsGoneStaysOutAndIsDescribedNotFound) {
    ASSERT_EQ(Store_Print_View(0, "Grafik", 0), 1);
    Close_Print_List();
    // A later run whose results no longer hold the layer: an empty layer list.
    FEViewLayerList none(1, nullptr, "TALMURIX", Get_Work_Folder(), "TALMURIX", 300, 200,
                         nullptr, nullptr);
    Set_Print_List_World(&none);
    const std::string selection = Read_Whole_File(work / "QUADPRLT");
    Update_Print_File();
    Set_Print_List_World(list.get());
    Close_Print_List();
    EXPECT_EQ(Read_Whole_File(work / "QUADPRLT"), selection);  // the view is kept
    grft::Document doc;
    grft::Parse_Oli(Print_File(), doc);
    int contents = 0, grafics = 0;
    for (const grft::Block& b : doc.blocks) {
        contents += b.kind == grft::BlockKind::Contents;
        grafics += b.kind == grft::BlockKind::Grafic;
    }
    EXPECT_EQ(contents, 1);
    EXPECT_EQ(grafics, 0);

    // The manager's element description: the result case is not found, in red.
    Set_Print_List_World(&none);
    Load_Manager_List();
    PrintListNode* node = Manager_Node_At(1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->notFound & Not_Found_Case, Not_Found_Case);
    EXPECT_EQ(node->notFound & Not_Found_Object, 0);
    Define_Prop_Sheet(100, 50, 700, 700, 1, 1, "t", 31, 1);
    const int area = Init_View_Area(110, 80, 690, 690, 0, 1);
    Activate_Prop_Sheet();
    Forget_Element_Description();
    Manager_Selected() = node;
    Draw_Element_Description(area);
    const ViewAreaItem* missing = nullptr;
    for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
        if (it->kind == 1 && it->text && std::string(it->text) == "nicht gefunden") missing = it;
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->colour, Nearest_RGB_Color(200, 0, 0));
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    Manager_Selected() = nullptr;
    Free_Manager_List();
    Set_Print_List_World(list.get());
}

// The node rows of a "#SHOWTABLE" block: number, x, y, uz.
int Node_Rows(const grft::Block& table) {
    int rows = 0;
    for (const std::string& line : table.lines) {
        std::istringstream in(line);
        int node;
        double x, y, z;
        rows += bool(in >> node >> x >> y >> z);
    }
    return rows;
}

// A table view of a single element shown in the table window (the centre node) is stored with
// the node as its object. The rebuild shows that node, not the object current meanwhile: the
// other object's deflection table is not printed under the node's view, and the user's current
// object and table stay. (The viewer's nodes have their tables in the nodes' world: a single
// node, in a group of its own, has no table list, so its view prints no table, as its window
// shows none.)
TEST_F(PrintViewChain, ATableViewOfASingleNodeShowsThatNodeNotTheCurrentObject) {
    auto* positionTables =
        static_cast<ViewSelectionList*>(Call_Group_Callback(position, nullptr, nullptr));
    for (int i = 0; i < positionTables->count; ++i)
        if (Menu_List_Row(positionTables, i) == deformRow) Menu_List_Set_Current(positionTables, i);
    ASSERT_EQ(Store_Print_View(0, "Grafik", 0), 1);
    FEShellVertex* node = Centre();
    ASSERT_NE(node, nullptr);
    // As the table window stores a single node it shows: the node as the current object and
    // the window's state naming the deflection table's row.
    Viewer_Frame.currentGroup = node;
    Viewer_Frame.windowKind = Window_Table;
    const Window_State kept = Table_Window_State();
    Table_Window_State() = Window_State{1, {0, 0}, deformRow->id, 0};
    Script("");
    plat::Input_Push_Key(13);  // the save sheet's OK
    Save_Print_View();
    Table_Window_State() = kept;
    Viewer_Frame.windowKind = Window_Graphic;
    Close_Print_List();
    // The stored object reference names the node itself.
    ASSERT_GE(Open_Print_List(1, 0), 0);
    QRNKeyData cursor;
    int tables = 0;
    for (int more = QRNKeyFileFirst(Print_List_Handle(), Print_List_Element_Type, &cursor);
         more == 0; more = QRNKeyFileNext(&cursor)) {
        int32_t record[Print_Record_Words];
        ASSERT_GE(QRNKeyFileSeek(&cursor, 0, 0), 0);
        ASSERT_TRUE(Key_File_Read_Block(&cursor, record));
        if (record[Print_Field_Kind] != Print_Kind_Table) continue;
        ++tables;
        Print_Path_Result r;
        ASSERT_GE(QRNKeyFileSeek(&cursor, record[Print_Field_Object], 0), 0);
        ASSERT_TRUE(Read_Print_List_Record_World(&cursor, &r));
        EXPECT_EQ(r.status, Print_Path_Resolved);
        EXPECT_EQ(r.object, node);
    }
    EXPECT_EQ(tables, 1);
    Close_Print_List();

    // The position current, the user having looked at its deflection table: printed under the
    // node's view it would be a table of all the position's nodes.
    Viewer_Frame.currentGroup = position;
    FEViewLayer* layerBefore = Viewer_Frame.currentLayer;
    Update_Print_File();
    EXPECT_EQ(Viewer_Frame.currentGroup, position);
    EXPECT_EQ(Viewer_Frame.currentLayer, layerBefore);
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Graphic);
    EXPECT_EQ(Menu_List_Current_Item(positionTables), deformRow);

    const std::string file = Print_File();
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(file, doc)) << (doc.problems.empty() ? "" : doc.problems[0]);
    int grafics = 0, rows = 0, tablesPrinted = 0;
    for (const grft::Block& b : doc.blocks) {
        grafics += b.kind == grft::BlockKind::Grafic;
        if (b.kind != grft::BlockKind::Table) continue;
        rows += Node_Rows(b);
        ++tablesPrinted;
    }
    EXPECT_EQ(grafics, 1);
    EXPECT_EQ(rows, 0) << file;
    EXPECT_EQ(tablesPrinted, 0) << file;  // a single node has no table of its own
}

}  // namespace

// ---- the free cut's window kind -------------------------------------------------------------

namespace {

std::vector<int32_t> kinds_seen;
bool resize_free_cut = false;
// Once the deflection is shown: the frame is resized, or the window's end command is chosen.
void Record_Kind() {
    kinds_seen.push_back(Viewer_Frame.windowKind);
    if (XYPlot_Curve_Count(getAssignedXYPlot(Line_Window_Control())) == 0) return;
    if (resize_free_cut)
        Handle_Frame_Resize(800, 600);
    else
        Line_Window_End();
}

class FreeCutKind : public PrintViewChain {
protected:
    void TearDown() override {
        delete Viewer_Frame.freeCut;
        Viewer_Frame.freeCut = nullptr;
        PrintViewChain::TearDown();
    }
};

// While it runs the free cut's window is the line-graphic window (kind 1); a resize ends it
// with the free cut's own kind, so that the main loop opens it again; its end command goes
// back to the graphic window.
TEST_F(FreeCutKind, TheWindowRunsAsLineGraphicAndARestartKeepsTheFreeCut) {
    struct Case {
        bool resize;
        int32_t after;
    };
    for (const Case& c : {Case{true, Window_Free_Cut}, Case{false, Window_Graphic}}) {
        delete Viewer_Frame.freeCut;
        auto* free = new FEViewLineCut;
        Viewer_Frame.freeCut = free;
        ASSERT_EQ(Square_Middle_Cut(dynamic_cast<FEShellView*>(Viewer_Frame.systemWorld), *free),
                  8);
        Viewer_Frame.windowKind = Window_Free_Cut;
        Viewer_Frame.restartFlags = 0;
        kinds_seen.clear();
        resize_free_cut = c.resize;
        Line_Window_Pass_Hook = Record_Kind;
        Script("");
        Open_Free_Cut_Line_Graphic();
        Line_Window_Pass_Hook = nullptr;
        ASSERT_FALSE(kinds_seen.empty()) << c.resize;
        for (int32_t k : kinds_seen) EXPECT_EQ(k, Window_Line_Graphic) << c.resize;
        EXPECT_EQ(Viewer_Frame.windowKind, c.after) << c.resize;
        EXPECT_EQ((Viewer_Frame.restartFlags & Restart_Resized) != 0, c.resize) << c.resize;
        ASSERT_NE(Viewer_Frame.currentLayer, nullptr) << c.resize;
    }
}

}  // namespace

// ---- stored object paths and deselected objects -----------------------------------------------

namespace {

std::string Le(int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[size_t(i)] = char(uint32_t(v) >> (8 * i));
    return s;
}

// The object path of an object as the print views write it.
std::string path_bytes;
size_t Path_To_String(void* buffer, size_t size, size_t count, void*) {
    path_bytes.append(static_cast<const char*>(buffer), size * count);
    return count;
}
std::string Path_Of(Geometric* object) {
    path_bytes.clear();
    Write_Object_Path(Path_To_String, nullptr, object);
    return path_bytes;
}

std::string Longer_Path(std::string path) {
    int32_t count = 0;
    for (int i = 0; i < 4; ++i) count |= int32_t(uint8_t(path[size_t(i)])) << (8 * i);
    return Le(count + 1) + path.substr(4);
}

// A path frame whose first step names nothing leaves the key's data behind its trailer, so the
// record reads (the reference stays unresolved with the step that was not found); a path of the
// position resolves to it; a frame cut inside its body does not read.
TEST_F(PrintViewChain, StoredPathsResolveOrStayUnresolvedBehindTheirFrame) {
    const int32_t positionClass = position->classDesc()->number;
    struct Case {
        std::string body;
        bool read;
        int32_t status;
        Geometric* object;
        int32_t number;
    };
    const Case cases[] = {
        {Le(2) + Le(999) + Le(positionClass) + Le(1) + Le(positionClass), true, 0, nullptr, 999},
        {Le(0), true, Print_Path_Resolved, Viewer_Frame.systemWorld, 0},
        {Path_Of(position), true, Print_Path_Resolved, position, position->getNumber()},
        {Le(3) + Le(1), false, Print_Path_Error, nullptr, -1},
        // The position's path with one step more named than written: it runs into the trailer.
        {Longer_Path(Path_Of(position)), false, Print_Path_Error, nullptr, -1},
    };
    const std::string file = (work / "PATHS").string();
    const int handle = QRNKeyFileOpen(file.c_str());
    ASSERT_GE(handle, 0);
    int k = 0;
    for (const Case& c : cases) {
        QRNKeyData entry;
        const std::string key = "k" + std::to_string(k++);
        ASSERT_EQ(QRNKeyFileNew(handle, 1, key.c_str(), &entry), 0);
        ASSERT_TRUE(Write_Print_Block(&entry, c.body.data(), uint32_t(c.body.size())));
        const std::string after = "NEXT";
        ASSERT_EQ(QRNKeyFileWrite(&entry, after.data(), 4), 4);
        if (!c.read) {
            // The frame claims more body than there is: cut after the body written.
            ASSERT_GE(QRNKeyFileSeek(&entry, 4, 0), 0);
            const std::string longer = Le(int32_t(c.body.size() + 40));
            ASSERT_EQ(QRNKeyFileWrite(&entry, longer.data(), 4), 4);
        }
        ASSERT_GE(QRNKeyFileSeek(&entry, 0, 0), 0);
        Print_Path_Result r;
        EXPECT_EQ(Read_Print_List_Record_World(&entry, &r), c.read) << key;
        EXPECT_EQ(r.status, c.status) << key;
        EXPECT_EQ(r.object, c.object) << key;
        if (c.number >= 0) {
            EXPECT_EQ(r.number, c.number) << key;
        }
        if (c.read) {
            char next[4] = {};
            EXPECT_EQ(QRNKeyFileRead(&entry, next, 4), 4);
            EXPECT_EQ(std::string(next, 4), after) << key;
        }
    }
    QRNKeyFileClose(handle);
}

int Select_First(TreeViewData** slot, void* chosen) {
    auto* node = slot && *slot ? static_cast<ObjectTreeNode*>((*slot)->user) : nullptr;
    if (!node || !node->data || !((*slot)->flags & TREEVIEW_LEAF)) return 1;
    (*slot)->flags |= TREEVIEW_SELECTED;
    *static_cast<Geometric**>(chosen) = static_cast<Geometric*>(node->data);
    return 0;
}

// Without a selection the graphic window shows every object; with one element of its tree
// selected the others are deselected.
TEST_F(PrintViewChain, ADeselectedObjectOfTheGraphicWindowIsFound) {
    TreeSelection* t = Current_Tree_Selection;
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(Graphic_Objects_Deselected());
    Geometric* chosen = nullptr;
    applyToTreeViewElements(t->tree->view, -1, nullptr, Select_First, &chosen);
    ASSERT_NE(chosen, nullptr);
    GeoGroup* kept = t->selected;
    GeoGroup one;
    one.addMember(chosen);
    t->selected = &one;
    EXPECT_TRUE(Graphic_Objects_Deselected());
    t->selected = kept;
    one.clear();  // the member is the model's
}

}  // namespace

// ---- a free cut equal to a stored user cut ----------------------------------------------------

namespace {

bool stored_free = false;
void Store_Free_Cut_Once() {
    if (stored_free || XYPlot_Curve_Count(getAssignedXYPlot(Line_Window_Control())) == 0) return;
    stored_free = true;
    plat::Input_Push_Key(13);
    EXPECT_TRUE(Line_Window_Print_File_Button());  // the third button of "Drucken"
    Line_Window_End();
}

// Its window shows the normal menu and stores its view as the stored cut's line graphic, whose
// object reference resolves to the user cut (a free cut is gone in a later run).
TEST_F(FreeCutKind, AFreeCutEqualToAUserCutIsStoredAsThatCut) {
    auto* free = new FEViewLineCut;
    Viewer_Frame.freeCut = free;
    ASSERT_EQ(Square_Middle_Cut(dynamic_cast<FEShellView*>(Viewer_Frame.systemWorld), *free), 8);
    Viewer_Frame.windowKind = Window_Free_Cut;
    stored_free = false;
    Line_Window_Pass_Hook = Store_Free_Cut_Once;
    Script("");
    Open_Free_Cut_Line_Graphic();
    Line_Window_Pass_Hook = nullptr;
    ASSERT_TRUE(stored_free);
    Close_Print_List();
    ASSERT_GE(Open_Print_List(1, 0), 0);
    QRNKeyData cursor;
    ASSERT_EQ(QRNKeyFileSearch(Print_List_Handle(), Print_List_Element_Type, "00000002 00000002",
                               &cursor),
              0);
    int32_t record[Print_Record_Words];
    ASSERT_TRUE(Key_File_Read_Block(&cursor, record));
    EXPECT_EQ(record[Print_Field_Kind], Print_Kind_Line);
    ASSERT_NE(record[Print_Field_Object], 0);
    ASSERT_GE(QRNKeyFileSeek(&cursor, record[Print_Field_Object], 0), 0);
    Print_Path_Result r;
    ASSERT_TRUE(Read_Print_List_Record_World(&cursor, &r));
    EXPECT_EQ(r.status, Print_Path_Resolved);
    EXPECT_EQ(r.object, cut);
}

}  // namespace
