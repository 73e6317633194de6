/*
 * Builds a light source and reduces its direction to unit length.
 */
#include "tlx_contour.h"

LightSource::LightSource(const Vec3& d, float a, float f) : ambient(a), diffuse(f) {
    Vec3_Unit(direction, d);
}
