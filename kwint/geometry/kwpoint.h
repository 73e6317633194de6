// Points of the model: the point list with its counters. State: the list and the number of
// selected points. Called by the start-up (once) and the main menu's selection state.
#pragma once

// Once per run: empty list and zero counts, the point pick kind registered.
void Init_Points(void);
// Number of selected points.
int Count_Selected_Points(void);
// Running numbers 1 .. n in list order.
void Renumber_Points(void);
