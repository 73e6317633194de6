#include "kwint/app/kwpopup.h"

#include "vemowin/core.h"

namespace {
uint32_t reference = 0;
} // namespace

uint32_t Ms_Between(uint32_t from, uint32_t to) {
    return to - from;
}

uint32_t Elapsed_Ms(void) {
    return Ms_Between(reference, GetTickCount());
}

void Start_Ms_Clock(void) {
    reference = GetTickCount();
}
