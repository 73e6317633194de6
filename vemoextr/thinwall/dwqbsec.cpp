// Section values of the thin-walled section from its line model: chord sums for the elastic
// values, a bracketed search for the plastic axes, and warping ordinates propagated node to node.
#include "vemoextr/thinwall/dwqbsec.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;

// Edge term of the integral of y^i z^j over the triangle (origin, P0, P1): with
// D = ym dz - zm dy it is D / (i + j + 2) times the integral over x in [-1, 1] of
// (ym + x dy)^i (zm + x dz)^j. Summed over a closed counter-clockwise boundary it gives the
// polygon's integral.
double edge_term(int i, int j, double y0, double z0, double y1, double z1) {
    // Midpoint and half difference, so that x = -1 gives P0 and x = +1 gives P1. The exponents i
    // and j must stay within 0 to 3, because the binomial and power tables hold four entries.
    const double ym = (y0 + y1) / 2.0, zm = (z0 + z1) / 2.0;
    const double dy = (y1 - y0) / 2.0, dz = (z1 - z0) / 2.0;
    static const double binom[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};
    // Powers by multiplication: the outline integrals run over every chord of every arc piece.
    double py[4] = {1, ym, ym * ym, ym * ym * ym}, pd[4] = {1, dy, dy * dy, dy * dy * dy};
    double pz[4] = {1, zm, zm * zm, zm * zm * zm}, pe[4] = {1, dz, dz * dz, dz * dz * dz};
    double p[4] = {}, q[4] = {};
    // p[k] and q[k] become the coefficients of x^k in the two expanded factors. The product can
    // then be integrated term by term without a quadrature rule.
    for (int k = 0; k <= i; ++k) p[k] = binom[i][k] * py[i - k] * pd[k];
    for (int k = 0; k <= j; ++k) q[k] = binom[j][k] * pz[j - k] * pe[k];
    double integral = 0.0;
    // Odd powers of x cancel over [-1, 1] and x^n with n even gives 2 / (n + 1), hence the parity
    // test.
    for (int a = 0; a <= i; ++a)
        for (int b = 0; b <= j; ++b)
            if ((a + b) % 2 == 0) integral += p[a] * q[b] * 2.0 / (a + b + 1);
    // For i = j = 0 and the edge (1,0) to (0,1) the integral is 2 and D is 0.25 + 0.25, so the
    // result is 0.5 * 2 / 2 = 0.5, the area of that triangle. An edge run the other way gives the
    // negative value, which is why the boundary direction matters.
    return (ym * dz - zm * dy) * integral / (i + j + 2);
}

// Principal axes of a centroidal tensor: alpha within +-pi/4, Ieta about the axis nearest y.
void principal_axes(double Iy, double Iz, double Iyz, double* alpha, double* Ieta, double* Izeta) {
    // A product moment this small against the other two counts as zero. This keeps rounding noise
    // from turning the axes when Iy and Iz are nearly equal, and it also catches the all-zero
    // tensor. Ieta then stays Iy even when Iy is the smaller value.
    if (std::fabs(Iyz) <= 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
        *alpha = 0.0;
        *Ieta = Iy;
        *Izeta = Iz;
        return;
    }
    // The two-argument form copes with Iy equal to Iz and puts a = theta / 2 within +-pi/2, with
    // the larger principal value i1 belonging to that angle.
    const double theta = std::atan2(-2.0 * Iyz, Iy - Iz);
    double a = theta / 2.0;
    const double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
    double i1 = (Iy + Iz + R) / 2.0, i2 = (Iy + Iz - R) / 2.0;
    // Turning by a quarter circle exchanges the two axes, so the values have to be swapped along
    // with the angle. Example: Iy = 1, Iz = 3, Iyz = 1 gives a = -3pi/8 with i1 = 3.414; after the
    // fold alpha = pi/8, Ieta = 0.586 and Izeta = 3.414.
    if (a > PI / 4.0 || a < -PI / 4.0) {
        a += a > 0.0 ? -PI / 2.0 : PI / 2.0;
        std::swap(i1, i2);
    }
    *alpha = a;
    *Ieta = i1;
    *Izeta = i2;
}

// Chord ends of a line (its nodes).
struct Chord {
    double ya, za, ye, ze;
};
// Reads both nodes without a test, so the caller has to skip lines that lack a start or end node
// first.
Chord chord_of(const DWQB_Line* l) {
    return {l->startNode->y, l->startNode->z, l->endNode->y, l->endNode->z};
}

// The area of the lines on the two sides of the level c of the coordinate k (0 y, 1 z).
void area_split(const DWQB_State* st, int k, double c, double* above, double* below) {
    *above = *below = 0.0;
    for (const DWQB_Line* l = st->lineHead; l; l = l->next) {
        if (!l->startNode || !l->endNode) continue;
        const double v1 = k == 0 ? l->startNode->y : l->startNode->z;
        const double v2 = k == 0 ? l->endNode->y : l->endNode->z;
        const double L = l->values[DWQB_LV_LENGTH], t = l->tMean, a = t * L;
        const double vm = (v1 + v2) / 2.0;
        // A chord lying almost along the level is treated as a band of depth t around its middle.
        // Otherwise its whole area would jump from one side to the other as c passes it, and the
        // search in plastic_axis could find no balance inside the wall. Example: t = 10, L = 100,
        // middle at 2 and c = 0 gives 300 below and 700 above.
        if (std::fabs(v1 - c) < t / 2.0 && std::fabs(v2 - c) < t / 2.0) {
            *below += (c - (vm - t / 2.0)) * L;
            *above += ((vm + t / 2.0) - c) * L;
        } else if (v1 >= c && v2 >= c) {
            *above += a;
        } else if (v1 <= c && v2 <= c) {
            *below += a;
        } else {
            // Here one end is strictly above c and the other strictly below, so hi - lo cannot be
            // zero. Ends at -30 and 10 with c = 0 put 10 / 40 = 0.25 of the area above.
            const double lo = std::fmin(v1, v2), hi = std::fmax(v1, v2);
            const double fa = (hi - c) / (hi - lo);
            *above += a * fa;
            *below += a * (1.0 - fa);
        }
    }
}

