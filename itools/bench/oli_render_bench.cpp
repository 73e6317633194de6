// Rendering time of a print list of 1000 pages (headings, paragraphs with markup, tables with
// rules and a drawing on every page), written through the list writers.
#include "olitext.h"
#include "vemogrft/pdf.h"
#include "vemogrft/writer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// The path is static, so the first call fixes both the file and its page count. A later call with
// another number of pages would get the first list back. Both benchmarks ask for 1000, so the list
// is written once and shared.
const std::string& List_Of_Pages(int pages) {
    static std::string path;
    if (!path.empty()) return path;
    path = "/tmp/oli_bench_" + std::to_string(pages) + ".oli";
    FILE* f = std::fopen(path.c_str(), "wb");
    Oli_Writer_End(nullptr);
    for (int p = 1; p <= pages; ++p) {
        std::string head = "\xCE@" + std::to_string(p) + ".\xCEtPosition " + std::to_string(p);
        OLI_setBookmark(f, 0, head.c_str());
        Oli_Writer_Begin();
        Oli_Para_Set_Style(5);
        Write_Oli_Text(f, "%s\n", head.c_str());
        Oli_Writer_End(f);
        Oli_Writer_Begin();
        for (int k = 0; k < 3; ++k)
            Write_Oli_Text(f,
                           "Bemessung: \xE5\xCE\\c\xCEr = %.2f N/mm\xFD %s f\xCE\\cd\xCEr, "
                           "\xCE"
                           "bSt\x84rke\xCEr d = 0.25 m\n",
                           10.0 + k, Compare_Symbol(float(k), 2.0f));
        Oli_Writer_End(f);
        std::fputs(
            "\n#SHOWTABLE\n 1 0 0\n Schnittgr\x94\xE1"
            "en\n 1 1 -1 -1 3\n"
            " 5.000000 17.000000 29.000000\n \xCErNr   \xCErm\xCE\\x\xCEr     \xCErm\xCE\\y\n"
            "      \xCErkNm/m     kNm/m\n",
            f);
        // Every fifth row, r = 4, 9 up to 44, ends in a markup code, which gives nine such rows
        // among the 45 of a page.
        for (int r = 0; r < 45; ++r)
            std::fprintf(f, " %4d %11.2f %11.2f %s\n", r + 1, r * 1.25, -r * 0.5,
                         r % 5 == 4 ? "\xCE{\xCEL 0 -1 -1 1 1 }" : "");
        std::fputs("#END_OF_TEXT\n", f);
        std::fputs("\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 3\n 1  0 0 10 3\n"
                   " 18 3 1 1 2 1 1.5 2 \n 9 5 1.5 5 1.5 210 \xAEPlatte\xAF\n -1\n",
                   f);
        OLI_setYPositionCM(f, 1, 0.2f);
        std::fputs("\n#NEWPAGE\n", f);
    }
    std::fclose(f);
    return path;
}

void BM_Render1000Pages(benchmark::State& state) {
    // Fetched ahead of the timed loop, so writing the list does not count as rendering time.
    const std::string& list = List_Of_Pages(1000);
    int pages = 0;
    for (auto _ : state) {
        // A new report for each run, so no run starts with figures of the one before.
        grft::Render_Report rep;
        grft::Render_Oli_File(list, "/tmp/oli_bench.pdf", &rep);
        pages = rep.pages;
    }
    // Shows the page count of the last run beside the time, so a list that was not fully rendered
    // can be noticed.
    state.counters["pages"] = pages;
}
BENCHMARK(BM_Render1000Pages)->Unit(benchmark::kMillisecond)->Iterations(2);

// Times the reading of the list into a document alone, without PDF output. Set against the
// rendering time, it shows the share of the parser.
void BM_Parse1000Pages(benchmark::State& state) {
    const std::string& list = List_Of_Pages(1000);
    for (auto _ : state) {
        grft::Document doc;
        grft::Parse_Oli_File(list, doc);
        // Uses the result, so the compiler cannot drop the parse as dead work.
        benchmark::DoNotOptimize(doc.blocks.size());
    }
}
BENCHMARK(BM_Parse1000Pages)->Unit(benchmark::kMillisecond);

} // namespace
