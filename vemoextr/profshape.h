// Section values of simple profile shapes: the torsion constant and torsional section modulus of
// a solid rectangle by the Saint-Venant series. No state. Called by the section values of simple
// shapes of the thin-walled kernel.
#pragma once

extern "C" {
// Torsional section modulus of the rectangle a x b (maximum shear stress = Mx / modulus); the
// torsion constant through it (may be absent). Both 0 when a side is not positive.
double Rectangle_Torsion(double a, double b, double* It);
}