// Level of the coordinate k that halves the area, by a false-position search held between the
// quarter and three-quarter points of the bracket.
double plastic_axis(const DWQB_State* st, int k, double A, double start) {
    // The bracket comes from the node coordinates alone; wall thickness does not widen it.
    double lo = 0.0, hi = 0.0;
    bool first = true;
    for (const DWQB_Node* n = st->nodeHead; n; n = n->next) {
        const double v = k == 0 ? n->y : n->z;
        if (first || v < lo) lo = v;
        if (first || v > hi) hi = v;
        first = false;
    }
    // Imbalance assumed at the ends of the bracket: at lo the whole area lies above, at hi the
    // whole area lies below. These values feed the first interpolation before either end has been
    // evaluated.
    double flo = A, fhi = -A;
    double c = start;
    for (int steps = 0;;) {
        double above, below;
        area_split(st, k, c, &above, &below);
        const double f = above - below;
        // Balanced to within 0.01 % of A. With A = 0 this test cannot succeed, and the search ends
        // through the width or step limit below.
        if (std::fabs(f) < 0.0001 * A) break;
        ++steps;
        // Too much area below means that c is too high, so it becomes the upper end; otherwise it
        // becomes the lower end. The imbalance is stored with the end it belongs to, which keeps
        // flo positive and fhi at or below zero for a positive A.
        if (above <= below) {
            hi = c;
            fhi = f;
        } else {
            lo = c;
            flo = f;
        }
        // Leaves before c is moved, so the level returned is one that has been evaluated. The
        // width limit also ends the search where the imbalance jumps over zero and no level
        // balances exactly.
        if (std::fabs(hi - lo) < 0.001 || steps >= 50) break;
        const double ratio = flo != fhi ? flo / (flo - fhi) : 0.5;
        // Squeezes the interpolated ratio from 0..1 into 0.25..0.75, so a step inside the bracket
        // removes at least a quarter of it even when one end hardly moves. Example: flo = 600 and
        // fhi = -200 give ratio 0.75 and a new level at 0.625 of the width.
        c = lo + (hi - lo) * (0.25 + 0.5 * ratio);
    }
    return c;
}

// Plastic modulus about the level c of the coordinate k: each chord cut at c, every part its
// length times tMean times the distance of its middle.
double plastic_modulus(const DWQB_State* st, int k, double c) {
    double w = 0.0;
    for (const DWQB_Line* l = st->lineHead; l; l = l->next) {
        if (!l->startNode || !l->endNode) continue;
        const double v1 = k == 0 ? l->startNode->y : l->startNode->z;
        const double v2 = k == 0 ? l->endNode->y : l->endNode->z;
        const double L = l->values[DWQB_LV_LENGTH], t = l->tMean;
        // A chord crossing the level needs two lever arms, since a single distance to its middle
        // would let the two sides cancel. Ends at -30 and 10 with c = 0, L = 40 and t = 2 give 15
        // * 0.75 * 80 + 5 * 0.25 * 80 = 1000, where the uncut chord would give 800. A chord that
        // merely touches c takes the other branch.
        if ((v1 - c) * (v2 - c) < 0.0) {
            const double f1 = (c - v1) / (v2 - v1); // fraction of the chord on v1's side
            w += std::fabs((v1 + c) / 2.0 - c) * f1 * L * t;
            w += std::fabs((c + v2) / 2.0 - c) * (1.0 - f1) * L * t;
        } else {
            w += std::fabs((v1 + v2) / 2.0 - c) * L * t;
        }
    }
    return w;
}

} // namespace

