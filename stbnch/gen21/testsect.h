// Strains of the rectangular test section: the check section idealised as a rectangle with one
// bar per corner, built for one force triple as a temporary section, solved and released; the
// engine's section is made current again. No state of its own (the current section of the
// section kernels is replaced during the call). Called by the generation-21 check engine.
#pragma once

struct Calc21_Record;
struct Querschnitt;

// Corner strains (4) and bar strains (barCount, at most 4; per mille) under N (kN), My, Mz (kNm,
// about the corner z = 0 of the rectangle's axis y = 0) with the bar areas in cm². Beyond the
// capacity the strains of the ultimate state in the direction of the forces. 1 found, 0 not
// (outputs untouched). engineSection/engineReference: made current again before the return.
int Calc_Test_Section_Strains(double N, double My, double Mz, const double* barAreas, const Calc21_Record* record,
                              Querschnitt* engineSection, int engineReference, const char* enginePath, int barCount,
                              double* barStrains, double* cornerStrains);
