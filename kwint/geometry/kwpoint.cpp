#include "kwint/geometry/kwpoint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/app/kwwheelkeep.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinks.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwpload.h"
#include "kwint/modelling/kwctrlpt.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/modelling/kwrenumber.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/kwpsupport.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemowin/ui.h"

namespace {

Model_Point* head = nullptr;
int max_point_held = 0;       // the hold of the maximum number is on
int held_point_maximum = -1; // counted once while held
Model_Point* tail = nullptr;
int count = 0;
int pick_kind = 0;
Model_Point* cursor = nullptr;
double bounding_box[6] = {0, 0, 0, 0, 0, 0};

Point_Number_Renumber_Fct number_lists[Point_Number_List_Count] = {
    Renumber_Area_Load_Points, Update_Material_Point_Refs, Renumber_Control_Point_Nodes,
    Renumber_Vehicle_Points, Renumber_Point_Detail_Points};

// The layer a new point goes to: the current one, in the frame classes always the system.
int New_Point_Layer() {
    const int cls = Problem_Class();
    if (cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale) return 0;
    return Chooser().load_image_key;
}

int Current_Layer() {
    return Chooser().load_image_key;
}

void Append(Model_Point* p) {
    List_Append(head, tail, p);
    ++count;
}

void Unlink(Model_Point* p) {
    List_Unlink(head, tail, p);
    --count;
}

void Relink(const std::vector<Model_Point*>& order) {
    List_Relink(head, tail, order);
}

std::vector<Model_Point*> All_Points() {
    std::vector<Model_Point*> v;
    v.reserve(size_t(count));
    for (Model_Point* p = head; p; p = p->next)
        v.push_back(p);
    return v;
}

// Rank of every point along one axis, coordinates within 0.005 m equal.
std::vector<int> Axis_Ranks(const std::vector<Model_Point*>& pts, int axis) {
    std::vector<double> coord(pts.size());
    for (size_t i = 0; i < pts.size(); ++i)
        coord[i] = axis == 0 ? pts[i]->X : axis == 1 ? pts[i]->Y : pts[i]->Z;
    return Tolerance_Ranks(coord, 0.005);
}

void Refused_Step_Message() {
    Init_Message();
    Set_Message_Title("Punkte umnummerieren");
    Fill_Message("Die Schrittweite der Nummerierung muss");
    Fill_Message("mindestens 1 betragen; es wurde nichts umnummeriert.");
    Draw_Message();
}

} // namespace

// ---- Creation and deletion ----

void Init_Points(void) {
    head = tail = nullptr;
    count = 0;
    cursor = nullptr;
    delete new (std::nothrow) Model_Point();
    pick_kind = Register_Pick_Object_Kind(Handle_Point_Pick, offsetof(Model_Point, pick),
                                          offsetof(Model_Point, selection));
}

int Point_Pick_Kind(void) {
    return pick_kind;
}

Model_Point* Init_Point_Record(Model_Point* p) {
    if (!p) return p;
    Point_Generation* g = p->generation;
    Point_Support* s = p->support;
    *p = Model_Point();
    p->generation = g, p->support = s;
    p->layer = New_Point_Layer();
    std::memset(p->name, ' ', 20);
    p->name[20] = 0;
    return p;
}

Model_Point* New_Point(void) {
    Model_Point* p = new (std::nothrow) Model_Point();
    if (!p) Memory_Exhausted_Stop();
    p->generation = New_Point_Generation();
    p->support = New_Point_Support();
    if (!p->generation || !p->support) Memory_Exhausted_Stop();
    Init_Point_Record(p);
    Append(p);
    return p;
}

Model_Point* Create_Point(double X, double Y, double Z) {
    Model_Point* p = New_Point();
    p->number = Get_Max_Point_Ext_Number() + 1;
    if (max_point_held) held_point_maximum = std::max(held_point_maximum, p->number);
    p->X = X, p->Y = Y, p->Z = Z;
    if (View_Mode() == 2) {
        Global_To_Plane_Coords(X, Y, Z, &p->vx, &p->vy, &p->vz);
        World_To_Pixel(p->vx, p->vy, &p->px, &p->py);
        p->in_plane = 1;
    }
    return p;
}

Model_Point* Create_Plane_Point(double x, double y) {
    Model_Point* p = New_Point();
    p->number = Get_Max_Point_Ext_Number() + 1;
    if (max_point_held) held_point_maximum = std::max(held_point_maximum, p->number);
    p->vx = x, p->vy = y, p->vz = 0;
    World_To_Pixel(x, y, &p->px, &p->py);
    Plane_To_Global_Coords(x, y, 0, &p->X, &p->Y, &p->Z);
    p->in_view = 1;
    p->in_plane = 1;
    return p;
}

