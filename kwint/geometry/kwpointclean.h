// The point steps of the data clean-up and of the data-state check: the geometry and number
// checks of the points, the removal of geometrically duplicate points (the kept point takes
// over what the removed one had) and the repair of duplicate point numbers.
// State: none of its own (the shared clean-up state lives with the line steps).
// Called by the data clean-up, its automatic run and the data-state check.
#pragma once

// Points outside the plane of the problem class and system points closer than the snap
// distance of the global settings (check only).
int Check_Point_Geometry(int report_area, int* y);
// Invalid and repeated external point numbers (check only).
int Check_Point_Numbers(int report_area, int* y);
// Candidate points within the snap distance merged into one; answers the removals.
int Remove_Duplicate_Points(int report_area, int* y);
// Repeated external numbers replaced by max + 1; the lines' cached numbers refreshed.
int Fix_Duplicate_Point_Numbers(int report_area, int* y);
