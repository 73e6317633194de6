// Verification factors of the bridge design options: the ten real parameters a check type puts
// into a verification's data, a pair of leading values by verification kind and the four factor
// pairs that the input module writes into the component's bridge design-option file _BOP.EIN.
// State: the four pairs, read once per process. Called by the check types at the begin of a
// verification.
#pragma once

// Reads _BOP.EIN of the work folder on the first call of the process; then fills the ten values
// of the verification kind unless out is none: kind above 30: 1.0, 1.0 and the four pairs;
// kinds 1 and 9: 0.0, 1.75 and eight times 1.0; any other kind: ten times 1.0.
void Read_Bop_Factors(int kind, double* out);
// The same from the four pairs of an option record in stored order (none: the defaults); the
// last stored pair is pair 3, the one before it pair 4.
void Bop_Factors_From_Options(const double* pairs, int kind, double* out);
// Forgets what was read, so that the next Read_Bop_Factors reads the file again.
void Reset_Bop_Factors(void);
