// Support displacements: the imposed displacements and rotations of supported points per load
// case, one list of records over all load cases; the model-file section STUE_LOADS, the records
// of the calculation inputs (FE calculation, rotational shell, plane frame), the print-list
// table, the selection-list count and the exchange with the two table editors.
// State: the list with its count and the number of selected records. Called by the points, the
// main menu, the model file, the calculation inputs, the system print list and the load editors.
#pragma once

#include <cstdio>

struct Model_Point;
struct Draw_Queue_Node;
struct TreeView;
struct TreeViewItem;
struct Selection_Entry;
struct Pick_Object;

struct Support_Displacement {
    int loadcase_id = 0;         // the load case's identifier, not its number
    int pixel_x = 0, pixel_y = 0; // the point's pixel at the last drawing
    double vr = 0, vs = 0, vt = 0;          // cm, in the node directions r, s, t
    double phi_r = 0, phi_s = 0, phi_t = 0; // per mille (0.001 rad)
    double depth_key = 0;
    Model_Point* point = nullptr;
    Draw_Queue_Node* draw_node = nullptr;
    TreeViewItem* tree_item = nullptr;
    Selection_Entry* selection_entry = nullptr;
    Pick_Object* pick_object = nullptr;
    Support_Displacement* prev = nullptr;
    Support_Displacement* next = nullptr;
};

// ---- Record and list ----
// A record of the current load case, all values zero, appended; out of memory ends the program.
Support_Displacement* New_Support_Displacement(void);
void Delete_Support_Displacement(Support_Displacement* displacement);
void Delete_All_Displacements(void);
// Every support displacement of the point deleted (all load cases).
void Delete_Displacements_Of_Point(Model_Point* point);
// Deletes the support displacements whose load case no longer exists.
void Drop_Orphan_Displacements(void);
// Deletes the records whose six values are all zero.
void Remove_Empty_Displacements(void);
Support_Displacement* Find_Displacement(const Model_Point* point, int loadcase_id);
// The record of the load case and point, made when missing; none when either is missing.
Support_Displacement* Find_Or_New_Displacement(int loadcase_id, Model_Point* point);
// Support displacements of the point over all load cases.
int Count_Displacements_Of_Point(const Model_Point* point);
// Records of the load case.
int Count_Support_Displacements(int loadcase_id);
// All records, and the head of the list.
int Count_All_Displacements(void);
Support_Displacement* First_Support_Displacement(void);
// Number of selected support displacements.
int Count_Selected_Displacements(void);
// The mark flag of every point that carries a record of the load case set.
void Mark_Displaced_Points(int loadcase_id);
// The load case and the six values.
void Copy_Displacement_Values(const Support_Displacement* source, Support_Displacement* target);
// For every selected record: factor x its values added to the record of the point's counterpart
// in the target load case (found or made); points of other load cases' layers are skipped.
void Copy_Selected_Displacements(int source_loadcase, int target_loadcase, double factor);
// The position (from 0) of a displacement in the list, -1 when it is not there; the
// displacement at a position, none outside the list.
int Get_Displacement_Index(const void* displacement);
void* Get_Displacement_By_Index(int index);

// ---- Files ----
// Every writer answers 1, or 0 when the file took not all of it (a full disk).
// STUE_LOADS of the model file (points by running number).
int Write_VLoads(FILE* file);
// STUE_LOADS read and appended; answers the number of records taken. A record that breaks off
// before the count is reached is reported once ("Lesefehler"); the records before it stay. A
// record whose point is not there is skipped.
int Read_VLoads(FILE* file);
// The support-displacement records of one load case in LASTEINGABE (m and rad), then "-1".
int Write_Displacement_Input(FILE* file, int loadcase_id);
// "STUE" of the rotational-shell input.
int Write_Stue_Input(FILE* file);
// The support settlements of the plane-frame input (mm and the rotation as entered).
int Write_Stuetzensenkungen(FILE* file);

// ---- Print ----
// "Auflagerzwangsverformungen in Lastfall %d" with the columns of the problem class; nothing
// when the load case has no record.
void Print_Support_Displacements(FILE* file, int loadcase_id);
// A saved selection list: entries that are no support displacement set to none; with at least
// one, its line into the view area at y (moved down).
void List_Support_Displacements(int view_area, int* y, void** objects, int count);
// Count "%d" places in the list (from 0) read into a new array of the records there (delete[]
// it; an entry for -1, a place beyond the list or a number that cannot be read stays empty);
// none for a count of 0 or less.
void** Read_Displacement_Members(FILE* file, int count);
// " %d" per member: its place in the list, -1 for one no longer in it; a line break after the
// member with index i whenever i > 0 is a multiple of 20, and a final one.
int Write_Displacement_Members(FILE* file, void* const* members, int count);

// ---- Table editors ----
// The table editor of all load pictures: columns of the platform table (load case number, point
// number, vr, vs, vt, phi_r, phi_s, phi_t). The fill appends one row per record. The check takes
// every row (rows of zeros skipped) only when all can be taken: a rejected row is named in a
// message box and the records stay as they were. Answers the number of rejected rows.
void Fill_Displacement_Table(int table, const int columns[8]);
int Check_Support_Displacements(int table, const int columns[8]);
// The same table in the editor of all load pictures, which checks every table before it applies
// any: the check walks the rows without changing anything and answers the first (from 1) whose
// point is unknown or lies in another load case's layer, after its message box, else 0; rows of
// unknown load cases pass (the editor's load-case question has decided on them). The apply then
// replaces the records by the rows, each row of an unknown load case reported and left out.
int Check_Support_Displacement_Table(int table, const int columns[8]);
void Apply_Support_Displacement_Table(int table, const int columns[8]);

// The plane-frame load pictures' table: rows of five numbers (load case number, node number,
// X displacement, Z displacement, rotation about Y) in a table of the view area.
struct Frame_Displacement_Row {
    double loadcase = 1, node = 1, dx = 0, dz = 0, ry = 0;
};
// Creates the table (its number, -1 when no table is free) with a row per record whose vr, vt or
// phi_s is not zero.
int Fill_Frame_Displacement_Table(int view_area, int top, int left, int right);
void Draw_Frame_Displacement_Row(int mode, int view_area, int x, int y, void* row);
// Checks every row first: rows of one node and load case add up; a row whose node or load case
// does not exist is written into the protocol of the view area at y and counted. Only without
// errors the rows replace the records. Answers the number of errors.
int Check_Node_Displacement_Table(int view_area, int* y, int table);

// ---- Plot records of the load pictures ----
// The support displacements of the load case queued for a print graphic, and the maxima of the
// extents raised by their drawing.
// Every record of the load case queued for the plot of the load pictures at its point's view
// depth - 0.5.
void Queue_Plot_Displacements(int loadcase_id);
// The draw-queue callback: the record's symbol (and in the plane frame, while the values are
// shown, its values) into the open picture of the print list.
void Plot_Displacement_Symbol(void* record);
void Write_Displacement_Plot(FILE* file, const Support_Displacement* record);
void Get_Displacement_Plot_Extent(int loadcase_id, double* x_max, double* y_max);
