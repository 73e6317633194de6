// Print painters of areas, members and beams.
#include "talmurix/present/tlx_printpaint.h"

#include <cmath>

#include "talmurix/present/tlx_areapaint.h"
#include "talmurix/present/tlx_memberpaint.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"

namespace {

// The painters that read the view ask this first, because they follow systemProps and picture
// without further tests.
bool Ready(const ViewProps* view) { return view && view->systemProps && view->picture; }

// A view without a print layout counts as not printing in colour.
bool Colour_Print(const ViewProps* view) {
    return view->printLayout && (view->printLayout->flags & Layout_Colour);
}

// The clip test of the print window on view positions, then the busy callback.
bool Pass(const Vec3* const* points, int n) {
    // Room for four points; the callers pass two or three. A clipped primitive leaves before the
    // busy callback runs.
    double xy[8];
    for (int i = 0; i < n; ++i) xy[2 * i] = points[i]->x, xy[2 * i + 1] = points[i]->y;
    if (Print_Clipped(xy, n)) return false;
    if (IsBusyFct) IsBusyFct();
    return true;
}

// Only the low four bits count: status 0x21 has a value, status 0x03 has none.
bool Has_Value(const SceneVertex* v) { return (v->status & 0xf) == 1; }

void Line(std::FILE* out, const Vec3& a, const Vec3& b) {
    std::fprintf(out, "1 %.6g %.6g %.6g %.6g\n", a.x, a.y, b.x, b.y);
}

// Record 46 holds three corners, each as x, y and the value to shade with at that corner.
void Shaded(std::FILE* out, const Vec3* c[3], const float t[3]) {
    std::fprintf(out, "46 %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g\n", c[0]->x, c[0]->y, t[0],
                 c[1]->x, c[1]->y, t[1], c[2]->x, c[2]->y, t[2]);
}

void Quad(std::FILE* out, const BodyCorner* c, const int* i) {
    const double xy[8] = {c[i[0]].view.x, c[i[0]].view.y, c[i[1]].view.x, c[i[1]].view.y,
                          c[i[2]].view.x, c[i[2]].view.y, c[i[3]].view.x, c[i[3]].view.y};
    Write_Polygon(out, 4, xy);
}

// Two shaded triangles over a face (i0, i1, i2) and (i2, i3, i0).
void Shaded_Quad(std::FILE* out, const BodyCorner* c, const int* i, const float* t) {
    // Both triangles share the diagonal from corner i2 to i0. The values are reordered in step
    // with the corners, so both triangles carry the same values along the diagonal.
    const Vec3* a[3] = {&c[i[0]].view, &c[i[1]].view, &c[i[2]].view};
    const Vec3* b[3] = {&c[i[2]].view, &c[i[3]].view, &c[i[0]].view};
    const float ta[3] = {t[0], t[1], t[2]}, tb[3] = {t[2], t[3], t[0]};
    Shaded(out, a, ta);
    Shaded(out, b, tb);
}

Vec3 Model_View(const ViewProps* view, const Vec3& model) {
    return Picture_View_Of(view->picture, model);
}

} // namespace

