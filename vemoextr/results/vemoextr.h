// The result engine's plug-in record of the running check type, its process-wide run state with
// the window of points that forms the current chunk, the point table of the check type's system
// file (sys1.xtr to sys6.xtr) and the accessors of the points and nodes of the window.
// State: the plug-in record, the run state and the point table (main thread only).
#pragma once

#include <cstdint>
#include <cstdio>

struct Extr_Result;
struct Nachweis;
struct Nachweisset;
struct Lastmodell;
struct Envelope_Block;
struct Extr_Source_Table;
struct Source_Cell;
struct Value_Item;

// A check type's reader of the check parameters of a point: points the three outputs at its
// buffers (integer words, single-precision reals, name); 1 on success.
typedef int (*Nwp_Read_Fct)(int point, int32_t** header, float** reals, char** name);

typedef int (*Chunk_Hook)(Extr_Result* result);
typedef int (*Position_Text_Hook)(char* text, int kind, int point, int detail_id,
                                  int point_number, const float* values);
typedef void (*Index_Hook)(int index);
typedef int (*Flags_Hook)(int point);
typedef int (*Accept_Hook)(Nachweis* v, int user_data);
typedef const char* (*Name_Hook)(int a, int b, void* object);
typedef void (*Block_Hook)(int point, void* result, Nachweis* v, int a, int b);
typedef void (*Summary_Hook)(int point, void* result, Nachweis* v, int b, int c, int point_flags,
                             int step1, const double* min1, const double* max1, int step2,
                             const double* min2, const double* max2, Extr_Source_Table* s);
typedef void (*Summary_All_Hook)(int point, int result_flags, const double* row,
                                 Extr_Source_Table* s);
typedef void (*Heading_Hook)(int point, Envelope_Block* e, Nachweis* v, Extr_Source_Table* s);
typedef void (*Control_Heading_Hook)(int point, Envelope_Block* e, Nachweis* v,
                                     Extr_Source_Table* s, int a, int b);
typedef void (*Group_Value_Hook)(int node, int component, int side, const double* values,
                                 void* object, Source_Cell* c);
typedef void (*Collective_Value_Hook)(int node, const double* values, void* object,
                                      Source_Cell* c);
typedef void (*Viewer_Items_Hook)(int object_kind, int object_number, int* count,
                                  Value_Item** items);
typedef int (*Viewer_Kind_Hook)(int object_kind, void* object);
typedef int (*Viewer_Key_Hook)(void* object);
typedef int (*Viewer_Header_Hook)(void* object, int kind, int* a, int* b, char** text);
typedef int (*Viewer_Skip_Hook)(void* object, int kind, int zero);
typedef int (*Point_Message_Hook)(int point_number, const float* values, int flags, void* object,
                                  const char* text, int c);

// Plug-in record of the running check type. An empty slot means the engine's default.
struct Extr_Hook_Table {
    int Result_Width = 0;
    int Point_Value_Count = 0;
    int Detail_Coord_Count = 0;
    int Node_Value_Count = 0;
    int Node_Coord_Print = 0;
    Chunk_Hook Begin_Chunk = nullptr;
    Chunk_Hook End_Chunk = nullptr;
    Position_Text_Hook Point_Position_Text = nullptr;
    Position_Text_Hook Node_Position_Text = nullptr;
    Index_Hook Write_Point_Detail = nullptr;
    Index_Hook After_Point_Loadcases = nullptr;
    Index_Hook Write_Node_Detail = nullptr;
    Index_Hook After_Node_Loadcases = nullptr;
    Index_Hook Combine_Point = nullptr;
    Index_Hook After_Point_Combination = nullptr;
    Index_Hook Write_Point_Combination = nullptr;
    Index_Hook After_Node_Combination = nullptr;
    Index_Hook Write_Node_Combination = nullptr;
    Accept_Hook Accept_Nachweis = nullptr;
    Flags_Hook Point_Flags = nullptr;
    Flags_Hook Control_Point_Flags = nullptr;
    Name_Hook Extremierung_Name = nullptr;
    Name_Hook Control_Extremierung_Name = nullptr;
    Block_Hook Nachweis_Block = nullptr;
    Block_Hook Control_Nachweis_Block = nullptr;
    Block_Hook Combination_Prefix = nullptr;
    Block_Hook Combination_Table = nullptr;
    Block_Hook Control_Combination_Prefix = nullptr;
    Block_Hook Control_Combination_Table = nullptr;
    Summary_Hook Summary = nullptr;
    Summary_Hook Control_Summary = nullptr;
    Summary_All_Hook Summary_All = nullptr;
    Summary_All_Hook Control_Summary_All = nullptr;
    Heading_Hook Extremierung_Heading = nullptr;
    Control_Heading_Hook Control_Extremierung_Heading = nullptr;
    Block_Hook Node_Nachweis_Block = nullptr;
    Block_Hook Control_Node_Nachweis_Block = nullptr;
    Heading_Hook Node_Extremierung_Heading = nullptr;
    Heading_Hook Control_Node_Extremierung_Heading = nullptr;
    Group_Value_Hook Node_Group_Value = nullptr;
    Group_Value_Hook Node_Group_Value_2 = nullptr;
    Group_Value_Hook Control_Node_Group_Value = nullptr;
    Group_Value_Hook Control_Node_Group_Value_2 = nullptr;
    Collective_Value_Hook Node_Collective_Value = nullptr;
    Collective_Value_Hook Control_Node_Collective_Value = nullptr;
    Viewer_Items_Hook Viewer_Point_Items = nullptr;
    Viewer_Items_Hook Viewer_Node_Items = nullptr;
    Viewer_Kind_Hook Viewer_Layer_Kind = nullptr;
    Viewer_Key_Hook Viewer_Collective_Key = nullptr;
    Viewer_Header_Hook Viewer_Header = nullptr;
    Viewer_Skip_Hook Viewer_Skip = nullptr;
    Point_Message_Hook Report_Point_Message = nullptr;
    Nwp_Read_Fct Read_Point_Parameters = nullptr;
};

