// The model file of the component <id>.KWD and the pipelines around it: the load at start-up,
// the save that writes the model file and then, in nine progress steps, every file the
// calculation chain, the viewer and the environment need, the reload of the saved state, the
// sections of the frame (CAD export options, influence entries, user comments, soil-layer
// frame), the return information and the user comments sheet.
// State: the two user comments, the influence entries, the CAD-independent clean-up request of a
// loaded file and the comments sheet's remembered centre. Called by the start-up, the main
// menu, the exit, the quick-start manager and the undo snapshots.
#pragma once

#include <cstdio>

// The whole save. Answers 1 when the data state is saved; 0 when the user kept it from saving
// (a started module still runs) or the model file could not be written (named in a message;
// the file the user saved last is then as it was).
int Save_Data_State(void);
// The load at start-up. Answers 1 with the model loaded (or empty for a new component); 0 when
// the component's model file exists but cannot be taken (it cannot be read, or it is in the old
// format and the converter is missing or left it so): the message is shown and the program must
// end without saving, so that the user's file stays as it is.
int Load_Data_State(void);
// "Speichern unter".
void Save_Data_State_As(void);
// 1 when the folder lies inside HOME/ROOT (whole path components, after resolving links and
// "..": the save-as copies only components of the environment).
int Inside_Component_Root(const char* folder, const char* home);
// "Laden": the model replaced by the saved model file after the question.
void Reload_Saved_State(void);

// Sections 2 to 23 of the model file (GLOBALS to BETBODSCH-DATA: everything but the window
// position, the display settings, the national-annex set and the bridge options); the undo
// snapshots are written with it too. Answers 1, 0 after a failed write.
int Write_Data_to_File(FILE* file);
// Reads every section that Write_Data_to_File writes; answers 1.
int Read_Data_from_File(FILE* file);
// With the open model file: when it is in the old format ("KWINT-VERSION:", a number and a
// word), the file is closed and the converter run; without one (classes 3 and 4) the converter
// runs when the old calculation input is there. Answers 1 when the converter ran (file is then
// closed), 0 otherwise; -1 when it should have run and could not be started.
int Convert_Old_Model_File(FILE* file);
// Empties every object list of the model before a reload.
void Clear_Model(void);

int Write_Cad_Export_Options(FILE* file);
int Read_Cad_Export_Options(FILE* file);
int Write_Influencas(FILE* file);
int Read_Influencas(FILE* file);
int Write_Global_User_Text(FILE* file);
int Read_Global_User_Text(FILE* file);
int Write_Betbodsch_Data(FILE* file);
int Read_Betbodsch_Data(FILE* file);
// Deletes <id>XXUV.000 and writes <id>.RTI with "SAVE 1" and "HIST Eingabedaten
// definiert/bearbeitet" (both named by the first four characters of the identifier).
void Write_Return_Information(const char* identifier);

// The influence entries: index 0 .. 99 with a value and a kind; kind -1 is no entry.
struct Influenca_Entry {
    int value = 0, kind = -1;
};
Influenca_Entry* Influencas(void);

// The user comments: 1 on the whole system, 2 on the support data (none when empty).
const char* Global_User_Text(int kind);
// Replaces a comment by a copy of the text (none or "" empties it).
void Set_Global_User_Text(int kind, const char* text);
// The sheet "benutzerdefinierte Anmerkungen".
void Edit_Global_User_Text(void);
// The comment of the kind (1 or 2) into the open output list, when it is set.
void Print_Global_User_Text(FILE* file, int kind);

// The clean-up request of a loaded model file that holds "#CLEANFIRST".
int Cleanup_Requested(void);
void Clear_Cleanup_Request(void);
