// The draw queue and the viewport stack: run order, start at a node, key range, the clip
// rectangle of the stack and of a partial redraw, and the painter's picture in pixels.
#include "kwint/app/kwdrawq.h"

#include <string>
#include <vector>

#include "kwint/app/kwtree.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "vemowin/gfx.h"

namespace {

struct Item {
    int id;
    std::vector<int>* ran;
};

void Record(void* argument) {
    const Item* item = static_cast<Item*>(argument);
    item->ran->push_back(item->id);
}

class KwintDrawQueue : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Free_Draw_Queue();
        Reset_Viewport_Stack();
    }
    void TearDown() override {
        Free_Draw_Queue();
        KwintTest::TearDown();
    }
};

TEST_F(KwintDrawQueue, AscendingKeysEqualKeysInQueuingOrderAndAStartNode) {
    const struct {
        std::vector<double> keys;
        int start; // index of the start node, -1 none
        std::vector<int> order;
    } cases[] = {
        {{2, 1, 2}, -1, {1, 0, 2}},
        {{0, 1, 2, 3}, 1, {1, 2, 3}},
        {{5, 5, 5, 5, 5}, 2, {2, 3, 4}}, // a wall seen face-on: one key for everything
        {{3, 2, 1, 0}, -1, {3, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        Free_Draw_Queue();
        std::vector<int> ran;
        std::vector<Item> items(c.keys.size());
        std::vector<Draw_Queue_Node*> nodes;
        for (size_t k = 0; k < c.keys.size(); ++k) {
            items[k] = {int(k), &ran};
            nodes.push_back(Queue_Draw_Item(c.keys[k], &items[k], Record));
        }
        Flush_Draw_Queue(c.start < 0 ? nullptr : nodes[size_t(c.start)]);
        EXPECT_EQ(ran, c.order);
        // The queue stays for partial redraws.
        EXPECT_EQ(Draw_Queue_Size(), int(c.keys.size()));
    }
}

// A collected partial redraw starts at the entry of smallest key over the union of the boxes
// and runs the queue from there; one of an older queue is not due and starts afresh.
TEST_F(KwintDrawQueue, APendingRedrawStartsAtTheSmallestKeyOverTheUnionOfTheBoxes) {
    std::vector<int> ran;
    Item items[4] = {{0, &ran}, {1, &ran}, {2, &ran}, {3, &ran}};
    Draw_Queue_Node* n[4];
    for (int k = 0; k < 4; ++k)
        n[k] = Queue_Draw_Item(double(k), &items[k], Record);
    Pending_Redraw r;
    EXPECT_FALSE(r.Due());
    r.Add(n[2], 10, 10, 20, 20);
    r.Add(n[1], 5, 30, 8, 40);         // by its queue key 1: the new start
    r.Add(n[3], 0.5, 0, 0, 1, 1);      // an own key below both: the start
    r.Add(nullptr, -100, -100, 100, 100); // nothing
    ASSERT_TRUE(r.Due());
    EXPECT_EQ(r.start, n[3]);
    EXPECT_EQ(r.box[0], 0);
    EXPECT_EQ(r.box[1], 0);
    EXPECT_EQ(r.box[2], 20);
    EXPECT_EQ(r.box[3], 40);
    r.Flush();
    EXPECT_EQ(ran, (std::vector<int>{3}));
    EXPECT_EQ(Partial_Redraw().right, 20 + 4); // widened by the inner viewport
    Free_Draw_Queue();
    EXPECT_FALSE(r.Due());
    ran.clear();
    r.Flush();
    EXPECT_TRUE(ran.empty());
    Draw_Queue_Node* m = Queue_Draw_Item(7, &items[0], Record);
    r.Add(m, 50, 50, 60, 60);
    EXPECT_EQ(r.start, m);
    EXPECT_EQ(r.box[0], 50);
}

TEST_F(KwintDrawQueue, KeyRangeAndRelativeDepth) {
    std::vector<int> ran;
    Item a{0, &ran};
    Queue_Draw_Item(7, &a, Record);
    Queue_Draw_Item(-3, &a, Record);
    Queue_Draw_Item(2, &a, Record);
    EXPECT_EQ(Lowest_Draw_Key(), -3);
    EXPECT_EQ(Highest_Draw_Key(), 7);
    EXPECT_DOUBLE_EQ(Relative_Draw_Depth(-3), 0.0);
    EXPECT_DOUBLE_EQ(Relative_Draw_Depth(7), 1.0);
    EXPECT_DOUBLE_EQ(Relative_Draw_Depth(2), 0.5);
    // After the free the first item sets both ends; with one key everything is nearest.
    Free_Draw_Queue();
    EXPECT_EQ(Draw_Queue_Empty(), 1);
    Queue_Draw_Item(4, &a, Record);
    EXPECT_EQ(Lowest_Draw_Key(), 4);
    EXPECT_EQ(Highest_Draw_Key(), 4);
    EXPECT_DOUBLE_EQ(Relative_Draw_Depth(4), 1.0);
}

TEST_F(KwintDrawQueue, AnEmptyFlushRunsNothingAndLeavesTheTreeAlone) {
    Build_Model_Tree();
    const int before = Model_Tree_Rebuild_Count();
    Model_Tree_Changed();
    Flush_Draw_Queue(nullptr);
    EXPECT_EQ(Model_Tree_Rebuild_Count(), before);
    std::vector<int> ran;
    Item a{1, &ran};
    Queue_Draw_Item(0, &a, Record);
    Flush_Draw_Queue(nullptr);
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_EQ(Model_Tree_Rebuild_Count(), before + 1);
}

TEST_F(KwintDrawQueue, ViewportStackOverflowUnderflowAndClips) {
    Set_Drawing_Area(100, 50, 400, 300);
    int x0, y0, x1, y1;
    Push_Viewport(Viewport_Drawing_Area);
    pxQVwp(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 100); EXPECT_EQ(y0, 50); EXPECT_EQ(x1, 400); EXPECT_EQ(y1, 300);
    // Up to 33 entries; the 34th push reports and keeps the clip of the 33rd.
    for (int k = Viewport_Depth(); k < Viewport_Stack_Size - 1; ++k)
        Push_Viewport(Viewport_Screen);
    Push_Viewport(Viewport_Drawing_Area);
    EXPECT_EQ(Viewport_Depth(), 33);
    testing::internal::CaptureStdout();
    Push_Viewport(Viewport_Screen);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ViewPort Stack-Overflow\n");
    pxQVwp(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 100); EXPECT_EQ(x1, 400);
    EXPECT_EQ(Viewport_Depth(), 33);
    Pop_Viewport();
    pxQVwp(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 0); EXPECT_EQ(x1, NPIXEL_X - 1);
    while (Viewport_Depth() > 0)
        Pop_Viewport();
    testing::internal::CaptureStdout();
    Pop_Viewport();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ViewPort Stack-Underflow\n");
    // A box wholly left of the area: one pixel column at the area's left edge.
    Set_Clipped_View(10, 60, 50, 100);
    pxQVwp(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 100); EXPECT_EQ(x1, 100); EXPECT_EQ(y0, 60); EXPECT_EQ(y1, 100);
}

TEST_F(KwintDrawQueue, TheInnerViewportWidensByFourEachTime) {
    Set_Drawing_Area(0, 0, 600, 400);
    Reset_Viewport_Stack();
    Partial_Redraw() = {100, 100, 120, 130, 0, 0};
    Begin_Inner_Viewport();
    Begin_Inner_Viewport();
    const Partial_Redraw_Box& b = Partial_Redraw();
    EXPECT_EQ(b.left, 92); EXPECT_EQ(b.top, 92); EXPECT_EQ(b.right, 128); EXPECT_EQ(b.bottom, 138);
    EXPECT_EQ(b.skip, 1); EXPECT_EQ(b.clip_owned, 1);
    EXPECT_EQ(Skip_Outside_Redraw_Box(129, 100, 200, 110), 1);
    EXPECT_EQ(Skip_Outside_Redraw_Box(128, 100, 200, 110), 0);
    EXPECT_EQ(Begin_Object_Drawing(), 0); // the clip is the partial redraw's
    End_Inner_Viewport();
    EXPECT_EQ(b.skip, 0); EXPECT_EQ(b.clip_owned, 0);
    EXPECT_EQ(Skip_Outside_Redraw_Box(500, 300, 510, 310), 0);
    int x0, y0, x1, y1;
    pxQVwp(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 0); EXPECT_EQ(x1, NPIXEL_X - 1);
}

// Two boxes of different depth overlap: the nearer one's colour shows, also after a partial
// redraw of the farther one.
struct Box {
    int x0, y0, x1, y1, colour;
};

void Draw_Box(void* argument) {
    const Box* b = static_cast<Box*>(argument);
    if (Skip_Outside_Redraw_Box(b->x0, b->y0, b->x1, b->y1)) return;
    pxFgc(b->colour);
    pxRect(b->x0, b->y0, b->x1, b->y1);
}

TEST_F(KwintDrawQueue, TheNearerBoxPaintsOverTheFartherOneAlsoInAPartialRedraw) {
    Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Box near{150, 150, 300, 250, Nearest_RGB_Color(0, 0, 255)};
    Box far{100, 100, 200, 200, Nearest_RGB_Color(255, 0, 0)};
    Box aside{400, 100, 450, 150, Nearest_RGB_Color(0, 160, 0)};
    Queue_Draw_Item(5.0, &near, Draw_Box); // queued first, drawn last
    Draw_Queue_Node* far_node = Queue_Draw_Item(-2.0, &far, Draw_Box);
    Queue_Draw_Item(1.0, &aside, Draw_Box);
    Flush_Draw_Queue(nullptr);
    {
        Snapshot png(dir + "/queue.png");
        ASSERT_TRUE(png.Ok());
        EXPECT_EQ(png.At(175, 175), 0x0000FFu); // the overlap: nearer
        EXPECT_EQ(png.At(120, 120), 0xFF0000u); // farther only
        EXPECT_EQ(png.At(420, 120), 0x00A000u);
    }
    // The farther box changes colour and is drawn again with everything in front of it, inside
    // its own box: the overlap stays the nearer one's, the box beside it is not touched.
    far.colour = Nearest_RGB_Color(255, 255, 0);
    aside.colour = Nearest_RGB_Color(0, 0, 0); // would show if it were drawn
    Partial_Redraw() = {far.x0, far.y0, far.x1, far.y1, 0, 0};
    Begin_Inner_Viewport();
    Flush_Draw_Queue(far_node);
    End_Inner_Viewport();
    Snapshot png(dir + "/partial.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.At(175, 175), 0x0000FFu);
    EXPECT_EQ(png.At(120, 120), 0xFFFF00u);
    EXPECT_EQ(png.At(420, 120), 0x00A000u);
    EXPECT_EQ(png.At(260, 240), 0x0000FFu); // the nearer box outside the clip: as it was
}

} // namespace