// The records go out as fill, then grid, then edges, so that the lines follow the fill they lie
// on. Each of the three parts has its own display switches.
void Write_Area_Triangle(std::FILE* out, ScenePrimitive* p) {
    ViewProps* view = Paint_Target.view;
    if (!out || !p || !Ready(view)) return;
    SceneVertex* const* v = p->vertices;
    const Vec3* c[3] = {&v[0]->viewPosition, &v[1]->viewPosition, &v[2]->viewPosition};
    if (!Pass(c, 3)) return;
    const SystemProps& sys = *view->systemProps;
    uint32_t shown = sys.displayFlags;
    bool inverted = view->viewFlags & View_Shade_Light;
    if (shown & Sys_Fill_Areas) {
        bool valued = Has_Value(v[0]) || Has_Value(v[1]) || Has_Value(v[2]);
        // View_Shade_Light shades even without a result or a valued vertex, and turns each value t
        // into 1 - t, so 0.25 is written as 0.75. Otherwise shading needs the contour switch, a
        // result and at least one vertex with a value; failing that, the triangle gets a plain
        // fill.
        if (((shown & Sys_Contour_Areas) && Paint_Target.result && valued) || inverted) {
            float t[3];
            for (int i = 0; i < 3; ++i) t[i] = inverted ? 1 - v[i]->value : v[i]->value;
            Shaded(out, c, t);
        } else {
            const double xy[6] = {c[0]->x, c[0]->y, c[1]->x, c[1]->y, c[2]->x, c[2]->y};
            if (Colour_Print(view)) {
                // Colour 7 holds for this polygon alone; the 0 written after it keeps the colour
                // from carrying over to later records.
                Write_Fill_Colour(out, 7);
                Write_Polygon(out, 3, xy);
                Write_Fill_Colour(out, 0);
            } else {
                Write_Fill_Pattern(out, 2);
                Write_Polygon(out, 3, xy);
            }
        }
    }
    if (shown & (Sys_Grid_X | Sys_Grid_Y)) {
        Write_Pen(out, 100, 2);
        // The grid lines lie where the screen draws them, 0.001 past the origin.
        auto grid = [&](bool useU, double origin, double spacing) {
            // Each corner is written with its distance from the shifted origin, not with its own
            // coordinate: origin 2 and a corner at u = 5 give 2.999. The spacing closes the
            // record.
            double t = origin + 0.001;
            std::fprintf(out, "45");
            for (int i = 0; i < 3; ++i)
                std::fprintf(out, " %.6g %.6g %.6g", c[i]->x, c[i]->y,
                             (useU ? v[i]->u : v[i]->v) - t);
            std::fprintf(out, " %.6g\n", spacing);
        };
        if (shown & Sys_Grid_X) grid(true, sys.gridOriginU, sys.gridSpacingU);
        if (shown & Sys_Grid_Y) grid(false, sys.gridOriginV, sys.gridSpacingV);
    }
    struct Group {
        uint32_t switchBit, edgeBit;
        int width;
    } const groups[3] = {{Sys_Show_Element_Edges, 0x1, 1},
                         {Sys_Show_Fixed_Lines, 0x100, 3},
                         {Sys_Show_Position_Edges, 0x10, 3}};
    for (const Group& g : groups) {
        if (!(shown & g.switchBit)) continue;
        for (int e = 0; e < 3; ++e)
            if (p->flags & (g.edgeBit << e)) {
                Write_Pen(out, 100, g.width);
                Line(out, *c[e], *c[(e + 1) % 3]);
            }
    }
}

void Write_Undeformed_Edges(std::FILE* out, ScenePrimitive* p) {
    ViewProps* view = Paint_Target.view;
    if (!out || !p || !Ready(view)) return;
    bool fixed = view->systemProps->displayFlags & Sys_Show_Fixed_Lines;
    // 0x70 gathers the position edge bits 0x10 to 0x40 of the three sides, 0x700 the fixed line
    // bits 0x100 to 0x400. A triangle with nothing to draw leaves here, before the transforms and
    // the clip test.
    if (!(p->flags & 0x70) && !(fixed && (p->flags & 0x700))) return;
    Vec3 s[3];
    // Starts from the vertices' model positions, where the area painter takes their viewPosition.
    // The clip test must therefore use these computed points as well.
    for (int i = 0; i < 3; ++i) s[i] = Model_View(view, p->vertices[i]->position);
    const Vec3* c[3] = {&s[0], &s[1], &s[2]};
    if (!Pass(c, 3)) return;
    bool colour = Colour_Print(view);
    // All early returns lie above this line, so a record 52 is followed by its 53 in every case.
    if (colour) std::fputs("52\n", out);
    for (int e = 0; e < 3; ++e)
        if ((p->flags & (0x10u << e)) || (fixed && (p->flags & (0x100u << e)))) {
            const Vec3 &a = s[e], &b = s[(e + 1) % 3];
            Write_Line_Record(out, a.x, a.y, b.x, b.y, 80, 6, colour ? 11 : 255);
        }
    if (colour) std::fputs("53\n", out);
}

