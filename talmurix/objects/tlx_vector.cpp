// Vector helpers, constants and the float stream forms of the value types.
#include "talmurix/objects/tlx_vector.h"

#include <cmath>
#include <ostream>

#include "talmurix/objects/tlx_binary.h"

const Vec1 Origin1 = {0}, Unit1 = {1};
const Vec2 Origin2 = {0, 0}, XAxis2 = {1, 0}, YAxis2 = {0, 1};
const Vec3 Origin3 = {0, 0, 0}, XAxis3 = {1, 0, 0}, YAxis3 = {0, 1, 0}, ZAxis3 = {0, 0, 1};

namespace {

// In-place rotation of the coordinate pair (p, q) by the cosine and sine.
void Rotate_Pair(float& p, float& q, float c, float s) {
    // Both results are worked out before either is stored, because the second still needs the old
    // p. With c = 0 and s = 1 the pair (1, 0) becomes (0, 1).
    double np = double(c) * p - double(s) * q, nq = double(s) * p + double(c) * q;
    p = float(np);
    q = float(nq);
}

} // namespace

// Zero counts as positive, so the result is 1 or -1 and never 0.
Vec1 Vec1_Sign(float x) { return {x < 0 ? -1.0f : 1.0f}; }

// The sign gives the turning sense: (0,0), (1,0), (0,1) yields 0.5, and swapping two corners
// yields -0.5.
float Vec2_Tri_Signed_Area(const Vec2& a, const Vec2& b, const Vec2& c) {
    double ux = double(b.x) - a.x, uy = double(b.y) - a.y;
    double vx = double(c.x) - a.x, vy = double(c.y) - a.y;
    return float((ux * vy - uy * vx) / 2);
}

float Vec2_Half_Cross(const Vec2& a, const Vec2& b) { return float(Vec2_Cross(a, b) / 2); }
void Vec2_Rotate(Vec2& v, float c, float s) { Rotate_Pair(v.x, v.y, c, s); }

// Signed angle from a to b in radians; (1,0) to (0,1) gives pi/2, the reverse -pi/2. The lengths
// need no normalising, since atan2 uses only the ratio and signs of its arguments.
float Vec2_Angle(const Vec2& a, const Vec2& b) {
    double cross = Vec2_Cross(a, b), dot = double(a.x) * b.x + double(a.y) * b.y;
    if (cross == 0 && dot == 0) return 0;
    return float(std::atan2(cross, dot));
}

void Vec2_Unit(Vec2& out, const Vec2& v) {
    double q = double(v.x) * v.x + double(v.y) * v.y;
    // The test is false for 0 and for a result that is not a number.
    if (!(q != 0) || std::isnan(q)) {
        out = XAxis2;
        return;
    }
    double l = std::sqrt(q);
    // Both quotients are formed before out is assigned, so out may be v itself, as
    // Vec2_Normalise_In_Place relies on.
    out = {float(v.x / l), float(v.y / l)};
}

void Vec2_Normalise_In_Place(Vec2& v) { Vec2_Unit(v, v); }
void Vec3_Rotate_X(Vec3& v, float c, float s) { Rotate_Pair(v.y, v.z, c, s); }
// The pair is (z, x), not (x, z): this cyclic order gives the Y rotation the same turning sense as
// the other two.
void Vec3_Rotate_Y(Vec3& v, float c, float s) { Rotate_Pair(v.z, v.x, c, s); }
void Vec3_Rotate_Z(Vec3& v, float c, float s) { Rotate_Pair(v.x, v.y, c, s); }

float Vec3_Angle(const Vec3& a, const Vec3& b) {
    double dot = Vec3_Dot(a, b);
    // This difference equals the squared length of the cross product. Rounding can push it
    // slightly below zero for nearly parallel vectors, and fabs keeps the square root real. The
    // resulting angle has no sign.
    double diff = std::fabs(Vec3_Dot(a, a) * Vec3_Dot(b, b) - dot * dot);
    if (dot == 0 && diff == 0) return 0;
    return float(std::atan2(std::sqrt(diff), dot));
}

void Vec3_Unit(Vec3& out, const Vec3& v) {
    double q = Vec3_Dot(v, v);
    if (!(q != 0) || std::isnan(q)) {
        out = XAxis3;
        return;
    }
    double l = std::sqrt(q);
    out = {float(v.x / l), float(v.y / l), float(v.z / l)};
}

void Vec3_Normalise_In_Place(Vec3& v) { Vec3_Unit(v, v); }

float Tri3_Area(const Vec3& a, const Vec3& b, const Vec3& c) {
    Vec3 n = Vec3_Cross(Vec3_Sub(b, a), Vec3_Sub(c, a));
    Vec3 u;
    Vec3_Unit(u, n);
    // n·u is the length of n, twice the area. For a degenerate triangle n is zero and u is XAxis3,
    // so the result is 0.
    return float(Vec3_Dot(n, u) / 2);
}

bool Write_Float_Line(std::ostream& out, const float* values, int n) {
    for (int i = 0; i < n; ++i) out << double(values[i]) << (i + 1 < n ? ' ' : '\n');
    return out.good();
}

bool Read_Floats_Text(std::istream& in, float* values, int n) {
    // After one failed extraction the later ones do nothing, so one check after the loop covers
    // them all.
    for (int i = 0; i < n; ++i) in >> values[i];
    return !in.fail();
}

bool Write_Float_Words(std::streambuf& channel, const float* values, int n) {
    for (int i = 0; i < n; ++i) {
        uint32_t word;
        std::memcpy(&word, &values[i], 4);
        Write_Binary_Uint(channel, &word);
    }
    return Binary_Ok;
}

bool Read_Float_Words(std::streambuf& channel, float* values, int n) {
    for (int i = 0; i < n; ++i) {
        uint32_t word = 0;
        Read_Binary_Uint(channel, &word);
        std::memcpy(&values[i], &word, 4);
    }
    return Binary_Ok;
}

bool Binary_Channel_Ok() { return Binary_Ok; }

TLX_FLOAT_VALUE_STREAMS(Vec1)
TLX_FLOAT_VALUE_STREAMS(Vec2)
TLX_FLOAT_VALUE_STREAMS(Vec3)
