/*
 * Shows the area loads of the current load case as symbol, load distribution and value labels, and
 * makes them pickable, selectable and listed in the model tree. In the normal 3D view each redraw
 * rebuilds polygon, pick box and queue item of the loads, and the queue later calls back to draw
 * them; in plane mode they are drawn at once. The results live in the load record itself: symbol
 * position, polygon, pick handle, queue node and tree item. Position and polygon must be set
 * before the pick box is registered, because the box is computed from them.
 */
#include "kwint/loads/kwaloadview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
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
#include "kwint/app/kwtree.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwaloadsheet.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"
#include "vemoextr/dialog/textinput.h"
#include "vemogrft/widgets.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

// ---- The fourteen symbol pictures ----
// Each picture is a stack of one-bit layers, each drawn in one colour of the picture's table:
// the white ground, the frame, and per content bit its glyph (arrows for the ordinates, a
// hatched block for the unit weight, a thermometer for the temperatures).
constexpr int Max_W = 45, Max_H = 49, Max_Bytes = (Max_W + 7) / 8;
// The index is also the drawing order and the row in the colour table. The ground comes first
// because the glyph layers lie on top of its pixels.
constexpr int Layers = 5; // ground, frame, arrows, block, thermometer

// The rows of every picture are Max_Bytes long whatever its width, so one array size serves all.
// The largest width, 45, comes from mask 7 and the largest height, 49, from mask 5. The colours
// stay -1 until Init_Area_Load_Symbol_Colours resolves them.
struct Symbol_Picture {
    int w = 0, h = 0;
    unsigned char bits[Layers][Max_H * Max_Bytes] = {};
    int rgb[Layers][3] = {};
    int colour[Layers] = {-1, -1, -1, -1, -1};
};
// Column 0 stays empty: a load without content has no symbol, and Draw_Symbol turns mask 0 away.
Symbol_Picture pictures[2][8]; // [selected][mask]
bool pictures_built = false;
bool colours_resolved = false;

// Half width and half height per content mask. The full size is twice the half plus one, so the
// anchor is the middle pixel: mask 1 with {12, 10} gives 25 by 21 pixels. Enlarging an entry
// beyond 22 or 24 needs a larger Max_W or Max_H too.
const int Half[8][2] = {{0, 0}, {12, 10}, {8, 11}, {16, 14}, {12, 12}, {18, 24}, {15, 13}, {22, 15}};

// The leftmost pixel is the highest bit of its byte: x = 10 goes to byte 1 of the row with bit
// 0x20. Pixels outside the picture are dropped, so the glyph code need not clip.
void Set(Symbol_Picture& p, int layer, int x, int y) {
    if (x < 0 || y < 0 || x >= p.w || y >= p.h) return;
    p.bits[layer][y * Max_Bytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
}

// Glyphs side by side in the inner box: arrows, block, thermometer (as the mask holds them).
void Build_Picture(Symbol_Picture& p, int mask, bool selected) {
    const int b = Half[mask][0], a = Half[mask][1];
    p.w = 2 * b + 1, p.h = 2 * a + 1;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            // Each pixel goes either to the frame or to the ground, never to both.
            const bool edge = x == 0 || y == 0 || x == p.w - 1 || y == p.h - 1;
            Set(p, edge ? 1 : 0, x, y);
        }
    const int glyphs = ((mask & 1) != 0) + ((mask & 2) != 0) + ((mask & 4) != 0);
    // The inner width is shared equally among the glyphs present. Mask 3 is 33 pixels wide, so the
    // slot is 31 / 2 = 15: the arrows start at x = 1 and the block at x = 16. The max avoids a
    // division by zero for mask 0.
    const int slot = (p.w - 2) / std::max(glyphs, 1);
    int at = 1;
    const int top = 2, bottom = p.h - 3;
    if (mask & 1) { // two arrows pointing down onto a base line
        const int c0 = at + slot / 3, c1 = at + (2 * slot) / 3;
        for (int c : {c0, c1}) {
            for (int y = top; y <= bottom - 1; ++y)
                Set(p, 2, c, y);
            // The two barbs on each side rise from the tip, so the head widens upwards from the
            // shaft's lower end.
            for (int d = 1; d <= 2; ++d)
                Set(p, 2, c - d, bottom - 1 - d), Set(p, 2, c + d, bottom - 1 - d);
        }
        for (int x = at + 1; x < at + slot - 1; ++x)
            Set(p, 2, x, bottom);
        at += slot;
    }
    // The left, right and bottom edges are drawn solid so that the hatching reads as a body; it
    // starts a third of the way down.
    if (mask & 2) { // a block hatched in every other pixel
        for (int y = top + (bottom - top) / 3; y <= bottom; ++y)
            for (int x = at + 1; x < at + slot - 1; ++x)
                if ((x + y) % 2 == 0 || y == bottom || x == at + 1 || x == at + slot - 2)
                    Set(p, 3, x, y);
        at += slot;
    }
    // The stem is two pixels wide, at c - 1 and c, hence the bulb runs from c - 2 to c + 1 to stay
    // centred under it.
    if (mask & 4) { // a thermometer: stem and bulb
        const int c = at + slot / 2;
        for (int y = top; y <= bottom - 3; ++y)
            Set(p, 4, c, y), Set(p, 4, c - 1, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -2; dx <= 1; ++dx)
                Set(p, 4, c + dx, bottom - 1 + dy);
    }
    const int table[2][Layers][3] = {
        {{255, 255, 255}, {0, 0, 0}, {0, 0, 255}, {128, 128, 128}, {255, 0, 0}},
        {{255, 255, 255}, {255, 0, 0}, {255, 0, 0}, {255, 0, 0}, {128, 0, 0}}};
    std::memcpy(p.rgb, table[selected ? 1 : 0], sizeof p.rgb);
}

