// The change of the result layer on what the calculation chain writes (examples/square): the
// first change reads the layer, the table formats of FWTABLES.DEF once and creates the table
// presentations with the area model's sampling callbacks; a broken or missing layer falls back
// to the old one from the value cache; without FWTABLES.DEF the viewer ends with its message.
#include "talmurix/shell/tlx_layerchange.h"


#include <gtest/gtest.h>


#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "talmurix/present/tlx_valuepoints.h"
#include "talmurix/shell/tlx_symbols.h"
#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_deform.h"
#include "talmurix/app/tlx_display.h"
#include "talmurix/objects/tlx_error.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/viewmodel/tlx_menugroup.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/registry/tlx_nodes.h"
#include "talmurix/shell/tlx_presdefaults.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/shell/tlx_qlists.h"
#include "talmurix/registry/tlx_registry.h"
#include "talmurix/viewmodel/tlx_sampling.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/viewmodel/tlx_sellist_sheet.h"
#include "talmurix/shell/tlx_shellhooks.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellscene.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/app/tests/tlx_square_view.h"
#include "talmurix/present/tlx_syssheet.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/app/tlx_tableformat.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/app/tlx_viewer_errors.h"
#include "talmurix/shell/tlx_viewersetup.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "talmurix/present/tlx_xyplot.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/lineal.h"
#include "vemowin/ui.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

const fs::path Shipped_Tables = fs::path(SUITE_TEST_DATA) / "../../data/FWTABLES.DEF";

struct Raised {
    unsigned code;
    int severity;
    std::string text;  // the file named by 0x6002
};
std::vector<Raised> raised;

int32_t Record(ErrorRecord* r) {
    Raised e{r->code, r->severity, ""};
    if (r->code == 0x6002 && r->arguments) {
        va_list ap;
        va_copy(ap, *r->arguments);
        const char* s = va_arg(ap, const char*);
        if (s) e.text = s;
        va_end(ap);
    }
    raised.push_back(e);
    return 0;
}

const int16_t Greys[5] = {0, 6, 8, 7, 9};
const int16_t Scale[6] = {20, 21, 22, 23, 24, 25};

int hook_calls = 0;
void Count_Hook(GeoGroup*) { ++hook_calls; }

class LayerChange : public testing::Test {
protected:
    fs::path work, program;
    std::filebuf cache;  // outlives the list, whose end still caches its current layer
    std::unique_ptr<FEViewLayerList> list;
    FEViewLayer* first = nullptr;   // QUADL001.tlx of the chain
    FEViewLayer* second = nullptr;  // its copy QUADL002.tlx

    Display_Defaults display;  // the display set-up of the process, back after the test
    void SetUp() override {
        // The frame's layout at 1024 x 768 and the display set-up's colour table and palettes
        // that the main view takes (the graphics stay off).
        display = Display_Setup;
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
        Set_Lineal_Type(10);  // the rulers right and below the view, as the display set-up has them
        Compute_Screen_Layout();
        Display_Setup.systemColours.assign(20, 1);
        Display_Setup.greyUp = new PaletteProps(5, Greys, 3);
        Display_Setup.colourScale = new PaletteProps(6, Scale, 1);
        Init_Object_Library();
        Init_Viewer_Error_Facility();
        Reset_Viewer_Frame();
        Reset_Layer_Change();
        Reset_Viewer_Setup();
        Reset_View_Planes();
        Clear_Table_Formats();
        Free_Table_Props();  // the first change makes them with the model's sampling
        raised.clear();
        hook_calls = 0;
        Set_Error_Handler(Record);
        const std::string chain = Run_Example("square");
        ASSERT_FALSE(chain.empty());
        work = Fresh_Test_Dir("tlx_layerchange_work");
        for (const auto& e : fs::directory_iterator(chain))
            if (e.is_regular_file()) fs::copy_file(e.path(), work / e.path().filename());
        fs::copy_file(work / "QUADL001.tlx", work / "QUADL002.tlx");
        program = Fresh_Test_Dir("tlx_layerchange_prog");
        fs::copy_file(Shipped_Tables, program / "FWTABLES.DEF");
        Viewer_Frame.programFolder = program.string();
        Set_Work_Folder((work / "QUAD").c_str());
        Read_System_File();
        ASSERT_NE(Viewer_Frame.systemWorld, nullptr);
        Make_List();
    }
    // The layer list calls its change callback when it is made: the first change.
    void Make_List() {
        list.reset(new FEViewLayerList(1, nullptr, "TALMURIX", Get_Work_Folder(), "TALMURIX", 300,
                                       200, nullptr, Change_Current_Layer));
        Add_Layer_Kinds(list.get(), program.c_str(), 0);
        auto* loadCases = dynamic_cast<FEViewLayerType*>(list->memberAt(1));
        ASSERT_NE(loadCases, nullptr);
        ASSERT_EQ(loadCases->getNumber(), 2);
        ASSERT_EQ(loadCases->size(), 2);
        first = dynamic_cast<FEViewLayer*>(loadCases->memberAt(0));
        second = dynamic_cast<FEViewLayer*>(loadCases->memberAt(1));
        ASSERT_TRUE(first && second);
        ASSERT_NE(std::string(first->path).find("L001"), std::string::npos);
        ASSERT_NE(std::string(second->path).find("L002"), std::string::npos);
    }
    void TearDown() override {
        list.reset();
        Free_Presentation_Defaults();
        Rebuild_Object_Trees(nullptr);  // the trees go with the world
        delete Display_Setup.greyUp;
        delete Display_Setup.colourScale;
        Display_Setup = display;
        NPIXEL_X = 640;
        NPIXEL_Y = 480;
        Compute_Screen_Layout();
        Set_Lineal_Viewport(0, 0, 0, 0, 0);
        Set_Lineal_Type(15);
        Init_Mouse_Move_Restriction();  // the layout confined the mouse to the frame
        Set_Error_Handler(nullptr);
        Reset_Viewer_Frame();
        Reset_Layer_Change();
        Reset_Viewer_Setup();
        Reset_View_Planes();
        Clear_Table_Formats();
        Exit_Viewer_Error_Facility();
    }
    // The deflection uz (quantity 52) of the plate's centre vertex in the system world, NAN
    // when the world holds no value for it.
    static double Centre_Uz() {
        FEShellVertex* centre = nullptr;
        Walk(Viewer_Frame.systemWorld, [&](Geometric* o) {
            auto* v = As<FEShellVertex>(o);
            if (v && std::fabs(v->x - 2) < 1e-4 && std::fabs(v->y - 2) < 1e-4) centre = v;
        });
        if (!centre) return NAN;
        int32_t state = 0;
        const double uz = centre->pointValue(state, 52, nullptr);
        return Combine_Value_Status(state) == Value_Delivered ? uz : NAN;
    }
    // The value cache of the list in the work folder.
    bool Open_Cache() {
        if (!cache.open((work / "TLQZ.TMP").string(),
                        std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc))
            return false;
        list->setCacheChannel(&cache);
        return true;
    }
    static int32_t Deformation_Row() {
        return Menu_Group_Get_State(View_Bar_Group(Bar_Display), 200, 1);
    }
};

