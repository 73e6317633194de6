// Sketch symbols: arrows, axis symbol, dimension lines.
#include "sketchsym.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "numtools.h"
#include "ptrans2d.h"
#include "sketch.h"
#include "toolalloc.h"
#include "vemowin/gfx.h"

namespace {

void Pixel(double x, double y, int* px, int* py) {
    Sketch_World_To_Pixel(&x, &y);
    *px = Sketch_Round(x);
    *py = Sketch_Round(y);
}

// Sets the text parameters of the graphic text and draws one text centred on its pixel point.
void Graphic_Text(int px, int py, const char* text, double height) {
    // An empty raised text is normal for whole values and draws nothing.
    if (!text || !*text) return;
    pxChH(height);
    pxGBTt(px, py, text, -1, 210);
}

// Mode 0: the two y values are pixel values, mode 1 the two x values; they become world values.
void Mode_To_World(int mode, double* x1, double* y1, double* x2, double* y2) {
    // The conversion writes both coordinates, so t must go back to 0 before the second call;
    // otherwise the second value would start from the first one's result. Modes other than 0 and 1
    // leave all four values as world values.
    double t = 0;
    if (mode == 0) {
        Sketch_Pixel_To_World(&t, y1);
        t = 0;
        Sketch_Pixel_To_World(&t, y2);
    } else if (mode == 1) {
        Sketch_Pixel_To_World(x1, &t);
        t = 0;
        Sketch_Pixel_To_World(x2, &t);
    }
}

} // namespace

extern "C" {

void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int mode) {
    double d = std::hypot(x2 - x1, y2 - y1);
    // Keeps the head no longer than the arrow and no wider than it is long: a distance of 3 with a
    // head of 10 by 8 gives 3 by 3.
    double L = std::min(head_length, d), W = std::min(head_width, L);
    double a = Direction_Angle(x1, y1, x2, y2);
    double xs[4] = {x1, x2, x2, x2}, ys[4] = {y1, y2, y2, y2};
    // Turns the arrow onto the local x axis, where the head corners are found by plain
    // subtraction, and then turns everything back by -a. Index 0 is the tail, 1 the tip, 2 and 3
    // the rear corners of the head.
    Transform_To_Local_2D(xs, ys, 4, 0, 0, a, 1);
    xs[2] -= L, ys[2] -= W / 2;
    xs[3] -= L, ys[3] += W / 2;
    Transform_To_Local_2D(xs, ys, 4, 0, 0, -a, 1);
    Draw_World_Line(xs[0], ys[0], xs[1], ys[1]);
    if (mode == 1) {
        int* xy = static_cast<int*>(Tool_Calloc(6 * sizeof(int)));
        Pixel(xs[1], ys[1], &xy[0], &xy[1]);
        Pixel(xs[2], ys[2], &xy[2], &xy[3]);
        Pixel(xs[3], ys[3], &xy[4], &xy[5]);
        pxFill(3, xy);
        Tool_Free(&xy);
    } else {
        Draw_World_Line(xs[2], ys[2], xs[1], ys[1]);
        Draw_World_Line(xs[3], ys[3], xs[1], ys[1]);
    }
}

void Draw_Axis_Symbol(double x0, double y0, const char* label1, const char* label2, double ax,
                      double ay, double angle, double scale) {
    // Dividing by the scale makes the head size and axis lengths independent of it once drawn. A
    // scale of 50 gives a head of 0.2 by 0.16 and turns ax = 100 into 2. The scale must not be
    // zero.
    double k = 1 / scale, head = 10 * k, width = 0.8 * 10 * k;
    double xs[2] = {0, ax * k}, ys[2] = {0, ay * k};
    Transform_To_Global_2D(xs, ys, 2, x0, y0, angle, 1);
    const double Ox = xs[0], Oy = ys[0], Px = xs[1], Py = ys[1];
    Draw_World_Arrow(Ox, Oy, Px, Oy, head, width, 1);
    Draw_World_Arrow(Ox, Oy, Ox, Py, head, width, 1);
    Pop_RFont(4096);
    int px, py;
    if (label2) {
        Pixel(Ox + 0.6 * 10 * k, Py, &px, &py);
        pxText(px, py, label2, -1);
    }
    if (label1) {
        Pixel(Px, Oy - 0.6 * 10 * k, &px, &py);
        pxText(px, py, label1, -1);
    }
    Push_RFont();
}

// The unnamed fifth argument is ignored.
void Draw_Axis_Symbol_Ex(double x0, double y0, const char* label1, const char* label2, double,
                         double ax, double ay, double angle, double scale) {
    Draw_Axis_Symbol(x0, y0, label1, label2, ax, ay, angle, scale);
}

