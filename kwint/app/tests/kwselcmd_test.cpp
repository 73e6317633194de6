// The commands of the selection: the choice rule and the sheet "Auswahl", the two palettes with
// their active buttons, the load case by name, and the starts of the layout programs.
#include "kwint/app/kwselcmd.h"

#include <gtest/gtest.h>

#include "kwint/app/kwframemenu.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwshortcut.h"
#include "kwint/app/kwpalette.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/ui.h"

namespace {

class KwintSelectionCommands : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Read_User_Settings();
    }
    // A button of the choice sheet (its first time in the middle of the screen).
    std::string Choice_Button(int kinds, int k) const {
        const int height = 80 + 30 * kinds + 18;
        return Click_At(NPIXEL_X / 2 - 125 + 24, NPIXEL_Y / 2 - height / 2 + 81 + 30 * k);
    }
    // A button of a palette opened round (150, 73).
    static std::string Palette_Button(int width, int k) {
        return Click_At(150 - width / 2 + 24 + 36 * k, 73 - 38 + 53);
    }
};

TEST_F(KwintSelectionCommands, OneKindOpensItsSheetSeveralAskAndNoneDoNothing) {
    const int sheets = plat::Sheet_Activation_Count("Auswahl");
    // Only points: the point supports at once.
    Services().points = 2;
    Edit_Support_Data_Of_Selection();
    EXPECT_EQ(Service_Calls(), std::vector<std::string>{"Edit_Support_Of_Selected_Points()"});
    EXPECT_EQ(plat::Sheet_Activation_Count("Auswahl"), sheets);
    // Nothing of the kinds: nothing.
    Reset_Services();
    Services().areas[2] = 4; // openings have no support data
    Edit_Support_Data_Of_Selection();
    EXPECT_TRUE(Service_Calls().empty());
    // Lines and points: the sheet, both buttons usable (the lines' one chosen here).
    Reset_Services();
    Services().points = 1, Services().lines = 2;
    Script("sheet Auswahl\n" + Choice_Button(2, 0));
    Edit_Support_Data_Of_Selection();
    EXPECT_EQ(plat::Sheet_Activation_Count("Auswahl"), sheets + 1);
    EXPECT_EQ(Service_Calls(), std::vector<std::string>{"Edit_Support_Of_Selected_Lines()"});
    Reset_Services();
    Services().points = 1, Services().lines = 2;
    Script("sheet Auswahl\n" + Choice_Button(2, 1));
    Edit_Support_Data_Of_Selection();
    EXPECT_EQ(Service_Calls(), std::vector<std::string>{"Edit_Support_Of_Selected_Points()"});
    // The frame class always takes the point supports.
    Application(220);
    Reset_Services();
    Services().lines = 2;
    Edit_Support_Data_Of_Selection();
    EXPECT_EQ(Service_Calls(), std::vector<std::string>{"Edit_Support_Of_Selected_Points()"});
}

// Positions and lines: four buttons, those of reinforcements and points not usable; a click on
// one of them opens nothing, Esc leaves the sheet with nothing opened.
TEST_F(KwintSelectionCommands, MeshDataWithPositionsAndLines) {
    Services().areas[1] = 2, Services().lines = 1;
    Script("sheet Auswahl\n" + Choice_Button(4, 1) + Choice_Button(4, 3) + "key 27\n");
    Edit_Generation_Data_Of_Selection();
    EXPECT_TRUE(Service_Calls().empty());
    Script("sheet Auswahl\n" + Choice_Button(4, 0));
    Edit_Generation_Data_Of_Selection();
    EXPECT_EQ(Service_Calls(), std::vector<std::string>{"Edit_Selected_Areas_Generation(1)"});
    // The material of reinforcements alone: at once, kind 3.
    Reset_Services();
    Services().areas[3] = 1;
    Edit_Material_Data_Of_Selection();
    EXPECT_EQ(Service_Calls(), std::vector<std::string>{"Edit_Selected_Areas_Material(3)"});
    Reset_Services();
    Services().areas[1] = 1;
    Edit_Design_Data_Of_Selection();
    EXPECT_EQ(Service_Calls(), std::vector<std::string>{"Edit_Design_Options_Of_Positions()"});
}

// One point: move and rotate are usable, scaling (two points or a line) is not.
TEST_F(KwintSelectionCommands, TheModellingPaletteWithOnePoint) {
    Services().points = 1, Services().modellable_points = 1;
    Script("sheet Modellieren\n" + Palette_Button(225, 2) + Palette_Button(225, 0));
    Open_Modelling_Palette();
    EXPECT_TRUE(Service_Called("Move_Modelling_Objects(\"Objekte verschieben\", 1, 255, 1, 0)"));
    EXPECT_EQ(Service_Call_Count("Resize_Modelling_Objects"), 0);
    Reset_Services();
    Services().points = 1, Services().modellable_points = 1;
    Script("sheet Modellieren\n" + Palette_Button(225, 1));
    Open_Modelling_Palette();
    EXPECT_TRUE(Service_Called("Rotate_Modelling_Objects(\"Objekte drehen\", 1, 255, 1, 0)"));
    // Mirroring needs plane editing.
    Reset_Services();
    Services().points = 1;
    Script("sheet Modellieren\n" + Palette_Button(225, 3) + "key 27\n");
    Open_Modelling_Palette();
    EXPECT_EQ(Service_Call_Count("Mirror_Modelling_Objects"), 0);
    Set_View_Mode(2);
    Script("sheet Modellieren\n" + Palette_Button(225, 3));
    Open_Modelling_Palette();
    EXPECT_EQ(Service_Call_Count("Mirror_Modelling_Objects"), 1);
    EXPECT_TRUE(Service_Called("Draw_Plane_Ruler()"));
}

