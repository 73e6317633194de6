// The global options: the chain of the clean-up switches and the bounds of the plane snap
// distances, the sheet "globale Optionen" as a user runs it (the snaps typed, the switches
// clicked, the bedding fields of the linear mode, cancel, the CAD file name), the choice sheet,
// and the presets of a new component.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "kwint/geometry/kwplane.h"
#include "vemowin/gfx.h"

namespace {

// What typing does in a field that shows a value: its characters wiped, the text, Enter.
std::string Type(const std::string& text) {
    std::string s = "sleep 30\n";
    for (int i = 0; i < 12; ++i)
        s += "key 8\n";
    for (char c : text)
        s += std::string("key '") + c + "'\n";
    return s + "key 13\nsleep 30\n";
}

// Pure black pixels in a rectangle of the screen, counted while the sheet is shown.
int black_pixels = -1;
int probe[4];
void Count_Black() {
    int n = 0;
    const uint32_t black = plat::Gfx_Rgb(Nearest_RGB_Color(0, 0, 0));
    for (int y = probe[1]; y <= probe[3]; ++y)
        for (int x = probe[0]; x <= probe[2]; ++x)
            n += plat::Gfx_Pixel(x, y) == black;
    black_pixels = n;
}

class KwintGlobalOptions : public KwintTest {
  protected:
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0, ax = 0, ay = 0;
    void SetUp() override {
        KwintTest::SetUp();
        Fresh_Model_Records();
        Display() = Display_Defaults();
        Services().planes = 2;
        Services().plane_name[0] = "Decke";
        Services().plane_name[1] = "Boden";
        Services().plane_snap[0] = Services().plane_snap[1] = 0.005;
        x0 = NPIXEL_X / 2 - 234, y0 = NPIXEL_Y / 2 - 194, x1 = x0 + 468, y1 = y0 + 388;
        ax = x0 + 14, ay = y0 + 56; // the tab's area
    }
    void TearDown() override {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        KwintTest::TearDown();
    }
    std::string Tab(int k) const { return Click_At(x0 + 8 + 90 * (k - 1) + 45, y0 + 40); }
    std::string Ok() const { return Click_At(x1 - 27, y1 - 22); }
    std::string Cancel() const { return Click_At(x0 + 18, y1 - 22); }
    std::string In_Area(int x, int y) const { return Click_At(ax + x, ay + y); }
    static std::string Shown() { return "sheet globale Optionen\n"; }
};

TEST_F(KwintGlobalOptions, CleanupChainAndPlaneSnapBounds) {
    int s[9] = {1, 1, 1, 1, 0, 1, 1, 1, 1};
    EXPECT_EQ(Chain_Cleanup_Switches(s), 1);
    const int want[9] = {1, 1, 1, 1, 0, 0, 0, 0, 0};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(s[k], want[k]) << k;
    s[4] = 1; // on again: the later ones stay off
    EXPECT_EQ(Chain_Cleanup_Switches(s), 0);
    EXPECT_EQ(s[5], 0);
    int t[9] = {0, 0, 0, 1, 1, 1, 1, 1, 1}; // 1 to 3 are no part of the chain, 4 is its head
    EXPECT_EQ(Chain_Cleanup_Switches(t), 0);
    t[3] = 0;
    EXPECT_EQ(Chain_Cleanup_Switches(t), 1);
    EXPECT_EQ(t[8], 0);
    double new_planes = 2.5, planes[3] = {0, 1.0, -3};
    EXPECT_EQ(Clamp_Plane_Snaps(&new_planes, planes, 3), 1);
    EXPECT_DOUBLE_EQ(new_planes, 1.9);
    EXPECT_DOUBLE_EQ(planes[0], 0.01);
    EXPECT_DOUBLE_EQ(planes[1], 1.0);
    EXPECT_DOUBLE_EQ(planes[2], 0.01);
    EXPECT_EQ(Clamp_Plane_Snaps(&new_planes, planes, 3), 0);
}

// A plane snap of 2.5 cm becomes 1.9 cm, 0 becomes 0.01 cm; OK stores them in metres, with the
// element edge length typed in cm.
TEST_F(KwintGlobalOptions, PlaneSnapsTypedAreKeptInTheirBounds) {
    // Tab "Abstände": (2) at y 68, the plane rows at 225 and 243; Enter moves on to the next
    // field.
    Script(Shown() + Tab(2) + In_Area(320, 221) + Type("2.5") + Type("0") + In_Area(320, 64) +
           Type("45") + "key 27\nsleep 30\n" + Ok());
    Edit_Global_Option_Sheet();
    EXPECT_DOUBLE_EQ(Services().plane_snap[0], 0.019);
    EXPECT_DOUBLE_EQ(Services().plane_snap[1], 0.0001);
    EXPECT_DOUBLE_EQ(Globals().edge_length, 0.45);
    EXPECT_EQ(Globals().last_register, 2);
}

// Switch 5 off clears 6 to 9; on again sets none of them.
TEST_F(KwintGlobalOptions, TheCleanupSwitchesFollowTheirChain) {
    const std::string switch5 = In_Area(40, 250); // switches 4 to 7 at y 238, 254, 270, 286
    Script(Shown() + Tab(3) + switch5 + "sleep 30\n" + switch5 + "sleep 30\n" + Ok());
    Edit_Global_Option_Sheet();
    const int want[9] = {1, 1, 1, 1, 1, 0, 0, 0, 0};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(Globals().cleanup_switches[k], want[k]) << k + 1;
}

// In linear mode the bedding fields are grey and cannot be changed; in nonlinear mode the method
// is chosen. Cancel keeps only the tab clicked.
TEST_F(KwintGlobalOptions, LinearModeGreysTheBeddingFields) {
    // The text "Bettungsmodulverfahren" (at x 134, base line 80 of the area).
    probe[0] = ax + 134, probe[1] = ay + 70, probe[2] = ax + 300, probe[3] = ay + 82;
    const std::string stiffness = In_Area(150, 94); // "Steifemodulverfahren"
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        Globals().calculation_mode = mode;
        Globals().bedding_method = 1;
        black_pixels = -1;
        // The count runs on every pass of the sheet's event wait, the first before the click.
        Define_Call_Allways_Function(Count_Black);
        Activate_Call_Allways_Function(1);
        Script(Shown() + stiffness + "sleep 30\n" + Ok());
        Edit_Global_Option_Sheet();
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        EXPECT_EQ(Globals().bedding_method, mode == 1 ? 1 : 2);
        if (mode == 1)
            EXPECT_EQ(black_pixels, 0);
        else
            EXPECT_GT(black_pixels, 20);
    }
    // The mode and the half-space's modulus typed, then cancelled after a change of tab.
    Globals().calculation_mode = 1;
    Globals().ev = 30000;
    Globals().last_register = 1;
    Script(Shown() + In_Area(30, 66) + "sleep 30\n" + In_Area(180, 186) + Type("12345") + Tab(4) +
           Cancel());
    Edit_Global_Option_Sheet();
    EXPECT_EQ(Globals().calculation_mode, 1);
    EXPECT_DOUBLE_EQ(Globals().ev, 30000);
    EXPECT_EQ(Globals().last_register, 4);
    // Opened again on that tab: OK keeps every value.
    const Global_Options before = Globals();
    Script(Shown() + Ok());
    Edit_Global_Option_Sheet();
    EXPECT_EQ(Globals().calculation_mode, before.calculation_mode);
    EXPECT_EQ(Globals().bedding_plane, Get_Plane_By_Index(0));
    EXPECT_DOUBLE_EQ(Globals().edge_length, before.edge_length);
    EXPECT_EQ(std::memcmp(Globals().cleanup_switches, before.cleanup_switches, sizeof before.cleanup_switches), 0);
}

