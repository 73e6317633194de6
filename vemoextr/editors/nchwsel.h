// The selection list of actions, or of load cases and imperfections: check boxes in columns
// of a scrollable area, toggled by click or by a dragged rectangle, with select all, deselect
// all and invert, and the favourable/unfavourable symbol behind permanent load cases. The
// choice is the take-part flags of the load tables. State: list mode, filter, symbol mode,
// rule index, rows per column, column width, scroll offset, the generation sheet's origin.
// Called by the verification editor's generation sheets.
#pragma once

struct NchwSelectionState {
    int load_cases = 1;   // 1 load cases (and imperfections), 0 actions
    int action_filter = 0; // only kind codes 2, 3 and 4
    int symbols = 0;      // 0 none, 1 symbols, 2 symbols and imperfections
    int rule_index = 0;   // no symbols while it is 3 or 4
    int rows_per_column = 14;
    int column_width = 150;
    int scroll_x = 0;
    int origin_x = 0, origin_y = 0; // of the generation sheet
};
NchwSelectionState& Nchw_Selection();

void Nchw_Draw_Selection(int x, int y, int x1, int y1, int x2, int y2);
void Nchw_Selection_Area_Callback(int area, int scroll_x, int scroll_y, int left, int top,
                                  int right, int bottom, int data);
void Nchw_Redraw_Selection(int x1, int y1, int x2, int y2);
// A list's scrollable area painted: its background, then the list at its left minus the scroll
// offset and its top (the paint function), clipped to the area.
void Nchw_Paint_List_Area(int left, int top, int right, int bottom, int scroll_x,
                          void (*paint)(int x, int y));
void Nchw_Select_All(void);
void Nchw_Deselect_All(void);
void Nchw_Invert_Selection(void);
void Nchw_Editor_Drag(int x1, int y1, int x2, int y2);
// Follows a press in the list (x1, y1)-(x2, y2) while the left button is held: once the mouse
// moved more than 8 pixels it is held in the list and a rubber band follows it to the release.
// The press point and the end point are written; answers 1 for such a drag, 0 for a click.
int Nchw_Follow_Drag(int x1, int y1, int x2, int y2, int* sx, int* sy, int* ex, int* ey);
// The selection by click or drag in a sheet's list area (x1, y1)-(x2, y2): follows the press
// (Nchw_Follow_Drag), then, clipped to the area, calls the sheet's list routine with the area's
// left minus the list's horizontal scroll offset, its top and the hit rectangle (the press point,
// or the dragged rectangle ordered left <= right, top <= bottom); the routine inverts what the
// rectangle touches and draws the list. The viewport is restored after.
typedef void (*Drag_List_Fct)(int x, int y, const int* hit);
void Drag_Select_List_Items(int x1, int y1, int x2, int y2, int scroll_x, Drag_List_Fct list);
void Nchw_Show_Forbidden_Hint(const char* type_name);
