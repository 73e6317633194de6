#include "kwint/app/kwdisplay.h"

Display_Settings& Display(void) {
    static Display_Settings settings;
    return settings;
}
