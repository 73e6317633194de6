// Shared inside the sheets and editors of ui only: drawing that keeps the caller's drawing
// state.
#pragma once

#include <string>
#include <vector>

#include "vemowin/gfx.h"

namespace plat::ui {

// Keeps the caller's colour, view and buffer; draws on the frame buffer over the whole
// screen with solid lines meanwhile.
struct Keep {
    int fg, v0, v1, v2, v3, buf;
    Keep() {
        fg = pxQFgc();
        pxQVwp(&v0, &v1, &v2, &v3);
        buf = pxBuff(-1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxSLn(0);
    }
    ~Keep() {
        pxBuff(buf);
        pxView(v0, v1, v2, v3);
        pxFgc(fg);
    }
};

// A rectangle's outline: its top and left edge in one colour, its right and bottom edge in
// the other (a raised or sunken look).
inline void Frame_Lines(int x0, int y0, int x1, int y1, int top_left, int bottom_right) {
    pxFgc(top_left);
    pxLine(x0, y0, x1, y0);
    pxLine(x0, y0, x0, y1);
    pxFgc(bottom_right);
    pxLine(x1, y0, x1, y1);
    pxLine(x0, y1, x1, y1);
}

// A drop shadow: the rectangle's copy (dx, dy) to the right and down in one colour, behind it;
// none while both offsets are 0. The density is kept as set.
struct Drop_Shadow {
    int dx = 0, dy = 0, colour = 0, density = 0;
};
// Saves the screen under the rectangle and its shadow and draws the shadow there; answers the
// saved rectangle (0 when nothing of it lies on the screen).
int Save_And_Shadow(int x0, int y0, int x1, int y1, const Drop_Shadow& s);
// The shadow of the property sheets with a frame (Set_Prop_Sheet_Shadow).
const Drop_Shadow& Sheet_Shadow();
// The busy buttons' colours back to the runtime's defaults.
void Reset_Busy_Button_Colours();

// The name of the number field the next Short_Edit_Float edits (code page 850; empty: the
// editor knows none): the sheet sets it for its own fields, the editor clears it when done.
void Name_Next_Float_Edit(const std::string& name);
// The box of an entry that does not read as a number (Hinweis 1422): the field's name when it
// has one, what was typed and the value the field keeps.
void Not_A_Number_Message(const std::string& typed, const std::string& kept, const std::string& field);

// The top sheet: its id, its rectangle on the screen (displacement added) and the
// displacement; false when no sheet is defined.
bool Top_Sheet(int* id, int* x0, int* y0, int* x1, int* y1, int* dx, int* dy);
// True when the top sheet is shown (activated), not only being defined.
bool Top_Sheet_Shown();
// The string lists of a sheet, drawn with it; dropped when it goes (id 0: every list).
void Draw_Sheet_String_Lists(int id, int dx, int dy);
void Drop_Sheet_String_Lists(int id);
// A left press at (mx, my) on an entry of a string list of the sheet: waits for the release,
// selects the entry and draws the list; answers the list's handle, 0 when the press was on
// no entry (or a separator).
int Press_Sheet_String_List(int id, int dx, int dy, int mx, int my);
// A key for the sheet's lists: Up, Down, Page Up, Page Down, Home and End move the selection of
// the list pressed last (at first the first active list that is not a drop-down), skipping
// separators, and draw that list alone; the key is taken and the list's handle answered. 0 for
// another key or a sheet without such a list (nothing taken).
int Key_Sheet_String_List(int id, int dx, int dy, int key);
// A shown string list of a sheet as the layout check sees it: its rectangle on the screen,
// the characters a row has room for, and its rows.
struct Shown_String_List {
    int x0, y0, x1, y1;
    int width;
    std::vector<std::string> rows;
    int font = 0; // the raster font its rows are drawn in
};
std::vector<Shown_String_List> Sheet_String_Lists(int id, int dx, int dy);
// Activity of a string list (Change_Activity_PS on its handle): false for no list.
bool Change_String_List_Activity(int handle, int activity);
// Quick_Edit_Prop_Sheet on a number field (ui_sheet).
int Quick_Edit_Float(int handle);


// Sheets of move windows (ui_movewin). A panel sheet is defined over the rectangle and counts
// as shown at once, without saving the screen under it (the window keeps that itself);
// answers its id, 0 when no more sheets can be defined. Park takes the top sheet off the
// stack (its controls stay, not shown); Unpark puts a parked sheet back on top; Drop removes a
// sheet with its controls, on top or parked, without touching the screen.
int Define_Panel_Sheet(int x0, int y0, int x1, int y1);
bool Park_Sheet(int id);
bool Unpark_Sheet(int id);
bool Sheet_On_Top(int id);
void Drop_Sheet(int id);
// The displacement of a sheet, on top or parked (its controls move with it).
void Set_Sheet_Displacement(int id, int dx, int dy);
// Draws the top sheet: its face (panel, frame, kept areas and texts) and its controls.
void Draw_Top_Sheet(bool face, bool controls);
// A left press at (mx, my) on a button or string list of the top sheet, taken as the edit of
// the sheet takes it: answers the button's action or the list's handle, 0 when the press on
// a control ended without one (released beside it, inactive), -1 when it was on no control.
int Press_Top_Sheet(int mx, int my);

// The menu bar's pull-downs: the next Menue_Manager opens with its corner at (x, y) instead of
// at the mouse (once); Enter and Leave bracket a menu action, during which
// IsInsideQRNExecMenu answers 1.
void Set_Next_Menu_Origin(int x, int y);
void Clear_Next_Menu_Origin();
// The menus' colours as before Set_Menue_Colours.
void Reset_Menu_Colours();
void Enter_Menu_Action();
void Leave_Menu_Action();

} // namespace plat::ui
