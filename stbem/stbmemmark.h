// Envelope completion of the member design points: the values of an envelope vector that cannot
// be determined after the row's status word, and the warning of the first member design of a
// run that needed compression reinforcement. State: the warning flag of the run.
#pragma once

struct Nwdata;

// First post function of the member design rows (the engine's value function): marks the
// components of one envelope vector after the status word and the verification kind code;
// answers 0.
int Mark_Member_Result_Row(Nwdata* nwdata, int point, int status, double* vector);
// The check name of the warning: "Biegebemessung" for the kinds 1, 31, 41, 51, 61,
// "Biegebemessung_(Th.2.Ord.)" for 9, 39, 49, 59, 69, else "???".
const char* Member_Check_Name(int kind_id);
// Clears the member warning flag (a new run).
void Reset_Member_Design_Warning(void);
