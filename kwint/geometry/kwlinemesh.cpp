#include "kwint/geometry/kwlinemesh.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Write_Line_Extern_Numbers(FILE*) {}
void Write_Line_Coords_Input(FILE*) {}
void Write_Beams_Input(FILE*) {}
void Write_Line_Topology_Input(FILE*) {}
void Write_Exzen_Lines(FILE*) {}
void Write_Net_Lines(FILE*) {}
void Register_Boundary_Line(Model_Line*, Model_Area*, int, double) {}
int Write_Gerad_Record(Model_Line*, FILE*, int, Model_Area*) {
    return 1;
}
int Write_Gerad_Records(Model_Line*, FILE*, Model_Area*) {
    return 1;
}
void Mark_Line_Inside_Position(Model_Line*) {}
int Count_Inner_Lines(void) {
    return 0;
}
int Write_Inner_Line_Numbers(FILE*) {
    return 1;
}
int Write_Line_Number_Pair(Model_Line*, FILE*, int) {
    return 1;
}
void Clear_Inner_Line_Points(void) {}
int Get_Line_Node_Number(Model_Line*, int, int*) {
    return 0;
}

int Line_Interior_Node_Count(double length, double element_length) {
    const double h = element_length > 0.001 ? element_length : 0.001;
    const double q = length / h - 0.05;
    if (!(q >= 1)) return 0; // also a length that is no number
    return q < 1e9 ? int(q) : 1000000000;
}