void Write_Line_Element(std::FILE* out, ScenePrimitive* p, void*, int lineColour, int lineWidth,
                        int bandPattern, int caps, float startWidth, float endWidth) {
    ViewProps* view = Paint_Target.view;
    if (!out || !p || !Ready(view)) return;
    const Vec3 &a = p->vertices[0]->viewPosition, &b = p->vertices[1]->viewPosition;
    const Vec3* ends[2] = {&a, &b};
    if (!Pass(ends, 2)) return;
    // Two forms: a filled band with outline when there is a pattern and at least one end has a
    // width, else a plain line. One width may be zero, which makes the band run to a point.
    if (bandPattern >= 0 && (startWidth > 0 || endWidth > 0)) {
        Vec3 n;
        // The direction across the line in the picture. From a = (0, 0) to b = (4, 0) it is (0,
        // 1), so a startWidth of 2 puts c[0] at y = -1 and c[1] at y = 1.
        Vec3_Unit(n, Vec3{a.y - b.y, b.x - a.x, 0});
        BodyCorner c[4];
        c[0].view = Vec3{a.x - n.x * startWidth / 2, a.y - n.y * startWidth / 2, a.z};
        c[1].view = Vec3{a.x + n.x * startWidth / 2, a.y + n.y * startWidth / 2, a.z};
        c[2].view = Vec3{b.x + n.x * endWidth / 2, b.y + n.y * endWidth / 2, b.z};
        c[3].view = Vec3{b.x - n.x * endWidth / 2, b.y - n.y * endWidth / 2, b.z};
        Write_Fill_Pattern(out, bandPattern);
        const int quad[4] = {0, 1, 2, 3};
        Quad(out, c, quad);
        Write_Pen(out, lineColour, 1);
        // Bit 0x1 closes the band at the start and bit 0x2 at the end, while the two long sides
        // are written in either case. Leaving a cap out lets adjoining bands run on without a
        // cross line.
        if (caps & 0x1) Line(out, c[0].view, c[1].view);
        Line(out, c[1].view, c[2].view);
        if (caps & 0x2) Line(out, c[2].view, c[3].view);
        Line(out, c[3].view, c[0].view);
        // The centre line comes after the fill and needs a width of at least 1; with width 0 only
        // the band and its outline remain.
        if (lineWidth >= 1) {
            Write_Pen(out, lineColour, lineWidth);
            Line(out, a, b);
        }
        return;
    }
    Write_Pen(out, lineColour, lineWidth);
    Line(out, a, b);
    if (!(view->systemProps->displayFlags & Sys_Show_Element_Edges)) return;
    double dx = double(b.x) - a.x, dy = double(b.y) - a.y, length = std::sqrt(dx * dx + dy * dy);
    // Ends that coincide in the picture give no direction for the end ticks, and the division
    // below needs a length above zero.
    if (length <= 0) return;
    // Half the tick length divided by the line length, so that multiplying by dx and dy gives the
    // offsets directly. With lineWidth 3, pixelSize 0.01 and length 2, h is 0.01; for dx = 2 the
    // tick runs from 0.02 above to 0.02 below the end, four print pixels in all.
    double h = (lineWidth + 1) * Print_State.pixelSize * 0.5 / length;
    for (const Vec3* e : ends) {
        Write_Pen(out, 100, 1);
        std::fprintf(out, "1 %.6g %.6g %.6g %.6g\n", e->x - dy * h, e->y + dx * h, e->x + dy * h,
                     e->y - dx * h);
    }
}

void Write_Edge_Line(std::FILE* out, ScenePrimitive* p, void*, int colour, int width, int halo) {
    ViewProps* view = Paint_Target.view;
    if (!out || !p || !Ready(view)) return;
    Vec3 a = Model_View(view, p->vertices[0]->position), b = Model_View(view, p->vertices[1]->position);
    const Vec3* ends[2] = {&a, &b};
    if (!Pass(ends, 2)) return;
    Write_Line_Record(out, a.x, a.y, b.x, b.y, colour, width, halo);
}

void Write_Edge_Line_Default(std::FILE* out, ScenePrimitive* p) {
    Write_Edge_Line(out, p, nullptr, 80, 6, -1);
}

void Write_Beam_Box(std::FILE* out, ScenePrimitive* p, void*, uint32_t flags, const Quaternion& q1,
                    float z1, float y1, const Quaternion& q2, float z2, float y2) {
    ViewProps* view = Paint_Target.view;
    if (!out || !p || !Ready(view)) return;
    const SceneVertex *a = p->vertices[0], *b = p->vertices[1];
    const Vec3* ends[2] = {&a->viewPosition, &b->viewPosition};
    if (!Pass(ends, 2)) return;
    // Takes precedence over the other flags: one line along the axis, without working out the box
    // corners.
    if (flags & Beam_Single_Line) {
        Write_Pen(out, 100, 7);
        Line(out, a->viewPosition, b->viewPosition);
        return;
    }
    // Must run before Beam_Box_Table is read below, since the table is shared between beams. The
    // answer is the index of one corner; faces and solid edges that touch it are left out as
    // hidden.
    int far = Beam_Box_Corners(a, b, q1, z1, y1, q2, z2, y2);
    // Beam_Sides is added whatever the caller passes, so the sides are candidates for each beam,
    // while faces and edges of other kinds need their own bit in flags.
    uint32_t mask = flags | Beam_Sides, shown = view->systemProps->displayFlags;
    bool wire = flags & Beam_Wireframe;
    if ((shown & Sys_Show_Beam_Bodies) && !wire) {
        bool inverted = view->viewFlags & View_Shade_Light;
        // Unlike in the area painter, View_Shade_Light alone is not enough here: it also needs
        // Sys_Shade_Areas.
        bool shaded = ((shown & Sys_Contour_Areas) && Paint_Target.result &&
                       (Has_Value(a) || Has_Value(b))) ||
                      (inverted && (shown & Sys_Shade_Areas));
        float s = a->value, e = b->value;
        // Gives both ends one value, so the beam gets a single shade: 0.2 and 0.6 become 0.4, or
        // 0.6 when inverted afterwards.
        if (flags & Beam_Mean_Value) s = e = (s + e) / 2;
        if (inverted) s = 1 - s, e = 1 - e;
        for (const BoxFace& f : Box_Faces) {
            if (!(mask & uint32_t(f.kind))) continue;
            bool hidden = false;
            for (int k : f.corner) hidden = hidden || k == far;
            if (hidden) continue;
            if (shaded) {
                float t[4];
                // Corners 0 to 3 belong to the start of the beam and the higher ones to its end,
                // so a face with corners 0, 1, 5, 4 gets s, s, e, e.
                for (int i = 0; i < 4; ++i) t[i] = f.corner[i] < 4 ? s : e;
                Shaded_Quad(out, Beam_Box_Table, f.corner, t);
            } else {
                Write_Fill_Pattern(out, 11);
                Quad(out, Beam_Box_Table, f.corner);
            }
        }
    }
    // A wireframe also writes the edges at the far corner; a solid box leaves them out.
    if (shown & Sys_Show_Position_Edges)
        for (const BodyEdge& e : Box_Edges)
            if ((mask & uint32_t(e.kind)) && (wire || (e.a != far && e.b != far))) {
                Write_Pen(out, 100, 1);
                Line(out, Beam_Box_Table[e.a].view, Beam_Box_Table[e.b].view);
            }
}

