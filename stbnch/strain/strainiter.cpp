// Strain state for given forces.
#include "stbnch/strain/strainiter.h"

#include "vemoextr/sections/nlsolve.h"
#include "numtools.h"
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/strainforce.h"
#include "stbnch/strain/strainstep.h"

#include <cmath>

namespace {

const double RESIDUAL_STOP = 6.25e-6; // residual vector shorter than 0.0025
const double FORCE_TOLERANCE = 0.0025;
const long EVALUATION_CAP = 100000;

// This bit travels in flags beside the law choice and is masked out before the section forces see
// it. It makes scan run through each pass to its end, so the last sign change found is kept.
const int FULL_SCAN = 0x10000;

// The law that the section forces give bar i of the caller, or the layer on the governing side
// when the caller passes none.
const SteelLaw* governing_law(const StrainSolverContext* c, const double* depths, int count, int i, int lawFlag,
                              bool lowerLayer) {
    // With layers passed, the choice is left to Layer_Steel_Law so that the limit check uses the
    // same law as the forces.
    if (lawFlag) return &c->steelGeneral;
    if (count > 0) return Layer_Steel_Law(c, depths, count, i, lawFlag);
    return lowerLayer ? &c->steelLower : &c->steelUpper;
}

// Limit check of the iteration's plane: 1 when it exceeds an ultimate strain by more than 0.1 %.
bool beyond_ultimate(const StrainSolverContext* c, const double* depths, int count, int lawFlag, double t, double b) {
    const double h = c->height, ecu = c->concrete.epsCu, ec2 = c->concrete.epsC2;
    // At equal edge strains the bottom counts as the compressed edge.
    const bool topCompressed = b > t;
    const double ec = topCompressed ? t : b, eo = topCompressed ? b : t;
    // Example: epsCu -3.5, epsC2 -2 per mille and a height of 0.7 place C at 0.3, where a line
    // from -3.5 at the edge to 0 at the far side has the strain -2.
    const double dC = (1.0 - ec2 / ecu) * h; // distance of C from the compressed edge
    double limit = ecu;
    if (eo <= ec2) limit = Strain_On_Line(0.0, h, eo, dC, ec2);
    // Both values are negative, so the factor widens the allowed range: -0.0035 becomes
    // -0.0035035.
    if (ec < 1.001 * limit) return true;
    // The bar nearest the tension-side edge, against its own law's limit.
    int index = -1;
    double z;
    if (count > 0) {
        index = 0;
        for (int i = 1; i < count; i++)
            if (topCompressed ? depths[i] > depths[index] : depths[i] < depths[index]) index = i;
        z = depths[index];
    } else {
        // Without passed layers the context's own layer on the stretched side stands in.
        z = topCompressed ? c->lowerLayerDepth : c->upperLayerDepth;
    }
    const SteelLaw* law = governing_law(c, depths, count, index, lawFlag, topCompressed);
    const double es = Strain_On_Line(z, 0.0, t, h, b);
    return es > 1.001 * law->epsUT;
}

// The fallback scan over mean strain c and half difference d (top c + d, bottom c - d).
struct Scan {
    const StrainSolverContext* ctx;
    const double* areas;
    const double* depths;
    int count, lawFlag;
    double N, M;
    bool hasBars, fullScan;
    // Counts over all scans and corrections of one search, so the cap bounds the whole search and
    // not a single pass.
    long evaluations = 0;
    // Valid for the plane evaluated last, which need not be the point a scan returns; callers
    // evaluate that point again before testing convergence.
    double rn = 0, rm = 0, n = 0, m = 0; // residuals and forces of the last evaluation

    // false once the cap is reached.
    bool eval(double c, double d) {
        if (evaluations >= EVALUATION_CAP) return false;
        evaluations++;
        // Here the top is c + d, while Force_Residual uses x0 - x1: the half difference has the
        // opposite sign in the two searches.
        Section_Forces_For_Strains(ctx, areas, depths, count, c + d, c - d, lawFlag, &n, &m);
        rn = n - N;
        rm = m - M;
        return true;
    }
    bool converged() const { return std::fabs(rn) < FORCE_TOLERANCE && std::fabs(rm) < FORCE_TOLERANCE; }

