// Model-to-pixel drawing in view areas.
#include "vemoextr/grades/modeldraw.h"

#include <cmath>

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/viewarea.h"

namespace {

double off_x = 0.0, off_y = 0.0, angle = 0.0, scale = 1.0;
int draw_flag = 1;

int Round_Half(double v) {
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
    double u = scale * *x - off_x, v = scale * *y - off_y;
    *x = u * c + v * s;
    *y = v * c - u * s;
}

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
    To_Pixel(x1, y1, &ax, &ay);
    To_Pixel(x2, y2, &bx, &by);
    Add_Rectangle_to_View_Area(Dlgkit_View_Area(), ax, ay, bx, by, Dlgkit_Fill());
}
}
