// Lines of the model: the line list with its counters and selection. State: the list and the
// number of selected lines. Called by the start-up (once) and the main menu.
#pragma once

// Once per run: empty list and zero counters, the line pick kind registered.
void Init_Line_List(void);
// Number of selected lines.
int Count_Selected_Lines(void);
// External number of the first selected line, 0 for none.
int Get_First_Selected_Line_Number(void);
// Every selected line leaves the selection; the menu state follows.
void Deselect_All_Lines(void);

struct TreeView;
struct TreeViewItem;

// Widens the extents by the projected points of every arc line.
void Widen_Extent_By_Arcs(double* u_min, double* u_max, double* v_min, double* v_max,
                          double* depth_min, double* depth_max);

// The derived data of every line (end points, arcs).
void Update_All_Lines(void);

// Projects every line; lines outside the depth limits are left out of the drawing.
void Project_All_Lines(double far_limit, double near_limit);

// Queues every line for the redraw pass.
void Queue_Draw_Line_Objects(int mode);

// Draws every line at once; mode 3 in exclusive-or (previews).
void Draw_All_Lines(int mode);

// One tree item per line under the folder (the old ones removed first).
void Print_Beam_Label(int kind, TreeView* tree, TreeViewItem* folder);

// The click on a line's tree item: its selection and check box toggled.
void Toggle_Line_Selection(void* line, int alternative);

// Every line selected, the folder's check box and the view following.
void Select_All_Lines(void);

// Picking of lines on or off.
void Enable_Line_Picking(int on);

// Every line on the layer of a load case that no longer exists moves to the system layer when
// other objects still use it, else it goes; with a report area (else -1) its lines from *line
// on. Answers the number handled.
int Check_Line_Layers(int report_area, int* line);
struct Model_Point;
// The two lines ending at the point merged into one; 0 when they cannot be (different layers,
// not collinear, different properties).
int Merge_Lines_At_Point(Model_Point* point);
// The cached end-point numbers of the lines anew from their points.
void Update_Line_Point_Numbers(void);
// A step of the visibility states (codes of the sheet "Sichtbarkeitsstatus", 1 .. 6) on every
// line and point (Next_Visibility_Word of app/kwdisplay), then the end points of the visible
// lines and the areas updated.
void Apply_Visibility_Step(int code);
