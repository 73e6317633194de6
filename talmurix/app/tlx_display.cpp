// Display set-up of the frame from the display keys.
#include "talmurix/app/tlx_display.h"

#include <cstdio>
#include <cstdlib>

#include "talmurix/present/tlx_areapaint.h"
#include "talmurix/app/tlx_busywheel.h"
#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_pick.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/present/tlx_view.h"
#include "vemogrft/widgets.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/lineal.h"
#include "vemowin/ui.h"

// Turns the display keys of the environment into the look and the input timing of the whole frame
// and keeps the result in one process-wide record. Read_Display_Keys lays the valid keys over the
// defaults; Setup_Display then sets the colour registers, fills the colour tables, builds the
// palettes and hands colours to menus, sheets, rulers and calculator. The order matters, because
// the palettes borrow lists held in that record and need them filled first. The ruler functions
// are registered as callbacks and map through the view being painted.
Display_Defaults Display_Setup;

namespace {

// Palette indices of the frame.
enum : int {
    Black = 0, White = 1, Button = 2, Menu = 3, Shadow = 4, Sunny = 5, Dark_Grey = 6,
    Middle_Grey = 7, Light_Grey = 8, Edit_Background = 9, Red = 10, Orange = 11, Yellow = 12,
    Green = 13, Cyan = 14, Blue = 15
};

// A colour key counts only when all three numbers parse.
void Colour_Key(const char* name, int rgb[3]) {
    // Parsed into locals first, so a key with too few numbers leaves all three defaults. The
    // numbers must be parted by white space: "148 116 79" counts, while "148,116,79" stops at the
    // first comma and is ignored.
    const char* text = std::getenv(name);
    int r, g, b;
    if (text && std::sscanf(text, "%d%d%d", &r, &g, &b) == 3) {
        rgb[0] = r;
        rgb[1] = g;
        rgb[2] = b;
    }
}

void Number_Key(const char* name, int* value) {
    // Only the leading number has to parse: "12abc" gives 12, "abc" leaves the default.
    const char* text = std::getenv(name);
    int v;
    if (text && std::sscanf(text, "%d", &v) == 1) *value = v;
}

void Set_Colour(int index, const int rgb[3]) { pxSCR(index, rgb[0], rgb[1], rgb[2]); }

} // namespace

Display_Keys Read_Display_Keys() {
    Display_Keys k;
    Colour_Key("MENUE.CI", k.menuColour);
    Colour_Key("BUTTON.CI", k.buttonColour);
    Colour_Key("SHADOW.CI", k.shadowColour);
    Colour_Key("SUNNY.CI", k.sunnyColour);
    Number_Key("MENUE.SPACE", &k.menuSpace);
    Number_Key("MENUE.FONT", &k.menuFont);
    // The two times are whole tenths of a second: a key of 5 becomes 0.5, the default of 3 becomes
    // 0.3.
    int click = 3, doubleClick = 3, saver = 1;
    Number_Key("MENUE.CLKT", &click);
    Number_Key("MOUSE.DCDT", &doubleClick);
    Number_Key("MOUSE.CKEY", &k.clickKey);
    Number_Key("SCREENSAVE.FUNC", &saver);
    Number_Key("SCREENSAVE.DELAY", &k.screenSaverDelay);
    k.clickTime = click * 0.1;
    k.doubleClickTime = doubleClick * 0.1;
    k.screenSaver = saver != 0;
    return k;
}

std::vector<int16_t> Colour_Scale_Steps(int colours, uint32_t* mode) {
    // Index 99 exists only from 100 colours on, hence the limit. The long scale puts one of the
    // steps 95 to 99 between each two neighbours of the six base colours, which makes 11; the
    // short one has the base colours alone. A null mode is allowed.
    if (colours > 99) {
        if (mode) *mode = 0;
        return {Red, 99, Orange, 98, Yellow, 97, Green, 96, Cyan, 95, Blue};
    }
    if (mode) *mode = 1;
    return {Red, Orange, Yellow, Green, Cyan, Blue};
}