void Copy_Point_Values(Model_Point* d, const Model_Point* s) {
    if (!d || !s) return;
    d->number = s->number;
    d->px = s->px, d->py = s->py;
    d->layer = s->layer;
    d->X = s->X, d->Y = s->Y, d->Z = s->Z;
    d->vx = s->vx, d->vy = s->vy, d->vz = s->vz;
    d->flags = s->flags;
    std::memcpy(d->name, s->name, sizeof d->name);
}

void Delete_Point(Model_Point* p) {
    if (!p) return;
    if (p->selection) Deselect_Object(p->selection);
    p->selection = nullptr;
    if (p->pick) Remove_Pick_Object(p->pick);
    p->pick = nullptr;
    Free_Point_Generation(p->generation);
    Free_Point_Support(p->support);
    p->generation = nullptr, p->support = nullptr;
    Delete_Point_Loads_Of_Point(p);
    Delete_Displacements_Of_Point(p);
    if (p->tree_item) Remove_Model_Tree_Item(p->tree_item);
    if (cursor == p) cursor = p->prev;
    Unlink(p);
    delete p;
}

void Delete_All_Points(void) {
    while (tail)
        Delete_Point(tail);
    cursor = nullptr;
}

void Delete_Selected_Points(int redraw) {
    std::vector<Model_Point*> selected;
    const int layer = Current_Layer();
    for (Model_Point* p = head; p; p = p->next)
        if (p->selection && p->layer == layer) selected.push_back(p);
    for (Model_Point* p : selected) {
        if (p->line_count == 0)
            Delete_Point(p);
        else if (p->line_count == 2)
            Remove_Point_Joining_Lines(p);
    }
    if (redraw) {
        Update_Menu_Status();
        Redraw_View();
    }
}

void Remove_Point_Joining_Lines(Model_Point* p) {
    if (!p || p->line_count != 2) return;
    if (Is_Point_Support_Set(p->support) || Count_Point_Loads_Of_Point(p) > 0 ||
        Count_Displacements_Of_Point(p) > 0)
        return;
    if (!Merge_Lines_At_Point(p)) return;
    Delete_Point(p);
    if (View_Mode() != 2) {
        Setup_3D_Camera();
        Fit_View_Scale();
    }
    Redraw_View();
}

Model_Point* Delete_Last_Point(void) {
    Delete_Point(tail);
    return tail;
}

// ---- Lookups and getters ----

int Count_Points(void) {
    return count;
}

int Count_Selected_Points(void) {
    int n = 0;
    for (const Model_Point* p = head; p; p = p->next)
        if (p->selection) ++n;
    return n;
}

Model_Point* First_Point(void) {
    return head;
}

Model_Point* Find_Point_By_Number(int running) {
    for (Model_Point* p = head; p; p = p->next)
        if (p->running == running) return p;
    return nullptr;
}

Model_Point* Find_Point_By_Ext_Number(int number) {
    for (Model_Point* p = head; p; p = p->next)
        if (p->number == number) return p;
    return nullptr;
}

void Hold_Max_Point_Ext_Number(int on) {
    max_point_held = on ? 1 : 0;
    held_point_maximum = -1;
}

void Note_Point_Ext_Number(int number) {
    if (max_point_held && held_point_maximum >= 0)
        held_point_maximum = std::max(held_point_maximum, number);
}

int Get_Max_Point_Ext_Number(void) {
    if (max_point_held && held_point_maximum >= 0) return held_point_maximum;
    int n = 0;
    for (const Model_Point* p = head; p; p = p->next)
        n = std::max(n, p->number);
    if (max_point_held) held_point_maximum = n;
    return n;
}

Model_Point* Get_Point_By_Index(int n) {
    if (n < 0) return nullptr;
    Model_Point* p = head;
    for (int i = 0; p && i < n; ++i)
        p = p->next;
    return p;
}

int Is_Point_In_List(const Model_Point* point) {
    for (const Model_Point* p = head; p; p = p->next)
        if (p == point) return 1;
    return 0;
}

Model_Point* Find_System_Point_At(double X, double Y, double Z) {
    const double tol = Globals().cleanup_snap * 0.01;
    for (Model_Point* p = head; p; p = p->next) {
        if (p->layer != 0) continue;
        const double dx = p->X - X, dy = p->Y - Y, dz = p->Z - Z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) <= tol) return p;
    }
    return nullptr;
}

int Get_Point_Running_Number(const Model_Point* p) {
    return p ? p->running : 0;
}
int Get_Point_Ext_Number(const Model_Point* p) {
    return p ? p->number : 0;
}

