/*
 * Turns the rows of the line-load tables into line-load records and writes the records back into
 * rows. Both the check and the apply go through the same row functions with a Walk. When checking,
 * Walk hands out no record, so a row can be judged without being stored; when applying, the row
 * adds its values to the record of its line and load case. The apply calls share one Walk held at
 * file scope, which begins afresh with the constant pages and ends with the beam rows. The fill
 * functions mirror the column layout and the slot order of the row functions, so the two sides
 * have to be changed together.
 */
#include "kwint/loads/kwlloadrows.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kwint/app/kwmain.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/loads/kwlload.h"
#include "kwint/positions/kwarea.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/ui.h"

namespace {

// Row_Skipped covers rows without values and, while checking, rows with an unknown load case.
// Row_Rejected stops a checking walk, while an applying walk goes on with the next row.
enum Verdict { Row_Ok, Row_Skipped, Row_Rejected };
// The values index the page arrays of Line_Load_Tables and the direction names in Var_3D_Row, and
// the walks cast their loop counter to Page, so the order must stay.
enum Page { Global_Page, Local_Page, Plane_Page };

using Key = std::pair<const Model_Line*, int>;

// One walk over the rows, checking (nothing changes) or applying. The records by line and load
// case; while checking, the direction system each would have (0: not fixed yet).
struct Walk {
    bool applying;
    std::map<int, Model_Line*> lines;
    std::map<Key, Line_Load*> records;
    // Kept apart from the records because the check has none: two rows that contradict each other
    // are found here before anything is stored. A beam row leaves no entry, so it does not fix a
    // system.
    std::map<Key, int> kinds;
    std::vector<Model_Plane*> planes;
    explicit Walk(bool apply) : applying(apply) {
        // emplace keeps the first entry, so if two lines had the same external number the earlier
        // one in the list would be found.
        for (Model_Line* l = First_Line(); l; l = l->next)
            lines.emplace(Get_Line_Ext_Number(l), l);
        // Only the length is used, as the size of the result buffer in Plane_Of_Row. The extra
        // element keeps that buffer from being empty in a model without planes.
        planes.resize(size_t(Count_Planes()) + 1);
        // A checking walk starts without kinds, because the constant apply will have deleted the
        // old records. An applying walk takes in what is in the list, which matters when a varying
        // or beam apply opens the walk itself: its rows then add to the existing records.
        if (applying)
            for (Line_Load* l = First_Line_Load(); l; l = l->next) {
                records.emplace(Key(l->line, l->loadcase), l);
                kinds.emplace(Key(l->line, l->loadcase), l->kind);
            }
    }
    Model_Line* Line(int number) const {
        auto it = lines.find(number);
        return it == lines.end() ? nullptr : it->second;
    }
    int Kind(Model_Line* line, int key) const {
        auto it = kinds.find(Key(line, key));
        return it == kinds.end() ? 0 : it->second;
    }
    // The record of the line and load case, created at the first use (applying only).
    Line_Load* Record(Model_Line* line, int key) {
        if (!applying) return nullptr;
        // The reference points into the map, so the new record assigned below is stored there at
        // once and the next row with the same key finds it.
        Line_Load*& l = records[Key(line, key)];
        if (!l) {
            l = New_Line_Load();
            l->line = line;
            l->loadcase = key;
        }
        return l;
    }
};

double D(int table, const int* c, int col, int row) {
    return Get_Doub_Column_of_Tabel(table, c[col], row);
}
const char* T(int table, const int* c, int col, int row) {
    return Get_Text_Column_of_Tabel(table, c[col], row);
}

// The loaded position of its text: "auto" 0, "Stab" -1, else a position's external number.
void Loaded_Position(const char* text, int* mode, Model_Area** position) {
    *position = nullptr;
    *mode = 0;
    // Only the first four characters are compared, so padding behind the word does no harm.
    if (std::strncmp(text, "auto", 4) == 0) return;
    if (std::strncmp(text, "Stab", 4) == 0) {
        *mode = -1;
        return;
    }
    int n = 0;
    // Leading blanks are skipped by %d, so the padded "   7" of Position_Text reads back as 7.
    // Text without a number, or a number that Find_Area does not know, leaves mode 0, the same as
    // "auto".
    if (std::sscanf(text, "%d", &n) == 1) *position = Find_Area(Area_Position, n);
    if (*position) *mode = 1;
}

std::string Position_Text(const Line_Load* l) {
    if (l->position_mode == 0) return "auto";
    if (l->position_mode < 0) return "Stab";
    if (!l->position) return "-?" "?-";
    char text[16];
    std::snprintf(text, sizeof text, "%4d", Get_Area_Ext_Number(l->position));
    return text;
}

// The first plane holding the line whose name begins with the typed text.
Model_Plane* Plane_Of_Row(Walk& w, Model_Line* line, const char* typed) {
    std::vector<int> found(w.planes.size());
    const int n = Find_Plane_Of_Line(line, found.data());
    // The comparison runs over the typed length only: "E1" also fits a plane named "E10" if that
    // one is found first, and an empty text fits the first plane of the line.
    const size_t length = std::strlen(typed);
    for (int k = 0; k < n; ++k) {
        Model_Plane* p = Get_Plane_By_Index(found[size_t(k)]);
        if (p && std::strncmp(Get_Plane_Name(p), typed, length) == 0) return p;
    }
    return nullptr;
}

// Load case, line and foil of a row; the key and line out.
Verdict Identify(Walk& w, int kind, int number, int line_number, int* key, Model_Line** line) {
    *key = Einw_Id_Of_Number(1, number);
    *line = w.Line(line_number);
    // The load case is tested before the line, so a row with an unknown load case passes the check
    // silently even if its line is unknown too. The apply then shows the message.
    if (*key == 0) {
        if (!w.applying) return Row_Skipped;
        Show_Line_Load_Table_Error(kind, 1, number);
        return Row_Rejected;
    }
    if (!*line) {
        Show_Line_Load_Table_Error(kind, 2, line_number);
        return Row_Rejected;
    }
    // Layer 0 leaves a line open to every load case. Otherwise the layer must equal the internal
    // key, not the number typed: a line on layer 4 takes only rows whose load case number maps to
    // key 4.
    if ((*line)->layer != 0 && (*line)->layer != *key) {
        Show_Line_Load_Table_Error(kind, 5, number);
        return Row_Rejected;
    }
    return Row_Ok;
}

Verdict Const_Row(Walk& w, Page page, int table, const int* c, int r) {
    // The type column of the global page moves its values to columns 3 to 6. On the other two
    // pages they fill 2 to 5, and column 6 holds the angle or the plane name. The loaded position
    // is column 7 on all three.
    const int v0 = page == Global_Page ? 3 : 2;
    double v[4];
    bool any = false;
    // The |= does not short-circuit, so all four values are read even after a nonzero one is
    // found.
    for (int k = 0; k < 4; ++k)
        any |= (v[k] = D(table, c, v0 + k, r)) != 0;
    if (!any) return Row_Skipped;
    int key = 0;
    Model_Line* line = nullptr;
    const Verdict found = Identify(w, 1, int(D(table, c, 0, r)), int(D(table, c, 1, r)), &key, &line);
    if (found != Row_Ok) return found;
    Model_Plane* plane = nullptr;
    if (page == Plane_Page && !(plane = Plane_Of_Row(w, line, T(table, c, 6, r)))) {
        Show_Line_Load_Table_Error(1, 4, Get_Line_Ext_Number(line));
        return Row_Rejected;
    }
    // On the global page the first letter alone decides: "S" gives Line_Load_S, any other text
    // Line_Load_G.
    const int kind = page == Local_Page   ? Line_Load_W
                     : page == Plane_Page ? Line_Load_Plane
                     : T(table, c, 2, r)[0] == 'S' ? Line_Load_S
                                                   : Line_Load_G;
    const int before = w.Kind(line, key);
    // The global page is walked first, so a different kind met there can only stem from another
    // global row, and the later type then holds for the whole record. Rows of the local and plane
    // pages must agree with what is already fixed.
    if (page != Global_Page && before != 0 && before != kind) {
        Show_Line_Load_Table_Error(1, 3, Get_Line_Ext_Number(line));
        return Row_Rejected;
    }
    w.kinds[Key(line, key)] = kind;
    if (Line_Load* l = w.Record(line, key)) {
        l->kind = kind;
        l->plane = plane;
        l->constant = 1;
        // Position, plane and angle are taken from the last row, whereas the values of several
        // rows add up.
        Loaded_Position(T(table, c, 7, r), &l->position_mode, &l->position);
        if (page == Local_Page) l->alpha = D(table, c, 6, r);
        // A constant load keeps both ends equal: rows with 5 and 3 in the same slot give start and
        // end 8. The present mark is set per row and not taken back, so 5 and -5 leave the value 0
        // with the mark still 1.
        for (int k = 0; k < 4; ++k) {
            l->start[k] += v[k];
            l->end[k] += v[k];
            if (v[k] != 0) l->present[k] = 1;
        }
    }
    return Row_Ok;
}

// The slots of the varying table's visible values 1 .. 4 (start, end, start, end) and of its
// hidden ones, per class.
void Var_Slots(int visible[2], int hidden[2]) {
    // In either branch the visible and hidden slots together cover 0 to 3 exactly once, so filling
    // the table and applying it again carries all four slots.
    if (Problem_Class() == Class_Scheibe) {
        visible[0] = 0, visible[1] = 2, hidden[0] = 1, hidden[1] = 3;
    } else {
        visible[0] = 2, visible[1] = 3, hidden[0] = 0, hidden[1] = 1;
    }
}

Verdict Var_Row(Walk& w, int table, const int* c, int r) {
    double v[4], h[4];
    bool any = false;
    // Only the visible values decide whether the row counts as empty; the hidden ones are just
    // carried along.
    for (int k = 0; k < 4; ++k) {
        any |= (v[k] = D(table, c, 3 + k, r)) != 0;
        h[k] = D(table, c, 9 + k, r);
    }
    if (!any) return Row_Skipped;
    int key = 0;
    Model_Line* line = nullptr;
    const Verdict found = Identify(w, 2, int(D(table, c, 0, r)), int(D(table, c, 1, r)), &key, &line);
    if (found != Row_Ok) return found;
    const std::string type = T(table, c, 2, r);
    // The whole text must match here, unlike the first letter on the constant page. Anything else,
    // such as the "?" written by the fill, gives 0 and leaves the record's kind as it is.
    const int kind = type == "G" ? Line_Load_G : type == "S" ? Line_Load_S : type == "W" ? Line_Load_W : 0;
    if (kind) w.kinds[Key(line, key)] = kind;
    if (Line_Load* l = w.Record(line, key)) {
        int visible[2], hidden[2];
        Var_Slots(visible, hidden);
        // A record begun by a constant row becomes a varying one and keeps its values in the sum:
        // a constant 5 and a varying 1 to 3 in the same slot give 6 to 8. The next fill shows it
        // in the varying table only.
        l->constant = 0;
        if (kind) l->kind = kind;
        Loaded_Position(T(table, c, 7, r), &l->position_mode, &l->position);
        l->alpha = D(table, c, 8, r);
        for (int k = 0; k < 2; ++k) {
            l->start[visible[k]] += v[2 * k];
            l->end[visible[k]] += v[2 * k + 1];
            l->start[hidden[k]] += h[2 * k];
            l->end[hidden[k]] += h[2 * k + 1];
        }
        // The marks are worked out again from the sums, so a slot whose two ends have cancelled to
        // 0 loses its mark. Mark 4, which belongs to the beam loads, is not touched.
        for (int k = 0; k < 4; ++k)
            l->present[k] = l->start[k] != 0 || l->end[k] != 0;
    }
    return Row_Ok;
}

// One row carries a single direction, so a record loaded in three directions is put together from
// three rows.
Verdict Var_3D_Row(Walk& w, Page page, int table, const int* c, int r) {
    const double qa = D(table, c, 3, r), qe = D(table, c, 4, r);
    if (qa == 0 && qe == 0) return Row_Skipped;
    int key = 0;
    Model_Line* line = nullptr;
    const Verdict found = Identify(w, 2, int(D(table, c, 0, r)), int(D(table, c, 1, r)), &key, &line);
    if (found != Row_Ok) return found;
    Model_Plane* plane = nullptr;
    if (page == Plane_Page && !(plane = Plane_Of_Row(w, line, T(table, c, 5, r)))) {
        Show_Line_Load_Table_Error(2, 4, Get_Line_Ext_Number(line));
        return Row_Rejected;
    }
    static const char* const names[3][3] = {
        {"GX", "GY", "GZ"}, {"ql", "qm", "qn"}, {"qx", "qy", "qz"}};
    const std::string dir = T(table, c, 2, r);
    // "ml" goes into slot 3 with kind 0, because the moment fits every direction system and must
    // not fix one. On the global page "SY" gives slot 1 and Line_Load_S. A text that matches
    // nothing keeps slot -1, and its values are not added.
    int slot = dir == "ml" ? 3 : -1, kind = 0;
    for (int k = 0; k < 3; ++k) {
        if (dir == names[page][k]) slot = k, kind = page == Global_Page ? Line_Load_G
                                                   : page == Local_Page ? Line_Load_W
                                                                        : Line_Load_Plane;
        if (page == Global_Page && dir == std::string("S") + "XYZ"[k]) slot = k, kind = Line_Load_S;
    }
    // A direction of another system than the record's would turn the values already entered.
    const int before = w.Kind(line, key);
    // After a "GX" row, "SX" for the same line and load case is rejected, while "GY" and "ml"
    // pass.
    if (kind != 0 && before != 0 && before != kind) {
        Show_Line_Load_Table_Error(2, 3, Get_Line_Ext_Number(line));
        return Row_Rejected;
    }
    if (kind) w.kinds[Key(line, key)] = kind;
    if (Line_Load* l = w.Record(line, key)) {
        // Must be worked out before constant is cleared below, since it asks whether the record is
        // still untouched by any row.
        const bool fresh = l->constant && !l->present[0] && !l->present[1] && !l->present[2] &&
                           !l->present[3] && !l->present[4];
        l->constant = 0;
        // On the local and plane pages column 5 is taken by the angle or the plane name, which
        // moves the position to column 6.
        Loaded_Position(T(table, c, page == Global_Page ? 5 : 6, r), &l->position_mode,
                        &l->position);
        if (page == Plane_Page) l->plane = plane;
        // The page's default kind below goes into the record but not into w.kinds, so a later row
        // may still choose: "ml" followed by "SX" on the global page ends as Line_Load_S.
        if (kind) {
            l->kind = kind;
        } else if (fresh) {
            // A new record begun by its moment: the system of its page until a direction comes.
            l->kind = page == Global_Page ? Line_Load_G : page == Local_Page ? Line_Load_W : Line_Load_Plane;
        }
        if (slot >= 0) {
            l->start[slot] += qa;
            l->end[slot] += qe;
            l->present[slot] = 1;
        }
        if (page == Local_Page) l->alpha = D(table, c, 5, r);
    }
    return Row_Ok;
}

// Looks up load case and line itself, without the foil test of Identify. It neither reads nor sets
// a kind, so the beam values can join a record of any direction system.
Verdict Beam_Row(Walk& w, int table, const int* c, int r) {
    double v[4];
    bool any = false;
    for (int k = 0; k < 4; ++k)
        any |= (v[k] = D(table, c, 2 + k, r)) != 0;
    if (!any) return Row_Skipped;
    int key = Einw_Id_Of_Number(1, int(D(table, c, 0, r)));
    Model_Line* line = w.Line(int(D(table, c, 1, r)));
    if (key == 0) {
        if (w.applying) Show_Line_Load_Table_Error(3, 1, int(D(table, c, 0, r)));
        return w.applying ? Row_Rejected : Row_Skipped;
    }
    if (!line) {
        Show_Line_Load_Table_Error(3, 2, int(D(table, c, 1, r)));
        return Row_Rejected;
    }
    if (Line_Load* l = w.Record(line, key)) {
        l->gamma += v[0];
        l->t0 += v[1];
        l->dtm += v[2];
        l->dtn += v[3];
        // bm and hn are replaced by the last row, while the four values above add up. On their own
        // they do not make a row count as filled.
        l->bm = D(table, c, 6, r);
        l->hn = D(table, c, 7, r);
        l->present[4] = 1;
    }
    return Row_Ok;
}

// The table of the row the last checking walk rejected.
int rejected_table = 0;

// With stop set, the first rejected row ends the walk and its 1-based number is stored, 0 meaning
// none. Without stop, *rejected stays 0 and the walk runs to the end, leaving out the rejected
// rows. The break leaves only the inner loop; the outer condition then ends the pages.
void Walk_Const(Walk& w, const Line_Load_Tables& t, bool stop, int* rejected) {
    for (int p = 0; p < 3 && !*rejected; ++p) {
        const int table = t.constant[p];
        const int* c = t.constant_columns[p];
        if (!table) continue;
        const int n = Inquire_Tabel_Length(table);
        for (int r = 0; r < n; ++r)
            if (Const_Row(w, Page(p), table, c, r) == Row_Rejected && stop) {
                *rejected = r + 1;
                rejected_table = table;
                break;
            }
    }
}

void Walk_Var(Walk& w, const Line_Load_Tables& t, bool stop, int* rejected) {
    // A row rejected on the constant pages must remain the answer, so this walk does not start
    // after one.
    if (*rejected) return;
    // The problem class decides which tables count: the three 3D pages for Class_Faltwerk, the
    // single varying table for all others.
    if (Problem_Class() != Class_Faltwerk) {
        if (!t.varying) return;
        const int n = Inquire_Tabel_Length(t.varying);
        for (int r = 0; r < n; ++r)
            if (Var_Row(w, t.varying, t.varying_columns, r) == Row_Rejected && stop) {
                *rejected = r + 1;
                rejected_table = t.varying;
                return;
            }
        return;
    }
    for (int p = 0; p < 3; ++p) {
        const int table = t.varying_3d[p];
        if (!table) continue;
        const int n = Inquire_Tabel_Length(table);
        for (int r = 0; r < n; ++r)
            if (Var_3D_Row(w, Page(p), table, t.varying_3d_columns[p], r) == Row_Rejected && stop) {
                *rejected = r + 1;
                rejected_table = table;
                return;
            }
    }
}

void Walk_Beam(Walk& w, const Line_Load_Tables& t, bool stop, int* rejected) {
    if (*rejected || !t.beam) return;
    const int n = Inquire_Tabel_Length(t.beam);
    for (int r = 0; r < n; ++r)
        if (Beam_Row(w, t.beam, t.beam_columns, r) == Row_Rejected && stop) {
            *rejected = r + 1;
            rejected_table = t.beam;
            return;
        }
}

// The walk of the applies, across their calls: the records built by the constant pages are
// found again by the varying and beam rows.
std::unique_ptr<Walk> apply_walk;
// The walk is built at the first call and holds plain pointers to lines and records, so neither
// may be deleted between the apply calls.
Walk& Apply_Walk() {
    if (!apply_walk) apply_walk = std::make_unique<Walk>(true);
    return *apply_walk;
}
void End_Apply_Walk() {
    apply_walk.reset();
}

void Fill_Text(int table, const int* c, int col, const char* text) {
    Fill_Text_Column_of_Tabel(table, c[col], text);
}
void Fill_Num(int table, const int* c, int col, double v) {
    Fill_Doub_Column_of_Tabel(table, c[col], v);
}

} // namespace

