// Model-to-pixel drawing in view areas.
#include "vemoextr/grades/modeldraw.h"

#include <cmath>
#include <vector>

#include "ptrans2d.h"
#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"

namespace {

// Holds one current transform and draws model shapes through it into the kit's current view area.
// Model points are scaled, shifted by the offsets and turned by minus the angle, so the offsets
// are in scaled units and Set_Model_Transform must run before drawing. Outlines are reduced to
// Model_Draw_Line, which obeys the draw flag; filled shapes go to the view area whatever the flag
// says. A filled polygon is buffered in pixels and painted later by a callback.
double off_x = 0.0, off_y = 0.0, angle = 0.0, scale = 1.0;
int draw_flag = 1;
// The pixel polygon of the fill item drawn last.
std::vector<int32_t> poly_x, poly_y;
const double DEG5 = 5.0 * M_PI / 180.0;

// Draws the buffered polygon at the item's screen origin in the kit's fill colour (the buffer
// itself stays in content pixels, so that every redraw puts it at the same place).
void Fill_Polygon_Item(int left, int top, int, int, void*) {
    if (poly_x.empty()) return;
    std::vector<int> xy(poly_x.size() * 2);
    for (size_t i = 0; i < poly_x.size(); ++i) xy[2 * i] = poly_x[i] + left, xy[2 * i + 1] = poly_y[i] + top;
    // The foreground colour belongs to the shared graphics state, so it is saved here and put back
    // after the fill.
    const int kept = pxQFgc();
    pxFgc(Dlgkit_Fill());
    pxFill(int(poly_x.size()), xy.data());
    pxFgc(kept);
}

int Round_Half(double v) {
    // Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3. A bare cast would cut
    // towards zero and shift negative pixels.
    return int(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

void To_Pixel(double x, double y, int* px, int* py) {
    Model_To_Pixel(&x, &y);
    *px = Round_Half(x);
    *py = Round_Half(y);
}

} // namespace

extern "C" {

void Set_Model_Transform(double x0, double y0, double a, double s) {
    off_x = x0, off_y = y0, angle = a, scale = s;
}

double Get_Model_Scale(void) {
    return scale;
}

void Model_To_Pixel(double* x, double* y) {
    double c = std::cos(angle), s = std::sin(angle);
    // Both inputs are read before either is overwritten, since each result needs both. With scale
    // 2, off_x 10 and angle 0, x = 8 becomes 6.
    double u = scale * *x - off_x, v = scale * *y - off_y;
    *x = u * c + v * s;
    *y = v * c - u * s;
}

// Undoes Model_To_Pixel in reverse order: turn back, add the offsets, divide by the scale, which
// must not be 0. With scale 2, off_x 10 and angle 0, pixel 6 gives 8 again.
void Pixel_To_Model(double* x, double* y) {
    double c = std::cos(angle), s = std::sin(angle);
    double u = *x, v = *y;
    *x = (u * c - v * s + off_x) / scale;
    *y = (u * s + v * c + off_y) / scale;
}

void Set_Model_Draw_Flag(int flag) {
    draw_flag = flag;
}

void Model_Draw_Line(double x1, double y1, double x2, double y2) {
    if (draw_flag != 1) return;
    int ax, ay, bx, by;
    To_Pixel(x1, y1, &ax, &ay);
    To_Pixel(x2, y2, &bx, &by);
    Add_Line_to_View_Area(Dlgkit_View_Area(), ax, ay, bx, by, Dlgkit_Highlight());
}

void Model_Rectangle(double x1, double y1, double x2, double y2) {
    Model_Draw_Line(x1, y1, x2, y1);
    Model_Draw_Line(x2, y1, x2, y2);
    Model_Draw_Line(x2, y2, x1, y2);
    Model_Draw_Line(x1, y2, x1, y1);
}

void Model_Filled_Rectangle(double x1, double y1, double x2, double y2) {
    int ax, ay, bx, by;
    // Two opposite corners are converted, so the rectangle stays upright in pixels even when the
    // angle is not 0.
    To_Pixel(x1, y1, &ax, &ay);
    To_Pixel(x2, y2, &bx, &by);
    Add_Rectangle_to_View_Area(Dlgkit_View_Area(), ax, ay, bx, by, Dlgkit_Fill());
}

double Pixel_Distance(double x1, double y1, double x2, double y2) {
    Model_To_Pixel(&x1, &y1);
    Model_To_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Model_Circle(double cx, double cy, double r) {
    double px = cx + r, py = cy;
    for (int i = 1; i <= 72; ++i) {
        double x = cx + r, y = cy;
        // The last of the 72 chords ends on the exact starting point instead of a computed cosine,
        // which closes the outline without a rounding gap.
        if (i < 72) x = cx + r * std::cos(i * DEG5), y = cy + r * std::sin(i * DEG5);
        Model_Draw_Line(px, py, x, y);
        px = x, py = y;
    }
}

void Model_Arc(double cx, double cy, double r, double a1, double a2) {
    if (!(a2 > a1)) return;
    double px = 0, py = 0;
    for (int i = 0; i < 72; ++i) {
        const double a = a1 + i * DEG5;
        // Points are taken every 5 degrees while they lie below a2: an arc from 0 to 12 degrees
        // has points at 0, 5 and 10, joined by two chords.
        if (!(a < a2)) break;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i > 0) Model_Draw_Line(px, py, x, y);
        px = x, py = y;
    }
}

void Model_Polygon(int n, const double* x, const double* y) {
    if (n < 1 || !x || !y) return;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        Model_Draw_Line(x[i], y[i], x[j], y[j]);
    }
}

void Model_Filled_Disc(double cx, double cy, double r) {
    // Larger discs get finer steps: 16, 32 or 64 rectangles over the quarter turn.
    const double step = r < 10 ? M_PI / 32 : r < 100 ? M_PI / 64 : M_PI / 128;
    for (int i = 0;; ++i) {
        const double phi = i * step;
        if (!(phi < M_PI / 2)) break;
        const double s = r * std::sin(phi), c = r * std::cos(phi);
        // Each rectangle is inscribed in the circle with opposite corners on it; going from tall
        // and narrow to wide and flat, together they fill the disc.
        Model_Filled_Rectangle(cx + s, cy + c, cx - s, cy - c);
    }
}

void Model_Filled_Polygon(int n, const double* x, const double* y) {
    if (n < 1 || !x || !y) return;
    poly_x.assign(size_t(n), 0);
    poly_y.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) To_Pixel(x[i], y[i], &poly_x[size_t(i)], &poly_y[size_t(i)]);
    // The item carries no coordinates of its own; Fill_Polygon_Item reads the buffer when it
    // paints, which is why the points outlive this call.
    Add_Drawn_Item_to_View_Area(Dlgkit_View_Area(), 0, 0, 0, 0, nullptr, Fill_Polygon_Item);
}

void Model_Dimension_Line(int kind, double x1, double y1, double x2, double y2, double h) {
    const double C = std::cos(angle), Sn = std::sin(angle);
    // Turns the 5 pixel overhang and the height h into model units; at scale 2 the overhang is
    // 2.5.
    const double q = 5.0 / scale, hs = h / scale;
    // At angle 0, kind 0 takes y in pixels and x in model units, kind 1 the reverse, and kind 3
    // takes both in pixels. Other kinds are used as model coordinates unchanged.
    if (kind == 0) {
        const double y1p = y1;
        y1 = (C * y1p + off_y) / scale;
        y2 = (C * y2 + off_y + Sn * (off_x - Sn * y1p) / scale) / scale;
    } else if (kind == 1) {
        const double x1p = x1;
        x1 = (C * x1p + off_x) / scale;
        x2 = (C * x2 + off_x - Sn * (Sn * x1p + off_y) / scale) / scale;
    } else if (kind == 3) {
        // The order matters: k1 needs the incoming y1, k2 the converted y2, and x2 the incoming
        // x1, so x1 is replaced last.
        const double k1 = (off_x - Sn * y1) / scale;
        y1 = (C * y1 + off_y) / scale;
        y2 = (Sn * k1 + C * y2 + off_y) / scale;
        const double k2 = (C * k1 + off_x - Sn * y2) / scale;
        x2 = (C * x2 + off_x - Sn * (C * k2 + Sn * x1 + off_y) / scale) / scale;
        x1 = (off_x + C * x1 - Sn * k2) / scale;
    }
    // The frame of the segment: both ends turned about the origin so that it runs horizontal.
    const double d = Direction_Angle(x1, y1, x2, y2), cd = std::cos(d), sd = std::sin(d);
    const double u1 = x1 * cd + y1 * sd, w1 = -x1 * sd + y1 * cd;
    const double u2 = x2 * cd + y2 * sd, w2 = -x2 * sd + y2 * cd;
    // The sign makes the overhang point outward at both ends, whichever end has the larger u.
    const double qs = u2 >= u1 ? q : -q;
    const double u[8] = {u1, u2, u1, u1 - qs, u1, u2, u2 + qs, u2};
    const double w[8] = {w1, w2, w1 - q, w1, w1 + hs, w2 - q, w2, w2 + hs};
    double mx[8], my[8];
    for (int i = 0; i < 8; ++i) mx[i] = u[i] * cd - w[i] * sd, my[i] = u[i] * sd + w[i] * cd;
    // The main line runs past both ends by the overhang; the two lines after it are the end marks,
    // from the overhang on one side to the height on the other.
    Model_Draw_Line(mx[3], my[3], mx[6], my[6]);
    Model_Draw_Line(mx[2], my[2], mx[4], my[4]);
    Model_Draw_Line(mx[5], my[5], mx[7], my[7]);
}
}
