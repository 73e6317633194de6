// Soil layers for bedding: the new-row template of the soil-layer sheet.
// Called by the start-up.
#pragma once

// The sheet's new-row template set to the defaults.
void Reset_Soil_Row_Template(void);
