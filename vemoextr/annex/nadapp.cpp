/*
 * Collects the application definitions found under the EXEC folder into one in-memory list and
 * answers from it which annex rules matter for the application in use. A scan finds the files,
 * turns each into an entry and then resolves the current application. The rule queries go through
 * the selection, which holds an index into the list, so list and selection must be reset together.
 * With nothing chosen, the queries answer 1, so no rule is hidden.
 */
#include "vemoextr/annex/nadapp.h"

#include "vemoextr/annex/nadfile.h"   // NAD_Trace_Switch
#include "vemoextr/dialog/textinput.h" // Find_Key_Line
#include "vemowin/core.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kMaxText = 54;
constexpr size_t kMaxRule = 99;

std::vector<ApplicationEntry> registry;
bool scanned = false;
ApplicationSelection selection = {0, 0, -1, 0};

// Cuts a text to its length, with a trace line.
std::string cut(std::string text, size_t length, const char* what) {
    // A text of exactly the given length passes unchanged; the trace prints the text before it is
    // shortened.
    if (text.size() > length) {
        if (NAD_Trace_Switch)
            std::printf("ScanApplicationRegistry: %s cut to %zu characters: %s\n", what, length,
                        text.c_str());
        text.resize(length);
    }
    return text;
}

// The text in « » after the keyword's line (line ends, tabs and blanks skipped); empty when
// there is none.
std::string quoted_after(FILE* file) {
    std::string text;
    if (qrn::Read_Enclosed(file, QRN_NAME_OPEN, QRN_NAME_CLOSE, text, qrn::Skip::Blanks) < 0)
        return {};
    return cut(text, kMaxText, "text");
}

