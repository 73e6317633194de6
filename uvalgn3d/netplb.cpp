// Boundary routines of the plots: outline polygons, boundary pieces and bands.
#include "netplb.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <cstdio>
#include <cstdlib>

#include "h89xlib/h89xx.h"
#include "netcom.h"
#include "netgen.h"
#include "netpl1.h"
#include "projinfo.h"
#include "xgraf.h"
#include "xgrsys.h"

// Turns stored boundary chains into page polygons, finds and draws pieces of them, and draws the
// load and mass marks and the bands. A chain lies in the shared word memory; Uv_Have_Chain must
// hold before its entries are read. Outlines are gathered in global coordinates and then go
// through Uv_Plot_Map, which the load and point plots use as well. The beam load and point plots
// fill plot_legend before they call PLOT_LEGEND_LINE. The two scratch arrays here receive the
// middle edge of the last piece drawn by DRAW_BOUNDARY_PATH.
float plot_scratch_x[2] = {0, 0}, plot_scratch_y[2] = {0, 0};

// Positions count from 1, and a start or length of 0 means no chain. The chain readers below do no
// checks of their own.
bool Uv_Have_Chain(int p) {
    return p >= 1 && size_t(p) < gen.chain_start.size() && size_t(p) < gen.chain_len.size() &&
           gen.chain_start[p] > 0 && gen.chain_len[p] > 0;
}

// Entry i counts from 0. A positive value is a node number, 0 a point between two nodes, -1 ends a
// run and -2 ends the chain.
int32_t Uv_Chain_N(int p, int32_t i) {
    return W(gen.chain_start[p] + i).i;
}

// The chain is four blocks of len words: numbers, x, y, z. With start 1000 and length 50, entry 3
// has its number in word 1003 and its coordinates in 1053, 1103 and 1153.
void Uv_Chain_XYZ(int p, int32_t i, float* g) {
    int64_t s = gen.chain_start[p], len = gen.chain_len[p];
    g[0] = W(s + len + i).r;
    g[1] = W(s + 2 * len + i).r;
    g[2] = W(s + 3 * len + i).r;
}

// Projects the point and moves it so that the lower corner of the plot window becomes the origin.
void Uv_Plot_Map(const float* g, float* u, float* v) {
    float p[3] = {g[0], g[1], g[2]};
    int mode = 1;
    XPROJ(&p[0], &p[1], &p[2], u, v, &mode);
    if (uv_plot_window.x0 > uv_plot_window.x1) return; // no window computed: no offset
    *u -= uv_plot_window.x0;
    *v -= uv_plot_window.y0;
}

namespace {


constexpr auto move = Plot_Move;
constexpr auto draw = Plot_Draw;

// Piece from na to ne in the chain of position p: first and last entry index, or false.
bool find_piece(int p, int32_t na, int32_t ne, int32_t& first, int32_t& last) {
    int32_t len = gen.chain_len[p];
    for (int32_t i = 0; i < len; ++i) {
        int32_t n = Uv_Chain_N(p, i);
        if (n == -2) return false;
        if (n != na) continue;
        int32_t j = i + 1;
        // Skips the points between nodes, so ne must be the very next node after na. In the chain
        // 5 0 0 8 -2 the piece 5 to 8 gives entries 0 and 3, while 8 to 5 is not found. After a
        // mismatch the search goes on, since na may occur again.
        while (j < len && Uv_Chain_N(p, j) == 0)
            ++j;
        if (j < len && Uv_Chain_N(p, j) == ne) {
            first = i;
            last = j;
            return true;
        }
    }
    return false;
}

// Closed outline of position p in global coordinates (x, y, z per point): the runs joined to
// the first boundary point by edges that run there and back.
void outline_global(int p, std::vector<float>& g) {
    // Stays empty without a chain. An outer run A B C and an inner run D E F become A B C A D E F
    // D A: the edge A-D is passed in both directions, so one closed polygon holds the hole as
    // well.
    g.clear();
    if (!Uv_Have_Chain(p)) return;
    int32_t len = gen.chain_len[p], first_run = -1, run_first = -1;
    auto add = [&](int32_t i) {
        float q[3];
        Uv_Chain_XYZ(p, i, q);
        g.insert(g.end(), q, q + 3);
    };
    for (int32_t i = 0; i < len; ++i) {
        int32_t k = Uv_Chain_N(p, i);
        if (k == -1) {
            if (first_run >= 0) add(first_run);
            run_first = -1;
            continue;
        }
        if (k == -2) {
            if (run_first >= 0) add(run_first);
            if (first_run >= 0) add(first_run);
            break;
        }
        if (first_run < 0) first_run = i;
        if (run_first < 0) run_first = i;
        add(i);
    }
}

} // namespace

