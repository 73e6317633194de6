/*
 * Keeps the imposed support displacements of the model in one linked list and carries them to and
 * from the model file, the calculation inputs, the print, the table editors and the plot. Records
 * enter through New_Support_Displacement and leave through Delete_Support_Displacement, which keep
 * the list ends and the count in step. The order of the list matters, because the index functions
 * and the member lists identify a record by its position. Displacements are held in cm and
 * rotations in per mille, and a writer that needs other units converts on output. The table
 * functions read all rows before they replace the list, so the old records stay intact while rows
 * are being judged.
 */
#include "kwint/positions/kwdispl.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/app/kwtree.h"
#include "kwint/frame/kwbeamloadprint.h"
#include "kwint/geometry/kwlinks.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/positions/kwdisplpick.h"
#include "vemoextr/dialog/tablerows.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// New records go to the end, so the list order is the order of creation. Positions counted from
// here are what Get_Displacement_Index answers and Write_Displacement_Members stores.
Support_Displacement* head = nullptr;
Support_Displacement* tail = nullptr;
// Must equal the length of the list: Write_VLoads puts it in the section head and Read_VLoads
// reads that many lines.
int count = 0;

// An answer of 0 counts as "no such load case"; Drop_Orphan_Displacements deletes on it.
int Number_Of_Loadcase(int id) {
    return Einw_Number_Of_Id(1, id);
}

// Exact comparison without a tolerance: a record with a single value of 0.0001 is not empty.
bool All_Zero(const Support_Displacement* d) {
    return d->vr == 0 && d->vs == 0 && d->vt == 0 && d->phi_r == 0 && d->phi_s == 0 &&
           d->phi_t == 0;
}

// Deletes every record the predicate names.
template <class F> void Delete_Where(F doomed) {
    for (Support_Displacement* d = head; d;) {
        // The successor is fetched before the predicate runs, because the deletion frees d and its
        // next pointer with it.
        Support_Displacement* next = d->next;
        if (doomed(d)) Delete_Support_Displacement(d);
        d = next;
    }
}

// The points by one of their numbers (the first point of each number), for the readers.
std::unordered_map<int, Model_Point*> Point_Index(int Model_Point::*number) {
    // emplace leaves an existing key alone, so with a number used twice the first point in the
    // list wins. The member pointer picks the key: the model file looks points up by `running`,
    // the tables by `number`.
    std::unordered_map<int, Model_Point*> index;
    index.reserve(size_t(Count_Points()));
    for (Model_Point* p = First_Point(); p; p = p->next)
        index.emplace(p->*number, p);
    return index;
}

// Uses find and not the index operator, so an unknown key answers null and adds no entry.
Model_Point* Lookup(const std::unordered_map<int, Model_Point*>& index, int key) {
    const auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}

// A new record of the load case and point with the six values.
Support_Displacement* New_With(int loadcase_id, Model_Point* point, const double v[6]) {
    // The new record starts with the chooser's current load case, which is overwritten at once. No
    // search for an existing record of the same load case and point is made, so a repeated pair
    // gives a second record.
    Support_Displacement* d = New_Support_Displacement();
    d->loadcase_id = loadcase_id;
    d->point = point;
    d->vr = v[0], d->vs = v[1], d->vt = v[2];
    d->phi_r = v[3], d->phi_s = v[4], d->phi_t = v[5];
    return d;
}

// The columns of the print table per problem class: the values and their heads.
struct Print_Column {
    // A member pointer, so that one loop can print the columns of every problem class from the
    // same record.
    double Support_Displacement::*value;
    int blanks; // before the head
    bool rotation;
    char index;
};

// The order given here is the order on paper for heads, units and values alike.
// Print_Support_Displacements recognises the folded plate by its six columns; another class with
// six would get the same gap after the third value.
std::vector<Print_Column> Print_Columns(int cls) {
    using S = Support_Displacement;
    switch (cls) {
    case Class_Faltwerk:
        return {{&S::vr, 6, false, 'r'},   {&S::vs, 8, false, 's'},   {&S::vt, 8, false, 't'},
                {&S::phi_r, 9, true, 'r'}, {&S::phi_s, 8, true, 's'}, {&S::phi_t, 8, true, 't'}};
    case Class_Platte:
        return {{&S::vt, 6, false, 't'}, {&S::phi_r, 9, true, 'r'}, {&S::phi_s, 8, true, 's'}};
    case Class_Scheibe:
        return {{&S::vr, 6, false, 'r'}, {&S::vt, 8, false, 't'}, {&S::phi_s, 8, true, 's'}};
    default: // plane frame and rotational shell: global X, Z and the rotation about Y
        return {{&S::vr, 6, false, 'X'}, {&S::vt, 8, false, 'Z'}, {&S::phi_s, 8, true, 'Y'}};
    }
}

