// Palettes, contour properties and lights: the colour scales, the value range and contour
// levels of a contour display with its legend format, and the light of shaded faces.
// State: the change-stamp counter shared by all contour properties. Called by the view, the
// picture layers, the contour painters and the legend.
#pragma once

#include <cstdint>

#include "tlx_vector.h"

struct LightSource {
    Vec3 direction;  // unit vector
    float ambient;
    float diffuse;

    LightSource(const Vec3& direction, float ambient, float diffuse);
};
