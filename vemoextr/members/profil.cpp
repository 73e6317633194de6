// Profile tables and profile lookup.
#include "vemoextr/members/profil.h"

#include "vemowin/core.h"
#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/dialog/profrecord.h"
#include "qrnalloc.h"
#include "qrnstream.h"
#include "vemoextr/dialog/textinput.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* SOURCE = "profil";

struct Last_Lookup {
    bool valid = false;
    char name[40] = {};
    Profile_Values values{};
    char code[5] = {};
    int result = 0;
} last;

struct Registered_Profile {
    int32_t number;
    int32_t shape;
    char name[36];
    Profile_Values values;
};

std::vector<Registered_Profile> registry;
Manager_Profile* cacheHead = nullptr;
bool managerRoute = false;
int managerPresent = -1; // -1 not yet tested, 0 absent, 1 present
int modellerPresent = -1;
long tableReads = 0;
Drawing_Profile drawing{};

float le_float(const unsigned char* p) {
    const uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

std::string data_path(const char* file) {
    const char* data = QRNGetEnv("DATA");
    if (!data) return std::string();
    return std::string(data) + "/" + file;
}

int upper(int c) {
    return std::toupper(c & 0xff);
}

// The name of record i (1-based) of "PROFIL": its field cut at the first blank, at 15 characters
// when it holds none. False when the record cannot be read.
bool record_name(FILE* f, int32_t i, std::string& name) {
    unsigned char field[16];
    if (std::fseek(f, long(i - 1) * PROFILE_RECORD_SIZE, SEEK_SET) != 0 || std::fread(field, 1, 16, f) != 16)
        return false;
    const void* blank = std::memchr(field, ' ', 16);
    const size_t n = blank ? size_t(static_cast<const unsigned char*>(blank) - field) : 15;
    name.assign(reinterpret_cast<const char*>(field), n);
    return true;
}

// Order of the upper-cased name against a stored name: bytes as unsigned values, a beginning
// before the longer name.
int compare_name(const std::string& name, const std::string& stored) {
    const size_t n = std::min(name.size(), stored.size());
    for (size_t i = 0; i < n; ++i) {
        const int a = upper(name[i]), b = static_cast<unsigned char>(stored[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    return name.size() < stored.size() ? -1 : name.size() > stored.size() ? 1 : 0;
}

bool equal_ignoring_case(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

bool equal_ignoring_case(const char* a, const char* b) {
    return a && b && equal_ignoring_case(std::string(a), std::string(b));
}

// Manager order: letters folded to lower case, then bytes.
int compare_folded(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const int x = std::tolower(static_cast<unsigned char>(*a)), y = std::tolower(static_cast<unsigned char>(*b));
        if (x != y || !x) return x - y;
    }
}

void normalise(const char* name, int length, char* out) {
    Copy_String_Fit(name, out, length + 1, 3);
}

int32_t file_size(FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return 0;
    const long n = std::ftell(f);
    return n < 0 ? 0 : int32_t(n);
}

Manager_Profile* new_manager_record() {
    return static_cast<Manager_Profile*>(QRN_Calloc(SOURCE, __LINE__, "manager profile", 1, sizeof(Manager_Profile)));
}

void free_manager_names(Manager_Profile* m) {
    if (m->name) QRN_Free(SOURCE, __LINE__, "profile name", m->name);
    if (m->altName) QRN_Free(SOURCE, __LINE__, "profile name", m->altName);
    m->name = m->altName = nullptr;
}

// Record i (0-based) of "ProfilData.bin" into m; false at a short read.
bool read_manager_record(FILE* f, long i, Manager_Profile* m) {
    if (std::fseek(f, i * MANAGER_RECORD_SIZE, SEEK_SET) != 0) return false;
    // A kind code without a letter gives a record without shape (and so without line model),
    // not the shape of the record read before.
    ProfileRecord rec{};
    rec.shape = 0;
    if (!Read_Profile_Record(f, &rec)) return false;
    free_manager_names(m);
    m->name = rec.name1 ? QRN_Strdup(SOURCE, __LINE__, "profile name", rec.name1) : nullptr;
    m->altName = rec.name2 ? QRN_Strdup(SOURCE, __LINE__, "profile name", rec.name2) : nullptr;
    Free_Profile_Record(&rec);
    m->shape = char(rec.shape);
    m->series = rec.number;
    m->flag7 = rec.flag7, m->flag6 = rec.flag6, m->flags35 = rec.flags35, m->flags02 = rec.flags02;
    std::memcpy(m->values, rec.values, sizeof m->values);
    return true;
}

bool primary_is(const Manager_Profile* m, const char* name) {
    return equal_ignoring_case(m->name, name);
}

void clear_values(Profile_Values* values, char* code) {
    if (values) std::memset(values, 0, sizeof *values);
    if (code) std::strcpy(code, "ERR");
}

void copy_values(float* out, int n, const Profile_Values& values) {
    for (int i = 0; i < n; ++i) out[i] = i < PROFILE_VALUE_COUNT ? values.v[i] : 0.0f;
}

const Registered_Profile* registered_by_name(const char* name) {
    for (const Registered_Profile& r : registry)
        if (std::strcmp(r.name, name) == 0) return &r;
    return nullptr;
}

bool program_present(int& state, const char* relative) {
    if (state < 0) {
        const char* exec = QRNGetEnv("EXEC");
        state = exec && plat::File_Exists(std::string(exec) + "/" + relative) ? 1 : 0;
    }
    return state == 1;
}

std::string field_text(const char* name, int length) {
    std::string s(name ? name : "", name ? size_t(std::max(0, std::min(length, 35))) : 0);
    const size_t end = s.find('\0');
    if (end != std::string::npos) s.resize(end);
    return s;
}

} // namespace

extern "C" {

long Profile_Table_Reads(void) {
    return tableReads;
}

int Find_Profile_In_Table(const char* name, FILE* file, int32_t count, Profile_Values* values, char code[5]) {
    clear_values(values, code);
    if (!name || !file || count < 1) return 0;
    std::string key(name);
    const size_t blank = key.find(' ');
    if (blank != std::string::npos) key.resize(blank);
    int32_t lo = 1, hi = count, found = 0;
    std::string a, b, m;
    for (int round = 0; round < 11 && !found; ++round) {
        const int32_t mid = (lo + hi) / 2;
        if (!record_name(file, lo, a) || !record_name(file, hi, b) || !record_name(file, mid, m)) return 0;
        if (equal_ignoring_case(key, a)) found = lo;
        else if (equal_ignoring_case(key, b)) found = hi;
        else if (equal_ignoring_case(key, m)) found = mid;
        if (found) break;
        std::string q;
        if (compare_name(key, m) > 0) {
            const int32_t m2 = (mid + hi) / 2;
            if (!record_name(file, m2, q)) return 0;
            if (compare_name(key, q) > 0) lo = m2;
            else lo = mid, hi = m2;
        } else {
            const int32_t m3 = (lo + mid) / 2;
            if (!record_name(file, m3, q)) return 0;
            // The name lies between the quarter and the middle: both bounds move, as on the
            // upper side (keeping the upper bound would leave three quarters of the range).
            if (compare_name(key, q) > 0) lo = m3, hi = mid;
            else hi = m3;
        }
    }
    if (!found) return 0;
    unsigned char rec[PROFILE_RECORD_SIZE];
    if (std::fseek(file, long(found - 1) * PROFILE_RECORD_SIZE, SEEK_SET) != 0 ||
        std::fread(rec, 1, sizeof rec, file) != sizeof rec)
        return 0;
    if (values)
        for (int i = 0; i < PROFILE_VALUE_COUNT; ++i) values->v[i] = le_float(rec + 16 + 4 * i);
    if (code) {
        std::memcpy(code, rec + 156, 4);
        code[4] = 0;
    }
    return found;
}

int Profile_Not_In_Table(const char* name, FILE* file, int32_t count, Profile_Values* values, char code[5]) {
    return Find_Profile_In_Table(name, file, count, values, code) < 1 ? 1 : 0;
}

void Manager_To_Profile_Values(const Manager_Profile* m, Profile_Values* values) {
    float* v = values->v;
    const float* f = m->values;
    std::memset(values, 0, sizeof *values);
    for (int i = 0; i <= 8; ++i) v[i] = f[i];
    for (int i = 9; i <= 23; ++i) v[i] = f[i + 1];
    for (int i = 24; i <= 26; ++i) v[i] = std::max(0.0f, f[i + 1]);
    v[27] = std::max(0.0f, f[29]);
    for (int i = 29; i <= 33; ++i) v[i] = std::max(0.0f, f[i + 1]);
}

int Get_Profile_Values(const char* name, Profile_Values* values, char code[5]) {
    char key[40];
    normalise(name, 36, key);
    if (last.valid && std::strcmp(key, last.name) == 0) {
        if (values) *values = last.values;
        if (code) std::memcpy(code, last.code, 5);
        return last.result;
    }
    Profile_Values found{};
    char foundCode[5] = {};
    int result = 0;
    if (Profile_Manager_Available()) {
        const Manager_Profile* m = Find_Manager_Profile(key);
        if (!m) {
            clear_values(values, code);
            last.valid = false;
            return 0;
        }
        Manager_To_Profile_Values(m, &found);
        std::strcpy(foundCode, "0   ");
        result = PROFILE_MANAGER_RESULT;
    } else {
        const std::string path = data_path("PROFIL");
        FILE* f = path.empty() ? nullptr : plat::Fopen(path, "rb");
        if (!f) return 0;
        ++tableReads;
        // Every record the table holds is searched, the last one included.
        const int32_t n = int32_t(file_size(f) / PROFILE_RECORD_SIZE);
        result = Find_Profile_In_Table(key, f, n, &found, foundCode);
        std::fclose(f);
    }
    if (values) *values = found;
    if (code) std::memcpy(code, result > 0 ? foundCode : "ERR", result > 0 ? 5 : 4);
    if (result > 0) {
        last.valid = true;
        std::strcpy(last.name, key);
        last.values = found;
        std::memcpy(last.code, foundCode, 5);
        last.result = result;
    } else {
        last.valid = false;
    }
    return result;
}

int Get_Profile_Shape(const char* name) {
    if (!name) return SHAPE_UNKNOWN;
    if (Profile_Manager_Available()) {
        char key[40];
        normalise(name, 35, key);
        if (const Manager_Profile* m = Find_Manager_Profile(key)) {
            switch (m->shape) {
            case 'D': return SHAPE_I;
            case 'F': return SHAPE_FLAT;
            case 'K': return SHAPE_TUBE;
            case 'L': return SHAPE_ANGLE;
            case 'O': return SHAPE_ROUND;
            case 'R': return SHAPE_BOX;
            case 'T': return SHAPE_T;
            case 'U': return SHAPE_CHANNEL;
            case 'Z': return SHAPE_Z;
            default: break;
            }
        }
    }
    const int c = upper(name[0]);
    const int next = name[0] ? upper(name[1]) : 0;
    switch (c) {
    case '1': case 'T': case 0xAB: return SHAPE_T; // 0xAB: the sign one half
    case 'C': case 'U': return SHAPE_CHANNEL;
    case 'D': case 'H': case 'I': case 'S': case 'W': return SHAPE_I;
    case 'F': return SHAPE_FLAT;
    case 'L': return SHAPE_ANGLE;
    case 'M': return SHAPE_BOX;
    case 'Q': return next == 'R' ? SHAPE_BOX : SHAPE_UNKNOWN;
    case 'R': return next == 'R' ? SHAPE_BOX : SHAPE_TUBE;
    case 'Z': return SHAPE_Z;
    default: return SHAPE_UNKNOWN;
    }
}

int32_t Register_Profile(const char* name) {
    char key[40];
    normalise(name, 35, key);
    if (const Registered_Profile* r = registered_by_name(key)) return r->number;
    Registered_Profile entry{};
    char code[5];
    if (Get_Profile_Values(key, &entry.values, code) < 1) return 0;
    if (registry.size() == registry.capacity()) registry.reserve(registry.capacity() + 10);
    std::strcpy(entry.name, key);
    entry.shape = Get_Profile_Shape(key);
    entry.number = PROFILE_NUMBER_BASE + int32_t(registry.size()) + 1;
    registry.push_back(entry);
    return entry.number;
}

int32_t Get_Registered_Profile(const char* name, float* values, int n, int32_t* shape) {
    char key[40];
    normalise(name, 35, key);
    const Registered_Profile* r = registered_by_name(key);
    if (!r) return 0;
    if (values) copy_values(values, n, r->values);
    if (shape) *shape = r->shape;
    return r->number;
}

int32_t Get_Registered_Profile_By_Id(int32_t number, char* name, int size, float* values, int n, int32_t* shape) {
    const int32_t i = number - PROFILE_NUMBER_BASE - 1;
    if (i < 0 || i >= int32_t(registry.size())) return 0;
    const Registered_Profile& r = registry[size_t(i)];
    if (name && size > 0) Copy_String_Fit(r.name, name, size, 0);
    if (values) copy_values(values, n, r.values);
    if (shape) *shape = r.shape;
    return r.number;
}

void Get_Profile_Values_Ref(int32_t* result, float* values, const char* name, int length) {
    if (!result) return;
    // The reference form answers for the manager's table only.
    if (!Profile_Manager_Available()) {
        *result = -1;
        return;
    }
    Profile_Values found{};
    char code[5];
    *result = Get_Profile_Values(field_text(name, length).c_str(), &found, code);
    if (*result > 0 && values) copy_values(values, PROFILE_VALUE_COUNT, found);
}

void Register_Profile_Ref(int32_t* number, const char* name, int length) {
    if (number) *number = Register_Profile(field_text(name, length).c_str());
}

void Get_Registered_Profile_Ref(int32_t* number, float* values, const int32_t* n, int32_t* shape, const char* name,
                                int length) {
    if (number) *number = Get_Registered_Profile(field_text(name, length).c_str(), values, n ? *n : 0, shape);
}

void Get_Registered_Profile_By_Id_Ref(int32_t* number, const int32_t* id, float* values, const int32_t* n,
                                      int32_t* shape, char* name, int length) {
    char buffer[40] = {};
    const int32_t found = Get_Registered_Profile_By_Id(id ? *id : 0, buffer, sizeof buffer, values, n ? *n : 0, shape);
    if (number) *number = found;
    if (found && name && length > 0) Copy_Blank_Padded(buffer, name, length);
}

Manager_Profile* Read_Manager_Profile(const char* name) {
    if (!name) return nullptr;
    const char* data = QRNGetEnv("DATA");
    if (!data) return nullptr;
    FILE* f = plat::Fopen(std::string(data) + "/ProfilData.bin", "rb");
    if (!f) return nullptr;
    ++tableReads;
    Manager_Profile* m = new_manager_record();
    if (!m) {
        std::fclose(f);
        return nullptr;
    }
    bool found = false;
    const long last_index = long(file_size(f) / MANAGER_RECORD_SIZE) - 1;
    if (read_manager_record(f, 0, m) && primary_is(m, name)) found = true;
    if (!found && last_index > 0 && read_manager_record(f, last_index, m) && primary_is(m, name)) found = true;
    if (!found && last_index > 0) {
        long lo = 0, hi = last_index, mid = last_index / 2;
        while (mid > 0) {
            if (!read_manager_record(f, mid, m)) break;
            if (primary_is(m, name)) {
                found = true;
                break;
            }
            // A record without a primary name compares as the smallest.
            long next;
            if (m->name && compare_folded(m->name, name) > 0) next = (lo + mid) / 2, hi = mid;
            else next = (hi + mid) / 2, lo = mid;
            if (next == mid) break;
            mid = next;
        }
    }
    // Not found by its primary name: the first record whose alternative name it is.
    for (long i = 0; !found && read_manager_record(f, i, m); ++i) found = equal_ignoring_case(m->altName, name);
    std::fclose(f);
    if (!found) {
        free_manager_names(m);
        QRN_Free(SOURCE, __LINE__, "manager profile", m);
        return nullptr;
    }
    return m;
}

Manager_Profile* Find_Manager_Profile(const char* name) {
    if (!name) return nullptr;
    Manager_Profile* tail = nullptr;
    for (Manager_Profile* m = cacheHead; m; m = m->next) {
        if (equal_ignoring_case(m->name, name) || equal_ignoring_case(m->altName, name)) return m;
        tail = m;
    }
    Manager_Profile* m = Read_Manager_Profile(name);
    if (!m) return nullptr;
    (tail ? tail->next : cacheHead) = m;
    return m;
}

int Get_Manager_Drawing_Profile(const char* name, Drawing_Profile* out) {
    const Manager_Profile* m = Find_Manager_Profile(name);
    if (!m || !out) return 0;
    std::memset(out, 0, sizeof *out);
    out->shape = m->shape;
    // The name field holds 18 characters; a longer alternative name is cut there.
    Copy_String_Fit(m->altName ? m->altName : "neues Profil   ", out->name, sizeof out->name, 0);
    Profile_Values v;
    const float* f = m->values;
    for (int i = 0; i <= 8; ++i) v.v[i] = f[i];
    for (int i = 9; i <= 23; ++i) v.v[i] = f[i + 1];
    for (int i = 24; i <= 26; ++i) v.v[i] = f[i + 1];
    std::memcpy(out->values, v.v, sizeof out->values);
    return 1;
}

const Drawing_Profile* Get_Drawing_Profile(const char* name) {
    if (!name) return nullptr;
    if (Profile_Manager_Available()) return Get_Manager_Drawing_Profile(name, &drawing) ? &drawing : nullptr;
    std::string key;
    for (const char* p = name; *p && key.size() < 15; ++p)
        if (*p != ' ') key += char(upper(*p));
    const std::string path = data_path("PROFIL");
    FILE* f = path.empty() ? nullptr : plat::Fopen(path, "rb");
    if (!f) return nullptr;
    ++tableReads;
    unsigned char rec[PROFILE_RECORD_SIZE];
    const Drawing_Profile* result = nullptr;
    while (!result && std::fread(rec, 1, sizeof rec, f) == sizeof rec) {
        bool match = true;
        for (size_t i = 0; i < key.size() && match; ++i) match = upper(rec[i]) == static_cast<unsigned char>(key[i]);
        if (!match) continue;
        std::memset(&drawing, 0, sizeof drawing);
        drawing.shape = char(rec[156 + 3]);
        Copy_String_Fit(Pad_String(key.c_str(), 15), drawing.name, sizeof drawing.name, 0);
        for (int i = 0; i < 27; ++i) drawing.values[i] = le_float(rec + 16 + 4 * i);
        result = &drawing;
    }
    std::fclose(f);
    return result;
}

void Enable_Profile_Manager(void) {
    managerRoute = true;
    // The remembered lookup came from the program's table, which no longer answers.
    last.valid = false;
    DWQB_Get_State()->outlineFlag = 1;
}

int Profile_Manager_Available(void) {
    return managerRoute && program_present(managerPresent, "KESTRA.exe") ? 1 : 0;
}

int Section_Modeller_Available(void) {
    return program_present(modellerPresent, "Q7-Wolp/Persaduk.exe") ? 1 : 0;
}

void Reset_Profile_State(void) {
    managerRoute = false;
    managerPresent = modellerPresent = -1;
    last = Last_Lookup{};
    registry.clear();
    while (Manager_Profile* m = cacheHead) {
        cacheHead = m->next;
        free_manager_names(m);
        QRN_Free(SOURCE, __LINE__, "manager profile", m);
    }
    drawing = Drawing_Profile{};
}

} // extern "C"