extern "C" {

// These wrappers fix the power of y by their name (0, 1, 2 or 3) and pass a on as the power of z.
double _Edge_Int_Z(int a, double y0, double z0, double y1, double z1) {
    return edge_term(0, a, y0, z0, y1, z1);
}
double _Edge_Int_YZ(int a, double y0, double z0, double y1, double z1) {
    return edge_term(1, a, y0, z0, y1, z1);
}
double _Edge_Int_Y2Z(int a, double y0, double z0, double y1, double z1) {
    return edge_term(2, a, y0, z0, y1, z1);
}
double _Edge_Int_Y3(double y0, double z0, double y1, double z1) {
    return edge_term(3, 0, y0, z0, y1, z1);
}

// Adds one boundary edge to the running sums. The caller must zero acc[0] to acc[9] and
// *initialised before the first edge and keep both through the whole boundary; the sums are the
// polygon's integrals only once the boundary has closed.
void _Add_Edge_Integrals(double* acc, int* initialised, double y0, double z0, double y1, double z1) {
    acc[0] += _Edge_Int_Z(0, y0, z0, y1, z1);
    acc[1] += _Edge_Int_YZ(0, y0, z0, y1, z1);
    acc[2] += _Edge_Int_Z(1, y0, z0, y1, z1);
    acc[3] += _Edge_Int_Y2Z(0, y0, z0, y1, z1);
    acc[4] += _Edge_Int_YZ(1, y0, z0, y1, z1);
    acc[5] += _Edge_Int_Z(2, y0, z0, y1, z1);
    acc[6] += _Edge_Int_Y3(y0, z0, y1, z1);
    acc[7] += _Edge_Int_Y2Z(1, y0, z0, y1, z1);
    acc[8] += _Edge_Int_YZ(2, y0, z0, y1, z1);
    acc[9] += _Edge_Int_Z(3, y0, z0, y1, z1);
    // The first edge seeds the bounds instead of comparing with them, so acc[10] to acc[13] need
    // no starting values and a section lying away from the origin does not get 0 as a bound.
    if (!*initialised) {
        acc[10] = std::fmin(y0, y1);
        acc[11] = std::fmax(y0, y1);
        acc[12] = std::fmin(z0, z1);
        acc[13] = std::fmax(z0, z1);
        *initialised = 1;
    } else {
        acc[10] = std::fmin(acc[10], std::fmin(y0, y1));
        acc[11] = std::fmax(acc[11], std::fmax(y0, y1));
        acc[12] = std::fmin(acc[12], std::fmin(z0, z1));
        acc[13] = std::fmax(acc[13], std::fmax(z0, z1));
    }
}

// Mind the change of naming: in the integrals block Izz is the integral of z squared, which is the
// second moment about the y axis, so it feeds Iy, while Iyy feeds Iz.
void _Principal_Values(const DWQB_Integrals* v, DWQB_Principal_Values* out) {
    std::memset(out, 0, sizeof *out);
    out->A = v->A;
    out->Sy = v->Sy;
    out->Sz = v->Sz;
    out->Izz0 = v->Izz;
    out->Iyy0 = v->Iyy;
    out->Iyz0 = v->Iyz;
    // Values about the origin stand in when the area is not positive; the centroid then stays at
    // 0, 0 from the memset.
    out->Iy = v->Izz;
    out->Iz = v->Iyy;
    out->Iyz = v->Iyz;
    if (v->A > 0.0) {
        out->yc = v->Sy / v->A;
        out->zc = v->Sz / v->A;
        // Parallel axis shift to the centroid. Example: A = 2, Sz = 6 and Izz = 20 give zc = 3 and
        // Iy = 20 - 2 * 9 = 2.
        out->Iy = v->Izz - v->A * out->zc * out->zc;
        out->Iz = v->Iyy - v->A * out->yc * out->yc;
        out->Iyz = v->Iyz - v->A * out->yc * out->zc;
    }
    principal_axes(out->Iy, out->Iz, out->Iyz, &out->alpha, &out->Ieta, &out->Izeta);
}

// Takes the moments of omega relative to the centroid and solves them against the centroidal
// tensor for the point yM, zM, then reduces the omega moment to that point. An area of exactly 0
// leaves the entire result zero, including the pole.
void _Shear_Centre_Values(const DWQB_Integrals* v, DWQB_Shear_Centre* out) {
    std::memset(out, 0, sizeof *out);
    if (v->A == 0.0) return;
    const double A = v->A;
    const double zb = v->Sz / A, yb = v->Sy / A;
    const double Iy = v->Izz - zb * v->Sz, Iz = v->Iyy - yb * v->Sy, Iyz = v->Iyz - yb * v->Sz;
    const double R = std::sqrt(4.0 * Iyz * Iyz + (Iy - Iz) * (Iy - Iz));
    const double l1 = (Iy + Iz - R) / 2.0, l2 = (Iy + Iz + R) / 2.0;
    // Moments of omega with z and y about the centroid, and its mean over the area. Removing the w
    // terms makes the moments independent of a constant added to omega.
    const double Iwy = v->zw - zb * v->w, Iwz = v->yw - yb * v->w, wb = v->w / A;
    const double Cz = v->zw + zb * v->Iyz - wb * v->Sz - yb * v->Izz - zb * v->w;
    const double Cy = zb * v->Iyy + v->yw - wb * v->Sy - yb * v->Iyz - yb * v->w;
    double yM = yb, zM = zb, S = 0.0;
    // If one principal value is less than a millionth of the other, the 2 x 2 system is as good as
    // singular. The centroid then stays as yM, zM and S stays 0.
    if (!(std::fabs(l1) * 1e-6 > std::fabs(l2) || std::fabs(l1) < std::fabs(l2) * 1e-6)) {
        double d = l1 * l2;
        if (d > 0.0) d = 1.0 / d;
        // Cramer's rule for the two coordinates. With Iyz = 0 and a positive determinant it
        // reduces to yM = Iwy / Iy and zM = -Iwz / Iz.
        yM = d * (Iz * Iwy - Iyz * Iwz);
        zM = d * (Iyz * Iwy - Iy * Iwz);
        S = (yM - yb) * Cz + Cy * (zb - zM);
    }
    const double Iw = v->ww - A * wb * wb - (Iwy * yM - Iwz * zM);
    // The remainder comes from subtracting terms of similar size, so a value below a millionth of
    // the torsion sum times A is taken as rounding noise and reported as 0. The quotient wagner
    // then stays 0 as well.
    if (Iw < (v->torsion[0] + v->torsion[1]) * A * 1e-6) {
        out->Iomega = 0.0;
        out->total = S;
    } else {
        out->Iomega = Iw;
        out->total = S + Iw;
        if (Iw > 0.0)
            out->wagner = (v->y2w + v->z2w - yM * (v->y2z + v->z3) - (wb + yb * zM - zb * yM) * (v->Izz + v->Iyy) +
                           zM * (v->y3 + v->yz2)) /
                          Iw;
    }
    out->yM = yM;
    out->zM = zM;
    out->Cz = Cz;
    out->Cy = Cy;
    out->poleY = v->poleY;
    out->poleZ = v->poleZ;
}

// Adds up the four edges of the rectangle around the chord. The moments refer to the origin of the
// coordinates passed in, so DWQB_Calc_Moments shifts them first to get centroidal values, and it
// divides by 12. Example: a chord from y = -50 to 50 at z = 0 with t = 10 gives 100000 for z
// squared and 10000000 for y squared.
void Wall_Rect_Moments(double ya, double ye, double za, double ze, double t, double* iyy12, double* izz12,
                       double* iyz12) {
    *iyy12 = *izz12 = *iyz12 = 0.0;
    const double L = std::hypot(ye - ya, ze - za);
    // A chord without length has no direction to set the thickness against; the three results are
    // already 0.
    if (L == 0.0) return;
    // Half the thickness along the left normal of the chord. Its sign fixes the corner order below
    // as counter-clockwise, and a flip would turn all three moments negative.
    const double ny = -(ze - za) / L * t / 2.0, nz = (ye - ya) / L * t / 2.0;
    // Counter-clockwise: along the right face, then back along the left face.
    const double py[4] = {ya - ny, ye - ny, ye + ny, ya + ny};
    const double pz[4] = {za - nz, ze - nz, ze + nz, za + nz};
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        *iyy12 += 12.0 * _Edge_Int_Z(2, py[i], pz[i], py[j], pz[j]);
        *izz12 += 12.0 * _Edge_Int_Y2Z(0, py[i], pz[i], py[j], pz[j]);
        *iyz12 += 12.0 * _Edge_Int_YZ(1, py[i], pz[i], py[j], pz[j]);
    }
}

