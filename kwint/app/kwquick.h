// The quick-start manager: the place from which the calculation chain and the programs around it
// are started (complete run, mesh, calculation, design, deletion of the working data, viewer,
// print management, plans, error list, balcony connectors; for plane frames and rotational
// shells their own run, the viewer, print management and the error list), the one tracked
// program, the run state read from the component's files, and the status checker started once
// after a tracked program has ended.
// State: the tracked process, the checker-pending flag, the last choice, the highlight and the
// error-file flag of the frame and shell menu, their caption colours. Called by the main menu
// (command 77), its loop (Start_Checker), the save, the exit and the error list.
#pragma once

// The item codes of the plate classes' menu.
enum {
    Quick_Complete_Run = 1,
    Quick_Mesh = 2,
    Quick_Calculation = 3,
    Quick_Design = 4,
    Quick_Delete_Work = 5,
    Quick_Results = 6,
    Quick_Print = 7,
    Quick_Plans = 8,
    Quick_Error_List = 9,
    Quick_Cancel = 10,
    Quick_Connectors = 11
};

// Eleven flags, one per item code 1 to 11: 1 = the item may be chosen.
struct Run_State {
    int enabled[12] = {}; // enabled[code]; enabled[0] unused
};

void Quick_Start_Menu(void);
// On every pass of the main menu loop: the status checker once after a tracked start has ended.
void Start_Checker(void);
// 1 while the tracked program runs (an ended one is forgotten), else 0.
int Is_Tracked_Process_Running(void);
// Brings the tracked program's window to the front while it runs.
void Show_Tracked_Process(void);
void Forget_Tracked_Process(void);
// The run state of the component's files (deleting stale system data and results); answers
// the flag of code 11.
int Detect_Run_State(Run_State* state);
// Starts a launcher or tool: a name beginning with a backslash from the product folder, any
// other from the EXEC folder; check 1 asks for the pre-run check. Answers the process id, or
// -1 when nothing was started.
int Start_Run_Program(const char* name, int check);
int Start_Print_Program(void);
int Start_Connector_Program(void);
int Start_Program_For_Frames(const char* name);
// 1 to start the run anyway, 0 to fix the errors first.
int Ask_Run_Despite_Warnings(void);
// Asks for a save before the print manager (only when the model changed since the last save).
void Ask_Save_Before_Print(void);
// The refusal while the tracked program runs; answers 1 when it refused.
int Refuse_While_Running(void);

// The last chosen item (0 none or cancelled); the error list sets it to 9 after its after-run
// display.
int Last_Quick_Start_Choice(void);
void Set_Last_Quick_Start_Choice(int code);
// Tracked starts that set the checker-pending flag (the text viewer of the error list is one):
// spawns the program tracked and keeps its id; answers the id or -1.
int Start_Tracked_Program(const char* path, const char* const* argv, int pending);
// Tests: the tracked id and the checker-pending flag.
int Tracked_Process_Id(void);
int Checker_Pending(void);
