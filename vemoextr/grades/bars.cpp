// Bar counts, areas and spacings.
#include "vemoextr/grades/bars.h"

#include <climits>
#include <cmath>

#include "itools/numtools.h"

namespace vx2d {

const double Standard_Bar_Diameters[12] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                           0.020, 0.025, 0.028, 0.032, 0.018, 0.022};

namespace {

double Round6(double x) {
    return Round_Decimals(x, 6);
}

// Truncation of a quotient that is a whole number in exact arithmetic: 0.6 / 0.15 must give 4,
// not the 3.999... of its floating-point value.
int Truncate(double q) {
    return int(std::trunc(q + 1e-9));
}

double One_Bar(double d) {
    return M_PI / 4 * d * d;
}

} // namespace

double Next_Smaller_Bar_Diameter(double d) {
    for (int i = 9; i >= 0; --i)
        if (Standard_Bar_Diameters[i] < d) return Standard_Bar_Diameters[i];
    return -1;
}

double Bar_Layer_Offset(double a, double b, unsigned layers, double d) {
    return layers < 2 ? a + b + d / 2 : a + b + d;
}

int Bars_For_Area(double A, double d) {
    if (!(d > 0) || !std::isfinite(A)) return 0;
    // The quotient's ceiling can miss by one either way where the area of n bars is A itself;
    // the count is settled by the comparison at 6 decimals.
    const double q = std::ceil(A / One_Bar(d));
    if (q > INT_MAX / 2) return 0;
    int n = q > 0 ? int(q) : 0;
    while (n > 0 && Round6((n - 1) * One_Bar(d) - A) >= 0)
        --n;
    while (Round6(n * One_Bar(d) - A) < 0)
        ++n;
    return n;
}

int Bar_Groups_For_Remaining_Area(double A, double d, double k, double A0) {
    return int(std::ceil((A - A0) * (4 / M_PI) / (d * d * std::fabs(k))));
}

double Bar_Spacing_For_Area(double a, double d) {
    if (std::fabs(a) < 1e-8) return 0;
    const double t = One_Bar(d) / a * 100; // cm
    const double f = std::floor(t);
    return t - f > 0.4999 ? (f + 0.5) * 0.01 : f * 0.01;
}

double Spacing_For_Area(double a, double d) {
    if (std::fabs(a) < 1e-8) return 0;
    return Round6(d * d * M_PI / 4 / a);
}

int Smallest_Diameter_For_Area(double A, int n, double m) {
    for (int i = 0; i < 10; ++i)
        if (Round6(Round6(n * One_Bar(Standard_Bar_Diameters[i])) * m - A) >= 0) return i;
    return -1;
}

int Find_Bar_Count_And_Diameter(double A, int n, int first, int last, double m, int* count,
                                int* index) {
    if (!(m > 0) || !std::isfinite(A) || first > last || first < 0 || last > 11) return 0;
    // An answer exists: the largest diameter of the range reaches A with enough bars.
    double largest = 0;
    for (int i = first; i <= last; ++i)
        largest = std::fmax(largest, Standard_Bar_Diameters[i]);
    if (A / (m * One_Bar(largest)) > INT_MAX / 2) return 0;
    for (;; ++n)
        for (int i = first; i <= last; ++i)
            if (Round6(n * One_Bar(Standard_Bar_Diameters[i])) * m >= A) {
                *count = n;
                *index = i;
                return n;
            }
}

double Bar_Area(int n, double d) {
    return Round6(n * One_Bar(d));
}

double Bundle_Area(int n, double m, double d) {
    const double a = n * M_PI / 4 * (std::sqrt(m) * d) * (std::sqrt(m) * d);
    return a > 0 ? a : 0;
}

int Bars_Along_Length(double L, double s) {
    const int n = Truncate(L / s + 1);
    return n > 2 ? n : 2;
}

int Bar_Gaps_In_Width(double w, double c, double s, double d) {
    const double e = d + s, f = w - d - 2 * c;
    return e > f ? 0 : Truncate(f / e);
}

double Circle_Bar_Spacing(int n, double r) {
    return n < 1 ? 1e100 : 2 * r * std::sin(M_PI / n);
}

double Bar_Spacing_For_Count(int n, double L) {
    return n < 2 ? 1e100 : L / (n - 1);
}

int Bars_On_Circle(double s, double r) {
    if (s > 2 * r) return 1;
    if (!(s > 0)) return 0;
    return Truncate(M_PI / std::asin(s / (2 * r)));
}

} // namespace vx2d
