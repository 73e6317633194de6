// Rules of the support and hinge-line check types.
#include "nwsupport.h"
#include "nwsuptab.h"

#include "appresult.h"
#include "loadnchw.h"
#include "nchwdata.h"
#include "nchwinput.h"
#include "nwdetail.h"
#include "nwexport.h"
#include "nwfiles.h"
#include "nwframe.h"
#include "nwmain.h"
#include "nwoutput.h"
#include "nwrun.h"
#include "vemoextr.h"
#include "vemonchw.h"
#include "vemonwfc.h"
#include "workfile.h"

#include <vemolib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const Support_Type_Params kTypes[3] = {
    {3, "sys3.xtr", "lfr3.xtr", "3DETAILPOINTS", 3, 2, 7, 1},
    {4, "sys4.xtr", "lfr4.xtr", "4DETAILPOINTS", 4, 1, 9, 3},
    {6, "sys6.xtr", "lfr6.xtr", "6DETAILPOINTS", 11, 3, 7, 1},
};

// Components shown by plates and walls; line types (3, 6) and point type (4) differ for walls.
const int kPlate[6] = {2, 3, 4, 8, 9, 10};
const int kWallLine[6] = {0, 1, 5, 6, 7, 11};
const int kWallPoint[6] = {0, 2, 4, 6, 8, 10};

bool in(const int* set, int c) {
    for (int i = 0; i < 6; ++i)
        if (set[i] == c) return true;
    return false;
}

} // namespace

int Support_Structure_Of_Kind(int structure_kind) {
    return structure_kind == 1 ? SUPPORT_PLATE : structure_kind == 3 ? SUPPORT_WALL : SUPPORT_SHELL;
}

const Support_Type_Params* Support_Type_Of(int type) {
    for (const Support_Type_Params& t : kTypes)
        if (t.type == type) return &t;
    return nullptr;
}

int Support_Kind_Uses_Collectives(int mode, int kind) {
    if (mode & 1) return 1;
    switch (kind) {
    case 9: case 39: case 49: case 69: case 99: case 998: return 1;
    default: return 0;
    }
}

int Support_Component_Shown(int type, int structure, int component) {
    if (component < 0 || component >= SUPPORT_VALUES) return 0;
    if (structure == SUPPORT_PLATE) return in(kPlate, component);
    if (structure == SUPPORT_WALL) return in(type == 4 ? kWallPoint : kWallLine, component);
    return 1;
}

int Support_Column_Passes(int type, int structure, const float* springs, int component) {
    if (component > 11) return 1;
    if (component < 0 || !Support_Component_Shown(type, structure, component)) return 0;
    if (component < 6) return !(springs[component] < 0.0f);
    const float c = springs[component - 6];
    return !(c == 0.0f || std::isnan(c));
}

int Support_Viewer_Items(int type, int layer_kind, Value_Item* items) {
    if (layer_kind == 6) {
        for (int i = 0; i < 12; ++i) items[i] = {0, i};
        return 12;
    }
    if (layer_kind != 7 && layer_kind != 14 && layer_kind != 15) return 0;
    int n = 0;
    if (type == 4) {
        // displacements of both sides, then the forces of both sides
        for (int block = 0; block < 2; ++block)
            for (int side = 2; side <= 3; ++side)
                for (int i = 6 * block; i < 6 * block + 6; ++i) items[n++] = {side, i};
    } else {
        for (int side = 2; side <= 3; ++side)
            for (int i = 0; i < 12; ++i) items[n++] = {side, i};
    }
    return n;
}

void Support_Position_Text(int type, int structure, char* text, size_t size, int object,
                           const float* record) {
    if (type != 4)
        std::snprintf(text, size, "Lagerlinie %d bei s = %.2f m", object, double(record[0]));
    else if (structure == SUPPORT_PLATE)
        std::snprintf(text, size, "Punkt %d bei X = %.2f m, Y = %.2f m", object,
                      double(record[0]), double(record[1]));
    else if (structure == SUPPORT_WALL)
        std::snprintf(text, size, "Punkt %d bei X = %.2f m, Z = %.2f m", object,
                      double(record[0]), double(record[2]));
    else
        std::snprintf(text, size, "Punkt %d bei X = %.2f m, Y = %.2f m, Z = %.2f m", object,
                      double(record[0]), double(record[1]), double(record[2]));
}

