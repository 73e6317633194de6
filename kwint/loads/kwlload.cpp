/*
 * Keeps line loads in one doubly linked list of owned records and carries them through geometry
 * changes, the model file and the calculation input. Most functions walk that list from the head,
 * and whatever changes ordinates must refresh the component flags, because emptiness is judged by
 * the flags alone. The calculation input has two writers: one spreads ordinates over the segments
 * of a divided line, the other gives beam elements their special loads and the loads on the beam
 * axis. Both add to one counter of loads that cannot be applied, which the first writer shows and
 * resets at its end.
 */
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwlloadpick.h"
#include "kwint/loads/kwlloadview.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwtree.h"
#include "kwint/classes/kwbeamload.h"
#include "kwint/frame/kwbeamloadops.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinks.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinemesh.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// In an empty list head and tail are both null, and load_count is the number of linked records.
// New_Line_Load and Delete_Line_Load keep the three in step.
Line_Load* head = nullptr;
Line_Load* tail = nullptr;
int load_count = 0;
// Counts selected components, not records: one line load can contribute up to five entries.
int selected_entries = 0;
// The record last answered by Next_Unplaced_Loaded_Line, or null when no walk is under way.
// Deleting records must keep it off freed memory.
Line_Load* unplaced_cursor = nullptr;
bool initialised = false;
int unapplied = 0;      // loads of the load case being written that cannot be applied
int last_unapplied = 0; // the number the last warning box showed
int dropped = 0;

// In these two classes the splitting, replacing and counting functions below hand over to the beam
// loads and leave this list alone.
bool Frame_Class() {
    const int cls = Problem_Class();
    return cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale;
}

// Non-zero: neither +0 nor -0.
bool Non_Zero(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    // Masks out the sign bit only, so there is no tolerance: the smallest representable value
    // counts as non-zero, and so does NaN.
    return (bits & 0x7FFFFFFFFFFFFFFFull) != 0;
}

int Loadcase_Number(int key) {
    return Einw_Number_Of_Id(1, key);
}

// At either end of the list the missing neighbour is replaced by head or tail itself, so removing
// the only record leaves both null. The record is not freed here.
void Unlink(Line_Load* l) {
    (l->prev ? l->prev->next : head) = l->next;
    (l->next ? l->next->prev : tail) = l->prev;
    l->prev = l->next = nullptr;
}

