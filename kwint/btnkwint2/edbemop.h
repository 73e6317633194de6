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
