/*
 * Collects the edges of a scene as points along a line, sorted by position, and draws one or two
 * quantities over that base line as filled bands, hatch, outline, labels and marks.
 * Build_Line_Diagram fills one point list shared by the whole program, and each build replaces the
 * last one, so a diagram has to be built before its drawing modes run and drawn before the next is
 * built. Draw_Line_Diagram and Write_Line_Diagram differ in the Canvas they set up: pixels of the
 * view, or records in world coordinates for a print list. Both then go through Run_Mode, which
 * either builds or draws one mode. Line_Diagram_Pass_Modes tells which modes belong to a paint
 * pass and in what order.
 */
#include "talmurix/present/tlx_linediagram.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/present/tlx_labels.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/viewmodel/tlx_viewpos.h"
#include "vemogrft/widgets.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

std::vector<DiagramPoint> Points;
// -1 means no usable diagram, 0 a build that found no edges. After a failed build Points can still
// hold part of the edges, so readers go by Count and not by the size of the vector.
int Count = -1;
// The flags of all points or-ed together, so that Marks can leave at once when no point is
// flagged.
uint32_t Flags_Union = 0;

constexpr float Pi = 3.14159265358979f;

struct BuildContext {
    ViewProps* view;
    const FrameProps* props;
    // Already multiplied by the display scale, so a tip is simply base + direction * value.
    Vec2 direction;
    // Signs given to quantity 1 and quantity 2 before drawing.
    float s1, s2;
    bool two, maxOnly;
    bool failed;
};

Vec2 Add(const Vec2& a, const Vec2& b) { return {a.x + b.x, a.y + b.y}; }
Vec2 Scaled(const Vec2& a, float f) { return {a.x * f, a.y * f}; }
Vec2 Lerp(const Vec2& a, const Vec2& b, float t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }

void To_Pixel(const ViewProps* view, const Vec2& p, int16_t* out) {
    const PixelPoint q = Mapping_World_To_Pixel(view->picture->mapping, p);
    out[0] = q.x, out[1] = q.y;
}

// The value of a quantity at the vertex, signed as drawn; flags for no value and for a
// negative value that the "Max" display sets to 0.
float Vertex_Value(const SceneVertex* v, int32_t quantity, float sign, bool maxOnly,
                   uint32_t none, uint32_t negative, uint32_t& flags) {
    int32_t state = 0;
    const float raw = v->owner ? v->owner->scalarValue(state, quantity, 0) : 0;
    if (!v->owner || !(state & 9)) {
        flags |= none;
        return 0;
    }
    // The test looks at the raw value, before the sign is applied: with "Max", -3 becomes 0 even
    // if the sign is -1. Rounding noise down to -1e-6 passes without a flag.
    if (maxOnly && raw < -1e-6f) {
        flags |= negative;
        return 0;
    }
    return raw * sign;
}

// With two quantities value and tip belong to quantity 2, value1 and tip1 to quantity 1. With one
// quantity both pairs are equal, so code that reads value and tip works in either case. Example:
// scale 0.5, direction (0, 1) and value 4 put the tip 2 above the base.
void Add_Point(BuildContext& c, const SceneVertex* v, float position, float sortKey) {
    DiagramPoint d{};
    d.position = position;
    d.sortKey = sortKey;
    d.base = Vec2{v->viewPosition.x, v->viewPosition.y};
    const FrameProps& f = *c.props;
    d.value1 = Vertex_Value(v, f.quantity1, c.s1, c.maxOnly, Diagram_No_Value1, Diagram_Negative1, d.flags);
    d.tip1 = Add(d.base, Scaled(c.direction, d.value1));
    if (c.two) {
        d.value = Vertex_Value(v, f.quantity2, c.s2, c.maxOnly, Diagram_No_Value2, Diagram_Negative2, d.flags);
        d.tip = Add(d.base, Scaled(c.direction, d.value));
    } else {
        d.value = d.value1;
        d.tip = d.tip1;
    }
    // The pixels are those of the mapping at build time. Marks reads them on the screen, while
    // Canvas maps the world points anew, so a changed mapping needs a new build.
    To_Pixel(c.view, d.base, d.basePixel);
    To_Pixel(c.view, d.tip, d.tipPixel);
    To_Pixel(c.view, d.tip1, d.tip1Pixel);
    Flags_Union |= d.flags;
    Points.push_back(d);
}

