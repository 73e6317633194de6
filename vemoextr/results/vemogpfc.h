// Services of the verification text blocks and the editors on the design module's current load
// model and verification set: walk callbacks that mark, sweep, link and find objects, the
// refresh of the load model from a text block, editor buttons, the two colour sets of the
// editor sheets, host hooks and hooked constructors. State: the hook slots, the colour sets and
// the once-flag of the definition file name. Called by the text blocks and the editors.
#pragma once

#include <cstdio>

#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"

constexpr int LM_STALE = 0x10000000; // stale mark in the type word

// Filled by a find callback that matches.
struct Nchw_Search {
    int key;    // the number (or running index) sought
    int second; // its second word, or -1
    int found;  // 1 when matched
    int sought, sought_second, unused;
    Einwirkung* action; // the owning action, or none
    void* object;       // the object found
    int zero;
};
// A search for key (second word -1), nothing found yet.
Nchw_Search Nchw_Search_For(int key);

int Mark_Einwirkung_Stale(Einwirkung* action, int* position, void* user);
int Mark_Lastfall_Stale(Lastfall* load_case, int position[2], void* user);
int Mark_Lastfallgruppe_Stale(Lastfallgruppe* folder, int position[2], void* user);
int Sweep_Stale_Lastfallgruppe(Lastfallgruppe* folder, int position[2], void* user);
int Sweep_Stale_Object(Einwirkung* action, int* position, void* user);
int Sweep_Stale_Object_2(Lastfall* load_case, int position[2], void* user);
// The alternative folder numbers of a text block by running index (1-based).
struct Alternative_Numbers {
    const int* numbers;
    int count;
};
// user: an Alternative_Numbers; a folder whose running index has no number keeps its link.
int Link_Alternative_Lastfallgruppe(Lastfallgruppe* folder, int position[2], void* user);

// user: an Nchw_Search.
int Find_Einwirkung_By_Number(Einwirkung* action, int* position, void* user);
int Find_Einwirkung_By_Index(Einwirkung* action, int* position, void* user);
int Find_First_Einwirkung_Flag2(Einwirkung* action, int* position, void* user);
int Find_Lastfall_By_Number(Lastfall* load_case, int position[2], void* user);
int Find_Lastfall_By_Index(Lastfall* load_case, int position[2], void* user);
int Find_Nachweis_By_Index(Nachweis* verification, int* index, void* user);

// Reads a text block into the model (objects read again are unmarked or new); 1 on success.
typedef int (*Lastmodell_Block_Reader)(FILE* stream, Lastmodell* model, void* user);
// Marks every action, load case and folder stale, reads the block, sweeps what was not read
// again (dropping it from the current verification set first) and links the alternative
// folders; answers the reader's result.
int Refresh_Lastmodell_From_Block(Lastmodell* model, FILE* stream, Lastmodell_Block_Reader reader,
                                  void* user, const Alternative_Numbers* alternatives);

// ---- host hooks ----
struct Nchw_Host_Hooks {
    int (*detail_point_editor)(void);
    int (*national_annex_editor)(void); // the slot of the national-annex button
    int (*kind_check)(int kind_id);
    Einwirkung* (*new_action)(int type, int category, int subcategory, int number, int key,
                              const char* name, int kind_code, void* kind_data);
    Lastfallgruppe* (*new_folder)(int type, int attribute, int number, int key, const char* name,
                                  int kind_code, void* kind_data, Einwirkung* action,
                                  Lastfallgruppe* parent);
    Lastfall* (*new_load_case)(int type, int number, int key, const char* name, int kind_code,
                               void* kind_data, Einwirkung* action, Lastfallgruppe* folder);
    const char* definition_file; // the host's verification definition file name, or none
};
Nchw_Host_Hooks& Nchw_Hooks(void);

int Edit_Detail_Points_Button(void);
int Nad_Button(void);
int Init_Sheet_Colours(void);
int Init_Sheet_Colours_2(void);
// The colour sets, computed on first use: 7 and 8 palette indices.
const int* Sheet_Colours(void);
const int* Sheet_Colours_2(void);
int Sheet_Colours_Done(void);
int Sheet_Colours_2_Done(void);
void Set_Nachweis_Def_Name_Once(void);
int Check_Kind_Hook(int kind_id);
int Check_Nachweis_Kind_Hook(const Nachweis* verification);
int Write_Global_Nachweisset(FILE* stream);

Einwirkung* New_Einwirkung_Hooked(int type, int category, int subcategory, int number, int key,
                                  const char* name, int kind_code, void* kind_data);
Lastfallgruppe* New_Lastfallgruppe_Hooked(int type, int attribute, int number, int key,
                                          const char* name, int kind_code, void* kind_data,
                                          Einwirkung* action, Lastfallgruppe* parent);
Lastfall* New_Lastfall_Hooked(int type, int number, int key, const char* name, int kind_code,
                              void* kind_data, Einwirkung* action, Lastfallgruppe* folder);
