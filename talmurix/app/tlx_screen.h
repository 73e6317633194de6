// The frame's screen layout and its move-window slots. The layout divides the full-screen frame
// into the view with its rulers, the tool column, the top field, the status line, the area of
// floating windows and the area of property sheets; it is computed from the frame's pixel size.
// Ten slots remember where each floating window stood and whether it was open, within a run
// and, through the settings file, from one run to the next.
// State: the layout record and the slot table (process-wide). Called by the frame at start and
// after a resize, and by the property-sheet windows when they open and close.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/objects/tlx_bounds.h"

struct Screen_Layout_Record {
    PixelRect Screen_Area, Work_Area, View_Area, Sheet_Area, Move_Window_Area, Top_Field_Area,
        Status_Line_Area;
    PixelPoint Symbol_List_Origin, Pick_Button_Origin, Busy_Wheel_Origin;
    int32_t Top_Field_Columns = 22;
    int32_t moveWindowStyle = 0;
    int32_t moveWindowHeightAllowance = 0;
};
extern Screen_Layout_Record Screen_Layout;

// Fills the layout from NPIXEL_X and NPIXEL_Y and hands the areas to the runtime.
void Compute_Screen_Layout();
// The layout of a frame of the given size (the record above is not touched).
Screen_Layout_Record Screen_Layout_For(int width, int height);
void Top_Bar_Button_Origin(PixelPoint* out, int n);
int Symbol_List_Width();
// The frame may shrink to 686 x 420; or it keeps its present size.
void Allow_Frame_Resize();
void Freeze_Frame_Size();

// Where the runtime's move windows report their state: position and open flag (1 when not
// iconised) of a window handle; false when the handle is unknown. Without a query the slots
// answer from their own run values.
using Move_Window_Query = bool (*)(int handle, int* x, int* y, int* open);
void Set_Move_Window_Query(Move_Window_Query query);

void Place_Move_Window(PixelPoint* out, int slot, int width, int height);
void Get_Move_Window_Position(PixelPoint* out, int slot);
int Get_Move_Window_Open_Flag(int slot);
int Set_Move_Window_Handle(int slot, int handle);
int Save_Window_Position(int slot);
void Save_All_Window_Positions();
bool Window_Positions_Loaded();
void Forget_Loaded_Positions();
// Shows expanded the window of every slot 0 to 8 whose saved open flag is set (the file value
// while positions are loaded, else the run value), the move animation off and the mouse kept
// meanwhile; then every other hidden window comes back as it was (as its icon).
void Show_Open_Move_Windows();
// The slot block of the settings file; 1 on success, 0 on a missing file or a failed write.
int Read_Window_Slots(FILE* file);
int Write_Window_Slots(FILE* file);
// Back to the state before the first slot operation.
void Reset_Window_Slots();
