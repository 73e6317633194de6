#include "vemoextr/thinwall/dwqbcell.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "qrnalloc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace dwqbtest;

namespace {

// The lines of a cell's chain by number, and a check that the chain is closed in path order.
std::vector<int> chain(int cell) {
    const DWQB_State* st = DWQB_Get_State();
    std::vector<int> numbers;
    const DWQB_Cell_Edge* e = st->cellHeads[cell];
    const DWQB_Node* start = e->first;
    const DWQB_Cell_Edge* last = e;
    for (; e; e = e->next) {
        EXPECT_TRUE(e->line);
        if (!e->line) continue;
        EXPECT_TRUE((e->line->startNode == e->first && e->line->endNode == e->second) ||
                    (e->line->endNode == e->first && e->line->startNode == e->second));
        if (e->next) {
            EXPECT_EQ(e->second, e->next->first);
        }
        numbers.push_back(e->line->number);
        last = e;
    }
    EXPECT_EQ(last->second, start) << "chain not closed";
    return numbers;
}

const Node two_boxes[] = {{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 0, 10}, {5, 10, 10}, {6, 20, 10}};

} // namespace

TEST(DwqbCellSearch, OpenTreeHasNone) {
    build_i_section();
    EXPECT_EQ(_Find_Cells(), 6);
    EXPECT_EQ(DWQB_Get_State()->cellStatus, 0);
    EXPECT_EQ(DWQB_Get_State()->lastCell, -1);
    EXPECT_EQ(DWQB_Get_State()->lastCell, -1);
}

TEST(DwqbCellSearch, RectangleIsOneCellInPathOrder) {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}, {3, 10, 5}, {4, 0, 5}};
    const Line lines[] = {{11, 1, 2, 1}, {12, 2, 3, 1}, {13, 3, 4, 1}, {14, 4, 1, 1}};
    build(nodes, lines);
    EXPECT_EQ(_Find_Cells(), 4);
    EXPECT_EQ(DWQB_Get_State()->cellStatus, 1);
    EXPECT_EQ(DWQB_Get_State()->lastCell, 0);
    std::vector<int> c = chain(0);
    ASSERT_EQ(c.size(), 4u);
    std::sort(c.begin(), c.end());
    EXPECT_EQ(c, (std::vector<int>{11, 12, 13, 14}));
}

TEST(DwqbCellSearch, SharedWallIsInBothCells) {
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 6, 1}, {4, 6, 5, 1},
                          {5, 5, 4, 1}, {6, 4, 1, 1}, {7, 2, 5, 1}};
    build(two_boxes, lines);
    _Find_Cells();
    ASSERT_EQ(DWQB_Get_State()->cellStatus, 2);
    int shared = 0;
    for (int cell = 0; cell < 2; ++cell) {
        const std::vector<int> c = chain(cell);
        EXPECT_EQ(c.size(), 4u);
        shared += static_cast<int>(std::count(c.begin(), c.end(), 7));
    }
    EXPECT_EQ(shared, 2);
}

TEST(DwqbCellSearch, SeparateRectanglesAreNotConnected) {
    const Node nodes[] = {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 0, 1},
                          {5, 5, 0}, {6, 6, 0}, {7, 6, 1}, {8, 5, 1}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1},
                          {5, 5, 6, 1}, {6, 6, 7, 1}, {7, 7, 8, 1}, {8, 8, 5, 1}};
    build(nodes, lines);
    _Find_Cells();
    EXPECT_EQ(DWQB_Get_State()->cellStatus, -1);
}

// A ladder of 120 boxes: 242 nodes, 361 lines, 361 - 242 + 1 = 120 cells, each closed.
TEST(DwqbCellSearch, LadderOfBoxes) {
    DWQB_Begin();
    const int boxes = 120;
    for (int i = 0; i <= boxes; ++i) {
        New_Thin_Wall_Node(2 * i + 1, 10.0 * i, 0);
        New_Thin_Wall_Node(2 * i + 2, 10.0 * i, 10);
    }
    int number = 1;
    for (int i = 0; i <= boxes; ++i) DWQB_Add_Line(number++, 2 * i + 1, 2 * i + 2, 1);
    for (int i = 0; i < boxes; ++i) {
        DWQB_Add_Line(number++, 2 * i + 1, 2 * i + 3, 1);
        DWQB_Add_Line(number++, 2 * i + 2, 2 * i + 4, 1);
    }
    EXPECT_EQ(_Find_Cells(), 242);
    ASSERT_EQ(DWQB_Get_State()->cellStatus, boxes);
    for (int cell = 0; cell < boxes; ++cell) EXPECT_GE(chain(cell).size(), 4u);
    // A second search reuses the released edges.
    qrn::Alloc_Fail_At(0);
    _Find_Cells();
    EXPECT_FALSE(qrn::Alloc_Fail_Hit());
    qrn::Alloc_Fail_At(-1);
    EXPECT_EQ(DWQB_Get_State()->cellStatus, boxes);
    DWQB_Begin();
    EXPECT_EQ(DWQB_Get_State()->lastCell, -1);
}

