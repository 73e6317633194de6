// The point kernels of the modelling tools: the modelling marks of points, the duplicates made
// for a copying operation, and the geometric kernels that move, scale, rotate and align every
// marked point, in 3D on X, Y, Z or in the view (in plane editing: the active plane's
// coordinates, followed by the pixels and the global coordinates).
// State: none beyond the points' own marks and duplicate links.
// Called by the modelling tools, the line duplication and the line modelling marks.
#pragma once

struct Model_Point;

// ---- Marks ----
// 1 when an object of the layer takes part in a modelling operation: in the frame classes every
// layer, else the current one.
int Is_Modelling_Layer(int layer);
void Clear_Point_Modelling_Marks(void);
// 0 for none.
int Get_Point_Modelling_Mark(const Model_Point* point);
// Mark 1 when the point is not locked; in the plate classes 0 again when its layer is not the
// current one.
void Mark_Point_For_Modelling(Model_Point* point);
// Every selected unlocked point of the current layer (frame classes: every layer) marked, every
// other point unmarked; answers the number marked.
int Mark_Selected_Points_For_Modelling(void);

// ---- Duplicates ----
// A marked copy of the point with the next free external number and new default support and
// mesh-density records in the current layer; the source is unmarked and keeps the copy as its
// duplicate.
Model_Point* Duplicate_Point_For_Modelling(Model_Point* point);
Model_Point* Get_Point_Duplicate(const Model_Point* point);
// Every selected point replaced in the selection by nothing and given a duplicate; the
// duplicate links of all other points cleared.
void Duplicate_Selected_Points(void);

// ---- 3D kernels ----
void Move_Marked_Points_3D(double dx, double dy, double dz);
void Scale_Marked_Points_3D(double cx, double cy, double cz, double fx, double fy, double fz);
// About the third axis of the frame (its columns the axes, stored by rows) through the centre.
void Rotate_Marked_Points_3D(double cx, double cy, double cz, double cos_a, double sin_a,
                             const double frame[3][3]);

// ---- View kernels (then pixels and global coordinates anew) ----
void Move_Marked_Points_In_Plane(double dx, double dy);
void Scale_Marked_Points_In_Plane(double cx, double cy, double fx, double fy);
// A positive angle turns counter-clockwise on the screen (plane y grows downwards there).
void Rotate_Marked_Points_In_Plane(double cx, double cy, double angle);
// Mode 1 x := value x, 2 y := value y; 3 and 4 put the first or second coordinate in the
// construction coordinate system to 0 (nothing without that system).
void Align_Marked_Points(int mode, double value_x, double value_y);

// ---- Extents of the marked points (outputs unchanged when none is marked) ----
void Get_Marked_Points_Extent(double* x_min, double* y_min, double* x_max, double* y_max);
void Get_Marked_Points_Pixel_Centre(int* px, int* py);
