// The material blocks of the positions: MATERIAL, ORTVER, ORTBET and ORTBEW and the position
// records of EXZEN in the calculation input, the positions part of POSTINFO in the exchange file.
// State: none. Called by the calculation-input writers.
#pragma once

#include <cstdio>

void Write_Material_Header(FILE* file);
void Write_Orientation_Input(FILE* file);
void Write_Exzen_Input(FILE* file);
void Write_Position_Postinfo(FILE* file);