void Show_Line_Load_Table_Error(int kind, int reason, int number) {
    // The umlauts are written as hex escapes. Such an escape runs on to the first character that
    // is not a hex digit, so a letter from a to f directly behind one would be swallowed.
    static const char* const titles[3] = {"Fehler bei konst. Linienlasten",
                                          "Fehler bei ver\x84nderl. Linienlasten",
                                          "Fehler bei Stabsonderlasten"};
    Init_Message();
    // A kind outside 1 to 3 falls back to the first title instead of reading past the array.
    Set_Message_Title(titles[kind >= 1 && kind <= 3 ? kind - 1 : 0]);
    char line[120];
    switch (reason) {
    case 1:
        std::snprintf(line, sizeof line, " Lastfall \"%d\" ist nicht identifizierbar.", number);
        Fill_Message(line);
        break;
    case 2:
        std::snprintf(line, sizeof line, " Linie \"%d\" ist nicht identifizierbar.", number);
        Fill_Message(line);
        break;
    case 3:
        Fill_Message("Sind Linienlasten im selben Lastfall und auf");
        Fill_Message("der selben Linie definiert, so m\x81ssen sie sich");
        Fill_Message("auch auf das selbe Koordinatensystem beziehen!");
        break;
    case 4:
        std::snprintf(line, sizeof line, " Linie \"%d\" liegt nicht in der angegebenen Ebene.", number);
        Fill_Message(line);
        break;
    case 5:
        std::snprintf(line, sizeof line, "Die Linienlast ist dem Lastfall %d zugeordnet,", number);
        Fill_Message(line);
        Fill_Message("bezieht sich aber auf eine Linie, die in");
        Fill_Message("einer anderen Lastfallfolie definiert ist!");
        break;
    }
    Fill_Message("Der Eintrag wird ignoriert!");
    Draw_Message();
}

