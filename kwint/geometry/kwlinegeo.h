// Geometric services on one line: length, point at a station, middle, local axes and
// orientation kind, angle in a plane, picking, the planes holding a line, collinear paths,
// reversing, merging two collinear lines at a point, the copies of lines between load-case
// layers and the attached data handed to a split part. Straight lines are computed here, arcs
// through the arc routines. State: the copy links of the last copy between layers. Called by
// the line operations, supports, hinges, writers and the area and load modules.
#pragma once

struct Model_Line;
struct Model_Point;

// Orientation kinds.
enum {
    Line_Kind_None = 0,     // no end points or length 0
    Line_Kind_Arc = 1,
    Line_Kind_Upwards = 2,  // direction Z > 0.999
    Line_Kind_Downwards = 3, // direction Z < -0.999
    Line_Kind_Other = 4
};

// Length in m (arc length for an arc); 0 for none.
double Get_Line_Length(Model_Line* line);
// The point at the station from the start: 1 on the line (stations within 0.02 beyond an end
// snap to it), 0 beyond it (the point on the extension is still given) or for a line of length 0
// (nothing given).
int Get_Point_On_Line(Model_Line* line, double station, double* X, double* Y, double* Z);
// The middle in view coordinates (arc: the middle of its polygon).
void Get_Line_Centre(Model_Line* line, double* x, double* y, double* z);
// Unit direction d, second axis e and f = d x e at the station, e turned about d by the angle
// (degrees); answers the orientation kind (0: outputs not set).
int Calc_Line_Local_Axes(Model_Line* line, double angle, double station, double d[3],
                         double e[3], double f[3]);
int Get_Line_Orientation_Kind(Model_Line* line);
struct Model_Plane;
// Angle (radians) of the line's direction at the distance from its start (an arc's tangent
// there), atan2 of its components along the plane's second and first axis; 0 without end points.
double Get_Line_Angle_In_Plane(Model_Line* line, Model_Plane* plane, double distance = 0);
// The first visible line picked at the pixel (within 3.0 pixels); none when no line is hit.
Model_Line* Find_Line_At_Pixel(int x, int y);
// The smallest and largest global X, Y and Z of the model's points and lines (an arc's points
// along its length count): x min, x max, y min, y max, z min, z max; all 0 for an empty model.
void Model_Extent(double box[6]);
// Widens a view box by the polygon of every visible arc.
void Extend_Box_By_Arcs(double* x_min, double* x_max, double* y_min, double* y_max,
                        double* z_min, double* z_max);
// The 0-based indexes of the planes holding the line (arc: the first plane its arc accepts);
// answers their number. planes needs room for every plane.
int Find_Plane_Of_Line(Model_Line* line, int* planes);
// 1 when B is reached from A along straight lines running in the unit direction.
int Find_Collinear_Path(Model_Point* a, Model_Point* b, double dx, double dy, double dz);
// Start and end swapped with everything that depends on the sense of the line.
void Reverse_Line(Model_Line* line);

// ---- Copies between load-case layers ----
Model_Line* Get_Line_Copy_For_Load_Case(Model_Line* line, int source_layer, int target_layer);
// A line of the layer with these end points and an equal arc (or straight like none).
Model_Line* Find_Line_In_Layer(Model_Point* a, Model_Point* b, const Model_Line* like, int layer);
void Clear_Line_Copy_Links(void);
// After a move: every line that has a copy, no area use and no line loads hands its number and
// name to its copy and goes.
void Adopt_Line_Copies(void);
Model_Line* Copy_Line_To_New(Model_Line* line);
// A new line with all data of the given one (its layer, name, arc, mesh density, beam data,
// support and hinges) and the next free external number.
Model_Line* Duplicate_Line(Model_Line* line);

// ---- Attached data for a split part ----
void Copy_Line_Member_Data(Model_Line* from, Model_Line* to);
void Copy_Line_Support_And_Hinges(Model_Line* from, Model_Line* to);
