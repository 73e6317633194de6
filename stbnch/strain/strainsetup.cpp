// Section set-up of the strain solver.
#include "stbnch/strain/strainsetup.h"

#include <cmath>

static void fill_steel(SteelLaw* law, const Steel_Material* s, int net) {
    law->fyT = law->fyC = s->fyd * 1000.0;
    law->kT = law->kC = s->ftd / s->fyd;
    law->epsUT = law->epsUC = s->eps_su * 0.001;
    law->esT = law->esC = s->Es * 1000.0;
    law->epsAuxT = s->eps_lim * 0.001;
    law->netOfConcrete = net;
}

// A steel whose law can be evaluated: a positive yield strength (kT divides by it), and no
// hardening ratio other than 1 on a branch whose ultimate strain is the yield strain (the law
// would give 1e100 there, or a line of practically infinite slope when the two strains differ
// only by rounding).
static bool steel_usable(const Steel_Material* s) {
    if (!(s->fyd > 0.0)) return false;
    SteelLaw law;
    fill_steel(&law, s, 0);
    return !(std::fabs(std::fabs(law.epsUT) - law.fyT / law.esT) < 1e-9 && law.kT * law.fyT != law.fyT);
}

int Set_Strain_Limits(StrainSolverContext* ctx, int kind, double a, double b, double c, double d, double e,
                      double f, double g, double h, double l, const Material_Set* section) {
    if (kind < 0 || kind > 3 || !ctx || !section || !section->concretes || !section->steels ||
        section->concreteCount < 1 || section->steelCount < 2)
        return 0;
    // Dimensions that give the outline no depth or no width.
    if (!(a > 0.0)) return 0;
    if (kind <= 2 && !(b > 0.0)) return 0;
    if ((kind == 1 || kind == 2) && (!(d > 0.0) || c < 0.0 || c > a)) return 0;
    if (kind == 2 && (!(f > 0.0) || e < 0.0 || c + e > a)) return 0;
    if (kind == 3 && c >= a) return 0;
    if (!steel_usable(&section->steels[0]) || !steel_usable(&section->steels[1])) return 0;

    a *= 0.01, b *= 0.01, c *= 0.01, d *= 0.01, e *= 0.01, f *= 0.01, g *= 0.01, h *= 0.01, l *= 0.01;
    switch (kind) {
    case 0:
        ctx->stripCount = 1;
        Set_Strip(ctx, 0, 0.0, a, b, b);
        break;
    case 1:
        ctx->stripCount = 2;
        Set_Strip(ctx, 0, 0.0, c, d, d);
        Set_Strip(ctx, 1, c, a, b, b);
        break;
    case 2:
        ctx->stripCount = 3;
        Set_Strip(ctx, 0, 0.0, c, d, d);
        Set_Strip(ctx, 1, c, a - e, b, b);
        Set_Strip(ctx, 2, a - e, a, f, f);
        break;
    default:
        Set_Circle_Section(ctx, a, c);
        break;
    }
    if (kind <= 2) {
        ctx->height = a;
        ctx->centroidDepth = l;
        ctx->upperLayerDepth = g;
        ctx->lowerLayerDepth = a - h;
        ctx->ringRadius = ctx->innerRingRadius = 0.0;
        ctx->outerRingAreaLimit = 0.0;
    } else {
        ctx->upperLayerDepth = ctx->lowerLayerDepth = 0.0;
        ctx->ringRadius = a - h;
        ctx->innerRingRadius = c + g;
        ctx->outerRingAreaLimit = -1.0;
    }

    const Concrete_Material& k = section->concretes[0];
    ConcreteLaw& law = ctx->concrete;
    law.fc = k.fcd * 1000.0;
    law.epsCu = k.eps_cu * 0.001;
    law.epsC2 = k.eps_c2 * 0.001;
    law.epsOffset = k.offsetStrain * 0.001;
    law.n = k.n;
    law.lawKind = k.lawMarker == 1 ? 1 : 0;
    if (k.fctm > 0.001) {
        law.fct = k.fctm * 1000.0;
        law.epsCtLimit = k.tensionLimitStrain * 0.001;
        law.epsCtPeak = k.tensionPeakStrain * 0.001;
    }

    const int net = section->concreteDeduction;
    fill_steel(&ctx->steelUpper, &section->steels[1], net);
    fill_steel(&ctx->steelLower, &section->steels[0], net);
    fill_steel(&ctx->steelGeneral, &section->steels[0], net);
    fill_steel(&ctx->steelExtra, &section->steels[0], net);

    ctx->extraBarCount = 2;
    ctx->extraBarArea[0] = ctx->extraBarArea[1] = 0.0;
    ctx->extraBarDepth[0] = kind == 3 ? 0.0 : a - h;
    ctx->extraBarDepth[1] = kind == 3 ? 0.0 : g;

    ctx->minReinforcementPercent = 0.0;
    ctx->percentLimit = 100.0;
    ctx->innerRingShare = 0.0;
    ctx->workCopyFlags = 0;
    return 1;
}