bool Add_Edge_Diagram_Points(ScenePrimitive* p, void* context) {
    auto& c = *static_cast<BuildContext*>(context);
    if (!p->owner || !p->owner->isKindOf(&FEViewLineEdge::descriptor)) return true;
    auto* e = static_cast<FEViewLineEdge*>(p->owner->castTo(&FEViewLineEdge::descriptor));
    if (!p->vertices[0] || !p->vertices[1]) return true;
    // The list grows here and not in Add_Point, so that running out of memory sets failed, which
    // Build_Line_Diagram turns into a count of -1.
    if (Points.size() == Points.capacity()) {
        try {
            Points.reserve(Points.capacity() + 50);
        } catch (const std::bad_alloc&) {
            c.failed = true;
            return false;
        }
    }
    // The sort keys lie a quarter of the edge inside its ends. Edges 0..4 and 4..8 give positions
    // 0, 4, 4, 8 with keys 1, 3, 5, 7, so at the shared position 4 the end of the first edge stays
    // before the start of the second and a jump in the value is kept. An edge running from 4 to 0
    // has a negative q and gets the keys 3 and 1, which is still right.
    const float p0 = e->startParam(), p1 = e->endParam(), q = (p1 - p0) / 4;
    Add_Point(c, p->vertices[0], p0, p0 + q);
    Add_Point(c, p->vertices[1], p1, p1 - q);
    return true;
}

// A quantity2 of -1 stands for none, even if the component count says two.
bool Two_Quantities(const FrameProps* f) { return f->componentCount >= 2 && f->quantity2 != -1; }
bool Max_Only(const FrameProps* f) { return (f->flags & Frame_Maxima_Only) != 0; }
bool Shown(const ViewProps* view) {
    return view && (view->viewFlags & View_Line_Diagrams) && view->picture;
}

// A point of the diagram between two points at t, all fields interpolated.
DiagramPoint Between(const DiagramPoint& a, const DiagramPoint& b, float t) {
    // The sort key, the flags and the pixel fields stay those of a; use the result through its
    // world points and values.
    DiagramPoint d = a;
    d.base = Lerp(a.base, b.base, t);
    d.tip = Lerp(a.tip, b.tip, t);
    d.tip1 = Lerp(a.tip1, b.tip1, t);
    d.value = a.value + t * (b.value - a.value);
    d.value1 = a.value1 + t * (b.value1 - a.value1);
    d.position = a.position + t * (b.position - a.position);
    return d;
}

// Where the drawing goes: pixels of the view or records of a print list.
enum FillRole { Fill_Negative, Fill_Positive, Fill_Companion_Main, Fill_Companion_Band };

struct Canvas {
    ViewProps* view;
    std::FILE* out;  // none: the screen
    bool colourPrint;
    bool maxOnly;
    int companionColour;

