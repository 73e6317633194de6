// Area loads: the record list, the model-file section AREA_LOADS and the area-load records of
// the calculation input.
#include "kwint/loads/kwaload.h"

#include <cmath>
#include <cstddef>
#include <new>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwtree.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaloadview.h"
#include "kwint/loads/kwlload.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/kwareainput.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/ui.h"

namespace {

// Keeps the area loads in one doubly linked list and turns them into the model file's section and
// the calculation input. New_Area_Load appends and every deletion goes through Delete_Area_Load,
// so links, count and selected stay in step. A record holds its area by pointer but its support
// points by external number and its load case by key, so an area's loads must go before the area
// does, and renumbered points must be reported here. Values are stored as entered; only the
// calculation input resolves them into the area's axes, on copies.
Area_Load* head = nullptr;
Area_Load* tail = nullptr;
int count = 0;
// Equals the number of records whose selection is set; selecting, deselecting and deleting each
// adjust it.
int selected = 0;
int pick_kind = 0; // the area loads' kind of pickable and selectable objects
// Belongs to the last read and starts again at 0 with each one.
int dropped = 0;
bool initialised = false;

bool Nonzero(double v) {
    // There is no tolerance: 0.001 counts as a load although the calculation input prints it as
    // 0.00.
    return v != 0.0; // +0 and -0 alike
}

bool Any_Nonzero(const double* v, int n) {
    for (int i = 0; i < n; ++i)
        if (Nonzero(v[i])) return true;
    return false;
}

bool Has_Ordinates(const Area_Load* l) {
    if (Any_Nonzero(l->q1, 3)) return true;
    // A constant load is judged by q1 alone; values left in q2 or q3 do not make it a load.
    return !l->constant && (Any_Nonzero(l->q2, 3) || Any_Nonzero(l->q3, 3));
}

void Free_Polygon(Area_Load* l) {
    // Ends with polygon null, so a second call does nothing.
    while (l->polygon) {
        Area_Load_Polygon_Node* n = l->polygon->next;
        delete l->polygon;
        l->polygon = n;
    }
}

// The support point of a varying load by its external number, none when it does not exist.
Model_Point* Support_Point(int number) {
    return number ? Find_Point_By_Ext_Number(number) : nullptr;
}

bool Support_Points_Exist(const Area_Load* l) {
    for (int p : l->point)
        if (!Support_Point(p)) return false;
    return true;
}

// The n-th node on the area's boundary, 0 after the last.
int Boundary_Node(const Model_Area* area, int n) {
    int value = n;
    return Walk_Area_Boundary_Nodes(area, &value);
}

// A group of one line per boundary node, closed by "0".
template <class F> void Write_Group(FILE* file, const Model_Area* area, F line) {
    // An area without boundary nodes still gets its closing 0.
    for (int i = 0;; ++i) {
        const int node = Boundary_Node(area, i);
        if (!node) break;
        line(node);
    }
    std::fputs("0\n", file);
}

// The three ordinate triples resolved into the area's axes.
void Resolved_Triples(const Area_Load* l, double w[3][3]) {
    const double* q[3] = {l->q1, l->q2, l->q3};
    for (int p = 0; p < 3; ++p) {
        // The triple is copied first because the transformation overwrites its argument. Rows of w
        // are support points, columns are components.
        for (int c = 0; c < 3; ++c)
            w[p][c] = q[p][c];
        Transform_Area_Load_Vector(l, w[p]);
    }
}

// The self weight in the calculation input: code 3 is the load's global Z component per volume,
// and global Z points down, in the direction of gravity: the unit weight goes as it stands.
double Self_Weight_Value(const Area_Load* l) {
    return l->unit_weight;
}

int Pick_Area_Load(void* object, int event, int x, int y) {
    return Area_Load_Pick_Callback(static_cast<Area_Load*>(object), event, x, y);
}

} // namespace

// ---- The list ----

