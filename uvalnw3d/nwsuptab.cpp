// Result tables of the support and hinge-line check types.
#include "nwsuptab.h"

#include "vemoextr/results/appresult.h"
#include "vemoextr/results/extrinfo.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/nwdetail.h"
#include "nwdriver.h"
#include "vemoextr/results/nwprogress.h"
#include "nwsupport.h"
#include "vemoextr/results/nwtables.h"
#include "vemoextr/results/nwtagged.h"
#include "vemoextr/results/vemoextr.h"

#include <cmath>
#include <cstring>

namespace {

// The output-list markup byte, the per-mille sign.
#define MK "\xCE"

struct Variant_Texts {
    const char *disp_heads, *force_heads, *disp_units, *force_units;
};
// [line types 3/6, point type 4][shell, plate, wall]
const Variant_Texts kTexts[2][3] = {
    {{"    u" MK "\\e" MK "r      u" MK "\\f" MK "r      u" MK "\\g" MK "r      v" MK "\\e" MK
      "r      v" MK "\\f" MK "r      v" MK "\\g" MK "r  ",
      "     ap" MK "\\e" MK "r      ap" MK "\\f" MK "r      ap" MK "\\g" MK "r      am" MK "\\e" MK
      "r      am" MK "\\f" MK "r      am" MK "\\g" MK "r ",
      "    mm      mm      mm      \x89       \x89       \x89   ",
      "    kN/m     kN/m     kN/m     kNm/m    kNm/m    kNm/m"},
     {"    u" MK "\\g" MK "r      v" MK "\\e" MK "r      v" MK "\\f" MK "r  ",
      "     ap" MK "\\g" MK "r      am" MK "\\e" MK "r      am" MK "\\f" MK "r ",
      "    mm      \x89       \x89   ", "    kN/m     kNm/m    kNm/m"},
     {"    u" MK "\\e" MK "r      u" MK "\\f" MK "r      v" MK "\\g" MK "r  ",
      "     ap" MK "\\e" MK "r      ap" MK "\\f" MK "r      am" MK "\\g" MK "r ",
      "    mm      mm      \x89   ", "    kN/m     kN/m     kNm/m"}},
    {{"    u" MK "\\r" MK "r      u" MK "\\s" MK "r      u" MK "\\t" MK "r      v" MK "\\r" MK
      "r      v" MK "\\s" MK "r      v" MK "\\t" MK "r  ",
      "     AP" MK "\\r" MK "r      AP" MK "\\s" MK "r      AP" MK "\\t" MK "r      AM" MK "\\r" MK
      "r      AM" MK "\\s" MK "r      AM" MK "\\t" MK "r ",
      "    mm      mm      mm      \x89       \x89       \x89   ",
      "     kN       kN       kN       kNm      kNm      kNm "},
     {"    u" MK "\\t" MK "r      v" MK "\\r" MK "r      v" MK "\\s" MK "r  ",
      "     AP" MK "\\t" MK "r      AM" MK "\\r" MK "r      AM" MK "\\s" MK "r ",
      "    mm      \x89       \x89   ", "     kN       kNm      kNm "},
     {"    u" MK "\\r" MK "r      u" MK "\\t" MK "r      v" MK "\\s" MK "r  ",
      "     AP" MK "\\r" MK "r      AP" MK "\\t" MK "r      AM" MK "\\s" MK "r ",
      "    mm      mm       \x89   ", "     kN       kN      kNm "}}};

const char* const kLineLabels[12] = {
    "u" MK "\\e" MK "r",  "u" MK "\\f" MK "r",  "u" MK "\\g" MK "r",  "v" MK "\\e" MK "r",
    "v" MK "\\f" MK "r",  "v" MK "\\g" MK "r",  "ap" MK "\\e" MK "r", "ap" MK "\\f" MK "r",
    "ap" MK "\\g" MK "r", "am" MK "\\e" MK "r", "am" MK "\\f" MK "r", "am" MK "\\g" MK "r"};
const char* const kPointLabels[12] = {
    "u" MK "\\r" MK "r",  "u" MK "\\s" MK "r",  "u" MK "\\t" MK "r",  "v" MK "\\r" MK "r",
    "v" MK "\\s" MK "r",  "v" MK "\\t" MK "r",  "AP" MK "\\r" MK "r", "AP" MK "\\s" MK "r",
    "AP" MK "\\t" MK "r", "AM" MK "\\r" MK "r", "AM" MK "\\s" MK "r", "AM" MK "\\t" MK "r"};

// Spring-data entries: label and format of each of the six springs.
struct Spring_Entry {
    int spring;
    const char *label, *format;
};
const Spring_Entry kLineSprings[6] = {
    {0, "e-Verschiebung: ", "C" MK "\\u,e" MK "r = %.2f MN/m" MK "/2" MK "r"},
    {1, ",  f-Verschiebung: ", "C" MK "\\u,f" MK "r = %.2f MN/m" MK "/2" MK "r"},
    {2, ",  g-Verschiebung: ", "C" MK "\\u,g" MK "r = %.2f MN/m" MK "/2" MK "r"},
    {3, "e-Verdrehung: ", "C" MK "\\v,e" MK "r = %.2f MNm/m"},
    {4, ",  f-Verdrehung: ", "C" MK "\\v,f" MK "r = %.2f MNm/m"},
    {5, ",  g-Verdrehung: ", "C" MK "\\v,g" MK "r = %.2f MNm/m"}};
const Spring_Entry kPointSprings[6] = {
    {0, "r-Verschiebung: ", "C" MK "\\u,r" MK "r = %.2f MN/m"},
    {1, ",  s-Verschiebung: ", "C" MK "\\u,s" MK "r = %.2f MN/m"},
    {2, ",  t-Verschiebung: ", "C" MK "\\u,t" MK "r = %.2f MN/m"},
    {3, "r-Verdrehung: ", "C" MK "\\v,r" MK "r = %.2f MNm"},
    {4, ",  s-Verdrehung: ", "C" MK "\\v,s" MK "r = %.2f MNm"},
    {5, ",  t-Verdrehung: ", "C" MK "\\v,t" MK "r = %.2f MNm"}};
// Plate and wall: three entries, the first without its comma.
const int kPlateLine[3] = {2, 3, 4}, kWallLine[3] = {0, 1, 5};
const int kPlatePoint[3] = {2, 3, 4}, kWallPoint[3] = {0, 2, 4};

const char* const kIndent = "   ";

struct Tables {
    int type = 3;
    int structure = SUPPORT_SHELL;
    const Result_File* loadcases = nullptr;
    Support_Print_Format format;
    const void* heading_source = nullptr;
    int heading_point = -1;
} t;

int line_kind() { return t.type == 4 ? 1 : 0; }
const Variant_Texts& texts() { return kTexts[line_kind()][t.structure]; }

const float* springs_of(int p) {
    const float* v = Get_Point_Coordinates(p);
    return v ? v + (t.type == 4 ? 3 : 1) : nullptr;
}
bool any_spring(const float* s) {
    if (!s) return false;
    for (int i = 0; i < 6; ++i)
        if (s[i] != 0.0f && !std::isnan(s[i])) return true;
    return false;
}

// Components of a block in print order.
int block_components(int block, int* out) {
    if (t.structure == SUPPORT_SHELL) {
        for (int i = 0; i < 6; ++i) out[i] = 6 * block + i;
        return 6;
    }
    int n = 0;
    for (int i = 6 * block; i < 6 * block + 6; ++i)
        if (Support_Component_Shown(t.type, t.structure, i)) out[n++] = i;
    return n;
}

FILE* stream() { return Get_Nwdp_File(); }

// Only the detail points of the run get detail blocks.
bool detail_point(int p) { return p >= 0 && Get_Point_Number(p) >= 0; }

bool component_check(int p, int i) {
    const float* s = springs_of(p);
    if (!s) return false;
    const int flags = t.format.flags;
    if (i <= 5) {
        if (!(flags & 1)) return false;
        return t.structure != SUPPORT_SHELL ? Support_Column_Passes(t.type, t.structure, s, i) != 0
                                            : !(s[i] < 0.0f);
    }
    if (i > 11 || !(flags & 2)) return false;
    if (t.structure != SUPPORT_SHELL) return Support_Column_Passes(t.type, t.structure, s, i) != 0;
    return !(s[i - 6] == 0.0f || std::isnan(s[i - 6]));
}

void set_format(int p) {
    if (t.format.point == p && p >= 0) return;
    t.format = Support_Format_Of(Find_Detail_Point(p), t.structure, any_spring(springs_of(p)),
                                 Detail_Point_Sources_Wanted());
    t.format.point = p;
}

void write_stops(FILE* f, const Support_Table_Stops& s) {
    std::fprintf(f, "%d 0 0 0 0 0 0 0 %d\n", s.blocks, s.size_flag);
    for (int i = 0; i < s.blocks; ++i) std::fprintf(f, " %.2f", s.stops[i]);
}

void write_block_values(FILE* f, int flags, const double* values) {
    int c[6];
    if (flags & 1)
        for (int k = 0, n = block_components(0, c); k < n; ++k) std::fprintf(f, "%8.2f", values[c[k]]);
    if (flags & 2)
        for (int k = 0, n = block_components(1, c); k < n; ++k) std::fprintf(f, "%9.2f", values[c[k]]);
}

// One row of an extremised component (or the row of a collective, component -1).
void extreme_row(FILE* f, int i, int side, const double* values, const Source_Cell* source) {
    const int flags = t.format.flags;
    if (i >= 0) {
        double left = 0, right = 0;
        Support_Column_Edges(t.type, t.structure, flags, i, &left, &right);
        char mark[48];
        std::snprintf(mark, sizeof mark, MK "{U%.1f %.1f}", left + 0.7, right + 0.3);
        std::fprintf(f, "  %s%3s %*s ", mark, side ? "max" : "min", -7,
                     (t.type == 4 ? kPointLabels : kLineLabels)[i]);
    } else {
        std::fputs("   ----   ", f);
    }
    write_block_values(f, flags, values);
    if ((flags & 4) && source)
        Print_Source_Label(f, source, 0, "  ", t.format.label_width, " " MK "{" MK "R0 9.5}          ",
                           t.format.continuation_width, '.', nullptr);
    std::fputc('\n', f);
}

bool row_mode_passes(const Nachweis* v) {
    if (t.format.mode == 1) return true;
    if (t.format.mode != 2 || !v) return false;
    return Nachweis_Get_Extremierung_Count(v) + Nachweis_Get_Lastkollektiv_Count(v) <= 1;
}

int loadcase_head(FILE* f, void*) {
    const int flags = t.format.flags; // the load-case flag set, set by the caller
    const Support_Table_Stops s = Support_Stops_Of(0, t.structure, flags, 0);
    std::fputs("\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n1 1 -1 -1 ", f);
    write_stops(f, s);
    std::fputs("\n   Nr ", f);
    if (flags & 1) std::fputs(texts().disp_heads, f);
    if (flags & 2) std::fputs(texts().force_heads, f);
    if (flags & 4) std::fputs("  Bezeichnung", f);
    std::fputs("\n      ", f);
    if (flags & 1) std::fputs(texts().disp_units, f);
    if (flags & 2) std::fputs(texts().force_units, f);
    std::fputs("\n", f);
    return 1;
}

int loadcase_row(FILE* f, void* user, int number, const char* name, double) {
    const int p = *static_cast<int*>(user);
    const Result_File* r = t.loadcases;
    int id = number, pos = Result_Position(r, id);
    if (!pos) pos = Result_Position(r, id = number + 50000); // an imperfection
    Value_Matrix row{};
    double zeros[12] = {};
    const double* values = zeros;
    if (pos && Get_Loadcase_Point_Row(id, pos, p, r, r->win_rows, 12, &row) && row.data)
        values = row.data;
    std::fprintf(f, " %4d ", number);
    write_block_values(f, t.format.flags, values);
    if ((t.format.flags & 4) && name && *name) std::fprintf(f, "  %s", name);
    std::fputc('\n', f);
    return 1;
}

int every_loadcase(int32_t, int, int, int, double* value) {
    *value = 0;
    return 1;
}

void combination_head(FILE* f, const Nachweis* v) {
    const int flags = t.format.flags;
    std::fprintf(f, "\n#SHOWTABLE\n1 2 0\n Nachweis %d:  %s", v ? v->header.id : 0,
                 v && v->header.name ? v->header.name : "");
    std::fputs("\n \n " MK "b" MK "_Ergebnisse der Lastkombinationen" MK "r\n1 1 -1 -1 ", f);
    write_stops(f, Support_Stops_Of(1, t.structure, flags, t.format.end));
    std::fputs("\n   " MK "bTyp" MK "r    ", f);
    if (flags & 1) std::fputs(texts().disp_heads, f);
    if (flags & 2) std::fputs(texts().force_heads, f);
    if (flags & 4) std::fputs("  Faktorisierung", f);
    std::fputs("\n          ", f);
    if (flags & 1) std::fputs(texts().disp_units, f);
    if (flags & 2) std::fputs(texts().force_units, f);
    std::fputs("\n", f);
}

} // namespace

