// Areas for a trial plane.
#include "stbnch/strain/strainarea.h"

#include "stbnch/strain/strainforce.h"
#include "stbnch/strain/strainstep.h"

#include <cmath>

StrainSolverContext workContext;
StrainSolverContext mirroredContext;
SteelLaw workBarLaws[STRAIN_SOLVER_MAX_LAYERS];
double workBarDepths[STRAIN_SOLVER_MAX_LAYERS];
double workAreas[STRAIN_SOLVER_MAX_LAYERS];

double Variable_Safety_Factor(double eps) {
    if (eps >= 0.003) return 1.75;
    if (eps < 0.0) return 2.1;
    return 1.75 + (0.003 - eps) * 116.66666666666666;
}

double Design_Safety_Factor(double gammaFixed, double eps) {
    return std::fabs(gammaFixed) >= 1e-5 ? gammaFixed : Variable_Safety_Factor(eps);
}

// Force and moment about the axis of the extra bars for the plane through (z1, e1), (z2, e2).
static void extra_bars(const StrainSolverContext* c, double z1, double e1, double z2, double e2, double* Nx,
                       double* Mx) {
    *Nx = *Mx = 0.0;
    for (int j = 0; j < c->extraBarCount; j++) {
        const double s = SteelLawStress(&c->steelExtra, &c->concrete,
                                        Strain_On_Line(c->extraBarDepth[j], z1, e1, z2, e2));
        *Nx += s * c->extraBarArea[j];
        *Mx += s * c->extraBarArea[j] * (c->extraBarDepth[j] - c->centroidDepth);
    }
}

static double equal_area(const StrainSolverContext* c, const SteelLaw* laws, const double* depths, int n, double N,
                         double eT, double eB, double* sumStress, double* sumLever, double* sumAbsLever, double* Nc,
                         double* Mc, double* resultM, double* area) {
    const double h = c->height, zs = c->centroidDepth;
    double Nx, Mx;
    extra_bars(c, 0.0, eT, h, eB, &Nx, &Mx);
    double s0 = 0.0, s1 = 0.0, s2 = 0.0;
    for (int i = 0; i < n; i++) {
        const double s = SteelLawStress(&laws[i], &c->concrete, Strain_On_Line(depths[i], 0.0, eT, h, eB));
        s0 += s;
        s1 += s * (depths[i] - zs);
        s2 += std::fabs(s) * std::fabs(depths[i] - zs);
    }
    ConcreteZoneIntegral(&c->concrete, c->stripCount, c->stripTop, c->stripBottom, c->stripWidthSlope,
                         c->stripWidthAtZero, eT, eB, 0.0, h, Nc, Mc);
    *Mc -= zs * *Nc;
    double A = s0 != 0.0 ? (N - *Nc - Nx) / s0 : 0.0;
    // The area balances the normal force exactly unless it had to be raised to 0 (or no layer
    // is stressed): the residual is then exactly 0, not the rounding left by the quotient, so
    // that the searches that test it against 0 see a balanced plane as balanced.
    const bool balanced = s0 != 0.0 && A >= 0.0;
    if (A < 0.0) A = 0.0;
    *sumStress = s0;
    *sumLever = s1;
    *sumAbsLever = s2;
    *area = A;
    *resultM = A * s1 + *Mc + Mx;
    return balanced ? 0.0 : N - *Nc - (Nx + A * s0);
}

void Equal_Layer_Area(const StrainSolverContext* context, const SteelLaw* laws, const double* depths, int layerCount,
                      double N, double epsTop, double epsBottom, double* sumStress, double* sumStressLever,
                      double* sumAbsStressLever, double* concreteN, double* concreteM, double* resultM, double* area) {
    equal_area(context, laws, depths, layerCount, N, epsTop, epsBottom, sumStress, sumStressLever, sumAbsStressLever,
               concreteN, concreteM, resultM, area);
}

