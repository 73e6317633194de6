// ZETRAN <id>: the print manager that the input module's quick start starts ("drucken") from the
// program folder, in the component folder. A component with results (the viewer's system file
// <id>SYST.TLX) first gets its result lists from the print-list generator zor of the program
// folder (zor <folder>/<id>, the component's print selection, the print-list head of the
// product: the program folder's head of VEMO_PROGRAMNAME when it has one, else MOBRANTEL's).
// Then it renders every print list of the component (<id>*.OLI: the system print list of the
// input module, the lists of the chain and of zor) to PDF beside it with the program folder's
// oliprint, and opens the system print list's PDF (else the first) in the desktop's viewer,
// xdg-open; where there is none it names the PDFs. Programs are started by their argument
// vectors, never through a command interpreter.
// Exit status: 0 when every list was rendered, 1 usage, 2 no print list, 3 a list that could not
// be rendered, 4 no viewer to open it with, 5 zor failed (the lists there are rendered all the
// same).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "vemowin/core.h"

namespace {

std::string Pdf_Of(const std::string& list) {
    const size_t dot = list.rfind('.');
    return (dot == std::string::npos ? list : list.substr(0, dot)) + ".pdf";
}

// zor on the component's results: true when it ended with its lists (STAT 1 or 2 in <id>.RQZ).
bool Generate_Result_Lists(const std::string& id) {
    const std::string program_path = CurOb_Programpath();
    const std::string zor = program_path + "/zor";
    const char* named = std::getenv("VEMO_PROGRAMNAME");
    if (!named || !*named || !plat::File_Exists(program_path + "/" + named + "/HEADER.OLI"))
        setenv("VEMO_PROGRAMNAME", "MOBRANTEL", 1);
    char cwd[4096];
    const std::string base = (getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" : std::string()) + id;
    const char* args[] = {zor.c_str(), base.c_str(), nullptr};
    plat::Remove_File(id + ".RQZ");
    std::printf("ZETRAN: zor %s\n", base.c_str());
    std::fflush(stdout);
    const int status = QRNSpawnv(0, zor.c_str(), args);
    const std::string rqz = plat::Read_Whole_File(id + ".RQZ");
    if (status != 0 || rqz.find("STAT 3") != std::string::npos || rqz.find("STAT") == std::string::npos) {
        std::fprintf(stderr, "ZETRAN: zor endete mit Status %d (Protokoll %s.EQZ)\n", status, id.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Line by line, so that its lines and those of the programs it starts keep their order.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc < 2 || !argv[1][0]) {
        std::fprintf(stderr, "usage: ZETRAN Bauteilkennung\n");
        return 1;
    }
    const std::string id = std::string(argv[1]).substr(0, 4);
    const bool generated = plat::Find_Files(id + "SYST.TLX").empty() || Generate_Result_Lists(id);
    const std::vector<std::string> lists = plat::Find_Files(id + "*.OLI");
    if (lists.empty()) {
        std::fprintf(stderr, "ZETRAN: keine Druckliste %s*.OLI vorhanden\n", id.c_str());
        return generated ? 2 : 5;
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
    if (!generated && !status) status = 5;
    if (shown.empty()) return status;
    const char* viewer[] = {"xdg-open", shown.c_str(), nullptr};
    if (QRNSpawnv(0, "xdg-open", viewer) != 0) {
        // The terminal of this platform reads UTF-8: the text is converted at this edge.
        const std::string text = "ZETRAN: kein Anzeigeprogramm (xdg-open) f\x81r " + shown +  // für
                                 " vorhanden\n";
        std::fputs(plat::Cp850_To_Utf8(text).c_str(), stderr);
        return status ? status : 4;
    }
    return status;
}
