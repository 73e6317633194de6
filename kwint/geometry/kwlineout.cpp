#include "kwint/geometry/kwlineout.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Write_Mesh_Line_Node_Chains(FILE*) {}
void Write_Beam_And_Support_Elements(FILE*) {}
void Write_Line_Spring_Elements(FILE*) {}
void Write_XImport_Lines(FILE*) {}
int Write_Line_Object_Records(FILE*) {
    return 0;
}
void Write_Beam_Lines_File(void) {}
void Print_Verification_Members(FILE*, int, int, const int*, int, int) {}
int Count_Line_Nodes(void) {
    return 0;
}
int Write_Line_Node_Records(FILE*) {
    return 1;
}
