// The viewer's status line: a row of framed text fields (current result layer and similar
// indications), each knowing its rectangle, frame, fill, text colour and font, drawn through
// the dialog kit's framed label.
// State: none (the frame keeps the fields). Called by the frame and the display properties.
#pragma once

#include "vemoextr/dialog/sheetengine.h"  // Draw_Framed_Label

#include <cstdint>

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/objects/tlx_garray.h"

enum { Status_No_Colour = -10000, Status_Align = 209 };

struct ViewInfoRow {
    PixelRect rect;  // normalised, flag byte cleared
    int32_t frame;       // <= 0 none, 1-2 one-pixel inset, >= 3 two pixels
    int32_t background;  // -10000: no fill
    int32_t textColour;  // -10000: no text
    int32_t font;        // negative: the current font
};
using ViewInfoRowPtr = ViewInfoRow*;

struct StatusLine {
    GArray<ViewInfoRowPtr> fields{"GArray(ViewInfoRowPtr)"};
    int32_t count = 0;
};

void Draw_Status_Label(int x0, int y0, int x1, int y1, const char* text, int align, int frame,
                       int font, int textColour, int background);

void Status_Field_Init(ViewInfoRow* field, int x0, int y0, int x1, int y1, int font, int frame,
                       int textColour, int background);
void Status_Field_Init_Add(ViewInfoRow* field, StatusLine* line, int x0, int y0, int x1,
                           int y1, int font, int frame, int textColour, int background);
void Status_Field_Set_Rect(ViewInfoRow* field, int x0, int y0, int x1, int y1);
void Status_Field_Show(const ViewInfoRow* field, const char* text);
void Status_Line_Add_Field(StatusLine* line, ViewInfoRow* field);
void Status_Line_Add_Fields(StatusLine* line, ViewInfoRow* const* fields, int32_t n);
