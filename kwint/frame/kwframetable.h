// The system table of the plane-frame and rotational-shell classes: the nodes (coordinates,
// names, supports) and the beams or positions (end nodes, names, member data) edited as two
// tables and taken back into the points and lines in one undoable step.
// State: the chosen tab of each table and the sheet's place for the run. Called by the global
// options sheet in problem classes 3 and 4.
#pragma once

// A row of the node table as the sheet holds it: the identifier (the k-th point of the list the
// row came from, 0 a new row), number, X, Z, the supports in X, Z and about Y and the name.
struct Node_Table_Row {
    double id = 0;
    double number = 0;
    double X = 0, Z = 0;
    double cfx = 0, cfz = 0, cmy = 0;
    char name[24] = {};
};
// A row of the beam (class 3) or position (class 4) table: identifier as above, number, start
// and end node numbers, the member columns (class 3: Aa, Ae, Cb, bu; class 4: tA, tE) and the
// name.
struct Beam_Table_Row {
    double id = 0;
    double number = 0;
    double start = 0, end = 0;
    double member[4] = {0, 0, 0, 0};
    char name[24] = {};
};

// The sheet "tabellarische Bearbeitung".
void Edit_Frame_System_Table(void);

// The rows of both tables from the model: the points in list order (they get the running
// numbers 1..n), then the lines in list order. Answers the number of node rows.
int Fill_Frame_System_Rows(Node_Table_Row* nodes, int node_capacity, Beam_Table_Row* beams,
                           int beam_capacity, int* beam_count);
// The row a table append starts with: no number or nodes, the member data of a beam (position)
// of the current class made now.
Beam_Table_Row New_Beam_Table_Row(void);
// The rows taken back as the sheet's OK does: nodes, beams (unlinked rows reported), points
// neither listed nor held deleted, connections recounted. A row whose identifier another row
// before it has already named is a copy: a new object (a beam copy with the member data of the
// first row's line). Answers the number of beam rows that could not be linked.
int Take_Frame_System_Rows(const Node_Table_Row* nodes, int node_count, const Beam_Table_Row* beams,
                           int beam_count);
// The tabs chosen for the run, from 0 (the last one, "X", shows no further column).
int Frame_Node_Table_Tab(void);
int Frame_Beam_Table_Tab(void);
// The tabs and the sheet's place as at the start of the run.
void Reset_Frame_System_Table(void);
