// Screen care, the sheets' colour settings and the drop shadows of sheets.
#include <algorithm>
#include <cmath>

#include "vemowin/display.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "vemowin/ui_internal.h"

namespace {
struct Care {
    int (*function)(void) = nullptr;
    int delay = 0;
    int active = 0;
} care;

// A ball: a filled sixteen-corner polygon of radius 12 about (x, y).
void Ball(double x, double y) {
    int xy[32];
    for (int k = 0; k < 16; ++k) {
        const double a = k * 3.14159265358979323846 / 8;
        xy[2 * k] = int(x + 12 * std::cos(a));
        xy[2 * k + 1] = int(y + 12 * std::sin(a));
    }
    pxFill(16, xy);
}
plat::ui::Drop_Shadow sheet_shadow;

struct Busy_Looks {
    bool set = false;
    Busy_Button_Colours colours{};
} busy_looks;
} // namespace

namespace plat::ui {
const Drop_Shadow& Sheet_Shadow() { return sheet_shadow; }

void Reset_Busy_Button_Colours() { busy_looks = Busy_Looks{}; }

int Save_And_Shadow(int x0, int y0, int x1, int y1, const Drop_Shadow& s) {
    if (s.dx <= 0 && s.dy <= 0) return 0;
    const int dx = std::max(0, s.dx), dy = std::max(0, s.dy);
    Keep keep;
    const int saved = Save_Screen_Rectangle(x0, y0, x1 + dx, y1 + dy);
    pxFgc(s.colour);
    pxRect(x0 + dx, y0 + dy, x1 + dx, y1 + dy);
    return saved;
}
} // namespace plat::ui

extern "C" {

void Define_Screen_Care_Function(int (*function)(void), int delay) {
    care.function = function;
    care.delay = function ? delay : 0;
}

void Activate_Screen_Care_Function(int active) { care.active = active; }

int (*Screen_Care_Function(void))(void) { return care.function; }

void Set_Prop_Sheet_Colours(int face, int light, int, int button, int text, int shadow, int white,
                            int field, int, int, int, int, int, int) {
    Set_QRN_Color_Index(-1, face);
    Set_QRN_Color_Index(-5, button);
    Set_QRN_Color_Index(-2, light);
    Set_QRN_Color_Index(-3, shadow);
    Set_QRN_Color_Index(-7, text);
    Set_QRN_Color_Index(-8, white);
    Set_QRN_Color_Index(-9, field);
}
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int density) {
    sheet_shadow = {dx, dy, colour, density};
}

void Set_Busy_Button_Colours(int face, int light, int line, int defined, int shadow, int running,
                             int ended) {
    busy_looks.set = true;
    busy_looks.colours = {face, light, line, defined, shadow, running, ended};
}

Busy_Button_Colours Inquire_Busy_Button_Colours(void) {
    if (busy_looks.set) return busy_looks.colours;
    return {MENUE_CI, MENUE_SUN_CI, MENUE_LIN_CI, BUTTON_CI, MENUE_SHAD_CI, 6, YELLOW_CI};
}
int Screen_Care_Delay(void) { return care.delay; }
int Screen_Care_Active(void) { return care.active; }

int Play_Balls(void) {
    if (!plat::Display_Is_Window()) return 0;
    const int w = NPIXEL_X, h = NPIXEL_Y;
    const int saved = Save_Screen_Rectangle(0, 0, w - 1, h - 1);
    const int colour = pxQFgc();
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int colours[5] = {Nearest_RGB_Color(255, 0, 0), Nearest_RGB_Color(255, 255, 0),
                            Nearest_RGB_Color(0, 0, 255), Nearest_RGB_Color(0, 200, 0),
                            Nearest_RGB_Color(255, 255, 255)};
    double x[5], y[5], dx[5], dy[5];
    for (int i = 0; i < 5; ++i) {
        x[i] = w * (i + 1) / 6.0, y[i] = h * (5 - i) / 6.0;
        dx[i] = 3 + i, dy[i] = 6 - i;
    }
    pxFgc(black);
    pxRect(0, 0, w - 1, h - 1);
    QRNMessage msg;
    const int any = QRN_EV_MOUSE_MOVE | QRN_EV_LEFT_DOWN | QRN_EV_RIGHT_DOWN | QRN_EV_WHEEL |
                    QRN_EV_KEY | QRN_EV_TIMEOUT;
    for (;;) {
        for (int i = 0; i < 5; ++i) {
            pxFgc(black);
            Ball(x[i], y[i]);
            x[i] += dx[i], y[i] += dy[i];
            if (x[i] < 12 || x[i] > w - 13) dx[i] = -dx[i];
            if (y[i] < 12 || y[i] > h - 13) dy[i] = -dy[i];
            pxFgc(colours[i]);
            Ball(x[i], y[i]);
        }
        pxFlsh();
        InitQRNMessage(&msg, 40);
        if (GetQRNMessage(any, &msg) != 0) break;
    }
    if (saved > 0) Restore_Screen_Rectangle(saved);
    pxFgc(colour);
    pxFlsh();
    return 1;
}
}