double Dot(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
void Cross(const double a[3], const double b[3], double c[3]) {
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// The console line of a load that is not applied.
void Not_Applied_Line(const Line_Load* l) {
    std::printf("Q7-UVAL: Linienlast auf Linie %d in LF %d ???\n", Get_Line_Ext_Number(l->line),
                Loadcase_Number(l->loadcase));
    std::fflush(stdout);
}

bool Carries_Ordinates(const Line_Load* l) {
    return l->present[0] || l->present[1] || l->present[2] || l->present[3];
}

// The eight ordinates, a constant record with end = start.
void Ordinates(const Line_Load* l, double s[4], double e[4]) {
    // A constant record may still hold other values in end; they are ignored here, so callers can
    // interpolate without looking at the constant flag.
    for (int k = 0; k < 4; ++k) {
        s[k] = l->start[k];
        e[k] = l->constant ? l->start[k] : l->end[k];
    }
}

// Slots 1 to 4 at parameter t of the running direction.
void Interpolate(const double s[4], const double e[4], int reversed, double t, double out[4]) {
    // With reversed set, t counts from the line's end. For ordinates 2 and 6 at t = 0.25 the
    // result is 3 forwards and 5 reversed. The moment also changes sign, because it turns about an
    // axis that now points the other way: the same numbers give -5.
    for (int k = 0; k < 3; ++k)
        out[k] = reversed ? e[k] + (s[k] - e[k]) * t : s[k] + (e[k] - s[k]) * t;
    out[3] = reversed ? -(e[3] + (s[3] - e[3]) * t) : s[3] + (e[3] - s[3]) * t;
}

// Slots 1 to 3 as a global vector by the load kind: direction is the tangent (kind "S"),
// station the place of the local axes (kind "W").
void To_Global(const Line_Load* l, const double q[3], const double direction[3], double station,
               double g[3]) {
    switch (l->kind) {
    case Line_Load_S:
        // Kind "S" is given per projected length, so each component shrinks with the tangent's
        // projection perpendicular to its own axis. The direction must be a unit vector: for (0.8,
        // 0, 0.6) a vertical load of 5 becomes 5 * 0.8 = 4 per length of line.
        g[0] = q[0] * std::sqrt(direction[1] * direction[1] + direction[2] * direction[2]);
        g[1] = q[1] * std::sqrt(direction[2] * direction[2] + direction[0] * direction[0]);
        g[2] = q[2] * std::sqrt(direction[0] * direction[0] + direction[1] * direction[1]);
        return;
    case Line_Load_W: {
        double d[3] = {1, 0, 0}, e[3] = {0, 1, 0}, f[3] = {0, 0, 1};
        Calc_Line_Local_Axes(l->line, l->alpha, station, d, e, f);
        for (int i = 0; i < 3; ++i)
            g[i] = q[0] * d[i] + q[1] * e[i] + q[2] * f[i];
        return;
    }
    case Line_Load_Plane: {
        Plane_Axes a;
        Calc_Plane_Axes(l->plane, &a);
        // The columns of M are the plane's axes, so this turns plane components into global ones.
        for (int i = 0; i < 3; ++i)
            g[i] = a.M[i][0] * q[0] + a.M[i][1] * q[1] + a.M[i][2] * q[2];
        return;
    }
    default:
        for (int i = 0; i < 3; ++i)
            g[i] = q[i];
    }
}

// The warning box of the loads that cannot be applied, with the arrow cursor.
void Unapplied_Warning(int n) {
    // The cursor in use is saved first and put back after the box, so a wait cursor survives the
    // warning.
    const int cursor = plat::Input_Mouse_Cursor();
    setMouseCursor(0);
    char line[80];
    std::snprintf(line, sizeof line, "%d Linienlast(en) k\x94nnen nicht", n); // können
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message(line);
    Fill_Message("auf das System aufgebracht werden!");
    Fill_Message("Die Linienlasten werden ignoriert!");
    Fill_Message("(Weitere Informationen siehe QRN-Konsole)");
    Draw_Message();
    setMouseCursor(cursor);
}

} // namespace

// ---- The list ----

void Init_Line_Load_Module(void) {
    if (initialised) return;
    initialised = true;
    Clear_Line_Loads();
    Register_Line_Load_Pick_Kinds();
}

Line_Load* New_Line_Load(void) {
    Line_Load* l = new (std::nothrow) Line_Load();
    if (!l) Memory_Exhausted_Stop();
    Model_Tree_Changed();
    // Only a default: reading, splitting and Add_Line_Load_From_Values overwrite it with their own
    // key.
    l->loadcase = Chooser().load_image_key;
    List_Append(head, tail, l);
    ++load_count;
    return l;
}

void Free_Line_Load_Drawing(Line_Load* l) {
    if (!l) return;
    for (double*& p : l->station_points) {
        delete[] p;
        p = nullptr;
    }
    l->stations = 0;
}

// Everything that refers to the record is released before the memory goes: the queued drawing, the
// tree item, selection entries and pick objects. Callers that walk the list must fetch next before
// calling this.
void Delete_Line_Load(Line_Load* l) {
    if (!l) return;
    Model_Tree_Changed();
    Free_Line_Load_Drawing(l);
    Forget_Line_Load_Drawing(l);
    if (l->tree_item) Remove_Model_Tree_Item(l->tree_item);
    for (int k = 0; k < 5; ++k) {
        if (l->selection[k] && Deselect_Object(l->selection[k])) --selected_entries;
        l->selection[k] = nullptr;
        if (l->pick[k]) Remove_Pick_Object(l->pick[k]);
        l->pick[k] = nullptr;
    }
    // The cursor steps back to the predecessor, so a continued walk goes on with the record that
    // followed the deleted one. Without a predecessor it becomes null and the walk ends.
    if (unplaced_cursor == l) unplaced_cursor = l->prev;
    Unlink(l);
    delete l;
    --load_count;
}

Line_Load* First_Line_Load(void) {
    return head;
}
int Count_Line_Loads(void) {
    return load_count;
}
int Count_Selected_Line_Loads(void) {
    return selected_entries;
}
void Add_Selected_Line_Load_Entries(int delta) {
    selected_entries += delta;
    if (selected_entries < 0) selected_entries = 0;
}

void Deselect_Line_Load_Entries(Line_Load* l) {
    if (!l) return;
    for (int k = 0; k < 5; ++k) {
        if (l->selection[k] && Deselect_Object(l->selection[k]) && selected_entries > 0)
            --selected_entries;
        l->selection[k] = nullptr;
    }
    if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, 0);
}

