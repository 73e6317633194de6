// World-coordinate pixel drawing.
#include "sketch.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "toolalloc.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

// The transformation starts as the identity. Both scales must stay non-zero because
// Sketch_Pixel_To_World divides by them; a negative scale flips its axis.
double x0_ = 0, y0_ = 0, angle_ = 0, sx_ = 1, sy_ = 1;
int line_width = 1, line_style = 0;

// The pixel point of a world point, rounded half away from zero.
void Pixel(double x, double y, int* px, int* py) {
    Sketch_World_To_Pixel(&x, &y);
    *px = Sketch_Round(x);
    *py = Sketch_Round(y);
}

constexpr double kPi = 3.14159265358979323846;

// The 72 points of a circle, transformed and rounded, as x, y pairs.
std::vector<int> Circle_Points(double cx, double cy, double r) {
    // Steps of 5 degrees make 72 * 5 = 360, so the first point is not repeated at the end; k = 18
    // gives (cx, cy + r). Each point is transformed on its own, so unequal scales turn the circle
    // into an ellipse.
    std::vector<int> xy(144);
    for (int k = 0; k < 72; ++k)
        Pixel(cx + r * std::cos(5.0 * k * kPi / 180), cy + r * std::sin(5.0 * k * kPi / 180),
              &xy[2 * k], &xy[2 * k + 1]);
    return xy;
}

// Width of a text in the font without the bold bit.
int Plain_Width(const char* text, int font) {
    if (!text) return 0;
    // Bit 0x10000 is cleared for measuring; the callers add their own allowance for it.
    Pop_RFont(font & ~0x10000);
    int w = pxQTxX(text, -1);
    Push_RFont();
    return w;
}

void Set_Pattern(const int32_t rows[16]) {
    pxSUFA(rows);
}

} // namespace

