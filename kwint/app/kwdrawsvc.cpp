/*
 * Draws the small fixed parts of the picture: thick and dashed lines, label boxes, support and
 * spring symbols, progress bars and the cursor coordinates. Two of the support symbols come from
 * tables of relative points, which one helper scales, turns and moves to the pixel position. A
 * progress bar is set up in a slot and then grows with each reported value; the cursor box saves
 * the screen beneath it, rewrites only changed numbers and puts the screen back when hidden.
 * Routines that change the foreground colour restore it before returning.
 */
#include "kwint/app/kwdrawsvc.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwviewwin.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// One bar; drawn counts the strokes already added, so that an update adds only the missing ones.
struct Progress_Slot {
    int used = 0, area = 0, x = 0, y = 0, drawn = 0, steps = 0, colour = 0;
    double total = 0;
};
Progress_Slot slots[5];

// Set by a call of Step_Cleanup_Progress with negative n and used by its later calls.
int cleanup_width = 0, cleanup_height = 0, cleanup_steps = 0, cleanup_count = 0;

// Handle of the saved screen beneath the box, 0 when none is held. The two strings are the numbers
// now on the screen, needed to paint them out again.
int cursor_box = 0;
std::string shown_x, shown_y;

// Coordinates are fractions of the symbol size, with the first point on the anchor. At size 10,
// cosine 1 and sine 0, the second point lies 3 pixels right of the anchor and 7 along y.
const double pin_u[3] = {0, 0.3, -0.3}, pin_v[3] = {0, 0.7, 0.7};
const double spring_u[23] = {0,     0,     0.25, -0.25, 0.25,  -0.25, 0.25, 0,
                             0,     -0.35, 0.35, -0.35, -0.1,  -0.25, 0,    -0.15,
                             0.1,   -0.05, 0.2,  0.05,  0.3,   0.15,  0.4};
const double spring_v[23] = {0,    0.2, 0.26, 0.38, 0.5, 0.62, 0.74, 0.8, 1,    1,    1,   1,
                             1.25, 1,   1.25, 1,    1.25, 1,  1.25, 1,   1.25, 1,    1.25};
// 1 draws from the previous point, 0 only moves there. Points 0 to 8 form the zigzag, 9 and 10 the
// ground line, and 11 to 22 six slanted strokes beyond it.
const int spring_pen[23] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};

// The pixel of a symbol point (u along the axis direction, v across it).
void Place(int x, int y, int size, double c, double s, double u, double v, int* px, int* py) {
    *px = x + static_cast<int>(size * (u * c - v * s));
    *py = y + static_cast<int>(size * (v * c + u * s));
}

// The 24 x 8 mark of a support, three bytes a row.
const unsigned char support_mark[24] = {0xFF, 0xFF, 0xFF, 0x92, 0x49, 0x24, 0x49, 0x24,
                                        0x92, 0x24, 0x92, 0x49, 0x92, 0x49, 0x24, 0x49,
                                        0x24, 0x92, 0x24, 0x92, 0x49, 0xFF, 0xFF, 0xFF};

} // namespace

// A negative zero also comes back as plain zero; a NaN fails the comparison and passes through.
double Zero_If_Tiny(double x) {
    return std::fabs(x) < 1e-20 ? 0.0 : x;
}

void Draw_Thick_Line(int x1, int y1, int x2, int y2, int core_width, int border_width,
                     int core_colour, int border_colour) {
    const int keep = pxQFgc();
    // The offsets run from h to h + core_width - 1: a width of 3 gives -1 to 1, and a width of 2
    // gives 0 to 1, because the division truncates towards zero.
    const int h = (1 - core_width) / 2, b = border_width;
    if (b > 0) {
        pxFgc(border_colour);
        for (int i = h - b; i <= h + core_width + b - 1; ++i)
            for (int j = h - b; j <= h + core_width + b - 1; ++j)
                pxLine(x1 + i, y1 + j, x2 + i, y2 + j);
    }
    // The border strokes also cover the middle, so the core has to be drawn after them.
    if (core_width > 0) {
        pxFgc(core_colour);
        for (int i = h; i <= h + core_width - 1; ++i)
            for (int j = h; j <= h + core_width - 1; ++j)
                pxLine(x1 + i, y1 + j, x2 + i, y2 + j);
    }
    pxFgc(keep);
}