TEST_F(LayerChange, FirstChangeReadsTheLayerTheTableFormatsAndMakesTheTables) {
    EXPECT_EQ(list->setCurrentLayer(first), nullptr);
    EXPECT_EQ(list->currentLayer, first);
    EXPECT_EQ(Viewer_Frame.currentLayer, first);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(Table_Formats_Read, 1);
    for (const char* key : {"FEShellElementInfo", "FEShellVertexInfo", "FEMembraneVertexInfo"})
        EXPECT_NE(Find_Table_Format(key), nullptr) << key;
    EXPECT_EQ(Menu_Changed_Flag, 1);
    // The load case's values are in the world: the plate bends down (+Z) under its load.
    EXPECT_GT(Centre_Uz(), 0);
    // A load case (kind 2) offers its deformations.
    EXPECT_EQ(Deformation_Row(), 1);
    // The table presentations sample the area model, the line tables the line model.
    ASSERT_TRUE(Result_Table_Props && Line_Table_Props && Component_Table_Props);
    EXPECT_EQ(Result_Table_Props->cellEvaluator, &Element_Sample_Points);
    EXPECT_EQ(Result_Table_Props->boundsGetter, &Element_Box_Record);
    EXPECT_NE(Result_Table_Props->nodeSelector, nullptr);
    EXPECT_NE(Result_Table_Props->pointLocator, nullptr);
    EXPECT_EQ(Line_Table_Props->cellEvaluator, &Edge_Sample_Points);
    EXPECT_EQ(Line_Table_Props->boundsGetter, nullptr);
    EXPECT_EQ(Line_Table_Props->options, 263u);
    EXPECT_EQ(Component_Table_Props->cellEvaluator, &Element_Sample_Points);
    EXPECT_EQ(Component_Table_Props->boundsGetter, nullptr);
    EXPECT_EQ(Table_Defaults.cellEvaluator, &Element_Sample_Points);
    EXPECT_EQ(Table_Props_Slot(5), Line_Table_Props);
}

// The table formats are read at the first change only: a second change reads no file, even
// when FWTABLES.DEF is gone or broken by then; changing back reads the values from the cache.
TEST_F(LayerChange, TheTableFormatsAreReadOnceAndGoingBackReadsTheCache) {
    ASSERT_TRUE(Open_Cache());
    list->setCurrentLayer(first);
    ASSERT_NE(Find_Table_Format("FEShellElementInfo"), nullptr);
    TableProps* made = Result_Table_Props;
    // Were the file read again, its formats would be back.
    Clear_Table_Formats();
    list->setCurrentLayer(second);
    EXPECT_EQ(Viewer_Frame.currentLayer, second);
    EXPECT_EQ(Find_Table_Format("FEShellElementInfo"), nullptr);
    // Were it looked for again, its absence would be the fatal error.
    fs::remove(program / "FWTABLES.DEF");
    fs::remove(work / "QUADL001.tlx");
    list->setCurrentLayer(first);
    EXPECT_EQ(Viewer_Frame.currentLayer, first);
    EXPECT_TRUE(raised.empty()) << raised.size();
    EXPECT_EQ(Result_Table_Props, made);
}

