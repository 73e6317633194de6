// Screen painters of area triangles.
#include "talmurix/present/tlx_areapaint.h"

#include <cstring>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/gfx.h"

PaintTarget Paint_Target;
TriExFct Area_TriEx = pxTriEx;

bool Paint_Clipped(const int16_t (*pixels)[2], int n, const int clip[4]) {
    bool left = true, right = true, above = true, below = true;
    for (int i = 0; i < n; ++i) {
        left = left && pixels[i][0] < clip[0];
        right = right && pixels[i][0] > clip[2];
        above = above && pixels[i][1] < clip[1];
        below = below && pixels[i][1] > clip[3];
    }
    return left || right || above || below;
}

namespace {

void Put16(unsigned char* r, int at, int v) {
    r[at] = uint8_t(v & 0xff);
    r[at + 1] = uint8_t((v >> 8) & 0xff);
}
void Put32(unsigned char* r, int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) r[at + i] = uint8_t(v >> (8 * i));
}
void PutF(unsigned char* r, int at, float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    Put32(r, at, u);
}

// The linear interpolation over a triangle's view positions: weights of corners 2 and 3 as
// affine functions of (x, y); all zero for a triangle without area, so that every point takes
// corner 1's value.
struct Interpolation {
    double a2[3] = {0, 0, 0}, a3[3] = {0, 0, 0};  // constant, x, y coefficients
    Interpolation(const Vec3& p1, const Vec3& p2, const Vec3& p3) {
        double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
        double d = (x2 * y3 - x3 * y2) + (x3 * y1 - x1 * y3) + (x1 * y2 - x2 * y1);
        if (d == 0) return;
        a2[0] = (x3 * y1 - x1 * y3) / d, a2[1] = (y3 - y1) / d, a2[2] = (x1 - x3) / d;
        a3[0] = (x1 * y2 - x2 * y1) / d, a3[1] = (y1 - y2) / d, a3[2] = (x2 - x1) / d;
    }
    double at(const Vec2& p, double v1, double v2, double v3) const {
        double w2 = a2[0] + a2[1] * p.x + a2[2] * p.y;
        double w3 = a3[0] + a3[1] * p.x + a3[2] * p.y;
        return v1 + w2 * (v2 - v1) + w3 * (v3 - v1);
    }
};

struct Layers {
    unsigned char* record;
    int flags = 0;
    int edges = 0, corners = 0;  // slots used
    bool edgeMarked[3] = {false, false, false}, cornerMarked[3] = {false, false, false};

    // Adds a layer for each edge (then each corner) of the set not marked by an earlier set.
    void addSet(uint32_t word, uint32_t edgeBits, uint32_t cornerBits, int colour) {
        for (int e = 0; e < 3; ++e) {
            if (!(word & (lowBit(edgeBits) << e)) || edgeMarked[e]) continue;
            Put16(record, 12 + 2 * edges, e);
            Put16(record, 18 + 2 * edges, colour);
            flags |= TriEx_Edge_Layer << edges;
            edgeMarked[e] = true;
            ++edges;
        }
        for (int c = 0; c < 3; ++c) {
            if (!(word & (lowBit(cornerBits) << c)) || cornerMarked[c]) continue;
            Put16(record, 24 + 2 * corners, c);
            Put16(record, 30 + 2 * corners, colour);
            flags |= TriEx_Corner_Layer << corners;
            cornerMarked[c] = true;
            ++corners;
        }
    }
    static uint32_t lowBit(uint32_t bits) { return bits & (~bits + 1); }
};

} // namespace

