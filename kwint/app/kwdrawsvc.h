// Small drawing services of the model view for the object lists: thick lines, boxed value
// labels, the support symbols of the frame and shell classes, a dashed marker line, the progress
// bars of the clean-up sheet, the cursor-position box of manual input, and the suppression of
// tiny numbers in the calculation input.
// State: five progress-bar slots, the clean-up bar, the cursor box's saved screen and texts.
// Called by the object lists while they draw, clean up or take positions.
#pragma once

// x, or 0 when |x| < 1e-20.
double Zero_If_Tiny(double x);
void Draw_Thick_Line(int x1, int y1, int x2, int y2, int core_width, int border_width,
                     int core_colour, int border_colour);
// The text in a box of the background colour: factor 0 centred on x, 1 ending at x, -1
// starting at x; the base line at y + 4 - 4 * vertical.
void Draw_Label_Box(int x, int y, int factor, int vertical, int colour, const char* text);
void Draw_Pinned_Support_Symbol(int x, int y, int size, double cosine, double sine);
void Draw_Spring_Symbol(int x, int y, int size, double cosine, double sine);
void Draw_Rotational_Spring_Symbol(int x, int y, int size, double cosine, double sine);
void Draw_Support_Mark(int x, int y, int size);
void Draw_Dashed_Offset_Line(int x1, int y1, int x2, int y2, int colour);
void Init_Progress_Bar(int view_area, int slot, double total, int steps, int x, int y, int colour,
                       int background);
void Update_Progress_Bar(int slot, double value);
// Steps drawn of a slot (tests), -1 outside the slots.
int Progress_Bar_Steps_Drawn(int slot);
void Step_Cleanup_Progress(int n, int x, int y);
void Show_Cursor_Position(void);
void Update_Cursor_Position(int px, int py);
void Hide_Cursor_Position(void);
