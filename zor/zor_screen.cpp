// Batch screen set-up and progress display of the print-list generator.
#include "zor/zor_screen.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "talmurix/app/tlx_busy.h"
#include "talmurix/app/tlx_busywheel.h"
#include "talmurix/app/tlx_display.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/present/tlx_contour.h"
#include "talmurix/viewmodel/tlx_status.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

enum : int {
    Black = 0, White = 1, Cyan = 2, Menu = 3, Shadow = 4, Sunny = 5, Dark_Grey = 6,
    Middle_Grey = 7, Light_Grey = 8, Edit_Background = 9, Red = 10, Orange = 11, Yellow = 12,
    Green = 13, Button = 14, Blue = 15
};

ViewInfoRow fields[6];
std::string texts[6];
bool shown = false;

void Set_Colour(int index, const int rgb[3]) { pxSCR(index, rgb[0], rgb[1], rgb[2]); }

} // namespace

void SetupBatchScreen() {
    Display_Defaults& D = Display_Setup;
    D.keys = Read_Display_Keys();
    const Display_Keys& k = D.keys;
    MENUE_CI = Menu;
    Set_Colour(Menu, k.menuColour);
    pxSCR(Black, 0, 0, 0);
    pxSCR(White, 255, 255, 255);
    pxSCR(Dark_Grey, 50, 50, 42);
    BLACK_CI = Black;
    WHITE_CI = White;
    D.background = Dark_Grey;
    pxFgc(Dark_Grey);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);

    BUTTON_CI = Button;
    MENUE_SHAD_CI = Shadow;
    MENUE_SUN_CI = Sunny;
    Set_Colour(Button, k.buttonColour);
    Set_Colour(Shadow, k.shadowColour);
    Set_Colour(Sunny, k.sunnyColour);
    pxSCR(Edit_Background, 200, 200, 170);
    pxSCR(Light_Grey, 150, 150, 127);
    pxSCR(Middle_Grey, 100, 100, 85);
    pxSCR(Dark_Grey, 50, 50, 42);
    DGREY_CI = MENUE_LIN_CI = Dark_Grey;
    MGREY_CI = Middle_Grey;
    LGREY_CI = Light_Grey;
    D.environmentColour = GetQRNColor(-21);

    pxSCR(Red, 239, 0, 0);
    pxSCR(Orange, 239, 150, 0);
    pxSCR(Yellow, 239, 239, 0);
    pxSCR(Green, 127, 239, 0);
    pxSCR(Cyan, 0, 191, 191);
    pxSCR(Blue, 0, 64, 223);
    RED_CI = Red;
    YELLOW_CI = Yellow;
    BLUE_CI = Blue;
    D.infoForeground = Black;
    D.infoBackground = Button;
    D.systemColours = {Light_Grey, Black, Black, Yellow, Black, Button, Shadow, Green, Black, Yellow,
                       Red, Cyan, Black, White, Black, Sunny, Black, Yellow, Red, Blue};
    D.fourColours = {Light_Grey, Blue, Blue, Yellow};
    D.fiveColours = {Red, Blue, Yellow, int16_t(D.environmentColour), Black};
    D.oneColour = {Black};
    if (N_COLORS > 99) {
        pxSCR(99, 239, 75, 0);
        pxSCR(98, 239, 195, 0);
        pxSCR(97, 183, 239, 0);
        pxSCR(96, 63, 215, 95);
        pxSCR(95, 0, 127, 207);
    }
    D.scale = Colour_Scale_Steps(N_COLORS, &D.scaleMode);
    // The presentation's palettes as the viewer makes them (the contour properties need the
    // colour scale).
    Make_Display_Palettes(D);

    msStCu(NPIXEL_X / 2, NPIXEL_Y / 2);
    Init_Mouse_Move_Restriction();
    Pop_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_Menu_And_Sheet_Looks({Menu, Shadow, Sunny, Dark_Grey, White, Black, Button,
                              Edit_Background, Yellow, Red, Blue},
                             k);

    if (std::getenv("DATA")) {
        pxSCR(Cyan, 97, 129, 153);
        pxSCR(Light_Grey, 133, 161, 186);
        pxSCR(Red, 255, 0, 0);
        pxSCR(Yellow, 255, 255, 0);
    }
    LayoutBatchScreen();
}

void LayoutBatchScreen() { Compute_Screen_Layout(); }

void Show_Batch_Progress_Sheet() {
    // The viewer's start-up sheet: the rectangle, the indicator and fields 0 to 3.
    Open_Start_Sheet();
    shown = true;
    const int X1 = NPIXEL_X - 1;
    const int rows[6][4] = {{X1 - 489, 56, X1 - 289, 69},  {X1 - 285, 56, X1 - 85, 69},
                            {X1 - 489, 72, X1 - 289, 85},  {X1 - 285, 72, X1 - 85, 85},
                            {X1 - 489, 88, X1 - 85, 104},  {X1 - 489, 107, X1 - 85, 123}};
    for (int i = 4; i < 6; ++i)
        Status_Field_Init(&fields[i], rows[i][0], rows[i][1], rows[i][2], rows[i][3], -1, 1,
                          Black, White);
    for (int i = 0; i < 6; ++i) Show_Progress_Field(i, "");
}

void Close_Busy_Sheet() {
    if (!shown) return;
    shown = false;
    Close_Start_Sheet();
}

bool Batch_Progress_Sheet_Shown() { return shown; }

void Show_Progress_Field(int field, const char* text) {
    if (field < 0 || field > 5) return;
    texts[field] = text ? text : "";
    if (shown && field >= 4) Status_Field_Show(&fields[field], texts[field].c_str());
}

const char* Progress_Field_Text(int field) {
    if (field < 0 || field > 5) return "";
    return texts[field].c_str();
}

void Begin_Busy_View_Batch(const char* text, int steps) {
    if (Busy_View_Active()) return;
    Begin_Busy_View(text, steps <= 0 ? 1 : steps);
    Show_Progress_Field(5, text);
}

void End_Busy_View_Batch() {
    if (!Busy_View_Active()) return;
    End_Busy_View();
    Show_Progress_Field(5, "");
}
