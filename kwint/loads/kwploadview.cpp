/*
 * Turns point loads into on-screen symbols and makes them selectable. Calc_Point_Load_Geometry
 * derives model, view and pixel coordinates from a load's values; drawing, hit testing, redraw
 * boxes, print output and extents then read those stored coordinates, so it has to run first. In
 * the spatial view the symbols go through a depth-sorted queue with one callback per component,
 * while plane mode draws them directly, as arrows or as an icon. Selection is kept per component
 * in each load, and a shared counter, the tree flags and a pending redraw area follow it.
 */
#include "kwint/loads/kwploadview.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <unordered_set>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/loads/kwloadcount.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwploadsheet.h"
#include "vemogrft/widgets.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

// Gap in model units between the loaded point and the tip of the arrow, so that the tip does not
// cover the point.
constexpr double Symbol_Offset = 0.03;
constexpr double Arc_Factor = 0.6;
constexpr int Min_Arc_Radius = 10;
constexpr double Head_Test = 3.0;
// Limits in pixels for the drawn length of an arrow. They act on the pixel end point only; the
// view coordinates keep the true scaled length.
constexpr int Min_Arrow = 22, Max_Arrow = 220;
constexpr double Pick_Distance = 3.0;
// Ten points on a circle, 30 degrees apart, running from 45 degrees through -75 to 135. The nine
// steps cover 270 degrees and leave a gap of 90 degrees centred on the positive Z direction.
// Arc_Sin must keep the same order, and the first and last points are where the arrow head can
// sit.
const double Arc_Cos[10] = {0.7071,  0.9659,  0.9659,  0.7071,  0.2588,
                            -0.2588, -0.7071, -0.9659, -0.9659, -0.7071};
const double Arc_Sin[10] = {0.7071,  0.2588,  -0.2588, -0.7071, -0.9659,
                            -0.9659, -0.7071, -0.2588, 0.2588,  0.7071};
// Offsets up to two pixels around the line. Drawing the line once per offset in the background
// colour clears a rim around the symbol.
const int Halo[16][2] = {{0, -2}, {1, -1},  {2, 0},  {1, 1},   {0, 2},   {-1, 1},
                         {-2, 0}, {-1, -1}, {1, -2}, {2, -1},  {2, 1},   {1, 2},
                         {-1, 2}, {-2, 1},  {-2, -1}, {-1, -2}};
// The line itself plus its four direct neighbours, which gives a shaft about three pixels thick
// inside the rim left by Halo.
const int Shaft[5][2] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
const char* const Axis_Global[3] = {"X", "Y", "Z"};
const char* const Axis_Local[3] = {"r", "s", "t"};

// Kind numbers, one per component; 0 in the first entry means that registration has not run yet.
int pick_kinds[6] = {0, 0, 0, 0, 0, 0};
int colour_selected = -1, colour_normal = -1, colour_red = -1, colour_black = -1;
int icon_colours[2][5] = {};

// The two icons of 16 x 29 pixels in five colours: a post (black outline, grey faces, a white
// highlight) with an arrow in the fourth colour (red selected, blue not) pointing down at it.
constexpr int Icon_W = 16, Icon_H = 29, Icon_Bytes = 2;
// One bit mask per colour layer, 2 bytes for each row of 16 pixels, so 58 bytes per layer.
unsigned char icon_bits[5][Icon_H * Icon_Bytes] = {};
bool icons_built = false;

void Icon_Set(int layer, int x, int y) {
    // The leftmost pixel is the highest bit of its byte: x = 9 goes to the second byte of the row
    // with the mask 0x40.
    icon_bits[layer][y * Icon_Bytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
}

// Fills the masks once. Where layers overlap, the higher one wins, because Draw_Icon paints them
// in ascending order.
void Build_Icons() {
    if (icons_built) return;
    icons_built = true;
    // layer 0 black outline, 1 light grey, 2 dark grey, 3 the arrow colour, 4 white
    for (int y = 0; y < 17; ++y) { // the arrow: a shaft of 2 pixels and a head
        Icon_Set(3, 7, y), Icon_Set(3, 8, y);
    }
    // The head narrows by one pixel on both sides per row: 12 pixels (x 2 to 13) in row 17, 2
    // pixels (x 7 and 8) in row 22.
    for (int r = 0; r < 6; ++r)
        for (int x = 7 - (5 - r); x <= 8 + (5 - r); ++x)
            Icon_Set(3, x, 17 + r);
    for (int y = 23; y < 29; ++y) // the post under the tip
        for (int x = 2; x < 14; ++x) {
            // Each pixel of the post goes to exactly one layer: the border to black, the left part
            // up to x = 7 to light grey, the rest to dark grey.
            const bool edge = y == 23 || y == 28 || x == 2 || x == 13;
            Icon_Set(edge ? 0 : x < 8 ? 1 : 2, x, y);
        }
    // Two highlight pixels on the light grey face. They show because layer 4 is painted after
    // layer 1.
    Icon_Set(4, 4, 25), Icon_Set(4, 5, 25);
}

// Looks the colours up at the first drawing instead of at program start; colour_normal doubles as
// the mark that this has been done.
void Resolve_Colours() {
    if (colour_normal >= 0) return;
    Build_Icons();
    colour_selected = Nearest_RGB_Color(255, 90, 90);
    colour_normal = Nearest_RGB_Color(0, 0, 255);
    colour_red = Nearest_RGB_Color(255, 0, 0);
    colour_black = Nearest_RGB_Color(0, 0, 0);
    // The first index is the selection state and the second the icon layer; only layer 3, the
    // arrow, differs between the two rows.
    const int table[2][5][3] = {
        {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {255, 255, 255}},
        {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {255, 255, 255}}};
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 5; ++k)
            icon_colours[s][k] = Nearest_RGB_Color(table[s][k][0], table[s][k][1], table[s][k][2]);
}