extern "C" {

int Sketch_Round(double v) {
    double r = v >= 0 ? v + 0.5 : v - 0.5;
    // The comparison is negated so that NaN, which fails every comparison, also ends here. The two
    // limits keep the cast below within the range of int, outside which it is undefined. 2.5
    // becomes 3 and -2.5 becomes -3.
    if (!(r > -2e9)) return -2000000000;
    if (!(r < 2e9)) return 2000000000;
    return static_cast<int>(r);
}

void Set_World_Transform(double x0, double y0, double angle, double sx, double sy) {
    x0_ = x0, y0_ = y0, angle_ = angle, sx_ = sx, sy_ = sy;
}
double World_Scale_X(void) {
    return sx_;
}
double World_Scale_Y(void) {
    return sy_;
}

void Sketch_World_To_Pixel(double* x, double* y) {
    if (!x || !y) return;
    // Shifts to the origin, turns by minus the angle, then scales; dx and dy are taken before *x
    // is overwritten. With origin 0, a quarter turn and scales of 2, world (0, 1) becomes pixel
    // (2, 0).
    double dx = *x - x0_, dy = *y - y0_, c = std::cos(angle_), s = std::sin(angle_);
    *x = sx_ * (dx * c + dy * s);
    *y = sy_ * (dy * c - dx * s);
}

void Sketch_World_To_Pixel_Opt(double* x, double* y) {
    if (x && y) {
        Sketch_World_To_Pixel(x, y);
        return;
    }
    // One coordinate alone cannot be rotated, so it is treated as a length: scaled, with origin
    // and angle left out.
    if (x) *x *= sx_;
    if (y) *y *= sy_;
}

void Sketch_Pixel_To_World(double* x, double* y) {
    if (!x || !y) return;
    // Undoes the steps of Sketch_World_To_Pixel in reverse order: scale, turn, origin.
    double a = *x / sx_, b = *y / sy_, c = std::cos(angle_), s = std::sin(angle_);
    *x = x0_ + a * c - b * s;
    *y = y0_ + a * s + b * c;
}

double Pixel_Distance_To(double x, double y, double px, double py) {
    Sketch_World_To_Pixel(&x, &y);
    return std::hypot(x - px, y - py);
}

void Set_World_Line_Width(int width) {
    line_width = width;
}
void Set_World_Line_Style(int style) {
    line_style = style;
    pxSLn(style);
}
int World_Line_Style(void) {
    return line_style;
}

void Draw_World_Line(double x1, double y1, double x2, double y2) {
    int a, b, c, d;
    Pixel(x1, y1, &a, &b);
    Pixel(x2, y2, &c, &d);
    if (line_width <= 0) return;
    if (line_width == 1) {
        pxLine(a, b, c, d);
        return;
    }
    // Only widths 2 and 3 with a non-zero style get past this test, which keeps the loop below
    // inside its three offsets.
    if (line_width > 3 || line_style == 0) {
        pxTkLn(a, b, c, d, line_width);
        return;
    }
    // Widths 2 and 3 with a dash style: parallel copies, each starting the dash pattern anew.
    const bool flat = std::abs(c - a) > std::abs(d - b);
    // Width 2 uses offsets 1 and 0, width 3 also -1. A mostly horizontal line is shifted in y, any
    // other in x, so that the copies lie side by side instead of on top of each other.
    const int offsets[3] = {1, 0, -1};
    for (int i = 0; i < line_width; ++i) {
        pxSLn(line_style);
        int k = offsets[i];
        if (flat)
            pxLine(a, b + k, c, d + k);
        else
            pxLine(a + k, b, c + k, d);
    }
}

void Draw_World_Polygon(int n, const double* xs, const double* ys) {
    if (n < 1 || !xs || !ys) return;
    for (int i = 0; i + 1 < n; ++i) Draw_World_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    // Closes the outline; a single point gives a line onto itself.
    Draw_World_Line(xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

void Draw_World_Rect(double x1, double y1, double x2, double y2) {
    Draw_World_Line(x1, y1, x2, y1);
    Draw_World_Line(x2, y1, x2, y2);
    Draw_World_Line(x2, y2, x1, y2);
    Draw_World_Line(x1, y2, x1, y1);
}

void Draw_World_Rect_Centred(double cx, double cy, double w, double h) {
    float x1 = float(cx - w / 2), y1 = float(cy - h / 2), x2 = float(cx + w / 2),
          y2 = float(cy + h / 2);
    Draw_World_Rect(x1, y1, x2, y2);
}

void Draw_World_Circle(double cx, double cy, double r) {
    std::vector<double> xs(72), ys(72);
    for (int k = 0; k < 72; ++k) {
        xs[k] = cx + r * std::cos(5.0 * k * kPi / 180);
        ys[k] = cy + r * std::sin(5.0 * k * kPi / 180);
    }
    Draw_World_Polygon(72, xs.data(), ys.data());
}

void Fill_World_Circle(double cx, double cy, double r) {
    std::vector<int> xy = Circle_Points(cx, cy, r);
    pxFill(72, xy.data());
}

void Draw_World_Dot(double x, double y) {
    int px, py;
    Pixel(x, y, &px, &py);
    // Integer halving: widths 1 and 2 give 1 and so a single dot, width 3 gives radius 2. The
    // radius is in pixels and does not grow with the scales.
    int r = (line_width + 1) / 2;
    if (r < 2) {
        pxDot(px, py);
        return;
    }
    std::vector<int> xy(144);
    for (int k = 0; k < 72; ++k) {
        xy[2 * k] = Sketch_Round(px + r * std::cos(5.0 * k * kPi / 180));
        xy[2 * k + 1] = Sketch_Round(py + r * std::sin(5.0 * k * kPi / 180));
    }
    pxFill(72, xy.data());
}

void Fill_World_Band(double x1, double y1, double x2, double y2, double width,
                     const int32_t* pattern) {
    double dx = x2 - x1, c, s;
    // A nearly vertical axis would divide by almost zero, so its direction is set directly.
    if (std::fabs(dx) >= 1e-5) {
        double a = std::atan((y2 - y1) / dx);
        c = std::cos(a), s = std::sin(a);
    } else {
        c = 6.123233995736766e-17, s = 1;
    }
    // (-s, c) is now the normal of the axis, half the width long. For (0, 0) to (10, 0) and width
    // 2 the corners are (0, 1), (10, 1), (10, -1), (0, -1).
    s *= width / 2, c *= width / 2;
    int xy[8];
    Pixel(x1 - s, y1 + c, &xy[0], &xy[1]);
    Pixel(x2 - s, y2 + c, &xy[2], &xy[3]);
    Pixel(x2 + s, y2 - c, &xy[4], &xy[5]);
    Pixel(x1 + s, y1 - c, &xy[6], &xy[7]);
    // A pattern must hold 16 rows; null fills without one and leaves pxSFA untouched.
    if (pattern) {
        Set_Pattern(pattern);
        pxSFA(1);
    }
    pxFill(4, xy);
    if (pattern) pxSFA(0);
}

void Fill_World_Rect(double x1, double y1, double x2, double y2) {
    int a, b, c, d;
    Pixel(x1, y1, &a, &b);
    Pixel(x2, y2, &c, &d);
    // Only two opposite corners are passed on, so a rotated transformation moves them but cannot
    // tilt the rectangle. Draw_World_Rect transforms all four corners and does tilt.
    pxRect(a, b, c, d);
}

void Fill_World_Rect_Centred(double cx, double cy, double w, double h) {
    Fill_World_Rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void Clear_World_Rect(double x1, double y1, double x2, double y2) {
    int saved = pxQFgc();
    pxFgc(-1);
    Fill_World_Rect(x1, y1, x2, y2);
    pxFgc(saved);
}

void Fill_World_Polygon(int n, const double* xs, const double* ys) {
    if (n < 1 || !xs || !ys) return;
    int* xy = static_cast<int*>(Tool_Calloc(sizeof(int) * 2 * size_t(n)));
    for (int i = 0; i < n; ++i) Pixel(xs[i], ys[i], &xy[2 * i], &xy[2 * i + 1]);
    pxFill(n, xy);
    Tool_Free(&xy);
}

void Draw_World_Text(double x, double y, const char* text, int font, int bold) {
    if (!text) return;
    int px, py;
    Pixel(x, y, &px, &py);
    Pop_RFont(font);
    pxText(px, py, text, -1);
    // Bold is made by a second print one pixel to the right; it is independent of bit 0x10000 in
    // the font.
    if (bold) pxText(px + 1, py, text, -1);
    Push_RFont();
}

void Draw_World_Text_Plain(double x, double y, const char* text, int font) {
    Draw_World_Text(x, y, text, font, 0);
}

void Draw_World_Text_Bold(double x, double y, const char* text, int font) {
    Draw_World_Text(x, y, text, font, 1);
}

void Draw_World_Text_Right(double x, double y, const char* text, int font) {
    if (!text) return;
    int px, py;
    Pixel(x, y, &px, &py);
    // A plain width of 40 starts the text 38 pixels left of the point, or 40 with the bold bit
    // set.
    int w = Plain_Width(text, font) + (font & 0x10000 ? 2 : 0) - 2;
    Pop_RFont(font);
    pxText(px - w, py, text, -1);
    Push_RFont();
}

void Draw_World_Text_Box(double x, double y, const char* text, int font, int vertical,
                         int horizontal) {
    if (!text) return;
    Sketch_World_To_Pixel(&x, &y);
    float fx = float(x), fy = float(y);
    // The two choices add one bit each to 0xC0: vertical 0 and horizontal 1 give 0xCC. Values not
    // tested for fall to 0x20 and 0x01. The box is 10 pixels square at every scale.
    int align = 0xC0 + (vertical == 0 ? 0x08 : vertical == 4 ? 0x10 : 0x20) +
                (horizontal == 1 ? 0x04 : horizontal == 4 ? 0x02 : 0x01);
    Pop_RFont(font);
    pxBTxt(Sketch_Round(fx - 5), Sketch_Round(fy - 5), Sketch_Round(fx + 5), Sketch_Round(fy + 5),
           text, -1, align);
    Push_RFont();
}

void Quick_Zoom_Rect(int sx1, int sy1, int sx2, int sy2, int ex1, int ey1, int ex2, int ey2) {
    int saved = pxQFgc();
    pxFgc(1);
    pxSBop(3);
    auto lerp = [](int a, int b, int t) {
        // Step 0 gives the start and step 6 the end exactly; from 0 to 60, step 3 gives 30.
        float v = float(a) + float(t) / 6.0f * float(b - a);
        return int(std::lround(v));
    };
    for (int t = 0; t <= 6; ++t) {
        int a = lerp(sx1, ex1, t), b = lerp(sy1, ey1, t), c = lerp(sx2, ex2, t),
            d = lerp(sy2, ey2, t);
        // Both passes draw the same four edges under pxSBop(3). The flush and pause follow only
        // the first, so its result is what stands on the screen meanwhile.
        for (int pass = 0; pass < 2; ++pass) {
            pxLine(a, b, c, b);
            pxLine(c, b, c, d);
            pxLine(c, d, a, d);
            pxLine(a, d, a, b);
            if (pass == 0) {
                pxFlsh();
                QRNSleep(10);
            }
        }
    }
    pxFgc(saved);
    pxSBop(0);
}

int Text_Width_Styled(const char* text, int font) {
    return Plain_Width(text, font) + 3 + (font & 0x10000 ? 2 : 0);
}

void Fill_Pixel_Rect(int x1, int y1, int x2, int y2, int colour) {
    // The colour stays set after the call, unlike in the functions that save and restore it.
    pxFgc(colour);
    pxRect(x1, y1, x2, y2);
}

void Clear_Text_Field(int x, int y, double n) {
    int saved = pxQFgc();
    pxFgc(GetQRNColor(-1));
    // Allows 8 pixels per character, cut to whole pixels: n = 2.5 reaches 20 pixels right of x.
    pxRect(x - 1, y + 3, x + static_cast<int>(8 * n), y - 10);
    pxFgc(saved);
}

void Draw_Text_Colour(int x, int y, const char* text, int font, int colour) {
    if (!text) return;
    int saved = pxQFgc();
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, -1);
    Push_RFont();
    pxFgc(saved);
}

void Draw_State_Text(int x, int y, const char* text, int font, int state) {
    Draw_Text_Colour(x, y, text, font, state == -1 ? -6 : state == 0 ? -1 : -9);
}

int Init_Bit_Set(SketchBitSet* set, int bits, int value) {
    if (!set) return 0;
    set->bits = bits;
    set->value = value;
    set->count = 0;
    set->data = nullptr;
    // Rounds up to whole bytes: 9 bits need 2. Without bits, data stays null. The old pointer is
    // overwritten, so a set already holding a buffer must release it before being initialised
    // again.
    if (bits > 0) set->data = static_cast<unsigned char*>(Tool_Calloc((size_t(bits) + 7) / 8));
    return 0;
}

void Set_Dot_Pattern(void) {
    int32_t rows[16];
    for (int i = 0; i < 16; ++i) rows[i] = i % 2 == 0 ? 0x5555 : 0;
    Set_Pattern(rows);
}

void Set_Ornament_Pattern(void) {
    const int32_t four[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    int32_t rows[16];
    for (int i = 0; i < 16; ++i) rows[i] = four[i % 4];
    Set_Pattern(rows);
}

void Set_Stripe_Pattern(void) {
    int32_t rows[16];
    for (int i = 0; i < 16; ++i) rows[i] = 0x1111;
    Set_Pattern(rows);
}
}
