// Temperature field of a 30 x 30 cm column fired all round for 90 minutes at grid fineness 4
// (60 x 60 intervals), computed anew each time.
#include "stbnch/fire/brand.h"
#include "dru_brand.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void column_field(benchmark::State& state) {
    setenv("VEMO_HEADLESS", "1", 1);
    for (auto _ : state) {
        Clear_Temperature_Field_Cache();
        Fire_Section_Data d{};
        d.exposed = 15;
        d.duration = 90;
        d.zones = 3;
        d.width = 30;
        d.height = 30;
        d.fineness = int(state.range(0));
        d.density = 2300;
        d.emissivity = 0.7;
        d.moisture = 1.5;
        d.grid.version = -1;
        benchmark::DoNotOptimize(FireDesignSection(&d));
        Reset_Fire_Section_Data(&d);
    }
}
BENCHMARK(column_field)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
