// Load-case factor sets: a coefficient psi and a partial factor gamma_F per chosen load case,
// either standard (from the standard tables per action code 101 to 130, not editable) or
// user-defined; the working table over the actions editor's load cases, the standard set, the
// text form, the normalisation of edited rows, the menus and the bridge note of the sheet.
// State: the factor table, the current type, the standard tables, the view choices and the edit
// mode. Called by the bridge design options of the input module.
#pragma once

#include <cstdio>

struct Lk_Factor_Row {
    int load_case;
    double psi;
    double gamma_F;
    double factor; // psi * gamma_F
};

struct Lk_Factor_Set {
    int count;
    int type; // 1 standard, 0 user-defined
    Lk_Factor_Row* rows;
};

// Copies min(n, 30) values of each array into the standard tables for the codes 101, 102, ...
// and marks standard factors as available (also when n < 1).
void Set_Standard_Type_Factors(int n, const double* psi, const double* gamma_F);
// The standard set (type 1) of the current load cases, or none without standard tables.
Lk_Factor_Set* Standard_Factor_Set(void);
// The factor table anew for the current load cases, filled from the set (none: all unselected).
void Factor_Table_From_Set(const Lk_Factor_Set* set);
// Frees the old set; a new set of the selected rows with the current type.
Lk_Factor_Set* Factor_Set_From_Table(Lk_Factor_Set* old);
// The table before the sheet opens; answers the set to edit or none. The set handed in is
// consumed: a user-defined one goes on as the set edited, a standard one is computed anew.
Lk_Factor_Set* Factor_Set_Prepare(Lk_Factor_Set* set);
// Runs the sheet on the set handed in (consumed); answers the resulting set, which the caller
// owns.
Lk_Factor_Set* Factor_Set_Sheet(const char* title, Lk_Factor_Set* set);

void Write_Factor_Set(FILE* file, const Lk_Factor_Set* set);
// Frees the old set; the set read, or none when the first line does not hold two integers or
// the count is negative. A row that cannot be read ends the set before it.
Lk_Factor_Set* Read_Factor_Set(FILE* file, Lk_Factor_Set* old);
void Free_Factor_Set(Lk_Factor_Set* set);
// Frees the set; type 1 answers the standard set (standard current; none and user-defined
// current without standard tables); any other type makes user-defined current, none.
Lk_Factor_Set* Reset_Factor_Set(Lk_Factor_Set* set, int type);

// The rules of the edited rows of the selected load cases (edit mode 1: the factor, 0: psi and
// gamma_F), run before every redraw.
void Factor_Table_Normalise(void);

// Draws the note on bridge loads into a view area from the running y (11 pixels a line).
void Draw_Bridge_Note(int area, int* y);
// The note when the current type is standard; else nothing.
void Draw_Factor_Set_Note(int area, int* y);
// The note's lines as the active verifications give them (tests and the printers).
int Bridge_Note_Lines(const char* lines[5]);

// Working state (the sheet and tests).
struct Lk_Factor_State {
    int type;             // current type: 1 standard, 0 user-defined
    int standard_available;
    double psi[30], gamma_F[30]; // standard tables, codes 101 to 130
    int only_selected;
    int edit_mode; // 0 psi and gamma_F, 1 the factor
};
Lk_Factor_State& Factor_Set_State(void);
// The factor table: one row per load case of the transferred table, in its order; the selected
// flag is the load case's take-part flag there.
int Factor_Table_Count(void);
Lk_Factor_Row* Factor_Table_Row(int index);
int* Factor_Table_Selected(int index);
// The entries of a menu of the sheet (0 Typ, 1 Ansicht, 2 Bearbeiten, 3 Auswahl): count and,
// for each, whether it is active (Bearbeiten and Auswahl only for the user-defined type).
int Factor_Set_Menu_Entries(int menu, const char** texts, int* active);
// Runs the handler of an item (menu 0 to 3, item 0 or 1) as the menus do.
void Factor_Set_Menu_Action(int menu, int item);
// Tests: the state back to its start.
void Reset_Factor_Set_State(void);
