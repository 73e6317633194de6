// Areas of the model: the area list. State: the list with its counters.
// Called by the start-up (once).
#pragma once

// Once per run: empty list, the area pick kind registered.
void Init_Area_List(void);
