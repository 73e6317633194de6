// System drawings of the progress window and the plot window of the system plots.
#include "xgrsys.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "netcom.h"
#include "netgen.h"
#include "netinp.h"
#include "netplb.h"
#include "xgraf.h"

// Extent of the projected system, filled by SYSTEM_PLOTS and read by set_plot_range and
// Uv_Bar_Halfwidth. It is in projected coordinates, so it has to be computed again when the view
// or the geometry changes.
Uv_Plot_Window uv_plot_window;
// Scale and offset applied by DRAW_POLYLINE_SCALED in mode 0 only; the window drawings here pass
// mode 1 and bypass it.
Uv_Print_Map uv_print_map;

namespace {

// Number of the window whose outline picture was last saved, or -1 when there is none to restore.
int saved_window = -1;

// Largest polygon the window graphics take from these drawings.
constexpr int32_t kMaxPolygon = 494;
// Largest vertex count of a region record that is believed (the input allows 1000 points).
constexpr int32_t kMaxRegionPoints = 1000;

bool have_chain(int p) {
    return Uv_Have_Chain(p);
}

// Chain entry i (from 0) of position p: its number and global coordinates.
int32_t chain_n(int p, int32_t i) {
    return Uv_Chain_N(p, i);
}
void chain_xyz(int p, int32_t i, float* g) {
    Uv_Chain_XYZ(p, i, g);
}

// The point is copied because XPROJ takes its coordinates through non-const pointers, and the
// caller's values must stay unchanged.
void project(const float* g, float* u, float* v) {
    float p[3] = {g[0], g[1], g[2]};
    int mode = 1;
    XPROJ(&p[0], &p[1], &p[2], u, v, &mode);
}

// Global coordinates of input point number n; false when the number is not in the point list.
bool point_of_number(int32_t n, float* g) {
    int32_t i = Uv_Point_Index(n);
    if (i < 0 || i >= net.np) return false;
    Uv_Point(i, g);
    return true;
}

// Number stored as a real in an integer place.
int32_t real_number(float v) {
    // The 0.1 absorbs rounding before the fraction is cut off: 16.99999 becomes 17 and not 16.
    // This suits non-negative numbers only, as -2.0 would give -1.
    return static_cast<int32_t>(v + 0.1f);
}

// Plot range of the window := the plot window of the system plots; an empty window (nothing to
// draw yet) becomes the unit square so that the scale stays finite.
void set_plot_range(int window) {
    const Uv_Plot_Window& w = uv_plot_window;
    PlotFrame& f = XPLOT_FRAME;
    if (w.x0 <= w.x1 && w.y0 <= w.y1) {
        f.xmin = w.x0;
        f.xmax = w.x1;
        f.ymin = w.y0;
        f.ymax = w.y1;
    } else {
        f.xmin = f.ymin = 0.0f;
        f.xmax = f.ymax = 1.0f;
    }
    XSCALE(&window);
}

// XTRANS works with the current scale, so set_plot_range must have run for this window before any
// line, symbol or bar is drawn.
void line(int window, int colour, float u1, float v1, float u2, float v2) {
    int x1, y1, x2, y2;
    XTRANS(&u1, &v1, &x1, &y1);
    XTRANS(&u2, &v2, &x2, &y2);
    XLINE(&window, &colour, &x1, &y1, &x2, &y2);
}

void symbol(int window, int colour, int sym, const float* g) {
    float u, v;
    project(g, &u, &v);
    int x, y;
    XTRANS(&u, &v, &x, &y);
    XSYMB(&window, &colour, &sym, &x, &y);
}

// Bar between two global points, projected.
void bar(int window, int colour, const float* a, const float* b, float h) {
    // Only two entries are filled, but five are needed because DRAW_THICK_LINE uses the arrays as
    // room for the closed corner polygon.
    float x[5], y[5];
    project(a, &x[0], &y[0]);
    project(b, &x[1], &y[1]);
    int32_t w = window, c = colour, one = 1;
    DRAW_THICK_LINE(&w, &c, x, y, &h, &one);
}

} // namespace

