// The sheet "Materialeigenschaften des Stabes (hier: nur Stahlbeton)": a line of the plate
// classes becomes, stays or stops being a reinforced-concrete beam; its material, section (at
// both ends of a haunch), hinges and local orientation are edited in a working copy and stored
// on confirmation, in full or by the groups of the selective confirmation "Auswahl".
// State: the sheet's place and the register chosen last, for the run of the program.
// Called by the selection's beam command and the individual-line sheet.
#pragma once

struct Model_Line;
struct Beam_Material;

// The record to keep on the line, or none. result: 0 cancelled (the record handed in comes back
// unchanged, one made here is freed), 1 confirmed, 2 confirmed with the button that leads on to
// the design-property sheet. A confirmation with "Stabeigenschaften aktivieren" off frees the
// record and answers none. mask enters with the caller's value and leaves it unless the
// selective confirmation set it (1 material, 2 geometry and haunches, 4 hinges, 8 orientation).
Beam_Material* Edit_Beam_Material(Model_Line* line, Beam_Material* record, int* result, int* mask);
// The small sheet "Auswahl": 1 with the mask of the ticked groups, 0 when cancelled (mask kept).
int Beam_Selective_Confirm_Sheet(int* mask);

// The working state of one opening, for the tests: the geometric section values (A, It, Im, In)
// of start [0] and end [1] as the sheet shows them now.
struct Beam_Sheet_View {
    double geometric[2][4];
    double values[2][4];
    double factors[2][4];
    int kind;
    int register_shown; // 1 Material .. 5 lokale Ausrichtung
};
// What the sheet showed when it last closed.
const Beam_Sheet_View& Last_Beam_Sheet_View(void);
// The first opening of the next run: the sheet centred again, register 1 (tests).
void Reset_Beam_Sheet_Run(void);
