// Concrete and steel stress for a strain.
#include "stbnch/strain/strainlaw.h"

#include "numtools.h"

#include <cmath>

double Concrete_Curve_Nonlinear(double a, double k, double eta) { return a * eta * (k - eta) / (1.0 + (k - 2.0) * eta); }

double Concrete_Curve_Parabola(double a, double n, double eta) { return a * (1.0 - Power_Safe(1.0 - eta, n)); }

static double concrete_curve(int lawKind, double a, double n, double eta) {
    return lawKind == 1 ? Concrete_Curve_Nonlinear(a, n, eta) : Concrete_Curve_Parabola(a, n, eta);
}

double ConcreteLawStress(const ConcreteLaw* c, double strain) {
    const double e = strain + c->epsOffset;
    if (e > c->epsCtLimit) return 0.0;
    if (e > 0.0) {
        if (e < c->epsCtPeak) return concrete_curve(c->lawKind, c->fct, 1.0, std::fabs(e / c->epsCtPeak));
        return c->fct;
    }
    if (e < 0.0) {
        if (e > c->epsC2) return concrete_curve(c->lawKind, -c->fc, c->n, std::fabs(e / c->epsC2));
        return -c->fc;
    }
    return 0.0;
}

// Stress size of one branch for the strain size e: elastic, then the hardening line (which
// runs on beyond the ultimate strain).
static double steel_branch(double fy, double k, double epsU, double es, double e) {
    if (Round_Decimals(std::fabs(e * es) - fy, 2) > 0.0) {
        const double ey = fy / es;
        if (std::fabs(epsU) == ey) {
            const double s = k * fy;
            return s != fy ? 1e100 : s;
        }
        return fy + fy * (k - 1.0) / (std::fabs(epsU) - ey) * (e - ey);
    }
    return e * es;
}

double SteelLawStress(const SteelLaw* s, const ConcreteLaw* concrete, double strain) {
    double sigma = strain > 0.0 ? steel_branch(s->fyT, s->kT, s->epsUT, s->esT, strain)
                                : -steel_branch(s->fyC, s->kC, s->epsUC, s->esC, std::fabs(strain));
    if (concrete && s->netOfConcrete) sigma -= ConcreteLawStress(concrete, strain);
    return sigma;
}
