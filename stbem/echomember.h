// Print of the member design settings: for every verification of a member section the design
// code with its edition, the materials with their characteristic values, creep and shrinkage,
// and the settings of bending and shear, fire design, crack width, fatigue, stresses and state
// II with the basic reinforcement, as output-list text into the detail print stream.
// State: none of its own; the edition mode of the national annex is set for the code name and
// restored before the print returns. Called by the print slot of the member check type.
#pragma once

#include "stbpoint.h"

void PrintMaterialEcho(int point, const Verification_Design_Option* option);

// Pieces shared with the area-member print.
namespace echo {
// Text of the stress-strain line of the code family, index 0 to 3 (other indices: empty).
const char* Stress_Strain_Text(int codeId, int index);
// Name of a joint's surface kind (0 to 3), empty for another kind.
const char* Joint_Surface_Name(int kind);
// The literature sources of the crack-width methods 2 and 3.
const char* Crack_Method_Source(int method);
// Material code type of a design-code id (DIN-Fachbericht 102 follows DIN 1045-1).
int Material_Code_Of(int codeId);
} // namespace echo
