// Label block of a plate beam's cross-section.
#include "netp6a.h"

#include <cmath>
#include <string>

#include "h89xlib/h89xx.h"
#include "h89xlib/o89xx.h"
#include "netinp.h"
#include "netpl1.h"
#include "netplb.h"
#include "netutil.h"

namespace {

void text(float x, float y, float h, const std::string& s) {
    std::string t = Uv_Trim(s);
    int32_t n = int32_t(t.size());
    float a = 0;
    if (n > 0) PLOT_TEXT(&x, &y, &h, t.data(), &a, &n, int(t.size()));
}

// Steel grade of the code (seven characters); empty for an unknown code.
std::string grade(int32_t code) {
    switch (code) {
    case 1:
        return "220/340";
    case 2:
        return "420 S  ";
    case 3:
        return "500 S  ";
    default:
        return "";
    }
}

} // namespace

extern "C" void NETP6A(const int32_t* beam, const float* reinf, const float* sec,
                       const int32_t* codes) {
    int32_t four = 4;
    PLOT_SELECT_PEN(&four);
    const float h = 0.25f, step = 0.3f;
    float x = plot_legend_cursor[0], y = plot_legend_cursor[1];
    bool rect = sec[0] == 0 && sec[3] == 0;
    int32_t number = NODE_NUMBER_LOOKUP(beam);
    // "B" with three digits, "B" with the two-digit section number, the section kind
    text(x, y + 3 * step, h,
         Uv_F("B%03d  B%02d  ", number, codes[0]) +
             Uv_Pad(rect ? "Rechteck" : "Plattenbalken", 13));
    if (rect)
        text(x, y + 2 * step, h, "b,d=" + Uv_Fx(sec[1], 5, 1) + "," + Uv_Fx(sec[2], 5, 1));
    else
        text(x, y + 2 * step, h,
             "b0,b,d,d0=" + Uv_Fx(sec[0], 5, 1) + "," + Uv_Fx(sec[1], 5, 1) + "," +
                 Uv_Fx(sec[2], 5, 1) + "," + Uv_Fx(sec[3], 5, 1));
    std::string top = grade(codes[1]), bottom = grade(codes[2]);
    if (!top.empty() && !bottom.empty()) // an unknown grade cannot be formatted: no line
        text(x, y + step, h,
             "BSt " + top + " / do=" + Uv_Fx(sec[4], 4, 1) + " / BSt " + bottom +
                 " / du=" + Uv_Fx(sec[5], 4, 1));
    // basic reinforcement of the top and the bottom face below the model's origin
    float origin[3] = {0, 0, 0}, u0, v0;
    Uv_Plot_Map(origin, &u0, &v0);
    struct Face {
        char letter;
        int word;
        int32_t pen;
        float below;
    } faces[2] = {{'o', 7, 6, 0.9f}, {'u', 9, 7, 1.2f}};
    for (const Face& f : faces) {
        float a = reinf[f.word], b = reinf[f.word + 1];
        if (a == 0 && b == 0) continue;
        int32_t p = f.pen;
        PLOT_SELECT_PEN(&p);
        float fx = u0 - 12 * h, fy = v0 - f.below;
        text(fx, fy, 0.3f, "Grundbew");
        fx += 8 * h;
        text(fx, fy, h, std::string("as") + f.letter + "1,2=");
        fx += 7 * h;
        float va = std::fabs(a), vb = std::fabs(b), ang = 0, hh = h;
        int32_t one = 1;
        PLOT_RECORD_16(&fx, &fy, &hh, &va, &ang, &one);
        fx += (va > 9.99f ? 4 : 3) * h;
        text(fx, fy, h, "/");
        fx += h;
        PLOT_RECORD_16(&fx, &fy, &hh, &vb, &ang, &one);
    }
    plot_legend_cursor[1] = y + 3.5f * step;
}
