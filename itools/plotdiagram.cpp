/*
 * Writes diagrams as records of an output-list drawing, scaling between value, drawing and list
 * units. A line diagram is added to a drawing that is already open: its points are computed in a
 * system turned so that the line is horizontal, then turned back and written with the scales of
 * the shared plot state. An axes diagram opens a drawing of its own, which stays open for further
 * curves until the end function closes it. The curve diagram writes a complete drawing in one
 * call. A process-wide flag, cleared when an axes range is empty, suppresses the closing record
 * and later curve diagrams.
 */
#include "plotdiagram.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "numtools.h"
#include "olitrace.h"
#include "plotshape.h"
#include "plotstate.h"
#include "plottext.h"
#include "ptrans2d.h"
#include "toolalloc.h"

namespace {

int g_diagram = 1;

double* Zeroed(int n) {
    return n < 1 ? nullptr
                 : static_cast<double*>(Check_Alloc(Tool_Realloc(nullptr, sizeof(double) * n, 1)));
}

void Pen(int n) { Fprintf_If(Plot_State()->stream, " 4 %d\n", n); }
void Height(double h) { Fprintf_If(Plot_State()->stream, " 13 %lf\n", h); }

// Label decimals follow the step: 0.05 gives 2, 0.5 gives 1 and 5 gives 0. The differences are
// rounded first so that a step of 0.1 or 1 with a tiny binary error stays in its class.
int Step_Decimals(double s) {
    if (Round_Decimals(s - 0.1, 2) < 0) return 2;
    if (Round_Decimals(s - 1, 1) < 0) return 1;
    return 0;
}

// The grid's dotted line type.
void Dotted() { Fprintf_If(Plot_State()->stream, " 38 %d %s %d\n", 2, "0.03 0.05", 0); }

} // namespace

// The array pointers are overwritten without being freed, so a diagram that already owns arrays
// must go through Free_Line_Diagram first. With n below 1 both stay null and nothing is drawn.
void Init_Line_Diagram(LineDiagram* d, int n) {
    std::memset(d->name, 0, sizeof d->name);
    d->fill = 11;
    d->x1 = d->y1 = d->x2 = d->y2 = 0;
    d->base_line = 1;
    d->reserved = 2;
    d->n = n;
    d->positions = Zeroed(n);
    d->values = Zeroed(n);
    d->value_scale = 1.0;
    d->text_offset = 0.3;
    d->decimals = 2;
    d->side = 1;
}

// The target must be initialised, since its own pointers are reused or freed here. They are saved
// before the structure assignment, which would otherwise leave both diagrams owning the same
// arrays and lose the target's old ones.
void Copy_Line_Diagram(LineDiagram* target, const LineDiagram* source) {
    double* positions = target->positions;
    double* values = target->values;
    *target = *source;
    target->positions = positions;
    target->values = values;
    if (source->n < 1) {
        Tool_Free(&target->positions);
        Tool_Free(&target->values);
        return;
    }
    Tool_Copy_Doubles(source->n, &target->positions, source->positions);
    Tool_Copy_Doubles(source->n, &target->values, source->values);
}

void Free_Line_Diagram(LineDiagram* d) {
    Tool_Free(&d->positions);
    Tool_Free(&d->values);
}

