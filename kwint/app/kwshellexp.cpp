/*
 * Finds where the axis point of a conical shell lies within the plane of one flat segment, and
 * joins export text pieces. The segment count is shared state that sets the segment's angle, so it
 * must be set before an offset is computed.
 */
#include "kwint/app/kwshellexp.h"

#include <cmath>
#include <numbers>

namespace {

int segments = 12;

struct V3 {
    double x, y, z;
};
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(double f, V3 a) { return {f * a.x, f * a.y, f * a.z}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 Unit(V3 a) {
    const double l = std::sqrt(Dot(a, a));
    return l > 0 ? (1 / l) * a : a;
}

} // namespace

void Set_Shell_Export_Segments(int count) {
    if (count > 0) segments = count;
}

int Shell_Export_Segments(void) {
    return segments;
}

void Shell_Segment_Apex_Offset(const double first[3], const double second[3], int* flag,
                               double* coordinate) {
    double x1 = first[0], z1 = first[2], x2 = second[0], z2 = second[2];
    const double dx = x2 - x1, dz = z2 - z1;
    const double length = std::hypot(dx, dz);
    *flag = 2 * std::fabs(dx) > length ? 1 : 0;
    *coordinate = 0;
    // Past this point dx cannot be 0, so the division below holds.
    if (!*flag) return;
    // The point farther from the axis first; the slope stays that of the line.
    if (x1 < x2) std::swap(x1, x2), std::swap(z1, z2);
    const double phi = 2 * std::numbers::pi / segments;
    const V3 A = {x1, 0, z1}, B = {x2, 0, z2}, C = {x1 * std::cos(phi), x1 * std::sin(phi), z1};
    const V3 n = Unit(Cross(B - A, C - A));
    const double d = Dot(n, A);
    V3 origin, e2;
    if (std::fabs(n.z) > 0.999999) {
        origin = {0, 0, n.z > 0 ? d : -d};
        e2 = {0, 1, 0};
    } else {
        origin = d * n;
        const V3 a = Unit({-n.y, n.x, 0});
        e2 = Cross(n, a);
    }
    // Extends the line to x = 0: from (2, 0) through (1, 1) the slope is -1 and the apex lies at z
    // = 2.
    const V3 apex = {0, 0, z1 - x1 * dz / dx};
    *coordinate = Dot(apex - origin, e2);
}

void Append_Export_Piece(FILE* target, FILE* piece) {
    // Longer lines are copied in several chunks, as fgets adds no line break.
    char buffer[199];
    while (std::fgets(buffer, sizeof buffer, piece)) std::fputs(buffer, target);
    std::fputc('\n', target);
}