    void triangle(const Vec2& a, const Vec2& b, const Vec2& c) const {
        if (out) {
            const double xy[6] = {a.x, a.y, b.x, b.y, c.x, c.y};
            Write_Polygon(out, 3, xy);
            return;
        }
        const PixelPoint p = Mapping_World_To_Pixel(view->picture->mapping, a);
        const PixelPoint q = Mapping_World_To_Pixel(view->picture->mapping, b);
        const PixelPoint r = Mapping_World_To_Pixel(view->picture->mapping, c);
        pxTri(p.x, p.y, q.x, q.y, r.x, r.y);
    }
    // The fill of a band. Screen: red, blue or the companion pattern (grey for "Max");
    // print: the fill-colour or fill-pattern record of the band's kind (one for "Max").
    void fill(FillRole role, bool companionPositive) const {
        if (out) {
            // With "Max" the single fill record is written by Fill before the bands, so nothing is
            // added per band.
            if (maxOnly) return;
            int colour = 5, pattern = 59;
            if (role == Fill_Negative) colour = 2, pattern = 56;
            if (role == Fill_Companion_Main) colour = 3, pattern = 57;
            if (role == Fill_Companion_Band)
                colour = companionPositive ? 4 : 2, pattern = companionPositive ? 58 : 56;
            if (colourPrint) Write_Fill_Colour(out, colour);
            else Write_Fill_Pattern(out, pattern);
            return;
        }
        const bool patterned = role == Fill_Companion_Main ||
                               (role == Fill_Companion_Band && companionPositive);
        // The pattern is tested before maxOnly, so companion bands keep it on the screen with
        // "Max" too; grey replaces just the red and blue.
        if (patterned) {
            static int32_t rows[16];
            // Odd and even rows hold opposite bits, which gives a one-pixel checkerboard.
            for (int i = 0; i < 16; ++i) rows[i] = int32_t(i % 2 ? 0xAAAAAAAAu : 0x55555555u);
            pxFgc(companionColour);
            pxSUFA(rows);
            pxSFA(1);
            return;
        }
        pxSFA(0);
        if (maxOnly) pxFgc(MGREY_CI);
        else pxFgc(role == Fill_Positive ? BLUE_CI : RED_CI);
    }
    // Ends a patterned fill on the screen; without it later drawing would inherit the pattern.
    void solid() const {
        if (!out) pxSFA(0);
    }
    // The colour counts on the screen only and the width in print only.
    void line(const Vec2& a, const Vec2& b, int colour, int width) const {
        if (out) {
            Write_Line_Record(out, a.x, a.y, b.x, b.y, 100, width, -1);
            return;
        }
        const PixelPoint p = Mapping_World_To_Pixel(view->picture->mapping, a);
        const PixelPoint q = Mapping_World_To_Pixel(view->picture->mapping, b);
        pxFgc(colour);
        pxLine(p.x, p.y, q.x, q.y);
    }
};

// The band between two ends on the base line: to the main tips, or to the tips of quantity 1.
void Band(const Canvas& k, const DiagramPoint& a, const DiagramPoint& b, bool companion) {
    const Vec2& ta = companion ? a.tip1 : a.tip;
    const Vec2& tb = companion ? b.tip1 : b.tip;
    // Two triangles make up the four-sided band. They cover it properly when both tips lie on the
    // same side of the base line, which is why the callers first cut at the zeros.
    k.triangle(a.base, b.base, ta);
    k.triangle(ta, b.base, tb);
}

void Fill_One(const Canvas& k, const DiagramPoint& a, const DiagramPoint& b) {
    // A zero at one end counts as no change of sign, and the sum then takes the sign of the other
    // end.
    if (a.value * b.value >= 0) {
        k.fill(a.value + b.value < 0 ? Fill_Negative : Fill_Positive, true);
        Band(k, a, b, false);
        return;
    }
    // The share of the way at which the value crosses zero: from 2 to -6 it is |2 / -8| = 0.25.
    // The signs differ here, so the divisor is not zero.
    const float f = std::fabs(a.value / (b.value - a.value));
    const Vec2 z = Lerp(a.base, b.base, f);
    k.fill(a.value < 0 ? Fill_Negative : Fill_Positive, true);
    k.triangle(a.base, z, a.tip);
    k.fill(b.value < 0 ? Fill_Negative : Fill_Positive, true);
    k.triangle(z, b.base, b.tip);
}

// Expects a piece in which neither quantity changes sign. The signs come from the sums because a
// value can be zero at a cut. The order of the two bands matters, since the second is painted over
// the first: the main band for a negative main value, the companion band otherwise.
void Fill_Piece(const Canvas& k, const DiagramPoint& a, const DiagramPoint& b) {
    const bool companionPositive = a.value1 + b.value1 >= 0;
    if (a.value + b.value < 0) {
        // On the screen this band is red whatever the sign of quantity 1; print chooses its record
        // by that sign.
        k.fill(Fill_Companion_Band, k.out ? companionPositive : false);
        Band(k, a, b, true);
        k.fill(Fill_Companion_Main, true);
        Band(k, a, b, false);
    } else {
        k.fill(Fill_Positive, true);
        Band(k, a, b, false);
        k.fill(Fill_Companion_Band, companionPositive);
        Band(k, a, b, true);
    }
    k.solid();
}

