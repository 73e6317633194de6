// Composite fields of the library's sheets placed in the dialog kit's current view area: the
// check text with its tick box. State: the last item's rectangle and state (main thread).
// Called by the hint box and the material sheets.
#pragma once

#include <cstdint>

extern "C" {

// A check text at (x + 20, y) that toggles *variable between 0 and 1, with a white tick box
// at (x, y - 10) on the sheet colour. state: 1 clickable in the kit's text colour, 0 grey,
// -1 not clickable over a (220, 220, 220) box with the text drawn a second time. Answers the
// advance (13 for an empty text); 0 without a current view area.
int Check_Text(int x, int y, const char* text, int32_t* variable, const int32_t* state);
// The last item: rectangle (left, right, top, bottom) and state.
void Sheet_Last_Item(int* left, int* right, int* top, int* bottom, int* state);
}