Chunk_Plan Support_Chunk_Plan(double F, long loadcase_terms, long collective_terms, int points,
                              long batch) {
    return Plan_Check_Type_Chunks(F, collective_terms, loadcase_terms, 588, points, batch);
}

int Print_Support_Result_Line(int object, const float* record, int flags, Nachweis* verification,
                              const char* kind, int number) {
    Write_Verification_Error(6998, 1, "%d %s %d %d %.2f %d",
                             verification ? verification->header.id : 0, kind ? kind : "", number,
                             object, record ? double(record[0]) : 0.0, (flags >> 24) & 0xF);
    return 1;
}

void Support_Spring_Text(char* text, size_t size, const char* format, float v) {
    if (v > 0.0f)
        std::snprintf(text, size, format, double(v) * 0.001);
    else
        std::snprintf(text, size, "%s", v < 0.0f ? "fest" : "----");
}

// ---- drivers of the three check types ----

namespace {

// The run records of one check type: result files, value sources, the two per-kind records and
// the callback record they share, and the chunk's row map.
struct Support_Run {
    const Support_Type_Params* params = nullptr;
    int structure = SUPPORT_SHELL;
    Result_File loadcases{}, collectives{};
    Result_Descriptor single_source{}, two_source{};
    Kind_Parameter_Record single{}, two{};
    Nachweis_Callbacks callbacks{};
    Extra_Descriptor kind_row{};
    std::vector<int> row_map;
    int first = 0; // first point of the running chunk
    int points = 0;
};
Support_Run runs[3];
Support_Run* active = nullptr;

int run_index(int type) { return type == 3 ? 0 : type == 4 ? 1 : 2; }

[[noreturn]] void fatal(const char* text) {
    Write_Verification_Error(0, 3, "%s", text);
    std::exit(3); // not reached: a fatal entry ends the program
}
[[noreturn]] void fatal_nachweise() {
    fatal("Fehler beim Lesen der Nachweisinformationen !!!");
}

int position_of(const Result_File& f, int number) {
    if (!f.ids) return 0;
    for (int k = 0; k < f.n_ids; ++k)
        if (f.ids[k] == number) return k + 1;
    return 0;
}

Result_File& file_of(void* user, bool collective) {
    Support_Run& r = *static_cast<Support_Run*>(user);
    return collective ? r.collectives : r.loadcases;
}

int Get_Support_Loadcase_Block(int number, int, void* user, Value_Matrix* view) {
    const Result_File& f = file_of(user, false);
    return Get_Loadcase_Row(number, position_of(f, number), &f, f.win_rows, SUPPORT_VALUES, view);
}
int Get_Support_Collective_Block(int number, int, void* user, Value_Matrix* view) {
    const Result_File& f = file_of(user, true);
    return Get_Loadcase_Row(number, position_of(f, number), &f, f.win_rows, SUPPORT_VALUES, view);
}
int Get_Support_Loadcase_Point_Row(int number, int, int point, void* user, Value_Matrix* view) {
    const Result_File& f = file_of(user, false);
    return Get_Loadcase_Point_Row(number, position_of(f, number), point, &f, f.win_rows,
                                  SUPPORT_VALUES, view);
}
int Get_Support_Collective_Point_Row(int number, int, int point, void* user, Value_Matrix* view) {
    const Result_File& f = file_of(user, true);
    return Get_Loadcase_Point_Row(number, position_of(f, number), point, &f, f.win_rows,
                                  SUPPORT_VALUES, view);
}

Support_Run* run_of(const Nwdata* d) {
    if (!d || !d->param) return active;
    for (Support_Run& r : runs)
        if (d->param == &r.single || d->param == &r.two) return &r;
    return active;
}

int Support_Init_Nachweis(Nwdata* d, Nachweis* v, void* user, int index) {
    const auto init = Default_Nachweis_Callbacks().init_nachweis;
    return init ? init(d, v, user, index) : 1;
}

int Support_Exit_Lastkollektiv(Nwdata* d, Nachweis* v, Lastkollektiv* c, Lastkollektiv_Result* r,
                               void* user, int index) {
    const Support_Run* run = run_of(d);
    StoreExportResult(run ? run->params->export_list_kind : 2, v, c, r);
    const auto exit = Default_Nachweis_Callbacks().exit_lastkollektiv;
    return exit ? exit(d, v, c, r, user, index) : 1;
}

int HingeLine_Exit_Nachweis(Nwdata* d, Nachweis* v, Nachweis_Result* r, void* user, int index) {
    StoreHingeResult(3, v, r);
    const auto exit = Default_Nachweis_Callbacks().exit_nachweis;
    return exit ? exit(d, v, r, user, index) : 1;
}
int HingeLine_Exit_Extremierung(Nwdata* d, Nachweis* v, Extremierung* e, Extremierung_Result* r,
                                void* user, int index) {
    Hinge_Noop_1(3, v);
    const auto exit = Default_Nachweis_Callbacks().exit_extremierung;
    return exit ? exit(d, v, e, r, user, index) : 1;
}
int HingeLine_Exit_LastkollektivGruppe(Nwdata* d, Nachweis* v, Lastkollektivgruppe* g,
                                       LkGruppe_Result* r, void* user, int index) {
    Hinge_Noop_2(3, v);
    const auto exit = Default_Nachweis_Callbacks().exit_gruppe;
    return exit ? exit(d, v, g, r, user, index) : 1;
}

template <int I> Kind_Parameter_Record* kind_map(int kind) {
    Support_Run& r = runs[I];
    return Support_Kind_Uses_Collectives(Frame_Run_Mode(), kind) ? &r.two : &r.single;
}
const Nwdata_Kind_Callback kKindMaps[3] = {kind_map<0>, kind_map<1>, kind_map<2>};

int Begin_Support_Group(Extr_Result* r) {
    return active ? ReadTotalForChunk(r, Frame_Run_Mode(), active->params->type, active->points,
                                      active->first)
                  : 1;
}
int End_Support_Group(Extr_Result* r) {
    return active ? WriteTotalForChunk(r, Frame_Run_Mode(), active->params->type, active->points,
                                       active->first)
                  : 1;
}

int Support_Position_Hook(char* text, int size, int, int, int object, const float* values) {
    if (!active || !values) return 0;
    Support_Position_Text(active->params->type, active->structure, text, size_t(std::max(size, 1)),
                          object, values);
    return 1;
}

void Support_Viewer_Columns(int layer_kind, int, int* count, Value_Item** items) {
    static Value_Item map[24];
    *count = active ? Support_Viewer_Items(active->params->type, layer_kind, map) : 0;
    *items = *count ? map : nullptr;
}

int Support_Result_Hook(int object, const float* values, int flags, void* verification,
                        const char* kind, int number) {
    return Print_Support_Result_Line(object, values, flags, static_cast<Nachweis*>(verification),
                                     kind, number);
}

int Support_Point_Parameters(int, int32_t** header, float** reals, char** name) {
    static int32_t words[1];
    static float values[1];
    static char text[1];
    *header = words;
    *reals = values;
    *name = text;
    return 1;
}

int Support_Pass_Filter(Nachweis* v, int) { return PassFilter(v); }

// The chunk's point count and row map into both per-kind records.
void set_window(Support_Run& r, int first, int count) {
    const Point_Part& p = Point_Table().points;
    r.row_map.assign(size_t(std::max(count, 0)), -1);
    for (int i = 0; i < count; ++i) r.row_map[size_t(i)] = p.number_index[first + i];
    for (Kind_Parameter_Record* k : {&r.single, &r.two}) {
        k->point_count = count;
        k->row_map = count > 0 ? r.row_map.data() : nullptr;
    }
    r.first = first;
}

void Run_Support_Driver(int type) {
    Support_Run& r = runs[run_index(type)];
    r.params = Support_Type_Of(type);
    const Support_Type_Params& p = *r.params;
    active = &r;
    const int mode = Frame_Run_Mode();

    // 1. The memory at hand for the chunk buffers.
    const double F = double(std::max<int64_t>(Pool_Max_Block(8), 0));

    // 2. The hook slots of the result engine.
    Extr_Hook_Table& h = Hook_Table();
    const Chunk_Hooks_Saved saved_hooks = Save_Chunk_Hooks();
    const int saved_detail = Engine_State().detail_flags;
    h.Result_Width = 0;
    h.Point_Value_Count = p.values_per_point;
    h.Detail_Coord_Count = p.detail_coords;
    h.Node_Value_Count = 0;
    h.Node_Coord_Print = 0;
    h.Begin_Chunk = Begin_Support_Group;
    h.End_Chunk = End_Support_Group;
    h.Point_Position_Text = Support_Position_Hook;
    h.Viewer_Point_Items = Support_Viewer_Columns;
    h.Extremierung_Name = nullptr;
    h.Summary_All = nullptr;
    h.Summary = nullptr;
    h.Combination_Table = nullptr;
    h.Nachweis_Block = nullptr;
    h.Combination_Prefix = Begin_Support_Combination_Table;
    h.Extremierung_Heading = Print_Support_Combination_Extremes;
    h.After_Point_Loadcases = Print_Support_Loadcase_Results;
    h.Write_Point_Detail = Print_Support_Data;
    h.Viewer_Layer_Kind = Layer_Code_Hook;
    h.Accept_Nachweis = Support_Pass_Filter;
    h.Report_Point_Message = Support_Result_Hook;
    h.Read_Point_Parameters = Support_Point_Parameters;

    // 3. The check points of the type.
    FILE* sys = Fopen_Work(p.system_file, "rb");
    if (!sys) fatal_nachweise();
    const int read = Read_System_Data(sys);
    std::fclose(sys);
    if (!read) fatal_nachweise();
    const Point_Part& pts = Point_Table().points;
    r.points = pts.count;

    // 4. The per-kind records over the tables just read; the callback record.
    r.single_source = Result_Descriptor{SUPPORT_VALUES, Get_Support_Loadcase_Block, nullptr,
                                        nullptr, Get_Support_Loadcase_Point_Row, nullptr, nullptr,
                                        &r};
    r.two_source = Result_Descriptor{SUPPORT_VALUES, Get_Support_Loadcase_Block,
                                     Get_Support_Collective_Block, nullptr,
                                     Get_Support_Loadcase_Point_Row,
                                     Get_Support_Collective_Point_Row, nullptr, &r};
    r.callbacks = Default_Nachweis_Callbacks();
    r.callbacks.init_nachweis = Support_Init_Nachweis;
    r.callbacks.exit_lastkollektiv = Support_Exit_Lastkollektiv;
    r.callbacks.user = nullptr;
    if (type == 6) {
        r.callbacks.exit_extremierung = HingeLine_Exit_Extremierung;
        r.callbacks.exit_gruppe = HingeLine_Exit_LastkollektivGruppe;
        r.callbacks.exit_nachweis = HingeLine_Exit_Nachweis;
    }
    r.kind_row = Extra_Descriptor{0, nullptr, Print_Support_Extremisation_Row,
                                  Print_Support_Collective_Row, Support_No_Extremes_Merge,
                                  nullptr, nullptr, nullptr};
    for (Kind_Parameter_Record* k : {&r.single, &r.two}) {
        *k = Kind_Parameter_Record{};
        k->object_count = pts.number_count;
        k->object_numbers = pts.numbers;
        k->extra = &r.kind_row;
        k->callbacks = &r.callbacks;
    }
    r.single.get_result = &r.single_source;
    r.two.get_result = &r.two_source;

    // 5. The verifications of the type's objects.
    Nachweisset* set = nullptr;
    Lastmodell* model = Lastmodell_Get_Current();
    {
        FILE* in = Fopen_Work("XXUV.EIN", "r");
        if (!in) fatal_nachweise();
        const int kinds[1] = {p.object_kind};
        const int pass = Run_Mode_Pass(mode);
        Nachweis_Accept_Callback filter =
            pass == 1 ? KindFilterFirstPass : pass == 2 ? KindFilterSecondPass : nullptr;
        const int ok = Read_Nachweise_Block(in, model, &set, kKindMaps[run_index(type)], nullptr,
                                            kinds, 1, 1, filter, nullptr);
        std::fclose(in);
        if (!ok) fatal_nachweise();
    }
    Engine_State().nachweisset = set;
    Engine_State().lastmodell = model;

    // 6. Detail points of the selection file.
    {
        Detail_Record point_default{};
        point_default.w[0] = -1;
        for (int i = 1; i <= 8; ++i) point_default.w[i] = 1;
        for (int i = 10; i <= 13; ++i) point_default.w[i] = 1;
        point_default.w[14] = 2;
        point_default.w[15] = 1;
        Detail_Point_Default() = point_default;
        if (FILE* qz = Fopen_Work("XXQZ.EIN", "r")) {
            Read_Detail_Points_Section(qz, p.detail_section, &point_default, nullptr);
            std::fclose(qz);
        } else {
            Clear_Detail_Tables();
        }
    }

    // 7. No state values per point.
    ReadStateBlock(mode, r.points, 0, 0);

    // 8. The result files.
    if (!Open_Result_File(p.loadcase_file, &r.loadcases) ||
        !Open_Result_File(Collective_File_Name(mode, type), &r.collectives)) {
        Report_Loadcase_Read_Error(0);
        std::exit(3);
    }

    Support_Tables_Begin(type, r.structure, &r.loadcases);

    // 9. The exported objects of the type.
    PrepareExport(p.export_list_kind);

    // 10. Chunks.
    const long lf_terms = long(r.loadcases.n_all_ids) * r.loadcases.n_values;
    const long lk_terms = long(r.collectives.n_all_ids) * r.collectives.n_values;
    const Chunk_Plan plan =
        Support_Chunk_Plan(F, lf_terms, lk_terms, r.points, Calc_Batch_Size(set, 12, 0));
    Begin_Engine_Run(plan.count);

    // 11. The chunks in order.
    int first = 0;
    for (; first < r.points; first += plan.size) {
        const int n = std::min(plan.size, r.points - first);
        Set_Engine_Window(first, n);
        set_window(r, first, n);
        if ((r.loadcases.file &&
             !Read_Result_Block(SUPPORT_VALUES, first, n, &r.loadcases, nullptr)) ||
            (r.collectives.file &&
             !Read_Result_Block(SUPPORT_VALUES, first, n, &r.collectives, nullptr))) {
            Report_Loadcase_Read_Error(0);
            std::exit(3);
        }
        Run_Chunk_Verifications();
    }

    // 12. The end of the run.
    Set_Engine_Window(std::max(first, r.points), 0);
    set_window(r, 0, 0);
    Close_Result_File(&r.loadcases);
    Close_Result_File(&r.collectives);
    Support_Tables_End();
    WriteStateBlock(mode, 0);
    Finish_Engine_Run();
    Engine_State().detail_flags = saved_detail;
    Restore_Chunk_Hooks(saved_hooks);
    Engine_State().nachweisset = nullptr;
    Engine_State().lastmodell = nullptr;
    Free_Nachweisset_Nwdata(&set);
    active = nullptr;
}

void Support_Entry(int type, int structure, int mode) {
    runs[run_index(type)].structure = structure;
    void (*driver)(void) = type == 3   ? CheckTypeDriver_LineSupport
                           : type == 4 ? CheckTypeDriver_PointSupport
                                       : CheckTypeDriver_HingeLine;
    Run_Check_Type_Frame(mode, 7, driver);
    runs[run_index(type)].structure = SUPPORT_SHELL;
}

} // namespace