void Draw_Icon(bool selected, int x, int y) {
    Resolve_Colours();
    for (int k = 0; k < 5; ++k) {
        const TreeViewImage image = {Icon_W, Icon_H, Icon_Bytes, icon_bits[k], -1};
        Draw_TreeViewImage(&image, x, y, icon_colours[selected ? 1 : 0][k]);
    }
}

// Tree parents.
TreeView* tree_view = nullptr;
TreeViewItem* tree_parent = nullptr;
// Kind, view and parent of the last tree fill are kept so that Rebuild_Point_Load_Tree_Items can
// repeat it without arguments.
int tree_kind = Tree_Point_Load;

// Generation of the draw queue to which the draw_node pointers belong. Once the queue has moved
// on, these pointers must no longer be followed.
int queued_generation = -1;

bool Frame_Class() {
    const int c = Problem_Class();
    return c == Class_Ebener_Rahmen || c == Class_Rotationsschale;
}
// Number of leading components drawn as straight arrows. In the frame classes these are the first
// three; their moment, component 4, is drawn as an arc and handled apart from this count.
int Components(void) {
    return Frame_Class() ? 3 : 6;
}
bool Loads_Shown() {
    return Chooser().load_image_key != 0 && Display().s[Disp_Show_Point_Loads] != 0;
}
bool Labels_On() {
    return Display().s[Disp_Ordinates_First + 0] != 0;
}
bool Plane_Mode() {
    return View_Mode() == 2;
}
// Plane mode of the plate classes: the load is selected as a whole through entry 0.
bool Whole_Load() {
    return Plane_Mode() && !Frame_Class();
}
// Tests that the load belongs to the chosen load case and has a point. Callers rely on the second
// part before they read p->point.
bool Current(const Point_Load* p) {
    return p->loadcase == Chooser().load_image_key && p->point;
}
// Narrows Current to what the user can see now: a visible point and, in plane mode, one that lies
// in the plane.
bool Listed(const Point_Load* p) {
    return Current(p) && Is_Point_Visible(p->point) && (!Plane_Mode() || p->point->in_plane);
}
bool Any_Selected(const Point_Load* p) {
    for (const Selection_Entry* e : p->selection)
        if (e) return true;
    return false;
}
// In the other classes component 4 is a straight symbol with a double head, so pixel and view data
// of this index must be read according to this test.
bool Has_My_Arc(const Point_Load* p) {
    return Frame_Class() && p->present[4];
}
// Sort key for the draw queue: the mean depth of both ends plus 0.4, so ends at depths 1 and 2
// give 1.9. The arc has no depth of its own and takes the Z of its point.
double Depth_Key(const Point_Load* p, int i) {
    if (i == 4 && Has_My_Arc(p)) return p->point->Z;
    return (p->view_from[i][2] + p->view_to[i][2]) * 0.5 + 0.4;
}
void Select(Point_Load* p, int i) {
    if (p->selection[i]) return;
    Select_Object(pick_kinds[i], p);
    // The entry is read back after the call, so the counter rises only if the selection really
    // came about. Deselect_All_Point_Loads and Collect_Selected_Point_Loads depend on this count.
    if (p->selection[i]) Add_Selected_Point_Load_Entries(1);
}
void Deselect(Point_Load* p, int i) {
    // The counter falls only when the entry was really released, but the pointer is cleared in
    // either case so that no stale entry stays behind.
    if (p->selection[i] && Deselect_Object(p->selection[i])) Add_Selected_Point_Load_Entries(-1);
    p->selection[i] = nullptr;
}
void Toggle(Point_Load* p, int i) {
    if (p->selection[i])
        Deselect(p, i);
    else
        Select(p, i);
}
void Remove_Picks(Point_Load* p) {
    for (Pick_Object*& k : p->pick) {
        if (k) Remove_Pick_Object(k);
        k = nullptr;
    }
}
// Compares addresses only and never looks into p, so it can be asked about a load that may already
// have been deleted.
bool Is_Live(const Point_Load* p) {
    for (const Point_Load* k = First_Point_Load(); k; k = k->next)
        if (k == p) return true;
    return false;
}
// The distance of (x, y) from the straight line through a and b; negative when a == b.
double Line_Distance(int ax, int ay, int bx, int by, int x, int y) {
    // The line continues beyond a and b, so the result alone says nothing about the ends. With a =
    // (0, 0), b = (10, 0) and the point (4, 3) it is 30 / 10 = 3, which still counts as a hit.
    const double dx = bx - ax, dy = by - ay;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return -1;
    return std::fabs(dx * (y - ay) - dy * (x - ax)) / len;
}

// The pending partial redraw of a rubber band: the symbol's entry with its mean depth.
Pending_Redraw pending;
void Add_Pending(Pending_Redraw& r, const Point_Load* p, int i) {
    // A node from an earlier queue generation, or a component that was never queued, adds nothing
    // to the area.
    if (queued_generation != Draw_Queue_Generation() || !p->draw_node[i]) return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!Point_Load_Symbol_Box(p, i, &x1, &y1, &x2, &y2)) return;
    r.Add(p->draw_node[i], (p->view_from[i][2] + p->view_to[i][2]) * 0.5, x1, y1, x2, y2);
}

// The queue passes its callback just one pointer, so the component number is built into the
// function; one instance exists per component. The pick and print callbacks below work the same
// way.
template <int I> void Draw_Component(void* a) {
    Point_Load* p = static_cast<Point_Load*>(a);
    if (Is_Point_Load_In_Redraw_Region(p, I)) Draw_Point_Load_Symbol(p, I);
}
const Draw_Queue_Fct Callbacks[6] = {Draw_Component<0>, Draw_Component<1>, Draw_Component<2>,
                                     Draw_Component<3>, Draw_Component<4>, Draw_Component<5>};