// The one plug-in record of the process.
Extr_Hook_Table& Hook_Table(void);
// Empties every function slot except Summary_All and Control_Summary_All.
void Clear_Hook_Table(void);
// What a check type's run keeps of the record: Begin_Chunk and End_Chunk, restored after it.
struct Chunk_Hooks_Saved {
    Chunk_Hook begin, end;
};
Chunk_Hooks_Saved Save_Chunk_Hooks(void);
void Restore_Chunk_Hooks(Chunk_Hooks_Saved saved);

// Calls the check type's Read_Point_Parameters with the arguments unchanged; 0 when the slot is
// empty (the outputs are then left as they were).
int Call_Nwp_Read_Hook(int point, int32_t** header, float** reals, char** name);

// One sorted run list: ids ascending, each with its ordinal.
struct Engine_Block_Index {
    int* ids = nullptr;
    int* sequence = nullptr;
    int count = 0;
};

struct Control_Block_Entry {
    int id, verification, kind;
};

// Process-wide run state of the engine.
struct Engine_Run_State {
    Nachweisset* nachweisset = nullptr;
    Lastmodell* lastmodell = nullptr;
    int detail_flags = 0;
    int control_flags = 0;
    int detail_active = 0;
    int control_active = 0;
    Engine_Block_Index detail_points, detail_nodes, control_points, control_nodes;
    int record_sources = 0;
    // The final files of the run are appended to those of an earlier check type of the run.
    int layer_append = 0;
    // Record of the control blocks written.
    int control_blocks_enabled = 0;
    Control_Block_Entry* control_blocks = nullptr;
    int control_block_count = 0;
    int control_block_capacity = 0;
};

Engine_Run_State& Engine_State(void);
// Sets the detail flags of the run (also the rules of NWDP.TMP).
void Set_Engine_Detail_Flags(int flags);

void Set_Engine_Window(int first, int count);
void Set_Node_Window(int first, int count);
int Global_Point_Index(int point);
int Global_Node_Index(int node);

void Set_Control_Block_Recording(int flags);
int Reserve_Control_Block_Recording(int n);
int Record_Control_Block(int id, int verification, int kind, int unique);

// --- point table of the check type ---
struct Point_Part {
    int count = 0;                  // P (points) or D (nodes)
    int* stored = nullptr;          // stored number, signed
    int* number_index = nullptr;    // position in the sorted numbers, -1 absent
    int* detail_id = nullptr;
    int* control_id = nullptr;
    float* values = nullptr;        // value_count floats per entry
    int value_count = 0;
    unsigned char** extra = nullptr;
    int* extra_size = nullptr;
    int number_capacity = 0;
    int number_count = 0;
    int* numbers = nullptr;         // sorted ascending
    int* ordinals = nullptr;        // ordinal of first appearance per sorted number
    int detail_entries = 0;
    int control_entries = 0;
    int first = 0;                  // window
    int window_count = 0;
};

