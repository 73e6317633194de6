// Palette, drawing state, primitives, buffers and saved rectangles of the pixel graphics.
#include "vemowin/gfx.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "vemowin/display.h"
#include "vemowin/gfx_internal.h"
#include "vemowin/input.h"

extern "C" {
int NPIXEL_X = 640;
int NPIXEL_Y = 480;
int BLACK_CI = 0;
int BUTTON_CI = 10;
int MENUE_CI = 11;
int MENUE_SHAD_CI = 12;
int MENUE_SUN_CI = 13;
int MENUE_LIN_CI = 14;
int YELLOW_CI = 15;
int BLUE_CI = 9;
int LGREY_CI = 7;
int MGREY_CI = 8;
int DGREY_CI = 250;
int WHITE_CI = 247;
int RED_CI = 212;
int GREEN_CI = 62;
}

namespace plat::gfx {

std::recursive_mutex& Lock() {
    static std::recursive_mutex m;
    return m;
}

namespace {

struct Buffer {
    std::vector<uint32_t> px;
};

// A text drawn on the frame buffer as the text layer keeps it: the box it takes on the screen
// (cut by the view and the frame) and whether some of it was cut off.
struct Layer_Text {
    int x0, y0, x1, y1;
    bool cut;
    std::string text;
    std::vector<std::pair<int, int>> gaps;
};

struct State {
    bool on = false;
    // Headless: the texts on the frame buffer, in the order drawn; a fill over a text takes it
    // away, a restored rectangle brings back the texts it held.
    std::vector<Layer_Text> texts;
    // Headless: the marks the view hid wholly (nothing of them drawn), with the view they were
    // drawn in; a fill over the whole view or over the mark's box takes one away.
    std::vector<Gfx_Hidden_Mark> hidden;
    std::vector<uint32_t> presented; // headless: the frame presented last
    std::array<uint32_t, N_COLORS> palette{};
    std::array<int, 10> env_index{}; // environment code -k -> palette index (k = 1..9)
    int fg = 0, bg = 0;
    int vx0 = 0, vy0 = 0, vx1 = 639, vy1 = 479;
    int op = 0;
    uint32_t line_pattern = 0xFFFFFFFFu;
    int line_phase = 0;
    std::array<uint16_t, 16> fill_rows{};
    bool fill_user = false;
    int cur = -1; // selected buffer
    Buffer screen;
    std::array<Buffer, 4> off;
    int frames = 0;
    int drawFlags = 0;
};

State& S() {
    static State s;
    return s;
}

struct SavedRect {
    int x0, y0, w, h;
    std::vector<uint32_t> px;
    std::vector<Layer_Text> texts; // the texts shown in it, wholly or in part, when it was saved
};
std::map<int, SavedRect>& Saved() {
    static std::map<int, SavedRect> m;
    return m;
}
int next_handle = 1;
SavedRect clipboard{0, 0, 0, 0, {}, {}};

uint32_t Pack(int r, int g, int b) {
    return (uint32_t(std::clamp(r, 0, 255)) << 16) | (uint32_t(std::clamp(g, 0, 255)) << 8) |
           uint32_t(std::clamp(b, 0, 255));
}

void Default_Palette(State& s) {
    // 0..15: the sixteen classic colours; 16..24 the environment colours; 32..247 a 6x6x6 cube;
    // 248..255 greys. The window graphics overwrite what they need.
    static const uint32_t base[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                      0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0xB18B5F, 0x94744F,
                                      0x614C34, 0xE5AF71, 0x2E2418, 0xE6E600};
    for (int i = 0; i < 16; ++i)
        s.palette[i] = base[i];
    for (int i = 16; i < 32; ++i)
        s.palette[i] = 0;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                s.palette[32 + r * 36 + g * 6 + b] = Pack(r * 51, g * 51, b * 51);
    for (int i = 0; i < 8; ++i) {
        int v = 32 + i * 28;
        s.palette[248 + i] = Pack(v, v, v);
    }
    // -1 panel, -2 light, -3 dark, -4 lines, -5 button follow the display keys; -6 screen,
    // -7 text, -8 white, -9 field have entries of their own.
    s.env_index = {0, 11, 13, 12, 14, 10, 16, 18, 19, 20};
    s.palette[16] = 0x2C4A6E;
    s.palette[17] = 0x000000;
    s.palette[18] = 0x000000;
    s.palette[19] = 0xFFFFFF;
    s.palette[20] = 0xFFFBF0;
}

struct PaletteInit {
    PaletteInit() { Default_Palette(S()); }
} palette_init;

} // namespace

uint32_t* Target() {
    State& s = S();
    Buffer& b = s.cur < 0 ? s.screen : s.off[s.cur];
    if (b.px.size() != size_t(NPIXEL_X) * NPIXEL_Y) b.px.assign(size_t(NPIXEL_X) * NPIXEL_Y, 0);
    return b.px.data();
}

bool Active() {
    return S().on;
}

uint32_t Rgb(int colour) {
    State& s = S();
    if (colour & PX_RGB_FLAG && colour > 0) {
        uint32_t c = uint32_t(colour);
        return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
    if (colour < 0) {
        int k = -colour;
        if (k > 9) return 0;
        return s.palette[s.env_index[k]];
    }
    return s.palette[colour % N_COLORS];
}

bool Keeps_Text_Layer() {
    return S().cur < 0 && !Display_Is_Window();
}

bool Touches(const Layer_Text& t, int x0, int y0, int x1, int y1) {
    return t.x0 <= x1 && t.x1 >= x0 && t.y0 <= y1 && t.y1 >= y0;
}

// The texts of the layer under the rectangle go: drawn over, wholly or in part, they are no
// text the frame shows any more.
void Cover_Texts(int x0, int y0, int x1, int y1) {
    auto& v = S().texts;
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](const Layer_Text& t) { return Touches(t, x0, y0, x1, y1); }),
            v.end());
    auto& h = S().hidden;
    h.erase(std::remove_if(h.begin(), h.end(),
                           [&](const Gfx_Hidden_Mark& m) {
                               const bool view = m.vx0 >= x0 && m.vx1 <= x1 && m.vy0 >= y0 && m.vy1 <= y1;
                               const bool box = m.x0 <= x1 && m.x1 >= x0 && m.y0 <= y1 && m.y1 >= y0;
                               return view || box;
                           }),
            h.end());
}

