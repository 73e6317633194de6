// Profile tables from the dimension tables, section values in closed form.
#include "vemoextr/members/proftab.h"

#include "vemoextr/members/profshape.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

namespace {

constexpr double PI = 3.14159265358979323846;

// A signed area element: a rectangle, or a quarter disc of radius r about (cy, cz) lying in the
// quadrant (qy, qz). A fillet is its square minus the quarter disc; a rounded corner the reverse.
struct Element {
    bool disc;
    double y0, y1, z0, z1; // rectangle
    double cy, cz, r, qy, qz;
    double sign;
    bool tri = false;
    double ty[3] = {}, tz[3] = {}; // triangle corners (the taper of a sloped flange or web)
};

struct Shape {
    std::vector<Element> parts;
    void rect(double y0, double y1, double z0, double z1, double sign = 1) {
        parts.push_back({false, std::min(y0, y1), std::max(y0, y1), std::min(z0, z1), std::max(z0, z1), 0, 0, 0, 0, 0,
                         sign});
    }
    void disc(double cy, double cz, double r, double qy, double qz, double sign) {
        parts.push_back({true, 0, 0, 0, 0, cy, cz, r, qy, qz, sign});
    }
    void triangle(double y0, double z0, double y1, double z1, double y2, double z2, double sign = 1) {
        Element e{false, 0, 0, 0, 0, 0, 0, 0, 0, 0, sign};
        e.tri = true;
        e.ty[0] = y0, e.ty[1] = y1, e.ty[2] = y2, e.tz[0] = z0, e.tz[1] = z1, e.tz[2] = z2;
        parts.push_back(e);
    }
    // The quadrilateral (y0, z0) (y1, z0) (y1, z1e) (y0, z0e): a flange of a thickness that
    // varies linearly from z0 - z0e at y0 to z0 - z1e at y1, as two triangles.
    void trapezoid(double y0, double y1, double z0, double z0e, double z1e) {
        triangle(y0, z0, y1, z0, y1, z1e);
        triangle(y0, z0, y1, z1e, y0, z0e);
    }
    // Fillet of radius r in the corner (y, z) between walls, filling towards (dy, dz).
    void fillet(double y, double z, double dy, double dz, double r, double sign = 1) {
        if (r <= 0) return;
        rect(y, y + dy * r, z, z + dz * r, sign);
        disc(y + dy * r, z + dz * r, r, -dy, -dz, -sign);
    }
};

struct Moments {
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0; // ∫dA, ∫y, ∫z, ∫y², ∫z², ∫yz
};

Moments moments(const Shape& s) {
    Moments m;
    for (const Element& e : s.parts) {
        double A, Sy, Sz, Iyy, Izz, Iyz;
        if (e.tri) {
            const double* y = e.ty;
            const double* z = e.tz;
            A = std::fabs((y[1] - y[0]) * (z[2] - z[0]) - (y[2] - y[0]) * (z[1] - z[0])) / 2;
            Sy = A * (y[0] + y[1] + y[2]) / 3;
            Sz = A * (z[0] + z[1] + z[2]) / 3;
            Iyy = A / 6 * (y[0] * y[0] + y[1] * y[1] + y[2] * y[2] + y[0] * y[1] + y[1] * y[2] + y[2] * y[0]);
            Izz = A / 6 * (z[0] * z[0] + z[1] * z[1] + z[2] * z[2] + z[0] * z[1] + z[1] * z[2] + z[2] * z[0]);
            Iyz = A / 12 *
                  (2 * (y[0] * z[0] + y[1] * z[1] + y[2] * z[2]) + y[0] * z[1] + y[1] * z[0] + y[0] * z[2] +
                   y[2] * z[0] + y[1] * z[2] + y[2] * z[1]);
        } else if (!e.disc) {
            const double w = e.y1 - e.y0, h = e.z1 - e.z0;
            A = w * h;
            Sy = A * (e.y0 + e.y1) / 2;
            Sz = A * (e.z0 + e.z1) / 2;
            Iyy = h * (e.y1 * e.y1 * e.y1 - e.y0 * e.y0 * e.y0) / 3;
            Izz = w * (e.z1 * e.z1 * e.z1 - e.z0 * e.z0 * e.z0) / 3;
            Iyz = (e.y1 * e.y1 - e.y0 * e.y0) * (e.z1 * e.z1 - e.z0 * e.z0) / 4;
        } else {
            // Quarter disc about its centre: ∫y = qy r³/3, ∫y² = π r⁴/16, ∫yz = qy qz r⁴/8.
            const double r = e.r, a = PI * r * r / 4, fy = e.qy * r * r * r / 3, fz = e.qz * r * r * r / 3;
            const double ii = PI * r * r * r * r / 16, iyz = e.qy * e.qz * r * r * r * r / 8;
            A = a;
            Sy = e.cy * a + fy;
            Sz = e.cz * a + fz;
            Iyy = e.cy * e.cy * a + 2 * e.cy * fy + ii;
            Izz = e.cz * e.cz * a + 2 * e.cz * fz + ii;
            Iyz = e.cy * e.cz * a + e.cy * fz + e.cz * fy + iyz;
        }
        m.A += e.sign * A;
        m.Sy += e.sign * Sy;
        m.Sz += e.sign * Sz;
        m.Iyy += e.sign * Iyy;
        m.Izz += e.sign * Izz;
        m.Iyz += e.sign * Iyz;
    }
    return m;
}

// Strips of an element across the coordinate u (u = z for along = false, else y): (u0, u1, width).
struct Strip {
    double u0, u1, w, sign;
};

void strips(const Shape& s, bool alongY, std::vector<Strip>& out) {
    constexpr int N = 400;
    for (const Element& e : s.parts) {
        if (e.tri) {
            // Slices across u: the width of the triangle at the slice's middle.
            const double* u = alongY ? e.ty : e.tz;
            const double* w = alongY ? e.tz : e.ty;
            const double lo = std::min({u[0], u[1], u[2]}), hi = std::max({u[0], u[1], u[2]});
            for (int k = 0; k < N && hi > lo; ++k) {
                const double a = lo + (hi - lo) * k / N, b = lo + (hi - lo) * (k + 1) / N, m = (a + b) / 2;
                double wmin = 1e30, wmax = -1e30;
                for (int i = 0; i < 3; ++i) {
                    const int j = (i + 1) % 3;
                    if ((u[i] - m) * (u[j] - m) > 0 || u[i] == u[j]) continue;
                    const double x = w[i] + (w[j] - w[i]) * (m - u[i]) / (u[j] - u[i]);
                    wmin = std::min(wmin, x), wmax = std::max(wmax, x);
                }
                if (wmax > wmin) out.push_back({a, b, wmax - wmin, e.sign});
            }
            continue;
        }
        if (!e.disc) {
            if (alongY)
                out.push_back({e.y0, e.y1, e.z1 - e.z0, e.sign});
            else
                out.push_back({e.z0, e.z1, e.y1 - e.y0, e.sign});
            continue;
        }
        const double c = alongY ? e.cy : e.cz, q = alongY ? e.qy : e.qz;
        for (int k = 0; k < N; ++k) {
            const double a = e.r * k / N, b = e.r * (k + 1) / N, m = (a + b) / 2;
            const double w = std::sqrt(std::max(0.0, e.r * e.r - m * m));
            const double u0 = c + q * a, u1 = c + q * b;
            out.push_back({std::min(u0, u1), std::max(u0, u1), w, e.sign});
        }
    }
}

// Plastic modulus about the axis across u that halves the area.
double plastic_modulus(const Shape& s, bool alongY) {
    std::vector<Strip> st;
    strips(s, alongY, st);
    double lo = 1e30, hi = -1e30, A = 0;
    for (const Strip& x : st) {
        lo = std::min(lo, x.u0);
        hi = std::max(hi, x.u1);
        A += x.sign * x.w * (x.u1 - x.u0);
    }
    auto below = [&](double c) {
        double a = 0;
        for (const Strip& x : st) a += x.sign * x.w * (std::clamp(c, x.u0, x.u1) - x.u0);
        return a;
    };
    for (int i = 0; i < 200; ++i) {
        const double c = (lo + hi) / 2;
        (below(c) < A / 2 ? lo : hi) = c;
    }
    const double c = (lo + hi) / 2;
    auto G = [c](double u) { return (u - c) * std::fabs(u - c) / 2; };
    double W = 0;
    for (const Strip& x : st) W += x.sign * x.w * (G(x.u1) - G(x.u0));
    return W;
}

struct Corner {
    double y, z;
};

// Fills the values from the shape, its outline corners (for the extreme fibres) and the
// reference corner (ymin, zmin) from which the centroid distances are measured.
void fill_values(const Shape& s, const std::vector<Corner>& outline, bool principal, Profile_Values* out) {
    float* v = out->v;
    const Moments m = moments(s);
    const double A = m.A, yc = m.Sy / A, zc = m.Sz / A;
    const double Iy = m.Izz - A * zc * zc; // about the horizontal axis
    const double Iz = m.Iyy - A * yc * yc;
    const double Iyz = m.Iyz - A * yc * zc;
    double ymin = 1e30, ymax = -1e30, zmin = 1e30, zmax = -1e30;
    for (const Corner& c : outline) {
        ymin = std::min(ymin, c.y), ymax = std::max(ymax, c.y);
        zmin = std::min(zmin, c.z), zmax = std::max(zmax, c.z);
    }
    v[4] = float(A);
    v[5] = float(A * 0.785); // kg/m at 7850 kg/m³
    v[6] = float(zmax - zc);
    v[7] = float(ymax - yc);
    v[9] = float(Iy);
    v[10] = float(Iz);
    v[11] = float(Iy / std::max(zmax - zc, zc - zmin));
    v[12] = float(Iz / std::max(ymax - yc, yc - ymin));
    v[16] = float(std::sqrt(Iy / A));
    v[21] = float(std::sqrt(Iz / A));
    v[17] = float(plastic_modulus(s, false));
    v[22] = float(plastic_modulus(s, true));
    double alpha = 0, I1 = Iy, I2 = Iz;
    if (principal && std::fabs(Iyz) > 1e-9 * (Iy + Iz)) {
        const double mean = (Iy + Iz) / 2, d = std::sqrt((Iy - Iz) * (Iy - Iz) / 4 + Iyz * Iyz);
        alpha = 0.5 * std::atan2(-2 * Iyz, Iy - Iz);
        I1 = mean + d;
        I2 = mean - d;
        if (std::fabs(alpha) > PI / 4 + 1e-12) std::swap(I1, I2), alpha -= alpha > 0 ? PI / 2 : -PI / 2;
    }
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    double e1p = 0, e1m = 0, e2p = 0, e2m = 0;
    for (const Corner& c : outline) {
        const double y = (c.y - yc) * ca + (c.z - zc) * sa, z = (c.z - zc) * ca - (c.y - yc) * sa;
        e1p = std::max(e1p, z), e1m = std::min(e1m, z), e2p = std::max(e2p, y), e2m = std::min(e2m, y);
    }
    v[8] = float(std::tan(alpha));
    v[13] = float(I1);
    v[14] = float(I1 / e1p);
    v[15] = float(I1 / e1m);
    v[18] = float(I2);
    v[19] = float(I2 / e2p);
    v[20] = float(I2 / e2m);
}

// Warping constant of a channel (web at y = 0, symmetric about z = 0) as the thin-walled line
// model along the walls' mid-lines: each flange from the web's mid-line to its toe, its thickness
// t + slope (at - y_back) varying along it and its mid-line following the slope, the web between
// the flanges' mid-lines. Along every straight wall the sectorial coordinate is linear and the
// thickness too, so Simpson's rule integrates each wall exactly. The shear centre lies on z = 0;
// about the pole (0, 0) the sectorial coordinate of a pole at (y_M, 0) differs by -y_M z, and
// the least square integral over y_M gives Iw = int f^2 - (int f g)^2 / int g^2 with f, g the
// sectorial coordinate and z less their means.
double channel_warping(double h, double b, double s, double t, double slope, double at) {
    const auto thickness = [&](double y) { return t + slope * (at - s / 2 - y); }; // y from the web's mid-line
    const auto mid = [&](double y) { return h / 2 - thickness(y) / 2; };
    const double bm = b - s / 2;
    const struct {
        double y0, z0, y1, z1, t0, t1;
    } walls[3] = {{bm, -mid(bm), 0, -mid(0), thickness(bm), thickness(0)},
                  {0, -mid(0), 0, mid(0), s, s},
                  {0, mid(0), bm, mid(bm), thickness(0), thickness(bm)}};
    double A = 0, W = 0, Z = 0, WW = 0, WZ = 0, ZZ = 0, w0 = 0;
    for (const auto& l : walls) {
        const double L = std::hypot(l.y1 - l.y0, l.z1 - l.z0), w1 = w0 + l.y0 * l.z1 - l.z0 * l.y1;
        for (int k = 0; k <= 2; ++k) {
            const double u = k / 2.0, c = (k == 1 ? 4.0 : 1.0) / 6 * L * (l.t0 + (l.t1 - l.t0) * u);
            const double w = w0 + (w1 - w0) * u, z = l.z0 + (l.z1 - l.z0) * u;
            A += c, W += c * w, Z += c * z, WW += c * w * w, WZ += c * w * z, ZZ += c * z * z;
        }
        w0 = w1;
    }
    const double ff = WW - W * W / A, fg = WZ - W * Z / A, gg = ZZ - Z * Z / A;
    return gg > 0 ? ff - fg * fg / gg : ff;
}

// slope: the inner faces of sloped flanges (channels, tees) and of the tee's stem rise by this
// fraction of the width across them; t is a channel's flange thickness at b / 2 from the back of
// its web (the 8 % slope of DIN 1026-1; the 5 % slope in the middle of the flange) and a tee's a
// quarter of its width from the toe, s a tee's stem thickness at half its height.
bool values_of(char shape, double h, double b, double s, double t, double r, double r2, double slope,
               Profile_Values* out) {
    std::memset(out, 0, sizeof *out);
    float* v = out->v;
    Shape sh;
    std::vector<Corner> outline;
    bool principal = false;
    double It = 0, Iw = 0;
    switch (shape) {
    case 'D': { // I and H sections, parallel flanges, root radius r
        if (h <= 2 * t || b <= s || s <= 0 || t <= 0) return false;
        sh.rect(-b / 2, b / 2, h / 2 - t, h / 2);
        sh.rect(-b / 2, b / 2, -h / 2, -h / 2 + t);
        sh.rect(-s / 2, s / 2, -h / 2 + t, h / 2 - t);
        for (double dy : {-1.0, 1.0})
            for (double dz : {-1.0, 1.0}) sh.fillet(dy * s / 2, dz * (h / 2 - t), dy, -dz, r);
        outline = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
        // The rolled-section tables' form: the flanges and the web between them as thin strips
        // and the two T-junctions with their fillets, each alpha D^4 over the circle D inscribed
        // at the junction.
        const double a = (0.145 + 0.1 * r / t) * s / t;
        const double D = ((t + r) * (t + r) + s * (r + s / 4)) / (2 * r + t);
        It = 2.0 / 3 * b * t * t * t * (1 - 0.63 * t / b) + (h - 2 * t) * s * s * s / 3 + 2 * a * D * D * D * D;
        // The flanges warp about the web, t b^3 (h - t)^2 / 24.
        Iw = t * b * b * b * (h - t) * (h - t) / 24;
        break;
    }
    case 'U': { // channels, web on the left, root radius r; t at b / 2 from the back of the web,
        // for the flatter slopes (5 %) in the middle of the flange, as the series' published
        // section values give it
        const double at = slope < 0.06 ? (b + s) / 2 : b / 2;
        const double yw = -b / 2 + s, tw = t + slope * (at - s), tt = t - slope * (b - at);
        if (h <= 2 * tw || b <= s || s <= 0 || t <= 0 || tt <= 0) return false;
        sh.rect(-b / 2, yw, -h / 2, h / 2);
        sh.trapezoid(yw, b / 2, h / 2, h / 2 - tw, h / 2 - tt);
        sh.trapezoid(yw, b / 2, -h / 2, -h / 2 + tw, -h / 2 + tt);
        sh.fillet(yw, h / 2 - tw, 1, -1, r);
        sh.fillet(yw, -h / 2 + tw, 1, 1, r);
        sh.fillet(b / 2, h / 2 - tt, -1, 1, r2, -1); // rounded toes
        sh.fillet(b / 2, -h / 2 + tt, -1, -1, r2, -1);
        outline = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
        // The flanges as strips of their thickness t with both ends free and the web between
        // the flanges' faces, joined at two L-junctions with the root fillet (Roark: alpha D^4,
        // D the circle inscribed at the junction), the junction as thick as the flange at the
        // web.
        const double aj = s / tw * (0.07 + 0.076 * r / tw);
        const double Dj = 2 * (s + tw + 3 * r - std::sqrt(2 * (2 * r + tw) * (2 * r + s)));
        It = 2 * b * t * t * t * (1.0 / 3 - 0.21 * t / b * (1 - std::pow(t / b, 4) / 12)) + (h - 2 * tw) * s * s * s / 3 +
             2 * aj * Dj * Dj * Dj * Dj;
        Iw = channel_warping(h, b, s, t, slope, at);
        break;
    }
    case 'T': { // tees: flange b at the top, stem to its tip at z = 0. The flange's inner faces
        // and both faces of the stem are sloped; t is the flange's thickness a quarter of the
        // width from its toe (b / 4 from the stem's axis), s the stem's at half the height, as
        // the tables of the round-rooted tees measure them. Root radius r, toe radius r2, the
        // stem's tip rounded with r2 / 2.
        // The root corner (y0, h - tf0) where the flange's underside h - t - slope (b/4 - y) meets
        // the stem's face y = s/2 + slope (z - h/2).
        const double y0 = (s / 2 + slope * (h / 2 - t) - slope * slope * b / 4) / (1 - slope * slope);
        const double tf0 = t + slope * (b / 4 - y0), tf1 = tf0 - slope * (b / 2 - y0); // at the stem, at the toe
        const double s0 = 2 * y0, s1 = s - slope * h;                                   // at the root, at the tip
        if (h <= t || b <= s || s <= 0 || t <= 0 || tf1 <= 0 || s1 <= 0) return false;
        sh.rect(-s0 / 2, s0 / 2, h - tf0, h); // the flange over the stem
        for (double side : {-1.0, 1.0}) {
            // The outstand from the stem's face to the toe, and the stem's half, tapered.
            sh.trapezoid(side * s0 / 2, side * b / 2, h, h - tf0, h - tf1);
            sh.triangle(0, h - tf0, side * s0 / 2, h - tf0, side * s1 / 2, 0);
            sh.triangle(0, h - tf0, side * s1 / 2, 0, 0, 0);
            sh.fillet(side * s0 / 2, h - tf0, side, -1, r);
            sh.fillet(side * b / 2, h - tf1, -side, 1, r2, -1);
            sh.fillet(side * s1 / 2, 0, -side, 1, r2 / 2, -1);
        }
        outline = {{-b / 2, 0}, {b / 2, 0}, {b / 2, h}, {-b / 2, h}};
        It = (b * t * t * t + (h - t / 2) * s * s * s) / 3;
        break;
    }
    case 'L': { // angles: leg s along the height, leg t along the width, corner at the origin
        if (s <= 0 || t <= 0 || h <= t || b <= s) return false;
        sh.rect(0, s, 0, h);
        sh.rect(s, b, 0, t);
        sh.fillet(s, t, 1, 1, r);
        sh.fillet(b, t, -1, -1, r2, -1); // rounded toes
        sh.fillet(s, h, -1, -1, r2, -1);
        outline = {{0, 0}, {b, 0}, {b, t}, {s, t}, {s, h}, {0, h}};
        principal = true;
        It = ((h - t / 2) * s * s * s + (b - s / 2) * t * t * t) / 3;
        break;
    }
    case 'Z': { // b is the flange width; the overall width 2b - s
        const double B = 2 * b - s;
        if (h <= 2 * t || b <= s || s <= 0 || t <= 0) return false;
        sh.rect(-s / 2, s / 2, -h / 2 + t, h / 2 - t);
        sh.rect(-B / 2, s / 2, h / 2 - t, h / 2);
        sh.rect(-s / 2, B / 2, -h / 2, -h / 2 + t);
        sh.fillet(-s / 2, h / 2 - t, -1, -1, r);
        sh.fillet(s / 2, -h / 2 + t, 1, 1, r);
        outline = {{B / 2, -h / 2}, {B / 2, -h / 2 + t}, {s / 2, -h / 2 + t}, {s / 2, h / 2},
                   {-B / 2, h / 2}, {-B / 2, h / 2 - t}, {-s / 2, h / 2 - t}, {-s / 2, -h / 2}};
        principal = true;
        It = (2 * (b - 0.63 * t) * t * t * t + (h - 2 * t) * s * s * s) / 3;
        break;
    }
    case 'R': { // hollow rectangle, wall t = s, outer corner radius r, inner r2
        if (s <= 0 || 2 * s >= b || 2 * s >= h || r < r2) return false;
        const double hi = h / 2 - s, bi = b / 2 - s;
        sh.rect(-b / 2, b / 2, -h / 2, h / 2);
        sh.rect(-bi, bi, -hi, hi, -1);
        for (double dy : {-1.0, 1.0})
            for (double dz : {-1.0, 1.0}) {
                sh.fillet(dy * b / 2, dz * h / 2, -dy, -dz, r, -1);
                sh.fillet(dy * bi, dz * hi, -dy, -dz, r2, 1);
            }
        outline = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
        // Bredt's cell along the mid-line with the rounded corners.
        const double Rc = (r + r2) / 2;
        const double hp = 2 * ((b - s) + (h - s)) - 2 * Rc * (4 - PI);
        const double Ap = (b - s) * (h - s) - Rc * Rc * (4 - PI);
        It = s * s * s * hp / 3 + 2 * (2 * Ap * s / hp) * Ap;
        break;
    }
    case 'K': { // circular hollow, diameter h, wall s
        if (s <= 0 || 2 * s > h) return false;
        const double R = h / 2, ri = R - s;
        v[4] = float(PI * (R * R - ri * ri));
        v[5] = float(v[4] * 0.785);
        v[6] = v[7] = float(R);
        const double I = PI * (R * R * R * R - ri * ri * ri * ri) / 4;
        v[9] = v[10] = v[13] = v[18] = float(I);
        v[11] = v[12] = v[14] = v[19] = float(I / R);
        v[15] = v[20] = float(-I / R);
        v[16] = v[21] = float(std::sqrt(I / v[4]));
        v[17] = v[22] = float((h * h * h - (h - 2 * s) * (h - 2 * s) * (h - 2 * s)) / 6);
        v[23] = float(2 * I);
        v[0] = float(h), v[1] = float(h), v[2] = float(s);
        return true;
    }
    case 'F': { // flat bar: width h (value 0), thickness b (value 1)
        if (h <= 0 || b <= 0) return false;
        sh.rect(-b / 2, b / 2, -h / 2, h / 2);
        outline = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
        Rectangle_Torsion(h, b, &It);
        break;
    }
    case 'O': { // round bar of diameter h
        if (h <= 0) return false;
        const double R = h / 2;
        v[4] = float(PI * R * R);
        v[5] = float(v[4] * 0.785);
        v[6] = v[7] = float(R);
        const double I = PI * R * R * R * R / 4;
        v[9] = v[10] = v[13] = v[18] = float(I);
        v[11] = v[12] = v[14] = v[19] = float(I / R);
        v[15] = v[20] = float(-I / R);
        v[16] = v[21] = float(R / 2);
        v[17] = v[22] = float(h * h * h / 6);
        v[23] = float(2 * I);
        v[0] = float(h), v[1] = float(h);
        return true;
    }
    default:
        return false;
    }
    fill_values(sh, outline, principal, out);
    v[0] = float(h), v[1] = float(b), v[2] = float(s), v[3] = float(t);
    v[23] = float(It);
    v[24] = float(Iw);
    v[25] = float(r);
    v[26] = float(r2);
    return true;
}

std::string number(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", x);
    return buf;
}

void add(std::vector<Profile_Row>& rows, std::string prefix, std::string designation, char shape, int series,
         double h, double b, double s, double t, double r, double r2, double slope = 0) {
    Profile_Row row;
    row.name = prefix + designation;
    for (char& c : row.name) c = char(std::toupper(static_cast<unsigned char>(c)));
    row.altName = prefix + " " + designation;
    row.shape = shape;
    row.series = series;
    row.slope = slope;
    if (!values_of(shape, h / 10, b / 10, s / 10, t / 10, r / 10, r2 / 10, slope, &row.values)) return;
    rows.push_back(row);
}

struct Dims {
    double h, b, s, t, r;
};

// The series by their published dimension tables, all in mm. I and H sections (EN 10365 and
// the producers' tables of the IPE A and IPE O series): designation, h, b, t_w, t_f, r.
struct Named_Dims {
    const char* size;
    double h, b, s, t, r;
};
const Named_Dims IPE[] = {{"80", 80, 46, 3.8, 5.2, 5},       {"100", 100, 55, 4.1, 5.7, 7},
                          {"120", 120, 64, 4.4, 6.3, 7},     {"140", 140, 73, 4.7, 6.9, 7},
                          {"160", 160, 82, 5.0, 7.4, 9},     {"180", 180, 91, 5.3, 8.0, 9},
                          {"200", 200, 100, 5.6, 8.5, 12},   {"220", 220, 110, 5.9, 9.2, 12},
                          {"240", 240, 120, 6.2, 9.8, 15},   {"270", 270, 135, 6.6, 10.2, 15},
                          {"300", 300, 150, 7.1, 10.7, 15},  {"330", 330, 160, 7.5, 11.5, 18},
                          {"360", 360, 170, 8.0, 12.7, 18},  {"400", 400, 180, 8.6, 13.5, 21},
                          {"450", 450, 190, 9.4, 14.6, 21},  {"500", 500, 200, 10.2, 16.0, 21},
                          {"550", 550, 210, 11.1, 17.2, 24}, {"600", 600, 220, 12.0, 19.0, 24}};
const Named_Dims IPE_A[] = {{"80", 78, 46, 3.3, 4.2, 5},        {"100", 98, 55, 3.6, 4.7, 7},
                            {"120", 117.6, 64, 3.8, 5.1, 7},    {"140", 137.4, 73, 3.8, 5.6, 7},
                            {"160", 157, 82, 4.0, 5.9, 9},      {"180", 177, 91, 4.3, 6.5, 9},
                            {"200", 197, 100, 4.5, 7.0, 12},    {"220", 217, 110, 5.0, 7.7, 12},
                            {"240", 237, 120, 5.2, 8.3, 15},    {"270", 267, 135, 5.5, 8.7, 15},
                            {"300", 297, 150, 6.1, 9.2, 15},    {"330", 327, 160, 6.5, 10.0, 18},
                            {"360", 357.6, 170, 6.6, 11.5, 18}, {"400", 397, 180, 7.0, 12.0, 21},
                            {"450", 447, 190, 7.6, 13.1, 21},   {"500", 497, 200, 8.4, 14.5, 21},
                            {"550", 547, 210, 9.0, 15.7, 24},   {"600", 597, 220, 9.8, 17.5, 24}};
const Named_Dims IPE_O[] = {{"180", 182, 92, 6.0, 9.0, 9},     {"200", 202, 102, 6.2, 9.5, 12},
                            {"220", 222, 112, 6.6, 10.2, 12},  {"240", 242, 122, 7.0, 10.8, 15},
                            {"270", 274, 136, 7.5, 12.2, 15},  {"300", 304, 152, 8.0, 12.7, 15},
                            {"330", 334, 162, 8.5, 13.5, 18},  {"360", 364, 172, 9.2, 14.7, 18},
                            {"400", 404, 182, 9.7, 15.5, 21},  {"450", 456, 192, 11.0, 17.6, 21},
                            {"500", 506, 202, 12.0, 19.0, 21}, {"550", 556, 212, 12.7, 20.2, 24},
                            {"600", 610, 224, 15.0, 24.0, 24}};
const Named_Dims HEA[] = {
    {"100", 96, 100, 5, 8, 12},        {"120", 114, 120, 5, 8, 12},       {"140", 133, 140, 5.5, 8.5, 12},
    {"160", 152, 160, 6, 9, 15},       {"180", 171, 180, 6, 9.5, 15},     {"200", 190, 200, 6.5, 10, 18},
    {"220", 210, 220, 7, 11, 18},      {"240", 230, 240, 7.5, 12, 21},    {"260", 250, 260, 7.5, 12.5, 24},
    {"280", 270, 280, 8, 13, 24},      {"300", 290, 300, 8.5, 14, 27},    {"320", 310, 300, 9, 15.5, 27},
    {"340", 330, 300, 9.5, 16.5, 27},  {"360", 350, 300, 10, 17.5, 27},   {"400", 390, 300, 11, 19, 27},
    {"450", 440, 300, 11.5, 21, 27},   {"500", 490, 300, 12, 23, 27},     {"550", 540, 300, 12.5, 24, 27},
    {"600", 590, 300, 13, 25, 27},     {"650", 640, 300, 13.5, 26, 27},   {"700", 690, 300, 14.5, 27, 27},
    {"800", 790, 300, 15, 28, 30},     {"900", 890, 300, 16, 30, 30},     {"1000", 990, 300, 16.5, 31, 30}};
const Named_Dims HEB[] = {
    {"100", 100, 100, 6, 10, 12},      {"120", 120, 120, 6.5, 11, 12},    {"140", 140, 140, 7, 12, 12},
    {"160", 160, 160, 8, 13, 15},      {"180", 180, 180, 8.5, 14, 15},    {"200", 200, 200, 9, 15, 18},
    {"220", 220, 220, 9.5, 16, 18},    {"240", 240, 240, 10, 17, 21},     {"260", 260, 260, 10, 17.5, 24},
    {"280", 280, 280, 10.5, 18, 24},   {"300", 300, 300, 11, 19, 27},     {"320", 320, 300, 11.5, 20.5, 27},
    {"340", 340, 300, 12, 21.5, 27},   {"360", 360, 300, 12.5, 22.5, 27}, {"400", 400, 300, 13.5, 24, 27},
    {"450", 450, 300, 14, 26, 27},     {"500", 500, 300, 14.5, 28, 27},   {"550", 550, 300, 15, 29, 27},
    {"600", 600, 300, 15.5, 30, 27},   {"650", 650, 300, 16, 31, 27},     {"700", 700, 300, 17, 32, 27},
    {"800", 800, 300, 17.5, 33, 30},   {"900", 900, 300, 18.5, 35, 30},   {"1000", 1000, 300, 19, 36, 30}};
const Named_Dims HEM[] = {
    {"100", 120, 106, 12, 20, 12},     {"120", 140, 126, 12.5, 21, 12},   {"140", 160, 146, 13, 22, 12},
    {"160", 180, 166, 14, 23, 15},     {"180", 200, 186, 14.5, 24, 15},   {"200", 220, 206, 15, 25, 18},
    {"220", 240, 226, 15.5, 26, 18},   {"240", 270, 248, 18, 32, 21},     {"260", 290, 268, 18, 32.5, 24},
    {"280", 310, 288, 18.5, 33, 24},   {"300", 340, 310, 21, 39, 27},     {"320", 359, 309, 21, 40, 27},
    {"340", 377, 309, 21, 40, 27},     {"360", 395, 308, 21, 40, 27},     {"400", 432, 307, 21, 40, 27},
    {"450", 478, 307, 21, 40, 27},     {"500", 524, 306, 21, 40, 27},     {"550", 572, 306, 21, 40, 27},
    {"600", 620, 305, 21, 40, 27},     {"650", 668, 305, 21, 40, 27},     {"700", 716, 304, 21, 40, 27},
    {"800", 814, 303, 21, 40, 30},     {"900", 910, 302, 21, 40, 30},     {"1000", 1008, 302, 21, 40, 30}};
const Named_Dims HEAA[] = {
    {"100", 91, 100, 4.2, 5.5, 12},    {"120", 109, 120, 4.2, 5.5, 12},   {"140", 128, 140, 4.3, 6, 12},
    {"160", 148, 160, 4.5, 7, 15},     {"180", 167, 180, 5, 7.5, 15},     {"200", 186, 200, 5.5, 8, 18},
    {"220", 205, 220, 6, 8.5, 18},     {"240", 224, 240, 6.5, 9, 21},     {"260", 244, 260, 6.5, 9.5, 24},
    {"280", 264, 280, 7, 10, 24},      {"300", 283, 300, 7.5, 10.5, 27},  {"320", 301, 300, 8, 11, 27},
    {"340", 320, 300, 8.5, 11.5, 27},  {"360", 339, 300, 9, 12, 27},      {"400", 378, 300, 9.5, 13, 27},
    {"450", 425, 300, 10, 13.5, 27},   {"500", 472, 300, 10.5, 14, 27},   {"550", 522, 300, 11.5, 15, 27},
    {"600", 571, 300, 12, 15.5, 27},   {"650", 620, 300, 12.5, 16, 27},   {"700", 670, 300, 13, 17, 27},
    {"800", 770, 300, 14, 18, 30},     {"900", 870, 300, 15, 20, 30},     {"1000", 970, 300, 16, 21, 30}};
// Channels with sloped flanges (DIN 1026-1, EN 10279; t in the middle of the flange, root radius
// r1 = t, toe radius r2 = t / 2, the flanges' inner faces sloped 8 %, above 300 mm 5 %) and with
// parallel flanges (UPE): h, b, t_w, t_f, r.
const Dims UPN[] = {{50, 38, 5, 7, 7},         {65, 42, 5.5, 7.5, 7.5},   {80, 45, 6, 8, 8},
                    {100, 50, 6, 8.5, 8.5},    {120, 55, 7, 9, 9},        {140, 60, 7, 10, 10},
                    {160, 65, 7.5, 10.5, 10.5}, {180, 70, 8, 11, 11},     {200, 75, 8.5, 11.5, 11.5},
                    {220, 80, 9, 12.5, 12.5},  {240, 85, 9.5, 13, 13},    {260, 90, 10, 14, 14},
                    {280, 95, 10, 15, 15},     {300, 100, 10, 16, 16},    {320, 100, 14, 17.5, 17.5},
                    {350, 100, 14, 16, 16},    {380, 102, 13.5, 16, 16},  {400, 110, 14, 18, 18}};
const Dims UPE[] = {{80, 50, 4, 7, 10},       {100, 55, 4.5, 7.5, 10},  {120, 60, 5, 8, 12},
                    {140, 65, 5, 9, 12},      {160, 70, 5.5, 9.5, 12},  {180, 75, 5.5, 10.5, 12},
                    {200, 80, 6, 11, 13},     {220, 85, 6.5, 12, 13},   {240, 90, 7, 12.5, 15},
                    {270, 95, 7.5, 13.5, 15}, {300, 100, 9.5, 15, 15},  {330, 105, 11, 16, 18},
                    {360, 110, 12, 17, 18},   {400, 115, 13.5, 18, 18}};
// Equal and unequal angles (EN 10056-1): legs a (and b), thickness t; root radius r1 and toe
// radius r2 = r1 / 2 by the longer leg.
const double ANGLE_RADIUS[][2] = {{20, 3.5}, {25, 3.5}, {30, 5},  {35, 5},  {40, 6},   {45, 7},   {50, 7},
                                  {60, 8},   {65, 9},   {70, 9},  {75, 9},  {80, 10},  {90, 11},  {100, 12},
                                  {120, 13}, {125, 13}, {130, 14}, {135, 14}, {150, 16}, {160, 17}, {180, 18},
                                  {200, 18}, {250, 18}};
const double ANGLES[][2] = {
    {20, 3},   {25, 3},   {25, 4},   {30, 3},   {30, 4},   {35, 4},   {40, 4},   {40, 5},   {45, 4.5},
    {50, 4},   {50, 5},   {50, 6},   {60, 5},   {60, 6},   {60, 8},   {65, 7},   {70, 6},   {70, 7},
    {75, 6},   {75, 8},   {80, 8},   {80, 10},  {90, 7},   {90, 8},   {90, 9},   {90, 10},  {100, 8},
    {100, 10}, {100, 12}, {120, 10}, {120, 12}, {130, 12}, {150, 10}, {150, 12}, {150, 15}, {160, 15},
    {180, 16}, {180, 18}, {200, 16}, {200, 18}, {200, 20}, {200, 24}, {250, 28}, {250, 35}};
const double UNEQUAL_ANGLES[][3] = {
    {30, 20, 3},   {30, 20, 4},    {40, 20, 4},    {40, 25, 4},    {45, 30, 4},    {50, 30, 5},
    {60, 30, 5},   {60, 40, 5},    {60, 40, 6},    {65, 50, 5},    {70, 50, 6},    {75, 50, 6},
    {75, 50, 8},   {80, 40, 6},    {80, 40, 8},    {80, 60, 7},    {100, 50, 6},   {100, 50, 8},
    {100, 65, 7},  {100, 65, 8},   {100, 65, 10},  {100, 75, 8},   {100, 75, 10},  {100, 75, 12},
    {120, 80, 8},  {120, 80, 10},  {120, 80, 12},  {125, 75, 8},   {125, 75, 10},  {125, 75, 12},
    {135, 65, 8},  {135, 65, 10},  {150, 75, 9},   {150, 75, 10},  {150, 75, 12},  {150, 75, 15},
    {150, 90, 10}, {150, 90, 12},  {150, 90, 15},  {150, 100, 10}, {150, 100, 12}, {200, 100, 10},
    {200, 100, 12}, {200, 100, 15}, {200, 150, 12}, {200, 150, 15}};
// Tees with round root (EN 10055): h = b, t_w = t_f; flange and stem sloped 2 %, root radius
// r1 = t, toe radius r2 = t / 2, the stem's tip r3 = t / 4.
const double TEES[][2] = {{30, 4},  {35, 4.5}, {40, 5},  {45, 5.5}, {50, 6},   {60, 7},
                          {70, 8},  {80, 9},   {90, 10}, {100, 11}, {120, 13}, {140, 15}};
// Z sections (h, flange width b, s, t, r).
const Dims ZS[] = {{80, 38, 6, 7, 7}, {100, 46, 6.5, 8, 8}, {120, 52, 7, 9, 9}, {140, 58, 8, 10, 10},
                   {160, 64, 8.5, 11, 11}};
// Hollow sections, hot finished (EN 10210-2: corners r_o = 1.5 t, r_i = t) and cold formed (EN
// 10219-2: r_o = 2 t, 2.5 t above 6 mm, 3 t above 10 mm; r_i = r_o - t): each outside size with
// the range of its wall thicknesses, the walls taken from the standards' thickness series.
struct Hollow_Size {
    double h, b, tmin, tmax;
};
const double HOT_WALLS[] = {2.6, 3.2, 3.6, 4, 5, 6.3, 7.1, 8, 8.8, 10, 11, 12.5, 14.2, 16, 17.5, 20};
const double COLD_WALLS[] = {2, 2.5, 3, 4, 5, 6, 8, 10, 12, 12.5, 14.2, 16};
const double TUBE_WALLS[] = {2.3, 2.6, 2.9, 3.2, 3.6, 4,  4.5,  5,  5.6, 6.3, 7.1, 8,  8.8, 10,
                             11,  12.5, 14.2, 16, 17.5, 20, 22.2, 25, 28, 30, 32, 36, 40, 45, 50};
const Hollow_Size HOT_SQUARE[] = {
    {40, 40, 2.6, 5},    {50, 50, 2.6, 6.3},  {60, 60, 2.6, 8},    {70, 70, 3.2, 8},   {80, 80, 3.2, 8},
    {90, 90, 3.6, 8.8},  {100, 100, 3.6, 10}, {120, 120, 4, 12.5}, {140, 140, 5, 12.5}, {150, 150, 5, 16},
    {160, 160, 5, 16},   {180, 180, 6.3, 16}, {200, 200, 6.3, 16}, {220, 220, 6.3, 16}, {250, 250, 6.3, 16},
    {260, 260, 6.3, 16}, {300, 300, 6.3, 16}, {350, 350, 8, 16},   {400, 400, 8, 20},  {450, 450, 10, 20},
    {500, 500, 10, 20}};
const Hollow_Size HOT_RECTANGLE[] = {
    {50, 30, 2.6, 5},     {60, 40, 2.6, 6.3},   {80, 40, 3.2, 8},     {90, 50, 3.2, 8},    {100, 50, 3.2, 10},
    {100, 60, 3.2, 8},    {120, 60, 3.6, 10},   {120, 80, 3.6, 10},   {140, 80, 4, 10},    {150, 100, 4, 12.5},
    {160, 80, 4, 12.5},   {180, 100, 4, 12.5},  {200, 100, 5, 16},    {200, 120, 6.3, 12.5}, {250, 150, 6.3, 16},
    {260, 180, 6.3, 16},  {300, 200, 6.3, 16},  {350, 250, 8, 16},    {400, 200, 8, 16},   {450, 250, 8, 16},
    {500, 300, 10, 20},   {100, 40, 3.2, 6.3},  {140, 70, 4, 8.8},    {150, 50, 3.2, 8},   {160, 90, 4, 12.5},
    {180, 120, 5, 12.5},  {200, 150, 5, 16},    {250, 100, 6.3, 12.5}, {300, 100, 6.3, 12.5}, {300, 150, 6.3, 16},
    {300, 250, 8, 16},    {350, 150, 6.3, 16},  {400, 300, 8, 20},    {450, 300, 8, 20},   {500, 200, 10, 20}};
const Hollow_Size COLD_SQUARE[] = {
    {20, 20, 2, 2},      {25, 25, 2, 3},      {30, 30, 2, 3},      {40, 40, 2, 4},      {50, 50, 2, 5},
    {60, 60, 2, 6},      {70, 70, 3, 6},      {80, 80, 3, 8},      {90, 90, 3, 8},      {100, 100, 3, 10},
    {120, 120, 4, 10},   {140, 140, 4, 10},   {150, 150, 4, 12.5}, {160, 160, 4, 12.5}, {180, 180, 5, 12.5},
    {200, 200, 5, 16},   {220, 220, 6, 16},   {250, 250, 6, 16},   {260, 260, 6, 16},   {300, 300, 6, 16},
    {350, 350, 8, 16},   {400, 400, 8, 16},   {35, 35, 2, 3},      {45, 45, 2, 4},      {110, 110, 3, 10},
    {130, 130, 4, 10},   {170, 170, 5, 12.5}, {190, 190, 5, 12.5}};
const Hollow_Size COLD_RECTANGLE[] = {
    {40, 20, 2, 3},      {40, 30, 2, 3},      {50, 30, 2, 4},      {60, 30, 2, 4},      {60, 40, 2, 5},
    {70, 40, 2, 5},      {80, 40, 2, 5},      {80, 60, 3, 6},      {90, 50, 3, 6},      {100, 50, 3, 6},
    {100, 60, 3, 6},     {100, 80, 3, 8},     {120, 60, 3, 8},     {120, 80, 3, 8},     {140, 80, 4, 10},
    {150, 100, 4, 10},   {160, 80, 4, 10},    {180, 100, 4, 10},   {200, 100, 4, 12.5}, {200, 120, 5, 12.5},
    {200, 150, 5, 12.5}, {250, 150, 5, 16},   {260, 180, 6, 16},   {300, 100, 6, 16},   {300, 200, 6, 16},
    {350, 250, 8, 16},   {400, 200, 8, 16},   {400, 300, 8, 16},   {50, 25, 2, 3},      {50, 40, 2, 4},
    {60, 20, 2, 3},      {70, 30, 2, 4},      {70, 50, 2, 5},      {80, 30, 2, 4},      {80, 50, 2, 5},
    {90, 40, 2, 5},      {100, 40, 2, 5},     {120, 40, 3, 6},     {120, 100, 4, 10},   {140, 70, 4, 10},
    {150, 50, 3, 8},     {160, 120, 4, 12.5}, {180, 80, 4, 10},    {180, 120, 5, 12.5}, {200, 60, 4, 10},
    {200, 80, 4, 10},    {220, 120, 5, 12.5}, {250, 100, 5, 12.5}, {250, 200, 6, 16},   {260, 140, 6, 16},
    {300, 150, 6, 16},   {300, 250, 8, 16},   {350, 150, 6, 16},   {350, 200, 8, 16},   {400, 250, 8, 16},
    {450, 250, 8, 16},   {500, 300, 8, 16}};
const Hollow_Size HOT_TUBES[] = {
    {21.3, 0, 2.3, 3.2},  {26.9, 0, 2.3, 3.2},  {33.7, 0, 2.6, 4},    {42.4, 0, 2.6, 4},    {48.3, 0, 2.6, 5},
    {60.3, 0, 2.6, 8},    {76.1, 0, 2.9, 8},    {88.9, 0, 3.2, 10},   {101.6, 0, 3.6, 10},  {114.3, 0, 3.6, 12.5},
    {139.7, 0, 4, 16},    {168.3, 0, 4, 16},    {177.8, 0, 5, 16},    {193.7, 0, 5, 16},    {219.1, 0, 4.5, 20},
    {244.5, 0, 5, 25},    {273, 0, 5, 25},      {323.9, 0, 5.6, 25},  {355.6, 0, 5.6, 25},  {406.4, 0, 6.3, 30},
    {457, 0, 6.3, 30},    {508, 0, 6.3, 40},    {559, 0, 8, 40},      {610, 0, 8, 50},      {711, 0, 10, 50},
    {762, 0, 10, 50},     {813, 0, 10, 50},     {914, 0, 10, 50},     {1016, 0, 10, 50},    {1067, 0, 10, 50},
    {1168, 0, 10, 50},    {1219, 0, 10, 50}};
const Hollow_Size COLD_TUBES[] = {
    {21.3, 0, 2, 2.5},   {26.9, 0, 2, 3},     {33.7, 0, 2, 4},     {42.4, 0, 2, 4},     {48.3, 0, 2, 5},
    {60.3, 0, 2, 6},     {76.1, 0, 2, 8},     {88.9, 0, 2, 8},     {101.6, 0, 2, 10},   {114.3, 0, 2.5, 10},
    {139.7, 0, 3, 12.5}, {168.3, 0, 3, 12.5}, {177.8, 0, 3, 12.5}, {193.7, 0, 3, 16},   {219.1, 0, 3, 16},
    {244.5, 0, 4, 16},   {273, 0, 4, 16},     {323.9, 0, 4, 16},   {355.6, 0, 4, 16},   {406.4, 0, 5, 16},
    {457, 0, 5, 16},     {508, 0, 5, 16},     {610, 0, 6, 16},     {711, 0, 6, 16},     {813, 0, 8, 16},
    {914, 0, 8, 16},     {1016, 0, 10, 16},   {1219, 0, 10, 16}};
const double COLD_TUBE_WALLS[] = {2, 2.5, 3, 3.2, 4, 5, 6, 6.3, 8, 10, 12, 12.5, 14.2, 16};
// Flat bars (EN 10058 and the wide flats): widths and thicknesses, each width with the
// thicknesses below it; round bars (EN 10060): diameters.
const double FLAT_WIDTHS[] = {10, 12, 15,  16,  20,  25,  30,  35,  40,  45,  50,  55,  60,  65,  70,
                              75, 80, 90, 100, 110, 120, 130, 140, 150, 160, 180, 200, 220, 250, 300,
                              350, 400};
const double FLAT_THICKNESSES[] = {3, 4, 5, 6, 8, 10, 12, 15, 16, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80};
const double ROUNDS[] = {8,   10,  12,  13,  14,  15,  16,  18,  19,  20,  22,  24,  25,  26,  27,  28,
                         30,  32,  35,  36,  38,  40,  42,  45,  48,  50,  52,  55,  56,  60,  63,  65,
                         70,  75,  80,  85,  90,  95,  100, 105, 110, 115, 120, 125, 130, 135, 140, 145,
                         150, 155, 160, 165, 170, 175, 180, 190, 200, 220, 250};

void put_f32(unsigned char* p, float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    p[0] = uint8_t(u), p[1] = uint8_t(u >> 8), p[2] = uint8_t(u >> 16), p[3] = uint8_t(u >> 24);
}

std::string lower(const std::string& s) {
    std::string l = s;
    for (char& c : l) c = char(std::tolower(static_cast<unsigned char>(c)));
    return l;
}

} // namespace

