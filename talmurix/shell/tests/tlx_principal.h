// The principal values of a plane tensor by the closed form, and the gap of two directions,
// for the tests of the principal-value crosses.
#pragma once

#include <algorithm>
#include <cmath>

// The principal values and the direction of the larger (degrees, modulo 180) by the closed
// form: p = (xx + yy) / 2 +- sqrt(((xx - yy) / 2)^2 + xy^2), tan 2a = 2 xy / (xx - yy).
struct Principal {
    double p1, p2, angle;
};
inline Principal Closed_Form(double xx, double yy, double xy) {
    const double m = (xx + yy) / 2, r = std::hypot((xx - yy) / 2, xy);
    return {m + r, m - r, 0.5 * std::atan2(2 * xy, xx - yy) * 180 / M_PI};
}
// The angle between two directions (degrees, modulo 180).
inline double Angle_Gap(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 180.0);
    return std::min(d, 180 - d);
}
