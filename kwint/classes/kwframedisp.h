// The display properties of the plane-frame and rotational-shell classes: their own sheet, and
// the support symbols of a frame or shell node in plane editing.
// State: none yet. Called by the display command of the frame and by the point drawing.
#pragma once

// The sheet of the frame and shell classes' display properties.
void Edit_Frame_Display_Props(void);
// The support symbols at the node's pixel from its support values (translations in X and Z,
// rotation about Y: below 0 held, above 0 a spring, 0 free), while supports are shown: a held
// direction a triangle of size 20 (Z under the node, X turned by 90 degrees), a spring one of
// size 25, a rotation a rotational spring of size 25 with the clamp picture over it when held;
// springs outlined in white so that they show on any ground.
void Draw_Frame_Point_Supports(int x, int y, double disp_x, double disp_z, double rot_y);
