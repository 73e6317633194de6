// Cut commands of the graphic window.
#include "talmurix/app/tlx_cutcmd.h"

#include "talmurix/app/tlx_frame.h"
#include "talmurix/present/tlx_propupdate.h"
#include "talmurix/present/tlx_usercuts.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/viewmodel/tlx_viewpos.h"
#include "talmurix/present/tlx_viewsync.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// Makes the frame's free cut from two points, either dragged in the current graphic view or typed
// in a property sheet. The drag runs through Begin_View_Drag, Rubber_Band, Drawn_Cut_End and
// pixelToWorld, the sheet through Cut_Edit_Sheet and the remembered points; both end in
// Create_Cut. That function stores the cut in Viewer_Frame and switches windowKind, from which the
// main loop picks its next window. The commands for the user cuts refresh the current props and
// mark the view dirty after a change.
enum { Code_Cancel = 8, Code_Ok = 9, Code_Start_X = 13, Code_End_X = 14, Code_Start_Y = 15,
       Code_End_Y = 16 };

// Overwritten only when the sheet is confirmed, so a cancelled entry leaves the last confirmed
// points for the next opening. They stay remembered even when the cut made from them is empty.
float numeric_start[2] = {0, 0}, numeric_end[2] = {0, 0};
SheetPlace edit_place{-1, -1, 156, 156, 70, 70};

} // namespace

void Create_Cut(ViewProps* view, bool trim, float x0, float y0, float x1, float y1) {
    if (!view) return;
    // The plane presentation carries no plane record to bind the cut to: it lies in the model.
    FEViewLineCut* cut = view->createCut(0, "", Vec3{x0, y0, 0}, Vec3{x1, y1, 0}, nullptr);
    // An empty cut is treated like a failed creation, and delete accepts the null pointer. The
    // earlier free cut and the window kind stay as they were.
    if (!cut || cut->size() == 0) {
        Init_Message();
        Fill_Message("Der gew\x84hlte Schnitt ist leer.");  // Der gewählte Schnitt ist leer.
        Draw_Message();
        delete cut;
        return;
    }
    if (trim) cut->trimToSegments();
    // The frame owns its free cut, so the old one is deleted before the pointer is overwritten.
    delete Viewer_Frame.freeCut;
    Viewer_Frame.freeCut = cut;
    Viewer_Frame.windowKind = Window_Free_Cut;
}

// v holds start x, start y, end x, end y, the order of the fields from left to right. The action
// codes do not run in that order: the second field carries 15 and the third 14.
void Add_Cut_Point_Fields(Cut_Point_Fields& f, int x, int y, int dy, const double v[4]) {
    Sheet_Field_Init(f.startX, x + 9, y + 78 + dy, 7, "%7.3f", v[0], Code_Start_X);
    Sheet_Field_Init(f.startY, x + 82, y + 78 + dy, 7, "%7.3f", v[1], Code_Start_Y);
    Sheet_Field_Init(f.endX, x + 157, y + 78 + dy, 7, "%7.3f", v[2], Code_End_X);
    Sheet_Field_Init(f.endY, x + 230, y + 78 + dy, 7, "%7.3f", v[3], Code_End_Y);
}

void Draw_Cut_Point_Labels(int x, int y, int dy, Cut_Point_Fields& f) {
    Draw_Funny_Area_to_PS(1, x + 9, y + 41 + dy, x + 154, y + 74 + dy, 0);
    Draw_Funny_Area_to_PS(1, x + 157, y + 41 + dy, x + 302, y + 74 + dy, 0);
    // The headings in font 0, the coordinates over their 73-pixel fields in the narrow font 2:
    // in font 0 they would run into each other and the last one out of the sheet.
    Draw_Funny_Text_to_PS(x + 43, y + 53 + dy, "Anfangspunkt", 0x1000, 0);
    Draw_Funny_Text_to_PS(x + 203, y + 54 + dy, "Endpunkt", 0x1000, 0);
    Draw_Funny_Text_to_PS(x + 15, y + 68 + dy, "x-Koordinate", 0x1002, 0);
    Draw_Funny_Text_to_PS(x + 163, y + 68 + dy, "x-Koordinate", 0x1002, 0);
    Draw_Funny_Text_to_PS(x + 88, y + 68 + dy, "y-Koordinate", 0x1002, 0);
    Draw_Funny_Text_to_PS(x + 236, y + 68 + dy, "y-Koordinate", 0x1002, 0);
    for (SheetField* s : {&f.startX, &f.startY, &f.endX, &f.endY}) Sheet_Field_Draw(*s, true);
}

bool Edit_Cut_Point_Field(Cut_Point_Fields& f, int action) {
    switch (action) {
    case Code_Start_X: Sheet_Edit_Field(f.startX); return true;
    case Code_Start_Y: Sheet_Edit_Field(f.startY); return true;
    case Code_End_X: Sheet_Edit_Field(f.endX); return true;
    case Code_End_Y: Sheet_Edit_Field(f.endY); return true;
    default: return false;
    }
}

