// The view mode of the main window: 0 the 3D view, 1 the camera moving into a plane, 2 plane
// editing. State: the mode of the program run (0 at start). Read by the main menu, the palette
// link and every drawing and picking routine.
#pragma once

int View_Mode(void);
void Set_View_Mode(int mode);

// Plane editing of the main window as far as a plane visit needs it: the header text
// "Ebenenbearbeitung: " with the plane's name, the plane-mode loop (which has no commands of its
// own yet: it runs the one-shot hook and returns), the way back to the 3D layout and the pending
// request.
void Setup_Plane_Edit_Screen(const char* plane_name);
void Plane_Mode_Menu(int same_plane);
// A function run once right after plane editing has started (then forgotten).
void Set_Plane_Mode_Hook(void (*hook)(void));
void Setup_Plane_Mode(void);
void Reset_Plane_Mode_Request(void);
void Toggle_Plane_Edit_Mode(void);
