// The group editor "Objektgruppierungen".
// Called by the main menu (button 47).
#pragma once

// Runs the sheet.
void Edit_Groups(void);

// Projects the group items with the camera.
void Project_Group_Items(void);
