#include "kwint/frame/kwbeamloaddraw.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/classes/kwbeamload.h"
#include "kwint/frame/kwbeamloadpick.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaloadview.h"
#include "vemowin/gfx.h"

namespace {

constexpr double Gap = 0.1;              // m between the beam and the arrow heads
constexpr double Stations_Per_Metre = 5.0;
constexpr double Least_Pixels = 10;      // force arrow and moment radius
// The moment arc: 9 chords through 45, 15, ..., -225 degrees in the model's X-Z plane.
constexpr double Arc_Cos[10] = {0.7071,  0.9659,  0.9659,  0.7071,  0.2588,
                                -0.2588, -0.7071, -0.9659, -0.9659, -0.7071};
constexpr double Arc_Sin[10] = {0.7071,  0.2588,  -0.2588, -0.7071, -0.9659,
                                -0.9659, -0.7071, -0.2588, 0.2588,  0.7071};

// The draw queue's generation the records' draw nodes were queued under.
int queued_generation = -1;

bool Current(const Frame_Beam_Loads* r) {
    return r->loadcase == Chooser().load_image_key && r->beam;
}

double Sign(double v) {
    return v < 0 ? -1.0 : 1.0;
}

// A model length raised, keeping its sign (0 counts as positive), to the least pixel length.
double At_Least_Pixels(double d) {
    const double pixels = std::fabs(Length_To_Pixel(d));
    if (pixels >= Least_Pixels) return d;
    const double one = std::fabs(Length_To_Pixel(1.0));
    if (!(one > 0)) return d;
    return Sign(d) * Least_Pixels / one;
}

void Set_Point(double out[3], const double X[3], double f, const double w[3]) {
    for (int i = 0; i < 3; ++i)
        out[i] = X[i] - f * w[i];
}

int Light_Blue() {
    static int colour = -1;
    if (colour < 0) colour = Nearest_RGB_Color(183, 226, 242);
    return colour;
}

// A filled head with its tip at (x, y), its base 10 pixels along u and 5 to either side.
void Filled_Head(int x, int y, double ux, double uy) {
    const double nx = -uy, ny = ux;
    pxTri(x, y, int(std::lround(x + 10 * ux + 5 * nx)), int(std::lround(y + 10 * uy + 5 * ny)),
          int(std::lround(x + 10 * ux - 5 * nx)), int(std::lround(y + 10 * uy - 5 * ny)));
}

// An open head at (x, y): two lines 6 pixels back along u and 2 to either side.
void Open_Head(int x, int y, double ux, double uy) {
    const double nx = -uy, ny = ux;
    pxLine(x, y, int(std::lround(x + 6 * ux + 2 * nx)), int(std::lround(y + 6 * uy + 2 * ny)));
    pxLine(x, y, int(std::lround(x + 6 * ux - 2 * nx)), int(std::lround(y + 6 * uy - 2 * ny)));
}

double Pixel_Length(int x0, int y0, int x1, int y1) {
    return std::hypot(double(x1 - x0), double(y1 - y0));
}

void Label(int x, int y, const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, std::fabs(value));
    Draw_Label_Box(x, y, 0, 0, BLACK_CI, text);
}

// The pixel of a model point as the stations' are made.
void Model_Pixel(const double X[3], int* px, int* py) {
    double x = 0, y = 0, d = 0;
    if (View_Mode() == 2)
        Global_To_Plane_Coords(X[0], X[1], X[2], &x, &y, &d);
    else
        Project_Model_Point(X[0], X[1], X[2], &x, &y, &d);
    World_To_Pixel(x, y, px, py);
}