// Makes the tensor invertible for callers that divide by its determinant and returns the
// reciprocal of that determinant in f. The tensor is rewritten only when one principal value is
// less than a millionth of the other in size.
int Regularise_Moments(double* Iy, double* Iz, double* Iyz, double* f) {
    const double R = std::sqrt((*Iy - *Iz) * (*Iy - *Iz) + 4.0 * *Iyz * *Iyz);
    double i1 = (*Iy + *Iz + R) / 2.0, i2 = (*Iy + *Iz - R) / 2.0;
    // Inverts a positive determinant; zero or a negative one passes through unchanged, so f is not
    // a reciprocal in that case.
    auto factor = [](double p) { return p > 0.0 ? 1.0 / p : p; };
    if (!(std::fabs(i1) < 1e-6 * std::fabs(i2) || std::fabs(i2) < 1e-6 * std::fabs(i1))) {
        *f = factor(i1 * i2);
        return 1;
    }
    // Unlike in principal_axes the angle is not folded, so i1 belongs to phi directly and no swap
    // is needed.
    const double phi = 0.5 * std::atan2(-2.0 * *Iyz, *Iy - *Iz);
    double& small = std::fabs(i1) < std::fabs(i2) ? i1 : i2;
    const double large = std::fabs(i1) < std::fabs(i2) ? i2 : i1;
    // Raises the smaller value to a millionth of the larger and keeps its sign, with zero counted
    // as positive. Example: 2000000 and 0 become 2000000 and 2, and f becomes 1 / 4000000.
    small = (small < 0.0 ? -1.0 : 1.0) * 1e-6 * std::fabs(large);
    *f = factor(i1 * i2);
    // Back from the principal values: i1 on the axis at phi, i2 across it.
    const double c = std::cos(phi), s = std::sin(phi);
    *Iy = i1 * c * c + i2 * s * s;
    *Iz = i1 * s * s + i2 * c * c;
    *Iyz = -(i1 - i2) * s * c;
    return 0;
}

// Needs the centroid in the state and the length and area values of the lines. It also leaves the
// principal coordinates of the nodes in work[0] and work[1], which DWQB_Calc_Warping reads, so it
// has to run before that function.
void DWQB_Calc_Moments(void) {
    DWQB_State* st = DWQB_Get_State();
    DWQB_Profile_Record* pr = DWQB_Get_Profile_Record();
    double* val = pr->values;
    const bool walls = (pr->options & DWQB_OPT_WALLS) != 0;
    const bool given = (st->calcFlags & DWQB_OPT_GIVEN_VALUES) != 0;
    const double ys = st->ys, zs = st->zs;

    // Chord sums about the origin (o) and the centroid (c); wall rectangles likewise.
    double o[3] = {}, c[3] = {}, wo[3] = {}, wc[3] = {};
    for (const DWQB_Line* l = st->lineHead; l; l = l->next) {
        if (!l->startNode || !l->endNode) continue;
        const Chord ch = chord_of(l);
        const double a = l->values[DWQB_LV_AREA];
        auto sums = [a](double ya, double za, double ye, double ze, double* s) {
            // Exact integrals of a product of two linear functions along the chord, with the area
            // spread evenly. Example: z from 0 to 3 with a = 2 gives 2 * 9 / 3 = 6.
            s[0] += a * (za * za + za * ze + ze * ze) / 3.0;
            s[1] += a * (ya * ya + ya * ye + ye * ye) / 3.0;
            s[2] += a * (2.0 * ya * za + 2.0 * ye * ze + ya * ze + ye * za) / 6.0;
        };
        sums(ch.ya, ch.za, ch.ye, ch.ze, o);
        sums(ch.ya - ys, ch.za - zs, ch.ye - ys, ch.ze - zs, c);
        if (walls && !given) {
            double r[3];
            Wall_Rect_Moments(ch.ya, ch.ye, ch.za, ch.ze, l->tMean, &r[0], &r[1], &r[2]);
            for (int i = 0; i < 3; ++i) wo[i] += r[i] / 12.0;
            Wall_Rect_Moments(ch.ya - ys, ch.ye - ys, ch.za - zs, ch.ze - zs, l->tMean, &r[0], &r[1], &r[2]);
            for (int i = 0; i < 3; ++i) wc[i] += r[i] / 12.0;
        }
    }
    // The state takes the plain chord values whichever option is set; the wall rectangles and
    // given values affect the profile record alone.
    st->Iy = c[0];
    st->Iz = c[1];
    st->Iyz = c[2];

    double alpha, Ieta, Izeta;
    // With given values the record's alpha, Ieta and Izeta are input, and the tensor is turned
    // back from them. The sign of Iyz matches principal_axes: alpha = pi/8 with 0.586 and 3.414
    // returns Iyz = 1.
    if (given) {
        alpha = val[DWQB_ALPHA];
        Ieta = val[DWQB_IETA];
        Izeta = val[DWQB_IZETA];
        const double sa = std::sin(alpha), ca = std::cos(alpha);
        val[DWQB_IY] = Izeta * sa * sa + Ieta * ca * ca;
        val[DWQB_IZ] = Ieta * sa * sa + Izeta * ca * ca;
        val[DWQB_IYZ] = (Izeta - Ieta) * sa * ca;
        const double A = val[DWQB_A], yc = val[DWQB_YS], zc = val[DWQB_ZS];
        val[DWQB_IY0] = val[DWQB_IY] + A * zc * zc;
        val[DWQB_IZ0] = val[DWQB_IZ] + A * yc * yc;
        val[DWQB_IYZ0] = val[DWQB_IYZ] + A * yc * zc;
    } else {
        const double* so = walls ? wo : o;
        const double* sc = walls ? wc : c;
        val[DWQB_IY0] = so[0];
        val[DWQB_IZ0] = so[1];
        val[DWQB_IYZ0] = so[2];
        val[DWQB_IY] = sc[0];
        val[DWQB_IZ] = sc[1];
        val[DWQB_IYZ] = sc[2];
        principal_axes(val[DWQB_IY], val[DWQB_IZ], val[DWQB_IYZ], &alpha, &Ieta, &Izeta);
    }
    val[DWQB_ALPHA] = alpha;
    val[DWQB_IETA] = Ieta;
    val[DWQB_IZETA] = Izeta;
    val[DWQB_IP] = Ieta + Izeta;

    // Principal coordinates of the nodes and the extreme fibres.
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    // Rotation about the state's centroid by alpha. The fibre distances and the Wagner integrals
    // below depend on these being centroidal principal coordinates.
    auto eta = [&](double y, double z) { return (y - ys) * ca + (z - zs) * sa; };
    auto zeta = [&](double y, double z) { return (z - zs) * ca - (y - ys) * sa; };
    double emin = 0, emax = 0, zmin = 0, zmax = 0;
    bool first = true;
    auto widen = [&](double e, double z) {
        if (first || e < emin) emin = e;
        if (first || e > emax) emax = e;
        if (first || z < zmin) zmin = z;
        if (first || z > zmax) zmax = z;
        first = false;
    };
    for (DWQB_Node* n = st->nodeHead; n; n = n->next) {
        n->work[0] = eta(n->y, n->z);
        n->work[1] = zeta(n->y, n->z);
        widen(n->work[0], n->work[1]);
    }
    // With the wall option the extreme fibre is a corner of a wall rectangle, half a thickness off
    // the chord, so both faces at both ends have to widen the range.
    if (walls) {
        for (const DWQB_Line* l = st->lineHead; l; l = l->next) {
            if (!l->startNode || !l->endNode) continue;
            const double e1 = l->startNode->work[0], z1 = l->startNode->work[1];
            const double e2 = l->endNode->work[0], z2 = l->endNode->work[1];
            const double L = std::hypot(e2 - e1, z2 - z1);
            if (L == 0.0) continue;
            const double ne = -(z2 - z1) / L * l->tMean / 2.0, nz = (e2 - e1) / L * l->tMean / 2.0;
            widen(e1 + ne, z1 + nz);
            widen(e1 - ne, z1 - nz);
            widen(e2 + ne, z2 + nz);
            widen(e2 - ne, z2 - nz);
        }
    }
    if (!given) {
        // A fibre distance of 0.001 or less yields a modulus of 0 instead of a huge quotient. The
        // quotient keeps the sign of the distance: Ieta = 1000 with zmin = -50 gives -20.
        auto modulus = [](double I, double e) { return std::fabs(e) <= 0.001 ? 0.0 : I / e; };
        val[DWQB_WETA_POS] = modulus(Ieta, zmax);
        val[DWQB_WETA_NEG] = modulus(Ieta, zmin);
        val[DWQB_WZETA_POS] = modulus(Izeta, emax);
        val[DWQB_WZETA_NEG] = modulus(Izeta, emin);
    }
    // A vanishing principal value, as a single straight chord has without the wall option, is
    // reported through the status while the calculation carries on.
    if (std::fabs(Ieta) < 0.0001 || std::fabs(Izeta) < 0.0001) st->status = DWQB_SINGULAR;

    // Wagner integrals of zeta r2 and eta r2.
    double rz = 0.0, re = 0.0;
    for (const DWQB_Line* l = st->lineHead; l; l = l->next) {
        if (!l->startNode || !l->endNode) continue;
        const double a = l->values[DWQB_LV_AREA];
        const double e1 = l->startNode->work[0], z1 = l->startNode->work[1];
        const double e2 = l->endNode->work[0], z2 = l->endNode->work[1];
        // Exact for coordinates linear along the chord: the eta squared share needs the mixed form
        // with 2 and (e1 + e2) squared, and the cube of zeta reduces to (z1 + z2)(z1² + z2²) / 4,
        // hence the factor 3 over the common 12.
        rz += a * (2.0 * (z1 * e1 * e1 + z2 * e2 * e2) + (z1 + z2) * ((e1 + e2) * (e1 + e2) + 3.0 * (z1 * z1 + z2 * z2))) / 12.0;
        re += a * (2.0 * (e1 * z1 * z1 + e2 * z2 * z2) + (e1 + e2) * ((z1 + z2) * (z1 + z2) + 3.0 * (e1 * e1 + e2 * e2))) / 12.0;
    }
    val[DWQB_RZETA_INT] = std::fabs(Ieta) <= 0.001 ? 0.0 : rz / Ieta;
    val[DWQB_RETA_INT] = std::fabs(Izeta) <= 0.001 ? 0.0 : re / Izeta;
}

