// The toggle bar above the drawing area: picture buttons of the creation and modelling commands
// in groups, paged with "zurück" and "mehr" arrows, with the duplicate switch and the reference
// pad of rotating and scaling; a button stores its command number, which the main menu runs.
// State: the Toggle_Bar record of the run (its view area, page, switches and the buttons as
// laid out last). Called by the main menu (open, draw, run, close) and plane editing (reshape).
#pragma once

#include <vector>

struct Toggle_Bar {
    int area = -1;         // view area, -1 while the bar is closed
    int page = 0;          // the first group shown, 0 .. 8
    int arrow_request = 0; // 0 none, 1 back, 2 more
    int Palette_Command = 0;
    int duplicate = 0;     // the move, rotate, scale and mirror commands work on duplicates
    int reference = 5;     // reference point of rotating and scaling, 1 .. 10
    int A = 0, B = 0, C = 0, D = 0, K = 0, AK = 0;
    int always = 1, never = 0;
    int background = -1, white = -1; // looked up once
};

Toggle_Bar& Toggle_Bar_State(void);

// Code of the toggle bar's escape area in the main sheet.
constexpr int Toggle_Bar_Event = 75;

void Open_Toggle_Bar(void);
void Get_Toggle_Bar_Rect(int* left, int* top, int* right, int* bottom);
void Reshape_Toggle_Bar(void);
void Draw_Toggle_Bar(void);
void Run_Palette_Command(void);
void Close_Toggle_Bar_Area(void);
// The header of a group drawn from ToggleBar.bmp (the draw callback of its click area; data is
// the group number).
void Draw_Toggle_Group_Header(int left, int top, int right, int bottom, void* group);

// The command of a toggle-bar number (1 .. 36) with the bar's kind, duplicate switch and
// reference choice; 0 for a number without a command.
int Run_Toggle_Command(int number);

// What the last Draw_Toggle_Bar laid out: the command buttons (number 1 .. 36), the reference
// pad (number 101 .. 110 for the choices 1 .. 10), the duplicate switch (100) and the arrows
// (201 back, 202 more), each with its x in the bar and whether it is usable.
struct Toggle_Button_Place {
    int number, x, active;
};
const std::vector<Toggle_Button_Place>& Toggle_Bar_Layout(void);
// Lays the bar out for a width without a view area (tests and the draw).
void Layout_Toggle_Bar(int width);