int Check_Line_Load_Tables(const Line_Load_Tables& t, int* table) {
    const int row = Check_Line_Load_Tables(t);
    // rejected_table is valid only right after the check, which resets it to 0 at its start. The
    // table pointer may be null.
    if (table) *table = row ? rejected_table : 0;
    return row;
}

int Check_Line_Load_Tables(const Line_Load_Tables& t) {
    Walk w(false);
    rejected_table = 0;
    int rejected = 0;
    // The order is that of the apply, so a row meets the same kinds fixed by earlier rows in both.
    // Each walk returns at once if an earlier one has already rejected a row.
    Walk_Const(w, t, true, &rejected);
    Walk_Var(w, t, true, &rejected);
    Walk_Beam(w, t, true, &rejected);
    return rejected;
}

void Apply_Const_Line_Load_Tables(const Line_Load_Tables& t) {
    // A walk left over from an earlier sequence would still point to the records deleted next, so
    // it is dropped first.
    End_Apply_Walk();
    // The head of the list is fetched anew each time, because the next pointer of a deleted record
    // may no longer be read.
    while (Line_Load* l = First_Line_Load())
        Delete_Line_Load(l);
    int none = 0;
    Walk_Const(Apply_Walk(), t, false, &none);
}

void Apply_Var_Line_Load_Table(const Line_Load_Tables& t) {
    int none = 0;
    // This and the 3D variant test opposite classes, so Apply_Line_Load_Tables can call both and
    // only one of them walks any rows.
    if (Problem_Class() != Class_Faltwerk) Walk_Var(Apply_Walk(), t, false, &none);
}