void Make_Display_Palettes(Display_Defaults& D) {
    // The palettes borrow their colour lists: these live as long as the palettes.
    static const int16_t up[5] = {Black, Dark_Grey, Middle_Grey, Light_Grey, Edit_Background};
    static const int16_t down[5] = {Edit_Background, Light_Grey, Middle_Grey, Dark_Grey, Black};
    static std::vector<int16_t> reversed;
    // Refilled on each call, because the reversed palette borrows this buffer. The forward palette
    // borrows D.scale in the same way, so a later change to D.scale needs another call of this
    // function.
    reversed.assign(D.scale.rbegin(), D.scale.rend());
    // On the first call these pointers are null and delete does nothing. On a later call, pointers
    // to the old palettes or light held elsewhere become invalid.
    delete D.greyUp;
    delete D.greyDown;
    delete D.colourScale;
    delete D.colourScaleReversed;
    delete D.single;
    delete D.light;
    D.greyUp = new PaletteProps(5, up, 3);
    D.greyDown = new PaletteProps(5, down, 3);
    D.colourScale = new PaletteProps(int32_t(D.scale.size()), D.scale.data(), D.scaleMode);
    D.colourScaleReversed = new PaletteProps(int32_t(reversed.size()), reversed.data(), D.scaleMode);
    // Reads one entry, so oneColour must not be empty when this runs.
    D.single = new PaletteProps(1, D.oneColour.data(), 0);
    D.light = new LightSource(Vec3{0.5f, -1.0f, -1.0f}, 0.25f, 0.75f);
}

void Apply_Menu_And_Mouse_Keys(const Display_Keys& k) {
    Set_Menue_Spaces(7, 5, 9, 7, k.menuSpace);
    Set_Menue_Font(k.menuFont);
    Set_Menue_Click_Time(k.clickTime);
    Config_Mouse_Event(k.doubleClickTime, k.clickKey);
}

void Set_Menu_And_Sheet_Looks(const Look_Colours& c, const Display_Keys& k) {
    Set_Menue_Colours(c.menu, c.shadow, c.sunny, c.line, c.white, c.button);
    Set_Menue_Shadow(7, 7, c.line, 28);
    Set_Prop_Sheet_Colours(c.menu, c.sunny, c.line, c.button, c.black, c.shadow, c.white,
                           c.editBackground, c.black, c.sunny, c.shadow, c.white, c.black,
                           c.white);
    Set_Prop_Sheet_Shadow(7, 7, c.line, 28);
    Set_Busy_Button_Colours(c.menu, c.sunny, c.line, c.button, c.shadow, c.line, c.yellow);
    Set_Busy_Wheel_Colors(c.menu, c.sunny, c.line, c.button, c.shadow, c.red, c.blue);
    Apply_Menu_And_Mouse_Keys(k);
}

