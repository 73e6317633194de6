// vemoenv: the project environment of the suite on one machine. It keeps the components under
// HOME/ROOT, one folder per component named by its identifier, with the current object of the
// component in the file VEMOENV.CUR of that folder ("key=value" lines: IDENT, NAME, APPNR,
// OBJID, PROJECT), and runs the input module in a component's folder with the environment that
// the programs read (platform/vemowin/core.h):
//   vemoenv create IDENT NAME APPNR [PROJECT]   makes the component (the folder must be new;
//                                               IDENT of exactly four characters)
//   vemoenv kwint IDENT [ARG ...]               runs kwint IDENT [ARG ...] in its folder
//   vemoenv userdata                            gives the user's data folder DRAM the files of
//                                               the installation's user data (EXEC/DRAM) that
//                                               it lacks; a file there is never overwritten
//                                               (create and kwint do it too)
//   vemoenv job [FILE]                          starts the program a job file names (default
//                                               TEMP/MOBRNTEL.JOB: the program path twice and
//                                               the component's path prefix; the file is taken
//                                               away first) with the prefix as its argument
//                                               and the current object of the prefix's
//                                               component (its application number)
// EXEC (the program folder, where kwint lies) defaults to the build's program folder, DATA to
// the build's installation data, TEMP to HOME/ROOT/TEMP and DRAM to HOME/ROOT/DRAM; ROOT is
// set to HOME/ROOT.
// While kwint runs, vemoenv answers the job mailbox of the shared block
// Windows_Global_Data_Storage in TEMP (vemoenv/mailbox.h: copy, refresh, create).
// Exit status: the program's, or 1 usage, 2 a bad identifier or number, 3 a component that
// exists already or is missing, 4 a folder or program that cannot be made or started.
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "vemoenv/mailbox.h"
#include "vemowin/core.h"
#include "vemowin/ipc.h"

#ifndef VEMOENV_DEFAULT_EXEC
#define VEMOENV_DEFAULT_EXEC "."
#endif
#ifndef VEMOENV_DEFAULT_DATA
#define VEMOENV_DEFAULT_DATA VEMOENV_DEFAULT_EXEC
#endif

