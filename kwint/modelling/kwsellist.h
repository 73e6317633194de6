// Selection lists: a new list from the current selection.
// Called by the main menu (button 70).
#pragma once

// The sheet "Auswahlliste erzeugen".
void Create_Selection_List(void);