void Apply_Var_Line_Load_Tables_3D(const Line_Load_Tables& t) {
    int none = 0;
    if (Problem_Class() == Class_Faltwerk) Walk_Var(Apply_Walk(), t, false, &none);
}

void Apply_Beam_Special_Load_Table(const Line_Load_Tables& t) {
    int none = 0;
    Walk_Beam(Apply_Walk(), t, false, &none);
    // The walk ends before empty records are removed, as its map would otherwise keep pointers to
    // deleted ones. The flags are set here because only now have all tables added their values.
    End_Apply_Walk();
    for (Line_Load* l = First_Line_Load(); l; l = l->next)
        Set_Line_Load_Flags(l);
    Remove_Empty_Line_Loads();
}

void Apply_Line_Load_Tables(const Line_Load_Tables& t) {
    Apply_Const_Line_Load_Tables(t);
    Apply_Var_Line_Load_Table(t);
    Apply_Var_Line_Load_Tables_3D(t);
    Apply_Beam_Special_Load_Table(t);
}

void Fill_Const_Line_Load_Tables(const Line_Load_Tables& t) {
    for (const Line_Load* l = First_Line_Load(); l; l = l->next) {
        if (!l->constant) continue;
        // A record that carries only beam special loads has no values here and gets no row in the
        // constant tables.
        if (l->start[0] == 0 && l->start[1] == 0 && l->start[2] == 0 && l->start[3] == 0) continue;
        const int page = l->kind == Line_Load_W ? Local_Page : l->kind == Line_Load_Plane ? Plane_Page : Global_Page;
        const int table = t.constant[page];
        const int* c = t.constant_columns[page];
        if (!table) continue;
        Fill_Num(table, c, 0, Einw_Number_Of_Id(1, l->loadcase));
        Fill_Num(table, c, 1, Get_Line_Ext_Number(l->line));
        int v0 = 2;
        if (page == Global_Page) Fill_Text(table, c, 2, l->kind == Line_Load_S ? "S" : "G"), v0 = 3;
        // The start values stand for both ends, since Const_Row writes the two alike.
        for (int k = 0; k < 4; ++k)
            Fill_Num(table, c, v0 + k, l->start[k]);
        if (page == Local_Page) Fill_Num(table, c, 6, l->alpha);
        if (page == Plane_Page) Fill_Text(table, c, 6, Get_Plane_Name(l->plane));
        Fill_Text(table, c, 7, Position_Text(l).c_str());
    }
}

