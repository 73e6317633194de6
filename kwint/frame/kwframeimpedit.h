// The editing of the frame's imperfections on the current imperfection layer: the sheet
// "Imperfektionen" (description by wc, w0, phi0 or by the ordinates wA, wM, wE, on working
// copies), the individual editing of a beam's record, the unified editing of the selected
// records with the question whether one shape holds for a straight chain of the selected beams
// (then turned into the values of each beam), and the editing after a double click on a drawn
// curve.
// State: the remembered places of the sheet and of the question, for the run of the program.
// Called by the line sheet, the line-editing commands of the frame class and the pick callback
// of the curves.
#pragma once

struct Beam_Imperfection;
struct Model_Line;

// The sheet on the record: with chain count 0 for the record's beam, otherwise one shape for a
// chain of that length (values starting at 0). 1 when confirmed (description, wc, w0, phi0
// written), 0 when cancelled or when the length is not positive (no sheet then).
int Edit_Imperfection_Values(Beam_Imperfection* record, int chain_count, double chain_length);
// The beam's record of the current layer edited under one undo step (made when missing;
// dropped again with the step on cancel, and deleted on OK when left empty). 1 when confirmed.
int Edit_Imperfections(Model_Line* beam);
// The first selected record edited and taken over by the other selected ones, or, for a
// straight chain of selected beams and the user's choice, one shape over the chain turned into
// beam values; one undo step, dropped on cancel. 1 when confirmed.
int Unify_Imperfections(void);
// 1 when the values are to hold for the whole chain, 0 for every single beam.
int Ask_Imperfection_Chain(void);
// A double click on the record's curve: the sheet under the undo step "Imperfektionseigen-
// schaften bearbeiten" (dropped on cancel), the record removed when left empty, the view
// redrawn. 1 when confirmed.
int Edit_Picked_Imperfection(Beam_Imperfection* record);

// The next openings as at the start of the run (tests).
void Reset_Imperfection_Sheets(void);