// Cuts the interval at the zeros of both quantities. With value going from 2 to -2 and value1 from
// 1 to -3 the cuts are 0.5 and 0.25, sorted to 0.25 and 0.5, which gives three pieces. A cut of 1
// means no zero, and the pieces behind it are dropped.
void Fill_Two(const Canvas& k, const DiagramPoint& a, const DiagramPoint& b) {
    float cuts[2] = {1, 1};
    if (a.value * b.value < 0) cuts[0] = std::fabs(a.value / (b.value - a.value));
    if (a.value1 * b.value1 < 0) cuts[1] = std::fabs(a.value1 / (b.value1 - a.value1));
    if (cuts[0] > cuts[1]) std::swap(cuts[0], cuts[1]);
    const DiagramPoint c1 = Between(a, b, cuts[0]), c2 = Between(a, b, cuts[1]);
    Fill_Piece(k, a, c1);
    if (cuts[0] < 1) Fill_Piece(k, c1, c2);
    if (cuts[1] < 1) Fill_Piece(k, c2, b);
}

void Hatch(const Canvas& k, const FrameProps* f, bool two) {
    const float h = f->symbolSize > 0 ? f->symbolSize : 0.2f, o = f->hatchOrigin;
    const float first = Points.front().position, last = Points[size_t(Count - 1)].position;
    // The hatch lines sit at hatchOrigin plus whole steps of h, independent of where the diagram
    // starts. The half step on each side is slack against rounding. Example: origin 0, h 0.5 and
    // positions 1.1 to 2 give n from 1 to 5, of which 0.5 and 1.0 are skipped below as lying
    // before the start.
    const long k0 = long(std::floor((first - o) / h - 0.5f)), k1 = long(std::ceil((last - o) / h + 0.5f));
    size_t i = 0;
    for (long n = k0; n <= k1; ++n) {
        const float x = o + float(n) * h;
        if (x < first) continue;
        while (i + 1 < size_t(Count) && !(Points[i].position <= x && x < Points[i + 1].position)) ++i;
        // The intervals are half open, so a line exactly at the last position ends the loop;
        // Outline draws the end there. For the same reason two points at one position are never
        // chosen as an interval, and the division below cannot be by zero.
        if (i + 1 >= size_t(Count)) break;
        const DiagramPoint& a = Points[i];
        const DiagramPoint& b = Points[i + 1];
        const DiagramPoint d = Between(a, b, (x - a.position) / (b.position - a.position));
        if (!two) k.line(d.base, d.tip, WHITE_CI, 1);
        else if (d.value * d.value1 < 0) k.line(d.tip1, d.tip, WHITE_CI, 1);
        else if (d.value1 < 0) k.line(d.base, d.tip1, WHITE_CI, 1);
        else k.line(d.base, d.tip, WHITE_CI, 1);
    }
}

void Fill(const Canvas& k, const FrameProps* f) {
    const bool two = Two_Quantities(f);
    if (k.out && k.colourPrint) std::fputs("52\n", k.out);
    if (k.maxOnly) {
        if (k.out) {
            if (k.colourPrint) Write_Fill_Colour(k.out, 1);
            else Write_Fill_Pattern(k.out, 59);
        } else {
            pxFgc(MGREY_CI);
        }
    }
    for (int i = 0; i + 1 < Count; ++i) {
        if (two) Fill_Two(k, Points[size_t(i)], Points[size_t(i) + 1]);
        else Fill_One(k, Points[size_t(i)], Points[size_t(i) + 1]);
    }
    k.solid();
    if (k.out && k.colourPrint) std::fputs("53\n", k.out);
    // The hatch comes after all fills, which would otherwise cover it.
    Hatch(k, f, two);
}

void Outline(const Canvas& k, const FrameProps* f) {
    const bool two = Two_Quantities(f);
    const DiagramPoint& a = Points.front();
    const DiagramPoint& z = Points[size_t(Count - 1)];
    k.line(a.base, a.tip, BLACK_CI, 2);
    if (two) k.line(a.base, a.tip1, BLACK_CI, 2);
    for (int i = 0; i + 1 < Count; ++i) {
        // Neighbouring points at the same position are joined as well, so a jump between two edges
        // shows as a step.
        k.line(Points[size_t(i)].tip, Points[size_t(i) + 1].tip, BLACK_CI, 1);
        if (two) k.line(Points[size_t(i)].tip1, Points[size_t(i) + 1].tip1, BLACK_CI, 1);
    }
    k.line(z.tip, z.base, BLACK_CI, 2);
    if (two) k.line(z.tip1, z.base, BLACK_CI, 2);
}

struct Extreme {
    float value = 0;
    // -1 until the first value is taken.
    int index = -1;
    bool companion = false;
};

