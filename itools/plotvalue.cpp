#include "plotvalue.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "olitrace.h"
#include "plotshape.h"
#include "plotstate.h"
#include "plottext.h"

namespace {

constexpr double PI = 3.14159265358979323846;

double Whole(double v) { return std::trunc(v + 0.0001); }

// 10^i exactly for the small whole exponents of the tick steps.
double Power_Of_Ten(int i) {
    double p = 1;
    for (int k = 0; k < i; ++k) p *= 10;
    for (int k = 0; k > i; --k) p /= 10;
    return p;
}

void Line_Width(double w) { Fprintf_If(Plot_State()->stream, " 6 %lf\n", w); }

int Diagram(double x0, double y0, double x1, double y1, const double* stations, double t0,
            double t1, const double* values, int n, const char* label, const char* title,
            double h, bool even) {
    bool has_title = title && title[0];
    if (!even && n < 1) return 0;
    if (n < 2 || n > 100 || !values || (!even && !stations)) return 0;
    if (has_title) y0 += 1.3 * h;
    double smin = 0, smax = 0;
    if (!even) {
        smin = smax = stations[0];
        for (int i = 1; i < n; ++i) smin = std::fmin(smin, stations[i]), smax = std::fmax(smax, stations[i]);
    }
    double station_range = even ? t1 - t0 : smax - smin;
    double xl = x0 + h - 0.04, W = (x1 + 0.04) - (x0 + h);
    if (station_range < 0.1 || W < 0.1 || y1 - y0 < 0.1) return 0;

    PlotState* s = Plot_State();
    FILE* f = s->stream;
    Plot_Begin_Block();
    // Equal values close the curve through the base line at the first and the last station;
    // that is done on a copy, the caller's values stay.
    std::vector<double> v(values, values + n);
    double vmin = v[0], vmax = v[0];
    for (double x : v) vmin = std::fmin(vmin, x), vmax = std::fmax(vmax, x);
    double R = vmax - vmin;
    if (R > -1e-5 && R < 1e-5) {
        v[0] = v[n - 1] = 0;
        if (vmax <= 0 && vmin < 0)
            R = -vmin, vmax = 0;
        else if (vmax > 0)
            vmin = 0, R = vmax;
    }
    bool drawn = R >= 1e-5;
    double k = drawn ? W / R : 1, axis_width = R * k;
    Plot_Set_Fill(11);
    Line_Width(0.015);
    bool non_negative = vmin >= 0, non_positive = !non_negative && vmax <= 0;
    double xz = xl - k * vmin;
    double base = vmin >= 0 && vmax > 0 ? xl : vmax <= 0 ? x1 : xz;
    std::vector<double> px(n + 2), py(n + 2);
    for (int i = 0; i < n; ++i) {
        px[i + 1] = xl + (v[i] - vmin) * k;
        py[i + 1] = even ? y0 + i * (y1 - y0) / (n - 1) : y0 + stations[i] * (y1 - y0) / station_range;
    }
    px[0] = px[n + 1] = base;
    py[0] = py[1];
    py[n + 1] = py[n];
    double minX = px[0], maxX = px[0], minY = py[0], maxY = py[0];
    for (int i = 1; i < n + 2; ++i) {
        minX = std::fmin(minX, px[i]), maxX = std::fmax(maxX, px[i]);
        minY = std::fmin(minY, py[i]), maxY = std::fmax(maxY, py[i]);
    }
    if (drawn) {
        if (Get_Plot_Fill_Patterns()) Plot_Polygon_Fill(n + 2, px.data(), py.data());
        Plot_Polyline(n + 2, px.data(), py.data());
    }
    // The evenly spread diagram stands at its frame, the other at the curve's extent.
    double left = even ? xl : minX, right = even ? x1 : maxX;
    double bottom = even ? y0 : minY, top = even ? y1 : maxY;
    Line_Width(0.04);
    double base_line = non_negative ? left : non_positive ? right : xz;
    Plot_Line(base_line, bottom, base_line, top);
    Plot_Line(left, top, left + axis_width, top);
    Line_Width(0.01);
    int decimals = 0;
    double step = Value_Tick_Step(R, &decimals);
    s->text_angle = 0;
    Fprintf_If(f, " 8 %d\n", 6);
    Fprintf_If(f, " 13 %lf\n", 0.8 * h);
    char format[16];
    std::snprintf(format, sizeof format, "%%.%dlf", decimals);
    double text_y = even ? top + 0.4 * h + 0.08 : top + 0.06 + 0.4 * h + 0.02;
    auto tick = [&](double X, double value) {
        char text[64];
        std::snprintf(text, sizeof text, format, value);
        Plot_Line(X, top - 0.06, X, top + 0.06);
        Plot_Text_Box(X, text_y, text);
    };
    if (drawn && step > 0) {
        // Ticks at exact multiples of the step; one on the end of the range is drawn.
        double tol = 1e-9 * step;
        if (non_negative) {
            for (int m = 1; m * step <= vmax + tol; ++m)
                if (m * step > vmin + tol) tick(left + k * (m * step - vmin), m * step);
        } else if (non_positive) {
            for (int m = 1; -m * step >= vmin - tol; ++m)
                if (-m * step < vmax - tol) tick(right - k * (vmax + m * step), -m * step);
        } else {
            Plot_Text_Box(xz, text_y, "0");
            for (int m = 1; -m * step >= vmin - tol; ++m) tick(xz - k * m * step, -m * step);
            for (int m = 1; m * step <= vmax + tol; ++m) tick(xz + k * m * step, m * step);
        }
    }
    Fprintf_If(f, " 7 %d\n", 7);
    Fprintf_If(f, " 20  %d\n", 0);
    Fprintf_If(f, " 23 %d %d\n", 1, 0);
    double label_x = non_negative ? left - 0.04 - 0.8 * h
                     : non_positive ? right + 0.04 + 0.8 * h
                                    : xz - 0.04 - 0.8 * h;
    if (even) {
        Plot_Text_Vertical(label_x, (bottom + top) / 2, label ? label : "");
    } else {
        Fprintf_If(f, " 13 %lf\n", h);
        s->text_angle = s->text_angle_sign * PI / 2;
        Plot_Text_Box(label_x, (bottom + top) / 2, label ? label : "");
    }
    s->text_angle = 0;
    if (has_title) {
        if (even)
            Plot_Text_Centred((left + right) / 2, bottom - 0.95 * h, title);
        else
            Plot_Text_Box((left + right) / 2, bottom - 0.95 * h, title);
    }
    Plot_End_Block();
    return 1;
}

} // namespace

double Value_Tick_Step(double R, int* decimals) {
    double d = R / 2;
    *decimals = 0;
    if (R <= 2e-7) return Whole(d);
    if (R < 2) {
        int i = 1;
        while (Power_Of_Ten(i - 1) * d < 0.1) ++i;
        *decimals = i;
        return Whole(Power_Of_Ten(i) * d) / Power_Of_Ten(i);
    }
    if (R <= 20) return Whole(d);
    int j = 1;
    while (d / Power_Of_Ten(j - 1) > 100) ++j;
    return Whole(d / Power_Of_Ten(j)) * Power_Of_Ten(j);
}

int Plot_Value_Diagram(double x0, double y0, double x1, double y1, const double* stations,
                       const double* values, int n, const char* label, const char* title,
                       double h) {
    return Diagram(x0, y0, x1, y1, stations, 0, 0, values, n, label, title, h, false);
}

int Plot_Value_Diagram_Even(double x0, double y0, double x1, double y1, double t0, double t1,
                            const double* values, int n, const char* label, const char* title,
                            double h) {
    return Diagram(x0, y0, x1, y1, nullptr, t0, t1, values, n, label, title, h, true);
}