template <int I> int Pick_Component(void* object, int event, int x, int y) {
    return Point_Load_Pick(static_cast<Point_Load*>(object), event, x, y, I);
}
const Pick_Fct Pick_Callbacks[6] = {Pick_Component<0>, Pick_Component<1>, Pick_Component<2>,
                                    Pick_Component<3>, Pick_Component<4>, Pick_Component<5>};

template <int I> void Print_Component(void* a) {
    Write_Point_Load_Graphic(Current_Print_File(), static_cast<Point_Load*>(a), I);
}
const Draw_Queue_Fct Print_Callbacks[6] = {Print_Component<0>, Print_Component<1>,
                                           Print_Component<2>, Print_Component<3>,
                                           Print_Component<4>, Print_Component<5>};

// A filled head with its tip at (tx, ty), pointing from (fx, fy): length h, half width w, moved
// back by the offset.
void Head(double tx, double ty, double ux, double uy, double h, double w, double back,
          int fill, int outline) {
    const double nx = -uy, ny = ux;
    const double bx = tx - back * ux, by = ty - back * uy;
    // Example with the tip at (100, 50), direction (1, 0), h = 12, w = 5 and no offset: the
    // corners are (100, 50), (88, 55) and (88, 45). With an offset of 12 the whole triangle moves
    // to the left by its own length.
    const int xy[6] = {int(std::lround(bx)),
                       int(std::lround(by)),
                       int(std::lround(bx - h * ux + w * nx)),
                       int(std::lround(by - h * uy + w * ny)),
                       int(std::lround(bx - h * ux - w * nx)),
                       int(std::lround(by - h * uy - w * ny))};
    pxFgc(fill);
    pxFill(3, xy);
    pxFgc(outline);
    pxLine(xy[0], xy[1], xy[2], xy[3]);
    pxLine(xy[2], xy[3], xy[4], xy[5]);
    pxLine(xy[4], xy[5], xy[0], xy[1]);
}

void Label(int x, int y, const char* text) {
    Draw_Label_Box(x, y, 0, 0, colour_black, text);
}

void Print_Label(FILE* f, double x, double y, const char* text) {
    std::fprintf(f, "7 2\n4 1\n20 0\n21 0\n23 1 1\n");
    std::fprintf(f, "9 %f %f %f %f %d \xAE%s\xAF\n", x, y, x, y, 210, text);
    std::fprintf(f, "6 0.04\n21 1\n");
}

} // namespace

// ---- Kinds ----

void Register_Point_Load_Pick_Kinds(void) {
    // Runs once; a second registration would replace the kind numbers that existing picks and
    // selections were made with.
    if (pick_kinds[0]) return;
    // The two offsets tell the pick system which pick and selection pointer inside a Point_Load
    // belongs to component i. This ties the kinds to the array layout of that struct.
    for (int i = 0; i < 6; ++i)
        pick_kinds[i] = Register_Pick_Object_Kind(
            Pick_Callbacks[i], offsetof(Point_Load, pick) + size_t(i) * sizeof(Pick_Object*),
            offsetof(Point_Load, selection) + size_t(i) * sizeof(Selection_Entry*));
}

int Point_Load_Pick_Kind(int component) {
    return component >= 0 && component < 6 ? pick_kinds[component] : 0;
}

// ---- Geometry ----

