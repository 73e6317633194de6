// Process-wide switches of the member design options: the creep and exposure inputs and the
// general section of the member pages. State: the switches, set once at start-up by the frame.
// Called by the start-up of the input module.
#pragma once

// Each stores its argument and answers it.
int Set_Beam_Creep_Options(int on);
int Set_Beam_Exposure_Options(int on);
int Set_Member_General_Section(int on);
