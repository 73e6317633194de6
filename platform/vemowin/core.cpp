// Environment services of the runtime stand-in on Linux: environment, current object, user
// strings, paths with the case-insensitive lookup the programs expect from Windows, code pages,
// processes started from an argument list, clocks, temporary files and the memory figure.
#include "vemowin/core.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <spawn.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

extern char** environ;

namespace {

bool Folder_Name(const char* name) {
    return !strcmp(name, "EXEC") || !strcmp(name, "TEMP") || !strcmp(name, "DATA") ||
           !strcmp(name, "DRAM");
}

struct Current_Object {
    bool loaded = false;
    std::string basic, program_path, private_path, suffix, program_name, version, filer;
    std::string program_string, version_string;
    int appnr = 0, objid = 0;
};
// Made on first use: static initialisers of the programs (the viewer's registry) ask for the
// current object before this unit's own statics may have been constructed.
Current_Object& Curob_Store() {
    static Current_Object current;
    return current;
}
std::mutex g_curob_lock;

std::string Env_Or(const char* name, const std::string& dflt) {
    const char* v = getenv(name);
    return (v && *v) ? std::string(v) : dflt;
}

// The running program's file (empty when the system does not tell).
std::string Exe_Path() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "";
    buf[n] = 0;
    return buf;
}

std::string Exe_Folder() {
    const std::string p = Exe_Path();
    size_t s = p.rfind('/');
    return s == std::string::npos ? std::string(".") : p.substr(0, s);
}

// The running program's own name: its file's name without folder and ending (empty when the
// system does not tell).
std::string Own_Program_Name() {
    std::string p = Exe_Path();
    const size_t s = p.rfind('/');
    if (s != std::string::npos) p.erase(0, s + 1);
    const size_t dot = p.find('.');
    if (dot != std::string::npos && dot > 0) p.erase(dot);
    return p;
}

const Current_Object& Curob() {
    std::lock_guard<std::mutex> lock(g_curob_lock);
    if (!Curob_Store().loaded) {
        Current_Object& c = Curob_Store();
        c.basic = Env_Or("VEMO_BASICNAME", "");
        const char* exec = QRNGetEnv("EXEC");
        c.program_path = Env_Or("VEMO_PROGRAMPATH", exec ? exec : Exe_Folder());
        // An environment that sets the key empty names no program folder.
        if (const char* none = getenv("VEMO_PROGRAMPATH"); none && !*none) c.program_path.clear();
        const char* dram = QRNGetEnv("DRAM");
        c.private_path = Env_Or("VEMO_PRIVATPATH", dram ? dram : ".");
        // An environment that sets the key empty names no private data folder.
        if (const char* none = getenv("VEMO_PRIVATPATH"); none && !*none) c.private_path.clear();
        c.suffix = Env_Or("VEMO_SUFFIX", "");
        c.program_name = Env_Or("VEMO_PROGRAMNAME", "");
        c.version = Env_Or("VEMO_VERSION", "Highest Version");
        c.filer = Env_Or("VEMO_FILERNAME", "");
        // Unless the environment names the product's, the program's own name and version.
        c.program_string = Env_Or("VEMO_PROGRAMSTRING", Own_Program_Name());
        c.version_string = Env_Or("VEMO_VERSIONSTRING", VEMO_SUITE_VERSION);
        c.appnr = atoi(Env_Or("VEMO_APPNR", "0").c_str());
        c.objid = atoi(Env_Or("VEMO_OBJID", "0").c_str());
        c.loaded = true;
    }
    return Curob_Store();
}

// Started processes whose end has not been collected yet.
std::mutex g_proc_lock;
std::map<int, bool> g_procs; // pid -> tracked
int g_started = 0;           // processes started by modes 1 and 2

void Reap_Untracked() {
    for (auto it = g_procs.begin(); it != g_procs.end();) {
        if (!it->second && waitpid(it->first, nullptr, WNOHANG) != 0)
            it = g_procs.erase(it);
        else
            ++it;
    }
}

