// The plane view of plane editing adjusted in the sheet "lokales Koordinatensystem": the local
// origin, the coordinate range, the grid and the DXF template with its shift and snapping; the
// range grown over new objects; a point or a line clicked by mouse.
// State: the sheet's place and its page chosen last. Called by plane editing and the sheets
// that let the user click an object.
#pragma once

#include "kwint/geometry/kwplane.h"

struct Model_Line;
struct Model_Point;

// The sheet's working copy of the plane-view state.
struct Plane_Lcs_Values {
    double origin_x = 0, origin_y = 0;
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    Plane_Raster_Settings raster;
    int template_number = 0, show_template = 0;
    double template_dx = 0, template_dy = 0;
};

// The sheet (OK takes the values over, cancel nothing); nothing outside plane editing.
// Declared with the plane sheets: void Edit_Additional_Plane_Props(void);

// ---- The sheet's steps, on the working copy ----
Plane_Lcs_Values Current_Plane_Lcs_Values(void);
// A new origin: the range (and the construction system's origin while it is on) moves by the
// old origin minus the new one, so that it stays at its place on the plane.
void Set_Plane_Lcs_Origin(Plane_Lcs_Values* v, double x, double y);
// The origin onto the point (its place in the base system).
void Plane_Lcs_Origin_To_Point(Plane_Lcs_Values* v, const Model_Point* point);
// The origin onto the construction system's, whose origin becomes (0, 0).
void Plane_Lcs_Origin_To_Construction_CS(Plane_Lcs_Values* v);
// "automatisch anpassen": the range over the visible objects of the plane (with_template: and
// the template), each side grown by 0.05 (diagonal + 0.1).
void Fit_Plane_Lcs_Range(Plane_Lcs_Values* v, int with_template);
// Grid snap and control-point snap switched; switching one on switches the other off (with
// its message when it was on).
void Set_Plane_Lcs_Grid_Snap(Plane_Lcs_Values* v, int on);
void Set_Plane_Lcs_Template_Snap(Plane_Lcs_Values* v, int on);
// OK: the points keep their global places under the new origin, the working copy becomes the
// plane-view state, the view shows the new range.
void Apply_Plane_Lcs_Values(const Plane_Lcs_Values& v);

// Plane editing only: the view range widened over the active plane's objects; 1 when it grew.
int Grow_Plane_View_Range(void);

// A click on a point or a line (left button); none for Esc or a click beside every one.
Model_Point* Pick_Point_By_Mouse(void);
Model_Line* Pick_Line_By_Mouse(void);
