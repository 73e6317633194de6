#include "plotload.h"

#include <cmath>
#include <cstring>

#include "olitrace.h"
#include "plotshape.h"
#include "plotstate.h"
#include "plottext.h"
#include "ptrans2d.h"

namespace {

constexpr double PI = 3.14159265358979323846;

struct Arrow_Shape {
    double x[6], y[6]; // tip, two head corners, tail, middle of the head's base, text anchor
};

Arrow_Shape Shape(double x, double y, double angle, double length, double a, double b) {
    Arrow_Shape s = {{0, -a, -a, -length, -a, -length - b}, {0, -b / 2, b / 2, 0, 0, 0}};
    Transform_To_Global_2D(s.x, s.y, 6, 0, 0, angle, 1);
    Transform_To_Global_2D(s.x, s.y, 6, x, y, 0, 1);
    return s;
}

void Draw_Shape(const Arrow_Shape& s, int style) {
    if (style == 0) {
        Plot_Line(s.x[0], s.y[0], s.x[3], s.y[3]);
        Plot_Line(s.x[0], s.y[0], s.x[1], s.y[1]);
        Plot_Line(s.x[0], s.y[0], s.x[2], s.y[2]);
    } else if (style == 1) {
        Plot_Line(s.x[4], s.y[4], s.x[3], s.y[3]);
        Plot_Polyline(3, s.x, s.y);
    } else if (style == 2) {
        Plot_Set_Fill(55);
        Plot_Line(s.x[4], s.y[4], s.x[3], s.y[3]);
        if (Get_Plot_Fill_Patterns()) Plot_Triangle_Fill(s.x, s.y);
    }
}

bool Has_Text(const char* text) { return text && text[0]; }

// Pen 2, solid, the filled-head pattern, and for the line loads the text height and setting.
void Load_Records(bool text_records, double text_height) {
    FILE* f = Plot_State()->stream;
    Fprintf_If(f, " 4 %d\n", 2);
    Plot_Set_Line_Type(0);
    Plot_Set_Fill(55);
    if (text_records) {
        Fprintf_If(f, " 13 %lf\n", text_height);
        Fprintf_If(f, " 8 %d\n", 6);
    }
}

// The blank box and the value text of a line load centred at (x, y).
void Load_Text(double x, double y, double t, const char* text) {
    double Ls = Plot_State()->max_scale;
    Plot_Set_Fill(0);
    Plot_Area_Centred(x, y, static_cast<double>(std::strlen(text)) * t / Ls * 0.75, 1.3 * t / Ls);
    Plot_State()->text_angle = 0;
    Plot_Text_Box(x, y, text);
}

// The stations of a load row: n spacings along the member, the value falling linearly.
struct Row {
    double x1, y1, theta, d, q1, q2;
    int n;
    double X(int i) const { return x1 + i * d * std::cos(theta); }
    double Y(int i) const { return y1 + i * d * std::sin(theta); }
    double Q(int i) const { return q1 - i * (q1 - q2) / n; }
};

Row Make_Row(double x1, double y1, double x2, double y2, double q1, double q2, double per_unit) {
    double Ls = std::hypot(x2 - x1, y2 - y1);
    int n = static_cast<int>(per_unit * Ls);
    if (n < 1) n = 1;
    return {x1, y1, std::atan2(y2 - y1, x2 - x1), Ls / n, q1, q2, n};
}

} // namespace

void Plot_Arrow_At(double x, double y, double angle, double length, double head_length,
                   double head_width, int style) {
    Plot_Begin_Block();
    Draw_Shape(Shape(x, y, angle, length, head_length, head_width), style);
    Plot_End_Block();
}

