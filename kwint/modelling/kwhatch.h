// The hatch lines of positions in the 3D view and in the drawings: projection and clipping to
// the depth range, the screen drawing through the draw queue (red while the position is
// selected, dotted for a system position while a load-case layer is shown), the partial redraw
// after a change of selection, picking of positions by their hatch lines, the search animation,
// the records of the system drawings and the icon mask, and the hatching panel of the plane
// sheet with its 40-colour palette. Nothing of it works in plane editing.
// State: the pick kind, the picking switch, the palette's colour indices. Called by the
// start-up, the camera and the depth slider, the redraw pass, the mouse handling of the main
// view, the area selection, the model tree's search, the system print list, the icon mask and
// the plane-properties sheet.
#pragma once

#include <cstdio>

struct Area_Item;
struct Model_Area;

// Once at start-up: the list emptied and the pick kind of hatch lines registered.
void Init_Area_Items(void);
int Area_Item_Pick_Kind(void);

// Outside plane editing: both global end points projected into view coordinates (x, y, depth),
// then clipped to the camera's depth range.
void Project_Area_Item(Area_Item* item);
// The depth range from low to high: a line wholly below low, or wholly above high, is
// invisible (one at a limit stays); an end beyond a limit is moved along the line onto it.
void Clip_Area_Item(Area_Item* item, double low, double high);
void Clip_Area_Items(double low, double high);

// The redraw pass (draw non-zero, hatching shown): pixels and pick boxes of every hatch line,
// the visible ones queued by their mean depth.
void Draw_Area_Item_List(int draw);
// One hatch line on the screen (mode 3 draws nothing).
void Draw_Area_Item(Area_Item* item, int mode);
// The screen region of the count hatch lines from first on drawn anew from the draw queue.
void Refresh_Area_Items(Area_Item* first, int count);
// The line into the drawing being written (Plot_Target): the icon mask's outline layer, the
// records of a loaded-objects drawing, or those of any other system drawing.
void Plot_Area_Item(Area_Item* item, FILE* file);
// The pick callback: a click within 3 pixels of the line toggles its position's selection (a
// double click opens the position's sheet). 1 when it took the click.
int Pick_Area_Item(void* item, int event, int x, int y);
// Picking of hatch lines off (non-zero) or on.
void Set_Area_Item_Picking(int off);
// The search animation of a visible position: its hatch lines flashed twice by exclusive-or.
void Flash_Area_Items(Model_Area* area);

// ---- The hatching panel of the plane-properties sheet ----
// The palette's colour index of column 0 .. 7, row 0 .. 4.
int Hatch_Palette_Colour(int column, int row);
// The RGB of a cell (tests and the panel).
void Hatch_Palette_RGB(int column, int row, int* red, int* green, int* blue);
// The panel at the sheet origin (x, y): "Farbauswahl", the palette in its sunken frame, the
// current colour framed (the spacing fields and their labels are the sheet's).
void Draw_Hatching_Panel(int x, int y, int colour);
// The double frame around the cell of the colour (none when the palette has no such colour).
void Draw_Colour_Cell_Frame(int x, int y, int colour);
// A click at the mouse position: the old frame taken away, the cell under the mouse framed and
// its colour into *colour. A click between or beside the cells changes nothing (0); 1 when a
// cell was taken.
int Click_Hatch_Colour(int x, int y, int* colour);
