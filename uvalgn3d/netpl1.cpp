// System plots of the print list and their shared drawing pieces.
#include "netpl1.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

#include "h89xlib/h89xx.h"
#include "h89xlib/o89xx.h"
#include "netcom.h"
#include "netgen.h"
#include "netinp.h"
#include "netload.h"
#include "netpl8.h"
#include "netplm.h"
#include "netplb.h"
#include "netutil.h"
#include "numlib.h"
#include "projinfo.h"
#include "rtl.h"
#include "units/units.h"
#include "xgraf.h"
#include "xgrsys.h"

// State shared by the plots in this file: SYSTEM_PLOT_TITLES sets kind, POSITION_OUTLINES steps
// current_pos for POSITION_AXES, and the legend loops set entry and value just before
// PLOT_LEGEND_LINE reads them. That function keeps nothing between calls, so a stale field here
// shows up as a wrong label or number.
Plot_Legend plot_legend;

namespace {

void pen(int32_t p) {
    PLOT_SELECT_PEN(&p);
}
constexpr auto move = Plot_Move;
constexpr auto draw = Plot_Draw;
// The length goes out twice, by pointer as the character count and by value as the trailing string
// length. An empty string returns early and draws nothing, which callers rely on when fixed yields
// no text.
void text(float x, float y, float h, const std::string& s, float angle = 0) {
    int32_t n = int32_t(s.size());
    if (n == 0) return;
    PLOT_TEXT(&x, &y, &h, s.data(), &angle, &n, int(s.size()));
}
void number(float x, float y, float h, float v, int32_t ndec) {
    float a = 0;
    PLOT_RECORD_16(&x, &y, &h, &v, &a, &ndec);
}
// The width w may not exceed the 8 characters of the buffer; the callers here use 2 or 3.
std::string digits(int32_t v, int32_t w) {
    char f[8] = {};
    INT_TO_DIGITS(&v, f, &w, w);
    return std::string(f, size_t(w));
}
// Digits of a position number in an axis label: as many as it has.
std::string label_digits(int32_t v) {
    return std::to_string(v);
}
// A negative length from NUMBER_TO_TEXT is clamped to 0, so a failed conversion becomes an empty
// string instead of a huge size_t.
std::string fixed(float v, int32_t ndec) {
    char f[24];
    int32_t n = NUMBER_TO_TEXT(f, &v, &ndec, 24);
    return std::string(f, size_t(std::max(n, 0)));
}

// Point numbers in the beam table are stored as floats. Adding 0.1 before the cut protects against
// a value just below the integer: 6.99999 becomes 7.09999 and gives 7, while 7.0 still gives 7.
// This holds for numbers from 0 upwards.
int32_t real_number(float v) {
    return static_cast<int32_t>(v + 0.1f);
}

// On an unknown number g stays untouched, so a caller that ignores the result must have preset it,
// as NETPL1 does.
bool point_of_number(int32_t n, float* g) {
    int32_t i = Uv_Point_Index(n);
    if (i < 0 || i >= net.np) return false;
    Uv_Point(i, g);
    return true;
}

// Gives projected coordinates before the shift and scale of the plot window. They suit the print
// list and helpers called with mode 1, which apply the window themselves; coordinates from
// Uv_Plot_Map go with mode 0. The copy keeps the caller's point unchanged.
void project_raw(const float* g, float* u, float* v) {
    float p[3] = {g[0], g[1], g[2]};
    int mode = 1;
    XPROJ(&p[0], &p[1], &p[2], u, v, &mode);
}

// The table behind beam_start holds nstab records, of which the last lag are support lines, so the
// beams are numbers 1 to nstab - lag. Without a table the result is 0 and loops over it do not
// run.
int nbeams() {
    return net.beam_start > 0 ? net.nstab - net.lag : 0;
}

// Falls back to the internal index k if the lookup gives no positive number. Positions take the
// indices 1 to npos, and beam k is passed as npos + k.
int32_t object_number(int32_t k) {
    int32_t n = NODE_NUMBER_LOOKUP(&k);
    return n > 0 ? n : k;
}

// The title has to be set first, because the 30 characters are copied back from plot_texts.title.
// The copy has no terminator of its own; element 30 receives it.
void set_caption(const char* caption) {
    Plot_Set_Title(caption);
    std::memcpy(net.current_title, plot_texts.title, 30);
    net.current_title[30] = '\0';
}

// The trailing 6 and 2 are string lengths, so a tag must have exactly two characters.
void page(const char* tag) {
    int32_t zero = 0;
    O89XX(uv_run.base, tag, &zero, 6, 2);
}

// Origin of position p (global) and its rotation rows; false without a local system.
bool position_system(int p, float* origin, float* rows) {
    if (net.local_sys <= 0) return false;
    // Twelve words per position, p counted from 1: nine for the rotation, row by row, then three
    // for the shift.
    int64_t r = net.local_sys + 12 * int64_t(p - 1);
    for (int k = 0; k < 9; ++k)
        rows[k] = W(r + k).r;
    // A first row of zeros cannot belong to a rotation and marks a position without a system. The
    // caller's rows are already overwritten by then, so they may not be used after false.
    if (rows[0] == 0 && rows[1] == 0 && rows[2] == 0) return false;
    const float* o = &W(r + 9).r;
    // The stored shift o belongs to local = R * global + o, so the global origin is minus the
    // transposed R times o. With rows (0,1,0), (-1,0,0), (0,0,1) and o = (-5,2,0) this gives
    // (2,5,0), which R and o map back to zero.
    for (int i = 0; i < 3; ++i)
        origin[i] = -(rows[i] * o[0] + rows[3 + i] * o[1] + rows[6 + i] * o[2]);
    return true;
}

} // namespace

