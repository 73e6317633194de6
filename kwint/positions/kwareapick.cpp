/*
 * Puts areas on the screen and lets the user work with them: selecting, picking by mouse, tree
 * entries, labels, fills and hatch lines. Most functions walk the area list from First_Area and
 * test kind, visibility, layer and active plane before acting. The selection lives in each area's
 * selection pointer, which the Select_Object and Deselect_Object calls are relied on to keep
 * current. A click goes from Pick_Area_At through Handle_Area_Pick to Toggle. Hatch lines come
 * from Build_Area_Item_List, which cuts polygon edges with evenly spaced scan lines. The tree
 * functions share the tree, parent and kind of the last fill.
 */
#include "kwint/positions/kwareapick.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwareaitem.h"
#include "kwint/modelling/kwhatch.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwareasheet.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

// Set by the last fill of the tree, so Rebuild_Position_Tree_Items can repeat that fill without
// arguments. The pointers are not owned and may outlast the tree, hence the comparison with
// Model_Tree() before they are used.
TreeView* tree_view = nullptr;
TreeViewItem* tree_parent = nullptr;
int tree_kind = Tree_Area;

// The key that an area's load_case is compared with throughout; read afresh on each call, so a
// change of layer takes effect at once.
int Current_Layer() {
    return Chooser().load_image_key;
}
// Mode 0 is the 3D view and every other value counts as a plane view here. Picking boxes, fills
// and line highlights ask for mode 2 in particular.
bool Plane_View() {
    return View_Mode() != 0;
}
// A plane view permits selection whatever the switch says; the 3D view needs the display switch
// for positions.
bool Selectable() {
    return Plane_View() || Display().s[Disp_Select_Positions] != 0;
}
// Maps the area kind to its display switch. An unknown kind answers false and so can't be picked.
bool Kind_Shown(int kind) {
    const Display_Settings& d = Display();
    switch (kind) {
    case Area_Position:
        return d.s[Disp_Select_Positions] != 0;
    case Area_Opening:
        return d.s[Disp_Select_Openings] != 0;
    case Area_Reinforcement:
        return d.s[Disp_Select_Reinforcements] != 0;
    case Area_Load_Area:
        return d.s[Disp_Select_Load_Areas] != 0;
    default:
        return false;
    }
}
// Load case 0 belongs to every layer; any other value only to its own. With layer 3 current, areas
// of load case 0 and 3 pass and one of load case 2 does not.
bool On_Layer(const Model_Area* a) {
    return a->load_case == 0 || a->load_case == Current_Layer();
}
void Toggle(Model_Area* a) {
    if (a->selection)
        Deselect_Object(a->selection);
    else
        Select_Object(Area_Pick_Kind(), a);
    // The 3D view draws the region of the position's hatch lines anew.
    Refresh_Area_Items(a->items, a->item_count);
}
// For checking stored pointers that may belong to deleted areas: the lookup compares addresses
// only, so a dead pointer is never dereferenced.
std::unordered_set<const Model_Area*> Live_Areas() {
    std::unordered_set<const Model_Area*> live;
    for (const Model_Area* a = First_Area(); a; a = a->next)
        live.insert(a);
    return live;
}

// The plane view's colours, made once as nearest colour indexes.
struct Area_Colours {
    // Colour indexes as pxFgc takes them, not RGB values; selected serves all kinds of area.
    int position_fill, position_hatch, selected, opening_fill, reinforcement, load_area;
    Area_Colours()
        : position_fill(Nearest_RGB_Color(235, 245, 225)),
          position_hatch(Nearest_RGB_Color(200, 200, 170)),
          selected(Nearest_RGB_Color(64, 128, 192)), opening_fill(Nearest_RGB_Color(255, 251, 240)),
          reinforcement(Nearest_RGB_Color(96, 192, 0)),
          load_area(Nearest_RGB_Color(128, 128, 128)) {}
};
const Area_Colours& Colours() {
    // Built on the first call and not at program start, so the palette isn't asked before
    // something is drawn.
    static const Area_Colours c;
    return c;
}

// The pixel polygon of an area (empty without a boundary).
struct Pixel_Polygon {
    std::vector<int> x, y;
    explicit Pixel_Polygon(const Model_Area* a) {
        // Get_Area_Pixel_Polygon hands over two new[] arrays, which are copied and released here.
        // For a null area both stay null and n is 0, which leaves empty vectors.
        int* px = nullptr;
        int* py = nullptr;
        const int n = a ? Get_Area_Pixel_Polygon(a->boundary, &px, &py) : 0;
        x.assign(px, px + n);
        y.assign(py, py + n);
        delete[] px;
        delete[] py;
    }
    int n() const { return int(x.size()); }
    // Interleaves the coordinates as x0, y0, x1, y1 and so on, the layout pxFill reads; the point
    // count passed with it is n(), not the length of this vector.
    std::vector<int> Pairs() const {
        std::vector<int> xy;
        for (int k = 0; k < n(); ++k)
            xy.push_back(x[size_t(k)]), xy.push_back(y[size_t(k)]);
        return xy;
    }
};

// Pattern 0 means a solid fill. A pattern is switched off again afterwards, since it would
// otherwise carry over into the next fill.
void Fill(const Pixel_Polygon& p, int colour, int pattern) {
    if (p.n() < 3) return;
    const std::vector<int> xy = p.Pairs();
    pxFgc(colour);
    if (pattern) pxSFAPattern(pattern);
    pxFill(p.n(), xy.data());
    if (pattern) pxSFA(0);
}

