// Load-case table of the detail points of the area check type.
#include "nwareatab.h"
#include "nwarea.h"

#include "appresult.h"
#include "nwdetail.h"
#include "nwdriver.h"
#include "nwprint.h"
#include "nwtables.h"
#include "nwtagged.h"
#include "stbprint.h"
#include "olitext.h"
#include "vemogrft/writer.h"
#include "loadnchw.h"
#include "nchwdata.h"
#include "vemoextr.h"

#include <algorithm>
#include <vector>

namespace {

#define MK "\xCE"
// Names and units of the column sets ("\x89" the per-mille sign of the list font).
const char* const D3 = "    u" MK "\\x" MK "r      u" MK "\\y" MK "r      u" MK "\\z" MK "r  ";
const char* const R3 = "    v" MK "\\x" MK "r      v" MK "\\y" MK "r      v" MK "\\z" MK "r  ";
const char* const D6 = "    u" MK "\\x" MK "r      u" MK "\\y" MK "r      u" MK "\\z" MK "r      v" MK "\\x" MK
                       "r      v" MK "\\y" MK "r      v" MK "\\z" MK "r  ";
const char* const DP = "    u" MK "\\z" MK "r      v" MK "\\x" MK "r      v" MK "\\y" MK "r  ";
const char* const DW = "    u" MK "\\x" MK "r      u" MK "\\y" MK "r      v" MK "\\z" MK "r  ";
const char* const N3 = "     n" MK "\\xx" MK "r      n" MK "\\yy" MK "r      n" MK "\\xy" MK "r ";
const char* const Q2 = "     q" MK "\\x" MK "r       q" MK "\\y" MK "r  ";
const char* const M3 = "     m" MK "\\xx" MK "r      m" MK "\\yy" MK "r      m" MK "\\xy" MK "r ";
const char* const QB = "     q" MK "\\1" MK "r       \xE5" MK "\\bz" MK "r ";
const char* const M6 = "     m" MK "\\xx" MK "r      m" MK "\\yy" MK "r      m" MK "\\xy" MK "r      q" MK
                       "\\x" MK "r       q" MK "\\y" MK "r       q" MK "\\1" MK "r  ";
const char* const B1 = "     \xE5" MK "\\bz" MK "r ";
const char* const uD3 = "    mm      mm      mm  ";
const char* const uR3 = "    \x89       \x89       \x89   ";
const char* const uD6 = "    mm      mm      mm      \x89       \x89       \x89   ";
const char* const uDP = "    mm      \x89       \x89   ";
const char* const uDW = "    mm      mm       \x89   ";
const char* const uN3 = "     kN/m     kN/m     kN/m";
const char* const uN3W = "    kN/m     kN/m     kN/m";
const char* const uQ2 = "     kN/m     kN/m";
const char* const uM3 = "    kNm/m    kNm/m    kNm/m";
const char* const uM6 = "    kNm/m    kNm/m    kNm/m     kN/m     kN/m     kN/m";
const char* const uQB = "     kN/m    kN/m" MK "/2" MK "r";
const char* const uB1 = "    kN/m" MK "/2" MK "r";

// A column group: its width and whether it belongs to the displacements (1) or forces (2).
struct Group {
    int width, set;
};
bool two_lines(int structure, int flags) { return structure == AREA_SHELL && (flags & 3) == 3; }

std::vector<Group> groups_of(int structure, int flags) {
    if (two_lines(structure, flags)) return {{24, 3}, {27, 3}, {18, 3}};
    if (structure == AREA_PLATE) return {{24, 1}, {54, 2}, {9, 2}};
    if (structure == AREA_WALL) return {{24, 1}, {27, 2}};
    return {{48, 1}, {27, 2}, {54, 2}, {9, 2}};
}

// The value order of a row's column sets (shell one line, plate, wall; the two-line shell by
// line).
const int kShellD[6] = {0, 1, 2, 3, 4, 5};
const int kShellF[10] = {6, 7, 8, 9, 10, 11, 12, 13, 15, 14};
const int kPlateD[3] = {2, 3, 4};
const int kPlateF[7] = {9, 10, 11, 12, 13, 15, 14};
const int kWallD[3] = {0, 1, 5};
const int kWallF[3] = {6, 7, 8};

void cells(FILE* f, const char* format, const int* c, int n, const double* v) {
    for (int k = 0; k < n; ++k) std::fprintf(f, format, v[c[k]]);
}

struct Run {
    const Result_File* loadcases = nullptr;
    int structure = AREA_SHELL;
    int flags = 0;
} run;

int head(FILE* f, void*) {
    Area_Table_Heading(f, 0, run.structure, run.flags);
    return 1;
}
int row(FILE* f, void* user, int number, const char* name, double) {
    const int p = *static_cast<int*>(user);
    const Result_File* r = run.loadcases;
    int id = number, pos = Result_Position(r, id);
    if (!pos) pos = Result_Position(r, id = number + 50000); // an imperfection
    Value_Matrix m{};
    double zeros[AREA_ROW_WIDTH_CRACKED] = {};
    const double* values = zeros;
    if (pos && Get_Loadcase_Point_Row(id, pos, p, r, r->win_rows, r->n_values, &m) && m.data && r->n_values >= 16)
        values = m.data;
    Area_Loadcase_Row(f, run.structure, run.flags, number, values, name);
    return 1;
}
int every(int32_t, int, int, int, double* value) {
    *value = 0;
    return 1;
}

} // namespace

