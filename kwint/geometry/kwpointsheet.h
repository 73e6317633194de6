// Point sheets and commands: the numeric and the manual creation of points, the sheet of a
// point's number, name and coordinates, the supports of all selected points at once, and the
// point side of the frame class's node table.
// State: the remembered places of the sheets. Called by the main menu, its frame menu, the
// palettes and the frame class's system table.
#pragma once

struct Model_Point;

// The sheet "Neue Punkte erzeugen".
void Create_Points_Numerically(void);
// Points by mouse clicks, only in plane mode.
void Create_Points_Manually(void);
// The support of the first selected point, given to all selected points.
void Edit_Support_Of_Selected_Points(void);
// The mesh density of the selected points.
void Edit_Generation_Of_Selected_Points(void);
// The point loads of the selected points (while load images are edited).
void Edit_Selected_Point_Loads(void);
// The support displacements of the selected points.
void Edit_Selected_Points_Displacements(void);

// One row of the numeric creation: the number, the two or three coordinates (plane mode: x, y
// in the active plane) and the name.
struct New_Point_Row {
    double number = 0;
    double c[3] = {0, 0, 0};
    const char* name = "";
};
// The points of the rows made, in order; the last row ends the list when its number is 0.
// Answers the number of points made.
int Create_Points_From_Rows(const New_Point_Row* rows, int count);

// The frame class's node table: one row per point in list order.
struct Frame_Node_Row {
    int id = 0;        // > 0: the id-th point of the list; <= 0: a new point
    double number = 0; // external number
    double X = 0, Z = 0;
    char name[21] = {};
    double disp_r = 0, disp_t = 0, rot_s = 0;
};
int Fill_Frame_Node_Table(Frame_Node_Row* rows, int capacity);
// The rows taken back (the last row ends the list when its number is 0); answers the rows taken.
int Take_Frame_Node_Table(const Frame_Node_Row* rows, int count);
// Deletes every point neither taken from the table nor held by a member or a line.
void Delete_Points_Not_In_Table(void);