// A reinforcement's fill: a square grid of lines every eighth pixel, as the user pattern.
void Reinforcement_Pattern() {
    int32_t rows[16];
    // Rows 0 and 8 are solid; the others set bits 15 and 7 only, which are eight columns apart.
    // The 16 by 16 tile therefore repeats without a seam.
    for (int i = 0; i < 16; ++i)
        rows[i] = i % 8 == 0 ? 0xFFFF : 0x8080;
    pxSUFA(rows);
}

// Strips blanks at both ends and keeps those inside: "  A 1 " has its first other character at 2
// and its last at 4, so three characters, "A 1", remain. A null or all-blank name gives an empty
// string.
std::string Trimmed(const char* name) {
    std::string s(name ? name : "");
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

} // namespace

// The text for one display mode; an empty result means there is nothing to label, and
// Draw_Area_Label then draws no box. Modes 1, 2 and 6 serve positions only, 3 and 5 also other
// kinds that have a material. snprintf cuts long names to the 80 byte buffer, so no name can
// overrun it.
std::string Get_Area_Label_Text(const Model_Area* a, int mode) {
    char text[80] = "";
    const Area_Material* m = a->material;
    const bool position = a->kind == Area_Position;
    switch (mode) {
    case 1:
        if (position) std::snprintf(text, sizeof text, "%d", a->ext_number);
        break;
    case 2:
        if (position)
            std::snprintf(text, sizeof text, "%d: %s", a->ext_number, Trimmed(a->name).c_str());
        break;
    case 6:
        if (position) std::snprintf(text, sizeof text, "%s", Trimmed(a->name).c_str());
        break;
    case 3:
        if (!m) break;
        if (position) {
            // Only kind 1 has a single thickness that can be printed; for the others the label
            // gives a word in place of a number.
            if (m->thickness_kind == 1)
                std::snprintf(text, sizeof text, "t=%.1fcm", m->thickness);
            else
                std::snprintf(text, sizeof text, "ver\x84nderlich"); // veränderlich
        } else if (m->grade) { // a reinforcement with its own thickness
            // For areas other than positions, thickness_point[0] == 1 adds the mark (+) to the
            // thickness; thickness_point[1] does the same for the bedding value in mode 5.
            std::snprintf(text, sizeof text,
                          m->thickness_point[0] == 1 ? "t=(+)%.1fcm" : "t=%.1fcm", m->thickness);
        }
        break;
    case 5:
        if (!m || !m->bedding) break;
        if (!position && m->thickness_point[1] == 1)
            std::snprintf(text, sizeof text, "Cb=(+)%.0fkN/m\xFA", m->subgrade_modulus);
        else
            std::snprintf(text, sizeof text, "Cb=%.0fkN/m\xFA", m->subgrade_modulus);
        break;
    default:
        break;
    }
    return text;
}

namespace {

// The 3D view shows areas of all planes, a plane view only those of the active plane.
bool Plane_Shown(const Model_Area* a) {
    return !Plane_View() || a->in_active_plane;
}

void Queued_Label(void* object) {
    Draw_Area_Label(static_cast<Model_Area*>(object));
}

// The pixel of a model point in the 3D view.
void Model_Pixel(const double P[3], double* px, double* py, double* depth) {
    // Two steps: the projection gives view coordinates and the depth, then the view coordinates
    // become pixels. The pixels stay fractional, so callers round as late as possible.
    double u, v;
    Project_Model_Point(P[0], P[1], P[2], &u, &v, depth);
    World_To_Pixel_Exact(u, v, px, py);
}

} // namespace

// ---- Selection ----

void Deselect_All_Areas(void) {
    // Remembers whether anything changed, so that a call with nothing selected costs no menu
    // update or redraw.
    bool any = false;
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (a->selection) {
            Deselect_Object(a->selection);
            Refresh_Area_Items(a->items, a->item_count);
            any = true;
        }
    if (!any) return;
    Update_Menu_Status();
    if (View_Mode() == 2) Redraw_Plane_View();
}

int Is_Area_Selected(const Model_Area* area) {
    return area && area->selection ? 1 : 0;
}

void Toggle_Area_Selection(Model_Area* area) {
    if (area) Toggle(area);
}

int Count_Selected_Areas_Of_Kind(int kind) {
    int n = 0;
    for (const Model_Area* a = First_Area(); a; a = a->next)
        if (a->selection && a->kind == kind) ++n;
    return n;
}

void Deselect_Non_Positions(void) {
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (a->selection && a->kind != Area_Position) Deselect_Object(a->selection);
}

void Delete_Selected_Areas(int redraw) {
    // Collected first and deleted afterwards, because deleting inside the walk would take away the
    // area whose next pointer is needed. The layer must match exactly here, unlike in On_Layer:
    // with layer 3 current, a selected area of load case 0 stays.
    std::vector<Model_Area*> doomed;
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (a->selection && a->load_case == Current_Layer()) doomed.push_back(a);
    for (Model_Area* a : doomed)
        Delete_Area(a);
    if (!doomed.empty()) Model_Tree_Changed();
    if (redraw) {
        Update_Menu_Status();
        Redraw_View();
    }
}

void Select_All_Positions(void) {
    if (!Selectable() || !Kind_Shown(Area_Position)) return;
    for (Model_Area* a = First_Area(); a; a = a->next) {
        // Positions already selected are passed over, so none gets a second selection entry.
        if (a->kind != Area_Position || a->selection || !a->visible || !Plane_Shown(a)) continue;
        Select_Object(Area_Pick_Kind(), a);
        if (a->tree_item) Set_Tree_Item_Flag(a->tree_item, 1);
    }
    Update_Menu_Status();
    Redraw_View();
}

