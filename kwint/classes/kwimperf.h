// Imperfections of the plane-frame class: their list. State: the list and the number of
// selected imperfections. Called by the start-up (once) and the main menu.
#pragma once

// Once per run: empty list, the pick kind registered.
void Init_Imperfection_List(void);
// Number of selected imperfections.
int Count_Selected_Imperfections(void);

// Queues the imperfections of the current imperfection for the redraw pass.
void Queue_Draw_Imperfections(int mode);

// Deletes the imperfection load images whose imperfection (the key without bit 0x1000000) no
// longer exists.
void Purge_Orphan_Imperfections(void);
// The largest absolute deviation of the imperfection's load images (0 when none).
double Max_Imperfection_Deviation(int key);