bool Rolled_Profile_Values(char shape, double h, double b, double s, double t, double r, double r2,
                           Profile_Values* out, double slope) {
    if (!out) return false;
    if (!values_of(shape, h / 10, b / 10, s / 10, t / 10, r / 10, r2 / 10, slope, out)) {
        std::memset(out, 0, sizeof *out);
        return false;
    }
    return true;
}

std::vector<Profile_Row> Rolled_Profile_Rows() {
    std::vector<Profile_Row> rows;
    const struct {
        const char* prefix;
        const Named_Dims* dims;
        size_t n;
        int series;
    } i_series[] = {{"IPE", IPE, std::size(IPE), 1},           {"IPEA", IPE_A, std::size(IPE_A), 4},
                    {"IPEO", IPE_O, std::size(IPE_O), 5},      {"HEA", HEA, std::size(HEA), 2},
                    {"HEB", HEB, std::size(HEB), 3},           {"HEM", HEM, std::size(HEM), 6},
                    {"HEAA", HEAA, std::size(HEAA), 7}};
    for (const auto& series : i_series)
        for (size_t i = 0; i < series.n; ++i) {
            const Named_Dims& d = series.dims[i];
            add(rows, series.prefix, d.size, 'D', series.series, d.h, d.b, d.s, d.t, d.r, 0);
        }
    for (const Dims& d : UPN)
        add(rows, "UPN", number(d.h), 'U', 15, d.h, d.b, d.s, d.t, d.r, d.r / 2, d.h > 300 ? 0.05 : 0.08);
    for (const Dims& d : UPE) add(rows, "UPE", number(d.h), 'U', 16, d.h, d.b, d.s, d.t, d.r, 0);
    const auto radius = [](double leg) {
        for (const auto& r : ANGLE_RADIUS)
            if (r[0] == leg) return r[1];
        return leg / 10;
    };
    for (const auto& a : ANGLES) {
        const double r = radius(a[0]);
        add(rows, "L", number(a[0]) + "X" + number(a[0]) + "X" + number(a[1]), 'L', 60, a[0], a[0], a[1], a[1], r,
            r / 2);
    }
    for (const auto& a : UNEQUAL_ANGLES) {
        const double r = radius(a[0]);
        add(rows, "L", number(a[0]) + "X" + number(a[1]) + "X" + number(a[2]), 'L', 61, a[0], a[1], a[2], a[2], r,
            r / 2);
    }
    for (const auto& x : TEES) add(rows, "T", number(x[0]), 'T', 20, x[0], x[0], x[1], x[1], x[1], x[1] / 2, 0.02);
    for (const Dims& d : ZS) add(rows, "Z", number(d.h), 'Z', 30, d.h, d.b, d.s, d.t, d.r, 0);
    // Hollow sections: the walls of the series within a size's range that leave a cell.
    const auto hollow = [&](const char* square, const char* rectangle, const Hollow_Size* sizes, size_t n,
                            const double* walls, size_t nw, bool cold, int series) {
        for (size_t i = 0; i < n; ++i)
            for (size_t k = 0; k < nw; ++k) {
                const Hollow_Size& z = sizes[i];
                const double t = walls[k];
                if (t < z.tmin - 1e-9 || t > z.tmax + 1e-9 || 2 * t >= z.b) continue;
                const double ro = cold ? (t <= 6 ? 2 : t <= 10 ? 2.5 : 3) * t : 1.5 * t, ri = cold ? ro - t : t;
                add(rows, z.h == z.b ? square : rectangle, number(z.h) + "X" + number(z.b) + "X" + number(t), 'R',
                    series, z.h, z.b, t, t, ro, ri);
            }
    };
    hollow("QR", "RR", HOT_SQUARE, std::size(HOT_SQUARE), HOT_WALLS, std::size(HOT_WALLS), false, 40);
    hollow("QR", "RR", HOT_RECTANGLE, std::size(HOT_RECTANGLE), HOT_WALLS, std::size(HOT_WALLS), false, 41);
    hollow("QRK", "RRK", COLD_SQUARE, std::size(COLD_SQUARE), COLD_WALLS, std::size(COLD_WALLS), true, 42);
    hollow("QRK", "RRK", COLD_RECTANGLE, std::size(COLD_RECTANGLE), COLD_WALLS, std::size(COLD_WALLS), true, 43);
    const auto tubes = [&](const char* prefix, const Hollow_Size* sizes, size_t n, const double* walls, size_t nw,
                           int series) {
        for (size_t i = 0; i < n; ++i)
            for (size_t k = 0; k < nw; ++k) {
                const Hollow_Size& z = sizes[i];
                const double t = walls[k];
                if (t < z.tmin - 1e-9 || t > z.tmax + 1e-9) continue;
                add(rows, prefix, number(z.h) + "X" + number(t), 'K', series, z.h, z.h, t, 0, 0, 0);
            }
    };
    tubes("RO", HOT_TUBES, std::size(HOT_TUBES), TUBE_WALLS, std::size(TUBE_WALLS), 45);
    tubes("ROK", COLD_TUBES, std::size(COLD_TUBES), COLD_TUBE_WALLS, std::size(COLD_TUBE_WALLS), 46);
    for (double w : FLAT_WIDTHS)
        for (double t : FLAT_THICKNESSES)
            if (t < w) add(rows, "FL", number(w) + "X" + number(t), 'F', 50, w, t, 0, 0, 0, 0);
    for (double d : ROUNDS) add(rows, "RD", number(d), 'O', 55, d, d, 0, 0, 0, 0);
    std::sort(rows.begin(), rows.end(), [](const Profile_Row& a, const Profile_Row& b) { return a.name < b.name; });
    return rows;
}

