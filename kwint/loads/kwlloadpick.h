// Line loads: picking, selection and the model tree. Five pick kinds, one per component (the
// three forces, the moment, the beam special loads); in the 3D view every component is selected
// on its own, in plane mode the whole load through the entry of the beam-special-load component.
// State: the five kinds, the pending partial redraw of a rubber band, the remembered tree and
// parent. Called by the pick registry, the model tree, the main menu (delete, deselect), the
// sheets ("vereinheitlichen") and the undo.
#pragma once

struct Line_Load;
struct Draw_Queue_Node;
struct TreeView;
struct TreeViewItem;

// The five kinds registered once; the kind of a component (1 .. 5), 0 for others.
void Register_Line_Load_Pick_Kinds(void);
int Line_Load_Pick_Kind(int component);
// The pick event on a component (1 .. 5): 1 when handled, else 0.
int Line_Load_Pick_Callback(Line_Load* load, int event, int x, int y, int component);
// Every displayed line load of the current load case selected.
void Select_All_Line_Loads(void);
// Every line-load entry leaves the selection; what they covered is redrawn.
void Deselect_All_Line_Loads(void);
// The selected components cleared (plane mode: the whole loads), empty records deleted.
void Delete_Selected_Line_Loads(int redraw);
// Whole-load entries turned into entries of the record's present components.
void Split_Whole_Line_Load_Selections(void);
// The records of the line-load entries in selection order, with the entry's component (1 .. 5).
Line_Load* First_Selected_Line_Load(int* component);
Line_Load* Next_Selected_Line_Load(int* component);
// A new array (delete[] it) of the distinct records with a selected component, in selection
// order; none and 0 when nothing is selected.
Line_Load** Get_Selected_Line_Loads(int* count);
// Mode -1 deselects, 0 toggles, 1 selects the members of a selection list.
void Apply_Line_Load_Members(int mode, Line_Load** members, int count);
// Tree items under the parent, one per displayed line load of the current load case.
void Add_Line_Load_Tree_Items(int kind, TreeView* tree, TreeViewItem* parent);
void Rebuild_Line_Load_Tree(void);
// The item text of a record ("... auf Linie %d: " and the values).
void Line_Load_Tree_Text(const Line_Load* load, char* text, int size);
// The selection entries of the selected line and point loads made anew for the view mode: one
// per present component in the 3D view, the whole-load entry in plane mode (the plate classes;
// the frame classes keep theirs); called when plane editing ends. The counts follow.
void Reselect_Line_Loads(void);
// The pending partial redraw of a rubber band: its start entry (none when none is due).
Draw_Queue_Node* Line_Load_Redraw_Start(void);
