// Picking and quick paint of the result model's primitives.
#include "talmurix/present/tlx_pick.h"

#include <algorithm>
#include <cstring>

#include "talmurix/present/tlx_areapaint.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/present/tlx_xyplot.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// Answers pick queries against the display switches, draws outlines at a pixel offset while
// dragging, and keeps a caption box over a saved piece of screen. It also converts ruler pixels to
// coordinates and tells whether a primitive's owner has a value for the current diagram quantity.
// Apart from the caption code, which just takes the clip rectangle, the functions work on the view
// in Paint_Target, so that must be set first. The handle here links one caption call to the next:
// each call puts the old screen back before it saves a new rectangle.
int Saved_Captions = 0;  // handle of the screen rectangle under the caption box

bool Ready(const ViewProps* view) { return view && view->systemProps && view->picture; }

PixelPoint Dragged(const ViewProps* view, const SceneVertex* v, int dx, int dy) {
    PixelPoint q = Picture_Pixel_Of(view->picture, v->position);
    return PixelPoint{int16_t(q.x + dx), int16_t(q.y + dy)};
}

bool Box_Outside(const PixelPoint* q, int n) {
    // Room for three points, so n must not exceed 3; the callers pass 2 or 3.
    int16_t px[3][2];
    for (int i = 0; i < n; ++i) px[i][0] = q[i].x, px[i][1] = q[i].y;
    return Paint_Clipped(px, n, Paint_Target.clip);
}

} // namespace

int Pick_If_Shown(ScenePrimitive* p, void*, const int16_t* query, int32_t* hit) {
    const ViewProps* view = Paint_Target.view;
    if (!p || !p->primClass || !Ready(view) || !query) return 1;
    const SystemProps& sys = *view->systemProps;
    int bias = int(p->primClass->biasValue);
    // Stays 0 for a bias without a case, such as 5, so those primitives are not picked. Where a
    // mask has several bits, one of them being set is enough.
    uint32_t shown = 0;
    switch (bias) {
    case 1: shown = sys.displayFlags & 0x400; break;
    case 2: shown = sys.displayFlags2 & 0xA00000; break;
    case 3: shown = sys.displayFlags & 0x40000; break;
    case 4: shown = sys.displayFlags & 0xA00000; break;
    case 6: shown = sys.displayFlags & 0x800; break;
    case 7: shown = sys.displayFlags & 0x18000000; break;
    case 8: shown = sys.displayFlags & 0x1D000000; break;
    default: break;
    }
    if (!shown) return 1;
    float weights[3] = {0, 0, 0};
    // Bias 1 passes 0 as the last argument; the others take it from query[2], so the query needs
    // three elements.
    if (!Prim_Hit_Pixel(p, query, weights, bias == 1 ? 0 : query[2])) return 1;
    // Copies the bits of three floats into the integers: hit needs room for three, and a reader
    // must copy them back as floats, not convert the numbers.
    if (hit) std::memcpy(hit, weights, sizeof weights);
    return 2;
}

void Quick_Paint_Node(ScenePrimitive* p, int dx, int dy, void*) {
    const ViewProps* view = Paint_Target.view;
    if (!p || !Ready(view)) return;
    PixelPoint q = Dragged(view, p->vertices[0], dx, dy);
    const int* c = Paint_Target.clip;
    // Tests the centre alone, and a centre right on the clip border is still drawn.
    if (q.x < c[0] || q.x > c[2] || q.y < c[1] || q.y > c[3]) return;
    // The larger rectangle goes first; the grey one is a pixel smaller on each side and leaves it
    // as a rim.
    pxFgc(GetQRNColor(-6));
    pxRect(q.x - 3, q.y - 3, q.x + 3, q.y + 3);
    pxFgc(MGREY_CI);
    pxRect(q.x - 2, q.y - 2, q.x + 2, q.y + 2);
}

void Quick_Paint_Line(ScenePrimitive* p, int dx, int dy, void*) {
    const ViewProps* view = Paint_Target.view;
    if (!p || !Ready(view)) return;
    PixelPoint q[2] = {Dragged(view, p->vertices[0], dx, dy), Dragged(view, p->vertices[1], dx, dy)};
    if (Box_Outside(q, 2)) return;
    pxFgc(BLACK_CI);
    pxLine(q[0].x, q[0].y, q[1].x, q[1].y);
}

