// Curve intersection by Powell's hybrid method on the two point differences, with the Jacobian
// from the tangents; the iteration stops as soon as the points are within 1e-5 of each other.
#include "dwqboutl.h"

#include "nlsolve.h"

#include <cmath>
#include <cstdio>

namespace {

DWQB_Line_Geometry curve_a{}, curve_b{};
double offset_a = 0.0, offset_b = 0.0;
constexpr double TOLERANCE = 1e-10; // squared distance

void residual(int, double* x, double* f, double* jac, int ld, int* iflag) {
    if (*iflag == 1) {
        double ya, za, yb, zb;
        _Line_Point(x[0], offset_a, &curve_a, &ya, &za);
        _Line_Point(x[1], offset_b, &curve_b, &yb, &zb);
        f[0] = ya - yb;
        f[1] = za - zb;
        if (f[0] * f[0] + f[1] * f[1] <= TOLERANCE) *iflag = -1;
    } else if (*iflag == 2) {
        double dya, dza, dyb, dzb;
        _Line_Tangent(x[0], offset_a, &curve_a, &dya, &dza);
        _Line_Tangent(x[1], offset_b, &curve_b, &dyb, &dzb);
        jac[0] = dya;
        jac[1] = dza;
        jac[ld] = -dyb;
        jac[ld + 1] = -dzb;
    }
}

} // namespace

extern "C" {

void _Set_Intersection(const DWQB_Line_Geometry* a, double oA, const DWQB_Line_Geometry* b, double oB) {
    curve_a = *a;
    curve_b = *b;
    offset_a = oA;
    offset_b = oB;
}

int _Intersect_Curves(double* sA, double* sB) {
    double x[2] = {*sA, *sB}, f[2], jac[4], work[15];
    int limit = 50, info = 0, iterations = 0;
    Solve_Nonlinear_System(residual, 2, x, f, jac, 2, std::sqrt(TOLERANCE) * 0.001, &limit, &info, work, 15,
                           &iterations);
    *sA = x[0];
    *sB = x[1];
    return info == 1 || info == -1;
}

int _Calc_Line_Node_Rot_Outline(const DWQB_Node* node, double* s, const DWQB_Line* line, double t, double o) {
    if (!node || !s || !line) return 0;
    const double L = line->geometry.length;
    DWQB_Line_Geometry cut;
    _Line_Geometry(node->y, node->z, node->y - L * std::sin(t), node->z + L * std::cos(t), 0.0, 0.0, 0.0, 0.001,
                   &cut);
    _Set_Intersection(&cut, 0.0, &line->geometry, o);
    double sc = 0.0, sf = *s;
    if (!_Intersect_Curves(&sc, &sf)) {
        std::printf("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n",
                    node->number, t, line->number);
        return 0;
    }
    *s = sf;
    return 1;
}

} // extern "C"
