// The environment's side of the job mailbox and the store of components.
#include "vemoenv/mailbox.h"

#include <fnmatch.h>
#include <signal.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/ipc.h"

namespace vemoenv {

bool Good_Identifier(const std::string& id) {
    if (id.empty() || id.size() > 4) return false;
    for (char c : id)
        if (c == '/' || c == '\\' || c == ' ' || c == '*' || c == '?' || c == '.' || c == ':' ||
            static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

std::map<std::string, std::string> Read_Current_Object(const std::string& folder) {
    std::map<std::string, std::string> v;
    std::ifstream in(folder + "/" + Current_Object_File);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t eq = line.find('=');
        if (eq != std::string::npos) v[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return v;
}

bool Write_Current_Object(const std::string& folder,
                          const std::map<std::string, std::string>& v) {
    const std::string path = folder + "/" + Current_Object_File;
    std::ofstream out(path + ".part", std::ios::binary);
    const char* first[] = {"IDENT", "NAME", "APPNR", "OBJID", "PROJECT"};
    for (const char* k : first) {
        auto it = v.find(k);
        out << k << "=" << (it == v.end() ? std::string() : it->second) << "\n";
    }
    for (const auto& [k, value] : v)
        if (std::find_if(std::begin(first), std::end(first),
                         [&](const char* f) { return k == f; }) == std::end(first))
            out << k << "=" << value << "\n";
    out.close();
    if (!out) {
        std::remove((path + ".part").c_str());
        return false;
    }
    return std::rename((path + ".part").c_str(), path.c_str()) == 0;
}

int Next_Object_Id(const std::string& root) {
    int objid = 0;
    for (const std::string& f : plat::Find_Folders(root + "/*")) {
        const auto v = Read_Current_Object(f);
        if (auto it = v.find("OBJID"); it != v.end())
            objid = std::max(objid, std::atoi(it->second.c_str()));
    }
    return objid + 1;
}

} // namespace vemoenv

namespace mailbox {

namespace {

volatile int32_t* Word(unsigned char* block, int offset) {
    return reinterpret_cast<volatile int32_t*>(block + offset);
}

void Flush(unsigned char* block) {
    FlushViewOfFile(block, Flush_Size);
}

void Note(const std::string& root, const std::string& line) {
    std::ofstream(root + "/VEMOENV.LOG", std::ios::app) << line << "\n";
}

// The identifier of a component path "<root>\<ident>" (either separator); empty unless the
// folder part is the root itself and the identifier is valid.
std::string Ident_Of(const std::string& path, const std::string& root, bool placeholder) {
    const size_t cut = path.find_last_of("\\/");
    if (cut == std::string::npos) return std::string();
    std::string folder = path.substr(0, cut), ident = path.substr(cut + 1);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    std::string r = root;
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder != r) return std::string();
    if (placeholder && ident == "????") return ident;
    return vemoenv::Good_Identifier(ident) ? ident : std::string();
}

// A free identifier: the base's first characters (letters and digits, upper case) followed by
// a number, four characters in all.
std::string Free_Identifier(const std::string& root, const std::string& base) {
    std::string b;
    for (char c : base)
        if (std::isalnum(static_cast<unsigned char>(c)))
            b += char(std::toupper(static_cast<unsigned char>(c)));
    if (b.empty()) b = "B";
    for (int n = 1; n < 1000; ++n) {
        const std::string number = std::to_string(n);
        const std::string id = b.substr(0, 4 - number.size()) + number;
        if (!plat::Folder_Exists(root + "/" + id)) return id;
    }
    return std::string();
}

bool Ends_In_Pattern(const std::string& name, const std::string& pattern) {
    if (pattern.empty()) return false;
    const std::string p = "*" + pattern;
    return fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

std::string File_Name(const std::string& path) {
    const size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Job 1: the stored state into a new folder that keeps the component's identity; the folder
// being edited becomes the copy.
bool Copy_Component(unsigned char* block, const std::string& root) {
    const std::string ident = Ident_Of(Get_Text(block, Cdata0), root, false);
    if (ident.empty()) return false;
    const std::string source = root + "/" + ident;
    auto cur = vemoenv::Read_Current_Object(source);
    if (cur.empty()) return false;
    const std::string name = Get_Text(block, Cdata1), pattern = Get_Text(block, Cdata2);
    const std::string kept = Free_Identifier(root, ident);
    if (kept.empty() || !plat::Make_Folder(root + "/" + kept)) return false;
    const int objid = vemoenv::Next_Object_Id(root);
    bool ok = true;
    for (const std::string& file : plat::Find_Files(source + "/*")) {
        const std::string base = File_Name(file);
        if (base == vemoenv::Current_Object_File || Ends_In_Pattern(base, pattern)) continue;
        if (base.size() > 5 && base.compare(base.size() - 5, 5, ".part") == 0) continue;
        // The component's own files are named by its identifier.
        std::string target = base;
        if (strncasecmp(base.c_str(), ident.c_str(), ident.size()) == 0)
            target = kept + base.substr(ident.size());
        ok &= plat::Copy_File(file, root + "/" + kept + "/" + target);
    }
    auto stored = cur;
    stored["IDENT"] = kept;
    ok = ok && vemoenv::Write_Current_Object(root + "/" + kept, stored);
    if (!ok) return false;
    Put_Word(block, Idata0, objid);
    Note(root, "1 " + ident + " " + kept + " " + std::to_string(objid) + " " + name);
    return true;
}

// Job 3: a new component.
bool Create_Component(unsigned char* block, const std::string& root) {
    const std::string from = Ident_Of(Get_Text(block, Cdata0), root, true);
    if (from.empty()) return false;
    const std::string name = Get_Text(block, Cdata1), mask = Get_Text(block, Cdata2);
    const std::string description = Get_Text(block, Cdata3);
    const int appnr = Get_Word(block, Idata0);
    if (appnr <= 0) return false;
    const std::string ident = Free_Identifier(root, name);
    if (ident.empty() || !plat::Make_Folder(root + "/" + ident)) return false;
    std::map<std::string, std::string> cur;
    cur["IDENT"] = ident;
    cur["NAME"] = name;
    cur["APPNR"] = std::to_string(appnr);
    cur["OBJID"] = std::to_string(vemoenv::Next_Object_Id(root));
    cur["PROJECT"] = from == "????" ? std::string()
                                    : vemoenv::Read_Current_Object(root + "/" + from)["PROJECT"];
    if (!description.empty()) cur["DESCRIPTION"] = description;
    if (!vemoenv::Write_Current_Object(root + "/" + ident, cur)) return false;
    if (!mask.empty() && plat::File_Exists(mask))
        plat::Copy_File(mask, root + "/" + ident + "/" + ident + ".MSK");
    Put_Text(block, Cdata0, ident);
    Note(root, "3 " + ident + " " + name);
    return true;
}

} // namespace

bool Answer_Job(unsigned char* block, const std::string& root) {
    const int32_t action = Get_Word(block, Action);
    if (action < Action_Copy || action > Action_Create) return false;
    // Another environment may watch the same block: only the one that turns the word back
    // takes the job.
    if (InterlockedCompareExchange(Word(block, Action), 0, action) != action) return false;
    Put_Word(block, Reply, Reply_Working);
    Flush(block);
    bool ok = false;
    if (action == Action_Copy) {
        ok = Copy_Component(block, root);
    } else if (action == Action_Refresh) {
        const std::string ident = Ident_Of(Get_Text(block, Cdata0), root, false);
        ok = !ident.empty();
        if (ok) Note(root, "2 " + ident);
    } else {
        ok = Create_Component(block, root);
    }
    Put_Word(block, Reply, ok ? Reply_Success : Reply_Error);
    Flush(block);
    return true;
}

void Clear_Stale_Lock(unsigned char* block) {
    const int32_t holder = Get_Word(block, Lock);
    if (holder <= 0) return;
    if (kill(holder, 0) != 0 && errno == ESRCH) {
        InterlockedCompareExchange(Word(block, Lock), 0, holder);
        Flush(block);
    }
}

} // namespace mailbox
