// Line-model analysis of the current thin-walled section: every line a strip of its mean
// thickness along its chord. Area and centroid, static moments along the lines, unit shear
// flows with their closed-cell corrections, torsion constant, shear-deformation coefficients,
// shear centre, warping and plastic values, written into the profile record and the lines.
// Called by the result-buffer computation when the section is not analysed by its outline.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

extern "C" {
// Runs the analysis; 0 when the section has no lines, else 1.
int DWQB_Line_Model_Analysis(void);
}
