// Renumbering of objects.
// Called by the main menu (button 72).
#pragma once

// The command.
void Renumber_Objects(void);

// Point renumbering: the points of the detail verification points (old becomes -new; finish:
// every reference positive).
void Renumber_Point_Detail_Points(int old_number, int new_number, int finish);