// Integrates in a local frame centred on the covered part, where the odd terms drop out, then
// rotates and shifts the results into the section axes. The thickness varies linearly from tStart
// to tEnd. A, Sy and Sz must be valid pointers, while the second moments may be null.
void Line_Part_Integrals(double s, const DWQB_Line* line, double* A, double* Sy, double* Sz, double* Iyy,
                         double* Izz, double* Iyz) {
    double r[6] = {};
    auto store = [&] {
        *A = r[0];
        *Sy = r[1];
        *Sz = r[2];
        if (Iyy) *Iyy = r[3];
        if (Izz) *Izz = r[4];
        if (Iyz) *Iyz = r[5];
    };
    if (!line) return store();
    const DWQB_Line_Geometry& g = line->geometry;
    // Covered share of the line, 0 at s = -1 and 1 at s = 1. With s = 0, tStart = 4 and tEnd = 8
    // it is 0.5, and the mean thickness below is 4 + 4 * 0.5 / 2 = 5.
    const double phi = (s + 1.0) / 2.0;
    const double Lp = phi * g.length;
    const double dt = line->tEnd - line->tStart;
    const double tp = line->tStart + dt * phi / 2.0; // mean thickness over the covered part
    const double Ap = tp * Lp;
    if (tp == 0.0) return store();
    // Area, first and second moments of the covered part in a local frame (p, q), and the
    // rotation (a11 a12; a21 a22) from it into the section axes about the point (yc, zc).
    double Sp, Sq, Ipp, Iqq, Ipq, yc, zc, a11, a12, a21, a22;
    if (g.segments > 0) {
        // Arc: p along the tangent and q along the radius at the middle of the covered part,
        // theta in [-X, X] from there; the thickness tp + k theta.
        const double R = g.radius, X = std::fabs(g.semiAngle * phi);
        // Change of thickness per radian; the full arc opens by twice semiAngle. The taper enters
        // Sp and Ipq alone, since in the other integrals its share is odd in theta and cancels.
        const double k = g.semiAngle != 0.0 ? dt / (2.0 * g.semiAngle) : 0.0;
        const double aR = std::fabs(R);
        Sp = R * aR * k * 2.0 * (std::sin(X) - X * std::cos(X));
        Sq = R * aR * tp * 2.0 * std::sin(X);
        Ipp = aR * R * R * tp * (X - std::sin(X) * std::cos(X));
        Iqq = aR * R * R * tp * (X + std::sin(X) * std::cos(X));
        Ipq = aR * R * R * k / 2.0 * (std::sin(2.0 * X) / 2.0 - X * std::cos(2.0 * X));
        // A covered part shorter than the arc has its middle nearer the start. At phi = 1 the
        // angle is 0, and at phi = 0.5 it is minus half of semiAngle.
        const double m = g.semiAngle * (phi - 1.0); // angle of the middle from the chord normal
        // (p, q) -> chord frame (u, v) -> section axes.
        const double cm = std::cos(m), sm = std::sin(m), cc = g.cosChord, sc = g.sinChord;
        const double u1 = cm, u2 = sm, v1 = -sm, v2 = cm;
        a11 = u1 * cc - v1 * sc;
        a12 = u2 * cc - v2 * sc;
        a21 = u1 * sc + v1 * cc;
        a22 = u2 * sc + v2 * cc;
        // Sq is measured from the centre of curvature, so for an arc this point has to be that
        // centre; the straight branch uses the same fields as the middle of the chord.
        yc = g.ym;
        zc = g.zm;
    } else {
        // Straight: p along the chord from the middle of the covered part, t = tp + k' p.
        const double k = g.length != 0.0 ? dt / g.length : 0.0;
        // The origin is the middle of the covered part, so without taper the first moment
        // vanishes. Iqq is 0 because the wall is treated as a line and its own thickness adds no
        // second moment.
        Sp = k * Lp * Lp * Lp / 12.0;
        Sq = 0.0;
        Ipp = tp * Lp * Lp * Lp / 12.0;
        Iqq = Ipq = 0.0;
        // Offset of the covered middle from the chord middle: halfChord = 50 and phi = 0.5 give
        // -25, a quarter of the chord length before the middle.
        const double um = (phi - 1.0) * g.halfChord;
        a11 = g.cosChord;
        a21 = g.sinChord;
        a12 = -g.sinChord;
        a22 = g.cosChord;
        yc = g.ym + um * g.cosChord;
        zc = g.zm + um * g.sinChord;
    }
    const double sy = a11 * Sp + a12 * Sq, sz = a21 * Sp + a22 * Sq;
    const double iyy = a11 * a11 * Ipp + 2.0 * a11 * a12 * Ipq + a12 * a12 * Iqq;
    const double izz = a21 * a21 * Ipp + 2.0 * a21 * a22 * Ipq + a22 * a22 * Iqq;
    const double iyz = a11 * a21 * Ipp + (a11 * a22 + a12 * a21) * Ipq + a12 * a22 * Iqq;
    r[0] = Ap;
    r[1] = Ap * yc + sy;
    r[2] = Ap * zc + sz;
    // The reference point is generally not the centroid of the covered part, so the shift needs
    // the cross term 2 yc sy besides the usual area term. Dropping it would be wrong for arcs and
    // for tapered lines.
    r[3] = Ap * yc * yc + 2.0 * yc * sy + iyy;
    r[4] = Ap * zc * zc + 2.0 * zc * sz + izz;
    r[5] = Ap * yc * zc + yc * sz + zc * sy + iyz;
    store();
}

