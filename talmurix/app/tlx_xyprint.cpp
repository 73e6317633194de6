// The "#SHOWXYPLOT" block of a line graphic.
#include "talmurix/app/tlx_xyprint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/objects/tlx_line.h"
#include "talmurix/viewmodel/tlx_linetable.h"
#include "talmurix/viewmodel/tlx_restable.h"
#include "talmurix/app/tlx_tableformat.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

namespace {

// Turns a plotted group into the text block of a line graphic. Write_XY_Plot first finds the
// curves with values and writes nothing when there are none; then come heading, frame line,
// segments and curve ranges, and last the curves with their values at both ends of each segment.
// The segments are collected once and handed on, so a curve's value lines match the segment lines
// in number and order. The ranges are settled for the whole graphic before the first curve is
// written, because a later curve can still widen the range of an earlier one.
struct Collect {
    GArray<XYPlotLineSegment>* segments;
    int32_t count;
    double running;
};

// The sub-curves of a family: each list entry points to the quantity that starts the curve.
const CurveDesc* Sub_Curve(const CurveDesc* c, int32_t k) {
    // A family without a component array or with an empty slot gives null, so callers test the
    // result; k must be below componentCount.
    return c->components && c->components[k]
               ? reinterpret_cast<const CurveDesc*>(c->components[k])
               : nullptr;
}

bool Is_Family(const CurveDesc* c) { return (c->flags & Value_Has_Components) != 0; }

// A missing vertex is printed with the number 0.
int32_t Vertex_Number(const Geometric* v) { return v ? v->getNumber() : 0; }

// Appends every line segment; a segment of a line or cut carries its running length as its
// parameters, any other one continues the length of the segments before it.
bool Collect_XY_Plot_Segment(Geometric* member, void* data) {
    Collect& c = *static_cast<Collect*>(data);
    // Members that are no line segments are passed over without being counted.
    if (!member || !member->isKindOf(&LineSegment::descriptor)) return true;
    auto* s = static_cast<LineSegment*>(member->castTo(&LineSegment::descriptor));
    XYPlotLineSegment seg;
    seg.index = c.count;
    seg.segment = member;
    if (member->isKindOf(&FEViewLineEdge::descriptor)) {
        seg.xStart = s->startParam();
        seg.xEnd = s->endParam();
    } else {
        seg.xStart = float(c.running);
        seg.xEnd = float(c.running + s->length());
    }
    // Keeps the furthest end reached so far. Two plain segments of lengths 2 and 3 get 0 to 2 and
    // 2 to 5; after an edge with the parameters 4 to 6 the next plain segment starts at 6.
    c.running = std::max(c.running, double(seg.xEnd));
    seg.startVertex = const_cast<Point*>(s->start);
    seg.endVertex = const_cast<Point*>(s->end);
    seg.startNumber = Vertex_Number(seg.startVertex);
    seg.endNumber = Vertex_Number(seg.endVertex);
    // The array grows by 100 entries when full, so its size is the room and not the number of
    // segments; readers must go by count.
    if (c.count >= c.segments->size) c.segments->resize(c.segments->size + 100);
    (*c.segments)[c.count++] = seg;
    return true;
}

// Descends through families and stops at the first sub-curve with values. A null curve and a
// family without usable sub-curves have none; a plain curve has them only if the range query
// reports Value_Delivered.
bool Curve_Has_Values(GeoGroup* g, const CurveDesc* c) {
    if (!c) return false;
    if (Is_Family(c)) {
        for (int32_t k = 0; k < c->componentCount; ++k)
            if (Curve_Has_Values(g, Sub_Curve(c, k))) return true;
        return false;
    }
    int32_t status = 0;
    g->valueRange(status, c->quantity, 0);
    return status == Value_Delivered;
}

// With ref at -1 the curve is drawn with lo and hi. Otherwise the entry at ref holds the common
// range, and lo and hi stay the curve's own, still needed for its centre.
struct Range {
    double lo = 0, hi = 0;
    int ref = -1;  // the earlier curve whose range this one shares
};

// A curve's range before sharing: its own (a family's the union of its sub-curves') with the
// bounds, zero and symmetry applied.
Range Own_Range(GeoGroup* g, const CurveDesc* c) {
    Range r;
    if (Is_Family(c)) {
        // The first sub-curve with values sets the range instead of widening it, or the initial 0
        // would always be included: 3 to 5 and 4 to 9 give 3 to 9, not 0 to 9.
        bool first = true;
        for (int32_t k = 0; k < c->componentCount; ++k) {
            const CurveDesc* s = Sub_Curve(c, k);
            if (!s || !Curve_Has_Values(g, s)) continue;
            double lo, hi;
            int32_t status;
            XY_Plot_Curve_Range(g, s, &lo, &hi, &status);
            r.lo = first ? lo : std::min(r.lo, lo);
            r.hi = first ? hi : std::max(r.hi, hi);
            first = false;
        }
    } else {
        int32_t status;
        XY_Plot_Curve_Range(g, c, &r.lo, &r.hi, &status);
    }
    // A family's own bounds come in here, since its sub-curves have applied only theirs. A bound
    // can widen the range but not narrow it.
    if (c->flags & Curve_Lower_Widens) r.lo = std::min(r.lo, double(c->lower));
    if (c->flags & Curve_Upper_Widens) r.hi = std::max(r.hi, double(c->upper));
    // Moves only the end nearer to zero: 2 to 9 becomes 0 to 9, -9 to -2 becomes -9 to 0, and a
    // range that spans zero stays.
    if (c->flags & Curve_Include_Zero) {
        if (r.lo > 0)
            r.lo = 0;
        else if (r.hi < 0)
            r.hi = 0;
    }
    // Comes last so that the widened ends are mirrored too: -3 to 8 becomes -8 to 8.
    if (c->flags & Curve_Symmetric) {
        double m = std::max(std::fabs(r.lo), std::fabs(r.hi));
        r.lo = -m, r.hi = m;
    }
    return r;
}

// Heading cells of the graphic: the cut's description or the group's caption, and the layer.
void Fill_Plot_Heading(TableFormat* f, GeoGroup* g) {
    int row = 1, column = 0;
    if (Table_Header_Cell_Of(f, 0, &row, &column)) {
        LineCutView cut{};
        char caption[81], name[101];
        // A cut whose view cannot be had falls through to the caption like any other group. That
        // way needs a positive number and a type name that is not empty.
        if (g->isKindOf(&FEViewLineCut::descriptor) && View_Line_Cut_Of(g, &cut)) {
            Write_Cut_Description(f, row, column, g, cut);
        } else if (g->getNumber() > 0 && g->typeNameInto(caption, sizeof caption) && *caption) {
            if (!g->nameInto(name, sizeof name)) name[0] = 0;
            int32_t status = 0;
            const TableArg a[3] = {Text_Arg(caption), Text_Arg(name),
                                   Real_Arg(g->scalarValue(status, 0, 0))};
            Table_Set_Cell_Args(f, row, column, a, 3);
        } else {
            Table_Clear_Cell(f, row, column);
        }
    }
    row = 2, column = 0;
    if (Table_Header_Cell_Of(f, 1, &row, &column)) {
        char caption[301];
        const FEViewLayer* layer = Viewer_Frame.currentLayer;
        if (layer && Format_Layer_Name(layer, caption, sizeof caption, 0) > 0 && *caption) {
            const TableArg a[2] = {Text_Arg(caption), Text_Arg(layer->name())};
            Table_Set_Cell_Args(f, row, column, a, 2);
        } else {
            Table_Clear_Cell(f, row, column);
        }
    }
}

// Gathers single curve flags into the style word. 0x38 is set in every result and flags not tested
// here are dropped: 0x10020 gives 0x2039.
uint32_t Style_Code(uint32_t flags) {
    uint32_t s = 0x38;
    if (flags & 0x10000) s |= 0x1;
    if (flags & 0x20000) s |= 0x2;
    if (flags & 0x400000) s |= 0x4;
    if (flags & 0x20) s |= 0x2000;
    if (flags & 0x40) s |= 0x4000;
    return s;
}

bool Write_Heading_Or_Empty(std::FILE* file, TableFormat* f) {
    return f ? Write_Table_Header_Rows(f, file) != 0 : std::fputs("0 0 0\n", file) >= 0;
}

}  // namespace

