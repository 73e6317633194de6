// Hand design of a rectangular block in bending, for the design tests of area points and
// members.
#pragma once

#include <algorithm>
#include <cmath>

// Bending of a rectangular block b x d (m) for M (kNm): the parabola-rectangle law at
// -3.5 per mille, the steel on its hardening line from fyd at the yield strain to ftd at eps_su.
struct Hand_Bending {
    double mu, xi, eps_s, sigma, As;
    Hand_Bending(double b, double d, double M, double fcd, double fyd, double ftd, double Es, double eps_su) {
        const double alpha = 17.0 / 21, ka = 99.0 / 238;
        mu = M / (b * d * d * fcd * 1000);
        xi = (1 - std::sqrt(1 - 4 * ka * mu / alpha)) / (2 * ka);
        eps_s = 3.5 * (1 - xi) / xi;
        const double ey = fyd / Es * 1000;
        sigma = fyd + (ftd - fyd) * (std::min(eps_s, eps_su) - ey) / (eps_su - ey);
        As = M / ((1 - ka * xi) * d) / 1000 / sigma * 1e4;
    }
};