TEST_F(LayerChange, TheSameLayerTwiceAndDeselecting) {
    Result_Menu_Hook = Count_Hook;
    EXPECT_EQ(Change_Current_Layer(nullptr, first), first);
    EXPECT_EQ(hook_calls, 1);
    Menu_Changed_Flag = 0;
    EXPECT_EQ(Change_Current_Layer(first, first), first);
    EXPECT_EQ(Menu_Changed_Flag, 0);
    EXPECT_EQ(hook_calls, 1);
    // Deselecting: no layer is active, the model kind is told so.
    EXPECT_EQ(Change_Current_Layer(first, nullptr), nullptr);
    EXPECT_EQ(Viewer_Frame.currentLayer, nullptr);
    EXPECT_EQ(Menu_Changed_Flag, 0);
    EXPECT_EQ(hook_calls, 2);
}

// A layer that cannot be read leaves the old one active (its values from the cache); the
// layer reports its own error.
TEST_F(LayerChange, BrokenOrMissingLayersFallBackToTheOldOne) {
    ASSERT_TRUE(Open_Cache());
    list->setCurrentLayer(first);
    ASSERT_EQ(Viewer_Frame.currentLayer, first);
    const double uz = Centre_Uz();
    ASSERT_GT(uz, 0);
    // The old layer can come back from the cache only.
    fs::remove(work / "QUADL001.tlx");
    const std::string text = Read_Whole_File(work / "QUADL002.tlx");
    struct Case {
        const char* name;
        bool missing;
    };
    // (missing first: a broken layer goes aside and is no longer offered)
    for (const Case c : {Case{"missing", true}, Case{"broken", false}}) {
        raised.clear();
        if (c.missing)
            fs::rename(work / "QUADL002.tlx", work / "QUADL002.alt");
        else
            Write_Whole_File(work / "QUADL002.tlx", text.substr(0, text.size() / 3) + "\nkaputt kaputt\n");
        EXPECT_EQ(list->setCurrentLayer(second), first) << c.name;
        EXPECT_EQ(list->currentLayer, first) << c.name;
        EXPECT_EQ(Viewer_Frame.currentLayer, first) << c.name;
        EXPECT_FALSE(raised.empty()) << c.name;
        EXPECT_EQ(Centre_Uz(), uz) << c.name;
    }
    // Without any layer to fall back to there is none active.
    raised.clear();
    Result_Menu_Hook = Count_Hook;
    EXPECT_EQ(Change_Current_Layer(nullptr, second), nullptr);
    EXPECT_EQ(Viewer_Frame.currentLayer, nullptr);
    EXPECT_EQ(hook_calls, 1);
}

