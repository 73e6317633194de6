// Status line fields and the framed label.
#include "talmurix/viewmodel/tlx_status.h"

#include "vemowin/gfx.h"
#include "vemowin/ui.h"

// Fills field records, collects them in status lines and draws labels through Draw_Framed_Label. A
// field gets its rectangle and look once, and Status_Field_Show later reads them back for each
// text. A status line holds only pointers, so a field must outlive the line's use of it.
void Draw_Status_Label(int x0, int y0, int x1, int y1, const char* text, int align, int frame,
                       int font, int textColour, int background) {
    Draw_Framed_Label(x0, y0, x1, y1, text, align, frame, font, textColour, background);
}

void Status_Field_Set_Rect(ViewInfoRow* field, int x0, int y0, int x1, int y1) {
    // The casts keep 16 bits, so coordinates have to lie within -32768 to 32767.
    field->rect = PixelRect{int16_t(x0), int16_t(y0), int16_t(x1), int16_t(y1), 0};
    Pixel_Rect_Normalise(field->rect);
    // Cleared after the normalising, so that no flag value from that step stays in the record.
    field->rect.empty = 0;
}

void Status_Field_Init(ViewInfoRow* field, int x0, int y0, int x1, int y1, int font, int frame,
                       int textColour, int background) {
    Status_Field_Set_Rect(field, x0, y0, x1, y1);
    field->font = font;
    field->frame = frame;
    field->textColour = textColour;
    field->background = background;
}

void Status_Field_Init_Add(ViewInfoRow* field, StatusLine* line, int x0, int y0, int x1,
                           int y1, int font, int frame, int textColour, int background) {
    Status_Field_Init(field, x0, y0, x1, y1, font, frame, textColour, background);
    Status_Line_Add_Field(line, field);
}

void Status_Field_Show(const ViewInfoRow* field, const char* text) {
    const PixelRect& r = field->rect;
    Draw_Framed_Label(r.x0, r.y0, r.x1, r.y1, text, Status_Align, field->frame, field->font,
                      field->textColour, field->background);
}

void Status_Line_Add_Field(StatusLine* line, ViewInfoRow* field) {
    // count is the number of used slots, size the room: with 10 of 10 used, the array goes to 20
    // before the pointer is stored.
    if (line->count >= line->fields.size) line->fields.resize(line->count + 10);
    line->fields[line->count++] = field;
}

void Status_Line_Add_Fields(StatusLine* line, ViewInfoRow* const* fields, int32_t n) {
    if (!fields || n <= 0) return;
    // Grows to the exact need, without spare slots; the loop below then stores without further
    // checks.
    if (line->fields.size < line->count + n) line->fields.resize(line->count + n);
    for (int32_t i = 0; i < n; ++i) line->fields[line->count++] = fields[i];
}
