// The change of the result layer on what the calculation chain writes (examples/square): the
// first change reads the layer, the table formats of FWTABLES.DEF once and creates the table
// presentations with the area model's sampling callbacks; a broken or missing layer falls back
// to the old one from the value cache; without FWTABLES.DEF the viewer ends with its message.
#include "tlx_layerchange.h"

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

#include "tlx_error.h"
#include "tlx_frame.h"
#include "tlx_layer.h"
#include "tlx_library.h"
#include "tlx_menugroup.h"
#include "tlx_planes.h"
#include "tlx_nodes.h"
#include "tlx_qlists.h"
#include "tlx_registry.h"
#include "tlx_sampling.h"
#include "tlx_screen_fixture.h"
#include "tlx_sellist_sheet.h"
#include "tlx_shellhooks.h"
#include "tlx_shellpos.h"
#include "tlx_shell_fixture.h"
#include "tlx_shellnode.h"
#include "tlx_tableformat.h"
#include "tlx_tableprops.h"
#include "tlx_test_util.h"
#include "tlx_viewer_errors.h"
#include "tlx_viewersetup.h"
#include "tlx_viewpart.h"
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

int hook_calls = 0;
void Count_Hook(GeoGroup*) { ++hook_calls; }

class LayerChange : public testing::Test {
protected:
    fs::path work, program;
    std::filebuf cache;  // outlives the list, whose end still caches its current layer
    std::unique_ptr<FEViewLayerList> list;
    FEViewLayer* first = nullptr;   // QUADL001.tlx of the chain
    FEViewLayer* second = nullptr;  // its copy QUADL002.tlx

    void SetUp() override {
        Init_Object_Library();
        Init_Viewer_Error_Facility();
        Reset_Viewer_Frame();
        Reset_Layer_Change();
        Reset_Viewer_Setup();
        Reset_View_Planes();
        Clear_Table_Formats();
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
    // The load case's values are in the world: the plate bends down under its load.
    EXPECT_LT(Centre_Uz(), 0);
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
    ASSERT_LT(uz, 0);
    // The old layer can come back from the cache only.
    fs::remove(work / "QUADL001.tlx");
    const std::string text = Read_Whole_File(work / "QUADL002.tlx");
    struct Case {
        const char* name;
        bool missing;
    };
    for (const Case c : {Case{"broken", false}, Case{"missing", true}}) {
        raised.clear();
        if (c.missing)
            fs::remove(work / "QUADL002.tlx");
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