void Label(const Canvas& k, const FrameProps* f, int index, bool companion, float v, float angle,
           float d, int colour) {
    const DiagramPoint& p = Points[size_t(index)];
    const Vec2& at = companion ? p.tip1 : p.tip;
    // Multiplying by d takes back the sign that a reversed display was drawn with: 5 is drawn as
    // -5 and labelled 5. The alignment still uses the value as drawn, since it decides the side of
    // the label.
    const float shown = Max_Only(f) ? std::fabs(v) : v * d;
    const int code = Label_Alignment_Code(index, Count, v, angle);
    if (k.out) {
        Write_Leader_Label(k.out, at.x, at.y, shown, 352, f->digits + 10, f->digits, 0, unsigned(code));
        return;
    }
    const PixelPoint q = Mapping_World_To_Pixel(k.view->picture->mapping, at);
    Draw_Aligned_Float(q.x, q.y, shown, 352, f->digits + 10, f->digits, 0, colour, BLACK_CI, code);
}

void Labels(const Canvas& k, const FrameProps* f, const Vec3& direction) {
    const bool two = Two_Quantities(f);
    Extreme lo, hi;
    for (int i = 0; i < Count; ++i) {
        const DiagramPoint& p = Points[size_t(i)];
        for (int c = 0; c < (two ? 2 : 1); ++c) {
            const float v = c ? p.value1 : p.value;
            // One pair of extremes covers both quantities. The strict comparison keeps the first
            // of equal values. Flagged points take part with their 0, but are not labelled further
            // down.
            if (lo.index < 0 || v < lo.value) lo = {v, i, c == 1};
            if (hi.index < 0 || v > hi.value) hi = {v, i, c == 1};
        }
    }
    const bool flip = k.view->picture->mapping.flags & Mapping_Flip_Y;
    // The angle is measured from the y axis towards x: (0, 1) gives 0 and (1, 0) gives 90. With a
    // flipped y axis (0, 1) gives 180.
    const float angle = direction.x == 0 && direction.y == 0
                            ? 0
                            : std::atan2(direction.x, flip ? -direction.y : direction.y) * 180 / Pi;
    const float d = (f->valueFactor & Diagram_Reverse) ? -1.0f : 1.0f;
    const float T = std::fabs(f->limitValue);
    if (k.out && k.colourPrint) std::fputs("52\n62 6\n", k.out);
    // Paired with Push_RFont at the end, on the screen only; a return between the two would leave
    // the font stack out of balance.
    if (!k.out) Pop_RFont(2);
    auto endLabel = [&](int i, int colour) {
        const DiagramPoint& p = Points[size_t(i)];
        if (p.flags) return;
        // An end carries one label, for the quantity that is larger in size there. It is dropped
        // if it differs from either extreme by no more than the limit, as it would nearly repeat
        // that number.
        const bool useSecond = two && std::fabs(p.value1) > std::fabs(p.value);
        const float v = useSecond ? p.value1 : p.value;
        if (std::fabs(v) > T && std::fabs(v - lo.value) > T && std::fabs(v - hi.value) > T)
            Label(k, f, i, useSecond, v, angle, d, colour);
    };
    // Both extremes must be at least three points away from an end before it is labelled, so that
    // the texts keep apart. At the far end with 10 points this means an index of 6 or less.
    if (lo.index > 2 && hi.index > 2) endLabel(0, WHITE_CI);
    if (Count - lo.index >= 4 && Count - hi.index >= 4) endLabel(Count - 1, YELLOW_CI);
    const bool minSmaller = std::fabs(lo.value) <= std::fabs(hi.value);
    const Extreme& small = minSmaller ? lo : hi;
    const Extreme& large = minSmaller ? hi : lo;
    // For a nearly constant diagram the two extremes differ by no more than the limit, and just
    // the larger in size is labelled. That one is drawn last and so lies on top.
    if (std::fabs(small.value) > T && std::fabs(lo.value - hi.value) > T && !Points[size_t(small.index)].flags)
        Label(k, f, small.index, small.companion, small.value, angle, d, YELLOW_CI);
    if (std::fabs(large.value) > T && !Points[size_t(large.index)].flags)
        Label(k, f, large.index, large.companion, large.value, angle, d, YELLOW_CI);
    if (!k.out) Push_RFont();
    if (k.out && k.colourPrint) std::fputs("53\n", k.out);
}

