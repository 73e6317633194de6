#include "talmurix/present/tlx_vgridbuild.h"

#include <gtest/gtest.h>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tlx_grid.h"
#include "talmurix/present/tlx_scene.h"

namespace {

struct Group : GeoGroup {
    ~Group() override { deleteMembers(); }
};

// Each member carries one value of quantity 5 at the centre of its box; the evaluator deposits
// it into every cell the box reaches.
void Deposit(Geometric* object, BoxGrid2D* grid, const CellRange& r, void*) {
    const Probe* p = static_cast<const Probe*>(object);
    float v = p->range.min;
    for (int32_t i = r.i0; i <= r.i1; ++i)
        for (int32_t j = r.j0; j <= r.j1; ++j) BoxGrid2D_Add_Ranges(*grid, i, j, &v, &v);
}

int Ticks = 0;
void Tick() { ++Ticks; }

TEST(ValueGrid, MinMaxGridHoldsEachCellsExtremes) {
    // A 3 x 2 cell fixture (cells of 1 m from (0, 0)) with two small members per cell.
    Group g;
    float expectMin[3][2], expectMax[3][2];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            float a = float(10 * i + j), b = float(-3 * i + 2 * j - 1);
            for (float v : {a, b}) {
                Probe* p = new Probe(0, Box_Of(i + 0.3f, j + 0.3f, 0, i + 0.6f, j + 0.6f, 0));
                p->range = {v, v, 0};
                g.addMember(p);
            }
            expectMin[i][j] = std::min(a, b);
            expectMax[i][j] = std::max(a, b);
        }
    const int32_t q[1] = {5};
    Ticks = 0;
    IsBusyFct = Tick;
    BoxGrid2D* grid =
        Value_Grid_Build({0.01f, 0.01f, 2.99f, 1.99f, 0}, {0, 0}, {1, 1}, q, 1, Deposit, nullptr, &g);
    IsBusyFct = nullptr;
    EXPECT_EQ(Ticks, 12);
    ASSERT_EQ(grid->nx, 3);
    ASSERT_EQ(grid->ny, 2);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            Range_List* c = BoxGrid2D_Cell(*grid, grid->i0 + i, grid->j0 + j);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->items[0].min, expectMin[i][j]) << i << "," << j;
            EXPECT_EQ(c->items[0].max, expectMax[i][j]) << i << "," << j;
        }
    Value_Grid_Free(grid);
}

// The member filter of the grid: a member it refuses adds nothing and costs no busy tick.
// Members of values 1 (refused) and 2 (taken) in one cell: the cell holds 2 .. 2.
bool Takes_Two(const Geometric* m) { return static_cast<const Probe*>(m)->range.min == 2; }

TEST(ValueGrid, TheMemberFilterChoosesTheMembers) {
    Group g;
    for (float v : {1.0f, 2.0f, 1.0f}) {
        Probe* p = new Probe(0, Box_Of(0.3f, 0.3f, 0, 0.6f, 0.6f, 0));
        p->range = {v, v, 0};
        g.addMember(p);
    }
    const int32_t q[1] = {5};
    Ticks = 0;
    IsBusyFct = Tick;
    BoxGrid2D* grid = Value_Grid_Build({0.01f, 0.01f, 0.99f, 0.99f, 0}, {0, 0}, {1, 1}, q, 1,
                                       Deposit, nullptr, &g, Takes_Two);
    IsBusyFct = nullptr;
    EXPECT_EQ(Ticks, 1);
    Range_List* c = BoxGrid2D_Cell(*grid, grid->i0, grid->j0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->items[0].min, 2);
    EXPECT_EQ(c->items[0].max, 2);
    Value_Grid_Free(grid);
}

}  // namespace
