// Screen painters of members.
#include "talmurix/present/tlx_memberpaint.h"

#include <algorithm>
#include <cmath>

#include "talmurix/present/tlx_areapaint.h"
#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/gfx.h"

// Paints members through one common path: each painter checks the view, drops a member whose axis
// ends are clipped, works out corners in view coordinates, maps them to pixels, fills faces and
// then strokes edges. Paint_Target must already hold the view, the clip rectangle and the result
// when a painter is entered. The box and curved band corners go through two shared tables that are
// overwritten by each box and each band segment, so they must be read before the next one is
// computed. Faces take either one plain colour or contour values at their corners.
BodyCorner Beam_Box_Table[8];
BodyCorner Beam_Band_Table[4];

// Corners 0 to 3 ring the start section, 4 to 7 the end section, and corner i joins corner i + 4.
// The last number is the bit matched against Beam_Start_Cap, Beam_End_Cap and Beam_Sides. Each
// side face lists its two start corners first; Draw_Beam_Box relies on that order when it hands
// out the end values.
const BoxFace Box_Faces[6] = {{{0, 1, 2, 3}, 1}, {{4, 5, 6, 7}, 2}, {{0, 1, 5, 4}, 4},
                              {{1, 2, 6, 5}, 4}, {{2, 3, 7, 6}, 4}, {{3, 0, 4, 7}, 4}};
const BodyEdge Box_Edges[12] = {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 0, 1},
                                {4, 5, 2}, {5, 6, 2}, {6, 7, 2}, {7, 4, 2},
                                {0, 4, 4}, {1, 5, 4}, {2, 6, 4}, {3, 7, 4}};
// Corners 0 and 1 lie at the start, 2 and 3 at the end, so edges 1-2 and 3-0 are the long sides.
const BodyEdge Band_Edges[4] = {{0, 1, 1}, {1, 2, 4}, {2, 3, 2}, {3, 0, 4}};

