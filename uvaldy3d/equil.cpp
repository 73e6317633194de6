#include "equil.h"

#include <units/units.h>
#include <vemolib.h>

#include <algorithm>
#include <cmath>

using units::val;

extern "C" int32_t EQUILIBRIUM_TABLE(const int32_t* ndof, double* sums, const float* loads,
                                     const int32_t* LK, const int32_t* NW, const int32_t* checkset,
                                     const int32_t* eigen) {
    const int32_t nd = *ndof;
    const bool eig = *eigen == 1;
    double* L = sums;
    const double* AP = sums + 3;
    const double* BE = sums + 6;
    const bool bedding = BE[0] != 0 || BE[1] != 0 || BE[2] != 0;
    if (!eig)
        for (int i = 0; i < 3; ++i)
            L[i] = loads[i];
    const int32_t rows = (eig ? 0 : 1) + 1 + (bedding ? 1 : 0);
    units::Write(21,
                 "(//'#SHOWTABLE'/' 1 0 0'/' Gleichgewichtskontrolle'/"
                 "'                                                       '/' 0 0',i5,' 80')",
                 {val(rows)});
    // Lagerkräfte, Bettungskräfte: code page 850
    if (nd == 2) {
        if (!eig)
            units::Write(21, "(' Summe der Belastung     X-  Y: ',2F12.2,'  kN')",
                         {val(L[0]), val(L[1])});
        units::Write(21,
                     "(' Summe der Lagerkr\x84"
                     "fte APX-APY: ',2F12.2,'  kN')",
                     {val(AP[0]), val(AP[1])});
        if (bedding)
            units::Write(21,
                         "(' Summe der Bettungskr\x84"
                         "fte  BX- BY- BZ: ',3F12.2,'  kN')",
                         {val(BE[0]), val(BE[1])});
    } else if (nd == 3) {
        if (!eig) units::Write(21, "(' Summe der Belastung       Z: ',F12.2,'  kN')", {val(L[2])});
        units::Write(21,
                     "(' Summe der Lagerkr\x84"
                     "fte   APZ: ',F12.2,'  kN')",
                     {val(AP[2])});
        if (bedding)
            units::Write(21,
                         "(' Summe der Bettungskr\x84"
                         "fte BZ: ',F12.2,'  kN')",
                         {val(BE[2])});
    } else {
        if (!eig)
            units::Write(21, "(' Summe der Belastung        X-  Y-  Z: ',3F12.2,'  kN')",
                         {val(L[0]), val(L[1]), val(L[2])});
        units::Write(21,
                     "(' Summe der Lagerkr\x84"
                     "fte    APX-APY-APZ: ',3F12.2,'  kN')",
                     {val(AP[0]), val(AP[1]), val(AP[2])});
        if (bedding) {
            if (nd == 6)
                units::Write(21,
                             "(' Summe der Bettungskr\x84"
                             "fte  BX- BY- BZ: ',3F12.2,'  kN')",
                             {val(BE[0]), val(BE[1]), val(BE[2])});
            else
                units::Write(21,
                             "(' Summe der Bettungskr\x84"
                             "fte BZ: ',F12.2,'  kN')",
                             {val(BE[2])});
        }
    }
    if (eig) return 0;
    const float lx = loads[0], ly = loads[1], lz = loads[2];
    const double X = AP[0] + BE[0], Y = AP[1] + BE[1], Z = AP[2] + BE[2];
    double R, dev;
    float rx, ry, rz;
    if (nd == 2) {
        R = std::max(std::fabs(lx), std::fabs(ly));
        dev = std::max(std::fabs(X + lx), std::fabs(Y + ly));
        rx = static_cast<float>(-X), ry = static_cast<float>(-Y), rz = 0;
    } else if (nd == 3) {
        R = std::fabs(lz);
        dev = std::fabs(Z - lz);
        rx = 0, ry = 0, rz = static_cast<float>(Z);
    } else {
        R = std::max({std::fabs(lx), std::fabs(ly), std::fabs(lz)});
        dev = std::max({std::fabs(X + lx), std::fabs(Y + ly), std::fabs(Z + lz)});
        rx = static_cast<float>(-X), ry = static_cast<float>(-Y), rz = static_cast<float>(-Z);
    }
    const double tol = R < 0.05f ? 0.0005f : 0.01f * R;
    if (dev <= tol) return 0;
    int32_t no = *checkset == 1 ? -2128 : -2129;
    if (*checkset == 1)
        units::Write(
            90, "('#NO',2i5,6g13.5,i5)",
            {val(no), val(*LK), val(lx), val(rx), val(ly), val(ry), val(lz), val(rz), val(*NW)});
    else
        units::Write(90, "('#NO',2i5,6g13.5)",
                     {val(no), val(*LK), val(lx), val(rx), val(ly), val(ry), val(lz), val(rz)});
    FEHLE1(&no);
    return 1;
}

extern "C" void REACTION_SUMS(const int32_t* ndof, const int32_t* nodes, const double* reactions,
                              double* sums) {
    const int32_t nd = *ndof;
    for (int32_t i = 0; i < *nodes; ++i) {
        const double* r = reactions + static_cast<size_t>(nd) * i;
        if (nd == 3) {
            sums[5] += r[0];
        } else if (nd == 2) {
            sums[3] += r[0], sums[4] += r[1];
        } else if (nd >= 5) {
            sums[3] += r[0], sums[4] += r[1], sums[5] += r[2];
        }
    }
}
