// Sections of the model file kept as they were read.
#include "kwint/app/kwcarry.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The keywords that open a section of the model file (the sub-sections of GLOBALS among them),
// with the number of empty lines their writers put before the keyword.
struct Section_Key {
    const char* keyword;
    int empty_lines;
};
const Section_Key section_keys[] = {
    {"WINDOWS_POSITION", 1}, {"GLOBALS", 1},        {"CAD-EXPORT-OPTIONS", 1},
    {"INFLUENCAS", 1},       {"GLOBALUSERTEXT", 1}, {"$ZST2", 1},
    {"PLANES", 1},           {"POINTS", 1},         {"LINES", 1},
    {"AREAS", 1},            {"SCHANIERE", 1},      {"GROUPS", 1},
    {"EINWIRK-2003", 1},     {"NACHWEISE-2003", 1}, {"AREA_LOADS", 1},
    {"POINT_LOADS", 1},      {"LINE_LOADS", 1},     {"DUMABEAM_LOADS", 1},
    {"DUMA_IMPERFEKTS", 1},  {"DUMA_CALCOPTS", 1},  {"STUE_LOADS", 1},
    {"SLW_LOADS", 1},        {"DEFAULTVIEW", 1},    {"LCSEDEP_VIEWINGS", 1},
    {"DXF-SAMPLES", 1},      {"CONTROLPOINTS", 1},  {"SPECIAL-POINTS", 1},
    {"SYSTEM_OLIPROPS", 1},  {"SELLECTIONLISTS", 1}, {"XIMPORTLINKS", 1},
    {"BETBODSCH-DATA", 1},   {"VISIPROPS", 1},      {"ACTIV_NADNAME", 2},
    {"BRIDGE_GLOBAL_BRIDGE_OPTIONS", 1},
};

std::map<std::string, std::string> kept;

bool Opens(const std::string& line, const char* keyword) {
    const size_t n = std::strlen(keyword);
    if (line.compare(0, n, keyword) != 0) return false;
    return line.size() == n || line[n] == ' ' || line[n] == '\t' || line[n] == '\r';
}

const Section_Key* Opened_Section(const std::string& line) {
    for (const Section_Key& k : section_keys)
        if (Opens(line, k.keyword)) return &k;
    return nullptr;
}

bool Empty_Line(const std::string& line) {
    return line.empty() || line == "\r";
}

// The file's lines from its start, each without its line feed; the flag tells whether the last
// line had one.
std::vector<std::string> File_Lines(FILE* file, bool* last_ended) {
    std::string all;
    std::rewind(file);
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        all.append(buffer, n);
    std::rewind(file);
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < all.size()) {
        const size_t nl = all.find('\n', at);
        if (nl == std::string::npos) {
            lines.push_back(all.substr(at));
            break;
        }
        lines.push_back(all.substr(at, nl - at));
        at = nl + 1;
    }
    *last_ended = all.empty() || all.back() == '\n';
    return lines;
}

// Keeps the section that opens at line first.
void Keep(const std::vector<std::string>& lines, bool last_ended, size_t first,
          const char* keyword) {
    size_t end = first + 1;
    const Section_Key* next = nullptr;
    while (end < lines.size() && !(next = Opened_Section(lines[end])))
        ++end;
    // The empty lines before the next keyword that its writer wrote are not this section's.
    size_t stop = end;
    for (int k = next ? next->empty_lines : 0;
         k > 0 && stop > first + 1 && Empty_Line(lines[stop - 1]); --k)
        --stop;
    std::string text;
    for (size_t i = first; i < stop; ++i) {
        if (lines[i].compare(0, 11, "#CLEANFIRST") == 0) continue;
        text += lines[i];
        if (i + 1 < lines.size() || last_ended) text += '\n';
    }
    kept[keyword] = text;
}

} // namespace

void Carry_Clear(void) {
    kept.clear();
}

int Is_Model_Section_Line(const char* line) {
    return line && Opened_Section(line) ? 1 : 0;
}

int Carry_Read_Sections(FILE* file, const char* const* keywords, int count) {
    if (!file || !keywords) return 0;
    bool last_ended = true;
    const std::vector<std::string> lines = File_Lines(file, &last_ended);
    int found = 0;
    for (int k = 0; k < count; ++k) {
        size_t first = 0;
        while (first < lines.size() && !Opens(lines[first], keywords[k]))
            ++first;
        if (first == lines.size()) continue;
        Keep(lines, last_ended, first, keywords[k]);
        ++found;
    }
    return found;
}

int Carry_Read_Section(FILE* file, const char* keyword) {
    return Carry_Read_Sections(file, &keyword, 1);
}

int Carry_Has_Section(const char* keyword) {
    return keyword && kept.count(keyword) ? 1 : 0;
}

int Carry_Write_Section(FILE* file, const char* keyword) {
    if (!file || !keyword) return 0;
    const auto it = kept.find(keyword);
    if (it == kept.end()) return 1;
    if (std::fputc('\n', file) == EOF) return 0;
    return std::fwrite(it->second.data(), 1, it->second.size(), file) == it->second.size() ? 1 : 0;
}
