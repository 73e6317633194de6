// The multi-line text field of a view area: word-wrapped layout and drawing of the caller's
// text, and the edit mode with the cursor, selection by dragging, the clipboard, a context
// menu of special characters, scrolling and the fill and position bars.
// State: the field being edited (none while no field is edited) and the colours, looked up
// once. Called by the view-area drawing and the event loop.
#pragma once

struct ViewAreaItem;
struct TextFieldEditor;

void Draw_Text_Field(ViewAreaItem* item, int left, int top, int right, int bottom);
void Draw_Text_Cursor(TextFieldEditor* ed);
void Place_Text_Cursor(TextFieldEditor* ed);
void Move_Text_Cursor(TextFieldEditor* ed, int characters, int lines);
void Keep_Cursor_Visible(TextFieldEditor* ed);
void Delete_Text_Selection(TextFieldEditor* ed);
void Draw_Text_Field_Bars(TextFieldEditor* ed);
int Insert_Special_Character(int first, int second);
// Width of the first n characters as the field measures them: 8 n - 3 while a field of font 0
// is being edited, else the extent in the current font.
int Text_Field_Extent(const char* text, int n);
int Text_Extent_Width(const char* text, int n);
// The field being edited, or none.
TextFieldEditor* Current_Text_Field(void);

// Edit mode after a left click into the field: the area's screen rectangle and the field's.
// Ends with a left click outside the field (headless also when the script has nothing more).
void Edit_Text_Field(ViewAreaItem* item, int area_left, int area_top, int area_right,
                     int area_bottom, int left, int top, int right, int bottom);
