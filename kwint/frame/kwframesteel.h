// The sheet "Stabbezogene Nachweisparameter (Stahl)" of a steel frame beam: the section checks
// to DIN 18800 (plastic or elastic, the stress checks and the forms of local plasticity, b/t)
// and to EC3 (plastic or elastic, c/t, flexural buckling in and out of the frame plane).
// State: the sheet's place and the tab chosen last, for the run of the program.
// Called by the design-property sheet of frame beams.
#pragma once

struct Frame_Section;

// The buckling data of a beam to EC3: active in and out of the plane, the reference of the
// buckling length (1 beam length, 2 length of the beam's line group, 3 entered), beta and the
// entered length (m).
struct Steel_Buckling_Block {
    int in = 0, out = 0;
    int reference_in = 1, reference_out = 1;
    double beta_in = 1, beta_out = 1;
    double length_in = 0, length_out = 0;
};
void Get_Steel_Buckling_Block(const Frame_Section* section, Steel_Buckling_Block* block);
void Set_Steel_Buckling_Block(Frame_Section* section, const Steel_Buckling_Block* block);

// 0 cancelled (nothing changed), 1 accepted, 2 accepted with the wish to go on to the material
// sheet. On acceptance the option word holds the edited bits with bit 12 set.
int Edit_Steel_Check_Params(int* options, Steel_Buckling_Block* block);
// The items of the tab (1 DIN 18800, 2 EC3) of the sheet being edited into the view area,
// which is cleared first and activated after.
void Fill_Steel_Check_Params_Area(int area, int tab);
// The next opening as at the start of the run: centred, tab "EC3" (tests).
void Reset_Steel_Check_Sheet(void);