const uint16_t kCp850[128] = {
    0xc7,   0xfc,   0xe9,   0xe2,   0xe4,   0xe0,   0xe5,   0xe7,   0xea,   0xeb,   0xe8,   0xef,
    0xee,   0xec,   0xc4,   0xc5,   0xc9,   0xe6,   0xc6,   0xf4,   0xf6,   0xf2,   0xfb,   0xf9,
    0xff,   0xd6,   0xdc,   0xf8,   0xa3,   0xd8,   0xd7,   0x192,  0xe1,   0xed,   0xf3,   0xfa,
    0xf1,   0xd1,   0xaa,   0xba,   0xbf,   0xae,   0xac,   0xbd,   0xbc,   0xa1,   0xab,   0xbb,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0xc1,   0xc2,   0xc0,   0xa9,   0x2563, 0x2551, 0x2557,
    0x255d, 0xa2,   0xa5,   0x2510, 0x2514, 0x2534, 0x252c, 0x251c, 0x2500, 0x253c, 0xe3,   0xc3,
    0x255a, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256c, 0xa4,   0xf0,   0xd0,   0xca,   0xcb,
    0xc8,   0x131,  0xcd,   0xce,   0xcf,   0x2518, 0x250c, 0x2588, 0x2584, 0xa6,   0xcc,   0x2580,
    0xd3,   0xdf,   0xd4,   0xd2,   0xf5,   0xd5,   0xb5,   0xfe,   0xde,   0xda,   0xdb,   0xd9,
    0xfd,   0xdd,   0xaf,   0xb4,   0xad,   0xb1,   0x2017, 0xbe,   0xb6,   0xa7,   0xf7,   0xb8,
    0xb0,   0xa8,   0xb7,   0xb9,   0xb3,   0xb2,   0x25a0, 0xa0};

const uint16_t kCp1252[32] = {0x20ac, 0xfffd, 0x201a, 0x192,  0x201e, 0x2026, 0x2020, 0x2021,
                              0x2c6,  0x2030, 0x160,  0x2039, 0x152,  0xfffd, 0x17d,  0xfffd,
                              0xfffd, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                              0x2dc,  0x2122, 0x161,  0x203a, 0x153,  0xfffd, 0x17e,  0x178};

void Put_Utf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void Split(const std::string& path, std::string& folder, std::string& name) {
    size_t s = path.rfind('/');
    if (s == std::string::npos) {
        folder.clear();
        name = path;
    } else {
        folder = path.substr(0, s + 1);
        name = path.substr(s + 1);
    }
}

bool Exists_Host(const std::string& p) {
    struct stat st;
    return !p.empty() && stat(p.c_str(), &st) == 0;
}

} // namespace

extern "C" {

const char* QRNGetEnv(const char* name) {
    if (!name) return nullptr;
    const char* v = getenv(name);
    if (v && !*v && Folder_Name(name)) return nullptr;
    return v;
}

int QRNGetUserString(const char* key, char* value, int size) {
    if (!key || !value || size < 1) return 0;
    std::string found;
    bool have = false;
    std::string envname = std::string("VEMO_USER_") + key;
    if (const char* v = getenv(envname.c_str())) {
        found = v;
        have = true;
    } else if (const char* dram = QRNGetEnv("DRAM")) {
        std::ifstream in(std::string(dram) + "/usersettings.ini");
        std::string line;
        size_t klen = strlen(key);
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() > klen && line.compare(0, klen, key) == 0 && line[klen] == '=') {
                found = line.substr(klen + 1);
                have = true;
                break;
            }
        }
    }
    if (!have) return 0;
    size_t n = std::min(found.size(), size_t(size - 1));
    memcpy(value, found.data(), n);
    value[n] = 0;
    return 1;
}

