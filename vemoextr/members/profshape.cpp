// Section values of rolled shapes in closed form; torsion of a solid rectangle by the
// Saint-Venant series over the odd terms.
#include "vemoextr/members/profshape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;

// Positions count from the centre of the bounding box, so the centroid summed from these
// rectangles is an offset from that centre.
struct Rect {
    double y, z, w, h; // centre, width along y, height along z
};

struct Point {
    double y, z;
};

// Junction term a·D⁴ of two walls s and t meeting: 0.145 rule of I and T, 0.076 rule of the
// corner shapes.
double junction(double s, double t, bool corner) {
    // Outside the corner rule the order of the arguments matters: s is the web and t the flange,
    // whose thickness divides. For s = 1 and t = 2, a = 0.0725 and D = 4.25 / 2 = 2.125, which
    // gives about 1.48.
    const double tmin = std::min(s, t), tmax = std::max(s, t);
    if (tmax <= 0) return 0;
    if (!corner) {
        if (t == 0) return 0;
        const double a = 0.145 * tmin / tmax, D = (s * s / 4 + t * t) / t;
        return a * D * D * D * D;
    }
    const double a = 0.076 * tmin / tmax, D = 2 * (s + t - std::sqrt(2 * s * t));
    return a * D * D * D * D;
}

double torsion(int32_t shape, const float* d) {
    // In the open shapes each wall adds length · thickness³ / 3, its length cut by 0.315
    // thicknesses per free end: 0.63 for a flange free on both sides, 0.315 for one that starts at
    // a corner.
    const double h = d[0], b = d[1], s = d[2], t = d[3];
    switch (shape) {
    case 1: return 2 * junction(s, t, false) + (2 * (b - 0.63 * t) * t * t * t + (h - 2 * t) * s * s * s) / 3;
    case 2: return junction(s, t, false) + ((h - t - 0.315 * s) * s * s * s + (b - 0.63 * t) * t * t * t) / 3;
    case 3: return 2 * junction(s, t, true) + (2 * (b - 0.315 * t) * t * t * t + (h - 2 * t) * s * s * s) / 3;
    case 5: return junction(s, t, true) + ((h - t - 0.315 * s) * s * s * s + (b - 0.315 * t) * t * t * t) / 3;
    case 6:
        return 2 * junction(s, t, true) + (2 * ((b + s) / 2 - 0.315 * t) * t * t * t + (h - 2 * t) * s * s * s) / 3;
    case 4: {
        // Bredt's formula for one closed cell, with the area taken between the wall centre lines
        // and s as the thickness of the upright walls. For h = b = 11 and s = t = 1, den = 20 and
        // cell = 100, so It = 1000.
        const double den = t * (h - t) + s * (b - s), cell = (h - t) * (b - s);
        return den != 0 ? 2 * s * t * cell * cell / den : 0;
    }
    case 7: {
        const double R = h / 2, r = h / 2 - s;
        return (R * R * R * R - r * r * r * r) * PI / 2;
    }
    case 13: {
        const double t1 = d[1], t2 = d[2], sw = d[3], b1 = d[4], b2 = d[5];
        return junction(sw, t1, false) + junction(sw, t2, false) +
               (sw * sw * sw * (h - t1 - t2) + (b1 - 0.63 * t1) * t1 * t1 * t1 + (b2 - 0.63 * t2) * t2 * t2 * t2) / 3;
    }
    default: return 0;
    }
}

// The rectangles and outline corners of the open shapes; false for another code.
bool compose(int32_t shape, const float* d, std::vector<Rect>& rects, std::vector<Point>& corners, double& b,
             double& h) {
    // This holds for the order h, b, s, t. Shape 13 carries t1 in d[1], so its case replaces b by
    // the wider flange. Corners are filled only for 5 and 6, the shapes whose axes may be rotated
    // later.
    h = d[0];
    b = d[1];
    const double s = d[2], t = d[3];
    switch (shape) {
    case 1:
        rects = {{0, (h - t) / 2, b, t}, {0, -(h - t) / 2, b, t}, {0, 0, s, h - 2 * t}};
        break;
    case 2:
        rects = {{0, -(h - t) / 2, b, t}, {0, t / 2, s, h - t}};
        break;
    case 3:
        rects = {{0, (h - t) / 2, b, t}, {0, -(h - t) / 2, b, t}, {(b - s) / 2, 0, s, h - 2 * t}};
        break;
    case 5:
        // The upright leg takes the full height and the flange only b - s, from -b/2 to b/2 - s,
        // so the square at the corner is counted once.
        rects = {{b / 2 - s / 2, 0, s, h}, {-s / 2, h / 2 - t / 2, b - s, t}};
        corners = {{b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}, {-b / 2, h / 2 - t}, {b / 2 - s, h / 2 - t},
                   {b / 2 - s, -h / 2}};
        break;
    case 6:
        // Here b is the overall width over both flanges. Each flange is (b + s) / 2 wide and runs
        // from the far face of the web to the outer edge, the lower one from -s/2 to b/2.
        rects = {{0, 0, s, h - 2 * t}, {(b - s) / 4, -h / 2 + t / 2, (b + s) / 2, t},
                 {-(b - s) / 4, h / 2 - t / 2, (b + s) / 2, t}};
        corners = {{b / 2, -h / 2}, {b / 2, -h / 2 + t}, {s / 2, -h / 2 + t}, {s / 2, h / 2},
                   {-b / 2, h / 2}, {-b / 2, h / 2 - t}, {-s / 2, h / 2 - t}, {-s / 2, -h / 2}};
        break;
    case 13: {
        const double t1 = d[1], t2 = d[2], sw = d[3], b1 = d[4], b2 = d[5];
        b = std::max(b1, b2);
        rects = {{0, h / 2 - t1 / 2, b1, t1}, {0, -h / 2 + t2 / 2, b2, t2}, {0, (t2 - t1) / 2, sw, h - t1 - t2}};
        break;
    }
    default: return false;
    }
    return true;
}

