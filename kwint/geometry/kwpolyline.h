// Polylines: the command that creates a chain of lines from a start point in plane editing,
// segment by segment from typed increments or from length and angle, with the side panel at
// the right edge of the screen and the option menu (turning the input system, switching the
// input mode, taking the last line back).
// State: the polyline mode (start and end point, lines made, input mode, angle, the two input
// values kept from run to run, the panel). Called by the frame menu and the creation palette.
#pragma once

#include <vector>

struct Model_Point;

// The sheet "Linienzug" and the polyline loop, only in plane mode.
void Create_Polyline(void);
// The user clicks an existing point (within 4 pixels); none when he gives up.
Model_Point* Pick_Existing_Point(void);
// The loop that adds lines from the start point until the panel's end button.
void Run_Polyline_Mode(Model_Point* start);
void Open_Polyline_Panel(void);
void Close_Polyline_Panel(void);
// The handlers of the option menu (each answers 0).
int Edit_Polyline_Angle(int first, int second);
int Switch_Polyline_Mode(int first, int second);
int Undo_Last_Polyline_Line(int first, int second);

// The state of the polyline mode (tests and the option handlers).
struct Polyline_State {
    Model_Point* start = nullptr;
    Model_Point* end = nullptr;
    int lines = 0;
    int mode = 0;          // 0 increments, 1 length and angle
    double angle = 0;      // rotation A of the input system, degrees
    double cos_a = 1, sin_a = 0;
    double value[2] = {0, 0}; // the panel's two fields
    int panel = 0;         // the panel is open
    std::vector<char> made_points; // per line made: 1 it made its end point, 0 it closed the chain
};
Polyline_State& Polyline(void);
// The segment of the two input values in the current mode, turned by A.
void Polyline_Segment(double a, double b, double* dx, double* dy);
// One segment added at the current end point: 1 made with a new end point, 2 made closing the
// chain onto its start point (a chain of two lines or more whose segment ends within
// Polyline_Close_Tolerance of the start), 0 refused as too small (message).
int Add_Polyline_Segment(double a, double b);
// The distance within which a segment's end is the chain's start point: the clean-up's point
// tolerance of the global settings (cm) in metres.
double Polyline_Close_Tolerance(void);
// The panel's rectangle on the screen.
void Polyline_Panel_Rect(int* x0, int* y0, int* x1, int* y1);
