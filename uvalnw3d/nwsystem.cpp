// System check type.
#include "nwsystem.h"

#include "appresult.h"
#include "loadnchw.h"
#include "nchwdata.h"
#include "nchwinput.h"
#include "nwdetail.h"
#include "nwfiles.h"
#include "nwframe.h"
#include "nwmain.h"
#include "nwoutput.h"
#include "nwprogress.h"
#include "nwrun.h"
#include "nwsupport.h"
#include "vemoextr.h"
#include "vemonchw.h"
#include "vemonwfc.h"
#include "workfile.h"

#include <vemolib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct System_Run {
    Result_File loadcases{}, collectives{};
    Result_Descriptor ordinary_source{}, collective_source{};
    Kind_Parameter_Record ordinary{}, collective{};
    Nachweis_Callbacks callbacks{};
    Extra_Descriptor kind_row{};
    std::vector<int> row_map;
    int first = 0, points = 0;
} sys;

[[noreturn]] void fatal_nachweise() {
    Write_Verification_Error(0, 3, "Fehler beim Lesen der Nachweisinformationen !!!");
    std::exit(3); // not reached: a fatal entry ends the program
}

int position_of(const Result_File& f, int number) {
    if (!f.ids) return 0;
    for (int k = 0; k < f.n_ids; ++k)
        if (f.ids[k] == number) return k + 1;
    return 0;
}
int get_block(const Result_File& f, int number, Value_Matrix* view) {
    return Get_Loadcase_Row(number, position_of(f, number), &f, f.win_rows, SYSTEM_VALUES, view);
}
int get_row(const Result_File& f, int number, int point, Value_Matrix* view) {
    return Get_Loadcase_Point_Row(number, position_of(f, number), point, &f, f.win_rows,
                                  SYSTEM_VALUES, view);
}
int Get_System_Loadcase_Block(int number, int, void*, Value_Matrix* view) {
    return get_block(sys.loadcases, number, view);
}
int Get_System_Collective_Block(int number, int, void*, Value_Matrix* view) {
    return get_block(sys.collectives, number, view);
}
int Get_System_Loadcase_Row(int number, int, int point, void*, Value_Matrix* view) {
    return get_row(sys.loadcases, number, point, view);
}
int Get_System_Collective_Row(int number, int, int point, void*, Value_Matrix* view) {
    return get_row(sys.collectives, number, point, view);
}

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
    return ReadTotalForChunk(r, Frame_Run_Mode(), 5, sys.points, sys.first);
}
int End_System_Group(Extr_Result* r) {
    return WriteTotalForChunk(r, Frame_Run_Mode(), 5, sys.points, sys.first);
}

void System_Viewer_Columns(int layer_kind, int, int* count, Value_Item** items) {
    static Value_Item map[18];
    *count = System_Viewer_Items(layer_kind, map);
    *items = *count ? map : nullptr;
}

int System_Result_Hook(int object, const float* values, int flags, void* verification,
                       const char* kind, int number) {
    return System_Result_Line(object, values, flags, static_cast<Nachweis*>(verification), kind,
                              number);
}

int System_Point_Parameters(int, int32_t** header, float** reals, char** name) {
    static int32_t words[1];
    static float values[1];
    static char text[1];
    *header = words;
    *reals = values;
    *name = text;
    return 1;
}

int System_Pass_Filter(Nachweis* v, int) { return PassFilter(v); }

void set_window(int first, int count) {
    const Point_Part& p = Point_Table().points;
    sys.row_map.assign(size_t(std::max(count, 0)), -1);
    for (int i = 0; i < count; ++i) sys.row_map[size_t(i)] = p.number_index[first + i];
    for (Kind_Parameter_Record* k : {&sys.ordinary, &sys.collective}) {
        k->point_count = count;
        k->row_map = count > 0 ? sys.row_map.data() : nullptr;
    }
    sys.first = first;
}

void System_Entry(int mode) { Run_Check_Type_Frame(mode, 1, CheckTypeDriver_System); }

} // namespace

Kind_Parameter_Record* System_Kind_Map(int kind) {
    return Support_Kind_Uses_Collectives(Frame_Run_Mode(), kind) ? &sys.collective : &sys.ordinary;
}

