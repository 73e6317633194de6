// Drawing stream primitives of the output-list drawings: the one drawing state (graphic stream,
// scales, rotation, text angle, window direction, colour and fill modes, colours, extent and the
// plot-stream attributes), the block head, groups, colours, fills, line types, lines, frames,
// rectangles, polygons and arrows, each written as list records and, with a plot stream
// attached, as plot commands. State: `PlotState` (process-wide, main thread only). Called by the
// output-list writers and drawings, the drawing texts and the plot file writer.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plotcolour.h"  // packing and lightness of colours

struct PlotState {
    FILE* stream;        // graphic stream (list form); none: nothing is written
    FILE* saved_stream;  // for Plot_Use_Stream / Plot_Restore_Stream
    double x_scale, y_scale, min_scale, max_scale;
    double rotation;     // points are turned by minus this angle before scaling
    double text_angle, saved_text_angle, saved_rotation;
    int x_direction;     // 1: window abscissas ascend, else 3
    int mirror_code;     // 2: first window ordinate not below the second, else 0
    double mirror_sum;   // the two window ordinates added
    int downward;        // 1 with mirror code 2
    double text_angle_sign;
    int colour_mode, fill_patterns, oli_version;
    int pen_r, pen_g, pen_b;
    double pen_lightness;
    int fill_r, fill_g, fill_b;
    double fill_lightness;
    int level;
    double ext_min_x, ext_min_y, ext_max_x, ext_max_y; // drawing units before rotation
    int dim_options, stagger_mode, stagger_toggle;
    FILE* plot_stream; // none: no command form
    int plot_pen, hatch, plot_line_type, plot_font;
    int saved_plot_pen, saved_hatch, saved_plot_line_type, saved_plot_font;
    int point_counter, element_counter;
};

// The process-wide drawing state; the direct header writers of the drawings set its stream,
// scales and rotation themselves, the texts and the plot file writer read and set their members.
PlotState* Plot_State(void);

// Six caption lines of a drawing: 1 to 3 above it, 4 to 6 below; empty lines are left out.
struct Plot_Captions {
    char line[6][81];
};

void WriteGraphicBlock(FILE* stream, double x1, double y1, double x2, double y2, double x_scale,
                       double y_scale, double rotation, const Plot_Captions* captions);
void WriteGraphicBlockUniform(FILE* stream, double x1, double y1, double x2, double y2,
                              double scale, double rotation, const Plot_Captions* captions);
void Plot_Use_Stream(FILE* stream);
void Plot_Restore_Stream(void);

void Set_Plot_Colour_Mode(int flag);
int Get_Plot_Colour_Mode(void);
void Set_Plot_Fill_Patterns(int flag);
int Get_Plot_Fill_Patterns(void);
void Set_Oli_Version(int n);
int Get_Oli_Version(void);

void Plot_Set_Angle(double a);
double Plot_Get_Angle(void);
void Plot_Reset_Extent(void);
void Plot_Get_Extent(double* min_x, double* min_y, double* max_x, double* max_y);
void Plot_Length_To_Units(double length, double* along_x, double* along_y);
void Plot_Transform_Point(double x, double y, double* list_x, double* list_y);
// The point turned by minus the rotation, unscaled, its ordinate mirrored when the window's
// y axis runs downward: the coordinates of the plot commands.
void Plot_Command_Point(double x, double y, int turned, double* out_x, double* out_y);

// Helpers of the composite drawings: the extent widened by a drawing point, a point turned by
// minus the rotation, a command ordinate mirrored in a downward window, whether areas go to the
// plot stream (attached, hatch not negative), and boundaries of an area command (straight
// elements from the points given in command coordinates; a circle, its centre turned but not
// mirrored, as two half circles from its top point down and back, mirrored here).
void Plot_Widen_Extent(double x, double y);
void Plot_Turn_Point(double* x, double* y);
double Plot_Mirrored(double y);
int Plot_Areas_To_Plot(void);
void Plot_Write_Boundary(const double* x, const double* y, int n, const char* flags,
                         int last_four_decimals);
void Plot_Write_Circle_Boundary(double cx, double cy, double r);

void Plot_Begin_Block(void);
void Plot_End_Block(void);

void Plot_Set_Colour_Packed(uint32_t c);
void Plot_Set_Colour(int r, int g, int b);
void Plot_Set_Colour_Lightness(double p);
void Plot_Set_Fill_Colour_Packed(uint32_t c);
void Plot_Set_Fill_Colour(int r, int g, int b);
void Plot_Set_Colour_From_Fill(double p);

void Plot_Set_Fill(int n);
void Plot_Fill_Mark(void);
void Plot_Fill_Begin(void);
void Plot_Fill_End(void);
void Plot_Set_Level_Fill(int level, int n);
void Plot_Set_Line_Type(int kind);

void Plot_Line(double x1, double y1, double x2, double y2);
void Plot_Line_Offset(double x1, double y1, double x2, double y2, double ox, double oy);
void Plot_Frame(double x1, double y1, double x2, double y2);
void Plot_Area(double x1, double y1, double x2, double y2);
// The caller's points are left as they are.
void Plot_Polygon_Fill(int n, const double* x, const double* y);
void Plot_Triangle_Fill(const double* x, const double* y);
void Plot_Quad_Fill(const double* x, const double* y);
void Plot_Arrow(double x1, double y1, double x2, double y2, double head_length,
                double head_width);