Support_Print_Format Support_Format_Of(const Detail_Record* o, int structure, int springs,
                                       int detail_flag) {
    Support_Print_Format f;
    if (!o || o->w[6] == 0) return f;
    if (structure != SUPPORT_SHELL) {
        if (o->w[7]) f.flags |= 1, f.end += 24;
        if (o->w[8] && springs) f.flags |= 2, f.end += 27;
    } else {
        if (o->w[7]) f.flags = 1, f.end = 58;
        if (o->w[8] && springs) f.flags |= 2, f.end += 54;
    }
    if (detail_flag && o->w[9]) {
        f.flags |= 4;
        f.label_width = int(129 - f.end);
        f.continuation_width = int(127 - f.start);
        f.end = 131;
    }
    f.mode = o->w[10];
    return f;
}

Support_Table_Stops Support_Stops_Of(int combination, int structure, int flags, double end) {
    Support_Table_Stops s;
    const bool shell = structure == SUPPORT_SHELL;
    double edge = combination ? 9.5 : 5.5, s0 = edge;
    int n = 0;
    if (flags & 1) s.stops[n++] = edge, edge += shell ? 48 : 24;
    if (flags & 2) s.stops[n++] = edge, edge += shell ? 54 : 27;
    if (flags & 4) {
        s.stops[n++] = edge;
        edge = combination ? end : edge + 20;
        if (n > 1) {
            s.stops[n - 1] += 0.5;
            s0 -= 0.5;
        }
    } else {
        s0 -= 0.5;
    }
    if (n > 0) s.stops[0] = s0;
    s.blocks = n;
    s.size_flag = edge >= (combination ? 106 : 107) ? 2 : 1;
    return s;
}

