#include "plotmark.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "olitrace.h"
#include "plotfile.h"
#include "plotshape.h"
#include "plotstate.h"
#include "plottext.h"
#include "ptrans2d.h"

namespace {

constexpr double PI = 3.14159265358979323846;

void Line_Width(double w) { Fprintf_If(Plot_State()->stream, " 6 %lf\n", w); }
void Pen(int n) { Fprintf_If(Plot_State()->stream, " 4 %d\n", n); }

// Plot line type, pen and filling before a filled shape of the symbols, with a plot stream.
void Plot_Attributes(int line_type, int pen, int filling) {
    if (!Plot_State()->plot_stream) return;
    PlotFile_Set_Line_Type(line_type);
    PlotFile_Set_Pen(pen);
    PlotFile_Set_Filling(filling);
}

void Quad(double left, double low, double right, double high) {
    double x[4] = {left, right, right, left}, y[4] = {low, low, high, high};
    if (Get_Plot_Fill_Patterns()) Plot_Quad_Fill(x, y);
}

void Fill_Quad(int pattern, int filling, double left, double low, double right, double high) {
    Plot_Set_Fill(pattern);
    Plot_Attributes(0, 1, filling);
    Quad(left, low, right, high);
}

// The layered block of kinds 0 and 1: the block, three layers of the given side and width.
void Layered_Block(double block_left, double block_right, double layer_left, double layer_right,
                   double y, double s, double sigma) {
    Plot_Set_Fill(1);
    Plot_Attributes(0, 1, 4);
    double bx[4] = {block_right, block_left, block_left, block_right};
    double by[4] = {y - 4 - s / 2, y - 4 - s / 2, y + 4 + s / 2, y + 4 + s / 2};
    if (Get_Plot_Fill_Patterns()) Plot_Quad_Fill(bx, by);
    int low_pattern = sigma < 0 ? 1 : 19, low_filling = sigma < 0 ? 4 : 1;
    int high_pattern = sigma < 0 ? 19 : 1, high_filling = sigma < 0 ? 1 : 4;
    Fill_Quad(low_pattern, low_filling, layer_left, y - s / 2, layer_right, y - s / 4);
    Fill_Quad(11, 3, layer_left, y - s / 4, layer_right, y + s / 4);
    Fill_Quad(high_pattern, high_filling, layer_left, y + s / 4, layer_right, y + s / 2);
}

void Dash_Dot_Axis(double xa, double y, double xb) {
    Line_Width(0.015);
    Fprintf_If(Plot_State()->stream, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
    if (Plot_State()->plot_stream) PlotFile_Set_Line_Type(2);
    Plot_Line(xa, y, xb, y);
}

void Hexagon(double x, double y, double a, double b, double c) {
    double hx[6] = {x + a, x, x - a, x - a, x, x + a};
    double hy[6] = {y - b, y - c, y - b, y + b, y + c, y + b};
    if (Get_Plot_Fill_Patterns()) Plot_Polygon_Fill(6, hx, hy);
}

void Heavy_Lines() {
    Line_Width(0.035);
    Plot_Set_Line_Type(0);
    PlotFile_Set_Pen(3);
    PlotFile_Set_Line_Type(0);
}

// Hatch lines at 45 degrees to the band's edge, a width apart along it, clipped to the band:
// the band's four corners in plot coordinates, convex.
void Hatch_Band(const double* px, const double* py, double spacing, double direction) {
    PlotState* s = Plot_State();
    double ux = std::cos(direction), uy = std::sin(direction), nx = -uy, ny = ux;
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < 4; ++i) {
        double p = px[i] * nx + py[i] * ny;
        lo = std::fmin(lo, p), hi = std::fmax(hi, p);
    }
    // the band's orientation, so that each edge's inner side is known
    double area = 0;
    for (int i = 0; i < 4; ++i) area += px[i] * py[(i + 1) % 4] - px[(i + 1) % 4] * py[i];
    double orient = area >= 0 ? 1 : -1;
    for (long k = static_cast<long>(std::ceil(lo / spacing - 1e-9));
         k * spacing <= hi + 1e-9 * spacing; ++k) {
        double ox = nx * k * spacing, oy = ny * k * spacing, t0 = -1e300, t1 = 1e300;
        for (int i = 0; i < 4 && t0 <= t1; ++i) {
            double ex = px[(i + 1) % 4] - px[i], ey = py[(i + 1) % 4] - py[i];
            // inner normal of the edge
            double inx = -ey * orient, iny = ex * orient;
            double num = (ox - px[i]) * inx + (oy - py[i]) * iny, den = ux * inx + uy * iny;
            if (std::fabs(den) < 1e-15) {
                if (num < 0) t0 = 1, t1 = 0;
                continue;
            }
            double t = -num / den;
            if (den > 0)
                t0 = std::fmax(t0, t);
            else
                t1 = std::fmin(t1, t);
        }
        if (!(t1 - t0 > 1e-9)) continue;
        int element = s->element_counter++, start = s->point_counter++, end = s->point_counter++;
        Fprintf_If(s->plot_stream, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", element, start,
                   ox + t0 * ux, oy + t0 * uy, end, 0, 0);
        Fprintf_If(s->plot_stream, "-point @%d %lf %lf\n", end, ox + t1 * ux, oy + t1 * uy);
    }
}

struct Leader {
    char text[256];
    int n;
};

// The text cut to 255 characters without its trailing blanks; the group opened with pen 1 and
// the solid line type.
Leader Leader_Begin(const char* format, va_list ap) {
    Leader l;
    std::vsnprintf(l.text, sizeof l.text, format, ap);
    l.n = static_cast<int>(std::strlen(l.text));
    while (l.n > 0 && l.text[l.n - 1] == ' ') l.text[--l.n] = 0;
    Plot_Begin_Block();
    Pen(1);
    Plot_Set_Line_Type(0);
    return l;
}

// The leader to the nearer end of the shelf, then the shelf; true when it ends at xe.
bool Leader_Lines(double x1, double y1, double x2, double y2, double xe) {
    double d2 = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
    double de = (x1 - xe) * (x1 - xe) + (y1 - y2) * (y1 - y2);
    bool far_end = d2 > de;
    Plot_Line(x1, y1, far_end ? xe : x2, y2);
    Plot_Line(x2, y2, xe, y2);
    return far_end;
}

} // namespace

