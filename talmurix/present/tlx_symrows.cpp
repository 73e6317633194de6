#include "talmurix/present/tlx_symrows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "talmurix/present/tlx_records.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/present/tlx_supportsym.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

namespace {

std::vector<DiagramPoint> points;
int count = -1;
double dash_phase = 0;

struct Build_Context {
    ViewProps* view;
};

// The two end points of a line edge, as the line diagrams take them, without values.
bool Add_Edge_Points(ScenePrimitive* p, void* data) {
    auto& c = *static_cast<Build_Context*>(data);
    if (!p->owner || !p->owner->isKindOf(&FEViewLineEdge::descriptor)) return true;
    if (!p->vertices[0] || !p->vertices[1]) return true;
    auto* e = static_cast<FEViewLineEdge*>(p->owner->castTo(&FEViewLineEdge::descriptor));
    const float p0 = e->startParam(), p1 = e->endParam(), q = (p1 - p0) / 4;
    const float params[2] = {p0, p1}, keys[2] = {p0 + q, p1 - q};
    for (int k = 0; k < 2; ++k) {
        DiagramPoint d{};
        const SceneVertex* v = p->vertices[k];
        d.base = Vec2{v->viewPosition.x, v->viewPosition.y};
        d.tip = d.tip1 = d.base;
        d.position = params[k];
        d.sortKey = keys[k];
        const PixelPoint px = Mapping_World_To_Pixel(c.view->picture->mapping, d.base);
        d.basePixel[0] = d.tipPixel[0] = d.tip1Pixel[0] = px.x;
        d.basePixel[1] = d.tipPixel[1] = d.tip1Pixel[1] = px.y;
        points.push_back(d);
    }
    return true;
}

double Unit() { return Print_State.symbolUnit; }

double Degrees(double dx, double dy) { return std::atan2(dy, dx) * 180 / M_PI; }

// A point at distance t along the polyline and the direction of its piece there.
struct Along {
    double x, y, dx, dy;
};
struct Polyline_Walk {
    const Print_Polyline& p;
    std::vector<double> at;  // distance of each point from the start
    explicit Polyline_Walk(const Print_Polyline& line) : p(line) {
        at.push_back(0);
        for (int i = 1; i < p.n; ++i)
            at.push_back(at.back() + std::hypot(p.xs[i] - p.xs[i - 1], p.ys[i] - p.ys[i - 1]));
    }
    double length() const { return at.empty() ? 0 : at.back(); }
    Along point(double t) const {
        int i = 1;
        while (i < p.n - 1 && at[size_t(i)] < t) ++i;
        const double l = at[size_t(i)] - at[size_t(i - 1)];
        const double f = l > 0 ? (t - at[size_t(i - 1)]) / l : 0;
        const double dx = p.xs[i] - p.xs[i - 1], dy = p.ys[i] - p.ys[i - 1];
        return {p.xs[i - 1] + f * dx, p.ys[i - 1] + f * dy, dx, dy};
    }
};

Along Segment_Point(const Print_Segment& s, double t) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l = std::hypot(dx, dy);
    const double f = l > 0 ? t / l : 0;
    return {s.x1 + f * dx, s.y1 + f * dy, dx, dy};
}

double Length(const Print_Segment& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); }

void Spring_At(std::FILE* out, const Along& a, float v, float f, float angle) {
    const double turn = angle >= -999.9f ? angle + Degrees(a.dx, a.dy) : 0;
    Write_Symbol_Record(out, a.x, a.y, v > 0 ? "P-Feder" : "P-Fest", 70.0 * f, turn);
}

// The places of the hinges along a line of the length.
std::vector<double> Hinge_Positions(double length, int n, const float* fractions) {
    std::vector<double> at;
    if (length == 0) return {0};
    const double margin = 18 * Unit();
    for (int i = 0; i < n && fractions; ++i) {
        double t = fractions[i] * length;
        if (length <= 2 * margin)
            t = length / 2;
        else
            t = std::clamp(t, margin, length - margin);
        at.push_back(t);
    }
    return at;
}

const char* Hinge_Name(int kind) { return kind == 1 ? "FG" : "HINGE"; }

// The print coordinates of the built points: the straight segment, or the polyline.
struct Built_Line {
    bool polyline;
    Print_Segment segment;
    std::vector<double> xs, ys;
    Print_Polyline line() const { return {xs.data(), ys.data(), int(xs.size())}; }
};

bool Built(ViewProps* view, const LineDiagramEntry& entry, Built_Line* out) {
    if (Build_Symbol_Row_Points(view, entry.scene) <= 0) return false;
    const DiagramPoint& a = points.front();
    const DiagramPoint& b = points.back();
    out->segment = {a.base.x, a.base.y, b.base.x, b.base.y};
    out->polyline = Symbol_Row_Polyline(view);
    for (const DiagramPoint& d : points) {
        out->xs.push_back(d.base.x);
        out->ys.push_back(d.base.y);
    }
    return true;
}

