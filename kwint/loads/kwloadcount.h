// Load counts per load case, handed to the actions editor as its load-image hook; the automatic
// drawing scales of the loads of the current load image; the model-file section
// LCSEDEP_VIEWINGS with the stored eye point of each load case and imperfection.
// Called by the actions editor, the frame (load-case choice, reading, saving, the menus) and
// the load editors.
#pragma once

#include <cstdio>

// Number of load records of all kinds in the load case of the key.
int Count_Loads_Of_Loadcase(int key);

// The drawing scale factors of the loads of the current load image, when "automatisch" is on.
void Calc_Load_Scale_Factors(void);

// The drawing scale of the imperfections of the plane-frame class (0.5 at start), for the run.
double& Imperfection_Scale(void);

// The model-file section LCSEDEP_VIEWINGS; the reader answers 0 when the section is missing.
int Write_LCSE_Depend_Views(FILE* file);
int Read_LCSE_Depend_Views(FILE* file);
