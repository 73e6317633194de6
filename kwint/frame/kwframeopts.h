// The calculation options of the plane frame for Q7-DUMA: the iteration settings (second-order
// theory, compression-member failure, tension-spring switch-off) and the two switches that
// ignore the members' data on failure and switch-off; their model-file section DUMA_CALCOPTS,
// the block ITERA of the calculation input, the sheet "Rechenlaufoptionen" and the print-list
// table. The tension-spring iteration, in force while a bedded beam has its tension springs
// switched off and the data are not ignored, switches the extremisations of the verifications
// off. State: the one options record of the run and the sheet's place. Called by the model
// file, the frame input, the global options, the data check and the verification editor.
#pragma once

#include <cstdio>

struct Frame_Calc_Options {
    int max_steps = 20;           // "max. Anzahl der Iterationsschritte"
    double tol_deformation = 0.1; // mm
    double tol_equilibrium = 0.01; // kN
    double tol_stiffness = 2.0;   // %
    int ignore_compression = 0;   // "Angaben zum Druckstabausfall ignorieren"
    int ignore_tension = 0;       // "Angaben zur Zugfederausschaltung ignorieren"
};

Frame_Calc_Options& Frame_Calc_Options_Record(void);

// Beams with tension-spring switch-off and a bedding constant above 0.
int Count_Tension_Spring_Beams(void);
// Such a beam exists and its data are not ignored.
int Tension_Spring_Iteration(void);

// "DUMA_CALCOPTS 1", the six values, then EC5_GLOBALS. 1 when written.
int Write_DUMA_Global_Options(FILE* file);
// The section from the start of the file when there is one (a record that does not scan whole
// changes nothing, with "Lesefehler" on the console), then EC5_GLOBALS in any case. 1 when the
// section was read.
int Read_DUMA_Global_Options(FILE* file);

// The block ITERA; then the extremisations of the verification writer off while the
// tension-spring iteration is in force, else on. 1 when written.
int Write_Itera_Input(FILE* file);
// The same switch by the same rule, in the plane frame only.
void Sync_Tension_Spring_Extremisation(void);

// The sheet "Rechenlaufoptionen"; OK stores what it shows (the step count truncated towards
// zero), cancel nothing.
void Edit_Frame_Calc_Options(void);
// The table "Rechenlaufoptionen" of the system print list; nothing while both switches are 0.
void Print_Frame_Calc_Options(FILE* file);
