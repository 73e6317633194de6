// Print-list report of the nationally determined EN 1992 parameters of the active set: the
// heading with the set's name, the EN 1992-1-1 table and, when the current application uses
// them, the EN 1992-1-2 (fire) and EN 1992-2 (concrete bridges) tables; only the parameter
// groups of the application are printed, formulas with their factors inserted. Also the
// report of every part whose verifications are in use. No state of its own. Called by the
// print lists of the input module, the design module and the FE calculation.
#pragma once

#include "vemoextr/annex/nadreg.h"

#include <cstdio>

// The EN 1992 reports when EN 1992 verifications are in use, then those of EN 1993, EN 1995,
// EN 1996 and EN 1999 for theirs.
void Print_NAD_Part_Reports(FILE* list, const NadVerificationUses* uses);

// Heading and the three tables; nothing without a print list.
void Print_NAD_EC2_Reports(FILE* list);
void Print_NAD_EC2_Report(FILE* list);
void Print_NAD_EC2_Fire_Report(FILE* list);
void Print_NAD_EC2_Bridge_Report(FILE* list);