void Plot_Symbol(int /*unused*/, int kind, double s, double x, double y, double e) {
    double sigma = Plot_State()->mirror_code == 2 ? -1 : 1;
    Plot_Begin_Block();
    Line_Width(0.02);
    switch (kind) {
    case 0:
        Layered_Block(x - 4, x, x - 4 - s / 2, x - 4, y, s, sigma);
        Dash_Dot_Axis(x - 4 - 1.5 * s, y, x - 4 + s);
        break;
    case 1:
        Layered_Block(x + 4, x, x + 4, x + 4 + s / 2, y, s, sigma);
        Fill_Quad(20, 3, x + 4 + s / 2, y - 0.34 * s, x + 4 + s / 2 + e, y + 0.34 * s);
        Dash_Dot_Axis(x + 4 - s, y, x + 4 + 1.5 * s);
        break;
    case 2:
    case 3:
        Plot_Set_Fill(43);
        Plot_Attributes(0, 1, 3);
        Hexagon(x, y, 0.433 * s, 0.25 * s, 0.5 * s);
        if (kind == 3) {
            Plot_Set_Fill(1);
            Plot_Attributes(0, 1, 4);
            Hexagon(x, y, 0.216 * s, 0.125 * s, 0.25 * s);
        }
        Line_Width(0.015);
        Plot_Set_Line_Type(0);
        Plot_Line(x - 0.8 * s, y, x + 0.8 * s, y);
        Plot_Line(x, y - 0.8 * s, x, y + 0.8 * s);
        break;
    case 4:
    case 5:
        Heavy_Lines();
        Plot_Line(x - s / 2, y, x + e + s / 2, y);
        Plot_Line(x - s / 4, y - s / 4, x - s / 4, y + s / 4);
        Plot_Line(x + e + s / 4, y - s / 4, x + e + s / 4, y + s / 4);
        if (kind == 4) {
            Plot_Line(x + e + s / 4, y + sigma * s / 4, x + e + s / 2, y + sigma * s / 2);
            Plot_Line(x + e + s / 2, y + sigma * s / 2, x + e + 0.62 * s, y + sigma * 0.38 * s);
        }
        break;
    case 6:
    case 7:
        Heavy_Lines();
        Plot_Line(x, y - 0.6 * s, x, y + 0.6 * s);
        Plot_Line(x - 0.6 * s, y, x + 0.6 * s, y);
        Plot_Set_Fill(64);
        PlotFile_Set_Filling(0);
        Plot_Circle_Fill(x, y, 0.2 * s);
        if (kind == 6) {
            Plot_Line(x, y, x + 0.426 * s, y + sigma * 0.426 * s);
            Plot_Line(x + 0.426 * s, y + sigma * 0.426 * s, x + 0.546 * s, y + sigma * 0.246 * s);
        }
        break;
    default:
        break;
    }
    Plot_End_Block();
}

