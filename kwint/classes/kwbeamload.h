// Beam loads of the plane-frame and rotational-shell classes: their list. State: the list and
// the selection counters of its two pick kinds. Called by the start-up (once) and the main menu.
#pragma once

// Once per run: colour set-ups, empty list and counters, both pick kinds registered.
void Init_Frame_Beam_Loads(void);
// Number of selected load-picture groups (member loads).
int Count_Selected_Beam_Load_Groups(void);
// Number of selected self-weight and temperature loads.
int Count_Selected_Beam_Special_Loads(void);

struct TreeView;
struct TreeViewItem;

// Queues the beam loads of the current load case for the redraw pass.
void Queue_Draw_Beam_Loads(int mode);

// One tree item per self-weight load of the current load case (old ones removed first).
void Format_Beam_Self_Weight_Text(int kind, TreeView* tree, TreeViewItem* folder);

// One tree item per temperature load of the current load case (old ones removed first).
void Format_Temperature_Text(int kind, TreeView* tree, TreeViewItem* folder);

// The click on a self-weight or temperature item: selection toggled; alternative: its editing.
void Edit_Beam_Special_Loads(void* load, int alternative);

// Deletes the member loads whose load case no longer exists.
void Drop_Beam_Loads_Of_Missing_Loadcases(void);
// Number of beam-load records of the load case; the largest absolute beam-load ordinate of the
// load case (0 when none).
int Count_Beam_Load_Records_Of_Loadcase(int key);
double Max_Beam_Load_Ordinate(int key);
