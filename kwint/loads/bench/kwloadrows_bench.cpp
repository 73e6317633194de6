// The table rows of the load images at size: 200 positions, 200 points and 200 lines, each
// loaded in 100 load cases, so that every table holds 20 000 rows; measured are the check of
// the rows and their apply (constant area loads, point loads, constant line loads). The target
// is under 1 s per table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwlloadrows.h"
#include "kwint/loads/kwloadrows.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwpload.h"
#include "kwint/positions/kwarea.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// Times the check and the apply of load rows as one pair for three kinds of load table. Each
// benchmark first builds a Model, which starts the program headless in a temporary folder and
// opens the property sheet, then fills one table outside the timed loop. The Model has to come
// before Table, because the columns are added to the sheet it opens. After the timed passes the
// number of load records must equal Rows, so a repeated apply over the same rows must not leave
// additional records.
constexpr int Objects = 200, Cases = 100, Rows = Objects * Cases;

// Owns the program's global state for one benchmark: the constructor builds folder, environment,
// lists and sheet, the destructor takes them down again. The folder name is fixed, so two runs at
// the same time would remove each other's files.
struct Model {
    std::string dir;
    Model() {
        dir = std::filesystem::temp_directory_path().string() + "/kwloadrows_bench";
        // Clears what an aborted earlier run may have left behind.
        std::filesystem::remove_all(dir);
        for (const char* sub : {"", "/data", "/exec", "/temp"})
            std::filesystem::create_directory(dir + sub);
        // The environment is complete before the first start-up call below.
        setenv("VEMO_HEADLESS", "1", 1);
        setenv("DATA", (dir + "/data").c_str(), 1);
        setenv("EXEC", (dir + "/exec").c_str(), 1);
        setenv("TEMP", (dir + "/temp").c_str(), 1);
        setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
        setenv("VEMO_APPNR", "105", 1);
        std::filesystem::current_path(dir);
        Init_Grafik_Mode();
        Set_Component_Identifier("QUAD");
        Check_QRN_Environment();
        Set_Problem_Class();
        Init_Points();
        Init_Line_List();
        Init_Area_List();
        Set_View_Mode(0);
        Einw_Free_Lists();
        // Number and id are kept apart on purpose of range: case 7 has the id 1007, so neither
        // value can pass for the other.
        for (int k = 1; k <= Cases; ++k) {
            EditorLastfall* l = Einw_New_Lastfall();
            l->number = k;
            l->id = 1000 + k;
        }
        // One point more than Objects: line i runs from the point at x = i - 1 to the one at x =
        // i, so 201 points give 200 lines.
        Model_Point* last = Create_Point(0, 0, 0);
        for (int i = 1; i <= Objects; ++i) {
            Model_Point* p = Create_Point(i, 0, 0);
            Create_Line_Between_Points(last, p);
            last = p;
            Model_Area* a = New_Area(Area_Position);
            a->ext_number = i;
        }
        Renumber_Points();
        Renumber_Lines();
        Define_Prop_Sheet(100, 100, 900, 600, 1, 0, "Lastbilder", 3, 1);
    }
    // Loads go before the areas, lines and points that they refer to.
    ~Model() {
        Undefine_Prop_Sheet();
        Clear_Area_Loads();
        Clear_Line_Loads();
        Delete_All_Point_Loads();
        Delete_All_Areas();
        Delete_All_Lines();
        Delete_All_Points();
        Einw_Free_Lists();
        // Leaves the folder before it is removed; the path through dir resolves only while dir
        // exists.
        std::filesystem::current_path(dir + "/..");
        std::filesystem::remove_all(dir);
        unsetenv("TEMP"); // the folder is gone
    }
};

