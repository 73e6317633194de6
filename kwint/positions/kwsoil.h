// Soil layers for bedding: the new-row template of the soil-layer sheet.
// Called by the start-up.
#pragma once

#include <cstdio>

// The sheet's new-row template set to the defaults.
void Reset_Soil_Row_Template(void);
// The block "$STX" of the calculation input; 1 written, 0 not.
int Write_Soil_Input(FILE* file);
