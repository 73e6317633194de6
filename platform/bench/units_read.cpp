// Reading and writing formatted records through the numbered units, as the numeric programs
// read their system data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "units/units.h"

namespace {

std::string Make_File(int64_t lines) {
    char templ[] = "/tmp/unitsbenchXXXXXX";
    int fd = mkstemp(templ);
    close(fd);
    units::Open_Spec s;
    s.file = templ;
    s.status = units::Status::Replace;
    units::Open(50, s);
    for (int64_t i = 0; i < lines; ++i)
        units::Write(50, "(2I5,3F10.3)",
                     {units::val(int32_t(i % 99999)), units::val(int32_t(7)), units::val(i * 0.001),
                      units::val(-1.5), units::val(2.25)});
    units::Close(50);
    return templ;
}

void BM_Read_Formatted(benchmark::State& state) {
    int64_t lines = state.range(0);
    std::string path = Make_File(lines);
    for (auto _ : state) {
        units::Open_Spec s;
        s.file = path;
        s.status = units::Status::Old;
        units::Open(51, s);
        int32_t a, b;
        double x, y, z, sum = 0;
        while (units::Read(51, "(2I5,3F10.3)",
                           {units::ref(a), units::ref(b), units::ref(x), units::ref(y),
                            units::ref(z)}) == units::Ok)
            sum += x;
        benchmark::DoNotOptimize(sum);
        units::Close(51);
    }
    unlink(path.c_str());
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_Read_Formatted)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_Write_Formatted(benchmark::State& state) {
    int64_t lines = state.range(0);
    for (auto _ : state) {
        std::string p = Make_File(lines);
        unlink(p.c_str());
    }
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_Write_Formatted)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
