// The verification editor's consistency check: verifications, extremisation rules, load
// collectives and verification objects, each writing its findings into a view area (-1: only
// counted) and answering their number; their sum with the collective-limit warning; the check
// sheet. Called by the verification editor's main sheet and the input module's data check.
#pragma once

int Nchw_Check_Nachweise(int area, int* y);
int Nchw_Check_Extremisations(int area, int* y);
int Nchw_Check_Lkoms(int area, int* y);
int Nchw_Check_Objects(int area, int* y);
int Nchw_Check_All(int area, int* y);
void Nchw_Check_Sheet(void);
