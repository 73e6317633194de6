#include "nwexport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "vemoextr/results/appextr.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/nchwinput.h"
#include "nwdriver.h"
#include "nwframe.h"
#include "nwmain.h"
#include "nwsupport.h"
#include "vemoextr/results/vemoextr.h"
#include "vemoextr/loads/vemonchw.h"
#include "vemoextr/results/vemonwfc.h"
#include "runfiles.h"
#include "workfile.h"

void Line_End_Values(const double* s, const double* v, int n, int a, int stride, double* out) {
    if (a < 1 || n < 1 || !s || !v || !out) return;
    if (n == 1) {
        for (int k = 0; k < a; ++k) out[k] = out[a + k] = v[k];
        return;
    }
    const double c = s[0], d = s[n - 1], e = 0.5 * (c + d), L = d - c;
    for (int k = 0; k < a; ++k) {
        double R = 0, M = 0;
        for (int i = 1; i < n; ++i) {
            const double D = s[i] - s[i - 1];
            if (D == 0) continue;
            const double v0 = v[size_t(i - 1) * size_t(stride) + size_t(k)];
            const double v1 = v[size_t(i) * size_t(stride) + size_t(k)];
            R += D / 2 * (v0 + v1);
            M += D / 6 * ((s[i] - e) + 2 * (s[i - 1] - e)) * v0 +
                 D / 6 * ((s[i - 1] - e) + 2 * (s[i] - e)) * v1;
        }
        // The signed length holds the fit for stations in either direction.
        if (L != 0) {
            out[k] = R / L - 6 * M / (L * L);
            out[a + k] = R / L + 6 * M / (L * L);
        } else {
            out[k] = out[a + k] = 0;
        }
    }
}

int Joint_Row_Count(int p) { return p <= 0 ? 0 : p == 1 ? 1 : p / 2 + 1; }
int Joint_Row_Point(int i) { return i <= 0 ? 0 : 2 * i - 1; }

int Write_Export_Value(FILE* f, double v) {
    return std::fprintf(f, " %12.5e", std::fabs(v) < 1e-8 ? 0.0 : v);
}