// Both vectors are resized to the point count, which is 0 without a chain; callers therefore test
// the size before drawing.
void Uv_Outline_Page(int p, std::vector<float>& x, std::vector<float>& y) {
    std::vector<float> g;
    outline_global(p, g);
    size_t n = g.size() / 3;
    x.resize(n);
    y.resize(n);
    for (size_t i = 0; i < n; ++i)
        Uv_Plot_Map(&g[3 * i], &x[i], &y[i]);
}

void Uv_Load_Plot_Position(int p) {
    std::vector<float> x, y;
    Uv_Outline_Page(p, x, y);
    int32_t n = int32_t(x.size());
    if (n < 2) return;
    int32_t m = n + 1;
    // The buffer length is tied to the capacity m and the point count n passed to the hatching;
    // change them together.
    std::vector<float> work(size_t(2 * m + n + 2));
    float angle = 15.0f * float(p), spacing = 0.35f;
    PLOT_HATCH(x.data(), y.data(), &angle, &spacing, &n, work.data(), &m);
    // Room for the two scaling places behind the points, needed before the polyline call; n still
    // counts the points alone.
    x.resize(size_t(n) + 2);
    y.resize(size_t(n) + 2);
    int32_t k = 1, z = 0;
    float f0 = 0, f1 = 1;
    PLOT_POLYLINE(x.data(), y.data(), &n, &k, &z, &z, &f0, &f1, &f0, &f1);
    POSITION_OUTLINES();
}

// Draws one piece of a line load as a hatched strip one model unit high. The labels are passed on
// with a fixed length of 4, so start and end must hold at least four characters.
void Uv_Line_Load_Piece_Plot(const float* a, const float* b, float tol, const std::string& start,
                             const std::string& end, bool first, bool last) {
    float up[3] = {0, 0, 1};
    // A vertical piece would collapse to a line if raised along z, so it is widened along x
    // instead.
    if (std::fabs(a[0] - b[0]) <= tol && std::fabs(a[1] - b[1]) <= tol) up[0] = 1, up[2] = 0;
    float a2[3] = {a[0] + up[0], a[1] + up[1], a[2] + up[2]};
    float b2[3] = {b[0] + up[0], b[1] + up[1], b[2] + up[2]};
    float x[7], y[7];
    Uv_Plot_Map(a, &x[0], &y[0]);
    Uv_Plot_Map(b, &x[1], &y[1]);
    Uv_Plot_Map(b2, &x[2], &y[2]);
    Uv_Plot_Map(a2, &x[3], &y[3]);
    x[4] = x[0], y[4] = y[0];
    // The hatching gets the four corners without the closing point.
    float hx[4] = {x[0], x[1], x[2], x[3]}, hy[4] = {y[0], y[1], y[2], y[3]};
    int32_t n5 = 5, k = 1, z = 0;
    float f0 = 0, f1 = 1;
    PLOT_POLYLINE(x, y, &n5, &k, &z, &z, &f0, &f1, &f0, &f1);
    int32_t four = 4, m0 = 0;
    float h = 0.2f;
    // The values stand at the outer ends of the whole load, so inner pieces, with both flags
    // false, carry no label.
    if (first) SEGMENT_LABEL(&x[3], &y[3], &x[0], &y[0], start.data(), &four, &m0, &h, 4);
    if (last) SEGMENT_LABEL(&x[1], &y[1], &x[2], &y[2], end.data(), &four, &m0, &h, 4);
    // The hatch lines run parallel to the piece; 57.296 converts radians to degrees.
    float angle = float(std::atan2(y[1] - y[0], x[1] - x[0]) * 57.296), spacing = 0.2f;
    int32_t cap = 100;
    float work[2 * 100 + 8];
    PLOT_HATCH(hx, hy, &angle, &spacing, &four, work, &cap);
}

