// Beam loads of the plane-frame and rotational-shell classes: their list. State: the list and
// the selection counters of its two pick kinds. Called by the start-up (once) and the main menu.
#pragma once

// Once per run: colour set-ups, empty list and counters, both pick kinds registered.
void Init_Frame_Beam_Loads(void);
// Number of selected load-picture groups (member loads).
int Count_Selected_Beam_Load_Groups(void);
// Number of selected self-weight and temperature loads.
int Count_Selected_Beam_Special_Loads(void);