TEST(DwqbCellSearch, NoNodes) {
    DWQB_Begin();
    EXPECT_EQ(_Find_Cells(), 0);
    EXPECT_EQ(DWQB_Get_State()->cellStatus, 0);
}

TEST(DwqbCellSearch, BufferGrowsByTenBeyondTheNeed) {
    DWQB_State* st = DWQB_Get_State();
    QRN_Free("dwqb", 0, "cells", st->bufferBlock); // start from an empty buffer
    st->bufferBlock = nullptr;
    st->bufferCapacity = 0;
    st->bufferCells = 0;
    std::vector<int> capacity;
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, static_cast<uint32_t>(i)), 1);
        capacity.push_back(st->bufferCapacity);
    }
    EXPECT_EQ(capacity[0], 11);
    EXPECT_EQ(capacity[10], 11);
    EXPECT_EQ(capacity[11], 22);
    EXPECT_EQ(st->bufferValues, 12 * 12 + 3 * 12);
    EXPECT_EQ(st->cellIds[11].flags, 11u);
}

// Zero row and column: the other unknowns as if the cell were absent (hand: 2x + y = 3,
// x + 3y = 5 -> x = 4/5, y = 7/5).
TEST(DwqbCellSearch, SolverLeavesZeroRowOut) {
    double M[9] = {2, 9, 1, 9, 0, 9, 1, 9, 3};
    double b[3] = {3, 8, 5};
    _Solve_Cell_Equations(M, b, 3);
    EXPECT_NEAR(b[0], 0.8, 1e-14);
    EXPECT_EQ(b[1], 0.0);
    EXPECT_NEAR(b[2], 1.4, 1e-14);
}

TEST(DwqbCellLines, TheChainWithOrientationsAndLimitedToAnotherCell) {
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 6, 1}, {4, 6, 5, 1},
                          {5, 5, 4, 1}, {6, 4, 1, 1}, {7, 2, 5, 1}};
    build(two_boxes, lines);
    _Find_Cells();
    ASSERT_EQ(DWQB_Get_State()->cellStatus, 2);
    const DWQB_State* st = DWQB_Get_State();
    for (int cell = 0; cell < 2; ++cell) {
        // The whole chain in path order, +1 where the chain runs from the line's start.
        ASSERT_EQ(Set_Cell_Lines(cell, -1), 1);
        int o = 0;
        const DWQB_Cell_Edge* e = st->cellHeads[cell];
        for (DWQB_Line* l; (l = Next_Cell_Line(&o)); e = e->next) {
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(l, e->line);
            EXPECT_EQ(o, e->first == l->startNode ? 1 : -1);
        }
        EXPECT_EQ(e, nullptr);
        EXPECT_EQ(Next_Cell_Line(&o), nullptr);
        // Limited to the other cell: only the shared wall 7, oriented as the other cell runs.
        ASSERT_EQ(Set_Cell_Lines(cell, 1 - cell), 1);
        DWQB_Line* l = Next_Cell_Line(&o);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->number, 7);
        int other = 0;
        for (const DWQB_Cell_Edge* f = st->cellHeads[1 - cell]; f; f = f->next)
            if (f->line == l) other = f->first == l->startNode ? 1 : -1;
        EXPECT_EQ(o, other);
        EXPECT_EQ(Next_Cell_Line(&o), nullptr);
    }
    // Lists that do not exist give nothing.
    int o0 = 0;
    EXPECT_EQ(Set_Cell_Lines(2, -1), 0);
    EXPECT_EQ(Next_Cell_Line(&o0), nullptr);
    EXPECT_EQ(Set_Cell_Lines(0, 5), 0);
}
