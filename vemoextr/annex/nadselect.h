// Choice of the active national-annex set: the selection sheet "Nationale
// Anwendungsdokumente" (every registered set with its flag, the outside editor ANNEXO on the
// active set), the warning when a set stored with a component no longer exists, activation by
// name and the restoring of the name stored under ACTIV_NADNAME. State: the two sheets'
// centres on the screen, the name last clicked in the list. Called by the programs' menus,
// the component readers and the EN 1992 verification settings.
#pragma once

#include <cstdio>

// Runs the selection sheet; ends with the activation of the chosen set (OK) or of the set
// active when it opened (cancel, Esc, end of the script), whose result it answers.
int Select_NAD_Sheet(void);
int Open_NAD_Sheet(void);

// Fills the list area of the selection sheet from the registry.
void Draw_NAD_List(int area);

// The flag of the type id (*user_data) with its top left corner at (x, y).
void Draw_NAD_Flag_Button(int x, int y, const int* type_id);
// The flag of the active set at (x, y).
void Draw_NAD_Flags(int x, int y);
void Draw_NAD_Flags_At(int x, int y);

// Activates the named set ("lokale Definitionen" and none mean "Deutschland"): 0 when it
// exists; else "Deutschland" is activated and the warning shown, and when the user asks there
// for another set the selection sheet's result is answered (else 0).
int Activate_NAD_By_Name(const char* name);

// Restores the set named behind the key line "ACTIV_NADNAME" of a component file; without a
// name "Deutschland" is activated.
int Read_Active_NAD_Name(FILE* file);

// Width in pixels a set name may take in the list; longer names end in one "...".
constexpr int NAD_LIST_NAME_WIDTH = 180;
// The name as the list shows it in font 4096.
const char* NAD_List_Name(const char* name);
