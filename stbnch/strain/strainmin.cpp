// Minimum reinforcement.
#include "stbnch/strain/strainmin.h"

#include "stbnch/strain/strainarea.h"
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/strainstep.h"

#include <cmath>

int Apply_Minimum_Reinforcement(const StrainSolverContext* c, double* areas, const double* depths,
                                int barForNegativeMoment, int barForPositiveMoment, int barCount, double N, double M,
                                int lawFlag, double gamma, LayerDesignResult* result) {
    const double rho = c->minReinforcementPercent * 0.01;
    if (!(rho > 0.0) || barCount < 1 || barCount > STRAIN_SOLVER_MAX_LAYERS) return 0;
    double Ac = 0.0;
    for (int i = 0; i < c->stripCount; i++)
        Ac += (c->stripBottom[i] - c->stripTop[i]) * (c->stripWidthTop[i] + c->stripWidthBottom[i]) / 2.0;
    double Sp = 0.0, Se = 0.0;
    for (int j = 0; j < barCount; j++) Sp += areas[j];
    for (int j = 0; j < c->extraBarCount; j++) Se += c->extraBarArea[j];
    if (rho <= (Sp + Se) / Ac) return 0;
    double w[STRAIN_SOLVER_MAX_LAYERS];
    for (int j = 0; j < barCount; j++) {
        if (std::fabs(Sp) > 1e-5) w[j] = areas[j] / Sp;
        else if (lawFlag >= 1 && lawFlag <= 3) w[j] = 1.0 / barCount;
        else if (M > 0.0) w[j] = j == barForPositiveMoment ? 1.0 : 0.0;
        else if (M < 0.0) w[j] = j == barForNegativeMoment ? 1.0 : 0.0;
        else w[j] = 1.0 / barCount;
    }
    double trial[STRAIN_SOLVER_MAX_LAYERS];
    for (int j = 0; j < barCount; j++) trial[j] = w[j] * (rho * Ac - Se);
    double lambda = 0.0, eT = 0.0, eB = 0.0;
    const int s = Solve_Strain_State(c, trial, depths, barCount, N, M, lawFlag, &lambda, &eT, &eB);
    const double zT = M >= 0.0 ? c->lowerLayerDepth : c->upperLayerDepth;
    const double g = Design_Safety_Factor(gamma, Strain_On_Line(zT, 0.0, eT, c->height, eB));
    const bool scaled = !(std::fabs(lambda) <= 1e-5 || s != 0);
    const double ratio = scaled ? rho * g / lambda : 0.0;
    const int code = scaled ? 0 : 1;
    const double A = ratio * Ac - Se;
    if (A <= Sp) return code;
    for (int j = 0; j < barCount; j++) areas[j] = w[j] * A;
    if (!scaled) return 1;
    const int r = Solve_Strain_State(c, areas, depths, barCount, N, M, lawFlag, &lambda, &eT, &eB);
    result->safetyFactor = lambda;
    result->epsTop = eT;
    result->epsBottom = eB;
    result->epsUpperLayer = Strain_On_Line(c->upperLayerDepth, 0.0, eT, c->height, eB);
    result->epsLowerLayer = Strain_On_Line(c->lowerLayerDepth, 0.0, eT, c->height, eB);
    result->flags |= 1;
    return r;
}
