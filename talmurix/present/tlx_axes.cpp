// The coordinate axes symbol.
#include "talmurix/present/tlx_axes.h"

#include <algorithm>
#include <cmath>

#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/gfx.h"

namespace {

const float Outline[13][2] = {{-3, -3}, {30, -3}, {30, -8}, {47, 0}, {30, 8}, {30, 3}, {3, 3},
                              {3, 30},  {8, 30},  {0, 47},  {-8, 30}, {-3, 30}, {0, 0}};

} // namespace

bool Axes_Symbol_Points(const ViewProps* view, int points[13][2], const char* labels[2]) {
    if (!view || !view->systemProps || !view->picture) return false;
    const SystemProps& sys = *view->systemProps;
    const PixelMapping& m = view->picture->mapping;
    bool planar = sys.projectionFlags & Sys_Projection_Planar;
    int o = planar ? 40 : 60;
    const ViewPlane* plane = View_Current.plane;
    bool planeView = plane && plane->planeView;
    int left, top;
    Quaternion q{1, 0, 0, 0};
    int kind = sys.projection;
    if (!planeView) {
        left = m.px0 + m.origin[0] + 20;
        top = m.py1 + m.origin[3] - 20 - o;
        q = sys.rotation;
        if (planar && (kind == 1 || kind == 2)) kind = 3;
    } else {
        left = m.px0 + m.origin[0] + 10;
        top = m.py0 + m.origin[1] + 10;
        kind = -1;
    }
    bool halfTurn = !planeView && (sys.projectionFlags & Sys_Projection_Half_Turn);
    int il = left + 1, ir = left + o - 1, it = top + 1, ib = top + o - 1;
    double s = 0.02 * std::min(ir - il, ib - it);
    double sy = (m.flags & Mapping_Flip_Y) ? -s : s;
    double cx = (il + ir) / 2.0, cy = (it + ib) / 2.0;
    for (int i = 0; i < 13; ++i) {
        float a = Outline[i][0], b = Outline[i][1];
        Vec3 p = kind == 3 ? Vec3{b, 0, a} : kind == 4 ? Vec3{0, b, a} : Vec3{b, a, 0};
        Quat_Rotate_Point(q, p);
        if (halfTurn) p.y = -p.y, p.z = -p.z;
        points[i][0] = int(std::trunc(p.x * s + cx));
        points[i][1] = int(std::trunc(p.y * sy + cy));
    }
    int xmin = points[0][0], ymax = points[0][1];
    for (int i = 1; i < 13; ++i) xmin = std::min(xmin, points[i][0]), ymax = std::max(ymax, points[i][1]);
    if (xmin != il || ymax != ib) {
        int dx = int(std::lround(double(il - xmin))), dy = int(std::lround(double(ib - ymax)));
        for (int i = 0; i < 13; ++i) points[i][0] += dx, points[i][1] += dy;
    }
    if (planeView) labels[0] = "x", labels[1] = "y";
    else if (kind == 3) labels[0] = "X", labels[1] = "Z";
    else if (kind == 4) labels[0] = "Y", labels[1] = "Z";
    else labels[0] = "X", labels[1] = "Y";
    return true;
}

void Draw_Axes_Symbol(const ViewProps* view, int outlineOnly) {
    int pts[13][2];
    const char* labels[2];
    if (!Axes_Symbol_Points(view, pts, labels)) return;
    if (!outlineOnly) {
        int xy[24];
        for (int i = 0; i < 12; ++i) xy[2 * i] = pts[i][0], xy[2 * i + 1] = pts[i][1];
        pxFgc(MENUE_SUN_CI);
        pxFill(12, xy);
        pxFgc(MENUE_CI);
    }
    for (int i = 0; i < 12; ++i) {
        int j = (i + 11) % 12;
        pxLine(pts[j][0], pts[j][1], pts[i][0], pts[i][1]);
    }
    if (!outlineOnly) pxFgc(MENUE_SHAD_CI);
    Pop_RFont(1);
    const int tips[2] = {9, 3};
    for (int k = 0; k < 2; ++k) {
        const int* t = pts[tips[k]];
        double ux = t[0] - pts[12][0], uy = t[1] - pts[12][1], l = std::sqrt(ux * ux + uy * uy);
        if (l == 0) ux = 0, uy = 1;
        else ux /= l, uy /= l;
        pxText(int(t[0] + 9 * ux - 3), int(t[1] + 9 * uy + 4), labels[k], 1);
    }
    Push_RFont();
}