void Init_Area_Load_Module(void) {
    // A second pass would lose the records in the list without freeing them and register the kind
    // again.
    if (initialised) return;
    initialised = true;
    head = tail = nullptr;
    count = selected = dropped = 0;
    // The offsets tell the pick module where a record keeps its pick object and selection entry,
    // as it sees records only as untyped pointers.
    pick_kind = Register_Pick_Object_Kind(Pick_Area_Load, offsetof(Area_Load, pick),
                                          offsetof(Area_Load, selection));
}

int Area_Load_Pick_Kind(void) {
    return pick_kind;
}

void Select_Area_Load(Area_Load* l) {
    if (!l || l->selection) return;
    Select_Object(pick_kind, l);
    // Counted only if Select_Object really set the entry.
    if (l->selection) ++selected;
}

void Deselect_Area_Load(Area_Load* l) {
    if (!l || !l->selection) return;
    Deselect_Object(l->selection);
    l->selection = nullptr;
    if (selected > 0) --selected;
}

Area_Load* First_Area_Load(void) {
    return head;
}
int Count_Area_Loads(void) {
    return count;
}
int Count_Selected_Area_Loads(void) {
    return selected;
}

Area_Load* New_Area_Load(void) {
    Area_Load* l = new (std::nothrow) Area_Load();
    if (!l) Memory_Exhausted_Stop();
    Model_Tree_Changed();
    // A default only: Read_ALoads overwrites it with the key from the file.
    l->loadcase = Chooser().load_image_key;
    l->prev = tail;
    if (tail)
        tail->next = l;
    else
        head = l;
    tail = l;
    ++count;
    return l;
}

void Delete_Area_Load(Area_Load* l) {
    if (!l) return;
    Model_Tree_Changed();
    // Selection, pick object, tree item and drawing are detached while the record still exists,
    // since they refer to it. At either end of the list, head or tail takes the place of the
    // missing neighbour's link.
    if (l->selection) {
        Deselect_Object(l->selection);
        l->selection = nullptr;
        if (selected > 0) --selected;
    }
    if (l->pick) Remove_Pick_Object(l->pick);
    if (l->tree_item) Remove_Model_Tree_Item(l->tree_item);
    Forget_Area_Load_Drawing(l);
    Free_Polygon(l);
    (l->prev ? l->prev->next : head) = l->next;
    (l->next ? l->next->prev : tail) = l->prev;
    delete l;
    --count;
}

void Remove_Empty_Area_Loads(void) {
    for (Area_Load* l = head; l;) {
        // The successor is fetched first, as the deletion frees l.
        Area_Load* n = l->next;
        if (Area_Load_Content_Mask(l) == 0) Delete_Area_Load(l);
        l = n;
    }
}

void Remove_Orphan_Area_Loads(void) {
    for (Area_Load* l = head; l;) {
        Area_Load* n = l->next;
        // The number 0 stands for a key that no load case has.
        if (Einw_Number_Of_Id(1, l->loadcase) == 0) Delete_Area_Load(l);
        l = n;
    }
}

void Clear_Area_Loads(void) {
    // Each deletion moves head on, so the loop ends with an empty list.
    while (head)
        Delete_Area_Load(head);
    count = selected = 0;
}

void Delete_Selected_Area_Loads(int update) {
    if (selected == 0) return;
    for (Area_Load* l = head; l;) {
        Area_Load* n = l->next;
        if (l->selection) Delete_Area_Load(l);
        l = n;
    }
    selected = 0;
    if (update) {
        Update_Menu_Status();
        Redraw_View();
    }
}

void Delete_Area_Loads_Of_Area(const Model_Area* area) {
    for (Area_Load* l = head; l;) {
        Area_Load* n = l->next;
        if (l->area == area) Delete_Area_Load(l);
        l = n;
    }
}

// The minus sign marks numbers already changed, so that a later call does not change them again.
// To swap 1 and 2, the call (1, 2) turns 1 into -2, the call (2, 1) leaves that alone and turns
// the old 2 into -1, and the finishing call makes them 2 and 1. Without the finishing call the
// support points are not found. It ignores both numbers.
void Renumber_Area_Load_Points(int old_number, int new_number, int finish) {
    for (Area_Load* l = head; l; l = l->next)
        for (int& p : l->point) {
            if (finish)
                p = std::abs(p);
            else if (p == old_number)
                p = -new_number;
        }
}

