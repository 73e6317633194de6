// The value rules of the support and hinge-line exports .EX1 and .EX3: the linear end values of
// a line's distribution, the rows chosen of a joint and the writing of one value. State: none.
// Called by the export writers.
#pragma once

#include <cstdio>

// Start and end values of the linear distribution with the same resultant and first moment as
// the piecewise-linear values over the stations s (n rows of a components, stride apart); out
// holds the a start values followed by the a end values.
void Line_End_Values(const double* s, const double* v, int n, int a, int stride, double* out);
// Rows written of a joint of p check points, and the point of row i.
int Joint_Row_Count(int p);
int Joint_Row_Point(int i);
// Writes " %12.5e" with magnitudes below 1e-8 as 0; answers the fprintf result.
int Write_Export_Value(FILE* f, double v);

// ---- export state of .EX1 (support reactions) and .EX3 (hinge-line results) ----
struct Nachweis;
struct Lastkollektiv;
struct Lastkollektiv_Result;
struct Nachweis_Result;

// Whether a verification of this kind names the collectives of the support export (988, 989).
int Export_Verification_Kind(int kind);
// Reads the export verifications of XXUV.EIN and the selection of XXQZ.EIN; 1 when there is
// something to export, 0 when not. Read errors end the program.
int ReadExportSelection(int mode);
// Result storage of the exported items of the running check type (1 points, 2 lines, 3 joints)
// over its system file's points; items without points are dropped.
int PrepareExport(int kind);
// Stores AP_t, AM_r, AM_s (points) or ap_g, am_e (lines) of an export collective's result.
int StoreExportResult(int kind, Nachweis* verification, Lastkollektiv* collective,
                      const Lastkollektiv_Result* result);
// Stores min and max of ap_g and am_e of a hinge verification's result (joints).
int StoreHingeResult(int kind, Nachweis* verification, const Nachweis_Result* result);
int Hinge_Noop_1(int kind, Nachweis* verification);
int Hinge_Noop_2(int kind, Nachweis* verification);
// Writes .EX1 and .EX3 and ends the export state.
int WriteExportFiles(void);
void Export_Free(void);
int Export_Active(void);