// One rejected row of the table editor: its number (from 1) and why.
struct Rejected_Row {
    int row = 0;
    std::vector<std::string> reason;
};

// The list must not be empty, since its first entry is read unconditionally. Only that row is
// explained and the rest are counted: with three rejected rows the message shows the reasons of
// the first and "(und 2 weitere Tabellenzeilen)".
void Show_Rejected_Rows(const std::vector<Rejected_Row>& rejected) {
    Init_Message();
    Set_Message_Title("Fehler bei Auflagerzwangsverformungen");
    char line[120];
    const Rejected_Row& first = rejected.front();
    std::snprintf(line, sizeof line, "Tabellenzeile %d:", first.row);
    Fill_Message(line);
    for (const std::string& r : first.reason)
        Fill_Message(r.c_str());
    if (rejected.size() > 1) {
        std::snprintf(line, sizeof line, "(und %d weitere Tabellenzeilen)", int(rejected.size() - 1));
        Fill_Message(line);
    }
    // The literal is split after the escape because "b" is a hex digit and would otherwise be read
    // as part of the character code.
    Fill_Message("Die Tabelle wird nicht \x81" "bernommen,"); // übernommen
    Fill_Message("die Auflagerzwangsverformungen bleiben unver\x84ndert!"); // unverändert
    Draw_Message();
}

} // namespace

// ---- Record and list ----

Support_Displacement* New_Support_Displacement(void) {
    Support_Displacement* d = new (std::nothrow) Support_Displacement();
    if (!d) Memory_Exhausted_Stop();
    // Only a default: the functions here that know the load case set it again straight after the
    // call.
    d->loadcase_id = Chooser().current_id;
    List_Append(head, tail, d);
    ++count;
    return d;
}

// Selection entry, pick object and tree item are released while the record still exists, then it
// is unlinked and freed. Freeing it first would leave these three referring to dead memory. Null
// is accepted and does nothing.
void Delete_Support_Displacement(Support_Displacement* d) {
    if (!d) return;
    if (d->selection_entry) Deselect_Object(d->selection_entry);
    d->selection_entry = nullptr;
    if (d->pick_object) Remove_Pick_Object(d->pick_object);
    d->pick_object = nullptr;
    if (d->tree_item) Remove_Model_Tree_Item(d->tree_item);
    d->tree_item = nullptr;
    List_Unlink(head, tail, d);
    --count;
    delete d;
}

// Every record takes the full way through Delete_Support_Displacement, so selection, pick objects
// and tree items go too. The loop ends because each unlinking moves the tail forward to the
// predecessor.
void Delete_All_Displacements(void) {
    while (tail)
        Delete_Support_Displacement(tail);
    count = 0;
}

void Delete_Displacements_Of_Point(Model_Point* point) {
    // Without this test a null point would match, and delete, the records that have not been given
    // a point yet.
    if (!point) return;
    Delete_Where([point](const Support_Displacement* d) { return d->point == point; });
}

// Meant to run after load cases have gone: a record whose load case id no longer yields a number
// is deleted.
void Drop_Orphan_Displacements(void) {
    Delete_Where(
        [](const Support_Displacement* d) { return Number_Of_Loadcase(d->loadcase_id) == 0; });
}

void Remove_Empty_Displacements(void) {
    Delete_Where(All_Zero);
}

// Searches from the head and answers the first match, so of two records with the same point and
// load case the later one is not reached.
Support_Displacement* Find_Displacement(const Model_Point* point, int loadcase_id) {
    for (Support_Displacement* d = head; d; d = d->next)
        if (d->point == point && d->loadcase_id == loadcase_id) return d;
    return nullptr;
}

Support_Displacement* Find_Or_New_Displacement(int loadcase_id, Model_Point* point) {
    // Neither half of the key may be missing. Callers have to expect null, as
    // Copy_Selected_Displacements does.
    if (!point || !loadcase_id) return nullptr;
    if (Support_Displacement* d = Find_Displacement(point, loadcase_id)) return d;
    Support_Displacement* d = New_Support_Displacement();
    d->loadcase_id = loadcase_id;
    d->point = point;
    return d;
}

// The comparison adds 1 or 0 for each record; a null point counts the records without a point.
int Count_Displacements_Of_Point(const Model_Point* point) {
    int n = 0;
    for (const Support_Displacement* d = head; d; d = d->next)
        n += d->point == point;
    return n;
}

int Count_Support_Displacements(int loadcase_id) {
    int n = 0;
    for (const Support_Displacement* d = head; d; d = d->next)
        n += d->loadcase_id == loadcase_id;
    return n;
}

int Count_All_Displacements(void) {
    return count;
}

Support_Displacement* First_Support_Displacement(void) {
    return head;
}