// The same in pixels.
struct Pixel_Line {
    bool polyline;
    int x1, y1, x2, y2;
    std::vector<int> xs, ys;
};

bool Built_Pixels(ViewProps* view, const LineDiagramEntry& entry, Pixel_Line* out) {
    if (Build_Symbol_Row_Points(view, entry.scene) <= 0) return false;
    out->x1 = points.front().basePixel[0], out->y1 = points.front().basePixel[1];
    out->x2 = points.back().basePixel[0], out->y2 = points.back().basePixel[1];
    out->polyline = Symbol_Row_Polyline(view);
    for (const DiagramPoint& d : points) {
        out->xs.push_back(d.basePixel[0]);
        out->ys.push_back(d.basePixel[1]);
    }
    return true;
}

}  // namespace

int Build_Symbol_Row_Points(ViewProps* view, PaintScene* scene) {
    points.clear();
    if (!view || !view->picture || !scene) return count = -1;
    Build_Context c{view};
    Scene_For_Each(scene, Add_Edge_Points, &c, false);
    std::qsort(points.data(), points.size(), sizeof(DiagramPoint), Compare_Diagram_Points);
    return count = int(points.size());
}

const DiagramPoint* Symbol_Row_Points() { return points.data(); }
int Symbol_Row_Count() { return count; }

bool Symbol_Row_Polyline(const ViewProps* view) {
    const uint32_t flags = view && view->systemProps ? view->systemProps->displayFlags : 0;
    return count > 2 && (flags & 1);
}

std::vector<double> Row_Positions(double length, double spacing) {
    std::vector<double> at;
    // (An infinite length leaves t not a number, which no step makes positive.)
    if (!(spacing > 0) || !(length >= 0) || !std::isfinite(length)) return at;
    double t = std::fmod(length, spacing) / 2;
    while (!(t > 0)) t += spacing;
    for (; t < length; t += spacing) at.push_back(t);
    if (at.empty() && length > 0) at.push_back(length / 2);
    return at;
}

void Write_Spring_Row(std::FILE* out, const Print_Segment& s, float v, float f, float a) {
    if (!out) return;
    for (double t : Row_Positions(Length(s), 70 * Unit() * f)) Spring_At(out, Segment_Point(s, t), v, f, a);
}

void Write_Spring_Row_If(std::FILE* out, const Print_Segment& s, float v, float f, float a) {
    if (v != 0) Write_Spring_Row(out, s, v, f, a);
}

void Write_Spring_Polyline(std::FILE* out, const Print_Polyline& p, float v, float f, float a) {
    if (!out || p.n < 2) return;
    const Polyline_Walk walk(p);
    for (double t : Row_Positions(walk.length(), 70 * Unit() * f)) Spring_At(out, walk.point(t), v, f, a);
}

void Write_Point_Springs(std::FILE* out, double x, double y, float w, float m, float v, float f,
                         float a) {
    if (!out) return;
    const double size = 70.0 * f;
    if (v != 0) Write_Symbol_Record(out, x, y, v > 0 ? "P-Feder" : "P-Fest", size, a);
    if (w != 0) Write_Symbol_Record(out, x, y, w > 0 ? "P-Feder" : "P-Fest", size, a + 90);
    if (m != 0) Write_Symbol_Record(out, x, y, m > 0 ? "M-Feder" : "M-Fest", size, a);
}

void Write_Hinge_Row(std::FILE* out, const Print_Segment& s, int n, const float* fractions,
                     int kind) {
    if (!out) return;
    const double l = Length(s);
    for (double t : Hinge_Positions(l, l == 0 ? 1 : n, fractions)) {
        const Along a = Segment_Point(s, t);
        Write_Symbol_Record(out, a.x, a.y, Hinge_Name(kind), 32, 0);
    }
}

void Write_Hinge_Polyline(std::FILE* out, const Print_Polyline& p, int n, const float* fractions,
                          int kind) {
    if (!out || p.n < 1) return;
    const Polyline_Walk walk(p);
    const double l = walk.length();
    for (double t : Hinge_Positions(l, l == 0 ? 1 : n, fractions)) {
        const Along a = p.n < 2 ? Along{p.xs[0], p.ys[0], 1, 0} : walk.point(t);
        Write_Symbol_Record(out, a.x, a.y, Hinge_Name(kind), 32, 0);
    }
}

void Write_Shear_Row(std::FILE* out, const Print_Segment& s) {
    if (!out) return;
    for (double t : Row_Positions(Length(s), 90 * Unit())) {
        const Along a = Segment_Point(s, t);
        Write_Symbol_Record(out, a.x, a.y, "SCHERE", 30, 0);
    }
}