namespace {

Vec3 operator+(const Vec3& a, const Vec3& b) { return Vec3{a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(const Vec3& a, const Vec3& b) { return Vec3{a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(const Vec3& a, float f) { return Vec3{a.x * f, a.y * f, a.z * f}; }

// The colour table is required as well, because painters here read system colours without a
// further test.
bool Ready(const ViewProps* view) {
    return view && view->systemProps && view->systemProps->systemColours && view->picture;
}

// Works on the stored pixels of the two axis ends; the width or section of the member does not
// enter the test.
bool Clipped_Ends(const SceneVertex* a, const SceneVertex* b) {
    const int16_t px[2][2] = {{a->pixel[0], a->pixel[1]}, {b->pixel[0], b->pixel[1]}};
    return Paint_Clipped(px, 2, Paint_Target.clip);
}

void To_Pixel(BodyCorner& c) {
    // Only x and y are mapped; view.z stays untouched because the box code compares it to find the
    // farthest corner.
    PixelPoint p = Mapping_World_To_Pixel(Paint_Target.view->picture->mapping,
                                          Vec2{c.view.x, c.view.y});
    c.pixel[0] = p.x, c.pixel[1] = p.y;
}

void Line_Of(const BodyCorner& a, const BodyCorner& b) {
    pxLine(a.pixel[0], a.pixel[1], b.pixel[0], b.pixel[1]);
}

// Left normal of the chord in the view plane.
Vec3 Left_Normal(const Vec3& a, const Vec3& b) {
    Vec3 n;
    // Turns the chord by a quarter turn and drops its depth: from (0, 0) to (2, 0) the raw vector
    // is (0, 2, 0) and the unit normal (0, 1, 0). With z at 0, widths laid along it stay parallel
    // to the view plane.
    Vec3_Unit(n, Vec3{a.y - b.y, b.x - a.x, 0});
    return n;
}

// Two triangles of a quadrilateral, plain or banded with a value per corner.
void Fill_Quad(const BodyCorner* c, const int* i, const float* values, int table) {
    // The values follow the order of i, not the corner numbers: values[0] belongs to corner i[0].
    // Both triangles share the diagonal i[0] to i[2] with the same two values, so the colour bands
    // meet along it.
    if (values) {
        int t1[6] = {c[i[0]].pixel[0], c[i[0]].pixel[1], c[i[1]].pixel[0],
                     c[i[1]].pixel[1], c[i[2]].pixel[0], c[i[2]].pixel[1]};
        int t2[6] = {c[i[2]].pixel[0], c[i[2]].pixel[1], c[i[3]].pixel[0],
                     c[i[3]].pixel[1], c[i[0]].pixel[0], c[i[0]].pixel[1]};
        float v1[3] = {values[0], values[1], values[2]}, v2[3] = {values[2], values[3], values[0]};
        pxCnt3(t1, v1, table);
        pxCnt3(t2, v2, table);
    } else {
        // Plain triangles take the current foreground colour, so the caller has to set it
        // beforehand.
        pxTri(c[i[0]].pixel[0], c[i[0]].pixel[1], c[i[1]].pixel[0], c[i[1]].pixel[1],
              c[i[2]].pixel[0], c[i[2]].pixel[1]);
        pxTri(c[i[2]].pixel[0], c[i[2]].pixel[1], c[i[3]].pixel[0], c[i[3]].pixel[1],
              c[i[0]].pixel[0], c[i[0]].pixel[1]);
    }
}

// The low four bits must equal exactly 1: a status of 0x11 counts as a value, 0x3 does not.
bool Has_Value(const SceneVertex* v) { return (v->status & 0xf) == 1; }

} // namespace

// The limits belong to the lighter grey: 0.25 gives the middle grey and 0.5 the light one.
int Beam_Grey(float ambient) {
    return ambient < 0.25f ? DGREY_CI : ambient < 0.5f ? MGREY_CI : LGREY_CI;
}

// Draws a filled, outlined band when bandColour is not negative and at least one width is
// positive, otherwise a thick line with optional end ticks. The band path returns early, so it
// gets no ticks.
void Draw_Line_Element(ScenePrimitive* p, void*, int lineColour, int lineWidth, int bandColour,
                       int caps, float startWidth, float endWidth) {
    ViewProps* view = Paint_Target.view;
    if (!p || !Ready(view)) return;
    const SceneVertex *a = p->vertices[0], *b = p->vertices[1];
    if (Clipped_Ends(a, b)) return;
    if (bandColour >= 0 && (startWidth > 0 || endWidth > 0)) {
        Vec3 n = Left_Normal(a->viewPosition, b->viewPosition);
        BodyCorner c[4];
        // Going minus, plus at the start and plus, minus at the end keeps the corners in order
        // round the outline; swapping a pair would make the quadrilateral cross itself.
        c[0].view = a->viewPosition - n * (startWidth / 2);
        c[1].view = a->viewPosition + n * (startWidth / 2);
        c[2].view = b->viewPosition + n * (endWidth / 2);
        c[3].view = b->viewPosition - n * (endWidth / 2);
        for (BodyCorner& k : c) To_Pixel(k);
        pxFgc(bandColour);
        const int quad[4] = {0, 1, 2, 3};
        Fill_Quad(c, quad, nullptr, 0);
        // The outline follows the fill so that the fill does not cover it. Each end line needs its
        // cap bit, while the two long sides are drawn regardless.
        pxFgc(lineColour);
        if (caps & 0x1) Line_Of(c[0], c[1]);
        Line_Of(c[1], c[2]);
        if (caps & 0x2) Line_Of(c[2], c[3]);
        Line_Of(c[3], c[0]);
        if (lineWidth >= 1) pxTkLn(a->pixel[0], a->pixel[1], b->pixel[0], b->pixel[1], lineWidth);
        return;
    }
    pxFgc(lineColour);
    pxTkLn(a->pixel[0], a->pixel[1], b->pixel[0], b->pixel[1], lineWidth);
    if (!(view->systemProps->displayFlags & Sys_Show_Element_Edges)) return;
    double dx = b->pixel[0] - a->pixel[0], dy = b->pixel[1] - a->pixel[1];
    double d = dx * dx + dy * dy;
    // Ends on the same pixel give no direction, and the root below would be divided by as zero.
    if (d <= 0) return;
    // Scales the pixel direction so that each tick reaches (lineWidth + 1) / 2 pixels to either
    // side. For width 3 and a line from (0, 5) to (10, 5), h is 2 / 10 = 0.2 and the tick at the
    // start runs from (0, 7) to (0, 3).
    double h = (lineWidth + 1) * 0.5 / std::sqrt(d);
    pxFgc(view->systemProps->systemColours->colour[3]);
    for (const SceneVertex* e : {a, b}) {
        double ex = e->pixel[0], ey = e->pixel[1];
        pxLine(int(ex - dy * h), int(ey + dx * h), int(ex + dy * h), int(ey - dx * h));
    }
}

void Draw_Edge_Line(ScenePrimitive* p, void*, int colour, int width) {
    ViewProps* view = Paint_Target.view;
    if (!p || !Ready(view)) return;
    // The pixels are computed afresh from the vertices' position, not taken from the stored pixel,
    // which goes with viewPosition and may be displaced from it.
    PixelPoint s = Picture_Pixel_Of(view->picture, p->vertices[0]->position);
    PixelPoint e = Picture_Pixel_Of(view->picture, p->vertices[1]->position);
    const int16_t px[2][2] = {{s.x, s.y}, {e.x, e.y}};
    if (Paint_Clipped(px, 2, Paint_Target.clip)) return;
    pxFgc(colour);
    pxTkLn(s.x, s.y, e.x, e.y, width);
}

void Draw_Edge_Line_Blue(ScenePrimitive* p) {
    ViewProps* view = Paint_Target.view;
    // This test must come before the call, since the colour argument is read before Draw_Edge_Line
    // can check the view itself. A null p is left to that function.
    if (!Ready(view)) return;
    Draw_Edge_Line(p, nullptr, view->systemProps->systemColours->colour[19], 2);
}

int Beam_Box_Corners(const SceneVertex* start, const SceneVertex* end, const Quaternion& q1,
                     float z1, float y1, const Quaternion& q2, float z2, float y2) {
    const ViewProps* view = Paint_Target.view;
    // In a planar view the box collapses to a flat band of widths z1 and z2, and corner pairs 0/3,
    // 1/2, 4/7 and 5/6 coincide. As ties go to the lower number, the farthest corner is then 0 or
    // 4, so side face 2-3-7-6, which spans the whole band, is kept by the hidden face test.
    if (view->systemProps->projectionFlags & Sys_Projection_Planar) {
        Vec3 n = Left_Normal(start->viewPosition, end->viewPosition);
        Beam_Box_Table[0].view = Beam_Box_Table[3].view = start->viewPosition - n * (z1 / 2);
        Beam_Box_Table[1].view = Beam_Box_Table[2].view = start->viewPosition + n * (z1 / 2);
        Beam_Box_Table[4].view = Beam_Box_Table[7].view = end->viewPosition - n * (z2 / 2);
        Beam_Box_Table[5].view = Beam_Box_Table[6].view = end->viewPosition + n * (z2 / 2);
    } else {
        const Transform3D& t = view->picture->modelTransform;
        const SceneVertex* ends[2] = {start, end};
        const Quaternion* q[2] = {&q1, &q2};
        const float ey[2] = {y1, y2}, ez[2] = {z1, z2};
        const int sy[4] = {-1, 1, 1, -1}, sz[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 2; ++k) {
            Vec3 placed;
            Transform_Apply(placed, ends[k]->position, t);
            // The section is built round the model position, and this shift then moves it to where
            // the vertex really stands in the view, so both sections follow displaced ends.
            Vec3 offset = ends[k]->viewPosition - placed;
            for (int i = 0; i < 4; ++i) {
                // The section lies in the local y-z plane, with full sizes halved about the axis:
                // for ey 2 and ez 4, corner 0 is (0, -1, -2) and corner 2 is (0, 1, 2). It must be
                // rotated before the end position is added, or it would swing about the model
                // origin.
                Vec3 c{0, sy[i] * ey[k] / 2, sz[i] * ez[k] / 2};
                Quat_Rotate_Point(*q[k], c);
                Vec3 m = c + ends[k]->position, r;
                Transform_Apply(r, m, t);
                Beam_Box_Table[4 * k + i].view = r + offset;
            }
        }
    }
    int far = 0;
    for (int i = 0; i < 8; ++i) {
        To_Pixel(Beam_Box_Table[i]);
        if (Beam_Box_Table[i].view.z < Beam_Box_Table[far].view.z) far = i;
    }
    return far;
}

void Draw_Beam_Box(ScenePrimitive* p, void*, uint32_t flags, const Quaternion& q1, float z1,
                   float y1, const Quaternion& q2, float z2, float y2) {
    ViewProps* view = Paint_Target.view;
    if (!p || !Ready(view)) return;
    const SceneVertex *a = p->vertices[0], *b = p->vertices[1];
    if (Clipped_Ends(a, b)) return;
    int far = Beam_Box_Corners(a, b, q1, z1, y1, q2, z2, y2);
    // Sides are switched on whatever the caller passes; the flags decide just about the two end
    // caps.
    uint32_t mask = flags | Beam_Sides;
    uint32_t shown = view->systemProps->displayFlags;
    bool edges = shown & Sys_Show_Position_Edges;
    // With hidden set, the edges meeting at the farthest corner are drawn too, as a wireframe
    // needs; otherwise those three are left out.
    auto drawEdges = [&](bool hidden) {
        if (!edges) return;
        pxFgc(BLACK_CI);
        for (const BodyEdge& e : Box_Edges)
            if ((mask & uint32_t(e.kind)) && (hidden || (e.a != far && e.b != far)))
                Line_Of(Beam_Box_Table[e.a], Beam_Box_Table[e.b]);
    };
    if (!(shown & Sys_Show_Beam_Bodies) || (flags & Beam_Wireframe)) {
        drawEdges(flags & Beam_Wireframe);
        return;
    }
    const ContourProps* result = Paint_Target.result;
    bool banded = false;
    int table = 0;
    float s = a->value, e = b->value;
    // One end with a value is enough for contouring. Without one, light shading may still band the
    // faces from the same vertex values, and failing that the faces get one grey.
    if ((shown & Sys_Contour_Areas) && result && (Has_Value(a) || Has_Value(b))) {
        banded = true, table = result->contourTable;
    } else if ((view->viewFlags & View_Shade_Light) && (shown & Sys_Shade_Areas)) {
        banded = true;
        table = (shown & Sys_Contour_Areas) && result ? result->contourTable
                                                      : view->systemProps->contourTable;
    } else {
        const LightSource* light = view->systemProps->light;
        pxFgc(Beam_Grey(light ? light->ambient : 0.0f));
    }
    // Has to precede the face loop: ends of 2 and 6 both become 4, so the whole body shows one
    // band colour.
    if (banded && (flags & Beam_Mean_Value)) s = e = (s + e) / 2;
    for (const BoxFace& f : Box_Faces) {
        if (!(mask & uint32_t(f.kind))) continue;
        // Each corner belongs to three faces, and those at the farthest one are turned away from
        // the viewer. Skipping them spares any depth sorting of the rest.
        if (std::find(f.corner, f.corner + 4, far) != f.corner + 4) continue;
        float values[4];
        // A cap carries its end's value at all four corners; a side runs from the start value at
        // its first two corners to the end value at the others.
        for (int i = 0; i < 4; ++i) values[i] = f.kind == 1 ? s : f.kind == 2 ? e : i < 2 ? s : e;
        Fill_Quad(Beam_Box_Table, f.corner, banded ? values : nullptr, table);
    }
    drawEdges(false);
}

int Band_Segment_Count(double k1, double k2) {
    const float factor = 7.1619725f;
    // Absolute values keep opposite slopes from cancelling: 0.5 and -0.5 give trunc(7.16 + 1) = 8
    // segments. A straight member gets 1, so the caller's division by the count is defined.
    double n = std::trunc((std::fabs(k1) + std::fabs(k2)) * double(factor) + 1);
    // The negated comparison also catches a NaN, and it must stand before the cast, since
    // converting a double outside the range of int is undefined.
    if (!(n < double(int(Band_Max_Segments)))) return Band_Max_Segments;  // also for infinite slopes
    return int(n);
}

void Band_Segment_Corners(const SceneVertex* start, const SceneVertex* end, double length,
                          double angle, double k1, float w1, double t0, double k2, float w2,
                          double t1) {
    const Vec3 &a = start->viewPosition, &b = end->viewPosition;
    double c = std::cos(angle), s = std::sin(angle);
    auto centre = [&](double t) {
        // Cubic that is zero at both ends and leaves the chord with slope k1 at t = 0 and k2 at t
        // = 1. For length 8, k1 0.5 and k2 0, the middle lies 8 * 0.5 * 0.125 = 0.5 off the chord,
        // measured along its left normal.
        double y = length * (k1 * t * (1 - t) * (1 - t) + k2 * t * t * (t - 1));
        return Vec3{float((1 - t) * a.x + t * b.x - y * s), float((1 - t) * a.y + t * b.y + y * c),
                    float((1 - t) * a.z + t * b.z)};
    };
    auto half = [&](double t, float w) {
        // Derivative of the cubic above over the length; change the two together. The half width
        // is laid across the curve's own tangent rather than across the chord.
        double slope = k1 * (3 * t * t - 4 * t + 1) + k2 * (3 * t * t - 2 * t);
        double psi = angle + std::atan(slope);
        return Vec3{float(-w / 2 * std::sin(psi)), float(w / 2 * std::cos(psi)), 0};
    };
    Vec3 c0 = centre(t0), c1 = centre(t1), h0 = half(t0, w1), h1 = half(t1, w2);
    Beam_Band_Table[0].view = c0 - h0;
    Beam_Band_Table[1].view = c0 + h0;
    Beam_Band_Table[2].view = c1 + h1;
    Beam_Band_Table[3].view = c1 - h1;
    for (BodyCorner& k : Beam_Band_Table) To_Pixel(k);
}

void Draw_Beam_Band(ScenePrimitive* p, void*, uint32_t flags, const float r1[2], float w1, float,
                    const float r2[2], float w2, float) {
    ViewProps* view = Paint_Target.view;
    if (!p || !Ready(view)) return;
    const SceneVertex *a = p->vertices[0], *b = p->vertices[1];
    if (Clipped_Ends(a, b)) return;
    Vec3 d = b->viewPosition - a->viewPosition;
    double length = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
    double angle = (d.x == 0 && d.y == 0) ? 0 : std::atan2(double(d.y), double(d.x));
    // Doubles the half angle and takes the tangent as the end slope: the rotor (1, 0) gives 0, one
    // of 22.5 degrees gives 1. Slopes of 1 at both ends make 15 segments.
    double k1 = std::tan(2 * std::atan2(double(r1[1]), double(r1[0])));
    double k2 = std::tan(2 * std::atan2(double(r2[1]), double(r2[0])));
    int n = Band_Segment_Count(k1, k2);
    uint32_t shown = view->systemProps->displayFlags;
    const ContourProps* result = Paint_Target.result;
    bool faces = (shown & Sys_Show_Beam_Bodies) && !(flags & Beam_Wireframe);
    bool banded = (shown & Sys_Contour_Areas) && result && (Has_Value(a) || Has_Value(b));
    float s = a->value, e = b->value;
    if (flags & Beam_Mean_Value) s = e = (s + e) / 2;
    const float values[4] = {s, s, e, e};
    const int quad[4] = {0, 1, 2, 3};
    double step = 1.0 / n, t0 = 0;
    for (int i = 1; i <= n; ++i, t0 += step) {
        // The last segment ends at exactly 1, because the summed steps may miss it by rounding and
        // leave the band short of the member's end.
        double t1 = i == n ? 1.0 : t0 + step;
        Band_Segment_Corners(a, b, length, angle, k1, w1, t0, k2, w2, t1);
        if (faces) {
            // Set again for every segment, as the edges of the previous one leave black as the
            // current colour.
            if (!banded) pxFgc(LGREY_CI);
            Fill_Quad(Beam_Band_Table, quad, banded ? values : nullptr,
                      banded ? result->contourTable : 0);
        }
        if (shown & Sys_Show_Position_Edges) {
            // Caps are kept for the outer segments, so no cross lines appear at the inner joints.
            // With both cap bits set and three segments, the masks are 0x5, 0x4 and 0x6; a single
            // segment gets 0x7.
            uint32_t mask = (i == 1 ? flags : flags & ~uint32_t(Beam_Start_Cap)) | Beam_Sides;
            if (i != n) mask &= ~uint32_t(Beam_End_Cap);
            pxFgc(BLACK_CI);
            for (const BodyEdge& edge : Band_Edges)
                if (mask & uint32_t(edge.kind)) Line_Of(Beam_Band_Table[edge.a], Beam_Band_Table[edge.b]);
        }
    }
}

void Draw_Straight_Beam_Band(ScenePrimitive* p, void* userData, uint32_t flags, float w1,
                             float h1, float w2, float h2) {
    // Cosine 1 and sine 0 mean no end rotation: both slopes are 0 and the band is one straight
    // segment.
    const float identity[2] = {1, 0};
    Draw_Beam_Band(p, userData, flags, identity, w1, h1, identity, w2, h2);
}
