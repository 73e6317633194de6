#include "nwexport.h"

#include <cmath>

void Line_End_Values(const double* s, const double* v, int n, int a, int stride, double* out) {
    if (a < 1 || n < 1 || !s || !v || !out) return;
    if (n == 1) {
        for (int k = 0; k < a; ++k) out[k] = out[a + k] = v[k];
        return;
    }
    const double c = s[0], d = s[n - 1], e = 0.5 * (c + d), L = d - c;
    for (int k = 0; k < a; ++k) {
        double R = 0, M = 0;
        for (int i = 1; i < n; ++i) {
            const double D = s[i] - s[i - 1];
            if (D == 0) continue;
            const double v0 = v[size_t(i - 1) * size_t(stride) + size_t(k)];
            const double v1 = v[size_t(i) * size_t(stride) + size_t(k)];
            R += D / 2 * (v0 + v1);
            M += D / 6 * ((s[i] - e) + 2 * (s[i - 1] - e)) * v0 +
                 D / 6 * ((s[i - 1] - e) + 2 * (s[i] - e)) * v1;
        }
        // The signed length holds the fit for stations in either direction.
        if (L != 0) {
            out[k] = R / L - 6 * M / (L * L);
            out[a + k] = R / L + 6 * M / (L * L);
        } else {
            out[k] = out[a + k] = 0;
        }
    }
}

int Joint_Row_Count(int p) { return p <= 0 ? 0 : p == 1 ? 1 : p / 2 + 1; }
int Joint_Row_Point(int i) { return i <= 0 ? 0 : 2 * i - 1; }

int Write_Export_Value(FILE* f, double v) {
    return std::fprintf(f, " %12.5e", std::fabs(v) < 1e-8 ? 0.0 : v);
}