void Select_All_Areas(void) {
    Select_All_Positions();
}

// ---- Model tree ----

void Add_Position_Tree_Items(int kind, TreeView* tree, TreeViewItem* parent) {
    // Remembered before the checks below, so a call that adds nothing still fixes where a later
    // rebuild puts its items. A null tree also makes that rebuild add none.
    tree_view = tree, tree_parent = parent, tree_kind = kind;
    if (!tree || !parent || !Selectable()) return;
    // Sorted by number, not walked number by number: a model may hold very large numbers.
    std::vector<Model_Area*> positions;
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (a->kind == Area_Position && a->visible && Plane_Shown(a)) positions.push_back(a);
    std::stable_sort(
        positions.begin(), positions.end(),
        [](const Model_Area* p, const Model_Area* q) { return p->ext_number < q->ext_number; });
    for (Model_Area* a : positions) {
        // Numbers below 1 get no tree item. The stable sort keeps list order among positions that
        // share a number.
        if (a->ext_number < 1) continue;
        char label[64];
        std::snprintf(label, sizeof label, "%d: %s", a->ext_number, a->name);
        a->tree_item = Add_Owned_Tree_Item(tree, parent, label, a->selection != nullptr, kind, a);
    }
}

void Rebuild_Position_Tree_Items(void) {
    // The items go with a tree that is no longer the frame's model tree; none is added to it.
    const bool live = tree_view && tree_parent && Model_Tree() == tree_view;
    for (Model_Area* a = First_Area(); a; a = a->next) {
        // An item can only be removed while its tree is still the model tree. The pointer is
        // cleared in either case, so no area keeps one into a tree that is gone.
        if (a->tree_item && live) Remove_Model_Tree_Item(a->tree_item);
        a->tree_item = nullptr;
    }
    if (live) Add_Position_Tree_Items(tree_kind, tree_view, tree_parent);
}

void Fill_Area_Tree_Items(int kind, TreeView* tree, TreeViewItem* folder) {
    // Set before the rebuild, which reads them to decide which tree to clear and where to add the
    // new items.
    tree_view = tree, tree_parent = folder, tree_kind = kind;
    Rebuild_Position_Tree_Items();
}

void Tree_Area_Action(void* object, int alternative) {
    Model_Area* a = static_cast<Model_Area*>(object);
    // The tree hands back a stored pointer, so Area_Exists has to come before anything reads the
    // area.
    if (!Selectable() || !a || !Area_Exists(a)) return;
    if (!alternative) {
        Toggle(a);
        // Reads the selection after Toggle, so the tree mark shows the new state and not the one
        // before the click.
        if (a->tree_item) Set_Tree_Item_Flag(a->tree_item, a->selection ? 1 : 0);
        Update_Menu_Status();
    }
    Redraw_View();
    if (alternative) {
        // The area's own sheet: from the 3D view with the plane its grid lines were made in.
        Model_Plane* plane = View_Mode() == 0 && a->items ? a->items->plane : nullptr;
        Push_Viewport(Viewport_Screen);
        Edit_Individual_Area(a, plane);
        Pop_Viewport();
    }
}

// ---- Picking ----

namespace {

// Twice the pixel area of the area's polygon when a click at (x, y) may pick it (its boundary
// drawn, its kind shown, the click inside its polygon), else -1.
long long Click_Size(const Model_Area* a, int x, int y) {
    // The result -1 means "not pickable" and differs from 0, which a polygon without extent can
    // give while still counting as hit.
    if (!a || !a->boundary || !a->visible || !Kind_Shown(a->kind)) return -1;
    const Pixel_Polygon p(a);
    if (p.n() < 3 || !Point_In_Pixel_Polygon(x, y, p.x.data(), p.y.data(), p.n())) return -1;
    // Shoelace sum over each edge from j to k, with j starting at the last point to close the
    // ring. A rectangle of 10 by 20 pixels gives 400, twice its area. The sign depends on the
    // direction of the boundary, so only the magnitude is returned. The factor 2 does no harm, as
    // sizes are only compared with each other.
    long long twice = 0;
    for (int k = 0, j = p.n() - 1; k < p.n(); j = k++)
        twice += (long long)p.x[size_t(j)] * p.y[size_t(k)] - (long long)p.x[size_t(k)] * p.y[size_t(j)];
    return twice < 0 ? -twice : twice;
}

// Whether another area of the plane under the click lies inside this one: a smaller one, or one
// of the same size that comes first in the list. An opening, a reinforcement or a load area in a
// position is picked by a click inside it, the position by a click beside them.
bool Smaller_Area_Under_Click(const Model_Area* a, long long size, int x, int y) {
    // True until the walk reaches the area itself, so among areas of equal size the earlier one in
    // the list wins and exactly one of them takes the click.
    bool before = true;
    for (const Model_Area* b = First_Area(); b; b = b->next) {
        if (b == a) {
            before = false;
            continue;
        }
        if (!b->in_active_plane || !On_Layer(b)) continue;
        // On_Layer lets load case 0 through on every layer, but a load area counts only on exactly
        // its own layer, the same rule as in Draw_Plane_Areas.
        if (b->kind == Area_Load_Area && b->load_case != Current_Layer()) continue;
        int x0, y0, x1, y1;
        // The pixel box is tested first, so that polygons are built only for areas near the click.
        Get_Area_Pixel_Box(b, &x0, &y0, &x1, &y1);
        if (x < x0 || x > x1 || y < y0 || y > y1) continue;
        const long long other = Click_Size(b, x, y);
        if (other >= 0 && (other < size || (other == size && before))) return true;
    }
    return false;
}

} // namespace

