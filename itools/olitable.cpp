#include "olitable.h"

#include "numtools.h"
#include "olicell.h"
#include "olilines.h"
#include "olipage.h"
#include "olitrace.h"
#include "toolalloc.h"
#include "vemogrft/writer.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int g_allocated = 0;
int g_long_table = 100;
// Separator flags and reference column of the table call with options that is running.
const int* g_separators = nullptr;
int g_reference = -1;

const char k_too_few[] =
    "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch";

bool Is_Kind(const OliTableColumn& c, const char* kind, size_t n) {
    return std::strncmp(c.kind, kind, n) == 0 && (c.kind[n] == '\0' || c.kind[n] == ' ');
}

std::string Unit_Of(const OliTableColumn& c) {
    if (Is_Kind(c, "TXT", 3) || Is_Kind(c, "GEW", 3))
        return std::strlen(c.kind) > 4 ? std::string(c.kind + 4) : std::string();
    if (!Is_Numeric_Column(&c)) return std::string();
    return c.kind;
}

std::string Rule(double y) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "\xCE{\xCEL 0 -1 -1 %f %f }", y, y);
    return buf;
}

// The text in a slot of the given width; a centred text ends at the position last at the
// latest (-1: anywhere).
std::string Place(const std::string& text, int slot, char align, int last = -1) {
    std::string t = "\xCEr" + text;
    int len = Display_Length(text.c_str());
    int free = slot - len;
    if (free <= 0) return t;
    if (align == '-') return " " + t + std::string(free - 1 > 0 ? free - 1 : 0, ' ');
    if (align == '+') return std::string(free, ' ') + t;
    int left = (free + 1) / 2;
    if (last >= 0 && left + len - 1 > last) left = std::max(0, last - len + 1);
    return std::string(left, ' ') + t + std::string(free - left, ' ');
}

double Value(const OliTableColumn& c, int row) { return static_cast<const double*>(c.values)[row]; }

} // namespace

void Oli_Table_Alloc_Columns(int n, OliTableColumn** table) {
    if (!table) return;
    std::free(*table);
    *table = nullptr;
    g_allocated = 0;
    if (n < 1) return;
    *table = static_cast<OliTableColumn*>(std::calloc(static_cast<size_t>(n), sizeof(OliTableColumn)));
    if (!*table) return;
    for (int i = 0; i < n; ++i) {
        OliTableColumn& c = (*table)[i];
        std::strcpy(c.heading, "Nr");
        std::strcpy(c.kind, "ZZ");
        c.width = 4;
        c.stride = -1;
        c.factor = 1.0;
        c.stop = 1;
    }
    g_allocated = n;
}

int Is_Numeric_Column(const OliTableColumn* c) {
    if (!c) return 0;
    return !(Is_Kind(*c, "TXT", 3) || Is_Kind(*c, "CHAR", 4) || Is_Kind(*c, "GEW", 3) ||
             Is_Kind(*c, "ZZ", 2));
}

int Display_Length(const char* text) {
    if (!text) return 0;
    int inside = 0;
    bool open = false;
    for (const char* p = text; *p; ++p) {
        if (static_cast<unsigned char>(*p) == 0xCE && p[1]) {
            char code = p[1];
            if (code == '\\' || code == '/' || code == 'T') open = true;
            else if (code == 'r') open = false;
            ++p;
            continue;
        }
        if (open) ++inside;
    }
    return MT_String_Length(text) - inside / 5;
}

void Oli_Set_Long_Table(int rows) { g_long_table = rows; }

