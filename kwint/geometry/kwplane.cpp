/*
 * Keeps the model's planes in a doubly linked list and runs the visit to one of them. A visit
 * marks the points and lines lying in the plane, sets up its local axes, turns the points to plane
 * coordinates, runs the editing menu and turns the points back. Marking has to precede activation,
 * because it uses the plane's global equation. The axes, origin, raster and view settings of the
 * visit are shared state, loaded from the plane on entry and stored into it on leaving. The area
 * rebuild follows the same path without the menu, and the tree items mirror the list.
 */
#include "kwint/geometry/kwplane.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwlayout.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinks.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/loads/kwlloadpick.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemogrft/treeview.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/lineal.h"
#include "vemowin/ui.h"

namespace {

Model_Plane* head = nullptr;
Model_Plane* tail = nullptr;
// Kept in step by New_Plane and Delete_Plane; Count_Planes walks the links instead of reading it.
int count = 0;
// Set during a visit or an area rebuild and null after it. It does not own the plane, so
// Delete_Plane clears it.
Model_Plane* active = nullptr;
// Plane to be entered again after the main sheet is rebuilt. While it is set, the next visit skips
// the camera flight and the pauses.
Model_Plane* remembered = nullptr;
Model_Plane* last_edited = nullptr;
// Axes of the plane activated last. They stay in force after active is cleared, so that the points
// can still be turned back to global coordinates.
Plane_Axes transform;
double active_origin_x = 0, active_origin_y = 0;
Plane_Raster_Settings raster;
Plane_View_Settings view;
TreeView* tree_view = nullptr;
TreeViewItem* tree_parent = nullptr;
int tree_kind = 0;

// The planes' tree items' records: kept here, as the tree is rebuilt without them.
std::vector<Tree_Item_Data*> item_data;

// A unit normal beyond this limit is within about 0.08 degrees of the vertical. There a and b are
// nearly zero and the divisions by their length in Axes_Of would lose their meaning.
constexpr double Horizontal = 0.999999;

// The tree that holds the planes' items is still the frame's: a rebuilt tree took them along.
bool Tree_Still_There() {
    // The stored pointers are only compared here, not followed, so the test also works when the
    // tree they named is gone.
    return tree_view && tree_parent && Model_Tree() == tree_view &&
           Model_Tree_Folder(tree_kind) == tree_parent;
}

// Frees the records and clears the planes' item pointers, but leaves the tree itself alone:
// callers first remove the items from a tree that is still there.
void Forget_Plane_Items() {
    for (Tree_Item_Data* d : item_data) {
        std::free(d->view.text);
        delete d;
    }
    item_data.clear();
    for (Model_Plane* p = head; p; p = p->next)
        p->tree_item = nullptr;
}

void Set_Name(Model_Plane* p, const char* text) {
    // Pads or cuts to exactly 21 characters, so a null text gives 21 blanks and comparisons with a
    // name must reckon with trailing blanks.
    std::snprintf(p->name, sizeof p->name, "%-21.21s", text ? text : "");
}

double Box_Diagonal() {
    double box[6];
    Calc_Points_Bounding_Box(box);
    const double dx = box[1] - box[0], dy = box[3] - box[2], dz = box[5] - box[4];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The model view is shown beside the panel in every layout but the widest.
bool Model_View_Visible() {
    return Window_Layout() < 3;
}

void Wait_Visit_Pause() {
    pxFlsh();
    plat::Script_Wait(400);
}

// Counterpart of Store_Plane_View_Into: a setting added to one must be added to the other, or its
// changes are lost between two visits. The plane's control_snap is the raster's template_snap.
void Load_Plane_View(const Model_Plane* p) {
    raster.x0 = p->grid_xc, raster.y0 = p->grid_yc;
    raster.dx = p->grid_dx, raster.dy = p->grid_dy;
    raster.shown = p->show_grid, raster.snap = p->grid_snap, raster.template_snap = p->control_snap;
    view.origin_x = p->origin_x, view.origin_y = p->origin_y;
    view.template_number = p->template_number, view.show_template = p->show_template;
    view.template_dx = p->template_dx, view.template_dy = p->template_dy;
    Set_View_Extents(p->xmin, p->ymin, p->xmax, p->ymax);
}

void Store_Plane_View_Into(Model_Plane* p) {
    if (!p) return;
    p->grid_xc = raster.x0, p->grid_yc = raster.y0;
    p->grid_dx = raster.dx, p->grid_dy = raster.dy;
    p->show_grid = raster.shown, p->grid_snap = raster.snap, p->control_snap = raster.template_snap;
    p->origin_x = view.origin_x, p->origin_y = view.origin_y;
    p->template_number = view.template_number, p->show_template = view.show_template;
    p->template_dx = view.template_dx, p->template_dy = view.template_dy;
    Get_View_Extents(&p->xmin, &p->ymin, &p->xmax, &p->ymax);
}

// The default range of a plane visit: the extents of the plane's points (the box -10 .. 10
// without any), grown by 0.05 (diagonal + 0.1, + 1 for a single point) on every side; stored
// when the plane has no range yet, and the plane's range widened to contain it.
void Derive_Default_Range(Model_Plane* p, int points_in_plane) {
    double x0 = -10, x1 = 10, y0 = -10, y1 = 10;
    if (points_in_plane > 0) {
        double z0, z1;
        Get_Points_Extent(0, &x0, &x1, &y0, &y1, &z0, &z1);
    }
    // Without points the diagonal is 28.28, so t is 28.38 and g is 1.42, giving -11.42 .. 11.42. A
    // single point at x = 2 has no diagonal: t is 1.1, g is 0.055 and the range 1.945 .. 2.055,
    // which is not empty.
    double t = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0)) + 0.1;
    if (points_in_plane == 1) t += 1.0;
    const double g = 0.05 * t;
    x0 -= g, x1 += g, y0 -= g, y1 += g;
    // Equal limits in either direction mean that no range is set yet. An existing range is never
    // narrowed here, so a wider one chosen earlier survives.
    if (p->xmin == p->xmax || p->ymin == p->ymax) {
        p->xmin = x0, p->xmax = x1, p->ymin = y0, p->ymax = y1;
    } else {
        if (x0 < p->xmin) p->xmin = x0;
        if (x1 > p->xmax) p->xmax = x1;
        if (y0 < p->ymin) p->ymin = y0;
        if (y1 > p->ymax) p->ymax = y1;
    }
}

