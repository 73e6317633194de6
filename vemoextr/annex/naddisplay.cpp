/*
 * Runs a modal sheet in which the user shows all annex rules or optimises the display for one
 * registered application. The controls write straight into the shared selection while the sheet is
 * open, so a copy taken at the start restores it on cancel. Only "ok" derives the remaining
 * selection fields and answers 1; every other way out answers 0. The sheet's centre is remembered
 * between calls.
 */
#include "vemoextr/annex/naddisplay.h"

#include "vemoextr/annex/nadapp.h"
#include "vemoextr/annex/nadreg.h" // NAD_Data_Path
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <string>

namespace {

bool centred = false;
int centre_x = 0, centre_y = 0;

constexpr int kTextFont = 266243;
constexpr int kNameFont = 0x11000;
constexpr int kBreak = 9;

} // namespace

int Display_Options_Sheet(void) {
    ApplicationSelection* sel = NAD_Application_Selection();
    const ApplicationSelection before = *sel;
    int count = NAD_Application_Count();
    if (!centred) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        centred = true;
    }
    int height = 18 * count + 130;
    // Each application takes 18 pixels. With 50 of them the height is 1030; on a screen 1080 high
    // that reaches the limit of 1021, so the sheet takes the full 1080.
    if (height >= NPIXEL_Y - 59) height = NPIXEL_Y;
    int left = centre_x - 160, right = centre_x + 159;
    int top = centre_y - height / 2, bottom = top + height - 1;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    // The edges are passed by address and may come back changed, so the centre is taken from them
    // again. The +1 balances the inclusive right edge: 340 and 659 give 500.
    centre_x = (left + right + 1) / 2;
    centre_y = top + height / 2;
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Darstellungsoptionen", 12, 1)) return 0;
    int list = Init_View_Area(left + 10, top + 39, right - 10, bottom - 35, 0, 1);
    int buttons = Init_View_Area(left + 10, bottom - 28, right - 25, bottom - 7, 0, 0);
    if (list < 0 || buttons < 0) {
        if (list >= 0) Close_View_Area(list);
        if (buttons >= 0) Close_View_Area(buttons);
        Undefine_Prop_Sheet();
        return 0;
    }
    Set_View_Area_Frameflag(buttons, 0);
    // These areas cover the same rectangles as the two view areas; their numbers 1 and 2 are what
    // the loop below tests.
    Set_Escape_Area_to_MouseMoveEvent(
        Add_Escape_Area_to_PS(left + 10, top + 39, right - 10, bottom - 35, 1, 1));
    Set_Escape_Area_to_MouseMoveEvent(
        Add_Escape_Area_to_PS(left + 10, bottom - 28, right - 25, bottom - 7, 1, 2));
    Set_Windows_Break_Button(kBreak);

    // With an empty list there is nothing to optimise for. The copy was taken earlier, so
    // cancelling undoes this too.
    if (count == 0) sel->chosen = 0;
    static int always = 1;
    int black = Nearest_RGB_Color(0, 0, 0), grey = Nearest_RGB_Color(150, 150, 150);
    Add_Alternativ_Text_to_View_Area(list, 30, 20, "alle Regeln darstellen", kTextFont, black, 0,
                                     &sel->chosen, &always);
    Add_Alternativ_Text_to_View_Area(list, 30, 38, "Darstellung optimieren f\x81r", kTextFont, black,
                                     1, &sel->chosen, &always); // für
    // Row i stands at 58 + 18 * i, in step with the height computed above, and stores i as the
    // registry index.
    for (int i = 0, y = 58; i < count; i++, y += 18) {
        const ApplicationEntry* e = NAD_Application_Entry(i);
        Add_Alternativ_Text_to_View_Area(list, 50, y, e->name.c_str(), kNameFont, black, i,
                                         &sel->index, &sel->chosen);
        Add_Text_to_View_Area(list, 120, y, ("(" + e->service + ")").c_str(), kTextFont, grey, 0);
    }
    // 0 while open, 1 for cancel, 2 for "ok".
    int result = 0;
    std::string picture = NAD_Data_Path("NAD\\Buttons.bmp");
    int background = Nearest_RGB_Color(255, 251, 240);
    Add_Bitmap_Button_to_View_Area(buttons, 240, 1, 20, 20, picture.c_str(), 435, background, 0,
                                   "abbrechen", 1, &result, &always);
    Add_Bitmap_Button_to_View_Area(buttons, 262, 1, 20, 21, picture.c_str(), 458, background, 0,
                                   "ok", 2, &result, &always);
    // Esc over either area cancels, as "abbrechen" does.
    Set_View_Area_Break_Key(list, 1, &result);
    Set_View_Area_Break_Key(buttons, 1, &result);
    Activate_View_Area(list);
    Activate_View_Area(buttons);
    Activate_Prop_Sheet();

    for (;;) {
        int area = Edit_Prop_Sheet();
        if (area == 1 || area == 2) {
            Run_View_Area(area == 1 ? list : buttons);
            if (result != 0) break;
        } else {
            break; // the break key, or nothing more to wait for
        }
        // Headless: a script that has ended leaves nobody to close the sheet.
        if (plat::Input_Exhausted()) break;
    }
    int dx = 0, dy = 0;
    // Asked before the sheet is undefined; the move is kept even after a cancel.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre_x += dx;
    centre_y += dy;
    Close_View_Area(list);
    Close_View_Area(buttons);
    Undefine_Prop_Sheet();

    if (result != 2) {
        // "abbrechen" gives the previous choice back.
        *sel = before;
        return 0;
    }
    // An index outside the registry gives null and is treated as no choice. The application then
    // becomes 0, not -1, so Get_Current_Application does not determine it afresh.
    const ApplicationEntry* chosen = sel->chosen ? NAD_Application_Entry(sel->index) : nullptr;
    if (!chosen) sel->chosen = 0;
    sel->application = chosen ? chosen->application : 0;
    sel->show_all = sel->chosen ? 0 : 1;
    return 1;
}
