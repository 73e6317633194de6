// Section values of simple profile shapes: area, centroid, principal second moments, moduli and
// the torsion constant of rolled shapes composed of rectangles (no root fillets; the torsion
// constant of open shapes with a junction term), the type code and parameters of a general
// cross-section for a profile shape, and the torsion of a solid rectangle by the Saint-Venant
// series. No state. Called by the thin-walled model of a named profile and the simple shapes of
// the thin-walled kernel.
#pragma once

#include <cstdint>

enum : int32_t { ROLLED_VALUES = 2, ROLLED_TORSION = 4 };

struct Rolled_Shape_Record {
    int32_t flags; // 2 section values computed, 4 torsion constant computed
    double b, h;
    double A;
    double yc, zc; // centroid from the centre of the bounding box
    double It;
    double alpha;
    double I1, I2;
    double W1p, W1m, W2p, W2m;
    double reserved[3];
};

extern "C" {
// Shape codes of the profile library plus 13 (I with unequal flanges); dimensions in the units
// of the profile table: h, b, s, t (13: h, t1, t2, s, b1, b2; 7: d, -, s). 1 when computed; 0
// and an all-zero record for another code or without dimensions.
int Rolled_Shape_Section_Values(int32_t shape, const float* dims, int32_t options, Rolled_Shape_Record* out);
// Parameters and type text of a general cross-section for a profile of the shape; the number of
// parameters.
int Profile_To_Section_Type(int32_t shape, float* params, const float* values, char* typeText);
// Torsional section modulus of the rectangle a x b (maximum shear stress = Mx / modulus); the
// torsion constant through it (may be absent). Both 0 when a side is not positive.
double Rectangle_Torsion(double a, double b, double* It);
}
