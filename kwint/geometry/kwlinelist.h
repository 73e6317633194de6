// Line list services of the main menu: the loads, beam loads and imperfections of the selected
// lines, and the marks of the named selection lists. Called by the main menu.
#pragma once

// The line loads (frame classes: beam line loads) of the selected lines.
void Edit_Selected_Line_Loads(void);
// Self-weight and temperature loads of the selected members.
void Edit_Selected_Beam_Loads(void);
// Imperfections of the selected members.
void Edit_Selected_Beam_Imperfections(void);
// Clears the mark of every named selection list.
void Clear_Selection_List_Marks(void);
// Running numbers 1 .. n in list order (before every write).
void Renumber_Lines(void);
// The concrete values of the members' materials from the concrete-grade table.
void Refresh_Beam_Materials(void);
// The object-selection categories of the verifications filled with the members.
void Fill_Beam_Selection_Lists(void);
