// The undo service of the input module: the ring of snapshot slots with its counters and
// action texts, the two flags of the frame menu, the undo button of the main menu, and the
// removal of the snapshot files (slot files "<id4>_NNN.KWD", the redo file "<id>_RDO.KWD" and,
// in the plane-frame class, the slots' cross-section copies).
// State: the ring of the program run. Called by the start-up, the main menu and the exits.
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
// 1 when at least one slot file exists and the newest of them is later than the model file
// <id>.KWD (or there is no model file): the model changed since the last save.
int Undo_Files_Newer_Than_Model(void);
