/*
 * Builds the list of selectable national-annex sets and keeps one static set record that is loaded
 * on first use. The part accessors go through filled(), which makes sure that a name is active and
 * calls Activate_NAD_Set() while the record still has type -1. Activation looks the active name up
 * in the entries, resets the record to the defaults and loads the set's file over them. Name and
 * record are separate states: a new name reaches the record only through an activation.
 */
#include "vemoextr/annex/nadreg.h"

#include "vemoextr/annex/nadapp.h"
#include "qrnstream.h" // Read_Quoted_Name, qrn::Read_Whole_Line
#include "vemowin/core.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace {

constexpr int kNameLength = 27;
const char* const kStandard = "EC-Standardparameter";
const char* const kGermany = "Deutschland";

std::vector<NadRegistryEntry> entries;
bool has_active = false;
std::string active_name;
int active_type = 0;
bool layout_pending = true; // the wind and snow layout is read at the first reset

// Starts with type -1, the mark for "not loaded" that filled() tests; Reset_NAD_Registry() puts it
// back.
NadSetRecord& record() {
    static NadSetRecord set = [] {
        NadSetRecord r{};
        r.type_id = -1;
        r.user_set = -1;
        r.variant = -1;
        return r;
    }();
    return set;
}

// Registry names and the active name both pass through this cut, so a longer name still finds its
// entry in Activate_NAD_Set().
std::string cut_name(std::string name) {
    if (name.size() > kNameLength) {
        if (NAD_Trace_Switch)
            std::printf("Rebuild_NAD_Registry: name cut to %d characters: %s\n", kNameLength,
                        name.c_str());
        name.resize(kNameLength);
    }
    return name;
}

// The number of a user set file "<n>.NAD" (n from 1 on), else 0.
int set_file_number(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find('.');
    // One to six digits must stand before the first dot: "12.nad" gives 12, while "a1.NAD",
    // "1234567.NAD" and "1.2.NAD" give 0.
    if (dot == 0 || dot == std::string::npos || dot > 6) return 0;
    for (size_t i = 0; i < dot; i++)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    std::string ext = name.substr(dot);
    for (char& c : ext)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext != ".NAD") return 0;
    return std::atoi(name.substr(0, dot).c_str());
}

// Appends user set n when its header (version line, type id, quoted name) reads.
void register_user_set(const char* dram, int number) {
    if (static_cast<int>(entries.size()) >= NAD_MAX_SETS) {
        if (NAD_Trace_Switch)
            std::printf("Rebuild_NAD_Registry: more than %d sets, %d.NAD left out\n", NAD_MAX_SETS,
                        number);
        return;
    }
    char path[1024];
    std::snprintf(path, sizeof path, "%s\\NADS\\%d.NAD", dram, number);
    FILE* file = plat::Fopen(path, "r");
    if (!file) return;
    std::string first;
    int type_id = 0;
    char name[100] = "";
    // The order follows the file: the version line is consumed first, then the type id, then the
    // quoted name; the chain stops at the first part that does not read.
    bool read = qrn::Read_Whole_Line(file, first) && std::fscanf(file, " %d", &type_id) == 1 &&
                Read_Quoted_Name(file, name) > 0;
    std::fclose(file);
    if (!read) {
        if (NAD_Trace_Switch) std::printf("Rebuild_NAD_Registry: %s has no header\n", path);
        return;
    }
    entries.push_back({cut_name(name), type_id, number});
}

// Every part at its defaults: type 19, name "EC-Standard", the wind and snow layout once.
void reset_record() {
    NadSetRecord& set = record();
    if (layout_pending) Read_WUSL_Layout(&set.ec1);
    // A type of 0 or more ends the unloaded state, so the defaults count as a filled record even
    // before the set's file is read.
    set.type_id = 19;
    set.user_set = 0;
    set.variant = 0;
    std::snprintf(set.name, sizeof set.name, "%s", "EC-Standard");
    Init_NAD_Set_Parts(&set);
    NAD_EC1_Defaults(&set.ec1);
    layout_pending = false;
}

// A set is active and the record filled.
void ensure_active() {
    ScanApplicationRegistry();
    // With a name already set nothing is loaded here; filled() covers a record that is still empty
    // then.
    if (!has_active) {
        Rebuild_NAD_Registry();
        active_name = kGermany;
        has_active = true;
        Activate_NAD_Set();
    }
}

NadSetRecord& filled() {
    ensure_active();
    // A rebuild may have named a set without loading it: load the named set, so that the parts
    // and the name shown agree.
    if (record().type_id < 0) Activate_NAD_Set();
    return record();
}

} // namespace