void Ink::Add(int x, int y) {
    const State& s = S();
    if (x < s.vx0 || x > s.vx1 || y < s.vy0 || y > s.vy1 || x < 0 || y < 0 || x >= NPIXEL_X ||
        y >= NPIXEL_Y) {
        cut = true;
        return;
    }
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
}

void Note_Text(const Ink& ink, const char* text, size_t n) {
    State& s = S();
    if (!Keeps_Text_Layer() || s.op == 3 || n == 0 || ink.x0 > ink.x1) return;
    Layer_Text t{ink.x0, ink.y0, ink.x1, ink.y1, ink.cut, std::string(text, n), ink.gaps};
    // The same text drawn again at its place is one text.
    auto& v = s.texts;
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](const Layer_Text& u) {
                               return u.text == t.text && u.x0 == t.x0 && u.y0 == t.y0 &&
                                      u.x1 == t.x1 && u.y1 == t.y1;
                           }),
            v.end());
    if (v.size() >= 8192) v.erase(v.begin(), v.begin() + 1024);
    v.push_back(std::move(t));
}

// Writes one pixel in the current colour and raster operation, inside the view.
void Put(uint32_t* t, int x, int y, uint32_t rgb) {
    State& s = S();
    if (x < s.vx0 || x > s.vx1 || y < s.vy0 || y > s.vy1) return;
    uint32_t& p = t[size_t(y) * NPIXEL_X + x];
    if (s.op == 3)
        p ^= rgb;
    else
        p = rgb;
}

// Fill pattern test at a screen pixel.
bool Fill_Bit(int x, int y) {
    State& s = S();
    if (!s.fill_user) return true;
    return (s.fill_rows[y & 15] >> (15 - (x & 15))) & 1;
}