float Uv_Bar_Halfwidth() {
    const Uv_Plot_Window& w = uv_plot_window;
    float sum = (w.x1 - w.x0) + (w.y1 - w.y0);
    // The half-width grows with the plot extent up to 0.05, the value 0.003 * sum reaches at
    // 16.666666. An extent of 6 by 4 gives 0.03, one of 20 by 10 gives 0.05.
    return sum <= 16.666666f ? 0.003f * sum : 0.05f;
}

// Shifts both ends by h at right angles to the bar and repeats the first corner to close the
// polygon. From (0,0) to (2,0) with h = 0.1 the corners are (0,-0.1), (2,-0.1), (2,0.1), (0,0.1).
// A bar of zero length counts as horizontal, which avoids dividing by zero.
void Uv_Bar_Corners(const float* x, const float* y, float h, float* cx, float* cy) {
    float dx = x[1] - x[0], dy = y[1] - y[0];
    float len = std::sqrt(dx * dx + dy * dy);
    float c = 1.0f, s = 0.0f;
    if (len > 0.0f) {
        c = dx / len;
        s = dy / len;
    }
    cx[0] = x[0] + s * h, cy[0] = y[0] - c * h;
    cx[1] = x[1] + s * h, cy[1] = y[1] - c * h;
    cx[2] = x[1] - s * h, cy[2] = y[1] + c * h;
    cx[3] = x[0] - s * h, cy[3] = y[0] + c * h;
    cx[4] = cx[0], cy[4] = cy[0];
}

int Uv_Saved_Outline_Window() {
    return saved_window;
}

void Uv_Forget_Outline() {
    saved_window = -1;
}

