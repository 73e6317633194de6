// Engine run protocol.
#include "vemoextr/results/nwrun.h"

#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/nchweval.h"
#include "vemoextr/results/nwfinal.h"
#include "vemoextr/results/nwlayer.h"
#include "vemoextr/results/nwoutput.h"
#include "vemoextr/results/nwprogress.h"
#include "vemoextr/results/nwtagged.h"
#include "vemoextr/results/vemoextr.h"
#include "vemoextr/results/vemonwfc.h"
#include "vemowin/ui.h"
#include "workfile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

ProgressSheetOptions description{};
bool has_description = false;
bool frame_holds_sheet = false;
bool run_opened_sheet = false;

void Exit_Detail_Finaliser() { Write_Detail_List(); }
void Exit_Control_Finaliser() { Write_Control_Export(); }

bool Any_Id(const Point_Part& p, bool control) {
    const int* ids = control ? p.control_id : p.detail_id;
    if (!ids) return false;
    for (int i = 0; i < p.count; ++i)
        if (ids[i] >= 0) return true;
    return false;
}

// The run list of a part's ids (at most the part's entry count), ordinals from first.
void Build_Index(Engine_Block_Index* index, const Point_Part& p, bool control, int first) {
    Free_Block_Index(index);
    const int* ids = control ? p.control_id : p.detail_id;
    if (!ids) return;
    const int limit = control ? p.control_entries : p.detail_entries;
    std::vector<int> taken;
    for (int i = 0; i < p.count && int(taken.size()) < limit; ++i)
        if (ids[i] >= 0) taken.push_back(ids[i]);
    Build_Block_Index(index, taken.data(), int(taken.size()), first);
}

int Verification_Count(const Nachweisset* set) { return set ? Nachweisset_Get_Count(set) : 0; }

int Accept_Filter(Nachweis* v, void*) {
    Accept_Hook hook = Hook_Table().Accept_Nachweis;
    return hook ? hook(v, 0) : 1;
}

} // namespace

void Init_Engine_Progress(const ProgressSheetOptions* d) {
    if (frame_holds_sheet) return;
    has_description = d != nullptr;
    if (d) description = *d;
    Progress_Open_Sheet(d);
    frame_holds_sheet = true;
}

void Init_Engine_Progress_Default(void) { Init_Engine_Progress(nullptr); }

void Exit_Engine_Progress(void) {
    if (!frame_holds_sheet) return;
    Progress_Close_Sheet();
    frame_holds_sheet = false;
    has_description = false;
    description = ProgressSheetOptions{};
}

int Engine_Chunk_Size(int points, double t, double largest_block, long batch, int* size) {
    const int p = std::max(points, 0);
    double w = t > 0 ? std::floor(largest_block * 0.5 / t) : double(p);
    long s = long(std::max(1.0, std::min(w, std::floor(double(batch) / 2.0))));
    const long n = std::max(1L, (p + s - 1) / s);
    s = std::max(1L, (p + n - 1) / n);
    if (size) *size = int(s);
    return int((p + s - 1) / s);
}

void Begin_Engine_Run(int n) {
    if (!frame_holds_sheet && !run_opened_sheet) {
        Progress_Open_Sheet(has_description ? &description : nullptr);
        run_opened_sheet = true;
    }
    Engine_Run_State& s = Engine_State();
    Progress_Init_Bar(0, 0, double(n) * (Verification_Count(s.nachweisset) + 1));
    Progress_Init_Bar(1, 0, 1);
    Progress_Init_Bar(2, 0, 1);
    Layer_Counters& c = Layer_Counter_State();
    for (int k = 0; k < LAYER_KINDS; ++k) c.run_start[k] = c.current[k];
    const Verification_Point_Table& t = Point_Table();
    static bool detail_registered = false, control_registered = false;
    int base = 0;
    if (Any_Id(t.points, false) || Any_Id(t.nodes, false)) {
        if (!Get_Nwdp_File() && !Open_Nwdp_File(nullptr)) {
            // The detail print of the run cannot be kept: say which file (a text entry; 6998 is
            // the message of a point).
            Write_Verification_Error(0, 1, "Die Datei %s kann nicht geschrieben werden.", Work_Path("NWDP.TMP"));
            s.detail_active = 0;
        } else {
            Build_Index(&s.detail_points, t.points, false, 1);
            Build_Index(&s.detail_nodes, t.nodes, false, 1 + s.detail_points.count);
            base = s.detail_points.count + s.detail_nodes.count;
            s.detail_active = 1;
            if (!detail_registered) detail_registered = std::atexit(Exit_Detail_Finaliser) == 0;
        }
    }
    if (Any_Id(t.points, true) || Any_Id(t.nodes, true)) {
        if (!Get_Nwep_File()) {
            if (!Open_Nwep_File(nullptr)) {
                Write_Verification_Error(0, 1, "Die Datei %s kann nicht geschrieben werden.", Work_Path("NWEP.TMP"));
                s.control_active = 0;
                return;
            }
            // The recorded control blocks name blocks of the control print: a new print starts
            // a new record, else the blocks of an earlier run's (already exported) print would
            // be looked up and copied again.
            s.control_block_count = 0;
        }
        Build_Index(&s.control_points, t.points, true, 1 + base);
        Build_Index(&s.control_nodes, t.nodes, true, 1 + base + s.control_points.count);
        s.control_active = 1;
        if (!control_registered) control_registered = std::atexit(Exit_Control_Finaliser) == 0;
    }
}