// Coverage mask over a bounding box: each covered pixel is painted once, so exclusive-or
// drawing of shapes whose parts overlap (polygon edges, brush steps) stays reversible.
struct Coverage {
    int x0, y0, w, h;
    // The bits live in a buffer kept from call to call (the drawing calls hold the lock and a
    // coverage does not nest in another; one that would gets its own): a net drawn element by
    // element paints hundreds of thousands of small polygons.
    uint8_t* bits = nullptr;
    std::vector<uint8_t> own;
    bool pooled = false;
    static std::vector<uint8_t>& Pool() {
        static std::vector<uint8_t> p;
        return p;
    }
    static bool& Pool_Busy() {
        static bool busy = false;
        return busy;
    }
    Coverage(int ax0, int ay0, int ax1, int ay1) {
        State& s = S();
        x0 = std::max(ax0, s.vx0);
        y0 = std::max(ay0, s.vy0);
        int x1 = std::min(ax1, s.vx1), y1 = std::min(ay1, s.vy1);
        w = x1 - x0 + 1;
        h = y1 - y0 + 1;
        if (w < 0 || h < 0 || x1 < x0 || y1 < y0) w = h = 0;
        const size_t n = size_t(w) * size_t(h);
        if (!Pool_Busy()) {
            pooled = Pool_Busy() = true;
            std::vector<uint8_t>& p = Pool();
            if (p.size() < n) p.resize(n);
            bits = p.data();
            if (n) std::memset(bits, 0, n);
        } else {
            own.assign(n, 0);
            bits = own.data();
        }
    }
    ~Coverage() {
        if (pooled) Pool_Busy() = false;
    }
    Coverage(const Coverage&) = delete;
    Coverage& operator=(const Coverage&) = delete;
    void Set(int x, int y) {
        x -= x0;
        y -= y0;
        if (x >= 0 && y >= 0 && x < w && y < h) bits[size_t(y) * w + x] = 1;
    }
    void Span(int y, int xa, int xb) {
        if (y < y0 || y >= y0 + h) return;
        xa = std::max(xa, x0);
        xb = std::min(xb, x0 + w - 1);
        for (int x = xa; x <= xb; ++x)
            bits[size_t(y - y0) * w + x - x0] = 1;
    }
    void Paint(bool patterned) {
        uint32_t* t = Target();
        uint32_t rgb = Rgb(S().fg);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (bits[size_t(y) * w + x] && (!patterned || Fill_Bit(x0 + x, y0 + y)))
                    Put(t, x0 + x, y0 + y, rgb);
    }
};

// Cuts a segment with an end point far outside the screen to the screen grown by a margin,
// so that a wild coordinate neither overflows nor walks billions of pixels; false when
// nothing of it is left. Segments near the screen are left exactly as given.
bool Clip_Far(int& x1, int& y1, int& x2, int& y2) {
    const int64_t far = 16384;
    auto near = [&](int v) { return v > -far && v < far; };
    if (near(x1) && near(y1) && near(x2) && near(y2)) return true;
    const double lo_x = -64, lo_y = -64, hi_x = NPIXEL_X + 64, hi_y = NPIXEL_Y + 64;
    double ax = x1, ay = y1, dx = double(x2) - ax, dy = double(y2) - ay;
    double t0 = 0, t1 = 1;
    auto cut = [&](double p, double q) {
        if (p == 0) return q >= 0;
        double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            if (r > t0) t0 = r;
        } else {
            if (r < t0) return false;
            if (r < t1) t1 = r;
        }
        return true;
    };
    if (!cut(-dx, ax - lo_x) || !cut(dx, hi_x - ax) || !cut(-dy, ay - lo_y) || !cut(dy, hi_y - ay))
        return false;
    x1 = int(std::lround(ax + t0 * dx));
    y1 = int(std::lround(ay + t0 * dy));
    x2 = int(std::lround(ax + t1 * dx));
    y2 = int(std::lround(ay + t1 * dy));
    return true;
}

template <class F> void Bresenham(int x1, int y1, int x2, int y2, F f) {
    if (!Clip_Far(x1, y1, x2, y2)) return;
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        f(x1, y1);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

bool Pattern_Step() {
    State& s = S();
    bool on = (s.line_pattern >> (31 - s.line_phase)) & 1;
    s.line_phase = (s.line_phase + 1) & 31;
    return on;
}

// The frame buffer follows a change of the frame size before it is handed on.
void Fit_Screen(State& s) {
    const size_t size = size_t(NPIXEL_X) * NPIXEL_Y;
    if (s.screen.px.size() != size) s.screen.px.assign(size, 0), s.texts.clear(), s.hidden.clear();
}

void Frame_Presented() {
    State& s = S();
    Fit_Screen(s);
    ++s.frames;
    Display_Present(s.screen.px.data(), NPIXEL_X, NPIXEL_Y);
    // Headless, a script's line may wait longer while the pictures change (without a script
    // nobody waits: the frame is not compared).
    bool changed = false;
    if (!Display_Is_Window() && Input_Scripted() && s.presented != s.screen.px) {
        s.presented = s.screen.px;
        changed = true;
    }
    Input_Frame_Presented(s.frames, changed);
}

void Start() {
    State& s = S();
    s.screen.px.assign(size_t(NPIXEL_X) * NPIXEL_Y, 0);
    s.texts.clear();
    s.hidden.clear();
    for (auto& b : s.off)
        b.px.clear();
    s.cur = -1;
    s.fg = 0;
    s.bg = 0;
    s.vx0 = s.vy0 = 0;
    s.vx1 = NPIXEL_X - 1;
    s.vy1 = NPIXEL_Y - 1;
    s.op = 0;
    s.line_pattern = 0xFFFFFFFFu;
    s.line_phase = 0;
    s.fill_user = false;
    s.frames = 0;
    Saved().clear();
    clipboard = SavedRect{0, 0, 0, 0, {}, {}};
    s.on = true;
}

void Stop() {
    State& s = S();
    if (!s.on) return;
    Fit_Screen(s);
    Display_Close(s.screen.px.data(), NPIXEL_X, NPIXEL_Y);
    s.on = false;
}

} // namespace plat::gfx

