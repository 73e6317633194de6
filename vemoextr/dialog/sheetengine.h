// Sheet engine of the kit's material and option sheets: runs a sheet described by the sheet
// record and its page record (the register records of regsheet: the engine uses the first
// one), with the buttons of its kind, one scrollable page area with an optional table, the
// caller's callbacks, nested runs on their own levels and the values written back through the
// value registers on the way out; the bar-area sheet "Bew.fläche Stabstahl" and the framed label
// of the status line. State: the stack of running sheets, the remembered centres of the engine
// and of the bar-area sheet, the bar counts (main thread). Called by the design programs' sheets.
#pragma once

#include "vemoextr/grades/regsheet.h"

typedef Sheet_Def SheetDef;
typedef Register_Def SheetPage;

extern "C" {

// 1 when the sheet was accepted, 0 when it was cancelled.
int Run_Dlgkit_Sheet(SheetDef* sheet, SheetPage* pages);
// The rectangle, view area and table of the innermost running sheet (-1 for none).
void Dlgkit_Sheet_Geometry(int* x0, int* y0, int* x1, int* y1, int* view_area, int* table);
// Switch for moving the mouse onto the focus button (on at the start).
void Set_Dlgkit_Focus_Mouse(int on);
int Dlgkit_Focus_Mouse(void);

// The total bar area in square metres, or -1 when cancelled.
double Bar_Area_Sheet(void);
// The number of bars of row i (0 .. 8) kept between the calls.
double* Bar_Area_Count(int i);

void Draw_Framed_Label(int x0, int y0, int x1, int y1, const char* text, int alignment, int frame,
                       int font, int text_colour, int fill_colour);
}
