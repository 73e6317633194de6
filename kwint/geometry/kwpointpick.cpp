#include "kwint/geometry/kwpointpick.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/classes/kwframedisp.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointedit.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwpsupport.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

bool picking = true;
// The draw-queue generation the points' queue nodes belong to (-1: none queued).
int queued_generation = -1;
// Tree and folder of the point items, for their rebuild.
TreeView* tree_view = nullptr;
TreeViewItem* tree_parent = nullptr;
int tree_kind = Tree_Point;

constexpr unsigned Visible_Bit = 0x10000u;

int Current_Layer() {
    return Chooser().load_image_key;
}
bool Plane_Mode() {
    return View_Mode() == 2;
}
bool Selectable() {
    return Display().s[Disp_Select_Points] != 0;
}
bool On_Layer(const Model_Point* p) {
    return p->layer == 0 || p->layer == Current_Layer();
}
bool Visible(const Model_Point* p) {
    return (p->flags & Visible_Bit) != 0;
}
// On the current or the system layer, in the active plane in plane editing, and visible.
bool Listed(const Model_Point* p) {
    return On_Layer(p) && (!Plane_Mode() || p->in_plane) && Visible(p);
}
Draw_Queue_Node* Valid_Node(const Model_Point* p) {
    return queued_generation == Draw_Queue_Generation() ? p->queue_node : nullptr;
}
void Toggle(Model_Point* p) {
    if (p->selection)
        Deselect_Object(p->selection);
    else
        Select_Object(Point_Pick_Kind(), p);
}

// The five 7 x 7 masks of the marker (a bead): outline, fill, shading, highlight and glint.
const unsigned char Marker_Masks[5][7] = {{0x38, 0x44, 0x82, 0x82, 0x82, 0x44, 0x38},
                                          {0x00, 0x38, 0x7C, 0x7C, 0x7C, 0x38, 0x00},
                                          {0x00, 0x00, 0x00, 0x0C, 0x1C, 0x18, 0x00},
                                          {0x00, 0x30, 0x60, 0x00, 0x00, 0x00, 0x00},
                                          {0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00}};

// The 12 x 12 support frame: a ring of two pixels in yellow and its shadow on the right and
// below.
struct Frame_Masks {
    unsigned char ring[24] = {}, shadow[24] = {};
    Frame_Masks() {
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 12; ++c) {
                const bool in_ring = r <= 10 && c <= 10 && (r <= 1 || r >= 9 || c <= 1 || c >= 9);
                const bool in_shadow = (r == 11 && c >= 1) || (c == 11 && r >= 1);
                unsigned char* row = (in_ring ? ring : in_shadow ? shadow : nullptr);
                if (row) row[r * 2 + c / 8] |= static_cast<unsigned char>(0x80 >> (c % 8));
            }
    }
};
const Frame_Masks frame_masks;

void Draw_Marker(int c, int r, const int colours[5]) {
    for (int k = 0; k < 5; ++k) {
        pxFgc(colours[k]);
        pxMask(c, r, c + 6, r + 6, Marker_Masks[k], 1);
    }
}

void Unselected_Colours(int colours[5], bool other_layer) {
    colours[0] = other_layer ? MGREY_CI : BLACK_CI;
    colours[1] = MENUE_CI, colours[2] = BUTTON_CI, colours[3] = MENUE_SUN_CI;
    colours[4] = WHITE_CI;
}

void Label_Frame(int x0, int x1, int top, int bottom) {
    pxFgc(MENUE_SHAD_CI);
    pxLine(x0, top, x1, top);
    pxLine(x0, bottom, x1, bottom);
    pxLine(x0, top, x0, bottom);
    pxLine(x1, top, x1, bottom);
}