// The mark of a place without a value: a box with a question mark.
void Draw_Mark(int x, int y) {
    static const unsigned char red[22] = {0x00, 0, 0x7F, 0, 0x63, 0, 0x49, 0, 0x79, 0, 0x73, 0,
                                          0x67, 0, 0x7F, 0, 0x67, 0, 0x7F, 0, 0x00, 0};
    static const unsigned char yellow[22] = {0, 0, 0, 0, 0x1C, 0, 0x36, 0, 0x06, 0, 0x0C, 0,
                                             0x18, 0, 0, 0, 0x18, 0, 0, 0, 0, 0};
    static const unsigned char blue[22] = {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                           0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                           0x80, 0x80, 0x80, 0x80, 0xFF, 0x80};
    // Looked up at the first call and kept for all later ones.
    static const int colours[3] = {Nearest_Color_Index(255, 0, 0), Nearest_Color_Index(255, 255, 0),
                                   Nearest_Color_Index(0, 0, 255)};
    const unsigned char* planes[3] = {red, yellow, blue};
    for (int i = 0; i < 3; ++i) {
        const TreeViewImage image{10, 11, 2, planes[i], colours[i]};
        Draw_TreeViewImage(&image, x, y, WHITE_CI);
    }
}

void Marks(const Canvas& k) {
    if (!Flags_Union || Count < 2) return;
    for (int i = 0; i + 1 < Count; ++i) {
        const DiagramPoint& a = Points[size_t(i)];
        const DiagramPoint& b = Points[size_t(i) + 1];
        // Any flag counts, so a negative value that "Max" set to 0 is marked like a missing one.
        // Intervals without length, as between two joined edges, are passed over.
        if (!(b.position > a.position) || (!a.flags && !b.flags)) continue;
        if (k.out) {
            const Vec2 at = a.flags && b.flags ? Lerp(a.base, b.base, 0.5f) : a.flags ? a.base : b.base;
            Write_Symbol_Record(k.out, at.x, at.y, "BLITZ", 30, 0);
            continue;
        }
        int x = a.flags ? a.basePixel[0] : b.basePixel[0], y = a.flags ? a.basePixel[1] : b.basePixel[1];
        // With both ends flagged a single mark stands in the middle; with one, it stands at that
        // end.
        if (a.flags && b.flags) x = (a.basePixel[0] + b.basePixel[0]) / 2, y = (a.basePixel[1] + b.basePixel[1]) / 2;
        Draw_Mark(x, y);
    }
}

bool Run_Mode(const Canvas& k, const FrameProps* props, const LineDiagramEntry& entry,
              const Vec3& direction, int mode) {
    // True also means that there was nothing to draw; false comes only from a build that found no
    // points or failed.
    if (!Shown(k.view) || !props) return true;
    if (mode == Diagram_Build)
        return Build_Line_Diagram(k.view, props, entry.scene, direction.x, direction.y) >= 1;
    // Leaves before the 30 is written, so the print list gets no empty 30/31 pair. The drawing
    // functions rely on this check too, as they read the first and last point.
    if (Count < 1) return true;
    if (k.out) std::fputs("30\n", k.out);
    switch (mode) {
    case Diagram_Fill: Fill(k, props); break;
    case Diagram_Outline: Outline(k, props); break;
    case Diagram_Labels: Labels(k, props, direction); break;
    case Diagram_Marks: Marks(k); break;
    default: break;
    }
    if (k.out) {
        std::fputs("31\n", k.out);
        Reset_Record_State();
    }
    return true;
}

}  // namespace

int Compare_Diagram_Points(const void* a, const void* b) {
    const auto* p = static_cast<const DiagramPoint*>(a);
    const auto* q = static_cast<const DiagramPoint*>(b);
    if (p->sortKey != q->sortKey) return p->sortKey < q->sortKey ? -1 : 1;
    // The position settles equal keys. Points equal in both may come out in either order, because
    // qsort is not stable.
    if (p->position != q->position) return p->position < q->position ? -1 : 1;
    return 0;
}