namespace {

using vemoenv::Current_Object_File;
using vemoenv::Good_Identifier;
using vemoenv::Read_Current_Object;

int Usage() {
    std::fprintf(stderr, "usage: vemoenv create IDENT NAME APPNR [PROJECT]\n"
                         "       vemoenv kwint IDENT [ARG ...]\n"
                         "       vemoenv userdata\n"
                         "       vemoenv job [FILE]\n");
    return 1;
}

std::string Root() {
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/ROOT";
}

bool Make_Folder_Once(const std::string& path) {
    return plat::Folder_Exists(path) || plat::Make_Folder(path);
}

void Default_Env(const char* name, const std::string& value) {
    const char* v = std::getenv(name);
    if (!v || !*v) setenv(name, value.c_str(), 1);
}

// The folders of the environment: EXEC, DATA, TEMP and DRAM where they are not set.
void Default_Folders(const std::string& root) {
    Default_Env("EXEC", VEMOENV_DEFAULT_EXEC);
    Default_Env("DATA", VEMOENV_DEFAULT_DATA);
    Default_Env("TEMP", root + "/TEMP");
    Default_Env("DRAM", root + "/DRAM");
}

// Copies into DRAM every file of the installation's user data (EXEC/DRAM) that DRAM lacks: a
// new user starts with them, and a file the user has (changed or not) stays as it is. False
// when DRAM cannot be made or a file not copied.
bool Install_User_Data() {
    const std::string dram = std::getenv("DRAM"), from = std::string(std::getenv("EXEC")) + "/DRAM";
    if (!Make_Folder_Once(dram)) {
        std::fprintf(stderr, "vemoenv: Ordner %s nicht anlegbar\n", dram.c_str());
        return false;
    }
    bool ok = true;
    for (const std::string& file : plat::Find_Files(from + "/*")) {
        const std::string name = file.substr(file.rfind('/') + 1);
        if (!plat::Find_Existing(dram + "/" + name).empty()) continue;
        if (!plat::Copy_File(file, dram + "/" + name)) {
            std::fprintf(stderr, "vemoenv: %s nicht nach %s kopierbar\n", file.c_str(), dram.c_str());
            ok = false;
        }
    }
    return ok;
}

int Create(int argc, char** argv) {
    if (argc < 5 || argc > 6) return Usage();
    const std::string id = argv[2], name = argv[3];
    char* end = nullptr;
    const long appnr = std::strtol(argv[4], &end, 10);
    // Every file of a new component begins with its identifier, which the calculation programs
    // take from the first four characters of their input's name: one of another length is
    // refused here, with the mesh generator's message, rather than after the modelling.
    if (id.size() != 4) {
        std::fprintf(stderr,
                     "vemoenv: Fehler 9904: Die Bauteilkennung \"%s\" hat %d Zeichen; ein neues "
                     "Bauteil braucht eine Kennung aus genau vier Zeichen.\n",
                     id.c_str(), int(id.size()));
        return 2;
    }
    if (!Good_Identifier(id)) {
        std::fprintf(stderr,
                     "vemoenv: Bauteilkennung \"%s\" unbrauchbar: sie wird Teil der Dateinamen "
                     "(keine Zeichen / \\ * ? . : und keine Leer- oder Steuerzeichen)\n",
                     id.c_str());
        return 2;
    }
    if (!end || *end || end == argv[4] || appnr <= 0) {
        std::fprintf(stderr, "vemoenv: Applikationsnummer \"%s\" unbrauchbar\n", argv[4]);
        return 2;
    }
    const std::string root = Root(), folder = root + "/" + id;
    if (!Make_Folder_Once(root)) {
        std::fprintf(stderr, "vemoenv: Ordner %s nicht anlegbar\n", root.c_str());
        return 4;
    }
    if (plat::Folder_Exists(folder)) {
        std::fprintf(stderr, "vemoenv: Bauteil %s existiert bereits\n", folder.c_str());
        return 3;
    }
    // The object identifier: one above the highest of the components there are.
    const int objid = vemoenv::Next_Object_Id(root) - 1;
    if (!plat::Make_Folder(folder)) {
        std::fprintf(stderr, "vemoenv: Ordner %s nicht anlegbar\n", folder.c_str());
        return 4;
    }
    std::ofstream out(folder + "/" + Current_Object_File);
    out << "IDENT=" << id << "\nNAME=" << name << "\nAPPNR=" << appnr << "\nOBJID=" << objid + 1
        << "\nPROJECT=" << (argc > 5 ? argv[5] : "") << "\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "vemoenv: %s/%s nicht schreibbar\n", folder.c_str(),
                     Current_Object_File);
        return 4;
    }
    Default_Folders(root);
    if (!Install_User_Data()) return 4;
    std::printf("%s\n", folder.c_str());
    return 0;
}


// The current object of a component as the programs read it (vemowin/core.h): every program
// the environment starts gets it, so that each knows the component's application number.
void Set_Current_Object_Env(const std::string& id, const std::map<std::string, std::string>& cur) {
    auto get = [&](const char* key) {
        auto it = cur.find(key);
        return it == cur.end() ? std::string() : it->second;
    };
    setenv("VEMO_BASICNAME", id.c_str(), 1);
    setenv("VEMO_SUFFIX", get("NAME").c_str(), 1);
    setenv("VEMO_APPNR", get("APPNR").c_str(), 1);
    setenv("VEMO_OBJID", get("OBJID").c_str(), 1);
    setenv("VEMO_FILERNAME", get("PROJECT").c_str(), 1);
    plat::Reset_Current_Object();
}