void Set_Line_Load_Flags(Line_Load* l) {
    if (!l) return;
    // The end ordinate counts only in a varying record, so a leftover end value does not keep a
    // constant load alive. The section dimensions bm and hn have no influence on the fifth flag,
    // as they are no load by themselves.
    for (int k = 0; k < 4; ++k)
        l->present[k] = Non_Zero(l->start[k]) || (!l->constant && Non_Zero(l->end[k])) ? 1 : 0;
    l->present[4] =
        Non_Zero(l->gamma) || Non_Zero(l->t0) || Non_Zero(l->dtm) || Non_Zero(l->dtn) ? 1 : 0;
}

void Remove_Empty_Line_Loads(void) {
    for (Line_Load *l = head, *n; l; l = n) {
        n = l->next;
        // Looks at the flags, not at the values, so Set_Line_Load_Flags must have run after the
        // last change.
        if (!l->present[0] && !l->present[1] && !l->present[2] && !l->present[3] &&
            !l->present[4])
            Delete_Line_Load(l);
    }
}

void Remove_Orphan_Line_Loads(void) {
    for (Line_Load *l = head, *n; l; l = n) {
        n = l->next;
        // Number 0 means that the load administration no longer knows the key.
        if (Loadcase_Number(l->loadcase) == 0) Delete_Line_Load(l);
    }
}

void Clear_Line_Loads(void) {
    while (head)
        Delete_Line_Load(head);
    load_count = selected_entries = 0;
    unplaced_cursor = nullptr;
}

void Delete_Line_Loads_Of_Line(Model_Line* line) {
    for (Line_Load *l = head, *n; l; l = n) {
        n = l->next;
        if (l->line == line) Delete_Line_Load(l);
    }
}

void Clear_Line_Load_Positions(Model_Area* area) {
    for (Line_Load* l = head; l; l = l->next)
        if (l->position == area) {
            // Mode and pointer change together: a positive mode stands for a load on an area, and
            // the area may be about to disappear.
            l->position_mode = 0;
            l->position = nullptr;
        }
}

// Answers the first match in list order; nothing here prevents a second record for the same line
// and load case.
Line_Load* Find_Line_Load(Model_Line* line, int loadcase) {
    for (Line_Load* l = head; l; l = l->next)
        if (l->line == line && l->loadcase == loadcase) return l;
    return nullptr;
}
Line_Load* Find_Line_Load_By_Loadcase(int loadcase, Model_Line* line) {
    return Find_Line_Load(line, loadcase);
}

int Count_Line_Loads_On_Line(const Model_Line* line) {
    if (Frame_Class()) return Count_Beam_Load_Records_Of_Beam(line);
    int n = 0;
    for (const Line_Load* l = head; l; l = l->next)
        n += l->line == line;
    return n;
}

int Count_Line_Loads_Of_Loadcase(int loadcase) {
    if (Frame_Class()) return Count_Beam_Load_Records_Of_Loadcase(loadcase);
    int n = 0;
    for (const Line_Load* l = head; l; l = l->next)
        n += l->loadcase == loadcase;
    return n;
}

int Line_Has_Line_Loads(const Model_Line* line) {
    if (Frame_Class()) return Beam_Has_Loads(line);
    for (const Line_Load* l = head; l; l = l->next)
        if (l->line == line) return 1;
    return 0;
}

