// Material table print: the concrete and reinforcing-steel materials of a material set as two
// tables side by side in an output list, each with an optional legend of its symbols and law, and
// the notes on the glass-fibre and the lattice-girder reinforcement.
// State: none. Called as an entry point of the material library (no caller in the programs).
#pragma once

#include <cstdio>

struct Material_Set;

// extraSteel (0 to 12) adds a catalogue row of a steel the section does not use (other values:
// none); layerMarks marks free steels as lower and upper layer; nonlinear shows the values of the
// nonlinear concrete law; legends adds the legends. The margins are characters of the table font.
void PrintMaterialTables(FILE* list, const Material_Set* set, int extraSteel, int layerMarks,
                         int nonlinear, int legends, int leftMargin, int charMargin);

// The exponent column: "  --- " for a negative value, " Block" from 100 on (the rectangular
// stress block), otherwise two decimals in six places. One static buffer.
const char* Format_Table_Number(double x);