void Plot_Line_Diagram(const LineDiagram* d) {
    const PlotState* s = Plot_State();
    int n = d->n;
    double L = std::hypot(d->x2 - d->x1, d->y2 - d->y1);
    // Lines shorter than 0.1 list units are skipped: at a scale of 2, a length of 0.04 is only
    // 0.08 in the list.
    if (L * s->y_scale < 0.1 || n < 1 || !d->positions || !d->values) return;
    std::vector<double> px(n + 2), py(n + 2), bx(n), by(n), tx(n), ty(n);
    double t = Direction_Angle(d->x1, d->y1, d->x2, d->y2);
    double us = d->x1, vs = d->y1, ue = d->x2, ve = d->y2;
    Transform_To_Local_2D(&ue, &ve, 1, 0, 0, t, 1);
    Transform_To_Local_2D(&us, &vs, 1, 0, 0, t, 1);
    // Dividing by the scale turns list units into drawing units, so the text distance looks the
    // same at every scale.
    double w = d->side ? -1 : 1, o = d->text_offset / s->y_scale;
    for (int i = 0; i < n; ++i) {
        // Positions beyond the end of the line are pulled back to its end. Points are joined in
        // array order, so positions should ascend.
        double u = us + std::fmin(d->positions[i], L);
        bx[i] = u, by[i] = vs;
        px[i] = u, py[i] = vs + w * d->value_scale * d->values[i];
        // The text lies beyond the point, away from the line. With side 1, value_scale 0.5, value
        // 4 and o = 0.15, the point is at vs - 2 and the text at vs - 2.15; for -4 they are at vs
        // + 2 and vs + 2.15. A value of 0 takes the negative branch.
        tx[i] = u, ty[i] = d->values[i] > 0 ? py[i] + w * o : py[i] - w * o;
    }
    // Two extra points, the line's end and then its start, lead the outline back along the line so
    // that the area can be filled.
    px[n] = ue, py[n] = ve, px[n + 1] = us, py[n + 1] = vs;
    Transform_To_Local_2D(px.data(), py.data(), n + 2, 0, 0, -t, 1);
    Transform_To_Local_2D(bx.data(), by.data(), n, 0, 0, -t, 1);
    Transform_To_Local_2D(tx.data(), ty.data(), n, 0, 0, -t, 1);
    Plot_Set_Line_Type(0);
    Pen(1);
    if (d->fill >= 0) Plot_Set_Fill(d->fill);
    if (Get_Plot_Fill_Patterns()) Plot_Polygon_Fill(n + 2, px.data(), py.data());
    Plot_Polyline(n + 2, px.data(), py.data());
    char format[16];
    std::snprintf(format, sizeof format, "%%.%df", d->decimals);
    double previous = 0;
    double bubble = 0.25 / s->y_scale;
    for (int i = 0; i < n; ++i) {
        Plot_Line(bx[i], by[i], px[i], py[i]);
        // At the last point the previous difference is reused, so the end never counts as a turn.
        double current = i + 1 < n ? d->values[i + 1] - d->values[i] : previous;
        // A turn is a change between falling and not falling. For 0, 3, 5, 2 the differences are
        // 3, 2, -3, so 5 is a turn: it gets a text and a sign bubble, while 0 and 2 get texts as
        // the ends and 3 gets none.
        bool turns = (previous < 0) != (current < 0);
        if (i == 0 || i == n - 1 || turns) Plot_Text_Format(tx[i], ty[i], 4, 4, format, d->values[i]);
        if (turns) {
            double mx = (bx[i] + px[i]) / 2, my = (by[i] + py[i]) / 2;
            Plot_Set_Fill(0);
            // The filled circle comes after the value's perpendicular line so that it covers the
            // middle of it; outline and sign then go on top.
            Plot_Circle_Fill(mx, my, bubble);
            Pen(1);
            Plot_Arc(mx, my, bubble, 0, 360);
            Plot_Text_Format(mx, my, 4, 4, "%c", d->values[i] < 0 ? '-' : '+');
        }
        previous = current;
    }
    Plot_Set_Line_Type(0);
    Pen(3);
    // The line itself is drawn after the area and the perpendiculars, so that it lies over them.
    Plot_Line(d->x1, d->y1, d->x2, d->y2);
    if (d->base_line) {
        double ex[2] = {d->x1, d->x2}, ey[2] = {d->y1, d->y2};
        Transform_To_Local_2D(ex, ey, 2, 0, 0, t, 1);
        // In the turned system a shift in y is a shift across the line, here 0.1 list units
        // whatever the line's direction.
        ey[0] -= 0.1 / s->y_scale;
        ey[1] -= 0.1 / s->y_scale;
        Transform_To_Local_2D(ex, ey, 2, 0, 0, -t, 1);
        Pen(1);
        Fprintf_If(s->stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        Plot_Line(ex[0], ey[0], ex[1], ey[1]);
    }
}

void Init_Diagram_Axes(DiagramAxes* a) {
    a->width = a->height = 5.0;
    a->margin_y2 = a->margin_x2 = a->margin_y1 = a->margin_x1 = 0.5;
    a->x_min = 0, a->x_max = 100, a->y_min = 0, a->y_max = 100;
    a->x_direction = 1;
    a->y_direction = 0;
    // A negative step means no ticks or labels on that axis until the caller sets one.
    a->x_step = a->y_step = -1.0;
    a->grid = 0;
    a->x_title[0] = a->y_title[0] = 0;
}

int Plot_Diagram_Axes(FILE* stream, const DiagramAxes* a) {
    g_diagram = 1;
    // Ranges are judged at 3 decimals, so 0.0004 already counts as empty. This also keeps the
    // divisions below away from zero.
    if (Round_Decimals(a->x_max - a->x_min, 3) <= 0 || Round_Decimals(a->y_max - a->y_min, 3) <= 0) {
        g_diagram = 0;
        return 1;
    }
    // W and Z are list units per value unit. The defaults give W = (5 - 0.5 - 0.5) / 100 = 0.04,
    // so a margin of 0.5 is 12.5 value units and the window runs from -12.5 to 112.5.
    double W = (a->width - a->margin_x1 - a->margin_x2) / (a->x_max - a->x_min);
    double Z = (a->height - a->margin_y1 - a->margin_y2) / (a->y_max - a->y_min);
    double wx1, wx2, wy1, wy2;
    if (a->x_direction == 1)
        wx1 = a->x_min - a->margin_x1 / W, wx2 = a->x_max + a->margin_x2 / W;
    else
        wx1 = a->x_max + a->margin_x1 / W, wx2 = a->x_min - a->margin_x2 / W;
    if (a->y_direction == 0)
        wy1 = a->y_min - a->margin_y1 / Z, wy2 = a->y_max + a->margin_y2 / Z;
    else
        wy1 = a->y_max + a->margin_y1 / Z, wy2 = a->y_min - a->margin_y2 / Z;
    // The drawing must be opened before the first record below. Pen and Height write to the plot
    // state's stream and other lines to the parameter, so both must be the same stream.
    WriteGraphicBlock(stream, wx1, wy1, wx2, wy2, W, Z, 0, nullptr);
    // These are 0.1 list units expressed in each axis's value units, the measure for ticks,
    // arrowheads and text gaps.
    double ex = 0.1 / W, ey = 0.1 / Z;
    Height(0.25);
    Fprintf_If(stream, " 16 %lf\n", 2.0);
    Plot_Set_Line_Type(0);
    // The axes cross at the value 0, not at the lower limits.
    Plot_Line(a->x_min, 0, a->x_max, 0);
    if (Get_Plot_Fill_Patterns()) {
        double tx[3] = {a->x_max + 2 * ex, a->x_max, a->x_max}, ty[3] = {0, -ey, ey};
        Plot_Triangle_Fill(tx, ty);
    }
    Plot_Text_Box_Format(a->x_max + 3 * ex, 0, 4, a->x_direction == 3 ? 1 : 3, "%s", a->x_title);
    char format[16];
    if (a->x_step > 0) {
        double st = a->x_step;
        std::snprintf(format, sizeof format, "%%.%df", Step_Decimals(st));
        Height(0.2);
        auto tick = [&](double v, bool negative) {
            double ly;
            int code;
            if (negative)
                ly = a->y_direction == 0 ? -2 * ey : 1.5 * ey, code = a->y_direction == 0 ? 2 : 0;
            else
                ly = a->y_direction == 0 ? -2 * ey : -1.5 * ey, code = a->y_direction == 0 ? 0 : 2;
            Plot_Text_Box_Format(v, ly, code, 4, format, v);
            Pen(2);
            Plot_Set_Line_Type(0);
            Plot_Line(v, -ey, v, ey);
            if (a->grid) {
                Pen(1);
                Dotted();
                Plot_Line(v, a->y_min, v, a->y_max);
            }
        };
        // Counting starts at 0 in both directions, so 0 itself gets no tick, and the limits are
        // left out too: a step of 25 from 0 to 100 gives 25, 50 and 75.
        for (double v = -st; v > a->x_min; v -= st) tick(v, true);
        for (double v = st; v < a->x_max; v += st) tick(v, false);
    }
    Pen(2);
    Height(0.25);
    Plot_Set_Line_Type(0);
    Plot_Line(0, a->y_min, 0, a->y_max);
    if (Get_Plot_Fill_Patterns()) {
        double tx[3] = {0, -ex, ex}, ty[3] = {a->y_max + 2 * ey, a->y_max, a->y_max};
        Plot_Triangle_Fill(tx, ty);
    }
    Plot_Text_Box_Format(0, a->y_max + 2.5 * ey, a->y_direction == 2 ? 0 : 2, 4, "%s", a->y_title);
    if (a->y_step > 0) {
        double st = a->y_step;
        std::snprintf(format, sizeof format, "%%.%df", Step_Decimals(st));
        Height(0.2);
        auto tick = [&](double v) {
            if (a->x_direction == 1)
                Plot_Text_Box_Format(-1.5 * ex, v, 4, 1, format, v);
            else
                Plot_Text_Box_Format(1.5 * ex, v, 4, 3, format, v);
            // Pen and line type are set again for each tick because a grid line before it has
            // changed both.
            Pen(2);
            Plot_Set_Line_Type(0);
            Plot_Line(-ex, v, ex, v);
            if (a->grid) {
                Pen(1);
                Dotted();
                Plot_Line(a->x_min, v, a->x_max, v);
            }
        };
        for (double v = -st; v > a->y_min; v -= st) tick(v);
        for (double v = st; v < a->y_max; v += st) tick(v);
    }
    return 0;
}

// Belongs after Plot_Diagram_Axes and whatever is drawn into its axes; when that call answered 1,
// no drawing was opened and nothing is written.
void Plot_Diagram_End(void) {
    if (g_diagram) Fprintf_If(Plot_State()->stream, " -1\n");
}

void Plot_Curve_Diagram(FILE* stream, int n, const double* x, const double* y, int x_direction,
                        int y_direction, double width, double height) {
    if (!g_diagram || n < 1 || !x || !y) return;
    // Each range is widened to include 0 so that both axes lie inside the drawing: x from 2 to 10
    // gives 0 to 10.
    double xlo = std::fmin(x[Index_Of_Extreme(n, x, 0)], 0), xhi = std::fmax(x[Index_Of_Extreme(n, x, 1)], 0);
    double ylo = std::fmin(y[Index_Of_Extreme(n, y, 0)], 0), yhi = std::fmax(y[Index_Of_Extreme(n, y, 1)], 0);
    // An axis whose values are all 0 has no range of its own: it is given a unit range so
    // that its scale stays finite.
    if (xhi - xlo <= 0) xhi = xlo + 1;
    if (yhi - ylo <= 0) yhi = ylo + 1;
    PlotState* s = Plot_State();
    // The state is filled by hand because WriteGraphicBlock is not used here; it must be complete
    // before the first Plot_Line.
    s->stream = stream;
    s->stagger_toggle = 0;
    s->x_scale = width / (xhi - xlo);
    s->y_scale = height / (yhi - ylo);
    s->min_scale = std::fmin(s->x_scale, s->y_scale);
    s->max_scale = std::fmax(s->x_scale, s->y_scale);
    s->text_angle = s->rotation = 0;
    s->text_angle_sign = 1;
    Fprintf_If(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_If(stream, "%d\n", -1);
    // The window is in list units with a border of 1 on each side: a range of 0 to 10 at width 5
    // has scale 0.5 and runs from -1 to 6.
    double ax = xlo * s->x_scale - 1, bx = xhi * s->x_scale + 1;
    double ay = ylo * s->y_scale - 1, by = yhi * s->y_scale + 1;
    if (x_direction != 1) std::swap(ax, bx);
    if (y_direction != 0) std::swap(ay, by);
    Fprintf_If(stream, "%lf %lf %lf %lf\n", ax, bx, ay, by);
    Plot_Line(xlo, 0, xhi, 0);
    Plot_Line(0, ylo, 0, yhi);
    for (int i = 0; i + 1 < n; ++i) Plot_Line(x[i], y[i], x[i + 1], y[i + 1]);
    // The drawing closes itself here, so Plot_Diagram_End must not follow for it.
    Fprintf_If(stream, " -1\n");
}