int Get_Point_Support_Matrix(const Model_Point* p, double rows[3][3]) {
    const Point_Support* support = p ? p->support : nullptr;
    double t[3];
    Calc_Node_System_Axes(support, rows[0], rows[1], t);
    const double* r = rows[0];
    const double* s = rows[1];
    rows[2][0] = r[1] * s[2] - r[2] * s[1];
    rows[2][1] = r[2] * s[0] - r[0] * s[2];
    rows[2][2] = r[0] * s[1] - r[1] * s[0];
    return Is_Node_System_Turned(support) ? 1 : 0;
}
void Set_Point_Ext_Number(Model_Point* p, int number) {
    if (p) p->number = number;
}
void Get_Point_Coords(const Model_Point* p, double* X, double* Y, double* Z) {
    *X = p ? p->X : 0, *Y = p ? p->Y : 0, *Z = p ? p->Z : 0;
}
void Get_Point_View_Coords(const Model_Point* p, double* x, double* y, double* z) {
    *x = p ? p->vx : 0, *y = p ? p->vy : 0, *z = p ? p->vz : 0;
}
void Get_Point_Pixel(const Model_Point* p, int* x, int* y) {
    *x = p ? p->px : 0, *y = p ? p->py : 0;
}
int Get_Point_Load_Case(const Model_Point* p) {
    return p ? p->layer : 0;
}
void Set_Point_Layer(Model_Point* p, int layer) {
    if (p) p->layer = layer;
}
const char* Get_Point_Name(const Model_Point* p) {
    return p ? p->name : nullptr;
}
int Is_Point_In_Active_Plane(const Model_Point* p) {
    return p ? p->in_plane : 0;
}
int Is_Point_Shown(const Model_Point* p) {
    return p ? p->in_view : 0;
}
int Get_Point_Line_Count(const Model_Point* p) {
    return p ? p->line_count : 1;
}
int Get_Point_Lock_Count(const Model_Point* p) {
    return p ? p->lock_count : 1;
}
void Add_Point_Line_Count(Model_Point* p, int delta) {
    if (p) p->line_count += delta;
}
void Add_Point_Lock_Count(Model_Point* p, int delta) {
    if (p) p->lock_count += delta;
}
void Reset_Point_Link_Counts(void) {
    for (Model_Point* p = head; p; p = p->next)
        p->line_count = p->lock_count = 0;
}
int Is_Point_Movable(const Model_Point* p) {
    return p && p->lock_count == 0 ? 1 : 0;
}
int Get_Point_Work_Counter(const Model_Point* p) {
    return p ? p->work : -1;
}
void Add_Point_Work_Counter(Model_Point* p, int delta) {
    if (p) p->work += delta;
}
void Set_All_Point_Work_Counters(int value) {
    for (Model_Point* p = head; p; p = p->next)
        p->work = value;
}

void Get_Point_Springs(const Model_Point* p, double v[6]) {
    const Point_Support* s = p ? p->support : nullptr;
    v[0] = s ? s->disp_r : 0, v[1] = s ? s->disp_s : 0, v[2] = s ? s->disp_t : 0;
    v[3] = s ? s->rot_r : 0, v[4] = s ? s->rot_s : 0, v[5] = s ? s->rot_t : 0;
}

void Get_Point_Node_Angles(const Model_Point* p, double a[3]) {
    const Point_Support* s = p ? p->support : nullptr;
    a[0] = s ? s->angle_z : 0, a[1] = s ? s->angle_y : 0, a[2] = s ? s->angle_x : 0;
}

int Get_Point_Node_Axes(const Model_Point* p, double r[3], double s[3]) {
    const Point_Support* rec = p ? p->support : nullptr;
    double t[3];
    Calc_Node_System_Axes(rec, r, s, t);
    return Is_Node_System_Turned(rec);
}

void Set_Point_Mark(Model_Point* p) {
    if (p) p->load_mark = 1;
}
void Clear_Point_Marks(void) {
    for (Model_Point* p = head; p; p = p->next)
        p->load_mark = 0;
}

Model_Point* Get_Next_Point_Filtered(int continue_walk, int mask) {
    Model_Point* p = continue_walk ? (cursor ? cursor->next : nullptr) : head;
    for (; p; p = p->next) {
        if ((mask & 1) && !p->in_plane) continue;
        if ((mask & 2) && !(p->relation > 0)) continue;
        if ((mask & 4) && p->in_plane) continue;
        if ((mask & 8) && !(p->relation <= 0)) continue;
        if ((mask & 16) && p->role == 0) continue;
        break;
    }
    cursor = p;
    return p;
}

