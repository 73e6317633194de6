// Beam loads of the plane-frame and rotational-shell classes: per beam and load case one
// Frame_Beam_Loads record with its special loads (self weight, temperature) and its load
// pictures of 13 kinds; every picture owns the pieces (Load_Segment) derived from it and the
// beam length, which the calculation inputs, prints and drawings read. The section
// DUMABEAM_LOADS of the model file.
// State: the global list of records with its count and the selection counters of its two pick
// kinds. Called by the start-up, the editors, the model file's reader and writer and the
// calculation inputs of both classes.
#pragma once

#include <cstdio>

struct Model_Line;
struct Pick_Object;
struct Selection_Entry;
struct Draw_Queue_Node;
struct TreeViewItem;

// One drawn arrow of a load segment: head and tail in model, view and pixel coordinates.
struct Load_Station {
    double head_model[3] = {}, tail_model[3] = {};
    double head_view[3] = {}, tail_view[3] = {};
    int head_pixel[2] = {}, tail_pixel[2] = {};
};

struct Load_Segment {
    int piece_kind = 0;       // 0 distributed, 1 concentrated, 2 tangential
    int station_count = 0;    // drawn stations
    double start_distance = 0; // m from the beam's start
    double start_ordinate = 0;
    double end_distance = 0;   // m from the beam's end
    double end_ordinate = 0;   // the moment of a concentrated piece
    Load_Station* stations = nullptr; // owned array of station_count + 1
    Load_Segment* next = nullptr;
};

struct Load_Picture {
    int kind = 1;        // 1 .. 13
    int direction = 1;   // load type 1 G, 2 S, 3 W
    int mode = 3;        // kinds 5 to 11: derived position 1 a, 2 l, 3 e; kind 13: 1 W, 2 T
    int range_flag = 0;  // positions beyond the beam, or nothing loaded
    double qa = 0;       // start ordinate; P of kind 11; q1 of kind 13
    double qe = 0;       // end ordinate; M of kind 11; q2 of kind 13
    double a = 0;        // m from the start; z1 of kind 13
    double l = 0;        // loaded length, m
    double e = 0;        // m from the end; z2 of kind 13
    Load_Segment* segments = nullptr;
    Load_Picture* prev = nullptr;
    Load_Picture* next = nullptr;
};

struct Frame_Beam_Loads {
    int loadcase = 0;         // identifier in the load model
    int picture_count = 0;
    int self_weight = 0;      // 1 on
    int temperature = 0;      // 1 on
    int height_source = 1;    // 1 the section's height, 2 the height below
    int expansion_source = 1; // 1 the material's coefficient, 2 the coefficient below
    double density = 0;       // kN/m3
    double to = 0, tu = 0;    // K at the top and the bottom side
    double height = 1.0;      // m
    double alpha_t = 1.2;     // 1e-5/K
    double draw_depth = 0;
    Model_Line* beam = nullptr;
    Draw_Queue_Node* picture_node = nullptr;
    Draw_Queue_Node* special_node = nullptr;
    Selection_Entry* group_selection = nullptr;
    Selection_Entry* special_selection = nullptr;
    Pick_Object* group_pick = nullptr;
    Pick_Object* special_pick = nullptr;
    TreeViewItem* picture_item = nullptr;
    TreeViewItem* temperature_item = nullptr;
    TreeViewItem* self_weight_item = nullptr;
    Load_Picture* pictures = nullptr;
    Frame_Beam_Loads* prev = nullptr;
    Frame_Beam_Loads* next = nullptr;
};

// Once per run: the list and both counters emptied, the two pick kinds registered.
void Init_Frame_Beam_Loads(void);
// The pick kinds of load-picture groups and of special loads (0 before the start).
int Beam_Load_Group_Pick_Kind(void);
int Beam_Special_Loads_Pick_Kind(void);
int Count_Selected_Beam_Load_Groups(void);
int Count_Selected_Beam_Special_Loads(void);

Frame_Beam_Loads* First_Frame_Beam_Loads(void);
int Count_Frame_Beam_Loads(void);
// A record with the defaults, load case the current one, appended to the list; its beam is
// given with Set_Frame_Beam_Loads_Key.
Frame_Beam_Loads* New_Frame_Beam_Loads(void);
// The one way to change a record's load case and beam: the lookup finds it under the new pair.
void Set_Frame_Beam_Loads_Key(Frame_Beam_Loads* record, int loadcase, Model_Line* beam);
// The record of the load case and beam, made when there is none; none without either.
Frame_Beam_Loads* Get_Frame_Beam_Loads(int loadcase, Model_Line* beam);
void Free_Frame_Beam_Loads(Frame_Beam_Loads* record);
void Free_All_Frame_Beam_Loads(void);

Load_Picture* Add_Load_Picture(Frame_Beam_Loads* record, int kind);
// The following picture, or the previous one when the last went; none when it was the only one.
Load_Picture* Remove_Load_Picture(Frame_Beam_Loads* record, Load_Picture* picture);
Load_Segment* Add_Load_Segment(Load_Picture* picture);
// Rebuilds the pieces of every picture for the beam length.
void Calc_Load_Segments(Frame_Beam_Loads* record, double length);
// The positions made consistent with the editor's beam length.
void Normalize_Load_Picture(Load_Picture* picture, double length);
int Has_Beam_Special_Loads(const Frame_Beam_Loads* record);
// 1 when some picture of the record has a piece.
int Has_Active_Load_Pictures(const Frame_Beam_Loads* record);

// Appends copies of the source's pictures with the ordinates times the factor (no pieces).
void Add_Scaled_Load_Pictures(const Frame_Beam_Loads* source, Frame_Beam_Loads* target,
                              double factor);
void Add_Scaled_Special_Loads(const Frame_Beam_Loads* source, Frame_Beam_Loads* target,
                              double factor);
// The target's self weight and temperature (flags, sources and values) as the source's; no
// source frees the target.
void Copy_Special_Loads(const Frame_Beam_Loads* source, Frame_Beam_Loads* target);
// The target's pictures replaced by copies of the source's; no source frees the target.
void Copy_Load_Pictures(const Frame_Beam_Loads* source, Frame_Beam_Loads* target);
// Pictures without pieces removed; a record left with nothing freed. None: every record.
void Purge_Frame_Beam_Loads(Frame_Beam_Loads* record);
// The record selected under the pick kind of its pictures (special 0) or of its special loads
// (special 1), and counted; nothing when it is selected already.
void Select_Beam_Loads(Frame_Beam_Loads* record, int special);
// The record deselected under the kind of its pictures (special 0) or of its special loads
// (special 1), and the kind's counter down by one when it was selected.
void Deselect_Beam_Loads_Of(Frame_Beam_Loads* record, int special);
// The selected groups lose their pictures, the selected special loads their flags.
void Delete_Selected_Beam_Loads(int redraw);
void* First_Selected_Of_Kind(int kind);
void* Next_Selected_Of_Kind(int kind);

// The section DUMABEAM_LOADS (1 when written whole).
int Write_DUMA_BeamLoads(FILE* file);
// Reads the section; answers the number of records taken.
int Read_DUMA_BeamLoads(FILE* file);
