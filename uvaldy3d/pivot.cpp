#include "pivot.h"

#include <units/units.h>
#include <vemolib.h>

#include <algorithm>
#include <cmath>

namespace {

Pivot_Counts g_counts;

constexpr double kBound = 1000000047.4974513; // entries above stand for fixed freedoms
constexpr int kLines = 49;                    // entry lines before the cut-off line

void Locate(int32_t e, const int32_t* B, const int32_t* A, int32_t ndof, int32_t* dof,
            int32_t* node) {
    if (ndof <= 0 || !B || !A) {
        *dof = 1;
        *node = e;
        return;
    }
    *dof = (e - 1) % ndof + 1;
    const int32_t c = B[(e - 1) / ndof];
    *node = c >= 1 ? A[c - 1] : 0;
}

void Entry_Line(int32_t code, int32_t dof, int32_t node, double value, double tol, int32_t nw,
                int32_t lk) {
    if (nw >= 1)
        units::Write(90, "('#NO',i6,i6,i10,2E12.4,2i8)",
                     {units::val(code), units::val(dof), units::val(node), units::val(value),
                      units::val(tol), units::val(nw), units::val(lk)});
    else
        units::Write(90, "('#NO',i6,i6,i10,2E12.4)",
                     {units::val(code), units::val(dof), units::val(node), units::val(value),
                      units::val(tol)});
}

void Warn(int32_t code) {
    int32_t n = code;
    FEHLE1(&n);
}

} // namespace

extern "C" void PIVOT_CHECK(double* diag, const int32_t* NEQ, const int32_t* nodeB,
                            const int32_t* nodeA, const int32_t* NDOF, const int32_t* mode,
                            double* tol, const int32_t* NW, const int32_t* LK) {
    const int32_t neq = *NEQ, ndof = *NDOF, nw = *NW, lk = *LK;
    if (*mode == 1) g_counts = Pivot_Counts{};
    if (neq < 1) return;
    double M = 0;
    for (int32_t e = 0; e < neq; ++e)
        if (std::fabs(diag[e]) <= kBound) M = std::max(M, std::fabs(diag[e]));
    int32_t dof, node;
    if (*mode == 0) {
        *tol = M * 1e-16;
        const int32_t code = -3859;
        int32_t count = 0;
        for (int32_t e = 1; e <= neq; ++e) {
            if (diag[e - 1] != 0) continue;
            ++count;
            if (count == 1) {
                if (nw < 1)
                    units::Write(90, "('#NO-3858')", {});
                else
                    units::Write(90, "('#NO-4858',2i8)", {units::val(nw), units::val(lk)});
            }
            if (count < 50) {
                Locate(e, nodeB, nodeA, ndof, &dof, &node);
                Entry_Line(code, dof, node, 0.0, *tol, nw, lk);
                Warn(code);
            } else if (count == 50) {
                units::Write(90, "('#NO-3861')", {});
            }
            diag[e - 1] = 1e12;
        }
        if (count > 0) units::Write(90, "('#NO-3860')", {});
        return;
    }
    if (*mode != 1 || M <= 0) return;
    *tol = M * 1e-10;
    const double t = *tol;
    const int32_t code = nw < 1 ? -3759 : -4759;
    // Every practically zero pivot is a freedom without stiffness: each is reported (up to the
    // cut-off) and the count closes the report. Negative pivots mean an unstable or wrongly
    // supported system: they are counted and the first is reported.
    int32_t first_negative = 0;
    for (int32_t e = 1; e <= neq; ++e) {
        const double d = diag[e - 1];
        if (-t < d && d < t) {
            ++g_counts.small;
            if (g_counts.small <= kLines) {
                Locate(e, nodeB, nodeA, ndof, &dof, &node);
                Entry_Line(code, dof, node, d, t, nw, lk);
                Warn(code);
            }
        } else if (d <= -t) {
            if (++g_counts.negative == 1) first_negative = e;
        }
    }
    if (g_counts.small > 1)
        units::Write(90, "('#NO',i6,i10)", {units::val(code - 3), units::val(g_counts.small)});
    if (g_counts.negative > 0) {
        const int32_t ncode = code - 4;
        Locate(first_negative, nodeB, nodeA, ndof, &dof, &node);
        if (nw >= 1)
            units::Write(90, "('#NO',i6,i10,i6,i10,E12.4,2i8)",
                         {units::val(ncode), units::val(g_counts.negative), units::val(dof),
                          units::val(node), units::val(diag[first_negative - 1]), units::val(nw),
                          units::val(lk)});
        else
            units::Write(90, "('#NO',i6,i10,i6,i10,E12.4)",
                         {units::val(ncode), units::val(g_counts.negative), units::val(dof),
                          units::val(node), units::val(diag[first_negative - 1])});
        Warn(ncode);
    }
}

Pivot_Counts Pivot_Check_Counts() {
    return g_counts;
}
