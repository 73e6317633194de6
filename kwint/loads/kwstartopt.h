// The two start-up options of the cross-section services: the start of the profile manager
// and the computation of thin-walled sections. Called by the start-up of the input module.
#pragma once

void Set_Startup_Options(void);
