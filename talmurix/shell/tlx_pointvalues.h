// The values of result quantities at a point inside an element: each quantity interpolated
// linearly from the three corner objects of the element's triangle at their plane positions
// (the corners' position2D), the point given in the same plane. A quantity is delivered only
// when all three corners deliver it. State: the point-interpolation slot that the model set-ups
// fill. Called through that slot by the presentation's value queries inside elements.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_point.h"

// Writes the value and state of each of the count quantities at the point; answers how many
// were delivered (state 1). A missing corner, or corners that span no triangle, deliver none
// (state Value_None, value 0).
int32_t Interpolate_Point_Values(const Point* const corners[3], const Vec2& point,
                                 const int32_t* quantities, int32_t count, float* values,
                                 int32_t* states);

using Point_Values_Fct = decltype(&Interpolate_Point_Values);
// The point-interpolation slot: none until a model set-up fills it.
extern Point_Values_Fct Point_Interpolation_Slot;
