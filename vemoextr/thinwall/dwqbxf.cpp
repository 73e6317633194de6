// Section extents and transformation.
#include "vemoextr/thinwall/dwqbxf.h"

#include "vemoextr/thinwall/dwqboutl.h"
#include "vemoextr/thinwall/dwqbwing.h"

#include <algorithm>
#include <cmath>

namespace {

struct Box {
    bool set = false;
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    void add(double y, double z) {
        if (!set) {
            ymin = ymax = y;
            zmin = zmax = z;
            set = true;
            return;
        }
        ymin = std::min(ymin, y), ymax = std::max(ymax, y);
        zmin = std::min(zmin, z), zmax = std::max(zmax, z);
    }
};

} // namespace

extern "C" {

int DWQB_Get_Extents(double* ymin, double* zmin, double* ymax, double* zmax) {
    const DWQB_Profile_Record* p = DWQB_Get_Profile_Record();
    DWQB_State* st = DWQB_Get_State();
    auto give = [&](const Box& b) {
        if (ymin) *ymin = b.ymin;
        if (zmin) *zmin = b.zmin;
        if (ymax) *ymax = b.ymax;
        if (zmax) *zmax = b.zmax;
    };
    const double* v = p->values;
    if (v[DWQB_YMAX] > v[DWQB_YMIN] && v[DWQB_ZMAX] > v[DWQB_ZMIN]) {
        give(Box{true, v[DWQB_YMIN], v[DWQB_YMAX], v[DWQB_ZMIN], v[DWQB_ZMAX]});
        return 0;
    }
    Box box;
    if (!st->lineHead) {
        give(box);
        return 1;
    }
    if (!((p->options & DWQB_OPT_OUTLINE) || st->outlineFlag)) {
        if (st->lineHead->startNode) box.add(st->lineHead->startNode->y, st->lineHead->startNode->z);
        for (const DWQB_Line* l = st->lineHead; l; l = l->next) {
            if (!l->startNode || !l->endNode) continue;
            const double dy = l->endNode->y - l->startNode->y, dz = l->endNode->z - l->startNode->z;
            const double L = std::hypot(dy, dz), h = 0.5 * l->tMean;
            const double ay = L > 0.0 ? std::fabs(dz * h / L) : h, az = L > 0.0 ? std::fabs(dy * h / L) : h;
            for (const DWQB_Node* n : {l->startNode, l->endNode}) {
                box.add(n->y - ay, n->z - az);
                box.add(n->y + ay, n->z + az);
            }
        }
        give(box);
        return 1;
    }
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    for (const DWQB_Line* l = st->lineHead; l; l = l->next)
        for (const DWQB_Outline_Segment& seg : l->outline) {
            if (!(seg.flags & DWQB_SEG_USED) || (seg.flags & DWQB_SEG_VOID)) continue;
            if (!(seg.flags & DWQB_SEG_ARC)) {
                box.add(seg.ya, seg.za);
                box.add(seg.ye, seg.ze);
                continue;
            }
            int n = 2 * seg.segments;
            if (n < 0) n = seg.segments;
            n = std::max(n, 1);
            for (int i = 0; i <= n; ++i) {
                double y, z;
                DWQB_Outline_Point(i == n ? 1.0 : -1.0 + 2.0 * i / n, &seg, &y, &z);
                box.add(y, z);
            }
        }
    give(box);
    return 1;
}

int DWQB_Rotate(const double* transform) {
    if (!transform) return 1;
    const double c = std::cos(transform[2]), s = std::sin(transform[2]);
    DWQB_State* st = DWQB_Get_State();
    for (DWQB_Node* n = st->nodeHead; n; n = n->next) {
        const double y = n->y + transform[0], z = n->z + transform[1];
        n->y = c * y - s * z;
        n->z = s * y + c * z;
    }
    // The geometry is built again exactly as a new line builds it, so that a turn keeps the arc
    // subdivisions the line had.
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        if (!l->startNode || !l->endNode) continue;
        const DWQB_Line_Geometry& g = l->geometry;
        const double ta = 2.0 * (g.halfThickMean - g.halfThickSlope), te = 2.0 * (g.halfThickMean + g.halfThickSlope);
        const double sagitta = g.sagitta;
        DWQB_Line_Geometry rebuilt;
        _Line_Geometry(l->startNode->y, l->startNode->z, l->endNode->y, l->endNode->z, sagitta, ta, te, 0.001, &rebuilt);
        // The two thickness terms are kept as stored, not recomputed through ta and te.
        rebuilt.halfThickMean = g.halfThickMean;
        rebuilt.halfThickSlope = g.halfThickSlope;
        l->geometry = rebuilt;
    }
    return 1;
}

} // extern "C"