void Quick_Paint_Triangle(ScenePrimitive* p, int dx, int dy, void*) {
    const ViewProps* view = Paint_Target.view;
    if (!p || !Ready(view) || !(p->flags & 0x770)) return;
    PixelPoint q[3];
    for (int i = 0; i < 3; ++i) q[i] = Dragged(view, p->vertices[i], dx, dy);
    if (Box_Outside(q, 3)) return;
    pxFgc(BLACK_CI);
    // Edge e runs from corner e to the next and is drawn if bit 0x10 << e or 0x100 << e is set;
    // for e = 2 that is mask 0x440 and the line from corner 2 back to 0. The mask 0x770 above is
    // the union of all three.
    for (int e = 0; e < 3; ++e)
        if (p->flags & ((0x10u | 0x100u) << e))
            pxLine(q[e].x, q[e].y, q[(e + 1) % 3].x, q[(e + 1) % 3].y);
}

void Show_Pick_Captions(int x, int y, Geometric* const* objects, int count) {
    // Comes before the empty test, so a call with no objects simply removes the box. It must also
    // precede the new save, which would otherwise pick up the old box as background.
    if (Saved_Captions) {
        Restore_Screen_Rectangle(Saved_Captions);
        Saved_Captions = 0;
    }
    if (!objects || count <= 0) return;
    int n = std::min(count, int(Pick_Caption_Lines));
    char lines[Pick_Caption_Lines][Pick_Caption_Length + 1];
    int longest = 0;
    // Colour, font and viewport are remembered here and put back at the end, since this may run
    // between other drawing.
    int colour = pxQFgc(), font = Current_RFont();
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    Set_RFont(0);
    for (int i = 0; i < n; ++i) {
        // A null object leaves an empty line that still takes up its height.
        lines[i][0] = 0;
        if (objects[i]) objects[i]->nameInto(lines[i], Pick_Caption_Length + 1);
        lines[i][Pick_Caption_Length] = 0;
        longest = std::max(longest, int(std::strlen(lines[i])));
    }
    int w = longest * RFONT_WIDTH + 6, h = n * RFONT_HEIGHT + 6;
    const int* c = Paint_Target.clip;
    // Puts the box on the side of the mouse towards the middle of the clip rectangle, 4 pixels
    // away. With a clip from 0 to 800 and w = 100, x = 500 gives 396 and x = 300 gives 304.
    int x0 = x > (c[0] + c[2]) / 2 ? x - 4 - w : x + 4;
    int y0 = y > (c[1] + c[3]) / 2 ? y - 4 - h : y + 4;
    // The outer maximum wins, so a box larger than the screen starts at 0 and is cut at the far
    // side by x1 and y1.
    x0 = std::max(0, std::min(x0, NPIXEL_X - 1 - w));
    y0 = std::max(0, std::min(y0, NPIXEL_Y - 1 - h));
    int x1 = std::min(x0 + w, NPIXEL_X - 1), y1 = std::min(y0 + h, NPIXEL_Y - 1);
    // The box is placed in full screen coordinates, so the viewport is opened before saving and
    // painting.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Saved_Captions = Save_Screen_Rectangle(x0, y0, x1, y1);
    pxFgc(YELLOW_CI);
    pxRect(x0, y0, x1, y1);
    pxFgc(BLACK_CI);
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    for (int i = 0; i < n; ++i) {
        int top = y0 + 3 + i * RFONT_HEIGHT;
        pxBTxt(x0 + 3, top, x1 - 3, top + RFONT_HEIGHT - 1, lines[i], -1, 210);
    }
    pxFgc(colour);
    pxView(vx0, vy0, vx1, vy1);
    Set_RFont(font);
}

double Ruler_Pixel_To_X(int x) {
    ViewProps* view = Paint_Target.view;
    if (view && view->picture) return view->pixelToWorld(x, 0).x;
    return x + Paint_Target.clip[0];
}

double Ruler_Pixel_To_Y(int y) {
    ViewProps* view = Paint_Target.view;
    if (view && view->picture) return view->pixelToWorld(0, y).y;
    // Without a picture, y counts upwards from the lower clip edge: with clip[3] at 600, pixel 100
    // gives 500.
    return Paint_Target.clip[3] - y;
}

bool Has_Diagram_Value(const ScenePrimitive* p) {
    const ViewProps* view = Paint_Target.view;
    const FrameProps* frame = View_Current.frame;
    if (!p || !p->owner || !view || !(view->viewFlags & View_Line_Diagrams) || !frame)
        return false;
    const ViewSelectionList* list = frame->quantities;
    // The index is checked before the row is fetched, and the row's id before its data is read as
    // a quantity.
    if (!list || list->current < 0 || list->current >= list->count) return false;
    const ViewSelectionListRow* row = Menu_List_Row(list, list->current);
    const auto* q = row && row->id != -1 ? static_cast<const QuantityDesc*>(row->data) : nullptr;
    return q && q->value && Has_Value_For_Both(p->owner, q->value) != 0;
}

int Screen_Care_Balls(void) { return Play_Balls(); }
