// The frame's display set-up from the display keys: the palette, the look of menus, sheets,
// move windows, rulers and calculator, the mouse timing, the screen saver and the help file,
// the default colour tables, palettes and the light of the 3D display; it ends with the screen
// layout. The user adapts the look through environment variables; a key that is missing or
// does not parse completely takes its default.
// State: the display defaults (process-wide). Called once at start after the graphics mode.
#pragma once

#include <cstdint>
#include <vector>

class PaletteProps;
class LightSource;

struct Display_Keys {
    int menuColour[3] = {148, 116, 79};    // MENUE.CI
    int buttonColour[3] = {177, 139, 95};  // BUTTON.CI
    int shadowColour[3] = {97, 76, 52};    // SHADOW.CI
    int sunnyColour[3] = {229, 175, 113};  // SUNNY.CI
    int menuSpace = 9;                     // MENUE.SPACE
    int menuFont = 0;                      // MENUE.FONT
    double clickTime = 0.3;                // MENUE.CLKT x 0.1
    double doubleClickTime = 0.3;          // MOUSE.DCDT x 0.1
    int clickKey = 0;                      // MOUSE.CKEY
    bool screenSaver = true;               // SCREENSAVE.FUNC not 0
    int screenSaverDelay = 120;            // SCREENSAVE.DELAY
};

// The keys as the environment gives them now.
Display_Keys Read_Display_Keys();

struct Display_Defaults {
    Display_Keys keys;
    int environmentColour = 0;  // the environment colour -21
    int background = 3, rubberBand = 3, crossCursor = 1;
    int infoForeground = 0, infoBackground = 2;
    int labelColour = 0;  // values of the value grid
    int viewColours[5] = {0, 0, 0, 0, 0};
    std::vector<int16_t> systemColours, fourColours, fiveColours, oneColour;
    std::vector<int16_t> scale;  // the colour scale: 11 steps above 99 colours, else 6
    uint32_t scaleMode = 0;
    PaletteProps* greyUp = nullptr;
    PaletteProps* greyDown = nullptr;
    PaletteProps* colourScale = nullptr;
    PaletteProps* colourScaleReversed = nullptr;
    PaletteProps* single = nullptr;
    LightSource* light = nullptr;
};
extern Display_Defaults Display_Setup;

// The colour scale's indices for a runtime of so many colours, and its palette mode.
std::vector<int16_t> Colour_Scale_Steps(int colours, uint32_t* mode);

// The presentation's palettes (grey up and down, the colour scale both ways, one colour) and
// the light, made anew from the display's colour scale.
void Make_Display_Palettes(Display_Defaults& D);
// The menu spacing (7, 5, 9, 7 and MENUE.SPACE), font and click time and the mouse's
// double-click time and click key of the display keys; the viewer, the print-list generator and
// the print-list design program set them up alike.
void Apply_Menu_And_Mouse_Keys(const Display_Keys& k);
// The colour indices of a program's menus, sheets and busy displays.
struct Look_Colours {
    int menu, shadow, sunny, line, white, black, button, editBackground, yellow, red, blue;
};
// The look the viewer and the print-list generator's batch screen share: menu colours and
// shadow, property-sheet colours and shadow, busy-button and busy-wheel colours, then the menu
// and mouse keys.
void Set_Menu_And_Sheet_Looks(const Look_Colours& c, const Display_Keys& k);
void Setup_Display();
// The rulers' world-to-pixel conversions: through the view's mapping, else from the view area.
int Ruler_World_To_Pixel_X(double x);
int Ruler_World_To_Pixel_Y(double y);
