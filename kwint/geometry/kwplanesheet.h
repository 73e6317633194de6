// The plane sheets of the main menu: the plane management "Ebenenverwaltung" with its
// information panel, the order of the planes, the deletion question, the plane properties, the
// creation sheet "Ebenenerzeugung", and a new plane through three selected points.
// State: the selected entry of the management list and the remembered places of the sheets.
// Called by the main menu (buttons 35 and 36, frame menu "Ebenen+Gruppen") and the area sheet.
#pragma once

#include <string>

struct Model_Plane;

// "Ebene definieren": a plane through three selected points or from the creation sheet.
void Define_New_Plane(void);
// "Ebenen bearbeiten": the plane management sheet.
void Manage_Planes(void);

// The sheet of the active plane's properties: local system, range, raster and template.
void Edit_Additional_Plane_Props(void);

// "Ebeneneigenschaften": name, snap distance and hatching of the plane; 1 accepted, 0 cancelled.
int Edit_Plane_Props(Model_Plane* plane);
// "Ebenenerzeugung": the new plane, the equal plane that exists already, or none (cancel).
Model_Plane* Create_Plane_Sheet(void);
// "Reihenfolge der Ebenen": the planes reordered by dragging their names.
void Edit_Plane_Order(void);
// The information panel of the plane drawn as text lines into the view area: its equation, its
// local system, its range and its areas.
void Show_Plane_Info(int area, const Model_Plane* plane);
// 1 when the user confirms deleting the plane (with its areas and wheel-load lanes), else 0.
int Confirm_Plane_Deletion(Model_Plane* plane);

// ---- The rules of the sheets ----
// The axis-parallel plane of the creation sheet: axis 0 Z, 1 Y, 2 X = k, the local z-axis
// along the plus (minus 0) or minus (minus 1) direction of that axis.
void Axis_Plane_Values(int axis, double k, int minus, double* a, double* b, double* c,
                       double* d, int* sign);
// Where the local axes of that plane point, as the sheet shows them: "x = -X, y = +Z, z = +Y"
// (each local axis by the signed global axis it runs along).
std::string Axis_Plane_Directions(int axis, double k, int minus);
// The plane through P0, P1 and Pk (d >= 0; through the origin the first clear normal component
// positive); 0 when the three points lie on a line.
int Plane_Through_Points(const double P0[3], const double P1[3], const double Pk[3], double* a,
                         double* b, double* c, double* d);
// The snap distance typed in cm as the sheet keeps it: 2 cm or more refused with a message and
// set to 1.9.
double Checked_Plane_Snap_Field(double cm);
// The row a name dropped at that pointer offset in the order list goes to (0 .. planes).
int Plane_Drop_Row(int offset, int planes);
// The plane of the list row moved to the drop row t, as the order sheet does on a release.
void Move_Plane_To_Row(int row, int t);
// The information panel's sentence on the local z-axis (two lines; the second may be empty).
void Plane_Z_Axis_Sentence(const Model_Plane* plane, const char** first, const char** second);
// The areas of the plane by kind (positions, openings, reinforcements, load areas).
void Count_Plane_Areas(const Model_Plane* plane, int counts[4]);