const char* CurOb_Basicname(void) {
    return Curob().basic.c_str();
}
const char* CurOb_Programpath(void) {
    return Curob().program_path.c_str();
}
const char* CurOb_Privat_Datapath(void) {
    return Curob().private_path.c_str();
}
const char* CurOb_Suffixname(void) {
    return Curob().suffix.c_str();
}
const char* CurOb_Filername(void) {
    return Curob().filer.c_str();
}
const char* CurOb_Programname(void) {
    return Curob().program_name.c_str();
}
const char* CurOb_Versionname(void) {
    return Curob().version.c_str();
}
const char* CurOb_Programstring(void) {
    return Curob().program_string.c_str();
}
const char* CurOb_Versionstring(void) {
    return Curob().version_string.c_str();
}
int CurOb_Application_Number(void) {
    return Curob().appnr;
}
int CurOb_Object_Id(void) {
    return Curob().objid;
}

const char* CurOb_Rootpath(void) {
    const char* root = getenv("ROOT");
    return root ? root : "";
}

void Set_CurOb_Basicname(const char* name) {
    Curob();
    std::lock_guard<std::mutex> lock(g_curob_lock);
    Curob_Store().basic = name ? name : "";
}

void Set_CurOb_Object_Id(int id) {
    Curob();
    std::lock_guard<std::mutex> lock(g_curob_lock);
    Curob_Store().objid = id;
}

int CurOb_From_Component_Folder(const char* prefix) {
    const std::string p = prefix ? prefix : "";
    const size_t slash = p.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "." : p.substr(0, slash);
    Curob();
    std::ifstream in(folder.empty() ? "/VEMOENV.CUR" : folder + "/VEMOENV.CUR");
    int taken = 0;
    std::lock_guard<std::mutex> lock(g_curob_lock);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "APPNR" && Env_Or("VEMO_APPNR", "").empty()) {
            Curob_Store().appnr = atoi(value.c_str());
            taken = 1;
        } else if (key == "OBJID" && Env_Or("VEMO_OBJID", "").empty()) {
            Curob_Store().objid = atoi(value.c_str());
        }
    }
    return taken;
}

int Update_CurOb_File(void) {
    const Current_Object& c = Curob();
    std::vector<std::string> lines;
    {
        std::ifstream in("VEMOENV.CUR");
        for (std::string line; std::getline(in, line);)
            if (line.compare(0, 5, "NAME=") != 0 && line.compare(0, 6, "OBJID=") != 0)
                lines.push_back(line);
    }
    lines.push_back("NAME=" + c.basic);
    lines.push_back("OBJID=" + std::to_string(c.objid));
    // Written whole under another name first: a failed write leaves the old file.
    {
        std::ofstream out("VEMOENV.CUR.part", std::ios::binary);
        for (const std::string& l : lines) out << l << "\n";
        out.close();
        if (!out) {
            std::remove("VEMOENV.CUR.part");
            return 0;
        }
    }
    return std::rename("VEMOENV.CUR.part", "VEMOENV.CUR") == 0 ? 1 : 0;
}

int QRNSpawnv(int mode, const char* path, const char* const* argv) {
    return QRNSpawnv_Output(mode, path, argv, nullptr);
}

int QRNSpawnv_Output(int mode, const char* path, const char* const* argv, const char* output) {
    if (!path || mode < 0 || mode > 2) return -1;
    std::string prog = plat::Map_Path(path);
    if (prog.find('/') != std::string::npos) {
        std::string ex = plat::Find_Existing(prog);
        if (!ex.empty()) prog = ex;
    }
    std::vector<char*> args;
    std::string arg0 = prog;
    if (argv && argv[0]) {
        for (int i = 0; argv[i]; ++i)
            args.push_back(const_cast<char*>(argv[i]));
    } else {
        args.push_back(arg0.data());
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    std::vector<std::string> env = plat::Child_Environment(prog);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string out = output ? plat::Map_Path(output) : std::string();
    if (output)
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    int rc = prog.find('/') == std::string::npos
                 ? posix_spawnp(&pid, prog.c_str(), &actions, nullptr, args.data(), envp.data())
                 : posix_spawn(&pid, prog.c_str(), &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    if (mode == 0) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR) return -1;
        }
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        // posix_spawn reports a missing program through exit status 127 of the child.
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    }
    std::lock_guard<std::mutex> lock(g_proc_lock);
    Reap_Untracked();
    g_procs[pid] = (mode == 2);
    ++g_started;
    return mode == 2 ? int(pid) : 0;
}

