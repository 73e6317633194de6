// The hatch lines of the positions of the active plane: built from the outline and the openings,
// paired crossings, rebuilt without doubling, freed with the plane's areas and their position.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kwint/modelling/kwareaitem.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/tests/area_fixture.h"

namespace {

// Each test starts from the same plate and opening with no hatch lines built. The tests then build
// lines through Build_Area_Item_List or the two grid functions and check the result from the
// position's side (items, item_count) and over the common list (Count_Area_Items,
// First_Area_Item). Both views must agree, because a position holds only its first line and a
// count into that common list.
class Hatch_Lines : public AreaTest {
  protected:
    Model_Area* position = nullptr;
    Model_Area* opening = nullptr;
    void SetUp() override {
        AreaTest::SetUp();
        Free_All_Area_Items();
        // A position of 4 m x 3 m with an opening 1 .. 2 x 1 .. 2, hatched every metre.
        position = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
        opening = Polygon_Area(Area_Opening, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
        position->ext_number = 1;
        deck->hatch.colour = 7;
        deck->hatch.spacing_x = deck->hatch.spacing_y = 1.0;
        // The position's plane has to be active before the hatch is built, as the lines belong to
        // the positions of the active plane.
        Activate_Area_Plane(position);
        Reactivate_Plane_After_Undo(deck); // the plane being edited
    }
    void TearDown() override {
        // The lines point to their area and plane, so they go before the base class clears up.
        Free_All_Area_Items();
        AreaTest::TearDown();
    }
    // The lines of the position, in list order, checked to stand one after another.
    std::vector<const Area_Item*> Lines_Of(const Model_Area* a) {
        std::vector<const Area_Item*> out;
        const Area_Item* it = a->items;
        for (int k = 0; k < a->item_count && it; ++k, it = it->next) {
            EXPECT_EQ(it->area, a);
            out.push_back(it);
        }
        return out;
    }
};

// The tolerance is ten times the 0.00001 by which a scan may be shifted, so expected values can be
// written as whole metres.
bool Near(double a, double b) {
    return std::fabs(a - b) < 1e-4;
}

TEST_F(Hatch_Lines, AnOpeningCutsTheLinesThatCrossIt) {
    Build_Area_Item_List(nullptr);
    ASSERT_EQ(position->item_count, 9);
    EXPECT_EQ(Count_Area_Items(), 9);
    EXPECT_EQ(opening->item_count, 0);
    // By hand: horizontal lines at y = 0, 1, 2 (+0.00001): 0..4, then 0..1 and 2..4 beside the
    // opening, then 0..4 (just above the opening); vertical lines at x = 0, 1, 2, 3 likewise.
    struct Seg {
        double x1, y1, x2, y2;
    };
    // Four horizontal pieces come first, then five vertical ones. No line stands on the far edges
    // y = 3 and x = 4.
    const Seg expected[] = {{0, 0, 4, 0}, {0, 1, 1, 1}, {2, 1, 4, 1}, {0, 2, 4, 2},
                            {0, 0, 0, 3}, {1, 0, 1, 1}, {1, 2, 1, 3}, {2, 0, 2, 3},
                            {3, 0, 3, 3}};
    const auto lines = Lines_Of(position);
    ASSERT_EQ(lines.size(), 9u);
    for (size_t k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        const Area_Item* it = lines[k];
        EXPECT_TRUE(Near(it->start[0], expected[k].x1) && Near(it->start[1], expected[k].y1) &&
                    Near(it->end[0], expected[k].x2) && Near(it->end[1], expected[k].y2))
            << it->start[0] << "," << it->start[1] << " - " << it->end[0] << "," << it->end[1];
        EXPECT_EQ(it->start[2], 0.0);
        EXPECT_EQ(it->colour, 7);
        EXPECT_EQ(it->plane, deck);
        EXPECT_EQ(Get_Area_Item_Plane(it), deck);
        // Made global at once: the deck is z = 0.
        EXPECT_EQ(it->needs_global, 0);
        // Lengths are compared instead of coordinates, so the check does not depend on where the
        // plane's own axes lie. X and Y are enough because the deck is level.
        EXPECT_NEAR(std::hypot(it->global_end[0] - it->global_start[0],
                               it->global_end[1] - it->global_start[1]),
                    std::hypot(it->end[0] - it->start[0], it->end[1] - it->start[1]), 1e-9);
        EXPECT_NEAR(it->global_start[2], 0.0, 1e-9);
        // No part of a line lies inside the opening.
        const double mx = (it->start[0] + it->end[0]) / 2, my = (it->start[1] + it->end[1]) / 2;
        // A wrongly paired piece from x = 1 to 2 at y = 1.00001 would have its midpoint at (1.5,
        // 1.00001) and fail here.
        EXPECT_FALSE(mx > 1 && mx < 2 && my > 1 && my < 2);
    }
}

TEST_F(Hatch_Lines, SpacingsSwitchDirectionsOffAndRebuildingDoesNotDouble) {
    struct Case {
        double horizontal, vertical;
        int lines;
    };
    // Zero or a negative spacing switches a direction off. spacing_x governs the horizontal lines:
    // at 0.5 they stand at y = 0, 0.5, 1, 1.5, 2 and 2.5, and the opening splits those at 1 and
    // 1.5, giving 1 + 1 + 2 + 2 + 1 + 1 = 8.
    const Case cases[] = {{1, 1, 9}, {-1, 1, 5}, {1, 0, 4}, {0, -1, 0}, {0.5, -1, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horizontal);
        SCOPED_TRACE(c.vertical);
        deck->hatch.spacing_x = c.horizontal, deck->hatch.spacing_y = c.vertical;
        Clear_Area_Mesh_Data();
        Build_Area_Item_List(deck);
        // The second build must replace the first. The total is checked as well as the position's
        // count, since lines left behind in the common list would show only there.
        Build_Area_Item_List(deck);
        EXPECT_EQ(position->item_count, c.lines);
        EXPECT_EQ(Count_Area_Items(), c.lines);
    }
}

TEST_F(Hatch_Lines, ClearingAndDeletingFreeTheLines) {
    Build_Area_Item_List(nullptr);
    ASSERT_EQ(Count_Area_Items(), 9);
    Clear_Area_Mesh_Data();
    EXPECT_EQ(Count_Area_Items(), 0);
    EXPECT_EQ(position->items, nullptr);
    EXPECT_EQ(position->item_count, 0);
    Build_Area_Item_List(nullptr);
    Delete_Area(position);
    // The position is gone, so only the common list can be asked.
    EXPECT_EQ(Count_Area_Items(), 0);
    EXPECT_EQ(First_Area_Item(), nullptr);
}

TEST_F(Hatch_Lines, AScanThroughAVertexIsNudgedToAnEvenCount) {
    // The right side split at (2, 1): y = 1 crosses only the left side strictly, so the scan
    // moves up by 0.00001 and then meets both sides.
    const Grid_Edge edges[] = {{0, 0, 2, 0}, {2, 0, 2, 1}, {2, 1, 2, 2}, {2, 2, 0, 2}, {0, 2, 0, 0}};
    std::vector<double> scratch;
    Free_Area_Items_Of_Area(position);
    // The third argument is the coordinate of a single scan, not a spacing. The left side comes
    // last in the edge array, yet the line starts at x = 0: crossings are paired by position, not
    // by edge order.
    ASSERT_EQ(Add_Horizontal_Grid_Items(edges, 5, 1.0, scratch, position), 1);
    const Area_Item* it = position->items;
    ASSERT_NE(it, nullptr);
    EXPECT_DOUBLE_EQ(it->start[0], 0.0);
    EXPECT_DOUBLE_EQ(it->end[0], 2.0);
    EXPECT_NEAR(it->start[1], 1.00001, 1e-12);
    // x = 3 lies beyond the square and meets no edge; x = 0.5 meets the lower and upper edges, one
    // pair and so one line.
    EXPECT_EQ(Add_Vertical_Grid_Items(edges, 5, 3.0, scratch, position), 0);
    EXPECT_EQ(Add_Vertical_Grid_Items(edges, 5, 0.5, scratch, position), 1);
    EXPECT_EQ(position->item_count, 2);
    // Later lines go behind the first, so items keeps its value.
    EXPECT_EQ(position->items, it);
}

} // namespace

namespace {

// The area members of named selection lists in the model file.
class Listed_Areas : public AreaTest {};

std::string Listed_Text(Model_Area* const* areas, int count) {
    std::FILE* f = std::tmpfile();
    Write_Listed_Areas(f, areas, count);
    // The write position gives the text's length, so it must be read before the rewind.
    std::string text(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    const size_t got = std::fread(text.data(), 1, text.size(), f);
    std::fclose(f);
    text.resize(got);
    return text;
}

std::FILE* File_Of(const char* text) {
    std::FILE* f = std::tmpfile();
    std::fputs(text, f);
    // The stream has to be repositioned between writing and reading; the caller closes it.
    std::rewind(f);
    return f;
}

TEST_F(Listed_Areas, NumbersResolveByKindAndDeletedMembersWriteZero) {
    Model_Area* p5 = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    Model_Area* r5 = Polygon_Area(Area_Reinforcement, {{1, 1}, {2, 1}, {2, 2}});
    Model_Area* p3 = Polygon_Area(Area_Position, {{5, 0}, {6, 0}, {6, 1}});
    // Position and reinforcement share number 5 on purpose: only the kind tells them apart.
    p5->ext_number = 5, r5->ext_number = 5, p3->ext_number = 3;

    std::FILE* f = File_Of(" 5 3 7\n 5\n");
    const auto positions = Read_Listed_Positions(f, 3);
    // Reads on from where the positions ended, so the two calls must keep the order of the file.
    const auto reinforcements = Read_Listed_Reinforcements(f, 1);
    std::fclose(f);
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[0], p5);
    EXPECT_EQ(positions[1], p3);
    EXPECT_EQ(positions[2], nullptr); // no position 7
    ASSERT_EQ(reinforcements.size(), 1u);
    EXPECT_EQ(reinforcements[0], r5);

    Model_Area* members[] = {p5, p3, r5};
    EXPECT_EQ(Listed_Text(members, 3), " 5 3 5\n");
    Delete_Area(p3);
    // The array still holds the deleted area's pointer. Its place is kept with a 0, so the number
    // of entries still matches the count.
    EXPECT_EQ(Listed_Text(members, 3), " 5 0 5\n");
}

TEST_F(Listed_Areas, LineFeedsAfterEveryTwentiethMember) {
    Model_Area* p = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}});
    p->ext_number = 1;
    std::vector<Model_Area*> members(42, p);
    std::string expected;
    for (int k = 0; k < 42; ++k) {
        expected += " 1";
        // The index counts from 0, so the first row holds 21 numbers, the second 20 and the last
        // the remaining one.
        if (k == 20 || k == 40) expected += "\n";
    }
    expected += "\n";
    EXPECT_EQ(Listed_Text(members.data(), 42), expected);
    // Read back: the same members.
    std::FILE* f = File_Of(expected.c_str());
    const auto back = Read_Listed_Positions(f, 42);
    std::fclose(f);
    EXPECT_EQ(back, members);
}

TEST_F(Listed_Areas, AShortOrDamagedListGivesAShorterArray) {
    Model_Area* p = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}});
    p->ext_number = 1;
    for (const char* text : {" 1 1", " 1 x 1", ""}) {
        SCOPED_TRACE(text);
        std::FILE* f = File_Of(text);
        // The list ends at the first number that cannot be read, so callers must compare the size
        // with the count they asked for. An unknown number is different: it keeps its place as a
        // null pointer.
        EXPECT_LT(Read_Listed_Positions(f, 3).size(), 3u);
        std::fclose(f);
    }
}

} // namespace
