// The design report of a generation-15 member point in the point's print stream (code page 850
// with the output-list markup): the bending lines of each loaded row, the shear lines, the
// control note of the governing strut angle. Reads only. State: none.
#pragma once

#include "stbfr15.h"

#include <cstdio>
#include <string>

// Heading of the bending part of a situation ("Biegebemessung", with the direction for columns).
void Member15_Print_Bending_Heading(FILE* f, const Member15_Point& c);
// Bending lines of one loaded row (load index t of the record) in situation s (0, 1, 2).
void Member15_Print_Bending(FILE* f, const Member15_Point& c, const Calc15_Record* d, const Design_Row& row, int t,
                            int s);
// The column fire resistance of one loaded row (load index t): the check with its required class
// and column length in fire, the reinforcement it needed, the table's or equation (5.7)'s
// requirements at the admissible load level, the row's utilisation against the admissible one;
// a check that could not be made names why (the section checks' own messages when they gave
// some).
void Member15_Print_Fire_Resistance(FILE* f, const Calc15_Record* d, int t, const std::string& messages);
// Whether the column fire resistance of the record holds: determined, and no set's utilisation
// above the admissible one (after the raises the verification may make).
bool Member15_Fire_Resistance_Holds(const Calc15_Record* d);
// The bending pass failed: no shear design follows.
void Member15_Print_Bending_Error(FILE* f);
// Heading of the shear part and the input of the run (largest face values of the bending pass).
void Member15_Print_Shear_Heading(FILE* f, const Member15_Point& c, const Calc15_Record* d, bool joint,
                                  const double faces[2]);
// Shear and torsion lines of one loaded row.
void Member15_Print_Shear(FILE* f, const Member15_Point& c, const Calc15_Record* d, const Design_Row& row, int t);
// The control run at the governing strut angle asked for more links for another load.
void Member15_Print_Control(FILE* f, double theta);
void Member15_Print_No_Further(FILE* f);
