// Plane triangle tests of the viewer geometry: whether a triangle given by its corners relative
// to a query point contains that point, with the point's local coordinates.
// State: none. Called by the picture layers' plane-coordinate picking.
#pragma once

#include "tlx_vector.h"

// c1, c2, c3 relative to the query point; out (when given) gets the local coordinates (xi, eta)
// of the point when it is inside. A point on an edge of a counter-clockwise triangle is inside.
bool Tri_Contains_Origin(const Vec2& c1, const Vec2& c2, const Vec2& c3, Vec2* out);
