// Outline polygons and screen drawing of profiles: the closed contour of every plate strip of a
// profile outline from the thin-walled model's wall outlines, the screen drawing of an outline
// (filled plates, contours without the seams at joined plates, rulers), the drawing of a
// profile-manager profile by its name, the colours of the screen drawings and the style of the
// section drawings in output lists. State: the drawing settings, the mapping of the last
// drawing and the section drawing style. Called by the profile pages of the input module, the
// section drawings and the imported-section print.
#pragma once

#include "vemoextr/members/profoutl.h"

// The colour code that stands for a setting's default in Set_Outline_Colors.
#define OUTLINE_DEFAULT_COLOR 0x40000000

struct Profile_Drawing_Settings {
    int fill, line, ruler, rulerStrip, rulerTicks;
};

// Style of the section drawings in output lists: fill and contour RGB, line code, colour index.
struct Outline_Graphic_Style {
    int fill[3], line[3];
    int lineCode, colourIndex;
};

extern "C" {
// Fills every line's polygon (the previous one freed) and the outline's bounding box; replaces
// the process-wide thin-walled model and makes the next member-profile request build anew.
// 0 when the model could not be finished before its wall outlines.
int Calc_Outline_Polygons(Profile_Outline* outline);
void Draw_Profile_Outline(Profile_Outline* outline, int x0, int y0, int x1, int y1);
void Draw_Outline_If_Any(Profile_Outline* outline, int x0, int y0, int x1, int y1);
void Draw_Named_Profile(const char* name, int x0, int y0, int x1, int y1);
// Stores the five settings (each colour OUTLINE_DEFAULT_COLOR taken as its default); answers
// the ruler switch.
int Set_Outline_Colors(int fill, int line, int ruler, int rulerStrip, int rulerTicks);
void Set_Outline_Graphic_Style(int fillR, int fillG, int fillB, int lineR, int lineG, int lineB, int lineCode,
                               int colourIndex);
const Profile_Drawing_Settings* Profile_Drawing(void);
const Outline_Graphic_Style* Outline_Drawing_Style(void);
// The ruler conversions of the last outline drawing.
int Outline_To_Screen_X(double y);
int Outline_To_Screen_Y(double z);
double Screen_To_Outline_Y(int x);
double Screen_To_Outline_Z(int y);
// 1 when the contour edge from (ya, za) to (yb, zb) of line i lies inside the section: one of
// its end points is exactly a node of the line at which more than one line meets.
int Outline_Seam_Edge(const Profile_Outline* outline, int i, double ya, double za, double yb, double zb);
}
