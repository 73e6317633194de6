// Lines of the model: the line list with its counters and selection. State: the list and the
// number of selected lines. Called by the start-up (once) and the main menu.
#pragma once

// Once per run: empty list and zero counters, the line pick kind registered.
void Init_Line_List(void);
// Number of selected lines.
int Count_Selected_Lines(void);
// External number of the first selected line, 0 for none.
int Get_First_Selected_Line_Number(void);
// Every selected line leaves the selection; the menu state follows.
void Deselect_All_Lines(void);