void Draw_Area_Triangle(ScenePrimitive* p, void*) {
    ViewProps* view = Paint_Target.view;
    if (!p || !view || !view->systemProps || !view->systemProps->systemColours || !view->picture)
        return;
    if (view->currentPass != 1 && view->currentPass != 10) return;
    SceneVertex* const* v = p->vertices;
    const int16_t pixels[3][2] = {{v[0]->pixel[0], v[0]->pixel[1]},
                                  {v[1]->pixel[0], v[1]->pixel[1]},
                                  {v[2]->pixel[0], v[2]->pixel[1]}};
    if (Paint_Clipped(pixels, 3, Paint_Target.clip)) return;

    const SystemProps& sys = *view->systemProps;
    const int16_t* colours = sys.systemColours->colour;
    uint32_t shown = sys.displayFlags;
    unsigned char record[TriEx_Size];
    Put16(record, 0, 0);
    int flags = 0;

    if (shown & Sys_Fill_Areas) {
        for (int i = 0; i < 3; ++i) PutF(record, 44 + 4 * i, v[i]->value);
        bool valued = (v[0]->status & 0xf) == 1 || (v[1]->status & 0xf) == 1 ||
                      (v[2]->status & 0xf) == 1;
        if ((shown & Sys_Contour_Areas) && Paint_Target.result && valued) {
            flags = TriEx_Band;
            Put16(record, 4, Paint_Target.result->contourTable);
        } else if ((view->viewFlags & View_Shade_Light) && (shown & Sys_Shade_Areas)) {
            flags = TriEx_Band;
            Put16(record, 4, sys.contourTable);
        } else {
            flags = TriEx_Flat;
            Put16(record, 2, colours[0]);
        }
    }

    if (shown & (Sys_Grid_X | Sys_Grid_Y)) {
        Put32(record, 8, uint32_t(uint16_t(colours[4])) | (uint32_t(uint16_t(colours[4])) << 16));
        Vec2 at[3];
        for (int i = 0; i < 3; ++i)
            at[i] = Mapping_Pixel_To_World(view->picture->mapping, pixels[i][0], pixels[i][1]);
        Interpolation lin(v[0]->viewPosition, v[1]->viewPosition, v[2]->viewPosition);
        auto grid = [&](int flag, int offset, double origin, float spacing, bool useU) {
            flags |= flag;
            float t = float(origin + 0.001);
            PutF(record, offset + 12, spacing);
            for (int i = 0; i < 3; ++i) {
                double f = useU ? lin.at(at[i], v[0]->u, v[1]->u, v[2]->u)
                                : lin.at(at[i], v[0]->v, v[1]->v, v[2]->v);
                PutF(record, offset + 4 * i, float(f - t));
            }
        };
        if (shown & Sys_Grid_X) grid(TriEx_Grid_X, 56, sys.gridOriginU, sys.gridSpacingU, true);
        if (shown & Sys_Grid_Y) grid(TriEx_Grid_Y, 72, sys.gridOriginV, sys.gridSpacingV, false);
    }

    if (shown & (Sys_Show_Element_Edges | Sys_Show_Fixed_Lines | Sys_Show_Position_Edges)) {
        Layers layers{record};
        if (shown & Sys_Show_Position_Edges)
            layers.addSet(p->flags, Tri_Position_Edges, Tri_Position_Corners, colours[1]);
        if (shown & Sys_Show_Fixed_Lines)
            layers.addSet(p->flags, Tri_Fixed_Edges, Tri_Fixed_Corners, colours[2]);
        if (shown & Sys_Show_Element_Edges)
            layers.addSet(p->flags, Tri_Element_Edges, Tri_Element_Corners, colours[3]);
        flags |= layers.flags;
    }

    if (flags == 0) return;
    Put16(record, 0, flags | TriEx_Always);
    Area_TriEx(pixels[0][0], pixels[0][1], pixels[1][0], pixels[1][1], pixels[2][0], pixels[2][1],
               record);
}

void Draw_Undeformed_Edges(ScenePrimitive* p, void*) {
    ViewProps* view = Paint_Target.view;
    if (!p || !view || !view->systemProps || !view->systemProps->systemColours || !view->picture)
        return;
    bool fixed = view->systemProps->displayFlags & Sys_Show_Fixed_Lines;
    if (!(p->flags & 0xF0) && !(fixed && (p->flags & 0xF00))) return;
    int16_t s[3][2];
    for (int i = 0; i < 3; ++i) {
        PixelPoint q = Picture_Pixel_Of(view->picture, p->vertices[i]->position);
        s[i][0] = q.x, s[i][1] = q.y;
    }
    if (Paint_Clipped(s, 3, Paint_Target.clip)) return;
    pxFgc(view->systemProps->systemColours->colour[19]);
    for (int e = 0; e < 3; ++e) {
        int b = (e + 1) % 3;
        if ((p->flags & (0x10u << e)) || (fixed && (p->flags & (0x100u << e))))
            pxTkLn(s[e][0], s[e][1], s[b][0], s[b][1], 1);
    }
}
