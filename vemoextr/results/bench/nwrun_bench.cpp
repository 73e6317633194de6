// The engine run on a plate of 256 x 256 elements (66,049 points): one verification with one
// extremisation and ten load collectives over a permanent and a variable load case, six values
// per point in each layer line, the default callbacks writing every layer file and BEMS.TLX;
// in one chunk and in chunks of 30,000 points.
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/nchwinput.h"
#include "vemoextr/results/nwlayer.h"
#include "vemoextr/results/nwoutput.h"
#include "vemoextr/results/nwrun.h"
#include "vemoextr/results/vemoextr.h"
#include "vemowin/gfx.h"
#include "workfile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// 256 elements per side have 257 nodes per side.
constexpr int POINTS = 257 * 257;
constexpr int N = 6;
constexpr int CASES = 2;

std::vector<double> values;

// Returns just the rows of the current window, so the offset combines load case and first point.
// For load case 2 in the chunk starting at 30,000 it is (66,049 + 30,000) * 6 = 576,294. The
// engine window must therefore be set before any rows are fetched.
int get_rows(int number, int, void*, Value_Matrix* view) {
    if (number < 1 || number > CASES) return 0;
    const Point_Part& p = Point_Table().points;
    *view = Value_Matrix{values.data() + (size_t(number - 1) * POINTS + size_t(p.first)) * N,
                         p.window_count, N, N};
    return 1;
}

Result_Descriptor descriptor{N, get_rows, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
Nachweis_Callbacks callbacks = Default_Nachweis_Callbacks();
Kind_Parameter_Record kind{POINTS, nullptr, 0, nullptr, nullptr, &descriptor, nullptr, &callbacks,
                           0, nullptr};
Kind_Parameter_Record* kind_of(int) { return &kind; }

Value_Item envelope_items[6] = {{2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}};
Value_Item row_items[6] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}};
// The lists are static and stay owned here; the caller receives a pointer to six items, which
// kinds 6 and 8 take from the row list and other kinds from the envelope list.
void viewer_items(int kind, int, int* count, Value_Item** items) {
    *count = 6;
    *items = kind == 6 || kind == 8 ? row_items : envelope_items;
}

// Sets up the model, the work folder and the engine's global state once, and undoes this in the
// destructor. As the state is global, two plates must not exist at the same time.
struct Plate {
    std::string dir;
    Lastmodell* model = Lastmodell_New();
    Nachweisset* set = New_Nachweisset();
    Plate() {
        // mkdtemp writes the final name into its argument, so this has to be a writable array and
        // not a pointer to a literal.
        char t[] = "/tmp/nwrunbenchXXXXXX";
        dir = mkdtemp(t);
        Set_Work_Folder((dir + "/PL").c_str());
        setenv("VEMO_HEADLESS", "1", 1);
        Init_Grafik_Mode();
        values.resize(size_t(CASES) * POINTS * N);
        uint64_t x = 88172645463325252ull;
        for (double& y : values) {
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            y = double(x >> 11) * (200.0 / 9007199254740992.0) - 100.0;
        }
        System_Data_Descriptor d{};
        d.number_capacity = 1;
        d.point_count = POINTS;
        d.point_value_count = 2;
        d.detail_coord_count = 2;
        d.point = [](int i, int* number, int* flags, float* xy, void*) {
            *number = 1;
            *flags = 1;
            // Points run along x first, in steps of 4/256: point 258 is column 1 of row 1 at
            // (0.015625, 0.015625), and the last one, 66,048, lies at (4, 4).
            xy[0] = float(i % 257) * (4.0f / 256);
            xy[1] = float(i / 257) * (4.0f / 256);
            return 1;
        };
        Build_System_Data(&d);
        Einwirkung* g = Lastmodell_New_Einwirkung(model, 0, 1, 1, 1, 1, "G", 0, nullptr);
        Einwirkung* q = Lastmodell_New_Einwirkung(model, 1, 2, 1, 2, 2, "Q", 0, nullptr);
        Lastfall* lg = Einwirkung_New_Lastfall(g, 1, 1, 1, "G", 0, nullptr, nullptr);
        Lastfall* lq = Einwirkung_New_Lastfall(q, 1, 2, 2, "Q", 0, nullptr, nullptr);
        Nachweis* v =
            Nachweisset_New_Nachweis(set, 7, 1, 1, "N", 31, New_Nwdata(31, 10, 10, kind_of));
        Extremierung* e = Nachweis_New_Extremierung(v, 1, 1, 1, "6.10");
        Extremierung_Add_Row(e, NCHW_ROW_ACTION, g, 1.0, 1.35, 1.0, 1.0);
        Extremierung_Add_Row(e, NCHW_ROW_ACTION, q, 0.0, 1.5, 0.7, 1.0);
        // The factors differ for each collective: the permanent load case goes from 1.05 to 1.5
        // and the variable one from 0.15 to 1.5.
        for (int k = 1; k <= 10; ++k) {
            Lastkollektiv* c = Nachweis_New_Lastkollektiv(v, 2, k, k, "K");
            Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, lg, 1.0 + 0.05 * k, 1.0);
            Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, lq, 0.15 * k, 1.0);
        }
        // The engine gets plain pointers to objects that the plate goes on owning.
        Engine_State().nachweisset = set;
        Engine_State().lastmodell = model;
        Hook_Table().Result_Width = N;
        Hook_Table().Point_Value_Count = 2;
        Hook_Table().Viewer_Point_Items = viewer_items;
    }
    // The hooks and engine pointers are cleared before the objects behind them are freed, and the
    // work folder is reset before its directory is removed.
    ~Plate() {
        Hook_Table() = Extr_Hook_Table{};
        Engine_State().nachweisset = nullptr;
        Engine_State().lastmodell = nullptr;
        Free_System_Data();
        Free_Nachweisset_Nwdata(&set);
        Free_Lastmodell(model);
        Exit_Grafik_Mode();
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
    }
    void Run(int size) {
        Start_Layer_Counters(1);
        // The division rounds up to count a partial last chunk: size 30,000 gives 96,048 / 30,000
        // = 3 chunks of 30,000, 30,000 and 6,049 points, while size 66,049 gives one.
        Begin_Engine_Run((POINTS + size - 1) / size);
        for (int first = 0; first < POINTS; first += size) {
            const int count = std::min(size, POINTS - first);
            Set_Engine_Window(first, count);
            // Has to follow the window, since get_rows returns window_count rows and the last
            // chunk is usually shorter.
            kind.point_count = count;
            Run_Chunk_Verifications();
        }
        // Moves the window behind the last point with no rows in it before the run is finished.
        Set_Engine_Window(POINTS, 0);
        Finish_Engine_Run();
    }
};

void BM_EngineRun(benchmark::State& state) {
    // Built outside the timed loop, so the model and the random values do not count towards the
    // result; each iteration repeats the complete run on the same plate.
    Plate plate;
    const int size = int(state.range(0));
    for (auto _ : state) plate.Run(size);
    state.counters["points/s"] =
        benchmark::Counter(double(POINTS) * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_EngineRun)->Arg(POINTS)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
