/*
 * Decides from the signs of three cross products whether a triangle contains the origin, and takes
 * the local coordinates from the same products.
 */
#include "tlx_triangle.h"

static double Cross(const Vec2& u, const Vec2& v) { return double(u.x) * v.y - double(u.y) * v.x; }

bool Tri_Contains_Origin(const Vec2& c1, const Vec2& c2, const Vec2& c3, Vec2* out) {
    if ((c1.x < 0 && c2.x < 0 && c3.x < 0) || (c1.x > 0 && c2.x > 0 && c3.x > 0)) return false;
    if ((c1.y < 0 && c2.y < 0 && c3.y < 0) || (c1.y > 0 && c2.y > 0 && c3.y > 0)) return false;
    double s12 = Cross(c1, c2), s23 = Cross(c2, c3), s31 = Cross(c3, c1);
    bool inside = (s12 < 0 && s23 < 0 && s31 < 0) || (s12 >= 0 && s23 >= 0 && s31 >= 0);
    if (!inside) return false;
    if (out) {
        // d is twice the signed area; s31 / d and s12 / d are the weights of c2 and c3.
        double d = s12 + s23 + s31;
        *out = d == 0 ? Vec2{0, 0} : Vec2{float(s31 / d), float(s12 / d)};
    }
    return true;
}
