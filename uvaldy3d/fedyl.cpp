#include "fedyl.h"

#include "feba05.h"
#include "febahp.h"
#include "feload.h"
#include "ferea.h"
#include "fevor.h"
#include "lasrw.h"

#include <units/units.h>
#include <vemolib.h>

#include <algorithm>
#include <string_view>

namespace {

void refuse(int32_t kind, int32_t e) {
    int32_t no = 2120;
    units::Write(90, "('#NO',i5,4i10)", {units::val(no), units::val(kind), units::val(e)});
    FEHLE1(&no);
}

} // namespace

void Fe_Element_Mass_Share(int32_t kind, int32_t nkn, int32_t ndof, double m,
                           std::vector<double>& f) {
    auto put = [&](int32_t node, int32_t dof, double v) { // node and freedom from 1
        if (dof <= ndof) f[static_cast<size_t>((node - 1) * ndof + dof - 1)] += v;
    };
    if (kind == 1) {
        const int32_t n = ndof == 2 ? 2 : (ndof == 3 ? 1 : (ndof >= 5 ? 3 : 0));
        for (int32_t node = 1; node <= std::min(nkn, 2); ++node)
            for (int32_t i = 1; i <= n; ++i)
                put(node, i, m);
    } else if (kind == 2) {
        for (int32_t node = 1; node <= nkn; ++node)
            put(node, 1, m / nkn);
    } else if (kind == 3) {
        for (int32_t node = 1; node <= nkn; ++node) {
            double v = 0.0;
            if (nkn == 6) v = node % 2 == 0 ? m / 3.0 : 0.0;
            else if (nkn == 8) v = node % 2 == 0 ? 8.0 * m / 36.0 : m / 36.0;
            // Triangles and quadrilaterals of corner nodes only share the mass equally.
            else if (nkn == 3 || nkn == 4) v = m / nkn;
            put(node, 1, v);
            put(node, 2, v);
        }
    } else if (kind == 4) {
        for (int32_t node = 1; node <= nkn; ++node)
            for (int32_t i = 1; i <= 3; ++i)
                put(node, i, m / nkn);
    }
}

void FEDYL(std::vector<double>& masse) {
    const Fe_General& g = FE_GEN;
    const Fe_Loads& L = FE_LOADS;
    const int32_t ndof = g.ndof, neq = g.neq, in = 1;
    masse.assign(static_cast<size_t>(neq), 0.0);
    std::vector<double> f;
    for (int32_t k = 0; k < L.records; ++k) {
        int32_t n = L.first + k, i1 = 0, i2 = 0, lc = 0, lb = 0;
        LASRW(&n, &i1, &i2, &lc, &lb, &in);
        if (lb > 9) continue;
        const double value = FE_LOADBUF.r[1];
        int32_t e1 = i2, e2 = i2;
        if (i2 < 0) {
            e1 = i1 >= 1 && i1 <= FE_DB.npos ? Fe_Position_Word(i1, 1) : 1;
            e2 = i1 >= 1 && i1 <= FE_DB.npos ? Fe_Position_Word(i1, 2) : 0;
        }
        if (lb != 1 && lb != 5) refuse(lb, e1);
        for (int32_t e = std::max(e1, 1); e <= std::min(e2, FE_DB.nelem); ++e) {
            int32_t m1 = -1;
            FEREA(&m1, &m1, &e);
            const Fe_Record_Pointers& p = FE_RECPTR;
            const int32_t kind = FE_I[p.ind0], nkn = FE_I[p.ind0 + 1], nf = FE_I[p.ind0 + 3];
            if (kind < 1 || kind > 4 || nkn < 1 || nf < nkn * ndof) continue;
            const double* mpar = &FE_R[p.mpar];
            double m = 0.0;
            if (kind == 1) {
                const double len = FE_R[p.axes + 12];
                m = (lb == 1 ? value : value * mpar[1]) * len / 2.0;
                units::Write(6, "*", {units::val(std::string_view("rmmmmmm")), units::val(m)});
            } else {
                m = lb == 1 ? value * mpar[8] : value * mpar[2] * mpar[8];
            }
            f.assign(static_cast<size_t>(nkn * ndof), 0.0);
            Fe_Element_Mass_Share(kind, nkn, ndof, m, f);
            const int32_t* lm = &FE_I[p.lm];
            for (int32_t i = 0; i < nkn * ndof; ++i)
                if (lm[i] >= 1 && lm[i] <= neq) masse[lm[i] - 1] += f[i];
        }
    }
    for (int32_t k = 0; k < L.records; ++k) {
        int32_t n = L.first + k, i1 = 0, i2 = 0, lc = 0, lb = 0;
        LASRW(&n, &i1, &i2, &lc, &lb, &in);
        if (lb != 10 || i1 < 0 || (i1 + 1) * ndof > neq) continue;
        if (ndof == 2 || ndof == 6)
            for (int32_t i = 1; i <= ndof; ++i)
                masse[static_cast<size_t>(i1 * ndof + i - 1)] += FE_LOADBUF.r[i];
        else if (ndof == 3)
            masse[static_cast<size_t>(i1 * 3)] += FE_LOADBUF.r[1];
    }
}