// Answers 1 when the area took the action and 0 when the click should go on to others. Action 3
// takes the selection away, action 1 is a click, and other actions are refused.
int Handle_Area_Pick(void* object, int action, int x, int y) {
    Model_Area* a = static_cast<Model_Area*>(object);
    if (!a || !a->boundary || !a->visible || !Kind_Shown(a->kind)) return 0;
    if (action == 3) {
        if (a->selection) Deselect_Object(a->selection);
        return 1;
    }
    if (action != 1) return 0;
    const long long size = Click_Size(a, x, y);
    // With a position of 400 by 300 pixels and an opening of 50 by 40 in it, a click in the
    // opening gives sizes 240000 and 4000. The position finds the smaller one and refuses; the
    // opening finds none and accepts.
    if (size < 0 || Smaller_Area_Under_Click(a, size, x, y)) return 0;
    if (DOUBLE_CLICK) {
        // A double click opens the area's own sheet; the selection stays as it was.
        Push_Viewport(Viewport_Screen);
        Edit_Individual_Area(a, nullptr);
        Pop_Viewport();
        return 1;
    }
    Toggle(a);
    return 1;
}

// The first area that accepts ends the search. List order doesn't decide between overlapping areas
// of different size, because Handle_Area_Pick refuses the click for the larger one.
int Pick_Area_At(int x, int y) {
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (a->in_active_plane && On_Layer(a) && Handle_Area_Pick(a, 1, x, y)) return 1;
    return 0;
}

void Register_Area_Pick_Boxes(int all) {
    if (!all) return;
    for (Model_Area* a = First_Area(); a; a = a->next) {
        // The old box goes even when the area gets no new one, so an area that was hidden or has
        // left the plane stops reacting to clicks.
        if (a->pick) Remove_Pick_Object(a->pick);
        a->pick = nullptr;
        if (View_Mode() != 2 || !a->in_active_plane || !On_Layer(a) || !a->visible) continue;
        int x0, y0, x1, y1;
        Get_Area_Pixel_Box(a, &x0, &y0, &x1, &y1);
        // The box is only a coarse filter for the pick system; Handle_Area_Pick tests the real
        // polygon afterwards.
        Add_Pick_Object(Area_Pick_Kind(), a, x0, y0, x1, y1);
    }
}

// ---- Drawing ----

void Draw_Plane_Areas(int labels_only) {
    if (View_Mode() != 2 || !Display().s[Disp_Mark_Plane_Areas]) return;
    // The foreground colour is saved here and restored at the end, because every fill and label
    // below changes it.
    const int keep = pxQFgc();
    const int pushed = Begin_Object_Drawing();
    if (labels_only) {
        for (Model_Area* a = First_Area(); a; a = a->next)
            if (a->in_active_plane &&
                (a->kind == Area_Position || (a->kind == Area_Reinforcement && a->visible)))
                Draw_Area_Label(a);
    } else {
        const Area_Colours& c = Colours();
        const bool raster = Display().s[Disp_Mark_Mesh_Options] != 0;
        // Walked from the back, so the first area in the list is painted last and lies on top.
        // That agrees with picking, where the earlier of two equally large areas wins.
        for (Model_Area* a = Last_Area(); a; a = a->prev) {
            if (!a->in_active_plane || !a->visible) continue;
            const Pixel_Polygon p(a);
            const int hatch = a->selection ? c.selected : c.position_hatch;
            switch (a->kind) {
            case Area_Position:
                Fill(p, c.position_fill, 0);
                if (raster) {
                    pxFgc(hatch);
                    Draw_Position_Mesh_Raster(a, p.n(), p.x.data(), p.y.data());
                } else {
                    Fill(p, hatch, 1);
                }
                break;
            case Area_Opening:
                Fill(p, c.opening_fill, 0);
                // The opening is filled solid first; the selection pattern is drawn over that, so
                // both remain visible.
                if (a->selection) Fill(p, c.selected, 24);
                break;
            case Area_Reinforcement:
            case Area_Load_Area:
                if (a->kind == Area_Load_Area && a->load_case != Current_Layer()) break;
                if (p.n() < 3) break;
                {
                    // The user pattern has to be defined before pxSFA(1) switches the fill to it,
                    // and pxSFA(0) must follow so that later fills are solid again.
                    Reinforcement_Pattern();
                    pxFgc(a->selection                    ? c.selected
                          : a->kind == Area_Reinforcement ? c.reinforcement
                                                          : c.load_area);
                    pxSFA(1);
                    const std::vector<int> xy = p.Pairs();
                    pxFill(p.n(), xy.data());
                    pxSFA(0);
                }
                break;
            default:
                break;
            }
        }
    }
    pxFgc(keep);
    End_Object_Drawing(pushed);
}

void Highlight_Selected_Area_Lines(void) {
    if (View_Mode() != 2) return;
    for (const Model_Area* a = First_Area(); a; a = a->next) {
        if (!a->selection || !a->in_active_plane) continue;
        for (const Area_Boundary_Node* e = a->boundary; e; e = e->next)
            if (e->line) Draw_Line_Highlight(e->line);
    }
}