double Equal_Layer_Area_Work(const SteelLaw* laws, int layerCount, double* sumStress, double N, double epsTop,
                             double epsBottom, double* sumStressLever, double* sumAbsStressLever, double* concreteN,
                             double* concreteM, double* resultM, double* area) {
    return equal_area(&workContext, laws, workBarDepths, layerCount, N, epsTop, epsBottom, sumStress, sumStressLever,
                      sumAbsStressLever, concreteN, concreteM, resultM, area);
}

void Layer_Areas_Two(const StrainSolverContext* c, double* concreteN, double* concreteM, double* areaUpper, double M,
                     double N, double epsUpper, double epsLower, double* areaLower) {
    const double zu = c->upperLayerDepth, zl = c->lowerLayerDepth, zs = c->centroidDepth;
    double Nx, Mx;
    extra_bars(c, zu, epsUpper, zl, epsLower, &Nx, &Mx);
    double Nc, Mc;
    ConcreteZoneIntegral(&c->concrete, c->stripCount, c->stripTop, c->stripBottom, c->stripWidthSlope,
                         c->stripWidthAtZero, epsUpper, epsLower, zu, zl, &Nc, &Mc);
    const double xc = Nc != 0.0 ? Mc / Nc : 0.0;
    double su = SteelLawStress(&c->steelUpper, &c->concrete, epsUpper);
    double sl = SteelLawStress(&c->steelLower, &c->concrete, epsLower);
    if (su == 0.0) su = 1e-10;
    if (sl == 0.0) sl = 1e-10;
    *areaUpper = ((Nx - N) * (zl - zs) + (M - Mx) + Nc * (zl - xc)) / ((zu - zl) * su);
    *areaLower = ((xc - zu) * Nc + (Nx - N) * (zs - zu) + (Mx - M)) / ((zu - zl) * sl);
    *concreteN = Nc;
    *concreteM = Mc - zs * Nc;
}

void Two_Layer_Areas(double* concreteN, double* concreteM, double* areaUpper, double M, double N, double epsUpper,
                     double epsLower, double* areaLower) {
    Layer_Areas_Two(&workContext, concreteN, concreteM, areaUpper, M, N, epsUpper, epsLower, areaLower);
}

void Two_Layer_Areas_Mirrored(double* concreteN, double* concreteM, double* areaUpper, double M, double N,
                              double epsUpper, double epsLower, double* areaLower) {
    Layer_Areas_Two(&mirroredContext, concreteN, concreteM, areaUpper, M, N, epsUpper, epsLower, areaLower);
}

double Layer_Areas_For_Strains(const StrainSolverContext* context, double M, double N, double epsUpper,
                               double epsLower, double* Nc, double* Mc, double* areaUpper, double* areaLower) {
    Layer_Areas_Two(context, Nc, Mc, areaUpper, M, N, epsUpper, epsLower, areaLower);
    return *areaLower == 0.0 ? 1e10 : *areaUpper / *areaLower;
}

void Mirror_Strips(int n, double h, const double* top, const double* bottom, const double* widthTop,
                   const double* widthBottom, double* mTop, double* mBottom, double* mWidthTop, double* mWidthBottom,
                   double* mSlope, double* mAtZero) {
    double t[STRAIN_SOLVER_MAX_STRIPS], b[STRAIN_SOLVER_MAX_STRIPS], wt[STRAIN_SOLVER_MAX_STRIPS],
        wb[STRAIN_SOLVER_MAX_STRIPS];
    for (int k = 0; k < n; k++) {
        const int i = n - 1 - k;
        t[k] = h - bottom[i];
        b[k] = h - top[i];
        wt[k] = widthBottom[i];
        wb[k] = widthTop[i];
    }
    for (int k = 0; k < n; k++) {
        mTop[k] = t[k];
        mBottom[k] = b[k];
        mWidthTop[k] = wt[k];
        mWidthBottom[k] = wb[k];
        if (b[k] - t[k] != 0.0) {
            mSlope[k] = (wb[k] - wt[k]) / (b[k] - t[k]);
            mAtZero[k] = wt[k] + mSlope[k] * (0.0 - t[k]);
        } else {
            mSlope[k] = 0.0;
            mAtZero[k] = wb[k] != wt[k] ? 1e100 : wt[k];
        }
    }
}

