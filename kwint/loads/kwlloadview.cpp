#include "kwint/loads/kwlloadview.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwpick.h"
#include "kwint/loads/kwlloadpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/loads/kwlload.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemogrft/widgets.h"
#include "vemowin/gfx.h"

namespace {

// The draw-queue generation the records' entries belong to (-1: none queued).
int queued_generation = -1;

constexpr double Pi = 3.14159265358979323846;

int Sign_Of(double v) {
    return v >= 0 ? 1 : -1;
}

double Scale() {
    return Display().d[Disp_Scale_Line_Loads];
}

bool Arc_Line(Model_Line* line) {
    return Get_Line_Orientation_Kind(line) == Line_Kind_Arc;
}

// Rows: the unit directions of the three components in global coordinates.
void Direction_Matrix(Line_Load* l, double station, double M[3][3]) {
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            M[i][k] = i == k ? 1 : 0;
    if (l->kind == Line_Load_W) {
        Calc_Line_Local_Axes(l->line, l->alpha, station, M[0], M[1], M[2]);
    } else if (l->kind == Line_Load_Plane) {
        Plane_Axes axes;
        if (l->plane) Calc_Plane_Axes(l->plane, &axes);
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                M[i][k] = axes.M[k][i];
    }
}

// Kind "S": the load per projected length, the factor of each component from the tangent.
void Projection_Factors(Line_Load* l, double station, double f[3]) {
    f[0] = f[1] = f[2] = 1;
    if (l->kind != Line_Load_S) return;
    double T[3], e[3], n[3];
    if (Calc_Line_Local_Axes(l->line, 0, station, T, e, n) == Line_Kind_None) return;
    f[0] = std::sqrt(T[1] * T[1] + T[2] * T[2]);
    f[1] = std::sqrt(T[2] * T[2] + T[0] * T[0]);
    f[2] = std::sqrt(T[1] * T[1] + T[0] * T[0]);
}

// The wall class's kind "W" on an arc: slot 3 drawn along the second local axis.
bool Wall_Arc_Swap(Line_Load* l) {
    return Problem_Class() == Class_Scheibe && l->kind == Line_Load_W && Arc_Line(l->line);
}

int Present(const Line_Load* l, int component) {
    return component >= 1 && component <= 5 && l->present[component - 1];
}

int Selected_Colour(const Line_Load* l, int component) {
    static const int blue = Nearest_Color_Index(0, 0, 255);
    static const int red = Nearest_Color_Index(255, 0, 0);
    return l->selection[component - 1] ? red : blue;
}

void Arrow_Head(int bx, int by, int tx, int ty) {
    const double dx = bx - tx, dy = by - ty;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    const double ux = dx / len, uy = dy / len;
    for (int s : {1, -1}) {
        const int x = int(bx - 6 * ux + s * 2 * uy);
        const int y = int(by - 6 * uy - s * 2 * ux);
        pxLine(bx, by, x, y);
    }
}

void Value_Label(int x, int y, const char* text) {
    Draw_Label_Box(x, y, 0, 0, Nearest_Color_Index(0, 0, 0), text);
}

void Draw_Component_1(void* a) {
    if (Line_Load_In_Clip(static_cast<Line_Load*>(a), 1)) Draw_Line_Load(static_cast<Line_Load*>(a), 1);
}
void Draw_Component_2(void* a) {
    if (Line_Load_In_Clip(static_cast<Line_Load*>(a), 2)) Draw_Line_Load(static_cast<Line_Load*>(a), 2);
}
void Draw_Component_3(void* a) {
    if (Line_Load_In_Clip(static_cast<Line_Load*>(a), 3)) Draw_Line_Load(static_cast<Line_Load*>(a), 3);
}
void Draw_Component_4(void* a) {
    if (Line_Load_In_Clip(static_cast<Line_Load*>(a), 4)) Draw_Line_Load(static_cast<Line_Load*>(a), 4);
}
void Draw_Component_5(void* a) {
    if (Line_Load_In_Clip(static_cast<Line_Load*>(a), 5)) Draw_Line_Load(static_cast<Line_Load*>(a), 5);
}
const Draw_Queue_Fct Callbacks[5] = {Draw_Component_1, Draw_Component_2, Draw_Component_3,
                                     Draw_Component_4, Draw_Component_5};

// The symbols: 21 x 11 pixels on a white ground; arrows for the loads, a beam section for the
// beam special loads, both for a mixed record.
enum { Symbol_Mixed = 0, Symbol_Load = 1, Symbol_Special = 2 };
constexpr int Sym_W = 21, Sym_H = 11, Sym_Bytes = 3;
unsigned char ground_bits[Sym_H * Sym_Bytes], arrow_bits[3][Sym_H * Sym_Bytes],
    beam_bits[3][Sym_H * Sym_Bytes];
int colour_blue = -1, colour_red = -1, colour_green = -1, colour_white = -1, colour_black = -1;

void Set_Bit(unsigned char* bits, int x, int y) {
    bits[y * Sym_Bytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
}

void Arrow_At(unsigned char* bits, int x) {
    for (int y = 1; y <= 8; ++y)
        Set_Bit(bits, x, y);
    for (int d = 1; d <= 2; ++d)
        Set_Bit(bits, x - d, 8 - d), Set_Bit(bits, x + d, 8 - d);
}

void Beam_Block(unsigned char* bits, int x0, int x1) {
    for (int y = 3; y <= 7; ++y)
        for (int x = x0; x <= x1; ++x)
            Set_Bit(bits, x, y);
}

void Build_Symbols() {
    static bool built = false;
    if (built) return;
    built = true;
    for (int y = 0; y < Sym_H; ++y)
        for (int x = 0; x < Sym_W; ++x)
            Set_Bit(ground_bits, x, y);
    Arrow_At(arrow_bits[Symbol_Mixed], 3), Arrow_At(arrow_bits[Symbol_Mixed], 17);
    Beam_Block(beam_bits[Symbol_Mixed], 7, 13);
    for (int x : {4, 10, 16})
        Arrow_At(arrow_bits[Symbol_Load], x);
    Beam_Block(beam_bits[Symbol_Special], 5, 15);
}

void Draw_Symbol(int symbol, bool selected, int x, int y) {
    Init_Line_Load_Symbol_Colours();
    const TreeViewImage ground = {Sym_W, Sym_H, Sym_Bytes, ground_bits, -1};
    const TreeViewImage arrows = {Sym_W, Sym_H, Sym_Bytes, arrow_bits[symbol], -1};
    const TreeViewImage beam = {Sym_W, Sym_H, Sym_Bytes, beam_bits[symbol], -1};
    Draw_TreeViewImage(&ground, x, y, colour_white);
    Draw_TreeViewImage(&arrows, x, y, selected ? colour_red : colour_blue);
    Draw_TreeViewImage(&beam, x, y, selected ? colour_red : colour_green);
}

const char* const Axis_Names[3][3] = {{"X", "Y", "Z"}, {"l", "m", "n"}, {"x", "y", "z"}};

const char* const* Axis_Row(const Line_Load* l) {
    return Axis_Names[l->kind > 2 ? l->kind - 2 : 0];
}

} // namespace

void Init_Line_Load_Symbol_Colours(void) {
    Build_Symbols();
    if (colour_blue >= 0) return;
    colour_blue = Nearest_Color_Index(0, 0, 255);
    colour_red = Nearest_Color_Index(255, 0, 0);
    colour_green = Nearest_Color_Index(0, 128, 0);
    colour_white = Nearest_Color_Index(255, 255, 255);
    colour_black = Nearest_Color_Index(0, 0, 0);
}

void Line_Load_Value_Texts(const Line_Load* l, int component, std::string texts[3]) {
    for (int i = 0; i < 3; ++i)
        texts[i].clear();
    if (!l || component < 1 || component > 4 || !l->present[component - 1]) return;
    const char* unit = component < 4 ? "kN/m" : "kNm/m";
    const double a = l->start[component - 1], e = l->end[component - 1];
    char text[64];
    if (l->constant) {
        std::snprintf(text, sizeof text, "%.2f %s", std::fabs(a), unit);
        texts[2] = text;
        return;
    }
    if (a != 0) {
        std::snprintf(text, sizeof text, "%.2f %s", std::fabs(a), unit);
        texts[0] = text;
    }
    if (e != 0) {
        std::snprintf(text, sizeof text, "%.2f %s", std::fabs(e), unit);
        texts[1] = text;
    }
}

std::vector<std::string> Plane_Line_Load_Texts(const Line_Load* l) {
    std::vector<std::string> out;
    if (!l) return out;
    const char* const* axis = Axis_Row(l);
    char text[64];
    for (int k = 0; k < 4; ++k) {
        if (!l->present[k]) continue;
        const std::string head = k < 3 ? std::string("q") + axis[k] : std::string("ml");
        const char* unit = k < 3 ? "kN/m" : "kNm/m";
        if (l->constant) {
            std::snprintf(text, sizeof text, "%s=%.2f %s", head.c_str(), l->start[k], unit);
            out.emplace_back(text);
        } else {
            std::snprintf(text, sizeof text, "%sa=%.2f %s", head.c_str(), l->start[k], unit);
            out.emplace_back(text);
            std::snprintf(text, sizeof text, "%se=%.2f %s", head.c_str(), l->end[k], unit);
            out.emplace_back(text);
        }
    }
    if (l->present[4]) {
        std::snprintf(text, sizeof text, "\xC0=%.2f kN/m\xFA", l->gamma);
        out.emplace_back(text);
    }
    return out;
}

void Draw_Plane_Line_Loads(void) {
    if (!Display().s[Disp_Show_Line_Loads]) return;
    for (Line_Load* l = First_Line_Load(); l; l = l->next)
        for (Pick_Object*& p : l->pick) {
            if (p) Remove_Pick_Object(p);
            p = nullptr;
        }
    const int key = Chooser().load_image_key;
    const bool values = Display().s[Disp_Ordinates_First + 1] != 0;
    for (Line_Load* l = First_Line_Load(); l; l = l->next) {
        if (l->loadcase != key || !l->line || !Is_Line_In_Active_Plane(l->line)) continue;
        double c[3] = {0, 0, 0};
        Get_Line_Centre(l->line, &c[0], &c[1], &c[2]);
        int x, y;
        World_To_Pixel(c[0], c[1], &x, &y);
        const bool loads = l->present[0] || l->present[1] || l->present[2] || l->present[3];
        const int symbol = loads && l->present[4] ? Symbol_Mixed : loads ? Symbol_Load : Symbol_Special;
        Draw_Symbol(symbol, l->selection[4] != nullptr, x, y);
        if (values) {
            int ty = y + 15;
            for (const std::string& t : Plane_Line_Load_Texts(l)) {
                Draw_Label_Box(x, ty, 0, 0, colour_black, t.c_str());
                ty += 9;
            }
        }
        // The whole load is picked through the beam-special-load kind.
        Add_Pick_Object(Line_Load_Pick_Kind(5), l, x - 10, y - 5, x + 10, y + 5);
    }
}

int Line_Load_Station_Count(double length) {
    const int n = int(length * 2.857142857142857);
    return n < 2 ? 2 : n;
}

void Alloc_Line_Load_Stations(Line_Load* l, const int flags[4]) {
    const int n = l->stations;
    Free_Line_Load_Drawing(l);
    l->stations = n;
    for (int k = 0; k < 4; ++k) {
        if (!flags[k]) continue;
        const int size = (k < 3 ? Force_Station_Size : Moment_Station_Size) * (n + 1);
        l->station_points[k] = new (std::nothrow) double[size]();
        if (!l->station_points[k]) Memory_Exhausted_Stop();
    }
}

double* Line_Load_Station(Line_Load* l, int component, int j) {
    if (!l || component < 1 || component > 4 || j < 0 || j > l->stations) return nullptr;
    double* p = l->station_points[component - 1];
    if (!p) return nullptr;
    return p + j * (component < 4 ? Force_Station_Size : Moment_Station_Size);
}

void Build_Line_Load_Geometry(Line_Load* l) {
    if (!l || !l->line) return;
    const double L = Get_Line_Length(l->line);
    if (!(L > 0)) return;
    const int n = Line_Load_Station_Count(L);
    const double h = L / n;
    int flags[4];
    double a[4], e[4];
    for (int k = 0; k < 4; ++k) {
        flags[k] = l->present[k];
        a[k] = l->start[k];
        e[k] = l->constant ? l->start[k] : l->end[k];
    }
    const bool swap = Wall_Arc_Swap(l);
    if (swap) {
        flags[1] = flags[2], a[1] = a[2], e[1] = e[2];
        flags[2] = 0, a[2] = e[2] = 0;
    }
    Free_Line_Load_Drawing(l);
    l->stations = n;
    Alloc_Line_Load_Stations(l, flags);
    const bool arc = Arc_Line(l->line);
    const double scale = Scale();
    double M[3][3], f[3];
    for (int k = 0; k < 3; ++k) {
        if (!flags[k]) continue;
        const int sigma = std::fabs(e[k]) >= std::fabs(a[k]) ? Sign_Of(e[k]) : Sign_Of(a[k]);
        Direction_Matrix(l, 0, M);
        Projection_Factors(l, 0, f);
        double* st = l->station_points[k];
        for (int j = 0; j <= n; ++j) {
            const double s = j * h;
            double P[3] = {0, 0, 0};
            Get_Point_On_Line(l->line, s, &P[0], &P[1], &P[2]);
            const double q = f[k] * (a[k] + (e[k] - a[k]) * s / L);
            double* p = st + j * Force_Station_Size;
            for (int i = 0; i < 3; ++i) {
                p[Force_Base + i] = P[i] - 0.1 * sigma * M[k][i];
                p[Force_Tail + i] = P[i] - (q * scale + 0.1 * sigma) * M[k][i];
            }
            if (arc) {
                if (l->kind == Line_Load_W) Direction_Matrix(l, (j + 1) * h, M);
                if (l->kind == Line_Load_S) Projection_Factors(l, (j + 1) * h, f);
            }
        }
    }
    if (flags[3]) {
        double m[3][3];
        Calc_Line_Local_Axes(l->line, l->alpha, 0, m[0], m[1], m[2]);
        const double t = Sign_Of((a[3] + e[3]) * 0.5);
        double* st = l->station_points[3];
        for (int j = 0; j <= n; ++j) {
            const double s = j * h;
            double P[3] = {0, 0, 0};
            Get_Point_On_Line(l->line, s, &P[0], &P[1], &P[2]);
            const double R = (a[3] + (e[3] - a[3]) * s / L) * scale * 0.5;
            double* p = st + j * Moment_Station_Size;
            for (int i = 0; i < Moment_Points; ++i) {
                const double th = (-45.0 - 22.5 * i) * Pi / 180.0;
                for (int c = 0; c < 3; ++c)
                    p[Moment_Model + 3 * i + c] =
                        P[c] + R * (std::sin(th) * m[1][c] + t * std::cos(th) * m[2][c]);
            }
            if (arc) Calc_Line_Local_Axes(l->line, l->alpha, (j + 1) * h, m[0], m[1], m[2]);
        }
    }
    if (swap) {
        l->station_points[2] = l->station_points[1];
        l->station_points[1] = nullptr;
    }
}

void Project_Line_Load(Line_Load* l) {
    if (!l || l->stations <= 0 || l->loadcase != Chooser().load_image_key) return;
    const int n = l->stations;
    for (int k = 0; k < 3; ++k) {
        double* st = l->station_points[k];
        if (!l->present[k] || !st) continue;
        double sum = 0;
        for (int j = 0; j <= n; ++j) {
            double* p = st + j * Force_Station_Size;
            for (int w : {0, 1}) {
                const double* X = p + (w ? Force_Tail : Force_Base);
                double* v = p + (w ? Force_View_Tail : Force_View_Base);
                Project_Model_Point(X[0], X[1], X[2], &v[0], &v[1], &v[2]);
                sum += v[2];
            }
        }
        l->depth[k] = sum * 0.5 / n + 0.01;
    }
    double* st = l->station_points[3];
    if (l->present[3] && st)
        for (int j = 0; j <= n; ++j) {
            double* p = st + j * Moment_Station_Size;
            for (int i = 0; i < Moment_Points; ++i) {
                const double* X = p + Moment_Model + 3 * i;
                double* v = p + Moment_View + 3 * i;
                Project_Model_Point(X[0], X[1], X[2], &v[0], &v[1], &v[2]);
            }
        }
    double c[3] = {0, 0, 0};
    Get_Line_Centre(l->line, &c[0], &c[1], &c[2]);
    l->depth[3] = l->depth[4] = c[2] + 0.01;
}

void Line_Load_To_Pixels(Line_Load* l) {
    if (!l || l->stations <= 0) return;
    const int n = l->stations;
    int x, y;
    for (int k = 0; k < 3; ++k) {
        double* st = l->station_points[k];
        if (!st) continue;
        for (int j = 0; j <= n; ++j) {
            double* p = st + j * Force_Station_Size;
            World_To_Pixel(p[Force_View_Base], p[Force_View_Base + 1], &x, &y);
            p[Force_Pix_Base] = x, p[Force_Pix_Base + 1] = y;
            World_To_Pixel(p[Force_View_Tail], p[Force_View_Tail + 1], &x, &y);
            p[Force_Pix_Tail] = x, p[Force_Pix_Tail + 1] = y;
        }
    }
    if (double* st = l->station_points[3])
        for (int j = 0; j <= n; ++j) {
            double* p = st + j * Moment_Station_Size;
            for (int i = 0; i < Moment_Points; ++i) {
                World_To_Pixel(p[Moment_View + 3 * i], p[Moment_View + 3 * i + 1], &x, &y);
                p[Moment_Pix + 2 * i] = x, p[Moment_Pix + 2 * i + 1] = y;
            }
        }
}

void Get_Line_Load_Box(Line_Load* l, int component, int* x0, int* y0, int* x1, int* y1) {
    if (!l || !Present(l, component)) return;
    const int n = l->stations;
    double* st = component <= 4 ? l->station_points[component - 1] : nullptr;
    if (n > 0 && st) {
        int a = 1 << 30, b = 1 << 30, c = -(1 << 30), d = -(1 << 30);
        auto take = [&](const double* px) {
            const int x = int(px[0]), y = int(px[1]);
            if (x < a) a = x;
            if (y < b) b = y;
            if (x > c) c = x;
            if (y > d) d = y;
        };
        for (int j = 0; j <= n; ++j) {
            if (component < 4) {
                const double* p = st + j * Force_Station_Size;
                take(p + Force_Pix_Base);
                take(p + Force_Pix_Tail);
            } else {
                const double* p = st + j * Moment_Station_Size;
                for (int i = 0; i < Moment_Points; ++i)
                    take(p + Moment_Pix + 2 * i);
            }
        }
        *x0 = a, *y0 = b, *x1 = c, *y1 = d;
        return;
    }
    double c[3] = {0, 0, 0};
    Get_Line_Centre(l->line, &c[0], &c[1], &c[2]);
    int x, y;
    World_To_Pixel(c[0], c[1], &x, &y);
    *x0 = x - 15, *x1 = x + 15, *y0 = y - 7, *y1 = y + 7;
}

int Line_Load_In_Clip(Line_Load* l, int component) {
    const Partial_Redraw_Box& r = Partial_Redraw();
    if (!r.skip) return 1;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Get_Line_Load_Box(l, component, &x0, &y0, &x1, &y1);
    return x1 >= r.left && y1 >= r.top && r.right >= x0 && r.bottom >= y0;
}

void Queue_Line_Load_Components(Line_Load* l) {
    for (int k = 0; k < 5; ++k) {
        l->draw_node[k] = nullptr;
        if (l->present[k]) l->draw_node[k] = Queue_Draw_Item(l->depth[k], l, Callbacks[k]);
    }
}

void Draw_Line_Load(Line_Load* l, int component) {
    if (!l || View_Mode() != 0 || !Display().s[Disp_Show_Line_Loads]) return;
    if (!l->line || !Is_Line_Visible(l->line) || l->stations <= 0) return;
    const bool own_clip = !Partial_Redraw().skip;
    if (own_clip) Push_Viewport(Viewport_Drawing_Area);
    const int n = l->stations;
    const bool values = Display().s[Disp_Ordinates_First + 1] != 0;
    double* st = component >= 1 && component <= 4 ? l->station_points[component - 1] : nullptr;
    int lx[3] = {}, ly[3] = {};
    if (st && Present(l, component)) {
        pxFgc(Selected_Colour(l, component));
        if (component < 4) {
            for (int j = 0; j <= n; ++j) {
                const double* p = st + j * Force_Station_Size;
                const int bx = int(p[Force_Pix_Base]), by = int(p[Force_Pix_Base + 1]);
                const int tx = int(p[Force_Pix_Tail]), ty = int(p[Force_Pix_Tail + 1]);
                pxLine(bx, by, tx, ty);
                if (j < n) {
                    const double* q = p + Force_Station_Size;
                    pxLine(bx, by, int(q[Force_Pix_Base]), int(q[Force_Pix_Base + 1]));
                    pxLine(tx, ty, int(q[Force_Pix_Tail]), int(q[Force_Pix_Tail + 1]));
                }
                const double dx = bx - tx, dy = by - ty;
                if (std::sqrt(dx * dx + dy * dy) > 9) Arrow_Head(bx, by, tx, ty);
            }
            const int at[3] = {0, n, n / 2};
            for (int i = 0; i < 3; ++i) {
                const double* p = st + at[i] * Force_Station_Size;
                lx[i] = int(p[Force_Pix_Tail]), ly[i] = int(p[Force_Pix_Tail + 1]);
            }
        } else {
            for (int j = 0; j <= n; ++j) {
                const double* p = st + j * Moment_Station_Size + Moment_Pix;
                for (int i = 0; i + 1 < Moment_Points; ++i)
                    pxLine(int(p[2 * i]), int(p[2 * i + 1]), int(p[2 * i + 2]), int(p[2 * i + 3]));
                const double dx = p[24] - p[22], dy = p[25] - p[23];
                if (std::sqrt(dx * dx + dy * dy) > 2)
                    Arrow_Head(int(p[24]), int(p[25]), int(p[22]), int(p[23]));
            }
            const int at[3] = {0, n, n / 2};
            for (int i = 0; i < 3; ++i) {
                const double* p = st + at[i] * Moment_Station_Size + Moment_Pix;
                lx[i] = int(p[24]), ly[i] = int(p[25]);
            }
        }
        if (values) {
            std::string texts[3];
            Line_Load_Value_Texts(l, component, texts);
            for (int i = 0; i < 3; ++i)
                if (!texts[i].empty()) Value_Label(lx[i], ly[i], texts[i].c_str());
        }
    }
    if (l->present[4]) {
        double c[3] = {0, 0, 0};
        Get_Line_Centre(l->line, &c[0], &c[1], &c[2]);
        int x, y;
        World_To_Pixel(c[0], c[1], &x, &y);
        Draw_Symbol(Symbol_Special, l->selection[component - 1] != nullptr, x, y);
        if (values) {
            char text[64];
            std::snprintf(text, sizeof text, "%.2f kN/m\xFA", l->gamma);
            Value_Label(x, y + 12, text);
        }
    }
    if (own_clip) Pop_Viewport();
}

void Forget_Line_Load_Drawing(Line_Load* l) {
    if (!l) return;
    for (Draw_Queue_Node*& n : l->draw_node) {
        if (n && queued_generation == Draw_Queue_Generation()) Cancel_Draw_Item(n);
        n = nullptr;
    }
}

void Queue_Draw_Line_Loads(int redraw) {
    if (View_Mode() != 0 || !redraw) return;
    queued_generation = Draw_Queue_Generation();
    for (Line_Load* l = First_Line_Load(); l; l = l->next) {
        for (Pick_Object*& p : l->pick) {
            if (p) Remove_Pick_Object(p);
            p = nullptr;
        }
        Free_Line_Load_Drawing(l);
    }
    const int key = Chooser().load_image_key;
    for (Line_Load* l = First_Line_Load(); l; l = l->next) {
        if (l->loadcase != key || !l->line) continue;
        Build_Line_Load_Geometry(l);
        Project_Line_Load(l);
        Line_Load_To_Pixels(l);
        Queue_Line_Load_Components(l);
        Add_Line_Load_Picks(l);
    }
}

void Add_Line_Load_Picks(Line_Load* l) {
    if (!l) return;
    for (int k = 0; k < 5; ++k) {
        if (l->pick[k]) Remove_Pick_Object(l->pick[k]);
        l->pick[k] = nullptr;
        if (!l->present[k]) continue;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        Get_Line_Load_Box(l, k + 1, &x0, &y0, &x1, &y1);
        Add_Pick_Object(Line_Load_Pick_Kind(k + 1), l, x0, y0, x1, y1);
    }
}
