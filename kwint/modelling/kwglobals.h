// The model-file section "GLOBALS 5": the component's global options (element edge length,
// calculation mode, bedding method and half-space, soil plane, presets, clean-up switches, snap
// distances, iteration limits, soil model), followed by the sub-sections CAD-EXPORT-OPTIONS,
// INFLUENCAS, GLOBALUSERTEXT and $ZST2. State: none of its own (the values live in the global
// options record). Called by the model file's reader and writer (and the undo snapshots).
#pragma once

#include <cstdio>

// Writes the section and its sub-sections; answers 1, 0 after a failed write.
int Write_Globals(FILE* file);
// Reads the section by its keyword from the start of the file (version 0 to 5; what an older
// version does not hold keeps its value), then the four sub-sections; 0 when the file has no
// GLOBALS line (every value keeps what it had).
int Read_Globals_from_Input_File(FILE* file);