int Count_Selected_Displacements(void) {
    int n = 0;
    for (const Support_Displacement* d = head; d; d = d->next)
        n += d->selection_entry != nullptr;
    return n;
}

void Mark_Displaced_Points(int loadcase_id) {
    for (Support_Displacement* d = head; d; d = d->next)
        if (d->loadcase_id == loadcase_id && d->point) Set_Point_Mark(d->point);
}

// Copies the load case and the six values but not the point. The list links and the selection,
// pick and tree handles also stay those of the target, as each belongs to one record only.
void Copy_Displacement_Values(const Support_Displacement* s, Support_Displacement* t) {
    if (!s || !t) return;
    t->loadcase_id = s->loadcase_id;
    t->vr = s->vr, t->vs = s->vs, t->vt = s->vt;
    t->phi_r = s->phi_r, t->phi_s = s->phi_s, t->phi_t = s->phi_t;
}

void Copy_Selected_Displacements(int source, int target, double factor) {
    // The selected records first: the records made for the target join the list behind them.
    std::vector<Support_Displacement*> selected;
    for (Support_Displacement* d = head; d; d = d->next)
        if (d->selection_entry) selected.push_back(d);
    for (const Support_Displacement* s : selected) {
        // The target load case may need its own point, so the record is attached to whatever point
        // this call answers, not directly to that of the source.
        Model_Point* p = Get_Point_Copy_For_Load_Case(s->point, source, target);
        Support_Displacement* t = Find_Or_New_Displacement(target, p);
        // No point for the target, or a target id of 0, yields no record; that one is passed over
        // and the others are still copied.
        if (!t) continue;
        // Values are added, not replaced. With factor 1.5, a source vr of 2 and an existing target
        // vr of 1 the result is 1 + 1.5 * 2 = 4. Copying twice therefore adds twice.
        t->vr += factor * s->vr, t->vs += factor * s->vs, t->vt += factor * s->vt;
        t->phi_r += factor * s->phi_r, t->phi_s += factor * s->phi_s;
        t->phi_t += factor * s->phi_t;
    }
}

// Compares addresses only and never reads through the argument, so a pointer that is not in the
// list just gives -1. The position counts from 0 and holds until a record before it is deleted.
int Get_Displacement_Index(const void* displacement) {
    if (!displacement) return -1;
    int k = 0;
    for (const Support_Displacement* d = head; d; d = d->next, ++k)
        if (d == displacement) return k;
    return -1;
}

void* Get_Displacement_By_Index(int index) {
    if (index < 0) return nullptr;
    Support_Displacement* d = head;
    // The loop stops at the end of the list, so an index equal to or above the number of records
    // answers null.
    for (; d && index > 0; --index)
        d = d->next;
    return d;
}

// ---- Model file ----

int Write_VLoads(FILE* file) {
    if (!file) return 0;
    // Point and load case are written as running number and id, the keys by which Read_VLoads
    // restores them, unlike the numbers shown to the user in the other outputs. A failed print
    // clears ok, and the &= keeps it cleared through the remaining lines.
    int ok = Printed_Ok(std::fprintf(file, "\nSTUE_LOADS %d\n", count));
    for (const Support_Displacement* d = head; d; d = d->next)
        ok &= Printed_Ok(std::fprintf(file, " %d %d %f %f %f %f %f %f\n",
                                      Get_Point_Running_Number(d->point), d->loadcase_id, d->vr,
                                      d->vs, d->vt, d->phi_r, d->phi_s, d->phi_t));
    return Write_Done(file, ok);
}

// Adds to the list without emptying it first. The answer is the number of records made, which can
// be below the count in the section head.
int Read_VLoads(FILE* file) {
    int n = 0;
    if (!file || !Find_Key_Line("STUE_LOADS", file, &n)) return 0;
    const std::unordered_map<int, Model_Point*> index = Point_Index(&Model_Point::running);
    int taken = 0;
    for (int k = 0; k < n; ++k) {
        int running = 0, loadcase = 0;
        double v[6];
        const int items = std::fscanf(file, "%d%d%lf%lf%lf%lf%lf%lf", &running, &loadcase, &v[0],
                                      &v[1], &v[2], &v[3], &v[4], &v[5]);
        // Nothing matched (0) or end of file means that the records have run out. One to seven
        // matched items mean a broken line, which is reported by its number from 1. Reading stops
        // in both cases and the records made so far stay.
        if (items != 8) {
            // A count above the records present ends at the next section without a report.
            if (items != EOF && items != 0) Report_Section_Read_Error("STUE_LOADS", k + 1);
            break;
        }
        Model_Point* p = Lookup(index, running);
        // The line has already been consumed, so an unknown point costs only its own record. The
        // load case id is not checked here.
        if (!p) continue;
        New_With(loadcase, p, v);
        ++taken;
    }
    return taken;
}