using namespace plat::gfx;
using Guard = std::lock_guard<std::recursive_mutex>;

extern "C" {

int Grafik_Mode_On(void) {
    return S().on ? 1 : 0;
}
int Grafik_Mode_Active(void) {
    return Grafik_Mode_On();
}

void pxSCR(int index, int red, int green, int blue) {
    Guard g(Lock());
    if (index < 0 || index >= N_COLORS) return;
    S().palette[index] = Pack(red, green, blue);
}

void pxQCR(int colour, int* red, int* green, int* blue) {
    Guard g(Lock());
    uint32_t c = Rgb(colour);
    if (red) *red = int(c >> 16) & 0xFF;
    if (green) *green = int(c >> 8) & 0xFF;
    if (blue) *blue = int(c) & 0xFF;
}

int Nearest_Color_Index(int red, int green, int blue) {
    Guard g(Lock());
    int best = 0;
    long bestd = -1;
    for (int i = 0; i < N_COLORS; ++i) {
        uint32_t c = S().palette[i];
        long dr = long(c >> 16 & 0xFF) - red, dg = long(c >> 8 & 0xFF) - green,
             db = long(c & 0xFF) - blue;
        long d = dr * dr + dg * dg + db * db;
        if (bestd < 0 || d < bestd) {
            bestd = d;
            best = i;
        }
    }
    return best;
}

int Nearest_RGB_Color(int red, int green, int blue) {
    uint32_t c = Pack(red, green, blue); // 0xRRGGBB
    uint32_t bgr = ((c & 0xFF) << 16) | (c & 0xFF00) | (c >> 16);
    return int(PX_RGB_FLAG | bgr);
}

int GetQRNColor(int code) {
    Guard g(Lock());
    if (code >= 0) return code % N_COLORS;
    if (code < -9) return 0;
    return S().env_index[-code];
}

void Set_QRN_Color_Index(int code, int index) {
    Guard g(Lock());
    if (code < -9 || code > -1 || index < 0 || index >= N_COLORS) return;
    S().env_index[-code] = index;
}

void pxFgc(int colour) {
    Guard g(Lock());
    S().fg = colour;
}
int pxQFgc(void) {
    Guard g(Lock());
    return S().fg;
}
void pxBgc(int colour) {
    Guard g(Lock());
    S().bg = colour;
}

void pxView(int x0, int y0, int x1, int y1) {
    Guard g(Lock());
    State& s = S();
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    s.vx0 = std::clamp(x0, 0, NPIXEL_X - 1);
    s.vy0 = std::clamp(y0, 0, NPIXEL_Y - 1);
    s.vx1 = std::clamp(x1, 0, NPIXEL_X - 1);
    s.vy1 = std::clamp(y1, 0, NPIXEL_Y - 1);
    // A view entirely outside the screen clips everything away.
    if (x1 < 0 || y1 < 0 || x0 >= NPIXEL_X || y0 >= NPIXEL_Y) {
        s.vx0 = s.vy0 = 1;
        s.vx1 = s.vy1 = 0;
    }
}

void pxQVwp(int* x0, int* y0, int* x1, int* y1) {
    Guard g(Lock());
    State& s = S();
    if (x0) *x0 = s.vx0;
    if (y0) *y0 = s.vy0;
    if (x1) *x1 = s.vx1;
    if (y1) *y1 = s.vy1;
}

void pxSBop(int op) {
    Guard g(Lock());
    S().op = op == 3 ? 3 : 0;
}

void pxSLn(int style) {
    Guard g(Lock());
    static const uint32_t styles[5] = {0xFFFFFFFFu, 0xFFF0FFF0u, 0xCCCCCCCCu, 0xFFC3FFC3u,
                                       0xFFFFFF00u};
    S().line_pattern = styles[style >= 0 && style < 5 ? style : 0];
    S().line_phase = 0;
}

void pxSULn(uint32_t pattern) {
    Guard g(Lock());
    S().line_pattern = pattern;
    S().line_phase = 0;
}

void pxSUFA(const int32_t rows[16]) {
    Guard g(Lock());
    if (!rows) return;
    for (int i = 0; i < 16; ++i)
        S().fill_rows[i] = uint16_t(rows[i] & 0xFFFF);
    S().fill_user = true;
}

void pxSFA(int mode) {
    Guard g(Lock());
    // Mode 0 returns to solid fills; any other mode keeps the user pattern set by pxSUFA.
    if (mode == 0) S().fill_user = false;
}

void pxSFAPattern(int pattern) {
    Guard g(Lock());
    if (pattern != 1 && pattern != 24 && pattern != 26) {
        S().fill_user = false;
        return;
    }
    for (int i = 0; i < 16; ++i)
        S().fill_rows[size_t(i)] =
            pattern == 1    ? uint16_t(0x8080u >> (7 - i % 8))
            : pattern == 26 ? uint16_t((0x8080u >> (7 - i % 8)) | (0x8080u >> (i % 8)))
                            : uint16_t(i % 4 == 0 ? 0x8888u : 0u);
    S().fill_user = true;
}

void pxDot(int x, int y) {
    Guard g(Lock());
    if (!Active()) return;
    Put(Target(), x, y, Rgb(S().fg));
}

void pxLine(int x1, int y1, int x2, int y2) {
    Guard g(Lock());
    if (!Active()) return;
    uint32_t* t = Target();
    uint32_t rgb = Rgb(S().fg);
    Bresenham(x1, y1, x2, y2, [&](int x, int y) {
        if (Pattern_Step()) Put(t, x, y, rgb);
    });
}

void pxArc(int rx, int ry, int cx, int cy, int x1, int y1, int x2, int y2, int flag) {
    Guard g(Lock());
    if (!Active() || rx < 0 || ry < 0) return;
    // Angles against the clock as seen, so with y pointing up.
    double a0 = std::atan2(double(cy - y1), double(x1 - cx));
    double a1 = std::atan2(double(cy - y2), double(x2 - cx));
    double sweep = flag == 0 ? a1 - a0 : a0 - a1;
    // Into (0, 2 pi]: equal ends sweep the full circle.
    if (sweep <= 0) sweep = std::fmod(sweep, 2 * M_PI) + 2 * M_PI;
    double dir = flag == 0 ? 1 : -1;
    // Chords short enough that their end pixels touch.
    int steps = std::max(4, int(std::ceil(sweep * std::max(rx, ry))));
    uint32_t* t = Target();
    uint32_t rgb = Rgb(S().fg);
    std::set<std::pair<int, int>> drawn;
    int px = 0, py = 0;
    for (int i = 0; i <= steps; ++i) {
        double a = a0 + dir * sweep * i / steps;
        int x = int(std::lround(cx + rx * std::cos(a)));
        int y = int(std::lround(cy - ry * std::sin(a)));
        if (i == 0) {
            px = x, py = y;
            continue;
        }
        Bresenham(px, py, x, y, [&](int bx, int by) {
            if (drawn.insert({bx, by}).second && Pattern_Step()) Put(t, bx, by, rgb);
        });
        px = x, py = y;
    }
}

void pxArc3(int x1, int y1, int x2, int y2, int x3, int y3) {
    // Centre of the circle through the three points (twice the signed area in d).
    const double ax = x1, ay = y1, bx = x2, by = y2, cx = x3, cy = y3;
    const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    if (std::fabs(d) < 1e-9) {
        pxLine(x1, y1, x3, y3);
        return;
    }
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const double ux = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
    const double uy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
    const double r = std::hypot(ax - ux, ay - uy);
    // Angles against the clock as seen (y up): the middle point lies on the counter-clockwise
    // sweep from the first to the last point, or else on the clockwise one.
    auto angle = [&](double x, double y) { return std::atan2(uy - y, x - ux); };
    auto ccw = [](double from, double to) {
        double s = std::fmod(to - from, 2 * M_PI);
        if (s < 0) s += 2 * M_PI;
        if (s >= 2 * M_PI) s -= 2 * M_PI; // a tiny negative s rounds up to a full turn
        return s;
    };
    const double a1 = angle(ax, ay), am = angle(bx, by), a3 = angle(cx, cy);
    const int flag = ccw(a1, am) < ccw(a1, a3) ? 0 : 1;
    const int R = int(std::lround(r));
    pxArc(R, R, int(std::lround(ux)), int(std::lround(uy)), x1, y1, x3, y3, flag);
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
    Guard g(Lock());
    if (!Active()) return;
    if (width <= 1) {
        pxLine(x1, y1, x2, y2);
        return;
    }
    width = std::min(width, 64);
    if (!Clip_Far(x1, y1, x2, y2)) return;
    int lo = -(width - 1) / 2, hi = width / 2;
    Coverage c(std::min(x1, x2) + lo, std::min(y1, y2) + lo, std::max(x1, x2) + hi,
               std::max(y1, y2) + hi);
    Bresenham(x1, y1, x2, y2, [&](int x, int y) {
        if (!Pattern_Step()) return;
        for (int dy = lo; dy <= hi; ++dy)
            c.Span(y + dy, x + lo, x + hi);
    });
    c.Paint(false);
}

void pxTkLnOF(int x1, int y1, int x2, int y2, int width, int outline, int fill) {
    const int keep = pxQFgc();
    if (width < 1) width = 1;
    pxFgc(outline);
    pxTkLn(x1, y1, x2, y2, width + 2);
    pxFgc(fill);
    pxTkLn(x1, y1, x2, y2, width);
    pxFgc(keep);
}

void pxRect(int x1, int y1, int x2, int y2) {
    Guard g(Lock());
    if (!Active()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    State& s = S();
    uint32_t* t = Target();
    uint32_t rgb = Rgb(s.fg);
    int xa = std::max(x1, s.vx0), xb = std::min(x2, s.vx1);
    int ya = std::max(y1, s.vy0), yb = std::min(y2, s.vy1);
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x)
            if (Fill_Bit(x, y)) Put(t, x, y, rgb);
    if (Keeps_Text_Layer() && s.op != 3) Cover_Texts(xa, ya, xb, yb);
}

// A span is the one-row rectangle: the same fill colour, pattern and clipping.
void pxScan(int y, int x1, int x2) { pxRect(x1, y, x2, y); }

void pxFill(int n, const int* xy) {
    Guard g(Lock());
    if (!Active() || n <= 0 || !xy) return;
    int minx = xy[0], maxx = xy[0], miny = xy[1], maxy = xy[1];
    for (int i = 1; i < n; ++i) {
        minx = std::min(minx, xy[2 * i]);
        maxx = std::max(maxx, xy[2 * i]);
        miny = std::min(miny, xy[2 * i + 1]);
        maxy = std::max(maxy, xy[2 * i + 1]);
    }
    Coverage c(minx, miny, maxx, maxy);
    if (c.w == 0) return;
    // Interior: even-odd rule at the pixel centres of each row (the crossings in a buffer kept
    // from call to call, under the lock).
    static std::vector<double> xs;
    for (int y = c.y0; y < c.y0 + c.h; ++y) {
        xs.clear();
        double yc = y;
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            double ya = xy[2 * i + 1], yb = xy[2 * j + 1];
            double xa = xy[2 * i], xb = xy[2 * j];
            if ((ya <= yc && yb > yc) || (yb <= yc && ya > yc))
                xs.push_back(xa + (yc - ya) * (xb - xa) / (yb - ya));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            double fa = std::clamp(std::ceil(xs[k] - 1e-9), -1e9, 1e9);
            double fb = std::clamp(std::floor(xs[k + 1] + 1e-9), -1e9, 1e9);
            int xa = int(fa), xb = int(fb);
            c.Span(y, xa, xb);
        }
    }
    // Edges belong to the polygon.
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        Bresenham(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1],
                  [&](int x, int y) { c.Set(x, y); });
    }
    c.Paint(true);
}

