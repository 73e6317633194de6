// Profile tables from the dimension tables, section values in closed form.
#include "vemoextr/members/proftab.h"

#include "vemoextr/members/profshape.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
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
        if (!e.disc) {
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

bool values_of(char shape, double h, double b, double s, double t, double r, double r2, Profile_Values* out) {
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
        // Open thin-walled parts with the junction term of the fillets.
        const double a = (0.145 + 0.1 * r / t) * s / t;
        const double D = ((t + r) * (t + r) + s * (r + s / 4)) / (2 * r + t);
        It = 2.0 / 3 * b * t * t * t * (1 - 0.63 * t / b) + (h - 2 * t) * s * s * s / 3 + 2 * a * D * D * D * D -
             0.42 * t * t * t * t;
        break;
    }
    case 'U': { // channels (mean flange thickness), web on the left, root radius r
        if (h <= 2 * t || b <= s || s <= 0 || t <= 0) return false;
        sh.rect(-b / 2, -b / 2 + s, -h / 2, h / 2);
        sh.rect(-b / 2 + s, b / 2, h / 2 - t, h / 2);
        sh.rect(-b / 2 + s, b / 2, -h / 2, -h / 2 + t);
        sh.fillet(-b / 2 + s, h / 2 - t, 1, -1, r);
        sh.fillet(-b / 2 + s, -h / 2 + t, 1, 1, r);
        sh.fillet(b / 2, h / 2 - t, -1, 1, r2, -1); // rounded toes
        sh.fillet(b / 2, -h / 2 + t, -1, -1, r2, -1);
        outline = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
        It = (2 * (b - 0.63 * t) * t * t * t + (h - 2 * t) * s * s * s) / 3;
        const double bm = b - s / 2, hm = h - t;
        Iw = t * bm * bm * bm * hm * hm / 12 * (3 * bm * t + 2 * hm * s) / (6 * bm * t + hm * s);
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
    if (shape == 'D') Iw = v[10] * (h - t) * (h - t) / 4;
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
         double h, double b, double s, double t, double r, double r2) {
    Profile_Row row;
    row.name = prefix + designation;
    for (char& c : row.name) c = char(std::toupper(static_cast<unsigned char>(c)));
    row.altName = prefix + " " + designation;
    row.shape = shape;
    row.series = series;
    if (!values_of(shape, h / 10, b / 10, s / 10, t / 10, r / 10, r2 / 10, &row.values)) return;
    rows.push_back(row);
}

struct Dims {
    double h, b, s, t, r;
};

// EN 10365 IPE, HEA, HEB (h, b, tw, tf, r in mm).
const Dims IPE[] = {{80, 46, 3.8, 5.2, 5},      {100, 55, 4.1, 5.7, 7},   {120, 64, 4.4, 6.3, 7},
                    {140, 73, 4.7, 6.9, 7},     {160, 82, 5.0, 7.4, 9},   {180, 91, 5.3, 8.0, 9},
                    {200, 100, 5.6, 8.5, 12},   {220, 110, 5.9, 9.2, 12}, {240, 120, 6.2, 9.8, 15},
                    {270, 135, 6.6, 10.2, 15},  {300, 150, 7.1, 10.7, 15}, {330, 160, 7.5, 11.5, 18},
                    {360, 170, 8.0, 12.7, 18},  {400, 180, 8.6, 13.5, 21}, {450, 190, 9.4, 14.6, 21},
                    {500, 200, 10.2, 16.0, 21}, {550, 210, 11.1, 17.2, 24}, {600, 220, 12.0, 19.0, 24}};
const int IPE_SIZE[] = {80, 100, 120, 140, 160, 180, 200, 220, 240, 270, 300, 330, 360, 400, 450, 500, 550, 600};
const Dims HEA[] = {{96, 100, 5, 8, 12},      {114, 120, 5, 8, 12},     {133, 140, 5.5, 8.5, 12},
                    {152, 160, 6, 9, 15},     {171, 180, 6, 9.5, 15},   {190, 200, 6.5, 10, 18},
                    {210, 220, 7, 11, 18},    {230, 240, 7.5, 12, 21},  {250, 260, 7.5, 12.5, 24},
                    {270, 280, 8, 13, 24},    {290, 300, 8.5, 14, 27},  {310, 300, 9, 15.5, 27},
                    {330, 300, 9.5, 16.5, 27}, {350, 300, 10, 17.5, 27}, {390, 300, 11, 19, 27},
                    {440, 300, 11.5, 21, 27}, {490, 300, 12, 23, 27},   {540, 300, 12.5, 24, 27},
                    {590, 300, 13, 25, 27}};
const Dims HEB[] = {{100, 100, 6, 10, 12},     {120, 120, 6.5, 11, 12},  {140, 140, 7, 12, 12},
                    {160, 160, 8, 13, 15},     {180, 180, 8.5, 14, 15},  {200, 200, 9, 15, 18},
                    {220, 220, 9.5, 16, 18},   {240, 240, 10, 17, 21},   {260, 260, 10, 17.5, 24},
                    {280, 280, 10.5, 18, 24},  {300, 300, 11, 19, 27},   {320, 300, 11.5, 20.5, 27},
                    {340, 300, 12, 21.5, 27},  {360, 300, 12.5, 22.5, 27}, {400, 300, 13.5, 24, 27},
                    {450, 300, 14, 26, 27},    {500, 300, 14.5, 28, 27}, {550, 300, 15, 29, 27},
                    {600, 300, 15.5, 30, 27}};
const int HE_SIZE[] = {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 400, 450, 500, 550, 600};
// UPN (h, b, tw, mean tf, root radius r1 = tf; the toe radius is r1 / 2).
const Dims UPN[] = {{80, 45, 6, 8, 8},       {100, 50, 6, 8.5, 8.5},   {120, 55, 7, 9, 9},
                    {140, 60, 7, 10, 10},    {160, 65, 7.5, 10.5, 10.5}, {180, 70, 8, 11, 11},
                    {200, 75, 8.5, 11.5, 11.5}, {220, 80, 9, 12.5, 12.5}, {240, 85, 9.5, 13, 13},
                    {260, 90, 10, 14, 14},   {280, 95, 10, 15, 15},    {300, 100, 10, 16, 16}};
// Equal angles EN 10056-1 (a, t, root radius r1, toe radius r2).
const double ANGLES[][4] = {{40, 4, 6, 3},     {50, 5, 7, 3.5}, {60, 6, 8, 4},     {70, 7, 9, 4.5}, {80, 8, 10, 5},
                            {90, 9, 11, 5.5}, {100, 10, 12, 6}, {120, 12, 13, 6.5}, {150, 15, 16, 8}};
// Z sections (h, flange width b, s, t, r).
const Dims ZS[] = {{80, 38, 6, 7, 7}, {100, 46, 6.5, 8, 8}, {120, 52, 7, 9, 9}, {140, 58, 8, 10, 10},
                   {160, 64, 8.5, 11, 11}};
// EN 10210 hot-finished hollow sections (h, b, t); corner radii 1.5 t outside, t inside.
const double HOLLOW[][3] = {{100, 50, 5},  {160, 80, 6},  {200, 100, 8}, {100, 100, 5},
                            {150, 150, 8}, {200, 200, 10}};
const double TUBES[][2] = {{60.3, 4}, {88.9, 5}, {114.3, 6.3}, {168.3, 8}, {219.1, 10}};
const double FLATS[][2] = {{50, 5}, {100, 10}, {200, 20}};
const double ROUNDS[] = {20, 30, 50};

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
                           Profile_Values* out) {
    if (!out) return false;
    if (!values_of(shape, h / 10, b / 10, s / 10, t / 10, r / 10, r2 / 10, out)) {
        std::memset(out, 0, sizeof *out);
        return false;
    }
    return true;
}