int Build_Line_Diagram(ViewProps* view, const FrameProps* props, PaintScene* scene, float dirX,
                       float dirY) {
    Flags_Union = 0;
    // The old diagram is dropped before the arguments are checked, so a refused build does not
    // leave it to be drawn again.
    Points.clear();
    if (!scene || !view || !view->picture || !props) return Count = -1;
    BuildContext c{view, props, {props->scale * dirX, props->scale * dirY}, 1, 1, false, false, false};
    const bool reverse = props->valueFactor & Diagram_Reverse;
    c.maxOnly = Max_Only(props);
    c.two = Two_Quantities(props);
    if (!c.two) {
        if (reverse) c.s1 = c.s2 = -1;
    } else if (reverse) {
        // With "Max" the two quantities go to opposite sides of the base line, so just one of the
        // signs is turned. Reversed, raw values 3 and 2 become value1 -3 and value 2.
        c.s1 = -1;
        if (!c.maxOnly) c.s2 = -1;
    } else if (c.maxOnly) {
        // Turning the direction as well as s1 swaps the sides: quantity 1 now lies along the given
        // direction and quantity 2 against it.
        c.direction = Scaled(c.direction, -1);
        c.s1 = -1;
    }
    Scene_For_Each(scene, Add_Edge_Diagram_Points, &c, false);
    if (c.failed) return Count = -1;
    std::qsort(Points.data(), Points.size(), sizeof(DiagramPoint), Compare_Diagram_Points);
    return Count = int(Points.size());
}

// Valid until the next build, and to be read only as far as Line_Diagram_Count says.
const DiagramPoint* Line_Diagram_Points() { return Points.data(); }
int Line_Diagram_Count() { return Count; }
uint32_t Line_Diagram_Flags() { return Flags_Union; }

int Label_Alignment_Code(int index, int count, float value, float angle) {
    // A negative value has its tip on the other side, where the line runs the opposite way as seen
    // from the tip, so both the index and the angle are turned round.
    if (value < 0) {
        index = count - index - 1;
        angle += 180;
    }
    if (index < 0.3f * float(count)) angle -= 45;
    else if (index > 0.7f * float(count)) angle -= 135;
    else angle -= 90;
    angle = std::fmod(angle, 360.0f);
    if (angle < 0) angle += 360;
    // Rounds to the nearest of eight directions. Index 0 of 10 with value 3 and angle 0 gives -45,
    // then 315, then k = 7 and code 201; with value -3 it gives index 9, angle 45, k = 1 and code
    // 225. From 337.5 up k is 8, which falls back to the code of direction 0.
    const int k = int((angle + 22.5f) / 45);
    static const int codes[8] = {209, 225, 226, 228, 212, 204, 202, 201};
    return k >= 1 && k <= 7 ? codes[k] : 209;
}

// Fills modes in drawing order, later ones lying over earlier ones, and returns how many were set.
// Pass 10 needs all four places; a pass not listed here gives 0.
int Line_Diagram_Pass_Modes(int32_t pass, const FrameProps* props, int modes[4]) {
    const bool labels = props && !(props->flags & Frame_No_Numbers);
    int n = 0;
    switch (pass) {
    case 5: modes[n++] = Diagram_Fill; break;
    case 6: modes[n++] = Diagram_Outline; break;
    case 7:
        modes[n++] = Diagram_Marks;
        if (labels) modes[n++] = Diagram_Labels;
        break;
    case 10:
        modes[n++] = Diagram_Fill;
        modes[n++] = Diagram_Outline;
        modes[n++] = Diagram_Marks;
        if (labels) modes[n++] = Diagram_Labels;
        break;
    default: break;
    }
    return n;
}

bool Draw_Line_Diagram(ViewProps* view, const FrameProps* props, const LineDiagramEntry& entry,
                       const Vec3& direction, int mode) {
    static const int companion = GetQRNColor(-21);
    const Canvas k{view, nullptr, false, props && Max_Only(props), companion};
    return Run_Mode(k, props, entry, direction, mode);
}

bool Write_Line_Diagram(std::FILE* out, ViewProps* view, const FrameProps* props,
                        const LineDiagramEntry& entry, const Vec3& direction, int mode) {
    // Without a file nothing happens, not even a build: a Canvas with no file would draw on the
    // screen.
    if (!out) return true;
    const bool colour = view && view->printLayout && (view->printLayout->flags & Layout_Colour);
    const Canvas k{view, out, colour, props && Max_Only(props), 0};
    return Run_Mode(k, props, entry, direction, mode);
}