extern "C" {

// Collects the extent in a local window and publishes it only at the end, so uv_plot_window never
// holds a half-finished range. The current projection is used, so the view must be set beforehand.
void SYSTEM_PLOTS(void) {
    Uv_Plot_Window w;
    auto widen = [&](const float* g) {
        float u, v;
        project(g, &u, &v);
        w.x0 = std::min(w.x0, u);
        w.x1 = std::max(w.x1, u);
        w.y0 = std::min(w.y0, v);
        w.y1 = std::max(w.y1, v);
    };
    for (int p = 1; p <= net.npos; ++p) {
        if (!have_chain(p)) continue;
        for (int32_t i = 0; i < gen.chain_len[p]; ++i) {
            int32_t n = chain_n(p, i);
            // In a chain, -2 ends the list early, while other negative entries carry no point and
            // are passed over.
            if (n == -2) break;
            if (n < 0) continue;
            float g[3];
            chain_xyz(p, i, g);
            widen(g);
        }
    }
    // A beam record takes 17 words, the first two being its end point numbers stored as reals.
    // Ends whose number is not in the point list do not widen the range.
    for (int k = 0; k < net.nstab && net.beam_start > 0; ++k) {
        int64_t r = net.beam_start + 17 * int64_t(k);
        for (int e = 0; e < 2; ++e) {
            float g[3];
            if (point_of_number(real_number(W(r + e).r), g)) widen(g);
        }
    }
    w.sx = w.sy = 1.0f;
    uv_plot_window = w;
}

// Restores the saved picture if it belongs to this window, and otherwise clears, draws and saves
// it. The plot range is set on both paths, because whatever is drawn next needs the scale. If
// saving fails, the remembered window number stays as it was.
void SHOW_SYSTEM_OUTLINE(const int32_t* window) {
    int n = *window;
    if (saved_window == n && XRSTO(&n) == 0) {
        set_plot_range(n);
        XFLUSH();
        return;
    }
    int mode = 0;
    XCLW(&n, &mode);
    DRAW_POSITION_OUTLINES(window);
    if (XSAVE(&n) == 0) saved_window = n;
}

void DRAW_POSITION_OUTLINES(const int32_t* window) {
    int n = *window;
    set_plot_range(n);
    for (int p = 1; p <= net.npos; ++p) {
        if (!have_chain(p)) continue;
        int32_t len = gen.chain_len[p];
        // Joins neighbouring entries only, so a negative entry interrupts the line on both sides:
        // 4, -1, 7, 8 draws just 7 to 8. The loop adds no closing line from the last entry to the
        // first.
        for (int32_t i = 0; i + 1 < len; ++i) {
            int32_t a = chain_n(p, i), b = chain_n(p, i + 1);
            if (a == -2) break;
            if (a < 0 || b < 0) continue;
            float ga[3], gb[3], ua, va, ub, vb;
            chain_xyz(p, i, ga);
            chain_xyz(p, i + 1, gb);
            project(ga, &ua, &va);
            project(gb, &ub, &vb);
            line(n, 6, ua, va, ub, vb);
        }
    }
    DRAW_BEAMS(window);
    XFLUSH();
}

void DRAW_BEAMS(const int32_t* window) {
    if (net.beam_start <= 0) return;
    float w = Uv_Bar_Halfwidth();
    // Support and joint lines are the last net.lag beam records: with 10 beams and a lag of 3 they
    // are 8 to 10, and with a lag of 0 the limit is 11 and none qualifies.
    int first_line = net.nstab - net.lag + 1; // first support or joint line (1-based)
    for (int k = 1; k <= net.nstab; ++k) {
        int64_t r = net.beam_start + 17 * int64_t(k - 1);
        float a[3], b[3];
        // Skipping a beam with an unknown end point leaves the numbering of the others intact, so
        // the support test still holds.
        if (!point_of_number(real_number(W(r).r), a) ||
            !point_of_number(real_number(W(r + 1).r), b))
            continue;
        bool support = k >= first_line;
        bar(*window, support ? 11 : 6, a, b, support ? 0.6f * w : w);
    }
}

// Draws over whatever the window shows without clearing it, which is why XGRAFT calls it after the
// outline.
void DRAW_SYSTEM_OVERVIEW(const int32_t* window) {
    int n = *window;
    set_plot_range(n);
    for (int p = 1; p <= net.npos; ++p) {
        if (have_chain(p)) {
            for (int32_t i = 0; i < gen.chain_len[p]; ++i) {
                int32_t e = chain_n(p, i);
                if (e == -2) break;
                if (e < 0) continue;
                float g[3];
                chain_xyz(p, i, g);
                symbol(n, 1, 13, g);
            }
        }
        // These words hold point indices counted from 0, not point numbers, so they are
        // range-checked and used without the lookup the records below need.
        for (int32_t j = 0; j < net.nfix[p] && net.fix_start[p] > 0; ++j) {
            int32_t i = W(net.fix_start[p] + j).i;
            if (i < 0 || i >= net.np) continue;
            float g[3];
            Uv_Point(i, g);
            symbol(n, 2, 5, g);
        }
    }
    float w = Uv_Bar_Halfwidth();
    for (int32_t k = 0; k < net.randbe_count; ++k) {
        // Records of 8 words whose first two hold point numbers as integers, unlike the beam
        // records, which hold them as reals.
        int64_t r = net.randbe_start + 8 * int64_t(k);
        float a[3], b[3];
        if (point_of_number(W(r).i, a) && point_of_number(W(r + 1).i, b)) bar(n, 8, a, b, w);
    }
    for (int32_t k = 0; k < net.lageru_count; ++k) {
        float g[3];
        if (point_of_number(W(net.lageru_start + 7 * int64_t(k)).i, g)) symbol(n, 8, 25, g);
    }
    DRAW_BEAMS(window);
    int32_t zero = 0;
    DRAW_REGIONS(window, &zero);
}

void DRAW_REGIONS(const int32_t* window, const int32_t* kind) {
    // Kind 8 selects the second region block; any other value, such as the zero from the overview,
    // selects the first.
    int block = *kind == 8 ? 1 : 0;
    int64_t r = net.region_start[block];
    if (r <= 0) return;
    const int nval = 1;
    float x[kMaxPolygon + 1], y[kMaxPolygon + 1];
    for (int32_t k = 0; k < net.region_count[block]; ++k) {
        // The sign of the stored count is ignored; only its size gives the number of vertices.
        int32_t nv = static_cast<int32_t>(std::fabs(W(r).r));
        if (nv < 1 || nv > kMaxRegionPoints) return; // not a region record: stop walking
        // A record is the count, one value, then three coordinates per vertex. With r = 100 and 4
        // vertices the coordinates fill 102 to 113 and the next record starts at 114.
        int64_t v0 = r + 1 + nval;
        // The length comes from the record itself, so its last word is checked against the end of
        // the work array before any vertex is read.
        if (v0 + 3 * int64_t(nv) - 1 > uv_mem.last) return;
        auto vertex = [&](int32_t i, float* u, float* v) {
            float g[3] = {W(v0 + 3 * i).r, W(v0 + 3 * i + 1).r, W(v0 + 3 * i + 2).r};
            project(g, u, v);
        };
        // Up to 20 vertices go out as one polygon; larger regions are drawn edge by edge, with a
        // last line back to vertex 0.
        if (nv <= 20) {
            for (int32_t i = 0; i < nv; ++i)
                vertex(i, &x[i], &y[i]);
            int32_t w = *window, colour = 8, one = 1;
            DRAW_POLYLINE_SCALED(&w, &colour, x, y, &nv, &one);
        } else {
            float u0, v0p, ua, va;
            vertex(0, &u0, &v0p);
            ua = u0, va = v0p;
            for (int32_t i = 1; i < nv; ++i) {
                float ub, vb;
                vertex(i, &ub, &vb);
                line(*window, 8, ua, va, ub, vb);
                ua = ub, va = vb;
            }
            line(*window, 8, ua, va, u0, v0p);
        }
        // Each record's position follows from the length of the one before, so a bad count ends
        // the whole walk instead of skipping one region.
        r = v0 + 3 * int64_t(nv);
    }
}

// x and y must have room for five entries. They are overwritten with the corners for the polygon
// call; the first two are then put back, while entries 2 to 4 keep corner values.
void DRAW_THICK_LINE(const int32_t* window, const int32_t* colour, float* x, float* y,
                     const float* halfw, const int32_t* mode) {
    float x1 = x[0], x2 = x[1], y1 = y[0], y2 = y[1];
    // Separate arrays are needed because Uv_Bar_Corners still reads both end points after writing
    // its first corners.
    float cx[5], cy[5];
    Uv_Bar_Corners(x, y, *halfw, cx, cy);
    std::copy(cx, cx + 5, x);
    std::copy(cy, cy + 5, y);
    int32_t five = 5;
    DRAW_POLYLINE_SCALED(window, colour, x, y, &five, mode);
    x[0] = x1, x[1] = x2, y[0] = y1, y[1] = y2;
}

void DRAW_POLYLINE_SCALED(const int32_t* window, const int32_t* colour, const float* x,
                          const float* y, const int32_t* n, const int32_t* mode) {
    // A count outside 1 to 494 draws nothing at all; the polygon is not shortened to fit.
    if (*n < 1 || *n > kMaxPolygon) return;
    const Uv_Print_Map& m = uv_print_map;
    for (int32_t i = 0; i < *n; ++i) {
        float u = x[i], v = y[i];
        if (*mode == 0) {
            u = u * m.sx + m.ox;
            v = v * m.sy + m.oy;
        }
        int px, py;
        XTRANS(&u, &v, &px, &py);
        if (i == 0)
            XBGPLY(&px, &py);
        else
            XDFPLY(&px, &py);
    }
    int w = *window, c = *colour;
    XFIPLY(&w, &c);
}

} // extern "C"
