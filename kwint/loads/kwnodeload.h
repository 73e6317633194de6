// The node-load table of the plane frame's load pictures: a typed record list (btnkwint2/edtyped)
// of five numbers per row (load case number, node number, Px, Pz, My), filled from the point
// loads and applied back, with the protocol of the rejected rows in the view area.
// State: none (the rows are the list's). Called by the frame's load-picture tables.
#pragma once

struct Node_Load_Row {
    double loadcase = 1, node = 1, px = 0, pz = 0, my = 0;
};

// Registers the list with the owner (28, 40, 412, 21, rows of 40 bytes; new rows 1, 1, 0, 0, 0;
// delete, duplicate, append and numbers; five sortable and fillable columns) and appends a row per
// point load whose Px, Pz or My is not zero, in list order. Answers the list, -1 when no slot is
// free.
int Fill_Node_Load_Table(int owner);
// The row drawer of the list: the five cells as numbers of the view area (phase 1 only).
void Draw_Node_Load_Row(int phase, int view_area, int x, int y, void* row);
// Checks every row first: each row whose node or load case does not exist gets a line of the
// protocol at (15, y) and counts as an error. Only without errors the rows replace Px, Pz and My
// of the point loads (rows of one load case and node add up; the other components stay).
// The summary line follows in bold red with the errors, else in dark green. Answers the errors.
int Apply_Node_Load_Table(int view_area, int* y, int list);
