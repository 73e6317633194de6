// Drawing primitives of the numeric programs (lines, rectangles, plot symbols, polygons, logos,
// texts, numbers, the status line) and the scaling of world coordinates into plot areas.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "xgraf.h"
#include "xgraf_internal.h"

extern "C" {
// Plot limits and the pixel areas of up to ten plots. XSCALE derives dx and dy from the limits;
// XTRANS reads xmin and ymin again at each point, so changing them without a new XSCALE shifts the
// points under the old scale.
PlotFrame XPLOT_FRAME = {};
ProjectionRecord XPROJ_RECORD = {};
}

namespace xgraf {
namespace {

// One row per symbol number, seven bytes each, one byte for each pixel row of the 7 by 7 square
// that XSYMB paints.
const unsigned char kSymbols[32][7] = {
    {0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x38, 0x38, 0x38, 0x00, 0x00},
    {0x00, 0x10, 0x38, 0x7c, 0x38, 0x10, 0x00}, {0x00, 0x38, 0x7c, 0x7c, 0x7c, 0x38, 0x00},
    {0x00, 0x7c, 0x7c, 0x7c, 0x7c, 0x7c, 0x00}, {0x10, 0x38, 0x7c, 0xfe, 0x7c, 0x38, 0x10},
    {0x38, 0x7c, 0xfe, 0xfe, 0xfe, 0x7c, 0x38}, {0x7c, 0xfe, 0xfe, 0xfe, 0xfe, 0xfe, 0x7c},
    {0xfe, 0xfe, 0xfe, 0xfe, 0xfe, 0xfe, 0xfe}, {0x00, 0x00, 0x10, 0x38, 0x10, 0x00, 0x00},
    {0x00, 0x10, 0x10, 0x7c, 0x10, 0x10, 0x00}, {0x10, 0x10, 0x10, 0xfe, 0x10, 0x10, 0x10},
    {0x38, 0x38, 0xfe, 0xfe, 0xfe, 0x38, 0x38}, {0x00, 0x00, 0x28, 0x10, 0x28, 0x00, 0x00},
    {0x00, 0x44, 0x28, 0x10, 0x28, 0x44, 0x00}, {0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82},
    {0x00, 0x6c, 0x7c, 0x38, 0x7c, 0x6c, 0x00}, {0xc6, 0xee, 0x7c, 0x38, 0x7c, 0xee, 0xc6},
    {0x10, 0x54, 0x38, 0xfe, 0x38, 0x54, 0x10}, {0x00, 0x00, 0x10, 0x28, 0x10, 0x00, 0x00},
    {0x00, 0x10, 0x28, 0x44, 0x28, 0x10, 0x00}, {0x10, 0x28, 0x44, 0x82, 0x44, 0x28, 0x10},
    {0x10, 0x38, 0x6c, 0xc6, 0x6c, 0x38, 0x10}, {0x00, 0x38, 0x44, 0x44, 0x44, 0x38, 0x00},
    {0x38, 0x44, 0x82, 0x82, 0x82, 0x44, 0x38}, {0x00, 0x38, 0x7c, 0x6c, 0x7c, 0x38, 0x00},
    {0x38, 0x7c, 0xee, 0xc6, 0xee, 0x7c, 0x38}, {0x7c, 0xfe, 0xc6, 0xc6, 0xc6, 0xfe, 0x7c},
    {0x00, 0x00, 0x38, 0x28, 0x38, 0x00, 0x00}, {0x00, 0x7c, 0x44, 0x44, 0x44, 0x7c, 0x00},
    {0xfe, 0x82, 0x82, 0x82, 0x82, 0x82, 0xfe}, {0xfe, 0xfe, 0xc6, 0xc6, 0xc6, 0xfe, 0xfe}};

const unsigned char kDot[5] = {0x70, 0xb8, 0xf8, 0xf8, 0x70};

// Bounds the point arrays as well as the coordinate buffer on the stack of XFIPLY.
constexpr int kMaxPoints = 500;
// The one polygon shared by all windows, in window-relative pixels. Drawing does not empty it, so
// the same polygon can be filled first and outlined afterwards.
int poly_n = 0;
int poly_x[kMaxPoints], poly_y[kMaxPoints];

// Result of the last successful XSCALE, read by XTRANS. There is one for all plot areas, so
// changing to another area needs XSCALE again.
Mapping mapping = {1.0f, 0, 0};
// Rotation kept between XPROJ calls; the identity until XPROJ is first called with a mode other
// than 1.
float rot[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// The status line as last drawn, blank-padded to 40 characters plus the end mark; XPRTXT measures
// it to erase the old text.
char status_text[41];
bool status_shown = false;

bool logo_shades_known = false;
int logo_shades[4];

// Takes at most len characters and stops earlier at a null byte. Trailing blanks stay in the text.
std::string Text(const char* text, int len) {
    if (!text || len <= 0) return std::string();
    return std::string(text, strnlen(text, size_t(len)));
}

// The interrupt test and the window checks that every drawing operation makes first.
Window* Enter(const char* name, int* window) {
    Check_Interrupt();
    if (!window) return nullptr;
    return Begin(name, *window);
}

// Accepts 0 to 2 and the same numbers raised by 4096: 4097 gives base 1 and passes, 3 and 4095 are
// refused.
bool Font_Ok(const char* name, int font) {
    int base = font >= 4096 ? font - 4096 : font;
    if (base >= 0 && base <= 2) return true;
    Report("%s: unknown Font-Number", name);
    return false;
}

void Draw_Text(const Window& w, int font, int colour, int x, int y, const std::string& s) {
    pxSFnt(font);
    pxFgc(colour);
    pxText(Add(w.x0, x), Add(w.y0, y), s.c_str(), int(s.size()));
}

} // namespace

// Drops the polygon and the status text. The plot mapping, the rotation and the logo shades stay
// as they are.
void Reset_Drawing() {
    poly_n = 0;
    status_shown = false;
    std::memset(status_text, ' ', 40);
    status_text[40] = 0;
}

Mapping Plot_Mapping() {
    return mapping;
}
int Polygon_Count() {
    return poly_n;
}

} // namespace xgraf

using namespace xgraf;

extern "C" {

void XLINE(int* window, int* colour, int* x1, int* y1, int* x2, int* y2) {
    Window* w = Enter("XLINE", window);
    if (!w || !colour || !x1 || !y1 || !x2 || !y2) return;
    pxFgc(*colour);
    pxLine(Add(w->x0, *x1), Add(w->y0, *y1), Add(w->x0, *x2), Add(w->y0, *y2));
}

void XRECTE(int* window, int* colour, int* x1, int* y1, int* x2, int* y2) {
    Window* w = Enter("XRECTE", window);
    if (!w || !colour || !x1 || !y1 || !x2 || !y2) return;
    pxFgc(*colour);
    pxRect(Add(w->x0, *x1), Add(w->y0, *y1), Add(w->x0, *x2), Add(w->y0, *y2));
}

void XSYMB(int* window, int* colour, int* symbol, int* x, int* y) {
    Window* w = Enter("XSYMB", window);
    if (!w || !colour || !symbol || !x || !y) return;
    if (*symbol < 0 || *symbol > 31) {
        Report("XSYMB: Symbol-Number out of Range");
        return;
    }
    // The point is the centre of the symbol: three pixels to each side make the seven rows and
    // columns of the table.
    int cx = Add(w->x0, *x), cy = Add(w->y0, *y);
    pxFgc(*colour);
    pxMask(cx - 3, cy - 3, cx + 3, cy + 3, kSymbols[*symbol], 1);
}

// Begins a new polygon and forgets the previous one. Window and colour are named only when it is
// drawn, so the points stay relative.
void XBGPLY(int* x, int* y) {
    if (!x || !y) return;
    poly_x[0] = *x;
    poly_y[0] = *y;
    poly_n = 1;
}

void XDFPLY(int* x, int* y) {
    if (!x || !y) return;
    // Points beyond 500 are reported and dropped; the first 500 remain and can still be drawn.
    if (poly_n >= kMaxPoints) {
        Report("XDFPLY: Zu viele Punkte im Polygonzug");
        return;
    }
    poly_x[poly_n] = *x;
    poly_y[poly_n] = *y;
    ++poly_n;
}

void XFIPLY(int* window, int* colour) {
    Window* w = Enter("XFIPLY", window);
    if (!w || !colour) return;
    if (poly_n == 0) {
        Report("XFIPLY: Es ist kein Polygonzug definiert");
        return;
    }
    // pxFill takes the points as x, y pairs in one array, here already moved to the window's
    // origin.
    int xy[2 * kMaxPoints];
    for (int i = 0; i < poly_n; ++i) {
        xy[2 * i] = Add(w->x0, poly_x[i]);
        xy[2 * i + 1] = Add(w->y0, poly_y[i]);
    }
    pxFgc(*colour);
    pxFill(poly_n, xy);
}

void XDRPLY(int* window, int* colour) {
    Window* w = Enter("XDRPLY", window);
    if (!w || !colour) return;
    if (poly_n == 0) {
        Report("XDRPLY: Es ist kein Polygonzug definiert");
        return;
    }
    pxFgc(*colour);
    for (int i = 0; i < poly_n; ++i) {
        int j = i + 1 < poly_n ? i + 1 : 0;
        pxLine(Add(w->x0, poly_x[i]), Add(w->y0, poly_y[i]), Add(w->x0, poly_x[j]),
               Add(w->y0, poly_y[j]));
    }
}

// The window only has to pass the checks of Enter; x and y are screen positions and are not moved
// by its origin.
void XLOGO(int* window, int* kind, int* x, int* y) {
    Window* w = Enter("XLOGO", window);
    if (!w || !kind || !x || !y) return;
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    if (*kind >= 1 && *kind <= 9) {
        // The vector logos of the suite (LOGO1.RPC .. LOGO9.RPC, beside the programs) in four
        // shades looked up once.
        if (!logo_shades_known) {
            logo_shades[0] = Nearest_Color_Index(33, 33, 40);
            logo_shades[1] = Nearest_Color_Index(80, 80, 95);
            logo_shades[2] = Nearest_Color_Index(145, 145, 170);
            logo_shades[3] = Nearest_Color_Index(190, 190, 220);
            logo_shades_known = true;
        }
        // The shades are handed over before every vector logo; only looking them up is done once.
        for (int k = 0; k < 4; ++k) Set_RPC_Color(k, logo_shades[k]);
        std::string file = "LOGO" + std::to_string(*kind) + ".RPC";
        const char* exec = QRNGetEnv("EXEC");
        // The file is tried as named first, then in the directory given by EXEC. The report comes
        // only when both fail, or when the first fails and EXEC is unset or empty.
        if (Draw_RPC_File(file.c_str(), *x, *y) != 0 &&
            (!exec || !*exec || Draw_RPC_File((std::string(exec) + "/" + file).c_str(), *x, *y) != 0))
            Report("XLOGO: Logo %d nicht vorhanden", *kind);
    } else {
        std::string file = "VEMOLOGO.BMP";
        const char* exec = QRNGetEnv("EXEC");
        // The bitmap is looked for in the same two places, but a missing one is passed over
        // without a report.
        if (pxDrawTransparentDIB(file.c_str(), *x, *y, Add(*x, 80), Add(*y, 57), 210, -1, 192, 192,
                                 192) != 0 &&
            exec && *exec)
            pxDrawTransparentDIB((std::string(exec) + "/" + file).c_str(), *x, *y, Add(*x, 80),
                                 Add(*y, 57), 210, -1, 192, 192, 192);
    }
    pxFlsh();
}

void XTEXT(int* window, int* font, int* colour, int* x, int* y, const char* text, int len) {
    Window* w = Enter("XTEXT", window);
    if (!w || !font || !colour || !x || !y) return;
    if (!Font_Ok("XTEXT", *font)) return;
    Draw_Text(*w, *font, *colour, *x, *y, Text(text, len));
}

void XTEXT_Shadowed(int* window, int* font, int* x, int* y, const char* text, int len) {
    Window* w = Enter("XTEXT", window);
    if (!w || !font || !x || !y) return;
    if (!Font_Ok("XTEXT", *font)) return;
    std::string s = Text(text, len);
    // The order matters: the second text, one pixel up and to the left, must cover the first so
    // that only its edge shows as the shadow.
    Draw_Text(*w, *font, -2, *x, *y, s);
    Draw_Text(*w, *font, -3, Add(*x, -1), Add(*y, -1), s);
}

void XNUMB(int* window, int* font, int* colour, int* x, int* y, int* number) {
    Window* w = Enter("XNUMB", window);
    if (!w || !font || !colour || !x || !y || !number) return;
    if (!Font_Ok("XNUMB", *font)) return;
    // The longest 32-bit value, -2147483648, needs 11 characters and the end mark.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%ld", long(*number));
    Draw_Text(*w, *font, *colour, *x, *y, buf);
}

// Writes the status line into window 2, whatever window the caller is working in. The old text has
// to be erased first, because drawing text does not clear the cells beneath it.
void XPRTXT(const char* text, int len) {
    int window = 2;
    Window* w = Enter("XPRTXT", &window);
    if (!w) return;
    if (status_shown) {
        // The previous text goes against the window's panel: its cells are filled in the panel's
        // colour (drawn again in a fixed colour it would stay in sight under the new one
        // wherever the panel has another).
        pxSFnt(4097);
        const int x0 = Add(w->x0, 5), base = Add(w->y0, 15);
        // The width holds for the selected font, which is why font 4097 is set before measuring.
        // The rectangle is cut at the window's edges, so a long text does not erase beyond them.
        const int x1 = std::min(w->x1, x0 + pxQTxX(status_text, 40));
        pxFgc(w->type == 1 ? -1 : w->colour);
        pxRect(x0, std::max(w->y0, base - RFONT_HEIGHT + 1), x1, std::min(w->y1, base + 2));
    }
    std::string s = Text(text, len);
    // Brings the text to exactly 40 characters, as the copy below requires: 55 characters lose the
    // last 15, 12 gain 28 blanks.
    s.resize(40, ' ');
    std::memcpy(status_text, s.data(), 40);
    Draw_Text(*w, 4097, 0, 5, 15, s);
    status_shown = true;
    pxFlsh();
}

// Forgets the old text without erasing it, so the next XPRTXT draws straight away. This fits a
// window that has been cleared or redrawn since.
void XPRTXT_Reset(void) {
    status_shown = false;
}

// x and y are screen pixels and the centre of a 5 by 5 square. Unlike the X routines it makes no
// interrupt or window check.
void Draw_Dot(int x, int y, int colour) {
    pxFgc(colour);
    pxMask(Add(x, -2), Add(y, -2), Add(x, 2), Add(y, 2), kDot, 1);
}

void Draw_Mask_Image(const LayeredMask* image, int x, int y) {
    if (!image || image->width <= 0 || image->height <= 0) return;
    int x0 = x + image->dx, y0 = y + image->dy;
    // Each mask row has four bytes, so at most 32 columns can be painted.
    int x1 = x0 + std::min<int>(image->width, 32) - 1, y1 = y0 + image->height - 1;
    int n = 0;
    // The limit of 64 layers ends the walk even if the list runs in a circle. A layer without bits
    // still counts, so yellow belongs to the first entry of the list, whether or not it is
    // painted.
    for (const MaskLayer* l = image->layers; l && n < 64; l = l->next, ++n) {
        if (!l->bits) continue;
        pxFgc(n == 0 ? YELLOW_CI : BLACK_CI);
        pxMask(x0, y0, x1, y1, l->bits, 4);
    }
}

// Finds one scale for both directions, so that the drawing keeps its proportions and fits plot
// area n (1 to 10). With another n the old mapping stays. An area of 400 by 300 pixels and limits
// 10 by 10 gives sx = 40 and sy = 30, so the scale is 30.
void XSCALE(int* n) {
    if (!n || *n < 1 || *n > 10) return;
    PlotFrame& f = XPLOT_FRAME;
    int k = *n - 1;
    f.dx = f.xmax - f.xmin;
    f.dy = f.ymax - f.ymin;
    // An extent below 0.001 would blow up the scale, so that direction is ignored: a vertical line
    // is scaled by its height alone, a single point with 1.
    bool x_counts = std::fabs(f.dx) >= 0.001f, y_counts = std::fabs(f.dy) >= 0.001f;
    float sx = x_counts ? float(f.width[k]) / f.dx : 0.0f;
    float sy = y_counts ? float(f.height[k]) / f.dy : 0.0f;
    float scale = 1.0f;
    if (x_counts && y_counts)
        scale = std::min(sx, sy);
    else if (x_counts)
        scale = sx;
    else if (y_counts)
        scale = sy;
    mapping.scale = scale;
    // The drawing is centred across the width: 400 pixels less 10 * 30 leave 100, so it starts 50
    // pixels in. Vertically it stands on the lower edge of the area, with no centring.
    mapping.xoffset = Trunc(float(f.xorigin[k]) + (float(f.width[k]) - f.dx * scale) / 2.0f);
    mapping.ybase = Add(f.yorigin[k], f.height[k]);
}

// Needs XSCALE first. World y grows upwards and screen y downwards, hence ymin - y. With scale 30,
// offset 50, base 300 and limits starting at 0, the point (5, 2) lands on 200, 240.
void XTRANS(float* x, float* y, int* px, int* py) {
    if (!x || !y || !px || !py) return;
    const PlotFrame& f = XPLOT_FRAME;
    *px = Trunc(mapping.scale * (*x - f.xmin) + float(mapping.xoffset));
    *py = Trunc(mapping.scale * (f.ymin - *y) + float(mapping.ybase));
}

// Mode 1 projects a point; any other mode only turns the angles of XPROJ_RECORD into the stored
// rotation and leaves the other arguments unread. New angles therefore take effect only after such
// a call, whereas shifts, factors and the eye are read at every point.
void XPROJ(float* p1, float* p2, float* p3, float* u, float* v, int* mode) {
    if (!mode) return;
    const ProjectionRecord& r = XPROJ_RECORD;
    if (*mode != 1) {
        // Degrees to radians.
        const float k = 0.017453292f;
        float ca = std::cos(r.a * k), sa = std::sin(r.a * k);
        float cb = std::cos(r.b * k), sb = std::sin(r.b * k);
        float cc = std::cos(r.c * k), sc = std::sin(r.c * k);
        float m[3][3] = {{sb, cb * cc, -cb * sc},
                         {-sa * cb, sa * cc * sb + sc * ca, cc * ca - sb * sa * sc},
                         {ca * cb, sa * sc - cc * sb * ca, sb * ca * sc + sa * cc}};
        std::memcpy(rot, m, sizeof rot);
        return;
    }
    if (!p1 || !p2 || !p3 || !u || !v) return;
    float p[3] = {*p1, *p2, *p3};
    auto dot = [&](int row) {
        return rot[row][0] * p[0] + rot[row][1] * p[1] + rot[row][2] * p[2];
    };
    float w = dot(2) * r.s3 + r.t3;
    // A point in the plane of the eye has no projection and would divide by zero; it is answered
    // as 0, 0.
    if (std::fabs(r.e - w) <= 0.0001f) {
        *u = 0.0f;
        *v = 0.0f;
        return;
    }
    float uw = dot(0) * r.s1 + r.t1, vw = dot(1) * r.s2 + r.t2;
    // Follows the line from the point to the eye (cu, cv, e) until it meets the plane at depth 0.
    // With e = 10 and w = 5, f is -1, and uw = 2 with cu = 0 becomes 4: halfway to the eye a point
    // appears twice as large. At depth 0 it stays unchanged.
    float f = w / (w - r.e);
    *u = uw + (r.cu - uw) * f;
    *v = vw + (r.cv - vw) * f;
}
}

// ---- System outline ----

namespace {

// The word holds the bits of a float, so it is copied and not converted; the copy also avoids
// reading an integer through a float pointer.
float record_float(const int32_t* r, int k) {
    float v;
    std::memcpy(&v, &r[k], sizeof v);
    return v;
}

// Words 3 to 5 of a six-word record are the coordinates. Without projection, words 3 and 4 are
// used directly and word 5 is ignored.
void outline_point(const int32_t* r, int project, float& x, float& y) {
    x = record_float(r, 3);
    y = record_float(r, 4);
    if (!project) return;
    float z = record_float(r, 5), u = 0, v = 0;
    int one = 1;
    XPROJ(&x, &y, &z, &u, &v, &one);
    x = u;
    y = v;
}

} // namespace

extern "C" {

// Copies four triples into the projection record, the first value of each triple going last: cu
// receives v[1]. The loop writes twelve floats from cu onwards, so the record must keep them
// adjacent. The closing XPROJ call makes the new angles effective.
void Outline_View(const float* v) {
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

// Answers xmin, ymin, xmax, ymax in r, the order Draw_Outline expects. Without a single point r
// keeps its start values, with the minimum above the maximum. For projected records Outline_View
// must have been called before.
void Outline_Range(const int32_t* records, int64_t words, int project, float* r) {
    r[0] = r[1] = 1.0e10f;
    r[2] = r[3] = -1.0e10f;
    for (int64_t at = 0; records && at + 6 <= words; at += 6) {
        const int32_t code = records[at];
        // Code -100 ends the list early; other negative codes carry no point and are passed over.
        // An incomplete record at the end is not read.
        if (code == -100) break;
        if (code < 0) continue;
        float x = 0, y = 0;
        outline_point(&records[at], project, x, y);
        r[0] = std::min(r[0], x);
        r[1] = std::min(r[1], y);
        r[2] = std::max(r[2], x);
        r[3] = std::max(r[3], y);
    }
}

// Half the band width in world units, 0.3 percent of width plus height: 6 by 4 gives 0.03. From
// about 16.7 on it stays at 0.05, where both branches meet.
float Outline_Band(const float* r) {
    const float extent = (r[2] - r[0]) + (r[3] - r[1]);
    return extent > 16.666666f ? 0.05f : 0.003f * extent;
}

// Draws the records either as closed contours with pen or as filled bands with band_pen, w to each
// side of a segment. window serves both as the window number and as the plot area of XSCALE. The
// limits in XPLOT_FRAME and the mapping stay changed afterwards.
void Draw_Outline(int window, int pen, int band_pen, float w, const int32_t* records,
                  int64_t words, int project, const float* range) {
    PlotFrame& f = XPLOT_FRAME;
    f.xmin = range[0];
    f.ymin = range[1];
    f.xmax = range[2];
    f.ymax = range[3];
    int win = window;
    XSCALE(&win);
    bool segments = false, open = false;
    for (int64_t at = 0; records && at + 6 <= words; at += 6) {
        const int32_t code = records[at];
        if (code == -100) break;
        // The first point record with a negative second word switches to segments, and the rest of
        // the list is then read that way.
        if (!segments && code >= 0 && records[at + 1] < 0) segments = true;
        if (!segments) {
            // A contour is drawn when its -1 or -2 record arrives; open keeps repeated separators
            // from drawing the same polygon again.
            if (code == -1 || code == -2) {
                if (open) XDRPLY(&win, &pen);
                open = false;
                continue;
            }
            float x = 0, y = 0;
            outline_point(&records[at], project, x, y);
            int ix = 0, iy = 0;
            XTRANS(&x, &y, &ix, &iy);
            if (!open) XBGPLY(&ix, &iy);
            else XDFPLY(&ix, &iy);
            open = true;
            continue;
        }
        // Segments: pairs of point records.
        if (code < 0) continue;
        // Separators between the two points of a pair are skipped; the walk ends when no partner
        // follows.
        int64_t next = at + 6;
        while (next + 6 <= words && (records[next] == -1 || records[next] == -2)) next += 6;
        if (next + 6 > words || records[next] == -100) break;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        outline_point(&records[at], project, x1, y1);
        outline_point(&records[next], project, x2, y2);
        float dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
        if (len > 0) {
            dx /= len;
            dy /= len;
        } else {
            // Two equal points have no direction; taking the x axis avoids the division by zero.
            dx = 1.0f;
            dy = 0.0f;
        }
        // The corners lie w to either side at right angles to the segment, and the fifth repeats
        // the first. From (0, 0) to (4, 0) with w = 0.05 they are (0, 0.05), (4, 0.05), (4, -0.05)
        // and (0, -0.05).
        const float px[5] = {x1 - w * dy, x2 - w * dy, x2 + w * dy, x1 + w * dy, x1 - w * dy};
        const float py[5] = {y1 + w * dx, y2 + w * dx, y2 - w * dx, y1 - w * dx, y1 + w * dx};
        for (int i = 0; i < 5; ++i) {
            float qx = px[i], qy = py[i];
            int ix = 0, iy = 0;
            XTRANS(&qx, &qy, &ix, &iy);
            if (i == 0) XBGPLY(&ix, &iy);
            else XDFPLY(&ix, &iy);
        }
        int bp = band_pen;
        XFIPLY(&win, &bp);
        // Continues behind the second point, so segments do not share records: points 1 and 2 make
        // one, 3 and 4 the next.
        at = next;
    }
    XFLUSH();
}
}
