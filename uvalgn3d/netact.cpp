#include "netact.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ipret.h"
#include "netcom.h"
#include "netutil.h"
#include "units/units.h"

namespace {

// The form of one record: so many integers, a quoted name (or none), so many integers after
// it, and the closing " /" (or none).
struct Form {
    int before;
    bool name;
    int after;
    bool slash;
};

bool is_int(std::string_view w) {
    if (w.empty()) return false;
    size_t i = (w[0] == '-' || w[0] == '+') ? 1 : 0;
    if (i == w.size() || w.size() - i > 9) return false;
    for (; i < w.size(); ++i)
        if (w[i] < '0' || w[i] > '9') return false;
    return true;
}

// The words of a record, a quoted name as one word that keeps its quotes; false when a quote is
// not closed.
bool words_of(std::string_view line, std::vector<std::string>& out) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        if (c == '\'') {
            // a name may hold a quote of its own: it ends at the last quote before " /"
            const size_t last = line.rfind('\'');
            if (last == i) return false;
            j = last + 1;
        } else {
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
                ++j;
        }
        out.emplace_back(line.substr(i, j - i));
        i = j;
    }
    return true;
}

bool matches(std::string_view line, const Form& f, int* first) {
    std::vector<std::string> w;
    if (!words_of(line, w)) return false;
    const size_t n = size_t(f.before) + (f.name ? 1 : 0) + size_t(f.after) + (f.slash ? 1 : 0);
    if (w.size() != n) return false;
    size_t k = 0;
    for (int i = 0; i < f.before; ++i)
        if (!is_int(w[k++])) return false;
    if (f.name && (w[k].size() < 2 || w[k][0] != '\'' || w[k++].back() != '\'')) return false;
    for (int i = 0; i < f.after; ++i)
        if (!is_int(w[k++])) return false;
    if (f.slash && w[k] != "/") return false;
    if (first) *first = std::atoi(w[0].c_str());
    return true;
}

std::string next_line(const char* key) {
    std::string line;
    if (units::Read_Line(UV_IN, line) != units::Ok)
        Uv_Broken_Block(key, "Eingabe endet vor dem Ende des Blocks");
    return line;
}

// The count record " n /" and n records of the form.
void block(const char* key, const Form& record) {
    if (!Uv_Find_Block(UV_IN, key, false, true)) Uv_Broken_Block(key, "Block fehlt");
    int n = 0;
    if (!matches(next_line(key), Form{1, false, 0, true}, &n) || n < 0)
        Uv_Broken_Block(key, "Anzahl nicht lesbar");
    for (int i = 0; i < n; ++i)
        if (!matches(next_line(key), record, nullptr))
            Uv_Broken_Block(key, "Satz " + std::to_string(i + 1) + " von " + std::to_string(n) +
                                     " fehlt oder ist unvollst\x84ndig"); // unvollständig
}

} // namespace

void Uv_Check_Action_Blocks() {
    block("EINWIRK", Form{4, true, 0, true});
    block("LOADCASES", Form{4, true, 1, true});
    block("LOADBOXES", Form{4, true, 0, true});
    block("ALTGROUPS", Form{1, true, 0, false});
    int end = 0;
    if (!matches(next_line("ALTGROUPS"), Form{1, false, 0, false}, &end) || end != -1)
        Uv_Broken_Block("ALTGROUPS", "Endesatz -1 fehlt");
    units::Rewind(UV_IN);
}
