// oliprint: renders an output-list file to PDF, or one of its pages as a picture.
//   oliprint LIST [PDF]
//   oliprint --page N LIST PNG      page N (from 1) as a PNG picture of 30 pixels per centimetre
// Without PDF the file is written beside the list with the extension ".pdf". Problems met in the
// list are reported on standard error; the exit status is 0 when the PDF (the picture) was
// written, 1 when the list holds problems but it was still written with what could be read, 2
// on failure.
#include "vemogrft/pdf.h"
#include "vemowin/core.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Page n of the list as a PNG file.
int Write_Page_Picture(const std::string& list, int n, const std::string& png) {
    grft::Document doc;
    const bool parsed = grft::Parse_Oli_File(list, doc);
    for (const auto& p : doc.problems)
        std::fprintf(stderr, "%s\n", p.c_str());
    const std::string host = plat::Map_Path(list);
    const size_t slash = host.find_last_of('/');
    std::vector<std::string> pages;
    int width = 0, height = 0;
    grft::Render_Report rep;
    if (!grft::Render_Page_Images(doc, slash == std::string::npos ? "." : host.substr(0, slash), 30.0,
                                  &pages, &width, &height, &rep)) {
        std::fprintf(stderr, "%s: pages not rendered\n", list.c_str());
        return 2;
    }
    for (const auto& m : rep.problems)
        std::fprintf(stderr, "%s\n", m.c_str());
    if (n < 1 || n > int(pages.size())) {
        std::fprintf(stderr, "%s: no page %d (%zu pages)\n", list.c_str(), n, pages.size());
        return 2;
    }
    std::ofstream out(png, std::ios::binary);
    out << pages[size_t(n - 1)];
    if (!out) {
        std::fprintf(stderr, "%s: not written\n", png.c_str());
        return 2;
    }
    std::printf("%s: page %d of %zu, %d x %d pixels\n", png.c_str(), n, pages.size(), width, height);
    return parsed && doc.problems.empty() && rep.problems.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--page") {
        if (!plat::File_Exists(argv[3])) {
            std::fprintf(stderr, "%s: list file not found\n", argv[3]);
            return 2;
        }
        return Write_Page_Picture(argv[3], std::atoi(argv[2]), argv[4]);
    }
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s LIST [PDF]\n       %s --page N LIST PNG\n", argv[0], argv[0]);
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