// The axes of the plane by its sign (Calc_Plane_Axes and Activate_Plane share them).
void Axes_Of(Model_Plane* p, Plane_Axes* ax) {
    const double a = p->a, b = p->b, c = p->c, d = p->d;
    if (Is_Horizontal_Normal(c)) {
        p->sign = 1;
        *ax = Plane_Axes();
        ax->O[0] = ax->O[1] = 0;
        // With c near 1 or -1 the equation c z = d puts the plane at z = d or z = -d: for c = -1
        // and d = 3 the origin lies at z = -3.
        ax->O[2] = c > 0 ? d : -d;
        return;
    }
    // A sign still at 0 counts as positive here and is not stored; Activate_Plane is where it gets
    // decided from the camera.
    const double s = p->sign < 0 ? -1.0 : 1.0;
    const double L1 = std::sqrt(a * a + b * b);
    // u is horizontal in the plane and v points down its slope. For the normal (0, 1, 0) and sign
    // 1, u is (-1, 0, 0) and v is (0, 0, -1), which gives x = (1, 0, 0), y = (0, 0, 1) and z = (0,
    // -1, 0). The y axis thus always rises in global Z, and a negative sign turns x and z round.
    const double u[3] = {-b / L1, a / L1, 0};
    const double L2 =
        std::sqrt((a * c) * (a * c) + (b * c) * (b * c) + (a * a + b * b) * (a * a + b * b));
    const double v[3] = {a * c / L2, b * c / L2, -(a * a + b * b) / L2};
    const double n[3] = {a, b, c};
    double x[3], y[3], z[3];
    // x = s (v x n), y = n x u, z = x x y.
    x[0] = s * (v[1] * n[2] - v[2] * n[1]);
    x[1] = s * (v[2] * n[0] - v[0] * n[2]);
    x[2] = s * (v[0] * n[1] - v[1] * n[0]);
    y[0] = n[1] * u[2] - n[2] * u[1];
    y[1] = n[2] * u[0] - n[0] * u[2];
    y[2] = n[0] * u[1] - n[1] * u[0];
    z[0] = x[1] * y[2] - x[2] * y[1];
    z[1] = x[2] * y[0] - x[0] * y[2];
    z[2] = x[0] * y[1] - x[1] * y[0];
    // + 0.0 turns the negative zeros of the products into zeros, which the files print as such.
    for (int i = 0; i < 3; ++i) {
        ax->M[i][0] = x[i] + 0.0, ax->M[i][1] = y[i] + 0.0, ax->M[i][2] = z[i] + 0.0;
        ax->O[i] = d * n[i] + 0.0;
    }
}

} // namespace