Area_Table_Stops Area_Table_Stops_Of(int combination, int structure, int flags) {
    Area_Table_Stops s;
    const bool label = (flags & 4) != 0;
    const double e0 = combination ? 9.5 : 5.5;
    std::vector<double> ends;
    double e = e0;
    for (const Group& g : groups_of(structure, flags))
        if (g.set & flags) ends.push_back(e += g.width);
    if (ends.empty()) {
        if (label) s.stops[s.count++] = e0;
        return s;
    }
    s.stops[s.count++] = e0 - 0.5;
    for (size_t i = 0; i + 1 < ends.size(); ++i) s.stops[s.count++] = ends[i];
    if (label) s.stops[s.count++] = ends.back() + 0.5;
    if (combination) s.width_code = label || ends.back() >= 106 ? 2 : 1;
    else s.width_code = ends.back() + (label ? 20 : 0) >= 107 ? 2 : 1;
    return s;
}

void Area_Table_Heading(FILE* f, int combination, int structure, int flags) {
    if (!f) return;
    const Area_Table_Stops s = Area_Table_Stops_Of(combination, structure, flags);
    std::fprintf(f, combination ? "\n#SHOWTABLE\n0 1 0\n " MK "b" MK "_Ergebnisse der Lastkombinationen" MK "r\n"
                                : "\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n");
    std::fprintf(f, "%s -1 -1 %d 0 0 0 0 0 0 0 %d\n", two_lines(structure, flags) ? "2 2" : "1 1", s.count,
                 s.width_code);
    for (int i = 0; i < s.count; ++i) std::fprintf(f, " %.2f", s.stops[i]);
    const bool d = flags & 1, fo = flags & 2;
    const char* name = !(flags & 4) ? "" : combination ? "  Faktorisierung" : "  Bezeichnung";
    const char* first = combination ? "\n   " MK "bTyp" MK "r    " : "\n   Nr ";
    const char* next = combination ? "\n          " : "\n      ";
    std::fputs(first, f);
    if (two_lines(structure, flags)) {
        std::fprintf(f, "%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s\n", D3, N3, Q2, name, next, R3, M3, QB, next, uD3, uN3, uQ2,
                     next, uR3, uM3, uQB);
        return;
    }
    const char* dn = structure == AREA_PLATE ? DP : structure == AREA_WALL ? DW : D6;
    const char* du = structure == AREA_PLATE ? uDP : structure == AREA_WALL ? uDW : uD6;
    if (d) std::fputs(dn, f);
    if (fo) {
        if (structure == AREA_WALL) std::fputs(N3, f);
        else if (structure == AREA_PLATE) std::fprintf(f, "%s%s", M6, B1);
        else std::fprintf(f, "%s%s%s", N3, M6, B1);
    }
    std::fprintf(f, "%s%s", name, next);
    if (d) std::fputs(du, f);
    if (fo) {
        if (structure == AREA_WALL) std::fputs(uN3W, f);
        else if (structure == AREA_PLATE) std::fprintf(f, "%s%s", uM6, uB1);
        else std::fprintf(f, "%s%s%s", uN3, uM6, uB1);
    }
    std::fputs("\n", f);
}