// Takes effect at once without the sign marking, so chained replacements follow each other: 1 to 2
// and then 2 to 3 ends at 3. Constant loads are passed over, unlike in the renumbering.
void Replace_Area_Load_Point(int new_number, int old_number) {
    for (Area_Load* l = head; l; l = l->next)
        if (!l->constant)
            for (int& p : l->point)
                if (p == old_number) p = new_number;
}

// ---- Queries ----

int Count_Area_Loads_Of_Loadcase(int key) {
    int n = 0;
    for (const Area_Load* l = head; l; l = l->next)
        n += l->loadcase == key;
    return n;
}

// Compares single components as entered, not vector lengths: (3, -4, 0) gives 4. Unit weight and
// temperatures do not count.
double Max_Area_Load_Value(int key) {
    double m = 0;
    for (const Area_Load* l = head; l; l = l->next) {
        if (l->loadcase != key) continue;
        for (double v : l->q1)
            m = std::fmax(m, std::fabs(v));
        if (!l->constant)
            for (const double* q : {l->q2, l->q3})
                for (int c = 0; c < 3; ++c)
                    m = std::fmax(m, std::fabs(q[c]));
    }
    return m;
}

Area_Load* Find_Area_Load(const Model_Area* area, int key) {
    // The first match from the head wins; a further record of the same area and load case is not
    // seen.
    for (Area_Load* l = head; l; l = l->next)
        if (l->area == area && l->loadcase == key) return l;
    return nullptr;
}

int Area_Load_Content_Mask(const Area_Load* l) {
    if (!l) return 0;
    // A unit weight of 25 with dt = 10 and no ordinates gives 2 + 4 = 6.
    return (Has_Ordinates(l) ? 1 : 0) | (Nonzero(l->unit_weight) ? 2 : 0) |
           (Nonzero(l->t0) || Nonzero(l->dt) ? 4 : 0);
}

void Transform_Area_Load_Vector(const Area_Load* l, double v[3]) {
    if (!l || l->type == Area_Load_W) return;
    Plane_Axes axes;
    Calc_Area_Plane_Axes(l->area, &axes);
    const double(*M)[3] = axes.M; // M[k][r]: global component k of axis r
    double w[3];
    // Each local component is the dot product of the global vector with one axis, a column of M.
    for (int r = 0; r < 3; ++r)
        w[r] = M[0][r] * v[0] + M[1][r] * v[1] + M[2][r] * v[2];
    // For unit axes at right angles the determinant is 1 when they are right-handed and -1 when
    // left-handed; in the latter case the third component changes its sign.
    const double det = M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
                       M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
                       M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
    w[2] *= det;
    // The Z component of the area's normal turns a load per plan area into one per true area: on a
    // slope of 60 degrees it is 0.5, so 2 becomes 1. All three components are scaled.
    const double s = l->type == Area_Load_S ? std::fabs(M[2][2]) : 1.0;
    for (int r = 0; r < 3; ++r)
        v[r] = w[r] * s;
}

// ---- The model-file section ----

int Write_ALoads(FILE* file) {
    if (!file) return 0;
    // The count tells the reader how many records of two lines follow. A failed write clears ok,
    // but the loop goes on to the end.
    int ok = std::fprintf(file, "\nAREA_LOADS %d\n", count) >= 0;
    for (Area_Load* l = head; l; l = l->next) {
        // Brought up to date here, since the values may have changed since the mask was last set.
        l->mask = Area_Load_Content_Mask(l);
        ok &= std::fprintf(file, " %d %d %d %d %d %d %d %d %f %f %f\n", Get_Area_Number(l->area),
                           l->loadcase, l->type, l->constant, l->point[0], l->point[1],
                           l->point[2], l->mask, l->unit_weight, l->t0, l->dt) >= 0;
        ok &= std::fprintf(file, "     %f %f %f  %f %f %f  %f %f %f\n", l->q1[0], l->q1[1],
                           l->q1[2], l->q2[0], l->q2[1], l->q2[2], l->q3[0], l->q3[1],
                           l->q3[2]) >= 0;
    }
    return ok;
}

