// Result values at a point inside an element.
#include "talmurix/shell/tlx_pointvalues.h"

#include <cmath>

#include "talmurix/objects/tlx_triangle.h"

Point_Values_Fct Point_Interpolation_Slot = nullptr;

int32_t Interpolate_Point_Values(const Point* const corners[3], const Vec2& point,
                                 const int32_t* quantities, int32_t count, float* values,
                                 int32_t* states) {
    if (!quantities || !values || !states || count <= 0) return 0;
    for (int32_t k = 0; k < count; ++k) values[k] = 0, states[k] = Value_None;
    if (!corners || !corners[0] || !corners[1] || !corners[2]) return 0;
    const Vec2 p1 = corners[0]->position2D(), p2 = corners[1]->position2D(), p3 = corners[2]->position2D();
    // A triangle of no area has no local coordinates.
    const double area = (double(p2.x) - p1.x) * (double(p3.y) - p1.y) - (double(p3.x) - p1.x) * (double(p2.y) - p1.y);
    if (std::fabs(area) <= 1e-12) return 0;
    const LocalMap map = Tri_Local_Map_Points(p1, p2, p3);
    int32_t delivered = 0;
    for (int32_t k = 0; k < count; ++k) {
        float v[3];
        int32_t s = Value_Delivered;
        for (int i = 0; i < 3 && s == Value_Delivered; ++i) v[i] = Point_Value(corners[i], s, quantities[k], 0);
        if (s != Value_Delivered) {
            states[k] = s;
            continue;
        }
        values[k] = Tri_Interpolate_Map(map, point, v[0], v[1], v[2]);
        states[k] = Value_Delivered;
        ++delivered;
    }
    return delivered;
}
