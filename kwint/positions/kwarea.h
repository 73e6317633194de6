// Areas of the model: the area list. State: the list with its counters.
// Called by the start-up (once).
#pragma once

// Once per run: empty list, the area pick kind registered.
void Init_Area_List(void);
// Number of areas of the kind (1 positions, 2 openings, 3 reinforcements, 4 load areas).
int Count_Areas_Of_Kind(int kind);
// The list by ascending external number (all kinds together).
void Sort_Areas_By_Number(void);
// Running numbers 1 .. n for the positions in list order.
void Renumber_Positions(void);