// y0 and z0 are starting levels for the two searches. A sets their tolerance and first bracket
// values, so it should match the sum of tMean times length over the lines.
void DWQB_Calc_Plastic(double A, double y0, double z0) {
    const DWQB_State* st = DWQB_Get_State();
    double* val = DWQB_Get_Profile_Record()->values;
    if (!st->lineHead) {
        val[DWQB_Y_PL] = y0;
        val[DWQB_Z_PL] = z0;
        val[DWQB_WPL_Y] = val[DWQB_WPL_Z] = 0.0;
        return;
    }
    val[DWQB_Y_PL] = plastic_axis(st, 0, A, y0);
    val[DWQB_Z_PL] = plastic_axis(st, 1, A, z0);
    // The index pairs cross over: distances in y are levers about an axis parallel to z, so the
    // level Y_PL belongs to WPL_Z. Both levels must be stored before the moduli are taken.
    val[DWQB_WPL_Z] = plastic_modulus(st, 0, val[DWQB_Y_PL]);
    val[DWQB_WPL_Y] = plastic_modulus(st, 1, val[DWQB_Z_PL]);
}

// Walks the lines from the first node with the centroid as pole, shifts the ordinates to a zero
// mean, takes their moments and then moves the pole to yM, zM. Expects cell flows, It, yM and zM
// to be set, and the principal node coordinates from DWQB_Calc_Moments.
void DWQB_Calc_Warping(void) {
    DWQB_State* st = DWQB_Get_State();
    DWQB_Profile_Record* pr = DWQB_Get_Profile_Record();
    double* val = pr->values;
    const double yP = st->ys, zP = st->zs, A = st->A;
    const double It = val[DWQB_IT], yM = val[DWQB_YM], zM = val[DWQB_ZM];
    // Read now because the same record entry is overwritten with the computed value at the end.
    const double given = val[DWQB_IOMEGA];

    // The index tracks the walk: 0 not reached, 1 waiting, 2 finished. On lines workInt = 1 marks
    // ordinates already set.
    for (DWQB_Node* n = st->nodeHead; n; n = n->next) {
        n->index = 0;
        n->work[3] = 0.0;
    }
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        l->workInt = 0;
        l->values[DWQB_LV_TORSION_FLOW] = 0.0;
    }
    if (!st->nodeHead) return;
    st->nodeHead->index = 1;

    // The cells whose boundary holds a line, with +1 when the cell runs from the line's start.
    std::unordered_map<const DWQB_Line*, std::vector<std::pair<int, double>>> cells_of;
    // lastCell is an inclusive index. A wall between two cells gets an entry from each, so both
    // flows act on it with their own signs.
    for (int i = 0; i <= st->lastCell; ++i)
        for (DWQB_Cell_Edge* e = st->cellHeads[i]; e; e = e->next)
            if (e->line) cells_of[e->line].push_back({i, e->first == e->line->startNode ? 1.0 : -1.0});

    // Nodes reached are taken in the order of passes over the node list: a node reached from
    // one later in the list waits for the next pass. Keys (pass, place in the list).
    const DWQB_Node_Lines at = DWQB_Lines_At_Nodes(); // instead of a scan of the line list per node
    // The ordered set yields the smallest pass first and, within it, the node earliest in the
    // list, which fixes the order of the walk.
    std::set<std::pair<size_t, size_t>> reached{{0, at.index.at(st->nodeHead)}};
    std::vector<DWQB_Node*> place(at.at.size());
    for (DWQB_Node* n = st->nodeHead; n; n = n->next) place[at.index.at(n)] = n;
    while (!reached.empty()) {
        // The key is copied before the erase, since a reference into the set would dangle
        // afterwards.
        const auto [pass, here] = *reached.begin();
        reached.erase(reached.begin());
        DWQB_Node* n = place[here];
        for (DWQB_Line* l : at.of(n)) {
            if (l->workInt || !l->startNode || !l->endNode) continue;
            const bool fromStart = l->startNode == n;
            DWQB_Node* far = fromStart ? l->endNode : l->startNode;
            // Growth of omega along the chord, twice the area swept from the pole; a chord
            // pointing at the pole adds nothing. Example: pole at 0, 0 and a step from (0, 10) to
            // (20, 10) adds -10 * 20 = -200.
            double w = n->work[3] + (zP - n->z) * (far->y - n->y) - (yP - n->y) * (far->z - n->z);
            if (auto c = cells_of.find(l); c != cells_of.end()) {
                for (const auto& [cell, s] : c->second) {
                    const double q = s * st->cellFlow[cell];
                    // Share of the cell flow over the length of the wall: q = 6, L = 100 and t = 3
                    // give 200. The sign of q refers to the line's own direction, so the
                    // correction flips when the walk enters from the end, while the stored torsion
                    // flow does not.
                    const double dw = q * l->values[DWQB_LV_LENGTH] / l->tMean;
                    w += fromStart ? -dw : dw;
                    if (It != 0.0) l->values[DWQB_LV_TORSION_FLOW] += q / It;
                }
            }
            far->work[3] = w;
            l->values[DWQB_LV_OMEGA_START] = fromStart ? n->work[3] : w;
            l->values[DWQB_LV_OMEGA_END] = fromStart ? w : n->work[3];
            if (far->index == 0) {
                const size_t p = at.index.at(far);
                // A node further down the list still belongs to the current pass; an earlier one
                // waits. From place 5 in pass 0, place 7 is queued as (0, 7) and place 3 as (1,
                // 3).
                reached.insert({p > here ? pass : pass + 1, p});
                far->index = 1;
            }
            l->workInt = 1;
        }
        n->index = 2;
    }

    // Subtracts the area-weighted mean, so that omega integrates to zero over the section. It runs
    // again after the pole has moved, because that changes the ordinates.
    auto normalise = [&]() {
        double mean = 0.0;
        for (const DWQB_Line* l = st->lineHead; l; l = l->next)
            mean += l->values[DWQB_LV_AREA] * (l->values[DWQB_LV_OMEGA_START] + l->values[DWQB_LV_OMEGA_END]) / 2.0;
        mean = A != 0.0 ? mean / A : 0.0;
        for (DWQB_Line* l = st->lineHead; l; l = l->next) {
            l->values[DWQB_LV_OMEGA_START] -= mean;
            l->values[DWQB_LV_OMEGA_END] -= mean;
        }
    };
    normalise();
    bool first = true;
    for (const DWQB_Line* l = st->lineHead; l; l = l->next) {
        const double q = l->values[DWQB_LV_TORSION_FLOW];
        if (first || q < val[DWQB_TFLOW_MIN]) val[DWQB_TFLOW_MIN] = q;
        if (first || q > val[DWQB_TFLOW_MAX]) val[DWQB_TFLOW_MAX] = q;
        first = false;
    }

    // Moments of omega with z and y, and of omega squared, about the centroid pole. The formulas
    // are exact for linear variation, and they must be taken before the ordinates are moved to the
    // new pole.
    double Awz = 0.0, Awy = 0.0, IP = 0.0;
    for (const DWQB_Line* l = st->lineHead; l; l = l->next) {
        if (!l->startNode || !l->endNode) continue;
        const double a = l->values[DWQB_LV_AREA];
        const double w1 = l->values[DWQB_LV_OMEGA_START], w2 = l->values[DWQB_LV_OMEGA_END];
        const double y1 = l->startNode->y - yP, y2 = l->endNode->y - yP;
        const double z1 = l->startNode->z - zP, z2 = l->endNode->z - zP;
        Awz += a * (2.0 * (z1 * w1 + z2 * w2) + z1 * w2 + z2 * w1) / 6.0;
        Awy += a * (2.0 * (y1 * w1 + y2 * w2) + y1 * w2 + y2 * w1) / 6.0;
        IP += a * (w1 * w1 + w1 * w2 + w2 * w2) / 3.0;
    }
    // Transfers the omega moment to yM, zM without integrating again. One set of mixed terms is
    // enough because omega about the shear centre is orthogonal to y and z.
    double Iw = IP + (zM - zP) * Awy + (yP - yM) * Awz;
    if (std::fabs(Iw) < 1e-6) Iw = 0.0;
    // Adds back what the transfer took off, as yP, zP are the state's centroid. IwS therefore
    // refers to the centroid pole while Iw refers to the shear centre.
    double IwS = Iw + (st->zs - zM) * Awy + (yM - st->ys) * Awz;

    // Pole at the shear centre.
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        if (!l->startNode || !l->endNode) continue;
        // Moving the pole adds a function linear in y and z, so correcting the two ends is enough
        // and ends meeting at a node change by the same amount.
        l->values[DWQB_LV_OMEGA_START] += (l->startNode->y - yP) * (zM - zP) - (l->startNode->z - zP) * (yM - yP);
        l->values[DWQB_LV_OMEGA_END] += (l->endNode->y - yP) * (zM - zP) - (l->endNode->z - zP) * (yM - yP);
    }
    normalise();
    double wmin = 0.0, wmax = 0.0, R = 0.0;
    first = true;
    for (const DWQB_Line* l = st->lineHead; l; l = l->next) {
        const double w1 = l->values[DWQB_LV_OMEGA_START], w2 = l->values[DWQB_LV_OMEGA_END];
        for (double w : {w1, w2}) {
            if (first || w < wmin) wmin = w;
            if (first || w > wmax) wmax = w;
            first = false;
        }
        if (!l->startNode || !l->endNode) continue;
        const double e1 = l->startNode->work[0], z1 = l->startNode->work[1];
        const double e2 = l->endNode->work[0], z2 = l->endNode->work[1];
        // Twelve times the integral of omega times the squared distance from the centroid; the
        // division by 12 follows where the result is stored.
        R += l->values[DWQB_LV_AREA] * (2.0 * (w1 * (e1 * e1 + z1 * z1) + w2 * (e2 * e2 + z2 * z2)) +
                                         (w1 + w2) * ((e1 + e2) * (e1 + e2) + (z1 + z2) * (z1 + z2)));
    }

    // Iw is quadratic in omega, so the ordinates and the values linear in them scale with the
    // root: given 400 against a computed 100 gives k = 2. If the computed value is nearly 0 there
    // is nothing to scale and it stays in place of the given one.
    if ((st->calcFlags & DWQB_OPT_GIVEN_IOMEGA) && given > 0.0 && std::fabs(Iw) > 0.001) {
        const double k = std::sqrt(std::fabs(given / Iw));
        wmin *= k;
        wmax *= k;
        Awz *= k;
        Awy *= k;
        R *= k;
        for (DWQB_Line* l = st->lineHead; l; l = l->next) {
            l->values[DWQB_LV_OMEGA_START] *= k;
            l->values[DWQB_LV_OMEGA_END] *= k;
        }
        IwS = Awy * (st->zs - zM) + Awz * (yM - st->ys) + given;
        Iw = given;
    }
    val[DWQB_R_OMEGA] = std::fabs(Iw) > 0.001 ? R / 12.0 / Iw : 0.0;
    val[DWQB_IP2] = std::fabs(A) > 0.001 ? (val[DWQB_IETA] + val[DWQB_IZETA]) / A : 0.0;
    val[DWQB_AOMEGA_Z] = Awz;
    val[DWQB_AOMEGA_Y] = Awy;
    val[DWQB_IOMEGA_S] = IwS;
    val[DWQB_IOMEGA] = Iw;
    val[DWQB_OMEGA_MIN] = wmin;
    val[DWQB_OMEGA_MAX] = wmax;
}

