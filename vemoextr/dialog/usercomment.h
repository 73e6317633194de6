// User comment sheet: the user's free comment on an object, edited in a sheet of its own and
// printed into the output list, with the comment logo before it or without, wrapped to the
// width of the page; the same line wrapping shows a long text inside a view area.
// State: the remembered sheet centre, the sheet colours and the wrap width (main thread).
// Called by the design checks and load definitions that carry a comment.
#pragma once

#include <cstdio>

extern "C" {

// The comment afterwards: the same text, or a new owned one (QRN allocation) when the user
// confirmed, the old one then freed.
char* Edit_User_Comment(char* text, const char* title);
void Write_User_Comment(FILE* file, const char* text);
void Write_User_Comment_Plain(FILE* file, const char* text);
void Write_Wrapped_Text(FILE* file, const char* text);
void Add_Wrapped_Text_to_View_Area(int area, int x, int* y, int width, const char* text,
                                   int font, int colour, int step);

// Characters of the sheet's text buffer for a comment: 5000, or four times its length when
// that is 4997 or more.
int User_Comment_Capacity(const char* text);
// The last comment sheet: its corner, width and height and the capacity of its buffer (tests).
void User_Comment_Sheet_Info(int* x0, int* y0, int* width, int* height, int* capacity);
// The wrap width in pixels.
int User_Comment_Wrap_Width(void);
}