void Area_Loadcase_Row(FILE* f, int structure, int flags, int number, const double* v, const char* name) {
    if (!f || !v) return;
    std::fprintf(f, " %4d ", number);
    const bool named = (flags & 4) && name && *name;
    if (two_lines(structure, flags)) {
        static const int l1d[3] = {0, 1, 2}, l1f[5] = {6, 7, 8, 12, 13}, l2d[3] = {3, 4, 5}, l2f[5] = {9, 10, 11, 15, 14};
        cells(f, "%8.2f", l1d, 3, v);
        cells(f, "%9.2f", l1f, 5, v);
        if (named) std::fprintf(f, "  %s", name);
        std::fputs("\n      ", f);
        cells(f, "%8.2f", l2d, 3, v);
        cells(f, "%9.2f", l2f, 5, v);
        std::fputc('\n', f);
        return;
    }
    if (flags & 1) {
        if (structure == AREA_PLATE) cells(f, "%8.2f", kPlateD, 3, v);
        else if (structure == AREA_WALL) cells(f, "%8.2f", kWallD, 3, v);
        else cells(f, "%8.2f", kShellD, 6, v);
    }
    if (flags & 2) {
        if (structure == AREA_PLATE) cells(f, "%9.2f", kPlateF, 7, v);
        else if (structure == AREA_WALL) cells(f, "%9.2f", kWallF, 3, v);
        else cells(f, "%9.2f", kShellF, 10, v);
    }
    if (named) std::fprintf(f, "  %s", name);
    std::fputc('\n', f);
}

void Area_Tables_Begin(const Result_File* loadcases, int structure) {
    run.loadcases = loadcases;
    run.structure = structure;
}
void Area_Tables_End(void) { run = Run{}; }

void Area_Loadcase_Table(int p) {
    FILE* f = Get_Nwdp_File();
    const Result_File* r = run.loadcases;
    if (!r || !r->ids || r->n_ids < 1 || !f || Get_Point_Number(p) < 0 || p >= Get_Chunk_Point_Count()) return;
    const Detail_Record* o = Find_Detail_Point(p);
    if (!o || o->w[2] == 0) return;
    int flags = 0;
    if (o->w[3]) flags |= 1;
    if (o->w[4]) flags |= 2;
    if (o->w[5]) flags |= 4;
    if (!flags) return;
    Open_Nwdp_Block(Get_Point_Number(p), 0, 100);
    run.flags = flags;
    int point = p;
    Write_Imperfection_Table(f, p, r, head, row, every, &point);
    run.flags = 0;
}

namespace {

int record_kind(int point) {
    int32_t* w = nullptr;
    float* r = nullptr;
    char* name = nullptr;
    return Call_Nwp_Read_Hook(point, &w, &r, &name) && w ? w[0] : 0;
}
bool rc_kind(int k) {
    return (k >= 1 && k <= 3) || k == 9 || (k >= 31 && k <= 35) || k == 39 || (k >= 41 && k <= 45) || k == 49 ||
           k == 51 || k == 52 || (k >= 61 && k <= 64) || k == 69 || (k >= 91 && k <= 94) || k == 99;
}
int kind_of(const Nachweis* v) { return v ? Nachweis_Get_Kind(v) : 0; }

} // namespace

int Area_Point_Flags(int point) {
    const Plate_Print_Mode_Record* m = Plate_Print_Mode(point);
    return m ? m->mode : 0;
}

void Area_Section_Description(int point) {
    FILE* f = Get_Nwdp_File();
    const Detail_Record* o = Find_Detail_Point(point);
    if (!f || !o || !o->w[1]) return;
    // The plate's section echo opens a paragraph of its own: the title block ends before it.
    std::fputs("\n#SHOWTABLE\n1 0 0\n Querschnittsbeschreibung\n0 0 -1 -1\n", f);
    if (record_kind(point) != 3) {
        std::fputs("#END_OF_TEXT\n", f);
        return;
    }
    std::fputs(" \n#END_OF_TEXT\n", f);
    Oli_Writer_Begin();
    Print_Plate_Section_Hook(point);
    Oli_Writer_End(f);
}

