// Drawing routines of the plots: dashed lines, circles, scaled polylines, rectangles, hatching,
// axes, stroke symbols and number texts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "h89xx.h"

namespace {

float px_[16], py_[16]; // shared point arrays of the circle and the rectangle

constexpr auto move = Plot_Move;
constexpr auto draw = Plot_Draw;

void polyline(float* x, float* y, int32_t n) {
    int32_t k = 1, z = 0;
    float f = 0, s = 1;
    PLOT_POLYLINE(x, y, &n, &k, &z, &z, &f, &s, &f, &s);
}

// Stroke font: the centred symbols 0 to 17 (u + 8 v, +64 a move, +128 the last point).
constexpr int M = 64, LAST = 128;
constexpr int P(int u, int v) {
    return u + 8 * v;
}
const std::vector<std::vector<int>>& strokes() {
    static const std::vector<std::vector<int>> s = {
        {M + P(2, 3), P(2, 5), P(0, 5), P(0, 1), P(4, 1), P(4, 5), P(2, 5), LAST + M + P(2, 3)},
        {M + P(2, 3), P(2, 5), P(1, 5), P(0, 4), P(0, 2), P(1, 1), P(3, 1), P(4, 2), P(4, 4),
         P(3, 5), P(2, 5), LAST + M + P(2, 3)},
        {M + P(2, 3), P(2, 5), P(0, 1), P(4, 1), P(2, 5), LAST + M + P(2, 3)},
        {M + P(2, 5), P(2, 1), M + P(0, 3), P(4, 3), LAST + M + P(2, 3)},
        {M + P(0, 1), P(4, 5), M + P(0, 5), P(4, 1), LAST + M + P(2, 3)},
        {M + P(2, 3), P(2, 5), P(0, 3), P(2, 1), P(4, 3), P(2, 5), LAST + M + P(2, 3)},
        {M + P(2, 3), P(0, 3), P(2, 5), P(4, 3), P(2, 3), P(2, 1), LAST + M + P(2, 3)},
        {M + P(0, 1), P(4, 5), P(0, 5), P(4, 1), LAST + M + P(2, 3)},
        {M + P(0, 5), P(4, 5), P(0, 1), P(4, 1), M + P(1, 3), P(3, 3), LAST + M + P(2, 3)},
        {M + P(2, 3), P(0, 5), M + P(4, 5), P(2, 3), P(2, 1), LAST + M + P(2, 3)},
        {M + P(2, 3), P(4, 5), M + P(3, 4), P(1, 4), P(0, 5), M + P(1, 4), P(1, 2), P(0, 1),
         M + P(1, 2), P(3, 2), P(4, 1), M + P(3, 2), P(3, 4), LAST + M + P(2, 3)},
        {M + P(0, 1), P(4, 5), M + P(0, 5), P(4, 1), M + P(2, 1), P(2, 5), M + P(0, 3), P(4, 3),
         LAST + M + P(2, 3)},
        {M + P(2, 3), P(0, 5), P(4, 5), P(0, 1), P(4, 1), P(2, 3), LAST + M + P(2, 3)},
        {M + P(2, 1), P(2, 5), LAST + M + P(2, 3)},
        {M + P(0, 3), P(4, 3), LAST + M + P(2, 3)},
        {M + P(0, 3), P(4, 3), M + P(0, 5), P(4, 5), M + P(0, 1), P(4, 1), LAST + M + P(2, 3)},
        {M + P(0, 4), P(4, 4), M + P(0, 2), P(4, 2), M + P(1, 1), P(3, 5), LAST + M + P(2, 3)},
        {M + P(2, 3), P(2, 5), M + P(1, 4), P(3, 4), M + P(1, 2), P(3, 2), LAST + M + P(2, 3)},
    };
    return s;
}

// The current family's polyline, for the symbols and the scaled-array polyline.
const Plot_Family* text_family = nullptr;
void sink_move(float x, float y) {
    if (text_family && text_family->poly_start) text_family->poly_start(x, y);
}
void sink_draw(float x, float y) {
    if (text_family && text_family->poly_point) text_family->poly_point(x, y);
}

std::string fixed(double v, int ndec) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%.*f", std::max(ndec, 0), v);
    std::string s = buf;
    if (s == "-0" ||
        (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos))
        s = s.substr(1); // no sign before a zero
    return s.substr(0, 50);
}