void pxCls(void) {
    Guard g(Lock());
    if (!Active()) return;
    State& s = S();
    int keep = s.fg;
    bool pat = s.fill_user;
    s.fg = s.bg;
    s.fill_user = false;
    pxRect(s.vx0, s.vy0, s.vx1, s.vy1);
    s.fg = keep;
    s.fill_user = pat;
}

void pxMask(int x0, int y0, int x1, int y1, const unsigned char* bits, int bytes_per_row) {
    Guard g(Lock());
    if (!Active() || !bits || bytes_per_row <= 0) return;
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    State& s = S();
    // Only the rows and columns inside the view are visited (64-bit, so that no corner
    // overflows).
    int64_t w = std::min<int64_t>(int64_t(x1) - x0 + 1, int64_t(bytes_per_row) * 8);
    int64_t r0 = std::max<int64_t>(0, int64_t(s.vy0) - y0);
    int64_t r1 = std::min<int64_t>(int64_t(y1) - y0, int64_t(s.vy1) - y0);
    int64_t c0 = std::max<int64_t>(0, int64_t(s.vx0) - x0);
    int64_t c1 = std::min<int64_t>(w - 1, int64_t(s.vx1) - x0);
    uint32_t* t = Target();
    uint32_t rgb = Rgb(s.fg);
    for (int64_t r = r0; r <= r1; ++r) {
        const unsigned char* row = bits + size_t(r) * bytes_per_row;
        for (int64_t c = c0; c <= c1; ++c)
            if ((row[c >> 3] >> (7 - (c & 7))) & 1) Put(t, int(x0 + c), int(y0 + r), rgb);
    }
}