void Fill_Var_Line_Load_Table(const Line_Load_Tables& t) {
    if (Problem_Class() == Class_Faltwerk || !t.varying) return;
    // Indexed by kind. Line_Load_Plane has no letter in this table and shows as "?", as does a
    // kind out of range.
    static const char* const types[5] = {"?", "G", "S", "W", "?"};
    int visible[2], hidden[2];
    Var_Slots(visible, hidden);
    const int table = t.varying;
    const int* c = t.varying_columns;
    for (const Line_Load* l = First_Line_Load(); l; l = l->next) {
        if (l->constant) continue;
        Fill_Num(table, c, 0, Einw_Number_Of_Id(1, l->loadcase));
        Fill_Num(table, c, 1, Get_Line_Ext_Number(l->line));
        Fill_Text(table, c, 2, types[l->kind >= 1 && l->kind <= 4 ? l->kind : 0]);
        for (int k = 0; k < 2; ++k) {
            Fill_Num(table, c, 3 + 2 * k, l->start[visible[k]]);
            Fill_Num(table, c, 4 + 2 * k, l->end[visible[k]]);
        }
        Fill_Text(table, c, 7, Position_Text(l).c_str());
        Fill_Num(table, c, 8, l->alpha);
        // The hidden columns 9 to 12 hold the two slots the class does not show. The constant
        // apply deletes every record, so without these columns their values would be lost when the
        // tables are applied.
        for (int k = 0; k < 2; ++k) {
            Fill_Num(table, c, 9 + 2 * k, l->start[hidden[k]]);
            Fill_Num(table, c, 10 + 2 * k, l->end[hidden[k]]);
        }
    }
}

