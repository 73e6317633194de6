// Line diagrams and XY diagrams of the output-list drawings: values drawn perpendicular to a
// line of the drawing with their area filled, value texts at the ends and extremes and sign
// bubbles; XY diagrams as drawings of their own (axes with arrowheads, titles, ticks and an
// optional grid) and a simple curve diagram. State: the diagram flag (process-wide, set by
// Plot_Diagram_Axes). Called by the output-list writers of the programs.
#pragma once

#include <cstdio>

struct LineDiagram {
    char name[12];
    int fill;                 // negative: no fill record
    double x1, y1, x2, y2;    // the line, drawing units
    int base_line;            // dashed line beside the line
    int reserved;
    int n;
    double* positions;        // distances from the start along the line (owned)
    double* values;           // (owned)
    double value_scale;       // drawing units per value unit
    double text_offset;       // list units between a point and its value text
    int decimals;
    int side;                 // 1: positive values to the right of the direction
};

struct DiagramAxes {
    double width, height;                                 // list units
    double margin_y2, margin_x2, margin_y1, margin_x1;    // top, right, bottom, left
    double x_min, x_max, y_min, y_max;                    // value units
    int x_direction;                                      // 1 ascending (3: title right-aligned)
    int y_direction;                                      // 0 ascending (2: title below)
    double x_step, y_step;                                // no ticks when not positive
    int grid;
    char x_title[100];
    char y_title[100];
};

void Init_Line_Diagram(LineDiagram* d, int n);
void Copy_Line_Diagram(LineDiagram* target, const LineDiagram* source);
void Free_Line_Diagram(LineDiagram* d);
void Plot_Line_Diagram(const LineDiagram* d);

void Init_Diagram_Axes(DiagramAxes* a);
// 0 when started; 1 (nothing written, the diagram flag cleared) for an empty or reversed range.
int Plot_Diagram_Axes(FILE* stream, const DiagramAxes* a);
void Plot_Diagram_End(void);
// An axis whose values are all 0 is given the range 0 to 1.
void Plot_Curve_Diagram(FILE* stream, int n, const double* x, const double* y, int x_direction,
                        int y_direction, double width, double height);
