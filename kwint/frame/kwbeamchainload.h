// The line load on a straight chain of frame beams: the sheet "neue Belastung auf Stabkette"
// (five sections laid end to end: unloaded, rising to q1, q1 to q2, falling from q2, unloaded;
// one of them derived from the chain length) and its cutting into load pictures of the single
// beams, added to their pictures in the current load case.
// State: the chain load's values and the sheet's place, for the run of the program.
// Called by the unify of the line loads.
#pragma once

struct Line_Chain_Entry;

struct Beam_Chain_Load {
    double lengths[5] = {};   // l1 .. l5, m
    double q1 = 0, q2 = 0;    // kN/m
    int derived = 3;          // the section whose length follows from the chain length, 1 .. 5
    int type = 1;             // 1 Gewicht, 2 Schnee, 3 Wind
};
Beam_Chain_Load& Chain_Load_State(void);

// The sheet: 1 when confirmed, 0 when broken off (the values then stay as typed).
int Edit_Beam_Chain_Load(double chain_length);
// Fills the sheet's view area; the derived length set from the chain length.
void Draw_Beam_Chain_Load_Sheet(int area, double chain_length);
// Cuts the chain load into pictures of the chain's beams (in chain order) in the current load
// case, rebuilds their pieces, purges the records and redraws.
void Apply_Beam_Chain_Load(int count, double chain_length, const Line_Chain_Entry* chain);
// The values and the sheet's place as at the start of the run (tests).
void Reset_Beam_Chain_Load(void);
