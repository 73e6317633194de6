// Line loads in the system print list: the tables of a load case (kinds "G", "S" and "W", the
// plane-related loads, the beam special loads) with their explanation sketches, the marks of the
// loaded lines, and the diagrams of a load case in the picture of its loaded objects.
// State: the two flags that the line-load and the temperature sketch are still due, re-armed at
// the start of every list. Called by the system print list (through loads/kwloadprint.h).
#pragma once

struct Line_Load;

// The print callback of the draw queue: the drawing records of one component (1 to 5) of the
// record into the current print picture.
void Plot_Line_Load(Line_Load* load, int component);