void Build_Mirrored_Context() {
    const StrainSolverContext& w = workContext;
    StrainSolverContext& m = mirroredContext;
    m = w;
    const double h = w.height;
    Mirror_Strips(w.stripCount, h, w.stripTop, w.stripBottom, w.stripWidthTop, w.stripWidthBottom, m.stripTop,
                  m.stripBottom, m.stripWidthTop, m.stripWidthBottom, m.stripWidthSlope, m.stripWidthAtZero);
    m.centroidDepth = h - w.centroidDepth;
    m.upperLayerDepth = h - w.lowerLayerDepth;
    m.lowerLayerDepth = h - w.upperLayerDepth;
    m.steelUpper = w.steelLower;
    m.steelLower = w.steelUpper;
    for (int j = 0; j < w.extraBarCount; j++) m.extraBarDepth[j] = h - w.extraBarDepth[j];
    m.workCopyFlags = 0;
}

void Design_Side(const StrainSolverContext* c, int side, double* zc, double* zt, double* zS, double* zC) {
    const double h = c->height, ratio = c->concrete.epsC2 / c->concrete.epsCu;
    *zc = side ? 0.0 : h;
    *zt = side ? h : 0.0;
    *zS = side ? c->lowerLayerDepth : c->upperLayerDepth;
    *zC = side ? (1.0 - ratio) * h : ratio * h;
}

// The plane of the record's start plane stepped by t along the ultimate planes of its side:
// the compressed-edge and tension-edge strains, with the side's edges and pivot layer.
struct Stepped_Plane {
    double zc, zt, zS, ec, et;
};

static Stepped_Plane stepped_plane(const DesignResidualRecord* r, double t) {
    const StrainSolverContext* c = r->context;
    Stepped_Plane p{};
    double zC;
    Design_Side(c, r->side, &p.zc, &p.zt, &p.zS, &zC);
    p.ec = r->epsC, p.et = r->epsT;
    Step_Ultimate_Plane(&p.ec, &p.et, p.zc, p.zS, p.zt, zC, c->steelGeneral.epsUT, c->concrete.epsC2,
                        c->concrete.epsCu, t);
    return p;
}

double Layer_Area_Objective(double x, void* record) {
    const DesignResidualRecord* r = static_cast<const DesignResidualRecord*>(record);
    const StrainSolverContext* c = r->context;
    const Stepped_Plane p = stepped_plane(r, x);
    const double zc = p.zc, zt = p.zt, ec = p.ec, et = p.et;
    const double eU = Strain_On_Line(c->upperLayerDepth, zc, ec, zt, et);
    const double eL = Strain_On_Line(c->lowerLayerDepth, zc, ec, zt, et);
    const double g = Design_Safety_Factor(r->gammaFixed, r->side ? eL : eU);
    double Nc, Mc, Au, Al;
    Layer_Areas_For_Strains(c, g * r->M, g * r->N, eU, eL, &Nc, &Mc, &Au, &Al);
    return std::fabs(Au) + std::fabs(Al);
}

long double Design_Moment_Residual(double t, void* record) {
    const DesignResidualRecord* r = static_cast<const DesignResidualRecord*>(record);
    const StrainSolverContext* c = r->context;
    const Stepped_Plane p = stepped_plane(r, t);
    const double zc = p.zc, zt = p.zt, ec = p.ec, et = p.et;
    const double g = Design_Safety_Factor(r->gammaFixed, Strain_On_Line(p.zS, zc, ec, zt, et));
    const double eT = r->side ? ec : et, eB = r->side ? et : ec;
    double s0, s1, s2, Nc, Mc, Mr, A;
    equal_area(c, r->laws, r->depths, r->layerCount, g * r->N, eT, eB, &s0, &s1, &s2, &Nc, &Mc, &Mr, &A);
    return Mr - g * r->M;
}