// A layer file cut anywhere behind its header, or with values that are not numbers a result can
// have, is refused with the read error (0x6002) and kept aside as <name>.BAD; the old layer
// stays, with its values.
TEST_F(LayerChange, ACutOrMangledLayerIsReportedAndKeptAside) {
    ASSERT_TRUE(Open_Cache());
    list->setCurrentLayer(first);
    ASSERT_EQ(Viewer_Frame.currentLayer, first);
    const double uz = Centre_Uz();
    const std::string text = Read_Whole_File(work / "QUADL002.tlx");
    const size_t value = text.find("E+00", text.size() / 2) - 8; // a value in the middle
    struct Case {
        const char* name;
        std::string damaged;
    } cases[] = {
        {"cut in the middle", text.substr(0, text.size() / 2)},
        {"cut before the last line end", text.substr(0, text.size() - 2)},
        {"cut behind the header", text.substr(0, text.find('\n', text.find('\n') + 1) + 1)},
        {"a value infinite", text.substr(0, value) + "     inf    " + text.substr(value + 12)},
        {"a value 1e308", text.substr(0, value) + " 0.1000E+309" + text.substr(value + 12)},
        {"a value 1e39", text.substr(0, value) + " 0.1000E+040" + text.substr(value + 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        fs::remove(work / "QUADL002.tlx.BAD");
        fs::remove(work / "TLQZ.TMP");
        Write_Whole_File(work / "QUADL002.tlx", c.damaged);
        // A fresh list (a layer that went aside is not offered again): a head that does not
        // read is reported as the list is made, and the layer not offered.
        list.reset();
        cache.close();
        list.reset(new FEViewLayerList(1, nullptr, "TALMURIX", Get_Work_Folder(), "TALMURIX",
                                       300, 200, nullptr, Change_Current_Layer));
        Add_Layer_Kinds(list.get(), program.c_str(), 0);
        ASSERT_TRUE(Open_Cache());
        auto* loadCases = dynamic_cast<FEViewLayerType*>(list->memberAt(1));
        ASSERT_NE(loadCases, nullptr);
        first = dynamic_cast<FEViewLayer*>(loadCases->memberAt(0));
        list->setCurrentLayer(first);
        if (loadCases->size() == 2) {
            second = dynamic_cast<FEViewLayer*>(loadCases->memberAt(1));
            EXPECT_EQ(list->setCurrentLayer(second), first);
        }
        EXPECT_EQ(Viewer_Frame.currentLayer, first);
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.back().code, 0x6002);
        EXPECT_EQ(Read_Whole_File(work / "QUADL002.tlx.BAD"), c.damaged);
        EXPECT_FALSE(fs::exists(work / "QUADL002.tlx"));
        EXPECT_EQ(Centre_Uz(), uz);
    }
}

// A layer outside any layer type has no result code: "Deformationen" is greyed.
TEST_F(LayerChange, ALayerWithoutTypeGreysTheDeformations) {
    list->setCurrentLayer(first);
    ASSERT_EQ(Deformation_Row(), 1);
    FEViewLayer loose((work / "QUADL002.tlx").c_str(), "TALMURIX", 0, nullptr);
    ASSERT_TRUE(loose.loadable());
    EXPECT_EQ(Layer_Result_Code(&loose), -1);
    EXPECT_EQ(Change_Current_Layer(first, &loose), &loose);
    EXPECT_EQ(Deformation_Row(), 0);
    Change_Current_Layer(&loose, nullptr);
}

TEST_F(LayerChange, MissingOrBrokenTableFormats) {
    // Made with the list, before any layer is chosen; not again on a change.
    EXPECT_EQ(Table_Formats_Read, 1);
    EXPECT_NE(Find_Table_Format("FEShellElementInfo"), nullptr);
    list.reset();
    Reset_Layer_Change();
    Clear_Table_Formats();
    fs::remove(program / "FWTABLES.DEF");
    Make_List();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].code, 0x6002u);
    EXPECT_EQ(raised[0].severity, 3);
    EXPECT_EQ(raised[0].text, "FWTABLES.DEF");
    EXPECT_EQ(Table_Formats_Read, 1);

    // A bad entry ends the reading there, without an error: the entries before it are kept.
    list.reset();
    Reset_Layer_Change();
    Clear_Table_Formats();
    raised.clear();
    const std::string shipped = Read_Whole_File(Shipped_Tables);
    const size_t at = shipped.find("#FEShellPositionInfo");
    ASSERT_NE(at, std::string::npos);
    Write_Whole_File(program / "FWTABLES.DEF", shipped.substr(0, at) + "kaputt\n" + shipped.substr(at));
    testing::internal::CaptureStdout();
    Make_List();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(raised.empty());
    EXPECT_NE(out.find("Fehler bei TableFormat::addTableFormatFromFILE: \"kaputt"), std::string::npos)
        << out;
    EXPECT_NE(Find_Table_Format("FEShellElementInfo"), nullptr);
    EXPECT_EQ(Find_Table_Format("FEShellPositionInfo"), nullptr);
}