double Max_Line_Load_Value(int loadcase) {
    double m = 0;
    for (const Line_Load* l = head; l; l = l->next)
        if (l->loadcase == loadcase)
            for (int k = 0; k < 4; ++k)
                m = std::fmax(m, std::fmax(std::fabs(l->start[k]), std::fabs(l->end[k])));
    return m;
}

int Unapplied_Line_Loads(void) {
    return last_unapplied;
}
int Dropped_Line_Loads(void) {
    return dropped;
}

// ---- Geometry changes ----

void Add_Line_Load_From_Values(Model_Line* line, int layer, const double v[4]) {
    const double qa = v[0], ma = v[1], qe = v[2], me = v[3];
    // A new record is appended even when the line already has one in this load case. Values of
    // 0.001 or less in all four places create nothing.
    if (!line || !(std::fabs(qa) > 0.001 || std::fabs(ma) > 0.001 || std::fabs(qe) > 0.001 ||
                   std::fabs(me) > 0.001))
        return;
    Line_Load* l = New_Line_Load();
    l->line = line;
    l->loadcase = layer;
    l->kind = Line_Load_G;
    l->start[2] = qa, l->start[3] = ma, l->end[2] = qe, l->end[3] = me;
    // Start and end values closer than 0.001 make the record constant, and then only the start
    // counts: 5 and 5.0005 load the whole line with 5.
    l->constant = std::fabs(qa - qe) < 0.001 && std::fabs(ma - me) < 0.001 ? 1 : 0;
    l->present[2] = std::fabs(qa) > 0.001 || std::fabs(qe) > 0.001 ? 1 : 0;
    l->present[3] = std::fabs(ma) > 0.001 || std::fabs(me) > 0.001 ? 1 : 0;
}

void Split_Line_Loads(Model_Line* old_line, Model_Line* new_line) {
    if (Frame_Class()) {
        Split_Beam_Loads(old_line, new_line);
        if (Problem_Class() == Class_Ebener_Rahmen) Split_Imperfections(old_line, new_line);
        return;
    }
    if (!old_line || !new_line) return;
    // The lengths are those of the two parts, so old_line must already be shortened when this is
    // called. Two parts of length 0 share the weight equally instead of dividing by 0.
    const double a = Get_Line_Length(old_line), b = Get_Line_Length(new_line);
    const double w1 = a + b > 0 ? b / (a + b) : 0.5, w2 = a + b > 0 ? a / (a + b) : 0.5;
    // The walk ends at the tail of this moment, so the copies it appends are not visited
    // themselves.
    Line_Load* last = tail; // the copies are appended behind it
    for (Line_Load* l = head; l; l = l->next) {
        if (l->line != old_line) {
            if (l == last) break;
            continue;
        }
        Line_Load* c = New_Line_Load();
        c->kind = l->kind, c->loadcase = l->loadcase, c->constant = l->constant;
        c->plane = l->plane, c->alpha = l->alpha, c->gamma = l->gamma;
        c->t0 = l->t0, c->dtm = l->dtm, c->dtn = l->dtn, c->bm = l->bm, c->hn = l->hn;
        for (int k = 0; k < 5; ++k)
            c->present[k] = l->present[k];
        // Both parts stay where the load was put: on the beam axis or on its position.
        c->position_mode = l->position_mode;
        c->position = l->position;
        c->line = new_line;
        for (int k = 0; k < 4; ++k) {
            if (l->constant) {
                c->start[k] = l->start[k];
                c->end[k] = l->end[k];
                continue;
            }
            // The weights are crossed: the start value counts with the length of the second part.
            // With parts of 2 and 3 and ordinates 10 and 20 the split value is 0.6 * 10 + 0.4 * 20
            // = 14. The copy must take the old end before l->end is overwritten.
            const double v = w1 * l->start[k] + w2 * l->end[k];
            c->end[k] = l->end[k];
            c->start[k] = v;
            l->end[k] = v;
        }
        Set_Line_Load_Flags(l);
        Set_Line_Load_Flags(c);
        if (l == last) break;
    }
}

