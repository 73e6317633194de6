#include "plotstate.h"

#include <cmath>
#include <vector>

#include "numtools.h"
#include "olitrace.h"
#include "ptrans2d.h"
#include "vemowin/gfx.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double TWO_PI = 2 * PI;
constexpr double DEG = 180 / PI;

PlotState Initial_State() {
    PlotState s{};
    s.x_scale = s.y_scale = s.min_scale = s.max_scale = 1;
    s.x_direction = 1;
    s.text_angle_sign = 1;
    s.ext_min_x = s.ext_min_y = 1e100;
    s.ext_max_x = s.ext_max_y = -1e100;
    s.hatch = s.saved_hatch = -1;
    s.point_counter = s.element_counter = 1;
    return s;
}

PlotState g_state = Initial_State();

void Widen_Extent(double x, double y) {
    PlotState& s = g_state;
    if (x < s.ext_min_x) s.ext_min_x = x;
    if (y < s.ext_min_y) s.ext_min_y = y;
    if (x > s.ext_max_x) s.ext_max_x = x;
    if (y > s.ext_max_y) s.ext_max_y = y;
}

void Turn(double& x, double& y) {
    if (g_state.rotation != 0) Transform_To_Local_2D(&x, &y, 1, 0, 0, g_state.rotation, 1);
}

double Mirrored(double y) { return g_state.mirror_code == 2 ? g_state.mirror_sum - y : y; }

bool Areas_To_Plot() { return g_state.plot_stream && g_state.hatch >= 0; }

// Record 50 (pen) or 51 (fill) with the colour at its lightness, in colour mode.
void Write_Colour(int record, int r, int g, int b, double lightness) {
    int c[3];
    Change_Lightness(r, g, b, 1 + lightness / 100, &c[0], &c[1], &c[2]);
    if (g_state.colour_mode) Fprintf_If(g_state.stream, "%d %d %d %d\n", record, c[0], c[1], c[2]);
}

void Write_Pen_Colour() {
    PlotState& s = g_state;
    Write_Colour(50, s.pen_r, s.pen_g, s.pen_b, s.pen_lightness);
}

} // namespace

PlotState* Plot_State(void) { return &g_state; }

void Plot_Widen_Extent(double x, double y) { Widen_Extent(x, y); }
void Plot_Turn_Point(double* x, double* y) { Turn(*x, *y); }
double Plot_Mirrored(double y) { return Mirrored(y); }
int Plot_Areas_To_Plot(void) { return Areas_To_Plot(); }

// n elements from the given points, each ending where the next starts, the last one back at
// the first point.
void Plot_Write_Boundary(const double* x, const double* y, int n, const char* flags,
                         int last_four_decimals) {
    PlotState& s = g_state;
    int first = s.point_counter;
    for (int i = 0; i < n; ++i) {
        int element = s.element_counter++;
        int point = s.point_counter++;
        int end = i + 1 < n ? point + 1 : first;
        if (i + 1 == n && last_four_decimals)
            Fprintf_If(s.plot_stream, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d %s 0.0 )\n", element,
                       point, x[i], y[i], end, s.plot_pen, flags);
        else
            Fprintf_If(s.plot_stream, " 0 ( @%d ( @%d %lf %lf ) #%d %d %s 0.0 )\n", element,
                       point, x[i], y[i], end, s.plot_pen, flags);
    }
}

void Plot_Write_Circle_Boundary(double cx, double cy, double r) {
    PlotState& s = g_state;
    int first = s.point_counter;
    double y[2] = {Mirrored(cy + r), Mirrored(cy - r)};
    for (int i = 0; i < 2; ++i) {
        int element = s.element_counter++;
        int point = s.point_counter++;
        Fprintf_If(s.plot_stream, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", element, point,
                   cx, y[i], i == 0 ? point + 1 : first, s.plot_pen, r);
    }
}

