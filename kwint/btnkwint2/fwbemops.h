// Process-wide settings of the surface design options: the option level, the creep, exposure
// and state-II deflection sections, the extended checks and the page set of the sheet.
// State: the settings, set once at start-up by the frame before any record is made.
// Called by the start-up of the input module.
#pragma once

// Each stores the new value and answers it; the option level is stored as 2 whenever the
// extended checks are on.
int Set_Position_BemeOps_Level(int level);
int Set_Creep_Options(int on);
int Set_Exposure_Options(int on);
int Set_Extended_Checks(int on);
int Set_Position_BemeOps_Pages(int pages);
int Set_Surface_Deflection_Section(int on);
