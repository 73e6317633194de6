// The profile names of the material and section sheet: the list of the profiles used last
// (up to 20, most recent first, first filled from the model's steel profiles), the check of a
// typed name against the profile table with its message, and the choice through the outside
// profile manager; and the exchange of the blocks of beam start and end.
// State: the list of recent names, for the run of the program. Called by the material and
// section sheet of frame beams.
#pragma once

struct Frame_Section;

// Puts a name the profile table knows at the front of the list (or answers its index in it
// through index); an empty list is first filled from the model's beams, and a list still empty
// gets "IPE300". The string list of the sheet (a handle, 0 for none) is refilled. Answers the
// count.
int Update_Recent_Profiles(int list, int* index, const char* name);
// The entry i of the list (none outside it), and the list emptied (tests, a new run).
const char* Recent_Profile(int i);
void Clear_Recent_Profiles(void);

// The series letter of the profile (leading and trailing blanks ignored) with its h, b and
// the third table value (s), or 0 for a name the table does not know.
char Check_Profile_Name(const char* name, double* h, double* b, double* third);
// A name typed into the sheet's field (40 bytes): leading blanks go; a known name goes to the
// front of the list (1); an unknown one gives the "Profilmanager" box and becomes "???" padded
// to 25 characters (0).
int Take_Typed_Profile_Name(char* name);
// The profile manager with the name as its default and the filter "DRUTLZKFO": the chosen
// name, padded to 39 characters, into the name (40 bytes) and to the front of the list; 1 when
// one was chosen.
int Choose_Profile_With_Manager(char* name);

// The 15 values of the start block over the end block, back, or exchanged.
void Copy_Section_Start_To_End(Frame_Section* section);
void Copy_Section_End_To_Start(Frame_Section* section);
void Swap_Section_Blocks(Frame_Section* section);
