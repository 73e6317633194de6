// Line list services: the filtered walk, accessors, loaded marks and clean-up marks, the
// visibility states, renumbering and sorting (also by location with the renumbering of the
// stored line numbers), the line members of the named selection lists, the line entries of the
// data-state check, the beam-data forwarders and the menu entries on the selected lines.
// State: the cursor of the filtered walk. Called by the frame, the clean-up and check sheets,
// the writers and print lists, and the load and design parts.
#pragma once

#include <vector>

#include <cstdio>

struct Model_Line;
struct Line_Hinges;
struct Frame_Material;
struct Shell_Material;
struct Stab_BemeOps;

// ---- Iteration and accessors ----
// With restart 0 from the head, else after the line answered last: the next line passing every
// set bit of the mask (1 in the active plane, 2 on a position boundary, 4 not in the active
// plane, 8 not on a position boundary); none at the end.
Model_Line* Get_Next_Line_Filtered(int restart, int mask);
// Lines with valid beam data.
int Count_Beams(void);
const char* Get_Line_Name(const Model_Line* line);
int Is_Line_Visible(const Model_Line* line);
int Has_Line_Support(const Model_Line* line);
int Has_Beam_Data(const Model_Line* line);
int Has_Line_Spring(const Model_Line* line);
Line_Hinges* Get_Line_Hinges(const Model_Line* line);
Frame_Material* Get_Line_Frame_Material(const Model_Line* line);
Shell_Material* Get_Line_Shell_Material(const Model_Line* line);
// The line owning the arc record, none for none.
Model_Line* Find_Line_By_Arc(const void* arc);
// Running number of the owning position, 0 without.
int Get_Line_Owner_Number(const Model_Line* line);

// ---- Marks ----
// The loaded mark of the load parts (Clear_Line_Marks: geometry/kwgeomprint).
void Set_Line_Mark(Model_Line* line);
int Get_Line_Mark(const Model_Line* line);
// Mesh role 1 and both end points marked used.
void Mark_Line_And_Points(Model_Line* line);
// Every line adds 1 to the line count of both its end points.
void Count_Line_Point_Uses(void);
// The clean-up's candidates: points by mode, then every line of the system or the current
// layer (in the plane view: of the active plane; mode 1: selected) with its end points.
void Mark_Lines_For_Cleanup(int mode);

// ---- Visibility ----
// Operations of the sheet "Sichtbarkeitsstatus": 1 only the selected lines, 2 the visible ones
// not selected, 3 inverted, 4 all, 5 the previous state, 6 the next one; the points follow,
// the end points of the visible lines are shown and the areas updated. (Apply_Visibility_Step
// of the line list calls it.)
void Apply_Line_Visibility(int operation);

// ---- Numbering and order ----
// Running numbers 1 .. n in list order (before every write).
void Renumber_Lines(void);
// The list by ascending external number.
void Sort_Lines_By_Number(void);
// A list of stored external line numbers told of a renumbering: phase 1 (old, new, 0) turns
// every entry equal to old into -new, the completion call (0, 0, 1) makes every entry positive.
typedef void (*Line_Number_Renumber_Fct)(int old_number, int new_number, int complete);
// Sorts by layer and up to three keys (axis 0..2 the sum of both ends' coordinates, differences
// within 0.005 equal; descending flags), numbers from start by step with every stored line
// number renumbered in two phases, and relinks the list. A step below 1 is refused (answer 0,
// nothing renumbered).
int Renumber_Lines_By_Location(int axis1, int descending1, int axis2, int descending2, int axis3,
                               int descending3, double start, double step);

// ---- Selection ----
// A new array of the selected lines (delete[]); none and count 0 when nothing is selected.
Model_Line** Get_Selected_Lines(int* count);
// The selected lines and both their end points to the system layer.
void Move_Selected_Lines_To_System_Layer(void);