void Draw_Concentrated(Frame_Beam_Loads* r, const Load_Segment* s, int colour, bool labels) {
    const Load_Station* st = s->stations;
    const double P = s->start_ordinate, M = s->end_ordinate;
    pxFgc(colour);
    if (P != 0) {
        const int hx = st[0].head_pixel[0], hy = st[0].head_pixel[1];
        const int tx = st[0].tail_pixel[0], ty = st[0].tail_pixel[1];
        Draw_Thick_Line(hx, hy, tx, ty, 3, 1, colour, Background_CI());
        const double len = Pixel_Length(hx, hy, tx, ty);
        if (len > 15) {
            pxFgc(colour);
            Filled_Head(hx, hy, (tx - hx) / len, (ty - hy) / len);
        }
        if (labels) Label(tx, ty, "%.2f kN", P);
    }
    if (M != 0 && s->station_count >= 10) {
        for (int i = 1; i <= 9; ++i)
            Draw_Thick_Line(st[i].head_pixel[0], st[i].head_pixel[1], st[i].tail_pixel[0],
                            st[i].tail_pixel[1], 3, 0, colour, colour);
        pxFgc(colour);
        const Load_Station& c = M > 0 ? st[9] : st[1];
        const double len = Pixel_Length(c.head_pixel[0], c.head_pixel[1], c.tail_pixel[0],
                                        c.tail_pixel[1]);
        if (len > 5) {
            const double ux = (c.tail_pixel[0] - c.head_pixel[0]) / len;
            const double uy = (c.tail_pixel[1] - c.head_pixel[1]) / len;
            if (M > 0) // at the end of the last chord, pointing along it
                Filled_Head(c.tail_pixel[0], c.tail_pixel[1], -ux, -uy);
            else // at the start of the first chord, pointing back
                Filled_Head(c.head_pixel[0], c.head_pixel[1], ux, uy);
        }
        if (labels) {
            double X[3] = {0, 0, 0};
            Get_Point_On_Line(r->beam, s->start_distance, &X[0], &X[1], &X[2]);
            int px = 0, py = 0;
            Model_Pixel(X, &px, &py);
            Label(px, py, "%.2f kNm", M);
        }
    }
}

void Draw_Tangential_Arrows(Frame_Beam_Loads* r, const Load_Segment* s, int colour) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Get_Point_Pixel(Get_Line_End_Point(r->beam, 0), &x0, &y0);
    Get_Point_Pixel(Get_Line_End_Point(r->beam, 1), &x1, &y1);
    if (!(s->start_ordinate + s->end_ordinate > 0)) std::swap(x0, x1), std::swap(y0, y1);
    const double len = Pixel_Length(x0, y0, x1, y1);
    const int n = (s->station_count - 1) / 4;
    if (!(len > 10) || n <= 0) return;
    const double ux = (x1 - x0) / len, uy = (y1 - y0) / len;
    const double ox = -uy * 9, oy = ux * 9; // 9 pixels beside the beam
    pxFgc(colour);
    for (int t = 0; t < n; ++t) {
        const double f0 = (t + 0.15) / n, f1 = (t + 0.85) / n;
        const int ax = int(std::lround(x0 + f0 * (x1 - x0) + ox));
        const int ay = int(std::lround(y0 + f0 * (y1 - y0) + oy));
        const int bx = int(std::lround(x0 + f1 * (x1 - x0) + ox));
        const int by = int(std::lround(y0 + f1 * (y1 - y0) + oy));
        pxLine(ax, ay, bx, by);
        Open_Head(bx, by, -ux, -uy);
    }
}

