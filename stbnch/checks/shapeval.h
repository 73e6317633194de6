// Uncracked elastic values of the standard section shapes of the RC design, without building a
// cross-section: gross section values, the normal stress at a point and the principal stresses
// over the height. No state. Called by the shear design and the section checks.
// Shapes: 0 rectangle, 1 T-beam, 2 I-beam, 3 circle or ring, 4 given section (no values).
// Dimensions a height (circle: outer radius), b web width, c flange thickness (circle: inner
// radius), d flange width, e bottom-flange thickness, f bottom-flange width; lengths in cm,
// forces kN, moments kNm, stresses MN/m².
#pragma once

// Area, second moment about the horizontal centroid axis, centroid depth below the top, second
// moment about the vertical axis, and 0. 0 for shape 4 (all 0); 1 otherwise, with all 0 for an
// unknown shape or a shape of no positive area.
int Shape_Section_Values(int shape, double a, double b, double c, double d, double e, double f,
                         double* A, double* I, double* zc, double* Iz, double* spare);

// Normal stress at (y, z), z below the top face: N/A + M1 (z - zc)/I - M2 y/Iz; 0 for shape 4
// (sigma 0), else 1.
int Shape_Fibre_Stress(int shape, double a, double b, double c, double d, double e, double f,
                       double N, double M1, double M2, double y, double z, double* sigma);

// Largest principal tension, smallest principal compression, largest shear stress and largest
// |s1| + |s2| over eleven points down the height (circles: down the diameter); 0 when the
// shape has no values (outputs 0). Circles: b not above 0.0002 a full circle, else a ring.
int Shape_Principal_Stresses(int shape, double a, double b, double c, double d, double e, double f,
                             double N, double M, double V, double* s1max, double* s2min,
                             double* taumax, double* summax);
