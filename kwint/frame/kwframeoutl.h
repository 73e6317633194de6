// Outlines of frame beam sections as closed vertex lists (the outer contour and its holes) for
// the section drawing and the system plot: per vertex the point in the section plane (x 0, y to
// the right, z downwards, cm), the unit corner bisector pointing out of the material and a
// turning sign. Computed on demand from the section record; state: none.
// Called by the section drawing of the material sheet, the frame's plot writer and the photo
// view (its member records filled from the outline).
#pragma once

struct Frame_Section;
struct Frame_Member;
struct Photo_Frame_Section;

// Number of contours of the section (0 for the sources without a drawable outline).
int Get_Section_Contour_Count(const Frame_Section* section);
// Number of vertices of contour c.
int Get_Section_Vertex_Count(const Frame_Section* section, int contour);
// Vertex k of contour c at the beam start (end 0) or end (1): 1 when it exists, else 0 with the
// outputs unset. Point and bisector are (x, y, z) with x = 0.
int Get_Section_Vertex(const Frame_Section* section, int contour, int vertex, int end, int* turn,
                       double point[3], double bisector[3]);

// The three tables behind it: rolled profiles by their series letter (turned for bending about
// z), the typified steel shapes and the typified timber and concrete shapes.
int Get_Profile_Vertex(const Frame_Section* section, int contour, int vertex, int* turn,
                       double point[3], double bisector[3]);
int Get_Steel_Shape_Vertex(const Frame_Section* section, int contour, int vertex, int end,
                           int* turn, double point[3], double bisector[3]);
int Get_Timber_Concrete_Shape_Vertex(const Frame_Section* section, int contour, int vertex,
                                     int end, int* turn, double point[3], double bisector[3]);

// The photo view's member (classes/kwphotodata) from the beam's section record: the material
// kind (timber 1, steel and concrete 2, other 0), the section kind of the output category, the
// profile name without trailing blanks and its turn, the outline loops at both ends (corners
// with a turn sharp, the bisectors as their normals). 0 for no record.
int Fill_Photo_Member(const Frame_Section* record, Photo_Frame_Section* section,
                      Frame_Member* member);