void Build_Pictures() {
    if (pictures_built) return;
    pictures_built = true;
    for (int s = 0; s < 2; ++s)
        for (int m = 1; m <= 7; ++m)
            Build_Picture(pictures[s][m], m, s != 0);
}

// x and y are the anchor point of the symbol. The colours are resolved first, since the pictures
// hold no usable colour before that.
void Draw_Symbol(int mask, bool selected, int x, int y) {
    if (mask < 1 || mask > 7) return;
    Init_Area_Load_Symbol_Colours();
    const Symbol_Picture& p = pictures[selected ? 1 : 0][mask];
    for (int k = 0; k < Layers; ++k) {
        const TreeViewImage image = {p.w, p.h, Max_Bytes, p.bits[k], -1};
        Draw_TreeViewImage(&image, x, y, p.colour[k]);
    }
}

int distribution_colour = -1, selected_colour = -1, black_colour = -1;

// ---- State ----
TreeView* tree_view = nullptr;
// Target of the tree items, remembered from the last Format_Area_Load_Text so that
// Rebuild_Area_Load_Tree can run later without arguments.
TreeViewItem* tree_parent = nullptr;
int tree_kind = Tree_Area_Load;

// The pending partial redraw of a rubber band (3D view).
Pending_Redraw pending;
// Adds the load's queue node and its box including the polygon. A load without a node is skipped,
// as there is nothing in the queue to redraw it from.
void Add_Pending(Pending_Redraw& r, const Area_Load* l) {
    if (!l->draw) return;
    int b[4];
    Area_Load_Symbol_Box(l, 1, b);
    r.Add(l->draw, b[0], b[1], b[2], b[3]);
}
// Generation of the draw queue in which the nodes in the loads were made. Once the queue has moved
// on, Valid_Node returns null and the stored pointers must not be used.
int queued_generation = -1;

