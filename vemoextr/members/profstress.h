// Stress points of a profile section: evaluates the thin-walled kernel's table of unit stresses
// for eight internal forces (N, Vy, Vz, Mx, My, Mz, Mw, B) with the extremes of sigma, tau and
// the equivalent stress, hands each plate part's end stresses to the c/t classification, and
// moves forces between reference point, centroid, shear centre and principal axes. State: the
// section kind, part count and the results of the last evaluation. Called by the member checks.
#pragma once

#include <cstdint>
#include <cstdio>

enum { PROF_FORCE_N = 0, PROF_FORCE_VY, PROF_FORCE_VZ, PROF_FORCE_MX, PROF_FORCE_MY, PROF_FORCE_MZ,
       PROF_FORCE_MW, PROF_FORCE_B };

struct Point_Stress_Extremes {
    double minimum[3], maximum[3], largest[3]; // sigma, tau, sigma_v
    int32_t minIndex[3], maxIndex[3], largestIndex[3];
};

extern "C" {
void Reset_Stress_Points(void);
// Section kind of the table (selects the force transform of the evaluation) and part count.
int32_t Stress_Point_Kind(void);
void Set_Stress_Point_Kind(int32_t kind);
int32_t Stress_Point_Part_Count(void);
void Set_Stress_Point_Part_Count(int32_t count);
int Build_Named_Profile_Model(const int32_t* section, const char* nameField, const float* values, int32_t mode,
                              FILE* profileFile, FILE* messages);
int Calc_Point_Stresses(double N, double Vy, double Vz, double Mx, double My, double Mz, double Mw, double B);
int Calc_Point_Stresses_No_Mw(double N, double Vy, double Vz, double Mx, double My, double Mz, double B);
// Results of the last evaluation: per point sigma, tau, sigma_v (none when out of range).
const double* Point_Sigma(void);
const double* Point_Tau(void);
const double* Point_Sigma_V(void);
const Point_Stress_Extremes* Point_Stress_Extremes_Of_Last(void);
int Get_Part_Stresses(int32_t part, double* ratio, double* start, double* end);
// Turns shear forces and moments of the eight-force vector into axes at the angle phi from y:
// the components along the turned axes, My' = My c + Mz s, Vy' = Vy c + Vz s and so on.
void Turn_Forces_Into_Axes(double* forces, double phi);
int Shift_Forces_To_Section(double yr, double zr, double omega, double phi, double yc, double zc, double ym,
                            double zm, double* N, double* Vy, double* Vz, double* Mx, double* My, double* Mz,
                            double* Mw, double* B);
int Shift_Forces_To_Reference(double yr, double zr, double omega, double phi, double yc, double zc, double ym,
                              double zm, double* N, double* Vy, double* Vz, double* Mx, double* My, double* Mz,
                              double* Mw, double* B);
int Transform_Forces_For_Kind(double* N, double* Vy, double* Vz, double* Mx, double* My, double* Mz, double* Mw,
                              double* B, double phi, int32_t kind);
}