void Calc_Point_Load_Geometry(Point_Load* p) {
    if (!p || !p->point) return;
    const Model_Point* pt = p->point;
    const double P[3] = {pt->X, pt->Y, pt->Z};
    // The rows are the axis directions. The global axes stay in force if the load uses local axes
    // but the point supplies no support matrix.
    double T[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    if (p->axes == 1) {
        double R[3][3];
        if (Get_Point_Support_Matrix(pt, R)) std::memcpy(T, R, sizeof T);
    }
    const double k = Display().d[Disp_Scale_Point_Loads];
    const bool frame = Frame_Class();
    const int n = Components();
    // Frame loads in plane mode are projected into the coordinates of the plane; everything else
    // uses the model projection.
    const bool plane = frame && Plane_Mode();
    auto project = [&](const double g[3], double v[3]) {
        if (plane)
            Global_To_Plane_Coords(g[0], g[1], g[2], &v[0], &v[1], &v[2]);
        else
            Project_Model_Point(g[0], g[1], g[2], &v[0], &v[1], &v[2]);
    };
    for (int i = 0; i < n; ++i) {
        if (!p->present[i]) continue;
        // Forces and moments share the axes: components 1 and 4 both use row 1.
        const double* e = T[i % 3];
        const double v = p->value[i];
        // The sign puts the symbol on the side the load comes from. With k = 0.1 and v = 10 it
        // reaches from 0.03 to 1.03 against the axis; with v = -10 it covers the same distances
        // along the axis. In both cases the end nearer the point carries the head.
        const double s = v < 0 ? -1.0 : 1.0;
        for (int c = 0; c < 3; ++c) {
            p->arrow_from[i][c] = P[c] - s * Symbol_Offset * e[c];
            p->arrow_to[i][c] = P[c] - (k * v + s * Symbol_Offset) * e[c];
        }
        project(p->arrow_from[i], p->view_from[i]);
        project(p->arrow_to[i], p->view_to[i]);
        const double dx = p->view_to[i][0] - p->view_from[i][0];
        const double dy = p->view_to[i][1] - p->view_from[i][1];
        const double dz = p->view_to[i][2] - p->view_from[i][2];
        // The head is dropped when the arrow is seen nearly end on: with a length of 1 in the
        // view, a depth difference of 2.9 keeps it and 3 removes it. Without a head the length
        // limits below do not apply either.
        p->head_shown[i] = std::sqrt(dx * dx + dy * dy) * Head_Test > std::fabs(dz) ? 1 : 0;
        World_To_Pixel(p->view_from[i][0], p->view_from[i][1], &p->pix_from[i][0],
                       &p->pix_from[i][1]);
        World_To_Pixel(p->view_to[i][0], p->view_to[i][1], &p->pix_to[i][0], &p->pix_to[i][1]);
        if (p->head_shown[i]) {
            // The direction from the unrounded pixels: a short symbol keeps it.
            double ax, ay, bx, by;
            World_To_Pixel_Exact(p->view_from[i][0], p->view_from[i][1], &ax, &ay);
            World_To_Pixel_Exact(p->view_to[i][0], p->view_to[i][1], &bx, &by);
            const double px = bx - ax, py = by - ay;
            double L = std::sqrt(px * px + py * py);
            // Avoids a division by zero; px and py are zero here too, so both ends stay on the
            // same pixel.
            if (L == 0) L = 0.5;
            const double want = L < Min_Arrow ? Min_Arrow : L > Max_Arrow ? Max_Arrow : L;
            // Stretches or shortens the arrow from its head end. An offset of (3, 4) has length 5,
            // is raised to 22 and becomes (13.2, 17.6), rounded to (13, 18).
            if (want != L) {
                p->pix_to[i][0] = p->pix_from[i][0] + int(std::lround(px * want / L));
                p->pix_to[i][1] = p->pix_from[i][1] + int(std::lround(py * want / L));
            }
        }
    }
    // The moment of a frame is an arc in the X-Z plane, with Y set to zero. The loop above stops
    // before index 4 in this case, so all its data is produced here.
    if (frame && p->present[4]) {
        double r = std::fabs(k * p->value[4]) * Arc_Factor;
        // A zero moment has no radius to convert, so 1.0 is passed instead; the test below then
        // chooses the minimum radius.
        const double pixels = Length_To_Pixel(r > 0 ? r : 1.0);
        if (r <= 0 || pixels < Min_Arc_Radius) r = Pixel_To_Length(Min_Arc_Radius);
        for (int j = 0; j < 10; ++j) {
            p->arc[j][0] = P[0] + Arc_Cos[j] * r;
            p->arc[j][1] = 0;
            p->arc[j][2] = P[2] + Arc_Sin[j] * r;
            project(p->arc[j], p->view_arc[j]);
            World_To_Pixel(p->view_arc[j][0], p->view_arc[j][1], &p->pix_arc[j][0],
                           &p->pix_arc[j][1]);
        }
        // The arc has no two ends, so these fields take opposite corners of its box: points 2 and
        // 7 have the largest and smallest cosine, points 0 and 4 the largest and smallest sine.
        // Point_Load_Extents reads them like the ends of an arrow.
        p->view_from[4][0] = p->view_arc[2][0], p->view_from[4][1] = p->view_arc[0][1];
        p->view_to[4][0] = p->view_arc[7][0], p->view_to[4][1] = p->view_arc[4][1];
    }
}

// Returns 0 and leaves the outputs alone if the component is absent or out of range. The margin of
// 2 pixels matches the reach of Halo: ends at (10, 40) and (10, 18) give the box (8, 16) to (12,
// 42).
int Point_Load_Symbol_Box(const Point_Load* p, int i, int* x1, int* y1, int* x2, int* y2) {
    if (!p || i < 0 || i > 5 || !p->present[i]) return 0;
    int a = 0, b = 0, c = 0, d = 0;
    if (i == 4 && Has_My_Arc(p)) {
        a = c = p->pix_arc[0][0], b = d = p->pix_arc[0][1];
        for (int j = 1; j < 10; ++j) {
            a = std::min(a, p->pix_arc[j][0]), b = std::min(b, p->pix_arc[j][1]);
            c = std::max(c, p->pix_arc[j][0]), d = std::max(d, p->pix_arc[j][1]);
        }
    } else {
        a = std::min(p->pix_from[i][0], p->pix_to[i][0]);
        b = std::min(p->pix_from[i][1], p->pix_to[i][1]);
        c = std::max(p->pix_from[i][0], p->pix_to[i][0]);
        d = std::max(p->pix_from[i][1], p->pix_to[i][1]);
    }
    *x1 = a - 2, *y1 = b - 2, *x2 = c + 2, *y2 = d + 2;
    return 1;
}

int Is_Point_Load_In_Redraw_Region(const Point_Load* p, int i) {
    // Outside a partial redraw everything is drawn, so the box is not needed.
    if (!Partial_Redraw().skip) return 1;
    int b[4];
    if (!Point_Load_Symbol_Box(p, i, &b[0], &b[1], &b[2], &b[3])) return 0;
    return Skip_Outside_Redraw_Box(b[0], b[1], b[2], b[3]) ? 0 : 1;
}

// ---- Drawing ----

void Forget_Point_Load_Drawing(Point_Load* p) {
    if (!p) return;
    for (Draw_Queue_Node*& n : p->draw_node) {
        // Only nodes of the current generation may be cancelled; older pointers are simply
        // dropped.
        if (n && queued_generation == Draw_Queue_Generation()) Cancel_Draw_Item(n);
        n = nullptr;
    }
}

void Queue_Point_Load_Symbols(Point_Load* p) {
    for (int i = 0; i < 6; ++i) {
        p->draw_node[i] = nullptr;
        // The frame classes queue components 0, 1, 2 and 4; the other classes queue all six.
        if (!p->present[i] || (Frame_Class() && i > 2 && !(i == 4))) continue;
        p->draw_node[i] = Queue_Draw_Item(Depth_Key(p, i), p, Callbacks[i]);
    }
}

// Replaces the pick areas with boxes around the current pixel coordinates, so the geometry has to
// be up to date. Absent components end up without a pick area.
void Register_Point_Load_Picks(Point_Load* p) {
    for (int i = 0; i < 6; ++i) {
        if (p->pick[i]) Remove_Pick_Object(p->pick[i]);
        p->pick[i] = nullptr;
        if (Frame_Class() && i > 2 && i != 4) continue;
        int b[4];
        if (Point_Load_Symbol_Box(p, i, &b[0], &b[1], &b[2], &b[3]))
            Add_Pick_Object(pick_kinds[i], p, b[0], b[1], b[2], b[3]);
    }
}

void Queue_Draw_Point_Loads(int redraw) {
    if (View_Mode() != 0 || !redraw) return;
    // Has to be noted before the nodes are stored, since Add_Pending and Forget_Point_Load_Drawing
    // compare against it.
    queued_generation = Draw_Queue_Generation();
    for (Point_Load* p = First_Point_Load(); p; p = p->next) {
        // Done for loads of other load cases too, so that symbols no longer drawn cannot be hit.
        // The old nodes are cleared without cancelling, as they belong to an earlier queue.
        Remove_Picks(p);
        for (Draw_Queue_Node*& n : p->draw_node)
            n = nullptr;
        if (!Current(p)) continue;
        Calc_Point_Load_Geometry(p);
        if (!Is_Point_Visible(p->point)) continue;
        Queue_Point_Load_Symbols(p);
        Register_Point_Load_Picks(p);
    }
}

// Draws one component, or all of them if component is negative. It works from the stored pixel
// coordinates and tests visibility itself, because queued callbacks and Point_Load_Pick call it
// directly.
void Draw_Point_Load_Symbol(Point_Load* p, int component) {
    if (!p || !p->point || View_Mode() == 1 || !Loads_Shown() || !Is_Point_Visible(p->point))
        return;
    Resolve_Colours();
    const int pushed = Begin_Object_Drawing();
    // The foreground colour is shared drawing state; it is put back at the end.
    const int keep = pxQFgc();
    const bool frame = Frame_Class();
    const int background = Background_CI();
    for (int i = 0; i < 6; ++i) {
        if (!p->present[i] || (component >= 0 && component != i) || (frame && i > 2)) continue;
        const int colour = p->selection[i] ? colour_selected : colour_normal;
        const int fx = p->pix_from[i][0], fy = p->pix_from[i][1];
        const int tx = p->pix_to[i][0], ty = p->pix_to[i][1];
        // The background rim has to come before the shaft, otherwise it would wipe the shaft out.
        pxFgc(background);
        for (const auto& o : Halo)
            pxLine(fx + o[0], fy + o[1], tx + o[0], ty + o[1]);
        pxFgc(colour);
        for (const auto& o : Shaft)
            pxLine(fx + o[0], fy + o[1], tx + o[0], ty + o[1]);
        if (p->head_shown[i]) {
            // The direction runs from the tail to the end next to the point, where the head sits.
            const double dx = fx - tx, dy = fy - ty;
            const double len = std::sqrt(dx * dx + dy * dy);
            if (len > 0) {
                const double ux = dx / len, uy = dy / len;
                const int outline = p->selection[i] ? colour_red : colour_black;
                Head(fx, fy, ux, uy, 12, 5, 0, colour, outline);
                // A moment gets a second head, set back by 12 pixels, the length of the first, so
                // the two follow each other directly.
                if (i >= 3) Head(fx, fy, ux, uy, 12, 5, 12, colour, outline);
            }
        }
    }
    if (frame && p->present[4] && (component < 0 || component == 4)) {
        const int colour = p->selection[4] ? colour_selected : colour_normal;
        pxFgc(colour);
        for (int j = 0; j + 1 < 10; ++j)
            pxTkLn(p->pix_arc[j][0], p->pix_arc[j][1], p->pix_arc[j + 1][0], p->pix_arc[j + 1][1],
                   3);
        // The sign decides which end of the arc gets the head: positive at point 9, coming from
        // point 8, otherwise at point 0, coming from point 1.
        const int tip = p->value[4] > 0 ? 9 : 0, before = p->value[4] > 0 ? 8 : 1;
        const double dx = p->pix_arc[tip][0] - p->pix_arc[before][0];
        const double dy = p->pix_arc[tip][1] - p->pix_arc[before][1];
        const double len = std::sqrt(dx * dx + dy * dy);
        // Very short last segments give no usable direction after rounding to pixels. At a radius
        // of 10 pixels a segment is about 5.2 pixels long.
        if (len > 5) {
            const int outline = p->selection[4] ? colour_red : colour_black;
            Head(p->pix_arc[tip][0], p->pix_arc[tip][1], dx / len, dy / len, 10, 5, 0, colour,
                 outline);
        }
        if (Labels_On()) {
            char text[40];
            std::snprintf(text, sizeof text, "%.2f kNm", std::fabs(p->value[4]));
            Label(p->point->px, p->point->py + 13, text);
        }
    }
    // Labels follow in a second pass, so that no symbol of this load covers them. They stand at
    // the tail and show the absolute value, since the arrow already shows the sign.
    if (Labels_On())
        for (int i = 0; i < (frame ? 3 : 6); ++i) {
            if (!p->present[i] || (component >= 0 && component != i)) continue;
            char text[40];
            std::snprintf(text, sizeof text, i < 3 ? "%.2f kN" : "%.2f kNm",
                          std::fabs(p->value[i]));
            Label(p->pix_to[i][0], p->pix_to[i][1], text);
        }
    pxFgc(keep);
    End_Object_Drawing(pushed);
}

// Writes the components present without gaps and returns their number. Unlike the labels at the
// arrows, the values keep their sign: components 0 and 4 with 10 and -2.5 give "PX=10.00 kN" and
// "MY=-2.50 kNm", or r and s for local axes.
int Point_Load_Value_Lines(const Point_Load* p, char lines[6][40]) {
    int n = 0;
    const char* const* axis = p->axes == 1 ? Axis_Local : Axis_Global;
    for (int i = 0; i < 6; ++i) {
        if (!p->present[i]) continue;
        std::snprintf(lines[n++], 40, i < 3 ? "P%s=%.2f kN" : "M%s=%.2f kNm", axis[i % 3],
                      p->value[i]);
    }
    return n;
}

void Draw_Plane_Point_Loads(void) {
    if (!Loads_Shown()) return;
    // All picks go first, including those of loads that are not in the plane and are skipped
    // below.
    for (Point_Load* p = First_Point_Load(); p; p = p->next)
        Remove_Picks(p);
    const bool frame = Frame_Class();
    for (Point_Load* p = First_Point_Load(); p; p = p->next) {
        if (!Current(p) || !p->point->in_plane) continue;
        int x, y;
        World_To_Pixel(p->point->vx, p->point->vy, &x, &y);
        // Frames show real arrows and arcs with a pick per component. The plate classes show one
        // icon per load, whose single pick of kind 0 stands for the whole load.
        if (frame) {
            Calc_Point_Load_Geometry(p);
            Register_Point_Load_Picks(p);
            Draw_Point_Load_Symbol(p, -1);
        } else {
            const int pushed = Begin_Object_Drawing();
            Draw_Icon(p->selection[0] != nullptr, x + 11, y);
            End_Object_Drawing(pushed);
        }
        if (Problem_Class() != Class_Ebener_Rahmen && Labels_On()) {
            char lines[6][40];
            const int n = Point_Load_Value_Lines(p, lines);
            const int pushed = Begin_Object_Drawing();
            for (int k = 0; k < n; ++k)
                Label(x, y + 15 + 9 * k, lines[k]);
            End_Object_Drawing(pushed);
        }
        // The box is centred on x + 11, the same position that was passed to Draw_Icon.
        if (!frame) Add_Pick_Object(pick_kinds[0], p, x + 7, y - 8, x + 15, y + 8);
    }
}

// ---- Picking ----

int Point_Load_Pick(Point_Load* p, int event, int x, int y, int i) {
    if (!p || i < 0 || i > 5 || !Loads_Shown() || !Current(p) || !Is_Point_Visible(p->point))
        return 0;
    const bool plane = Plane_Mode();
    if (event == 1) {
        bool hit = false;
        if (i == 4 && Has_My_Arc(p)) {
            // The arc is tested segment by segment and the search ends at the first hit.
            for (int j = 0; j + 1 < 10 && !hit; ++j) {
                const double d = Line_Distance(p->pix_arc[j][0], p->pix_arc[j][1],
                                               p->pix_arc[j + 1][0], p->pix_arc[j + 1][1], x, y);
                hit = d >= 0 && d <= Pick_Distance;
            }
        } else if (!plane) {
            const double d = Line_Distance(p->pix_from[i][0], p->pix_from[i][1], p->pix_to[i][0],
                                           p->pix_to[i][1], x, y);
            hit = d >= 0 && d <= Pick_Distance;
        } else {
            // In plane mode there is no finer test here; being called for the pick area is enough.
            hit = true;
        }
        if (!hit) return 0;
        if (DOUBLE_CLICK) {
            char line[96];
            std::snprintf(line, sizeof line,
                          "individuelle Bearbeitung der Lastbildgruppe auf Punkt %d",
                          Get_Point_Ext_Number(p->point));
            Show_Message_Line(line);
            Push_Viewport(Viewport_Screen);
            // On a nonzero result the load may have become empty and be removed, so p is not used
            // after this block. The scale factors are recalculated before the redraw because the
            // arrow lengths depend on them.
            if (Edit_Point_Load_Sheet(p)) {
                Model_Tree_Changed();
                Remove_Empty_Point_Loads();
                Calc_Load_Scale_Factors();
                Redraw_View();
            }
            Update_Menu_Status();
            Pop_Viewport();
            return 1;
        }
        Toggle(p, i);
        // The load is looked up again after the toggle before its tree item is read.
        if (Is_Live(p) && p->tree_item) Set_Tree_Item_Flag(p->tree_item, Any_Selected(p) ? 1 : 0);
        if (!plane) {
            // Takes over whatever event 2 has collected and empties the shared area before
            // flushing, so one redraw covers both and nothing is left pending.
            Pending_Redraw area = pending;
            pending = Pending_Redraw();
            Add_Pending(area, p, i);
            area.Flush();
        }
        return 1;
    }
    if (event == 2) {
        Toggle(p, i);
        if (p->tree_item) Set_Tree_Item_Flag(p->tree_item, Any_Selected(p) ? 1 : 0);
        if (!plane) {
            // Shows the new state at once; the proper redraw in depth order waits in the pending
            // area.
            Draw_Point_Load_Symbol(p, i);
            Add_Pending(pending, p, i);
        }
        return 1;
    }
    return 1;
}

// Gives the queue node where the collected redraw has to start, or null while none is due.
Draw_Queue_Node* Point_Load_Redraw_Start(void) {
    return pending.Due() ? pending.start : nullptr;
}

// ---- Selection ----

void Deselect_All_Point_Loads(void) {
    // Relies on the counter kept by Select and Deselect; at zero neither the list is walked nor
    // anything redrawn.
    if (Count_Selected_Point_Loads() == 0) return;
    const bool plane = Plane_Mode();
    Pending_Redraw area;
    for (Point_Load* p = First_Point_Load(); p; p = p->next) {
        bool any = false;
        for (int i = 0; i < 6; ++i) {
            if (!p->selection[i]) continue;
            Deselect(p, i);
            any = true;
            // All changed symbols go into one area that is flushed once after the loop. Plane mode
            // redraws the whole plane view instead.
            if (!plane) Add_Pending(area, p, i);
        }
        if (any && p->tree_item) Set_Tree_Item_Flag(p->tree_item, 0);
    }
    if (plane)
        Redraw_Plane_View();
    else
        area.Flush();
    Update_Menu_Status();
}

void Select_All_Point_Loads(void) {
    if (!Loads_Shown()) return;
    for (Point_Load* p = First_Point_Load(); p; p = p->next) {
        if (!Listed(p)) continue;
        // With whole-load selection entry 0 is set even if component 0 is absent, because it
        // stands for the load and not for a component.
        if (Whole_Load())
            Select(p, 0);
        else
            for (int i = 0; i < Components(); ++i)
                if (p->present[i]) Select(p, i);
        if (p->tree_item) Set_Tree_Item_Flag(p->tree_item, 1);
    }
    Update_Menu_Status();
    Redraw_View();
}

// Mode 0 toggles, 1 selects and -1 deselects; other values change nothing. Redrawing and the tree
// flags are left to the caller.
void Apply_Selection_List_Point_Loads(int mode, Point_Load** members, int count) {
    if (!members || count <= 0 || !Loads_Shown()) return;
    // The list may name loads that no longer exist. Their addresses are looked up before any
    // access, and dead entries are set to null in the caller's array.
    std::unordered_set<const Point_Load*> live;
    for (const Point_Load* p = First_Point_Load(); p; p = p->next)
        live.insert(p);
    for (int m = 0; m < count; ++m) {
        Point_Load* p = members[m];
        if (!p) continue;
        if (!live.count(p)) {
            members[m] = nullptr;
            continue;
        }
        if (!Listed(p)) continue;
        for (int i = 0; i < Components(); ++i) {
            if (Whole_Load() ? i != 0 : !p->present[i]) continue;
            if (mode == 0)
                Toggle(p, i);
            else if (mode == 1)
                Select(p, i);
            else if (mode == -1)
                Deselect(p, i);
        }
    }
}

// Returns a new array that the caller has to release with delete[]. With nothing selected or no
// memory the result is null and the count 0.
Point_Load** Collect_Selected_Point_Loads(int* count) {
    if (count) *count = 0;
    // This counts selected components, not loads, so it is only an upper bound: one load with
    // three selected components counts 3.
    const int most = Count_Selected_Point_Loads();
    if (most <= 0) return nullptr;
    std::vector<Point_Load*> out;
    for (Point_Load* p = First_Point_Load(); p && int(out.size()) < most; p = p->next)
        if (Any_Selected(p)) out.push_back(p);
    if (out.empty()) return nullptr;
    Point_Load** array = new (std::nothrow) Point_Load*[out.size()];
    if (!array) return nullptr;
    std::copy(out.begin(), out.end(), array);
    if (count) *count = int(out.size());
    return array;
}

// Reacts to a load's tree item: without open it switches the selection of the whole load, with
// open it shows the edit sheet.
void Edit_Point_Load_Image(void* object, int open) {
    if (!object || !Loads_Shown()) return;
    Point_Load* p = static_cast<Point_Load*>(object);
    // The object arrives as a bare pointer and is checked against the list before it is read.
    if (!Is_Live(p)) return;
    if (!open) {
        if (Whole_Load()) {
            // Otherwise a partly selected load is cleared first; only a load with nothing selected
            // gets its components selected.
            Toggle(p, 0);
        } else if (Any_Selected(p)) {
            for (int i = 0; i < 6; ++i)
                Deselect(p, i);
        } else {
            for (int i = 0; i < Components(); ++i)
                if (p->present[i]) Select(p, i);
        }
        if (p->tree_item) Set_Tree_Item_Flag(p->tree_item, Any_Selected(p) ? 1 : 0);
        Update_Menu_Status();
        Redraw_View();
        return;
    }
    char line[96];
    std::snprintf(line, sizeof line, "individuelle Bearbeitung des Lastbildes auf Punkt %d",
                  Get_Point_Ext_Number(p->point));
    Show_Message_Line(line);
    Push_Viewport(Viewport_Screen);
    if (Edit_Point_Load_Sheet(p)) Model_Tree_Changed();
    Pop_Viewport();
    Redraw_View();
}

// ---- Print drawing ----

void Queue_Print_Point_Load_Symbols(int loadcase) {
    for (Point_Load* p = First_Point_Load(); p; p = p->next) {
        if (p->loadcase != loadcase || !p->point) continue;
        Calc_Point_Load_Geometry(p);
        for (int i = 0; i < 6; ++i)
            if (p->present[i] && !(Frame_Class() && i > 2 && i != 4))
                Queue_Draw_Item(Depth_Key(p, i), p, Print_Callbacks[i]);
    }
}

void Write_Point_Load_Graphic(FILE* f, const Point_Load* p, int i) {
    if (!f || !p || i < 0 || i > 5 || !p->present[i]) return;
    const bool frame = Frame_Class();
    double h = 0.2, w = 0.07;
    {
        // Head sizes are in drawing units and shrink with small models: a diagonal of 4 halves
        // them to 0.1 and 0.035, while from 8 upwards they stay fixed.
        double x0, x1, y0, y1, z0, z1;
        Get_Points_Extent(0, &x0, &x1, &y0, &y1, &z0, &z1);
        const double D = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0) +
                                   (z1 - z0) * (z1 - z0));
        if (D < 8) h *= D / 8, w *= D / 8;
    }
    std::fprintf(f, "6 0.04\n");
    if (!(frame && i == 4)) {
        if (frame && i > 2) return;
        // The view coordinates are used here, so the printed arrow has its true scaled length
        // without the pixel limits of the screen.
        const double* a = p->view_from[i];
        const double* b = p->view_to[i];
        std::fprintf(f, "61\n50 0 88 176\n60\n");
        std::fprintf(f, "1 %f %f %f %f\n", a[0], a[1], b[0], b[1]);
        std::fprintf(f, "61\n50 0 0 0\n60\n");
        if (p->head_shown[i]) {
            const double dx = a[0] - b[0], dy = a[1] - b[1];
            const double len = std::sqrt(dx * dx + dy * dy);
            if (len == 0) return;
            const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
            std::fprintf(f, "61\n50 0 88 176\n60\n20 55\n");
            // Moments get two heads, the second one head length h behind the first, as on the
            // screen.
            for (int k = 0; k < (i >= 3 ? 2 : 1); ++k) {
                const double tx = a[0] - k * h * ux, ty = a[1] - k * h * uy;
                std::fprintf(f, "18 3 %.3f %.3f %.3f %.3f %.3f %.3f\n", tx, ty,
                             tx - h * ux + w * nx, ty - h * uy + w * ny, tx - h * ux - w * nx,
                             ty - h * uy - w * ny);
            }
            std::fprintf(f, "61\n50 0 0 0\n60\n");
        }
        if (Labels_On()) {
            char text[40];
            std::snprintf(text, sizeof text, i < 3 ? "%.2f kN" : "%.2f kNm",
                          std::fabs(p->value[i]));
            Print_Label(f, b[0], b[1], text);
        }
        return;
    }
    std::fprintf(f, "61\n50 0 88 176\n60\n");
    for (int j = 0; j + 1 < 10; ++j)
        std::fprintf(f, "1 %f %f %f %f\n", p->view_arc[j][0], p->view_arc[j][1],
                     p->view_arc[j + 1][0], p->view_arc[j + 1][1]);
    const int tip = p->value[4] > 0 ? 9 : 0, next = p->value[4] > 0 ? 8 : 1;
    // This direction points from the tip back into the arc, opposite to the arrow case above,
    // hence the plus sign before h when the base corners are formed.
    const double dx = p->view_arc[next][0] - p->view_arc[tip][0];
    const double dy = p->view_arc[next][1] - p->view_arc[tip][1];
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len > 0) {
        const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
        const double tx = p->view_arc[tip][0], ty = p->view_arc[tip][1];
        std::fprintf(f, "20 55\n18 3 %.3f %.3f %.3f %.3f %.3f %.3f\n", tx, ty, tx + h * ux + w * nx,
                     ty + h * uy + w * ny, tx + h * ux - w * nx, ty + h * uy - w * ny);
    }
    std::fprintf(f, "61\n50 0 0 0\n60\n");
    if (Problem_Class() == Class_Ebener_Rahmen && Labels_On()) {
        char text[40];
        std::snprintf(text, sizeof text, "%.2f kNm", std::fabs(p->value[4]));
        Print_Label(f, p->view_arc[3][0], p->view_arc[3][1], text);
    }
}

