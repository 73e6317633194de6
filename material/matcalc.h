// Creep and shrinkage calculator sheet: the final creep coefficient and the final shrinkage
// strain of a member from cement class, relative humidity, drying perimeter and area (or the
// notional size), age at loading and a creep factor, handed back to the caller.
// State: none of its own (the sheet opens where the kit's sheets were last closed, the middle of
// the screen the first time). Called as an entry point of the material library.
#pragma once

// mode 1 creep only ("Endkriechzahl"), 2 shrinkage only ("Endschwindmaß"), other modes both.
// u in cm, A in cm², h0 in cm (below -0.1: not given), t0 in days, RH in %; fcm and fck of the
// concrete in N/mm². 1 when the user confirms (values written back), else 0 (nothing changed).
int MaterialCalculatorDialog(int mode, double* creep, double* shrinkage, int* creepOn,
                             int* shrinkageOn, int* cement, double* RH, double* A, double* u,
                             double* h0, double* t0, double* factor, double fcm, double fck);
