#include "stbnch/gen15/areaforce.h"

#include "stbnch/checks/skewforce.h"
#include "ptrans2d.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kToDeg = 57.29577951308232;
constexpr double kToRad = 0.017453292519943295;
constexpr double kFloatMax = 3.4028235e+38;
constexpr double kFloatEps = 1.1920929e-07;

// Principal values and angle (degrees) of a force triple; the root falls back to the larger
// component when the squares overflow.
void principal(double x, double y, double xy, double* p1, double* p2, double* angle) {
    const double half = (x - y) / 2, sq = half * half + xy * xy;
    const double r = sq < kFloatMax ? std::sqrt(sq) : std::max(std::fabs(half), std::fabs(xy));
    *p1 = (x + y) / 2 + r;
    *p2 = (x + y) / 2 - r;
    *angle = half == 0 && xy == 0 ? 0.0 : 0.5 * std::atan2(xy, half) * kToDeg;
}

// Components back from principal values and the angle of the first (degrees).
void components(double p1, double p2, double angle, double* x, double* y, double* xy) {
    const double c = std::cos(angle * kToRad), s = std::sin(angle * kToRad);
    *x = p1 * c * c + p2 * s * s;
    *y = p1 * s * s + p2 * c * c;
    *xy = std::sin(2 * angle * kToRad) * (p1 - p2) / 2;
}

double resultant(double a, double b, double c) {
    const double sq = a * a + b * b + c * c;
    return sq < kFloatMax ? std::sqrt(sq) : 0.0;
}

double clip(double v) { return std::fabs(v) < 0.001 ? 0.0 : v; }

// Shear of the two directions: v split along the skew directions by the law of sines; parallel
// directions both take the whole of it.
void split_shear(double v, double dirV, double a1, double ab, double* v1, double* v2) {
    const double f1 = Raise_By_Turns(dirV - a1, 0, 360), f2 = Raise_By_Turns(ab + a1 - dirV, 0, 360);
    const double s = std::sin((f1 + f2) * kToRad);
    if (std::fabs(s) <= kFloatEps) {
        *v1 = *v2 = v;
    } else {
        *v1 = v * std::sin(f2 * kToRad) / s;
        *v2 = v * std::sin(f1 * kToRad) / s;
    }
}

// The design values of one source set: per direction (0, 1) and face (0 bottom, 1 top) two
// membrane values and a moment, as positive design quantities (top moments not yet negated),
// and four concrete values.
struct Design {
    double n[2][2][2]; // [direction][face][first, second]
    double m[2][2];    // [direction][face]
    double c[4];
};

} // namespace