// Leaves a plane with a range untouched. The count relies on the in_plane flags, so the points
// must already be marked for this very plane.
void Derive_Unset_Plane_Range(Model_Plane* p) {
    if (!p || (p->xmin != p->xmax && p->ymin != p->ymax)) return;
    int in_plane = 0;
    for (const Model_Point* q = First_Point(); q; q = q->next)
        if (q->in_plane) ++in_plane;
    Derive_Default_Range(p, in_plane);
}

// ---- The list ----

Model_Plane* New_Plane(void) {
    Model_Plane* p = new (std::nothrow) Model_Plane();
    if (!p) Memory_Exhausted_Stop();
    char name[32];
    std::snprintf(name, sizeof name, "Ebene %d", count + 1);
    Set_Name(p, name);
    // The option is held in hundredths: a value of 2 gives a snap distance of 0.02.
    p->snap = Globals().new_plane_snap * 0.01;
    p->hatch.colour = Nearest_Color_Index(192, 199, 160);
    const double spacing = Globals().size_preset == 2 ? 0.05 : 0.25;
    p->hatch.spacing_x = p->hatch.spacing_y = spacing;
    List_Append(head, tail, p);
    ++count;
    return p;
}

// Acts on an empty list only. The plate gets the horizontal plane with normal (0, 0, 1), the other
// three classes the vertical one with normal (0, 1, 0), all through the global origin; any further
// class gets none.
void Create_Default_Plane(void) {
    if (head) return;
    const char* name = nullptr;
    double a = 0, b = 1, c = 0;
    switch (Problem_Class()) {
    case Class_Platte:
        name = "Plattenebene", b = 0, c = 1;
        break;
    case Class_Scheibe:
        name = "Scheibenebene";
        break;
    case Class_Ebener_Rahmen:
        name = "Rahmenebene";
        break;
    case Class_Rotationsschale:
        name = "Schalenebene";
        break;
    default:
        return;
    }
    Model_Plane* p = New_Plane();
    Set_Name(p, name);
    p->a = a, p->b = b, p->c = c, p->d = 0;
    Rebuild_Plane_Tree_Items();
}

void Delete_Plane(Model_Plane* p) {
    if (!p) return;
    // The item leaves the tree before its record is freed. When the tree was rebuilt, the item
    // pointer is stale and must not be used.
    if (p->tree_item && Tree_Still_There()) removeTreeViewElement(tree_view, p->tree_item);
    for (auto it = item_data.begin(); it != item_data.end(); ++it)
        if ((*it)->owner == p) {
            std::free((*it)->view.text);
            delete *it;
            item_data.erase(it);
            break;
        }
    List_Unlink(head, tail, p);
    // Clearing these three keeps them from pointing at freed memory. Switch_To_Plane also depends
    // on it: a null active after the menu tells that an undo has lost the plane.
    if (active == p) active = nullptr;
    if (remembered == p) remembered = nullptr;
    if (last_edited == p) last_edited = nullptr;
    delete p;
    --count;
}