// ---- Calculation inputs ----

int Write_Displacement_Input(FILE* file, int loadcase_id) {
    if (!file) return 0;
    int ok = 1;
    for (const Support_Displacement* d = head; d; d = d->next) {
        if (d->loadcase_id != loadcase_id) continue;
        ok &= Printed_Ok(std::fprintf(
            file, "%5d%5d %9.5f %9.5f %9.5f %9.5f %9.5f %9.5f\n", Get_Point_Running_Number(d->point),
            0, d->vr * 0.01, d->vs * 0.01, d->vt * 0.01, d->phi_r * 0.001, d->phi_s * 0.001,
            d->phi_t * 0.001));
    }
    // The closing -1 is written even when the load case has no record, so the block always has its
    // end mark.
    ok &= Printed_Ok(std::fputs("-1\n", file));
    return Write_Done(file, ok);
}

// Covers all load cases, so each line names its own. Mind the order: point before load case, and
// vt before vr. The values are in m and radians, as in Write_Displacement_Input.
int Write_Stue_Input(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fputs("\nSTUE\n", file));
    for (const Support_Displacement* d = head; d; d = d->next)
        ok &= Printed_Ok(std::fprintf(file, " %d %d %f %f %f /\n", Get_Point_Ext_Number(d->point),
                                      Number_Of_Loadcase(d->loadcase_id), d->vt * 0.01,
                                      d->vr * 0.01, d->phi_s * 0.001));
    ok &= Printed_Ok(std::fputs(" -1 /\n", file));
    return Write_Done(file, ok);
}

// The order differs from Write_Stue_Input: load case before point, vr before vt. Displacements are
// turned from cm to mm, so vt = 2 is written as 20, while phi_s stays in per mille. The count in
// the head stands in place of an end mark.
int Write_Stuetzensenkungen(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fprintf(file, " %d / St\xFCtzensenkungen\n", count));
    for (const Support_Displacement* d = head; d; d = d->next)
        ok &= Printed_Ok(std::fprintf(file, "   %d %d %f %f %f /\n",
                                      Number_Of_Loadcase(d->loadcase_id),
                                      Get_Point_Ext_Number(d->point), d->vr * 10, d->vt * 10,
                                      d->phi_s));
    return Write_Done(file, ok);
}

// ---- Print ----

void Print_Support_Displacements(FILE* file, int loadcase_id) {
    // A load case without records prints nothing at all, not even the heading.
    if (!file || Count_Support_Displacements(loadcase_id) == 0) return;
    const int cls = Problem_Class();
    const std::vector<Print_Column> columns = Print_Columns(cls);
    std::fprintf(file, "#SHOWTABLE\n 1 0 0\n Auflagerzwangsverformungen in Lastfall %d\n",
                 Number_Of_Loadcase(loadcase_id));
    std::fputs(" 1 1 -1 -1 2\n 6.0 37.0\n", file);
    std::string heads = " Punkt", units = "   -";
    // Eight blanks and "cm", or nine blanks and the one-character per mille sign, fill ten
    // characters, the width of a value printed with " %9.2f". The nine blanks are used for these
    // two classes only.
    const bool wide_rotation = cls == Class_Faltwerk || cls == Class_Platte;
    for (const Print_Column& c : columns) {
        heads += std::string(size_t(c.blanks), ' ');
        heads += c.rotation ? "\xDA" : "v";
        heads += "\xCE\\";
        heads += c.index;
        heads += "\xCEr";
        units += std::string(c.rotation && wide_rotation ? 9 : 8, ' ');
        units += c.rotation ? "\x89" : "cm";
    }
    std::fprintf(file, "%s\n%s\n", heads.c_str(), units.c_str());
    for (const Support_Displacement* d = head; d; d = d->next) {
        if (d->loadcase_id != loadcase_id) continue;
        // The literal is split for the hex escape, since "b" would otherwise be taken as one of
        // its digits.
        std::fprintf(file, " \xCE" "b%5d\xCEr", Get_Point_Ext_Number(d->point));
        for (size_t k = 0; k < columns.size(); ++k) {
            std::fprintf(file, " %9.2f", d->*columns[k].value);
            // The folded plate's three displacements and three rotations are two groups.
            if (k == 2 && columns.size() == 6) std::fputc(' ', file);
        }
        std::fputc('\n', file);
    }
    std::fputs("#END_OF_TEXT\n", file);
}

