// The sheet "Material und Querschnitt" of frame beams: material kind and section source by
// their picker strips, the grade, the typified shape or the profile (typed, from the recent
// list or the profile manager, bent about y or z) or the import through Q7-WOLP, the section
// pages of beam start and end, and the computed values with the section's picture.
// State: the sheet's place and the page shown last, for the run of the program. Works on the
// section working copy. Called by the line sheet and the edit of the selected beams.
#pragma once

struct Model_Line;
struct Frame_Section;

// Result 0 cancelled (the section and the imported sections as they were), 1 confirmed, 2
// confirmed with the button to the design properties. Answers the section.
Frame_Section* Edit_Frame_Material_Section(Model_Line* line, Frame_Section* section, int* result);
// The symbols of the typified shapes into a symbol list: the four of timber (mode 0) or
// concrete (mode 2), the ten of steel.
void Fill_Shape_Symbols(int list, int mode);
void Fill_Steel_Shape_Symbols(int list);
// The next opening as at the start of the run: centred, page 1 (tests).
void Reset_Frame_Material_Sheet(void);