void Support_Column_Edges(int type, int structure, int flags, int component, double* left,
                          double* right) {
    double x = 9;
    for (int i = 0; i < 12; ++i) {
        const bool disp = i < 6;
        if (!(flags & (disp ? 1 : 2))) continue;
        if (structure != SUPPORT_SHELL && !Support_Component_Shown(type, structure, i)) continue;
        const double w = disp ? 8 : 9;
        if (i == component) {
            *left = x;
            *right = x + w;
            return;
        }
        x += w;
    }
    *left = *right = x;
}

void Support_Tables_Begin(int type, int structure, const Result_File* loadcases) {
    t = Tables{};
    t.type = type;
    t.structure = structure;
    t.loadcases = loadcases;
}
void Support_Tables_End(void) { t = Tables{}; }

void Print_Support_Data(int p) {
    const float* s = detail_point(p) ? springs_of(p) : nullptr;
    FILE* f = stream();
    if (!f || !s || !any_spring(s)) return;
    Open_Nwdp_Block(Get_Point_Number(p), 0, 100);
    const bool hinge_frame = t.type == 6 && t.structure != SUPPORT_SHELL;
    std::fprintf(f, "\n#SHOWTABLE\n1 0 0\n %s\n0 0 -1 -1\n%s",
                 hinge_frame ? "Federangaben" : "Lagerangaben", kIndent);
    const Spring_Entry* entries = t.type == 4 ? kPointSprings : kLineSprings;
    char text[64];
    if (t.structure == SUPPORT_SHELL) {
        for (int i = 0; i < 6; ++i) {
            if (i == 3) std::fprintf(f, "\n%s", kIndent);
            Support_Spring_Text(text, sizeof text, entries[i].format, s[i]);
            std::fprintf(f, "%s%s", entries[i].label, text);
        }
    } else {
        const int* set = t.structure == SUPPORT_PLATE ? (t.type == 4 ? kPlatePoint : kPlateLine)
                                                      : (t.type == 4 ? kWallPoint : kWallLine);
        for (int k = 0; k < 3; ++k) {
            const Spring_Entry& e = entries[set[k]];
            const char* label = e.label;
            if (k == 0 && label[0] == ',') label += 3;
            else if (k > 0 && label[0] != ',') {
                std::fputs(",  ", f);
            }
            Support_Spring_Text(text, sizeof text, e.format, s[e.spring]);
            std::fprintf(f, "%s%s", label, text);
        }
    }
    std::fputs("\n#END_OF_TEXT\n", f);
}

