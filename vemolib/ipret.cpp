// Keyword scanner of the numeric programs' input files: positions a unit behind the title line
// of a keyword block. Owns the line counter and echo flag that the input readers share.
#include <algorithm>
#include <cstring>
#include <string>

#include "units/units.h"
#include "vemolib.h"

namespace {
int32_t g_line_counter = 0;
int32_t g_echo = 0;
} // namespace

extern "C" {

int32_t* Ipret_Line_Counter(void) {
    return &g_line_counter;
}
int32_t* Ipret_Echo_Flag(void) {
    return &g_echo;
}

void IPRET(int32_t* unitp, char*, int32_t* found, int32_t* modep, const char* key, int32_t,
           int32_t key_len) {
    int32_t unit = unitp ? *unitp : 0;
    int32_t mode = modep ? *modep : 0;
    char k[8];
    memset(k, ' ', 8);
    if (key && key_len > 0) memcpy(k, key, size_t(key_len < 8 ? key_len : 8));
    int u = unit < 0 ? -unit : unit;
    if (unit > 0) units::Rewind(u);
    g_line_counter = 1;
    if (found) *found = -1;
    std::string line;
    for (;;) {
        // A read error ends the search like the end of the unit, so that bad input ends in a
        // numbered message instead of a silent stop.
        if (u == 0 || units::Read_Line(u, line) != units::Ok) break;
        char w[8];
        memset(w, ' ', 8);
        memcpy(w, line.data(), line.size() < 8 ? line.size() : 8);
        if (!memcmp(w, "SCHL", 4) && !memcmp(w + 4, "USS ", 4)) break;
        ++g_line_counter;
        if (!memcmp(w, "ECHO", 4)) g_echo = 1;
        if (!memcmp(w, k, 4)) {
            if (found) *found = 1;
            if (mode != 100 || !memcmp(w + 4, k + 4, 4)) return;
        }
    }
    if (found) *found = -1;
    if (mode == 100 || mode < 1) return;
    units::Write(Vemo_Error_Unit(), "(A,A)", {units::val("#NO 9998 "), units::val(k, 4)});
    int32_t n = 9998;
    FEHLE1(&n);
}

} // extern "C"

int32_t Find_Keyword_Block(int32_t unit, const char* keyword, int32_t mode) {
    char key[8];
    memset(key, ' ', sizeof key);
    if (keyword) memcpy(key, keyword, std::min<size_t>(8, strlen(keyword)));
    char line[80];
    memset(line, ' ', sizeof line);
    int32_t found = 0;
    IPRET(&unit, line, &found, &mode, key, 80, 8);
    return found == 1 ? 1 : 0;
}