// A table of the kinds ('n' number, 't' text) holding room for every row.
int Table(const char* kinds, int* c) {
    const int t = Add_Tabel_to_PS(120, 130, 15, Rows + 10);
    // One letter makes one column, so c needs as many entries as kinds has letters: "ntntnnn"
    // fills c[0] to c[6].
    for (int k = 0; kinds[k]; ++k)
        c[k] = kinds[k] == 't' ? Add_Text_Column_to_Tabel(-1, t, 11)
                               : Add_Doub_Column_to_Tabel(-1, t, 7, "%7.2f", 0.0);
    return t;
}

void BM_ConstAreaLoadRows(benchmark::State& state) {
    Model m;
    int c[7];
    const int t = Table("ntntnnn", c);
    for (int lc = 1; lc <= Cases; ++lc)
        for (int i = 1; i <= Objects; ++i) {
            // The fill calls name no row, so each column gets exactly one call per pass to keep
            // the columns level.
            Fill_Doub_Column_of_Tabel(t, c[0], lc);
            Fill_Text_Column_of_Tabel(t, c[1], "Position   ");
            Fill_Doub_Column_of_Tabel(t, c[2], i);
            Fill_Text_Column_of_Tabel(t, c[3], "G");
            // Only the last of the three load components is set, so no row is empty.
            for (int k = 4; k < 7; ++k)
                Fill_Doub_Column_of_Tabel(t, c[k], k == 6 ? -5 : 0);
        }
    for (auto _ : state) {
        if (Check_Const_Area_Load_Table(t, c) != 0) state.SkipWithError("a row was rejected");
        Apply_Const_Area_Load_Table(t, c);
    }
    // Three passes over the same 20 000 rows must end with 20 000 records, not 60 000.
    if (Count_Area_Loads() != Rows) state.SkipWithError("not every row applied");
    state.counters["rows"] = Rows;
}
// The fixed count keeps the library from calling the function repeatedly to find one, each time
// with the whole set-up.
BENCHMARK(BM_ConstAreaLoadRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PointLoadRows(benchmark::State& state) {
    Model m;
    int c[9];
    const int t = Table("nntnnnnnn", c);
    for (int lc = 1; lc <= Cases; ++lc)
        for (int i = 1; i <= Objects; ++i) {
            Fill_Doub_Column_of_Tabel(t, c[0], lc);
            Fill_Doub_Column_of_Tabel(t, c[1], i);
            Fill_Text_Column_of_Tabel(t, c[2], "XYZ");
            // Of the six value columns c[3] to c[8] only the third carries a load, 10.
            for (int k = 3; k < 9; ++k)
                Fill_Doub_Column_of_Tabel(t, c[k], k == 5 ? 10 : 0);
        }
    for (auto _ : state) {
        if (Check_Point_Load_Table(t, c) != 0) state.SkipWithError("a row was rejected");
        Apply_Point_Load_Table(t, c);
    }
    if (Count_Point_Loads() != Rows) state.SkipWithError("not every row applied");
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_PointLoadRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ConstLineLoadRows(benchmark::State& state) {
    Model m;
    int c[8];
    const int t = Table("nntnnnnt", c);
    for (int lc = 1; lc <= Cases; ++lc)
        for (int i = 1; i <= Objects; ++i) {
            Fill_Doub_Column_of_Tabel(t, c[0], lc);
            Fill_Doub_Column_of_Tabel(t, c[1], i);
            Fill_Text_Column_of_Tabel(t, c[2], "G");
            for (int k = 3; k < 7; ++k)
                Fill_Doub_Column_of_Tabel(t, c[k], k == 5 ? 2 : 0);
            Fill_Text_Column_of_Tabel(t, c[7], "auto");
        }
    // Only the first constant table is entered. The entry points to the local array c, which
    // therefore has to outlive the loop.
    Line_Load_Tables tables;
    tables.constant[0] = t;
    tables.constant_columns[0] = c;
    for (auto _ : state) {
        if (Check_Line_Load_Tables(tables) != 0) state.SkipWithError("a row was rejected");
        Apply_Line_Load_Tables(tables);
    }
    if (Count_Line_Loads() != Rows) state.SkipWithError("not every row applied");
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_ConstLineLoadRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
