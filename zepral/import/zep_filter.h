// The filter sheets of the DXF filter: layers, line types, colours and blocks hidden by click
// or drag. The open sheet edits pending flags; OK makes them the active hidden flags that the
// view, the pick and the writers read, cancel drops them. The drawing model is never changed.
// State: the open kind, the list layout (columns of ten, column width), the sheet's centre.
#pragma once

enum { Filter_Layers = 1, Filter_Line_Types = 2, Filter_Colours = 3, Filter_Blocks = 4 };

// The "Filter" menu's four entries; another kind does nothing.
void Edit_Dxf_Filters(int kind);
// Active flags into pending flags and the list layout for the kind.
void Prepare_Filter_List(int kind);
// Draws the open kind's entries from (left, top) and inverts the pending flag of every entry
// the hit rectangle (left, top, right, bottom; all -1 for none) touches.
void Draw_Filter_List(int left, int top, const int* hit);
void Filter_List_Area_Callback(int area, int scroll_x, int scroll_y, int l, int t, int r, int b,
                               int data);
// The layout of the open list (tests).
int Filter_List_Columns();
int Filter_List_Column_Width();
// The sheet's size for the kind after Prepare_Filter_List: width, height, and whether the
// list gets its horizontal slider.
void Filter_Sheet_Size(int kind, int* width, int* height, int* slider);
