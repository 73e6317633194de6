// Imperfections of the plane frame: per imperfection layer of the load model and beam one
// Beam_Imperfection (sway phi0 and offset wc, bow w0), their shape over the beam, the section
// DUMA_IMPERFEKTS of the model file, the block IMPERFEKTIONEN of the calculation input and the
// imperfection members of named selection lists.
// State: the global list with its count and the number of selected records. Called by the
// start-up, the model file's reader and writer, the line operations, the frame calculation
// input and the selection lists.
#pragma once

#include <cstdio>

struct Model_Line;
struct Pick_Object;
struct Selection_Entry;
struct Draw_Queue_Node;

// One point of the drawn shape.
struct Imperfection_Point {
    double X = 0, Y = 0, Z = 0;
    double x = 0, y = 0, depth = 0;
    int px = 0, py = 0;
};

struct Beam_Imperfection {
    int key = 0;         // imperfection identifier with bit 24 set
    int description = 1; // the sheet shows 1 wc, w0, phi0; 2 the ordinates at start, middle, end
    double w0 = 0;       // bow at the middle, mm
    double phi0 = 0;     // sway about the middle, %
    double wc = 0;       // constant offset, mm
    double depth = 0;    // drawing depth of the beam's middle
    Model_Line* beam = nullptr;
    Draw_Queue_Node* draw_item = nullptr;
    Selection_Entry* selection = nullptr;
    Pick_Object* pick = nullptr;
    Imperfection_Point* points = nullptr; // 13 when drawn
    Beam_Imperfection* prev = nullptr;
    Beam_Imperfection* next = nullptr;
};

// The shape over a beam of length l (m): ordinates in mm at the start, the middle and the end,
// and the parabola through them at the station s.
struct Imperfection_Shape {
    double wA = 0, wM = 0, wE = 0, b = 0, c = 0;
};
Imperfection_Shape Get_Imperfection_Shape(double wc, double w0, double phi0, double length);
double Imperfection_Ordinate(const Imperfection_Shape& shape, double station);
// wc, w0 and phi0 back from the three ordinates.
void Imperfection_From_Ordinates(double wA, double wM, double wE, double length, double* wc,
                                 double* w0, double* phi0);

// Once per run: the list emptied, the pick kind registered.
void Init_Imperfection_List(void);
int Imperfection_Pick_Kind(void);
int Count_Selected_Imperfections(void);
// The record selected (on) or deselected, the selected count kept.
void Set_Imperfection_Selected(Beam_Imperfection* record, int on);
Beam_Imperfection* First_Imperfection(void);
int Count_Imperfections(void);
// A record at the end of the list, key the current load case; its beam is given with
// Set_Imperfection_Key.
Beam_Imperfection* New_Imperfection(void);
// The one way to change a record's key and beam: the lookup finds it under the new pair.
void Set_Imperfection_Key(Beam_Imperfection* record, int key, Model_Line* beam);
// The record of the key and beam, made when there is none; none without either.
Beam_Imperfection* Find_Or_Create_Imperfection(int key, Model_Line* beam);
void Delete_Imperfection(Beam_Imperfection* record);
int Is_Empty_Imperfection(const Beam_Imperfection* record);
// The record when empty; none: every empty record.
void Remove_Empty_Imperfections(Beam_Imperfection* record);
void Copy_Imperfection_Values(const Beam_Imperfection* source, Beam_Imperfection* target);
void Clear_Imperfections(void);
void Delete_Beam_Imperfections(Model_Line* beam);
// Records whose imperfection is gone from the load model deleted.
void Purge_Orphan_Imperfections(void);
// The beam was split into itself (length a) and the new beam continuing it (length b).
void Split_Beam_Imperfections(Model_Line* beam, Model_Line* new_beam);
void Reverse_Beam_Imperfections(Model_Line* beam);
void Replace_Beam_In_Imperfections(Model_Line* beam, Model_Line* other, int reversed);
void Copy_Selected_Imperfections(int target_key, int move, double factor);

// The section DUMA_IMPERFEKTS (1 when written whole); the reader answers the records taken.
int Write_Imperfekts(FILE* file);
int Read_Imperfekts(FILE* file);
// The block IMPERFEKTIONEN of the frame calculation input (1 when written whole).
int Write_Imperfections_Input(FILE* file);

// Selection-list members: positions in the list (-1 gone or empty), 20 to a line.
int Write_Imperfection_Members(FILE* file, Beam_Imperfection* const* members, int count);
// An array (delete[]) of count members read, none for a count of 0 or less.
Beam_Imperfection** Read_Imperfection_Members(FILE* file, int count);
// While line loads are shown and load images selectable: mode 1 selects, 0 toggles, -1
// deselects each member of the current layer on a visible beam (in plane mode: in the active
// plane); members gone or empty are set to none.
void Select_Imperfection_Members(int mode, Beam_Imperfection** members, int count);
// The selected records without repeats (delete[]) and their number; none and 0 without any.
Beam_Imperfection** Collect_Selected_Imperfections(int* count);
// Members gone or empty set to none; with at least one left, the line "%d Imperfektionen in
// I-Folie %d" into the view area at y, and y moved down.
void List_Imperfections(int view_area, int* y, Beam_Imperfection** members, int count);
