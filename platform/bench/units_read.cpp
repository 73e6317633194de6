// Reading and writing formatted records through the numbered units, as the numeric programs
// read their system data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "units/units.h"

namespace {

// A new file of the benchmark, to be written from its start.
units::Open_Spec Fresh_File() {
    char templ[] = "/tmp/unitsbenchXXXXXX";
    int fd = mkstemp(templ);
    close(fd);
    units::Open_Spec s;
    s.file = templ;
    s.status = units::Status::Replace;
    return s;
}

std::string Make_File(int64_t lines) {
    const units::Open_Spec s = Fresh_File();
    units::Open(50, s);
    for (int64_t i = 0; i < lines; ++i)
        units::Write(50, "(2I5,3F10.3)",
                     {units::val(int32_t(i % 99999)), units::val(int32_t(7)), units::val(i * 0.001),
                      units::val(-1.5), units::val(2.25)});
    units::Close(50);
    return s.file;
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


// Unformatted direct access with records of 96 bytes (the result file's length).
units::Open_Spec Direct(units::Open_Spec s) {
    s.form = units::Form::Unformatted;
    s.access = units::Access::Direct;
    s.recl = 96;
    return s;
}

// A direct-access file of that many records.
std::string Make_Direct_File(int64_t records) {
    const units::Open_Spec s = Direct(Fresh_File());
    units::Open(52, s);
    float w[24] = {};
    for (int64_t r = 1; r <= records; ++r) {
        w[0] = float(r);
        units::Write_Direct(52, r, "", {units::val(w, 24)});
    }
    units::Close(52);
    return s.file;
}

// Reads of one record each at places far apart (a jump of about 2 MB between two reads, each in
// another window), or of the whole file (64 MB) in record order; arg 0 jumps, arg 1 the run.
void BM_Direct_Read(benchmark::State& state) {
    const int64_t records = 700000, jump = 21841;
    std::string path = Make_Direct_File(records);
    const bool run = state.range(0) == 1;
    int64_t reads = 0;
    for (auto _ : state) {
        units::Open_Spec s;
        s.file = path;
        s.status = units::Status::Old;
        units::Open(53, Direct(s));
        float w[24], sum = 0;
        int64_t r = 1;
        for (int64_t k = 0; k < (run ? records : 20000); ++k) {
            r = run ? k + 1 : 1 + (r - 1 + jump) % records;
            units::Read_Direct(53, r, "", {units::ref(w, 24)});
            sum += w[0];
        }
        benchmark::DoNotOptimize(sum);
        reads += run ? records : 20000;
        units::Close(53);
    }
    unlink(path.c_str());
    state.SetItemsProcessed(reads);
}
BENCHMARK(BM_Direct_Read)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
