// The hint re-activation panel (how many of the four kinds of program hints are switched off,
// with the button that switches them on again and what program hints are) and the
// preliminary-remark sheet "Vorbemerkung" for a free text of up to 5000 characters.
// State: the button's result, the panel's state variables, the remark sheet's records (main
// thread). Called by the settings dialogs of the design side.
#pragma once

#include <cstdint>

extern "C" {

// Draws the panel into the view area for the four flags (1 shown, 0 switched off), centred on
// the width; a press of its button sets all four flags on the next drawing pass.
void Hint_Reactivation_Panel(int view_area, int32_t* flags, int width);
// Edits the text (at most 5000 characters) on its sheet: nonzero when confirmed, the variable
// then holding a new copy (the old text freed); 0 for none, when cancelled (the text kept) or
// when no working copy can be made.
int Edit_Preliminary_Remark(char** text);
// The empty callback.
void Do_Nothing(void);
// The button's result variable (1 after a press until the next pass).
int* Hint_Panel_Button_Result(void);
}
