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
int32_t saved_window = -1;
float sx = 1.0f, ox = 0.0f, sy = 1.0f, oy = 0.0f;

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
    Outline_View(v);
}

} // namespace

bool Xsypl_Projection() {
    return projection;
}

void Xsypl_Range(float* r) {
    std::copy(range, range + 4, r);
}

extern "C" void DRAW_POINT_SYMBOL(int32_t* window, int32_t* colour, int32_t* symbol, float* x,
                                  float* y, float* z) {
    // A model point in the plot scale of the system picture: projected with its view when the
    // picture is drawn in projection, else its plan (x, y).
    float u = *x, v = *y;
    if (projection) {
        int one = 1;
        XPROJ(x, y, z, &u, &v, &one);
    }
    int px = 0, py = 0;
    XTRANS(&u, &v, &px, &py);
    XSYMB(window, colour, symbol, &px, &py);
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
    const int32_t* records = g.lrand > 0 ? &FE_I[g.irand] : nullptr;
    if (*mode <= 0) {
        if (projection) read_view();
        Outline_Range(records, g.lrand, projection, range);
        ox = range[0];
        oy = range[1];
    }
    const float w = Outline_Band(range);
    Draw_Outline(*window, pen, *window == 4 ? 8 : pen, w, records, g.lrand, projection, range);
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