void Replace_Line_Of_Line_Loads(Model_Line* old_line, Model_Line* new_line, int reversed) {
    if (Frame_Class()) {
        Move_Beam_Loads_To_Beam(old_line, new_line, reversed);
        if (Problem_Class() == Class_Ebener_Rahmen)
            Replace_Line_Of_Imperfections(old_line, new_line, reversed);
        return;
    }
    for (Line_Load* l = head; l; l = l->next) {
        if (l->line != old_line) continue;
        l->line = new_line;
        if (!reversed) continue;
        // Components 1 and 2 of kind "W" follow the line's own axes and turn round with it, while
        // component 3 keeps its sign. The rotation about the line changes sign as well. The other
        // kinds refer to axes that do not depend on the running direction.
        if (l->kind == Line_Load_W) {
            l->alpha = -l->alpha;
            for (int k = 0; k < 2; ++k)
                l->start[k] = -l->start[k], l->end[k] = -l->end[k];
        }
        // The moment turns about the line itself, so it changes sign in every kind. After the swap
        // below, a moment of 3 to 5 has become -5 to -3.
        l->start[3] = -l->start[3], l->end[3] = -l->end[3];
        if (!l->constant)
            for (int k = 0; k < 4; ++k)
                std::swap(l->start[k], l->end[k]);
        Set_Line_Load_Flags(l);
    }
}

void Mark_Loaded_Lines(void) {
    for (Line_Load* l = head; l; l = l->next)
        if (l->line) Mark_Line_And_Points(l->line);
}

void Assign_Beam_Axis_Line_Loads(void) {
    for (Line_Load* l = head; l; l = l->next) {
        if (l->position_mode < 0 || !l->line) continue;
        Line_Division d;
        // Without a division or a side the line lies in no position. Once the mode is -1,
        // Write_Line_Load_Input leaves the ordinates to Write_Beam_Element_Loads. Lines without
        // beam data keep their mode.
        if ((Get_Line_Division(l->line, &d) <= 0 || d.sign == 0) && Has_Beam_Data(l->line)) {
            l->position_mode = -1;
            l->position = nullptr;
        }
    }
}

Model_Line* Next_Unplaced_Loaded_Line(int continue_flag) {
    // Continuing after the end answers none again, since the cursor is then null. The walk goes by
    // records, so a line loaded in two load cases is answered twice.
    Line_Load* l = continue_flag ? (unplaced_cursor ? unplaced_cursor->next : nullptr) : head;
    for (; l; l = l->next) {
        if (l->position_mode < 0 || !l->line) continue;
        Line_Division d;
        Get_Line_Division(l->line, &d);
        if (d.sign == 0) {
            unplaced_cursor = l;
            return l->line;
        }
    }
    unplaced_cursor = nullptr;
    return nullptr;
}

// ---- The model file ----

int Write_LLoads(FILE* file) {
    if (!file) return 0;
    int ok = std::fprintf(file, "\nLINE_LOADS %d\n", load_count) > 0;
    for (const Line_Load* l = head; l; l = l->next) {
        // The offset 20 on the kind tells Read_LLoads that the section values and the position
        // follow. The fixed six decimals turn magnitudes below 0.0000005 into 0, and a record left
        // with nothing else is removed on reading.
        ok &= std::fprintf(file, " %d %d %d %d %d %f %f\n", Get_Line_Number(l->line), l->loadcase,
                           l->plane ? Get_Plane_Index(l->plane) : -1, l->constant, l->kind + 20,
                           l->alpha, l->gamma) > 0;
        ok &= std::fprintf(file, "    %f %f %f %f %f %f %f %f\n", l->start[0], l->start[1],
                           l->start[2], l->start[3], l->end[0], l->end[1], l->end[2],
                           l->end[3]) > 0;
        ok &= std::fprintf(file, "    %f %f %f %f %f\n", l->t0, l->dtm, l->dtn, l->bm, l->hn) > 0;
        ok &= std::fprintf(file, "    %d %d\n", l->position_mode,
                           l->position ? Get_Area_Number(l->position) : 0) > 0;
    }
    return ok && !std::ferror(file) ? 1 : 0;
}