// Sorts out the caller's array in place: entries that are not records of the list become null, the
// others keep their place. If none remains, no text is added and *y does not move.
void List_Support_Displacements(int view_area, int* y, void** objects, int n) {
    if (!objects || n <= 0) return;
    std::unordered_map<const void*, const Support_Displacement*> records;
    records.reserve(size_t(count));
    for (const Support_Displacement* d = head; d; d = d->next)
        records.emplace(d, d);
    int found = 0;
    const Support_Displacement* first = nullptr;
    for (int k = 0; k < n; ++k) {
        // The search is by address alone, so an entry is read only after it has been found in the
        // list.
        const auto it = records.find(objects[k]);
        if (it == records.end()) {
            objects[k] = nullptr;
            continue;
        }
        if (!first) first = it->second;
        ++found;
    }
    if (!found) return;
    char line[96];
    // The load case of the first entry found speaks for the whole group; the others are not
    // compared with it.
    std::snprintf(line, sizeof line, "%d Auflagerzwangsverformungen in Lastfall %d", found,
                  Number_Of_Loadcase(first->loadcase_id));
    Add_Text_to_View_Area(view_area, 15, y ? *y : 0, line, 0, Nearest_RGB_Color(0, 0, 0), 0);
    if (y) *y += 23;
}

// The parameter hides the list's own count within this function. The caller owns the answered
// array, which comes from new[]. The positions only make sense if the list has the same order as
// when Write_Displacement_Members stored them, so the records must be read before their member
// lists.
void** Read_Displacement_Members(FILE* file, int count) {
    if (!file || count <= 0) return nullptr;
    std::vector<Support_Displacement*> places;
    for (Support_Displacement* d = head; d; d = d->next)
        places.push_back(d);
    void** a = new (std::nothrow) void*[size_t(count)];
    if (!a) return nullptr;
    for (int k = 0; k < count; ++k) {
        int place = -1;
        a[k] = nullptr;
        // An unreadable number, a negative one such as the -1 of an unknown member, or one past
        // the end leaves null in this place. The array keeps its length and the later members do
        // not shift.
        if (std::fscanf(file, "%d", &place) == 1 && place >= 0 && size_t(place) < places.size())
            a[k] = places[size_t(place)];
    }
    return a;
}

int Write_Displacement_Members(FILE* file, void* const* members, int count) {
    if (!file) return 0;
    // Maps each record to its position from 0 in one pass, which spares a walk through the list
    // for each member.
    std::unordered_map<const void*, int> places;
    int n = 0;
    for (const Support_Displacement* d = head; d; d = d->next)
        places.emplace(d, n++);
    int ok = 1;
    for (int k = 0; k < count; ++k) {
        const auto it = members ? places.find(members[k]) : places.end();
        ok &= Printed_Ok(std::fprintf(file, " %d", it == places.end() ? -1 : it->second));
        // The break follows the entries with k = 20, 40 and so on, so the first line holds 21
        // numbers and the next ones 20. The reader skips white space and does not depend on it.
        if (k > 0 && k % 20 == 0) ok &= Printed_Ok(std::fputc('\n', file));
    }
    ok &= Printed_Ok(std::fputc('\n', file));
    return ok;
}

// ---- Table editor of all load pictures ----

void Fill_Displacement_Table(int table, const int columns[8]) {
    for (const Support_Displacement* d = head; d; d = d->next) {
        // The order of these eight values is the contract with Read_Table_Row: columns[0] is the
        // load case, columns[1] the point, and columns[2] to [7] are the six values. The caller's
        // array translates it to the table's own column numbers.
        const double v[8] = {double(Number_Of_Loadcase(d->loadcase_id)),
                             double(Get_Point_Ext_Number(d->point)),
                             d->vr,
                             d->vs,
                             d->vt,
                             d->phi_r,
                             d->phi_s,
                             d->phi_t};
        for (int c = 0; c < 8; ++c)
            Fill_Doub_Column_of_Tabel(table, columns[c], v[c]);
    }
}

