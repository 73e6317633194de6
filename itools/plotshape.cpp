#include "plotshape.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "numtools.h"
#include "olipage.h"
#include "olitrace.h"
#include "plotstate.h"
#include "plottext.h"
#include "ptrans2d.h"
#include "workfile.h"
#include "vemogrft/pdf.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double RAD = PI / 180;

struct Arc_Walk {
    double a0, a1, step;
};

// Start and end in radians, the start raised into [0, 2 pi), the end not before the start.
Arc_Walk Normalised_Arc(double start, double sweep, double step) {
    Arc_Walk w{start * RAD, 0, step};
    w.a1 = w.a0 + sweep * RAD;
    w.a0 = Raise_By_Turns(w.a0, 0, 2 * PI);
    w.a1 = Raise_By_Turns(w.a1, w.a0, 2 * PI);
    return w;
}

// The grid angles k step after the start and before the end, at most up to 4 pi; the walk ends
// at the first grid angle whose distance to the end, to 5 decimals, is not negative.
std::vector<double> Grid_Angles(const Arc_Walk& w) {
    std::vector<double> t;
    for (int k = 0;; ++k) {
        double a = k * w.step;
        if (a >= 4 * PI - 1e-12) break;
        if (a <= w.a0) continue;
        if (Round_Decimals(a - w.a1, 5) >= 0) break;
        t.push_back(a);
    }
    return t;
}

// The walk's vertices from the start over the grid to the end.
std::vector<double> Arc_Angles(double start, double sweep, double step) {
    Arc_Walk w = Normalised_Arc(start, sweep, step);
    std::vector<double> t = Grid_Angles(w);
    t.insert(t.begin(), w.a0);
    t.push_back(w.a1);
    return t;
}

double Arc_Step(double sweep) { return sweep <= 180 ? PI / 32 : PI / 16; }

void Plot_Group_Command(const char* command) {
    FILE* plot = Plot_State()->plot_stream;
    if (plot) Fprintf_If(plot, "%s\n", command);
}

void Widen_By_Diameter(double x, double y, double d) {
    Plot_Widen_Extent(x - d, y - d);
    Plot_Widen_Extent(x + d, y + d);
}

// One polygon record of points around a turned centre; `round` scales the ordinate offsets with
// the x scale so that the circle stays round under unequal scales.
void Write_Circle_Points(double cx, double cy, double r, int from, int to, bool round) {
    const PlotState* s = Plot_State();
    double ys = round ? s->x_scale : s->y_scale;
    for (int k = from; k <= to; ++k) {
        double a = k * PI / 16;
        Fprintf_If(s->stream, " %lf %lf", (cx + r * std::cos(a)) * s->x_scale,
                   cy * s->y_scale + r * std::sin(a) * ys);
    }
}

void Circle_Fill(double x, double y, double diameter, bool round) {
    PlotState* s = Plot_State();
    double r = diameter / 2;
    Widen_By_Diameter(x, y, diameter);
    Plot_Turn_Point(&x, &y);
    Fprintf_If(s->stream, " 18 %d", 32);
    Write_Circle_Points(x, y, r, 0, 31, round);
    Fprintf_If(s->stream, "\n");
    if (!Plot_Areas_To_Plot()) return;
    Fprintf_If(s->plot_stream, "-opengroup\n-area / 0 %d\n %d\n", s->hatch, 2);
    Plot_Write_Circle_Boundary(x, y, r);
    Fprintf_If(s->plot_stream, "-closegroup\n");
}

// A polygon record of the caller's points turned and scaled.
void Write_Polygon(int n, const double* x, const double* y, std::vector<double>& tx,
                   std::vector<double>& ty) {
    const PlotState* s = Plot_State();
    tx.assign(x, x + n);
    ty.assign(y, y + n);
    for (int i = 0; i < n; ++i) Plot_Turn_Point(&tx[i], &ty[i]);
    Fprintf_If(s->stream, " 18 %d", n);
    for (int i = 0; i < n; ++i)
        Fprintf_If(s->stream, " %lf %lf", tx[i] * s->x_scale, ty[i] * s->y_scale);
    Fprintf_If(s->stream, " \n");
    for (double& v : ty) v = Plot_Mirrored(v);
}

} // namespace