void Draw_Color_Mask(int x, int y, const ColorMask* mask) {
    Guard g(Lock());
    if (!mask || !mask->planes || !mask->colours || mask->width <= 0 || mask->height <= 0) return;
    int x0 = x - mask->hotX, y0 = y - mask->hotY;
    for (int i = 0; i < mask->colourCount; ++i) {
        pxFgc(mask->colours[i]);
        pxMask(x0, y0, x0 + mask->width - 1, y0 + mask->height - 1, mask->planes[i],
               mask->bytesPerRow);
    }
}

int pxBuff(int n) {
    Guard g(Lock());
    State& s = S();
    int prev = s.cur;
    if (n >= -1 && n < int(s.off.size())) s.cur = n;
    return prev;
}

int pxGetFlags(void) {
    Guard g(Lock());
    return S().drawFlags;
}

void pxSetFlags(int flags) {
    Guard g(Lock());
    S().drawFlags = flags;
}

int pxDrawMode(int mode) {
    Guard g(Lock());
    const int previous = S().drawFlags;
    S().drawFlags = mode;
    return previous;
}

void pxFlsh(void) {
    Guard g(Lock());
    if (!Active()) return;
    Frame_Presented();
}

int Save_Screen_Rectangle(int x0, int y0, int x1, int y1) {
    Guard g(Lock());
    if (!Active()) return 0;
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, NPIXEL_X - 1);
    y1 = std::min(y1, NPIXEL_Y - 1);
    if (x1 < x0 || y1 < y0) return 0;
    SavedRect r{x0, y0, x1 - x0 + 1, y1 - y0 + 1, {}, {}};
    const uint32_t* t = Target();
    r.px.resize(size_t(r.w) * r.h);
    for (int y = 0; y < r.h; ++y)
        std::memcpy(&r.px[size_t(y) * r.w], &t[size_t(y0 + y) * NPIXEL_X + x0],
                    sizeof(uint32_t) * r.w);
    if (Keeps_Text_Layer())
        for (const Layer_Text& t : S().texts)
            if (Touches(t, x0, y0, x1, y1)) r.texts.push_back(t);
    int h = next_handle++;
    Saved()[h] = std::move(r);
    return h;
}