std::string Trimmed(const char* name) {
    std::string s(name ? name : "");
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

void Draw_Label(const Model_Point* p, int c, int r) {
    const int mode = Display().s[Disp_Point_Symbols];
    const bool selected = p->selection != nullptr;
    const int fill = selected ? RED_CI : MENUE_SUN_CI;
    const int ink = selected ? WHITE_CI : BLACK_CI;
    if (mode == 1 || mode == 2 || mode == 6) {
        char text[64];
        const std::string name = Trimmed(p->name);
        if (mode == 1)
            std::snprintf(text, sizeof text, "%d", p->number);
        else if (mode == 2)
            std::snprintf(text, sizeof text, "%d: %s", p->number, name.c_str());
        else if (name.empty())
            return;
        else
            std::snprintf(text, sizeof text, "%s", name.c_str());
        Pop_RFont(4098);
        const int w = pxQTxX(text, -1);
        pxFgc(fill);
        pxRect(c + 5, r - 9, c + w + 9, r - 1);
        Label_Frame(c + 4, c + w + 10, r - 10, r);
        pxFgc(ink);
        pxText(c + 7, r - 2, text, -1);
        Push_RFont();
    } else if (mode == 5) {
        char lines[3][40];
        int n;
        if (Plane_Mode()) {
            std::snprintf(lines[0], sizeof lines[0], "x=%.2fm", p->vx);
            std::snprintf(lines[1], sizeof lines[1], "y=%.2fm", p->vy);
            n = 2;
        } else {
            std::snprintf(lines[0], sizeof lines[0], "X=%.2fm", p->X);
            std::snprintf(lines[1], sizeof lines[1], "Y=%.2fm", p->Y);
            std::snprintf(lines[2], sizeof lines[2], "Z=%.2fm", p->Z);
            n = 3;
        }
        const int h = n == 3 ? 30 : 21;
        Pop_RFont(2);
        int w = 0;
        for (int k = 0; k < n; ++k)
            w = std::max(w, pxQTxX(lines[k], -1));
        pxFgc(fill);
        pxRect(c + 5, r - h + 1, c + w + 8, r - 1);
        Label_Frame(c + 4, c + w + 9, r - h, r);
        pxFgc(ink);
        for (int k = 0; k < n; ++k)
            pxText(c + 7, r - h + 9 * (k + 1), lines[k], -1);
        Push_RFont();
    }
}

void Draw_Queued_Point(void* object) {
    Model_Point* p = static_cast<Model_Point*>(object);
    if (!p) return;
    const Partial_Redraw_Box& box = Partial_Redraw();
    if (box.skip &&
        !(p->px > box.left && p->px < box.right && p->py > box.top && p->py < box.bottom))
        return;
    Draw_Point(p, 0);
}

// The pending redraw of toggles in a rubber band (3D view): the nearest node and the box of the
// changed points, flushed by the next click.
struct Pending {
    int generation = -1;
    Draw_Queue_Node* start = nullptr;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    void Add(const Model_Point* p) {
        if (generation != Draw_Queue_Generation()) *this = Pending();
        Draw_Queue_Node* n = Valid_Node(p);
        if (!n) return;
        if (!start) {
            x0 = p->px - 3, y0 = p->py - 3, x1 = p->px + 3, y1 = p->py + 3;
            start = n;
        } else {
            if (Draw_Queue_Key(n) < Draw_Queue_Key(start)) start = n;
            x0 = std::min(x0, p->px - 3), y0 = std::min(y0, p->py - 3);
            x1 = std::max(x1, p->px + 3), y1 = std::max(y1, p->py + 3);
        }
        generation = Draw_Queue_Generation();
    }
};
Pending pending;

// Every live point, for the look-ups of references that may be stale.
std::unordered_set<const Model_Point*> Live_Points() {
    std::unordered_set<const Model_Point*> live;
    for (const Model_Point* p = First_Point(); p; p = p->next)
        live.insert(p);
    return live;
}

} // namespace

// ---- Drawing ----

void Queue_Draw_Points(int queue) {
    Camera_State& cam = Camera();
    queued_generation = Draw_Queue_Generation();
    for (Model_Point* p = First_Point(); p; p = p->next) {
        p->in_view = cam.far_limit <= p->vz && p->vz <= cam.near_limit ? 1 : 0;
        World_To_Pixel(p->vx, p->vy, &p->px, &p->py);
        p->queue_node = nullptr;
        if (!queue) continue; // the pixels only (the wire frame of a preview)
        if (p->in_view) p->queue_node = Queue_Draw_Item(p->vz, p, Draw_Queued_Point);
        Register_Point_Pick_Box(p);
    }
}

void Draw_All_Points(int mode) {
    for (Model_Point* p = First_Point(); p; p = p->next)
        Draw_Point(p, mode);
}

