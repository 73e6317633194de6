// Beam loads of the plane-frame and rotational-shell classes: their drawing, tree, editing and
// line operations. State: none yet. Called by the start-up (once) and the main menu.
#pragma once

// The list itself, its start and its selection counters: frame/kwbeamloads.
#include "kwint/frame/kwbeamloads.h"

struct TreeView;
struct TreeViewItem;

// Queues the beam loads of the current load case for the redraw pass.
void Queue_Draw_Beam_Loads(int mode);
// The plane view: the pieces of every record rebuilt (shell class) and the records of the
// current load case drawn at once (frame/kwbeamloaddraw).
void Recalc_All_Load_Segments(void);
void Draw_Current_Beam_Loads(void);

// One tree item per self-weight load of the current load case (old ones removed first).
void Format_Beam_Self_Weight_Text(int kind, TreeView* tree, TreeViewItem* folder);

// One tree item per temperature load of the current load case (old ones removed first).
void Format_Temperature_Text(int kind, TreeView* tree, TreeViewItem* folder);

// The click on a self-weight or temperature item: selection toggled; alternative: its editing.
void Edit_Beam_Special_Loads(void* load, int alternative);

// Deletes the member loads whose load case no longer exists.
void Drop_Beam_Loads_Of_Missing_Loadcases(void);

struct Model_Line;
// Frees every record of the beam (the line is being deleted).
void Delete_Beam_Loads_Of_Beam(Model_Line* beam);
// The beam loads and imperfections of a line as the line operations of the input geometry need
// them: counts, presence, the split of a line and the replacement of a duplicate line.
int Count_Beam_Loads_On_Line(const Model_Line* line);
int Count_Beam_Loads_Of_Loadcase(int loadcase);
int Line_Has_Beam_Loads(const Model_Line* line);
void Split_Beam_Loads(Model_Line* old_line, Model_Line* new_line);
void Split_Imperfections(Model_Line* old_line, Model_Line* new_line);
void Replace_Line_Of_Beam_Loads(Model_Line* old_line, Model_Line* new_line, int reversed);
void Replace_Line_Of_Imperfections(Model_Line* old_line, Model_Line* new_line, int reversed);
// The largest absolute beam-load ordinate of the load case (0 when none).
double Max_Beam_Load_Ordinate(int key);
