// Outline polygons and screen drawing of profiles.
#include "vemoextr/members/profdraw.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/members/profpoly.h"
#include "qrnalloc.h"
#include "vemowin/gfx.h"
#include "vemowin/lineal.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* SOURCE = "profdraw";

bool settings_ready = false;
Profile_Drawing_Settings settings{};
Outline_Graphic_Style style{{79, 133, 162}, {0, 0, 0}, 2, 0};

// Mapping of the last outline drawing: larger y to the left, larger z further down.
struct Mapping {
    int x0 = 0, y0 = 0;
    double ymax = 0, zmin = 0, scale = 1;
} mapping;

int Default_Or(int colour, int r, int g, int b) {
    return colour == OUTLINE_DEFAULT_COLOR ? Nearest_RGB_Color(r, g, b) : colour;
}

void Ensure_Settings() {
    if (settings_ready) return;
    settings_ready = true;
    const int d = OUTLINE_DEFAULT_COLOR;
    Set_Outline_Colors(d, d, 1, d, d);
}

// Points of one wall-outline segment: its start, or K points over a curve.
int Segment_Points(const DWQB_Outline_Segment& g, int k) {
    if (!(g.flags & DWQB_SEG_USED) || (g.flags & DWQB_SEG_VOID)) return 0;
    if (!(g.flags & DWQB_SEG_ARC)) return 1;
    const int c = std::max(g.segments, 1);
    return (k == 2 || k == 7) && g.segments >= 2 ? 2 * c : c;
}

bool At_Joint(const Profile_Outline* o, int node, double y, double z) {
    const Outline_Node* n = o->nodes[node];
    return n->lineCount > 1 && n->y == y && n->z == z;
}

} // namespace

