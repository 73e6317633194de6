// Display, picking and selection of points: the deselection of all points and the number of
// the first selected point. Called by the main menu and its selection text.
#pragma once

// Every selected point leaves the selection; the menu state follows.
void Deselect_All_Points(void);
// External number of the first selected point, 0 for none.
int Get_First_Selected_Point_Number(void);