int Build_Area_Force_Sets(Calc15_Record* data, Force_Set_List* list, int n_a, int list_kind) {
    if (!data || !list) return 0;
    if (list->sourceCount < 1 || !list->sources) return 0;
    const int kind = data->kind;
    const bool plate = kind == 5, wall = kind == 6, shell = kind == 7;
    const int expected = plate ? 4 : wall ? 2 : shell ? 8 : 0;
    if (expected == 0 || n_a != expected) return 0;
    const bool withShear = list_kind == 0 || list_kind == 2;

    Force_Set* fresh = nullptr;
    const int total = list->sourceCount * n_a;
    if (Alloc_Calc15_Data(&fresh, total) > 0) return -1;
    Free_Calc15_Force_Sets(&list->items);
    list->items = fresh;
    list->count = total;
    // The rebuilt list holds no cracking sets: forget the old extension, whose storage is gone
    // (the fresh list may lie at its address, and with fewer places than the extension had).
    if (list == &data->sets) data->cracking_items = nullptr;

    double a1 = data->angle_1, ab = data->angle_between;
    if (data->transformation == 1) ab = 90;
    const double dx = data->point_2_x - data->point_1_x, dy = data->point_2_y - data->point_1_y;
    const bool samePoint = dx == 0 && dy == 0;
    if (data->direction_source == 1) {
        a1 = samePoint ? 0.0 : std::atan2(dy, dx) * kToDeg;
        ab = 90;
    } else if (data->direction_source == 2) {
        const double a = samePoint ? 0.0 : std::atan2(dy, dx) * kToDeg;
        ab = a - a1;
    }
    bool directionsFixed = false;
    int answer = 0;
    const int half = n_a / 2;

    for (int s = 0; s < list->sourceCount; ++s) {
        Area_Force_Set& src = list->sources[s];
        double* v = src.v;
        double nx = v[AS_NX], ny = v[AS_NY], nxy = v[AS_NXY];
        double mx = v[AS_MX], my = v[AS_MY], mxy = v[AS_MXY];
        double n1, n2, fn, m1, m2, fm, vr = 0, dirV = 0;
        if (!data->principal_input) {
            principal(nx, ny, nxy, &n1, &n2, &fn);
            principal(mx, my, mxy, &m1, &m2, &fm);
            if (withShear) {
                const double sq = v[AS_VX] * v[AS_VX] + v[AS_VY] * v[AS_VY];
                vr = sq < kFloatMax ? std::sqrt(sq)
                                    : std::max(std::fabs(v[AS_VX]), std::fabs(v[AS_VY]));
                dirV = v[AS_VX] == 0 && v[AS_VY] == 0 ? 0.0
                                                      : std::atan2(v[AS_VY], v[AS_VX]) * kToDeg;
            }
        } else {
            n1 = nx, n2 = ny, fn = nxy, m1 = mx, m2 = my, fm = mxy;
            components(n1, n2, fn, &nx, &ny, &nxy);
            components(m1, m2, fm, &mx, &my, &mxy);
            if (withShear) vr = v[AS_VX], dirV = v[AS_VY];
        }
        v[AS_N1] = n1, v[AS_N2] = n2, v[AS_N_ANGLE] = fn;
        v[AS_M1] = m1, v[AS_M2] = m2, v[AS_M_ANGLE] = fm;
        v[AS_V] = vr, v[AS_V_ANGLE] = dirV;

        const bool transformed = std::fabs(n1) >= 0.001 || std::fabs(n2) >= 0.001 ||
                                 std::fabs(m1) >= 0.001 || std::fabs(m2) >= 0.001;
        Force_Set* out = list->items + size_t(s) * n_a;
        for (int k = 0; k < n_a; ++k) {
            out[k].v[FS_FACTOR] = v[AS_FACTOR];
            out[k].v[FS_ANGLE_1] = a1;
            out[k].v[FS_ANGLE_BETWEEN] = ab;
        }
        if (!transformed) {
            if (withShear) {
                double v1, v2;
                split_shear(vr, dirV, a1, ab, &v1, &v2);
                for (int k = 0; k < n_a; ++k) {
                    out[k].v[FS_VALUE] = v[AS_VALUE];
                    out[k].v[FS_SHEAR] = k < half ? v1 : v2;
                }
            }
            continue;
        }
        // The principal direction of the moments of the first transformed set fixes the mesh
        // of this and of every later set.
        if (data->direction_source == 3 && !directionsFixed) {
            a1 = fm;
            ab = 90;
            directionsFixed = true;
            for (int k = 0; k < n_a; ++k) {
                out[k].v[FS_ANGLE_1] = a1;
                out[k].v[FS_ANGLE_BETWEEN] = ab;
            }
        }

        Design d{};
        const int tr = data->transformation;
        if (tr == 0 || tr == 1) {
            // The second triple through the mesh method; plates and shells with both signs.
            double o[6];
            if (tr == 0) Reinforcement_Forces_Method1(mx, my, mxy, a1, ab, o, wall ? 0 : 1);
            else Reinforcement_Forces_Method0(mx, my, mxy, a1, ab, o, wall ? 0 : 1);
            if (wall) {
                d.n[0][0][0] = d.n[0][0][1] = o[0];
                d.n[1][0][0] = d.n[1][0][1] = o[1];
            } else {
                d.m[0][0] = o[0], d.m[1][0] = o[1], d.m[0][1] = o[2], d.m[1][1] = o[3];
            }
            d.c[1] = o[4], d.c[3] = o[5];
        } else if (tr == 2) {
            double o[16];
            if (wall) Reinforcement_Forces_Method2(mx, my, mxy, 0, 0, 0, a1, ab, o);
            else Reinforcement_Forces_Method2(nx, ny, nxy, mx, my, mxy, a1, ab, o);
            // Groups of three: direction 1 bottom, direction 2 bottom, direction 1 top,
            // direction 2 top; two membrane values and the moment.
            const int dirOf[4] = {0, 1, 0, 1}, faceOf[4] = {0, 0, 1, 1};
            for (int g = 0; g < 4; ++g) {
                d.n[dirOf[g]][faceOf[g]][0] = o[3 * g];
                d.n[dirOf[g]][faceOf[g]][1] = o[3 * g + 1];
                d.m[dirOf[g]][faceOf[g]] = o[3 * g + 2];
            }
            if (wall) {
                for (int dir = 0; dir < 2; ++dir) {
                    const double f = d.n[dir][0][0] >= 0 ? d.n[dir][0][0] : d.n[dir][0][1];
                    d.n[dir][0][0] = d.n[dir][0][1] = f;
                }
            }
            for (int i = 0; i < 4; ++i) d.c[i] = o[12 + i];
        } else if (tr == 3) {
            const double nb[2] = {wall ? mx : nx, wall ? my : ny};
            d.n[0][0][0] = d.n[0][0][1] = nb[0];
            d.n[1][0][0] = d.n[1][0][1] = nb[1];
            if (!wall) d.m[0][0] = mx, d.m[1][0] = my;
            d.c[0] = std::min(nx, ny);
            d.c[1] = std::min(mx, my);
        } else {
            const double N = resultant(nx, ny, nxy), M = resultant(mx, my, mxy);
            for (int dir = 0; dir < 2; ++dir)
                for (int face = 0; face < 2; ++face) {
                    d.n[dir][face][0] = d.n[dir][face][1] = wall ? M : N;
                    d.m[dir][face] = M;
                }
        }
        // Design values below 0.001 count as none.
        bool any = false;
        for (auto& dir : d.n)
            for (auto& face : dir)
                for (double& x : face) x = clip(x), any = any || x != 0;
        for (auto& dir : d.m)
            for (double& x : dir) x = clip(x), any = any || x != 0;
        if (shell)
            for (auto& dir : d.n)
                for (auto& face : dir)
                    if (std::fabs(face[1] - face[0]) < 0.001) face[1] = face[0];
        if (plate) {
            // A plate carries no membrane force in its strips.
            for (auto& dir : d.n)
                for (auto& face : dir) face[0] = face[1] = 0;
        }
        if (any) answer = 1;

        for (double& x : d.c) x = clip(x);
        if (plate) {
            v[AS_CONCRETE_1] = 0;
            v[AS_CONCRETE_2] = std::min(d.c[1], d.c[3]);
        } else if (wall) {
            v[AS_CONCRETE_1] = std::min({m1, m2, d.c[1]});
            v[AS_CONCRETE_2] = 0;
        } else {
            if (d.c[0] >= 0) d.c[0] = std::min(d.n[0][0][0], d.n[1][0][0]);
            if (d.c[2] >= 0) d.c[2] = std::min(d.n[0][1][0], d.n[1][1][0]);
            v[AS_CONCRETE_1] = std::min(d.c[0], d.c[2]);
            v[AS_CONCRETE_2] = std::min(d.c[1], d.c[3]);
        }

        double v1 = 0, v2 = 0;
        if (withShear) split_shear(vr, dirV, a1, ab, &v1, &v2);
        auto put = [&](int k, double n, double m, int dir) {
            out[k].v[FS_N] = n;
            out[k].v[FS_M] = m;
            out[k].v[FS_FACTOR_2] = 0;
            out[k].v[FS_VALUE] = withShear ? v[AS_VALUE] : 0.0;
            out[k].v[FS_SHEAR] = withShear ? (dir == 0 ? v1 : v2) : 0.0;
            out[k].v[FS_SPARE] = 0;
        };
        if (plate) {
            put(0, 0, d.m[0][0], 0);
            put(1, 0, -d.m[0][1], 0);
            put(2, 0, d.m[1][0], 1);
            put(3, 0, -d.m[1][1], 1);
        } else if (wall) {
            put(0, d.n[0][0][0], 0, 0);
            put(1, d.n[1][0][0], 0, 1);
        } else {
            int k = 0;
            for (int dir = 0; dir < 2; ++dir)
                for (int face = 0; face < 2; ++face) {
                    const double m = face == 0 ? d.m[dir][0] : -d.m[dir][1];
                    put(k++, d.n[dir][face][0], m, dir);
                    put(k++, d.n[dir][face][1], m, dir);
                }
        }
        // Strips of a loaded point that carry neither force nor moment carry no shear either:
        // their direction's shear is designed on the strips that do. A direction none of whose
        // strips carries anything keeps a real shear force on all of them (as an unloaded point
        // does), else a shear across an unbent direction would be designed by nobody. The load
        // records raise a shear component of 0 to 0.002 kN/m so that the shear design runs;
        // a direction's share of those is no shear force.
        auto unloaded = [&](int k) {
            return std::fabs(out[k].v[FS_N]) < 0.001 && std::fabs(out[k].v[FS_M]) < 0.001;
        };
        constexpr double kGuardShare = 0.005;
        for (int dir = 0; dir < 2; ++dir) {
            const int first = dir == 0 ? 0 : half, last = dir == 0 ? half : n_a;
            const bool guardOnly = std::fabs(dir == 0 ? v1 : v2) < kGuardShare;
            bool anyLoaded = false;
            for (int k = first; k < last; ++k) anyLoaded = anyLoaded || !unloaded(k);
            if (!guardOnly && !anyLoaded) continue;
            for (int k = first; k < last; ++k)
                if (unloaded(k)) out[k].v[FS_SHEAR] = 0;
        }
    }

    if (list_kind == 0 && Alloc_Calc15_Results(&data->results, list->count) > 0) return -1;
    return answer;
}