// ---- Marks ----

void Clear_Point_Position_Flags(int also_role) {
    for (Model_Point* p = head; p; p = p->next) {
        p->relation = 0;
        if (also_role) p->role = 0;
    }
}
void Clear_Point_Position_Relation(Model_Point* p) {
    if (p) p->relation = 0;
}
void Mark_Point_Inside_Position(Model_Point* p) {
    if (p) p->relation = -1;
}
void Mark_Point_On_Boundary(Model_Point* p) {
    if (p) p->relation = 1, p->role = 2;
}
void Mark_Point_Used(Model_Point* p) {
    if (p && p->role == 0) p->role = 1;
}
void Classify_Fix_Point(Model_Point* p) {
    if (!p || p->layer != 0 || p->role != 0) return;
    if (Is_Point_Support_Set(p->support) || (p->generation && p->generation->fix_point))
        p->role = 1;
}
void Mark_Candidate_Points(int only_selected) {
    const int layer = Current_Layer();
    for (Model_Point* p = head; p; p = p->next) {
        p->role = 0;
        if (p->layer != layer && p->layer != 0) continue;
        if (View_Mode() == 2 && !p->in_plane) continue;
        if (only_selected == 1 && !p->selection) continue;
        p->role = 1;
    }
}
int Is_Candidate_Point(const Model_Point* p) {
    return p ? p->role : 0;
}

// ---- Plane bookkeeping ----

int Mark_Points_In_Plane(double a, double b, double c, double d, double tolerance) {
    int n = 0;
    for (Model_Point* p = head; p; p = p->next)
        if (std::fabs(a * p->X + b * p->Y + c * p->Z - d) <= tolerance) {
            p->in_plane = 1;
            ++n;
        }
    return n;
}
void Clear_Points_Plane_Flags(void) {
    for (Model_Point* p = head; p; p = p->next)
        p->in_plane = 0;
}
void Global_To_Plane_Points(void) {
    for (Model_Point* p = head; p; p = p->next)
        if (p->in_plane) Global_To_Plane_Coords(p->X, p->Y, p->Z, &p->vx, &p->vy, &p->vz);
}
void Plane_Points_To_Global(void) {
    for (Model_Point* p = head; p; p = p->next)
        if (p->in_plane) Plane_To_Global_Coords(p->vx, p->vy, p->vz, &p->X, &p->Y, &p->Z);
}
void Shift_Plane_Points(double dx, double dy) {
    for (Model_Point* p = head; p; p = p->next)
        if (p->in_plane) p->vx += dx, p->vy += dy;
}
void Set_Point_Coords(Model_Point* p, double X, double Y, double Z) {
    if (!p) return;
    p->X = X, p->Y = Y, p->Z = Z;
    if (View_Mode() == 2) {
        if (!p->in_plane) return;
        Global_To_Plane_Coords(X, Y, Z, &p->vx, &p->vy, &p->vz);
    } else {
        Project_Model_Point(X, Y, Z, &p->vx, &p->vy, &p->vz);
    }
    World_To_Pixel(p->vx, p->vy, &p->px, &p->py);
}

// ---- Extents ----

void Get_Points_Extent(int lines_only, double* x0, double* x1, double* y0, double* y1, double* z0,
                       double* z1) {
    bool any = false;
    const bool plane = View_Mode() == 2;
    double e[6] = {0, 0, 0, 0, 0, 0};
    for (const Model_Point* p = head; p; p = p->next) {
        if (!(p->flags & 0x10000)) continue;
        if (plane && !p->in_plane) continue;
        if (lines_only && p->line_count <= 0) continue;
        if (!any) {
            e[0] = e[1] = p->vx, e[2] = e[3] = p->vy, e[4] = e[5] = p->vz;
            any = true;
        }
        e[0] = std::min(e[0], p->vx), e[1] = std::max(e[1], p->vx);
        e[2] = std::min(e[2], p->vy), e[3] = std::max(e[3], p->vy);
        e[4] = std::min(e[4], p->vz), e[5] = std::max(e[5], p->vz);
    }
    *x0 = e[0], *x1 = e[1], *y0 = e[2], *y1 = e[3], *z0 = e[4], *z1 = e[5];
}

void Calc_Points_Bounding_Box(double box[6]) {
    double e[6] = {0, 0, 0, 0, 0, 0};
    bool any = false;
    for (const Model_Point* p = head; p; p = p->next) {
        if (!any) {
            e[0] = e[1] = p->X, e[2] = e[3] = p->Y, e[4] = e[5] = p->Z;
            any = true;
        }
        e[0] = std::min(e[0], p->X), e[1] = std::max(e[1], p->X);
        e[2] = std::min(e[2], p->Y), e[3] = std::max(e[3], p->Y);
        e[4] = std::min(e[4], p->Z), e[5] = std::max(e[5], p->Z);
    }
    for (int k = 0; k < 6; ++k)
        box[k] = bounding_box[k] = e[k];
}

