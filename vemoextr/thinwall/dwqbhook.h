// Hook object of the current thin-walled section: a caller's operation table makes one object
// per key value for the section while it serves as an outline cross-section. Called by the
// partial-internal-forces verification of the profile code; DWQB_Reset frees the object.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

#include <cstdint>

struct DWQB_Hook {
    void* (*create)(const double* key, void* user);
    int (*call)(intptr_t a, intptr_t b, intptr_t c, intptr_t d, intptr_t e, intptr_t f, void* user);
    void (*release)(void* object, void* user);
    void* user;
};

extern "C" {
// Installs the table (may be none); the previous one.
DWQB_Hook* DWQB_Set_Hook(DWQB_Hook* hook);
DWQB_Hook* DWQB_Get_Hook(void);
// The hook object for the key value, made on the first request; none when inactive or failed.
void* DWQB_Current_Values(const double* key);
void* DWQB_Current_Object(void);
int DWQB_Call_Hook(intptr_t a, intptr_t b, intptr_t c, intptr_t d, intptr_t e, intptr_t f);
// Frees the object and clears the marks (at the reset of the section).
void DWQB_Release_Hook_Object(void);
}