// The plate's registry nodes for a load case of the chain: after QUADL001.tlx (code 2) becomes
// current, the plate's selection offers contour node 575 and the area table node 360; a click
// on "uz" in node 575's pop-up list makes 52 its selection id, and the plate's menu states
// store that row.
TEST_F(LayerChange, ALoadCaseOfThePlateOffersItsRegistryNodes) {
    // Reading the plate's system file installed the plate's set-up: its choice of the
    // quantity lists is the layer change's menu hook.
    ASSERT_EQ(Result_Menu_Hook, &Select_Layer_Lists_Plate);
    ASSERT_EQ(Layer_Change_Hook, &Change_Current_Layer);
    EXPECT_EQ(list->setCurrentLayer(first), nullptr);
    ASSERT_EQ(Layer_Result_Code(first), 2);
    ViewSelectionList* contours = CurrentQuantityLists[QL_Contours];
    ASSERT_EQ(contours, View_Registry_Node(575));
    ASSERT_EQ(contours->count, 26);
    EXPECT_EQ(Menu_List_Row(contours, 0), &Menu_None_Row);
    const ViewSelectionListRow* uz = Menu_List_Row(contours, 1);
    EXPECT_STREQ(Packed_List_Item(uz->text, 2, 0), "uz");
    EXPECT_STREQ(Packed_List_Item(uz->text, 2, 1), "mm");
    EXPECT_STREQ(uz->text2, "Durchbiegung in z-Richtung");
    EXPECT_STREQ(Menu_List_Row(contours, 25)->text, "\xE7" "1z");
    EXPECT_EQ(CurrentQuantityLists[QL_Deformations], View_Registry_Node(572));
    // The area positions' tables.
    FEShellPosition* position = nullptr;
    Walk(Viewer_Frame.systemWorld, [&](Geometric* o) {
        if (!position) position = As<FEShellPosition>(o);
    });
    ASSERT_NE(position, nullptr);
    ASSERT_NE(Group_Node_Hook, nullptr);
    ViewSelectionList* tables = Group_Node_Hook(position, 0);
    ASSERT_EQ(tables, View_Registry_Node(360));
    EXPECT_EQ(tables->count, 13);
    EXPECT_EQ(Menu_List_Row(tables, 0)->id, 32883);

    // Node 575's pop-up sheet on the headless screen, a click on its second row.
    setenv("VEMO_HEADLESS", "1", 1);
    Exit_Grafik_Mode();
    Init_Grafik_Mode();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    plat::Sheet_Reset();
    const fs::path script = work / "clicks";
    // The sheet at the mouse (50, 50); its rows 13 pixels apart from 40 pixels below it.
    Write_Whole_File(script, "mouse 50 50\npress 70 108\nrelease 70 108\n");
    setenv("VEMO_INPUT_SCRIPT", script.c_str(), 1);
    plat::Input_Reset();
    Menu_List_Set_Current(contours, 0);
    EXPECT_TRUE(Menu_List_Sheet(contours, 0x1001));
    unsetenv("VEMO_INPUT_SCRIPT");
    plat::Sheet_Reset();
    Exit_Grafik_Mode();
    EXPECT_EQ(Menu_List_Current_Index(contours), 1);
    EXPECT_EQ(Menu_Row_Code(Menu_List_Row(contours, 1), contours), 52);
    EXPECT_EQ(Registry_Selection_Id(contours, Menu_List_Current_Index(contours)), 52);
    // The stored state of its slot: the chosen row (no menu-state index table is loaded).
    int32_t slot = -1;
    ViewSelectionList** saved = Saved_Selection_List(Registry_Plate);
    for (int32_t s = 0; s < Saved_Selection_Count(Registry_Plate); ++s)
        if (saved[s] == contours) slot = s;
    ASSERT_GT(slot, 0);
    std::FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Plate_Menu_States(f), 1);
    std::rewind(f);
    std::string text;
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += char(ch);
    std::fclose(f);
    EXPECT_NE(text.find("\n0 " + std::to_string(slot) + " 1\n"), std::string::npos) << text;
    Menu_List_Set_Current(contours, 0);
}

// Deselecting the layer: the plate's choice, called by the layer change, clears the lists.
TEST_F(LayerChange, DeselectingClearsThePlatesQuantityLists) {
    list->setCurrentLayer(first);
    ASSERT_EQ(CurrentQuantityLists[QL_Contours], View_Registry_Node(575));
    list->setCurrentLayer(nullptr);
    EXPECT_EQ(Viewer_Frame.currentLayer, nullptr);
    EXPECT_EQ(CurrentQuantityLists[QL_Contours], nullptr);
    EXPECT_EQ(CurrentQuantityLists[QL_Deformations], nullptr);
    // Back to the load case: offered again.
    list->setCurrentLayer(first);
    EXPECT_EQ(CurrentQuantityLists[QL_Contours], View_Registry_Node(575));
}

