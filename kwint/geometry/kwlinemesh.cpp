#include "kwint/geometry/kwlinemesh.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Write_Line_Extern_Numbers(FILE*) {}
void Write_Line_Coords_Input(FILE*) {}
void Write_Beams_Input(FILE*) {}
void Write_Line_Topology_Input(FILE*) {}
void Write_Exzen_Lines(FILE*) {}
void Write_Net_Lines(FILE*) {}
