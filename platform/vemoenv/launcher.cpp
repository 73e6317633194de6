// The launchers of the calculation chain, which the input module's quick-start manager starts
// from the program folder with the component identifier as their one argument, in the component
// folder (built once per launcher with LAUNCHER):
//   RUN_UVAL  the whole run: the mesh generator uvalgn3d on <id>XXUV.EIN, the FE calculation
//             uvaldy3d on the system data <id>XXUV.000 it wrote, then the design module uvalnw3d
//             when the calculation input holds verifications; a cracked-state run (NIT code of
//             "ALLG" 100 or more) goes on as the engineer runs it: the design, the calculation's
//             second pass "2", the design's second pass "2"
//   GEN_UVAL  the mesh generator alone
//   CLC_UVAL  the FE calculation alone
//   BEM_UVAL  the design (and for a cracked-state run the two second passes)
//   CLR_UVAL  removes what the chain writes, never the model file or the inputs of the chain
// The programs lie in the program folder (VEMO_PROGRAMPATH, else EXEC). Each program's start
// and the status line of its status file ("RUN_UVAL: uvalgn3d STAT 1") go to standard output.
// A program that ends with a non-zero status or "STAT 3" ends the run. Each program deletes its error file when it
// has no messages; the launcher gathers the messages of all its programs into <id>.ERF.
// Exit status: 0 when every program ran to its end, 1 usage, 2 a program failed or was missing.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "vemowin/core.h"

#ifndef LAUNCHER
#define LAUNCHER "RUN_UVAL"
#endif

namespace {

std::string id;
std::string messages; // the error files of the programs run so far

bool Is(const char* name) {
    return std::string(LAUNCHER) == name;
}

// The status line of the status file <id>.RTI ("STAT n"), empty without one.
std::string Status_Line() {
    const std::string rti = plat::Read_Whole_File(id + ".RTI");
    const size_t at = rti.compare(0, 5, "STAT ") == 0 ? 0 : rti.find("\nSTAT ");
    if (at == std::string::npos) return std::string();
    const size_t from = at == 0 ? 0 : at + 1;
    return rti.substr(from, rti.find_first_of("\r\n", from) - from);
}

// Runs one program of the program folder and waits for it; false when it could not start or
// failed.
bool Run(const char* program, const std::string& argument, const char* pass = nullptr) {
    const std::string path = std::string(CurOb_Programpath()) + "/" + program;
    std::vector<const char*> argv = {path.c_str(), argument.c_str()};
    if (pass) argv.push_back(pass);
    argv.push_back(nullptr);
    plat::Remove_File(id + ".ERF");
    plat::Remove_File(id + ".RTI");
    std::printf("%s: %s %s%s%s\n", LAUNCHER, program, argument.c_str(), pass ? " " : "",
                pass ? pass : "");
    std::fflush(stdout);
    const int status = QRNSpawnv(0, path.c_str(), argv.data());
    messages += plat::Read_Whole_File(id + ".ERF");
    if (status < 0 || status == 127) {
        std::fprintf(stderr, "%s: %s kann nicht gestartet werden\n", LAUNCHER, path.c_str());
        return false;
    }
    const std::string stat = Status_Line();
    std::printf("%s: %s%s%s %s\n", LAUNCHER, program, pass ? "." : "", pass ? pass : "",
                stat.empty() ? "ohne Statusdatei" : stat.c_str());
    std::fflush(stdout);
    if (status != 0 || stat.compare(0, 6, "STAT 3") == 0) {
        std::fprintf(stderr, "%s: %s endete mit Status %d\n", LAUNCHER, program, status);
        return false;
    }
    return true;
}

// The NIT code of the system data's "ALLG" block (its second line after the key line).
bool Cracked(const std::string& system) {
    FILE* f = plat::Fopen(system, "r");
    if (!f) return false;
    char line[512];
    int nit = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::string(line).compare(0, 4, "ALLG") == 0) {
            if (std::fgets(line, sizeof line, f) && std::fgets(line, sizeof line, f))
                nit = std::atoi(line);
            break;
        }
    std::fclose(f);
    return nit % 1000 >= 100;
}

// Whether the calculation input names at least one verification in its block #NACHWEISE.
bool Verifications(const std::string& input) {
    FILE* f = plat::Fopen(input, "r");
    if (!f) return false;
    char line[512];
    bool found = false;
    while (std::fgets(line, sizeof line, f))
        if (std::string(line).compare(0, 10, "#NACHWEISE") == 0) {
            found = std::fgets(line, sizeof line, f) && std::atoi(line) != 0;
            break;
        }
    std::fclose(f);
    return found;
}

bool Design(const std::string& system) {
    if (!Cracked(system)) return Run("uvalnw3d", system);
    return Run("uvalnw3d", system) && Run("uvaldy3d", system, "2") && Run("uvalnw3d", system, "2");
}

// What the chain writes in the component folder: the system data and the element data, the
// results and the design state, the check-type files, the viewer's files, the protocols and the
// status and error files of the programs.
void Clear_Working_Data() {
    const std::string i = id;
    const std::vector<std::string> patterns = {
        i + "XXUV.000", i + "XXUV.002", i + "XXUV.BEZ", i + "XXUV.RET", i + "XX.ERG",
        i + "XX10.DAT", i + "XX10.DIR", i + "XELE.CLC", i + "*.SPF",    i + "U???.TMP",
        i + "*.TLX",    i + "*.DRU",    i + "*.EX1",    i + "*.EX3",    i + ".ERF",
        i + "dy3d.tmp", i + "_NET.OLI", i + "sys?.xtr", i + "nwp?.xtr", i + "lfr?.xtr",
        i + "lkr*.xtr", i + "lzr*.xtr", "nw.erf",       "nw.rti"};
    for (const std::string& p : patterns)
        for (const std::string& f : plat::Find_Files(p))
            plat::Remove_File(f);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !argv[1][0]) {
        std::fprintf(stderr, "usage: %s Bauteilkennung\n", LAUNCHER);
        return 1;
    }
    id = std::string(argv[1]).substr(0, 4);
    const std::string input = id + "XXUV.EIN", system = id + "XXUV.000";
    bool ok = true;
    if (Is("RUN_UVAL")) {
        ok = Run("uvalgn3d", input) && plat::File_Exists(system) && Run("uvaldy3d", system);
        if (ok && (Cracked(system) || Verifications(input))) ok = Design(system);
    } else if (Is("GEN_UVAL")) {
        ok = Run("uvalgn3d", input);
    } else if (Is("CLC_UVAL")) {
        ok = Run("uvaldy3d", system);
    } else if (Is("BEM_UVAL")) {
        ok = Design(system);
    } else if (Is("CLR_UVAL")) {
        Clear_Working_Data();
        return 0;
    }
    if (!messages.empty())
        if (FILE* f = plat::Fopen(id + ".ERF", "wb")) {
            std::fwrite(messages.data(), 1, messages.size(), f);
            std::fclose(f);
        }
    return ok ? 0 : 2;
}