void OliTabelle(FILE* stream, int ncols, int nrows, const OliTableColumn* columns,
                const int* row_filter, const int* rule_flags, int extreme_mode, int flags,
                const int* title_counts, const char* const* titles, int note_count,
                const char* const* note_lines) {
    if (!stream || ncols < 1 || nrows < 1 || !columns) return;
    if (ncols > g_allocated) {
        // Shown whatever the hint mode, and a failure status for the scripts that run us.
        std::fprintf(stderr, "%s\n", k_too_few);
        std::fflush(nullptr);
        plat::Log_File_Line(k_too_few);
        std::_Exit(1);
    }
    // Working copy; values spread over the caller's records are gathered.
    std::vector<OliTableColumn> col(columns, columns + ncols);
    std::vector<std::vector<double>> gathered(ncols);
    for (int j = 0; j < ncols; ++j) {
        OliTableColumn& c = col[j];
        if (c.stride > 0 && c.values && Is_Numeric_Column(&c)) {
            gathered[j].resize(nrows);
            for (int i = 0; i < nrows; ++i)
                std::memcpy(&gathered[j][i], static_cast<const char*>(c.values) + static_cast<size_t>(i) * c.stride,
                            sizeof(double));
            c.values = gathered[j].data();
        }
        if (Is_Numeric_Column(&c) && !c.values) {
            gathered[j].assign(nrows, -3e100);
            c.values = gathered[j].data();
        }
    }
    if (flags & 0x400)
        OLI_setFlags(stream, 0x380);
    else if ((flags & 0x40) || nrows >= g_long_table)
        OLI_setFlags(stream, 0x280);

    // Row selection.
    std::vector<int> sel(nrows, 1), all(nrows, 1);
    if (flags & (0x10 | 0x100)) {
        std::fill(sel.begin(), sel.end(), 0);
        int ref = g_reference >= 0 && g_reference < ncols && Is_Numeric_Column(&col[g_reference])
                      ? g_reference
                      : -1;
        for (int j = 0; j < ncols; ++j) {
            const OliTableColumn& c = col[j];
            if (!Is_Numeric_Column(&c)) continue;
            int hi = Oli_Table_Extreme_Row(0, nrows, static_cast<const double*>(c.values), all.data());
            int lo = Oli_Table_Extreme_Row(1, nrows, static_cast<const double*>(c.values), all.data());
            if (hi >= 0) sel[hi] = 1;
            if (lo >= 0) sel[lo] = 1;
            if (!(flags & 0x10)) continue;
            sel[0] = sel[nrows - 1] = 1;
            for (int i = 0; i + 1 < nrows; ++i) {
                double a = Round_Decimals(Value(c, i), c.decimals);
                double b = Round_Decimals(Value(c, i + 1), c.decimals);
                if (a != 0 && b != 0 && (a > 0) != (b > 0)) sel[i] = sel[i + 1] = 1;
                if (i >= 1) {
                    double p = Round_Decimals(Value(c, i - 1), c.decimals);
                    double d1 = a - p, d2 = b - a;
                    if (d1 != 0 && d2 != 0 && (d1 > 0) != (d2 > 0)) sel[i] = 1;
                }
                if (ref >= 0) {
                    const OliTableColumn& r = col[ref];
                    if (Round_Decimals(Value(r, i) - Value(r, i + 1), r.decimals) == 0 && a != b)
                        sel[i] = sel[i + 1] = 1;
                }
            }
        }
    }
    for (int i = 0; i < nrows; ++i) {
        if (row_filter && row_filter[i] == 0) sel[i] = 0;
        if ((flags & 0x2) && sel[i]) {
            bool zero = true;
            for (int j = 0; j < ncols && zero; ++j)
                if (Is_Numeric_Column(&col[j]) && Round_Decimals(Value(col[j], i), col[j].decimals) != 0) zero = false;
            if (zero) sel[i] = 0;
        }
    }
    std::vector<int> order;
    for (int i = 0; i < nrows; ++i)
        if (sel[i]) order.push_back(i);
    if (flags & 0x200) std::reverse(order.begin(), order.end());

    // Emphasis: bold and underline per cell.
    std::vector<std::vector<char>> bold(ncols, std::vector<char>(nrows, 0)), under = bold;
    auto pick = [&](int j, int mode, std::vector<std::vector<char>>& mark) {
        const double* v = static_cast<const double*>(col[j].values);
        auto one = [&](int m) {
            int r = Oli_Table_Extreme_Row(m, nrows, v, sel.data());
            if (r >= 0) mark[j][r] = 1;
        };
        if (mode == 0) return;
        if (mode == -1) one(1);
        else if (mode == 2) one(2);
        else if (mode == -2) one(3);
        else if (mode == 3) { one(2); one(3); }
        else if (mode > 0) one(0);
    };
    for (int j = 0; j < ncols; ++j) {
        if (!Is_Numeric_Column(&col[j])) continue;
        pick(j, col[j].first_mark, bold);
        pick(j, col[j].second_mark, under);
        if (col[j].row_marks)
            for (int i = 0; i < nrows; ++i)
                if (col[j].row_marks[i]) under[j][i] = 1;
    }
    if (extreme_mode > ncols || extreme_mode < -ncols || extreme_mode == 999 ||
        extreme_mode == -999 || extreme_mode == 9999 || extreme_mode == 999999) {
        bool largest = extreme_mode > 0, smallest = extreme_mode < 0 || extreme_mode == 9999 ||
                                                    extreme_mode == 999999;
        bool underline = extreme_mode == 999 || extreme_mode == 999999 || extreme_mode == -999;
        auto& mark = underline ? under : bold;
        int bj = -1, bi = -1, sj = -1, si = -1;
        double best = -1e100, least = 1e100;
        for (int j = 0; j < ncols; ++j) {
            if (!Is_Numeric_Column(&col[j])) continue;
            for (int i : order) {
                double v = Value(col[j], i);
                if (Oli_Special_Value(v) >= 0) continue;
                if (v > best) { best = v; bj = j; bi = i; }
                if (v < least) { least = v; sj = j; si = i; }
            }
        }
        if (largest && bj >= 0) mark[bj][bi] = 1;
        if (smallest && sj >= 0) mark[sj][si] = 1;
    }

    // Widths.
    int longest_key = 0;
    for (int k = 0; k < Table_Note_Count(); ++k) {
        int len = MT_String_Length(Table_Note_Key(k));
        if (len > longest_key) longest_key = len;
    }
    std::vector<int> width(ncols);
    for (int j = 0; j < ncols; ++j) {
        const OliTableColumn& c = col[j];
        const char* h = c.heading[0] == '-' || c.heading[0] == '+' ? c.heading + 1 : c.heading;
        int w = c.width;
        w = std::max(w, Display_Length(h) + (j > 0 ? 1 : 0));
        if (!(flags & 0x80)) w = std::max(w, Display_Length(Unit_Of(c).c_str()) + 1);
        if ((flags & 0x20) && Is_Numeric_Column(&c)) {
            int r = Oli_Table_Extreme_Row(2, nrows, static_cast<const double*>(c.values), sel.data());
            if (r >= 0) {
                const char* t = formatNumber(Value(c, r) * c.factor, c.decimals ? 0 : 16, 1, 0, c.decimals, nullptr);
                w = std::max(w, static_cast<int>(std::strlen(t)) + 1);
            }
        }
        if (c.note_numbers) w += longest_key;
        width[j] = w;
    }
    bool groups = false;
    for (int j = 0; j < ncols; ++j) {
        if (!col[j].group[0] || std::strcmp(col[j].group, "=") == 0) continue;
        groups = true;
        int end = j + 1;
        while (end < ncols && std::strcmp(col[end].group, "=") == 0) ++end;
        int need = Display_Length(col[j].group) + (end - j);
        for (;;) {
            int sum = 0;
            for (int k = j; k < end; ++k) sum += width[k];
            if (sum >= need) break;
            for (int k = j; k < end; ++k) ++width[k];
        }
    }

    // Head rows.
    std::string group_row, head_row, unit_row;
    for (int j = 0; j < ncols; ++j) {
        const OliTableColumn& c = col[j];
        if (c.group[0] && std::strcmp(c.group, "=") != 0) {
            int end = j + 1, slot = width[j] + 1;
            while (end < ncols && std::strcmp(col[end].group, "=") == 0) slot += width[end++] + 1;
            group_row += Place(c.group, slot, 0);
        } else if (!c.group[0] && !group_row.empty()) {
            group_row += std::string(width[j] + 1, ' ');
        }
        char align = c.heading[0] == '-' || c.heading[0] == '+' ? c.heading[0] : 0;
        // A centred heading over decimals ends at the decimal point of the right-aligned
        // numbers at the latest (the note keys stand right of them).
        int point = -1;
        if (Is_Numeric_Column(&c) && c.decimals > 0)
            point = width[j] - c.decimals - (c.note_numbers ? longest_key : 0);
        head_row += Place(align ? c.heading + 1 : c.heading, width[j] + 1, align, point);
        unit_row += Place(Unit_Of(c), width[j] + 1, 0);
    }
    int head_rows = groups ? 2 : 1;

    if (!(flags & 0x4)) Oli_Move_Y(stream, 0.1);
    std::fprintf(stream, "#SHOWTABLE\n");
    if (title_counts && titles) {
        std::fprintf(stream, " %d %d %d\n", title_counts[0], title_counts[1], title_counts[2]);
        int n = title_counts[0] + title_counts[1] + title_counts[2];
        for (int k = 0; k < n; ++k) std::fprintf(stream, " %s\n", titles[k] ? titles[k] : "");
    } else {
        std::fprintf(stream, " 0 0 0\n");
    }
    int stops = 0;
    for (int j = 0; j + 1 < ncols; ++j)
        if (col[j].stop) ++stops;
    std::fprintf(stream, " %d %d -1 -1 %d%s\n", head_rows, (flags & 0x1) ? 0 : 1, stops,
                 (flags & 0x8) ? " 0 0 0 0 0 0 0 2" : "");
    if (ncols > 1) {
        int at = 0;
        for (int j = 0; j + 1 < ncols; ++j) {
            at += width[j] + 1;
            if (col[j].stop) std::fprintf(stream, " %f", static_cast<double>(at));
        }
        std::fprintf(stream, "\n");
    }
    if (groups) std::fprintf(stream, " %s\n", group_row.c_str());
    std::fprintf(stream, " %s\n", head_row.c_str());
    if (!(flags & 0x1)) std::fprintf(stream, " %s\n", unit_row.c_str());

    std::vector<char> cell(4096);
    for (size_t pos = 0; pos < order.size(); ++pos) {
        int i = order[pos];
        std::string line;
        for (int j = 0; j < ncols; ++j) {
            const OliTableColumn& c = col[j];
            if (Is_Kind(c, "TXT", 3)) {
                // Rows stand the caller's record length apart (the width unless decimals is
                // larger); the text is cut at that length less one and keeps its markup, and the
                // cell is made up with blanks to the column's width.
                int record = std::max(c.decimals, c.width);
                Oli_Table_Cell_Text(c.kind, c.values, i, width[j], record - 1, record, 1.0, 0, 0,
                                    cell.data(), c.note_numbers ? &c.note_numbers[i] : nullptr);
                std::string t = cell.data();
                int shown = MT_String_Length(t.c_str());
                if (shown < width[j] + 1) t.append(width[j] + 1 - shown, ' ');
                line += t;
                continue;
            }
            Oli_Table_Cell_Text(c.kind, c.values, i, width[j], c.width, c.decimals, c.factor,
                                under[j][i], bold[j][i], cell.data(),
                                c.note_numbers ? &c.note_numbers[i] : nullptr);
            line += cell.data();
        }
        bool last = pos + 1 == order.size();
        // A separator is a row of its own with a rule through its middle.
        if (g_separators && g_separators[pos]) line += "\n " + Rule(0.5);
        if (rule_flags && rule_flags[i] && !last) line += Rule(1);
        std::fprintf(stream, " %s\n", line.c_str());
    }

    bool any_sum = false;
    for (const OliTableColumn& c : col) any_sum = any_sum || c.sum;
    if (any_sum) {
        std::string line;
        bool marked = false;
        for (int j = 0; j < ncols; ++j) {
            const OliTableColumn& c = col[j];
            if (Is_Numeric_Column(&c) && c.sum) {
                double s = 0;
                bool not_given = false;
                for (int i = 0; i < nrows; ++i) {
                    int sp = Oli_Special_Value(Value(c, i));
                    if (sp == 2) not_given = true;
                    if (sp < 0) s += Value(c, i) * c.factor;
                }
                double v = not_given ? 2e100 : s;
                Oli_Table_Cell_Text(c.kind, &v, 0, width[j], c.width, c.decimals, 1.0, 0, 0, cell.data(), nullptr);
                line += cell.data();
            } else {
                std::string blank(width[j] + 1, ' ');
                if (!marked) {
                    blank[Is_Kind(c, "ZZ", 2) ? blank.size() - 1 : 1] = '\xB2';
                    marked = true;
                }
                line += blank;
            }
        }
        std::fprintf(stream, " %s%s\n", line.c_str(), Rule(0).c_str());
    }
    std::fprintf(stream, "#END_OF_TEXT\n");
    if (!(flags & 0x4)) Oli_Move_Y(stream, -0.4);

    if (Table_Note_Count() > 0) {
        OLI_reserveSpaceCM(stream, static_cast<float>(0.286 * Table_Note_Count()));
        Oli_Move_Y(stream, -0.114);
        for (int k = 0; k < Table_Note_Count(); ++k)
            if (Table_Note_Uses(k) > 0)
                Oli_Note_Line(stream, "\xCE/%s\xCEr %s", Table_Note_Key(k), Table_Note_Text(k));
        Oli_Move_Y(stream, 0.228);
        OLI_setMarginsCM(stream, 1, static_cast<float>(Oli_Get_Left_Margin()),
                         static_cast<float>(Oli_Get_Right_Margin()));
    }
    if (note_count > 0 && note_lines) {
        OLI_reserveSpaceCM(stream, static_cast<float>(0.286 * note_count));
        Oli_Move_Y(stream, -0.19);
        for (int k = 0; k < note_count; ++k) Oli_Note_Line(stream, "%s", note_lines[k] ? note_lines[k] : "");
        Oli_Move_Y(stream, 0.228);
    }
    if (flags & 0x40) OLI_setFlags(stream, 0x380);
}