bool Plane_Mode() {
    return View_Mode() == 2;
}
bool Loads_Shown() {
    return Chooser().load_image_key != 0 && Display().s[Disp_Show_Area_Loads] != 0;
}
bool Current(const Area_Load* l) {
    return l->loadcase == Chooser().load_image_key;
}
// The tests run in this order so that visibility is asked only of an area that still exists.
bool Displayed(const Area_Load* l) {
    return l->area && Area_Exists(l->area) && Is_Area_Visible(l->area);
}
// Current load case, area displayed and, outside the normal 3D view, in the active plane.
bool Listed(const Area_Load* l) {
    return Current(l) && Displayed(l) && (View_Mode() == 0 || Is_Area_In_Active_Plane(l->area));
}
// Changes the selection only; the mark in the model tree is set separately by the pick callback.
void Toggle(Area_Load* l) {
    if (l->selection)
        Deselect_Area_Load(l);
    else
        Select_Area_Load(l);
}
void Remove_Pick(Area_Load* l) {
    if (l->pick) Remove_Pick_Object(l->pick);
    l->pick = nullptr;
}
Draw_Queue_Node* Valid_Node(const Area_Load* l) {
    return queued_generation == Draw_Queue_Generation() ? l->draw : nullptr;
}

const char* const Axis_Upper[3] = {"X", "Y", "Z"};
const char* const Axis_Lower[3] = {"x", "y", "z"};
// An exact comparison without tolerance: 0.001 counts as a value and is printed as 0.00.
bool Nonzero(double v) {
    return v != 0.0;
}
// False also when all nine ordinates are zero, so that such a load gets no text about a varying
// load.
bool Varying_With_Ordinates(const Area_Load* l) {
    if (l->constant) return false;
    for (int c = 0; c < 3; ++c)
        if (Nonzero(l->q1[c]) || Nonzero(l->q2[c]) || Nonzero(l->q3[c])) return true;
    return false;
}

// The node list of the record built anew, in pixels (3D view).
void Build_Polygon(Area_Load* l) {
    // The old list is released first, otherwise its nodes would be lost. Projection must come
    // before the pixel step, which reads the view coordinates it writes.
    Free_Area_Load_Polygon(l);
    const double v[9] = {l->q1[0], l->q1[1], l->q1[2], l->q2[0], l->q2[1],
                         l->q2[2], l->q3[0], l->q3[1], l->q3[2]};
    l->polygon = Build_Area_Load_Polygon(l->area, l->type == Area_Load_W ? 2 : 0, l->constant,
                                         l->point[0], l->point[1], l->point[2], v);
    Project_Area_Load_Polygon(l);
    Area_Load_Polygon_To_Pixels(l);
}

} // namespace

// ---- Pictures and colours ----

void Area_Load_Symbol_Half_Size(int mask, int* b, int* a) {
    // A mask outside 1 to 7 yields zero sizes, so the symbol box shrinks to the anchor point.
    const bool in = mask >= 1 && mask <= 7;
    *b = in ? Half[mask][0] : 0;
    *a = in ? Half[mask][1] : 0;
}

// Runs once; further calls return at once. The pictures are built first because their RGB tables
// are the input for the colour search.
void Init_Area_Load_Symbol_Colours(void) {
    if (colours_resolved) return;
    colours_resolved = true;
    Build_Pictures();
    for (int s = 0; s < 2; ++s)
        for (int m = 1; m <= 7; ++m) {
            Symbol_Picture& p = pictures[s][m];
            for (int k = 0; k < Layers; ++k)
                p.colour[k] = Nearest_RGB_Color(p.rgb[k][0], p.rgb[k][1], p.rgb[k][2]);
        }
    distribution_colour = Nearest_RGB_Color(120, 140, 240);
    selected_colour = Nearest_RGB_Color(255, 0, 0);
    black_colour = Nearest_RGB_Color(0, 0, 0);
}

// The queued item carries the load's pointer and hands it to Draw_Area_Load_Clipped, so it has to
// be cancelled before the record is deleted. A node of an older generation is only forgotten, not
// cancelled.
void Forget_Area_Load_Drawing(Area_Load* l) {
    if (!l) return;
    if (Draw_Queue_Node* n = Valid_Node(l)) Cancel_Draw_Item(n);
    l->draw = nullptr;
}

// ---- Polygons ----

void Project_Area_Load_Polygon(Area_Load* l) {
    for (Area_Load_Polygon_Node* n = l ? l->polygon : nullptr; n; n = n->next) {
        Project_Model_Point(n->base[0], n->base[1], n->base[2], &n->view_base[0], &n->view_base[1],
                            &n->view_base[2]);
        Project_Model_Point(n->tip[0], n->tip[1], n->tip[2], &n->view_tip[0], &n->view_tip[1],
                            &n->view_tip[2]);
    }
}

