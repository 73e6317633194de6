// Area geometry in the plane of an area: the vertex polygon of a boundary chain, its signed
// area, the point-in-polygon test on the millimetre grid, the overlap of two polygons, the
// activation of an area's plane with the owners of its openings and reinforcements, the
// quantities of the areas, the point-in-position test and the boundary points on a line.
// State: the open writer pass with the activation it keeps (else the areas' owner, quantity
// and in-plane fields).
// Called by the area checks, writers, sheets, clean-up steps and hinges.
#pragma once

#include <vector>

struct Model_Area;
struct Model_Line;
struct Model_Point;
struct Area_Boundary_Node;
struct Plane_Axes;
struct Model_Plane;

// The view mode and the plane of plane editing kept over area-plane activations: restored when
// the keeper goes.
struct View_Keeper {
    int mode;
    Model_Plane* plane;
    View_Keeper();
    ~View_Keeper();
    View_Keeper(const View_Keeper&) = delete;
    View_Keeper& operator=(const View_Keeper&) = delete;
};

// ---- Polygons ----
// The vertices of the chain in the active plane's local axes: for every entry the points of its
// line after its entry point; the last vertex is the entry point of the first entry. The caller
// frees both arrays with delete[] (none and 0 for an empty chain).
int Get_Area_Polygon(const Area_Boundary_Node* boundary, double** x, double** y);
int Get_Area_Pixel_Polygon(const Area_Boundary_Node* boundary, int** x, int** y);
// Positive for a counter-clockwise polygon.
double Polygon_Signed_Area(int n, const double* x, const double* y);
// 1 inside, 0 outside; decided on the grid of 1/1000 of the unit: a point within one grid unit
// of a vertex is outside, and the test line runs half a unit above the point.
int Point_In_Polygon(double px, double py, const double* x, const double* y, int n);
int Point_In_Pixel_Polygon(int px, int py, const int* x, const int* y, int n);
// The tolerance (in the unit, m) within which a point lies on an edge: one grid unit.
constexpr double Polygon_Edge_Tolerance = 0.001;
// 1 when the point lies on an edge of the closed polygon (a vertex included), within the
// tolerance, else 0.
int Point_On_Polygon_Edge(double px, double py, const double* x, const double* y, int n,
                          double tolerance = Polygon_Edge_Tolerance);
// Where a point lies to an area's polygon: 1 inside, 0 on its edge, -1 outside. A point on a
// position's edge, or on the edge of one of its openings, lies in the position.
int Point_Side_Of_Polygon(double px, double py, const double* x, const double* y, int n);
// 1 when the candidate polygon (2) overlaps the holder (1): a vertex of 2 inside 1, or one of
// 10 x 10 samples of the common box inside both.
int Polygons_Overlap(int n1, const double* x1, const double* y1, int n2, const double* x2,
                     const double* y2);
// Polygons_Overlap of the two areas' polygons in the active plane.
int Positions_Overlap(const Model_Area* holder, const Model_Area* candidate);

// ---- Plane of an area ----
// The area's plane active in plane view (mode 2) with its points, lines and areas marked, the
// position marks cleared and the owners assigned. Nothing for none.
void Activate_Area_Plane(Model_Area* area);
// A writer pass over the areas: while one is open, the activation of the plane activated last
// is kept (its marks, the points' plane coordinates and the owners of its openings and
// reinforcements), so that the areas of one plane activate it once; a second activation of
// that plane clears only the position marks of points and lines. Writers open a pass when they
// change neither the geometry nor the planes; a View_Keeper that restores the view ends what
// was kept. Passes nest.
struct Plane_Pass {
    Plane_Pass();
    ~Plane_Pass();
    Plane_Pass(const Plane_Pass&) = delete;
    Plane_Pass& operator=(const Plane_Pass&) = delete;
};
// Inside a pass, right after the activation of an area of the plane: the points and the lines
// in the plane, in list order; none otherwise.
const std::vector<Model_Point*>* Pass_Plane_Points(const Model_Plane* plane);
const std::vector<Model_Line*>* Pass_Plane_Lines(const Model_Plane* plane);
// in_active_plane of every area anew; answers the number in the plane.
int Mark_Areas_In_Plane(void);
// Every opening and reinforcement of the active plane gets the first position holding it.
void Assign_Area_Owners(void);
// Signed area, net area and perimeter of the areas in the active plane; the openings reduce
// the net area of their positions.
void Update_Area_Quantities(void);
// 1 when the global point lies in the position and in none of its openings.
int Point_In_Position(Model_Area* position, double px, double py, double pz);

// The line record of Collect_Boundary_Points_On_Line: a start point and a direction (global),
// and the parameters and points of the boundary vertices found on the line.
struct Boundary_Line_Points {
    double origin[3] = {0, 0, 0};
    double direction[3] = {0, 0, 0};
    int count = 0;
    int capacity = 0;
    double* parameter = nullptr; // capacity entries
    double* point = nullptr;     // capacity x 2 local coordinates
};
// The entry points of the position and its openings lying on the line; answers the number
// added.
int Collect_Boundary_Points_On_Line(Model_Area* position, Boundary_Line_Points* line);
// The union of the boundary lines' pixel boxes.
void Get_Area_Pixel_Box(const Model_Area* area, int* xmin, int* ymin, int* xmax, int* ymax);
// The local axes of the area's plane.
void Calc_Area_Plane_Axes(const Model_Area* area, Plane_Axes* axes);
// 0 outside plane view, for an area not in the active plane or a line not in its boundary;
// 1 when the line in its own direction runs counter-clockwise around the area, else 2.
int Line_Direction_In_Area(const Model_Area* area, const Model_Line* line);
// The label place: the centre of the pixel box (whole halves) and the largest depth of the
// boundary lines' middles; 1 when that depth lies between the far and the near depth of the
// view, else 0.
int Get_Area_Label_Anchor(const Model_Area* area, int* x, int* y, double* depth);

struct Area_Load_Polygon_Node;
// The drawn load distribution of an area load: nodes along the boundary (every vertex, the
// inner points of each edge divided into int(length) pieces when that is 2 or more, a closing
// node at the first vertex with pen flag 0; a position's openings follow, each closed at its own
// first vertex and then at the position's first node, both flag 0). Each tip is the base minus
// the load vector L(x, y) = A x + B y + C of the plane's local coordinates, scaled by the area
// loads' drawing scale; constant: A = B = 0, C the value; else A, B, C through the values at the
// three support points (external numbers). axes 2: the vector in the plane's local axes, else
// global. None for a missing point, a determinant of 0.01 or less, or an area without lines.
Area_Load_Polygon_Node* Build_Area_Load_Polygon(const Model_Area* area, int axes, int constant,
                                                int point1, int point2, int point3,
                                                const double values[9]);
