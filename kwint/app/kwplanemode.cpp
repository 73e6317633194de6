/*
 * Keeps the view mode in one variable; setting it redraws nothing.
 */
#include "kwint/app/kwplanemode.h"

namespace {
int view_mode = 0;
} // namespace

int View_Mode(void) {
    return view_mode;
}
void Set_View_Mode(int mode) {
    view_mode = mode;
}