// A zero edge distance gives a modulus of 0 instead of a division by zero.
double ratio(double a, double b) {
    return b != 0 ? a / b : 0;
}

void open_shape_values(int32_t shape, const float* d, Rolled_Shape_Record* r) {
    std::vector<Rect> rects;
    std::vector<Point> corners;
    double b, h;
    // The result can be ignored because the caller sends only the open shapes here; 4 and 7 have
    // their own formulas and unknown codes are turned away earlier.
    compose(shape, d, rects, corners, b, h);
    r->b = b;
    r->h = h;
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
    for (const Rect& q : rects) {
        const double a = q.w * q.h;
        A += a;
        Sy += a * q.y;
        Sz += a * q.z;
        Iyy += q.w * q.h * q.h * q.h / 12 + a * q.z * q.z; // about the horizontal axis
        Izz += q.w * q.w * q.w * q.h / 12 + a * q.y * q.y;
        Iyz += a * q.y * q.z;
    }
    const double yc = A != 0 ? Sy / A : 0, zc = A != 0 ? Sz / A : 0;
    // The sums refer to the centre of the box; the parallel axis theorem moves them to the
    // centroid.
    const double Iy = Iyy - A * zc * zc, Iz = Izz - A * yc * yc, Pyz = Iyz - A * yc * zc;
    r->A = A;
    r->yc = yc;
    r->zc = zc;
    double I1 = Iy, I2 = Iz, alpha = 0;
    // Edge distances keep their sign, so zmin and ymin are negative and W1m and W2m come out
    // negative too.
    double zmax = h / 2 - zc, zmin = -h / 2 - zc, ymax = b / 2 - yc, ymin = -b / 2 - yc;
    if (shape == 13) {
        ymax = b / 2, ymin = -b / 2;
    }
    // Without a noticeable product of inertia the y and z axes already are the principal ones, and
    // the upright edge distances stay valid.
    if ((shape == 5 || shape == 6) && std::fabs(Pyz) > 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
        double twoAlpha = std::atan2(-2 * Pyz, Iy - Iz);
        const double mean = (Iy + Iz) / 2, dev = std::sqrt((Iy - Iz) * (Iy - Iz) / 4 + Pyz * Pyz);
        I1 = mean + dev;
        I2 = mean - dev;
        alpha = twoAlpha / 2;
        if (twoAlpha >= PI) alpha -= PI, std::swap(I1, I2);
        else if (twoAlpha <= -PI) alpha += PI, std::swap(I1, I2);
        // Keeps axis 1 within 45 degrees of y. An angle of 60 degrees becomes -30 with I1 and I2
        // exchanged, so I1 belongs to the axis nearer y and need not be the larger value.
        if (std::fabs(alpha) > PI / 4) {
            std::swap(I1, I2);
            alpha += alpha > 0 ? -PI / 2 : PI / 2;
        }
        const double ca = std::cos(alpha), sa = std::sin(alpha);
        zmax = ymax = -1e300;
        zmin = ymin = 1e300;
        // In turned axes the box no longer gives the edge distances, so each outline corner is
        // projected onto them; the extremes of a polygon lie at its corners.
        for (const Point& p : corners) {
            const double y = (p.y - yc) * ca + (p.z - zc) * sa, z = (p.z - zc) * ca - (p.y - yc) * sa;
            ymax = std::max(ymax, y), ymin = std::min(ymin, y), zmax = std::max(zmax, z), zmin = std::min(zmin, z);
        }
    }
    r->alpha = alpha;
    r->I1 = I1;
    r->I2 = I2;
    r->W1p = ratio(I1, zmax);
    r->W1m = ratio(I1, zmin);
    r->W2p = ratio(I2, ymax);
    r->W2m = ratio(I2, ymin);
}

} // namespace

