// Text and input helpers of the interactive programs: keyed lines in text files, line and
// quoted-name readers, blank trimming and padding, blank and question-mark swaps, the pick
// tolerance and the near-segment test, the sign of a number, and code-page conversions of
// texts. State: one static answer buffer per text function and the pick tolerance.
#pragma once

#include "qrnstream.h" // Skip_Blanks

#include <cstdio>

int Find_Key_Line(const char* key, FILE* file, int* number);
char* Read_Line(char* buffer, int size, FILE* file);
int Read_Quoted_String(FILE* file, char buffer[256]);

// Answers in static buffers of 512 bytes, overwritten by the next call of the same function.
char* Trim_Blanks(const char* text);
int Trailing_Blank_Length(const char* text);
char* Pad_String(const char* text, int width);

int Blanks_to_Question_Marks(char* text);
int Question_Marks_to_Blanks(char* text);

// Width of a text in pixels in the current font, or in the font of the flags; 0 for none.
int Text_Pixel_Width(const char* text);
int Text_Pixel_Width_in_Font(const char* text, int font_flags);

void Set_Pick_Tolerance(int tolerance);
int Pick_Tolerance(void);
int Point_Near_Segment(int x0, int y0, int x1, int y1, int x, int y);

int Sign_Of(double value);

// Drags a rubber rectangle from the corner (x, y) with the left button held (drawn by
// exclusive-or, so that it leaves the screen as it was); the end point of the drag goes into
// the two addresses (the mouse position when the button is already up).
void Drag_Rubber_Rectangle(int x, int y, int* end_x, int* end_y);
// Resets a sheet button: its frame, action state 0, with redraw its coloured layout taken
// anew, and the comment when one is given.
void Reset_Sheet_Button(int button, int redraw, const char* comment);

// Code page 1252 (Windows ANSI) and 850 texts, converted into static buffers of their own.
char* Ansi_to_Cp850(const char* text);
char* Cp850_to_Ansi(const char* text);
char* Cp850_to_Html(const char* text);
