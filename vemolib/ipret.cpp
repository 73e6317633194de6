// Keyword scanner of the numeric programs' input files: positions a unit behind the title line
// of a keyword block. Owns the line counter and echo flag that the input readers share.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "units/units.h"
#include "vemolib.h"

namespace {
int32_t g_line_counter = 0;
int32_t g_echo = 0;

// The lines of a unit as a search from its start meets them, up to its end or "SCHLUSS": the
// first eight characters of each, and the place behind it. A large input is searched for a
// few dozen keywords, most of them missing; read once, each search is a walk over this table
// instead of over the file. It holds while the unit's stamp stays (no write, no new open).
struct Line_Index {
    int unit = 0;
    uint64_t stamp = 0;
    int64_t size = -1, mtime = -1; // of the file: another unit on it may have written it
    struct Line {
        char w[8];
        int64_t offset, recno; // the place behind the line
    };
    std::vector<Line> lines;
    // The lines that begin with a title's character (no blank, sign, point or digit), in order:
    // a block title is looked for among them alone.
    std::vector<uint32_t> titles;
    int64_t end_offset = 0, end_recno = 0; // behind the last line read (or "SCHLUSS")
    int32_t first_echo = -1;               // index of the first "ECHO" line
    bool complete = false;                 // false: a read error cut the search short
};
Line_Index g_index;

// True when a line beginning with c may be a block title: data lines begin with a blank, a sign,
// a point or a digit.
bool title_start(char c) {
    return !(c == ' ' || c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9'));
}

// Size and modification time (ns) of the unit's file, -1 when unknown.
void file_times(int u, int64_t& size, int64_t& mtime) {
    struct stat st;
    size = mtime = -1;
    const std::string path = units::File_Of(u);
    if (path.empty() || stat(path.c_str(), &st) != 0) return;
    size = st.st_size;
    mtime = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// True when the index holds for unit u's file of the given size and modification time.
bool index_holds(int u, int64_t size, int64_t mtime) {
    const uint64_t stamp = units::Stamp(u);
    return stamp != 0 && size >= 0 && g_index.unit == u && g_index.stamp == stamp &&
           g_index.size == size && g_index.mtime == mtime;
}

// The index of unit u when it holds for the file as it stands, else null.
const Line_Index* current_index(int u) {
    int64_t size = -1, mtime = -1;
    file_times(u, size, mtime);
    return index_holds(u, size, mtime) ? &g_index : nullptr;
}

const Line_Index* index_of(int u) {
    int64_t size = -1, mtime = -1;
    file_times(u, size, mtime);
    if (index_holds(u, size, mtime)) return &g_index;
    if (units::Rewind(u) != units::Ok) return nullptr;
    Line_Index x;
    x.unit = u;
    // Room for the lines such a file holds (some thirty bytes each), taken at once.
    if (size > 0) x.lines.reserve(size_t(size / 30) + 16);
    // The text in pieces of whole lines; each line's place follows from its bytes.
    std::string text;
    units::Line_Place at;
    for (bool stop = false; !stop;) {
        int64_t count = 0;
        size_t length = 0;
        const int rc = units::Read_Text(u, size_t(1) << 20, text, length, at, count);
        if (rc == units::End) x.complete = true;
        if (rc != units::Ok) break;
        if (const size_t need = x.lines.size() + size_t(count); need > x.lines.capacity())
            x.lines.reserve(std::max(need, 2 * x.lines.capacity()));
        const char* d = text.data();
        const char* const e = d + length;
        int64_t offset = at.offset, recno = at.recno;
        for (const char* p = d; p < e;) {
            const char* nl = static_cast<const char*>(memchr(p, '\n', size_t(e - p)));
            const char* end = nl ? nl + 1 : e;
            size_t len = size_t((nl ? nl : e) - p);
            if (len > 0 && p[len - 1] == '\r') --len;
            Line_Index::Line l;
            memset(l.w, ' ', 8);
            memcpy(l.w, p, len < 8 ? len : 8);
            offset += end - p;
            l.offset = offset;
            l.recno = ++recno;
            p = end;
            x.end_offset = l.offset;
            x.end_recno = l.recno;
            if (!memcmp(l.w, "SCHL", 4) && !memcmp(l.w + 4, "USS ", 4)) {
                x.complete = stop = true;
                break;
            }
            if (x.first_echo < 0 && !memcmp(l.w, "ECHO", 4))
                x.first_echo = static_cast<int32_t>(x.lines.size());
            if (title_start(l.w[0])) x.titles.push_back(uint32_t(x.lines.size()));
            x.lines.push_back(l);
        }
    }
    // A search that met a read error goes over the file again and meets it, with its message.
    if (!x.complete) return nullptr;
    // The reads above leave the stamp as it is.
    x.stamp = units::Stamp(u);
    x.size = size;
    x.mtime = mtime;
    g_index = std::move(x);
    return &g_index;
}

// The search of IPRET from the start of unit u through its line index: the same counter, echo
// flag, answer and place of the unit as the scan of the file gives. False when the unit has no
// index (the caller scans).
bool indexed_search(int u, const char* k, int32_t mode, bool& matched) {
    const Line_Index* x = index_of(u);
    if (!x) return false;
    const size_t n = x->lines.size();
    size_t at = n;
    const auto hit = [&](size_t i) {
        const char* w = x->lines[i].w;
        return !memcmp(w, k, 4) && (mode != 100 || !memcmp(w + 4, k + 4, 4));
    };
    if (title_start(k[0])) {
        for (const uint32_t i : x->titles)
            if (hit(i)) {
                at = i;
                break;
            }
    } else {
        for (size_t i = 0; i < n && at == n; ++i)
            if (hit(i)) at = i;
    }
    if (x->first_echo >= 0 && static_cast<size_t>(x->first_echo) <= at) g_echo = 1;
    matched = at < n;
    if (matched) {
        g_line_counter = static_cast<int32_t>(at) + 2;
        units::Seek(u, x->lines[at].offset, x->lines[at].recno);
        return true;
    }
    g_line_counter = static_cast<int32_t>(n) + 1;
    units::Seek(u, x->end_offset, x->end_recno);
    return true;
}
} // namespace

extern "C" {

int64_t Ipret_Next_Title(int32_t unit, int64_t offset) {
    // Only an index that holds: building one would move the unit.
    const Line_Index* x = current_index(unit < 0 ? -unit : unit);
    if (!x) return -1;
    // Line i starts behind line i - 1 (offset: the place behind a line): the first title line
    // that starts at the offset or behind it.
    const auto& l = x->lines;
    const auto begins = [&l](uint32_t i) { return i == 0 ? int64_t(0) : l[i - 1].offset; };
    auto it = std::lower_bound(x->titles.begin(), x->titles.end(), offset,
                               [&](uint32_t i, int64_t o) { return begins(i) < o; });
    return it == x->titles.end() ? x->end_offset : begins(*it);
}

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
    bool matched = false;
    if (unit <= 0 || !indexed_search(u, k, mode, matched)) {
        if (unit > 0) units::Rewind(u);
        g_line_counter = 1;
        std::string line;
        for (;;) {
            // A read error ends the search like the end of the unit, so that bad input ends in
            // a numbered message instead of a silent stop.
            if (u == 0 || units::Read_Line(u, line) != units::Ok) break;
            char w[8];
            memset(w, ' ', 8);
            memcpy(w, line.data(), line.size() < 8 ? line.size() : 8);
            if (!memcmp(w, "SCHL", 4) && !memcmp(w + 4, "USS ", 4)) break;
            ++g_line_counter;
            if (!memcmp(w, "ECHO", 4)) g_echo = 1;
            if (!memcmp(w, k, 4) && (mode != 100 || !memcmp(w + 4, k + 4, 4))) {
                matched = true;
                break;
            }
        }
    }
    if (found) *found = matched ? 1 : -1;
    if (matched || mode == 100 || mode < 1) return;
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
