// The blocks of the points in the calculation inputs: their part of EXTERN and KOORDI, the
// supports (LAGERUNGSBEDINGUNGEN, EFGSYS), POINTS of the net file, and the point records of
// POSTINFO and XIMPORTPOINTS in the exchange file.
// State: none (the points are the point list's). Called by the calculation-input writers.
#pragma once

#include <cstdio>

void Write_Point_Extern_Input(FILE* file);
void Write_Point_Koordi_Input(FILE* file);
void Write_Supports_Input(FILE* file);
void Write_Net_Points(FILE* file);
void Write_Point_Springs_Input(FILE* file);
void Write_XImport_Points(FILE* file);