int System_Viewer_Items(int layer_kind, Value_Item* items) {
    static const int order[9] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
    if (layer_kind == 6) {
        for (int i = 0; i < 9; ++i) items[i] = {0, order[i]};
        return 9;
    }
    if (layer_kind != 7 && layer_kind != 14 && layer_kind != 15) return 0;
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
    const Chunk_Hooks_Saved saved_hooks = Save_Chunk_Hooks();
    const int saved_detail = Engine_State().detail_flags;
    h.Result_Width = 0;
    h.Point_Value_Count = 0;
    h.Detail_Coord_Count = 0;
    h.Node_Value_Count = 0;
    h.Node_Coord_Print = 0;
    h.Begin_Chunk = Begin_System_Group;
    h.End_Chunk = End_System_Group;
    h.Point_Position_Text = nullptr;
    h.Viewer_Point_Items = System_Viewer_Columns;
    h.Extremierung_Name = nullptr;
    h.Summary_All = nullptr;
    h.Summary = nullptr;
    h.Combination_Table = nullptr;
    h.Combination_Prefix = nullptr;
    h.Nachweis_Block = nullptr;
    h.Extremierung_Heading = nullptr;
    h.After_Point_Loadcases = nullptr;
    h.Write_Point_Detail = nullptr;
    h.Viewer_Layer_Kind = Layer_Code_Hook;
    h.Accept_Nachweis = System_Pass_Filter;
    h.Report_Point_Message = System_Result_Hook;
    h.Read_Point_Parameters = System_Point_Parameters;

    FILE* f = Fopen_Work("sys5.xtr", "rb");
    if (!f) fatal_nachweise();
    const int read = Read_System_Data(f);
    std::fclose(f);
    if (!read) fatal_nachweise();
    const Point_Part& pts = Point_Table().points;
    sys.points = pts.count;

    sys.ordinary_source = Result_Descriptor{SYSTEM_VALUES, Get_System_Loadcase_Block, nullptr,
                                            nullptr, Get_System_Loadcase_Row, nullptr, nullptr,
                                            nullptr};
    sys.collective_source = Result_Descriptor{SYSTEM_VALUES, Get_System_Loadcase_Block,
                                              Get_System_Collective_Block, nullptr,
                                              Get_System_Loadcase_Row, Get_System_Collective_Row,
                                              nullptr, nullptr};
    sys.kind_row = Extra_Descriptor{0, nullptr, System_No_Side, System_Collective_Row,
                                    System_No_Merge, nullptr, nullptr, nullptr};
    sys.callbacks = Default_Nachweis_Callbacks();
    sys.callbacks.init_nachweis = System_Init_Nachweis;
    for (Kind_Parameter_Record* k : {&sys.ordinary, &sys.collective}) {
        *k = Kind_Parameter_Record{};
        k->object_count = pts.number_count;
        k->object_numbers = pts.numbers;
        k->extra = &sys.kind_row;
        k->callbacks = &sys.callbacks;
    }
    sys.ordinary.get_result = &sys.ordinary_source;
    sys.collective.get_result = &sys.collective_source;

    Nachweisset* set = nullptr;
    Lastmodell* model = Lastmodell_Get_Current();
    {
        FILE* in = Fopen_Work("XXUV.EIN", "r");
        if (!in) fatal_nachweise();
        const int kinds[1] = {9999};
        const int pass = Run_Mode_Pass(mode);
        Nachweis_Accept_Callback filter =
            pass == 1 ? KindFilterFirstPass : pass == 2 ? KindFilterSecondPass : nullptr;
        const int ok = Read_Nachweise_Block(in, model, &set, System_Kind_Map, nullptr, kinds, 1, 1,
                                            filter, nullptr);
        std::fclose(in);
        if (!ok) fatal_nachweise();
    }
    Engine_State().nachweisset = set;
    Engine_State().lastmodell = model;
    Clear_Detail_Tables();
    ReadStateBlock(mode, sys.points, 0, 0);

    if (!Open_Result_File("lfr5.xtr", &sys.loadcases) ||
        !Open_Result_File(Collective_File_Name(mode, 5), &sys.collectives)) {
        Report_Loadcase_Read_Error(0);
        std::exit(3);
    }
    const long lf_terms = long(sys.loadcases.n_all_ids) * sys.loadcases.n_values;
    const long lk_terms = long(sys.collectives.n_all_ids) * sys.collectives.n_values;
    const Chunk_Plan plan = Plan_Check_Type_Chunks(F, lk_terms, lf_terms, 333, sys.points,
                                                   Calc_Batch_Size(set, SYSTEM_VALUES, 0));
    Begin_Engine_Run(plan.count);
    int first = 0;
    for (; first < sys.points; first += plan.size) {
        const int n = std::min(plan.size, sys.points - first);
        Set_Engine_Window(first, n);
        set_window(first, n);
        if ((sys.loadcases.file &&
             !Read_Result_Block(SYSTEM_VALUES, first, n, &sys.loadcases, nullptr)) ||
            (sys.collectives.file &&
             !Read_Result_Block(SYSTEM_VALUES, first, n, &sys.collectives, nullptr))) {
            Report_Loadcase_Read_Error(0);
            std::exit(3);
        }
        Run_Chunk_Verifications();
    }
    Set_Engine_Window(std::max(first, sys.points), 0);
    set_window(0, 0);
    Close_Result_File(&sys.loadcases);
    Close_Result_File(&sys.collectives);
    WriteStateBlock(mode, 0);
    Finish_Engine_Run();
    Engine_State().detail_flags = saved_detail;
    Restore_Chunk_Hooks(saved_hooks);
    Engine_State().nachweisset = nullptr;
    Engine_State().lastmodell = nullptr;
    Free_Nachweisset_Nwdata(&set);
}