// The first change makes the presentation defaults, each in the slot through which the
// registry's descriptors reach it, and the main graphic view over the system world: seen from
// 320 degrees and 20 degrees above, its system display with the light and the grey palette of
// the display set-up, the print layout for colour, the shell model's scene and paint passes,
// the system display sheet, picking on.
TEST_F(LayerChange, TheFirstChangeMakesThePresentationsAndTheMainView) {
    // Making the list reads no layer: nothing exists yet.
    EXPECT_EQ(Main_Graphic_View(), nullptr);
    EXPECT_EQ(Contour_Props_Current, nullptr);
    list->setCurrentLayer(first);
    EXPECT_TRUE(raised.empty());
    FEViewWorld* world = Viewer_Frame.systemWorld;
    GeoGroup* shown = Get_Current_World();
    ASSERT_NE(shown, nullptr);

    ViewProps* view = Main_Graphic_View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Current_Graphic_View, view);
    EXPECT_EQ(view->world, world);
    EXPECT_EQ(view->sceneSource, world);
    EXPECT_EQ(view->sceneFactory, &Build_Group_Picture);
    EXPECT_EQ(view->sceneUserData, 0);
    EXPECT_NE(view->picture, nullptr);  // the first scene is built at once
    EXPECT_EQ(view->passIterator, &Next_Paint_Pass_Shell);
    EXPECT_EQ(view->systemSheetCallback, &System_Display_Sheet);
    EXPECT_EQ(view->viewFlags & 0x20088u, 0x20088u);
    EXPECT_EQ(view->spare, 0);
    const SystemProps* system = view->systemProps;
    ASSERT_NE(system, nullptr);
    EXPECT_STREQ(system->name, "System");
    EXPECT_STREQ(system->description, "Systembeschreibung");
    EXPECT_FLOAT_EQ(system->azimuth, 320);
    EXPECT_FLOAT_EQ(system->inclination, 20);
    EXPECT_EQ(system->displayFlags, 0x60840423u);
    EXPECT_EQ(system->displayFlags2, 0x800000u);
    EXPECT_EQ(system->contourTable, 1);
    EXPECT_EQ(system->projection, 1);
    EXPECT_EQ(system->displayKinds, 3u);
    EXPECT_EQ(system->projectionCount, 1);
    EXPECT_EQ(system->projectionIds[0], 1);
    EXPECT_EQ(system->palette, Display_Setup.greyUp);
    ASSERT_NE(system->systemColours, nullptr);
    ASSERT_EQ(Display_Setup.systemColours.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(system->systemColours->colour[i], Display_Setup.systemColours[i]) << i;
    // The light along (0.5, 0.8, -1), its length 1.374773.
    ASSERT_NE(system->light, nullptr);
    EXPECT_NEAR(system->light->direction.x, 0.363696, 1e-5);
    EXPECT_NEAR(system->light->direction.y, 0.581914, 1e-5);
    EXPECT_NEAR(system->light->direction.z, -0.727393, 1e-5);
    EXPECT_FLOAT_EQ(system->light->ambient, 0.4f);
    EXPECT_FLOAT_EQ(system->light->diffuse, 0.6f);
    ASSERT_NE(view->printLayout, nullptr);
    EXPECT_TRUE(view->printLayout->flags & 0x20000u);
    // Picking on; the view shows system display 1 while picking.
    EXPECT_EQ(Pick_Flag(), 1);
    EXPECT_EQ(Pick_Toggle_State(), 1);
    EXPECT_EQ(view->gridMode, 1);

    // The presentations, updated for the shown world; the current ones made current.
    auto* contour = static_cast<ContourProps*>(Contour_Props_Current);
    ASSERT_NE(contour, nullptr);
    EXPECT_EQ(View_Current.contour, contour);
    EXPECT_EQ(contour->palette, Display_Setup.colourScale);
    EXPECT_EQ(contour->contourTable, 0);
    EXPECT_EQ(contour->formatKind, 7);
    EXPECT_EQ(contour->object, shown);
    auto* deformation = static_cast<DeformationProps*>(Deformation_Props_Current);
    ASSERT_NE(deformation, nullptr);
    EXPECT_EQ(View_Current.deformation, deformation);
    // The updates clear their pending bits (0x8 range of the deformation, 0x10 reload of
    // the line diagrams and grids); the others stay as made.
    EXPECT_EQ(deformation->flags & 3u, 3u);
    EXPECT_EQ(deformation->rowCount, 3);
    EXPECT_EQ(deformation->object, shown);
    auto* frame = static_cast<FrameProps*>(Limit_Line_Props_Current);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(View_Current.frame, frame);
    EXPECT_EQ(Current_Frame_Props, frame);
    EXPECT_EQ(frame->flags & 0x81u, 0x81u);
    EXPECT_EQ(frame->rowCount, 2);
    EXPECT_EQ(frame->object, shown);
    struct Grid {
        void* slot;
        VertexGridProps* props;
        uint32_t flags;
        int32_t mode, components;
        bool sampled;  // the area model's sampling callbacks
    };
    for (const Grid& g : {Grid{Grid_Props_Vectors, Vector_Grid_Props, 0x230, 0, 2, false},
                          Grid{Grid_Props_Element_Values, Number_Grid_Props, 0xB0, 0, 3, true},
                          Grid{Grid_Props_Node_Values, Support_Number_Grid_Props, 0x40B0, 4, 3, true}}) {
        ASSERT_NE(g.props, nullptr) << g.flags;
        EXPECT_EQ(g.slot, g.props) << g.flags;
        EXPECT_EQ(g.props->flags & g.flags & ~0x10u, g.flags & ~0x10u) << g.flags;
        EXPECT_EQ(g.props->mode, g.mode) << g.flags;
        EXPECT_EQ(g.props->maxComponents, g.components) << g.flags;
        EXPECT_EQ(g.props->cellEvaluator == &Element_Sample_Points, g.sampled) << g.flags;
    }
    EXPECT_FLOAT_EQ(Vector_Grid_Props->sizeFraction, 0.25f);
    EXPECT_EQ(View_Current.numbers, Support_Number_Grid_Props);
    EXPECT_EQ(Vector_Grid_Props->group, shown);
    EXPECT_EQ(Support_Number_Grid_Props->group, shown);
    EXPECT_EQ(Number_Grid_Props->group, nullptr);  // not current: not updated
    // The second grid takes only the objects with grid values; the numbers every object.
    EXPECT_EQ(Number_Grid_Props->extraFunction, &Is_Grid_Value_Object);
    EXPECT_EQ(Support_Number_Grid_Props->extraFunction, nullptr);
    // The value hooks go to the element symbols.
    EXPECT_EQ(Screen_Value_Hook, &Screen_Element_Value);
    EXPECT_EQ(Print_Value_Hook, &Print_Element_Value);
    ASSERT_NE(Plot_Props_Current, nullptr);
    EXPECT_EQ(static_cast<XYPlotProps*>(Plot_Props_Current)->kind, 0);
    EXPECT_TRUE(Result_Table_Props && Line_Table_Props && Component_Table_Props);
}

