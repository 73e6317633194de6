// oliprint: renders an output-list file to PDF.
//   oliprint LIST [PDF]
// Without PDF the file is written beside the list with the extension ".pdf". Problems met in the
// list are reported on standard error; the exit status is 0 when the PDF was written, 1 when the
// list holds problems but the PDF was still written with what could be read, 2 on failure.
#include "vemogrft/pdf.h"
#include "vemowin/core.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s LIST [PDF]\n", argv[0]);
        return 2;
    }
    std::string list = argv[1];
    if (!plat::File_Exists(list)) {
        std::fprintf(stderr, "%s: list file not found\n", list.c_str());
        return 2;
    }
    std::string pdf = argc == 3 ? argv[2] : grft::Pdf_Path_For(list);
    grft::Render_Report rep;
    bool ok = grft::Render_Oli_File(list, pdf, &rep);
    for (const auto& m : rep.problems)
        std::fprintf(stderr, "%s\n", m.c_str());
    if (!ok) {
        std::fprintf(stderr, "%s: PDF not written\n", pdf.c_str());
        return 2;
    }
    std::printf("%s: %d pages\n", pdf.c_str(), rep.pages);
    return rep.problems.empty() ? 0 : 1;
}