int Read_LLoads(FILE* file) {
    // Reset before the section is looked for, so the count of an earlier file does not remain when
    // this one has no LINE_LOADS.
    dropped = 0;
    int count = 0;
    if (!file || !Find_Key_Line("LINE_LOADS", file, &count)) return 0;
    const int cls = Problem_Class();
    for (int r = 0; r < count; ++r) {
        int number = 0, key = 0, plane = -1, constant = 0, code = 0;
        double alpha = 0, gamma = 0, v[8];
        if (std::fscanf(file, "%d%d%d%d%d%lf%lf", &number, &key, &plane, &constant, &code, &alpha,
                        &gamma) != 7)
            break;
        if (std::fscanf(file, "%lf%lf%lf%lf%lf%lf%lf%lf\n", &v[0], &v[1], &v[2], &v[3], &v[4],
                        &v[5], &v[6], &v[7]) != 8)
            break;
        // The oldest level has no section dimensions: they take their default 1.0, so that a
        // gradient entered later is not divided by 0.
        double t0 = 0, dtm = 0, dtn = 0, bm = 1.0, hn = 1.0;
        int mode = 0, position = 0;
        // Each 10 in the code announces one more group of values. Kind 3 written as 23 becomes 13
        // and reads five section values, then becomes 3 and reads mode and position; 13 stops
        // after the section values. Any short read ends the loop, and the records read before it
        // stay.
        if (code > 10) {
            code -= 10;
            if (std::fscanf(file, "%lf%lf%lf%lf%lf", &t0, &dtm, &dtn, &bm, &hn) != 5) break;
            if (code > 10) {
                code -= 10;
                if (std::fscanf(file, "%d%d", &mode, &position) != 2) break;
            }
        }
        // Values that the problem class cannot carry are cleared here. Class_Platte keeps slot 3,
        // the moment and dtn; Class_Scheibe keeps slots 1 and 3 and t0.
        if (cls == Class_Platte) {
            v[0] = v[1] = v[4] = v[5] = 0;
            t0 = dtm = 0;
        } else if (cls == Class_Scheibe) {
            v[1] = v[3] = v[5] = v[7] = 0;
            dtm = dtn = 0;
        }
        Model_Line* line = Find_Line_By_Number(number);
        // Tested only after all values of the record have been read, so skipping it leaves the
        // file at the start of the next record.
        if (!line) {
            ++dropped;
            std::printf("LINE_LOADS: Linie %d nicht gefunden, die Linienlast entf\x84llt\n",
                        number); // entfällt
            std::fflush(stdout);
            continue;
        }
        Line_Load* l = New_Line_Load();
        l->line = line;
        l->plane = plane >= 0 ? Get_Plane_By_Index(plane) : nullptr;
        l->loadcase = key, l->constant = constant, l->kind = code;
        l->alpha = alpha, l->gamma = gamma;
        for (int k = 0; k < 4; ++k)
            l->start[k] = v[k], l->end[k] = v[4 + k];
        l->t0 = t0, l->dtm = dtm, l->dtn = dtn, l->bm = bm, l->hn = hn;
        Set_Line_Load_Flags(l);
        l->position_mode = mode;
        l->position = mode > 0 ? Find_Area_By_Number(position) : nullptr;
    }
    // Also removes records that became empty when the problem class cleared their values.
    Remove_Empty_Line_Loads();
    if (dropped > 0) {
        char text[80];
        std::snprintf(text, sizeof text, "%d Linienlast(en) ohne Linie", dropped);
        Init_Message();
        Set_Message_Title("Warnung");
        Fill_Message(text);
        // The literal is split after the escape because b is a hexadecimal digit and would
        // otherwise be taken as part of it.
        Fill_Message("werden nicht \x81" "bernommen!"); // übernommen
        Draw_Message();
    }
    return 1;
}

// ---- The calculation input ----

