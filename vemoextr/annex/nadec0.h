// EN 1990 part of a national-annex set: the partial factors of actions and the combination
// factors for buildings and for road, foot and railway bridges, their defaults, the body of the
// "#EC0" block of a set file (five format versions), comparison and copy. No state of its own;
// called by the set-file reader, the activation of a set and the factor sheet and report.
#pragma once

#include <cstdio>

// Reals numbered 1 to 383 lie in factor[0] to factor[382]:
//   1-56    buildings, partial factors (sup, inf): persistent, accidental, seismic, serviceability,
//           7 rows each
//   57-104  buildings, 12 rows (psi0, psi1, psi2, psi2E)
//   105-224 bridges, partial factors (sup, inf): the same four situations, 15 rows each
//   225-266 road bridges, 14 rows (psi0, psi1, psi2)
//   267-287 foot bridges, 7 rows
//   288-380 railway bridges, 31 rows
//   381-383 railway bridges, factor a for 1, 2, 3 or more loaded tracks
struct NadEc0Factors {
    int version; // format version of the block read; 0 after the defaults, 5 when written here
    double factor[383];
};

constexpr int NAD_EC0_REALS = 383;

void NAD_EC0_Defaults(NadEc0Factors* record);

void Write_EC0_Block(FILE* file, const NadEc0Factors* record);

// flag 1: body of a "#EC0" block, read from the current position; flag 0: entry of the old
// EN 1992 set list, which first looks for its " Lastfaktoren" line before the next "#NAD".
// 1 when the body was read whole; 0 when the list entry has no " Lastfaktoren" line (record
// unchanged); -1 when the body ends or breaks early (record at its whole defaults).
int Read_EC0_Block(FILE* file, NadEc0Factors* record, int flag);

// 1 when any factor differs by more than 0.0001 (the version word is not compared) or a
// record is missing, else 0.
int NAD_EC0_Differs(const NadEc0Factors* a, const NadEc0Factors* b);

// Copies the factors, not the version word; nothing when either record is missing.
void Copy_NAD_EC0(NadEc0Factors* target, const NadEc0Factors* source);
