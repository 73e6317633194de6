// EN 1990 factors of a national-annex set on screen and on paper: the view-area sheet with a
// section for buildings and one for bridges (number fields laid over the label pictures
// NAD\NAD-Kbws.bmp and NAD\NAD_bridge_*.bmp), and the print-list report of the active set's
// factors. Which sections appear follows the current application's EN 1990 rule string
// (position 0 buildings, 1 bridges). State: the open/closed switches of the two sections and
// the edit switch. Called by the national-annex editors and the print lists.
#pragma once

#include "vemoextr/annex/nadec0.h"
#include "vemoextr/annex/nadreg.h" // NadVerificationUses

#include <cstdio>

// Open/closed switches of the two sections (1 open at the start).
extern int NAD_EC0_Building_Open;
extern int NAD_EC0_Bridge_Open;

// Clears the area and fills it from the record; edits go straight into the record, each
// factor rounded to the two decimals the set file keeps. The caller runs the area and fills it
// again when a section title was clicked. 1 filled, 0 without record or area.
int NAD_EC0_Sheet(int area, NadEc0Factors* record, int editable);

// Top of the bridge section in the area: 1555 below an open building section, 44 below a closed
// one, 14 without it.
int NAD_EC0_Bridge_Top(void);

// Writes the report of the active set's EN 1990 factors: 0 when the bridge section is not
// printed, else the result of its last layout call.
int Print_NAD_EC0_Report(FILE* list);

// Writes the EN 1990 report when any verification of those parts is in use.
void Print_NAD_Factor_Report(FILE* list, const NadVerificationUses* uses);