// Relinks the planes in place, so pointers to them stay valid. The array must hold each plane of
// the list exactly once; a length other than the count leaves the list unchanged.
void Set_Plane_Order(Model_Plane* const* planes, int n) {
    if (n != count || n <= 0) return;
    for (int k = 0; k < n; ++k) {
        planes[k]->prev = k ? planes[k - 1] : nullptr;
        planes[k]->next = k + 1 < n ? planes[k + 1] : nullptr;
    }
    head = planes[0], tail = planes[n - 1];
}

void Delete_All_Planes(void) {
    while (head)
        Delete_Plane(head);
    head = tail = nullptr;
    count = 0;
}

int Count_Planes(void) {
    int n = 0;
    for (const Model_Plane* p = head; p; p = p->next)
        ++n;
    return n;
}

// Counts from 0 and answers -1 for a plane outside the list; the plane-editing store adds 1 to it.
int Get_Plane_Index(const Model_Plane* plane) {
    int i = 0;
    for (const Model_Plane* p = head; p; p = p->next, ++i)
        if (p == plane) return i;
    return -1;
}

Model_Plane* Get_Plane_By_Index(int index) {
    if (index < 0) return nullptr;
    return Plane_At_Index(index);
}

// Answers null past the end, but the first plane for a negative index, since the loop then does
// not run. Get_Plane_By_Index answers null there too.
Model_Plane* Plane_At_Index(int index) {
    Model_Plane* p = head;
    for (int i = 0; p && i < index; ++i)
        p = p->next;
    return p;
}

const char* Get_Plane_Name_At(int index) {
    const Model_Plane* p = Get_Plane_By_Index(index);
    return p ? p->name : nullptr;
}

const char* Get_Plane_Name(const Model_Plane* plane) {
    return plane ? plane->name : "<unbekannt?>";
}

int Get_Plane_Hatch_Flag(const Model_Plane* plane) {
    return plane ? plane->hatch_flag : 0;
}

int Get_Plane_Params(const Model_Plane* p, int* sign, double* d, double* a, double* b, double* c,
                     double* snap) {
    if (!p) return 0;
    if (sign) *sign = p->sign;
    if (d) *d = p->d;
    if (a) *a = p->a;
    if (b) *b = p->b;
    if (c) *c = p->c;
    if (snap) *snap = p->snap;
    return 1;
}

void Get_Plane_Range(const Model_Plane* p, double* xmin, double* ymin, double* xmax, double* ymax) {
    if (!p) return;
    *xmin = p->xmin, *ymin = p->ymin, *xmax = p->xmax, *ymax = p->ymax;
}

int Get_Plane_Hatch_Colour(const Model_Plane* plane) {
    return plane ? plane->hatch.colour : 0;
}

void Set_Plane_Snap_Distance(Model_Plane* plane, double value) {
    if (plane) plane->snap = value;
}

double Get_Plane_Snap_Distance(const Model_Plane* plane) {
    return plane ? plane->snap : 0.0;
}

// The first match in list order wins. The distance is judged by each plane's own snap distance,
// the normal by a fixed 0.0005 per component. Normals are compared with their direction: (0, 1, 0)
// at 3 does not find (0, -1, 0) at -3, although both describe the same plane.
Model_Plane* Find_Plane(double a, double b, double c, double d) {
    for (Model_Plane* p = head; p; p = p->next)
        if (std::fabs(d - p->d) <= p->snap && std::fabs(a - p->a) <= 0.0005 &&
            std::fabs(b - p->b) <= 0.0005 && std::fabs(c - p->c) <= 0.0005)
            return p;
    return nullptr;
}

