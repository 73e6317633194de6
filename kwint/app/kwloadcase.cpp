#include "kwint/app/kwloadcase.h"

Loadcase_Chooser& Chooser() {
    static Loadcase_Chooser chooser;
    return chooser;
}

int Load_Display_Mode(void) {
    return Chooser().display_mode;
}