void Draw_Plane_Points(void) {
    for (Model_Point* p = First_Point(); p; p = p->next)
        if (p->in_plane) Draw_Point(p, 0);
}

void Update_Plane_Point_Pixels(int with_pick_boxes) {
    for (Model_Point* p = First_Point(); p; p = p->next) {
        if (!p->in_plane) continue;
        World_To_Pixel(p->vx, p->vy, &p->px, &p->py);
        if (with_pick_boxes) Register_Point_Pick_Box(p);
    }
}

namespace {
// Whether Draw_Point draws the point at all.
bool Drawn(const Model_Point* p) {
    if (!p || !On_Layer(p) || !Visible(p)) return false;
    const int view = View_Mode();
    if (view == 0 && !p->in_view) return false;
    if (view != 0 && !p->in_plane) return false;
    const int filter = Point_Redraw_Filter();
    return !((filter == 1 && p->modelling) || (filter == 2 && !p->modelling));
}
void Marker_Colours(const Model_Point* p, int colours[5]) {
    if (p->selection) {
        colours[0] = WHITE_CI, colours[1] = RED_CI, colours[2] = RED_CI;
        colours[3] = WHITE_CI, colours[4] = WHITE_CI;
    } else {
        Unselected_Colours(colours, p->layer != Current_Layer());
    }
}
} // namespace

void Draw_Point_Marker(const Model_Point* p) {
    if (!Drawn(p)) return;
    const int keep = pxQFgc();
    int colours[5];
    Marker_Colours(p, colours);
    Draw_Marker(p->px - 3, p->py - 3, colours);
    pxFgc(keep);
}

void Draw_Point(Model_Point* p, int mode) {
    if (!Drawn(p)) return;
    const int view = View_Mode();
    const int c = p->px - 3, r = p->py - 3;
    const int keep = pxQFgc();
    if (mode == 3) {
        pxFgc(BLACK_CI);
        pxMask(c, r, c + 6, r + 6, Marker_Masks[0], 1);
        pxFgc(keep);
        return;
    }
    const int pushed = Begin_Object_Drawing();
    Draw_Fix_Star(p);
    const int labels = Display().s[Disp_Point_Symbols];
    if (view != 1 && labels == 3) Draw_Point_Support_Icon(p->px, p->py, p->support);
    if (view != 1 && labels == 4) Draw_Node_System(p->X, p->Y, p->Z, p->support);
    const int cls = Problem_Class();
    if ((cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale) && view == 2 &&
        Is_Point_Support_Set(p->support))
        Draw_Frame_Point_Supports(p->px, p->py, p->support->disp_r, p->support->disp_t,
                                  p->support->rot_s);
    int colours[5];
    Marker_Colours(p, colours);
    Draw_Marker(c, r, colours);
    const bool frame_class = Problem_Class() == Class_Ebener_Rahmen && view == 2;
    if (!frame_class && Display().s[Disp_Mark_Point_Supports] && Is_Point_Support_Set(p->support)) {
        pxFgc(YELLOW_CI);
        pxMask(c - 2, r - 2, c + 9, r + 9, frame_masks.ring, 2);
        pxFgc(MENUE_SHAD_CI);
        pxMask(c - 2, r - 2, c + 9, r + 9, frame_masks.shadow, 2);
    }
    if (view != 1) Draw_Label(p, c, r);
    pxFgc(keep);
    End_Object_Drawing(pushed);
}

void Draw_Point_Symbol(int x, int y) {
    const int keep = pxQFgc();
    int colours[5];
    Unselected_Colours(colours, false);
    Draw_Marker(x - 3, y - 3, colours);
    pxFgc(keep);
}

void Draw_Fix_Star(Model_Point* p) {
    if (!p || !Plane_Mode() || !Display().s[Disp_Mark_Mesh_Options]) return;
    const Point_Generation* g = p->generation;
    if (!g || !g->fix_point || !g->fix_star) return;
    static const int selected_colour = Nearest_RGB_Color(64, 128, 192);
    static const int colour = Nearest_RGB_Color(200, 200, 170);
    const int keep = pxQFgc();
    pxFgc(p->selection ? selected_colour : colour);
    for (double radius : {g->r_inner, g->r_outer}) {
        if (!(radius > 0)) continue;
        int ex, ey;
        World_To_Pixel(p->vx + radius, p->vy, &ex, &ey);
        const int rho = std::abs(ex - p->px);
        if (rho > 0) pxArc(rho, rho, p->px, p->py, p->px + rho, p->py, p->px + rho, p->py, 0);
    }
    pxFgc(keep);
}