int Read_ALoads(FILE* file) {
    dropped = 0;
    int n = 0;
    if (!file || !Find_Key_Line("AREA_LOADS", file, &n)) return 0;
    const int cls = Problem_Class();
    for (int k = 0; k < n; ++k) {
        int v[8];
        double w[3], q[9];
        // An incomplete record ends the reading; the records before it stay, and the answer is
        // still 1. The stored mask v[7] is read only to keep the place in the line.
        if (std::fscanf(file, "%d%d%d%d%d%d%d%d%lf%lf%lf", &v[0], &v[1], &v[2], &v[3], &v[4],
                        &v[5], &v[6], &v[7], &w[0], &w[1], &w[2]) < 11)
            break;
        // Read before the area is looked at, so that a dropped record leaves the file at the start
        // of the next one.
        if (std::fscanf(file, "%lf%lf%lf%lf%lf%lf%lf%lf%lf", &q[0], &q[1], &q[2], &q[3], &q[4],
                        &q[5], &q[6], &q[7], &q[8]) < 9)
            break;
        Model_Area* area = Find_Area_By_Number(v[0]);
        // The problem class decides which values survive: Platte keeps only the third component of
        // each triple (q[2], q[5], q[8]) and dt, Scheibe loses the second component and dt. Other
        // classes keep everything.
        if (cls == Class_Platte) {
            w[1] = 0; // t0
            for (int p = 0; p < 3; ++p)
                q[3 * p] = q[3 * p + 1] = 0;
        } else if (cls == Class_Scheibe) {
            w[2] = 0; // dt
            for (int p = 0; p < 3; ++p)
                q[3 * p + 1] = 0;
        }
        if (!area) {
            // The record names no area: it cannot be placed, and the user is told.
            ++dropped;
            // The literals are split because a hex escape takes in every hex digit after it, and
            // the c that follows is one.
            std::printf("Q7-UVAL: Fl\x84" "chenlast auf Fl\x84" "che %d in LF %d ohne Fl\x84"
                        "che verworfen\n",
                        v[0], Einw_Number_Of_Id(1, v[1]));
            continue;
        }
        Area_Load* l = New_Area_Load();
        l->loadcase = v[1];
        l->type = v[2];
        l->constant = v[3];
        for (int p = 0; p < 3; ++p) {
            l->point[p] = v[4 + p];
            l->q1[p] = q[p];
            l->q2[p] = q[3 + p];
            l->q3[p] = q[6 + p];
        }
        l->unit_weight = w[0];
        l->t0 = w[1];
        l->dt = w[2];
        l->area = area;
        // Computed anew, as the problem class may have cleared values since the mask was written.
        l->mask = Area_Load_Content_Mask(l);
    }
    if (dropped) {
        // Brings the console lines out before the box that refers to them.
        std::fflush(stdout);
        char text[80];
        Init_Message();
        Set_Message_Title("Warnung");
        std::snprintf(text, sizeof text, "%d Fl\x84" "chenlast(en) beziehen sich auf", dropped);
        Fill_Message(text);
        Fill_Message("keine vorhandene Fl\x84" "che und werden verworfen!");
        Fill_Message("(Weitere Informationen siehe QRN-Konsole)");
        Draw_Message();
    }
    return 1;
}

int Dropped_Area_Loads(void) {
    return dropped;
}

// ---- The calculation input ----

