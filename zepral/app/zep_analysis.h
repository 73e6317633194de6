// The file analysis window of the DXF filter: seven panels with the reader's 22 counters
// (counter 18 has no place) and the six extent fields, the control lines and check marks, and
// the confirmation at the end of the reading.
// State: the counter and extent places and the window's rectangle.
#pragma once

struct AnalysisSlot {
    int x, y;  // base line start of the value; x < 0: not shown
};
extern AnalysisSlot Analysis_Counter_Slot[22];
extern AnalysisSlot Analysis_Extent_Slot[6];
// The window's rectangle and the text position of the free-text panel.
extern int Analysis_Rect[4];
extern int Analysis_Text_Pos[2];
// Set when the last analysis was ended by its button "best\x84tigen".
extern int Analysis_Confirmed;

// Colour register of the information background (the frame sets it to (235, 245, 225)).
enum { INFO_BG_CI = 9, CHECK_MARK_CI = 15 };

void Show_Dxf_Analysis();
void Draw_Analysis_Frame(int left, int top, int right, int bottom);
// Redraws a counter: the old value in the background colour, the new one in the line colour.
void Draw_Dxf_Counter(int index, int old_value, int new_value);
// Writes the six extent fields anew where they changed.
void Draw_Dxf_Extent_Fields();
void Show_Check_Line(int line, const char* text);
void Draw_Check_Mark(int mark);
void Await_Analysis_Confirmation();
