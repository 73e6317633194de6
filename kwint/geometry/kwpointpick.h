// Display, picking and selection of points: the deselection of all points and the number of
// the first selected point. Called by the main menu and its selection text.
#pragma once

// Every selected point leaves the selection; the menu state follows.
void Deselect_All_Points(void);
// External number of the first selected point, 0 for none.
int Get_First_Selected_Point_Number(void);

// The click on a point's tree item: its selection toggled (alternative: as a plain click).
void Tree_Point_Action(void* point, int alternative);

// Every point selected, the folder's check box and the view following.
void Select_All_Points(void);

// Picking of points on or off.
void Enable_Point_Picking(int on);

// In plane editing: non-zero when a visible point of the active plane lies at the pixel, with
// its plane coordinates and number.
int Find_Point_At_Pixel(int px, int py, double* x, double* y, int* number);
// The pick callback of points.
int Handle_Point_Pick(void* point, int mode, int x, int y);
