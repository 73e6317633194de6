// Plastic M-N-V interaction of simple sections: the plastic moment of five section kinds
// (I about its major axis, two-part sections, area with a web, two webs, circular tube) reduced
// for normal and shear force, compared with the acting moment. No state. Called by the plastic
// cross-section check of the member print, which prints the texts of the result codes.
#pragma once

#include <cstdint>

enum : int {
    PLASTIC_OK = 0,
    PLASTIC_N_TOO_LARGE = 1,
    PLASTIC_V_TOO_LARGE = 2,
    PLASTIC_N0_TOO_LARGE = 3,
    PLASTIC_M_TOO_LARGE = 4,
    PLASTIC_UNKNOWN_KIND = -1,
};

extern "C" {
double Copy_Sign(double a, double b);
// p[0..5]: section parameters of the kind, p[4] the design yield strength. pair: the ratio that
// failed and its limit (results 1 to 4).
int Plastic_Interaction(const double* p, double N, double M, double V, int32_t kind, int32_t* flag,
                        double* reduced, double* utilisation, double* pair);
}