// Each of the three outputs may be null. Without group or curve no query is made, and range and
// status come out as 0.
void XY_Plot_Curve_Range(GeoGroup* g, const CurveDesc* c, double* lower, double* upper,
                         int32_t* status) {
    int32_t s = 0;
    ValueRange v = g && c ? g->valueRange(s, c->quantity, 0) : ValueRange{0, 0, 1};
    double lo = v.min, hi = v.max;
    if (c && (c->flags & Curve_Lower_Widens)) lo = std::min(lo, double(c->lower));
    if (c && (c->flags & Curve_Upper_Widens)) hi = std::max(hi, double(c->upper));
    // Puts the range on one side of zero by its larger magnitude: -7 to 4 becomes 0 to 7, or -7 to
    // 0 with Curve_Negated, which wins when both flags are set. The bounds were applied before, so
    // a bound can supply the magnitude.
    if (c && (c->flags & (Curve_From_Zero | Curve_Negated))) {
        double m = std::max(std::fabs(lo), std::fabs(hi));
        lo = (c->flags & Curve_Negated) ? -m : 0;
        hi = (c->flags & Curve_Negated) ? 0 : m;
    }
    if (lower) *lower = lo;
    if (upper) *upper = hi;
    if (status) *status = s;
}

int Write_XY_Plot_Curve(std::FILE* file, GeoGroup* g, const CurveDesc* c,
                        const GArray<XYPlotLineSegment>& segments, int32_t count) {
    if (!file || !g || !c) return 0;
    TableFormat* f = Find_Table_Format(c->curveKey);
    if (f) {
        int rows[4], columns[4];
        bool cell[4];
        // Looks up and clears all four cells first. Only those the curve's flags ask for are
        // filled below, so none keeps the number of a curve printed earlier with the same format.
        for (int k = 0; k < 4; ++k) {
            rows[k] = 2, columns[k] = k;
            cell[k] = Table_Header_Cell_Of(f, k, &rows[k], &columns[k]);
            if (cell[k]) Table_Clear_Cell(f, rows[k], columns[k]);
        }
        int32_t status = 0;
        const ValueRange r = g->valueRange(status, c->quantity, 0);
        const float value = g->scalarValue(status, c->quantity, 0);
        const float reference = c->reference ? g->scalarValue(status, c->reference, 0) : 0;
        // put and want run in parallel and must keep the same order. The ratio of a value 6 to a
        // reference 8 is 0.75; a missing or zero reference gives 0 instead of a division by zero.
        const double put[4] = {r.min, r.max, reference != 0 ? value / reference : 0, value};
        const uint32_t want[4] = {Curve_Min_Cell, Curve_Max_Cell, Curve_Ratio_Cell,
                                  Curve_Value_Cell};
        for (int k = 0; k < 4; ++k)
            if (cell[k] && (c->flags & want[k])) {
                const TableArg a = Real_Arg(put[k]);
                Table_Set_Cell_Args(f, rows[k], columns[k], &a, 1);
            }
    }
    if (!Write_Heading_Or_Empty(file, f)) return 0;
    if (std::fprintf(file, "0x%x\n", unsigned(c->flags)) < 0) return 0;
    const double sign = (c->flags & Curve_Negated) ? -1 : 1;
    // One line per segment in the order of the segment lines, which is the only link between a
    // value and its position. A vertex shared by two segments is therefore printed with both.
    for (int32_t i = 0; i < count; ++i) {
        const XYPlotLineSegment& s = segments[i];
        int32_t s0 = 0, s1 = 0;
        const double a = Table_Value_At(s.startVertex, s0, c->quantity);
        const double b = Table_Value_At(s.endVertex, s1, c->quantity);
        // + 0.0: a negated zero prints as 0
        if (std::fprintf(file, "%.6g %.6g\n", sign * a + 0.0, sign * b + 0.0) < 0) return 0;
    }
    return 1;
}