    // Scans one variable (0: c for N, 1: d for M) from a towards b with the other fixed;
    // v returns the point reached. 0 done, 1 cap, 2 no sign change.
    int scan(int which, double a, double b, double fixed, double* v) {
        auto at = [&](double x) { return which == 0 ? eval(x, fixed) : eval(fixed, x); };
        auto residual = [&]() { return which == 0 ? rn : rm; };
        auto tolerance = [&]() {
            // While the other force is still far off, this one need not be exact: a residual of
            // 100 there allows 0.5 here, and one of 0.1 falls back to 0.0025.
            const double other = which == 0 ? rm : rn;
            return std::fmax(FORCE_TOLERANCE, 0.005 * std::fabs(other));
        };
        // Each pass cuts the interval into k parts and continues in the part with the sign change,
        // so a bracket shrinks tenfold per pass.
        int k = 10;
        for (;;) {
            if (!at(a)) return 1;
            double previous = residual();
            *v = a;
            if (std::fabs(previous) < tolerance()) return 0;
            bool found = false, forceless = false;
            double ba = a, bb = b;
            const double step = (b - a) / k;
            for (int i = 1; i <= k; i++) {
                const double x = a + i * step;
                if (!at(x)) return 1;
                const double r = residual();
                // The limit on k keeps this refinement from repeating without end; with bars the
                // test is skipped.
                if (!hasBars && k < 1000000 && Round_Decimals(n, 5) == 0.0 && Round_Decimals(m, 5) == 0.0) {
                    // The plain section carries nothing here: scan the part before it finer.
                    forceless = true;
                    b = x;
                    break;
                }
                // A residual of exactly zero counts as a change, so a root lying on a grid point
                // is not missed.
                if ((previous < 0.0 && r >= 0.0) || (previous > 0.0 && r <= 0.0)) {
                    found = true;
                    ba = x - step;
                    bb = x;
                    *v = x;
                    if (std::fabs(r) < tolerance()) return 0;
                    if (!fullScan) break;
                }
                previous = r;
            }
            if (forceless) {
                k *= 10;
                continue;
            }
            if (!found) return 2;
            // Too narrow to split further: the bracket is the answer.
            if (std::fabs(bb - ba) <= 1e-15 * std::fmax(1.0, std::fabs(ba))) return 0;
            a = ba;
            b = bb;
            k = 10;
        }
    }
};

// The fallback's own limit check of the plane.
bool within_limits(const StrainSolverContext* c, int lawFlag, double top, double bottom) {
    const double h = c->height;
    const double zu = c->upperLayerDepth, zl = c->lowerLayerDepth;
    // Steel is checked at the layer depths of the context, not at the depths passed to the search.
    const double eu = Strain_On_Line(zu, 0.0, top, h, bottom), el = Strain_On_Line(zl, 0.0, top, h, bottom);
    const double limU = lawFlag ? c->steelGeneral.epsUT : c->steelUpper.epsUT;
    const double limL = lawFlag ? c->steelGeneral.epsUT : c->steelLower.epsUT;
    // Rounding to eight decimals lets a plane lying on its limit pass despite tiny numerical
    // excess.
    if (Round_Decimals(eu - limU, 8) > 0.0 || Round_Decimals(el - limL, 8) > 0.0) return false;
    const double ecu = c->concrete.epsCu, ec2 = c->concrete.epsC2;
    const bool topCompressed = eu < el;
    const double ec = topCompressed ? top : bottom, eo = topCompressed ? bottom : top;
    const double dC = (1.0 - ec2 / ecu) * h;
    const double zC = topCompressed ? dC : h - dC;
    const double eC = Strain_On_Line(zC, 0.0, top, h, bottom);
    if (Round_Decimals(ec - ecu, 8) < 0.0) return false;
    // Besides the compressed edge, the strain at C and at the opposite edge may not fall below
    // epsC2.
    if (Round_Decimals(eC - ec2, 8) < 0.0 || Round_Decimals(eo - ec2, 8) < 0.0) return false;
    return true;
}

} // namespace

