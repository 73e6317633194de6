// System check type.
#include "nwsystem.h"

#include "vemoextr/results/appresult.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/nchwinput.h"
#include "vemoextr/results/nwdetail.h"
#include "nwdriver.h"
#include "nwfiles.h"
#include "nwframe.h"
#include "nwmain.h"
#include "vemoextr/results/nwoutput.h"
#include "vemoextr/results/nwprogress.h"
#include "vemoextr/results/nwrun.h"
#include "nwsupport.h"
#include "vemoextr/results/vemoextr.h"
#include "vemoextr/loads/vemonchw.h"
#include "vemoextr/results/vemonwfc.h"
#include "workfile.h"

#include <vemolib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The hooks below receive no run object, so the driver leaves what they need here: the group hooks
// read points and window.first, and System_Kind_Map hands out addresses inside records. Only one
// run at a time can therefore use it.
struct System_Run {
    Check_Type_Results results{};
    Result_Descriptor sources[2]{};
    Kind_Parameter_Record records[2]{}; // ordinary, collective
    Nachweis_Callbacks callbacks{};
    Extra_Descriptor kind_row{};
    Check_Window window{};
    int points = 0;
} sys;

// Asks for the default callbacks anew rather than going through sys.callbacks, whose init_nachweis
// the driver has replaced with this very function; a call through it would recurse without end.
// Without a default initialiser the answer is 1.
int System_Init_Nachweis(Nwdata* d, Nachweis* v, void* user, int index) {
    const auto init = Default_Nachweis_Callbacks().init_nachweis;
    return init ? init(d, v, user, index) : 1;
}

// Kind row: nothing per extremisation; a collective only advances the progress of the points.
int System_No_Side(Nwdata*, int, int, int, double*, double*, void*, Source_Cell*) { return 0; }
int System_Collective_Row(Nwdata*, int, double*, double*, Lastkollektiv*, Source_Cell*) {
    Progress_Step_Point();
    return 0;
}
int System_No_Merge(int, Nwdata*, int, double*, double*, Source_Cell*, Extr_Source_Table*) {
    return 0;
}

int Begin_System_Group(Extr_Result* r) {
    return ReadTotalForChunk(r, Frame_Run_Mode(), 5, sys.points, sys.window.first);
}
// Mirrors Begin_System_Group argument for argument, so the totals of a chunk are written under the
// same type number, point count and window start as they were read.
int End_System_Group(Extr_Result* r) {
    return WriteTotalForChunk(r, Frame_Run_Mode(), 5, sys.points, sys.window.first);
}

void System_Viewer_Columns(int layer_kind, int, int* count, Value_Item** items) {
    // Static because the caller receives a pointer to it that must stay valid after the return.
    // The 18 entries match the largest count System_Viewer_Items gives, and the next call
    // overwrites them.
    static Value_Item map[18];
    *count = System_Viewer_Items(layer_kind, map);
    *items = *count ? map : nullptr;
}

int System_Result_Hook(int object, const float* values, int flags, void* verification,
                       const char* kind, int number) {
    return System_Result_Line(object, values, flags, static_cast<Nachweis*>(verification), kind,
                              number);
}

void System_Entry(int mode) { Run_Check_Type_Frame(mode, 1, CheckTypeDriver_System); }

} // namespace

Kind_Parameter_Record* System_Kind_Map(int kind) {
    return Support_Kind_Uses_Collectives(Frame_Run_Mode(), kind) ? &sys.records[1] : &sys.records[0];
}