void Area_Load_Polygon_To_Pixels(Area_Load* l) {
    for (Area_Load_Polygon_Node* n = l ? l->polygon : nullptr; n; n = n->next) {
        World_To_Pixel(n->view_base[0], n->view_base[1], &n->pix_base[0], &n->pix_base[1]);
        World_To_Pixel(n->view_tip[0], n->view_tip[1], &n->pix_tip[0], &n->pix_tip[1]);
    }
}

// Leaves the list head null, which the drawing, box and hit code take as "no distribution".
void Free_Area_Load_Polygon(Area_Load* l) {
    if (!l) return;
    while (l->polygon) {
        Area_Load_Polygon_Node* n = l->polygon->next;
        delete l->polygon;
        l->polygon = n;
    }
}

// ---- Drawing ----

void Queue_Draw_Area_Loads(int redraw) {
    if (View_Mode() != 0 || !redraw) return;
    queued_generation = Draw_Queue_Generation();
    const bool distributions = Display().s[Disp_Area_Loads_Solid] != 0;
    for (Area_Load* l = First_Area_Load(); l; l = l->next) {
        // The remains of the last redraw are cleared for every load before the filters, so that a
        // load that drops out keeps no old pick box, polygon or node.
        Remove_Pick(l);
        Free_Area_Load_Polygon(l);
        l->draw = nullptr;
        if (!Current(l) || !l->area) continue;
        if (distributions && (Area_Load_Content_Mask(l) & 1)) Build_Polygon(l);
        // Without an anchor the load is neither pickable nor queued in this redraw.
        if (!Get_Area_Label_Anchor(l->area, &l->symbol_x, &l->symbol_y, &l->symbol_depth))
            continue;
        Register_Area_Load_Pick(l);
        l->draw = Queue_Draw_Item(l->symbol_depth, l, Draw_Area_Load_Clipped);
    }
}

void Draw_Area_Loads_Plane_Mode(void) {
    // Clearing comes before the test for shown loads, so that hidden loads cannot be picked any
    // more.
    for (Area_Load* l = First_Area_Load(); l; l = l->next) {
        Free_Area_Load_Polygon(l);
        Remove_Pick(l);
    }
    if (!Loads_Shown()) return;
    for (Area_Load* l = First_Area_Load(); l; l = l->next) {
        if (!Current(l) || !l->area || !Is_Area_In_Active_Plane(l->area)) continue;
        double depth = 0;
        Get_Area_Label_Anchor(l->area, &l->symbol_x, &l->symbol_y, &depth);
        l->symbol_depth = depth;
        Draw_Area_Load(l);
        Register_Area_Load_Pick(l);
    }
}

// Returns the number of lines written, at most six: three components, unit weight, t0 and Δt. A
// varying load uses one line instead of the three. A constant load with q1 = (0, 0, 5) and t0 = 10
// gives two lines, beginning "qZ=5.00" and "t0=10.00", or "qz" for type Area_Load_W. Only q1 is
// read for a constant load.
int Area_Load_Value_Lines(const Area_Load* l, char lines[6][48]) {
    int n = 0;
    if (!l) return 0;
    const char* const* axis = l->type == Area_Load_W ? Axis_Lower : Axis_Upper;
    if (l->constant) {
        for (int c = 0; c < 3; ++c)
            if (Nonzero(l->q1[c]))
                std::snprintf(lines[n++], 48, "q%s=%.2f kN/m\xFD", axis[c], l->q1[c]);
    } else if (Varying_With_Ordinates(l)) {
        std::snprintf(lines[n++], 48, "q=ver\x84nderlich");
    }
    if (l->unit_weight > 0) std::snprintf(lines[n++], 48, "\xC0=%.2f kN/m\xFA", l->unit_weight);
    if (Nonzero(l->t0)) std::snprintf(lines[n++], 48, "t0=%.2f \xF8K", l->t0);
    if (Nonzero(l->dt)) std::snprintf(lines[n++], 48, "\xA3t=%.2f \xF8K", l->dt);
    return n;
}