int Write_XY_Plot(std::FILE* file, Geometric* object, const PlotQuantityDesc* plot,
                  const XYPlotFrame& frame) {
    if (!file || !object) return 0;
    GeoGroup* g = object->asGroup();
    if (!g) return 1;
    // A missing definition, a missing curve array or a negative count gives 0 curves; the function
    // then ends below before plot is used, so plot is not null after that.
    const int32_t n = plot && plot->curves ? std::max(plot->curveCount, 0) : 0;
    std::vector<bool> has(size_t(n), false);
    bool any = false;
    // Asks for every curve even after the first hit, because the loops below rely on a complete
    // has.
    for (int32_t i = 0; i < n; ++i) any |= (has[size_t(i)] = Curve_Has_Values(g, plot->curves[i]));
    if (!any) return 1;

    TableFormat* f = Find_Table_Format(plot->plotKey);
    if (f) {
        Fill_Plot_Heading(f, g);
        std::fputs("#SHOWXYPLOT\n", file);
        Write_Table_Header_Rows(f, file);
    } else {
        std::fputs("#SHOWXYPLOT\n0 0 0\n", file);
    }
    std::fprintf(file, "%d %.2f %.2f %.2f\n", int(frame.kind), double(frame.a), double(frame.b),
                 double(frame.c));

    GArray<XYPlotLineSegment> segments("GArray(XYPlotLineSegment)", 100);
    Collect collect{&segments, 0, 0};
    g->forEach(Collect_XY_Plot_Segment, &collect, true, true);
    double xmin = 0, xmax = 0;
    for (int32_t i = 0; i < collect.count; ++i) {
        // The first segment sets both ends, so 0 is not drawn in: 2 to 3 and 3 to 5 give 2 to 5.
        // Without segments the line reads 0 0 0.
        xmin = i == 0 ? segments[i].xStart : std::min(xmin, double(segments[i].xStart));
        xmax = i == 0 ? segments[i].xEnd : std::max(xmax, double(segments[i].xEnd));
    }
    std::fprintf(file, "%d %.6g %.6g\n", int(collect.count), xmin, xmax);
    for (int32_t i = 0; i < collect.count; ++i) {
        const XYPlotLineSegment& s = segments[i];
        std::fprintf(file, "%d %.6g %d %.6g\n", int(s.startNumber), double(s.xStart),
                     int(s.endNumber), double(s.xEnd));
    }

    // Ranges: own ones first, then shared with the first earlier curve of the same group.
    std::vector<Range> ranges(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        if (!has[size_t(i)]) continue;
        const CurveDesc* c = plot->curves[i];
        Range& r = ranges[size_t(i)];
        r = Own_Range(g, c);
        // A curve without these flags refers to no other, but a later curve can still widen its
        // range, as the search below looks only at values and reference.
        if (!(c->flags & (Curve_Shared_Range | Curve_Shared_Span))) continue;
        for (int32_t j = 0; j < i; ++j) {
            if (!has[size_t(j)] || plot->curves[j]->reference != c->reference) continue;
            Range& o = ranges[size_t(j)];
            r.ref = j;
            if (c->flags & Curve_Shared_Range) {
                // The earlier entry takes the union: 0 to 5 and -2 to 3 give -2 to 5 for both
                // curves.
                o.lo = std::min(o.lo, r.lo);
                o.hi = std::max(o.hi, r.hi);
            } else if (r.hi - r.lo > o.hi - o.lo) {
                // Only the length is shared, so the earlier range grows about its own centre: 0 to
                // 4 beside a curve from 10 to 20 becomes -3 to 7.
                const double centre = 0.5 * (o.lo + o.hi), half = 0.5 * (r.hi - r.lo);
                o.lo = centre - half, o.hi = centre + half;
            }
            // Stopping at the first match keeps references one step deep: had that entry a
            // reference of its own, its target would have matched here first.
            break;
        }
    }
    const int32_t shown = int32_t(std::count(has.begin(), has.end(), true));
    // The count must agree with the curves written below, which are chosen by the same has.
    std::fprintf(file, "0x%x %d\n", unsigned(plot->reserved1), int(shown));
    for (int32_t i = 0; i < n; ++i) {
        if (!has[size_t(i)]) continue;
        const CurveDesc* c = plot->curves[i];
        const Range& own = ranges[size_t(i)];
        double lo = own.lo, hi = own.hi;
        if (own.ref >= 0) {
            const Range& o = ranges[size_t(own.ref)];
            if (c->flags & Curve_Shared_Span) {
                // The curve keeps its centre and takes the common length: 20 to 24 sharing the
                // length of 0 to 10 is drawn from 17 to 27.
                const double centre = 0.5 * (own.lo + own.hi), half = 0.5 * (o.hi - o.lo);
                lo = centre - half, hi = centre + half;
            } else {
                lo = o.lo, hi = o.hi;
            }
        }
        const uint32_t style = Style_Code(c->flags);
        if (Is_Family(c)) {
            Write_Heading_Or_Empty(file, Find_Table_Format(c->curveKey));
            std::fprintf(file, "0x%x %d\n", unsigned(style), int(c->componentCount));
            std::fprintf(file, "%.6g %.6g\n", lo, hi);
            for (int32_t k = 0; k < c->componentCount; ++k)
                if (const CurveDesc* s = Sub_Curve(c, k))
                    Write_XY_Plot_Curve(file, g, s, segments, collect.count);
        } else {
            // A plain curve is laid out like a family with one member: an empty heading, the count
            // 1 and the range, then its record.
            std::fprintf(file, "0 0 0\n0x%x 1\n%.6g %.6g\n", unsigned(style), lo, hi);
            Write_XY_Plot_Curve(file, g, c, segments, collect.count);
        }
    }
    return 1;
}

int Write_XY_Plot_Plain(std::FILE* file, Geometric* group, const PlotQuantityDesc* plot) {
    return Write_XY_Plot(file, group, plot, XYPlotFrame{});
}

int32_t Path_Index_Sum(Geometric* object, const PlotQuantityDesc* plot) {
    GeoGroup* g = object ? object->asGroup() : nullptr;
    if (!g || !plot) return 0;
    int32_t n = 0;
    // Uses the same test as Write_XY_Plot; a family counts once, however many of its sub-curves
    // have values.
    for (int32_t i = 0; i < plot->curveCount; ++i) n += Curve_Has_Values(g, plot->curves[i]) ? 1 : 0;
    return n;
}