namespace {

// One row of the table editor's table: its values, point and load case, and why it cannot be
// taken (empty when it can; a row of zeros is skipped).
struct Table_Row {
    bool zero = true;
    int loadcase = 0, number = 0, loadcase_id = 0;
    Model_Point* point = nullptr;
    double v[6] = {};
    std::vector<std::string> reason;
    // Kept apart from the text because Check_Support_Displacement_Table passes over rows that fail
    // for this reason.
    bool unknown_loadcase = false;
};

Table_Row Read_Table_Row(int table, const int columns[8], int r,
                         const std::unordered_map<int, Model_Point*>& points) {
    Table_Row t;
    for (int c = 0; c < 6; ++c)
        t.v[c] = Get_Doub_Column_of_Tabel(table, columns[c + 2], r);
    for (double x : t.v)
        t.zero = t.zero && x == 0;
    // Leaves before load case and point are looked up, so an empty row is never rejected, whatever
    // numbers it carries.
    if (t.zero) return t;
    t.loadcase = int(Get_Doub_Column_of_Tabel(table, columns[0], r));
    t.number = int(Get_Doub_Column_of_Tabel(table, columns[1], r));
    t.point = Lookup(points, t.number);
    t.loadcase_id = Einw_Id_Of_Number(1, t.loadcase);
    char line[120];
    // The tests form a chain and only the first failure is reported: the point, then the load
    // case, then whether the two fit together.
    if (!t.point) {
        std::snprintf(line, sizeof line, " belasteter Punkt %d ist nicht identifizierbar.", t.number);
        t.reason.push_back(line);
    } else if (!t.loadcase_id) {
        std::snprintf(line, sizeof line, " Lastfall %d ist nicht identifizierbar.", t.loadcase);
        t.reason.push_back(line);
        t.unknown_loadcase = true;
    } else if (t.point->layer != 0 && t.point->layer != t.loadcase_id) {
        // A point on layer 0 suits every load case; any other layer has to equal the load case id.
        // A point on layer 7 used in a row whose load case has id 9 ends up here.
        std::snprintf(line, sizeof line,
                      "Die Auflagerzwangsverformung ist dem Lastfall %d zugeordnet,", t.loadcase);
        t.reason = {line, "bezieht sich aber auf einen Punkt, der",
                    "in einer anderen Lastfallfolie definiert ist!"};
    }
    return t;
}

} // namespace

// Answers the number of rejected rows; 0 means that the table has become the new list. Rows that
// name the same load case and point twice are not merged but give two records.
int Check_Support_Displacements(int table, const int columns[8]) {
    const int rows = Inquire_Tabel_Length(table);
    const std::unordered_map<int, Model_Point*> points = Point_Index(&Model_Point::number);
    std::vector<Table_Row> taken;
    std::vector<Rejected_Row> rejected;
    for (int r = 0; r < rows; ++r) {
        Table_Row t = Read_Table_Row(table, columns, r, points);
        if (t.zero) continue;
        if (t.reason.empty())
            taken.push_back(t);
        else
            rejected.push_back({r + 1, t.reason});
    }
    // A rejected row would be lost with the records it replaces: the table is taken whole or
    // not at all.
    if (!rejected.empty()) {
        Show_Rejected_Rows(rejected);
        return int(rejected.size());
    }
    // From here on, pointers to the former records are invalid. The rows taken hold copies of the
    // values and pointers to points, which this deletion does not touch.
    Delete_All_Displacements();
    for (const Table_Row& t : taken)
        New_With(t.loadcase_id, t.point, t.v);
    return 0;
}

// Only judges and leaves the list alone. It stops at the first faulty row and answers its number
// from 1, whereas Check_Support_Displacements answers how many there are. An unknown load case
// does not count as a fault here.
int Check_Support_Displacement_Table(int table, const int columns[8]) {
    const int rows = Inquire_Tabel_Length(table);
    const std::unordered_map<int, Model_Point*> points = Point_Index(&Model_Point::number);
    for (int r = 0; r < rows; ++r) {
        const Table_Row t = Read_Table_Row(table, columns, r, points);
        if (t.zero || t.reason.empty() || t.unknown_loadcase) continue;
        Show_Rejected_Rows({{r + 1, t.reason}});
        return r + 1;
    }
    return 0;
}

// The lenient counterpart of Check_Support_Displacements: each rejected row gets its own message
// and is left out, and the remaining rows still replace the whole list. If no row is usable, the
// list ends up empty.
void Apply_Support_Displacement_Table(int table, const int columns[8]) {
    const int rows = Inquire_Tabel_Length(table);
    const std::unordered_map<int, Model_Point*> points = Point_Index(&Model_Point::number);
    std::vector<Table_Row> taken;
    for (int r = 0; r < rows; ++r) {
        Table_Row t = Read_Table_Row(table, columns, r, points);
        if (t.zero) continue;
        if (t.reason.empty()) {
            taken.push_back(t);
            continue;
        }
        Init_Message();
        Set_Message_Title("Fehler bei Auflagerzwangsverformungen");
        for (const std::string& l : t.reason)
            Fill_Message(l.c_str());
        Fill_Message("Der Eintrag wird ignoriert!");
        Draw_Message();
    }
    Delete_All_Displacements();
    for (const Table_Row& t : taken)
        New_With(t.loadcase_id, t.point, t.v);
}

// ---- Table of the plane-frame load pictures ----