void Oli_Table_Options_Init(OliTableOptions* o, int nrows) {
    if (!o) return;
    *o = OliTableOptions{0, nullptr, nullptr, nullptr, -1, 0, nullptr};
    if (nrows < 1) return;
    o->row_filter = static_cast<int*>(Tool_Calloc(sizeof(int) * static_cast<size_t>(nrows)));
    for (int i = 0; i < nrows; ++i) o->row_filter[i] = 1;
}

void Oli_Table_Options_Free(OliTableOptions* o) {
    if (o) Tool_Free(&o->row_filter);
}

void Oli_Table_With_Options(FILE* stream, int nrows, int ncols, const OliTableColumn* columns,
                            const OliTableOptions* options) {
    OliTableOptions fresh;
    if (!options) {
        Oli_Table_Options_Init(&fresh, nrows);
        options = &fresh;
    }
    g_separators = options->separators;
    g_reference = options->reference_column;
    OliTabelle(stream, ncols, nrows, columns, options->row_filter, options->rule_flags, 0,
               options->flags, nullptr, nullptr, options->note_count, options->note_lines);
    g_separators = nullptr;
    g_reference = -1;
    if (options == &fresh) Oli_Table_Options_Free(&fresh);
}

void Oli_Quantity_Table(FILE* stream, int nquant, int nvalues, const OliQuantity* q) {
    if (!stream || !q || nquant < 1 || nvalues < 1) return;
    std::vector<char> cell(4096);
    auto gew = [](const OliQuantity& x) { return std::strncmp(x.kind, "GEW", 3) == 0; };
    auto value_cell = [&](const OliQuantity& x, int k, int width) {
        Oli_Table_Cell_Text(x.kind, x.values, k, width, x.width, x.decimals, x.factor, 0, 0,
                            cell.data(), nullptr);
        return std::string(cell.data());
    };
    int name_w = 0, kind_w = 0, value_w = 0;
    for (int r = 0; r < nquant; ++r) {
        name_w = std::max(name_w, Display_Length(q[r].name));
        if (!gew(q[r])) kind_w = std::max(kind_w, Display_Length(q[r].kind));
        value_w = std::max(value_w, q[r].width);
        if (q[r].values)
            for (int k = 0; k < nvalues; ++k)
                value_w = std::max(value_w, MT_String_Length(value_cell(q[r], k, q[r].width).c_str()) - 1);
    }
    Oli_Move_Y(stream, 0.1);
    std::fprintf(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", nvalues + 1);
    double at = name_w + 1;
    std::fprintf(stream, " %f", at);
    at += kind_w + 2;
    std::fprintf(stream, " %f", at);
    for (int k = 1; k < nvalues; ++k) {
        at += value_w + 1;
        std::fprintf(stream, " %f", at);
    }
    std::fprintf(stream, "\n");
    for (int r = 0; r < nquant; ++r) {
        const OliQuantity& x = q[r];
        std::string name = gew(x) ? std::string("\xCEu\xCE" "b") + x.name + "\xCEr\xCEu"
                                  : std::string("\xCE" "b") + x.name + "\xCEr";
        name.append(static_cast<size_t>(std::max(0, name_w - Display_Length(x.name))), ' ');
        std::string kind = gew(x) ? std::string() : std::string(x.kind) + "\xCEr";
        kind.append(static_cast<size_t>(std::max(0, kind_w - (gew(x) ? 0 : Display_Length(x.kind)))), ' ');
        std::string line = " " + name + "  " + kind;
        for (int k = 0; k < nvalues && x.values; ++k) line += value_cell(x, k, value_w);
        if (r + 1 < nquant) line += Rule(1);
        std::fprintf(stream, "%s\n", line.c_str());
    }
    std::fprintf(stream, "#END_OF_TEXT\n");
    Oli_Move_Y(stream, -0.4);
}

void Oli_Curve_Table_Init(int points, int curves, OliCurveTable* r) {
    if (!r) return;
    *r = OliCurveTable{{0, 1, 0}, std::max(points, 0), nullptr, std::max(curves, 0), nullptr, {0, 0}};
    if (r->points > 0) {
        r->point_switch = static_cast<int*>(Tool_Calloc(sizeof(int) * static_cast<size_t>(r->points)));
        for (int i = 0; i < r->points; ++i) r->point_switch[i] = 1;
    }
    if (r->curves > 0)
        r->curve = static_cast<OliCurve*>(Tool_Calloc(sizeof(OliCurve) * static_cast<size_t>(r->curves)));
    for (int c = 0; c < r->curves; ++c) {
        OliCurve& k = r->curve[c];
        k.a = k.b = 0;
        if (r->points < 1) continue;
        k.first = static_cast<double*>(Tool_Calloc(sizeof(double) * static_cast<size_t>(r->points)));
        k.second = static_cast<double*>(Tool_Calloc(sizeof(double) * static_cast<size_t>(r->points)));
        for (int i = 0; i < r->points; ++i) k.first[i] = k.second[i] = 1.0;
    }
}

void Oli_Curve_Table_Free(OliCurveTable* r) {
    if (!r) return;
    for (int c = 0; c < r->curves && r->curve; ++c) {
        Tool_Free(&r->curve[c].first);
        Tool_Free(&r->curve[c].second);
    }
    Tool_Free(&r->curve);
    Tool_Free(&r->point_switch);
    r->points = r->curves = 0;
}

void Oli_Row_Line(FILE* stream, double x1, double x2, double y1, double y2) {
    y1 = std::clamp(y1, 0.0, 1.0);
    y2 = std::clamp(y2, 0.0, 1.0);
    Fprintf_If(stream, " \xCE{\xCEL 0 %f %f %f %f } ", x1, x2, y1, y2);
}
void Oli_Row_Rule(FILE* stream, double y) { Oli_Row_Line(stream, -1, -1, y, y); }
void Oli_Row_Double_Rule(FILE* stream, double y) {
    Oli_Row_Rule(stream, y - 0.1);
    Oli_Row_Rule(stream, y + 0.1);
}
void Oli_Row_Shade(FILE* stream, int marked, int colour, double x1, double x2, double y1, double y2) {
    if (colour > 64) colour = 0;
    if (marked) colour += 3840;
    y1 = std::clamp(y1, 0.0, 1.0);
    y2 = std::clamp(y2, 0.0, 1.0);
    if (y1 > y2) std::swap(y1, y2);
    Fprintf_If(stream, " \xCE{\xCER %d %f %f %f %f } ", colour, x1, x2, y1, y2);
}
void Oli_Row_Shade_All(FILE* stream, int marked, int colour) {
    if (colour > 64) colour = 0;
    if (marked) colour += 3840;
    Fprintf_If(stream, " \xCE{\xCER %d -1 -1 -1 -1 } ", colour);
}
