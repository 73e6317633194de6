// The print-list operations of one entry: the current table without a table window or node,
// and with a node whose entry names a table slot; a saved view restored from its two work
// files; the object-tree element test; the binding into the print selection's hooks.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/app/tests/tlx_graphwin_fixture.h"
#include "talmurix/present/tlx_iniblock.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/present/tests/tlx_layer_fixture.h"
#include "talmurix/present/tlx_layerchoice.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/present/tlx_printlistops.h"
#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/app/tlx_prltview.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/app/tlx_viewdesc.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

class PrintListOps : public GraphicWindowTest {
protected:
    fs::path folder;
    // What the tests change of the viewer's hooks, given back afterwards: tests that run later
    // in the same process find the model's bindings as they were.
    void* (*savedGroupCallback)(Geometric*, void*, void*) = nullptr;
    Print_Window_Hooks savedWindowHooks{};
    void SetUp() override {
        savedGroupCallback = Group_Callback_Hook;
        savedWindowHooks = Print_Hooks();
        GraphicWindowTest::SetUp();
        Init_Object_Library();
        folder = Fresh_Test_Dir("tlx_printlistops");
        Set_Work_Folder((folder / "QUAD").c_str());
        Reset_Layer_Choice();
    }
    void TearDown() override {
        Set_Print_Table_Hooks(nullptr, nullptr);
        Reset_Layer_Choice();
        GraphicWindowTest::TearDown();
        Group_Callback_Hook = savedGroupCallback;
        Set_Print_Window_Hooks(&savedWindowHooks);
    }
};

TEST_F(PrintListOps, TheCurrentTableWithoutTableWindowOrNodeIsWrittenAsNothing) {
    const fs::path out = folder / "out.oli";
    std::FILE* f = std::fopen(out.c_str(), "w");
    ASSERT_TRUE(f);
    EXPECT_TRUE(Print_Current_Table(f));  // no table window
    static GeoGroup group;
    Set_Print_Table_Hooks([] { return &group; }, nullptr);
    EXPECT_TRUE(Print_Current_Table(f));  // no table node (no group callback)
    std::fclose(f);
    EXPECT_EQ(fs::file_size(out), 0u);
}

GeoGroup* written_group = nullptr;
const ViewSelectionListRow* written_entry = nullptr;
bool Record_Table(TableProps* props, std::FILE* file, const ViewSelectionListRow* entry) {
    written_group = props->systemGroup;
    written_entry = entry;
    std::fputs("TABELLE\n", file);
    return true;
}

TEST_F(PrintListOps, TheCurrentTableOfANodeGoesToItsSlotsProperties) {
    Create_Table_Props();
    static GeoGroup group;
    static TableQuantityDesc desc{&Table_Props_Area, 7, "T", 0, nullptr};
    static One_Row_List node("Momente", 7, &desc);
    Group_Callback_Hook = [](Geometric*, void*, void*) -> void* { return &node; };
    Set_Print_Table_Hooks([] { return &group; }, nullptr);
    const fs::path out = folder / "out.oli";
    std::FILE* f = std::fopen(out.c_str(), "w");
    EXPECT_FALSE(Print_Current_Table(f));  // no writer of result tables
    Set_Print_Table_Hooks([] { return &group; }, Record_Table);
    EXPECT_TRUE(Print_Current_Table(f));
    std::fclose(f);
    EXPECT_EQ(written_group, &group);
    EXPECT_EQ(written_entry, &node.row);
    EXPECT_EQ(Read_Whole_File(out), "TABELLE\n");
    Free_Table_Props();
}


// The description names the third load case, the settings hold a zoomed world rectangle: both
// come back, the layer as the choice's current one.
TEST_F(PrintListOps, ASavedViewIsRestoredFromItsTwoFiles) {
    FEViewLayerList list(1, "TALMURIX", "Ergebnisse", nullptr, "TALMURIX", 300, 200, nullptr,
                         nullptr);
    auto* cases = new FEViewLayerType(&list, 2, "Lastfall");
    list.addMember(cases);
    FEViewLayer* first = New_Offered_Layer(cases, 1, "Eigengewicht");
    New_Offered_Layer(cases, 2, "Verkehr");
    FEViewLayer* third = New_Offered_Layer(cases, 3, "Wind");
    list.setCurrentLayer(third);
    std::FILE* d = Fopen_Work("LYST.TMP", "w");
    ASSERT_TRUE(d);
    ASSERT_TRUE(Write_View_Description(d, third));
    std::fclose(d);
    view->setWorldRect(10, 5, 30, 15);
    float zoomed[4];
    World(zoomed);
    std::FILE* s = Fopen_Work("VPST.TMP", "wb");
    ASSERT_TRUE(s);
    // The range block only (the fixture's view has no real print layout for the page format),
    // written as the print selection writes a print view's settings: through its hook.
    Bind_Print_List_Operations();
    ASSERT_NE(Print_Hooks().writeSettings, nullptr);
    ASSERT_TRUE(Print_Hooks().writeSettings(Settings_Write_Bytes, s, 512));
    std::fclose(s);

    list.setCurrentLayer(first);
    view->fitOnce();
    Viewer_Frame.currentLayer = first;
    Restore_Saved_View(&list, "LYST.TMP", "VPST.TMP");
    EXPECT_EQ(list.currentLayer, third);
    EXPECT_EQ(Viewer_Frame.currentLayer, third);
    EXPECT_TRUE(Layer_Choice().built);
    EXPECT_EQ(Layer_Choice().currentLayer, third);
    float now[4];
    World(now);
    EXPECT_FLOAT_EQ(now[0], zoomed[0]);
    EXPECT_FLOAT_EQ(now[2], zoomed[2]);
    // Missing files and no group: nothing happens.
    Restore_Saved_View(&list, "NONE.TMP", "NONE2.TMP");
    Restore_Saved_View(nullptr, "LYST.TMP", "VPST.TMP");
    EXPECT_EQ(Viewer_Frame.currentLayer, third);
    Reset_Layer_Choice();
    Viewer_Frame.currentLayer = nullptr;
}

TEST_F(PrintListOps, ElementsShownAndTheHooksBound) {
    struct Case {
        int32_t flags;
        bool shown;
    };
    for (const Case& c : {Case{0, true}, Case{0x10, false}, Case{0x11, true}, Case{0x18, true},
                          Case{0x12, false}, Case{0x08, true}}) {
        ObjectTreeNode n{};
        n.view.flags = c.flags;
        EXPECT_EQ(Tree_Element_Shown(&n), c.shown) << c.flags;
    }
    Print_Window_Hooks h{};
    h.zoomed = [] { return true; };
    Set_Print_Window_Hooks(&h);
    Bind_Print_List_Operations();
    EXPECT_EQ(Print_Hooks().applyView, &Restore_Saved_View);
    EXPECT_EQ(Print_Hooks().printTable, &Print_Current_Table);
    EXPECT_EQ(Print_Hooks().writeSettings, &Write_Current_View_Settings);
    // Without a graphic view there are no settings to write.
    ViewProps* const current = Current_Graphic_View;
    Current_Graphic_View = nullptr;
    std::FILE* t = std::tmpfile();
    EXPECT_FALSE(Write_Current_View_Settings(Settings_Write_Bytes, t, 512));
    std::fclose(t);
    Current_Graphic_View = current;
    EXPECT_NE(Print_Hooks().zoomed, nullptr);  // the other hooks stay
}

}  // namespace