// Kinds run from 1 to 4 and are stored from index 0. Neither counter falls below zero.
void Decrement_Plane_Area_Count(Model_Plane* plane, int kind) {
    if (!plane || kind < 1 || kind > 4) return;
    if (plane->kind_count[kind - 1] > 0) --plane->kind_count[kind - 1];
    if (plane->area_count > 0) --plane->area_count;
}

// ---- Local systems ----

int Is_Horizontal_Normal(double c) {
    return std::fabs(c) > Horizontal ? 1 : 0;
}

void Calc_Plane_Axes(Model_Plane* plane, Plane_Axes* axes) {
    if (!axes) return;
    if (!plane) {
        *axes = Plane_Axes();
        return;
    }
    Axes_Of(plane, axes);
}

void Transform_From_Plane_Axes(const Plane_Axes* ax, double x, double y, double z, double* X,
                               double* Y, double* Z) {
    double out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = ax->O[i] + ax->M[i][0] * x + ax->M[i][1] * y + ax->M[i][2] * z;
    *X = out[0], *Y = out[1], *Z = out[2];
}

// Inverse of Transform_From_Plane_Axes: it subtracts the origin first, then multiplies by the
// transposed matrix, which is the inverse only because the axes are perpendicular unit vectors.
void Point_To_Plane_Axes(const Plane_Axes* ax, double X, double Y, double Z, double* x, double* y,
                         double* z) {
    const double g[3] = {X - ax->O[0], Y - ax->O[1], Z - ax->O[2]};
    double out[3];
    for (int k = 0; k < 3; ++k)
        out[k] = ax->M[0][k] * g[0] + ax->M[1][k] * g[1] + ax->M[2][k] * g[2];
    *x = out[0], *y = out[1], *z = out[2];
}

// Expects the points in global coordinates and leaves them in plane coordinates, so a call must be
// paired with Plane_Points_To_Global before another plane is marked or activated.
void Activate_Plane(Model_Plane* p, int animate) {
    if (!p) return;
    const double D = Box_Diagonal();
    const bool move = animate && Model_View_Visible();
    Camera_State& cam = Camera();
    if (Is_Horizontal_Normal(p->c)) {
        p->sign = 1;
        if (move) {
            const double g = 3.0 * (D + 1.0);
            const double* T = cam.T;
            Animate_Camera_Move(10, T[0], T[1] + g, cam.E[2], 0);
            Animate_Camera_Move(10, T[0], T[1] + 0.001 * g, T[2] - g, 0);
            Redraw_View();
            Wait_Visit_Pause();
        }
    } else {
        if (p->sign == 0) {
            const double* E = cam.E;
            // The side on which the camera's eye stands is chosen once and then kept, so the local
            // axes do not flip on later visits. With normal (0, 1, 0), d = 2 and the eye at y = -8
            // the sign becomes -1.
            p->sign = p->a * E[0] + p->b * E[1] + p->c * E[2] >= p->d ? 1 : -1;
        }
        if (move) {
            // For a diagonal of 9 the eye flies to 25 from the target on the side of the sign,
            // then jumps to 1250, from where the perspective is almost parallel.
            const double g = 2.5 * (D + 1.0) * p->sign;
            const double* T = cam.T;
            Animate_Camera_Move(14, T[0] + g * p->a, T[1] + g * p->b, T[2] + g * p->c, 1);
            Animate_Camera_Move(1, T[0] + 50 * g * p->a, T[1] + 50 * g * p->b, T[2] + 50 * g * p->c,
                                0);
            Redraw_View();
            Wait_Visit_Pause();
        }
    }
    // The axes and the origin must be in place before the points are converted with them.
    Axes_Of(p, &transform);
    active_origin_x = p->origin_x, active_origin_y = p->origin_y;
    Global_To_Plane_Points();
}

void Plane_To_Global_Coords(double x, double y, double z, double* X, double* Y, double* Z) {
    // The active origin is an offset within the plane: with origin (5, 2) the point (1, 1) lies at
    // (6, 3) on the plane's axes. Global_To_Plane_Coords subtracts it last, in the reverse order.
    Transform_From_Plane_Axes(&transform, x + active_origin_x, y + active_origin_y, z, X, Y, Z);
}

