// Shear and torsion design by the shear zones of DIN 1045 (1988): the nominal shear stress
// against the limits of the concrete class, full or reduced shear coverage, and torsion by the
// torsion constants of the section's rectangles. No state (the joint rule works on a copy of
// the limits). Called by ShearTorsionDesign for mode 0.
#pragma once

#include "stbnch/checks/shearrec.h"

// Designs the record by the shear zones; the status word (bits as ShearTorsionDesign), 1 for a
// record it cannot design (no material, a class outside B 15 to B 55, no size).
int ShearZoneDesign(ShearSectionRecord* record);

// Torsion constant I_t = alpha b a³ and modulus W_t = beta b a² of a rectangle with the short
// side a and the long side b, alpha and beta interpolated in b/a (0.333 from b/a = 10 on).
void Torsion_Constants_Rectangle(double a, double b, double* W_t, double* I_t);
