// Step along the ultimate strain planes of a reinforced-concrete section: a plane on pivot A
// (pivot steel at its limit), B (compressed edge at epsCu) or C (the point C at epsC2) moves by
// one signed step, switching pivots where a limit is crossed. No state. Called by the capacity
// and design searches.
#pragma once

// Codes: 0 step done; -1 uniform tension reached (both strains epsSu); -2 uniform compression
// reached (both strains epsC2); 1 the plane lies on no pivot (nothing changed).
int Step_Ultimate_Plane(double* epsC, double* epsT, double zc, double zS, double zt, double zC, double epsSu,
                        double epsC2, double epsCu, double delta);
// Strain at z of the line through (z1, e1) and (z2, e2); for z1 = z2 and different strains
// 1e100 with the sign of z.
double Strain_On_Line(double z, double z1, double e1, double z2, double e2);
