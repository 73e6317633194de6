// Defaults of the solver context and the outline builders.
#include "stbnch/strain/strainctx.h"

#include <cmath>
#include <cstring>

double circleRadiusIncrease = 0.0;

// Radius of the regular 128-gon with the area of the unit circle: sqrt((pi/64) / sin(pi/64)).
static const double CIRCLE_AREA_RADIUS = 1.0002008339103527;

static void default_steel(SteelLaw* s) {
    s->fyT = 500000.0;
    s->kT = 1.0;
    s->epsUT = 0.005;
    s->epsAuxT = 0.003;
    s->esT = 210000000.0;
    s->fyC = 500000.0;
    s->kC = 1.0;
    s->epsUC = 0.005;
    s->esC = 210000000.0;
    s->netOfConcrete = 0;
}

void Init_Strain_Solver(StrainSolverContext* c) {
    c->stripCount = 1;
    c->height = 0.2;
    c->radiusIncrease = 0.0;
    c->centroidDepth = 0.1;
    Set_Strip(c, 0, 0.0, 0.2, 1.0, 1.0);
    c->upperLayerDepth = 0.03;
    c->lowerLayerDepth = 0.16;
    c->ringRadius = 0.0;
    c->innerRingRadius = 0.0;
    c->concrete = ConcreteLaw{17500.0, -0.0035, -0.002, 2.0, 0.0, 0.0, 0.0, 0.0, 0};
    default_steel(&c->steelUpper);
    default_steel(&c->steelLower);
    default_steel(&c->steelGeneral);
    default_steel(&c->steelExtra);
    c->minReinforcementPercent = 0.0;
    c->percentLimit = 100.0;
    c->outerRingAreaLimit = 0.0;
    c->innerRingShare = 0.0;
    c->extraBarCount = 0;
    std::memset(c->extraBarArea, 0, sizeof(c->extraBarArea));
    std::memset(c->extraBarDepth, 0, sizeof(c->extraBarDepth));
    c->workCopyFlags = 0;
}

void Set_Strip(StrainSolverContext* c, int i, double top, double bottom, double widthTop, double widthBottom) {
    c->stripTop[i] = top;
    c->stripBottom[i] = bottom;
    c->stripWidthTop[i] = widthTop;
    c->stripWidthBottom[i] = widthBottom;
    if (bottom != top) {
        c->stripWidthSlope[i] = (widthBottom - widthTop) / (bottom - top);
        c->stripWidthAtZero[i] = widthTop - c->stripWidthSlope[i] * top;
    } else {
        c->stripWidthSlope[i] = 0.0;
        c->stripWidthAtZero[i] = widthTop == widthBottom ? widthTop : 1e100;
    }
}

double Strip_Section_Centroid(const StrainSolverContext* c) {
    if (c->stripCount <= 0) return 0.0;
    double area = 0.0, moment = 0.0;
    const int count = c->stripCount < STRAIN_SOLVER_MAX_STRIPS ? c->stripCount : STRAIN_SOLVER_MAX_STRIPS;
    for (int i = 0; i < count; i++) {
        const double d = c->stripBottom[i] - c->stripTop[i];
        const double b1 = c->stripWidthTop[i], b2 = c->stripWidthBottom[i];
        const double a = d * (b1 + b2) / 2.0;
        if (b1 + b2 == 0.0) continue;
        area += a;
        moment += a * (c->stripTop[i] + d * (b1 + 2.0 * b2) / (3.0 * (b1 + b2)));
    }
    return area > 0.0 ? moment / area : 0.0;
}

StrainSolverContext* Set_T_Section(StrainSolverContext* c, double h, double flangeDepth, double flangeWidth,
                                   double webWidth) {
    c->stripCount = 2;
    c->radiusIncrease = 0.0;
    Set_Strip(c, 0, 0.0, flangeDepth, flangeWidth, flangeWidth);
    Set_Strip(c, 1, flangeDepth, h, webWidth, webWidth);
    c->height = h;
    const double a1 = flangeDepth * flangeWidth, a2 = (h - flangeDepth) * webWidth;
    c->centroidDepth = a1 + a2 > 0.0 ? (a1 * flangeDepth / 2.0 + a2 * (flangeDepth + h) / 2.0) / (a1 + a2) : 0.0;
    return c;
}

int Set_Circle_Section(StrainSolverContext* c, double R, double r) {
    const double Rp = CIRCLE_AREA_RADIUS * R;
    const double rp = r > 0.0 ? CIRCLE_AREA_RADIUS * r : 0.0;
    circleRadiusIncrease = Rp - R;
    c->radiusIncrease = Rp - R;
    double z[65], w[65];
    for (int k = 0; k <= 64; k++) {
        const double theta = k * M_PI / 64.0;
        z[k] = Rp * (1.0 - std::cos(theta));
        w[k] = 2.0 * Rp * std::sin(theta);
        if (rp > 0.0 && z[k] > Rp - rp && z[k] < Rp + rp) {
            const double x = std::fabs(Rp - z[k]) / rp;
            w[k] -= 2.0 * rp * std::sqrt(1.0 - x * x);
        }
    }
    c->stripCount = 64;
    for (int i = 0; i < 64; i++) Set_Strip(c, i, z[i], z[i + 1], w[i], w[i + 1]);
    c->height = 2.0 * Rp;
    c->centroidDepth = Rp;
    return 1;
}