void Run_Chunk_Verifications(void) {
    const Extr_Hook_Table& h = Hook_Table();
    Engine_Run_State& s = Engine_State();
    const Point_Part& points = Point_Table().points;
    const Point_Part& nodes = Point_Table().nodes;
    Extr_Result* r = New_Extr_Result(points.window_count, h.Result_Width);
    Layer_Counters& c = Layer_Counter_State();
    for (int k = 0; k < LAYER_KINDS; ++k) c.current[k] = c.run_start[k];
    if (h.Begin_Chunk) h.Begin_Chunk(r);
    const Verification_Point_Table& t = Point_Table();
    if (!(s.detail_flags & 1) && (Any_Id(t.points, false) || Any_Id(t.nodes, false)) &&
        Get_Nwdp_File() && s.detail_active) {
        for (int i = 0; i < points.window_count; ++i) {
            const int id = Get_Point_Number(i);
            if (id < 0) continue;
            Write_Detail_Point_Heading(i);
            if (h.Write_Point_Detail) {
                Open_Nwdp_Block(id, 0, 100);
                h.Write_Point_Detail(i);
            }
            if (h.After_Point_Loadcases) h.After_Point_Loadcases(i);
        }
        for (int n = 0; n < nodes.window_count; ++n) {
            const int id = Get_Node_Number(n);
            if (id < 0) continue;
            Write_Detail_Node_Heading(n);
            if (h.Write_Node_Detail) {
                Open_Nwdp_Block(id, 0, 101);
                h.Write_Node_Detail(n);
            }
            if (h.After_Node_Loadcases) h.After_Node_Loadcases(n);
        }
    }
    if (!(s.control_flags & 1) && (Any_Id(t.points, true) || Any_Id(t.nodes, true)) &&
        Get_Nwep_File() && s.control_active) {
        for (int i = 0; i < points.window_count; ++i) {
            const int id = Get_Control_Point_Number(i);
            if (id < 0) continue;
            if (h.Combine_Point) h.Combine_Point(i);
            else Write_Control_Point_Record(i);
            if (s.control_blocks_enabled) {
                Record_Control_Block(-3, 0, 100, 1);
                Record_Control_Block(id, 0, 100, 0);
            }
            if (h.After_Point_Combination) h.After_Point_Combination(i);
            if (h.Write_Point_Combination) {
                Open_Tagged_Block_Default(id, 0, 100);
                h.Write_Point_Combination(i);
            }
        }
        for (int n = 0; n < nodes.window_count; ++n) {
            const int id = Get_Control_Node_Number(n);
            if (id < 0) continue;
            Write_Control_Node_Record(n);
            if (h.After_Node_Combination) h.After_Node_Combination(n);
            if (h.Write_Node_Combination) {
                Open_Tagged_Block_Default(id, 0, 101);
                h.Write_Node_Combination(n);
            }
        }
    }
    if (!Calc_NachweisGruppe_Result(s.nachweisset, r, -1, Accept_Filter, nullptr)) {
        const char* text = "Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!";
        if (Error_List_Enabled()) Append_Error_List("%s", text);
        else PrintMessage("%s", text);
    }
    if (h.End_Chunk) h.End_Chunk(r);
    else if (r && r->has_data) Write_Engine_Results(r);
    Free_Extr_Result(r);
}

void Finish_Engine_Run(void) {
    Engine_Run_State& s = Engine_State();
    Close_Nwdp_Block();
    if (!(s.detail_flags & 2)) Write_Detail_List();
    if (!(s.control_flags & 2)) Write_Control_Export();
    Point_Table().points.first = 0;
    Point_Table().nodes.first = 0;
    if (!frame_holds_sheet && run_opened_sheet) {
        Progress_Close_Sheet();
        run_opened_sheet = false;
    }
}

int Finish_Detail_Output(void) {
    Close_Nwdp_Block();
    Write_Detail_List();
    return 1;
}

int Finish_Control_Output(void) {
    Write_Control_Export();
    return 1;
}

int Write_Engine_Results_If_Any(Extr_Result* r) {
    if (!r) return 0;
    if (!r->has_data) return 0;
    return Write_Engine_Results(r);
}