namespace {

constexpr int kPoints = 0, kLines = 1, kJoints = 2;
// Values per check point of an item: points AP_t, AM_r, AM_s; lines ap_g, am_e; joints min and
// max of ap_g and am_e.
const int kComponents[3] = {3, 2, 4};

struct Export_Item {
    int number = 0;
    int ends[2] = {0, 0};        // the line's two end numbers (lines and joints)
    std::vector<double> positions; // s of the check points (lines and joints)
    int points = 0;
    std::vector<double> values;
    int stored = 0;
};

struct Export_State {
    bool active = false;
    int mode = 0;
    Nachweisset* set = nullptr;
    std::vector<Lastkollektiv*> collectives; // of the kinds 988 and 989
    std::vector<Nachweis*> hinges;           // of the hinge kinds
    std::vector<Export_Item> lists[3];
    int map_kind = 0;                        // list of the point map, 0 none
    std::vector<std::pair<int, int>> map;    // per point (item, position) or (-1, -1)
} ex;

bool is_export_kind(int k) { return Export_Verification_Kind(k) != 0; }
bool is_hinge_kind(int k) {
    return k == 1 || k == 31 || k == 41 || k == 51 || k == 61 || k == 91;
}

[[noreturn]] void fail(const char* text, bool free_state) {
    if (free_state) Export_Free();
    Write_Verification_Error(0, 3, "%s", text);
    std::exit(3); // not reached: a fatal entry ends the program
}

// The export collectives and the hinge entries of the export verifications.
bool build_entries() {
    ex.collectives.clear();
    ex.hinges.clear();
    try {
        // The arrays are sized by a first walk that counts the entries.
        size_t collectives = 0, hinges = 0;
        for (int i = 0; i < Nachweisset_Get_Count(ex.set); ++i) {
            Nachweis* v = Nachweisset_Get_Nachweis(ex.set, i);
            const int kind = Nachweis_Get_Kind(v);
            if (is_export_kind(kind))
                collectives += size_t(std::max(Nachweis_Get_Lastkollektiv_Count(v), 0));
            if (is_hinge_kind(kind)) ++hinges;
        }
        ex.collectives.reserve(collectives);
        ex.hinges.reserve(hinges);
        for (int i = 0; i < Nachweisset_Get_Count(ex.set); ++i) {
            Nachweis* v = Nachweisset_Get_Nachweis(ex.set, i);
            const int kind = Nachweis_Get_Kind(v);
            if (is_export_kind(kind))
                for (int c = 0; c < Nachweis_Get_Lastkollektiv_Count(v); ++c)
                    if (Lastkollektiv* k = Nachweis_Get_Lastkollektiv(v, c))
                        ex.collectives.push_back(k);
            if (is_hinge_kind(kind)) ex.hinges.push_back(v);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Positions the stream behind the line that holds key (from the start of the file).
bool find_line(FILE* f, const char* key) {
    std::rewind(f);
    char line[256];
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        size_t len = std::strlen(line);
        while (len > 0 && (line[len - 1] == '\n' || line[len - 1] == '\r' || line[len - 1] == ' '))
            line[--len] = 0;
        if (len == n && std::memcmp(line, key, n) == 0) return true;
    }
    return false;
}

// One list of the selection file: count, then per item its number and its value list (two
// counts, the integers, the reals); lines and joints keep the first two integers.
bool read_list(FILE* f, const char* key, std::vector<Export_Item>& list, bool keep_ends) {
    list.clear();
    if (!find_line(f, key)) return true;
    int count = 0;
    if (std::fscanf(f, " %d", &count) != 1 || count < 0) return false;
    list.resize(size_t(count));
    for (Export_Item& item : list) {
        int ni = 0, nr = 0;
        if (std::fscanf(f, " %d %d %d", &item.number, &ni, &nr) != 3 || ni < 0 || nr < 0)
            return false;
        for (int i = 0; i < ni; ++i) {
            int v = 0;
            if (std::fscanf(f, " %d", &v) != 1) return false;
            if (keep_ends && i < 2) item.ends[i] = v;
        }
        for (int i = 0; i < nr; ++i) {
            double v = 0;
            if (std::fscanf(f, " %lf", &v) != 1) return false;
        }
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Export_Item& a, const Export_Item& b) { return a.number < b.number; });
    return true;
}

int list_index(int kind) { return kind == 1 ? kPoints : kind == 2 ? kLines : kJoints; }

// The export file of the component with the given ending; every line ends with a line feed.
struct Out {
    FILE* f = nullptr;
    std::string name;
    explicit Out(const char* ending)
        : f(Fopen_Work_Result(ending, "wb", Run_Check_Text)), name(Work_Path(ending)) {}
    // The end line and the close; false after any write error.
    bool finish() {
        std::fputs("#ENDE\n", f);
        const bool closed = Fclose_Checked(f, name.c_str()) != 0;
        f = nullptr;
        return closed;
    }
    ~Out() {
        if (f) std::fclose(f);
    }
};

// An export file the run does not hand on: what it wrote under its temporary name goes.
void Drop_Export(const char* ending) {
    if (const char* temp = Run_Result_Path(Work_Path(ending), Run_Check_Text)) std::remove(temp);
}

void write_head(FILE* f) {
    std::fputs("#EXPORTTYP 1 (Uval(Platte))\n#VERSION 1\n", f);
    std::fputs("#INFO Nur f\x81r UVAL-Plattenbauteile:\n", f); // für
}

const char* name_of(const char* n) { return n && *n ? n : " "; }

bool write_ex1() {
    Out o(".EX1");
    FILE* f = o.f;
    if (!f) return false;
    write_head(f);
    std::fprintf(f, "#INFO %d Linienlager und %d Punktlager\n", int(ex.lists[kLines].size()),
                 int(ex.lists[kPoints].size()));
    std::fprintf(f, "#INFO in %d Lastkollektiven\n#START\n", int(ex.collectives.size()));
    for (size_t k = 0; k < ex.collectives.size(); ++k) {
        const Lastkollektiv* c = ex.collectives[k];
        if (!c) return false;
        std::fprintf(f, "%d \xAE%s\xAF\n", c->header.id, name_of(c->header.name)); // «»
        for (const Export_Item& line : ex.lists[kLines]) {
            std::fprintf(f, "  %d %d %d ", line.number, line.ends[0], line.ends[1]);
            if (line.stored == 2) {
                double out[4];
                Line_End_Values(line.positions.data(),
                                line.values.data() + k * size_t(2 * line.points), line.points, 2,
                                2, out);
                for (double v : out) Write_Export_Value(f, v);
            }
            std::fputc('\n', f);
        }
        std::fputs("-1\n", f);
        for (const Export_Item& point : ex.lists[kPoints]) {
            std::fprintf(f, "  %d ", point.number);
            for (int i = 0; i < point.stored; ++i)
                Write_Export_Value(f, point.values[k * size_t(3 * point.points) + size_t(i)]);
            std::fputc('\n', f);
        }
        std::fputs("-1\n", f);
    }
    return o.finish();
}

void write_joint_head(FILE* f, const Export_Item& j) {
    std::fprintf(f, "  %d %d %d %d", j.number, j.ends[0], j.ends[1], Joint_Row_Count(j.points));
}

bool write_ex3() {
    Out o(".EX3");
    FILE* f = o.f;
    if (!f) return false;
    write_head(f);
    std::fprintf(f, "#INFO %d Liniengelenke und %d Punktgelenke\n",
                 int(ex.lists[kJoints].size()), 0);
    std::fprintf(f, "#INFO in %d Lastkombinationen\n#LINIEN-START\n", int(ex.hinges.size()));
    for (const Export_Item& j : ex.lists[kJoints]) {
        write_joint_head(f, j);
        std::fputc('\n', f);
        const int r = Joint_Row_Count(j.points);
        for (int i = 0; i < r; ++i) {
            if (i % 6 == 0) std::fputs("   ", f);
            std::fprintf(f, " %12.5e", j.positions[size_t(Joint_Row_Point(i))]);
            if (i % 6 == 5) std::fputc('\n', f);
        }
        if (r % 6 != 0) std::fputc('\n', f);
    }
    std::fputs("-1\n#LINIEN-ENDE\n#START\n", f);
    for (size_t e = 0; e < ex.hinges.size(); ++e) {
        const Nachweis* v = ex.hinges[e];
        if (!v) return false;
        std::fprintf(f, "%d \xAENW%d/MinMax: %s\xAF\n", v->header.id, v->header.id,
                     name_of(v->header.name));
        for (const Export_Item& j : ex.lists[kJoints]) {
            write_joint_head(f, j);
            std::fputc('\n', f);
            for (int i = 0; i < Joint_Row_Count(j.points); ++i) {
                const size_t t = size_t(Joint_Row_Point(i));
                std::fprintf(f, "    %12.5e", j.positions[t]);
                for (int c = 0; c < 4; ++c) {
                    const double value =
                        j.stored == 4 ? j.values[e * size_t(4 * j.points) + t * 4 + size_t(c)] : 0.0;
                    Write_Export_Value(f, value);
                }
                std::fputc('\n', f);
            }
        }
        std::fputs("-1\n-1\n", f);
    }
    return o.finish();
}

// The item of point g of the point map and the point's position t in it; none for a point of
// no item. A point outside the map, a bad item or a position beyond the item end the program.
Export_Item* mapped_item(std::vector<Export_Item>& list, int g, int* t, const char* text) {
    if (g < 0 || g >= int(ex.map.size())) fail(text, true);
    const auto [item, position] = ex.map[size_t(g)];
    if (item < 0) return nullptr;
    if (item >= int(list.size()) || position >= list[size_t(item)].points) fail(text, true);
    *t = position;
    return &list[size_t(item)];
}

} // namespace

int Export_Active(void) { return ex.active ? 1 : 0; }

void Export_Free(void) {
    if (ex.set) Free_Nachweisset_Nwdata(&ex.set);
    ex = Export_State{}; // the arrays' storage goes with them
}

int Export_Verification_Kind(int kind) { return kind == 988 || kind == 989; }

int ReadExportSelection(int mode) {
    Export_Free();
    ex.mode = mode;
    {
        static const int kinds[3] = {3, 4, 11};
        if (!Read_Input_Verifications(mode, kinds, 3, Map_Support_Kind_To_Nwdata, &ex.set))
            fail("Fehler beim Lesen der Nachweisinformationen !!!", true);
    }
    // A failed allocation must not pass for an empty export (which removes .EX1).
    if (!build_entries()) fail("Fehler beim Ermitteln der Exportinformationen !!!", true);
    if (ex.collectives.empty() && ex.hinges.empty()) {
        Export_Free();
        return 0;
    }
    FILE* qz = Fopen_Work("XXQZ.EIN", "r");
    if (!qz) fail("Fehler beim Lesen der Exportinformationen !!!", true);
    bool ok = true;
    try {
        ok = read_list(qz, "XIMPORTPOINTS", ex.lists[kPoints], false) &&
             read_list(qz, "XIMPORTLINES", ex.lists[kLines], true) &&
             read_list(qz, "XIMPORTJOINTS", ex.lists[kJoints], true);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    std::fclose(qz);
    if (!ok) fail("Fehler beim Lesen der Exportinformationen !!!", true);
    if (ex.lists[kPoints].empty() && ex.lists[kLines].empty() && ex.lists[kJoints].empty()) {
        Export_Free();
        return 0;
    }
    ex.active = true;
    return 1;
}

int PrepareExport(int kind) {
    if (!ex.active) return 1;
    const Point_Part& p = Point_Table().points;
    std::vector<Export_Item>& list = ex.lists[list_index(kind)];
    try {
        ex.map_kind = kind;
        ex.map.assign(size_t(std::max(p.count, 0)), {-1, -1});
        // The points of every object number, in point order: one pass over the table.
        std::vector<std::vector<int>> of_number(size_t(std::max(p.number_count, 0)));
        for (int i = 0; i < p.count; ++i)
            if (p.number_index[i] >= 0) of_number[size_t(p.number_index[i])].push_back(i);
        std::vector<Export_Item> kept;
        for (Export_Item& item : list) {
            const int k = Find_Object_Index(item.number, p.numbers, p.number_count);
            if (k < 0 || of_number[size_t(k)].empty()) continue;
            std::vector<int>& points = of_number[size_t(k)];
            if (kind != 1 && p.values && p.value_count > 0) {
                // The fit of a line's end values runs along the line.
                std::stable_sort(points.begin(), points.end(), [&](int a, int b) {
                    return p.values[size_t(a) * size_t(p.value_count)] <
                           p.values[size_t(b) * size_t(p.value_count)];
                });
                item.positions.clear();
                for (int i : points) item.positions.push_back(p.values[size_t(i) * size_t(p.value_count)]);
            }
            item.points = int(points.size());
            item.stored = 0;
            const size_t per = kind == 3 ? ex.hinges.size() : ex.collectives.size();
            item.values.assign(size_t(kComponents[list_index(kind)]) * size_t(item.points) * per, 0.0);
            const int index = int(kept.size());
            for (int t = 0; t < item.points; ++t) ex.map[size_t(points[size_t(t)])] = {index, t};
            kept.push_back(std::move(item));
        }
        list = std::move(kept);
    } catch (const std::bad_alloc&) {
        fail("Fehler beim Ermitteln der Exportinformationen !!!", true);
    }
    return 1;
}

int StoreExportResult(int kind, Nachweis* v, Lastkollektiv* c, const Lastkollektiv_Result* r) {
    if (!ex.active || ex.collectives.empty() || !is_export_kind(Nachweis_Get_Kind(v))) return 1;
    const char* text = "Fehler beim Speichern der Exportergebnisse !!!";
    if (!c || !r) fail(text, false);
    if (!r->has_data) return 1;
    size_t k = 0;
    while (k < ex.collectives.size() && ex.collectives[k]->header.id != c->header.id) ++k;
    if (k == ex.collectives.size()) fail(text, true);
    if (kind == 3) return 1;
    if (kind != ex.map_kind) fail(text, true);
    static const Value_Item point_items[3] = {{0, 8}, {0, 9}, {0, 10}};
    static const Value_Item line_items[2] = {{0, 8}, {0, 9}};
    const int n = kind == 1 ? 3 : 2;
    std::vector<Export_Item>& list = ex.lists[list_index(kind)];
    const Point_Part& p = Point_Table().points;
    for (int j = 0; j < r->points; ++j) {
        int t = 0;
        Export_Item* item = mapped_item(list, p.first + j, &t, text);
        if (!item) continue;
        Export_Item& e = *item;
        const double* row = r->main.data + size_t(j) * size_t(r->main.stride);
        Gather_Result_Values(&e.values[size_t(t) * size_t(n) + k * size_t(n * e.points)],
                             kind == 1 ? point_items : line_items, n, row, nullptr);
        e.stored = n;
    }
    return 1;
}

int StoreHingeResult(int kind, Nachweis* v, const Nachweis_Result* r) {
    if (!ex.active || ex.hinges.empty() || !v || !is_hinge_kind(Nachweis_Get_Kind(v))) return 1;
    const char* text = "Fehler beim Speichern der Gelenklinienergebnisse !!!";
    if (!r) fail(text, false);
    if (!r->has_data) return 1;
    size_t e = 0;
    while (e < ex.hinges.size() && ex.hinges[e]->header.id != v->header.id) ++e;
    if (e == ex.hinges.size()) fail(text, true);
    if (kind != 3) return 1;
    if (ex.map_kind != 3) fail(text, true);
    static const Value_Item items[4] = {{2, 8}, {2, 9}, {3, 8}, {3, 9}};
    std::vector<Export_Item>& list = ex.lists[kJoints];
    const Point_Part& p = Point_Table().points;
    const int stride = r->main.cols + 1;
    for (int j = 0; j < r->points; ++j) {
        int t = 0;
        Export_Item* item = mapped_item(list, p.first + j, &t, text);
        if (!item) continue;
        Export_Item& joint = *item;
        Gather_Result_Values_Scaled(&joint.values[size_t(t) * 4 + e * size_t(4 * joint.points)],
                                    items, 4, stride, Envelope_Min_Row(&r->main, j), stride,
                                    Envelope_Max_Row(&r->main, j), 0, nullptr, 0, nullptr);
        joint.stored = 4;
    }
    return 1;
}

int Hinge_Noop_1(int, Nachweis* v) {
    (void)Nachweis_Get_Kind(v);
    return 1;
}
int Hinge_Noop_2(int, Nachweis* v) {
    (void)Nachweis_Get_Kind(v);
    return 1;
}

int WriteExportFiles(void) {
    if (!ex.active) return 1;
    bool ex1_failed = false;
    if (!ex.collectives.empty()) {
        if (!write_ex1()) {
            Drop_Export(".EX1");
            if (ex.hinges.empty()) {
                Drop_Export(".EX3");
                fail("Fehler beim Schreiben der Exportergebnisse !!!", false);
            }
            Write_Verification_Error(0, 1, "Fehler beim Schreiben der Exportergebnisse !!!");
            ex1_failed = true;
        }
    } else {
        Drop_Export(".EX1");
    }
    if (ex.hinges.empty()) {
        Drop_Export(".EX3");
        Export_Free();
        return 1;
    }
    if (!write_ex3()) {
        Drop_Export(".EX3");
        fail("Fehler beim Schreiben der Gelenklinienergebnisse !!!", false);
    }
    if (ex1_failed) fail("Fehler beim Schreiben der Exportergebnisse !!!", false);
    Export_Free();
    return 1;
}