void Plot_Hatched_Band(double x1, double y1, double x2, double y2, double w, int kind) {
    PlotState* st = Plot_State();
    double t = Direction_Angle(x1, y1, x2, y2), sn = std::sin(t), cs = std::cos(t);
    double ox = 0, oy = 0;
    switch (kind) {
    case 0: ox = -w * sn, oy = -w * cs; break;
    case 1: ox = w * sn, oy = w * cs; break;
    case 2: ox = w * sn, oy = -w * cs; break;
    case 3: ox = -w * sn, oy = w * cs; break;
    default: break;
    }
    Plot_Begin_Block();
    Line_Width(0);
    Fprintf_If(st->stream, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
    Plot_Set_Fill(45);
    double bx[4] = {x1, x2, x2 + ox, x1 + ox}, by[4] = {y1, y2, y2 + oy, y1 + oy};
    if (st->plot_stream && std::fabs(w) > 0) {
        PlotFile_Set_Line_Type(0);
        PlotFile_Set_Pen(0);
        double px[4], py[4];
        for (int i = 0; i < 4; ++i) Plot_Command_Point(bx[i], by[i], 1, &px[i], &py[i]);
        double edge = std::atan2(py[1] - py[0], px[1] - px[0]);
        Hatch_Band(px, py, std::fabs(w) / std::sqrt(2.0), edge + PI / 4);
    }
    FILE* plot = st->plot_stream;
    st->plot_stream = nullptr;
    Plot_Quad_Fill(bx, by);
    st->plot_stream = plot;
    Plot_End_Block();
}

void Plot_Leader_Text(double x1, double y1, double x2, double y2, double h, const char* format,
                      ...) {
    va_list ap;
    va_start(ap, format);
    Leader l = Leader_Begin(format, ap);
    va_end(ap);
    PlotState* s = Plot_State();
    if (s->plot_stream) {
        PlotFile_Set_Line_Type(0);
        PlotFile_Set_Pen(0);
        PlotFile_Set_Filling(5);
        PlotFile_Set_Font(4);
    }
    double ys = s->y_scale, xe = x2 + (h + l.n * h) / ys;
    bool far_end = Leader_Lines(x1, y1, x2, y2, xe);
    double yt = s->downward ? y2 - 0.2 * h / ys : y2 + 0.2 * h / ys;
    if (far_end)
        Plot_Text_Box_Format(xe - 0.6 * h / ys, yt, 2, 1, "%s", l.text);
    else
        Plot_Text_Box_Format(x2 + 0.6 * h / ys, yt, 2, 3, "%s", l.text);
    Plot_End_Block();
}

void Plot_Leader_Text_Marker(double x1, double y1, double x2, double y2, int marker, double h,
                             const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    Leader l = Leader_Begin(format, ap);
    va_end(ap);
    PlotState* s = Plot_State();
    Fprintf_If(s->stream, " 13 %lf\n", h);
    double ys = s->y_scale, xe = x2 + (l.n + 2) * 0.82 * h / ys;
    Leader_Lines(x1, y1, x2, y2, xe);
    double hv = s->downward ? -h : h, yt = y2 + 0.2 * hv / ys;
    Plot_Text_Box_Format(x2 + 0.1 * h / ys, yt, 2, 3, "%s", l.text);
    Plot_Set_Fill(1);
    if (s->plot_stream) PlotFile_Set_Filling(0);
    if (marker == 0) {
        double tx = x2 + l.n * h * 0.96 / ys;
        double cx[3] = {tx, tx + h / ys, tx}, cy[3] = {yt, yt, yt + hv / ys};
        if (Get_Plot_Fill_Patterns()) Plot_Triangle_Fill(cx, cy);
        Pen(2);
        Plot_Line(cx[0], cy[0], cx[1], cy[1]);
        Plot_Line(cx[1], cy[1], cx[2], cy[2]);
        Plot_Line(cx[0], cy[0], cx[2], cy[2]);
    } else {
        Pen(2);
    }
    Plot_End_Block();
}
