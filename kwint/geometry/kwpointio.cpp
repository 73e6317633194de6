#include "kwint/geometry/kwpointio.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Write_Point_Extern_Input(FILE*) {}
void Write_Point_Koordi_Input(FILE*) {}
void Write_Supports_Input(FILE*) {}
void Write_Net_Points(FILE*) {}
void Write_Point_Springs_Input(FILE*) {}
void Write_XImport_Points(FILE*) {}