void Point_Load_Extents(int loadcase, double* x_min, double* y_min, double* x_max,
                        double* y_max) {
    // Only widens the limits, so the caller must supply starting values. The view coordinates must
    // already have been calculated for this load case, for instance by
    // Queue_Print_Point_Load_Symbols.
    for (const Point_Load* p = First_Point_Load(); p; p = p->next) {
        if (p->loadcase != loadcase || !p->point) continue;
        for (int i = 0; i < 6; ++i) {
            if (!p->present[i]) continue;
            for (const double* v : {p->view_from[i], p->view_to[i]}) {
                *x_min = std::min(*x_min, v[0]), *y_min = std::min(*y_min, v[1]);
                *x_max = std::max(*x_max, v[0]), *y_max = std::max(*y_max, v[1]);
            }
        }
    }
}

// ---- Model tree ----

void Point_Load_Tree_Text(const Point_Load* p, char* text, int size) {
    std::string s;
    char part[64];
    std::snprintf(part, sizeof part, "... auf Punkt %d: ", Get_Point_Ext_Number(p->point));
    s = part;
    const char* const* axis = p->axes == 1 ? Axis_Local : Axis_Global;
    for (int i = 0; i < 6; ++i) {
        if (!p->present[i]) continue;
        std::snprintf(part, sizeof part, i < 3 ? " P%s=%.2f kN " : " M%s=%.2f kNm ", axis[i % 3],
                      p->value[i]);
        s += part;
    }
    // The text is collected at full length first and then cut to the caller's buffer, always with
    // a terminating zero if size is positive.
    std::snprintf(text, size_t(size), "%s", s.c_str());
}

