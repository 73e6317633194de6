// The input module's picture pop-up menu: a panel of picture buttons (normal, highlighted,
// inactive and chosen pictures from one bitmap), tooltips when the mouse rests on a button and
// one cascading submenu that unrolls when the mouse moves onto its button; and the module's
// millisecond clock.
// State: the saved screen under the tooltip and under the submenu panel, their colours, the
// clear flag, the clock's reference tick. Called by the selection-list sheet, the job mailbox
// and the start of the program.
#pragma once

#include <cstdint>

struct Popup_Menu;

struct Popup_Item {
    int width, height;
    int picture[4][2]; // normal, highlighted, inactive, chosen: (x, y) in the menu's bitmap
    int dx, dy;        // offset from the menu's left top corner
    int enabled;       // > 0 enabled
    int code;          // the result when the button is chosen
    const char* tooltip; // lines separated by line ends, or none
    Popup_Menu* submenu; // or none
};

struct Popup_Menu {
    int count;
    int left, top, right, bottom; // screen pixels
    const char* bitmap;
    Popup_Item* items;
};

// The return code of the chosen button, or 0.
int Track_Popup_Menu(Popup_Menu* menu);
void Draw_Popup_Menu(Popup_Menu* menu);
// Mode 1 normal, 2 highlighted, 3 inactive, 4 chosen; a disabled button is drawn inactive.
void Draw_Popup_Item(int left, int top, const Popup_Item* item, const Popup_Menu* menu, int mode);
// Closes the panel shown (the screen under it put back) and unrolls the menu's panel; 1, or 0
// for none.
int Open_Popup_Panel(Popup_Menu* menu);
// Hides the tooltip shown and shows the item's tooltip at the mouse (none: only hides).
void Show_Popup_Tooltip(const Popup_Item* item);
int Popup_Text_Width(const char* text, int length);
// The tooltip's box for the text at the mouse position: moved so that it ends 5 pixels inside
// the screen (tests).
void Popup_Tooltip_Box(const char* text, int mouse_x, int mouse_y, int* x0, int* y0, int* x1,
                       int* y1);
// Clear a button's rectangle in the background colour before drawing its picture.
void Set_Popup_Clear(int on);

// Milliseconds since the reference tick (unsigned difference of the tick count: wraps like it).
uint32_t Elapsed_Ms(void);
// Sets the reference tick to the present tick count (once, when the program starts).
void Start_Ms_Clock(void);
// The unsigned difference of two tick counts (wraps after about 49.7 days like the tick count).
uint32_t Ms_Between(uint32_t from, uint32_t to);