void Queue_Draw_Areas(int on) {
    if (!on || !Display().s[Disp_Position_Symbols]) return;
    for (Model_Area* a = First_Area(); a; a = a->next) {
        if (a->kind != Area_Position || !a->visible) continue;
        int x, y;
        double depth;
        // Labels are queued with their depth instead of drawn at once. The queue returns the area
        // as an untyped pointer, which Queued_Label casts back, so only a Model_Area may be passed
        // with that callback.
        if (Get_Area_Label_Anchor(a, &x, &y, &depth)) Queue_Draw_Item(depth, a, Queued_Label);
    }
}

void Draw_Area_Label(Model_Area* a) {
    if (!a || !a->visible) return;
    if (a->kind != Area_Position && a->kind != Area_Reinforcement) return;
    const int mode = Display().s[Disp_Position_Symbols];
    int x, y;
    double depth;
    Get_Area_Label_Anchor(a, &x, &y, &depth);
    if (mode == 4) {
        if (View_Mode() == 0 && a->kind == Area_Position) Draw_Area_Axes_Symbol(x, y, a);
        return;
    }
    const std::string text = Get_Area_Label_Text(a, mode);
    // Leaves before colour or font are touched, so nothing needs restoring on this path.
    if (text.empty()) return;
    const int keep = pxQFgc();
    const bool selected = a->selection != nullptr;
    Pop_RFont(2);
    const int w = pxQTxX(text.c_str(), -1), h = 13;
    // The box is centred on the anchor with a margin around the text. For a text 40 pixels wide at
    // (100, 50), x runs from 77 to 123 and y from 42 to 58.
    const int x0 = x - w / 2 - 3, y0 = y - h / 2 - 2, x1 = x0 + w + 6, y1 = y0 + h + 3;
    pxFgc(MENUE_SHAD_CI);
    pxRect(x0 + 1, y0 + 1, x1 + 1, y1 + 1);
    pxFgc(selected ? RED_CI : MENUE_SUN_CI);
    pxRect(x0, y0, x1, y1);
    pxFgc(selected ? WHITE_CI : BLACK_CI);
    // Written twice, one pixel apart, which makes the text look bold.
    pxText(x0 + 3, y1 - 3, text.c_str(), -1);
    pxText(x0 + 4, y1 - 3, text.c_str(), -1);
    Push_RFont();
    pxFgc(keep);
}

// The two pixel arguments are not used: the symbol is placed by the boundary points in model
// space, so that its arms follow the plane's axes in perspective with the view.
void Draw_Area_Axes_Symbol(int, int, Model_Area* a) {
    if (!a || !a->plane) return;
    Plane_Axes axes;
    Calc_Area_Plane_Axes(a, &axes);
    // The place: the mean of the boundary entries' entry points.
    double C[3] = {0, 0, 0};
    int n = 0;
    for (const Area_Boundary_Node* e = a->boundary; e; e = e->next) {
        if (!e->line) continue;
        const Model_Point* p = Get_Line_End_Point(e->line, e->orientation);
        if (!p) continue;
        C[0] += p->X, C[1] += p->Y, C[2] += p->Z;
        ++n;
    }
    if (n == 0) return;
    for (double& c : C)
        c /= n;
    // Nearly edge-on: the plane's normal hardly changes the depth.
    double ox, oy, d0, d1;
    // Compares the depth of the plane's origin with that of a point one unit along its normal,
    // column 2 of M. Only the depths matter; the pixel results are overwritten.
    Model_Pixel(axes.O, &ox, &oy, &d0);
    const double N[3] = {axes.O[0] + axes.M[0][2], axes.O[1] + axes.M[1][2],
                         axes.O[2] + axes.M[2][2]};
    Model_Pixel(N, &ox, &oy, &d1);
    if (std::fabs(d1 - d0) < 0.5) return;
    // One unit: 0.01 of the model length that 120 pixels show.
    double p0x, p0y, p1x, p1y;
    World_To_Pixel_Exact(0, 0, &p0x, &p0y);
    World_To_Pixel_Exact(1, 0, &p1x, &p1y);
    const double per_metre = std::fabs(p1x - p0x);
    // Written as a negated comparison, so that a NaN scale is turned away along with zero before
    // the division.
    if (!(per_metre > 0)) return;
    // Keeps the symbol about the same size on screen at any zoom. At 60 pixels per metre one unit
    // is 0.02 m, or 1.2 pixels, so the 24 units to an arrow tip span about 29 pixels when seen
    // face on.
    const double unit = 0.01 * 120.0 / per_metre;
    auto pixel = [&](double u, double v, int* px, int* py) {
        double P[3];
        for (int k = 0; k < 3; ++k)
            P[k] = C[k] + unit * (u * axes.M[k][0] + v * axes.M[k][1]);
        double fx, fy, d;
        Model_Pixel(P, &fx, &fy, &d);
        *px = int(std::lround(fx)), *py = int(std::lround(fy));
    };
    // Two arrows sharing a corner, in symbol units: one along the first axis with its tip at 24,
    // the other along the second. The points form a closed ring, which the line loop below closes
    // with the modulo.
    static const int outline[14][2] = {{-1, -1}, {16, -1}, {16, -4}, {24, 0}, {24, 1},
                                       {16, 5},  {16, 2},  {2, 2},   {2, 16}, {5, 16},
                                       {1, 24},  {0, 24},  {-4, 16}, {-1, 16}};
    int xy[28];
    for (int k = 0; k < 14; ++k)
        pixel(outline[k][0], outline[k][1], &xy[2 * k], &xy[2 * k + 1]);
    const bool selected = a->selection != nullptr;
    const int keep = pxQFgc();
    pxFgc(selected ? RED_CI : WHITE_CI);
    pxFill(14, xy);
    pxFgc(selected ? Nearest_RGB_Color(100, 0, 0) : BLACK_CI);
    for (int k = 0; k < 14; ++k) {
        const int j = (k + 1) % 14;
        pxLine(xy[2 * k], xy[2 * k + 1], xy[2 * j], xy[2 * j + 1]);
    }
    int tx, ty;
    pixel(28, 3, &tx, &ty);
    pxText(tx, ty, "x", -1);
    pixel(-2, 32, &tx, &ty);
    pxText(tx, ty, "y", -1);
    pxFgc(keep);
}

