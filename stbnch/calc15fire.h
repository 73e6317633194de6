// Fire design of a generation-15 section (rectangle, T, I, circle or ring): the temperature
// field of the fire design, the damaged zones, the reduced section, the layer temperatures and
// the hot values of the concrete and of every steel material, written into the record's fire
// results. Called by the generation-15 engine in a fire call.
#pragma once

struct Calc15_Record;

// 0 done (also for the kinds it does not apply to), 1 the fire design failed or the hot section
// analysis was asked for (not available: envelope, totals and sum -1), 10 the user aborted the
// temperature field (envelope 10, totals and sum -1).
int Fire_Design_Calc15_Section(Calc15_Record* d, int n_b);