void Add_Point_Load_Tree_Items(int kind, TreeView* tree, TreeViewItem* parent) {
    // Stored even if nothing is added below, so a later rebuild can fill the folder once loads are
    // shown.
    tree_kind = kind, tree_view = tree, tree_parent = parent;
    if (!tree || !parent || !Loads_Shown()) return;
    for (Point_Load* p = First_Point_Load(); p; p = p->next) {
        if (!Listed(p)) continue;
        char text[256];
        Point_Load_Tree_Text(p, text, sizeof text);
        const bool selected = Whole_Load() ? p->selection[0] != nullptr : Any_Selected(p);
        // The item is kept in the load so that selection changes can update its flag. An earlier
        // item is not removed here; Rebuild_Point_Load_Tree_Items does that first.
        p->tree_item = Add_Owned_Tree_Item(tree, parent, text, selected, kind, p);
    }
}

void Rebuild_Point_Load_Tree_Items(void) {
    // The remembered folder counts only while its view is still the current model tree. Otherwise
    // the item pointers are just forgotten and nothing is removed or added.
    const bool live = tree_view && tree_parent && Model_Tree() == tree_view;
    for (Point_Load* p = First_Point_Load(); p; p = p->next) {
        if (p->tree_item && live) Remove_Model_Tree_Item(p->tree_item);
        p->tree_item = nullptr;
    }
    if (live) Add_Point_Load_Tree_Items(tree_kind, tree_view, tree_parent);
}

// Remembers the folder and refills it; it writes no print output.
void Print_Point_Load_Labels(int kind, TreeView* tree, TreeViewItem* folder) {
    tree_kind = kind, tree_view = tree, tree_parent = folder;
    Rebuild_Point_Load_Tree_Items();
}
