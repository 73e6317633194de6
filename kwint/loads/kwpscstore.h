// The store of named data sets: one text file per user, DRAM\<program>.PSC, holding sets of
// several kinds (design options of surface positions and of members, timber check parameters,
// plane-frame materials), each kind known by its key and written and read by its owner's
// callbacks; and the sheet "<title> speichern und laden" that saves, loads, renames and removes
// the sets of one key. Sets of other keys pass through every rewrite unchanged.
// State: the entry list of the open sheet (from one opening to the next), the selected entry,
// the rename-or-remove flag, the owner's key, callbacks and user data; the sheet's place and page
// for the program run. Called by the owners of the data sets.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The owner's callbacks: read gets the store positioned at the set's first data line, write the
// file positioned after the set's header lines; both get the owner's user data.
typedef void (*Store_Read_Fct)(FILE* file, void* user);
typedef void (*Store_Write_Fct)(FILE* file, void* user);

struct Store_Entry {
    int32_t position = 0; // byte offset of the set's "##### " line
    char key[49] = {};
    char name[49] = {};
    char description[49] = {};
    uint32_t time = 0; // seconds since 1970
    int32_t state = 0; // 1 the sheet's key, 0 another key, 2 renamed here, -1 removed
    Store_Entry* next = nullptr;
    Store_Entry* prev = nullptr;
};

// Runs the sheet; 1 when the user loaded a set (the read callback has then filled the owner's
// data), else 0.
int Store_And_Load_Sheet(const char* key, const char* title, void* user, Store_Read_Fct read,
                         Store_Write_Fct write);

// The store's file name: "%s\\%s.PSC" of DRAM and the program name; empty without either.
std::string Store_File_Name(void);
// Rebuilds the entry list from the store; answers the number of entries (all keys).
int Read_Store_Index(const char* key);
// Rewrites the store without removed sets, with the changed names in the headers and, with a
// name, a new set appended through the write callback. Answers 1, or 0 when the store could not
// be written completely (the store is then as before).
int Write_Store(const char* key, const char* name);
// Checks the name and saves the current data as a set; 1 when saved.
int Save_Store_Entry(const char* key, const char* name_field);
// Reads the selected set through the read callback; 1 when done.
int Load_Store_Entry(void);
// The sheet "Datensatz umbenennen" for the selected set; 1 when the name was changed.
int Rename_Store_Entry(void);
// Marks the selected set removed; the next shown set (else the one before) becomes selected.
void Remove_Store_Entry(void);
// The list of the sets of the sheet's key into the view area.
void Draw_Store_List(int area);

// The entry list and the selection (also for the owners' tests).
Store_Entry* First_Store_Entry(void);
Store_Entry* Selected_Store_Entry(void);
void Select_Store_Entry(Store_Entry* entry);
int Store_Names_Changed(void);
// The callbacks and user data the operations above use outside the sheet.
void Set_Store_Owner(void* user, Store_Read_Fct read, Store_Write_Fct write);
void Free_Store_Index(void);
// "gespeichert am <weekday>, d. m. yyyy h:mm Uhr" of a time stamp (local time).
std::string Store_Description(uint32_t time);
