// The result-set choice over a small layer tree: captions and texts, the panel in a sheet with
// its steps (a part with one layer greys them, steps wrap both ways), a pick in the part list,
// the menu rows (the current part opens the layer sheet), and the floating window.
#include <gtest/gtest.h>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/present/tests/tlx_layer_fixture.h"
#include "talmurix/present/tlx_layerchoice.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/viewmodel/tlx_menugroup.h"
#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/objects/tlx_objtext.h"
#include "vemowin/ui.h"

namespace {


class LayerChoice : public ScreenTest {
protected:
    FEViewLayerList* list = nullptr;
    FEViewLayerType *cases = nullptr, *single = nullptr;
    FEViewLayer *dead = nullptr, *verkehr = nullptr, *wind = nullptr, *only = nullptr;

    void SetUp() override {
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
        ScreenTest::SetUp();
        Init_Object_Library();
        Compute_Screen_Layout();
        Reset_Window_Slots();
        Init_Move_Wins();
        Reset_Layer_Choice();
        list = new FEViewLayerList(1, "TALMURIX", "Ergebnisse", nullptr, "TALMURIX", 300, 200,
                                   nullptr, nullptr);
        cases = new FEViewLayerType(list, 2, "Lastfall");
        list->addMember(cases);
        dead = New_Offered_Layer(cases, 0, "Eigengewicht");
        verkehr = New_Offered_Layer(cases, 1, "Verkehr");
        wind = New_Offered_Layer(cases, 2, "Wind");
        single = new FEViewLayerType(list, 3, "Kollektiv");
        list->addMember(single);
        only = New_Offered_Layer(single, 5, "Summe");
        auto* empty = new FEViewLayerType(list, 4, "leer");  // no layer: not offered
        list->addMember(empty);
    }
    void TearDown() override {
        Reset_Layer_Choice();
        Viewer_Frame.currentLayer = nullptr;
        delete list;
        Init_Move_Wins();
        Reset_Window_Slots();
        ScreenTest::TearDown();
        NPIXEL_X = 640;
        NPIXEL_Y = 480;
    }
    // The panel inside a sheet over the top field, as the graphic window builds it.
    void Build_Panel() {
        const PixelRect& f = Screen_Layout.Top_Field_Area;
        ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 40, 0), 1);
        Layer_Panel_Build(f.x0, f.y0, f.x1, f.y1);
        Activate_Prop_Sheet();
    }
    static int Position() { return Layer_Choice().layerPosition; }
};

TEST_F(LayerChoice, TheStateAroundTheFirstLayer) {
    EXPECT_EQ(Select_First_Layer(verkehr, nullptr), verkehr);
    const LayerChoiceState& s = Layer_Choice();
    EXPECT_TRUE(s.built);
    EXPECT_EQ(s.topList, list);
    EXPECT_EQ(s.currentPart, cases);
    EXPECT_EQ(s.partCount, 3);
    EXPECT_EQ(s.partRowCount, 2);  // the empty part is not offered
    EXPECT_EQ(s.partPosition, 0);
    EXPECT_EQ(s.layerCount, 3);
    EXPECT_EQ(s.layerPosition, 1);
    EXPECT_EQ(s.menuGroup->count, 2);
    // Widths from the frame's text width n (30 columns at 1024 x 768): 2 n and 2 n - 4 above 22.
    ASSERT_EQ(Screen_Layout.Top_Field_Columns, 30);
    EXPECT_EQ(Part_Caption_Width(), 60);
    EXPECT_EQ(Layer_Caption_Width(), 56);
    // Number 0 by its name, the others with their number; the second texts are the captions.
    EXPECT_STREQ(s.layerItems[0].text, "Eigengewicht");
    EXPECT_STREQ(s.layerItems[1].text, "1: Verkehr");
    EXPECT_STREQ(s.layerItems[1].text2, Layer_Caption(verkehr));
    EXPECT_EQ(Menu_List_Current_Index(&s.layerMenu), 1);
    EXPECT_EQ(list->currentLayer, verkehr);
    int n = 2;
    EXPECT_EQ(Layer_At(list, &n), wind);
    n = 3;
    EXPECT_EQ(Layer_At(list, &n), only);
    EXPECT_EQ(Part_At(1), single);
    EXPECT_EQ(Part_At(7), cases);  // fewer parts: the current one
    // A layer outside any layer tree.
    FEViewLayer stray;
    EXPECT_EQ(Select_First_Layer(&stray, nullptr), nullptr);
    EXPECT_FALSE(Layer_Choice().built);
}

TEST_F(LayerChoice, APartWithOneLayerGreysTheListAndTheSteps) {
    Select_First_Layer(only, nullptr);
    Build_Panel();
    EXPECT_EQ(String_List_Activity(Layer_Panel_Control(1)), -1);
    EXPECT_EQ(ActivState_of_Button_PS(Layer_Panel_Control(2)), -1);
    EXPECT_EQ(ActivState_of_Button_PS(Layer_Panel_Control(3)), -1);
    EXPECT_EQ(String_List_Activity(Layer_Panel_Control(0)), 1);
    EXPECT_EQ(Stringlist_Entry_Count(Layer_Panel_Control(0)), 2);
    Undefine_Prop_Sheet();
}

