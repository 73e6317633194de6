// Areas of the model: the area record with its boundary chain of lines, the area list with its
// counters, creation and deletion, look-ups, labels, numbering and the boundary edits of the
// line operations. State: the list with its counters and the cursor of the position walk.
// Called by the start-up (once), the main menu, the file sections, the line operations and the
// writers.
#pragma once

struct Model_Line;
struct Model_Plane;
struct Area_Material;
struct Faltwerk_BemeOps;
struct Area_Check_Options;
struct Area_Generation;
struct Line_Group;
struct Area_Item;
struct TreeView;
struct TreeViewItem;
struct Selection_Entry;
struct Pick_Object;

// One entry of a boundary chain: the line, walked from its start point to its end point
// (orientation 0) or backwards (1).
struct Area_Boundary_Node {
    int orientation = 0;
    Model_Line* line = nullptr; // none when a file named no existing line
    Area_Boundary_Node* prev = nullptr;
    Area_Boundary_Node* next = nullptr;
};

// Kinds of areas.
constexpr int Area_Position = 1;
constexpr int Area_Opening = 2;
constexpr int Area_Reinforcement = 3;
constexpr int Area_Load_Area = 4;

constexpr int Area_Name_Length = 32;

struct Model_Area {
    int number = 0;          // running number, 1 .. n in file order after a write
    int ext_number = 0;      // shown to the user; 0 for openings
    int kind = 0;            // Area_Position .. Area_Load_Area
    int in_active_plane = 0; // every boundary line lies in the active plane
    int work_count = 0;      // scratch: polygon vertices or boundary entries
    int load_case = 0;       // 0 system layer, else a load-case identifier
    int item_count = 0;      // grid-line items attached
    int label_x = 0, label_y = 0;
    int clockwise = 0; // the boundary in list order runs clockwise in the plane's axes
    int has_loads = 0;
    int visible = 1;                             // every boundary line is visible
    char name[40] = {};                          // always 32 characters padded with blanks
    double signed_area = 0;                      // m², positive counter-clockwise
    double perimeter = 0;                        // m
    double net_area = 0;                         // m², for a position less its openings
    Area_Boundary_Node* boundary = nullptr;      // first entry
    Area_Boundary_Node* boundary_tail = nullptr; // last entry
    Model_Plane* plane = nullptr;
    Line_Group* group = nullptr;
    Area_Material* material = nullptr;           // positions and reinforcements
    Faltwerk_BemeOps* design_options = nullptr;  // positions
    Area_Check_Options* check_options = nullptr; // positions
    Area_Generation* generation = nullptr;       // positions and reinforcements
    Area_Item* items = nullptr; // first hatch line
    TreeViewItem* tree_item = nullptr;
    Selection_Entry* selection = nullptr;
    Pick_Object* pick = nullptr;
    Model_Area* owner = nullptr; // openings and reinforcements: the position holding them
    Model_Area* copy = nullptr;  // its copy in another load case while loads are copied
    Model_Area* prev = nullptr;
    Model_Area* next = nullptr;
};

// ---- Creation and removal ----
// Once per run: empty list, the area pick kind registered.
void Init_Area_List(void);
// The pick kind of areas.
int Area_Pick_Kind(void);
// A new area of the kind with the sub-records, name and number of its kind, at the head of the
// list, in the current load case and the active plane.
Model_Area* New_Area(int kind);
// Removes the area with everything attached; its boundary lines lose one area use each.
void Delete_Area(Model_Area* area);
void Delete_All_Areas(void);
// A cleared boundary entry.
Area_Boundary_Node* New_Area_Boundary_Node(void);
void Append_Area_Boundary_Line(Model_Area* area, Model_Line* line, int orientation);
void Delete_Areas_Of_Plane(const Model_Plane* plane);

// ---- Look-ups and accessors (a missing area answers 0, an empty text, -1 or none) ----
Model_Area* First_Area(void);
Model_Area* Last_Area(void);
int Count_Areas(void);
int Count_Selected_Areas(void);
Model_Area* Find_Area(int kind, int ext_number);
Model_Area* Find_Area_By_Number(int running);
// n counted from 0 in list order.
Model_Area* Find_Area_Of_Kind_Nth(int kind, int n);
// "%d: %s" of the n-th area of the kind into text; 0 past the end, else 1.
int Format_Area_Label(int n, int kind, char* text, int size);
int Area_Exists(const Model_Area* area);
int Get_Area_Kind(const Model_Area* area);
int Get_Area_Number(const Model_Area* area);
const char* Get_Area_Name(const Model_Area* area);
int Area_Ext_Number(const Model_Area* area);
int Get_Area_Ext_Number(const Model_Area* area);
int Get_Area_Load_Case(const Model_Area* area);
int Is_Area_In_Active_Plane(const Model_Area* area);
Model_Plane* Get_Area_Plane(const Model_Area* area);
void Set_Area_Group(Model_Area* area, Line_Group* group);
void Clear_Area_Group(Model_Area* area);
int Get_Area_Has_Loads(const Model_Area* area);
void Mark_Area_Has_Loads(Model_Area* area);
void Clear_All_Area_Has_Loads(void);
int Is_Area_Visible(const Model_Area* area);
// Every area visible whose boundary lines all are.
void Update_Area_Visibility(void);
// Number of areas of the kind (1 positions, 2 openings, 3 reinforcements, 4 load areas).
int Count_Areas_Of_Kind(int kind);
int Count_Area_Boundary_Lines(const Model_Area* area);
// Largest external number of the kind, 0 when there is none.
int Get_Max_Area_Number(int kind);
// The material number of the position holding the design options, with its two concrete
// values; -1 when no position holds them or its material is not concrete.
int Get_Position_Material_Number(const Faltwerk_BemeOps* options, double* value1, double* value2);
// The concrete class of the material of the position that owns the design-option record, with
// the material's dry density; -1 when no position owns it or its material is not concrete. The
// shell lines of the rotational shell hold no section material here: -1 for them. The owners are
// found through an index of the area list, rebuilt when a record is not in it.
int Get_Position_Concrete_Class(const Faltwerk_BemeOps* options, double* density);
// Takes a record that is being freed out of that index.
void Forget_Position_Record(const Faltwerk_BemeOps* options);
// Counts the areas in the active plane by kind and puts each of them into the active plane;
// answers the total.
int Count_Areas_All_Kinds(int* positions, int* openings, int* reinforcements, int* load_areas);