void Draw_Distributed(Frame_Beam_Loads* r, const Load_Picture* p, const Load_Segment* s,
                      int colour, bool selected, bool labels) {
    const Load_Station* st = s->stations;
    const int n = s->station_count;
    const bool tangential = s->piece_kind == 2;
    pxFgc(tangential && !selected ? Light_Blue() : colour);
    for (int k = 0; k <= n; ++k) {
        const int hx = st[k].head_pixel[0], hy = st[k].head_pixel[1];
        const int tx = st[k].tail_pixel[0], ty = st[k].tail_pixel[1];
        pxLine(hx, hy, tx, ty);
        if (k < n) {
            pxLine(hx, hy, st[k + 1].head_pixel[0], st[k + 1].head_pixel[1]);
            pxLine(tx, ty, st[k + 1].tail_pixel[0], st[k + 1].tail_pixel[1]);
        }
        const double len = Pixel_Length(hx, hy, tx, ty);
        if (s->piece_kind == 0 && len > 9) Open_Head(hx, hy, (tx - hx) / len, (ty - hy) / len);
    }
    if (labels) {
        const double qs = s->start_ordinate, qe = s->end_ordinate;
        if (qs == qe) {
            Label((st[0].tail_pixel[0] + st[n].tail_pixel[0]) / 2,
                  (st[0].tail_pixel[1] + st[n].tail_pixel[1]) / 2, "%.2f kN/m", qs);
        } else if (p->kind != 10) {
            if (qs != 0) Label(st[0].tail_pixel[0], st[0].tail_pixel[1], "%.2f kN/m", qs);
            if (qe != 0 && n > 1) Label(st[n].tail_pixel[0], st[n].tail_pixel[1], "%.2f kN/m", qe);
        }
    }
    if (tangential) Draw_Tangential_Arrows(r, s, colour);
}

} // namespace

// The frame's display sheet writes its five "Lastordinatenangaben" in this order: beam loads,
// node loads, self weight, temperature, support displacements.
int Beam_Load_Values_Shown(void) {
    return Display().s[Disp_Ordinates_First + 0];
}
int Self_Weight_Values_Shown(void) {
    return Display().s[Disp_Ordinates_First + 2];
}
int Temperature_Values_Shown(void) {
    return Display().s[Disp_Ordinates_First + 3];
}

void Alloc_Segment_Stations(Load_Segment* s) {
    if (!s) return;
    delete[] s->stations;
    s->stations = nullptr;
    if (s->station_count > 0) s->stations = new Load_Station[s->station_count + 1];
}

void Free_Segment_Stations(Load_Segment* s) {
    if (!s) return;
    delete[] s->stations;
    s->stations = nullptr;
    s->station_count = 0;
}

void Free_Beam_Load_Stations(Frame_Beam_Loads* r) {
    if (!r) return;
    for (Load_Picture* p = r->pictures; p; p = p->next)
        for (Load_Segment* s = p->segments; s; s = s->next)
            Free_Segment_Stations(s);
}

void Recalc_All_Load_Segments(void) {
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        Calc_Load_Segments(r, r->beam ? Get_Line_Length(r->beam) : 0);
}

