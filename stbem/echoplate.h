// Print of the area-member design settings: for every verification of a plate, wall, folded
// plate or shell point the design code with its edition, the materials, creep and shrinkage and
// the settings of bending and shear (or the principal compressive stress of walls), crack width,
// fatigue, stresses and the minimum compression zone with the basic reinforcement per layer, as
// output-list text into the detail print stream.
// State: none of its own; the edition mode of the national annex is restored before it returns.
// Called by the print slot of the area-member check type.
#pragma once

#include "stbpoint.h"

void PrintPlateEcho(int point, const Verification_Design_Option* option);