void Plot_Arrow_Labelled(double x, double y, double angle, double length, double head_length,
                         double head_width, int style, double text_height, const char* text) {
    angle = Raise_By_Turns(angle, 0, 2 * PI);
    Arrow_Shape s = Shape(x, y, angle, length, head_length, head_width);
    Plot_Begin_Block();
    Draw_Shape(s, style);
    if (Has_Text(text)) {
        Fprintf_If(Plot_State()->stream, " 13 %lf\n", text_height);
        Fprintf_If(Plot_State()->stream, " 8 %d\n", 6);
        Plot_State()->text_angle = 0;
        int v = 4, h = 1;
        if (angle < PI / 4)
            v = 4, h = 1;
        else if (angle < 3 * PI / 4)
            v = 2, h = 4;
        else if (angle < 5 * PI / 4)
            v = 4, h = 3;
        else if (angle < 7 * PI / 4)
            v = 0, h = 4;
        Plot_Text_Box_Format(s.x[5], s.y[5], v, h, "%s", text);
    }
    Plot_End_Block();
}

void Plot_Arrow_Between(double x1, double y1, double x2, double y2, double head_length,
                        double head_width, int style) {
    Plot_Arrow_At(x1, y1, std::atan2(y2 - y1, x2 - x1) + PI, std::hypot(x2 - x1, y2 - y1),
                  head_length, head_width, style);
}

void Plot_Arc_Arrow(double cx, double cy, double radius, double start, double end,
                    double head_length, double head_width, int style, double text_height,
                    const char* text) {
    const double DEG = 180 / PI;
    Plot_Begin_Block();
    Plot_Arc(cx, cy, 2 * std::fabs(radius), start * DEG, (end - start) * DEG);
    if (Has_Text(text)) {
        double a = head_length;
        Plot_Arrow_Labelled(cx + radius * std::cos(end) + a * std::cos(end + PI / 2),
                            cy + radius * std::sin(end) + a * std::sin(end + PI / 2), end + PI / 2,
                            a, a, head_width, style, text_height, text);
    }
    Plot_End_Block();
}

void Plot_Point_Load_Y(double x, double y, double length, const char* text) {
    Plot_Begin_Block();
    double D = Plot_State()->mirror_code == 2 ? -length : length, l = 0.15 * D;
    Load_Records(false, 0);
    Plot_Line(x, y + l, x, y + D);
    if (Get_Plot_Fill_Patterns()) {
        double tx[3] = {x, x + l / 2, x - l / 2}, ty[3] = {y, y + l, y + l};
        Plot_Triangle_Fill(tx, ty);
    }
    if (Has_Text(text)) {
        Fprintf_If(Plot_State()->stream, " 13 %lf\n", 0.22);
        Fprintf_If(Plot_State()->stream, " 8 %d\n", 6);
        Plot_Text_Box_Format(x, y + D + 1.5 * l, 4, 4, "%s", text);
    }
    Plot_End_Block();
}

void Plot_Point_Load_X(double x, double y, double length, const char* text) {
    Plot_Begin_Block();
    double D = Plot_State()->mirror_code == 2 ? -length : length, l = 0.15 * D;
    Load_Records(false, 0);
    Plot_Line(x + l, y, x + D, y);
    if (Get_Plot_Fill_Patterns()) {
        double tx[3] = {x, x + l, x + l}, ty[3] = {y, y + l / 2, y - l / 2};
        Plot_Triangle_Fill(tx, ty);
    }
    if (Has_Text(text)) {
        Fprintf_If(Plot_State()->stream, " 13 %lf\n", 0.22);
        Fprintf_If(Plot_State()->stream, " 8 %d\n", 6);
        Plot_Text_Box_Format(x + D + 1.5 * l, y, 2, 4, "%s", text);
    }
    Plot_End_Block();
}