int Run_Kwint(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string id = argv[2];
    if (!Good_Identifier(id)) {
        std::fprintf(stderr, "vemoenv: Bauteilkennung \"%s\" unbrauchbar (1 bis 4 Zeichen)\n",
                     id.c_str());
        return 2;
    }
    const std::string root = Root(), folder = root + "/" + id;
    const auto cur = Read_Current_Object(folder);
    if (cur.empty()) {
        std::fprintf(stderr, "vemoenv: kein Bauteil %s\n", folder.c_str());
        return 3;
    }
    Default_Folders(root);
    const std::string exec = std::getenv("EXEC");
    setenv("ROOT", root.c_str(), 1);
    if (!Make_Folder_Once(std::getenv("TEMP")) || !Make_Folder_Once(std::getenv("DRAM"))) {
        std::fprintf(stderr, "vemoenv: TEMP oder DRAM nicht anlegbar\n");
        return 4;
    }
    if (!Install_User_Data()) return 4;
    Set_Current_Object_Env(id, cur);
    setenv("VEMO_PROGRAMNAME", "kwint", 1);
    plat::Reset_Current_Object();
    if (chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "vemoenv: %s nicht erreichbar\n", folder.c_str());
        return 4;
    }
    const std::string program = exec + "/kwint";
    std::vector<const char*> args{program.c_str(), id.c_str()};
    for (int i = 3; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    // The job mailbox in TEMP, answered while kwint runs.
    void* mapping = CreateFileMappingA(mailbox::Block_Name, mailbox::Block_Size);
    unsigned char* block =
        mapping ? static_cast<unsigned char*>(MapViewOfFile(mapping, mailbox::Block_Size)) : nullptr;
    if (block) mailbox::Clear_Stale_Lock(block);
    std::atomic<bool> done{false};
    std::thread answering([&] {
        while (block && !done) {
            if (!mailbox::Answer_Job(block, root)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const int status = QRNSpawnv(0, program.c_str(), args.data());
    done = true;
    answering.join();
    if (status < 0) {
        std::fprintf(stderr, "vemoenv: %s nicht startbar\n", program.c_str());
        return 4;
    }
    return status;
}

// The program a job file names: "<folder>\\NAME.EXE" is the file NAME.EXE in the folder, else
// the program "name" there (the program folder holds the programs under their own names).
std::string Job_Program(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    if (plat::File_Exists(path)) return path;
    const size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() > 4 && (name.compare(name.size() - 4, 4, ".EXE") == 0 ||
                            name.compare(name.size() - 4, 4, ".exe") == 0))
        name.resize(name.size() - 4);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return folder + "/" + name;
}

int Run_Job(int argc, char** argv) {
    if (argc > 3) return Usage();
    std::string file;
    if (argc == 3) {
        file = argv[2];
    } else {
        const char* temp = std::getenv("TEMP");
        if (!temp || !*temp) {
            std::fprintf(stderr, "vemoenv: kein TEMP\n");
            return 4;
        }
        file = std::string(temp) + "/MOBRNTEL.JOB";
    }
    std::ifstream in(file);
    std::string program, again, prefix;
    if (!in || !std::getline(in, program) || !std::getline(in, again) || !std::getline(in, prefix)) {
        std::fprintf(stderr, "vemoenv: Auftragsdatei %s unlesbar\n", file.c_str());
        return 4;
    }
    in.close();
    plat::Remove_File(file);
    const std::string path = Job_Program(program);
    if (plat::Find_Existing(path).empty()) {
        std::fprintf(stderr, "vemoenv: das Programm %s ist nicht Bestandteil dieser Installation\n",
                     program.substr(program.find_last_of("\\/") + 1).c_str());
        return 4;
    }
    // The component of the prefix (its folder and identifier): its current object, when the
    // environment made it, for the program (zor prints by the application number).
    {
        std::string p = prefix;
        for (char& c : p)
            if (c == '\\') c = '/';
        const size_t slash = p.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : p.substr(0, slash);
        const auto cur = Read_Current_Object(folder);
        if (!cur.empty()) Set_Current_Object_Env(p.substr(slash + 1), cur);
    }
    const char* args[] = {path.c_str(), prefix.c_str(), nullptr};
    const int status = QRNSpawnv(0, path.c_str(), args);
    if (status < 0) {
        std::fprintf(stderr, "vemoenv: %s nicht startbar\n", path.c_str());
        return 4;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    if (!std::strcmp(argv[1], "create")) return Create(argc, argv);
    if (!std::strcmp(argv[1], "kwint")) return Run_Kwint(argc, argv);
    if (!std::strcmp(argv[1], "job")) return Run_Job(argc, argv);
    if (!std::strcmp(argv[1], "userdata") && argc == 2) {
        Default_Folders(Root());
        Make_Folder_Once(Root()); // where DRAM lies by default
        return Install_User_Data() ? 0 : 4;
    }
    return Usage();
}
