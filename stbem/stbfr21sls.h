// Checks with given reinforcement of a generation-21 member point: the given reinforcement (the
// input, or the largest of a control bending design of the same loads), the crack-width and
// stress checks per verification label and the fatigue check over all loads (reinforcement,
// links, concrete), with the increments they need written into the rows and their report.
// State: the check record and per-call record of stbfr21 (main thread only).
#pragma once

#include "stbfr21.h"

// The given area of a group after the control design: the larger of the current given area and
// each designed area plus 0.002 (fromControl is set when that rises by more than 0.002); a result
// between 0 and 0.002 becomes 0.002.
double Member21_Given_Area(double given, double designed, bool* fromControl);
// The checks of kinds 2 to 4 of a set-up point. 0 done (failed rows marked), 3 to 5 the class of
// an abort, a negative engine result unchanged.
int Member21_Service_Checks(Member21_Point& c);
