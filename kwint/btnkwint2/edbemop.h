// The norm of the defined verifications and the concrete grade lists of the design options:
// the norm family, its list code, the concrete class list of a list code with its names and the
// index of the user entry " frei".
// State: the name buffer of the last answer. Called by the design-option pages, the material
// panels, sheets and prints of positions.
#pragma once

// The norm family of the active verifications: 4 EC 2, 21 EC 2-2, 1 DIN 1045-1, 2 DIN-Fb 102,
// 0 DIN 1045 (7.88), -1 none. With messages, verifications of several norms are told once per
// run ("Stahlbetonbauteile *** E-Modul").
int Get_Design_Norm(int with_messages);
// 0 -> 0, 1 and 4 -> 1, 2 and 21 -> 4, a negative family -> 1, else -1.
int Norm_List_Code(int family);
// The list code of the norm in use (no family: 4 for the bridge applications, else 1).
int Get_Active_Norm_Family(void);
// Number of valid entries of the concrete class list of the code (0 for a code outside 0..10).
int Concrete_Grade_Count(int list_code);
// The index of " frei" in the code's list, -1 without one or for a code outside 0..10.
int Get_Concrete_Free_Index(int list_code);
// Two spaces and the entry's text (" ???" beyond the valid entries, empty for a negative
// index); valid until the next call.
const char* Get_Concrete_Grade_Name_For_List(int index, int list_code);
const char* Get_Concrete_Grade_Name(int index);
// The class of the index in the list of the norm family: state -1 none, 0 normal concrete, 1
// lightweight concrete (of the dry density), 2 the user entry; E-modulus (MN/mÂ²), Poisson's
// ratio 0.2 and thermal coefficient (10^-5/K: 1.0 normal, 0.8 lightweight). For the user entry
// and for no class the values stay as they are; a separator only sets Poisson's ratio.
void Get_Concrete_Grade_Data_For_Norm(int family, int index, double density, int* state,
                                      double* e_modulus, double* poisson, double* thermal);
// The same for the norm of the active verifications (none: EC 2-2 for the bridge applications,
// else EC 2).
void Get_Concrete_Grade_Data(int index, double density, int* state, double* e_modulus,
                             double* poisson, double* thermal);
// A sheet's string list filled with the concrete classes of the norm in use (norm 1; another
// value: the list of that list code), separators as separator rows.
void Fill_Concrete_Grade_List(int list, int norm);
// A grade index of a model record onto the list of the norm in use: an index past its valid
// entries becomes the last class before the user entry; negative ones the first.
int Map_Concrete_Grade_Index(int index);
// The index limited to the entries of the list of the norm in use.
int Clamp_Concrete_Grade_Index(int index);

// Moves an index off a separator line of the code's concrete list onto the class before it.
int Map_Concrete_Grade_Index_For_List(int index, int list_code);
// -f_ck of the class of the index (the library strength of DIN 1045-1 for a library class),
// -user_fck for the user entry and anything else.
double Get_Concrete_Strength(int index, double user_fck, int list_code);

// The steel lists of a list code: the longitudinal steels (with lattice girders: a separator and
// "Gitterträger " after " frei") and the shear steels ("wie Längsbew." in place of " frei").
int Steel_List_Count(int list_code, int with_lattice);
int Shear_Steel_List_Count(int list_code, int with_lattice);
// The index of " frei" in the longitudinal list, of "wie Längsbew." in the shear list; -1
// without one or for a code outside 0..10.
int Get_Steel_Free_Index(int list_code);
int Get_Shear_Steel_Same_Index(int list_code, int with_lattice);
// Two spaces and the entry's text (" ???" beyond the valid entries, empty for a negative
// index); valid until the next call of the same function.
const char* Get_Steel_Name(int index, int list_code, int with_lattice);
const char* Get_Shear_Steel_Name(int index, int list_code, int with_lattice);
// A longitudinal-steel index moved off a separator line.
int Map_Steel_Index(int index, int list_code);
// f_yk of the library steel of the index, the user value for anything else.
double Get_Steel_Strength(int index, double user_fyk, int list_code);

// The lists of a list code as the choice lists of the pages show them: the entries with their
// colours (green DIN 1045 (7.88) classes and steels, black C classes and current steels, brown LC
// classes and the lattice girder, red separators, blue " frei" and "wie L\x84ngsbew.", orange
// the Austrian classes and steels); count receives the number of entries. Valid until the next
// call of the same function.
struct TextListEntry;
const TextListEntry* Build_Concrete_Grade_List(int list_code, int* count);
const TextListEntry* Build_Steel_List(int list_code, int with_lattice, int* count);
const TextListEntry* Build_Shear_Steel_List(int list_code, int with_lattice, int* count);

// ---- Names in print columns ----
// The text without any blank; allocated (std::malloc), the caller frees it; none when memory is
// exhausted or no text is given.
char* Strip_Name_Total(const char* text);
// A text of exactly width characters: blanks with the text (cut to the width) placed from
// (width - length + 1) / 2; allocated as above.
char* Expand_Name_Center(const char* text, int width);

// ---- Selection categories ----
// Nine categories (0 .. 8) of the objects a verification may apply to; each entry holds the
// object number, a selected flag and its text "%d: %s" (at most 30 characters). Id lists are
// allocated (std::malloc) int arrays whose first element is the number of object numbers after it.
// Frees the category's entries and makes room for capacity new ones (none when memory is short).
void Init_Selection_Category(int category, int capacity);
// Adds an entry (nothing beyond the capacity or for another category number); 1 when added.
int Add_Category_Entry(int category, int number, const char* name);
int Category_Entry_Count(int category);
int Category_Has_Id(int number, int category);
// Clears the selected flags of the current category, then selects the first entry of each number.
void Mark_Category_Ids(const int* ids);
// The selected numbers of the current category in entry order; none when nothing is selected.
int* Get_Selected_Category_Ids(void);
// Makes the category current, marks the list's numbers, frees the list and answers the numbers
// the category holds, in its order.
int* Select_Category_Ids(int* ids, int category);
