#include "kwint/app/kwkks.h"

#include "kwint/app/kwplanemode.h"

namespace {
int active = 0;
} // namespace

int Is_Construction_CS_Active(void) {
    return active;
}

void Toggle_Construction_CS(void) {
    if (View_Mode() == 0) return;
    active = !active;
}