// ---- Named selection lists ----
// count references read by external number (an entry without line is none); none for count
// <= 0. The caller frees the array with delete[].
Model_Line** Read_Selection_List_Lines(FILE* file, int count);
// " %d" per member (0 for one no longer in the list), a line break after the members 20, 40,
// ... (from 0) and after the last. Answers 1, or 0 when the file took not all of it.
int Write_Selection_List_Lines(FILE* file, Model_Line** lines, int count);
// Mode 1 selects, 0 toggles, -1 deselects every member that still exists on the system or the
// current layer (in the plane view in the active plane) and is visible; members that no longer
// exist become none.
void Apply_Selection_List_Lines(int mode, Model_Line** lines, int count);
// The members into the view area from *y on: "%d Linien:" at x 15, then the external numbers
// in ascending order as rows of "%d, " at x 30 no wider than 335 pixels; members that no longer
// exist become none.
void List_Selected_Lines(int view_area, int* y, int colour, Model_Line** lines, int count);
// The rows of such a list: the heading at x 15, the numbers sorted ascending in rows of "%d, "
// at x 30, each row written once it is wider than 335 pixels; *y advanced.
void List_Numbers_In_Rows(int view_area, int* y, int colour, int heading_colour,
                          const char* heading, std::vector<int> numbers);
// Clears the mark of every named selection list.
void Clear_Selection_List_Marks(void);

// ---- Data-state check entries (view area or -1, line position in and out) ----
int Check_Line_Support_Planes(int report_area, int* y);
// Lines whose line spring has nothing on the line's side (no line support, no beam data, no
// other position at the line): each a bold warning with the hint how to model an elastic edge;
// the number of such lines. No status line of its own (it belongs to the line supports').
int Check_Line_Spring_Counterparts(int report_area, int* y);

// The effective slab widths of the T-beams with design options against their webs: the errors
// and notes of each line, then "Bemessungsangaben der St\x84be" with the check sign when none
// is too narrow; answers the number of errors. Plate and folded-plate classes only.
int Check_Beam_Design_Data(int report_area, int* y);
// The data check of the beams of the plate classes (every line with valid beam data), with the
// status row "Materialangaben der Stabtr\x84ger" when all pass; the number of faults.
int Check_Beam_Materials(int report_area, int* y);

// ---- Beam data and class data ----
// The concrete class of the beam material of the member owning the design options, its dry
// density into the double; -1 when no line owns them or the line has no material record.
int Get_Beam_Material_Number(const Stab_BemeOps* options, double* density);
// The beam's l, m, n axes between the two stations (Calc_Beam_Axes of its beam data); nothing
// for a line without beam data.
void Get_Beam_Local_Axes(Model_Line* line, double from, double to, double l[3], double m[3],
                         double n[3]);
// The bare cross-section area of the beam at the station in m2 (haunched: from the section
// there; no flange, no reduction factor); 0 for a line without beam data.
double Get_Beam_Section_Area(Model_Line* line, double station);
// On save: the concrete values of the frame beams' materials.
void Refresh_Beam_Materials(void);
// The object-selection categories of the verifications filled with the members by class.
void Fill_Beam_Selection_Lists(void);
// Whether the lines of the class fill the verifications' object kind (the frame's steel,
// concrete, timber and all members 0, 2, 3, 8; the shell's concrete, steel and all positions 1,
// 5, 7; the beams 2 of the other classes).
int Is_Line_Category(int object_kind);

// ---- Editing data of the selection ----
// The line loads (frame classes: beam line loads) of the selected lines.
// The design options of the line: the frame member's by its material, the shell segment's
// check options, in the plate classes the beam's member options (made when missing). 0 or the
// editor's answer; a plate line that is no beam asks whether its beam data are to be edited
// now: 2 for yes, 0 for no.
int Edit_Line_Design_Options(Model_Line* line);
void Edit_Selected_Line_Loads(void);
// Self-weight and temperature loads of the selected members.
void Edit_Selected_Beam_Loads(void);
// Imperfections of the selected members.
void Edit_Selected_Beam_Imperfections(void);
