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

// Required reinforcement of a rectangular block b x d (m) for M (kNm) at any strain state of the
// DIN 1045-1 limits: the steel at eps_su with the concrete below -3.5 per mille (parabola up to
// 2 per mille, then the rectangle), or the concrete at -3.5 per mille with the steel below
// eps_su; the steel on its hardening line from fyd at the yield strain to ftd at eps_su.
inline double Hand_As(double b, double d, double M, double fcd, double fyd, double ftd, double Es, double eps_su) {
    // Area factor and centroid factor of the concrete block at the edge strain e (per mille).
    auto alpha = [](double e) { return e <= 2 ? e / 2 - e * e / 12 : 1 - 2 / (3 * e); };
    auto ka = [](double e) {
        return e <= 2 ? (8 - e) / (4 * (6 - e)) : (3 * e * e - 4 * e + 2) / (2 * e * (3 * e - 2));
    };
    // The moment the block carries about the steel at concrete strain ec and steel strain es.
    auto moment = [&](double ec, double es) {
        const double xi = ec / (ec + es);
        return alpha(ec) * xi * (1 - ka(ec) * xi) * b * d * d * fcd * 1000;
    };
    double ec = 3.5, es = eps_su;
    auto solve = [&](auto&& m_of, double lo, double hi, bool rising) {
        for (int k = 0; k < 200; ++k) {
            const double mid = 0.5 * (lo + hi);
            ((m_of(mid) < M) == rising ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    };
    if (moment(3.5, eps_su) >= M)
        ec = solve([&](double e) { return moment(e, eps_su); }, 1e-9, 3.5, true);
    else
        es = solve([&](double e) { return moment(3.5, e); }, 1e-6, eps_su, false);
    const double ey = fyd / Es * 1000;
    const double sigma = es <= ey ? Es * es / 1000 : fyd + (ftd - fyd) * (es - ey) / (eps_su - ey);
    const double xi = ec / (ec + es);
    return alpha(ec) * xi * b * d * fcd / sigma * 1e4; // force in MN over MN/m², in cm²
}

// The cracked rectangular block b x d (m) with the tension steel As (m²) under M (kNm) without
// normal force: the concrete on the parabola of strength fc (MN/m²) up to 2 per mille (the
// rectangle beyond), no concrete in tension, the steel elastic with Es (MN/m²). The steel stress
// (MN/m²) and the depth of the compression zone (m).
struct Hand_Cracked_Block {
    double sigma, x;
};
inline Hand_Cracked_Block Hand_Cracked_Parabola(double b, double d, double As, double M, double fc, double Es) {
    auto alpha = [](double e) { return e <= 2 ? e / 2 - e * e / 12 : 1 - 2 / (3 * e); };
    auto ka = [](double e) {
        return e <= 2 ? (8 - e) / (4 * (6 - e)) : (3 * e * e - 4 * e + 2) / (2 * e * (3 * e - 2));
    };
    auto bisect = [](auto&& f, double lo, double hi) {  // f rising, root of f
        for (int k = 0; k < 200; ++k) {
            const double mid = 0.5 * (lo + hi);
            (f(mid) < 0 ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    };
    // For a steel strain es (per mille): the edge strain of equilibrium and the moment (kNm).
    auto edge = [&](double es) {
        return bisect([&](double ec) { return alpha(ec) * ec / (ec + es) * b * d * fc - As * Es * es / 1000; }, 1e-12, 3.5);
    };
    auto moment = [&](double es) {
        const double ec = edge(es), xi = ec / (ec + es);
        return As * Es * es / 1000 * d * (1 - ka(ec) * xi) * 1000;
    };
    const double es = bisect([&](double e) { return moment(e) - M; }, 1e-9, 25);
    const double ec = edge(es);
    return {Es * es / 1000, d * ec / (ec + es)};
}

// Its steel stress alone.
inline double Hand_Cracked_Steel_Stress(double b, double d, double As, double M, double fc, double Es) {
    return Hand_Cracked_Parabola(b, d, As, M, fc, Es).sigma;
}

// Kirchhoff's centre moment of a simply supported square plate of span a under q, Navier's
// double series: m_x = m_y = q a² Σ 16 (m² + ν n²) / (π⁴ m n (m² + n²)²) ± over odd m, n.
inline double Navier_Centre_Moment(double q, double a, double nu) {
    const double pi = 3.14159265358979323846;
    double s = 0;
    for (int m = 1; m < 400; m += 2)
        for (int n = 1; n < 400; n += 2) {
            const double sign = ((m - 1) / 2 + (n - 1) / 2) % 2 ? -1 : 1;
            s += sign * 16 * (m * m + nu * n * n) / (std::pow(pi, 4) * m * n * std::pow(m * m + n * n, 2.0));
        }
    return s * q * a * a;
}
