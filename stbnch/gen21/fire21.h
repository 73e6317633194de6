// Fire part of the generation-21 section check: the hot-section analysis of a rectangular member
// section (thermal step, hot section with the reduced outline and hot reinforcement, the hot
// reinforcement every force set needs) and the fire resistance of columns by the tabulated
// methods (the reinforcement raised step by step until the utilisation reaches the admissible
// one). State: none of its own (the module arrays of the hot section builder are used).
// Called by the generation-21 check engine.
#pragma once

#include "stbnch/gen21/shear21.h"

struct Querschnitt;

// Hot-section analysis, then the column check when its switch is set (fire mode not 2).
// 0 done, 1 failed (no hot section, a failed set, a failed thermal step), 4 no strain state of a
// set, 10 the user broke off the temperature run.
int Fire_Part_21(Calc21_Record* record, Querschnitt* coldSection, const Engine21_Context* engine);

// Fire resistance of a column on the cold section: 0 (failures show as -1.0 utilisations).
int Column_Fire_Resistance_21(Calc21_Record* record, const Engine21_Context* engine);