// In plane editing polyline, rectangle and circle take the place of the grids and the import.
TEST_F(KwintSelectionCommands, TheCreationPaletteByViewMode) {
    const struct {
        int view_mode, button;
        const char* call;
    } cases[] = {
        {0, 3, "Generate_Orthogonal_Grid()"}, {0, 5, "Import_Lines_And_Points()"},
        {2, 3, "Create_Polyline()"},          {2, 4, "Create_Rectangle()"},
        {2, 5, "Create_Circle()"},            {2, 1, "Create_Points_Manually()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        Reset_Services();
        Set_View_Mode(c.view_mode);
        Script("sheet Erzeugen + Generieren\n" + Palette_Button(232, c.button));
        Open_Create_Palette();
        EXPECT_TRUE(Service_Called(c.call));
    }
    // Points by hand only in plane editing; the circle not in the frame class.
    Reset_Services();
    Set_View_Mode(0);
    Script("sheet Erzeugen + Generieren\n" + Palette_Button(232, 1) + "key 27\n");
    Open_Create_Palette();
    EXPECT_TRUE(Service_Calls().empty());
    Application(220);
    Set_View_Mode(2);
    Script("sheet Erzeugen + Generieren\n" + Palette_Button(232, 5) + "key 27\n");
    Open_Create_Palette();
    EXPECT_TRUE(Service_Calls().empty());
    // A load-case layer of the frame class: only the note.
    Chooser().display_mode = 1;
    Open_Create_Palette();
    EXPECT_NE(Log().find("in der Systemfolie erzeugt werden."), std::string::npos);
}

// The programs run with the component name and waited for; one that is not there is named.
TEST_F(KwintSelectionCommands, TheLayoutProgramsAndAMissingOne) {
    setenv("VEMO_PROGRAMPATH", (dir + "/exec").c_str(), 1);
    plat::Reset_Current_Object();
    EXPECT_EQ(Start_Plot_Settings_Tool(), -1);
    EXPECT_NE(Log().find("Das Programm SINDAKEL.EXE | (Plotsteuerung) | ist nicht Bestandteil dieser "
                         "Installation."),
              std::string::npos)
        << Log();
    const std::string standin = std::string(SUITE_BINARY_DIR) + "/kwint/kwint_palette_standin";
    std::filesystem::copy_file(standin, dir + "/exec/DRUMOKA.EXE");
    Start_Print_List_Design_Tool();
    EXPECT_EQ(Read_Text(dir + "/temp/DRUMOKA.args").substr(0, 5), "QUAD\n");
    EXPECT_NE(Log().find("Drucklistengestaltungsmoduls"), std::string::npos);
}

// Confirming an entry makes it current; cancelling changes nothing.
TEST_F(KwintSelectionCommands, TheLoadCaseByName) {
    Chooser().display_mode = 1;
    EXPECT_EQ(Find_Loadcase_By_Name(), 0) << "no load cases";
    Einw_Free_Lists();
    for (int k = 0; k < 3; ++k)
        ASSERT_NE(Einw_New_Lastfall(), nullptr);
    ASSERT_EQ(Einw_Count(1), 3);
    Chooser().current_index = 0;
    Script("key 336\nkey 336\nkey 13\n");
    EXPECT_EQ(Find_Loadcase_By_Name(), 1);
    EXPECT_EQ(Chooser().current_index, 2);
    Script("key 328\nkey 27\n");
    EXPECT_EQ(Find_Loadcase_By_Name(), 0);
    EXPECT_EQ(Chooser().current_index, 2);
    Einw_Free_Lists();
}

// The main sheet's buttons reach the commands of the selection and the sheets of the display.
TEST_F(KwintSelectionCommands, TheMainMenuButtonsReachTheCommands) {
    Install_Frame_Menu();
    Set_Frame_Menu_Class(Problem_Class(), Feature_Shortcuts(), Feature_Line_Springs());
    Script("");
    ASSERT_EQ(Main_Menu(), Main_Menu_No_Events);
    auto button = [](int code) {
        int x = 0, y = 0;
        EXPECT_TRUE(Main_Menu_Button_Corner(code, &x, &y)) << code;
        return Click_At(x + 16, y + 15);
    };
    const struct {
        int code;
        const char* then; // what closes the sheet the button opened
        const char* call;
    } cases[] = {
        {5, "", "Edit_Support_Of_Selected_Points()"},
        {4, "", "Edit_Generation_Of_Selected_Points()"},
        {3, "sheet Modellieren\nkey 27\n", "Count_Modellable_Objects(out, out)"},
        {21, "sheet Darstellungseigenschaften\nkey 27\n", nullptr},
        {71, "sheet Sichtbarkeitsstatus\nkey 27\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Reset_Services();
        Services().points = 1;
        const std::string then = c.then;
        const std::string title = then.empty() ? "" : then.substr(6, then.find('\n') - 6);
        const int before = title.empty() ? 0 : plat::Sheet_Activation_Count(title.c_str());
        Script(button(c.code) + c.then);
        ASSERT_EQ(Main_Menu(), Main_Menu_No_Events);
        if (c.call) {
            EXPECT_TRUE(Service_Called(c.call));
        }
        if (!title.empty()) {
            EXPECT_EQ(plat::Sheet_Activation_Count(title.c_str()), before + 1);
        }
    }
    // F12 of the first start switches the tool bar: the sheet is built anew.
    Init_Shortcuts();
    Script("key 390\n");
    EXPECT_EQ(Main_Menu(), Main_Menu_Rebuild);
    Clear_Shortcuts();
}

} // namespace