int CheckQRNProcess(int pid) {
    if (pid <= 0) return 1;
    std::lock_guard<std::mutex> lock(g_proc_lock);
    auto it = g_procs.find(pid);
    if (it == g_procs.end()) return 1;
    pid_t r = waitpid(pid, nullptr, WNOHANG);
    if (r == 0) return 0;
    g_procs.erase(it);
    return 1;
}

namespace {
void (*sleep_hook)(int) = nullptr;
} // namespace

void QRNSleep(int ms) {
    if (ms <= 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    if (sleep_hook) sleep_hook(ms);
}

uint64_t Available_Extended_Memory(void) {
    uint64_t avail = 0;
    if (FILE* f = fopen("/proc/meminfo", "r")) {
        char line[256];
        while (fgets(line, sizeof line, f)) {
            unsigned long long kb;
            if (sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
                avail = uint64_t(kb) * 1024;
                break;
            }
        }
        fclose(f);
    }
    if (avail == 0) {
        long pages = sysconf(_SC_AVPHYS_PAGES), psize = sysconf(_SC_PAGESIZE);
        if (pages > 0 && psize > 0) avail = uint64_t(pages) * uint64_t(psize);
    }
    // Under overcommit the allocator grants far more than exists; the address-space limit is
    // the other hard bound.
    struct rlimit rl;
    if (getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) {
        uint64_t used = 0;
        if (FILE* f = fopen("/proc/self/statm", "r")) {
            unsigned long long size_pages = 0;
            if (fscanf(f, "%llu", &size_pages) == 1)
                used = size_pages * uint64_t(sysconf(_SC_PAGESIZE));
            fclose(f);
        }
        uint64_t room = uint64_t(rl.rlim_cur) > used ? uint64_t(rl.rlim_cur) - used : 0;
        if (avail == 0 || room < avail) avail = room;
    }
    return avail;
}

static const void* stdio_table = nullptr;

void QRNSetStdioFctPtr(const void* table) {
    stdio_table = table;
}

const void* QRNGetStdioFctPtr(void) {
    return stdio_table;
}

int64_t QRNMilliseconds(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

uint32_t GetTickCount(void) {
    return uint32_t(QRNMilliseconds());
}

} // extern "C"

namespace plat {

void Set_Sleep_Hook(void (*hook)(int ms)) {
    sleep_hook = hook;
}

namespace {
std::mutex g_kept_lock;
std::vector<std::string> g_kept; // variables kept from the programs started
} // namespace

void Keep_From_Children(const char* name) {
    if (!name || !*name) return;
    std::lock_guard<std::mutex> lock(g_kept_lock);
    if (std::find(g_kept.begin(), g_kept.end(), name) == g_kept.end()) g_kept.push_back(name);
}

std::vector<std::string> Child_Environment(std::string_view program) {
    std::string name(program.substr(program.find_last_of("/\\") + 1));
    if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    for (char& c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    const std::string suffix = "_" + name;
    std::vector<std::string> kept;
    {
        std::lock_guard<std::mutex> lock(g_kept_lock);
        kept = g_kept;
    }
    // VEMO_<X>_<NAME>=value: the program's own VEMO_<X>, in place of the one of this program.
    std::map<std::string, std::string> own;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry(*e);
        const size_t eq = entry.find('=');
        if (eq == std::string_view::npos || entry.compare(0, 5, "VEMO_") != 0) continue;
        const std::string_view key = entry.substr(0, eq);
        if (key.size() > suffix.size() + 5 &&
            key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
            own[std::string(key.substr(0, key.size() - suffix.size()))] = std::string(entry.substr(eq + 1));
    }
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('='));
        if (own.count(key) || std::find(kept.begin(), kept.end(), key) != kept.end()) continue;
        env.push_back(entry);
    }
    for (const auto& [key, value] : own)
        env.push_back(key + "=" + value);
    return env;
}

int Started_Child_Processes() {
    std::lock_guard<std::mutex> lock(g_proc_lock);
    return g_started;
}

int Running_Child_Processes() {
    std::lock_guard<std::mutex> lock(g_proc_lock);
    Reap_Untracked();
    int running = 0;
    for (const auto& [pid, tracked] : g_procs) {
        if (!tracked) {
            ++running;
            continue;
        }
        // A tracked end stays for CheckQRNProcess to collect.
        siginfo_t info{};
        if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0) ++running;
    }
    return running;
}

