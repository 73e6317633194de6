// The load structuring assistant ("Assistent zur Laststrukturierung"): offered when the actions
// editor opens without any action; the user picks a load scheme on its first page, enters the
// scheme's counts and switches on the second, and the scheme's template creates the basic load
// structure in the editor's lists. Also the hooks of the editor's records for data attached to
// load cases and imperfections.
// State: the chosen scheme and the sheet's centre (process-wide, for the run).
// Called by the actions editor's main sheet.
#pragma once

// Runs the assistant; returns when the user cancels or after the structure was created.
void Lkassist_Structuring_Assistant(void);
// The scheme chosen last (-1 before the first choice) and the sheet's centre (tests).
int Lkassist_Chosen_Scheme(void);
void Lkassist_Sheet_Centre(int* x, int* y);
void Lkassist_Forget_Centre(void);

// Hooks of the editor's records: new load cases and imperfections get no data; the releasers
// free attached data; the reader's hook does nothing.
void* Einw_Lastfall_Data_New(void);
void* Einw_Item_Data_New(void);
void Einw_Data_Free(void* data);
void Einw_Item_Data_Free(void* data);
void Einw_Read_Hook(void);