// The main view puts the plate's corners and edge midpoints where the hand projection of the
// view (tlx_square_view.h) puts them in the 1024 x 768 frame.
TEST_F(LayerChange, TheMainViewProjectsThePlateAsWorkedByHand) {
    list->setCurrentLayer(first);
    ViewProps* view = Main_Graphic_View();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->picture, nullptr);
    Picture_Update(view->picture);
    const PixelRect& V = Screen_Layout.View_Area;
    const int area[4] = {V.x0, V.y0, V.x1, V.y1};
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{4.0, 0.0}, std::pair{4.0, 4.0},
                        std::pair{0.0, 4.0}, std::pair{2.0, 0.0}, std::pair{4.0, 2.0},
                        std::pair{2.0, 2.0}}) {
        const Square_Pixel hand = Square_Plate_Pixel(x, y, area);
        const PixelPoint p = Picture_Pixel_Of(view->picture, Vec3{float(x), float(y), 0});
        EXPECT_NEAR(p.x, hand.x, 1.5) << x << " " << y;
        EXPECT_NEAR(p.y, hand.y, 1.5) << x << " " << y;
    }
}

// The current presentations take over what the quantity menus of the layer's result kind
// select: the plate's load case offers contour node 575 and deformation node 572.
TEST_F(LayerChange, TheCurrentPresentationsTakeOverTheLayersQuantityMenus) {
    list->setCurrentLayer(first);
    ASSERT_EQ(CurrentQuantityLists[QL_Contours], View_Registry_Node(575));
    EXPECT_EQ(View_Current.contour->quantities, View_Registry_Node(575));
    EXPECT_EQ(View_Current.deformation->quantities, View_Registry_Node(572));
    EXPECT_EQ(View_Current.frame->quantities, CurrentQuantityLists[QL_Limit_Lines]);
    EXPECT_EQ(Vector_Grid_Props->quantityNode, CurrentQuantityLists[QL_Vectors]);
    EXPECT_EQ(View_Current.numbers->quantityNode, CurrentQuantityLists[QL_Numbers]);
    // Their first entries are "<kein>": no contour, no deformation is shown.
    ViewProps* view = Main_Graphic_View();
    ASSERT_NE(view, nullptr);
    view->syncLayer();
    EXPECT_EQ(view->contourItem, nullptr);
    EXPECT_EQ(view->deformationItem, nullptr);
    EXPECT_FALSE(view->viewFlags & (View_Contour | View_Deformation));
    // A contour chosen in the menu is taken over on the next change and shown by the view.
    Menu_List_Set_Current(View_Registry_Node(575), 1);
    list->setCurrentLayer(second);
    view->syncLayer();
    ASSERT_NE(view->contourItem, nullptr);
    EXPECT_EQ(view->contourItem->id, 52);
    EXPECT_TRUE(view->viewFlags & View_Contour);
    EXPECT_LT(View_Current.contour->minValue, 0);  // the plate bends down
    Menu_List_Set_Current(View_Registry_Node(575), 0);
}

// The status line shows the layer being read with its kind and then the world; when the read
// fails and no layer was active before, the layer fields are emptied again.
TEST_F(LayerChange, TheStatusLineShowsTheLayerAndTheWorld) {
    list->setCurrentLayer(first);
    EXPECT_STREQ(Status_Field_Text(2), ("Lastfall " + std::to_string(first->getNumber())).c_str());
    EXPECT_STREQ(Status_Field_Text(3), first->name());
    EXPECT_STREQ(Status_Field_Text(0), Viewer_Frame.systemWorld->name());
    EXPECT_STREQ(Status_Field_Text(1), Viewer_Frame.systemWorld->typeName());
    list.reset();
    Reset_Layer_Change();
    Make_List();
    fs::remove(work / "QUADL002.tlx");
    raised.clear();
    Show_Layer_Status_Line(first);
    EXPECT_EQ(Change_Current_Layer(nullptr, second), nullptr);
    EXPECT_FALSE(raised.empty());
    EXPECT_STREQ(Status_Field_Text(2), "");
    EXPECT_STREQ(Status_Field_Text(3), "");
}

