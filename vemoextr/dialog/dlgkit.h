// Dialog-kit state and labels: the view area being filled with its font flags, highlight and
// fill colours, the register of open sheets, the hover registers, and the label family that
// adds a text (grey when its field is inactive) and answers the pixel width it takes.
// State: the kit state, the sheet register and the hover registers (main thread only).
// Called by the sheets of the design programs, the hint collector and its hint box.
#pragma once

#include <cstdint>

#define DLGKIT_STYLE_BITS 0x70000
#define DLGKIT_SHEET_ENTRIES 20

extern "C" {

// One entry of the sheet register.
struct DlgkitSheetEntry {
    int32_t sheet;      // the sheet's number (its escape area)
    int32_t view_area;
    int32_t x0, y0, x1; // the sheet's left, top and right
    int* pos_x;         // the sheet's screen position (its displacement variables)
    int* pos_y;
};

struct DlgkitHoverText {
    int32_t button;
    int32_t x0, x1, y0, y1;
    int32_t lines;
    char line[5][100];
    int32_t width, height;
    int32_t below;
    int32_t alignment; // 3 opens the box to the left
};

struct DlgkitHoverPicture {
    int32_t button;
    char picture[260];
    char hover_picture[260];
    int32_t x0, x1, y0, y1;
    int32_t colour;
    char text[100];
    int32_t font;
    int32_t text_x, text_y;
    int32_t text_colour;
};

// State.
void Begin_Dlgkit_Sheet(int n);
int Dlgkit_View_Area(void);
void Set_Dlgkit_Font(int flags);
int Dlgkit_Font(void);
void Set_Dlgkit_Highlight(int colour);
int Dlgkit_Highlight(void);
void Set_Dlgkit_Fill(int colour);
int Dlgkit_Fill(void);
int Dlgkit_Sheet_Number(void);
void Dlgkit_Sheet_Origin(int* x, int* y);
// The last edit or choice field: its rectangle and activity (1 active).
void Dlgkit_Last_Field(int* x0, int* y0, int* x1, int* y1, int* active);

// Sheet register: 1, or 0 when it holds 20 entries already.
int Push_Dlgkit_Sheet_Entry(const DlgkitSheetEntry* entry);
void Pop_Dlgkit_Sheet_Entry(void);
int Dlgkit_Sheet_Entry_Count(void);
const DlgkitSheetEntry* Dlgkit_Sheet_Entry(int i);

// Hover registers (emptied by Begin_Dlgkit_Sheet).
void Add_Dlgkit_Hover_Text(const DlgkitHoverText* entry);
void Add_Dlgkit_Hover_Picture(const DlgkitHoverPicture* entry);
int Dlgkit_Hover_Text_Count(void);
const DlgkitHoverText* Dlgkit_Hover_Text(int i);
int Dlgkit_Hover_Picture_Count(void);
const DlgkitHoverPicture* Dlgkit_Hover_Picture(int i);

// Labels: each adds to the current view area and answers its width in pixels. An activity is
// the address of an int, 0 meaning inactive (none: active). The forms ending in 0 and the grey
// label add without checking that a view area is current.
int Add_Grey_Label_to_View_Area(int x, int y, const char* text, int active);
int Add_Label(int x, int y, const char* text, const int* activity);
int Add_Centred_Label0(int x, int y, const char* text, const int* activity);
int Add_Sheet_Centred_Label(int y, const char* text, const int* activity);
int Add_Sheet_Centred_Label2(int y, const char* text, const int* activity);
int Add_Format_Label(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Add_Style2_Label(int x, int y, const char* text, const int* activity);
int Add_Style2_Format_Label(int x, int y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int Add_Font2_Label(int x, int y, const char* text, const int* activity);
int Add_Style1_Font2_Label(int x, int y, const char* text, const int* activity);
int Add_Aligned_Label(int x, int y, const char* text, int vertical, int alignment,
                      const int* activity);
int Add_Aligned_Index_Label0(int x, int y, const char* text, const char* index, int vertical,
                             int alignment, const int* activity);
int Add_Aligned_Index_Label(int x, int y, const char* text, const char* index, int vertical,
                            int alignment, const int* activity);
int Add_Index_Label0(int x, int y, const char* text, const char* index, const int* activity);
int Add_Index_Label(int x, int y, const char* text, const char* index, const int* activity);
int Add_Bold_Index_Label(int x, int y, const char* text, const char* index, const int* activity);
int Add_Index_Power_Label(int x, int y, const char* text, const char* index, const char* power,
                          const int* activity);
int Add_Click_Label0(int x, int y, const char* text, int value, int* target, const int* activity);
int Add_Click_Label(int x, int y, const char* text, int value, int* target, const int* activity);
int Add_Edit_Label(int x, int y, char* buffer, int ignored, const int* state);
int Add_Padded_Edit_Label(int x, int y, char* buffer, int width, const int* state);
int Add_Sized_Edit_Label(int x, int y, char* buffer, int length, int width, const int* state);
int Add_Choice_Label(int x, int y, const char* text, int value, int* variable, int* activity);
int Label_Width(const char* text, int font_flags);
int Column_Width_of_Texts(const char* first, int stride, int count, int font_flags);

// Pixel width in the current font of a text with output-list markup.
int Markup_Text_Width(const char* text);
}
