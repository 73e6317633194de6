// The edit-selected entries of lines: hinges, supports, design options, member properties,
// material and mesh density of the selected lines, each from the first selected line.
// Called by the main menu and its frame menu.
#pragma once

// Hinges, slots and line springs of the selected lines.
void Edit_Selected_Lines_Hinges(void);
// Line supports of the selected lines.
void Edit_Support_Of_Selected_Lines(void);
// Design options of the selected lines or members.
void Edit_Design_Options_Of_Selection(void);
// Member properties (classes 3 and 4).
void Edit_Selected_Beams_Properties(void);
// Material and cross-section of the selected members.
void Edit_Material_Of_Selection_Beams(void);
// Mesh density of the selected lines.
void Edit_Generation_Of_Selected_Lines(void);
