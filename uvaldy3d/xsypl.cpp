// System drawing.
#include "xsypl.h"

#include "febahp.h"
#include "feop.h"
#include "fevor.h"
#include "sysread.h"

#include <vemolib.h>
#include <xgraf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool projection = false;
float range[4] = {1.0e10f, 1.0e10f, -1.0e10f, -1.0e10f};
float extent = -4.0e10f;
float band = 0.05f;
int32_t saved_window = -1;
float sx = 1.0f, ox = 0.0f, sy = 1.0f, oy = 0.0f;

void project(float& x, float& y, float z) {
    if (!projection) return;
    float u = 0, v = 0;
    int one = 1;
    XPROJ(&x, &y, &z, &u, &v, &one);
    x = u;
    y = v;
}

void read_view() {
    if (!Fe_Find_Block("3DPL", 1)) return;
    std::vector<Sys_Token> t;
    float v[12] = {};
    int got = 0;
    while (got < 12 && Sys_Record(t)) {
        for (size_t k = 0; k < t.size() && got < 12; ++k) {
            double d = 0;
            if (!Sys_Real(t[k], d)) Fe_Broken_Block("3DPL", "Wert nicht lesbar");
            v[got++] = float(d);
        }
    }
    if (got < 12) Fe_Broken_Block("3DPL", "Blickrichtung unvollstaendig");
    float* p = &XPROJ_RECORD.cu;
    for (int k = 0; k < 4; ++k) {
        p[3 * k] = v[3 * k + 1];
        p[3 * k + 1] = v[3 * k + 2];
        p[3 * k + 2] = v[3 * k];
    }
    float o = 0, u = 0, w = 0;
    int zero = 0;
    XPROJ(&o, &o, &o, &u, &w, &zero);
}

float word_float(int32_t at) {
    return Fe_Int_As_Float(at);
}

} // namespace

bool Xsypl_Projection() {
    return projection;
}

void Xsypl_Range(float* r) {
    std::copy(range, range + 4, r);
}

extern "C" {

void XFIPLW(const int32_t* window, const int32_t* pen, const float* x, const float* y,
            const int32_t* n, const int32_t* flag) {
    for (int32_t i = 0; i < *n; ++i) {
        float px = x[i], py = y[i];
        if (*flag == 0) {
            px = px * sx + ox;
            py = py * sy + oy;
        }
        int ix = 0, iy = 0;
        XTRANS(&px, &py, &ix, &iy);
        if (i == 0)
            XBGPLY(&ix, &iy);
        else
            XDFPLY(&ix, &iy);
    }
    int w = *window, p = *pen;
    XFIPLY(&w, &p);
}

void XSYPL(const int32_t* mode, const int32_t* window) {
    const Fe_General& g = FE_GEN;
    projection = g.eltype > 4 && !FE_INP.two_d;
    int32_t pen = *window == 4 ? 1 : 6;
    const int32_t list = g.irand;
    if (*mode <= 0) {
        if (projection) read_view();
        float r[4] = {1.0e10f, 1.0e10f, -1.0e10f, -1.0e10f};
        for (int32_t at = list; g.lrand > 0 && at < list + g.lrand; at += 6) {
            int32_t code = FE_I[at];
            if (code == -100) break;
            if (code < 0) continue;
            float x = word_float(at + 3), y = word_float(at + 4);
            project(x, y, word_float(at + 5));
            r[0] = std::min(r[0], x);
            r[1] = std::min(r[1], y);
            r[2] = std::max(r[2], x);
            r[3] = std::max(r[3], y);
        }
        std::copy(r, r + 4, range);
        extent = (r[2] - r[0]) + (r[3] - r[1]);
        ox = r[0];
        oy = r[1];
    }
    float w = 0.003f * extent;
    if (extent > 16.666666f) w = 0.05f;
    band = w;
    PlotFrame& f = XPLOT_FRAME;
    f.xmin = range[0];
    f.ymin = range[1];
    f.xmax = range[2];
    f.ymax = range[3];
    int win = *window;
    XSCALE(&win);
    bool segments = false, open = false;
    for (int32_t at = list; g.lrand > 0 && at < list + g.lrand; at += 6) {
        int32_t code = FE_I[at];
        if (code == -100) break;
        if (!segments && code >= 0 && FE_I[at + 1] < 0) segments = true;
        if (!segments) {
            if (code == -1 || code == -2) {
                if (open) XDRPLY(&win, &pen);
                open = false;
                continue;
            }
            float x = word_float(at + 3), y = word_float(at + 4);
            project(x, y, word_float(at + 5));
            int ix = 0, iy = 0;
            XTRANS(&x, &y, &ix, &iy);
            if (!open)
                XBGPLY(&ix, &iy);
            else
                XDFPLY(&ix, &iy);
            open = true;
            continue;
        }
        // Segments: pairs of point records.
        if (code < 0) continue;
        int32_t next = at + 6;
        while (next < list + g.lrand && (FE_I[next] == -1 || FE_I[next] == -2))
            next += 6;
        if (next >= list + g.lrand || FE_I[next] == -100) break;
        float x1 = word_float(at + 3), y1 = word_float(at + 4);
        float x2 = word_float(next + 3), y2 = word_float(next + 4);
        project(x1, y1, word_float(at + 5));
        project(x2, y2, word_float(next + 5));
        float dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
        if (len > 0) {
            dx /= len;
            dy /= len;
        } else {
            dx = 1.0f;
            dy = 0.0f;
        }
        float px[5] = {x1 - w * dy, x2 - w * dy, x2 + w * dy, x1 + w * dy, x1 - w * dy};
        float py[5] = {y1 + w * dx, y2 + w * dx, y2 - w * dx, y1 - w * dx, y1 + w * dx};
        int32_t five = 5, one = 1, bpen = *window == 4 ? 8 : pen;
        XFIPLW(window, &bpen, px, py, &five, &one);
        at = next;
    }
    XFLUSH();
}

void XSYPL_Cached(const int32_t* mode, const int32_t* window) {
    int win = *window;
    if (*mode < 0) {
        if (XSAVE(&win) == 0) saved_window = *window;
        return;
    }
    if (*mode > 0 && *window == saved_window) {
        if (XRSTO(&win) == 0) {
            PlotFrame& f = XPLOT_FRAME;
            f.xmin = range[0];
            f.ymin = range[1];
            f.xmax = range[2];
            f.ymax = range[3];
            XSCALE(&win);
            XFLUSH();
            return;
        }
    }
    int zero = 0;
    XCLW(&win, &zero);
    XSYPL(mode, window);
    if (*window == 4) return;
    if (XSAVE(&win) == 0) saved_window = *window;
}
}
