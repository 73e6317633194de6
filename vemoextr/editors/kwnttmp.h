// The transfer file "KWNT.TMP" of the working folder: the editor launchers of a host program,
// their passes of the load model and the verification set through both editors, and the string
// lists of actions and load cases for host sheets. State: the host settings and the
// once-per-process registration of the verification editor's info buttons. Called by host
// programs and the verification definitions.
#pragma once

#include <cstdint>
#include <cstdio>

#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"

// With the given model and set installed, writes both sections, lets the editors read them and
// the verification editor write its own section, and reads that back into a new set, which
// the caller owns; none on any failure. The transfer file is removed.
Nachweisset* Roundtrip_Kwnt_Tmp(Nachweisset* set, Lastmodell* model);

// ---- the editor launchers of a host program ----
// The launchers run the actions or verification editor in process (the main sheets) or as the
// outside programs BELKANO and TORVALE (flag 0x1000), passing the data through KWNT.TMP, read
// the edited blocks back into the current load model or verification set and re-establish
// the host's selection. KWNT.TMP never stays behind.
struct Einwirkung;
struct Lastfall;
struct Extremierung;
struct Lastkollektiv;
struct Lastkollektivgruppe;

struct Einwirkungen_Launch_Record {
    int32_t flags; // 0x1000 outside program, 0x20 codes is a mask, 0x40 / 0x800 lists given
    int32_t codes; // one code 0..5, or with 0x20 a mask of codes
    Einwirkung* action;  // preselected; selected after the edit
    Lastfall* load_case; // likewise
    int32_t lastfall_type_count;
    const int32_t* lastfall_types;
    int32_t folder_type_count;
    const int32_t* folder_types;
};

struct Nachweise_Launch_Record {
    int32_t flags; // 0x1000 outside program; the others go to the editor
    Nachweis* verification; // preselected; found again after the edit
    Extremierung* rule;
    Lastkollektiv* collective;
    Lastkollektivgruppe* generation;
    int (*lastfall_filter)(int number); // null: every load case may be used
};

// What the host sets once for the button callbacks and the passes (zero by default).
struct EditorHostSettings {
    int32_t einw_flags;
    int32_t einw_code_mask; // the codes offered with flag 0x20
    int32_t einw_code;      // the single code otherwise
    int32_t nchw_flags;
    int (*lastfall_filter)(int number);
    // Info buttons of the verification editor: 0x10 national annex (EC2 sets), 0x20 national
    // annex through nad_callback, 0x08 detail points through detail_callback, 0x40 names that
    // button "Kontrollpunkte bearbeiten".
    int32_t info_flags;
    void (*nad_callback)(void);
    void (*detail_callback)(void);
    // Told of a failure: 1 actions, 2 verifications, 3 the loading and refreshing passes.
    void (*notify)(int which);
};
void Set_Editor_Host_Settings(const EditorHostSettings* settings); // null: all zero
const EditorHostSettings* Editor_Host_Settings(void);

// 1 when the edited data were taken back, 0 on any failure (also when reading them back failed;
// the host's notify hook hears of it).
int Edit_Einwirkungen(Einwirkungen_Launch_Record* record);
int Edit_Nachweise(Nachweise_Launch_Record* record);
// Button callbacks: the record from the host settings.
int Edit_Einwirkungen_Default(void);
int Edit_Einwirkungen_Einwirkung(Einwirkung* action);
int Edit_Einwirkungen_Lastfall(Lastfall* load_case);
int Edit_Nachweise_Default(void);
int Edit_Nachweise_Nachweis(Nachweis* verification);
int Edit_Nachweise_Sub_2(Extremierung* rule);
int Edit_Nachweise_Sub_3(Lastkollektiv* collective);
int Edit_Nachweise_Sub_4(Lastkollektivgruppe* generation);
// Edits the actions from a host sheet with two string lists (-1: none) and refills them.
int Edit_Einwirkungen_Lists(int action_list, int lastfall_list, Einwirkung** action, Lastfall** load_case,
                            int* action_index, int* lastfall_index);

// Passes through KWNT.TMP: both editors loaded from the current model and set; the set passed
// through the verification editor's refresh so that it follows the model; a set read from a
// stream (replacing or merged into the current one) and refreshed; the verification output
// list written into a file. 1 on success.
int Load_Editors_Kwnt_Tmp(void);
int Refresh_Nachweise_Kwnt_Tmp(void);
int Read_Nachweisset_Refreshed(FILE* stream);
int Merge_Nachweisset_Refreshed(FILE* stream);
int Print_Nachweise_Kwnt_Tmp(FILE* file);

// String lists of actions and load cases for host sheets. Flags: 1 number, 2 name (both:
// "%d: %s"), 0x10000 without the imperfections and their holder, 0x20000 only those. Answers
// the position of the selected object (of the last empty slot for none; 0 when not listed).
int Fill_Einwirkung_Stringlist(int control, const Lastmodell* model, const Einwirkung* selected, int flags);
int Fill_Lastfall_Stringlist(int control, const Einwirkung* action, const Lastfall* selected, int flags);
int Einwirkung_Stringlist_Index(const Lastmodell* model, const Einwirkung* action, int flags);
Einwirkung* Einwirkung_At_Stringlist_Index(const Lastmodell* model, int index, int flags);
int Lastfall_Stringlist_Index(const Einwirkung* action, const Lastfall* load_case, int flags);
Lastfall* Lastfall_At_Stringlist_Index(const Einwirkung* action, int index, int flags);

// 1 when both values are non-zero; else asks whether to go on: -1 yes, 0 no.
int Ask_Invalid_Lastfall(int* first, int* second);
// The verification-point hook where the host gives none.
int No_Point_Hook(void);
// The action code of a load case by its folder: -1 without load case or folder; a bridge
// folder (type 1000) gives 101 plus its bridge type (the folder's attribute), any other folder
// its attribute.
int Kind_Code(const Lastfall* load_case);
// Picture buttons for a host sheet that open the actions or the verification editor: a button
// of w x h at (x, y) on the current sheet answering key (flags as for Add_Single_Button_to_PS),
// with its tool tip, inactive and frameless until the host activates it (Change_Activity_PS,
// Reset_Button_Frame), the editor's tree picture in its middle in the colour of the editor
// sheets' colour sets. Answers the button, 0 without a sheet.
int Add_Einwirkungen_Button(int x, int y, int w, int h, int key, int flags);
int Add_Nachweise_Button(int x, int y, int w, int h, int key, int flags);

// The outside editors BELKANO (actions) and TORVALE (verifications): started with the path of
// the transfer file and the component's base name, they read its blocks, run the main sheet
// and, when the user finishes, rewrite the file (whole, through a temporary file) with the
// edited block (BELKANO also with the arguments holding the selection). Exit status 0 when
// finished, 1 when cancelled or the file could not be read or written.
int Run_Belkano(int argc, char** argv);
int Run_Torvale(int argc, char** argv);
