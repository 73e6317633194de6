// Section forces for a strain plane.
#include "stbnch/strain/strainforce.h"

#include <cmath>

namespace {

// Gauss-Legendre rules on [0, 1].
const double G5X[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415, 0.9530899229693319};
// The weights of each rule add up to 1, so a sum over the points still has to be multiplied by the
// zone length, as the callers do with len.
const double G5W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                       0.1184634425280945};
// Three points integrate polynomials up to the fifth degree exactly, five points up to the ninth;
// five_points decides which rule a zone needs.
const double G3X[3] = {0.11270166537926, 0.5, 0.88729833462074};
const double G3W[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};

// Shared by Set_Force_Residual_Data and Force_Residual because the solver callback has no argument
// for call data. A later set replaces the data of an iteration still running, so a nested search
// must be followed by a new set.
ForceResidualData residualData;

// Here a is the stress at the peak with its sign (-fc or fct) and eta the strain divided by the
// peak strain, so eta is not negative on either side.
double curve(int lawKind, double a, double n, double eta) {
    return lawKind == 1 ? Concrete_Curve_Nonlinear(a, n, eta) : Concrete_Curve_Parabola(a, n, eta);
}

// Constant stress sigma between za and zb of a strip of width w0 + s z.
void add_constant(double sigma, double w0, double s, double za, double zb, double* N, double* M) {
    // Exact integrals of width and width times z. The lever arm runs from z = 0, not from za:
    // sigma -10, w0 0.3, s 0 between 0 and 0.1 adds -0.3 to N and -0.015 to M.
    const double za2 = za * za, zb2 = zb * zb;
    *N += sigma * (w0 * (zb - za) + s * (zb2 - za2) / 2.0);
    *M += sigma * (w0 * (zb2 - za2) / 2.0 + s * (zb2 * zb - za2 * za) / 3.0);
}

// The width limit is relative: with w0 0.3 a slope of 0.05 exceeds 0.03 and takes five points. A
// strip whose width line is negative at z = 0 takes five too, since the right side is then below
// zero.
bool five_points(int lawKind, bool compression, double n, double w0, double s) {
    return lawKind == 1 || (compression && n > 2.5) || std::fabs(s) > 0.1 * w0;
}

// The rising tension line fct (z - x0) g / peak between za and zb (g and peak in per mille).
void add_tension_line(const ConcreteLaw* c, double w0, double s, double za, double zb, double x0, double g,
                      double* N, double* M) {
    const bool five = five_points(c->lawKind, false, c->n, w0, s);
    const int count = five ? 5 : 3;
    const double* xi = five ? G5X : G3X;
    const double* wt = five ? G5W : G3W;
    // The gradient g is in per mille, so the peak strain is brought to the same unit. With g 10, a
    // point 0.005 from x0 and a peak of 0.1 per mille, eta is 0.5.
    const double len = zb - za, peak = c->epsCtPeak * 1000.0;
    for (int k = 0; k < count; k++) {
        const double z = za + len * xi[k];
        const double eta = std::fabs((z - x0) * g / peak);
        const double f = curve(c->lawKind, c->fct, 1.0, eta) * (w0 + s * z) * len * wt[k];
        *N += f;
        *M += f * z;
    }
}

} // namespace

void Curved_Zone_Gauss(int lawKind, double* N, double* M, double w0, double s, double za, double zb, double e0,
                       double g, double fc, double epsC2, double n) {
    // This choice must match the one for the curved tension branch only in form: here the exponent
    // n counts as well, because compression is passed as true.
    const bool five = five_points(lawKind, true, n, w0, s);
    const int count = five ? 5 : 3;
    const double* xi = five ? G5X : G3X;
    const double* wt = five ? G5W : G3W;
    const double len = zb - za;
    for (int k = 0; k < count; k++) {
        const double z = za + len * xi[k];
        // Strain and epsC2 are both negative in this zone, so the ratio is positive; -1 against -2
        // per mille gives 0.5. The minus on fc makes the stress compressive.
        const double sigma = curve(lawKind, -fc, n, std::fabs((e0 + g * z) / epsC2));
        const double f = sigma * (w0 + s * z) * len * wt[k];
        *N += f;
        *M += f * z;
    }
}

