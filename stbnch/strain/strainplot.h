// Stress-strain line of one law of the strain solver as an XY plot block of the output-list
// text format: strains in per mille, stresses in MN/m2.
#pragma once

#include "stbnch/strain/strainlaw.h"

#include <cstdio>

// Writes the block for the concrete law, else the steel law, else a zero line, sampled over
// [epsMin, epsMax] (plain strains); a and b go into the size line, the fourth argument is not
// read. Nothing is written to a null file.
void Plot_Stress_Strain_Lines(FILE* file, double a, double b, double unused,
                              const ConcreteLaw* concreteLaw, const SteelLaw* steelLaw,
                              const char* name, double epsMin, double epsMax);
// The tail of a stress-strain plot block: legend (stress in MN/m2, strain in per mille, the
// smallest and largest stress) and the value range line.
void Write_Stress_Strain_Legend(FILE* file, double loStress, double hiStress);
