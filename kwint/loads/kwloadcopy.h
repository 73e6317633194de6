// Copy and move of load images between load cases: the sheet "Lastbilder kopieren/verschieben",
// the action that copies (or moves) the selected loads of every kind into another load case or
// imperfection times a factor, and the adding of line loads into the target.
// State: the sheet's centre on the screen and its factor, kept for the run of the program.
// Called by the frame menu ("Lastbilder kopieren") and the keyboard shortcuts.
#pragma once

#include <vector>

struct Line_Load;

// The sheet "Lastbilder kopieren/verschieben" for the current load case or imperfection.
void Copy_Or_Move_Load_Images_Sheet(void);
// Copies, or with move moves, the selected loads of the source into the target (load-case keys;
// imperfections with their key bit), multiplied by the factor; one undo step. A move deletes
// only what was copied: loads without a counterpart in the target stay in the source, named
// once.
void Copy_Or_Move_Load_Images(int source, int target, int move, double factor);
// Adds the selected line-load components (every component in plane mode), times the factor,
// into the line loads of the target on the same line (or its copy in the target's foil). Records
// whose line has no counterpart there go into skipped when given. Answers the records added.
int Copy_Selected_Line_Loads(int source, int target, double factor,
                             std::vector<Line_Load*>* skipped = nullptr);