void Draw_Area_Load(Area_Load* l) {
    if (!l || !Loads_Shown() || !Current(l) || !Displayed(l)) return;
    Init_Area_Load_Symbol_Colours();
    // The value returned here goes back to End_Object_Drawing, so there must be no early return in
    // between.
    const int pushed = Begin_Object_Drawing();
    const bool selected = l->selection != nullptr;
    Draw_Symbol(Area_Load_Content_Mask(l), selected, l->symbol_x, l->symbol_y);
    if (View_Mode() == 0 && l->polygon) {
        const int keep = pxQFgc();
        pxFgc(selected ? selected_colour : distribution_colour);
        std::vector<int> tips;
        for (const Area_Load_Polygon_Node* n = l->polygon; n; n = n->next) {
            // The tips are collected as x, y pairs for the fill, which is why the point count is
            // half the vector's size: four nodes give eight numbers.
            tips.push_back(n->pix_tip[0]), tips.push_back(n->pix_tip[1]);
            if (!n->valid) continue;
            pxLine(n->pix_base[0], n->pix_base[1], n->pix_tip[0], n->pix_tip[1]);
            if (n->next) pxLine(n->pix_tip[0], n->pix_tip[1], n->next->pix_tip[0], n->next->pix_tip[1]);
        }
        pxSFAPattern(26);
        pxFill(int(tips.size() / 2), tips.data());
        pxSFA(0);
        pxFgc(keep);
    }
    if (Display().s[Disp_Ordinates_First + 2]) {
        char lines[6][48];
        const int n = Area_Load_Value_Lines(l, lines);
        for (int k = 0; k < n; ++k)
            Draw_Label_Box(l->symbol_x, l->symbol_y + 17 + 9 * k, 0, 0, black_colour, lines[k]);
    }
    End_Object_Drawing(pushed);
}

// Called by the draw queue. The box includes the polygon, so a load whose symbol lies outside the
// redraw box is still drawn when the box of its distribution reaches in.
void Draw_Area_Load_Clipped(void* object) {
    Area_Load* l = static_cast<Area_Load*>(object);
    if (!l) return;
    int b[4];
    Area_Load_Symbol_Box(l, 1, b);
    if (Skip_Outside_Redraw_Box(b[0], b[1], b[2], b[3])) return;
    Draw_Area_Load(l);
}

// The order is left, top, right, bottom. Mask 2 at (100, 100) has the half sizes 8 and 11 and
// gives 92, 89, 108, 111; a polygon tip at (120, 60) widens this to 92, 60, 120, 111. A null load
// gives four zeros.
void Area_Load_Symbol_Box(const Area_Load* l, int with_polygon, int box[4]) {
    int b = 0, a = 0;
    Area_Load_Symbol_Half_Size(l ? Area_Load_Content_Mask(l) : 0, &b, &a);
    if (!l) {
        box[0] = box[1] = box[2] = box[3] = 0;
        return;
    }
    box[0] = l->symbol_x - b, box[1] = l->symbol_y - a;
    box[2] = l->symbol_x + b, box[3] = l->symbol_y + a;
    if (!with_polygon) return;
    for (const Area_Load_Polygon_Node* n = l->polygon; n; n = n->next)
        for (const int* p : {n->pix_base, n->pix_tip}) {
            box[0] = std::min(box[0], p[0]), box[1] = std::min(box[1], p[1]);
            box[2] = std::max(box[2], p[0]), box[3] = std::max(box[3], p[1]);
        }
}

// ---- Picking ----

void Register_Area_Load_Pick(Area_Load* l) {
    if (!l) return;
    // Removing the old entry first keeps a load from being registered twice when it is drawn
    // again.
    Remove_Pick(l);
    int b[4];
    Area_Load_Symbol_Box(l, View_Mode() == 0 ? 1 : 0, b);
    Add_Pick_Object(Area_Load_Pick_Kind(), l, b[0], b[1], b[2], b[3]);
}