void Print_Support_Loadcase_Results(int p) {
    FILE* f = stream();
    if (!t.loadcases || !t.loadcases->ids || t.loadcases->n_ids < 1 || !f || !detail_point(p) ||
        p >= Get_Chunk_Point_Count())
        return;
    const Detail_Record* o = Find_Detail_Point(p);
    if (!o || o->w[2] == 0) return;
    int flags = 0;
    if (o->w[3]) flags |= 1;
    if (o->w[4] && any_spring(springs_of(p))) flags |= 2;
    if (o->w[5]) flags |= 4;
    if (!flags) return;
    Open_Nwdp_Block(Get_Point_Number(p), 0, 100);
    const Support_Print_Format saved = t.format;
    t.format.flags = flags;
    int point = p;
    Write_Imperfection_Table(f, p, t.loadcases, loadcase_head, loadcase_row, every_loadcase, &point);
    t.format = saved;
}

void Begin_Support_Combination_Table(int p, void*, Nachweis* v, int, int) {
    t.heading_source = nullptr;
    t.heading_point = -1;
    t.format.point = -1;
    t.format.flags = 0;
    if (!detail_point(p)) return;
    set_format(p);
    FILE* f = stream();
    if (t.format.flags && f) combination_head(f, v);
}

int Print_Support_Extremisation_Row(Nwdata*, int p, int i, int side, double* values, double*,
                                    void* object, Source_Cell* cell) {
    FILE* f = stream();
    if (!f || !detail_point(p)) return 0;
    set_format(p);
    if (!t.format.flags || !component_check(p, i)) return 0;
    const Extremierung* x = static_cast<const Extremierung*>(object);
    if (!row_mode_passes(x ? x->owner : nullptr)) return 0;
    Open_Nwdp_Block(Get_Point_Number(p), 0, 100);
    if (!(t.heading_source == x && t.heading_point == p)) {
        if (x && x->header.name && *x->header.name)
            std::fprintf(f, " " MK "{" MK "R0xf00} " MK "bExtremierung %d: %s" MK "r\n", x->header.id,
                         x->header.name);
        else
            std::fprintf(f, " " MK "{" MK "R0xf00} " MK "bExtremierung %d" MK "r\n", x ? x->header.id : 0);
        t.heading_source = x;
        t.heading_point = p;
    }
    extreme_row(f, i, side, values, cell);
    return 0;
}