int32_t copy_field(char* field, const std::string& s, int len) {
    int32_t n = static_cast<int32_t>(std::min<size_t>(s.size(), size_t(std::max(len, 0))));
    std::memset(field, ' ', size_t(std::max(len, 0)));
    std::memcpy(field, s.data(), size_t(n));
    return n;
}

} // namespace

void Plot_Move(float x, float y) {
    int32_t p = 3;
    PLOT_MOVE_DRAW(&x, &y, &p);
}

void Plot_Draw(float x, float y) {
    int32_t p = 2;
    PLOT_MOVE_DRAW(&x, &y, &p);
}

void Plot_Stroke_Symbol(float x, float y, float h, int32_t symbol, float angle, int32_t n,
                        void (*mv)(float, float), void (*dr)(float, float)) {
    float a = angle * 0.017453292f, c = std::cos(a), s = std::sin(a), g = h / 7;
    if (n == -2)
        dr(x, y);
    else
        mv(x, y);
    float ox = x, oy = y;
    if (n < 0) {
        ox = x - g * (2 * c - 3 * s);
        oy = y - g * (2 * s + 3 * c);
        mv(ox, oy);
    }
    static const std::vector<int> blank = {LAST + M + P(6, 0)};
    const std::vector<int>& b =
        (symbol >= 0 && symbol < int(strokes().size())) ? strokes()[size_t(symbol)] : blank;
    for (int byte : b) {
        bool last = byte >= 192;
        if (last) byte -= LAST;
        bool is_move = byte >= 64;
        int uv = byte & 63, u = uv % 8, v = uv / 8;
        float px = ox + g * (u * c - v * s), py = oy + g * (u * s + v * c);
        if (is_move)
            mv(px, py);
        else
            dr(px, py);
        if (last) break;
    }
}

