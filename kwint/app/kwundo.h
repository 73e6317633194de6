// The undo service of the input module: whole-model snapshots in a ring of up to ten numbered
// slot files beside the model file ("<id4>_NNN.KWD", written with the model file's own writer)
// with the action text of each, undo by reading the previous slot back, one level of redo
// ("<id>_RDO.KWD"), the choice between them, the undo button and the two flags of the frame
// menu, the settings sheet, and the recovery of a snapshot left by an irregular end.
// State: the ring of the program run. Called by every editing command, the main menu, the
// model file's save and load, plane editing, the start-up and the exits.
#pragma once

struct Undo_Ring {
    int enabled = 1;
    int levels = 10;      // 1 .. 10
    int index = 0;        // slot of the next snapshot, 0 .. levels - 1
    int stored = 0;       // undo steps possible
    int plane_stored = 0; // of them, taken during the current plane editing
    int redo = 0;         // the redo file holds the state the last undo replaced
    char texts[10][88] = {};
    int* undo_flag = nullptr;
    int* redo_flag = nullptr;
    int button = 0; // handle of the main menu's undo button, 0 none
};

Undo_Ring& Undo_State();
void Set_Undo_Flag_Pointers(int* undo_flag, int* redo_flag);
// The main menu's undo button (a sheet handle; 0 when the sheet is gone).
void Set_Undo_Button(int handle);
// Activity and tooltip of the undo button and the two menu flags from the ring.
void Update_Undo_Button(void);
// Deletes every slot file, the slots' cross-section copies and the redo file; ring index, both
// counts and the redo flag become 0. Nothing while the service is switched off.
void Clear_Undo_Files(void);
void Set_Undo_Enabled(int on);

// The snapshot of the model before an action, named by the action (cut at 87 characters).
// Answers 1 when it was written completely; a snapshot that could not be written is reported,
// its slot file removed, and ring and counters stay as they were (0; also while switched off).
int Save_Current_Data_to_Undo(const char* text);
// Takes back the last snapshot without reading it.
void Discard_Undo_State(void);
// Mode 0 undo (with a redo state: the choice), 1 undo without keeping a redo state, -1 undo
// keeping one, 2 and -2 redo. 1 when the model was replaced.
int Restore_Current_Data_from_Undo(int mode);
// The slot file that the last restore read back, removed (the save's internal snapshot: newer
// than the model file it stands for, it would look like an unsaved change).
void Remove_Restored_Slot_File(void);
// The save's own snapshot "interne Sicherung", taken before the save cleans up and renumbers
// the model: 1 when written; 0 when the service is switched off (nothing taken, nothing to give
// back); -1 when it could not be written (reported): the save must then neither clean up nor
// restore, or the model in memory would differ from the model file for good.
int Take_Save_Snapshot(void);
// After the save, with the answer of Take_Save_Snapshot: when taken, the model back to the
// snapshot (the state the model file holds) and its slot file removed.
void Restore_Save_Snapshot(int taken);
void Reset_Plane_Undo_Count(void);
// 1 when a slot file exists whose time is later than the model file's.
int Undo_Files_Newer_Than_Model(void);
// At start, before the model file is read: the newest slot, when newer than the model file,
// may replace it (keeping the old file's window position, display settings, national-annex set
// and bridge options); then every slot file goes.
void Recover_Undo_Snapshots(void);
// The sheet "undo-Service".
void Edit_Undo_Settings(void);
// The sheet "UNDO oder REDO": 1 undo, 2 redo, 3 neither.
int Undo_Or_Redo_Choice(void);
// The name of a slot file ("AB12_007.KWD") and of the redo file.
const char* Undo_Slot_File_Name(int slot);
const char* Redo_File_Name(void);
