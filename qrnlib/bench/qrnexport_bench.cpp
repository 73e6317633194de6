// Reading an export block of n design points and 10 n result records (each of the 13
// components) over a load model of 50 load cases.
#include "qrnexport.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::string make_block(int points) {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("qrnexport_bench_" + std::to_string(points) + ".ex2"))
                           .string();
    FILE* f = std::fopen(path.c_str(), "w");
    Lastmodell* model = Lastmodell_New();
    Einwirkung* a = Lastmodell_New_Einwirkung(model, 0, 1, 1, 1, 1, "G", 0, nullptr);
    for (int i = 1; i <= 50; i++) Einwirkung_New_Lastfall(a, 1, i, i, "LF", 0, nullptr, nullptr);
    Nachweisset* set = New_Nachweisset();
    QRNExport_Write_Section(f, 1);
    QRNExport_Write_Header(f, nullptr);
    QRNExport_Write_End(f, 1);
    QRNExport_Write_Section(f, 2);
    QRNExport_Write_Model(f, model, set);
    QRNExport_Write_End(f, 2);
    QRNExport_Write_Section(f, 3);
    for (int p = 0; p < points; p++) {
        // Written from the last point to the first, so that the reader has to sort.
        int number = points - p;
        QRNExportObject* o = QRNExport_New_Object(QXP_MEMBER_POINT, number, number, "", 1, nullptr);
        QRNValues_Resize(&o->values, 3, 16, 0);
        o->values.ints[0] = number / 10;
        o->values.reals[0] = 0.1 * number;
        QRNExport_Write_Object(f, o);
        Free_QRNExport_Object(o);
    }
    QRNExport_Write_End(f, 3);
    QRNExport_Write_Section(f, 4);
    QRNExportKey k;
    QRNExportKey_Init(&k);
    QRNExportKey_Resize_Values(&k, 0, 13, 0);
    for (int i = 0; i < 13; i++) k.values.reals[i] = i * 1.5;
    for (int p = 1; p <= points; p++)
        for (int r = 0; r < 10; r++) {
            int fields[7] = {p, QXP_MEMBER_POINT, 1 + (p * 7 + r) % 50, 1, -1, -1, r % 2};
            std::copy(fields, fields + 7, k.fields);
            QRNExportKey_Write(f, &k);
        }
    QRNExportKey_Free_Values(&k);
    std::fclose(f);
    QRNExport_Free_Model(model, set);
    return path;
}

void BM_ReadExportBlock(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    std::string path = make_block(points);
    for (auto _ : state) {
        QRNExportFile file{};
        int ok = QRNExportFile_Read(path.c_str(), nullptr, &file, nullptr, 0);
        if (!ok || QRNExportFile_Param_Count(&file) != 10 * points) state.SkipWithError("read");
        QRNExportFile_Free(&file);
    }
    std::filesystem::remove(path);
    state.counters["records"] = 10.0 * points;
}
BENCHMARK(BM_ReadExportBlock)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace
