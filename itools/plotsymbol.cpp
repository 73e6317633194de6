/*
 * Draws the composite symbols of a drawing (rows of dimensions, axes, level marks, supports,
 * clamps, arrows, rebar marks, section lines) by combining the primitives for lines, fills and
 * text with a few list records written directly. Symbol sizes are given in scaled units and
 * divided by the scales of the shared `PlotState`, so stream, scales and window direction must be
 * set before a call. Most symbols compute their points around a local origin or along a direction
 * and draw them between a begin and an end of a block, which must stay paired. The dimension rows
 * instead consume the caller's point list.
 */
#include "plotsymbol.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "numtools.h"
#include "olitrace.h"
#include "plotdim.h"
#include "plotshape.h"
#include "plotstate.h"
#include "plottext.h"
#include "ptrans2d.h"
#include "qrnalloc.h"
#include "toolalloc.h"
#include "vemogrft/writer.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Process-wide switch, on at start; zero makes `Plot_Axes_Symbol` return before it writes
// anything.
int g_axes_symbol = 1;

const char* const STEEL_GRADES[3] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
// Selected by index, not by value: index 2 means 12. The last two entries are 0, the same answer
// an index out of range gets.
const int BAR_DIAMETERS[12] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};

// Scales and orientation signs taken from the drawing state once per symbol. A size divided by
// `xs` or `ys` becomes drawing units: 0.16 at an x scale of 0.01 is 16 units. `Ls` is the larger
// scale, for lengths that run in no fixed direction. `ox` and `oy` are -1 in a window whose axis
// runs the other way, so that a symbol multiplied by them keeps its look on the sheet.
struct Axes {
    double xs, ys, Ls, ox, oy;
};

Axes Scales() {
    const PlotState* s = Plot_State();
    return {s->x_scale, s->y_scale, s->max_scale, s->x_direction == 1 ? 1.0 : -1.0,
            s->mirror_code == 0 ? 1.0 : -1.0};
}

void Record_Int(int record, int value) { Fprintf_If(Plot_State()->stream, " %d %d\n", record, value); }
void Record_Real(int record, double value) {
    Fprintf_If(Plot_State()->stream, " %d %lf\n", record, value);
}

// The dimension between two neighbours of a row by the kind text: exactly "cm" counts the
// spacing, exactly "mm" writes drawing units, anything else metres.
double Dimension_Pair(const char* kind, const double* p, const double* q, double h,
                      double spacing, int side) {
    if (kind && std::strcmp(kind, "cm") == 0) {
        // A spacing this close to zero gives no dimension at all, so the count below is not asked
        // to work with a vanishing spacing.
        if (spacing > -0.00001 && spacing < 0.00001) return 0;
        return Plot_Dimension_Count(side, p[0], p[1], q[0], q[1], h, spacing);
    }
    if (kind && std::strcmp(kind, "mm") == 0) return Plot_Dimension_Units(p[0], p[1], q[0], q[1], h, side);
    return Plot_Dimension_Text(p[0], p[1], q[0], q[1], h);
}

// The arguments are the points themselves, with x at 0 and y at 1, not pointers to list slots. The
// sign is returned instead of the difference because a difference of 0.4 cut to int would count as
// equal.
int By_X_Up(const void* a, const void* b) {
    double d = static_cast<const double*>(a)[0] - static_cast<const double*>(b)[0];
    return d < 0 ? -1 : d > 0;
}
int By_X_Down(const void* a, const void* b) { return By_X_Up(b, a); }
int By_Y_Up(const void* a, const void* b) {
    double d = static_cast<const double*>(a)[1] - static_cast<const double*>(b)[1];
    return d < 0 ? -1 : d > 0;
}
int By_Y_Down(const void* a, const void* b) { return By_Y_Up(b, a); }

// Dimensions between the neighbours in the list's order (pairs along `skip_axis`, 0 or 1,
// closer than 0.00001 left out when it is not negative); frees the points, releases the items.
double Dimension_Row(PtrArr* points, const char* kind, double h, double spacing, int side,
                     int skip_axis) {
    // Starts at 0, so a row whose pairs are all left out returns 0.
    double largest = 0;
    int n = PtrArr_Count(points);
    for (int i = 0; i + 1 < n; ++i) {
        double* p = static_cast<double*>(PtrArr_Get(points, i));
        const double* q = static_cast<const double*>(PtrArr_Get(points, i + 1));
        // A left-out pair does not merge its points: with 0, 0.000004 and 3 along the axis the
        // first pair is dropped and the second is still measured from 0.000004.
        if (skip_axis < 0 || std::fabs(q[skip_axis] - p[skip_axis]) >= 0.00001) {
            double r = Dimension_Pair(kind, p, q, h, spacing, side);
            if (r > largest) largest = r;
        }
        // Only the left point may go here, since the right one is the left point of the next
        // round. The items must therefore come from the allocator that belongs to `QRN_FREE`.
        QRN_FREE(p);
    }
    // The loop never frees the last point. This needs a list that is not empty, which both callers
    // ensure by returning early below two points.
    QRN_FREE(PtrArr_Get(points, n - 1));
    PtrArr_Release(points);
    return largest;
}

// Label and index text of an axis label: the label ends at the byte 0xCE; a backslash and at
// least two more characters after it give the index text.
struct Axis_Label {
    char* label = nullptr;
    // Points into the memory of `label`, so it is valid only until that is freed and must not be
    // freed itself.
    const char* index = nullptr;
    double width = 0;
};

Axis_Label Split_Label(const char* text) {
    Axis_Label a;
    a.label = Tool_Strdup(text ? text : "");
    char* mark = std::strchr(a.label, '\xCE');
    if (mark) {
        *mark = 0;
        // One character after the backslash is not enough: the rest "\a" has length 2 and is
        // dropped, while "\ab" gives the index "ab". The label is cut at the mark in either case.
        if (std::strlen(mark + 1) > 2 && mark[1] == '\\') a.index = mark + 2;
    }
    // In units of the text height; the index counts with 0.8 of its width.
    a.width = MT_String_Length(a.label) + (a.index ? 0.8 * MT_String_Length(a.index) : 0);
    return a;
}

// The six pattern points are fractions of the length `L`: 0 and 1 are the shaft, 2 to 4 the head
// with its tip first, 5 the anchor of the label. The shaft ends at 0.9, inside the head that
// reaches from 0.8 to 1, so it does not show beyond the tip.
void Axis_Arrow(double x, double y, double angle, double L, double t, const double* px,
                const double* py, const Axis_Label& label) {
    double X[6], Y[6];
    for (int i = 0; i < 6; ++i) X[i] = px[i] * L, Y[i] = py[i] * L;
    Transform_To_Global_2D(X, Y, 6, x, y, angle, 1);
    Plot_Line(X[0], Y[0], X[1], Y[1]);
    if (Get_Plot_Fill_Patterns()) {
        double tx[3] = {X[2], X[3], X[4]}, ty[3] = {Y[2], Y[3], Y[4]};
        Plot_Triangle_Fill(tx, ty);
    }
    // The direction of the axis, brought to unit length per component; a component that rounds to
    // zero is not divided.
    double ux = X[2] - X[0], uy = Y[2] - Y[0];
    if (Round_Decimals(std::fabs(ux), 2) != 0) ux /= L;
    if (Round_Decimals(std::fabs(uy), 2) != 0) uy /= L;
    Record_Int(7, 0);
    // For an x axis at angle 0 the direction is (1, 0): the label moves on by half its width and
    // up by `t`. For the y axis it is (0, 1), and the label moves by `t` both ways.
    double lx = X[5] + ux * label.width * t / 2 + uy * t, ly = Y[5] + ux * t + uy * t;
    if (!label.index) {
        Plot_Text_Format(lx, ly, 4, 4, "%s", label.label);
        return;
    }
    Plot_Text_Format(lx - t / 4, ly, 4, 1, "%s", label.label);
    Record_Int(7, 3);
    Plot_Text_Format(lx, ly - t / 4, 4, 3, "%s", label.index);
}

// The tip stands on the given point and the base lies 0.22 above it. `outline_first` only decides
// whether the outline is written before or after the fill; without fill patterns the outline is
// all that appears.
void Level_Triangle(double x, double y, double size, bool outline_first) {
    Axes a = Scales();
    double ax = 0.16 * a.ox * size / a.xs, ay = 0.22 * a.oy * size / a.ys;
    double tx[3] = {x, x + ax, x - ax}, ty[3] = {y, y + ay, y + ay};
    if (outline_first) Plot_Polyline(3, tx, ty);
    if (Get_Plot_Fill_Patterns()) Plot_Triangle_Fill(tx, ty);
    if (!outline_first) Plot_Polyline(3, tx, ty);
}

// Places the text above the triangle, at 0.33 against the base at 0.22. It leaves the text angle
// at 0 and record 13 at its own value, so a caller that wants another value must write it
// afterwards.
void Level_Text(double x, double y, const char* text, double size) {
    Axes a = Scales();
    Record_Real(13, 0.24 * size);
    Plot_Set_Angle(0);
    Plot_Text_At(x - 0.14 * a.ox * size / a.xs, y + 0.33 * a.oy * size / a.ys, text ? text : "");
}

} // namespace

// Projects the points onto the line through (x0, y0) at `angle`, then dimensions the neighbours.
// With angle 0 and y0 = 2 the points (1, 5) and (4, 3) become (1, 2) and (4, 2), 3 apart. The
// points are changed in place and used up with the list, except when the list is null or has fewer
// than two points: then 0 is returned and nothing is touched.
double Plot_Point_Dimensions_Sorted(PtrArr* points, const char* kind, double x0, double y0,
                                    double angle, double h, double spacing, int side,
                                    int order) {
    if (!points || PtrArr_Count(points) < 2) return 0;
    double rx = x0, ry = y0;
    Transform_To_Local_2D(&rx, &ry, 1, 0, 0, angle, 1);
    int n = PtrArr_Count(points);
    for (int i = 0; i < n; ++i) {
        double* p = static_cast<double*>(PtrArr_Get(points, i));
        Transform_To_Local_2D(&p[0], &p[1], 1, 0, 0, angle, 1);
        // In the turned system the line is horizontal, so giving each point the ordinate of the
        // reference point is the projection.
        p[1] = ry;
        Transform_To_Global_2D(&p[0], &p[1], 1, 0, 0, angle, 1);
        PtrArr_Set(points, i, p);
    }
    // Sorting works on the coordinates already turned back: 1 and 2 order by x falling and rising,
    // 3 and 4 by y falling and rising. Other values keep the order of the list, so the empty entry
    // 0 is never used.
    PtrArr_Compare compare[] = {nullptr, By_X_Down, By_X_Up, By_Y_Down, By_Y_Up};
    if (order >= 1 && order <= 4) PtrArr_Sort(points, compare[order]);
    return Dimension_Row(points, kind, h, spacing, side, -1);
}

double Plot_Point_Dimensions(PtrArr* points, const char* kind, double x0, double y0,
                             double angle, double h, double spacing, int side) {
    return Plot_Point_Dimensions_Sorted(points, kind, x0, y0, angle, h, spacing, side, 2);
}

// Like the sorted form, but for a line parallel to an axis: even directions set all ordinates to
// `coordinate`, odd ones all abscissas. Directions 0 and 1 run falling, 2 and 3 rising. Neighbours
// that coincide along the row are left out. An invalid direction or too short a list returns 0 and
// leaves the points alone.
double Plot_Point_Dimensions_Axis(PtrArr* points, const char* kind, int direction,
                                  double coordinate, double h, double spacing, int side) {
    if (!points || PtrArr_Count(points) < 2 || direction < 0 || direction > 3) return 0;
    bool horizontal = direction == 0 || direction == 2;
    int n = PtrArr_Count(points);
    for (int i = 0; i < n; ++i) static_cast<double*>(PtrArr_Get(points, i))[horizontal ? 1 : 0] = coordinate;
    PtrArr_Compare compare[] = {By_X_Down, By_Y_Down, By_X_Up, By_Y_Up};
    PtrArr_Sort(points, compare[direction]);
    return Dimension_Row(points, kind, h, spacing, side, horizontal ? 0 : 1);
}

// Returns the new value, not the previous one.
int Set_Plot_Axes_Symbol(int flag) { return g_axes_symbol = flag; }

void Plot_Axes_Symbol(double x, double y, const char* label_x, const char* label_y,
                      double length, double angle) {
    // Must come before the labels are split, as that allocates memory which is freed only at the
    // end.
    if (!g_axes_symbol) return;
    Axis_Label lx = Split_Label(label_x), ly = Split_Label(label_y);
    Axes a = Scales();
    Plot_Begin_Block();
    Record_Int(4, 4);
    Plot_Set_Line_Type(0);
    Plot_Set_Fill(55);
    double t = 0.18 / a.Ls, L = length / a.Ls;
    // The y axis has its own pattern instead of a turned x pattern; both are then turned by the
    // same angle.
    const double x_px[6] = {0, 0.9, 1, 0.8, 0.8, 1}, x_py[6] = {0, 0, 0, 0.1, -0.1, 0};
    const double y_px[6] = {0, 0, 0, -0.1, 0.1, 0}, y_py[6] = {0, 0.9, 1, 0.8, 0.8, 1};
    Axis_Arrow(x, y, angle, L, t, x_px, x_py, lx);
    Axis_Arrow(x, y, angle, L, t, y_px, y_py, ly);
    Plot_End_Block();
    Tool_Free(&lx.label);
    Tool_Free(&ly.label);
}

void Plot_Arrow_Text(double x, double y, double size, double angle, const char* text) {
    Axes a = Scales();
    Plot_Begin_Block();
    Record_Int(4, 4);
    Plot_Set_Line_Type(0);
    Plot_Set_Fill(55);
    Record_Real(13, 0.25 * size);
    Record_Int(8, 6);
    double hx = 0.2 * size / a.xs, hy = 0.2 * size / a.ys, l;
    // The length is divided by the scale of the axis the arrow runs along, so `size` 1 at an x
    // scale of 0.02 gives 50 units. Horizontal needs exactly 0 or `PI`, vertical is accepted
    // within four decimals, and other angles use the larger scale.
    if (angle == 0 || angle == PI)
        l = size / a.xs;
    else if (Round_Decimals(std::fabs(angle - PI / 2), 4) == 0 ||
             Round_Decimals(std::fabs(angle - 3 * PI / 2), 4) == 0)
        l = size / a.ys;
    else
        l = size / a.Ls;
    // Tail, shaft end, tip, two base corners and text anchor along a local x axis. The shaft stops
    // half a head before the tip, and the text begins one head length beyond it.
    double X[6] = {0, l - hx / 2, l, l - hx, l - hx, l + hx};
    double Y[6] = {0, 0, 0, hy / 2, -hy / 2, 0};
    Transform_To_Global_2D(X, Y, 6, x, y, angle, 1);
    Plot_Line(X[0], Y[0], X[1], Y[1]);
    if (Get_Plot_Fill_Patterns()) {
        double tx[3] = {X[2], X[3], X[4]}, ty[3] = {Y[2], Y[3], Y[4]};
        Plot_Triangle_Fill(tx, ty);
    }
    Plot_Text_Box(X[5], Y[5], text ? text : "");
    // A short stroke across the tail, centred on the starting point.
    double cx[2] = {-hx / 2, hx / 2}, cy[2] = {0, 0};
    Transform_To_Global_2D(cx, cy, 2, x, y, angle + PI / 2, 1);
    Plot_Line(cx[0], cy[0], cx[1], cy[1]);
    Plot_End_Block();
}

void Plot_Level_Mark(double x, double y, const char* text, int filled, double size) {
    Plot_Begin_Block();
    Plot_Set_Fill(filled ? 64 : 0);
    Level_Triangle(x, y, size, false);
    Level_Text(x, y, text, size);
    Plot_End_Block();
}

void Plot_Level_Line_Mark(double x, double y, double length, const char* text,
                          const char* second, int fill, double size) {
    Axes a = Scales();
    Plot_Begin_Block();
    Record_Real(6, 0.035 * size);
    Plot_Set_Fill(fill);
    Level_Triangle(x, y, size, true);
    // `length` is multiplied by `size` and divided by the scale: 2 with size 1 and x scale 0.01
    // gives 200 drawing units to the right of the tip.
    Plot_Line(x - 0.17 * a.ox * size / a.xs, y, x + length * a.ox * size / a.xs, y);
    Level_Text(x, y, text, size);
    // These records must follow `Level_Text`, which sets record 13 to 0.24 times the size for the
    // first text; the second is written smaller, between the line and the first text.
    Record_Real(13, 0.2 * size);
    Record_Int(8, 0);
    Record_Real(6, 0.02 * size);
    Record_Real(16, 0.05 * size / a.xs);
    Plot_Text_At(x + 0.25 * a.ox * size / a.xs, y + 0.1 * a.oy * size / a.ys, second ? second : "");
    Plot_End_Block();
}

void Plot_Water_Level_Mark(double x, double y, const char* text, double size) {
    Axes a = Scales();
    double s = size;
    Plot_Begin_Block();
    // Opens and closes a block of its own inside this one. The two lines below the tip get shorter
    // downwards, with half widths of 0.16 and 0.1.
    Plot_Level_Mark(x, y, text, 1, size);
    Plot_Line(x - 0.16 * a.ox * s / a.xs, y - 0.08 * a.oy * s / a.ys, x + 0.16 * a.ox * s / a.xs,
              y - 0.08 * a.oy * s / a.ys);
    Plot_Line(x - 0.1 * a.ox * s / a.xs, y - 0.16 * a.oy * s / a.ys, x + 0.1 * a.ox * s / a.xs,
              y - 0.16 * a.oy * s / a.ys);
    Plot_End_Block();
}

// Draws a triangle whose tip is the supported point, turned by minus `angle`, which is in degrees.
// Points 0 to 2 are the triangle, 3 and 4 the extra line of a roller, 0.04 below the base.
void Plot_Support_Symbol(double x, double y, double angle, int fill, int hinge, int roller,
                         double size) {
    Axes a = Scales();
    double sa = 0.08 * size, sb = 0.15 * size;
    double base = -a.oy * sb / a.ys, low = base - a.oy * 0.04 * size / a.ys;
    double X[5] = {0, a.ox * sa / a.xs, -a.ox * sa / a.xs, a.ox * sa / a.xs, -a.ox * sa / a.xs};
    double Y[5] = {0, base, base, low, low};
    Transform_To_Global_2D(X, Y, 5, x, y, -angle * 0.017453292519943295, 1);
    Plot_Begin_Block();
    Plot_Set_Fill(fill);
    if (Get_Plot_Fill_Patterns()) Plot_Triangle_Fill(X, Y);
    Record_Real(6, 0.015 * size);
    Plot_Polyline(3, X, Y);
    if (roller) Plot_Line(X[3], Y[3], X[4], Y[4]);
    if (hinge) {
        // The hinge circle sits on the tip and is written after the triangle with fill 0, so that
        // it does not take over the fill of the support.
        Plot_Set_Fill(0);
        Plot_Arc(x, y, 0.065 * size / a.xs, 0, 360);
        Plot_Circle_Fill(x, y, 0.065 * size / a.xs);
    }
    Plot_End_Block();
}

void Plot_Clamp_Symbol(double x, double y, double angle, double size) {
    Axes a = Scales();
    double c = 0.15 * size / a.xs, b = 0.1 * size / a.ys;
    double X[5] = {0, c, c, -c, -c}, Y[5] = {0, 0, b, b, 0};
    Transform_To_Global_2D(X, Y, 5, x, y, -angle * 0.017453292519943295, 1);
    Plot_Begin_Block();
    Record_Real(6, 0.015 * size);
    Plot_Line(X[1], Y[1], X[4], Y[4]);
    Record_Int(4, 1);
    // Six strokes divide the base line from corner 4 to corner 1. Each starts one step further
    // along than it ends on the far side: with size 1, scales 1 and angle 0 the first runs from
    // (-0.1, 0) to (-0.15, 0.1).
    double dx = (X[1] - X[4]) / 6, dy = (Y[1] - Y[4]) / 6;
    for (int k = 0; k < 6; ++k)
        Plot_Line(X[4] + (k + 1) * dx, Y[4] + (k + 1) * dy, X[3] + k * dx, Y[3] + k * dy);
    Plot_End_Block();
}

void Plot_Double_Arrow(double x1, double y1, double x2, double y2, const char* text,
                       const char* second) {
    Axes a = Scales();
    if (!text) text = "";
    if (!second) second = "";
    Plot_Begin_Block();
    Fprintf_If(Plot_State()->stream, " 6 %lf\n", 0.017);
    double t = Direction_Angle(x1, y1, x2, y2), c = std::cos(t), s = std::sin(t);
    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // Half the gap in the line. It opens only when the first text is empty, because the second
    // then stands on the line itself: four characters give 0.25 on each side of the middle. With
    // both texts empty the line is unbroken.
    double g = text[0] ? 0 : static_cast<double>(std::strlen(second)) * 0.0625 / a.Ls;
    Plot_Line(x1, y1, mx - g * c, my - g * s);
    Plot_Line(mx + g * c, my + g * s, x2, y2);
    double h = 0.35 / a.Ls;
    // Each head is two open strokes, 18 degrees to either side of the line, pointing inwards from
    // both ends.
    for (double turn : {0.1 * PI, -0.1 * PI}) {
        double hc = std::cos(t + turn), hs = std::sin(t + turn);
        Plot_Line(x1 + h * hc, y1 + h * hs, x1, y1);
        Plot_Line(x2 - h * hc, y2 - h * hs, x2, y2);
    }
    Plot_Set_Angle(t);
    Record_Real(13, 0.25);
    double o = 0.2 / a.ys;
    Plot_Text_Box(mx - o * s, my + o * c, text);
    if (text[0])
        Plot_Text_Box(mx + o * s, my - o * c, second);
    else
        Plot_Text_Box(mx, my, second);
    Plot_End_Block();
}

// Takes a position in the table; anything outside 0 to 11 gives 0 instead of reading past it.
int Rebar_Mark_Diameter(int index) { return index >= 0 && index < 12 ? BAR_DIAMETERS[index] : 0; }

void Plot_Rebar_Mark(double x1, double y1, double x2, double y2, double size, int grade,
                     int diameter, double spacing, double area, double cover, double count,
                     int number) {
    // Marks shorter than 5 drawing units are not drawn. The limit lies a hair below 25 so that a
    // length of 5, such as 3 by 4, still passes. Returning here is before the block is opened.
    if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 24.999999999999996) return;
    Axes a = Scales();
    double s = size;
    Plot_Begin_Block();
    Record_Int(4, 1);
    Plot_Set_Line_Type(0);
    double t = Direction_Angle(x1, y1, x2, y2), c = std::cos(t), n = std::sin(t);
    Plot_Line(x1 - c * s / a.xs, y1 - n * s / a.ys, x2 + c * s / a.xs, y2 + n * s / a.ys);
    // The slash runs at 45 degrees to the line; 0.5657 times 1.5 is 0.8485, which reaches 0.6 of
    // the size along and across the line.
    double cs = std::cos(t + PI / 4), ns = std::sin(t + PI / 4), k = s * 0.5656854249492381 * 1.5;
    for (int end = 0; end < 2; ++end) {
        double ex = end ? x2 : x1, ey = end ? y2 : y1;
        Plot_Line(ex - n * 6 * s / a.xs, ey + c * 6 * s / a.ys, ex + n * 4.4 * s / a.xs,
                  ey - c * 4.4 * s / a.ys);
        Plot_Line(ex - cs * k / a.xs, ey - ns * k / a.ys, ex + cs * k / a.xs, ey + ns * k / a.ys);
    }
    Plot_Set_Angle(t);
    Record_Real(13, 2.1 * s);
    Record_Int(8, 6);
    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    auto at = [&](double distance, double* px, double* py) {
        *px = mx - n * distance * s / a.ys;
        *py = my + c * distance * s / a.ys;
    };
    char text[256];
    double px, py;
    // The rows at 1.6 and 4.8 stand on the side of the longer end ticks, those at -1.6 and -4 on
    // the other side.
    at(1.6, &px, &py);
    std::snprintf(text, sizeof text, "%5.2f cm\xFD", area); // cm²
    Plot_Text_Box(px, py, text);
    at(4.8, &px, &py);
    // Written straight into the list, so the position is multiplied by the scales here, while the
    // text calls take drawing units. The plot stream does not receive this record.
    Fprintf_If(Plot_State()->stream, " 27 %.1f %.1f %%FONT%%\\%s\n", (px - 8.48 * s / a.xs) * a.xs,
               (py + 1.3 * s / a.ys) * a.ys, "DURCHM.OCM");
    // `diameter` is an index: 2 with a spacing of 15 prints "12/15.0" after the three blanks.
    std::snprintf(text, sizeof text, "   %d/%4.1f", Rebar_Mark_Diameter(diameter), spacing);
    Plot_Text_Box(px, py, text);
    Record_Real(13, 1.8 * s);
    at(-1.6, &px, &py);
    std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", cover * 100, count);
    Plot_Text_Box(px, py, text);
    // An unknown grade leaves the name empty, and a number below 1 leaves out the "Nr." part.
    const char* name = grade >= 0 && grade < 3 ? STEEL_GRADES[grade] : "";
    at(-4, &px, &py);
    if (number >= 1)
        std::snprintf(text, sizeof text, "%s Nr. %i", name, number);
    else
        std::snprintf(text, sizeof text, "%s", name);
    Plot_Text_Box(px, py, text);
    Plot_End_Block();
}

// Draws the line with a stub, an arrowhead and a label at each end. A null `first` or `second`
// drops all three at its end, while an empty text drops only the label. The sign of `size` chooses
// the side on which the stubs stand.
void Plot_Section_Line(double x1, double y1, double x2, double y2, double size,
                       const char* first, const char* second) {
    Axes a = Scales();
    double s = size;
    Plot_Begin_Block();
    Fprintf_If(Plot_State()->stream, " 6 %lf\n", 0.025);
    Fprintf_If(Plot_State()->stream, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
    double t = Direction_Angle(x1, y1, x2, y2), st = std::sin(t), ct = std::cos(t);
    double e1x = x1 - 2 * s * st / a.xs, e1y = y1 + 2 * s * ct / a.ys;
    double e2x = x2 - 2 * s * st / a.xs, e2y = y2 + 2 * s * ct / a.ys;
    if (first) Plot_Line(e1x, e1y, x1, y1);
    Plot_Line(x1, y1, x2, y2);
    if (second) Plot_Line(x2, y2, e2x, e2y);
    Plot_Set_Fill(64);
    // Ends the line pattern set by record 38, which is meant for the line and its stubs but not
    // for the heads.
    Plot_Set_Line_Type(0);
    double r = 0.26 / a.Ls;
    // Keeps the heads pointing away from the section line on either side: at angle 0 with a
    // positive size the base corners lie 0.225 below the tip.
    if (s > 0) r = -r;
    if (Get_Plot_Fill_Patterns()) {
        if (first) {
            double tx[3] = {e1x, e1x + r * std::cos(t + 2.0943951023931953),
                            e1x + r * std::cos(t + 1.0471975511965979)};
            double ty[3] = {e1y, e1y + r * std::sin(t + 2.0943951023931953),
                            e1y + r * std::sin(t + 1.0471975511965979)};
            Plot_Triangle_Fill(tx, ty);
        }
        if (second) {
            double tx[3] = {e2x, e2x - r * std::cos(t - 1.0471975511965979),
                            e2x - r * std::cos(t - 2.0943951023931953)};
            double ty[3] = {e2y, e2y - r * std::sin(t - 1.0471975511965979),
                            e2y - r * std::sin(t - 2.0943951023931953)};
            Plot_Triangle_Fill(tx, ty);
        }
    }
    Record_Real(13, 0.25);
    Record_Int(8, 6);
    const char* labels[2] = {first, second};
    double ex[2] = {e1x, e2x}, ey[2] = {e1y, e2y};
    for (int i = 0; i < 2; ++i) {
        if (!labels[i] || !labels[i][0]) continue;
        // The distance beyond the stub grows with the text, so a longer label keeps clear of the
        // head: "A" gives 1.5 times 0.0926, about 0.139.
        double d = (static_cast<double>(std::strlen(labels[i])) + 0.5) * 0.09259259259259259 / a.xs;
        if (s < 0) d = -d;
        Plot_Text_Box(ex[i] - d * st, ey[i] + d * ct, labels[i]);
    }
    Plot_End_Block();
}

// Imitates bold type by writing the text four times, shifted by 0.01 in scaled units to the
// corners of a small square. In the plot stream the copies are held together as one group, whose
// opening and closing depend on the same condition and must stay paired.
void Plot_Text_Bold(double x, double y, const char* text) {
    const PlotState* s = Plot_State();
    if (s->plot_stream) Fprintf_If(s->plot_stream, "-opengroup\n");
    Plot_Text_Left(x, y, text);
    Plot_Text_Left(x + 0.01 / s->x_scale, y, text);
    Plot_Text_Left(x, y + 0.01 / s->y_scale, text);
    Plot_Text_Left(x + 0.01 / s->x_scale, y + 0.01 / s->y_scale, text);
    if (s->plot_stream) Fprintf_If(s->plot_stream, "-closegroup\n");
}