void Calc_Beam_Load_Stations(Frame_Beam_Loads* r) {
    if (!r || !r->beam) return;
    const double L = Get_Line_Length(r->beam);
    if (!(L > 0)) return;
    double A[3] = {0, 0, 0}, B[3] = {0, 0, 0};
    Get_Point_On_Line(r->beam, 0, &A[0], &A[1], &A[2]);
    Get_Point_On_Line(r->beam, L, &B[0], &B[1], &B[2]);
    const double t[3] = {(B[0] - A[0]) / L, (B[1] - A[1]) / L, (B[2] - A[2]) / L};
    const Display_Settings& d = Display();
    const double q_scale = d.d[Disp_Scale_Line_Loads], f_scale = d.d[Disp_Scale_Point_Loads];
    for (Load_Picture* p = r->pictures; p; p = p->next) {
        double w[3] = {0, 0, 1};
        double proj = 1;
        if (p->direction == 3) w[0] = -t[2], w[1] = 0, w[2] = t[0];
        if (p->direction == 2) proj = std::sqrt(t[0] * t[0] + t[1] * t[1]);
        for (Load_Segment* s = p->segments; s; s = s->next) {
            double X[3] = {0, 0, 0};
            if (s->piece_kind == 1) {
                const double P = s->start_ordinate, M = s->end_ordinate;
                const double c = Sign(P);
                s->station_count = M != 0 ? 10 : 1;
                Alloc_Segment_Stations(s);
                Get_Point_On_Line(r->beam, s->start_distance, &X[0], &X[1], &X[2]);
                const double len = At_Least_Pixels(f_scale * proj * P);
                Set_Point(s->stations[0].head_model, X, c * Gap, w);
                Set_Point(s->stations[0].tail_model, X, c * Gap + len, w);
                if (M != 0) {
                    const double radius = std::fabs(At_Least_Pixels(std::fabs(f_scale * M) * 0.6));
                    double C[3];
                    Set_Point(C, X, c * Gap, w);
                    for (int i = 0; i < 9; ++i) {
                        Load_Station& st = s->stations[i + 1];
                        st.head_model[0] = C[0] + radius * Arc_Cos[i];
                        st.head_model[1] = C[1];
                        st.head_model[2] = C[2] + radius * Arc_Sin[i];
                        st.tail_model[0] = C[0] + radius * Arc_Cos[i + 1];
                        st.tail_model[1] = C[1];
                        st.tail_model[2] = C[2] + radius * Arc_Sin[i + 1];
                    }
                }
                continue;
            }
            const double a = s->start_distance, qs = s->start_ordinate, qe = s->end_ordinate;
            const double c = qs != 0 ? Sign(qs) : Sign(qe);
            const double h = L - a - s->end_distance;
            int n = int(Stations_Per_Metre * h);
            if (n < 2) n = 2;
            s->station_count = n;
            Alloc_Segment_Stations(s);
            for (int k = 0; k <= n; ++k) {
                const double m = a + k * h / n;
                const double q = h > 0 ? qs + (m - a) / h * (qe - qs) : qs;
                Get_Point_On_Line(r->beam, m, &X[0], &X[1], &X[2]);
                Set_Point(s->stations[k].head_model, X, c * Gap, w);
                Set_Point(s->stations[k].tail_model, X, q * q_scale * proj + c * Gap, w);
            }
        }
    }
}

void Project_Beam_Load_Stations(Frame_Beam_Loads* r) {
    if (!r) return;
    const bool plane = View_Mode() == 2;
    for (Load_Picture* p = r->pictures; p; p = p->next)
        for (Load_Segment* s = p->segments; s; s = s->next) {
            if (!s->stations) continue;
            for (int k = 0; k <= s->station_count; ++k) {
                Load_Station& st = s->stations[k];
                for (int end = 0; end < 2; ++end) {
                    const double* X = end ? st.tail_model : st.head_model;
                    double* v = end ? st.tail_view : st.head_view;
                    if (plane)
                        Global_To_Plane_Coords(X[0], X[1], X[2], &v[0], &v[1], &v[2]);
                    else
                        Project_Model_Point(X[0], X[1], X[2], &v[0], &v[1], &v[2]);
                }
            }
        }
}

void Beam_Load_Stations_To_Pixels(Frame_Beam_Loads* r) {
    if (!r) return;
    for (Load_Picture* p = r->pictures; p; p = p->next)
        for (Load_Segment* s = p->segments; s; s = s->next) {
            if (!s->stations) continue;
            for (int k = 0; k <= s->station_count; ++k) {
                Load_Station& st = s->stations[k];
                World_To_Pixel(st.head_view[0], st.head_view[1], &st.head_pixel[0],
                               &st.head_pixel[1]);
                World_To_Pixel(st.tail_view[0], st.tail_view[1], &st.tail_pixel[0],
                               &st.tail_pixel[1]);
            }
        }
}

Draw_Queue_Node* Beam_Load_Draw_Node(const Frame_Beam_Loads* r, int special) {
    if (!r || queued_generation != Draw_Queue_Generation()) return nullptr;
    return special ? r->special_node : r->picture_node;
}

