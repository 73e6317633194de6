// The deletion of the selected objects of every kind as one undoable step.
// Called by the main menu (button 73) and its frame menu.
#pragma once

// Deletes the selected objects and what hangs on them.
void Delete_Selected_Objects(void);
