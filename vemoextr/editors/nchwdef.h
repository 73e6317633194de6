// The verification definition file: the table of verification types (ids, materials, modes,
// kinds, combination types and rules, option buttons, selection dimensions, generation
// factor) read once on demand from the file in the private data folder, and the mappings of
// option values between button order and slots. State: the type table, its loaded flag, the
// file name, the palette (process-wide). Called by the verification editor's records, factor
// tables, #NACHWEISE writer and the launchers.
#pragma once

#include <cstdio>

constexpr int NCHW_OPTION_SLOTS = 20;
constexpr int NCHW_MAX_OPTIONS = 19;

struct Nchw_Option_Button {
    int id;     // slot number, 1-based
    int kind;   // 1 check box, 2 radio button, 3 text line, 0 no control
    int group;
    int value;  // radio: the value it selects; text: font style flags
    int standard;
    int dependency;
    int dependency_second;
    int indent;
    int gap;
    char label[64];
};

struct Nchw_Selection_Dimension {
    int object_kind;
    int second;
    char text[40];
};

struct Nchw_Type {
    char name[51]; // exactly 50, blank-padded
    char description[71];
    char help_key[30];
    int id;
    int materials;
    int extremisation_modes;
    int collective_modes;
    int kind;
    int standard_kind;
    int combination_types;
    int standard_combination_type;
    int combination_rules;
    int standard_combination_rule;
    int calculation_mode;
    int colour[3];
    int option_count;
    Nchw_Option_Button options[NCHW_OPTION_SLOTS];
    int sheet_height;
    int sheet_width;
    int dimension_count;
    Nchw_Selection_Dimension dimensions[3];
    double generation_factor;
    Nchw_Type* prev;
    Nchw_Type* next;
};

struct Nchw_Type_Table {
    Nchw_Type* head;
    Nchw_Type* tail;
    int complete; // records read to their last number
    int loaded;
    int structure; // 1 when the structure chapter was read completely
};

Nchw_Type_Table& Nchw_Types();
int Read_Nachweis_Def(void);
// Reads the help-file name at the file's top (a plain name joins the program's help files from
// the private data folder) and the type records from an open file; used by Read_Nachweis_Def
// and by tests. Answers the number of complete records.
int Read_Nachweis_Def_Types(FILE* file);
void Set_Nachweis_Def_Name(const char* name);
const char* Nachweis_Def_Name(void);
// Frees the type table after the editor's lists (whose verifications point at their types),
// so that the next demand reads the file named then.
void Nchw_Free_Types(void);
// The same under the editor's name: the host frees the types so that the next sheet reads the
// definition file again.
inline void Nchw_Free_Type_Table(void) { Nchw_Free_Types(); }
Nchw_Type* Nchw_Find_Type(int id);

int Nchw_Get_Type_Slots(int type_id, const int* values, int value_count, int* slots,
                        int slot_count);
int Nchw_Get_Type_Slots_Alt(int type_id, const int* slots, int slot_count, int* values,
                            int value_count);

// The structure chapters are read by the type tree's reader (Read_Nachweis_Def_Structure);
// another may be installed, none gives the structure result 0 (the editor offers a plain list).
void Nchw_Set_Structure_Reader(int (*reader)(FILE* file));

// Display texts of the type values.
const char* Nchw_Material_Text(int materials);
const char* Nchw_Kind_Text(int kind);
const char* Nchw_Combination_Type_Text(int types);
const char* Nchw_Combination_Rule_Text(int rules);
const char* Nchw_Calculation_Mode_Text(int mode);
// The extremisation and collective lines of a type in calculation mode m: with bit m in both
// masks both "erlaubt", in one of them that one "erforderlich" and the other "nicht möglich".
void Nchw_Mode_Texts(const Nchw_Type* type, int mode, const char** extremisations,
                     const char** collectives);