void Queue_Draw_Beam_Loads(int flag) {
    if (!flag) return;
    queued_generation = Draw_Queue_Generation();
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        Remove_Pick_Object(r->group_pick);
        r->group_pick = nullptr;
        Remove_Pick_Object(r->special_pick);
        r->special_pick = nullptr;
        r->picture_node = r->special_node = nullptr;
        Free_Beam_Load_Stations(r);
        if (!Current(r)) continue;
        double c[3] = {0, 0, 0};
        Get_Line_Centre(r->beam, &c[0], &c[1], &c[2]);
        r->draw_depth = c[2];
        if (Has_Active_Load_Pictures(r)) {
            Calc_Beam_Load_Stations(r);
            Project_Beam_Load_Stations(r);
            Beam_Load_Stations_To_Pixels(r);
            Queue_Draw_Load_Group(r);
            Register_Load_Group_Pick(r);
        }
        if (Has_Beam_Special_Loads(r)) {
            Queue_Draw_Special_Loads(r);
            Register_Special_Loads_Pick(r);
        }
    }
}

void Draw_Beam_Load_Pictures(void* argument) {
    Frame_Beam_Loads* r = static_cast<Frame_Beam_Loads*>(argument);
    if (!r || !Display().s[Disp_Show_Line_Loads] || !r->beam || !Is_Line_Visible(r->beam)) return;
    const bool own = Viewport_Depth() == 0;
    if (own) Push_Viewport(Viewport_Drawing_Area);
    const int keep = pxQFgc();
    const bool selected = r->group_selection != nullptr;
    const int colour = selected ? RED_CI : BLUE_CI;
    const bool labels = Problem_Class() == Class_Ebener_Rahmen && Beam_Load_Values_Shown();
    for (const Load_Picture* p = r->pictures; p; p = p->next)
        for (const Load_Segment* s = p->segments; s; s = s->next) {
            if (!s->stations || s->station_count <= 0) continue;
            if (s->piece_kind == 1)
                Draw_Concentrated(r, s, colour, labels);
            else
                Draw_Distributed(r, p, s, colour, selected, labels);
        }
    pxFgc(keep);
    if (own) Pop_Viewport();
}

void Draw_Beam_Special_Loads(void* argument) {
    Frame_Beam_Loads* r = static_cast<Frame_Beam_Loads*>(argument);
    if (!r || !r->beam || !Is_Line_Visible(r->beam) || !Has_Beam_Special_Loads(r)) return;
    const bool weight = r->self_weight && r->density > 0;
    const bool temperature = r->temperature && (r->to != 0 || r->tu != 0);
    const bool own = Viewport_Depth() == 0;
    if (own) Push_Viewport(Viewport_Drawing_Area);
    double c[3] = {0, 0, 0};
    Get_Line_Centre(r->beam, &c[0], &c[1], &c[2]);
    int x = 0, y = 0;
    World_To_Pixel(c[0], c[1], &x, &y);
    const int mask = (weight ? 2 : 0) | (temperature ? 4 : 0);
    Draw_Area_Load_Symbol(mask, r->special_selection != nullptr, x, y);
    int at = y + (weight ? 16 : 14);
    char text[48];
    if (temperature && Temperature_Values_Shown()) {
        std::snprintf(text, sizeof text, "to=%.2f \xF8K", r->to);
        Draw_Label_Box(x, at, 0, 0, BLACK_CI, text);
        at += 12;
        std::snprintf(text, sizeof text, "tu=%.2f \xF8K", r->tu);
        Draw_Label_Box(x, at, 0, 0, BLACK_CI, text);
        at += 12;
    }
    if (weight && Self_Weight_Values_Shown()) {
        std::snprintf(text, sizeof text, "\xC0=%.2f KN/m\xFA", r->density);
        Draw_Label_Box(x, at, 0, 0, BLACK_CI, text);
    }
    if (own) Pop_Viewport();
}

void Draw_Current_Beam_Loads(void) {
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!Current(r)) continue;
        Draw_Beam_Load_Pictures(r);
        Draw_Beam_Special_Loads(r);
    }
}

double Max_Beam_Load_Ordinate(int loadcase) {
    double m = 0;
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (r->loadcase != loadcase) continue;
        for (const Load_Picture* p = r->pictures; p; p = p->next)
            for (const Load_Segment* s = p->segments; s; s = s->next)
                m = std::fmax(m, std::fmax(std::fabs(s->start_ordinate),
                                           std::fabs(s->end_ordinate)));
    }
    return m;
}