void Write_Line_Load_Input(FILE* file, int key) {
    if (!file) return;
    const int cls = Problem_Class();
    for (Line_Load* l = head; l; l = l->next) {
        if (l->loadcase != key || !l->line) continue;
        Model_Line* line = l->line;
        // Loads on the beam axis produce no records here, only the report when the line has no
        // usable beam. The branches that count a load leave at most one count per record in this
        // function.
        if (l->position_mode == -1) {
            // Its loads go to the beam elements; without a beam they have nowhere to go.
            if (!(Has_Beam_Data(line) && Get_Line_Length(line) > 0)) {
                if (Carries_Ordinates(l) || l->present[4]) ++unapplied;
                Not_Applied_Line(l);
            }
            continue;
        }
        Line_Division d;
        const int n = Get_Line_Division(line, &d);
        if (n <= 0 || d.sign == 0) {
            if (Carries_Ordinates(l)) ++unapplied;
            Not_Applied_Line(l);
            continue;
        }
        // Self weight and temperatures act only on beams: on any other line they are lost.
        if (l->present[4] && !Has_Beam_Data(line)) {
            ++unapplied;
            Not_Applied_Line(l);
        }
        // An explicitly chosen area supplies the axes in place of those of the line's own
        // division; its third column becomes the normal N below.
        if (l->position_mode > 0 && l->position) {
            Plane_Axes a;
            Calc_Area_Plane_Axes(l->position, &a);
            for (int i = 0; i < 3; ++i)
                for (int k = 0; k < 3; ++k)
                    d.axes[i][k] = a.M[i][k];
        }
        const double N[3] = {d.axes[0][2], d.axes[1][2], d.axes[2][2]};
        double s[4], e[4];
        Ordinates(l, s, e);
        // In this class the reader keeps slots 1 and 3, so the transverse load of an arc stands in
        // slot 3. It moves to slot 2 and so acts along the second local axis.
        if (cls == Class_Scheibe && l->kind == Line_Load_W && line->arc) {
            s[1] = s[2], s[2] = 0;
            e[1] = e[2], e[2] = 0;
        }
        const double L = Get_Line_Length(line);
        const int sign = Plate_Feature_Level() ? -1 : d.sign;
        const int position = l->position_mode > 0 && l->position ? Get_Area_Number(l->position)
                                                                 : Get_Line_Position_Number(line);
        for (int i = 0; i < n; ++i) {
            int a = 0, b = 0;
            double T[3] = {1, 0, 0};
            Get_Line_Segment(line, i, &a, &b, T);
            double M[3];
            Cross(N, T, M);
            double qa[4], qe[4];
            // Each segment gets the values at its two ends. With four segments and ordinates 0 to
            // 8, segment 1 runs from 2 to 4, or from 6 to 4 when the division runs against the
            // line.
            Interpolate(s, e, d.reversed, double(i) / n, qa);
            Interpolate(s, e, d.reversed, double(i + 1) / n, qe);
            // Middle of the segment, measured from the line's start: with L = 8 and n = 4, segment
            // 1 lies at 3, reversed at 5. Both ends use the axes at this station, so a curved line
            // keeps one direction per segment.
            double x = (2 * i + 1) * 0.5 * L / n;
            if (d.reversed) x = L - x;
            double ga[3], ge[3];
            To_Global(l, qa, T, x, ga);
            To_Global(l, qe, T, x, ge);
            // Start and end values alternate: along the segment, across it in the plane, along the
            // normal, then the moment.
            const double v[8] = {Dot(T, ga), Dot(T, ge), Dot(M, ga), Dot(M, ge),
                                 Dot(N, ga), Dot(N, ge), qa[3],      qe[3]};
            bool any = false;
            for (double c : v)
                any = any || Non_Zero(c);
            if (!any) continue;
            std::fprintf(file, "%d %d %f %f %f %f %f %f %f %f %f %f %d /\n", a, b * sign, v[0],
                         v[1], v[2], v[3], v[4], v[5], v[6], v[7], 0.0, 0.0, position);
        }
    }
    // The end mark is written even when the load case has no line load.
    std::fputs("-1 /\n", file);
    last_unapplied = unapplied;
    // The number includes what Write_Beam_Element_Loads has added since the last reset.
    // last_unapplied keeps it for Unapplied_Line_Loads after the counter returns to 0.
    if (unapplied != 0) Unapplied_Warning(unapplied);
    unapplied = 0;
}