extern "C" {

int Rolled_Shape_Section_Values(int32_t shape, const float* d, int32_t options, Rolled_Shape_Record* out) {
    if (!out) return 0;
    // Cleared before the checks, so a refused call leaves zeros rather than the values of an
    // earlier shape.
    std::memset(out, 0, sizeof *out);
    const bool known = shape == 1 || shape == 2 || shape == 3 || shape == 4 || shape == 5 || shape == 6 ||
                       shape == 7 || shape == 13;
    if (!d || !known) return 0;
    // The two option bits work independently: torsion alone leaves area and moduli at 0, and with
    // neither bit a known shape still returns 1 with a zero record.
    if (options & ROLLED_VALUES) {
        out->flags = ROLLED_VALUES;
        if (shape == 4) {
            const double h = d[0], b = d[1], s = d[2], t = d[3];
            const double bi = b - 2 * s, hi = h - 2 * t;
            out->b = b, out->h = h;
            out->A = b * h - bi * hi;
            out->I1 = (h * h * b * h - hi * hi * bi * hi) / 12;
            out->I2 = (b * b * b * h - bi * bi * bi * hi) / 12;
            out->W1p = ratio(out->I1, h / 2), out->W1m = -out->W1p;
            out->W2p = ratio(out->I2, b / 2), out->W2m = -out->W2p;
        } else if (shape == 7) {
            // The wall thickness comes from d[2] and d[1] is not read; a wall of D / 2 makes r = 0
            // and so a solid bar.
            const double D = d[0], R = D / 2, r = D / 2 - d[2];
            out->b = out->h = D;
            out->A = PI * (R * R - r * r);
            out->I1 = out->I2 = out->A * (R * R + r * r) / 4;
            out->W1p = out->W2p = ratio(2 * out->I1, D);
            out->W1m = out->W2m = -out->W1p;
        } else {
            open_shape_values(shape, d, out);
        }
    }
    if (options & ROLLED_TORSION) {
        out->flags |= ROLLED_TORSION;
        out->It = torsion(shape, d);
    }
    return 1;
}

int Profile_To_Section_Type(int32_t shape, float* params, const float* values, char* typeText) {
    if (!params || !values) return 0;
    static const char* const q8[] = {"Q31", "Q23", "Q24"};
    if (shape >= 8 && shape <= 10) {
        // The caller's array needs room for eight parameters here, six for shape 13 and four
        // otherwise.
        for (int i = 0; i < 8; ++i) params[i] = values[i];
        if (typeText) std::strcpy(typeText, q8[shape - 8]);
        return 8;
    }
    if (shape == 13) {
        for (int i = 0; i < 6; ++i) params[i] = values[i];
        if (typeText) std::strcpy(typeText, "Q22");
        return 6;
    }
    params[0] = values[0];
    // For a Z the table value is one flange and the parameter the overall width: 60 with a web of
    // 5 gives 2 · 60 - 5 = 115, and (115 + 5) / 2 leads back to 60.
    params[1] = shape == 6 ? 2 * values[1] - values[2] : values[1];
    params[2] = values[2];
    params[3] = values[3];
    const char* text = nullptr;
    switch (shape) {
    case 1: case 14: text = "I-Querschnitt  "; break;
    case 2: text = "T-Querschnitt  "; break;
    case 3: text = "U-Querschnitt  "; break;
    case 4: text = "M-Querschnitt  "; break;
    case 5: text = "L-Querschnitt  "; break;
    case 6: text = "Z-Querschnitt  "; break;
    case 7: text = "R-Querschnitt  "; break;
    // An unlisted shape still gets its four parameters and the count 4, but typeText keeps its
    // previous content.
    default: break;
    }
    if (text && typeText) std::strcpy(typeText, text);
    return 4;
}

double Rectangle_Torsion(double a, double b, double* It) {
    if (It) *It = 0.0;
    // Written as negated comparisons so that NaN sides are refused as well.
    if (!(a > 0.0) || !(b > 0.0)) return 0.0;
    const double L = std::max(a, b), t = std::min(a, b);
    const double c = PI * L / (2.0 * t);
    double s1 = 0.0, s2 = 0.0;
    for (int n = 1; n <= 29; n += 2) {
        const double n2 = double(n) * n;
        const double term1 = std::tanh(n * c) / (n2 * n2 * n);
        const double term2 = 1.0 / (n2 * std::cosh(n * c)); // cosh overflows to inf: term 0
        s1 += term1;
        s2 += term2;
        // The first series falls with n⁵, so the loop ends at n = 11, where 1 / 161051 drops below
        // the limit; the bound of 29 is not reached.
        if (term1 < 1e-5 && term2 < 1e-5) break;
    }
    const double it = (1.0 - (192.0 / std::pow(PI, 5)) * (t / L) * s1) * L * t * t * t / 3.0;
    if (It) *It = it;
    // The divisor gives the stress at the middle of the long side, where it is largest. A 1 x 1
    // square has It ≈ 0.1406 and a modulus of about 0.208.
    return (it / t) / (1.0 - (8.0 / (PI * PI)) * s2);
}

} // extern "C"
