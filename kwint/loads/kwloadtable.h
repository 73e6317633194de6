// The table editor of all load images "Lastbilder (tabellarisch)" of the folded-plate, wall and
// plate classes: one sheet with nine registers (self weight, constant and varying area loads,
// temperature, constant and varying line loads, point loads, support displacements, beam special
// loads), fourteen tables with their columns and headings per class, filled and applied by the
// table rows of each load kind (loads/kwloadrows, loads/kwlloadrows, positions/kwdispl); before
// writing back the load-case numbers are asked about and every row of every table is checked,
// so that a refused row is named and leaves every load as it was. Also the question about
// load-case numbers without a load case and the note shown while no load case exists.
// State: the register, the three page choices and the sheet's centre for the run. Called by the
// load-table command of the main menu and of plane editing.
#pragma once

#include <string>
#include <vector>

// Opens the sheet (the note instead while no load case exists), runs the edit and returns when
// the sheet is closed: OK writes the rows back in one undo step, cancel drops the snapshot.
void Edit_Load_Images_Table(void);

// The load-case numbers of the tables' load-case columns (13 entries each: a table 0 is left
// out) that name no load case, each once, at most 20: none answers 0 at once. Else the sheet
// "Lastf\x84lle ..." asks: create the load cases now (the actions editor; answers 0), go on editing
// the table (answers 1), or discard the load images of those numbers (answers 0).
int Check_Table_Loadcases(const int tables[13], const int columns[13]);
// The numbers Check_Table_Loadcases would ask about, in the order found (tests and the title).
std::vector<int> Missing_Table_Loadcases(const int tables[13], const int columns[13]);
// "Lastf\x84lle 3, 5 und 7" of the numbers.
std::string Missing_Loadcases_Title(const std::vector<int>& numbers);

// The note "Hinweis" while no load case (kind 1) or imperfection (kind 2) exists, with the button
// that opens the actions editor in one undo step (cancelled there: the snapshot back); then the
// foil kind becomes the kind and the load cases are prepared.
void Check_Loadcases_Exist(int kind);

// What the editor keeps for the run.
struct Load_Table_Editor_State {
    int reg = 1;          // the register, 1 .. 9
    int area_page = 1;    // varying area loads, 1 .. 4
    int const_page = 1;   // constant line loads, 1 .. 3
    int var_page = 1;     // varying line loads of the folded plate, 1 .. 3
    int cx = -1, cy = -1; // the sheet's centre, -1 before the first opening
};
Load_Table_Editor_State& Load_Table_Editor(void);

// The pages the register offers in the problem class (1 for a register without pages), and the
// headings of the columns a page shows, group and column joined by " / " (tests).
int Load_Table_Pages(int reg);
std::vector<std::string> Load_Table_Headings(int reg, int page);