void Uv_Beam_Load_Plot(const float* a, const float* b, int32_t count, int32_t t, float w0,
                       const float* vector) {
    int32_t eight = 8;
    PLOT_SELECT_PEN(&eight);
    float x[5], y[5];
    Uv_Plot_Map(a, &x[0], &y[0]);
    Uv_Plot_Map(b, &x[1], &y[1]);
    int32_t none = 0, outline = -1;
    // Two nested bands make a double outline. DRAW_BAND puts the end points back, so the same
    // arrays serve both passes and the label after them; it needs five places in each.
    for (float w : {0.125f, 0.1f})
        DRAW_BAND(x, y, &w, &none, &outline);
    char label[8];
    // The limit keeps the label at the four characters passed on: 7 gives S007, 1200 gives S999.
    // The legend entry takes the count without the limit.
    std::snprintf(label, sizeof label, "S%03d", std::clamp(count, 0, 999));
    int32_t four = 4, m0 = 0;
    float h = 0.25f;
    SEGMENT_LABEL(&x[0], &y[0], &x[1], &y[1], label, &four, &m0, &h, 4);
    plot_legend.kind = 6.1f;
    // The added 0.1 keeps the integer part right when the float is cut to a whole number.
    plot_legend.entry = float(count) + 0.1f;
    // Groups t by threes: 1 to 3 give 1, 4 to 6 give 2.
    plot_legend.value = float((t - 1) / 3 + 1);
    plot_legend.single = w0;
    // The last two places are cleared because the record is shared and would keep values of an
    // earlier plot.
    for (int i = 0; i < 5; ++i)
        plot_legend.start[i] = i < 3 ? vector[i] : 0.0f;
    PLOT_LEGEND_LINE();
}

void Uv_Load_Plot_Polygon(std::vector<float> x, std::vector<float> y, const char* label) {
    int32_t n = int32_t(x.size()) - 2; // the two places behind the points take the scaling
    if (n < 2) return;
    int32_t k = 1, z = 0, four = 4, m0 = 0;
    float f0 = 0, f1 = 1, h = 0.25f;
    PLOT_POLYLINE(x.data(), y.data(), &n, &k, &z, &z, &f0, &f1, &f0, &f1);
    SEGMENT_LABEL(&x[0], &y[0], &x[1], &y[1], label, &four, &m0, &h, 4);
    // The hatching takes the points without the closing one: seven places are five points and four
    // corners.
    int32_t nh = n - 1, cap = n;
    std::vector<float> work(size_t(2 * cap + n + 2));
    float angle = 0, spacing = 0.2f;
    PLOT_HATCH(x.data(), y.data(), &angle, &spacing, &nh, work.data(), &cap);
    // The outline is drawn again over the ends of the hatch lines.
    PLOT_POLYLINE(x.data(), y.data(), &n, &k, &z, &z, &f0, &f1, &f0, &f1);
    POSITION_OUTLINES();
}

namespace {

// A symbol at the global point, the label 0.2 to its right and the legend line of kind 9.
void point_with_legend(const float* x, const char* symbol, float size, const char* label,
                       const float* values) {
    float u, v, a = 0;
    Uv_Plot_Map(x, &u, &v);
    // A count of -1 asks for a single centred symbol; the label after it is written with its four
    // characters.
    int32_t centred = -1, four = 4;
    PLOT_TEXT(&u, &v, &size, symbol, &a, &centred, 1);
    float lx = u + 0.2f, lh = 0.2f;
    PLOT_TEXT(&lx, &v, &lh, label, &a, &four, 4);
    plot_legend.kind = 9.1f;
    // The number is read behind the first letter of the label, so M012 gives entry 12.1.
    plot_legend.entry = float(std::atoi(label + 1)) + 0.1f;
    for (int i = 0; i < 5; ++i)
        plot_legend.start[i] = values[i];
    PLOT_LEGEND_LINE();
}

} // namespace

void Uv_Mass_Point_Plot(const float* x, const char* label, const float* masses) {
    point_with_legend(x, "8", 0.3f, label, masses);
}

void Uv_Point_Load_Plot(const float* x, const char* label, const float* components, float size) {
    point_with_legend(x, "6", size, label, components);
}

