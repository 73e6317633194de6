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
// Second post function: on both sides of the point's design envelope (n vectors of n values)
// the ratio (element (4, 4)) of the extreme reinforcements and A_sT over the concrete area; for
// the bending design with shear of the decoded codes the shear values of the envelope: with the
// shear limit exceeded and an interaction over 1 the shear and torsion values of every vector
// become undeterminable, otherwise the extreme a_sbQ and a_sbT take the shear force and the
// torsion moment with their resistances of the vector with the same links and the largest
// force. Answers 0.
int Member_Envelope_Ratio(Nwdata* nwdata, int point, int status, int n, double* maximum,
                          double* minimum);
// Clears the member warning flag (a new run).
void Reset_Member_Design_Warning(void);