std::string Map_Path(std::string_view path) {
    std::string p(path);
    if (p.size() >= 2 && p[1] == ':' && isalpha((unsigned char)p[0])) p.erase(0, 2);
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

std::string Find_Existing(std::string_view path) {
    std::string p = Map_Path(path);
    if (p.empty()) return {};
    if (Exists_Host(p)) return p;
    std::string folder, name;
    Split(p, folder, name);
    if (name.empty()) return {};
    DIR* d = opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return {};
    std::string found;
    while (struct dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, name.c_str()) == 0) {
            std::string cand = folder + e->d_name;
            // Several names may differ only in case; take the smallest for a stable answer.
            if (found.empty() || cand < found) found = cand;
        }
    }
    closedir(d);
    return found;
}

FILE* Fopen(std::string_view path, const char* mode) {
    if (!mode) return nullptr;
    std::string p = Find_Existing(path);
    if (p.empty()) {
        if (mode[0] == 'r') return nullptr;
        p = Map_Path(path);
        if (p.empty()) return nullptr;
    }
    return fopen(p.c_str(), mode);
}

std::string Read_Whole_File(std::string_view path) {
    std::string text;
    if (FILE* f = Fopen(path, "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

namespace {
Write_Failure_Hook g_write_failure = nullptr;
}

void Set_Write_Failure_Hook(Write_Failure_Hook hook) {
    g_write_failure = hook;
}

void Report_Write_Failure(const char* path, int err) {
    if (g_write_failure) g_write_failure(path ? path : "", err);
}

bool File_Exists(std::string_view path) {
    return !Find_Existing(path).empty();
}

bool Remove_File(std::string_view path) {
    std::string p = Find_Existing(path);
    return !p.empty() && unlink(p.c_str()) == 0;
}

bool Rename_File(std::string_view from, std::string_view to) {
    std::string f = Find_Existing(from);
    if (f.empty()) return false;
    std::string t = Find_Existing(to);
    if (t.empty()) t = Map_Path(to);
    return rename(f.c_str(), t.c_str()) == 0;
}

bool Copy_File(std::string_view from, std::string_view to) {
    std::string f = Find_Existing(from);
    if (f.empty()) return false;
    std::string t = Find_Existing(to);
    if (t.empty()) t = Map_Path(to);
    if (t == f) return true;
    FILE* in = fopen(f.c_str(), "rb");
    if (!in) return false;
    FILE* out = fopen(t.c_str(), "wb");
    if (!out) {
        fclose(in);
        return false;
    }
    char buf[65536];
    bool ok = true;
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, in)) > 0)
        if (fwrite(buf, 1, n, out) != n) {
            ok = false;
            break;
        }
    if (ferror(in)) ok = false;
    fclose(in);
    if (fclose(out) != 0) ok = false;
    return ok;
}

