// Area loads in the view and the model tree: the fourteen symbol pictures (normal and selected
// per content mask 1 .. 7) with their colour tables, the drawn load distribution, the value
// texts, the symbol boxes, picking by click and rubber band with the partial redraw, the
// selection operations and the model-tree items of the current load case.
// State: the resolved colours, the pending partial redraw of a rubber band, the remembered tree
// and parent. Called by the redraws of the view, the pick registry, the model tree, the
// selection lists and the main menu.
#pragma once

struct Area_Load;
struct Draw_Queue_Node;
struct TreeView;
struct TreeViewItem;

// Half width b and half height a of the symbol box of a content mask (0, 0 for others).
void Area_Load_Symbol_Half_Size(int mask, int* b, int* a);
// The colour tables of the fourteen symbol pictures resolved (each once).
void Init_Area_Load_Symbol_Colours(void);
// 3D view: the area loads of the current load case queued (with a non-zero flag).
void Queue_Draw_Area_Loads(int redraw);
// Plane mode: the area loads of the current load case whose area lies in the active plane,
// drawn at once without distribution and registered for picking.
void Draw_Area_Loads_Plane_Mode(void);
// The symbol picture of a content mask (1 .. 7), normal or selected, centred on the pixel.
void Draw_Area_Load_Symbol(int mask, int selected, int x, int y);
// Symbol, distribution and value texts of one record.
void Draw_Area_Load(Area_Load* load);
// The draw-queue callback: skipped when the box lies outside a running partial redraw.
void Draw_Area_Load_Clipped(void* load);
// The symbol box, with the polygon's base and tip pixels when asked: x0, y0, x1, y1.
void Area_Load_Symbol_Box(const Area_Load* load, int with_polygon, int box[4]);
// The record's pick object replaced by one for its current box.
void Register_Area_Load_Pick(Area_Load* load);
// 1 when the pixel hits the symbol or the distribution.
int Hit_Area_Load(const Area_Load* load, int x, int y);
// The callback of the area-load pick kind: 1 when it took the event.
int Area_Load_Pick_Callback(Area_Load* load, int event, int x, int y);
// Every selected area load leaves the selection; the region they covered is redrawn.
void Deselect_All_Area_Loads(void);
// Tree items: kind and parent remembered; with a tree, one item per displayed area load of the
// current load case (old items removed first). No tree: the items are only forgotten.
void Format_Area_Load_Text(int kind, TreeView* tree, TreeViewItem* folder);
// The items removed and made again under the remembered tree and parent.
void Rebuild_Area_Load_Tree(void);
// The item text of a record ("... auf " with the area's short label and the values).
void Area_Load_Tree_Text(const Area_Load* load, char* text, int size);
// The value lines written under a symbol, top to bottom; answers their number (at most 6).
int Area_Load_Value_Lines(const Area_Load* load, char lines[6][48]);
// Every displayed area load of the current load case selected.
void Select_All_Area_Loads(void);
// A new array of the selected records (delete[] it) and their number; none and 0 when none.
Area_Load** Get_Selected_Area_Loads(int* count);
// Mode -1 deselects, 0 toggles, 1 selects the members of a selection list.
void Apply_Area_Load_Members(int mode, Area_Load** members, int count);
// The draw-queue entry a partial redraw after a rubber band starts from (none when none is due).
Draw_Queue_Node* Area_Load_Redraw_Start(void);

// A record about to be deleted: its entry of the current draw queue is not run any more.
void Forget_Area_Load_Drawing(Area_Load* load);
// The polygon's view coordinates and pixels; freed.
void Project_Area_Load_Polygon(Area_Load* load);
void Area_Load_Polygon_To_Pixels(Area_Load* load);
void Free_Area_Load_Polygon(Area_Load* load);
