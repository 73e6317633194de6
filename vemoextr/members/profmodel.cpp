// Remembered profile of the profile library.
#include "vemoextr/members/profmodel.h"

namespace {
int32_t remembered = 99999;
}

extern "C" {

void Invalidate_Profile_Model(void) {
    remembered = 99999;
}

int32_t Remembered_Profile_Key(void) {
    return remembered;
}

void Remember_Profile_Key(int32_t key) {
    remembered = key;
}

} // extern "C"