int Fill_Frame_Displacement_Table(int view_area, int top, int left, int right) {
    using R = Frame_Displacement_Row;
    const int table =
        Create_Table(view_area, top, left, right, 20, int(sizeof(R)), Draw_Frame_Displacement_Row);
    if (table < 0) return -1;
    const R template_row;
    Set_Table_Template_Row(table, &template_row);
    // Delete, duplicate and append buttons and the row numbers, as on the other pages: without
    // them no settlement could be added on the page.
    const int settings[4][2] = {{0, -2}, {19, -2}, {3, -2}, {-8, 10}};
    for (int k = 0; k < 4; ++k) Set_Table_Option(table, k + 1, settings[k][0], settings[k][1]);
    // Each column finds its value by the byte offset in the row, so the offsets follow the struct
    // when its fields are moved. The fields have to stay double, because the formats expect that.
    const struct {
        const char* format;
        int offset;
    } cols[5] = {{"%5.0f", int(offsetof(R, loadcase))},
                 {"%5.0f", int(offsetof(R, node))},
                 {"%6.3f", int(offsetof(R, dx))},
                 {"%6.3f", int(offsetof(R, dz))},
                 {"%6.3f", int(offsetof(R, ry))}};
    for (int c = 0; c < 5; ++c)
        Add_Table_Column(table, 40 + 70 * c, 0, 60, 3, cols[c].format, cols[c].offset);
    for (const Support_Displacement* d = head; d; d = d->next) {
        // The plane frame shows only vr, vt and phi_s. A record in which these three are zero gets
        // no row, even if one of its other values is set.
        if (d->vr == 0 && d->vt == 0 && d->phi_s == 0) continue;
        R row;
        row.loadcase = Number_Of_Loadcase(d->loadcase_id);
        row.node = Get_Point_Ext_Number(d->point);
        row.dx = d->vr, row.dz = d->vt, row.ry = d->phi_s;
        Append_Table_Row(table, &row);
    }
    return table;
}

// Called back by the table for each row. The fields are handed over by address, and the x offsets
// have to match the columns set in Fill_Frame_Displacement_Table: the third column starts at 40 +
// 70 * 2 = 180 in both.
void Draw_Frame_Displacement_Row(int, int view_area, int x, int y, void* row) {
    auto* r = static_cast<Frame_Displacement_Row*>(row);
    double* values[5] = {&r->loadcase, &r->node, &r->dx, &r->dz, &r->ry};
    const char* formats[5] = {"%5.0f", "%5.0f", "%6.3f", "%6.3f", "%6.3f"};
    const int black = Nearest_RGB_Color(0, 0, 0);
    for (int c = 0; c < 5; ++c)
        Add_Float_to_View_Area(view_area, x + 40 + 70 * c, y + 15, values[c], formats[c], 0, black,
                               nullptr);
}

// Adds up rows with the same load case and node: two rows with dx 0.5 and 0.3 give one record with
// vr 0.8. A single error keeps the whole table from being taken. Answers the number of errors and
// moves *y below the protocol.
int Check_Node_Displacement_Table(int view_area, int* y, int table) {
    struct Sum {
        double dx = 0, dz = 0, ry = 0;
    };
    const std::unordered_map<int, Model_Point*> points = Point_Index(&Model_Point::number);
    // Per (load case, node) in the order of their first row, so that the records keep the
    // table's order.
    std::map<std::pair<int, Model_Point*>, size_t> where;
    // The map holds positions in this vector and not pointers, since push_back may move the
    // entries.
    std::vector<std::pair<std::pair<int, Model_Point*>, Sum>> sums;
    int errors = 0, at = y ? *y : 0, r = 0;
    const int black = Nearest_RGB_Color(0, 0, 0);
    char line[160];
    // One line of the protocol, counted as an error.
    auto protocol = [&](const char* what) {
        // Works on the enclosing at and errors by reference, so each call moves the next text 15
        // down and counts one more error.
        const std::string text = std::string("Knotenzwangsverformungen: ") + what;
        Add_Text_to_View_Area(view_area, 15, at, text.c_str(), 0, black, 0);
        at += 15, ++errors;
    };
    for (void* p = First_Table_Row(table); p; p = Next_Table_Row(table)) {
        ++r;
        const auto* row = static_cast<const Frame_Displacement_Row*>(p);
        Model_Point* point = Lookup(points, int(row->node));
        const int loadcase_id = Einw_Id_Of_Number(1, int(row->loadcase));
        // Both tests run for every row, so one row can give two protocol lines and count as two
        // errors. Rows of zeros are tested as well.
        if (!point) {
            std::snprintf(line, sizeof line, "Tabellenzeile %d: Knoten %d exisitiert nicht.", r,
                          int(row->node));
            protocol(line);
        }
        if (!loadcase_id) {
            std::snprintf(line, sizeof line, "Tabellenzeile %d: Lastfall %d ist nicht definiert.",
                          r, int(row->loadcase));
            protocol(line);
        }
        if (!point || !loadcase_id) continue;
        const auto key = std::make_pair(loadcase_id, point);
        auto it = where.find(key);
        if (it == where.end()) {
            // The size is taken before the push_back and is therefore the position the new entry
            // is about to get.
            it = where.emplace(key, sums.size()).first;
            sums.push_back({key, Sum{}});
        }
        Sum& s = sums[it->second].second;
        s.dx += row->dx, s.dz += row->dz, s.ry += row->ry;
    }
    if (errors) {
        // Nothing of the table is taken: the records stay as they were.
        std::snprintf(line, sizeof line,
                      "Knotenzwangsverformungen  %d Fehler entdeckt (Tabelle nicht \x81"
                      "bernommen)",
                      errors); // übernommen
        Add_Text_to_View_Area(view_area, 15, at, line, 1, RED_CI, 0);
    } else {
        Delete_All_Displacements();
        for (const auto& [key, s] : sums) {
            // The sums go to vr, vt and phi_s, the fields the table was filled from; the other
            // three become zero. A pair whose sums are zero still gets a record, which
            // Remove_Empty_Displacements can drop later.
            const double v[6] = {s.dx, 0, s.dz, 0, s.ry, 0};
            New_With(key.first, key.second, v);
        }
        std::snprintf(line, sizeof line, "Knotenzwangsverformungen  %c", 6);
        Add_Text_to_View_Area(view_area, 15, at, line, 0, GREEN_CI, 0);
    }
    at += 15;
    if (y) *y = at;
    Activate_View_Area(view_area);
    QRNSleep(50);
    return errors;
}

