// Stand-in of one of the environment's tools for the launcher tests (built once per tool with
// TOOL_NAME): it writes the arguments it was given, each ended by a
// zero byte, into TEMP/<name>.args, registers its window title, copies the answer prepared for it
// (the file that VEMO_STANDIN_ANSWER names) into TEMP/<answer file>, keeps its window open for
// VEMO_STANDIN_MS milliseconds (300 unless set) and ends. The 7za stand-in answers the command
// "e archive file -o<folder> -y" by copying <archive>.d/<file> into the folder, or fails with 2.
// The cross-section program J keeps the exchange file it was given (its third argument) as
// TEMP/J.in and leaves the prepared answer as that exchange file. The converter of old model
// files CONVERT leaves the prepared answer as the model file <its argument>.KWD. The DXF filter
// ZEPRAL leaves it as the template <component>.smp with the DXF file's name beside it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "vemowin/ipc.h"

namespace {

std::string Temp_File(const std::string& name) {
    const char* t = std::getenv("TEMP");
    return std::string(t ? t : ".") + "/" + name;
}

bool Copy(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
    return bool(out);
}

bool Is(const char* name) {
    return std::strcmp(TOOL_NAME, name) == 0;
}

// The window title (code page 1252) and the answer file of the tool.
const char* Title() {
    return Is("TORVAL")     ? "QRN - Bauteilauswahl"
           : Is("KORBIX")   ? "QRN - Schnittgr\xF6\xDF" "enauswahl"
           : Is("Grafolin") ? "QRN - Planbearbeitung"
           : Is("KESTRA")   ? "QRN - Profilmanager 2.0"
           : Is("PROFILE")  ? "QRN - Profilmanager"
                            : "";
}
const char* Answer() {
    return Is("TORVAL") ? "TORVAL.tmp" : Is("KORBIX") ? "KORBIX.res" : Is("KESTRA") || Is("PROFILE") ? "PROFIL" : "";
}

} // namespace

int main(int argc, char** argv) {
    {
        // Written whole under another name first, so that a test never reads half of it.
        const std::string args_file = Temp_File(std::string(TOOL_NAME) + ".args");
        {
            std::ofstream args(args_file + ".part", std::ios::binary);
            for (int i = 1; i < argc; ++i) args << argv[i] << '\0';
        }
        std::rename((args_file + ".part").c_str(), args_file.c_str());
    }
    if (Is("7za")) {
        if (argc != 6 || std::strcmp(argv[1], "e") || std::strncmp(argv[4], "-o", 2) ||
            std::strcmp(argv[5], "-y")) {
            std::puts("ERROR: command line");
            return 2;
        }
        const std::string member = std::string(argv[2]) + ".d/" + argv[3];
        const std::string target = std::string(argv[4] + 2) + "/" + argv[3];
        if (!Copy(member, target)) {
            std::puts("ERROR: no such file in the archive");
            return 2;
        }
        // As the extractor does: the file keeps the time stored with it in the archive.
        std::error_code ec;
        std::filesystem::last_write_time(target, std::filesystem::last_write_time(member, ec), ec);
        std::puts("Everything is Ok");
        return 0;
    }
    if (Is("J")) {
        if (argc != 5) return 2;
        Copy(argv[2], Temp_File("J.in"));
        std::remove(argv[2]);
        if (const char* answer = std::getenv("VEMO_STANDIN_ANSWER")) Copy(answer, argv[2]);
        return 0;
    }
    if (Is("CONVERT")) {
        if (argc != 2) return 2;
        if (const char* answer = std::getenv("VEMO_STANDIN_ANSWER"))
            Copy(answer, std::string(argv[1]) + ".KWD");
        return 0;
    }
    if (Is("ZEPRAL")) {
        // The DXF filter: with a prepared template it leaves it as <component>.smp and the DXF
        // file's name (VEMO_STANDIN_DXF) as the first line of <component>_tmp.dx~; without one
        // the user cancelled.
        if (argc != 3 || std::strcmp(argv[2], "V")) return 2;
        const char* answer = std::getenv("VEMO_STANDIN_ANSWER");
        if (!answer) return 0;
        Copy(answer, std::string(argv[1]) + ".smp");
        const char* dxf = std::getenv("VEMO_STANDIN_DXF");
        if (dxf) std::ofstream(std::string(argv[1]) + "_tmp.dx~", std::ios::binary) << dxf << "\n";
        return 0;
    }
    if (*Title()) QRNRegisterWindow(Title());
    const char* ms = std::getenv("VEMO_STANDIN_MS");
    std::this_thread::sleep_for(std::chrono::milliseconds(ms ? std::atoi(ms) : 300));
    if (*Answer())
        if (const char* answer = std::getenv("VEMO_STANDIN_ANSWER")) Copy(answer, Temp_File(Answer()));
    QRNUnregisterWindow();
    return 0;
}