// ---- Picking ----

void Register_Point_Pick_Box(Model_Point* p) {
    if (!p) return;
    if (p->pick) Remove_Pick_Object(p->pick);
    p->pick = nullptr;
    const int view = View_Mode();
    if (view == 2 && !p->in_plane) return;
    if (!On_Layer(p) || !Visible(p)) return;
    if (view == 0 && !p->in_view) return;
    Add_Pick_Object(Point_Pick_Kind(), p, p->px, p->py, p->px, p->py);
}

int Handle_Point_Pick(void* object, int event, int, int) {
    Model_Point* p = static_cast<Model_Point*>(object);
    if (!p || !picking || !Selectable() || !Visible(p)) return 0;
    const bool plane = Plane_Mode();
    if (plane && !p->in_plane) return 0;
    if (event == 3) {
        if (plane && p->selection) Deselect_Object(p->selection);
        return 1;
    }
    if (event == 1 && DOUBLE_CLICK) {
        Push_Viewport(Viewport_Screen);
        Edit_Individual_Point(p);
        Pop_Viewport();
        return 1;
    }
    if (event != 1 && event != 2) return 0;
    Toggle(p);
    Draw_Point(p, 0);
    if (plane) return 1;
    if (event == 2) {
        pending.Add(p);
        return 1;
    }
    Pending area = pending;
    pending = Pending();
    area.Add(p);
    if (area.start && area.generation == Draw_Queue_Generation()) {
        Partial_Redraw_Box& box = Partial_Redraw();
        box.left = area.x0, box.top = area.y0, box.right = area.x1, box.bottom = area.y1;
        Begin_Inner_Viewport();
        Flush_Draw_Queue(area.start);
        End_Inner_Viewport();
    }
    return 1;
}

Model_Point* Find_Point_Near_Pixel(int px, int py) {
    const bool plane = Plane_Mode();
    for (Model_Point* p = First_Point(); p; p = p->next) {
        if (!On_Layer(p) || (plane && !p->in_plane)) continue;
        if (std::abs(p->px - px) <= 4 && std::abs(p->py - py) <= 4) return p;
    }
    return nullptr;
}

int Find_Point_At_Pixel(int px, int py, double* x, double* y, int* number) {
    if (View_Mode() != 2) return 0;
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        if (!p->in_plane || !Visible(p)) continue;
        if (std::abs(p->px - px) < 5 && std::abs(p->py - py) < 5) {
            if (x) *x = p->vx;
            if (y) *y = p->vy;
            if (number) *number = p->number;
            return 1;
        }
    }
    return 0;
}

void Enable_Point_Picking(int on) {
    picking = on != 0;
    if (Point_Pick_Kind()) Set_Pick_Kind_Enabled(Point_Pick_Kind(), on ? 0 : 1);
}

// ---- Visibility ----

int Is_Point_Visible(const Model_Point* p) {
    return p && Visible(p) ? 1 : 0;
}

void Set_Point_Visible(Model_Point* p) {
    if (p) p->flags |= Visible_Bit;
}

void Update_Points_Visibility(int rule) {
    for (Model_Point* p = First_Point(); p; p = p->next) {
        if (rule == 5) {
            p->flags >>= 1;
        } else if (rule == 6) {
            p->flags <<= 1;
        } else if (rule >= 1 && rule <= 4) {
            const bool was_visible = Visible(p);
            p->flags = (p->flags & 0xFFFFu) | ((p->flags & ~0xFFFFu) << 1);
            if (p->line_count != 0) continue;
            const bool set = rule == 1   ? p->selection != nullptr
                             : rule == 2 ? was_visible && !p->selection
                             : rule == 3 ? !was_visible
                                         : true;
            if (set) p->flags |= Visible_Bit;
        }
    }
}

// ---- Selection ----

void Select_Point(Model_Point* p) {
    if (p && Visible(p) && !p->selection) Select_Object(Point_Pick_Kind(), p);
}