void WriteGraphicBlock(FILE* stream, double x1, double y1, double x2, double y2, double x_scale,
                       double y_scale, double rotation, const Plot_Captions* captions) {
    PlotState& s = g_state;
    s.stream = stream;
    s.x_scale = x_scale;
    s.y_scale = y_scale;
    s.min_scale = std::fmin(x_scale, y_scale);
    s.max_scale = std::fmax(x_scale, y_scale);
    s.rotation = rotation;
    s.text_angle = 0;
    s.stagger_toggle = 0;
    if (Round_Decimals(std::fabs(rotation), 3) != 0) {
        double x[4] = {x1, x2, x1, x2}, y[4] = {y1, y1, y2, y2};
        Transform_To_Local_2D(x, y, 4, 0, 0, rotation, 1);
        double lo_x = x[Index_Of_Extreme(4, x, 0)], hi_x = x[Index_Of_Extreme(4, x, 1)];
        double lo_y = y[Index_Of_Extreme(4, y, 0)], hi_y = y[Index_Of_Extreme(4, y, 1)];
        bool x_up = x2 > x1, y_up = y2 > y1;
        x1 = x_up ? lo_x : hi_x;
        x2 = x_up ? hi_x : lo_x;
        y1 = y_up ? lo_y : hi_y;
        y2 = y_up ? hi_y : lo_y;
    }
    s.mirror_sum = y1 + y2;
    s.mirror_code = y1 >= y2 ? 2 : 0;
    s.downward = y1 >= y2 ? 1 : 0;
    s.x_direction = x2 > x1 ? 1 : 3;
    s.text_angle_sign = (x2 > x1) == (y2 > y1) ? 1 : -1;
    if (!captions) {
        Fprintf_If(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    } else {
        Fprintf_If(stream, "#SHOWGRAFIC\n");
        for (int group = 0; group < 2; ++group) {
            const char(*lines)[81] = captions->line + 3 * group;
            Fprintf_If(stream, " %d %d %d\n", lines[0][0] != 0, lines[1][0] != 0,
                       lines[2][0] != 0);
            for (int i = 0; i < 3; ++i)
                if (lines[i][0]) Fprintf_If(stream, " %.80s\n", lines[i]);
        }
    }
    Fprintf_If(stream, "-1\n%lf %lf %lf %lf\n", x1 * x_scale, x2 * x_scale, y1 * y_scale,
               y2 * y_scale);
}

void WriteGraphicBlockUniform(FILE* stream, double x1, double y1, double x2, double y2,
                              double scale, double rotation, const Plot_Captions* captions) {
    WriteGraphicBlock(stream, x1, y1, x2, y2, scale, scale, rotation, captions);
}

void Plot_Use_Stream(FILE* stream) {
    g_state.saved_stream = g_state.stream;
    g_state.stream = stream;
}

void Plot_Restore_Stream(void) { g_state.stream = g_state.saved_stream; }

void Set_Plot_Colour_Mode(int flag) { g_state.colour_mode = flag; }
int Get_Plot_Colour_Mode(void) { return g_state.colour_mode; }
void Set_Plot_Fill_Patterns(int flag) { g_state.fill_patterns = flag; }
int Get_Plot_Fill_Patterns(void) { return g_state.fill_patterns; }
void Set_Oli_Version(int n) { g_state.oli_version = n; }
int Get_Oli_Version(void) { return g_state.oli_version; }

void Plot_Set_Angle(double a) {
    // Lowered by whole turns to a full turn or less.
    g_state.text_angle = -Raise_By_Turns(-a * g_state.text_angle_sign, -TWO_PI, TWO_PI);
}

double Plot_Get_Angle(void) { return g_state.text_angle; }

void Plot_Reset_Extent(void) {
    g_state.ext_min_x = g_state.ext_min_y = 1e100;
    g_state.ext_max_x = g_state.ext_max_y = -1e100;
}

void Plot_Get_Extent(double* min_x, double* min_y, double* max_x, double* max_y) {
    if (min_x) *min_x = g_state.ext_min_x;
    if (min_y) *min_y = g_state.ext_min_y;
    if (max_x) *max_x = g_state.ext_max_x;
    if (max_y) *max_y = g_state.ext_max_y;
}

void Plot_Length_To_Units(double length, double* along_x, double* along_y) {
    if (along_x) *along_x = length / g_state.x_scale;
    if (along_y) *along_y = length / g_state.y_scale;
}

void Plot_Transform_Point(double x, double y, double* list_x, double* list_y) {
    Turn(x, y);
    if (list_x) *list_x = x * g_state.x_scale;
    if (list_y) *list_y = y * g_state.y_scale;
}

void Plot_Command_Point(double x, double y, int turned, double* out_x, double* out_y) {
    if (turned) Turn(x, y);
    *out_x = x;
    *out_y = Mirrored(y);
}

void Plot_Begin_Block(void) {
    PlotState& s = g_state;
    Fprintf_If(s.stream, " 30\n");
    if (s.colour_mode) Fprintf_If(s.stream, " 52\n");
    if (s.plot_stream) {
        s.saved_plot_pen = s.plot_pen;
        s.saved_hatch = s.hatch;
        s.saved_plot_line_type = s.plot_line_type;
        s.saved_plot_font = s.plot_font;
    }
    s.saved_text_angle = s.text_angle;
    s.saved_rotation = s.rotation;
}

void Plot_End_Block(void) {
    PlotState& s = g_state;
    Fprintf_If(s.stream, " 31\n");
    if (s.colour_mode) Fprintf_If(s.stream, " 53\n");
    if (s.plot_stream) {
        s.plot_pen = s.saved_plot_pen;
        s.hatch = s.saved_hatch;
        s.plot_line_type = s.saved_plot_line_type;
        s.plot_font = s.saved_plot_font;
    }
    s.text_angle = s.saved_text_angle;
    s.rotation = s.saved_rotation;
}


void Plot_Set_Colour_Packed(uint32_t c) {
    int r, g, b;
    Unpack_Colour(int(c), &r, &g, &b);
    Plot_Set_Colour(r, g, b);
}

void Plot_Set_Colour(int r, int g, int b) {
    g_state.pen_r = r;
    g_state.pen_g = g;
    g_state.pen_b = b;
    Write_Pen_Colour();
}

void Plot_Set_Colour_Lightness(double p) {
    g_state.pen_lightness = p;
    Write_Pen_Colour();
}

void Plot_Set_Fill_Colour_Packed(uint32_t c) {
    int r, g, b;
    Unpack_Colour(c, &r, &g, &b);
    Plot_Set_Fill_Colour(r, g, b);
}

void Plot_Set_Fill_Colour(int r, int g, int b) {
    PlotState& s = g_state;
    s.fill_r = r;
    s.fill_g = g;
    s.fill_b = b;
    Write_Colour(51, r, g, b, s.fill_lightness);
}

void Plot_Set_Colour_From_Fill(double p) {
    PlotState& s = g_state;
    s.fill_lightness = p;
    s.pen_r = s.fill_r;
    s.pen_g = s.fill_g;
    s.pen_b = s.fill_b;
    Write_Pen_Colour();
}

void Plot_Set_Fill(int n) { Fprintf_If(g_state.stream, " 20  %d\n", g_state.fill_patterns ? n : 0); }

void Plot_Fill_Mark(void) {
    if (g_state.colour_mode) Fprintf_If(g_state.stream, "61\n");
}

void Plot_Fill_Begin(void) {
    if (g_state.colour_mode) Fprintf_If(g_state.stream, "59\n");
}

void Plot_Fill_End(void) {
    if (g_state.colour_mode) Fprintf_If(g_state.stream, "60\n");
}

void Plot_Set_Level_Fill(int level, int n) {
    PlotState& s = g_state;
    if (!s.colour_mode) return;
    s.level = level;
    if (!s.fill_patterns)
        Fprintf_If(s.stream, "20 0\n");
    else
        Fprintf_If(s.stream, "61\n62 %d\n59\n 20  %d\n60\n", level, n);
}

void Plot_Set_Line_Type(int kind) {
    int count = 0;
    const char* values = " ";
    switch (kind) {
    case 1: count = 2, values = "0.1 0.1"; break;
    case 2: count = 2, values = "0.03 0.05"; break;
    case 3: count = 4, values = "0.28 0.05 0.04 0.05"; break;
    case 4: count = 2, values = "0.01 0.28"; break;
    default: break;
    }
    Fprintf_If(g_state.stream, " 38 %d %s %d\n", count, values, 0);
}

void Plot_Line(double x1, double y1, double x2, double y2) {
    PlotState& s = g_state;
    Widen_Extent(x1, y1);
    Widen_Extent(x2, y2);
    Turn(x1, y1);
    Turn(x2, y2);
    Fprintf_If(s.stream, " 1  %lf %lf %lf %lf\n", x1 * s.x_scale, y1 * s.y_scale, x2 * s.x_scale,
               y2 * s.y_scale);
    if (!s.plot_stream) return;
    int element = s.element_counter++;
    int start = s.point_counter++;
    int end = s.point_counter++;
    Fprintf_If(s.plot_stream, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", element, start, x1,
               Mirrored(y1), end, s.plot_pen, s.plot_line_type);
    Fprintf_If(s.plot_stream, "-point @%d %lf %lf\n", end, x2, Mirrored(y2));
}

void Plot_Line_Offset(double x1, double y1, double x2, double y2, double ox, double oy) {
    PlotState& s = g_state;
    Widen_Extent(ox + x1, oy + y1);
    Widen_Extent(ox + x2, oy + y2);
    Turn(x1, y1);
    Turn(x2, y2);
    Turn(ox, oy);
    // The relative shape is scaled with the x scale on both axes, so it keeps its proportions.
    Fprintf_If(s.stream, " 1  %lf %lf %lf %lf\n", (ox + x1) * s.x_scale,
               oy * s.y_scale + y1 * s.x_scale, (ox + x2) * s.x_scale,
               oy * s.y_scale + y2 * s.x_scale);
}

void Plot_Frame(double x1, double y1, double x2, double y2) {
    Plot_Line(x1, y1, x1, y2);
    Plot_Line(x1, y2, x2, y2);
    Plot_Line(x2, y2, x2, y1);
    Plot_Line(x2, y1, x1, y1);
}

void Plot_Area(double x1, double y1, double x2, double y2) {
    PlotState& s = g_state;
    Widen_Extent(x1, y1);
    Widen_Extent(x2, y2);
    Turn(x1, y1);
    Turn(x2, y2);
    if (s.x_direction == 1 ? x1 > x2 : x1 < x2) Swap_Doubles(&x1, &x2);
    if (s.mirror_code == 0 ? y1 > y2 : y1 < y2) Swap_Doubles(&y1, &y2);
    Fprintf_If(s.stream, " 24  %lf %lf %lf %lf\n", x1 * s.x_scale, y1 * s.y_scale,
               x2 * s.x_scale, y2 * s.y_scale);
    if (!Areas_To_Plot()) return;
    double x[4] = {x1, x1, x2, x2};
    double y[4] = {Mirrored(y1), Mirrored(y2), Mirrored(y2), Mirrored(y1)};
    Fprintf_If(s.plot_stream, "-area / 0 %d\n %d\n", s.hatch, 4);
    Plot_Write_Boundary(x, y, 4, "0 0", 1);
}

void Plot_Polygon_Fill(int n, const double* x, const double* y) {
    PlotState& s = g_state;
    if (n < 1 || !x || !y) return;
    Widen_Extent(x[Index_Of_Extreme(n, x, 0)], y[Index_Of_Extreme(n, y, 0)]);
    Widen_Extent(x[Index_Of_Extreme(n, x, 1)], y[Index_Of_Extreme(n, y, 1)]);
    std::vector<double> tx(x, x + n), ty(y, y + n);
    for (int i = 0; i < n; ++i) Turn(tx[i], ty[i]);
    Fprintf_If(s.stream, " 18 %d", n);
    for (int i = 0; i < n; ++i) Fprintf_If(s.stream, " %lf %lf", tx[i] * s.x_scale, ty[i] * s.y_scale);
    Fprintf_If(s.stream, " \n");
    if (!Areas_To_Plot()) return;
    for (double& v : ty) v = Mirrored(v);
    Fprintf_If(s.plot_stream, "-area / 0 %d\n %d\n", s.hatch, n);
    Plot_Write_Boundary(tx.data(), ty.data(), n, "0 1", 0);
}

void Plot_Triangle_Fill(const double* x, const double* y) { Plot_Polygon_Fill(3, x, y); }
void Plot_Quad_Fill(const double* x, const double* y) { Plot_Polygon_Fill(4, x, y); }

void Plot_Arrow(double x1, double y1, double x2, double y2, double head_length,
                double head_width) {
    // Barb points in a frame at the tip whose x axis points from the tail to the tip.
    double angle = Direction_Angle(x1, y1, x2, y2) + PI;
    double bx[2] = {-head_length, -head_length}, by[2] = {head_width / 2, -head_width / 2};
    Transform_To_Global_2D(bx, by, 2, x1, y1, angle, 1);
    Plot_Begin_Block();
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1, bx[0], by[0]);
    Plot_Line(x1, y1, bx[1], by[1]);
    Plot_End_Block();
}