// Finds the depths at which the strain line crosses the limits of the concrete law, then cuts each
// strip at these depths and adds the pieces. The strips are integrated over their full height,
// also beyond z2, with the line extended.
void ConcreteZoneIntegral(const ConcreteLaw* c, int stripCount, const double* top, const double* bottom,
                          const double* slope, const double* atZero, double eps1, double eps2, double z1, double z2,
                          double* N, double* M) {
    *N = 0.0;
    *M = 0.0;
    if (z2 <= 0.0) return;
    // The offset shifts both strains alike, so it moves the zone borders and leaves the gradient
    // unchanged.
    const double e1 = (eps1 + c->epsOffset) * 1000.0;
    // Two strains at one depth give no gradient: the strip then carries the first strain.
    const double g = z2 != z1 ? ((eps2 + c->epsOffset) * 1000.0 - e1) / (z2 - z1) : 0.0;
    double x0 = 0, zc2 = 0, zpk = 0, zlim = 0, e0 = 0;
    if (g != 0.0) {
        // Example: -3.5 per mille at depth 0 and 6.5 at 0.5 give g = 20 and x0 = 0.175; epsC2 of
        // -2 lies at 0.075 and a tension peak of 0.1 at 0.18. With g negative the order of these
        // depths is reversed.
        x0 = z1 - e1 / g;
        zc2 = z1 + (c->epsC2 * 1000.0 - e1) / g;
        zpk = z1 + (c->epsCtPeak * 1000.0 - e1) / g;
        zlim = z1 + (c->epsCtLimit * 1000.0 - e1) / g;
        // The strain extended to z = 0, so that Curved_Zone_Gauss can work with e0 + g z whatever
        // z1 is.
        e0 = e1 - g * z1;
    }
    const bool tension = c->epsCtLimit > 1e-8;
    const double ec2 = c->epsC2 * 1000.0;
    for (int i = 0; i < stripCount; i++) {
        const double t = top[i], b = bottom[i], w0 = atZero[i], s = slope[i];
        if (g == 0.0) {
            add_constant(ConcreteLawStress(c, eps1), w0, s, t, b, N, M);
        } else if (g > 0.0) {
            // Compression above x0, tension below it.
            if (tension && x0 < b && t < zlim) {
                // The tension zone is clipped to the strip; concrete beyond zlim is cracked and
                // adds nothing.
                const double u = t > x0 ? t : x0, l = b < zlim ? b : zlim;
                if (zpk >= l) {
                    add_tension_line(c, w0, s, u, l, x0, g, N, M);
                } else if (zpk <= u) {
                    add_constant(c->fct, w0, s, u, l, N, M);
                } else {
                    // The strip spans the peak: cutting at zpk keeps the kink out of the Gauss
                    // interval, which would otherwise lose accuracy.
                    add_tension_line(c, w0, s, u, zpk, x0, g, N, M);
                    add_constant(c->fct, w0, s, zpk, l, N, M);
                }
            }
            if (t < x0) {
                const double l = b < x0 ? b : x0;
                // The strip starts at or beyond the end of the constant-stress zone, so its
                // compressed part lies wholly on the curve.
                if (t >= zc2) {
                    Curved_Zone_Gauss(c->lawKind, N, M, w0, s, t, l, e0, g, c->fc, ec2, c->n);
                } else if (zc2 >= l) {
                    add_constant(-c->fc, w0, s, t, l, N, M);
                } else {
                    add_constant(-c->fc, w0, s, t, zc2, N, M);
                    Curved_Zone_Gauss(c->lawKind, N, M, w0, s, zc2, l, e0, g, c->fc, ec2, c->n);
                }
            }
        } else {
            // Compression below x0, tension above it.
            if (tension && t < x0 && zlim < b) {
                // The same cuts with the depths in reverse order: zlim, zpk, x0 and zc2 now follow
                // each other downwards.
                const double u = t > zlim ? t : zlim, l = b < x0 ? b : x0;
                if (zpk <= u) {
                    add_tension_line(c, w0, s, u, l, x0, g, N, M);
                } else if (zpk >= l) {
                    add_constant(c->fct, w0, s, u, l, N, M);
                } else {
                    add_constant(c->fct, w0, s, u, zpk, N, M);
                    add_tension_line(c, w0, s, zpk, l, x0, g, N, M);
                }
            }
            if (b > x0) {
                const double u = t > x0 ? t : x0;
                if (zc2 <= u) {
                    add_constant(-c->fc, w0, s, u, b, N, M);
                } else if (zc2 >= b) {
                    Curved_Zone_Gauss(c->lawKind, N, M, w0, s, u, b, e0, g, c->fc, ec2, c->n);
                } else {
                    Curved_Zone_Gauss(c->lawKind, N, M, w0, s, u, zc2, e0, g, c->fc, ec2, c->n);
                    add_constant(-c->fc, w0, s, zc2, b, N, M);
                }
            }
        }
    }
}