struct Verification_Point_Table {
    Point_Part points;
    Point_Part nodes;
    long generation = 0;  // counts the loads and releases, for the indexes built on the table
};

Verification_Point_Table& Point_Table(void);

// Reads the check type's system file into the point table with Point_Value_Count and
// Node_Value_Count of the plug-in record; 1 on success, 0 on a short read or a failed allocation
// (what was read stays until Free_System_Data).
int Read_System_Data(FILE* file);
// The bytes the point tables of a system file may take (-1: no limit; the design module sets
// its memory budget): a file whose counts claim more is refused before anything is allocated.
void Set_Engine_Memory_Budget(int64_t bytes);

struct System_Data_Descriptor {
    int number_capacity, point_count, point_value_count, detail_coord_count;
    int point_detail_entries, point_control_entries;
    int node_number_capacity, node_count, node_value_count, node_coord_print;
    int node_detail_entries, node_control_entries;
    int (*point)(int index, int* number, int* flags, float* values, void* user);
    int (*point_detail)(int entry, int* id, int* row, void* user);
    int (*point_control)(int entry, int* id, int* row, void* user);
    int (*node)(int index, int* number, int* flags, float* values, void* user);
    int (*node_detail)(int entry, int* id, int* row, void* user);
    int (*node_control)(int entry, int* id, int* row, void* user);
    void* user;
};
int Build_System_Data(const System_Data_Descriptor* d);
void Free_System_Data(void);

// --- accessors by window position ---
int Get_Point_Result_Row(int position, int* number, const float** coordinates);
int Get_Node_Result_Row(int position, int* number, const float** coordinates);
int Get_Point_Number(int position);
int Get_Node_Number(int position);
int Get_Control_Point_Number(int position);
int Get_Control_Node_Number(int position);
int Get_Detail_Point_Ordinal(int position);
int Get_Detail_Node_Ordinal(int position);
int Get_Control_Point_Ordinal(int position);
int Get_Control_Node_Ordinal(int position);
const float* Get_Point_Coordinates(int position);
const float* Get_Node_Coordinates(int position);
const unsigned char* Get_Point_Data(int position);
const unsigned char* Get_Node_Data(int position);
int Get_Chunk_Point_Count(void);

// --- load cases of the print ---
struct Lastfall;
// The load case of the number in the run's load model (the engine's, else the current one);
// none when the model does not hold it.
Lastfall* Find_Print_Loadcase(int load_case);
// The number of the action the load case belongs to as three characters ("%3d"), " --" when the
// load case or its action is not found (or the number does not fit). One static buffer, which
// the next call overwrites.
const char* Loadcase_Action_Text(int load_case);

// Builds a run list from ids (the -1 entries left out); ordinals 1.. in sorted order from first.
int Build_Block_Index(Engine_Block_Index* index, const int* ids, int count, int first_ordinal);
void Free_Block_Index(Engine_Block_Index* index);

// Item of a value map: kind and index (negative: no value).
struct Value_Item {
    int32_t kind;
    int32_t index;
};
double Clean_Result_Value(double v);
int Gather_Result_Values(double* out, const Value_Item* items, int count, const double* a,
                         const double* b);
int Gather_Result_Values_Scaled(double* out, const Value_Item* items, int count, int stride1,
                                const double* block1, int stride2, const double* block2,
                                int stride3, const double* block3, int stride4,
                                const double* block4);
int Nachweisgruppe_Result_Callback(Nachweis* v, int argument);
int Compare_Ints(const void* a, const void* b);

// Check-point parameter records of area points (940 bytes: 100 ints, 130 words from byte 400,
// 20 text bytes from byte 920) and of members (1000 bytes: 10 ints, 230 words from byte 40, 40
// text bytes from byte 960), filled part by part, little-endian: each part takes at most its
// size from its source (a negative count counts as 0, a missing source gives nothing) and is
// zero behind it. 1, or 0 without a record.
int Fill_Point_Params_940(unsigned char* record, const int32_t* ints, int32_t int_count,
                          const int32_t* words, int32_t word_count, const char* text,
                          int32_t text_length);
int Fill_Point_Params_1000(unsigned char* record, const int32_t* ints, int32_t int_count,
                           const int32_t* words, int32_t word_count, const char* text,
                           int32_t text_length);
