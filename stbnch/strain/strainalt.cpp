// Compass and secant searches for the strain plane of given forces.
#include "stbnch/strain/strainalt.h"

#include "stbnch/strain/strainforce.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double RESIDUAL_STOP = 0.0025;

struct Forces_Of {
    const StrainSolverContext* context;
    const double* areas;
    const double* depths;
    int count;
    int law;
    void operator()(double top, double bottom, double* n, double* m) const {
        *n = 0.0;
        *m = 0.0;
        Section_Forces_For_Strains(context, areas, depths, count, top, bottom, law, n, m);
    }
};

double steel_limit(const StrainSolverContext* c, int lawFlag) {
    return lawFlag ? c->steelGeneral.epsUT : std::max(c->steelLower.epsUT, c->steelUpper.epsUT);
}

// Writes the plane found to the caller's outputs.
int hand_back(double top, double bottom, double* topStrain, double* bottomStrain, int code) {
    if (topStrain) *topStrain = top;
    if (bottomStrain) *bottomStrain = bottom;
    return code;
}

} // namespace

int Strain_Search_Compass(const StrainSolverContext* context, const double* areas, const double* depths,
                          int barCount, double N, double M, int lawFlag, double* topStrain, double* bottomStrain) {
    double top = 0.0, bottom = 0.0;
    const auto done = [&](int code) { return hand_back(top, bottom, topStrain, bottomStrain, code); };
    if (!context) return done(1);
    const Forces_Of forces{context, areas, depths, barCount, lawFlag};
    const double span = steel_limit(context, lawFlag) - context->concrete.epsCu;
    double f = 0.01 * span, g = 0.02 * span;
    double c = 0.0, d = 0.0;
    double current = std::sqrt(N * N + M * M);
    long trials = 0;
    for (;;) {
        const double moves[4][2] = {{c + f, d}, {c, d + g}, {c - f, d}, {c, d - g}};
        double best = HUGE_VAL, bc = c, bd = d;
        for (const auto& mv : moves) {
            double n = 0.0, m = 0.0;
            forces(mv[0] - mv[1], mv[0] + mv[1], &n, &m);
            const double r = std::sqrt((N - n) * (N - n) + (M - m) * (M - m));
            if (++trials == 100001) {
                top = mv[0] - mv[1];
                bottom = mv[0] + mv[1];
                return done(1);
            }
            if (r < best) {
                best = r;
                bc = mv[0];
                bd = mv[1];
            }
        }
        if (best < current) {
            c = bc;
            d = bd;
            current = best;
            if (current <= RESIDUAL_STOP) break;
        } else {
            if (current <= RESIDUAL_STOP) break;
            f *= 0.5;
            g *= 0.5;
        }
    }
    top = c - d;
    bottom = c + d;
    return done(0);
}

int Strain_Search_Secant(const StrainSolverContext* context, const double* areas, const double* depths,
                         int barCount, double N, double M, int lawFlag, double* topStrain, double* bottomStrain) {
    double top = 0.0, bottom = 0.0;
    const auto done = [&](int code) { return hand_back(top, bottom, topStrain, bottomStrain, code); };
    if (!context || !(context->height > 0.0)) return done(1);
    const Forces_Of forces{context, areas, depths, barCount, lawFlag};
    const double h = context->height;
    const double es = steel_limit(context, lawFlag);
    const double ecu = context->concrete.epsCu, ec2 = context->concrete.epsC2;
    const double l = 0.001 * (es - ecu);
    double n = 0.0, m = 0.0;

    // Mean strain from the uniform planes at the limits, scaled by the normal force.
    double C = -l;
    if (N < -1e-5) {
        forces(ecu, ecu, &n, &m);
        // The mean of the two concrete strains, scaled by the share of the force (compression
        // gives a negative mean strain).
        C = n != 0.0 ? (ecu + ec2) / 2.0 * N / n : -l;
    } else if (N > 1e-5) {
        forces(es, es, &n, &m);
        C = n > 0.0 ? es * N / n : l;
    }
    // Curvature of the ultimate plane with the steel limit at the governing bar, scaled by the moment.
    double kappa = -2.0 * l / h;
    if (std::fabs(M) >= 1e-5) {
        double z = M > 0 ? context->lowerLayerDepth : context->upperLayerDepth;
        if (barCount > 0 && depths) {
            z = depths[0];
            for (int i = 1; i < barCount; i++) z = M > 0 ? std::max(z, depths[i]) : std::min(z, depths[i]);
        }
        double ku = 0.0;
        if (M > 0 && z > 0.0) ku = (es - ecu) / z;
        else if (M < 0 && z < h) ku = (ecu - es) / (h - z);
        if (ku != 0.0) {
            const double t = M > 0 ? ecu : es - ku * z;
            forces(t, t + ku * h, &n, &m);
            if (m != 0.0) kappa = ku * M / m;
        }
    }
    // The mean strain is balanced first at the current curvature by secant steps (N grows with
    // the mean strain); then the curvature is scaled to the moment and the mean strain balanced
    // again. A step that makes the residual grow is halved back instead.
    bool have_prev = false;
    double C_prev = 0.0, rN_prev = 0.0;
    double k_prev = 0.0, rM_prev = 0.0;
    bool have_k_prev = false;
    for (int evaluation = 0; evaluation < 10002; evaluation++) {
        top = C - kappa * h / 2.0;
        bottom = C + kappa * h / 2.0;
        forces(top, bottom, &n, &m);
        const double rN = N - n, rM = M - m;
        if (std::fabs(rN) < RESIDUAL_STOP && std::fabs(rM) < RESIDUAL_STOP) return done(0);
        if (std::fabs(rN) >= RESIDUAL_STOP) {
            double C_next;
            const bool worse = have_prev && std::fabs(rN) >= std::fabs(rN_prev) && (rN > 0) == (rN_prev > 0);
            if (worse) {
                C_next = C_prev + 0.5 * (C - C_prev); // half the last step back, the better point kept
            } else {
                C_next = !have_prev || rN == rN_prev ? C + (rN > 0 ? 0.1 : -0.1) * l
                                                     : C - rN * (C - C_prev) / (rN - rN_prev);
                C_prev = C;
                rN_prev = rN;
            }
            have_prev = true;
            C = C_next;
            continue;
        }
        // Normal force balanced: the curvature follows the moment.
        if (M != 0.0 && m != 0.0) {
            kappa *= M / m;
        } else if (!have_k_prev || rM == rM_prev) {
            k_prev = kappa;
            rM_prev = rM;
            kappa += (rM > 0 ? 0.1 : -0.1) * l / h;
            have_k_prev = true;
        } else if (std::fabs(rM) < std::fabs(rM_prev) || (rM > 0) != (rM_prev > 0)) {
            const double k_next = kappa - rM * (kappa - k_prev) / (rM - rM_prev);
            k_prev = kappa;
            rM_prev = rM;
            kappa = k_next;
        } else {
            kappa = k_prev + 0.5 * (kappa - k_prev);
        }
        have_prev = false;
    }
    return done(1);
}
