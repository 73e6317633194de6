// Page positioning of the output lists: page width and margins, vertical moves and reservations
// in cm, ten stored vertical positions, the chapter numbering and bookmarks of headings, the
// single text line with number trimming and raised 2 and 3, comparison texts with a relation
// sign, and a substitution that keeps open markup open.
// State: the layout record below (process-wide, main thread only). The stream is the caller's
// output list; a missing stream makes the moves do nothing.
#pragma once

#include <cstdio>

struct OliLayout {
    double page_width = 17.0;
    float left_margin = 0, right_margin = 0;
    int slot_used[10] = {};
    int levels = 3;
    int counter[6] = {};
    int level_style[6] = {1, 1, 1, 1, 1, 1};
    double indent[6] = {0.28, 0.28, 0.28, 0.28, 0.28, 0.28};
    int last_bookmark = -1;
    int bookmark_depth = 2;
    int bookmark_max = 3;
    int heading_text = 1; // off: the heading writers number and bookmark but write no text
    char title[64] = "???";
    int title_off = 0; // headings carry no number
    int inline_form = 0; // number and heading text form one string
    int text_style = 7;
    int trimming = 0;
};
// The one layout record, read and changed by the heading-line writers.
OliLayout& Oli_Layout(void);

void Oli_Set_Page_Width(double cm);
double Oli_Get_Page_Width(void);
void Oli_Skip_Lines(FILE* stream, int n);
void Oli_Move_Y(FILE* stream, double cm);
void Oli_Set_YPos_Mode4(FILE* stream);
void Oli_Reserve_Lines(FILE* stream, int n);
void Oli_Reserve_Small_Lines(FILE* stream, int n);
void Oli_Set_Left_Margin(FILE* stream, double cm);
void Oli_Set_Right_Margin(FILE* stream, double cm);
double Oli_Get_Left_Margin(void);
double Oli_Get_Right_Margin(void);
int Oli_Store_Position(FILE* stream); // slot 0..9, or -1
void Oli_Restore_Position(FILE* stream, int slot);
void Oli_Return_To_Position(FILE* stream, int slot);
void Oli_Free_Position(int slot);
void Oli_Reset_Positions(void);
int Chars_Per_Line(int style);
int Chars_Per_Line_Current(void);
void Oli_Title_Off(void);
void Oli_Title_On(void);
const char* Oli_Get_Title(void);
void Oli_Headings_Init(int levels, int style, int flags);
void Oli_Set_Bookmark_Depth(int n);
void Oli_Set_Bookmark_Max(int n);
int Get_Heading_Counter(int level);
void Set_Heading_Counter(int level, int value);
void Increment_Heading_Counter(int level);
void Set_Level_Styles(const int* styles);
void Oli_Set_Text_Style(int n);
int Oli_Get_Text_Style(void);
void Oli_Set_Number_Trimming(int on);
int Oli_Get_Number_Trimming(void);
int Trimmed_Length(const char* text);
void Oli_Close_Bookmarks(FILE* stream);

void Oli_Heading(FILE* stream, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Oli_Heading_Silent(FILE* stream, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Oli_Heading_Plain(FILE* stream, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Oli_Heading_Mode(FILE* stream, int level, int kind, const char* format, ...) __attribute__((format(printf, 4, 5)));

void Oli_Text_Line(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// '=', '>', '<' or -9 (0xF7, approximately equal: a lies below b within the tolerance).
int Compare_Rounded(double a, double b, int decimals);
int Compare_Rounded_Tol(double a, double b, int decimals, double tolerance);
const char* Format_Comparison(double a, double b, int decimals, double tolerance, int type,
                              const char* name, const char* unit);

// Every occurrence of the pattern replaced; index, superscript, underline, bold and 's' codes
// open at an occurrence are opened again after the replacement. At most size - 1 characters.
void Replace_Keeping_Markup(char* text, const char* pattern, const char* replacement, int size);
int Markup_Open_At(const char* text, int code, int position);
int Markup_Index_Open_At(const char* text, int position);
int Markup_Superscript_Open_At(const char* text, int position);
int Markup_Underline_Open_At(const char* text, int position);
int Markup_Bold_Open_At(const char* text, int position);
int Markup_S_Open_At(const char* text, int position);
