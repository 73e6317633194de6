// Table rows of the area and point loads for the table editor of load images: each table is
// filled with one row per stored load image (all load cases, list order) and read back by its
// apply operation, which replaces the load images of its kind that the fill lists. Before any
// apply the editor runs the checks of every table: a check answers the 1-based row it rejects
// (after its message box) or 0, and changes nothing, so a rejected row leaves the model as it
// was. The columns come in the order of the editor's tables:
//   self weight: load case, object type, object number, unit weight
//   constant area loads: load case, object type, object number, type letter, values 1 .. 3
//   varying area loads: load case, object type, object number, type letter, points 1 .. 3,
//                       value 1 at points 1 .. 3, value 2 at points 1 .. 3, value 3 at 1 .. 3
//   temperature: load case, object type, object number, t0, dt
//   point loads: load case, point, axis text ("XYZ", "rst"), Px, Py, Pz, Mx, My, Mz
// Rows whose load case does not exist pass the checks (the editor's load-case question has
// decided on them); their apply reports and leaves them out.
#pragma once

void Fill_Self_Weight_Table(int table, const int* columns);
int Check_Self_Weight_Table(int table, const int* columns);
void Apply_Self_Weight_Table(int table, const int* columns);

void Fill_Const_Area_Load_Table(int table, const int* columns);
int Check_Const_Area_Load_Table(int table, const int* columns);
void Apply_Const_Area_Load_Table(int table, const int* columns);

void Fill_Var_Area_Load_Table(int table, const int* columns);
int Check_Var_Area_Load_Table(int table, const int* columns);
void Apply_Var_Area_Load_Table(int table, const int* columns);

void Fill_Temperature_Load_Table(int table, const int* columns);
int Check_Temperature_Load_Table(int table, const int* columns);
void Apply_Temperature_Load_Table(int table, const int* columns);

void Fill_Point_Load_Table(int table, const int* columns);
int Check_Point_Load_Table(int table, const int* columns);
void Apply_Point_Load_Table(int table, const int* columns);