static void Put_Back(const SavedRect& r, int x0, int y0, int x1, int y1) {
    uint32_t* t = Target();
    for (int y = 0; y < r.h; ++y) {
        int64_t sy = int64_t(y0) + y;
        if (sy < 0 || sy >= NPIXEL_Y || sy > y1) continue;
        for (int x = 0; x < r.w; ++x) {
            int64_t sx = int64_t(x0) + x;
            if (sx < 0 || sx >= NPIXEL_X || sx > x1) continue;
            t[size_t(sy) * NPIXEL_X + sx] = r.px[size_t(y) * r.w + x];
        }
    }
}

int Restore_Screen_Rectangle(int handle) {
    Guard g(Lock());
    auto it = Saved().find(handle);
    if (it == Saved().end()) return 0;
    if (Active()) {
        const SavedRect& r = it->second;
        Put_Back(r, r.x0, r.y0, NPIXEL_X, NPIXEL_Y);
        if (Keeps_Text_Layer()) {
            Cover_Texts(r.x0, r.y0, r.x0 + r.w - 1, r.y0 + r.h - 1);
            for (const Layer_Text& t : r.texts) S().texts.push_back(t);
        }
    }
    Saved().erase(it);
    return 1;
}

void Free_Screen_Rectangle(int handle) {
    Guard g(Lock());
    Saved().erase(handle);
}

int Copy_Screen_Rectangle(int x0, int y0, int x1, int y1) {
    Guard g(Lock());
    int h = Save_Screen_Rectangle(x0, y0, x1, y1);
    if (h == 0) return -1;
    clipboard = std::move(Saved()[h]);
    Saved().erase(h);
    return 0;
}