void Area_Verification_Heading(int point, void* nwdata, Nachweis* v, int a, int b) {
    FILE* f = Get_Nwdp_File();
    if (!f || !v || !Area_Point_Flags(point)) return;
    std::fprintf(f, "\n#SHOWTABLE\n1 0 0\n Nachweis %d:  %s\n0 0 -1 -1\n", v->header.id,
                 v->header.name ? v->header.name : "");
    if (!rc_kind(kind_of(v)) || record_kind(point) != 3) {
        std::fputs("#END_OF_TEXT\n", f);
        return;
    }
    // The design's echo of its code and materials is a paragraph of its own.
    std::fputs(" \n#END_OF_TEXT\n", f);
    Oli_Writer_Begin();
    Print_Plate_Check_Hook(point, nwdata, v, a, b);
    Oli_Writer_End(f);
}

void Area_Combination_Prefix(int point, void*, Nachweis*, int, int) {
    FILE* f = Get_Nwdp_File();
    if (!f) return;
    const Detail_Record* o = Find_Detail_Point(point);
    int flags = 0;
    if (o && o->w[6]) {
        if (o->w[7]) flags |= 1;
        if (o->w[8]) flags |= 2;
        if (o->w[9] && Detail_Point_Sources_Wanted()) flags |= 4;
    }
    if (flags & 3) {
        Area_Table_Heading(f, 1, run.structure, flags);
        return;
    }
    // The engine ends the block of the point's combinations after their extremes.
    std::fputs("\n#SHOWTABLE\n1 0 0\n \n0 0 -1 -1\n", f);
}

void Area_Combination_Table_Begin(int point, void*, Nachweis* v, int, int) {
    FILE* f = Get_Point_Print_Stream();
    const int k = kind_of(v);
    if (!f || !Area_Point_Flags(point) || k == 998 || k == 999) return;
    OLI_setFlags(f, 256);
    std::fputs("\n#SHOWTABLE\n0 1 1\n " MK "b" MK "_Nachweis der Lastkombinationen" MK "r\n \n0 0 -1 -1\n", f);
}

void Area_Point_Summary(int point, void* nwdata, Nachweis* v, int b, int c, int flags, int step1,
                        const double* min1, const double* max1, int step2, const double* min2,
                        const double* max2, Extr_Source_Table* s) {
    FILE* f = Get_Point_Print_Stream();
    if (!f || !(Area_Point_Flags(point) & 4)) return;
    std::fputs("  " MK "bZusammenfassung:" MK "r\n", f);
    const int kind = record_kind(point);
    const int k = kind_of(v);
    if (kind == 3 && k != 48 && k != 98) {
        Print_Plate_Summary(point, nwdata, v, b, c, flags, step1, min1, max1, step2, min2, max2, s);
    } else if ((kind == 2 || kind == 5 || kind == 6) && max2) {
        // The largest utilisation of the point (its own extreme in the maximum side).
        const int u = kind == 2 ? 5 : 6;
        Write_Utilisation_Line(f, "   ", max2[u * step2]);
    } else if (kind == 3 && min1 && max1 && step1 > 2) {
        std::fprintf(f, "   extremale Durchbiegungen:  min w = %.3f mm,  max w = %.3f mm\n", min1[2 * step1],
                     max1[2 * step1]);
    }
}

void Area_Summary_All(int point, int flags, const double* row, Extr_Source_Table* s) {
    FILE* f = Get_Nwdp_File();
    const Detail_Record* o = Find_Detail_Point(point);
    if (!f || !o || !o->w[15] || !flags || !row) return;
    std::fputs("\n#SHOWTABLE\n1 0 0\n Zusammenfassung aller Nachweise\n0 0 -1 -1\n", f);
    const int kind = record_kind(point);
    if (kind == 3) Print_Plate_Summary_All(point, flags, row, s);
    else if (kind == 2 || kind == 5 || kind == 6) Write_Utilisation_Line(f, "  ", row[10]);
    std::fputs("#END_OF_TEXT\n", f);
}
