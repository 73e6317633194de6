// The tabular editor of the frame's load pictures at size: 2 000 beams of 1 m, each loaded
// with a constant load in 10 load cases, so that the table of the constant loads holds 20 000
// rows; measured are the building of the table from the model and the transfer of its rows
// back into freshly freed beam loads; and the same for 20 000 rows of the imperfection page.
// The target is under 0.5 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/btnkwint2/edtyped.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/frame/kwframeloadtab.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

constexpr int Beams = 2000, Cases = 10, Rows = Beams * Cases;

// Sets up what both benchmarks need and takes it down again: a scratch folder with the environment
// pointing at it, ten load cases, a chain of 2 000 beams, and the sheet with the view area in
// which the tables are built.
struct Model {
    std::string dir;
    int area = -1;
    Model() {
        dir = std::filesystem::temp_directory_path().string() + "/kwframeloadtab_bench";
        std::filesystem::remove_all(dir);
        // The empty entry comes first because create_directory makes no parent folders: the
        // scratch folder must exist before its subfolders.
        for (const char* sub : {"", "/data", "/exec", "/temp"})
            std::filesystem::create_directory(dir + sub);
        setenv("VEMO_HEADLESS", "1", 1);
        setenv("DATA", (dir + "/data").c_str(), 1);
        setenv("EXEC", (dir + "/exec").c_str(), 1);
        setenv("TEMP", (dir + "/temp").c_str(), 1);
        setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
        setenv("VEMO_APPNR", "220", 1);
        std::filesystem::current_path(dir);
        Init_Grafik_Mode();
        Set_Component_Identifier("FRAM");
        Check_QRN_Environment();
        Set_Problem_Class();
        Init_Points();
        Init_Line_List();
        Init_Frame_Beam_Loads();
        Init_Imperfection_List();
        Set_View_Mode(0);
        Einw_Free_Lists();
        for (int k = 1; k <= Cases; ++k) {
            EditorLastfall* l = Einw_New_Lastfall();
            l->number = k;
            // The id, not the number, goes into the key of the beam loads in Load: case 3 has the
            // id 1003.
            l->id = 1000 + k;
        }
        Model_Point* last = Create_Point(0, 0, 0);
        for (int i = 1; i <= Beams; ++i) {
            Model_Point* p = Create_Point(i, 0, 0);
            Create_Line_Between_Points(last, p);
            last = p;
        }
        Renumber_Points();
        Renumber_Lines();
        Define_Prop_Sheet(100, 100, 900, 600, 1, 0, "Lastbilder", 3, 1);
        area = Init_View_Area(120, 130, 880, 580, 0, 1);
    }
    // The order matters: the typed list goes before its area, the area before the sheet, the beam
    // loads, which are keyed by a line, before the lines, and the lines before their points.
    ~Model() {
        Release_Typed_List(area);
        Close_View_Area(area);
        Undefine_Prop_Sheet();
        Free_All_Frame_Beam_Loads();
        Delete_All_Lines();
        Delete_All_Points();
        Einw_Free_Lists();
        // Steps out of the scratch folder first, since the process would otherwise be left in a
        // deleted working directory.
        std::filesystem::current_path(dir + "/..");
        std::filesystem::remove_all(dir);
        // The standard library's temp_directory_path can take its answer from TEMP and throws when
        // that is no directory, which would stop the next Model in its constructor.
        unsetenv("TEMP"); // the folder is gone
    }
    // Frees the old beam loads first, so that repeated calls do not pile up, then gives every beam
    // one record per case with one picture of kind 1: 10 x 2 000 = 20 000, the number of rows
    // expected.
    void Load() {
        Free_All_Frame_Beam_Loads();
        for (int lc = 1; lc <= Cases; ++lc)
            for (Model_Line* l = First_Line(); l; l = l->next) {
                Frame_Beam_Loads* r = New_Frame_Beam_Loads();
                Set_Frame_Beam_Loads_Key(r, 1000 + lc, l);
                Add_Load_Picture(r, 1)->qa = lc;
                Calc_Load_Segments(r, 1);
            }
    }
};

void BM_ConstantLoadTable(benchmark::State& state) {
    Model m;
    for (auto _ : state) {
        state.PauseTiming();
        Release_Typed_List(m.area);
        m.Load();
        state.ResumeTiming();
        const int table = Build_Full_Length_Load_Table(m.area, 1);
        if (Table_Row_Count(table) != Rows) state.SkipWithError("not every picture has its row");
        // With the loads gone the table is their only source, so the count after the loop shows
        // that the transfer rebuilt them.
        Free_All_Frame_Beam_Loads();
        int y = 0;
        if (Check_Full_Length_Load_Table(m.area, &y, 1) != 0) state.SkipWithError("a row was rejected");
    }
    if (Count_Frame_Beam_Loads() != Rows) state.SkipWithError("not every row transferred");
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_ConstantLoadTable)->Unit(benchmark::kMillisecond)->Iterations(3);

// The imperfection page of 20 000 rows: every beam in 10 imperfection layers.
void BM_ImperfectionTable(benchmark::State& state) {
    Model m;
    for (int k = 1; k <= Cases; ++k) {
        EditorImperfektion* i = Einw_New_Imperfektion();
        i->number = k;
        i->id = 2000 + k;
    }
    for (int k = 1; k <= Cases; ++k)
        for (Model_Line* l = First_Line(); l; l = l->next)
            Find_Or_Create_Imperfection((2000 + k) | Imperfection_Key_Bit, l)->w0 = k;
    // The records stay in place between iterations: if applying the table added new ones beside
    // them, the count below would exceed Rows.
    for (auto _ : state) {
        state.PauseTiming();
        Release_Typed_List(m.area);
        state.ResumeTiming();
        const int table = Build_Imperfection_Table(m.area);
        if (Table_Row_Count(table) != Rows) state.SkipWithError("not every record has its row");
        int y = 0;
        if (Apply_Imperfection_Table(m.area, &y, table) != 0) state.SkipWithError("a row was rejected");
    }
    if (Count_Imperfections() != Rows) state.SkipWithError("not every row applied");
    // Model's destructor does not clear the imperfections, and they were created for its lines, so
    // they go before m does.
    Clear_Imperfections();
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_ImperfectionTable)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

