// The min/max value grid of the vertex-grid properties, built over the members of a group
// (kept apart from the properties, whose lists use the other array family).
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/objects/tlx_vector.h"

class Geometric;
class GeoGroup;
struct BoxGrid2D;
struct CellRange;
using BoxGridObject = void (*)(Geometric* object, BoxGrid2D* grid, const CellRange& range,
                               void* user);

// Which members of the group a value grid takes; none: every member.
using GridMemberFilter = bool (*)(const Geometric* member);

// A grid over bounds with the spacing and origin for the quantities, every member of the
// group that the filter takes added through the cell evaluator (the busy callback after each);
// free with Value_Grid_Free.
BoxGrid2D* Value_Grid_Build(const Box2& bounds, const Vec2& origin, const Vec2& steps,
                            const int32_t* quantities, int32_t count, BoxGridObject evaluator,
                            void* user, GeoGroup* group, GridMemberFilter filter = nullptr);
void Value_Grid_Free(BoxGrid2D* grid);