// Another layer of the same result kind, a layer of another kind and a layer that cannot be
// read keep the view and every presentation; the view goes on showing the plate.
TEST_F(LayerChange, LaterChangesKeepTheViewAndItsPresentations) {
    ASSERT_TRUE(Open_Cache());
    list->setCurrentLayer(first);
    ViewProps* view = Main_Graphic_View();
    ASSERT_NE(view, nullptr);
    const std::vector<void*> made = {view, Contour_Props_Current, Deformation_Props_Current,
                                     Limit_Line_Props_Current, Vector_Grid_Props,
                                     Number_Grid_Props, Support_Number_Grid_Props,
                                     Plot_Props_Current, Result_Table_Props};
    auto same = [&](const char* what) {
        const std::vector<void*> now = {Main_Graphic_View(), Contour_Props_Current,
                                        Deformation_Props_Current, Limit_Line_Props_Current,
                                        Vector_Grid_Props, Number_Grid_Props,
                                        Support_Number_Grid_Props, Plot_Props_Current,
                                        Result_Table_Props};
        EXPECT_EQ(now, made) << what;
        EXPECT_EQ(Current_Graphic_View, view) << what;
        EXPECT_EQ(view->world, Viewer_Frame.systemWorld) << what;
    };
    list->setCurrentLayer(second);
    same("same kind");
    FEViewLayer loose((work / "QUADL002.tlx").c_str(), "TALMURIX", 0, nullptr);
    ASSERT_EQ(Layer_Result_Code(&loose), -1);
    EXPECT_EQ(Change_Current_Layer(second, &loose), &loose);
    same("other kind");
    EXPECT_EQ(Change_Current_Layer(&loose, second), second);
    fs::copy_file(work / "QUADL002.tlx", work / "QUADL009.tlx");
    FEViewLayer gone((work / "QUADL009.tlx").c_str(), "TALMURIX", 0, nullptr);
    ASSERT_TRUE(gone.loadable());
    fs::remove(work / "QUADL009.tlx");
    EXPECT_EQ(Change_Current_Layer(second, &gone), second);
    EXPECT_FALSE(raised.empty());
    same("unreadable");
    // The picture still holds the plate: its corners where the first change put them.
    ASSERT_NE(view->picture, nullptr);
    Picture_Update(view->picture);
    const PixelRect& V = Screen_Layout.View_Area;
    const int area[4] = {V.x0, V.y0, V.x1, V.y1};
    const Square_Pixel hand = Square_Plate_Pixel(4, 4, area);
    const PixelPoint p = Picture_Pixel_Of(view->picture, Vec3{4, 4, 0});
    EXPECT_NEAR(p.x, hand.x, 1.5);
    EXPECT_NEAR(p.y, hand.y, 1.5);
}

// A wall is seen from the front: rotation and inclination 0; shells and plates from 320
// degrees and 20 degrees above.
TEST_F(LayerChange, AWallIsSeenFromTheFront) {
    struct Case {
        FEViewWorld* world;
        float azimuth, inclination;
    };
    for (const Case& c : {Case{new FEMembrane3DView, 0, 0}, Case{new FEPlate3DView, 320, 20}}) {
        Free_Presentation_Defaults();
        FEViewWorld* system = Viewer_Frame.systemWorld;
        Viewer_Frame.systemWorld = c.world;
        Create_Presentation_Defaults();
        ViewProps* view = Main_Graphic_View();
        ASSERT_NE(view, nullptr);
        EXPECT_FLOAT_EQ(view->systemProps->azimuth, c.azimuth);
        EXPECT_FLOAT_EQ(view->systemProps->inclination, c.inclination);
        Free_Presentation_Defaults();
        Viewer_Frame.systemWorld = system;
        delete c.world;
    }
}

// The program itself on the chain's component: with the shipped FWTABLES.DEF beside it the run
// ends normally; from a program folder without it with the viewer's message and exit code 3.
TEST(LayerChangeProgram, WithoutTableFormatsTheViewerEndsWithItsMessage) {
    const std::string chain = Run_Example("square");
    ASSERT_FALSE(chain.empty());
    const fs::path empty = Fresh_Test_Dir("tlx_layerchange_noprog");
    struct Case {
        std::string programPath;  // empty: the program's own folder
        int status;
        bool message;
    };
    for (const Case& c : {Case{"", 0, false}, Case{empty.string(), 3, true}}) {
        const fs::path d = Fresh_Test_Dir("tlx_layerchange_run");
        Write_Whole_File(d / "script", "\n");
        const std::string command =
            "cd " + d.string() + " && VEMO_HEADLESS=1 VEMO_PNG_DIR=" + d.string() +
            " VEMO_LOG=" + (d / "log").string() + " VEMO_INPUT_SCRIPT=" + (d / "script").string() +
            (c.programPath.empty() ? "" : " VEMO_PROGRAMPATH=" + c.programPath) +
            " timeout 120 " + SUITE_BINARY_DIR + "/talmurix/talmurix " + chain + "/QUAD" +
            " > /dev/null 2>&1";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << c.programPath;
        EXPECT_EQ(WEXITSTATUS(raw), c.status) << c.programPath;
        const std::string log = Read_Whole_File(d / "log");
        EXPECT_EQ(log.find("Fehler beim Lesen der Eingabedatei (FWTABLES.DEF).") != std::string::npos,
                  c.message)
            << log;
    }
}

}  // namespace
