// ZETRAN <id>: the print manager that the input module's quick start starts ("drucken") from the
// program folder, in the component folder. It renders every print list of the component
// (<id>*.OLI: the system print list of the input module, the lists of the chain and of zor) to
// PDF beside it with the program folder's oliprint, then opens the system print list's PDF (else
// the first) in the desktop's viewer, xdg-open; where there is none it names the PDFs. Programs
// are started by their argument vectors, never through a command interpreter.
// Exit status: 0 when every list was rendered, 1 usage, 2 no print list, 3 a list that could not
// be rendered, 4 no viewer to open it with.
#include <cstdio>
#include <string>
#include <vector>

#include "vemowin/core.h"

namespace {

std::string Pdf_Of(const std::string& list) {
    const size_t dot = list.rfind('.');
    return (dot == std::string::npos ? list : list.substr(0, dot)) + ".pdf";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !argv[1][0]) {
        std::fprintf(stderr, "usage: ZETRAN Bauteilkennung\n");
        return 1;
    }
    const std::string id = std::string(argv[1]).substr(0, 4);
    const std::vector<std::string> lists = plat::Find_Files(id + "*.OLI");
    if (lists.empty()) {
        std::fprintf(stderr, "ZETRAN: keine Druckliste %s*.OLI vorhanden\n", id.c_str());
        return 2;
    }
    const std::string oliprint = std::string(CurOb_Programpath()) + "/oliprint";
    const std::vector<std::string> system = plat::Find_Files(id + "_SYS.OLI");
    int status = 0;
    std::string shown;
    for (const std::string& list : lists) {
        const std::string pdf = Pdf_Of(list);
        const char* args[] = {oliprint.c_str(), list.c_str(), pdf.c_str(), nullptr};
        if (QRNSpawnv(0, oliprint.c_str(), args) != 0 || !plat::File_Exists(pdf)) {
            std::fprintf(stderr, "ZETRAN: %s nicht darstellbar\n", list.c_str());
            status = 3;
            continue;
        }
        std::printf("ZETRAN: %s\n", pdf.c_str());
        if (shown.empty() || (!system.empty() && list == system[0])) shown = pdf;
    }
    if (shown.empty()) return status;
    const char* viewer[] = {"xdg-open", shown.c_str(), nullptr};
    if (QRNSpawnv(0, "xdg-open", viewer) != 0) {
        std::fprintf(stderr, "ZETRAN: kein Anzeigeprogramm (xdg-open) f\x81r %s vorhanden\n", shown.c_str());
        return status ? status : 4;
    }
    return status;
}
