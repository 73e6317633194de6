// The section picture and computed values ("Rechenkennwerte") of a frame beam in a view area:
// the profile's bitmap with its dimensions, a true-to-scale drawing of a typified section (both
// ends of a haunch on one scale, filled and hatched by material, with centroid axes and the
// edge distances), the picture of an imported section or a warning, and E, I, A, Wo, Wu.
// State: none beyond the section working copy it draws. Called by the material and section
// sheet and the beam's information view.
#pragma once

struct Frame_Section;

// The working copy drawn to scale into the pixel rectangle.
void Draw_Frame_Section_Scaled(int x1, int y1, int x2, int y2);
// The picture area and the values of the working copy into the view area from the position
// (0: the area cleared first).
void Show_Section_Calc_Values(int area, int position);
// The section copied into the working copy, recomputed and shown as above.
void Show_Frame_Section_Values(int area, int position, const Frame_Section* section);
// The picture area's drawing by section source.
void Draw_Section_Values_Picture(int x1, int y1, int x2, int y2);
// The factor E is divided by for the values shown: gamma_M of a steel section when the
// component has active steel checks to DIN 18800 (11, 12) and none to EC3 (211, 212), else 1.
double Shown_E_Factor(const Frame_Section* section);