void Write_Beam_Element_Loads(FILE* file, int key) {
    if (!file) return;
    auto record = [file](int beam, int code, double v) {
        std::fprintf(file, "%5d%5d %9.2f\n", beam, code, v);
    };
    for (Line_Load* l = head; l; l = l->next) {
        if (l->loadcase != key || !l->line) continue;
        Model_Line* line = l->line;
        const double L = Get_Line_Length(line);
        if (!Has_Beam_Data(line) || !(L > 0)) continue;
        Line_Division d;
        const int n = Get_Line_Division(line, &d);
        // Self weight and temperatures are written for any line with beam data. Ordinates go to
        // the beam elements only for loads on the axis or lines without a side; otherwise the
        // segments carry them.
        const bool loads = l->position_mode == -1 || d.sign == 0;
        double s[4], e[4];
        Ordinates(l, s, e);
        // The beam elements run in the direction of the line's member chain: element f + i
        // lies at the station x of the chain, counted from the line's end when the line runs
        // against it.
        const int against = Get_Group_Line_Reversal(line->stabzug, line) > 0;
        // Collected over all elements, so a record with a lost gradient is counted and reported
        // once, not once per element.
        bool gradient_lost = false;
        for (int i = 0; i < n; ++i) {
            const int beam = d.first_beam + i;
            const double xc = (2 * i + 1) * 0.5 * L / n;
            const double x = against ? L - xc : xc;
            // The mesh generator applies code 3 along +Z, the direction of gravity: the self
            // weight is gamma A, as the area self weight is gamma.
            if (Non_Zero(l->gamma)) {
                const double v = l->gamma * Get_Beam_Section_Area(line, x);
                // Five decimals keep small self weights exact, but they fit the nine columns only
                // below 100: -99.99999 fills them, -100.00000 would need ten.
                std::fprintf(file, std::fabs(v) >= 100 ? "%5d%5d %9.2f\n" : "%5d%5d %9.5f\n",
                             beam, 3, v);
            }
            if (Non_Zero(l->t0)) record(beam, 7, l->t0);
            // A gradient over a section dimension of 0 or less has no value.
            if (Non_Zero(l->dtn)) {
                // The difference is written per metre: 10 K over a depth of 0.5 m gives 20.
                if (l->hn > 0)
                    record(beam, 8, l->dtn / l->hn);
                else
                    gradient_lost = true;
            }
            if (Non_Zero(l->dtm)) {
                if (l->bm > 0)
                    record(beam, 9, l->dtm / l->bm);
                else
                    gradient_lost = true;
            }
            if (!loads) continue;
            double q[4];
            // An element gets one constant value, the ordinate at its middle. With two elements
            // and ordinates 0 to 8, the first gets 2, or 6 when the chain runs against the line.
            Interpolate(s, e, against, (2.0 * i + 1) / (2.0 * n), q);
            double xb[3] = {1, 0, 0}, yb[3] = {0, 1, 0}, zb[3] = {0, 0, 1};
            // The two stations around x are exchanged when the chain runs against the line, so
            // that xb points in the running direction of the elements. It serves as the tangent
            // for kind "S" and as the first axis of the components below.
            if (against)
                Get_Beam_Local_Axes(line, x + 0.01, x - 0.01, xb, yb, zb);
            else
                Get_Beam_Local_Axes(line, x - 0.01, x + 0.01, xb, yb, zb);
            double g[3];
            To_Global(l, q, xb, x, g);
            const double c[4] = {Dot(xb, g), Dot(yb, g), Dot(zb, g), q[3]};
            const int codes[4] = {4, 5, 6, 10};
            for (int k = 0; k < 4; ++k)
                if (std::fabs(c[k]) > 0.005) record(beam, codes[k], c[k]);
        }
        if (gradient_lost) {
            ++unapplied;
            Not_Applied_Line(l);
        }
    }
}