void Write_Fill_Pattern_Sheet(FILE* stream) {
    Oli_Text_Line(stream, "\xCE" "bAuswahl an F\x81llmustern zur Schichtdarstelllung im Ausdruck:");
    // Auswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:
    WriteGraphicBlock(stream, 0, 26, 15, 0, 1, 1, 0, nullptr);
    // The sheet shows the patterns whatever the list's fill-pattern mode.
    int fill_patterns = Get_Plot_Fill_Patterns();
    Set_Plot_Fill_Patterns(1);
    double x = 0, y = 0;
    for (int n = 0; n <= 64; ++n) {
        Plot_Set_Fill(n);
        Plot_Area(x, y, x + 2.5, y + 2);
        Plot_Frame(x, y, x + 2.5, y + 2);
        Plot_Set_Fill(0);
        Plot_Area(x + 1, y + 0.75, x + 1.5, y + 1.25);
        char number[16];
        std::snprintf(number, sizeof number, "%d", n);
        Plot_Text_Centred(x + 1.25, y + 1, number);
        if (x >= 12.5) {
            x = 0;
            y += 2;
        } else {
            x += 2.5;
        }
    }
    Fprintf_If(stream, " -1\n");
    Set_Plot_Fill_Patterns(fill_patterns);
}

int Show_Fill_Pattern_Sheet(void) {
    FILE* f = Fopen_Work(".TMP", "w");
    if (!f) return 0;
    // The drawing state keeps the caller's stream, not the closed work file.
    FILE* previous = Plot_State()->stream;
    Write_Fill_Pattern_Sheet(f);
    std::fclose(f);
    Plot_State()->stream = previous;
    char path[QRN_PATH_MAX + 1];
    Make_Work_Path(path, ".TMP", sizeof path);
    return Quick_OLI_View(Get_Work_Folder(), path);
}