void Setup_Display() {
    Display_Defaults& D = Display_Setup;
    D.keys = Read_Display_Keys();
    const Display_Keys& k = D.keys;

    MENUE_CI = Menu;
    Set_Colour(Menu, k.menuColour);
    // An interim value: this and the two info colours are replaced near the end by what
    // GetQRNColor answers.
    D.background = Menu;
    BLACK_CI = Black;
    WHITE_CI = White;
    pxFgc(GetQRNColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxSCR(White, 255, 255, 255);
    pxSCR(Black, 0, 0, 0);
    pxFgc(White);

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
    D.infoForeground = Black;
    D.infoBackground = Button;
    pxSCR(Red, 239, 0, 0);
    pxSCR(Orange, 239, 150, 0);
    pxSCR(Yellow, 239, 239, 0);
    pxSCR(Green, 127, 239, 0);
    pxSCR(Cyan, 0, 191, 191);
    pxSCR(Blue, 0, 64, 223);
    RED_CI = Red;
    YELLOW_CI = Yellow;
    BLUE_CI = Blue;

    // The default colour tables, palettes and the light.
    D.systemColours = {Light_Grey, Black, Black, Yellow, Black, Button, Shadow, Green, Black, Yellow,
                       Red, Cyan, Black, White, Black, Sunny, Black, Yellow, Red, Blue};
    D.fourColours = {Light_Grey, Blue, Blue, Yellow};
    // The environment colour is an int known only at run time, so the braces need the cast. It
    // must have been fetched before this line.
    D.fiveColours = {Red, Blue, Yellow, int16_t(D.environmentColour), Black};
    D.oneColour = {Black};
    // The limit must match the one in Colour_Scale_Steps, or the scale would name registers that
    // were not set here. Each colour lies about midway between its neighbours: 99 has green 75,
    // between 0 for red and 150 for orange.
    if (N_COLORS > 99) {
        pxSCR(99, 239, 75, 0);
        pxSCR(98, 239, 195, 0);
        pxSCR(97, 183, 239, 0);
        pxSCR(96, 63, 215, 95);
        pxSCR(95, 0, 127, 207);
    }
    D.scale = Colour_Scale_Steps(N_COLORS, &D.scaleMode);
    Make_Display_Palettes(D);

    msStCu(NPIXEL_X / 2, NPIXEL_Y / 2);
    Init_Mouse_Move_Restriction();
    // The whole screen is the base restriction; a drag sets narrower ones on top and takes them
    // off again.
    Pop_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);

    // The values follow the member order of Look_Colours by position, so the fourth, Dark_Grey,
    // becomes the line colour. A member added in the middle of the struct shifts the rest.
    Set_Menu_And_Sheet_Looks({Menu, Shadow, Sunny, Dark_Grey, White, Black, Button,
                              Edit_Background, Yellow, Red, Blue},
                             k);
    D.crossCursor = White;
    SetCrossCursorColor(White);
    D.rubberBand = Menu;
    Set_Rubber_Band_Color(Menu);
    Init_Move_Wins();
    Set_Move_Win_Colours(Menu, Sunny, Dark_Grey);

    Set_Lineal_Color(White, Black, White);
    Set_Lineal_Type(10);
    Set_Lineal_Transform(Ruler_World_To_Pixel_X, Ruler_World_To_Pixel_Y, Ruler_Pixel_To_X,
                         Ruler_Pixel_To_Y);

    // Without the saver a null function and a delay of 0 replace it; the activation that follows
    // is the same for both cases.
    if (k.screenSaver)
        Define_Screen_Care_Function(Screen_Care_Balls, k.screenSaverDelay);
    else
        Define_Screen_Care_Function(nullptr, 0);
    Activate_Screen_Care_Function(1);
    Set_Calculator_Colours(Menu, Dark_Grey, Sunny, Dark_Grey, White, Button, Shadow, Dark_Grey);
    Set_Calculator_Shadow(7, 7, Shadow, 28);

    // The viewer's help pages (installation data; the user's folder may hold a copy).
    const char* privat = CurOb_Privat_Datapath();
    if (privat && *privat) Init_Helpview(privat, "TALMURIX.HLP");

    D.background = GetQRNColor(-1);
    D.infoForeground = GetQRNColor(-5);
    D.infoBackground = GetQRNColor(-4);
    D.viewColours[0] = D.viewColours[1] = D.viewColours[2] = Black;
    D.viewColours[3] = Yellow;
    D.viewColours[4] = Light_Grey;
    Compute_Screen_Layout();
}

int Ruler_World_To_Pixel_X(double x) {
    ViewProps* view = Paint_Target.view;
    if (view && view->picture) return view->pixelOf(float(x), 0.0f).x;
    // With no picture to map through, the number is taken as a screen position: 300 with the area
    // starting at 20 gives 280.
    return int(x) - Screen_Layout.View_Area.x0;
}

int Ruler_World_To_Pixel_Y(double y) {
    ViewProps* view = Paint_Target.view;
    if (view && view->picture) return view->pixelOf(0.0f, float(y)).y;
    // The fallback turns the axis over, since ruler values grow upwards and pixels downwards: with
    // y1 = 500, a value of 120 gives 380.
    return Screen_Layout.View_Area.y1 - int(y);
}