int Strain_Search_Bracketing(const StrainSolverContext* ctx, const double* areas, const double* depths, int count,
                             double N, double M, int flags, double* topStrain, double* bottomStrain) {
    *topStrain = *bottomStrain = 0.0;
    // Code 2 is shared with a scan that finds no sign change; the strains stay zero in this case.
    if (!Strain_Context_Usable(ctx, areas, depths, count) || !std::isfinite(N) || !std::isfinite(M)) return 2;
    const int lawFlag = flags & ~FULL_SCAN;
    Scan s{ctx, areas, depths, count, lawFlag, N, M, false, (flags & FULL_SCAN) != 0};
    double areaSum = 0.0;
    for (int i = 0; i < count; i++) areaSum += areas[i];
    // Only the passed layers count here; this value selects both the finer grid for a plain
    // section and the moment at which the final correction starts.
    s.hasBars = Round_Decimals(areaSum, 7) != 0.0;

    const double h = ctx->height, ecu = ctx->concrete.epsCu;
    const double es = lawFlag ? ctx->steelGeneral.epsUT : std::fmax(ctx->steelLower.epsUT, ctx->steelUpper.epsUT);
    const double dmax = std::fmax(h - ctx->lowerLayerDepth, h - ctx->upperLayerDepth);
    const double lo = 10.0 * ecu;
    double hi;
    // Ten times the edge strain of a line from epsCu at the bottom through the steel limit at the
    // layer farthest from it. With -0.0035, 0.025, a height of 0.5 and a distance of 0.45 this is
    // about 0.282.
    if (dmax != 0.0) hi = 10.0 * (ecu + (es - ecu) * h / dmax);
    else hi = es == ecu ? lo : std::copysign(1e101, h);

    // -99 means still open; leaving the loop with it signals convergence.
    int code = -99;
    double c = 0.0, d = 0.0;
    for (int round = 1; code == -99; round++) {
        // The mean strain is sought for N at fixed d, then the half difference for M at fixed c.
        // Each step disturbs the other force, so the two alternate.
        int r = s.scan(0, lo + d, hi - d, d, &c);
        if (r != 0) {
            code = r;
            break;
        }
        s.eval(c, d);
        if (s.converged()) break;
        // The largest half difference that keeps both edge strains between lo and hi.
        const double m = std::fmin(c - lo, hi - c);
        // The scan starts from the side where the edge stretched by the moment has the larger
        // strain, so the first sign change met there is taken first.
        r = M >= 0.0 ? s.scan(1, -m, m, c, &d) : s.scan(1, m, -m, c, &d);
        if (r != 0) {
            code = r;
            break;
        }
        s.eval(c, d);
        if (s.converged()) break;
        // With bars two rounds are enough to hand over to the correction; a plain section keeps
        // alternating until 50000 evaluations.
        if (s.hasBars ? round >= 2 : s.evaluations >= 50000) {
            // Final correction: shift for N, then turn about the reference axis for M.
            const double z = ctx->centroidDepth;
            while (!s.converged() && code == -99) {
                // The step follows the residual: 10 gives 0.0004, and from 37.5 upwards it stays
                // at 0.0015.
                double step = std::fmin(4e-5 * std::fabs(s.rn), 0.0015);
                while (std::fabs(s.rn) > FORCE_TOLERANCE) {
                    const double old = s.rn;
                    // More mean strain means more tension, so a surplus of N lowers c.
                    c += old > 0.0 ? -step : step;
                    if (!s.eval(c, d)) {
                        code = 1;
                        break;
                    }
                    // After overshooting, the step shrinks by the share of the new residual: from
                    // 30 to -10 it is multiplied by 0.25.
                    if ((old > 0.0) != (s.rn > 0.0)) step *= std::fabs(s.rn) / (std::fabs(old) + std::fabs(s.rn));
                }
                if (code != -99) break;
                double turn = std::fmin(4e-5 * std::fabs(s.rm), 0.0015);
                while (std::fabs(s.rm) > FORCE_TOLERANCE) {
                    const double old = s.rm;
                    double top = c + d, bottom = c - d;
                    const double sign = old > 0.0 ? 1.0 : -1.0;
                    // The two edge changes leave the strain at centroidDepth unchanged. For z 0.2,
                    // a height of 0.5 and a turn of 0.001 the top gains 0.0004 and the bottom
                    // loses 0.0006.
                    top += sign * z / h * turn;
                    bottom -= sign * (h - z) / h * turn;
                    c = (top + bottom) / 2.0;
                    d = (top - bottom) / 2.0;
                    if (!s.eval(c, d)) {
                        code = 1;
                        break;
                    }
                    if ((old > 0.0) != (s.rm > 0.0)) turn *= std::fabs(s.rm) / (std::fabs(old) + std::fabs(s.rm));
                }
            }
            if (code == -99) break;
        }
    }
    if (code == -99) {
        const double top = c + d, bottom = c - d;
        if (within_limits(ctx, lawFlag, top, bottom)) {
            *topStrain = Round_Decimals(top, 10);
            *bottomStrain = Round_Decimals(bottom, 10);
            return 0;
        }
        // The forces balance, but the plane breaks a strain limit.
        code = 3;
    }
    double factor, top, bottom;
    // A failed search still returns a plane, the one from Solve_Strain_State. If its factor is
    // within 0.5 percent of 1, the code becomes -1, which Strain_Solver_Iteration accepts as a
    // success.
    const int capacity = Solve_Strain_State(ctx, areas, depths, count, N, M, lawFlag, &factor, &top, &bottom);
    *topStrain = Round_Decimals(top, 10);
    *bottomStrain = Round_Decimals(bottom, 10);
    if (capacity < 1 && factor > 0.995 && factor < 1.005) code = -1;
    return code;
}

