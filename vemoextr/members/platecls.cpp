#include "vemoextr/members/platecls.h"

#include "vemoextr/members/profstress.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Aluminium beta limits of classes 1, 2, 3: [outstand, internal][class A plain, A welded, B plain,
// B welded].
const double kAluBeta[2][4][3] = {
    {{3.0, 4.5, 6.0}, {2.5, 4.0, 5.0}, {3.5, 4.5, 5.0}, {3.0, 3.5, 4.0}},
    {{11.0, 16.0, 22.0}, {9.0, 13.0, 18.0}, {13.0, 16.5, 18.0}, {10.0, 13.5, 15.0}},
};

const double* alu_row(int32_t options, bool internal) {
    const int k = ((options & PLATE_OPT_ALU_CLASS_B) ? 2 : 0) + ((options & PLATE_OPT_ALU_WELDED) ? 1 : 0);
    return kAluBeta[internal ? 1 : 0][k];
}

void set_limits(Part_Class_Limits* L, double a, double b, double c) {
    L->limit[0] = a, L->limit[1] = b, L->limit[2] = c;
}

} // namespace

extern "C" {

Plate_Part Default_Plate_Part(void) {
    Plate_Part p{};
    p.code = PLATE_CODE_EN1993;
    p.options = 0;
    p.type = 0;
    p.fy = 235.0;
    p.E = 210000.0;
    p.fyd = 235.0;
    p.epsFactor = 1.0;
    return p;
}

int Classify_Part(const Plate_Part* part, Part_Class_Limits* out) {
    if (out) *out = Part_Class_Limits{1.0, 1.0, 1.0, 1.0, 0.0, {0.0, 0.0, 0.0}};
    if (!part) return 0;
    Part_Class_Limits L{1.0, 1.0, 1.0, 1.0, 0.0, {0.0, 0.0, 0.0}};
    const int32_t code = part->code & 0xFFFF, options = part->options & 0x3FFF;
    int32_t type = part->type;
    if (type == -2) {
        L.ksigma = 1.0;
        if (out) *out = L;
        return 1;
    }
    // The larger compression first; the free edge follows its stress.
    double c1 = -part->sigmaStart, c2 = -part->sigmaEnd;
    if (part->sigmaEnd < part->sigmaStart) {
        std::swap(c1, c2);
        if (type == 0 || type == 1) type = 1 - type;
    }
    const double fy = part->fy, sc = c1;
    if (sc <= 1e-5 * fy) {
        L = Part_Class_Limits{1.0, 1.0, 0.0, -1000.0, 1.0, {0.0, 0.0, 0.0}};
        if (out) *out = L;
        return 1;
    }
    double eps = (options & PLATE_OPT_EPS_FACTOR) ? part->epsFactor : 1.0;
    if (fy > 0.0) eps *= std::sqrt((code == PLATE_CODE_DIN ? 240.0 : code == PLATE_CODE_EN1999 ? 250.0 : 235.0) / fy);
    if (part->E > 0.0) eps *= std::sqrt(part->E / (code == PLATE_CODE_EN1999 ? 70000.0 : 210000.0));
    double epsS = eps;
    if (part->fyd > 0.0 && sc < part->fyd &&
        (code == PLATE_CODE_DIN || (code == PLATE_CODE_EN1993 && (options & PLATE_OPT_EPS_STRESS))))
        epsS = eps * std::sqrt(part->fyd / sc);
    const double psi = std::max(c2 / sc, -1.0);
    double alpha = (psi >= 0.0 || (options & PLATE_OPT_TENSION_AS_COMPRESSION)) ? 1.0 : 1.0 / (1.0 - psi);
    double k = 1.0;
    switch (type) {
    case 2: {
        k = psi > 0.0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
        if (code == PLATE_CODE_EN1999) {
            const double* b = alu_row(options, true);
            const double g = 0.7 + 0.3 * psi;
            set_limits(&L, b[0] * eps / g, b[1] * eps / g, b[2] * eps / g);
        } else if (code == PLATE_CODE_DIN) {
            const double f = psi <= 0.0 ? 1.0 : 1.0 - 0.278 * psi - 0.025 * psi * psi;
            set_limits(&L, 32.0 * eps / alpha, 37.0 * eps / alpha, f * 27.1367 * epsS * std::sqrt(k));
        } else {
            double l1, l2;
            if (alpha > 0.5) {
                l1 = 396.0 * eps / (13.0 * alpha - 1.0), l2 = 456.0 * eps / (13.0 * alpha - 1.0);
            } else {
                l1 = 72.0 * eps, l2 = 83.0 * eps, alpha = 0.5;
            }
            set_limits(&L, l1, l2, 42.0 * epsS / (0.67 + 0.33 * psi));
        }
        break;
    }
    case 1:
    case 0: {
        if (type == 1)
            k = psi >= 0.0 ? 0.578 / (psi + 0.34) : 1.7 - 5.0 * psi + 17.1 * psi * psi;
        else
            k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
        if (code == PLATE_CODE_EN1999) {
            const double* b = alu_row(options, false);
            const double g = type == 1 ? 0.7 + 0.3 * psi : 1.0;
            set_limits(&L, b[0] * eps / g, b[1] * eps / g, b[2] * eps / g);
        } else if (code == PLATE_CODE_DIN) {
            alpha = 1.0;
            set_limits(&L, 9.0 * eps, 11.0 * eps, 19.6876 * epsS * std::sqrt(k));
        } else {
            const double d = type == 1 ? alpha * std::sqrt(alpha) : alpha;
            set_limits(&L, 9.0 * eps / d, 10.0 * eps / d, 21.0 * epsS * std::sqrt(k));
        }
        break;
    }
    case -1: {
        k = 1.0;
        if (code == PLATE_CODE_EN1999) {
            const double* b = alu_row(options, true);
            auto sq = [](double x) { return x * x / 9.0; };
            set_limits(&L, sq(b[0] * eps), sq(b[1] * eps), sq(b[2] * epsS));
        } else {
            const double c3 = code == PLATE_CODE_EN1993 ? 90.0 : 90.0 - 10.0 * (psi + 1.0);
            set_limits(&L, 50.0 * eps * eps, 70.0 * eps * eps, c3 * epsS * epsS);
        }
        break;
    }
    default: k = 1.0; break;
    }
    L.eps = eps, L.epsStress = epsS, L.alpha = alpha, L.psi = psi, L.ksigma = k;
    if (out) *out = L;
    return 1;
}

int Classify_Profile_Parts(const Class_Check_Params* params, Section_Class_Ratios* out) {
    if (!params || !out) return 0;
    std::memset(out, 0, sizeof *out);
    double* R = out->value;
    Plate_Part part = Default_Plate_Part();
    part.code = params->code, part.options = params->options;
    part.fy = params->fy, part.E = params->E, part.fyd = params->fyd, part.epsFactor = params->epsFactor;
    const int32_t n = Stress_Point_Part_Count();
    for (int32_t i = 0; i < n; ++i) {
        double ratio = 0.0;
        const int32_t type = Get_Part_Stresses(i, &ratio, &part.sigmaStart, &part.sigmaEnd);
        if (type == -2) continue;
        part.type = type;
        Part_Class_Limits L;
        Classify_Part(&part, &L);
        int group;
        if (type == 0 || type == 1) group = 0;
        else if (type == 2 || type == -1) group = 3;
        else continue;
        const double r = std::max(ratio, 0.0);
        for (int k = 0; k < 3; ++k) {
            if (L.limit[k] <= 0.0) continue;
            const double q = r / L.limit[k];
            if (q > R[group + k]) {
                R[group + k] = q;
                if (q > R[6 + k]) {
                    R[6 + k] = q;
                    R[12 + k] = k < 2 ? L.eps : L.epsStress;
                }
            }
        }
        if ((part.options & PLATE_OPT_EPS_STRESS) && L.epsStress > 0.0 && L.eps * R[group + 2] / L.epsStress > 1.0)
            R[11] = std::max(R[11], R[group + 2] * R[group + 2]);
    }
    return 1;
}

} // extern "C"
