// Settings of the design-option sheets: the member sheet's page set and option level, the
// settings of both sheets from the generation of the component, and the value limits of the
// number fields of the pages.
// State: the settings, set once at start-up by the frame. Called by the start-up and the pages.
#pragma once

#include <cstdint>

// Each stores its argument and answers it.
int Set_Beam_BemeOps_Pages(int pages);
int Set_Beam_BemeOps_Level(int level);

// Sets the page sets, option levels, creep, exposure and extended-check switches of both sheets
// from the application number and the component's version string ("Highest Version" or
// "month/year"): newer components get the pages 23 and level 2 for the sheets their class uses,
// older ones the pages 7 and level 1 for both sheets. Answers 1 for a newer component, else 0.
int Set_BemeOps_Generation(int application, const char* version);

// Change routines of number fields; the argument is the edited double, changed in place.
// Below 0.1 -> 0.1, above 1 -> 1.
void Limit_Tenth_To_One(intptr_t value);
// Below 0 -> 0, above 1 -> 1.
void Limit_Zero_To_One(intptr_t value);
// Below 0 -> 0.
void Limit_Not_Negative(intptr_t value);
// A positive value becomes its negative; 0 and negative values stay.
void Force_Not_Positive(intptr_t value);
// The factor of the transverse reinforcement ("Querbewehrung", a share of the main
// reinforcement): held within 0 .. 1, a typed value outside said with "Hinweis 1424".
void Hold_Transverse_Share(intptr_t value);
