// Set-up of the strain solver for a section check: the check's section dimensions (cm) and the
// material set's concrete and first two steels (N/mm², per mille) turned into the context's
// outline, layers, laws and extra bars (m, kN/m², plain strains). No state. Called by the
// section checks after Init_Strain_Solver.
#pragma once

#include "stbmat.h"
#include "stbnch/strain/strainctx.h"

// kind 0 rectangle, 1 T-section, 2 I-section, 3 circle (arguments as below, all in cm):
//        a         b      c               d             e              f              g                   h                    l
//   0    height    width  -               -             -              -              upper layer depth   lower layer cover    reference axis
//   1    height    web    flange depth    flange width  -              -              same                same                 same
//   2    height    web    top flange      top width     bottom flange  bottom width   same                same                 same
//   3    radius    -      inner radius    -             -              -              inner ring offset   outer ring cover     -
// 1 when filled; 0 (nothing written) for an unknown kind, a missing material, a height or width
// of 0 or less, a yield strength of 0 or less, or an ultimate strain equal to the yield strain
// with hardening: every later strain or stress would be 1e100 or a division by zero.
int Set_Strain_Limits(StrainSolverContext* context, int kind, double a, double b, double c, double d, double e,
                      double f, double g, double h, double l, const Material_Set* section);