void Global_To_Plane_Coords(double X, double Y, double Z, double* x, double* y, double* z) {
    Point_To_Plane_Axes(&transform, X, Y, Z, x, y, z);
    *x -= active_origin_x, *y -= active_origin_y;
}

void Set_Active_Plane_Origin(double x, double y) {
    active_origin_x = x, active_origin_y = y;
}

void Get_Active_Plane_Axes(Plane_Axes* axes) {
    if (axes) *axes = transform;
}

// ---- Plane editing ----

Model_Plane* Active_Plane(void) {
    return active;
}
Model_Plane* Remembered_Plane(void) {
    return remembered;
}
void Set_Remembered_Plane(Model_Plane* plane) {
    remembered = plane;
}

Plane_Raster_Settings& Plane_Raster(void) {
    return raster;
}

void Draw_Plane_Ruler(void) {
    if (View_Mode() == 2) Draw_Lineal();
}

Plane_View_Settings& Plane_View(void) {
    return view;
}

void Store_Plane_View_State(void) {
    Store_Plane_View_Into(active);
}

void Switch_To_Plane(Model_Plane* p) {
    if (!p) return;
    // 1, 2.
    Clear_Points_Plane_Flags();
    Clear_Lines_Plane_Flags();
    Deselect_All();
    // The number of points found decides later how the default range is formed.
    const int k = Mark_Points_In_Plane(p->a, p->b, p->c, p->d, p->snap);
    Mark_Lines_In_Plane(p->sign, p->a, p->b, p->c, p->d);
    // 3.
    Save_Camera();
    Set_View_Mode(1);
    if (Model_View_Visible()) {
        Fit_View_Scale();
        Redraw_View();
        if (!remembered) Wait_Visit_Pause();
    }
    // 4, 5.
    Activate_Plane(p, remembered ? 0 : 1);
    Set_View_Mode(2);
    // Comes after the activation, when the points have plane coordinates, and before the view is
    // loaded, so that a first visit already starts with a usable range.
    Derive_Default_Range(p, k);
    Load_Plane_View(p);
    // 6. The plane-editing store knows the plane: its view window, and its normal and distance
    // by which an undo finds it again.
    active = p;
    Plane_Mode_Store& store = Plane_Store();
    store.normal[0] = p->a, store.normal[1] = p->b, store.normal[2] = p->c, store.distance = p->d;
    store.x_min = p->xmin, store.y_min = p->ymin, store.x_max = p->xmax, store.y_max = p->ymax;
    store.number = Get_Plane_Index(p) + 1;
    Setup_Plane_Edit_Screen(p->name);
    // 7.
    Plane_Mode_Menu(p == last_edited ? 1 : 0);
    // An undo in plane editing replaces the model and frees the plane entered: the plane edited
    // from here on is the one the restored model holds (none when it has lost it).
    bool listed = false;
    // Only the address of p is compared, because the plane behind it may have been freed. From
    // here on p can be null, which the storing and the origin step below allow for.
    for (const Model_Plane* q = head; q && !listed; q = q->next)
        listed = q == p;
    if (!listed) p = active;
    last_edited = p;
    // 8. The loads selected as a whole in plane editing become selected per component.
    Set_View_Mode(0);
    Reselect_Line_Loads();
    Leave_Plane_Mode();
    Layout_Main_Window();
    // 9.
    // A resize or a tool-bar switch rebuilds the main sheet, which then enters P again.
    remembered =
        Exit_Requested() || Menu_Rebuild_Requested() || Resize_Requested() ? p : nullptr;
    // 10.
    Store_Plane_View_Into(p);
    // The origin is taken anew from the stored plane, as it may have changed during editing, and
    // must be set before the points are turned back.
    active = nullptr;
    if (p) active_origin_x = p->origin_x, active_origin_y = p->origin_y;
    // 11.
    Plane_Points_To_Global();
    Restore_Camera();
    Fit_View_Scale();
    // The 3D layout drew the model while its points were still in plane coordinates; drawn
    // again now that they are global and the camera is the saved one.
    if (Model_View_Visible()) Redraw_View();
    if (!remembered) Update_Menu_Status();
}