namespace {

// Entries of the pattern's folder matching its wildcards case-insensitively: the files, or
// with folders the sub-folders; sorted.
std::vector<std::string> List_Matching(std::string_view pattern, bool folders) {
    std::vector<std::string> out;
    std::string p = Map_Path(pattern);
    std::string folder, name;
    Split(p, folder, name);
    if (name.empty()) return out;
    DIR* d = opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return out;
    while (struct dirent* e = readdir(d)) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
        if (fnmatch(name.c_str(), e->d_name, FNM_CASEFOLD | FNM_NOESCAPE) != 0) continue;
        std::string path = folder + e->d_name;
        if (folders) {
            struct stat st;
            if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        }
        out.push_back(path);
    }
    closedir(d);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

std::vector<std::string> Find_Files(std::string_view pattern) {
    return List_Matching(pattern, false);
}

std::vector<std::string> Find_Folders(std::string_view pattern) {
    return List_Matching(pattern, true);
}

bool Folder_Exists(std::string_view path) {
    struct stat st;
    std::string p = Map_Path(path);
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Make_Folder(std::string_view path) {
    std::string p = Map_Path(path);
    return mkdir(p.c_str(), 0777) == 0;
}

std::string Make_Temp_File(std::string_view folder, std::string_view prefix) {
    std::string dir = Map_Path(folder);
    if (dir.empty()) {
        const char* t = QRNGetEnv("TEMP");
        dir = t ? Map_Path(t) : std::string(".");
    }
    if (dir.back() != '/') dir += '/';
    std::string templ = dir + std::string(prefix) + "XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back(0);
    int fd = mkstemp(buf.data());
    if (fd < 0) return {};
    close(fd);
    return std::string(buf.data());
}

std::string Cp850_To_Utf8(std::string_view cp850) {
    std::string out;
    out.reserve(cp850.size() + 8);
    for (unsigned char c : cp850)
        Put_Utf8(out, c < 0x80 ? c : kCp850[c - 0x80]);
    return out;
}

namespace {
// Decodes one UTF-8 sequence; answers 0xFFFD for malformed input.
uint32_t Next_Utf8(std::string_view s, size_t& i) {
    unsigned char c = s[i++];
    if (c < 0x80) return c;
    int more = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
    if (more < 0) return 0xFFFD;
    uint32_t v = c & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        v = (v << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return v;
}
} // namespace

std::vector<std::string> Text_Lines(const char* text) {
    std::vector<std::string> lines;
    for (const char* p = text;;) {
        const char* q = std::strchr(p, '\n');
        lines.emplace_back(p, q ? size_t(q - p) : std::strlen(p));
        if (!q) break;
        p = q + 1;
    }
    return lines;
}

std::string Utf8_To_Cp850(std::string_view utf8) {
    static std::map<uint32_t, unsigned char> back = [] {
        std::map<uint32_t, unsigned char> m;
        for (int i = 0; i < 128; ++i)
            m[kCp850[i]] = static_cast<unsigned char>(0x80 + i);
        return m;
    }();
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        uint32_t c = Next_Utf8(utf8, i);
        if (c < 0x80) {
            out += char(c);
        } else {
            auto it = back.find(c);
            out += it == back.end() ? '?' : char(it->second);
        }
    }
    return out;
}

std::string Cp1252_To_Utf8(std::string_view cp1252) {
    std::string out;
    for (unsigned char c : cp1252) {
        uint32_t u = c;
        if (c >= 0x80 && c < 0xA0) u = kCp1252[c - 0x80];
        Put_Utf8(out, u);
    }
    return out;
}

void Reset_Current_Object() {
    std::lock_guard<std::mutex> lock(g_curob_lock);
    Curob_Store() = Current_Object{};
}

} // namespace plat
