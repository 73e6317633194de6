// Rules of the support and hinge-line check types.
#include "nwsupport.h"
#include "nwsuptab.h"

#include "vemoextr/results/appresult.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/nchwinput.h"
#include "vemoextr/results/nwdetail.h"
#include "nwdriver.h"
#include "nwexport.h"
#include "nwfiles.h"
#include "nwframe.h"
#include "nwmain.h"
#include "vemoextr/results/nwoutput.h"
#include "vemoextr/results/nwrun.h"
#include "vemoextr/results/vemoextr.h"
#include "vemoextr/loads/vemonchw.h"
#include "vemoextr/results/vemonwfc.h"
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
    Check_Type_Results results{};
    Result_Descriptor sources[2]{};
    Kind_Parameter_Record records[2]{}; // single-file, two-file
    Nachweis_Callbacks callbacks{};
    Extra_Descriptor kind_row{};
    Check_Window window{};
    int points = 0;
};
Support_Run runs[3];
Support_Run* active = nullptr;

int run_index(int type) { return type == 3 ? 0 : type == 4 ? 1 : 2; }

Support_Run* run_of(const Nwdata* d) {
    if (!d || !d->param) return active;
    for (Support_Run& r : runs)
        if (d->param == &r.records[0] || d->param == &r.records[1]) return &r;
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
    return Support_Kind_Uses_Collectives(Frame_Run_Mode(), kind) ? &r.records[1] : &r.records[0];
}
const Nwdata_Kind_Callback kKindMaps[3] = {kind_map<0>, kind_map<1>, kind_map<2>};

int Begin_Support_Group(Extr_Result* r) {
    return active ? ReadTotalForChunk(r, Frame_Run_Mode(), active->params->type, active->points,
                                      active->window.first)
                  : 1;
}
int End_Support_Group(Extr_Result* r) {
    return active ? WriteTotalForChunk(r, Frame_Run_Mode(), active->params->type, active->points,
                                       active->window.first)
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
    Set_Check_Type_Hooks(p.values_per_point, p.detail_coords);
    h.Begin_Chunk = Begin_Support_Group;
    h.End_Chunk = End_Support_Group;
    h.Point_Position_Text = Support_Position_Hook;
    h.Viewer_Point_Items = Support_Viewer_Columns;
    h.Combination_Prefix = Begin_Support_Combination_Table;
    h.Extremierung_Heading = Print_Support_Combination_Extremes;
    h.After_Point_Loadcases = Print_Support_Loadcase_Results;
    h.Write_Point_Detail = Print_Support_Data;
    h.Report_Point_Message = Support_Result_Hook;

    // 3. The check points of the type.
    Read_Check_System_File(p.system_file);
    const Point_Part& pts = Point_Table().points;
    r.points = pts.count;

    // 4. The per-kind records over the tables just read; the callback record.
    r.results.width = SUPPORT_VALUES;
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
    Init_Check_Records(&r.results, &r.window, r.records, r.sources, &r.kind_row, &r.callbacks);

    // 5. The verifications of the type's objects.
    const int kinds[1] = {p.object_kind};
    Nachweisset* set = Read_Check_Verifications(mode, kinds, 1, kKindMaps[run_index(type)]);

    // 6. Detail points of the selection file.
    Read_Check_Detail_Points(p.detail_section, 15);

    // 7. No state values per point.
    ReadStateBlock(mode, r.points, 0, 0);

    // 8. The result files.
    Open_Check_Results(&r.results, p.loadcase_file, type, mode);
    Support_Tables_Begin(type, r.structure, &r.results.loadcases);

    // 9. The exported objects of the type.
    PrepareExport(p.export_list_kind);

    // 10., 11. The chunks.
    const Result_File& lf = r.results.loadcases;
    const Result_File& lk = r.results.collectives;
    const Chunk_Plan plan = Support_Chunk_Plan(F, long(lf.n_all_ids) * lf.n_values,
                                               long(lk.n_all_ids) * lk.n_values, r.points,
                                               Calc_Batch_Size(set, SUPPORT_VALUES, 0));
    Run_Check_Chunks(&r.results, &r.window, r.points, plan);

    // 12. The end of the run.
    Support_Tables_End();
    WriteStateBlock(mode, 0);
    Finish_Check_Run(&set, saved_detail, saved_hooks);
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