double Mesh_Raster_Spacing(double element_size, double factor, double pixels_per_metre) {
    // Element size in pixels, but at least 2. An element of 0.5 m with factor 1 at 40 pixels per
    // metre gives 20; one of 0.02 m would give 0.8 and is raised to 2, which also keeps the
    // drawing loop's step above zero.
    const double s = element_size * factor * pixels_per_metre;
    return s < 2.0 ? 2.0 : s;
}

int Scanline_Intersections(const double* a, const double* b, int n, double value,
                           std::vector<double>& out) {
    out.clear();
    if (n < 2) return 0;
    // A vertex on the scan value counts once from one side only: nudged until the count is
    // even (a bounded number of times).
    for (int attempt = 0; attempt < 64; ++attempt) {
        out.clear();
        for (int k = 0; k < n; ++k) {
            // The predecessor of point 0 is the last one, so the polygon needs no repeated end
            // point. Here b is the scanned coordinate and a the one in which crossings are
            // returned.
            const int j = k == 0 ? n - 1 : k - 1;
            if ((b[j] < value && b[k] > value) || (b[j] > value && b[k] < value))
                out.push_back(a[j] + (value - b[j]) * (a[k] - a[j]) / (b[k] - b[j]));
        }
        // Crossings of a closed outline come in pairs, so an odd count shows that a vertex was
        // hit. For a = 0, 10, 0 and b = 0, 5, 10, value 5 finds only the crossing at 0; after the
        // nudge there are two, at 0 and just below 10.
        if (out.size() % 2 == 0) break;
        value += 0.00001;
    }
    // Reached with an odd count only when all attempts failed; one crossing is dropped so callers
    // can still read the result in pairs.
    if (out.size() % 2) out.pop_back();
    std::sort(out.begin(), out.end());
    return int(out.size());
}

// ---- Members of named selection lists in the model file ----

namespace {

std::vector<Model_Area*> Read_Listed(std::FILE* f, int count, int kind) {
    std::vector<Model_Area*> out;
    if (!f || count <= 0) return out;
    // One index by external number (the first area in list order, as Find_Area answers).
    std::unordered_map<int, Model_Area*> by_number;
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (a->kind == kind) by_number.emplace(a->ext_number, a);
    out.reserve(size_t(count));
    for (int k = 0; k < count; ++k) {
        int number = 0;
        // A failed read ends the list early, so the result may be shorter than count.
        if (std::fscanf(f, "%d", &number) != 1) break;
        const auto it = by_number.find(number);
        // An unknown number becomes a null entry instead of being left out, so the index in the
        // result still matches the place in the file. Callers must expect nulls.
        out.push_back(it == by_number.end() ? nullptr : it->second);
    }
    return out;
}

} // namespace

std::vector<Model_Area*> Read_Listed_Positions(std::FILE* file, int count) {
    return Read_Listed(file, count, Area_Position);
}

std::vector<Model_Area*> Read_Listed_Reinforcements(std::FILE* file, int count) {
    return Read_Listed(file, count, Area_Reinforcement);
}

void Write_Listed_Areas(std::FILE* f, Model_Area* const* areas, int count) {
    if (!f) return;
    // Listed pointers may belong to deleted areas, so they are looked up here before ext_number is
    // read; null and dead entries are written as 0.
    std::unordered_set<const Model_Area*> alive;
    for (const Model_Area* a = First_Area(); a; a = a->next)
        alive.insert(a);
    for (int k = 0; k < count && areas; ++k) {
        const Model_Area* a = areas[k];
        std::fprintf(f, " %d", a && alive.count(a) ? a->ext_number : 0);
        // Breaks the line after index 20, 40 and so on, so the first line holds 21 numbers and the
        // next ones 20. The reader's %d skips blanks and line ends, so the layout doesn't affect
        // it.
        if (k > 0 && k % 20 == 0) std::fputc('\n', f);
    }
    std::fputc('\n', f);
}

// ---- Hatch lines of positions ----

