// Test points of the geometry tests: a Point3D with one scalar value and one vector value for
// every quantity (state 1), or none (state 4).
#pragma once

#include "talmurix/objects/tlx_point.h"

struct Valued_Point : Point3D {
    float value = 0;
    Vec3 vector = {0, 0, 0};
    int32_t answer = Value_Delivered;
    Valued_Point(float x, float y, float z, float v, int32_t a = Value_Delivered)
        : Point3D(x, y, z), value(v), vector{v, 2 * v, 3 * v}, answer(a) {}
    float scalarAt(int32_t& state, int32_t, int32_t) const override {
        state = answer;
        return value;
    }
    Vec3 vectorAt(int32_t& state, int32_t, int32_t) const override {
        state = answer;
        return vector;
    }
};