extern "C" {

// Stores the outline as three columns, each max words long. With start 500 and max 100, point 2
// goes to words 502, 602 and 702. If the points do not fit, count becomes -1 and nothing is
// stored.
void OUTLINE_POINTS(const int32_t* pos, const int32_t* start, const int32_t* max,
                    int32_t* count) {
    std::vector<float> g;
    outline_global(std::abs(*pos), g);
    int32_t n = int32_t(g.size() / 3), m = *max;
    if (n > m) {
        *count = -1;
        return;
    }
    *count = n;
    for (int32_t i = 0; i < n; ++i) {
        const float* q = &g[size_t(3 * i)];
        W(*start + i).r = q[0];
        W(*start + m + i).r = q[1];
        W(*start + 2 * m + i).r = q[2];
        // A negative position asks for global coordinates; otherwise x and y are replaced by page
        // values while the third column keeps the global z.
        if (*pos >= 0) Uv_Plot_Map(q, &W(*start + i).r, &W(*start + m + i).r);
    }
}

// Draws the piece from na to ne of the first position that has it; count is its number of entries,
// 0 if none was found. A negative width gives plain lines, otherwise it is the half width of a
// band. The scales are divisors and must not be 0.
void DRAW_BOUNDARY_PATH(int32_t* na, int32_t* ne, int32_t* count, const float* xoff,
                        const float* xscale, const float* yoff, const float* yscale,
                        const float* width) {
    *count = 0;
    for (int p = 1; p <= net.npos; ++p) {
        if (!Uv_Have_Chain(p)) continue;
        int32_t first, last;
        if (!find_piece(p, *na, *ne, first, last)) continue;
        *count = last - first + 1;
        int64_t s = gen.chain_start[p], len = gen.chain_len[p];
        // A huge width is a query: nothing is drawn, and na and ne are overwritten with the word
        // indices of the first point's x and y.
        if (*width > 1e10f) {
            *na = int32_t(s + len + first);
            *ne = int32_t(s + 2 * len + first);
            return;
        }
        auto page = [&](int32_t i, float& x, float& y) {
            float g[3];
            Uv_Chain_XYZ(p, i, g);
            x = (g[0] - *xoff) / *xscale;
            y = (g[1] - *yoff) / *yscale;
        };
        for (int32_t i = first; i < last; ++i) {
            float x[5], y[5];
            page(i, x[0], y[0]);
            page(i + 1, x[1], y[1]);
            if (*width < 0) {
                move(x[0], y[0]);
                draw(x[1], y[1]);
            } else {
                int32_t none = 0, outline = -1;
                DRAW_BAND(x, y, width, &none, &outline);
            }
        }
        // The start of the middle edge: four entries from 0 give entries 1 and 2. Its ends are
        // kept in global coordinates, without offset or scale.
        int32_t mid = first + *count / 2 - 1;
        if (mid < first) mid = first;
        for (int e = 0; e < 2; ++e) {
            float g[3];
            Uv_Chain_XYZ(p, std::min(mid + e, last), g);
            plot_scratch_x[e] = g[0];
            plot_scratch_y[e] = g[1];
        }
        return;
    }
}

void WINDOW_HEADER(void) {
    int window = 0, font = 2, colour = 0, y = 65;
    int64_t words = (uv_mem.iend - uv_mem.ianf) / 4;
    // Limited before the narrowing to int, which could not hold a larger value.
    int number = int(std::min<int64_t>(words / 1000, INT32_MAX));
    // The number starts 8 further left for each digit beyond four, so 12345 begins at 594.
    int x = number < 10000 ? 602 : number < 100000 ? 594 : number < 1000000 ? 586 : 578;
    XNUMB(&window, &font, &colour, &x, &y, &number);
    int tx = x - 30;
    XTEXT(&window, &font, &colour, &tx, &y, "KSP", 3);
    std::string d = Project_Info().text2.substr(0, 20);
    int dx = 302;
    if (!d.empty()) XTEXT(&window, &font, &colour, &dx, &y, d.data(), int(d.size()));
}

// Draws a rectangle reaching w to both sides of the segment. x and y need five places, as the
// closed corner list is built in them. For (0,0) to (10,0) and w 0.1 the corners are (0,-0.1),
// (10,-0.1), (10,0.1) and (0,0.1).
void DRAW_BAND(float* x, float* y, const float* w, const int32_t* list, const int32_t* mode) {
    float x1 = x[0], y1 = y[0], x2 = x[1], y2 = y[1];
    float dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
    // A segment of length 0 keeps this direction, which avoids the division and leaves a short
    // upright stroke.
    float ux = 1, uy = 0;
    if (len > 0) {
        ux = dx / len;
        uy = dy / len;
    }
    float ox = *w * uy, oy = -*w * ux;
    x[0] = x1 + ox, y[0] = y1 + oy;
    x[1] = x2 + ox, y[1] = y2 + oy;
    x[2] = x2 - ox, y[2] = y2 - oy;
    x[3] = x1 - ox, y[3] = y1 - oy;
    x[4] = x[0], y[4] = y[0];
    // Stores the corners as five x words followed by five y words.
    if (*list > 0)
        for (int k = 0; k < 5; ++k) {
            W(*list + k).r = x[k];
            W(*list + 5 + k).r = y[k];
        }
    int m = *mode;
    if (m != 0) {
        float px[5], py[5];
        for (int k = 0; k < 5; ++k) {
            px[k] = x[k];
            py[k] = y[k];
            // Positive modes take model coordinates through the plot transform, negative ones are
            // already on the page, and 0 draws nothing.
            if (m > 0) {
                px[k] = (px[k] - plot_transform.xoff) / plot_transform.xdiv;
                py[k] = (py[k] - plot_transform.yoff) / plot_transform.ydiv;
            }
        }
        // Modes of size 2 lift the pen before every side; the others draw the outline in one
        // stroke.
        if (std::abs(m) == 2) {
            for (int k = 0; k < 4; ++k) {
                move(px[k], py[k]);
                draw(px[k + 1], py[k + 1]);
            }
        } else {
            move(px[0], py[0]);
            for (int k = 1; k < 5; ++k)
                draw(px[k], py[k]);
        }
    }
    // Callers go on using the end points, so they are put back; the other three places keep corner
    // values.
    x[0] = x1, y[0] = y1, x[1] = x2, y[1] = y2;
}

// Draws a band along an arc with rise s over the chord. A positive rise bulges to the left of the
// direction from the first point to the second.
void DRAW_ARC_BAND(float* x, float* y, const float* s, const float* w, const int32_t* mode) {
    int32_t none = 0;
    float S = *s;
    if (S == 0) {
        DRAW_BAND(x, y, w, &none, mode);
        return;
    }
    float x1 = x[0], y1 = y[0], x2 = x[1], y2 = y[1];
    float dx = x2 - x1, dy = y2 - y1, L = std::sqrt(dx * dx + dy * dy);
    if (L == 0) return;
    float ux = dx / L, uy = dy / L;
    // Radius from chord and rise: chord 8 and rise 2 give 1 + 64/16 = 5. The sign follows the
    // rise, so the same centre formula serves both sides.
    float R = S / 2 + L * L / (8 * S);
    float cx = (x1 + x2) / 2 + (R - S) * uy, cy = (y1 + y2) / 2 - (R - S) * ux;
    double a1 = std::atan2(y1 - cy, x1 - cx), a2 = std::atan2(y2 - cy, x2 - cx);
    // Makes the angle grow for a negative rise and fall for a positive one, so that the arc passes
    // on the side of the bulge and not the other way round.
    if (S < 0 && a2 < a1) a2 += 2 * M_PI;
    if (S > 0 && a1 < a2) a1 += 2 * M_PI;
    // The factor is 15/pi, one segment per 12 degrees, rounded down: an arc of about 106 degrees
    // gets 8.
    int n = std::max(1, int(std::fabs(a2 - a1) * 4.774648));
    double step = (a2 - a1) / n;
    float px = x1, py = y1, r = std::fabs(R);
    for (int k = 1; k <= n; ++k) {
        // The last segment ends exactly on the given point, free of rounding from the angle steps.
        float qx = x2, qy = y2;
        if (k < n) {
            qx = cx + r * float(std::cos(a1 + k * step));
            qy = cy + r * float(std::sin(a1 + k * step));
        }
        float bx[5] = {px, qx}, by[5] = {py, qy};
        DRAW_BAND(bx, by, w, &none, mode);
        px = qx, py = qy;
    }
    x[0] = x1, y[0] = y1, x[1] = x2, y[1] = y2;
}

} // extern "C"
