#include "feinf.h"

#include "feba05.h"
#include "febahp.h"
#include "feforce.h"
#include "ferea.h"
#include "fevor.h"
#include "lasrw.h"
#include "nodetrans.h"

#include <xgraf.h>

#include <algorithm>

void Fe_Influence_Volumes(int32_t lf, const std::vector<double>& u) {
    const Fe_General& g = FE_GEN;
    const int32_t ndof = g.ndof;
    float plus = 0.0f, minus = 0.0f;
    std::vector<double> v, local;
    for (int32_t e = 1; e <= FE_DB.nelem; ++e) {
        Step_Busy_Button();
        int32_t m1 = -1;
        FEREA(&m1, &m1, &e);
        const Fe_Record_Pointers& p = FE_RECPTR;
        const int32_t kind = FE_I[p.ind0], nkn = FE_I[p.ind0 + 1], nf = FE_I[p.ind0 + 3];
        if ((kind != 2 && kind != 4) || nkn < 1 || nf < nkn * ndof) continue;
        if (kind == 4 && ndof != 6) continue;
        v.assign(static_cast<size_t>(nf), 0.0);
        int32_t zero = 0;
        ELEMENT_GATHER(&zero, v.data(), &FE_I[p.lm], &nf, u.data());
        // The deflection of a shell is the normal displacement in its element axes.
        const double* w = v.data();
        if (kind == 4) {
            local.assign(static_cast<size_t>(nf), 0.0);
            NODE_TO_ELEMENT_AXES(&nkn, v.data(), &FE_R[p.axes], local.data());
            w = local.data() + 2;
        }
        double sum = 0.0;
        for (int32_t i = 0; i < nkn; ++i)
            sum += w[static_cast<size_t>(i) * ndof];
        const double vol = sum * FE_R[p.mpar + 8] / nkn * 1000.0;
        if (vol > 0) plus += static_cast<float>(vol);
        else minus += static_cast<float>(vol);
    }
    float* t = Fe_Load_Case_Values();
    const int32_t kp = 19 + 2 * lf, km = 20 + 2 * lf;
    if (km <= 1021) {
        t[kp - 1] = plus;
        t[km - 1] = minus;
    }
}