bool Write_Profile_Table(const char* path, const std::vector<Profile_Row>& rows) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = true;
    for (const Profile_Row& row : rows) {
        unsigned char rec[PROFILE_RECORD_SIZE];
        std::memset(rec, ' ', 16);
        std::memcpy(rec, row.name.data(), std::min<size_t>(row.name.size(), 15));
        for (int i = 0; i < PROFILE_VALUE_COUNT; ++i) put_f32(rec + 16 + 4 * i, row.values.v[i]);
        // Profile code: three letters of the series and the shape letter.
        char code[4] = {' ', ' ', ' ', row.shape};
        for (size_t i = 0; i < 3 && i < row.name.size() && std::isalpha(static_cast<unsigned char>(row.name[i])); ++i)
            code[i] = row.name[i];
        std::memcpy(rec + 156, code, 4);
        ok = ok && std::fwrite(rec, 1, sizeof rec, f) == sizeof rec;
    }
    return std::fclose(f) == 0 && ok;
}

bool Write_Manager_Table(const char* path, const std::vector<Profile_Row>& rows, int key) {
    static const char letters[] = "DUTLRKZEFO";
    std::vector<const Profile_Row*> order;
    for (const Profile_Row& r : rows) order.push_back(&r);
    std::sort(order.begin(), order.end(),
              [](const Profile_Row* a, const Profile_Row* b) { return lower(a->name) < lower(b->name); });
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = true;
    key &= 7;
    for (const Profile_Row* row : order) {
        unsigned char rec[MANAGER_RECORD_SIZE] = {};
        const char* letter = std::strchr(letters, row->shape);
        const size_t lp = row->name.size(), la = row->altName.size();
        if (!letter || lp + la > 39) continue;
        rec[0] = uint8_t(((letter - letters) << 4) | key);
        rec[1] = uint8_t(lp);
        rec[2] = uint8_t(la);
        rec[3] = uint8_t(row->series);
        const std::string text = row->name + row->altName;
        for (size_t i = 0; i < text.size(); ++i) {
            const uint8_t c = uint8_t(text[i]);
            rec[5 + i] = key ? uint8_t((c << key) | (c >> (8 - key))) : c;
        }
        // The manager's 39 values around the 35 profile values (see Manager_To_Profile_Values).
        const float* v = row->values.v;
        float m[39] = {};
        for (int i = 0; i <= 8; ++i) m[i] = v[i];
        for (int i = 9; i <= 23; ++i) m[i + 1] = v[i];
        m[12] *= 10, m[13] *= 10;
        m[25] = v[24], m[26] = v[25], m[27] = v[26], m[29] = v[27];
        for (int i = 29; i <= 33; ++i) m[i + 1] = v[i];
        // The slopes of the flanges and of the tee's stem in percent.
        m[37] = float(row->slope * 100);
        if (row->shape == 'T') m[38] = float(row->slope * 100);
        for (int i = 0; i < 39; ++i) put_f32(rec + 44 + 4 * i, m[i]);
        ok = ok && std::fwrite(rec, 1, sizeof rec, f) == sizeof rec;
    }
    return std::fclose(f) == 0 && ok;
}

bool Write_Profile_Tables(const char* folder) {
    const std::vector<Profile_Row> rows = Rolled_Profile_Rows();
    const std::string base = folder ? std::string(folder) + "/" : std::string();
    return Write_Profile_Table((base + "PROFIL").c_str(), rows) &&
           Write_Manager_Table((base + "ProfilData.bin").c_str(), rows, 3);
}
