// Views stored into the print selection from the viewer's real windows on a calculation chain's
// component (the chain window fixture): the print list bound to the fixture's layer list and the
// window hooks installed; a table stored from the table window and a line graphic from the
// line-graphic window, each run on its object with the chosen row of the object's list current
// and stored once by its pass hook through the save sheet (its OK by the Enter key). Shared by
// the viewer's print-view tests and the print-list generator's replay tests.
#pragma once

#include "talmurix/app/tests/tlx_window_fixture.h"
#include "talmurix/app/tlx_linewin.h"
#include "talmurix/app/tlx_printcmd.h"
#include "talmurix/app/tlx_printhooks.h"
#include "talmurix/app/tlx_prlt.h"
#include "talmurix/app/tlx_prltview.h"
#include "talmurix/app/tlx_tableresult.h"
#include "talmurix/app/tlx_tablewin.h"
#include "talmurix/app/tlx_viewdesc.h"
#include "talmurix/present/tlx_keyblock.h"
#include "talmurix/present/tlx_printlistops.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "vemogrft/listtable.h"
#include "vemogrft/xyplotctl.h"

namespace saved_views {

inline bool stored = false;
inline void Store_Table_Once() {
    if (stored || OLIListTable_Row_Count(Table_Window_Control()) == 0) return;
    stored = true;
    plat::Input_Push_Key(13);
    Table_Window_To_Print_Selection();
    Table_Window_End();
}
inline void Store_Line_Graphic_Once() {
    if (stored || XYPlot_Curve_Count(getAssignedXYPlot(Line_Window_Control())) == 0) return;
    stored = true;
    plat::Input_Push_Key(13);
    Line_Window_To_Print_Selection();
    Line_Window_End();
}
// Makes the row current in the list (a row of another list leaves it as it is).
inline void Make_Current(ViewSelectionList* list, const ViewSelectionListRow* row) {
    for (int i = 0; list && row && i < list->count; ++i)
        if (Menu_List_Row(list, i) == row) Menu_List_Set_Current(list, i);
}

}  // namespace saved_views

class PrintViewWindows : public ChainWindow {
protected:
    void SetUp() override {
        ChainWindow::SetUp();
        if (HasFatalFailure()) return;
        Set_Print_List_World(list.get());
        Install_Result_Table_Builders();  // a test before may have taken them out
        Bind_Print_List_Operations();
        Bind_Print_Window_Hooks();
        Close_Print_List();
        Viewer_Frame.windowKind = Window_Graphic;
        Viewer_Frame.layerList = list.get();
    }
    void TearDown() override {
        Table_Window_Pass_Hook = nullptr;
        Line_Window_Pass_Hook = nullptr;
        Set_Print_Window_Hooks(nullptr);
        Set_Print_Path_Reader(nullptr);
        Table_Window_Settings_Writer = Table_Window_Settings_Reader = nullptr;
        Line_Window_Settings_Writer = Line_Window_Settings_Reader = nullptr;
        Set_Print_Menu_Flag(0);
        Close_Print_List();
        Free_Print_View_List();
        Viewer_Frame.layerList = nullptr;  // the fixture's list
        ChainWindow::TearDown();
        if (!work.empty()) std::filesystem::remove_all(work);
    }
    // The group's table (the row of its table list) stored from the table window.
    void Store_Table_View(Geometric* group, const ViewSelectionListRow* row) {
        Viewer_Frame.currentGroup = group;
        saved_views::Make_Current(
            static_cast<ViewSelectionList*>(Call_Group_Callback(group, nullptr, nullptr)), row);
        saved_views::stored = false;
        Table_Window_Pass_Hook = saved_views::Store_Table_Once;
        Script("");
        Open_Table_Window();
        Table_Window_Pass_Hook = nullptr;
        ASSERT_TRUE(saved_views::stored);
        Viewer_Frame.windowKind = Window_Graphic;
    }
    // The object's line graphic (the row of its line-graphic list, none: the current one)
    // stored from the line-graphic window.
    void Store_Line_View(Geometric* object, const ViewSelectionListRow* row = nullptr) {
        Viewer_Frame.currentGroup = object;
        saved_views::Make_Current(static_cast<ViewSelectionList*>(Call_Group_Callback(
                                      object, reinterpret_cast<void*>(intptr_t(3)), nullptr)),
                                  row);
        saved_views::stored = false;
        Line_Window_Pass_Hook = saved_views::Store_Line_Graphic_Once;
        Script("");
        Open_Line_Graphic_Window();
        Line_Window_Pass_Hook = nullptr;
        ASSERT_TRUE(saved_views::stored);
        Viewer_Frame.windowKind = Window_Graphic;
    }
};
