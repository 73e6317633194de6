// The timber record " 31 81" of the frame calculation input: the DIN 1052:88 switches and omega,
// the DIN 1052:2008 and the Eurocode 5 data of a timber section with their factors, deflection
// limits, camber ordinates and fire values. No state. Called by the frame class's section
// records after it has set the member lengths.
#pragma once

#include <cstdio>

struct Frame_Section;

void Write_Timber_Record(FILE* file, Frame_Section* section);
// mode 2 the Eurocode 5 reals, any other mode the Eurocode 5 integers.
void Write_Timber_Ec5_Record_Values(FILE* file, Frame_Section* section, int mode);
void Timber_Material_Code_Din(const Frame_Section* section, int* material, int* cls);
void Timber_Material_Code_Ec5(const Frame_Section* section, int* material, int* cls);
// Camber ordinates at the member start, middle and end: the parabola over the member chain.
void Timber_Camber_Ordinates(double camber, double out[3]);
