// The checks of the areas before a run: areas without a plane and positions overlapping in
// their plane, openings that no position holds (with the material check of every position), and
// corrupt line references in the boundaries. Each writes its findings into a view area of the
// calling sheet (a negative number: silently), moves the caller's text line on and answers the
// number of findings. The layer check of the areas lives with the area list (kwarea.h).
// Called by the data-state check and the run warnings.
#pragma once

// Areas without a plane are deleted and reported; then every position whose plane holds another
// position with a vertex inside it is reported, and the openings smaller than the square of the
// element edge length are counted (not deleted). Only in the 3D view; else 0 and nothing written.
int Check_Area_Planes_And_Overlaps(int view_area, int* y);
// For every position: its material check and one message per opening of its plane that no
// position holds. Only in the 3D view; else 0.
int Check_Openings_Assignment(int view_area, int* y);
// One message per boundary entry whose line is not in the line list. Nothing is changed.
int Report_Corrupt_Boundary(int view_area, int* y);
