// The load-case chooser of the main window: the display mode (0 "System", 1 "Lastfall",
// 2 "Imperfekt."), the current load case or imperfection and the key of the load images shown,
// the note sheet when a mode finds nothing to show, and the calls of the actions editor and the
// verification editor with the settings of the problem class.
// State: the chooser of the program run, with its start values, and the main sheet's controls
// it fills. Read by the main menu and by every unit that draws or edits load images; called by
// the main menu, plane editing, the model file's reader and the load editors.
#pragma once

struct Loadcase_Chooser {
    int display_mode = 0;   // 0 system, 1 load cases, 2 imperfections (class 3 only)
    int current_index = 0;  // position of the current item in the list
    int current_id = -1;    // identifier of the current load case or imperfection, -1 none
    int item_count = 0;     // load cases or imperfections in the list
    int load_image_key = 0; // the key load images must carry to be shown and edited
};

Loadcase_Chooser& Chooser();
// The display mode of the chooser.
int Load_Display_Mode(void);

// Bit of the imperfections in a load-image key (the identifier in the low 24 bits).
constexpr int Imperfection_Key_Bit = 0x1000000;

// The main sheet's display-mode list (58), load-case list (59) and search button (56) that the
// chooser fills and switches; 0 while the sheet is gone.
void Set_Chooser_Controls(int mode_list, int case_list, int search_button);
// The sheet code of an edit's end: the lists end it with their handles, which stand for the
// codes 58 (mode list) and 59 (load-case list); every other code (0 among them) as it is.
int Chooser_Code(int code);

// Code 58: the chooser made consistent with the new display mode (with the note sheet and the
// actions editor when the mode finds no item), the selection cleared and the view redrawn.
void Select_Current_Loadcase(void);
// After the actions editor, a reload or a load editor: the list refilled, the current item kept
// when it still exists (else the first), the load images and layers of vanished load cases and
// imperfections purged.
void Prepare_Loadcases(void);
// The load-case list of the main sheet filled for the mode (active in the modes 1 and 2), the
// item count taken; the mode stays.
void Fill_Loadcase_List(void);
// The current load-image key from the mode and the current identifier.
void Set_Loadcase_Display(void);
// The actions editor with the settings of the problem class: 1 finished, 0 cancelled (the
// caller takes the undo snapshot before and restores it on 0).
int Manage_Einwirkungen(void);
// The verification editor with its preparation; on cancel (0) the model is restored as it was.
int Manage_Nachweise(void);
// Code 8: the snapshot "Einwirkungen verwalten", the actions editor, and either the snapshot back
// (cancelled) or the load cases prepared, the selection cleared and the view redrawn.
void Run_Actions_Editor(void);
// Code 59: the list's current index taken; the "neu" entry past the last item runs the actions
// editor, any other makes its item the current load image.
void Choose_Load_Image(void);

// The settings the editors were last opened with (tests): the actions editor's argument record
// with its lists, and the nine factor-type switches; the verification editor's flags (-1 when it
// was opened without a record).
struct Editor_Call_Record {
    int einw_flags = 0;
    int codes[8] = {}, code_count = 0;
    int folder_types[4] = {}, folder_type_count = 0;
    int factor_switches[9] = {};
    int nchw_flags = -1;
};
const Editor_Call_Record& Last_Editor_Call(void);