std::string folder_name(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Application number of "APPnnnn.DEF": the four characters after "APP" as a decimal number.
int application_number(const std::string& path) {
    // "APP0123.DEF" gives 123 and "APP12.DEF" gives 12, as the scan stops at the first non-digit.
    // The size test keeps the +3 inside the name. The answer 0 means no number, and the scan skips
    // such files.
    std::string name = folder_name(path);
    int number = 0;
    if (name.size() < 4 || std::sscanf(name.c_str() + 3, "%4d", &number) != 1) return 0;
    return number;
}

void read_definition(const std::string& path, const std::string& folder, int number) {
    FILE* file = plat::Fopen(path, "r");
    if (!file) return;
    int nads = 0;
    Find_Key_Line("#NADS", file, &nads);
    // The sign decides the rest: 0 drops the file, a negative number announces rule words, a
    // positive one gives an entry without them.
    if (nads == 0) {
        std::fclose(file);
        return;
    }
    ApplicationEntry entry;
    entry.rule_list = nads < 0 ? 1 : 0;
    entry.application = number;
    if (nads < 0) {
        // Find_Key_Line left the file behind the "#NADS" line: the ten words follow.
        for (int part = 0; part < 10; part++) {
            char word[1024];
            // The width 1023 leaves room for the terminator. If the words run out, the remaining
            // parts keep empty rules, which count as applicable.
            if (std::fscanf(file, "%1023s", word) != 1) break;
            std::string rule = cut(word, kMaxRule, "rule word");
            // A single character other than "1" leaves the rule empty, so the part is not
            // restricted at all. A stored "1" admits position 0 only.
            if (rule.size() > 1 || rule == "1") entry.rules[part] = rule;
        }
    }
    entry.name = Find_Key_Line("#NAME", file, nullptr) ? quoted_after(file) : folder;
    entry.service = Find_Key_Line("#SERVICE", file, nullptr) ? quoted_after(file) : "Bauteil";
    if (Find_Key_Line("#GROUP", file, nullptr)) {
        std::string skipped;
        qrn::Read_Whole_Line(file, skipped);
        entry.service = quoted_after(file);
    }
    std::fclose(file);
    // The cast matters for umlauts: toupper is undefined for negative char values.
    for (char& c : entry.name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (registry.size() >= NAD_MAX_APPLICATIONS) {
        if (NAD_Trace_Switch)
            std::printf("ScanApplicationRegistry: more than %d applications, %s left out\n",
                        NAD_MAX_APPLICATIONS, path.c_str());
        return;
    }
    registry.push_back(std::move(entry));
}

const ApplicationEntry* chosen_entry() {
    // The index is tested on every use because the selection can be edited from outside through
    // its pointer.
    if (!selection.chosen || selection.index < 0 ||
        selection.index >= static_cast<int>(registry.size()))
        return nullptr;
    return &registry[selection.index];
}

} // namespace

void ScanApplicationRegistry(void) {
    if (scanned) return;
    const char* exec = QRNGetEnv("EXEC");
    // Leaves the scan flag unset, so a later call tries again once EXEC exists.
    if (!exec) return;
    for (const std::string& folder : plat::Find_Folders(std::string(exec) + "\\*")) {
        for (const std::string& file : plat::Find_Files(folder + "/APP*.DEF")) {
            int number = application_number(file);
            if (number > 0) read_definition(file, folder_name(folder), number);
        }
    }
    // Without -1 the next call would return the earlier number at once and never search the new
    // list.
    selection.application = -1;
    Get_Current_Application();
    scanned = true;
}

int Get_Current_Application(void) {
    // A result of 0 is kept as well, so an unregistered application is not looked up again until a
    // scan or reset.
    if (selection.application >= 0) return selection.application;
    int number = CurOb_Application_Number();
    if (number != 0) {
        for (size_t i = 0; i < registry.size(); i++) {
            // With duplicate numbers the first entry in scan order wins.
            if (registry[i].application != number) continue;
            selection = {1, static_cast<int>(i), number, 0};
            return number;
        }
    }
    selection = {0, 0, 0, 1};
    return 0;
}

int Is_NAD_Rule_Applicable(int part, int position) {
    const ApplicationEntry* entry = chosen_entry();
    if (!entry || part > 9 || part < 0) return 1;
    const std::string& rule = entry->rules[part];
    if (rule.empty()) return 1;
    // For the rule "101", positions 0 and 2 give 1, position 1 gives 0, and position 3 gives 0
    // because it lies past the end.
    if (position < 0 || position >= static_cast<int>(rule.size())) return 0;
    return rule[position] == '0' ? 0 : 1;
}

int Has_NAD_Rule_List(void) {
    const ApplicationEntry* entry = chosen_entry();
    return entry ? entry->rule_list : 1;
}

int NAD_Application_Count(void) {
    return static_cast<int>(registry.size());
}

const ApplicationEntry* NAD_Application_Entry(int index) {
    if (index < 0 || index >= static_cast<int>(registry.size())) return nullptr;
    // The pointer goes into the vector and is void after a reset or a further scan.
    return &registry[index];
}

ApplicationSelection* NAD_Application_Selection(void) {
    return &selection;
}

void Reset_Application_Registry(void) {
    registry.clear();
    scanned = false;
    selection = {0, 0, -1, 0};
}

const char* Read_Version_File(const char* folder) {
    // Static, because the returned pointer refers to its characters after the function has ended.
    static std::string version;
    const char* exec = QRNGetEnv("EXEC");
    if (!exec || !folder) return nullptr;
    FILE* file = plat::Fopen(std::string(exec) + "\\" + folder + "\\VERSION", "r");
    if (!file) return nullptr;
    std::string line;
    if (!qrn::Read_Whole_Line(file, line)) line.clear();
    auto strip = [](std::string& text) {
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
            text.pop_back();
    };
    strip(line);
    version = line.substr(0, 255);
    // With version "2023-00", a later line "x<17y" makes it "2023-17".
    while (qrn::Read_Whole_Line(file, line)) {
        strip(line);
        // Only a '<' with two characters behind it updates the last two of the version.
        for (size_t at = line.find('<'); at != std::string::npos; at = line.find('<', at + 1))
            if (at + 2 < line.size() && version.size() >= 2)
                version.replace(version.size() - 2, 2, line, at + 1, 2);
    }
    std::fclose(file);
    return version.c_str();
}
