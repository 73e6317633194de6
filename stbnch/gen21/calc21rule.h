// Rules of the generation-21 ultimate design per force set: the four robustness sets (cracking
// moments) with their thinning by the neutral-axis angles of the designed sets, the minimum
// eccentricity of compressed members and the minimum reinforcement of compression and
// flexural members.
// State: none. Units: forces kN, moments kNm, section values of the record (cm, m², m⁴ x 1e4).
#pragma once

#include "stbnch/gen21/calc21.h"

// Cracking moments of the four robustness sets, kNm: [0] My with the lower face in tension,
// [1] Mz towards -y, [2] My with the upper face in tension, [3] Mz towards +y. T- and I-beams
// take the web alone for the lateral sets.
void Robustness_Moments_21(const Calc21_Record* rec, double M[4]);
// Puts the four robustness sets into the last four sets of the main list (N 0, one moment each);
// the index of the first of them, or -1 when the list holds fewer than four sets.
int Fill_Robustness_Sets_21(Calc21_Record* rec);
// Keeps of the four robustness sets from 'first' those the neutral-axis angles (degrees) of the
// earlier designed sets ask for, removes the others and lowers the count; the number kept.
int Thin_Robustness_Sets_21(Calc21_Force_List* list, int first, const double* angles, int count);

// Additional moment of the minimum eccentricity in one direction (dimension d in m): e0 = d/30
// from d 0.6 m, else 0.02 m, applied when |M/N| is below e0 - 0.00001; the sign of M (zeroSign
// for M near 0). 0 unless N < -0.001.
double Minimum_Eccentricity_Moment_21(double N, double M, double d, double zeroSign);

// Minimum reinforcement of a compression member (cm²) for the set's normal force N (kN).
double Compression_Minimum_21(const Calc21_Record* rec, double N);
// Flexural minimum reinforcement (cm²) for the design moments; 0 where the code has none.
double Flexural_Minimum_21(const Calc21_Record* rec, double My, double Mz);