namespace {

// The crossings of the scan value with the edges along one axis (horizontal: y is scanned),
// paired into hatch lines of the position.
int Add_Grid_Items(const Grid_Edge* e, int n, double value, std::vector<double>& cut,
                   Model_Area* position, bool horizontal) {
    if (!e || n <= 0 || !position) return 0;
    // These two lambdas swap the axes, so one loop serves both directions: across gives the
    // scanned coordinate, along the one in which the hatch line runs.
    auto across = [&](const Grid_Edge& g, int end) {
        return horizontal ? (end ? g.y2 : g.y1) : (end ? g.x2 : g.x1);
    };
    auto along = [&](const Grid_Edge& g, int end) {
        return horizontal ? (end ? g.x2 : g.x1) : (end ? g.y2 : g.y1);
    };
    for (int attempt = 0; attempt < 64; ++attempt) {
        cut.clear();
        for (int k = 0; k < n; ++k) {
            const double b0 = across(e[k], 0), b1 = across(e[k], 1);
            // Both comparisons are strict, so an edge parallel to the scan line never counts and
            // b1 - b0 can't be zero in the division.
            if ((b0 < value && b1 > value) || (b0 > value && b1 < value)) {
                const double a0 = along(e[k], 0), a1 = along(e[k], 1);
                cut.push_back(a0 + (value - b0) * (a1 - a0) / (b1 - b0));
            }
        }
        if (cut.size() % 2 == 0) break;
        value += 0.00001;
    }
    if (cut.size() % 2) cut.pop_back();
    // After sorting, neighbouring cuts pair up as inside stretches. A position from 0 to 10 with
    // an opening from 4 to 6 gives 0, 4, 6, 10 and so two lines, 0 to 4 and 6 to 10, leaving the
    // opening blank.
    std::sort(cut.begin(), cut.end());
    const Model_Plane* plane = Active_Plane();
    const int colour = plane ? plane->hatch.colour : 0;
    int made = 0;
    for (size_t k = 0; k + 1 < cut.size(); k += 2) {
        Area_Item* it = horizontal ? New_Area_Item(colour, cut[k], value, cut[k + 1], value, position)
                                   : New_Area_Item(colour, value, cut[k], value, cut[k + 1], position);
        // The position keeps its first item and a count, the pair that Refresh_Area_Items is
        // given, so both must be kept up together.
        if (!position->items) position->items = it;
        ++position->item_count;
        ++made;
    }
    return made;
}

// The edges of the area's polygon in the active plane's axes appended, the last vertex closing
// to the first.
void Collect_Grid_Edges(const Model_Area* a, std::vector<Grid_Edge>& edges) {
    // Get_Area_Polygon hands over new[] arrays, released below. Edges are appended and not
    // replaced, which lets the caller add the openings to the position's own outline.
    double *x = nullptr, *y = nullptr;
    const int n = Get_Area_Polygon(a->boundary, &x, &y);
    for (int k = 0; k < n; ++k) {
        const int j = k + 1 == n ? 0 : k + 1;
        edges.push_back({x[k], y[k], x[j], y[j]});
    }
    delete[] x;
    delete[] y;
}

} // namespace

// Here value is a y coordinate; the scratch vector is cleared inside and passed in only to reuse
// its memory.
int Add_Horizontal_Grid_Items(const Grid_Edge* edges, int n, double value,
                              std::vector<double>& scratch, Model_Area* position) {
    return Add_Grid_Items(edges, n, value, scratch, position, true);
}

// The counterpart with value as an x coordinate.
int Add_Vertical_Grid_Items(const Grid_Edge* edges, int n, double value,
                            std::vector<double>& scratch, Model_Area* position) {
    return Add_Grid_Items(edges, n, value, scratch, position, false);
}

void Clear_Area_Mesh_Data(void) {
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (a->in_active_plane) Free_Area_Items_Of_Area(a);
}

void Build_Area_Item_List(void* plane_arg) {
    const Model_Plane* plane = plane_arg ? static_cast<const Model_Plane*>(plane_arg) : Active_Plane();
    if (!plane) return;
    const double sh = plane->hatch.spacing_x, sv = plane->hatch.spacing_y;
    // A spacing of zero or less turns its direction off; with both off there is nothing to build.
    if (sh <= 0 && sv <= 0) return;
    // Must run before the openings are gathered, since the owner read there ties each opening to
    // its position.
    Assign_Area_Owners();
    std::vector<Grid_Edge> edges;
    std::vector<double> scratch;
    // The openings of each position, gathered once instead of a scan per position.
    std::vector<const Model_Area*> openings;
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (a->kind == Area_Opening && a->in_active_plane && a->owner) openings.push_back(a);
    // Sorting by the owner's address puts the openings of one position next to each other. The
    // order has no further meaning, but the search below must compare in the same way.
    std::stable_sort(openings.begin(), openings.end(),
                     [](const Model_Area* p, const Model_Area* q) { return p->owner < q->owner; });
    for (Model_Area* a = First_Area(); a; a = a->next) {
        if (a->kind != Area_Position || !a->in_active_plane) continue;
        // The old hatch lines have to go first, otherwise a rebuild would add to the old count and
        // draw lines twice.
        Free_Area_Items_Of_Area(a);
        edges.clear();
        Collect_Grid_Edges(a, edges);
        // Finds the first opening of this position; the loop then runs until the owner changes. A
        // position without openings adds nothing.
        auto first = std::lower_bound(openings.begin(), openings.end(), a,
                                      [](const Model_Area* o, const Model_Area* p) { return o->owner < p; });
        for (auto o = first; o != openings.end() && (*o)->owner == a; ++o)
            Collect_Grid_Edges(*o, edges);
        if (edges.empty()) continue;
        double xmin = edges[0].x1, xmax = xmin, ymin = edges[0].y1, ymax = ymin;
        for (const Grid_Edge& g : edges) {
            xmin = std::min({xmin, g.x1, g.x2}), xmax = std::max({xmax, g.x1, g.x2});
            ymin = std::min({ymin, g.y1, g.y2}), ymax = std::max({ymax, g.y1, g.y2});
        }
        // With y from 0 to 1 and a spacing of 0.4, the lines lie at 0.00001, 0.40001 and 0.80001;
        // the next step, 1.2, ends the loop. The small offset moves the first line off the lower
        // edge, where the strict comparisons would miss it.
        const int n = int(edges.size());
        // Counted steps instead of a running sum: no drift and a bounded loop.
        if (sh > 0)
            for (long k = 0; ymin + double(k) * sh < ymax; ++k)
                Add_Horizontal_Grid_Items(edges.data(), n, ymin + double(k) * sh + 0.00001, scratch, a);
        if (sv > 0)
            for (long k = 0; xmin + double(k) * sv < xmax; ++k)
                Add_Vertical_Grid_Items(edges.data(), n, xmin + double(k) * sv + 0.00001, scratch, a);
    }
    // Runs once, after the items of all positions have been made.
    Globalize_Area_Items();
}

