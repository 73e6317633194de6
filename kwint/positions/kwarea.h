// Areas of the model: the area list. State: the list with its counters.
// Called by the start-up (once).
#pragma once

// Once per run: empty list, the area pick kind registered.
void Init_Area_List(void);
// Number of areas of the kind (1 positions, 2 openings, 3 reinforcements, 4 load areas).
int Count_Areas_Of_Kind(int kind);
// The list by ascending external number (all kinds together).
void Sort_Areas_By_Number(void);
// Running numbers 1 .. n for the positions in list order.
void Renumber_Positions(void);

struct TreeView;
struct TreeViewItem;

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
// The area data of the plane view made anew.
void Clear_Area_Mesh_Data(void);
// The mark value on every boundary line of the areas in the active plane.
void Mark_Plane_Area_Lines(int mark);
// The auxiliary drawing items of the area (none: of every area) made anew, and the selected
// openings, reinforcements and load areas deselected, when plane editing ends.
void Build_Area_Item_List(void* area);
void Deselect_Plane_Area_Kinds(void);
// Point renumbering: the thickness points of the position materials (old becomes -new;
// restore: every reference positive).
void Update_Material_Point_Refs(int old_number, int new_number, int restore);
