#include "kwint/geometry/kwlinemesh.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Write_Line_Extern_Numbers(FILE*) {}
void Write_Line_Coords_Input(FILE*) {}
void Write_Beams_Input(FILE*) {}
void Write_Line_Topology_Input(FILE*) {}
void Write_Exzen_Lines(FILE*) {}
void Write_Net_Lines(FILE*) {}

int Line_Interior_Node_Count(double length, double element_length) {
    const double h = element_length > 0.001 ? element_length : 0.001;
    const double q = length / h - 0.05;
    if (!(q >= 1)) return 0; // also a length that is no number
    return q < 1e9 ? int(q) : 1000000000;
}
