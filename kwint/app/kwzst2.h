// The state-II iteration options: smoothing of the iteration and its abort by utilisation
// limits, the text block "$ZST2" that carries them into the model file (inside GLOBALS) and into
// the calculation input (after "$ITER"), and their sheet "Zustand II Optionen".
// State: the one options record of the program run (program-start values until a model file
// holding the block replaces them) and the sheet's remembered centre. Called by GLOBALS, the
// calculation-input writer and the global options' "Iteration" tab.
#pragma once

#include <cstdio>

struct Zst2_Options {
    int smoothing = 0;             // "Glättung der Iteration"
    double smoothing_intensity = 0.3; // 0 .. 1
    double smoothing_steps = 3;    // whole numbers meant
    int abort = 0;                 // "Abbbruch der Iteration"
    double max_strain = 3.0;       // maximum strain utilisation
    double max_deflection = 5.0;   // maximum deflection utilisation
};

Zst2_Options& Zst2(void);
// Writes the block at the current position; answers 1, 0 after a failed write.
int Write_Zst2(FILE* file);
// Finds the first line beginning with "$ZST2" from the start of the file and reads the version
// (ignored), the smoothing and the abort values; without such a line nothing changes. Answers 1
// when the block was found.
int Read_Zst2(FILE* file);
// The sheet; OK stores what it shows, cancel nothing.
void Edit_Zst2_Options(void);
// The sheet's rules after each event on a working copy: the intensity kept in 0 .. 1, the
// values under a switch that is off set back to the program-start values. Answers 1 when one
// applied.
int Apply_Zst2_Rules(Zst2_Options* work);
