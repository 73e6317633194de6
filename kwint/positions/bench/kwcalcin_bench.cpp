// Writing the calculation inputs of a large plate: 40 x 25 square positions of 2 m in the plane
// z = 0, every cell edge along x made of three lines and every edge along y of two (5 170
// lines, 4 171 points), the outer edges supported rigidly in z; Write_Calc_Input writes
// XXUV.EIN, _NET.EIN and XXQZ.EIN at an element size of 0.5 m. The target is under 2 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwlsupport.h"
#include "vemowin/gfx.h"

namespace {

constexpr int Nx = 40, Ny = 25;
constexpr int Along_X = 3, Along_Y = 2; // lines per cell edge

// The lines of one cell edge from the point a to the point b, with the points between.
std::vector<Model_Line*> Edge(Model_Point* a, Model_Point* b, int pieces) {
    std::vector<Model_Line*> lines;
    Model_Point* from = a;
    for (int k = 1; k <= pieces; ++k) {
        Model_Point* to = k == pieces ? b
                                      : Create_Point(a->X + (b->X - a->X) * k / pieces,
                                                     a->Y + (b->Y - a->Y) * k / pieces, 0);
        lines.push_back(Create_Line_Between_Points(from, to));
        from = to;
    }
    return lines;
}

void Build_Plate(Model_Plane* plane) {
    std::vector<std::vector<Model_Point*>> corner(Ny + 1, std::vector<Model_Point*>(Nx + 1));
    for (int j = 0; j <= Ny; ++j)
        for (int i = 0; i <= Nx; ++i)
            corner[j][i] = Create_Point(2.0 * i, 2.0 * j, 0);
    // along_x[j][i]: the edge from corner (i, j) to (i + 1, j); along_y[j][i] from (i, j) to
    // (i, j + 1).
    std::vector<std::vector<std::vector<Model_Line*>>> along_x(Ny + 1), along_y(Ny);
    for (int j = 0; j <= Ny; ++j)
        for (int i = 0; i < Nx; ++i)
            along_x[j].push_back(Edge(corner[j][i], corner[j][i + 1], Along_X));
    for (int j = 0; j < Ny; ++j)
        for (int i = 0; i <= Nx; ++i)
            along_y[j].push_back(Edge(corner[j][i], corner[j + 1][i], Along_Y));
    auto support = [&](const std::vector<Model_Line*>& edge) {
        for (Model_Line* l : edge) {
            l->support = New_Line_Support();
            l->support->disp_g = -1.0;
            l->support->ref_plane = plane;
        }
    };
    for (int i = 0; i < Nx; ++i)
        support(along_x[0][size_t(i)]), support(along_x[Ny][size_t(i)]);
    for (int j = 0; j < Ny; ++j)
        support(along_y[size_t(j)][0]), support(along_y[size_t(j)][Nx]);
    // Each cell counter-clockwise: along its lower edge, up its right one, back along its upper
    // edge and down its left one.
    for (int j = 0; j < Ny; ++j)
        for (int i = 0; i < Nx; ++i) {
            Model_Area* a = New_Area(Area_Position);
            a->plane = plane;
            a->material->kind = 2;
            a->material->e_modulus = 30000;
            a->material->poisson = 0.2;
            a->material->thickness = 20;
            std::snprintf(a->name, sizeof a->name, "%-32s", "Feld");
            auto walk = [&](const std::vector<Model_Line*>& edge, int backwards) {
                for (size_t k = 0; k < edge.size(); ++k) {
                    Model_Line* l = backwards ? edge[edge.size() - 1 - k] : edge[k];
                    Append_Area_Boundary_Line(a, l, backwards);
                    Add_Line_Use_Count(l, 1);
                }
            };
            walk(along_x[size_t(j)][size_t(i)], 0);
            walk(along_y[size_t(j)][size_t(i) + 1], 0);
            walk(along_x[size_t(j) + 1][size_t(i)], 1);
            walk(along_y[size_t(j)][size_t(i)], 1);
        }
}

void BM_WritePlateInputs(benchmark::State& state) {
    const std::string dir = std::filesystem::temp_directory_path().string() + "/kwcalcin_bench";
    std::filesystem::remove_all(dir);
    for (const char* sub : {"", "/data", "/exec", "/temp"})
        std::filesystem::create_directory(dir + sub);
    setenv("VEMO_HEADLESS", "1", 1);
    setenv("DATA", (dir + "/data").c_str(), 1);
    setenv("EXEC", (dir + "/exec").c_str(), 1);
    setenv("TEMP", (dir + "/temp").c_str(), 1);
    setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
    setenv("VEMO_APPNR", "104", 1);
    std::filesystem::current_path(dir);
    Init_Grafik_Mode();
    Set_Component_Identifier("QUAD");
    Check_QRN_Environment();
    Set_Problem_Class();
    Globals() = Global_Options();
    Globals().edge_length = 0.5;
    Init_Points();
    Init_Line_List();
    Init_Area_List();
    Set_View_Mode(0);
    Model_Plane* plane = New_Plane();
    plane->a = 0, plane->b = 0, plane->c = 1, plane->d = 0, plane->sign = 1, plane->snap = 0.005;
    Build_Plate(plane);
    Renumber_Points();
    Renumber_Lines();
    Update_All_Lines();
    if (Count_Areas_Of_Kind(Area_Position) != Nx * Ny || Count_Lines() != 5170)
        state.SkipWithError("the plate was not built");
    for (auto _ : state)
        if (Write_Calc_Input("QUAD") != 1) state.SkipWithError("the inputs were not written");
    const auto size = std::filesystem::file_size(dir + "/QUADXXUV.EIN");
    state.counters["XXUV.EIN kB"] = double(size) / 1000;
    Delete_All_Areas();
    Delete_All_Lines();
    Delete_All_Points();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WritePlateInputs)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
