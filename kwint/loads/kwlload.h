// Line loads: one record per line and load case (distributed forces and moment, constant or
// linear, in one of four direction systems; the beam special loads), their list, the section
// LINE_LOADS of the model file and the line-load and beam-load records of LASTEINGABE.
// State: the list with its counters, the number of selected line-load components, the cursor of
// Next_Unplaced_Loaded_Line. Called by the start-up (once), the model file, the calculation-input
// writers, the geometry (split, replace, delete of lines) and the positions.
#pragma once

#include <cstdio>

struct Model_Line;
struct Model_Plane;
struct Model_Area;
struct TreeView;
struct TreeViewItem;
struct Draw_Queue_Node;
struct Selection_Entry;
struct Pick_Object;

// Load kinds.
enum { Line_Load_G = 1, Line_Load_S = 2, Line_Load_W = 3, Line_Load_Plane = 4 };

struct Line_Load {
    int kind = Line_Load_G;
    int loadcase = 0;           // the load-case key of the load administration
    int constant = 1;           // 1: the start ordinates hold over the whole line
    int present[5] = {};        // components 1, 2, 3, moment, beam special loads
    int stations = 0;           // drawing intervals of the diagram, 0 when none is built
    int position_mode = 0;      // 0 automatic, -1 on the beam axis, > 0 on the position
    double start[4] = {};       // slots 1, 2, 3 (kN/m) and the moment (kNm/m) at the start
    double end[4] = {};         // the same at the end
    double alpha = 0;           // kind "W": rotation of m and n about l, degrees
    double gamma = 0;           // unit weight, kN/m3
    double depth[5] = {};       // view depth of each component's diagram
    double t0 = 0;              // uniform temperature, K
    double dtm = 0, dtn = 0;    // temperature differences across m and n, K
    double bm = 1.0, hn = 1.0;  // section width across m and depth across n, m
    double* station_points[4] = {}; // owned: points of the diagrams
    Model_Line* line = nullptr;
    Model_Plane* plane = nullptr;   // kind 4: the reference plane
    Model_Area* position = nullptr; // position mode > 0
    TreeViewItem* tree_item = nullptr;
    Draw_Queue_Node* draw_node[5] = {};
    Selection_Entry* selection[5] = {};
    Pick_Object* pick[5] = {};
    Line_Load* prev = nullptr;
    Line_Load* next = nullptr;
};

// ---- The list ----
// Once per run: symbol colours, empty list and counters, the five pick kinds registered.
void Init_Line_Load_Module(void);
// A new record at the end of the list: the current load case, kind "G", constant, all values 0,
// bm = hn = 1.0, automatic; memory exhausted ends the program.
Line_Load* New_Line_Load(void);
// Frees the record with its drawing, tree item, selection entries and pick objects.
void Delete_Line_Load(Line_Load* load);
void Free_Line_Load_Drawing(Line_Load* load);
Line_Load* First_Line_Load(void);
int Count_Line_Loads(void);
// Number of selected line-load entries; the selection operations change it by delta.
int Count_Selected_Line_Loads(void);
void Add_Selected_Line_Load_Entries(int delta);
// The five component flags anew from the values.
void Set_Line_Load_Flags(Line_Load* load);
void Remove_Empty_Line_Loads(void);
// Deletes every line load whose load case no longer exists.
void Remove_Orphan_Line_Loads(void);
void Clear_Line_Loads(void);
void Delete_Line_Loads_Of_Line(Model_Line* line);
// Every line load on the area becomes an automatic one.
void Clear_Line_Load_Positions(Model_Area* area);
Line_Load* Find_Line_Load(Model_Line* line, int loadcase);
Line_Load* Find_Line_Load_By_Loadcase(int loadcase, Model_Line* line);
// Number of line loads (all load cases) on the line; frame classes: its beam loads.
int Count_Line_Loads_On_Line(const Model_Line* line);
inline int Count_Line_Loads_Of_Line(const Model_Line* line) {
    return Count_Line_Loads_On_Line(line);
}
int Count_Line_Loads_Of_Loadcase(int loadcase);
int Line_Has_Line_Loads(const Model_Line* line);
// The largest absolute ordinate of the load case's records, 0 when none.
double Max_Line_Load_Value(int loadcase);
// Loads that the last Write_Line_Load_Input or Write_Beam_Element_Loads could not apply.
int Unapplied_Line_Loads(void);
// Records of LINE_LOADS the last Read_LLoads dropped because their line does not exist.
int Dropped_Line_Loads(void);

// ---- Geometry changes ----
// A line load of the load-case layer on the line with the values {qa, ma, qe, me} (qZ and the
// moment at start and end), when any of them exceeds 0.001 in magnitude.
void Add_Line_Load_From_Values(Model_Line* line, int layer, const double values[4]);
// After a line was split into the old (first) and the new (second) part: each load of the old
// line gets a copy on the new part; a varying one the value at the split point as the old end
// and the new start.
void Split_Line_Loads(Model_Line* old_line, Model_Line* new_line);
// The loads of the old line moved to the new one; reversed: turned over.
void Replace_Line_Of_Line_Loads(Model_Line* old_line, Model_Line* new_line, int reversed);
// Marks every loaded line and its end points for the automatic clean-up.
void Mark_Loaded_Lines(void);
// Loads on beams that lie in no position go onto the beam axis.
void Assign_Beam_Axis_Line_Loads(void);
// With 0 from the head, else after the last answer: the next line of a load (mode >= 0) that
// lies in no position; none at the end.
Model_Line* Next_Unplaced_Loaded_Line(int continue_flag);

// ---- Files ----
int Write_LLoads(FILE* file);
// 0 when the section is missing.
int Read_LLoads(FILE* file);
// The line-load records of one load case (by its key) in LASTEINGABE, ended by "-1 /".
void Write_Line_Load_Input(FILE* file, int key);
// The beam load records of one load case (self weight, temperatures, loads on the beam axis).
void Write_Beam_Element_Loads(FILE* file, int key);

// ---- View, tree and selection ----
// Queues the line loads of the current load case for the redraw pass.
void Queue_Draw_Line_Loads(int mode);
// One tree item per line load of the current load case (old ones removed first).
void Print_Line_Load_Labels(int kind, TreeView* tree, TreeViewItem* folder);
// The click on a line load's item: selection toggled; alternative: its own editing.
void Edit_Line_Load_Image(void* load, int alternative);
// Every line load of the current load case selected.
void Select_All_Line_Loads(void);
// The data-state check of the line loads: one line per finding into the view area (negative:
// silently) from *y on, *y advanced; answers the findings.
int Check_Line_Loads(int view_area, int* y);
