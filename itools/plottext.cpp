#include "plottext.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "olitrace.h"
#include "plotstate.h"

namespace {

constexpr double DEG = 180 / 3.14159265358979323846;

// 255 characters of the formatted text; a longer one is cut.
struct Text_Buffer {
    char text[256];
};

Text_Buffer Vformat(const char* format, va_list ap) {
    Text_Buffer b;
    std::vsnprintf(b.text, sizeof(b.text), format, ap);
    return b;
}

// The command of one text; a null angle text writes the angle in degrees.
void Write_Command(double x, double y, int turned, int position, double angle,
                   const char* fixed_angle, const char* text) {
    PlotState* s = Plot_State();
    if (!s->plot_stream) return;
    double px, py;
    Plot_Command_Point(x, y, turned, &px, &py);
    int length = static_cast<int>(std::strlen(text)) + 1;
    if (fixed_angle)
        Fprintf_If(s->plot_stream, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", length,
                   s->plot_font, position, px, py, fixed_angle);
    else
        Fprintf_If(s->plot_stream, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length,
                   s->plot_font, position, px, py, angle * DEG);
    Fprintf_If(s->plot_stream, "    \xAE%s\xAF\n", text);
}

void List_Point(double x, double y, int turned, double* lx, double* ly) {
    if (turned) {
        Plot_Transform_Point(x, y, lx, ly);
        return;
    }
    *lx = x * Plot_State()->x_scale;
    *ly = y * Plot_State()->y_scale;
}

void Write_Angle_Record() {
    PlotState* s = Plot_State();
    Fprintf_If(s->stream, " 14 %lf 0\n", (s->text_angle - s->rotation) * DEG);
}

// Records 9 and 10 give the anchor point twice.
void Write_Aligned(int record, double lx, double ly, int alignment, const char* text) {
    Fprintf_If(Plot_State()->stream, " %d %lf %lf %lf %lf %d \xAE%s\xAF\n", record, lx, ly, lx, ly,
               alignment, text);
}

int Alignment_Code(int vertical, int horizontal) {
    int v = vertical == 0 ? 8 : vertical == 4 ? 16 : 32;
    int h = horizontal == 4 ? 2 : horizontal == 1 ? 4 : 1;
    return 192 + v + h;
}

int Position_Code(int vertical, int horizontal) {
    int row = vertical == 0 ? 0 : vertical == 4 ? 3 : vertical == 2 ? 6 : -1;
    int column = horizontal == 3 ? 1 : horizontal == 4 ? 2 : horizontal == 1 ? 3 : -1;
    return row < 0 || column < 0 ? 5 : row + column;
}

void Turned_Box_Text(double x, double y, int alignment, int position, const char* text) {
    PlotState* s = Plot_State();
    double lx, ly;
    List_Point(x, y, 1, &lx, &ly);
    Write_Angle_Record();
    Write_Aligned(10, lx, ly, alignment, text);
    Write_Command(x, y, 1, position, s->rotation + s->text_angle, nullptr, text);
}

void Fixed_Text(double x, double y, int alignment, int position, const char* angle,
                const char* text) {
    double lx, ly;
    List_Point(x, y, 0, &lx, &ly);
    Write_Aligned(9, lx, ly, alignment, text);
    Write_Command(x, y, 0, position, 0, angle, text);
}

} // namespace

void Plot_Text_At(double x, double y, const char* text) {
    PlotState* s = Plot_State();
    double lx, ly;
    List_Point(x, y, 1, &lx, &ly);
    Write_Angle_Record();
    Fprintf_If(s->stream, " 3 %lf %lf \xAE%s\xAF\n", lx, ly, text);
    Write_Command(x, y, 1, 7, s->rotation + s->text_angle, nullptr, text);
}

void Plot_Text_Box(double x, double y, const char* text) { Turned_Box_Text(x, y, 210, 5, text); }

void Plot_Text_Box_Format(double x, double y, int vertical, int horizontal, const char* format,
                          ...) {
    va_list ap;
    va_start(ap, format);
    Text_Buffer b = Vformat(format, ap);
    va_end(ap);
    Turned_Box_Text(x, y, Alignment_Code(vertical, horizontal), Position_Code(vertical, horizontal),
                    b.text);
}

void Plot_Text_Format(double x, double y, int vertical, int horizontal, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    Text_Buffer b = Vformat(format, ap);
    va_end(ap);
    PlotState* s = Plot_State();
    double lx, ly;
    List_Point(x, y, 0, &lx, &ly);
    Write_Aligned(9, lx, ly, Alignment_Code(vertical, horizontal), b.text);
    Write_Command(x, y, 0, Position_Code(vertical, horizontal), s->rotation + s->text_angle,
                  nullptr, b.text);
}

void Plot_Text_Left(double x, double y, const char* text) {
    double lx, ly;
    List_Point(x, y, 0, &lx, &ly);
    Fprintf_If(Plot_State()->stream, " 2 %lf %lf \xAE%s\xAF\n", lx, ly, text);
    Write_Command(x, y, 0, 7, 0, "0.", text);
}

void Plot_Text_Right(double x, double y, const char* text) { Fixed_Text(x, y, 212, 6, "0.", text); }
void Plot_Text_Centred(double x, double y, const char* text) {
    Fixed_Text(x, y, 210, 5, "0.", text);
}
void Plot_Text_Vertical(double x, double y, const char* text) {
    Fixed_Text(x, y, 466, 5, "90.", text);
}
void Plot_Text_Top(double x, double y, const char* text) { Fixed_Text(x, y, 226, 8, "0.", text); }
void Plot_Text_Bottom(double x, double y, const char* text) {
    Fixed_Text(x, y, 202, 2, "0.", text);
}

void Plot_Label_Box(const char* text, double x, double y, double height, double scale) {
    double h = height / scale * 0.8;
    size_t n = std::strlen(text);
    double w = h * static_cast<double>(n) * (n >= 2 ? 0.8 : 1.0);
    Plot_Begin_Block();
    Plot_Set_Fill(0);
    Plot_Area(x - w, y - h, x + w, y + h);
    Plot_Frame(x - w, y - h, x + w, y + h);
    Plot_Text_Box(x, y, text);
    Plot_End_Block();
}

void Plot_Label(double x, double y, double height, double scale, const char* text) {
    Fprintf_If(Plot_State()->stream, " 4 %d\n", 2);
    Plot_Label_Box(text, x, y, height, scale);
}

void Plot_Label_Format(double x, double y, double height, double scale, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    Text_Buffer b = Vformat(format, ap);
    va_end(ap);
    Plot_Label(x, y, height, scale, b.text);
}

void Plot_Label_Size(double x, double y, double height, const char* text) {
    Fprintf_If(Plot_State()->stream, " 13 %lf\n", height);
    Plot_Label_Box(text, x, y, height, Plot_State()->y_scale);
}

void Plot_Label_Number(double x, double y, double height, int n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", n);
    Plot_Label_Size(x, y, height, text);
}
