// Support, hinge and shear symbols on the screen.
#include "talmurix/present/tlx_supportsym.h"

#include <cmath>

#include "vemowin/gfx.h"

namespace {

// Mask pictures, one character per pixel: the letter names the plane, '.' is not drawn.
const char* const Shear_Picture[11] = {
    "..ggggg.........", ".ggbbbgg........", ".gbgggbg..gggggg", ".gbgggbggggkkkkg",
    ".ggbbbbbgkkkgggg", ".ggggggbkkgggg..", "ggbbbbbbgkkkgggg", "gbgggbgggggkkkkg",
    "gbgggbg...gggggg", "ggbbbgg.........", ".ggggg..........",
};
const char* const Hinge_Picture[12] = {
    "...kkkkk....", "..kmmmmmk...", ".kmlllllmk..", "kmllkkkllmk.", "kmlkwwwklmk.", "kmlkwwwklmk.",
    "kmlkwwwklmk.", "kmllkkkllmk.", ".kmlllllmk..", "..kmmmmmk...", "...kkkkk....", "............",
};

struct Mask {
    unsigned char bits[5][2 * 12] = {};
    const unsigned char* planes[5];
    int colours[5] = {};
    ColorMask mask;
    bool coloured = false;

    Mask(const char* const* picture, int width, int height, const char* letters, int count,
         int hotX, int hotY) {
        for (int i = 0; i < count; ++i) planes[i] = bits[i];
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                for (int i = 0; i < count; ++i)
                    if (picture[r][c] == letters[i]) bits[i][2 * r + c / 8] |= 0x80 >> (c % 8);
        mask = ColorMask{planes, colours, count, width, height, 2, hotX, hotY};
    }
};

Mask& Shear_Mask() {
    static Mask m(Shear_Picture, 16, 11, "bgk", 3, 8, 5);
    if (!m.coloured) {
        m.colours[0] = BLUE_CI, m.colours[1] = GetQRNColor(-6), m.colours[2] = BLACK_CI;
        m.coloured = true;
    }
    return m;
}

Mask& Hinge_Mask() {
    static Mask m(Hinge_Picture, 12, 12, "wlmdk", 5, 5, 5);
    if (!m.coloured) {
        const int c[5] = {WHITE_CI, LGREY_CI, MGREY_CI, DGREY_CI, BLACK_CI};
        for (int i = 0; i < 5; ++i) m.colours[i] = c[i];
        m.coloured = true;
    }
    return m;
}

// "CM = infinity", the label of a rigid rotational support: 24 x 8 pixels, 3 bytes a row.
const unsigned char Infinity_Label[8 * 3] = {
    0x70, 0x00, 0x36, 0x88, 0x0f, 0x49, 0x82, 0x20, 0x49, 0x83, 0x6f, 0x49,
    0x8a, 0xa0, 0x36, 0x72, 0x20, 0x00, 0x02, 0x20, 0x00, 0x02, 0x20, 0x00,
};

// The spring drawn as a pen walk: frame point and whether the pen draws on the way there.
struct Pen_Step {
    double a, b;
    bool draw;
};
const Pen_Step Spring_Walk[22] = {
    {0, 0.2, true},      {0.25, 0.26, true}, {-0.25, 0.38, true}, {0.25, 0.5, true},
    {-0.25, 0.62, true}, {0.25, 0.74, true}, {0, 0.8, true},      {0, 1, true},
    {-0.35, 1, false},   {0.35, 1, true},    {-0.35, 1, false},   {-0.1, 1.25, true},
    {-0.25, 1, false},   {0, 1.25, true},    {-0.15, 1, false},   {0.1, 1.25, true},
    {-0.05, 1, false},   {0.2, 1.25, true},  {0.05, 1, false},    {0.3, 1.25, true},
    {0.15, 1, false},    {0.4, 1.25, true},
};

// A symbol placed at an anchor pixel with its size and lateral direction (c, d).
struct Symbol_Frame {
    int x, y;
    double size, c, d;
    // The pixel of the frame point (a, b), truncated toward zero.
    void place(double a, double b, int& px, int& py) const {
        px = int(x + size * (a * c - b * d)), py = int(y + size * (a * d + b * c));
    }
};

using Symbol_Drawer = void (*)(int, int, double, double, double);

// The symbol four times in the halo colour, one pixel off diagonally, then in the colour.
void Draw_With_Halo(Symbol_Drawer draw, int x, int y, double size, double c, double d, int colour,
                    int halo) {
    const int off[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    pxFgc(halo);
    for (const auto& o : off)
        draw(x + o[0], y + o[1], size, c, d);
    pxFgc(colour);
    draw(x, y, size, c, d);
}

// Positions every spacing pixels along the segment, centred on it: a segment shorter than
// the spacing gets one in its middle.
template <class F> void Segment_Row(int x1, int y1, int x2, int y2, double spacing, F at) {
    double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    if (length == 0) return;
    double t0 = std::fmod(length, spacing) / (2 * length), dt = spacing / length;
    while (t0 <= 0)
        t0 += dt;
    for (int k = 0;; ++k) {
        double t = t0 + k * dt;
        if (!(t < 1)) break;
        at(int(x1 + t * dx), int(y1 + t * dy));
    }
}

// The same along a polyline: positions are fractions of its whole length, each put on the
// segment whose share of the length holds it (segments of length 0 take none).
template <class F> void Polyline_Row(const int* xs, const int* ys, int n, double spacing, F at) {
    if (n < 2 || !xs || !ys) return;
    double total = 0;
    for (int k = 0; k + 1 < n; ++k)
        total += std::hypot(xs[k + 1] - xs[k], ys[k + 1] - ys[k]);
    if (total == 0) return;
    double t0 = std::fmod(total, spacing) / (2 * total), dt = spacing / total;
    while (t0 <= 0)
        t0 += dt;
    int k = 0;
    double start = 0;  // share of the length before segment k
    for (int i = 0;; ++i) {
        double t = t0 + i * dt, share = 0;
        if (!(t < 1)) break;
        for (;;) {
            share = std::hypot(xs[k + 1] - xs[k], ys[k + 1] - ys[k]) / total;
            if (t < start + share || k + 2 == n) break;
            start += share, ++k;
        }
        if (share == 0) continue;  // rounding past the end onto a last segment of length 0
        double dx = xs[k + 1] - xs[k], dy = ys[k + 1] - ys[k], length = share * total;
        at(int(xs[k] + (t - start) * total * dx / length),
           int(ys[k] + (t - start) * total * dy / length));
    }
}

// The point at distance d along the segment, truncated toward zero.
void Along(int x1, int y1, double dx, double dy, double length, double d, int& x, int& y) {
    x = int(x1 + d * dx / length), y = int(y1 + d * dy / length);
}

} // namespace

void Draw_Fixed_Symbol(int x, int y, int outline, double size, double c, double d, int fill) {
    const Symbol_Frame f{x, y, size, c, d};
    int xy[6];
    f.place(0, 0, xy[0], xy[1]);
    f.place(0.3, 0.7, xy[2], xy[3]);
    f.place(-0.3, 0.7, xy[4], xy[5]);
    pxFgc(fill);
    pxFill(3, xy);
    pxFgc(outline);
    for (int i = 0; i < 3; ++i)
        pxLine(xy[2 * i], xy[2 * i + 1], xy[(2 * i + 2) % 6], xy[(2 * i + 3) % 6]);
    int q[4];
    f.place(0.3, 0.9, q[0], q[1]);
    f.place(-0.3, 0.9, q[2], q[3]);
    const int shift[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& s : shift)
        pxLine(q[0] + s[0], q[1] + s[1], q[2] + s[0], q[3] + s[1]);
}

void Draw_Spring_Symbol(int x, int y, double size, double c, double d) {
    const Symbol_Frame f{x, y, size, c, d};
    int px = x, py = y;
    for (const Pen_Step& s : Spring_Walk) {
        int nx, ny;
        f.place(s.a, s.b, nx, ny);
        if (s.draw) pxLine(px, py, nx, ny);
        px = nx, py = ny;
    }
}

void Draw_Rotational_Spring_Symbol(int x, int y, double size, double c, double d) {
    const Symbol_Frame f{x, y, size, c, d};
    int m[4][2];
    for (int i = 0; i < 4; ++i)
        f.place(-0.25 * (i + 1), -0.25 * (i + 1), m[i][0], m[i][1]);
    int r = int(0.3 * size);
    pxLine(x, y, m[0][0], m[0][1]);
    pxArc(r, r, m[0][0], m[1][1], m[1][0], m[1][1], m[0][0], m[0][1], 0);
    pxLine(m[1][0], m[1][1], m[2][0], m[2][1]);
    const int shift[3][2] = {{0, 0}, {-1, 0}, {-1, -1}};
    for (const auto& s : shift)
        pxLine(m[1][0] + s[0], m[3][1] + s[1], m[3][0] + s[0], m[1][1] + s[1]);
}

void Draw_Point_Springs(int x, int y, float S, float a, float w, float m, float v, int colour,
                        int halo) {
    double r = a * M_PI / 180, ca = std::cos(r), sa = std::sin(r);
    double fixedSize = 18.0 * S, springSize = 20.0 * S;
    if (v < 0) Draw_Fixed_Symbol(x, y, colour, fixedSize, ca, sa, halo);
    if (w < 0) Draw_Fixed_Symbol(x, y, colour, fixedSize, -sa, ca, halo);
    if (v > 0) Draw_With_Halo(Draw_Spring_Symbol, x, y, springSize, ca, sa, colour, halo);
    if (w > 0) Draw_With_Halo(Draw_Spring_Symbol, x, y, springSize, -sa, ca, colour, halo);
    if (m == 0) return;
    Draw_With_Halo(Draw_Rotational_Spring_Symbol, x, y, springSize, ca, sa, colour, halo);
    if (m < 0) {
        int lx = int(x - 2 - 20.0 * S), ly = int(y - 1 - 27.0 * S);
        pxMask(lx, ly, lx + 23, ly + 7, Infinity_Label, 3);
    }
}

void Draw_Point_Springs_Unscaled(int x, int y, float w, float m, float v, int colour, int halo) {
    Draw_Point_Springs(x, y, 1, 0, w, m, v, colour, halo);
}

void Draw_Spring_Row(int x1, int y1, int x2, int y2, float S, float a, float v, int colour,
                     int fill) {
    double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    if (length == 0) return;
    double c = 1, d = 0;
    if (a >= -999.9f) {
        double r = a * M_PI / 180, ux = dx / length, uy = dy / length;
        c = ux * std::cos(r) - uy * std::sin(r), d = ux * std::sin(r) + uy * std::cos(r);
    }
    pxFgc(colour);
    Segment_Row(x1, y1, x2, y2, 15.4 * S, [&](int x, int y) {
        if (v > 0)
            Draw_Spring_Symbol(x, y, 14.0 * S, c, d);
        else
            Draw_Fixed_Symbol(x, y, colour, 12.6 * S, c, d, fill);
    });
}

void Draw_Spring_Row_If(int x1, int y1, int x2, int y2, float S, float a, float v, int colour,
                        int fill) {
    if (v != 0) Draw_Spring_Row(x1, y1, x2, y2, S, a, v, colour, fill);
}

void Draw_Spring_Row_Default(int x1, int y1, int x2, int y2, float v, int colour, int fill) {
    Draw_Spring_Row_If(x1, y1, x2, y2, 1, 0, v, colour, fill);
}

void Draw_Spring_Polyline(int x1, int y1, int x2, int y2, const int* xs, const int* ys, int n,
                          float v, int colour) {
    double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    if (n < 2 || !(v > 0) || length == 0) return;
    double c = dx / length, d = dy / length;
    pxFgc(colour);
    Polyline_Row(xs, ys, n, 15.4, [&](int x, int y) { Draw_Spring_Symbol(x, y, 14, c, d); });
}

void Draw_Hinge_Mark(int x, int y, int kind) {
    Mask& m = Hinge_Mask();
    if (kind != 1) {
        Draw_Color_Mask(x, y, &m.mask);
        return;
    }
    m.colours[0] = RED_CI, m.colours[1] = YELLOW_CI;
    Draw_Color_Mask(x, y, &m.mask);
    m.colours[0] = WHITE_CI, m.colours[1] = LGREY_CI;
}

void Draw_Shear_Mark(int x, int y) { Draw_Color_Mask(x, y, &Shear_Mask().mask); }

void Draw_Hinge_Row(int x1, int y1, int x2, int y2, int count, const float* fractions, int kind) {
    if (count <= 0 || !fractions) return;
    double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    if (length == 0) {
        Draw_Hinge_Mark(x1, y1, kind);
        return;
    }
    for (int i = 0; i < count; ++i) {
        double d = length * fractions[i];
        d = d < 8 ? 8 : std::fmin(d, length - 8);
        int x, y;
        Along(x1, y1, dx, dy, length, d, x, y);
        Draw_Hinge_Mark(x, y, kind);
    }
}

void Draw_Shear_Row(int x1, int y1, int x2, int y2) {
    Segment_Row(x1, y1, x2, y2, 40, Draw_Shear_Mark);
}

void Draw_Shear_Polyline(const int* xs, const int* ys, int n) {
    Polyline_Row(xs, ys, n, 40, Draw_Shear_Mark);
}

void Draw_Hinge_Polyline(const int* xs, const int* ys, int n, int count, const float* fractions,
                         int kind) {
    if (count <= 0 || n < 2 || !xs || !ys || !fractions) return;
    double total = 0;
    for (int k = 0; k + 1 < n; ++k)
        total += std::hypot(xs[k + 1] - xs[k], ys[k + 1] - ys[k]);
    if (total == 0) {
        Draw_Hinge_Mark(xs[0], ys[0], kind);
        return;
    }
    double start = 0;
    for (int k = 0; k + 1 < n; ++k) {
        double dx = xs[k + 1] - xs[k], dy = ys[k + 1] - ys[k], length = std::hypot(dx, dy);
        bool last = k + 2 == n;
        for (int i = 0; i < count; ++i) {
            double D = total * fractions[i];
            if (D < start || (!last && D >= start + length)) continue;
            double distance = D < 8 ? 8 : std::fmin(D, total - 8);
            if (length == 0) {
                Draw_Hinge_Mark(xs[k], ys[k], kind);
                continue;
            }
            int x, y;
            Along(xs[k], ys[k], dx, dy, length, distance - start, x, y);
            Draw_Hinge_Mark(x, y, kind);
        }
        start += length;
    }
}

void Draw_Offset_Dash_Line(int x1, int y1, int x2, int y2, int colour, int e) {
    double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    if (length == 0) return;
    int ox = int(-e * dy / length), oy = int(e * dx / length);
    pxFgc(colour);
    pxSLn(4);
    pxLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy);
    pxSLn(0);
}