void Plot_Line_Load(double x1, double y1, double x2, double y2, double value,
                    double text_height, const char* text) {
    if (std::fabs(x2 - x1) < 1e-5) return;
    int n = static_cast<int>(5 * Plot_State()->max_scale * (x2 - x1) + 0.0001);
    if (n < 2) n = 2;
    Plot_Begin_Block();
    Load_Records(true, text_height);
    for (int i = 0; i <= n; ++i)
        Plot_Arrow_At(x1 + i * (x2 - x1) / n, y1 + i * (y2 - y1) / n, 3 * PI / 2, value,
                      0.15 * value, 0.15 * value, 2);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1 + value, x2, y2 + value);
    if (Has_Text(text)) Load_Text((x1 + x2) / 2, (y1 + y2 + value) / 2, text_height, text);
    Plot_End_Block();
}

void Plot_Line_Load_Linear(double x1, double y1, double x2, double y2, double q1, double q2,
                           double text_height, const char* text) {
    if (std::fabs(x2 - x1) < 1e-5) return;
    int n = static_cast<int>(0.5 * Plot_State()->max_scale * (x2 - x1) + 0.0001);
    if (n < 2) n = 2;
    // A downward window turns the values once, for the arrows, the tail line and the text.
    if (Plot_State()->mirror_code == 2) q1 = -q1, q2 = -q2;
    Plot_Begin_Block();
    Load_Records(true, text_height);
    for (int i = 0; i <= n; ++i) {
        double q = q1 + i * (q2 - q1) / n;
        Plot_Arrow_At(x1 + i * (x2 - x1) / n, y1 + i * (y2 - y1) / n, 3 * PI / 2, q, 0.15 * q,
                      0.15 * q, 2);
    }
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1 + q1, x2, y2 + q2);
    if (Has_Text(text))
        Load_Text((x1 + x2) / 2, (y1 + y2 + q2 + (q2 - q1) / n) / 2, text_height, text);
    Plot_End_Block();
}

void Plot_Load_Row_Tangential(double x1, double y1, double x2, double y2, double q1, double q2) {
    Row r = Make_Row(x1, y1, x2, y2, q1, q2, 1.0 / 300);
    Plot_Line(x1, y1, x2, y2);
    for (int i = 0; i <= r.n; ++i) {
        double q = r.Q(i);
        if (std::fabs(q) <= 1e-6 && q2 == 0) break;
        int tip = q > 0 ? i + 1 : i, tail = q > 0 ? i : i + 1;
        Plot_Arrow(r.X(tip), r.Y(tip), r.X(tail), r.Y(tail), 0.35 * r.d, 0.22 * r.d);
    }
}

void Plot_Load_Row_X(double x1, double y1, double x2, double y2, double q1, double q2) {
    Row r = Make_Row(x1, y1, x2, y2, q1, q2, 0.005);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1 - q1, y1, x2 - q2, y2);
    for (int i = 0; i <= r.n; ++i) {
        double q = r.Q(i);
        Plot_Arrow(r.X(i), r.Y(i), r.X(i) - q, r.Y(i), 0.35 * std::fabs(q), 0.2 * r.d);
    }
}

void Plot_Load_Row_Y(double x1, double y1, double x2, double y2, double q1, double q2) {
    Row r = Make_Row(x1, y1, x2, y2, q1, q2, 0.005);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1 + q1, x2, y2 + q2);
    for (int i = 0; i <= r.n; ++i) {
        double q = r.Q(i);
        Plot_Arrow(r.X(i), r.Y(i), r.X(i), r.Y(i) + q, 0.35 * std::fabs(q), 0.2 * r.d);
    }
}

void Plot_Load_Row_Normal(double x1, double y1, double x2, double y2, double q1, double q2) {
    Row r = Make_Row(x1, y1, x2, y2, q1, q2, 0.005);
    double s = std::sin(r.theta), c = std::cos(r.theta);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1 - q1 * s, y1 + q1 * c, x2 - q2 * s, y2 + q2 * c);
    for (int i = 0; i <= r.n; ++i) {
        double q = r.Q(i);
        Plot_Arrow(r.X(i), r.Y(i), r.X(i) - q * s, r.Y(i) + q * c, 0.35 * std::fabs(q),
                   0.22 * r.d);
    }
}
