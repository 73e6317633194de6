// Ultimate plane step.
#include "stbnch/strain/strainstep.h"

#include "numtools.h"

#include <cmath>

double Strain_On_Line(double z, double z1, double e1, double z2, double e2) {
    if (z1 == z2) return e1 == e2 ? e1 : std::copysign(1e100, z);
    return e1 + (e2 - e1) * (z - z1) / (z2 - z1);
}

static bool same_strain(double a, double b) { return Round_Decimals(a - b, 8) == 0.0; }

int Step_Ultimate_Plane(double* epsC, double* epsT, double zc, double zS, double zt, double zC, double epsSu,
                        double epsC2, double epsCu, double delta) {
    double ec = *epsC, et = *epsT;
    const double d = std::fabs(zc - zt);
    if (d == 0.0) return 1; // no depth to rotate over
    // Into the fully compressed region: pivot C through (zC, epsC2).
    auto to_pivot_c = [&]() {
        et = et * std::fabs(zt - zC) / d;
        ec = Strain_On_Line(zc, zt, et, zC, epsC2);
    };
    if (same_strain(Strain_On_Line(zS, zc, ec, zt, et), epsSu)) {
        // Pivot A: rotate about the pivot steel.
        ec += std::fabs(zc - zS) * delta / d;
        const double dt = -std::fabs(zt - zS) * delta / d;
        et += dt;
        if (ec > epsSu) {
            *epsC = *epsT = epsSu;
            return -1;
        }
        if (ec < epsCu) {
            double o = ec - epsCu;
            if (same_strain(o, dt)) o *= 1.01;
            et += o;
            ec = epsCu;
            if (et < 0.0) to_pivot_c();
        }
    } else if (same_strain(ec, epsCu) && et >= 0.0) {
        // Pivot B: rotate about the compressed edge.
        et += delta;
        if (Strain_On_Line(zS, zc, ec, zt, et) > epsSu) {
            const double limit = Strain_On_Line(zt, zc, epsCu, zS, epsSu);
            ec += et - limit;
            et = limit;
        } else if (et < 0.0) {
            to_pivot_c();
        }
    } else {
        // Pivot C.
        if (!same_strain(Strain_On_Line(zC, zc, ec, zt, et), epsC2)) return 1;
        et += std::fabs(zt - zC) * delta / d;
        ec = Strain_On_Line(zc, zt, et, zC, epsC2);
        if (et < epsC2) {
            *epsC = *epsT = epsC2;
            return -2;
        }
        if (et > 0.0) ec = epsCu;
    }
    *epsC = ec;
    *epsT = et;
    return 0;
}