void Draw_Label_Box(int x, int y, int factor, int vertical, int colour, const char* text) {
    const int keep = pxQFgc();
    // Must precede the width query, which measures in the current font.
    Pop_RFont(0x1002);
    const int w = pxQTxX(text, -1);
    // Factor 0 centres the text on x, -1 starts it there and 1 ends it there: for w = 40, left is
    // x - 20, x or x - 40. Vertical 0 puts the base 4 pixels below y, 1 puts it on y.
    const int left = x - w / 2 - (w * factor) / 2, base = y + 4 - 4 * vertical;
    pxFgc(Background_CI());
    pxRect(left - 1, base - 7, left + w + 1, base + 1);
    pxFgc(colour);
    pxText(left, base, text, -1);
    Push_RFont();
    pxFgc(keep);
}

void Draw_Pinned_Support_Symbol(int x, int y, int size, double cosine, double sine) {
    const int keep = pxQFgc();
    int xy[6];
    for (int k = 0; k < 3; ++k)
        Place(x, y, size, cosine, sine, pin_u[k], pin_v[k], &xy[2 * k], &xy[2 * k + 1]);
    // Filling first hides the lines beneath the triangle; the outline then goes on top.
    pxFgc(WHITE_CI);
    pxFill(3, xy);
    pxFgc(BLACK_CI);
    // The modulo closes the outline: for k = 2 the end point is taken from indexes 0 and 1.
    for (int k = 0; k < 3; ++k)
        pxLine(xy[2 * k], xy[2 * k + 1], xy[(2 * k + 2) % 6], xy[(2 * k + 3) % 6]);
    int ax, ay, bx, by;
    Place(x, y, size, cosine, sine, 0.3, 0.9, &ax, &ay);
    Place(x, y, size, cosine, sine, -0.3, 0.9, &bx, &by);
    for (int d = 0; d <= 1; ++d)
        pxLine(ax + d, ay + d, bx + d, by + d);
    pxFgc(keep);
}

void Draw_Spring_Symbol(int x, int y, int size, double cosine, double sine) {
    int px, py;
    Place(x, y, size, cosine, sine, spring_u[0], spring_v[0], &px, &py);
    for (int k = 1; k < 23; ++k) {
        int qx, qy;
        Place(x, y, size, cosine, sine, spring_u[k], spring_v[k], &qx, &qy);
        if (spring_pen[k]) pxLine(px, py, qx, qy);
        // Advanced for moves as well, so the next stroke starts at the right point.
        px = qx, py = qy;
    }
}

void Draw_Rotational_Spring_Symbol(int x, int y, int size, double cosine, double sine) {
    int p[5][2];
    for (int k = 0; k < 5; ++k) {
        // Equal u and v place the five points on one diagonal, from the anchor to -1.
        const double t = -0.25 * k;
        Place(x, y, size, cosine, sine, t, t, &p[k][0], &p[k][1]);
    }
    pxLine(p[0][0], p[0][1], p[1][0], p[1][1]);
    const int r = static_cast<int>(0.3 * size);
    // The arc about the second point from the third point round to the fifth, the arrow head
    // at its end.
    pxArc(r, r, p[1][0], p[1][1], p[2][0], p[2][1], p[4][0], p[4][1], 0);
    pxLine(p[4][0], p[4][1], p[3][0], p[3][1]);
    pxLine(p[4][0], p[4][1], p[3][0], p[3][1] + 1);
}

void Draw_Support_Mark(int x, int y, int size) {
    // The mark keeps its 24 by 8 pixels whatever the size, which only shifts it: size 20 puts its
    // corner at x - 22, y - 28.
    const int x0 = x - size - 2, y0 = static_cast<int>(y - 1.35 * size - 1);
    pxSBop(3);
    pxMask(x0, y0, x0 + 23, y0 + 7, support_mark, 3);
    pxSBop(0);
}

void Draw_Dashed_Offset_Line(int x1, int y1, int x2, int y2, int colour) {
    const double dx = x2 - x1, dy = y2 - y1, L = std::sqrt(dx * dx + dy * dy);
    if (L <= 0) return;
    const double ux = dx / L, uy = dy / L, ox = -uy * 5, oy = ux * 5;
    const int keep = pxQFgc();
    pxFgc(colour);
    // Dashes of 6 pixels with gaps of 4, shifted 5 pixels sideways; swapping the end points
    // changes the side. Only whole periods are drawn, so a length of 25 gives two dashes and one
    // below 10 gives none.
    for (double t = 0; t + 10 <= L; t += 10)
        pxLine(static_cast<int>(x1 + ox + ux * t), static_cast<int>(y1 + oy + uy * t),
               static_cast<int>(x1 + ox + ux * (t + 6)), static_cast<int>(y1 + oy + uy * (t + 6)));
    pxFgc(keep);
}

void Init_Progress_Bar(int view_area, int slot, double total, int steps, int x, int y, int colour,
                       int background) {
    // Reusing a slot starts its bar again from nothing. For a slot outside 0 to 4 only the
    // background rectangle is added.
    if (slot >= 0 && slot < 5) slots[slot] = {1, view_area, x, y, 0, steps, colour, total};
    Add_Rectangle_to_View_Area(view_area, x, y, x + 2 * steps, y + 2, background);
}