void CheckTypeDriver_LineSupport(void) { Run_Support_Driver(3); }
void CheckTypeDriver_PointSupport(void) { Run_Support_Driver(4); }
void CheckTypeDriver_HingeLine(void) { Run_Support_Driver(6); }

void CheckTypeEntry_LineSupport_Shell(int mode) { Support_Entry(3, SUPPORT_SHELL, mode); }
void CheckTypeEntry_LineSupport_Plate(int mode) { Support_Entry(3, SUPPORT_PLATE, mode); }
void CheckTypeEntry_LineSupport_Wall(int mode) { Support_Entry(3, SUPPORT_WALL, mode); }
void CheckTypeEntry_PointSupport_Shell(int mode) { Support_Entry(4, SUPPORT_SHELL, mode); }
void CheckTypeEntry_PointSupport_Plate(int mode) { Support_Entry(4, SUPPORT_PLATE, mode); }
void CheckTypeEntry_PointSupport_Wall(int mode) { Support_Entry(4, SUPPORT_WALL, mode); }
void CheckTypeEntry_HingeLine_Shell(int mode) { Support_Entry(6, SUPPORT_SHELL, mode); }
void CheckTypeEntry_HingeLine_Plate(int mode) { Support_Entry(6, SUPPORT_PLATE, mode); }
void CheckTypeEntry_HingeLine_Wall(int mode) { Support_Entry(6, SUPPORT_WALL, mode); }

Kind_Parameter_Record* Map_Support_Kind_To_Nwdata(int kind) { return kind_map<0>(kind); }
