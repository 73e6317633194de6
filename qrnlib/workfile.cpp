#include "workfile.h"

#include "qrnstream.h"
#include "runfiles.h"
#include "vemowin/core.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

char work_prefix[QRN_PATH_MAX + 1];
char work_dir[QRN_PATH_MAX + 1];
char work_path[QRN_PATH_MAX + 1];

struct TempSlot {
    FILE* stream;
    std::string path;
};
TempSlot temp_slots[5];

// prefix + name, or false when longer than QRN_PATH_MAX.
bool compose(const char* name, std::string& path) {
    path = work_prefix;
    if (name) path += name;
    return path.size() <= size_t(QRN_PATH_MAX);
}

// Host path of an existing file (case-insensitive match as on Windows), empty when none.
std::string existing(const std::string& path) {
    return plat::Find_Existing(path);
}

void copy_limited(char* dst, const std::string& src) {
    size_t n = src.size() < size_t(QRN_PATH_MAX) ? src.size() : size_t(QRN_PATH_MAX);
    std::memcpy(dst, src.data(), n);
    dst[n] = 0;
}

// Skips white space, then the number at p; p moves to the next white space after it.
// false when the word is not a number.
template <typename Parse> bool next_number(const char*& p, Parse parse) {
    while (*p && std::isspace(static_cast<unsigned char>(*p)))
        p++;
    if (!*p) return false;
    char* end = nullptr;
    if (!parse(p, &end) || end == p) return false;
    p = end;
    while (*p && !std::isspace(static_cast<unsigned char>(*p)))
        p++;
    return true;
}

// A "%i" number: decimal, 0x hexadecimal or 0 octal, clamped to the int range.
bool parse_int(const char* p, char** end, int& value) {
    errno = 0;
    long long v = std::strtoll(p, end, 0);
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    value = static_cast<int>(v);
    return true;
}

} // namespace

const char* Set_Work_Folder(const char* prefix) {
    copy_limited(work_prefix, prefix ? prefix : "");
    // The folder is the prefix up to and including its last path separator; without one, up to
    // and including a drive colon; without either, the current directory.
    std::string p = work_prefix;
    size_t sep = p.find_last_of("\\/");
    if (sep == std::string::npos) sep = p.find_last_of(':');
    if (sep != std::string::npos) {
        copy_limited(work_dir, p.substr(0, sep + 1));
    } else {
        std::error_code ec;
        std::string cwd = std::filesystem::current_path(ec).string();
        copy_limited(work_dir, ec ? std::string() : cwd);
    }
    return work_prefix;
}

const char* Get_Work_Folder(void) {
    return work_prefix;
}

const char* Get_Work_Dir(void) {
    return work_dir;
}

char* Make_Work_Path(char* buffer, const char* name, int size) {
    if (!buffer || size < 1) return nullptr;
    std::string path;
    compose(name, path);
    size_t n = path.size() < size_t(size - 1) ? path.size() : size_t(size - 1);
    std::memcpy(buffer, path.data(), n);
    buffer[n] = 0;
    return n == path.size() ? buffer : nullptr;
}

char* Work_Path(const char* name) {
    std::string path;
    if (!compose(name, path)) return nullptr;
    copy_limited(work_path, path);
    return work_path;
}

FILE* Fopen_Work(const char* name, const char* mode) {
    std::string path;
    if (!mode || !compose(name, path)) return nullptr;
    return plat::Fopen(path, mode);
}

FILE* Fopen_Work_Result(const char* name, const char* mode, int check) {
    std::string path;
    if (!mode || !compose(name, path)) return nullptr;
    const char* temp = Run_Result_Path(path.c_str(), check);
    return temp ? plat::Fopen(temp, mode) : nullptr;
}

FILE* Fopen_Work_Update(const char* name, const char* mode, int check) {
    std::string path;
    if (!mode || !compose(name, path)) return nullptr;
    const char* temp = Run_Update_Path(path.c_str(), check);
    return temp ? plat::Fopen(temp, mode) : nullptr;
}

int Access_Work(const char* name) {
    std::string path;
    if (!compose(name, path)) return 0;
    return existing(path).empty() ? 0 : 1;
}

