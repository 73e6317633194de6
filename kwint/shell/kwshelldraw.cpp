#include "kwint/shell/kwshelldraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/frame/kwframebody.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/shell/kwshellmat.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

// ---- The segment in the view ----

struct Colours {
    bool done = false;
    int fill[3] = {}, edge[3] = {}; // steel, reinforced concrete, other
    int spring = 0;
};
Colours colours;

void Look_Up_Colours() {
    if (colours.done) return;
    colours.fill[0] = Nearest_RGB_Color(232, 251, 255);
    colours.edge[0] = Nearest_RGB_Color(206, 244, 255);
    colours.fill[1] = Nearest_RGB_Color(228, 250, 228);
    colours.edge[1] = Nearest_RGB_Color(225, 232, 225);
    colours.fill[2] = Nearest_RGB_Color(255, 221, 221);
    colours.edge[2] = Nearest_RGB_Color(255, 170, 170);
    colours.spring = Nearest_RGB_Color(175, 152, 97);
    colours.done = true;
}

// ---- The icon mask ----

constexpr int Mask_Side = 64;
constexpr int Layer_Words = Mask_Side * Mask_Side / 16;

struct Shell_Icon {
    std::vector<uint16_t> layer[3]; // fill, outline, axis
    int current = 1;
    int axis = 32;
    double scale = 0;
};
Shell_Icon icon;

void Set_Bit(int layer, int x, int y) {
    if (x < 0 || x >= Mask_Side || y < 0 || y >= Mask_Side) return;
    icon.layer[layer][size_t(4 * y + x / 16)] |= uint16_t(1u << (15 - x % 16));
}

// The pixel and its mirror image in the current layer; a pixel reached by a move also fills
// its row between the two in the fill layer, every second column (the columns of y's parity).
void Set_Icon_Pixel(int x, int y, bool moved) {
    const int m = 2 * icon.axis - x;
    Set_Bit(icon.current, x, y);
    Set_Bit(icon.current, m, y);
    if (!moved) return;
    for (int c = std::min(x, m); c <= std::max(x, m); ++c)
        if (((c ^ y) & 1) == 0) Set_Bit(0, c, y);
}

// The line walk: the first pixel, then a step per pixel of the longer side, each direction
// moving when its error sum exceeds the step count.
void Walk(int x, int y, int x2, int y2) {
    const int dx = x2 - x, dy = y2 - y;
    const int n = std::max(std::abs(dx), std::abs(dy));
    const int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0, sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    Set_Icon_Pixel(x, y, false);
    int ex = 0, ey = 0;
    for (int i = 0; i <= n; ++i) {
        bool moved = false;
        ex += std::abs(dx);
        if (ex > n) x += sx, ex -= n, moved = true;
        ey += std::abs(dy);
        if (ey > n) y += sy, ey -= n, moved = true;
        if (moved) Set_Icon_Pixel(x, y, true);
    }
}

bool Write_Layer(FILE* f, const char* head, const std::vector<uint16_t>& words) {
    if (std::fputs(head, f) < 0) return false;
    for (uint16_t w : words)
        if (std::fprintf(f, "%x ", unsigned((w & 0xFF) * 256 + (w >> 8))) < 0) return false;
    return true;
}

bool Line_Ends(Model_Line* l, double a[3], double b[3]) {
    if (!l || !l->start || !l->end) return false;
    Get_Point_On_Line(l, 0, &a[0], &a[1], &a[2]);
    Get_Point_On_Line(l, Get_Line_Length(l), &b[0], &b[1], &b[2]);
    return true;
}

// ---- The picture viewer ----

using Vec = std::array<double, 3>;

