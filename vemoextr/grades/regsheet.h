// Sheet and register records and the modal register sheet of the library: a property sheet
// whose register shows one view area of the dialog kit, drawn by the register's content
// callback, with the button layout of the sheet kind and the record's hooks.
// State: the stack of open sheet levels, the request flags and the remembered sheet centre
// (main thread only). Called by the hint box and the material dialogs.
#pragma once

#include <cstdint>

extern "C" {

typedef void (*SheetStatusFct)(char* text); // fills up to 200 characters
typedef void (*SheetRectFct)(int x1, int y1, int x2, int y2);
typedef int (*SheetEventFct)(int event);     // nonzero: handled
typedef int (*SheetCheckFct)(void);          // nonzero refuses
typedef int (*SheetChangeFct)(int old_register, int new_register); // nonzero reverts
typedef void (*SheetPassFct)(int register_index);
typedef void (*SheetEndFct)(void);
// The row table of a register is a table of the table module (its number, -1 for none).
typedef void (*RegisterRowFct)(int mode, int view_area, int x, int y, void* row);
typedef void (*RegisterHookFct)(int table);
typedef void (*RegisterContentFct)(int view_area, int table);
typedef int (*RegisterCheckFct)(int table); // nonzero objects

struct Sheet_Def {
    int32_t kind;
    int32_t extra_items;
    char title[100];
    int32_t height, width;
    int32_t top, bottom, left, right;
    int32_t tab_height, tab_width;
    char title_picture[100];
    char help_key[52];
    SheetStatusFct status_text;
    SheetRectFct after_build;
    SheetEventFct event_filter;
    SheetCheckFct confirm_check;
    SheetCheckFct cancel_check;
    SheetChangeFct register_change;
    SheetPassFct each_pass;
    SheetEndFct at_end;
    int32_t last_register;
    int32_t preset_event;
};

struct Register_Def {
    int32_t kind; // 1 active, 0 inactive, -2 hidden
    char upper_title[50];
    char title[50];
    int32_t active_colour, inactive_colour;
    int32_t area_x, area_y, area_w, area_h;
    int32_t h_slider, v_slider;
    int32_t scroll_x, scroll_y;
    int32_t row_option;
    int32_t row_width;
    int32_t row_x, row_y;
    RegisterRowFct row_callback;
    RegisterHookFct init_hook;
    RegisterContentFct content;
    RegisterCheckFct check;
};

Sheet_Def* Init_Sheet_Def(Sheet_Def* sheet);
void Init_Register_Defs(int count, Register_Def* registers);
// Runs the sheet on a level of its own: 1 confirmed, 0 cancelled (0 at once for a count below
// 1, with every register hidden, or, with a hint, beyond the deepest level). The fields with
// unit factors are divided back when it closes, also when cancelled. With several registers a tab bar over the page switches them (a click on a
// tab, Ctrl+Page Down / Up); each register has its own view area. A title picture (the kit's
// picture of that name) stands over the tab bar in place of the titles, the tabs under it.
int Run_Register_Sheet(Sheet_Def* sheet, int count, Register_Def* registers);

// The fixed-layout sheet of count registers ("abbrechen", "Hilfe" with the help key when one is
// given, "bestätigen"): 1 confirmed, 0 cancelled (0 at once for a count below 1). One register
// has no tab bar; each register has its view area drawn by its content callback.
int Run_Simple_Register_Sheet(int height, int width, const char* title, int count,
                              Register_Def* registers, SheetStatusFct status_text,
                              const char* help_key);

int Get_Current_Register(void);
// The current level's register control, for the callbacks of a running sheet. Select_Register
// makes a register current (its tab selected) unless it is current already; the sheet's
// register_change hook, asked with (old, new), may refuse it, and the old one stays. The kind
// of a register (1 active, 0 inactive, -2 hidden; -1 without a running sheet or register).
void Select_Register(int register_index);
void Set_Register_Kind(int register_index, int kind);
int Get_Register_Kind(int register_index);
// Marks a register of the current level (nonzero: its row table is drawn on the next pass);
// Register_Mark answers the mark (0 without a running sheet).
void Mark_Register(int register_index, int value);
int Register_Mark(int register_index);
// The current level's unit-factor fields divided back and its integer fields rounded, then the
// checks of every register of every running sheet, from the innermost outwards: the first
// objection (nonzero) at once, else 0 (also without a running sheet). A sheet closing meanwhile
// keeps its integer fields (the kit's release switch is off while it runs, on again after).
int Commit_All_Levels(void);
// Whether sheets put the mouse on their default button when they open (on at the start); one
// switch with the dialog kit's sheets.
void Set_Cursor_To_Default(int on);
void Enable_Cursor_To_Default(void);
void Disable_Cursor_To_Default(void);
void Request_Cancel(void);
void Request_Confirm(void);
void Request_Redraw(void);
void Get_Sheet_Position(int* x, int* y);

// The buttons of a sheet kind in the bottom band of the sheet (x1, y1)-(x2, y2): cancel (100),
// help (300), confirm (200) and the "Weiter      " text buttons as the kinds 0 to 9 have them.
// Answers the action taken by the script's end (default), by Esc (cancel, 0 for none), the focus
// button (0 for none) with the middle of its face, and the x of the confirm and the help button.
struct SheetButtons {
    int default_action, cancel_action, focus, ok_x, help_x;
    int focus_x, focus_y;
};
SheetButtons Add_Sheet_Kind_Buttons(int kind, int x1, int y1, int x2, int y2, int left, int right,
                                    int help, int status);
// The next event of a running sheet: its preset event once, else what the edit of the sheet
// answers; headless at the end of the script the default action (100 when there is none).
int Next_Sheet_Event(Sheet_Def* sheet, int default_action);
// Draws the texts of the text buttons added last on their faces (once the sheet shows).
void Face_Sheet_Button_Texts(void);
// The pictures of the sheet buttons: 0 cancel, 1 confirm, 2 help.
struct PSButtonImage;
const PSButtonImage* Sheet_Button_Image(int which);
// Request flags that callbacks set (Request_Cancel, Request_Confirm, Request_Redraw): answers
// whether the flag was set and clears it.
int Take_Cancel_Request(void);
int Take_Confirm_Request(void);
int Take_Redraw_Request(void);

// The sheet rectangle and the view area of the innermost running sheet (-1 when none).
void Running_Sheet_Geometry(int* x1, int* y1, int* x2, int* y2, int* view_area);
}
