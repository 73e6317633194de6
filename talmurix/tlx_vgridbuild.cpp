/*
 * Builds a heap-allocated value grid from the members of a group and releases it again; a grid
 * from Value_Grid_Build belongs to the caller, who hands it to Value_Grid_Free.
 */
#include "tlx_vgridbuild.h"

#include "tlx_geometric.h"
#include "tlx_grid.h"
#include "tlx_scene.h"

BoxGrid2D* Value_Grid_Build(const Box2& bounds, const Vec2& origin, const Vec2& steps,
                            const int32_t* quantities, int32_t count, BoxGridObject evaluator,
                            void* user, GeoGroup* group) {
    BoxGrid2D* grid = new BoxGrid2D;
    BoxGrid2D_Init(*grid);
    BoxGrid2D_Build(*grid, bounds, origin, steps, quantities, count, evaluator, user, nullptr);
    // The group must not be null; the optional busy callback runs after each member.
    for (int32_t i = 0; i < group->size(); ++i) {
        BoxGrid2D_Add_Object(*grid, group->memberAt(i));
        if (IsBusyFct) IsBusyFct();
    }
    return grid;
}

void Value_Grid_Free(BoxGrid2D* grid) {
    if (!grid) return;
    BoxGrid2D_Free(*grid);
    delete grid;
}