const char* Rebuild_NAD_Registry(void) {
    Safeguard_Proper_Version();
    entries.clear();
    // These two must stay at index 0 and 1: Activate_NAD_Set() picks their file names and its
    // fallback by index.
    entries.push_back({kStandard, 19, 0});
    entries.push_back({kGermany, 18, 0});
    if (const char* dram = QRNGetEnv("DRAM")) {
        // Every numbered set file, in number order: a deleted set hides none behind it.
        std::vector<int> numbers;
        for (const std::string& path : plat::Find_Files(std::string(dram) + "\\NADS\\*.NAD"))
            if (int n = set_file_number(path); n > 0) numbers.push_back(n);
        std::sort(numbers.begin(), numbers.end());
        // Leading zeros can give one number twice ("7.NAD" and "007.NAD" both give 7), which would
        // otherwise list the same set twice.
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        for (int n : numbers)
            register_user_set(dram, n);
    }
    if (!has_active) {
        active_name = kGermany;
        has_active = true;
    }
    return active_name.c_str();
}

int Activate_NAD_Set(void) {
    if (entries.empty()) Rebuild_NAD_Registry();
    if (!has_active) {
        active_name = kGermany;
        has_active = true;
    }
    int index = -1;
    // The first equal name wins: a user set called "Deutschland" stays behind the installed one,
    // and of two user sets with the same cut name the lower number is taken.
    for (size_t i = 0; i < entries.size(); i++)
        if (entries[i].name == active_name) {
            index = static_cast<int>(i);
            break;
        }
    if (index < 0) {
        // The name is replaced too, so that the name shown and the record loaded below agree.
        active_name = kGermany;
        index = 1;
    }
    const NadRegistryEntry& entry = entries[index];
    active_type = entry.type_id;
    const char* file_name = index == 0 ? "Standard" : index == 1 ? kGermany : entry.name.c_str();
    reset_record();
    return Load_NAD_Set(entry.file_number, file_name, &record());
}

void Set_Active_NAD_Name(const char* name) {
    // Only the name changes. A record that is already filled keeps the former set's values until
    // Activate_NAD_Set() is called.
    has_active = name != nullptr;
    active_name = name ? cut_name(name) : std::string();
}

int NAD_Registry_Count(void) {
    return static_cast<int>(entries.size());
}

// The pointer leads into the vector and is valid only until the next rebuild or reset.
const NadRegistryEntry* NAD_Registry_Entry(int index) {
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    return &entries[index];
}

const char* Get_Active_NAD_Name(void) {
    ensure_active();
    return active_name.c_str();
}

const char* Get_NAD_Display_Name(void) {
    static std::string display;
    ensure_active();
    display = active_name;
    if (active_name != kGermany && active_name != kStandard) display += " (benutzerdefiniert)";
    return display.c_str();
}

int Get_Active_NAD_Type(void) {
    filled(); // the type is the loaded set's, like its parts
    return active_type;
}

NadEc0Factors* Get_NAD_EC0(void) {
    return &filled().ec0;
}
NadEc1Tables* Get_NAD_EC1(void) {
    return &filled().ec1;
}
NadEc2Params* Get_NAD_EC2(void) {
    return &filled().ec2;
}
EC3_Record* Get_NAD_EC3(void) {
    return &filled().ec3;
}
EC5_Record* Get_NAD_EC5(void) {
    return &filled().ec5;
}
EC6_Record* Get_NAD_EC6(void) {
    return &filled().ec6;
}
EC9_Record* Get_NAD_EC9(void) {
    return &filled().ec9;
}
int Get_NAD_Variant(void) {
    return filled().variant;
}
const NadSetRecord* Get_NAD_Set(void) {
    return &filled();
}

void Write_Active_NAD_Name(FILE* file) {
    if (!file) return;
    ensure_active();
    std::fprintf(file, "\n\nACTIV_NADNAME\n\xAE%s\xAF\n", active_name.c_str());
}

int Write_NAD_Snapshot(const char* prefix) {
    if (!prefix) return 0;
    const NadSetRecord& set = filled();
    FILE* file = plat::Fopen(std::string(prefix) + "_EC2.NAD", "wb");
    if (!file) return 0;
    int written = WriteNadFile(file, &set);
    // The file is closed first in every case, and its result counts, because buffered data may
    // fail to reach the disk only at the close.
    return std::fclose(file) == 0 && written >= 0 ? 1 : 0;
}

void Reset_NAD_Registry(void) {
    entries.clear();
    has_active = false;
    active_name.clear();
    active_type = 0;
    NadSetRecord& set = record();
    // The tables are released before layout_pending is set again, since the next reset_record()
    // reads the layout anew.
    Free_WUSL_Tables(&set.ec1);
    set.type_id = set.user_set = set.variant = -1;
    layout_pending = true;
}

std::string NAD_Data_Path(const char* relative) {
    const char* data = QRNGetEnv("DATA");
    if (!data || !relative) return {};
    return std::string(data) + "\\" + relative;
}