int Cut_Edit_Sheet(const char* title, float start[2], float end[2]) {
    Sheet_Place_Open(edit_place);
    const int x = edit_place.left, y = edit_place.top;
    const int keep = pxBuff(-1);
    Define_Prop_Sheet(x, y, edit_place.right, edit_place.bottom, 1, 1, title, 7, 1);
    Sheet_Place_Track(edit_place);
    Cut_Point_Fields f{};
    const double values[4] = {start[0], start[1], end[0], end[1]};
    Add_Cut_Point_Fields(f, x, y, 0, values);
    Add_Single_Button_to_PS(x + 14, y + 112, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x + 145, y + 112, "TLX:CutEdit");
    Add_Single_Button_to_PS(x + 274, y + 112, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(Code_Cancel);
    msStCu(x + 22, y + 120);
    Activate_Prop_Sheet();
    Draw_Cut_Point_Labels(x, y, 0, f);
    pxBuff(keep);
    pxFlsh();
    int code = 0;
    // Only OK, cancel or a 0 with the input exhausted ends the loop. Every other code goes to the
    // field editor, which ignores codes that are not its own; a 0 with input still to come just
    // edits again.
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == Code_Ok || code == Code_Cancel) break;
        if (code == 0 && plat::Input_Exhausted()) {
            code = Code_Cancel;  // nobody is there to answer
            break;
        }
        Edit_Cut_Point_Field(f, code);
    }
    Sheet_Place_Close(edit_place);
    pxFlsh();
    if (code != Code_Ok) return 0;
    start[0] = float(f.startX.value);
    start[1] = float(f.startY.value);
    end[0] = float(f.endX.value);
    end[1] = float(f.endY.value);
    return 1;
}

void Numeric_Cut_Points(float start[2], float end[2]) {
    start[0] = numeric_start[0], start[1] = numeric_start[1];
    end[0] = numeric_end[0], end[1] = numeric_end[1];
}

void Numeric_Cut_Command() {
    ViewProps* view = Current_Graphic_View;
    if (!view) return;
    // The sheet writes the confirmed values straight into the remembered points. They are not
    // trimmed, so the cut keeps the typed ends.
    if (Cut_Edit_Sheet("Schnitt numerisch", numeric_start, numeric_end))
        Create_Cut(view, false, numeric_start[0], numeric_start[1], numeric_end[0],
                   numeric_end[1]);
}

// A horizontal cut keeps the row of the press point: pressed at (100, 50) and released at (180,
// 57), it ends at (180, 50). Released at (100, 90) it has no horizontal length and the answer is
// false, with ex and ey left untouched.
bool Drawn_Cut_End(int mode, int x, int y, int x2, int y2, int* ex, int* ey) {
    switch (mode) {
    case Cut_Horizontal:
        if (x2 == x) return false;
        *ex = x2, *ey = y;
        return true;
    case Cut_Vertical:
        if (y2 == y) return false;
        *ex = x, *ey = y2;
        return true;
    default:
        if (x2 == x && y2 == y) return false;
        *ex = x2, *ey = y2;
        return true;
    }
}

void Draw_Cut(ViewProps* view, int mode) {
    if (!view || !view->picture) return;
    int rect[4], x = 0, y = 0;
    const bool pressed = Begin_View_Drag(view, rect, &x, &y);
    const int wx0 = rect[0], wy0 = rect[1], wx1 = rect[2], wy1 = rect[3];
    // Starts at 1, so one restriction is released even when nothing was pressed.
    // Pop_Mouse_Move_Restriction sets a restriction here and Push_Mouse_Move_Restriction takes one
    // off; the count must match or the mouse stays confined.
    int restrictions = 1;
    if (pressed && mode == Cut_Horizontal) {
        Pop_Mouse_Move_Restriction(wx0, y, wx1, y);
        ++restrictions;
    } else if (pressed && mode == Cut_Vertical) {
        Pop_Mouse_Move_Restriction(x, wy0, x, wy1);
        ++restrictions;
    }
    int x2 = x, y2 = y;
    if (pressed) Rubber_Band(x, y, &x2, &y2);
    while (restrictions-- > 0) Push_Mouse_Move_Restriction();
    SetCrossCursorActivity(0);
    int ex = 0, ey = 0;
    // Tested only after the restrictions and the cross cursor are put back, so an abandoned drag
    // leaves neither behind.
    if (!pressed || !Drawn_Cut_End(mode, x, y, x2, y2, &ex, &ey)) return;
    // The view's pixel offset comes off before the mapping: x = 300 with an offset of 40 is
    // converted as 260.
    const Vec2 a = view->pixelToWorld(x - view->pixelOffsetX, y - view->pixelOffsetY);
    const Vec2 b = view->pixelToWorld(ex - view->pixelOffsetX, ey - view->pixelOffsetY);
    Create_Cut(view, true, a.x, a.y, b.x, b.y);
}

void Horizontal_Cut_Command() { Draw_Cut(Current_Graphic_View, Cut_Horizontal); }
void Vertical_Cut_Command() { Draw_Cut(Current_Graphic_View, Cut_Vertical); }
void Free_Cut_Command() { Draw_Cut(Current_Graphic_View, Cut_Free); }

void Edit_Cuts_Command() {
    if (!Edit_Cuts()) return;
    Refresh_Current_Props();
    if (Current_Graphic_View) Current_Graphic_View->dirty = 1;
}

void Delete_All_Cuts_Command() {
    if (!Viewer_Frame.userWorld) return;
    Init_Message();
    Fill_Message("Sollen alle Schnitte gel\x94scht werden ?");  // Sollen alle Schnitte gelöscht werden ?
    // A refusal or a failed deletion returns before the refresh, so the views are redrawn only
    // after a real change.
    if (!Answer_is_Yes(0)) return;
    if (!Delete_All_Cuts()) return;
    Refresh_Current_Props();
    if (Current_Graphic_View) Current_Graphic_View->dirty = 1;
}
