// Rulers drawn into the frame buffer.
#include "lineal.h"

#include "gfx.h"
#include "input.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws ruler strips along the edges of a frame and moves cursor marks within them. The setters
// fill one shared state; drawing needs the frame and all four conversion functions set beforehand.
// Tick spacing is worked out from the model range the conversions report, so a changed scale shows
// at the next drawing. The marks are inverted pixels, so the state must remember exactly where
// they stand for them to be taken away again.
constexpr int STRIP = 20;

struct Lineal {
    // Bits choose the edges: 1 top, 2 bottom, 4 left, 8 right; 15 is all four.
    int type = 15;
    int strip = 0, ticks = 0, mode = 0;
    int kind = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int (*xToPixel)(double) = nullptr;
    int (*yToPixel)(double) = nullptr;
    double (*pixelToX)(int) = nullptr;
    double (*pixelToY)(int) = nullptr;
    // The cursor marks shown: at pixel column mark_x and row mark_y (-1 none).
    int mark_x = -1, mark_y = -1;
} L;

// Draws (or, drawn a second time, takes away) the marks at column x and row y in exclusive-or,
// over the whole screen whatever the caller's clip.
void Xor_Marks(int x, int y) {
    if (x < 0 && y < 0) return;
    // Clip and colour are saved and put back at the end. The drawing operation is not saved: it is
    // left at 0.
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    const int colour = pxQFgc();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxSBop(3);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    if (x >= 0) {
        if (L.type & 1) pxLine(x, L.y0 + 2, x, L.y0 + STRIP - 3);
        if (L.type & 2) pxLine(x, L.y1 - STRIP + 3, x, L.y1 - 2);
    }
    if (y >= 0) {
        if (L.type & 4) pxLine(L.x0 + 2, y, L.x0 + STRIP - 3, y);
        if (L.type & 8) pxLine(L.x1 - STRIP + 3, y, L.x1 - 2, y);
    }
    pxSBop(0);
    pxFgc(colour);
    pxView(v0, v1, v2, v3);
}

// A round step (1, 2 or 5 times a power of ten) of at least minimum.
double round_step(double minimum) {
    // The negated comparison also catches NaN. The answer 0 tells ticks to draw nothing.
    if (!(minimum > 0) || !std::isfinite(minimum)) return 0;
    // For 0.3 the power is 0.1, and 0.5 is the first candidate large enough; for 7 the power is 1
    // and the answer 10.
    const double p = std::pow(10.0, std::floor(std::log10(minimum)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * p >= minimum) return f * p;
    return 10 * p;
}

// Ticks along one axis between the pixels a and b: every round model value, long every fifth.
template <class ToPixel, class ToModel, class Draw>
void ticks(int a, int b, ToPixel toPixel, ToModel toModel, Draw draw) {
    const double m0 = toModel(a), m1 = toModel(b);
    // Model values may fall as pixels rise, so the ends are put in order.
    const double lo = std::min(m0, m1), hi = std::max(m0, m1);
    const double perPixel = (hi - lo) / std::max(1, std::abs(b - a));
    // Ticks stand at least about 8 pixels apart on a linear scale: 200 units over 400 pixels give
    // 0.5 per pixel, a minimum of 4 and a step of 5, which is 10 pixels.
    const double step = round_step(8 * perPixel);
    if (step <= 0) return;
    // k counts whole steps, so rounding errors do not add up and long ticks stay on multiples of
    // five steps: with step 5 they fall on 0, 25 and 50. The cap bounds the loop whatever the
    // range.
    for (double k = std::ceil(lo / step); k * step <= hi && k - std::ceil(lo / step) < 10000; k += 1) {
        const int p = toPixel(k * step);
        // A converted value can land beyond the ends, where it would run into the corners.
        if (p < std::min(a, b) || p > std::max(a, b)) continue;
        draw(p, std::fmod(std::fabs(k), 5.0) == 0 ? STRIP / 2 : STRIP / 4);
    }
}

} // namespace