int Print_Support_Collective_Row(Nwdata*, int p, double* values, double*, Lastkollektiv* c,
                                 Source_Cell* cell) {
    FILE* f = stream();
    if (f && detail_point(p)) {
        set_format(p);
        if (t.format.flags && row_mode_passes(c ? c->owner : nullptr)) {
            Open_Nwdp_Block(Get_Point_Number(p), 0, 100);
            if (!(t.heading_source == c && t.heading_point == p)) {
                std::fprintf(f, " " MK "{" MK "R0xf00} " MK "bLastkollektiv %d", c ? c->header.id : 0);
                if (c && c->header.name && *c->header.name) std::fprintf(f, ": %s", c->header.name);
                std::fputs(MK "r\n", f);
                t.heading_source = c;
                t.heading_point = p;
            }
            extreme_row(f, -1, 0, values, cell);
        }
    }
    Progress_Set_Point(p);
    return 0;
}

void Print_Support_Combination_Extremes(int p, Envelope_Block* e, Nachweis* v,
                                        Extr_Source_Table* sources) {
    FILE* f = stream();
    if (!f || !detail_point(p) || !e || !v) return;
    set_format(p);
    if (!t.format.flags ||
        Nachweis_Get_Extremierung_Count(v) + Nachweis_Get_Lastkollektiv_Count(v) < 2)
        return;
    Open_Nwdp_Block(Get_Point_Number(p), 0, 100);
    std::fputs(" " MK "{" MK "R0xf00} " MK "bExtremierung der Lastkombinationen" MK "r\n", f);
    const int n = e->cols;
    for (int i = 0; i < n && i < 12; ++i)
        for (int side = 0; side < 2; ++side) {
            if (!component_check(p, i)) continue;
            const double* row = side ? Envelope_Max_Row(e, p) : Envelope_Min_Row(e, p);
            if (!row) continue;
            const Source_Cell* cell = sources ? Get_Source_Cell(sources, p, i, side) : nullptr;
            extreme_row(f, i, side, row + size_t(i) * size_t(n), cell);
        }
}

int Support_No_Extremes_Merge(int, Nwdata*, int, double*, double*, Source_Cell*,
                              Extr_Source_Table*) {
    return 0;
}