// Caps the number of components at 5, the most that LEGEND_COMPONENTS writes; smaller counts pass
// unchanged.
int Plot_Legend_Dof() {
    return net.nfree >= 5 ? 5 : net.nfree;
}

void Plot_Frame_Texts() {
    const ProjectInfo& pi = Project_Info();
    plot_texts.name = pi.text1;
    plot_texts.designation = pi.text2;
    plot_texts.header[0] =
        Uv_Pad(std::string("vemo-Programm (Q7-UVAL)  ") + uv_mem.release + " " + uv_mem.platform, 73);
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    plot_texts.header[1] =
        Uv_Pad(Uv_F("Datum: %02d.%02d.%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900), 73);
    plot_texts.header[2] = std::string(73, ' ');
    plot_texts.header[3] = Uv_Pad(pi.text2, 73);
}

void Plot_Params_From_Window() {
    const Uv_Plot_Window& w = uv_plot_window;
    plot_params.xscale = plot_params.yscale = 1.0f;
    // A window with x0 above x1 holds no extent: the scales are reset to 1, but the limits keep
    // their former values.
    if (w.x0 > w.x1) return;
    plot_params.xmin = w.x0;
    plot_params.xmax = w.x1;
    plot_params.ymin = w.y0;
    plot_params.ymax = w.y1;
}

extern "C" {

// The sign of the code is ignored. Codes 2, 3 and 6 open no page and just switch the legend kind,
// 6 also drawing the outlines. Code 9 and the default open a page and return without PLOT_FLUSH,
// unlike the other codes that open one.
void SYSTEM_PLOT_TITLES(const int32_t* code) {
    // The literal is split after \x84 because a hex escape takes in every hex digit that follows,
    // and the b and e of the next word are such digits. The literals in NETPL1 are split for the
    // same reason.
    static const char* kSys = "Sys: Punkte/St\x84"
                              "be/R\x84nder"; // Sys: Punkte/Stäbe/Ränder
    int32_t c = std::abs(*code);
    // kind is the legend kind plus 0.1, so that PLOT_LEGEND_LINE recovers it by truncation. It
    // usually equals the code, but code 9 uses kind 11. It must be set before anything on the page
    // writes a legend line.
    auto frame = [](const char* tag, const char* caption, float kind) {
        plot_legend.kind = kind;
        set_caption(caption);
        page(tag);
    };
    switch (c) {
    case 1:
        frame("SY", kSys, 1.1f);
        NETPL1_SUB();
        POSITION_OUTLINES();
        PLOT_FLUSH();
        return;
    case 2:
    case 3:
        plot_legend.kind = 2.1f;
        return;
    case 4:
        frame("NE", "Sys: Elementnetz", 3.1f);
        NETPL4();
        PLOT_FLUSH();
        return;
    case 5:
        frame("KN", "Sys: Knotennummern/dicken", 5.1f);
        POSITION_OUTLINES();
        NODE_LABELS();
        PLOT_FLUSH();
        return;
    case 6:
        plot_legend.kind = 6.1f;
        POSITION_OUTLINES();
        return;
    case 7:
        frame("KS", "Sys: Knotenkoordinatensysteme", 7.1f);
        POSITION_OUTLINES();
        NODE_SYSTEMS();
        PLOT_FLUSH();
        return;
    case 8:
        frame("LA", "Sys: Lagerbedingungen", 8.1f);
        POSITION_OUTLINES();
        NETPL8();
        PLOT_FLUSH();
        return;
    case 9:
        uv_run.plot_id[0] = '6';
        frame("BE", "Sys: Bemessungsangaben", 11.1f);
        POSITION_OUTLINES();
        return;
    default: // 0, 10 and above: the page frame only
        frame("SY", kSys, 1.1f);
        return;
    }
}

// Draws the global axes first, with current_pos 0, then axes and outline of each position, and
// last the beams without labels. In a chain, -1 separates two runs and -2 ends the chain.
void POSITION_OUTLINES(void) {
    plot_legend.current_pos = 0;
    POSITION_AXES();
    for (int p = 1; p <= net.npos; ++p) {
        plot_legend.current_pos = p;
        POSITION_AXES();
        // Needed anew for each position, since POSITION_AXES leaves its own pen selected.
        pen(1);
        if (!Uv_Have_Chain(p)) continue;
        int32_t len = gen.chain_len[p];
        int32_t run_first = -1;
        for (int32_t i = 0; i < len; ++i) {
            int32_t n = Uv_Chain_N(p, i);
            if (n == -1) {
                run_first = -1;
                continue;
            }
            if (n == -2) break;
            if (run_first < 0) run_first = i;
            int32_t next = i + 1 < len ? Uv_Chain_N(p, i + 1) : -2;
            // Each point is joined to its successor. Before -2, or at the end of the array, it is
            // joined to the first point of its run instead; before -1 nothing is drawn. For 5 6 7
            // 5 -1 the segments are 5-6, 6-7 and 7-5. A repeated first point before -2 gives a
            // segment of no length, which the coordinate test below drops.
            int32_t to = next >= 0 ? i + 1 : (next == -2 ? run_first : -1);
            if (to < 0 || to == i) continue;
            float a[3], b[3], ua, va, ub, vb;
            Uv_Chain_XYZ(p, i, a);
            Uv_Chain_XYZ(p, to, b);
            if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) continue; // the run is closed
            Uv_Plot_Map(a, &ua, &va);
            Uv_Plot_Map(b, &ub, &vb);
            move(ua, va);
            draw(ub, vb);
        }
    }
    int32_t one = 1;
    BEAM_LINES(&one);
}

// Takes its subject from plot_legend.current_pos: 0 means the global axes, p > 0 the local axes of
// that position. A position without a local system returns before the pen is changed.
void POSITION_AXES(void) {
    int p = plot_legend.current_pos;
    float f[3];
    // A scale of 0 counts as 1 to avoid dividing by zero. Axis tips are divided by the scale: with
    // a scale of 2 the global tip lies at 0.5, and a local tip lies 0.25 from its origin, as local
    // axes are half as long.
    for (int i = 0; i < 3; ++i)
        f[i] = net.scl[i] != 0 ? net.scl[i] : 1.0f;
    float o[3] = {0, 0, 0}, e[3][3] = {{1 / f[0], 0, 0}, {0, 1 / f[1], 0}, {0, 0, 1 / f[2]}};
    std::string lab[3] = {"X", "Y", "Z"};
    float angle = 0;
    if (p > 0) {
        float rows[9];
        if (!position_system(p, o, rows)) return;
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                e[i][k] = o[k] + 0.5f * rows[3 * i + k] / f[k];
        lab[0] = "x" + label_digits(p);
        lab[1] = "y" + label_digits(p);
        lab[2] = "z" + label_digits(p);
        angle = 90;
    }
    pen(11);
    float uo, vo, u[3], v[3];
    Uv_Plot_Map(o, &uo, &vo);
    for (int i = 0; i < 3; ++i)
        Uv_Plot_Map(e[i], &u[i], &v[i]);
    // One pen stroke covers the three axes: from the x tip to the origin, out to y and back, then
    // out to z. The order of the calls matters, because each draw starts where the last one ended.
    move(u[0], v[0]);
    draw(uo, vo);
    draw(u[1], v[1]);
    draw(uo, vo);
    draw(u[2], v[2]);
    for (int i = 0; i < 3; ++i)
        text(u[i], v[i], 0.3f, lab[i], angle);
}

// Mode 0 adds a label to each beam; other modes draw the bands alone. A beam with an end point
// that is not found is skipped.
void BEAM_LINES(const int32_t* mode) {
    int nb = nbeams();
    if (nb <= 0) return;
    pen(4);
    const Uv_Plot_Window& w = uv_plot_window;
    float sum = (w.x1 - w.x0) + (w.y1 - w.y0);
    // The band width follows the window, 5 percent of width plus height, and stops at 0.25. A 2 by
    // 1 window gives 0.15; from a sum of 5 on it stays at 0.25, so the two branches meet without a
    // jump.
    float hw = sum <= 5.0f ? 0.05f * sum : 0.25f;
    for (int k = 1; k <= nb; ++k) {
        int64_t r = net.beam_start + 17 * int64_t(k - 1);
        float a[3], b[3];
        if (!point_of_number(real_number(W(r).r), a) ||
            !point_of_number(real_number(W(r + 1).r), b))
            continue;
        float x[5], y[5];
        Uv_Plot_Map(a, &x[0], &y[0]);
        Uv_Plot_Map(b, &x[1], &y[1]);
        int32_t none = 0, outline = -1;
        DRAW_BAND(x, y, &hw, &none, &outline);
        if (*mode == 0) {
            std::string label = "POS" + digits(object_number(net.npos + k), 3);
            float ua, va, ub, vb;
            // The label needs the raw projection, because SEGMENT_LABEL is called with mode 1 and
            // applies the window itself; the mapped x and y above would be converted twice. The
            // count 6 is "POS" plus three digits.
            project_raw(a, &ua, &va);
            project_raw(b, &ub, &vb);
            int32_t n = 6, m1 = 1;
            float h = 0.25f;
            SEGMENT_LABEL(&ua, &va, &ub, &vb, label.data(), &n, &m1, &h, int(label.size()));
        }
    }
}

// Code 8 reads the second region block, any other code the first. Code 0 also writes legend lines
// and labels, and therefore moves the legend cursor.
void REGION_LINES(const int32_t* code) {
    int block = *code == 8 ? 1 : 0;
    int64_t r = net.region_start[block];
    if (r <= 0) return;
    pen(10);
    for (int32_t k = 0; k < net.region_count[block]; ++k) {
        int32_t nv = static_cast<int32_t>(std::fabs(W(r).r));
        // Records have variable length: vertex count, value, then three coordinates per vertex.
        // Four vertices take 14 words, so the next record starts at r + 14. A bad count makes the
        // following start unknown, hence the return instead of skipping one record.
        if (nv < 1 || r + 2 + 3 * int64_t(nv) - 1 > uv_mem.last) return;
        float value = W(r + 1).r;
        int64_t v0 = r + 2;
        // Regions are numbered after the positions, and PLOT_LEGEND_LINE tells them apart by that.
        // With 5 positions the first region gets 6, which the legend turns back into V001, the
        // same label as on its first side.
        int32_t number = net.npos + k + 1;
        if (*code == 0) {
            plot_legend.entry = float(number) + 0.1f;
            plot_legend.value = value;
            PLOT_LEGEND_LINE();
        }
        float u0 = 0, w0 = 0;
        for (int32_t i = 0; i < nv; ++i) {
            float g[3] = {W(v0 + 3 * i).r, W(v0 + 3 * i + 1).r, W(v0 + 3 * i + 2).r};
            float u, v;
            Uv_Plot_Map(g, &u, &v);
            if (i == 0) {
                move(u, v);
                u0 = u, w0 = v;
                continue;
            }
            draw(u, v);
            if (i == 1 && *code == 0) {
                std::string label = "V" + digits(k + 1, 3);
                int32_t n = 4, m0 = 0;
                float h = 0.25f;
                SEGMENT_LABEL(&u0, &w0, &u, &v, label.data(), &n, &m0, &h, int(label.size()));
                // Writing the label moves the pen, so it is set back to the second vertex before
                // the outline goes on.
                move(u, v);
            }
        }
        r = v0 + 3 * int64_t(nv);
    }
}

// Expects the page to be open and the legend kind set, as SYSTEM_PLOT_TITLES does for code 1.
// Besides drawing, it gathers the point counts of the runs, which NETPL1 then uses while walking
// positions and runs in the same order.
void NETPL1_SUB(void) {
    // 1. chain points and fixed points of every position, the points of each run counted
    std::vector<int32_t> counts;
    for (int p = 1; p <= net.npos; ++p) {
        pen(1);
        if (Uv_Have_Chain(p)) {
            // every run repeats its first point at its end: its points are its entries less one
            int32_t len = gen.chain_len[p], run = 0;
            for (int32_t i = 0; i < len; ++i) {
                int32_t n = Uv_Chain_N(p, i);
                if (n < 0) {
                    // A run stored as 5 6 7 5 has four entries but three points, so 3 is recorded.
                    // The max keeps an empty run at 0 instead of -1.
                    counts.push_back(std::max(run - 1, 0));
                    run = 0;
                    if (n == -2) break;
                    continue;
                }
                float g[3], u, v, h = 0.15f;
                Uv_Chain_XYZ(p, i, g);
                Uv_Plot_Map(g, &u, &v);
                int32_t m0 = 0, diag = 1;
                POINT_MARK(&u, &v, &h, &m0, &diag);
                ++run;
            }
        }
        pen(3);
        for (int32_t j = 0; j < net.nfix[p] && net.fix_start[p] > 0; ++j) {
            // This table holds point indices counted from 0, not point numbers, so the index goes
            // to Uv_Point without a lookup.
            int32_t i = W(net.fix_start[p] + j).i;
            if (i < 0 || i >= net.np) continue;
            float g[3], u, v, h = 0.15f;
            Uv_Point(i, g);
            Uv_Plot_Map(g, &u, &v);
            int32_t m0 = 0, upright = 2;
            POINT_MARK(&u, &v, &h, &m0, &upright);
        }
    }
    // 2. point numbers; a point within 0.05 of an earlier numbered point in X, Y and Z would
    // stand on its number, so only the first is written
    pen(2);
    {
        // Grid of written points with a cell size equal to the 0.05 tolerance. Two points within
        // the tolerance then lie in the same or in adjoining cells (x = 0.04 in cell 0, x = 0.06
        // in cell 1), so 27 cells are searched instead of all points.
        std::unordered_map<int64_t, std::vector<int32_t>> cells;
        auto key = [](int64_t a, int64_t b, int64_t c) {
            return (a * 73856093) ^ (b * 19349663) ^ (c * 83492791);
        };
        for (int32_t i = 0; i < net.np; ++i) {
            int32_t num = W(net.pt_num + i).i;
            if (num == 0) continue;
            float g[3];
            Uv_Point(i, g);
            int64_t c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = int64_t(std::floor(g[k] / 0.05f));
            bool near = false;
            for (int64_t a = -1; a <= 1 && !near; ++a)
                for (int64_t b = -1; b <= 1 && !near; ++b)
                    for (int64_t e = -1; e <= 1 && !near; ++e) {
                        auto it = cells.find(key(c[0] + a, c[1] + b, c[2] + e));
                        if (it == cells.end()) continue;
                        for (int32_t j : it->second) {
                            float q[3];
                            Uv_Point(j, q);
                            // The coordinates are compared because the key is a hash, and distant
                            // cells can share one.
                            if (std::fabs(q[0] - g[0]) <= 0.05f && std::fabs(q[1] - g[1]) <= 0.05f &&
                                std::fabs(q[2] - g[2]) <= 0.05f) {
                                near = true;
                                break;
                            }
                        }
                    }
            if (near) continue;
            // Suppressed points are not entered and so hide no others. Of x = 0, 0.04 and 0.08 on
            // a line, the second is dropped, but the third is written, being 0.08 from the first.
            cells[key(c[0], c[1], c[2])].push_back(i);
            float u, v;
            Uv_Plot_Map(g, &u, &v);
            number(u + 0.1f, v + 0.1f, 0.2f, float(num) + 0.01f, 0);
        }
    }
    // 3. line supports dashed
    pen(5);
    for (int32_t k = 0; k < net.randbe_count; ++k) {
        int64_t r = net.randbe_start + 8 * int64_t(k);
        float a[3], b[3];
        // Point numbers are integers in the support tables, so they are read directly, without the
        // rounding that the beam table needs.
        if (!point_of_number(W(r).i, a) || !point_of_number(W(r + 1).i, b)) continue;
        float ua, va, ub, vb;
        Uv_Plot_Map(a, &ua, &va);
        Uv_Plot_Map(b, &ub, &vb);
        int32_t kind = 0;
        PLOT_DASHED_LINE(&ua, &va, &ub, &vb, &kind);
    }
    // 4. point supports
    for (int32_t k = 0; k < net.lageru_count; ++k) {
        float g[3];
        if (!point_of_number(W(net.lageru_start + 7 * int64_t(k)).i, g)) continue;
        float u, v, d = 0.2f;
        int32_t page_coords = 0;
        Uv_Plot_Map(g, &u, &v);
        PLOT_CIRCLE(&u, &v, &d, &page_coords);
    }
    // 5. beams with their labels
    int32_t zero = 0;
    BEAM_LINES(&zero);
    // 6. thickness legend of the positions
    pen(10);
    for (int p = 1; p <= net.npos; ++p) {
        plot_legend.entry = float(p) + 0.1f;
        plot_legend.value = net.mat[0][p];
        PLOT_LEGEND_LINE();
    }
    // 7. thickening regions
    REGION_LINES(&zero);
    // 8. the position block of the print list
    pen(1);
    int32_t nruns = int32_t(counts.size());
    NETPL1(counts.data(), &nruns);
}

// Writes the projected system as text lines to the unit UV_SYSOLI: flags and heading, window,
// runs, beams and support lines, then numbered points. Coordinates are raw projections, not page
// positions. The reader depends on the order, and lines holding just 0 close the lists.
void NETPL1(const int32_t* counts, const int32_t* nruns) {
    const int u = UV_SYSOLI;
    auto line = [&](const std::string& s) { Uv_Write_Line(u, s); };
    auto g13 = [&](std::initializer_list<float> v) {
        std::string s;
        for (float x : v) {
            std::string f;
            units::Write_Internal(f, "(G13.5)", {units::val(x)});
            s += f;
        }
        line(s);
    };
    auto i6 = [&](std::initializer_list<int64_t> v) {
        std::string s;
        for (int64_t x : v)
            s += Uv_I(x, 6);
        line(s);
    };
    line("");
    line("");
    line("#SETFLAGS");
    line(" 32");
    for (int k = 0; k < 3; ++k)
        line("");
    line("#SHOWPOS");
    line(" 1 1 0");
    line(" Positionen im Gesamtsystem");
    int nb = nbeams(), ns = net.beam_start > 0 ? net.lag : 0;
    line(Uv_I(net.npos, 4) + " Fl\x84" "chenpositionen," + Uv_I(nb, 4) + " St\x84" "be," +
         Uv_I(ns, 4) + " Lagerlinien"); // Flächenpositionen, Stäbe
    line(" 0 0 0");
    line(Uv_I(150000, 7));
    const Uv_Plot_Window& w = uv_plot_window;
    line(Uv_Fx(w.x0, 10, 4) + Uv_Fx(w.x1, 10, 4) + Uv_Fx(w.y0, 10, 4) + Uv_Fx(w.y1, 10, 4));
    // 3. the runs of every position
    int32_t run = 0;
    for (int p = 1; p <= net.npos; ++p) {
        if (!Uv_Have_Chain(p)) continue;
        int32_t len = gen.chain_len[p], i = 0;
        bool first_run = true;
        while (i < len) {
            int32_t n = Uv_Chain_N(p, i);
            if (n == -2) break;
            if (n == -1) {
                ++i;
                continue;
            }
            int32_t pts = run < *nruns ? counts[run] : 0;
            ++run;
            // The first number counts the points after the start. For a run of 3 points it is 2,
            // followed by the start, two points and the start again to close the outline. The
            // object number stands on a position's first run; later runs carry 0.
            i6({pts - 1, first_run ? object_number(p) : 0, 1});
            first_run = false;
            float g0[3], u0, v0;
            Uv_Chain_XYZ(p, i, g0);
            project_raw(g0, &u0, &v0);
            g13({u0, v0});
            for (int32_t k = 1; k < pts; ++k) {
                float g[3], uu, vv;
                Uv_Chain_XYZ(p, i + k, g);
                project_raw(g, &uu, &vv);
                g13({uu, vv, 0.0f});
            }
            g13({u0, v0, 0.0f});
            // The counted points leave out the repeated first one, so i is moved by the chain
            // itself up to the next separator, which the outer loop then handles.
            while (i < len && Uv_Chain_N(p, i) >= 0)
                ++i;
        }
    }
    // 4. beams and support lines: straight in the projection
    for (int k = 1; net.beam_start > 0 && k <= net.nstab; ++k) {
        int64_t r = net.beam_start + 17 * int64_t(k - 1);
        float a[3] = {0, 0, 0}, b[3] = {0, 0, 0}, ua, va, ub, vb;
        point_of_number(real_number(W(r).r), a);
        point_of_number(real_number(W(r + 1).r), b);
        project_raw(a, &ua, &va);
        project_raw(b, &ub, &vb);
        i6({1, object_number(net.npos + k), 0});
        g13({ua, va});
        g13({ub, vb, 0.0f});
    }
    i6({0});
    // 6. numbered points, from the last to the first
    for (int32_t i = net.np - 1; i >= 0; --i) {
        int32_t num = W(net.pt_num + i).i;
        if (num == 0) continue;
        float g[3], uu, vv;
        Uv_Point(i, g);
        project_raw(g, &uu, &vv);
        std::string s = Uv_I(num, 6), f;
        units::Write_Internal(f, "(3G13.5)", {units::val(uu), units::val(vv)});
        line(s + f);
    }
    i6({0});
    line("");
    line("");
    line("#SETFLAGS");
    line(" 0");
}

// Writes one legend entry at the shared cursor and moves it up for the next; x and y are
// references, so the additions change plot_legend_cursor itself. Kinds 2, 4 and 5 have no legend.
// Kind 10 writes the sums at a fixed anchor and leaves the cursor alone.
void PLOT_LEGEND_LINE(void) {
    int kind = int(plot_legend.kind);
    if (kind == 2 || kind == 4 || kind == 5) return;
    bool big = kind == 0 || kind == 1 || kind == 3 || kind >= 12;
    float h = big ? 0.3f : 0.2f;
    float& x = plot_legend_cursor[0];
    float& y = plot_legend_cursor[1];
    // Within 7 units of the page height the legend goes on in a new column, 6.5 left of the
    // anchor. For a height of 30 this happens once y exceeds 23.
    if (kind != 10 && y > plot_params.height - 7.0f) {
        x = plot_legend_anchor[0] - 6.5f;
        y = plot_legend_anchor[1] + 1.0f;
    }
    int32_t n = int32_t(plot_legend.entry);
    int dof = Plot_Legend_Dof();
    float colw = 8 * h;
    int32_t sel1 = 1, sel2 = 2, zero = 0;
    auto comps = [&](const float* values, int32_t count, int32_t sel) {
        LEGEND_COMPONENTS(&x, &y, &h, "", &zero, &colw, values, &count, &sel, 0);
    };
    switch (kind) {
    case 3:
        text(x, y, h, "FLAECHE ");
        {
            int p = plot_legend.current_pos;
            float v = (p >= 1 && size_t(p) < gen.pos_area.size()) ? gen.pos_area[p] : 0.0f;
            text(x + 3.0f, y, h, fixed(v, 2));
        }
        y += 0.5f;
        return;
    case 6: {
        // value carries two facts: its size picks the letter and its sign tells whether the load
        // is variable. A value of -2 gives "F", and the negative count passed on makes
        // LEGEND_COMPONENTS write "variabel" instead of numbers.
        int a = int(std::fabs(plot_legend.value) + 0.1f);
        const char* g = a == 2 ? "F" : a == 3 ? "T" : "G";
        text(x, y, h, g + digits(n, 3));
        LEGEND_VALUE(&x, &y, &h, &plot_legend.single);
        comps(plot_legend.start, plot_legend.value < 0 ? -dof : dof, sel1);
        y += 0.4f;
        return;
    }
    case 7:
        text(x, y, h, "R" + digits(n, 3));
        LEGEND_VALUE(&x, &y, &h, &plot_legend.single);
        comps(plot_legend.start, dof, sel1);
        y += 0.4f;
        return;
    case 8: {
        int32_t cnt = std::min(dof, 5);
        std::string lab = "Q" + digits(n, 2);
        text(x, y, h, lab + "A");
        comps(plot_legend.start, cnt, sel2);
        y += 0.4f;
        text(x, y, h, lab + "E");
        comps(plot_legend.end, cnt, sel2);
        y += 0.4f;
        return;
    }
    case 9:
    case 11:
        text(x, y, h, (kind == 9 ? "P" : "Z") + digits(n, 3));
        comps(plot_legend.start, dof, sel2);
        y += 0.4f;
        return;
    case 10: {
        float ax = plot_legend_anchor[2], ay = plot_legend_anchor[3];
        const char* head = dof == 2   ? "KOMPONENTEN  PX/PY"
                           : dof == 3 ? "KOMPONENTEN  PZ/M1/M2"
                                      : "KOMPONENTEN  PX/PY/PZ/M1/M2";
        text(ax, ay + 0.4f, h, head);
        int32_t cnt = dof, five = 5;
        LEGEND_COMPONENTS(&ax, &ay, &h, "SUMME", &five, &colw, uv_load.sums, &cnt, &sel1, 5);
        return;
    }
    default: { // 0, 1, 12 and above
        std::string lab = n <= net.npos ? "D" + digits(object_number(n), 3)
                                        : "V" + digits(n - net.npos, 3);
        text(x, y, h, lab);
        text(x + 3.0f, y, h, plot_legend.value == 0 ? "variabel" : fixed(plot_legend.value, 3));
        y += 0.5f;
        return;
    }
    }
}

// Writes an optional label and then a range of components, separated by slashes. x and y are
// inputs only, so the caller must advance the cursor. A negative count stands for variable values,
// and values is then not read.
void LEGEND_COMPONENTS(const float* x, const float* y, const float* h, const char* label,
                       const int32_t* label_len, const float* colw, const float* values,
                       const int32_t* count, const int32_t* selector, int label_field) {
    float H = *h;
    if (*label_len > 0) text(*x, *y, H, std::string(label, size_t(std::min(*label_len, label_field))));
    float cx = *x + *colw;
    int32_t c = *count;
    if (c < 0) {
        text(cx, *y, H, "variabel");
        return;
    }
    int from = 1, to = c;
    // Count and selector choose the range, counted from 1. Selector 1 takes 1 to 2, 3 alone, or 1
    // to 3 for counts 2, 3 and 5. With another selector a count of 3 takes 3 to 5, so values needs
    // five elements even then. Other cases run from 1 to the count, at most 5.
    if (*selector == 1) {
        if (c == 2) from = 1, to = 2;
        else if (c == 3) from = 3, to = 3;
        else if (c == 5) from = 1, to = 3;
    } else if (c == 3) {
        from = 3, to = 5;
    }
    to = std::min(to, 5);
    for (int k = from; k <= to; ++k) {
        float v = values[k - 1];
        // Zero is handled apart, as its logarithm below would be infinite and could not be
        // converted to int.
        if (v == 0) {
            text(cx, *y, H, "-/");
            cx += 2 * H;
            continue;
        }
        text(cx, *y, H, fixed(v, 2));
        // Advances by the width of the number, one h per character. For 125.5 the logarithm is cut
        // to 2, giving 6 places: three digits, the point and two decimals. Values below 1 would
        // have a negative logarithm, so the max keeps 4 places.
        cx += float(std::max(0, int(std::log10(std::fabs(v)))) + 4) * H;
        if (k < to) {
            text(cx, *y, H, "/");
            cx += H;
        }
    }
}

void LEGEND_VALUE(const float* x, const float* y, const float* h, const float* v) {
    // Starts four characters to the right, just behind labels such as G001, and is written smaller
    // to stay clear of the components, which begin at 8 h. Values above 1e8 mark a variable load.
    float X = *x + 4 * *h, H = 0.8f * *h;
    text(X, *y, H, *v > 1e8f ? std::string("var") : "=" + fixed(*v, 1));
}

void POINT_MARK(const float* x, const float* y, const float* h, const int32_t* mode,
                const int32_t* kind) {
    float X = *x, Y = *y;
    if (*mode == 1) {
        X = (X - uv_plot_window.x0) / uv_plot_window.sx;
        Y = (Y - uv_plot_window.y0) / uv_plot_window.sy;
    }
    float angle = *kind == 2 ? 0.0f : 45.0f;
    // The count is -1 and not the string length, so the call goes to PLOT_TEXT directly; the
    // helper text would pass 1.
    int32_t n = -1;
    PLOT_TEXT(&X, &Y, h, "3", &angle, &n, 1);
}

void POINT_DOT(const float* x, const float* y, const float* size, const int32_t* mode) {
    // Half the size is added before the window conversion, so with mode 1 size is in projected
    // units, not page units. Moving and drawing to the same place leaves a dot.
    float X = *x + 0.5f * *size, Y = *y + 0.5f * *size;
    if (*mode == 1) {
        X = (X - uv_plot_window.x0) / uv_plot_window.sx;
        Y = (Y - uv_plot_window.y0) / uv_plot_window.sy;
    }
    move(X, Y);
    draw(X, Y);
}

void SEGMENT_LABEL(const float* x1, const float* y1, const float* x2, const float* y2,
                   const char* text_in, const int32_t* len, const int32_t* mode, const float* h,
                   int text_len) {
    float ax = *x1, ay = *y1, bx = *x2, by = *y2;
    if (*mode == 1) {
        const Uv_Plot_Window& w = uv_plot_window;
        ax = (ax - w.x0) / w.sx, ay = (ay - w.y0) / w.sy;
        bx = (bx - w.x0) / w.sx, by = (by - w.y0) / w.sy;
    }
    float dx = bx - ax, dy = by - ay, L = std::sqrt(dx * dx + dy * dy);
    // Without a length there is no direction, and the divisions below would fail.
    if (L == 0) return;
    int32_t n = std::min(*len, int32_t(text_len));
    // Half of the length left over beside the text, with h as character width. On a segment from
    // (0,0) to (5,0), four characters of 0.25 leave 4, so the text starts at x = 2. A label longer
    // than the segment gives a negative s and overhangs both ends equally.
    float s = (L - float(n) * *h) / 2;
    float X = ax + s * dx / L, Y = ay + s * dy / L;
    float angle = float(std::atan2(dy, dx) * 180.0 / M_PI);
    PLOT_TEXT(&X, &Y, h, text_in, &angle, &n, text_len);
}

} // extern "C"