void Plot_Area_Centred(double x, double y, double width, double height) {
    Plot_Area(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void Plot_Frame_Centred(double x, double y, double width, double height) {
    Plot_Frame(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void Plot_Area_With_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1,
                         double hx2, double hy2) {
    PlotState* s = Plot_State();
    Plot_Widen_Extent(x1, y1);
    Plot_Widen_Extent(x2, y2);
    Plot_Turn_Point(&x1, &y1);
    Plot_Turn_Point(&x2, &y2);
    if (s->x_direction == 1 ? x1 > x2 : x1 < x2) Swap_Doubles(&x1, &x2);
    if (s->mirror_code == 0 ? y1 > y2 : y1 < y2) Swap_Doubles(&y1, &y2);
    Fprintf_If(s->stream, " 24  %lf %lf %lf %lf\n", x1 * s->x_scale, y1 * s->y_scale,
               x2 * s->x_scale, y2 * s->y_scale);
    Plot_Set_Fill(0);
    Plot_Turn_Point(&hx1, &hy1);
    Plot_Turn_Point(&hx2, &hy2);
    if (hx1 > hx2) Swap_Doubles(&hx1, &hx2);
    if (hy1 > hy2) Swap_Doubles(&hy1, &hy2);
    double lo_x = std::fmin(x1, x2), hi_x = std::fmax(x1, x2);
    double lo_y = std::fmin(y1, y2), hi_y = std::fmax(y1, y2);
    bool hole = hx1 > lo_x && hx2 < hi_x && hy1 > lo_y && hy2 < hi_y;
    if (hole)
        Fprintf_If(s->stream, " 24  %lf %lf %lf %lf\n", hx1 * s->x_scale, hy1 * s->y_scale,
                   hx2 * s->x_scale, hy2 * s->y_scale);
    if (!Plot_Areas_To_Plot()) return;
    double x[4] = {x1, x1, x2, x2};
    double y[4] = {Plot_Mirrored(y1), Plot_Mirrored(y2), Plot_Mirrored(y2), Plot_Mirrored(y1)};
    Fprintf_If(s->plot_stream, "-area / %d %d\n %d\n", hole ? 1 : 0, s->hatch, 4);
    Plot_Write_Boundary(x, y, 4, "0 0", 1);
    if (!hole) return;
    double ix[4] = {hx1, hx1, hx2, hx2};
    double iy[4] = {Plot_Mirrored(hy1), Plot_Mirrored(hy2), Plot_Mirrored(hy2),
                    Plot_Mirrored(hy1)};
    Fprintf_If(s->plot_stream, " %d\n", 4);
    Plot_Write_Boundary(ix, iy, 4, "0 0", 0);
}

void Plot_Arc(double x, double y, double diameter, double start, double sweep) {
    double r = diameter / 2;
    Plot_Group_Command("-opengroup");
    std::vector<double> t = Arc_Angles(start, sweep, Arc_Step(sweep));
    for (size_t i = 1; i < t.size(); ++i)
        Plot_Line(x + r * std::cos(t[i - 1]), y + r * std::sin(t[i - 1]), x + r * std::cos(t[i]),
                  y + r * std::sin(t[i]));
    Plot_Group_Command("-closegroup");
}

void Plot_Arc_Offset(double x, double y, double diameter, double start, double sweep) {
    double r = diameter / 2;
    Plot_Group_Command("-opengroup");
    std::vector<double> t = Arc_Angles(start, sweep, Arc_Step(sweep));
    for (size_t i = 1; i < t.size(); ++i)
        Plot_Line_Offset(r * std::cos(t[i - 1]), r * std::sin(t[i - 1]), r * std::cos(t[i]),
                         r * std::sin(t[i]), x, y);
    Plot_Group_Command("-closegroup");
}

void Plot_Sector_Fill(double x, double y, double diameter, double start, double sweep) {
    PlotState* s = Plot_State();
    double r = diameter / 2;
    Widen_By_Diameter(x, y, diameter);
    std::vector<double> t = Arc_Angles(start, sweep, PI / 16);
    Plot_Turn_Point(&x, &y);
    Plot_Group_Command("-opengroup");
    Fprintf_If(s->stream, " 18 %d %lf %lf", static_cast<int>(t.size()) + 1, x * s->x_scale,
               y * s->y_scale);
    for (double a : t)
        Fprintf_If(s->stream, " %lf %lf", (x + r * std::cos(a)) * s->x_scale,
                   (y + r * std::sin(a)) * s->y_scale);
    Fprintf_If(s->stream, "\n");
    Plot_Group_Command("-closegroup");
}

void Plot_Circle_Fill(double x, double y, double diameter) { Circle_Fill(x, y, diameter, false); }

void Plot_Circle_Fill_Round(double x, double y, double diameter) {
    Circle_Fill(x, y, diameter, true);
}

void Plot_Ring_Fill(double x, double y, double outer, double inner) {
    PlotState* s = Plot_State();
    Widen_By_Diameter(x, y, outer);
    Plot_Turn_Point(&x, &y);
    Fprintf_If(s->stream, " 18 %d", 66);
    Write_Circle_Points(x, y, outer / 2, 0, 32, false);
    Write_Circle_Points(x, y, inner / 2, 0, 32, false);
    Fprintf_If(s->stream, "\n");
    if (!Plot_Areas_To_Plot()) return;
    Fprintf_If(s->plot_stream, "-opengroup\n-area / 1 %d\n %d\n", s->hatch, 2);
    Plot_Write_Circle_Boundary(x, y, outer / 2);
    Fprintf_If(s->plot_stream, " %d\n", 2);
    Plot_Write_Circle_Boundary(x, y, inner / 2);
    Fprintf_If(s->plot_stream, "-closegroup\n");
}

void Plot_Slot(double x, double y, double width, double height) {
    auto half = [](double cx, double cy, double r, double from) {
        for (int k = 0; k < 16; ++k) {
            double a = from + k * PI / 16, b = from + (k + 1) * PI / 16;
            Plot_Line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b),
                      cy + r * std::sin(b));
        }
    };
    if (width > height) {
        double r = height / 2, xl = x - (width / 2 - r), xr = x + (width / 2 - r);
        half(xl, y, r, PI / 2);
        Plot_Line(xl, y - r, xr, y - r);
        half(xr, y, r, 3 * PI / 2);
        Plot_Line(xr, y + r, xl, y + r);
    } else {
        double r = width / 2, yt = y + height / 2, yb = y - height / 2;
        half(x, yt, r, 0);
        Plot_Line(x - r, yt, x - r, yb);
        half(x, yb, r, PI);
        Plot_Line(x + r, yb, x + r, yt);
    }
}

void Plot_Slot_Fill(double x, double y, double width, double height) {
    Plot_Widen_Extent(x - width / 2 + height / 2, y - height / 2);
    Plot_Widen_Extent(x + width / 2 - height / 2, y + height / 2);
    double px[34], py[34];
    int n = 0;
    auto half = [&](double cx, double cy, double r, double from) {
        for (int k = 0; k < 16; ++k, ++n) {
            px[n] = cx + r * std::cos(from + k * PI / 16);
            py[n] = cy + r * std::sin(from + k * PI / 16);
        }
    };
    auto point = [&](double px_, double py_) {
        px[n] = px_;
        py[n++] = py_;
    };
    if (width > height) {
        double r = height / 2, xl = x - (width / 2 - r), xr = x + (width / 2 - r);
        half(xl, y, r, PI / 2);
        point(xr, y - r);
        half(xr, y, r, 3 * PI / 2);
        point(xl, y + r);
    } else {
        double r = width / 2, yt = y + height / 2, yb = y - height / 2;
        half(x, yt, r, 0);
        point(x - r, yt);
        half(x, yb, r, PI);
        point(x + r, yb);
    }
    const PlotState* s = Plot_State();
    Fprintf_If(s->stream, " 18 %d", n);
    for (int i = 0; i < n; ++i) {
        Plot_Turn_Point(&px[i], &py[i]);
        Fprintf_If(s->stream, " %lf %lf", px[i] * s->x_scale, py[i] * s->y_scale);
    }
    Fprintf_If(s->stream, "\n");
}

void Plot_Bubble_Text(double x, double y, double height, double scale, const char* text) {
    if (!text) text = "";
    size_t n = std::strlen(text);
    double d = static_cast<double>(n) * (height / scale) * 1.52;
    if (n < 2) d *= 1.5;
    Plot_Begin_Block();
    Plot_Set_Line_Type(0);
    Plot_Set_Fill(0);
    Fprintf_If(Plot_State()->stream, " 4 %d\n", 2);
    Plot_Circle_Fill(x, y, d);
    Plot_Arc(x, y, d, 0, 360);
    Plot_Text_Box(x, y, text);
    Plot_End_Block();
}

void Plot_Bubble_Format(double x, double y, double height, double scale, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Plot_Bubble_Text(x, y, height, scale, text);
}

void Plot_Bubble_Number(double x, double y, double height, double scale, int n) {
    Plot_Bubble_Format(x, y, height, scale, "%d", n);
}

void Plot_Polygon_Fill_If(int n, const double* x, const double* y) {
    if (Get_Plot_Fill_Patterns()) Plot_Polygon_Fill(n, x, y);
}

void Plot_Polyline(int n, const double* x, const double* y) {
    int count = n < 0 ? -n : n;
    if (count < 2 || !x || !y) return;
    for (int i = 1; i < count; ++i) Plot_Line(x[i - 1], y[i - 1], x[i], y[i]);
    if (n > 0) Plot_Line(x[0], y[0], x[count - 1], y[count - 1]);
}

void Plot_Band(double x1, double y1, double x2, double y2, double width, int outline) {
    double angle = Direction_Angle_Full(x1, y1, x2, y2);
    double length = std::hypot(x2 - x1, y2 - y1);
    double x[4] = {0, length, length, 0}, y[4] = {-width / 2, -width / 2, width / 2, width / 2};
    Transform_To_Global_2D(x, y, 4, x1, y1, angle, 1);
    if (Get_Plot_Fill_Patterns()) Plot_Quad_Fill(x, y);
    if (outline) Plot_Polyline(4, x, y);
}

void Plot_Section_Fill(int n, const double* x, const double* y, int holes, const int* counts,
                       const double* hx, const double* hy, int circles, const double* cx,
                       const double* cy, const double* areas) {
    PlotState* s = Plot_State();
    if (n < 1 || !x || !y) return;
    Plot_Widen_Extent(x[Index_Of_Extreme(n, x, 0)], y[Index_Of_Extreme(n, y, 0)]);
    Plot_Widen_Extent(x[Index_Of_Extreme(n, x, 1)], y[Index_Of_Extreme(n, y, 1)]);
    std::vector<double> tx, ty;
    Write_Polygon(n, x, y, tx, ty);
    bool to_plot = Plot_Areas_To_Plot();
    if (to_plot) {
        Fprintf_If(s->plot_stream, "-area / %d %d\n %d\n", holes + circles, s->hatch, n);
        Plot_Write_Boundary(tx.data(), ty.data(), n, "0 0", 0);
    }
    Plot_Set_Fill(0);
    int first = 0;
    for (int j = 0; j < holes; ++j) {
        int m = counts[j];
        Write_Polygon(m, hx + first, hy + first, tx, ty);
        if (to_plot) {
            Fprintf_If(s->plot_stream, " %d\n", m);
            Plot_Write_Boundary(tx.data(), ty.data(), m, "0 0", 0);
        }
        first += m;
    }
    for (int k = 0; k < circles; ++k) {
        double r = std::sqrt(areas[k] / PI), px = cx[k], py = cy[k];
        Plot_Turn_Point(&px, &py);
        Fprintf_If(s->stream, " 18 %d", 32);
        Write_Circle_Points(px, py, r, 0, 31, false);
        Fprintf_If(s->stream, "\n");
        if (to_plot) {
            Fprintf_If(s->plot_stream, " %d\n", 2);
            Plot_Write_Circle_Boundary(px, py, r);
        }
    }
}