int Hit_Area_Load(const Area_Load* l, int x, int y) {
    if (!l) return 0;
    // Here the registered pick box is just the symbol, so a point inside it needs no finer test.
    // With a polygon the box also covers empty space, and the symbol and the lines are tested one
    // by one.
    if (View_Mode() != 0 || !l->polygon) return 1;
    int b[4];
    Area_Load_Symbol_Box(l, 0, b);
    if (x >= b[0] && x <= b[2] && y >= b[1] && y <= b[3]) return 1;
    for (const Area_Load_Polygon_Node* n = l->polygon; n; n = n->next) {
        if (!n->valid) continue;
        if (Point_Near_Segment(n->pix_base[0], n->pix_base[1], n->pix_tip[0], n->pix_tip[1], x, y))
            return 1;
        if (n->next && Point_Near_Segment(n->pix_tip[0], n->pix_tip[1], n->next->pix_tip[0],
                                          n->next->pix_tip[1], x, y))
            return 1;
    }
    return 0;
}

// Returns 1 when the load has taken the event and 0 when it has not. Event 1 is a click, tested
// exactly; event 2 toggles without a hit test and collects the 3D redraw; event 3 only deselects.
int Area_Load_Pick_Callback(Area_Load* l, int event, int x, int y) {
    if (!l || !Loads_Shown() || !Displayed(l)) return 0;
    const bool plane = Plane_Mode();
    if (event == 1) {
        if (!Hit_Area_Load(l, x, y)) return 0;
        if (DOUBLE_CLICK) {
            Push_Viewport(Viewport_Screen);
            const std::string line = std::string("individuelle Bearbeitung des Lastbildes auf ") +
                                     Get_Area_Label(l->area, 0);
            Show_Message_Line(line.c_str());
            Edit_Area_Load(l);
            // This may delete the very load just edited if it was left empty, so l must not be
            // used after this line.
            Remove_Empty_Area_Loads();
            Model_Tree_Changed();
            Pop_Viewport();
            Redraw_View();
            return 1;
        }
        Toggle(l);
        if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, l->selection ? 1 : 0);
        if (plane) {
            Draw_Area_Load(l);
            return 1;
        }
        // Takes over whatever earlier events have collected and empties the shared record before
        // flushing, so that the same region is not redrawn a second time.
        Pending_Redraw area = pending;
        pending = Pending_Redraw();
        Add_Pending(area, l);
        area.Flush();
        return 1;
    }
    if (event == 2) {
        Toggle(l);
        if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, l->selection ? 1 : 0);
        Draw_Area_Load(l);
        if (!plane) Add_Pending(pending, l);
        return 1;
    }
    if (event == 3) {
        Deselect_Area_Load(l);
        return 1;
    }
    return 0;
}

// Null means that no collected redraw is due.
Draw_Queue_Node* Area_Load_Redraw_Start(void) {
    return pending.Due() ? pending.start : nullptr;
}

// ---- Selection ----

void Deselect_All_Area_Loads(void) {
    if (Count_Selected_Area_Loads() == 0) return;
    const bool plane = Plane_Mode();
    Pending_Redraw area;
    for (Area_Load* l = First_Area_Load(); l; l = l->next) {
        if (!l->selection) continue;
        Deselect_Area_Load(l);
        if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, 0);
        // In the 3D view only the boxes of the deselected loads are redrawn, and only if their
        // nodes still belong to the present queue. In plane mode there is no queue, so the whole
        // plane view is redrawn after the loop.
        if (!plane && Valid_Node(l)) Add_Pending(area, l);
    }
    if (plane)
        Redraw_Plane_View();
    else
        area.Flush();
    Update_Menu_Status();
}

void Select_All_Area_Loads(void) {
    if (!Loads_Shown()) return;
    for (Area_Load* l = First_Area_Load(); l; l = l->next) {
        // Loads that are hidden, belong to another load case or lie outside the active plane are
        // left alone.
        if (l->selection || !Listed(l)) continue;
        Select_Area_Load(l);
        if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, 1);
    }
    Update_Menu_Status();
    Redraw_View();
}

