// Screen care and sheet colour settings of the frame.
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {
struct Care {
    int (*function)(void) = nullptr;
    int delay = 0;
    int active = 0;
} care;
} // namespace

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
int Screen_Care_Delay(void) { return care.delay; }
int Screen_Care_Active(void) { return care.active; }
}