void Draw_Dimension_Line(int mode, double x1, double y1, double x2, double y2, const char* main,
                         const char* raised, double offset) {
    pxExpF(0.7);
    pxSpac(0.1);
    // The text parameters must be set before the widths are measured, since w adds the main text
    // at height 12 and the raised text at 8.4.
    pxChH(12);
    double w = main ? pxQGTX(main, -1, 0) : 0;
    if (raised && *raised) {
        pxChH(8.4);
        w += pxQGTX(raised, -1, 0);
        pxChH(12);
    }
    Mode_To_World(mode, &x1, &y1, &x2, &y2);
    const double a = Direction_Angle(x1, y1, x2, y2);
    double p[2] = {x1, x2}, q[2] = {y1, y2};
    Transform_To_Local_2D(p, q, 2, 0, 0, a, 1);
    const double X1 = p[0], Y1 = q[0], X2 = p[1], Y2 = q[1];
    // Absolute values, because a flipped axis has a negative scale while the sizes below are
    // lengths. E is 5 pixels in world units: 0.1 for a scale of 50.
    const double sx = std::fabs(World_Scale_X()), sy = std::fabs(World_Scale_Y());
    const double E = 5 / sx, D = offset / sy, s = X2 >= X1 ? 1 : -1, e = s * E;
    // Points in the local frame, where the line is horizontal: 3 and 6 are its ends with
    // overshoot, 2 to 4 and 5 to 7 the end ticks, 8 the main text and 9 the raised text. Points 0
    // and 1 are the bare ends and are not drawn.
    double xs[10] = {X1, X2, X1, X1 - e, X1, X2, X2 + e, X2, (X1 + X2) / 2,
                     (X1 + X2) / 2 - s * (w / 2) / sx};
    double ys[10] = {Y1, Y2, Y1 - E, Y1, Y1 + D, Y2 - E, Y2, Y2 + D, Y1 + 10 / sy,
                     Y1 + 10 / sy + s * D / 2};
    Transform_To_Local_2D(xs, ys, 10, 0, 0, -a, 1);
    int px[10], py[10];
    for (int i = 0; i < 10; ++i) Pixel(xs[i], ys[i], &px[i], &py[i]);
    pxLine(px[3], py[3], px[6], py[6]);
    pxLine(px[2], py[2], px[4], py[4]);
    pxLine(px[5], py[5], px[7], py[7]);
    pxOrnt(3.14159265358979323846 - a);
    Graphic_Text(px[8], py[8], main, 12);
    Graphic_Text(px[9], py[9], raised, 8.4);
    pxChH(12);
}

int Dimension_Value_Texts(double length, char main[32], char raised[4]) {
    main[0] = raised[0] = 0;
    double L = Round_Decimals(length, 3);
    if (L < 0.01) return 0;
    double m = 100 * L;
    // The small addition stops a product such as 100 * 0.29, slightly below 29 in binary, from
    // being cut to 28.
    int o = static_cast<int>(m + 0.0001);
    double f = m - o;
    double fr = Round_Decimals(f, 2);
    bool half = fr >= 0.25 && fr < 0.74999;
    // Below one metre, 0.125 gives "12" with a raised "5", and 0.128 gives "13". The test uses the
    // rounded length, so 0.9996 is already written as "1.00".
    if (L < 1) {
        if (half) {
            std::snprintf(main, 32, "%d", o);
            std::strcpy(raised, "5");
        } else {
            std::snprintf(main, 32, "%.0f", m);
        }
    } else {
        // From three quarters of a centimetre the value goes up: 1.238 gives "1.24", while 1.235
        // gives "1.23" with a raised "5".
        if (Round_Decimals(m - 0.75 - o, 2) >= 0)
            std::snprintf(main, 32, "%.2f", (o + 1) * 0.01);
        else
            std::snprintf(main, 32, "%.2f", o * 0.01);
        if (half) std::strcpy(raised, "5");
    }
    return 1;
}

void Draw_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double offset) {
    char main[32], raised[4];
    // The length is measured between the world points the line will take.
    double a1 = x1, b1 = y1, a2 = x2, b2 = y2;
    // Only the copies are converted. Draw_Dimension_Line runs Mode_To_World itself, so passing it
    // converted values would convert them twice.
    Mode_To_World(mode, &a1, &b1, &a2, &b2);
    if (!Dimension_Value_Texts(std::hypot(a2 - a1, b2 - b1), main, raised)) return;
    Draw_Dimension_Line(mode, x1, y1, x2, y2, main, raised, offset);
}
}