// ---- Labels (the text lives in one static buffer) ----
const char* Get_Area_Label(const Model_Area* area, int short_form);
const char* Get_Area_Title(const Model_Area* area);
// "Position", "Aussparung", "Verstärkung", "Lastfläche" for kinds 1 .. 4, else empty.
const char* Area_Kind_Word(int kind);

// ---- Order and numbering ----
// Running numbers 1 .. n for the positions in list order.
void Renumber_Positions(void);
// The list by ascending external number (all kinds together).
void Sort_Areas_By_Number(void);
// Deselected and, with more than one area, moved to the tail.
void Move_Area_To_End(Model_Area* area);
// Sorts by kind and the centres along up to three axes (within 0.005 equal) and numbers the
// areas of the kind from start by step; a step below 1 is refused (answer 0, nothing
// renumbered).
int Renumber_Areas_By_Location(int axis1, int descending1, int axis2, int descending2, int axis3,
                               int descending3, double start, double step, int kind);
// Bounding box of the entry and middle points of the boundary lines (global), and its middle.
int Get_Area_Bounding_Box(const Model_Area* area, double box[6]);
void Get_Area_Centre(const Model_Area* area, double centre[3]);

// ---- Boundary queries and edits of the line operations ----
int Area_Contains_Line(const Model_Area* area, const Model_Line* line);
int Is_Fixed_Reinforcement_Line(const Model_Line* line);
Model_Area* First_Position_With_Line(const Model_Line* line);
Model_Area* Next_Position_With_Line(const Model_Line* line);
int Line_Bounds_Two_Line_Area(const Model_Line* line);
void Reverse_Line_In_Areas(const Model_Line* line);
void Replace_Line_In_Areas(Model_Line* old_line, Model_Line* new_line, int flip);
void Remove_Line_From_Areas(const Model_Line* line);
void Insert_Line_Beside_In_Areas(const Model_Line* old_line, Model_Line* new_line);
void Lock_Lines_Of_Plane_Areas(int n);
void Count_Area_Line_Uses(void);
// Point renumbering: the thickness points of the position materials (old becomes -new;
// restore: every reference positive).
void Update_Material_Point_Refs(int old_number, int new_number, int restore);

// ---- Load-case copies: the copy links cleared at the start of a copy action; after a move a
// load area hands its number and name to its copy ----
// The copy of a load area in the load case to (made from copies of its lines), none when a line
// cannot be copied; an identical area of that load case is taken instead of a new one.
Model_Area* Copy_Load_Area_To_Load_Case(Model_Area* area, int from, int to);
// The area a load of the source load case lands on in the target: an area of the structure
// itself, a load area of the source its copy in the target (made once per copy action); none
// for a load area of another load case or one whose copy cannot be made.
Model_Area* Get_Area_Copy_For_Loadcase(Model_Area* area, int source, int target);
void Clear_Area_Copy_Links(void);
// After a move: a load area with a copy that carries no area load any more gives the copy its
// number and name and is deleted; every other area is left alone.
void Take_Over_Moved_Load_Area(Model_Area* area);

// ---- View and frame (filled in by the display parts) ----
// Queues the areas for the redraw pass.
void Queue_Draw_Areas(int mode);
// One tree item per area position under the folder (the old ones removed first).
void Fill_Area_Tree_Items(int kind, TreeView* tree, TreeViewItem* folder);
// The click on an area's tree item: its selection and check box toggled.
void Tree_Area_Action(void* area, int alternative);
// Every area selected.
void Select_All_Areas(void);
// Deletes every area on the layer of a load case that no longer exists; with a report area
// (else -1) the lines of the report go there from *line on. Answers the number deleted.
int Check_Area_Layers(int report_area, int* line);
// The hatch lines of every area of the active plane freed.
void Clear_Area_Mesh_Data(void);
// The mark value on every boundary line of the areas in the active plane.
void Mark_Plane_Area_Lines(int mark);
// The hatch lines of every position of the active plane made anew from its outline and its
// openings, with the spacings and colour of the plane's hatching (a Model_Plane; none: the
// active plane). A spacing of 0 or less draws no lines of that direction.
void Build_Area_Item_List(void* plane);
void Deselect_Plane_Area_Kinds(void);