// Repeats the marking and activation of a visit without camera flight or menu. Setting active
// hands the restored plane to Switch_To_Plane, which picks it up when its menu returns.
void Reactivate_Plane_After_Undo(Model_Plane* p) {
    if (!p) return;
    Clear_Points_Plane_Flags();
    Clear_Lines_Plane_Flags();
    Mark_Points_In_Plane(p->a, p->b, p->c, p->d, p->snap);
    Mark_Lines_In_Plane(p->sign, p->a, p->b, p->c, p->d);
    Activate_Plane(p, 0);
    active = p;
}

void Rebuild_Plane_Area_Items(Model_Plane* p) {
    if (!p) return;
    Clear_Points_Plane_Flags();
    Clear_Lines_Plane_Flags();
    // A plane without points ends here, before any conversion, so there is nothing to turn back.
    if (Mark_Points_In_Plane(p->a, p->b, p->c, p->d, p->snap) == 0) return;
    Mark_Lines_In_Plane(p->sign, p->a, p->b, p->c, p->d);
    // The areas of the plane, which so find their plane, counted by kind.
    Mark_Areas_In_Plane();
    int* k = p->kind_count;
    p->area_count = Count_Areas_All_Kinds(&k[0], &k[1], &k[2], &k[3]);
    Activate_Plane(p, 0);
    Clear_Area_Mesh_Data();
    const int mode = View_Mode();
    Set_View_Mode(2);
    Update_All_Lines();
    Update_Area_Quantities();
    Set_View_Mode(mode);
    Build_Area_Item_List(nullptr);
    // The next plane of Rebuild_All_Plane_Area_Items is marked by its global equation, so the
    // points must be global again by then.
    Plane_Points_To_Global();
}

void Rebuild_All_Plane_Area_Items(void) {
    for (Model_Plane* p = head; p; p = p->next) {
        active = p;
        Rebuild_Plane_Area_Items(p);
    }
    active = nullptr;
}

// ---- Model tree ----

void Add_Plane_Tree_Items(int kind, TreeView* tree, TreeViewItem* parent) {
    if (Tree_Still_There()) removeTreeViewChildren(tree_view, tree_parent);
    Forget_Plane_Items();
    tree_view = tree, tree_parent = parent, tree_kind = kind;
    if (!tree || !parent) return;
    for (Model_Plane* p = head; p; p = p->next) {
        char label[17];
        std::snprintf(label, sizeof label, "%.16s", p->name);
        Tree_Item_Data* d = Make_Tree_Item_Data(label, 0, kind, p);
        if (!d) continue;
        p->tree_item = addTreeViewItem(tree, parent, &d->view);
        // A record is kept only when its item was really added; otherwise it is freed at once and
        // the plane stays without an item.
        if (p->tree_item) {
            item_data.push_back(d);
        } else {
            std::free(d->view.text);
            delete d;
        }
    }
}

// Outside view mode 0 the items are removed and not built again.
void Rebuild_Plane_Tree_Items(void) {
    if (Tree_Still_There()) removeTreeViewChildren(tree_view, tree_parent);
    Forget_Plane_Items();
    if (View_Mode() == 0) Add_Plane_Tree_Items(tree_kind, tree_view, tree_parent);
}

void Switch_To_Plane_Of_Tree_Item(TreeViewItem* item) {
    // Planes without an item hold null, so a null item must not match. The loop has to end after
    // the visit, since an undo in it may have replaced the list being walked.
    for (Model_Plane* p = head; p; p = p->next)
        if (p->tree_item == item && item) {
            Push_Viewport(2);
            Switch_To_Plane(p);
            Pop_Viewport();
            return;
        }
}
