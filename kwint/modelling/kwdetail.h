// The detail-point editor: the table sheet "Detailnachweispunkte" with one table per kind of
// detail point and its scope mode, and the scope sheet "Umfangseinstellungen" of the 18 output
// switches of one point or of a kind's standard record.
// State: the sheets' places and the register shown last (for the run), the table sheet's
// tables and row buttons while it is open. Called by the options of the system print list and
// the verification administration's extra tool button.
#pragma once

#include "kwint/modelling/kwspecpts.h"

// The sheet "Detailnachweispunkte"; the point arrays and the standard records are rebuilt
// from it on confirmation only.
void Edit_Detail_Points(void);

// The scope sheet of a point of kind 1..4 (number, first coordinate x or the distance, second
// y or the reference); kind 0 asks for the kind by a menu and edits its standard record. 1 on
// confirmation (the record then holds the switches), else 0 with the record unchanged.
int Edit_Output_Scope(int kind, Output_Scope* scope, int number, double first, double second);
// The kind menu's entries: the kind number an entry carries.
int Scope_Menu_Choice(int kind, int unused);
// The row buttons of the table sheet after its table changed or scrolled: active for a shown
// row of scope "individuell", inactive for the other rows, hidden below the last row.
void Update_Detail_Row_Buttons(void);
// The handle of row button 0..7 while the table sheet is open (0 otherwise).
int Detail_Row_Button(int i);
