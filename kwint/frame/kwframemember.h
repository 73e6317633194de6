// The member properties of frame beams: the sheet "Stabeigenschaften" (hinges with the
// compression failure, eccentricities, elastic bedding with the failure of tension springs),
// the properties block of the beam information view and the accessors of the system drawing.
// State: the sheet's place and the tab chosen last, for the run of the program.
// Called by the line sheet, the edit of the selected beams and the system drawing.
#pragma once

struct Model_Line;
struct Frame_Section;

// The sheet on a copy of the section's member properties; OK writes them back and sets
// *accepted to 1, cancel leaves the record and sets it to 0. Answers the section.
Frame_Section* Edit_Frame_Beam_Properties(Model_Line* line, Frame_Section* section, int* accepted);
// The next opening as at the start of the run: centred, tab "Gelenke" (tests).
void Reset_Frame_Member_Sheet(void);

// The block "S T A B E I G E N S C H A F T E N" and the material heading of the beam
// information view at *y of the view area, *y moved past it.
void Show_Beam_Properties_Info(int area, int* y, const Frame_Section* section);

// For the system drawing; none answers 0.
int Get_Frame_Section_Heights(const Frame_Section* section, double* start, double* end); // m
int Get_Frame_Eccentricities(const Frame_Section* section, double* start, double* end);  // m
int Get_Frame_Hinge_Code(const Frame_Section* section);
int Is_Frame_Beam_Bedded(const Frame_Section* section);
