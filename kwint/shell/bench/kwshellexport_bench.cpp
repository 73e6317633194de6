// The export of a rotational shell of 200 generatrix lines (a wall zig-zagging up at radius 5 to
// 6 m, clamped at its foot) into 99 segments: the model file with its 19 899 points, 39 600 lines
// and 19 800 positions with their materials and design options, written into a folder of its
// own that is removed afterwards (target under 0.5 s).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwpsupport.h"
#include "kwint/shell/kwshellexportrun.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

constexpr int Lines = 200, Segments = 99;

void BM_ExportShell(benchmark::State& state) {
    char pattern[] = "/tmp/kwshellexport_benchXXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) {
        state.SkipWithError("no work folder");
        return;
    }
    setenv("VEMO_HEADLESS", "1", 1);
    for (const char* k : {"DATA", "EXEC", "TEMP"}) setenv(k, dir, 1);
    setenv("VEMO_APPNR", "121", 1);
    plat::Reset_Current_Object();
    Set_Component_Identifier("SHEL");
    Check_QRN_Environment();
    Set_Problem_Class();
    Init_Grafik_Mode();
    Init_Points();
    Init_Line_List();
    Init_Area_List();
    Set_View_Mode(0);
    Delete_All_Lines();
    Delete_All_Points();
    Model_Point* prev = Create_Point(5, 0, 0);
    for (int i = 1; i <= Lines; ++i) {
        Model_Point* p = Create_Point(i % 2 ? 6 : 5, 0, 0.5 * i);
        Create_Line_Between_Points(prev, p);
        prev = p;
    }
    if (!prev->support) prev->support = New_Point_Support();
    prev->support->disp_r = prev->support->disp_t = prev->support->rot_s = -1;
    Renumber_Points();
    Renumber_Lines();
    const std::string base = std::string(dir) + "/EXPO";
    Set_Export_Base_Path(base.c_str());
    Set_Export_Segment_Count(Segments);
    Set_Export_With_Loads(0);
    int ok = 1;
    for (auto _ : state) ok &= Export_Shell_As_Folded_Plate();
    if (!ok) state.SkipWithError("the export failed");
    if (std::filesystem::file_size(base + ".KWD") == 0) state.SkipWithError("no model file");
    Delete_All_Lines();
    Delete_All_Points();
    std::filesystem::remove_all(dir);
}
} // namespace

BENCHMARK(BM_ExportShell)->Unit(benchmark::kMillisecond);