void Select_All_Points(void) {
    if (!Selectable()) return;
    for (Model_Point* p = First_Point(); p; p = p->next) {
        if (p->selection || !Listed(p)) continue;
        Select_Object(Point_Pick_Kind(), p);
        if (p->tree_item) Set_Tree_Item_Flag(p->tree_item, 1);
    }
    Update_Menu_Status();
    Redraw_View();
}

void Apply_Selection_To_Points(int mode, Model_Point** points, int n) {
    if (!Selectable() || !points || n <= 0) return;
    const std::unordered_set<const Model_Point*> live = Live_Points();
    for (int k = 0; k < n; ++k) {
        Model_Point* p = points[k];
        if (!p) continue;
        if (!live.count(p)) {
            points[k] = nullptr;
            continue;
        }
        if (!Listed(p)) continue;
        if (mode == 0)
            Toggle(p);
        else if (mode == 1 && !p->selection)
            Select_Object(Point_Pick_Kind(), p);
        else if (mode == -1 && p->selection)
            Deselect_Object(p->selection);
    }
}

std::vector<Model_Point*> Get_Selected_Points_Array(void) {
    std::vector<Model_Point*> selected;
    for (void* o = First_Selected_Object(Point_Pick_Kind()); o; o = Next_Selected_Object())
        selected.push_back(static_cast<Model_Point*>(o));
    return selected;
}

Model_Point* Get_Nth_Selected_Point(int n) {
    if (n < 0) return nullptr;
    int k = 0;
    for (void* o = First_Selected_Object(Point_Pick_Kind()); o; o = Next_Selected_Object())
        if (k++ == n) return static_cast<Model_Point*>(o);
    return nullptr;
}

int Get_First_Selected_Point_Number(void) {
    const Model_Point* p =
        static_cast<const Model_Point*>(First_Selected_Object(Point_Pick_Kind()));
    return p ? p->number : 0;
}

int Get_Selected_Points_Extent(double* x_min, double* y_min, double* x_max, double* y_max) {
    bool any = false;
    double e[4] = {0, 0, 0, 0};
    for (void* o = First_Selected_Object(Point_Pick_Kind()); o; o = Next_Selected_Object()) {
        const Model_Point* p = static_cast<const Model_Point*>(o);
        if (!any) {
            e[0] = e[2] = p->vx, e[1] = e[3] = p->vy;
            any = true;
        }
        e[0] = std::min(e[0], p->vx), e[1] = std::min(e[1], p->vy);
        e[2] = std::max(e[2], p->vx), e[3] = std::max(e[3], p->vy);
    }
    *x_min = e[0], *y_min = e[1], *x_max = e[2], *y_max = e[3];
    return any ? 1 : 0;
}

void Deselect_All_Points(void) {
    bool any = false;
    for (Model_Point* p = First_Point(); p; p = p->next) {
        if (!p->selection) continue;
        Deselect_Object(p->selection);
        Draw_Point(p, 0);
        any = true;
    }
    if (any) Update_Menu_Status();
}

void Toggle_Point_Selection(Model_Point* p, int open_sheet) {
    if (!p || !Selectable() || !Visible(p) || !Live_Points().count(p)) return;
    if (Display().s[Disp_Tree_Animation]) {
        static const int radii[6] = {6, 10, 14, 20, 25, 32};
        const int keep = pxQFgc();
        const int pushed = Begin_Object_Drawing();
        pxSBop(3);
        pxFgc(1);
        auto ring = [&](int rho) {
            for (int q : {rho, rho + 1}) {
                pxArc(q, q, p->px, p->py, p->px + q, p->py, p->px + q, p->py, 0);
            }
        };
        auto pulse = [&](int rho) {
            ring(rho);
            pxFlsh();
            plat::Script_Wait(50);
            ring(rho);
        };
        for (int k = 0; k < 6; ++k)
            pulse(radii[k]);
        if (!open_sheet)
            for (int k = 5; k >= 0; --k)
                pulse(radii[k]);
        pxSBop(0);
        pxFgc(keep);
        End_Object_Drawing(pushed);
        pxFlsh(); // the last circles gone before anything follows
    }
    if (!open_sheet) {
        Toggle(p);
        if (p->tree_item) Set_Tree_Item_Flag(p->tree_item, p->selection ? 1 : 0);
        Update_Menu_Status();
    }
    Draw_Point(p, 0);
    if (open_sheet) {
        Push_Viewport(Viewport_Screen);
        Edit_Individual_Point(p);
        Pop_Viewport();
    }
}

