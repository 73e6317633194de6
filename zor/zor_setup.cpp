// The batch result set-up.
#include "zor/zor_setup.h"

#include <string>

#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/shell/tlx_viewersetup.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/shell/tlx_partsystem.h"
#include "talmurix/shell/tlx_pointvalues.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "zor/zor_filters.h"
#include "zor/zor_hooks.h"
#include "zor/zor_jobfile.h"
#include "zor/zor_main.h"
#include "zor/zor_rows.h"

namespace {

// The line tables keep a member when the tree filter does not refuse it (0: chosen, 2: a
// group whose members are asked in turn).
bool Tree_Member_Filter(Geometric* member, intptr_t scope) {
    return Object_Tree_Filter(member, reinterpret_cast<void*>(scope)) != 1;
}

void Install(Batch_Print_Hook hook) {
    // The lookup rows resolve against the registry once per run; a row that finds no entry is
    // reported (its table items print nothing).
    static bool checked = false;
    if (!checked) {
        checked = true;
        for (const std::string& problem : Check_Entry_Tables())
            Report_Run_Failure("Drucktabelle ohne Eintrag: %s", problem.c_str());
    }
    Batch_Print_Slot = hook;
    Result_Kind_Slot = Result_Kind_Of_Code;
    Zor_Layer_Change_Slot = Batch_Layer_Change;
    Layer_Change_Hook = Batch_Layer_Change;
    Point_Interpolation_Slot = Interpolate_Point_Values;
    Part_System_Slot = Draw_Part_System;
}

// The viewer's set-up opens plates in their first plane; the batch leaves the plane list.
void Keep_Plane_Choice(void (*setup)(GeoGroup*), GeoGroup* world) {
    ViewSelectionList* planes = View_Planes_List();
    const int32_t current = planes ? Menu_List_Current_Index(planes) : -1;
    setup(world);
    if (planes && Menu_List_Current_Index(planes) != current) planes->current = current;
}

}  // namespace

void Setup_Batch_Results_1(GeoGroup* world) {
    Keep_Plane_Choice(Setup_Shell_Viewer, world);
    Install(Batch_Print_Hook_Shell);
}

void Setup_Batch_Results_2(GeoGroup* world) {
    Keep_Plane_Choice(Setup_Plate_Viewer, world);
    Install(Batch_Print_Hook_Plate);
}

void Setup_Batch_Results_3(GeoGroup* world) {
    Setup_Membrane_Viewer(world);
    Install(Batch_Print_Hook_Membrane);
}

void Init_Batch_Setups() {
    Shell_Viewer_Setups[0] = Setup_Batch_Results_1;
    Shell_Viewer_Setups[1] = Setup_Batch_Results_2;
    Shell_Viewer_Setups[2] = Setup_Batch_Results_3;
    Zor_Layer_Change_Slot = Batch_Layer_Change;
}

FEViewLayer* Batch_Layer_Change(FEViewLayer* oldLayer, FEViewLayer* newLayer) {
    FEViewLayer* current = Change_Current_Layer(oldLayer, newLayer);
    if (Line_Table_Props && !Line_Table_Props->memberFilter) {
        Line_Table_Props->memberFilter = Tree_Member_Filter;
        Line_Table_Props->userData = reinterpret_cast<intptr_t>(&Print_Scope);
    }
    return current;
}