TEST_F(LayerChoice, SteppingWrapsBothWays) {
    Select_First_Layer(dead, nullptr);
    Build_Panel();
    EXPECT_EQ(String_List_Activity(Layer_Panel_Control(1)), 1);
    EXPECT_STREQ(Stringlist_Entry_Text(Layer_Panel_Control(1), 0, nullptr), "Eigengewicht");
    EXPECT_EQ(Layer_Choice_Event(Layer_Panel_Control(2)), 1);  // back from the first: the last
    EXPECT_EQ(Position(), 2);
    EXPECT_EQ(Viewer_Frame.currentLayer, wind);
    EXPECT_EQ(Layer_Choice_Event(Layer_Panel_Control(3)), 1);  // on past the last: the first
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Viewer_Frame.currentLayer, dead);
    EXPECT_EQ(Layer_Choice_Event(Layer_Panel_Control(3)), 1);
    EXPECT_EQ(Viewer_Frame.currentLayer, verkehr);
    EXPECT_EQ(Layer_Choice_Event(12345), 0);  // not a control of the panel
    Reset_Layer_Menu();
    EXPECT_EQ(Layer_Choice_Event(Layer_Panel_Control(3)), 0);
    Undefine_Prop_Sheet();
}

// A pick of the part with one layer makes that layer current; a pick of the part with three
// opens the layer list, where the script's choice takes the third.
TEST_F(LayerChoice, APickInThePartListSwitchesThePart) {
    Select_First_Layer(verkehr, nullptr);
    Build_Panel();
    const PixelRect& f = Screen_Layout.Top_Field_Area;
    const int px = f.x0 + 10;
    // The part list's row opens its rows below it; the second row is the part with one layer.
    Script(Script_Click(px, f.y0 + 2) + Script_Click(px, f.y0 + 14 + 2 + 13 + 5));
    ASSERT_EQ(Get_Mouse_Event(), 1);
    const int parts = Quick_Check_Prop_Sheet();
    ASSERT_EQ(parts, Layer_Panel_Control(0));
    EXPECT_EQ(Layer_Choice_Event(parts), 1);
    EXPECT_EQ(Layer_Choice().currentPart, single);
    EXPECT_EQ(Viewer_Frame.currentLayer, only);
    // Back to the first part: its layer list opens, and its third row is chosen.
    Script(Script_Click(px, f.y0 + 2) + Script_Click(px, f.y0 + 14 + 2 + 5) +
           Script_Click(px, f.y0 + 36 + 2 + 26 + 5));
    ASSERT_EQ(Get_Mouse_Event(), 1);
    ASSERT_EQ(Quick_Check_Prop_Sheet(), parts);
    EXPECT_EQ(Layer_Choice_Event(parts), 1);
    EXPECT_EQ(Layer_Choice().currentPart, cases);
    EXPECT_EQ(Viewer_Frame.currentLayer, wind);
    EXPECT_EQ(Stringlist_Entry_Count(Layer_Panel_Control(1)), 3);
    Undefine_Prop_Sheet();
}

TEST_F(LayerChoice, TheRowOfTheCurrentPartOpensTheLayerSheet) {
    Select_First_Layer(dead, nullptr);
    // Down and Enter in the sheet of the layers: the second layer.
    Script("key 336\nkey 13\n");
    MENUE_EXEC_DATA = cases;
    EXPECT_EQ(Layer_Row_Picked(), 1);
    EXPECT_EQ(Viewer_Frame.currentLayer, verkehr);
    EXPECT_EQ(Layer_Choice().currentLayer, verkehr);
    // Another part with one layer yields it at once.
    Script("");
    MENUE_EXEC_DATA = single;
    EXPECT_EQ(Layer_Row_Picked(), 1);
    EXPECT_EQ(Viewer_Frame.currentLayer, only);
    EXPECT_EQ(Layer_Choice().currentPart, single);
    EXPECT_EQ(Layer_Choice().partPosition, 1);
    MENUE_EXEC_DATA = nullptr;
    EXPECT_EQ(Layer_Row_Picked(), 0);
}

TEST_F(LayerChoice, TheFloatingWindowStepsItsLayers) {
    Select_First_Layer(dead, nullptr);
    Layer_Window_Open();
    const int id = Layer_Window_Handle();
    ASSERT_GT(id, 0);
    Show_Move_Win(id);
    int x0, y0, x1, y1;
    ASSERT_TRUE(plat::Move_Win_Rectangle(id, &x0, &y0, &x1, &y1));
    EXPECT_EQ(x1 - x0 + 1, 228);
    EXPECT_EQ(y1 - y0 + 1, 62);
    // The step-forward button at (x + 204, y + 42).
    Script(Script_Click(x0 + 204 + 4, y0 + 42 + 4));
    ASSERT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(Check_Move_Wins(), 1);
    EXPECT_EQ(Viewer_Frame.currentLayer, verkehr);
    Layer_Window_Refresh(wind);
    EXPECT_EQ(Layer_Choice().layerPosition, 2);
    FEViewLayer stray;
    Layer_Window_Refresh(&stray);  // outside the tree: the window closes
    EXPECT_EQ(Layer_Window_Handle(), -1);
}

}  // namespace

// The side column of the table and line-graphic windows: narrower before the choice is set up
// around a first layer.
TEST_F(LayerChoice, TheSideWidthsFollowTheSetUp) {
    const struct {
        const char* when;
        void (*step)(FEViewLayer* layer);
        int sideWidth, sideTextWidth;
    } cases[] = {
        {"before", [](FEViewLayer*) {}, -24, 17},
        {"set up", [](FEViewLayer* layer) { Select_First_Layer(layer, nullptr); }, 16, 22},
        {"reset", [](FEViewLayer*) { Reset_Layer_Choice(); }, -24, 17},
    };
    for (const auto& c : cases) {
        c.step(verkehr);
        EXPECT_EQ(Layer_Panel_Metrics().sideWidth, c.sideWidth) << c.when;
        EXPECT_EQ(Layer_Panel_Metrics().sideTextWidth, c.sideTextWidth) << c.when;
    }
}