extern "C" {

void PLOT_DASHED_LINE(const float* x1, const float* y1, const float* x2, const float* y2,
                      const int32_t* kind) {
    float dx = *x2 - *x1, dy = *y2 - *y1, d = std::sqrt(dx * dx + dy * dy);
    float ux = d > 0 ? dx / d : 1, uy = d > 0 ? dy / d : 0;
    float o = *kind >= 0 ? 0.15f : 0.0f;
    float sx = *x1 + o * uy, sy = *y1 - o * ux, ex = *x2 + o * uy, ey = *y2 - o * ux;
    int k = std::abs(*kind);
    float p = k == 1 ? 0.5f : (k == 2 ? 1.0f : 0.8f);
    int n = static_cast<int>(d / p);
    move(sx, sy);
    float t = 0;
    for (int i = 0; i < n; ++i) {
        t += 0.8f * p;
        draw(sx + t * ux, sy + t * uy);
        t += 0.2f * p;
        move(sx + t * ux, sy + t * uy);
    }
    draw(ex, ey);
}

void PLOT_CIRCLE(const float* x, const float* y, const float* diameter, const int32_t* transform) {
    float cx = *x, cy = *y;
    if (*transform == 1) {
        cx = (cx - plot_transform.xoff) / plot_transform.xdiv;
        cy = (cy - plot_transform.yoff) / plot_transform.ydiv;
    }
    float r = *diameter / 2;
    for (int i = 0; i < 11; ++i) {
        float a = float(i) * 36.0f * 0.017453292f;
        px_[i] = cx + r * std::cos(a);
        py_[i] = cy + r * std::sin(a);
    }
    polyline(px_, py_, 11);
}

void PLOT_POLYLINE(float* x, float* y, const int32_t* n, const int32_t* k, const int32_t* j,
                   const int32_t* l, const float* x0, const float* dx, const float* y0,
                   const float* dy) {
    x[*n * *k] = *x0;
    x[(*n + 1) * *k] = *dx;
    y[*n * *k] = *y0;
    y[(*n + 1) * *k] = *dy;
    PLOT_LINE(x, y, n, k, j, l);
}

void PLOT_RECTANGLE(const float* x, const float* y, const float* w, const float* h,
                    const float* /*unused*/, const int32_t* transform, const int32_t* mode) {
    float cx = *x, cy = *y, hw = *w / 2, hh = *h / 2;
    switch (*mode) {
    case 0:
        break;
    case 2:
        cx -= hw, cy += hh;
        break;
    case 3:
        cx -= hw, cy -= hh;
        break;
    case 4:
        cx += hw, cy -= hh;
        break;
    default:
        cx += hw, cy += hh;
        break;
    }
    if (*transform == 1) {
        cx = (cx - plot_transform.xoff) / plot_transform.xdiv;
        cy = (cy - plot_transform.yoff) / plot_transform.ydiv;
    }
    const float sx[5] = {-1, 1, 1, -1, -1}, sy[5] = {-1, -1, 1, 1, -1};
    for (int i = 0; i < 5; ++i) {
        px_[i] = cx + sx[i] * hw;
        py_[i] = cy + sy[i] * hh;
    }
    polyline(px_, py_, 5);
}

void PLOT_HATCH(float* x, float* y, const float* angle, const float* spacing, const int32_t* n,
                float* work, const int32_t* m) {
    int32_t N = *n;
    if (N >= *m || N < 2 || !(*spacing > 0)) return;
    float a = *angle * 0.017453292f, s = std::sin(a), c = std::cos(a);
    for (int32_t i = 0; i < N; ++i) {
        work[2 * i] = x[i];
        work[2 * i + 1] = y[i];
        float xr = s * x[i] - c * y[i], yr = c * x[i] + s * y[i];
        x[i] = xr;
        y[i] = yr;
    }
    float lo = *std::min_element(x, x + N), hi = *std::max_element(x, x + N);
    float e = 0.001f * *spacing;
    float* cut = work + 2 * *m;
    // the lines counted, not stepped: a step too small for the magnitudes would never end
    double lines = std::floor((double(hi) - double(lo)) / double(*spacing) + 1e-9);
    if (!(lines >= 0) || lines > 100000) lines = 0;
    for (int64_t line = 1; line <= int64_t(lines); ++line) {
        float t = float(double(lo) + double(line) * double(*spacing));
        if (t > hi) break;
        int32_t nc = 0;
        for (int32_t i = 0; i < N; ++i) {
            int32_t a0 = i == 0 ? N - 1 : i - 1;
            float xa = x[a0] == t ? t + e : x[a0], xb = x[i] == t ? t + e : x[i];
            if (xa == xb) continue;
            if ((xa < t) == (xb < t)) continue;
            if (nc < N) cut[nc++] = y[a0] + (y[i] - y[a0]) * (t - xa) / (xb - xa);
        }
        std::sort(cut, cut + nc);
        for (int32_t k = 0; k < nc; ++k) {
            float X = s * t + c * cut[k], Y = s * cut[k] - c * t;
            if (k % 2 == 0)
                move(X, Y);
            else
                draw(X, Y);
        }
    }
    for (int32_t i = 0; i < N; ++i) {
        x[i] = work[2 * i];
        y[i] = work[2 * i + 1];
    }
}

void PLOT_AXIS(const float* x, const float* y, const char* label, const int32_t* count,
               const float* length, const float* angle, const float* first, const float* step,
               int label_len) {
    float a = *angle * 0.017453292f, c = std::cos(a), s = std::sin(a), L = *length;
    float d = *count >= 0 ? 0.253f : -0.507f, sign = *count >= 0 ? 1.0f : -1.0f;
    int32_t nch = std::min(std::abs(*count), label_len);
    int e = 0;
    float st = std::fabs(*step);
    if (st >= 99) {
        e = 1;
        while (st / std::pow(10.0f, float(e)) >= 99)
            ++e;
    } else if (st != 0 && st < 0.01f) {
        e = -1;
        while (st * std::pow(10.0f, float(-e)) < 0.01f)
            --e;
    }
    float f = std::pow(10.0f, float(-e));
    int N = static_cast<int>(L + 1);
    int nums = (N + 1) / 2;
    auto at = [&](float along, float across, float& px, float& py) {
        px = *x + along * c - across * s;
        py = *y + along * s + across * c;
    };
    for (int k = 0; k < nums; ++k) {
        float along = 2.0f * k - (k == 0 ? 0.254f : 0.508f), px, py;
        at(along, d, px, py);
        float v = (*first + 2.0f * *step * k) * f, hgt = 0.21f;
        int32_t two = 2;
        PLOT_RECORD_16(&px, &py, &hgt, &v, angle, &two);
        if (k == (N + 1) / 4) {
            float t = float(nch + (e != 0 ? 7 : 0)), lx, ly, h28 = 0.28f;
            at(0.5f * L - 0.14f * t, 0.825f * sign - 0.19f, lx, ly);
            int32_t n = nch;
            PLOT_TEXT(&lx, &ly, &h28, label, angle, &n, label_len);
            if (e != 0) {
                float sx, sy;
                at(0.5f * L - 0.14f * t + 0.28f * float(nch + 2), 0.825f * sign - 0.19f, sx, sy);
                int32_t three = 3;
                PLOT_TEXT(&sx, &sy, &h28, "*10", angle, &three, 3);
                float ex, ey, ev = float(e), h21 = 0.21f;
                at(0.5f * L - 0.14f * t + 0.28f * float(nch + 5),
                   0.825f * sign - 0.19f + 0.8f * 0.28f, ex, ey);
                int32_t m1 = -1;
                PLOT_RECORD_16(&ex, &ey, &h21, &ev, angle, &m1);
            }
        }
    }
    move(*x + L * c, *y + L * s);
    for (int i = N - 1; i >= 0; --i) {
        float px, py, tx, ty;
        at(float(i), 0, px, py);
        draw(px, py);
        at(float(i), 0.178f * sign, tx, ty);
        draw(tx, ty);
        draw(px, py);
    }
}

void Q89XX_SYMBOL(const float* x, const float* y, const float* h, const int32_t* symbol,
                  const float* angle, const int32_t* n) {
    text_family = Plot_Current_Family_Ops();
    if (text_family && text_family->symbol_pen) text_family->symbol_pen(true);
    Plot_Stroke_Symbol(*x, *y, *h, *symbol, *angle, *n, sink_move, sink_draw);
    if (text_family && text_family->symbol_pen) text_family->symbol_pen(false);
}

void Q89XX_LINE(const float* x, const float* y, const int32_t* n, const int32_t* k,
                const int32_t* /*j*/, const int32_t* /*l*/) {
    text_family = Plot_Current_Family_Ops();
    int32_t N = *n, K = *k;
    if (N < 1) return;
    float x0 = x[N * K], dx = x[(N + 1) * K], y0 = y[N * K], dy = y[(N + 1) * K];
    auto page = [&](int32_t i, float& px, float& py) {
        px = (x[i * K] - x0) / dx;
        py = (y[i * K] - y0) / dy;
    };
    float fx, fy, lx, ly;
    page(0, fx, fy);
    page(N - 1, lx, ly);
    bool back = std::max(std::fabs(fx), std::fabs(fy)) > std::max(std::fabs(lx), std::fabs(ly));
    for (int32_t t = 0; t < N; ++t) {
        int32_t i = back ? N - 1 - t : t;
        float px, py;
        page(i, px, py);
        if (t == 0)
            sink_move(px, py);
        else
            sink_draw(px, py);
    }
    if (text_family && text_family->poly_flush) text_family->poly_flush();
}

int32_t NUMBER_TO_TEXT(char* field, const float* value, const int32_t* ndec, int field_len) {
    return copy_field(field, fixed(*value, *ndec), field_len);
}

int32_t INT_TO_TEXT(char* field, const int32_t* value, int field_len) {
    return copy_field(field, std::to_string(*value), field_len);
}

} // extern "C"