void Project_All_Points(void) {
    if (View_Mode() == 2) return;
    for (Model_Point* p = head; p; p = p->next) {
        Project_Model_Point(p->X, p->Y, p->Z, &p->vx, &p->vy, &p->vz);
        World_To_Pixel(p->vx, p->vy, &p->px, &p->py);
    }
}

// ---- Numbering ----

void Renumber_Points(void) {
    int n = 0;
    for (Model_Point* p = head; p; p = p->next)
        p->running = ++n;
}

void Sort_Points_By_Number(void) {
    std::vector<Model_Point*> v = All_Points();
    std::stable_sort(v.begin(), v.end(), [](const Model_Point* a, const Model_Point* b) {
        return a->number < b->number;
    });
    Relink(v);
}

Point_Number_Renumber_Fct* Point_Number_Lists(void) {
    return number_lists;
}

int Sort_And_Renumber_Points(const int axis[3], const int descending[3], double start,
                             double step) {
    // A step below 1 would give every point the same number (the integer part of n + step).
    if (!(step >= 1.0)) {
        Refused_Step_Message();
        return 0;
    }
    std::vector<Model_Point*> v = All_Points();
    const size_t n = v.size();
    std::vector<int> rank[3];
    for (int k = 0; k < 3; ++k)
        rank[k] = Axis_Ranks(v, axis[k] < 0 || axis[k] > 2 ? 0 : axis[k]);
    std::vector<int> layer(n);
    for (size_t i = 0; i < n; ++i)
        layer[i] = v[i]->layer;
    const int flags[3] = {descending[0], descending[1], descending[2]};
    const std::vector<size_t> order = Ranked_Order(layer, rank, flags);
    const std::vector<int> numbers = Location_Numbers(start, step, n);
    std::vector<Model_Point*> sorted(n);
    for (size_t i = 0; i < n; ++i) {
        Model_Point* p = sorted[i] = v[order[i]];
        for (Point_Number_Renumber_Fct f : number_lists)
            if (f) f(p->number, numbers[i], 0);
        p->number = numbers[i];
    }
    for (Point_Number_Renumber_Fct f : number_lists)
        if (f) f(0, 0, 1);
    Relink(sorted);
    Update_Line_Point_Numbers();
    return 1;
}

// ---- Load-case layers ----

Model_Point* Find_Point_At_Same_Position(const Model_Point* point, int layer) {
    if (!point) return nullptr;
    const int mode = View_Mode();
    if (mode == 1) return nullptr;
    for (Model_Point* p = head; p; p = p->next) {
        if (p == point || p->layer != layer) continue;
        if (mode == 2) {
            const double dx = p->vx - point->vx, dy = p->vy - point->vy;
            if (std::sqrt(dx * dx + dy * dy) < 0.005) return p;
        } else {
            const double dx = p->X - point->X, dy = p->Y - point->Y, dz = p->Z - point->Z;
            if (std::sqrt(dx * dx + dy * dy + dz * dz) < 0.005) return p;
        }
    }
    return nullptr;
}

Model_Point* Get_Point_Copy_For_Load_Case(Model_Point* point, int source, int target) {
    if (!point) return nullptr;
    if (point->layer == 0) return point;
    if (point->layer != source) return nullptr;
    if (point->copy) return point->copy;
    Model_Point* c = Find_Point_At_Same_Position(point, target);
    if (!c) {
        c = New_Point();
        Copy_Point_Values(c, point);
        c->number = Get_Max_Point_Ext_Number() + 1;
        c->layer = target;
        c->in_plane = point->in_plane;
    }
    point->copy = c;
    return c;
}

void Clear_Point_Copy_Links(void) {
    for (Model_Point* p = head; p; p = p->next)
        p->copy = nullptr;
}

void Settle_Moved_Load_Points(void) {
    std::vector<Model_Point*> settled;
    for (Model_Point* p = head; p; p = p->next)
        if (p->copy && p->line_count == 0 && Count_Point_Loads_Of_Point(p) == 0 &&
            Count_Displacements_Of_Point(p) == 0)
            settled.push_back(p);
    for (Model_Point* p : settled) {
        Model_Point* c = p->copy;
        c->number = p->number;
        std::memcpy(c->name, p->name, sizeof c->name);
        Delete_Point(p);
    }
}

// ---- View ----

