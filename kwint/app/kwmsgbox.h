// A message box of the given lines (code page 850), shown and confirmed at once.
// Called by the commands that report a refusal or a failure in a box of their own.
#pragma once

#include <initializer_list>

#include "vemowin/ui.h"

inline void Message_Box(std::initializer_list<const char*> lines) {
    Init_Message();
    for (const char* l : lines) Fill_Message(l);
    Draw_Message();
}
