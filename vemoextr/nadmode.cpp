#include "nadmode.h"

namespace {

// A fresh process takes the mode-1 tables until a design routine chooses otherwise.
int nad_mode = 1;

} // namespace

int Set_NAD_Mode(int mode) {
    nad_mode = mode;
    return nad_mode;
}

int Get_NAD_Mode(void) {
    return nad_mode;
}
