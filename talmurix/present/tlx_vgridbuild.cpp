#include "talmurix/present/tlx_vgridbuild.h"

#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_grid.h"
#include "talmurix/viewmodel/tlx_sampling.h"

BoxGrid2D* Value_Grid_Build(const Box2& bounds, const Vec2& origin, const Vec2& steps,
                            const int32_t* quantities, int32_t count, BoxGridObject evaluator,
                            void* user, GeoGroup* group, GridMemberFilter filter) {
    BoxGrid2D* grid = new BoxGrid2D;
    BoxGrid2D_Init(*grid);
    BoxGrid2D_Build(*grid, bounds, origin, steps, quantities, count, evaluator, user, nullptr);
    if (!filter) {
        group->forEachMember(Grid_Cell_Values_Busy, grid);
        return grid;
    }
    struct Filtered {
        BoxGrid2D* grid;
        GridMemberFilter filter;
    } f{grid, filter};
    group->forEachMember(
        [](Geometric* member, void* data) {
            auto* f = static_cast<Filtered*>(data);
            return !f->filter(member) || Grid_Cell_Values_Busy(member, f->grid);
        },
        &f);
    return grid;
}

void Value_Grid_Free(BoxGrid2D* grid) {
    if (!grid) return;
    BoxGrid2D_Free(*grid);
    delete grid;
}