Vec Sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec Add(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec Neg(const Vec& a) { return {-a[0], -a[1], -a[2]}; }
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vec Rotate(const Vec& p, double c, double s) {
    return {p[0] * c - p[1] * s, p[0] * s + p[1] * c, p[2]};
}

// Minus zero printed as zero.
double Z0(double v) { return v + 0.0; }

void Head(FILE* f, int colour, int flag, const Vec& n) {
    std::fprintf(f, "4 %d %d\n", colour, flag);
    std::fprintf(f, " %.4f %.4f %.4f\n", Z0(n[0]), Z0(n[1]), Z0(n[2]));
}
void With(FILE* f, const Vec& p, const Vec& n) {
    std::fprintf(f, " 1 %.4f %.4f %.4f %.4f %.4f %.4f\n", Z0(p[0]), Z0(p[1]), Z0(p[2]), Z0(n[0]),
                 Z0(n[1]), Z0(n[2]));
}
void Without(FILE* f, const Vec& p) {
    std::fprintf(f, " 0 %.4f %.4f %.4f 0.0 0.0 0.0\n", Z0(p[0]), Z0(p[1]), Z0(p[2]));
}

struct Section {
    Vec sp, sm, ep, em; // S+, S-, E+, E-
};

void Cut_Face(FILE* f, int colour, const Vec& normal, const Section& c) {
    Head(f, colour, 1, normal);
    Without(f, c.sp);
    Without(f, c.sm);
    Without(f, c.em);
    Without(f, c.ep);
}

} // namespace

void Draw_Shell_Line(int colour, Model_Line* line, const Shell_Material* rec) {
    if (!line || !line->start || !line->end) return;
    if (!(Get_Line_Length(line) > 0)) return;
    int x0, y0, x1, y1;
    Get_Point_Pixel(line->start, &x0, &y0);
    Get_Point_Pixel(line->end, &x1, &y1);
    if (x0 == x1 && y0 == y1) return;
    Look_Up_Colours();
    const int keep = pxQFgc();
    const double dx = x1 - x0, dy = y1 - y0, l = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / l, uy = dy / l;
    const int kind = rec ? rec->kind : -1;
    if (rec && Frame_Shows_Section_Heights() && kind >= 0 && kind <= 2) {
        // Thicknesses in cm: 0.005 turns them into half the thickness in m.
        const double hA = Length_To_Pixel(rec->tA * 0.005);
        const double hE = rec->haunched ? Length_To_Pixel(rec->tE * 0.005) : hA;
        int xy[8] = {int(x0 + uy * hA), int(y0 - ux * hA), int(x1 + uy * hE), int(y1 - ux * hE),
                     int(x1 - uy * hE), int(y1 + ux * hE), int(x0 - uy * hA), int(y0 + ux * hA)};
        pxFgc(colours.fill[kind]);
        pxFill(4, xy);
        pxFgc(colours.edge[kind]);
        for (int k = 0; k < 4; ++k)
            pxLine(xy[2 * k], xy[2 * k + 1], xy[(2 * k + 2) % 8], xy[(2 * k + 3) % 8]);
    }
    if (rec && Frame_Shows_Supports() && rec->bedding) {
        int n = int(l * 0.1);
        if (n < 2) n = 2;
        pxFgc(colours.spring);
        for (int k = 0; k <= n; ++k) {
            const double t = k * (l / n);
            Draw_Spring_Symbol(int(x0 + t * ux), int(y0 + t * uy), 16, ux, uy);
        }
    }
    pxFgc(colour);
    static const int shift[7][2] = {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {-1, -1}, {1, -1}};
    for (const auto& s : shift)
        pxLine(x0 + s[0], y0 + s[1], x1 + s[0], y1 + s[1]);
    pxFgc(keep);
}