const SteelLaw* Layer_Steel_Law(const StrainSolverContext* c, const double* depths, int layerCount, int i,
                                int generalLaw) {
    if (generalLaw || layerCount != 2) return &c->steelGeneral;
    // Of two layers the shallower follows the upper law; at equal depths the second does.
    const int upper = depths[0] < depths[1] ? 0 : 1;
    // Depth decides, not the index: for depths 0.45 and 0.05 the layer with index 1 is the upper
    // one and index 0 gets the lower law.
    return i == upper ? &c->steelUpper : &c->steelLower;
}

int Strain_Context_Usable(const StrainSolverContext* c, const double* areas, const double* depths, int layerCount) {
    // The comparison is written negated so that a height that is not a number is refused too.
    if (!c || !(c->height > 0.0) || c->stripCount < 0 || c->stripCount > STRAIN_SOLVER_MAX_STRIPS) return 0;
    if (c->extraBarCount < 0 || c->extraBarCount > STRAIN_SOLVER_MAX_EXTRA_BARS) return 0;
    if (layerCount < 0 || layerCount > STRAIN_SOLVER_MAX_LAYERS) return 0;
    // Null arrays are accepted when there are no layers, since they are then not read.
    if (layerCount > 0 && (!areas || !depths)) return 0;
    // The ultimate planes divide by both concrete strains.
    if (!(c->concrete.epsCu < 0.0) || !(c->concrete.epsC2 < 0.0)) return 0;
    return 1;
}

int Section_Forces_For_Strains(const StrainSolverContext* c, const double* areas, const double* depths,
                               int layerCount, double epsTop, double epsBottom, int generalLaw, double* N, double* M) {
    *N = 0.0;
    *M = 0.0;
    if (!Strain_Context_Usable(c, areas, depths, layerCount)) return 0;
    // Strains are linear over the height: -0.0035 at the top and 0.0065 at the bottom of a height
    // of 0.5 give 0.02 per unit depth, so a bar at 0.45 has 0.0055.
    const double gradient = (epsBottom - epsTop) / c->height;
    // Moments are gathered about the top edge and moved to centroidDepth at the end: n 100, m 30
    // and a depth of 0.25 leave M = 5.
    double n = 0.0, m = 0.0;
    for (int j = 0; j < c->extraBarCount; j++) {
        const double z = c->extraBarDepth[j];
        const double f = SteelLawStress(&c->steelExtra, &c->concrete, epsTop + gradient * z) * c->extraBarArea[j];
        n += f;
        m += f * z;
    }
    double nc, mc;
    ConcreteZoneIntegral(&c->concrete, c->stripCount, c->stripTop, c->stripBottom, c->stripWidthSlope,
                         c->stripWidthAtZero, epsTop, epsBottom, 0.0, c->height, &nc, &mc);
    n += nc;
    m += mc;
    for (int i = 0; i < layerCount; i++) {
        const double z = depths[i];
        const SteelLaw* law = Layer_Steel_Law(c, depths, layerCount, i, generalLaw);
        const double f = SteelLawStress(law, &c->concrete, epsTop + gradient * z) * areas[i];
        n += f;
        m += f * z;
    }
    *N = n;
    *M = m - n * c->centroidDepth;
    return 1;
}

int Section_Forces_Two_Layers(const StrainSolverContext* c, double areaUpper, double areaLower, double epsTop,
                              double epsBottom, int generalLaw, double* N, double* M) {
    const double areas[2] = {areaUpper, areaLower};
    // The order must match the areas. If the context holds the upper layer below the lower one,
    // Layer_Steel_Law still assigns the laws by depth.
    const double depths[2] = {c->upperLayerDepth, c->lowerLayerDepth};
    return Section_Forces_For_Strains(c, areas, depths, 2, epsTop, epsBottom, generalLaw, N, M);
}

// The struct is copied but its pointers are not followed: context, areas and depths must stay
// alive until the iteration ends.
void Set_Force_Residual_Data(const ForceResidualData& data) { residualData = data; }

void Force_Residual(int, double* x, double* residual, int* stop) {
    const ForceResidualData& d = residualData;
    double n, m;
    // When the context is unusable the forces come back as zero, and the residuals are then -N and
    // -M.
    Section_Forces_For_Strains(d.context, d.areas, d.depths, d.layerCount, x[0] - x[1], x[0] + x[1], d.generalLaw,
                               &n, &m);
    residual[0] = n - d.N;
    residual[1] = m - d.M;
    // Setting stop to -1 ends the solver's run; Strain_Solver_Iteration reads this value as
    // success. Squares are compared to avoid a root.
    if (residual[0] * residual[0] + residual[1] * residual[1] <= d.tolerance) *stop = -1;
}