void Write_Area_Load_Input(FILE* file, int key) {
    if (!file) return;
    // Pass 1: the loads of whole positions, then the beams' special loads.
    for (const Area_Load* l = head; l; l = l->next) {
        if (l->loadcase != key || !l->area || l->area->kind != Area_Position) continue;
        const int n = Get_Area_Number(l->area);
        // Codes in this input: 3 self weight, 4 to 6 the components, 7 t0, 8 dt. A unit weight of
        // 0 or less writes no line.
        if (l->unit_weight > 0) std::fprintf(file, "%5d%5d %9.2f\n", n, 3, Self_Weight_Value(l));
        // Here all three components are written once one is set: a type W load (0, 0, -5) gives
        // code 4 with 0.00, 5 with 0.00 and 6 with -5.00. If a support point is missing, a varying
        // load loses its ordinates, but weight and temperatures are still written.
        if (l->constant && Any_Nonzero(l->q1, 3)) {
            double v[3] = {l->q1[0], l->q1[1], l->q1[2]};
            Transform_Area_Load_Vector(l, v);
            for (int c = 0; c < 3; ++c)
                std::fprintf(file, "%5d%5d %9.2f\n", n, 4 + c, v[c]);
        } else if (!l->constant && Has_Ordinates(l) && Support_Points_Exist(l)) {
            double w[3][3];
            Resolved_Triples(l, w);
            int r[3];
            // The input wants running numbers, while the record holds external ones. The lookup
            // cannot fail here, as the branch has checked all three points.
            for (int p = 0; p < 3; ++p)
                r[p] = Get_Point_Running_Number(Support_Point(l->point[p]));
            for (int c = 0; c < 3; ++c)
                std::fprintf(file, "%5d%5d %9.2f%5d %9.2f%5d %9.2f%5d\n", n, 4 + c, w[0][c], r[0],
                             w[1][c], r[1], w[2][c], r[2]);
        }
        if (Nonzero(l->t0)) std::fprintf(file, "%5d%5d %9.2f\n", n, 7, l->t0);
        if (Nonzero(l->dt)) std::fprintf(file, "%5d%5d %9.2f\n", n, 8, l->dt);
    }
    // The beam loads belong to the same block, so they precede its closing 0.
    Write_Beam_Element_Loads(file, key);
    std::fputs("0\n", file);
    // Pass 2: reinforcements, load areas and openings as groups of their boundary nodes.
    for (const Area_Load* l = head; l; l = l->next) {
        // The reverse of the first pass's test on the kind, so a load that has an area is handled
        // in exactly one pass.
        if (l->loadcase != key || !l->area || l->area->kind == Area_Position) continue;
        const Model_Area* a = l->area;
        // Writes a whole group for one code, repeating the same value at each boundary node.
        auto simple = [&](int code, double value) {
            Write_Group(file, a, [&](int node) {
                std::fprintf(file, "%5d%10d%10d%5d %9.2f\n", node, 0, 0, code, value);
            });
        };
        if (l->unit_weight > 0) simple(3, Self_Weight_Value(l));
        if (l->constant && Any_Nonzero(l->q1, 3)) {
            double v[3] = {l->q1[0], l->q1[1], l->q1[2]};
            Transform_Area_Load_Vector(l, v);
            for (int c = 0; c < 3; ++c)
                if (Nonzero(v[c])) simple(4 + c, v[c]);
        } else if (!l->constant && Has_Ordinates(l) && Support_Points_Exist(l)) {
            double w[3][3];
            Resolved_Triples(l, w);
            int r[3];
            for (int p = 0; p < 3; ++p)
                r[p] = Get_Point_Running_Number(Support_Point(l->point[p]));
            for (int c = 0; c < 3; ++c) {
                // Left out only when zero at all three points; with 0, 0 and 5 the group is
                // needed.
                if (!Nonzero(w[0][c]) && !Nonzero(w[1][c]) && !Nonzero(w[2][c])) continue;
                Write_Group(file, a, [&](int node) {
                    std::fprintf(file, "%5d%10d%10d%5d %9.2f%5d %9.2f%5d %9.2f%5d\n", node, 0, 0,
                                 4 + c, w[0][c], r[0], w[1][c], r[1], w[2][c], r[2]);
                });
            }
        }
        if (Nonzero(l->t0)) simple(7, l->t0);
        if (Nonzero(l->dt)) simple(8, l->dt);
    }
    // A 0 closes each group, so the end of all groups needs a different mark.
    std::fputs("-1\n", file);
}

