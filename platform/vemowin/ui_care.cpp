// Screen care settings of the frame.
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
int Screen_Care_Delay(void) { return care.delay; }
int Screen_Care_Active(void) { return care.active; }
}