int Strain_Solver_Iteration(const StrainSolverContext* ctx, const double* areas, const double* depths, int count,
                            double N, double M, int lawFlag, double* topStrain, double* bottomStrain) {
    *topStrain = *bottomStrain = 0.0;
    if (!Strain_Context_Usable(ctx, areas, depths, count) || !std::isfinite(N) || !std::isfinite(M)) return 3;
    double start[2];
    if (N > 0.0 && M == 0.0) {
        const double eu = lawFlag ? ctx->steelGeneral.epsUT : std::fmax(ctx->steelLower.epsUT, ctx->steelUpper.epsUT);
        start[0] = 0.01 * eu;
        start[1] = 0.0;
    } else {
        const double ecu = ctx->concrete.epsCu;
        // A small plane bent in the sense of the moment: epsCu -0.0035 and a positive M give
        // -0.000105 at the top and 0.000035 at the bottom.
        start[0] = 0.01 * ecu;
        start[1] = M > 0.0 ? -0.02 * ecu : (M < 0.0 ? 0.02 * ecu : 0.0);
    }
    ForceResidualData data{ctx, areas, depths, count, lawFlag, N, M, RESIDUAL_STOP};
    Set_Force_Residual_Data(data);

    double top = 0.0, bottom = 0.0;
    int code = -1;
    double scale = 1.0;
    // At most six attempts are made, each from a new start plane or with a coarser difference
    // step.
    for (int remedy = 0;; remedy++) {
        double x[2] = {start[0], start[1]}, f[2], work[19];
        int limit = 1000, info = 0, iterations = 0;
        double epsfcn = (scale * 1e-4) * (scale * 1e-4);
        Solve_Nonlinear_System_FD(Force_Residual, 2, x, f, 2.5e-6, &limit, &epsfcn, &info, work, 19, &iterations);
        // Only the stop set by Force_Residual counts as success; the solver's own convergence on x
        // does not prove that the forces balance.
        if (info == -1) {
            top = x[0] - x[1];
            bottom = x[0] + x[1];
            code = 0;
            break;
        }
        // Other results than 4 are not retried and lead straight to the bracketing search.
        if (info != 4 || remedy >= 5) break;
        if (remedy == 0) {
            // Scale the start plane to the forces.
            double n0, m0;
            Section_Forces_For_Strains(ctx, areas, depths, count, start[0] - start[1], start[0] + start[1], lawFlag, &n0,
                                       &m0);
            // Treats the section as linear: a start plane giving -30 for a wanted -300 has its
            // mean strain multiplied by 10.
            if (n0 != 0.0) start[0] *= N / n0;
            else if (start[0] != 0.0) start[0] = std::copysign(1e100, N);
            if (m0 != 0.0) start[1] *= M / m0;
            else if (start[1] != 0.0) start[1] = M < 0.0 ? -1e100 : 1e100;
        } else if (remedy == 1) {
            // Start from the ultimate plane scaled back to the forces.
            double factor, t, b;
            Solve_Strain_State(ctx, areas, depths, count, N, M, lawFlag, &factor, &t, &b);
            // Set again because the call before may run a search of its own on the shared residual
            // data.
            Set_Force_Residual_Data(data);
            if (!(factor > 0.0)) break;
            // Dividing by the factor brings the ultimate plane down to the given forces: -0.0035
            // and 0.0065 with factor 2 give a mean of 0.00075 and a half difference of 0.0025.
            start[0] = (t + b) / (2.0 * factor);
            start[1] = (b - t) / (2.0 * factor);
        } else {
            scale = remedy == 2 ? 10.0 : (remedy == 3 ? 100.0 : 1000.0);
        }
    }
    if (code != 0) {
        const int r = Strain_Search_Bracketing(ctx, areas, depths, count, N, M, lawFlag, &top, &bottom);
        // Codes 1 to 3 of the search merge into 1, while 0 and -1 both count as found.
        code = (r >= 1 && r <= 3) ? 1 : 0;
    }
    *topStrain = top;
    *bottomStrain = bottom;
    // This check comes last and replaces an earlier 0 or 1; the strains are returned in either
    // case.
    if (beyond_ultimate(ctx, depths, count, lawFlag, top, bottom)) code = 2;
    return code;
}
