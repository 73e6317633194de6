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

// The tree items, the line and load-case operations of the beam loads: frame/kwbeamloadtree and
// frame/kwbeamloadops.
#include "kwint/frame/kwbeamloadops.h"
#include "kwint/frame/kwbeamloadtree.h"

struct Model_Line;
// The imperfections of a line as the line operations of the input geometry need them: the split
// of a line and the replacement of a duplicate line.
void Split_Imperfections(Model_Line* old_line, Model_Line* new_line);
void Replace_Line_Of_Imperfections(Model_Line* old_line, Model_Line* new_line, int reversed);
// The largest absolute beam-load ordinate of the load case (0 when none).
double Max_Beam_Load_Ordinate(int key);