void Draw_Position_Mesh_Raster(Model_Area* a, int n, const int* px, const int* py) {
    if (!a || !a->generation || n <= 2 || !px || !py) return;
    double p0x, p0y, p1x, p1y;
    World_To_Pixel_Exact(0, 0, &p0x, &p0y);
    World_To_Pixel_Exact(1, 0, &p1x, &p1y);
    // The spacing is in pixels because the whole raster is worked out on the pixel polygon;
    // World_To_Pixel_Exact above supplies the pixels per metre.
    const double s =
        Mesh_Raster_Spacing(Globals().edge_length, a->generation->factor, std::fabs(p1x - p0x));
    // The factor turns degrees into radians. The polygon is rotated by this angle so that the
    // slanted raster lines become parallel to the axes and the simple scan can cut them.
    const double angle = -a->generation->second * 0.017453293;
    const double c = std::cos(angle), sn = std::sin(angle);
    const size_t count = static_cast<size_t>(n);
    std::vector<double> u(count), v(count), cut;
    for (int k = 0; k < n; ++k) {
        u[size_t(k)] = px[k] * c - py[k] * sn;
        v[size_t(k)] = px[k] * sn + py[k] * c;
    }
    // The inverse rotation, using the transposed matrix, brings the crossings back to screen
    // pixels; rounding happens only here.
    auto back = [&](double tu, double tv, int* x, int* y) {
        *x = int(std::lround(tu * c + tv * sn));
        *y = int(std::lround(-tu * sn + tv * c));
    };
    // Family 0 scans along the turned y, family 1 along the turned x.
    for (int family = 0; family < 2; ++family) {
        const std::vector<double>& along = family == 0 ? u : v;
        const std::vector<double>& across = family == 0 ? v : u;
        const double lo = *std::min_element(across.begin(), across.end());
        const double hi = *std::max_element(across.begin(), across.end());
        // The first line lies one spacing inside the outline: from 0 to 100 with a spacing of 30
        // the lines are at 30, 60 and 90. The minimum spacing bounds the number of steps.
        for (double w = lo + s; w < hi; w += s) {
            const int m = Scanline_Intersections(along.data(), across.data(), n, w, cut);
            for (int k = 0; k + 1 < m; k += 2) {
                int x0, y0, x1, y1;
                if (family == 0)
                    back(cut[size_t(k)], w, &x0, &y0), back(cut[size_t(k + 1)], w, &x1, &y1);
                else
                    back(w, cut[size_t(k)], &x0, &y0), back(w, cut[size_t(k + 1)], &x1, &y1);
                pxLine(x0, y0, x1, y1);
            }
        }
    }
}

// ---- Named selection lists ----

namespace {
// Mode 0 toggles, 1 selects and -1 deselects; any other value changes nothing. Entries that fail
// the kind, visibility or plane tests are skipped but stay in the list.
void Select_Listed(int mode, Model_Area** areas, int count, int kind) {
    if (!areas || count <= 0) return;
    const std::unordered_set<const Model_Area*> live = Live_Areas();
    for (int k = 0; k < count; ++k) {
        Model_Area* a = areas[k];
        if (!a) continue;
        if (!live.count(a)) {
            // Cleared in the caller's own array, so a deleted area drops out of the list for later
            // calls too.
            areas[k] = nullptr;
            continue;
        }
        if (a->kind != kind || !a->visible) continue;
        if (kind == Area_Reinforcement && !a->in_active_plane) continue;
        // Positions need the current layer in every view, but the active plane only in view mode
        // 2.
        if (kind == Area_Position && (!On_Layer(a) || (View_Mode() == 2 && !a->in_active_plane)))
            continue;
        if (mode == 0)
            Toggle(a);
        else if (mode == 1 && !a->selection)
            Select_Object(Area_Pick_Kind(), a);
        else if (mode == -1 && a->selection)
            Deselect_Object(a->selection);
    }
}
std::vector<Model_Area*> Collect(int kind) {
    std::vector<Model_Area*> out;
    // Next_Selected_Object takes no argument, so the place in the walk is kept outside this loop
    // and the selection must not change during it. Callers get a finished copy, which they can go
    // through while selecting or deselecting.
    for (void* o = First_Selected_Object(Area_Pick_Kind()); o; o = Next_Selected_Object())
        if (static_cast<Model_Area*>(o)->kind == kind) out.push_back(static_cast<Model_Area*>(o));
    return out;
}
} // namespace

void Select_Listed_Positions(int mode, Model_Area** areas, int count) {
    // The same conditions as for selecting all positions, so a list can't select positions whose
    // display is switched off.
    if (!Selectable() || !Kind_Shown(Area_Position)) return;
    Select_Listed(mode, areas, count, Area_Position);
}
void Select_Listed_Reinforcements(int mode, Model_Area** areas, int count) {
    // Reinforcements can be selected by list only in view mode 2, in keeping with the active plane
    // test in Select_Listed.
    if (View_Mode() != 2) return;
    Select_Listed(mode, areas, count, Area_Reinforcement);
}
std::vector<Model_Area*> Collect_Selected_Positions(void) {
    return Collect(Area_Position);
}
std::vector<Model_Area*> Collect_Selected_Reinforcements(void) {
    return Collect(Area_Reinforcement);
}