std::vector<Profile_Row> Rolled_Profile_Rows() {
    std::vector<Profile_Row> rows;
    for (int i = 0; i < 18; ++i) {
        const Dims& d = IPE[i];
        add(rows, "IPE", std::to_string(IPE_SIZE[i]), 'D', 1, d.h, d.b, d.s, d.t, d.r, 0);
    }
    for (int i = 0; i < 19; ++i) {
        add(rows, "HEA", std::to_string(HE_SIZE[i]), 'D', 2, HEA[i].h, HEA[i].b, HEA[i].s, HEA[i].t, HEA[i].r, 0);
        add(rows, "HEB", std::to_string(HE_SIZE[i]), 'D', 3, HEB[i].h, HEB[i].b, HEB[i].s, HEB[i].t, HEB[i].r, 0);
    }
    for (const Dims& d : UPN) add(rows, "UPN", number(d.h), 'U', 15, d.h, d.b, d.s, d.t, d.r, d.r / 2);
    for (const auto& a : ANGLES)
        add(rows, "L", number(a[0]) + "X" + number(a[0]) + "X" + number(a[1]), 'L', 60, a[0], a[0], a[1], a[1], a[2],
            a[3]);
    for (const Dims& d : ZS) add(rows, "Z", number(d.h), 'Z', 30, d.h, d.b, d.s, d.t, d.r, 0);
    for (const auto& x : HOLLOW)
        add(rows, x[0] == x[1] ? "QR" : "RR", number(x[0]) + "X" + number(x[1]) + "X" + number(x[2]), 'R', 40, x[0],
            x[1], x[2], x[2], 1.5 * x[2], x[2]);
    for (const auto& x : TUBES) add(rows, "RO", number(x[0]) + "X" + number(x[1]), 'K', 45, x[0], x[0], x[1], 0, 0, 0);
    for (const auto& x : FLATS) add(rows, "FL", number(x[0]) + "X" + number(x[1]), 'F', 50, x[0], x[1], 0, 0, 0, 0);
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
        if (row->shape == 'U') m[37] = 8; // UPN flange slope in percent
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