// ---- Plot records of the load pictures ----

void Queue_Plot_Displacements(int loadcase_id) {
    for (Support_Displacement* d = head; d; d = d->next) {
        if (d->loadcase_id != loadcase_id || !d->point) continue;
        double x, y, z;
        Get_Point_View_Coords(d->point, &x, &y, &z);
        // Half a unit below the depth of the point, so the symbol is sorted apart from items
        // queued with the point's own depth.
        d->depth_key = z - 0.5;
        Queue_Draw_Item(d->depth_key, d, Plot_Displacement_Symbol);
    }
}

void Plot_Displacement_Symbol(void* record) {
    Write_Displacement_Plot(Current_Print_Picture(), static_cast<const Support_Displacement*>(record));
}

void Write_Displacement_Plot(FILE* f, const Support_Displacement* d) {
    if (!f || !d || !d->point) return;
    // The symbol's size follows the arrows of the beam-load plot of the same picture.
    double s = 0.2, w = 0.07;
    Arrow_Sizes(&s, &w);
    double x, y, z;
    Get_Point_View_Coords(d->point, &x, &y, &z);
    // All offsets are multiples of s and so grow with the arrows. With s = 0.2 the symbol stands
    // 0.6 to the right of the point, and the first label 0.9 to the right and 0.6 below, with 0.4
    // between labels.
    x += 3 * s;
    std::fputs("61\n50 0 0 255\n51 255 255 0\n60\n", f);
    std::fprintf(f, "34 %f %f VLOAD_SYMBOL\n", x, y);
    std::fputs("61\n50 0 0 0\n51 255 255 255\n60\n", f);
    // The values are written for the plane frame only, and only while their display is switched
    // on; otherwise the plot ends with the symbol.
    if (Problem_Class() != Class_Ebener_Rahmen || !Displacement_Values_Shown()) return;
    x += 1.5 * s, y -= 3 * s;
    std::fputs("7 2\n4 1\n20 0\n21 0\n23 1 1\n", f);
    char text[64];
    const auto label = [&](const char* t) {
        std::fprintf(f, "9 %f %f %f %f %d \xAE%s\xAF\n", x, y, x, y, 210, t);
    };
    // The position moves down only after a label has been written, so a zero value leaves no gap:
    // if only vt is set, it takes the first line.
    if (d->vr != 0) {
        std::snprintf(text, sizeof text, "vx=%.2f cm", d->vr);
        label(text);
        y -= 2 * s;
    }
    if (d->vt != 0) {
        std::snprintf(text, sizeof text, "vz=%.2f cm", d->vt);
        label(text);
        y -= 2 * s;
    }
    if (d->phi_s != 0) {
        std::snprintf(text, sizeof text, "\xDAy=%.2f \x89", d->phi_s); // rotation about y in per mille
        label(text);
    }
    std::fputs("21 1\n", f);
}

// Only ever enlarges, so the caller has to set both limits beforehand. A point at x = 4 raises an
// x_max of 4.5 to 5 and leaves one of 6 alone. The margins are 1 in x and 0.5 in y; either pointer
// may be null.
void Get_Displacement_Plot_Extent(int loadcase_id, double* x_max, double* y_max) {
    for (const Support_Displacement* d = head; d; d = d->next) {
        if (d->loadcase_id != loadcase_id || !d->point) continue;
        double x, y, z;
        Get_Point_View_Coords(d->point, &x, &y, &z);
        if (x_max && x + 1 > *x_max) *x_max = x + 1;
        if (y_max && y + 0.5 > *y_max) *y_max = y + 0.5;
    }
}
