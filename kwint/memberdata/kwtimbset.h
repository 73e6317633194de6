// Eurocode 5 deflection limits of the frame class (section EC5_GLOBALS, taken from the national
// annex unless overridden), the named timber parameter sets of the store ("Holznachweisparameter")
// and the working values of the timber sheet with their transfer to and from a section and a set.
// State: the limits, the set template and the working values, for the program run. Called by
// the frame class's model file, the timber calculation record, print tables and sheet.
#pragma once

#include "kwint/memberdata/kwtimbrec.h"

#include <cstdio>

// Divisors n of l/n: w_inst, w_inst cantilever, w_fin, w_fin cantilever, w_net,fin, w_net,fin cantilever.
struct Ec5_Deflection_Limits {
    int limits_from_nad = 1;
    double w[6] = {300, 150, 200, 100, 300, 150};
};
Ec5_Deflection_Limits& Ec5_Limits(void);

void Write_Ec5_Globals(FILE* file);
// Seeks the section; the number of values read, 0 when it is missing (the limits stay).
int Read_Ec5_Globals(FILE* file);
void Ec5_Limits_From_NAD(void);

// One stored set: version 2 when it carried Eurocode 5 data.
struct Timber_Param_Set {
    int version = 0;
    int din88[3] = {1, 1, 0}; // tension/compression and bending, shear, omega method
    double omega = 1.0;
    Timber_Din_Record din;
    Timber_Ec5_Record ec5;
};

// The working values of the timber sheet: the DIN 1052:88 switches and omega, the DIN and the
// Eurocode 5 working copies, the section edited and the default k_m.
struct Timber_Sheet_Values {
    int din88[3] = {1, 1, 0};
    double omega = 1.0;
    Timber_Din_Record din;
    Timber_Ec5_Record ec5;
    Frame_Section* section = nullptr;
    double default_k_m = 1.0;
};
Timber_Sheet_Values& Timber_Sheet_Working_Values(void);
Timber_Param_Set& Timber_Param_Template(void);

// 1 when a stored set was taken over into the working values.
int Timber_Param_Sets(void);
void Write_Timber_Param_Set(FILE* file, const Timber_Param_Set* set);
void Read_Timber_Param_Set(FILE* file, Timber_Param_Set* set);
void Save_Timber_Param_Set(void);
void Load_Timber_Param_Set(void);
void Save_Ec5_Template_Values(Timber_Ec5_Record* record);
void Load_Ec5_Template_Values(const Timber_Ec5_Record* record);
void Load_Ec5_Sheet_Values(Frame_Section* section);
// flags: register, material values, ULS, stability factors, SLS, reference lengths, camber,
// fire, fire exposure.
void Store_Ec5_Sheet_Values(Frame_Section* section, int selective, const int flags[9]);
// Links of the Eurocode 5 register to the notch fields of the DIN working copy.
void Link_Ec5_Notch_Values(Frame_Section* section, int** notchStart, int** notchEnd, double** depthStart,
                           double** depthEnd);
