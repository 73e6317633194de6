#include "plotfile.h"

#include <cstdarg>

#include "olitrace.h"
#include "plotstate.h"
#include "ptrans2d.h"

namespace {

double g_scale = 1;
int g_colours = 5;
// Fillings the last header declared; the filling setter stays within them.
int g_fillings = 3 * (5 + 1);

struct Font_Row {
    const char* name;
    int weight;
    double height;
    double slant;
};

const Font_Row FONTS[12] = {
    {" 0.18  normal  ", 0, 1.8, 0},  {" 0.18  kursiv  ", 0, 1.8, 15},
    {" 0.20  normal  ", 0, 2.0, 0},  {" 0.20  kursiv  ", 0, 2.0, 15},
    {" 0.35  normal  ", 1, 3.5, 0},  {" 0.35  kursiv  ", 1, 3.5, 15},
    {" 0.50  normal  ", 0, 5.0, 0},  {" 0.50  kursiv  ", 0, 5.0, 15},
    {" 0.70  normal  ", 1, 7.0, 0},  {" 0.70  kursiv  ", 1, 7.0, 15},
    {" 1.0   normal  ", 1, 10.0, 0}, {" 1.0   kursiv  ", 1, 10.0, 15},
};

// The grey header puts one more blank before the numbers and heights below 10 and names the
// last font " 1.00  kursiv  ".
void Write_Fonts(FILE* f, bool grey) {
    Fprintf_If(f, "-fonts 12\n");
    for (int i = 0; i < 12; ++i) {
        const Font_Row& r = FONTS[i];
        const char* name = grey && i == 11 ? " 1.00  kursiv  " : r.name;
        Fprintf_If(f, "%s%d \xAE%s\xAF 0 %d %s%f 0.700000 3.000000 %f 1\n",
                   grey && i < 10 ? "  " : " ", i, name, r.weight,
                   grey && r.height < 10 ? " " : "", r.height, r.slant);
    }
}

void Write_Grey_Colour_Rows(FILE* f) {
    for (int c = 6; c <= g_colours; ++c) {
        int grey = 20 * (c - 5);
        Fprintf_If(f, "%d  %d %d %d\n", c, grey, grey, grey);
    }
}

void Write_Pen_Groups(FILE* f) {
    for (int c = 0; c <= g_colours; ++c) {
        int p = 7 * c;
        Fprintf_If(f,
                   " %d  0.180000 %d\n %d  0.200000 %d\n %d  0.350000 %d\n %d  0.500000 %d\n"
                   " %d  0.750000 %d\n %d  1.000000 %d\n %d  0.020000 %d\n",
                   p, c, p + 1, c, p + 2, c, p + 3, c, p + 4, c, p + 5, c, p + 6, c);
    }
}

void Write_Frame_Tail(FILE* f, double offset_x, double offset_y) {
    Fprintf_If(f, "-coordinates 1\n");
    Fprintf_If(f, " 0 \xAE" "1:%.0lf\xAF %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", 100 / g_scale,
               100 / g_scale, offset_x * g_scale, offset_y * g_scale);
    Fprintf_If(f, "-layers 5\n"
                  " 0 \xAE" "Folie 1\xAF 1 1 \xAE" "Schnitt\xAF\n"
                  " 1 \xAE" "Folie 2\xAF 1 1 \xAE" "Bewehrung\xAF\n"
                  " 2 \xAE" "Folie 3\xAF 1 1 \xAE" "Verma\xE1ung\xAF\n" // Vermaßung
                  " 3 \xAE" "Folie 4\xAF 1 1 \xAE" "Schraffur\xAF\n"
                  " 4 \xAE" "Folie 5\xAF 1 1 \xAE" "Texte\xAF\n");
    Fprintf_If(f, "*EOT\n\n");
    Plot_State()->point_counter = 1;
    Plot_State()->element_counter = 1;
}

void Write_Identification(FILE* f, const char* title, double width, double height) {
    Fprintf_If(f, "vemo-Grafolin (1.0)A\n%s\n%lf %lf\n0\n\n", title ? title : "", width, height);
    Fprintf_If(f, "*TABLES\n");
}

void Open_Formatted(FILE* file, double x1, double y1, double x2, double y2, double scale,
                    double angle, PlotFile_Header_Fct header, const char* format, va_list ap) {
    char title[256];
    std::vsnprintf(title, sizeof(title), format ? format : "", ap);
    PlotFile_Open(file, x1, y1, x2, y2, scale, angle, title, header);
}

int Limited(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

} // namespace

void PlotFile_Open(FILE* file, double x1, double y1, double x2, double y2, double scale,
                   double angle, const char* title, PlotFile_Header_Fct header) {
    PlotState* s = Plot_State();
    // A file still attached gets its end mark and is closed, so it is never left unfinished.
    if (s->plot_stream && s->plot_stream != file) PlotFile_Close();
    s->plot_stream = file;
    g_scale = scale;
    if (!file) return;
    double x[4] = {x1, x2, x1, x2}, y[4] = {y1, y1, y2, y2};
    for (int i = 0; i < 4; ++i) Transform_To_Local_2D(&x[i], &y[i], 1, 0, 0, angle, 1);
    double xmin = x[Index_Of_Extreme(4, x, 0)], xmax = x[Index_Of_Extreme(4, x, 1)];
    double ymin = y[Index_Of_Extreme(4, y, 0)], ymax = y[Index_Of_Extreme(4, y, 1)];
    if (!header) header = PlotFile_Header;
    header(file, title, 0.0 - xmin, 0.0 - ymin, (xmax - xmin) * g_scale, (ymax - ymin) * g_scale);
    Fprintf_If(file, "*ENTITIES\n-setcoorsys 0\n-setlayer %d\n", 0);
    s->plot_pen = s->hatch = s->plot_line_type = s->plot_font = 0;
}

void PlotFile_Open_Title(FILE* file, double x1, double y1, double x2, double y2, double scale,
                         double angle, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    Open_Formatted(file, x1, y1, x2, y2, scale, angle, PlotFile_Header, format, ap);
    va_end(ap);
}

void PlotFile_Open_Title_Grey(FILE* file, double x1, double y1, double x2, double y2,
                              double scale, double angle, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    Open_Formatted(file, x1, y1, x2, y2, scale, angle, PlotFile_Header_Grey, format, ap);
    va_end(ap);
}

void PlotFile_Header(FILE* f, const char* title, double offset_x, double offset_y, double width,
                     double height) {
    Write_Identification(f, title, width, height);
    Fprintf_If(f, "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n"
                  " 5  255 255 0\n", g_colours);
    Write_Grey_Colour_Rows(f);
    Fprintf_If(f, "-pens %d\n", 7 * (g_colours + 1));
    Write_Pen_Groups(f);
    Fprintf_If(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");
    Write_Fonts(f, false);
    g_fillings = 3 * (g_colours + 1);
    Fprintf_If(f, "-fillings %d\n", g_fillings);
    for (int c = 0; c <= g_colours; ++c) {
        Fprintf_If(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * c, 7 * c + 6);
        Fprintf_If(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * c + 1,
                   7 * c + 6, 7 * c + 6);
        Fprintf_If(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * c + 2, 7 * c);
    }
    Write_Frame_Tail(f, offset_x, offset_y);
}

void PlotFile_Header_Grey(FILE* f, const char* title, double offset_x, double offset_y,
                          double width, double height) {
    g_colours = 5;
    Write_Identification(f, title, width, height);
    Fprintf_If(f, "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
                  " 5  230 230 230\n");
    Write_Grey_Colour_Rows(f);
    Fprintf_If(f, "-pens %d\n", 7 * (g_colours + 1) + 1);
    Write_Pen_Groups(f);
    Fprintf_If(f, " %d  0.0001 %d\n\n", 7 * (g_colours + 1), 5);
    Fprintf_If(f, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
                  "4 1 0 0.1 20.0\n");
    Write_Fonts(f, true);
    g_fillings = g_colours + 3;
    Fprintf_If(f, "-fillings %d\n", g_fillings);
    for (int c = 0; c <= g_colours; ++c)
        Fprintf_If(f, " %d 00.0 1 0 0.20000 %d 0\n", c, 7 * c + 2);
    Fprintf_If(f, " %d 0.000000 1   0 1.000000 1 0\n", g_colours + 1);
    Fprintf_If(f, " %d 0.000000 1   0 10000.000000 1 4\n", g_colours + 2);
    Write_Frame_Tail(f, offset_x, offset_y);
}

void PlotFile_Set_Pen(int pen) { Plot_State()->plot_pen = pen < 0 ? 0 : Limited(pen, 0, 7 * (g_colours + 1) - 1); }

void PlotFile_Set_Filling(int filling) {
    Plot_State()->hatch = filling < 0 ? -1 : Limited(filling, 0, g_fillings - 1);
}

void PlotFile_Set_Line_Type(int type) { Plot_State()->plot_line_type = Limited(type, 0, 3); }
void PlotFile_Set_Font(int font) { Plot_State()->plot_font = Limited(font, 0, 11); }

void PlotFile_Set_Layer(int layer) {
    Fprintf_If(Plot_State()->plot_stream, "-setlayer %d\n", Limited(layer, 0, 4));
}

int PlotFile_Close(void) {
    PlotState* s = Plot_State();
    if (!s->plot_stream) return 0;
    Fprintf_If(s->plot_stream, "*EOI\n\n");
    int result = std::fclose(s->plot_stream);
    s->plot_stream = nullptr;
    return result;
}

double PlotFile_Scale(void) { return g_scale; }
