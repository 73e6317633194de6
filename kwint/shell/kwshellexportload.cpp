#include "kwint/shell/kwshellexportload.h"

#include <cmath>
#include <fstream>
#include <string>

#include "kwint/geometry/kwpoint.h"
#include "vemoextr/editors/einwedit.h"

namespace {

struct Ring_Load {
    int base = 0, load_case = 0;
    double x1 = 0, x2 = 0, x3 = 0;
};

struct Export_Loads {
    std::vector<Ring_Load> rings;
    std::vector<Export_Segment_Load> segments;
};
Export_Loads loads;

int Kind_Of(int type, char letter) {
    if (type != 1 && type != 11 && type != 12) return 0;
    return letter == 'W' ? 1 : letter == 'G' ? 2 : letter == 'S' ? 3 : 0;
}

// The load of the line and load case for a record of the kind: one of that kind, else one
// without a kind yet (which takes the kind), else a new one.
Export_Segment_Load& Load_For(int line, int load_case, int kind) {
    Export_Segment_Load* open = nullptr;
    for (Export_Segment_Load& l : loads.segments) {
        if (l.line != line || l.load_case != load_case) continue;
        if (l.kind == kind) return l;
        if (l.kind == 0 && !open) open = &l;
    }
    if (open) {
        open->kind = kind;
        return *open;
    }
    Export_Segment_Load l;
    l.line = line, l.load_case = load_case, l.kind = kind;
    loads.segments.push_back(l);
    return loads.segments.back();
}

// Self weight and temperature: the first load of the line and load case.
Export_Segment_Load& First_Load(int line, int load_case) {
    for (Export_Segment_Load& l : loads.segments)
        if (l.line == line && l.load_case == load_case) return l;
    return Load_For(line, load_case, 0);
}

} // namespace

void Collect_Export_Ring_Load(int base, int load_case, double x1, double x2, double x3) {
    loads.rings.push_back({base, load_case, x1, x2, x3});
}

void Write_Export_Line_Loads(FILE* f, int n) {
    if (f && !loads.rings.empty() && n > 0) {
        std::fprintf(f, "LINE_LOADS %d\n", n * int(loads.rings.size()));
        for (const Ring_Load& r : loads.rings)
            for (int i = 0; i < n; ++i) {
                std::fprintf(f, " %d %d %d %d %d %f %f\n", r.base + i + 1, r.load_case, 0, 1, 23,
                             0.0, 0.0);
                // The ring load's X force points along the line load's second axis reversed.
                std::fprintf(f, "    %f %f %f %f %f %f %f %f\n", 0.0, -r.x2 + 0.0, r.x1, r.x3, 0.0,
                             0.0, 0.0, 0.0);
                std::fprintf(f, "    %f %f %f %f %f\n", 0.0, 0.0, 0.0, 1.0, 1.0);
                std::fprintf(f, "    0 0\n");
            }
    }
    loads.rings.clear();
}

int Count_Export_Ring_Loads(void) {
    return int(loads.rings.size());
}

void Collect_Export_Segment_Load(int line, int load_case, int type, double a1, double a2,
                                 double a3, double a4, char letter) {
    const int kind = Kind_Of(type, letter);
    if (type == 5) {
        First_Load(line, load_case).self_weight += a1;
    } else if (type == 2) {
        Export_Segment_Load& l = First_Load(line, load_case);
        l.temperature[0] += a1, l.temperature[1] += a2;
    } else if (type == 1) {
        Export_Segment_Load& l = Load_For(line, load_case, kind);
        if (kind <= 1) {
            l.p_start += a2, l.p_end += a2, l.q_start += a1, l.q_end += a1;
        } else {
            l.p_start += a1, l.p_end += a1;
        }
    } else if ((type == 11 || type == 12) && a1 == 0 && a3 == 0) {
        Export_Segment_Load& l = Load_For(line, load_case, kind);
        (type == 11 ? l.p_start : l.q_start) += a2;
        (type == 11 ? l.p_end : l.q_end) += a4;
    } else if (type == 11 || type == 12) {
        Export_Segment_Load& l = Load_For(line, load_case, kind);
        Export_Partial_Load* part = nullptr;
        for (Export_Partial_Load& p : l.partial)
            if (std::fabs(p.start - a1) < 0.05 && std::fabs(p.end - a3) < 0.05) {
                part = &p;
                break;
            }
        if (!part) {
            l.partial.push_back({});
            part = &l.partial.back();
            part->start = a1, part->end = a3;
        }
        (type == 11 ? part->p_start : part->q_start) += a2;
        (type == 11 ? part->p_end : part->q_end) += a4;
    }
}

int Count_Export_Segment_Loads(void) {
    return int(loads.segments.size());
}
const Export_Segment_Load* Get_Export_Segment_Load(int index) {
    return index >= 0 && index < Count_Export_Segment_Loads() ? &loads.segments[size_t(index)]
                                                              : nullptr;
}

void Free_Export_Loads(void) {
    loads = Export_Loads{};
}

int Read_Export_Loads(const char* path) {
    std::ifstream in(path ? path : "", std::ios::binary);
    if (!in) return 0;
    std::string line;
    int block = 0; // 1 KNOT, 2 ABSC
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (block == 0) {
            block = line == "KNOT" ? 1 : line == "ABSC" ? 2 : 0;
            continue;
        }
        int number = 0, lc = 0, type = 0, used = 0;
        double v[4] = {};
        if (block == 1) {
            if (std::sscanf(line.c_str(), "%d", &number) != 1 || number < 0) {
                block = 0;
                continue;
            }
            if (std::sscanf(line.c_str(), "%d %d %lf %lf %lf", &number, &lc, &v[0], &v[1],
                            &v[2]) != 5)
                continue;
            Model_Point* p = Find_Point_By_Ext_Number(number);
            if (!p || !(p->X >= 0.02)) continue;
            Collect_Export_Ring_Load(100 * Get_Point_Running_Number(p), Einw_Id_Of_Number(1, lc),
                                     v[0], v[1], v[2]);
        } else {
            if (std::sscanf(line.c_str(), "%d", &number) != 1 || number < 0) {
                block = 0;
                continue;
            }
            if (std::sscanf(line.c_str(), "%d %d %d %lf %lf %lf %lf%n", &number, &lc, &type, &v[0],
                            &v[1], &v[2], &v[3], &used) < 7)
                continue;
            // The rest of the record: " 'W' /", the letter its third character.
            const std::string rest = line.substr(size_t(used));
            const char letter = rest.size() > 2 ? rest[2] : ' ';
            Collect_Export_Segment_Load(number, Einw_Id_Of_Number(1, lc), type, v[0], v[1], v[2],
                                        v[3], letter);
        }
    }
    return 1;
}