int System_Viewer_Items(int layer_kind, Value_Item* items) {
    // Walks the nine values as a 3 by 3 block, column by column: position i takes value 3 * (i %
    // 3) + i / 3, so i = 5 gives 3 * 2 + 1 = 7.
    static const int order[9] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
    if (layer_kind == 6) {
        for (int i = 0; i < 9; ++i) items[i] = {0, order[i]};
        return 9;
    }
    if (layer_kind != 7 && layer_kind != 14 && layer_kind != 15) return 0;
    // Two runs of nine in the same order, the first marked 2 and the second 3: i = 1 fills
    // items[1] with {2, 3} and items[10] with {3, 3}. The caller's array must hold 18 entries.
    for (int i = 0; i < 9; ++i) {
        items[i] = {2, order[i]};
        items[9 + i] = {3, order[i]};
    }
    return 18;
}

int System_Result_Line(int object, const float* record, int flags, Nachweis* verification,
                       const char* kind, int number) {
    return Print_Support_Result_Line(object, record, flags, verification, kind, number);
}

void CheckTypeEntry_System_Shell(int mode) { System_Entry(mode); }
void CheckTypeEntry_System_Plate(int mode) { System_Entry(mode); }
void CheckTypeEntry_System_Wall(int mode) { System_Entry(mode); }

void CheckTypeDriver_System(void) {
    const int mode = Frame_Run_Mode();
    const double F = double(std::max<int64_t>(Pool_Max_Block(8), 0));

    Extr_Hook_Table& h = Hook_Table();
    // Taken before Set_Check_Type_Hooks and the assignments below change the table, as is the
    // detail flag word; both copies go to Finish_Check_Run at the end.
    const Chunk_Hooks_Saved saved_hooks = Save_Chunk_Hooks();
    const int saved_detail = Engine_State().detail_flags;
    Set_Check_Type_Hooks(0, 0);
    h.Begin_Chunk = Begin_System_Group;
    h.End_Chunk = End_System_Group;
    h.Point_Position_Text = nullptr;
    h.Viewer_Point_Items = System_Viewer_Columns;
    h.Combination_Prefix = nullptr;
    h.Extremierung_Heading = nullptr;
    h.After_Point_Loadcases = nullptr;
    h.Write_Point_Detail = nullptr;
    h.Report_Point_Message = System_Result_Hook;

    // The point count must be in sys.points before the state block, the chunk plan and the group
    // hooks use it, so the system file is read first.
    Read_Check_System_File("sys5.xtr");
    const Point_Part& pts = Point_Table().points;
    sys.points = pts.count;

    sys.results.width = SYSTEM_VALUES;
    sys.kind_row = Extra_Descriptor{0, nullptr, System_No_Side, System_Collective_Row,
                                    System_No_Merge, nullptr, nullptr, nullptr};
    // A copy of the defaults with one entry exchanged. It and kind_row are filled before
    // Init_Check_Records, which is given their addresses.
    sys.callbacks = Default_Nachweis_Callbacks();
    sys.callbacks.init_nachweis = System_Init_Nachweis;
    Init_Check_Records(&sys.results, &sys.window, sys.records, sys.sources, &sys.kind_row,
                       &sys.callbacks);

    const int kinds[1] = {9999};
    Nachweisset* set = Read_Check_Verifications(mode, kinds, 1, System_Kind_Map);
    Clear_Detail_Tables();
    ReadStateBlock(mode, sys.points, 0, 0);

    Open_Check_Results(&sys.results, "lfr5.xtr", 5, mode);
    const Result_File& lf = sys.results.loadcases;
    const Result_File& lk = sys.results.collectives;
    // Needs the result files open, since both sizes are ids times values from their descriptors:
    // 100 ids of 9 values count as 900.
    const Chunk_Plan plan = Plan_Check_Type_Chunks(F, long(lk.n_all_ids) * lk.n_values,
                                                   long(lf.n_all_ids) * lf.n_values, 333,
                                                   sys.points,
                                                   Calc_Batch_Size(set, SYSTEM_VALUES, 0));
    Run_Check_Chunks(&sys.results, &sys.window, sys.points, plan);
    WriteStateBlock(mode, 0);
    Finish_Check_Run(&set, saved_detail, saved_hooks);
}