void Fill_Var_Line_Load_Tables_3D(const Line_Load_Tables& t) {
    if (Problem_Class() != Class_Faltwerk) return;
    // The rows follow the numeric order of the kinds from 1 to 4, and the columns are the slots.
    // The texts must match those Var_3D_Row compares with.
    static const char* const directions[4][4] = {{"GX", "GY", "GZ", "ml"},
                                                 {"SX", "SY", "SZ", "ml"},
                                                 {"ql", "qm", "qn", "ml"},
                                                 {"qx", "qy", "qz", "ml"}};
    for (const Line_Load* l = First_Line_Load(); l; l = l->next) {
        if (l->constant) continue;
        const int kind = l->kind >= 1 && l->kind <= 4 ? l->kind : 1;
        const int page = kind == Line_Load_W ? Local_Page : kind == Line_Load_Plane ? Plane_Page : Global_Page;
        const int table = t.varying_3d[page];
        const int* c = t.varying_3d_columns[page];
        if (!table) continue;
        for (int k = 0; k < 4; ++k) {
            // Each loaded slot becomes a row of its own. A load from 0 to 5 is written too, since
            // only a slot with both ends 0 is left out.
            if (l->start[k] == 0 && l->end[k] == 0) continue;
            Fill_Num(table, c, 0, Einw_Number_Of_Id(1, l->loadcase));
            Fill_Num(table, c, 1, Get_Line_Ext_Number(l->line));
            Fill_Text(table, c, 2, directions[kind - 1][k]);
            Fill_Num(table, c, 3, l->start[k]);
            Fill_Num(table, c, 4, l->end[k]);
            if (page == Local_Page) Fill_Num(table, c, 5, l->alpha);
            if (page == Plane_Page) Fill_Text(table, c, 5, Get_Plane_Name(l->plane));
            Fill_Text(table, c, page == Global_Page ? 5 : 6, Position_Text(l).c_str());
        }
    }
}

void Fill_Beam_Special_Load_Table(const Line_Load_Tables& t) {
    if (!t.beam) return;
    for (const Line_Load* l = First_Line_Load(); l; l = l->next) {
        // The same four values decide here as in Beam_Row. A record may also have a row in a
        // constant or varying table; on applying, line and load case bring both rows together in
        // one record again.
        if (l->gamma == 0 && l->t0 == 0 && l->dtm == 0 && l->dtn == 0) continue;
        // The order is that of the beam table's columns, with the two numbers converted to double
        // so that one loop can write all eight.
        const double v[8] = {double(Einw_Number_Of_Id(1, l->loadcase)), double(Get_Line_Ext_Number(l->line)),
                             l->gamma, l->t0, l->dtm, l->dtn, l->bm, l->hn};
        for (int k = 0; k < 8; ++k)
            Fill_Num(t.beam, t.beam_columns, k, v[k]);
    }
}

void Fill_Line_Load_Tables(const Line_Load_Tables& t) {
    Fill_Const_Line_Load_Tables(t);
    Fill_Var_Line_Load_Table(t);
    Fill_Var_Line_Load_Tables_3D(t);
    Fill_Beam_Special_Load_Table(t);
}
