// Points of the model: the point list with its counters. State: the list and the number of
// selected points. Called by the start-up (once) and the main menu's selection state.
#pragma once

// Once per run: empty list and zero counts, the point pick kind registered.
void Init_Points(void);
// Number of selected points.
int Count_Selected_Points(void);
// Running numbers 1 .. n in list order.
void Renumber_Points(void);

struct TreeView;
struct TreeViewItem;

// Projects every point with the camera and keeps u, v and depth in it.
void Project_All_Points(void);

// Extents of the projected points: all of them (mode 0) or those of the active plane.
void Get_Points_Extent(int mode, double* u_min, double* u_max, double* v_min, double* v_max,
                       double* depth_min, double* depth_max);

// The box of all point coordinates: X, Y and Z minimum and maximum (zero without points).
void Calc_Points_Bounding_Box(double box[6]);

// Points shown or hidden by the depth limits, their pixels, and with 1 their drawing queued.
void Queue_Draw_Points(int queue);

// One tree item per point under the folder (the old ones removed first).
void Fill_Point_Tree_Items(int kind, TreeView* tree, TreeViewItem* folder);

// As Check_Line_Layers, for the points.
int Check_Point_Layers(int report_area, int* line);
