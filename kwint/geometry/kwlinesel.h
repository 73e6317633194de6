// The edit-selected entries of lines: hinges, supports, design options, member properties,
// material and mesh density of the selected lines, each from the first selected line.
// Called by the main menu and its frame menu.
#pragma once

// Hinges, slots and line springs of the selected lines.
void Edit_Selected_Lines_Hinges(void);
// Line supports of the selected lines.
void Edit_Support_Of_Selected_Lines(void);
// Design options of the selected lines or members.
void Edit_Design_Options_Of_Selection(void);
struct Beam_Material;
// The design-option editor's mode of a plate-class beam: its beam kind 1 to 4, a free circle
// with an inner diameter at either end (width at start or end) 5.
int Beam_Design_Editor_Mode(const Beam_Material* beam);
// Member properties (classes 3 and 4).
void Edit_Selected_Beams_Properties(void);
// Material and cross-section of the selected members.
void Edit_Material_Of_Selection_Beams(void);
// Mesh density of the selected lines.
void Edit_Generation_Of_Selected_Lines(void);

struct Model_Line;
struct Model_Point;
struct TreeView;
struct TreeViewItem;

// ---- Duplication ----
// Every selected line replaced in the selection by a marked duplicate between the duplicates of
// its points (one duplicate per point, shared by lines meeting there); geometry and arc copied,
// in the frame classes also the class records.
void Duplicate_Selected_Lines(void);

// ---- Modelling marks ----
// The line and its points marked (nothing for a locked line).
void Mark_Line_For_Modelling(Model_Line* line);
void Clear_Line_Modelling_Marks(void);
// Every unmarked line with a marked end point marked.
void Mark_Lines_At_Marked_Points(void);
// The selected lines free of locks (their points too) of the current layer (frame classes:
// every layer) marked with their points, all other lines unmarked; answers their number.
int Mark_Selected_Lines_For_Modelling(void);

// ---- The arcs of the marked lines after their points were transformed ----
// After a mirroring: the arcs with both ends marked bulge to the other side.
void Negate_Marked_Arcs(void);
// The arc plane of an arc with both ends marked transformed alike, of one with one end marked
// turned onto its new chord; an arc whose plane is lost leaves a straight line.
void Scale_Marked_Arcs(double cx, double cy, double cz, double fx, double fy, double fz);
void Rotate_Marked_Arcs(double cx, double cy, double cz, double cos_a, double sin_a,
                        const double frame[3][3]);
void Move_Marked_Arcs(double dx, double dy, double dz);

// ---- Selection and list services ----
void Set_Line_Ext_Number(Model_Line* line, int number);
// The n-th (from 0) line of the selection, none past its end.
Model_Line* Get_Nth_Selected_Line(int n);
// The cached end-point numbers of the lines ending at the point.
void Update_Line_Point_Numbers(Model_Point* point);
// The selected lines of the current layer that no area uses deleted; with refresh the menu
// state and the view follow.
void Delete_Selected_Lines(int refresh);
// A visible line (outside the 3D view only one of the active plane) selected.
void Select_Line(Model_Line* line);
// The lines' tree items under the parent ("%d: %s"; the plane frame's members "Stab %d: %s
// (l=%.2fm)"), checked when selected: the visible lines of the system or the current layer, in
// plane editing of the active plane; the arguments kept for the rebuild.
void Add_Lines_To_Model_Tree(int kind, TreeView* tree, TreeViewItem* parent);
void Rebuild_Line_Tree_Items(void);