void Write_Shell_Icon_Mask(void) {
    for (auto& l : icon.layer)
        l.clear();
    icon.scale = 0;
    try {
        for (auto& l : icon.layer)
            l.assign(Layer_Words, 0);
    } catch (const std::bad_alloc&) {
        for (auto& l : icon.layer)
            std::vector<uint16_t>().swap(l);
        return;
    }
    bool any = false;
    double xmax = 0, zmin = 0, zmax = 0;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        double a[3], b[3];
        if (!Line_Ends(l, a, b)) continue;
        for (const double* p : {a, b}) {
            if (!any || p[0] > xmax) xmax = p[0];
            if (!any || p[2] < zmin) zmin = p[2];
            if (!any || p[2] > zmax) zmax = p[2];
            any = true;
        }
    }
    if (!any) {
        for (auto& l : icon.layer)
            l.clear();
        return;
    }
    const double width = 2 * xmax, height = zmax - zmin;
    const double qw = width > 0 ? 50 / width : 1000000.0;
    const double qh = height > 0 ? 50 / height : 1000000.0;
    const double s = std::min(qw, qh), zc = (zmax + zmin) / 2;
    icon.scale = s;
    icon.axis = int(32 - s * 0);
    icon.current = 1;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        double a[3], b[3];
        if (!Line_Ends(l, a, b)) continue;
        Walk(int(s * a[0] + 32), int(s * (a[2] - zc) + 32), int(s * b[0] + 32),
             int(s * (b[2] - zc) + 32));
    }
    icon.current = 2;
    const int x = icon.axis;
    for (int k = 0; k <= 3; ++k) {
        Walk(x, 13 * k + 5, x, 13 * k + 6);
        Walk(x, 13 * k + 9, x, 13 * k + 15);
    }
    Walk(x, 57, x, 58);
    const std::string name = std::string(Component_Identifier()).substr(0, 4) + ".MSK";
    FILE* f = plat::Fopen(name, "wb");
    if (!f) return;
    char head[32];
    std::snprintf(head, sizeof head, "%d\n", MENUE_CI);
    bool ok = Write_Layer(f, head, icon.layer[0]);
    ok = ok && Write_Layer(f, "\n 0\n", icon.layer[1]);
    ok = ok && Write_Layer(f, "\n 5\n", icon.layer[2]);
    ok = std::fclose(f) == 0 && ok;
    if (!ok) plat::Remove_File(name);
}

const uint16_t* Shell_Icon_Layer(int layer) {
    if (layer < 0 || layer > 2 || icon.layer[layer].empty()) return nullptr;
    return icon.layer[layer].data();
}

double Shell_Icon_Scale(void) {
    return icon.scale;
}

void Write_Shell_Photo_Facets(FILE* f, const Shell_Material* rec, const double start[3],
                              const double end[3]) {
    if (!f || !rec || !start || !end) return;
    if (start[1] != 0 || end[1] != 0) return;
    double dS = rec->tA * 0.005, dE = rec->haunched ? rec->tE * 0.005 : dS;
    double x0 = start[0], z0 = start[2], x1 = end[0], z1 = end[2];
    // The ring is written from the inner end outwards, so that a segment and its reversal give
    // one surface.
    if (x1 < x0) std::swap(x0, x1), std::swap(z0, z1), std::swap(dS, dE);
    const double h = std::hypot(x1 - x0, z1 - z0);
    if (!(h > 0)) return;
    const double tx = (x1 - x0) / h, tz = (z1 - z0) / h;
    const int colour = rec->kind == 0 ? 1 : rec->kind == 1 ? 2 : 4;
    Section c{{x0 + tz * dS, 0, z0 - tx * dS},
              {x0 - tz * dS, 0, z0 + tx * dS},
              {x1 + tz * dE, 0, z1 - tx * dE},
              {x1 - tz * dE, 0, z1 + tx * dE}};
    const double theta = M_PI / 40, ct = std::cos(theta), st = std::sin(theta);
    for (int i = 0; i < 70; ++i) {
        const Section r{Rotate(c.sp, ct, st), Rotate(c.sm, ct, st), Rotate(c.ep, ct, st),
                        Rotate(c.em, ct, st)};
        const Vec N1 = Cross(Sub(c.em, r.em), Sub(c.em, c.sm));
        const Vec N3 = Cross(Sub(r.sm, c.sm), Sub(c.sp, c.sm));
        const Vec p13 = Add(N1, N3), m13 = Sub(N1, N3), n31 = Sub(N3, N1), nn = Neg(p13);
        Head(f, colour, 1, N1);
        With(f, c.sm, p13), Without(f, r.sm), With(f, r.em, m13), Without(f, c.em);
        Head(f, colour, 1, Neg(N1));
        With(f, c.sp, n31), Without(f, r.sp), With(f, r.ep, nn), Without(f, c.ep);
        Head(f, colour, 0, N3);
        Without(f, c.sm), With(f, c.sp, n31), Without(f, r.sp), With(f, r.sm, p13);
        Head(f, colour, 0, Neg(N3));
        Without(f, c.em), With(f, c.ep, nn), Without(f, r.ep), With(f, r.em, m13);
        if (i == 0) Cut_Face(f, colour, {0, -1, 0}, c);
        c = r;
    }
    // The cut face at 315 degrees faces along the ring's turning direction there.
    Cut_Face(f, colour, {std::sqrt(0.5), std::sqrt(0.5), 0}, c);
}