int Paste_Screen_Rectangle(int x0, int y0, int x1, int y1) {
    Guard g(Lock());
    if (!Active() || clipboard.px.empty()) return -1;
    Put_Back(clipboard, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
    return 0;
}

} // extern "C"

namespace plat {

uint32_t Gfx_Pixel(int x, int y) {
    Guard g(Lock());
    State& s = S();
    if (x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y) return 0;
    if (s.screen.px.size() != size_t(NPIXEL_X) * NPIXEL_Y) return 0;
    return s.screen.px[size_t(y) * NPIXEL_X + x] & 0xFFFFFF;
}

bool Gfx_Write_Png(const std::string& path) {
    Guard g(Lock());
    State& s = S();
    if (s.screen.px.size() != size_t(NPIXEL_X) * NPIXEL_Y) return false;
    return Write_Png(path, s.screen.px.data(), NPIXEL_X, NPIXEL_Y);
}

void Gfx_Note_Mark(int x0, int y0, int x1, int y1, const char* name) {
    Guard g(Lock());
    if (!Active() || !name) return;
    // What the view and the frame let show of its box.
    const State& s = S();
    Ink ink;
    ink.x0 = std::max({x0, s.vx0, 0}), ink.y0 = std::max({y0, s.vy0, 0});
    ink.x1 = std::min({x1, s.vx1, NPIXEL_X - 1}), ink.y1 = std::min({y1, s.vy1, NPIXEL_Y - 1});
    if (ink.x0 > ink.x1 || ink.y0 > ink.y1) {
        // Nothing of it shows: kept apart, so that a layout check finds the mark hidden.
        if (!Keeps_Text_Layer() || s.op == 3) return;
        auto& h = S().hidden;
        const Gfx_Hidden_Mark m{x0, y0, x1, y1, s.vx0, s.vy0, s.vx1, s.vy1, name};
        h.erase(std::remove_if(h.begin(), h.end(),
                               [&](const Gfx_Hidden_Mark& o) {
                                   return o.text == m.text && o.x0 == m.x0 && o.y0 == m.y0;
                               }),
                h.end());
        if (h.size() >= 4096) h.erase(h.begin(), h.begin() + 512);
        h.push_back(m);
        return;
    }
    ink.cut = ink.x0 != x0 || ink.y0 != y0 || ink.x1 != x1 || ink.y1 != y1;
    Note_Text(ink, name, std::strlen(name));
}

std::vector<Gfx_Text> Gfx_Shown_Texts() {
    Guard g(Lock());
    std::vector<Gfx_Text> out;
    for (const Layer_Text& t : S().texts) out.push_back({t.x0, t.y0, t.x1, t.y1, t.cut, t.text, t.gaps});
    return out;
}

bool Gfx_In_Gap(const Gfx_Text& line, const Gfx_Text& index) {
    for (const auto& [g0, g1] : line.gaps)
        if (index.x0 >= g0 && index.x1 <= g1) return true;
    return false;
}

std::vector<Gfx_Hidden_Mark> Gfx_Hidden_Marks() {
    Guard g(Lock());
    return S().hidden;
}

bool Gfx_Same_Shown_Text(const Gfx_Text& a, const Gfx_Text& b) {
    return a.text == b.text && std::abs(a.x0 - b.x0) <= 2 && std::abs(a.y0 - b.y0) <= 2;
}

std::vector<std::string> Gfx_Overprinted_Texts() {
    const std::vector<Gfx_Text> v = Gfx_Shown_Texts();
    std::vector<std::string> out;
    for (size_t a = 0; a < v.size(); ++a)
        for (size_t b = a + 1; b < v.size(); ++b) {
            const Gfx_Text &p = v[a], &q = v[b];
            if (p.x0 > q.x1 || q.x0 > p.x1 || p.y0 > q.y1 || q.y0 > p.y1) continue;
            if (Gfx_Same_Shown_Text(p, q) || Gfx_In_Gap(p, q) || Gfx_In_Gap(q, p)) continue;
            out.push_back("\"" + Gfx_Text_Utf8(q.text.c_str()) + Gfx_Text_Utf8("\" \x81" "ber \"") +
                          Gfx_Text_Utf8(p.text.c_str()) + "\"");
        }
    return out;
}

int Gfx_Frame_Count() {
    return S().frames;
}

uint32_t Gfx_Rgb(int colour) {
    Guard g(Lock());
    return Rgb(colour);
}

} // namespace plat

namespace plat {
void Gfx_Lock_Pixels() {
    gfx::Lock().lock();
}
void Gfx_Unlock_Pixels() {
    gfx::Lock().unlock();
}
} // namespace plat
