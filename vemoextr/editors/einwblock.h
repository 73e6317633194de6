// The actions editor's text blocks: EINWIRK-2003 (its lists), EINWIRK-ARGS (the arguments the
// editor is opened with) and EINWIRK-STATE (its global settings), in keyed text sections.
// State: the embedded mode of the load-scheme file (flag and version). Called by the transfer
// file, the load-scheme store and the model file.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int EINWIRK_VERSION = 7;

int Einw_Write_Einwirk2003(FILE* file);
// Frees the editor lists and reads the block into them; 1 when the block was read whole, 0
// when there was none or it broke off (what was read stays, the break is reported).
int Read_Einwirkungen_from_Input_File(FILE* file);

// Embedded mode: readers take the version from here instead of the key line, writers leave
// the key line out.
void Einw_Set_Embedded(int flag, int version);

// The main sheet's argument record: flags, the identifiers to select (written back on
// finishing), the protected identifiers (flag 0x200) and the offered code list (0x20),
// load-case types (0x40) and folder types (0x800).
struct Einw_Editor_Args {
    int32_t flags;
    int32_t action_id, lastfall_id, imperfektion_id;
    int32_t protected_action, protected_lastfall, protected_imperfektion;
    int32_t code_count;
    const int32_t* codes;
    int32_t lastfall_type_count;
    const int32_t* lastfall_types;
    int32_t folder_type_count;
    const int32_t* folder_types;
};
// A record in one allocation (free it with free), or none when the key, a count or a value is
// missing, or a count is negative.
Einw_Editor_Args* Einw_Read_Args(FILE* file);
int Einw_Write_Args(FILE* file, const Einw_Editor_Args* record);

struct EinwStateRecord {
    int code;
    int imperfection_types;
    int current_switch;
    int switch_count;
    int switches[20];
    int comments[4];
    int fatigue_switch;
    int kled_switch;
    char help_id[50];
    int load_limit;
    char limit_program[44];
};
int Einw_Read_State(FILE* file, EinwStateRecord* record);
int Einw_Write_State(FILE* file, const EinwStateRecord* record);
int Einw_Get_Global_Settings(EinwStateRecord* record);
int Einw_Set_Global_Settings(const EinwStateRecord* record);

// Reports a block that broke off: "Lesefehler" with the block and the record where it broke.
void Einw_Report_Read_Break(const char* block, const char* record, int index);

// A name between 0xAE and 0xAF after blanks and line ends, at most 255 characters kept; -1
// when none opens or the file ends before it is closed.
int Einw_Read_Closed_Name(FILE* file, char buffer[256]);
