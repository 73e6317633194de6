// The message line at the bottom of the main window: one line of text in the small font from
// 74 pixels right of the window's left edge, its base line 9 pixels above the bottom, in a
// sunken frame. A byte 1 starts a highlighted stretch (drawn on the light menu colour) that runs
// to the next byte 2 or the end; each control byte moves the pen on by 2 pixels.
// State: the text shown and its drawn width (so that the next text or a clear can erase it).
// Called by the main menu, the palette link and every command that reports in the line.
#pragma once

// Left end of the text and the line's frame.
constexpr int Message_Line_Left = 74;

// Shows the text (code page 850 with the control bytes above); none clears the line.
void Show_Message_Line(const char* text);
void Clear_Message_Line(void);
// Draws the empty line in its sunken frame from (left - 7, height - 21) to (width - 5,
// height - 4), in the button colour.
void Reset_Message_Line(void);
// The same frame with its right end moved left by width pixels, over a menu-coloured ground.
void Draw_Message_Line_Frame(int width);
// The text the line shows now ("" when cleared).
const char* Message_Line_Text(void);
