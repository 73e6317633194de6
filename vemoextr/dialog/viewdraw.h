// Drawing of view-area items: the draw callback that the sheet calls for the visible part of
// a view area, the drawing of every item kind with its active and inactive looks, and the
// one-colour glyphs (check boxes, radio buttons, list arrows, the open-list dot).
// State: the field colours, looked up on the first drawing. Called by the sheet, the event
// loop and the choice lists.
#pragma once

struct ViewAreaItem;

void View_Area_Draw_Callback(int area, int scroll_x, int scroll_y, int left, int top, int right,
                             int bottom, int slot);
void Draw_View_Area(int scroll_x, int scroll_y, int left, int top, int right, int bottom,
                    int slot);

// Glyphs: rows of 16 bits, two bytes each, the top bit leftmost.
extern const unsigned char View_Glyph_Arrow_Down[26];
extern const unsigned char View_Glyph_Arrow_Up[26];
extern const unsigned char View_Glyph_List_Dot[24];
// Draws a glyph over (x0, y0)-(x1, y1) in the current colour.
void Draw_View_Glyph(const unsigned char* glyph, int x0, int y0, int x1, int y1);
// A dotted line, the dot pattern set anew before it.
void Draw_Dotted_Line(int x0, int y0, int x1, int y1);

// A bitmap button in one of its looks (0 inactive, 1 normal, 2 hovered, 3 pressed) at its
// screen rectangle.
void Draw_Bitmap_Button(const ViewAreaItem* item, int look, int X1, int Y1, int X2, int Y2);

// Whether an item is active: no active variable, or one that is not 0.
bool View_Item_Active(const ViewAreaItem* item);
// The text a field shows and its pixel width in the current font (float field: the whole value
// printed with the format; edit text: the buffer cut to its visible width).
int View_Field_Text(const ViewAreaItem* item, char* buffer, int size);
