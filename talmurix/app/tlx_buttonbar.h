// Button bars drawn by the program itself: a row or column of picture buttons, each a piece of
// one picture file with its normal, highlighted, disabled and pressed faces; tracking the mouse
// over a bar (highlight, tool tip, fold-out sub-bars, click) answers the chosen button's code.
// State: the clear-background flag, the saved screens of the tool tip and of the sub-bar panel.
// Called by the print selection manager for its move bar.
#pragma once

#include <cstdint>

struct Button_Bar;

struct Bar_Button {
    int32_t width, height;
    int32_t normalX, normalY;
    int32_t highX, highY;
    int32_t disabledX, disabledY;
    int32_t pressedX, pressedY;
    int32_t offsetX, offsetY;
    int32_t enabled;
    uint32_t code;
    const char* text;   // tool tip, lines separated by "\n", or none
    Button_Bar* subBar; // folds out for this button, or none
};

struct Button_Bar {
    int32_t count;
    int32_t x0, y0, x1, y1;
    const char* picture;
    Bar_Button* buttons;
};

// Looks: 1 normal, 2 highlighted, 3 disabled, 4 pressed (a disabled button always shows its
// disabled face).
void Draw_Bar_Button(int barX, int barY, const Bar_Button* button, const Button_Bar* bar,
                     int look);
void Draw_Bar_Button_Normal(int barX, int barY, const Bar_Button* button, const Button_Bar* bar);
void Draw_Button_Bar(const Button_Bar* bar);
// Tracks the mouse over the bar until it leaves it or a button is chosen; the chosen button's
// code, else 0.
uint32_t Run_Button_Bar(Button_Bar* bar);

// The box of the tool tip for a text shown at the mouse (x, y): 20 pixels below it, kept
// 5 pixels inside the right and bottom screen edges.
void Bar_Tool_Tip_Box(const char* text, int x, int y, int* x0, int* y0, int* x1, int* y1);
// Shows the tool tip (the screen under it saved) and takes it away again.
void Show_Bar_Tool_Tip(const char* text, int x, int y);
void Hide_Bar_Tool_Tip();
void Set_Bar_Clear_Background(int flag);
