// Value distribution diagrams of the output-list drawings: one value along a line (stations
// along y, values along x), the curve closed to its base line and filled, a value axis with
// numbered ticks, a turned label and a title; with the stations given or spread evenly. Lengths
// in drawing units. State: none of its own (the drawing state). Called by the output-list
// writers of the design programs.
#pragma once

// 1 when drawn, 0 when refused (n outside 2 to 100, a frame, width or station range below
// 0.1); nothing is written then. The caller's values are left as they are.
int Plot_Value_Diagram(double x0, double y0, double x1, double y1, const double* stations,
                       const double* values, int n, const char* label, const char* title,
                       double h);
int Plot_Value_Diagram_Even(double x0, double y0, double x1, double y1, double t0, double t1,
                            const double* values, int n, const char* label, const char* title,
                            double h);

// The tick step of a value range: about half the range cut to one significant digit, with
// its decimals.
double Value_Tick_Step(double range, int* decimals);