// The caller owns the array and releases it with delete[]. With nothing selected the result is
// null and the count 0.
Area_Load** Get_Selected_Area_Loads(int* count) {
    std::vector<Area_Load*> selected;
    for (void* o = First_Selected_Object(Area_Load_Pick_Kind()); o; o = Next_Selected_Object())
        selected.push_back(static_cast<Area_Load*>(o));
    if (count) *count = int(selected.size());
    if (selected.empty()) return nullptr;
    Area_Load** out = new Area_Load*[selected.size()];
    std::copy(selected.begin(), selected.end(), out);
    return out;
}

// Mode -1 deselects, 0 toggles and 1 selects; other values change nothing.
void Apply_Area_Load_Members(int mode, Area_Load** members, int count) {
    if (!Loads_Shown() || !members || count <= 0) return;
    // The members may point to loads deleted since the array was filled. The pointers are
    // therefore only compared with the existing loads before any of them is followed, and the dead
    // ones are set to null in the caller's array.
    std::unordered_set<const Area_Load*> live;
    for (const Area_Load* l = First_Area_Load(); l; l = l->next)
        live.insert(l);
    for (int k = 0; k < count; ++k) {
        Area_Load* l = members[k];
        if (!l) continue;
        if (!live.count(l)) {
            members[k] = nullptr;
            continue;
        }
        if (!Listed(l)) continue;
        if (mode == -1)
            Deselect_Area_Load(l);
        else if (mode == 0)
            Toggle(l);
        else if (mode == 1)
            Select_Area_Load(l);
    }
}

// ---- Model tree ----

void Area_Load_Tree_Text(const Area_Load* l, char* text, int size) {
    // Uses the same rules for which values appear as Area_Load_Value_Lines; a change there belongs
    // here too. The result is cut to the given size.
    std::string s = "... auf ";
    s += Get_Area_Label(l->area, 1);
    char part[64];
    const char* const* axis = l->type == Area_Load_W ? Axis_Lower : Axis_Upper;
    if (l->constant) {
        for (int c = 0; c < 3; ++c)
            if (Nonzero(l->q1[c])) {
                std::snprintf(part, sizeof part, " q%s=%.2f kN/m\xFD ", axis[c], l->q1[c]);
                s += part;
            }
    } else if (Varying_With_Ordinates(l)) {
        s += " q=ver\x84nderlich ";
    }
    if (l->unit_weight > 0) {
        std::snprintf(part, sizeof part, " \xC0=%.2f kN/m\xFA ", l->unit_weight);
        s += part;
    }
    if (Nonzero(l->t0)) {
        std::snprintf(part, sizeof part, " t0=%.2f \xF8K ", l->t0);
        s += part;
    }
    if (Nonzero(l->dt)) {
        std::snprintf(part, sizeof part, " \xA3t=%.2f \xF8K ", l->dt);
        s += part;
    }
    std::snprintf(text, size_t(size), "%s", s.c_str());
}

void Rebuild_Area_Load_Tree(void) {
    // The stored tree may have been replaced meanwhile. Then the old items are only forgotten, as
    // removing them from a different tree would be wrong, and no new ones are added.
    const bool live = tree_view && tree_parent && Model_Tree() == tree_view;
    for (Area_Load* l = First_Area_Load(); l; l = l->next) {
        if (l->tree_item && live) Remove_Model_Tree_Item(l->tree_item);
        l->tree_item = nullptr;
    }
    if (!live || !Loads_Shown()) return;
    for (Area_Load* l = First_Area_Load(); l; l = l->next) {
        if (!Listed(l)) continue;
        char text[256];
        Area_Load_Tree_Text(l, text, sizeof text);
        l->tree_item =
            Add_Owned_Tree_Item(tree_view, tree_parent, text, l->selection != nullptr, tree_kind, l);
    }
}

void Format_Area_Load_Text(int kind, TreeView* tree, TreeViewItem* folder) {
    tree_view = tree, tree_parent = folder, tree_kind = kind;
    Rebuild_Area_Load_Tree();
}

// Needs no load, only a content mask; outside 1 to 7 nothing is drawn.
void Draw_Area_Load_Symbol(int mask, int selected, int x, int y) {
    Build_Pictures();
    Draw_Symbol(mask, selected != 0, x, y);
}
