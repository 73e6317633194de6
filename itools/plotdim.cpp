#include "plotdim.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numtools.h"
#include "olitrace.h"
#include "plotfile.h"
#include "plotshape.h"
#include "plotstate.h"
#include "qrnalloc.h"
#include "plottext.h"
#include "ptrans2d.h"
#include "toolalloc.h"

namespace {

constexpr double PI = 3.14159265358979323846;

int Whole(double v) { return static_cast<int>(v + 0.0001); }

// Side and minimum of a counted dimension from the text's length t in spacings (o the count):
// sides -2 and 2 move the text outside only when it is longer than the count.
void Placement(int* side, double t, double o, double spacing, double* minimum) {
    if (*side == -2 || *side == 2) {
        if (t > o)
            *side = *side < 0 ? -1 : 1;
        else
            *side = 0;
        *minimum = 0;
        return;
    }
    if (*side != -1 && *side != 1) *side = 0;
    *minimum = t * spacing;
}

} // namespace

void Set_Plot_Option(int bits) { Plot_State()->dim_options = bits; }
void Plot_Dimension_Stagger_On(void) { Plot_State()->stagger_mode = 1; }
void Plot_Dimension_Stagger_Off(void) { Plot_State()->stagger_mode = 0; }

double Plot_Dimension(double x1, double y1, double x2, double y2, double h, const char* text,
                      const char* raised, double minimum, int side) {
    PlotState* s = Plot_State();
    if (!text) text = "";
    Plot_Begin_Block();
    Plot_Turn_Point(&x1, &y1);
    Plot_Turn_Point(&x2, &y2);
    s->rotation = 0;
    double L = Round_Decimals(std::hypot(x2 - x1, y2 - y1), 2);
    if (L < 0.01) {
        Plot_End_Block();
        return 0;
    }
    Fprintf_If(s->stream, " 4 %d\n", 1);
    Plot_Set_Line_Type(0);
    if (s->plot_stream) {
        PlotFile_Set_Pen(1);
        PlotFile_Set_Line_Type(0);
    }
    double a = Direction_Angle(x1, y1, x2, y2), c = std::cos(a), sn = std::sin(a);
    double sx = s->x_scale, sy = s->y_scale;
    int bits = s->dim_options;
    Plot_Line(x1 - c * h / sx, y1 - sn * h / sy, x2 + c * h / sx, y2 + sn * h / sy);
    if (!(bits & 1)) Plot_Line(x1 - 4 * sn * h / sx, y1 + 4 * c * h / sy, x1 + 2 * sn * h / sx, y1 - 2 * c * h / sy);
    if (!(bits & 2)) Plot_Line(x2 - 4 * sn * h / sx, y2 + 4 * c * h / sy, x2 + 2 * sn * h / sx, y2 - 2 * c * h / sy);
    if (bits & 8) {
        Plot_Set_Fill(0);
        double d = 0.075 / sx;
        if (!(bits & 1)) {
            Plot_Circle_Fill(x1, y1, d);
            Plot_Arc(x1, y1, d, 0, 360);
        }
        if (!(bits & 2)) {
            Plot_Circle_Fill(x2, y2, d);
            Plot_Arc(x2, y2, d, 0, 360);
        }
    } else {
        double b = a + PI / 4, k = 0.4 * std::sqrt(2.0) * h * 1.5;
        double dx = std::cos(b) * k / sx, dy = std::sin(b) * k / sy;
        if (s->downward) dy = -dy;
        if (!(bits & 1)) Plot_Line(x1 - dx, y1 - dy, x1 + dx, y1 + dy);
        if (!(bits & 2)) Plot_Line(x2 - dx, y2 - dy, x2 + dx, y2 + dy);
    }
    Plot_Set_Angle(a + (s->downward ? PI : 0));
    if (s->plot_stream) PlotFile_Set_Font(2);
    double H = 2.1 * h;
    Fprintf_If(s->stream, " 13 %lf\n", H);
    Fprintf_If(s->stream, " 8 %d\n", 6);
    double n = static_cast<double>(std::strlen(text)), tx, ty, result = 0;
    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    if (L >= minimum || side != 0) {
        s->stagger_toggle = 0;
        double o = 2 * h * 0.8 / sy;
        if (side == -1) {
            tx = x1 - sn * o - c * n * h / sx;
            ty = y1 + c * o - sn * n * h / sy;
        } else if (side == 1) {
            tx = x2 - sn * o + c * n * h / sx;
            ty = y2 + c * o + sn * n * h / sy;
        } else {
            tx = mx - sn * o;
            ty = my + c * o;
        }
    } else {
        double k = 2.8;
        result = 2;
        if (s->stagger_mode && s->stagger_toggle == 1) {
            k = 4;
            result = 3.2;
            s->stagger_toggle = 0;
        } else {
            s->stagger_toggle = 1;
        }
        double o = 2 * h * k / sy;
        tx = mx - sn * o;
        ty = my + c * o;
    }
    Plot_Text_Box(tx, ty, text);
    if (raised && raised[0]) {
        Fprintf_If(s->stream, " 13 %lf\n", 0.75 * H);
        double p = s->text_angle_sign * 0.4 * n * H / sx, u = 0.25 * H / sy;
        Plot_Text_At(tx + c * p - sn * u, ty + sn * p + c * u, raised);
    }
    Plot_End_Block();
    return result;
}