extern "C" {

int Set_Outline_Colors(int fill, int line, int ruler, int rulerStrip, int rulerTicks) {
    settings_ready = true;
    settings = {Default_Or(fill, 129, 157, 186), Default_Or(line, 0, 0, 0), ruler,
                Default_Or(rulerStrip, 237, 228, 203), Default_Or(rulerTicks, 168, 137, 57)};
    return ruler;
}

const Profile_Drawing_Settings* Profile_Drawing(void) {
    Ensure_Settings();
    return &settings;
}

void Set_Outline_Graphic_Style(int fillR, int fillG, int fillB, int lineR, int lineG, int lineB, int lineCode,
                               int colourIndex) {
    style = {{fillR, fillG, fillB}, {lineR, lineG, lineB}, lineCode, colourIndex};
}

const Outline_Graphic_Style* Outline_Drawing_Style(void) {
    return &style;
}

int Calc_Outline_Polygons(Profile_Outline* o) {
    if (!o) return 0;
    const int status = Outline_Thin_Wall_Model(o);
    bool any = false;
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    for (int i = 0; i < o->m; ++i) {
        Outline_Line* L = o->lines[i];
        QRN_Free(SOURCE, __LINE__, "polygon", L->polygonY);
        QRN_Free(SOURCE, __LINE__, "polygon", L->polygonZ);
        L->polygonY = L->polygonZ = nullptr;
        L->polygonCount = 0;
        const DWQB_Outline_Segment* seg = DWQB_Get_Line_Outline(i);
        if (!seg) continue;
        int count = 0;
        for (int k = 0; k < 10; ++k) count += Segment_Points(seg[k], k);
        if (count == 0) continue;
        L->polygonY = static_cast<double*>(QRN_Malloc(SOURCE, __LINE__, "polygon", sizeof(double) * size_t(count)));
        L->polygonZ = static_cast<double*>(QRN_Malloc(SOURCE, __LINE__, "polygon", sizeof(double) * size_t(count)));
        if (!L->polygonY || !L->polygonZ) {
            QRN_Free(SOURCE, __LINE__, "polygon", L->polygonY);
            QRN_Free(SOURCE, __LINE__, "polygon", L->polygonZ);
            L->polygonY = L->polygonZ = nullptr;
            continue;
        }
        int p = 0;
        for (int k = 0; k < 10; ++k) {
            const int K = Segment_Points(seg[k], k);
            for (int j = 0; j < K; ++j, ++p) {
                double y, z;
                DWQB_Outline_Point(K == 1 ? -1.0 : -1 + j * (2.0 / K), &seg[k], &y, &z);
                L->polygonY[p] = y, L->polygonZ[p] = z;
                if (!any) ymin = ymax = y, zmin = zmax = z, any = true;
                ymin = std::min(ymin, y), ymax = std::max(ymax, y);
                zmin = std::min(zmin, z), zmax = std::max(zmax, z);
            }
        }
        L->polygonCount = count;
    }
    o->ymin = ymin, o->ymax = ymax, o->zmin = zmin, o->zmax = zmax;
    return status == DWQB_NO_NODES_OR_LINES || status == DWQB_ZERO_LENGTH || status == DWQB_BAD_THICKNESS ||
                   status == DWQB_MISSING_NODE || status == DWQB_TOO_LARGE
               ? 0
               : 1;
}

int Outline_Seam_Edge(const Profile_Outline* o, int i, double ya, double za, double yb, double zb) {
    const Outline_Line* L = o->lines[i];
    for (int node : {L->start, L->end})
        if (At_Joint(o, node, ya, za) || At_Joint(o, node, yb, zb)) return 1;
    return 0;
}

int Outline_To_Screen_X(double y) {
    return int(mapping.x0 + mapping.scale * (mapping.ymax - y));
}

int Outline_To_Screen_Y(double z) {
    return int(mapping.y0 + mapping.scale * (z - mapping.zmin));
}

double Screen_To_Outline_Y(int x) {
    return mapping.ymax - (x - mapping.x0) / mapping.scale;
}

double Screen_To_Outline_Z(int y) {
    return mapping.zmin + (y - mapping.y0) / mapping.scale;
}

void Draw_Profile_Outline(Profile_Outline* o, int x0, int y0, int x1, int y1) {
    if (!o) return;
    Calc_Outline_Polygons(o);
    const double W = o->ymax - o->ymin, H = o->zmax - o->zmin;
    if (!(W > 0) || !(H > 0)) return;
    const Profile_Drawing_Settings& s = *Profile_Drawing();
    mapping = {x0, y0, o->ymax, o->zmin, std::min((x1 - x0) / W, (y1 - y0) / H)};
    if (s.ruler) {
        Set_Lineal_Type(15);
        Set_Lineal_Color(s.rulerStrip, s.rulerTicks, 4);
        Set_Lineal_Viewport(17, x0 - 20, y0 - 20, int(x0 + mapping.scale * W + 20),
                            int(y0 + mapping.scale * H + 20));
        Set_Lineal_Transform(Outline_To_Screen_X, Outline_To_Screen_Y, Screen_To_Outline_Y, Screen_To_Outline_Z);
        Draw_Lineal();
    }
    std::vector<int> xy;
    for (int i = 0; i < o->m; ++i) {
        const Outline_Line* L = o->lines[i];
        const int n = L->polygonCount;
        if (n <= 1) continue;
        xy.resize(size_t(2 * n));
        for (int j = 0; j < n; ++j) {
            xy[size_t(2 * j)] = Outline_To_Screen_X(L->polygonY[j]);
            xy[size_t(2 * j + 1)] = Outline_To_Screen_Y(L->polygonZ[j]);
        }
        pxFgc(s.fill);
        pxFill(n, xy.data());
        pxFgc(s.line);
        for (int j = 0; j < n; ++j) {
            const int k = (j + 1) % n;
            if (Outline_Seam_Edge(o, i, L->polygonY[j], L->polygonZ[j], L->polygonY[k], L->polygonZ[k])) continue;
            pxLine(xy[size_t(2 * j)], xy[size_t(2 * j + 1)], xy[size_t(2 * k)], xy[size_t(2 * k + 1)]);
        }
    }
}

void Draw_Outline_If_Any(Profile_Outline* o, int x0, int y0, int x1, int y1) {
    if (o) Draw_Profile_Outline(o, x0, y0, x1, y1);
}

void Draw_Named_Profile(const char* name, int x0, int y0, int x1, int y1) {
    const Manager_Profile* rec = name ? Find_Manager_Profile(name) : nullptr;
    if (!rec) return;
    if (Profile_Outline* o = Create_Manager_Outline(rec)) {
        Draw_Profile_Outline(o, x0, y0, x1, y1);
        Free_Profile_Outline(o);
    } else if (rec->shape == 'O') {
        Draw_Bar_Preview(rec, x0, y0, x1, y1);
    }
}
}