int Remove_Work(const char* name) {
    std::string path;
    if (!compose(name, path)) return 1;
    std::string host = existing(path);
    return !host.empty() && plat::Remove_File(host) ? 0 : 1;
}

// The copy always replaces an existing target; the mode of the runtime's copy call is accepted
// for the callers and has no further meaning here.
int Copy_Work_File(const char* from, const char* to, int /*mode*/) {
    std::string src, dst;
    if (!compose(from, src) || !compose(to, dst)) return 0;
    std::string host = existing(src);
    return !host.empty() && plat::Copy_File(host, dst) ? 1 : 0;
}

int Rename_Work_File(const char* from, const char* to) {
    std::string src, dst;
    if (!compose(from, src) || !compose(to, dst)) return 0;
    std::string host = existing(src);
    return !host.empty() && plat::Rename_File(host, dst) ? 1 : 0;
}

int Remove_Work_Files(const char* pattern) {
    std::string path;
    if (!compose(pattern, path)) return -1;
    int removed = 0;
    for (const std::string& file : plat::Find_Files(path))
        if (plat::Remove_File(file)) removed++;
    return removed;
}

char* Make_Temp_Name(char* buffer) {
    if (!buffer) return nullptr;
    const char* temp = QRNGetEnv("TEMP");
    std::string path = plat::Make_Temp_File(temp ? temp : "", "QRN");
    if (path.empty()) return nullptr;
    if (path.size() > size_t(QRN_PATH_MAX)) {
        plat::Remove_File(path);
        return nullptr;
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return buffer;
}

FILE* Open_Temp_File(const char* mode) {
    if (!mode) return nullptr;
    for (TempSlot& slot : temp_slots) {
        if (slot.stream) continue;
        char name[QRN_PATH_MAX + 1];
        if (!Make_Temp_Name(name)) return nullptr;
        FILE* f = plat::Fopen(name, mode);
        if (!f) {
            plat::Remove_File(name);
            return nullptr;
        }
        slot.stream = f;
        slot.path = name;
        return f;
    }
    return nullptr;
}

int Close_Temp_File(FILE* stream) {
    if (!stream) return 0;
    for (TempSlot& slot : temp_slots) {
        if (slot.stream != stream) continue;
        int closed = std::fclose(stream) == 0;
        plat::Remove_File(slot.path);
        slot.stream = nullptr;
        slot.path.clear();
        return closed;
    }
    return 0;
}

// The whole line is read, however long, so that its rest is never taken for the next line.
int Read_Double_Line(FILE* file, double* values, int n) {
    std::string line;
    int got = 0;
    bool ok = file && qrn::Read_Whole_Line(file, line);
    if (ok && values) {
        const char* p = line.c_str();
        while (got < n && next_number(p, [&](const char* s, char** end) {
                   values[got] = std::strtod(s, end);
                   return true;
               }))
            got++;
    }
    for (int i = got; values && i < n; i++)
        values[i] = 0.0;
    return ok ? 1 : 0;
}

int Read_Int_Line(FILE* file, int* values, int n) {
    std::string line;
    int got = 0;
    bool ok = file && qrn::Read_Whole_Line(file, line);
    if (ok && values) {
        const char* p = line.c_str();
        while (got < n && next_number(p, [&](const char* s, char** end) {
                   return parse_int(s, end, values[got]);
               }))
            got++;
    }
    for (int i = got; values && i < n; i++)
        values[i] = 0;
    return ok ? 1 : 0;
}

namespace {
// Reads up to n values with the scanf conversion; the rest of the array is cleared.
template <class T> int Read_Values(FILE* file, T* values, int n, const char* conversion) {
    if (!file || !values || n < 1) return 0;
    int got = 0;
    while (got < n && std::fscanf(file, conversion, &values[got]) == 1)
        got++;
    for (int i = got; i < n; i++)
        values[i] = T(0);
    return got;
}
} // namespace

int Read_Doubles(FILE* file, double* values, int n) {
    return Read_Values(file, values, n, " %lf");
}

int Read_Ints(FILE* file, int* values, int n) {
    return Read_Values(file, values, n, " %i");
}