// The buttons of the tabs: the soil layers' sheet with "Bodenschichten" of the stiffness method,
// the state-II options from the tab "Iteration".
TEST_F(KwintGlobalOptions, TheTabsOpenTheSoilLayersAndTheStateTwoOptions) {
    Globals().calculation_mode = 2, Globals().bedding_method = 2, Globals().soil_model = 1;
    const int zx0 = NPIXEL_X / 2 - 175, zy1 = NPIXEL_Y / 2 + 125; // the state-II sheet
    // In a process of its own: the state-II sheet remembers where it was left for the run.
    const std::string script = Shown() + Click_At(ax + 410, ay + 168) + "sleep 30\n" + Tab(5) +
                               Click_At(ax + 270, ay + 182) + "sheet Zustand II Optionen\n" +
                               Click_At(zx0 + 18, zy1 - 22) + Cancel();
    const int status = In_Fresh_Process([&] {
        const int before = plat::Sheet_Activation_Count("Zustand II Optionen");
        Script(script);
        Edit_Global_Option_Sheet();
        if (!Service_Called("Edit_Soil_Layers()")) return 1;
        return plat::Sheet_Activation_Count("Zustand II Optionen") == before + 1 ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
    // With the half-space the button is not there.
    Globals().soil_model = 0;
    Service_Calls().clear();
    Script(Shown() + Click_At(ax + 410, ay + 168) + "sleep 30\n" + Cancel());
    Edit_Global_Option_Sheet();
    EXPECT_FALSE(Service_Called("Edit_Soil_Layers()"));
}

// OK keeps the whole CAD file name of the model file, not its first 128 characters.
TEST_F(KwintGlobalOptions, OkKeepsTheWholeCadFileName) {
    std::string name = "C:\\Projekte\\";
    while (name.size() < 200)
        name += "Unterordner\\";
    name += "Decke.dxf";
    std::string padded = name;
    padded.resize(259, ' ');
    std::memcpy(Globals().cad_file, padded.c_str(), 260);
    Globals().cad_export = 1, Globals().cad_system = 4;
    Script(Shown() + Tab(4) + Ok());
    Edit_Global_Option_Sheet();
    EXPECT_EQ(std::string(Globals().cad_file), padded);
    EXPECT_EQ(Globals().cad_export, 1);
    EXPECT_EQ(Globals().cad_system, 4);
    // The switch off: the name is kept all the same.
    Script(Shown() + In_Area(30, 26) + "sleep 30\n" + Ok());
    Edit_Global_Option_Sheet();
    EXPECT_EQ(Globals().cad_export, 0);
    EXPECT_EQ(std::string(Globals().cad_file), padded);
}

// The choice sheet: button 1 opens the sheet, a click beside it gives nothing.
TEST_F(KwintGlobalOptions, TheChoiceSheetOpensTheOptionSheet) {
    const int before = plat::Sheet_Activation_Count("globale Optionen");
    Script("sheet globale Optionen\n" + Click_At(10 + 6 + 21, 36 + 26 + 21) + Shown() + Cancel());
    Edit_Global_Options();
    EXPECT_EQ(plat::Sheet_Activation_Count("globale Optionen"), before + 2);
    Script("sheet globale Optionen\n" + Click_At(600, 500));
    Edit_Global_Options();
    EXPECT_EQ(plat::Sheet_Activation_Count("globale Optionen"), before + 3);
}

// In the plane frame the first button opens the frame's calculation options instead.
TEST_F(KwintGlobalOptions, TheFrameButtonOpensTheCalculationOptions) {
    Application(220);
    Service_Calls().clear();
    const int before = plat::Sheet_Activation_Count("globale Optionen");
    Script("sheet globale Optionen\n" + Click_At(10 + 6 + 21, 36 + 26 + 21));
    Edit_Global_Options();
    EXPECT_TRUE(Service_Called("Edit_Frame_Calc_Options()"));
    EXPECT_EQ(plat::Sheet_Activation_Count("globale Optionen"), before + 1); // only the choice
    Application(105);
}

// The second button of the frame and of the shell class opens the system table.
TEST_F(KwintGlobalOptions, TheSecondButtonOfTheFrameClassesOpensTheSystemTable) {
    for (int application : {220, 121}) {
        Application(application);
        Service_Calls().clear();
        // Frame: buttons 1, 4, 2, 6; shell: 4, 2.
        const int slot = application == 220 ? 1 : 0;
        Script("sheet\n" + Click_At(10 + 6 + 51 * slot + 21, 36 + 26 + 21));
        Edit_Global_Options();
        EXPECT_TRUE(Service_Called("Edit_Frame_System_Table()")) << application;
    }
    Application(105);
}

// A bridge plate's choice sheet has the button of the bridge options (the fourth shown: 1, 2, 3,
// 5), which opens "GLOBALE EINSTELLUNGEN"; its OK keeps the bridge type chosen there.
TEST_F(KwintGlobalOptions, TheBridgeButtonOpensTheBridgeOptions) {
    Application(114);
    Bridge_Options() = Bridge_Options_Defaults();
    const int before = plat::Sheet_Activation_Count("GLOBALE EINSTELLUNGEN");
    Script("sheet globale Optionen\n" + Click_At(10 + 6 + 3 * 51 + 21, 36 + 26 + 21) +
           "sheet GLOBALE EINSTELLUNGEN\nclick \"Geh- und Radwegbr\xC3\xBC" "cke\"\nclick \"OK\"\n");
    Edit_Global_Options();
    EXPECT_EQ(plat::Sheet_Activation_Count("GLOBALE EINSTELLUNGEN"), before + 1);
    EXPECT_EQ(Bridge_Options().Bridge_Type, 1);
    Bridge_Options() = Bridge_Options_Defaults();
}

// "relativ klein" and "Stahl": the small presets and the material; a wall never asks, the
// bridge application presets "relativ groß" and "Stahlbeton" without asking, and a component
// with area positions counts as done.
TEST_F(KwintGlobalOptions, NewComponentPresets) {
    Application(105);
    const int nx0 = NPIXEL_X / 2 - 217, ny0 = NPIXEL_Y / 2 - 171;
    const int bx = nx0 + 10, by = ny0 + 120; // the choices' area
    const int before = plat::Sheet_Activation_Count("neues Bauteil");
    const std::string ok = Click_At(nx0 + 434 - 27, ny0 + 342 - 22);
    // OK before both choices does nothing.
    Script("sheet neues Bauteil\n" + ok + Click_At(bx + 40, by + 62) + ok +
           Click_At(bx + 250, by + 62) + "sleep 30\n" + ok);
    New_Component_Presets();
    EXPECT_EQ(plat::Sheet_Activation_Count("neues Bauteil"), before + 1);
    const Global_Options& g = Globals();
    EXPECT_EQ(g.new_component_done, 1);
    EXPECT_DOUBLE_EQ(g.cleanup_snap, 0.8);
    EXPECT_DOUBLE_EQ(g.edge_length, 0.1);
    EXPECT_DOUBLE_EQ(g.mesh_snap, 0.5);
    EXPECT_DOUBLE_EQ(g.new_plane_snap, 0.2);
    EXPECT_DOUBLE_EQ(Display().d[Disp_Margin_Hor], 0.5);
    EXPECT_DOUBLE_EQ(Display().d[Disp_Margin_Ver], 0.5);
    EXPECT_EQ(g.size_preset, 2);
    EXPECT_EQ(g.preferred_material, 1);
    // Once per component.
    New_Component_Presets();
    EXPECT_EQ(plat::Sheet_Activation_Count("neues Bauteil"), before + 1);
    // The bridge application: no question.
    Fresh_Model_Records();
    Application(115);
    New_Component_Presets();
    EXPECT_EQ(plat::Sheet_Activation_Count("neues Bauteil"), before + 1);
    EXPECT_EQ(Globals().size_preset, 1);
    EXPECT_EQ(Globals().preferred_material, 0);
    EXPECT_DOUBLE_EQ(Globals().edge_length, 0.8);
    EXPECT_EQ(Globals().new_component_done, 1);
    // A model with area positions.
    Fresh_Model_Records();
    Application(105);
    Services().positions = 1;
    New_Component_Presets();
    EXPECT_EQ(plat::Sheet_Activation_Count("neues Bauteil"), before + 1);
    EXPECT_EQ(Globals().new_component_done, 1);
    EXPECT_EQ(Globals().size_preset, 0);
}

// The box the screen's text " ok " takes, while a sheet is shown.
plat::Gfx_Text ok_text{};
void Find_Ok_Text() {
    for (const plat::Gfx_Text& t : plat::Gfx_Shown_Texts())
        if (t.text == " ok ") ok_text = t;
}

// " ok " stands on its own face inside the sheet (434 x 342, centred), not beside a picture
// button at the sheet's edge: its text lies in the face's rectangle, uncut, once both choices
// are made, and the click on the face ends the sheet with them.
TEST_F(KwintGlobalOptions, TheNewComponentsOkStandsOnItsFace) {
    Application(105);
    const int nx1 = NPIXEL_X / 2 - 217 + 434, ny1 = NPIXEL_Y / 2 - 171 + 342;
    const int nbx = NPIXEL_X / 2 - 217 + 10, nby = NPIXEL_Y / 2 - 171 + 120;
    ok_text = plat::Gfx_Text{};
    Define_Call_Allways_Function(Find_Ok_Text);
    Activate_Call_Allways_Function(1);
    Script("sheet neues Bauteil\n" + Click_At(nbx + 40, nby + 62) + Click_At(nbx + 250, nby + 62) +
           "sleep 150\n" + Click_At(nx1 - 36, ny1 - 24));
    New_Component_Presets();
    EXPECT_EQ(Globals().size_preset, 2);
    EXPECT_EQ(Globals().preferred_material, 1);
    ASSERT_EQ(ok_text.text, " ok ");
    EXPECT_FALSE(ok_text.cut);
    // The face: 44 x 17 from (x1 - 58, y1 - 32).
    EXPECT_GE(ok_text.x0, nx1 - 58);
    EXPECT_LE(ok_text.x1, nx1 - 15);
    EXPECT_GE(ok_text.y0, ny1 - 32);
    EXPECT_LE(ok_text.y1, ny1 - 16);
}

// The main menu offers the presets in the folded-plate class only.
TEST_F(KwintGlobalOptions, OnlyAFoldedPlateIsAsked) {
    const int before = plat::Sheet_Activation_Count("neues Bauteil");
    for (int application : {3, 4, 104}) {
        Fresh_Model_Records();
        Application(application);
        Script("");
        Main_Menu();
        EXPECT_EQ(Globals().new_component_done, 0) << application;
    }
    EXPECT_EQ(plat::Sheet_Activation_Count("neues Bauteil"), before);
    Fresh_Model_Records();
    Application(105);
    Script("");
    Main_Menu();
    EXPECT_EQ(plat::Sheet_Activation_Count("neues Bauteil"), before + 1);
    EXPECT_EQ(Globals().new_component_done, 1);
}

} // namespace
