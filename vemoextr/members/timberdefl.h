// Deflection check of timber members to DIN 1052-2008 and EN 1995: the ratios of the
// deflections in the directions m and n to L_v / divisor (instantaneous, final, net final with
// precamber) with their detail text, and the entries of both codes. No state of its own (the
// axis symbols of the timber texts). Called by the timber member report.
#pragma once

#include "vemoextr/members/timbertext.h"

#include <cstdint>

constexpr int32_t TIMBER_DEFL_INSTANT = 0x1000;
constexpr int32_t TIMBER_DEFL_FINAL = 0x2000;
constexpr int32_t TIMBER_DEFL_NET = 0x4000;

// Lengths m, precambers cm.
struct Timber_Deflection_Record {
    int32_t flags;
    double Lvm, divM[3], w0m;
    double Lvn, divN[3], w0n;
};

// Deflections mm.
struct Timber_Deflection_Result {
    int32_t code, direction;
    double w0m, wm, wreqm, ratiom;
    double w0n, wn, wreqn, ration;
    double ratio;
};

extern "C" {
void Timber_Deflection_Defaults(Timber_Deflection_Record* r);
// deflections: [1] w_m, [2] w_n (mm). 1024, 2048 or 8192 by the kind; 0 for none.
int Timber_Deflection_Ratios(const double* deflections, const Timber_Deflection_Record* record,
                             Timber_Deflection_Result* out);
// deflections: [1] u_m, [2] u_n (mm). The kind value + 0x100000, 0 when no check is asked. The
// detail text into the detail list when it is open.
int Timber_Deflection_Check(const Timber_Member* member, const Timber_Options* options, int32_t flags,
                            const double* deflections, Timber_Deflection_Result* out, int32_t* direction);
int Timber_Deflection_Check_2008(const double* deflections, const Timber_Member* member, const Timber_Options* options,
                                 int32_t outputKind, int deflectionKind, Timber_Deflection_Result* out, int biaxial);
int Timber_Deflection_Check_EC5(const double* deflections, const Timber_Member* member, const Timber_Options* options,
                                int32_t outputKind, int deflectionKind, int32_t requested,
                                Timber_Deflection_Result* out, int32_t* direction, int biaxial);
}