void Tree_Point_Action(void* point, int alternative) {
    Toggle_Point_Selection(static_cast<Model_Point*>(point), alternative);
}

void List_Selected_Points(int view_area, int* y, int colour, Model_Point** points, int n) {
    if (!y || !points || n <= 0) return;
    const std::unordered_set<const Model_Point*> live = Live_Points();
    std::vector<int> numbers;
    for (int k = 0; k < n; ++k) {
        if (!points[k] || !live.count(points[k]))
            points[k] = nullptr;
        else
            numbers.push_back(points[k]->number);
    }
    char heading[40];
    std::snprintf(heading, sizeof heading, "%d Punkte:", int(numbers.size()));
    List_Numbers_In_Rows(view_area, y, colour, BLACK_CI, heading, numbers);
}

// ---- Model tree ----

void Add_Points_To_Model_Tree(int kind, TreeView* tree, TreeViewItem* parent) {
    tree_view = tree, tree_parent = parent, tree_kind = kind;
    if (!tree || !parent || !Selectable()) return;
    for (Model_Point* p = First_Point(); p; p = p->next) {
        if (!Listed(p)) continue;
        char label[48];
        std::snprintf(label, sizeof label, "%d: %s", p->number, p->name);
        p->tree_item = Add_Owned_Tree_Item(tree, parent, label, p->selection != nullptr, kind, p);
    }
}

void Rebuild_Points_Model_Tree(void) {
    // The items go with a tree that is no longer the frame's model tree; none is added to it.
    const bool live = tree_view && tree_parent && Model_Tree() == tree_view;
    for (Model_Point* p = First_Point(); p; p = p->next) {
        if (p->tree_item && live) Remove_Model_Tree_Item(p->tree_item);
        p->tree_item = nullptr;
    }
    if (live) Add_Points_To_Model_Tree(tree_kind, tree_view, tree_parent);
}

void Fill_Point_Tree_Items(int kind, TreeView* tree, TreeViewItem* folder) {
    tree_view = tree, tree_parent = folder, tree_kind = kind;
    Rebuild_Points_Model_Tree();
}

// ---- Animations ----

void Flash_Point(Model_Point* p, int mode) {
    if (!p) return;
    const int x = p->px, y = p->py;
    const int keep = pxQFgc();
    const int pushed = Begin_Object_Drawing();
    pxSBop(0);
    if (mode == 1) {
        for (int i = 0; i < 4; ++i) {
            const int saved = Save_Screen_Rectangle(x - 12, y - 12, x + 12, y + 12);
            pxFgc(BLACK_CI);
            for (int rho : {11 - 2 * i, 12 - 2 * i})
                pxArc(rho, rho, x, y, x + rho, y, x + rho, y, 0);
            pxFlsh();
            plat::Script_Wait(50);
            if (saved) Restore_Screen_Rectangle(saved);
        }
    } else if (mode == 2) {
        const int saved = Save_Screen_Rectangle(x - 35, y - 20, x - 8, y - 8);
        pxFgc(WHITE_CI);
        pxRect(x - 35, y - 20, x - 8, y - 8);
        // The marker's outline and fill at four-fold size, in red.
        pxFgc(RED_CI);
        for (int k = 0; k < 2; ++k)
            for (int r = 0; r < 7; ++r)
                for (int c = 0; c < 7; ++c)
                    if (Marker_Masks[k][r] & (0x80 >> c))
                        pxRect(x - 35 + 4 * c, y - 20 + r * 4 / 2, x - 35 + 4 * c + 3,
                               y - 20 + r * 4 / 2 + 1);
        pxFlsh();
        plat::Script_Wait(300);
        if (saved) Restore_Screen_Rectangle(saved);
    }
    pxFgc(keep);
    End_Object_Drawing(pushed);
}

// ---- Redraw filter of the modelling previews ----

namespace {
int redraw_filter = 0;
}
void Set_Point_Redraw_Filter(int filter) {
    redraw_filter = filter;
}
int Point_Redraw_Filter(void) {
    return redraw_filter;
}