double Plot_Dimension_Text(double x1, double y1, double x2, double y2, double h) {
    const PlotState* s = Plot_State();
    double L = Round_Decimals(std::hypot(x2 - x1, y2 - y1), 3);
    if (L < 0.01) return 0;
    double l = 100 * L;
    int o = Whole(l);
    double f = Round_Decimals(l - o, 2);
    const char* raised = f >= 0.25 && f < 0.74999 ? "5" : "";
    char text[32];
    if (L < 1 && !(s->dim_options & 16)) {
        if (raised[0])
            std::snprintf(text, sizeof text, "%d", o);
        else
            std::snprintf(text, sizeof text, "%.0f", l);
    } else {
        double value = Round_Decimals(l - 0.75 - o, 2) >= 0 ? (o + 1) / 100.0 : o / 100.0;
        std::snprintf(text, sizeof text, "%.2f", value);
    }
    double minimum = static_cast<double>(std::strlen(text)) * 1.68 * h / s->x_scale;
    return Plot_Dimension(x1, y1, x2, y2, h, text, raised, minimum, 0);
}

double Plot_Dimension_Count(int side, double x1, double y1, double x2, double y2, double h,
                            double spacing) {
    const PlotState* s = Plot_State();
    bool tenths = spacing < 0;
    spacing = std::fabs(spacing);
    double q = Round_Decimals(std::hypot(x2 - x1, y2 - y1) / spacing, 1);
    double o = Whole(q);
    char raised[32] = "";
    if (tenths) {
        std::snprintf(raised, sizeof raised, "%.0lf", (q - o) * 10);
    } else if (q - o >= 0.74999) {
        o = Round_Decimals(q, 0);
    } else if (q - o >= 0.25) {
        std::strcpy(raised, "5");
    }
    char text[32];
    if (o < 100 || (s->dim_options & 16))
        std::snprintf(text, sizeof text, "%.0f", o);
    else
        std::snprintf(text, sizeof text, "%.2f", o / 100);
    double t = static_cast<double>(std::strlen(text)) * 2 * h / (spacing * s->max_scale), minimum;
    Placement(&side, t, o, spacing, &minimum);
    return Plot_Dimension(x1, y1, x2, y2, h, text, raised, minimum, side);
}

double Plot_Dimension_Spacing(double x1, double y1, double x2, double y2, double h,
                              double spacing, int side) {
    if (std::fabs(spacing) <= 0.00001) return 0;
    return Plot_Dimension_Count(side, x1, y1, x2, y2, h, spacing);
}

double Plot_Dimension_Units(double x1, double y1, double x2, double y2, double h, int side) {
    const PlotState* s = Plot_State();
    double q = Round_Decimals(std::hypot(x2 - x1, y2 - y1), 1);
    double o = Whole(q);
    char raised[32], text[32];
    if (q - o < 0.05)
        std::strcpy(raised, " ");
    else
        std::snprintf(raised, sizeof raised, "%.0lf", (q - o) * 10);
    std::snprintf(text, sizeof text, "%.0f", o);
    double m = static_cast<double>(std::strlen(text)) * 2 * h / s->max_scale, minimum;
    Placement(&side, m, o, 1, &minimum);
    return Plot_Dimension(x1, y1, x2, y2, h, text, raised, minimum, side);
}

double Plot_Dimension_Offset(double x1, double y1, double x2, double y2, double distance,
                             double h, int side) {
    double a = std::atan2(y2 - y1, x2 - x1);
    double dx = -distance * std::sin(a), dy = distance * std::cos(a);
    return Plot_Dimension_Units(x1 + dx, y1 + dy, x2 + dx, y2 + dy, h, side);
}

void Plot_Dimension_Chain(int n, const double* x, const double* y, double x1, double y1,
                          double x2, double y2, double h) {
    if (n < 2 || !x || !y) return;
    double* px = nullptr;
    double* py = nullptr;
    Tool_Copy_Doubles(n, &px, x);
    Tool_Copy_Doubles(n, &py, y);
    Project_Points_On_Line(n, px, py, x1, y1, x2, y2);
    int* index = static_cast<int*>(Check_Alloc(Tool_Realloc(nullptr, sizeof(int) * n, 0)));
    if (Round_Decimals(std::fabs(x2 - x1), 5) != 0)
        Sort_Index_By_Values_Dir(n, px, index, x1 < x2);
    else
        Sort_Index_By_Values_Dir(n, py, index, y1 < y2);
    for (int i = 0; i + 1 < n; ++i)
        Plot_Dimension_Text(px[index[i]], py[index[i]], px[index[i + 1]], py[index[i + 1]], h);
    Tool_Free(&px);
    Tool_Free(&py);
    Tool_Free(&index);
}

int PointList_Add(PtrArr* list, double x, double y) {
    double* p = static_cast<double*>(QRN_MALLOC(2 * sizeof(double)));
    if (!p) return 0;
    p[0] = x;
    p[1] = y;
    if (!PtrArr_Insert(list, PtrArr_Count(list), p)) {
        QRN_FREE(p);
        return 0;
    }
    return 1;
}
