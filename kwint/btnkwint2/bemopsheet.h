// Settings of the member design-option sheet: its page set and option level.
// State: both settings, set once at start-up by the frame. Called by the start-up.
#pragma once

// Each stores its argument and answers it.
int Set_Beam_BemeOps_Pages(int pages);
int Set_Beam_BemeOps_Level(int level);
