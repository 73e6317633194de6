// Point sheets and commands on the selected points: numeric and manual creation, supports,
// mesh density, point loads and support displacements of all selected points at once.
// Called by the main menu, its frame menu and the palettes.
#pragma once

// The sheet "Neue Punkte erzeugen".
void Create_Points_Numerically(void);
// Points by mouse clicks, only in plane mode.
void Create_Points_Manually(void);
// The support of the first selected point, given to all selected points.
void Edit_Support_Of_Selected_Points(void);
// The mesh density of the selected points.
void Edit_Generation_Of_Selected_Points(void);
// The point loads of the selected points (while load images are edited).
void Edit_Selected_Point_Loads(void);
// The support displacements of the selected points.
void Edit_Selected_Points_Displacements(void);