extern "C" {

void Set_Lineal_Type(int type) {
    L.type = type;
}

void Set_Lineal_Color(int strip, int tickColour, int mode) {
    L.strip = strip, L.ticks = tickColour, L.mode = mode;
}

void Set_Lineal_Viewport(int kind, int x0, int y0, int x1, int y1) {
    L.kind = kind;
    // Marks are forgotten without being erased, since Xor_Marks would now aim at the new frame.
    L.mark_x = L.mark_y = -1;
    L.x0 = std::min(x0, x1), L.x1 = std::max(x0, x1), L.y0 = std::min(y0, y1), L.y1 = std::max(y0, y1);
}

void Get_Lineal_Viewport(int* x0, int* y0, int* x1, int* y1) {
    // Only edges that carry a ruler shrink the area: with x0 at 10 and bit 4 set, the answer is
    // 30.
    if (x0) *x0 = L.x0 + (L.type & 4 ? STRIP : 0);
    if (y0) *y0 = L.y0 + (L.type & 1 ? STRIP : 0);
    if (x1) *x1 = L.x1 - (L.type & 8 ? STRIP : 0);
    if (y1) *y1 = L.y1 - (L.type & 2 ? STRIP : 0);
}

void Set_Lineal_Transform(int (*xToPixel)(double), int (*yToPixel)(double), double (*pixelToX)(int),
                          double (*pixelToY)(int)) {
    L.xToPixel = xToPixel, L.yToPixel = yToPixel, L.pixelToX = pixelToX, L.pixelToY = pixelToY;
}

void Draw_Lineal(void) {
    if (!L.xToPixel || !L.yToPixel || !L.pixelToX || !L.pixelToY) return;
    // The strips filled below cover the old marks. Were their positions kept, the next
    // Lineal_Cursor would draw them afresh instead of erasing them.
    L.mark_x = L.mark_y = -1;
    const int colour = pxQFgc();
    // Ticks leave STRIP pixels free at both ends, even where no neighbouring ruler is drawn.
    const int ax0 = L.x0 + STRIP, ax1 = L.x1 - STRIP, ay0 = L.y0 + STRIP, ay1 = L.y1 - STRIP;
    auto toX = [](double v) { return L.xToPixel(v); };
    auto toY = [](double v) { return L.yToPixel(v); };
    auto fromX = [](int p) { return L.pixelToX(p); };
    auto fromY = [](int p) { return L.pixelToY(p); };
    if (L.type & 1) {
        pxFgc(L.strip);
        pxRect(L.x0, L.y0, L.x1, L.y0 + STRIP - 1);
        pxFgc(L.ticks);
        // Ticks grow outward from the strip's inner edge; a length of 10 covers rows y0 + 19 up to
        // y0 + 10.
        ticks(ax0, ax1, toX, fromX, [](int p, int len) { pxLine(p, L.y0 + STRIP - 1, p, L.y0 + STRIP - len); });
    }
    if (L.type & 2) {
        pxFgc(L.strip);
        pxRect(L.x0, L.y1 - STRIP + 1, L.x1, L.y1);
        pxFgc(L.ticks);
        ticks(ax0, ax1, toX, fromX, [](int p, int len) { pxLine(p, L.y1 - STRIP + 1, p, L.y1 - STRIP + len); });
    }
    if (L.type & 4) {
        pxFgc(L.strip);
        pxRect(L.x0, L.y0, L.x0 + STRIP - 1, L.y1);
        pxFgc(L.ticks);
        ticks(ay0, ay1, toY, fromY, [](int p, int len) { pxLine(L.x0 + STRIP - 1, p, L.x0 + STRIP - len, p); });
    }
    if (L.type & 8) {
        pxFgc(L.strip);
        pxRect(L.x1 - STRIP + 1, L.y0, L.x1, L.y1);
        pxFgc(L.ticks);
        ticks(ay0, ay1, toY, fromY, [](int p, int len) { pxLine(L.x1 - STRIP + 1, p, L.x1 - STRIP + len, p); });
    }
    pxFgc(colour);
}

void Lineal_Cursor(int on) {
    int x = -1, y = -1;
    if (on && L.xToPixel) {
        const int ax0 = L.x0 + STRIP, ax1 = L.x1 - STRIP, ay0 = L.y0 + STRIP, ay1 = L.y1 - STRIP;
        // Outside the inner area both positions stay -1, which takes the marks away.
        if (M_XPOS >= ax0 && M_XPOS <= ax1 && M_YPOS >= ay0 && M_YPOS <= ay1) x = M_XPOS, y = M_YPOS;
    }
    if (x == L.mark_x && y == L.mark_y) return;
    // Erasing repeats the earlier drawing, so it relies on the type and frame being the same as
    // when the marks were drawn.
    Xor_Marks(L.mark_x, L.mark_y);
    Xor_Marks(x, y);
    L.mark_x = x, L.mark_y = y;
}

} // extern "C"
