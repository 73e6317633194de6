// The chain's square plate (or another example, named by the derived fixture's constructor) in
// the viewer's frame for the window tests: the calculation chain's files copied into a work folder, SYST.TLX and USER.QZI read, the layer list made with the
// load case current (which sets up the object trees and the registry lists), the headless
// screen with its layout, and clicks handed to a running window from its pass hook.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "talmurix/app/tlx_display.h"
#include "talmurix/objects/tlx_error.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/shell/tlx_layerchange.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/app/tlx_linewin.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/shell/tlx_presdefaults.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/app/tlx_tableformat.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/app/tlx_viewer_errors.h"
#include "talmurix/shell/tlx_viewersetup.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "vemowin/input.h"
#include "workfile.h"

class ChainWindow : public ScreenTest {
protected:
    std::filesystem::path work, program;
    std::unique_ptr<FEViewLayerList> list;
    std::string log;
    // The example (examples/<example>) and its component id.
    std::string example = "square", id = "QUAD";

    void SetUp() override {
        ScreenTest::SetUp();
        namespace fs = std::filesystem;
        Init_Object_Library();
        Init_Viewer_Error_Facility();
        Reset_Viewer_Frame();
        Reset_Layer_Change();
        Reset_Viewer_Setup();
        Reset_View_Planes();
        Clear_Table_Formats();
        Free_Table_Props();  // the first layer makes them with this model's sampling
        const std::string chain = Chain_Folder();
        ASSERT_FALSE(chain.empty()) << "the calculation chain did not run";
        work = Fresh_Test_Dir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (const auto& e : fs::directory_iterator(chain))
            if (e.is_regular_file()) fs::copy_file(e.path(), work / e.path().filename());
        program = work / "prog";
        fs::create_directories(program);
        fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "talmurix/data/FWTABLES.DEF",
                      program / "FWTABLES.DEF");
        Viewer_Frame.programFolder = program.string();
        log = (work / "log").string();
        setenv("VEMO_LOG", log.c_str(), 1);
        Set_Work_Folder((work / id).c_str());
        Read_System_File();
        ASSERT_NE(Viewer_Frame.systemWorld, nullptr);
        Read_User_File();
        Setup_Display();  // the palettes the presentation defaults take
        list.reset(new FEViewLayerList(1, nullptr, "TALMURIX", Get_Work_Folder(), "TALMURIX", 300,
                                       200, nullptr, Change_Current_Layer));
        Add_Layer_Kinds(list.get(), program.c_str(), 0);
        auto* loadCases = dynamic_cast<FEViewLayerType*>(list->memberAt(1));
        ASSERT_NE(loadCases, nullptr);
        list->setCurrentLayer(dynamic_cast<FEViewLayer*>(loadCases->memberAt(0)));
        ASSERT_NE(Viewer_Frame.currentLayer, nullptr);
        // The trees of this model (a tree of an earlier test would show its objects).
        Rebuild_Object_Trees(Viewer_Frame.systemWorld);
        Compute_Screen_Layout();
        Forget_Line_Window_Overview();  // saved on an earlier test's screen
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    void TearDown() override {
        // The layer list first: its end is a layer change, which sets the trees up again.
        list.reset();
        Rebuild_Object_Trees(nullptr);  // the trees go before the model they show
        Free_Presentation_Defaults();  // they show the model that goes next
        Reset_Viewer_Frame();
        Reset_Layer_Change();
        Reset_Viewer_Setup();
        Reset_View_Planes();
        Clear_Table_Formats();
        Exit_Viewer_Error_Facility();
        unsetenv("VEMO_LOG");
        ScreenTest::TearDown();
    }
    std::string Log() const { return Read_Whole_File(log); }
    // The chain's component folder of the example (a test program of another folder runs the
    // chain its own way).
    virtual std::string Chain_Folder() { return Run_Example(example); }

    // The first object of the class in the system world.
    template <class C>
    static C* First() {
        C* found = nullptr;
        Walk(Viewer_Frame.systemWorld, [&](Geometric* o) {
            if (!found) found = As<C>(o);
        });
        return found;
    }
    // The plate's centre vertex.
    static FEShellVertex* Centre() {
        FEShellVertex* centre = nullptr;
        Walk(Viewer_Frame.systemWorld, [&](Geometric* o) {
            auto* v = As<FEShellVertex>(o);
            if (v && std::fabs(v->x - 2) < 1e-4 && std::fabs(v->y - 2) < 1e-4) centre = v;
        });
        return centre;
    }
};

// A click at (x, y) handed to the window's next wait.
inline void Push_Click(int x, int y) {
    plat::Input_Push_Mouse(QRN_EV_LEFT_DOWN, x, y);
    plat::Input_Push_Mouse(QRN_EV_LEFT_UP, x, y);
}