void Update_Progress_Bar(int slot, double value) {
    if (slot < 0 || slot >= 5 || !slots[slot].used || slots[slot].total == 0) return;
    Progress_Slot& s = slots[slot];
    // With 50 steps and a total of 200, a value of 30 gives 7.5, cut to 7 strokes. A smaller value
    // later changes nothing, as strokes are only added.
    const int n = static_cast<int>(s.steps * value / s.total);
    if (n <= s.drawn) return;
    for (int i = s.drawn; i < n; ++i)
        Add_Line_to_View_Area(s.area, s.x + 2 * i, s.y, s.x + 2 * i, s.y + 2, s.colour);
    if (s.drawn == 0) Set_View_Area_Scroll(s.area, -1.0, 1.0);
    Activate_View_Area(s.area);
    s.drawn = n;
}

int Progress_Bar_Steps_Drawn(int slot) {
    return slot >= 0 && slot < 5 ? slots[slot].drawn : -1;
}

// The sign of n selects the action: negative stores x and y as the box size and -n as the step
// count, 0 draws the box at x, y and restarts the count, and positive advances by one step
// whatever its value.
void Step_Cleanup_Progress(int n, int x, int y) {
    if (n < 0) {
        cleanup_width = x, cleanup_height = y, cleanup_steps = -n;
        return;
    }
    if (n == 0) {
        Draw_Funny_Area_to_PS(2, x, y, x + cleanup_width, y + cleanup_height, 0);
        cleanup_count = 0;
        return;
    }
    if (cleanup_steps <= 0) return;
    ++cleanup_count;
    const int keep = pxQFgc();
    pxFgc(BLUE_CI);
    // Multiplying before the integer division keeps the precision: width 204, 8 steps and count 3
    // give 3 * 200 / 8 = 75 pixels.
    pxRect(x + 2, y + 2, x + 2 + cleanup_count * (cleanup_width - 4) / cleanup_steps, y + 13);
    pxFgc(keep);
    pxFlsh();
    QRNSleep(50);
}

void Show_Cursor_Position(void) {
    if (View_Mode() == 0) return;
    const int W = NPIXEL_X;
    if (cursor_box) Free_Screen_Rectangle(cursor_box);
    // Has to be saved before the box is drawn, or hiding would bring back the box itself.
    cursor_box = Save_Screen_Rectangle(W - 101, 46, W - 1, 146);
    Draw_Prop_Sheet_Box(W - 101, 46, W - 6, 141);
    Draw_Funny_Area_to_PS(2, W - 101, 46, W - 6, 141, 1);
    const int keep = pxQFgc();
    Pop_RFont(2);
    pxFgc(BLACK_CI);
    pxText(W - 95, 64, "Position [m]", -1);
    pxText(W - 95, 78, "in Weltkoordinaten", -1);
    pxText(W - 95, 105, "x=", -1);
    pxText(W - 95, 120, "y=", -1);
    Push_RFont();
    pxFgc(keep);
    // The fresh box holds no numbers yet; clearing the strings makes the next update write both.
    shown_x.clear(), shown_y.clear();
    pxFlsh();
}

// Does not check for a saved box, so Show_Cursor_Position has to come first.
void Update_Cursor_Position(int px, int py) {
    if (View_Mode() == 0) return;
    double x, y;
    Pixel_To_World(px, py, &x, &y, 1);
    char tx[64], ty[64];
    std::snprintf(tx, sizeof tx, "%.3f", x);
    std::snprintf(ty, sizeof ty, "%.3f", y);
    const int W = NPIXEL_X, keep = pxQFgc();
    Pop_RFont(2);
    auto replace = [&](std::string& shown, const char* text, int base) {
        // Comparing the rounded texts avoids flicker: 1.2341 and 1.2344 both read 1.234 and cause
        // no drawing.
        if (shown == text) return;
        pxFgc(GetQRNColor(-1));
        pxText(W - 73, base, shown.c_str(), -1);
        pxFgc(BLACK_CI);
        pxText(W - 73, base, text, -1);
        shown = text;
    };
    replace(shown_x, tx, 105);
    replace(shown_y, ty, 120);
    Push_RFont();
    pxFgc(keep);
    pxFlsh();
}

void Hide_Cursor_Position(void) {
    // Hiding has to happen before the view mode goes to 0, since in that mode the saved screen is
    // not restored.
    if (View_Mode() == 0 || !cursor_box) return;
    Restore_Screen_Rectangle(cursor_box);
    cursor_box = 0;
    pxFlsh();
}
