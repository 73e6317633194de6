// The display properties of the plane-frame and rotational-shell classes: their own sheet, and
// the support symbols of a frame or shell node in plane editing.
// State: the sheet's place and the scale of imperfections for the run. Called by the display
// command of the frame, the frame's drawings and the point drawing.
#pragma once

// The sheet "Darstellungseigenschaften" of the frame and shell classes on a copy of the display
// settings: OK writes them back, deselects the kinds no longer pickable, sets the camera up
// outside plane editing, recomputes the load scales, refits an unzoomed view and redraws.
void Edit_Frame_Display_Props(void);
// The sheet's height on a screen of that height: the screen less 90, at most 600.
int Frame_Display_Sheet_Height(int screen_height);
// The settings of the frame and shell classes the drawings read: supports and hinges shown and
// section heights shown (both in plane editing), and the scale of imperfections (m/mm).
int Frame_Display_Supports_Shown(void);
int Frame_Display_Section_Heights_Shown(void);
double Frame_Display_Imperfection_Scale(void);
void Set_Frame_Display_Imperfection_Scale(double scale);
// The support symbols at the node's pixel from its support values (translations in X and Z,
// rotation about Y: below 0 held, above 0 a spring, 0 free), while supports are shown: a held
// direction a triangle of size 20 (Z under the node, X turned by 90 degrees), a spring one of
// size 25, a rotation a rotational spring of size 25 with the clamp picture over it when held;
// springs outlined in white so that they show on any ground.
void Draw_Frame_Point_Supports(int x, int y, double disp_x, double disp_z, double rot_y);