void Write_Beam_Band(std::FILE* out, ScenePrimitive* p, void*, uint32_t flags, const float r1[2],
                     float w1, float, const float r2[2], float w2, float) {
    ViewProps* view = Paint_Target.view;
    if (!out || !p || !Ready(view)) return;
    const SceneVertex *a = p->vertices[0], *b = p->vertices[1];
    const Vec3* ends[2] = {&a->viewPosition, &b->viewPosition};
    if (!Pass(ends, 2)) return;
    Vec3 d = Vec3_Sub(b->viewPosition, a->viewPosition);
    double length = std::sqrt(Vec3_Dot(d, d));
    // A beam seen end on has no direction in the picture and gets angle 0.
    double angle = (d.x == 0 && d.y == 0) ? 0 : std::atan2(double(d.y), double(d.x));
    // The pair r1 stands for half the turning angle, so the angle is doubled before its slope is
    // taken: {1, 0} gives slope 0, {1, 0.1} about 0.202.
    double k1 = std::tan(2 * std::atan2(double(r1[1]), double(r1[0])));
    double k2 = std::tan(2 * std::atan2(double(r2[1]), double(r2[0])));
    int n = Band_Segment_Count(k1, k2);
    uint32_t shown = view->systemProps->displayFlags;
    bool banded = (shown & Sys_Contour_Areas) && Paint_Target.result &&
                  (Has_Value(a) || Has_Value(b));
    float s = a->value, e = b->value;
    if (flags & Beam_Mean_Value) s = e = (s + e) / 2;
    const float t[4] = {s, s, e, e};
    const int quad[4] = {0, 1, 2, 3};
    double step = 1.0 / n, t0 = 0;
    for (int i = 1; i <= n; ++i, t0 += step) {
        // Returns on the first pass, so the line is written once however many segments there are.
        if (flags & Beam_Single_Line) {
            Write_Pen(out, 100, 7);
            Line(out, a->viewPosition, b->viewPosition);
            return;
        }
        // The last segment ends at exactly 1.0 instead of the summed steps, so rounding cannot
        // leave it short of the beam's end.
        Band_Segment_Corners(a, b, length, angle, k1, w1, t0, k2, w2, i == n ? 1.0 : t0 + step);
        if ((shown & Sys_Show_Beam_Bodies) && !(flags & Beam_Wireframe)) {
            if (banded) {
                Shaded_Quad(out, Beam_Band_Table, quad, t);
            } else {
                Write_Fill_Pattern(out, 11);
                Quad(out, Beam_Band_Table, quad);
            }
        }
        if (shown & Sys_Show_Position_Edges)
            for (const BodyEdge& edge : Band_Edges)
                if ((flags | Beam_Sides) & uint32_t(edge.kind)) {
                    Write_Pen(out, 100, 1);
                    Line(out, Beam_Band_Table[edge.a].view, Beam_Band_Table[edge.b].view);
                }
    }
}

void Write_Straight_Beam_Band(std::FILE* out, ScenePrimitive* p, void* ignored, uint32_t flags,
                              float w1, float h1, float w2, float h2) {
    // The pair {1, 0} gives slope 0 at both ends, so the band stays straight. h1 and h2 are passed
    // on to parameters that Write_Beam_Band leaves unnamed and does not use.
    const float identity[2] = {1, 0};
    Write_Beam_Band(out, p, ignored, flags, identity, w1, h1, identity, w2, h2);
}