void Write_Shear_Polyline(std::FILE* out, const Print_Polyline& p) {
    if (!out || p.n < 2) return;
    const Polyline_Walk walk(p);
    for (double t : Row_Positions(walk.length(), 90 * Unit())) {
        const Along a = walk.point(t);
        Write_Symbol_Record(out, a.x, a.y, "SCHERE", 30, 0);
    }
}

void Write_Offset_Dash_Line(std::FILE* out, const Print_Segment& s, double d) {
    if (!out) return;
    const double l = Length(s), u = Unit();
    const double nx = l > 0 ? -(s.y2 - s.y1) / l * d : 0, ny = l > 0 ? (s.x2 - s.x1) / l * d : 0;
    std::fprintf(out, "30\n4 1\n37 1 %.6g %.6g\n1 %.6g %.6g %.6g %.6g\n31\n", 15 * u, dash_phase,
                 s.x1 + nx, s.y1 + ny, s.x2 + nx, s.y2 + ny);
    dash_phase = 30 * u > 0 ? std::fmod(dash_phase + l, 30 * u) : 0;
}

double Offset_Dash_Phase() { return dash_phase; }
void Reset_Offset_Dash_Phase() { dash_phase = 0; }

bool Write_Hinges(std::FILE* out, ViewProps* view, const LineDiagramEntry& entry, int n,
                  const float* fractions, int kind) {
    Built_Line b;
    if (!out || !Built(view, entry, &b)) return false;
    if (b.polyline)
        Write_Hinge_Polyline(out, b.line(), n, fractions, kind);
    else
        Write_Hinge_Row(out, b.segment, n, fractions, kind);
    return true;
}

bool Write_Springs(std::FILE* out, ViewProps* view, const LineDiagramEntry& entry, float v) {
    Built_Line b;
    if (!out || !Built(view, entry, &b)) return false;
    if (b.polyline)
        Write_Spring_Polyline(out, b.line(), v, 0.7f, 0);
    else
        Write_Spring_Row_If(out, b.segment, v, 0.7f, 0);
    return true;
}

bool Write_Shears(std::FILE* out, ViewProps* view, const LineDiagramEntry& entry) {
    Built_Line b;
    if (!out || !Built(view, entry, &b)) return false;
    if (b.polyline)
        Write_Shear_Polyline(out, b.line());
    else
        Write_Shear_Row(out, b.segment);
    return true;
}

bool Write_Offset_Line(std::FILE* out, ViewProps* view, const LineDiagramEntry& entry) {
    Built_Line b;
    if (!out || !Built(view, entry, &b)) return false;
    const uint32_t flags = view->systemProps ? view->systemProps->displayFlags : 0;
    if (!(flags & 1)) Write_Offset_Dash_Line(out, b.segment, 20 * Unit());
    return true;
}

bool Draw_Hinges(ViewProps* view, const LineDiagramEntry& entry, int n, const float* fractions,
                 int kind) {
    Pixel_Line p;
    if (!Built_Pixels(view, entry, &p)) return false;
    if (p.polyline)
        Draw_Hinge_Polyline(p.xs.data(), p.ys.data(), int(p.xs.size()), n, fractions, kind);
    else
        Draw_Hinge_Row(p.x1, p.y1, p.x2, p.y2, n, fractions, kind);
    return true;
}

bool Draw_Springs(ViewProps* view, const LineDiagramEntry& entry, float v, int colour, int fill) {
    Pixel_Line p;
    if (!Built_Pixels(view, entry, &p)) return false;
    if (p.polyline)
        Draw_Spring_Polyline(p.x1, p.y1, p.x2, p.y2, p.xs.data(), p.ys.data(), int(p.xs.size()), v,
                             colour);
    else
        Draw_Spring_Row_If(p.x1, p.y1, p.x2, p.y2, 1, 0, v, colour, fill);
    return true;
}

bool Draw_Shears(ViewProps* view, const LineDiagramEntry& entry) {
    Pixel_Line p;
    if (!Built_Pixels(view, entry, &p)) return false;
    if (p.polyline)
        Draw_Shear_Polyline(p.xs.data(), p.ys.data(), int(p.xs.size()));
    else
        Draw_Shear_Row(p.x1, p.y1, p.x2, p.y2);
    return true;
}

bool Draw_Offset_Line(ViewProps* view, const LineDiagramEntry& entry, int colour) {
    Pixel_Line p;
    if (!Built_Pixels(view, entry, &p)) return false;
    const uint32_t flags = view->systemProps ? view->systemProps->displayFlags : 0;
    // Five pixels beside the line: the print's 20 symbol units on the screen's scale.
    if (!(flags & 1)) Draw_Offset_Dash_Line(p.x1, p.y1, p.x2, p.y2, colour, 5);
    return true;
}
