// The hook object: one object per key value (equal within 1e-8), made by the caller's table.
#include "vemoextr/thinwall/dwqbhook.h"

#include <cmath>

namespace {

DWQB_Hook* table = nullptr;
void* object = nullptr;
double object_key = 0.0;
bool failed = false;

bool active() {
    return (DWQB_Get_Profile_Record()->options & DWQB_OPT_OUTLINE) || DWQB_Get_State()->outlineFlag;
}

void free_object() {
    if (object && table && table->release) table->release(object, table->user);
    object = nullptr;
}

} // namespace

extern "C" {

DWQB_Hook* DWQB_Set_Hook(DWQB_Hook* hook) {
    DWQB_Hook* previous = table;
    table = hook;
    return previous;
}

DWQB_Hook* DWQB_Get_Hook(void) {
    return table;
}

void* DWQB_Current_Values(const double* key) {
    if (!key || !active()) return nullptr;
    if (std::fabs(*key - object_key) > 1e-8) {
        free_object();
        object_key = *key;
        failed = false; // a new key is tried again
    } else {
        if (failed) return nullptr;
        if (object) return object;
    }
    failed = true;
    if (table && table->create) {
        object = table->create(key, table->user);
        if (object) {
            failed = false;
            return object;
        }
    }
    return nullptr;
}

void* DWQB_Current_Object(void) {
    return active() && !failed ? object : nullptr;
}

int DWQB_Call_Hook(intptr_t a, intptr_t b, intptr_t c, intptr_t d, intptr_t e, intptr_t f) {
    if (!table || !table->call) return 0;
    return table->call(a, b, c, d, e, f, table->user);
}

void DWQB_Release_Hook_Object(void) {
    free_object();
    object_key = 0.0;
    failed = false;
}

} // extern "C"