// Shifts each line result as a whole, so its own change of omega stays intact, and spreads known
// node values through the part in repeated sweeps. Both marker bits are cleared at the start,
// which lets the function run again on the same part; other bits are left alone.
int _Calc_Part_Warping(DWQB_Result_Node* part) {
    constexpr int32_t DONE = 0x100000, KNOWN = 0x2000;
    DWQB_State* st = DWQB_Get_State();
    for (DWQB_Node* n = st->nodeHead; n; n = n->next) {
        n->workInt &= ~KNOWN;
        n->work[4] = 0.0;
    }
    if (!part) return 0;
    const int count = part->shearCount;
    DWQB_Shear_Entry* e = part->entries;
    for (int i = 0; i < count; ++i) e[i].flags &= ~DONE;
    auto know = [](DWQB_Node* n, double w) {
        n->workInt |= KNOWN;
        n->work[4] = w;
    };
    auto known = [](const DWQB_Node* n) { return n && (n->workInt & KNOWN); };
    // Shifts the line's two ordinates so that the end at node n takes n's value.
    auto shift_to = [](DWQB_Line_Result* r, const DWQB_Node* n, bool atStart) {
        // Example: ordinates 5 and 9 with a start node value of 12 give d = 7 and become 12 and
        // 16.
        const double d = n->work[4] - (atStart ? r->omegaStart : r->omegaEnd);
        r->omegaStart += d;
        r->omegaEnd += d;
    };

    // The first usable entry supplies the reference value from its own ordinates and the search
    // stops there. A second seed would fix an unrelated level that later lines could not be
    // matched to.
    for (int i = 0; i < count; ++i) {
        DWQB_Line* l = e[i].line;
        if (!l || !l->result || (!l->startNode && !l->endNode)) continue;
        const DWQB_Line_Result* r = l->result;
        if ((e[i].flags & DWQB_SHEAR_BRANCH) && (e[i].flags & DWQB_SHEAR_FROM_END)) {
            if (l->startNode) know(l->startNode, r->omegaStart);
        } else if (e[i].flags & DWQB_SHEAR_BRANCH) {
            // If both ends carry the same node number, that node takes the start ordinate.
            const bool same = l->startNode && l->endNode && l->startNode->number == l->endNode->number;
            if (l->endNode) know(l->endNode, same ? r->omegaStart : r->omegaEnd);
        } else if (l->startNode) {
            know(l->startNode, r->omegaStart);
        } else {
            know(l->endNode, r->omegaEnd);
        }
        break;
    }

    int done = 0;
    // The entries may come in any order, so a line whose neighbours are not known yet waits for a
    // later sweep. The loop ends because an entry is marked at most once and a sweep without a new
    // mark is the last.
    for (bool marked = true; marked;) {
        marked = false;
        for (int i = 0; i < count; ++i) {
            if (e[i].flags & DONE) continue;
            DWQB_Line* l = e[i].line;
            if (!l || !l->result) continue;
            DWQB_Line_Result* r = l->result;
            // A branch entry is aligned to the node at one end but does not pass a value on to its
            // other end.
            if (e[i].flags & DWQB_SHEAR_BRANCH) {
                const bool atStart = (e[i].flags & DWQB_SHEAR_FROM_END) != 0;
                const DWQB_Node* n = atStart ? l->startNode : l->endNode;
                if (!known(n)) continue;
                shift_to(r, n, atStart);
            } else {
                const bool ks = known(l->startNode), ke = known(l->endNode);
                if (ks == ke) continue; // none known yet, or both: left as they are
                if (ks) {
                    shift_to(r, l->startNode, true);
                    // The far node must take the ordinate after the shift; reading it earlier
                    // would pass on the old level.
                    if (l->endNode) know(l->endNode, r->omegaEnd);
                } else {
                    shift_to(r, l->endNode, false);
                    if (l->startNode) know(l->startNode, r->omegaStart);
                }
            }
            e[i].flags |= DONE;
            ++done;
            marked = true;
        }
    }
    // Entries without a line or result, and lines whose two ends were both known when visited, are
    // not counted, so they lead to the message and a smaller return value.
    if (done == count) return count;
    std::printf("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", done, count);
    return done;
}

} // extern "C"
