// Control points of the plane-frame class: their list. State: the list and whether control
// points are on. Called by the start-up (once).
#pragma once

// At start-up, once the problem class is known: control points on for the plane-frame class,
// off otherwise; with them on, the flags' pick kind is registered (once).
void Init_Control_Points(void);

// 1 while control points are on (the plane-frame class).
int Control_Points_On(void);
// Queues the flags of the valid, visible control points in the redraw pass; with mode 1 each
// gets its pick box (x, y - 22)-(x + 18, y - 10) anew, the others lose theirs
// (modelling/kwctrledit).
void Draw_Control_Points(int mode);

// Point renumbering: the nodes of the control points (old becomes -new; finish: positive).
void Renumber_Control_Point_Nodes(int old_number, int new_number, int finish);
// Line renumbering: the lines of the beam and line-support control points (old becomes -new;
// finish: positive).
void Renumber_Control_Point_Lines(int old_number, int new_number, int finish);
// Position renumbering: the positions of the control points in positions.
void Renumber_Control_Point_Areas(int old_number, int new_number, int finish);
// The line was reversed: the direction flag of every control point of line type on the line of
// that external number toggles.
void Reverse_Control_Points_On_Line(int line_number);

#include <cstdio>

struct Selection_Entry;

// One control point: kind 1 "Lagerknoten" (a point), 2 "Punkt auf Stab" (a beam), 3
// "Lagerpunkt auf Linie", 4 "Punkt in Position"; number the external number of its object;
// from_end 1 when s is measured from the line's end node; code 0/1 export and detail; the
// output scope's mode (0 maximal, 1 standard, 2 own mask).
struct Control_Point {
    int kind = 0;
    int number = 1;
    int from_end = 0;
    int symbol = 0;
    int export_forces = 1;
    int detail = 1;
    int scope_mode = 1;
    int scope_mask = 0;
    int screen_x = 0, screen_y = 0;
    int valid = 0;
    int visible = 0;
    double s = 0, x = 0, y = 0;
    double view_x = 0, view_y = 0, depth = 0;
    char* text = nullptr;
    int pick_count = 0;
    void* pick = nullptr;                // its pick box (Pick_Object)
    Selection_Entry* selection = nullptr; // never selected; the pick kinds need the link
    Control_Point* next = nullptr;
};

// The pick kind of the flags (0 before control points were switched on).
int Control_Point_Pick_Kind(void);
// The packed standard output scope of a kind: the node record for nodes and points in
// positions (kinds 1, 4), the beam record for the others.
int Control_Point_Standard_Mask(int kind);

// A new record at the tail: number 1, symbol 0 for a beam point else 2, export and detail on,
// the standard scope.
Control_Point* New_Control_Point(int kind);
void Delete_Control_Point(Control_Point* point);
void Delete_All_Control_Points(void);
Control_Point* First_Control_Point(void);
namespace kwint {
// The number of records in the list (the design library counts its check type's control
// points under the same name).
int Count_Control_Points(void);
} // namespace kwint

// A record made from a detail point: export off, detail on, symbol 0 for a beam point else 2.
Control_Point* Add_Converted_Control_Point(int kind, int number, int from_end, int scope_mode,
                                           int scope_mask, double s);
// A model file without CONTROLPOINTS: its point detail points become node control points, its
// beam detail points beam control points at the same place (one measured along its chain from
// the end of its line that comes first along the chain); the other detail points are dropped.
// Answers the number of control points made.
int Convert_Detail_Points_To_Control_Points(FILE* file);

// The model-file section CONTROLPOINTS; both do nothing unless control points are on. The
// reader replaces the list (converting the detail points of a file without the section);
// answers the number of records read or converted.
int Write_Control_Points(FILE* file);
int Read_Control_Points(FILE* file);
// The blocks KONTROLLPUNKTE and CONTROLPOINTS of the plane-frame input: the valid nodes and
// beam points (kinds 1 and 2); 1, or 0 when the file took not all of it.
int Write_Control_Points_Input(FILE* file);
// The data-state check: a node or beam that does not exist, a beam distance below 0 or beyond
// the beam's length (+ 1 cm), each with its advice, into the view area from *y on (no area: only
// counted); the check sign when there is none. Answers the number of findings.
int Check_Control_Points(int view_area, int* y);
// " 18" and the 18 switches of an output scope.
int Write_Output_Scope_Counted(FILE* file, const int scope[18]);
